#include <gtest/gtest.h>

#include <string>

#include "partners/sitautopro/AdvertTitle.h"
#include "partners/sitautopro/CategoryCode.h"
#include "partners/sitautopro/EquipmentMarks.h"
#include "platform/Ansi.h"

namespace quorrin::gateway {
namespace {

TEST(CategoryCode, BodyTypesMapToTheGatewayCodesWhateverTheirAccentsAndCase)
{
    const struct {
        const char* bodyType;  // UTF-8
        const char* code;
    } cases[] = {
        {"Berline", "11100"},  {"CITADINE", "11100"}, {"break", "11200"},
        {"Monospace", "11300"}, {"4x2", "11400"},     {"4X4", "11400"},
        {"Pick up", "11400"},  {"Cabriolet", "11500"}, {"Coupé", "11500"},
        {"COUPÉ", "11500"},    {"Fourgon", "12000"},  {"Société", "11200"},
        {"SOCIÈTE", "11200"},  {"", "11100"},         {"Limousine", "11100"},
        {"Pick-up", "11100"},  {" Break", "11100"},
    };
    for (const auto& c : cases) EXPECT_EQ(CategoryCode(Ansi(c.bodyType)), c.code) << c.bodyType;
}

TEST(VersionForTitle, AVersionIsShortenedSoThatTheTitleHoldsFiftyCharacters)
{
    // "Mercedes-Benz" (13) + " " + "Classe E Break" (14) + " " + a version of 31: 60 characters.
    const std::string version = "220 CDI BlueEfficiency Avantgar";
    const std::string shortened = VersionForTitle("Mercedes-Benz", "Classe E Break", version);
    EXPECT_EQ(shortened, version.substr(0, version.size() - 13) + "...");
    EXPECT_EQ(std::string("Mercedes-Benz Classe E Break ").size() + shortened.size(), 50u);

    // A title of exactly 50 characters stays as it is.
    const std::string fits(50 - 29, 'x');
    EXPECT_EQ(VersionForTitle("Mercedes-Benz", "Classe E Break", fits), fits);
    // A brand and model that fill the title leave only the ellipsis.
    EXPECT_EQ(VersionForTitle(std::string(30, 'B'), std::string(30, 'M'), "1.6 HDi"), "...");
}

TEST(EquipmentMark, AKeywordCountsOnlyBetweenTwoSemicolonsAndWithItsCase)
{
    const struct {
        const char* keywords;
        const char* keyword;
        const char* mark;
    } cases[] = {
        {"", "GPS", ""},         {";GPS;ABS;", "GPS", "O"}, {";ABS;GPS;", "GPS", "O"},
        {";gps;", "GPS", "N"},   {"GPS;", "GPS", "N"},      {";GPSX;", "GPS", "N"},
        {";ABS;", "GPS", "N"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EquipmentMark(c.keywords, c.keyword), c.mark) << c.keywords << " " << c.keyword;
}

}  // namespace
}  // namespace quorrin::gateway
