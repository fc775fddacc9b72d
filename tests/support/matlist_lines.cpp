/*
 * Composes the lines a test expects, searches the lines a report printed, and compares whole
 * listings with golden files. The row builders chain at() from left to right, each call padding
 * what the previous one returned. The searches work on plain vectors of lines, such as those
 * ReportFixture::lines() returns, and the checks return assertion results whose messages show the
 * lines concerned. matchesGolden() reads the file through goldenLines() and leaves the comparison
 * to sameLines().
 */
#include "support/matlist_lines.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qv::test {

// Columns count from 1: at(15, "X", "6 PCS") pads the five characters to 14 and puts X in column
// 15. A line that already reaches past the column is not cut; the text is simply appended and
// starts further right.
std::string at(int column, std::string_view text, std::string line)
{
    if (static_cast<int>(line.size()) < column - 1)
        line.resize(static_cast<std::size_t>(column - 1), ' ');
    return line + std::string(text);
}

std::string takeoffRow(std::string_view quantityAndUnit, std::string_view description, std::string_view markAndNote)
{
    // The description has columns 15 to 58, so one longer than 44 characters pushes the note to
    // the right.
    return at(59, markAndNote, at(15, description, std::string(quantityAndUnit)));
}

std::string takeoffRow(std::string_view quantityAndUnit, std::string_view description, char mark,
                       std::string_view note)
{
    return takeoffRow(quantityAndUnit, description, std::string(1, mark) + std::string(note));
}

std::string nailRow(std::string_view pounds, std::string_view count, std::string_view nails,
                    std::string_view markAndNote)
{
    const std::string countText = std::string(count) + "AG Count";
    return at(59, markAndNote, at(35, nails, at(15, countText, std::string(pounds))));
}

std::string priceRow(std::string_view sku, std::string_view printDesc, std::string_view unit,
                     std::string_view extended)
{
    std::string line = at(25, printDesc, "    " + std::string(sku));
    // Prices are right-aligned by starting them their own length before the column after their
    // last: "4.50" starts at 54 and ends at 57, and an extended "45.00" starts at 74 and ends at
    // 78.
    line = at(58 - static_cast<int>(unit.size()), unit, line);
    return at(79 - static_cast<int>(extended.size()), extended, line);
}

std::vector<std::string> withoutEmptyLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        // Only lines of length zero are dropped; a line of blanks stays.
        if (!line.empty())
            kept.push_back(line);
    }
    return kept;
}

std::string lineWith(const std::vector<std::string>& lines, std::string_view text)
{
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos)
            return line;
    }
    // This fallback contains the sought text itself, so compare the result with a whole line
    // rather than searching it for the same text.
    return "(no line with " + std::string(text) + ")";
}

::testing::AssertionResult printsLine(const std::vector<std::string>& lines, const std::string& expected)
{
    for (const std::string& line : lines) {
        // Trailing blanks count in this comparison; the brackets in the failure message make them
        // visible.
        if (line == expected)
            return ::testing::AssertionSuccess();
    }
    auto failure = ::testing::AssertionFailure() << "no printed line is\n  [" << expected << "]\nprinted:\n";
    for (const std::string& line : lines)
        failure << "  [" << line << "]\n";
    return failure;
}

std::optional<std::string> lineUnder(const std::vector<std::string>& lines, std::string_view text, Occurrence which)
{
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(text) == std::string::npos)
            continue;
        found = i;
        if (which == Occurrence::First)
            break;
    }
    // With Last, a match on the final line gives none even if an earlier match has a line under
    // it.
    if (!found || *found + 1 >= lines.size())
        return std::nullopt;
    return lines[*found + 1];
}

std::string skuOf(const std::string& line)
{
    // In "    SS650  ..." the next blank is at index 9, so 9 - 4 gives the five characters of the
    // SKU. Without a later blank the length becomes huge and substr takes the rest of the line.
    if (line.starts_with("    ") && line.size() > 4 && line[4] != ' ')
        return line.substr(4, line.find(' ', 4) - 4);
    return "";
}

::testing::AssertionResult pricedUnder(const std::vector<std::string>& lines, std::string_view note,
                                       std::string_view sku, Occurrence which)
{
    const std::optional<std::string> next = lineUnder(lines, note, which);
    if (!next)
        return ::testing::AssertionFailure() << "no line under a line with " << note;
    const std::string expected = "    " + std::string(sku);
    // Only the start of the line is compared, so pass the full SKU: "210" would also match
    // "21012".
    if (next->substr(0, expected.size()) != expected)
        return ::testing::AssertionFailure() << "under " << note << ": [" << *next << "], not " << sku;
    return ::testing::AssertionSuccess();
}

int countLinesWith(const std::vector<std::string>& lines, std::string_view text)
{
    int count = 0;
    for (const std::string& line : lines)
        count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

void expectPrintedAndAbsent(const std::vector<std::string>& lines, const std::vector<std::string>& printed,
                            const std::vector<std::string>& absent)
{
    // These expectations do not stop the test, so one run reports each missing line and each
    // unwanted text.
    for (const std::string& line : printed)
        EXPECT_TRUE(printsLine(lines, line));
    for (const std::string& text : absent)
        EXPECT_EQ(countLinesWith(lines, text), 0) << "unexpected: " << text;
}

std::vector<std::string> goldenLines(const std::string& name)
{
    // The folder is found from this source file's path, two levels up to tests, so moving the file
    // changes where golden files are sought.
    const auto folder = std::filesystem::path(__FILE__).parent_path().parent_path() / "matlist" / "golden";
    std::ifstream file(folder / name);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line))
        lines.push_back(line);
    return lines;
}

::testing::AssertionResult sameLines(const std::vector<std::string>& expected, const std::vector<std::string>& actual)
{
    const std::size_t count = std::max(expected.size(), actual.size());
    std::ostringstream differences;
    int shown = 0;
    for (std::size_t i = 0; i < count && shown < 5; ++i) {
        const std::string* want = i < expected.size() ? &expected[i] : nullptr;
        const std::string* got = i < actual.size() ? &actual[i] : nullptr;
        if (want && got && *want == *got)
            continue;
        ++shown;
        differences << "line " << i + 1 << ":\n  expected: " << (want ? "[" + *want + "]" : "(none)")
                    << "\n  actual:   " << (got ? "[" + *got + "]" : "(none)") << "\n";
    }
    if (shown == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << expected.size() << " lines expected, " << actual.size()
                                         << " printed; first differences:\n"
                                         << differences.str();
}

::testing::AssertionResult matchesGolden(const std::string& name, const std::vector<std::string>& actual)
{
    const std::vector<std::string> golden = goldenLines(name);
    // Without this check a missing file would match a report that printed nothing.
    if (golden.empty())
        return ::testing::AssertionFailure() << "golden file missing or empty: " << name;
    return sameLines(golden, actual);
}

}  // namespace qv::test
