#include "data/ExportDataDocument.h"

#include <gtest/gtest.h>

#include "xml/XMLCursor.h"

namespace quorrin {
namespace {

namespace ed = exportdata;

TEST(ExportDataDocument, NamesThePartnerDocumentInTheDataFolder)
{
    EXPECT_EQ(ed::DocumentPath(ed::Folder, "LArgus"), "c:\\projects\\krenna\\data\\Quorrin\\ExpDatasLArgus.xml");
    EXPECT_EQ(ed::DocumentPath(ed::FolderLowerInitial, "PARUVENDU"),
              "c:\\projects\\krenna\\data\\quorrin\\ExpDatasPARUVENDU.xml");
}

TEST(ExportDataDocument, WritesKeyedPathsAsTheCursorIndexesThem)
{
    EXPECT_EQ(ed::VehicleByIdPath("12"), "/document/DataVOS/DataVO[idVO=12]");
    EXPECT_EQ(ed::PhotosOfVehiclePath(" 7 "), "/document/LiensImagesS/LiensImages[idVO=7]");
    EXPECT_EQ(ed::SitesByIdPath("ZIDARAV"), "/document/InfosSRS/InfosSR[idSite='ZIDARAV']");
    EXPECT_EQ(ed::SitesByLabelPath("LILLE"), "/document/InfosSRS/InfosSR[Site='LILLE']");
    EXPECT_EQ(ed::EquipmentByCodePath("ABS"), "/document/LiensEquipementsS/LiensEquipements[AbbrEquip='ABS']");
}

class KeyedLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        document_->LoadXML(
            "<?xml version=\"1.0\"?><document>"
            "<DataVOS EOF=\"0\" RecordName=\"DataVO\">"
            "<DataVO><idVO>12</idVO><Marque>Clio</Marque></DataVO>"
            "<DataVO><idVO>13</idVO><Marque>Twingo</Marque></DataVO></DataVOS>"
            "<InfosSRS EOF=\"0\" RecordName=\"InfosSR\">"
            "<InfosSR><idSite>O'NEIL</idSite><Site>L\"ILE</Site><SRTel>1</SRTel></InfosSR>"
            "<InfosSR><idSite>A'B\"C</idSite><Site>X</Site><SRTel>2</SRTel></InfosSR></InfosSRS>"
            "<LiensImagesS EOF=\"0\" RecordName=\"LiensImages\">"
            "<LiensImages><idVO>12</idVO><NomImage>a</NomImage></LiensImages>"
            "<LiensImages><idVO>12</idVO><NomImage>b</NomImage></LiensImages></LiensImagesS>"
            "</document>");
    }

    std::vector<std::string> Values(const std::string& path, const std::string& field)
    {
        std::vector<std::string> values;
        for (IXMLCursor found = document_->Select(path); !found->Eof(); found->Next())
            values.push_back(found->GetValue(field));
        return values;
    }

    IXMLCursor document_ = TXMLCursor::Create();
};

TEST_F(KeyedLookup, ComparesVehicleIdsAsNumbersAndFindsNothingForOtherIds)
{
    using Brands = std::vector<std::string>;
    EXPECT_EQ(Values(ed::VehicleByIdPath("12"), "Marque"), Brands{"Clio"});
    EXPECT_EQ(Values(ed::VehicleByIdPath("012"), "Marque"), Brands{"Clio"});
    EXPECT_EQ(Values(ed::VehicleByIdPath("13.0"), "Marque"), Brands{"Twingo"});
    for (const char* id : {"", "abc", "12 or 1=1", "12]", "'12'", "0 or idVO", "1e1"})
        EXPECT_EQ(Values(ed::VehicleByIdPath(id), "Marque"), Brands{}) << id;
    EXPECT_EQ(Values(ed::PhotosOfVehiclePath("12"), "NomImage"), (Brands{"a", "b"}));
    EXPECT_EQ(Values(ed::PhotosOfVehiclePath("x"), "NomImage"), Brands{});
}

TEST_F(KeyedLookup, FindsTextKeysHoldingQuotes)
{
    using Phones = std::vector<std::string>;
    EXPECT_EQ(Values(ed::SitesByIdPath("O'NEIL"), "SRTel"), Phones{"1"});
    EXPECT_EQ(Values(ed::SitesByIdPath("A'B\"C"), "SRTel"), Phones{"2"});
    EXPECT_EQ(Values(ed::SitesByLabelPath("L\"ILE"), "SRTel"), Phones{"1"});
    EXPECT_EQ(Values(ed::SitesByIdPath("o'neil"), "SRTel"), Phones{});
}

}  // namespace
}  // namespace quorrin
