#include "partners/topannonces/FeedFileNames.h"

#include "app/DatedNames.h"
#include "platform/FileNames.h"

namespace quorrin::topannonces {

std::string FeedFileName(std::string_view codeClient, const DateTime& runStart)
{
    return DatedName(SafeFileName(codeClient) + "-", "yyyymmddhhnnss", runStart, ".xml");
}

std::string ArchiveFileName(std::string_view codeClient)
{
    return SafeFileName(codeClient) + ".zip";
}

std::string DatedCopyName(const DateTime& runStart)
{
    return DatedName("TopAnnonces-", "yyyymmdd", runStart, ".xml");
}

}  // namespace quorrin::topannonces
