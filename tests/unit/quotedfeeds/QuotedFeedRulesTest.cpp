/*
 * Tests three text rules of the quoted feeds: adding or removing warranty keywords in a
 * ";"-delimited option list, the contact phrase for a named person or for the switchboard, and the
 * joining of header and rows into the final feed text.
 */
#include <gtest/gtest.h>

#include "partners/quotedfeeds/ContactLine.h"
#include "partners/quotedfeeds/OptionsWithWarranty.h"
#include "partners/quotedfeeds/QuotedFeedText.h"

namespace quorrin {

TEST(QuotedFeedRules, TheWarrantyDecidesWhichWarrantyKeywordTheOptionsHold)
{
    struct Case {
        const char* options;
        const char* warranty;
        const char* adjusted;
    };
    // A non-empty warranty appends ";Gar;" unless ";Gar;" is already there. When ";GarCons;" is
    // present, the dealer keyword is taken out and a warranty adds only a lone ";", as
    // ";GarCons;;" shows.
    const Case cases[] = {
        {"", "", ""},
        {";VNF;", "", ";VNF;"},
        {"", "12 mois", ";Gar;"},
        {";VNF;", "12 mois", ";VNF;;Gar;"},
        {";Gar;VNF;", "12 mois", ";Gar;VNF;"},      // already under the dealer's warranty
        {";GarCons;", "24 mois", ";GarCons;;"},     // the maker's warranty replaces the dealer's
        {";Gar;GarCons;", "", ";GarCons;"},
        {";GarCons;", "", ";GarCons;"},
        {";gar;", "6", ";gar;;Gar;"},                // the keyword test minds letter case
        {";gar;GarCons;", "6", ";GarCons;;"},       // the removal does not
    };
    for (const Case& c : cases)
        EXPECT_EQ(OptionsWithWarranty(c.options, c.warranty), c.adjusted)
            << c.options << " / " << c.warranty;
}

TEST(QuotedFeedRules, TheSwitchboardHasNoContactName)
{
    // "STANDARD" in any letter case gets the phone prefix alone and an empty name. Any other text,
    // even an empty one or "STANDARD2", is used as the contact name.
    for (const char* standard : {"STANDARD", "standard", "Standard"}) {
        EXPECT_EQ(ContactPrefix(standard), "T\xE9l : ") << standard;
        EXPECT_EQ(ContactName(standard), "") << standard;
    }
    EXPECT_EQ(ContactPrefix("J\xE9r\xF4me"), "Contactez J\xE9r\xF4me au ");
    EXPECT_EQ(ContactName("J\xE9r\xF4me"), "J\xE9r\xF4me");
    EXPECT_EQ(ContactPrefix(""), "Contactez  au ");
    EXPECT_EQ(ContactName("STANDARD2"), "STANDARD2");
}

TEST(QuotedFeedRules, FeedTextLosesTheSemicolonThatEndsEachRow)
{
    EXPECT_EQ(QuotedFeedText("", ""), "\r\n");
    // The header and each row end in ";" before their line break. The result drops that last ";"
    // and ends every row with CR LF, and an empty header with an empty body still gives one CR LF.
    EXPECT_EQ(QuotedFeedText("\"A\";\"B\";", "\"1\";\"2\";\r\n\"3\";\"4\";\r\n"),
              "\"A\";\"B\"\r\n\"1\";\"2\"\r\n\"3\";\"4\"\r\n");
    // A line break inside a cell is no row end.
    EXPECT_EQ(QuotedFeedText("\"A\";\"B\";", "\"x\r\n\";\"\r\ny\";\r\n"),
              "\"A\";\"B\"\r\n\"x\r\n\";\"\r\ny\"\r\n");
}

}  // namespace quorrin
