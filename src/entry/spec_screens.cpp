/*
 * Holds the state of the specification screens' controls and tells the form when it changes. A
 * setter stores the new value, calls changed, and for texts and selections then runs the matching
 * handler, which may call further setters. Batch collects the notices of such a chain into one
 * onChanged call when the outermost batch closes. Line records tie the control arrays together:
 * controlOfLine leads from a line to its list or box, and lineOf leads back. resetLines has to
 * load the records before lines, lists and boxes can be matched.
 */
#include "entry/spec_screens.h"

#include "base/text_rules.h"

#include <stdexcept>
#include <utility>

namespace qv {

namespace {

// A control array's element; a number past the array is a slip in the caller.
template <typename Array>
auto& element(Array& states, int index, const char* array)
{
    if (index < 0 || static_cast<std::size_t>(index) >= states.size())
        throw std::out_of_range(std::string(array) + "(" + std::to_string(index) + ") does not exist");
    return states[static_cast<std::size_t>(index)];
}

// Joist boxes 0 to 4 beside boxes 26 to 30, 5 to 9 beside boxes 37 to 41.
std::optional<int> joistBoxOfBox(int box)
{
    if (box >= 26 && box <= 30)
        return box - 26;
    if (box >= 37 && box <= 41)
        return box - 32;
    return std::nullopt;
}

// The inverse of joistBoxOfBox: joist 4 gives box 30 and joist 5 gives box 37. The offsets of both
// functions must change together.
int boxOfJoistBox(int joist) { return joist < 5 ? joist + 26 : joist + 32; }

}  // namespace

int lineHelpContext(const SpecLineRecord& line)
{
    // A LineHelp without a positive number gives 0, meaning no context, and a number beyond the
    // int range is held at the largest int instead of being cast.
    const double number = roundHalfEven(leadingNumber(line.LineHelp));
    if (number <= 0)
        return 0;
    return number >= 2147483647.0 ? 2147483647 : static_cast<int>(number);
}

// Batches nest by counting, so a setter's own batch inside a caller's batch sends no notice of its
// own.
SpecScreens::Batch::Batch(SpecScreens& screens) : screens_(screens) { ++screens_.batchDepth_; }

SpecScreens::Batch::~Batch()
{
    // The outermost batch notifies when it closes, whether or not something changed inside. The
    // depth is already 0 at that point, so a setter called from onChanged notifies again at once.
    if (--screens_.batchDepth_ == 0) {
        screens_.pending_ = false;
        if (screens_.onChanged)
            screens_.onChanged();
    }
}

void SpecScreens::changed()
{
    pending_ = true;
    if (batchDepth_ == 0) {
        pending_ = false;
        if (onChanged)
            onChanged();
    }
}

const LineLabelState& SpecScreens::line(int k) const { return element(lines_, k, "lblLine"); }
const PickListState& SpecScreens::list(int n) const { return element(lists_, n, "combo1"); }
const BoxState& SpecScreens::box(int n) const { return element(boxes_, n, "TxtDisp"); }
const JoistBoxState& SpecScreens::joistBox(int m) const { return element(joists_, m, "TxtDispJoist"); }

SpecControlRef SpecScreens::controlOfLine(int k) const
{
    // A line without a loaded record throws here, even if its label state exists.
    const SpecLineRecord& record = SpecLines.at(static_cast<std::size_t>(k));
    return {isPickListLine(record) ? SpecControl::PickList : SpecControl::Box, lineControlNumber(record)};
}

std::optional<int> SpecScreens::joistBoxOfLine(int k) const
{
    const SpecControlRef control = controlOfLine(k);
    return control.array == SpecControl::Box ? joistBoxOfBox(control.index) : std::nullopt;
}

int SpecScreens::lineOf(SpecControlRef control) const
{
    if (control.array == SpecControl::Line)
        return control.index;
    // No line record names a joist box, so it is looked up through the numeric box that shares its
    // line.
    if (control.array == SpecControl::JoistBox)
        control = {SpecControl::Box, boxOfJoistBox(control.index)};
    // The lowest line wins if two records name the same control; -1 means that none does.
    for (int k = 0; k < static_cast<int>(SpecLines.size()); ++k) {
        if (controlOfLine(k) == control)
            return k;
    }
    return -1;
}

std::string SpecScreens::listText(int n) const
{
    const PickListState& state = list(n);
    if (state.selection < 0 || state.selection >= static_cast<int>(state.entries.size()))
        return {};
    return state.entries[static_cast<std::size_t>(state.selection)];
}

void SpecScreens::setBoxText(int n, std::string text)
{
    BoxState& state = element(boxes_, n, "TxtDisp");
    // An equal text raises no Change, which also ends the recursion when a handler writes back the
    // text that is already there.
    if (state.text == text)
        return;
    Batch batch(*this);
    // The text is stored before the handler runs, so the handler reads the new value, and the
    // batch delays onChanged until the handler's own edits are in too.
    state.text = std::move(text);
    changed();
    if (handlers.boxChange)
        handlers.boxChange(*this, n);
}

void SpecScreens::setJoistText(int m, std::string text)
{
    JoistBoxState& state = element(joists_, m, "TxtDispJoist");
    if (state.text == text)
        return;
    Batch batch(*this);
    state.text = std::move(text);
    changed();
    if (handlers.joistChange)
        handlers.joistChange(*this, m);
}

void SpecScreens::setBoxTag(int n, std::string tag)
{
    BoxState& state = element(boxes_, n, "TxtDisp");
    // A tag has no handler: changing it notifies the form but leaves the change marker alone.
    if (state.tag != tag) {
        state.tag = std::move(tag);
        changed();
    }
}

void SpecScreens::setSelection(int n, int index)
{
    PickListState& state = element(lists_, n, "combo1");
    // The index is judged against the entries present now, so a list must be filled before its
    // selection is set: index 2 on a list of two entries selects nothing.
    if (index < -1 || index >= static_cast<int>(state.entries.size()))
        index = -1;
    if (state.selection == index)
        return;
    Batch batch(*this);
    state.selection = index;
    changed();
    clickList(n);
}

void SpecScreens::chooseEntry(int n, int index)
{
    PickListState& state = element(lists_, n, "combo1");
    // A list offers only its entries: the user cannot choose none.
    if (index < 0 || index >= static_cast<int>(state.entries.size()))
        return;
    Batch batch(*this);
    // Unlike setSelection, picking the current entry again still raises Click, so the list's line
    // rule runs once more although the selection stays the same.
    if (state.selection != index) {
        state.selection = index;
        changed();
    }
    clickList(n);
}

void SpecScreens::clickList(int n)
{
    if (handlers.listClick)
        handlers.listClick(*this, n);
}

void SpecScreens::setLineEnabled(int k, bool enabled)
{
    LineLabelState& state = element(lines_, k, "lblLine");
    if (state.enabled != enabled) {
        state.enabled = enabled;
        changed();
    }
}

void SpecScreens::setListEnabled(int n, bool enabled)
{
    PickListState& state = element(lists_, n, "combo1");
    if (state.enabled != enabled) {
        state.enabled = enabled;
        changed();
    }
}

void SpecScreens::setBoxEnabled(int n, bool enabled)
{
    BoxState& state = element(boxes_, n, "TxtDisp");
    if (state.enabled != enabled) {
        state.enabled = enabled;
        changed();
    }
}

void SpecScreens::setJoistEnabled(int m, bool enabled)
{
    JoistBoxState& state = element(joists_, m, "TxtDispJoist");
    if (state.enabled != enabled) {
        state.enabled = enabled;
        changed();
    }
}

void SpecScreens::setJoistVisible(int m, bool visible)
{
    JoistBoxState& state = element(joists_, m, "TxtDispJoist");
    if (state.visible != visible) {
        state.visible = visible;
        changed();
    }
}

void SpecScreens::setLineShown(int k, bool labelVisible, bool controlsVisible)
{
    // One notice covers label, control and joist box. Visibility is more than looks here: the
    // change and click handlers ignore a hidden control, so edits made before this call shows it
    // leave the marker alone.
    Batch batch(*this);
    LineLabelState& label = element(lines_, k, "lblLine");
    if (label.visible != labelVisible) {
        label.visible = labelVisible;
        changed();
    }
    const SpecControlRef control = controlOfLine(k);
    bool& visible = control.array == SpecControl::PickList ? element(lists_, control.index, "combo1").visible
                                                           : element(boxes_, control.index, "TxtDisp").visible;
    if (visible != controlsVisible) {
        visible = controlsVisible;
        changed();
    }
    // Boxes 26 to 30 and 37 to 41 have a joist box beside them, which follows the controls'
    // visibility and not the label's.
    if (const auto joist = joistBoxOfLine(k))
        setJoistVisible(*joist, controlsVisible);
}

// Only records where the focus is, so no notice is sent; requestFocus does send one, because the
// form has to act on it.
void SpecScreens::reportFocus(std::optional<SpecControlRef> control) { focused_ = control; }

void SpecScreens::requestFocus(SpecControlRef control)
{
    focusRequest_ = control;
    changed();
}

// Reading the request also clears it, so each is served once. A second request made before that
// replaces the first.
std::optional<SpecControlRef> SpecScreens::takeFocusRequest() { return std::exchange(focusRequest_, std::nullopt); }

void SpecScreens::resetLines(std::vector<SpecLineRecord> lines)
{
    Batch batch(*this);
    // Must precede the loop, since controlOfLine reads SpecLines and not the parameter, which has
    // been moved from.
    SpecLines = std::move(lines);
    lines_ = {};
    // This drops the lists' entries along with their selections, so appendEntry has to run again
    // after a reset.
    lists_ = {};
    boxes_ = {};
    joists_ = {};
    ComboLineMap.clear();
    focused_.reset();
    // A request left from the old lines could name a control that the new lines do not use.
    focusRequest_.reset();
    for (int k = 0; k < static_cast<int>(SpecLines.size()); ++k) {
        const SpecLineRecord& record = SpecLines[static_cast<std::size_t>(k)];
        lines_[static_cast<std::size_t>(k)].top = record.LineTop;
        const SpecControlRef control = controlOfLine(k);
        const int help = lineHelpContext(record);
        if (control.array == SpecControl::PickList) {
            PickListState& state = element(lists_, control.index, "combo1");
            state.top = record.LineTop;
            state.helpContext = help;
            // The new entry is added at the end and then sorted in by list number. Lists arriving
            // as 2, 0, 1 give 2, then 0 2, then 0 1 2, the order pickListClicked needs to index
            // the map by list.
            ComboLineMap.push_back({static_cast<std::int16_t>(k), static_cast<std::int16_t>(control.index)});
            // Moved toward the front past every entry of a larger list number.
            for (std::size_t e = ComboLineMap.size() - 1; e > 0 && ComboLineMap[e - 1].ControlNo > ComboLineMap[e].ControlNo; --e)
                std::swap(ComboLineMap[e - 1], ComboLineMap[e]);
        } else {
            BoxState& state = element(boxes_, control.index, "TxtDisp");
            state.top = record.LineTop;
            state.left = control.index >= 9 && control.index <= 13 ? SecondColumnLeft : BoxLeft;
            state.helpContext = help;
            // The joist box has no record of its own and takes the line's top and help context
            // from its neighbour.
            if (const auto joist = joistBoxOfBox(control.index)) {
                JoistBoxState& joistState = element(joists_, *joist, "TxtDispJoist");
                joistState.top = record.LineTop;
                joistState.left = SecondColumnLeft;
                joistState.helpContext = help;
            }
        }
    }
    changed();
}

void SpecScreens::appendEntry(int n, std::string text)
{
    // Adding an entry leaves the selection as it is. Outside a batch each call sends its own
    // notice, so a caller filling a whole list should hold a Batch.
    element(lists_, n, "combo1").entries.push_back(std::move(text));
    changed();
}

}  // namespace qv
