// The text rules every layer shares: the one reader of a leading number, the one Latin-1
// upper case and the one half-to-even rounding.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// The leading number of a text, as the forms read a box: blanks and tabs before it skipped,
// then an optional sign, digits with at most one point (at least one digit in all), then an
// exponent "E", "e", "D" or "d" with an optional sign, counted only when digits follow it
// ("5e" is 5). Anything after stops the number: "1.2.3" reads 1.2, "12abc" 12. A text
// without a number reads 0, and so does a number beyond a double's range (1E400).
double leadingNumber(std::string_view text);
// Whether the text starts with a number as leadingNumber reads it.
bool hasLeadingNumber(std::string_view text);

// Half to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
double roundHalfEven(double value);

// Latin-1 upper case: a to z, and the accented small letters 0xE0 to 0xFE but 0xF7 (the
// division sign); 0xDF and 0xFF have no capital in Latin-1 and stay.
char upperLatin1(char c);
std::string upperLatin1(std::string_view text);

}  // namespace qv
