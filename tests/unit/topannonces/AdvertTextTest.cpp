#include "partners/topannonces/AdvertText.h"

#include <gtest/gtest.h>

#include "platform/Ansi.h"

namespace quorrin::topannonces {
namespace {

IXMLCursor DocumentWithLabels()
{
    IXMLCursor document = TXMLCursor::Create();
    document->LoadXML(
        "<?xml version=\"1.0\"?><document><LiensEquipementsS EOF=\"0\" RecordName=\"LiensEquipements\">"
        "<LiensEquipements><AbbrEquip>CLIM</AbbrEquip><LibelleEquipement>Climatisation</LibelleEquipement></LiensEquipements>"
        "<LiensEquipements><AbbrEquip>GPS</AbbrEquip><LibelleEquipement>GPS</LibelleEquipement></LiensEquipements>"
        "<LiensEquipements><AbbrEquip>JANTALL</AbbrEquip><LibelleEquipement>Jantes alliage</LibelleEquipement></LiensEquipements>"
        "<LiensEquipements><AbbrEquip>ABS</AbbrEquip><LibelleEquipement>ABS</LibelleEquipement></LiensEquipements>"
        "<LiensEquipements><AbbrEquip>GAR</AbbrEquip><LibelleEquipement>Sous garantie</LibelleEquipement></LiensEquipements>"
        "<LiensEquipements><AbbrEquip>REV</AbbrEquip><LibelleEquipement>Révision faite</LibelleEquipement></LiensEquipements>"
        "</LiensEquipementsS></document>");
    return document;
}

struct TextCase {
    const char* title;
    VehicleFields vehicle;
    std::string description;
    std::string equipmentLabels;
};

TEST(TopAnnoncesAdvertText, DescriptionAndEquipmentLabels)
{
    const TextCase cases[] = {
        {"every group under its heading",
         {.Interior = ";CLIM;GPS;", .Exterior = ";JANTALL;", .Safety = ";ABS;"},
         Ansi("- Equipements Intérieurs : Climatisation, GPS - Equipements Extérieurs : Jantes "
              "alliage - Equipements Sécurité : ABS"),
         "Climatisation, GPS, Jantes alliage, ABS"},
        {"no interior equipment: the leading blank stays",
         {.Exterior = ";JANTALL;"},
         Ansi(" - Equipements Extérieurs : Jantes alliage"),
         "Jantes alliage"},
        {"the warranty code is added and its label names the warranty",
         {.Safety = ";ABS;", .Warranty = "12 mois"},
         Ansi(" - Equipements Sécurité : ABS - Garantie : 12 mois"),
         "ABS"},
        {"a warranty code already there is not added twice",
         {.Additional = ";REV;Gar;", .Warranty = "6 mois"},
         Ansi(" - Révision faite, Garantie : 6 mois"),
         ""},
        {"no warranty leaves the additional codes as they are",
         {.Additional = ";REV;"},
         Ansi(" - Révision faite"),
         ""},
        {"nothing at all", {}, "", ""},
    };
    const IXMLCursor document = DocumentWithLabels();
    for (const TextCase& c : cases) {
        const AdvertText text = DescribeVehicle(document, c.vehicle);
        EXPECT_EQ(text.Description, c.description) << c.title;
        EXPECT_EQ(text.EquipmentLabels, c.equipmentLabels) << c.title;
    }
}

}  // namespace
}  // namespace quorrin::topannonces
