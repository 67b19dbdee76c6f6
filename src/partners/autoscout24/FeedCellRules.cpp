/*
 * Derives the AutoScout24 and VPN cells that need a rule; each is a small function of field texts.
 */
#include "partners/autoscout24/FeedCellRules.h"

#include "platform/Ansi.h"

namespace quorrin {

std::string UsedCarCategoryCell()
{
    return Ansi("Voiture d’occasion");
}

std::string RegistrationMonthCell(const std::string& month, const std::string& year)
{
    const std::string cell = month + "." + year;
    // A one-digit month gives six characters, so "3.2009" becomes "03.2009".
    return cell.size() < 7 ? "0" + cell : cell;
}

std::string ZeroAsEmpty(const std::string& value)
{
    return value == "0" ? std::string() : value;
}

std::string BookingStateCell(const std::string& infoVR)
{
    // The value is upper-cased only for the comparison; an unmatched value is returned in its
    // original case.
    std::string code = AnsiUpperCase(infoVR);
    if (code == "RES")
        return Ansi("Réservé");
    if (code == "VEN")
        return "Vendu";
    return infoVR;
}

std::string WarrantyPresentCell(const std::string& warranty)
{
    return warranty.empty() ? "0" : "1";
}

}  // namespace quorrin
