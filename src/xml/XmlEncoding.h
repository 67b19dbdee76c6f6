#pragma once

#include <string>

namespace quorrin {

// A serialised UTF-8 document in the encoding its declaration names ("" or any spelling of
// UTF-8: unchanged). A character the encoding lacks is written as a character reference
// ("&#8364;"). Throws Error for an encoding this machine cannot write.
std::string EncodeDocument(const std::string& utf8, const std::string& encoding);

}  // namespace quorrin
