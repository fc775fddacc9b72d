/*
 * Builds the form for the waste adjustments from tables of control specs and runs it as a modal
 * window. The boxes of all pages exist from the start, and a change of a box's text goes straight
 * into the member copy adjustments_. showTexts carries the copy back to the boxes. The shared
 * table is written only on the two ways out, store and cancel. openTable has to succeed before the
 * form is shown, because formLoad fills the boxes from the copy it prepared.
 */
#include "refdata/frmWaste.h"

#include "refdata/caption_text.h"
#include "shell/program.h"
#include "shell/qt_key_helpers.h"
#include "ui/colours.h"
#include "ui/numeric_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace qv {

namespace {

using K = ui::ControlKind;

constexpr ui::FontSpec TextFont{"Arial", 8.25, true};
constexpr ui::FontSpec ButtonFont{"Arial", 9.75, true};

// Indexed by the WastePage value, so the order must follow that enum. The names must also match
// the picture boxes in fixedControls, since they serve as container names and lookup keys.
constexpr std::array<const char*, WastePageCount> pageNames{"pct1st", "pct2nd", "pctRoof", "pctTrim", "pctFSIT"};

constexpr std::string_view Instruction =
    "For any item, you can adjust plus or minus including ea and Lft. items. Each calculated items may require "
    "larger adjustment factor to change output amount.  In all cases a higher number calculates more material.  "
    "Zero in any field below means that industry standard waste factors are used to calculate waste. To zero out "
    "all material for an item the value below would have to be -100";
constexpr std::string_view ColumnHeading =
    "Item                    Adjustment      Item                     Adjustment       Item                    "
    "Adjustment";

// Page boxes lie on top of each other; the slot boxes sit in them by column and row.
constexpr int PageTop = 1560;
constexpr int PageHeight = 4200;
// Column 3 starts at 120 + 2 * 3720 = 7560 and its box ends at 7560 + 2520 + 900 = 10980, inside
// the page width of 11190. Row 10 starts at 120 + 9 * 390 = 3630 and its box ends at 3960, inside
// PageHeight.
constexpr int ColumnWidth = 3720;
constexpr int RowHeight = 390;

// The five page boxes share one rectangle, and of these only pct1st starts without Hidden;
// showPage later picks the visible one.
constexpr std::array<ui::ControlSpec, 16> fixedControls{{
    {.name = "Label1", .kind = K::Label, .left = 120, .top = 60, .width = 11190, .height = 750,
     .caption = Instruction, .font = TextFont, .flags = ui::WordWrap | ui::Transparent},
    {.name = "lbldisplay", .kind = K::Label, .left = 4080, .top = 870, .width = 3270, .height = 315,
     .caption = "1st Floor", .font = ButtonFont, .flags = ui::Centred},
    {.name = "Label2", .kind = K::Label, .left = 120, .top = 1260, .width = 11190, .height = 255,
     .caption = ColumnHeading, .font = TextFont, .flags = ui::Transparent},
    {.name = "pct1st", .kind = K::PictureBox, .left = 120, .top = PageTop, .width = 11190, .height = PageHeight},
    {.name = "pct2nd", .kind = K::PictureBox, .left = 120, .top = PageTop, .width = 11190, .height = PageHeight,
     .flags = ui::Hidden},
    {.name = "pctRoof", .kind = K::PictureBox, .left = 120, .top = PageTop, .width = 11190, .height = PageHeight,
     .flags = ui::Hidden},
    {.name = "pctTrim", .kind = K::PictureBox, .left = 120, .top = PageTop, .width = 11190, .height = PageHeight,
     .flags = ui::Hidden},
    {.name = "pctFSIT", .kind = K::PictureBox, .left = 120, .top = PageTop, .width = 11190, .height = PageHeight,
     .flags = ui::Hidden},
    {.name = "cmd1st", .kind = K::CommandButton, .left = 120, .top = 5880, .width = 1815, .height = 435,
     .caption = "1st Floor", .tabIndex = 100, .font = ButtonFont},
    {.name = "cmd2nd", .kind = K::CommandButton, .left = 2040, .top = 5880, .width = 1815, .height = 435,
     .caption = "2nd Floor", .tabIndex = 101, .font = ButtonFont},
    {.name = "cmdroof", .kind = K::CommandButton, .left = 3960, .top = 5880, .width = 1815, .height = 435,
     .caption = "Roof", .tabIndex = 102, .font = ButtonFont},
    {.name = "cmdextrim", .kind = K::CommandButton, .left = 5880, .top = 5880, .width = 1815, .height = 435,
     .caption = "Exterior && Trim", .tabIndex = 103, .font = ButtonFont},
    {.name = "cmdFSIT", .kind = K::CommandButton, .left = 7800, .top = 5880, .width = 3510, .height = 435,
     .caption = "Flooring, Sheet rock, Interior Trim", .tabIndex = 104, .font = ButtonFont},
    {.name = "cmdrestore", .kind = K::CommandButton, .left = 120, .top = 6420, .width = 2775, .height = 435,
     .caption = "Restore Zero Defaults", .tabIndex = 105, .font = ButtonFont},
    {.name = "cmdStore", .kind = K::CommandButton, .left = 4320, .top = 6420, .width = 2400, .height = 435,
     .caption = "Store - Exit", .tabIndex = 106, .font = ButtonFont},
    {.name = "Command1", .kind = K::CommandButton, .left = 7800, .top = 6420, .width = 2400, .height = 435,
     .caption = "Cancel", .tabIndex = 107, .font = ButtonFont},
}};

constexpr std::array<ui::ControlSpec, 1> noteControl{{
    {.name = "Label3", .kind = K::Label, .left = 120, .top = 6960, .width = 4000, .height = 255,
     .caption = "Range Allowed:  -100 to 100", .font = TextFont, .flags = ui::Transparent},
}};

// The fixed controls, then one caption and one box per slot from the slot table.
std::vector<ui::ControlSpec> controlsOf_frmWaste()
{
    std::vector<ui::ControlSpec> table(fixedControls.begin(), fixedControls.end());
    table.insert(table.end(), noteControl.begin(), noteControl.end());
    for (const WasteSlotPlace& place : WasteSlots) {
        // Column 0 marks a slot without a place on its page. It still gets a hidden label and box,
        // because showTexts goes through the whole txtWF_ array and needs a box behind each slot.
        // Without the substitute column, left would come out as 120 - 3720 = -3600.
        const bool hidden = place.column == 0;
        const int column = hidden ? 1 : place.column;
        const int row = hidden ? 1 : place.row;
        const int left = 120 + (column - 1) * ColumnWidth;
        const int top = 120 + (row - 1) * RowHeight;
        const std::string_view page = pageNames[static_cast<std::size_t>(place.page)];
        const unsigned flags = hidden ? ui::Hidden : 0u;
        table.push_back({.name = "lblWF", .kind = K::Label, .left = left, .top = top + 30, .width = 2460,
                         .height = 285, .caption = place.caption, .font = TextFont, .index = place.slot,
                         .container = page, .flags = flags | ui::Transparent});
        // Tab order by page, column and row, as the boxes stand.
        const int tabIndex = static_cast<int>(place.page) * 30 + (column - 1) * 10 + row;
        // The slot number is the box's index, by which the constructor finds it again under the
        // shared name. In the tab formula, page value 1, column 2, row 3 gives 30 + 10 + 3 = 43.
        table.push_back({.name = "txtWF", .kind = K::NumericBox, .left = left + 2520, .top = top, .width = 900,
                         .height = 330, .caption = "0", .tabIndex = tabIndex, .font = TextFont,
                         .index = place.slot, .container = page, .flags = flags});
    }
    return table;
}

}  // namespace

// The folder and the shared table are kept as references and must outlive the form, while
// adjustments_ starts as a copy. services is moved from, so the body has to use services_.
frmWaste::frmWaste(const DataFolder& folder, FormulaAdjustments& adjustments, FormServices services,
                   QWidget* parent)
    : ui::Form(parent), folder_(folder), shared_(adjustments), adjustments_(adjustments), services_(std::move(services))
{
    setCaption(QStringLiteral("Adjusting Quorvant Formulas"));
    setControlBox(ui::ControlBox::None);
    setDesignGeometry(240, 600, 11520, 7740);
    ui::setBackColour(this, services_.colours.ColorScheme[0]);
    installCalculator(this, services_);  // for the numeric boxes

    const std::vector<ui::ControlSpec> table = controlsOf_frmWaste();
    const ui::Controls& built = buildControls(table);
    lbldisplay_ = built.get<QLabel>("lbldisplay");
    lbldisplay_->setTextFormat(Qt::PlainText);
    lbldisplay_->setFrameShape(QFrame::Box);
    for (std::size_t p = 0; p < pages_.size(); ++p)
        pages_[p] = built.find(pageNames[p]);
    for (const WasteSlotPlace& place : WasteSlots) {
        // Alt+F2 and the right click open the calculator (ui/numeric_box.h).
        auto* box = built.get<ui::NumericBox>("txtWF", place.slot);
        txtWF_[static_cast<std::size_t>(place.slot)] = box;
        box->setAlignment(Qt::AlignRight);
        box->setTypingLimit(wasteBoxMaxLength(place.page));
        const auto slot = static_cast<std::size_t>(place.slot);
        // slot is captured by value because the lambda outlives the loop. textChanged also fires
        // when code calls setText, so a refill by showTexts passes through here and writes each
        // text back to the slot it came from.
        connect(box, &QLineEdit::textChanged, this, [this, slot](const QString& text) {
            adjustments_.txtWF[slot] = ui::toLatin1(text);
        });
    }

    const std::array<std::pair<const char*, WastePage>, WastePageCount> pageButtons{{
        {"cmd1st", WastePage::FirstFloor}, {"cmd2nd", WastePage::SecondFloor}, {"cmdroof", WastePage::Roof},
        {"cmdextrim", WastePage::Trim}, {"cmdFSIT", WastePage::FSIT},
    }};
    // The page is copied into the lambda, because pageButtons is gone by the time a button is
    // clicked.
    for (const auto& [name, shown] : pageButtons)
        connect(button(name), &QPushButton::clicked, this, [this, shown = shown] { showPage(shown); });
    connect(button("cmdrestore"), &QPushButton::clicked, this, &frmWaste::cmdrestore_Click);
    connect(button("cmdStore"), &QPushButton::clicked, this, &frmWaste::cmdStore_Click);
    connect(button("Command1"), &QPushButton::clicked, this, &frmWaste::Command1_Click);
    // "Cancel" is the form's cancel button: Esc presses it, as on every form that has one.
    setCancelButton(button("Command1"));
}

QPushButton* frmWaste::button(const char* name) const { return controls().get<QPushButton>(name); }

// Works on the member copy alone, so a failed open leaves the shared table as it was. The false
// return keeps runWasteEditor from showing the form.
bool frmWaste::openTable()
{
    // Loaded as the program's table stands, or from the file when a materials list has not
    // loaded it.
    adjustments_ = shared_;
    WasteEditorOutcome opened = openWasteEditor(folder_, adjustments_);
    if (opened.ok)
        return true;
    std::string request = notice(opened.message, services_.messageTitle);
    services_.showMessage(request);
    return false;
}

// The boxes get the table's texts only here, so adjustments_ must be loaded by then.
void frmWaste::formLoad()
{
    showPage(WastePage::FirstFloor);
    showTexts();
}

// Shows one page and hides the others. Boxes on a hidden page keep their texts, and their edits
// are already in adjustments_.
void frmWaste::showPage(WastePage shown)
{
    for (std::size_t p = 0; p < pages_.size(); ++p)
        pages_[p]->setVisible(p == static_cast<std::size_t>(shown));
    lbldisplay_->setText(ui::fromLatin1(captionShownText(wastePageCaption(shown))));
}

void frmWaste::showTexts()
{
    for (std::size_t slot = 0; slot < txtWF_.size(); ++slot)
        txtWF_[slot]->setText(ui::fromLatin1(adjustments_.txtWF[slot]));
}

// Resets only the copy and then refreshes the boxes from it, so Cancel can still drop the reset.
void frmWaste::cmdrestore_Click()
{
    restoreZeroDefaults(adjustments_);
    showTexts();
}

// Writes the file first. If that fails, the form stays open with the edits and the shared table is
// untouched. The copy goes into shared_ after the store, so that it carries the state the store
// left in it.
void frmWaste::cmdStore_Click()
{
    WasteEditorOutcome stored = storeWasteEditor(folder_, adjustments_);
    if (!stored.ok) {
        std::string request = notice(stored.message, services_.messageTitle);
        services_.showMessage(request);
        return;
    }
    shared_ = adjustments_;  // unloaded by the store: the next use reads the new file
    unload();
}

// The edits sit in the copy and vanish with the form. The shared table does not hold them, but it
// is unloaded as well, so the next use starts from the file. Esc leads here too.
void frmWaste::Command1_Click()
{
    unloadAdjustments(shared_);
    unload();
}

// folder is dereferenced without a check, so the program must have its data folder set before this
// call.
void runWasteEditor(Program& program, const FormServices& services)
{
    frmWaste form(*program.folder, program.adjustments, services);
    if (form.openTable())
        form.showModal();
}

}  // namespace qv
