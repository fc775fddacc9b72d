/*
 * Checks storing, stepping through, finding and deleting estimates kept as fixed-size records in
 * one file and sorted keys in another. A key joins the customer number and the plan number; its
 * 24-byte index entry also holds the record's position, so index entries start at 1, 25, 49 and so
 * on. Append adds a record at the end and its entry in key order, update rewrites the loaded
 * record and moves its entry when the key has changed, and delete compacts both files. The state
 * links the calls: EstIxPos is the current entry, EstIxEntry its contents and CurrentEstimate the
 * record.
 */
#include "records/estimate_file.h"
#include "support/records_fixtures.h"

#include <gtest/gtest.h>
#include <tuple>

namespace qv {
namespace {

using test::ByteVector;
using test::EstimateFiles;
using Messages = std::vector<std::string>;
constexpr std::size_t Est = EstimateRecordSize;

// Builds the key independently of the record encoder. The plan is padded to 15 characters so that
// keys have equal length and compare character by character.
std::string key(std::int16_t customer, const std::string& plan) { return EstimateKeyPrefix(customer) + padRight(plan, 15); }

// Stored out of key order: slot 1 is customer 7 "B", slot 2 customer 3 "A", ...
std::vector<EstimateRecord> fiveEstimates()
{
    return {test::estimate(7, "B"), test::estimate(3, "A"), test::estimate(12, "A"), test::estimate(0, "OLD"),
            test::estimate(7, "A")};
}

TEST(AppendEstimate, TheNewEntryLandsInKeyOrder)
{
    struct Case { const char* name; std::int16_t customer; const char* plan; std::int32_t position; };
    // Before the append the index holds 0 OLD at 1, 3 A at 25, 7 A at 49, 7 B at 73 and 12 A at
    // 97. Plan AB of customer 7 sorts behind A and before B, so it takes 73 and pushes B to 97. An
    // equal key goes behind the one already there, which keeps duplicates in the order of their
    // arrival.
    const Case cases[] = {
        {"between two plans of one customer", 7, "AB", 73},
        {"the smallest key goes to position 1", 0, "AAA", 1},
        {"the largest key stays at the end", 32766, "Z", 121},
        {"behind an equal key", 7, "A", 73},
        {"lower case sorts after upper case", 3, "a", 49},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EstimateFiles files(fiveEstimates());
        const ByteVector oldData = files.data();
        std::vector<std::string> expectedKeys = files.keys();
        const std::string newKey = key(c.customer, c.plan);
        // Turns the one-based byte position into a vector index: 73 gives (73 - 1) / 24 = 3, the
        // fourth key.
        expectedKeys.insert(expectedKeys.begin() + (c.position - 1) / 24, newKey);
        files.state.CurrentEstimate = test::estimate(c.customer, c.plan);
        files.state.CurrentEstimate.Specs.HeatedArea = 1850;
        ASSERT_TRUE(AppendEstimate(files.state));
        EXPECT_EQ(files.keys(), expectedKeys);
        EXPECT_EQ(files.state.EstIxPos, c.position);
        // Five records are on file, so the new one takes slot 6 wherever its key lands. Only the
        // index is sorted.
        EXPECT_EQ(files.state.EstRecPos, test::slot(6, Est));
        EXPECT_EQ(files.state.EstIxEntry, (EstimateIndexEntry{newKey, test::slot(6, Est)}));
        const ByteVector index = files.index();
        // Compares the stored bytes of the entry and not just the key, as a right key with a wrong
        // record position would bring up another estimate.
        EXPECT_EQ(ByteVector(index.begin() + c.position - 1, index.begin() + c.position + 23),
                  test::bytesOf(files.state.EstIxEntry));
        ByteVector expectedData = oldData;
        const ByteVector record = test::bytesOf(files.state.CurrentEstimate);
        expectedData.insert(expectedData.end(), record.begin(), record.end());
        // The old records must be unchanged, with the new one directly behind them.
        EXPECT_EQ(files.data(), expectedData);
    }
}

TEST(AppendEstimate, IntoEmptyFilesAndBesideAPartialLastRecord)
{
    EstimateFiles files({});
    files.state.CurrentEstimate = test::estimate(4, "P");
    // With no entry to compare against, the new one becomes the first, at position 1.
    ASSERT_TRUE(AppendEstimate(files.state));
    EXPECT_EQ(files.index(), test::estimateIx({{key(4, "P"), 1}}));
    EXPECT_EQ(files.state.EstIxPos, 1);

    // A cut last record keeps its slot (the rebuild indexes it); the new one goes behind it.
    ByteVector data = files.data();
    data.resize(Est + 100);
    files.scratch.write("estimate.dbr", data);
    // The data file was replaced from outside the state, so it has to be opened again before the
    // append works out the next slot.
    ASSERT_TRUE(OpenEstimateFiles(files.scratch.folder(), files.settings, files.state));
    files.state.CurrentEstimate = test::estimate(5, "Q");
    ASSERT_TRUE(AppendEstimate(files.state));
    // One full record and 100 bytes of a second count as two slots. The append therefore starts at
    // slot 3, and the file grows to three full records.
    EXPECT_EQ(files.state.EstRecPos, test::slot(3, Est));
    EXPECT_EQ(files.data().size(), 3 * Est);
}

TEST(UpdateEstimate, ARewriteInPlaceChangesNoOtherByte)
{
    EstimateFiles files(fiveEstimates());
    files.loadAt(49);  // customer 7 "A", in slot 5
    ASSERT_EQ(files.state.EstIxEntry.EstIxRecPos, test::slot(5, Est));
    const ByteVector oldData = files.data();
    const ByteVector oldIndex = files.index();
    files.state.CurrentEstimate.Specs.RoofArea = 2400;
    // An edit in an array element besides the one in Specs, so that the rewrite is seen to cover
    // both parts of the record.
    files.state.CurrentEstimate.RoofSections[10].RafterRun = 150;
    ASSERT_TRUE(UpdateEstimate(files.state));
    ByteVector expected = oldData;
    const ByteVector record = test::bytesOf(files.state.CurrentEstimate);
    // Slot 5 begins at zero-based offset 4 * Est. Only that stretch may differ from the old data.
    std::copy(record.begin(), record.end(), expected.begin() + 4 * Est);
    EXPECT_EQ(files.data(), expected);
    // Number and plan were not edited, so the key is the same and the index has to stay byte for
    // byte as it was.
    EXPECT_EQ(files.index(), oldIndex);
    EXPECT_EQ(files.state.EstIxPos, 49);
}

TEST(UpdateEstimate, ANewKeyMovesTheEntryToItsPlace)
{
    struct Case { const char* name; const char* plan; std::int32_t position; std::vector<std::string> keys; };
    // Index before the update: A at 1, B at 25, C at 49, D at 73. Moving stops as soon as the
    // neighbour is not strictly out of order, so an equal key is not passed from either side. B
    // changed to A stays at 25 behind the old A, while B changed to D passes C and stops at 49 in
    // front of the old D. An append differs, since it puts an equal key last.
    const Case cases[] = {
        {"B to A: backward past every greater key, behind the equal one", "A", 25,
         {key(5, "A"), key(5, "A"), key(5, "C"), key(5, "D")}},
        {"B to 0: backward to the front", "0", 1, {key(5, "0"), key(5, "A"), key(5, "C"), key(5, "D")}},
        {"B to Z: forward past every smaller key", "Z", 73, {key(5, "A"), key(5, "C"), key(5, "D"), key(5, "Z")}},
        {"B to CC: forward behind C only", "CC", 49, {key(5, "A"), key(5, "C"), key(5, "CC"), key(5, "D")}},
        {"B to D: forward in front of the equal one", "D", 49, {key(5, "A"), key(5, "C"), key(5, "D"), key(5, "D")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EstimateFiles files({test::estimate(5, "D"), test::estimate(5, "B"), test::estimate(5, "A"),
                             test::estimate(5, "C")});
        files.loadAt(25);
        ASSERT_EQ(trimBlanks(files.state.CurrentEstimate.PlanNumber), "B");
        files.state.CurrentEstimate.PlanNumber = padRight(c.plan, 15);
        ASSERT_TRUE(UpdateEstimate(files.state));
        EXPECT_EQ(files.keys(), c.keys);
        EXPECT_EQ(files.state.EstIxPos, c.position);
        // The slot tells the moved entry from the one with the equal key. B was stored second, and
        // its record stays in slot 2 under any new plan.
        EXPECT_EQ(files.state.EstIxEntry, (EstimateIndexEntry{key(5, c.plan), test::slot(2, Est)}));
        files.loadAt(c.position);
        EXPECT_EQ(files.state.CurrentEstimate.PlanNumber, padRight(c.plan, 15));
    }
}

TEST(UpdateEstimate, WritesAtTheRecordOfTheEntryReadWhenTheEstimateWasLoaded)
{
    EstimateFiles files(fiveEstimates());
    files.loadAt(1);  // customer 0 "OLD" in slot 4
    // Position and loaded entry now disagree on purpose. The record is written where EstIxEntry
    // points, slot 4, but the entry is written at EstIxPos, so key 0 OLD takes the place of
    // customer 3's key. Callers have to keep the two in step.
    files.state.EstIxPos = 25;  // moved on without reading the entry there
    ASSERT_TRUE(UpdateEstimate(files.state));
    EXPECT_EQ(files.data(), test::estimateDb(fiveEstimates()));  // slot 4 rewritten with its own bytes
    EXPECT_EQ(files.keys(), (std::vector<std::string>{key(0, "OLD"), key(0, "OLD"), key(7, "A"), key(7, "B"),
                                                      key(12, "A")}));
}

TEST(AppendEstimate, BothWritersRefuseACustomerNumberOutsideZeroTo32766)
{
    // One value just below the range, one just above it and one far below. All fit in 16 bits, so
    // the type alone does not keep them out.
    for (std::int16_t number : {std::int16_t{-1}, std::int16_t{32767}, std::int16_t{-10000}}) {
        SCOPED_TRACE(number);
        EstimateFiles files(fiveEstimates());
        const ByteVector oldData = files.data();
        const ByteVector oldIndex = files.index();
        files.state.CurrentEstimate = test::estimate(number, "X");
        FileStatus status = AppendEstimate(files.state);
        EXPECT_EQ(status.describe(), "Unable to write estimate.dbr (customer number " + std::to_string(number) +
                                         " is outside 0 to 32766)");
        files.loadAt(25);
        // The loaded estimate is valid, so only the edited number can cause this refusal. It has
        // to come before the record is written, or the data file would carry a number that the
        // index does not.
        files.state.CurrentEstimate.CustomerNumber = number;
        EXPECT_FALSE(UpdateEstimate(files.state).ok);
        EXPECT_EQ(files.data(), oldData);
        EXPECT_EQ(files.index(), oldIndex);
    }
}

TEST(StepEstimate, StepsWithoutWrapping)
{
    struct Case { const char* name; std::int32_t from; int direction; std::int32_t to; Messages messages; };
    // With five entries the last starts at 4 * 24 + 1 = 97. Both ends show the current estimate
    // again with a message, and direction 0 reads it again without one.
    const Case cases[] = {
        {"next", 25, +1, 49, {}},
        {"previous", 25, -1, 1, {}},
        {"past the last shows the last again", 97, +1, 97, {"0 End Of File|Quorvant Help Notice"}},
        {"before the first", 1, -1, 1, {"0 Beginning Of File|Quorvant Help Notice"}},
        {"again", 73, 0, 73, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EstimateFiles files(fiveEstimates());
        files.state.EstIxPos = c.from;
        const EstimateResult result = StepEstimate(files.state, c.direction, files.settings, files.recorder);
        ASSERT_TRUE(result.status);
        EXPECT_TRUE(result.shown);
        EXPECT_EQ(files.state.EstIxPos, c.to);
        // Ties the record that was read to the key at the target position, so an entry pointing to
        // the wrong slot would fail here.
        EXPECT_EQ(EstimateKey(files.state.CurrentEstimate), files.keys()[static_cast<std::size_t>(c.to - 1) / 24]);
        EXPECT_EQ(files.state.EstIxEntry.EstimateKey, EstimateKey(files.state.CurrentEstimate));
        EXPECT_EQ(files.messages.messages, c.messages);
    }
}

TEST(StepEstimate, OnAnEmptyIndexDoesNothing)
{
    EstimateFiles files({});
    files.state.EstIxPos = 1;
    // Stands for an estimate already on the form. With no entry to step to, it must survive
    // untouched.
    files.state.CurrentEstimate = test::estimate(9, "KEPT");
    const EstimateResult result = StepEstimate(files.state, +1, files.settings, files.recorder);
    EXPECT_TRUE(result.status);
    EXPECT_FALSE(result.shown);
    EXPECT_EQ(files.state.EstIxPos, 1);
    EXPECT_EQ(files.state.CurrentEstimate, test::estimate(9, "KEPT"));
    EXPECT_TRUE(files.messages.messages.empty());
}

TEST(FindFirstEstimate, FindsTheCustomersFirstEntry)
{
    // Index order: 0 OLD, 3 A, 7 A, 7 A, 7 B, 12 A, 400 X
    const std::vector<EstimateRecord> records{test::estimate(7, "B"), test::estimate(3, "A"), test::estimate(7, "A"),
                                              test::estimate(12, "A"), test::estimate(0, "OLD"),
                                              test::estimate(7, "A"), test::estimate(400, "X")};
    struct Case { const char* name; std::int16_t customer; std::int16_t after; std::int32_t position; };
    // The entries start at 1, 25, 49, 73, 97, 121 and 145. Customer 7 owns 49, 73 and 97, and the
    // search must return 49 even if it meets one of the others first. Customer 8 falls between 97
    // and 121, and 32766 behind 145, so both searches end without a match.
    const Case cases[] = {
        {"the company's, first in the index", 0, 0, 1},
        {"alone", 3, 3, 25},
        {"the first of duplicates", 7, 7, 49},
        {"the last customer", 400, 400, 145},
        {"a negative number: no key carries it", -5, -1, 0},
        {"between two customers", 8, -1, 0},
        {"after the last key", 32766, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EstimateFiles files(records);
        // 0 is not a valid position, so a hit has to set it, and in the cases without a match it
        // must still be 0.
        files.state.EstIxPos = 0;
        // The number is passed by reference and carries the answer back: unchanged on a hit, -1 on
        // a miss. The status only tells whether the files could be read, so it is true for both. A
        // caller that needs the number later must keep a copy.
        std::int16_t custNo = c.customer;
        ASSERT_TRUE(FindFirstEstimate(files.state, custNo));
        EXPECT_EQ(custNo, c.after);
        EXPECT_EQ(files.state.EstIxPos, c.position);
    }
}

TEST(FindFirstEstimate, OnOneEntryAndOnAnEmptyIndex)
{
    EstimateFiles one({test::estimate(7, "A")});
    std::int16_t custNo = 7;
    ASSERT_TRUE(FindFirstEstimate(one.state, custNo));
    EXPECT_EQ(custNo, 7);
    EXPECT_EQ(one.state.EstIxPos, 1);
    // Set again before each search, because the call may have replaced it with -1.
    custNo = 8;
    ASSERT_TRUE(FindFirstEstimate(one.state, custNo));
    EXPECT_EQ(custNo, -1);
    custNo = 2;  // before the first key
    ASSERT_TRUE(FindFirstEstimate(one.state, custNo));
    EXPECT_EQ(custNo, -1);

    // Nothing on file: nothing is read (a read would fail here).
    EstimateFiles none({});
    // Fails reads on any file, not just a chosen one, so a single read of either file would turn
    // the status false.
    none.scratch.folder().faults.fails = [](FileOp op, std::string_view) { return op == FileOp::Read; };
    custNo = 7;
    ASSERT_TRUE(FindFirstEstimate(none.state, custNo));
    EXPECT_EQ(custNo, -1);
}

TEST(DeleteEstimate, CompactsThePairInIndexOrder)
{
    EstimateFiles files(fiveEstimates());
    files.state.EstIxPos = 49;  // customer 7 "A"
    // The entry to drop is the one at EstIxPos. No estimate needs to be loaded first.
    ASSERT_TRUE(DeleteEstimate(files.scratch.folder(), files.settings, files.state));
    // The records are laid out again in index order, so the slots now run 1 to 4 along with the
    // keys. Before, they were 4, 2, 1 and 3 for the same entries.
    EXPECT_EQ(files.index(), test::estimateIx({{key(0, "OLD"), test::slot(1, Est)}, {key(3, "A"), test::slot(2, Est)},
                                               {key(7, "B"), test::slot(3, Est)}, {key(12, "A"), test::slot(4, Est)}}));
    EXPECT_EQ(files.data(), test::estimateDb({test::estimate(0, "OLD"), test::estimate(3, "A"), test::estimate(7, "B"),
                                              test::estimate(12, "A")}));
    EXPECT_EQ(files.scratch.fileNames(), (std::vector<std::string>{"estimate.dbr", "estimate.ix"}));
    // The count is taken through the state, which shows that its handles moved on to the compacted
    // files.
    EXPECT_EQ(EstimateEntryCount(files.state), 4);
}

TEST(DeleteEstimate, AFailedCompactionKeepsBothFiles)
{
    EstimateFiles files(fiveEstimates());
    const ByteVector oldData = files.data();
    const ByteVector oldIndex = files.index();
    files.state.EstIxPos = 49;
    // The failure comes at the rename of a scratch file, after the copying is done. The old pair
    // must still be there in full.
    files.scratch.folder().faults = test::failNth(FileOp::Rename, "estfil", 1);
    const FileStatus status = DeleteEstimate(files.scratch.folder(), files.settings, files.state);
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.describe(), "Unable to rename estfil (injected failure)");
    EXPECT_EQ(files.data(), oldData);
    EXPECT_EQ(files.index(), oldIndex);
}

// Every write a store makes, failed in turn: neither file changes, the position stays, and the
// same store with the fault lifted lands once.
TEST(EstimateStores, AFailedWriteChangesNeitherFile)
{
    struct Case { const char* name; bool append; std::int32_t position; std::int16_t customer; const char* plan; };
    // The cases cover both directions of moving entries. Changing 12 A at 97 to 0 A takes it to
    // the front, past four entries, and changing 3 A at 25 to 32000 Z takes it to the end. Appends
    // do not load anything, so their position is unused.
    const Case cases[] = {
        {"append at the front", true, 0, 0, "AAA"},
        {"append at the end", true, 0, 32766, "Z"},
        {"rewrite in place", false, 49, 7, "A"},
        {"rewrite moving back", false, 97, 0, "A"},
        {"rewrite moving forward", false, 25, 32000, "Z"},
    };
    for (const Case& c : cases) {
        for (const char* file : {"estimate.dbr", "estimate.ix"}) {
            // Starts with the first write and goes on until the store succeeds in spite of the
            // fault, so the number of writes need not be known here. A store that does not write
            // to the file at all leaves the loop at n = 1.
            for (int n = 1;; ++n) {
                SCOPED_TRACE(std::string(c.name) + ", write " + std::to_string(n) + " of " + file);
                // Built afresh for each n, because the retry at the end of a round changes the
                // files.
                EstimateFiles files(fiveEstimates());
                if (!c.append)
                    files.loadAt(c.position);
                const ByteVector oldData = files.data();
                const ByteVector oldIndex = files.index();
                const EstimateFileState& state = files.state;
                // make_tuple copies the three values. The reference above would follow the store
                // and always compare equal to itself.
                const auto before = std::make_tuple(state.EstIxPos, state.EstIxEntry, state.EstRecPos);
                files.state.CurrentEstimate = test::estimate(c.customer, c.plan);
                files.state.CurrentEstimate.Specs.HeatedArea = 1850;
                auto store = [&] { return c.append ? AppendEstimate(files.state) : UpdateEstimate(files.state); };
                files.scratch.folder().faults = test::failNth(FileOp::Write, file, n);
                const FileStatus failed = store();
                // Lifted before anything else, so that the retry below can write.
                files.scratch.folder().faults = {};
                if (failed)
                    break;  // this store makes fewer writes: every one has failed once
                // Holds for a fault in the second file as well: whatever had been written to the
                // first one by then must have been taken back.
                EXPECT_EQ(files.data(), oldData);
                EXPECT_EQ(files.index(), oldIndex);
                EXPECT_EQ(std::make_tuple(state.EstIxPos, state.EstIxEntry, state.EstRecPos), before);
                ASSERT_TRUE(store());
                // An append that left half of its work behind would give 7 entries or a second
                // extra record after the retry. Exactly one more of each is allowed, and none for
                // a rewrite.
                EXPECT_EQ(EstimateEntryCount(files.state), 5 + (c.append ? 1 : 0));
                EXPECT_EQ(files.data().size(), oldData.size() + (c.append ? Est : 0));
            }
        }
    }
}

}  // namespace
}  // namespace qv
