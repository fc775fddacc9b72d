/*
 * Runs the index rebuild and the company record start-up on files in a scratch folder and compares
 * what they leave there. A data file is written in some record order, ReindexDataFiles derives the
 * index from it, and the expected index is put together from keys and record positions. StartUp
 * joins the two steps: the rebuild runs first, then LoadOrCreateCompanyRecord works with the index
 * it left. Faults set on one named file operation show that a failing step is reported and what
 * stays as it was.
 */
#include "records/company_record.h"
#include "records/reindex.h"
#include "support/records_builders.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::ByteVector;
using test::ScratchFolder;

// Passed to test::slot, which turns a record's place in the data file into the position its index
// entry holds. Positions count bytes from 1: with customer records of 293 bytes the second record
// is at 1 + 293 = 294.
constexpr std::size_t Est = EstimateRecordSize;
constexpr std::size_t Cust = CustomerRecordSize;

std::string key(std::int16_t customer, const std::string& plan)
{
    // The number is right-aligned in five characters, so comparing keys as text also orders the
    // customers: "    7" comes before "  123". With the plan number padded to 15, a key has 20
    // characters.
    return EstimateKeyPrefix(customer) + padRight(plan, 15);
}

TEST(ReindexDataFiles, EstimatesStoredOutOfKeyOrderGetAnIndexInKeyOrder)
{
    ScratchFolder scratch;
    // Customer 7 comes up twice, with plan B stored before A, so the plan number has to settle the
    // order there. Each entry still points to the stored place: 7 / A is third and gets slot 3.
    const ByteVector db = test::estimateDb({test::estimate(7, "B"), test::estimate(3, "Z"), test::estimate(7, "A"),
                                            test::estimate(0, "OLD"), test::estimate(123, "A")});
    scratch.write("estimate.dbr", db);
    ASSERT_TRUE(ReindexDataFiles(scratch.folder(), ProgramSettings{}));
    EXPECT_EQ(scratch.bytes("estimate.ix"),
              test::estimateIx({{key(0, "OLD"), test::slot(4, Est)}, {key(3, "Z"), test::slot(2, Est)},
                                {key(7, "A"), test::slot(3, Est)}, {key(7, "B"), test::slot(1, Est)},
                                {key(123, "A"), test::slot(5, Est)}}));
    EXPECT_EQ(scratch.bytes("estimate.dbr"), db);  // the records stay where they are
}

TEST(ReindexDataFiles, ATrailingPartialRecordIsIndexedReadZeroFilled)
{
    ScratchFolder scratch;
    ByteVector db = test::estimateDb({test::estimate(9, "A")});
    const ByteVector partial = test::bytesOf(test::estimate(2, "CUT"));
    db.insert(db.end(), partial.begin(), partial.begin() + 10);  // 8 bytes of the plan number remain
    scratch.write("estimate.dbr", db);
    ASSERT_TRUE(ReindexDataFiles(scratch.folder(), ProgramSettings{}));
    // The plan part of the key still fills 15 characters: CUT and five blanks were in the file,
    // the other seven were cut off and read as zero bytes.
    const std::string cutKey = "    2CUT" + std::string(5, ' ') + std::string(7, '\0');
    EXPECT_EQ(scratch.bytes("estimate.ix"),
              test::estimateIx({{cutKey, test::slot(2, Est)}, {key(9, "A"), test::slot(1, Est)}}));
}

TEST(ReindexDataFiles, ADamagedOrMissingIndexIsRebuilt)
{
    struct Case { const char* name; bool present; ByteVector old; };
    // The index is derived from estimate.dbr alone, so a missing index, one shorter than an entry
    // and well-formed entries for other records must all end in the same single entry.
    const Case cases[] = {
        {"missing", false, {}},
        {"garbage of a partial entry", true, {0xFF, 0xFF, 0xFF}},
        {"entries of another file", true, test::estimateIx({{key(1, "GONE"), 99999}, {key(2, "GONE"), 1}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        scratch.write("estimate.dbr", test::estimateDb({test::estimate(5, "P1")}));
        if (c.present)
            scratch.write("estimate.ix", c.old);
        ASSERT_TRUE(ReindexDataFiles(scratch.folder(), ProgramSettings{}));
        EXPECT_EQ(scratch.bytes("estimate.ix"), test::estimateIx({{key(5, "P1"), 1}}));
    }
}

TEST(ReindexDataFiles, CustomerIndexInNumberOrderWithTheCompanyFirst)
{
    ScratchFolder scratch;
    // The index holds the number low byte first, so 256 is 00 01 and 1 is 01 00. Sorting by raw
    // bytes would put 256 before 1; the records are chosen so that such an order fails.
    scratch.write("customer.db", test::customerDb({test::customer(0, "MY COMPANY"), test::customer(300, "C"),
                                                   test::customer(1, "A"), test::customer(256, "B"),
                                                   test::customer(255, "D")}));
    scratch.write("customer.ix", test::customerIx({{1, 1}}));  // stale
    ASSERT_TRUE(ReindexDataFiles(scratch.folder(), ProgramSettings{}));
    EXPECT_EQ(scratch.bytes("customer.ix"), test::customerIx({{0, 1}, {1, test::slot(3, Cust)},
                                                              {255, test::slot(5, Cust)}, {256, test::slot(4, Cust)},
                                                              {300, test::slot(2, Cust)}}));
}

TEST(ReindexDataFiles, EmptyDataFilesGiveEmptyIndexesAndNoScratchFiles)
{
    ScratchFolder scratch;
    scratch.write("estimate.ix", test::estimateIx({{key(1, "GONE"), 1}}));
    ASSERT_TRUE(ReindexDataFiles(scratch.folder(), ProgramSettings{}));
    // The missing data files are created empty, and the exact list of names also proves that
    // tmpsort.idx is gone.
    EXPECT_EQ(scratch.fileNames(),
              (std::vector<std::string>{"customer.db", "customer.ix", "estimate.dbr", "estimate.ix"}));
    for (const char* name : {"customer.db", "customer.ix", "estimate.dbr", "estimate.ix"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(scratch.bytes(name).empty());
    }
}

TEST(ReindexDataFiles, AFailureIsReportedAndTheOldIndexKept)
{
    ScratchFolder scratch;
    scratch.write("estimate.dbr", test::estimateDb({test::estimate(5, "P1")}));
    const ByteVector old = test::estimateIx({{key(1, "OLD"), 1}});
    scratch.write("estimate.ix", old);
    // An index is replaced by renaming tmpsort.idx to its name, customers first, so the second
    // rename is the one for estimate.ix.
    scratch.folder().faults = test::failNth(FileOp::Rename, "tmpsort.idx", 2);  // the estimate half
    const FileStatus status = ReindexDataFiles(scratch.folder(), ProgramSettings{});
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.describe().rfind("Unable to rename tmpsort.idx", 0), 0u) << status.describe();
    EXPECT_EQ(scratch.bytes("estimate.ix"), old);
    EXPECT_FALSE(scratch.has("tmpsort.idx"));
}

TEST(ReindexDataFiles, FindsDataFilesWhateverTheirCase)
{
    ScratchFolder scratch;
    scratch.write("ESTIMATE.DBR", test::estimateDb({test::estimate(5, "P1")}));
    ASSERT_TRUE(ReindexDataFiles(scratch.folder(), ProgramSettings{}));
    EXPECT_EQ(scratch.bytes("estimate.ix"), test::estimateIx({{key(5, "P1"), 1}}));
}

// Start-up: the rebuild, then the company record created or read.
struct StartUp {
    ScratchFolder scratch;
    // A value that neither step produces, so a test can tell whether run() has replaced it.
    CustomerRecord companyInfo = test::customer(99, "NOT SET");
    // Calling this twice on one object plays a second start, because the folder keeps the files of
    // the first.
    FileStatus run()
    {
        if (auto status = ReindexDataFiles(scratch.folder(), ProgramSettings{}); !status)
            return status;
        return LoadOrCreateCompanyRecord(scratch.folder(), ProgramSettings{}, companyInfo);
    }
};

TEST(CompanyRecord, FirstStartInAnEmptyFolderWritesTheCompanyEntryAndAnEmptyRecord)
{
    StartUp start;
    ASSERT_TRUE(start.run());
    // One entry of six bytes: customer number 0 in two bytes, then position 1 in four, low byte
    // first.
    EXPECT_EQ(test::hexDump(start.scratch.bytes("customer.ix")), "00 00 01 00 00 00");
    EXPECT_EQ(start.scratch.bytes("customer.db"), ByteVector(293, 0));
    EXPECT_EQ(start.companyInfo, CustomerRecord{});
    EXPECT_EQ(start.scratch.fileNames(),
              (std::vector<std::string>{"customer.db", "customer.ix", "estimate.dbr", "estimate.ix"}));
}

TEST(CompanyRecord, SecondStartWritesNothing)
{
    StartUp start;
    ASSERT_TRUE(start.run());
    const auto dbTime = std::filesystem::last_write_time(start.scratch.path() / "customer.db");
    const auto ixTime = std::filesystem::last_write_time(start.scratch.path() / "customer.ix");
    ASSERT_TRUE(start.run());
    EXPECT_EQ(test::hexDump(start.scratch.bytes("customer.ix")), "00 00 01 00 00 00");
    EXPECT_EQ(start.scratch.bytes("customer.db"), ByteVector(293, 0));
    // Not even the rebuild touches them: the rebuilt index equals the one on disk.
    EXPECT_EQ(std::filesystem::last_write_time(start.scratch.path() / "customer.db"), dbTime);
    EXPECT_EQ(std::filesystem::last_write_time(start.scratch.path() / "customer.ix"), ixTime);
}

TEST(CompanyRecord, IsReadThroughTheFirstIndexEntry)
{
    ScratchFolder scratch;
    scratch.write("customer.db", test::customerDb({test::customer(4, "FIRST SLOT"), test::customer(0, "MY CO")}));
    // Position 294 is the second record. Code that took the first record without asking the index
    // would return customer 4.
    scratch.write("customer.ix", test::customerIx({{0, 294}, {4, 1}}));
    CustomerRecord companyInfo;
    ASSERT_TRUE(LoadOrCreateCompanyRecord(scratch.folder(), ProgramSettings{}, companyInfo));
    EXPECT_EQ(companyInfo, test::customer(0, "MY CO"));
}

TEST(CompanyRecord, AFailedFirstWriteIsReportedAndLeavesNoIndexEntry)
{
    ScratchFolder scratch;
    // The record cannot be stored, so no index entry may point to it, and the caller's record must
    // keep its old content.
    scratch.folder().faults = test::failNth(FileOp::Write, "customer.db", 1);
    CustomerRecord companyInfo = test::customer(5, "UNCHANGED");
    const FileStatus status = LoadOrCreateCompanyRecord(scratch.folder(), ProgramSettings{}, companyInfo);
    EXPECT_EQ(status.describe(), "Unable to write customer.db (injected failure)");
    EXPECT_TRUE(scratch.bytes("customer.ix").empty());
    EXPECT_EQ(companyInfo, test::customer(5, "UNCHANGED"));
}

TEST(CompanyRecord, AFolderThatCannotBeOpenedIsReported)
{
    ScratchFolder scratch;
    scratch.folder().faults = test::failNth(FileOp::Open, "customer.ix", 1);
    CustomerRecord companyInfo;
    const FileStatus status = LoadOrCreateCompanyRecord(scratch.folder(), ProgramSettings{}, companyInfo);
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.describe(), "Unable to open customer.ix (injected failure)");
}

}  // namespace
}  // namespace qv
