/*
 * Runs the save dialog's state functions without a window, feeding them keys or mouse choices and
 * checking the highlighted choice and the answer. openSaveDialog() gives a state that the key,
 * highlight and choose calls then change in place. Once a choice is made, it is held both in
 * chosen and as a digit in the tag, from which saveChoiceOf() reads the answer back.
 */
#include "entry/save_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// A key script runs on a freshly opened dialog: letters and codes as typed, "R"/"L" the arrows.
struct KeyCase {
    const char* name;
    // True makes choice 1, Save As New, unavailable to letters, steps and mouse alike.
    bool newEstimate;
    std::vector<int> keys;  // KeyPress codes; -37 and -39 are key-downs of the arrows
    // 0 is Save, 1 Save As New, 2 No Save and 3 Cancel, the same numbers the tag uses.
    int highlighted;
    std::string tag;        // empty: the dialog is still up
};

// Arrows arrive as key-downs, not as typed characters, so the scripts mark them with a minus sign.
// -39 is turned back into 39 and translated by arrowAsKey(), and a code it does not translate is
// ignored.
void press(SaveDialogState& state, int key)
{
    if (key < 0) {
        if (auto code = arrowAsKey(-key))
            saveDialogKey(state, *code);
        return;
    }
    saveDialogKey(state, key);
}

TEST(SaveDialog, KeysHighlightStepAndChoose)
{
    const int Right = -KeyCodeRight, Left = -KeyCodeLeft;
    // Steps wrap at both ends and pass over a choice that is unavailable. For a new estimate three
    // Tabs go 0, 2, 3, 0, while for a stored one two Tabs go 0, 1, 2. Esc answers 3 but leaves the
    // highlight where it was.
    const KeyCase cases[] = {
        {"Enter right after opening saves", false, {13}, 0, "0"},
        {"N then Enter returns No Save", false, {'N', 13}, 2, "2"},
        {"n alone only highlights", false, {'n'}, 2, ""},
        {"Esc cancels while Save is highlighted", false, {27}, 0, "3"},
        {"Esc cancels whatever is highlighted", true, {'n', 27}, 2, "3"},
        {"A highlights Save As New for a stored estimate", false, {'a', 13}, 1, "1"},
        {"A does nothing for a new estimate", true, {'A', 13}, 0, "0"},
        {"C then S goes back to Save", false, {'c', 's'}, 0, ""},
        {"Right from Cancel wraps to Save", false, {'C', Right}, 0, ""},
        {"Left from Save wraps to Cancel", false, {Left, 13}, 3, "3"},
        {"Tab steps like Right", false, {9, 9}, 2, ""},
        {"Backspace steps like Left", false, {'N', 8}, 1, ""},
        {"new: Right steps over Save As New", true, {Right}, 2, ""},
        {"new: Save, No Save, Cancel, Save", true, {9, 9, 9}, 0, ""},
        {"new: Left from No Save skips to Save", true, {'N', Left}, 0, ""},
        {"new: Left from Save wraps to Cancel", true, {8}, 3, ""},
        {"other keys do nothing", false, {'x', '1', ' ', 10}, 0, ""},
        {"a key after the choice changes nothing", false, {13, 27}, 0, "0"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        SaveDialogState state = openSaveDialog(c.newEstimate);
        for (int key : c.keys)
            press(state, key);
        EXPECT_EQ(state.highlighted, c.highlighted);
        EXPECT_EQ(state.pctsaveestimateTag, c.tag);
        // The tag and the optional must agree: an empty tag means no choice has been made.
        EXPECT_EQ(state.chosen.has_value(), !c.tag.empty());
    }
}

// For a new estimate both pointing at and clicking choice 1 are ignored. For a stored one a click
// decides by its own number, so choosing 2 gives "2" although 1 was highlighted.
TEST(SaveDialog, MouseNeverReachesSaveAsNewOfANewEstimate)
{
    SaveDialogState fresh = openSaveDialog(true);
    highlightChoice(fresh, 1);
    EXPECT_EQ(fresh.highlighted, 0);
    chooseChoice(fresh, 1);
    EXPECT_FALSE(fresh.chosen);

    SaveDialogState stored = openSaveDialog(false);
    highlightChoice(stored, 1);
    EXPECT_EQ(stored.highlighted, 1);
    chooseChoice(stored, 2);
    EXPECT_EQ(stored.pctsaveestimateTag, "2");
}

// The whole tag must match. A leading space, a trailing letter, an unknown digit or an empty tag
// counts as Cancel, so an unreadable answer does not lead to a save.
TEST(SaveDialog, AnswerReadBackFromTheTag)
{
    const std::pair<std::string, SaveChoice> cases[] = {
        {"0", SaveChoice::Save}, {"1", SaveChoice::SaveAsNew}, {"2", SaveChoice::NoSave},
        {"3", SaveChoice::Cancel}, {"", SaveChoice::Cancel}, {"7", SaveChoice::Cancel},
        {"0x", SaveChoice::Cancel}, {" 0", SaveChoice::Cancel},
    };
    for (const auto& [tag, choice] : cases) {
        SCOPED_TRACE("tag \"" + tag + "\"");
        EXPECT_EQ(saveChoiceOf(tag), choice);
    }
}

}  // namespace
}  // namespace qv
