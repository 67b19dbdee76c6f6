#include "partners/paruvendu/FeedTextRewrite.h"

#include <array>
#include <utility>

#include "data/CutBetweenTags.h"
#include "data/TagRewrite.h"
#include "partners/paruvendu/PhotoSlots.h"
#include "platform/Ansi.h"

namespace quorrin {

namespace {

// In the order they are cut; the site table's start tag is only recognised with attributes.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kCutElements{{
    {"<InfosSRS ", "</InfosSRS>"},
    {"<idVO>", "</idVO>"},
    {"<TypeVO>", "</TypeVO>"},
    {"<InfoVille>", "</InfoVille>"},
    {"<RefSite>", "</RefSite>"},
    {"<RefExpo>", "</RefExpo>"},
    {"<id_Track>", "</id_Track>"},
    {"<RefVille>", "</RefVille>"},
}};

constexpr size_t kLongestRenamedTag = 12;  // "</NomPhoto6>"

// The new form of a whole tag ("<...>" with no other "<" or ">" inside), "" when it keeps its
// name. Photo slots become numbered Photo elements and idNVO becomes id-VO, in any letter case.
std::string RenamedTag(std::string_view tag)
{
    const bool end = tag.size() > 1 && tag[1] == '/';
    const std::string_view name = tag.substr(end ? 2 : 1, tag.size() - (end ? 3 : 2));
    if (SameText(name, "idNVO")) return end ? "</id-VO>" : "<id-VO>";
    for (int slot = 1; slot <= kPhotoSlots; ++slot) {
        if (!SameText(name, PhotoSlotName(slot))) continue;
        return end ? "</Photo>" : "<Photo Num=\"" + std::to_string(slot) + "\">";
    }
    return "";
}

// A renamed tag is matched whole, from its "<" to the first ">".
TagRewrite RenamedTagAt(std::string_view rest)
{
    const size_t close = rest.substr(0, kLongestRenamedTag).find('>');
    if (close == std::string_view::npos) return {};
    const std::string_view tag = rest.substr(0, close + 1);
    if (tag.find('<', 1) != std::string_view::npos) return {};
    std::string renamed = RenamedTag(tag);
    if (renamed.empty()) return {};
    return {.Length = tag.size(), .Text = std::move(renamed)};
}

}  // namespace

std::string RewriteFeedText(std::string_view documentText)
{
    std::string text = RewriteTags(documentText, RenamedTagAt);
    for (const auto& [opening, closing] : kCutElements) {
        text = CutBetweenTags(text, opening, closing, "");
    }
    return text;
}

}  // namespace quorrin
