/*
 * Drives the estimate checklist's load, browse, find, cancel and delete over the files of a
 * scratch folder, then reads the outcome from the checklist state, the recorded messages and
 * headers, and the file contents. A test builds its own EntryFiles, loads through files.context,
 * acts, and compares. EstIxPos is the state the calls share: it counts from 1, with the first
 * index entry at 1 and the second at 25. A delete takes its answer from messages.answers, so that
 * list has to be filled before the call.
 */
#include "entry/estimate_browse.h"

#include "support/entry_fixtures.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::EntryFiles;
constexpr std::size_t Est = EstimateRecordSize;
// A shown message is one string with its title joined on by a bar, which is why a bar inside a
// typed probe needs special handling in the find cases below.
const std::string Title = "|Quorvant Help Notice";

// Edit Existing's load: the unshown customer form opened the customer pair first.
void loadExisting(EntryFiles& files)
{
    files.openCustomers();
    // ASSERT compiles only in a function returning void. When it fails it leaves this helper
    // alone, and the calling test runs on into its own checks.
    ASSERT_EQ(loadChecklist(files.context), ChecklistEnd::Stays);
    setUpEditExisting(files.checklist);
}

TEST(ChecklistLoad, StoredEstimateShowsTheFirstWithEveryBoxClosed)
{
    EntryFiles files(test::twoPlans());
    loadExisting(files);
    EXPECT_EQ(files.estimates.EstIxPos, 1);
    EXPECT_EQ(files.checklist.txtPlanNbr, "A-100");
    EXPECT_EQ(files.checklist.txtcustnum, "5");
    EXPECT_EQ(files.checklist.txtCustName, "SMITH BUILDERS");
    EXPECT_EQ(files.checklist.EntryMask, EntryMaskStored);
    EXPECT_FALSE(files.checklist.frachklistEnabled);
    // One header per estimate shown: a second entry here would mean that the load or the set-up
    // displayed the estimate twice.
    ASSERT_EQ(files.headers.size(), 1u);
    EXPECT_TRUE(files.headers[0].customerShown);
    EXPECT_TRUE(files.messages.shown.empty());
}

TEST(ChecklistLoad, NewEstimateReadsNothingAndAnEmptyIndexHides)
{
    EntryFiles fresh({});
    // The tag alone selects the new-estimate path. The customer files are left closed here, and
    // the load still ends with Stays and opens both estimate files.
    fresh.pctEstMenuTag = "New";
    EXPECT_EQ(loadChecklist(fresh.context), ChecklistEnd::Stays);
    EXPECT_EQ(fresh.checklist.EntryMask, EntryMaskNew);
    EXPECT_TRUE(fresh.estimates.EstIxFile.isOpen() && fresh.estimates.EstDbFile.isOpen());
    EXPECT_TRUE(fresh.headers.empty());

    // Without the New tag there has to be an estimate to show, so an empty index hides the
    // checklist and no header is sent.
    EntryFiles empty({});
    empty.openCustomers();
    EXPECT_EQ(loadChecklist(empty.context), ChecklistEnd::Hidden);
    EXPECT_TRUE(empty.checklist.hidden);
    EXPECT_TRUE(empty.headers.empty());
}

TEST(ChecklistLoad, AFailedOpenEndsTheFlowWithItsMessage)
{
    EntryFiles files(test::twoPlans());
    files.openCustomers();
    // Fails the first open of estimate.ix only. The later checks then show that the failure also
    // closes the customer pair this test opened itself.
    files.scratch.folder().faults = test::failNth(FileOp::Open, "estimate.ix", 1);
    EXPECT_EQ(loadChecklist(files.context), ChecklistEnd::Hidden);
    ASSERT_EQ(files.messages.shown.size(), 1u);
    EXPECT_EQ(files.messages.shown[0], "0 Unable to open estimate.ix (injected failure)" + Title);
    EXPECT_FALSE(files.estimates.EstDbFile.isOpen() || files.estimates.EstIxFile.isOpen() ||
                 files.customers.CustDbFile.isOpen() || files.customers.CustIxFile.isOpen());
}

// The two find actions share enterFindMode and part afterwards: one fills a box and leaves it, the
// other cancels with the boxes still empty.
enum class Action { Next, Prev, FindThenLeave, FindThenCancel };

// One row of the table: a start position, an action, and the state expected afterwards. The fields
// are filled by position, so a new one has to go at the end or into every row.
struct BrowseCase {
    const char* name;
    std::int32_t from;   // EstIxPos shown before the action
    Action action;
    // Read only for FindThenLeave. Rows that write {} here get the enum's zero value, not this
    // default, which does no harm because their actions never look at it.
    HeaderBox box = HeaderBox::txtCustName;
    std::string typed;
    std::string plan;    // the plan shown afterwards
    std::string message; // the one message shown, if any
    bool findModeAfter = false;
    std::string focus = "cmdnext";
};

TEST(EstimateBrowse, StepFindAndCancel)
{
    using enum HeaderBox;
    // Name and number searches differ when the customer has no estimates: the name jones moves on
    // to the next customer's first estimate, B-10, while the number 7 reports a miss. Numbers are
    // compared as right-aligned text, so 012 does not match 12. A plan probe matches inside the
    // plan number and starts from the first entry, so 10 finds A-100 even from position 25. In the
    // expected texts the escape \xA6 ends before Y, since Y is no hex digit.
    const BrowseCase cases[] = {
        {"Next steps on", 1, Action::Next, {}, "", "B-10", "", false, ""},
        {"Next at the last stays", 25, Action::Next, {}, "", "B-10", "0 End Of File" + Title, false, ""},
        {"Prev at the first stays", 1, Action::Prev, {}, "", "A-100", "0 Beginning Of File" + Title, false, ""},
        {"name of a customer without estimates: the next customer's first", 1, Action::FindThenLeave,
         txtCustName, "jones", "B-10", "", false, "cmdnext"},
        {"name past the last customer with estimates keeps the position", 25, Action::FindThenLeave,
         txtCustName, "zed", "B-10", "", false, "cmdnext"},
        {"name found on the customer's own estimate", 25, Action::FindThenLeave, txtCustName, " Smith ", "A-100", "", false, "cmdnext"},
        {"name matching no customer", 25, Action::FindThenLeave, txtCustName, "nobody", "B-10",
         "0 End of file, Find unable to locate NOBODY" + Title, false, "cmdnext"},
        {"a bar in a name probe is shown whole", 25, Action::FindThenLeave, txtCustName, "x|y", "B-10",
         "0 End of file, Find unable to locate X\xA6Y" + Title, false, "cmdnext"},
        {"a name holding a bar is found", 1, Action::FindThenLeave, txtCustName, "r | s", "B-10", "", false,
         "cmdnext"},
        {"number 12", 1, Action::FindThenLeave, txtcustnum, "12", "B-10", "", false, "cmdnext"},
        {"number 012 is not 12", 1, Action::FindThenLeave, txtcustnum, "012", "A-100",
         "0 End of file, Find unable to locate   012" + Title, false, "cmdnext"},
        {"number 7 has none", 25, Action::FindThenLeave, txtcustnum, "7", "B-10",
         "0 End of file, Find unable to locate     7" + Title, false, "cmdnext"},
        {"plan 10 finds A-100 first", 25, Action::FindThenLeave, txtPlanNbr, "10", "A-100", "", false, "cmdnext"},
        {"plan in lower case", 1, Action::FindThenLeave, txtPlanNbr, "b-1", "B-10", "", false, "cmdnext"},
        {"a bar in a plan probe is shown whole", 25, Action::FindThenLeave, txtPlanNbr, "x|y", "B-10",
         "0 End of file, Find unable to locate X\xA6Y" + Title, false, "cmdnext"},
        {"an empty box keeps find mode", 25, Action::FindThenLeave, txtPlanNbr, "  ", "B-10", "", true, "txtCustName"},
        {"the date box never searches", 25, Action::FindThenLeave, txtdate, "12", "B-10", "", true, "txtCustName"},
        {"Cancel in find mode shows the first estimate", 25, Action::FindThenCancel, {}, "", "A-100", "", false,
         "cmdFind"},
    };
    for (const BrowseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh files for each row, so a position, message or mode left by one row cannot decide
        // the next.
        EntryFiles files(test::twoPlans());
        loadExisting(files);
        files.estimates.EstIxPos = c.from;
        // Setting EstIxPos by itself changes no box. This call brings the record at that position
        // onto the checklist before the action runs.
        showEstimateAt(files.context, 0);
        // Set after the show, so that a mark missing at the end was cleared by the action and not
        // by the preparation.
        files.checklist.cmdchangeTag = "CHANGE";
        // Drops any request left by the load, so the focus compared below was asked for by the
        // action. Next and Prev ask for none.
        files.checklist.focusRequest.clear();
        switch (c.action) {
        case Action::Next: nextEstimate(files.context); break;
        case Action::Prev: previousEstimate(files.context); break;
        case Action::FindThenLeave:
        case Action::FindThenCancel:
            enterFindMode(files.context);
            EXPECT_EQ(files.checklist.EntryMask, EntryMaskFind);
            EXPECT_FALSE(files.checklist.cmdOk.enabled || files.checklist.cmdnext.enabled);
            EXPECT_TRUE(files.checklist.cmdCancel.enabled);
            // Find mode empties the boxes for a probe while the estimate shown before stays
            // current, so the plan has to be checked in two places below.
            EXPECT_EQ(files.checklist.txtPlanNbr, "");
            if (c.action == Action::FindThenCancel) {
                // Cancel in find mode leaves only that mode, so the answer is Stays and the files
                // remain open for browsing.
                EXPECT_EQ(cancelChecklist(files.context), ChecklistEnd::Stays);
                break;
            }
            // Only the box being left gets a text. The others stay empty from enterFindMode, so
            // the search can rest on nothing but c.box.
            switch (c.box) {
            case txtCustName: files.checklist.txtCustName = c.typed; break;
            case txtcustnum: files.checklist.txtcustnum = c.typed; break;
            case txtPlanNbr: files.checklist.txtPlanNbr = c.typed; break;
            case txtdate: files.checklist.txtdate = c.typed; break;
            }
            leaveHeaderBox(files.context, c.box);
            break;
        }
        EXPECT_EQ(files.shownPlan(), c.plan);
        // While find mode lasts the plan box holds the probe or nothing, so it matches the current
        // estimate only once the mode has ended.
        if (!c.findModeAfter) {
            EXPECT_EQ(files.checklist.txtPlanNbr, c.plan);
        }
        // Compares the whole list, so an extra message fails the row as surely as a missing or
        // wrong one.
        EXPECT_EQ(files.messages.shown, c.message.empty() ? std::vector<std::string>{}
                                                          : std::vector<std::string>{c.message});
        EXPECT_EQ(inFindMode(files.checklist), c.findModeAfter);
        EXPECT_EQ(files.checklist.focusRequest, c.focus);
        const bool stepped = c.action == Action::Next || c.action == Action::Prev;
        EXPECT_EQ(files.checklist.cmdchangeTag, stepped ? "" : "CHANGE") << "only Next and Prev clear the mark";
        // The probe must not outlive the action, whether the search found something, missed, or
        // never ran.
        EXPECT_EQ(files.customers.SearchText, "");
        // A search that ran ends find mode even when it found nothing, and has to give back the
        // buttons that enterFindMode turned off.
        if (!c.findModeAfter && c.action != Action::Next && c.action != Action::Prev) {
            EXPECT_EQ(files.checklist.EntryMask, EntryMaskStored);
            EXPECT_TRUE(files.checklist.cmdOk.enabled && files.checklist.cmdnext.enabled &&
                        files.checklist.cmdFind.enabled && files.checklist.cmdchange.enabled);
        }
    }
}

TEST(EstimateBrowse, CancelOutsideFindModeEndsTheFlow)
{
    EntryFiles files(test::twoPlans());
    loadExisting(files);
    // The same call that answers Stays in find mode ends the checklist here, closing all four
    // files and setting SkipEstimateSave to -1.
    EXPECT_EQ(cancelChecklist(files.context), ChecklistEnd::Hidden);
    EXPECT_EQ(files.SkipEstimateSave, -1);
    EXPECT_TRUE(files.checklist.hidden);
    EXPECT_FALSE(files.estimates.EstDbFile.isOpen() || files.estimates.EstIxFile.isOpen() ||
                 files.customers.CustDbFile.isOpen() || files.customers.CustIxFile.isOpen());
}

// Builds an index key as the customer prefix followed by the plan filled to 15 characters: A-100
// gets ten blanks. Without the fill the expected index would not match the stored one.
std::string key(std::int16_t customer, const std::string& plan) { return EstimateKeyPrefix(customer) + padRight(plan, 15); }

TEST(EstimateDelete, TheMiddleOfThreeLeavesTwoRecordsInKeyOrder)
{
    // Stored out of key order: the delete lays the rest out again in index order.
    EntryFiles files({test::estimate(12, "B-10"), test::estimate(5, "A-100"), test::estimate(5, "C-1")});
    loadExisting(files);
    // Index order is customer first, then plan: 5 A-100, 5 C-1, 12 B-10. The second entry is
    // therefore C-1, though it was stored last.
    files.estimates.EstIxPos = 25;  // 5 C-1
    showEstimateAt(files.context, 0);
    files.messages.answers = {'6'};
    EXPECT_EQ(deleteShownEstimate(files.context), ChecklistEnd::Stays);
    EXPECT_EQ(files.messages.shown, std::vector<std::string>{"2 Delete this Estimate?"});
    // Data positions count from 1 as well. A-100 now lies first at 1, and B-10 follows at 1463,
    // which is 1462 further on.
    EXPECT_EQ(files.index(), test::estimateIx({{key(5, "A-100"), 1}, {key(12, "B-10"), 1463}}));
    EXPECT_EQ(files.data(), test::estimateDb({test::estimate(5, "A-100"), test::estimate(12, "B-10")}));
    // The list is compared whole, so a work file left behind by the delete would show up here.
    EXPECT_EQ(files.scratch.fileNames(),
              (std::vector<std::string>{"customer.db", "customer.ix", "estimate.dbr", "estimate.ix"}));
    EXPECT_EQ(files.shownPlan(), "A-100") << "the reload shows the first estimate";
    // The mask is the one a new estimate's load leaves, although the menu tag still says Existing.
    EXPECT_EQ(files.checklist.EntryMask, EntryMaskNew);
    EXPECT_EQ(files.pctEstMenuTag, "Existing");
    EXPECT_TRUE(files.customers.CustDbFile.isOpen()) << "the customer files stay open";

    // Browsing goes on as before the delete.
    nextEstimate(files.context);
    EXPECT_EQ(files.shownPlan(), "B-10");
}

TEST(EstimateDelete, TheOnlyEstimateEmptiesBothFilesAndEndsTheFlow)
{
    EntryFiles files({test::estimate(5, "A-100")});
    loadExisting(files);
    files.messages.answers = {'6'};
    // With no entry left the load after the delete has nothing to show, so it ends as it does for
    // an empty index.
    EXPECT_EQ(deleteShownEstimate(files.context), ChecklistEnd::Hidden);
    EXPECT_TRUE(files.checklist.hidden);
    EXPECT_TRUE(files.data().empty());
    EXPECT_TRUE(files.index().empty());
}

TEST(EstimateDelete, NoChangesNothing)
{
    EntryFiles files(test::twoPlans());
    loadExisting(files);
    // Copies taken before the call, so the comparison covers the full contents and not just the
    // number of records.
    const auto data = files.data();
    const auto index = files.index();
    // The answer 6 in the other tests lets the delete go ahead; with 7 it stops before either file
    // is touched.
    files.messages.answers = {'7'};
    EXPECT_EQ(deleteShownEstimate(files.context), ChecklistEnd::Stays);
    EXPECT_EQ(files.data(), data);
    EXPECT_EQ(files.index(), index);
    EXPECT_EQ(files.checklist.EntryMask, EntryMaskStored);
}

TEST(EstimateDelete, FromPlanTypeChangeBrowsingResumesBeforeTheReload)
{
    EstimateRecord next = test::estimate(12, "B-10");
    next.CheckFlags = PlanTypeFlags::Crawl2Story | PlanTypeFlags::DetachedGarage;
    EntryFiles files({test::estimate(5, "A-100"), next});
    loadExisting(files);
    // Starts from the state in which the plan type boxes are open for changes, so the delete has
    // to end that state before it shows the next record.
    changePlanType(files.checklist);
    // Starts as true so that the check below also fails if the callback is never called.
    bool frameEnabledWhileShown = true;
    // Replaces the fixture's own callback, so it has to add to files.headers itself for the later
    // checks on the last header.
    files.context.headerShown = [&](const EstimateHeader& header) {
        frameEnabledWhileShown = files.checklist.frachklistEnabled;
        files.headers.push_back(header);
    };
    files.messages.answers = {'6'};
    EXPECT_EQ(deleteShownEstimate(files.context), ChecklistEnd::Stays);
    EXPECT_FALSE(frameEnabledWhileShown) << "no box rule may act on the next estimate's plan type";
    EXPECT_EQ(files.checklist.cmdchangeTag, "");
    EXPECT_TRUE(files.checklist.cmdFind.enabled && files.checklist.cmdnext.enabled && files.checklist.Cmdprev.enabled);
    ASSERT_FALSE(files.headers.empty());
    // The two flags of the record that moved up must arrive as its own boxes; chkSlab10 staying
    // false shows that nothing from the deleted estimate was carried over.
    EXPECT_TRUE(files.headers.back().chkCrawl15_20 && files.headers.back().chkGarage_Detatch);
    EXPECT_FALSE(files.headers.back().chkSlab10);
    EXPECT_EQ(files.index(), test::estimateIx({{key(12, "B-10"), 1}}));
}

TEST(EstimateDelete, AFailedRenameKeepsBothFilesAndShowsTheEstimateAgain)
{
    EntryFiles files({test::estimate(12, "B-10"), test::estimate(5, "A-100"), test::estimate(5, "C-1")});
    loadExisting(files);
    files.estimates.EstIxPos = 25;
    showEstimateAt(files.context, 0);
    const auto data = files.data();
    const auto index = files.index();
    // Counted after the manual show above, so the one extra header expected later belongs to the
    // failed delete.
    const std::size_t shownBefore = files.headers.size();
    // Strikes at the first rename of the work file estfil, when the question has already been
    // answered. That gives two messages: the question, then the failure.
    files.scratch.folder().faults = test::failNth(FileOp::Rename, "estfil", 1);
    files.messages.answers = {'6'};
    EXPECT_EQ(deleteShownEstimate(files.context), ChecklistEnd::Stays);
    ASSERT_EQ(files.messages.shown.size(), 2u);
    EXPECT_EQ(files.messages.shown[1], "0 Unable to rename estfil (injected failure)" + Title);
    EXPECT_EQ(files.data(), data);
    EXPECT_EQ(files.index(), index);
    // Position, plan and mask all stay as they were: a failed delete shows C-1 again in place and
    // does not go back to the first estimate.
    EXPECT_EQ(files.estimates.EstIxPos, 25);
    EXPECT_EQ(files.shownPlan(), "C-1");
    EXPECT_EQ(files.headers.size(), shownBefore + 1);
    EXPECT_EQ(files.checklist.EntryMask, EntryMaskStored);
    EXPECT_EQ(files.scratch.fileNames(),
              (std::vector<std::string>{"customer.db", "customer.ix", "estimate.dbr", "estimate.ix"}));
}

}  // namespace
}  // namespace qv
