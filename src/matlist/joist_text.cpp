/*
 * Repairs joist descriptions and derives from them, by plain substring search, the price key,
 * spacing factor, rim board and blocking texts. The functions share no state, and the order of
 * tests inside each decides which match wins.
 */
#include "matlist/joist_text.h"

#include "matlist/takeoff_line.h"

namespace qv {

std::string RepairedJoistText(std::string joist)
{
    if (Contains(joist, "9 1/2") && Contains(joist, "19.2"))
        joist = "9 1/2\" PRI-400 19.2\" OC";
    // Appends to what is there, so a second call on a repaired 11 7/8" text would add the ending
    // again.
    if (Contains(joist, "11 7/8") && Contains(joist, "19.2"))
        joist += " OC";
    if (Contains(joist, "11 7/8") && Contains(joist, "16"))
        joist += "C";
    if (Contains(joist, "11 7/8") && Contains(joist, "24"))
        joist += "C";
    return joist;
}

bool IsIJoistText(std::string_view joist) { return Contains(joist, "PRI"); }

std::string IJoistPriceKey(std::string_view joist)
{
    if (Contains(joist, "9 1/2"))
        return "9 1/2\" PRI-400 I JOIST";
    if (Contains(joist, "11 7/8"))
        return "11 7/8\" PRI-400 I JOIST";
    if (Contains(joist, "14"))
        return "14\" PRI-400 I JOIST";
    return std::string(NoPriceKey);
}

double IJoistSpacingFactor(std::string_view joist)
{
    if (Contains(joist, "16"))
        return 0.75;
    if (Contains(joist, "19"))
        return static_cast<double>(0.63f);
    if (Contains(joist, "24"))
        return 0.5;
    return 0;
}

std::string RimBoardText(std::string_view joist)
{
    // Without a quote the depth is empty and the result starts with the blank before "X".
    const std::size_t quote = joist.find('"');
    const std::string_view depth = quote == std::string_view::npos ? std::string_view() : joist.substr(0, quote + 1);
    return std::string(depth) + " X 1 1/8 X 24' RIM BOARD";
}

std::string IJoistBlockingText(std::string_view joist)
{
    constexpr std::string_view Series = "PRI-400";
    const std::size_t at = joist.find(Series);
    if (at == std::string_view::npos)
        return std::string(joist.substr(0, 6));
    // Drops the spacing: 9 1/2" PRI-400 19.2" OC gives 9 1/2" PRI-400.
    return std::string(joist.substr(0, at + Series.size()));
}

}  // namespace qv
