/*
 * Reads an executable file into memory, finds the version section through its ELF section headers,
 * and splits that section into the marker and eight name/value pairs. ReadAt checks every
 * fixed-size read against the buffer, and each offset and size taken from the headers is checked
 * before use, so a truncated or non-ELF file yields an empty result. 32-bit and 64-bit ELF go
 * through one template.
 */
#include "platform/VersionInfo.h"

#include <elf.h>

#include <cstring>
#include <optional>
#include <string_view>

#include "platform/Files.h"

namespace quorrin {

namespace {

template <typename T>
std::optional<T> ReadAt(std::string_view bytes, uint64_t offset)
{
    // Written as a subtraction so that a very large offset cannot overflow offset + sizeof(T).
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) return std::nullopt;
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// The contents of the named section of an ELF file of this machine's class and byte order;
// nothing when the file is no such ELF file or has no such section.
template <typename Header, typename SectionHeader>
std::optional<std::string_view> ElfSection(std::string_view bytes, std::string_view name)
{
    const auto header = ReadAt<Header>(bytes, 0);
    if (!header || header->e_shentsize != sizeof(SectionHeader)) return std::nullopt;
    // The section-name string table is found through e_shstrndx, a section header index like any
    // other.
    const auto names = ReadAt<SectionHeader>(bytes, header->e_shoff + uint64_t{header->e_shstrndx} * sizeof(SectionHeader));
    if (!names || names->sh_offset > bytes.size()) return std::nullopt;
    for (uint64_t i = 0; i < header->e_shnum; ++i) {
        const auto section = ReadAt<SectionHeader>(bytes, header->e_shoff + i * sizeof(SectionHeader));
        if (!section) return std::nullopt;
        const uint64_t nameOffset = uint64_t{names->sh_offset} + section->sh_name;
        if (nameOffset >= bytes.size()) continue;
        // strnlen stops at the end of the buffer, so a name without a NUL ends at the end of the
        // file.
        const std::string_view sectionName(bytes.data() + nameOffset, strnlen(bytes.data() + nameOffset, bytes.size() - nameOffset));
        // SHT_NOBITS sections take no bytes in the file, so their offset and size describe no file
        // contents.
        if (sectionName != name || section->sh_type == SHT_NOBITS) continue;
        if (section->sh_offset > bytes.size() || bytes.size() - section->sh_offset < section->sh_size) return std::nullopt;
        return bytes.substr(section->sh_offset, section->sh_size);
    }
    return std::nullopt;
}

std::optional<std::string_view> VersionSection(std::string_view bytes)
{
    if (bytes.size() < EI_NIDENT || bytes.substr(0, SELFMAG) != std::string_view(ELFMAG, SELFMAG)) return std::nullopt;
    if (bytes[EI_CLASS] == ELFCLASS64) return ElfSection<Elf64_Ehdr, Elf64_Shdr>(bytes, QUORRIN_VERSION_SECTION);
    if (bytes[EI_CLASS] == ELFCLASS32) return ElfSection<Elf32_Ehdr, Elf32_Shdr>(bytes, QUORRIN_VERSION_SECTION);
    return std::nullopt;
}

// Splits the block into its NUL-ended texts: the marker, then name and value eight times.
VersionEntries ParseBlock(std::string_view block)
{
    std::vector<std::string_view> texts;
    while (!block.empty()) {
        const size_t end = block.find('\0');
        texts.push_back(block.substr(0, end));
        if (end == std::string_view::npos) break;
        block.remove_prefix(end + 1);
    }
    // 17 texts are the marker plus eight name/value pairs; any texts after those are ignored.
    if (texts.size() < 17 || texts[0] != QUORRIN_VERSION_MARKER) return {};
    VersionEntries entries;
    for (size_t i = 0; i < 8; ++i) {
        // Each name must match kVersionEntryNames in order, or the whole block is discarded.
        if (texts[1 + 2 * i] != kVersionEntryNames[i]) return {};
        entries.emplace_back(texts[1 + 2 * i], texts[2 + 2 * i]);
    }
    return entries;
}

}  // namespace

VersionEntries ReadVersionBlock(const std::string& path)
{
    const std::string bytes = ReadFileBytes(path);
    const auto block = VersionSection(bytes);
    return block ? ParseBlock(*block) : VersionEntries{};
}

}  // namespace quorrin
