#include "partners/infopress/Rad1Account.h"

#include <utility>
#include <vector>

#include "app/Defaults.h"
#include "app/TForm1.h"
#include "data/RecordFields.h"
#include "partners/infopress/PhotoAddresses.h"
#include "platform/IniFile.h"

namespace quorrin {

namespace {

// The codes Rad1 gave the dealer group's account: its region, category, status and type, and
// the phone number left visible ("N": not hidden).
constexpr const char* kRegion = "nord-pas-de-calais";
constexpr const char* kCategory = "1";
constexpr const char* kStatus = "2";
constexpr const char* kType = "1";
constexpr const char* kPhoneHidden = "N";

}  // namespace

Rad1PasswordParts ReadRad1PasswordParts(const TForm1& form)
{
    const IniFile& ini = *form.Ini;
    return {ini.ReadString(form.PartnerName, "PasswordPrefix", defaults::rad1::PasswordPrefix),
            ini.ReadString(form.PartnerName, "PasswordSuffix", defaults::rad1::PasswordSuffix)};
}

std::string Rad1Password(const Rad1PasswordParts& parts, const std::string& city)
{
    return parts.Prefix + city.substr(0, 1) + parts.Suffix;
}

void WriteRad1Account(const IXMLCursor& vehicle, const Rad1Account& account,
                      const Rad1PasswordParts& password)
{
    const std::vector<std::pair<std::string, std::string>> fields{
        {"Ref", account.Reference},
        {"Rad1_id_reg", kRegion},
        {"Rad1_id_dep", account.PostCode.substr(0, 2)},
        {"Rad1_id_cat", kCategory},
        {"Rad1_email", account.Email},
        {"Rad1_password", Rad1Password(password, account.City)},
        {"Rad1_code_pos", account.PostCode},
        {"Rad1_ville", account.City},
        {"Rad1_statut", kStatus},
        {"Rad1_societe", account.Company},
        {"Rad1_siret", account.Siren},
        {"Rad1_type", kType},
        {"Rad1_nom", account.Company},
        {"Rad1_tel", account.Phone},
        {"Rad1_titre", account.Title},
        {"Rad1_texte", account.Text},
        {"Rad1_prix", account.Price},
        {"Rad1_tel_cache", kPhoneHidden},
    };
    for (const auto& [name, value] : fields) WriteField(vehicle, name, value);
    for (int slot = 1; slot <= kRad1PhotoSlots; ++slot)
        WriteField(vehicle, Rad1PhotoSlot(slot), "");
}

}  // namespace quorrin
