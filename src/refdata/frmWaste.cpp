#include "refdata/frmWaste.h"

#include "refdata/caption_text.h"
#include "shell/program.h"
#include "ui/colours.h"
#include "ui/focus_helpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace qv {

namespace {

using K = ui::ControlKind;

constexpr ui::FontSpec TextFont{"Arial", 8.25, true};
constexpr ui::FontSpec ButtonFont{"Arial", 9.75, true};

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
constexpr int ColumnWidth = 3720;
constexpr int RowHeight = 390;

constexpr std::array<ui::ControlSpec, 16> fixedControls{{
    {"Label1", K::Label, 120, 60, 11190, 750, Instruction, -1, "", TextFont, -1, "", ui::WordWrap | ui::Transparent},
    {"lbldisplay", K::Label, 4080, 870, 3270, 315, "1st Floor", -1, "", ButtonFont, -1, "", ui::Centred},
    {"Label2", K::Label, 120, 1260, 11190, 255, ColumnHeading, -1, "", TextFont, -1, "", ui::Transparent},
    {"pct1st", K::PictureBox, 120, PageTop, 11190, PageHeight},
    {"pct2nd", K::PictureBox, 120, PageTop, 11190, PageHeight, "", -1, "", {}, -1, "", ui::Hidden},
    {"pctRoof", K::PictureBox, 120, PageTop, 11190, PageHeight, "", -1, "", {}, -1, "", ui::Hidden},
    {"pctTrim", K::PictureBox, 120, PageTop, 11190, PageHeight, "", -1, "", {}, -1, "", ui::Hidden},
    {"pctFSIT", K::PictureBox, 120, PageTop, 11190, PageHeight, "", -1, "", {}, -1, "", ui::Hidden},
    {"cmd1st", K::CommandButton, 120, 5880, 1815, 435, "1st Floor", 100, "", ButtonFont},
    {"cmd2nd", K::CommandButton, 2040, 5880, 1815, 435, "2nd Floor", 101, "", ButtonFont},
    {"cmdroof", K::CommandButton, 3960, 5880, 1815, 435, "Roof", 102, "", ButtonFont},
    {"cmdextrim", K::CommandButton, 5880, 5880, 1815, 435, "Exterior && Trim", 103, "", ButtonFont},
    {"cmdFSIT", K::CommandButton, 7800, 5880, 3510, 435, "Flooring, Sheet rock, Interior Trim", 104, "", ButtonFont},
    {"cmdrestore", K::CommandButton, 120, 6420, 2775, 435, "Restore Zero Defaults", 105, "", ButtonFont},
    {"cmdStore", K::CommandButton, 4320, 6420, 2400, 435, "Store - Exit", 106, "", ButtonFont},
    {"Command1", K::CommandButton, 7800, 6420, 2400, 435, "Cancel", 107, "", ButtonFont},
}};

constexpr std::array<ui::ControlSpec, 1> noteControl{{
    {"Label3", K::Label, 120, 6960, 4000, 255, "Range Allowed:  -100 to 100", -1, "", TextFont, -1, "", ui::Transparent},
}};

// The fixed controls, then one caption and one box per slot from the slot table.
std::vector<ui::ControlSpec> controlsOf_frmWaste()
{
    std::vector<ui::ControlSpec> table(fixedControls.begin(), fixedControls.end());
    table.insert(table.end(), noteControl.begin(), noteControl.end());
    for (const WasteSlotPlace& place : WasteSlots) {
        const bool hidden = place.column == 0;
        const int column = hidden ? 1 : place.column;
        const int row = hidden ? 1 : place.row;
        const int left = 120 + (column - 1) * ColumnWidth;
        const int top = 120 + (row - 1) * RowHeight;
        const std::string_view page = pageNames[static_cast<std::size_t>(place.page)];
        const unsigned flags = hidden ? ui::Hidden : 0u;
        table.push_back({"lblWF", K::Label, left, top + 30, 2460, 285, place.caption, -1, "", TextFont, place.slot,
                         page, flags | ui::Transparent});
        // Tab order by page, column and row, as the boxes stand.
        const int tabIndex = static_cast<int>(place.page) * 30 + (column - 1) * 10 + row;
        table.push_back({"txtWF", K::TextBox, left + 2520, top, 900, 330, "0", tabIndex, "", TextFont, place.slot,
                         page, flags});
    }
    return table;
}

}  // namespace

frmWaste::frmWaste(const DataFolder& folder, FormulaAdjustments& adjustments, FormServices services,
                   QWidget* parent)
    : ui::Form(parent), folder_(folder), shared_(adjustments), adjustments_(adjustments), services_(std::move(services))
{
    setCaption(QStringLiteral("Adjusting Quorvant Formulas"));
    setControlBox(ui::ControlBox::None);
    setDesignGeometry(240, 600, 11520, 7740);
    ui::setBackColour(this, services_.colours.ColorScheme[0]);

    const std::vector<ui::ControlSpec> table = controlsOf_frmWaste();
    const ui::Controls& built = buildControls(table);
    lbldisplay_ = built.get<QLabel>("lbldisplay");
    lbldisplay_->setTextFormat(Qt::PlainText);
    lbldisplay_->setFrameShape(QFrame::Box);
    for (std::size_t p = 0; p < pages_.size(); ++p)
        pages_[p] = built.find(pageNames[p]);
    for (const WasteSlotPlace& place : WasteSlots) {
        QLineEdit* box = built.get<QLineEdit>("txtWF", place.slot);
        txtWF_[static_cast<std::size_t>(place.slot)] = box;
        box->setAlignment(Qt::AlignRight);
        if (int limit = wasteBoxMaxLength(place.page); limit > 0)
            box->setMaxLength(limit);
        ui::selectAllOnEntry(box);
        const auto slot = static_cast<std::size_t>(place.slot);
        connect(box, &QLineEdit::textChanged, this, [this, slot](const QString& text) {
            adjustments_.txtWF[slot] = ui::toLatin1(text);
        });
    }

    const std::array<std::pair<const char*, WastePage>, WastePageCount> pageButtons{{
        {"cmd1st", WastePage::FirstFloor}, {"cmd2nd", WastePage::SecondFloor}, {"cmdroof", WastePage::Roof},
        {"cmdextrim", WastePage::Trim}, {"cmdFSIT", WastePage::FSIT},
    }};
    for (const auto& [name, shown] : pageButtons)
        connect(button(name), &QPushButton::clicked, this, [this, shown = shown] { showPage(shown); });
    connect(button("cmdrestore"), &QPushButton::clicked, this, &frmWaste::cmdrestore_Click);
    connect(button("cmdStore"), &QPushButton::clicked, this, &frmWaste::cmdStore_Click);
    connect(button("Command1"), &QPushButton::clicked, this, &frmWaste::Command1_Click);
    // "Cancel" is the form's cancel button: Esc presses it, as on every form that has one.
    setCancelButton(button("Command1"));
}

QPushButton* frmWaste::button(const char* name) const { return controls().get<QPushButton>(name); }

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

void frmWaste::formLoad()
{
    showPage(WastePage::FirstFloor);
    showTexts();
}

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

void frmWaste::cmdrestore_Click()
{
    restoreZeroDefaults(adjustments_);
    showTexts();
}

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

void frmWaste::Command1_Click()
{
    unloadAdjustments(shared_);
    unload();
}

void runWasteEditor(Program& program, const FormServices& services)
{
    frmWaste form(*program.folder, program.adjustments, services);
    if (form.openTable())
        form.showModal();
}

}  // namespace qv
