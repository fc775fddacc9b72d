/*
 * Decides what becomes of an entry when its box is left, without touching a control. The text is
 * read as a number, raised by roundedEntry and turned back into text, and the limits are then
 * tested on that new text rather than on what was typed. Message, text and focus wish travel back
 * together in a FieldVerdict.
 */
#include "entry/spec_fields.h"

#include "base/message_text.h"
#include "base/text_rules.h"
#include "records/estimate_record.h"

#include <cmath>
#include <cstdio>

namespace qv {

namespace {

// The single-precision 0.49 the screens add, as a double.
constexpr double EntryRaise = 0.49000000953674316;
// Stops the build if the digits written above ever differ from 0.49f widened to double.
static_assert(EntryRaise == static_cast<double>(0.49f));

const std::string_view TooSmall = "This Entry is TOO SMALL for calculations!";
const std::string_view TooLarge = "This Entry is TOO LARGE for calculations!";
const std::string_view Required = "This Entry is REQUIRED for calculations!";

// The number without its sign, as Str$ writes a positive number: a leading blank.
std::string unsignedWithBlank(double value) { return " " + wholeNumberMask(std::fabs(value)); }

}  // namespace

KeyVerdict numericBoxKey(std::string_view, char typed)
{
    const bool passes = typed == 8 || typed == '.' || typed == 127 || (typed >= '0' && typed <= '9');
    return {passes ? KeyOutcome::Pass : KeyOutcome::Drop};
}

KeyRule numericBoxKeyRule() { return numericBoxKey; }

std::string wholeNumberMask(double value)
{
    if (!std::isfinite(value))
        return {};
    const double whole = std::round(value);
    // Testing the rounded value also catches -0.4, which rounds to negative zero and would
    // otherwise print as "-0".
    if (whole == 0)
        return {};
    // A double's whole part has at most 309 digits.
    char text[320];
    std::snprintf(text, sizeof text, "%.0f", whole);
    return text;
}

// Negative whole numbers survive the raise: -3 becomes -2.51, which rounds back to "-3", so the
// leave checks can still see the sign.
std::string roundedEntry(double value) { return wholeNumberMask(value + EntryRaise); }

std::string roundedEntry(std::string_view text) { return roundedEntry(leadingNumber(text)); }

bool emptyEntryAccepted(int index, bool enabled, std::int16_t checkFlags)
{
    if (!enabled)
        return true;
    if (index == 43)
        return hasPlanFlag(checkFlags, PlanTypeFlags::HalfStoryMask);
    // Enabled boxes outside these ranges, such as 25 and 32, must hold a value other than 0.
    return (index >= 4 && index <= 24) || (index >= 26 && index <= 31) || index == 33 ||
           (index >= 37 && index <= 41) || index == 50 || index == 51 || index == 53;
}

FieldVerdict CheckNumericLeave(const NumericLeave& leave, std::string_view messageTitle)
{
    FieldVerdict verdict;
    verdict.fieldWarned = leave.fieldWarned;
    // Focus moving to another form returns before the warning is cleared, so a pending -1 outlasts
    // the message form taking the focus.
    if (leave.focusWent == FocusWent::OtherForm)
        return verdict;
    // Cleared before the exemption below is tested on the old value, so a warning excuses one
    // leave and no more.
    verdict.fieldWarned = 0;
    // After a confirmed exit nothing is checked; after a warning the box that had just got
    // the focus is let go once.
    if (leave.exitConfirmed == -1 || (leave.focusWent == FocusWent::TextBox && leave.fieldWarned == -1))
        return verdict;

    verdict.text = roundedEntry(leave.text);
    // The limit applies to the raised number: 32766.6 becomes 32767 and passes, while 32767.01
    // becomes 32768 and is refused.
    const double value = leadingNumber(*verdict.text);
    if (value < 0) {
        verdict.message = notice(TooSmall, messageTitle);
        // The message is shown although the text is already corrected: "-3" comes back as " 3".
        verdict.text = unsignedWithBlank(value);
    } else if (value > LargestEntry) {
        verdict.message = notice(TooLarge, messageTitle);
    } else if (value == 0 && !emptyEntryAccepted(leave.index, leave.enabled, leave.checkFlags)) {
        verdict.message = notice(Required, messageTitle);
    }
    if (!verdict.message.empty()) {
        verdict.focusBack = true;
        verdict.fieldWarned = -1;
    }
    return verdict;
}

FieldVerdict CheckJoistLeave(std::string_view text, std::string_view messageTitle)
{
    FieldVerdict verdict;
    verdict.text = roundedEntry(text);
    double value = leadingNumber(*verdict.text);
    if (value < 0) {
        verdict.message = notice(TooSmall, messageTitle);
        verdict.text = unsignedWithBlank(value);
        verdict.focusBack = true;
        return verdict;
    }
    if (value > LargestEntry - 1) {
        verdict.message = notice(TooLarge, messageTitle);
        verdict.text = "";
        verdict.focusBack = true;
        return verdict;
    }
    // An odd length goes up to the next even one: "12.3" is raised to 13 and then stored as "14".
    if (std::fmod(value, 2) != 0) {
        value += 1;
        verdict.text = wholeNumberMask(value);
    }
    // An entry of 5 is 6 by now and becomes "8"; 7 has already become 8 above. The lower bound
    // lets 0 through, so an empty box stays empty.
    if (value >= 1 && value <= 7)
        verdict.text = "8";
    return verdict;
}

}  // namespace qv
