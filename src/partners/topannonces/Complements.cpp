#include "partners/topannonces/Complements.h"

#include <cstdint>

#include "data/VehicleText.h"
#include "partners/topannonces/EquipmentTrueFalse.h"
#include "platform/Ansi.h"

namespace quorrin::topannonces {

namespace {

std::string TrueFalse(bool condition)
{
    return condition ? "true" : "false";
}

// "Électrique" -> "ELECTRIQUE": the partner's energy names carry no accent.
std::string EnergyName(const std::string& energy)
{
    return AnsiUpperCase(ReplaceAllNoCase(energy, Ansi("é"), "e"));
}

// The warranty in months, 0 when none is given ("12 mois" -> 12).
int32_t WarrantyMonths(const std::string& warranty)
{
    return LeadingNumber("0" + StripMonths(warranty), 0);
}

}  // namespace

std::vector<Complement> ComplementsOf(const VehicleFields& f, const std::string& equipmentLabels)
{
    const std::string& in = f.Interior;
    const std::string& ext = f.Exterior;
    const std::string& sec = f.Safety;
    const auto T = EquipmentTrueFalse;
    // Options the documents hold no list for (tyre pressure, trim correction, rain sensor, bull
    // bar, six-speed and sequential gearbox, split rear seat, hard top): sent empty.
    const std::string none;
    const int32_t months = WarrantyMonths(f.Warranty);
    return {
        {"VS", CleanModelVersion(f.ModelVersion, f.Model)},
        {"S", equipmentLabels},
        {"O1", EitherEquipment(in, "Clim", "ClimAuto")},
        {"O2", T(in, "VitreElect")},
        {"O3", EitherEquipment(sec, "AirbagCond", "AirbagLat")},
        {"O4", TrueFalse(AnsiUpperCase(f.Gearbox) == "AUTOMATIQUE")},
        {"O5", T(sec, "Alarme")},
        {"O6", T(in, "DirAss")},
        {"O7", T(sec, "ABS")},
        {"O8", T(in, "RadCass")},
        {"O9", T(in, "RadCD")},
        {"NP", StripDoorWords(f.Doors)},
        {"K", f.Mileage},
        {"E1", none},
        {"E2", "true"},
        {"CO", f.Colour},
        {"E", EnergyName(f.Energy)},
        {"A", f.Year},
        {"B1", EitherEquipment(ext, "Radrecul", "Radavant")},
        {"B2", none},
        {"B3", none},
        {"B4", T(in, "SCuir")},
        {"B5", T(in, "OrdiBord")},
        {"B6", T(in, "RegVit")},
        {"B7", T(in, "SElect")},
        {"B8", T(in, "GPS")},
        {"B9", T(in, "ToitOuvr")},
        {"S1", T(sec, "AntiDem")},
        {"S2", T(sec, "AntiBrou")},
        {"S3", T(sec, "AntiPat")},
        {"S4", none},
        {"S5", none},
        {"S6", none},
        {"S7", none},
        {"S8", T(sec, "ESP")},
        {"S9", T(sec, "LXen")},
        {"S10", none},
        {"U1", T(ext, "AttRem")},
        {"U2", none},
        {"U3", none},
        {"U4", none},
        {"U5", T(ext, "PorBag")},
        {"U6", none},
        {"U7", T(ext, "JantAll")},
        {"U8", T(in, "VitreTeint")},
        {"U9", T(ext, "PMat")},
        {"U10", T(sec, "VerCent")},
        {"G1", TrueFalse(months == 6)},
        {"G2", TrueFalse(months == 12)},
        {"IM", f.FirstRegistration},
    };
}

}  // namespace quorrin::topannonces
