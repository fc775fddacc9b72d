/*
 * Tests the editor that picks the default entry of each material list, without a window. Opening
 * reads the form lines from QVdata01.idx and the entries from QVdata02.idx; StepLine then moves
 * between the lines that show a list, and a choice in the drop-down or list box moves the mark in
 * ListItems. Nothing reaches the disk until saveMatDefaults writes QVdata02.idx and keeps the old
 * bytes as QVdata02.BAK.
 */
#include "refdata/mat_default_editor.h"

#include "support/refdata_builders.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::pickListFile;
using test::ScratchFolder;

// Lines: 0 list 0, 1 numeric, 2 list 28 (never shown), 3 list 5, 4 list 7 (no entries), 5 list 9.
const std::vector<test::SpecLineSpec> Lines = {
    {"Framing Grade: ", "C:00"}, {"Eaves", "T:01"},  {"Stories: ", "C:28"},
    {"Sheathing:", "C:05"},      {"Trim: x", "C:07"}, {"Roofing", "C:09"},
};
// Each entry is list number, text and mark, where -1 means default. The position here is also the
// index in editor.ListItems: list 0 has entries 0 to 2, list 28 entry 3, list 5 entries 4 and 5,
// list 9 entries 6 and 7.
const std::vector<test::PickEntrySpec> Entries = {
    {0, "#2 SYP", 0},   {0, "#2 SPF", 0},      {0, "#2 HEM-FIR", -1}, {28, "1 Story", -1},
    {5, "OSB 7/16", 0}, {5, "Plywood 1/2", 0}, {9, "Shingles", 0},    {9, "Metal", -1},
};

class MatDefaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        scratch.write("QVdata01.idx", test::specLineFile(Lines));
        scratch.write("QVdata02.idx", pickListFile(Entries));
        // A failed assert in SetUp keeps the test body from running on an editor that did not
        // open.
        ASSERT_EQ(openMatDefaultEditor(scratch.folder(), editor).result, MatDefaultOpen::Opened);
    }
    std::vector<std::string> shownTexts() const
    {
        std::vector<std::string> texts;
        for (const std::string& text : listBoxTexts(editor))
            texts.push_back(trimBlanks(text));
        return texts;
    }
    ScratchFolder scratch;
    MatDefaultEditor editor;
};

TEST_F(MatDefaults, OpensOnTheFirstListWithItsMarkedEntrySelected)
{
    EXPECT_EQ(editor.CurrentLine, 0);
    EXPECT_EQ(editor.listName, "Framing Grade");
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"#2 SYP", "#2 SPF", "#2 HEM-FIR", "List End"}));
    // The list box has a "List End" row after the entries and the drop-down does not, so the same
    // list gives 4 rows there and 3 here.
    EXPECT_EQ(dropDownTexts(editor).size(), 3u);
    EXPECT_EQ(dropDownTexts(editor)[0], "#2 SYP" + std::string(18, ' ')) << "all 24 characters";
    EXPECT_EQ(editor.listBoxRow, 2);
    EXPECT_EQ(editor.dropDownRow, 2);
}

TEST_F(MatDefaults, NextStepsOverOtherLinesAndWraps)
{
    struct Step { int step; int line; const char* listName; int selected; };
    // Each step starts on the line where the one before it ended, so the rows depend on their
    // order. A selected row of -1 stands for no selection.
    const Step steps[] = {
        {+1, 3, "Sheathing", 0},       // numeric line 1 and list 28 skipped; no mark: first entry
        {+1, 4, "Trim", -1},           // a list without entries shows empty lists
        {+1, 5, "Roofing", 1},         // found by ListNo although list 7 has none
        {+1, 0, "Framing Grade", 2},   // wraps to the first
        {-1, 5, "Roofing", 1},         // Prev from the first shows the last
        {-1, 4, "Trim", -1},
        {-1, 3, "Sheathing", 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.listName);
        StepLine(editor, s.step);
        EXPECT_EQ(editor.CurrentLine, s.line);
        EXPECT_EQ(editor.listName, s.listName);
        EXPECT_EQ(editor.dropDownRow, s.selected);
    }
    // The last step ended on Sheathing, whose two entries and the "List End" row make 3.
    EXPECT_TRUE(listBoxTexts(editor).size() == 3u);
}

TEST_F(MatDefaults, AListWithoutEntriesShowsNoListEnd)
{
    StepLine(editor, +1);
    StepLine(editor, +1);
    EXPECT_EQ(editor.CurrentLine, 4);
    EXPECT_TRUE(listBoxTexts(editor).empty());
    // There is no row 0 on this line, and the double-click must leave the number of entries alone.
    doubleClickListBoxRow(editor, 0);
    EXPECT_EQ(decodePickListFile(pickListFile(Entries)).size(), editor.ListItems.size());
}

TEST_F(MatDefaults, ChoosingMarksOnlyThatEntryOfTheShownList)
{
    chooseDropDownRow(editor, 0);
    EXPECT_EQ(editor.listBoxRow, 0);
    std::vector<int> marks;
    for (const PickListItem& item : editor.ListItems)
        marks.push_back(item.IsDefault);
    // Entry 0 takes the mark and entry 2 loses it. Entries 3 and 7 belong to lists 28 and 9 and
    // keep theirs, so clearing has to stop at the shown list.
    EXPECT_EQ(marks, (std::vector<int>{-1, 0, 0, -1, 0, 0, 0, -1}));
}

TEST_F(MatDefaults, ListEndMarksNothing)
{
    doubleClickListBoxRow(editor, 3);  // "List End"
    EXPECT_EQ(editor.ListItems[2].IsDefault, -1);
    selectListBoxRow(editor, 3);
    chooseDropDownRow(editor, 0);  // the list box stands on "List End"
    EXPECT_EQ(editor.ListItems[0].IsDefault, 0);
    EXPECT_EQ(editor.ListItems[2].IsDefault, -1);
    // A double-click on a real row moves the mark from entry 2 to entry 1 and takes the drop-down
    // along.
    doubleClickListBoxRow(editor, 1);
    EXPECT_EQ(editor.ListItems[1].IsDefault, -1);
    EXPECT_EQ(editor.ListItems[2].IsDefault, 0);
    EXPECT_EQ(editor.dropDownRow, 1);
}

TEST_F(MatDefaults, SaveWritesTheMarksAndKeepsTheBackup)
{
    // One step leads to list 5, whose row 1 is entry 5. That list had no mark before, so
    // expected[5] is the only difference from the old file.
    StepLine(editor, +1);
    chooseDropDownRow(editor, 1);  // "Plywood 1/2"
    MatDefaultSaveOutcome outcome = saveMatDefaults(scratch.folder(), editor);
    ASSERT_TRUE(outcome.saved) << outcome.message;
    std::vector<test::PickEntrySpec> expected = Entries;
    expected[5].isDefault = -1;
    EXPECT_EQ(scratch.bytes("QVdata02.idx"), pickListFile(expected));
    EXPECT_EQ(scratch.bytes("QVdata02.BAK"), pickListFile(Entries));
}

TEST_F(MatDefaults, FailedSaveSaysSoAndKeepsTheFile)
{
    chooseDropDownRow(editor, 0);
    scratch.folder().faults = test::failNth(FileOp::Rename, "QVdata02.tmp", 1);
    MatDefaultSaveOutcome outcome = saveMatDefaults(scratch.folder(), editor);
    EXPECT_FALSE(outcome.saved);
    EXPECT_NE(outcome.message.find("not saved"), std::string::npos);
    EXPECT_EQ(scratch.bytes("QVdata02.idx"), pickListFile(Entries));
}

TEST_F(MatDefaults, CancelAsksAndOnlyYesLeaves)
{
    std::string asked;
    char answer = '7';
    // The callback answers by overwriting the second character of the text, which it gets by
    // reference. The question is copied before that. Answer '6' confirms and '7' does not.
    ShowMessage show = [&](std::string& text) { asked = text; text[1] = answer; };
    EXPECT_FALSE(confirmMatDefaultCancel(show));
    EXPECT_EQ(asked, "2 Cancel Changes and Exit ?|CANCEL");
    answer = '6';
    EXPECT_TRUE(confirmMatDefaultCancel(show));
}

TEST(MatDefaultsOpen, MissingOrEmptyFilesDoNotOpen)
{
    // An empty QVdata01.idx counts as missing. In the last case the only pick-list line points to
    // list 28, which is not shown, so there is no line to open on.
    struct Case { const char* name; bool specLines; bool pickLists; std::vector<test::SpecLineSpec> lines; MatDefaultOpen expected; };
    const Case cases[] = {
        {"no QVdata01.idx", false, true, Lines, MatDefaultOpen::SpecLinesMissing},
        {"empty QVdata01.idx", true, true, {}, MatDefaultOpen::SpecLinesMissing},
        {"no QVdata02.idx", true, false, Lines, MatDefaultOpen::PickListsMissing},
        {"no pick-list line", true, true, {{"Eaves", "T:01"}, {"Stories:", "C:28"}}, MatDefaultOpen::NoPickListLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        if (c.specLines)
            scratch.write("QVdata01.idx", test::specLineFile(c.lines));
        if (c.pickLists)
            scratch.write("QVdata02.idx", pickListFile(Entries));
        MatDefaultEditor editor;
        MatDefaultOpenResult result = openMatDefaultEditor(scratch.folder(), editor);
        EXPECT_EQ(result.result, c.expected);
        EXPECT_FALSE(result.message.empty());
        EXPECT_EQ(scratch.has("QVdata01.idx"), c.specLines) << "no file is created";
        EXPECT_EQ(scratch.has("QVdata02.idx"), c.pickLists);
    }
}

TEST(MatDefaultsOpen, EmptyPickListFileDoesNotOpen)
{
    ScratchFolder scratch;
    scratch.write("QVdata01.idx", test::specLineFile(Lines));
    scratch.write("QVdata02.idx", {});
    MatDefaultEditor editor;
    EXPECT_EQ(openMatDefaultEditor(scratch.folder(), editor).result, MatDefaultOpen::PickListsMissing);
}

TEST(MatDefaultsOpen, OnlyLines0To93AreStepped)
{
    std::vector<test::SpecLineSpec> lines(96, {"Eaves", "T:01"});
    lines[10] = {"Ten:", "C:10"};
    lines[94] = {"Past the form:", "C:11"};
    ScratchFolder scratch;
    scratch.write("QVdata01.idx", test::specLineFile(lines));
    scratch.write("QVdata02.idx", pickListFile({{10, "A", 0}, {11, "B", 0}}));
    MatDefaultEditor editor;
    ASSERT_EQ(openMatDefaultEditor(scratch.folder(), editor).result, MatDefaultOpen::Opened);
    EXPECT_EQ(editor.CurrentLine, 10);
    StepLine(editor, +1);
    EXPECT_EQ(editor.CurrentLine, 10);
    StepLine(editor, -1);
    EXPECT_EQ(editor.CurrentLine, 10);
}

}  // namespace
}  // namespace qv
