/*
 * Tests the rules for typed and left fields as plain functions, with no screens loaded. Keys go
 * through a filter, numbers through wholeNumberMask or roundedEntry, and whole texts through
 * CheckNumericLeave or CheckJoistLeave, which answer with a FieldVerdict. The verdict carries the
 * text to write, the message and whether the focus goes back. For numeric boxes it also carries a
 * warned flag, which the caller must hand to the next check, since that flag decides whether the
 * next leave is checked.
 */
#include "entry/spec_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace qv {
namespace {

const std::string Title = "Quorvant Help Notice";
const std::string TooSmall = "0 This Entry is TOO SMALL for calculations!|" + Title;
const std::string TooLarge = "0 This Entry is TOO LARGE for calculations!|" + Title;
const std::string Required = "0 This Entry is REQUIRED for calculations!|" + Title;

// 1e300 written out whole, as "%.0f" gives it.
const std::string WholeOf1e300 = [] {
    // 1e300 has no exact binary form, so its printed digits are not a 1 followed by zeros and are
    // produced here instead of typed out. They number 301, which fits the buffer with its
    // terminator.
    char text[320];
    std::snprintf(text, sizeof text, "%.0f", 1e300);
    return std::string(text);
}();

TEST(SpecFields, DigitFilterPassesDigitsPointAndEditingKeysOnly)
{
    const KeyRule rule = numericBoxKeyRule();
    for (char c : std::string("0123456789.\b\x7f"))
        EXPECT_EQ(rule("", c).outcome, KeyOutcome::Pass) << int(c);
    for (char c : std::string("-+ aE,\x01\r"))
        EXPECT_EQ(rule("12", c).outcome, KeyOutcome::Drop) << int(c);
    EXPECT_EQ(typeThrough(rule, "", "12.5"), std::optional<std::string>("12.5"));
    // One dropped key makes the whole result nullopt; the text does not come back as "5".
    EXPECT_EQ(typeThrough(rule, "", "-5"), std::nullopt);
}

TEST(SpecFields, WholeNumberMaskAndEntryRounding)
{
    struct Case {
        const char* name;
        double value;
        // The mask rounds to the nearest whole number, while the entry rounding goes upwards once
        // the fraction reaches about 0.01. For -2.5 the mask therefore gives -3 but the entry -2.
        // In both, a result of 0 is an empty text.
        std::string mask;
        std::string rounded;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"a half goes away from zero", 2.5, "3", "3"},
        {"a negative half too", -2.5, "-3", "-2"},
        {"below a half is empty", 0.4, "", "1"},
        {"a small negative is empty, not -0", -0.4, "", ""},
        {"0.01 of a fraction raises", 12.01, "12", "13"},
        {"0.005 does not", 12.005, "12", "12"},
        {"0.3 becomes 1", 0.3, "", "1"},
        {"0.005 alone is empty", 0.005, "", ""},
        {"the siding default", 1360.0, "1360", "1360"},
        {"32767.5 passes the limit", 32767.5, "32768", "32768"},
        {"not a number", nan, "", ""},
        {"infinite", inf, "", ""},
        {"minus infinite", -inf, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wholeNumberMask(c.value), c.mask);
        EXPECT_EQ(roundedEntry(c.value), c.rounded);
    }
    EXPECT_EQ(wholeNumberMask(1e300), WholeOf1e300);
    EXPECT_EQ(WholeOf1e300.size(), 301u);
    // The largest double has 309 digits before the point, and the minus sign makes 310.
    EXPECT_EQ(wholeNumberMask(-std::numeric_limits<double>::max()).size(), 310u);
    // Only the leading number counts: "12.3abc" is read as 12.3 and raised to 13, and a text with
    // no leading number is read as 0, which gives an empty entry.
    EXPECT_EQ(roundedEntry(std::string_view("12.3abc")), "13");
    EXPECT_EQ(roundedEntry(std::string_view("abc")), "");
}

struct LeaveCase {
    const char* name;
    std::string text;
    std::optional<std::string> after;
    std::string message;
};

TEST(SpecFields, NumericLeaveOfARequiredBox)
{
    // The limits apply after rounding: 32767.4 becomes 32768 and is too large, and -0.3 becomes
    // nothing, so it is missing rather than too small. A refused negative keeps its digits with a
    // space where the sign stood.
    const LeaveCase cases[] = {
        {"12.3 rounds up", "12.3", "13", ""},
        {"12.01 rounds up", "12.01", "13", ""},
        {"12.005 stays", "12.005", "12", ""},
        {"0.3 becomes 1", "0.3", "1", ""},
        {"32767 is the largest", "32767", "32767", ""},
        {"32767.4 rounds past it", "32767.4", "32768", TooLarge},
        {"-5 loses its sign", "-5", " 5", TooSmall},
        {"-0.3 rounds to empty", "-0.3", "", Required},
        {"40000 stays", "40000", "40000", TooLarge},
        {"1e300 stays whole", "1e300", WholeOf1e300, TooLarge},
        {"-1e300 loses its sign", "-1e300", " " + WholeOf1e300, TooSmall},
        {"letters are empty", "abc", "", Required},
        {"empty", "", "", Required},
        {"0 is empty", "0", "", Required},
        {"0.005 is empty", "0.005", "", Required},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FieldVerdict verdict = CheckNumericLeave({.index = 0, .text = c.text, .checkFlags = 1}, Title);
        // The verdict's text is optional, and an empty string differs from no text at all. A row
        // expecting "" therefore fails if the check writes nothing.
        EXPECT_EQ(verdict.text, c.after);
        EXPECT_EQ(verdict.message, c.message);
        EXPECT_EQ(verdict.focusBack, !c.message.empty());
        EXPECT_EQ(verdict.fieldWarned, c.message.empty() ? 0 : -1);
    }
}

TEST(SpecFields, EmptyBoxRequiredOrAcceptedByBoxPlanAndState)
{
    // The boxes that must hold a value when enabled and CheckFlags is 1. The loop runs over all
    // numbers from 0 to 53, so a box wrongly added to or missing from the rule shows up.
    const std::set<int> required{0, 1, 2, 3, 25, 32, 34, 35, 36, 42, 43, 44, 45, 46, 47, 48, 49, 52};
    for (int index = 0; index <= 53; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(emptyEntryAccepted(index, true, 1), !required.contains(index));
        EXPECT_TRUE(emptyEntryAccepted(index, false, 1)) << "a disabled box is accepted empty";
        // Box 43 is the one difference: it is required with flags 1 but may stay empty with 2 +
        // 1024 or 8 + 2048.
        const bool halfStoryAccepts = !required.contains(index) || index == 43;
        EXPECT_EQ(emptyEntryAccepted(index, true, 2 + 1024), halfStoryAccepts);
        EXPECT_EQ(emptyEntryAccepted(index, true, 8 + 2048), halfStoryAccepts);
    }
    // Through the check: box 5 is tabbed through, box 43 wants a value on a one-story slab.
    EXPECT_EQ(CheckNumericLeave({.index = 5, .text = "", .checkFlags = 1}, Title).message, "");
    EXPECT_EQ(CheckNumericLeave({.index = 43, .text = "", .checkFlags = 1}, Title).message, Required);
    EXPECT_EQ(CheckNumericLeave({.index = 43, .text = "", .checkFlags = 2 + 1024}, Title).message, "");
    EXPECT_EQ(CheckNumericLeave({.index = 0, .text = "", .enabled = false, .checkFlags = 1}, Title).message, "");
    // Box 50 may stay empty here whatever the plan; the screen check decides otherwise.
    EXPECT_EQ(CheckNumericLeave({.index = 50, .text = "", .checkFlags = 1}, Title).message, "");
}

TEST(SpecFields, NumericLeaveSkipsAfterAWarningOrAConfirmedExit)
{
    struct Case {
        const char* name;
        int fieldWarned;
        int exitConfirmed;
        FocusWent went;
        bool checked;
        int fieldWarnedAfter;
    };
    const Case cases[] = {
        {"to another form: nothing, the flag kept", -1, 0, FocusWent::OtherForm, false, -1},
        {"to another form after an exit: nothing", 0, -1, FocusWent::OtherForm, false, 0},
        {"into a text box after a warning: let go once", -1, 0, FocusWent::TextBox, false, 0},
        {"onto a button after a warning: checked", -1, 0, FocusWent::OtherControl, true, -1},
        {"after a confirmed exit: never checked", 0, -1, FocusWent::TextBox, false, 0},
        {"into a text box normally: checked", 0, 0, FocusWent::TextBox, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // "-7" is refused whenever it is checked, so the message and the rewritten text show
        // whether the check ran at all.
        const FieldVerdict verdict = CheckNumericLeave(
            {.index = 3, .text = "-7", .checkFlags = 1, .fieldWarned = c.fieldWarned, .exitConfirmed = c.exitConfirmed,
             .focusWent = c.went},
            Title);
        EXPECT_EQ(verdict.text.has_value(), c.checked);
        EXPECT_EQ(verdict.message, c.checked ? TooSmall : "");
        EXPECT_EQ(verdict.focusBack, c.checked);
        EXPECT_EQ(verdict.fieldWarned, c.fieldWarnedAfter);
    }

    // Box 3 refused, the box that had got the focus let go, box 3 checked again next time.
    int fieldWarned = 0;
    FieldVerdict verdict = CheckNumericLeave({.index = 3, .text = "", .checkFlags = 1, .fieldWarned = fieldWarned,
                                              .focusWent = FocusWent::TextBox},
                                             Title);
    EXPECT_EQ(verdict.message, Required);
    fieldWarned = verdict.fieldWarned;
    verdict = CheckNumericLeave({.index = 4, .text = "x", .checkFlags = 1, .fieldWarned = fieldWarned,
                                 .focusWent = FocusWent::TextBox},
                                Title);
    EXPECT_EQ(verdict.message, "");
    // Box 4 may stay empty, so the missing message alone proves nothing. A check that ran would
    // have replaced "x" with an empty text; no text means the leave was skipped.
    EXPECT_FALSE(verdict.text);
    fieldWarned = verdict.fieldWarned;
    verdict = CheckNumericLeave({.index = 3, .text = "", .checkFlags = 1, .fieldWarned = fieldWarned,
                                 .focusWent = FocusWent::TextBox},
                                Title);
    EXPECT_EQ(verdict.message, Required);
}

TEST(SpecFields, JoistLengthsEvenAndAtLeastEight)
{
    // The length is rounded up, raised to the next even number and then to at least 8, so 1.2 goes
    // to 2 and then to 8. 32765 still fits as 32766, but 32767 would become 32768 and is refused.
    // Unlike a numeric box, a joist box is emptied when its number is too large, and it accepts an
    // empty text.
    const LeaveCase cases[] = {
        {"9 becomes 10", "9", "10", ""},
        {"7 becomes 8", "7", "8", ""},
        {"3 becomes 8", "3", "8", ""},
        {"0 stays empty", "0", "", ""},
        {"empty stays empty", "", "", ""},
        {"12 stays", "12", "12", ""},
        {"1.2 rounds to 2, then 8", "1.2", "8", ""},
        {"letters count as nothing", "ab", "", ""},
        {"-4 loses its sign", "-4", " 4", TooSmall},
        {"32765 becomes 32766", "32765", "32766", ""},
        {"32766 stays", "32766", "32766", ""},
        {"32767 would pass the limit", "32767", "", TooLarge},
        {"99999 is refused and emptied", "99999", "", TooLarge},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FieldVerdict verdict = CheckJoistLeave(c.text, Title);
        EXPECT_EQ(verdict.text, c.after);
        EXPECT_EQ(verdict.message, c.message);
        EXPECT_EQ(verdict.focusBack, !c.message.empty());
    }
}

}  // namespace
}  // namespace qv
