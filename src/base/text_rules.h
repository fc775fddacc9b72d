// The text rules every layer shares: the one reader of a leading number, the one Latin-1
// upper case and the one half-to-even rounding.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// The leading number of a text, as the forms read a box:
// - blanks and tabs before it are skipped;
// - then an optional "+" or "-", digits with at most one point, at least one digit in all
//   ("-.5" is -0.5, "5." is 5, "." and "-" read 0);
// - then an exponent "E", "e", "D" or "d" with an optional sign, counted only when a digit
//   follows it ("5e" and "5E+" are 5, "1D2" is 100);
// - anything else stops the number: "1.2.3" reads 1.2, "12abc" 12, "1 2" 1, "1,5" 1.
// A text without a number reads 0, and so does a number beyond a double's range ("1E400",
// 400 nines); one below it reads 0 ("1E-400"). The point is always "." whatever the locale.
double leadingNumber(std::string_view text);
// The same reading, but a number beyond a double's range gives +-infinity (HUGE_VAL), so a
// caller can refuse it rather than take it as 0.
double leadingNumberOrInfinity(std::string_view text);
// Whether the text starts with a number as leadingNumber reads it.
bool hasLeadingNumber(std::string_view text);

// Half to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
double roundHalfEven(double value);

// Latin-1 upper case: a to z, and the accented small letters 0xE0 to 0xFE but 0xF7 (the
// division sign); 0xDF and 0xFF have no capital in Latin-1 and stay. No locale is consulted.
char upperLatin1(char c);
std::string upperLatin1(std::string_view text);

}  // namespace qv
