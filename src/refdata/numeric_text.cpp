#include "refdata/numeric_text.h"

#include <cmath>
#include <cstdio>

namespace qv {

namespace {

// printf's text of one double, as long as it needs to be (a huge figure has 300 digits).
std::string printed(const char* format, double value)
{
    const int length = std::snprintf(nullptr, 0, format, value);
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, value);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace

// Rounds the decimal digits a reader sees (15 significant), half away from zero, so that
// 2.675 shows 2.68 although its binary value lies just below.
std::string formatPrice(double value)
{
    std::string digits = printed("%.15g", std::fabs(value));
    if (digits.find_first_not_of("0123456789.") != std::string::npos)
        return printed("%.2f", value);  // exponent form (or not finite): beyond cents anyway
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
