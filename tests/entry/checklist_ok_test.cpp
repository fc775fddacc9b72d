/*
 * Runs the checklist's OK from the header check to the stored record, with the forms replaced by
 * scripted functions and the estimate and customer files kept in a scratch folder. ScriptedFlow
 * fills an EntryFlowSteps with functions that log the forms' order in trace and act on the same
 * EntryFiles as the flow, so a scripted answer reaches runChecklistOk through shared state such as
 * SkipEstimateSave. A test prepares a new or a stored estimate, queues the exits of the screens,
 * calls ok() and compares files, log and flags. For Save As New the second showing calls
 * runChecklistOk again inside the first call.
 */
#include "entry/checklist_ok.h"

#include "entry/plan_header_boxes.h"
#include "entry/plan_type_boxes.h"
#include "support/entry_fixtures.h"

#include <gtest/gtest.h>

#include <deque>

namespace qv {
namespace {

using test::EntryFiles;
const std::string Title = "|Quorvant Help Notice";
// An index key is 20 characters: the customer number set right in five, then the plan padded to
// 15, so 7 and H-7 give four blanks, 7H-7 and twelve blanks. The blanks in front keep 7 ahead of
// 12 in byte order.
std::string key(std::int16_t customer, const std::string& plan) { return EstimateKeyPrefix(customer) + padRight(plan, 15); }

// The entry flow with every form scripted: each showing of the screens runs the next exit.
struct ScriptedFlow {
    EntryFiles& files;
    std::vector<std::string> trace;
    std::deque<std::function<void()>> screenExits;
    std::function<void()> preliminary;
    // Name and number text of the customer picked; empty stands for a cancelled pick.
    std::optional<std::pair<std::string, std::string>> picked;
    std::function<void()> secondShowing;
    // Empty means that the screens loaded; a text is the message the flow shows before it ends.
    std::optional<std::string> loadRefusal;
    // Reaches the record as CheckFlags 1, the value the expected records carry.
    std::int16_t boxFlags = PlanTypeFlags::Slab1Story;
    bool foundation = true;
    EntryFlowSteps steps;

    // The steps capture this, so the object must stay where it was built for as long as they are
    // used.
    explicit ScriptedFlow(EntryFiles& f) : files(f)
    {
        steps.foundationChecked = [this] { return foundation; };
        steps.checkFlagsFromBoxes = [this] { return boxFlags; };
        steps.ensureScreensLoaded = [this] {
            trace.push_back("load screens");
            return loadRefusal;
        };
        steps.setScreensCaption = [this](const std::string& name, const std::string& plan) {
            trace.push_back("caption " + name + " / " + plan);
        };
        steps.applyRules = [this] { trace.push_back("rules"); };
        steps.showPreliminary = [this] {
            trace.push_back("preliminary");
            if (preliminary)
                preliminary();
        };
        steps.showScreens = [this] {
            trace.push_back("screens");
            // An ASSERT ends only this step, not the test, so the flow goes on with the flags as
            // they stood.
            ASSERT_FALSE(screenExits.empty()) << "the screens were shown once more than scripted";
            auto exit = screenExits.front();
            screenExits.pop_front();
            exit();
        };
        // 1850 marks a record that took its values from the screens in the flow's own store; 2000,
        // set by saveInPlace, marks one stored by the screens themselves.
        steps.screensToEstimate = [this] { files.estimates.CurrentEstimate.Specs.HeatedArea = 1850; };
        steps.unloadScreens = [this] { trace.push_back("unload screens"); };
        steps.pickCustomer = [this] {
            trace.push_back("pick customer");
            return picked;
        };
        steps.showSecondChecklist = [this] {
            trace.push_back("second showing");
            if (secondShowing)
                secondShowing();
        };
        steps.hideChecklist = [this] { trace.push_back("hide"); };
        steps.unloadChecklist = [this] { trace.push_back("unload checklist"); };
    }

    // The screens' Exit, as it leaves the flags for each answer.
    std::function<void()> save() { return [this] { files.SkipEstimateSave = 0; }; }
    std::function<void()> noSave() { return [this] { files.SkipEstimateSave = -1; }; }
    // These are the values the screens leave for Save As New: the flow then asks for a customer
    // and a second checklist before it stores.
    std::function<void()> saveAsNew()
    {
        return [this] {
            files.checklist.EntryMask = EntryMaskNew;
            files.checklist.frachklistEnabled = false;
            files.SkipEstimateSave = 0;
        };
    }
    // The screens store the estimate themselves here, so -1 tells the flow that nothing is left to
    // append.
    std::function<void()> saveInPlace()
    {
        return [this] {
            files.estimates.CurrentEstimate.Specs.HeatedArea = 2000;
            ASSERT_TRUE(UpdateEstimate(files.estimates));
            files.SkipEstimateSave = -1;
        };
    }
    // The second showing: a plan typed, then its own OK (or Cancel).
    std::function<void()> secondOk(const std::string& plan)
    {
        return [this, plan] {
            files.checklist.txtPlanNbr = plan;
            // Called from inside the outer runChecklistOk: this inner call takes the header and
            // returns HeaderTaken, and the outer one goes on to store.
            EXPECT_EQ(runChecklistOk(files.context, steps), OkEnd::HeaderTaken);
        };
    }
    std::function<void()> secondCancel()
    {
        return [this] { EXPECT_EQ(cancelChecklist(files.context), ChecklistEnd::Hidden); };
    }

    OkEnd ok() { return runChecklistOk(files.context, steps); }
};

bool allClosed(const EntryFiles& files)
{
    return !files.estimates.EstDbFile.isOpen() && !files.estimates.EstIxFile.isOpen() &&
           !files.customers.CustDbFile.isOpen() && !files.customers.CustIxFile.isOpen();
}

// Create New up to the checklist: the customer picked, the date of today.
void newEstimate(EntryFiles& files)
{
    files.pctEstMenuTag = "New";
    files.openCustomers();
    ASSERT_EQ(loadChecklist(files.context), ChecklistEnd::Stays);
    setUpCreateNew(files.checklist, "12-19-2026");
    files.checklist.txtCustName = "JONES HOMES";
    files.checklist.txtcustnum = "    7";
    files.checklist.txtPlanNbr = "H-7";
}

// Leaves the first stored estimate shown, which for twoPlans() is customer 5 with plan A-100.
void storedEstimate(EntryFiles& files)
{
    files.openCustomers();
    ASSERT_EQ(loadChecklist(files.context), ChecklistEnd::Stays);
    setUpEditExisting(files.checklist);
}

TEST(ChecklistOkFlow, NewEstimateSavedIsAppended)
{
    EntryFiles files({});
    newEstimate(files);
    ScriptedFlow flow(files);
    flow.screenExits = {flow.save()};
    EXPECT_EQ(flow.ok(), OkEnd::FlowEnded);
    // Loading comes before the checklist hides, and the rules run before the first form opens;
    // both unloads come last.
    EXPECT_EQ(flow.trace, (std::vector<std::string>{"load screens", "caption JONES HOMES / H-7", "hide", "rules",
                                                    "preliminary", "screens", "unload screens", "unload checklist"}));
    EstimateRecord expected;
    expected.CustomerNumber = 7;
    expected.PlanNumber = padRight("H-7", 15);
    expected.PlanDate = "12-19-2026";
    expected.CheckFlags = 1;
    expected.Specs.PriceLevel = "1";
    expected.Specs.HeatedArea = 1850;
    EXPECT_EQ(files.index(), test::estimateIx({{key(7, "H-7"), 1}}));
    // The whole file must equal one record, which shows that it was appended once and that the
    // fields not set above kept their defaults.
    EXPECT_EQ(files.data(), test::bytesOf(expected));
    EXPECT_TRUE(allClosed(files));
    EXPECT_TRUE(files.checklist.hidden);
}

TEST(ChecklistOkFlow, RefusedHeaderWritesNothingAndRunsNoForm)
{
    EntryFiles files({});
    newEstimate(files);
    files.checklist.txtPlanNbr = " ";
    ScriptedFlow flow(files);
    EXPECT_EQ(flow.ok(), OkEnd::Refused);
    EXPECT_EQ(files.checklist.focusRequest, "txtPlanNbr");
    EXPECT_TRUE(flow.trace.empty());
    // The header is checked before the estimate is touched and before the screens are loaded, so a
    // refusal has nothing to undo.
    EXPECT_EQ(files.estimates.CurrentEstimate, EstimateRecord{});

    files.checklist.txtPlanNbr = "H-7";
    // The plan number is good again, so this refusal can come only from the missing foundation.
    flow.foundation = false;
    EXPECT_EQ(flow.ok(), OkEnd::Refused);
    EXPECT_EQ(files.checklist.focusRequest, "chkSlab10");
    EXPECT_FALSE(files.checklist.hidden);
}

// Every way out before a store leaves both files as they were.
TEST(ChecklistOkFlow, CancelAtEachStepStoresNothing)
{
    struct Case {
        const char* name;
        bool stored;
        std::function<void(ScriptedFlow&)> script;
        std::vector<std::string> tail;  // the trace from the first form on
        // True where OK itself has to close the four files. False leaves them unchecked here,
        // because the menu closes them.
        bool closedByOk;
        int skipAfter;  // -1 is left for the menu to clear
    };
    // The two ways to give up a new estimate differ: leaving the measurements resets the skip flag
    // to 0 and shows no screens, while No Save on the screens unloads both forms and leaves -1.
    const Case cases[] = {
        {"new: preliminary measurements cancelled", false,
         [](ScriptedFlow& f) { f.preliminary = [&f] { f.files.SkipEstimateSave = -1; }; },
         {"preliminary"}, true, 0},
        {"new: No Save", false, [](ScriptedFlow& f) { f.screenExits = {f.noSave()}; },
         {"preliminary", "screens", "unload screens", "unload checklist"}, true, -1},
        {"stored: No Save ends at once, the menu closes the files", true, [](ScriptedFlow& f) { f.screenExits = {f.noSave()}; },
         {"screens"}, false, 0},
        {"stored: Save As New, the customer pick cancelled", true,
         [](ScriptedFlow& f) {
             f.screenExits = {f.saveAsNew()};
             f.picked = std::nullopt;
         },
         {"screens", "pick customer"}, false, 0},
        {"stored: Save As New, the second showing cancelled", true,
         [](ScriptedFlow& f) {
             f.screenExits = {f.saveAsNew()};
             f.picked = {{"JONES HOMES", "    7"}};
             f.secondShowing = f.secondCancel();
         },
         {"screens", "pick customer", "second showing"}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntryFiles files(test::twoPlans());
        if (c.stored)
            storedEstimate(files);
        else
            newEstimate(files);
        const auto data = files.data();
        const auto index = files.index();
        // The index position is kept too, since a cancelled Save As New must leave the browsing
        // where it was.
        const std::int32_t shownAt = files.estimates.EstIxPos;
        ScriptedFlow flow(files);
        c.script(flow);
        EXPECT_EQ(flow.ok(), OkEnd::FlowEnded);
        const auto first = std::find(flow.trace.begin(), flow.trace.end(), c.stored ? "screens" : "preliminary");
        EXPECT_EQ(std::vector<std::string>(first, flow.trace.end()), c.tail);
        EXPECT_EQ(files.data(), data);
        EXPECT_EQ(files.index(), index);
        EXPECT_EQ(files.SkipEstimateSave, c.skipAfter);
        // The second showing runs with -1 here, and the 0 has to be back even when that showing
        // was cancelled.
        EXPECT_EQ(files.checklist.NestedChecklist, 0);
        EXPECT_EQ(files.estimates.EstIxPos, shownAt);
        if (c.closedByOk) {
            EXPECT_TRUE(allClosed(files));
        }
    }
}

TEST(ChecklistOkFlow, StoredEstimateSavedInPlaceEndsAtOnce)
{
    EntryFiles files(test::twoPlans());
    storedEstimate(files);
    ScriptedFlow flow(files);
    flow.screenExits = {flow.saveInPlace()};
    EXPECT_EQ(flow.ok(), OkEnd::FlowEnded);
    EXPECT_EQ(flow.trace.back(), "screens") << "the menu unloads the forms";
    // saveInPlace left -1 here, so it is the flow that cleared the flag.
    EXPECT_EQ(files.SkipEstimateSave, 0);
    EXPECT_EQ(test::estimateKeys(files.index()), (std::vector<std::string>{key(5, "A-100"), key(12, "B-10")}));
    EstimateRecord expected = test::datedEstimate(5, "A-100");
    // These two come from the checklist's OK, not from the screens: price level 1 is the first
    // option, and plan type 1 comes from boxFlags.
    expected.Specs.PriceLevel = "1";
    expected.CheckFlags = 1;
    expected.Specs.HeatedArea = 2000;
    EXPECT_EQ(files.estimates.CurrentEstimate, expected);
    const auto data = files.data();
    EXPECT_EQ(std::vector<std::uint8_t>(data.begin(), data.begin() + 1462), test::bytesOf(expected));
}

TEST(ChecklistOkFlow, SaveAsNewAppendsOrRewritesByCustomerAndPlan)
{
    struct Case { const char* name; std::pair<std::string, std::string> customer; std::string plan;
                  std::vector<std::string> keys; bool appended; };
    // The key of customer and plan decides: a key already in the index has its record rewritten,
    // another one adds a record. Letter case counts, so a-100 is not A-100, and it sorts after it
    // because capitals have the lower codes.
    const Case cases[] = {
        {"another customer appends in key order", {"JONES HOMES", "    7"}, "A-100",
         {key(5, "A-100"), key(7, "A-100"), key(12, "B-10")}, true},
        {"the same customer and plan rewrite in place", {"SMITH BUILDERS", "    5"}, "A-100",
         {key(5, "A-100"), key(12, "B-10")}, false},
        {"a plan differing only in letter case appends", {"SMITH BUILDERS", "    5"}, "a-100",
         {key(5, "A-100"), key(5, "a-100"), key(12, "B-10")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntryFiles files(test::twoPlans());
        storedEstimate(files);
        const auto data = files.data();
        ScriptedFlow flow(files);
        flow.screenExits = {flow.saveAsNew()};
        flow.picked = c.customer;
        flow.secondShowing = flow.secondOk(c.plan);
        EXPECT_EQ(flow.ok(), OkEnd::FlowEnded);
        EXPECT_EQ(test::estimateKeys(files.index()), c.keys);
        const auto after = files.data();
        if (c.appended) {
            // The copy goes to the end: two records of 1462 bytes make 2924, which is both the old
            // length and the offset of the new record.
            ASSERT_EQ(after.size(), data.size() + 1462);
            EXPECT_EQ(std::vector<std::uint8_t>(after.begin(), after.begin() + 2924), data) << "the original unchanged";
            const EstimateRecord copy = decodeEstimateRecord(ConstBytes(after).subspan(2924, 1462));
            EXPECT_EQ(copy.PlanNumber, padRight(c.plan, 15));
            EXPECT_EQ(copy.CustomerNumber, static_cast<std::int16_t>(std::stoi(c.customer.second)));
            EXPECT_EQ(copy.Specs.HeatedArea, 1850);
        } else {
            ASSERT_EQ(after.size(), data.size());
            // 1850 in the first record shows that the rewrite carried the screens' values and not
            // just the header.
            EXPECT_EQ(decodeEstimateRecord(ConstBytes(after).subspan(0, 1462)).Specs.HeatedArea, 1850);
        }
        EXPECT_EQ(std::count(flow.trace.begin(), flow.trace.end(), "second showing"), 1);
        EXPECT_TRUE(allClosed(files));
        EXPECT_EQ(files.checklist.NestedChecklist, 0);
    }
}

TEST(ChecklistOkFlow, SecondShowingTakesTheHeaderAndLeavesThePosition)
{
    EntryFiles files(test::twoPlans());
    storedEstimate(files);
    // Starting from the second estimate gives the position check below its force: 25 cannot be
    // mistaken for the place of the first entry.
    nextEstimate(files.context);  // 12 B-10 at 25
    ScriptedFlow flow(files);
    flow.screenExits = {flow.saveAsNew()};
    flow.picked = {{"JONES HOMES", "    7"}};
    flow.secondShowing = [&] {
        EXPECT_EQ(files.checklist.EntryMask, EntryMaskNew);
        EXPECT_FALSE(files.checklist.frachklistEnabled);
        EXPECT_EQ(files.checklist.txtCustName, "JONES HOMES");
        EXPECT_EQ(files.checklist.txtPlanNbr, "");
        EXPECT_EQ(files.checklist.NestedChecklist, -1);
        EXPECT_FALSE(files.checklist.cmdnext.enabled || files.checklist.cmdDelete.enabled);
        files.checklist.txtPlanNbr = "Q-1";
        // Options count from 0 and are stored from 1, so option 3 becomes price level 4.
        choosePriceOption(files.checklist, 3);
        // Marks the end of the log so far, so that just the inner OK's steps are compared: it
        // stops after the header, with no rules, measurements or screens.
        const std::size_t before = flow.trace.size();
        EXPECT_EQ(runChecklistOk(files.context, flow.steps), OkEnd::HeaderTaken);
        EXPECT_EQ(std::vector<std::string>(flow.trace.begin() + static_cast<long>(before), flow.trace.end()),
                  (std::vector<std::string>{"load screens", "caption JONES HOMES / Q-1", "hide"}));
        // The estimate in memory already carries the new header, but the browsing position must
        // not follow it and stays on B-10.
        EXPECT_EQ(files.estimates.EstIxPos, 25);
        EXPECT_EQ(files.estimates.CurrentEstimate.CustomerNumber, 7);
        EXPECT_EQ(files.estimates.CurrentEstimate.Specs.PriceLevel, "4");
    };
    EXPECT_EQ(flow.ok(), OkEnd::FlowEnded);
    EXPECT_EQ(test::estimateKeys(files.index()), (std::vector<std::string>{key(5, "A-100"), key(7, "Q-1"), key(12, "B-10")}));
}

TEST(ChecklistOkFlow, AFailedAppendBringsTheScreensBackAndAnotherSaveStoresOnce)
{
    // The record and its index entry go to two files. A failed write to either one has to leave
    // both as they were, even if the other write went through.
    for (const char* file : {"estimate.dbr", "estimate.ix"}) {
        SCOPED_TRACE(file);
        EntryFiles files(test::twoPlans());
        newEstimate(files);
        const auto data = files.data();
        const auto index = files.index();
        ScriptedFlow flow(files);
        // The fault is set in the exit, after the header and the screens, so it strikes the store
        // that follows.
        flow.screenExits = {[&] {
                                files.SkipEstimateSave = 0;
                                files.scratch.folder().faults = test::failNth(FileOp::Write, file, 1);
                            },
                            [&] {
                                EXPECT_EQ(files.data(), data);
                                EXPECT_EQ(files.index(), index);
                                files.scratch.folder().faults = {};
                                files.SkipEstimateSave = 0;
                            }};
        EXPECT_EQ(flow.ok(), OkEnd::FlowEnded);
        ASSERT_EQ(files.messages.shown.size(), 1u);
        EXPECT_EQ(files.messages.shown[0], "0 Unable to write " + std::string(file) + " (injected failure)" + Title);
        EXPECT_EQ(std::count(flow.trace.begin(), flow.trace.end(), "screens"), 2);
        EXPECT_EQ(test::estimateKeys(files.index()),
                  (std::vector<std::string>{key(5, "A-100"), key(7, "H-7"), key(12, "B-10")}));
        // One record more, not two: the failed try left nothing behind for the second Save to
        // double.
        EXPECT_EQ(files.data().size(), data.size() + 1462);
    }
}

TEST(ChecklistOkFlow, AFailedSaveAsNewPutsTheFirstHeaderBack)
{
    for (const char* file : {"estimate.dbr", "estimate.ix"}) {
        SCOPED_TRACE(file);
        EntryFiles files(test::twoPlans());
        storedEstimate(files);
        const auto data = files.data();
        const auto index = files.index();
        ScriptedFlow flow(files);
        flow.picked = {{"JONES HOMES", "    7"}};
        flow.secondShowing = [&] {
            // The second OK runs first and the fault is set after it, so the header is taken and
            // the store is what fails.
            flow.secondOk("Q-1")();
            files.scratch.folder().faults = test::failNth(FileOp::Write, file, 1);
        };
        flow.screenExits = {flow.saveAsNew(), [&] {
                                files.scratch.folder().faults = {};
                                EXPECT_EQ(files.data(), data);
                                EXPECT_EQ(files.index(), index);
                                // The copy's header was 7 and Q-1. Both the record in memory and
                                // the checklist's box have to hold the first header again, or the
                                // Save below would not rewrite the original.
                                EXPECT_EQ(files.estimates.CurrentEstimate.CustomerNumber, 5);
                                EXPECT_EQ(trimBlanks(files.estimates.CurrentEstimate.PlanNumber), "A-100");
                                EXPECT_EQ(files.checklist.txtPlanNbr, "A-100");
                                flow.saveInPlace()();
                            }};
        EXPECT_EQ(flow.ok(), OkEnd::FlowEnded);
        EXPECT_EQ(files.messages.shown,
                  (std::vector<std::string>{"0 Unable to write " + std::string(file) + " (injected failure)" + Title}));
        EXPECT_EQ(std::count(flow.trace.begin(), flow.trace.end(), "caption SMITH BUILDERS / A-100"), 2)
            << "the screens' caption of the first OK is put back";
        EXPECT_EQ(files.index(), index) << "the Save rewrote the original in place";
        EXPECT_EQ(decodeEstimateRecord(ConstBytes(files.data()).subspan(0, 1462)).Specs.HeatedArea, 2000);
        EXPECT_EQ(files.data().size(), data.size());
    }
}

TEST(ChecklistOkFlow, RefusedScreensEndTheFlowAsCancel)
{
    EntryFiles files({});
    newEstimate(files);
    ScriptedFlow flow(files);
    flow.loadRefusal = "0 QVdata01.idx is damaged|Quorvant Help Notice";
    EXPECT_EQ(flow.ok(), OkEnd::FlowEnded);
    EXPECT_EQ(files.messages.shown, std::vector<std::string>{"0 QVdata01.idx is damaged|Quorvant Help Notice"});
    EXPECT_EQ(files.SkipEstimateSave, -1);
    EXPECT_TRUE(allClosed(files));
    EXPECT_EQ(std::count(flow.trace.begin(), flow.trace.end(), "screens"), 0);
}

// From CHANGE PLAN TYPE a delete returns to browsing first, so the next estimate's stored
// 8 + 32 is shown as it stands (no detached-garage rule turning it into 33); a change of the
// plan type and a Save then store 40.
TEST(ChecklistOkFlow, AfterADeleteFromPlanTypeChangeTheNextPlanTypeStoresAsShown)
{
    EstimateRecord next = test::datedEstimate(12, "B-10");
    next.CheckFlags = PlanTypeFlags::Crawl2Story | PlanTypeFlags::DetachedGarage;
    EntryFiles files({test::datedEstimate(5, "A-100"), next});
    // Real check boxes take the place of boxFlags here. The headerShown function is set before
    // storedEstimate, so that the first header can fill them too.
    CheckBoxGroup boxes = makePlanTypeBoxes();
    files.context.headerShown = [&](const EstimateHeader& header) {
        // The frame takes its state before the boxes are filled, so that while browsing the stored
        // flags are shown without the garage rule changing them.
        boxes.setFrameEnabled(files.checklist.frachklistEnabled);
        showHeaderPlanBoxes(boxes, header);
    };
    storedEstimate(files);
    changePlanType(files.checklist);
    files.messages.answers = {'6'};
    ASSERT_EQ(deleteShownEstimate(files.context), ChecklistEnd::Stays);
    EXPECT_EQ(CheckFlagsOf(boxes), 40);
    changePlanType(files.checklist);
    // changePlanType is given just the checklist, so the test enables the frame of the boxes
    // itself.
    boxes.setFrameEnabled(true);
    ScriptedFlow flow(files);
    flow.steps.foundationChecked = [&] { return foundationChecked(boxes); };
    flow.steps.checkFlagsFromBoxes = [&] { return CheckFlagsOf(boxes); };
    flow.screenExits = {flow.saveInPlace()};
    EXPECT_EQ(flow.ok(), OkEnd::FlowEnded);
    EXPECT_EQ(decodeEstimateRecord(files.data()).CheckFlags, 40);
    EXPECT_EQ(test::estimateKeys(files.index()), std::vector<std::string>{key(12, "B-10")});
}

}  // namespace
}  // namespace qv
