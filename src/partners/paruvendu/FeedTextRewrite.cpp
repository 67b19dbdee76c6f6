#include "partners/paruvendu/FeedTextRewrite.h"

#include <array>
#include <utility>

#include "data/CutBetweenTags.h"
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

// Every renaming in one pass over the text. A renamed tag is matched whole, from its "<" to the
// first ">", so no renaming can make or break another's match: one pass gives what one pass per
// tag gives.
std::string RenameTags(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    size_t copied = 0;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const size_t close = text.substr(at, kLongestRenamedTag).find('>');
        if (close == std::string_view::npos) continue;
        const std::string_view tag = text.substr(at, close + 1);
        if (tag.find('<', 1) != std::string_view::npos) continue;
        const std::string renamed = RenamedTag(tag);
        if (renamed.empty()) continue;
        out.append(text.substr(copied, at - copied));
        out += renamed;
        copied = at + tag.size();
    }
    out.append(text.substr(copied));
    return out;
}

}  // namespace

std::string RewriteFeedText(std::string_view documentText)
{
    std::string text = RenameTags(documentText);
    for (const auto& [opening, closing] : kCutElements) {
        text = CutBetweenTags(text, opening, closing, "");
    }
    return text;
}

}  // namespace quorrin
