// The main menu: the program's main window and main loop. Five panels of buttons (Main
// and four sub-menus), the title, the clock, the status line at the bottom and the
// printer-setup dialog; Exit on the Main panel ends the program.
#pragma once

#include "shell/form_services.h"
#include "shell/menu_actions.h"
#include "shell/menu_clock.h"
#include "shell/status_line.h"
#include "ui/form.h"

#include <QPointer>
#include <QPrinter>

#include <array>
#include <functional>
#include <string_view>
#include <vector>

class QLabel;
class QPushButton;
class QTimer;

namespace qv {

struct Program;
class frmMenu;

// The forms a sub-menu button runs, inside the menu's common frame; empty while that flow
// is not built (the button then does nothing).
using MenuFlow = std::function<void(Program& program, frmMenu& menu)>;

class frmMenu : public ui::Form {
    Q_OBJECT
public:
    // The menu works on program's state and hands it to the flows.
    explicit frmMenu(Program& program, QWidget* parent = nullptr);
    ~frmMenu() override;

    // Shows one panel by name ("Main", "Estimate", ...), compared without regard to case.
    void ShowMenu(std::string_view name);

    // The printer-setup dialog (CMDialogPrntr) the print dialog opens; true on OK.
    bool CMDialogPrntr();
    QPrinter& printer() { return printer_; }

    // One clock tick with the given reading; the timer ticks with the system clock.
    void showClock(const ClockReading& reading);

    // Writes the status line at the bottom (ShowStatus: mode 0 the whole line, 1 the
    // message part, 2 the right field; other modes do nothing).
    void showStatus(std::string_view text, int mode = 0);
    // The same as a service for the forms of a flow.
    ShowStatus statusLine();
    // What the forms of a flow are handed: the program's colours, the message form and its
    // title, this menu's status line and the program's CalcPaste.
    FormServices formServices();

    // Tests choose the flows (one returning an empty MenuFlow for a button that does
    // nothing); empty: menuFlowFor (qt_menu_actions.h), the program's own.
    void setFlowSource(std::function<MenuFlow(MenuAction)> source) { flowSource_ = std::move(source); }
    // What "E&xit" answered Yes does after closing the files: by default it unloads the
    // menu, so Main's modal show returns and the process ends.
    void setEndProgram(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }

    QPushButton* menuButton(MenuPanel panel, int index) const;
    QLabel* menuFrame(MenuPanel panel, int index) const;
    QWidget* panelBox(MenuPanel panel) const;
    QWidget* pctShadow() const { return pctShadow_; }
    QLabel* Label1() const { return Label1_; }
    QLabel* lblDate() const { return lblDate_; }
    QLabel* lblTime() const { return lblTime_; }
    QLabel* lblMessage() const { return lblMessage_; }
    QTimer* TimerClock() const { return TimerClock_; }
    QWidget* Picture1() const { return Picture1_; }

protected:
    void formLoad() override;

private:
    void buildMenuControls();
    void connectMenuButton(MenuPanel panel, int index);
    void menuClick(MenuPanel panel, int index);
    void mainPanelClick(int index);
    void exitProgram();
    void runFlow(MenuAction action, QPushButton* startedBy);
    void setPanelsHidden();
    void focusButton(MenuPanel panel, int index);
    void takeFocusBack(QPushButton* button);

    Program& program_;
    std::array<std::vector<QPushButton*>, 5> buttons_;
    std::array<std::vector<QLabel*>, 5> frames_;
    std::array<QWidget*, 5> panels_{};
    QWidget* pctShadow_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* lblDate_ = nullptr;
    QLabel* lblTime_ = nullptr;
    QLabel* lblMessage_ = nullptr;
    QWidget* Picture1_ = nullptr;
    QTimer* TimerClock_ = nullptr;
    QPrinter printer_;
    std::function<MenuFlow(MenuAction)> flowSource_;
    std::function<void()> endProgram_;
    // Exit answered No: the focus comes back to it without writing the key help.
    QPointer<QPushButton> statusKeptOn_;
};

}  // namespace qv
