/*
 * Turns nine typed measurements into fascia, roof and gable figures and writes them to the
 * specification screens and the estimate. setText stores what is typed, while gotFocus and
 * lostFocus make the last row ask first for a count and then for that many spans. ok checks the
 * enabled rows, gathers them through inputs, passes them to ComputePreliminaryResults and stores
 * the outcome. The focus calls share a countdown and the span list, so they must arrive in the
 * order the user moves.
 */
#include "entry/preliminary_measurements.h"

#include "base/text_rules.h"
#include "records/byte_codec.h"

#include <cmath>

namespace qv {

namespace {

struct RowDesign {
    std::string_view caption;
    int maxChars;
    std::int16_t enabledBy;  // 0: always enabled
};

// The position in this table is the row number: inputs reads rows 0 to 7 by index and GableRow is
// 8, so reordering entries would feed the wrong figures to the formulas.
constexpr std::array<RowDesign, PreliminaryRowCount> RowDesigns{{
    {"Square footage of heated area first floor:", 5, 0},
    {"Square footage of all porches:", 4, PlanTypeFlags::AttachedPorch},
    {"Square footage of carport:", 4, PlanTypeFlags::AttachedCarport},
    {"Square footage of garage/storage:", 4, PlanTypeFlags::AttachedGarage},
    {"Pitch of roof in inches per foot:", 2, 0},
    {"Total linear footage of eaves:", 4, 0},
    {"Total lineal footage of rakes with fascia:", 4, 0},
    {"Roof overhang in inches:", 2, 0},
    {GableCountCaption, 3, 0},
}};

constexpr std::string_view DetachedGarageCaption = "Square Footage of Detatched Garage:";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A whole number as the screens' boxes take it: digits, no blank in front.
std::string wholeText(double value) { return std::to_string(static_cast<std::int64_t>(value)); }

}  // namespace

PreliminaryResults ComputePreliminaryResults(const PreliminaryInputs& in)
{
    const double heated = in.heated, porch = in.porch, carport = in.carport, garage = in.garage;
    const double pitch = in.pitch, eaves = in.eaves, rakes = in.rakes, overhang = in.overhang;
    PreliminaryResults out;
    out.eaveFeet = static_cast<std::int16_t>(roundHalfEven(eaves));

    // Exactly 20 inches goes with the 16-inch class: the classes meet there and 20 is nearer 16.
    if (overhang < 14.5) {
        out.overhangClass = 0;
        out.overhangWidth = 12;
    } else if (overhang <= 20) {
        out.overhangClass = 1;
        out.overhangWidth = 16;
    } else {
        out.overhangClass = 2;
        out.overhangWidth = 24;
    }

    // The rakes raised to the slope of the roof, plus the eaves.
    const double halfRakes = rakes / 2;
    // With pitch 6, rakes 40 and eaves 100, half the rakes is 20 and rises 10, so the length is 2
    // * sqrt(100 + 400) + 100 = 144.72 and fascia becomes 144.
    out.fasciaLength = 2 * std::sqrt(std::pow(pitch * halfRakes / 12, 2) + halfRakes * halfRakes) + eaves;
    out.fascia = static_cast<std::int64_t>(std::floor(out.fasciaLength));

    // Both slopes of a gable roof over a square of the footprint, plus the overhang strip.
    const double footprint = heated * 1.02 + garage + carport + porch;
    const double halfSide = 0.5 * std::sqrt(footprint);
    // The added 0.5 makes the later floor round to the nearest whole number. A footprint of 400
    // with pitch 0, a 12-inch overhang and 80 feet of fascia gives 400 + 80 + 0.5, so roof is 480.
    out.roofArea = 4 * halfSide * std::sqrt(std::pow(pitch * halfSide / 12, 2) + halfSide * halfSide) +
                   out.overhangWidth * out.fasciaLength / 12 + 0.5;
    out.roof = static_cast<std::int64_t>(std::floor(out.roofArea));

    double gables = 0;
    for (std::int16_t span : in.gableSpans) {
        // A gable is a triangle, half the span times the rise: a span of 24 at pitch 6 gives 12 *
        // 6 = 72.
        const double half = span / 2.0;
        gables += half * (pitch * half / 12);
    }
    out.gableArea = gables + 0.5;
    out.gable = static_cast<std::int64_t>(std::floor(out.gableArea));
    return out;
}

// The text already in the box is not consulted, so a digit too many still passes here and isValid
// catches the length later.
KeyVerdict PreliminaryKey(std::string_view, char typed)
{
    const bool pass = isDigit(typed) || typed == 8 || typed == 127;
    return {pass ? KeyOutcome::Pass : KeyOutcome::Drop, 0};
}

PreliminaryMeasurements::PreliminaryMeasurements(std::int16_t checkFlags)
{
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        rows_[k].caption = std::string(RowDesigns[k].caption);
        rows_[k].maxChars = RowDesigns[k].maxChars;
        rows_[k].enabled = RowDesigns[k].enabledBy == 0 || hasPlanFlag(checkFlags, RowDesigns[k].enabledBy);
    }
    // Only the caption changes for a detached garage; row 0 still enters the formulas as the
    // heated area.
    if (hasPlanFlag(checkFlags, PlanTypeFlags::DetachedGarage))
        rows_[0].caption = std::string(DetachedGarageCaption);
}

// A disabled row keeps its old text. OK's enabled state is not worked out here but when a box
// loses the focus.
void PreliminaryMeasurements::setText(int k, std::string text)
{
    PreliminaryRow& target = rows_[static_cast<std::size_t>(k)];
    if (target.enabled)
        target.text = std::move(text);
}

void PreliminaryMeasurements::gotFocus(int k)
{
    // Moving to another row ends the prompting, but gableSpans_ stays, so spans already entered
    // still count and come back as defaults when the number is typed again.
    if (k != GableRow) {
        rows_[GableRow].caption = std::string(GableCountCaption);
        gablesLeft_ = 0;
        gableSpanEntry_ = false;
        return;
    }
    // Spans of an empty list cannot be asked: the number of gables is asked afresh.
    if (gableSpanEntry_ && gableSpans_.empty())
        gableSpanEntry_ = false;
    if (!gableSpanEntry_ && gablesLeft_ == 0)
        rows_[GableRow].text.clear();
}

std::optional<int> PreliminaryMeasurements::lostFocus(int k, bool toOk)
{
    std::optional<int> refocus;
    if (k == GableRow) {
        PreliminaryRow& box = rows_[GableRow];
        if (!isValid(GableRow)) {
            refocus = GableRow;
        } else {
            const auto value = static_cast<std::int16_t>(roundHalfEven(leadingNumber(box.text)));
            // With a count of 2, the first leave sizes the list and asks for gable 2, with
            // gablesLeft_ down to 1. The next leave stores into index 1 and asks for gable 1, and
            // the last stores into index 0 and asks nothing more.
            if (gableSpanEntry_) {
                if (gablesLeft_ < static_cast<int>(gableSpans_.size()))
                    gableSpans_[static_cast<std::size_t>(gablesLeft_)] = value;
            } else {
                gableSpanEntry_ = true;
                gableSpans_.resize(static_cast<std::size_t>(value));
                gablesLeft_ = value;
            }
            if (gablesLeft_ > 0) {
                box.caption = " Enter the span of gable #" + std::to_string(gablesLeft_) + " W/O overhang:";
                box.text = std::to_string(gableSpans_[static_cast<std::size_t>(gablesLeft_ - 1)]);
                --gablesLeft_;
                refocus = GableRow;
            }
        }
    }
    if (toOk && noBoxLeft_)
        return refocus;
    noBoxLeft_ = false;
    refreshOk();
    return refocus;
}

// Empty text passes, and blanks around the digits do not count toward the limit.
bool PreliminaryMeasurements::isValid(int k) const
{
    const PreliminaryRow& box = rows_[static_cast<std::size_t>(k)];
    const std::string text = trimBlanks(box.text);
    if (static_cast<int>(text.size()) > box.maxChars)
        return false;
    for (char c : text)
        if (!isDigit(c))
            return false;
    return true;
}

void PreliminaryMeasurements::refreshOk()
{
    // Only an empty enabled box disables OK; a wrong text leaves it enabled and is refused by ok.
    okEnabled_ = true;
    for (const PreliminaryRow& box : rows_)
        if (box.enabled && trimBlanks(box.text).empty())
            okEnabled_ = false;
}

PreliminaryInputs PreliminaryMeasurements::inputs() const
{
    auto value = [this](int k) {
        const PreliminaryRow& box = rows_[static_cast<std::size_t>(k)];
        // A disabled row counts as 0 whatever text it holds, so it adds nothing to the footprint.
        return box.enabled ? static_cast<float>(leadingNumber(box.text)) : 0.0f;
    };
    PreliminaryInputs in;
    in.heated = value(0);
    in.porch = value(1);
    in.carport = value(2);
    in.garage = value(3);
    in.pitch = value(4);
    in.eaves = value(5);
    in.rakes = value(6);
    in.overhang = value(7);
    in.gableSpans = gableSpans_;
    return in;
}

PreliminaryOkOutcome PreliminaryMeasurements::ok(SpecScreens& screens, EstimateRecord& estimate)
{
    for (int k = 0; k < PreliminaryRowCount; ++k)
        if (rows_[static_cast<std::size_t>(k)].enabled && !isValid(k))
            return {false, k};

    const PreliminaryInputs in = inputs();
    const PreliminaryResults out = ComputePreliminaryResults(in);
    estimate.Specs.EaveFeet = out.eaveFeet;
    // The screens are hidden yet: their handlers set no marker and run no line rule.
    const SpecScreens::Batch batch(screens);
    screens.setSelection(PreliminaryTargets::OverhangList, out.overhangClass);
    screens.setBoxText(PreliminaryTargets::FasciaBox, wholeText(static_cast<double>(out.fascia)));
    screens.setBoxText(PreliminaryTargets::RoofAreaBox, wholeText(static_cast<double>(out.roof)));
    screens.setBoxText(PreliminaryTargets::HeatedAreaBox, wholeText(in.heated));
    screens.setBoxText(PreliminaryTargets::GarageAreaBox, wholeText(in.garage));
    screens.setBoxText(PreliminaryTargets::CarportPorchBox, wholeText(static_cast<double>(in.carport) + in.porch));
    // The box text holds only the sum, so the porch part is kept in the Tag: carport 300 and porch
    // 200 give text 500 and Tag 200.
    screens.setBoxTag(PreliminaryTargets::CarportPorchBox, wholeText(in.porch));
    screens.setBoxText(PreliminaryTargets::GableAreaBox, wholeText(static_cast<double>(out.gable)));
    gableSpans_.clear();
    return {true, std::nullopt};
}

}  // namespace qv
