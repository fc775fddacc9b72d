#include "base/text_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace qv {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Where the parts of a leading number lie in its text; found is false when it has none.
struct NumberSpan {
    bool found = false;
    std::size_t start = 0;         // the sign or first digit, after the blanks
    std::size_t mantissaEnd = 0;   // behind the last digit or point of the mantissa
    std::size_t end = 0;           // behind the exponent's digits, or mantissaEnd
};

NumberSpan findNumber(std::string_view text)
{
    NumberSpan span;
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    span.start = pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    std::size_t digits = 0;
    for (; pos < text.size() && isDigit(text[pos]); ++pos)
        ++digits;
    if (pos < text.size() && text[pos] == '.') {
        for (++pos; pos < text.size() && isDigit(text[pos]); ++pos)
            ++digits;
    }
    if (digits == 0)
        return span;
    span.found = true;
    span.mantissaEnd = pos;
    span.end = pos;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E' || text[pos] == 'd' || text[pos] == 'D')) {
        std::size_t exponent = pos + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (exponent < text.size() && isDigit(text[exponent])) {
            while (exponent < text.size() && isDigit(text[exponent]))
                ++exponent;
            span.end = exponent;
        }
    }
    return span;
}

// How far a mantissa reaches left of its point, moved by the exponent: 123 gives 3, .05
// gives -1. Out of a double's range, it tells too big from too small.
int decimalMagnitude(std::string_view mantissa, std::string_view exponent)
{
    std::size_t i = 0;
    while (i < mantissa.size() && (mantissa[i] == '0' || mantissa[i] == '+' || mantissa[i] == '-'))
        ++i;
    int magnitude = 0;
    for (; i < mantissa.size() && isDigit(mantissa[i]); ++i)
        magnitude = std::min(magnitude + 1, 100000);
    if (magnitude == 0 && i < mantissa.size() && mantissa[i] == '.') {
        for (++i; i < mantissa.size() && mantissa[i] == '0'; ++i)
            magnitude = std::max(magnitude - 1, -100000);
    }
    int power = 0;
    const bool negative = !exponent.empty() && exponent[0] == '-';
    for (char c : exponent) {
        if (isDigit(c))
            power = std::min(power * 10 + (c - '0'), 100000);
    }
    return magnitude + (negative ? -power : power);
}

// The value as read; past a double's range +-HUGE_VAL, below it +-0.
double readNumber(std::string_view text)
{
    const NumberSpan span = findNumber(text);
    if (!span.found)
        return 0.0;
    std::string_view number = text.substr(span.start, span.end - span.start);
    const bool negative = number[0] == '-';
    // from_chars takes no "+" and no "D"; unlike strtod it ignores the locale's point.
    std::string digits(number[0] == '+' || negative ? number.substr(1) : number);
    std::replace(digits.begin(), digits.end(), 'd', 'e');
    std::replace(digits.begin(), digits.end(), 'D', 'e');
    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        const std::size_t mantissaLength = span.mantissaEnd - span.start;
        const std::string_view mantissa = number.substr(0, mantissaLength);
        const std::string_view exponent = number.substr(std::min(mantissaLength + 1, number.size()));
        value = decimalMagnitude(mantissa, exponent) > 0 ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
}

}  // namespace

double leadingNumber(std::string_view text)
{
    const double value = readNumber(text);
    return std::isfinite(value) ? value : 0.0;
}

double leadingNumberOrInfinity(std::string_view text) { return readNumber(text); }

bool hasLeadingNumber(std::string_view text) { return findNumber(text).found; }

double roundHalfEven(double value) { return std::nearbyint(value); }

char upperLatin1(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7))
        return static_cast<char>(byte - 32);
    return c;
}

std::string upperLatin1(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = upperLatin1(c);
    return upper;
}

}  // namespace qv
