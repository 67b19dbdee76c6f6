#include <gtest/gtest.h>

#include "partners/largus/ArgusBodyType.h"
#include "platform/Ansi.h"

namespace quorrin {
namespace {

TEST(ArgusBodyType, KnownBodyTypesInAnyLetterCaseGiveTheirLabel)
{
    const struct {
        const char* typeCarrosserie;
        const char* label;
    } cases[] = {
        {"4X2", "Tous Terrains"},
        {"4x4", "Tous Terrains"},
        {"Berline", "Berline"},
        {"BREAK", "Break - Monospace"},
        {"cabriolet", "Cabriolet"},
        {"citadine", "Berline"},
        {"Coupé", "Coupé"},
        {"coupé", "Coupé"},
        {"COUPÉ", "Coupé"},
        {"Fourgon", "Utilitaires et véhicules de société"},
        {"monospace", "Break - Monospace"},
        {"PICK UP", "Utilitaires et véhicules de société"},
        {"SOCIÉTÉ", "Utilitaires et véhicules de société"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnsiToUtf8(ArgusBodyType(Ansi(c.typeCarrosserie))), c.label) << c.typeCarrosserie;
    }
}

TEST(ArgusBodyType, UnknownBodyTypeIsSentInUpperCase)
{
    const struct {
        const char* typeCarrosserie;
        const char* label;
    } cases[] = {
        {"Limousine", "LIMOUSINE"},
        {"décapotable", "DÉCAPOTABLE"},
        // Only letter case is ignored: an accent left out names another body type.
        {"Coupe", "COUPE"},
        {"Pick-Up", "PICK-UP"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnsiToUtf8(ArgusBodyType(Ansi(c.typeCarrosserie))), c.label) << c.typeCarrosserie;
    }
}

}  // namespace
}  // namespace quorrin
