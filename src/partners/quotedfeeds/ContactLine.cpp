/*
 * Words the contact line of the quoted feeds. A NomContact of STANDARD, in any letter case, gets
 * the telephone prefix and an empty name.
 */
#include "partners/quotedfeeds/ContactLine.h"

#include "platform/Ansi.h"

namespace quorrin {

namespace {

bool IsSwitchboard(std::string_view nomContact)
{
    return AnsiUpperCase(nomContact) == "STANDARD";
}

}  // namespace

std::string ContactPrefix(std::string_view nomContact)
{
    if (IsSwitchboard(nomContact)) return Ansi("Tél : ");
    return "Contactez " + std::string(nomContact) + " au ";
}

std::string ContactName(std::string_view nomContact)
{
    return IsSwitchboard(nomContact) ? std::string() : std::string(nomContact);
}

}  // namespace quorrin
