// The preliminary roof and gable measurements of a new estimate: the nine rows and their
// captions from the plan type, box 8's gable prompting, when OK is enabled, and OK's results
// written on the specification screens' state and into EaveFeet. Frmnewest shows it; no window here.
#pragma once

#include "base/key_filter.h"
#include "entry/spec_screens.h"
#include "records/estimate_record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr int PreliminaryRowCount = 9;
inline constexpr int GableRow = 8;
inline constexpr std::string_view GableCountCaption = "Total number of gables from all elevations:";

// The screen controls OK fills.
namespace PreliminaryTargets {
inline constexpr int OverhangList = 33;
inline constexpr int HeatedAreaBox = 25;
inline constexpr int GarageAreaBox = 34;
inline constexpr int CarportPorchBox = 36;  // its Tag takes the porch area
inline constexpr int FasciaBox = 46;
inline constexpr int RoofAreaBox = 47;
inline constexpr int GableAreaBox = 51;
}  // namespace PreliminaryTargets

struct PreliminaryRow {
    std::string caption;  // lblfootage(k)
    std::string text;     // txtfootage(k)
    bool enabled = true;  // label and box together
    int maxChars = 0;
};

// The inputs as single-precision values, the order of the rows.
struct PreliminaryInputs {
    float heated = 0, porch = 0, carport = 0, garage = 0, pitch = 0, eaves = 0, rakes = 0, overhang = 0;
    std::vector<std::int16_t> gableSpans;
};

// OK's figures, in double, before they become texts.
struct PreliminaryResults {
    int overhangClass = 0;      // combo1(33): 0 12 in, 1 16 in, 2 24 in
    double overhangWidth = 12;  // W, inches
    double fasciaLength = 0;    // L, unrounded
    double roofArea = 0;        // A, unrounded (0.5 added)
    double gableArea = 0;       // S + 0.5
    std::int64_t fascia = 0, roof = 0, gable = 0;  // Int of each
    std::int16_t eaveFeet = 0;
};

PreliminaryResults ComputePreliminaryResults(const PreliminaryInputs& inputs);

// Digits, Backspace and 127; every other key is dropped.
KeyVerdict PreliminaryKey(std::string_view text, char typed);

struct PreliminaryOkOutcome {
    bool written = false;
    std::optional<int> focusRow;  // the first enabled box whose text is not a whole number
};

class PreliminaryMeasurements {
public:
    // The form's Load: captions, and rows enabled from checkFlags, read this once.
    explicit PreliminaryMeasurements(std::int16_t checkFlags);

    const PreliminaryRow& row(int k) const { return rows_[static_cast<std::size_t>(k)]; }
    bool okEnabled() const { return okEnabled_; }
    const std::vector<std::int16_t>& GableSpans() const { return gableSpans_; }
    int GablesLeft() const { return gablesLeft_; }
    bool GableSpanEntry() const { return gableSpanEntry_; }

    // The user's typing (or the calculator's paste).
    void setText(int k, std::string text);
    void gotFocus(int k);
    // Box 8 answers the row that must take the focus again (itself, while spans are asked).
    // toOk: O&K took the focus. Until a box is left for another control, that leave keeps
    // OK enabled as it opened, so the press moving the focus there is the press of an
    // enabled OK (empty boxes read 0).
    std::optional<int> lostFocus(int k, bool toOk = false);

    // Refuses with the first enabled invalid box; otherwise writes every result, clears the
    // gable list and answers written.
    PreliminaryOkOutcome ok(SpecScreens& screens, EstimateRecord& estimate);
    // The inputs as OK reads them; valid boxes only.
    PreliminaryInputs inputs() const;

private:
    bool isValid(int k) const;
    void refreshOk();

    std::array<PreliminaryRow, PreliminaryRowCount> rows_;
    std::vector<std::int16_t> gableSpans_;
    int gablesLeft_ = 0;
    bool gableSpanEntry_ = false;
    bool okEnabled_ = true;
    bool noBoxLeft_ = true;  // no box has yet lost the focus but to O&K
};

// Cancel: the checklist then abandons the new estimate; nothing is written.
inline void CancelPreliminaryMeasurements(int& skipEstimateSave) { skipEstimateSave = -1; }

}  // namespace qv
