/*
 * Hands the safety table to ArgusCodesFound.
 */
#include "partners/largus/ArgusSafetyCodes.h"

#include "partners/largus/ArgusKeywordCodes.h"

namespace quorrin {

namespace {

// Matching is by substring, so a word merely containing "abs" or "esp" also earns 3 or 6.
const ArgusKeywordCode kSafetyCodes[] = {
    {{"AirbagCond"}, "1"}, {{"AirbagPass"}, "2"}, {{"ABS"}, "3"},
    {{"AirbagLat"}, "4"},  {{"ESP"}, "6"},
};

}  // namespace

std::string ArgusSafetyCodes(std::string_view equipmentSource)
{
    return ArgusCodesFound(equipmentSource, kSafetyCodes);
}

}  // namespace quorrin
