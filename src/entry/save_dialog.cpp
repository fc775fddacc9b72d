/*
 * Turns keys and clicks into one highlighted choice and at most one chosen choice, both held in
 * the SaveDialogState passed in. Each change after opening goes through choiceOffered, so a new
 * estimate can neither highlight nor choose Save As New. The chosen digit travels as text in the
 * Tag, and saveChoiceOf turns it back into a choice for the caller.
 */
#include "entry/save_dialog.h"

namespace qv {

namespace {

constexpr int SaveAsNew = static_cast<int>(SaveChoice::SaveAsNew);

}  // namespace

SaveDialogState openSaveDialog(bool newEstimate)
{
    SaveDialogState state;
    state.newEstimate = newEstimate;
    state.highlighted = static_cast<int>(SaveChoice::Save);
    return state;
}

bool choiceOffered(const SaveDialogState& state, int choice)
{
    return choice >= 0 && choice < SaveChoiceCount && !(state.newEstimate && choice == SaveAsNew);
}

void highlightChoice(SaveDialogState& state, int choice)
{
    if (choiceOffered(state, choice))
        state.highlighted = choice;
}

void chooseChoice(SaveDialogState& state, int choice)
{
    // The first choice stands: a later click or key can neither replace it nor rewrite the Tag.
    if (!choiceOffered(state, choice) || state.chosen)
        return;
    state.chosen = choice;
    state.pctsaveestimateTag = std::to_string(choice);
}

std::optional<int> arrowAsKey(int keyCode)
{
    if (keyCode == KeyCodeRight)
        return 9;
    if (keyCode == KeyCodeLeft)
        return 8;
    return std::nullopt;
}

void saveDialogKey(SaveDialogState& state, int keyAscii)
{
    const int h = state.highlighted;
    switch (keyAscii) {
    case 'S': case 's': highlightChoice(state, 0); return;
    case 'A': case 'a': highlightChoice(state, SaveAsNew); return;
    case 'N': case 'n': highlightChoice(state, 2); return;
    case 'C': case 'c': highlightChoice(state, 3); return;
    case 27: chooseChoice(state, static_cast<int>(SaveChoice::Cancel)); return;
    case 9:
        if (h >= 0) {
            int next = h + 1;
            // Choice 1 is stepped over here because highlightChoice would ignore it and the
            // highlight would stick at 0; a new estimate goes 0, 2, 3, 0.
            if (state.newEstimate && next == SaveAsNew)
                next = 2;
            highlightChoice(state, next > 3 ? 0 : next);
        }
        return;
    case 8:
        if (h >= 0) {
            int previous = h - 1;
            if (state.newEstimate && previous == SaveAsNew)
                previous = 0;
            highlightChoice(state, previous < 0 ? 3 : previous);
        }
        return;
    case 13:
        if (h >= 0)
            chooseChoice(state, h);
        return;
    default: return;
    }
}

SaveChoice saveChoiceOf(const std::string& tag)
{
    // The range test keeps the cast on a real choice; "4" or "12" falls through to Cancel.
    if (tag.size() == 1 && tag[0] >= '0' && tag[0] <= '3')
        return static_cast<SaveChoice>(tag[0] - '0');
    return SaveChoice::Cancel;
}

}  // namespace qv
