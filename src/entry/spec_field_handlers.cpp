#include "entry/spec_field_handlers.h"

namespace qv {

void numericBoxChanged(ScreenControls& screens, int box)
{
    if (screens.visible(ControlArray::Text, box))
        screens.setChangeMarker("M");
}

void joistBoxChanged(ScreenControls& screens, int m)
{
    if (screens.joistVisible(m))
        screens.setChangeMarker("M");
}

void pickListClicked(ScreenControls& screens, RuleContext context, int list)
{
    if (!screens.visible(ControlArray::Combo, list))
        return;
    screens.setChangeMarker("X");
    const int line = screens.lineOfList(list);
    if (hasLineRule(line))
        ApplyLineRule(screens, context, line);
    else
        screens.setChangeMarker("M");
}

FieldVerdict leaveNumericBox(ScreenControls& screens, int& fieldWarned, const NumericLeaveContext& context, int box,
                             FocusWent went)
{
    const FieldVerdict verdict = CheckNumericLeave({.index = box,
                                                    .text = screens.text(box),
                                                    .enabled = screens.enabled(ControlArray::Text, box),
                                                    .checkFlags = context.checkFlags,
                                                    .fieldWarned = fieldWarned,
                                                    .exitConfirmed = context.exitConfirmed,
                                                    .focusWent = went},
                                                   context.messageTitle);
    fieldWarned = verdict.fieldWarned;
    if (verdict.text)
        screens.setText(box, *verdict.text);
    return verdict;
}

FieldVerdict leaveJoistBox(ScreenControls& screens, int m, std::string_view messageTitle)
{
    const FieldVerdict verdict = CheckJoistLeave(screens.joistText(m), messageTitle);
    if (verdict.text)
        screens.setJoistText(m, *verdict.text);
    return verdict;
}

}  // namespace qv
