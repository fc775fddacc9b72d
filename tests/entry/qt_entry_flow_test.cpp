// "Create &New" and "&Edit Existing" run from the main menu on the offscreen platform with the
// program's own flows, the supplied line and pick-list files and the message form answered by
// a hook; the estimate files are checked by their bytes after each flow.
#include "entry/qt_entry_flow.h"

#include "customers/frmAddress.h"
#include "entry/Frmnewest.h"
#include "entry/enable_rules.h"
#include "entry/frmChecklst.h"
#include "entry/frmDisplay.h"
#include "entry/frmEstsave.h"
#include "entry/frmROOF.h"
#include "entry/screens_to_estimate.h"
#include "matlist/framing_grades.h"
#include "matlist/sections.h"
#include "shell/frmMbox.h"
#include "shell/frmMenu.h"
#include "support/matlist_lines.h"
#include "support/menu_on_folder.h"
#include "support/records_builders.h"
#include "support/roof_report.h"
#include "support/screens_fixtures.h"
#include "support/ui_find_control.h"
#include "support/ui_form_driver.h"
#include "ui/colours.h"
#include "ui/numeric_box.h"

#include <QCheckBox>
#include <QTimer>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace qv {
namespace {

using test::ByteVector;
using test::findControl;
using Messages = std::vector<std::string>;

// The company, customer 5 SMITH BUILDERS and 7 JONES HOMES, the supplied screen files, and
// the main menu shown with the program's own flows.
struct MenuOnFolder : test::MainMenuShown {
    test::ScratchFolder scratch;

    // Without estimates neither estimate file is written, so the first Create New has to make
    // both. The customer files and the screen files are there in either case.
    explicit MenuOnFolder(const std::vector<EstimateRecord>& estimates = {})
    {
        const std::vector<CustomerRecord> customers{test::customer(0, "MY COMPANY"),
                                                    test::customer(5, "SMITH BUILDERS"),
                                                    test::customer(7, "JONES HOMES")};
        scratch.write("customer.db", test::customerDb(customers));
        // Positions count bytes from 1 and a customer record takes 293 of them: 1, then 1 + 293 =
        // 294, then 294 + 293 = 587. A customer added to the list above needs its entry here as
        // well.
        scratch.write("customer.ix", test::customerIx({{0, 1}, {5, 294}, {7, 587}}));
        test::writeShippedScreenFiles(scratch);
        if (!estimates.empty()) {
            std::vector<EstimateIndexEntry> entries;
            for (std::size_t i = 0; i < estimates.size(); ++i)
                entries.push_back({EstimateKey(estimates[i]), test::slot(static_cast<int>(i + 1), EstimateRecordSize)});
            // The index is written in key order, whatever order the estimates were given in. The
            // stable sort leaves estimates with equal keys in the order of their records.
            std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
                return estimateKeyLess(a.EstimateKey, b.EstimateKey);
            });
            scratch.write("estimate.dbr", test::estimateDb(estimates));
            scratch.write("estimate.ix", test::estimateIx(entries));
        }
        program.CompanyInfo = test::customer(0, "MY COMPANY");
        // Comes last, when the files and the company record that the menu works on are in place.
        show(std::make_unique<DataFolder>(scratch.path()));
    }
    // The Estimate panel, then its button: 0 Create New, 1 Edit Existing.
    void runEstimateFlow(int button)
    {
        // A flow ends with its own panel up; from the Main panel, the Estimate panel first.
        if (!menu.panelBox(MenuPanel::Estimate)->isVisible()) {
            QTest::keyClicks(typingTarget(), "e");
            QTest::keyClick(typingTarget(), Qt::Key_Return);
        }
        // The typing target is asked for again, because the Return above has brought up another
        // panel.
        QTest::keyClicks(typingTarget(), button == 0 ? "n" : "e");
        // This Return runs the whole flow: the forms are modal, so the call comes back once the
        // last of them has closed. What is to happen on the forms must therefore be set up with
        // whenModalShown before this method is called.
        QTest::keyClick(typingTarget(), Qt::Key_Return);
    }
    // Reads the file at the moment of the call; a test that compares before and after has to keep
    // a copy of its own.
    ByteVector data() const { return scratch.bytes("estimate.dbr"); }
    ByteVector index() const { return scratch.bytes("estimate.ix"); }
};

template <class Form>
Form* modalAs(QWidget* modal)
{
    // A form of another class, or none, gives a failure that names it and a null pointer. Callers
    // follow with ASSERT_NE, which leaves only the handler it stands in, so the flow outside goes
    // on.
    auto* form = qobject_cast<Form*>(modal);
    if (!form)
        ADD_FAILURE() << "expected " << Form::staticMetaObject.className() << ", got "
                      << (modal ? modal->metaObject()->className() : "none");
    return form;
}

void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

void typeInto(QWidget* box, const QString& text)
{
    // Select all, then type, so that the first key replaces the old content. An empty text types
    // nothing and leaves the old content standing.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

ByteVector bytesOfText(const std::string& text, std::size_t width)
{
    // Text fields in the record have a fixed width and are filled up on the right, as padRight
    // does for the keys too.
    const std::string padded = padRight(text, width);
    return {padded.begin(), padded.end()};
}

ByteVector joined(std::initializer_list<ByteVector> parts)
{
    ByteVector all;
    for (const ByteVector& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The value typed into every box the screens ask for, and what the record then holds.
constexpr std::int16_t Entered = 12;

// Fills every open box of the screen shown, then Next, up to the last screen; returns the
// boxes filled. keepEntered leaves a box that already holds a number as it is.
std::vector<int> fillToTheLast(frmDisplay& screens, SpecScreens& model, bool keepEntered = false)
{
    std::vector<int> filled;
    // The H-7 plan ends at screen index 10, so eleven passes are enough. The limit ends the loop
    // should the last screen never come.
    for (int guard = 0; guard < 12; ++guard) {
        for (int n = 0; n < NumericBoxCount; ++n) {
            // The state is read when the box's turn comes, so a box that an earlier entry opened
            // or closed counts as it stands then. With keepEntered a box holding 0 counts as not
            // entered and is filled; 1500 stays.
            const BoxState& box = model.box(n);
            if (!box.visible || !box.enabled || (keepEntered && leadingNumber(box.text) != 0))
                continue;
            typeInto(screens.lineControl({SpecControl::Box, n}), QString::number(Entered));
            filled.push_back(n);
        }
        if (model.CurrentScreen == model.LastScreen)
            break;
        const int before = model.CurrentScreen;
        click(findControl<QPushButton>(screens, "cmdDISP1"));
        // Next that does not move on means the screen refused its entries. Without this break the
        // same boxes would be filled again on each remaining pass.
        if (model.CurrentScreen == before) {
            ADD_FAILURE() << "Next stayed on screen index " << before;
            break;
        }
    }
    return filled;
}

// The preliminary measurements' worked example: heated 1500, pitch 6, eaves 100, rakes 80,
// overhang 16, two gables of 30 and 24 (asked for gable 2 first), then O&K.
void fillPreliminary(Frmnewest& form)
{
    for (const auto& [k, text] : {std::pair{0, "1500"}, {4, "6"}, {5, "100"}, {6, "80"}, {7, "16"}})
        typeInto(form.txtfootage(k), text);
    ui::NumericBox* gables = form.txtfootage(8);
    typeInto(gables, "2");
    for (const char* span : {"30", "24"}) {
        QTest::keyClick(gables, Qt::Key_Return);
        // Return leaves the box, and the form then gives it the focus back with "0" selected.
        // Typing has to wait for that, as the digits replace the selection; sent too early they
        // would go into the old text or to another control.
        EXPECT_TRUE(test::eventually([&] { return gables->hasFocus() && gables->selectedText() == "0"; }));
        QTest::keyClicks(gables, span);
    }
    // The last span gets no Return. The click on O&K is what leaves the box, so the span of 24 is
    // taken on the way to the button.
    click(form.cmdOK());
}

// What its OK writes on the hidden screens (list 33 at 16 INCH, the fascia, roof, heated,
// garage, carport-and-porch and gable boxes, box 36's Tag), and EaveFeet into the record.
void writePreliminaryResults(SpecScreens& screens, EstimateRecord& record)
{
    // The results stand here as fixed numbers and are not computed by the form's own code, so that
    // an error in the form shows up as a difference in the stored record.
    screens.setSelection(33, 1);
    for (const auto& [box, text] : {std::pair{46, "189"}, {47, "1963"}, {25, "1500"}, {34, "0"}, {36, "0"}, {51, "185"}})
        screens.setBoxText(box, text);
    screens.setBoxTag(36, "0");
    record.Specs.EaveFeet = 100;
}

// The record Create New should store: the header as typed, the preliminary measurements'
// results, the entered boxes over them, the rest as a fresh load of the supplied lists with
// the plan-type rules leaves it.
EstimateRecord expectedNewRecord(const std::vector<int>& filled, std::int16_t checkFlags)
{
    // Builds the record on a second set of screens, apart from the program's own, and repeats the
    // flow's steps in their order.
    SpecScreens screens;
    EstimateRecord record;
    test::loadShipped(screens, record, test::newEstimateRequest());
    record.CustomerNumber = 7;
    record.PlanNumber = padRight("H-7", 15);
    record.PlanDate = "12-19-2026";
    record.CheckFlags = checkFlags;
    // Needs CheckFlags in the record first, as the rules go by the plan type.
    ApplyPlanTypeAndLineRules(screens, record, false);
    writePreliminaryResults(screens, record);
    // Comes after the preliminary results, because the user types over them: the heated area goes
    // from 1500 to 12. EaveFeet is in no box filled here and stays 100.
    for (int n : filled)
        screens.setBoxText(n, std::to_string(Entered));
    ScreensToEstimate(screens, record);
    record.Specs.PriceLevel = "1";
    return record;
}

// Create New of plan H-7 for JONES HOMES on a one-story slab, every screen filled, saved;
// afterFilling runs on the last screen before its Exit, beforeSave with the save dialog up.
std::vector<int> createNewH7(MenuOnFolder& shown, std::function<void()> beforeSave = {},
                             std::function<void()> afterFilling = {})
{
    std::vector<int> filled;
    // Each form opens from a click on the one before and that click does not return until the new
    // form has closed. So each handler sets up the next one before it clicks, and the code reads
    // from the outside in: customer, checklist, measurements, screens, save dialog. The locals
    // captured by reference live long enough because the flow runs to its end inside this
    // function.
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
            // The preliminary measurements' worked example.
            test::whenModalShown([&](QWidget* preliminary) {
                Frmnewest* measurements = modalAs<Frmnewest>(preliminary);
                ASSERT_NE(measurements, nullptr);
                test::whenModalShown([&](QWidget* third) {
                    frmDisplay* screens = modalAs<frmDisplay>(third);
                    ASSERT_NE(screens, nullptr);
                    filled = fillToTheLast(*screens, shown.program.specScreens);
                    if (afterFilling)
                        afterFilling();
                    // Set on the last screen, just before Exit, so that it meets the save dialog
                    // and no other form.
                    test::whenModalShown([&](QWidget* fourth) {
                        frmEstsave* dialog = modalAs<frmEstsave>(fourth);
                        ASSERT_NE(dialog, nullptr);
                        // An estimate that is being created has no stored record yet, and this
                        // choice of the dialog is not open to it.
                        EXPECT_FALSE(findControl<QWidget>(*dialog, "pctSaveOpt(1)")->isEnabled());
                        if (beforeSave)
                            beforeSave();
                        // Return goes to whatever control has the focus, and thereby takes the
                        // choice that the dialog opens with.
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    });
                    click(findControl<QPushButton>(*screens, "cmdDISP4"));
                });
                // Ends with the click on O&K that opens the screens, so their handler has to be
                // set before this call.
                fillPreliminary(*measurements);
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
    // The messages are copied on the last screen, before the save dialog, so they are those of
    // filling the screens alone.
    const std::vector<int> filled = createNewH7(shown, {}, [&] { seenOnScreens = shown.requests; });
    EXPECT_EQ(seenOnScreens, Messages{}) << "every screen passed its check";
    EXPECT_TRUE(shown.allClosed());
    EXPECT_EQ(shown.program.shell.SkipEstimateSave, 0);
    EXPECT_FALSE(shown.program.specScreens.loaded());
    const std::string key = EstimateKeyPrefix(7) + padRight("H-7", 15);
    // The one entry points to slot 1, which shows that the record was stored once and at the start
    // of the file.
    EXPECT_EQ(shown.index(), test::estimateIx({{key, 1}}));
    const EstimateRecord expected = expectedNewRecord(filled, PlanTypeFlags::Slab1Story);
    EXPECT_EQ(shown.data(), test::bytesOf(expected));
    // The header and the first screen's boxes by their offsets, as typed.
    const ByteVector data = shown.data();
    // The checks below index into the data without bounds, so a file of another size must end the
    // test here.
    ASSERT_EQ(data.size(), EstimateRecordSize);
    // Customer number in 2 bytes, plan in 15, date in 10 and plan-type flags in 2 make the 29. The
    // numbers have their low byte first, so 7 is {7, 0}.
    EXPECT_EQ(ByteVector(data.begin(), data.begin() + 29),
              joined({{7, 0}, bytesOfText("H-7", 15), bytesOfText("12-19-2026", 10), {1, 0}}));
    EXPECT_EQ(data[725], '1') << "PriceLevel";
    // 12 was typed into these boxes. For HeatedArea it also shows that the typed value replaced
    // the 1500 of the preliminary measurements.
    for (const auto& [name, offset] : {std::pair{"ExtWallFeet", 315}, {"CornerCount", 317}, {"HeatedArea", 507}})
        EXPECT_EQ(std::make_pair(data[offset], data[offset + 1]), std::make_pair(std::uint8_t{12}, std::uint8_t{0})) << name;
    EXPECT_EQ(std::make_pair(data[723], data[724]), std::make_pair(std::uint8_t{100}, std::uint8_t{0})) << "EaveFeet";
    EXPECT_EQ(ByteVector(data.begin() + 822, data.end()), ByteVector(640, 0)) << "no roof section";
    // Guards the comparison with the expected record: had no box been filled, that record would
    // hold no entries either and could still be equal.
    EXPECT_FALSE(filled.empty());
}

// The roof takeoff of the end-to-end flow, on its form: joists in both columns, three sections
// (feet and inches, decimal feet, a load-bearing wall), the first removed, DONE.
void takeOffTheRoof(frmROOF& roof)
{
    const auto box = [&roof](const char* name) { return findControl<ui::NumericBox>(roof, name); };
    const auto list = [&roof](const char* name) { return findControl<QComboBox>(roof, name); };
    const auto press = [&roof](const char* name) { click(findControl<QPushButton>(roof, name)); };
    typeInto(box("txtTWOxSIX(2)"), "96");
    typeInto(box("txtTWOxEIGHT(4)"), "48");
    press("cmdJOIST");

    press("cmdADD");  // 1: a gable, 40 ft 3 in by a 14 ft 6 in run, the lists as they open
    // Feet and inches with a dash: 14-6 is 174 inches and 40-3 is 483. This section is removed
    // further down, so neither number may appear in the stored record.
    typeInto(box("txtRafterRun"), "14-6");
    typeInto(box("txtSection"), "40-3");
    press("cmdADD");  // 2: a hip, 30.25 ft by a 12.5-ft run at 8/12
    click(findControl<QRadioButton>(roof, "optRoof(3)"));
    typeInto(box("txtRafterRun"), "12.5");
    typeInto(box("txtSection"), "30.25");
    // Two steps down from the pitch the section opens with reach 8/12.
    for (int step = 0; step < 2; ++step)
        QTest::keyClick(list("cboPitch"), Qt::Key_Down);
    press("cmdADD");  // 3: a gable in #2 SPF 2 x 10 at 6/12, 36.5 ft by 20 ft, wall at 8 ft 6 in
    typeInto(box("txtRafterRun"), "20");
    typeInto(box("txtSection"), "36.5");
    typeInto(box("txtloadwall"), "8-6");
    QTest::keyClick(list("cboRFType"), Qt::Key_Down);
    // An added section starts at the pitch of the one before, here the hip's 8/12, so two steps up
    // reach 6/12. A change to the pitch of section 2 changes this one as well.
    for (int step = 0; step < 2; ++step)
        QTest::keyClick(list("cboPitch"), Qt::Key_Up);
    QTest::keyClick(list("cboRafter"), Qt::Key_Down);
    press("cmdPREV");
    press("cmdPREV");
    EXPECT_EQ(findControl<QLabel>(roof, "lblsection")->text(), "1 of 3");
    // The hook answers the question with Yes. The hip moves up from second to first place, which
    // the run of 30.25 ft below confirms.
    press("cmdREMOVE");  // Yes
    EXPECT_EQ(findControl<QLabel>(roof, "lblsection")->text(), "1 of 2");
    EXPECT_EQ(box("txtSection")->text(), "30.25");
    press("cmdDONE");  // the total transferred: Yes
}

ByteVector bytesAt(const ByteVector& data, std::size_t offset, std::size_t count)
{
    // Takes the range as given and checks no bounds; callers first assert that the data has the
    // size of a record.
    return ByteVector(data.begin() + static_cast<std::ptrdiff_t>(offset),
                      data.begin() + static_cast<std::ptrdiff_t>(offset + count));
}

ByteVector int16Bytes(std::initializer_list<int> values)
{
    ByteVector bytes;
    for (int value : values) {
        // Low byte first, as the record stores its numbers: 363 = 256 + 107 becomes 107, 1.
        bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    }
    return bytes;
}

// Create New with the preliminary measurements' worked example and the roof takeoff, then
// Edit Existing opening the takeoff again: what each stores, by the bytes of estimate.dbr.
TEST(EntryFlows, CreateNewWithTheRoofTakeoffThenEditExisting)
{
    MenuOnFolder shown;
    Messages onTheRoof;
    test::whenModalShown([&](QWidget* modal) {
        frmAddress* address = modalAs<frmAddress>(modal);
        ASSERT_NE(address, nullptr);
        test::whenModalShown([&](QWidget* second) {
            frmChecklst* checklist = modalAs<frmChecklst>(second);
            ASSERT_NE(checklist, nullptr);
            typeInto(findControl<QLineEdit>(*checklist, "txtPlanNbr"), "R-1");
            typeInto(findControl<QLineEdit>(*checklist, "txtdate"), "12-19-2026");
            click(findControl<QCheckBox>(*checklist, "chkCrawl10"));
            test::whenModalShown([&](QWidget* third) {
                Frmnewest* preliminary = modalAs<Frmnewest>(third);
                ASSERT_NE(preliminary, nullptr);
                test::whenModalShown([&](QWidget* fourth) {
                    frmDisplay* screens = modalAs<frmDisplay>(fourth);
                    ASSERT_NE(screens, nullptr);
                    // Keeps the boxes that already hold a number, so the preliminary results reach
                    // the record. Filling them with 12 as the other test does would hide them.
                    fillToTheLast(*screens, shown.program.specScreens, true);
                    auto* roofButton = findControl<QPushButton>(*screens, "cmdDOROOF");
                    ASSERT_TRUE(roofButton->isVisible()) << "on the last screen";
                    // Marks where the messages of the roof form begin; those that came up on the
                    // screens before are left out of the comparison.
                    const std::size_t before = shown.requests.size();
                    test::whenModalShown([&](QWidget* fifth) {
                        frmROOF* roof = modalAs<frmROOF>(fifth);
                        ASSERT_NE(roof, nullptr);
                        takeOffTheRoof(*roof);
                        EXPECT_FALSE(roof->isVisible());
                    });
                    click(roofButton);
                    onTheRoof.assign(shown.requests.begin() + static_cast<std::ptrdiff_t>(before), shown.requests.end());
                    // The takeoff's total has replaced the 1963 that the preliminary measurements
                    // wrote here.
                    EXPECT_EQ(shown.program.specScreens.box(47).text, "1275");
                    test::whenModalShown([&](QWidget* sixth) {
                        ASSERT_NE(modalAs<frmEstsave>(sixth), nullptr);
                        QTest::keyClick(sixth->focusWidget(), Qt::Key_Return);  // Save
                    });
                    click(findControl<QPushButton>(*screens, "cmdDISP4"));
                });
                fillPreliminary(*preliminary);
            });
            click(findControl<QPushButton>(*checklist, "cmdOk"));
        });
        click(address->cmdAddress(5));  // Ok: the company's first customer, SMITH BUILDERS
    });
    shown.runEstimateFlow(0);
    EXPECT_EQ(onTheRoof, (Messages{"2 Delete this roof section|Quorvant Help Notice",
                                   "2 Transfer Square Footage of Roof Area to Data Entry Screen?|UPDATE ROOF AREA?"}));
    EXPECT_TRUE(shown.allClosed());

    const ByteVector data = shown.data();
    ASSERT_EQ(data.size(), EstimateRecordSize);
    // As the preliminary measurements wrote them; the roof area as the takeoff's total.
    const std::array<std::tuple<const char*, std::size_t, int>, 10> fields{{
        {"HeatedArea", 507, 1500}, {"GarageArea", 521, 0},   {"CarportPorchArea", 527, 0}, {"FasciaFeet", 615, 189},
        {"RoofArea", 617, 1275},   {"OverhangNo", 619, 2},   {"GableArea", 719, 185},      {"EaveFeet", 723, 100},
        {"PorchOnlyArea", 758, 0}, {"CustomerNumber", 0, 5},
    }};
    // OverhangNo is 2 for the list's entry 1, as it is stored counting from 1. CustomerNumber 5 at
    // offset 0 is the customer the form opened on.
    for (const auto& [name, offset, value] : fields)
        EXPECT_EQ(bytesAt(data, offset, 2), int16Bytes({value})) << name;
    // Five 2-byte numbers for each joist size, in the order of the boxes: box 2 puts its 96 in the
    // third place, and box 4 of the other size its 48 in the fifth.
    EXPECT_EQ(bytesAt(data, 738, 10), int16Bytes({0, 0, 96, 0, 0})) << "CeilingJoist2x6Feet";
    EXPECT_EQ(bytesAt(data, 748, 10), int16Bytes({0, 0, 0, 0, 48})) << "CeilingJoist2x8Feet";
    // The hip 363 by 150 inches and the gable 438 by 240 with its wall at 102; section 1 removed.
    ByteVector sections = joined({{3, 0, 5, 1}, int16Bytes({363, 150, 0}), {1, 1, 3, 2}, int16Bytes({438, 240, 102})});
    // A section takes 10 bytes, four single ones and three 2-byte lengths in inches: 30.25 ft is
    // 363, 12.5 ft is 150 and the wall at 8 ft 6 in is 102. The two sections fill 20 bytes and the
    // rest must be zero, which also shows that the removed one left nothing behind.
    sections.resize(640, 0);
    EXPECT_EQ(bytesAt(data, 822, 640), sections);

    // The roof system of the record read back, its grades named from the shipped list 0.
    test::RoofFixture roof;
    // Decoded from the file's bytes and not taken from the program's memory, so the report sees
    // just what was stored.
    roof.report.estimate = decodeEstimateRecord(data);
    roof.report.grades = FramingGradeNamesFrom(test::shippedPickItems());
    EXPECT_TRUE(test::matchesGolden("roof_takeoff_entry.txt", roof.run()));

    // Edit Existing: the takeoff shows what was stored; DONE and Save leave it byte for byte.
    test::whenModalShown([&](QWidget* modal) {
        frmChecklst* checklist = modalAs<frmChecklst>(modal);
        ASSERT_NE(checklist, nullptr);
        test::whenModalShown([&](QWidget* second) {
            frmDisplay* screens = modalAs<frmDisplay>(second);
            ASSERT_NE(screens, nullptr);
            test::whenModalShown([&](QWidget* third) {
                frmROOF* roofForm = modalAs<frmROOF>(third);
                ASSERT_NE(roofForm, nullptr);
                EXPECT_EQ(findControl<QLineEdit>(*roofForm, "txtTWOxSIX(2)")->text(), "96");
                EXPECT_EQ(findControl<QLineEdit>(*roofForm, "txtTWOxEIGHT(4)")->text(), "48");
                click(findControl<QPushButton>(*roofForm, "cmdJOIST"));
                EXPECT_EQ(findControl<QLabel>(*roofForm, "lblsection")->text(), "1 of 2");
                // The first figure is the section shown and the second the total, which leaves
                // 1275 - 456 = 819 for the gable.
                EXPECT_EQ(findControl<QLabel>(*roofForm, "lblsqft")->text(), "456 SF of 1275 SF");
                EXPECT_TRUE(findControl<QRadioButton>(*roofForm, "optRoof(3)")->isChecked());
                EXPECT_EQ(findControl<QLineEdit>(*roofForm, "txtRafterRun")->text(), "12.5");
                EXPECT_EQ(findControl<QComboBox>(*roofForm, "cboPitch")->currentText(), "8 / 12");
                click(findControl<QPushButton>(*roofForm, "cmdNEXT"));
                // Typed as 8-6 and kept as 102 inches, it comes back in decimal feet: 102 / 12 =
                // 8.5.
                EXPECT_EQ(findControl<QLineEdit>(*roofForm, "txtloadwall")->text(), "8.5");
                EXPECT_EQ(findControl<QComboBox>(*roofForm, "cboRFType")->currentText(), "#2 SPF");
                click(findControl<QPushButton>(*roofForm, "cmdDONE"));
                EXPECT_FALSE(roofForm->isVisible()) << "the total stands: no question";
            });
            click(findControl<QPushButton>(*screens, "cmdDOROOF"));
            test::whenModalShown([&](QWidget* fourth) {
                ASSERT_NE(modalAs<frmEstsave>(fourth), nullptr) << "the takeoff marked the estimate changed";
                QTest::keyClick(fourth->focusWidget(), Qt::Key_Return);  // Save
            });
            click(findControl<QPushButton>(*screens, "cmdDISP4"));
        });
        click(findControl<QPushButton>(*checklist, "cmdOk"));
    });
    // Counted before the flow starts, since the forms' handlers all run inside the next call.
    const std::size_t asked = shown.requests.size();
    shown.runEstimateFlow(1);
    EXPECT_EQ(shown.requests.size(), asked) << "no message on the way";
    const ByteVector again = shown.data();
    ASSERT_EQ(again.size(), EstimateRecordSize);
    // The 20 bytes cover both joist sizes, 10 each. The sections are compared apart from them
    // because they lie further on in the record.
    EXPECT_EQ(bytesAt(again, 738, 20), bytesAt(data, 738, 20));
    EXPECT_EQ(bytesAt(again, 822, 640), bytesAt(data, 822, 640));
    EXPECT_TRUE(shown.allClosed());
}

// Where a 16-bit member of the specs lies in the record.
std::size_t fieldOffset(std::int16_t EstimateSpecs::*member)
{
    // Finds the field by its pointer to member, so a test need not repeat the offset. Offset 0 is
    // also a real one, that of the customer number; the failure reported below is what tells a
    // missing field from it.
    for (const auto& field : EstimateSpecsLayout)
        if (field.number == member)
            return field.offset;
    ADD_FAILURE() << "no such field in the layout";
    return 0;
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
            // Looks for the first open box, going on with Next while a screen has none. The search
            // goes by the program's own model, whose flags describe the screen being shown.
            for (int screen = 0; screen <= model.LastScreen && changed < 0; ++screen) {
                for (int n = 0; n < NumericBoxCount && changed < 0; ++n)
                    if (model.box(n).visible && model.box(n).enabled)
                        changed = n;
                if (changed < 0)
                    click(findControl<QPushButton>(*screens, "cmdDISP1"));
            }
            ASSERT_GE(changed, 0);
            typeInto(screens->lineControl({SpecControl::Box, changed}), text);
            // The handler runs while the save dialog is up, and afterDialog comes before the keys.
            // That lets a test prepare a fault, or a handler for the next form, for what the keys
            // set off.
            test::whenModalShown([&, dialogKeys](QWidget* third) {
                ASSERT_NE(modalAs<frmEstsave>(third), nullptr);
                if (afterDialog)
                    afterDialog();
                // The focus widget is asked for again for each key, as one key may move the focus
                // or open another form.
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
    // Copied before the edit, since data() reads the file anew on each call.
    const ByteVector data = shown.data();
    const ByteVector index = shown.index();
    // Creating the estimate put 12 into the open boxes, so 13 is a change of one step.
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
    // Makes sure that the box is stored in a 16-bit field before its offset is looked up.
    ASSERT_NE(field.number, nullptr);
    const std::size_t offset = fieldOffset(field.number);
    // 12 is stored as {12, 0} and 13 as {13, 0}, so one byte differs, the low one at the field's
    // offset. A second difference would mean that saving touched a field nobody edited.
    EXPECT_EQ(differing, std::vector<std::size_t>{offset}) << "box " << box;
    EXPECT_EQ(after[offset], 13);
    EXPECT_TRUE(shown.allClosed());
    EXPECT_EQ(shown.program.shell.SkipEstimateSave, 0);
}


enum class PickStep { Ok, Previous, Cancel };

// One run of Save As New: the customer chosen, the plan typed, and what both files hold
// afterwards. Cancel at either form must leave them as they were.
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
    // The keys are listed as the index orders them: customer 5 comes before 7 although its record
    // is appended later, and H-7 before h-7 because capitals have the lower character codes.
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
        // The A selects Save As New and Return confirms it. The customer form's handler is set
        // before these keys, as the form opens while Return is being handled.
        editFirstEstimate(shown, "13", {Qt::Key_A, Qt::Key_Return}, [&] {
            test::whenModalShown([&](QWidget* modal) {
                frmAddress* address = modalAs<frmAddress>(modal);
                ASSERT_NE(address, nullptr);
                pickedFrom = address->txtAddress(1)->text().toStdString();
                if (c.pick == PickStep::Cancel) {
                    click(address->cmdAddress(6));
                    return;
                }
                // The form opens on JONES HOMES, so one step back gives SMITH BUILDERS, customer
                // 5. For PickStep::Ok the customer stays as it is.
                if (c.pick == PickStep::Previous)
                    click(address->cmdAddress(4));
                test::whenModalShown([&](QWidget* second) {
                    frmChecklst* checklist = modalAs<frmChecklst>(second);
                    ASSERT_NE(checklist, nullptr);
                    // The second showing of the checklist starts with an empty plan number; the
                    // old one has to be typed again to rewrite the same estimate.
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
            // The new record goes after the old one in the data file, also where its key comes
            // first in the index. The edited box must show in the copy and not in the first
            // record.
            EXPECT_EQ(ByteVector(after.begin(), after.begin() + EstimateRecordSize), original) << "the original stays";
            EXPECT_NE(ByteVector(after.begin() + EstimateRecordSize, after.end()), original);
        } else {
            EXPECT_NE(after, original) << "rewritten with the changed box";
        }
        EXPECT_TRUE(shown.allClosed());
        EXPECT_EQ(shown.program.shell.SkipEstimateSave, 0);
        // Back at 0 after each way out, the cancelled ones included, so that the next checklist is
        // not taken for a nested one.
        EXPECT_EQ(shown.program.checklist.NestedChecklist, 0);
    }
}

// A failed first write at a new estimate's Save: the message, both files as they were, the
// screens back; Exit and Save with the fault lifted append it once.
TEST(EntryFlows, AFailedSaveOfANewEstimateKeepsTheScreensAndBothFiles)
{
    for (const char* file : {"estimate.dbr", "estimate.ix"}) {
        SCOPED_TRACE(file);
        MenuOnFolder shown;
        createNewH7(shown);
        const ByteVector data = shown.data();
        const ByteVector index = shown.index();
        bool screensBack = false;
        ByteVector dataAfterFailure, indexAfterFailure;
        // The failed save comes back to the screens in the middle of the flow, where no new form
        // need open to trigger a handler. The timer looks every 10 ms and runs inside the event
        // loops of the modal forms.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* screens = qobject_cast<frmDisplay*>(QApplication::activeModalWidget());
            // Waits until the message has been given and the screens are the active form again.
            // The first condition depends on the requests being cleared just before the save.
            if (shown.requests.empty() || !screens || !screens->isVisible())
                return;
            // Stopped before the second save, as the timer would otherwise fire again while the
            // save dialog is open.
            poll.stop();
            screensBack = true;
            dataAfterFailure = shown.data();
            indexAfterFailure = shown.index();
            // Lifted before Exit, so the second save goes through.
            shown.program.folder->faults = {};
            test::whenModalShown([](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
            click(findControl<QPushButton>(*screens, "cmdDISP4"));
        });
        // Runs with the save dialog already up, so the fault set here meets the writes of this
        // save and not those of the first estimate.
        createNewH7(shown, [&] {
            shown.requests.clear();
            shown.program.folder->faults = test::failNth(FileOp::Write, file, 1);
            poll.start();
        });
        EXPECT_TRUE(screensBack);
        EXPECT_EQ(dataAfterFailure, data);
        EXPECT_EQ(indexAfterFailure, index);
        ASSERT_FALSE(shown.requests.empty());
        EXPECT_EQ(shown.requests[0], "0 Unable to write " + std::string(file) + " (injected failure)|Quorvant Help Notice");
        // Create New appends even when customer and plan are already in the index. The key stands
        // there twice, once for each record, and a third entry would mean that the failed attempt
        // had left one behind.
        EXPECT_EQ(test::estimateKeys(shown.index()),
                  std::vector<std::string>(2, EstimateKeyPrefix(7) + padRight("H-7", 15)))
            << "appended once, beside the equal key";
        const ByteVector after = shown.data();
        ASSERT_EQ(after.size(), data.size() + EstimateRecordSize);
        EXPECT_EQ(ByteVector(after.begin(), after.begin() + EstimateRecordSize), data) << "the stored one unchanged";
        EXPECT_TRUE(shown.allClosed());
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
            // Set with the dialog up and before its Return, so the first write to this file during
            // the save fails.
            shown.program.folder->faults = test::failNth(FileOp::Write, file, 1);
            // After the failed store the screens are still up: Exit and Save again.
            QTimer::singleShot(0, [&] {
                auto* screens = qobject_cast<frmDisplay*>(QApplication::activeModalWidget());
                // Both conditions matter: the screens must still be the active form, and not
                // merely exist hidden.
                screensStayed = screens && screens->isVisible();
                dataAfterFailure = shown.data();
                indexAfterFailure = shown.index();
                shown.program.folder->faults = {};
                if (!screens)
                    return;
                // The second save dialog needs a handler of its own, since the first one has been
                // used up by the failed save.
                test::whenModalShown([](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
                click(findControl<QPushButton>(*screens, "cmdDISP4"));
            });
        });
        EXPECT_TRUE(screensStayed);
        EXPECT_EQ(dataAfterFailure, data);
        EXPECT_EQ(indexAfterFailure, index);
        ASSERT_FALSE(shown.requests.empty());
        EXPECT_EQ(shown.requests[0], "0 Unable to write " + std::string(file) + " (injected failure)|Quorvant Help Notice");
        // Customer and plan are unchanged, so the index keeps its bytes; only the record in the
        // data file is rewritten.
        EXPECT_EQ(shown.index(), index);
        EXPECT_EQ(shown.data().size(), data.size()) << "stored once, in place";
        EXPECT_NE(shown.data(), data);
        EXPECT_TRUE(shown.allClosed());
    }
}

// The screens' commands on the form, in Edit Existing: the roof button lights the frame of
// the button whose place it takes; Print names the first incomplete screen and stays; Esc on
// a pick list with nothing chosen does nothing, with an entry chosen it exits; No Save then
// leaves both files as they were.
TEST(EntryFlows, TheScreensCommandsOnTheForm)
{
    MenuOnFolder shown;
    createNewH7(shown);
    const ByteVector data = shown.data();
    const ByteVector index = shown.index();
    shown.requests.clear();
    shown.questionAnswers = {MessageButton::No, MessageButton::No};
    int dialogs = 0;
    test::whenModalShown([&](QWidget* modal) {
        frmChecklst* checklist = modalAs<frmChecklst>(modal);
        ASSERT_NE(checklist, nullptr);
        test::whenModalShown([&](QWidget* second) {
            frmDisplay* screens = modalAs<frmDisplay>(second);
            ASSERT_NE(screens, nullptr);
            SpecScreens& model = shown.program.specScreens;
            const auto frame = [&](const char* name) { return ui::backColour(findControl<QLabel>(*screens, name)); };
            const auto button = [&](const char* name) { return findControl<QPushButton>(*screens, name); };
            QPushButton* roof = button("cmdDOROOF");

            ASSERT_EQ(model.CurrentScreen, 0);
            ASSERT_TRUE(roof->isVisible());
            // The button has no frame of its own. The lit colour is 0xE0FFFF and the unlit one
            // 0x40, and exactly one of the two frames checked may be lit.
            roof->setFocus();
            EXPECT_EQ(frame("lbldisp2"), 0xE0FFFFu) << "first screen: Prev's frame";
            EXPECT_EQ(frame("lbldisp1"), 0x40u);
            button("cmdDISP4")->setFocus();
            EXPECT_EQ(frame("lbldisp2"), 0x40u);

            // Esc on a list with nothing chosen: no question, no dialog, the screens stay.
            int list = -1;
            // Needs a list with an entry chosen, because that entry is put back later for the
            // second half of the check.
            for (int n = 0; n < PickListCount && list < 0; ++n)
                if (model.list(n).visible && model.list(n).enabled && model.list(n).selection >= 0)
                    list = n;
            ASSERT_GE(list, 0);
            const int chosen = model.list(list).selection;
            model.setSelection(list, -1);
            QWidget* combo = screens->lineControl({SpecControl::PickList, list});
            combo->setFocus();
            // Tells whether Esc led to a message or to the save dialog. The handler closes the
            // dialog with Esc again, so the screens remain and the check can be repeated.
            const auto escapeAsked = [&] {
                const std::size_t before = shown.requests.size();
                const int dialogsBefore = dialogs;
                test::whenModalShown([&](QWidget* dialog) {
                    if (qobject_cast<frmEstsave*>(dialog)) {
                        ++dialogs;
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // Cancel: stay
                    }
                }, 300);
                QTest::keyClick(combo, Qt::Key_Escape);
                // Longer than the 300 ms given to the handler above, so that it has run out before
                // the next one is set and cannot answer a later dialog.
                QTest::qWait(350);
                return shown.requests.size() > before || dialogs > dialogsBefore;
            };
            EXPECT_FALSE(escapeAsked()) << "Esc on a list with no entry chosen";
            EXPECT_TRUE(screens->isVisible());
            model.setSelection(list, chosen);
            combo->setFocus();
            EXPECT_TRUE(escapeAsked()) << "the same Esc with an entry chosen runs Exit";
            EXPECT_TRUE(screens->isVisible()) << "declined: the screens stay";
            // The offscreen platform hands the activation back to no window after a dialog.
            screens->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(screens));

            while (model.CurrentScreen < model.LastScreen) {
                const int before = model.CurrentScreen;
                click(button("cmdDISP1"));
                // Without this the loop would go on for ever on a screen that Next does not leave.
                ASSERT_NE(model.CurrentScreen, before);
            }
            ASSERT_EQ(model.CurrentScreen, 10);
            ASSERT_TRUE(roof->isVisible());
            // Takes the focus off the roof button first, so that the lit frame below comes from
            // focusing it on this screen.
            button("cmdDISP4")->setFocus();
            EXPECT_EQ(frame("lbldisp1"), 0x40u);
            roof->setFocus();
            EXPECT_EQ(frame("lbldisp1"), 0xE0FFFFu) << "last screen: Next's frame";
            EXPECT_EQ(frame("lbldisp2"), 0x40u);

            while (model.CurrentScreen > 2)
                click(button("cmdDISP2"));
            // Empties the open boxes through the model, which makes the screen shown, index 2,
            // incomplete. The message counts screens from 1 and calls it Screen 3.
            for (int n = 0; n < NumericBoxCount; ++n)
                if (model.box(n).visible && model.box(n).enabled)
                    model.setBoxText(n, "");
            shown.requests.clear();
            click(button("cmdDISP3"));
            EXPECT_EQ(shown.requests, Messages{"0 Screen 3 Needs Additional Input|Quorvant Help Notice"});
            EXPECT_EQ(model.CurrentScreen, 2) << "the screen shown does not change";
            // The screens are still the form on top, so no print form has opened over them.
            EXPECT_EQ(QApplication::activeModalWidget(), screens) << "nothing printed";

            test::whenModalShown([](QWidget* dialog) {
                ASSERT_NE(modalAs<frmEstsave>(dialog), nullptr);
                // N moves to No Save and Return confirms it. The emptied boxes are dropped with
                // the rest.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_N);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            });
            click(button("cmdDISP4"));
        });
        click(findControl<QPushButton>(*checklist, "cmdOk"));
    });
    shown.runEstimateFlow(1);
    EXPECT_EQ(shown.data(), data) << "No Save stores nothing";
    EXPECT_EQ(shown.index(), index);
    EXPECT_TRUE(shown.allClosed());
}

TEST(EntryFlows, EditExistingWhoseFilesCannotBeOpenedShowsNoForm)
{
    MenuOnFolder shown;
    createNewH7(shown);
    const ByteVector data = shown.data();
    const ByteVector index = shown.index();
    shown.requests.clear();
    // Set after the estimate has been stored, so the fault meets the first opening of the file by
    // Edit Existing.
    shown.program.folder->faults = test::failNth(FileOp::Open, "estimate.dbr", 1);
    // Shared with the handler, which is held elsewhere and keeps its own hold on the flag.
    auto formShown = std::make_shared<bool>(false);
    test::whenModalShown(
        [formShown](QWidget* modal) {
            if (qobject_cast<frmChecklst*>(modal) || qobject_cast<frmAddress*>(modal) ||
                qobject_cast<frmDisplay*>(modal)) {
                // A form that does come up is closed at once; left open, it would keep the flow
                // from returning and the test would hang.
                auto* form = static_cast<ui::Form*>(modal);
                *formShown = true;
                form->hideForm();
            }
        },
        300);
    shown.runEstimateFlow(1);
    // Outlasts the handler's 300 ms, so a form that opens late is still noticed before the flag is
    // read.
    QTest::qWait(350);
    EXPECT_FALSE(*formShown);
    EXPECT_EQ(shown.requests, Messages{"0 Unable to open estimate.dbr (injected failure)|Quorvant Help Notice"});
    EXPECT_TRUE(shown.allClosed());
    EXPECT_EQ(shown.data(), data);
    EXPECT_EQ(shown.index(), index);
}

}  // namespace
}  // namespace qv
