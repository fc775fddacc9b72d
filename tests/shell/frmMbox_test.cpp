// The message form driven on the offscreen platform: buttons, focus, answers, caption, keys.
#include "shell/frmMbox.h"

#include "support/ui_form_driver.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/form.h"
#include "ui/twips.h"

#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace qv {
namespace {

using B = MessageButton;

// The form laid out on a request and shown, active, as a modal show would show it.
struct ShownMessage {
    // Declared before form because members are initialised in declaration order and form is built
    // on this string. The form writes its answer back into it, so the tests read the outcome here.
    std::string messageText;
    frmMbox form;

    // The request is moved into messageText first, and form is then given the member, not the
    // emptied parameter.
    explicit ShownMessage(std::string request) : messageText(std::move(request)), form(messageText)
    {
        // A pointer left over a button by an earlier test would give that button the focus.
        QCursor::setPos(0, 0);
        form.load();
        // A constructor cannot use the ASSERT_ macros, which return from the function, so the
        // failure is recorded and the test runs on.
        if (!test::showActive(form))
            ADD_FAILURE() << "message form never became active";
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
};

// The leading digit of the request picks the button set, the places of the buttons and the one
// that starts with the focus. Return is then pressed at once, so the answer also proves which
// button had the focus: set 3 starts on Cancel and gives 0, though OK stands to its left.
TEST(frmMbox, EachButtonSetShowsItsButtonsAndFocus)
{
    struct Shown {
        B button;
        int left;  // twips
    };
    struct Case {
        const char* name;
        std::string request;
        std::vector<Shown> shown;
        B focus;
        std::string answerOnEnter;
    } cases[] = {
        {"0 OK", "0 Can't divide by zero|Quorvant Help Notice", {{B::Ok, 1620}}, B::Ok, "1"},
        {"1 YES NO CANCEL", "1 Save changes?|Quorvant Help Notice", {{B::Yes, 540}, {B::No, 1620}, {B::Cancel, 2700}},
         B::Yes, "6"},
        {"2 YES NO", "2 Delete this Estimate?", {{B::Yes, 540}, {B::No, 2700}}, B::Yes, "6"},
        {"3 OK CANCEL: Enter at once cancels", "3 Print the list?|Print", {{B::Ok, 540}, {B::Cancel, 2700}},
         B::Cancel, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShownMessage message(c.request);
        // Counting all four buttons catches one that is shown but not listed in the case: set 2
        // must give exactly 2, for Yes and No.
        int visible = 0;
        for (B which : {B::Yes, B::No, B::Cancel, B::Ok}) {
            visible += message.form.button(which)->isVisible() ? 1 : 0;
            EXPECT_EQ(message.form.button(which)->isVisible(), message.form.frame(which)->isVisible());
        }
        EXPECT_EQ(visible, static_cast<int>(c.shown.size()));
        for (const Shown& s : c.shown) {
            EXPECT_TRUE(message.form.button(s.button)->isVisible());
            EXPECT_EQ(message.form.button(s.button)->x(), ui::twipsToPixels(s.left));
            // A frame starts 30 twips left of its button, so Yes at 540 has its frame at 510. The
            // subtraction is done in twips, before the rounding to pixels.
            EXPECT_EQ(message.form.frame(s.button)->x(), ui::twipsToPixels(s.left - 30));
        }
        EXPECT_EQ(message.focused(), message.form.button(c.focus));
        QTest::keyClick(message.focused(), Qt::Key_Return);
        EXPECT_FALSE(message.form.isVisible());
        // The answer is the second character, at index 1: "0 Can't divide" becomes "01Can't
        // divide".
        EXPECT_EQ(message.messageText.substr(1, 1), c.answerOnEnter);
    }
}

// The answer replaces the blank at index 1 and nothing else: "3 Go?|T" with Cancel becomes
// "30Go?|T", with the set digit, text, bar and caption intact. OK gives 1, Cancel 0, Yes 6 and No
// 7.
TEST(frmMbox, EachButtonWritesItsAnswerAndLeavesTheRest)
{
    struct Case {
        const char* name;
        std::string request;
        B pressed;
        std::string expected;
    } cases[] = {
        {"OK", "3 Go?|T", B::Ok, "31Go?|T"},
        {"CANCEL", "3 Go?|T", B::Cancel, "30Go?|T"},
        {"YES", "1 Go?|T", B::Yes, "16Go?|T"},
        {"NO", "1 Go?|T", B::No, "17Go?|T"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShownMessage message(c.request);
        QTest::mouseClick(message.form.button(c.pressed), Qt::LeftButton);
        EXPECT_EQ(message.messageText, c.expected);
        EXPECT_FALSE(message.form.isVisible());
    }
}

// The text runs from index 2 up to the bar and the caption is what follows it. In "0|Note" the bar
// is already at index 1, so no text is left. A missing bar and a bar at the end differ: the first
// keeps the design caption, the second empties it.
TEST(frmMbox, CaptionAndTextFollowTheBar)
{
    struct Case {
        const char* name;
        std::string request;
        const char* text;
        const char* caption;
    } cases[] = {
        {"usual caption", "0 Can't divide by zero|Quorvant Help Notice", "Can't divide by zero",
         "Quorvant Help Notice"},
        {"no bar keeps the design caption", "2 Delete this Estimate?", "Delete this Estimate?", "Quorvant Message"},
        {"bar last: empty caption", "0 Stored|", "Stored", ""},
        {"bar at position 2: empty text", "0|Note", "", "Note"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string messageText = c.request;
        frmMbox form(messageText);
        // Loading alone fills the label and the caption, so the form need not be shown here.
        form.load();
        EXPECT_EQ(form.messageLabel()->text().toStdString(), c.text);
        EXPECT_EQ(form.windowTitle().toStdString(), c.caption);
    }
}

TEST(frmMbox, EscAndTheWindowCloseDoNothing)
{
    ShownMessage message("2 Leave QUORVANT Program ? |End Program");
    QTest::keyClick(message.focused(), Qt::Key_Escape);
    EXPECT_TRUE(message.form.isVisible());
    // QWidget::close returns false when the form refuses the close event. The string keeps its
    // blank at index 1, so no answer can appear without a button.
    EXPECT_FALSE(message.form.close());
    EXPECT_TRUE(message.form.isVisible());
    EXPECT_EQ(message.messageText, "2 Leave QUORVANT Program ? |End Program");
    EXPECT_FALSE(message.form.windowFlags() & Qt::WindowCloseButtonHint);
}

// The order is Yes, No, Cancel and round again, in both directions. Space presses the focused
// button just as Return does, here Cancel, which writes 0.
TEST(frmMbox, TabAndShiftTabMoveAmongTheShownButtons)
{
    ShownMessage message("1 Save changes?|T");
    QTest::keyClick(message.focused(), Qt::Key_Tab);
    EXPECT_EQ(message.focused(), message.form.button(B::No));
    QTest::keyClick(message.focused(), Qt::Key_Tab);
    EXPECT_EQ(message.focused(), message.form.button(B::Cancel));
    QTest::keyClick(message.focused(), Qt::Key_Tab);  // OK is hidden
    EXPECT_EQ(message.focused(), message.form.button(B::Yes));
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so both are sent.
    QTest::keyClick(message.focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(message.focused(), message.form.button(B::Cancel));
    QTest::keyClick(message.focused(), Qt::Key_Space);
    EXPECT_EQ(message.messageText, "10Save changes?|T");
}

// The frame of the focused button has the colour 0xE0FFFF and the other 0x400000. Both frames are
// checked after the move, since the old one must go dark as the new one lights.
TEST(frmMbox, FramesShowTheFocusAndTheMouseMovesIt)
{
    ShownMessage message("2 Delete this Customer?");
    EXPECT_EQ(ui::backColour(message.form.frame(B::Yes)), 0xE0FFFFu);
    EXPECT_EQ(ui::backColour(message.form.frame(B::No)), 0x400000u);
    QTest::mouseMove(message.form.button(B::No), QPoint(5, 5));
    QTest::mouseMove(message.form.button(B::No), QPoint(10, 10));
    // The focus is waited for because it need not have changed by the time mouseMove returns.
    EXPECT_TRUE(test::eventually([&] { return message.focused() == message.form.button(B::No); }));
    EXPECT_EQ(message.focused(), message.form.button(B::No));
    EXPECT_EQ(ui::backColour(message.form.frame(B::Yes)), 0x400000u);
    EXPECT_EQ(ui::backColour(message.form.frame(B::No)), 0xE0FFFFu);
}

TEST(frmMbox, LongTextMovesButtonsDownAndMakesTheFormTaller)
{
    ShownMessage oneLine("0 Stored|T");
    ShownMessage several("0 The customer file could not be written. Check the disk and the folder, then "
                         "try again; nothing was changed.|T");
    // The label's growth in pixels is the yardstick: button, frame and form height must each
    // change by exactly this much.
    const int extra = several.form.messageLabel()->height() - oneLine.form.messageLabel()->height();
    // Growth of more than a whole one-line label shows that the long text really wrapped over
    // several lines.
    EXPECT_GT(extra, oneLine.form.messageLabel()->height());
    EXPECT_EQ(several.form.button(B::Ok)->y() - oneLine.form.button(B::Ok)->y(), extra);
    EXPECT_EQ(several.form.frame(B::Ok)->y() - oneLine.form.frame(B::Ok)->y(), extra);
    EXPECT_EQ(several.form.height() - oneLine.form.height(), extra);
    // Buttons stand 260 twips below the label, their frames 230.
    const QLabel* label = oneLine.form.messageLabel();
    // The label starts at 150 twips. Its height is known in pixels, so it is turned into twips and
    // added before the sum is rounded once.
    EXPECT_EQ(oneLine.form.button(B::Ok)->y(), ui::twipsToPixels(150 + ui::pixelsToTwips(label->height()) + 260));
    EXPECT_EQ(oneLine.form.frame(B::Ok)->y(), ui::twipsToPixels(150 + ui::pixelsToTwips(label->height()) + 230));
}

TEST(frmMbox, StandsAtItsDesignPlaceInItsDesignFonts)
{
    ShownMessage message("2 Leave QUORVANT Program ? |End Program");
    // 4170 by 2310 at 2970, 3150, less the window frame; the height follows the buttons.
    EXPECT_EQ(message.form.pos(), ui::twipsPoint(2970, 3150));
    EXPECT_EQ(message.form.width(), ui::twipsToPixels(4170 - ui::NonClientWidthTwips));
    const int buttonTop = ui::pixelsToTwips(message.form.button(B::Yes)->y());
    // buttonTop was converted back from whole pixels and has lost a fraction, hence the tolerance
    // of one pixel.
    EXPECT_NEAR(message.form.height(), ui::twipsToPixels(buttonTop + 1100 - ui::NonClientHeightTwips), 1);
    struct Font {
        const char* name;
        QWidget* control;
        double points;
    } fonts[] = {
        {"lblMSG", message.form.messageLabel(), 13.5},
        {"cmdYES", message.form.button(B::Yes), 12},
        {"cmdNO", message.form.button(B::No), 12},
        {"cmdOK", message.form.button(B::Ok), 12},
        {"cmdCANCEL", message.form.button(B::Cancel), 9.75},
    };
    for (const Font& f : fonts) {
        SCOPED_TRACE(f.name);
        // The expected face goes through installedFace too, so the check holds where another face
        // stands in for Arial.
        EXPECT_EQ(f.control->font().family(), ui::installedFace("Arial"));
        EXPECT_DOUBLE_EQ(f.control->font().pointSizeF(), f.points);
        EXPECT_TRUE(f.control->font().bold());
    }
    EXPECT_TRUE(message.form.messageLabel()->wordWrap());
    EXPECT_TRUE(message.form.messageLabel()->alignment() & Qt::AlignHCenter);
}

TEST(frmMbox, ShowMessageRunsTheFormModally)
{
    std::string messageText = "1 Save changes to this Estimate ?|Quorvant Help Notice";
    QString caption;
    // The callback is set up before showMessage, which does not return until the form is closed.
    // Tab moves from Yes to No and Return presses it, hence the 7 in the result.
    test::whenModalShown([&](QWidget* form) {
        ASSERT_NE(form, nullptr);
        // The caption is copied out here, while the form is still up.
        caption = form->windowTitle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    frmMbox::showMessage(messageText);
    EXPECT_EQ(caption, QStringLiteral("Quorvant Help Notice"));
    EXPECT_EQ(messageText, "17Save changes to this Estimate ?|Quorvant Help Notice");
}

// A request of one character has no index 1 to write to, so the string must grow first: "0"
// answered with OK becomes "01".
TEST(frmMbox, ShortRequestIsPaddedBeforeTheAnswer)
{
    std::string messageText = "0";
    test::whenModalShown([](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
    frmMbox::showMessage(messageText);
    EXPECT_EQ(messageText, "01");
}

TEST(frmMbox, AnswerHookAnswersWithoutAWindow)
{
    std::vector<std::string> asked;
    // While this object lives, questions go to the function instead of a form. The button it
    // returns is still written into the string as usual, so No gives 7.
    ScopedMessageAnswers answers([&](const std::string& request) {
        asked.push_back(request);
        return B::No;
    });
    std::string messageText = "2 Delete this Customer?";
    messageForm()(messageText);
    EXPECT_EQ(messageText, "27Delete this Customer?");
    // The hook sees the request before the answer is written, with the blank still at index 1.
    EXPECT_EQ(asked, std::vector<std::string>{"2 Delete this Customer?"});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace qv
