#include "partners/infopress/WarrantyOptions.h"

#include "platform/Ansi.h"

namespace quorrin {

namespace {

constexpr std::string_view kWarrantyOption = ";Gar;";
constexpr std::string_view kMakersWarrantyOption = ";GarCons;";

bool Lists(const std::string& options, std::string_view keyword)
{
    return options.find(keyword) != std::string::npos;
}

}  // namespace

WarrantyAndOptions AdjustWarrantyAndOptions(const std::string& garantie,
                                            const std::string& infoComplement)
{
    WarrantyAndOptions adjusted{garantie, infoComplement};
    if (adjusted.Warranty.empty() && Lists(adjusted.Options, kMakersWarrantyOption))
        adjusted.Warranty = "Constructeur";
    if (!adjusted.Warranty.empty() && !Lists(adjusted.Options, kWarrantyOption))
        adjusted.Options += kWarrantyOption;
    if (Lists(adjusted.Options, kWarrantyOption) && Lists(adjusted.Options, kMakersWarrantyOption))
        adjusted.Options = ReplaceAllNoCase(adjusted.Options, kWarrantyOption, ";");
    return adjusted;
}

}  // namespace quorrin
