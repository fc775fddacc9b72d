/*
 * Pins the byte layout of the estimate record, its sort key and its index entry. Records are
 * encoded to bytes and compared with values written out by hand, then decoded again, so a field
 * that moved, changed width or swapped its bytes shows up even if encoder and decoder agree with
 * each other. Random bytes cover the values nobody listed, and one test takes a record through a
 * real file.
 */
#include "records/estimate_index.h"
#include "records/estimate_record.h"
#include "support/records_builders.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <random>

namespace qv {
namespace {

using test::ByteVector;

// A fixed seed gives the same bytes on each run, so a failure can be repeated. Only the low eight
// bits of each draw are kept.
ByteVector randomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    ByteVector bytes(size);
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(random() & 0xFF);
    return bytes;
}

// Every byte of the record belongs to a field: any 1462 bytes decode and encode back unchanged,
// Reserved and the roof sections included. A failure names the field and its offset.
TEST(EstimateRecord, AnyRecordBytesSurviveDecodeAndEncode)
{
    // The 1462 here is the seed; the length comes from EstimateRecordSize.
    const ByteVector original = randomBytes(EstimateRecordSize, 1462);
    const ByteVector again = test::bytesOf(decodeEstimateRecord(original));
    // Has to stop the test, because the loop below forms iterators from field offsets and would
    // run outside a shorter vector.
    ASSERT_EQ(again.size(), EstimateRecordSize);
    for (const auto& field : EstimateSpecsLayout) {
        SCOPED_TRACE(std::string(field.name) + " at offset " + std::to_string(field.offset));
        EXPECT_EQ(ByteVector(again.begin() + field.offset, again.begin() + field.offset + field.width),
                  ByteVector(original.begin() + field.offset, original.begin() + field.offset + field.width));
    }
    // Catches differences in bytes that the EstimateSpecsLayout table does not list.
    EXPECT_EQ(again, original);
}

TEST(EstimateRecord, FieldsLandAtTheirOffsets)
{
    EstimateRecord record;
    // The two bytes differ so that their order shows: 0x0102 must be stored low byte first, as 02
    // 01.
    record.CustomerNumber = 0x0102;
    record.PlanNumber = padRight("A-100", 15);
    record.PlanDate = padRight("3-14-1996", 10);
    record.CheckFlags = PlanTypeFlags::Crawl1Story | PlanTypeFlags::BrickVeneer;
    record.Specs.FramingGradeNo = 2;
    record.Specs.FramingGrade = padRight("#2 SYP", 20);
    record.Specs.WallHeightNo = 0x0A0B;
    record.Specs.CrawlSpaceNo = 0x0C0D;
    record.Specs.FinishOption = padRight("FINISHED", 20);
    record.Specs.GirderFeet = {1, 2, 3, 4, 0x0506};
    record.Specs.EaveFeet = 0x1122;
    record.Specs.PriceLevel = "3";
    record.Specs.ExtraBaseFeet2 = 0x1234;
    record.Specs.CeilingJoist2x8Feet = {8, 10, 12, 14, 16};
    record.Specs.PorchOnlyArea = -2;
    record.Specs.JoistLength2 = {0, 0, 0, 0, 0x7FFF};
    // Four one-byte values and then three 16-bit ones make a section ten bytes long. Section 64
    // therefore starts at 822 + 63 * 10 = 1452 and ends with the record at 1462.
    record.RoofSections[0] = {1, 2, 3, 1, 0x0201, 0x0403, 0x0605};
    record.RoofSections[63] = {5, 0, 9, 3, 10, 20, 0x0807};
    const ByteVector bytes = test::bytesOf(record);

    struct Case { const char* name; std::size_t offset; ByteVector expected; };
    // Each case compares just as many bytes as it lists, so FramingGrade is checked for its text
    // and one blank, and a case may run on into the next field to prove there is no gap: EaveFeet
    // at 723, PriceLevel at 725, ExtraBaseFeet2 at 726.
    const Case cases[] = {
        {"CustomerNumber", 0, {0x02, 0x01}},
        {"PlanNumber", 2, {'A', '-', '1', '0', '0', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}},
        {"PlanDate", 17, {'3', '-', '1', '4', '-', '1', '9', '9', '6', ' '}},
        {"CheckFlags", 27, {0x04, 0x02}},
        {"FramingGradeNo", 29, {2, 0}},
        {"FramingGrade", 31, {'#', '2', ' ', 'S', 'Y', 'P', ' '}},
        {"WallHeightNo then CrawlSpaceNo, no text between", 323, {0x0B, 0x0A, 0x0D, 0x0C, 'F', 'I'}},
        {"GirderFeet, 8 ft first", 373, {1, 0, 2, 0, 3, 0, 4, 0, 0x06, 0x05}},
        {"EaveFeet then PriceLevel then ExtraBaseFeet2, no gap", 723, {0x22, 0x11, '3', 0x34, 0x12}},
        {"CeilingJoist2x8Feet", 748, {8, 0, 10, 0, 12, 0, 14, 0, 16, 0}},
        {"PorchOnlyArea", 758, {0xFE, 0xFF}},
        {"JoistLength2 16 ft", 778, {0xFF, 0x7F}},
        {"Reserved of a new record", 780, ByteVector(42, 0)},
        {"RoofSections(1)", 822, {1, 2, 3, 1, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06}},
        {"RoofSections(2) unused", 832, ByteVector(10, 0)},
        {"RoofSections(64)", 1452, {5, 0, 9, 3, 10, 0, 20, 0, 0x07, 0x08}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at offset " + std::to_string(c.offset));
        EXPECT_EQ(ByteVector(bytes.begin() + c.offset, bytes.begin() + c.offset + c.expected.size()), c.expected);
    }
    // Holds because the texts set above were padded to their full field width, which is how they
    // come back from decoding.
    EXPECT_EQ(decodeEstimateRecord(bytes), record);
}

// Fifteen characters fill the field with no room for a terminator, and must all come back. Of the
// eighteen in the second case the first fifteen stay and 678 is lost.
TEST(EstimateRecord, PlanNumberKeepsFifteenCharactersAndCutsALongerOne)
{
    EstimateRecord record;
    record.PlanNumber = "123456789012345";
    EXPECT_EQ(decodeEstimateRecord(test::bytesOf(record)).PlanNumber, "123456789012345");
    record.PlanNumber = "123456789012345678";
    EXPECT_EQ(decodeEstimateRecord(test::bytesOf(record)).PlanNumber, "123456789012345");
}

// Text fields count too: until they are filled they hold zero bytes, not blanks.
TEST(EstimateRecord, ANewRecordIsAllZeroBytes)
{
    EXPECT_EQ(test::bytesOf(EstimateRecord{}), ByteVector(EstimateRecordSize, 0));
}

TEST(EstimateRecord, RecordWrittenAtItsSlotReadsBackUnchanged)
{
    test::ScratchFolder scratch;
    const ByteVector second = randomBytes(EstimateRecordSize, 7);
    // The random record follows one ordinary record, so it starts at file position 1 + 1462 =
    // 1463. File positions count from 1, while the getInt16 and getText offsets below count from 0
    // within the record.
    ByteVector file = test::estimateDb({test::estimate(3, "A")});
    file.insert(file.end(), second.begin(), second.end());
    scratch.write("estimate.dbr", file);
    RecordFile db;
    ASSERT_TRUE(scratch.folder().open("estimate.dbr", db));
    EstimateRecordBytes read{};
    ASSERT_TRUE(db.read(test::slot(2, EstimateRecordSize), read));
    const EstimateRecord record = decodeEstimateRecord(read);
    EXPECT_EQ(record.CustomerNumber, getInt16(second, 0));
    EXPECT_EQ(record.Specs.Reserved, getText(second, 780, 42));
    EXPECT_EQ(record.RoofSections[63].LoadWallRun, getInt16(second, 1460));
    ASSERT_TRUE(db.write(test::slot(2, EstimateRecordSize), encodeEstimateRecord(record)));
    db.close();
    // Comparing the whole file also shows that the first record was not touched and the length did
    // not grow.
    EXPECT_EQ(scratch.bytes("estimate.dbr"), file);
}

TEST(EstimateKey, CustomerNumberRightAlignedInFiveThenThePlanNumber)
{
    struct Case { const char* name; std::int16_t customer; const char* plan; std::string key; };
    // The number is right-aligned in five characters and the plan number follows from the sixth.
    // -9999 just fits; -10000 needs six, so its first character, the minus sign, is dropped and
    // 10000 remains.
    const Case cases[] = {
        {"customer 7", 7, "A-100", "    7A-100          "},
        {"customer 123", 123, "B", "  123B              "},
        {"the company, four blanks and 0", 0, "X1", "    0X1             "},
        {"five digits fill the prefix", 32766, "123456789012345", "32766123456789012345"},
        {"negative within five", -9999, "P", "-9999P              "},
        {"damaged record below -9999 keeps the last five", -10000, "P", "10000P              "},
        {"damaged record at the limit", -32768, "P", "32768P              "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EstimateKey(test::estimate(c.customer, c.plan)), c.key);
    }
}

TEST(EstimateKey, KeepsAPlanNumberExactlyAsStored)
{
    EstimateRecord record;
    record.CustomerNumber = 12;
    // A plan number never filled: its zero bytes are part of the key.
    EXPECT_EQ(EstimateKey(record), std::string("   12") + std::string(15, '\0'));
}

TEST(EstimateIndexEntry, TwentyKeyBytesThenTheRecordPosition)
{
    const EstimateIndexEntry entry{"    7A-100          ", 1463};
    const ByteVector bytes = test::bytesOf(entry);
    ASSERT_EQ(bytes.size(), 24u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 20), entry.EstimateKey);
    // 1463 is 5 * 256 + 183, or 0x05B7, stored low byte first as B7 05 00 00. The extra
    // parentheses keep the macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ(ByteVector(bytes.begin() + 20, bytes.end()), (ByteVector{0xB7, 0x05, 0x00, 0x00}));
    EXPECT_EQ(decodeEstimateIndexEntry(bytes), entry);
}

}  // namespace
}  // namespace qv
