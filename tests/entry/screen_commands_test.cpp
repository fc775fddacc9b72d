/*
 * Checks how leaving or printing the data entry screens is decided, with lambdas standing in for
 * the message, the save dialog, the screen check and the store. The exit code gets an input
 * snapshot and these steps, asks through one of them, and returns effects that applyScreensExit
 * later writes to the checklist and two flags. Counters in the lambdas show which steps ran, so a
 * case fixes both the outcome and the path to it. Printing follows the same pattern: screens are
 * checked first, and the search for unstorable entries runs after they pass.
 */
#include "entry/screen_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

enum class Shown { Nothing, Question, Dialog };

// The rows fill this by position, so a field added in the middle shifts every value after it. The
// flags before the expected part steer the lambdas and are not seen by runScreensExit directly.
struct ExitCase {
    const char* name;
    ScreensExitInput input;
    char answer = ' ';        // the question's answer slot: '6' Yes, '7' No, ' ' the form closed unanswered
    std::string dialogTag;    // what the save dialog returns
    bool screenComplete = true;
    bool storeFails = false;
    bool unstorable = false;
    // expected
    Shown shown = Shown::Nothing;
    bool hide = false;
    // -1 means nothing is left to save, because the entries were dropped, unchanged or already
    // stored in place. 0 means the save is still to be done after the screens close. Empty means
    // the user stays.
    std::optional<int> skip;
    // Set by the question about a changed new estimate: -1 for Yes, 0 for No or no answer. The
    // question for an unchanged estimate and the save dialog leave it empty.
    std::optional<int> confirmed;
    bool saveAsNew = false;
    int stores = 0;
};

// The plan number keeps its trailing blanks, and they show up again in the expected question text.
ScreensExitInput input(bool changed, bool newEstimate, bool printEnabled = false, bool lastScreen = false)
{
    ScreensExitInput in;
    in.changed = changed;
    in.newEstimate = newEstimate;
    in.printEnabled = printEnabled;
    in.onLastScreen = lastScreen;
    in.planNumber = "A-100          ";
    return in;
}

// A changed estimate gets the save dialog if it is stored, if Print is enabled, or if its last
// screen is complete; otherwise the Yes/No question appears. Dialog answers are 0 Save, 1 Save As
// New, 2 No Save and 3 Cancel, and an unknown or empty one stays. An unstorable box blocks 0 and 1
// but not 2, where nothing is written.
TEST(ScreensExit, EachAnswerForNewAndStoredEstimates)
{
    const bool Changed = true, Unchanged = false, New = true, Stored = false;
    const ExitCase cases[] = {
        {"unchanged stored, Yes: nothing stored", input(Unchanged, Stored), '6', "", true, false, false,
         Shown::Question, true, -1, {}, false, 0},
        {"unchanged stored, No: stays", input(Unchanged, Stored), '7', "", true, false, false,
         Shown::Question, false, {}, {}, false, 0},
        {"unchanged new, Yes", input(Unchanged, New, true), '6', "", true, false, false,
         Shown::Question, true, -1, {}, false, 0},
        {"unchanged, an empty answer stays", input(Unchanged, Stored), ' ', "", true, false, false,
         Shown::Question, false, {}, {}, false, 0},
        {"changed new before the last screen, Yes discards", input(Changed, New), '6', "", true, false, false,
         Shown::Question, true, -1, -1, false, 0},
        {"changed new before the last screen, No", input(Changed, New), '7', "", true, false, false,
         Shown::Question, false, {}, 0, false, 0},
        {"changed new, an empty answer counts as No", input(Changed, New), ' ', "", true, false, false,
         Shown::Question, false, {}, 0, false, 0},
        {"changed new on the last screen, incomplete: question", input(Changed, New, false, true), '7', "", false,
         false, false, Shown::Question, false, {}, 0, false, 0},
        {"changed new on the last screen, complete: Save", input(Changed, New, false, true), ' ', "0", true, false,
         false, Shown::Dialog, true, 0, {}, false, 0},
        {"changed new, Print enabled, any screen: Save", input(Changed, New, true), ' ', "0", false, false, false,
         Shown::Dialog, true, 0, {}, false, 0},
        {"changed new: No Save", input(Changed, New, true), ' ', "2", true, false, false,
         Shown::Dialog, true, -1, {}, false, 0},
        {"changed new: Cancel stays", input(Changed, New, true), ' ', "3", true, false, false,
         Shown::Dialog, false, {}, {}, false, 0},
        {"changed new: an empty dialog answer stays", input(Changed, New, true), ' ', "", true, false, false,
         Shown::Dialog, false, {}, {}, false, 0},
        {"changed stored: Save rewrites in place", input(Changed, Stored), ' ', "0", false, false, false,
         Shown::Dialog, true, -1, {}, false, 1},
        {"changed stored: Save As New", input(Changed, Stored), ' ', "1", true, false, false,
         Shown::Dialog, true, 0, {}, true, 0},
        {"changed stored: No Save", input(Changed, Stored), ' ', "2", true, false, false,
         Shown::Dialog, true, -1, {}, false, 0},
        {"changed stored: Cancel", input(Changed, Stored), ' ', "3", true, false, false,
         Shown::Dialog, false, {}, {}, false, 0},
        {"changed stored: an unknown answer stays", input(Changed, Stored), ' ', "9", true, false, false,
         Shown::Dialog, false, {}, {}, false, 0},
        {"changed stored: a failed Save stays, nothing set", input(Changed, Stored), ' ', "0", true, true, false,
         Shown::Dialog, false, {}, {}, false, 1},
        {"changed stored: an unstorable box stops Save", input(Changed, Stored), ' ', "0", true, false, true,
         Shown::Dialog, false, {}, {}, false, 0},
        {"changed stored: an unstorable box stops Save As New", input(Changed, Stored), ' ', "1", true, false, true,
         Shown::Dialog, false, {}, {}, false, 0},
        {"changed new: an unstorable box stops Save", input(Changed, New, true), ' ', "0", true, false, true,
         Shown::Dialog, false, {}, {}, false, 0},
        {"changed: an unstorable box does not stop No Save", input(Changed, Stored), ' ', "2", true, false, true,
         Shown::Dialog, true, -1, {}, false, 0},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> messages;
        int dialogs = 0, stores = 0, checks = 0;
        ScreensExitSteps steps;
        steps.messageTitle = "Quorvant Help Notice";
        steps.checkCurrentScreen = [&] { ++checks; return c.screenComplete; };
        // The copy is taken before the answer goes into position 1, so it shows the text as it was
        // built. The answer travels back to the exit code in the same string.
        steps.showMessage = [&](std::string& text) { messages.push_back(text); text[1] = c.answer; };
        steps.runSaveDialog = [&] { ++dialogs; return c.dialogTag; };
        steps.refuseUnstorable = [&] { return c.unstorable; };
        steps.storeInPlace = [&] {
            // Counted before the status is chosen: a failed write counts as one store, while an
            // exit stopped by refuseUnstorable leaves the count at 0.
            ++stores;
            return c.storeFails ? FileStatus::failure(FileOp::Write, "estimate.dbr", "disk full") : FileStatus{};
        };
        const ScreensExitEffects effects = runScreensExit(c.input, steps);
        EXPECT_EQ(effects.hide, c.hide);
        EXPECT_EQ(effects.SkipEstimateSave, c.skip);
        EXPECT_EQ(effects.ExitConfirmed, c.confirmed);
        EXPECT_EQ(effects.saveAsNew, c.saveAsNew);
        EXPECT_EQ(stores, c.stores);
        EXPECT_EQ(dialogs, c.shown == Shown::Dialog ? 1 : 0);
        EXPECT_EQ(effects.dialogShown, c.shown == Shown::Dialog);
        EXPECT_EQ(checks, c.input.changed ? 1 : 0) << "a changed estimate's screen is checked once";
        if (c.shown == Shown::Question) {
            ASSERT_EQ(messages.size(), 1u);
            // The comparison starts after the first two characters, the message kind and the
            // answer slot; the kind is compared by itself below.
            EXPECT_EQ(messages[0].substr(2), "Exit Data Entry for Plan: A-100          |Exit");
            EXPECT_EQ(messages[0][0], '2');
        }
        if (c.storeFails) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], "0 Unable to write estimate.dbr (disk full)|Quorvant Help Notice");
        }
    }
}

// A changed stored estimate would normally bring up the save dialog. A focused list without a
// choice ends the exit before that, so none of the counted steps may run, not even the screen
// check.
TEST(ScreensExit, AnEmptyFocusedListIgnoresExit)
{
    ScreensExitInput in = input(true, false);
    in.focusedListWithoutChoice = true;
    int steps = 0;
    ScreensExitSteps s;
    s.checkCurrentScreen = [&] { ++steps; return true; };
    s.showMessage = [&](std::string&) { ++steps; };
    s.runSaveDialog = [&] { ++steps; return std::string("0"); };
    const ScreensExitEffects effects = runScreensExit(in, s);
    EXPECT_FALSE(effects.hide);
    EXPECT_EQ(steps, 0);
}

TEST(ScreensExit, AStoredBarInThePlanNumberKeepsTheCaption)
{
    // A bar separates the text from the caption, so one inside the plan number is replaced by the
    // character A6 to keep the caption at Exit. The literal is split because B is a hex digit and
    // would otherwise be read as part of the escape.
    EXPECT_EQ(exitQuestion("A|B            "), "2 Exit Data Entry for Plan: A\xA6" "B            |Exit");
}

TEST(ScreensPrint, TheFirstIncompleteScreenIsNamedAndNothingPrints)
{
    std::vector<std::string> messages;
    ShowMessage record = [&](std::string& text) { messages.push_back(text); };
    int unstorableChecks = 0;
    auto unstorable = [&] { ++unstorableChecks; return false; };
    // Screens 0 to 2 pass and index 3 fails, which is named as Screen 4 because the text counts
    // from 1. Index 5 would fail too, but one message is expected, so the search ends at the first
    // failure and never reaches the unstorable step.
    EXPECT_FALSE(screensReadyToPrint([](int screen) { return screen < 3 || screen == 4; }, unstorable, record,
                                     "Quorvant Help Notice"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "0 Screen 4 Needs Additional Input|Quorvant Help Notice");
    EXPECT_EQ(unstorableChecks, 0);

    messages.clear();
    EXPECT_TRUE(screensReadyToPrint([](int) { return true; }, unstorable, record, "T"));
    EXPECT_EQ(unstorableChecks, 1);
    EXPECT_FALSE(screensReadyToPrint([](int) { return true; }, [] { return true; }, record, "T"));
    EXPECT_TRUE(messages.empty()) << "the unstorable step shows its own message";
}

// List 3 has an entry, no selection and the focus, which is the state that makes the exit do
// nothing. Choosing entry 0 ends it. Either the screens' ChangeMarker or the checklist's tag is
// enough to count as changed, so the marker is cleared before the tag is tried.
TEST(ScreensExit, InputGatheredFromTheScreensAndTheChecklist)
{
    SpecScreens screens;
    ChecklistState checklist;
    screens.appendEntry(3, "2 X 4");
    screens.reportFocus(SpecControlRef{SpecControl::PickList, 3});
    screens.PrintEnabled = false;
    screens.CurrentScreen = 10;
    ScreensExitInput in = screensExitInput(screens, checklist, "New", "A-100          ");
    EXPECT_TRUE(in.focusedListWithoutChoice);
    EXPECT_FALSE(in.changed);
    EXPECT_TRUE(in.newEstimate);
    EXPECT_TRUE(in.onLastScreen);
    EXPECT_FALSE(in.printEnabled);

    screens.setSelection(3, 0);
    screens.ChangeMarker = "M";
    in = screensExitInput(screens, checklist, "Existing", "A-100          ");
    EXPECT_FALSE(in.focusedListWithoutChoice);
    EXPECT_TRUE(in.changed);
    EXPECT_FALSE(in.newEstimate);

    screens.ChangeMarker.clear();
    checklist.cmdchangeTag = "CHANGE";
    EXPECT_TRUE(screensExitInput(screens, checklist, "Existing", "").changed) << "a plan type or price change";

    ScreensExitEffects asNew;
    asNew.saveAsNew = true;
    asNew.SkipEstimateSave = 0;
    // The flag starts at -1 so that the 0 carried by the effects is seen to arrive. Saving as new
    // also puts the checklist into its new-estimate mask and disables its frame.
    int skip = -1, confirmed = 0;
    applyScreensExit(asNew, checklist, skip, confirmed);
    EXPECT_EQ(skip, 0);
    EXPECT_EQ(checklist.EntryMask, EntryMaskNew);
    EXPECT_FALSE(checklist.frachklistEnabled);
}

}  // namespace
}  // namespace qv
