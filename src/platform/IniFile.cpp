/*
 * Parses a whole INI file once into sections kept in file order, after dropping a UTF-8 byte order
 * mark. Section and key names are stored lower-cased. ReadString lower-cases its arguments the
 * same way and searches linearly, so the first section or key of a name answers.
 */
#include "platform/IniFile.h"

#include <algorithm>

#include "platform/Ansi.h"
#include "platform/Files.h"

namespace quorrin {

namespace {

// A value longer than this is cut, as the program's 2048-byte profile buffer does.
constexpr size_t kMaxValueLength = 2047;

// Newline is not a blank because lines are split on it; '\r' is one, so CRLF lines lose their
// carriage return.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string Trimmed(std::string_view text)
{
    size_t start = 0;
    size_t end = text.size();
    while (start < end && IsBlank(text[start])) ++start;
    while (end > start && IsBlank(text[end - 1])) --end;
    return std::string(text.substr(start, end - start));
}

// `"abc"` gives abc; mismatched quotes such as `"abc'`, or a lone `"`, stay as they are.
std::string Unquoted(std::string value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Only a mark at the very start is removed.
std::string WithoutByteOrderMark(const std::string& text)
{
    return text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text;
}

}  // namespace

IniFile::IniFile(const std::string& path) : path_(path)
{
    // An empty text gives no sections, and every ReadString then returns its default.
    Parse(WithoutByteOrderMark(ReadFileBytes(path)));
}

void IniFile::Parse(const std::string& text)
{
    // Entries before the first section header belong to no section.
    bool inSection = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The last line may lack a newline; it runs to the end of the text.
        if (end == std::string::npos) end = text.size();
        const std::string line = Trimmed(std::string_view(text).substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const size_t close = line.rfind(']');
            // A '[' line without ']' is skipped without opening a section, so the entries after it
            // stay in the previous section. Text after the last ']' is ignored.
            if (close == std::string::npos || close == 0) continue;
            // A repeated header adds a second section of the same name; ReadString finds the
            // first, so the later one's entries are never read.
            sections_.push_back({AnsiLowerCase(Trimmed(line.substr(1, close - 1))), {}});
            inSection = true;
            continue;
        }
        // Entries before the first header are dropped.
        if (!inSection) continue;
        const size_t equals = line.find('=');
        Entry entry;
        // Without '=' the substr takes the whole line as the key and the value stays "".
        entry.key = AnsiLowerCase(Trimmed(line.substr(0, equals)));
        if (equals != std::string::npos)
            entry.value = Unquoted(Trimmed(line.substr(equals + 1))).substr(0, kMaxValueLength);
        sections_.back().entries.push_back(std::move(entry));
    }
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const
{
    // Lower-cased with the same function Parse used, so "Main" finds a section written "[MAIN]".
    const std::string sectionName = AnsiLowerCase(section);
    const std::string keyName = AnsiLowerCase(key);
    const auto foundSection = std::find_if(sections_.begin(), sections_.end(),
                                           [&](const Section& s) { return s.name == sectionName; });
    if (foundSection == sections_.end()) return defaultValue;
    for (const Entry& entry : foundSection->entries)
        if (entry.key == keyName) return entry.value;
    return defaultValue;
}

}  // namespace quorrin
