// The fixed limits, file names, texts and colours set once at start.
// Colours are 24-bit &HBBGGRR values (blue byte first), as the forms give them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qv {

using Colour = std::uint32_t;  // &HBBGGRR: 0x0000FF is red

struct ProgramSettings {
    int SpecLineMax = 93;
    int TextMax = 53;
    int ComboMax = 39;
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
