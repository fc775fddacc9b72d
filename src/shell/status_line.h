// The status line of the main menu as text: 65 message columns, the separator (code 179
// of the single-byte code page) and a right field of 14 columns, in its three modes.
// It only computes the texts; the main menu puts them on its label, and hands forms a
// ShowStatus that does both.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qv {

enum class StatusMode { WholeLine = 0, Message = 1, RightField = 2 };

inline constexpr std::size_t StatusLineWidth = 80;
inline constexpr std::size_t StatusMessageWidth = 65;
inline constexpr std::size_t StatusFieldWidth = 14;
inline constexpr char StatusSeparator = '\xB3';

// Rewrites statusLine (kept 80 characters long) and returns the label's text: in mode 0
// the trimmed message alone, in modes 1 and 2 the whole line.
std::string composeStatusLine(std::string& statusLine, std::string_view text, StatusMode mode);

// Writes the status line (mode 0 the whole line, 1 the message part, 2 the right field;
// other modes do nothing): what every form is handed for its key help.
using ShowStatus = std::function<void(std::string_view text, int mode)>;

}  // namespace qv
