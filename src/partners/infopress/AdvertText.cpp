#include "partners/infopress/AdvertText.h"

#include <string_view>

#include "platform/Ansi.h"

namespace quorrin {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
const std::string kRule(44, '_');

class AdvertLines {
public:
    void Line(const std::string& text)
    {
        text_ += text;
        text_ += kLineEnd;
    }
    void EmptyLine() { text_ += kLineEnd; }
    void RuleAndEmptyLine()
    {
        Line(kRule);
        EmptyLine();
    }
    std::string EndWithRule() &&
    {
        text_ += kRule;
        return std::move(text_);
    }

private:
    std::string text_;
};

bool Lists(const std::string& options, std::string_view keyword)
{
    return options.find(keyword) != std::string::npos;
}

std::string WarrantyLine(const std::string& warranty)
{
    if (AnsiUpperCase(warranty).find("MOIS") != std::string::npos)
        return Ansi("Garantie Européenne de ") + warranty;
    return "Garantie " + warranty;
}

std::string DoorsAndSeats(const AdvertFacts& facts)
{
    return ReplaceAllNoCase(facts.Doors + ", " + facts.Seats + " places", "p avec", " portes avec");
}

void Equipment(AdvertLines& lines, std::string_view headingUtf8, const std::string& labels)
{
    if (labels.empty()) return;
    lines.Line(Ansi(headingUtf8) + labels);
    lines.EmptyLine();
}

std::string ContactLine(const AdvertFacts& facts)
{
    if (AnsiUpperCase(facts.Contact) == "STANDARD") return Ansi("Tél : ") + facts.Phone;
    return "Contactez " + facts.Contact + " au " + facts.Phone;
}

std::string WarrantyMessage(const AdvertFacts& facts)
{
    if (!facts.WarrantyMonths.empty()) return "+ Garantie de " + facts.WarrantyMonths + " mois";
    return facts.MakersWarrantyMessage;
}

void Vehicle(AdvertLines& lines, const AdvertFacts& facts)
{
    lines.Line(facts.Brand + " " + facts.ModelVersion);
    if (!facts.Warranty.empty()) lines.Line(WarrantyLine(facts.Warranty));
}

void Details(AdvertLines& lines, const AdvertFacts& facts)
{
    lines.Line("Carrosserie : " + facts.Body);
    lines.Line("Puissance : " + facts.Power + " CV");
    lines.Line("Couleur : " + facts.Colour);
    lines.Line("Mise en Circulation : " + facts.FirstRegistration);
    if (facts.WithMileage) lines.Line(Ansi("Kilométrage : ") + facts.Mileage);
    lines.Line(DoorsAndSeats(facts));
    if (Lists(facts.Options, ";VNF;")) lines.Line(Ansi("Véhicule Non Fumeur"));
    if (Lists(facts.Options, ";StatGar;")) lines.Line("Stationnement dans un garage");
    lines.EmptyLine();
    Equipment(lines, " + Equipements Intérieurs : ", facts.InteriorEquipment);
    Equipment(lines, " + Equipements Extérieurs : ", facts.ExteriorEquipment);
    Equipment(lines, " + Equipements Sécurité : ", facts.SafetyEquipment);
}

void Seller(AdvertLines& lines, const AdvertFacts& facts)
{
    lines.Line(ContactLine(facts));
    lines.Line(facts.Company);
    lines.EmptyLine();
    lines.Line(facts.OpeningHours);
}

void Messages(AdvertLines& lines, const AdvertFacts& facts)
{
    lines.Line(facts.AdvertMessage);
    const std::string warrantyMessage = WarrantyMessage(facts);
    if (!warrantyMessage.empty()) lines.Line(warrantyMessage);
}

}  // namespace

std::string AdvertText(const AdvertFacts& facts)
{
    AdvertLines lines;
    lines.RuleAndEmptyLine();
    Vehicle(lines, facts);
    lines.RuleAndEmptyLine();
    Details(lines, facts);
    lines.RuleAndEmptyLine();
    Seller(lines, facts);
    lines.RuleAndEmptyLine();
    Messages(lines, facts);
    return std::move(lines).EndWithRule();
}

}  // namespace quorrin
