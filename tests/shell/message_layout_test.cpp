/*
 * Checks the message form's rules without showing a form. A request is one string: a button code,
 * a filler character, the text, then optionally a bar and a caption. The code picks the button
 * set, the set and the label height give the layout, and the pressed button is written back into
 * the filler position, so one string carries both question and answer.
 */
#include "shell/message_layout.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(MessageRequest, TextAndCaptionAroundTheFirstBar)
{
    struct Case {
        const char* name;
        std::string request;
        std::string text;
        // No value means there was no bar and the form keeps its caption; an empty string means a
        // bar with nothing after it, which blanks the caption.
        std::optional<std::string> caption;
    } cases[] = {
        {"notice with the usual caption", "0 Can't divide by zero|Quorvant Help Notice", "Can't divide by zero",
         "Quorvant Help Notice"},
        {"no bar: text to the end, caption unchanged", "2 Delete this Estimate?", "Delete this Estimate?",
         std::nullopt},
        {"bar last: empty caption", "0 Done|", "Done", ""},
        {"further bars belong to the caption", "0 A|B|C", "A", "B|C"},
        {"own caption", "2 Leave QUORVANT Program ? |End Program", "Leave QUORVANT Program ? ", "End Program"},
        {"bar at position 1: empty text", "|Caption", "", "Caption"},
        {"bar at position 2: empty text", "0|Caption", "", "Caption"},
        {"bar at position 3: empty text", "0 |Caption", "", "Caption"},
        {"code alone", "0", "", std::nullopt},
        {"empty request", "", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text starts at the third character and ends before the first bar. A bar within the
        // first two characters leaves no text, yet what follows it is still the caption.
        const MessageRequest request = readMessageRequest(c.request);
        EXPECT_EQ(request.text, c.text);
        EXPECT_EQ(request.caption, c.caption);
    }
}

TEST(MessageRequest, FirstCharacterPicksTheButtons)
{
    EXPECT_EQ(buttonSetOf("0 x"), MessageButtonSet::Ok);
    EXPECT_EQ(buttonSetOf("1 x"), MessageButtonSet::YesNoCancel);
    EXPECT_EQ(buttonSetOf("2 x"), MessageButtonSet::YesNo);
    EXPECT_EQ(buttonSetOf("3 x"), MessageButtonSet::OkCancel);
    // Anything else still offers a way out.
    EXPECT_EQ(buttonSetOf("9 x"), MessageButtonSet::Ok);
    // An empty request has no first character to read and must still give a button.
    EXPECT_EQ(buttonSetOf(""), MessageButtonSet::Ok);
}

TEST(MessageLayout, ButtonsLeftsAndFocusPerSet)
{
    using B = MessageButton;
    struct Shown {
        B button;
        int left;
    };
    struct Case {
        const char* name;
        MessageButtonSet set;
        std::vector<Shown> shown;  // left to right
        B focus;
    } cases[] = {
        {"0 OK in the middle", MessageButtonSet::Ok, {{B::Ok, 1620}}, B::Ok},
        {"1 YES NO CANCEL", MessageButtonSet::YesNoCancel, {{B::Yes, 540}, {B::No, 1620}, {B::Cancel, 2700}}, B::Yes},
        {"2 YES and NO moved right", MessageButtonSet::YesNo, {{B::Yes, 540}, {B::No, 2700}}, B::Yes},
        {"3 OK moved left, CANCEL focused", MessageButtonSet::OkCancel, {{B::Ok, 540}, {B::Cancel, 2700}}, B::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The label keeps its design height here, so only the button set varies between cases.
        const MessageLayout layout = layoutMessage(c.set, MessageFormDesign::LabelHeight);
        // The count catches a button that is shown but not listed, which the loop over the
        // expected buttons would miss.
        int visible = 0;
        for (const MessageButtonPlace& place : layout.buttons)
            visible += place.visible ? 1 : 0;
        EXPECT_EQ(visible, static_cast<int>(c.shown.size()));
        for (const Shown& s : c.shown) {
            EXPECT_TRUE(layout.place(s.button).visible);
            EXPECT_EQ(layout.place(s.button).left, s.left);
            // Each frame starts 30 units left of its button, so the frame for a button at 540 is
            // at 510.
            EXPECT_EQ(layout.place(s.button).frameLeft, s.left - 30);
        }
        EXPECT_EQ(layout.focus, c.focus);
    }
}

TEST(MessageLayout, TallerTextMovesButtonsAndFormDown)
{
    // One line: the design places (label 150 + 315, buttons at 725).
    const MessageLayout oneLine = layoutMessage(MessageButtonSet::Ok, 315);
    // With a 315 label the button top is 725, the frame top 695 and the form height 1825.
    EXPECT_EQ(oneLine.buttonTop, 150 + 315 + 260);
    EXPECT_EQ(oneLine.frameTop, 150 + 315 + 230);
    EXPECT_EQ(oneLine.formHeight, 150 + 315 + 260 + 1100);

    // Three lines of 315 make 945. The extra 630 must move buttons, frames and form height by the
    // same amount, so the spacing stays as it was.
    const MessageLayout threeLines = layoutMessage(MessageButtonSet::Ok, 945);
    EXPECT_EQ(threeLines.buttonTop - oneLine.buttonTop, 630);
    EXPECT_EQ(threeLines.frameTop - oneLine.frameTop, 630);
    EXPECT_EQ(threeLines.formHeight - oneLine.formHeight, 630);
}

TEST(MessageAnswerSlot, EachButtonWritesItsCodeAndNothingElse)
{
    struct Case {
        const char* name;
        MessageButton pressed;
        std::string expected;
    } cases[] = {
        {"OK", MessageButton::Ok, "31Save?|T"},
        {"CANCEL", MessageButton::Cancel, "30Save?|T"},
        {"YES", MessageButton::Yes, "36Save?|T"},
        {"NO", MessageButton::No, "37Save?|T"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second character is overwritten in place. For CANCEL "3 Save?|T" becomes
        // "30Save?|T", so the length, the button code, the text and the caption are unchanged.
        std::string messageText = "3 Save?|T";
        writeMessageAnswer(messageText, c.pressed);
        EXPECT_EQ(messageText, c.expected);
        // Reading the answer back must agree with the direct mapping from the button.
        EXPECT_EQ(answerOf(messageText), answerFor(c.pressed));
    }
}

TEST(MessageAnswerSlot, ShortRequestIsPaddedFirst)
{
    // The answer belongs at index 1 whatever the length. An empty string first gets a blank for
    // the missing code and ends as " 1"; "0" only needs the answer appended.
    std::string empty;
    writeMessageAnswer(empty, MessageButton::Ok);
    EXPECT_EQ(empty, " 1");
    std::string codeOnly = "0";
    writeMessageAnswer(codeOnly, MessageButton::Ok);
    EXPECT_EQ(codeOnly, "01");
}

}  // namespace
}  // namespace qv
