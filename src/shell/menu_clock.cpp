/*
 * Reads the system clock into plain numbers and formats them digit by digit.
 */
#include "shell/menu_clock.h"

#include <ctime>

namespace qv {

namespace {

std::string twoDigits(int value)
{
    // Keeps the last two digits only: 2001 gives "01", which is why clockDate passes year / 100
    // (20) for the front half.
    return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

ClockReading readClock()
{
    // One reading supplies all the fields, so date and time belong to the same second.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string clockDate(const ClockReading& reading)
{
    const int year = reading.year;
    return twoDigits(reading.month) + "-" + twoDigits(reading.day) + "-" + twoDigits(year / 100) + twoDigits(year);
}

std::string clockTime(const ClockReading& reading)
{
    // Hours 0 and 12 both leave remainder 0 and must read 12; 14 gives 2.
    const int hour12 = reading.hour % 12 == 0 ? 12 : reading.hour % 12;
    return twoDigits(hour12) + ":" + twoDigits(reading.minute) + ":" + twoDigits(reading.second)
           + (reading.hour < 12 ? "am" : "pm");
}

}  // namespace qv
