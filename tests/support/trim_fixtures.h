// Builders for the exterior trim tests: the pick-list texts the section compares or prints,
// the sample houses of the golden documents and their price items.
#pragma once

#include "records/estimate_record.h"
#include "support/matlist_fixtures.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

// Pick-list texts the shipped lists must carry for the exterior trim. The section tests
// "VINYL" and "COIL" in the fascia material and "VINYL" in the freize mould (upper-cased
// first), "10" in the freize board, and cuts the corner board after its third character.
namespace TrimPickTexts {
inline constexpr std::array<std::string_view, 3> FasciaMaterials{"VINYL FASCIA", "ALUM. COIL", "CEDAR"};  // list 8
inline constexpr std::array<std::string_view, 3> FasciaSizes{"1X6", "1X8", "2X8"};                      // list 9
inline constexpr std::array<std::string_view, 3> Soffits{"VINYL", "ALUM.", "3/8 ACX PLYWOOD"};          // list 10
inline constexpr std::array<std::string_view, 2> FreizeMoulds{"VINYL J-CHANNEL", "2-1/4 PINE CROWN"};   // list 11
inline constexpr std::array<std::string_view, 3> Overhangs{"12 INCH", "16 INCH", "24 INCH"};            // list 33
// Exactly five wall covers; entry 4 gets no siding lines.
inline constexpr std::array<std::string_view, 5> WallCovers{"BRICK VENEER", "PANEL SIDING", "LAP SIDING",
                                                            "STUCCO", "VINYL SIDING"};  // list 34
inline constexpr std::array<std::string_view, 3> FreizeBoards{"1X8", "1X10", "1X12"};  // list 35
// The place of a siding in list 36 picks its rule: 1-3 by the foot, 4-6 in 10.67 ft pieces,
// 7-8 in 16 ft pieces, 9 on in 8.25 ft pieces. The vinyl siding is in the same list.
inline constexpr std::array<std::string_view, 10> Sidings{
    "1X8 CEDAR BEVEL",    "1X10 CEDAR BEVEL",    "1X6 PINE DROP",      "HARDBOARD LAP 8IN",
    "HARDBOARD LAP 10IN", "HARDBOARD LAP 12IN",  "16' MASONITE LAP 8", "16' MASONITE LAP 10",
    "FIBER CEMENT 8-1/4", "D4 VINYL SIDING"};
inline constexpr std::array<std::string_view, 2> PanelSidings{"T1-11 8IN OC PINE", "7/16 SMART PANEL"};  // list 37
inline constexpr std::array<std::string_view, 2> CornerBoards{"5/4 PINE", "VINYL CORNER"};                // list 38
inline constexpr std::array<std::string_view, 3> PanelHeights{"4X8", "4X9", "4X10"};                      // list 39
}  // namespace TrimPickTexts

// A one-story crawl-space house with every measurement 0, grades "#2 SPF" (framing) and
// "#2 SYP" (plate), price level 2, OverhangNo 1 and CarportPorchNo 2.
EstimateRecord trimBaseEstimate();

// The houses of the golden documents (the quantities are worked out in the goldens' tests).
EstimateRecord brickVeneerWoodFasciaHouse();  // T 1, wood fascia, eaves entered
EstimateRecord brickVeneerCoilFasciaHouse();  // T 1, coil fascia, no eaves, 1X10 freize board
EstimateRecord panelSidingHouse(int panelHeightNo);  // T 2, vinyl fascia, one story
EstimateRecord twoStoryPanelSidingHouse();    // T 2, 4X9, two stories
EstimateRecord lapSidingCarportHouse();       // T 3, wood fascia, carport and porch
EstimateRecord vinylSidingHouse();            // T 5, vinyl fascia and mould, carport and porch
EstimateRecord twoStoryGableSidingHouse();    // T 1, vinyl fascia, two stories, gable siding

// The price items of the golden documents; "PVC TRIM COIL" is left out on purpose.
std::vector<PriceItemSpec> trimPriceItems();

}  // namespace qv::test
