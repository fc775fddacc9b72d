// The main menu's clock texts: the date as "mm-dd-yyyy" and the time as "HH:MM:SSam"/"pm",
// formatted by hand so no locale changes them. It keeps no timer; frmMenu ticks it.
#pragma once

#include <string>

namespace qv {

struct ClockReading {
    int year = 2000;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;
    int second = 0;
};

// The local date and time of the system clock.
ClockReading readClock();

// 7 March 2001 is "03-07-2001". Also the date a new plan is offered.
std::string clockDate(const ClockReading& reading);
// 14:05:09 is "02:05:09pm"; noon is "12:00:00pm", midnight "12:00:00am".
std::string clockTime(const ClockReading& reading);

}  // namespace qv
