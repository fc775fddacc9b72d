/*
 * Checks that the spec-line file still fits the code that addresses its lines and controls by
 * number, and joins the results of all reference-file checks into one list. checkSpecLineFile
 * decodes the records once and passes them to separate checks of controls, captions, positions and
 * help numbers, which append to the same problems. Structural problems are noted first but do not
 * end the run, so each later check has to cope with a file that has too few or too many lines.
 * checkReferenceFiles then adds the pick-list, price-list and price-coverage problems.
 */
#include "checks/reference_checks.h"

#include "base/text_rules.h"
#include "checks/price_key_coverage.h"
#include "records/estimate_specs.h"

#include <algorithm>
#include <array>

namespace qv {

namespace {

// Both ends are included: codes('T', 1, 3) gives three controls. The spelling has to equal
// literals such as "C:04", because the controls are compared as strings.
std::vector<std::string> codes(char letter, int first, int last)
{
    std::vector<std::string> result;
    for (int n = first; n <= last; ++n)
        result.push_back(lineControlCode(letter, n));
    return result;
}

std::vector<int> lineRange(int first, int last)
{
    std::vector<int> lines;
    for (int k = first; k <= last; ++k)
        lines.push_back(k);
    return lines;
}

template <typename T>
std::vector<T> joined(std::initializer_list<std::vector<T>> parts)
{
    std::vector<T> all;
    for (const std::vector<T>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Lines and the controls they hold together: the enable rules, the screen checks and the
// worksheet name lines by number, so these lines must hold exactly these controls. Inside a
// group the order of the lines is free.
struct LineGroup {
    std::vector<int> lines;
    std::vector<std::string> controls;
};

const std::vector<LineGroup>& controlsOfLines()
{
    static const std::vector<LineGroup> groups{
        {{0}, {"C:00"}},
        {{1}, {"C:01"}},
        {{4}, {"C:04"}},
        {joined<int>({{2, 3, 5, 6}, lineRange(7, 13)}), joined<std::string>({{"C:02", "C:03"}, codes('C', 5, 12), {"T:00"}})},
        {lineRange(14, 16), codes('T', 1, 3)},
        {{17}, {"C:13"}},
        {{18}, {"C:14"}},
        {{19}, {"C:15"}},
        {{20}, {"C:16"}},
        {{21}, {"C:17"}},
        {lineRange(22, 32), joined<std::string>({{"C:18"}, codes('T', 4, 13)})},
        {{33}, {"C:19"}},
        {lineRange(34, 39), joined<std::string>({{"C:20"}, codes('T', 14, 18)})},
        {lineRange(40, 41), {"C:21", "C:22"}},
        {lineRange(42, 46), codes('T', 19, 23)},
        {{47}, {"C:23"}},
        {{48}, {"C:24"}},
        {lineRange(49, 50), {"T:24", "T:25"}},
        {lineRange(51, 55), codes('T', 26, 30)},
        {{56}, {"C:25"}},
        {{57}, {"C:26"}},
        {{58}, {"T:31"}},
        {lineRange(59, 61), codes('T', 32, 34)},
        {{62}, {"C:27"}},
        {lineRange(63, 64), {"T:35", "T:36"}},
        {{65}, {"C:28"}},
        {{66}, {"C:29"}},
        {{67}, {"C:30"}},
        {joined<int>({{68}, lineRange(74, 77)}), {"C:31", "C:32", "T:42", "T:43", "T:44"}},
        {lineRange(69, 73), codes('T', 37, 41)},
        {lineRange(78, 79), {"T:45", "T:46"}},
        {lineRange(80, 81), {"C:33", "T:47"}},
        {{82}, {"C:34"}},
        {{83}, {"C:35"}},
        {{84}, {"C:36"}},
        {{85, 89}, {"C:37", "C:39"}},
        {{86}, {"C:38"}},
        {{87}, {"T:48"}},
        {{88}, {"T:49"}},
        {{90}, {"T:50"}},
        {{91}, {"T:51"}},
        {{92}, {"T:52"}},
        {{93}, {"T:53"}},
    };
    return groups;
}

// Inside a group, a line that must hold one control of a few: the screen of the line shows it.
struct LineChoice {
    int line;
    std::vector<std::string> controls;
};
const std::vector<LineChoice>& lineChoices()
{
    static const std::vector<LineChoice> choices{
        {68, {"C:31", "C:32"}},
        {85, {"C:37", "C:39"}},
    };
    return choices;
}

// The first and last line of each screen, as the paging shows them.
constexpr std::array<std::pair<int, int>, 11> ScreenLines{
    {{0, 6}, {7, 13}, {14, 19}, {20, 32}, {33, 41}, {42, 50}, {51, 61}, {62, 68}, {69, 79}, {80, 86}, {87, 93}}};
constexpr int GirderScreen = 3;

std::string linePlace(int line) { return std::string(SpecLineFileName) + " line " + std::to_string(line); }

// Lines that hold the controls the rules, checks and worksheet name them by.
void checkControls(const std::vector<SpecLineRecord>& lines, ReferenceProblems& problems)
{
    for (const LineGroup& group : controlsOfLines()) {
        for (const int line : group.lines) {
            // The table names lines up to 93 whatever the file holds, so a line beyond the end of
            // a short file is passed over, not read.
            if (line >= static_cast<int>(lines.size()))
                continue;
            const std::string& control = lines[static_cast<std::size_t>(line)].LineControl;
            if (std::find(group.controls.begin(), group.controls.end(), control) == group.controls.end())
                problems.push_back({linePlace(line), "holds " + control + ", which belongs on another line"});
        }
    }
    // Exterior walls may stand on any of lines 7 to 13, the second screen, but not before it.
    bool wallsOnSecondScreen = false;
    for (int k = 7; k <= 13 && k < static_cast<int>(lines.size()); ++k)
        wallsOnSecondScreen = wallsOnSecondScreen || lines[static_cast<std::size_t>(k)].LineControl == "T:00";
    if (!wallsOnSecondScreen)
        problems.push_back({std::string(SpecLineFileName), "T:00 (exterior walls) is not on lines 7 to 13"});
    for (const LineChoice& choice : lineChoices()) {
        if (choice.line < static_cast<int>(lines.size()) &&
            std::find(choice.controls.begin(), choice.controls.end(),
                      lines[static_cast<std::size_t>(choice.line)].LineControl) == choice.controls.end())
            problems.push_back({linePlace(choice.line), "must hold one of " + choice.controls[0] + " and " +
                                                            choice.controls[1]});
    }
}

void checkCaptions(const std::vector<SpecLineRecord>& lines, ReferenceProblems& problems)
{
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string caption = trimBlanks(lines[k].LineCaption);
        const int line = static_cast<int>(k);
        if (caption.empty())
            problems.push_back({linePlace(line), "has no caption"});
        if (isPickListLine(lines[k])) {
            // There must be text before the first colon: "GRADE: " passes, while ": GRADE" and a
            // caption without a colon are reported.
            const std::size_t colon = caption.find(':');
            if (colon == std::string::npos || trimBlanks(caption.substr(0, colon)).empty())
                problems.push_back({linePlace(line), "pick-list caption \"" + caption + "\" names no list before a \":\""});
        }
        // After trimming, the text must match to the letter, capitals and final colon included.
        if (lines[k].LineControl == "T:47" && caption != "SQ. FT. roof area:")
            problems.push_back({linePlace(line), "the roof area line must read \"SQ. FT. roof area:\""});
    }
}

int lineHeight(const SpecLineRecord& line) { return isPickListLine(line) ? PickListHeight : NumericBoxHeight; }

// The second girder column (boxes 9 to 13) shares the rows of boxes 4 to 8.
bool sharesRow(const SpecLineRecord& a, const SpecLineRecord& b)
{
    // Boxes 4 and 9 share a row, as do 8 and 13: they differ by 5 and lie within 4 to 13. Boxes 3
    // and 8 also differ by 5 but fail the lower bound, and 9 and 14 fail the upper one. Either
    // order of the two lines gives the same answer.
    const int na = lineControlNumber(a), nb = lineControlNumber(b);
    const bool girderBoxes = a.LineControl[0] == 'T' && b.LineControl[0] == 'T';
    return girderBoxes && (nb - na == 5 || na - nb == 5) && std::min(na, nb) >= 4 && std::max(na, nb) <= 13;
}

void checkTops(const std::vector<SpecLineRecord>& lines, ReferenceProblems& problems)
{
    if (lines.size() != static_cast<std::size_t>(SpecLineCount))
        return;
    for (std::size_t screen = 0; screen < ScreenLines.size(); ++screen) {
        const auto [first, last] = ScreenLines[screen];
        for (int k = first; k <= last; ++k) {
            const SpecLineRecord& line = lines[static_cast<std::size_t>(k)];
            // The bottom edge may touch the end of the area: top plus height may equal
            // ScreenAreaHeight but not pass it.
            if (line.LineTop < 0 || line.LineTop + lineHeight(line) > ScreenAreaHeight)
                problems.push_back({linePlace(k), "top " + std::to_string(line.LineTop) + " leaves the screen area"});
            if (screen == GirderScreen && line.LineControl[0] == 'T' && line.LineTop < GirderHeadingBottom)
                problems.push_back({linePlace(k), "girder footage row stands above the column headings"});
            // Compares with earlier lines of the same screen, so each pair is tested once and
            // reported at the later line. Lines on different screens may have the same top.
            for (int j = first; j < k; ++j) {
                const SpecLineRecord& other = lines[static_cast<std::size_t>(j)];
                // Touching edges do not overlap: with heights of 20, say, tops of 100 and 120 are
                // fine and 100 and 119 are not.
                const bool overlap = line.LineTop < other.LineTop + lineHeight(other) &&
                                     other.LineTop < line.LineTop + lineHeight(line);
                // Two girder boxes of one row must have exactly the same top; for every other
                // pair, any overlap is the problem.
                if (sharesRow(line, other) ? line.LineTop != other.LineTop : overlap)
                    problems.push_back({linePlace(k), "overlaps line " + std::to_string(j) + " on its screen"});
            }
        }
    }
}

void checkHelp(const std::vector<SpecLineRecord>& lines, const HelpFile& help, ReferenceProblems& problems)
{
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // Held to int range before the conversion: "3000000000" must not overflow it.
        const int context = static_cast<int>(std::clamp(leadingNumber(lines[k].LineHelp), -2147483648.0, 2147483647.0));
        // Numbers of 0 or below are turned down without a lookup, and any other number must have a
        // topic in the help file.
        if (context <= 0 || help.find(context) == nullptr)
            problems.push_back({linePlace(static_cast<int>(k)), "help number \"" + trimBlanks(lines[k].LineHelp) +
                                                                    "\" has no topic in estimate.hlp"});
    }
}

}  // namespace

ReferenceProblems checkSpecLineFile(ConstBytes specLines, const HelpFile& help)
{
    ReferenceProblems problems;
    // A negative line number marks a problem of the file as a whole, which therefore gets the file
    // name alone as its place.
    for (const SpecLineProblem& problem : checkSpecLineStructure(specLines))
        problems.push_back({problem.line < 0 ? std::string(SpecLineFileName) : linePlace(problem.line), problem.what});
    const std::vector<SpecLineRecord> lines = decodeSpecLineFile(specLines);
    checkControls(lines, problems);
    checkCaptions(lines, problems);
    checkTops(lines, problems);
    checkHelp(lines, help, problems);
    return problems;
}

ReferenceProblems checkReferenceFiles(const ReferenceFiles& files, const HelpFile& help)
{
    ReferenceProblems problems = checkSpecLineFile(files.specLines, help);
    // The three checks run in the order written, whatever the spec-line check found, so the result
    // lists spec-line, pick-list, price-list and coverage problems in that order. The pick-list
    // check also takes the spec lines, because they set the order of the lists.
    for (ReferenceProblems more : {checkPickListFile(files.pickLists, files.specLines), checkPriceListFile(files.priceList),
                                   checkPriceKeyCoverage(files.pickLists, files.priceList)})
        problems.insert(problems.end(), more.begin(), more.end());
    return problems;
}

}  // namespace qv
