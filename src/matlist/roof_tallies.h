// The tallies of a stick-framed roof over its 64 roof sections: ridge feet by rafter size,
// hip/valley and rafter pieces by board length, size and grade, and the roof-bracing feet.
// It prints nothing; PrintRoofSystem prints its lines from these tallies.
#pragma once

#include "records/estimate_record.h"

#include <array>
#include <cstdint>

namespace qv {

inline constexpr int RafterSizeCodes = 4;          // 0 2x6, 1 2x8, 2 2x10, 3 2x12
inline constexpr int RafterGradeCodes = 4;         // entries 0 to 3 of the framing-grade list
inline constexpr int RoofPitchCodes = 10;          // rise per foot = code + 3 inches
inline constexpr int RafterBoardClasses = 27;      // boards 8 to 60 ft
inline constexpr int HipValleyBoardClasses = 31;   // boards 8 to 68 ft

// Pieces by board class k (board 8 + 2k ft), then size code, then grade code.
template <int Classes>
using PieceTally = std::array<std::array<std::array<std::int32_t, RafterGradeCodes>, RafterSizeCodes>, Classes>;

// Held in 32 bits: the same as 16-bit tallies below their limit, and no failure above it.
// Every addition is still stored rounded half to even, so the order of the sections counts.
struct RoofTallies {
    std::array<std::int32_t, RafterSizeCodes> RidgeFeet{};
    PieceTally<HipValleyBoardClasses> HipValleyCount{};
    PieceTally<RafterBoardClasses> RafterCount{};
    std::int32_t BracingFeet = 0;
};

// sqrt((rise * run / 12)^2 + run^2) feet, rise in inches per foot of run.
double RafterLengthFeet(int risePerFoot, double runFeet);
// The hip or valley over a run: its plan sqrt(run * run * 2), its rise rise * run / 12.
double HipValleyLengthFeet(int risePerFoot, double runFeet);
// Class k of the shortest board of 8 + 2k ft strictly longer than lengthFeet (a length of
// exactly 16 ft takes the 18-ft board); -1 when no board of the classCount classes is long enough.
int BoardLengthClass(double lengthFeet, int classCount);

// A section is tallied when its type is 1 to 5 and its size, grade and pitch codes index the
// tables; anything else (0 of an unused element, bytes out of range) is skipped whole.
bool IsTalliedRoofSection(const RoofSection& section);
// Adds one section: ridge, bracing, rafter pieces, then hip and valley pieces.
void TallyRoofSection(const RoofSection& section, RoofTallies& tallies);
// All 64 elements in order, whatever the number of sections entered.
RoofTallies TallyRoofSections(const std::array<RoofSection, RoofSectionCount>& sections);

}  // namespace qv
