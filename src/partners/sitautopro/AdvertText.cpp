/*
 * Composes an advert's free text and its published discount from the vehicle facts.
 * ComposeAdvertText chains the pieces with a placeholder joint, DiscountOf decides whether a
 * discount opens the text, and Flattened removes line breaks and turns every joint into ", ".
 */
#include "partners/sitautopro/AdvertText.h"

#include "platform/Ansi.h"
#include "platform/Formats.h"

namespace quorrin::gateway {

namespace {

// The pieces are first joined by " + ", which becomes ", " once line breaks are flattened.
constexpr const char* kJoint = " + ";

std::string ContactSentence(const AdvertFacts& facts)
{
    // The contact is compared in upper case, so "Standard" also gives the plain telephone label.
    const std::string contact = AnsiUpperCase(facts.Contact) == "STANDARD"
                                    ? Ansi("Tél : ")
                                    : "contactez " + facts.Contact + " au ";
    return contact + facts.Telephone + kJoint;
}

// The discount in percent of the catalogue price; 0 outside 10 to 50 % or for a VO.
struct Discount {
    double Catalogue = 0;
    double Percent = 0;
};

Discount DiscountOf(const AdvertFacts& facts)
{
    Discount discount;
    // Any TypeVO other than 2 returns a zero catalogue price and a zero percent.
    if (facts.TypeVO != 2) return discount;
    discount.Catalogue = StrToFloatDef(facts.CataloguePrice, 0);
    double price = StrToFloatDef(facts.Price, 0);
    // A zero or unreadable price falls back to the catalogue price, which leaves no discount.
    if (price == 0) price = discount.Catalogue;
    if (price > 0 && discount.Catalogue > price)
        discount.Percent = (discount.Catalogue - price) / discount.Catalogue * 100;
    // A 9.9 % or a 50 % discount is dropped.
    if (discount.Percent < 10 || discount.Percent >= 50) discount.Percent = 0;
    return discount;
}

std::string Flattened(std::string text)
{
    // Carriage returns go first, so a CR LF pair becomes a single blank.
    text = ReplaceAll(text, "\r", "");
    text = ReplaceAll(text, "\n", " ");
    return ReplaceAll(text, kJoint, ", ");
}

}  // namespace

AdvertText ComposeAdvertText(const AdvertFacts& facts)
{
    std::string text = facts.Warranty.empty() ? facts.MakerWarranty
                                              : "+ Garantie de " + facts.Warranty + " mois";
    if (!text.empty()) text += kJoint;
    text += facts.Message + kJoint;
    if (facts.TypeVO != 1) text += ContactSentence(facts);
    text += facts.Company + kJoint + facts.OpeningHours + kJoint;

    const Discount discount = DiscountOf(facts);
    if (discount.Percent != 0) {
        text = "Prix catalogue : " + FormatFloat("## ###", discount.Catalogue) +
               " euros, soit une remise de " + FormatFloat("0.0", discount.Percent) +
               Ansi("% sur ce véhicule") + kJoint + text;
    }
    return {Flattened(text), discount.Percent == 0 ? "" : FormatFloat("0", discount.Percent)};
}

}  // namespace quorrin::gateway
