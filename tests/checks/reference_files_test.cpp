// The supplied reference files: built from dist/reference/*.tsv, they keep every rule; a
// damaged copy of each is refused; every price key a section builds is priced; and a whole
// two-story house prints with every line priced.
#include "matlist/framing_grades.h"
#include "matlist/materials_list.h"
#include "printing/page_capture_printer.h"
#include "records/byte_codec.h"
#include "records/customer_record.h"
#include "refdata/formula_adjustments.h"
#include "checks/price_key_coverage.h"
#include "checks/reference_checks.h"
#include "support/matlist_fixtures.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace qv {
namespace {

// Loads the supplied files once through shipped() and runs the reference checks on them, first as
// they are and then with one thing damaged at a time. The damage tests decode a fresh copy, change
// it, encode it again and look for the expected words in the problems reported. The parameterised
// tests at the end take a section of coveredSections() by its index, and check that its lines are
// priced and that its set of lists is complete.
struct Shipped {
    ReferenceFiles files;
    HelpFile help;
    std::string helpText;
};

// The static local is built on the first call and shared by the later ones, so a failed
// expectation in the lambda is reported in whichever test called first. The result is const; tests
// that need to change something work on decoded copies.
const Shipped& shipped()
{
    static const Shipped built = [] {
        Shipped s;
        ReferenceProblems problems;
        s.files = buildReferenceFiles(std::string(QV_DIST_DIR) + "/reference", problems);
        EXPECT_EQ(describeProblems(problems), "");
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(DataFolder(QV_DIST_DIR).readAll("estimate.hlp", bytes));
        s.helpText.assign(bytes.begin(), bytes.end());
        s.help = parseHelpFile(s.helpText);
        return s;
    }();
    return built;
}

std::string problemsText(const ReferenceProblems& problems) { return describeProblems(problems); }

// The checks build on one another: the specification lines are checked against the help topics,
// and the pick lists against the specification lines.
TEST(ShippedReferenceFiles, KeepEveryRuleOfTheirOwnFiles)
{
    const Shipped& s = shipped();
    EXPECT_EQ(problemsText(checkSpecLineFile(s.files.specLines, s.help)), "");
    EXPECT_EQ(problemsText(checkPickListFile(s.files.pickLists, s.files.specLines)), "");
    EXPECT_EQ(problemsText(checkPriceListFile(s.files.priceList)), "");
}

// What make_reference_files runs before it writes the files (the price keys included).
TEST(ShippedReferenceFiles, PassTheToolsWholeCheck)
{
    const Shipped& s = shipped();
    EXPECT_EQ(problemsText(checkReferenceFiles(s.files, s.help)), "");
}

TEST(ShippedReferenceFiles, HoldTheCountsTheProgramNeeds)
{
    const Shipped& s = shipped();
    // 94 records of 91 bytes each, 8554 bytes in all.
    EXPECT_EQ(s.files.specLines.size(), 94u * 91u);
    const std::vector<PickListItem> items = decodePickListFile(s.files.pickLists);
    // Lists are numbered 0 to 39, so 40 of them leave no number out.
    EXPECT_EQ(listsOf(items).entries.size(), 40u);
    EXPECT_LE(items.size(), PickListItem::MaxEntries);
    PriceTables prices;
    EXPECT_TRUE(loadPriceListBytes(s.files.priceList, prices));
    EXPECT_LE(prices.PriceCount, PriceTables::MaxItems);
    EXPECT_GT(prices.PriceCount, 300);
    // Every form of the program and every specification line has a help topic.
    for (const int context : {10, 11, 12, 13, 14, 15, 20, 30, 40, 50, 51, 52, 60, 61, 62, 63, 64, 65, 70, 71}) {
        SCOPED_TRACE(context);
        EXPECT_NE(s.help.find(context), nullptr);
    }
    // Not a check: it puts the present counts in the test log, where a change in the data can be
    // seen.
    std::cout << "[ counts   ] lines " << s.files.specLines.size() / 91 << ", lists " << listsOf(items).entries.size()
              << ", entries " << items.size() << ", price items " << prices.PriceCount << ", help topics "
              << s.help.topics.size() << "\n";
}

TEST(ShippedReferenceFiles, CarryTheTextsTheSectionsTestWhereThePlacesGiveThem)
{
    const ShippedLists lists = listsOf(decodePickListFile(shipped().files.pickLists));
    const auto entries = [&](int list) -> const std::vector<std::string>& { return lists.entries.at(list); };
    const std::vector<std::string> grades(test::ShippedPickTexts::FramingGrades.begin(),
                                          test::ShippedPickTexts::FramingGrades.end());
    // Only the first four entries are compared, so grades may be added behind them but these must
    // keep their order.
    EXPECT_EQ(std::vector<std::string>(entries(0).begin(), entries(0).begin() + 4), grades);
    EXPECT_EQ(entries(15).front(), "FINISHED");
    EXPECT_EQ(entries(34), (std::vector<std::string>{"BRICK VENEER", "PANEL SIDING", "LAP SIDING", "STUCCO", "VINYL SIDING"}));
    EXPECT_EQ(entries(13).size(), 3u);
    // The I-joists as an estimate stores them (cut at 20), after the sawn sizes.
    std::vector<std::string> storedJoists;
    for (const std::string& text : entries(24))
        storedJoists.push_back(text.substr(0, 20));
    // The fixture holds the joists in their stored form, so the list's texts are cut the same way
    // before the search. The position of a joist in the list does not matter here.
    for (const std::string_view joist : test::ShippedPickTexts::IJoists)
        EXPECT_NE(std::find(storedJoists.begin(), storedJoists.end(), joist), storedJoists.end()) << joist;
    EXPECT_EQ(std::vector<std::string>(entries(24).begin(), entries(24).begin() + 4),
              (std::vector<std::string>{"2X6", "2X8", "2X10", "2X12"}));
    // The same four sizes as in list 24 but in another order, with 2X6 last. An index into one
    // list cannot be used for the other.
    EXPECT_EQ(std::vector<std::string>(entries(30).begin(), entries(30).begin() + 4),
              (std::vector<std::string>{"2X8", "2X10", "2X12", "2X6"}));
    EXPECT_EQ(entries(23).back(), "NONE");
    EXPECT_EQ(entries(3), entries(32));
}

// The tool writes the records byte by byte as the program reads them.
TEST(ShippedReferenceFiles, StartWithTheirFirstRecordsByteForByte)
{
    const Shipped& s = shipped();
    // The record is 2 bytes of line id, 48 of caption, 4 of control code, 2 of top and 35 of help
    // number, 91 together. The two-byte numbers stand low byte first, so 240 is F0 00.
    std::vector<std::uint8_t> line{0x00, 0x00};
    for (const char c : padRight("Framing lumber grade:", 48) + "C:00")
        line.push_back(static_cast<std::uint8_t>(c));
    line.push_back(0xF0);  // top 240 twips
    line.push_back(0x00);
    for (const char c : padRight("1000", 35))
        line.push_back(static_cast<std::uint8_t>(c));
    EXPECT_EQ(test::hexDump(std::vector<std::uint8_t>(s.files.specLines.begin(), s.files.specLines.begin() + 91)),
              test::hexDump(line));

    // A pick-list record is 2 bytes of list number, 24 of text and 2 of default mark, 28 together.
    // The mark is a signed 16-bit number, which makes -1 two FF bytes.
    std::vector<std::uint8_t> entry{0x00, 0x00};
    for (const char c : padRight("#2 SYP", 24))
        entry.push_back(static_cast<std::uint8_t>(c));
    entry.push_back(0xFF);  // -1: the default of list 0
    entry.push_back(0xFF);
    EXPECT_EQ(test::hexDump(std::vector<std::uint8_t>(s.files.pickLists.begin(), s.files.pickLists.begin() + 28)),
              test::hexDump(entry));

    // 35 columns of description, 20 for the next field, five prices of 10 and 25 for the last text
    // make 130; the line end adds 2, hence 132.
    const std::string firstItem(s.files.priceList.begin(), s.files.priceList.begin() + 132);
    EXPECT_EQ(firstItem, padRight("2X4- 14 #2C SYP TREATED", 35) + padRight("TR-0204-14", 20) + padRight("10.05", 10) +
                             padRight("9.54", 10) + padRight("9.14", 10) + padRight("8.74", 10) + padRight("8.34", 10) +
                             padRight("2X4X14 #2 TREATED", 25) + "\r\n");
}

// ---- Damaged copies ----

std::vector<SpecLineRecord> shippedLines() { return decodeSpecLineFile(shipped().files.specLines); }
// Decodes anew on each call, so the damage done by one case does not reach the next.
std::vector<PickListItem> shippedItems() { return decodePickListFile(shipped().files.pickLists); }
// As a string, the price list can be damaged by column position with erase and replace.
std::string shippedPriceText()
{
    return std::string(shipped().files.priceList.begin(), shipped().files.priceList.end());
}

// damage changes the decoded records in place.
struct SpecLineDamage {
    const char* name;
    std::function<void(std::vector<SpecLineRecord>&)> damage;
    const char* expected;  // a part of the problem text
};

TEST(DamagedSpecLineFile, IsRefusedWithTheRuleItBreaks)
{
    const std::vector<SpecLineDamage> cases{
        {"a missing code (roof area line holds the fascia box)", [](auto& l) { l[81].LineControl = "T:46"; },
         "control T:47 stands on 0 lines"},
        {"a line id that is not its record", [](auto& l) { l[5].LineId = 6; }, "line 5: LineId is 6"},
        {"a control on another screen's line", [](auto& l) { std::swap(l[0].LineControl, l[1].LineControl); },
         "line 0: holds C:01"},
        {"a pick-list caption without a colon", [](auto& l) { l[0].LineCaption = "Framing lumber grade"; },
         "names no list"},
        {"the roof area caption reworded", [](auto& l) { l[81].LineCaption = "Roof area:"; }, "SQ. FT. roof area:"},
        {"a line below the screen area", [](auto& l) { l[6].LineTop = 3700; }, "leaves the screen area"},
        {"two lines on one row", [](auto& l) { l[2].LineTop = l[1].LineTop; }, "line 2: overlaps line 1"},
        {"a help number without a topic", [](auto& l) { l[12].LineHelp = "4242"; }, "has no topic"},
        {"a help number past the int range", [](auto& l) { l[12].LineHelp = "3000000000"; },
         "line 12: help number \"3000000000\" has no topic"},
        {"a record short", [](auto& l) { l.pop_back(); }, "not 94 records"},
    };
    for (const SpecLineDamage& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SpecLineRecord> lines = shippedLines();
        c.damage(lines);
        const std::string problems = problemsText(checkSpecLineFile(encodeSpecLineFile(lines), shipped().help));
        // Searches for a part of the text because one change may break several rules at once; the
        // full report is shown on failure.
        EXPECT_NE(problems.find(c.expected), std::string::npos) << problems;
    }
}

struct PickListDamage {
    const char* name;
    std::function<void(std::vector<PickListItem>&)> damage;
    const char* expected;
};

// The entries of list n, in file order.
std::vector<PickListItem>::iterator firstOf(std::vector<PickListItem>& items, int list)
{
    // Gives end() for a list without entries. The cases below dereference the result at once, so
    // they may only name lists that still have an entry.
    return std::find_if(items.begin(), items.end(), [&](const PickListItem& i) { return i.ListNo == list; });
}

TEST(DamagedPickListFile, IsRefusedWithTheRuleItBreaks)
{
    // The loops over list 9 stop at the first entry of another list, so they rely on one following
    // it. "3-1/4 PINE COLONIAL BASE" has 24 characters and fits the record, but cut at 20 it loses
    // the word BASE.
    const std::vector<PickListDamage> cases{
        {"a list out of order (list 1 before list 0)",
         [](auto& items) {
             // Moves the entries of list 1 to the front and keeps the order within both groups, so
             // each list stays whole and only the order of the lists is broken.
             std::stable_partition(items.begin(), items.end(), [](const PickListItem& i) { return i.ListNo == 1; });
         },
         "do not follow the order"},
        {"a list split in two", [](auto& items) { std::iter_swap(firstOf(items, 2), firstOf(items, 3)); },
         "does not stand together"},
        {"a blank entry", [](auto& items) { firstOf(items, 7)->ItemText = std::string(24, ' '); }, "is blank"},
        {"two defaults", [](auto& items) { for (auto i = firstOf(items, 9); i->ListNo == 9; ++i) i->IsDefault = -1; },
         "default marks, not 1"},
        {"no default", [](auto& items) { for (auto i = firstOf(items, 9); i->ListNo == 9; ++i) i->IsDefault = 0; },
         "list 9: has 0 default marks"},
        {"the rafter grades reordered", [](auto& items) { std::iter_swap(firstOf(items, 0), firstOf(items, 0) + 1); },
         "entry 1 \"#2 SPF\" must be \"#2 SYP\""},
        {"FINISHED not first", [](auto& items) { std::iter_swap(firstOf(items, 15), firstOf(items, 15) + 1); },
         "must be \"FINISHED\""},
        {"a sixth wall cover", [](auto& items) { items.insert(firstOf(items, 34), {34, "CEDAR SHAKES", 0}); },
         "holds 6 entries, not 5"},
        {"a stud list in another order", [](auto& items) { std::iter_swap(firstOf(items, 3), firstOf(items, 3) + 2); },
         "must contain \"92\""},
        {"a text an estimate cuts", [](auto& items) { firstOf(items, 12)->ItemText = "3-1/4 PINE COLONIAL BASE"; },
         "is cut at 20 characters"},
        {"the mud sill without NONE", [](auto& items) { (firstOf(items, 23) + 4)->ItemText = "2X12"; },
         "no entry containing \"NONE\""},
        {"a list number out of range", [](auto& items) { items.back().ListNo = 40; }, "outside 0 to 39"},
        {"more entries than the screens read",
         [](auto& items) {
             // Stops at one entry more than MaxEntries. An insert can invalidate iterators, so
             // firstOf is asked again in each round.
             while (items.size() <= PickListItem::MaxEntries)
                 items.insert(firstOf(items, 39), {39, "4X8", 0});
         },
         "more than 1170"},
    };
    for (const PickListDamage& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PickListItem> items = shippedItems();
        c.damage(items);
        const std::string problems = problemsText(checkPickListFile(encodePickListEntries(items), shipped().files.specLines));
        EXPECT_NE(problems.find(c.expected), std::string::npos) << problems;
    }
}

// Takes the text by value and returns it without the item's line.
std::string withoutItem(std::string text, const std::string& description)
{
    // Padding to the full 35 columns keeps a description from matching a longer one that starts
    // with the same words.
    const std::size_t at = text.find(padRight(description, 35));
    EXPECT_NE(at, std::string::npos) << description;
    // The description opens its line, so erasing the line width plus the two line-end characters
    // removes exactly one record. If nothing was found, erase throws and the test fails there.
    text.erase(at, PriceLineWidth + 2);
    return text;
}

TEST(DamagedPriceList, IsRefusedWithTheRuleItBreaks)
{
    struct Case {
        const char* name;
        std::function<std::string(std::string)> damage;
        const char* expected;
    };
    // The first case erases the last column of the first line, leaving 129. Column 55 is where the
    // first price starts, after 35 and 20 columns, so "10.05" becomes "ABCD5".
    const std::vector<Case> cases{
        {"a line cut short", [](std::string t) { return t.erase(PriceLineWidth - 1, 1); }, "not 130 columns"},
        {"a repeated description", [](std::string t) { return t + t.substr(0, PriceLineWidth + 2); }, "repeats"},
        {"a price that is no number", [](std::string t) { return t.replace(55, 4, "ABCD"); }, "is no price"},
        {"more than 1400 items",
         [](std::string t) {
             std::string more = t;
             // The division counts whole lines, so the loop ends at 1401 items, the first count
             // above the limit.
             for (int i = 0; more.size() / (PriceLineWidth + 2) <= 1400; ++i) {
                 std::string line = t.substr(0, PriceLineWidth + 2);
                 // The counter makes each added description different, so the added lines do not
                 // repeat one another. "EXTRA 1400" would just fill the 10 columns.
                 line.replace(0, 10, padRight("EXTRA " + std::to_string(i), 10));
                 more += line;
             }
             return more;
         },
         "more than 1400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = c.damage(shippedPriceText());
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        const std::string problems = problemsText(checkPriceListFile(bytes));
        EXPECT_NE(problems.find(c.expected), std::string::npos) << problems;
    }
}

TEST(DamagedPriceList, MissingAKeyASectionBuildsIsFoundInThatSection)
{
    // Takes out one item that the SHEETROCK section asks for; the other items stay as supplied.
    const std::string text = withoutItem(shippedPriceText(), "1/2-4X12 SHEETROCK");
    PriceTables prices;
    loadPriceListBytes(std::vector<std::uint8_t>(text.begin(), text.end()), prices);
    const ShippedLists lists = listsOf(shippedItems());
    const auto sheetrock = std::find_if(coveredSections().begin(), coveredSections().end(),
                                        [](const CoveredSection& s) { return s.name == "SHEETROCK"; });
    // Both assertions in this test guard what follows: the iterator is dereferenced and front() is
    // called only once there is something to read.
    ASSERT_NE(sheetrock, coveredSections().end());
    const std::vector<UnpricedLine> unpriced = findUnpricedLines(*sheetrock, lists, prices);
    ASSERT_FALSE(unpriced.empty());
    EXPECT_NE(unpriced.front().line.find("1/2-4X12 SHEETROCK"), std::string::npos);
}

// ---- Every key priced, section by section ----

class ShippedPriceKeys : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ShippedPriceKeys, EveryTakeoffLineOfTheSectionIsPriced)
{
    const CoveredSection& section = coveredSections()[GetParam()];
    PriceTables prices;
    loadPriceListBytes(shipped().files.priceList, prices);
    const std::vector<UnpricedLine> unpriced = findUnpricedLines(section, listsOf(shippedItems()), prices);
    // Collecting the lines in one string makes a failure show every unpriced line of the section
    // together with its example.
    std::string report;
    for (const UnpricedLine& line : unpriced)
        report += line.line + "   [" + line.example + "]\n";
    EXPECT_EQ(report, "") << section.name;
}

// The coverage pairs only the lists a section reads: a list left out of its set must change no
// item the section prints, or its keys would go unchecked.
std::set<std::string> printedItems(const std::vector<std::string>& lines)
{
    std::set<std::string> items;
    for (const std::string& line : lines) {
        // An item line has a blank or a minus sign in its first column and a digit in its second;
        // other lines are passed over. The cast is needed because isdigit is undefined for
        // negative char values.
        if (line.size() > 14 && (line[0] == ' ' || line[0] == '-') && std::isdigit(static_cast<unsigned char>(line[1])))
            items.insert(trimBlanks(line.substr(14, 44)));
    }
    return items;
}

// For each plan type and each base set of choices the section is printed once as a reference, then
// again for each entry of each list outside its set. If the items differ, the section depends on a
// list that its set does not name.
TEST_P(ShippedPriceKeys, NoListOutsideTheSectionsSetChangesItsItems)
{
    const CoveredSection& section = coveredSections()[GetParam()];
    PriceTables prices;
    loadPriceListBytes(shipped().files.priceList, prices);
    const ShippedLists lists = listsOf(shippedItems());
    const FramingGradeNames grades = FramingGradeNamesFrom(shippedItems());
    // Lists the plan type sets, or that only switch whole sections on, are not choices here.
    const std::set<int> planLists{14, 15, 26, 27, 28};
    // Two empty sets compare equal, so a section that printed nothing would pass every comparison.
    // This flag makes that a failure at the end.
    bool anyItems = false;
    for (const std::int16_t plan : coveredPlanTypes()) {
        for (const std::vector<Choice>& base : section.bases) {
            const auto baseItems = printedItems(printSectionWithPrices(section, coverageEstimate(plan, lists, base), prices, grades));
            anyItems = anyItems || !baseItems.empty();
            for (int list = 0; list <= 39; ++list) {
                // A list counts as covered when the section names it or when the base already
                // makes a choice from it.
                const bool inSet = std::find(section.lists.begin(), section.lists.end(), list) != section.lists.end() ||
                                   std::any_of(base.begin(), base.end(), [&](const Choice& c) { return c.list == list; });
                if (inSet || planLists.count(list))
                    continue;
                // Places count from 1, not from 0.
                for (int place = 1; place <= choiceCount(lists, list); ++place) {
                    // Starts from the base each time, so just one list differs from the reference
                    // print.
                    std::vector<Choice> choices = base;
                    choices.push_back({list, place});
                    const auto items = printedItems(
                        printSectionWithPrices(section, coverageEstimate(plan, lists, choices), prices, grades));
                    // The sets hold item texts without quantities, order or repeats, so a choice
                    // that only changes an amount is not reported.
                    EXPECT_EQ(items, baseItems) << section.name << ": list " << list << " entry " << place << ", plan " << plan;
                }
            }
        }
    }
    EXPECT_TRUE(anyItems) << section.name << " printed no item on any plan";
}

// The range leaves out its end, giving the indexes 0 to 8. It must stay within coveredSections(),
// and a section added beyond it is tested only when the 9 is raised.
INSTANTIATE_TEST_SUITE_P(BySection, ShippedPriceKeys, ::testing::Range<std::size_t>(0, 9),
                         [](const ::testing::TestParamInfo<std::size_t>& section) {
                             std::string name = coveredSections()[section.param].name;
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so blanks and other signs in a section's name
                             // become underscores. Names must still differ after that.
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

}  // namespace
}  // namespace qv
