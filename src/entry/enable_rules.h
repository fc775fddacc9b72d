// The enable rules of the specification screens: which lines are in use for the plan type and
// for the choices made, and the selections that follow from the plan type, made through the
// screens' setters (a list shown on screen runs its Click). They show nothing.
#pragma once

#include "entry/spec_screens.h"
#include "records/estimate_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A control code: one letter, then control numbers of two characters each. "T1920212223"
// names TxtDisp(19) to TxtDisp(23); "C" names combo1, "L" lblLine. Any other letter names
// nothing.
struct ControlCode {
    std::optional<SpecControl> array;
    std::vector<int> numbers;
};
ControlCode readControlCode(std::string_view code);

// What the line rules read beside the screens: the plan type, and whether the estimate was
// read from the file ("Existing").
struct RuleContext {
    const EstimateRecord& estimate;
    bool existing = false;
};

// Every control the code names becomes enabled (Enable not 0) or disabled. Upper or lower
// case letters alike; a number past its array is ignored.
void SetControlsEnabled(SpecScreens& screens, std::string_view code, int enable);

// Disables what the plan type excludes and selects what follows from it; for an estimate read
// from the file also what its stored choices exclude. Only disables; of the estimate it
// writes WallCoverNo alone (1 for brick veneer).
void ApplyPlanTypeRules(SpecScreens& screens, EstimateRecord& estimate, bool existing);

// The rule of one choice line (4, 20, 21, 33, 48, 56, 66, 82; any other changes nothing),
// then the closing step: an applied rule after a pick-list click turns "X" into "M" and
// redraws, and the first call after a Load redraws once.
void ApplyLineRule(SpecScreens& screens, RuleContext context, int lineId);

// The checklist's sequence after a Load of the screens, which the print picker repeats:
// ApplyPlanTypeRules, then ApplyLineRule for every line 0 to 93.
void ApplyPlanTypeAndLineRules(SpecScreens& screens, EstimateRecord& estimate, bool existing);

// Whether a line id carries a line rule.
bool hasLineRule(int lineId);

}  // namespace qv
