/*
 * Turns typed roof lengths into whole inches and back, and computes areas from the stored
 * sections. Text is checked for shape first, then converted, rounded half to even and checked
 * against the 16-bit range, so a refused entry comes back as no value instead of a wrong one. The
 * area code works from stored inches and pitch codes, holding its intermediate results in single
 * precision. The key rules look at one character at a time, which leaves the shape of the whole
 * text to ParseFeetInches.
 */
#include "entry/roof_sections.h"

#include "base/text_rules.h"
#include "records/byte_codec.h"

#include <cmath>
#include <cstdio>

namespace qv {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Empty, or digits with at most one point. Six whole digits or more (leading zeros aside) are
// past every 16-bit length already; refusing them here keeps the reader's range finite.
bool isLengthPart(std::string_view part)
{
    int digits = 0;
    int points = 0;
    int wholeDigits = 0;
    bool leadingZero = true;
    for (char c : part) {
        if (c == '.') {
            if (++points > 1)
                return false;
        } else if (isDigit(c)) {
            ++digits;
            // Zeros in front do not count until another digit has come: "000123" has three whole
            // digits, "0.5" none.
            if (points == 0 && !(leadingZero && c == '0')) {
                leadingZero = false;
                ++wholeDigits;
            }
        } else {
            return false;
        }
    }
    return part.empty() || (digits > 0 && wholeDigits < 6);
}

// Rounds before it checks the range, so 32767.4 is stored as 32767 while 32767.5 becomes 32768 and
// is refused. The check must precede the cast, which is undefined for a value out of range.
std::optional<std::int16_t> inchesIfStorable(double inches)
{
    const double rounded = roundHalfEven(inches);
    if (rounded < -32768 || rounded > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

bool passesControl(char typed) { return typed == 8 || typed == 127; }

KeyVerdict passIf(bool pass) { return {pass ? KeyOutcome::Pass : KeyOutcome::Drop, 0}; }

}  // namespace

std::optional<std::int16_t> ParseFeetInches(std::string_view text)
{
    const std::string trimmed = trimBlanks(text);
    const std::string_view whole(trimmed);
    const auto dash = whole.find('-');
    if (dash != std::string_view::npos) {
        // Both sides of the first "-" are checked apart; a second one is looked for in the rest,
        // so "5--100" is refused.
        const std::string_view after = whole.substr(dash + 1);
        if (after.find('-') != std::string_view::npos || !isLengthPart(whole.substr(0, dash)) || !isLengthPart(after))
            return std::nullopt;
        // The sum is held in single precision before it is rounded: 12-6.5 is 150.5, stored 150.
        const float sum = static_cast<float>(leadingNumber(whole) * 12 + leadingNumber(after.substr(0, 10)));
        return inchesIfStorable(sum);
    }
    if (!isLengthPart(whole))
        return std::nullopt;
    // Decimal feet go through single precision, which can settle a near tie: 4.7083334 x 12 is
    // 56.5000008, held as 56.5 and stored as 56, where double would give 57.
    if (whole.find('.') != std::string_view::npos) {
        const float product = static_cast<float>(leadingNumber(whole) * 12);
        return inchesIfStorable(product);
    }
    return inchesIfStorable(leadingNumber(whole) * 12);
}

// Two decimals are enough to read the same inches back: the text is at most 0.005 feet off, or
// 0.06 inch. For 7 inches ".58" gives 6.96, which rounds to 7 again.
std::string RoofLengthText(std::int16_t inches)
{
    if (inches <= 0)
        return {};
    // No twelfth of a foot falls on a half of the second decimal, so no tie can round here.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", inches / 12.0);
    std::string text(buffer);
    // Ends at the point at the latest, so zeros of the whole part stay: "120.00" becomes "120.".
    while (text.back() == '0')
        text.pop_back();
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    return text;
}

double RoofSectionAreaExact(const RoofSection& section, int pitchCode)
{
    // r, h, h^2 + r^2 and q are single precision; the product with the length is double.
    const float run = static_cast<float>(section.RafterRun / 12.0);
    // The pitch list begins at 3 / 12, so code 3 is a rise of 6. With a run of 168 inches, 14
    // feet, the height is 7 and the squares add up to 245.
    const int rise = pitchCode + 3;
    const float height = static_cast<float>(rise / 12.0 * run);
    const float squares = static_cast<float>(static_cast<double>(height) * height + static_cast<double>(run) * run);
    const float sloped = static_cast<float>(std::sqrt(1.0075 * squares));
    return section.SectionLength / 12.0 * sloped;
}

std::int32_t RoofSectionArea(const RoofSection& section, int pitchCode)
{
    return static_cast<std::int32_t>(std::floor(RoofSectionAreaExact(section, pitchCode)));
}

float RoofTotalArea(const std::array<RoofSection, RoofSectionCount>& sections, int currentIndex,
                    std::optional<int> currentPitch)
{
    // Exact areas are added and only the sum is rounded down; three whole areas of 628 would give
    // 1884, not 1885.
    float total = 0;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const RoofSection& section = sections[i];
        if (section.RoofType == 0)
            continue;
        // The default index of -1 matches no element, so each section then counts with its stored
        // pitch.
        const int pitch = static_cast<int>(i) == currentIndex && currentPitch ? *currentPitch : section.RoofPitch;
        total = static_cast<float>(total + RoofSectionAreaExact(section, pitch));
    }
    return std::floor(total);
}

// The text so far is ignored: a second "-" or point can be typed and is refused only when the box
// is read.
KeyVerdict RoofLengthKey(std::string_view, char typed)
{
    return passIf(isDigit(typed) || typed == '-' || typed == '.' || passesControl(typed));
}

KeyVerdict Joist2x6Key(std::string_view, char typed)
{
    return passIf(isDigit(typed) || typed == '.' || passesControl(typed));
}

KeyVerdict Joist2x8Key(std::string_view, char typed) { return passIf(isDigit(typed) || passesControl(typed)); }

// The later tests override the earlier ones. Section 1 of 3 gets NEXT only, 2 of 3 both, 3 of 3
// PREV only, and 1 of 1 neither.
SectionButtons SetSectionButtons(int current, int count)
{
    SectionButtons buttons{true, true};
    if (count < 2)
        buttons = {false, false};
    if (current == count) {
        buttons.next = false;
        if (count > 1)
            buttons.prev = true;
    }
    if (current < 2) {
        buttons.prev = false;
        if (count > 1)
            buttons.next = true;
    }
    return buttons;
}

std::string SignedNumberText(std::int64_t value)
{
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

}  // namespace qv
