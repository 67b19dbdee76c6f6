#include "xml/XPathLiteral.h"

namespace quorrin {

std::string XPathLiteral(std::string_view utf8)
{
    if (utf8.find('\'') == std::string_view::npos) return "'" + std::string(utf8) + "'";
    if (utf8.find('"') == std::string_view::npos) return "\"" + std::string(utf8) + "\"";

    // XPath 1.0 literals cannot escape their own quote: split at each apostrophe and join the
    // pieces with concat(), writing every apostrophe as a double-quoted literal.
    std::string result = "concat(";
    std::string_view rest = utf8;
    bool first = true;
    auto add = [&](const std::string& piece) {
        if (!first) result += ",";
        result += piece;
        first = false;
    };
    while (!rest.empty()) {
        const size_t quote = rest.find('\'');
        if (quote == 0) {
            add("\"'\"");
            rest.remove_prefix(1);
            continue;
        }
        const size_t length = quote == std::string_view::npos ? rest.size() : quote;
        add("'" + std::string(rest.substr(0, length)) + "'");
        rest.remove_prefix(length);
    }
    return result + ")";
}

}  // namespace quorrin
