// The plan checklist's state and rules: which header boxes take input, its set-ups (new,
// stored, CHANGE PLAN TYPE, the second showing of Save As New), the key rules of its boxes,
// OK's checks and the header it writes, and the price-level mark. The plan-type boxes are the
// box group's; browsing, finding and deleting are estimate_browse.h. It holds no widget.
#pragma once

#include "base/key_filter.h"
#include "records/estimate_header.h"
#include "records/estimate_record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qv {

// EntryMask: the header boxes that take input.
namespace EntryMaskBits {
inline constexpr int CustName = 1;
inline constexpr int CustNum = 2;
inline constexpr int PlanNbr = 4;
inline constexpr int Date = 8;
}  // namespace EntryMaskBits
inline constexpr int EntryMaskNew = 12;     // plan number and date: a new plan, Save As New, after a delete
inline constexpr int EntryMaskFind = 7;     // name, number and plan
inline constexpr int EntryMaskStored = 0;

enum class HeaderBox { txtCustName, txtcustnum, txtPlanNbr, txtdate };
bool boxTakesInput(int entryMask, HeaderBox box);

inline constexpr const char* ChecklistCaption = "Quorvant: Plan CheckList";
inline constexpr const char* FindModeTag = "LK";
inline constexpr const char* ChangeMark = "CHANGE";
inline constexpr const char* ChecklistStatusText =
    " TAB or SHIFT+TAB To Move; ENTER=Execute F1=Help ALT+F2=Calculator  ESC=Exit";
inline constexpr const char* LoadingStatusText = " Loading Estimate Information...";

struct ChecklistButton {
    bool visible = false;
    bool enabled = true;
    bool frameVisible = false;  // the label behind it
};

// The checklist as the program sees it, shared by its first and second showing.
struct ChecklistState {
    std::string txtCustName;
    std::string txtcustnum;
    std::string txtPlanNbr;
    std::string txtdate;
    int optprice = 0;  // the selected price option 0..4 ("1".."5"); -1 none
    std::string caption = ChecklistCaption;
    std::string cmdOkCaption = "O&k";
    bool frachklistEnabled = true;
    std::string frachklistTag;  // "LK" in find mode
    std::string cmdchangeTag;   // "CHANGE": the plan type or price level was changed
    ChecklistButton cmdOk{true, true, true};
    ChecklistButton cmdCancel{true, true, true};
    ChecklistButton cmdchange, cmdnext, Cmdprev, cmdFind, cmdDelete;
    int EntryMask = EntryMaskNew;
    int NestedChecklist = 0;  // -1 while the second showing of Save As New is up
    bool hidden = false;      // hidden by the program: its modal show returns
    std::string focusRequest;  // the control the form gives the focus next; empty none
};

// Create New before the customer pick: no stepping, today's date (month-day-year).
void setUpCreateNew(ChecklistState& state, const std::string& today);
// Edit Existing once an estimate is on file: every browse button with its frame.
void setUpEditExisting(ChecklistState& state);

// Load step 4 by the estimate panel's Tag.
void applyLoadMode(ChecklistState& state, const std::string& pctEstMenuTag);
bool inFindMode(const ChecklistState& state);

// ShowEstimateHeader's texts and price level; the plan-type boxes are the box group's.
// A level shown this way sets no change mark.
void showHeaderTexts(ChecklistState& state, const EstimateHeader& header);
// The user's click or key on a price option.
void choosePriceOption(ChecklistState& state, int option);

// CHANGE PLAN TYPE: the plan frame opens, stepping and finding stop.
void changePlanType(ChecklistState& state);
// Back to browsing from CHANGE PLAN TYPE (after a delete).
void leavePlanTypeChange(ChecklistState& state);

// Save As New steps 3 and 4: the picked customer, an empty plan number, the buttons off.
void prepareSecondShowing(ChecklistState& state, const std::string& customerName, const std::string& customerNumber);

// Key rules of the header boxes (typed and pasted alike). Enter is the form's own.
KeyVerdict custnumKey(std::string_view text, char typed);
KeyVerdict dateKey(std::string_view text, char typed);
KeyVerdict planNbrKey(std::string_view text, char typed);

// OK's checks in order; the control at fault, none when the header may be written.
std::optional<std::string> headerFault(const ChecklistState& state, bool foundationChecked);
// OK step 2: customer number, plan number, date, CheckFlags 0 and the price level.
void writeHeader(const ChecklistState& state, EstimateRecord& estimate);
// OK getting the focus with no plan number while it takes input sends the focus there.
bool okSendsFocusToPlanNumber(const ChecklistState& state);

}  // namespace qv
