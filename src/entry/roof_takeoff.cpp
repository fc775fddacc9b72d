/*
 * Runs the roof takeoff from the ceiling joists through the roof sections to the total offered to
 * the data entry screens. The view holds what the boxes and lists show, while the estimate record
 * holds the sections by position, with CurrentRoofSection counting from 1 and 0 meaning none.
 * joistDone stores the joists and opens the sections panel. From there add, next, prev and done
 * first check the shown section, then store it, and only then move on or close, so a refused
 * length keeps the user where they are. Sections are written to the record during the work, not
 * gathered for the end.
 */
#include "entry/roof_takeoff.h"

#include "base/text_rules.h"
#include "entry/spec_fields.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr int MaxRoofSections = static_cast<int>(qv::RoofSectionCount);
constexpr int RoofAreaBox = 47;
// The text before the bar is the question and the text after it the title, as in the question
// remove() puts together.
constexpr std::string_view TransferQuestion =
    "2 Transfer Square Footage of Roof Area to Data Entry Screen?|UPDATE ROOF AREA?";

const char* joistBoxName(JoistColumn column) { return column == JoistColumn::TwoBySix ? "txtTWOxSIX" : "txtTWOxEIGHT"; }

const char* lengthBoxName(RoofLengthBox box)
{
    switch (box) {
    case RoofLengthBox::RafterRun:
        return "txtRafterRun";
    case RoofLengthBox::Section:
        return "txtSection";
    default:
        return "txtloadwall";
    }
}

// Code 7 in a list of four gives 3, the last position.
int lastCodeOf(int code, std::size_t listSize) { return std::min(code, static_cast<int>(listSize) - 1); }

}  // namespace

// Fills the joist boxes from the record; a stored 0 or less leaves its box untouched. The fill
// goes through setJoistText, so stored joists set the change marker as soon as the takeoff opens.
RoofTakeoff::RoofTakeoff(EstimateRecord& estimate, SpecScreens& screens, ShowMessage showMessage,
                         std::string messageTitle)
    : estimate_(estimate), screens_(screens), showMessage_(std::move(showMessage)), messageTitle_(std::move(messageTitle))
{
    for (int k = 0; k < 5; ++k) {
        const std::int16_t sixes = estimate_.Specs.CeilingJoist2x6Feet[static_cast<std::size_t>(k)];
        const std::int16_t eights = estimate_.Specs.CeilingJoist2x8Feet[static_cast<std::size_t>(k)];
        if (sixes > 0)
            setJoistText(JoistColumn::TwoBySix, k, std::to_string(sixes));
        if (eights > 0)
            setJoistText(JoistColumn::TwoByEight, k, std::to_string(eights));
    }
    focus_ = RoofFocus{"txtTWOxSIX", 0};
}

void RoofTakeoff::setJoistText(JoistColumn column, int k, std::string text)
{
    auto& boxes = column == JoistColumn::TwoBySix ? view_.txtTWOxSIX : view_.txtTWOxEIGHT;
    std::string& box = boxes[static_cast<std::size_t>(k)];
    // Equal text returns early, so that the change marker is set by a real change only.
    if (box == text)
        return;
    box = std::move(text);
    markChanged();
}

// The 2x6 boxes accept a decimal point, so their entry is rounded on leaving. The 2x8 key rule
// drops the point, and that column is left as typed.
void RoofTakeoff::leaveJoistBox(JoistColumn column, int k)
{
    focus_.reset();
    if (column == JoistColumn::TwoBySix)
        setJoistText(column, k, roundedEntry(view_.txtTWOxSIX[static_cast<std::size_t>(k)]));
}

// Works in two passes: every box is checked before anything is written, so one refused entry
// leaves the record and the panel as they were.
void RoofTakeoff::joistDone()
{
    focus_.reset();
    // A pasted value could store negative joists or wrap past 32767: refused before any step.
    for (JoistColumn column : {JoistColumn::TwoBySix, JoistColumn::TwoByEight}) {
        const auto& boxes = column == JoistColumn::TwoBySix ? view_.txtTWOxSIX : view_.txtTWOxEIGHT;
        for (int k = 0; k < 5; ++k) {
            const double rounded = roundHalfEven(leadingNumber(boxes[static_cast<std::size_t>(k)]));
            // The rounded value is tested because it is what gets stored: "32767.4" passes as
            // 32767, "32767.5" rounds to 32768 and is too large.
            if (rounded >= 0 && rounded <= 32767)
                continue;
            notice(rounded < 0 ? "This Entry is TOO SMALL for calculations!" : "This Entry is TOO LARGE for calculations!");
            // The index tells which box of the column gets the focus; single boxes elsewhere use
            // -1.
            focus_ = RoofFocus{joistBoxName(column), k};
            return;
        }
    }

    view_.panel = RoofPanel::Sections;
    // Sections are reached by position from 1 to this count, so used elements have to stand first
    // and without gaps. remove() keeps it so by closing up the list.
    int count = 0;
    for (const RoofSection& section : estimate_.RoofSections)
        if (section.RoofType != 0)
            ++count;
    // A damaged list may hold a type 0 first: it is shown too, with no type chosen.
    if (count > 0)
        ShowRoofSection(1);
    for (std::size_t k = 0; k < 5; ++k) {
        estimate_.Specs.CeilingJoist2x6Feet[k] = static_cast<std::int16_t>(roundHalfEven(leadingNumber(view_.txtTWOxSIX[k])));
        estimate_.Specs.CeilingJoist2x8Feet[k] =
            static_cast<std::int16_t>(roundHalfEven(leadingNumber(view_.txtTWOxEIGHT[k])));
    }
    view_.RoofSectionCount = count;
    if (count == 0) {
        // With no section there is nothing to type into or move between; add() enables the boxes,
        // the lists and REMOVE again.
        view_.lengthBoxesEnabled = false;
        view_.listsEnabled = false;
        view_.cmdREMOVEEnabled = view_.cmdNEXTEnabled = view_.cmdPREVEnabled = false;
        view_.CurrentRoofSection = 0;
    } else {
        // Set before ShowRoofAreas, because current() takes the element at CurrentRoofSection - 1.
        view_.CurrentRoofSection = 1;
        showSectionLabel();
        ShowRoofAreas();
        view_.cmdPREVEnabled = false;
        if (count == 1)
            view_.cmdNEXTEnabled = false;
    }
    view_.drawing = view_.chosenRoofType;
    // pickPitch stores nothing while the tag is "LOAD". Clearing it last lets the user's picks
    // reach the record from here on.
    view_.cboPitchTag.clear();
}

// Closes without writing: the joists reach the record only through joistDone.
void RoofTakeoff::joistCancel()
{
    focus_.reset();
    view_.panel = RoofPanel::Closed;
}

std::string& RoofTakeoff::lengthText(RoofLengthBox box)
{
    switch (box) {
    case RoofLengthBox::RafterRun:
        return view_.txtRafterRun;
    case RoofLengthBox::Section:
        return view_.txtSection;
    default:
        return view_.txtloadwall;
    }
}

// Shared by typed text and by the fills of ShowRoofSection, add and remove. Moving to a section
// with other lengths therefore sets the change marker too.
void RoofTakeoff::setLength(RoofLengthBox box, std::string text)
{
    std::string& shown = lengthText(box);
    if (shown == text)
        return;
    shown = std::move(text);
    markChanged();
}

void RoofTakeoff::setLengthText(RoofLengthBox box, std::string text)
{
    focus_.reset();
    setLength(box, std::move(text));
}

// Run and section length change the area, so they are stored and the areas shown anew at once. The
// load wall has no part in the area and waits for the next StoreRoofSection.
void RoofTakeoff::leaveLengthBox(RoofLengthBox box)
{
    focus_.reset();
    // A half-typed value is stored as it stands; the next command checks it.
    if (box != RoofLengthBox::LoadWall && view_.CurrentRoofSection >= 1) {
        StoreRoofSection();
        ShowRoofAreas();
    }
}

// The program's choice raises the option's Click only when it changes; no type hides every drawing.
void RoofTakeoff::setRoofType(int k)
{
    // Type 0 means none chosen. StoreRoofSection then leaves the record's type alone, and the
    // change marker is not touched.
    if (k < 1 || k > RoofTypeCodes) {
        view_.chosenRoofType = 0;
        view_.drawing = 0;
        return;
    }
    if (view_.chosenRoofType == k)
        return;
    view_.chosenRoofType = k;
    view_.drawing = k;
    markChanged();
}

// The user's own click: unlike setRoofType it sets the change marker even when the type is the one
// already chosen. The record gets the type at the next store.
void RoofTakeoff::chooseRoofType(int k)
{
    focus_.reset();
    view_.chosenRoofType = k;
    view_.drawing = k;
    markChanged();
}

// Changes only the view, as the grade does not enter the area; the next StoreRoofSection writes
// it. pickSize works the same way.
void RoofTakeoff::pickGrade(int index)
{
    focus_.reset();
    view_.cboRFType = index;
}

// The pitch changes the area, so unlike grade and size it is stored at once and the areas are
// shown again.
void RoofTakeoff::pickPitch(int index)
{
    focus_.reset();
    view_.cboPitch = index;
    if (view_.cboPitchTag != "LOAD" && view_.CurrentRoofSection >= 1) {
        StoreRoofSection();
        ShowRoofAreas();
    }
}

void RoofTakeoff::pickSize(int index)
{
    focus_.reset();
    view_.cboRafter = index;
}

// Needs CurrentRoofSection of at least 1: with 0 the index would wrap round to a huge unsigned
// number. Callers test for it or have just set it.
RoofSection& RoofTakeoff::current()
{
    return estimate_.RoofSections[static_cast<std::size_t>(view_.CurrentRoofSection - 1)];
}

// On the first failure it shows one message, asks for the focus on that box and returns false; the
// callers then stop before storing or moving. Run and section length are required, while the load
// wall may stay empty.
bool RoofTakeoff::CheckRoofSection()
{
    // The leading number only: "0-11" is 11 inches, yet it has no foot of run.
    if (leadingNumber(view_.txtRafterRun) < 1) {
        notice("Missing Lft of Rafter Run");
        focus_ = RoofFocus{"txtRafterRun", -1};
        return false;
    }
    if (leadingNumber(view_.txtSection) < 1) {
        notice("Missing Lft of Section!");
        focus_ = RoofFocus{"txtSection", -1};
        return false;
    }
    struct Read {
        RoofLengthBox box;
        const char* message;
    };
    // A second pass, since a good leading number does not make a good length: "12--6" starts with
    // 12 and passes the tests above, but ParseFeetInches refuses it.
    for (const Read& read : {Read{RoofLengthBox::RafterRun, "Invalid Lft of Rafter Run"},
                             Read{RoofLengthBox::Section, "Invalid Lft of Section!"},
                             Read{RoofLengthBox::LoadWall, "Invalid Lft from Peak to Load Bearing Wall"}}) {
        if (!ParseFeetInches(lengthText(read.box))) {
            notice(read.message);
            focus_ = RoofFocus{lengthBoxName(read.box), -1};
            return false;
        }
    }
    return true;
}

// Writes the view into the shown section's element, so it must run while CurrentRoofSection still
// names the section the boxes belong to. Moving the index first would overwrite the neighbour.
void RoofTakeoff::StoreRoofSection()
{
    RoofSection& section = current();
    if (view_.chosenRoofType >= 1 && view_.chosenRoofType <= RoofTypeCodes)
        section.RoofType = static_cast<std::uint8_t>(view_.chosenRoofType);
    // A refused length leaves its field as it was: "5--100" would otherwise store -40 inches.
    if (const auto run = ParseFeetInches(view_.txtRafterRun))
        section.RafterRun = *run;
    if (const auto length = ParseFeetInches(view_.txtSection))
        section.SectionLength = *length;
    if (const auto loadWall = ParseFeetInches(view_.txtloadwall))
        section.LoadWallRun = *loadWall;
    section.RafterGrade = static_cast<std::uint8_t>(view_.cboRFType);
    section.RoofPitch = static_cast<std::uint8_t>(view_.cboPitch);
    section.RafterSize = static_cast<std::uint8_t>(view_.cboRafter);
}

// Fills the view from element i, counted from 1, and leaves CurrentRoofSection to the caller.
// Whatever the boxes held is lost, so the section being left has to be stored before.
void RoofTakeoff::ShowRoofSection(int i)
{
    const RoofSection& section = estimate_.RoofSections[static_cast<std::size_t>(i - 1)];
    setRoofType(section.RoofType);
    setLength(RoofLengthBox::RafterRun, RoofLengthText(section.RafterRun));
    setLength(RoofLengthBox::Section, RoofLengthText(section.SectionLength));
    setLength(RoofLengthBox::LoadWall, RoofLengthText(section.LoadWallRun));
    // A code past its list shows the list's last entry; the next store writes that entry.
    view_.cboRFType = lastCodeOf(section.RafterGrade, RafterGradeCaptions.size());
    view_.cboPitch = lastCodeOf(section.RoofPitch, RoofPitchCaptions.size());
    view_.cboRafter = lastCodeOf(section.RafterSize, RafterSizeCaptions.size());
}

// The shown section counts with the pitch now in the list, stored or not. When no section is
// current the index is -1 and no element matches.
float RoofTakeoff::totalArea() const
{
    return RoofTotalArea(estimate_.RoofSections, view_.CurrentRoofSection - 1, view_.cboPitch);
}

// Lengths come from the record and the pitch from the list. Three equal sections of 628.44 read
// "628 SF of 1885 SF"; SignedNumberText brings the blank before the total.
void RoofTakeoff::ShowRoofAreas()
{
    const std::int32_t area = RoofSectionArea(current(), view_.cboPitch);
    view_.lblsqft = std::to_string(area) + " SF of" + SignedNumberText(static_cast<std::int64_t>(totalArea())) + " SF";
}

void RoofTakeoff::showSectionLabel()
{
    view_.lblsection = std::to_string(view_.CurrentRoofSection) + " of" + SignedNumberText(view_.RoofSectionCount);
}

// The new section starts as type 1 with empty lengths, and the lists keep the grade, pitch and
// size of the section left. Only the view and the counters change here; its element is written at
// the next store.
void RoofTakeoff::add()
{
    focus_.reset();
    // With no section yet there is nothing to check or store, and the empty boxes would fail the
    // check.
    if (view_.CurrentRoofSection > 0) {
        if (!CheckRoofSection())
            return;
        StoreRoofSection();
    }
    setRoofType(1);
    for (RoofLengthBox box : {RoofLengthBox::RafterRun, RoofLengthBox::Section, RoofLengthBox::LoadWall})
        setLength(box, "");
    // At the limit nothing is appended. The section left is already stored, so clearing the boxes
    // loses nothing, and the takeoff goes back to section 1.
    if (view_.RoofSectionCount + 1 > MaxRoofSections) {
        view_.RoofSectionCount = MaxRoofSections;
        notice("Max of 64 sections already entered!");
        view_.CurrentRoofSection = 1;
        ShowRoofSection(1);
        ShowRoofAreas();  // else the label would still name the section left
    } else {
        ++view_.RoofSectionCount;
        view_.CurrentRoofSection = view_.RoofSectionCount;
    }
    showSectionLabel();
    view_.cmdREMOVEEnabled = true;
    view_.lengthBoxesEnabled = true;
    focus_ = RoofFocus{"txtRafterRun", -1};
    view_.listsEnabled = true;
    if (view_.RoofSectionCount > 1)
        view_.cmdPREVEnabled = true;
}

// Leaves the shown section only after it has passed the check and been stored.
void RoofTakeoff::next()
{
    focus_.reset();
    if (view_.CurrentRoofSection > 0) {
        if (!CheckRoofSection())
            return;
        StoreRoofSection();
    }
    const int target = view_.CurrentRoofSection + 1;
    // Past the last section it stays on the last one; with no sections that is 0.
    if (target > view_.RoofSectionCount) {
        view_.CurrentRoofSection = view_.RoofSectionCount;
        return;
    }
    showSectionAt(target);
}

// NEXT and PREV end alike: the section they reach shown with its buttons, label and areas.
void RoofTakeoff::showSectionAt(int target)
{
    // The order matters: ShowRoofSection fills the pitch list that ShowRoofAreas reads. The other
    // way round, the new section's area would be worked out with the pitch of the section left.
    view_.CurrentRoofSection = target;
    const SectionButtons buttons = SetSectionButtons(target, view_.RoofSectionCount);
    view_.cmdNEXTEnabled = buttons.next;
    view_.cmdPREVEnabled = buttons.prev;
    ShowRoofSection(target);
    showSectionLabel();
    ShowRoofAreas();
}

void RoofTakeoff::prev()
{
    focus_.reset();
    if (view_.CurrentRoofSection > 0) {
        if (!CheckRoofSection())
            return;
        StoreRoofSection();
    }
    const int target = view_.CurrentRoofSection - 1;
    // Before the first section it stays on 1, or on 0 when there are none.
    if (target < 1) {
        view_.CurrentRoofSection = view_.RoofSectionCount > 0 ? 1 : 0;
        return;
    }
    showSectionAt(target);
}

// Deletes the shown section without checking or storing it first, so one with an unreadable length
// can be removed as well. Nothing changes unless the answer is Yes.
void RoofTakeoff::remove()
{
    focus_.reset();
    if (view_.RoofSectionCount < 1 || view_.CurrentRoofSection < 1)
        return;
    if (ask("2 Delete this roof section|" + messageTitle_)) {
        --view_.RoofSectionCount;
        auto& sections = estimate_.RoofSections;
        // Later sections move down one place. Removing 2 of 3 brings the old third into place 2,
        // which stays current; removing 3 of 3 makes 2 current.
        for (std::size_t i = static_cast<std::size_t>(view_.CurrentRoofSection - 1); i + 1 < sections.size(); ++i)
            sections[i] = sections[i + 1];
        // After the shift the last element is still a copy of the one before it when the list was
        // full; emptied, it has type 0 and is left out of count and total.
        sections.back() = RoofSection{};
        if (view_.CurrentRoofSection > view_.RoofSectionCount)
            view_.CurrentRoofSection = view_.RoofSectionCount;
        // The last section is gone: the view is cleared by hand, because ShowRoofSection and
        // ShowRoofAreas need an element to read.
        if (view_.CurrentRoofSection == 0) {
            setRoofType(1);
            for (RoofLengthBox box : {RoofLengthBox::RafterRun, RoofLengthBox::Section, RoofLengthBox::LoadWall})
                setLength(box, "");
            view_.lblsqft = "0 Sf of 0 Sf";
            view_.lblsection = "0 of 0";
        } else {
            ShowRoofSection(view_.CurrentRoofSection);
            showSectionLabel();
            ShowRoofAreas();
        }
    }
    // Only disables: a No leaves every enabled command as it was.
    if (view_.CurrentRoofSection == 0) {
        view_.lengthBoxesEnabled = false;
        view_.listsEnabled = false;
        view_.cmdREMOVEEnabled = view_.cmdNEXTEnabled = view_.cmdPREVEnabled = false;
    }
    if (view_.RoofSectionCount < 2)
        view_.cmdNEXTEnabled = view_.cmdPREVEnabled = false;
    if (view_.CurrentRoofSection == view_.RoofSectionCount)
        view_.cmdNEXTEnabled = false;
    if (view_.CurrentRoofSection < 2)
        view_.cmdPREVEnabled = false;
}

// Closes at once when there is no section, leaving the roof area box as it is. Otherwise a failed
// check keeps the panel open.
void RoofTakeoff::done()
{
    focus_.reset();
    if (view_.CurrentRoofSection <= 0) {
        view_.panel = RoofPanel::Closed;
        return;
    }
    if (!CheckRoofSection())
        return;
    // Stored before the total is taken, since the total reads the lengths from the record.
    StoreRoofSection();
    const float total = totalArea();
    // The question comes only when the totals differ: 1885 against a box holding "1885" closes
    // silently. A No leaves the box alone, but the sections stay stored and the panel still
    // closes.
    const auto entered = static_cast<float>(leadingNumber(screens_.box(RoofAreaBox).text));
    // Written whole: a total of six digits must not reach the screens cut to five.
    if (total != entered && ask(std::string(TransferQuestion)))
        screens_.setBoxText(RoofAreaBox, std::to_string(static_cast<std::int64_t>(total)));
    view_.panel = RoofPanel::Closed;
}

// The screens' change marker, the Tag of Label1.
void RoofTakeoff::markChanged() { screens_.ChangeMarker = "M"; }

// The qualified call is needed: inside the class the plain name finds this member instead of the
// free function that puts text and title together.
void RoofTakeoff::notice(const std::string& text)
{
    std::string message = qv::notice(text, messageTitle_);
    showMessage_(message);
}

bool RoofTakeoff::ask(const std::string& messageText)
{
    // A local copy, because the answer is read back from the same string once the message has been
    // shown. Whatever is not Yes counts as a No.
    std::string message = messageText;
    showMessage_(message);
    return answerOf(message) == MessageAnswer::Yes;
}

}  // namespace qv
