// Paging through the eleven screens on the screens' state, from the supplied files.
#include "entry/screen_paging.h"
#include "support/screens_fixtures.h"

#include <gtest/gtest.h>

#include <set>

namespace qv {
namespace {

// Each test gets its own screens loaded as for a new estimate, so lines disabled in one test don't
// reach the next. The load leaves screen index 0 on display, ready for a first move.
struct Paging : ::testing::Test {
    SpecScreens screens;
    EstimateRecord estimate;
    void SetUp() override { test::loadShipped(screens, estimate, test::newEstimateRequest()); }

    // A screen counts as empty when none of its lines is in use, so the whole range from the table
    // is switched off, both ends included.
    void disableScreen(int screen)
    {
        const ScreenLines range = ScreenLineTable[static_cast<std::size_t>(screen)];
        for (int k = range.first; k <= range.last; ++k)
            screens.setLineEnabled(k, false);
    }
    std::set<int> visibleLines() const
    {
        std::set<int> lines;
        for (int k = 0; k < SpecLineCount; ++k) {
            if (screens.line(k).visible)
                lines.insert(k);
        }
        return lines;
    }
};

std::set<int> range(int first, int last)
{
    std::set<int> lines;
    for (int k = first; k <= last; ++k)
        lines.insert(k);
    return lines;
}

// A line's entry control is either a pick list or a numeric box, and the two arrays are numbered
// separately, so the index means nothing without the array.
bool controlVisible(const SpecScreens& screens, int k)
{
    const SpecControlRef control = screens.controlOfLine(k);
    return control.array == SpecControl::PickList ? screens.list(control.index).visible : screens.box(control.index).visible;
}

// Walks forward from index 0 to 10 and compares the complete state after each step, so anything
// left showing by the previous screen is caught. The first row checks what the load itself
// displayed, and its counter has two blanks before the 1.
TEST_F(Paging, EachScreenForwardShowsItsLinesCounterAndButtons)
{
    struct Expected {
        const char* counter;
        bool next, prev, print, label1, roof;
        int roofLeft;
    };
    const Expected expected[ScreenCount] = {
        {"Screen  1 Of  11", true, false, false, false, true, 1980},
        {"Screen 2 Of  11", true, true, false, false, false, 1980},
        {"Screen 3 Of  11", true, true, false, true, false, 1980},
        {"Screen 4 Of  11", true, true, false, false, false, 1980},
        {"Screen 5 Of  11", true, true, false, false, false, 1980},
        {"Screen 6 Of  11", true, true, false, false, false, 1980},
        {"Screen 7 Of  11", true, true, false, false, false, 1980},
        {"Screen 8 Of  11", true, true, false, false, false, 1980},
        {"Screen 9 Of  11", true, true, false, false, false, 1980},
        {"Screen 10 Of  11", true, true, false, false, false, 1980},
        {"Screen 11 Of  11", false, true, true, false, true, 360},
    };
    for (int screen = 0; screen < ScreenCount; ++screen) {
        SCOPED_TRACE("screen index " + std::to_string(screen));
        if (screen > 0)
            ShowScreen(screens, 1);
        const Expected& e = expected[screen];
        EXPECT_EQ(screens.CurrentScreen, screen);
        EXPECT_EQ(screens.PageLabel, e.counter);
        EXPECT_EQ(screens.NextEnabled, e.next);
        EXPECT_EQ(screens.PrevEnabled, e.prev);
        EXPECT_EQ(screens.PrintEnabled, e.print);
        EXPECT_EQ(screens.Label1Visible, e.label1);
        EXPECT_EQ(screens.RoofVisible, e.roof);
        EXPECT_EQ(screens.RoofLeft, e.roofLeft);
        const ScreenLines lines = ScreenLineTable[static_cast<std::size_t>(screen)];
        EXPECT_EQ(visibleLines(), range(lines.first, lines.last));
        // Every line is checked, not just those of the current screen: a control outside the range
        // must be hidden along with its line.
        for (int k = 0; k < SpecLineCount; ++k)
            EXPECT_EQ(controlVisible(screens, k), k >= lines.first && k <= lines.last) << "line " << k;
        // Joist boxes belong to no line of their own, so they are checked apart: 0 to 4 go with
        // screen index 6, the rest with index 8.
        for (int m = 0; m < JoistBoxCount; ++m)
            EXPECT_EQ(screens.joistBox(m).visible, (m < 5 && screen == 6) || (m >= 5 && screen == 8)) << "joist " << m;
    }
    // Going back from the last screen turns Next on again and hides the roof control, but Print
    // keeps the state it gained there.
    ShowScreen(screens, -1);
    EXPECT_EQ(screens.PageLabel, "Screen 10 Of  11");
    EXPECT_TRUE(screens.PrintEnabled) << "once on, Print stays on";
    EXPECT_TRUE(screens.NextEnabled);
    EXPECT_FALSE(screens.RoofVisible);
}

TEST_F(Paging, ARedrawOfTheFirstScreenWritesTheCounterWithOneBlank)
{
    ShowScreen(screens, 0);
    EXPECT_EQ(screens.PageLabel, "Screen 1 Of  11");
    EXPECT_EQ(screens.CurrentScreen, 0);
    EXPECT_EQ(screens.focusRequest(), std::nullopt) << "a redraw leaves the focus";
}

// List 17 at 1, 2 or 3 gives headings for one and two members more than its index: index 2 shows 3
// Mbr and 4 Mbr. No selection, index 0 and index 4 hide them.
TEST_F(Paging, GirderHeadingsFollowTheGirderOnTheFourthScreenOnly)
{
    struct Case {
        int girder;
        bool shown;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {-1, false, "", ""}, {0, false, "", ""}, {1, true, "2 Mbr", "3 Mbr"},
        {2, true, "3 Mbr", "4 Mbr"}, {3, true, "4 Mbr", "5 Mbr"}, {4, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("list 17 at " + std::to_string(c.girder));
        screens.setSelection(17, c.girder);
        // The screen is set directly because the previous case ended one screen further on. The
        // move by 0 then redraws this screen with the new selection.
        screens.CurrentScreen = GirderScreen;
        ShowScreen(screens, 0);
        EXPECT_EQ(screens.GirderHeadingsVisible, c.shown);
        if (c.shown) {
            EXPECT_EQ(screens.GirderHeading1, c.first);
            EXPECT_EQ(screens.GirderHeading2, c.second);
        }
        ShowScreen(screens, 1);
        EXPECT_FALSE(screens.GirderHeadingsVisible) << "hidden on the next screen";
    }
}

// With indexes 1 and 2 out of use, one step forward goes from 0 to 3 and one step back returns to
// 0. The counter still counts the skipped screens, so it reads 4.
TEST_F(Paging, AMoveSkipsScreensWithNoLineInUse)
{
    disableScreen(1);
    disableScreen(2);
    ShowScreen(screens, 1);
    EXPECT_EQ(screens.CurrentScreen, 3);
    EXPECT_EQ(screens.PageLabel, "Screen 4 Of  11");
    ShowScreen(screens, -1);
    EXPECT_EQ(screens.CurrentScreen, 0);
}

// Going back has nothing before index 0 to skip to, so the move ends there even though no line is
// in use.
TEST_F(Paging, AnEmptyFirstScreenIsShownEmptyWhenReachedBack)
{
    disableScreen(0);
    ShowScreen(screens, 1);
    // The move forward may have asked for the focus. That request is removed first, so the last
    // check sees only what the move back does.
    screens.takeFocusRequest();
    ShowScreen(screens, -1);
    EXPECT_EQ(screens.CurrentScreen, 0);
    EXPECT_TRUE(visibleLines().empty());
    EXPECT_EQ(screens.focusRequest(), std::nullopt);
}

// The forward search runs from 7 past 8 and 9 and stops at 10, the end of the range, although that
// is empty too. Next and Print still get their last-screen states, so the user can print or go
// back.
TEST_F(Paging, WithEveryLaterScreenEmptyNextStopsOnTheLastOneEmpty)
{
    for (int screen = 8; screen <= 10; ++screen)
        disableScreen(screen);
    screens.CurrentScreen = 7;
    ShowScreen(screens, 1);
    EXPECT_EQ(screens.CurrentScreen, 10);
    EXPECT_TRUE(visibleLines().empty());
    EXPECT_FALSE(screens.NextEnabled);
    EXPECT_TRUE(screens.PrintEnabled);
}

TEST_F(Paging, ALineNotInUseIsHiddenWholeAndTheFocusGoesToAFirstPickList)
{
    screens.setLineEnabled(0, false);
    ShowScreen(screens, 1);
    ShowScreen(screens, -1);
    EXPECT_FALSE(screens.line(0).visible) << "its caption too";
    EXPECT_FALSE(screens.list(0).visible);
    EXPECT_EQ(ScreenLineRange(screens, 0), 1);
    EXPECT_EQ(screens.takeFocusRequest(), (SpecControlRef{SpecControl::PickList, 1}));
    EXPECT_EQ(screens.focusRequest(), std::nullopt) << "taken once";

    ShowScreen(screens, 1);
    EXPECT_EQ(screens.takeFocusRequest(), (SpecControlRef{SpecControl::PickList, 7}));
    ShowScreen(screens, 1);  // screen index 2 starts with a numeric box
    EXPECT_EQ(screens.CurrentScreen, 2);
    EXPECT_EQ(screens.controlOfLine(14).array, SpecControl::Box);
    EXPECT_EQ(screens.takeFocusRequest(), std::nullopt) << "the focus stays on the button pressed";
}

// With bit 0x80 set the answer packs both ends as first x 256 + last: screen 3 gives 20 x 256 + 32
// = 5152. Without it the answer is the first usable line, or -1 if the screen is not on display.
// Screen 11 does not exist and gives -1 either way.
TEST_F(Paging, ScreenLineRangeGivesTheRangeOrTheFirstUsableLine)
{
    EXPECT_EQ(ScreenLineRange(screens, 0x80 | 10), 87 * 256 + 93);
    EXPECT_EQ(ScreenLineRange(screens, 0x80 | 3), 20 * 256 + 32);
    EXPECT_EQ(ScreenLineRange(screens, 0x80 | 11), -1);
    EXPECT_EQ(ScreenLineRange(screens, 11), -1);
    EXPECT_EQ(ScreenLineRange(screens, 0), 0);
    EXPECT_EQ(ScreenLineRange(screens, 1), -1) << "screen 1's lines are not shown";
    EXPECT_EQ(ScreenLineRange(screens, 0x100), 0) << "the low seven bits pick the screen";
}

// The walk remembers its place between calls, so these lines depend on their order. -1 starts over
// at 5, further calls give 90 and then -1 for the end, and the call after that begins again at 5.
TEST(NextEnabledLine, WalksTheLinesInUseAndStartsAgainAfterTheLast)
{
    SpecScreens screens;
    EstimateRecord estimate;
    test::loadShipped(screens, estimate, test::worksheetRequest());
    for (int k = 0; k < SpecLineCount; ++k)
        screens.setLineEnabled(k, k == 5 || k == 90);
    EXPECT_EQ(NextEnabledLine(screens, -1), 5);
    EXPECT_EQ(NextEnabledLine(screens, 0), 90);
    EXPECT_EQ(NextEnabledLine(screens, 0), -1);
    EXPECT_EQ(NextEnabledLine(screens, 0), 5);
    EXPECT_EQ(NextEnabledLine(screens, 7), 90) << "any other reset goes on";
    EXPECT_EQ(NextEnabledLine(screens, -1), 5);
}

TEST(EnableWorksheetLines, SwitchesOnTheLinesThatDependOnALineByPlanType)
{
    namespace F = PlanTypeFlags;
    struct Case {
        const char* name;
        int lineNo;
        std::int16_t flags;
        std::set<int> enabled;
    };
    const std::set<int> wallCover = {83, 84, 85, 86, 87, 89};
    std::set<int> wallCover2 = wallCover;
    wallCover2.insert(88);
    const std::vector<Case> cases{
        {"wall sheathing", 4, F::Slab1Story, {17}},
        {"foundation wall", 20, F::Slab1Story, range(40, 47)},
        {"major girder, crawl", 21, F::Crawl1Story, range(22, 27)},
        {"major girder, slab", 21, F::Slab2Story, {}},
        {"drop girder, crawl", 33, F::Crawl2Story, range(34, 39)},
        {"oak flooring", 56, F::Slab1Story, {58}},
        {"2nd floor framing, two story", 66, F::Slab2Story, {67, 69, 70, 71, 72, 73}},
        {"2nd floor framing, one story", 66, F::Crawl1Story, {}},
        {"wall cover, one story", 82, F::Crawl1Story, wallCover},
        {"wall cover, two story", 82, F::Crawl2Story, wallCover2},
        {"wall cover, no foundation", 82, 0, wallCover2},
        {"a line without dependents", 5, F::Crawl1Story, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpecScreens screens;
        EstimateRecord estimate;
        test::loadShipped(screens, estimate, test::worksheetRequest());
        // Starting with every line off leaves exactly the lines switched on by the call, so an
        // extra one shows up as well as a missing one.
        for (int k = 0; k < SpecLineCount; ++k)
            screens.setLineEnabled(k, false);
        EnableWorksheetLines(screens, c.lineNo, c.flags);
        std::set<int> enabled;
        for (int k = 0; k < SpecLineCount; ++k) {
            if (screens.line(k).enabled)
                enabled.insert(k);
        }
        EXPECT_EQ(enabled, c.enabled);
    }

    // Line 33 on a slab plan switches its dependents off.
    SpecScreens screens;
    // Handled outside the table because its cases begin with all lines off, where switching off
    // could not be seen. Pick list 20 stays enabled: the call changes the lines, not the controls
    // on them.
    EstimateRecord estimate;
    test::loadShipped(screens, estimate, test::worksheetRequest());
    EnableWorksheetLines(screens, 33, F::Slab1Story);
    for (int k = 34; k <= 39; ++k)
        EXPECT_FALSE(screens.line(k).enabled) << k;
    EXPECT_TRUE(screens.list(20).enabled) << "only the labels";
}

// Covers both ends of the 16-bit range. The round-trip tests build their expected box texts with
// this function, so they depend on it.
TEST(IntText, WritesDigitsWithASignAndNoBlanks)
{
    EXPECT_EQ(IntText(-7), "-7");
    EXPECT_EQ(IntText(0), "0");
    EXPECT_EQ(IntText(32767), "32767");
    EXPECT_EQ(IntText(-32768), "-32768");
}

}  // namespace
}  // namespace qv
