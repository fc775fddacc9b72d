/*
 * Checks the SHEETROCK section of the takeoff: how many 4X12 sheets it lists for the first floor,
 * the second floor and the garage, and how those rows are marked, priced and counted. Each test
 * fills a ReportFixture from finishBaseEstimate, runs PrintSheetrock through the helper below, and
 * compares the returned lines and the counters in fixture.state with figures worked out by hand.
 * Estimate, adjustments and prices have to be in the fixture before the run, because the rows are
 * made from them. A sheet covers 48 sq ft, the divisor behind the quantities.
 */
#include "matlist/sections.h"

#include "support/finish_fixtures.h"
#include "support/matlist_run.h"
#include "support/walls_fixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace qv::test {
namespace {

// With the default mask the section prints neither price rows nor a sub total; PricesBit has to be
// added for those. No start line is passed, and the counts expected below all begin at 20.
std::vector<std::string> printSheetrock(ReportFixture& fixture, std::uint16_t mask = SheetrockBit)
{
    return runSections(fixture, mask, {PrintSheetrock});
}

// The quantity is passed with its leading blank, as in " 21", and markAndNote begins with the
// one-character mark, a blank or an asterisk, with the note directly after it.
std::string sheets(std::string_view quantity, std::string_view markAndNote)
{
    return takeoffRow(std::string(quantity) + " pcs.", "1/2-4X12 SHEETROCK", markAndNote);
}

// The area W is heated area + 2 x interior feet x height + exterior feet x height. It is raised by
// 5 percent, divided by 48, and the fraction is dropped: 1500 + 2400 + 1600 = 5500, x 1.05 = 5775,
// / 48 = 120.31, so 120.
TEST(PrintSheetrock, FirstFloorDropsAnyPartSheet)
{
    struct Case { const char* name; int heated; int interior; int exterior; int studTypeNo; const char* sheets; };
    // The stud choice sets the wall height: 1 and 8 give 8 ft, 3 and 10 give 9 ft, 5 and 12 give
    // 10 ft. No choice and the choice 13 fall back to 8 ft.
    const Case cases[] = {
        {"8 ft: W 5500, 5775 / 48 = 120.31", 1500, 150, 200, 1, " 120"},
        {"10 ft: W 6500, 6825 / 48 = 142.19", 1500, 150, 200, 5, " 142"},
        {"9 ft: W 6000, 6300 / 48 = 131.25", 1500, 150, 200, 3, " 131"},
        {"2X6 9 ft (choice 10)", 1500, 150, 200, 10, " 131"},
        {"2X6 10 ft (choice 12)", 1500, 150, 200, 12, " 142"},
        {"2X6 8 ft (choice 8)", 1500, 150, 200, 8, " 120"},
        {"no choice: 8 ft", 1500, 150, 200, 0, " 120"},
        {"choice 13: 8 ft", 1500, 150, 200, 13, " 120"},
        {"960 sq ft, no walls: exactly 21", 960, 0, 0, 1, " 21"},
        {"1000 sq ft: 21.875, and no half added, so 21", 1000, 0, 0, 1, " 21"},
        {"nothing: 0", 0, 0, 0, 1, " 0"},
        {"45 sq ft: less than a sheet, none", 45, 0, 0, 1, " 0"},
        // 32767 + 32767 x 2 x 10 + 32767 x 10 = 1,015,777 sq ft: whole, no 16-bit overflow.
        {"the largest entries widen", 32767, 32767, 32767, 5, " 22220"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        fixture.estimate = finishBaseEstimate();
        // The table holds int and narrows here to the 16-bit record fields, whose largest value is
        // 32767.
        fixture.estimate.Specs.HeatedArea = static_cast<std::int16_t>(c.heated);
        fixture.estimate.Specs.IntWallFeet = static_cast<std::int16_t>(c.interior);
        fixture.estimate.Specs.ExtWallFeet = static_cast<std::int16_t>(c.exterior);
        fixture.estimate.Specs.StudTypeNo = static_cast<std::int16_t>(c.studTypeNo);
        EXPECT_TRUE(printsLine(printSheetrock(fixture), sheets(c.sheets, " (Wallboard)")));
    }
}

// Section lines in order, empty lines included, for the 2nd floor and garage cases.
TEST(PrintSheetrock, SecondFloorAndGarageLines)
{
    const std::string title = at(29, "SHEETROCK");
    // 960 x 1.05 / 48 is exactly 21. This row is shared by all the cases and holds only while the
    // base estimate has no wall feet.
    const std::string firstFloor = sheets(" 21", " (Wallboard)");
    struct Case {
        const char* name;
        std::function<void(EstimateRecord&)> change;
        std::vector<std::string> lines;
    };
    // Here 0.5 is added before the floor, so these quantities round to the nearest sheet where the
    // first floor rounds down. StudTypeNo2 picks the factor, and 0 and 9 print no sheet row at
    // all.
    const Case cases[] = {
        {"factor 3.75 (choice 1): 1000 sq ft gives floor(78.125 + 0.5) 78",
         [](EstimateRecord& e) { e.Specs.StudTypeNo2 = 1; },
         {title, "", firstFloor, "", sheets(" 78", " (Wallboard-2fl.)"), ""}},
        {"factor 3.75 also for choices 2, 5 and 6", [](EstimateRecord& e) { e.Specs.StudTypeNo2 = 6; },
         {title, "", firstFloor, "", sheets(" 78", " (Wallboard-2fl.)"), ""}},
        {"factor 4.1 (choice 3): 1000 sq ft gives floor(85.42 + 0.5) 85",
         [](EstimateRecord& e) { e.Specs.StudTypeNo2 = 3; },
         {title, "", firstFloor, "", sheets(" 85", " (Wallboard-2fl.)"), ""}},
        {"factor 4.1 also for choices 4, 7 and 8", [](EstimateRecord& e) { e.Specs.StudTypeNo2 = 8; },
         {title, "", firstFloor, "", sheets(" 85", " (Wallboard-2fl.)"), ""}},
        // 240 x 4.1 is 983.99999999999989 in doubles, so the half-up lands on 20.999..: 20, not 21.
        {"4.1 with 240 sq ft: 20",
         [](EstimateRecord& e) {
             e.Specs.StudTypeNo2 = 4;
             e.Specs.HeatedArea2 = 240;
         },
         {title, "", firstFloor, "", sheets(" 20", " (Wallboard-2fl.)"), ""}},
        {"choice 0 on two stories: the 2nd floor's empty line alone",
         [](EstimateRecord& e) { e.Specs.StudTypeNo2 = 0; }, {title, "", firstFloor, "", ""}},
        {"choice 9 on two stories: the empty line alone", [](EstimateRecord& e) { e.Specs.StudTypeNo2 = 9; },
         {title, "", firstFloor, "", ""}},
        {"one story: no 2nd floor line and no empty line, whatever its area",
         [](EstimateRecord& e) { e.Specs.Stories = 1; }, {title, "", firstFloor, ""}},
        {"garage 400 sq ft: floor(22.92 + 0.5) 23",
         [](EstimateRecord& e) {
             // The garage factor is 2.75: 400 x 2.75 / 48 = 22.92, which rounds to 23.
             e.Specs.Stories = 1;
             e.Specs.GarageNo = 1;
             e.Specs.GarageArea = 400;
         },
         {title, "", firstFloor, "", sheets(" 23", " (Wallboard-Garage)"), ""}},
        {"garage choice 0 prints the line; no area gives 0",
         [](EstimateRecord& e) {
             // The base estimate's own garage choice prints no garage row, as the cases above
             // show, so 0 has to be set explicitly.
             e.Specs.Stories = 1;
             e.Specs.GarageNo = 0;
         },
         {title, "", firstFloor, "", sheets(" 0", " (Wallboard-Garage)"), ""}},
        {"all three, two stories with a garage",
         [](EstimateRecord& e) {
             e.Specs.StudTypeNo2 = 2;
             e.Specs.GarageNo = 3;
             e.Specs.GarageArea = 576;  // 1584 / 48 = 33, + 0.5 floored
         },
         {title, "", firstFloor, "", sheets(" 78", " (Wallboard-2fl.)"), "", sheets(" 33", " (Wallboard-Garage)"),
          ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        fixture.estimate = finishBaseEstimate();
        fixture.estimate.Specs.HeatedArea = 960;
        fixture.estimate.Specs.Stories = 2;
        fixture.estimate.Specs.HeatedArea2 = 1000;
        // The change runs last so that a case can override the stories and areas set just above.
        c.change(fixture.estimate);
        const auto lines = printSheetrock(fixture);
        EXPECT_TRUE(sameLines(c.lines, lines));
        // Every printed line counts 1 but the 2nd floor's lone empty line, which counts 2.
        const bool loneEmptyLine = c.lines.size() == 5;
        // Five lines identify that case because the other lists hold 4, 6 or 8; a new case with
        // five lines would need another way to tell them apart.
        EXPECT_EQ(fixture.state.LineCount, 20 + static_cast<int>(c.lines.size()) + (loneEmptyLine ? 1 : 0));
    }
}

TEST(PrintSheetrock, SlotsAndPrices)
{
    ReportFixture fixture;
    fixture.estimate = finishBaseEstimate();
    fixture.estimate.Specs.HeatedArea = 960;     // 21
    fixture.estimate.Specs.Stories = 2;
    fixture.estimate.Specs.StudTypeNo2 = 1;
    fixture.estimate.Specs.HeatedArea2 = 1000;   // 78
    fixture.estimate.Specs.GarageNo = 1;
    fixture.estimate.Specs.GarageArea = 400;     // 23
    // Slot 85 adjusts the first floor and slot 86 the second, by a percentage whose result goes
    // through Int. Int rounds down, so -3.9 takes off 4 sheets, not 3.
    fixture.setAdjustment(85, 10);   // 21 + 2 = 23
    fixture.setAdjustment(86, -5);   // 78 + Int(-3.9) = 74
    fixture.prices = priceTables(finishPriceItems());
    const auto lines = printSheetrock(fixture, SheetrockBit | PricesBit);
    // 23 x 9.80 = 225.40; 74 x 9.80 = 725.20; 23 x 9.80 = 225.40; together 1,176.00.
    const auto drywall = [](std::string_view extended) {
        return priceRow("SR1212", "1/2 DRYWALL 4X12", "9.80", extended);
    };
    // The asterisk takes the place of the blank mark on the two adjusted rows; the garage row has
    // no adjustment and keeps its blank.
    const std::vector<std::string> expected{
        at(29, "SHEETROCK"),
        "",
        sheets(" 23", "*(Wallboard)"),
        drywall("225.40"),
        "",
        sheets(" 74", "*(Wallboard-2fl.)"),
        drywall("725.20"),
        "",
        sheets(" 23", " (Wallboard-Garage)"),
        drywall("225.40"),
        "",
        std::string(80, '-'),
        at(69, "  1,176.00", at(20, "Sub Total for SHEETROCK")),
        std::string(80, '-'),
        "",
    };
    EXPECT_TRUE(sameLines(expected, lines));
    // After the sub total the section total is back at 0 and the amount stands in the grand total.
    EXPECT_EQ(fixture.state.SectionTotal, 0);
    EXPECT_NEAR(fixture.state.GrandTotal, 1176.0, 0.001);
    // Two title lines, three groups of sheet row, price row and empty line, then four closing
    // lines that count 5.
    EXPECT_EQ(fixture.state.LineCount, 20 + 2 + 9 + 5);
}

TEST(PrintSheetrock, NothingWithoutItsBit)
{
    ReportFixture fixture;
    fixture.estimate = finishBaseEstimate();
    fixture.estimate.Specs.HeatedArea = 960;
    // Every other bit of 2047 is set, prices included, so only the missing SheetrockBit can keep
    // the section silent.
    EXPECT_TRUE(printSheetrock(fixture, static_cast<std::uint16_t>(2047 & ~SheetrockBit)).empty());
    EXPECT_EQ(fixture.state.LineCount, 20);
}

}  // namespace
}  // namespace qv::test
