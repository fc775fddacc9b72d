// The specification screens as state: the 94 lines of QVdata01.idx, the 40 pick lists filled
// from QVdata02.idx, the 54 numeric and 10 joist-length boxes, each control's value with its
// enabled and visible flags, and the paging, counter, buttons and caption of frmDisplay.
// It draws nothing and shows no message: frmDisplay shows this state and hands the user's
// input to its setters; the print picker and the worksheet load the state alone.
#pragma once

#include "records/estimate_record.h"
#include "refdata/spec_line_file.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// The control arrays of the screens: lblLine(k), combo1(n), TxtDisp(n), TxtDispJoist(m).
enum class SpecControl { Line, PickList, Box, JoistBox };

struct SpecControlRef {
    SpecControl array = SpecControl::Line;
    int index = 0;
    bool operator==(const SpecControlRef&) const = default;
};

// The line that holds pick list ControlNo; entry n of ComboLineMap belongs to combo1(n).
struct ComboLineEntry {
    std::int16_t LineId = 0;
    std::int16_t ControlNo = 0;
};

// Places are twips inside the screen area Page(0). Every control starts enabled and hidden.
struct LineLabelState {
    bool enabled = true;  // the line is in use
    bool visible = false;
    int top = 0;
};
struct PickListState {
    std::vector<std::string> entries;  // trimmed, in file order
    int selection = -1;                // entry index from 0; -1 none
    bool enabled = true;
    bool visible = false;
    int top = 0;
    int helpContext = 0;
};
struct BoxState {
    std::string text;
    std::string tag;  // only box 36's carries a value: the porches' part of its area
    bool enabled = true;
    bool visible = false;
    int left = 0;
    int top = 0;
    int helpContext = 0;
};
struct JoistBoxState {
    std::string text;
    bool enabled = true;
    bool visible = false;
    int left = 0;
    int top = 0;
    int helpContext = 0;
};

class SpecScreens;

// The event handlers of the line controls, filled by the field rules. Each runs at once,
// from inside the setter, on the program's change as on the user's; nested changes made by a
// handler run their own handlers before the outer setter returns. A handler tells a change
// on screen from one made while the control is hidden by the control's own visible flag.
struct SpecScreenHandlers {
    std::function<void(SpecScreens&, int box)> boxChange;      // TxtDisp(box) Change
    std::function<void(SpecScreens&, int joist)> joistChange;  // TxtDispJoist(joist) Change
    std::function<void(SpecScreens&, int list)> listClick;     // combo1(list) Click
};

inline constexpr int ScreenCount = 11;
inline constexpr int RoofButtonLeftFirst = 1980;  // in Prev's place on the first screen
inline constexpr int RoofButtonLeftLast = 360;    // in Next's place on the last screen
inline constexpr int BoxLeft = 5850;
inline constexpr int SecondColumnLeft = 6850;  // boxes 9 to 13 and the joist boxes

// The help context of a line's controls: the leading number of LineHelp; 0 without one, or
// for a number below 1.
int lineHelpContext(const SpecLineRecord& line);

// The screens' module state beside the controls: plain fields that no event follows. The Load
// sets them afresh; the rules and the commands write them directly.
struct SpecScreensFrame {
    int CurrentScreen = 0;  // 0 to 10; the user sees it + 1
    int LastScreen = ScreenCount - 1;
    int ScreenShown = 0;  // -1 once the first line rule has redrawn the screen
    int LineCursor = 0;   // where NextEnabledLine goes on
    int FieldWarned = 0;  // -1 right after a box's check sent the focus back
    std::string ChangeMarker;  // Label1.Tag: "", "X" or "M"
    // The siding area the check of screen index 5 last wrote into box 48; it replaces only that.
    std::optional<std::string> SidingDefault;
    bool DataEntry = false;    // the Load started data entry (not a worksheet load)

    // What the form shows beside the lines.
    std::string Caption;
    std::string PageLabel;
    bool Label1Visible = false;
    bool NextEnabled = true;
    bool PrevEnabled = true;
    bool PrintEnabled = true;
    bool RoofVisible = false;
    int RoofLeft = RoofButtonLeftLast;
    bool GirderHeadingsVisible = false;
    std::string GirderHeading1;  // lblc1
    std::string GirderHeading2;  // lblc2
};

class SpecScreens : public SpecScreensFrame {
public:
    // ---- Reading ----
    bool loaded() const { return loaded_; }
    const std::vector<SpecLineRecord>& specLines() const { return SpecLines; }
    const std::vector<ComboLineEntry>& comboLineMap() const { return ComboLineMap; }
    const LineLabelState& line(int k) const;
    const PickListState& list(int n) const;
    const BoxState& box(int n) const;
    const JoistBoxState& joistBox(int m) const;
    // The control of line k (a pick list or a box) and its joist box, or none.
    SpecControlRef controlOfLine(int k) const;
    std::optional<int> joistBoxOfLine(int k) const;
    // The line that holds a control (a joist box: its box's line).
    int lineOf(SpecControlRef control) const;
    // The text a list shows: its selected entry, or empty.
    std::string listText(int n) const;

    // ---- Changing the controls: the program's and the user's changes alike ----
    // A text differing from the box's raises Change; the same text raises nothing.
    void setBoxText(int n, std::string text);
    void setJoistText(int m, std::string text);
    // Box 36's Tag; a Tag has no event.
    void setBoxTag(int n, std::string tag);
    // The program's choice: raises Click when the selection changes. An index past the list's
    // end (or below -1) selects nothing.
    void setSelection(int n, int index);
    // The user's choice of an entry: raises Click even when it is the entry shown.
    void chooseEntry(int n, int index);
    void setLineEnabled(int k, bool enabled);
    void setListEnabled(int n, bool enabled);
    void setBoxEnabled(int n, bool enabled);
    void setJoistEnabled(int m, bool enabled);
    // The joist boxes' own visibility, which the redraw sets again on every screen.
    void setJoistVisible(int m, bool visible);

    // ---- Focus ----
    // The view reports the line control holding the focus; none while a button, another
    // window (a message, the calculator) or nothing of this form has it.
    void reportFocus(std::optional<SpecControlRef> control);
    std::optional<SpecControlRef> focused() const { return focused_; }
    // The rules ask for the focus; the view moves it and clears the request.
    void requestFocus(SpecControlRef control);
    std::optional<SpecControlRef> takeFocusRequest();
    std::optional<SpecControlRef> focusRequest() const { return focusRequest_; }

    // ---- The view ----
    // Called once the outermost change has ended, so the view can show the new state.
    std::function<void()> onChanged;
    // Holds the view's call until the outermost batch ends, then makes it even when only the
    // plain fields above changed: wrap a rule, a redraw or a load in one.
    class Batch {
    public:
        explicit Batch(SpecScreens& screens);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SpecScreens& screens_;
    };

    SpecScreenHandlers handlers;

    // ---- For the load and the paging ----
    // Replaces the lines and empties every control (enabled, hidden, no entries); the
    // handlers, the view hook and the module state other than the lines stay.
    void resetLines(std::vector<SpecLineRecord> lines);
    void appendEntry(int n, std::string text);
    // The redraw's flags: the label and, apart, the line's controls.
    void setLineShown(int k, bool labelVisible, bool controlsVisible);
    void setLoaded(bool loaded) { loaded_ = loaded; }

private:
    void changed();
    void clickList(int n);

    bool loaded_ = false;
    std::vector<SpecLineRecord> SpecLines;
    std::vector<ComboLineEntry> ComboLineMap;
    std::array<LineLabelState, SpecLineCount> lines_{};
    std::array<PickListState, PickListCount> lists_{};
    std::array<BoxState, NumericBoxCount> boxes_{};
    std::array<JoistBoxState, JoistBoxCount> joists_{};
    std::optional<SpecControlRef> focused_;
    std::optional<SpecControlRef> focusRequest_;
    int batchDepth_ = 0;
    bool pending_ = false;
};

}  // namespace qv
