// A group of check boxes inside one frame that keep each other consistent by rules: values,
// focus marks, text colours under the pointer, and the events that run the rules. The rules
// are data, so the checklist and the print dialog each hand in their own table. It holds no
// widget: a form reports its events here and shows the values this group keeps.
#pragma once

#include "base/program_settings.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv {

inline constexpr char SpaceKey = 32;
inline constexpr char EnterKey = 13;
inline constexpr Colour IdleBoxColour = 0x800000;     // dark blue
inline constexpr Colour HoveredBoxColour = 0xFF0000;  // blue, the box under the pointer

// Which keys run a box's rule; a click always runs it as Space.
enum class RuleTrigger {
    Never,
    Space,   // Space or click
    AnyKey,  // any key, an Enter already turned into no key included, or click
};

// What the rule needs before it acts.
enum class RuleCondition {
    None,
    FocusMarked,  // the box carries its focus mark ("X")
    Checked,      // the box is checked at that moment
};

enum class StepAction { Clear, Check };

// When one step of a rule is left out.
enum class StepGuard {
    Always,
    UnlessAnyChecked,  // left out while any box of guardBoxes is checked
    UnlessMarked,      // left out while the step's own target carries its focus mark
};

// Box numbers as bits of a mask: boxMask({1, 3}).
std::uint32_t boxMask(std::initializer_list<int> boxes);

struct RuleStep {
    StepAction action = StepAction::Clear;
    int box = 0;
    StepGuard guard = StepGuard::Always;
    std::uint32_t guardBoxes = 0;
};

struct BoxRule {
    RuleTrigger trigger = RuleTrigger::Never;
    RuleCondition condition = RuleCondition::None;
    std::vector<RuleStep> steps;  // in order; each change raises that box's Click at once
};

struct BoxSpec {
    bool marksFocus = false;  // sets its Tag "X" on focus in, empty on focus out
    BoxRule rule;
};

// What a key on a box does beyond the rules.
struct KeyEffect {
    bool focusMovesOn = false;  // Enter: the form moves the focus to the next control
};

class CheckBoxGroup {
public:
    CheckBoxGroup(std::vector<BoxSpec> boxes, Colour designColour);

    int size() const { return static_cast<int>(boxes_.size()); }
    bool checked(int box) const;
    bool marked(int box) const;
    std::string tag(int box) const { return marked(box) ? "X" : ""; }
    Colour textColour(int box) const;
    bool frameEnabled() const { return frameEnabled_; }

    // While the frame is disabled no rule acts; the boxes still take the program's values.
    void setFrameEnabled(bool enabled) { frameEnabled_ = enabled; }

    // The user's click: the box toggles, then its Click runs the rule with Space.
    void userClick(int box);
    // A key pressed on the focused box: Enter becomes no key and moves the focus on; the rule
    // runs with the key; then Space toggles the box, whose Click runs the rule again.
    KeyEffect keyPress(int box, char key);
    void focusIn(int box);
    void focusOut(int box);
    // The program's write: Click, and so the rule, only when the value changes.
    void setChecked(int box, bool value);
    // The pointer over box k, or over the frame between the boxes (-1): every other box back
    // to the idle colour; box k, when idle, turns blue and asks for the focus. A box still in
    // a design colour other than idle turns neither until the pointer has been elsewhere.
    std::optional<int> hover(int box);

    // Told of every value change, in the order the rules make them.
    std::function<void(int box, bool value)> onValueChanged;

private:
    void click(int box);
    void runRule(int box, char key);
    void changeValue(int box, bool value);
    void checkIndex(int box) const;

    struct BoxState {
        bool checked = false;
        bool marked = false;
        Colour colour = 0;
    };
    std::vector<BoxSpec> boxes_;
    std::vector<BoxState> state_;
    bool frameEnabled_ = true;
};

}  // namespace qv
