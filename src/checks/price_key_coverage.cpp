/*
 * Prints sections of the materials list for many combinations of plan type and pick-list choices,
 * and reports the takeoff lines that come out without a price. checkPriceKeyCoverage decodes both
 * files and hands each section to findUnpricedLines, which builds an estimate for each
 * combination, has it printed into memory and searches the text. Missing keys are found from the
 * printed lines alone, by their column positions, so a change to the layout of a section has to be
 * matched in the line tests here. Each combination is printed with fresh report state.
 */
#include "checks/price_key_coverage.h"

#include "matlist/framing_grades.h"
#include "matlist/sections.h"
#include "printing/page_capture_printer.h"
#include "records/byte_codec.h"
#include "records/customer_record.h"
#include "refdata/formula_adjustments.h"

#include <algorithm>
#include <array>
#include <set>

namespace qv {

namespace {

// Builds the example shown with a problem, such as "plan type 16, list 34 entry 1". The number is
// the plan's flag value, not its index in coveredPlanTypes().
std::string planText(std::int16_t flags, const std::vector<Choice>& choices)
{
    std::string text = "plan type " + std::to_string(flags);
    for (const Choice& choice : choices)
        text += ", list " + std::to_string(choice.list) + " entry " + std::to_string(choice.place);
    return text;
}

// Items a contradictory choice prints and no yard sells: a foundation wall always gets its mud
// sill, so "NONE" there names none; lap-siding corner boards insert X4/X5 after the third
// character, which a vinyl corner's name does not survive. These lines stay unpriced.
constexpr std::array<std::string_view, 3> ItemsOfContradictoryChoices{
    "NONE- 14 #2C SYP TREATED", "VINX4YL CORNER", "VINX5YL CORNER"};

bool isContradictoryItem(const std::string& line)
{
    // Takes columns 15 to 58, so the quantity and unit in front and a note from column 59 on do
    // not spoil the exact comparison. A line of 14 characters or fewer gives an empty item, which
    // matches none of the three.
    const std::string item = trimBlanks(line.size() > 14 ? line.substr(14, 44) : std::string());
    return std::find(ItemsOfContradictoryChoices.begin(), ItemsOfContradictoryChoices.end(), item) !=
           ItemsOfContradictoryChoices.end();
}

bool isPriceLine(const std::string& line)
{
    // The length test comes first, as it makes reading line[4] valid. Four blanks and then text in
    // column 5 tell a price line from a takeoff line, whose digits start in column 2.
    return line.size() >= 70 && line.compare(0, 4, "    ") == 0 && line[4] != ' ';
}

// A quantity in listing form, a blank and a unit: " 12 pcs.", "-3 Lft.", " 2 Boxes".
bool isTakeoffLine(const std::string& line)
{
    // In " 12 pcs." the scan starts at index 1 and stops at 3, on the blank, with the unit right
    // behind it. A line that starts with several blanks, such as a price line, leaves i at 1 and
    // fails, because no digit was read.
    if (line.size() < 4 || (line[0] != ' ' && line[0] != '-'))
        return false;
    std::size_t i = 1;
    while (i < line.size() && (std::isdigit(static_cast<unsigned char>(line[i])) || line[i] == '.'))
        ++i;
    return i > 1 && i + 1 < line.size() && line[i] == ' ' && line[i + 1] != ' ';
}

// A line that holds only a note from column 59 on: a takeoff line's overflow.
bool isNoteOnly(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(' ');
    return first != std::string::npos && first >= 58 && !isPriceLine(line);
}

}  // namespace

// A section's lists must name what its keys are built from: a list left out is not varied, and a
// key that depends on it goes untested. JoistLengthChoice, RafterGradeChoice and EavesChoice go
// through choiceCount and coverageEstimate just like list numbers. Each list added is paired with
// every other one of its row, so the number of printings grows quickly.
const std::vector<CoveredSection>& coveredSections()
{
    // Plan indexes: 0 slab, 1 slab 2-story, 2 crawl with garage, carport and porch, 3 crawl
    // 2-story, 4 half story field framed, 5 attic trusses on brick, 6 slab on vinyl, 7 crawl plain.
    static const std::vector<CoveredSection> sections{
        {"1st FLOOR - FLOOR SYSTEM", PrintFirstFloorFloorSystem, {0, 1, 16, 17, 18, 19, 20, 21, 22, 23, 24, JoistLengthChoice},
         {{{16, 1}, {17, 3}, {19, 2}}, {{16, 2}, {17, 3}, {19, 2}}}, {2, 3}},
        {"1st FLOOR - WALL SYSTEM", PrintFirstFloorWallSystem, {0, 2, 3, 4, 5, 13, 34}, {{{17, 3}}, {{17, 5}}},
         {0, 1, 2, 5, 6}},
        {"2nd FLOOR - FLOOR SYSTEM", PrintSecondFloorFloorSystem, {0, 1, 2, 29, 30, JoistLengthChoice}, {{}}, {1, 3, 4, 5}},
        {"2nd FLOOR - WALL SYSTEM", PrintSecondFloorWallSystem, {0, 2, 4, 5, 32, 34}, {{}}, {1, 3, 4, 5}},
        {"ROOF SYSTEM", PrintRoofSystem, {0, 2, 4, 6, 7, 9, 34, RafterGradeChoice, EavesChoice}, {{}}, {0, 3, 5, 6}},
        // Brick veneer and panel siding build keys of two lists more; the other covers of one.
        {"EXTERIOR TRIM", PrintExteriorTrim, {0, 2, 8, 9, 10, 11, 33, 34, 35, 36, 37, 38, 39, EavesChoice},
         {{{34, 1}}, {{34, 2}}, {}}, {0, 2, 3, 5, 7}},
        {"FLOORING", PrintFlooring, {1, 25}, {{}}, {}},
        {"SHEETROCK", PrintSheetrock, {3, 32}, {{}}, {}},
        {"INTERIOR TRIM", PrintInteriorTrim, {12, 31}, {{}}, {}},
    };
    return sections;
}

std::vector<std::string> printSectionWithPrices(const CoveredSection& section, const EstimateRecord& estimate,
                                                const PriceTables& prices, const FramingGradeNames& grades)
{
    const CustomerRecord company;
    FormulaAdjustments adjustments;
    // The adjustments keep their default values and are passed as already loaded, with a null
    // folder in the report.
    adjustments.Loaded = true;
    PageCapturePrinter printer;
    ReportState state;
    state.PrintSelectMask = AnySectionBits | PricesBit;
    state.PrintPrices = true;
    ReportContext report{.estimate = estimate, .customer = company, .company = company, .prices = prices,
                         .adjustments = adjustments, .framingGrades = grades, .printer = printer, .state = state,
                         .folder = nullptr, .printDate = "12-19-2026", .priceLevel = 3,
                         .adjustmentsUnreadable = false};
    // The document has to be begun before the section prints and ended before the pages are read.
    report.output.begin("coverage");
    section.print(report);
    report.output.endDocument();
    std::vector<std::string> lines;
    // Joins the pages into one run of lines, so the search for a price line does not stop at a
    // page end.
    for (const PageCapturePrinter::Page& page : printer.pages())
        lines.insert(lines.end(), page.begin(), page.end());
    return lines;
}

std::vector<std::string> unpricedTakeoffLines(const std::vector<std::string>& printed)
{
    std::vector<std::string> unpriced;
    for (std::size_t i = 0; i < printed.size(); ++i) {
        if (!isTakeoffLine(printed[i]))
            continue;
        // A long note may spill onto lines of its own between the takeoff line and its price, so
        // those are stepped over first. A takeoff line with nothing but notes after it, up to the
        // end of the print, counts as unpriced.
        std::size_t next = i + 1;
        while (next < printed.size() && isNoteOnly(printed[next]))
            ++next;
        if (next >= printed.size() || !isPriceLine(printed[next]))
            unpriced.push_back(printed[i]);
    }
    return unpriced;
}

// Runs every covered plan with every base: the base alone, then each single choice added to it,
// then each pair from two different lists. Only the first combination that shows an unpriced item
// is kept as its example.
std::vector<UnpricedLine> findUnpricedLines(const CoveredSection& section, const ShippedLists& lists,
                                            const PriceTables& prices)
{
    FramingGradeNames grades{};
    const auto framing = lists.entries.find(0);
    // The grade names are the first entries of list 0. The loop ends at the shorter of the two,
    // and a name without an entry stays empty.
    for (std::size_t g = 0; framing != lists.entries.end() && g < grades.size() && g < framing->second.size(); ++g)
        grades[g] = framing->second[g];
    std::vector<UnpricedLine> unpriced;
    std::set<std::string> seen;
    const auto run = [&](std::int16_t plan, const std::vector<Choice>& choices) {
        const EstimateRecord estimate = coverageEstimate(plan, lists, choices);
        for (const std::string& line : unpricedTakeoffLines(printSectionWithPrices(section, estimate, prices, grades))) {
            // The same item at another quantity is the same key.
            const std::string item = line.size() > 14 ? line.substr(14) : line;
            // The order of the tests matters: a contradictory item is dropped before it can enter
            // the set of seen items.
            if (!isContradictoryItem(line) && seen.insert(item).second)
                unpriced.push_back({section.name, line, planText(plan, choices)});
        }
    };
    std::vector<std::int16_t> plans;
    // The indexes of the section become flag values here, in the order of coveredPlanTypes().
    for (std::size_t p = 0; p < coveredPlanTypes().size(); ++p) {
        if (section.plans.empty() || std::find(section.plans.begin(), section.plans.end(), p) != section.plans.end())
            plans.push_back(coveredPlanTypes()[p]);
    }
    for (const std::int16_t plan : plans) {
        for (const std::vector<Choice>& base : section.bases) {
            run(plan, base);
            for (std::size_t a = 0; a < section.lists.size(); ++a) {
                const int listA = section.lists[a];
                for (int i = 1; i <= choiceCount(lists, listA); ++i) {
                    // The base stays in front, so one list can occur twice: base {17, 3} with {17,
                    // 1} added hands coverageEstimate both, in that order.
                    std::vector<Choice> choices = base;
                    choices.push_back({listA, i});
                    run(plan, choices);
                    // Starting after a gives each pair of lists once and never pairs a list with
                    // itself. Two lists of 3 and 4 entries take 1 + 3 + 12 + 4 = 20 printings for
                    // each plan and base.
                    for (std::size_t b = a + 1; b < section.lists.size(); ++b) {
                        const int listB = section.lists[b];
                        for (int j = 1; j <= choiceCount(lists, listB); ++j) {
                            std::vector<Choice> pair = choices;
                            pair.push_back({listB, j});
                            run(plan, pair);
                        }
                    }
                }
            }
        }
    }
    return unpriced;
}

ReferenceProblems checkPriceKeyCoverage(ConstBytes pickLists, ConstBytes priceList)
{
    ReferenceProblems problems;
    PriceTables prices;
    loadPriceListBytes(priceList, prices);
    const ShippedLists lists = listsOf(decodePickListFile(pickLists));
    // Seen items are remembered within one section, so an item that two sections print unpriced is
    // reported for both.
    for (const CoveredSection& section : coveredSections()) {
        for (const UnpricedLine& line : findUnpricedLines(section, lists, prices))
            problems.push_back({std::string(PriceListFileName) + ", " + line.section,
                                "no price item for \"" + trimBlanks(line.line) + "\" (" + line.example + ")"});
    }
    return problems;
}

}  // namespace qv
