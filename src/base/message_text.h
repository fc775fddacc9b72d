// The message protocol: "0 text|caption" in, the answer in the second character out.
// This file only reads and writes the string; frmMbox shows it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qv {

// Shows a request modally and leaves the answer in its second character.
// The shell passes the message form; tests pass a recorder.
using ShowMessage = std::function<void(std::string& messageText)>;

enum class MessageAnswer : char { Ok = '1', Cancel = '0', Yes = '6', No = '7', None = ' ' };

// "0 " + text + "|" + caption.
std::string notice(std::string_view text, std::string_view caption);
MessageAnswer answerOf(const std::string& messageText);

// User text made safe inside a message's text: "|" would start the caption, so it becomes
// the broken bar (Latin-1 0xA6).
std::string messageSafeText(std::string_view text);

}  // namespace qv
