// The main menu's five panels as data: buttons, key letters, key help, title, default and
// Exit button, and the rules of the key help and the panel switch.
// It draws nothing; frmMenu builds its buttons from these tables.
#pragma once

#include "base/program_settings.h"
#include "shell/shell_state.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qv {

// Numbered as MenuHelpShown counts them.
enum class MenuPanel { Main = 1, Estimate = 2, Customer = 3, Print = 4, Utility = 5 };

struct MenuButtonSpec {
    std::string_view caption;
    int top;          // twips inside the panel
    char keyLetter;   // 0: reached only by the mouse or Tab
};

struct MenuPanelSpec {
    MenuPanel panel;
    std::string_view name;     // for ShowMenu, upper case
    std::string_view title;    // Label1's caption
    std::string_view keyHelp;  // followed directly by KeysHelpText
    std::span<const MenuButtonSpec> buttons;
    int defaultButton;         // Enter
    int exitButton;            // Esc
};

const MenuPanelSpec& menuPanel(MenuPanel panel);
inline constexpr MenuPanel AllMenuPanels[] = {MenuPanel::Main, MenuPanel::Estimate, MenuPanel::Customer,
                                              MenuPanel::Print, MenuPanel::Utility};

// ShowMenu's name, compared without regard to case ("Estimate", "PRINT"); none for others.
std::optional<MenuPanel> menuPanelNamed(std::string_view name);

// The button a typed character moves the focus to (upper-cased first), or -1.
int keyLetterButton(MenuPanel panel, int character);

// A menu button got the focus: the key help to write on the status line when the panel's
// help is not there yet (and MenuHelpShown now says it is), else none.
std::optional<std::string> keyHelpOnFocus(ShellState& shell, MenuPanel panel, const ProgramSettings& settings);

// Every panel but the Utility panel opens the calculator with Alt+F2.
inline bool panelTakesCalcKey(MenuPanel panel) { return panel != MenuPanel::Utility; }

}  // namespace qv
