/*
 * Checks the compaction of a customer data and index pair on files in a scratch folder: entries
 * that a keep rule lets through are copied in index order to scratch files, which then replace the
 * old pair. The tests store three customers out of number order, compact through the open handles
 * in the state and compare the resulting bytes. A fault injected at one step has to leave both old
 * files unchanged and no scratch file behind. Positions are one-based bytes: the 6-byte index
 * entries begin at 1, 7, 13 and 19, the 293-byte records at 1, 294, 587 and 880.
 */
#include "records/compaction.h"
#include "support/records_fixtures.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::ByteVector;
using test::CustomerFiles;
constexpr std::size_t Cust = CustomerRecordSize;


const std::vector<std::string> pairOnly{"customer.db", "customer.ix"};

TEST(CompactRecordFiles, DropsADeletedEntryAndLaysTheRecordsOutInIndexOrder)
{
    CustomerFiles files({test::customer(3, "THREE"), test::customer(1, "ONE"), test::customer(4, "FOUR")});
    // Records stand in the order given, behind the company: 3 at 294, 1 at 587, 4 at 880. The
    // index is sorted by number, so a copy in file order would fail the checks below.
    ASSERT_EQ(files.index(), test::customerIx({{0, 1}, {1, 587}, {3, 294}, {4, 880}}));
    // Customer 3 marked deleted, as the customer delete does.
    ASSERT_TRUE(files.state.CustIxFile.write(13, test::bytesOf(CustomerIndexEntry{3, 0})));
    ASSERT_TRUE(CompactRecordFiles(files.scratch.folder(), CustomerPair(files.settings), CustomerDeleteScratch,
                                   files.state.CustDbFile, files.state.CustIxFile));
    // Customer 4 moves from 880 to 587, as only the company and customer 1 stand before it now: 2
    // * 293 + 1 = 587.
    EXPECT_EQ(files.index(), test::customerIx({{0, 1}, {1, 294}, {4, 587}}));
    EXPECT_EQ(files.scratch.bytes("customer.db"),
              test::customerDb({test::customer(0, "MY COMPANY"), test::customer(1, "ONE"), test::customer(4, "FOUR")}));
    EXPECT_EQ(files.scratch.fileNames(), pairOnly);
    // The handles now read the new files.
    files.showAt(13);
    EXPECT_EQ(files.shownName(), "FOUR");
    EXPECT_EQ(files.state.CustIxFile.length(), 18);
}

TEST(CompactRecordFiles, AKeepRuleChoosesTheEntries)
{
    CustomerFiles files({test::customer(3, "THREE"), test::customer(1, "ONE"), test::customer(4, "FOUR")});
    // A cancelled new customer: every entry but the last goes through.
    auto allButLast = [](std::size_t entryNumber, std::int32_t) { return entryNumber < 4; };
    // Entry numbers count from 1 with the company as 1, so the rule keeps 1, 2 and 3 and drops
    // customer 4, although its entry holds a good position.
    ASSERT_TRUE(CompactRecordFiles(files.scratch.folder(), CustomerPair(files.settings), CustomerAbortScratch,
                                   files.state.CustDbFile, files.state.CustIxFile, allButLast));
    EXPECT_EQ(files.index(), test::customerIx({{0, 1}, {1, 294}, {3, 587}}));
    EXPECT_EQ(files.scratch.bytes("customer.db"),
              test::customerDb({test::customer(0, "MY COMPANY"), test::customer(1, "ONE"), test::customer(3, "THREE")}));
    EXPECT_EQ(files.scratch.fileNames(), pairOnly);
}

TEST(CompactRecordFiles, AFailureAnywhereLeavesTheOldPairIntactAndIsReported)
{
    struct Case { const char* name; FileOp op; const char* file; int nth; };
    // The index is renamed before the data file. In the last case the new index is therefore
    // already in place when the failure comes, and the old one has to be put back.
    const Case cases[] = {
        {"creating the scratch index", FileOp::Open, "custifildx", 1},
        {"reading a record", FileOp::Read, "customer.db", 2},
        {"writing the scratch data file", FileOp::Write, "custfil", 1},
        {"flushing the scratch index", FileOp::Flush, "custifildx", 1},
        {"renaming the scratch index over the index", FileOp::Rename, "custifildx", 1},
        {"renaming the scratch data over the data file, after the index", FileOp::Rename, "custfil", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CustomerFiles files({test::customer(3, "THREE"), test::customer(1, "ONE"), test::customer(4, "FOUR")});
        ASSERT_TRUE(files.state.CustIxFile.write(13, test::bytesOf(CustomerIndexEntry{3, 0})));
        const ByteVector oldDb = files.scratch.bytes("customer.db");
        const ByteVector oldIx = files.index();
        // Set only now, so that the file operations of the setup do not count towards nth.
        files.scratch.folder().faults = test::failNth(c.op, c.file, c.nth);
        const FileStatus status = CompactRecordFiles(files.scratch.folder(), CustomerPair(files.settings),
                                                     CustomerDeleteScratch, files.state.CustDbFile,
                                                     files.state.CustIxFile);
        EXPECT_FALSE(status.ok);
        EXPECT_EQ(status.op, c.op);
        EXPECT_EQ(status.name, c.file);
        EXPECT_EQ(files.scratch.bytes("customer.db"), oldDb);
        EXPECT_EQ(files.index(), oldIx);
        EXPECT_EQ(files.scratch.fileNames(), pairOnly);
        files.scratch.folder().faults = {};
        // Entry 19 exists only in the old index, since a compacted one ends at byte 18. Reading it
        // shows that the handles still serve the old pair.
        files.showAt(19);
        EXPECT_EQ(files.shownName(), "FOUR");
    }
}

}  // namespace
}  // namespace qv
