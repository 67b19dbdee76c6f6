/*
 * Lists one remote folder, trying MLSD first and then NLST. A command that returns no text is
 * taken as refused and marked in the shared flags, so it is skipped from then on. Any exception
 * gives Missing.
 */
#include "photos/ListRemoteFolder.h"

#include <exception>

#include "delivery/FtpClient.h"

namespace quorrin {

namespace {

RemoteFolder Listed(FolderListing listing)
{
    return RemoteFolder{RemoteFolder::State::Listed, std::move(listing)};
}

}  // namespace

RemoteFolder ListRemoteFolder(FtpClient& ftp, const std::string& folder, RefusedListings& refused)
{
    try {
        if (!refused.Machine) {
            if (const auto text = ftp.ListFolder("MLSD", folder)) return Listed(ParseMachineListing(*text));
            refused.Machine = true;
        }
        if (!refused.Names) {
            if (const auto text = ftp.ListFolder("NLST", folder)) return Listed(ParseNameListing(*text));
            refused.Names = true;
        }
        // Unlisted only when both commands are refused.
        return RemoteFolder{RemoteFolder::State::Unlisted, {}};
    } catch (const std::exception&) {
        return RemoteFolder{RemoteFolder::State::Missing, {}};
    }
}

}  // namespace quorrin
