#include "matlist/exterior_trim_rules.h"

#include "matlist/takeoff_line.h"

#include <algorithm>
#include <cmath>

namespace qv {

FasciaKind fasciaKindOf(std::string_view fasciaMaterial)
{
    if (ContainsUpper(fasciaMaterial, "VINYL"))
        return FasciaKind::Vinyl;
    if (ContainsUpper(fasciaMaterial, "COIL"))
        return FasciaKind::Coil;
    return FasciaKind::Wood;
}

OverhangValues overhangValuesOf(int overhangNo)
{
    if (overhangNo == 2)
        return {0.75, 24};
    if (overhangNo == 3)
        return {0.5, 16};
    return {1.0, 32};
}

std::string cornerBoardText(std::string_view cornerBoard, std::string_view inserted)
{
    // Cut so a text of fewer than three characters (a list entry typed short) still prints.
    const std::size_t cut = std::min<std::size_t>(3, cornerBoard.size());
    return std::string(cornerBoard.substr(0, cut)) + std::string(inserted) + std::string(cornerBoard.substr(cut));
}

double furringRowCount(double carportPorchArea)
{
    // The root of a negative value is no number; a damaged record gets the grid of area 0.
    return Floor(std::sqrt(std::max(carportPorchArea, 0.0))) + 1;
}

double gableSidingSquares(double gableArea)
{
    const double withWaste = gableArea * 1.1;
    const double hundreds = static_cast<double>(IntegerDivide(withWaste, 100));
    const double extraSquare = (withWaste / 100 - hundreds > 0.1) ? 1 : 0;
    // Kept: the floor is of the bare area, without the 10 %.
    return Floor(gableArea / 100) + extraSquare;
}

double vinylSidingSquares(double sidingArea)
{
    const double hundreds = static_cast<double>(IntegerDivide(sidingArea, 100));
    const double partSquare = (sidingArea / 100 - hundreds > 0) ? 1 : 0;
    return Floor(sidingArea / 100) + partSquare;
}

double zFlashingFeet(double extWallFeet, double extWallFeet2, double bearingRunFeet)
{
    // Adding 0.5 and rounding half to even lifts an odd count to the next even one.
    return roundHalfEven(extWallFeet + extWallFeet2 - 2 * bearingRunFeet + 0.5);
}

}  // namespace qv
