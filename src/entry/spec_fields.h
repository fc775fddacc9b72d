// The rules of the specification screens' entry boxes as plain functions: the digit filter,
// the rounding of an entry, the numeric box's check on leaving it and the joist-length rule.
// They read no control and show no message: the form passes the box's state in, shows the
// message returned and puts the text and the focus where the verdict says.
#pragma once

#include "base/key_filter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

inline constexpr int LargestEntry = 32767;

// The numeric boxes' typing filter: digits, ".", Backspace (8) and character 127 pass, every
// other character is dropped, so a minus sign arrives only by the calculator's paste.
KeyVerdict numericBoxKey(std::string_view text, char typed);
KeyRule numericBoxKeyRule();

// The mask "#####": rounded half away from zero, no leading zeros, "-" when negative, and an
// empty text for 0. Any double is safe: a value that is not finite also gives an empty text.
std::string wholeNumberMask(double value);
// An entry raised to a whole number: value + 0.49 in single precision (0.49000000953674316)
// added in double, then the mask. A fraction of 0.01 or more raises the entry: "12.01" gives
// "13", "0.3" "1", while "12.005" stays "12" and "0.005" gives "".
std::string roundedEntry(double value);
std::string roundedEntry(std::string_view text);

// Where the focus went when a box lost it.
enum class FocusWent {
    OtherForm,    // the message form, the calculator, the roof takeoff, the save dialog
    TextBox,      // a numeric or joist box of the same form
    OtherControl  // a list or button of the same form
};

struct NumericLeave {
    int index = 0;  // TxtDisp(index)
    std::string_view text;
    bool enabled = true;
    std::int16_t checkFlags = 0;
    int fieldWarned = 0;    // -1: a check has just sent the focus back
    int exitConfirmed = 0;  // -1: the user left the screens without saving
    FocusWent focusWent = FocusWent::OtherControl;
};

struct FieldVerdict {
    std::optional<std::string> text;  // the box's new text; none leaves it alone
    std::string message;              // a message to show first, or empty
    bool focusBack = false;           // the focus goes back to the box
    int fieldWarned = 0;              // FieldWarned after the check
};

// Whether TxtDisp(index) may be left empty: the optional boxes, box 43 on a one-and-a-half
// story plan, and any disabled box.
bool emptyEntryAccepted(int index, bool enabled, std::int16_t checkFlags);

// The numeric box's check when the focus leaves it. Set FieldWarned from the verdict before
// the focus goes back, or the box that just got the focus is checked too.
FieldVerdict CheckNumericLeave(const NumericLeave& leave, std::string_view messageTitle);

// The joist-length box on leaving: rounded, even and at least 8 when entered. A negative entry
// loses its sign; one above 32766 (an odd 32767 would become 32768) is refused and emptied, so
// two such boxes never send the focus to each other forever. FieldWarned is not used.
FieldVerdict CheckJoistLeave(std::string_view text, std::string_view messageTitle);

}  // namespace qv
