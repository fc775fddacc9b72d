/*
 * Exercises RecordFile and the folder that opens it, on real files in a scratch folder: reading
 * and writing at one-based positions, finding names in any case, and replacing a file through a
 * temporary one. Injected faults make a chosen step fail, so the tests can check that the old file
 * survives and the status names the step.
 */
#include "records/record_file.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::ScratchFolder;

TEST(RecordFile, OpenCreatesAMissingFileEmpty)
{
    ScratchFolder scratch;
    RecordFile file;
    ASSERT_TRUE(scratch.folder().open("customer.db", file));
    EXPECT_EQ(file.length(), 0);
    EXPECT_TRUE(scratch.has("customer.db"));
}

TEST(RecordFile, ReadsPastTheEndAsZeroBytes)
{
    ScratchFolder scratch;
    scratch.write("data", {1, 2, 3});
    RecordFile file;
    ASSERT_TRUE(scratch.folder().open("data", file));
    // Filled with 0xEE so that a byte the read left alone could not pass for a zero. Reading five
    // bytes from position 2 of a three-byte file still succeeds, giving 2, 3 and three zeros.
    std::vector<std::uint8_t> buffer(5, 0xEE);
    ASSERT_TRUE(file.read(2, buffer));
    EXPECT_EQ(buffer, (std::vector<std::uint8_t>{2, 3, 0, 0, 0}));
}

TEST(RecordFile, WritesAtOneBasedPositions)
{
    ScratchFolder scratch;
    RecordFile file;
    ASSERT_TRUE(scratch.folder().open("data", file));
    const std::uint8_t first[] = {0xAA, 0xBB};
    ASSERT_TRUE(file.write(1, first));
    const std::uint8_t later[] = {0xCC};
    // The file holds two bytes, so writing at position 4 skips position 3, which must read as
    // zero.
    ASSERT_TRUE(file.write(4, later));
    file.close();
    EXPECT_EQ(scratch.bytes("data"), (std::vector<std::uint8_t>{0xAA, 0xBB, 0x00, 0xCC}));
}

TEST(RecordFile, NamesAreFoundWithoutRegardToCase)
{
    ScratchFolder scratch;
    scratch.write("QVDATA01.IDX", {7});
    EXPECT_TRUE(scratch.folder().exists("QVdata01.idx"));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(scratch.folder().readAll("qvdata01.idx", bytes));
    EXPECT_EQ(bytes, std::vector<std::uint8_t>{7});
    RecordFile created;
    ASSERT_TRUE(scratch.folder().open("Customer.DB", created));
    created.close();
    EXPECT_TRUE(scratch.has("Customer.DB"));  // a new file gets the spelling it was given
}

TEST(RecordFile, ReplaceKeepsTheOldFileWhenAnyStepFails)
{
    for (FileOp op : {FileOp::Open, FileOp::Write, FileOp::Flush, FileOp::Rename}) {
        SCOPED_TRACE(static_cast<int>(op));
        ScratchFolder scratch;
        scratch.write("prices", {1, 1, 1});
        // The faults are tied to the temporary name, the rename included, since that is the file
        // being renamed. Whichever step fails, prices must be intact and prices.new gone.
        scratch.folder().faults = test::failNth(op, "prices.new", 1);
        const std::uint8_t replacement[] = {2, 2};
        FileStatus status = scratch.folder().replaceFile("prices", "prices.new", replacement);
        EXPECT_FALSE(status);
        EXPECT_EQ(scratch.bytes("prices"), (std::vector<std::uint8_t>{1, 1, 1}));
        EXPECT_FALSE(scratch.has("prices.new"));
    }
}

TEST(RecordFile, ReplaceRenamesOverTheOldSpelling)
{
    ScratchFolder scratch;
    scratch.write("QVDATA04.DAT", {1});
    const std::uint8_t replacement[] = {9, 9};
    ASSERT_TRUE(scratch.folder().replaceFile("qvdata04.dat", "qvdata04.new", replacement));
    // Exactly one file may remain, under its old spelling. On a case-sensitive file system,
    // renaming to the name as passed in would leave a second file beside the old one.
    EXPECT_EQ(scratch.fileNames(), std::vector<std::string>{"QVDATA04.DAT"});
    EXPECT_EQ(scratch.bytes("QVDATA04.DAT"), (std::vector<std::uint8_t>{9, 9}));
}

TEST(RecordFile, InjectedFailuresNameTheStepAndTheFile)
{
    ScratchFolder scratch;
    scratch.folder().faults = test::failNth(FileOp::Write, "customer.ix", 1);
    RecordFile file;
    // Opening works because the fault matches only writes to this file.
    ASSERT_TRUE(scratch.folder().open("customer.ix", file));
    // A customer index entry: number 0, then position 1 in four bytes, low byte first.
    const std::uint8_t entry[] = {0, 0, 1, 0, 0, 0};
    FileStatus status = file.write(1, entry);
    EXPECT_FALSE(status);
    EXPECT_EQ(status.op, FileOp::Write);
    EXPECT_EQ(status.describe(), "Unable to write customer.ix (injected failure)");
    EXPECT_TRUE(file.write(1, entry));  // only the first try fails
}

}  // namespace
}  // namespace qv
