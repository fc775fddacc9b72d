// Fixtures of the wall and 2nd floor sections: the pick-list texts they test, the sample plans
// of their golden documents and their price items (matlist_run.h runs the sections).
// The expected texts themselves stay in the tests and the golden files.
#pragma once

#include "records/estimate_record.h"
#include "support/matlist_fixtures.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

// Pick-list texts the shipped lists must carry for the wall sections and the 2nd floor floor
// system, as a choice text stores them (trimmed, cut at 20). The sections test "X4", "X6",
// the stud lengths 92, 93, 104, 105, 116, 117, "OSB", and in the joist texts "PRI", the depths
// 9 1/2, 11 7/8, 14 and the spacings 16, 19(.2), 24.
namespace WallsPickTexts {
// Lists 3 and 32, in this order: the garage sheathing picks 4X9 boards by these positions
// (3, 4, 9, 10 on a slab: the 9 ft walls; 5, 6, 11, 12 on a crawl space: the 10 ft walls).
inline constexpr std::array<std::string_view, 12> StudTypes{
    "2X4-92 5/8 INCH", "2X4-93 INCH",      "2X4-104 5/8 INCH", "2X4-105 INCH",
    "2X4-116 5/8 INCH", "2X4-117 INCH",    "2X6-92 5/8 INCH",  "2X6-93 INCH",
    "2X6-104 5/8 INCH", "2X6-105 INCH",    "2X6-116 5/8 INCH", "2X6-117 INCH"};
// List 4: "OSB" makes the 2nd floor's sheets 8 ft long.
inline constexpr std::array<std::string_view, 3> WallSheathings{"7/16 OSB", "1/2 CDX", "1/2 BLACKBOARD"};
// List 5: 1 let-in, 2 diagonal metal, 3 and on corner sheets.
inline constexpr std::array<std::string_view, 4> Bracings{"1X4 LET-IN BRACING", "DIAG. METAL BRACING", "1/2 CDX",
                                                          "7/16 OSB"};
inline constexpr std::array<std::string_view, 2> PlateGrades{"#2", "STUD"};  // list 2
// List 30: sawn joists first, then the I-joists cut at 20 as the 1st floor list has them.
inline constexpr std::array<std::string_view, 4> SecondFloorSawnJoists{"2X8", "2X10", "2X12", "2X6"};
inline constexpr std::array<std::string_view, 8> SecondFloorIJoists = ShippedPickTexts::IJoists;
}  // namespace WallsPickTexts

// The plans of the golden documents (Stories 2 for all but the slab house).
// One-story slab, attached garage, 2X4 92 5/8 studs (8 ft walls), lap siding, let-in bracing.
EstimateRecord slabWithGarageEstimate();
// Two-story crawl space with attached garage: 2X6 104 5/8 studs (9 ft) below, 2X6 92 5/8
// above, corner-sheet bracing, single-beam girder, 2X10 joists on the 2nd floor.
EstimateRecord twoStoryCrawlEstimate();
// One-and-a-half story slab with attic trusses: 2X4 116 5/8 studs (10 ft), vinyl, metal
// bracing, no garage; 9 1/2" 19.2 I-joists; 2X4 104 5/8 studs above.
EstimateRecord atticTrussEstimate();
// One-and-a-half story crawl space, field framed: 2X4 93 studs, brick, let-in bracing,
// 2X8 joists banded and bridged along 60 ft of knee walls, which the 2nd floor frames too.
EstimateRecord fieldFramedEstimate();

// Price items for the goldens' keys, level 2 the estimates' level. Some printed keys are
// left out on purpose, so their lines show no price line.
std::vector<PriceItemSpec> wallsPriceItems();

}  // namespace qv::test
