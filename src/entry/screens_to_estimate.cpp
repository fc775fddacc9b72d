/*
 * Copies the controls' state into the estimate's Specs, with the field tables pairing each control
 * number with its member. Texts are turned into 16-bit numbers by storedBoxValue; the screens are
 * only read.
 */
#include "entry/screens_to_estimate.h"

#include "base/text_rules.h"
#include "records/byte_codec.h"

#include <cmath>

namespace qv {

std::int16_t storedBoxValue(std::string_view text)
{
    const double value = roundHalfEven(leadingNumber(text));
    if (std::isnan(value))
        return 0;
    // Both limits are tested on the rounded double before the cast, because converting a double
    // outside the 16-bit range is undefined.
    if (value <= -32768.0)
        return -32768;
    if (value >= 32767.0)
        return 32767;
    return static_cast<std::int16_t>(value);
}

void ScreensToEstimate(const SpecScreens& screens, EstimateRecord& estimate)
{
    EstimateSpecs& specs = estimate.Specs;
    for (int n = 0; n < NumericBoxCount; ++n)
        boxValue(specs, NumericBoxFieldTable[static_cast<std::size_t>(n)]) = storedBoxValue(screens.box(n).text);
    for (int m = 0; m < JoistBoxCount; ++m)
        boxValue(specs, JoistBoxFieldTable[static_cast<std::size_t>(m)]) = storedBoxValue(screens.joistBox(m).text);
    boxValue(specs, PorchAreaTagField) = storedBoxValue(screens.box(PorchAreaBox).tag);
    for (int n = 0; n < PickListCount; ++n) {
        const PickListFields& fields = PickListFieldTable[static_cast<std::size_t>(n)];
        // Trimming comes before the cut, so blanks it removes do not use up any of the 20
        // characters.
        if (fields.text != nullptr)
            specs.*fields.text = padRight(trimBlanks(screens.listText(n)).substr(0, 20), 20);
    }
    for (int n = 0; n < PickListCount; ++n) {
        const PickListFields& fields = PickListFieldTable[static_cast<std::size_t>(n)];
        if (fields.number != nullptr)
            specs.*fields.number = static_cast<std::int16_t>(screens.list(n).selection + 1);
    }
}

}  // namespace qv
