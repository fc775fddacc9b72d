// The rules of the print-selection dialog: the digit filter of its three boxes, the checks of
// the customer range when a box is left, and what Print stores. It holds no widget: frmPrtSel
// shows the messages these return and puts the focus back.
#pragma once

#include "base/key_filter.h"
#include "entry/check_box_group.h"
#include "printing/print_driver.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

inline constexpr std::string_view RangeMessage = "Valid Values range from 1 to 32767,  Please re-Enter a Valid Value";
inline constexpr std::string_view OrderMessage =
    "Value needs to be Equal To or Greater Than the print from value,  Please re-Enter a larger Value";
inline constexpr std::string_view PlanTypeMessage = "Please Select a Valid PLAN TYPE.";
inline constexpr std::string_view PrintDialogStatusText =
    " TAB or SHIFT+TAB To Move; ENTER=Execute F1=Help ALT+F2=Calculator  ESC=Exit";

// Digits pass; every other typed character, Backspace included, is dropped.
KeyVerdict PrintDialogDigitKey(std::string_view text, char typed);

// A box's check on leaving it: the message to show and the text to put back, or nothing.
struct RangeVerdict {
    std::string message;                  // empty: the box passes
    std::optional<std::string> newText;  // "1" or "32767" after a value out of range
    bool refused() const { return !message.empty(); }
};

// The first box: its number must lie in 1 to 32767 (else "1").
RangeVerdict CheckFirstNumber(std::string_view fromText);
// The last box: "LAST", or a number in 1 to 32767 (else "32767") not below the first box's.
RangeVerdict CheckLastNumber(std::string_view fromText, std::string_view toText);
// Only the range part of the last box's check, which Print runs again.
RangeVerdict CheckLastNumberRange(std::string_view toText);

// The range Print stores: both boxes' numbers, 32767 for "LAST". With the range frame shown
// and "Print &All" chosen it is 1 to 32767 whatever the boxes hold.
struct StoredRange {
    std::int16_t from = 0;
    std::int16_t to = 0;
};
StoredRange RangeToStore(bool rangeShown, bool allChosen, std::string_view fromText, std::string_view toText);

// The option buttons' text colours under the pointer (the check boxes keep theirs in their
// groups). They start at the design colour, which is not the idle one: a member is lit only
// after the pointer has crossed its frame or a sibling. No option takes the focus.
inline constexpr Colour DesignOptionColour = 0x800001;

struct OptionPointerColours {
    std::array<Colour, 3> optWorkSheet{DesignOptionColour, DesignOptionColour, DesignOptionColour};
    Colour optCustAll = DesignOptionColour;
    Colour optCustSel = DesignOptionColour;

    // Over optWorkSheet(k): k lit when idle, every other member not idle made idle.
    void overWorkSheet(int k);
    // Over optCustAll (or optCustSel): lit when not lit yet, the other one idle.
    void overCustOption(bool selectedOption);
    // On fraWorkSheet itself: every member not idle made idle.
    void overWorkSheetFrame();
    // On fraCustRange itself: a lit option made idle; the design colour stays.
    void overCustRangeFrame();
};

}  // namespace qv
