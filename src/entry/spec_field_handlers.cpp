/*
 * Connects edits on the specification screens to the change marker, the line rules and the leave
 * checks. The setters of SpecScreens call the installed handlers, which act only on controls that
 * are shown. The leave functions run a check, then write its text back through those same setters,
 * so a corrected entry passes through the change handler as well.
 */
#include "entry/spec_field_handlers.h"

namespace qv {

void numericBoxChanged(SpecScreens& screens, int box)
{
    if (screens.box(box).visible)
        screens.ChangeMarker = "M";
}

void joistBoxChanged(SpecScreens& screens, int m)
{
    if (screens.joistBox(m).visible)
        screens.ChangeMarker = "M";
}

void pickListClicked(SpecScreens& screens, RuleContext context, int list)
{
    if (!screens.list(list).visible)
        return;
    screens.ChangeMarker = "X";
    // Indexing by list number relies on the map being sorted by list number with no gaps, since
    // entry n must belong to list n. A list past its end throws.
    const int line = screens.comboLineMap().at(static_cast<std::size_t>(list)).LineId;
    // The marker already reads "X" when the rule runs, so a shown box whose text the rule changes
    // through setBoxText turns it to "M".
    if (hasLineRule(line))
        ApplyLineRule(screens, context, line);
    else
        screens.ChangeMarker = "M";
}

void installSpecFieldHandlers(SpecScreens& screens, const EstimateRecord& estimate, std::function<bool()> existing)
{
    screens.handlers.boxChange = numericBoxChanged;
    screens.handlers.joistChange = joistBoxChanged;
    // The estimate is held by reference and must outlive the handler. An empty existing function
    // counts as false.
    screens.handlers.listClick = [&estimate, existing = std::move(existing)](SpecScreens& changed, int list) {
        pickListClicked(changed, {estimate, existing && existing()}, list);
    };
}

FieldVerdict leaveNumericBox(SpecScreens& screens, const NumericLeaveContext& context, int box, FocusWent went)
{
    const FieldVerdict verdict = CheckNumericLeave({.index = box,
                                                    .text = screens.box(box).text,
                                                    .enabled = screens.box(box).enabled,
                                                    .checkFlags = context.checkFlags,
                                                    .fieldWarned = screens.FieldWarned,
                                                    .exitConfirmed = context.exitConfirmed,
                                                    .focusWent = went},
                                                   context.messageTitle);
    screens.FieldWarned = verdict.fieldWarned;
    // No text leaves the box alone, whereas an empty text clears it. The setter ignores an equal
    // text, so leaving an already rounded box raises no Change.
    if (verdict.text)
        screens.setBoxText(box, *verdict.text);
    return verdict;
}

FieldVerdict leaveJoistBox(SpecScreens& screens, int m, std::string_view messageTitle)
{
    const FieldVerdict verdict = CheckJoistLeave(screens.joistBox(m).text, messageTitle);
    if (verdict.text)
        screens.setJoistText(m, *verdict.text);
    return verdict;
}

}  // namespace qv
