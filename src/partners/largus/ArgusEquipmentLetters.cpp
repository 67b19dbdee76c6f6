/*
 * Maps equipment keywords to LArgus letters by handing one fixed table to ArgusCodesFound, which
 * returns the letters of the matching rows in table order.
 */
#include "partners/largus/ArgusEquipmentLetters.h"

#include "partners/largus/ArgusKeywordCodes.h"

namespace quorrin {

namespace {

// Table order is output order, and RadCD and RadCass also earn their own letters, so a text
// holding "RadCD" gives "B,M".
const ArgusKeywordCode kEquipmentLetters[] = {
    {{"RadCass"}, "A"},
    {{"RadCD"}, "B"},
    {{"ToitOuvr"}, "C"},
    {{"PMat"}, "D"},
    {{"Alarm"}, "E"},
    {{"PNeige"}, "F"},
    {{"AntiDem"}, "G"},
    {{"PorBag"}, "H"},
    {{"AntiPat"}, "I"},
    {{"PotCat"}, "J"},
    {{"AttRem"}, "K"},
    {{"RegVit"}, "L"},
    {{"RadCD", "RadCass", "RadMP3"}, "M"},
    {{"RetrElec"}, "O"},
    {{"Clim"}, "P"},
    {{"DirAss"}, "Q"},
    {{"SCuir"}, "R"},
    {{"S1/3"}, "S"},
    {{"EquHandi"}, "T"},
    {{"SChauf"}, "U"},
    {{"VerCent"}, "V"},
    {{"SElect"}, "W"},
    {{"AntiBrou"}, "X"},
    {{"GPS"}, "Y"},
    {{"JantAll"}, "Z"},
    {{"VitreElect"}, "H1"},
    {{"ToitPano"}, "J1"},
    {{"BluToo"}, "K1"},
    {{"RPS"}, "L1"},
    {{"FiltPart"}, "M1"},
};

}  // namespace

std::string ArgusEquipmentLetters(std::string_view equipmentSource)
{
    return ArgusCodesFound(equipmentSource, kEquipmentLetters);
}

}  // namespace quorrin
