/*
 * Turns the text of an FTP folder listing into a FolderListing of name and kind pairs. Both
 * parsers split the text into lines, build entries and hand them to the constructor, which sorts
 * them by name. Find answers by binary search on that order. HoldsIgnoringCase scans every entry.
 */
#include "photos/FolderListing.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/Ansi.h"

namespace quorrin {

namespace {

// Splits on LF, drops a CR before it, and skips empty lines, so "a\r\n\r\nb" gives "a" and "b".
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Fact names and the type values are case-insensitive ("Type=File").
FolderListing::Kind KindOf(std::string_view facts)
{
    while (!facts.empty()) {
        const size_t end = facts.find(';');
        // Each fact is lowercased before it is compared, so "Type=File" and "type=file" both
        // match.
        const std::string fact = AnsiLowerCase(std::string(facts.substr(0, end)));
        // The first "type=" fact decides the kind; any later ones are never read.
        if (fact.starts_with("type=")) {
            const std::string type = fact.substr(5);
            if (type == "file") return FolderListing::Kind::File;
            if (type == "dir" || type == "cdir" || type == "pdir") return FolderListing::Kind::Folder;
            return FolderListing::Kind::Other;
        }
        if (end == std::string_view::npos) break;
        facts.remove_prefix(end + 1);
    }
    // A trailing ";" leaves an empty rest that ends the loop, so a line with no type fact gives
    // Other.
    return FolderListing::Kind::Other;
}

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    // std::ranges::equal also requires equal lengths.
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

}  // namespace

FolderListing::FolderListing(std::vector<Entry> entries) : entries_(std::move(entries))
{
    // The stable sort keeps same-named entries in listing order, so Find, which lands on the first
    // of them, answers with the first one listed.
    std::ranges::stable_sort(entries_, {}, &Entry::first);
    entries_.shrink_to_fit();
}

std::optional<FolderListing::Kind> FolderListing::Find(const std::string& name) const
{
    const auto found = std::ranges::lower_bound(entries_, name, {}, &Entry::first);
    // lower_bound lands on the first name not less than the one asked for; anything other than an
    // exact match means the name is absent.
    if (found == entries_.end() || found->first != name) return std::nullopt;
    return found->second;
}

bool FolderListing::HoldsIgnoringCase(const std::string& name) const
{
    return std::ranges::any_of(entries_, [&](const auto& entry) {
        return SameIgnoringCase(entry.first, name);
    });
}

FolderListing ParseMachineListing(const std::string& text)
{
    std::vector<FolderListing::Entry> entries;
    for (std::string_view line : Lines(text)) {
        // The facts never hold a blank; the name after the first one may.
        const size_t blank = line.find(' ');
        // A line with no blank has no name and is skipped.
        if (blank == std::string_view::npos) continue;
        entries.emplace_back(std::string(line.substr(blank + 1)), KindOf(line.substr(0, blank)));
    }
    return FolderListing(std::move(entries));
}

FolderListing ParseNameListing(const std::string& text)
{
    std::vector<FolderListing::Entry> entries;
    for (std::string_view line : Lines(text)) {
        const size_t slash = line.rfind('/');
        // "12/45/a.jpg" becomes "a.jpg". A line ending in "/" becomes empty and is dropped.
        if (slash != std::string_view::npos) line.remove_prefix(slash + 1);
        if (!line.empty()) entries.emplace_back(std::string(line), FolderListing::Kind::File);
    }
    return FolderListing(std::move(entries));
}

}  // namespace quorrin
