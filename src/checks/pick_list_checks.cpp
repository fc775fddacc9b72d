// The pick-list rules of reference_checks.h: the lists in line order, one default each, and
// the entries whose place or text the screens and the materials list give a meaning.
#include "checks/reference_checks.h"

#include "matlist/joist_text.h"
#include "records/byte_codec.h"

#include <algorithm>
#include <map>

namespace qv {

namespace {

// Names a whole list as the place of a problem; checkPickListFile names a single record by its
// 1-based position in the file instead.
std::string listPlace(int list) { return std::string(PickListFileName) + " list " + std::to_string(list); }

// Lists whose every entry has a fixed meaning by its place: they hold exactly this many.
const std::map<int, std::size_t>& listSizes()
{
    // Built on the first call and kept. A list with no row here may change its number of entries
    // without a size problem, though placeMeanings() or testedTexts() may still hold some of its
    // texts in place.
    static const std::map<int, std::size_t> sizes{
        {3, 12}, {13, 3}, {14, 2}, {15, 2}, {16, 2}, {17, 5}, {19, 4}, {21, 3}, {25, 2}, {26, 2},
        {27, 2}, {28, 2}, {29, 2}, {32, 12}, {33, 3}, {34, 5}, {36, 10}, {39, 3},
    };
    return sizes;
}

// An entry whose place carries a meaning, and the text that says it (exact or contained).
struct PlaceMeaning {
    int list;
    int place;  // 1-based, as the estimate stores the choice
    std::string text;
    bool exact;
};

std::vector<PlaceMeaning> placeMeanings()
{
    // The place is the choice number an estimate stores, so reordering entries changes what old
    // choices mean even when every text is still there. An exact row compares the whole trimmed
    // text, the others look for a substring, so "9" accepts any text with a 9 in it. Entry 2 of
    // list 15 and entry 4 of list 34 have no row: their texts are free, while listSizes() still
    // counts them.
    std::vector<PlaceMeaning> meanings{
        // The roof takeoff's rafter-grade codes 0 to 3 are the first four framing grades.
        {0, 1, "#2 SYP", true}, {0, 2, "#2 SPF", true}, {0, 3, "#2 HEM-FIR", true}, {0, 4, "#2 DOUG FIR-LARCH", true},
        {5, 1, "LET-IN", false}, {5, 2, "METAL", false},
        // Wall height: 8 ft first, a foot more each entry (the sheathing sheet is the place + 7 ft).
        {13, 1, "8", false}, {13, 2, "9", false}, {13, 3, "10", false},
        {14, 1, "SLAB", false}, {14, 2, "CRAWL", false},
        {15, 1, "FINISHED", true},
        {16, 1, "WALL", false}, {16, 2, "PIER", false},
        {17, 1, "NONE", true}, {17, 2, "DOUBLE", true}, {17, 3, "TRIPLE", true}, {17, 4, "QUADRUPLE", true},
        {17, 5, "SINGLE", false},
        {19, 1, "NONE", true}, {19, 2, "DOUBLE", true}, {19, 3, "TRIPLE", true}, {19, 4, "SINGLE", true},
        {21, 1, "1", false}, {21, 2, "2", false}, {21, 3, "3", false},
        {25, 1, "YES", true}, {25, 2, "NO", true}, {26, 1, "YES", true}, {26, 2, "NO", true},
        {27, 1, "YES", true}, {27, 2, "NO", true},
        {28, 1, "ONE", false}, {28, 2, "2", false},
        {29, 1, "JOIST", false}, {29, 2, "TRUSS", false},
        {33, 1, "12", false}, {33, 2, "16", false}, {33, 3, "24", false},
        {34, 1, "BRICK", false}, {34, 2, "PANEL", false}, {34, 3, "LAP", false}, {34, 5, "VINYL", false},
        {39, 1, "4X8", true}, {39, 2, "4X9", true}, {39, 3, "4X10", true},
    };
    // Pre-cut studs, both floors: places 1-6 are 2X4 and 7-12 2X6, by pairs 8, 9 and 10 ft walls.
    const std::array<std::string, 6> lengths{"92", "93", "104", "105", "116", "117"};
    // Each place gets two contained texts, one for the length and one for the stud width. Place 8
    // takes lengths[(8 - 1) % 6], which is "93", and as it is above 6 also "X6"; place 6 takes
    // "117" and "X4".
    for (const int list : {3, 32}) {
        for (int place = 1; place <= 12; ++place) {
            meanings.push_back({list, place, lengths[static_cast<std::size_t>((place - 1) % 6)], false});
            meanings.push_back({list, place, place <= 6 ? "X4" : "X6", false});
        }
    }
    return meanings;
}

// A text some entry of the list must contain: the sections test it.
struct TestedText {
    int list;
    std::string text;
};
const std::vector<TestedText>& testedTexts()
{
    // The place does not matter here: one matching entry anywhere in the list is enough. List 8
    // has two rows, and one entry may satisfy both or two entries one each.
    static const std::vector<TestedText> texts{
        {4, "OSB"}, {8, "VINYL"}, {8, "COIL"}, {11, "VINYL"}, {20, "LVL"}, {23, "NONE"},
        {24, "PRI"}, {30, "PRI"}, {35, "10"}, {36, "VINYL"},
    };
    return texts;
}

// Lists an estimate keeps the text of (20 characters); the others keep only the choice number.
bool textIsStored(int list)
{
    // Both joist lists, 24 and 30, are in this set, which is why checkEntries has to exempt
    // I-joists from the plain length rule.
    return (list >= 0 && list <= 12) || list == 15 || list == 18 || list == 20 || list == 22 || list == 23 ||
           list == 24 || (list >= 30 && list <= 32) || (list >= 35 && list <= 38);
}

// A joist text cut at 20 is made right by the floor systems' repair when the repaired text
// names the same I-joist and spacing as the whole text.
bool joistCutRepairs(const std::string& whole)
{
    // A text of 20 characters or fewer comes out of substr whole, but it still goes through the
    // repair and must give a key and a spacing. Comparing the two sides alone would accept two
    // empty keys or two zero factors, so the key must also be non-empty and the factor above 0.
    const std::string repaired = RepairedJoistText(whole.substr(0, 20));
    return IsIJoistText(whole) && IJoistPriceKey(repaired) == IJoistPriceKey(whole) && !IJoistPriceKey(whole).empty() &&
           IJoistSpacingFactor(repaired) == IJoistSpacingFactor(whole) && IJoistSpacingFactor(whole) > 0;
}

void checkEntries(const std::map<int, std::vector<std::string>>& lists, ReferenceProblems& problems)
{
    // A list that is absent is passed over here, since checkPickListFile already reports it as
    // having no entries.
    for (const auto& [list, size] : listSizes()) {
        const auto found = lists.find(list);
        if (found != lists.end() && found->second.size() != size)
            problems.push_back({listPlace(list), "holds " + std::to_string(found->second.size()) + " entries, not " +
                                                     std::to_string(size)});
    }
    for (const PlaceMeaning& meaning : placeMeanings()) {
        const auto found = lists.find(meaning.list);
        const auto place = static_cast<std::size_t>(meaning.place);
        // Guards the index below: place 3 reads element 2, so the list must hold at least three
        // entries.
        if (found == lists.end() || found->second.size() < place)
            continue;
        const std::string& text = found->second[place - 1];
        const bool holds = meaning.exact ? text == meaning.text : text.find(meaning.text) != std::string::npos;
        if (!holds)
            problems.push_back({listPlace(meaning.list), "entry " + std::to_string(meaning.place) + " \"" + text +
                                                             "\" must " + (meaning.exact ? "be" : "contain") + " \"" +
                                                             meaning.text + "\""});
    }
    for (const TestedText& tested : testedTexts()) {
        const auto found = lists.find(tested.list);
        // An absent list counts as a list without a match, so its tested texts are reported in
        // addition to the missing list itself.
        const bool any = found != lists.end() && std::any_of(found->second.begin(), found->second.end(), [&](auto& t) {
                             return t.find(tested.text) != std::string::npos;
                         });
        if (!any)
            problems.push_back({listPlace(tested.list), "has no entry containing \"" + tested.text + "\""});
    }
    for (const auto& [list, texts] : lists) {
        for (const std::string& text : texts) {
            // In lists 24 and 30 an I-joist is judged by whether its cut text can be repaired, not
            // by its length. All other texts that an estimate stores must fit: 20 characters pass,
            // 21 are reported.
            const bool joistList = list == 24 || list == 30;
            if (joistList && IsIJoistText(text) && !joistCutRepairs(text))
                problems.push_back({listPlace(list), "I-joist \"" + text + "\" names no depth and spacing the floor "
                                                                           "systems know, once cut at 20"});
            if (textIsStored(list) && text.size() > 20 && !(joistList && IsIJoistText(text)))
                problems.push_back({listPlace(list), "\"" + text + "\" is cut at 20 characters in an estimate"});
        }
    }
}

}  // namespace

// Walks the records once in file order, gathering the runs of list numbers, the trimmed texts of
// each list and the count of its default marks. The order, the defaults and the entries are judged
// after that walk, because they need whole lists. Problems are collected and do not stop the
// check.
ReferenceProblems checkPickListFile(ConstBytes pickLists, ConstBytes specLines)
{
    ReferenceProblems problems;
    if (pickLists.size() % PickListItem::Size != 0)
        problems.push_back({std::string(PickListFileName), "length is not a whole number of 28-byte records"});
    const std::vector<PickListItem> items = decodePickListFile(pickLists);
    if (items.size() > PickListItem::MaxEntries)
        problems.push_back({std::string(PickListFileName), "holds " + std::to_string(items.size()) +
                                                               " entries, more than 1170"});
    // Holds one number for each unbroken run, so the records 0, 0, 1, 0 give 0, 1, 0, and the
    // second 0 shows that the list is split.
    std::vector<int> runOrder;
    std::map<int, std::vector<std::string>> lists;
    std::map<int, int> defaults;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const PickListItem& item = items[i];
        const std::string where = std::string(PickListFileName) + " entry " + std::to_string(i + 1);
        // Such a record is left out of the runs, texts and defaults. Two stretches of list 3 with
        // only this record between them therefore still count as one run.
        if (item.ListNo < 0 || item.ListNo > 39) {
            problems.push_back({where, "list number " + std::to_string(item.ListNo) + " is outside 0 to 39"});
            continue;
        }
        // A blank record is reported but still added to its list below, so the entries after it
        // keep the places that checkEntries tests.
        if (!isSavedPickListItem(item))
            problems.push_back({where, "is blank"});
        if (item.IsDefault != 0 && item.IsDefault != -1)
            problems.push_back({where, "default mark is neither -1 nor 0"});
        if (runOrder.empty() || runOrder.back() != item.ListNo) {
            if (std::find(runOrder.begin(), runOrder.end(), item.ListNo) != runOrder.end())
                problems.push_back({listPlace(item.ListNo), "does not stand together: entry " + std::to_string(i + 1) +
                                                                " follows another list"});
            runOrder.push_back(item.ListNo);
        }
        lists[item.ListNo].push_back(trimBlanks(item.ItemText));
        // Only -1 counts as a mark; any other non-zero value is reported above and adds nothing.
        // The += also creates a zero count for a list without a mark.
        defaults[item.ListNo] += item.IsDefault == -1 ? 1 : 0;
    }
    std::vector<int> lineOrder;
    // The lists must follow the order of the pick-list lines in the spec-line file, so moving a
    // line there means moving its list here too.
    for (const SpecLineRecord& line : decodeSpecLineFile(specLines)) {
        if (isPickListLine(line))
            lineOrder.push_back(lineControlNumber(line));
    }
    std::vector<int> uniqueRuns;
    // Keeps the first run of each list: 0, 1, 0, 4 becomes 0, 1, 4. A split list, already reported
    // above, then does not also break the comparison with the line order.
    for (const int list : runOrder) {
        if (std::find(uniqueRuns.begin(), uniqueRuns.end(), list) == uniqueRuns.end())
            uniqueRuns.push_back(list);
    }
    if (uniqueRuns != lineOrder)
        problems.push_back({std::string(PickListFileName), "the lists do not follow the order of their lines in " +
                                                               std::string(SpecLineFileName)});
    // Goes by number and not by the map, as a list without records has no element there to visit.
    for (int list = 0; list <= 39; ++list) {
        if (!lists.count(list))
            problems.push_back({listPlace(list), "has no entries"});
        else if (defaults[list] != 1)
            problems.push_back({listPlace(list), "has " + std::to_string(defaults[list]) + " default marks, not 1"});
    }
    checkEntries(lists, problems);
    return problems;
}

}  // namespace qv
