// Numbers read from and written to the texts that the reference-data editors hold.
// Only the few formats those editors use; no locale, no thousands separators.
#pragma once

#include "base/text_rules.h"

#include <string>
#include <string_view>

namespace qv {

// The leading number of a text (blanks before it skipped; sign, digits, one point, exponent);
// 0 when the text holds none. "1.2.3" reads 1.2, "12abc" 12, "abc" 0.
double numericValue(std::string_view text);
// Whether the text starts with a number at all.
bool hasNumericPrefix(std::string_view text);
// "######0.00": at least one digit before the point, exactly two after, no separators.
std::string formatPrice(double value);

}  // namespace qv
