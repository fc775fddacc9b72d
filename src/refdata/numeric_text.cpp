#include "refdata/numeric_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qv {

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The length of the numeric prefix after leading blanks, and where it starts.
std::string_view numericPrefix(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    std::size_t pos = start;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    std::size_t digits = 0;
    while (pos < text.size() && isDigit(text[pos])) {
        ++pos;
        ++digits;
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && isDigit(text[pos])) {
            ++pos;
            ++digits;
        }
    }
    if (digits == 0)
        return {};
    // An exponent counts only when digits follow it: "5e" is 5.
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E' || text[pos] == 'd' || text[pos] == 'D')) {
        std::size_t exponent = pos + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (exponent < text.size() && isDigit(text[exponent])) {
            while (exponent < text.size() && isDigit(text[exponent]))
                ++exponent;
            pos = exponent;
        }
    }
    return text.substr(start, pos - start);
}

}  // namespace

double numericValue(std::string_view text)
{
    std::string prefix(numericPrefix(text));
    if (prefix.empty())
        return 0.0;
    for (char& c : prefix)
        if (c == 'd' || c == 'D')
            c = 'e';
    double value = std::strtod(prefix.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

bool hasNumericPrefix(std::string_view text) { return !numericPrefix(text).empty(); }

// Rounds the decimal digits a reader sees (15 significant), half away from zero, so that
// 2.675 shows 2.68 although its binary value lies just below.
std::string formatPrice(double value)
{
    char text[400];
    std::snprintf(text, sizeof text, "%.15g", std::fabs(value));
    std::string digits(text);
    if (digits.find_first_not_of("0123456789.") != std::string::npos) {
        std::snprintf(text, sizeof text, "%.2f", value);  // exponent form: beyond cents anyway
        return text;
    }
    std::size_t point = digits.find('.');
    std::string whole = point == std::string::npos ? digits : digits.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
    bool roundUp = fraction.size() > 2 && fraction[2] >= '5';
    fraction.resize(2, '0');
    std::string number = whole + fraction;  // in cents
    if (roundUp) {
        std::size_t i = number.size();
        while (i > 0 && number[i - 1] == '9')
            number[--i] = '0';
        if (i == 0)
            number.insert(number.begin(), '1');
        else
            ++number[i - 1];
    }
    std::string result = number.substr(0, number.size() - 2) + "." + number.substr(number.size() - 2);
    if (value < 0 && result != "0.00")
        result.insert(result.begin(), '-');
    return result;
}

}  // namespace qv
