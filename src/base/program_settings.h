// The fixed limits, file names, texts and colours set once at start.
// Colours are 24-bit &HBBGGRR values (blue byte first), as the forms give them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qv {

using Colour = std::uint32_t;  // &HBBGGRR: 0x0000FF is red

// The specification screens: lines 0 to 93, pick lists 0 to 39, numeric boxes 0 to 53.
inline constexpr int SpecLineMax = 93;
inline constexpr int ComboMax = 39;
inline constexpr int TextMax = 53;

struct ProgramSettings {
    std::string CustDbName = "customer.db";
    std::string CustIxName = "customer.ix";
    std::string EstDbName = "estimate.dbr";
    std::string EstIxName = "estimate.ix";
    std::string MessageTitle = "Quorvant Help Notice";
    std::string KeysHelpText = "or TAB To Move; ENTER=Execute F1=Help ALT+F2=Calculator  ESC=Exit";
};

// Set by the start form when it loads; read by forms loaded later.
struct ColourSettings {
    std::array<Colour, 2> ColorScheme{0xC0C0C0, 0xFFFFFF};
    Colour ComboColor = 0xFFFF00;
};

}  // namespace qv
