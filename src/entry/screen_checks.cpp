/*
 * Decides whether the boxes of one specification screen are filled in, and whether entries fit the
 * estimate record. Both questions read a box through storedEntryValue, so they judge the rounded
 * number and not the typed text. CheckScreenEntries takes its boxes from ScreenBoxes, lets empty
 * ones pass by the rules of groupOf and optionalBox, and stops at the first that fails.
 * FindUnstorableEntry runs over the numeric boxes of all screens instead and finds the screen
 * through the same table.
 */
#include "entry/screen_checks.h"

#include "base/text_rules.h"
#include "entry/spec_fields.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace qv {

namespace {

// Indexed by screen, both ends included. A last below first, as at index 0, makes the check loop
// run no times.
constexpr std::array<BoxRange, ScreenCount> ScreenBoxes{{
    {0, -1}, {0, 0}, {1, 3}, {4, 13}, {14, 18}, {19, 25}, {26, 34}, {35, 36}, {37, 46}, {47, 47}, {48, 52},
}};

// The five footage boxes of 8, 10, 12, 14 and 16 feet; at most one group a screen.
struct FootageGroup {
    int first;
    std::string_view name;
};
constexpr std::array<FootageGroup, 5> FootageGroups{{
    {4, " LFT MAJOR GIRDERS"},
    {14, " LFT DROP GIRDERS"},
    {19, " LFT SILLS"},
    {26, " LFT BAY AREAS-FL.JOIST"},
    {37, " LFT 2-FL. BAY AREAS-FL.JOIST"},
}};

const FootageGroup* groupOf(int box)
{
    for (const FootageGroup& group : FootageGroups)
        if (box >= group.first && box < group.first + 5)
            return &group;
    return nullptr;
}

bool optionalBox(int box, std::int16_t checkFlags)
{
    // Boxes 43 and 50 may stay empty only while the plan flags match HalfStoryMask; the boxes
    // listed below may on every plan.
    if (box == 43 || box == 50)
        return hasPlanFlag(checkFlags, PlanTypeFlags::HalfStoryMask);
    return (box >= 9 && box <= 13) || box == 24 || box == 31 || box == 33 || box == 51;
}

int screenOfBox(int box)
{
    for (int screen = 1; screen <= LastScreenIndex; ++screen)
        if (box >= ScreenBoxes[screen].first && box <= ScreenBoxes[screen].last)
            return screen;
    return LastScreenIndex;  // box 53 stands on the last screen, which checks it not
}

bool storable(std::string_view text)
{
    // Rounding comes before the range test: "32767.4" fits as 32767, "32767.5" becomes 32768 and
    // does not.
    const double value = storedEntryValue(text);
    return value >= 0 && value <= LargestEntry;
}

constexpr int SidingBox = 48;

}  // namespace

BoxRange screenBoxes(int screenIndex)
{
    if (screenIndex < 0 || screenIndex > LastScreenIndex)
        return {};
    return ScreenBoxes[screenIndex];
}

double storedEntryValue(std::string_view text) { return roundHalfEven(leadingNumber(text)); }

std::string sidingDefault(const SpecScreens& screens)
{
    const double walls = leadingNumber(screens.box(0).text);
    const double bearingRun = leadingNumber(screens.box(2).text);
    const double eavesRun = leadingNumber(screens.box(3).text);
    const int wallHeightFeet = screens.list(13).selection + 8;
    // Walls 200, bearing run 30, eaves run 40 and selection 0 give (200 + 10 x 2) x 8 = 1760.
    const double area = (walls + (eavesRun - bearingRun) * 2) * wallHeightFeet;
    std::string text = wholeNumberMask(area);
    const double value = leadingNumber(text);
    if (value < 1 || value > LargestEntry)
        return {};
    return text;
}

ScreenCheck CheckScreenEntries(SpecScreens& screens, const ScreenCheckContext& context, int screen)
{
    ScreenCheck check;
    const int index = std::abs(screen);
    if (index < 1 || index > LastScreenIndex)
        return check;

    // A new estimate's siding area follows the walls until the user types one of his own.
    if (index == 5 && !context.existing) {
        // Box 48 lies on screen index 10, so it is filled ahead of that screen. Text equal to
        // SidingDefault counts as untouched and is worked out again; any other nonzero entry is
        // kept.
        const std::string& held = screens.box(SidingBox).text;
        if (storedEntryValue(held) == 0 || held == screens.SidingDefault) {
            std::string text = sidingDefault(screens);
            screens.SidingDefault = text;
            screens.setBoxText(SidingBox, std::move(text));
        }
    }

    const bool moveFocus = screen > 0;
    int emptyInGroup = 0;
    const BoxRange range = ScreenBoxes[index];
    for (int box = range.first; box <= range.last; ++box) {
        if (!screens.box(box).enabled || storedEntryValue(screens.box(box).text) != 0)
            continue;
        if (const FootageGroup* group = groupOf(box)) {
            // One filled box is enough for a group, so only the fifth empty one fails it. For
            // boxes 14 to 18 that happens at 18, and the focus goes back to 14.
            if (++emptyInGroup < 5)
                continue;
            std::string message = "0 There are no entries for:" + std::string(group->name) + "|" +
                                  std::string(context.messageTitle);
            if (context.showMessage)
                context.showMessage(message);
            check.complete = false;
            if (moveFocus)
                check.focusBox = group->first;
            break;
        }
        if (optionalBox(box, context.checkFlags))
            continue;
        check.complete = false;
        if (moveFocus)
            check.focusBox = box;
        break;
    }
    if (check.focusBox)
        screens.requestFocus({SpecControl::Box, *check.focusBox});
    return check;
}

std::optional<UnstorableEntry> FindUnstorableEntry(const SpecScreens& screens)
{
    for (int box = 0; box < NumericBoxCount; ++box) {
        if (screens.box(box).enabled && !storable(screens.box(box).text))
            return UnstorableEntry{screenOfBox(box), false, box};
        // Boxes 26 to 30 pair with joist boxes 0 to 4, and 37 to 41 with 5 to 9, so box 38 gives
        // joist 6. The joist box is tested even when its numeric box is disabled.
        const int joist = box >= 26 && box <= 30 ? box - 26 : box >= 37 && box <= 41 ? box - 32 : -1;
        if (joist >= 0 && screens.joistBox(joist).enabled && !storable(screens.joistBox(joist).text))
            return UnstorableEntry{screenOfBox(box), true, joist};
    }
    return std::nullopt;
}

}  // namespace qv
