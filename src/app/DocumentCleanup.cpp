#include "app/DocumentCleanup.h"

#include <string_view>

#include "app/TForm1.h"
#include "data/ExportDataDocument.h"
#include "platform/Ansi.h"

namespace quorrin {

namespace {

void RemoveGroup(TForm1& form, const IXMLCursor& document, const std::string& groupPath,
                 std::string_view journalLineUtf8)
{
    const IXMLCursor group = document->Select(groupPath);
    form.WriteJournal(Ansi(journalLineUtf8));
    if (!group->Eof()) group->Delete();
}

}  // namespace

void RemoveExclusionGroup(TForm1& form, const IXMLCursor& document)
{
    RemoveGroup(form, document, exportdata::ExclusionSetPath, "Avant Suppression LiensExclusions");
}

void RemoveLookupGroups(TForm1& form, const IXMLCursor& document)
{
    RemoveGroup(form, document, exportdata::PhotoSetPath, "Avant Suppression LiensImages");
    RemoveGroup(form, document, exportdata::EquipmentSetPath, "Avant Suppression LiensEquipements");
    RemoveGroup(form, document, exportdata::AliasesPath,
                "Après Suppression LiensImages & LiensEquipements & Aliases");
    form.WriteJournal(Ansi("Après Aliases"));
}

}  // namespace quorrin
