/*
 * Feeds fixed-width price lines to the loader and checks the tables they fill, then encodes tables
 * back into lines and compares the bytes. The later tests do the same through a scratch folder,
 * where single file operations can be made to fail. The tables are parallel lists that share one
 * item number. Both items and price levels count from 1, with an empty entry at index 0.
 */
#include "refdata/price_list.h"

#include "support/refdata_builders.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::bytesOf;
using test::priceLine;
using test::ScratchFolder;

const test::PriceItemSpec Joist{"2x10x16 Joist", "JST-1016", {"12.50", "11.75", "11.00", "10.25", "9.50"}, "Joist 2x10"};
// Only price 1 is filled and the print description is blank, so blank fields are covered along
// with full ones.
const test::PriceItemSpec Nails{"16d Nails 50#", "NL16", {"45.00", "", "", "", ""}, ""};
const test::PriceItemSpec Wrap{"House Wrap 9x150", "HW-9150", {"99.90", "95", "90", "85", "80"}, "Wrap 9 ft roll"};

TEST(PriceListLoad, ThreeLinesLoadInFileOrderTrimmed)
{
    PriceTables tables;
    auto bytes = bytesOf(priceLine(Joist) + priceLine(Nails) + priceLine(Wrap));
    ASSERT_TRUE(loadPriceListBytes(bytes, tables));
    ASSERT_EQ(tables.PriceCount, 3);
    EXPECT_EQ(tables.PriceDesc, (std::vector<std::string>{"", "2x10x16 Joist", "16d Nails 50#", "House Wrap 9x150"}));
    EXPECT_EQ(tables.PriceSku[1], "JST-1016");
    EXPECT_EQ(tables.PriceLevels[1], (PriceTables::Levels{"", "12.50", "11.75", "11.00", "10.25", "9.50"}));
    EXPECT_EQ(tables.PriceLevels[2], (PriceTables::Levels{"", "45.00", "", "", "", ""}));
    EXPECT_EQ(tables.PricePrintDesc[3], "Wrap 9 ft roll");
    EXPECT_EQ(priceLevelText(tables, 3, 2), "95");
    // Level 0 and an item past the count give empty text instead of reading outside the tables.
    EXPECT_EQ(priceLevelText(tables, 3, 0), "");
    EXPECT_EQ(priceLevelText(tables, 4, 1), "");
}

TEST(PriceListLoad, FileWrittenByTheProgramRoundTripsByteForByte)
{
    std::string file = priceLine(Joist) + priceLine(Nails) + priceLine(Wrap);
    PriceTables tables;
    loadPriceListBytes(bytesOf(file), tables);
    // Equal bytes can be expected because these lines are already padded to full width. Stripped
    // lines come back longer, as a later test shows.
    EXPECT_EQ(encodePriceList(tables), bytesOf(file));
    PriceTables again;
    loadPriceListBytes(encodePriceList(tables), again);
    EXPECT_EQ(again.PriceDesc, tables.PriceDesc);
    EXPECT_EQ(again.PriceSku, tables.PriceSku);
    EXPECT_EQ(again.PriceLevels, tables.PriceLevels);
    EXPECT_EQ(again.PricePrintDesc, tables.PricePrintDesc);
}

// A line may stop anywhere, and the fields it doesn't reach come out empty. Fields are found by
// their offset: description at 0, SKU at 35, five prices of 10 from 55, print description at 105.
TEST(PriceListLoad, ShortAndOddLines)
{
    struct Case {
        const char* name;
        std::string line;  // without its CR LF
        std::string sku;
        PriceTables::Levels levels;
        std::string printDesc;
    };
    const std::string desc35(35, 'D');
    // "OAK" follows 35 + 20 + 50 = 105 characters, so it is the print description. "5.00" starts
    // at 35 + 20 + 40 = 95, so it is price 5. Even an empty line counts as one item.
    const Case cases[] = {
        {"line ends inside the SKU", desc35 + "AB", "AB", {}, ""},
        {"line ends inside price 1", desc35 + std::string(20, ' ') + "  12.5", "", {"", "12.5", "", "", "", ""}, ""},
        {"stripped line keeps the print description",
         desc35 + std::string(20, ' ') + std::string(50, ' ') + "OAK", "", {}, "OAK"},
        {"stripped line after price 5 has no print description",
         desc35 + "S" + std::string(19, ' ') + std::string(40, ' ') + "5.00", "S", {"", "", "", "", "", "5.00"}, ""},
        {"empty line", "", "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PriceTables tables;
        loadPriceListBytes(bytesOf(c.line + "\r\n"), tables);
        ASSERT_EQ(tables.PriceCount, 1);
        EXPECT_EQ(tables.PriceSku[1], c.sku);
        EXPECT_EQ(tables.PriceLevels[1], c.levels);
        EXPECT_EQ(tables.PricePrintDesc[1], c.printDesc);
    }
}

// The line is 35 + 20 + 45 = 100 characters long. Taking the print description from the end of the
// line would pick up offsets 75 to 99, which are prices 3 to 5. Writing it back pads it to full
// width with a blank print description.
TEST(PriceListLoad, StrippedLineWrittenBackKeepsPricesAndDescription)
{
    // Price 5 ends the stripped line: the last 25 characters would be price text.
    std::string stripped = std::string("Plywood 1/2").append(24, ' ') + "PLY12" + std::string(15, ' ') +
                           "21.00     20.00     19.00     18.00     17.00";
    PriceTables tables;
    loadPriceListBytes(bytesOf(stripped + "\r\n"), tables);
    EXPECT_EQ(encodePriceList(tables),
              bytesOf(priceLine({"Plywood 1/2", "PLY12", {"21.00", "20.00", "19.00", "18.00", "17.00"}, ""})));
}

TEST(PriceListLoad, LastLineWithoutLineEndIsRead)
{
    PriceTables tables;
    // Cutting the last two characters removes the CR LF, so the file ends right after the print
    // description field.
    std::string second = priceLine(Nails);
    loadPriceListBytes(bytesOf(priceLine(Joist) + second.substr(0, second.size() - 2)), tables);
    ASSERT_EQ(tables.PriceCount, 2);
    EXPECT_EQ(tables.PriceDesc[2], "16d Nails 50#");
}

TEST(PriceListLoad, LinesEndingInLineFeedAloneLoadItemByItem)
{
    // Each changed line is 131 bytes instead of 132, so a reader stepping by a fixed record size
    // would be one byte off at the second item. The third line keeps its CR LF, which puts both
    // endings in one file.
    auto withLineFeeds = [](std::string line) { return line.substr(0, line.size() - 2) + "\n"; };
    PriceTables tables;
    loadPriceListBytes(bytesOf(withLineFeeds(priceLine(Joist)) + withLineFeeds(priceLine(Nails)) + priceLine(Wrap)), tables);
    ASSERT_EQ(tables.PriceCount, 3);
    EXPECT_EQ(tables.PriceDesc, (std::vector<std::string>{"", "2x10x16 Joist", "16d Nails 50#", "House Wrap 9x150"}));
    EXPECT_EQ(tables.PricePrintDesc[1], "Joist 2x10");
}

TEST(PriceListWrite, FieldsArePaddedAndCutToTheirWidths)
{
    // Each long text is over its field's width: 40 for 35, 30 for 20, 11 for 10 and 30 for 25.
    // Cutting drops the end of the text.
    PriceTables tables = test::priceTables({{std::string(40, 'X'), std::string(30, 'S'),
                                             {"12.5", "", "12345678901", "", ""}, std::string(30, 'P')}});
    std::string line = encodePriceItemLine(tables, 1);
    // 35 + 20 + 5 * 10 + 25 + 2 for the line end.
    ASSERT_EQ(line.size(), 132u);
    EXPECT_EQ(line.substr(0, 35), std::string(35, 'X'));
    EXPECT_EQ(line.substr(35, 20), std::string(20, 'S'));
    EXPECT_EQ(line.substr(55, 10), "12.5      ");
    // A blank price still takes its ten characters; otherwise price 3 would move into the place of
    // price 2.
    EXPECT_EQ(line.substr(65, 10), std::string(10, ' '));
    EXPECT_EQ(line.substr(75, 10), "1234567890");
    EXPECT_EQ(line.substr(105, 25), std::string(25, 'P'));
    EXPECT_EQ(line.substr(130), "\r\n");
    PriceTables again;
    loadPriceListBytes(bytesOf(line), again);
    // The SKU fills its field with no blank before price 1, so only the offset separates the two
    // on reading.
    EXPECT_EQ(again.PriceSku[1], std::string(20, 'S'));
}

TEST(PriceListLoad, BlanksAroundAPriceAreDroppedAndWrittenAfterIt)
{
    // The price is exactly ten characters, two blanks before and four after. Loading trims both
    // sides and writing aligns left, so such a line doesn't come back byte for byte.
    std::string line = priceLine({"Stud", "", {"  12.5    ", "", "", "", ""}, ""});
    PriceTables tables;
    loadPriceListBytes(bytesOf(line), tables);
    EXPECT_EQ(tables.PriceLevels[1][1], "12.5");
    EXPECT_EQ(encodePriceItemLine(tables, 1).substr(55, 10), "12.5      ");
}

// The description is not a unique key: both lines stay, in file order, and are told apart by their
// item number.
TEST(PriceListLoad, DuplicateDescriptionsAreBothKept)
{
    PriceTables tables;
    loadPriceListBytes(bytesOf(priceLine({"Stud", "A", {"1", "", "", "", ""}, ""}) +
                               priceLine({"Stud", "B", {"2", "", "", "", ""}, ""})),
                       tables);
    ASSERT_EQ(tables.PriceCount, 2);
    EXPECT_EQ(tables.PriceSku[1], "A");
    EXPECT_EQ(tables.PriceSku[2], "B");
}

TEST(PriceListLoad, The1401stLineIsNotReadAndSaid)
{
    std::string file;
    // 1402 lines are two over the limit of 1400, so the count of unread lines is checked with a
    // number other than 1.
    for (int i = 1; i <= 1402; ++i)
        file += priceLine({"Item " + std::to_string(i), "", {}, ""});
    PriceTables tables;
    PriceLoadStatus status = loadPriceListBytes(bytesOf(file), tables);
    EXPECT_EQ(status.result, PriceLoadResult::TooManyLines);
    // Too many lines is a warning, not a failed load: the first 1400 items can be used.
    EXPECT_TRUE(status.tablesUsable());
    EXPECT_EQ(status.linesNotRead, 2);
    EXPECT_EQ(tables.PriceCount, 1400);
    EXPECT_EQ(tables.PriceDesc.back(), "Item 1400");
    EXPECT_EQ(describePriceLoad(status), "The price list holds more than 1400 items: the last 2 were not read.");
    // Encoding gives 1400 lines of 132 bytes, so the two unread items are not among them.
    EXPECT_EQ(encodePriceList(tables).size(), 1400u * 132u);
}

TEST(PriceListFile, LoadReplacesWhatTheTablesHeld)
{
    ScratchFolder scratch;
    scratch.write("qvdata03.db", bytesOf(priceLine(Joist)));
    // Five items and an edited SKU are in place beforehand, so any row that survived the load
    // would show.
    PriceTables tables = test::numberedPriceTables(5);
    tables.PriceSku[1] = "EDITED";
    ASSERT_TRUE(LoadPriceList(scratch.folder(), tables));
    EXPECT_EQ(tables.PriceCount, 1);
    EXPECT_EQ(tables.PriceSku[1], "JST-1016");
    // The empty entry at index 0 plus one item.
    EXPECT_EQ(tables.PriceDesc.size(), 2u);
}

TEST(PriceListFile, MissingAndUnreadableFilesAreToldApart)
{
    ScratchFolder scratch;
    PriceTables tables = test::numberedPriceTables(3);
    PriceLoadStatus missing = LoadPriceList(scratch.folder(), tables);
    EXPECT_EQ(missing.result, PriceLoadResult::FileMissing);
    // A failed load empties the tables, so the three items held before can't be taken for the
    // file's contents.
    EXPECT_EQ(tables.PriceCount, 0);
    EXPECT_EQ(describePriceLoad(missing), "The price list file qvdata03.db was not found.");

    // Written in upper case and loaded under the lower-case name. The result is a read failure
    // rather than a missing file, which shows that the file is found whatever the case of its
    // name.
    scratch.write("QVDATA03.DB", bytesOf(priceLine(Joist)));
    scratch.folder().faults = test::failNth(FileOp::Read, "qvdata03.db", 1);
    PriceLoadStatus unreadable = LoadPriceList(scratch.folder(), tables);
    EXPECT_EQ(unreadable.result, PriceLoadResult::ReadFailed);
    EXPECT_FALSE(unreadable.tablesUsable());
    EXPECT_EQ(tables.PriceCount, 0);
}

TEST(PriceListFile, SaveReplacesTheFileAndLeavesNoScratch)
{
    ScratchFolder scratch;
    scratch.write("qvdata03.db", bytesOf(priceLine(Joist)));
    PriceTables tables = test::priceTables({Nails, Wrap});
    ASSERT_TRUE(SavePriceList(scratch.folder(), tables));
    EXPECT_EQ(scratch.bytes("qvdata03.db"), bytesOf(priceLine(Nails) + priceLine(Wrap)));
    // The new contents go through qvdata03.tmp first. Only the final name may remain after a
    // successful save.
    EXPECT_EQ(scratch.fileNames(), (std::vector<std::string>{"qvdata03.db"}));
}

// The old file is replaced only by the last step, the rename. A failure at any of the three steps
// must therefore leave its bytes as they were and also clear away the scratch file.
TEST(PriceListFile, FailedSaveKeepsTheOldFile)
{
    struct Case { const char* name; FileOp op; const char* file; };
    // The rename fault is given the scratch file's name, because that is the file being renamed.
    const Case cases[] = {
        {"write of the scratch file fails", FileOp::Write, "qvdata03.tmp"},
        {"flush fails", FileOp::Flush, "qvdata03.tmp"},
        {"rename over the old file fails", FileOp::Rename, "qvdata03.tmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        scratch.write("qvdata03.db", bytesOf(priceLine(Joist)));
        scratch.folder().faults = test::failNth(c.op, c.file, 1);
        FileStatus status = SavePriceList(scratch.folder(), test::priceTables({Nails}));
        EXPECT_FALSE(status);
        EXPECT_EQ(scratch.bytes("qvdata03.db"), bytesOf(priceLine(Joist)));
        EXPECT_EQ(scratch.fileNames(), (std::vector<std::string>{"qvdata03.db"}));
    }
}

}  // namespace
}  // namespace qv
