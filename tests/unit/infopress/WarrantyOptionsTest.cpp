#include "partners/infopress/WarrantyOptions.h"

#include <gtest/gtest.h>

namespace quorrin {
namespace {

struct AdjustCase {
    std::string garantie;
    std::string options;
    std::string warranty;
    std::string adjustedOptions;
};

TEST(AdjustWarrantyAndOptions, TheMakersWarrantyStandsInForAMissingOneAndGarGivesWay)
{
    const AdjustCase cases[] = {
        {"", ";VNF;", "", ";VNF;"},
        // The appended ";Gar;" gives way at once and leaves its first ";".
        {"", ";GarCons;", "Constructeur", ";GarCons;;"},
        {"12 mois", ";VNF;", "12 mois", ";VNF;;Gar;"},
        {"12 mois", ";Gar;VNF;", "12 mois", ";Gar;VNF;"},
        {"12 mois", ";GarCons;", "12 mois", ";GarCons;;"},
        {"12 mois", ";Gar;GarCons;", "12 mois", ";GarCons;"},
        // An option list whose last keyword lacks its closing ";" gets one from the append.
        {"6 mois", ";StatGar", "6 mois", ";StatGar;Gar;"},
        // "Gar" is compared with its letter case; the give-way replaces in any case.
        {"", ";gar;GarCons;", "Constructeur", ";GarCons;;"},
    };
    for (const AdjustCase& c : cases) {
        const WarrantyAndOptions adjusted = AdjustWarrantyAndOptions(c.garantie, c.options);
        EXPECT_EQ(adjusted.Warranty, c.warranty) << c.garantie << " " << c.options;
        EXPECT_EQ(adjusted.Options, c.adjustedOptions) << c.garantie << " " << c.options;
    }
}

}  // namespace
}  // namespace quorrin
