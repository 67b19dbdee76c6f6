#include "data/ExportDataDocument.h"

#include <algorithm>

#include "xml/XPathLiteral.h"

namespace quorrin::exportdata {

namespace {

std::string_view TrimXPathBlanks(std::string_view text)
{
    const std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// An XPath number: digits with an optional fraction, or a fraction alone, optionally negated.
bool IsXPathNumber(std::string_view text)
{
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? "" : text.substr(dot + 1);
    const auto allDigits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return allDigits(whole) && allDigits(fraction) && (!whole.empty() || !fraction.empty());
}

// An id goes into the path unquoted, as an XPath number, so that 12 and 012 name the same
// vehicle. Anything else (letters, an operator, a quote) is compared through number(), which
// makes NaN of it: no record, and no way to change what the path means.
std::string NumberKey(std::string_view id)
{
    const std::string_view trimmed = TrimXPathBlanks(id);
    if (IsXPathNumber(trimmed)) return std::string(trimmed);
    return "number(" + XPathLiteral(id) + ")";
}

std::string Keyed(std::string_view records, std::string_view key, const std::string& operand)
{
    return std::string(records) + "[" + std::string(key) + "=" + operand + "]";
}

}  // namespace

std::string DocumentPath(std::string_view folder, std::string_view partner)
{
    return std::string(folder) + "ExpDatas" + std::string(partner) + ".xml";
}

std::string VehicleByIdPath(std::string_view idVO)
{
    return Keyed(VehiclesPath, field::idVO, NumberKey(idVO));
}

std::string PhotosOfVehiclePath(std::string_view idVO)
{
    return Keyed(PhotosPath, field::idVO, NumberKey(idVO));
}

std::string SitesByIdPath(std::string_view idSite)
{
    return Keyed(SitesPath, field::idSite, XPathLiteral(idSite));
}

std::string SitesByLabelPath(std::string_view site)
{
    return Keyed(SitesPath, field::Site, XPathLiteral(site));
}

std::string EquipmentByCodePath(std::string_view abbrEquip)
{
    return Keyed(EquipmentsPath, field::AbbrEquip, XPathLiteral(abbrEquip));
}

}  // namespace quorrin::exportdata
