// The material-defaults editor's rules: step through the pick-list lines of QVdata01.idx,
// show each list's entries of QVdata02.idx, choose its default, save, cancel.
// It holds no widget: frmMatDefault shows the lists and calls these.
#pragma once

#include "refdata/pick_list_file.h"
#include "refdata/spec_line_file.h"
#include "base/message_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr std::string_view ListEndText = "List End";
inline constexpr std::string_view MatDefaultCancelQuestion = "2 Cancel Changes and Exit ?|CANCEL";

struct MatDefaultEditor {
    // The list that pick list 28 fills keeps its default elsewhere: never shown here.
    static constexpr int SkippedList = 28;

    std::vector<SpecLineRecord> LineRecords;
    std::vector<PickListItem> ListItems;
    int CurrentLine = 0;

    // The list shown: its name, the positions in ListItems of its entries (file order),
    // and the selections of the list box (whose last row is "List End") and the drop-down.
    std::string listName;
    std::vector<std::size_t> shownItems;
    int listBoxRow = -1;
    int dropDownRow = -1;
};

enum class MatDefaultOpen { Opened, SpecLinesMissing, PickListsMissing, NoPickListLine };

struct MatDefaultOpenResult {
    MatDefaultOpen result = MatDefaultOpen::Opened;
    std::string message;  // why the editor does not open
};

// Reads both files and shows the first pick-list line. Neither file is ever created here.
MatDefaultOpenResult openMatDefaultEditor(const DataFolder& folder, MatDefaultEditor& editor);
// The same from records already read (an empty QVdata02 does not open).
MatDefaultOpenResult startMatDefaultEditor(MatDefaultEditor& editor);

// A line shown here: its LineControl starts with "C" and its list is not 28.
bool isShownPickListLine(const SpecLineRecord& line);
// Shows the list of CurrentLine: every entry with its ListNo; the last one marked -1 is
// selected, the first when none is marked.
void FillLists(MatDefaultEditor& editor);
// Next (+1) and Prev (-1) to the next shown line, wrapping at both ends.
void StepLine(MatDefaultEditor& editor, int step);

// The texts the controls hold: the entries (24 characters each), and for the list box
// "List End" after them.
std::vector<std::string> dropDownTexts(const MatDefaultEditor& editor);
std::vector<std::string> listBoxTexts(const MatDefaultEditor& editor);

// Marks entry row of the shown list -1 and its other entries 0.
void SetListDefault(MatDefaultEditor& editor, int row);
// A click in the list box only moves its selection.
void selectListBoxRow(MatDefaultEditor& editor, int row);
// A choice in the drop-down: marks the entry unless the list box stands on "List End".
void chooseDropDownRow(MatDefaultEditor& editor, int row);
// A double click in the list box: marks the entry unless it is "List End".
void doubleClickListBoxRow(MatDefaultEditor& editor, int row);

struct MatDefaultSaveOutcome {
    bool saved = false;
    std::string message;
};
MatDefaultSaveOutcome saveMatDefaults(const DataFolder& folder, const MatDefaultEditor& editor);
bool confirmMatDefaultCancel(const ShowMessage& showMessage);

}  // namespace qv
