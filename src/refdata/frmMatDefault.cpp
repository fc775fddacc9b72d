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

constexpr std::array<ui::ControlSpec, 16> controlsOf_frmMatDefault{{
    {"Picture1", K::PictureBox, 240, 180, 6615, 4095, "", -1},
    {"Label1", K::Label, 120, 90, 6375, 375, "Set Material Group Defaults", -1, "", HeadingFont, -1, "Picture1",
     ui::Centred | ui::Transparent},
    {"Label2", K::Label, 120, 570, 735, 285, "Name: ", -1, "", TextFont, -1, "Picture1", ui::Transparent},
    {"lblListName", K::Label, 855, 570, 5640, 285, "", -1, "", TextFont, -1, "Picture1", ui::Transparent},
    {"Label3", K::Label, 120, 990, 3000, 285, "Material &List ", 0, "", TextFont, -1, "Picture1", ui::Transparent},
    {"lstComboLst", K::ListBox, 120, 1290, 3135, 2640, "", 1, "", TextFont, -1, "Picture1"},
    {"Label4", K::Label, 3480, 990, 3000, 285, "List De&fault ", 2, "", TextFont, -1, "Picture1", ui::Transparent},
    {"cboSelDefault", K::ComboBox, 3480, 1290, 3015, 360, "", 3, "", TextFont, -1, "Picture1"},
    {"lblnext", K::Label, 210, 4470, 1455, 525},
    {"lblprev", K::Label, 1890, 4470, 1455, 525},
    {"lblsave", K::Label, 3570, 4470, 1455, 525},
    {"lblcancel", K::Label, 5250, 4470, 1455, 525},
    {"cmdNext", K::CommandButton, 240, 4500, 1395, 465, "&Next ", 4, "", TextFont},
    {"cmdPrev", K::CommandButton, 1920, 4500, 1395, 465, "&Prev ", 5, "", TextFont},
    {"cmdSave", K::CommandButton, 3600, 4500, 1395, 465, "&Save ", 6, "", TextFont},
    {"cmdCancel", K::CommandButton, 5280, 4500, 1395, 465, "&Cancel", 7, "", TextFont},
}};

constexpr std::array<std::pair<const char*, const char*>, 4> buttonsAndFrames{{
    {"cmdNext", "lblnext"}, {"cmdPrev", "lblprev"}, {"cmdSave", "lblsave"}, {"cmdCancel", "lblcancel"},
}};

QStringList latin1List(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list << ui::fromLatin1(text);
    return list;
}

}  // namespace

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
    dragIcon_ = drawDragIconPicture(Picture1_->size());
    ui::focusOnMouseOver(lstComboLst_);
    for (const auto& [buttonName, frameName] : buttonsAndFrames)
        ui::highlightButton(built.get<QPushButton>(buttonName), built.get<QLabel>(frameName), ui::HighlightColours{});

    setCancelButton(button("cmdCancel"));
    connect(button("cmdNext"), &QPushButton::clicked, this, &frmMatDefault::cmdNext_Click);
    connect(button("cmdPrev"), &QPushButton::clicked, this, &frmMatDefault::cmdPrev_Click);
    connect(button("cmdSave"), &QPushButton::clicked, this, &frmMatDefault::cmdSave_Click);
    connect(button("cmdCancel"), &QPushButton::clicked, this, &frmMatDefault::cmdCancel_Click);
    ui::onUserChange(cboSelDefault_, this, [this](int row) { cboSelDefault_Click(row); });
    ui::onUserChange(lstComboLst_, this, [this](int row) { lstComboLst_Click(row); });
    connect(lstComboLst_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { lstComboLst_DblClick(lstComboLst_->row(item)); });
    onBackgroundDoubleClick(Picture1_, [this] { Picture1_DblClick(); });
    ui::onDoubleClick(Label1_, [this] { Label1_DblClick(); });
}

QPushButton* frmMatDefault::button(const char* name) const { return controls().get<QPushButton>(name); }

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
    lstComboLst_->blockSignals(true);
    lstComboLst_->clear();
    lstComboLst_->addItems(latin1List(listBoxTexts(editor_)));
    lstComboLst_->blockSignals(false);
    cboSelDefault_->blockSignals(true);
    cboSelDefault_->clear();
    cboSelDefault_->addItems(latin1List(dropDownTexts(editor_)));
    cboSelDefault_->blockSignals(false);
    ui::setCurrentRow(lstComboLst_, editor_.listBoxRow, ui::ChangeEvent::Silent);
    ui::setCurrentIndex(cboSelDefault_, editor_.dropDownRow, ui::ChangeEvent::Silent);
}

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

void frmMatDefault::cboSelDefault_Click(int row)
{
    chooseDropDownRow(editor_, row);
    ui::setCurrentRow(lstComboLst_, editor_.listBoxRow, ui::ChangeEvent::Silent);
}

void frmMatDefault::lstComboLst_Click(int row) { selectListBoxRow(editor_, row); }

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

void frmMatDefault::cmdCancel_Click()
{
    if (confirmMatDefaultCancel(services_.showMessage))
        unload();
}

void runMatDefaultEditor(Program& program, const FormServices& services)
{
    frmMatDefault form(*program.folder, services);
    if (form.openLists())
        form.showModal();
}

}  // namespace qv
