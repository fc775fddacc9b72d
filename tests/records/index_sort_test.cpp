/*
 * Runs SortIndexFile on index files in a scratch folder and compares the result byte for byte with
 * an order worked out independently or written by hand. Estimate entries are 24 bytes and sort by
 * plain bytes; customer entries are 6 bytes and sort by number, which the last argument selects.
 * The file sizes step across the 1000-entry chunk limit, so one chunk, several chunks and their
 * merge are all run. Most tests also list the folder, because no temporary file may remain after
 * success or failure.
 */
#include "records/index_sort.h"
#include "records/reindex.h"
#include "support/records_builders.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <sys/stat.h>

namespace qv {
namespace {

using test::ByteVector;
using test::ScratchFolder;

// Estimate-index-like entries: a random key over a few customers, then the position.
ByteVector randomEstimateEntries(std::size_t count, unsigned seed)
{
    // 50 customers and 40 plans allow 2000 different keys, so 2500 entries are sure to repeat
    // some. Positions never repeat, which leaves one correct order for equal keys too.
    std::mt19937 random(seed);
    ByteVector file;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string key = EstimateKeyPrefix(static_cast<std::int16_t>(random() % 50)) +
                                padRight(std::to_string(random() % 40), 15);
        auto bytes = test::bytesOf(EstimateIndexEntry{key, static_cast<std::int32_t>(i * 1462 + 1)});
        file.insert(file.end(), bytes.begin(), bytes.end());
    }
    return file;
}

// The order by plain unsigned byte comparison, worked out apart from the sort under test.
ByteVector sortedByBytes(const ByteVector& file, std::size_t entryLength)
{
    std::vector<std::string> entries;
    // Stops before an entry that would run past the end, so a partial tail is left out of the
    // expected result.
    for (std::size_t p = 0; p + entryLength <= file.size(); p += entryLength)
        entries.emplace_back(file.begin() + p, file.begin() + p + entryLength);
    std::sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
        // Plain char may be signed, and then a byte such as 0xB7 would compare below 0x05. The
        // comparison covers the position bytes as well as the key, so entries that tie are
        // identical and the unstable std::sort cannot change the result.
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    });
    ByteVector sorted;
    for (const auto& entry : entries)
        sorted.insert(sorted.end(), entry.begin(), entry.end());
    return sorted;
}

TEST(SortIndexFile, SortsEveryChunkLayout)
{
    struct Case { const char* name; std::size_t entries; };
    const Case cases[] = {
        {"one entry, one chunk with a sentinel", 1},
        {"two entries", 2},
        {"exactly one full chunk", 1000},
        {"a full chunk and a chunk of one", 1001},
        {"chunks of 1000, 1000 and 500", 2500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        // The entry count doubles as the seed, giving each case its own repeatable data.
        const ByteVector input = randomEstimateEntries(c.entries, static_cast<unsigned>(c.entries));
        scratch.write("estimate.ix", input);
        ASSERT_TRUE(SortIndexFile(scratch.folder(), "estimate.ix", 24, false));
        EXPECT_EQ(scratch.bytes("estimate.ix"), sortedByBytes(input, 24));
        EXPECT_EQ(scratch.fileNames(), std::vector<std::string>{"estimate.ix"});
    }
}

TEST(SortIndexFile, AnEmptyIndexIsLeftAsItIsWithNoScratchFile)
{
    ScratchFolder scratch;
    // With no whole entry to sort, the file keeps its three bytes; the partial tail is dropped
    // only when whole entries come before it, as in the next test.
    scratch.write("estimate.ix", {1, 2, 3});  // shorter than one entry
    ASSERT_TRUE(SortIndexFile(scratch.folder(), "estimate.ix", 24, false));
    EXPECT_EQ(scratch.bytes("estimate.ix"), (ByteVector{1, 2, 3}));
    EXPECT_EQ(scratch.fileNames(), std::vector<std::string>{"estimate.ix"});
}

TEST(SortIndexFile, DropsATrailingPartialEntry)
{
    ScratchFolder scratch;
    ByteVector input = randomEstimateEntries(1001, 5);
    // Copied before the tail is added, so it holds just the 1001 whole entries. The seven extra
    // bytes begin with 99999, which would sort last if they were taken for an entry.
    ByteVector whole = input;
    input.insert(input.end(), {'9', '9', '9', '9', '9', 'Z', 0x01});
    scratch.write("estimate.ix", input);
    ASSERT_TRUE(SortIndexFile(scratch.folder(), "estimate.ix", 24, false));
    EXPECT_EQ(scratch.bytes("estimate.ix"), sortedByBytes(whole, 24));
}

// The inode tells a file left alone from one replaced by a rename.
std::uintmax_t inodeOf(const std::filesystem::path& path)
{
    // The struct keyword is required, because stat is also the name of the function called below.
    struct stat info {};
    ::stat(path.c_str(), &info);
    return static_cast<std::uintmax_t>(info.st_ino);
}

TEST(SortIndexFile, AnIndexAlreadyInOrderIsLeftUntouched)
{
    ScratchFolder scratch;
    const ByteVector sorted = sortedByBytes(randomEstimateEntries(2500, 3), 24);
    scratch.write("estimate.ix", sorted);
    // Read before the sort, since a sorted copy renamed into place would have the same bytes and
    // only the inode would differ. With 2500 entries the order has to hold across chunk borders as
    // well.
    const auto inode = inodeOf(scratch.path() / "estimate.ix");
    ASSERT_TRUE(SortIndexFile(scratch.folder(), "estimate.ix", 24, false));
    EXPECT_EQ(inodeOf(scratch.path() / "estimate.ix"), inode);
    EXPECT_EQ(scratch.bytes("estimate.ix"), sorted);
    EXPECT_EQ(scratch.fileNames(), std::vector<std::string>{"estimate.ix"});
}

TEST(SortIndexFile, AnIndexInOrderWithATrailingPartialEntryIsStillReplaced)
{
    ScratchFolder scratch;
    const ByteVector sorted = sortedByBytes(randomEstimateEntries(1500, 4), 24);
    // The entries are in order, yet the file is one byte too long: 1500 * 24 + 1. Being in order
    // is not enough to leave it alone, as the extra byte has to go.
    ByteVector input = sorted;
    input.push_back(0x41);
    scratch.write("estimate.ix", input);
    ASSERT_TRUE(SortIndexFile(scratch.folder(), "estimate.ix", 24, false));
    EXPECT_EQ(scratch.bytes("estimate.ix"), sorted);
    EXPECT_EQ(scratch.fileNames(), std::vector<std::string>{"estimate.ix"});
}

TEST(SortIndexFile, CustomerNumbersSortNumericallyAfterTheCompany)
{
    ScratchFolder scratch;
    // 256 is 00 01 and 255 is FF 00 on disk: only the numeric key puts 255 first.
    scratch.write("customer.ix", test::customerIx({{0, 1}, {300, 294}, {1, 587}, {160, 880}, {128, 1173},
                                                   {256, 1466}, {159, 1759}, {127, 2052}, {255, 2345}}));
    // An entry is a two-byte number and a four-byte position, both low byte first; true asks for
    // the number to be compared as a value.
    ASSERT_TRUE(SortIndexFile(scratch.folder(), "customer.ix", 6, true));
    EXPECT_EQ(scratch.bytes("customer.ix"), test::customerIx({{0, 1}, {1, 587}, {127, 2052}, {128, 1173}, {159, 1759},
                                                              {160, 880}, {255, 2345}, {256, 1466}, {300, 294}}));
}

TEST(SortIndexFile, EqualNumbersFollowTheBytesOfTheirPositions)
{
    ScratchFolder scratch;
    // The positions compare as stored bytes, not as values: 0x0201 is 01 02 on disk and comes
    // before 0x0102, which is 02 01, although it is the larger number.
    scratch.write("customer.ix", test::customerIx({{5, 0x0103}, {0, 1}, {5, 0x0201}, {5, 0x0102}}));
    ASSERT_TRUE(SortIndexFile(scratch.folder(), "customer.ix", 6, true));
    EXPECT_EQ(scratch.bytes("customer.ix"), test::customerIx({{0, 1}, {5, 0x0201}, {5, 0x0102}, {5, 0x0103}}));
}

TEST(SortIndexFile, TheCompanyEntryStaysFirstBesideAnotherNumberZero)
{
    ScratchFolder scratch;
    // A stray customer numbered 0 at position 0x0E00 (low byte 0) would sort before {0, 1}.
    scratch.write("customer.ix", test::customerIx({{4, 294}, {0, 0x0E00}, {0, 1}, {-3, 587}}));
    ASSERT_TRUE(SortIndexFile(scratch.folder(), "customer.ix", 6, true));
    // -3 ends up after 4, where its unsigned 16-bit value 65533 belongs, so negative numbers do
    // not come before the company.
    EXPECT_EQ(scratch.bytes("customer.ix"), test::customerIx({{0, 1}, {0, 0x0E00}, {4, 294}, {-3, 587}}));
}

TEST(SortIndexFile, AFailedStepKeepsTheOldIndexAndReportsIt)
{
    // nth counts the matching operations on that file: Write with 2 on tmpsort.chk lets the first
    // chunk through and fails the second.
    struct Case { const char* name; FileOp op; const char* file; int nth; };
    const Case cases[] = {
        {"rename of the sorted copy", FileOp::Rename, "tmpsort.idx", 1},
        {"flush of the sorted copy", FileOp::Flush, "tmpsort.idx", 1},
        {"a write in the middle of the merge", FileOp::Write, "tmpsort.idx", 3},
        {"spilling the second chunk", FileOp::Write, "tmpsort.chk", 2},
        {"reading the index", FileOp::Read, "estimate.ix", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        // 2500 entries make three chunks, enough for a second spill and a third write during the
        // merge to happen at all. If a step were never reached, the sort would succeed and the
        // case would fail.
        const ByteVector input = randomEstimateEntries(2500, 9);
        scratch.write("estimate.ix", input);
        scratch.folder().faults = test::failNth(c.op, c.file, c.nth);
        const FileStatus status = SortIndexFile(scratch.folder(), "estimate.ix", 24, false);
        EXPECT_FALSE(status.ok);
        EXPECT_EQ(status.op, c.op);
        // A failed rename is reported under the name of the temporary file, not that of the index
        // it was to replace.
        EXPECT_EQ(status.name, c.file);
        EXPECT_EQ(scratch.bytes("estimate.ix"), input);
        EXPECT_EQ(scratch.fileNames(), std::vector<std::string>{"estimate.ix"});
    }
}

TEST(IndexEntryLess, ComparesUnsignedBytes)
{
    // The second byte is the same in all three, so the first decides: 0x20, then 0x30, then 0xE9.
    // Compared as signed bytes, 0xE9 would be -23 and come first.
    const std::uint8_t blank[] = {' ', 'A'};
    const std::uint8_t high[] = {0xE9, 'A'};
    const std::uint8_t digit[] = {'0', 'A'};
    EXPECT_TRUE(indexEntryLess(blank, digit, 2, false));
    EXPECT_TRUE(indexEntryLess(digit, high, 2, false));
    EXPECT_FALSE(indexEntryLess(high, digit, 2, false));
}

}  // namespace
}  // namespace qv
