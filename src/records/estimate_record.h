// The estimate record of estimate.dbr (1462 bytes): plan header, specification block and the
// 64 roof sections, with the plan-type bits and the codecs. The estimate file and its index are
// estimate_file.h; this file reads and writes no file.
#pragma once

#include "records/estimate_specs.h"
#include "records/record_layout.h"

#include <array>
#include <cstdint>
#include <string>

namespace qv {

inline constexpr std::size_t EstimateRecordSize = 1462;
inline constexpr std::size_t RoofSectionSize = 10;
inline constexpr std::size_t RoofSectionCount = 64;
inline constexpr std::size_t RoofSectionsOffset = 822;

// The plan-type bit set held in CheckFlags. A stored plan has exactly one of the four
// foundation bits; the two half-story bits belong to plans whose Stories is 2.
namespace PlanTypeFlags {
inline constexpr std::int16_t Slab1Story = 1;
inline constexpr std::int16_t Slab2Story = 2;
inline constexpr std::int16_t Crawl1Story = 4;
inline constexpr std::int16_t Crawl2Story = 8;
inline constexpr std::int16_t AttachedGarage = 16;
inline constexpr std::int16_t DetachedGarage = 32;
inline constexpr std::int16_t AttachedCarport = 64;
inline constexpr std::int16_t AttachedPorch = 128;
inline constexpr std::int16_t WholeHouseVinyl = 256;
inline constexpr std::int16_t BrickVeneer = 512;
inline constexpr std::int16_t HalfStoryFieldFramed = 1024;
inline constexpr std::int16_t HalfStoryAtticTrusses = 2048;

inline constexpr std::int16_t SlabMask = 0x3;
inline constexpr std::int16_t CrawlMask = 0xC;
inline constexpr std::int16_t OneStoryMask = 0x5;
inline constexpr std::int16_t TwoStoryMask = 0xA;
inline constexpr std::int16_t HalfStoryMask = 0xC00;
inline constexpr std::int16_t VinylOrBrickMask = 0x300;
}  // namespace PlanTypeFlags

inline bool hasPlanFlag(std::int16_t checkFlags, std::int16_t mask) { return (checkFlags & mask) != 0; }

// One roof plane of the roof takeoff. The four codes are one byte each on disk.
struct RoofSection {
    std::uint8_t RoofType = 0;     // 1 gable, 2 gable w/ valley, 3 hip, 4 hip w/ valley, 5 shed; 0 unused
    std::uint8_t RafterGrade = 0;  // 0 "#2 SYP", 1 "#2 SPF", 2 "#2 HEM-FIR", 3 "#2 DOUG FIR-LARCH"
    std::uint8_t RoofPitch = 0;    // rise per foot of run = code + 3 inches
    std::uint8_t RafterSize = 0;   // 0 2x6, 1 2x8, 2 2x10, 3 2x12
    std::int16_t SectionLength = 0;  // inches
    std::int16_t RafterRun = 0;      // inches
    std::int16_t LoadWallRun = 0;    // inches from the peak to a load-bearing wall; 0 = one-piece rafters

    bool operator==(const RoofSection&) const = default;
};

RoofSection decodeRoofSection(ConstBytes bytes, std::size_t offset);
void encodeRoofSection(const RoofSection& section, Bytes bytes, std::size_t offset);

struct EstimateRecord {
    std::int16_t CustomerNumber = 0;  // 0 = no customer on file: the company prints instead
    std::string PlanNumber = unfilledText(15);
    std::string PlanDate = unfilledText(10);
    std::int16_t CheckFlags = 0;  // PlanTypeFlags
    EstimateSpecs Specs;
    std::array<RoofSection, RoofSectionCount> RoofSections{};  // element 0 is roof section 1

    bool operator==(const EstimateRecord&) const = default;
};

inline constexpr std::array<FieldLayout<EstimateRecord>, 4> EstimateHeaderLayout{{
    int16Field("CustomerNumber", 0, &EstimateRecord::CustomerNumber),
    textField("PlanNumber", 2, 15, &EstimateRecord::PlanNumber),
    textField("PlanDate", 17, 10, &EstimateRecord::PlanDate),
    int16Field("CheckFlags", 27, &EstimateRecord::CheckFlags),
}};
static_assert(layoutIsPacked(EstimateHeaderLayout, 0, EstimateSpecsOffset));
static_assert(EstimateSpecsOffset + EstimateSpecsSize == RoofSectionsOffset);
static_assert(RoofSectionsOffset + RoofSectionCount * RoofSectionSize == EstimateRecordSize);

using EstimateRecordBytes = std::array<std::uint8_t, EstimateRecordSize>;

EstimateRecord decodeEstimateRecord(ConstBytes bytes);
EstimateRecordBytes encodeEstimateRecord(const EstimateRecord& record);

}  // namespace qv
