/*
 * Checks the byte layout of the two reference files and the way a changed pick list is saved.
 * Records are decoded from file bytes and must encode to the same bytes again. SavePickList
 * refuses a list that is too long, then copies the old file to QVdata02.BAK, and only after that
 * replaces QVdata02.idx through a temporary file. The save tests break one file step at a time and
 * check that the old list survives.
 */
#include "refdata/pick_list_file.h"
#include "refdata/spec_line_file.h"

#include "support/refdata_builders.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::pickListFile;
using test::ScratchFolder;

TEST(SpecLineFile, RecordsDecodeFieldByFieldAndAPartialRecordIsDropped)
{
    auto bytes = test::specLineFile({{"Framing Grade: ", "C:00"}, {"Wall Height", "T:12"}});
    // A record takes 91 bytes, so 40 more do not make a third line.
    bytes.resize(bytes.size() + 40, 'x');
    std::vector<SpecLineRecord> lines = decodeSpecLineFile(bytes);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].LineId, 1);
    // Texts keep their padding: the caption fills 48 characters (11 + 37) and the help text 35 (4
    // + 31).
    EXPECT_EQ(lines[1].LineCaption, "Wall Height" + std::string(37, ' '));
    EXPECT_EQ(lines[1].LineControl, "T:12");
    EXPECT_EQ(lines[1].LineTop, 100);
    EXPECT_EQ(lines[1].LineHelp, "1001" + std::string(31, ' '));
    std::vector<std::uint8_t> encoded(91);
    encodeSpecLine(lines[1], encoded);
    EXPECT_EQ(encoded, std::vector<std::uint8_t>(bytes.begin() + 91, bytes.begin() + 182));
}

TEST(SpecLineFile, PickListMarksOfALine)
{
    // The name is the caption up to the colon. The number is read for other lines too, so T:12
    // gives 12 although it is no pick list.
    struct Case { const char* name; const char* caption; const char* control; bool pickList; int number; const char* listName; };
    const Case cases[] = {
        {"pick list 05", "Sheathing: type", "C:05", true, 5, "Sheathing"},
        {"numeric line", "Eaves", "T:12", false, 12, "Eaves"},
        {"caption without colon is the whole caption", "Roofing", "C:39", true, 39, "Roofing"},
        {"lower-case c is no pick list", "X:", "c:01", false, 1, "X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpecLineRecord line = decodeSpecLineFile(test::specLineFile({{c.caption, c.control}}))[0];
        EXPECT_EQ(isPickListLine(line), c.pickList);
        EXPECT_EQ(lineControlNumber(line), c.number);
        EXPECT_EQ(trimBlanks(pickListName(line)), c.listName);
    }
}

TEST(PickListFile, EntriesDecodeAndEncodeByteForByte)
{
    auto bytes = pickListFile({{3, "Pine", 0}, {3, "Oak", -1}, {-2, "Odd", 0}});
    std::vector<PickListItem> items = decodePickListFile(bytes);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].ListNo, 3);
    EXPECT_EQ(items[1].ItemText, "Oak" + std::string(21, ' '));
    EXPECT_EQ(items[1].IsDefault, -1);
    EXPECT_EQ(items[2].ListNo, -2);
    // An entry is 28 bytes: list number 2, text 24, mark 2. The second entry starts at 28, so its
    // mark is at 54 and 55.
    EXPECT_EQ(test::hexDump({bytes.begin() + 54, bytes.begin() + 56}), "FF FF") << "IsDefault of entry 2";
    EXPECT_EQ(encodePickListFile(items), bytes);
}

TEST(PickListFile, BlankAndNeverFilledEntriesAreNotWritten)
{
    // The zero-filled strings are built with a count, since a plain literal would end at its first
    // zero byte.
    struct Case { const char* name; std::string text; bool saved; };
    const Case cases[] = {
        {"ordinary text", "Pine", true},
        {"24 blanks", std::string(24, ' '), false},
        {"zero bytes of a never-filled entry", std::string(24, '\0'), false},
        {"blanks then zero byte", std::string("  ") + std::string(22, '\0'), false},
        {"blanks then text", "   x", true},
        {"byte above 127 counts as text", "\xE9t\xE9", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PickListItem item{1, c.text, 0};
        // Where char is signed, 0xE9 is negative, so comparing plain chars with a blank would take
        // it for no text.
        EXPECT_EQ(isSavedPickListItem(item), c.saved);
    }
}

class PickListSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        scratch.write("QVdata02.idx", oldFile);
        // The backup starts with content of its own, so a test can tell whether a save replaced
        // it.
        scratch.write("QVdata02.BAK", pickListFile({{9, "Very old", 0}}));
    }
    ScratchFolder scratch;
    // The blank third entry is dropped by a save.
    std::vector<std::uint8_t> oldFile = pickListFile({{1, "Pine", -1}, {1, "Oak", 0}, {2, "", 0}, {2, "Felt", 0}});
};

TEST_F(PickListSave, KeepsTheOldFileAsBackupAndWritesTheNewMarks)
{
    std::vector<PickListItem> items = decodePickListFile(oldFile);
    items[0].IsDefault = 0;
    items[1].IsDefault = -1;
    ASSERT_TRUE(SavePickList(scratch.folder(), items));
    EXPECT_EQ(scratch.bytes("QVdata02.BAK"), oldFile);
    EXPECT_EQ(scratch.bytes("QVdata02.idx"), pickListFile({{1, "Pine", 0}, {1, "Oak", -1}, {2, "Felt", 0}}));
    EXPECT_EQ(scratch.fileNames(), (std::vector<std::string>{"QVdata02.BAK", "QVdata02.idx"}));
}

TEST_F(PickListSave, SavingTwiceLeavesTheFileBeforeTheSecondSaveAsBackup)
{
    std::vector<PickListItem> items = decodePickListFile(oldFile);
    ASSERT_TRUE(SavePickList(scratch.folder(), items));
    auto afterFirst = scratch.bytes("QVdata02.idx");
    // The blank entry is still at index 2 of items, so index 3 is Felt. The first save wrote three
    // entries, and that file must become the backup.
    items[3].IsDefault = -1;
    ASSERT_TRUE(SavePickList(scratch.folder(), items));
    EXPECT_EQ(scratch.bytes("QVdata02.BAK"), afterFirst);
}

TEST_F(PickListSave, AFailedStepKeepsQVdata02)
{
    // The cases follow the order of the save. The backup is replaced once its rename has worked,
    // so it holds the old file only in the last two cases.
    struct Case { const char* name; FileOp op; const char* file; bool backupUpdated; };
    const Case cases[] = {
        {"reading the old file", FileOp::Read, "QVdata02.idx", false},
        {"writing the backup", FileOp::Write, "QVdata02.bk~", false},
        {"renaming the backup", FileOp::Rename, "QVdata02.bk~", false},
        {"writing the new file", FileOp::Write, "QVdata02.tmp", true},
        {"renaming the new file", FileOp::Rename, "QVdata02.tmp", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts both files back, because a case that gets past the backup has replaced
        // QVdata02.BAK.
        SetUp();
        std::vector<PickListItem> items = decodePickListFile(oldFile);
        items[0].IsDefault = 0;
        scratch.folder().faults = test::failNth(c.op, c.file, 1);
        PickListSaveStatus status = SavePickList(scratch.folder(), items);
        // The fault is cleared before the folder is read back and filled again.
        scratch.folder().faults = {};
        EXPECT_EQ(status.result, PickListSaveResult::FileFailed);
        EXPECT_EQ(describePickListSave(status).rfind("The material defaults were not saved: Unable to ", 0), 0u);
        EXPECT_EQ(scratch.bytes("QVdata02.idx"), oldFile);
        EXPECT_EQ(scratch.bytes("QVdata02.BAK"), c.backupUpdated ? oldFile : pickListFile({{9, "Very old", 0}}));
        EXPECT_EQ(scratch.fileNames(), (std::vector<std::string>{"QVdata02.BAK", "QVdata02.idx"}));
    }
}

TEST_F(PickListSave, MoreThan1170EntriesAreRefusedBeforeAnyFileIsTouched)
{
    std::vector<PickListItem> items(1171, PickListItem{1, "Entry", 0});
    PickListSaveStatus status = SavePickList(scratch.folder(), items);
    EXPECT_EQ(status.result, PickListSaveResult::TooManyEntries);
    EXPECT_EQ(describePickListSave(status), "The pick lists hold more than 1170 entries and cannot be saved.");
    EXPECT_EQ(scratch.bytes("QVdata02.idx"), oldFile);
    // The list is back at 1171 entries after the next line, but only 1170 of them have text, which
    // is just within the limit.
    items.pop_back();
    items.push_back(PickListItem{1, "", 0});  // blank entries are dropped, so they do not count
    EXPECT_TRUE(SavePickList(scratch.folder(), items));
    EXPECT_EQ(scratch.bytes("QVdata02.idx").size(), 1170u * 28u);
}

}  // namespace
}  // namespace qv
