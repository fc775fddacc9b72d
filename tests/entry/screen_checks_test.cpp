/*
 * Runs CheckScreenEntries and FindUnstorableEntry on loaded screens and compares what they return
 * with what they leave behind. Table cases start from fresh screens, change a few boxes, make one
 * call and look at the result; for a check, that can include messages and a focus request. The
 * screens object keeps state between calls: the default written to box 48 while screen 5 is
 * checked is what later checks find there. The order of calls therefore matters in the test that
 * reuses one object.
 */
#include "entry/screen_checks.h"

#include "support/rules_fixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace qv {
namespace {

const std::string Title = "Quorvant Help Notice";

// A new estimate's screens with every box enabled and holding "1".
std::unique_ptr<test::LoadedScreens> filledScreens()
{
    auto loaded = test::loadNewScreens();
    test::fillBoxes(loaded->screens, "1", "8");
    return loaded;
}

// Keeps the returned value beside the two side effects, because these vary separately: an empty
// box 2 moves the focus without a message, while the bay areas on screen -6 give a message without
// a focus request.
struct Checked {
    ScreenCheck check;
    std::vector<std::string> messages;
    std::optional<SpecControlRef> focusRequest;
};

// With existing left at true the check writes no default into box 48, so a test of the siding
// default has to pass false.
Checked check(SpecScreens& screens, int screen, std::int16_t flags = 1, bool existing = true)
{
    Checked checked;
    // The lambda refers to the local result, so the context must not be used after this call. The
    // text arrives by non-const reference because a message step may write an answer into it; this
    // one just copies it.
    const ScreenCheckContext context{flags, existing, Title,
                                     [&](std::string& text) { checked.messages.push_back(text); }};
    checked.check = CheckScreenEntries(screens, context, screen);
    // Taking the request also clears it, so a second check on the same screens can't report the
    // focus of the first.
    checked.focusRequest = screens.takeFocusRequest();
    return checked;
}

std::string noEntries(const std::string& group) { return "0 There are no entries for:" + group + "|" + Title; }

// Two kinds of rule are covered. A required single box that is enabled and empty fails its screen
// silently. The major girder group, boxes 4 to 8, fails with a message when the whole group is
// enabled and empty; one filled or disabled member lets it pass.
TEST(ScreenChecks, ScreensByBoxStates)
{
    struct Case {
        const char* name;
        int screen;
        std::vector<int> empty;
        std::vector<int> disabled;
        std::int16_t flags;
        bool complete;
        std::optional<int> focus;
        std::string message;
    };
    // The rows that name no real screen run with boxes 0 to 53 all empty, so a check that looked
    // at even one enabled box would fail them.
    const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                               23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43,
                               44, 45, 46, 47, 48, 49, 50, 51, 52, 53};
    // The flags column decides which second-floor boxes are required: box 43 is asked for with 8
    // but not with 8 + 1024, and box 50 with 2 but not with 2 + 2048. Box 44 is still asked for
    // with 8 + 2048.
    const Case cases[] = {
        {"screen index 0 has no boxes", 0, all, {}, 1, true, {}, ""},
        {"11 is no screen", 11, all, {}, 1, true, {}, ""},
        {"-11 is no screen", -11, all, {}, 1, true, {}, ""},
        {"all filled", 6, {}, {}, 1, true, {}, ""},
        {"an empty required box: focus, no message", 2, {2}, {}, 1, false, 2, ""},
        {"negative screen leaves the focus", -2, {2}, {}, 1, false, {}, ""},
        {"a disabled empty box is not examined", 2, {2}, {2}, 1, true, {}, ""},
        {"the first empty box in order", 2, {3, 1}, {}, 1, false, 1, ""},
        {"major girders wholly empty", 3, {4, 5, 6, 7, 8}, {}, 1, false, 4, noEntries(" LFT MAJOR GIRDERS")},
        {"one girder filled passes", 3, {4, 5, 6, 7, 9, 10, 11, 12, 13}, {}, 1, true, {}, ""},
        {"a disabled girder box passes the group", 3, {4, 5, 6, 7, 8}, {6}, 1, true, {}, ""},
        {"drop girders", 4, {14, 15, 16, 17, 18}, {}, 1, false, 14, noEntries(" LFT DROP GIRDERS")},
        {"sills before the heated area", 5, {19, 20, 21, 22, 23, 25}, {}, 1, false, 19, noEntries(" LFT SILLS")},
        {"heated area after a filled sill", 5, {19, 20, 21, 22, 25}, {}, 1, false, 25, ""},
        {"interior walls optional", 5, {24}, {}, 1, true, {}, ""},
        {"bay areas", 6, {26, 27, 28, 29, 30}, {}, 1, false, 26, noEntries(" LFT BAY AREAS-FL.JOIST")},
        {"bay areas, negative screen", -6, {26, 27, 28, 29, 30}, {}, 1, false, {},
         noEntries(" LFT BAY AREAS-FL.JOIST")},
        {"oak floor and second garage part optional", 6, {31, 33}, {}, 1, true, {}, ""},
        {"first garage part required", 6, {32}, {}, 1, false, 32, ""},
        {"carport beams", 7, {35}, {}, 1, false, 35, ""},
        {"carport area", 7, {36}, {}, 1, false, 36, ""},
        {"2nd-floor bays", 8, {37, 38, 39, 40, 41}, {}, 8, false, 37, noEntries(" LFT 2-FL. BAY AREAS-FL.JOIST")},
        {"2nd-floor interior walls on a two-story plan", 8, {43}, {}, 8, false, 43, ""},
        {"2nd-floor interior walls on a half-story plan", 8, {43}, {}, 8 + 1024, true, {}, ""},
        {"2nd-floor heated area", 8, {44}, {}, 8 + 2048, false, 44, ""},
        {"roof area", 9, {47}, {}, 1, false, 47, ""},
        {"siding area", 10, {48}, {}, 1, false, 48, ""},
        {"2nd-floor corners on a two-story plan", 10, {50}, {}, 2, false, 50, ""},
        {"2nd-floor corners on a half-story plan", 10, {50, 51}, {}, 2 + 2048, true, {}, ""},
        {"knee walls", 10, {52}, {}, 2 + 1024, false, 52, ""},
        {"box 53 is never checked", 10, {53}, {}, 2 + 1024, true, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto loaded = filledScreens();
        SpecScreens& screens = loaded->screens;
        // Boxes are emptied before others are disabled, so a box in both lists is empty and
        // disabled by the time it is checked.
        for (int box : c.empty)
            screens.setBoxText(box, "");
        for (int box : c.disabled)
            screens.setBoxEnabled(box, false);
        const Checked checked = check(screens, c.screen, c.flags);
        EXPECT_EQ(checked.check.complete, c.complete);
        EXPECT_EQ(checked.check.focusBox, c.focus);
        EXPECT_EQ(checked.focusRequest,
                  c.focus ? std::optional(SpecControlRef{SpecControl::Box, *c.focus}) : std::nullopt);
        EXPECT_EQ(checked.messages, c.message.empty() ? std::vector<std::string>{} : std::vector{c.message});
    }
}

TEST(ScreenChecks, EmptyMeansStoredAsZero)
{
    struct Case {
        std::string text;
        bool empty;
    };
    // Texts an Esc leaves unrounded count by the value the record would get.
    const Case cases[] = {{"", true},      {"0", true},   {"abc", true}, {"0.3", true}, {"0.5", true},
                          {"-0.4", true},  {"0.6", false}, {"1.5", false}, {"-3", false}, {"12abc", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto loaded = filledScreens();
        loaded->screens.setBoxText(0, c.text);
        EXPECT_EQ(check(loaded->screens, 1).check.complete, !c.empty);
    }
}

// Wall height index 2 changes the factor from 8 to 10, so 170 x 10 = 1700. A bearing run of 200
// gives 150 + (30 - 200) x 2 = -190, and walls of 5000 give 40000; neither fits 1 to 32767, so the
// box stays empty instead of getting a clipped number.
TEST(ScreenChecks, SidingDefaultForANewEstimate)
{
    struct Case {
        const char* name;
        std::string walls, bearingRun, eavesRun;
        int wallHeight;
        std::string held;
        std::string after;
    };
    const Case cases[] = {
        {"(150 + (30 - 20) x 2) x 8", "150", "20", "30", 0, "", "1360"},
        {"10-ft walls", "150", "20", "30", 2, "", "1700"},
        {"a typed value is kept", "150", "20", "30", 0, "1400", "1400"},
        {"an unrounded zero counts as empty", "150", "20", "30", 0, "0.3", "1360"},
        {"negative leaves it empty", "150", "200", "30", 0, "", ""},
        {"0 leaves it empty", "", "", "", 0, "", ""},
        {"above 32767 leaves it empty", "5000", "0", "0", 0, "", ""},
        {"32767 is the largest default", "4095.875", "0", "0", 0, "", "32767"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool existing : {false, true}) {
            const auto loaded = existing ? test::loadStoredScreens({}) : test::loadNewScreens();
            SpecScreens& screens = loaded->screens;
            screens.setBoxText(0, c.walls);
            screens.setBoxText(2, c.bearingRun);
            screens.setBoxText(3, c.eavesRun);
            screens.setSelection(13, c.wallHeight);
            screens.setBoxText(48, c.held);
            check(screens, 5, 1, existing);
            EXPECT_EQ(screens.box(48).text, existing ? c.held : c.after) << (existing ? "stored" : "new");
        }
    }
}

// The check has to tell its own default from a typed value. While box 48 still holds the 1360 it
// wrote, walls of 160 give (160 + 20) x 8 = 1440. After 1500 is typed, walls of 170 would give
// 1520, yet 1500 stays.
TEST(ScreenChecks, SidingDefaultFollowsTheWallsUntilTheUserTypesOne)
{
    const auto loaded = filledScreens();
    SpecScreens& screens = loaded->screens;
    screens.setBoxText(0, "150");
    screens.setBoxText(2, "20");
    screens.setBoxText(3, "30");
    screens.setSelection(13, 0);
    screens.setBoxText(48, "");
    // A negative screen number holds back the focus but still writes the default.
    check(screens, -5, 1, false);
    EXPECT_EQ(screens.box(48).text, "1360");
    screens.setBoxText(0, "160");
    check(screens, 5, 1, false);
    EXPECT_EQ(screens.box(48).text, "1440") << "its own default is replaced";
    screens.setBoxText(48, "1500");
    screens.setBoxText(0, "170");
    check(screens, 5, 1, false);
    EXPECT_EQ(screens.box(48).text, "1500") << "the user's value is kept";
    // A default that leaves box 48 empty is then asked for.
    screens.setBoxText(48, "");
    // With equal runs the sum is 5000, and 5000 x 8 = 40000 is too large for a default. Screen 5
    // passes all the same, because box 48 is asked for on screen 10.
    screens.setBoxText(0, "5000");
    screens.setBoxText(3, "20");
    const Checked five = check(screens, 5, 1, false);
    EXPECT_TRUE(five.check.complete);
    EXPECT_EQ(screens.box(48).text, "");
    const Checked ten = check(screens, 10, 1, false);
    EXPECT_FALSE(ten.check.complete);
    EXPECT_EQ(ten.check.focusBox, std::optional<int>(48));
}

// An enabled entry is storable when it rounds to 0 through 32767. The first one outside that range
// is returned in screen order, and the joist flag tells which array the number belongs to: joist 7
// and box 7 are different entries.
TEST(ScreenChecks, FindUnstorableEntry)
{
    struct Case {
        const char* name;
        std::function<void(SpecScreens&)> set;
        std::optional<UnstorableEntry> found;
    };
    auto entry = [](int screen, bool joist, int box) { return std::optional(UnstorableEntry{screen, joist, box}); };
    const Case cases[] = {
        {"all storable", [](SpecScreens&) {}, std::nullopt},
        {"32767.4 stores 32767", [](SpecScreens& s) { s.setBoxText(47, "32767.4"); }, std::nullopt},
        {"32767.5 stores 32768", [](SpecScreens& s) { s.setBoxText(47, "32767.5"); }, entry(9, false, 47)},
        {"40000 left by a skipped check", [](SpecScreens& s) { s.setBoxText(3, "40000"); }, entry(2, false, 3)},
        {"-1", [](SpecScreens& s) { s.setBoxText(0, "-1"); }, entry(1, false, 0)},
        {"-0.5 stores 0", [](SpecScreens& s) { s.setBoxText(0, "-0.5"); }, std::nullopt},
        {"a disabled box is left alone",
         [](SpecScreens& s) {
             s.setBoxText(3, "40000");
             s.setBoxEnabled(3, false);
         },
         std::nullopt},
        {"a joist box", [](SpecScreens& s) { s.setJoistText(7, "99999"); }, entry(8, true, 7)},
        {"a disabled joist box", [](SpecScreens& s) {
             s.setJoistText(7, "99999");
             s.setJoistEnabled(7, false);
         },
         std::nullopt},
        {"a joist box before the next box",
         [](SpecScreens& s) {
             s.setBoxText(27, "-2");
             s.setJoistText(0, "-2");
         },
         entry(6, true, 0)},
        {"box order across screens",
         [](SpecScreens& s) {
             s.setBoxText(48, "40000");
             s.setBoxText(36, "40000");
         },
         entry(7, false, 36)},
        {"box 53", [](SpecScreens& s) { s.setBoxText(53, "1e6"); }, entry(10, false, 53)},
        // Its one writer keeps it to four digits; the store's clamp covers the rest.
        {"box 36's Tag is not examined", [](SpecScreens& s) { s.setBoxTag(36, "99999"); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto loaded = filledScreens();
        c.set(loaded->screens);
        const auto found = FindUnstorableEntry(loaded->screens);
        // This has to stop the case on a mismatch, since the lines below read both optionals after
        // testing one.
        ASSERT_EQ(found.has_value(), c.found.has_value());
        if (found) {
            EXPECT_EQ(found->screenIndex, c.found->screenIndex);
            EXPECT_EQ(found->joist, c.found->joist);
            EXPECT_EQ(found->box, c.found->box);
        }
    }
}

}  // namespace
}  // namespace qv
