// The screens' setters: a change raises its control's handler once, at once, on the
// program's change as on the user's; the view hears once when the outermost change ends.
#include "entry/screen_paging.h"
#include "entry/spec_screens.h"
#include "support/screens_fixtures.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using Calls = std::vector<std::string>;

// Drives a SpecScreens object through program and user changes and compares the handler calls a
// log records with those expected. SetUp loads the shipped data before it installs the log, so
// calls raised by that load are not recorded and each fixture test starts from loaded screens. The
// load test installs its log first for the opposite reason. Changes made inside a handler raise
// their own handlers before the outer setter returns, while onChanged waits for the outermost
// change. The last two tests cover focus and the mapping between lines and controls.
struct Handlers : ::testing::Test {
    SpecScreens screens;
    EstimateRecord estimate;
    test::HandlerLog log;
    void SetUp() override
    {
        test::loadShipped(screens, estimate, test::newEstimateRequest());
        log.install(screens);
    }
};

TEST_F(Handlers, AChangedValueRaisesItsHandlerOnceAndAnUnchangedOneNone)
{
    struct Case {
        const char* name;
        std::function<void(SpecScreens&)> change;
        Calls calls;
    };
    // The cases share one SpecScreens and run in this order, so many depend on the state the case
    // before left. The second "56" is silent only because the first stored it, and entry -1 is
    // silent because place 9 had already cleared the selection.
    const std::vector<Case> cases{
        {"a box's new text", [](auto& s) { s.setBoxText(3, "56"); }, {"Change 3"}},
        {"the same text again", [](auto& s) { s.setBoxText(3, "56"); }, {}},
        {"a joist box", [](auto& s) { s.setJoistText(4, "16"); }, {"JoistChange 4"}},
        {"a Tag has no event", [](auto& s) { s.setBoxTag(36, "128"); }, {}},
        {"the program selects another entry", [](auto& s) { s.setSelection(1, 0); }, {"Click 1 visible"}},
        {"the program selects the entry shown", [](auto& s) { s.setSelection(1, 0); }, {}},
        {"the user re-chooses the entry shown", [](auto& s) { s.chooseEntry(1, 0); }, {"Click 1 visible"}},
        {"the user chooses another", [](auto& s) { s.chooseEntry(1, 1); }, {"Click 1 visible"}},
        {"a place past the list selects nothing", [](auto& s) { s.setSelection(1, 9); }, {"Click 1 visible"}},
        {"nothing again", [](auto& s) { s.setSelection(1, -1); }, {}},
        {"the user cannot choose none", [](auto& s) { s.chooseEntry(1, -1); }, {}},
        {"a list on another screen", [](auto& s) { s.setSelection(17, 0); }, {"Click 17 hidden"}},
        {"enabling has no event", [](auto& s) { s.setBoxEnabled(3, false); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the calls of earlier cases would pile up and each comparison after the
        // first call would fail.
        log.calls.clear();
        c.change(screens);
        EXPECT_EQ(log.calls, c.calls);
    }
    EXPECT_EQ(screens.list(1).selection, -1);
    EXPECT_EQ(screens.box(3).text, "56");
}

TEST_F(Handlers, AHandlersOwnChangesRunTheirHandlersAndTheViewHearsOnce)
{
    int viewCalls = 0;
    screens.onChanged = [&] { ++viewCalls; };
    // Replaces the list handler that the log installed. Choosing in list 4 makes three more
    // changes from inside the handler, and only the selection in list 13 raises another Click.
    screens.handlers.listClick = [&](SpecScreens& s, int n) {
        log.calls.push_back("Click " + std::to_string(n));
        if (n == 4) {
            s.setSelection(13, 1);
            s.setLineEnabled(17, false);
            ShowScreen(s, 0);
        }
    };
    screens.chooseEntry(4, 2);
    EXPECT_EQ(log.calls, (Calls{"Click 4", "Click 13"}));
    EXPECT_EQ(viewCalls, 1);
    EXPECT_FALSE(screens.line(17).enabled);

    // Counts afresh for a change made outside a handler, which is its own outermost change.
    viewCalls = 0;
    screens.setBoxText(0, "150");
    EXPECT_EQ(viewCalls, 1);
    screens.setBoxText(0, "150");
    EXPECT_EQ(viewCalls, 1) << "the same text again: no call";
}

TEST(SpecScreensHandlers, ALoadRaisesThemWithEveryControlHidden)
{
    for (const bool worksheet : {false, true}) {
        SCOPED_TRACE(worksheet ? "worksheet" : "stored estimate");
        SpecScreens screens;
        test::HandlerLog log;
        log.install(screens);
        EstimateRecord estimate;
        estimate.Specs.ExtWallFeet = 1;
        estimate.Specs.StudTypeNo = 2;
        test::loadShipped(screens, estimate, worksheet ? test::worksheetRequest() : test::existingEstimateRequest());
        // An empty log would let the loop below pass without checking a single call.
        ASSERT_FALSE(log.calls.empty());
        for (const std::string& call : log.calls)
            EXPECT_EQ(call.find("visible"), std::string::npos) << call;
        const bool boxesWritten = std::find(log.calls.begin(), log.calls.end(), "Change 0") != log.calls.end();
        EXPECT_EQ(boxesWritten, !worksheet) << "a new estimate writes no box";
    }
}

TEST_F(Handlers, FocusIsReportedByTheViewAndRequestedByTheRules)
{
    EXPECT_EQ(screens.focused(), std::nullopt);
    screens.reportFocus(SpecControlRef{SpecControl::Box, 0});
    EXPECT_EQ(screens.focused(), (SpecControlRef{SpecControl::Box, 0}));
    screens.reportFocus(std::nullopt);
    EXPECT_EQ(screens.focused(), std::nullopt);
    // A request is kept apart from the reported focus until it is taken. Taking it also clears it,
    // so the second take gives nullopt.
    screens.requestFocus({SpecControl::JoistBox, 3});
    EXPECT_EQ(screens.takeFocusRequest(), (SpecControlRef{SpecControl::JoistBox, 3}));
    EXPECT_EQ(screens.takeFocusRequest(), std::nullopt);
}

TEST_F(Handlers, ControlsAreFoundByLineAndLinesByControl)
{
    EXPECT_EQ(screens.controlOfLine(68), (SpecControlRef{SpecControl::PickList, 32}));
    EXPECT_EQ(screens.controlOfLine(13), (SpecControlRef{SpecControl::Box, 0}));
    EXPECT_EQ(screens.lineOf({SpecControl::PickList, 31}), 74);
    EXPECT_EQ(screens.lineOf({SpecControl::JoistBox, 5}), 69);
    EXPECT_EQ(screens.joistBoxOfLine(55), 4);
    // A line without a joist box is a normal answer, nullopt, whereas a control number past the
    // end throws, in getters and setters alike.
    EXPECT_EQ(screens.joistBoxOfLine(56), std::nullopt);
    EXPECT_THROW(screens.list(40), std::out_of_range);
    EXPECT_THROW(screens.setBoxText(54, "1"), std::out_of_range);
}

}  // namespace
}  // namespace qv
