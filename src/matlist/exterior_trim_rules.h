// The small rules of the exterior trim section that more than one of its lines use: the fascia
// material class, the overhang values of the soffit, the corner-board texts and two square counts.
// It prints nothing; PrintExteriorTrim.cpp prints the lines in their order.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// The fascia material class. The material text is upper-cased first, so "Vinyl" and
// "vinyl" count; a text holding both words is Vinyl.
enum class FasciaKind { Vinyl, Coil, Wood };
FasciaKind fasciaKindOf(std::string_view fasciaMaterial);

// The soffit values of an overhang class: fascia feet / factor is the soffit area (12 in: x 1,
// 16 in: x 4/3, 24 in: x 2); feetPerSheet is the fascia feet one sheet of wood soffit covers.
struct OverhangValues {
    double factor = 1.0;
    double feetPerSheet = 32;
};
// OverhangNo 2 is 16 inches, 3 is 24 inches; any other value (0, 1, a damaged value) is 12 inches.
OverhangValues overhangValuesOf(int overhangNo);

// The corner board text with inserted after its first three characters: "5/4 PINE" with "X4"
// gives "5/4X4 PINE". A shorter text keeps what it has: "1" gives "1X4", "" gives "X4".
std::string cornerBoardText(std::string_view cornerBoard, std::string_view inserted);

// The furring strips of the carport and porch ceilings are laid out as an n by n grid with
// n = floor(square root of the area) + 1. A negative area, read from a damaged record, counts as 0.
double furringRowCount(double carportPorchArea);

// Squares of gable siding on a brick-veneer house: floor(GA / 100), plus one when the gable
// area with 10 % added passes its whole hundreds (rounded half to even) by more than 10 feet.
// Kept: the order of the steps, so 250 gives 3, 91 gives 0, 181 gives 2 but 182 gives 1.
double gableSidingSquares(double gableArea);

// Squares of vinyl siding: the area / 100 rounded up for an area of 0 or more (1250 gives 13).
double vinylSidingSquares(double sidingArea);

// The Z-flashing feet: the wall feet less twice the bearing run, raised to the next even number
// when odd (181 gives 182, 180 stays 180). Held wide, so no record value can overflow it.
double zFlashingFeet(double extWallFeet, double extWallFeet2, double bearingRunFeet);

}  // namespace qv
