/*
 * Checks the lines PrintFlooring puts on the materials list for felt, particleboard, underlayment
 * and oak. A test builds a fresh ReportFixture, fills its estimate from finishBaseEstimate,
 * changes the few fields that matter and runs the section through printFlooring. It then compares
 * the returned lines and, in places, the totals and line count left in the fixture's state. On a
 * slab just the 2nd floor area feeds the quantities; on a crawl space both floors do. The expected
 * counts are literals, so a changed factor or rounding rule in the section shows up as a wrong
 * number.
 */
#include "matlist/sections.h"

#include "support/finish_fixtures.h"
#include "support/matlist_run.h"
#include "support/walls_fixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace qv::test {
namespace {

// The default mask holds the flooring bit alone, so no price lines appear; tests that want them
// pass FlooringBit | PricesBit. The fixture comes in by reference because callers read its totals
// and LineCount after the run.
std::vector<std::string> printFlooring(ReportFixture& fixture, std::uint16_t mask = FlooringBit)
{
    return runSections(fixture, mask, {PrintFlooring});
}

// Sets the foundation flag and Stories together so that they agree. A slab needs Stories at 2
// before the section prints, and a value other than 2 gets the one-story flag here.
void slabPlan(EstimateRecord& e, int stories)
{
    e.CheckFlags = stories == 2 ? PlanTypeFlags::Slab2Story : PlanTypeFlags::Slab1Story;
    e.Specs.Stories = static_cast<std::int16_t>(stories);
}

struct WorkedExample {
    const char* name;
    // Receives an estimate fresh from finishBaseEstimate, which counts as a crawl space plan, so
    // an example sets just the fields that differ from it.
    std::function<void(EstimateRecord&)> change;
    std::vector<std::string> printed;  // the section's lines without the empty lines, title first
};

// Every line of the section in order: each takeoff line is followed by one empty line.
TEST(PrintFlooring, WorkedExamples)
{
    const std::string title = at(29, "FLOORING");
    const WorkedExample examples[] = {
        {"two-story slab with nothing on the 2nd floor: three lines of 0",
         [](EstimateRecord& e) { slabPlan(e, 2); },
         {title, takeoffRow(" 0 ea.", "#15 FELT ROLL", " (Underlay-Floor)"),
          takeoffRow(" 0 pcs.", "5/8-4X8 PARTICLEBOARD", " (Underlay-Floor)"),
          takeoffRow(" 0 pcs.", "4X8 UNDERLAYMENT", " (Underlayment)")}},
        {"slab 1020 sq ft upstairs: felt floor(2.55 + 0.9975) 3, board floor(25.5 + 0.5) 26, underlay 8",
         [](EstimateRecord& e) {
             // Underlayment takes 0.0075 sheets per sq ft: 1020 x 0.0075 + 0.5 is 8.15, floored to
             // 8. If the 1500 sq ft below were counted too, felt would come to 7 rolls instead of
             // 3.
             slabPlan(e, 2);
             e.Specs.HeatedArea = 1500;  // the 1st floor never counts on a slab
             e.Specs.HeatedArea2 = 1020;
         },
         {title, takeoffRow(" 3 ea.", "#15 FELT ROLL", " (Underlay-Floor)"),
          takeoffRow(" 26 pcs.", "5/8-4X8 PARTICLEBOARD", " (Underlay-Floor)"),
          takeoffRow(" 8 pcs.", "4X8 UNDERLAYMENT", " (Underlayment)")}},
        {"slab 2000 sq ft upstairs: underlayment floor(15 + 0.5) 15",
         [](EstimateRecord& e) {
             // An exact multiple of 400 sq ft gets no spare roll: 2000 / 400 + 0.9975 is 5.9975,
             // floored to 5. The boards work out as 50 + 0.5, floored to 50.
             slabPlan(e, 2);
             e.Specs.HeatedArea2 = 2000;
         },
         {title, takeoffRow(" 5 ea.", "#15 FELT ROLL", " (Underlay-Floor)"),
          takeoffRow(" 50 pcs.", "5/8-4X8 PARTICLEBOARD", " (Underlay-Floor)"),
          takeoffRow(" 15 pcs.", "4X8 UNDERLAYMENT", " (Underlayment)")}},
        {"crawl space 1500 below: felt 4, board floor(37.5 + 0.5) 38 noted Underlayment, underlay 11",
         [](EstimateRecord& e) { e.Specs.HeatedArea = 1500; },
         {title, takeoffRow(" 4 ea.", "#15 FELT ROLL", " (Underlay-Floor)"),
          takeoffRow(" 38 pcs.", "5/8-4X8 PARTICLEBOARD", " (Underlayment)"),
          takeoffRow(" 11 pcs.", "4X8 UNDERLAYMENT", " (Underlayment)")}},
        {"crawl space with 2nd floor area on a one-story plan: both floors count",
         [](EstimateRecord& e) {
             // The two areas add up to 2000, so the counts equal those of the slab with 2000 sq ft
             // upstairs. What differs is the particleboard note, (Underlayment) here and
             // (Underlay-Floor) on a slab.
             e.Specs.HeatedArea = 1200;
             e.Specs.HeatedArea2 = 800;
         },
         {title, takeoffRow(" 5 ea.", "#15 FELT ROLL", " (Underlay-Floor)"),
          takeoffRow(" 50 pcs.", "5/8-4X8 PARTICLEBOARD", " (Underlayment)"),
          takeoffRow(" 15 pcs.", "4X8 UNDERLAYMENT", " (Underlayment)")}},
        {"oak 100 sq ft on a crawl space: off the 2nd floor term, 135 bd ft",
         [](EstimateRecord& e) {
             // Oak lowers the particleboard alone: (1400 - 100) x 0.025 + 0.5 is 33. Felt and
             // underlayment still use the full 1400 sq ft, giving 4 and 11. The oak itself is 100
             // x 1.35 = 135 bd ft.
             e.Specs.HeatedArea = 1000;
             e.Specs.HeatedArea2 = 400;
             e.Specs.OakFloorNo = 1;
             e.Specs.OakFloorArea = 100;
         },
         {title, takeoffRow(" 4 ea.", "#15 FELT ROLL", " (Underlay-Floor)"),
          takeoffRow(" 33 pcs.", "5/8-4X8 PARTICLEBOARD", " (Underlayment)"),
          takeoffRow(" 11 pcs.", "4X8 UNDERLAYMENT", " (Underlayment)"),
          takeoffRow(" 135 bd ft", "SELECT RED OAK FLG.", " (Finish Flg.)")}},
        {"more oak than 2nd floor on a slab: a negative particleboard count",
         [](EstimateRecord& e) {
             // The oak area is subtracted without a lower limit: (100 - 200) x 0.025 + 0.5 is
             // exactly -2. Felt and underlayment ignore the oak and come to 1 each.
             slabPlan(e, 2);
             e.Specs.HeatedArea2 = 100;
             e.Specs.OakFloorNo = 1;
             e.Specs.OakFloorArea = 200;
         },
         {title, takeoffRow(" 1 ea.", "#15 FELT ROLL", " (Underlay-Floor)"),
          takeoffRow("-2 pcs.", "5/8-4X8 PARTICLEBOARD", " (Underlay-Floor)"),
          takeoffRow(" 1 pcs.", "4X8 UNDERLAYMENT", " (Underlayment)"),
          takeoffRow(" 270 bd ft", "SELECT RED OAK FLG.", " (Finish Flg.)")}},
        {"floor sheathing 3: no felt and no particleboard",
         [](EstimateRecord& e) {
             // Choice 3 drops two lines but leaves the underlayment, which still follows the area:
             // 1500 x 0.0075 + 0.5 is 11.75, floored to 11.
             e.Specs.FloorSheathingNo = 3;
             e.Specs.HeatedArea = 1500;
         },
         {title, takeoffRow(" 11 pcs.", "4X8 UNDERLAYMENT", " (Underlayment)")}},
        {"floor sheathing 0 (no choice) counts as at most 2",
         [](EstimateRecord& e) {
             // Felt is 1.9975 floored to 1, boards 10.5 floored to 10 and underlayment 3.5 floored
             // to 3, so a missing choice behaves like one that needs all three materials.
             e.Specs.FloorSheathingNo = 0;
             e.Specs.HeatedArea = 400;
         },
         {title, takeoffRow(" 1 ea.", "#15 FELT ROLL", " (Underlay-Floor)"),
          takeoffRow(" 10 pcs.", "5/8-4X8 PARTICLEBOARD", " (Underlayment)"),
          takeoffRow(" 3 pcs.", "4X8 UNDERLAYMENT", " (Underlayment)")}},
        {"oak choice 0 prints no oak line",
         [](EstimateRecord& e) {
             // Choice 3 keeps felt and particleboard out, which leaves the underlayment line as
             // the whole section. Its 0 comes from the base estimate having no floor area; the 100
             // sq ft of oak has no effect on it.
             e.Specs.FloorSheathingNo = 3;
             e.Specs.OakFloorNo = 0;
             e.Specs.OakFloorArea = 100;
         },
         {title, takeoffRow(" 0 pcs.", "4X8 UNDERLAYMENT", " (Underlayment)")}},
        {"a plan with no foundation bit is taken as a crawl space",
         [](EstimateRecord& e) {
             // The area is on the 1st floor, which a slab would leave out. Getting 1000 x 0.0075 +
             // 0.5 = 8 sheets therefore proves the crawl space path was taken.
             e.CheckFlags = 0;
             e.Specs.FloorSheathingNo = 3;
             e.Specs.HeatedArea = 1000;
         },
         {title, takeoffRow(" 8 pcs.", "4X8 UNDERLAYMENT", " (Underlayment)")}},
    };
    for (const auto& example : examples) {
        SCOPED_TRACE(example.name);
        ReportFixture fixture;
        fixture.estimate = finishBaseEstimate();
        example.change(fixture.estimate);
        // The whole section is compared, so an extra or misplaced line fails as well as a wrong
        // one. Empty lines are stripped first; their places are checked by the priced tests below.
        EXPECT_TRUE(sameLines(example.printed, withoutEmptyLines(printFlooring(fixture))));
    }
}

TEST(PrintFlooring, FeltCountsPartRollsAsWholeRolls)
{
    // With crawlSpace false the case becomes a two-story slab, where firstFloor must have no
    // effect.
    struct Case { int secondFloor; int firstFloor; bool crawlSpace; const char* rolls; };
    // The 0.9975 added before flooring is 1 - 1/400, so one sq ft past a full roll is enough for
    // another: 400 gives 1.9975 and 1 roll, 401 gives 2.0 and 2 rolls. An area of 0 stays at 0.
    const Case cases[] = {
        {0, 0, false, " 0 ea."},   {1, 0, false, " 1 ea."},    {400, 0, false, " 1 ea."},
        {401, 0, false, " 2 ea."}, {1201, 0, false, " 4 ea."}, {400, 400, true, " 2 ea."},
        {0, 401, true, " 2 ea."},  {0, 1500, false, " 0 ea."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.secondFloor) + " up, " + std::to_string(c.firstFloor) + " down");
        ReportFixture fixture;
        fixture.estimate = finishBaseEstimate();
        if (!c.crawlSpace)
            slabPlan(fixture.estimate, 2);
        fixture.estimate.Specs.HeatedArea = static_cast<std::int16_t>(c.firstFloor);
        fixture.estimate.Specs.HeatedArea2 = static_cast<std::int16_t>(c.secondFloor);
        // Looks for the felt line anywhere in the section, so the particleboard and underlayment
        // counts that change with the same areas don't matter here.
        EXPECT_TRUE(printsLine(printFlooring(fixture), takeoffRow(c.rolls, "#15 FELT ROLL", " (Underlay-Floor)")));
    }
}

TEST(PrintFlooring, NothingForAOneStorySlabOrWithoutItsBit)
{
    // Flags and Stories are separate fields so that a case can make them disagree, which slabPlan
    // can't do.
    struct Case { const char* name; std::int16_t flags; int stories; std::uint16_t mask; bool prints; };
    // The two mixed slab rows show that Stories decides and not which of the two slab flags is
    // set. In the last row 2047 has the eleven low bits set, so the flooring bit is missing while
    // the others in that range are on.
    const Case cases[] = {
        {"one-story slab, even finished", PlanTypeFlags::Slab1Story, 1, FlooringBit, false},
        {"two-story slab flags with Stories 1", PlanTypeFlags::Slab2Story, 1, FlooringBit, false},
        {"one-story slab flags with Stories 2", PlanTypeFlags::Slab1Story, 2, FlooringBit, true},
        {"one-story crawl space", PlanTypeFlags::Crawl1Story, 1, FlooringBit, true},
        {"bit clear", PlanTypeFlags::Crawl1Story, 1, static_cast<std::uint16_t>(2047 & ~FlooringBit), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        fixture.estimate = finishBaseEstimate();
        fixture.estimate.CheckFlags = c.flags;
        fixture.estimate.Specs.Stories = static_cast<std::int16_t>(c.stories);
        // Gives every case some upstairs area, so a silent section can't be explained by an empty
        // 2nd floor.
        fixture.estimate.Specs.HeatedArea2 = 500;
        const auto lines = printFlooring(fixture, c.mask);
        EXPECT_EQ(lines.empty(), !c.prints);
        // The fixture starts at LineCount 20. The title and its empty line add 2, and three
        // takeoff lines with an empty line each add 6. A section that prints nothing must leave
        // the count alone, since page breaks depend on it.
        EXPECT_EQ(fixture.state.LineCount, c.prints ? 20 + 2 + 3 * 2 : 20);
    }
}

// Particleboard and underlayment share slot 83; felt has 82, oak 84.
TEST(PrintFlooring, AdjustmentsAndMarks)
{
    // The printed list holds just the lines a case is about; they are looked up one by one and
    // their order is not checked.
    struct Case { const char* name; int slot; int percent; std::vector<std::string> printed; };
    // Int rounds down and does not cut toward zero, which matters for negative percentages:
    // Int(-2.5) is -3, so 25 boards become 22 and not 23. The asterisk takes the place of the
    // blank before the note on adjusted lines.
    const Case cases[] = {
        {"slot 83 at 10: 25 + Int(2.5) = 27 boards, 8 + Int(0.8) = 8 sheets", 83, 10,
         {takeoffRow(" 27 pcs.", "5/8-4X8 PARTICLEBOARD", "*(Underlay-Floor)"),
          takeoffRow(" 8 pcs.", "4X8 UNDERLAYMENT", "*(Underlayment)"),
          takeoffRow(" 3 ea.", "#15 FELT ROLL", " (Underlay-Floor)")}},
        {"slot 83 at -10: 25 + Int(-2.5) = 22 boards, 8 + Int(-0.8) = 7 sheets", 83, -10,
         {takeoffRow(" 22 pcs.", "5/8-4X8 PARTICLEBOARD", "*(Underlay-Floor)"),
          takeoffRow(" 7 pcs.", "4X8 UNDERLAYMENT", "*(Underlayment)")}},
        {"slot 82 at 50: felt 3 + 1", 82, 50,
         {takeoffRow(" 4 ea.", "#15 FELT ROLL", "*(Underlay-Floor)"),
          takeoffRow(" 25 pcs.", "5/8-4X8 PARTICLEBOARD", " (Underlay-Floor)")}},
        {"slot 84 at -100: oak 0, still printed", 84, -100,
         {takeoffRow(" 0 bd ft", "SELECT RED OAK FLG.", "*(Finish Flg.)")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        fixture.estimate = finishBaseEstimate();
        slabPlan(fixture.estimate, 2);
        fixture.estimate.Specs.HeatedArea2 = 1000;  // felt 3, boards 25, sheets 8
        // Choice 1 with an area of 0 makes the oak line appear for the slot 84 case while taking
        // nothing away from the 25 boards.
        fixture.estimate.Specs.OakFloorNo = 1;
        fixture.estimate.Specs.OakFloorArea = 0;
        fixture.setAdjustment(c.slot, c.percent);
        const auto lines = printFlooring(fixture);
        for (const auto& line : c.printed)
            EXPECT_TRUE(printsLine(lines, line));
        // Holds for the slot 84 case too, where the oak quantity is 0 before and after the
        // adjustment: a percentage on a printed line is enough to set the flag.
        EXPECT_TRUE(fixture.state.AdjustedOnPage);
    }
}

TEST(PrintFlooring, NegativeParticleboardIsPricedAndNoSubTotalBelowZero)
{
    ReportFixture fixture;
    fixture.estimate = finishBaseEstimate();
    slabPlan(fixture.estimate, 2);
    fixture.estimate.Specs.FloorSheathingNo = 1;
    fixture.estimate.Specs.HeatedArea2 = 0;
    // Choice 2 still takes its 400 sq ft off the particleboard, yet no oak line is expected below,
    // unlike with choice 1.
    fixture.estimate.Specs.OakFloorNo = 2;
    fixture.estimate.Specs.OakFloorArea = 400;  // (0 - 400) * 0.025 + 0.5: -9.5, floored -10
    // Only the particleboard is on the price list: -10 at 13.25 is -132.50.
    fixture.prices = priceTables({{"5/8-4X8 PARTICLEBOARD", "PB58", {"14.00", "13.25", "", "", ""}, "5/8 PB"}});
    const auto lines = printFlooring(fixture, FlooringBit | PricesBit);
    // Felt and underlayment have no entry in the price list, so their takeoff lines are followed
    // directly by the empty line. The price used is the second of the item's five.
    const std::vector<std::string> expected{
        at(29, "FLOORING"),
        "",
        takeoffRow(" 0 ea.", "#15 FELT ROLL", " (Underlay-Floor)"),
        "",
        takeoffRow("-10 pcs.", "5/8-4X8 PARTICLEBOARD", " (Underlay-Floor)"),
        priceRow("PB58", "5/8 PB", "13.25", "-132.50"),
        "",
        takeoffRow(" 0 pcs.", "4X8 UNDERLAYMENT", " (Underlayment)"),
        "",
    };
    EXPECT_TRUE(sameLines(expected, lines));
    // The negative amount goes into the grand total as it is. Exact comparison works because 132.5
    // has an exact binary form.
    EXPECT_EQ(fixture.state.GrandTotal, -132.5);
    EXPECT_EQ(fixture.state.SectionTotal, 0);  // reset, though no sub total printed
    // After the starting 20 come 2 for the title, 2 for felt, 3 for the particleboard with its
    // price line and 2 for underlayment. A printed sub total would raise this.
    EXPECT_EQ(fixture.state.LineCount, 20 + 2 + 2 + 3 + 2);
}

TEST(PrintFlooring, ZeroQuantitiesArePricedAtZeroAndNeedNoSubTotal)
{
    ReportFixture fixture;
    fixture.estimate = finishBaseEstimate();
    slabPlan(fixture.estimate, 2);  // nothing upstairs: three lines of 0
    fixture.prices = priceTables(finishPriceItems());
    const auto lines = printFlooring(fixture, FlooringBit | PricesBit);
    // An item found in the price list gets its price line even at quantity 0, with 0.00 as the
    // amount. The section total then stays at 0, and no sub total block follows the last empty
    // line.
    const std::vector<std::string> expected{
        at(29, "FLOORING"),
        "",
        takeoffRow(" 0 ea.", "#15 FELT ROLL", " (Underlay-Floor)"),
        priceRow("FELT15", "#15 FELT 432 SQ FT", "17.50", "0.00"),
        "",
        takeoffRow(" 0 pcs.", "5/8-4X8 PARTICLEBOARD", " (Underlay-Floor)"),
        priceRow("PB58", "5/8 PARTICLEBOARD", "13.25", "0.00"),
        "",
        takeoffRow(" 0 pcs.", "4X8 UNDERLAYMENT", " (Underlayment)"),
        priceRow("UL48", "1/4 LAUAN 4X8", "11.10", "0.00"),
        "",
    };
    EXPECT_TRUE(sameLines(expected, lines));
    EXPECT_EQ(fixture.state.GrandTotal, 0);
}

}  // namespace
}  // namespace qv::test
