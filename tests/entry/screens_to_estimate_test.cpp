// The copies between the screens and the estimate record: what a box and a list store, and a
// record read back and stored again byte for byte.
#include "entry/screen_paging.h"
#include "entry/screens_to_estimate.h"
#include "records/byte_codec.h"
#include "support/screens_fixtures.h"

#include <gtest/gtest.h>

#include <random>

namespace qv {
namespace {

// Rounding comes first and the limit second: 32767.5 becomes 32768 and is then held to 32767. Ties
// go to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. Text without a leading number
// gives 0, and so does 1E400, which is too large for a double, while 1e300 is still a number and
// is held to 32767.
TEST(ScreensToEstimate, ABoxStoresItsLeadingNumberHalfToEvenHeldToSixteenBits)
{
    const struct {
        const char* text;
        std::int16_t stored;
    } cases[] = {
        {"", 0},           {"0", 0},          {"abc", 0},          {"12.5", 12},         {"13.5", 14},
        {"12.49", 12},     {" 7", 7},         {"-5", -5},          {"150ft", 150},       {"32767", 32767},
        {"32767.4", 32767}, {"32767.5", 32767}, {"40000", 32767},  {"-40000", -32768},   {"-32768", -32768},
        {"1e300", 32767},  {"-1e300", -32768}, {"1E400", 0},        {"0.5", 0},           {"1.5", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(storedBoxValue(c.text), c.stored) << '"' << c.text << '"';
}

struct Screens : ::testing::Test {
    SpecScreens screens;
    EstimateRecord estimate;
    void SetUp() override { test::loadShipped(screens, estimate, test::newEstimateRequest()); }
};

// Being disabled doesn't keep a box out of the record: 940 in box 44 is stored as it stands. Box
// 36 has a second value in its Tag with a field of its own, PorchOnlyArea. Box 8 and joist box 9
// check the array ends, index 4 in each field.
TEST_F(Screens, EveryBoxEnabledOrNotIsStoredInItsField)
{
    screens.setBoxText(0, "188");
    screens.setBoxText(8, "32");
    screens.setBoxText(44, "940");
    screens.setBoxEnabled(44, false);
    screens.setJoistText(9, "18");
    screens.setBoxTag(36, "128");
    screens.setBoxEnabled(36, false);
    screens.setBoxText(53, "12.5");
    EstimateRecord record;
    ScreensToEstimate(screens, record);
    EXPECT_EQ(record.Specs.ExtWallFeet, 188);
    EXPECT_EQ(record.Specs.GirderFeet[4], 32);
    EXPECT_EQ(record.Specs.HeatedArea2, 940) << "a disabled box";
    EXPECT_EQ(record.Specs.HeatedArea, 0) << "an empty box";
    EXPECT_EQ(record.Specs.JoistLength2[4], 18);
    EXPECT_EQ(record.Specs.PorchOnlyArea, 128) << "the Tag of a disabled box 36";
    EXPECT_EQ(record.Specs.ExtraBaseFeet2, 12);
}

// Selections count from 0 and stored numbers from 1, so selection 6 is stored as 7 and no
// selection as 0. Text is cut or padded to 20 characters: the 24-character joist entry loses its
// last four. Some lists store just the number or just the text.
TEST_F(Screens, AListStoresItsChoiceNumberAndItsTextInTwentyCharacters)
{
    screens.setSelection(3, 6);     // "2X6-92 5/8 INCH"
    screens.setSelection(0, -1);    // none
    screens.setSelection(24, 8);    // "11 7/8" PRI-400 19.2" OC", 24 characters
    screens.setSelection(15, 1);    // "SHELL ONLY", text only
    screens.setSelection(13, 2);    // "10 FT. WALLS", number only
    EstimateRecord record;
    // Old text is put in first, to show that a list without a selection overwrites it with blanks
    // instead of leaving it alone.
    record.Specs.FramingGrade = padRight("LEFT OVER", 20);
    ScreensToEstimate(screens, record);
    EXPECT_EQ(record.Specs.StudTypeNo, 7);
    EXPECT_EQ(record.Specs.StudType, padRight("2X6-92 5/8 INCH", 20));
    EXPECT_EQ(record.Specs.FramingGradeNo, 0);
    EXPECT_EQ(record.Specs.FramingGrade, std::string(20, ' '));
    EXPECT_EQ(record.Specs.JoistSizeNo, 9);
    EXPECT_EQ(record.Specs.JoistSize, "11 7/8\" PRI-400 19.2");
    EXPECT_EQ(record.Specs.FinishOption, padRight("SHELL ONLY", 20));
    EXPECT_EQ(record.Specs.WallHeightNo, 3);
    EXPECT_EQ(record.Specs.CrawlSpaceNo, 2) << "the new estimate's second entry";
}

// The record starts as random bytes, so a stray write to a field the screens don't own would
// almost surely change a byte. It relies on decoding and encoding to carry those bytes through
// unchanged.
TEST_F(Screens, NothingButTheScreensFieldsIsWritten)
{
    std::mt19937 random(822);
    EstimateRecordBytes bytes{};
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(random());
    EstimateRecord record = decodeEstimateRecord(bytes);
    ScreensToEstimate(screens, record);
    const EstimateRecordBytes after = encodeEstimateRecord(record);
    // Compares one stretch of the record before and after, given as start and length: 723 and 3
    // cover bytes 723 to 725.
    const auto same = [&](std::size_t offset, std::size_t width) {
        return std::equal(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                          bytes.begin() + static_cast<std::ptrdiff_t>(offset + width),
                          after.begin() + static_cast<std::ptrdiff_t>(offset));
    };
    EXPECT_TRUE(same(0, 29)) << "header";
    EXPECT_TRUE(same(723, 3)) << "EaveFeet and PriceLevel";
    EXPECT_TRUE(same(738, 20)) << "ceiling joists";
    EXPECT_TRUE(same(780, 1462 - 780)) << "Reserved and the roof sections";
}

// ---- Round trips ----

int randomIn(std::mt19937& random, int first, int last)
{
    // Both ends are included, and first must not exceed last. The generator's sequence is fixed by
    // the standard but the distribution's is not, so the same seed can produce other cases with
    // another library.
    return std::uniform_int_distribution<int>(first, last)(random);
}
std::int16_t randomInt16(std::mt19937& random) { return static_cast<std::int16_t>(randomIn(random, -32768, 32767)); }

// The place of a list's last default mark in the supplied file, -1 without one.
int markOf(int list)
{
    // The place counts entries of the wanted list only, from 0. Later marks replace earlier ones:
    // marks on the second and fourth entry give 3.
    int place = -1, entry = 0;
    for (const PickListItem& item : test::shippedPickItems()) {
        if (item.ListNo != list)
            continue;
        if (item.IsDefault == -1)
            place = entry;
        ++entry;
    }
    return place;
}

// The selection a stored estimate's load leaves in list 14 or 28: the second entry, or on a
// slab (14) or one-story (28) plan the mark.
int derivedSelection(int list, std::int16_t flags)
{
    // The load works these two selections out from the plan flags, so a record holding any other
    // choice would not survive a round trip. The generators below use this function to stay
    // consistent with it.
    const std::int16_t mask = list == 14 ? PlanTypeFlags::SlabMask : PlanTypeFlags::OneStoryMask;
    return hasPlanFlag(flags, mask) ? markOf(list) : 1;
}

// Every field within what the screens hold, every other byte random.
EstimateRecord randomStoredEstimate(std::mt19937& random, const SpecScreens& lists)
{
    // Starting from random bytes also fills the fields the screens don't touch, including the
    // CheckFlags that decide lists 14 and 28. The fields the screens hold are then overwritten
    // with values that can be loaded and stored back without loss.
    EstimateRecordBytes bytes{};
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(random());
    EstimateRecord record = decodeEstimateRecord(bytes);
    EstimateSpecs& s = record.Specs;
    for (const NumericBoxField& field : NumericBoxFieldTable)
        boxValue(s, field) = randomInt16(random);
    for (const NumericBoxField& field : JoistBoxFieldTable)
        boxValue(s, field) = randomInt16(random);
    // The Tag's field is not in the box table, so it needs its own line.
    boxValue(s, PorchAreaTagField) = randomInt16(random);
    for (int n = 0; n < PickListCount; ++n) {
        const PickListFields& fields = PickListFieldTable[static_cast<std::size_t>(n)];
        const std::vector<std::string>& entries = lists.list(n).entries;
        const int count = static_cast<int>(entries.size());
        // Here 0 means no choice and 1 is the first entry. The lists below get narrower ranges
        // because a free choice would not come back from the load the same.
        int choice = randomIn(random, 0, count);
        if (n == 13)
            choice = randomIn(random, 1, count);
        if (n == 14 || n == 28)
            choice = derivedSelection(n, record.CheckFlags) + 1;
        if (n == 15)
            choice = randomIn(random, 1, 2);  // FINISHED or not
        // A list may lack one of its two fields, and a null member pointer marks that; using it
        // unchecked would be undefined.
        if (fields.number != nullptr)
            s.*fields.number = static_cast<std::int16_t>(choice);
        // Choice 0 must not reach the entries, as it would index position -1. Longer entries are
        // cut to 20 characters, just as storing cuts them, so the bytes can match.
        if (fields.text != nullptr)
            s.*fields.text = choice == 0 ? std::string(20, ' ')
                                         : padRight(entries[static_cast<std::size_t>(choice - 1)].substr(0, 20), 20);
    }
    return record;
}

// Loading and storing must cancel out for any record the screens can represent. The load is
// checked first by itself, so that a change it made to the record isn't blamed on the store.
TEST(ScreensRoundTrip, AStoredEstimateLoadedAndStoredKeepsEveryByte)
{
    // This set of screens is loaded once for its list entries, which the generator needs to write
    // matching numbers and texts.
    SpecScreens lists;
    EstimateRecord unused;
    test::loadShipped(lists, unused, test::worksheetRequest());
    std::mt19937 random(20261219);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        EstimateRecord stored = randomStoredEstimate(random, lists);
        const EstimateRecordBytes before = encodeEstimateRecord(stored);
        SpecScreens screens;
        test::loadShipped(screens, stored, test::existingEstimateRequest());
        ASSERT_EQ(encodeEstimateRecord(stored), before) << "the load only reads";
        ScreensToEstimate(screens, stored);
        const EstimateRecordBytes after = encodeEstimateRecord(stored);
        // Going field by field names the first one that differs. The comparison of the whole
        // record afterwards also catches bytes that belong to no listed field.
        for (const auto& field : EstimateSpecsLayout) {
            SCOPED_TRACE(std::string(field.name) + " at " + std::to_string(field.offset));
            ASSERT_TRUE(std::equal(before.begin() + static_cast<std::ptrdiff_t>(field.offset),
                                   before.begin() + static_cast<std::ptrdiff_t>(field.offset + field.width),
                                   after.begin() + static_cast<std::ptrdiff_t>(field.offset)));
        }
        ASSERT_EQ(after, before);
    }
}

// The forms go beyond what a record can hold: up to 99999 and down to -40000 are held to the
// 16-bit limits, fractions are rounded, and an empty text or x1 stores 0. A fraction of 5 or 50
// gives an exact tie.
std::string randomBoxText(std::mt19937& random)
{
    switch (randomIn(random, 0, 5)) {
    case 0: return "";
    case 1: return std::to_string(randomIn(random, 0, 99999));
    case 2: return std::to_string(randomIn(random, 0, 9999)) + "." + std::to_string(randomIn(random, 0, 99));
    case 3: return "-" + std::to_string(randomIn(random, 0, 40000));
    case 4: return " " + std::to_string(randomIn(random, 0, 999));
    default: return "x1";
    }
}

// Typed text may change on its first store, but not after that. The reloaded screens show the
// stored values, and storing them again must give the same bytes. The screens are loaded from one
// record and stored into another with random contents, so its flags are the ones that count for
// the reload.
TEST(ScreensRoundTrip, ANewEstimateEnteredStoredAndReloadedShowsTheSameAndStoresTheSame)
{
    std::mt19937 random(94);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        SpecScreens screens;
        EstimateRecord current;
        test::loadShipped(screens, current, test::newEstimateRequest());
        EstimateRecordBytes bytes{};
        for (auto& byte : bytes)
            byte = static_cast<std::uint8_t>(random());
        EstimateRecord record = decodeEstimateRecord(bytes);
        for (int n = 0; n < NumericBoxCount; ++n)
            screens.setBoxText(n, randomBoxText(random));
        for (int m = 0; m < JoistBoxCount; ++m)
            screens.setJoistText(m, randomBoxText(random));
        screens.setBoxTag(36, randomBoxText(random));
        for (int n = 0; n < PickListCount; ++n) {
            const int count = static_cast<int>(screens.list(n).entries.size());
            // These are selections counted from 0, with -1 for none, one lower than the choice
            // numbers used for the stored records above.
            int index = randomIn(random, -1, count - 1);
            if (n == 13)
                index = randomIn(random, 0, count - 1);
            if (n == 15)
                index = randomIn(random, 0, 1);
            if (n == 14 || n == 28)
                index = derivedSelection(n, record.CheckFlags);
            screens.setSelection(n, index);
        }
        ScreensToEstimate(screens, record);
        const EstimateRecordBytes stored = encodeEstimateRecord(record);

        SpecScreens reloaded;
        test::loadShipped(reloaded, record, test::existingEstimateRequest());
        for (int n = 0; n < PickListCount; ++n)
            ASSERT_EQ(reloaded.list(n).selection, screens.list(n).selection) << "list " << n;
        // The expected text is the value that was stored, not the one typed: 12.5 comes back as
        // 12, an empty box as 0 and 99999 as 32767.
        for (int n = 0; n < NumericBoxCount; ++n)
            ASSERT_EQ(reloaded.box(n).text, IntText(storedBoxValue(screens.box(n).text))) << "box " << n;
        for (int m = 0; m < JoistBoxCount; ++m)
            ASSERT_EQ(reloaded.joistBox(m).text, IntText(storedBoxValue(screens.joistBox(m).text))) << "joist " << m;
        ASSERT_EQ(reloaded.box(36).tag, IntText(storedBoxValue(screens.box(36).tag)));
        // Values already rounded and held to their limits are unchanged by a second pass, so any
        // differing byte here means that the load and the store disagree about a field.
        ScreensToEstimate(reloaded, record);
        ASSERT_EQ(encodeEstimateRecord(record), stored);
    }
}

}  // namespace
}  // namespace qv
