#include "records/estimate_record.h"
#include "records/estimate_specs.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace qv {
namespace {

// The record offsets at which writing through a table entry changed bytes, first to last.
std::vector<std::size_t> changedOffsets(const EstimateRecord& before, const EstimateRecord& after)
{
    const EstimateRecordBytes a = encodeEstimateRecord(before);
    const EstimateRecordBytes b = encodeEstimateRecord(after);
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            changed.push_back(i);
    }
    return changed;
}

// Where a 16-bit value written through the entry lands: its two bytes, or nothing.
std::optional<std::size_t> numberOffset(const auto& write)
{
    const EstimateRecord blank;
    EstimateRecord record;
    write(record.Specs, std::int16_t{0x0A0B});
    const std::vector<std::size_t> changed = changedOffsets(blank, record);
    if (changed.empty())
        return std::nullopt;
    EXPECT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed.back(), changed.front() + 1);
    return changed.front();
}

struct ListCase {
    int list;
    int number;  // -1: the list keeps no choice number
    int text;    // -1: the list keeps no text
};

// Offsets written out by hand from the record layout.
constexpr ListCase ListCases[] = {
    {0, 29, 31},    {1, 51, 53},    {2, 73, 75},    {3, 95, 97},    {4, 117, 119},  {5, 139, 141},
    {6, 161, 163},  {7, 183, 185},  {8, 205, 207},  {9, 227, 229},  {10, 249, 251}, {11, 271, 273},
    {12, 293, 295}, {13, 323, -1},  {14, 325, -1},  {15, -1, 327},  {16, 347, -1},  {17, 349, -1},
    {18, 351, 353}, {19, 383, -1},  {20, 385, 387}, {21, 417, -1},  {22, 419, 421}, {23, 451, 453},
    {24, 473, 475}, {25, 511, -1},  {26, 515, -1},  {27, 523, -1},  {28, 529, -1},  {29, 531, -1},
    {30, 533, 535}, {31, 565, 567}, {32, 591, 593}, {33, 619, -1},  {34, 621, -1},  {35, 623, 625},
    {36, 645, 647}, {37, 667, 669}, {38, 689, 691}, {39, 715, -1},
};
static_assert(std::size(ListCases) == PickListCount);

TEST(EstimateFieldTables, EveryPickListWritesItsNumberAndTextAtTheirOffsets)
{
    for (const ListCase& c : ListCases) {
        SCOPED_TRACE("pick list " + std::to_string(c.list));
        const PickListFields& fields = PickListFieldTable[static_cast<std::size_t>(c.list)];
        const auto number = numberOffset([&](EstimateSpecs& s, std::int16_t v) {
            if (fields.number != nullptr)
                s.*fields.number = v;
        });
        EXPECT_EQ(number.value_or(-1), static_cast<std::size_t>(c.number == -1 ? -1 : c.number));

        EstimateRecord record;
        if (fields.text != nullptr)
            record.Specs.*fields.text = std::string(20, 'X');
        const std::vector<std::size_t> changed = changedOffsets(EstimateRecord{}, record);
        if (c.text == -1) {
            EXPECT_TRUE(changed.empty());
        } else {
            ASSERT_EQ(changed.size(), 20u);
            EXPECT_EQ(changed.front(), static_cast<std::size_t>(c.text));
            EXPECT_EQ(changed.back(), static_cast<std::size_t>(c.text + 19));
        }
    }
}

// Box n's offset; the five-length rows run 8 ft first, two bytes apart.
constexpr int BoxOffsets[NumericBoxCount] = {
    315, 317, 319, 321,            // exterior walls, corners, bearing run, eave run
    373, 375, 377, 379, 381,       // girder
    728, 730, 732, 734, 736,       // girder, one ply more
    407, 409, 411, 413, 415,       // drop girder
    441, 443, 445, 447, 449,       // sill
    505, 507,                      // interior walls, heated area
    495, 497, 499, 501, 503,       // 1st-floor joist bays
    513, 517, 519, 521, 525, 527,  // oak, garage walls A and B, garage area, beams, carport and porch area
    555, 557, 559, 561, 563,       // 2nd-floor joist bays
    587, 589, 509,                 // 2nd floor: exterior walls, interior walls, heated area
    613, 615, 617, 711, 713, 717, 719, 721, 726,
};
constexpr int JoistBoxOffsets[JoistBoxCount] = {760, 762, 764, 766, 768, 770, 772, 774, 776, 778};

TEST(EstimateFieldTables, EveryNumericBoxWritesItsFieldAtItsOffset)
{
    const auto offsetOf = [](const NumericBoxField& field) {
        return numberOffset([&](EstimateSpecs& s, std::int16_t v) { boxValue(s, field) = v; });
    };
    for (int n = 0; n < NumericBoxCount; ++n) {
        SCOPED_TRACE("numeric box " + std::to_string(n));
        EXPECT_EQ(offsetOf(NumericBoxFieldTable[static_cast<std::size_t>(n)]),
                  std::optional<std::size_t>(static_cast<std::size_t>(BoxOffsets[n])));
    }
    for (int m = 0; m < JoistBoxCount; ++m) {
        SCOPED_TRACE("joist box " + std::to_string(m));
        EXPECT_EQ(offsetOf(JoistBoxFieldTable[static_cast<std::size_t>(m)]),
                  std::optional<std::size_t>(static_cast<std::size_t>(JoistBoxOffsets[m])));
    }
    EXPECT_EQ(offsetOf(PorchAreaTagField), std::optional<std::size_t>(758)) << "the Tag of box 36";
}

TEST(EstimateFieldTables, ConstBoxValueReadsWhatTheWriterWrote)
{
    EstimateSpecs specs;
    boxValue(specs, NumericBoxFieldTable[8]) = 16;
    boxValue(specs, JoistBoxFieldTable[9]) = -3;
    const EstimateSpecs& view = specs;
    EXPECT_EQ(boxValue(view, NumericBoxFieldTable[8]), 16);
    EXPECT_EQ(specs.GirderFeet[4], 16) << "box 8 is the 16-ft girder";
    EXPECT_EQ(boxValue(view, JoistBoxFieldTable[9]), -3);
    EXPECT_EQ(specs.JoistLength2[4], -3);
}

}  // namespace
}  // namespace qv
