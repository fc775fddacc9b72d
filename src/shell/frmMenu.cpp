/*
 * Runs the program's main window: five button panels stacked in one place, of which ShowMenu makes
 * one visible. A click goes to menuClick, which switches panels, asks about leaving, or has
 * runFlow hide the menu, run the chosen forms, close the record files and bring the panel back.
 * Focus drives the status line, as each button writes its key help when it gains the focus, so the
 * order of clearing the status, showing a panel and setting the focus matters. The state shared
 * with the flows lives in the Program passed to the constructor, which must outlive the menu.
 */
#include "shell/frmMenu.h"

#include "ui/qt_text_printer.h"

#include "shell/frmMbox.h"
#include "base/help_file.h"
#include "shell/program.h"
#include "shell/qt_key_helpers.h"
#include "shell/qt_menu_actions.h"
#include "shell/qt_menu_pictures.h"
#include "shell/status_line.h"
#include "ui/button_highlight.h"
#include "ui/colours.h"
#include "ui/control_events.h"
#include "ui/focus_helpers.h"
#include "ui/help_viewer.h"

#include <QApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>

#include <filesystem>

namespace qv {

namespace {

using ui::ControlKind;

// This array and the three below run parallel, indexed by slot(): Main first, then Estimate,
// Customer, Print and Utility. A new panel needs an entry in each.
constexpr std::array<std::string_view, 5> panelNames{"pctMainMenu", "pctEstMenu", "pctCustMenu", "pctPrintMenu",
                                                     "pctUtilityMenu"};
constexpr std::array<std::string_view, 5> buttonArrays{"cmdMENU1", "cmdMENU2", "cmdMENU3", "cmdMENU4", "cmdMENU5"};
constexpr std::array<std::string_view, 5> frameArrays{"lblmenu1", "lblmenu2", "lblmenu3", "lblmenu4", "lblmenu5"};
constexpr std::array<int, 5> panelHelp{HelpContext::MainPanel, HelpContext::EstimatePanel, HelpContext::CustomerPanel,
                                       HelpContext::PrintPanel, HelpContext::UtilityPanel};

constexpr ui::FontSpec ButtonFont{"Arial", 13.5, true};
constexpr ui::FontSpec ClockFont{"Arial", 13.5, true};

// The design is 9135 by 6150 twips outside; the client area is made 9135 by 6165 so the
// status line at 5850 (315 high) stands fully inside it.
constexpr int FormWidth = 9135 + ui::NonClientWidthTwips;
constexpr int FormHeight = 6165 + ui::NonClientHeightTwips;

// The panel values start at 1 and the arrays at 0, so Main (1) gives slot 0 and Utility (5) gives
// slot 4.
std::size_t slot(MenuPanel panel) { return static_cast<std::size_t>(panel) - 1; }

// The table: background, shadow, the five panels with frames before their buttons (so
// each button lies on its frame), then the title, clock and status line.
std::vector<ui::ControlSpec> menuControlTable()
{
    std::vector<ui::ControlSpec> table{
        {.name = "imgBackground", .kind = ControlKind::Image, .left = 0, .top = 0, .width = 9135, .height = 6165},
        {.name = "pctShadow", .kind = ControlKind::PictureBox, .left = 3105, .top = 1020, .width = 3150,
         .height = 3825, .flags = ui::Disabled},
    };
    // The count runs on through all panels and is not reset, so no two menu buttons share a tab
    // index.
    int tabIndex = 0;  // the Main panel's buttons first
    for (MenuPanel panel : AllMenuPanels) {
        const std::size_t p = slot(panel);
        // Every panel gets the same rectangle and all but Main start hidden. The shadow, 3150 wide
        // from 3105, shows 45 twips on either side of a panel that is 3060 wide from 3150.
        table.push_back({.name = panelNames[p], .kind = ControlKind::PictureBox, .left = 3150, .top = 1050,
                         .width = 3060, .height = 3750, .flags = panel == MenuPanel::Main ? 0u : ui::Hidden});
        const auto buttons = menuPanel(panel).buttons;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const int index = static_cast<int>(i);
            // The frame stands out 30 twips on each side of its button: left 60 against 90, width
            // 2910 against 2850, height 645 against 585. Controls of one panel share a name and
            // are told apart by index.
            table.push_back({.name = frameArrays[p], .kind = ControlKind::Label, .left = 60,
                             .top = buttons[i].top - 30, .width = 2910, .height = 645, .index = index,
                             .container = panelNames[p]});
            table.push_back({.name = buttonArrays[p], .kind = ControlKind::CommandButton, .left = 90,
                             .top = buttons[i].top, .width = 2850, .height = 585, .caption = buttons[i].caption,
                             .tabIndex = tabIndex++, .font = ButtonFont, .index = index,
                             .container = panelNames[p]});
        }
    }
    table.push_back({.name = "Label1", .kind = ControlKind::Label, .left = 2835, .top = 390, .width = 3660,
                     .height = 525, .caption = "Main Menu", .font = {"Arial", 24, true},
                     .flags = ui::Centred | ui::Transparent});
    table.push_back({.name = "lblDate", .kind = ControlKind::Label, .left = 0, .top = 30, .width = 1440,
                     .height = 375, .caption = "Date", .font = ClockFont, .flags = ui::Transparent});
    table.push_back({.name = "lblTime", .kind = ControlKind::Label, .left = 7575, .top = 60, .width = 1530,
                     .height = 375, .caption = "time", .font = ClockFont, .flags = ui::Transparent});
    table.push_back({.name = "lblMessage", .kind = ControlKind::Label, .left = 0, .top = 5850, .width = 9135,
                     .height = 315, .caption = "The Help Prompt", .font = {"MS Sans Serif", 9.75, true}});
    table.push_back({.name = "Picture1", .kind = ControlKind::PictureBox, .left = 0, .top = 0, .width = 300,
                     .height = 300, .index = 0, .flags = ui::Hidden | ui::Disabled});
    return table;
}

}  // namespace

frmMenu::frmMenu(Program& program, QWidget* parent) : ui::Form(parent), program_(program)
{
    setCaption(QString(12, ' ') + QStringLiteral("Quorvant Material Estimator") + QString(12, ' '));
    setControlBox(ui::ControlBox::None);
    setDesignGeometry(210, 585, FormWidth, FormHeight);
    ui::setHelpContext(this, HelpContext::MainMenu);
    buildMenuControls();
    TimerClock_ = new QTimer(this);
    TimerClock_->setInterval(1001);
    // The labels keep their design captions until the first tick, about a second after formLoad
    // starts the timer.
    connect(TimerClock_, &QTimer::timeout, this, [this] { showClock(readClock()); });
    // Before any ShowMenu the Main panel's buttons hold the roles.
    setDefaultButton(menuButton(MenuPanel::Main, 0));
    setCancelButton(menuButton(MenuPanel::Main, 4));
    setInitialFocus(menuButton(MenuPanel::Main, 0));
}

frmMenu::~frmMenu() = default;

void frmMenu::buildMenuControls()
{
    // The table is built on the first call and then shared by any later menu, as it depends on no
    // instance.
    static const std::vector<ui::ControlSpec> table = menuControlTable();
    const ui::Controls& controls = buildControls(table);
    controls.get<ui::PictureBox>("imgBackground")->setPicture(mainMenuPicture());
    pctShadow_ = controls.find("pctShadow");
    Label1_ = controls.get<QLabel>("Label1");
    lblDate_ = controls.get<QLabel>("lblDate");
    lblTime_ = controls.get<QLabel>("lblTime");
    lblMessage_ = controls.get<QLabel>("lblMessage");
    lblMessage_->setFrameStyle(QFrame::Box | QFrame::Plain);
    Picture1_ = controls.find("Picture1", 0);
    qobject_cast<ui::PictureBox*>(Picture1_)->setPicture(secondMenuPicture());
    ui::setBackColour(pctShadow_, 0x4080);
    for (QLabel* label : {Label1_, lblDate_, lblTime_})
        ui::setForeColour(label, 0xFFFFFF);  // readable on the blueprint
    for (MenuPanel panel : AllMenuPanels) {
        const std::size_t p = slot(panel);
        panels_[p] = controls.find(panelNames[p]);
        for (std::size_t i = 0; i < menuPanel(panel).buttons.size(); ++i) {
            const int index = static_cast<int>(i);
            // Button and frame must be stored before connectMenuButton runs, because it fetches
            // both again through menuButton and menuFrame, whose at() throws for an index not yet
            // there. Pushing in loop order makes the position equal the control index.
            buttons_[p].push_back(controls.get<QPushButton>(buttonArrays[p], index));
            frames_[p].push_back(controls.get<QLabel>(frameArrays[p], index));
            connectMenuButton(panel, index);
        }
    }
}

void frmMenu::connectMenuButton(MenuPanel panel, int index)
{
    QPushButton* button = menuButton(panel, index);
    ui::highlightButton(button, menuFrame(panel, index), ui::MenuHighlight);
    ui::setHelpContext(button, panelHelp[slot(panel)]);
    // Gaining the focus normally writes the key help. The one exception is the button in
    // statusKeptOn_, which exprogram's No branch sets to Exit; the first other button to gain the
    // focus ends the exception.
    ui::onFocusIn(button, this, [this, panel, button] {
        // Also when the window is active again after the question; the next button
        // that gets the focus writes the key help as usual.
        if (button == statusKeptOn_)
            return;
        statusKeptOn_ = nullptr;
        if (const auto help = keyHelpOnFocus(program_.shell, panel, program_.settings))
            showStatus(*help, 0);
    });
    if (panelTakesCalcKey(panel))
        openCalculatorOnCalcKey(button, formServices());
    // A key letter moves the focus to its button and does not press it; Enter then does.
    ui::onKeyPress(button, [this, panel](int character) {
        // A negative target means that the letter belongs to no button of this panel; the focus
        // then stays and the handler returns false.
        const int target = keyLetterButton(panel, character);
        if (target >= 0)
            focusButton(panel, target);
        return target >= 0;
    });
    connect(button, &QPushButton::clicked, this, [this, panel, index] { menuClick(panel, index); });
}

void frmMenu::formLoad()
{
    const ColourSettings& colours = program_.colours;
    for (QWidget* panel : panels_) {
        qobject_cast<ui::PictureBox*>(panel)->setPicture(mainMenuPicture());
        ui::setBackColour(panel, colours.ColorScheme[0]);
    }
    ui::setBackColour(lblMessage_, colours.ColorScheme[1]);
    showStatus("", 0);
    // Without a program folder the help key falls back to the current directory at load time.
    installShellHelpKey(program_.folder ? program_.folder->directory() : std::filesystem::current_path(),
                        program_.settings.MessageTitle);
    installShellCalculator(formServices());
    TimerClock_->start();
}

QPushButton* frmMenu::menuButton(MenuPanel panel, int index) const
{
    return buttons_[slot(panel)].at(static_cast<std::size_t>(index));
}

QLabel* frmMenu::menuFrame(MenuPanel panel, int index) const
{
    return frames_[slot(panel)].at(static_cast<std::size_t>(index));
}

QWidget* frmMenu::panelBox(MenuPanel panel) const { return panels_[slot(panel)]; }

void frmMenu::focusButton(MenuPanel panel, int index) { menuButton(panel, index)->setFocus(Qt::OtherFocusReason); }

// An unknown name leaves the visible panel, the title text and the default and cancel buttons as
// they were, but the title is still shown and the tag still takes the name.
void frmMenu::ShowMenu(std::string_view name)
{
    Label1_->show();
    if (const auto shown = menuPanelNamed(name)) {
        const MenuPanelSpec& spec = menuPanel(*shown);
        Label1_->setText(ui::fromLatin1(spec.title));
        for (MenuPanel panel : AllMenuPanels)
            panelBox(panel)->setVisible(panel == *shown);
        setDefaultButton(menuButton(*shown, spec.defaultButton));
        setCancelButton(menuButton(*shown, spec.exitButton));
    }
    // Only spaces are trimmed, and the case is kept. For "  Main " first is 2 and the last
    // non-space is 5, so 5 - 2 + 1 = 4 characters remain; a name that is empty or all spaces gives
    // an empty tag.
    const auto first = name.find_first_not_of(' ');
    program_.shell.pctMainMenuTag =
        first == std::string_view::npos ? "" : std::string(name.substr(first, name.find_last_not_of(' ') - first + 1));
}

void frmMenu::showClock(const ClockReading& reading)
{
    lblDate_->setText(ui::fromLatin1(clockDate(reading)));
    lblTime_->setText(ui::fromLatin1(clockTime(reading)));
}

bool frmMenu::CMDialogPrntr()
{
    QPrintDialog dialog(&printer_, QApplication::activeWindow() ? QApplication::activeWindow() : this);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    // Cancelling returns before the chosen printer name is touched, so the earlier choice stays in
    // force.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Every later document goes to the printer chosen here.
    ui::setChosenPrinterName(printer_.printerName());
    return true;
}

// Hides the title as well as the panels and shadow. ShowMenu brings back the title and one panel
// but not the shadow, which the caller must show itself.
void frmMenu::setPanelsHidden()
{
    for (QWidget* panel : panels_)
        panel->hide();
    pctShadow_->hide();
    Label1_->hide();
}

void frmMenu::menuClick(MenuPanel panel, int index)
{
    ShellState& shell = program_.shell;
    shell.MenuHelpShown = 0;
    // Any click ends the exception for Exit, so the next focus change writes key help again.
    // exitProgram sets it anew if the answer is not Yes.
    statusKeptOn_ = nullptr;
    if (panel == MenuPanel::Main) {
        mainPanelClick(index);
        return;
    }
    if (index == menuPanel(panel).exitButton) {
        exitSubMenu(shell, panel);
        if (exitClearsSearchText(panel))
            program_.customers.SearchText.clear();
        // Main is made visible before one of its buttons gets the focus. Main's buttons follow the
        // panel order, so Estimate (2) goes back to button 0 and Utility (5) to button 3.
        ShowMenu("Main");
        // Back on the button that led to the panel just left.
        focusButton(MenuPanel::Main, static_cast<int>(panel) - 2);
        return;
    }
    // A button without an action falls through and nothing happens.
    if (const auto action = menuActionOf(panel, index))
        runFlow(*action, menuButton(panel, index));
}

void frmMenu::mainPanelClick(int index)
{
    // An index that leads to no panel is taken as Exit. The status is cleared before the focus
    // moves, because the newly focused button may write its key help, which a later clearing would
    // wipe out.
    if (const auto target = mainPanelTarget(program_.shell, index)) {
        showStatus("", 0);
        ShowMenu(menuPanel(*target).name);
        focusButton(*target, 0);
        return;
    }
    exitProgram();
}

void frmMenu::exitProgram()
{
    panelBox(MenuPanel::Main)->hide();
    pctShadow_->hide();
    // This is a reference to the program's own message string, so the request and then the answer
    // pass through program_.MessageText.
    std::string& messageText = program_.MessageText;
    messageText = LeaveProgramRequest;
    frmMbox::showMessage(messageText);
    // Anything but Yes brings the panel back. On Yes the record files are closed and the clock
    // stopped before the end handler runs, so neither is left to that handler.
    if (answerOf(messageText) == MessageAnswer::Yes) {
        closeRecordFiles(program_);
        TimerClock_->stop();
        if (endProgram_)
            endProgram_();
        else
            unload();
        return;
    }
    panelBox(MenuPanel::Main)->show();
    pctShadow_->show();
    // Back on Exit, with the status line left as it was.
    statusKeptOn_ = menuButton(MenuPanel::Main, 4);
    // statusKeptOn_ has to be set before this call, since the focus handler compares against it
    // when the focus arrives.
    takeFocusBack(menuButton(MenuPanel::Main, 4));
}

void frmMenu::runFlow(MenuAction action, QPushButton* startedBy)
{
    // The flow is looked up before any state changes, so a button with an empty flow leaves the
    // panels, status line and shell state untouched.
    const MenuFlow flow = flowSource_ ? flowSource_(action) : menuFlowFor(action);
    if (!flow)
        return;  // not built yet
    ShellState& shell = program_.shell;
    beginFlow(shell, program_.customers.SearchText, action);
    if (clearsStatusFirst(action))
        showStatus("", 0);
    setPanelsHidden();
    // The flow runs to its end here with the menu's panels hidden. The record files are closed
    // after it whatever it opened, then endFlow completes what beginFlow started, and only then
    // does the panel return.
    flow(program_, *this);
    closeRecordFiles(program_);
    endFlow(shell, program_.customers.SearchText, action);
    ShowMenu(menuPanel(panelOf(action)).name);
    pctShadow_->show();
    // Its GotFocus writes the panel's key help again, as after any click.
    startedBy->clearFocus();
    // A widget that already holds the focus gets no new focus event from setFocus, so without the
    // clearFocus above the key help might not be written.
    takeFocusBack(startedBy);
}

// After a modal form has closed the menu asks for the keyboard itself: without a window
// manager nothing hands it back, and no key would reach the menu.
void frmMenu::takeFocusBack(QPushButton* button)
{
    activateWindow();
    button->setFocus(Qt::OtherFocusReason);
}

void frmMenu::showStatus(std::string_view text, int mode)
{
    // The range is checked before the cast, so composeStatusLine only ever gets modes 0 to 2.
    if (mode < 0 || mode > 2)
        return;
    const std::string label = composeStatusLine(program_.shell.StatusLine, text, static_cast<StatusMode>(mode));
    lblMessage_->setText(ui::fromLatin1(label));
}

ShowStatus frmMenu::statusLine()
{
    // The function may be kept by a form longer than the menu lives. The QPointer turns null when
    // the menu is destroyed, and later calls then do nothing.
    return [menu = QPointer<frmMenu>(this)](std::string_view text, int mode) {
        if (menu)
            menu->showStatus(text, mode);
    };
}

FormServices frmMenu::formServices()
{
    // calcPaste points straight into the program's shell state, so a form that writes through it
    // changes what the rest of the program sees, and the pointer is valid only while the Program
    // lives.
    return {.colours = program_.colours,
            .showMessage = messageForm(),
            .messageTitle = program_.settings.MessageTitle,
            .showStatus = statusLine(),
            .calcPaste = &program_.shell.CalcPaste};
}

}  // namespace qv
