// The form base: Load and Unload, the modal show, and the keys every form shares.
#include "ui/form.h"

#include "support/ui_form_driver.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace qv::ui {
namespace {

using K = ControlKind;

// Tab indexes run down the form: two text boxes, the check box, OK, Cancel. The test that walks
// with Enter relies on this order, and the caption "&Ok" gives the Alt+O of the access key test.
constexpr std::array<ControlSpec, 5> entryTable{{
    {.name = "txtFirst", .kind = K::TextBox, .left = 150, .top = 150, .width = 1500, .height = 315, .tabIndex = 0},
    {.name = "txtSecond", .kind = K::TextBox, .left = 150, .top = 600, .width = 1500, .height = 315, .tabIndex = 1},
    {.name = "chkFlag", .kind = K::CheckBox, .left = 150, .top = 1050, .width = 1500, .height = 255,
     .caption = "Flag", .tabIndex = 2},
    {.name = "cmdOK", .kind = K::CommandButton, .left = 150, .top = 1500, .width = 960, .height = 465,
     .caption = "&Ok", .tabIndex = 3},
    {.name = "cmdCancel", .kind = K::CommandButton, .left = 1200, .top = 1500, .width = 960, .height = 465,
     .caption = "&Cancel", .tabIndex = 4},
}};

// A small entry form as the program's forms are built.
class EntryForm : public Form {
public:
    // None leaves both buttons on the form but makes neither the default nor the cancel button, so
    // Esc and closing the window have nothing to press.
    enum class Buttons { DefaultAndCancel, None };

    explicit EntryForm(Buttons buttons = Buttons::DefaultAndCancel)
    {
        setDesignGeometry(1000, 1000, 4000, 3000);
        // The window is to have no close button of its own; a test below checks the window flag.
        setControlBox(ControlBox::None);
        const Controls& built = buildControls(entryTable);
        ok = built.get<QPushButton>("cmdOK");
        cancel = built.get<QPushButton>("cmdCancel");
        if (buttons == Buttons::DefaultAndCancel) {
            setDefaultButton(ok);
            setCancelButton(cancel);
        }
        QObject::connect(ok, &QPushButton::clicked, [this] { ++okClicks; });
        // Cancel unloads the form, so whatever presses it (Esc, closing the window, Enter on it)
        // also ends a modal show. OK just counts and leaves the form open, which lets a test go on
        // after it.
        QObject::connect(cancel, &QPushButton::clicked, [this] {
            ++cancelClicks;
            unload();
        });
    }
    QWidget* control(const char* name) const { return controls().find(name); }

    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    int okClicks = 0;
    int cancelClicks = 0;
    // Raised in formLoad and lowered by nothing, so a second load of the same object shows as 2.
    int loads = 0;
    int unloads = 0;

protected:
    void formLoad() override { ++loads; }
    void formUnload() override { ++unloads; }
};

TEST(FormKeys, EscPressesTheCancelButton)
{
    EntryForm form;
    form.load();
    ASSERT_TRUE(test::showActive(form));
    // Sent to the control with the focus, not to the form: Esc has to work from inside an entry
    // field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(form.cancelClicks, 1);
    EXPECT_FALSE(form.isVisible());
}

TEST(FormKeys, EscDoesNothingWithoutACancelButton)
{
    EntryForm form(EntryForm::Buttons::None);
    ASSERT_TRUE(test::showActive(form));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(form.cancelClicks, 0);
    EXPECT_TRUE(form.isVisible());
}

TEST(FormKeys, WindowCloseDoesWhatCancelDoes)
{
    EntryForm form;
    form.load();
    ASSERT_TRUE(test::showActive(form));
    form.close();
    EXPECT_EQ(form.cancelClicks, 1);
    // The click handler unloads the form while the window is being closed. Together they must
    // count as one unload, not two.
    EXPECT_EQ(form.unloads, 1);
    EXPECT_FALSE(form.isVisible());
}

TEST(FormKeys, WindowCloseDoesNothingWithoutACancelButton)
{
    EntryForm form(EntryForm::Buttons::None);
    ASSERT_TRUE(test::showActive(form));
    // close returns false when the window has refused the close event.
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(FormKeys, EnterInAnEntryFieldMovesToTheNextControl)
{
    EntryForm form;
    ASSERT_TRUE(test::showActive(form));
    EXPECT_EQ(QApplication::focusWidget(), form.control("txtFirst"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.control("txtSecond"));
    // The Enter of the number pad is a different key to Qt than Return, and both must move the
    // focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.control("chkFlag"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.ok);
    // The Enter that brought the focus to OK must not press it as well, although OK is the default
    // button.
    EXPECT_EQ(form.okClicks, 0);
}

TEST(FormKeys, EnterOnAButtonPressesThatButton)
{
    EntryForm form;
    form.load();
    ASSERT_TRUE(test::showActive(form));
    form.ok->setFocus();
    QTest::keyClick(form.ok, Qt::Key_Return);
    EXPECT_EQ(form.okClicks, 1);
    form.cancel->setFocus();
    QTest::keyClick(form.cancel, Qt::Key_Return);
    // With the focus on Cancel, Enter presses Cancel and not the default button, so the OK count
    // stays at 1.
    EXPECT_EQ(form.okClicks, 1);
    EXPECT_EQ(form.cancelClicks, 1);
}

TEST(FormKeys, EnterWhereTheControlAsksPressesTheDefaultButton)
{
    EntryForm form;
    // Replaces the usual move to the next control for this field: Enter now presses OK, and the
    // focus stays where it is.
    setEnterKey(form.control("txtSecond"), EnterKey::PressesDefault);
    ASSERT_TRUE(test::showActive(form));
    form.control("txtSecond")->setFocus();
    QTest::keyClick(form.control("txtSecond"), Qt::Key_Return);
    EXPECT_EQ(form.okClicks, 1);
    EXPECT_EQ(QApplication::focusWidget(), form.control("txtSecond"));
}

TEST(FormKeys, AccessKeyPressesItsButton)
{
    EntryForm form;
    ASSERT_TRUE(test::showActive(form));
    QTest::keyClick(&form, Qt::Key_O, Qt::AltModifier);
    // Qt animates the click of an access key, so it comes a little after the key event. The line
    // below then checks that it came once.
    EXPECT_TRUE(test::eventually([&] { return form.okClicks == 1; }));
    EXPECT_EQ(form.okClicks, 1);
}

TEST(FormLifecycle, ModalShowLoadsOnceAndReturnsOnUnload)
{
    EntryForm form;
    QWidget* shown = nullptr;
    // Has to be set up before showModal, which blocks until the form is unloaded.
    test::whenModalShown([&](QWidget* modal) {
        shown = modal;
        // Esc presses Cancel, whose handler unloads the form and so lets showModal return.
        if (modal)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    form.showModal();
    EXPECT_EQ(shown, &form);
    // Nobody called load before the show, so showModal did it itself.
    EXPECT_EQ(form.loads, 1);
    EXPECT_EQ(form.unloads, 1);
    EXPECT_FALSE(form.isLoaded());

    // A second show of the same object. The unload has ended the first round, so formLoad runs
    // again and the count goes to 2.
    test::whenModalShown([&](QWidget*) { form.cancel->click(); });
    form.showModal();
    EXPECT_EQ(form.loads, 2);
}

TEST(FormLifecycle, FirstShowFocusesTheFirstControlALaterShowKeepsTheLast)
{
    EntryForm form;
    form.load();
    ASSERT_TRUE(test::showActive(form));
    EXPECT_EQ(QApplication::focusWidget(), form.control("txtFirst"));
    form.control("chkFlag")->setFocus();
    // A plain hide and show with no unload between, so the form should remember where the focus
    // was.
    form.hide();
    form.show();
    // The offscreen platform does not activate a window shown again; its focus child tells.
    EXPECT_EQ(form.focusWidget(), form.control("chkFlag"));
}

TEST(FormLifecycle, DesignSizeIsTheOuterWindow)
{
    EntryForm form;
    // The design size of 4000 by 3000 twips includes the window frame, while size() leaves it out.
    // The frame's share is taken off before the conversion to pixels.
    EXPECT_EQ(form.size(), twipsSize(4000 - NonClientWidthTwips, 3000 - NonClientHeightTwips));
}

}  // namespace
}  // namespace qv::ui
