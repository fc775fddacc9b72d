// The handlers of the specification screens' entry controls on the screens' state: the change
// marker of a text's Change and a list's Click, the line rule a list carries, and the leave
// checks with their new text and FieldWarned. The form shows the verdict's message and puts
// the focus back; nothing here shows a window.
#pragma once

#include "entry/enable_rules.h"
#include "entry/spec_fields.h"
#include "entry/spec_screens.h"

#include <functional>
#include <string_view>

namespace qv {

// TxtDisp(box)'s Change: "M" while the box is shown; a box filled hidden (the Load) leaves
// the marker alone.
void numericBoxChanged(SpecScreens& screens, int box);
// TxtDispJoist(m)'s Change, as a numeric box's: a joist edit alone must count as a change.
void joistBoxChanged(SpecScreens& screens, int m);
// combo1(list)'s Click: nothing while the list is hidden; else "X", then the line rule of
// the list's line, or "M" for a line without one.
void pickListClicked(SpecScreens& screens, RuleContext context, int list);

// Fills the screens' handler slots with the three above. The line rules read the estimate
// and whether it was read from the file at the time of the click.
void installSpecFieldHandlers(SpecScreens& screens, const EstimateRecord& estimate,
                              std::function<bool()> existing);

// What a numeric box's leave check reads beside the screens.
struct NumericLeaveContext {
    std::int16_t checkFlags = 0;
    int exitConfirmed = 0;
    std::string_view messageTitle;
};

// TxtDisp(box)'s leave: the check on its text, the rounded text written back through the
// setter (so its Change runs), FieldWarned set before the form sends the focus back.
FieldVerdict leaveNumericBox(SpecScreens& screens, const NumericLeaveContext& context, int box, FocusWent went);
// TxtDispJoist(m)'s leave: the joist rule, its text written back.
FieldVerdict leaveJoistBox(SpecScreens& screens, int m, std::string_view messageTitle);

}  // namespace qv
