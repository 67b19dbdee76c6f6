#include "partners/pvo/PvoAmountWarnings.h"

#include "partners/pvo/PvoValues.h"
#include "platform/Ansi.h"

namespace quorrin {

namespace {

// Every field the feed writes as an amount in cents or as a VAT share.
constexpr const char* kAmountFields[] = {
    "PrixReprise", "TPVO",       "PrixVente",      "MtComVendeur",
    "MtComIntermediaire", "FrevoTotal", "FrevoPrevision", "Frevo",
};

// The journal keeps one line per message: a value's own line breaks become blanks.
std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return text;
}

}  // namespace

std::vector<std::string> UnreadableAmountWarnings(const PvoVehicle& vehicle)
{
    std::vector<std::string> warnings;
    for (const char* field : kAmountFields) {
        const std::string value = vehicle.Field(field);
        if (!IsUnreadableAmount(value)) continue;
        warnings.push_back(Ansi("Montant illisible compté 0 : VO ") + OneLine(vehicle.Field("idVO")) +
                           " - " + field + " = \"" + OneLine(value) + "\"");
    }
    return warnings;
}

}  // namespace quorrin
