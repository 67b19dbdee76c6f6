#include "partners/topannonces/FeedFileNames.h"

#include "app/DatedNames.h"

namespace quorrin::topannonces {

namespace {

std::string FileNameStem(std::string_view codeClient)
{
    constexpr std::string_view forbidden = "\\/:*?\"<>|";
    std::string stem(codeClient);
    for (char& c : stem) {
        if (static_cast<unsigned char>(c) < 0x20 || forbidden.find(c) != std::string_view::npos)
            c = '_';
    }
    return stem;
}

}  // namespace

std::string FeedFileName(std::string_view codeClient, const DateTime& runStart)
{
    return DatedName(FileNameStem(codeClient) + "-", "yyyymmddhhnnss", runStart, ".xml");
}

std::string ArchiveFileName(std::string_view codeClient)
{
    return FileNameStem(codeClient) + ".zip";
}

std::string DatedCopyName(const DateTime& runStart)
{
    return DatedName("TopAnnonces-", "yyyymmdd", runStart, ".xml");
}

}  // namespace quorrin::topannonces
