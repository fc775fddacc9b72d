/*
 * Tests the price editor's logic on plain tables and box texts, without a window. ShowPriceItem
 * builds the boxes of the item at PriceIndex, StorePriceItem checks them and writes them back, and
 * stepping or finding only moves the index. openPriceEditor fills the tables from qvdata03.db;
 * savePriceEditor first stores the shown item and then writes the whole list. Items and price
 * levels count from 1 in the tables, while the boxes count from 0, so box 0 belongs to level 1.
 */
#include "refdata/price_editor.h"

#include "support/refdata_builders.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::ScratchFolder;

TEST(PriceEditorShow, BoxesShowTheItemWithFormattedPrices)
{
    // A price is read as far as it makes a number: 1.2.3 becomes 1.20, while abc and the empty
    // text become 0.00. Of the ampersands in the description only the first is doubled.
    PriceTables tables = test::priceTables({{"Nails & Screws & Bolts", "N1", {"5", "1.2.3", "abc", "", "12.505"}, "Box"}});
    PriceItemView view = ShowPriceItem(tables);
    EXPECT_EQ(view.lblDesc, "Nails && Screws & Bolts");
    EXPECT_EQ(view.txtInum, "N1");
    EXPECT_EQ(view.txtprices, (std::array<std::string, 5>{"5.00", "1.20", "0.00", "0.00", "12.51"}));
    EXPECT_EQ(view.txtdescnew, "Box");
    EXPECT_EQ(tables.PriceLevels[1][3], "abc") << "showing changes nothing in the tables";
}

TEST(PriceEditorShow, StoreTakesTheTrimmedBoxesButNeverTheDescription)
{
    PriceTables tables = test::priceTables({{"Stud", "S", {}, ""}});
    PriceItemView view = ShowPriceItem(tables);
    // The label may hold a doubled ampersand, so writing it back would alter the description.
    view.lblDesc = "changed";
    view.txtInum = "  NEW-1 ";
    view.txtprices[0] = " 5.00 ";
    view.txtdescnew = " Print ";
    ASSERT_TRUE(StorePriceItem(tables, view));
    EXPECT_EQ(tables.PriceDesc[1], "Stud");
    EXPECT_EQ(tables.PriceSku[1], "NEW-1");
    EXPECT_EQ(tables.PriceLevels[1][1], "5.00");
    EXPECT_EQ(tables.PricePrintDesc[1], "Print");
}

// The file holds a price in 10 columns: a longer text would be stored cut.
TEST(PriceEditorShow, StoreRefusesAPriceTooLongForTheFile)
{
    struct Case {
        const char* name;
        std::array<std::string, 5> prices;
        int refusedBox;
    };
    // The length counts after trimming: the second case has 12 characters with its blanks and 10
    // without. refusedBox is the index of the box from 0, and -1 means that all five fit.
    const Case cases[] = {
        {"ten characters fit", {"9999999.99", "0.00", "0.00", "0.00", "0.00"}, -1},
        {"blanks around do not count", {" 12345678.9 ", "0.00", "0.00", "0.00", "0.00"}, -1},
        {"eleven do not", {"0.00", "0.00", "10000000.00", "0.00", "0.00"}, 2},
        {"the first too long is named", {"0.00", "123456789.50", "0.00", "0.00", "99999999999"}, 1},
        {"the last box too", {"0.00", "0.00", "0.00", "0.00", "123456789.5"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PriceTables tables = test::priceTables({{"Stud", "S", {"1.00", "", "", "", ""}, ""}});
        PriceItemView view = ShowPriceItem(tables);
        view.txtInum = "NEW";
        view.txtprices = c.prices;
        const PriceStoreOutcome stored = StorePriceItem(tables, view);
        EXPECT_EQ(stored.refusedBox, c.refusedBox);
        if (c.refusedBox < 0) {
            EXPECT_EQ(tables.PriceSku[1], "NEW");
            continue;
        }
        EXPECT_EQ(stored.message, "The price " + trimBlanks(c.prices[static_cast<std::size_t>(c.refusedBox)]) +
                                      " is too long for the price list: a price holds at most 10 characters "
                                      "(9999999.99).");
        // The boxes are checked before the first field is written. Otherwise the new item number
        // would stand next to the old prices.
        EXPECT_EQ(tables.PriceSku[1], "S") << "nothing of the item is stored";
        EXPECT_EQ(tables.PriceLevels[1][1], "1.00");
    }
}

TEST(PriceEditorStep, NextAndPrevWrap)
{
    // The index stays within 1 to count; 0 belongs to an empty list.
    struct Case { const char* name; int count; int from; int step; int expected; };
    const Case cases[] = {
        {"next on the last shows item 1", 3, 3, +1, 1},
        {"prev on item 1 shows the last", 3, 1, -1, 3},
        {"next in the middle", 3, 1, +1, 2},
        {"single item: next shows it again", 1, 1, +1, 1},
        {"single item: prev shows it again", 1, 1, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PriceTables tables = test::numberedPriceTables(c.count);
        tables.PriceIndex = c.from;
        stepPriceItem(tables, c.step);
        EXPECT_EQ(tables.PriceIndex, c.expected);
    }
}

TEST(PriceEditorFind, FirstSkuContainingTheTextInAnyCase)
{
    struct Case { const char* name; const char* search; int expected; };
    const Case cases[] = {
        {"ab finds X-AB12", "ab", 2},
        {"upper and blanks around", "  AB ", 2},
        {"later match", "zz", 4},
        {"no match keeps the current item", "qq", 3},
        {"empty keeps the current item", "", 3},
        {"blanks keep the current item", "   ", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PriceTables tables = test::priceTables(
            {{"A", "X-1", {}, ""}, {"B", "X-AB12", {}, ""}, {"C", "aB-77", {}, ""}, {"D", "zz", {}, ""}});
        // The search starts at item 1 and not at the current one. Item 3 also has ab in its
        // number, yet the search for ab goes back to item 2.
        tables.PriceIndex = 3;
        findPriceItem(tables, c.search);
        EXPECT_EQ(tables.PriceIndex, c.expected);
    }
}

TEST(PriceEditorBoxes, KeyFilterAndLeavingFormat)
{
    // The last two characters are backspace and delete; blocking them would keep the user from
    // correcting a price.
    for (char key : std::string("0123456789.\b\x7f"))
        EXPECT_TRUE(isPriceBoxKey(key)) << static_cast<int>(key);
    // With the minus sign refused, a negative price cannot be typed.
    for (char key : std::string(",-+a "))
        EXPECT_FALSE(isPriceBoxKey(key)) << key;
    struct Case { const char* typed; const char* shown; };
    // 2.675 has to give 2.68 although the nearest double lies just below it, so printing that
    // double with two decimals would give 2.67. 9.995 carries into the whole part. 1e-7 is read
    // with its exponent; without it the result would be 1.00.
    const Case cases[] = {{"5", "5.00"}, {"1.2.3", "1.20"}, {"", "0.00"}, {".5", "0.50"}, {"1234567.891", "1234567.89"},
                             {"2.675", "2.68"}, {"9.995", "10.00"}, {"0.004", "0.00"}, {"1e-7", "0.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(priceBoxText(c.typed), c.shown);
    }
}

class PriceEditorFile : public ::testing::Test {
protected:
    void SetUp() override { scratch.write("qvdata03.db", original); }
    ScratchFolder scratch;
    PriceTables tables;
    PriceEditorState state;
    // Item 1 has a price that is no number and item 2 a bare 9, so the saved file shows which
    // items were rewritten with two decimals.
    std::vector<std::uint8_t> original = test::bytesOf(test::priceLine({"Stud", "S1", {"2.10", "abc", "", "", ""}, ""}) +
                                                       test::priceLine({"Joist", "J1", {"9", "", "", "", ""}, "J"}));
};

TEST_F(PriceEditorFile, SaveStoresTheShownItemAndWritesEveryItemAsLoaded)
{
    ASSERT_EQ(openPriceEditor(scratch.folder(), tables, state).result, PriceEditorOpen::Opened);
    EXPECT_EQ(tables.PriceIndex, 1);
    PriceItemView view = ShowPriceItem(tables);
    view.txtprices[0] = priceBoxText("5");
    ASSERT_TRUE(savePriceEditor(scratch.folder(), tables, state, view).saved);
    // Item 1 was shown and stored: "abc" becomes "0.00"; item 2 was never shown and stays "9".
    EXPECT_EQ(scratch.bytes("qvdata03.db"),
              test::bytesOf(test::priceLine({"Stud", "S1", {"5.00", "0.00", "0.00", "0.00", "0.00"}, ""}) +
                            test::priceLine({"Joist", "J1", {"9", "", "", "", ""}, "J"})));
}

TEST_F(PriceEditorFile, FailedSaveKeepsTheFileAndSaysSo)
{
    openPriceEditor(scratch.folder(), tables, state);
    PriceItemView view = ShowPriceItem(tables);
    view.txtInum = "CHANGED";
    // The view is stored in the tables before the file is written. A failed rename therefore
    // leaves the old file on disk and the changed item number in memory.
    scratch.folder().faults = test::failNth(FileOp::Rename, "qvdata03.tmp", 1);
    PriceSaveOutcome outcome = savePriceEditor(scratch.folder(), tables, state, view);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.message.rfind("The price list was not saved: Unable to rename", 0), 0u) << outcome.message;
    EXPECT_EQ(scratch.bytes("qvdata03.db"), original);
    EXPECT_EQ(tables.PriceSku[1], "CHANGED") << "the edits stay for another try";
}

TEST_F(PriceEditorFile, SaveRefusesAPriceTooLongAndWritesNothing)
{
    openPriceEditor(scratch.folder(), tables, state);
    PriceItemView view = ShowPriceItem(tables);
    // Formatting adds a zero, so the 11 characters given become 12, and the message names the
    // formatted text.
    view.txtprices[3] = priceBoxText("123456789.5");
    EXPECT_EQ(view.txtprices[3], "123456789.50");
    const PriceSaveOutcome outcome = savePriceEditor(scratch.folder(), tables, state, view);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.refusedBox, 3);
    EXPECT_EQ(outcome.message.rfind("The price 123456789.50 is too long", 0), 0u) << outcome.message;
    // The refusal comes from the store step, before the file is written.
    EXPECT_EQ(scratch.bytes("qvdata03.db"), original);
}

TEST_F(PriceEditorFile, ReloadAfterCancelShowsTheFile)
{
    openPriceEditor(scratch.folder(), tables, state);
    PriceItemView view = ShowPriceItem(tables);
    view.txtInum = "EDIT";
    // The edit is now in the tables and not just in the view, so only reading the file again
    // brings S1 back.
    ASSERT_TRUE(StorePriceItem(tables, view));
    std::string asked;
    // The answer goes into the second character of the text, after the question has been copied:
    // '6' confirms the cancel and '7' does not.
    ShowMessage yes = [&](std::string& text) { asked = text; text[1] = '6'; };
    ASSERT_TRUE(confirmPriceCancel(yes));
    EXPECT_EQ(asked, "2 Cancel All Price File Changes and Exit ?|CANCEL PRICE EDIT");
    openPriceEditor(scratch.folder(), tables, state);
    EXPECT_EQ(tables.PriceSku[1], "S1");
    ShowMessage no = [&](std::string& text) { text[1] = '7'; };
    EXPECT_FALSE(confirmPriceCancel(no));
}

TEST(PriceEditorOpen, MissingEmptyAndOverlongLists)
{
    ScratchFolder scratch;
    PriceTables tables;
    PriceEditorState state;
    // The three parts below share the same tables and state, so each successful open has to
    // replace what was there before.
    PriceEditorOpenResult missing = openPriceEditor(scratch.folder(), tables, state);
    EXPECT_EQ(missing.result, PriceEditorOpen::NotOpened);
    EXPECT_EQ(missing.message, "The price list file qvdata03.db was not found.");
    EXPECT_FALSE(scratch.has("qvdata03.db"));

    // An empty file opens, unlike a missing one, but has no item to show. PriceIndex is 0 then,
    // and a step must leave it there instead of wrapping to item 1.
    scratch.write("qvdata03.db", {});
    PriceEditorOpenResult empty = openPriceEditor(scratch.folder(), tables, state);
    EXPECT_EQ(empty.result, PriceEditorOpen::Opened);
    EXPECT_FALSE(hasPriceItems(tables));
    EXPECT_EQ(ShowPriceItem(tables).lblDesc, "");
    stepPriceItem(tables, +1);
    EXPECT_EQ(tables.PriceIndex, 0);

    std::string file;
    for (int i = 1; i <= 1401; ++i)
        file += test::priceLine({"Item " + std::to_string(i), "", {}, ""});
    scratch.write("qvdata03.db", test::bytesOf(file));
    PriceEditorOpenResult overlong = openPriceEditor(scratch.folder(), tables, state);
    EXPECT_EQ(overlong.result, PriceEditorOpen::Opened);
    EXPECT_EQ(overlong.message, "The price list holds more than 1400 items: the last 1 were not read.");
    // The tables hold 1400 items of a 1401-item file, so writing them would drop the last one. The
    // save is refused, and the file keeps its 1401 lines of 132 bytes, 184932 in all.
    PriceSaveOutcome refused = savePriceEditor(scratch.folder(), tables, state, ShowPriceItem(tables));
    EXPECT_FALSE(refused.saved);
    EXPECT_FALSE(refused.message.empty());
    EXPECT_EQ(scratch.bytes("qvdata03.db").size(), 1401u * 132u) << "no item past the 1400th is lost";
}

}  // namespace
}  // namespace qv
