#include "partners/quotedfeeds/OptionsWithWarranty.h"

#include "platform/Ansi.h"

namespace quorrin {

namespace {

constexpr std::string_view kDealerWarranty = ";Gar;";
constexpr std::string_view kMakerWarranty = ";GarCons;";

// This test is case-sensitive, while the replacement below ignores letter case.
bool Holds(std::string_view list, std::string_view keyword)
{
    return list.find(keyword) != std::string_view::npos;
}

}  // namespace

std::string OptionsWithWarranty(std::string_view options, std::string_view warranty)
{
    std::string adjusted(options);
    if (!warranty.empty() && !Holds(adjusted, kDealerWarranty)) adjusted += kDealerWarranty;
    // For example, ";VNF;GarCons;" with warranty "12 mois" first becomes ";VNF;GarCons;Gar;".
    // Replacing ";Gar;" then gives ";VNF;GarCons;", since ";GarCons;" does not contain ";Gar;".
    if (Holds(adjusted, kDealerWarranty) && Holds(adjusted, kMakerWarranty))
        adjusted = ReplaceAllNoCase(adjusted, kDealerWarranty, ";");
    return adjusted;
}

}  // namespace quorrin
