#include "data/EquipmentCodes.h"

#include <gtest/gtest.h>

#include "platform/Ansi.h"

namespace quorrin {
namespace {

IXMLCursor DocumentWithEquipments()
{
    IXMLCursor document = TXMLCursor::Create();
    document->LoadXML(
        "<?xml version=\"1.0\"?><document>"
        "<DataVOS EOF=\"0\" RecordName=\"DataVO\"><DataVO><idVO>1</idVO></DataVO></DataVOS>"
        "<LiensEquipementsS EOF=\"0\" RecordName=\"LiensEquipements\">"
        "<LiensEquipements><AbbrEquip>ABS</AbbrEquip><LibelleEquipement>ABS</LibelleEquipement></LiensEquipements>"
        "<LiensEquipements><AbbrEquip>CLIM</AbbrEquip><LibelleEquipement>Climatisation</LibelleEquipement></LiensEquipements>"
        "<LiensEquipements><AbbrEquip>SCUIR</AbbrEquip><LibelleEquipement>Sièges cuir</LibelleEquipement></LiensEquipements>"
        "<LiensEquipements><AbbrEquip>O'K</AbbrEquip><LibelleEquipement>Quote</LibelleEquipement></LiensEquipements>"
        "</LiensEquipementsS></document>");
    return document;
}

TEST(ExpandEquipmentCodes, ReplacesCodesBetweenSemicolonsByTheirLabels)
{
    const IXMLCursor document = DocumentWithEquipments();
    const std::pair<std::string, std::string> cases[] = {
        {";ABS;CLIM;", "ABS, Climatisation"},
        {"ABS;CLIM", "ABS, CLIM"},                  // no ";" before the first or after the last
        {";X;ABS;", ", ABS"},                       // a code missing from the table: empty label
        {";clim;", "Climatisation"},                // looked up in upper case
        {";ScUir;", Ansi("Sièges cuir")},          // labels come back as Windows-1252
        {";O'K;", "Quote"},                         // a quote is part of the code
        {";ABS;;CLIM;", "ABS, , Climatisation"},
        {";ABS;ABS;", "ABS, ABS"},
        {"", ""},
        {";", ""},
    };
    for (const auto& [codes, labels] : cases) EXPECT_EQ(ExpandEquipmentCodes(document, codes), labels) << codes;
}

TEST(ExpandEquipmentCodes, LeavesTheCallersSelectionWhereItWas)
{
    const IXMLCursor document = DocumentWithEquipments();
    const IXMLCursor vehicles = document->Select("/document/DataVOS/DataVO");
    ExpandEquipmentCodes(vehicles, ";ABS;");
    ASSERT_FALSE(vehicles->Eof());
    EXPECT_EQ(vehicles->GetValue("idVO"), "1");
}

TEST(EquipmentFlag, FindsAKeywordOnlyBetweenTwoSemicolons)
{
    struct FlagCase {
        const char* keywords;
        const char* keyword;
        const char* flag;
    };
    const FlagCase cases[] = {
        {"", "ABS", ""},          {";ABS;CLIM;", "ABS", "1"}, {";ABS;CLIM;", "CLIM", "1"},
        {";ABS;", "abs", "0"},    {"ABS;CLIM", "ABS", "0"},   {";ABSX;", "ABS", "0"},
        {";Gar;GarCons;", "Gar", "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(EquipmentFlag(c.keywords, c.keyword), c.flag) << c.keywords << " " << c.keyword;
}

}  // namespace
}  // namespace quorrin
