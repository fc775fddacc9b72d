#include "entry/enable_rules.h"

#include "entry/fake_screens.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

namespace qv {
namespace {

using test::FakeScreens;

// Controls written as "C0-1,14 T4-23 L18 J0-9": letter, then numbers and ranges.
using ControlSet = std::map<char, std::set<int>>;

ControlSet parseControls(const std::string& text)
{
    ControlSet set{{'C', {}}, {'T', {}}, {'L', {}}, {'J', {}}};
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        std::istringstream items(word.substr(1));
        std::string item;
        while (std::getline(items, item, ',')) {
            const auto dash = item.find('-');
            const int first = std::stoi(item.substr(0, dash));
            const int last = dash == std::string::npos ? first : std::stoi(item.substr(dash + 1));
            for (int n = first; n <= last; ++n)
                set[word[0]].insert(n);
        }
    }
    return set;
}

std::string describe(const ControlSet& set)
{
    std::string text;
    for (const auto& [letter, numbers] : set) {
        text += letter;
        for (auto it = numbers.begin(); it != numbers.end();) {
            int last = *it;
            auto next = std::next(it);
            while (next != numbers.end() && *next == last + 1)
                last = *next++;
            text += (it == numbers.begin() ? "" : ",") + std::to_string(*it);
            if (last != *it)
                text += "-" + std::to_string(last);
            it = next;
        }
        text += " ";
    }
    return text;
}

ControlSet disabledOf(const FakeScreens& screens)
{
    ControlSet set{{'C', {}}, {'T', {}}, {'L', {}}, {'J', {}}};
    for (int n = 0; n < PickListCount; ++n)
        if (!screens.combos[n])
            set['C'].insert(n);
    for (int n = 0; n < NumericBoxCount; ++n)
        if (!screens.texts[n])
            set['T'].insert(n);
    for (int n = 0; n < SpecLineCount; ++n)
        if (!screens.labels[n])
            set['L'].insert(n);
    for (int m = 0; m < JoistBoxCount; ++m)
        if (!screens.joists[m])
            set['J'].insert(m);
    return set;
}

std::string selectionsOf(const FakeScreens& screens)
{
    std::string text;
    for (int list = 0; list < PickListCount; ++list)
        text += std::to_string(screens.selections[list]) + " ";
    return text;
}

// The checklist's sequence after the screens' Load.
void runChecklistSequence(FakeScreens& screens, EstimateRecord& estimate, bool existing)
{
    ApplyPlanTypeRules(screens, estimate, existing);
    for (int line = 0; line < SpecLineCount; ++line)
        ApplyLineRule(screens, {estimate, existing}, line);
}

TEST(EnableRules, ChecklistSequenceForANewEstimateByPlanType)
{
    // Worked out from the plan-type steps and the line rules over the shipped defaults:
    // list 4 at 0 (sheathing), 14 at 1 (crawl space, forced), 16 at 1 (pier and curtain),
    // 17 at 2 (triple girder), 19 at 0 (no drop girder), 25 at 1 (no oak floor), 29 at 0
    // (floor joists), 34 at 4 (vinyl siding), 10 at 0 (vinyl soffit).
    struct Case {
        const char* name;
        std::int16_t flags;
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeScreens screens;
        const FakeScreens loaded;
        EstimateRecord estimate;
        estimate.CheckFlags = c.flags;
        runChecklistSequence(screens, estimate, false);
        EXPECT_EQ(describe(disabledOf(screens)), describe(parseControls(c.disabled)));
        FakeScreens expected = loaded;
        for (const auto& [list, index] : c.selections)
            expected.selections[list] = index;
        EXPECT_EQ(selectionsOf(screens), selectionsOf(expected));
        EXPECT_EQ(estimate.Specs.WallCoverNo, c.flags & 512 ? 1 : 0);
        EXPECT_EQ(screens.marker, "");
        EXPECT_EQ(screens.redraws, std::vector<int>{0}) << "one redraw after the Load";
        EXPECT_EQ(screens.joistShown, loaded.joistShown);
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
    auto specs = [](auto set) {
        EstimateSpecs s;
        set(s);
        return s;
    };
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
        for (bool existing : {false, true}) {
            SCOPED_TRACE(existing ? "stored" : "new");
            FakeScreens screens;
            EstimateRecord estimate;
            estimate.CheckFlags = 8;
            estimate.Specs = c.specs;
            ApplyPlanTypeRules(screens, estimate, existing);
            EXPECT_EQ(describe(disabledOf(screens)), describe(parseControls(plan + (existing ? c.added : ""))));
            for (int m = 5; m <= 9; ++m)
                EXPECT_EQ(screens.joistShown[m], false);
            EXPECT_EQ(screens.redraws, std::vector<int>{});
        }
    }
    // The trusses' joist boxes are hidden, not only disabled.
    FakeScreens screens;
    screens.joistShown.fill(true);
    EstimateRecord estimate;
    estimate.CheckFlags = 8;
    estimate.Specs.FloorFraming2No = 2;
    ApplyPlanTypeRules(screens, estimate, true);
    const std::array<bool, JoistBoxCount> visible{true, true, true, true, true, false, false, false, false, false};
    EXPECT_EQ(screens.joistShown, visible);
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
        std::string on;
        std::string off;
        std::string siding;  // box 48 after the rule, from "250"
    };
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
        for (bool startEnabled : {false, true}) {
            FakeScreens screens;
            screens.entryCounts[34] = 8;  // a fixture list: the shipped one has five entries
            screens.selections[34] = c.choice;
            screens.selections[10] = c.soffit;
            screens.boxTexts[48] = "250";
            for (const char* code : {"C3536373839", "L83848586878889", "T4849"})
                SetControlsEnabled(screens, code, startEnabled ? -1 : 0);
            EstimateRecord estimate;
            estimate.CheckFlags = c.flags;
            ApplyLineRule(screens, {estimate, c.existing}, 82);
            ControlSet expected = parseControls(startEnabled ? c.off : "C35-39 L83-89 T48-49");
            if (!startEnabled)
                for (const auto& [letter, numbers] : parseControls(c.on))
                    for (int n : numbers)
                        expected[letter].erase(n);
            EXPECT_EQ(describe(disabledOf(screens)), describe(expected)) << (startEnabled ? "from on" : "from off");
            EXPECT_EQ(screens.boxTexts[48], c.siding);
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
        std::vector<int> redraws;
    };
    const Case cases[] = {
        {"first call after the Load redraws once", 0, 1, "", 0, "", {0}},
        {"a line without a rule after that does nothing", 1, 1, "", -1, "", {}},
        {"a line without a rule keeps the click", 0, 1, "X", -1, "X", {}},
        {"wall sheathing after a click", 4, 1, "X", -1, "M", {0}},
        {"an applied rule without a click", 4, 1, "", -1, "", {}},
        {"an applied rule keeps an M", 56, 1, "M", -1, "M", {}},
        {"major girder on a slab keeps the click", 21, 1, "X", -1, "X", {}},
        {"major girder on a crawl space", 21, 4, "X", -1, "M", {0}},
        {"drop girder on a slab keeps the click", 33, 2, "X", -1, "X", {}},
        {"2nd-floor framing on a one-story plan keeps the click", 66, 4, "X", -1, "X", {}},
        {"2nd-floor framing on a two-story plan", 66, 8, "X", -1, "M", {0}},
        {"1st-floor joists on a slab", 48, 1, "X", -1, "M", {0}},
        {"a click right after the Load redraws twice", 82, 1, "X", 0, "M", {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeScreens screens;
        screens.marker = c.marker;
        screens.shown = c.shown;
        EstimateRecord estimate;
        estimate.CheckFlags = c.flags;
        ApplyLineRule(screens, {estimate, false}, c.line);
        EXPECT_EQ(screens.marker, c.markerAfter);
        EXPECT_EQ(screens.redraws, c.redraws);
        EXPECT_EQ(screens.shown, -1);
    }
}

TEST(EnableRules, LineRulesByChoice)
{
    EstimateRecord crawl;
    crawl.CheckFlags = 4;
    EstimateRecord slab;
    slab.CheckFlags = 1;

    // Wall sheathing at its third entry takes the wall height to its first and disables it;
    // another sheathing enables it again without touching the selection.
    FakeScreens screens;
    screens.shown = -1;
    screens.selections[4] = 2;
    screens.selections[13] = 2;
    ApplyLineRule(screens, {slab, false}, 4);
    EXPECT_EQ(screens.selections[13], 0);
    EXPECT_EQ(describe(disabledOf(screens)), describe(parseControls("C13 L17")));
    screens.selections[4] = 1;
    screens.selections[13] = 1;
    ApplyLineRule(screens, {slab, false}, 4);
    EXPECT_EQ(screens.selections[13], 1);
    EXPECT_EQ(describe(disabledOf(screens)), describe(parseControls("")));

    struct Case {
        const char* name;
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeScreens each;
        each.shown = -1;
        for (const auto& [list, index] : c.selections)
            each.selections[list] = index;
        ApplyLineRule(each, {c.estimate, false}, c.line);
        EXPECT_EQ(describe(disabledOf(each)), describe(parseControls(c.disabled)));
    }

    // 2nd-floor framing: trusses switch the 2nd-floor joists and their joist boxes off.
    EstimateRecord twoStory;
    twoStory.CheckFlags = 8;
    FakeScreens framing;
    framing.shown = -1;
    framing.selections[29] = 1;
    ApplyLineRule(framing, {twoStory, false}, 66);
    EXPECT_EQ(describe(disabledOf(framing)), describe(parseControls("C30 L67,69-73 T37-41 J5-9")));
    framing.selections[29] = 0;
    ApplyLineRule(framing, {twoStory, false}, 66);
    EXPECT_EQ(describe(disabledOf(framing)), describe(parseControls("")));
}

TEST(EnableRules, ControlCodes)
{
    struct Case {
        const char* name;
        std::string code;
        int enable;
        std::string disabled;  // from every control enabled
    };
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
        FakeScreens screens;
        SetControlsEnabled(screens, c.code, c.enable);
        EXPECT_EQ(describe(disabledOf(screens)), describe(parseControls(c.disabled)));
    }
    EXPECT_TRUE(hasLineRule(82));
    EXPECT_FALSE(hasLineRule(0));
}

}  // namespace
}  // namespace qv
