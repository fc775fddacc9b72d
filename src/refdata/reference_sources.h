// The readable sources of the supplied reference files (dist/reference/*.tsv) and the bytes
// of QVdata01.idx, QVdata02.idx and qvdata03.db built from them. It checks no content rule
// (reference_checks.h does) beyond what it needs to read a row: a bad row is a problem.
#pragma once

#include "refdata/pick_list_file.h"
#include "refdata/price_list.h"
#include "refdata/spec_line_file.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr std::string_view SpecLinesSourceName = "spec_lines.tsv";
inline constexpr std::string_view PickListsSourceName = "pick_lists.tsv";
inline constexpr std::string_view PriceItemsSourceName = "price_items.tsv";

// A problem found in a source or a file: where, and one plain sentence.
struct ReferenceProblem {
    std::string where;  // "spec_lines.tsv line 12", "QVdata02.idx list 15"
    std::string what;
};
using ReferenceProblems = std::vector<ReferenceProblem>;
// "where: what", one problem a line.
std::string describeProblems(const ReferenceProblems& problems);

// Rows are tab-separated; blank lines, "#" alone and lines starting with "# " are comments.
// spec_lines.tsv: line, control, top, help number, caption. LineHelp is the help number.
std::vector<SpecLineRecord> parseSpecLinesSource(std::string_view text, ReferenceProblems& problems);
// pick_lists.tsv: list number, "*" for the default entry or empty, entry text.
std::vector<PickListItem> parsePickListsSource(std::string_view text, ReferenceProblems& problems);
// price_items.tsv: description, SKU, prices 1 to 5, print description.
PriceTables parsePriceItemsSource(std::string_view text, ReferenceProblems& problems);

std::vector<std::uint8_t> encodeSpecLineFile(const std::vector<SpecLineRecord>& lines);
// Every entry as given, blank ones included (a save would drop them; the checks refuse them).
std::vector<std::uint8_t> encodePickListEntries(const std::vector<PickListItem>& items);

struct ReferenceFiles {
    std::vector<std::uint8_t> specLines;  // QVdata01.idx
    std::vector<std::uint8_t> pickLists;  // QVdata02.idx
    std::vector<std::uint8_t> priceList;  // qvdata03.db
};

// Reads the three sources from folder and builds the files; problems name any bad row.
ReferenceFiles buildReferenceFiles(const std::string& sourceFolder, ReferenceProblems& problems);

}  // namespace qv
