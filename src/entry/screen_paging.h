// The paging of the specification screens: which lines each screen holds, the redraw that
// shows a screen's lines in use, and the line walk of the blank worksheet. It works on the
// screens' state alone; the form shows what it leaves there.
#pragma once

#include "entry/spec_screens.h"

#include <array>
#include <cstdint>
#include <string>

namespace qv {

// The first and last line of each screen.
struct ScreenLines {
    int first;
    int last;
};
inline constexpr std::array<ScreenLines, ScreenCount> ScreenLineTable{{
    {0, 6}, {7, 13}, {14, 19}, {20, 32}, {33, 41}, {42, 50}, {51, 61}, {62, 68}, {69, 79}, {80, 86}, {87, SpecLineMax},
}};
inline constexpr int ScreenLineRangeFlag = 0x80;
inline constexpr int GirderScreen = 3;

// Moves CurrentScreen by step and redraws: the counter, the buttons, Label1, the roof button,
// the girder headings, and each line of the screen shown when in use (caption and controls),
// every other line hidden. Step 0 only redraws; a move goes on past screens with no line in
// use (but not past the first or last) and asks for the focus on a first pick list.
void ShowScreen(SpecScreens& screens, int step);
// Bit 0x80 set: first * 256 + last line of the screen; otherwise the first line both in use
// and shown, or -1. The low seven bits pick the screen; past 10 gives -1.
int ScreenLineRange(const SpecScreens& screens, int screen);
// The next line in use from LineCursor on (reset -1 starts again at line 0), and moves the
// cursor past it; after the last line -1, the cursor back at 0.
int NextEnabledLine(SpecScreens& screens, int reset);
// Before the worksheet prints lineNo: switches on the lines that depend on it, by plan type.
void EnableWorksheetLines(SpecScreens& screens, int lineNo, std::int16_t checkFlags);
// Decimal digits, "-" before a negative number, no blanks: "-7", "0", "32767".
std::string IntText(std::int16_t n);
// A number as the counter writes it: a blank before it unless negative (" 7", "-7").
std::string signedNumberText(int n);

}  // namespace qv
