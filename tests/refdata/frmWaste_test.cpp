/*
 * Drives the form with real Qt clicks and keys, then checks the boxes, the shared table and the
 * bytes on disk. Values go from qvdata04.dat into the table, from there into the boxes, and back
 * to the file only through cmdStore. Store and Cancel both leave the table unloaded, so a later
 * use reads the file again. A failed store leaves the form, the table and the file as they were.
 */
#include "refdata/frmWaste.h"

#include "shell/frmCalc.h"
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
QLineEdit* txtWF(const frmWaste& form, int slot) { return test::findControl<QLineEdit>(form, "txtWF", slot); }
QLabel* lbldisplay(const frmWaste& form) { return test::findControl<QLabel>(form, "lbldisplay"); }
QPushButton* button(const frmWaste& form, const char* name) { return test::findControl<QPushButton>(form, name); }
// The names stand in the order of the WastePage values, because the enum value is the index.
QWidget* page(const frmWaste& form, WastePage which)
{
    constexpr const char* names[WastePageCount] = {"pct1st", "pct2nd", "pctRoof", "pctTrim", "pctFSIT"};
    return test::findControl<QWidget>(form, names[static_cast<int>(which)]);
}

// A slot is a signed 16-bit number, low byte first, at offset 2 * slot. The bytes FB FF give
// 0xFFFB, which the cast turns into -5.
int slotValue(const std::vector<std::uint8_t>& bytes, int slot)
{
    auto at = static_cast<std::size_t>(2 * slot);
    return static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
}

class FrmWaste : public ::testing::Test {
protected:
    // The table is opened before load runs, and the window is shown active so that key events
    // reach it. The result is null when the table does not open, so each test asserts it first.
    // The message callback captures the fixture.
    std::unique_ptr<frmWaste> openForm()
    {
        ShowMessage show = [this](std::string& text) { asked.push_back(text); };
        auto form = std::make_unique<frmWaste>(
            scratch.folder(), adjustments, FormServices{.showMessage = show, .messageTitle = "Quorvant Help Notice"});
        if (!form->openTable())
            return nullptr;
        form->load();
        EXPECT_TRUE(test::showActive(*form));
        return form;
    }
    // Ctrl+A selects the old text, so the first key replaces it. The text goes in key by key, so
    // the box's length limit applies as it does for a user.
    void typeInto(QLineEdit* box, const char* text)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }
    test::ScratchFolder scratch;
    FormulaAdjustments adjustments;
    std::vector<std::string> asked;
};

TEST_F(FrmWaste, EditOneAdjustmentOnEachPageAndStore)
{
    auto form = openForm();
    ASSERT_TRUE(form);
    EXPECT_TRUE(scratch.has("qvdata04.dat")) << "a missing file is created empty";
    EXPECT_EQ(lbldisplay(*form)->text(), "1st Floor");
    EXPECT_TRUE(page(*form, WastePage::FirstFloor)->isVisible());
    EXPECT_FALSE(page(*form, WastePage::Roof)->isVisible());
    EXPECT_EQ(txtWF(*form, 45)->text(), "0");

    // The stored numbers show the conversion: values are held within -100 to 100, so 1234 is
    // stored as 100 and -250 as -100. Halves go to the even neighbour, so 12.5 gives 12 and 13.5
    // gives 14. Text that is no number gives 0.
    struct Edit { const char* button; WastePage page; const char* caption; int slot; const char* typed; int stored; };
    const Edit edits[] = {
        {"cmd1st", WastePage::FirstFloor, "1st Floor", 94, "12345", 100},
        {"cmd2nd", WastePage::SecondFloor, "2nd Floor", 30, "-250", -100},
        {"cmdroof", WastePage::Roof, "Roof System", 45, "12.5", 12},
        {"cmdextrim", WastePage::Trim, "Exterior & Trim", 71, "13.5", 14},
        {"cmdFSIT", WastePage::FSIT, "Flooring, Sheetrock, Interior Trim", 93, "abc", 0},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.caption);
        QTest::mouseClick(button(*form, e.button), Qt::LeftButton);
        EXPECT_EQ(lbldisplay(*form)->text(), e.caption);
        EXPECT_TRUE(page(*form, e.page)->isVisible());
        EXPECT_TRUE(txtWF(*form, e.slot)->isVisible());
        typeInto(txtWF(*form, e.slot), e.typed);
    }
    EXPECT_EQ(txtWF(*form, 94)->text(), "1234") << "the 1st Floor boxes take 4 characters";
    // The box still shows -250, because the limit of -100 is applied to the stored value and not
    // to the text.
    EXPECT_EQ(txtWF(*form, 30)->text(), "-250");

    QTest::mouseClick(button(*form, "cmdStore"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(adjustments.Loaded);
    auto bytes = scratch.bytes("qvdata04.dat");
    // 95 slots of two bytes, numbered 0 to 94, make 190 bytes. On a shorter file the assert stops
    // the test before slotValue reads past the end.
    ASSERT_EQ(bytes.size(), 190u);
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.caption);
        EXPECT_EQ(slotValue(bytes, e.slot), e.stored);
    }
    EXPECT_EQ(slotValue(bytes, 1), 0);
}

TEST_F(FrmWaste, APasteIsTakenWholeOrNotAtAllAndARightClickOpensTheCalculator)
{
    auto form = openForm();
    ASSERT_TRUE(form);
    auto* box = test::findControl<QLineEdit>(*form, "txtWF(94)");
    ASSERT_TRUE(box);
    box->setFocus();
    box->selectAll();
    QApplication::clipboard()->setText("12345");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "0") << "past the 4 characters a 1st Floor box takes: refused, not cut";
    QApplication::clipboard()->setText("-25");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "-25");

    bool opened = false;
    // Set up before the event is sent, because sendEvent returns only when the handler is done.
    test::whenModalShown([&opened](QWidget* shown) {
        if (auto* calculator = qobject_cast<frmCalc*>(shown)) {
            opened = true;
            calculator->cmdleave(1)->click();
        }
    });
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &rightClick);
    EXPECT_TRUE(opened);
    EXPECT_EQ(box->text(), "-25") << "no paste permission in this editor";
}

TEST_F(FrmWaste, RestoreZerosThenCancelLeavesTheFile)
{
    // This short file holds only slot 0 with 5 and slot 1 with -5.
    std::vector<std::uint8_t> file{5, 0, 0xFB, 0xFF};
    scratch.write("qvdata04.dat", file);
    auto form = openForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(txtWF(*form, 1)->text(), "-5");
    QTest::mouseClick(button(*form, "cmdrestore"), Qt::LeftButton);
    EXPECT_EQ(txtWF(*form, 1)->text(), "0");
    QTest::mouseClick(button(*form, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(scratch.bytes("qvdata04.dat"), file);
    EXPECT_FALSE(adjustments.Loaded);
}

TEST_F(FrmWaste, EscInABoxPressesCancel)
{
    std::vector<std::uint8_t> file{5, 0};
    scratch.write("qvdata04.dat", file);
    auto form = openForm();
    ASSERT_TRUE(form);
    typeInto(txtWF(*form, 1), "33");
    // The key is sent to the box, so Esc has to work from inside an edit.
    QTest::keyClick(txtWF(*form, 1), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(adjustments.Loaded) << "the edits are dropped";
    EXPECT_EQ(adjustments.txtWF[1], "0");
    EXPECT_EQ(scratch.bytes("qvdata04.dat"), file);
    EXPECT_TRUE(asked.empty()) << "Cancel asks nothing";
}

TEST_F(FrmWaste, OpensOnTheValuesAMaterialsListLeftLoaded)
{
    scratch.write("qvdata04.dat", {7, 0});
    ASSERT_TRUE(ensureAdjustmentsLoaded(scratch.folder(), adjustments));
    // The file now says 9 while the table in memory still says 7.
    scratch.write("qvdata04.dat", {9, 0});
    auto form = openForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(txtWF(*form, 0)->text(), "7") << "the load step does not run again";
    EXPECT_EQ(lbldisplay(*form)->text(), "1st Floor");
}

// The program's table, left loaded by a materials list, takes no keystroke: only a store
// changes it, and Cancel unloads it so the next use reads the file again.
TEST_F(FrmWaste, TheProgramsTableChangesOnlyByStoreOrCancel)
{
    scratch.write("qvdata04.dat", {7, 0});
    ASSERT_TRUE(ensureAdjustmentsLoaded(scratch.folder(), adjustments));
    auto form = openForm();
    ASSERT_TRUE(form);
    typeInto(txtWF(*form, 1), "33");
    // This wipes the 33 in slot 1. The -4 is typed afterwards, so it is the one value left in the
    // boxes.
    QTest::mouseClick(button(*form, "cmdrestore"), Qt::LeftButton);
    typeInto(txtWF(*form, 2), "-4");
    EXPECT_EQ(adjustments.txtWF[0], "7");
    EXPECT_EQ(adjustments.txtWF[2], "0");

    // Only the first rename of the temporary file fails, so the second cmdStore click goes through
    // without clearing the fault.
    scratch.folder().faults = test::failNth(FileOp::Rename, "qvdata04.tmp", 1);
    QTest::mouseClick(button(*form, "cmdStore"), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(adjustments.Loaded) << "a failed store";
    EXPECT_EQ(adjustments.txtWF[0], "7");
    EXPECT_EQ(adjustments.txtWF[2], "0");

    QTest::mouseClick(button(*form, "cmdStore"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(adjustments.Loaded) << "stored: the next use reads the new file";
    ASSERT_TRUE(ensureAdjustmentsLoaded(scratch.folder(), adjustments));
    EXPECT_EQ(adjustments.txtWF[0], "0");
    EXPECT_EQ(adjustments.txtWF[2], "-4");
}

TEST_F(FrmWaste, FailedStoreSaysSoAndStaysOpen)
{
    auto form = openForm();
    ASSERT_TRUE(form);
    typeInto(txtWF(*form, 5), "10");
    scratch.folder().faults = test::failNth(FileOp::Rename, "qvdata04.tmp", 1);
    QTest::mouseClick(button(*form, "cmdStore"), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].rfind("0 The formula adjustments were not stored: Unable to rename", 0), 0u) << asked[0];
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(txtWF(*form, 5)->text(), "10");
    // openForm created the file empty, and the new content got no further than the .tmp file.
    EXPECT_TRUE(scratch.bytes("qvdata04.dat").empty());
}

}  // namespace
}  // namespace qv
