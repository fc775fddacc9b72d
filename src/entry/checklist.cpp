/*
 * Keeps the plan checklist's state as plain data that each function changes for one situation. The
 * set-ups decide which buttons show or answer and which header boxes take input; the key rules
 * judge one character against the text already in the box. OK needs headerFault before
 * writeHeader, which does no check of its own. The change mark in cmdchangeTag is set by a price
 * choice or a plan type change and cleared by leavePlanTypeChange.
 */
#include "entry/checklist.h"

#include "base/text_rules.h"
#include "records/byte_codec.h"

#include <cmath>

namespace qv {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr KeyVerdict Pass{KeyOutcome::Pass};
constexpr KeyVerdict Drop{KeyOutcome::Drop};
}  // namespace

bool boxTakesInput(int entryMask, HeaderBox box)
{
    switch (box) {
    case HeaderBox::txtCustName: return (entryMask & EntryMaskBits::CustName) != 0;
    case HeaderBox::txtcustnum: return (entryMask & EntryMaskBits::CustNum) != 0;
    case HeaderBox::txtPlanNbr: return (entryMask & EntryMaskBits::PlanNbr) != 0;
    case HeaderBox::txtdate: return (entryMask & EntryMaskBits::Date) != 0;
    }
    return false;
}

void setUpCreateNew(ChecklistState& state, const std::string& today)
{
    state.cmdnext.visible = false;
    state.Cmdprev.visible = false;
    state.txtdate = today;
}

void setUpEditExisting(ChecklistState& state)
{
    for (ChecklistButton* button : {&state.cmdchange, &state.cmdDelete, &state.cmdnext, &state.Cmdprev,
                                    &state.cmdFind}) {
        button->visible = true;
        button->frameVisible = true;
    }
}

void applyLoadMode(ChecklistState& state, const std::string& pctEstMenuTag)
{
    // With another tag than exactly "Existing" only the entry mask changes; the buttons stay as an
    // earlier set-up left them.
    if (pctEstMenuTag == "Existing") {
        for (ChecklistButton* button : {&state.cmdnext, &state.Cmdprev, &state.cmdFind, &state.cmdDelete})
            button->visible = true;
        state.frachklistEnabled = false;
        state.EntryMask = EntryMaskStored;
    } else {
        state.EntryMask = EntryMaskNew;
    }
}

bool inFindMode(const ChecklistState& state) { return state.frachklistTag == FindModeTag; }

void showHeaderTexts(ChecklistState& state, const EstimateHeader& header)
{
    state.txtcustnum = header.txtcustnum;
    state.txtPlanNbr = header.txtPlanNbr;
    state.txtdate = header.txtdate;
    state.optprice = header.optprice;
    state.txtCustName = header.txtCustName;
}

void choosePriceOption(ChecklistState& state, int option)
{
    // An option outside 0..4, the -1 for none included, leaves both the choice and the change mark
    // as they were.
    if (option < 0 || option > 4)
        return;
    state.optprice = option;
    state.cmdchangeTag = ChangeMark;
}

void changePlanType(ChecklistState& state)
{
    state.cmdFind.enabled = false;
    state.cmdnext.enabled = false;
    state.Cmdprev.enabled = false;
    state.frachklistEnabled = true;
    state.cmdchangeTag = ChangeMark;
}

void leavePlanTypeChange(ChecklistState& state)
{
    state.frachklistEnabled = false;
    state.cmdchangeTag.clear();
    state.cmdFind.enabled = true;
    state.cmdnext.enabled = true;
    state.Cmdprev.enabled = true;
}

void prepareSecondShowing(ChecklistState& state, const std::string& customerName, const std::string& customerNumber)
{
    state.txtCustName = customerName;
    state.txtcustnum = customerNumber;
    state.txtPlanNbr.clear();
    // Makes the next OK stop once the header is written, so that Save As New can do the store
    // itself.
    state.NestedChecklist = -1;
    for (ChecklistButton* button : {&state.cmdDelete, &state.cmdFind, &state.cmdnext, &state.Cmdprev,
                                    &state.cmdchange})
        button->enabled = false;
}

KeyVerdict custnumKey(std::string_view text, char typed)
{
    // Backspace and delete pass before the digit test, or a wrong number could not be corrected.
    if (typed == 8 || typed == 127)
        return Pass;
    if (!isDigit(typed))
        return Drop;
    // The digit is judged as if added at the end: "3276" takes a 7, since 32767 is the highest
    // 16-bit number, and drops an 8.
    return leadingNumber(trimBlanks(text) + typed) <= 32767 ? Pass : Drop;
}

KeyVerdict dateKey(std::string_view, char typed)
{
    return isDigit(typed) || typed == '-' || typed == 8 || typed == 127 ? Pass : Drop;
}

KeyVerdict planNbrKey(std::string_view text, char typed)
{
    // The cast keeps characters above 127 from counting as control characters where char is
    // signed. Enter gets no free pass, so a full box drops it.
    if (static_cast<unsigned char>(typed) < 32 && typed != 13)
        return Pass;
    return text.size() >= 15 ? Drop : Pass;
}

std::optional<std::string> headerFault(const ChecklistState& state, bool foundationChecked)
{
    if (trimBlanks(state.txtcustnum).empty())
        return "txtcustnum";
    if (trimBlanks(state.txtPlanNbr).empty())
        return "txtPlanNbr";
    if (trimBlanks(state.txtdate).empty())
        return "txtdate";
    if (!foundationChecked)
        return "chkSlab10";
    return std::nullopt;
}

void writeHeader(const ChecklistState& state, EstimateRecord& estimate)
{
    // The fraction is dropped; the number box and the customer form keep it in 16 bits.
    const double number = std::trunc(leadingNumber(state.txtcustnum));
    // The limits come before the cast, because converting a double outside the 16-bit range is
    // undefined: 40000 becomes 32767.
    estimate.CustomerNumber = static_cast<std::int16_t>(number < -32768 ? -32768 : number > 32767 ? 32767 : number);
    estimate.PlanNumber = padRight(state.txtPlanNbr, 15);
    estimate.PlanDate = padRight(state.txtdate, 10);
    estimate.CheckFlags = 0;
    // Option 0 becomes "1" and option 4 becomes "5"; with none chosen the record keeps the price
    // level it had.
    if (state.optprice >= 0 && state.optprice <= 4)
        estimate.Specs.PriceLevel = std::string(1, static_cast<char>('1' + state.optprice));
}

bool okSendsFocusToPlanNumber(const ChecklistState& state)
{
    return trimBlanks(state.txtPlanNbr).empty() && boxTakesInput(state.EntryMask, HeaderBox::txtPlanNbr);
}

}  // namespace qv
