/*
 * Checks the print driver from the caller's kind text and the dialog's answers down to the
 * finished jobs. Small functions first turn texts and check boxes into a kind, a copy count and
 * bit masks; RunPrint then prints each estimate copy as a job of its own and reports one outcome
 * for the run. CopiesFixture supplies the records, captures the jobs in memory and collects the
 * messages. Expected pages come from directCopy, which prints the same records without the driver,
 * so the tests compare two prints instead of spelling out a page.
 */
#include "printing/print_driver.h"

#include "matlist/materials_list.h"
#include "support/matlist_fixtures.h"
#include "support/print_jobs.h"
#include "support/records_builders.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// The whole text has to match apart from case: a plural or a leading space already makes it Other.
TEST(PrintKinds, TheCallersCaseDoesNotMatter)
{
    struct Case { const char* kind; PrintKind expected; };
    const Case cases[] = {
        {"estimate", PrintKind::Estimate},      {"Estimate", PrintKind::Estimate},
        {"ESTIMATE", PrintKind::Estimate},      {"Est_List", PrintKind::EstimateList},
        {"EST_LIST", PrintKind::EstimateList},  {"Customer_List", PrintKind::CustomerList},
        {"worksheet", PrintKind::Worksheet},    {"Worksheets", PrintKind::Other},
        {"", PrintKind::Other},                 {" Estimate", PrintKind::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(PrintKindOf(c.kind), c.expected);
    }
}

// The number at the start of the text counts, so 12abc gives 12, and text without one gives 1. A
// half goes to the even neighbour, 2.5 to 2 but 3.5 to 4, and the result is held between 1 and 99.
TEST(CopyCount, HeldToOneToNinetyNineAndRoundedHalfToEven)
{
    struct Case { const char* text; int expected; };
    const Case cases[] = {
        {"", 1},    {"0", 1},     {"abc", 1},  {"0.6", 1}, {"1", 1},   {"150", 99},
        {"2.5", 2}, {"3.5", 4},   {"98.6", 99}, {"99", 99}, {"12abc", 12}, {"-5", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CopyCount(c.text), c.expected);
    }
}

// "C" checked, "o" off (unchecked and disabled), "-" unchecked and enabled; boxes 0 to 10.
std::string presetPicture(const SectionBoxPresets& boxes)
{
    std::string picture;
    for (const SectionBoxPreset& box : boxes)
        picture += box.checked ? (box.enabled ? 'C' : '?') : (box.enabled ? '-' : 'o');
    return picture;
}

TEST(EstimatePresets, SectionBoxesFollowThePlan)
{
    namespace F = PlanTypeFlags;
    struct Case { const char* name; std::int16_t flags; int finish; int stories; const char* boxes; };
    // A finish of 0 means finished, and -1 gives the same boxes as 1. For a one-story slab,
    // finishing adds boxes 6 and 7; a second story then adds 2, 3 and the flooring in 5. A crawl
    // space brings box 0 and flooring even with one story. Box 10 is left for the user to check in
    // each case.
    const Case cases[] = {
        {"one-story slab, not finished", F::Slab1Story, 1, 0, "oCooCoooCC-"},
        {"one-story slab with no finish choice counts as not finished", F::Slab1Story, -1, 0, "oCooCoooCC-"},
        {"one-story slab, finished, one story: no flooring", F::Slab1Story, 0, 0, "oCooCoCCCC-"},
        {"finished slab of more than one story gets flooring", F::Slab2Story, 0, 1, "oCCCCCCCCC-"},
        {"two-story crawl: every section", F::Crawl2Story, 1, 1, "CCCCCCCCCC-"},
        {"one-story crawl: flooring from the crawl space", F::Crawl1Story, 1, 0, "CCooCCCCCC-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(presetPicture(EstimateSectionPresets(c.flags, c.finish, c.stories)), c.boxes);
    }
}

// Box n adds 2 to the power n, so box 9 alone is 512 and all eleven together are 2047.
TEST(SectionMask, SumOfTheCheckedBoxes)
{
    std::array<bool, SectionBoxCount> boxes{};
    EXPECT_EQ(SectionMaskOf(boxes), 0);
    boxes[9] = true;
    EXPECT_EQ(SectionMaskOf(boxes), 512);
    boxes = {};
    boxes[10] = true;
    EXPECT_EQ(SectionMaskOf(boxes), 1024);
    boxes.fill(true);
    EXPECT_EQ(SectionMaskOf(boxes), 2047);
}

// Types 0 and 1 add 4096 and 8192, and type 2 adds both. With plan boxes 0 and 4 that makes 12288
// + 1 + 16 = 12305. Plan box 11 adds 2048, still below the type bits, so the two groups cannot run
// into each other.
TEST(WorksheetChoice, TypeBitsPlusPlanBoxesCancelMinusOne)
{
    PrintDialogAnswer both{.printPressed = true, .copiesText = "1", .worksheetType = 2};
    both.planBoxes[0] = both.planBoxes[4] = true;
    EXPECT_EQ(WorksheetChoice(PrintKind::Worksheet, both), 12305);
    PrintDialogAnswer specifications{.printPressed = true, .copiesText = "1", .worksheetType = 0};
    specifications.planBoxes[11] = true;
    EXPECT_EQ(WorksheetChoice(PrintKind::Worksheet, specifications), 4096 + 2048);
    PrintDialogAnswer measurements{.printPressed = true, .copiesText = "1", .worksheetType = 1};
    EXPECT_EQ(WorksheetChoice(PrintKind::Worksheet, measurements), 8192);
    // Kinds other than the worksheet give 0 even with plan boxes checked, which keeps a pressed
    // Print apart from the -1 of a cancel.
    EXPECT_EQ(WorksheetChoice(PrintKind::Estimate, both), 0);
    EXPECT_EQ(WorksheetChoice(PrintKind::Other, both), 0);
    both.printPressed = false;
    EXPECT_EQ(WorksheetChoice(PrintKind::Worksheet, both), -1);
    EXPECT_EQ(WorksheetChoice(PrintKind::Estimate, both), -1);
}

// Everything the estimate copies read, over a scratch folder without qvdata03.db.
struct CopiesFixture {
    ScratchFolder scratch;
    ProgramSettings settings;
    CustomerFileState customers;
    EstimateFileState estimates;
    CustomerRecord company = sampleCompany();
    PriceTables prices;
    FormulaAdjustments adjustments = ReportFixture::loadedZeroAdjustments();
    SpecScreens screens;
    CapturedJobs jobs;
    // Collects each text the driver shows, so a test can count the messages of a whole run.
    std::vector<std::string> messages;

    CopiesFixture()
    {
        estimates.CurrentEstimate = crawlSpaceEstimate();
        customers.CurrentCustomer = sampleCustomer();
        // List 0 has to hold the same grades that directCopy writes out, or the two prints could
        // differ wherever a grade is printed.
        for (std::string_view grade : ShippedPickTexts::FramingGrades)
            screens.appendEntry(0, std::string(grade));
    }

    // The message callback holds a pointer to this fixture, so the sources must not outlive it.
    PrintSources sources()
    {
        return {scratch.folder(), settings, customers, estimates, company, prices, adjustments, screens,
                jobs.factory(), [this](std::string& text) { messages.push_back(text); }, "Quorvant Help Notice",
                "12-19-2026"};
    }

    // One copy printed straight through the materials list, for comparison.
    std::vector<std::string> directCopy(std::uint16_t mask)
    {
        PageCapturePrinter printer;
        // Printing works on a local copy, so the fixture's customer stays as the test set it.
        CustomerRecord customer = customers.CurrentCustomer;
        FramingGradeNames grades{"#2 SYP", "#2 SPF", "#2 HEM-FIR", "#2 DOUG FIR-LARCH"};
        MaterialsListInput input{estimates.CurrentEstimate, customer, company, prices, adjustments, grades,
                                 scratch.folder(), {}, "Quorvant Help Notice", "12-19-2026"};
        ReportState state;
        // An ASSERT cannot stand here, because it returns without a value and this function has to
        // return the lines.
        EXPECT_EQ(PrintMaterialsList(mask, input, printer, state), MaterialsListResult::Printed);
        return captureLines(printer);
    }
};

TEST(EstimateCopies, EachCopyIsItsOwnJobLikeOneDirectPrint)
{
    CopiesFixture fixture;
    // The mask is 1007, every section but boxes 4 and 10. Box 10 asks for prices, which would end
    // the run because the folder has no price file.
    PrintDriverState state{.PrintSelectMask = 2047 - 1024 - 16};
    EXPECT_EQ(RunPrint(PrintKind::Estimate, 0, 3, state, fixture.sources()), PrintOutcome::Printed);
    // Jobs are numbered from 1, and this has to stop the test before the loop asks for a job that
    // was never started.
    ASSERT_EQ(fixture.jobs.asked(), 3);
    const std::vector<std::string> expected = fixture.directCopy(state.PrintSelectMask);
    for (int copy = 1; copy <= 3; ++copy) {
        SCOPED_TRACE(copy);
        EXPECT_EQ(fixture.jobs.job(copy).documentsEnded(), 1);
        EXPECT_EQ(fixture.jobs.lines(copy), expected);
    }
    EXPECT_TRUE(fixture.messages.empty());
}

TEST(EstimateCopies, APrinterFailureEndsTheCopiesWithOneMessage)
{
    CopiesFixture fixture;
    fixture.jobs.failJobOnLine(2, 10);
    PrintDriverState state{.PrintSelectMask = 512 + 2};
    EXPECT_EQ(RunPrint(PrintKind::Estimate, 0, 3, state, fixture.sources()), PrintOutcome::PrinterFailed);
    ASSERT_EQ(fixture.jobs.asked(), 2);  // no third copy started
    EXPECT_EQ(fixture.jobs.job(1).documentsEnded(), 1);
    EXPECT_FALSE(fixture.jobs.job(1).aborted());
    EXPECT_EQ(fixture.jobs.job(2).documentsEnded(), 0);
    EXPECT_TRUE(fixture.jobs.job(2).aborted());
    EXPECT_EQ(fixture.messages.size(), 1u);
}

// A missing price file would fail every copy alike, so the run ends at the first of the five and
// the message is not repeated.
TEST(EstimateCopies, PricesWithoutThePriceFileOneMessageNoJob)
{
    CopiesFixture fixture;
    PrintDriverState state{.PrintSelectMask = 512 + 1024};
    EXPECT_EQ(RunPrint(PrintKind::Estimate, 0, 5, state, fixture.sources()), PrintOutcome::NoPriceList);
    // Either way of finding out is accepted: before a job is asked for, or after one was started,
    // provided it has no page and was not ended.
    ASSERT_LE(fixture.jobs.asked(), 1);
    if (fixture.jobs.asked() == 1) {
        EXPECT_TRUE(fixture.jobs.job(1).pages().empty());
        EXPECT_EQ(fixture.jobs.job(1).documentsEnded(), 0);
    }
    EXPECT_EQ(fixture.messages.size(), 1u);
}

// The current record has number 12 while the estimate belongs to customer 7, so its name and
// address must not reach the page.
TEST(EstimateCopies, ACustomerNotOnFilePrintsAnEmptyCustomerBlock)
{
    CopiesFixture fixture;
    // The look-up of customer 7 found nothing and left the customer read before.
    fixture.customers.CurrentCustomer = customer(12, "PREVIOUS CUSTOMER");
    fixture.customers.CurrentCustomer.CustAddress1 = padRight("9 ELM ROAD", 35);
    PrintDriverState state{.PrintSelectMask = 512};
    EXPECT_EQ(RunPrint(PrintKind::Estimate, 0, 1, state, fixture.sources()), PrintOutcome::Printed);
    const std::vector<std::string> lines = fixture.jobs.lines(1);
    EXPECT_EQ(countLinesWith(lines, "PREVIOUS CUSTOMER"), 0);
    EXPECT_EQ(countLinesWith(lines, "9 ELM ROAD"), 0);
    // The expected page comes from a blank record that carries nothing but the number 7, so that
    // number may still be printed while the other fields stay empty.
    fixture.customers.CurrentCustomer = CustomerRecord{};
    fixture.customers.CurrentCustomer.CustNumber = 7;
    EXPECT_EQ(fixture.directCopy(512), lines);
}

// A choice of -1, the value WorksheetChoice gives for a cancel, stops the estimate and the
// customer list alike. Kind Other prints nothing even with a valid choice.
TEST(RunPrint, CancelledOrAnotherKindPrintsNothing)
{
    CopiesFixture fixture;
    PrintDriverState state{.PrintSelectMask = 512};
    EXPECT_EQ(RunPrint(PrintKind::Estimate, -1, 3, state, fixture.sources()), PrintOutcome::NothingPrinted);
    EXPECT_EQ(RunPrint(PrintKind::Other, 0, 3, state, fixture.sources()), PrintOutcome::NothingPrinted);
    EXPECT_EQ(RunPrint(PrintKind::CustomerList, -1, 1, state, fixture.sources()), PrintOutcome::NothingPrinted);
    EXPECT_EQ(fixture.jobs.asked(), 0);
    // A run that prints nothing must not leave a file behind in the data folder either.
    EXPECT_TRUE(fixture.scratch.fileNames().empty());
}

}  // namespace
}  // namespace qv::test
