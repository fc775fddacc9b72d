// Builders for the flooring, sheetrock and interior trim tests: the pick-list texts these
// sections compare or print, a bare house to vary, and the price items.
#pragma once

#include "records/estimate_record.h"
#include "support/matlist_fixtures.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

// Pick-list texts the finish sections compare or print.
// - The finish option (pick list 15, text only): the driver prints the finish sections of a
//   slab plan only when the trimmed text is exactly "FINISHED" (case-sensitive). The shipped
//   list holds it first, then "SHELL ONLY"; the tests' "UNFINISHED" stands for any other text.
// - Floor sheathing (list 1): its first two entries are the ones under which the flooring
//   section adds felt and particleboard (FloorSheathingNo 0 to 2).
// - Stud types (lists 3 and 32) in WallsPickTexts::StudTypes order: the sheetrock section
//   takes 8 ft walls from positions 1, 2, 7, 8, 9 ft from 3, 4, 9, 10, 10 ft from 5, 6, 11, 12,
//   and the 2nd floor factor 3.75 from positions 1, 2, 5, 6 and 4.1 from 3, 4, 7, 8.
// - Base moulds (both floors): any text, printed trimmed as the base line's item and used as
//   its price key. The tests' names are their own; the shipped lists 12 and 31 carry others
//   ("3-1/4 PINE COLONIAL" first), each with a price item of the same description.
namespace FinishPickTexts {
inline constexpr std::array<std::string_view, 2> FinishOptions{"FINISHED", "SHELL ONLY"};
inline constexpr std::array<std::string_view, 3> BaseMoulds{"3-1/4 COLONIAL BASE", "2-1/4 RANCH BASE",
                                                            "3-1/4 WM 623 BASE"};
}  // namespace FinishPickTexts

// A one-story crawl-space house with every measurement 0, FloorSheathingNo 1, OakFloorNo 2,
// GarageNo 2, StudTypeNo 1, base "3-1/4 COLONIAL BASE" on both floors, "FINISHED", level 2.
EstimateRecord finishBaseEstimate();

// The houses of the finish-section goldens (the figures are worked out in their test).
// Two-story crawl space, no garage: 1,200 + 800 sq ft, 200 of oak, 9 ft walls below (choice
// 3), factor 4.1 above (choice 3), base 306 and 267 Lft.
EstimateRecord finishTwoStoryCrawlHouse();
// Two-story slab, "FINISHED", garage 440 sq ft: 1,400 + 900 sq ft, 150 of oak, 10 ft walls
// below (choice 5), factor 3.75 above (choice 1), WM 623 base below, ranch base above.
EstimateRecord finishTwoStorySlabHouse();

// The complete houses of the whole-document goldens (every section worked out in their test).
// All three: trusses (no ceiling joists, no roof sections), no gables, stucco (no siding
// lines), cedar 1X6 fascia, pine crown, plywood soffit, 2X4-92 5/8 studs, let-in bracing.
// One-story crawl space on a foundation wall, "FINISHED": 1,200 sq ft, 2X10 joists.
EstimateRecord wholeCrawlFinishedHouse();
// Two-story slab with attached garage, "FINISHED": 1,000 + 900 sq ft, 100 of oak, 2X10
// joists and 2X4-104 5/8 studs upstairs (factor 4.1), garage 400 sq ft.
EstimateRecord wholeTwoStorySlabHouse();
// One-story slab with attached carport, "UNFINISHED": the finish sections do not print.
EstimateRecord wholeSlabUnfinishedHouse();
// The finish items and the 16d and 8d nails, at level 2.
std::vector<PriceItemSpec> wholeHousePriceItems();

// The finish sections' price items at level 2; "1-3/8 FIR FULL ROUND" is left out on purpose.
std::vector<PriceItemSpec> finishPriceItems();

}  // namespace qv::test
