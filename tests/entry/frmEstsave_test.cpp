/*
 * Runs the save prompt as its caller does and checks the string that ask hands back: "0" for Save,
 * "1" for Save As New, "2" for No Save and "3" for Cancel. Because ask blocks until the dialog
 * ends, askWith registers its script first and the script runs inside that call. Keys go to
 * whatever has the focus, mouse events to the label or picture box of an option, and state() shows
 * the highlight while the dialog is still up.
 */
#include "entry/frmEstsave.h"

#include "support/ui_form_driver.h"
#include "ui/colours.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace qv {
namespace {

// Shows the dialog through its caller's protocol; script acts on it once it is up and must
// end it (or the test presses Esc afterwards). The Tag returned.
std::string askWith(bool newEstimate, std::function<void(frmEstsave&)> script)
{
    test::whenModalShown([script](QWidget* shown) {
        auto* dialog = qobject_cast<frmEstsave*>(shown);
        ASSERT_NE(dialog, nullptr);
        script(*dialog);
        // A dialog that stayed up would keep ask from returning, so Esc ends it and the result is
        // then "3".
        if (dialog->isVisible())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    return frmEstsave::ask(newEstimate, FormServices{});
}

QLabel* lblSave(frmEstsave& dialog, int i) { return dialog.findChild<QLabel*>(QStringLiteral("lblSave(%1)").arg(i)); }
QWidget* pctSaveOpt(frmEstsave& dialog, int i)
{
    return dialog.findChild<QWidget*>(QStringLiteral("pctSaveOpt(%1)").arg(i));
}
// The key goes to the application's focus widget, not to a chosen control, so the dialog's own
// focus handling is tested along with it.
void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }

TEST(frmEstsave, KeysFromTheOpenDialog)
{
    // A stillUpHighlight of -1 means the keys must end the dialog with tag; 0 or more is the
    // option that must be highlighted in a dialog still up, and tag is then not looked at.
    struct Case { const char* name; bool newEstimate; std::vector<Qt::Key> keys; std::string tag; int stillUpHighlight; };
    const Case cases[] = {
        {"Enter at once saves", false, {Qt::Key_Return}, "0", -1},
        {"N then Enter: No Save", false, {Qt::Key_N, Qt::Key_Return}, "2", -1},
        {"Esc cancels while Save is highlighted", false, {Qt::Key_Escape}, "3", -1},
        {"Right from Cancel goes to Save", false, {Qt::Key_C, Qt::Key_Right, Qt::Key_Return}, "0", -1},
        {"Left from Save goes to Cancel", false, {Qt::Key_Left, Qt::Key_Return}, "3", -1},
        {"Tab steps right", false, {Qt::Key_Tab, Qt::Key_Return}, "1", -1},
        {"new: A does nothing", true, {Qt::Key_A, Qt::Key_Return}, "0", -1},
        {"new: Right steps over Save As New", true, {Qt::Key_Right, Qt::Key_Return}, "2", -1},
        {"N alone keeps the dialog up", false, {Qt::Key_N}, "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays -1 when the keys ended the dialog, which is what the cases that finish expect.
        int highlightedWhileUp = -1;
        const std::string tag = askWith(c.newEstimate, [&](frmEstsave& dialog) {
            for (Qt::Key k : c.keys)
                key(k);
            if (dialog.isVisible()) {
                highlightedWhileUp = dialog.state().highlighted;
                // The highlighted option's caption is black, 0; the mouse test below finds the
                // others' white, 0xFFFFFF.
                EXPECT_EQ(ui::bbggrrOf(lblSave(dialog, highlightedWhileUp)->palette().color(QPalette::WindowText)), 0u);
            }
        });
        EXPECT_EQ(highlightedWhileUp, c.stillUpHighlight);
        EXPECT_EQ(tag, c.stillUpHighlight >= 0 ? "3" : c.tag) << "a dialog left up is ended by Esc";
    }
}

TEST(frmEstsave, MouseHighlightsAndChooses)
{
    const std::string tag = askWith(false, [](frmEstsave& dialog) {
        QTest::mouseMove(lblSave(dialog, 2), QPoint(10, 5));
        QTest::mouseMove(lblSave(dialog, 2), QPoint(12, 6));
        EXPECT_EQ(dialog.state().highlighted, 2);
        EXPECT_EQ(ui::bbggrrOf(lblSave(dialog, 0)->palette().color(QPalette::WindowText)), 0xFFFFFFu);
        // The highlight is on 2, yet the click returns "1": a click chooses the option under it
        // and needs no Enter.
        QTest::mouseClick(pctSaveOpt(dialog, 1), Qt::LeftButton, {}, QPoint(5, 5));
    });
    EXPECT_EQ(tag, "1");
}

TEST(frmEstsave, ANewEstimatesSaveAsNewTakesNoMouse)
{
    const std::string tag = askWith(true, [](frmEstsave& dialog) {
        QTest::mouseMove(lblSave(dialog, 1), QPoint(10, 5));
        QTest::mouseMove(pctSaveOpt(dialog, 1), QPoint(12, 6));
        QTest::mouseClick(lblSave(dialog, 1), Qt::LeftButton);
        QTest::mouseClick(pctSaveOpt(dialog, 1), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.state().highlighted, 0);
        // Enter takes the highlighted option, so "0" confirms that the moves and clicks on option
        // 1 left the highlight on Save.
        key(Qt::Key_Return);
    });
    EXPECT_EQ(tag, "0");
}

TEST(frmEstsave, TheWindowsCloseIsIgnored)
{
    const std::string tag = askWith(false, [](frmEstsave& dialog) {
        dialog.close();
        // Handles events still queued by close() before the checks, so a late close would be
        // noticed.
        QApplication::processEvents();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.state().pctsaveestimateTag, "");
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        // The dialog must still work after the refused close: N highlights No Save and Enter
        // returns its "2".
        key(Qt::Key_N);
        key(Qt::Key_Return);
    });
    EXPECT_EQ(tag, "2");
}

}  // namespace
}  // namespace qv
