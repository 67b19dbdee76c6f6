#include "partners/topannonces/PhotoMarkup.h"

#include <string>

#include "data/TagRewrite.h"
#include "partners/topannonces/PhotoLinks.h"
#include "platform/Ansi.h"

namespace quorrin::topannonces {

namespace {

constexpr std::string_view kSlotName = "NOMPHOTO";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A photo slot tag at the start of the text: "<NOMPHOTOn>", "</NOMPHOTOn>" or "<NOMPHOTOn/>" in
// any letter case, n a slot number as written (1 to kPhotoSlots).
struct SlotTag {
    int Slot = 0;  // 0: no slot tag
    bool End = false;
    bool Empty = false;
    size_t Length = 0;
};

SlotTag ReadSlotTag(std::string_view text)
{
    SlotTag tag;
    size_t at = 1;
    tag.End = text.size() > at && text[at] == '/';
    if (tag.End) ++at;
    if (!SameText(text.substr(at, kSlotName.size()), kSlotName)) return {};
    at += kSlotName.size();
    const size_t digits = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    if (at == digits || text[digits] == '0' || at - digits > 9) return {};
    const int slot = std::stoi(std::string(text.substr(digits, at - digits)));
    if (slot > kPhotoSlots) return {};
    if (text.substr(at, 1) == ">") {
        tag.Length = at + 1;
    } else if (!tag.End && text.substr(at, 2) == "/>") {
        tag.Empty = true;
        tag.Length = at + 2;
    } else {
        return {};
    }
    tag.Slot = slot;
    return tag;
}

void AppendStartTag(std::string& out, int slot)
{
    out += slot == 1 ? "<liste_photos><photo>" : "<photo>";
}

void AppendEndTag(std::string& out, int slot)
{
    out += slot == kPhotoSlots ? "</photo></liste_photos>" : "</photo>";
}

// What the replacements the markup has always been made of make of the tag at the start of
// rest; each matches a whole tag, so one pass over the text serves them all. The photo list
// from the slots: "<NOMPHOTOn/>" stands for "<NOMPHOTOn></NOMPHOTOn>"; a slot's end tag becomes
// "</photo>" (the last slot's also closes the list) and its start tag "<photo>" (the first
// slot's also opens the list). "<Carrosserie>", spelt exactly so, goes to lower case.
TagRewrite RenamedTagAt(std::string_view rest)
{
    constexpr std::string_view bodyStart = "<Carrosserie>";
    constexpr std::string_view bodyEnd = "</Carrosserie>";
    const SlotTag tag = ReadSlotTag(rest);
    if (tag.Slot != 0) {
        TagRewrite rewrite{.Length = tag.Length, .Text = {}};
        if (!tag.End) AppendStartTag(rewrite.Text, tag.Slot);
        if (tag.End || tag.Empty) AppendEndTag(rewrite.Text, tag.Slot);
        return rewrite;
    }
    if (rest.starts_with(bodyStart)) return {.Length = bodyStart.size(), .Text = "<carrosserie>"};
    if (rest.starts_with(bodyEnd)) return {.Length = bodyEnd.size(), .Text = "</carrosserie>"};
    return {};
}

}  // namespace

std::string MarkUpPhotos(std::string_view documentText)
{
    return ReplaceAllNoCase(RewriteTags(documentText, RenamedTagAt), "<photo></photo>", "");
}

}  // namespace quorrin::topannonces
