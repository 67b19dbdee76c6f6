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

}  // namespace

std::string RewriteFeedText(std::string_view documentText)
{
    std::string text(documentText);
    for (int slot = 1; slot <= kPhotoSlots; ++slot) {
        text = ReplaceAllNoCase(text, "</" + PhotoSlotName(slot) + ">", "</Photo>");
    }
    for (int slot = 1; slot <= kPhotoSlots; ++slot) {
        text = ReplaceAllNoCase(text, "<" + PhotoSlotName(slot) + ">",
                                "<Photo Num=\"" + std::to_string(slot) + "\">");
    }
    text = ReplaceAllNoCase(text, "<idNVO>", "<id-VO>");
    text = ReplaceAllNoCase(text, "</idNVO>", "</id-VO>");
    for (const auto& [opening, closing] : kCutElements) {
        text = CutBetweenTags(text, opening, closing, "");
    }
    return text;
}

}  // namespace quorrin
