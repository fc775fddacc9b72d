// The enable rules of the specification screens: which lines are in use for the plan type and
// for the choices made, and the selections that follow from the plan type. They change the
// screens' state only; they show nothing and read no file.
#pragma once

#include "records/estimate_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The control arrays a code letter names: "C" combo1, "T" TxtDisp, "L" lblLine.
enum class ControlArray : char { Combo = 'C', Text = 'T', Label = 'L' };

// A control code: one letter, then control numbers of two characters each. "T1920212223"
// names TxtDisp(19) to TxtDisp(23). A letter other than C, T or L names nothing.
struct ControlCode {
    std::optional<ControlArray> array;
    std::vector<int> numbers;
};
ControlCode readControlCode(std::string_view code);

// What the rules change on the screens and the checks read. Selections and texts go through the screens' setters,
// so a list shown on screen runs its Click handling; a selection past a list's end is none.
class ScreenControls {
public:
    virtual ~ScreenControls() = default;
    virtual void setEnabled(ControlArray array, int n, bool enabled) = 0;
    virtual void setJoistEnabled(int m, bool enabled) = 0;
    virtual void setJoistVisible(int m, bool visible) = 0;
    virtual int selection(int list) const = 0;
    virtual void select(int list, int index) = 0;
    virtual void setText(int box, const std::string& text) = 0;
    virtual const std::string& changeMarker() const = 0;
    virtual void setChangeMarker(const std::string& marker) = 0;
    virtual int screenShown() const = 0;
    virtual void setScreenShown(int shown) = 0;
    virtual void showScreen(int step) = 0;
    // Read by the screen checks and the fields' handlers.
    virtual bool enabled(ControlArray array, int n) const = 0;
    virtual bool visible(ControlArray array, int n) const = 0;
    virtual const std::string& text(int box) const = 0;
    virtual bool joistEnabled(int m) const = 0;
    virtual bool joistVisible(int m) const = 0;
    virtual const std::string& joistText(int m) const = 0;
    virtual void setJoistText(int m, const std::string& text) = 0;
    // The line that holds pick list n.
    virtual int lineOfList(int list) const = 0;
};

// What the line rules read beside the screens: the plan type, and whether the estimate was
// read from the file ("Existing").
struct RuleContext {
    const EstimateRecord& estimate;
    bool existing = false;
};

// Every control the code names becomes enabled (Enable not 0) or disabled. Upper or lower
// case letters alike; a number past its array is ignored.
void SetControlsEnabled(ScreenControls& screens, std::string_view code, int enable);

// Disables what the plan type excludes and selects what follows from it; for an estimate read
// from the file also what its stored choices exclude. Only disables; of the estimate it
// writes WallCoverNo alone (1 for brick veneer).
void ApplyPlanTypeRules(ScreenControls& screens, EstimateRecord& estimate, bool existing);

// The rule of one choice line (4, 20, 21, 33, 48, 56, 66, 82; any other changes nothing),
// then the closing step: an applied rule after a pick-list click turns "X" into "M" and
// redraws, and the first call after a Load redraws once.
void ApplyLineRule(ScreenControls& screens, RuleContext context, int lineId);

// Whether a line id carries a line rule.
bool hasLineRule(int lineId);

}  // namespace qv
