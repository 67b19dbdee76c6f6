#include "partners/infopress/AdvertTitle.h"

#include <gtest/gtest.h>

namespace quorrin {
namespace {

struct TitleCase {
    const char* what;
    std::string brand;
    std::string modelVersion;
    std::string model;
    std::string reference;
    std::string title;
};

TEST(AdvertTitle, NamesTheModelOnceAndKeepsToFiftyCharacters)
{
    const TitleCase cases[] = {
        {"version naming the model in another case", "Renault", "CLIO 1.5 DCI", "Clio", "Rx06-1",
         "Renault CLIO 1.5 DCI (ref:Rx06-1)"},
        {"version without the model", "Renault", "1.5 dCi", "Megane", "Rx06-1",
         "Renault Megane 1.5 dCi (ref:Rx06-1)"},
        {"empty model", "Renault", "1.5 dCi", "", "Rx06-1", "Renault  1.5 dCi (ref:Rx06-1)"},
        {"accented model in another case", "Renault", "M\xC9GANE 1.9", "M\xE9gane", "Rx06-1",
         "Renault M\xC9GANE 1.9 (ref:Rx06-1)"},
        // 37 characters of text and 13 of suffix: 50 in all.
        {"fifty characters stay whole", "Peugeot", "3008 1.6 BlueHDi 130 Crossway", "3008",
         "Rx06-1", "Peugeot 3008 1.6 BlueHDi 130 Crossway (ref:Rx06-1)"},
        {"fifty-one characters are cut", "Peugeot", "3008 1.6 BlueHDi 130 Crossways", "3008",
         "Rx06-1", "Peugeot 3008 1.6 BlueHDi 130 Cross... (ref:Rx06-1)"},
        {"reference leaving no room for text", "Renault", "Clio", "Clio",
         "AbCdEfGhIjKlMnOpQrStUvWxYzAbCdEfGhIjKlMn-1",
         "... (ref:AbCdEfGhIjKlMnOpQrStUvWxYzAbCdEfGhIjKlMn-1)"},
    };
    for (const TitleCase& c : cases)
        EXPECT_EQ(AdvertTitle(c.brand, c.modelVersion, c.model, c.reference), c.title) << c.what;
}

TEST(AdvertTitle, ACutTitleIsExactlyFiftyCharacters)
{
    const std::string title = AdvertTitle("Mercedes-Benz", "Classe C 220 d 9G-Tronic AMG Line",
                                          "Classe C", "CiRxRq06-12345");
    EXPECT_EQ(title.size(), 50u);
    EXPECT_EQ(title, "Mercedes-Benz Classe C 220... (ref:CiRxRq06-12345)");
}

}  // namespace
}  // namespace quorrin
