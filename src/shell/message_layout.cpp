/*
 * Reads a message request, works out the form's layout from it and writes the pressed button back
 * into the same string. Position 0 holds the button code, position 1 is the answer's slot, and the
 * text starts at position 2 and runs to the first bar. The layout depends only on the button set
 * and the measured label height.
 */
#include "shell/message_layout.h"

namespace qv {

MessageButtonSet buttonSetOf(const std::string& messageText)
{
    switch (messageText.empty() ? '0' : messageText[0]) {
    case '1': return MessageButtonSet::YesNoCancel;
    case '2': return MessageButtonSet::YesNo;
    case '3': return MessageButtonSet::OkCancel;
    default: return MessageButtonSet::Ok;
    }
}

MessageRequest readMessageRequest(const std::string& messageText)
{
    MessageRequest request;
    request.buttons = buttonSetOf(messageText);
    const std::size_t bar = messageText.find('|');
    const std::size_t textEnd = bar == std::string::npos ? messageText.size() : bar;
    // Without this test a request shorter than two characters would make substr throw, and a bar
    // at position 0 or 1 would make the unsigned length wrap. "2 Leave QUORVANT Program ? |End
    // Program" gives the text between the blank and the bar.
    if (textEnd > 2)
        request.text = messageText.substr(2, textEnd - 2);
    // A bar at the very end gives an empty caption, which is not the same as none.
    if (bar != std::string::npos)
        request.caption = messageText.substr(bar + 1);
    return request;
}

MessageLayout layoutMessage(MessageButtonSet buttons, int labelHeight)
{
    using D = MessageFormDesign;
    // Design lefts of YES, NO, CANCEL, OK; frames 30 twips outside.
    std::array<int, MessageButtonCount> lefts{540, 1620, 2700, 1620};
    std::array<bool, MessageButtonCount> shown{};
    // Hidden buttons keep their design left; NO moves from 1620 to 2700 when it appears without
    // CANCEL.
    auto show = [&](MessageButton button, int left) {
        shown[static_cast<int>(button)] = true;
        lefts[static_cast<int>(button)] = left;
    };
    switch (buttons) {
    case MessageButtonSet::Ok: show(MessageButton::Ok, 1620); break;
    case MessageButtonSet::YesNoCancel:
        show(MessageButton::Yes, 540);
        show(MessageButton::No, 1620);
        show(MessageButton::Cancel, 2700);
        break;
    case MessageButtonSet::YesNo:
        show(MessageButton::Yes, 540);
        show(MessageButton::No, 2700);
        break;
    case MessageButtonSet::OkCancel:
        show(MessageButton::Ok, 540);
        show(MessageButton::Cancel, 2700);
        break;
    }

    MessageLayout layout;
    for (int i = 0; i < MessageButtonCount; ++i)
        layout.buttons[i] = {shown[i], lefts[i], lefts[i] - 30};
    // Runs backwards so that the lowest visible index is written last and wins: with OK and CANCEL
    // shown, OK (3) is set first, then CANCEL (2) replaces it.
    for (int i = MessageButtonCount - 1; i >= 0; --i) {
        if (shown[i])
            layout.focus = static_cast<MessageButton>(i);
    }
    // A label of 315 puts the buttons at 725, the frames at 695 and the form's height at 1825.
    layout.buttonTop = D::LabelTop + labelHeight + D::ButtonGap;
    layout.frameTop = D::LabelTop + labelHeight + D::FrameGap;
    layout.formHeight = layout.buttonTop + D::HeightBelowButtons;
    return layout;
}

MessageAnswer answerFor(MessageButton button)
{
    switch (button) {
    case MessageButton::Yes: return MessageAnswer::Yes;
    case MessageButton::No: return MessageAnswer::No;
    case MessageButton::Cancel: return MessageAnswer::Cancel;
    case MessageButton::Ok: return MessageAnswer::Ok;
    }
    return MessageAnswer::None;
}

void writeMessageAnswer(std::string& messageText, MessageButton pressed)
{
    // The slot must exist before it is written: an empty request grows to two blanks.
    if (messageText.size() < 2)
        messageText.resize(2, ' ');
    messageText[1] = static_cast<char>(answerFor(pressed));
}

}  // namespace qv
