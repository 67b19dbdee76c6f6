#include "partners/topannonces/Complements.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/Ansi.h"

namespace quorrin::topannonces {
namespace {

std::map<std::string, std::string> ByCode(const VehicleFields& vehicle)
{
    std::map<std::string, std::string> values;
    for (const Complement& complement : ComplementsOf(vehicle, "ABS")) values[complement.Code] = complement.Value;
    return values;
}

TEST(TopAnnoncesComplements, FiftyCodesInThePartnersOrder)
{
    std::string codes;
    for (const Complement& complement : ComplementsOf({}, "")) codes += complement.Code + " ";
    EXPECT_EQ(codes,
              "VS S O1 O2 O3 O4 O5 O6 O7 O8 O9 NP K E1 E2 CO E A B1 B2 B3 B4 B5 B6 B7 B8 B9 "
              "S1 S2 S3 S4 S5 S6 S7 S8 S9 S10 U1 U2 U3 U4 U5 U6 U7 U8 U9 U10 G1 G2 IM ");
}

struct OptionCase {
    const char* title;
    VehicleFields vehicle;
    const char* code;
    std::string expected;
};

TEST(TopAnnoncesComplements, OptionRules)
{
    const OptionCase cases[] = {
        {"air conditioning", {.Interior = ";Clim;GPS;"}, "O1", "true"},
        {"automatic air conditioning only", {.Interior = ";ClimAuto;"}, "O1", "true"},
        {"neither air conditioning", {.Interior = ";GPS;"}, "O1", "false"},
        {"no interior list asks nothing", {.Safety = ";ABS;"}, "O1", ""},
        {"keywords count whole and in their case", {.Interior = ";clim;ClimA;"}, "O1", "false"},
        {"side airbags stand for airbags", {.Safety = ";AirbagLat;"}, "O3", "true"},
        {"rear or front parking sensors", {.Exterior = ";Radavant;"}, "B1", "true"},
        {"automatic gearbox in any case", {.Gearbox = "automatique"}, "O4", "true"},
        {"manual gearbox", {.Gearbox = "Manuelle"}, "O4", "false"},
        {"no gearbox", {}, "O4", "false"},
        {"energy without accent, upper case", {.Energy = Ansi("Électrique")}, "E", "ELECTRIQUE"},
        {"energy with a lower-case accent", {.Energy = Ansi("essence/éthanol")}, "E", "ESSENCE/ETHANOL"},
        {"doors without words", {.Doors = "5 portes avec hayon"}, "NP", "5"},
        {"version without the model", {.Model = "Clio", .ModelVersion = "Clio 1.5 dCi"}, "VS", "1.5 dCi"},
        {"twelve months: G1", {.Warranty = "12 mois"}, "G1", "false"},
        {"twelve months: G2", {.Warranty = "12 mois"}, "G2", "true"},
        {"six months: G1", {.Warranty = "6 MOIS"}, "G1", "true"},
        {"six months: G2", {.Warranty = "6 MOIS"}, "G2", "false"},
        {"no warranty: G1", {}, "G1", "false"},
        {"no warranty: G2", {}, "G2", "false"},
        {"always sent", {}, "E2", "true"},
        {"sent empty even with lists", {.Safety = ";ContPneus;"}, "S5", ""},
        {"equipment labels", {}, "S", "ABS"},
        {"values as they stand", {.FirstRegistration = "03/2019"}, "IM", "03/2019"},
    };
    for (const OptionCase& c : cases) EXPECT_EQ(ByCode(c.vehicle).at(c.code), c.expected) << c.title;
}

}  // namespace
}  // namespace quorrin::topannonces
