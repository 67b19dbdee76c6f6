/*
 * Turns the day of the run into the letter its references carry.
 */
#include "partners/axecibles/WeekdayLetter.h"

namespace quorrin {

std::string WeekdayLetter(const DateTime& day)
{
    // A DayOfWeek of 1 gives 'A' and 7 gives 'G'.
    return std::string(1, static_cast<char>('A' + DayOfWeek(day) - 1));
}

}  // namespace quorrin
