/*
 * Converts between calendar dates and Delphi TDateTime serials. DaysFromCivil turns a date into a
 * day count from 1970-01-01 and CivilFromDays turns it back, while kSerialEpoch shifts those
 * counts so that 30/12/1899 is day 0. ToSerial and FromSerial carry the time of day as the
 * fraction, DayOfWeek uses the same day count, and Now reads the local clock.
 */
#include "platform/DateTime.h"

#include <cmath>
#include <ctime>

namespace quorrin {

namespace {

constexpr int kMillisecondsPerDay = 86'400'000;

// Days from 1970-01-01 in the proleptic Gregorian calendar (H. Hinnant's algorithm).
long long DaysFromCivil(int year, int month, int day)
{
    // January and February count as months of the previous year, so a leap day falls at the end of
    // its shifted year. The era division rounds down for negative years too.
    year -= month <= 2;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(long long days, int& year, int& month, int& day)
{
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

// 30/12/1899, day 0 of Delphi's TDateTime.
const long long kSerialEpoch = DaysFromCivil(1899, 12, 30);

}  // namespace

DateTime Now()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    // The milliseconds are the truncated nanoseconds of the same clock reading.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min,         local.tm_sec,     static_cast<int>(now.tv_nsec / 1'000'000)};
}

int DayOfWeek(const DateTime& dateTime)
{
    // 30/12/1899 was a Saturday (7).
    const long long days = DaysFromCivil(dateTime.Year, dateTime.Month, dateTime.Day) - kSerialEpoch;
    // The % of a negative count is negative, hence the +7. Day 0 gives (0+13)%7+1 = 7 (Saturday),
    // and day 1 gives 1 (Sunday).
    return static_cast<int>(((days % 7) + 7 + 6) % 7) + 1;
}

double ToSerial(const DateTime& dateTime)
{
    const double days =
        static_cast<double>(DaysFromCivil(dateTime.Year, dateTime.Month, dateTime.Day) - kSerialEpoch);
    const double time = (((dateTime.Hour * 60.0 + dateTime.Minute) * 60.0 + dateTime.Second) * 1000.0 +
                         dateTime.Millisecond) / kMillisecondsPerDay;
    // Before day 0 the time of day still counts forward: -1.25 is 29/12/1899 06:00.
    return days < 0 ? days - time : days + time;
}

DateTime FromSerial(double serial)
{
    // trunc keeps the day of -1.25 at -1 and its 0.25 fraction as 06:00, the inverse of ToSerial.
    long long days = static_cast<long long>(std::trunc(serial));
    long long milliseconds = std::llround(std::fabs(serial - static_cast<double>(days)) * kMillisecondsPerDay);
    // Rounding can reach a whole day: 0.9999999999 gives 86 400 000 ms, which becomes 00:00 of day
    // 1, or one day earlier for a negative serial.
    if (milliseconds >= kMillisecondsPerDay) {
        milliseconds -= kMillisecondsPerDay;
        days += serial < 0 ? -1 : 1;
    }
    DateTime result;
    CivilFromDays(days + kSerialEpoch, result.Year, result.Month, result.Day);
    result.Millisecond = static_cast<int>(milliseconds % 1000);
    result.Second = static_cast<int>(milliseconds / 1000 % 60);
    result.Minute = static_cast<int>(milliseconds / 60'000 % 60);
    // After that carry, the hour stays below 24.
    result.Hour = static_cast<int>(milliseconds / 3'600'000);
    return result;
}

}  // namespace quorrin
