/*
 * Checks that a clock reading becomes a month-first date and a twelve-hour time with am or pm, for
 * fixed readings and for one from readClock().
 */
#include "shell/menu_clock.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

struct ClockCase {
    const char* name;
    // Fields run from year down to second: {2010, 1, 2, 14, 5, 9} gives "01-02-2010" and
    // "02:05:09pm".
    ClockReading reading;
    const char* date;
    const char* time;
};

TEST(MenuClock, DateAndTimeTexts)
{
    // Hours 0 and 12 both show as 12; only the suffix differs.
    const ClockCase cases[] = {
        {"five past midnight", {2001, 3, 7, 0, 5, 0}, "03-07-2001", "12:05:00am"},
        {"noon", {2026, 12, 19, 12, 0, 0}, "12-19-2026", "12:00:00pm"},
        {"last second of the day", {1999, 12, 31, 23, 59, 59}, "12-31-1999", "11:59:59pm"},
        {"afternoon", {2010, 1, 2, 14, 5, 9}, "01-02-2010", "02:05:09pm"},
        {"morning", {2010, 10, 10, 9, 30, 1}, "10-10-2010", "09:30:01am"},
        {"midnight", {2024, 2, 29, 0, 0, 0}, "02-29-2024", "12:00:00am"},
        {"one before noon", {2024, 2, 29, 11, 59, 59}, "02-29-2024", "11:59:59am"},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.date, clockDate(c.reading));
        EXPECT_EQ(c.time, clockTime(c.reading));
    }
}

TEST(MenuClock, ReadingIsInRange)
{
    const ClockReading now = readClock();
    EXPECT_GE(now.year, 2000);
    // Zero padding keeps both texts at ten characters, whatever the moment.
    EXPECT_EQ(10u, clockDate(now).size());
    EXPECT_EQ(10u, clockTime(now).size());
}

}  // namespace
}  // namespace qv
