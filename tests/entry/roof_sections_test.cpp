#include "entry/roof_sections.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qv {
namespace {

struct LengthCase {
    const char* text;
    std::optional<int> inches;
};

TEST(ParseFeetInches, FeetAndInchesDecimalFeetAndWholeFeet)
{
    const LengthCase cases[] = {
        {"12-6", 150},   {"12-", 144},     {"0-8", 8},       {"12.5-6", 156}, {"12-6.5", 150},  {"12-7.5", 152},
        {"-6", -66},     {"-", 0},         {"0-11", 11},     {"12.5", 150},   {".5", 6},        {"12.", 144},
        {"12.625", 152}, {"12.375", 148},  {"12", 144},      {"", 0},         {"150", 1800},    {"  12-6  ", 150},
        {"2730-7", 32767}, {"2730.6", 32767}, {"2730", 32760}, {"1-0000000000012", 12},
        // Held in single precision before the rounding: 13.4999999988 and 13.4999999 become 13.5,
        // and the half goes to 14 (in double they would round to 13).
        {"1.1249999999", 14}, {"0-13.4999999", 14},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto inches = ParseFeetInches(c.text);
        ASSERT_TRUE(inches.has_value());
        EXPECT_EQ(*inches, *c.inches);
    }
}

TEST(ParseFeetInches, RefusesMalformedTextAndLengthsPastSixteenBits)
{
    const char* refused[] = {".",      "1.2.3",   "1E+15",   "5--100", "12-6-1", "12-.",  "1.2-3.4.5",
                             "abc",    "12 6",    "2730-8",  "2731",   "2730.63", "99999999", "-2979",
                             "1e-5",   "12-6a"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseFeetInches(text).has_value());
    }
}

TEST(RoofLengthText, ShowsFeetWithThePointAndEmptyForZeroOrLess)
{
    const std::pair<int, const char*> cases[] = {{150, "12.5"}, {144, "12."}, {151, "12.58"}, {6, ".5"},
                                                 {1, ".08"},    {0, ""},      {-66, ""},      {32767, "2730.58"}};
    for (const auto& [inches, text] : cases) {
        SCOPED_TRACE(inches);
        EXPECT_EQ(RoofLengthText(static_cast<std::int16_t>(inches)), text);
    }
}

TEST(RoofLengthText, EveryLengthShownReadsBackEqual)
{
    for (int inches = 1; inches <= 32767; ++inches) {
        const std::string shown = RoofLengthText(static_cast<std::int16_t>(inches));
        const auto read = ParseFeetInches(shown);
        ASSERT_TRUE(read.has_value()) << inches << " shown as " << shown;
        ASSERT_EQ(*read, inches) << "shown as " << shown;
    }
}

TEST(RoofSectionArea, FortyFeetByAFourteenFootRunAtSixTwelve)
{
    RoofSection section{1, 0, 3, 1, 480, 168, 0};
    EXPECT_EQ(RoofSectionArea(section, 3), 628);
    EXPECT_NEAR(RoofSectionAreaExact(section, 3), 628.44, 0.01);

    std::array<RoofSection, RoofSectionCount> sections{};
    sections[0] = sections[1] = sections[2] = section;
    // Summed before rounding down: 3 x 628.44, not 3 x 628.
    EXPECT_EQ(RoofTotalArea(sections), 1885.0f);
    // An element of type 0 counts nothing; any other type counts, damaged or not.
    sections[1].RoofType = 0;
    sections[2].RoofType = 9;
    EXPECT_EQ(RoofTotalArea(sections), 1256.0f);
}

TEST(RoofSectionArea, IntermediatesAndTotalInSinglePrecision)
{
    // 797 by 106 inches at 3/12 lies on a whole number: r, h, h^2 + r^2 and q in single
    // precision give 606.99996; all in double it would be 607.0000004.
    EXPECT_EQ(RoofSectionArea(RoofSection{1, 0, 0, 1, 797, 106, 0}, 0), 606);

    // 34 sections of 579 by 12 inches at 6/12 (48.25 x 1.1222 each): the single-precision sum
    // reaches 1841.0004, where a double sum would stay at 1840.9998.
    std::array<RoofSection, RoofSectionCount> sections{};
    for (std::size_t i = 0; i < 34; ++i)
        sections[i] = RoofSection{1, 0, 3, 1, 579, 12, 0};
    EXPECT_EQ(RoofTotalArea(sections), 1841.0f);
}

TEST(RoofKeys, LengthAndJoistBoxesPassTheirCharacters)
{
    struct KeyCase {
        char typed;
        bool length, sixes, eights;
    };
    const KeyCase cases[] = {{'7', true, true, true},   {'-', true, false, false}, {'.', true, true, false},
                             {'\b', true, true, true},  {127, true, true, true},   {'e', false, false, false},
                             {' ', false, false, false}, {'+', false, false, false}};
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.typed));
        EXPECT_EQ(RoofLengthKey("", c.typed).outcome == KeyOutcome::Pass, c.length);
        EXPECT_EQ(Joist2x6Key("", c.typed).outcome == KeyOutcome::Pass, c.sixes);
        EXPECT_EQ(Joist2x8Key("", c.typed).outcome == KeyOutcome::Pass, c.eights);
    }
}

}  // namespace
}  // namespace qv
