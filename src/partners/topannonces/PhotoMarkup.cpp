#include "partners/topannonces/PhotoMarkup.h"

#include "partners/topannonces/PhotoLinks.h"
#include "platform/Ansi.h"

namespace quorrin::topannonces {

namespace {

std::string SlotName(int slot)
{
    return "NOMPHOTO" + std::to_string(slot);
}

std::string StartTag(int slot)
{
    return "<" + SlotName(slot) + ">";
}

std::string EndTag(int slot)
{
    return "</" + SlotName(slot) + ">";
}

// Every empty slot with a start and an end tag, the only form the markup below understands.
std::string WithEmptySlotsInFull(std::string_view text)
{
    std::string result(text);
    for (int slot = 1; slot <= kPhotoSlots; ++slot)
        result = ReplaceAllNoCase(result, "<" + SlotName(slot) + "/>", StartTag(slot) + EndTag(slot));
    return result;
}

}  // namespace

std::string MarkUpPhotos(std::string_view documentText)
{
    std::string text = WithEmptySlotsInFull(documentText);
    text = ReplaceAll(text, "<Carrosserie>", "<carrosserie>");
    text = ReplaceAll(text, "</Carrosserie>", "</carrosserie>");
    for (int slot = 1; slot < kPhotoSlots; ++slot)
        text = ReplaceAllNoCase(text, EndTag(slot), "</photo>");
    text = ReplaceAllNoCase(text, EndTag(kPhotoSlots), "</photo></liste_photos>");
    text = ReplaceAllNoCase(text, StartTag(1), "<liste_photos><photo>");
    for (int slot = 2; slot <= kPhotoSlots; ++slot)
        text = ReplaceAllNoCase(text, StartTag(slot), "<photo>");
    return ReplaceAllNoCase(text, "<photo></photo>", "");
}

}  // namespace quorrin::topannonces
