#pragma once

namespace quorrin {

// A local date and time, the fields of a Delphi TDateTime.
struct DateTime {
    int Year = 1899;
    int Month = 12;
    int Day = 30;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
};

// The local date and time now (system clock, so faketime fixes it for a whole process).
DateTime Now();

// Delphi's day of the week: 1 = Sunday .. 7 = Saturday.
int DayOfWeek(const DateTime& dateTime);

// Delphi TDateTime serial: days since 30/12/1899, the fraction being the time of day.
double ToSerial(const DateTime& dateTime);
DateTime FromSerial(double serial);

}  // namespace quorrin
