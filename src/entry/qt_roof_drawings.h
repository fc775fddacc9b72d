// The line drawings of the estimate entry: the five stick-framed roof types of the roof
// takeoff (plan views marked with the two lengths the user types) and the overhang-and-pitch
// diagram of the preliminary measurements' viewer. Pictures only; no form here.
#pragma once

#include <QPixmap>
#include <QSize>

#include <cstdint>

namespace qv {

// The lengths' colours, the same as the takeoff's boxes (&HBBGGRR).
inline constexpr std::uint32_t SectionLengthColour = 0xFF0000;  // blue: "Length of rafter run section"
inline constexpr std::uint32_t RafterRunColour = 0x008000;      // green: "Linear feet of rafter run"

// Titles of the drawings, roof type codes 1 to 5.
const char* roofDrawingTitle(int roofType);

// The drawing of roof type 1 to 5 at the given size.
QPixmap roofTypeDrawing(int roofType, QSize size);

// A roof edge over a wall: the pitch as a green 6/12 triangle, the overhang as a blue 16".
QPixmap overhangPitchDrawing(QSize size);

}  // namespace qv
