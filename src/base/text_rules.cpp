#include "base/text_rules.h"

#include <cmath>
#include <cstdlib>

namespace qv {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number's text after leading blanks, or empty when the text starts with none.
std::string_view numberPrefix(std::string_view text)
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

double leadingNumber(std::string_view text)
{
    std::string prefix(numberPrefix(text));
    if (prefix.empty())
        return 0.0;
    for (char& c : prefix)
        if (c == 'd' || c == 'D')
            c = 'e';
    const double value = std::strtod(prefix.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

bool hasLeadingNumber(std::string_view text) { return !numberPrefix(text).empty(); }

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
