// A whole priced materials list of a two-story house, printed from the supplied reference
// files as a new data folder holds them: every takeoff line carries its price line.
#include "matlist/framing_grades.h"
#include "matlist/materials_list.h"
#include "printing/page_capture_printer.h"
#include "records/byte_codec.h"
#include "records/customer_record.h"
#include "refdata/formula_adjustments.h"
#include "checks/price_key_coverage.h"
#include "refdata/reference_sources.h"
#include "support/matlist_fixtures.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qv {
namespace {

using test::at;

// A two-story crawl-space house with attached garage and porch: pier and curtain, a triple
// girder, a double drop girder, 2X10 joists on both floors, lap siding, 8 ft walls.
EstimateRecord twoStoryHouse(const ShippedLists& lists)
{
    namespace F = PlanTypeFlags;
    EstimateRecord house = coverageEstimate(F::Crawl2Story | F::AttachedGarage | F::AttachedPorch, lists,
                                            {{16, 2}, {17, 3}, {19, 2}, {34, 3}, {36, 4}, {9, 2}});
    house.PlanNumber = padRight("2S-2400", 15);
    // A hip roof over the house and a gable over the garage, 8/12, 2X8 rafters of #2 SYP.
    house.RoofSections = {};
    // Lengths come in feet and are stored in inches: 52 ft becomes 624 and a run of 14 ft becomes
    // 168. The 16-bit fields end at 32767, so a length above 2730 ft would not fit.
    const auto section = [](int type, int size, int lengthFeet, int runFeet) {
        RoofSection s;
        s.RoofType = static_cast<std::uint8_t>(type);
        s.RafterGrade = 0;
        s.RoofPitch = 5;
        s.RafterSize = static_cast<std::uint8_t>(size);
        s.SectionLength = static_cast<std::int16_t>(lengthFeet * 12);
        s.RafterRun = static_cast<std::int16_t>(runFeet * 12);
        return s;
    };
    // The list was emptied above, so the slots after these three hold no section left over from
    // the fixture.
    house.RoofSections[0] = section(3, 1, 52, 14);
    house.RoofSections[1] = section(4, 1, 28, 12);
    house.RoofSections[2] = section(1, 0, 24, 11);
    return house;
}

struct PrintedHouse {
    MaterialsListResult result = MaterialsListResult::Printed;
    std::vector<std::string> lines;
    std::vector<std::string> messages;
};

// Works as a new data folder would: the reference files are built in memory, written to a scratch
// folder and printed from there through a capturing printer. Both tests call it afresh and so
// share no state.
PrintedHouse printFromShippedFiles()
{
    test::ScratchFolder scratch;
    ReferenceProblems problems;
    const ReferenceFiles files = buildReferenceFiles(std::string(QV_DIST_DIR) + "/reference", problems);
    // An EXPECT, because gtest's fatal ASSERT macros return without a value and do not compile in
    // a function that returns one. A problem is reported with its description and the print still
    // runs.
    EXPECT_TRUE(problems.empty()) << describeProblems(problems);
    scratch.write("QVdata01.idx", files.specLines);
    scratch.write("QVdata02.idx", files.pickLists);
    scratch.write("qvdata03.db", files.priceList);

    // House choices and grade names are decoded from the same bytes that were just written to the
    // folder, so the estimate and the printed list work from one set of items.
    const std::vector<PickListItem> items = decodePickListFile(files.pickLists);
    const EstimateRecord house = twoStoryHouse(listsOf(items));
    CustomerRecord customer = test::sampleCustomer();
    const CustomerRecord company = test::sampleCompany();
    PriceTables prices;
    FormulaAdjustments adjustments;
    const FramingGradeNames grades = FramingGradeNamesFrom(items);
    PrintedHouse printed;
    // The message callback writes into printed by reference, so printed has to exist before the
    // input and stay in place until the print returns.
    const MaterialsListInput input{.estimate = house, .currentCustomer = customer, .companyInfo = company,
                                   .prices = prices, .adjustments = adjustments, .framingGrades = grades,
                                   .folder = scratch.folder(),
                                   .showMessage = [&](std::string& text) { printed.messages.push_back(text); },
                                   .messageTitle = "Quorvant Help Notice", .printDate = "12-19-2026"};
    PageCapturePrinter printer;
    ReportState state;
    printed.result = PrintMaterialsList(AnySectionBits | SpecificationsBit | PricesBit, input, printer, state);
    for (const PageCapturePrinter::Page& page : printer.pages())
        printed.lines.insert(printed.lines.end(), page.begin(), page.end());
    return printed;
}

bool hasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// For lines whose tail is not pinned: the grand total is checked up to its dashes and its amount
// is left open.
bool hasLineStarting(const std::vector<std::string>& lines, const std::string& start)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
}

TEST(ShippedMaterialsList, TwoStoryHousePrintsEveryLinePriced)
{
    const PrintedHouse printed = printFromShippedFiles();
    // Stops here on another result, since a list without lines has no unpriced line and the check
    // below would pass on nothing.
    ASSERT_EQ(printed.result, MaterialsListResult::Printed);
    EXPECT_TRUE(printed.messages.empty());
    std::string unpriced;
    for (const std::string& line : unpricedTakeoffLines(printed.lines))
        unpriced += line + "\n";
    EXPECT_EQ(unpriced, "");
    // The columns are pinned title by title because they follow no rule of length: FLOORING with 8
    // letters starts at 29, ROOF SYSTEM with 11 characters at 35.
    const std::vector<std::pair<std::string, int>> titles{
        {"1st FLOOR - FLOOR SYSTEM", 29}, {"1st FLOOR - WALL SYSTEM", 29}, {"2nd FLOOR - FLOOR SYSTEM", 29},
        {"2nd FLOOR - WALL SYSTEM", 30},  {"ROOF SYSTEM", 35},             {"EXTERIOR TRIM", 34},
        {"FLOORING", 29},                 {"SHEETROCK", 29},               {"INTERIOR TRIM", 29}};
    for (const auto& [title, column] : titles) {
        SCOPED_TRACE(title);
        EXPECT_TRUE(hasLine(printed.lines, at(column, title)));
        EXPECT_TRUE(std::any_of(printed.lines.begin(), printed.lines.end(), [&](const std::string& l) {
            return l.find("Sub Total for " + title) != std::string::npos;
        }));
    }
    EXPECT_TRUE(hasLineStarting(printed.lines, at(20, "GRAND TOTAL ----------------")));
}

// Two lines worked out by hand from the house and the price list's level 3.
TEST(ShippedMaterialsList, PricesLinesAtThePlansLevelFromTheShippedItems)
{
    const PrintedHouse printed = printFromShippedFiles();
    // 1,460 sq ft heated: 1460 / 29 / 5 = 10.07, 10 tubes at 5.91.
    EXPECT_TRUE(hasLine(printed.lines, at(60, "(Flr. Adhesive)", at(15, "29 OZ. CONSTRUCTION ADHESIVE", " 10 tubes"))));
    // The price line names the item differently from the takeoff line, so both are checked. 10 x
    // 5.91 = 59.10; unit price and amount are right-aligned in 8 and 10 characters, which keeps
    // decimal points in one column.
    EXPECT_TRUE(hasLine(printed.lines,
                        at(69, "     59.10", at(50, "    5.91", at(25, "SUBFLOOR ADHESIVE 29 OZ.", "    AD-29OZ")))));
    // 8 ft walls: 1460 + 164 x 2 x 8 + 188 x 8 = 5,588 sq ft x 1.05 / 48 = 122.2, 122 sheets at 15.88.
    EXPECT_TRUE(hasLine(printed.lines, at(60, "(Wallboard)", at(15, "1/2-4X12 SHEETROCK", " 122 pcs."))));
    EXPECT_TRUE(hasLine(printed.lines,
                        at(69, "  1,937.36", at(50, "   15.88", at(25, "1/2 4X12 GYPSUM BOARD", "    GB-1248")))));
}

}  // namespace
}  // namespace qv
