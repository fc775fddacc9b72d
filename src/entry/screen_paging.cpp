/*
 * Pages the specification screens by rewriting the shared SpecScreens state. ShowScreen moves
 * CurrentScreen, has drawScreen derive the buttons, headings and line visibility from it, and then
 * looks for a first line through ScreenLineRange. That lookup reads the visibility just written,
 * so the redraw has to come first. The worksheet walk is separate: NextEnabledLine keeps its place
 * in LineCursor, and EnableWorksheetLines switches on lines further down, which the walk then
 * finds if it has not passed them yet.
 */
#include "entry/screen_paging.h"

#include <algorithm>

namespace qv {

namespace {

constexpr int GirderList = 17;

bool validScreen(int index) { return index >= 0 && index < ScreenCount; }

void drawScreen(SpecScreens& screens)
{
    const int current = screens.CurrentScreen;
    // The numbers bring their own leading blank, so CurrentScreen 0 with LastScreen 10 reads
    // "Screen 1 Of 11".
    screens.PageLabel = "Screen" + signedNumberText(current + 1) + " Of " + signedNumberText(screens.LastScreen + 1);
    if (current < screens.LastScreen) {
        screens.NextEnabled = true;
    } else {
        screens.NextEnabled = false;
        // Nothing in this redraw turns PrintEnabled off, so paging back from the last screen
        // leaves it on.
        screens.PrintEnabled = true;
    }
    screens.PrevEnabled = current > 0;
    screens.Label1Visible = current == 2;
    screens.RoofVisible = current == 0 || current == 10;
    if (current == 10)
        screens.RoofLeft = RoofButtonLeftLast;
    if (current == 0)
        screens.RoofLeft = RoofButtonLeftFirst;

    // Column headings of the girder footage by the girder's members: double, triple, quadruple.
    static constexpr const char* Members[] = {"2 Mbr", "3 Mbr", "4 Mbr", "5 Mbr"};
    const int girder = screens.list(GirderList).selection;
    // Selection 1 heads the columns "2 Mbr" and "3 Mbr", selection 3 "4 Mbr" and "5 Mbr". The
    // upper bound of 3 keeps Members[girder] inside the table of four.
    screens.GirderHeadingsVisible = current == GirderScreen && girder >= 1 && girder <= 3;
    if (screens.GirderHeadingsVisible) {
        screens.GirderHeading1 = Members[girder - 1];
        screens.GirderHeading2 = Members[girder];
    }

    const bool known = validScreen(current);
    // The range -1 to -2 is empty, so a screen number outside the table hides every line.
    const ScreenLines range = known ? ScreenLineTable[static_cast<std::size_t>(current)] : ScreenLines{-1, -2};
    for (int k = static_cast<int>(screens.specLines().size()) - 1; k >= 0; --k) {
        // A line not in use is hidden whole, its caption too.
        const bool shown = k >= range.first && k <= range.last && screens.line(k).enabled;
        screens.setLineShown(k, shown, shown);
    }
}

}  // namespace

void ShowScreen(SpecScreens& screens, int step)
{
    // Holds back the change notice until the function returns, so screens passed over on the way
    // are not announced one by one.
    SpecScreens::Batch batch(screens);
    for (;;) {
        screens.CurrentScreen += step;
        drawScreen(screens);
        if (step == 0)
            return;
        const int first = ScreenLineRange(screens, screens.CurrentScreen);
        if (first < 0) {
            // Ends the walk in both directions when the outermost screen has no line to show;
            // without it CurrentScreen would run off the table.
            if (screens.CurrentScreen <= 0 || screens.CurrentScreen >= screens.LastScreen)
                return;
            continue;
        }
        const SpecControlRef control = screens.controlOfLine(first);
        if (control.array == SpecControl::PickList)
            screens.requestFocus(control);
        return;
    }
}

int ScreenLineRange(const SpecScreens& screens, int screen)
{
    const int index = screen & 0x7F;
    if (!validScreen(index))
        return -1;
    const ScreenLines range = ScreenLineTable[static_cast<std::size_t>(index)];
    if ((screen & ScreenLineRangeFlag) != 0)
        return range.first * 256 + range.last;
    for (int k = range.first; k <= range.last && k < static_cast<int>(screens.specLines().size()); ++k) {
        if (screens.line(k).enabled && screens.line(k).visible)
            return k;
    }
    return -1;
}

int NextEnabledLine(SpecScreens& screens, int reset)
{
    if (reset == -1)
        screens.LineCursor = 0;
    const int lineCount = static_cast<int>(screens.specLines().size());
    // LineCursor holds the line to look at next, not the one last returned. Because the end of the
    // walk sets it to 0, a caller that goes on after -1 starts over from the top.
    for (int k = std::max(screens.LineCursor, 0); k < lineCount; ++k) {
        if (screens.line(k).enabled) {
            screens.LineCursor = k + 1;
            return k;
        }
    }
    screens.LineCursor = 0;
    return -1;
}

void EnableWorksheetLines(SpecScreens& screens, int lineNo, std::int16_t checkFlags)
{
    namespace F = PlanTypeFlags;
    SpecScreens::Batch batch(screens);
    const auto enable = [&screens](int first, int last, bool on = true) {
        for (int k = first; k <= last; ++k)
            screens.setLineEnabled(k, on);
    };
    const bool crawl = hasPlanFlag(checkFlags, F::CrawlMask);
    switch (lineNo) {
    case 4: enable(17, 17); break;
    case 20: enable(40, 47); break;
    case 21:
        if (crawl)
            enable(22, 27);
        break;
    case 33: enable(34, 39, crawl); break;
    case 56: enable(58, 58); break;
    case 66:
        if (hasPlanFlag(checkFlags, F::TwoStoryMask)) {
            enable(67, 67);
            enable(69, 73);
        }
        break;
    case 82:
        enable(83, 87);
        enable(89, 89);
        if (!hasPlanFlag(checkFlags, F::OneStoryMask))
            enable(88, 88);
        break;
    default: break;
    }
}

std::string IntText(std::int16_t n) { return std::to_string(n); }

std::string signedNumberText(int n) { return (n < 0 ? "" : " ") + std::to_string(n); }

}  // namespace qv
