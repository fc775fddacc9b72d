#include "base/text_rules.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace qv {
namespace {

struct NumberCase {
    std::string text;
    double value;
    bool found;  // hasLeadingNumber
};

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfTheText)
{
    const NumberCase cases[] = {
        // blanks
        {"", 0, false},
        {"   ", 0, false},
        {"  12", 12, true},
        {"\t 7", 7, true},
        {"1 2", 1, true},
        {"12 ", 12, true},
        // sign
        {"-3", -3, true},
        {"+3", 3, true},
        {"-", 0, false},
        {"+", 0, false},
        {"- 3", 0, false},
        {"--3", 0, false},
        {"+-3", 0, false},
        // digits and the one point
        {"12.5abc", 12.5, true},
        {"1.2.3", 1.2, true},
        {".5", 0.5, true},
        {"-.5", -0.5, true},
        {"5.", 5, true},
        {".", 0, false},
        {"-.", 0, false},
        {"007", 7, true},
        {"1,5", 1, true},
        {"abc", 0, false},
        {"x12", 0, false},
        // exponents: E, e, D, d, counted only with a digit after them
        {"1E3", 1000, true},
        {"1e3", 1000, true},
        {"1D3", 1000, true},
        {"1d3", 1000, true},
        {"2.5E-1", 0.25, true},
        {"1E+15", 1e15, true},
        {"-1.5d+2", -150, true},
        {".5e1", 5, true},
        {"5e", 5, true},
        {"5E+", 5, true},
        {"5d-", 5, true},
        {"5Ex", 5, true},
        {"5E 3", 5, true},
        {"5E3.5", 5000, true},
        {"E5", 0, false},
        {"1F3", 1, true},
        // out of a double's range: 0 beyond it and below it
        {"1E400", 0, true},
        {"-1E400", 0, true},
        {std::string(400, '9'), 0, true},
        {"0.0001E400", 0, true},
        {"1E-400", 0, true},
        {"0." + std::string(400, '0') + "1", 0, true},
        {"1E99999999999999999999", 0, true},
        {"1.7976931348623157E308", 1.7976931348623157e308, true},
        {"4.9E-324", 4.9e-324, true},
        {"0E400", 0, true},
        // what the number box texts hold
        {"-32768", -32768, true},
        {"123456789.5", 123456789.5, true},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE("\"" + c.text.substr(0, 40) + "\"");
        EXPECT_EQ(leadingNumber(c.text), c.value);
        EXPECT_EQ(hasLeadingNumber(c.text), c.found);
    }
}

// The calculator's reading: the same number, but past a double's range it is infinite.
TEST(LeadingNumber, OrInfinityKeepsANumberPastTheRangeApart)
{
    const NumberCase cases[] = {
        {"", 0, false},
        {"12.5abc", 12.5, true},
        {".5", 0.5, true},
        {"5.", 5, true},
        {"1E+15", 1e15, true},
        {"1E", 1, true},
        {"-3", -3, true},
        {"abc", 0, false},
        {"1,5", 1, true},
        {" 7", 7, true},
        {std::string(400, '9'), HUGE_VAL, true},
        {"1E400", HUGE_VAL, true},
        {"-1E400", -HUGE_VAL, true},
        {"0.0001E400", HUGE_VAL, true},
        {"-1D400", -HUGE_VAL, true},
        {"1E99999999999999999999", HUGE_VAL, true},
        {"1E-400", 0, true},
        {"0." + std::string(400, '0') + "1", 0, true},
        {"1E-99999999999999999999", 0, true},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE("\"" + c.text.substr(0, 40) + "\"");
        EXPECT_EQ(leadingNumberOrInfinity(c.text), c.value);
    }
    EXPECT_TRUE(std::signbit(leadingNumberOrInfinity("-1E-400")));
}

// Qt sets the user's locale at start; a locale writing 1,5 must not change the reading.
TEST(LeadingNumber, ThePointHoldsWhateverTheLocale)
{
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    bool set = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"})
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            set = true;
            break;
        }
    if (!set)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    const double value = leadingNumber("1.5");
    const double comma = leadingNumber("1,5");
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(value, 1.5);
    EXPECT_EQ(comma, 1);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    const struct {
        double value;
        double rounded;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(roundHalfEven(c.value), c.rounded);
    }
}

TEST(UpperLatin1, RaisesAsciiAndLatin1SmallLetters)
{
    const struct {
        const char* text;
        const char* upper;
    } cases[] = {
        {"abc xyz", "ABC XYZ"},
        {"Mixed Case 123 !@#", "MIXED CASE 123 !@#"},
        {"", ""},
        {"\xe0\xe9\xee\xf5\xfc", "\xc0\xc9\xce\xd5\xdc"},  // a grave, e acute, i circumflex, o tilde, u umlaut
        {"\xe6\xe7\xf1\xf8\xfe", "\xc6\xc7\xd1\xd8\xde"},  // ae, c cedilla, n tilde, o slash, thorn
        {"\xf7", "\xf7"},                                  // the division sign has no capital
        {"\xdf\xff", "\xdf\xff"},                          // sharp s and y umlaut have none in Latin-1
        {"\xc0\xc9\xde", "\xc0\xc9\xde"},                  // capitals stay
        {"\xaa\xb5\xba", "\xaa\xb5\xba"},                  // ordinals and micro are no small letters here
        {"{|}~`@[", "{|}~`@["},                            // the neighbours of the letters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(upperLatin1(c.text), c.upper);
    }
    EXPECT_EQ(upperLatin1('\xe4'), '\xc4');
}

}  // namespace
}  // namespace qv
