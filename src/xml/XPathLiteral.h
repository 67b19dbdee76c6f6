#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// The XPath 1.0 literal that stands for the given UTF-8 value, whatever quotes it holds:
// 'value' normally, "value" when it holds an apostrophe, and a concat() of both kinds when it
// holds both. Partner code builds every keyed path with it, so a field value cannot break one.
std::string XPathLiteral(std::string_view utf8);

}  // namespace quorrin
