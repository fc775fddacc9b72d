/*
 * Exercises the header boxes, price option and buttons of a checklist screen as plain state: what
 * a box accepts, which fault OK reports first, and what goes into the estimate record.
 * ChecklistState carries texts, entry mask, button states and change tag from call to call, so the
 * state tests depend on order: applyLoadMode sets the mask and buttons, and setUpEditExisting,
 * changePlanType and prepareSecondShowing build on the result.
 */
#include "entry/checklist.h"

#include "records/byte_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

TEST(ChecklistBoxes, EntryMaskOpensItsBoxes)
{
    struct Case { int mask; bool name, number, plan, date; };
    const Case cases[] = {
        {EntryMaskNew, false, false, true, true},
        {EntryMaskFind, true, true, true, false},
        {EntryMaskStored, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(boxTakesInput(c.mask, HeaderBox::txtCustName), c.name);
        EXPECT_EQ(boxTakesInput(c.mask, HeaderBox::txtcustnum), c.number);
        EXPECT_EQ(boxTakesInput(c.mask, HeaderBox::txtPlanNbr), c.plan);
        EXPECT_EQ(boxTakesInput(c.mask, HeaderBox::txtdate), c.date);
    }
}

// One refused character discards the whole run. Pasting "99999" therefore gives nullopt, not
// "9999", although the first four nines are still within 32767 and the fifth is what breaks the
// limit.
TEST(ChecklistKeys, RulesOfTheHeaderBoxesTypedAndPasted)
{
    struct Case { const char* name; KeyRule rule; std::string text; std::string typed; std::optional<std::string> result; };
    // Sits exactly at the plan number limit, where Enter is refused like a letter and Backspace
    // still passes. In the 14-letter row the O fills place 15 and the P fails.
    const std::string fifteen = "ABCDEFGHIJKLMNO";
    const Case cases[] = {
        {"3276 takes 7", custnumKey, "3276", "7", "32767"},
        {"3276 refuses 8: 32768 is past 32767", custnumKey, "3276", "8", std::nullopt},
        {"number takes Backspace and 127", custnumKey, "12", "\b\x7f", "12\b\x7f"},
        {"number refuses a letter and a minus", custnumKey, "1", "a", std::nullopt},
        {"number refuses -", custnumKey, "", "-", std::nullopt},
        {"blanks around the number are not counted", custnumKey, "  3276 ", "7", "  3276 7"},
        {"a pasted 99999 is refused whole", custnumKey, "", "99999", std::nullopt},
        {"a pasted 32767 goes in", custnumKey, "", "32767", "32767"},
        {"date takes digits and -", dateKey, "", "12-19-2026", "12-19-2026"},
        {"date refuses / and letters", dateKey, "12", "/", std::nullopt},
        {"date takes Backspace", dateKey, "12", "\b", "12\b"},
        {"plan takes any character below 15", planNbrKey, "A-10", "0|a ", "A-100|a "},
        {"plan at 15 refuses a character", planNbrKey, fifteen, "P", std::nullopt},
        {"plan at 15 refuses Enter", planNbrKey, fifteen, "\r", std::nullopt},
        {"plan at 15 takes Backspace", planNbrKey, fifteen, "\b", fifteen + "\b"},
        {"plan below 15 takes Enter", planNbrKey, "A", "\r", "A\r"},
        {"a paste stops at 15 characters", planNbrKey, "ABCDEFGHIJKLMN", "OP", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Accepted control keys are appended to the text, not carried out, so Backspace after "12"
        // is expected as "12\b" and not as "1".
        EXPECT_EQ(typeThrough(c.rule, c.text, c.typed), c.result);
    }
}

ChecklistState filledIn()
{
    ChecklistState state;
    state.txtcustnum = "    12";
    state.txtPlanNbr = "A-100";
    state.txtdate = "12-19-2026";
    return state;
}

TEST(ChecklistOk, ChecksInOrderPointAtTheBoxAtFault)
{
    // Rows are filled from left to right, so a row gets past the fault before it and meets the
    // next one. Blanks count as missing. The date is checked here for presence, not for form: "1"
    // gets through to the foundation fault.
    struct Case { const char* name; std::string number, plan, date; bool foundation; std::optional<std::string> fault; };
    const Case cases[] = {
        {"all there", "12", "A-100", "12-19-2026", true, std::nullopt},
        {"no number first", " ", "", "", false, "txtcustnum"},
        {"then the plan", "12", "   ", "", false, "txtPlanNbr"},
        {"then the date", "12", "A", "  ", false, "txtdate"},
        {"then a foundation", "12", "A", "1", false, "chkSlab10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChecklistState state;
        state.txtcustnum = c.number;
        state.txtPlanNbr = c.plan;
        state.txtdate = c.date;
        EXPECT_EQ(headerFault(state, c.foundation), c.fault);
    }
}

TEST(ChecklistOk, HeaderWrittenIntoTheEstimate)
{
    ChecklistState state = filledIn();
    state.txtcustnum = "12.9";
    state.txtdate = "12-19-2026-extra";
    state.optprice = 2;
    EstimateRecord estimate;
    // Starts with bits 1 and 512 set, so the 0 expected below shows that writeHeader clears the
    // flags. Plan-type flags written before this call would be lost.
    estimate.CheckFlags = 0x201;
    writeHeader(state, estimate);
    EXPECT_EQ(estimate.CustomerNumber, 12) << "the fraction is dropped";
    EXPECT_EQ(estimate.PlanNumber, "A-100          ");
    EXPECT_EQ(estimate.PlanDate, "12-19-2026");
    EXPECT_EQ(estimate.CheckFlags, 0);
    // Options count from 0 and price levels from 1, so option 2 is stored as "3".
    EXPECT_EQ(estimate.Specs.PriceLevel, "3");

    state.optprice = -1;
    state.txtPlanNbr = "ABCDEFGHIJKLMNOPQ";
    writeHeader(state, estimate);
    EXPECT_EQ(estimate.Specs.PriceLevel, "3") << "no option selected keeps the level";
    EXPECT_EQ(estimate.PlanNumber, "ABCDEFGHIJKLMNO");
}

// Two conditions must hold together: the plan number is blank and the mask leaves its box open.
// The second step breaks the first condition, the last step the second.
TEST(ChecklistOk, FocusOnOkGoesToAnEmptyOpenPlanNumber)
{
    ChecklistState state;
    state.EntryMask = EntryMaskNew;
    EXPECT_TRUE(okSendsFocusToPlanNumber(state));
    state.txtPlanNbr = "A";
    EXPECT_FALSE(okSendsFocusToPlanNumber(state));
    state.txtPlanNbr = "  ";
    state.EntryMask = EntryMaskStored;
    EXPECT_FALSE(okSendsFocusToPlanNumber(state));
}

TEST(ChecklistStates, SetUpsAndChanges)
{
    ChecklistState fresh;
    setUpCreateNew(fresh, "12-19-2026");
    applyLoadMode(fresh, "New");
    EXPECT_EQ(fresh.EntryMask, EntryMaskNew);
    EXPECT_TRUE(fresh.frachklistEnabled);
    EXPECT_EQ(fresh.txtdate, "12-19-2026");
    EXPECT_FALSE(fresh.cmdnext.visible || fresh.Cmdprev.visible || fresh.cmdFind.visible || fresh.cmdDelete.visible ||
                 fresh.cmdchange.visible);
    EXPECT_EQ(fresh.optprice, 0);

    ChecklistState stored;
    applyLoadMode(stored, "Existing");
    EXPECT_EQ(stored.EntryMask, EntryMaskStored);
    EXPECT_FALSE(stored.frachklistEnabled);
    EXPECT_TRUE(stored.cmdnext.visible && stored.Cmdprev.visible && stored.cmdFind.visible && stored.cmdDelete.visible);
    EXPECT_FALSE(stored.cmdnext.frameVisible) << "the menu shows the frames";
    EXPECT_FALSE(stored.cmdchange.visible);
    setUpEditExisting(stored);
    EXPECT_TRUE(stored.cmdchange.visible && stored.cmdchange.frameVisible && stored.cmdFind.frameVisible);

    changePlanType(stored);
    EXPECT_TRUE(stored.frachklistEnabled);
    EXPECT_EQ(stored.cmdchangeTag, "CHANGE");
    EXPECT_FALSE(stored.cmdFind.enabled || stored.cmdnext.enabled || stored.Cmdprev.enabled);
    EXPECT_TRUE(stored.cmdDelete.enabled && stored.cmdOk.enabled && stored.cmdCancel.enabled);

    // The copy still has the frame opened by changePlanType. A mode that is neither "New" nor
    // "Existing" sets the new-entry mask here, but leaves frachklistEnabled at true.
    ChecklistState reloaded = stored;
    applyLoadMode(reloaded, "LOADing");
    EXPECT_EQ(reloaded.EntryMask, EntryMaskNew) << "after a delete plan number and date are open";
    EXPECT_TRUE(reloaded.frachklistEnabled) << "the reload leaves the frame as it was";
}

TEST(ChecklistStates, OnlyTheUsersPriceChoiceMarksAChange)
{
    ChecklistState state;
    EstimateHeader header;
    header.optprice = 2;
    header.txtPlanNbr = "A-100";
    // Filling the header sets the same optprice field as a user's choice, yet must leave the tag
    // empty. Otherwise merely showing an estimate would already count as a change.
    showHeaderTexts(state, header);
    EXPECT_EQ(state.optprice, 2);
    EXPECT_EQ(state.cmdchangeTag, "");
    choosePriceOption(state, 1);
    EXPECT_EQ(state.optprice, 1);
    EXPECT_EQ(state.cmdchangeTag, "CHANGE");
}

TEST(ChecklistStates, SecondShowingOfSaveAsNew)
{
    ChecklistState state = filledIn();
    applyLoadMode(state, "Existing");
    setUpEditExisting(state);
    state.EntryMask = EntryMaskNew;  // the screens' Exit for Save As New
    state.frachklistEnabled = false;
    // Takes over the given name and number, blanks the plan number and keeps the date. A blank
    // plan number with its box open is the state in which okSendsFocusToPlanNumber answers true.
    prepareSecondShowing(state, "JONES HOMES", "    7");
    EXPECT_EQ(state.txtCustName, "JONES HOMES");
    EXPECT_EQ(state.txtcustnum, "    7");
    EXPECT_EQ(state.txtPlanNbr, "");
    EXPECT_EQ(state.txtdate, "12-19-2026");
    EXPECT_EQ(state.NestedChecklist, -1);
    EXPECT_FALSE(state.cmdDelete.enabled || state.cmdFind.enabled || state.cmdnext.enabled ||
                 state.Cmdprev.enabled || state.cmdchange.enabled);
    EXPECT_TRUE(state.cmdOk.enabled && state.cmdCancel.enabled);
    EXPECT_TRUE(boxTakesInput(state.EntryMask, HeaderBox::txtPlanNbr));
    EXPECT_FALSE(boxTakesInput(state.EntryMask, HeaderBox::txtcustnum));
}

}  // namespace
}  // namespace qv
