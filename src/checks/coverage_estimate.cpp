/*
 * Builds filled-in estimates by layering: measurements and roof sections first, then the default
 * of each list, then the lists that depend on the plan type, and last the caller's choices. List
 * settings go through one function that writes the matching fields, so a later layer overwrites an
 * earlier one. The lists come from the shipped items, grouped once and then only read.
 */
#include "checks/coverage_estimate.h"

#include "records/byte_codec.h"

#include <array>

namespace qv {

namespace {

namespace F = PlanTypeFlags;

// Joist lengths ordered for the five bay classes: what a yard sells for spans of 8 to 16 ft.
constexpr std::array<FeetByLength, 3> JoistLengthSets{{{8, 10, 12, 14, 16}, {10, 12, 14, 16, 18}, {12, 14, 16, 18, 20}}};

// Writes one choice into the estimate. The three settings outside the lists are handled first,
// since no list entry backs them. A joist length place must be 1 to 3, as it indexes the sets
// directly; an unknown list or a place past its entries changes nothing.
void applyChoice(EstimateRecord& estimate, const ShippedLists& lists, const Choice& choice)
{
    EstimateSpecs& s = estimate.Specs;
    if (choice.list == JoistLengthChoice) {
        s.JoistLength = s.JoistLength2 = JoistLengthSets[static_cast<std::size_t>(choice.place - 1)];
        return;
    }
    // Place 1 gives the same 112 that fillMeasurements sets; any other place gives 0.
    if (choice.list == EavesChoice) {
        // Without eaves the roof and trim work from the eave run, and the freize board gets its coil.
        s.EaveFeet = static_cast<std::int16_t>(choice.place == 1 ? 112 : 0);
        return;
    }
    if (choice.list == RafterGradeChoice) {
        // Sections of type 0 are passed over, so the roof sections must be filled in before a
        // grade is chosen. Place 1 gives grade code 0.
        for (RoofSection& section : estimate.RoofSections) {
            if (section.RoofType != 0)
                section.RafterGrade = static_cast<std::uint8_t>(choice.place - 1);
        }
        return;
    }
    const auto found = lists.entries.find(choice.list);
    if (found == lists.entries.end() || choice.place < 1 || choice.place > static_cast<int>(found->second.size()))
        return;
    // The list number indexes the field table below, so a list that has entries but lies outside
    // the table is ignored.
    if (choice.list < 0 || choice.list >= PickListCount)
        return;
    // The table holds pointers to members of the specs. A list may set a number, a text, both or
    // neither, hence the two null tests.
    const PickListFields& fields = PickListFieldTable[static_cast<std::size_t>(choice.list)];
    if (fields.number != nullptr)
        s.*fields.number = static_cast<std::int16_t>(choice.place);
    // The text field is kept at exactly 20 characters: longer entries are cut, shorter ones
    // padded.
    if (fields.text != nullptr)
        s.*fields.text = padRight(found->second[static_cast<std::size_t>(choice.place - 1)].substr(0, 20), 20);
}

}  // namespace

// The highest place applyChoice takes for this list, so a caller can run from 1 to the count. An
// unknown list gives 0; the fixed counts must stay in step with what applyChoice accepts.
int choiceCount(const ShippedLists& lists, int list)
{
    if (list == JoistLengthChoice)
        return static_cast<int>(JoistLengthSets.size());
    if (list == RafterGradeChoice)
        return 4;
    if (list == EavesChoice)
        return 2;
    const auto found = lists.entries.find(list);
    return found == lists.entries.end() ? 0 : static_cast<int>(found->second.size());
}

namespace {

// Sections of every roof type, pitch and rafter size; runs of 6 to 13 ft give boards of 8 to 24 ft.
void addRoofSections(EstimateRecord& estimate)
{
    // Five types by four sizes use the first 20 sections, so RoofSections must hold at least that
    // many.
    std::size_t next = 0;
    for (int type = 1; type <= 5; ++type) {
        for (int size = 0; size < 4; ++size) {
            RoofSection& section = estimate.RoofSections[next++];
            section.RoofType = static_cast<std::uint8_t>(type);
            section.RafterGrade = 0;
            // Spreads the pitch codes: type 1 gets 4, 7, 0 and 3, and over the 20 sections each
            // code from 0 to 9 occurs.
            section.RoofPitch = static_cast<std::uint8_t>((type * 4 + size * 3) % 10);
            section.RafterSize = static_cast<std::uint8_t>(size);
            // Lengths are stored in inches, hence the factor 12: size 0 gives 240 and size 3 gives
            // 456.
            section.SectionLength = static_cast<std::int16_t>(12 * (20 + 6 * size));
            // For type 2 and size 3 the remainder of 8 by 8 is 0, which gives the shortest run, 72
            // inches.
            section.RafterRun = static_cast<std::int16_t>(12 * (6 + (type + 2 * size) % 8));
            section.LoadWallRun = static_cast<std::int16_t>(size == 3 ? 12 * 5 : 0);
        }
    }
}

void fillMeasurements(EstimateSpecs& s)
{
    s.ExtWallFeet = 188; s.CornerCount = 8; s.BearingRunFeet = 42; s.EaveRunFeet = 56;
    s.GirderFeet = {16, 20, 24, 28, 32}; s.GirderFeetExtraPly = {8, 10, 12, 14, 16};
    s.DropGirderFeet = {8, 10, 12, 14, 16}; s.SillFeet = {16, 20, 24, 28, 32};
    s.JoistBayFeet = {12, 20, 24, 28, 16}; s.JoistBayFeet2 = {10, 16, 20, 24, 12};
    // The middle set, the same as place 2 of JoistLengthChoice, stands unless a choice replaces
    // it.
    s.JoistLength = s.JoistLength2 = JoistLengthSets[1];
    // The two heated areas add up to 2,400 square feet.
    s.IntWallFeet = 164; s.HeatedArea = 1460; s.HeatedArea2 = 940; s.OakFloorArea = 240;
    s.GarageWallFeetA = 44; s.GarageWallFeetB = 22; s.GarageArea = 484;
    s.CarportPorchBeamFeet = 32; s.CarportPorchArea = 320; s.PorchOnlyArea = 128;
    s.ExtWallFeet2 = 146; s.IntWallFeet2 = 112; s.HeaderFeet = 96; s.FasciaFeet = 236; s.RoofArea = 2480;
    s.SidingArea = 1504; s.SidingArea2 = 1168; s.CornerCount2 = 6; s.GableArea = 312; s.KneeWallFeet = 36;
    s.EaveFeet = 112; s.ExtraBaseFeet2 = 12;
    s.CeilingJoist2x6Feet = {24, 40, 48, 56, 32}; s.CeilingJoist2x8Feet = {16, 20, 36, 28, 32};
    s.PriceLevel = std::string(1, '3');  // level 3, the middle of the five
}

}  // namespace

// Places follow the order of items, so reordering a list's items renumbers its choices.
ShippedLists listsOf(const std::vector<PickListItem>& items)
{
    ShippedLists lists;
    for (const PickListItem& item : items) {
        std::vector<std::string>& entries = lists.entries[item.ListNo];
        entries.push_back(trimBlanks(item.ItemText));
        // The first entry is taken as the default until a marked one, IsDefault -1, replaces it:
        // with the third entry marked, the place goes from 1 to 3. Of several marked entries the
        // last wins.
        if (item.IsDefault == -1 || entries.size() == 1)
            lists.defaultPlace[item.ListNo] = static_cast<int>(entries.size());
    }
    return lists;
}

// Built on the first call and kept for the program's life, so the reference stays valid.
const std::vector<std::int16_t>& coveredPlanTypes()
{
    static const std::vector<std::int16_t> plans{
        F::Slab1Story | F::AttachedGarage | F::AttachedPorch,
        F::Slab2Story | F::AttachedGarage | F::AttachedCarport,
        F::Crawl1Story | F::AttachedGarage | F::AttachedCarport | F::AttachedPorch,
        F::Crawl2Story | F::AttachedGarage | F::AttachedPorch,
        F::Crawl2Story | F::HalfStoryFieldFramed | F::DetachedGarage,
        F::Crawl2Story | F::HalfStoryAtticTrusses | F::BrickVeneer,
        F::Slab1Story | F::DetachedGarage | F::WholeHouseVinyl,
        F::Crawl1Story,
    };
    return plans;
}

EstimateRecord coverageEstimate(std::int16_t checkFlags, const ShippedLists& lists, const std::vector<Choice>& choices)
{
    EstimateRecord estimate;
    estimate.CustomerNumber = 0;
    estimate.PlanNumber = padRight("COVERAGE", 15);
    estimate.PlanDate = padRight("12-19-2026", 10);
    estimate.CheckFlags = checkFlags;
    fillMeasurements(estimate.Specs);
    addRoofSections(estimate);
    // Must come after the measurements and sections, which would otherwise overwrite what the
    // lists set.
    for (const auto& [list, place] : lists.defaultPlace)
        applyChoice(estimate, lists, {list, place});
    // The defaults are marked in the file; lists set from the plan type follow it.
    const bool slab = hasPlanFlag(checkFlags, F::SlabMask);
    const bool twoStory = hasPlanFlag(checkFlags, F::Slab2Story | F::Crawl2Story);
    // These four replace the defaults just applied: a slab plan puts list 14 at place 1, a crawl
    // plan at place 2. They come before the caller's choices, which may still change them.
    applyChoice(estimate, lists, {14, slab ? 1 : 2});
    applyChoice(estimate, lists, {26, hasPlanFlag(checkFlags, F::AttachedGarage) ? 1 : 2});
    applyChoice(estimate, lists, {27, hasPlanFlag(checkFlags, F::AttachedCarport | F::AttachedPorch) ? 1 : 2});
    applyChoice(estimate, lists, {28, twoStory ? 2 : 1});
    for (const Choice& choice : choices)
        applyChoice(estimate, lists, choice);
    // Applied last, so a brick veneer plan has list 34 at place 1 even when the choices name
    // another.
    if (hasPlanFlag(checkFlags, F::BrickVeneer))
        applyChoice(estimate, lists, {34, 1});
    return estimate;
}

}  // namespace qv
