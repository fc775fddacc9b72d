/*
 * Makes the decisions behind leaving the screens and printing them, with checks, messages and
 * storing supplied as callbacks. For Exit, screensExitInput gathers the state, runScreensExit asks
 * and decides, and applyScreensExit then writes the result to the caller's flags and checklist.
 * runScreensExit sets no flag of the caller itself; a result with hide false means the screens
 * stay.
 */
#include "entry/screen_commands.h"

namespace qv {

namespace {

bool askedYes(const ShowMessage& showMessage, const std::string& planNumber)
{
    // The answer is read from the same string the message was shown with, so it must be a variable
    // that showMessage can write to.
    std::string question = exitQuestion(planNumber);
    if (showMessage)
        showMessage(question);
    return answerOf(question) == MessageAnswer::Yes;
}

bool refused(const ScreensExitSteps& steps) { return steps.refuseUnstorable && steps.refuseUnstorable(); }

}  // namespace

std::string exitQuestion(const std::string& planNumber)
{
    return "2 Exit Data Entry for Plan: " + messageSafeText(planNumber) + "|Exit";
}

std::string screenNeedsInputMessage(int screenIndex, const std::string& messageTitle)
{
    return notice("Screen " + std::to_string(screenIndex + 1) + " Needs Additional Input", messageTitle);
}

ScreensExitEffects runScreensExit(const ScreensExitInput& input, const ScreensExitSteps& steps)
{
    ScreensExitEffects effects;
    if (input.focusedListWithoutChoice)
        return effects;
    if (!input.changed) {
        if (askedYes(steps.showMessage, input.planNumber)) {
            effects.hide = true;
            effects.SkipEstimateSave = -1;
        }
        return effects;
    }
    // Runs before the dialog is decided on, even when printEnabled alone would settle it, because
    // the check also shows its message and moves the focus.
    const bool screenComplete = steps.checkCurrentScreen ? steps.checkCurrentScreen() : true;
    // A stored estimate gets the save dialog every time, a new one only once printing is enabled
    // or the last screen is complete. Otherwise there is just the yes or no question.
    const bool offered = input.printEnabled || !input.newEstimate || (input.onLastScreen && screenComplete);
    if (!offered) {
        const bool yes = askedYes(steps.showMessage, input.planNumber);
        effects.ExitConfirmed = yes ? -1 : 0;
        if (yes) {
            if (input.planFrameEnabled)
                effects.SkipEstimateSave = -1;
            effects.hide = true;
        }
        return effects;
    }
    effects.dialogShown = true;
    const SaveChoice choice = saveChoiceOf(steps.runSaveDialog ? steps.runSaveDialog() : std::string{});
    switch (choice) {
    case SaveChoice::Save:
        // A refusal comes before any flag is set or anything is stored. It leaves dialogShown true
        // and hide false, so the screens can be restored.
        if (refused(steps))
            return effects;
        if (input.newEstimate) {
            effects.SkipEstimateSave = 0;
            effects.hide = true;
            return effects;
        }
        // A failed store shows its reason and keeps the screens open; after a success the skip
        // flag is set, as the estimate is already stored.
        if (const FileStatus status = steps.storeInPlace ? steps.storeInPlace() : FileStatus{}; !status) {
            std::string message = notice(status.describe(), steps.messageTitle);
            if (steps.showMessage)
                steps.showMessage(message);
            return effects;
        }
        effects.SkipEstimateSave = -1;
        effects.hide = true;
        return effects;
    case SaveChoice::SaveAsNew:
        if (input.newEstimate) {  // never offered there
            effects.hide = true;
            return effects;
        }
        if (refused(steps))
            return effects;
        effects.saveAsNew = true;
        effects.SkipEstimateSave = 0;
        effects.hide = true;
        return effects;
    case SaveChoice::NoSave:
        effects.SkipEstimateSave = -1;
        effects.hide = true;
        return effects;
    case SaveChoice::Cancel:
        return effects;
    }
    return effects;
}

ScreensExitInput screensExitInput(const SpecScreens& screens, const ChecklistState& checklist,
                                  const std::string& pctEstMenuTag, const std::string& planNumber)
{
    ScreensExitInput input;
    const auto focused = screens.focused();
    // The order matters: the index is used on the pick lists only once the array is known to be
    // PickList.
    input.focusedListWithoutChoice = focused && focused->array == SpecControl::PickList &&
                                     screens.list(focused->index).selection < 0;
    input.changed = checklist.cmdchangeTag == ChangeMark || screens.ChangeMarker == "X" || screens.ChangeMarker == "M";
    input.newEstimate = pctEstMenuTag == "New";
    input.printEnabled = screens.PrintEnabled;
    input.onLastScreen = screens.CurrentScreen == screens.LastScreen;
    input.planFrameEnabled = checklist.frachklistEnabled;
    input.planNumber = planNumber;
    return input;
}

void applyScreensExit(const ScreensExitEffects& effects, ChecklistState& checklist, int& SkipEstimateSave,
                      int& ExitConfirmed)
{
    // An empty optional leaves the caller's flag as it was, which differs from setting it to 0.
    if (effects.SkipEstimateSave)
        SkipEstimateSave = *effects.SkipEstimateSave;
    if (effects.ExitConfirmed)
        ExitConfirmed = *effects.ExitConfirmed;
    if (effects.saveAsNew) {
        checklist.EntryMask = EntryMaskNew;
        checklist.frachklistEnabled = false;
    }
}

bool screensReadyToPrint(const std::function<bool(int screen)>& checkScreenQuietly,
                         const std::function<bool()>& refuseUnstorable, const ShowMessage& showMessage,
                         const std::string& messageTitle)
{
    // Screens are checked in order and the first failure ends the loop, so one incomplete screen
    // is named here. The callback gets the plain index and must itself leave the focus alone.
    for (int screen = 0; screen < ScreensToCheck; ++screen) {
        if (checkScreenQuietly && !checkScreenQuietly(screen)) {
            std::string message = screenNeedsInputMessage(screen, messageTitle);
            if (showMessage)
                showMessage(message);
            return false;
        }
    }
    return !(refuseUnstorable && refuseUnstorable());
}

}  // namespace qv
