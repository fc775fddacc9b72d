/*
 * Runs the dialog that pages through the material lists and sets a default entry for the one
 * shown. The constructor builds the controls from a table and ties their events to handlers;
 * openLists must then fill editor_ before the form is shown, because formLoad displays what it
 * holds. Handlers pass editor_ to free functions such as StepLine or chooseDropDownRow and then
 * copy its rows back to the widgets with silent changes, so a refresh isn't taken for a user's
 * choice. Saving closes the form when the write succeeds, and cancelling closes it after a
 * confirmation.
 */
#include "refdata/frmMatDefault.h"

#include "refdata/qt_background_picture.h"
#include "shell/program.h"
#include "shell/qt_menu_pictures.h"
#include "ui/button_highlight.h"
#include "ui/colours.h"
#include "ui/control_events.h"
#include "ui/focus_helpers.h"
#include "ui/program_change.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace qv {

namespace {

using K = ui::ControlKind;

constexpr ui::FontSpec TextFont{"Arial", 9.75, true};
constexpr ui::FontSpec HeadingFont{"Arial", 12, true};

// The size is written out, so it must follow the entries: one too many fails to compile, one too
// few leaves a blank spec at the end. Each frame label is 30 units larger than its button on all
// sides: lblnext runs from 210 to 1665 and cmdNext from 240 to 1635. Label3 and Label4 take the
// tab index just before the control they caption.
constexpr std::array<ui::ControlSpec, 16> controlsOf_frmMatDefault{{
    {.name = "Picture1", .kind = K::PictureBox, .left = 240, .top = 180, .width = 6615, .height = 4095},
    {.name = "Label1", .kind = K::Label, .left = 120, .top = 90, .width = 6375, .height = 375,
     .caption = "Set Material Group Defaults", .font = HeadingFont, .container = "Picture1",
     .flags = ui::Centred | ui::Transparent},
    {.name = "Label2", .kind = K::Label, .left = 120, .top = 570, .width = 735, .height = 285, .caption = "Name: ",
     .font = TextFont, .container = "Picture1", .flags = ui::Transparent},
    {.name = "lblListName", .kind = K::Label, .left = 855, .top = 570, .width = 5640, .height = 285, .font = TextFont,
     .container = "Picture1", .flags = ui::Transparent},
    {.name = "Label3", .kind = K::Label, .left = 120, .top = 990, .width = 3000, .height = 285,
     .caption = "Material &List ", .tabIndex = 0, .font = TextFont, .container = "Picture1", .flags = ui::Transparent},
    {.name = "lstComboLst", .kind = K::ListBox, .left = 120, .top = 1290, .width = 3135, .height = 2640,
     .tabIndex = 1, .font = TextFont, .container = "Picture1"},
    {.name = "Label4", .kind = K::Label, .left = 3480, .top = 990, .width = 3000, .height = 285,
     .caption = "List De&fault ", .tabIndex = 2, .font = TextFont, .container = "Picture1", .flags = ui::Transparent},
    {.name = "cboSelDefault", .kind = K::ComboBox, .left = 3480, .top = 1290, .width = 3015, .height = 360,
     .tabIndex = 3, .font = TextFont, .container = "Picture1"},
    {.name = "lblnext", .kind = K::Label, .left = 210, .top = 4470, .width = 1455, .height = 525},
    {.name = "lblprev", .kind = K::Label, .left = 1890, .top = 4470, .width = 1455, .height = 525},
    {.name = "lblsave", .kind = K::Label, .left = 3570, .top = 4470, .width = 1455, .height = 525},
    {.name = "lblcancel", .kind = K::Label, .left = 5250, .top = 4470, .width = 1455, .height = 525},
    {.name = "cmdNext", .kind = K::CommandButton, .left = 240, .top = 4500, .width = 1395, .height = 465,
     .caption = "&Next ", .tabIndex = 4, .font = TextFont},
    {.name = "cmdPrev", .kind = K::CommandButton, .left = 1920, .top = 4500, .width = 1395, .height = 465,
     .caption = "&Prev ", .tabIndex = 5, .font = TextFont},
    {.name = "cmdSave", .kind = K::CommandButton, .left = 3600, .top = 4500, .width = 1395, .height = 465,
     .caption = "&Save ", .tabIndex = 6, .font = TextFont},
    {.name = "cmdCancel", .kind = K::CommandButton, .left = 5280, .top = 4500, .width = 1395, .height = 465,
     .caption = "&Cancel", .tabIndex = 7, .font = TextFont},
}};

// Controls are looked up by these strings, so a control renamed in the table above must be renamed
// here too.
constexpr std::array<std::pair<const char*, const char*>, 4> buttonsAndFrames{{
    {"cmdNext", "lblnext"}, {"cmdPrev", "lblprev"}, {"cmdSave", "lblsave"}, {"cmdCancel", "lblcancel"},
}};

// Keeps the order, so widget row n is entry n of the vector; the row numbers held in editor_
// depend on that.
QStringList latin1List(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list << ui::fromLatin1(text);
    return list;
}

}  // namespace

// The folder is kept by reference and must outlive the form. services is moved into services_, so
// the body has to read services_ and not the emptied parameter.
frmMatDefault::frmMatDefault(const DataFolder& folder, FormServices services, QWidget* parent)
    : ui::Form(parent), folder_(folder), services_(std::move(services))
{
    setCaption(QStringLiteral("Maintain Material Defaults"));
    setControlBox(ui::ControlBox::None);
    setDesignGeometry(2400, 1800, 7200, 5610);
    ui::setBackColour(this, services_.colours.ColorScheme[0]);

    const ui::Controls& built = buildControls(controlsOf_frmMatDefault);
    lblListName_ = built.get<QLabel>("lblListName");
    lstComboLst_ = built.get<QListWidget>("lstComboLst");
    cboSelDefault_ = built.get<QComboBox>("cboSelDefault");
    ui::setBackColour(lstComboLst_, services_.colours.ComboColor);
    // The picture box keeps its own grey when the form takes the menu's picture.
    Picture1_ = built.get<ui::PictureBox>("Picture1");
    ui::setBackColour(Picture1_, services_.colours.ColorScheme[0]);
    Label1_ = built.get<QLabel>("Label1");
    // Needs Picture1_, whose size it takes. It is drawn once and kept, so each double click on the
    // heading hands switchedPicture the same pixmap.
    dragIcon_ = drawDragIconPicture(Picture1_->size());
    ui::focusOnMouseOver(lstComboLst_);
    for (const auto& [buttonName, frameName] : buttonsAndFrames)
        ui::highlightButton(built.get<QPushButton>(buttonName), built.get<QLabel>(frameName), ui::HighlightColours{});

    setCancelButton(button("cmdCancel"));
    connect(button("cmdNext"), &QPushButton::clicked, this, &frmMatDefault::cmdNext_Click);
    connect(button("cmdPrev"), &QPushButton::clicked, this, &frmMatDefault::cmdPrev_Click);
    connect(button("cmdSave"), &QPushButton::clicked, this, &frmMatDefault::cmdSave_Click);
    connect(button("cmdCancel"), &QPushButton::clicked, this, &frmMatDefault::cmdCancel_Click);
    // These two react to the user's changes; the handlers and showLists move rows with
    // ChangeEvent::Silent, so the list and the drop-down can update each other without looping.
    ui::onUserChange(cboSelDefault_, this, [this](int row) { cboSelDefault_Click(row); });
    ui::onUserChange(lstComboLst_, this, [this](int row) { lstComboLst_Click(row); });
    // Qt reports the clicked item, while the editor works with row numbers, hence the conversion
    // through row().
    connect(lstComboLst_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { lstComboLst_DblClick(lstComboLst_->row(item)); });
    ui::onBackgroundDoubleClick(Picture1_, [this] { Picture1_DblClick(); });
    ui::onDoubleClick(Label1_, [this] { Label1_DblClick(); });
}

QPushButton* frmMatDefault::button(const char* name) const { return controls().get<QPushButton>(name); }

// Must succeed before the form is shown. On failure the user sees the message from
// openMatDefaultEditor, and the caller gives up the form.
bool frmMatDefault::openLists()
{
    MatDefaultOpenResult opened = openMatDefaultEditor(folder_, editor_);
    if (opened.result == MatDefaultOpen::Opened)
        return true;
    std::string request = notice(opened.message, services_.messageTitle);
    services_.showMessage(request);
    return false;
}

void frmMatDefault::formLoad()
{
    setFormPicture(this, mainMenuPicture());
    showLists();
}

// The fill selects the default silently: only the user's choice marks an entry.
void frmMatDefault::showLists()
{
    lblListName_->setText(ui::fromLatin1(editor_.listName));
    // Clearing and filling change the current row: a QComboBox, for one, selects its first entry
    // as soon as an empty box gets items. With signals blocked, that passing selection can't reach
    // the handlers and be taken as a new default.
    lstComboLst_->blockSignals(true);
    lstComboLst_->clear();
    lstComboLst_->addItems(latin1List(listBoxTexts(editor_)));
    lstComboLst_->blockSignals(false);
    cboSelDefault_->blockSignals(true);
    cboSelDefault_->clear();
    cboSelDefault_->addItems(latin1List(dropDownTexts(editor_)));
    cboSelDefault_->blockSignals(false);
    // The rows can be set only now, since clear() dropped the old selection and a row must exist
    // before it can be selected.
    ui::setCurrentRow(lstComboLst_, editor_.listBoxRow, ui::ChangeEvent::Silent);
    ui::setCurrentIndex(cboSelDefault_, editor_.dropDownRow, ui::ChangeEvent::Silent);
}

// StepLine moves editor_ to the neighbouring list and gets no folder, so stepping isn't a save;
// cmdSave_Click is the one handler that passes the folder on. Both widgets are then rebuilt, as
// the new list has its own entries and default.
void frmMatDefault::cmdNext_Click()
{
    StepLine(editor_, +1);
    showLists();
}

void frmMatDefault::cmdPrev_Click()
{
    StepLine(editor_, -1);
    showLists();
}

// The choice goes into editor_ first, and the list box then follows the row that editor_ reports,
// not the drop-down's row number.
void frmMatDefault::cboSelDefault_Click(int row)
{
    chooseDropDownRow(editor_, row);
    ui::setCurrentRow(lstComboLst_, editor_.listBoxRow, ui::ChangeEvent::Silent);
}

// A single click just records the row; the drop-down stays as it is until a double click.
void frmMatDefault::lstComboLst_Click(int row) { selectListBoxRow(editor_, row); }

// The reverse of cboSelDefault_Click: here the list box makes the choice and the drop-down is
// brought into line.
void frmMatDefault::lstComboLst_DblClick(int row)
{
    doubleClickListBoxRow(editor_, row);
    ui::setCurrentIndex(cboSelDefault_, editor_.dropDownRow, ui::ChangeEvent::Silent);
}

// Repeated double clicks switch between the menu's second picture and its own.
void frmMatDefault::Picture1_DblClick()
{
    Picture1_->setPicture(switchedPicture(Picture1_->picture(), secondMenuPicture(), mainMenuPicture()));
}

// The heading switches the picture box between its drag icon and the menu's picture.
void frmMatDefault::Label1_DblClick()
{
    Picture1_->setPicture(switchedPicture(Picture1_->picture(), dragIcon_, mainMenuPicture()));
}

// A failed save shows its message and leaves the form open, so the user can try again or cancel.
void frmMatDefault::cmdSave_Click()
{
    MatDefaultSaveOutcome outcome = saveMatDefaults(folder_, editor_);
    if (!outcome.saved) {
        std::string request = notice(outcome.message, services_.messageTitle);
        services_.showMessage(request);
        return;
    }
    unload();
}

// If the user declines the confirmation, the form stays open and editor_ is left as it was.
void frmMatDefault::cmdCancel_Click()
{
    if (confirmMatDefaultCancel(services_.showMessage))
        unload();
}

// program.folder must be set, as it is dereferenced here. The form is a local object, so its
// editor_ and any unsaved choices end with this call.
void runMatDefaultEditor(Program& program, const FormServices& services)
{
    frmMatDefault form(*program.folder, services);
    if (form.openLists())
        form.showModal();
}

}  // namespace qv
