/*
 * Checks the complete materials list run: page header, sections, sub totals, grand total, footnote
 * and the result reported to the caller. MaterialsListRun supplies a fixture, a scratch folder
 * with the data files and a list that collects messages; print takes the section mask and returns
 * a MaterialsListResult. Whole documents are compared with golden files, while the other tests
 * look at one rule each, such as a missing price list, a page break before the grand total or a
 * failing printer. A few tests call the helpers FinishSectionsPrint and FramingGradeNamesFrom
 * directly.
 */
#include "matlist/materials_list.h"

#include "matlist/framing_grades.h"

#include "support/matlist_run.h"
#include "support/refdata_builders.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(MaterialsListGolden, WholeDocuments)
{
    // Adjustments are pairs of slot and percentage, and golden names the file with the expected
    // lines.
    struct Case { const char* name; const char* golden; EstimateRecord estimate; std::uint16_t mask;
                  std::vector<std::pair<int, int>> adjustments; bool customerZero; };
    const Case cases[] = {
        {"crawl space with sills, girders, joists and prices", "crawl_space_priced.txt", crawlSpaceEstimate(),
         FirstFloorFloorBit | SpecificationsBit | PricesBit, {{10, 10}}, false},
        {"a mark that changes nothing still brings the footnote to the page break", "footnote_at_page_break.txt",
         crawlSpaceEstimate(), FirstFloorFloorBit | SpecificationsBit | PricesBit, {{10, 10}, {94, 5}}, false},
        {"slab house prints no floor system", "slab_house.txt", slabEstimate(),
         FirstFloorFloorBit | SpecificationsBit | PricesBit, {}, false},
        {"I-joist floor on a foundation wall", "i_joist_floor.txt", iJoistEstimate(), FirstFloorFloorBit,
         {{11, 10}, {14, -15}}, false},
        {"customer 0 prints the company as customer", "company_as_customer.txt", crawlSpaceEstimate(),
         FirstFloorFloorBit, {}, true},
        {"mask 0 prints the page header alone", "mask_0.txt", crawlSpaceEstimate(), 0, {}, false},
        {"mask 512 prints specifications and no heading", "mask_512.txt", crawlSpaceEstimate(), SpecificationsBit, {},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MaterialsListRun run;
        run.fixture.estimate = c.estimate;
        // A customer number of 0 makes the run use the company's data as the customer, so the
        // estimate from the table is changed before printing.
        if (c.customerZero)
            run.fixture.estimate.CustomerNumber = 0;
        run.fixture.setAdjustments(c.adjustments);
        EXPECT_EQ(run.print(c.mask), MaterialsListResult::Printed);
        EXPECT_TRUE(matchesGolden(c.golden, run.fixture.lines()));
        // A successful run closes its document exactly once, whichever sections the mask selects,
        // even with mask 0.
        EXPECT_EQ(run.fixture.printer.documentsEnded(), 1);
        // The flag must be clear again at the end, also after cases with marked lines; left set,
        // it would bring the footnote to a page of the next copy that has no marks.
        EXPECT_FALSE(run.fixture.state.AdjustedOnPage);
        EXPECT_TRUE(run.messages.empty());
    }
}

TEST(MaterialsList, CustomerZeroOverwritesTheCurrentCustomer)
{
    MaterialsListRun run;
    run.fixture.estimate.CustomerNumber = 0;
    // Mask 0 is enough, since the customer is settled for the page header and not by a section.
    // The change stays in the fixture after the run.
    run.print(0);
    EXPECT_EQ(run.fixture.customer, run.fixture.company);
}

TEST(MaterialsList, EverySecondCopyStartsAtPageOne)
{
    MaterialsListRun run;
    run.fixture.setAdjustment(10, 10);
    const std::uint16_t mask = FirstFloorFloorBit | SpecificationsBit | PricesBit;
    run.print(mask);
    // The second run reuses the same fixture and state. Matching the golden file of a single copy
    // shows that page number, line count and totals start over and don't continue from the first
    // run.
    run.print(mask);
    EXPECT_TRUE(matchesGolden("crawl_space_priced.txt", run.fixture.lines()));
    EXPECT_EQ(run.fixture.printer.documentsEnded(), 2);
}

TEST(MaterialsList, AdjustmentsAreReadFromTheirFileWhenNotLoaded)
{
    MaterialsListRun run;
    // Clears the loaded state, so the 10 percent for slot 10 can come only from the file written
    // below. The result must equal the golden file that other tests reach by setting the
    // adjustment in memory.
    run.fixture.adjustments = FormulaAdjustments{};
    run.scratch.write("qvdata04.dat", adjustmentsFile(10, 10));
    run.print(FirstFloorFloorBit | SpecificationsBit | PricesBit);
    EXPECT_TRUE(run.fixture.adjustments.Loaded);
    EXPECT_TRUE(matchesGolden("crawl_space_priced.txt", run.fixture.lines()));
}

TEST(MaterialsList, MissingPriceListPrintsNothingAndSaysSo)
{
    MaterialsListRun run;
    // The run's scratch folder has a price list to begin with, so it has to be removed to get this
    // case.
    std::filesystem::remove(run.scratch.path() / "qvdata03.db");
    EXPECT_EQ(run.print(FirstFloorFloorBit | PricesBit), MaterialsListResult::NoPriceList);
    // No page and no ended document means the price list is checked before printing starts, so the
    // user never gets a partial list.
    EXPECT_TRUE(run.fixture.printer.pages().empty());
    EXPECT_EQ(run.fixture.printer.documentsEnded(), 0);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_TRUE(run.messages[0].starts_with("0 "));
    EXPECT_NE(run.messages[0].find("qvdata03.db"), std::string::npos);
}

TEST(MaterialsList, PriceListOf1401LinesLoads1400AndSaysSo)
{
    MaterialsListRun run;
    std::string file;
    // Writes one line more than the table holds. The extra line is dropped with a single message,
    // and unlike a missing price list this does not stop the printing.
    for (int i = 1; i <= 1401; ++i)
        file += priceLine({"ITEM " + std::to_string(i), "S", {"1", "1", "1", "1", "1"}, ""});
    run.scratch.write("qvdata03.db", bytesOf(file));
    EXPECT_EQ(run.print(FirstFloorFloorBit | PricesBit), MaterialsListResult::Printed);
    EXPECT_EQ(run.fixture.prices.PriceCount, 1400);
    EXPECT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.fixture.printer.documentsEnded(), 1);
}

TEST(MaterialsList, WithoutPriceBitNoPriceLinesEvenWhenLoaded)
{
    MaterialsListRun run;
    // Prices already in memory must not matter: the mask alone decides whether price lines, sub
    // totals and the grand total appear.
    run.fixture.prices = priceTables(samplePriceItems());
    run.fixture.setAdjustment(10, 10);
    run.print(FirstFloorFloorBit);
    for (const auto& line : run.fixture.lines()) {
        EXPECT_EQ(line.find("MS26T14"), std::string::npos);
        EXPECT_EQ(line.find("GRAND TOTAL"), std::string::npos);
        EXPECT_EQ(line.find("Sub Total"), std::string::npos);
    }
}

TEST(MaterialsList, NoMatchingItemLeavesNoGrandTotal)
{
    MaterialsListRun run;
    // The list loads without trouble but matches no takeoff line, so the total stays at 0 and the
    // grand total line is left out although the price bit is set.
    run.scratch.write("qvdata03.db", bytesOf(priceLine(samePriceItem("NOTHING LIKE IT", "S", "1", ""))));
    run.print(FirstFloorFloorBit | PricesBit);
    EXPECT_EQ(run.fixture.state.GrandTotal, 0);
    for (const auto& line : run.fixture.lines())
        EXPECT_EQ(line.find("GRAND TOTAL"), std::string::npos);
}

// Only the floor sheathing is priced: 52 sheets. The sub total brings the count to 58, so the
// page breaks before the grand total, whose 2 extra counted lines follow the new header.
TEST(MaterialsList, GrandTotalLineAfterABreakAndWideFiguresWhole)
{
    struct Case { const char* name; const char* price; const char* figure; };
    // The figures are 52 sheets times the price: 52 x 25 is 1,300.00 and 52 x 99999 is
    // 5,199,948.00.
    const Case cases[] = {
        {"ordinary total ends in column 78", "25", "1,300.00"},
        {"total of 12 characters prints whole, ending in column 78", "99999", "5,199,948.00"},
    };
    const std::string rule(80, '-');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MaterialsListRun run;
        // The same price fills the first two price columns, so the expected figure holds whichever
        // of the two the estimate uses.
        run.scratch.write("qvdata03.db",
                          bytesOf(priceLine({"3/4 T&G OSB", "OSB", {c.price, c.price, "", "", ""}, ""})));
        run.print(FirstFloorFloorBit | PricesBit);
        const std::string figure = c.figure;
        // Columns count from 1, and the figure must end in column 78: 8 characters start at 71, 12
        // characters at 67. The wide figure grows to the left and is not cut.
        const int start = 79 - static_cast<int>(figure.size());
        // The marker <FF> stands where the page changes. The sub total block stays complete on the
        // first page, and the grand total comes after the header of page 2.
        const std::vector<std::string> tail{
            rule,
            at(start, figure, at(20, "Sub Total for 1st FLOOR - FLOOR SYSTEM")),
            rule,
            "",
            "<FF>",
            at(74, "Page:2", "12-19-2026"),
            rule,
            "     PLAN NUMBER:    A-1001",
            "     DESCRIPTION:    1S Crawl W/ Att Garage",
            rule,
            "",
            "",
            at(start, figure, at(20, "GRAND TOTAL ----------------")),
            rule,
            "",
        };
        const auto lines = run.fixture.lines();
        // Guards the iterator arithmetic below, which would reach before the start of a shorter
        // vector.
        ASSERT_GE(lines.size(), tail.size());
        EXPECT_TRUE(sameLines(tail, std::vector<std::string>(lines.end() - static_cast<long>(tail.size()), lines.end())));
        // The page break restarted the count, so it is 11 at the end: 5 for the new header and the
        // rest for the lines around the grand total.
        EXPECT_EQ(run.fixture.state.LineCount, 5 + 2 + 2 + 2);
    }
}

TEST(MaterialsList, PrinterFailureDropsTheJobAndSaysSo)
{
    MaterialsListRun run;
    run.fixture.printer.failOnLine(30);
    EXPECT_EQ(run.print(FirstFloorFloorBit | SpecificationsBit), MaterialsListResult::PrinterFailed);
    EXPECT_TRUE(run.fixture.printer.aborted());
    EXPECT_EQ(run.fixture.printer.documentsEnded(), 0);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_NE(run.messages[0].find("printer"), std::string::npos);
}

TEST(MaterialsList, PrinterFailureInThePageHeaderEndsTheCopy)
{
    MaterialsListRun run;
    // Mask 0 prints the header alone, so the failure has to be noticed there; no section follows
    // that could report it.
    run.fixture.printer.failOnLine(2);
    EXPECT_EQ(run.print(0), MaterialsListResult::PrinterFailed);
    EXPECT_TRUE(run.fixture.printer.aborted());
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

TEST(MaterialsList, FinishSectionsOnSlabOnlyWhenFinished)
{
    // The text matters on a slab and nowhere else. The comparison ignores surrounding blanks but
    // not case, and it needs the whole word, so UNFINISHED does not pass for FINISHED.
    struct Case { const char* name; std::int16_t flags; const char* finish; bool prints; };
    const Case cases[] = {
        {"slab finished", PlanTypeFlags::Slab1Story, "FINISHED", true},
        {"slab finished with blanks around", PlanTypeFlags::Slab2Story, "  FINISHED", true},
        {"slab in lower case", PlanTypeFlags::Slab1Story, "finished", false},
        {"slab unfinished", PlanTypeFlags::Slab1Story, "UNFINISHED", false},
        {"crawl space whatever the text", PlanTypeFlags::Crawl1Story, "UNFINISHED", true},
        {"no foundation bit counts as not on a slab", 0, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EstimateRecord estimate = slabEstimate();
        estimate.CheckFlags = c.flags;
        estimate.Specs.FinishOption = stored(c.finish);
        EXPECT_EQ(FinishSectionsPrint(estimate), c.prints);
    }
}

TEST(FramingGradeNames, FirstFourEntriesOfListZero)
{
    // The first number of an item is its list. Entries of lists 1 and 2 are skipped, even the
    // second "#2 SYP", and the -1 in the third field does not exclude an item.
    std::vector<PickListItem> items{
        {1, stored("3/4 T&G OSB", 24), 0}, {0, stored("#2 SYP", 24), -1}, {0, stored("#2 SPF", 24), 0},
        {2, stored("#2 SYP", 24), 0},      {0, stored("#2 HEM-FIR", 24), 0},
    };
    // Names keep the order of the items. With three matches for four places, the last one stays
    // empty.
    EXPECT_EQ(FramingGradeNamesFrom(items), (FramingGradeNames{"#2 SYP", "#2 SPF", "#2 HEM-FIR", ""}));
}

TEST(MaterialsList, OneStoryPrintsNoSecondFloorWhateverTheMask)
{
    for (const int stories : {1, 2}) {
        SCOPED_TRACE(stories);
        MaterialsListRun run;
        run.fixture.estimate.Specs.Stories = static_cast<std::int16_t>(stories);
        // Set for both values of Stories, so the missing 2nd floor lines of the one-story plan
        // can't be put down to a floor without a framing choice.
        run.fixture.estimate.Specs.FloorFraming2No = 1;
        run.print(SecondFloorFloorBit | SecondFloorWallBit);
        bool secondFloor = false;
        for (const auto& line : run.fixture.lines())
            secondFloor = secondFloor || line.find("2nd FLOOR") != std::string::npos;
        EXPECT_EQ(secondFloor, stories == 2);
    }
}

}  // namespace
}  // namespace qv::test
