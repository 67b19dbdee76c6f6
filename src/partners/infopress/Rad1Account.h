#pragma once

#include <string>

#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// The fixed parts of the password of a dealer's Rad1 account: one letter before the city's
// initial, four digits and three capitals after it. [RAD1] PasswordPrefix and PasswordSuffix.
struct Rad1PasswordParts {
    std::string Prefix;
    std::string Suffix;
};

Rad1PasswordParts ReadRad1PasswordParts(const TForm1& form);

// The account a vehicle is advertised under at Rad1, and the advert it carries. Windows-1252.
struct Rad1Account {
    std::string Reference;
    std::string Email;  // the vehicle's own, before any site substitution
    std::string PostCode;
    std::string City;  // upper case
    std::string Company;
    std::string Siren;
    std::string Phone;
    std::string Title;
    std::string Text;
    std::string Price;
};

// Prefix, the city's initial (none for an empty city), suffix.
std::string Rad1Password(const Rad1PasswordParts& parts, const std::string& city);

// Writes Ref and the Rad1_ fields into the vehicle record, in the order Rad1 reads them, with
// ten empty photo fields for the photo pass to fill.
void WriteRad1Account(const IXMLCursor& vehicle, const Rad1Account& account,
                      const Rad1PasswordParts& password);

}  // namespace quorrin
