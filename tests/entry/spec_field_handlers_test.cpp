#include "entry/spec_field_handlers.h"

#include "entry/fake_screens.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::FakeScreens;

const std::string Title = "Quorvant Help Notice";

TEST(SpecFieldHandlers, ChangesMarkOnlyShownControls)
{
    FakeScreens screens;
    screens.setText(0, "150");
    screens.setJoistText(0, "12");
    EXPECT_EQ(screens.marker, "") << "filled while hidden";
    screens.textShown[0] = true;
    screens.setText(0, "160");
    EXPECT_EQ(screens.marker, "M");

    FakeScreens joist;
    joist.joistShown[3] = true;
    joist.setJoistText(3, "12");
    EXPECT_EQ(joist.marker, "M") << "a joist edit alone is a change";
}

TEST(SpecFieldHandlers, PickListClicks)
{
    struct Case {
        const char* name;
        int list;
        bool shown;
        std::int16_t flags;
        std::string marker;
        std::vector<int> redraws;
    };
    const Case cases[] = {
        {"a hidden list does nothing", 25, false, 1, "", {}},
        {"oak flooring's rule turns the click into a change and redraws", 25, true, 1, "M", {0}},
        {"a list of a line without a rule", 0, true, 1, "M", {}},
        {"major girder on a slab keeps the click", 17, true, 1, "X", {}},
        {"major girder on a crawl space", 17, true, 4, "M", {0}},
        {"wall cover", 34, true, 1, "M", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeScreens screens;
        screens.shown = -1;
        screens.comboShown[c.list] = c.shown;
        EstimateRecord estimate;
        estimate.CheckFlags = c.flags;
        pickListClicked(screens, {estimate, false}, c.list);
        EXPECT_EQ(screens.marker, c.marker);
        EXPECT_EQ(screens.redraws, c.redraws);
    }
    // Oak flooring "YES" switches its area line on.
    FakeScreens screens;
    screens.shown = -1;
    screens.comboShown[25] = true;
    SetControlsEnabled(screens, "L58", 0);
    SetControlsEnabled(screens, "T31", 0);
    screens.selections[25] = 0;
    EstimateRecord estimate;
    pickListClicked(screens, {estimate, false}, 25);
    EXPECT_TRUE(screens.labels[58]);
    EXPECT_TRUE(screens.texts[31]);
}

TEST(SpecFieldHandlers, LeavesWriteTheirTextAndFieldWarned)
{
    FakeScreens screens;
    screens.textShown.fill(true);
    int fieldWarned = 0;
    const NumericLeaveContext context{.checkFlags = 1, .messageTitle = Title};

    screens.boxTexts[0] = "12.3";
    FieldVerdict verdict = leaveNumericBox(screens, fieldWarned, context, 0, FocusWent::TextBox);
    EXPECT_EQ(screens.boxTexts[0], "13");
    EXPECT_EQ(screens.marker, "M");
    EXPECT_EQ(verdict.message, "");

    screens.boxTexts[1] = "";
    verdict = leaveNumericBox(screens, fieldWarned, context, 1, FocusWent::OtherControl);
    EXPECT_EQ(verdict.message, "0 This Entry is REQUIRED for calculations!|" + Title);
    EXPECT_TRUE(verdict.focusBack);
    EXPECT_EQ(fieldWarned, -1);
    // The box the focus had reached is let go once; that resets the flag.
    screens.boxTexts[2] = "-4";
    verdict = leaveNumericBox(screens, fieldWarned, context, 2, FocusWent::TextBox);
    EXPECT_EQ(screens.boxTexts[2], "-4");
    EXPECT_EQ(fieldWarned, 0);

    // Tabbing through a stored "0" empties it, which is a change.
    FakeScreens stored;
    stored.textShown.fill(true);
    stored.boxTexts[5] = "0";
    verdict = leaveNumericBox(stored, fieldWarned, context, 5, FocusWent::TextBox);
    EXPECT_EQ(stored.boxTexts[5], "");
    EXPECT_EQ(stored.marker, "M");

    // After a confirmed exit nothing is checked or written.
    FakeScreens exited;
    exited.boxTexts[3] = "40000.7";
    verdict = leaveNumericBox(exited, fieldWarned, {.checkFlags = 1, .exitConfirmed = -1, .messageTitle = Title}, 3,
                              FocusWent::OtherControl);
    EXPECT_EQ(exited.boxTexts[3], "40000.7");
    EXPECT_EQ(verdict.message, "");

    FakeScreens joists;
    joists.joistShown.fill(true);
    joists.joistTexts[4] = "9";
    verdict = leaveJoistBox(joists, 4, Title);
    EXPECT_EQ(joists.joistTexts[4], "10");
    EXPECT_EQ(joists.marker, "M");
}

}  // namespace
}  // namespace qv
