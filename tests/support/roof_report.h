// The roof system section run alone on the shared report fixture: an estimate with the roof
// texts filled, roof sections as the takeoff stores them, and the line picked by its note.
// It builds no whole materials list (matlist_fixtures.h has the shared builders).
#pragma once

#include "support/matlist_fixtures.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

// Pick-list texts the roof tests print, for the shipped pick lists to carry:
// list 0 (framing grade; entries 0 to 3 also name the rafter-grade codes 0 to 3):
//   "#2 SYP", "#2 SPF", "#2 HEM-FIR", "#2 DOUG FIR-LARCH" (ShippedPickTexts::FramingGrades);
// list 2 (plate grade) "#2 SYP" (a test text: the shipped list 2 holds "#2" and "STUD");
// list 4 (wall sheathing) "1/2 OSB"; list 6 (roof sheathing) "1/2 CDX"; list 7 (roofing)
// "25 YR. 3-TAB" (choice 1), "ARCH. 30 YR." (choice 3), "METAL 26 GA." (choice 4);
// list 9 (fascia size) "1X6", "1X8", "2X6", "2X10".
namespace RoofPickTexts {
inline constexpr std::string_view PlateGrade = "#2 SYP";
inline constexpr std::string_view WallSheathing = "1/2 OSB";
inline constexpr std::string_view RoofSheathing = "1/2 CDX";
inline constexpr std::string_view Shingles = "25 YR. 3-TAB";
inline constexpr std::string_view Architectural = "ARCH. 30 YR.";
inline constexpr std::string_view Metal = "METAL 26 GA.";
inline constexpr std::array<std::string_view, 4> FasciaSizes{"1X6", "1X8", "2X6", "2X10"};
}  // namespace RoofPickTexts

// A roof section as the takeoff stores it; lengths in inches.
RoofSection roofSection(int type, int grade, int pitchCode, int sizeCode, int lengthInches, int runInches,
                        int loadWallInches = 0);

// Plan "R-500", one-story crawl space; the roof texts above blank-padded to 20 (framing and
// plate grade "#2 SYP", fascia "1X6", roofing choice 1), wall cover 3, price level "1";
// every roof measurement 0 and no roof section.
EstimateRecord roofEstimate();

// The report fixture as a section finds it after the first page header: page 1 done, 18 lines.
struct RoofFixture {
    ReportFixture report;

    RoofFixture();
    EstimateRecord& estimate() { return report.estimate; }
    EstimateSpecs& specs() { return report.estimate.Specs; }
    void setAdjustment(int slot, int percent) { report.setAdjustment(slot, percent); }
    // Runs PrintRoofSystem once into a fresh document; returns every line ("<FF>" at a page end).
    std::vector<std::string> run(std::uint16_t mask = RoofSystemBit);
};

// The price items of the roof goldens at level 1: one decoy "1/2 CDX" (the sheathing is priced
// by "4X8- " and its name), none for "2X10- 18 #2 SYP" (that line gets no price line).
std::vector<PriceItemSpec> roofPriceItems();

// The one printed line holding note from column 59 on; empty when none; fails when several do.
std::string lineWithNote(const std::vector<std::string>& lines, std::string_view note);

}  // namespace qv::test
