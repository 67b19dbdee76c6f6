#include <gtest/gtest.h>

#include "app/TForm1.h"
#include "partners/largus/ArgusVehicle.h"
#include "platform/Ansi.h"

namespace quorrin {
namespace {

constexpr const char* kDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<document>
  <DataVOS>
    <DataVO><idVO>7</idVO><idNVO>70</idNVO><TypeVO>2</TypeVO><Marque>Renault</Marque>
      <RefSite>ZIDARAV</RefSite><RefExpo>ZERER</RefExpo><Couleur>Gris métallisé</Couleur>
      <EqutInterieur>;Clim;radcd;</EqutInterieur><EqutExterieur>;;</EqutExterieur>
      <InfoComplement>;Gar;</InfoComplement></DataVO>
    <DataVO><idVO>8</idVO><idNVO>80</idNVO><TypeVO>1</TypeVO><Marque>Volkswagen</Marque>
      <RefSite>LILLE-CENTRE</RefSite></DataVO>
  </DataVOS>
  <LiensImagesS>
    <LiensImages><idVO>7</idVO><NomImage>007/01/a</NomImage></LiensImages>
    <LiensImages><idVO>8</idVO><NomImage>008/01/x</NomImage></LiensImages>
    <LiensImages><idVO>7</idVO><NomImage>007/01/b</NomImage></LiensImages>
    <LiensImages><idVO>7</idVO><NomImage>007/01/c</NomImage></LiensImages>
    <LiensImages><idVO>7</idVO><NomImage>007/01/d</NomImage></LiensImages>
    <LiensImages><idVO>7</idVO><NomImage>007/01/e</NomImage></LiensImages>
    <LiensImages><idVO>7</idVO><NomImage>007/01/f</NomImage></LiensImages>
    <LiensImages><idVO>7</idVO><NomImage>007/01/g</NomImage></LiensImages>
    <LiensImages><idVO>7</idVO><NomImage>007/01/h</NomImage></LiensImages>
    <LiensImages><idVO>7</idVO><NomImage>007/01/i</NomImage></LiensImages>
    <LiensImages><idVO>7</idVO><NomImage>007/01/j</NomImage></LiensImages>
  </LiensImagesS>
  <LiensEquipementsS>
    <LiensEquipements><AbbrEquip>CLIM</AbbrEquip>
      <LibelleEquipement>Climatisation</LibelleEquipement></LiensEquipements>
    <LiensEquipements><AbbrEquip>RADCD</AbbrEquip>
      <LibelleEquipement>Radio CD</LibelleEquipement></LiensEquipements>
    <LiensEquipements><AbbrEquip>GAR</AbbrEquip>
      <LibelleEquipement>Garantie</LibelleEquipement></LiensEquipements>
  </LiensEquipementsS>
</document>)";

class ArgusVehicleReading : public ::testing::Test {
protected:
    void SetUp() override
    {
        form_.PartnerName = "LARGUS";
        form_.URLImages = "http://photos.invalid/marnoth";
        document_->LoadXML(kDocument);
        vehicles_ = document_->Select("/document/DataVOS/DataVO");
    }

    ArgusVehicle Read() { return ReadArgusVehicle(form_, vehicles_); }

    TForm1 form_;
    IXMLCursor document_ = TXMLCursor::Create();
    IXMLCursor vehicles_;
};

TEST_F(ArgusVehicleReading, FirstEightPhotosOfTheVehicleInDocumentOrder)
{
    const ArgusVehicle v = Read();
    ASSERT_EQ(v.PhotoUrls.size(), 8u);
    const char* names = "abcdefgh";
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(v.PhotoUrls[i],
                  std::string("http://photos.invalid/marnoth/007/01/") + names[i] + ".jpg");
    }
}

// The week in the middle depends on today; the golden runs pin it with a frozen clock.
TEST_F(ArgusVehicleReading, ReferenceCarriesTheBrandExceptForTypeOne)
{
    const std::string withBrand = Read().Reference;
    EXPECT_TRUE(withBrand.starts_with("ReZvZr")) << withBrand;
    EXPECT_TRUE(withBrand.ends_with("-70")) << withBrand;
    EXPECT_EQ(withBrand.size(), std::string("ReZvZr00-70").size());
    vehicles_->Next();
    const std::string typeOne = Read().Reference;
    EXPECT_TRUE(typeOne.starts_with("LC")) << typeOne;
    EXPECT_TRUE(typeOne.ends_with("-80")) << typeOne;
    EXPECT_EQ(typeOne.size(), std::string("LC00-80").size());
}

TEST_F(ArgusVehicleReading, TextsAreWindows1252AndEquipmentIsExpanded)
{
    const ArgusVehicle v = Read();
    EXPECT_EQ(v.Couleur, Ansi("Gris métallisé"));
    EXPECT_EQ(v.Equipment.Interior, ";Clim;radcd;");
    EXPECT_EQ(v.Equipment.InteriorLabels, "Climatisation, Radio CD");
    EXPECT_EQ(v.Equipment.Exterior, ";;");
    EXPECT_EQ(v.Equipment.ExteriorLabels, "");
    EXPECT_EQ(v.Equipment.Complement, ";Gar;");
    EXPECT_EQ(v.ComplementLabels, "Garantie");
    EXPECT_EQ(v.IdClient, "");
}

}  // namespace
}  // namespace quorrin
