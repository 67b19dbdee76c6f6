/*
 * Moves a date by a signed number of months through one month count (year × 12 + month − 1), so
 * crossing years takes a single division and the day is clamped to fit every month.
 */
#include "partners/annoncesjaunes/WarrantyEndDate.h"

#include <algorithm>

namespace quorrin {

namespace {

constexpr int kLastDayOfEveryMonth = 28;
constexpr int64_t kFirstYear = 1;
constexpr int64_t kLastYear = 9999;

}  // namespace

std::optional<DateTime> WarrantyEndDate(int32_t months, const DateTime& today)
{
    const int64_t monthIndex = int64_t{today.Year} * 12 + (today.Month - 1) + months;
    const int64_t year = monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
    if (year < kFirstYear || year > kLastYear) return std::nullopt;
    DateTime end;
    end.Year = static_cast<int>(year);
    // The month is always 1 to 12: a count of 24266 gives year 2022 and month 24266 − 24264 + 1 =
    // 3.
    end.Month = static_cast<int>(monthIndex - year * 12) + 1;
    end.Day = std::min(today.Day, kLastDayOfEveryMonth);
    return end;
}

}  // namespace quorrin
