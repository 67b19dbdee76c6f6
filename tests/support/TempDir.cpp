/*
 * Creates a unique folder under the system temporary folder and removes it, with its contents,
 * when the object is destroyed. Write creates the missing parent folders and stores bytes in
 * binary mode. Read is static so it can read any path.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quorrin::test {

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quorrin-test-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so it needs the string's mutable buffer.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::Write(const std::string& relative, const std::string& bytes) const
{
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode stores the bytes without newline translation, and an existing file is truncated.
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    return file;
}

std::string TempDir::Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace quorrin::test
