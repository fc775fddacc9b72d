/*
 * Makes small customer files and one estimate at a time, has ShowEstimateHeader fill an
 * EstimateHeader from them, and checks its texts, price option, plan boxes and customer lookup.
 * headerEstimate builds the record and headerOf runs the call, so a test states just the values it
 * varies. The lookup works on files.state, which is why the first test also checks what is left
 * there afterwards.
 */
#include "records/estimate_header.h"
#include "support/records_fixtures.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::CustomerFiles;

// Uses EXPECT_TRUE because a googletest ASSERT returns without a value and cannot stand in a
// function that returns a header. The call must report success even when the customer is not on
// file.
EstimateHeader headerOf(const EstimateRecord& record, CustomerFiles& files)
{
    EstimateHeader header;
    EXPECT_TRUE(ShowEstimateHeader(record, files.state, files.settings, header));
    return header;
}

// The plan number is given with two leading blanks and the date is padded from nine characters to
// ten; the header is expected to show neither kind of blank.
EstimateRecord headerEstimate(std::int16_t customer, std::int16_t flags, const std::string& priceLevel)
{
    EstimateRecord record = test::estimate(customer, "  A-100");
    record.PlanDate = padRight("3-14-1996", 10);
    record.CheckFlags = flags;
    record.Specs.PriceLevel = priceLevel;
    return record;
}

TEST(ShowEstimateHeader, HeaderValuesWithTheCustomerFound)
{
    CustomerFiles files({test::customer(3, "  BAKER HOMES"), test::customer(7, "ACME")});
    files.state.SearchText = "BAK";
    using namespace PlanTypeFlags;
    // Five bits are set but four boxes are expected: WholeHouseVinyl checks none of them, and
    // BrickVeneer is the bit behind chkectvinyl.
    const EstimateRecord record =
        headerEstimate(7, Crawl2Story | AttachedPorch | WholeHouseVinyl | BrickVeneer | HalfStoryAtticTrusses, "3");
    const EstimateHeader header = headerOf(record, files);
    EstimateHeader expected;
    expected.txtcustnum = "7";
    expected.txtPlanNbr = "A-100";
    expected.txtdate = "3-14-1996";
    expected.optprice = 2;
    expected.txtCustName = "ACME";
    expected.chkCrawl15_20 = true;
    expected.chkPorch = true;
    expected.chkectvinyl = true;
    expected.chk12truss = true;
    expected.customerShown = true;
    EXPECT_EQ(header, expected);
    // Index entries are six bytes and positions start at 1, so 13 = 2 * 6 + 1 is the third entry.
    EXPECT_EQ(files.state.CustIxPos, 13);  // the customer form shows it too
    EXPECT_EQ(files.state.SearchText, "BAK");
}

TEST(ShowEstimateHeader, ACustomerNotOnFile)
{
    CustomerFiles files({test::customer(3, "BAKER HOMES")});
    const EstimateHeader header = headerOf(headerEstimate(9, 0, "1"), files);
    EXPECT_EQ(header.txtCustName, "NOT ON FILE! ");
    EXPECT_FALSE(header.customerShown);
    EXPECT_EQ(header.txtcustnum, "9");
}

TEST(ShowEstimateHeader, PriceLevelPicksTheOption)
{
    struct Case { const char* name; std::string level; int option; };
    // Levels 1, 3 and 5 give the level less one; the other values fall back to option 0. The zero
    // byte needs the counted string constructor, since a plain literal would end there and arrive
    // empty.
    const Case cases[] = {
        {"1", "1", 0}, {"3", "3", 2}, {"5", "5", 4}, {"blank", " ", 0}, {"zero byte", std::string(1, '\0'), 0},
        {"never stored: 7", "7", 0},
    };
    CustomerFiles files({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(headerOf(headerEstimate(1, 0, c.level), files).optprice, c.option);
    }
}

TEST(ShowEstimateHeader, EachPlanBitChecksItsBox)
{
    struct Case { std::int16_t bit; bool EstimateHeader::*box; };
    using namespace PlanTypeFlags;
    const Case cases[] = {
        {Slab1Story, &EstimateHeader::chkSlab10}, {Slab2Story, &EstimateHeader::chkSlab15_20},
        {Crawl1Story, &EstimateHeader::chkCrawl10}, {Crawl2Story, &EstimateHeader::chkCrawl15_20},
        {AttachedGarage, &EstimateHeader::chkGarage_Attatch}, {DetachedGarage, &EstimateHeader::chkGarage_Detatch},
        {AttachedCarport, &EstimateHeader::chkCarport}, {AttachedPorch, &EstimateHeader::chkPorch},
        {BrickVeneer, &EstimateHeader::chkectvinyl}, {HalfStoryFieldFramed, &EstimateHeader::chk12field},
        {HalfStoryAtticTrusses, &EstimateHeader::chk12truss},
    };
    CustomerFiles files({});
    const EstimateHeader none = headerOf(headerEstimate(1, WholeHouseVinyl, "1"), files);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bit);
        EXPECT_FALSE(none.*c.box);
        const EstimateHeader header = headerOf(headerEstimate(1, c.bit, "1"), files);
        EXPECT_TRUE(header.*c.box);
        // Counting over the whole table catches a bit that checks a second box besides its own.
        int checked = 0;
        for (const auto& other : cases)
            checked += header.*other.box ? 1 : 0;
        EXPECT_EQ(checked, 1);
    }
}

}  // namespace
}  // namespace qv
