/*
 * Recognises the one XPath shape the key index answers, "/a/b/record[field=value]", and turns it
 * into a KeyedQuery without evaluating anything. ParseKeyedQuery walks the absolute path with
 * SkipName and records where the field name starts. It then hands the text between "=" and the
 * closing "]" to ReadValue, which chooses between a quoted literal, a concat() of literals, a
 * number, and a value that matches nothing. RecordPath later splits the stored table text back
 * into element names.
 */
#include "xml/KeyedQuery.h"

#include <algorithm>

#include <libxml/xpath.h>

namespace quorrin {

namespace {

bool IsNameStart(unsigned char c)
{
    // Every byte from 0x80 up counts, so each byte of a UTF-8 non-ASCII name passes on its own;
    // ':' is never accepted, so prefixed names fail.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}

bool IsNameChar(unsigned char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Steps over an unprefixed element name at the front of text; false when there is none.
bool SkipName(std::string_view& text)
{
    if (text.empty() || !IsNameStart(static_cast<unsigned char>(text.front()))) return false;
    size_t length = 1;
    while (length < text.size() && IsNameChar(static_cast<unsigned char>(text[length]))) ++length;
    text.remove_prefix(length);
    return true;
}

bool IsDigits(std::string_view text)
{
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// XPath's Number token, with the unary minus a caller may put before it.
bool IsNumberLiteral(std::string_view text)
{
    // The sign is dropped before the checks: "-" alone leaves nothing and is refused, while "-3.5"
    // passes.
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) return IsDigits(text);
    const std::string_view whole = text.substr(0, dot);
    const std::string_view fraction = text.substr(dot + 1);
    // Accepted: "12", "12.", ".5", "12.5"; refused: ".", "1e3", and "1.2.3", whose fraction "2.3"
    // holds a dot.
    if (whole.empty()) return IsDigits(fraction);
    return IsDigits(whole) && (fraction.empty() || IsDigits(fraction));
}

std::string_view TrimXPathBlanks(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Reads one XPath literal at the front of text.
std::optional<std::string> TakeLiteral(std::string_view& text)
{
    const char quote = text.empty() ? '\0' : text.front();
    if (quote != '\'' && quote != '"') return std::nullopt;
    // XPath literals have no escapes, so the first matching quote closes the literal: "'it''s'"
    // yields "it" and leaves "'s'" in text.
    const size_t close = text.find(quote, 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string literal(text.substr(1, close - 1));
    text.remove_prefix(close + 1);
    return literal;
}

// concat('...', "'", '...'), the form a value holding both kinds of quote takes.
std::optional<std::string> ReadConcat(std::string_view text)
{
    constexpr std::string_view opening = "concat(";
    // Only the exact spelling "concat(" is read. Example: concat('a', "'", 'b') joins to a'b.
    if (text.substr(0, opening.size()) != opening) return std::nullopt;
    text.remove_prefix(opening.size());
    std::string joined;
    for (;;) {
        text = TrimXPathBlanks(text);
        auto literal = TakeLiteral(text);
        if (!literal) return std::nullopt;
        joined += *literal;
        text = TrimXPathBlanks(text);
        if (text == ")") return joined;
        if (text.empty() || text.front() != ',') return std::nullopt;
        text.remove_prefix(1);
    }
}

bool ReadValue(std::string_view value, KeyedQuery& query)
{
    value = TrimXPathBlanks(value);
    std::string_view rest = value;
    if (auto literal = TakeLiteral(rest)) {
        // Text after a complete literal, as in "'a' or 1", means another shape, so the whole parse
        // fails.
        if (!rest.empty()) return false;
        query.match = KeyedQuery::Match::Text;
        query.text = std::move(*literal);
        return true;
    }
    if (auto joined = ReadConcat(value)) {
        query.match = KeyedQuery::Match::Text;
        query.text = std::move(*joined);
        return true;
    }
    if (IsNumberLiteral(value)) {
        query.match = KeyedQuery::Match::Number;
        // The text passed IsNumberLiteral, so libxml2's string-to-number cast turns e.g. "-3.5"
        // into -3.5.
        query.number = xmlXPathCastStringToNumber(
            reinterpret_cast<const xmlChar*>(std::string(value).c_str()));
        return true;
    }
    query.match = KeyedQuery::Match::Nothing;
    return true;
}

}  // namespace

std::optional<KeyedQuery> ParseKeyedQuery(std::string_view xpath)
{
    // The path must be absolute and end with the predicate's "]".
    if (xpath.size() < 2 || xpath.front() != '/' || xpath.back() != ']') return std::nullopt;
    std::string_view rest = xpath;
    // Each round consumes "/name"; "//", a missing name or a prefixed name stops the parse.
    while (!rest.empty() && rest.front() == '/') {
        rest.remove_prefix(1);
        if (!SkipName(rest)) return std::nullopt;
    }
    if (rest.empty() || rest.front() != '[') return std::nullopt;
    rest.remove_prefix(1);
    // Offset of the field name in xpath: for "/a/rec[id='7']" it is 7, the character after "[".
    const size_t fieldStart = xpath.size() - rest.size();
    // Blanks between the field and "=" are not accepted: "[id = '7']" gives nullopt.
    if (!SkipName(rest) || rest.empty() || rest.front() != '=') return std::nullopt;
    KeyedQuery query;
    query.table = std::string(xpath.substr(0, xpath.size() - rest.size()));
    query.fieldStart = fieldStart;
    rest.remove_prefix(1);
    rest.remove_suffix(1);  // the closing "]"
    if (!ReadValue(rest, query)) return std::nullopt;
    return query;
}

std::vector<std::string> KeyedQuery::RecordPath() const
{
    std::vector<std::string> steps;
    // fieldStart - 1 is the "[" itself, so path is the record path alone. For "/a/b/rec[id" each
    // round takes the text up to the next "/" or the end, yielding "a", "b", "rec", and stops once
    // start passes the last character.
    const std::string_view path = std::string_view(table).substr(0, fieldStart - 1);  // up to "["
    for (size_t start = 1; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        steps.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return steps;
}

bool IsPlainName(std::string_view xpath)
{
    // Same character rules as SkipName over the whole text: "Prix" passes; "a/b", "@x" and "" do
    // not.
    if (xpath.empty() || !IsNameStart(static_cast<unsigned char>(xpath.front()))) return false;
    for (const char c : xpath)
        if (!IsNameChar(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace quorrin
