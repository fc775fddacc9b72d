/*
 * Drives the form for choosing material defaults with real clicks and keys, on two small data
 * files in a scratch folder. QVdata01.idx names the lists, and QVdata02.idx holds their entries
 * with a default flag. The form shows one list at a time, in a list box and in a drop-down that
 * follow each other, and changes the flags in its editor until Save writes them. The fixture
 * answers the form's messages itself and keeps their texts, so a test can check what was asked and
 * choose the reply.
 */
#include "refdata/frmMatDefault.h"

#include "shell/qt_menu_pictures.h"
#include "support/refdata_builders.h"
#include "support/scratch_folder.h"
#include "support/ui_find_control.h"
#include "support/ui_form_driver.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace qv {
namespace {

// The form's controls by their names.
QLabel* lblListName(const frmMatDefault& form) { return test::findControl<QLabel>(form, "lblListName"); }
QLabel* Label1(const frmMatDefault& form) { return test::findControl<QLabel>(form, "Label1"); }
QListWidget* lstComboLst(const frmMatDefault& form) { return test::findControl<QListWidget>(form, "lstComboLst"); }
QComboBox* cboSelDefault(const frmMatDefault& form) { return test::findControl<QComboBox>(form, "cboSelDefault"); }
ui::PictureBox* Picture1(const frmMatDefault& form) { return test::findControl<ui::PictureBox>(form, "Picture1"); }
QPushButton* button(const frmMatDefault& form, const char* name) { return test::findControl<QPushButton>(form, name); }

// The number after the colon ties a line to the entries below with the same number: C:05 takes
// those of list 5. The heading shown is the text before the colon. Only lists 0 and 5 can be
// reached here, as the T line and list 28 are skipped.
const std::vector<test::SpecLineSpec> Lines = {
    {"Framing Grade: ", "C:00"}, {"Eaves", "T:01"}, {"Sheathing: type", "C:05"}, {"Stories:", "C:28"}};
// The last value is the default flag, -1 for the default and 0 for the others. List 28 stands
// between the other two, so a save must keep entries the form never shows, in their place.
const std::vector<test::PickEntrySpec> Entries = {
    {0, "#2 SYP", -1}, {0, "#2 SPF", 0}, {28, "1 Story", -1}, {5, "OSB 7/16", 0}, {5, "Plywood 1/2", -1}};

// A double click as the user makes it: the item view wants the press before it.
void doubleClickRow(QListWidget* list, int row)
{
    // visualItemRect gives viewport coordinates, so the clicks have to go to the viewport and not
    // to the list widget itself.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

class FrmMatDefault : public ::testing::Test {
protected:
    void SetUp() override
    {
        scratch.write("QVdata01.idx", test::specLineFile(Lines));
        scratch.write("QVdata02.idx", test::pickListFile(Entries));
    }
    std::unique_ptr<frmMatDefault> openForm()
    {
        // Stands in for the message box. The reply goes back in the second character of the text,
        // so the text is recorded first; otherwise asked would hold the answer in place of the
        // blank after the leading digit.
        ShowMessage show = [this](std::string& text) {
            asked.push_back(text);
            text[1] = answer;
        };
        auto form = std::make_unique<frmMatDefault>(
            scratch.folder(), FormServices{.showMessage = show, .messageTitle = "Quorvant Help Notice"});
        // The reason for a refusal has already gone through show, so the caller finds it in asked.
        if (!form->openLists())
            return nullptr;
        form->load();
        EXPECT_TRUE(test::showActive(*form));
        return form;
    }
    static QString trimmed(const QString& text) { return text.trimmed(); }
    test::ScratchFolder scratch;
    std::vector<std::string> asked;
    // Read at the moment a message appears, so a test can change it while the form is open. With
    // '6' a cancel goes ahead, with '7' the form stays.
    char answer = '6';
};

TEST_F(FrmMatDefault, OpensOnTheFirstListWithItsDefaultSelected)
{
    auto form = openForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(lblListName(*form)->text(), "Framing Grade");
    // Two entries and the closing "List End" line, which the drop-down does not have. item()
    // returns null past the end, so the count is asserted first.
    ASSERT_EQ(lstComboLst(*form)->count(), 3);
    EXPECT_EQ(lstComboLst(*form)->item(2)->text(), "List End");
    EXPECT_EQ(cboSelDefault(*form)->count(), 2);
    EXPECT_EQ(lstComboLst(*form)->currentRow(), 0);
    EXPECT_EQ(cboSelDefault(*form)->currentIndex(), 0);
}

TEST_F(FrmMatDefault, ChooseADefaultAndSave)
{
    auto form = openForm();
    ASSERT_TRUE(form);
    QTest::mouseClick(button(*form, "cmdNext"), Qt::LeftButton);
    EXPECT_EQ(lblListName(*form)->text(), "Sheathing") << "the numeric line is skipped";
    EXPECT_EQ(cboSelDefault(*form)->currentIndex(), 1);
    QTest::mouseClick(button(*form, "cmdNext"), Qt::LeftButton);
    EXPECT_EQ(lblListName(*form)->text(), "Framing Grade") << "list 28 is skipped and Next wraps";
    QTest::mouseClick(button(*form, "cmdPrev"), Qt::LeftButton);
    EXPECT_EQ(lblListName(*form)->text(), "Sheathing");

    cboSelDefault(*form)->setFocus();
    QTest::keyClick(cboSelDefault(*form), Qt::Key_Up);
    EXPECT_EQ(cboSelDefault(*form)->currentIndex(), 0);
    EXPECT_EQ(lstComboLst(*form)->currentRow(), 0) << "the list box follows the choice";

    QTest::mouseClick(button(*form, "cmdSave"), Qt::LeftButton);
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(form->isVisible());
    std::vector<test::PickEntrySpec> expected = Entries;
    // Entries 3 and 4 are the two of list 5: the flag moves from the plywood to the OSB, and the
    // backup keeps the file as it was before.
    expected[3].isDefault = -1;
    expected[4].isDefault = 0;
    EXPECT_EQ(scratch.bytes("QVdata02.idx"), test::pickListFile(expected));
    EXPECT_EQ(scratch.bytes("QVdata02.BAK"), test::pickListFile(Entries));
}

TEST_F(FrmMatDefault, DoubleClickOnAnEntryMarksIt)
{
    auto form = openForm();
    ASSERT_TRUE(form);
    QListWidget* list = lstComboLst(*form);
    doubleClickRow(list, 1);
    // Marking an entry also clears the old default, so the list keeps one.
    EXPECT_EQ(form->editor().ListItems[0].IsDefault, 0);
    EXPECT_EQ(form->editor().ListItems[1].IsDefault, -1);
    EXPECT_EQ(cboSelDefault(*form)->currentIndex(), 1);
}

TEST_F(FrmMatDefault, DoubleClickOnListEndMarksNothing)
{
    auto form = openForm();
    ASSERT_TRUE(form);
    QListWidget* list = lstComboLst(*form);
    doubleClickRow(list, 2);
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(form->editor().ListItems[0].IsDefault, -1);
    EXPECT_EQ(cboSelDefault(*form)->currentIndex(), 0);
    // While the list box stands on "List End" a choice in the drop-down marks nothing.
    cboSelDefault(*form)->setFocus();
    QTest::keyClick(cboSelDefault(*form), Qt::Key_Down);
    EXPECT_EQ(form->editor().ListItems[0].IsDefault, -1);
    EXPECT_EQ(form->editor().ListItems[1].IsDefault, 0);
}

TEST_F(FrmMatDefault, OpensOnTheMenuPictureAndDoubleClicksSwitchThePictureBox)
{
    auto form = openForm();
    ASSERT_TRUE(form);
    // Pictures are compared by cache key, which copies of a pixmap share, so this asks for the
    // same picture and not for a similar one.
    EXPECT_EQ(form->palette().brush(QPalette::Window).texture().cacheKey(), mainMenuPicture().cacheKey());
    ui::PictureBox* box = Picture1(*form);
    EXPECT_TRUE(box->picture().isNull());

    // A point near the lower right corner, checked to lie on the box itself and not on one of the
    // labels inside it.
    const QPoint bare(box->width() - 5, box->height() - 5);
    ASSERT_EQ(box->childAt(bare), nullptr);
    struct Step { const char* name; QWidget* clicked; qint64 shown; };
    // The steps build on each other: every one starts from the picture the step before left. The
    // caption step expects no change, and the heading switches between the drag icon and the
    // menu's picture, whatever was shown before.
    const Step steps[] = {
        {"picture box: the second picture", box, secondMenuPicture().cacheKey()},
        {"picture box again: the menu's picture", box, mainMenuPicture().cacheKey()},
        {"picture box a third time: the second again", box, secondMenuPicture().cacheKey()},
        {"a caption inside the box: its own double click", lblListName(*form), secondMenuPicture().cacheKey()},
        {"heading: the drag icon", Label1(*form), form->dragIcon().cacheKey()},
        {"heading again: the menu's picture", Label1(*form), mainMenuPicture().cacheKey()},
        {"heading a third time: the drag icon again", Label1(*form), form->dragIcon().cacheKey()},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const QPoint at = step.clicked == box ? bare : step.clicked->rect().center();
        QTest::mouseDClick(step.clicked, Qt::LeftButton, {}, at);
        EXPECT_EQ(box->picture().cacheKey(), step.shown);
    }
    EXPECT_EQ(form->palette().brush(QPalette::Window).texture().cacheKey(), mainMenuPicture().cacheKey())
        << "the form keeps its own picture";
}

TEST_F(FrmMatDefault, CancelAsksAndWritesNothing)
{
    auto form = openForm();
    ASSERT_TRUE(form);
    answer = '7';
    QTest::keyClick(form.get(), Qt::Key_Escape);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].substr(2), "Cancel Changes and Exit ?|CANCEL");
    EXPECT_TRUE(form->isVisible());
    answer = '6';
    QTest::mouseClick(button(*form, "cmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    // The backup appears with a save, so its absence shows that none was started.
    EXPECT_FALSE(scratch.has("QVdata02.BAK"));
}

TEST_F(FrmMatDefault, FailedSaveSaysSoAndStaysOpen)
{
    auto form = openForm();
    ASSERT_TRUE(form);
    // The new content is already in the temporary file when this fails, so the old pick list has
    // to be untouched.
    scratch.folder().faults = test::failNth(FileOp::Rename, "QVdata02.tmp", 1);
    QTest::mouseClick(button(*form, "cmdSave"), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].rfind("0 The material defaults were not saved: Unable to rename", 0), 0u) << asked[0];
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(scratch.bytes("QVdata02.idx"), test::pickListFile(Entries));
}

TEST_F(FrmMatDefault, MissingPickListFileDoesNotOpen)
{
    std::filesystem::remove(scratch.path() / "QVdata02.idx");
    EXPECT_EQ(openForm(), nullptr);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "0 The pick list file QVdata02.idx is missing or empty.|Quorvant Help Notice");
    // Opening must not create the file it could not find.
    EXPECT_FALSE(scratch.has("QVdata02.idx"));
}

}  // namespace
}  // namespace qv
