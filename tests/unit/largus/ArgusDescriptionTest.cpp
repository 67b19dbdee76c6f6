#include <gtest/gtest.h>

#include "partners/largus/ArgusDescription.h"
#include "platform/Ansi.h"

namespace quorrin {
namespace {

ArgusEquipment Labels(const char* interior, const char* exterior, const char* safety)
{
    ArgusEquipment equipment;
    equipment.InteriorLabels = Ansi(interior);
    equipment.ExteriorLabels = Ansi(exterior);
    equipment.SafetyLabels = Ansi(safety);
    return equipment;
}

TEST(ArgusDescription, NamesTheSellerAndEveryLabelList)
{
    EXPECT_EQ(AnsiToUtf8(ArgusDescription(Ansi("Éric Lefèvre"), "01 60 99 88 77",
                                          Labels("Climatisation", "Jantes alliage", "ABS, ESP"))),
              "Contactez Éric Lefèvre au 01 60 99 88 77"
              " - Equipements Intérieurs : Climatisation"
              " - Equipements Extérieurs : Jantes alliage"
              " - Equipements Sécurité : ABS, ESP");
}

TEST(ArgusDescription, StandardSellerGivesTheTelephoneOnlyAndEmptyListsAreLeftOut)
{
    for (const char* standard : {"STANDARD", "Standard", "standard"}) {
        EXPECT_EQ(AnsiToUtf8(ArgusDescription(standard, "03 20 11 22 33", Labels("", "", "ABS"))),
                  "Tél : 03 20 11 22 33 - Equipements Sécurité : ABS")
            << standard;
    }
    EXPECT_EQ(AnsiToUtf8(ArgusDescription("Marc Petit", "06", Labels("", "", ""))),
              "Contactez Marc Petit au 06");
}

TEST(ArgusDescription, IsNeverShortened)
{
    const std::string many(5000, 'x');
    EXPECT_EQ(ArgusDescription("STANDARD", "", Labels(many.c_str(), "", "")).size(),
              Ansi("Tél : ").size() + Ansi(" - Equipements Intérieurs : ").size() + many.size());
}

}  // namespace
}  // namespace quorrin
