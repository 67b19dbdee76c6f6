/*
 * Table-driven checks of the vehicle text helpers: renaming a brand, reading a leading integer,
 * removing the model name from a version, and removing month and door words. Each test walks a
 * list of input and expected output, and streams the input into the failure message so that a
 * failing row names itself.
 */
#include "data/VehicleText.h"

#include <gtest/gtest.h>

#include "platform/Ansi.h"

namespace quorrin {
namespace {

using TextCase = std::pair<std::string, std::string>;

TEST(NormaliseBrand, RenamesOnlyTheExactVolkswagenShortNames)
{
    // Only the three exact upper-case short forms are renamed. Lower case, a trailing blank and
    // the empty string come back unchanged, so the match neither folds case nor trims.
    const TextCase cases[] = {
        {"VW", "Volkswagen"}, {"VU", "Volkswagen"}, {"VUL", "Volkswagen"},
        {"vw", "vw"},         {"VW ", "VW "},       {"Renault", "Renault"}, {"", ""},
    };
    for (const auto& [brand, normalised] : cases) EXPECT_EQ(NormaliseBrand(brand), normalised) << brand;
}

TEST(LeadingNumber, ReadsTheIntegerBeforeTheFirstBlankOrLowerCaseP)
{
    // The second argument, -1, is what the function returns when it finds no number. That happens
    // for a leading letter, a capital P right after the digits, a decimal point, a value beyond
    // the int32_t range, and a doubled sign. A single leading plus or minus is accepted.
    const std::pair<std::string, int32_t> cases[] = {
        {"5p", 5},   {"5 portes", 5}, {"12", 12},   {"12 mois", 12}, {"5p avec hayon", 5},
        {"-3 x", -3}, {"P5", -1},     {"p5", -1},   {"5P", -1},      {"", -1},
        {"abc", -1}, {"5.5 p", -1},   {"99999999999", -1},           {"+7", 7}, {"+-7", -1},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(LeadingNumber(text, -1), number) << text;
}

struct VersionCase {
    std::string version;
    std::string model;
    std::string cleaned;
};

TEST(CleanModelVersion, RemovesTheModelNameWithOrWithoutItsAccent)
{
    // Rows give the accented and plain spellings and both letter cases in either argument, and
    // expect the same result. A repeated model name is removed twice.
    const VersionCase cases[] = {
        {"Clio 1.5 dCi", "Clio", "1.5 dCi"},
        {"CLIO 1.5 dCi", "Clio", "1.5 dCi"},
        {"Megane 1.9", Ansi("Mégane"), "1.9"},
        {Ansi("Mégane 1.9"), Ansi("MÉGANE"), "1.9"},
        {"MEGANE 1.9", Ansi("MÉGANE"), "1.9"},
        {"Clio Clio 1.2", "Clio", "1.2"},
        {"  308 SW \t", "Clio", "308 SW"},  // model absent: only trimmed
        {" Clio", "Clio", "Clio"},           // the model is removed only with a blank after it
        {"1.6 HDI", "", "1.6HDI"},           // an empty model removes every blank
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanModelVersion(c.version, c.model), c.cleaned) << c.version << " / " << c.model;
}

TEST(StripMonths, RemovesTheWordInAnyCaseAndTrims)
{
    // The word is matched in any letter case, and an input holding only the word ends up empty.
    const TextCase cases[] = {{"12 mois", "12"}, {"24 MOIS", "24"}, {"Mois", ""}, {" 6 ", "6"}, {"12", "12"}};
    for (const auto& [text, stripped] : cases) EXPECT_EQ(StripMonths(text), stripped) << text;
}

TEST(StripDoorWords, RemovesHayonAvecPortesAndP)
{
    const TextCase cases[] = {
        {"5 portes avec hayon", "5"}, {"3p", "3"}, {"5P", "5"}, {"5 Portes", "5"},
        {"4 PORTES", "4"},            {"5", "5"},  {"", ""},
    };
    for (const auto& [text, stripped] : cases) EXPECT_EQ(StripDoorWords(text), stripped) << text;
}

}  // namespace
}  // namespace quorrin
