#pragma once

#include <string>

namespace quorrin {

// Reads Windows profile strings from an INI file: section and key names match without regard
// to case, a value is the text after "=" to the end of the line cut at 2047 characters, a key
// present with nothing after "=" gives "", a missing section, key or file gives the default.
// Values are Windows-1252 bytes as stored.
class IniFile {
public:
    // path: a Windows or native path (mapped by ResolvePath).
    explicit IniFile(const std::string& path);

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;

private:
    std::string path_;
};

}  // namespace quorrin
