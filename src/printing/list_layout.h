// The layout rules the customer list, the estimate list and the worksheet share: the centred
// column of a header line, a long text broken at its ", " so that no line passes column 80,
// and the page number. It prints nothing; the lists place what it gives them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr int ListPageWidth = 80;
inline constexpr int ListBreakAbove = 55;

// (80 - length of the trimmed text) \ 2, never before column 1: "ACME" (4) starts at 38.
int CentredColumn(std::string_view text);

// text in pieces of at most width characters, each ending at one of its ", " (the comma kept,
// the blank dropped), or cut at width when no ", " fits: "1S Crawl W/ Att Garage, Exterior
// Brick Veneer" in 44 gives "1S Crawl W/ Att Garage," and "Exterior Brick Veneer".
std::vector<std::string> BreakAtCommas(std::string_view text, int width);

// Format(n, "00"): "01", "12", "100".
std::string TwoDigitPage(int page);

}  // namespace qv
