// The decisions of the specification screens' commands: Next and Prev behind the check of
// the screen shown, Print's check of all eleven screens, and Exit's question or save dialog
// with what it leaves for the checklist. The steps that show or store are handed in; this
// file holds no widget and touches no file.
#pragma once

#include "base/message_text.h"
#include "entry/checklist.h"
#include "entry/save_dialog.h"
#include "entry/spec_screens.h"
#include "records/record_file.h"

#include <functional>
#include <optional>
#include <string>

namespace qv {

inline constexpr int ScreensToCheck = 11;  // Print checks every screen

// What Exit reads of the screens, the checklist and the menu.
struct ScreensExitInput {
    bool focusedListWithoutChoice = false;  // a pick list with the focus and no entry chosen
    bool changed = false;        // the checklist's "CHANGE" mark, or the screens' marker "X" or "M"
    bool newEstimate = false;    // estimate panel Tag "New"
    bool printEnabled = false;
    bool onLastScreen = false;   // CurrentScreen = LastScreen
    bool planFrameEnabled = true;  // frmChecklst.frachklist
    std::string planNumber;      // CurrentEstimate.PlanNumber, all 15 characters
};

// The modal steps Exit runs, in the order it needs them.
struct ScreensExitSteps {
    std::function<bool()> checkCurrentScreen;   // CheckScreenEntries(CurrentScreen): message and focus its own
    ShowMessage showMessage;
    std::function<std::string()> runSaveDialog;  // shows frmEstsave, returns its Tag, unloads it
    // True when a box holds what cannot be stored; the step has shown its message and focus.
    std::function<bool()> refuseUnstorable;
    // ScreensToEstimate and UpdateEstimate of a stored estimate (a failure changes no file).
    std::function<FileStatus()> storeInPlace;
    std::string messageTitle;
};

// What Exit leaves behind; the screens apply it.
struct ScreensExitEffects {
    bool hide = false;                       // the screens close: the checklist's OK goes on
    bool dialogShown = false;                // the screens shrank for the dialog; restore when staying
    std::optional<int> SkipEstimateSave;     // set when Exit sets it
    std::optional<int> ExitConfirmed;
    bool saveAsNew = false;                  // EntryMask 12 and the plan frame disabled
};

// "2 Exit Data Entry for Plan: <plan>|Exit", the plan as stored, made safe for the message.
std::string exitQuestion(const std::string& planNumber);
// "0 Screen 4 Needs Additional Input|<title>" for screen index 3.
std::string screenNeedsInputMessage(int screenIndex, const std::string& messageTitle);

ScreensExitEffects runScreensExit(const ScreensExitInput& input, const ScreensExitSteps& steps);

// What Exit reads, gathered from the screens, the checklist and the estimate panel's Tag.
ScreensExitInput screensExitInput(const SpecScreens& screens, const ChecklistState& checklist,
                                  const std::string& pctEstMenuTag, const std::string& planNumber);
// Exit's effects on the flags and the checklist; the screens hide themselves.
void applyScreensExit(const ScreensExitEffects& effects, ChecklistState& checklist, int& SkipEstimateSave,
                      int& ExitConfirmed);

// Print's step 1: the first incomplete screen (checked without moving the focus) is named and
// nothing prints; then what cannot be stored stops it. True when the print may go on.
bool screensReadyToPrint(const std::function<bool(int screen)>& checkScreenQuietly,
                         const std::function<bool()>& refuseUnstorable, const ShowMessage& showMessage,
                         const std::string& messageTitle);

}  // namespace qv
