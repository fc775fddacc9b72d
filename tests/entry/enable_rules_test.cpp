/*
 * Checks which lists, boxes, labels and joist boxes of the specification screens are enabled after
 * the plan type and the user's choices have been applied. The rules read the CheckFlags and Specs
 * of an estimate and the list selections on the screens, then change enabled states, some
 * selections and a few texts. Plan-type steps come first and line rules after them, and a later
 * rule may switch back on what an earlier step disabled, so the order affects the result.
 * ChangeMarker and ScreenShown carry the click and redraw state between calls. Expected sets are
 * written in a short text notation that the fixtures parse and compare.
 */
#include "entry/enable_rules.h"

#include "entry/screen_paging.h"
#include "support/rules_fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace qv {
namespace {

using test::controlsText;
using test::disabledText;
using test::parseControls;

// Joins the selections in list order into one string, so a single comparison covers the whole set
// and a failure prints both rows side by side.
std::string selectionsOf(const SpecScreens& screens)
{
    std::string text;
    for (int list = 0; list < PickListCount; ++list)
        text += std::to_string(screens.list(list).selection) + " ";
    return text;
}

// Both name the same page, but the load writes two blanks before the 1 and the redraw one. That
// difference shows a redraw took place although the page did not change.
constexpr const char* LoadCounter = "Screen  1 Of  11";
constexpr const char* RedrawnCounter = "Screen 1 Of  11";

TEST(EnableRules, ChecklistSequenceForANewEstimateByPlanType)
{
    // Worked out from the plan-type steps and the line rules over the shipped defaults:
    // list 4 at 0 (sheathing), 14 at 1 (crawl space, forced), 16 at 1 (pier and curtain),
    // 17 at 2 (triple girder), 19 at 0 (no drop girder), 25 at 1 (no oak floor), 29 at 0
    // (floor joists), 34 at 4 (vinyl siding), 10 at 0 (vinyl soffit).
    struct Case {
        const char* name;
        // A sum of bits. In these rows 1 and 2 are one- and two-story slab, 4 and 8 one- and
        // two-story crawl space, 16 an attached garage, 32 a detached garage, 64 a carport, 512
        // brick veneer, 1024 field framing and 2048 attic trusses.
        std::int16_t flags;
        // C stands for lists, T for text boxes, L for labels and J for joist boxes, followed by
        // numbers and ranges. "C0-1,14" means lists 0, 1 and 14 are disabled and the other lists
        // enabled.
        std::string disabled;
        std::map<int, int> selections;  // 28, 26, 27 and 34 as the rules leave them
    };
    const Case cases[] = {
        {"one-story slab with attached garage", 1 + 16,
         "C0-1,14,16-32,35,37,39 T4-23,26-31,35-44,49-50,52-53 "
         "L0-1,18,20-48,51-58,62-77,83,85,88-90,92-93 J0-9",
         {{28, 0}, {26, 0}, {27, 1}, {34, 4}}},
        {"two-story slab", 2,
         "C14,16-24,26-28,35,37,39 T4-23,26-36,52-53 L18,20-48,51-55,57-65,83,85,89,92-93 J0-4",
         {{28, 1}, {26, 1}, {27, 1}, {34, 4}, {17, 0}}},
        {"one-story crawl space", 4,
         "C14-15,20,26-32,35,37,39 T14-18,31-44,49-50,52-53 L18-19,34-39,57-77,83,85,88-90,92-93 J5-9",
         {{28, 0}, {26, 1}, {27, 1}, {34, 4}, {17, 2}}},
        {"two-story crawl space", 8,
         "C14-15,20,26-28,35,37,39 T14-18,31-36,52-53 L18-19,34-39,57-65,83,85,89,92-93",
         {{28, 1}, {26, 1}, {27, 1}, {34, 4}}},
        {"crawl space, field framed", 8 + 1024,
         "C14-15,20,26-28,35,37,39 T14-18,31-36 L18-19,34-39,57-65,83,85,89",
         {{28, 1}, {26, 1}, {27, 1}}},
        {"slab, attic trusses", 2 + 2048,
         "C14,16-24,26-28,35,37,39 T4-23,26-36,52 L18,20-48,51-55,57-65,83,85,89,92 J0-4",
         {{28, 1}, {26, 1}, {27, 1}, {17, 0}}},
        {"slab with detached garage", 1 + 32,
         "C0-1,14,16-32,35,37,39 T4-23,26-44,49-50,52-53 L0-1,18,20-48,51-77,83,85,88-90,92-93 J0-9",
         {{28, 0}, {26, 1}, {27, 1}}},
        // The detached garage disables the girder and sill lines, and the crawl-space rules
        // of lines 20 and 21 switch them back on below their disabled choice lines.
        {"crawl space with detached garage", 4 + 32,
         "C0-1,14-17,19-20,24-32,35,37,39 T14-18,26-44,49-50,52-53 "
         "L0-1,18-21,33-39,48,51-77,83,85,88-90,92-93 J0-9",
         {{28, 0}, {26, 1}, {27, 1}}},
        {"slab with brick veneer", 1 + 512,
         "C0-1,14,16-32,34,36-39 T4-23,26-44,48-50,52-53 L0-1,18,20-48,51-77,82,84-90,92-93 J0-9",
         {{28, 0}, {26, 1}, {27, 1}, {34, 0}}},
        {"crawl space with carport", 4 + 64,
         "C14-15,20,26-32,35,37,39 T14-18,31-34,37-44,49-50,52-53 L18-19,34-39,57-62,65-77,83,85,88-90,92-93 J5-9",
         {{28, 0}, {26, 1}, {27, 0}}},
    };
    // Stays untouched as the picture of the defaults. Rows name the selections they care about,
    // and the rest must still equal this copy, so an unexpected change to another list fails too.
    const auto fresh = test::loadNewScreens();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto loaded = test::loadNewScreens();
        SpecScreens& screens = loaded->screens;
        ASSERT_EQ(screens.PageLabel, LoadCounter);
        // The checklist's OK writes the plan type after the Load cleared the estimate.
        loaded->estimate.CheckFlags = c.flags;
        ApplyPlanTypeAndLineRules(screens, loaded->estimate, false);
        EXPECT_EQ(disabledText(screens), controlsText(c.disabled));
        SpecScreens expected = fresh->screens;
        for (const auto& [list, index] : c.selections)
            expected.setSelection(list, index);
        EXPECT_EQ(selectionsOf(screens), selectionsOf(expected));
        // Brick veneer also reaches the record: flag 512 sets wall cover number 1, matching list
        // 34 at 0. Without the flag the number must stay 0, even though the list shows vinyl
        // siding.
        EXPECT_EQ(loaded->estimate.Specs.WallCoverNo, c.flags & 512 ? 1 : 0);
        EXPECT_EQ(screens.ChangeMarker, "");
        EXPECT_EQ(screens.PageLabel, RedrawnCounter) << "redrawn after the Load";
        EXPECT_EQ(screens.ScreenShown, -1);
        // Disabling is not hiding: on a slab J0-4 are disabled, but their visibility must be the
        // same as on the fresh screens.
        for (int m = 0; m < JoistBoxCount; ++m)
            EXPECT_EQ(screens.joistBox(m).visible, fresh->screens.joistBox(m).visible);
    }
}

TEST(EnableRules, StoredChoicesDisableTheirLines)
{
    // On a two-story crawl-space plan, whose own steps leave these lines alone.
    const std::string plan = "C14-15,26-28 T32-36,52-53 L18-19,57,59-65,92-93 ";
    struct Case {
        const char* name;
        EstimateSpecs specs;
        std::string added;
        bool joistsHidden;
    };
    // Builds a record of choices from one setter, so a row states just the field that differs from
    // the defaults.
    auto specs = [](auto set) {
        EstimateSpecs s;
        set(s);
        return s;
    };
    // Stored numbers count from 1 where list selections count from 0. Drop girder number 1 is
    // therefore the "no drop girder" entry at index 0, and floor framing number 2 is the trusses
    // entry at index 1.
    const Case cases[] = {
        {"nothing stored", {}, "", false},
        {"foundation wall", specs([](EstimateSpecs& s) { s.FoundationWallNo = 1; }), "C21-22 L40-46 T19-23", false},
        {"no drop girder", specs([](EstimateSpecs& s) { s.DropGirderNo = 1; }), "C20 L34-39 T14-18", false},
        {"no oak flooring", specs([](EstimateSpecs& s) { s.OakFloorNo = 2; }), "L58 T31", false},
        {"floor trusses", specs([](EstimateSpecs& s) { s.FloorFraming2No = 2; }), "C30 L67,69-73 T37-41", true},
        {"wall cover 1", specs([](EstimateSpecs& s) { s.WallCoverNo = 1; }), "C36-39 L84-89 T48-49", false},
        {"wall cover 2", specs([](EstimateSpecs& s) { s.WallCoverNo = 2; }), "C36 L84", false},
        {"wall cover 3", specs([](EstimateSpecs& s) { s.WallCoverNo = 3; }), "C37,39 L85,89", false},
        {"wall cover 4", specs([](EstimateSpecs& s) { s.WallCoverNo = 4; }), "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs a row with identical flags and choices as a new and as a stored estimate. The
        // stored choices may add to the disabled set in the stored run alone; in the new run the
        // plan's own set must come out unchanged.
        for (bool existing : {false, true}) {
            SCOPED_TRACE(existing ? "stored" : "new");
            EstimateRecord stored;
            stored.CheckFlags = 8;
            stored.Specs = c.specs;
            const auto loaded = existing ? test::loadStoredScreens(stored) : test::loadNewScreens();
            loaded->estimate.CheckFlags = stored.CheckFlags;
            loaded->estimate.Specs = stored.Specs;
            // Shows the joist boxes beforehand, so that a hidden box afterwards can only come from
            // the rule and not from the way the screens were loaded.
            for (int m = 0; m < JoistBoxCount; ++m)
                loaded->screens.setJoistVisible(m, true);
            ApplyPlanTypeRules(loaded->screens, loaded->estimate, existing);
            EXPECT_EQ(disabledText(loaded->screens), controlsText(plan + (existing ? c.added : "")));
            // Trusses hide the 2nd-floor joist boxes, not only disable them.
            for (int m = 0; m < JoistBoxCount; ++m)
                EXPECT_EQ(loaded->screens.joistBox(m).visible, !(existing && c.joistsHidden && m >= 5)) << m;
        }
    }
}

TEST(EnableRules, WallCoverLineByChoice)
{
    // Only the wall-cover controls C35-39, L83-89, T48-49 move; each case from both sides.
    struct Case {
        const char* name;
        int choice;
        int soffit;
        std::int16_t flags;
        bool existing;
        // Controls the rule must switch on; the next field holds those it must switch off. A
        // control in neither must keep its state. On one-story plans that holds for L88 and T49,
        // which the matching two-story rows list as on.
        std::string on;
        std::string off;
        std::string siding;  // box 48 after the rule, from "250"
    };
    // Brick veneer and stucco also look at the soffit in list 10: with hardboard at index 4, list
    // 36 is on, and with vinyl at 0 it is off. The sixth and seventh entries reset box 48 to "0"
    // on a new estimate but keep "250" on a stored one.
    const Case cases[] = {
        {"brick veneer, vinyl soffit", 0, 0, 1, false, "C35 L83", "C36-39 L84-89 T48-49", "250"},
        {"brick veneer, hardboard soffit", 0, 4, 1, false, "C35-36 L83-84", "C37-39 L85-89 T48-49", "250"},
        {"stucco, hardboard soffit", 3, 4, 8, false, "C35-36 L83-84", "C37-39 L85-89 T48-49", "250"},
        {"panel siding, one story", 1, 0, 1, false, "C37-39 L85-87,89 T48", "C35-36 L83-84", "250"},
        {"panel siding, two stories", 1, 0, 2, false, "C37-39 L85-89 T48-49", "C35-36 L83-84", "250"},
        {"lap siding, one story", 2, 4, 4, false, "C36,38 L84,86-87 T48", "C35,37,39 L83,85,89", "250"},
        {"vinyl siding, two stories", 4, 0, 8, false, "C36,38 L84,86-88 T48-49", "C35,37,39 L83,85,89", "250"},
        {"sixth entry, new", 5, 0, 2, false, "C35,37-39 L83,85-89 T48-49", "C36 L84", "0"},
        {"sixth entry, stored", 5, 0, 2, true, "C35,37-39 L83,85-89 T48-49", "C36 L84", "250"},
        {"seventh entry, new", 6, 0, 8, false, "C35-36,38 L83-84,86-88 T48-49", "C37,39 L85,89", "0"},
        {"seventh entry, stored, one story", 6, 0, 4, true, "C35-36,38 L83-84,86-87 T48", "C37,39 L85,89", "250"},
        {"no selection", -1, 0, 2, false, "", "", "250"},
        {"eighth entry", 7, 0, 2, false, "", "", "250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One starting state would hide half the mistakes: from all-off a missing disable goes
        // unnoticed, and from all-on a missing enable does.
        for (bool startEnabled : {false, true}) {
            const auto loaded = c.existing ? test::loadStoredScreens({}) : test::loadNewScreens();
            SpecScreens& screens = loaded->screens;
            // A fixture list: the shipped wall-cover list has five entries.
            for (const char* entry : {"SIXTH", "SEVENTH", "EIGHTH"})
                screens.appendEntry(34, entry);
            screens.setSelection(34, c.choice);
            screens.setSelection(10, c.soffit);
            screens.setBoxText(48, "250");
            // Marks the first redraw after the load as already done, so the rule starts from the
            // state that later calls see.
            screens.ScreenShown = -1;
            for (const char* code : {"C3536373839", "L83848586878889", "T4849"})
                SetControlsEnabled(screens, code, startEnabled ? -1 : 0);
            EstimateRecord estimate;
            estimate.CheckFlags = c.flags;
            ApplyLineRule(screens, {estimate, c.existing}, 82);
            // From all-on, exactly the off set should end up disabled. From all-off, the full set
            // stays disabled except for the on set, which the loop below removes. With both sets
            // empty, as for no selection, the start state must survive.
            test::ControlSet expected = parseControls(startEnabled ? c.off : "C35-39 L83-89 T48-49");
            if (!startEnabled)
                for (const auto& [letter, numbers] : parseControls(c.on))
                    for (int n : numbers)
                        expected[letter].erase(n);
            EXPECT_EQ(disabledText(screens), test::describe(expected)) << (startEnabled ? "from on" : "from off");
            EXPECT_EQ(screens.box(48).text, c.siding);
        }
    }
}

TEST(EnableRules, ClosingStepTurnsAClickIntoAChangeAndRedraws)
{
    struct Case {
        const char* name;
        int line;
        std::int16_t flags;
        std::string marker;
        int shown;
        std::string markerAfter;
        bool redrawn;
    };
    const Case cases[] = {
        {"first call after the Load redraws once", 0, 1, "", 0, "", true},
        {"a line without a rule after that does nothing", 1, 1, "", -1, "", false},
        {"a line without a rule keeps the click", 0, 1, "X", -1, "X", false},
        {"wall sheathing after a click", 4, 1, "X", -1, "M", true},
        {"an applied rule without a click", 4, 1, "", -1, "", false},
        {"an applied rule keeps an M", 56, 1, "M", -1, "M", false},
        {"major girder on a slab keeps the click", 21, 1, "X", -1, "X", false},
        {"major girder on a crawl space", 21, 4, "X", -1, "M", true},
        {"drop girder on a slab keeps the click", 33, 2, "X", -1, "X", false},
        {"2nd-floor framing on a one-story plan keeps the click", 66, 4, "X", -1, "X", false},
        {"2nd-floor framing on a two-story plan", 66, 8, "X", -1, "M", true},
        {"1st-floor joists on a slab", 48, 1, "X", -1, "M", true},
        {"a click right after the Load", 82, 1, "X", 0, "M", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto loaded = test::loadNewScreens();
        SpecScreens& screens = loaded->screens;
        screens.ChangeMarker = c.marker;
        screens.ScreenShown = c.shown;
        // Emptied so that any text found afterwards proves a redraw.
        screens.PageLabel.clear();
        EstimateRecord estimate;
        estimate.CheckFlags = c.flags;
        ApplyLineRule(screens, {estimate, false}, c.line);
        EXPECT_EQ(screens.ChangeMarker, c.markerAfter);
        EXPECT_EQ(screens.PageLabel.empty(), !c.redrawn);
        EXPECT_EQ(screens.ScreenShown, -1);
    }
}

TEST(EnableRules, LineRulesByChoice)
{
    EstimateRecord crawl;
    crawl.CheckFlags = 4;
    EstimateRecord slab;
    slab.CheckFlags = 1;
    EstimateRecord twoStory;
    twoStory.CheckFlags = 8;

    // Wall sheathing at its third entry takes the wall height to its first and disables it;
    // another sheathing enables it again without touching the selection.
    {
        const auto loaded = test::loadNewScreens();
        SpecScreens& screens = loaded->screens;
        screens.setSelection(4, 2);
        screens.setSelection(13, 2);
        ApplyLineRule(screens, {slab, false}, 4);
        EXPECT_EQ(screens.list(13).selection, 0);
        EXPECT_EQ(disabledText(screens), controlsText("C13 L17"));
        screens.setSelection(4, 1);
        // Moves the height off its first entry by hand. If re-enabling also reset the selection,
        // the check for 1 below would fail.
        screens.setSelection(13, 1);
        ApplyLineRule(screens, {slab, false}, 4);
        EXPECT_EQ(screens.list(13).selection, 1);
        EXPECT_EQ(disabledText(screens), controlsText(""));
    }

    struct Case {
        const char* name;
        // Refers to one of the three records declared above, which must therefore outlive the
        // table.
        const EstimateRecord& estimate;
        int line;
        std::map<int, int> selections;
        std::string disabled;  // from every control enabled
    };
    const Case cases[] = {
        {"foundation wall on a slab: mud sill off, sills kept", slab, 20, {{14, 1}, {16, 0}}, "C23 L47"},
        {"foundation wall, crawl space, foundation wall", crawl, 20, {{14, 1}, {16, 0}},
         "C21-22 T19-23 L40-46"},
        {"foundation wall, crawl space, piers", crawl, 20, {{14, 1}, {16, 1}}, ""},
        {"foundation wall, crawl space list at slab", crawl, 20, {{14, 0}, {16, 0}}, "C23 L47"},
        {"no major girder", crawl, 21, {{17, 0}}, "C18 L22-32 T4-13"},
        {"major girder with no selection", crawl, 21, {{17, -1}}, ""},
        {"major girder on a slab does nothing", slab, 21, {{17, 0}}, ""},
        {"no drop girder", crawl, 33, {{19, 0}}, "C20 L34-39 T14-18"},
        {"1st-floor joists on a slab", slab, 48, {}, "L51-55 T26-30 J0-4"},
        {"oak flooring no", slab, 56, {{25, 1}}, "L58 T31"},
        {"oak flooring yes", slab, 56, {{25, 0}}, ""},
        {"2nd-floor trusses", twoStory, 66, {{29, 1}}, "C30 L67,69-73 T37-41 J5-9"},
        {"2nd-floor trusses on a one-story plan do nothing", crawl, 66, {{29, 1}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto loaded = test::loadNewScreens();
        for (const auto& [list, index] : c.selections)
            loaded->screens.setSelection(list, index);
        ApplyLineRule(loaded->screens, {c.estimate, false}, c.line);
        EXPECT_EQ(disabledText(loaded->screens), controlsText(c.disabled));
    }

    // Floor joists again switch the 2nd-floor joists back on.
    const auto framing = test::loadNewScreens();
    // Goes through trusses first, because the joist controls start enabled and a direct call with
    // index 0 would prove nothing.
    framing->screens.setSelection(29, 1);
    ApplyLineRule(framing->screens, {twoStory, false}, 66);
    framing->screens.setSelection(29, 0);
    ApplyLineRule(framing->screens, {twoStory, false}, 66);
    EXPECT_EQ(disabledText(framing->screens), controlsText(""));
}

TEST(EnableRules, ControlCodes)
{
    struct Case {
        const char* name;
        std::string code;
        int enable;
        std::string disabled;  // from every control enabled
    };
    // A code is a letter followed by two-digit numbers, and a single last digit counts as a number
    // of its own: "C057" names lists 5 and 7. Letters are read as digits of value 0 in a pair, so
    // "T5" inside "C39T5" ends up as control 0. Numbers past the last list 39, box 53 or label 93
    // are dropped.
    const Case cases[] = {
        {"boxes by pairs", "T1920212223", 0, "T19-23"},
        {"lower case letter", "t1920212223", 0, "T19-23"},
        {"labels", "L0093", 0, "L0,93"},
        {"lists", "C05", 0, "C5"},
        {"a last single digit", "C057", 0, "C5,7"},
        {"another letter", "X05", 0, ""},
        {"no numbers", "T", 0, ""},
        {"empty", "", 0, ""},
        {"numbers past their array are ignored", "C3940", 0, "C39"},
        {"a pair without a number names control 0", "C39T5", 0, "C0,39"},
        {"past the boxes", "T53545599", 0, "T53"},
        {"past the labels", "L9394", 0, "L93"},
        {"any non-zero enables", "T05", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto loaded = test::loadNewScreens();
        SetControlsEnabled(loaded->screens, c.code, c.enable);
        EXPECT_EQ(disabledText(loaded->screens), controlsText(c.disabled));
    }
    EXPECT_TRUE(hasLineRule(82));
    EXPECT_FALSE(hasLineRule(0));
}

TEST(EnableRules, ChecklistSequenceForAStoredEstimate)
{
    // The restored choices, the stored-choice step and the line rules together, worked out
    // from the tables: lists come back as their stored number - 1 (0: none).
    struct Case {
        const char* name;
        std::int16_t flags;
        std::function<void(EstimateSpecs&)> stored;
        std::string disabled;
        std::map<int, int> selections;
        std::int16_t wallCover;
    };
    const Case cases[] = {
        // 7/16 sheathing's third entry takes the wall height back to 8 ft; no major girder,
        // a foundation wall and lap siding on a one-story crawl space.
        {"one-story crawl space, foundation wall, lap siding", 4,
         [](EstimateSpecs& s) {
             // Restores list 4 at index 2, the sheathing entry that forces the wall height. The
             // stored height number 2 would give index 1, but the rule takes list 13 back to 0 and
             // disables it.
             s.WallSheathingNo = 3;
             s.SoffitNo = 5;
             s.WallHeightNo = 2;
             s.FoundationWallNo = 1;
             s.MajorGirderNo = 1;
             s.DropGirderNo = 2;
             s.OakFloorNo = 1;
             s.WallCoverNo = 3;
         },
         "C13-15,18,21-22,26-32,35,37,39 T4-13,19-23,32-44,49-50,52-53 "
         "L17-19,22-32,40-46,57,59-77,83,85,88-90,92-93 J5-9",
         {{13, 0}, {17, 0}, {19, 1}, {25, 0}, {26, 1}, {27, 1}, {28, 0}, {34, 2}},
         3},
        {"field-framed crawl space, floor trusses, panel siding", 8 + 1024,
         [](EstimateSpecs& s) {
             // Number 2 restores list 16 at 1, so C21-22 stay enabled. Drop girder number 1
             // restores index 0 and switches off C20, and framing number 2 restores the trusses,
             // which switch off C30 and J5-9.
             s.FoundationWallNo = 2;
             s.MajorGirderNo = 3;
             s.DropGirderNo = 1;
             s.OakFloorNo = 2;
             s.FloorFraming2No = 2;
             s.WallCoverNo = 2;
         },
         "C14-15,20,26-28,30,35-36 T14-18,31-41 L18-19,34-39,57-65,67,69-73,83-84 J5-9",
         {{17, 2}, {26, 1}, {27, 1}, {28, 1}, {29, 1}, {34, 1}},
         2},
        {"two-story slab, garage, brick veneer over a stored vinyl", 2 + 16 + 512,
         [](EstimateSpecs& s) {
             s.OakFloorNo = 2;
             s.FloorFraming2No = 1;
             // The stored 5 would restore list 34 at 4, vinyl siding. Flag 512 overrides it, so
             // the list ends at 0 and the record at wall cover 1.
             s.WallCoverNo = 5;
         },
         "C14,16-24,26-28,34,36-39 T4-23,26-31,35-36,48-49,52-53 "
         "L18,20-48,51-55,57-58,62-65,82,84-89,92-93 J0-4",
         {{17, 0}, {26, 0}, {27, 1}, {28, 1}, {34, 0}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Flags and choices must be in the record before the screens are loaded from it, because
        // the load restores the selections that the line rules then read.
        EstimateRecord stored;
        stored.CheckFlags = c.flags;
        c.stored(stored.Specs);
        const auto loaded = test::loadStoredScreens(stored);
        SpecScreens& screens = loaded->screens;
        ApplyPlanTypeAndLineRules(screens, loaded->estimate, true);
        EXPECT_EQ(disabledText(screens), controlsText(c.disabled));
        for (const auto& [list, index] : c.selections)
            EXPECT_EQ(screens.list(list).selection, index) << "combo1(" << list << ")";
        EXPECT_EQ(loaded->estimate.Specs.WallCoverNo, c.wallCover);
    }
}

}  // namespace
}  // namespace qv
