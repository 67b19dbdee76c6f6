#pragma once

#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace quorrin {

// Names of the files a run stamps with its date and time.

// prefix + the moment formatted with format + extension:
// DatedName("SorbaneDatasVO-", "yyyymmdd", now, ".xml") -> "SorbaneDatasVO-20261208.xml".
std::string DatedName(std::string_view prefix, std::string_view format, const DateTime& moment,
                      std::string_view extension);

// The dated copy of an edited export data document: the working folder + "\" + the moment
// formatted "yyyymmddhhnn" + ".xml".
std::string DatedDocumentPath(const DateTime& moment);

}  // namespace quorrin
