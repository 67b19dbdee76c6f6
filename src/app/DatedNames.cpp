#include "app/DatedNames.h"

#include "app/WorkingFolder.h"
#include "platform/Formats.h"

namespace quorrin {

std::string DatedName(std::string_view prefix, std::string_view format, const DateTime& moment,
                      std::string_view extension)
{
    return std::string(prefix) + FormatDateTime(format, moment) + std::string(extension);
}

std::string DatedDocumentPath(const DateTime& moment)
{
    return WorkingFilePath(DatedName("", "yyyymmddhhnn", moment, ".xml"));
}

}  // namespace quorrin
