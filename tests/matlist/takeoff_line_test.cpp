/*
 * Checks the text, rounding and pricing routines behind a materials list, from one adjusted
 * quantity up to a whole section with its sub total. A test that prints sets prices and
 * percentages on a ReportFixture, takes a ReportContext for a given mask, calls the routine and
 * compares the captured lines. The fixture's state carries LineCount, SectionTotal and GrandTotal
 * from call to call: price lines raise both totals, and EndSection clears the section's.
 */
#include "matlist/takeoff_line.h"

#include "support/matlist_fixtures.h"
#include "support/refdata_builders.h"

#include <gtest/gtest.h>

#include <limits>

namespace qv::test {
namespace {

// The change is floored, not truncated: 10 at -15 % is 10 + floor(-1.5) = 8, and 7 at 10 % adds
// floor(0.7) = 0. The 29 % case fixes the order of the arithmetic: 100 x 0.29 comes to just under
// 29 in binary, so 28 is added, while multiplying by 29 before dividing by 100 would give 129.
TEST(AdjustmentRule, QuantityPlusFloorOfQuantityTimesPercent)
{
    struct Case { const char* name; double quantity; int percent; double expected; };
    const Case cases[] = {
        {"29 % of 100 adds 28 (0.29 sits below 0.29)", 100, 29, 128},
        {"10 at -15 % gives 8", 10, -15, 8},
        {"1 at -1 % gives 0", 1, -1, 0},
        {"7 at 10 % stays 7", 7, 10, 7},
        {"0 % leaves it", 37, 0, 37},
        {"-100 % turns anything into 0", 55, -100, 0},
        {"+100 % doubles", 55, 100, 110},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        fixture.setAdjustment(5, c.percent);
        ReportContext report = fixture.context(0);
        EXPECT_EQ(AdjustedQuantity(report, c.quantity, 5), c.expected);
        // NoSlot passes the quantity through although slot 5 holds a percentage.
        EXPECT_EQ(AdjustedQuantity(report, c.quantity, NoSlot), c.quantity);
    }
}

// ListingForm keeps a sign place in front, blank unless the value is negative, and one blank
// behind. NumberText drops the blank behind, and DigitsText also drops the blank sign place but
// keeps a minus.
TEST(ListingForm, SignDigitsAndTrailingBlank)
{
    struct Case { const char* name; double value; const char* listing; const char* number; const char* digits; };
    const Case cases[] = {
        {"twelve", 12, " 12 ", " 12", "12"},
        {"negative", -3, "-3 ", "-3", "-3"},
        {"zero", 0, " 0 ", " 0", "0"},
        {"negative zero prints as zero", -0.0, " 0 ", " 0", "0"},
        {"fraction in shortest digits", 8.25, " 8.25 ", " 8.25", "8.25"},
        {"above 16 bits", 47040, " 47040 ", " 47040", "47040"},
        {"single-precision length", static_cast<double>(16.0f), " 16 ", " 16", "16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ListingForm(c.value), c.listing);
        EXPECT_EQ(NumberText(c.value), c.number);
        EXPECT_EQ(DigitsText(c.value), c.digits);
    }
}

// RoundHalfUp moves a half towards plus infinity, so 2.5 gives 3 but -2.5 gives -2, while
// roundHalfEven takes the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
TEST(RoundingWords, FloorHalfUpHalfEvenAndIntegerDivision)
{
    EXPECT_EQ(RoundHalfUp(2.5), 3);
    EXPECT_EQ(RoundHalfUp(-2.5), -2);
    EXPECT_EQ(RoundHalfUp(8.25), 8);
    EXPECT_EQ(RoundHalfUp(5.5), 6);
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(Floor(-0.5), -1);
    EXPECT_EQ(IntegerDivide(7, 2), 3);
    EXPECT_EQ(IntegerDivide(7.5, 2), 4);  // 7.5 rounds to 8 first
    EXPECT_EQ(IntegerDivide(6.5, 2), 3);  // 6.5 rounds to 6 first
    // The quotient -3.5 is cut towards zero; a floor would give -4.
    EXPECT_EQ(IntegerDivide(-7, 2), -3);
    EXPECT_EQ(IntegerDivide(7, 0), 0);
}

// Rounding follows the decimal digits a reader sees, with halves going away from zero. The double
// nearest 2.675 lies slightly below it, so rounding the binary value would print 2.67. The sign
// follows the rounded figure, so -0.001 loses its minus.
TEST(MoneyMasks, GroupedTwoDecimals)
{
    struct Case { const char* name; double value; const char* expected; };
    const Case cases[] = {
        {"thousands", 1234.5, "1,234.50"},
        {"zero", 0, "0.00"},
        {"below one", 0.35, "0.35"},
        {"hundreds of thousands", 123456.78, "123,456.78"},
        {"millions", 1234567.89, "1,234,567.89"},
        {"negative", -3, "-3.00"},
        {"negative below a cent prints no sign", -0.001, "0.00"},
        {"negative too small for plain digits prints no sign either", -0.00001, "0.00"},
        {"single-precision price", static_cast<double>(9.85f), "9.85"},
        {"half a cent away from zero in the millions", 1729751.625, "1,729,751.63"},
        {"negative half a cent away from zero", -0.625, "-0.63"},
        {"an eighth rounds up, not to even", 0.125, "0.13"},
        {"2.675 as a reader sees it, not its binary value", 2.675, "2.68"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MoneyText(c.value), c.expected);
    }
}

TEST(MoneyMasks, HugeFiguresWholeWithTheirGroups)
{
    // 1E61 is held just below, as 9.99...E60: 61 digits, 20 group commas and the cents, with
    // no fixed-size buffer to outgrow.
    const std::string huge = MoneyText(1e61);
    EXPECT_EQ(huge.size(), 61u + 20u + 3u);
    EXPECT_TRUE(huge.starts_with("9,999,999,999,999,999,")) << huge;
    EXPECT_TRUE(huge.ends_with(".00")) << huge;
    const std::string largest = MoneyText(-std::numeric_limits<double>::max());
    // 309 digits make 103 groups of three, hence 102 commas; the sign adds 1 and the cents 3.
    EXPECT_EQ(largest.size(), 1u + 309u + 102u + 3u);
    EXPECT_TRUE(largest.starts_with("-179,769,313,486,231,")) << largest;
}

// A figure is placed by its last column, start + width - 1, and is not cut. In columns 50 to 57,
// 9.85 starts at 54, and the 10 characters of 123,456.78 start at 48, before the field. If the
// line has already passed that start, the figure follows directly.
TEST(MoneyMasks, RightAlignedInTheirFieldsWideFiguresWhole)
{
    struct Case { const char* name; std::string before; int column; int width; double value; std::string expected; };
    const Case cases[] = {
        {"unit price in columns 50 to 57", "", 50, UnitPriceWidth, 1234.5, at(50, "1,234.50")},
        {"short unit price padded", "", 50, UnitPriceWidth, 9.85, at(54, "9.85")},
        {"wide unit price ends in column 57", "", 50, UnitPriceWidth, 123456.78, at(48, "123,456.78")},
        {"extended price in columns 69 to 78", "", 69, SubTotalWidth, 137.9, at(73, "137.90")},
        {"wide total ends in column 78", "", 69, SubTotalWidth, 1234567.89, at(67, "1,234,567.89")},
        {"wide grand total ends in column 78", "", 68, GrandTotalWidth, 1234567.89, at(67, "1,234,567.89")},
        {"past the start: right at the position", std::string(70, 'x'), 69, SubTotalWidth, 1234567.89,
         std::string(70, 'x') + "1,234,567.89"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        ReportContext report = fixture.context(0);
        PrintText(report, c.before);
        PrintMoneyField(report, c.column, c.width, c.value);
        EndPrintLine(report);
        EXPECT_TRUE(sameLines({c.expected}, fixture.lines()));
    }
}

// ContainsUpper upper-cases the searched text, so pri-400 is found only that way. An empty search
// text is found here, whereas an empty price key matches no item.
TEST(TextTests, ExactAndUpperCasedContains)
{
    EXPECT_TRUE(Contains("2X10", "10"));
    EXPECT_FALSE(Contains("9 1/2\" pri-400", "PRI"));
    EXPECT_TRUE(ContainsUpper("9 1/2\" pri-400", "PRI"));
    EXPECT_TRUE(Contains("NONE", ""));
    EXPECT_TRUE(IsSlabPlan(2));
    EXPECT_FALSE(IsSlabPlan(4));
    EXPECT_TRUE(IsCrawlSpacePlan(8));
}

// The quantity comes first, the description at column 15, the mark at 59 and the note at 60. A
// 45-character description ends in column 59, so the mark's place is taken and mark and note move
// to the next line. -100 % of 9 gives 9 + floor(-9) = 0, which still prints with its star.
TEST(TakeoffLine, LayoutMarkNoteAndCount)
{
    struct Case { const char* name; int slot; int percent; double quantity; std::string description;
                  std::vector<std::string> expected; bool adjusted; };
    const Case cases[] = {
        {"zero percent: blank mark, note at 60", 1, 0, 14, "2X6- 14 #2C SYP TREATED",
         {at(60, "(Note)", at(15, "2X6- 14 #2C SYP TREATED", " 14 pcs.")), ""}, false},
        {"adjusted: star at 59 and the adjusted quantity", 1, 10, 20, "2X6- 14 #2C SYP TREATED",
         {at(59, "*(Note)", at(15, "2X6- 14 #2C SYP TREATED", " 22 pcs.")), ""}, true},
        {"no slot: note at 60, no adjustment", NoSlot, 0, 2, "12'6 VINYL T-CHANNEL",
         {at(60, "(Note)", at(15, "12'6 VINYL T-CHANNEL", " 2 pcs.")), ""}, false},
        {"zero quantity still prints", 1, -100, 9, "X",
         {at(59, "*(Note)", at(15, "X", " 0 pcs.")), ""}, true},
        {"description past column 58 moves mark and note down", 1, 0, 1, std::string(45, 'D'),
         {at(15, std::string(45, 'D'), " 1 pcs."), at(60, "(Note)"), ""}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        if (c.slot != NoSlot)
            fixture.setAdjustment(c.slot, c.percent);
        ReportContext report = fixture.context(0);
        fixture.state.LineCount = 20;
        TakeoffLine(report, c.quantity, "pcs.", c.description, c.slot, "(Note)", c.description);
        EXPECT_TRUE(sameLines(c.expected, fixture.lines()));
        EXPECT_EQ(fixture.state.AdjustedOnPage, c.adjusted);
        // The item and its closing blank line count two; a mark and note moved down do not raise
        // the count further.
        EXPECT_EQ(fixture.state.LineCount, 22);
    }
}

// A description can come in two parts, the second at its own column, here 35. ListingForm(8820)
// brings a blank on both sides, so AG Count needs no separator.
TEST(TakeoffLine, DescriptionTailAtItsOwnColumn)
{
    ReportFixture fixture;
    ReportContext report = fixture.context(0);
    TakeoffLine(report, 180, "lbs.", {ListingForm(8820) + "AG Count", 35, "16d COMMON NAILS"}, 14, "(1st Flr. Nails)",
                "16d COMMON NAILS");
    EXPECT_TRUE(sameLines({at(60, "(1st Flr. Nails)", at(35, "16d COMMON NAILS", at(15, " 8820 AG Count", " 180 lbs."))),
                           ""},
                          fixture.lines()));
}

// The five strings are the prices of levels 1 to 5, held as text; the cases below rely on 7.25 for
// level 2 and 6.80 for level 5.
const PriceItemSpec Sealer{"6\" X 50' SILL SEALER", "SS650", {"7.50", "7.25", "7.00", "6.90", "6.80"}, "SILL SEALER 6IN"};

// The key has a blank at each end and still finds the item. The extended price, 4 x 7.25 = 29.00,
// goes into both totals, and the price row comes before the closing blank line, which takes
// LineCount from 20 to 23.
TEST(PriceLine, FoundItemPrintsSkuDescriptionUnitAndExtended)
{
    ReportFixture fixture;
    fixture.prices = priceTables({Sealer});
    ReportContext report = fixture.context(PricesBit);
    fixture.state.LineCount = 20;
    TakeoffLine(report, 4, "rolls", "6\" X 50' SILL SEALER", 94, "(Sill Sealer)", " 6\" X 50' SILL SEALER ");
    EXPECT_TRUE(sameLines({at(60, "(Sill Sealer)", at(15, "6\" X 50' SILL SEALER", " 4 rolls")),
                           priceRow("SS650", "SILL SEALER 6IN", "7.25", "29.00"), ""},
                          fixture.lines()));
    EXPECT_EQ(fixture.state.LineCount, 23);
    EXPECT_EQ(fixture.state.SectionTotal, 29.0);
    EXPECT_EQ(fixture.state.GrandTotal, 29.0);
}

// Two outcomes must stay apart. An item found without a usable price, through its level or through
// text that is no number, prints a row with 0.00; an unmatched key or an overflowing price prints
// no row and leaves the totals alone. Single precision ends near 3.4E38, so 1E39 overflows at
// once, while 3E38 fits but 4 x 3E38 = 1.2E39 does not.
TEST(PriceLine, LookupAndLevelCases)
{
    struct Case { const char* name; std::vector<PriceItemSpec> items; std::string level; std::string key;
                  bool printed; std::string unitField; std::string extendedField; };
    const Case cases[] = {
        {"key differing in case finds nothing", {Sealer}, "2", "6\" x 50' sill sealer", false, "", ""},
        {"first of two equal descriptions wins",
         {Sealer, samePriceItem("6\" X 50' SILL SEALER", "OTHER", "1", "")}, "2", Sealer.desc, true, "7.25", "29.00"},
        {"empty key never matches, not even an empty description", {samePriceItem("", "EMPTY", "1", "")}, "2", "",
         false, "", ""},
        {"blank price level prints 0.00", {Sealer}, " ", Sealer.desc, true, "0.00", "0.00"},
        {"level never filled prints 0.00", {Sealer}, std::string(1, '\0'), Sealer.desc, true, "0.00", "0.00"},
        {"level 7 prices like the blank level", {Sealer}, "7", Sealer.desc, true, "0.00", "0.00"},
        {"level 5", {Sealer}, "5", Sealer.desc, true, "6.80", "27.20"},
        {"non-numeric price prints 0.00", {{Sealer.desc, "X", {"n/a", "n/a", "", "", ""}, ""}}, "2", Sealer.desc, true, "0.00",
         "0.00"},
        {"price of 1,234.50", {{Sealer.desc, "X", {"1234.5", "1234.5", "", "", ""}, ""}}, "2", Sealer.desc, true,
         "1,234.50", "4,938.00"},
        {"level 1E39 is infinite in single precision: unpriced, as not found",
         {{Sealer.desc, "X", {"1E39", "1E39", "", "", ""}, ""}}, "2", Sealer.desc, false, "", ""},
        {"an extended price past single precision: unpriced",
         {{Sealer.desc, "X", {"3E38", "3E38", "", "", ""}, ""}}, "2", Sealer.desc, false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        fixture.prices = priceTables(c.items);
        fixture.estimate.Specs.PriceLevel = c.level;
        ReportContext report = fixture.context(PricesBit);
        PriceLine(report, 4, c.key);
        const auto lines = fixture.lines();
        ASSERT_EQ(lines.size(), c.printed ? 1u : 0u);
        EXPECT_EQ(fixture.state.LineCount, c.printed ? 1 : 0);
        if (!c.printed) {
            EXPECT_EQ(fixture.state.GrandTotal, 0);
            continue;
        }
        // Columns count from 1, so index 49 is column 50 and index 68 is column 69.
        EXPECT_EQ(lines[0].substr(49, 8), std::string(8 - c.unitField.size(), ' ') + c.unitField);
        EXPECT_EQ(lines[0].substr(68), std::string(10 - c.extendedField.size(), ' ') + c.extendedField);
    }
}

// The price is narrowed to float before the multiplication and the product again after it. A total
// kept in double would hold about 137.9000053 and fail both exact comparisons, although it prints
// the same 137.90.
TEST(PriceLine, ExtendedPriceHeldInSinglePrecision)
{
    ReportFixture fixture;
    fixture.prices = priceTables({{"ITEM", "S", {"9.85", "9.85", "", "", ""}, ""}});
    ReportContext report = fixture.context(PricesBit);
    PriceLine(report, 14, "ITEM");
    // 14 x 9.85f = 137.9000053..., held as the float 137.90000915527344.
    EXPECT_EQ(fixture.state.SectionTotal, static_cast<double>(static_cast<float>(14 * static_cast<double>(9.85f))));
    EXPECT_EQ(fixture.state.SectionTotal, 137.90000915527344);
}

// The key matches an item on file, so only the clear PricesBit holds the price row back.
TEST(PriceLine, NothingWithoutPrices)
{
    ReportFixture fixture;
    fixture.prices = priceTables({Sealer});
    ReportContext report = fixture.context(0);
    TakeoffLine(report, 4, "rolls", Sealer.desc, 94, "(Sill Sealer)", Sealer.desc);
    EXPECT_EQ(fixture.lines().size(), 2u);
    EXPECT_EQ(fixture.state.GrandTotal, 0);
}

// BeginSection answers whether the section prints: its mask bit must be set and the plan must not
// exclude it. The sub total needs PricesBit and a total above 0. The title counts 2 lines and the
// sub total block 5, so a priced section goes from 20 to 27.
TEST(SectionFrame, TitleSubTotalAndReset)
{
    struct Case { const char* name; std::uint16_t mask; bool excluded; double total; bool title; bool subTotal; };
    const Case cases[] = {
        {"priced section with a total", RoofSystemBit | PricesBit, false, 12.5, true, true},
        {"total of 0 prints no sub total", RoofSystemBit | PricesBit, false, 0, true, false},
        {"negative total prints none and is reset", RoofSystemBit | PricesBit, false, -4, true, false},
        {"no prices, no sub total", RoofSystemBit, false, 12.5, true, false},
        {"mask bit clear", FirstFloorFloorBit | PricesBit, false, 0, false, false},
        {"plan excludes the section", RoofSystemBit | PricesBit, true, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        ReportContext report = fixture.context(c.mask);
        fixture.state.LineCount = 20;
        const bool printing = BeginSection(report, RoofSystemBit, c.excluded, 35, "ROOF SYSTEM");
        EXPECT_EQ(printing, c.title);
        fixture.state.SectionTotal = c.total;
        EndSection(report, "ROOF SYSTEM");
        std::vector<std::string> expected;
        if (c.title)
            expected = {at(35, "ROOF SYSTEM"), ""};
        if (c.subTotal)
            expected.insert(expected.end(), {std::string(80, '-'), at(74, "12.50", at(20, "Sub Total for ROOF SYSTEM")),
                                             std::string(80, '-'), ""});
        EXPECT_TRUE(sameLines(expected, fixture.lines()));
        // The total is cleared even when no sub total printed, so that -4, or 12.50 in a section
        // without prices, is not carried into the next one.
        EXPECT_EQ(fixture.state.SectionTotal, 0);
        EXPECT_EQ(fixture.state.LineCount, 20 + (c.title ? 2 : 0) + (c.subTotal ? 5 : 0));
    }
}

TEST(SectionFrame, CaptionDropsTheTitlesTrailingBlanks)
{
    ReportFixture fixture;
    ReportContext report = fixture.context(FlooringBit | PricesBit);
    BeginSection(report, FlooringBit, false, 35, "FLOORING ");
    fixture.state.SectionTotal = 1;
    EndSection(report, "FLOORING ");
    const auto lines = fixture.lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[3], at(75, "1.00", at(20, "Sub Total for FLOORING")));
}

}  // namespace
}  // namespace qv::test
