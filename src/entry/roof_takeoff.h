// The roof takeoff as one widget-free state: the ceiling-joist panel, then the section panel
// with up to 64 roof sections, each operation editing the estimate record in place. frmROOF
// shows this state after every call; no window is shown here, messages go to a ShowMessage.
#pragma once

#include "base/message_text.h"
#include "entry/roof_sections.h"
#include "entry/spec_screens.h"
#include "records/estimate_record.h"

#include <array>
#include <optional>
#include <string>

namespace qv {

enum class RoofPanel { Joists, Sections, Closed };
enum class RoofLengthBox { RafterRun, Section, LoadWall };
enum class JoistColumn { TwoBySix, TwoByEight };

// A control by its name and index on frmROOF, for the focus the form must give.
struct RoofFocus {
    std::string name;
    int index = -1;  // -1 for a control that is not in an array
    bool operator==(const RoofFocus&) const = default;
};

// What frmROOF shows; the takeoff rewrites it, the form copies it to the widgets.
struct RoofTakeoffView {
    RoofPanel panel = RoofPanel::Joists;
    std::array<std::string, 5> txtTWOxSIX;
    std::array<std::string, 5> txtTWOxEIGHT;

    int chosenRoofType = 1;  // optRoof(k) chosen; 0 none (a damaged type)
    int drawing = 0;         // pctVIEW(k) shown; 0 none
    std::string txtRafterRun, txtSection, txtloadwall;
    int cboRFType = 0, cboPitch = 3, cboRafter = 1;  // "#2 SYP", "6 / 12", "2 x 8"
    std::string cboPitchTag = "LOAD";
    bool lengthBoxesEnabled = true;
    bool listsEnabled = true;  // the three lists and their labels
    bool cmdREMOVEEnabled = true, cmdNEXTEnabled = true, cmdPREVEnabled = true;
    std::string lblsection = "0 of 0";
    std::string lblsqft;

    int RoofSectionCount = 0;    // the sections of this opening, 0 to 64
    int CurrentRoofSection = 0;  // 1-based; 0 while none is shown
};

class RoofTakeoff {
public:
    // The form's Load: lists at their first selections, the joist boxes from the estimate.
    RoofTakeoff(EstimateRecord& estimate, SpecScreens& screens, ShowMessage showMessage, std::string messageTitle);

    const RoofTakeoffView& view() const { return view_; }
    // The focus the last call asks for (cleared by each call).
    const std::optional<RoofFocus>& focusRequest() const { return focus_; }

    // Ceiling-joist panel.
    void setJoistText(JoistColumn column, int k, std::string text);
    // Leaving a 2x6 box rewrites it as the screens round an entry (roundedEntry); the 2x8 boxes stay.
    void leaveJoistBox(JoistColumn column, int k);
    void joistDone();
    void joistCancel();

    // Section panel.
    void setLengthText(RoofLengthBox box, std::string text);
    void leaveLengthBox(RoofLengthBox box);
    void chooseRoofType(int k);
    void pickGrade(int index);
    void pickPitch(int index);
    void pickSize(int index);
    void add();
    void next();
    void prev();
    void remove();
    void done();

private:
    std::string& lengthText(RoofLengthBox box);
    void setLength(RoofLengthBox box, std::string text);
    void setRoofType(int k);
    RoofSection& current();
    bool CheckRoofSection();
    void StoreRoofSection();
    void ShowRoofSection(int i);
    void ShowRoofAreas();
    void showSectionLabel();
    void showSectionAt(int target);
    float totalArea() const;
    void notice(const std::string& text);
    bool ask(const std::string& messageText);
    void markChanged();

    EstimateRecord& estimate_;
    SpecScreens& screens_;
    ShowMessage showMessage_;
    std::string messageTitle_;
    RoofTakeoffView view_;
    std::optional<RoofFocus> focus_;
};

}  // namespace qv
