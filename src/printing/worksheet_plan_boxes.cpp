#include "printing/worksheet_plan_boxes.h"

namespace qv {

namespace {

std::vector<PlanBoxStep> clearing(std::initializer_list<int> boxes)
{
    std::vector<PlanBoxStep> steps;
    for (int box : boxes)
        steps.push_back({false, box, false});
    return steps;
}

const std::array<std::vector<PlanBoxStep>, WorksheetPlanBoxCount>& rules()
{
    static const std::array<std::vector<PlanBoxStep>, WorksheetPlanBoxCount> table = [] {
        std::array<std::vector<PlanBoxStep>, WorksheetPlanBoxCount> rule;
        // The foundations exclude each other; a one-story one also clears both half stories.
        rule[0] = clearing({1, 2, 3, 10, 11});
        rule[1] = clearing({0, 2, 3});
        rule[2] = clearing({0, 1, 3, 10, 11});
        rule[3] = clearing({0, 1, 2});
        rule[4] = clearing({5});
        // A detached garage makes the plan a one-story slab with no carport or porch.
        rule[5] = clearing({1, 2, 3, 4, 6, 7});
        rule[5].push_back({true, 0, false});
        rule[8] = clearing({9});
        rule[9] = clearing({8});
        // A half story needs a two-story foundation; the two kinds exclude each other.
        rule[10] = {{false, 10, true}, {false, 11, false}};
        rule[11] = {{false, 11, true}, {false, 10, false}};
        return rule;
    }();
    return table;
}

}  // namespace

const std::vector<PlanBoxStep>& WorksheetPlanBoxRule(int box) { return rules().at(static_cast<std::size_t>(box)); }

std::vector<BoxSpec> worksheetPlanBoxSpecs()
{
    std::vector<BoxSpec> specs;
    for (int box = 0; box < WorksheetPlanBoxCount; ++box) {
        BoxSpec spec{.marksFocus = true,
                     .rule = {.trigger = RuleTrigger::Space, .condition = RuleCondition::FocusMarked, .steps = {}}};
        for (const PlanBoxStep& step : WorksheetPlanBoxRule(box))
            spec.rule.steps.push_back({.action = step.check ? StepAction::Check : StepAction::Clear,
                                       .box = step.box,
                                       .guard = step.unlessTwoStoryFoundation ? StepGuard::UnlessAnyChecked
                                                                              : StepGuard::Always,
                                       .guardBoxes = step.unlessTwoStoryFoundation ? boxMask({1, 3}) : 0u});
        specs.push_back(std::move(spec));
    }
    return specs;
}

CheckBoxGroup makeWorksheetPlanBoxes()
{
    // The design text colour, one off the idle colour: no box is lit before the pointer moves.
    return CheckBoxGroup(worksheetPlanBoxSpecs(), 0x800001);
}

PlanBoxValues valuesOf(const CheckBoxGroup& boxes)
{
    PlanBoxValues values{};
    for (int box = 0; box < WorksheetPlanBoxCount; ++box)
        values[static_cast<std::size_t>(box)] = boxes.checked(box);
    return values;
}

bool WorksheetFoundationChecked(const PlanBoxValues& values) { return values[0] || values[1] || values[2] || values[3]; }

}  // namespace qv
