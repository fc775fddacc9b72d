/*
 * Pins the helpers that lay out printed lists to exact results for centring on an 80-column line,
 * breaking long text and numbering pages.
 */
#include "printing/list_layout.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// The title gives (80 - 13) / 2 = 33 with the half dropped. Text that fills or overruns the line
// is held at column 1.
TEST(ListLayout, CentredNeverBeforeColumnOne)
{
    EXPECT_EQ(CentredColumn("CUSTOMER LIST"), 33);
    EXPECT_EQ(CentredColumn("  ACME  "), 38);  // the trimmed length counts
    EXPECT_EQ(CentredColumn(std::string(80, 'x')), 1);
    EXPECT_EQ(CentredColumn(std::string(81, 'x')), 1);
}

// The brick veneer text is 45 characters, one too many for 44, so it breaks at the comma in column
// 23. The comma stays on the first piece and the space after it is dropped.
TEST(ListLayout, BreaksAfterTheLastCommaThatFits)
{
    struct Case { const char* name; std::string text; int width; std::vector<std::string> pieces; };
    const Case cases[] = {
        {"fits whole", "1S Slab W/ Att Garage", 44, {"1S Slab W/ Att Garage"}},
        {"exactly the width", std::string(44, 'x'), 44, {std::string(44, 'x')}},
        {"one-story crawl with garage and brick", "1S Crawl W/ Att Garage, Exterior Brick Veneer", 44,
         {"1S Crawl W/ Att Garage,", "Exterior Brick Veneer"}},
        {"the comma in the last column still fits", std::string(43, 'x') + ", y", 44, {std::string(43, 'x') + ",", "y"}},
        {"no comma that fits: cut at the width", std::string(50, 'x'), 44, {std::string(44, 'x'), std::string(6, 'x')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BreakAtCommas(c.text, c.width), c.pieces);
    }
}

TEST(ListLayout, PageNumberTwoDigitsAtLeast)
{
    EXPECT_EQ(TwoDigitPage(1), "01");
    EXPECT_EQ(TwoDigitPage(12), "12");
    EXPECT_EQ(TwoDigitPage(100), "100");
}

}  // namespace
}  // namespace qv::test
