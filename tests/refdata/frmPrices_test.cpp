/*
 * Drives the price list editor with clicks and keys on a small qvdata03.db in a scratch folder.
 * The form works on its own copy of the list: the shown boxes are stored into that copy on a step
 * to another item, and only a successful save carries it to the file and to the program's
 * PriceTables. Find borrows the SKU box for the search text, and the calculator hands its result
 * to a price box. The fixture supplies the message replies, the printer and the calculator's
 * shared value, so each of these paths can be followed without a real dialog or device.
 */
#include "refdata/frmPrices.h"

#include "printing/page_capture_printer.h"
#include "shell/frmCalc.h"
#include "shell/qt_menu_pictures.h"
#include "support/refdata_builders.h"
#include "support/scratch_folder.h"
#include "support/ui_find_control.h"
#include "support/ui_form_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace qv {
namespace {

// The form's controls by their names.
QLabel* lblDesc(const frmPrices& form) { return test::findControl<QLabel>(form, "lblDesc"); }
QLabel* lblmsgfind(const frmPrices& form) { return test::findControl<QLabel>(form, "lblmsgfind"); }
QLineEdit* txtInum(const frmPrices& form) { return test::findControl<QLineEdit>(form, "txtInum"); }
// The boxes count from 0, but PriceLevels counts items and prices from 1: box 1 of the first item
// is PriceLevels[1][2].
QLineEdit* txtprices(const frmPrices& form, int k) { return test::findControl<QLineEdit>(form, "txtprices", k); }
QPushButton* button(const frmPrices& form, const char* name) { return test::findControl<QPushButton>(form, name); }

// Blank prices and the bare "9" show how the form formats what it reads, as 0.00 and 9.00. The
// ampersand in the second description must appear as typed and not turn into a shortcut mark.
const std::vector<test::PriceItemSpec> Items = {
    {"Stud 2x4x8", "ST-248", {"2.10", "2.00", "", "", ""}, "Stud"},
    {"Joist & Hanger", "X-AB12", {"9", "", "", "", ""}, ""},
    {"Felt 15#", "FLT-15", {"22.50", "", "", "", ""}, "Felt"},
};

class FrmPrices : public ::testing::Test {
protected:
    void SetUp() override { scratch.write("qvdata03.db", fileBytes()); }
    // Also builds the expected file after a save, from a changed copy of Items, so both sides of a
    // comparison share one line format.
    static std::vector<std::uint8_t> fileBytes(const std::vector<test::PriceItemSpec>& items = Items)
    {
        std::string text;
        for (const auto& item : items)
            text += test::priceLine(item);
        return test::bytesOf(text);
    }
    // Keeps what was printed after the form has dropped its printer.
    struct KeptCapture : PageCapturePrinter {
        explicit KeptCapture(std::vector<PageCapturePrinter::Page>& kept) : out(kept) {}
        // The body of this destructor runs before the base class is destroyed, so pages() can
        // still be read here. The target belongs to the fixture and outlives the printer; a second
        // printout would replace the first.
        ~KeptCapture() override { out = pages(); }
        std::vector<PageCapturePrinter::Page>& out;
    };
    std::unique_ptr<frmPrices> openForm()
    {
        // The message is recorded as sent, then the reply is put into its second character. The
        // length check keeps that write inside the text. The answer is read at each call, so a
        // test can change it between two messages.
        FormServices services{.showMessage =
                                  [this](std::string& text) {
                                      asked.push_back(text);
                                      if (text.size() > 1)
                                          text[1] = answer;
                                  },
                              .messageTitle = "Quorvant Help Notice",
                              .calcPaste = &calcPaste};
        // Called for a printer when the form prints; printed is filled only once the form has let
        // go of that printer.
        frmPrices::Printout printout{"Quorvant Lumber", [this] { return std::make_unique<KeptCapture>(printed); }};
        auto form = std::make_unique<frmPrices>(scratch.folder(), tables, services, printout);
        // On failure the form is dropped unshown, and its message is already in asked.
        if (!form->openList())
            return nullptr;
        form->load();
        // The window has to be active, because the focus checks and the moves by Enter depend on
        // it.
        EXPECT_TRUE(test::showActive(*form));
        return form;
    }
    test::ScratchFolder scratch;
    PriceTables tables;  // the program's
    int calcPaste = 0;
    std::vector<std::string> asked;
    std::vector<PageCapturePrinter::Page> printed;
    char answer = '6';
};

TEST_F(FrmPrices, BrowseAndEditAPriceThenSave)
{
    auto form = openForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(lblDesc(*form)->text(), "Stud 2x4x8");
    EXPECT_EQ(txtprices(*form, 0)->text(), "2.10");
    EXPECT_EQ(txtprices(*form, 2)->text(), "0.00");
    EXPECT_TRUE(txtInum(*form)->hasFocus());

    txtprices(*form, 1)->setFocus();
    // Selects the old price so that the keys replace it instead of being added to it.
    QTest::keyClick(txtprices(*form, 1), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(txtprices(*form, 1), "-5,");
    EXPECT_EQ(txtprices(*form, 1)->text(), "5") << "minus and comma are not taken";
    QTest::keyClick(txtprices(*form, 1), Qt::Key_Return);
    EXPECT_EQ(txtprices(*form, 1)->text(), "5.00");
    EXPECT_TRUE(txtprices(*form, 2)->hasFocus()) << "Enter moves on";

    QTest::mouseClick(button(*form, "cmdNext"), Qt::LeftButton);
    EXPECT_EQ(lblDesc(*form)->text(), "Joist & Hanger");
    EXPECT_EQ(txtprices(*form, 0)->text(), "9.00");
    // The first click goes back from item 2 to item 1, the second wraps round to item 3.
    QTest::mouseClick(button(*form, "cmdPrev"), Qt::LeftButton);
    QTest::mouseClick(button(*form, "cmdPrev"), Qt::LeftButton);
    EXPECT_EQ(lblDesc(*form)->text(), "Felt 15#") << "Prev on item 1 shows the last";

    EXPECT_EQ(tables.PriceCount, 0) << "the program's list waits for the store";
    QTest::mouseClick(button(*form, "cmdSave"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(tables.PriceCount, 3);
    EXPECT_EQ(tables.PriceLevels[1][2], "5.00");
    std::vector<test::PriceItemSpec> saved = Items;
    // All three items have been on show by now, so the blanks of each are expected as 0.00 and the
    // "9" as 9.00, not just the price that was typed.
    saved[0].prices = {"2.10", "5.00", "0.00", "0.00", "0.00"};
    saved[1].prices = {"9.00", "0.00", "0.00", "0.00", "0.00"};
    saved[2].prices = {"22.50", "0.00", "0.00", "0.00", "0.00"};
    EXPECT_EQ(scratch.bytes("qvdata03.db"), fileBytes(saved));
}

TEST_F(FrmPrices, CancelAsksAndNoKeepsEditing)
{
    auto form = openForm();
    ASSERT_TRUE(form);
    txtInum(*form)->setText("CHANGED");
    answer = '7';
    QTest::keyClick(form.get(), Qt::Key_Escape);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].substr(2), "Cancel All Price File Changes and Exit ?|CANCEL PRICE EDIT");
    EXPECT_TRUE(form->isVisible());
    // The text in the box survives the question, so a No costs the user nothing.
    EXPECT_EQ(txtInum(*form)->text(), "CHANGED");
    answer = '6';
    QTest::mouseClick(button(*form, "cmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(scratch.bytes("qvdata03.db"), fileBytes());
}

// The program's list as loaded before the editor opened; the editor's edits reach it only
// through a successful "&Save / Exit".
TEST_F(FrmPrices, CancelAndAFailedSaveLeaveTheProgramsListAsItWas)
{
    ASSERT_TRUE(LoadPriceList(scratch.folder(), tables));
    // A full copy to compare with, since the form holds the program's list and could change it at
    // any step below.
    const PriceTables before = tables;
    const auto unchanged = [&] {
        return tables.PriceLevels == before.PriceLevels && tables.PriceSku == before.PriceSku &&
               tables.PriceDesc == before.PriceDesc && tables.PricePrintDesc == before.PricePrintDesc &&
               tables.PriceCount == before.PriceCount && tables.PriceIndex == before.PriceIndex;
    };
    auto form = openForm();
    ASSERT_TRUE(form);
    txtprices(*form, 0)->setText("7.77");
    txtInum(*form)->setText("CHANGED");
    // The edits now sit in the form's own copy, the point where a shared list would first show
    // them.
    QTest::mouseClick(button(*form, "cmdNext"), Qt::LeftButton);  // stores the shown item
    EXPECT_TRUE(unchanged());

    // Hits the temporary file, before anything could replace the real one.
    scratch.folder().faults = test::failNth(FileOp::Write, "qvdata03.tmp", 1);
    QTest::mouseClick(button(*form, "cmdSave"), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(unchanged()) << "a failed save";

    answer = '6';
    QTest::mouseClick(button(*form, "cmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(unchanged()) << "Cancel";
    EXPECT_EQ(scratch.bytes("qvdata03.db"), fileBytes());
}

TEST_F(FrmPrices, FindBySkuShowsTheFirstMatch)
{
    auto form = openForm();
    ASSERT_TRUE(form);
    QTest::mouseClick(button(*form, "cmdFind"), Qt::LeftButton);
    EXPECT_TRUE(lblmsgfind(*form)->isVisible());
    EXPECT_FALSE(txtprices(*form, 0)->isVisible());
    EXPECT_FALSE(button(*form, "cmdSave")->isVisible());
    EXPECT_EQ(txtInum(*form)->text(), "");
    // The search ignores case and finds the text anywhere in the SKU: "ab" matches X-AB12.
    // Afterwards the same box shows the SKU of the item found.
    QTest::keyClicks(txtInum(*form), "ab");
    QTest::keyClick(txtInum(*form), Qt::Key_Return);
    EXPECT_FALSE(lblmsgfind(*form)->isVisible());
    EXPECT_TRUE(txtprices(*form, 0)->isVisible());
    EXPECT_EQ(lblDesc(*form)->text(), "Joist & Hanger");
    EXPECT_EQ(txtInum(*form)->text(), "X-AB12");
    // The focus is waited for and not checked at once, as it may arrive only after the key has
    // been handled.
    EXPECT_TRUE(test::eventually([&] { return txtInum(*form)->hasFocus(); }));
}

TEST_F(FrmPrices, FailedSaveSaysSoAndStaysOpen)
{
    auto form = openForm();
    ASSERT_TRUE(form);
    scratch.folder().faults = test::failNth(FileOp::Write, "qvdata03.tmp", 1);
    QTest::mouseClick(button(*form, "cmdSave"), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].rfind("0 The price list was not saved: Unable to write qvdata03.tmp", 0), 0u) << asked[0];
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(scratch.bytes("qvdata03.db"), fileBytes());
}

TEST_F(FrmPrices, APriceTooLongForTheFileIsRefusedWithAMessage)
{
    auto form = openForm();
    ASSERT_TRUE(form);
    txtprices(*form, 2)->setFocus();
    QTest::keyClick(txtprices(*form, 2), Qt::Key_A, Qt::ControlModifier);
    // Formatting adds a digit, and the limit applies to the formatted text: 123456789.50 has 12
    // characters and is refused, whereas 1234567.5 further down becomes 1234567.50, exactly 10,
    // and fits.
    QTest::keyClicks(txtprices(*form, 2), "123456789.5");
    QTest::mouseClick(button(*form, "cmdNext"), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "0 The price 123456789.50 is too long for the price list: a price holds at most 10 "
                        "characters (9999999.99).|Quorvant Help Notice");
    EXPECT_EQ(lblDesc(*form)->text(), "Stud 2x4x8") << "Next did not step";
    EXPECT_EQ(txtprices(*form, 2)->text(), "123456789.50");
    EXPECT_TRUE(test::eventually([&] { return txtprices(*form, 2)->hasFocus(); }));

    // Save stores the shown item as Next does, so it meets the same refusal and must not write a
    // file without that price.
    QTest::mouseClick(button(*form, "cmdSave"), Qt::LeftButton);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(scratch.bytes("qvdata03.db"), fileBytes());

    txtprices(*form, 2)->setFocus();
    QTest::keyClick(txtprices(*form, 2), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(txtprices(*form, 2), "1234567.5");
    QTest::mouseClick(button(*form, "cmdSave"), Qt::LeftButton);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_FALSE(form->isVisible());
    std::vector<test::PriceItemSpec> saved = Items;
    // Items 2 and 3 were never shown in this test, so they are expected with their prices as first
    // written.
    saved[0].prices = {"2.10", "2.00", "1234567.50", "0.00", "0.00"};
    EXPECT_EQ(scratch.bytes("qvdata03.db"), fileBytes(saved));
}

TEST_F(FrmPrices, PrintAsksThenPrintsTheStoredItemsAndEditingGoesOn)
{
    auto form = openForm();
    ASSERT_TRUE(form);
    QTest::mouseClick(button(*form, "cmdNext"), Qt::LeftButton);
    // Changes the box only. Without a step to another item the text is not stored, so the printout
    // must still have the old SKU.
    txtInum(*form)->setText("NOT-STORED");
    // The print question goes ahead on '1', not on the '6' that the cancel question takes.
    answer = '1';
    QTest::mouseClick(button(*form, "cmdprint"), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    // Compares from the separator on, which checks the title and leaves the wording of the
    // question open.
    EXPECT_EQ(asked[0].substr(asked[0].find('|')), "|PRINT ITEM PRICING LIST");
    // One page here also means that the form has released its printer. The two size checks guard
    // the indexing that follows.
    ASSERT_EQ(printed.size(), 1u);
    ASSERT_EQ(printed[0].size(), 17u);
    EXPECT_EQ(printed[0][2], std::string(31, ' ') + "Quorvant Lumber") << "(80 - 15) \\ 2 = column 32";
    EXPECT_EQ(printed[0][11].substr(31), "X-AB12") << "the shown box was not stored";
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(txtInum(*form)->text(), "NOT-STORED");
}

TEST_F(FrmPrices, CalculatorResultPastesIntoAPriceBoxOnly)
{
    auto form = openForm();
    ASSERT_TRUE(form);
    int opened = 0;
    // Plays the user inside the calculator: type a digit, then leave by the button that transfers
    // the result. The count proves later that the calculator opened for the SKU box too, and that
    // its result was turned away there.
    const auto transfer = [&opened](QWidget* shown) {
        if (auto* calculator = qobject_cast<frmCalc*>(shown)) {
            ++opened;
            QTest::keyClicks(calculator->pctKeyTrap(), "8");
            calculator->cmdleave(1)->click();  // "Transfer Result"
        }
    };
    QLineEdit* price = txtprices(*form, 3);
    price->setFocus();
    // Has to be set before the key press, because a modal window keeps that call from returning
    // until the calculator is closed.
    test::whenModalShown(transfer);
    QTest::keyClick(price, Qt::Key_F2, Qt::AltModifier);
    // The result arrives as it is; the two decimals are added only when the price is stored or
    // Enter is pressed.
    EXPECT_EQ(price->text(), "8");
    EXPECT_EQ(calcPaste, 0);

    txtInum(*form)->setFocus();
    test::whenModalShown(transfer);
    QTest::keyClick(txtInum(*form), Qt::Key_F2, Qt::AltModifier);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(txtInum(*form)->text(), "ST-248") << "the SKU box does not take the result";
}

TEST_F(FrmPrices, ARightClickOnAPriceBoxOpensTheCalculatorAndAPasteIsJudgedAsTyped)
{
    auto form = openForm();
    ASSERT_TRUE(form);
    auto* price = test::findControl<QLineEdit>(*form, "txtprices(1)");
    ASSERT_TRUE(price);
    test::whenModalShown([](QWidget* shown) {
        if (auto* calculator = qobject_cast<frmCalc*>(shown)) {
            QTest::keyClicks(calculator->pctKeyTrap(), "12");
            calculator->cmdleave(1)->click();  // "Transfer Result"
        }
    });
    // A context menu event is what Qt delivers for a right click. It takes the point twice, within
    // the box and on the screen.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), price->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(price, &rightClick);
    EXPECT_EQ(price->text(), "12");

    price->setFocus();
    price->selectAll();
    // The whole clipboard text is refused because of the x; taking the valid part would give 4.5.
    // The old price stays selected, so the second paste replaces it and does not add to it.
    QApplication::clipboard()->setText("4.5x");
    QTest::keyClick(price, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(price->text(), "12") << "one key the box refuses refuses the paste";
    QApplication::clipboard()->setText("4.5");
    QTest::keyClick(price, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(price->text(), "4.5");
}

TEST_F(FrmPrices, CalculatorOpenedDuringFindKeepsTheSearchGoing)
{
    auto form = openForm();
    ASSERT_TRUE(form);
    QTest::mouseClick(button(*form, "cmdFind"), Qt::LeftButton);
    QTest::keyClicks(txtInum(*form), "FL");
    test::whenModalShown([](QWidget* shown) {
        // Leaves without a transfer, so the search text must come back unchanged.
        if (auto* calculator = qobject_cast<frmCalc*>(shown))
            calculator->cmdleave(0)->click();
    });
    QTest::keyClick(txtInum(*form), Qt::Key_F2, Qt::AltModifier);
    EXPECT_TRUE(lblmsgfind(*form)->isVisible()) << "still searching";
    EXPECT_EQ(txtInum(*form)->text(), "FL");
    // Puts the cursor behind FL, so that the T is added whatever selection the returning focus has
    // left. FLT then finds FLT-15.
    QTest::keyClick(txtInum(*form), Qt::Key_End);
    QTest::keyClicks(txtInum(*form), "T");
    QTest::keyClick(txtInum(*form), Qt::Key_Return);
    EXPECT_EQ(lblDesc(*form)->text(), "Felt 15#");
}

// The picture behind the form's controls, by identity: 0 when it shows its back colour only.
qint64 formPictureKey(const QWidget& form)
{
    // A picture is set as the texture of the window brush, and its cache key is the same for every
    // copy of that pixmap.
    const QBrush brush = form.palette().brush(QPalette::Window);
    return brush.style() == Qt::TexturePattern ? brush.texture().cacheKey() : 0;
}

TEST_F(FrmPrices, DoubleClickOnTheBackgroundSwitchesBetweenTheMenuPictures)
{
    auto form = openForm();
    ASSERT_TRUE(form);
    const QPoint bare(3, 3);
    ASSERT_EQ(form->childAt(bare), nullptr);
    EXPECT_EQ(formPictureKey(*form), 0) << "the form opens on its grey";

    // The first double click goes from the grey to the second picture. From then on the two
    // pictures alternate, and the grey does not return.
    const qint64 expected[] = {secondMenuPicture().cacheKey(), mainMenuPicture().cacheKey(),
                               secondMenuPicture().cacheKey()};
    for (qint64 key : expected) {
        QTest::mouseDClick(form.get(), Qt::LeftButton, {}, bare);
        EXPECT_EQ(formPictureKey(*form), key);
    }
    QTest::mouseDClick(lblDesc(*form), Qt::LeftButton);
    EXPECT_EQ(formPictureKey(*form), secondMenuPicture().cacheKey()) << "a label's double click is its own";
    EXPECT_EQ(lblDesc(*form)->text(), "Stud 2x4x8");
}

TEST_F(FrmPrices, EmptyListShowsClosedBoxes)
{
    // An empty file is a valid list with no items, so the form opens, unlike with a missing file.
    // Whatever needs an item is closed, and Cancel remains as a way out.
    scratch.write("qvdata03.db", {});
    auto form = openForm();
    ASSERT_TRUE(form);
    EXPECT_TRUE(txtInum(*form)->isReadOnly());
    EXPECT_TRUE(txtprices(*form, 0)->isReadOnly());
    EXPECT_FALSE(button(*form, "cmdNext")->isEnabled());
    EXPECT_FALSE(button(*form, "cmdPrev")->isEnabled());
    EXPECT_FALSE(button(*form, "cmdFind")->isEnabled());
    EXPECT_FALSE(button(*form, "cmdprint")->isEnabled());
    EXPECT_TRUE(button(*form, "cmdCancel")->isEnabled());
}

TEST_F(FrmPrices, MissingFileDoesNotOpen)
{
    // SetUp has already written the file, so the test has to take it away before opening.
    std::filesystem::remove(scratch.path() / "qvdata03.db");
    EXPECT_EQ(openForm(), nullptr);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "0 The price list file qvdata03.db was not found.|Quorvant Help Notice");
}

}  // namespace
}  // namespace qv
