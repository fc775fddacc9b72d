// "Create &New" and "&Edit Existing" run from the main menu on the offscreen platform with the
// program's own flows, the supplied line and pick-list files and the message form answered by
// a hook; the estimate files are checked by their bytes after each flow.
#include "entry/qt_entry_flow.h"

#include "customers/frmAddress.h"
#include "entry/enable_rules.h"
#include "entry/frmChecklst.h"
#include "entry/frmDisplay.h"
#include "entry/Frmnewest.h"
#include "entry/frmEstsave.h"
#include "entry/screens_to_estimate.h"
#include "shell/frmMbox.h"
#include "shell/frmMenu.h"
#include "support/records_builders.h"
#include "support/screens_fixtures.h"
#include "support/ui_find_control.h"
#include "support/ui_form_driver.h"
#include "ui/numeric_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>

namespace qv {
namespace {

using test::ByteVector;
using test::findControl;
using Messages = std::vector<std::string>;

// The company, customer 5 SMITH BUILDERS and 7 JONES HOMES, the supplied screen files, and
// the main menu shown with the program's own flows.
struct MenuOnFolder {
    test::ScratchFolder scratch;
    Messages requests;
    std::deque<MessageButton> questionAnswers;  // for the questions, in turn; Yes when none
    ScopedMessageAnswers answers{[this](const std::string& request) {
        requests.push_back(request);
        if (request[0] != '2')
            return MessageButton::Ok;
        if (questionAnswers.empty())
            return MessageButton::Yes;
        const MessageButton answer = questionAnswers.front();
        questionAnswers.pop_front();
        return answer;
    }};
    Program program;
    frmMenu menu{program};

    explicit MenuOnFolder(const std::vector<EstimateRecord>& estimates = {})
    {
        const std::vector<CustomerRecord> customers{test::customer(0, "MY COMPANY"),
                                                    test::customer(5, "SMITH BUILDERS"),
                                                    test::customer(7, "JONES HOMES")};
        scratch.write("customer.db", test::customerDb(customers));
        scratch.write("customer.ix", test::customerIx({{0, 1}, {5, 294}, {7, 587}}));
        test::writeShippedScreenFiles(scratch);
        if (!estimates.empty()) {
            std::vector<EstimateIndexEntry> entries;
            for (std::size_t i = 0; i < estimates.size(); ++i)
                entries.push_back({EstimateKey(estimates[i]), test::slot(static_cast<int>(i + 1), EstimateRecordSize)});
            std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
                return estimateKeyLess(a.EstimateKey, b.EstimateKey);
            });
            scratch.write("estimate.dbr", test::estimateDb(estimates));
            scratch.write("estimate.ix", test::estimateIx(entries));
        }
        program.CompanyInfo = test::customer(0, "MY COMPANY");
        program.folder = std::make_unique<DataFolder>(scratch.path());
        QCursor::setPos(0, 0);
        menu.load();
        if (!test::showActive(menu))
            ADD_FAILURE() << "main menu never became active";
    }
    QWidget* typingTarget()
    {
        if (!QApplication::focusWidget()) {
            menu.activateWindow();
            if (!QTest::qWaitForWindowActive(&menu))
                ADD_FAILURE() << "main menu never became active again";
        }
        return QApplication::focusWidget();
    }
    // The Estimate panel (where a flow did not leave it up), then its button: 0 Create New,
    // 1 Edit Existing.
    void runEstimateFlow(int button)
    {
        if (!menu.panelBox(MenuPanel::Estimate)->isVisible()) {
            QTest::keyClicks(typingTarget(), "e");
            QTest::keyClick(typingTarget(), Qt::Key_Return);
        }
        QTest::keyClicks(typingTarget(), button == 0 ? "n" : "e");
        QTest::keyClick(typingTarget(), Qt::Key_Return);
    }
    bool allClosed() const
    {
        return !program.customers.CustDbFile.isOpen() && !program.customers.CustIxFile.isOpen() &&
               !program.estimates.EstDbFile.isOpen() && !program.estimates.EstIxFile.isOpen();
    }
    ByteVector data() const { return scratch.bytes("estimate.dbr"); }
    ByteVector index() const { return scratch.bytes("estimate.ix"); }
};

template <class Form>
Form* modalAs(QWidget* modal)
{
    auto* form = qobject_cast<Form*>(modal);
    if (!form)
        ADD_FAILURE() << "expected " << Form::staticMetaObject.className() << ", got "
                      << (modal ? modal->metaObject()->className() : "none");
    return form;
}

void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

void typeInto(QWidget* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

ByteVector bytesOfText(const std::string& text, std::size_t width)
{
    const std::string padded = padRight(text, width);
    return {padded.begin(), padded.end()};
}

// Where a 16-bit member of the specs lies in the record.
std::size_t fieldOffset(std::int16_t EstimateSpecs::*member)
{
    for (const auto& field : EstimateSpecsLayout)
        if (field.number == member)
            return field.offset;
    ADD_FAILURE() << "no such field in the layout";
    return 0;
}

ByteVector joined(std::initializer_list<ByteVector> parts)
{
    ByteVector all;
    for (const ByteVector& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// What the preliminary measurements' OK left on the screens, as the test reads it back.
struct PreliminaryWrites {
    int list33 = -1;
    std::map<int, std::string> boxes;  // 25, 34, 36, 46, 47, 51
    std::string tag36;
};

PreliminaryWrites readPreliminaryWrites(const SpecScreens& screens)
{
    PreliminaryWrites writes;
    writes.list33 = screens.list(33).selection;
    for (int n : {25, 34, 36, 46, 47, 51})
        writes.boxes[n] = screens.box(n).text;
    writes.tag36 = screens.box(36).tag;
    return writes;
}

// The value typed into every box the screens ask for, and what the record then holds.
constexpr std::int16_t Entered = 12;

// Fills every open box of the screen shown, then Next, up to the last screen; returns the
// boxes filled.
std::vector<int> fillToTheLast(frmDisplay& screens, SpecScreens& model)
{
    std::vector<int> filled;
    for (int guard = 0; guard < 12; ++guard) {
        for (int n = 0; n < NumericBoxCount; ++n) {
            const BoxState& box = model.box(n);
            if (!box.visible || !box.enabled)
                continue;
            typeInto(screens.lineControl({SpecControl::Box, n}), QString::number(Entered));
            filled.push_back(n);
        }
        if (model.CurrentScreen == model.LastScreen)
            break;
        const int before = model.CurrentScreen;
        click(findControl<QPushButton>(screens, "cmdDISP1"));
        if (model.CurrentScreen == before) {
            ADD_FAILURE() << "Next stayed on screen index " << before;
            break;
        }
    }
    return filled;
}

// The record Create New should store: the header as typed, what the preliminary measurements
// wrote (the eaves straight into the record), the entered boxes, the rest as a fresh load of
// the supplied lists with the plan-type rules leaves it.
EstimateRecord expectedNewRecord(const std::vector<int>& filled, std::int16_t checkFlags,
                                 const PreliminaryWrites& preliminary)
{
    SpecScreens screens;
    EstimateRecord record;
    test::loadShipped(screens, record, test::newEstimateRequest());
    record.CustomerNumber = 7;
    record.PlanNumber = padRight("H-7", 15);
    record.PlanDate = "12-19-2026";
    record.CheckFlags = checkFlags;
    ApplyPlanTypeAndLineRules(screens, record, false);
    screens.setSelection(33, preliminary.list33);
    for (const auto& [n, text] : preliminary.boxes)
        screens.setBoxText(n, text);
    screens.setBoxTag(36, preliminary.tag36);
    record.Specs.EaveFeet = 100;
    for (int n : filled)
        screens.setBoxText(n, std::to_string(Entered));
    ScreensToEstimate(screens, record);
    record.Specs.PriceLevel = "1";
    return record;
}

// The worked example of the preliminary measurements: heated area 1500, overhang 6, eaves
// 100, rakes 80, pitch 16 (the rows of a one-story plan), two gables of 30 and 24 ft.
void enterPreliminaryExample(Frmnewest& form)
{
    const std::pair<int, const char*> rows[] = {{0, "1500"}, {4, "6"}, {5, "100"}, {6, "80"}, {7, "16"}};
    for (const auto& [k, text] : rows) {
        form.txtfootage(k)->setFocus();
        QTest::keyClicks(form.txtfootage(k), text);
        QTest::keyClick(form.txtfootage(k), Qt::Key_Tab);
    }
    QLineEdit* gables = form.txtfootage(8);
    QTest::keyClicks(gables, "2");
    QTest::keyClick(gables, Qt::Key_Tab);
    QTRY_VERIFY(gables->hasFocus());
    QTRY_COMPARE(gables->selectedText(), QString("0"));
    QTest::keyClicks(gables, "30");
    QTest::keyClick(gables, Qt::Key_Return);
    QTRY_VERIFY(gables->hasFocus());
    QTest::keyClicks(gables, "24");
    QTest::keyClick(gables, Qt::Key_Tab);
    QTRY_VERIFY(form.cmdOK()->hasFocus());
    QTest::keyClick(form.cmdOK(), Qt::Key_Return);
}

// Create New of plan H-7 for JONES HOMES on a one-story slab, every screen filled, saved.
std::vector<int> createNewH7(MenuOnFolder& shown, Messages* seenOnScreens = nullptr,
                             PreliminaryWrites* preliminaryWrites = nullptr)
{
    std::vector<int> filled;
    test::whenModalShown([&](QWidget* modal) {
        frmAddress* address = modalAs<frmAddress>(modal);
        ASSERT_NE(address, nullptr);
        click(address->cmdAddress(3));  // Next: JONES HOMES
        test::whenModalShown([&](QWidget* second) {
            frmChecklst* checklist = modalAs<frmChecklst>(second);
            ASSERT_NE(checklist, nullptr);
            EXPECT_EQ(findControl<QLineEdit>(*checklist, "txtCustName")->text(), "JONES HOMES");
            typeInto(findControl<QLineEdit>(*checklist, "txtPlanNbr"), "H-7");
            typeInto(findControl<QLineEdit>(*checklist, "txtdate"), "12-19-2026");
            click(findControl<QCheckBox>(*checklist, "chkSlab10"));
            // The preliminary measurements: O&K at once, every box empty.
            test::whenModalShown([&](QWidget* preliminary) {
                Frmnewest* measurements = modalAs<Frmnewest>(preliminary);
                ASSERT_NE(measurements, nullptr);
                test::whenModalShown([&](QWidget* third) {
                frmDisplay* screens = modalAs<frmDisplay>(third);
                ASSERT_NE(screens, nullptr);
                filled = fillToTheLast(*screens, shown.program.specScreens);
                if (seenOnScreens)
                    *seenOnScreens = shown.requests;
                test::whenModalShown([&](QWidget* fourth) {
                    frmEstsave* dialog = modalAs<frmEstsave>(fourth);
                    ASSERT_NE(dialog, nullptr);
                    EXPECT_FALSE(findControl<QWidget>(*dialog, "pctSaveOpt(1)")->isEnabled());
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                });
                click(findControl<QPushButton>(*screens, "cmdDISP4"));
                });
                enterPreliminaryExample(*measurements);
                if (preliminaryWrites)
                    *preliminaryWrites = readPreliminaryWrites(shown.program.specScreens);
            });
            click(findControl<QPushButton>(*checklist, "cmdOk"));
        });
        click(address->cmdAddress(5));  // Ok
    });
    shown.runEstimateFlow(0);
    return filled;
}

TEST(EntryFlows, CreateNewEndToEnd)
{
    MenuOnFolder shown;
    Messages seenOnScreens;
    PreliminaryWrites preliminary;
    const std::vector<int> filled = createNewH7(shown, &seenOnScreens, &preliminary);
    // The worked example's results: the overhang choice, the areas and footages.
    EXPECT_EQ(preliminary.list33, 1) << "the overhang list on its entry 1";
    EXPECT_EQ(preliminary.boxes, (std::map<int, std::string>{{25, "1500"}, {34, "0"}, {36, "0"}, {46, "189"},
                                                             {47, "1963"}, {51, "185"}}));
    EXPECT_EQ(preliminary.tag36, "0");
    EXPECT_EQ(seenOnScreens, Messages{}) << "every screen passed its check";
    EXPECT_TRUE(shown.allClosed());
    EXPECT_EQ(shown.program.shell.SkipEstimateSave, 0);
    EXPECT_FALSE(shown.program.specScreens.loaded());
    const std::string key = EstimateKeyPrefix(7) + padRight("H-7", 15);
    EXPECT_EQ(shown.index(), test::estimateIx({{key, 1}}));
    const EstimateRecord expected = expectedNewRecord(filled, PlanTypeFlags::Slab1Story, preliminary);
    EXPECT_EQ(shown.data(), test::bytesOf(expected));
    // The header and the first screen's boxes by their offsets, as typed.
    const ByteVector data = shown.data();
    ASSERT_EQ(data.size(), EstimateRecordSize);
    EXPECT_EQ(ByteVector(data.begin(), data.begin() + 29),
              joined({{7, 0}, bytesOfText("H-7", 15), bytesOfText("12-19-2026", 10), {1, 0}}));
    EXPECT_EQ(data[725], '1') << "PriceLevel";
    EXPECT_EQ(std::make_pair(data[723], data[724]), std::make_pair(std::uint8_t{100}, std::uint8_t{0})) << "EaveFeet";
    for (const auto& [name, offset] : {std::pair{"ExtWallFeet", 315}, {"CornerCount", 317}, {"HeatedArea", 507}})
        EXPECT_EQ(std::make_pair(data[offset], data[offset + 1]), std::make_pair(std::uint8_t{12}, std::uint8_t{0})) << name;
    EXPECT_EQ(ByteVector(data.begin() + 822, data.end()), ByteVector(640, 0)) << "no roof section";
    EXPECT_FALSE(filled.empty());
}

// Edit Existing on the first estimate: OK, the first open box of the screens set to
// text, Exit and the save dialog's keys; then whatever the script does with the forms that
// follow. The box changed, or -1.
int editFirstEstimate(MenuOnFolder& shown, const QString& text, std::vector<Qt::Key> dialogKeys,
                      std::function<void()> afterDialog = {})
{
    int changed = -1;
    test::whenModalShown([&](QWidget* modal) {
        frmChecklst* checklist = modalAs<frmChecklst>(modal);
        ASSERT_NE(checklist, nullptr);
        test::whenModalShown([&](QWidget* second) {
            frmDisplay* screens = modalAs<frmDisplay>(second);
            ASSERT_NE(screens, nullptr);
            SpecScreens& model = shown.program.specScreens;
            for (int screen = 0; screen <= model.LastScreen && changed < 0; ++screen) {
                for (int n = 0; n < NumericBoxCount && changed < 0; ++n)
                    if (model.box(n).visible && model.box(n).enabled)
                        changed = n;
                if (changed < 0)
                    click(findControl<QPushButton>(*screens, "cmdDISP1"));
            }
            ASSERT_GE(changed, 0);
            typeInto(screens->lineControl({SpecControl::Box, changed}), text);
            test::whenModalShown([&, dialogKeys](QWidget* third) {
                ASSERT_NE(modalAs<frmEstsave>(third), nullptr);
                if (afterDialog)
                    afterDialog();
                for (Qt::Key key : dialogKeys)
                    QTest::keyClick(QApplication::focusWidget(), key);
            });
            click(findControl<QPushButton>(*screens, "cmdDISP4"));
        });
        click(findControl<QPushButton>(*checklist, "cmdOk"));
    });
    shown.runEstimateFlow(1);
    return changed;
}

TEST(EntryFlows, EditExistingSaveRewritesOnlyTheChangedField)
{
    MenuOnFolder shown;
    createNewH7(shown);
    const ByteVector data = shown.data();
    const ByteVector index = shown.index();
    const int box = editFirstEstimate(shown, "13", {Qt::Key_Return});
    ASSERT_GE(box, 0);
    EXPECT_EQ(shown.index(), index);
    const ByteVector after = shown.data();
    ASSERT_EQ(after.size(), data.size());
    std::vector<std::size_t> differing;
    for (std::size_t i = 0; i < data.size(); ++i)
        if (data[i] != after[i])
            differing.push_back(i);
    const NumericBoxField& field = NumericBoxFieldTable[static_cast<std::size_t>(box)];
    ASSERT_NE(field.number, nullptr);
    const std::size_t offset = fieldOffset(field.number);
    EXPECT_EQ(differing, std::vector<std::size_t>{offset}) << "box " << box;
    EXPECT_EQ(after[offset], 13);
    EXPECT_TRUE(shown.allClosed());
    EXPECT_EQ(shown.program.shell.SkipEstimateSave, 0);
}


enum class PickStep { Ok, Previous, Cancel };

struct SaveAsNewCase {
    const char* name;
    PickStep pick;
    const char* plan;  // typed at the second showing; null: its Cancel
    std::vector<std::string> keys;  // the index afterwards, by key
    std::size_t records;            // in estimate.dbr afterwards
};

TEST(EntryFlows, SaveAsNewFromTheMainMenu)
{
    const auto key = [](std::int16_t customer, const char* plan) { return EstimateKeyPrefix(customer) + padRight(plan, 15); };
    const SaveAsNewCase cases[] = {
        {"another customer appends in key order", PickStep::Previous, "H-7", {key(5, "H-7"), key(7, "H-7")}, 2},
        {"the same customer and plan rewrite in place", PickStep::Ok, "H-7", {key(7, "H-7")}, 1},
        {"a plan differing in letter case appends", PickStep::Ok, "h-7", {key(7, "H-7"), key(7, "h-7")}, 2},
        {"Cancel at the customer pick", PickStep::Cancel, "H-7", {key(7, "H-7")}, 1},
        {"Cancel at the second showing", PickStep::Ok, nullptr, {key(7, "H-7")}, 1},
    };
    for (const SaveAsNewCase& c : cases) {
        SCOPED_TRACE(c.name);
        MenuOnFolder shown;
        createNewH7(shown);
        const ByteVector original = shown.data();
        const ByteVector index = shown.index();
        std::string pickedFrom;
        editFirstEstimate(shown, "13", {Qt::Key_A, Qt::Key_Return}, [&] {
            test::whenModalShown([&](QWidget* modal) {
                frmAddress* address = modalAs<frmAddress>(modal);
                ASSERT_NE(address, nullptr);
                pickedFrom = address->txtAddress(1)->text().toStdString();
                if (c.pick == PickStep::Cancel) {
                    click(address->cmdAddress(6));
                    return;
                }
                if (c.pick == PickStep::Previous)
                    click(address->cmdAddress(4));
                test::whenModalShown([&](QWidget* second) {
                    frmChecklst* checklist = modalAs<frmChecklst>(second);
                    ASSERT_NE(checklist, nullptr);
                    EXPECT_EQ(findControl<QLineEdit>(*checklist, "txtPlanNbr")->text(), "");
                    EXPECT_FALSE(findControl<QPushButton>(*checklist, "cmdnext")->isEnabled());
                    if (!c.plan) {
                        click(findControl<QPushButton>(*checklist, "cmdCancel"));
                        return;
                    }
                    typeInto(findControl<QLineEdit>(*checklist, "txtPlanNbr"), c.plan);
                    click(findControl<QPushButton>(*checklist, "cmdOk"));
                });
                click(address->cmdAddress(5));
            });
        });
        EXPECT_EQ(pickedFrom, "JONES HOMES") << "the customer form opens on the estimate's customer";
        EXPECT_EQ(test::estimateKeys(shown.index()), c.keys);
        const ByteVector after = shown.data();
        ASSERT_EQ(after.size(), c.records * EstimateRecordSize);
        const bool cancelled = c.pick == PickStep::Cancel || !c.plan;
        if (cancelled) {
            EXPECT_EQ(after, original);
            EXPECT_EQ(shown.index(), index);
        } else if (c.records == 2) {
            EXPECT_EQ(ByteVector(after.begin(), after.begin() + EstimateRecordSize), original) << "the original stays";
            EXPECT_NE(ByteVector(after.begin() + EstimateRecordSize, after.end()), original);
        } else {
            EXPECT_NE(after, original) << "rewritten with the changed box";
        }
        EXPECT_TRUE(shown.allClosed());
        EXPECT_EQ(shown.program.shell.SkipEstimateSave, 0);
        EXPECT_EQ(shown.program.checklist.NestedChecklist, 0);
    }
}

// A failed first write at a stored estimate's Save: the message, both files as they were, the
// screens still up; the same Save with the fault lifted stores it once.
TEST(EntryFlows, AFailedSaveOfAStoredEstimateKeepsTheScreensAndBothFiles)
{
    for (const char* file : {"estimate.dbr", "estimate.ix"}) {
        SCOPED_TRACE(file);
        MenuOnFolder shown;
        createNewH7(shown);
        const ByteVector data = shown.data();
        const ByteVector index = shown.index();
        shown.requests.clear();
        bool screensStayed = false;
        ByteVector dataAfterFailure, indexAfterFailure;
        editFirstEstimate(shown, "13", {Qt::Key_Return}, [&] {
            shown.program.folder->faults = test::failNth(FileOp::Write, file, 1);
            // After the failed store the screens are still up: Exit and Save again.
            QTimer::singleShot(0, [&] {
                auto* screens = qobject_cast<frmDisplay*>(QApplication::activeModalWidget());
                screensStayed = screens && screens->isVisible();
                dataAfterFailure = shown.data();
                indexAfterFailure = shown.index();
                shown.program.folder->faults = {};
                if (!screens)
                    return;
                test::whenModalShown([](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
                click(findControl<QPushButton>(*screens, "cmdDISP4"));
            });
        });
        EXPECT_TRUE(screensStayed);
        EXPECT_EQ(dataAfterFailure, data);
        EXPECT_EQ(indexAfterFailure, index);
        ASSERT_FALSE(shown.requests.empty());
        EXPECT_EQ(shown.requests[0], "0 Unable to write " + std::string(file) + " (injected failure)|Quorvant Help Notice");
        EXPECT_EQ(shown.index(), index);
        EXPECT_EQ(shown.data().size(), data.size()) << "stored once, in place";
        EXPECT_NE(shown.data(), data);
        EXPECT_TRUE(shown.allClosed());
    }
}

TEST(EntryFlows, EditExistingWhoseFilesCannotBeOpenedShowsNoForm)
{
    MenuOnFolder shown;
    createNewH7(shown);
    shown.requests.clear();
    shown.program.folder->faults = test::failNth(FileOp::Open, "estimate.dbr", 1);
    auto formShown = std::make_shared<bool>(false);
    test::whenModalShown(
        [formShown](QWidget* modal) {
            if (qobject_cast<frmChecklst*>(modal) || qobject_cast<frmAddress*>(modal) ||
                qobject_cast<frmDisplay*>(modal)) {
                auto* form = static_cast<ui::Form*>(modal);
                *formShown = true;
                form->hideForm();
            }
        },
        300);
    shown.runEstimateFlow(1);
    QTest::qWait(350);
    EXPECT_FALSE(*formShown);
    EXPECT_EQ(shown.requests, Messages{"0 Unable to open estimate.dbr (injected failure)|Quorvant Help Notice"});
    EXPECT_TRUE(shown.allClosed());
}

}  // namespace
}  // namespace qv
