/*
 * Runs the material-defaults editor as plain functions over one MatDefaultEditor. CurrentLine
 * selects a specification line, the line's control number selects entries of ListItems, and
 * FillLists turns them into rows. Marks go straight into ListItems, so they survive stepping to
 * another line and are what saveMatDefaults writes. The open must have succeeded before lists are
 * filled or stepped, since FillLists indexes LineRecords unchecked.
 */
#include "refdata/mat_default_editor.h"

#include "base/program_settings.h"

#include <algorithm>

namespace qv {

namespace {

// An index, not a count: -1 for no records, and records past index SpecLineMax are left out.
int lastLine(const MatDefaultEditor& editor)
{
    return std::min<int>(SpecLineMax, static_cast<int>(editor.LineRecords.size()) - 1);
}

bool lineShown(const MatDefaultEditor& editor, int line)
{
    return line >= 0 && line <= lastLine(editor) && isShownPickListLine(editor.LineRecords[static_cast<std::size_t>(line)]);
}

bool anyLineShown(const MatDefaultEditor& editor)
{
    for (int line = 0; line <= lastLine(editor); ++line)
        if (lineShown(editor, line))
            return true;
    return false;
}

int rowCount(const MatDefaultEditor& editor) { return static_cast<int>(editor.shownItems.size()); }

}  // namespace

bool isShownPickListLine(const SpecLineRecord& line)
{
    return isPickListLine(line) && lineControlNumber(line) != MatDefaultEditor::SkippedList;
}

MatDefaultOpenResult startMatDefaultEditor(MatDefaultEditor& editor)
{
    MatDefaultOpenResult result;
    if (editor.LineRecords.empty()) {
        result.result = MatDefaultOpen::SpecLinesMissing;
        result.message = "The specification line file " + std::string(SpecLineFileName) + " is missing or empty.";
        return result;
    }
    if (editor.ListItems.empty()) {
        result.result = MatDefaultOpen::PickListsMissing;
        result.message = "The pick list file " + std::string(PickListFileName) + " is missing or empty.";
        return result;
    }
    if (!anyLineShown(editor)) {
        result.result = MatDefaultOpen::NoPickListLine;
        result.message = "The specification line file " + std::string(SpecLineFileName) + " holds no pick list.";
        return result;
    }
    editor.CurrentLine = 0;
    if (!lineShown(editor, 0))
        StepLine(editor, +1);
    else
        FillLists(editor);
    return result;
}

MatDefaultOpenResult openMatDefaultEditor(const DataFolder& folder, MatDefaultEditor& editor)
{
    // Starts from a fresh state so that no old selection stays. A failed read leaves its vector
    // empty, which startMatDefaultEditor reports as missing or empty.
    editor = MatDefaultEditor{};
    if (!readSpecLineFile(folder, editor.LineRecords))
        editor.LineRecords.clear();
    if (!readPickListFile(folder, editor.ListItems))
        editor.ListItems.clear();
    return startMatDefaultEditor(editor);
}

// Rows are positions in shownItems, and each holds an index into ListItems. If the list's entries
// stand at 3, 7 and 8 and entry 8 is marked, shownItems is {3, 7, 8} and row 2 is selected. A list
// without entries leaves both rows at -1.
void FillLists(MatDefaultEditor& editor)
{
    editor.shownItems.clear();
    editor.listBoxRow = editor.dropDownRow = -1;
    const SpecLineRecord& line = editor.LineRecords[static_cast<std::size_t>(editor.CurrentLine)];
    editor.listName = trimBlanks(pickListName(line));
    // By ListNo, not by position: a list without entries must not empty the lists after it.
    int list = lineControlNumber(line);
    int selected = 0;
    for (std::size_t i = 0; i < editor.ListItems.size(); ++i) {
        if (editor.ListItems[i].ListNo != list)
            continue;
        editor.shownItems.push_back(i);
        if (editor.ListItems[i].IsDefault == -1)
            selected = rowCount(editor) - 1;
    }
    if (!editor.shownItems.empty())
        editor.listBoxRow = editor.dropDownRow = selected;
}

void StepLine(MatDefaultEditor& editor, int step)
{
    int last = lastLine(editor);
    int line = editor.CurrentLine;
    // At most one full round: the open check made sure some line is shown.
    for (int tries = 0; tries <= last + 1; ++tries) {
        line += step;
        if (line > last)
            line = 0;
        if (line < 0)
            line = last;
        if (lineShown(editor, line))
            break;
    }
    editor.CurrentLine = line;
    FillLists(editor);
}

std::vector<std::string> dropDownTexts(const MatDefaultEditor& editor)
{
    std::vector<std::string> texts;
    for (std::size_t i : editor.shownItems)
        texts.push_back(editor.ListItems[i].ItemText);
    return texts;
}

std::vector<std::string> listBoxTexts(const MatDefaultEditor& editor)
{
    std::vector<std::string> texts = dropDownTexts(editor);
    // The end row has the number rowCount, one past the last entry; an empty list gets none.
    if (!texts.empty())
        texts.emplace_back(ListEndText);
    return texts;
}

void SetListDefault(MatDefaultEditor& editor, int row)
{
    if (row < 0 || row >= rowCount(editor))
        return;
    // Clears the shown list only, so the defaults of other lists stay. The row check comes first,
    // so "List End" does not wipe the existing mark.
    for (std::size_t i : editor.shownItems)
        editor.ListItems[i].IsDefault = 0;
    editor.ListItems[editor.shownItems[static_cast<std::size_t>(row)]].IsDefault = -1;
}

void selectListBoxRow(MatDefaultEditor& editor, int row)
{
    if (row >= 0 && row <= rowCount(editor))
        editor.listBoxRow = row;
}

void chooseDropDownRow(MatDefaultEditor& editor, int row)
{
    if (row < 0 || row >= rowCount(editor))
        return;
    // The drop-down moves in either case; only the mark depends on where the list box stands.
    editor.dropDownRow = row;
    if (editor.listBoxRow == rowCount(editor))
        return;  // the list box stands on "List End": nothing is marked
    editor.listBoxRow = row;
    SetListDefault(editor, row);
}

void doubleClickListBoxRow(MatDefaultEditor& editor, int row)
{
    if (row < 0 || row >= rowCount(editor))
        return;
    editor.listBoxRow = editor.dropDownRow = row;
    SetListDefault(editor, row);
}

MatDefaultSaveOutcome saveMatDefaults(const DataFolder& folder, const MatDefaultEditor& editor)
{
    MatDefaultSaveOutcome outcome;
    PickListSaveStatus status = SavePickList(folder, editor.ListItems);
    outcome.saved = static_cast<bool>(status);
    outcome.message = describePickListSave(status);
    return outcome;
}

bool confirmMatDefaultCancel(const ShowMessage& showMessage)
{
    std::string request(MatDefaultCancelQuestion);
    // The reply is read from the same string that carried the question, so request must be a
    // variable that showMessage can change.
    showMessage(request);
    return answerOf(request) == MessageAnswer::Yes;
}

}  // namespace qv
