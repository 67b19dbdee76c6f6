#include <gtest/gtest.h>

#include <string>

#include "partners/sitautopro/EquipmentMarks.h"
#include "xml/XMLCursor.h"

namespace quorrin::gateway {
namespace {

std::string VehicleWithEquipment(const EquipmentLists& lists)
{
    const IXMLCursor document = TXMLCursor::Create();
    document->LoadXML("<document><DataVO/></document>");
    const IXMLCursor vehicle = document->Select("DataVO");
    WriteEquipmentFields(vehicle, lists);
    return vehicle->XML();
}

TEST(EquipmentFields, EveryListEmptyLeavesEveryFieldEmptyAndNoInterior)
{
    EXPECT_EQ(VehicleWithEquipment({}),
              "<DataVO><AUTO_RADIO/><CLIMATISATION/><DIRECTION_ASSISTEE/><FERMETURE_CENTRALISEE/>"
              "<GPS/><ORDINATEUR_DE_BORD/><PORTE_BAGAGE/><RETROVISEURS_ELECTRIQUES/>"
              "<SIEGES_CHAUFFANTS/><SIEGES_ELECTRIQUES/><TOIT_OUVRANT/><TOIT_PANORAMIQUE/>"
              "<VITRES_ELECTRIQUES/><VITRES_SURTEINTEES/><VOLANT_MULTIFONCTIONS/><ABS/>"
              "<AIRBAGS_FRONTAUX/><AIRBAGS_LATERAUX/><ALARME/><ANTI_DEMARRAGE/><ANTI_PATINAGE/>"
              "<CONTROLE_PRESSION_DES_PNEUS/><ESP/><PHARES_ANTIBROUILLARD/><PROJECTEURS_XENON/>"
              "<ATTELAGE/><JANTES/><NON_FUMEUR/><REGULATEUR_DE_VITESSE/><TUNING/></DataVO>");
}

TEST(EquipmentFields, EachFieldReadsItsOwnListInTheGatewaysOrder)
{
    // Every keyword sits in the list of its field; the same keyword in another list does not
    // count (GPS among the safety keywords, ABS among the interior ones).
    const EquipmentLists lists{
        .Interior = ";RadCD;RadMP3;Clim;DirAss;SChauf;SCuir;ToitPano;VMFonct;RegVit;ABS;",
        .Exterior = ";RetrElec;JantAll;Tuning;",
        .Safety = ";GPS;VerCent;AirbagLat;ESP;LXen;",
        .Complement = ";VNF;",
    };
    EXPECT_EQ(VehicleWithEquipment(lists),
              "<DataVO><AUTO_RADIO>Radio CD</AUTO_RADIO><CLIMATISATION>Climatisation"
              "</CLIMATISATION><DIRECTION_ASSISTEE>O</DIRECTION_ASSISTEE><FERMETURE_CENTRALISEE>O"
              "</FERMETURE_CENTRALISEE><GPS>N</GPS><ORDINATEUR_DE_BORD>N</ORDINATEUR_DE_BORD>"
              "<PORTE_BAGAGE>N</PORTE_BAGAGE><RETROVISEURS_ELECTRIQUES>O"
              "</RETROVISEURS_ELECTRIQUES><SIEGES_CHAUFFANTS>O</SIEGES_CHAUFFANTS>"
              "<SIEGES_ELECTRIQUES>N</SIEGES_ELECTRIQUES><INTERIEUR>cuir</INTERIEUR>"
              "<TOIT_OUVRANT>N</TOIT_OUVRANT><TOIT_PANORAMIQUE>O</TOIT_PANORAMIQUE>"
              "<VITRES_ELECTRIQUES>N</VITRES_ELECTRIQUES><VITRES_SURTEINTEES>N</VITRES_SURTEINTEES>"
              "<VOLANT_MULTIFONCTIONS>O</VOLANT_MULTIFONCTIONS><ABS>N</ABS><AIRBAGS_FRONTAUX>N"
              "</AIRBAGS_FRONTAUX><AIRBAGS_LATERAUX>O</AIRBAGS_LATERAUX><ALARME>N</ALARME>"
              "<ANTI_DEMARRAGE>N</ANTI_DEMARRAGE><ANTI_PATINAGE>N</ANTI_PATINAGE>"
              "<CONTROLE_PRESSION_DES_PNEUS>N</CONTROLE_PRESSION_DES_PNEUS><ESP>O</ESP>"
              "<PHARES_ANTIBROUILLARD>N</PHARES_ANTIBROUILLARD><PROJECTEURS_XENON>O"
              "</PROJECTEURS_XENON><ATTELAGE>N</ATTELAGE><JANTES>alliage</JANTES><NON_FUMEUR>O"
              "</NON_FUMEUR><REGULATEUR_DE_VITESSE>O</REGULATEUR_DE_VITESSE><TUNING>O</TUNING>"
              "</DataVO>");
}

TEST(EquipmentFields, TheRadioAndAirConditioningNameTheBestEquipment)
{
    const struct {
        const char* interior;
        const char* radio;
        const char* airConditioning;
    } cases[] = {
        {";RadCass;RadCD;RadMP3;ClimAuto;Clim;", "Radio K7", "Climatisation Automatique"},
        {";RadMP3;", "Radio MP3", ""},
        {";ABS;", "N", ""},
    };
    for (const auto& c : cases) {
        const IXMLCursor document = TXMLCursor::Create();
        document->LoadXML("<document><DataVO/></document>");
        const IXMLCursor vehicle = document->Select("DataVO");
        WriteEquipmentFields(vehicle, {.Interior = c.interior});
        EXPECT_EQ(vehicle->GetValue("AUTO_RADIO"), c.radio) << c.interior;
        EXPECT_EQ(vehicle->GetValue("CLIMATISATION"), c.airConditioning) << c.interior;
    }
}

}  // namespace
}  // namespace quorrin::gateway
