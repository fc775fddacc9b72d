/*
 * Checks the lines PrintInteriorTrim puts on the materials list: base moulding per floor,
 * shelving, shoe mould, closet rod and two kinds of cleats. Base comes from wall lengths, the 1X2
 * cleats from a set length per number of stories, and the rest from the heated areas of both
 * floors. Most tests fill a fresh fixture, run the section through printTrim and compare lines by
 * position or by content. The last one calls the section directly, to show that it loads the
 * formula adjustments even when its bit is clear.
 */
#include "matlist/sections.h"

#include "support/finish_fixtures.h"
#include "support/matlist_run.h"
#include "support/scratch_folder.h"
#include "support/walls_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace qv::test {
namespace {

// Runs this one section; the default mask leaves prices out. Tests of the price lines add
// PricesBit and must fill fixture.prices first.
std::vector<std::string> printTrim(ReportFixture& fixture, std::uint16_t mask = InteriorTrimBit)
{
    return runSections(fixture, mask, {PrintInteriorTrim});
}

// The quantity brings its own leading blank, and markAndNote starts with the mark column, a blank
// or an asterisk, before the note in parentheses.
std::string feet(std::string_view quantity, std::string_view item, std::string_view markAndNote)
{
    return takeoffRow(std::string(quantity) + " Lft.", item, markAndNote);
}

TEST(PrintInteriorTrim, BaseLines)
{
    struct Case {
        const char* name;
        std::function<void(EstimateSpecs&)> change;
        std::string firstFloor;
        // Also decides which check the loop makes on the fifth line: a given text must stand
        // there, an empty one means the shelving line follows the 1st floor base directly.
        std::string secondFloor;  // empty: no 2nd floor base line
    };
    const Case cases[] = {
        {"200 outside, 150 inside: 170 + 255 + 0.5 floored, 425",
         [](EstimateSpecs& s) {
             // Inside walls count twice, once for each face: 200 x 0.85 is 170 and 2 x 150 x 0.85
             // is 255.
             s.ExtWallFeet = 200;
             s.IntWallFeet = 150;
         },
         feet(" 425", "3-1/4 COLONIAL BASE", " (1st floor)"), ""},
        // 104 x 0.85 + 306 x 0.85 is 348.49999999999994 in doubles: 348, not 349.
        {"104 outside, 153 inside: 348",
         [](EstimateSpecs& s) {
             // The two products must stay separate. Folding them into (104 + 306) x 0.85 rounds to
             // exactly 348.5 in doubles, and adding 0.5 would then give 349.
             s.ExtWallFeet = 104;
             s.IntWallFeet = 153;
         },
         feet(" 348", "3-1/4 COLONIAL BASE", " (1st floor)"), ""},
        {"2nd floor: 20 knee + 10 extra + 127.5 + 170 + 0.5 floored, 328",
         [](EstimateSpecs& s) {
             // Knee wall and extra feet go in at full length, without the 0.85 factor; only the
             // 150 outside and twice the 100 inside are reduced. The sum is exactly 328.0 with the
             // 0.5 included.
             s.Stories = 2;
             s.BaseMould2 = stored("2-1/4 RANCH BASE");
             s.KneeWallFeet = 20;
             s.ExtraBaseFeet2 = 10;
             s.ExtWallFeet2 = 150;
             s.IntWallFeet2 = 100;
         },
         feet(" 0", "3-1/4 COLONIAL BASE", " (1st floor)"), feet(" 328", "2-1/4 RANCH BASE", " (Base 2fl.)")},
        {"2nd floor walls on a one-story plan print no 2nd floor base",
         [](EstimateSpecs& s) {
             // The 150 feet would give a line of 128, so its absence comes from Stories and not
             // from a quantity of 0.
             s.Stories = 1;
             s.ExtWallFeet2 = 150;
         },
         feet(" 0", "3-1/4 COLONIAL BASE", " (1st floor)"), ""},
        {"the knee and extra feet widen past 16 bits",
         [](EstimateSpecs& s) {
             // 32767 + 32767 is 65534, which a 16-bit sum would wrap to -2. The addition has to be
             // done in a wider type.
             s.Stories = 2;
             s.KneeWallFeet = 32767;
             s.ExtraBaseFeet2 = 32767;
         },
         feet(" 0", "3-1/4 COLONIAL BASE", " (1st floor)"), feet(" 65534", "3-1/4 COLONIAL BASE", " (Base 2fl.)")},
        {"an empty base text prints the line with no item",
         [](EstimateSpecs& s) {
             // The line is kept because the feet are still needed: 100 x 0.85 + 0.5 is 85.5,
             // floored to 85.
             s.BaseMould = stored("");
             s.ExtWallFeet = 100;
         },
         feet(" 85", "", " (1st floor)"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        fixture.estimate = finishBaseEstimate();
        c.change(fixture.estimate.Specs);
        const auto lines = printTrim(fixture);
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[2], c.firstFloor);
        EXPECT_EQ(lines[3], "");
        if (c.secondFloor.empty()) {
            EXPECT_EQ(countLinesWith(lines, "(Base 2fl.)"), 0);
            EXPECT_NE(lines[4].find("(Shelving)"), std::string::npos);  // nothing in its place
        } else {
            EXPECT_EQ(lines[4], c.secondFloor);
        }
    }
}

TEST(PrintInteriorTrim, AreaLines)
{
    struct Case { int a1; int a2; int stories; const char* shelving; const char* shoe; const char* rod; const char* cleats; };
    // Shoe mould, rod and 1X6 cleats follow the total area at 0.08, 0.024 and 0.02 ft per sq ft:
    // 2500 gives 200, 60 and 50, 1500 gives 120, 36 and 30. Shelving is not strictly proportional,
    // with 90 at 1500 but 151 at 2500.
    const Case cases[] = {
        {1500, 1000, 2, " 151", " 200", " 60", " 50"},
        {1500, 0, 1, " 90", " 120", " 36", " 30"},
        // The 2nd floor area counts whatever Stories says.
        {1500, 1000, 1, " 151", " 200", " 60", " 50"},
        {0, 0, 1, " 0", " 0", " 0", " 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a1) + " + " + std::to_string(c.a2) + ", stories " + std::to_string(c.stories));
        ReportFixture fixture;
        fixture.estimate = finishBaseEstimate();
        fixture.estimate.Specs.HeatedArea = static_cast<std::int16_t>(c.a1);
        fixture.estimate.Specs.HeatedArea2 = static_cast<std::int16_t>(c.a2);
        fixture.estimate.Specs.Stories = static_cast<std::int16_t>(c.stories);
        const auto lines = printTrim(fixture);
        EXPECT_TRUE(printsLine(lines, feet(c.shelving, "1X12 #2 SPRUCE", " (Shelving)")));
        EXPECT_TRUE(printsLine(lines, feet(c.shoe, "FIR SHOE MOULD", " (Int. Trim)")));
        EXPECT_TRUE(printsLine(lines, feet(c.rod, "1-3/8 FIR FULL ROUND", " (Closet Rod)")));
        EXPECT_TRUE(printsLine(lines, feet(c.cleats, "1X6 #2 SPRUCE", " (Closet Cleats)")));
    }
}

// The 1X2 cleats: 44 ft (64 on two stories) times (100 + s) / 100, floored, shown with at
// least two digits, never adjusted again; slot 93 also adjusts the 1X6 cleats the usual way.
TEST(PrintInteriorTrim, OneByTwoCleatsTakeSlot93TheirOwnWay)
{
    // Here cleatText is the whole quantity of the 1X2 line, unit included, while oneBySix is the
    // bare number for the 1X6 line.
    struct Case { int percent; int stories; const char* cleatText; const char* oneBySix; const char* mark; };
    // At -10 on one story the 1X2 length is 44 x 90 / 100 = 39.6, floored to 39. At -90 it is 4.4,
    // shown as 04. Adjusting a second time would turn the 48 of the 10 percent case into 52.
    const Case cases[] = {
        {0, 1, " 44 Lft.", " 30", " "},   {0, 2, " 64 Lft.", " 50", " "},
        {10, 1, " 48 Lft.", " 33", "*"},  {10, 2, " 70 Lft.", " 55", "*"},
        {-10, 1, " 39 Lft.", " 27", "*"}, {-10, 2, " 57 Lft.", " 45", "*"},
        {-100, 1, " 00 Lft.", " 0", "*"}, {-100, 2, " 00 Lft.", " 0", "*"},
        {100, 1, " 88 Lft.", " 60", "*"}, {100, 2, " 128 Lft.", " 100", "*"},
        {-90, 1, " 04 Lft.", " 3", "*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.percent) + " %, stories " + std::to_string(c.stories));
        ReportFixture fixture;
        fixture.estimate = finishBaseEstimate();
        fixture.estimate.Specs.HeatedArea = 1500;
        // The upstairs 1000 sq ft raises the 1X6 cleats from 30 to 50 before adjustment, which is
        // why their expected figures also change with the stories.
        fixture.estimate.Specs.HeatedArea2 = static_cast<std::int16_t>(c.stories == 2 ? 1000 : 0);
        fixture.estimate.Specs.Stories = static_cast<std::int16_t>(c.stories);
        fixture.setAdjustment(93, c.percent);
        const auto lines = printTrim(fixture);
        const std::string note = std::string(c.mark) + "(Closet Cleats)";
        EXPECT_TRUE(printsLine(lines, takeoffRow(std::string(c.oneBySix) + " Lft.", "1X6 #2 SPRUCE", note)));
        EXPECT_TRUE(printsLine(lines, takeoffRow(c.cleatText, "1X2 #2 SPRUCE", note)));
        // A percentage of 0 must not set the flag, just as it leaves the mark column blank.
        EXPECT_EQ(fixture.state.AdjustedOnPage, c.percent != 0);
        // The 1X2 line is the last: its empty line ends the section.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2], takeoffRow(c.cleatText, "1X2 #2 SPRUCE", note));
        EXPECT_EQ(lines.back(), "");
    }
}

TEST(PrintInteriorTrim, OneByTwoCleatsArePricedAtTheirLength)
{
    struct Case { int percent; const char* extended; };
    // The price applies to the floored length: at 10 percent 48 ft x 0.25 is 12.00, where the
    // unrounded 48.4 ft would give 12.10. At -100 the price line still prints, with 0.00.
    const Case cases[] = {{0, "     11.00"}, {10, "     12.00"}, {-100, "      0.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        ReportFixture fixture;
        fixture.estimate = finishBaseEstimate();
        fixture.prices = priceTables(finishPriceItems());
        fixture.setAdjustment(93, c.percent);
        const auto lines = printTrim(fixture, InteriorTrimBit | PricesBit);
        const std::string cleats = lineWith(lines, "1X2 #2 SPRUCE");
        const auto where = std::find(lines.begin(), lines.end(), cleats);
        ASSERT_NE(where, lines.end());
        // Without a following line, reading where + 1 would go past the end of the vector, so the
        // test has to stop before the comparison.
        ASSERT_NE(where + 1, lines.end());
        EXPECT_EQ(*(where + 1), priceRow("S12", "1X2 SPRUCE PER FT", "0.25", c.extended));
    }
}

// All seven lines priced: the closet rod has no item and gets no price line.
TEST(PrintInteriorTrim, PricedTwoStorySection)
{
    ReportFixture fixture;
    fixture.estimate = finishBaseEstimate();
    EstimateSpecs& s = fixture.estimate.Specs;
    // Needed for the 2nd floor base line and also for the 64 ft of 1X2 cleats in place of 44.
    s.Stories = 2;
    s.ExtWallFeet = 200;
    s.IntWallFeet = 150;  // 425
    s.BaseMould2 = stored("2-1/4 RANCH BASE");
    s.KneeWallFeet = 20;
    s.ExtraBaseFeet2 = 10;
    s.ExtWallFeet2 = 150;
    s.IntWallFeet2 = 100;  // 328
    s.HeatedArea = 1500;
    s.HeatedArea2 = 1000;  // 151, 200, 60, 50
    fixture.prices = priceTables(finishPriceItems());
    const auto lines = printTrim(fixture, InteriorTrimBit | PricesBit);
    // 425 x .62 = 263.50; 328 x .48 = 157.44; 151 x .95 = 143.45; 200 x .22 = 44.00;
    // 50 x .45 = 22.50; 64 x .25 = 16.00; together 646.89.
    const std::vector<std::string> expected{
        at(29, "INTERIOR TRIM"),
        "",
        feet(" 425", "3-1/4 COLONIAL BASE", " (1st floor)"),
        priceRow("B314", "COLONIAL BASE", "0.62", "263.50"),
        "",
        feet(" 328", "2-1/4 RANCH BASE", " (Base 2fl.)"),
        priceRow("B214", "", "0.48", "157.44"),
        "",
        feet(" 151", "1X12 #2 SPRUCE", " (Shelving)"),
        priceRow("S112", "1X12 SPRUCE PER FT", "0.95", "143.45"),
        "",
        feet(" 200", "FIR SHOE MOULD", " (Int. Trim)"),
        priceRow("SHOE", "SHOE MOULD", "0.22", "44.00"),
        "",
        feet(" 60", "1-3/8 FIR FULL ROUND", " (Closet Rod)"),
        "",
        feet(" 50", "1X6 #2 SPRUCE", " (Closet Cleats)"),
        priceRow("S16", "1X6 SPRUCE PER FT", "0.45", "22.50"),
        "",
        feet(" 64", "1X2 #2 SPRUCE", " (Closet Cleats)"),
        priceRow("S12", "1X2 SPRUCE PER FT", "0.25", "16.00"),
        "",
        std::string(80, '-'),
        at(69, "    646.89", at(20, "Sub Total for INTERIOR TRIM")),
        std::string(80, '-'),
        "",
    };
    EXPECT_TRUE(sameLines(expected, lines));
    // Six priced items take 3 each and the unpriced closet rod 2. The sub total block counts as 5,
    // though it shows as four lines above, so LineCount is not simply the number of lines
    // returned.
    EXPECT_EQ(fixture.state.LineCount, 20 + 2 + 6 * 3 + 2 + 5);
}

// An empty base text is also an empty price key, and an empty key prices nothing, even
// when the price list holds an item whose description is blank.
TEST(PrintInteriorTrim, EmptyBaseTextGetsNoPriceLine)
{
    ReportFixture fixture;
    fixture.estimate = finishBaseEstimate();
    fixture.estimate.Specs.BaseMould = stored("");
    fixture.estimate.Specs.ExtWallFeet = 100;
    auto items = finishPriceItems();
    // Placed first in the list, so a lookup that did try the empty key would meet this blank
    // description before anything else.
    items.insert(items.begin(), samePriceItem("", "BLANK", "1.00", "BLANK ITEM"));
    fixture.prices = priceTables(items);
    const auto lines = printTrim(fixture, InteriorTrimBit | PricesBit);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[2], feet(" 85", "", " (1st floor)"));
    // An empty line directly after the takeoff line means that no price line was added for it.
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(countLinesWith(lines, "BLANK"), 0);
}

TEST(PrintInteriorTrim, WithoutItsBitNothingPrintsButTheAdjustmentsAreLoaded)
{
    ScratchFolder scratch;
    scratch.write("qvdata04.dat", adjustmentsFile(93, 10));
    ReportFixture fixture;
    fixture.estimate = finishBaseEstimate();
    // Replaces the fixture's adjustments with a fresh, unloaded set; otherwise the section would
    // have no reason to read the file.
    fixture.adjustments = FormulaAdjustments{};
    ReportContext report = fixture.context(static_cast<std::uint16_t>(2047 & ~InteriorTrimBit));
    // The report keeps a pointer, so scratch must outlive the call; being declared first in the
    // test, it does.
    report.folder = &scratch.folder();
    // The section is called directly here and not through runSections, so the test opens the
    // document itself.
    EXPECT_TRUE(fixture.printer.beginDocument("finish test"));
    PrintInteriorTrim(report);
    EXPECT_TRUE(fixture.lines().empty());
    // Loading has to come before the test of the section's bit. Moving it behind an early return
    // would leave Loaded false here.
    EXPECT_TRUE(fixture.adjustments.Loaded);
    // Percentages are held as text, indexed by slot number.
    EXPECT_EQ(fixture.adjustments.txtWF[93], "10");
}

}  // namespace
}  // namespace qv::test
