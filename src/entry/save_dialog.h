// The save dialog's choices and keys: which choice is highlighted, which one a key or a
// click chooses, and the answer the screens' Exit reads back. It holds no widget: frmEstsave
// shows the highlight and hides itself once a choice is made.
#pragma once

#include <optional>
#include <string>

namespace qv {

enum class SaveChoice { Save = 0, SaveAsNew = 1, NoSave = 2, Cancel = 3 };
inline constexpr int SaveChoiceCount = 4;

struct SaveDialogState {
    bool newEstimate = false;        // "Save &As New" is not offered
    int highlighted = -1;            // the choice whose text is black; -1 none
    std::optional<int> chosen;       // set once a choice is made: the dialog hides
    std::string pctsaveestimateTag;  // the digit of the choice, read by the caller
};

// Load: "&Save" highlighted; a new estimate (estimate panel Tag "New") greys out Save As New.
SaveDialogState openSaveDialog(bool newEstimate);

// Whether the mouse or a key may reach choice i at all.
bool choiceOffered(const SaveDialogState& state, int choice);

// Mouse over a choice's box or label; ignored for a choice not offered.
void highlightChoice(SaveDialogState& state, int choice);
// A click on a choice's box or label.
void chooseChoice(SaveDialogState& state, int choice);

// Key-down codes of the arrows, turned into Tab (9) and Backspace (8).
inline constexpr int KeyCodeLeft = 37;
inline constexpr int KeyCodeRight = 39;
// The key code the box's KeyPress sees for a key-down; none for a key-down it does not turn.
std::optional<int> arrowAsKey(int keyCode);

// KeyPress of the top box: letters highlight, 9 and 8 step, Enter and Esc choose.
void saveDialogKey(SaveDialogState& state, int keyAscii);

// The caller's reading of the Tag: an empty or unknown answer (the dialog closed some other
// way) is Cancel, so the screens stay; only a real "0" saves.
SaveChoice saveChoiceOf(const std::string& tag);

}  // namespace qv
