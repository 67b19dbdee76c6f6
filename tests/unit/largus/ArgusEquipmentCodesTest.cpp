#include <gtest/gtest.h>

#include "partners/largus/ArgusEquipment.h"
#include "partners/largus/ArgusEquipmentLetters.h"
#include "partners/largus/ArgusSafetyCodes.h"

namespace quorrin {
namespace {

TEST(ArgusSafetyCodes, CodesInTheirOwnOrderWhateverTheTextOrder)
{
    const struct {
        const char* source;
        const char* codes;
    } cases[] = {
        {"", ""},
        {";Clim;GPS;", ""},
        {";ESP;AirbagLat;ABS;AirbagPass;AirbagCond;", "1,2,3,4,6"},
        {";abs;esp;", "3,6"},
        {";AIRBAGCOND;, Première main", "1"},
        // A keyword counts wherever it stands, even inside another word.
        {"Freins ABS renforcés", "3"},
    };
    for (const auto& c : cases) EXPECT_EQ(ArgusSafetyCodes(c.source), c.codes) << c.source;
}

TEST(ArgusEquipmentLetters, LettersInFeedOrderWithRadioOnceAndNoN)
{
    const struct {
        const char* source;
        const char* letters;
    } cases[] = {
        {"", ""},
        {";radcd;", "B,M"},
        {";RadCass;RadCD;RadMP3;", "A,B,M"},
        {";RadMP3;", "M"},
        {";FiltPart;RPS;BluToo;ToitPano;VitreElect;JantAll;", "Z,H1,J1,K1,L1,M1"},
        {";Clim;DirAss;RetrElec;", "O,P,Q"},
        {";SCuir;S1/3;EquHandi;SChauf;VerCent;SElect;AntiBrou;GPS;", "R,S,T,U,V,W,X,Y"},
        {";ToitOuvr;PMat;Alarm;PNeige;AntiDem;PorBag;AntiPat;PotCat;AttRem;RegVit;",
         "C,D,E,F,G,H,I,J,K,L"},
        {";ABS;ESP;AirbagCond;", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ArgusEquipmentLetters(c.source), c.letters) << c.source;
}

TEST(ArgusEquipmentSource, TakesEachCodeListOnlyWhenItHasLabels)
{
    ArgusEquipment equipment;
    equipment.Interior = ";Clim;";
    equipment.InteriorLabels = "Climatisation";
    equipment.Exterior = ";;";  // no code: no labels
    equipment.Safety = ";ABS;";
    equipment.SafetyLabels = "ABS";
    equipment.Complement = "Première main";
    EXPECT_EQ(ArgusEquipmentSource(equipment), ";Clim;, ;ABS;, Première main");

    equipment.InteriorLabels.clear();
    equipment.Complement.clear();
    EXPECT_EQ(ArgusEquipmentSource(equipment), ";ABS;");
    EXPECT_EQ(ArgusEquipmentSource(ArgusEquipment{}), "");
}

}  // namespace
}  // namespace quorrin
