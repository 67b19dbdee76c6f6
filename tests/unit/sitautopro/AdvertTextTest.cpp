/*
 * Tests ComposeAdvertText, which turns an AdvertFacts record into advert text and a whole-number
 * discount. The expected text strings together an optional discount sentence, a warranty message,
 * the dealer's message, a contact sentence, the company and the opening hours, each followed by ",
 * ".
 */
#include <gtest/gtest.h>

#include <string>

#include "partners/sitautopro/AdvertText.h"
#include "platform/Ansi.h"

namespace quorrin::gateway {
namespace {

// Builds VD facts (TypeVO 2) with a fixed message, contact, phone, company and hours, so only the
// two prices vary between cases.
AdvertFacts Vd(const std::string& catalogue, const std::string& price)
{
    AdvertFacts facts;
    facts.TypeVO = 2;
    facts.Message = "Revision faite";
    facts.Contact = "Paul";
    facts.Telephone = "0320";
    facts.Company = "Sorbane";
    facts.OpeningHours = "9h-19h";
    facts.CataloguePrice = catalogue;
    facts.Price = price;
    return facts;
}

TEST(AdvertText, AVdBetweenTenAndFiftyPercentBelowItsCataloguePriceOpensWithTheDiscount)
{
    // The sentence shows the discount to one decimal, while the Discount field rounds it to a
    // whole number. 16000 down to 14000 is 12.5 %, shown "12.5%" and rounded to 13; 900 down to
    // 500 is 44.44 %, shown "44.4%" and rounded to 44. The catalogue price is written with a blank
    // between the thousands.
    const struct {
        const char* catalogue;
        const char* price;
        const char* discount;
        const char* opening;  // "" when the text starts with the message
    } cases[] = {
        {"20000", "17000", "15", "Prix catalogue : 20 000 euros, soit une remise de 15.0% sur ce "
                                 "v\xE9hicule, "},
        {"16000", "14000", "13", "Prix catalogue : 16 000 euros, soit une remise de 12.5% sur ce "
                                 "v\xE9hicule, "},
        {"20000", "18000", "10", "Prix catalogue : 20 000 euros, soit une remise de 10.0% sur ce "
                                 "v\xE9hicule, "},
        {"900", "500", "44", "Prix catalogue : 900 euros, soit une remise de 44.4% sur ce "
                             "v\xE9hicule, "},
        {"20000", "19500", "", ""},  // 2.5 %
        {"20000", "9000", "", ""},   // 55 %
        {"20000", "10000", "", ""},  // 50 % is too much
        {"20000", "", "", ""},       // no price: the catalogue price itself
        {"", "17000", "", ""},
        {"20000", "cher", "", ""},   // not a number: no price
    };
    // Every case shares the same tail, so only the opening sentence and the discount change.
    for (const auto& c : cases) {
        const AdvertText advert = ComposeAdvertText(Vd(c.catalogue, c.price));
        EXPECT_EQ(advert.Discount, c.discount) << c.catalogue << " " << c.price;
        EXPECT_EQ(advert.Text, std::string(c.opening) +
                                   "Revision faite, contactez Paul au 0320, Sorbane, 9h-19h, ")
            << c.catalogue << " " << c.price;
    }
}

TEST(AdvertText, OnlyAVdIsDiscounted)
{
    AdvertFacts facts = Vd("20000", "17000");
    facts.TypeVO = 3;
    EXPECT_EQ(ComposeAdvertText(facts).Discount, "");
}

TEST(AdvertText, AVoGetsNoContactSentence)
{
    AdvertFacts facts = Vd("20000", "17000");
    // TypeVO 1 drops the contact sentence and gets no discount, like every type other than 2.
    facts.TypeVO = 1;
    const AdvertText advert = ComposeAdvertText(facts);
    EXPECT_EQ(advert.Text, "Revision faite, Sorbane, 9h-19h, ");
    EXPECT_EQ(advert.Discount, "");
}

TEST(AdvertText, TheSwitchboardIsCalledByItsNumberAlone)
{
    AdvertFacts facts = Vd("", "");
    facts.Contact = "Standard";
    // The switchboard contact gives the phone prefix and the number, with no contact name.
    EXPECT_EQ(ComposeAdvertText(facts).Text,
              Ansi("Revision faite, Tél : 0320, Sorbane, 9h-19h, "));
}

TEST(AdvertText, AWarrantyInMonthsReplacesTheMakersWarrantyMessage)
{
    AdvertFacts facts = Vd("", "");
    facts.MakerWarranty = "Garantie constructeur";
    EXPECT_EQ(ComposeAdvertText(facts).Text,
              "Garantie constructeur, Revision faite, contactez Paul au 0320, Sorbane, 9h-19h, ");
    // A warranty in months takes the place of the maker's warranty message instead of being added
    // next to it.
    facts.Warranty = "12";
    EXPECT_EQ(ComposeAdvertText(facts).Text,
              "+ Garantie de 12 mois, Revision faite, contactez Paul au 0320, Sorbane, 9h-19h, ");
}

TEST(AdvertText, LineBreaksOfTheMessageBecomeBlanks)
{
    AdvertFacts facts = Vd("", "");
    // The expected text shows CR LF as a single blank and the break before "+ garage" as a comma.
    facts.Message = "Revision\r\nfaite +\n+ garage";
    EXPECT_EQ(ComposeAdvertText(facts).Text,
              "Revision faite, + garage, contactez Paul au 0320, Sorbane, 9h-19h, ");
}

}  // namespace
}  // namespace quorrin::gateway
