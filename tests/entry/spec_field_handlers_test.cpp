/*
 * Checks how the installed handlers react when a box, a joist box or a pick list of loaded screens
 * is changed or left. Each test loads its own screens and estimate, sets CheckFlags where the
 * result depends on them, shows a screen, and only then edits, because an edit on a hidden control
 * leaves no mark. The results are read back from state kept on SpecScreens: ChangeMarker,
 * FieldWarned, PageLabel and the control texts.
 */
#include "entry/spec_field_handlers.h"

#include "entry/screen_paging.h"
#include "support/rules_fixtures.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

const std::string Title = "Quorvant Help Notice";

// New screens with the field handlers in their slots.
std::unique_ptr<test::LoadedScreens> handledScreens(bool existing = false)
{
    auto loaded = existing ? test::loadStoredScreens({}) : test::loadNewScreens();
    // The lambda captures the flag by value because the handlers keep calling it after this
    // function has returned.
    installSpecFieldHandlers(loaded->screens, loaded->estimate, [existing] { return existing; });
    return loaded;
}

TEST(SpecFieldHandlers, ChangesMarkOnlyShownControls)
{
    // Box 0 stands on screen index 1, the joist boxes on 6; screen index 0 is shown.
    const auto loaded = handledScreens();
    SpecScreens& screens = loaded->screens;
    screens.setBoxText(0, "150");
    screens.setJoistText(0, "12");
    EXPECT_EQ(screens.ChangeMarker, "") << "changed while hidden";
    test::showScreenIndex(screens, 1);
    screens.setBoxText(0, "160");
    EXPECT_EQ(screens.ChangeMarker, "M");

    const auto joists = handledScreens();
    joists->estimate.CheckFlags = 4;  // a crawl space: the bays are in use
    test::showScreenIndex(joists->screens, 6);
    // Guards the premise: on a hidden joist box the edit below would leave no mark, whatever the
    // handler did.
    ASSERT_TRUE(joists->screens.joistBox(3).visible);
    joists->screens.setJoistText(3, "12");
    EXPECT_EQ(joists->screens.ChangeMarker, "M") << "a joist edit alone is a change";
}

TEST(SpecFieldHandlers, PickListClicks)
{
    struct Case {
        const char* name;
        int list;
        int screen;  // the screen shown
        std::int16_t flags;
        int choice;
        std::string marker;
        bool redrawn;
    };
    const Case cases[] = {
        {"a list on another screen does nothing", 25, 0, 1, 0, "", false},
        {"oak flooring's rule turns the click into a change and redraws", 25, 6, 1, 0, "M", true},
        {"a list of a line without a rule", 0, 0, 1, 1, "M", false},
        {"major girder on a slab keeps the click", 17, 3, 1, 0, "X", false},
        {"major girder on a crawl space", 17, 3, 4, 0, "M", true},
        {"wall cover", 34, 9, 1, 2, "M", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto loaded = handledScreens();
        SpecScreens& screens = loaded->screens;
        loaded->estimate.CheckFlags = c.flags;
        screens.ScreenShown = -1;
        test::showScreenIndex(screens, c.screen);
        // Showing a screen writes the label, so it is emptied after the show; text in it after the
        // click can then only come from a redraw.
        screens.PageLabel.clear();
        screens.chooseEntry(c.list, c.choice);
        EXPECT_EQ(screens.ChangeMarker, c.marker);
        EXPECT_EQ(!screens.PageLabel.empty(), c.redrawn);
    }

    // Oak flooring "YES" switches its area line on at once, on the screen shown.
    const auto loaded = handledScreens();
    SpecScreens& screens = loaded->screens;
    loaded->estimate.CheckFlags = 4;
    ApplyPlanTypeAndLineRules(screens, loaded->estimate, false);
    test::showScreenIndex(screens, 6);
    ASSERT_FALSE(screens.line(58).visible);
    screens.chooseEntry(25, 0);
    EXPECT_TRUE(screens.line(58).enabled);
    EXPECT_TRUE(screens.box(31).visible);
}

TEST(SpecFieldHandlers, LeavesWriteTheirTextAndFieldWarned)
{
    const auto loaded = handledScreens();
    SpecScreens& screens = loaded->screens;
    test::showScreenIndex(screens, 2);  // boxes 1 to 3
    const NumericLeaveContext context{.checkFlags = 1, .messageTitle = Title};

    screens.setBoxText(1, "12.3");
    // Setting the text already marked a change. With the marker emptied, the "M" below can only
    // come from the leave writing "13" over "12.3".
    screens.ChangeMarker.clear();
    FieldVerdict verdict = leaveNumericBox(screens, context, 1, FocusWent::TextBox);
    EXPECT_EQ(screens.box(1).text, "13");
    EXPECT_EQ(screens.ChangeMarker, "M");
    EXPECT_EQ(verdict.message, "");

    screens.setBoxText(2, "");
    verdict = leaveNumericBox(screens, context, 2, FocusWent::OtherControl);
    EXPECT_EQ(verdict.message, "0 This Entry is REQUIRED for calculations!|" + Title);
    EXPECT_TRUE(verdict.focusBack);
    EXPECT_EQ(screens.FieldWarned, -1);
    // The box the focus had reached is let go once, which resets the flag.
    screens.setBoxText(3, "-4");
    // This step depends on the refusal of box 2, which left FieldWarned at -1. A normal leave
    // would turn "-4" into " 4" with a warning.
    verdict = leaveNumericBox(screens, context, 3, FocusWent::TextBox);
    EXPECT_EQ(screens.box(3).text, "-4");
    EXPECT_EQ(screens.FieldWarned, 0);

    // Tabbing through a stored "0" empties it, which is a change.
    const auto stored = handledScreens(true);
    test::showScreenIndex(stored->screens, 2);
    ASSERT_EQ(stored->screens.box(1).text, "0");
    leaveNumericBox(stored->screens, context, 1, FocusWent::TextBox);
    EXPECT_EQ(stored->screens.box(1).text, "");
    EXPECT_EQ(stored->screens.ChangeMarker, "M");

    // After a confirmed exit nothing is checked or written.
    screens.setBoxText(3, "40000.7");
    // Without the confirmed exit this value would be rounded up to 40001 and refused as above
    // 32767.
    verdict = leaveNumericBox(screens, {.checkFlags = 1, .exitConfirmed = -1, .messageTitle = Title}, 3,
                              FocusWent::OtherControl);
    EXPECT_EQ(screens.box(3).text, "40000.7");
    EXPECT_EQ(verdict.message, "");

    screens.setJoistText(4, "9");
    verdict = leaveJoistBox(screens, 4, Title);
    EXPECT_EQ(screens.joistBox(4).text, "10");
}

}  // namespace
}  // namespace qv
