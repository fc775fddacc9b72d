// The message form's layout worked out from its request string: which buttons show and
// where, the text, the caption, the focused button, the heights; and the answer written back.
// Places are in twips, as the form designs them; this file measures no text and shows nothing.
#pragma once

#include "base/message_text.h"

#include <array>
#include <optional>
#include <string>

namespace qv {

// The first character of the request.
enum class MessageButtonSet { Ok, YesNoCancel, YesNo, OkCancel };

// The four buttons, in tab order.
enum class MessageButton { Yes, No, Cancel, Ok };
inline constexpr int MessageButtonCount = 4;

struct MessageRequest {
    MessageButtonSet buttons = MessageButtonSet::Ok;
    std::string text;
    // After the first bar; none when the request has no bar (the caption stays as designed).
    std::optional<std::string> caption;
};

// "0" OK, "1" YES NO CANCEL, "2" YES NO, "3" OK CANCEL; any other code (or an empty
// request) shows OK alone, so the user can always close the form.
MessageButtonSet buttonSetOf(const std::string& messageText);
// The text from the 3rd character to the first bar; a bar at position 1 or 2 gives an
// empty text (the caption still follows the bar).
MessageRequest readMessageRequest(const std::string& messageText);

struct MessageButtonPlace {
    bool visible = false;
    int left = 0;       // the button
    int frameLeft = 0;  // its frame label, 30 twips outside
};

struct MessageLayout {
    std::array<MessageButtonPlace, MessageButtonCount> buttons;  // indexed by MessageButton
    int buttonTop = 0;
    int frameTop = 0;
    int formHeight = 0;
    MessageButton focus = MessageButton::Ok;  // the first visible button in tab order

    const MessageButtonPlace& place(MessageButton button) const { return buttons[static_cast<int>(button)]; }
};

// Design places of the form.
struct MessageFormDesign {
    static constexpr int LabelLeft = 120, LabelTop = 150, LabelWidth = 3975, LabelHeight = 315;
    static constexpr int ButtonWidth = 960, ButtonHeight = 465;
    static constexpr int FrameWidth = 1020, FrameHeight = 525;
    static constexpr int FormLeft = 2970, FormTop = 3150, FormWidth = 4170, FormHeight = 2310;
    static constexpr int ButtonGap = 260, FrameGap = 230, HeightBelowButtons = 1100;
};

// labelHeight: the height of the message label grown to its text, in twips.
MessageLayout layoutMessage(MessageButtonSet buttons, int labelHeight);

// "6" YES, "7" NO, "1" OK, "0" CANCEL.
MessageAnswer answerFor(MessageButton button);
// Writes the answer into the 2nd character; a request shorter than 2 characters is first
// padded with blanks. Nothing else of the string changes.
void writeMessageAnswer(std::string& messageText, MessageButton pressed);

}  // namespace qv
