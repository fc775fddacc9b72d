/*
 * Turns the controls of the specification screens on and off to suit the plan type and the choices
 * made in the lists. Short codes name the controls, and SetControlsEnabled passes each number on
 * to the screens. ApplyPlanTypeRules sets list choices and turns nothing on, so it belongs first;
 * ApplyLineRule then turns controls on or off for one line by the current choices. The plan type
 * comes from the estimate's CheckFlags, the choices from the screens and, for a stored estimate,
 * also from its Specs.
 */
#include "entry/enable_rules.h"

#include "base/text_rules.h"
#include "entry/screen_paging.h"

#include <cmath>

namespace qv {

namespace PT = PlanTypeFlags;

namespace {

constexpr int On = -1;
constexpr int Off = 0;

// Plan types the rules test beyond the named masks.
constexpr std::int16_t OneStorySlabOrDetached = 0x21;
constexpr std::int16_t SlabOrDetached = 0x23;
constexpr std::int16_t CarportOrPorch = 0xC0;

// Bounds the numbers in SetControlsEnabled; an unknown array gives 0, so no number passes.
int arraySize(SpecControl array)
{
    switch (array) {
    case SpecControl::PickList: return PickListCount;
    case SpecControl::Box: return NumericBoxCount;
    case SpecControl::Line: return SpecLineCount;
    case SpecControl::JoistBox: return JoistBoxCount;
    }
    return 0;
}

void setEnabled(SpecScreens& screens, SpecControl array, int n, bool enabled)
{
    switch (array) {
    case SpecControl::PickList: screens.setListEnabled(n, enabled); break;
    case SpecControl::Box: screens.setBoxEnabled(n, enabled); break;
    case SpecControl::Line: screens.setLineEnabled(n, enabled); break;
    case SpecControl::JoistBox: screens.setJoistEnabled(n, enabled); break;
    }
}

int selectionOf(const SpecScreens& screens, int list) { return screens.list(list).selection; }

void setJoists(SpecScreens& screens, int first, int last, int enable)
{
    for (int m = first; m <= last; ++m)
        screens.setJoistEnabled(m, enable != 0);
}

void disable(SpecScreens& screens, std::initializer_list<std::string_view> codes)
{
    for (std::string_view code : codes)
        SetControlsEnabled(screens, code, Off);
}

void set(SpecScreens& screens, int enable, std::initializer_list<std::string_view> codes)
{
    for (std::string_view code : codes)
        SetControlsEnabled(screens, code, enable);
}

int onWhen(bool condition) { return condition ? On : Off; }

}  // namespace

// "C1528" gives the pick lists with numbers 15 and 28; "C152" would give 15 and 2. An empty code
// or another first letter leaves the array unset. No letter stands for the joist boxes, so the
// rules reach them through setJoists.
ControlCode readControlCode(std::string_view code)
{
    ControlCode read;
    if (code.empty())
        return read;
    switch (upperLatin1(code[0])) {
    case 'C': read.array = SpecControl::PickList; break;
    case 'T': read.array = SpecControl::Box; break;
    case 'L': read.array = SpecControl::Line; break;
    default: return read;
    }
    // Two characters a number, from the second character on; a last single one stands alone.
    for (std::size_t i = 1; i < code.size(); i += 2) {
        const double value = leadingNumber(code.substr(i, 2));
        read.numbers.push_back(static_cast<int>(roundHalfEven(value)));
    }
    return read;
}

void SetControlsEnabled(SpecScreens& screens, std::string_view code, int enable)
{
    const ControlCode read = readControlCode(code);
    if (!read.array)
        return;
    // A number outside the array is skipped without notice; setEnabled makes no check of its own.
    for (int n : read.numbers)
        if (n >= 0 && n < arraySize(*read.array))
            setEnabled(screens, *read.array, n, enable != 0);
}

void ApplyPlanTypeRules(SpecScreens& screens, EstimateRecord& estimate, bool existing)
{
    SpecScreens::Batch batch(screens);
    const std::int16_t flags = estimate.CheckFlags;
    // From here on controls are only turned off. What stays enabled is what was enabled on entry,
    // so a second call for another plan type does not undo the first.
    disable(screens, {"C14", "L18"});
    if (hasPlanFlag(flags, OneStorySlabOrDetached)) {
        screens.setSelection(28, 0);
        disable(screens, {"C0001161718192021222324252829303132",
                          "T040506070809101112131415161718192021222326272829303137383940414243444950",
                          "L0001202122232425262728293031323334353637383940414243444546474851525354555658656667686970717273747576778890"});
        setJoists(screens, 0, 9, Off);
    }
    if (hasPlanFlag(flags, PT::Slab2Story)) {
        screens.setSelection(28, 1);
        screens.setSelection(17, 0);
        disable(screens, {"C16171819202122232428", "T04050607080910111213141516171819202122232627282930",
                          "L2021222324252627282930313233343536373839404142434445464748515253545565"});
        // Joists 5 to 9 go with the second floor, so this plan keeps them; the one-story crawl
        // plan below keeps 0 to 4 and loses 5 to 9 instead.
        setJoists(screens, 0, 4, Off);
    }
    if (hasPlanFlag(flags, PT::Crawl1Story)) {
        screens.setSelection(28, 0);
        disable(screens, {"C152829303132", "T37383940414243444950", "L19656667686970717273747576778890"});
        setJoists(screens, 5, 9, Off);
    }
    if (hasPlanFlag(flags, PT::Crawl2Story)) {
        disable(screens, {"C1528", "L1965"});
        screens.setSelection(28, 1);
    }
    // List 26 is locked for every plan; the flag alone picks its entry, 0 with an attached garage
    // and 1 without.
    disable(screens, {"C26"});
    if (hasPlanFlag(flags, PT::AttachedGarage)) {
        screens.setSelection(26, 0);
        disable(screens, {"L57"});
    } else {
        screens.setSelection(26, 1);
        disable(screens, {"L57596061", "T323334"});
    }
    if (hasPlanFlag(flags, CarportOrPorch)) {
        screens.setSelection(27, 0);
        disable(screens, {"L62", "C27"});
    } else {
        screens.setSelection(27, 1);
        disable(screens, {"C27", "L626364", "T3536"});
    }
    if (hasPlanFlag(flags, PT::VinylOrBrickMask)) {
        if (hasPlanFlag(flags, PT::BrickVeneer)) {
            // The record changes along with the list. For a stored estimate the WallCoverNo tests
            // further down then see this 1.
            estimate.Specs.WallCoverNo = 1;
            screens.setSelection(34, 0);
        }
        disable(screens, {"C343536373839", "L8283848586898788", "T4849"});
    }
    if (!hasPlanFlag(flags, PT::HalfStoryMask))
        disable(screens, {"T5253", "L9293"});
    if (hasPlanFlag(flags, PT::HalfStoryAtticTrusses))
        disable(screens, {"T52", "L92"});
    if (!existing)
        return;

    // An estimate read from the file: the stored choices, not the lists.
    const EstimateSpecs& specs = estimate.Specs;
    if (specs.FoundationWallNo == 1)
        disable(screens, {"C2122", "L40414243444546", "T1920212223"});
    if (specs.DropGirderNo == 1)
        disable(screens, {"C20", "L343536373839", "T1415161718"});
    if (specs.OakFloorNo == 2)
        disable(screens, {"L58", "T31"});
    if (specs.FloorFraming2No == 2) {
        disable(screens, {"C30", "L676970717273", "T3738394041"});
        for (int m = 5; m <= 9; ++m)
            screens.setJoistVisible(m, false);
    }
    if (specs.WallCoverNo == 1)
        disable(screens, {"C36373839", "L848586878889", "T4849"});
    else if (specs.WallCoverNo == 2)
        disable(screens, {"C36", "L84"});
    else if (specs.WallCoverNo == 3)
        disable(screens, {"C3739", "L8589"});
}

bool hasLineRule(int lineId)
{
    switch (lineId) {
    case 4:
    case 20:
    case 21:
    case 33:
    case 48:
    case 56:
    case 66:
    case 82: return true;
    default: return false;
    }
}

namespace {

// Line 82, the wall cover: by the choice of combo1(34).
void applyWallCoverRule(SpecScreens& screens, RuleContext context)
{
    const bool twoStoryWalls = !hasPlanFlag(context.estimate.CheckFlags, PT::OneStoryMask);
    const auto secondFloorSiding = [&] {
        if (twoStoryWalls)
            set(screens, On, {"L88", "T49"});
    };
    // The sixth and seventh entries start a new estimate's siding area at "0".
    const auto zeroSidingArea = [&] {
        if (!context.existing)
            screens.setBoxText(48, "0");
    };
    switch (selectionOf(screens, 34)) {
    case 0:
    case 3:
        set(screens, On, {"C35", "L83"});
        set(screens, onWhen(selectionOf(screens, 10) == 4), {"C36", "L84"});
        set(screens, Off, {"C373839", "L8586878889", "T4849"});
        break;
    case 1:
        set(screens, Off, {"C3536", "L8384"});
        set(screens, On, {"C373839", "L85868789", "T48"});
        secondFloorSiding();
        break;
    case 5:
        set(screens, Off, {"C36", "L84"});
        set(screens, On, {"C35", "L83"});
        set(screens, On, {"C373839", "L85868789", "T48"});
        secondFloorSiding();
        zeroSidingArea();
        break;
    case 2:
    case 4:
        set(screens, On, {"C3638", "L848687", "T48"});
        set(screens, Off, {"C353739", "L838589"});
        secondFloorSiding();
        break;
    case 6:
        set(screens, On, {"C3638", "L848687", "T48"});
        set(screens, Off, {"C3739", "L8589"});
        set(screens, On, {"C35", "L83"});
        secondFloorSiding();
        zeroSidingArea();
        break;
    default: break;
    }
}

// Runs the rule of lineId; says whether a rule was applied.
bool applyRuleOf(SpecScreens& screens, RuleContext context, int lineId)
{
    const std::int16_t flags = context.estimate.CheckFlags;
    const bool crawlPlan = hasPlanFlag(flags, PT::CrawlMask);
    switch (lineId) {
    case 4:
        if (selectionOf(screens, 4) == 2) {
            // The choice goes to entry 0 before the list is locked, or an older choice would stay
            // where the user cannot change it.
            screens.setSelection(13, 0);
            set(screens, Off, {"C13", "L17"});
        } else {
            set(screens, On, {"C13", "L17"});
        }
        return true;
    case 20:
        // List 16 counts only on a crawl plan with entry 1 in list 14; otherwise lists 21 and 22
        // with their boxes and lines are left alone.
        if (crawlPlan && selectionOf(screens, 14) == 1) {
            set(screens, On, {"C23", "L47"});
            set(screens, onWhen(selectionOf(screens, 16) != 0), {"C2122", "T1920212223", "L40414243444546"});
        } else {
            set(screens, Off, {"C23", "L47"});
        }
        return true;
    case 21:
        // Returning false leaves the controls alone, so list 18 stays off on a two-story slab
        // plan, as ApplyPlanTypeRules left it.
        if (!crawlPlan)
            return false;
        set(screens, onWhen(selectionOf(screens, 17) != 0),
            {"C18", "L2223242526272829303132", "T04050607080910111213"});
        return true;
    case 33:
        if (!crawlPlan)
            return false;
        set(screens, onWhen(selectionOf(screens, 19) != 0), {"C20", "L343536373839", "T1415161718"});
        return true;
    case 48: {
        const int enable = onWhen(!hasPlanFlag(flags, SlabOrDetached));
        set(screens, enable, {"L5152535455", "T2627282930"});
        setJoists(screens, 0, 4, enable);
        return true;
    }
    case 56: set(screens, onWhen(selectionOf(screens, 25) == 0), {"L58", "T31"}); return true;
    case 66: {
        if (!hasPlanFlag(flags, PT::TwoStoryMask))
            return false;
        const int enable = onWhen(selectionOf(screens, 29) == 0);
        set(screens, enable, {"C30", "L676970717273", "T3738394041"});
        setJoists(screens, 5, 9, enable);
        return true;
    }
    case 82: applyWallCoverRule(screens, context); return true;
    default: return false;
    }
}

}  // namespace

void ApplyLineRule(SpecScreens& screens, RuleContext context, int lineId)
{
    SpecScreens::Batch batch(screens);
    // The marker goes from X to M at the first rule that acts, so later rules skip this redraw
    // until X is set again.
    if (applyRuleOf(screens, context, lineId) && screens.ChangeMarker == "X") {
        screens.ChangeMarker = "M";
        ShowScreen(screens, 0);
    }
    // The first rule after a Load draws the screen once.
    if (screens.ScreenShown != -1) {
        screens.ScreenShown = -1;
        ShowScreen(screens, 0);
    }
}

void ApplyPlanTypeAndLineRules(SpecScreens& screens, EstimateRecord& estimate, bool existing)
{
    SpecScreens::Batch batch(screens);
    ApplyPlanTypeRules(screens, estimate, existing);
    for (int line = 0; line < SpecLineCount; ++line)
        ApplyLineRule(screens, {estimate, existing}, line);
}

}  // namespace qv
