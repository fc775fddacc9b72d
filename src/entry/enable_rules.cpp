#include "entry/enable_rules.h"

#include "base/text_rules.h"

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

int arraySize(ControlArray array)
{
    switch (array) {
    case ControlArray::Combo: return PickListCount;
    case ControlArray::Text: return NumericBoxCount;
    case ControlArray::Label: return SpecLineCount;
    }
    return 0;
}

void setJoists(ScreenControls& screens, int first, int last, int enable)
{
    for (int m = first; m <= last; ++m)
        screens.setJoistEnabled(m, enable != 0);
}

void disable(ScreenControls& screens, std::initializer_list<std::string_view> codes)
{
    for (std::string_view code : codes)
        SetControlsEnabled(screens, code, Off);
}

void set(ScreenControls& screens, int enable, std::initializer_list<std::string_view> codes)
{
    for (std::string_view code : codes)
        SetControlsEnabled(screens, code, enable);
}

int onWhen(bool condition) { return condition ? On : Off; }

}  // namespace

ControlCode readControlCode(std::string_view code)
{
    ControlCode read;
    if (code.empty())
        return read;
    switch (upperLatin1(code[0])) {
    case 'C': read.array = ControlArray::Combo; break;
    case 'T': read.array = ControlArray::Text; break;
    case 'L': read.array = ControlArray::Label; break;
    default: return read;
    }
    // Two characters a number, from the second character on; a last single one stands alone.
    for (std::size_t i = 1; i < code.size(); i += 2) {
        const double value = leadingNumber(code.substr(i, 2));
        read.numbers.push_back(static_cast<int>(roundHalfEven(value)));
    }
    return read;
}

void SetControlsEnabled(ScreenControls& screens, std::string_view code, int enable)
{
    const ControlCode read = readControlCode(code);
    if (!read.array)
        return;
    for (int n : read.numbers)
        if (n >= 0 && n < arraySize(*read.array))
            screens.setEnabled(*read.array, n, enable != 0);
}

void ApplyPlanTypeRules(ScreenControls& screens, EstimateRecord& estimate, bool existing)
{
    const std::int16_t flags = estimate.CheckFlags;
    disable(screens, {"C14", "L18"});
    if (hasPlanFlag(flags, OneStorySlabOrDetached)) {
        screens.select(28, 0);
        disable(screens, {"C0001161718192021222324252829303132",
                          "T040506070809101112131415161718192021222326272829303137383940414243444950",
                          "L0001202122232425262728293031323334353637383940414243444546474851525354555658656667686970717273747576778890"});
        setJoists(screens, 0, 9, Off);
    }
    if (hasPlanFlag(flags, PT::Slab2Story)) {
        screens.select(28, 1);
        screens.select(17, 0);
        disable(screens, {"C16171819202122232428", "T04050607080910111213141516171819202122232627282930",
                          "L2021222324252627282930313233343536373839404142434445464748515253545565"});
        setJoists(screens, 0, 4, Off);
    }
    if (hasPlanFlag(flags, PT::Crawl1Story)) {
        screens.select(28, 0);
        disable(screens, {"C152829303132", "T37383940414243444950", "L19656667686970717273747576778890"});
        setJoists(screens, 5, 9, Off);
    }
    if (hasPlanFlag(flags, PT::Crawl2Story)) {
        disable(screens, {"C1528", "L1965"});
        screens.select(28, 1);
    }
    disable(screens, {"C26"});
    if (hasPlanFlag(flags, PT::AttachedGarage)) {
        screens.select(26, 0);
        disable(screens, {"L57"});
    } else {
        screens.select(26, 1);
        disable(screens, {"L57596061", "T323334"});
    }
    if (hasPlanFlag(flags, CarportOrPorch)) {
        screens.select(27, 0);
        disable(screens, {"L62", "C27"});
    } else {
        screens.select(27, 1);
        disable(screens, {"C27", "L626364", "T3536"});
    }
    if (hasPlanFlag(flags, PT::VinylOrBrickMask)) {
        if (hasPlanFlag(flags, PT::BrickVeneer)) {
            estimate.Specs.WallCoverNo = 1;
            screens.select(34, 0);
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
void applyWallCoverRule(ScreenControls& screens, RuleContext context)
{
    const bool twoStoryWalls = !hasPlanFlag(context.estimate.CheckFlags, PT::OneStoryMask);
    const auto secondFloorSiding = [&] {
        if (twoStoryWalls)
            set(screens, On, {"L88", "T49"});
    };
    // The sixth and seventh entries start a new estimate's siding area at "0".
    const auto zeroSidingArea = [&] {
        if (!context.existing)
            screens.setText(48, "0");
    };
    switch (screens.selection(34)) {
    case 0:
    case 3:
        set(screens, On, {"C35", "L83"});
        set(screens, onWhen(screens.selection(10) == 4), {"C36", "L84"});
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
bool applyRuleOf(ScreenControls& screens, RuleContext context, int lineId)
{
    const std::int16_t flags = context.estimate.CheckFlags;
    const bool crawlPlan = hasPlanFlag(flags, PT::CrawlMask);
    switch (lineId) {
    case 4:
        if (screens.selection(4) == 2) {
            screens.select(13, 0);
            set(screens, Off, {"C13", "L17"});
        } else {
            set(screens, On, {"C13", "L17"});
        }
        return true;
    case 20:
        if (crawlPlan && screens.selection(14) == 1) {
            set(screens, On, {"C23", "L47"});
            set(screens, onWhen(screens.selection(16) != 0), {"C2122", "T1920212223", "L40414243444546"});
        } else {
            set(screens, Off, {"C23", "L47"});
        }
        return true;
    case 21:
        if (!crawlPlan)
            return false;
        set(screens, onWhen(screens.selection(17) != 0),
            {"C18", "L2223242526272829303132", "T04050607080910111213"});
        return true;
    case 33:
        if (!crawlPlan)
            return false;
        set(screens, onWhen(screens.selection(19) != 0), {"C20", "L343536373839", "T1415161718"});
        return true;
    case 48: {
        const int enable = onWhen(!hasPlanFlag(flags, SlabOrDetached));
        set(screens, enable, {"L5152535455", "T2627282930"});
        setJoists(screens, 0, 4, enable);
        return true;
    }
    case 56: set(screens, onWhen(screens.selection(25) == 0), {"L58", "T31"}); return true;
    case 66: {
        if (!hasPlanFlag(flags, PT::TwoStoryMask))
            return false;
        const int enable = onWhen(screens.selection(29) == 0);
        set(screens, enable, {"C30", "L676970717273", "T3738394041"});
        setJoists(screens, 5, 9, enable);
        return true;
    }
    case 82: applyWallCoverRule(screens, context); return true;
    default: return false;
    }
}

}  // namespace

void ApplyLineRule(ScreenControls& screens, RuleContext context, int lineId)
{
    if (applyRuleOf(screens, context, lineId) && screens.changeMarker() == "X") {
        screens.setChangeMarker("M");
        screens.showScreen(0);
    }
    // The first rule after a Load draws the screen once.
    if (screens.screenShown() != -1) {
        screens.setScreenShown(-1);
        screens.showScreen(0);
    }
}

}  // namespace qv
