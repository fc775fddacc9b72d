/*
 * Checks the rules behind the print dialog as functions on box texts and colours, without opening
 * a window. A typed key goes through a digit filter, a number box is checked when the user leaves
 * it, and the two texts then become the stored range. OptionPointerColours is the part that keeps
 * state: what a pointer move does depends on the colours left by earlier moves.
 */
#include "printing/print_dialog.h"

#include <gtest/gtest.h>

#include <functional>

namespace qv::test {
namespace {

// Backspace is dropped just like a letter, a space, a minus or a point.
TEST(PrintDialogRules, DigitsOnlyBackspaceIncluded)
{
    for (char typed : {'0', '5', '9'})
        EXPECT_EQ(PrintDialogDigitKey("", typed).outcome, KeyOutcome::Pass) << typed;
    for (char typed : {'\b', 'a', 'L', ' ', '-', '.'})
        EXPECT_EQ(PrintDialogDigitKey("12", typed).outcome, KeyOutcome::Drop) << int(typed);
}

TEST(PrintDialogRules, RangeChecksOnLeavingABox)
{
    // A null newText means that the check leaves the text in the box as it is.
    struct Case { const char* name; const char* from; const char* to; bool lastBox; std::string message; const char* newText; };
    const std::string range(RangeMessage);
    const std::string order(OrderMessage);
    // A number out of range is replaced, by 1 in the first box and by 32767 in the last. The first
    // box is checked without sight of the last, so 20 above 10 passes there and the order is
    // judged only on leaving the last box. LAST passes before the first number matters, even with
    // 99999 in it.
    const Case cases[] = {
        {"first 0", "0", " LAST", false, range, "1"},
        {"first empty", "", " LAST", false, range, "1"},
        {"first 40000", "40000", " LAST", false, range, "1"},
        {"first 32767 passes", "32767", " LAST", false, "", nullptr},
        {"first above the last passes its own check", "20", "10", false, "", nullptr},
        {"last LAST passes whatever the first", "99999", " LAST", true, "", nullptr},
        {"last 0", "5", "0", true, range, "32767"},
        {"last 40000", "5", "40000", true, range, "32767"},
        {"last below the first: the order message, the text stays", "5", "3", true, order, nullptr},
        {"last equal to the first", "5", "5", true, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RangeVerdict verdict = c.lastBox ? CheckLastNumber(c.from, c.to) : CheckFirstNumber(c.from);
        EXPECT_EQ(verdict.message, c.message);
        EXPECT_EQ(verdict.newText.has_value(), c.newText != nullptr);
        // EXPECT_EQ does not stop the test, so this guard keeps a missing text from being
        // dereferenced after the check above has failed.
        if (c.newText && verdict.newText) {
            EXPECT_EQ(*verdict.newText, c.newText);
        }
    }
}

TEST(PrintDialogRules, TheRangePrintStores)
{
    struct Case { const char* name; bool shown; bool all; const char* from; const char* to; int expectedFrom; int expectedTo; };
    // With the frame shown and all chosen, the texts are ignored: 5 and 10 still give 1 to 32767.
    // Otherwise the texts are read, LAST as 32767 and an empty box as 0, and 20 to 10 is stored
    // without swapping. Without the frame, choosing all has no effect.
    const Case cases[] = {
        {"all from the presets", true, true, " 1", " LAST", 1, 32767},
        {"all after selected 5 to 10 still covers every customer", true, true, "5", "10", 1, 32767},
        {"selected 5 to 10", true, false, "5", "10", 5, 10},
        {"selected with LAST", true, false, "20", " LAST", 20, 32767},
        {"20 then 10 stands", true, false, "20", "10", 20, 10},
        {"no range frame: the empty boxes give 0 and 0", false, true, "", "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StoredRange range = RangeToStore(c.shown, c.all, c.from, c.to);
        EXPECT_EQ(range.from, c.expectedFrom);
        EXPECT_EQ(range.to, c.expectedTo);
    }
}

// A work sheet type lights only if it was idle when the pointer arrived, while each such move sets
// its siblings idle. Type 1 therefore keeps the design colour until a move over type 2 makes it
// idle, and lights on the next visit. The range options have no such condition and light from the
// design colour at once.
TEST(PrintDialogRules, OptionPointerColours)
{
    constexpr Colour D = DesignOptionColour, I = IdleBoxColour, H = HoveredBoxColour;
    using Types = std::array<Colour, 3>;
    struct Step { const char* name; std::function<void(OptionPointerColours&)> move; Types types; Colour all; Colour sel; };
    // One pointer path, each step on the colours the one before left.
    const Step path[] = {
        {"a type reached first stays unlit: the design colour is not idle",
         [](OptionPointerColours& c) { c.overWorkSheet(1); }, {I, D, I}, D, D},
        {"nor does the next move over it", [](OptionPointerColours& c) { c.overWorkSheet(1); }, {I, D, I}, D, D},
        {"a sibling made idle by that move lights", [](OptionPointerColours& c) { c.overWorkSheet(2); }, {I, I, H}, D, D},
        {"back on the first: lit, the sibling idle", [](OptionPointerColours& c) { c.overWorkSheet(1); }, {I, H, I},
         D, D},
        {"the frame: every type idle", [](OptionPointerColours& c) { c.overWorkSheetFrame(); }, {I, I, I}, D, D},
        {"a range frame move leaves the design colour", [](OptionPointerColours& c) { c.overCustRangeFrame(); },
         {I, I, I}, D, D},
        {"a range option lights at once, the other idle", [](OptionPointerColours& c) { c.overCustOption(true); },
         {I, I, I}, I, H},
        {"the other option: it lit, this one idle", [](OptionPointerColours& c) { c.overCustOption(false); },
         {I, I, I}, H, I},
        {"the range frame: the lit one idle", [](OptionPointerColours& c) { c.overCustRangeFrame(); }, {I, I, I}, I, I},
    };
    OptionPointerColours colours;
    for (const Step& step : path) {
        SCOPED_TRACE(step.name);
        step.move(colours);
        EXPECT_EQ(colours.optWorkSheet, step.types);
        // The range frame turns a lit option idle but leaves one in the design colour alone, which
        // is why the same move gives different colours at the sixth and the last step.
        EXPECT_EQ(colours.optCustAll, step.all);
        EXPECT_EQ(colours.optCustSel, step.sel);
    }
}

}  // namespace
}  // namespace qv::test
