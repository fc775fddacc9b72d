/*
 * Checks the percentage table behind the formula adjustments, from typed text to stored bytes and
 * back. The file qvdata04.dat holds 95 signed 16-bit values, 190 bytes, and txtWF holds the same
 * slots as text. Loading fills the texts and sets Loaded; while that is set,
 * ensureAdjustmentsLoaded leaves the table alone. A successful store converts the texts, writes
 * the file and unloads, whereas unloadAdjustments drops the edits without writing.
 */
#include "refdata/formula_adjustments.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::ScratchFolder;

std::vector<std::uint8_t> slotBytes(std::initializer_list<int> values)
{
    std::vector<std::uint8_t> bytes;
    for (int value : values) {
        // The value goes through the unsigned type so that the shift works on its plain bit
        // pattern: -5 becomes FFFB and is stored as FB FF.
        auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
        bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    return bytes;
}

TEST(FormulaAdjustmentRule, QuantityPlusFloorOfQuantityTimesPercent)
{
    struct Case { const char* name; double quantity; double percent; double expected; };
    // The addition is quantity times percent, rounded down, not toward zero: 10 at -15 % gives
    // -1.5, which becomes -2 and leaves 8. The percent becomes a fraction before it is multiplied.
    // 0.29 * 100 comes out just under 29 and adds 28, while 100 * 29 / 100 would add 29 and break
    // the first case.
    const Case cases[] = {
        {"29 % of 100 adds 28 (0.29 is held slightly low)", 100, 29, 128},
        {"10 at -15 % gives 8", 10, -15, 8},
        {"1 at -1 % gives 0", 1, -1, 0},
        {"7 at 10 % stays 7", 7, 10, 7},
        {"0 % leaves the quantity", 37, 0, 37},
        {"-100 % gives 0", 53, -100, 0},
        {"100 % doubles", 12, 100, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(adjustQuantity(c.quantity, c.percent), c.expected);
    }
}

TEST(FormulaAdjustmentStore, TypedTextsStoreClampedAndRoundedValues)
{
    struct Case { const char* name; const char* text; int expected; };
    // The leading number of the text is read, limited to -100 to 100 and rounded with halves going
    // to the even neighbour. The limit has to come before the conversion, because 40000 does not
    // fit a signed 16-bit slot. The last case shows that an exponent counts as part of the number;
    // reading only the digit would store 1.
    const Case cases[] = {
        {"150 stores 100", "150", 100},
        {"-250 stores -100", "-250", -100},
        {"40000 is clamped before conversion", "40000", 100},
        {"-300 stores -100", "-300", -100},
        {"letters store 0", "abc", 0},
        {"empty stores 0", "", 0},
        {"12.5 rounds to even 12", "12.5", 12},
        {"13.5 rounds to even 14", "13.5", 14},
        {"numeric prefix 7x stores 7", "7x", 7},
        {"-5 stores -5", "-5", -5},
        {"1e9 stores 100", "1e9", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(storedAdjustmentValue(c.text), c.expected);
    }
}

TEST(FormulaAdjustmentFile, StoreWritesEverySlotLittleEndianAndUnloads)
{
    ScratchFolder scratch;
    scratch.write("qvdata04.dat", {});
    FormulaAdjustments adjustments;
    ASSERT_TRUE(LoadWasteTable(scratch.folder(), adjustments));
    adjustments.txtWF[0] = "1";
    adjustments.txtWF[1] = "-5";
    adjustments.txtWF[49] = "40000";
    adjustments.txtWF[94] = "abc";
    ASSERT_TRUE(StoreWasteTable(scratch.folder(), adjustments));
    auto bytes = scratch.bytes("qvdata04.dat");
    // The size must hold before the ranges below are formed. Slot k starts at byte 2 * k, so slot
    // 49 is at 98 and the last one, 94, at 188.
    ASSERT_EQ(bytes.size(), 190u) << "an empty file becomes 190 bytes";
    EXPECT_EQ(test::hexDump({bytes.begin(), bytes.begin() + 4}), "01 00 FB FF");
    EXPECT_EQ(test::hexDump({bytes.begin() + 98, bytes.begin() + 100}), "64 00");
    EXPECT_EQ(test::hexDump({bytes.begin() + 188, bytes.end()}), "00 00");
    EXPECT_FALSE(adjustments.Loaded);
    EXPECT_EQ(scratch.fileNames(), (std::vector<std::string>{"qvdata04.dat"}));
}

TEST(FormulaAdjustmentFile, LoadShowsWholeValuesAndIgnoresTheRest)
{
    struct Case { const char* name; std::vector<std::uint8_t> bytes; std::vector<std::string> firstSlots; };
    auto withOdd = slotBytes({5, -7});
    withOdd.push_back(0x09);
    auto long96 = slotBytes({});
    // Makes 96 slots, 192 bytes, which is one slot more than the table has; each value equals its
    // index, so a shifted read would show.
    for (int i = 0; i < 96; ++i)
        long96.insert(long96.end(), {static_cast<std::uint8_t>(i), 0});
    const Case cases[] = {
        {"values as ###0", slotBytes({-5, 0, 100}), {"-5", "0", "100", "0"}},
        {"a trailing odd byte is no slot", withOdd, {"5", "-7", "0"}},
        {"empty file shows zeros", {}, {"0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormulaAdjustments adjustments;
        loadWasteBytes(c.bytes, adjustments);
        for (std::size_t k = 0; k < c.firstSlots.size(); ++k)
            EXPECT_EQ(adjustments.txtWF[k], c.firstSlots[k]) << "slot " << k;
    }
    FormulaAdjustments adjustments;
    loadWasteBytes(long96, adjustments);
    EXPECT_EQ(adjustments.txtWF[94], "94") << "slot 95 past byte 190 has no box";
}

TEST(FormulaAdjustmentFile, StoreCarriesOverBytesPastSlot94)
{
    ScratchFolder scratch;
    auto old = slotBytes({});
    old.resize(190, 0);
    // Three extra bytes, an odd number, so the store has to copy the old tail as bytes and not as
    // whole slots.
    old.insert(old.end(), {0xAA, 0xBB, 0xCC});
    scratch.write("qvdata04.dat", old);
    FormulaAdjustments adjustments;
    ASSERT_TRUE(LoadWasteTable(scratch.folder(), adjustments));
    adjustments.txtWF[2] = "3";
    ASSERT_TRUE(StoreWasteTable(scratch.folder(), adjustments));
    auto bytes = scratch.bytes("qvdata04.dat");
    ASSERT_EQ(bytes.size(), 193u);
    EXPECT_EQ(test::hexDump({bytes.begin() + 4, bytes.begin() + 6}), "03 00");
    EXPECT_EQ(test::hexDump({bytes.begin() + 190, bytes.end()}), "AA BB CC");
}

TEST(FormulaAdjustmentFile, MissingFileIsCreatedEmptyAndAllSlotsShowZero)
{
    ScratchFolder scratch;
    FormulaAdjustments adjustments;
    ASSERT_TRUE(ensureAdjustmentsLoaded(scratch.folder(), adjustments));
    EXPECT_TRUE(adjustments.Loaded);
    EXPECT_TRUE(scratch.has("qvdata04.dat"));
    EXPECT_TRUE(scratch.bytes("qvdata04.dat").empty());
    EXPECT_EQ(adjustmentPercent(adjustments, 45), 0.0);
    unloadAdjustments(adjustments);
    EXPECT_TRUE(scratch.bytes("qvdata04.dat").empty()) << "Cancel writes nothing";
}

TEST(FormulaAdjustmentLife, LoadedTableIsKeptUntilStoreOrCancel)
{
    ScratchFolder scratch;
    scratch.write("qvdata04.dat", slotBytes({0, 29}));
    FormulaAdjustments adjustments;
    ASSERT_TRUE(ensureAdjustmentsLoaded(scratch.folder(), adjustments));
    EXPECT_EQ(adjustmentPercent(adjustments, 1), 29.0);
    // A second use while loaded reads the table, not the file.
    scratch.write("qvdata04.dat", slotBytes({0, 50}));
    ASSERT_TRUE(ensureAdjustmentsLoaded(scratch.folder(), adjustments));
    EXPECT_EQ(adjustmentPercent(adjustments, 1), 29.0);
    // This changes only the texts in memory. The 50 read after the unload proves that the zeros
    // never reached the file.
    restoreZeroDefaults(adjustments);
    EXPECT_EQ(adjustments.txtWF[1], "0");
    unloadAdjustments(adjustments);
    ASSERT_TRUE(ensureAdjustmentsLoaded(scratch.folder(), adjustments));
    EXPECT_EQ(adjustmentPercent(adjustments, 1), 50.0) << "after Cancel the file is read again";
    // Index 95 is one past the last slot and counts as no adjustment.
    EXPECT_EQ(adjustmentPercent(adjustments, 95), 0.0);
}

TEST(FormulaAdjustmentFile, FailedStoreKeepsTheOldFileAndTheEdits)
{
    struct Case { const char* name; FileOp op; const char* file; };
    const Case cases[] = {
        {"reading the old file fails", FileOp::Read, "qvdata04.dat"},
        {"writing the new file fails", FileOp::Write, "qvdata04.tmp"},
        {"renaming it over the old one fails", FileOp::Rename, "qvdata04.tmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        scratch.write("qvdata04.dat", slotBytes({4, 5}));
        FormulaAdjustments adjustments;
        ASSERT_TRUE(LoadWasteTable(scratch.folder(), adjustments));
        adjustments.txtWF[0] = "9";
        // Set only after the load, so that the load's own read of qvdata04.dat does not use up the
        // fault. The three cases follow the store's steps: read the old file, write the temporary
        // one, rename it.
        scratch.folder().faults = test::failNth(c.op, c.file, 1);
        EXPECT_FALSE(StoreWasteTable(scratch.folder(), adjustments));
        EXPECT_EQ(scratch.bytes("qvdata04.dat"), slotBytes({4, 5}));
        EXPECT_TRUE(adjustments.Loaded);
        EXPECT_EQ(adjustments.txtWF[0], "9");
        EXPECT_EQ(scratch.fileNames(), (std::vector<std::string>{"qvdata04.dat"}));
    }
}

}  // namespace
}  // namespace qv
