#pragma once

#include <string>
#include <vector>

namespace quorrin {

// Reads Windows profile strings from an INI file: section and key names match without regard
// to case, a value is the text after "=" to the end of the line cut at 2047 characters, a key
// present with nothing after "=" gives "", a missing section, key or file gives the default.
// Values are Windows-1252 bytes as stored.
//
// As Windows' profile reader does, blanks around section names, keys and values are dropped,
// one pair of matching quotes (" or ') around a value is removed, lines starting with ";" are
// comments, a line without "=" is a key with an empty value, and the first of several equal
// sections or keys wins. The file is read once, when the reader is created.
class IniFile {
public:
    // path: a Windows or native path (mapped by ResolvePath).
    explicit IniFile(const std::string& path);

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;

private:
    struct Entry {
        std::string key;  // lower case
        std::string value;
    };
    struct Section {
        std::string name;  // lower case
        std::vector<Entry> entries;
    };

    void Parse(const std::string& text);

    std::string path_;
    std::vector<Section> sections_;
};

}  // namespace quorrin
