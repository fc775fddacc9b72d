/*
 * Keeps the checked, marked and colour state of a group of check boxes and runs a box's rule when
 * it is clicked or gets a key. A value change is stored, reported and then treated as a click on
 * that box; the steps of its rule set boxes through the same path, so one click can run on from
 * box to box.
 */
#include "entry/check_box_group.h"

#include <stdexcept>

namespace qv {

// Bit n stands for box n, so {0, 3} gives 1 + 8 = 9. Box numbers must be 0 to 31, the width of the
// mask.
std::uint32_t boxMask(std::initializer_list<int> boxes)
{
    std::uint32_t mask = 0;
    for (int box : boxes)
        mask |= 1u << box;
    return mask;
}

// The parameter is already moved from when state_ is sized, so boxes_ must be declared before
// state_.
CheckBoxGroup::CheckBoxGroup(std::vector<BoxSpec> boxes, Colour designColour)
    : boxes_(std::move(boxes)), state_(boxes_.size())
{
    for (BoxState& box : state_)
        box.colour = designColour;
}

void CheckBoxGroup::checkIndex(int box) const
{
    if (box < 0 || box >= size())
        throw std::out_of_range("check box " + std::to_string(box) + " is not in the group");
}

bool CheckBoxGroup::checked(int box) const
{
    checkIndex(box);
    return state_[box].checked;
}

bool CheckBoxGroup::marked(int box) const
{
    checkIndex(box);
    return state_[box].marked;
}

Colour CheckBoxGroup::textColour(int box) const
{
    checkIndex(box);
    return state_[box].colour;
}

// Callers check the index first. The value is stored before the report, so the callback sees the
// new state, and this box is reported before those its rule changes.
void CheckBoxGroup::changeValue(int box, bool value)
{
    state_[box].checked = value;
    if (onValueChanged)
        onValueChanged(box, value);
    click(box);
}

void CheckBoxGroup::userClick(int box)
{
    checkIndex(box);
    changeValue(box, !state_[box].checked);
}

void CheckBoxGroup::setChecked(int box, bool value)
{
    checkIndex(box);
    if (state_[box].checked != value)
        changeValue(box, value);
}

KeyEffect CheckBoxGroup::keyPress(int box, char key)
{
    checkIndex(box);
    KeyEffect effect;
    if (!frameEnabled_)
        return effect;
    if (key == EnterKey) {
        effect.focusMovesOn = true;
        key = 0;
    }
    // For Space the rule is tried twice: here with the old value, then from changeValue with the
    // new one. Enter arrives as 0, which still runs an AnyKey rule.
    runRule(box, key);
    if (key == SpaceKey)
        changeValue(box, !state_[box].checked);
    return effect;
}

void CheckBoxGroup::click(int box) { runRule(box, SpaceKey); }

void CheckBoxGroup::runRule(int box, char key)
{
    if (!frameEnabled_)
        return;
    const BoxRule& rule = boxes_[box].rule;
    switch (rule.trigger) {
    case RuleTrigger::Never: return;
    case RuleTrigger::Space:
        if (key != SpaceKey)
            return;
        break;
    case RuleTrigger::AnyKey: break;
    }
    switch (rule.condition) {
    case RuleCondition::None: break;
    case RuleCondition::FocusMarked:
        if (!state_[box].marked)
            return;
        break;
    // With this condition two boxes can clear each other: checking box 0 unchecks box 1, whose own
    // rule then stops here and leaves box 0 checked.
    case RuleCondition::Checked:
        if (!state_[box].checked)
            return;
        break;
    }
    for (const RuleStep& step : rule.steps) {
        checkIndex(step.box);
        bool leftOut = false;
        switch (step.guard) {
        case StepGuard::Always: break;
        case StepGuard::UnlessAnyChecked:
            for (int other = 0; other < size(); ++other)
                if ((step.guardBoxes >> other & 1u) != 0 && state_[other].checked)
                    leftOut = true;
            break;
        case StepGuard::UnlessMarked: leftOut = state_[step.box].marked; break;
        }
        if (!leftOut)
            setChecked(step.box, step.action == StepAction::Check);
    }
}

void CheckBoxGroup::focusIn(int box)
{
    checkIndex(box);
    if (boxes_[box].marksFocus)
        state_[box].marked = true;
}

void CheckBoxGroup::focusOut(int box)
{
    checkIndex(box);
    if (boxes_[box].marksFocus)
        state_[box].marked = false;
}

std::optional<int> CheckBoxGroup::hover(int box)
{
    if (box != -1)
        checkIndex(box);
    // A disabled frame passes no pointer events on.
    if (!frameEnabled_)
        return std::nullopt;
    std::optional<int> focusRequest;
    // Only the change from idle to hovered asks for the focus, so further moves on the same box do
    // not; -1 matches no box and turns them all idle.
    for (int other = 0; other < size(); ++other) {
        BoxState& state = state_[other];
        if (other != box) {
            if (state.colour != IdleBoxColour)
                state.colour = IdleBoxColour;
        } else if (state.colour == IdleBoxColour) {
            state.colour = HoveredBoxColour;
            focusRequest = other;
        }
    }
    return focusRequest;
}

}  // namespace qv
