// The joist texts both floor systems share: the repair of cut I-joist names, the I-joist test,
// price key, spacing factor, rim-board and blocking descriptions. Pure text; nothing printed.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// Pick-list texts are cut at 20 characters; this restores the I-joist names:
// 9 1/2" with 19.2 becomes 9 1/2" PRI-400 19.2" OC; 11 7/8" with 19.2 gets " OC";
// 11 7/8" with 16 or 24 gets "C".
std::string RepairedJoistText(std::string joist);
// An I-joist plan: the joist text contains "PRI".
bool IsIJoistText(std::string_view joist);
// 9 1/2" / 11 7/8" / 14" PRI-400 I JOIST by the depth in the text; empty (no price line) for none.
std::string IJoistPriceKey(std::string_view joist);
// Pieces per foot of bay by the spacing in the text: 16 -> 0.75, 19 -> 0.63 (single precision,
// 0.6299999952316284), 24 -> 0.5; 0 when the text names no spacing.
double IJoistSpacingFactor(std::string_view joist);
// The text up to its first double quote, then " X 1 1/8 X 24' RIM BOARD".
std::string RimBoardText(std::string_view joist);
// The text up to the end of its first "PRI-400", or its first 6 characters when it has none.
std::string IJoistBlockingText(std::string_view joist);

}  // namespace qv
