// A control table turned into widgets: kinds, places, captions, Tags, fonts, tab order.
#include "ui/control_table.h"

#include "support/ui_find_control.h"
#include "support/ui_form_driver.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace qv::ui {
namespace {

using K = ControlKind;

// Places are in twips, 15 to the pixel here. The rows are not in tab order (cmdOK has 6 and stands
// before chkPrice with 5), so the order has to come from tabIndex. The two optLevel rows share a
// name and differ by index, and their container puts them inside fraLevel.
constexpr std::array<ControlSpec, 8> sampleTable{{
    {.name = "lblName", .kind = K::Label, .left = 150, .top = 150, .width = 900, .height = 255,
     .caption = "&Name", .tabIndex = 0},
    {.name = "txtName", .kind = K::TextBox, .left = 1200, .top = 150, .width = 2400, .height = 315,
     .tabIndex = 1, .tag = "NameBox"},
    {.name = "fraLevel", .kind = K::Frame, .left = 150, .top = 600, .width = 3000, .height = 900,
     .caption = "Level", .tabIndex = 2},
    {.name = "optLevel", .kind = K::OptionButton, .left = 150, .top = 300, .width = 900, .height = 255,
     .caption = "1", .tabIndex = 3, .index = 0, .container = "fraLevel"},
    {.name = "optLevel", .kind = K::OptionButton, .left = 1200, .top = 300, .width = 900, .height = 255,
     .caption = "2", .tabIndex = 4, .index = 1, .container = "fraLevel"},
    {.name = "cmdOK", .kind = K::CommandButton, .left = 540, .top = 1650, .width = 960, .height = 465,
     .caption = "O&k", .tabIndex = 6, .font = {"Arial", 12, true}},
    {.name = "chkPrice", .kind = K::CheckBox, .left = 150, .top = 1200, .width = 1500, .height = 255,
     .caption = "Prices", .tabIndex = 5, .flags = Disabled},
    {.name = "cmdHidden", .kind = K::CommandButton, .left = 1620, .top = 1650, .width = 960, .height = 465,
     .caption = "Hidden", .tabIndex = 7, .flags = Hidden},
}};

TEST(ControlTable, BuildsEachKindAtItsPlace)
{
    QWidget form;
    const Controls controls = buildControls(&form, sampleTable);

    auto* name = controls.get<QLineEdit>("txtName");
    // In pixels: 1200 / 15 = 80, 150 / 15 = 10, 2400 / 15 = 160 and 315 / 15 = 21.
    EXPECT_EQ(name->geometry(), QRect(80, 10, 160, 21));
    EXPECT_EQ(name->objectName(), QStringLiteral("txtName"));
    EXPECT_EQ(tag(name), QStringLiteral("NameBox"));

    // An element of a control array is asked for by its shared name and its index, while the
    // widget's object name joins the two as optLevel(1). A search by object name needs the joined
    // form.
    auto* second = controls.get<QRadioButton>("optLevel", 1);
    EXPECT_EQ(second->parentWidget(), controls.get<QGroupBox>("fraLevel"));
    // Measured from the frame: 1200 / 15 = 80 and 300 / 15 = 20. The frame's own place at 150, 600
    // is not added.
    EXPECT_EQ(second->pos(), QPoint(80, 20));
    EXPECT_EQ(second->objectName(), QStringLiteral("optLevel(1)"));

    auto* ok = controls.get<QPushButton>("cmdOK");
    EXPECT_EQ(ok->text(), QStringLiteral("O&k"));
    // An auto-default button in a dialog becomes the default button by having the focus, which
    // would take Enter away from the button the form chose.
    EXPECT_FALSE(ok->autoDefault());
    // The table asks for Arial, and QFontInfo tells which font is really used, where QFont would
    // repeat the request. This line therefore depends on Liberation Sans being installed.
    EXPECT_EQ(QFontInfo(ok->font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(ok->font().bold());

    EXPECT_FALSE(controls.get<QCheckBox>("chkPrice")->isEnabled());
    // The form is not shown in this test, so isVisible would be false for every child. isHidden
    // tells the one that was hidden on purpose.
    EXPECT_TRUE(controls.get<QPushButton>("cmdHidden")->isHidden());
    EXPECT_EQ(controls.find("nothing"), nullptr);
    // The two look-ups fail differently: find returns null for an unknown name, while get throws
    // when the widget is of another class.
    EXPECT_THROW(controls.get<QPushButton>("txtName"), std::logic_error);
}

TEST(ControlTable, AnElementOfAControlArrayHoldsControlsByItsIndexedName)
{
    // A control array may have a single element, and a container is then still named with its
    // index. The third row names Page(1), which no row creates, to make the build fail.
    constexpr std::array<ControlSpec, 3> table{{
        {.name = "Page", .kind = K::PictureBox, .left = 180, .top = 135, .width = 3000, .height = 900, .index = 0},
        {.name = "lblLine", .kind = K::Label, .left = 90, .top = 240, .width = 900, .height = 240, .index = 0,
         .container = "Page(0)"},
        {.name = "lblOther", .kind = K::Label, .left = 90, .top = 600, .width = 900, .height = 240,
         .container = "Page(1)"},
    }};
    QWidget form;
    EXPECT_THROW(buildControls(&form, table), std::logic_error) << "Page(1) does not exist";
    // Leaves out the row with the missing container, so the same table now builds.
    const Controls controls = buildControls(&form, std::span(table).first(2));
    EXPECT_EQ(controls.get<QLabel>("lblLine", 0)->parentWidget(), controls.find("Page", 0));
}

TEST(ControlTable, TagsCanBeReadAndChanged)
{
    QWidget form;
    const Controls controls = buildControls(&form, sampleTable);
    auto* ok = controls.get<QPushButton>("cmdOK");
    // The cmdOK row gives no tag, and reading it yields an empty string rather than an error.
    EXPECT_EQ(tag(ok), QString());
    setTag(ok, QStringLiteral("OK"));
    EXPECT_EQ(tag(ok), QStringLiteral("OK"));
}

TEST(ControlTable, TabMovesInTabIndexOrderPastDisabledAndHidden)
{
    QWidget form;
    const Controls controls = buildControls(&form, sampleTable);
    ASSERT_TRUE(test::showActive(form));
    // lblName has the lowest tab index, 0, but a label takes no focus, so the order starts at
    // txtName with 1.
    EXPECT_EQ(controls.firstInTabOrder(), controls.find("txtName"));
    controls.find("txtName")->setFocus();
    // An option group is one tab stop, as the user expects of a group of choices.
    const char* expected[] = {"optLevel(0)", "cmdOK", "txtName"};
    // From txtName (1) the walk passes over the frame (2), enters the option group at its first
    // button (3), skips the second (4) and the disabled check box (5), and stops at cmdOK (6). The
    // hidden button (7) is skipped and the walk wraps round to txtName.
    for (const char* next : expected) {
        SCOPED_TRACE(next);
        // The key goes to whatever has the focus now, so each step starts where the one before
        // ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // focusWidget is null when no widget has the focus. Stopping here keeps the next line from
        // reading through a null pointer.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), next);
    }
}

TEST(ControlTable, LabelAccessKeyFocusesTheNextControl)
{
    QWidget form;
    const Controls controls = buildControls(&form, sampleTable);
    auto* label = controls.get<QLabel>("lblName");
    // QLabel hands its access key to its buddy. The build has made txtName, tab index 1 after the
    // label's 0, the buddy of lblName.
    EXPECT_EQ(label->buddy(), controls.find("txtName"));
    ASSERT_TRUE(test::showActive(form));
    // Takes the focus away from txtName, the first in tab order. Otherwise the check could pass
    // without the key doing anything.
    controls.find("cmdOK")->setFocus();
    QTest::keyClick(&form, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(test::eventually([&] { return QApplication::focusWidget() == controls.find("txtName"); }));
    // Repeats the awaited condition as a comparison, so that a failure prints both widgets.
    EXPECT_EQ(QApplication::focusWidget(), controls.find("txtName"));
}

TEST(ControlTable, FixedAndGeneratedRowsAreOneTableAndTheirTextsNeedNotOutliveTheCall)
{
    // The fixed rows include Page(0), the container that the generated rows name. The button tab
    // indexes start at 100 to leave the lower numbers to the generated boxes.
    constexpr std::array<ControlSpec, 3> fixedRows{{
        {.name = "Page", .kind = K::PictureBox, .width = 3000, .height = 2000, .index = 0},
        {.name = "cmdNext", .kind = K::CommandButton, .left = 150, .top = 2100, .width = 960, .height = 465,
         .caption = "&Next", .tabIndex = 100},
        {.name = "cmdPrev", .kind = K::CommandButton, .left = 1200, .top = 2100, .width = 960, .height = 465,
         .caption = "&Prev", .tabIndex = 101},
    }};
    // Declared outside the block, so that the widgets can be checked after the rows and their
    // texts are gone.
    QWidget form;
    {
        // Captions as a file gives them, gone once the build returns.
        RowTexts texts;
        std::vector<ControlSpec> lines;
        for (int k = 0; k < 3; ++k) {
            // The caption is a view, and the string built here dies at the end of the statement.
            // texts keeps the characters alive until the build has read them; a view of the
            // temporary itself would dangle.
            const std::string_view caption = texts.keep("Line " + std::to_string(k + 1));
            lines.push_back({.name = "lblLine", .kind = K::Label, .left = 60, .top = 60 + 400 * k, .width = 1200,
                             .height = 285, .caption = caption, .index = k, .container = "Page(0)"});
            // Tab indexes below the buttons': the boxes come first in tab order.
            lines.push_back({.name = "TxtDisp", .kind = K::NumericBox, .left = 1300, .top = 60 + 400 * k,
                             .width = 900, .height = 285, .tabIndex = k, .index = k, .container = "Page(0)"});
        }
        const Controls built = buildControls(&form, fixedRows, lines);
        // Three generated boxes and two buttons. The picture box and the labels are not part of
        // the tab order.
        ASSERT_EQ(built.tabOrder().size(), 5u);
        // The generated rows are passed second, yet their tab indexes 0 to 2 sort before 100 and
        // 101: the two sets of rows are ordered as one table.
        EXPECT_EQ(built.tabOrder().front()->objectName(), "TxtDisp(0)");
        EXPECT_EQ(built.tabOrder().back()->objectName(), "cmdPrev");
    }
    auto* caption = test::findControl<QLabel>(form, "lblLine(2)");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "Line 3");
    EXPECT_EQ(caption->parentWidget()->objectName(), "Page(0)");
    EXPECT_TRUE(test::findControl<QLineEdit>(form, "TxtDisp(1)"));
}

}  // namespace
}  // namespace qv::ui
