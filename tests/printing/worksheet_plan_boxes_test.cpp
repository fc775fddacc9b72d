/*
 * Checks how the worksheet's plan boxes act on one another when the user clicks them or presses a
 * key. Helpers turn lists of box numbers into box values and back, and click() builds a new group
 * for every click, so only the values carry over from one step to the next. A box's rule runs only
 * if the box received the focus before the click. The last test covers the foundation that
 * printing requires.
 */
#include "printing/worksheet_plan_boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::test {
namespace {

PlanBoxValues boxes(std::initializer_list<int> checked)
{
    PlanBoxValues values{};
    for (int box : checked)
        values[static_cast<std::size_t>(box)] = true;
    return values;
}

// The result is in ascending order, so the expected lists in the cases must be written that way
// too.
std::vector<int> checkedOf(const PlanBoxValues& values)
{
    std::vector<int> checked;
    for (int box = 0; box < WorksheetPlanBoxCount; ++box)
        if (values[static_cast<std::size_t>(box)])
            checked.push_back(box);
    return checked;
}

// The boxes as the program sets them (their Clicks run no rule: no box carries its mark),
// then the user's click on one box, which gets the focus first.
PlanBoxValues click(const PlanBoxValues& values, int box)
{
    CheckBoxGroup group = makeWorksheetPlanBoxes();
    for (int i = 0; i < WorksheetPlanBoxCount; ++i)
        group.setChecked(i, values[static_cast<std::size_t>(i)]);
    // The focus gives the box its mark; without this call the click would merely toggle the box
    // and no rule would run.
    group.focusIn(box);
    group.userClick(box);
    return valuesOf(group);
}

TEST(WorksheetPlanBoxes, ClicksKeepThePlanConsistent)
{
    // A rule runs for the clicked box alone. Clicking box 0 on {1, 11} clears box 11, but clicking
    // box 5 on {1, 10} sets box 0 and leaves box 10, because box 0 was not itself clicked.
    struct Case { const char* name; std::vector<int> before; std::vector<int> clicks; std::vector<int> after; };
    const Case cases[] = {
        {"box 0 then box 1 leaves box 1", {}, {0, 1}, {1}},
        {"with box 1, box 10 stays checked", {1}, {10}, {1, 10}},
        {"then box 11 clears box 10", {1, 10}, {11}, {1, 11}},
        {"box 10 without a foundation stays clear", {}, {10}, {}},
        {"box 10 on a one-story slab stays clear", {0}, {10}, {0}},
        {"box 11 on a one-story crawl stays clear", {2}, {11}, {2}},
        {"box 10 on a two-story crawl stays", {3}, {10}, {3, 10}},
        {"detached garage checks box 0, clears 1 to 4, 6, 7", {1, 2, 4, 6, 7}, {5}, {0, 5}},
        {"clearing the detached garage does the same", {0, 5}, {5}, {0}},
        {"detached garage over 1 and 10 leaves 10", {1, 10}, {5}, {0, 5, 10}},
        {"clearing box 1 leaves box 10", {1, 10}, {1}, {10}},
        {"a one-story slab clears both half stories", {1, 11}, {0}, {0}},
        {"a two-story slab keeps the half story", {3, 10}, {1}, {1, 10}},
        {"garage, carport and porch together", {}, {4, 6, 7}, {4, 6, 7}},
        {"attached garage clears the detached one", {0, 5}, {4}, {0, 4}},
        {"detached garage with brick veneer", {9}, {5}, {0, 5, 9}},
        {"brick veneer clears whole-house vinyl", {8}, {9}, {9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlanBoxValues values{};
        for (int box : c.before)
            values[static_cast<std::size_t>(box)] = true;
        // Each click starts from the result of the one before: from nothing, 0 gives {0}, and then
        // 1 replaces it and gives {1}.
        for (int box : c.clicks)
            values = click(values, box);
        EXPECT_EQ(checkedOf(values), c.after);
    }
}

TEST(WorksheetPlanBoxes, SpaceRunsTheRuleLikeAClickAndEnterRunsNone)
{
    for (int box = 0; box < WorksheetPlanBoxCount; ++box) {
        SCOPED_TRACE(box);
        // The start has a foundation, an attached garage and a half story, so many boxes have
        // something to clear when their rule runs.
        const PlanBoxValues start = boxes({1, 4, 10});
        CheckBoxGroup spaced = makeWorksheetPlanBoxes();
        CheckBoxGroup entered = makeWorksheetPlanBoxes();
        for (int i = 0; i < WorksheetPlanBoxCount; ++i) {
            spaced.setChecked(i, start[static_cast<std::size_t>(i)]);
            entered.setChecked(i, start[static_cast<std::size_t>(i)]);
        }
        spaced.focusIn(box);
        spaced.keyPress(box, SpaceKey);
        // A click from the same start serves as the reference, so the expected result need not be
        // listed for every box.
        EXPECT_EQ(checkedOf(valuesOf(spaced)), checkedOf(click(start, box)));
        entered.focusIn(box);
        // Enter just passes the focus on; the boxes must stay as they were even though this box is
        // marked.
        EXPECT_TRUE(entered.keyPress(box, EnterKey).focusMovesOn);
        EXPECT_EQ(checkedOf(valuesOf(entered)), checkedOf(start));
    }
}

TEST(WorksheetPlanBoxes, AClickOnAnUnmarkedBoxRunsNoRule)
{
    // Boxes 0 and 1 exclude each other when the rule runs, so both being ticked at the end shows
    // that it did not.
    CheckBoxGroup group = makeWorksheetPlanBoxes();
    group.setChecked(1, true);
    group.userClick(0);  // the focus never reached it
    EXPECT_EQ(checkedOf(valuesOf(group)), (std::vector<int>{0, 1}));
}

TEST(WorksheetPlanBoxes, PrintNeedsAFoundation)
{
    EXPECT_FALSE(WorksheetFoundationChecked(boxes({4, 10})));
    EXPECT_TRUE(WorksheetFoundationChecked(boxes({3})));
    // Box 5 is no foundation itself, but its rule ticks box 0, and that satisfies the check.
    EXPECT_TRUE(WorksheetFoundationChecked(click(PlanBoxValues{}, 5)));
}

}  // namespace
}  // namespace qv::test
