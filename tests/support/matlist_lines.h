// Expected materials-list lines built at the list's columns, searches over captured lines, and
// golden-file comparison. It builds no record or report (matlist_fixtures.h does).
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

// Text at a column: blanks up to column - 1, then text (for building expected lines).
std::string at(int column, std::string_view text, std::string line = {});

// An expected takeoff line: quantity and unit from column 1, the description at 15, then
// markAndNote from column 59: " (Note)" unmarked or without a slot, "*(Note)" adjusted.
std::string takeoffRow(std::string_view quantityAndUnit, std::string_view description, std::string_view markAndNote);
// The same with the mark apart: takeoffRow(quantityAndUnit, description, mark + note).
std::string takeoffRow(std::string_view quantityAndUnit, std::string_view description, char mark,
                       std::string_view note);
// An expected nail line: the pounds, the count with "AG Count" at 15, the nails at 35, the note.
std::string nailRow(std::string_view pounds, std::string_view count, std::string_view nails,
                    std::string_view markAndNote);
// An expected price line: the SKU after four blanks, the print text at 25, the unit price
// ending in column 57 and the extended price ending in column 78.
std::string priceRow(std::string_view sku, std::string_view printDesc, std::string_view unit,
                     std::string_view extended);

// The lines that are not empty, in order.
std::vector<std::string> withoutEmptyLines(const std::vector<std::string>& lines);
// The first line holding text, or "(no line with ...)" so a failure names what was sought.
std::string lineWith(const std::vector<std::string>& lines, std::string_view text);
// The exact line is among the printed lines; a failure shows all of them.
::testing::AssertionResult printsLine(const std::vector<std::string>& lines, const std::string& expected);
enum class Occurrence { First, Last };
// The line right under the first (or last) line holding text; none when no line holds it or
// that line is the last.
std::optional<std::string> lineUnder(const std::vector<std::string>& lines, std::string_view text,
                                     Occurrence which = Occurrence::First);
// The SKU a price line starts with after its four blanks; empty for any other line.
std::string skuOf(const std::string& line);
// The line under the first (or last) line holding note starts with four blanks and sku.
::testing::AssertionResult pricedUnder(const std::vector<std::string>& lines, std::string_view note,
                                       std::string_view sku, Occurrence which = Occurrence::First);
// How many lines hold text.
int countLinesWith(const std::vector<std::string>& lines, std::string_view text);
// Every line of printed is among lines, exactly, and no line holds any text of absent.
void expectPrintedAndAbsent(const std::vector<std::string>& lines, const std::vector<std::string>& printed,
                            const std::vector<std::string>& absent);

// Lines of a golden file under tests/matlist/golden/.
std::vector<std::string> goldenLines(const std::string& name);
// Line-by-line comparison naming the first differing lines with their numbers.
::testing::AssertionResult sameLines(const std::vector<std::string>& expected, const std::vector<std::string>& actual);
// The golden file exists, holds lines, and the printed lines are the same.
::testing::AssertionResult matchesGolden(const std::string& name, const std::vector<std::string>& actual);

}  // namespace qv::test
