#include "printing/print_dialog.h"

#include "base/text_rules.h"
#include "records/byte_codec.h"

#include <algorithm>

namespace qv {

namespace {

constexpr double Largest = 32767;

bool outOfRange(double n) { return n <= 0 || n > Largest; }

std::int16_t storedNumber(std::string_view text)
{
    // Held to the 16-bit range rather than wrapping.
    return static_cast<std::int16_t>(std::clamp(roundHalfEven(leadingNumber(text)), -32768.0, Largest));
}

bool isLast(std::string_view text) { return trimBlanks(text) == "LAST"; }

}  // namespace

KeyVerdict PrintDialogDigitKey(std::string_view, char typed)
{
    if (typed >= '0' && typed <= '9')
        return {};
    return {KeyOutcome::Drop};
}

RangeVerdict CheckFirstNumber(std::string_view fromText)
{
    if (outOfRange(leadingNumber(fromText)))
        return {std::string(RangeMessage), "1"};
    return {};
}

RangeVerdict CheckLastNumberRange(std::string_view toText)
{
    if (!isLast(toText) && outOfRange(leadingNumber(toText)))
        return {std::string(RangeMessage), "32767"};
    return {};
}

RangeVerdict CheckLastNumber(std::string_view fromText, std::string_view toText)
{
    if (isLast(toText))
        return {};
    if (RangeVerdict range = CheckLastNumberRange(toText); range.refused())
        return range;
    if (leadingNumber(fromText) > leadingNumber(toText))
        return {std::string(OrderMessage), std::nullopt};
    return {};
}

StoredRange RangeToStore(bool rangeShown, bool allChosen, std::string_view fromText, std::string_view toText)
{
    if (rangeShown && allChosen)
        return {1, LastCustomerInRange};
    StoredRange range{storedNumber(fromText), storedNumber(toText)};
    if (isLast(toText))
        range.to = LastCustomerInRange;
    return range;
}

void OptionPointerColours::overWorkSheet(int k)
{
    for (int j = 0; j < static_cast<int>(optWorkSheet.size()); ++j) {
        Colour& colour = optWorkSheet[static_cast<std::size_t>(j)];
        if (j == k) {
            if (colour == IdleBoxColour)
                colour = HoveredBoxColour;
        } else if (colour != IdleBoxColour) {
            colour = IdleBoxColour;
        }
    }
}

void OptionPointerColours::overCustOption(bool selectedOption)
{
    Colour& over = selectedOption ? optCustSel : optCustAll;
    if (over == HoveredBoxColour)
        return;
    over = HoveredBoxColour;
    (selectedOption ? optCustAll : optCustSel) = IdleBoxColour;
}

void OptionPointerColours::overWorkSheetFrame()
{
    for (Colour& colour : optWorkSheet)
        if (colour != IdleBoxColour)
            colour = IdleBoxColour;
}

void OptionPointerColours::overCustRangeFrame()
{
    for (Colour* colour : {&optCustAll, &optCustSel})
        if (*colour == HoveredBoxColour)
            *colour = IdleBoxColour;
}

}  // namespace qv
