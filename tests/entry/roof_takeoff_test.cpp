/*
 * Drives a RoofTakeoff over an in-memory estimate record and checks what its screen shows, what it
 * writes into the record and which messages it raises. The Takeoff fixture owns the record, fake
 * screens and scripted answers, so a test types text, calls a button's method and then reads the
 * view, the stored bytes or the recorded messages. Control starts on the joist panel: joistDone()
 * stores the footages and moves to the section panel, and joistCancel() closes instead. On the
 * section panel, typed text stays in the boxes until a storing step such as add(), next(), prev(),
 * done() or a pitch pick writes it to the current section.
 */
#include "entry/roof_takeoff.h"

#include "support/entry_fakes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

using Bytes10 = std::vector<int>;
// Handed to the takeoff and expected after the "|" of its recorded messages. The roof area
// question is the exception, since it carries a title of its own.
const std::string Title = "Quorvant Help Notice";

// A takeoff over a record, with the screens and messages recorded.
struct Takeoff {
    // The takeoff writes into this very object, so tests read results straight from it. It and the
    // two fakes are declared before the takeoff, which means they are built first and destroyed
    // last.
    EstimateRecord estimate;
    test::TestScreens screens;
    test::ScriptedMessages messages;
    std::unique_ptr<RoofTakeoff> takeoff;

    // The record is copied in first and the takeoff opened afterwards, because opening already
    // reads the footages into the joist boxes. With no argument the record is a default one
    // without sections.
    explicit Takeoff(const EstimateRecord& record = {}) : estimate(record) { open(); }
    void open() { takeoff = std::make_unique<RoofTakeoff>(estimate, screens, messages.show(), Title); }
    const RoofTakeoffView& view() const { return takeoff->view(); }
    RoofTakeoff* operator->() { return takeoff.get(); }

    // Fills the three length boxes without leaving them, so nothing reaches the record yet.
    // Omitting loadWall empties that box rather than keeping its former text.
    void type(const std::string& run, const std::string& length, const std::string& loadWall = "")
    {
        takeoff->setLengthText(RoofLengthBox::RafterRun, run);
        takeoff->setLengthText(RoofLengthBox::Section, length);
        takeoff->setLengthText(RoofLengthBox::LoadWall, loadWall);
    }
    // Element i (1-based) as the estimate file holds it.
    Bytes10 element(int i) const
    {
        // The record is encoded afresh on each call, so the bytes reflect what is stored at that
        // moment and not what the boxes show. A section takes 10 bytes: type, grade, pitch and
        // size codes, then section length, rafter run and load wall run as 16-bit inches, low byte
        // first. Element 2 therefore starts 10 bytes past RoofSectionsOffset.
        const EstimateRecordBytes bytes = encodeEstimateRecord(estimate);
        const auto start = bytes.begin() + static_cast<std::ptrdiff_t>(RoofSectionsOffset + 10 * (i - 1));
        return Bytes10(start, start + 10);
    }
};

// Groups the three enabled flags so that one comparison covers them. The order is remove, next,
// prev, and the expected triples below depend on it.
struct Buttons {
    bool remove, next, prev;
    bool operator==(const Buttons&) const = default;
};
Buttons buttons(const RoofTakeoffView& view) { return {view.cmdREMOVEEnabled, view.cmdNEXTEnabled, view.cmdPREVEnabled}; }

// 40 ft by a 14-ft run, the given type, grade, pitch and size codes.
RoofSection forty(int type = 1, int grade = 0, int pitch = 3, int size = 1)
{
    // The lengths are in inches: 480 is 40 ft of section and 168 is 14 ft of run. Pitch codes
    // count up from 3/12, so code 3 is 6/12, code 5 is 8/12 and code 9 is 12/12.
    return RoofSection{static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(grade),
                       static_cast<std::uint8_t>(pitch), static_cast<std::uint8_t>(size), 480, 168, 0};
}

// Places the sections from element 1 upward and leaves the rest at type 0, which counts as unused.
// The index is not checked, so the list must not be longer than the record's 64 elements.
EstimateRecord withSections(const std::vector<RoofSection>& sections)
{
    EstimateRecord record;
    for (std::size_t i = 0; i < sections.size(); ++i)
        record.RoofSections[i] = sections[i];
    return record;
}

// A stored zero is shown as an empty box. Filling a box with a footage counts as a text change,
// which is why merely opening sets the marker, while a record with no footages leaves it empty.
TEST(RoofTakeoffJoists, OpeningShowsTheFootagesAndMarksTheEstimateChanged)
{
    EstimateRecord record;
    record.Specs.CeilingJoist2x6Feet = {120, 0, 0, 0, 40};
    Takeoff t(record);
    EXPECT_EQ(t.view().panel, RoofPanel::Joists);
    EXPECT_EQ(t.view().txtTWOxSIX, (std::array<std::string, 5>{"120", "", "", "", "40"}));
    EXPECT_EQ(t.view().txtTWOxEIGHT, (std::array<std::string, 5>{}));
    EXPECT_EQ(t.screens.ChangeMarker, "M");
    EXPECT_EQ(t.view().cboPitchTag, "LOAD");
    EXPECT_EQ(t.view().CurrentRoofSection, 0);
    EXPECT_EQ(t->focusRequest(), (RoofFocus{"txtTWOxSIX", 0}));

    Takeoff none;
    EXPECT_EQ(none.screens.ChangeMarker, "") << "nothing filled, nothing changed";
}

// Leaving a 2x6 box rewrites its text to the next whole foot: 10.01 becomes 11 and 10 stays 10.
// Zero, a lone point and an amount as small as 0.005 end as an empty box, not as 1.
TEST(RoofTakeoffJoists, LeavingATwoBySixBoxRoundsItUp)
{
    const std::pair<const char*, const char*> cases[] = {
        {"10.01", "11"}, {"10", "10"}, {"10.5", "11"}, {"0", ""}, {"", ""}, {".", ""}, {"0.005", ""}};
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed);
        Takeoff t;
        t->setJoistText(JoistColumn::TwoBySix, 2, typed);
        t->leaveJoistBox(JoistColumn::TwoBySix, 2);
        EXPECT_EQ(t.view().txtTWOxSIX[2], shown);
    }
    Takeoff t;
    t->setJoistText(JoistColumn::TwoByEight, 0, "10.5");
    t->leaveJoistBox(JoistColumn::TwoByEight, 0);
    EXPECT_EQ(t.view().txtTWOxEIGHT[0], "10.5") << "the 2x8 boxes are not rewritten";
    // The 2x8 box drops a typed point, so "10.5" gets there only because setJoistText() bypasses
    // the key filter.
    EXPECT_EQ(Joist2x8Key("10", '.').outcome, KeyOutcome::Drop);
}

// The boxes are not left before joistDone(), so the 2x6 rounding up does not come into play and
// the rounding seen is that of the store itself. Halves go to the even neighbour: 10.5 gives 10,
// 11.5 gives 12 and 2.5 gives 2.
TEST(RoofTakeoffJoists, DoneStoresHalfToEvenAndOpensTheSectionPanel)
{
    Takeoff t;
    // Non-zero footages are put in after opening so that the empty boxes have something to
    // overwrite. They must end as 0, not keep 2, 3 and 4.
    t.estimate.Specs.CeilingJoist2x8Feet = {1, 2, 3, 4, 5};
    const std::array<std::string, 5> sixes{"10.5", "11.5", "", "0", "32767"};
    const std::array<std::string, 5> eights{"7", "", "", "", "2.5"};
    for (int k = 0; k < 5; ++k) {
        t->setJoistText(JoistColumn::TwoBySix, k, sixes[static_cast<std::size_t>(k)]);
        t->setJoistText(JoistColumn::TwoByEight, k, eights[static_cast<std::size_t>(k)]);
    }
    t->joistDone();
    EXPECT_EQ(t.estimate.Specs.CeilingJoist2x6Feet, (FeetByLength{10, 12, 0, 0, 32767}));
    EXPECT_EQ(t.estimate.Specs.CeilingJoist2x8Feet, (FeetByLength{7, 0, 0, 0, 2}));
    // No section stored: only ADD and DONE are left.
    const RoofTakeoffView& v = t.view();
    EXPECT_EQ(v.panel, RoofPanel::Sections);
    EXPECT_FALSE(v.lengthBoxesEnabled);
    EXPECT_FALSE(v.listsEnabled);
    EXPECT_EQ(buttons(v), (Buttons{false, false, false}));
    EXPECT_EQ(v.lblsection, "0 of 0");
    EXPECT_EQ(v.lblsqft, "");
    EXPECT_EQ(v.cboPitchTag, "");
    EXPECT_EQ(v.drawing, 1) << "the design's Gable Section";
    t->done();
    EXPECT_EQ(t.view().panel, RoofPanel::Closed);
    EXPECT_TRUE(t.messages.shown.empty()) << "no section: DONE closes without a question";
}

// The limit applies to the rounded value: 32767.5 rounds to 32768, one more than a signed 16-bit
// field holds. A refusal keeps the joist panel open and puts the focus on the offending box.
TEST(RoofTakeoffJoists, DoneRefusesAFootageNoFieldHolds)
{
    const std::tuple<JoistColumn, int, const char*, const char*> cases[] = {
        {JoistColumn::TwoBySix, 3, "-5", "0 This Entry is TOO SMALL for calculations!|Quorvant Help Notice"},
        {JoistColumn::TwoByEight, 1, "40000", "0 This Entry is TOO LARGE for calculations!|Quorvant Help Notice"},
        {JoistColumn::TwoByEight, 4, "32767.5", "0 This Entry is TOO LARGE for calculations!|Quorvant Help Notice"},
    };
    for (const auto& [column, k, typed, message] : cases) {
        SCOPED_TRACE(typed);
        EstimateRecord record;
        record.Specs.CeilingJoist2x6Feet = {8, 0, 0, 0, 0};
        Takeoff t(record);
        // A valid change in the first box shows that the footages are checked before the first one
        // is stored. Storing while checking would leave 99 in the record after a later box was
        // refused.
        t->setJoistText(JoistColumn::TwoBySix, 0, "99");
        t->setJoistText(column, k, typed);
        t->joistDone();
        EXPECT_EQ(t.messages.shown, (std::vector<std::string>{message}));
        EXPECT_EQ(t->focusRequest(), (RoofFocus{column == JoistColumn::TwoBySix ? "txtTWOxSIX" : "txtTWOxEIGHT", k}));
        EXPECT_EQ(t.view().panel, RoofPanel::Joists);
        EXPECT_EQ(t.estimate.Specs.CeilingJoist2x6Feet[0], 8) << "nothing stored";
    }
}

// Typed joist text lives in the view until joistDone(), so cancelling has nothing to undo in the
// record. The marker belongs to the screens and not to the record, so comparing the whole record
// still succeeds.
TEST(RoofTakeoffJoists, CancelLeavesBothArraysAndTheSections)
{
    EstimateRecord record = withSections({forty()});
    record.Specs.CeilingJoist2x6Feet = {120, 0, 0, 0, 40};
    const EstimateRecord before = record;
    Takeoff t(record);
    t->setJoistText(JoistColumn::TwoBySix, 0, "5");
    t->setJoistText(JoistColumn::TwoByEight, 2, "60");
    t->joistCancel();
    EXPECT_EQ(t.view().panel, RoofPanel::Closed);
    EXPECT_EQ(t.estimate, before);
    EXPECT_EQ(t.screens.ChangeMarker, "M") << "the load's mark stays";
}

// The first section has codes unlike the defaults, so a list that was not loaded from the record
// would show. With section 1 of 3 current, PREV is disabled and NEXT enabled.
TEST(RoofTakeoffSections, DoneOnTheJoistsShowsSectionOneOfThree)
{
    Takeoff t(withSections({forty(3, 2, 5, 3), forty(), forty()}));
    t->joistDone();
    const RoofTakeoffView& v = t.view();
    EXPECT_EQ(v.lblsection, "1 of 3");
    EXPECT_EQ(buttons(v), (Buttons{true, true, false}));
    EXPECT_EQ(v.chosenRoofType, 3);
    EXPECT_EQ(v.drawing, 3);
    EXPECT_EQ(v.txtRafterRun, "14.");
    EXPECT_EQ(v.txtSection, "40.");
    EXPECT_EQ(v.txtloadwall, "");
    EXPECT_EQ((std::array<int, 3>{v.cboRFType, v.cboPitch, v.cboRafter}), (std::array<int, 3>{2, 5, 3}));
    EXPECT_EQ(t.screens.ChangeMarker, "M") << "showing a section marks the estimate changed";
    // The length bytes 0xE0, 0x01 are 0x01E0, or 480 inches, and 0xA8 is 168.
    EXPECT_EQ(t.element(1), (Bytes10{3, 2, 5, 3, 0xE0, 0x01, 0xA8, 0x00, 0, 0})) << "showing stores nothing";
}

TEST(RoofTakeoffSections, AreasOfOneSectionAndOfThree)
{
    Takeoff one(withSections({forty()}));
    one->joistDone();
    EXPECT_EQ(one.view().lblsqft, "628 SF of 628 SF");
    EXPECT_EQ(one.view().lblsection, "1 of 1");
    EXPECT_EQ(buttons(one.view()), (Buttons{true, false, false}));

    Takeoff three(withSections({forty(), forty(), forty()}));
    three->joistDone();
    EXPECT_EQ(three.view().lblsqft, "628 SF of 1885 SF") << "summed before rounding down";
}

// A plain number is read as feet, so "150" is 1800 inches. Halves of an inch go to the even side:
// 12.625 ft is 151.5 and gives 152, while 12.375 ft is 148.5 and gives 148.
TEST(RoofTakeoffSections, TypedLengthsAreStoredInInches)
{
    const std::tuple<const char*, int> runs[] = {{"12-6", 150}, {"12.5", 150}, {"12", 144}, {"150", 1800},
                                                 {"12.625", 152}, {"12.375", 148}, {"12-6.5", 150}};
    for (const auto& [typed, inches] : runs) {
        SCOPED_TRACE(typed);
        Takeoff t;
        t->joistDone();
        // A section has to be added first, since an empty takeoff has no current section to store
        // into.
        t->add();
        t.type(typed, "40", "");
        // Leaving the section box stores the run as well, so one call is enough to check the three
        // fields.
        t->leaveLengthBox(RoofLengthBox::Section);
        EXPECT_EQ(t.estimate.RoofSections[0].RafterRun, inches);
        EXPECT_EQ(t.estimate.RoofSections[0].SectionLength, 480);
        EXPECT_EQ(t.estimate.RoofSections[0].LoadWallRun, 0);
    }
}

// add() stores the current section before it makes a new one. After the first add() there is one
// blank section, and the 63 rounds below fill sections 1 to 63 and leave section 64 blank and
// current.
TEST(RoofTakeoffSections, AddUpToSixtyFourThenTheSixtyFifthIsRefused)
{
    Takeoff t;
    t->joistDone();
    t->add();
    EXPECT_EQ(t.view().lblsection, "1 of 1");
    EXPECT_EQ(buttons(t.view()), (Buttons{true, false, false}));
    EXPECT_TRUE(t.view().lengthBoxesEnabled);
    EXPECT_TRUE(t.view().listsEnabled);
    EXPECT_EQ(t->focusRequest(), (RoofFocus{"txtRafterRun", -1}));
    for (int i = 1; i <= 63; ++i) {
        // The run varies from 1 to 20 ft so that neighbouring sections differ. Section 1 gets 1 %
        // 20 + 1 = 2 ft, the 24 inches checked at the end.
        t.type(std::to_string(i % 20 + 1), "30");
        t->add();
    }
    EXPECT_EQ(t.view().lblsection, "64 of 64");
    EXPECT_EQ(buttons(t.view()), (Buttons{true, false, true})) << "ADD leaves NEXT as it was";
    t.type("10", "20");
    // Section 64 is stored before the limit is tested, so its lengths survive the refusal. The
    // display then goes back to section 1. Its 60 square feet on plan come to about 67.3 along the
    // slope.
    t->add();
    EXPECT_EQ(t.messages.shown, (std::vector<std::string>{"0 Max of 64 sections already entered!|Quorvant Help Notice"}));
    EXPECT_EQ(t.view().RoofSectionCount, 64);
    EXPECT_EQ(t.view().lblsection, "1 of 64");
    EXPECT_EQ(t.view().txtRafterRun, "2.");
    // Section 1 is 2 ft of run by 30 ft: the area label is written for it after the notice.
    EXPECT_EQ(t.view().lblsqft.substr(0, 7), "67 SF o");
    // The codes 1, 0, 3, 1 are what a newly added section starts with. 240 is the 20 ft length and
    // 120 the 10 ft run.
    EXPECT_EQ(t.element(64), (Bytes10{1, 0, 3, 1, 240, 0, 120, 0, 0, 0}));
    EXPECT_EQ(t.estimate.RoofSections[0].RafterRun, 24);
}

// "0-11" is well formed and reads as 11 inches, yet a run with no whole foot counts as missing.
// The refusal happens before the store and before the new section is made, so both the count and
// the element stay as they were.
TEST(RoofTakeoffSections, AddWithAnInchOnlyRunIsRefused)
{
    Takeoff t;
    t->joistDone();
    t->add();
    t.type("0-11", "40");
    t->add();
    EXPECT_EQ(t.messages.shown, (std::vector<std::string>{"0 Missing Lft of Rafter Run|Quorvant Help Notice"}));
    EXPECT_EQ(t->focusRequest(), (RoofFocus{"txtRafterRun", -1}));
    EXPECT_EQ(t.view().RoofSectionCount, 1);
    EXPECT_EQ(t.element(1), (Bytes10{0, 0, 0, 0, 0, 0, 0, 0, 0, 0})) << "nothing stored";

    t.type("14", "");
    t->add();
    EXPECT_EQ(t.messages.shown.back(), "0 Missing Lft of Section!|Quorvant Help Notice");
    EXPECT_EQ(t->focusRequest(), (RoofFocus{"txtSection", -1}));
}

// Leaving a box with bad text skips the store silently, and the message comes from done(), which
// is why exactly one is expected. An empty load wall is accepted, but one that holds text must be
// readable.
TEST(RoofTakeoffSections, MalformedLengthsAreRefusedAndNotStored)
{
    const std::tuple<const char*, const char*, const char*, const char*, const char*> cases[] = {
        {"5--100", "40", "", "0 Invalid Lft of Rafter Run|Quorvant Help Notice", "txtRafterRun"},
        {"14", "1E+15", "", "0 Invalid Lft of Section!|Quorvant Help Notice", "txtSection"},
        {"14", "2731", "", "0 Invalid Lft of Section!|Quorvant Help Notice", "txtSection"},
        {"14", "40", "1.2.3", "0 Invalid Lft from Peak to Load Bearing Wall|Quorvant Help Notice", "txtloadwall"},
        {"14", "40", ".", "0 Invalid Lft from Peak to Load Bearing Wall|Quorvant Help Notice", "txtloadwall"},
    };
    for (const auto& [run, length, loadWall, message, box] : cases) {
        SCOPED_TRACE(message);
        Takeoff t(withSections({forty()}));
        t->joistDone();
        t.type(run, length, loadWall);
        t->leaveLengthBox(RoofLengthBox::Section);
        EXPECT_EQ(t.estimate.RoofSections[0].RafterRun, 168);
        EXPECT_EQ(t.estimate.RoofSections[0].SectionLength, 480) << "a refused box leaves its field";
        EXPECT_EQ(t.estimate.RoofSections[0].LoadWallRun, 0);
        t->done();
        EXPECT_EQ(t.messages.shown, (std::vector<std::string>{message}));
        EXPECT_EQ(t->focusRequest(), (RoofFocus{box, -1}));
        EXPECT_EQ(t.view().panel, RoofPanel::Sections);
    }
    // A leading "-" stores -66, shown empty; the load wall stays optional.
    Takeoff t(withSections({forty()}));
    t->joistDone();
    t.type("14", "40", "-6");
    t->done();
    EXPECT_EQ(t.estimate.RoofSections[0].LoadWallRun, -66);
    EXPECT_EQ(RoofLengthText(-66), "");
}

// At either end the move stores the current section and shows it again. The tests call the methods
// directly, so next() runs here even though its button is disabled on the last section.
TEST(RoofTakeoffSections, NextAtTheLastAndPrevAtTheFirstStoreAndStay)
{
    Takeoff t(withSections({forty(), forty(5)}));
    t->joistDone();
    t->prev();
    EXPECT_EQ(t.view().CurrentRoofSection, 1);
    EXPECT_EQ(t.view().lblsection, "1 of 2");
    t->next();
    EXPECT_EQ(t.view().lblsection, "2 of 2");
    EXPECT_EQ(buttons(t.view()), (Buttons{true, false, true}));
    EXPECT_EQ(t.view().drawing, 5);
    t.type("10", "20");
    t->next();
    EXPECT_EQ(t.view().CurrentRoofSection, 2);
    EXPECT_EQ(t.view().lblsection, "2 of 2");
    EXPECT_EQ(t.element(2), (Bytes10{5, 0, 3, 1, 240, 0, 120, 0, 0, 0})) << "NEXT stored before it stayed";

    // Right after ADD, NEXT from the new last section stores it too.
    t->add();
    t.type("12", "16");
    t->next();
    EXPECT_EQ(t.view().lblsection, "3 of 3");
    EXPECT_EQ(t.element(3), (Bytes10{1, 0, 3, 1, 192, 0, 144, 0, 0, 0}));
}

// Leaving section 3 stores 10-6 as 126 inches and 20.5 ft as 246 before section 2 is shown.
TEST(RoofTakeoffSections, PrevStoresTheSectionLeftAndStepsBack)
{
    Takeoff t(withSections({forty(1), forty(2), forty(4, 0, 6, 2)}));
    t->joistDone();
    t->next();
    t->next();
    EXPECT_EQ(t.view().lblsection, "3 of 3");
    EXPECT_EQ(buttons(t.view()), (Buttons{true, false, true}));
    t.type("10-6", "20.5");
    t->prev();
    EXPECT_EQ(t.element(3), (Bytes10{4, 0, 6, 2, 246, 0, 126, 0, 0, 0})) << "stored before the move";
    EXPECT_EQ(t.view().lblsection, "2 of 3");
    EXPECT_EQ(buttons(t.view()), (Buttons{true, true, true}));
    EXPECT_EQ(t.view().drawing, 2);
    // The two 14-ft sections bring 1256.88 and section 3 a little over 269 with its new lengths.
    // The total therefore depends on the store having happened before the label was written.
    EXPECT_EQ(t.view().lblsqft, "628 SF of 1526 SF");
    t->prev();
    EXPECT_EQ(t.view().lblsection, "1 of 3");
    EXPECT_EQ(buttons(t.view()), (Buttons{true, true, false}));
}

// Filling the lists for display must not act like a pick, or showing a section would write to it
// with lists that are partly set. A pick of the pitch by the user does store the whole section.
TEST(RoofTakeoffSections, APitchPickStoresAShownSectionDoesNot)
{
    Takeoff t(withSections({forty(1, 0, 3, 1), forty(2, 1, 5, 3)}));
    t->joistDone();
    t->pickPitch(3);
    EXPECT_EQ(t.element(1), (Bytes10{1, 0, 3, 1, 0xE0, 1, 0xA8, 0, 0, 0}));
    t->next();
    EXPECT_EQ(t.view().cboRafter, 3) << "2 x 12 shown";
    EXPECT_EQ(t.view().cboPitch, 5) << "8 / 12 shown";
    EXPECT_EQ(t.element(2), (Bytes10{2, 1, 5, 3, 0xE0, 1, 0xA8, 0, 0, 0})) << "the size code stays 3";
    // A size or a grade picked reaches the section at its next store only; a pitch pick stores.
    t->pickSize(0);
    t->pickGrade(3);
    EXPECT_EQ(t.element(2)[3], 3);
    // This store also carries the size and grade picked just before, so bytes 2 to 4 change
    // together to 3, 9 and 0.
    t->pickPitch(9);
    EXPECT_EQ(t.element(2), (Bytes10{2, 3, 9, 0, 0xE0, 1, 0xA8, 0, 0, 0}));
}

// While the joist panel shows, CurrentRoofSection is still 0 and there is no element a pick could
// belong to. The stored pitch code must stay 3.
TEST(RoofTakeoffSections, PitchPicksWhileTheJoistPanelShowsStoreNothing)
{
    Takeoff t(withSections({forty()}));
    t->pickPitch(7);
    EXPECT_EQ(t.estimate.RoofSections[0].RoofPitch, 3);
}

// Removing asks first. On Yes the later sections move down one place and the freed last element is
// zeroed, so the used elements stay packed from the front and a stale copy is not counted.
TEST(RoofTakeoffSections, RemoveTheMiddleOfThreeAndTheOnlyOne)
{
    Takeoff t(withSections({forty(1), forty(2), forty(4, 0, 6, 2)}));
    t->joistDone();
    t->next();
    t.messages.answers = {MessageAnswer::No};
    t->remove();
    EXPECT_EQ(t.messages.shown.back(), "2 Delete this roof section|Quorvant Help Notice");
    EXPECT_EQ(t.view().lblsection, "2 of 3") << "No keeps the section";
    t.messages.answers = {MessageAnswer::Yes};
    t->remove();
    EXPECT_EQ(t.view().lblsection, "2 of 2");
    EXPECT_EQ(t.view().chosenRoofType, 4) << "the former section 3";
    // The former section 3 is now the last one, so NEXT is disabled although the position number
    // did not change.
    EXPECT_EQ(buttons(t.view()), (Buttons{true, false, true}));
    EXPECT_EQ(t.element(2), (Bytes10{4, 0, 6, 2, 0xE0, 1, 0xA8, 0, 0, 0}));
    EXPECT_EQ(t.element(3), (Bytes10{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    Takeoff only(withSections({forty(3)}));
    only->joistDone();
    only.messages.answers = {MessageAnswer::Yes};
    only->remove();
    const RoofTakeoffView& v = only.view();
    // After a removal the empty list shows zero areas, whereas a takeoff that opens with no
    // sections leaves this label blank.
    EXPECT_EQ(v.lblsqft, "0 Sf of 0 Sf");
    EXPECT_EQ(v.lblsection, "0 of 0");
    EXPECT_FALSE(v.lengthBoxesEnabled);
    EXPECT_FALSE(v.listsEnabled);
    EXPECT_EQ(buttons(v), (Buttons{false, false, false}));
    EXPECT_EQ(v.chosenRoofType, 1);
    EXPECT_EQ(only.element(1), (Bytes10{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    only->done();
    EXPECT_EQ(only.view().panel, RoofPanel::Closed);
    EXPECT_EQ(only.messages.shown.size(), 1u) << "closed without a question";
}

// done() compares the roof area entered in box 47 with the total rounded down, and asks only when
// they differ. An empty entry differs from 1885 and so leads to the question. The panel closes
// whether the answer is Yes or No.
TEST(RoofTakeoffSections, DoneTransfersADifferingTotal)
{
    struct Case {
        const char* name;
        std::vector<RoofSection> sections;
        const char* entered;
        std::vector<MessageAnswer> answers;
        std::size_t questions;
        const char* after;
    };
    // 2730 ft by a 100-ft run at 12/12: about 387,500 square feet.
    const RoofSection large{1, 0, 9, 3, 32760, 1200, 0};
    // The expected total comes from the same function the takeoff is checked against elsewhere,
    // cut to whole square feet, so the test does not fix the exact figure for this large roof.
    const auto total = static_cast<std::int64_t>(RoofTotalArea(withSections({large}).RoofSections));
    const Case cases[] = {
        {"equal asks nothing", {forty()}, "628", {}, 0, "628"},
        {"No leaves the entry", {forty()}, "600", {MessageAnswer::No}, 1, "600"},
        {"Yes writes the total", {forty(), forty(), forty()}, "", {MessageAnswer::Yes}, 1, "1885"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Takeoff t(withSections(c.sections));
        t.screens.setBoxText(47, c.entered);
        t.messages.answers.assign(c.answers.begin(), c.answers.end());
        t->joistDone();
        t->done();
        EXPECT_EQ(t.messages.shown.size(), c.questions);
        if (c.questions) {
            EXPECT_EQ(t.messages.shown[0], "2 Transfer Square Footage of Roof Area to Data Entry Screen?|UPDATE ROOF AREA?");
        }
        EXPECT_EQ(t.screens.box(47).text, c.after);
        EXPECT_EQ(t.view().panel, RoofPanel::Closed);
    }
    // Confirms the premise: the total has at least six digits, so a text cut to five would be
    // noticed.
    ASSERT_GT(total, 99999);
    Takeoff t(withSections({large}));
    t.screens.setBoxText(47, "1963");
    t.messages.answers = {MessageAnswer::Yes};
    t->joistDone();
    t->done();
    EXPECT_EQ(t.screens.box(47).text, std::to_string(total)) << "written whole";
}

// Codes outside the lists are shown as the last entry: grade 9 as 3, pitch 15 as 9 and size 200 as
// 3. An unknown type has no last entry to fall back on and shows as 0, with no drawing.
TEST(RoofTakeoffSections, DamagedCodesShowNoTypeAndTheListsLastEntries)
{
    const RoofSection damaged{7, 9, 15, 200, 480, 168, 0};
    Takeoff t(withSections({damaged, forty()}));
    t->joistDone();
    const RoofTakeoffView& v = t.view();
    EXPECT_EQ(v.chosenRoofType, 0);
    EXPECT_EQ(v.drawing, 0);
    EXPECT_EQ((std::array<int, 3>{v.cboRFType, v.cboPitch, v.cboRafter}), (std::array<int, 3>{3, 9, 3}));
    t->next();
    // Moving on writes the shown list positions back, so the out-of-range list codes are replaced.
    // The type byte changes only once a type is chosen, as the next steps do.
    EXPECT_EQ(t.element(1), (Bytes10{7, 3, 9, 3, 0xE0, 1, 0xA8, 0, 0, 0})) << "the type code kept, lists stored";
    t->prev();
    t->chooseRoofType(2);
    EXPECT_EQ(t.view().drawing, 2);
    t->next();
    EXPECT_EQ(t.element(1)[0], 2);

    // A list not packed: element 1 unused, element 2 in use.
    Takeoff gap(withSections({RoofSection{}, forty(5)}));
    gap->joistDone();
    // The count is the number of elements in use, but the display starts at element 1. The unused
    // element is therefore shown as "1 of 1" and receives the typed lengths.
    EXPECT_EQ(gap.view().lblsection, "1 of 1");
    EXPECT_EQ(gap.view().chosenRoofType, 0);
    gap.type("10", "20");
    gap->done();
    EXPECT_EQ(gap.element(1), (Bytes10{0, 0, 0, 0, 240, 0, 120, 0, 0, 0})) << "no type picked, code 0 kept";
}

// Adding the first section sets boxes and type to what they already show, so no change is
// reported. Choosing a type marks the estimate even when that type is already chosen.
TEST(RoofTakeoffSections, EveryLengthTextChangeAndTypeChoiceMarksTheEstimate)
{
    Takeoff t;
    t->joistDone();
    EXPECT_EQ(t.screens.ChangeMarker, "");
    t->add();
    EXPECT_EQ(t.screens.ChangeMarker, "") << "boxes already empty, Gable already chosen";
    t->chooseRoofType(1);
    EXPECT_EQ(t.screens.ChangeMarker, "M");
    // Emptied by hand, since otherwise the mark from the type choice would hide whether the text
    // change sets its own.
    t.screens.ChangeMarker.clear();
    t->setLengthText(RoofLengthBox::LoadWall, "3");
    EXPECT_EQ(t.screens.ChangeMarker, "M");
}

}  // namespace
}  // namespace qv
