#pragma once

#include <string>
#include <string_view>

namespace quorrin::gateway {

// The gateway shows brand, model and version as a title of at most 50 characters: a longer
// title keeps the brand and model and shortens the version, ending it with "...". Returns the
// version to publish. Windows-1252.
std::string VersionForTitle(std::string_view brand, std::string_view model,
                            std::string_view version);

}  // namespace quorrin::gateway
