/*
 * Holds the data and rules of the plan-type boxes and turns their state into a flag word and back.
 * The rules are built as lists of steps per box and handed to a CheckBoxGroup, which keeps the
 * checked state. CheckFlagsOf reads that state through the bits in PlanBoxes, while
 * showPlanTypeBoxes writes it from a header. PlanBox values index both the table and the rules, so
 * the two must keep the same order.
 */
#include "entry/plan_type_boxes.h"

#include "records/estimate_record.h"

namespace qv {

namespace PT = PlanTypeFlags;

// Rows are found by PlanBox value, so a row moved without its enumerator would give a box another
// box's bit. The two vinyl and veneer rows are the ones marked not visible.
const std::array<PlanBoxInfo, PlanBoxCount> PlanBoxes{{
    {"chkSlab10", "1 Story Slab Foundation", PT::Slab1Story, true},
    {"chkSlab15_20", "1 1/2 or 2 Story Slab Foun.", PT::Slab2Story, true},
    {"chkCrawl10", "1 Story Crawl Space ", PT::Crawl1Story, true},
    {"chkCrawl15_20", "1 1/2 or 2 Story Crawl Space", PT::Crawl2Story, true},
    {"chk12field", "1 1/2 Story Field Framed", PT::HalfStoryFieldFramed, true},
    {"chk12truss", "1 1/2 Story Attic Trusses", PT::HalfStoryAtticTrusses, true},
    {"chkGarage_Attatch", "Attached Garage/Storage", PT::AttachedGarage, true},
    {"chkGarage_Detatch", "Detached Garage", PT::DetachedGarage, true},
    {"chkCarport", "Attached Carport", PT::AttachedCarport, true},
    {"chkPorch", "Attached Porch(s)", PT::AttachedPorch, true},
    {"chkwhvinyl", "Whole House Vinyl", PT::WholeHouseVinyl, false},
    {"chkectvinyl", "Exterior Brick Veneer", PT::BrickVeneer, false},
}};

namespace {

RuleStep clear(int box) { return {StepAction::Clear, box}; }

// A foundation box chosen by the user clears the other foundation boxes; its focus mark keeps
// a box being cleared by another's rule from clearing the rest in turn.
BoxRule foundationRule(std::vector<RuleStep> steps)
{
    return {RuleTrigger::Space, RuleCondition::FocusMarked, std::move(steps)};
}

// A half-story box stands only on a one-and-a-half or two-story foundation, and excludes the
// other half-story box unless that one is the box being clicked.
BoxRule halfStoryRule(int self, int other)
{
    // The box first clears itself if neither larger foundation is checked, then clears its rival.
    // With only chkSlab10 checked, a click on chk12field leaves it clear; with chkSlab15_20
    // checked it stays and chk12truss is cleared, unless that box is marked.
    return {RuleTrigger::AnyKey,
            RuleCondition::None,
            {{StepAction::Clear, self, StepGuard::UnlessAnyChecked, boxMask({chkSlab15_20, chkCrawl15_20})},
             {StepAction::Clear, other, StepGuard::UnlessMarked}}};
}

}  // namespace

std::vector<BoxSpec> checklistPlanBoxSpecs()
{
    // Boxes given no rule below, such as chkCarport and chkPorch, keep the default BoxSpec.
    std::vector<BoxSpec> specs(PlanBoxCount);
    specs[chkSlab10] = {true, foundationRule({clear(chkSlab15_20), clear(chkCrawl10), clear(chkCrawl15_20),
                                              clear(chk12field), clear(chk12truss)})};
    // Unlike the one-story foundations, this one leaves the half-story boxes alone, because they
    // may stand on it.
    specs[chkSlab15_20] = {true, foundationRule({clear(chkSlab10), clear(chkCrawl10), clear(chkCrawl15_20)})};
    specs[chkCrawl10] = {true, foundationRule({clear(chkSlab15_20), clear(chkSlab10), clear(chkCrawl15_20),
                                               clear(chk12field), clear(chk12truss)})};
    specs[chkCrawl15_20] = {true, foundationRule({clear(chkSlab15_20), clear(chkCrawl10), clear(chkSlab10)})};
    specs[chk12field] = {true, halfStoryRule(chk12field, chk12truss)};
    specs[chk12truss] = {true, halfStoryRule(chk12truss, chk12field)};
    // A detached garage makes the plan a one-story slab; it acts whoever has the focus.
    specs[chkGarage_Detatch].rule = {RuleTrigger::Space,
                                     RuleCondition::Checked,
                                     {{StepAction::Check, chkSlab10}, clear(chkSlab15_20), clear(chkCrawl10),
                                      clear(chkCrawl15_20)}};
    specs[chkwhvinyl].rule = {RuleTrigger::Space, RuleCondition::None, {clear(chkectvinyl)}};
    specs[chkectvinyl].rule = {RuleTrigger::Space, RuleCondition::None, {clear(chkwhvinyl)}};
    return specs;
}

CheckBoxGroup makePlanTypeBoxes() { return CheckBoxGroup(checklistPlanBoxSpecs(), IdleBoxColour); }

std::int16_t CheckFlagsOf(const CheckBoxGroup& boxes)
{
    int flags = 0;
    // Assignment, not addition: with chkSlab10 and chkCrawl10 both checked, only the crawl space
    // bit remains.
    for (PlanBox box : {chkSlab10, chkSlab15_20, chkCrawl10, chkCrawl15_20})
        if (boxes.checked(box))
            flags = PlanBoxes[box].bit;
    // Each bit is added at most once, so the sum equals a bitwise OR. A two-story crawl space (8),
    // attached garage (16) and field framing (1024) give 1048. The largest sum, 3832, fits the
    // 16-bit result.
    for (PlanBox box : {chkGarage_Attatch, chkGarage_Detatch, chkCarport, chkPorch, chkectvinyl, chk12field, chk12truss})
        if (boxes.checked(box))
            flags += PlanBoxes[box].bit;
    return static_cast<std::int16_t>(flags);
}

bool foundationChecked(const CheckBoxGroup& boxes)
{
    return boxes.checked(chkSlab10) || boxes.checked(chkSlab15_20) || boxes.checked(chkCrawl10) ||
           boxes.checked(chkCrawl15_20);
}

void showPlanTypeBoxes(CheckBoxGroup& boxes, const EstimateHeader& header)
{
    // Foundations go first: a half-story box written before its foundation could be cleared by its
    // own rule.
    boxes.setChecked(chkSlab10, header.chkSlab10);
    boxes.setChecked(chkSlab15_20, header.chkSlab15_20);
    boxes.setChecked(chkCrawl10, header.chkCrawl10);
    boxes.setChecked(chkCrawl15_20, header.chkCrawl15_20);
    boxes.setChecked(chkGarage_Attatch, header.chkGarage_Attatch);
    boxes.setChecked(chkGarage_Detatch, header.chkGarage_Detatch);
    boxes.setChecked(chkCarport, header.chkCarport);
    boxes.setChecked(chkPorch, header.chkPorch);
    boxes.setChecked(chkectvinyl, header.chkectvinyl);
    boxes.setChecked(chk12field, header.chk12field);
    boxes.setChecked(chk12truss, header.chk12truss);
}

std::optional<int> HighlightPlanOption(CheckBoxGroup& boxes, int k)
{
    // Turns the one-based k into a box index, so 1 gives 0 and 12 gives 11. A k of 0 also ends as
    // -1, the same as the frame.
    return boxes.hover(k == -1 ? -1 : k - 1);
}

}  // namespace qv
