/*
 * Holds the panels' button tables and answers lookups on them: by number, by name and by typed
 * letter. menuPanel is the common way in, and a button's place in its table is the index that
 * keyLetterButton returns. Only keyHelpOnFocus changes state, recording in the shell which panel's
 * help was last handed out.
 */
#include "shell/menu_panels.h"

#include "base/text_rules.h"

#include <array>

namespace qv {

namespace {

// Key letters must be upper case, because keyLetterButton raises the typed character before
// comparing.
constexpr std::array<MenuButtonSpec, 5> mainButtons{{
    {"&Estimate Menu", 120, 'E'},
    {"&Customer Menu", 840, 'C'},
    {"&Print Menu", 1590, 'P'},
    {"&Utility", 2310, 'U'},
    {"E&xit", 3030, 'X'},
}};
constexpr std::array<MenuButtonSpec, 3> estimateButtons{{
    {"Create &New", 840, 'N'},
    {"&Edit Existing", 1560, 'E'},
    {"E&xit", 3030, 'X'},
}};
constexpr std::array<MenuButtonSpec, 3> customerButtons{{
    {"&Edit Customer", 840, 'E'},
    {"Customer &List", 1590, 'L'},
    {"E&xit", 3030, 'X'},
}};
constexpr std::array<MenuButtonSpec, 5> printButtons{{
    {"&Worksheets", 120, 'W'},
    {"&Estimates", 840, 'E'},
    {"Estimate &List", 1560, 'L'},
    {"&Customer List", 2310, 'C'},
    {"E&xit", 3030, 'X'},
}};
// "Edit Waste Factors" has no letter and no access key.
constexpr std::array<MenuButtonSpec, 5> utilityButtons{{
    {"Company &Info", 120, 'I'},
    {"Materia&l Defaults", 840, 'L'},
    {"&Maintain Pricing", 1560, 'M'},
    {"Edit Waste Factors", 2310, 0},
    {"E&xit", 3030, 'X'},
}};

// Rows must stay in MenuPanel order, since menuPanel indexes by the enum's number less 1: Print is
// 4 and sits in row 3. The last two numbers are indexes into the row's own buttons, so Exit is 2
// on a panel of three.
const std::array<MenuPanelSpec, 5> panels{{
    {MenuPanel::Main, "MAIN", "Main Menu ", " E,C,P,U,X ", mainButtons, 0, 4},
    {MenuPanel::Estimate, "ESTIMATE", "Estimate Menu ", " N,E,X ", estimateButtons, 0, 2},
    {MenuPanel::Customer, "CUSTOMER", "Customer Menu ", " E,L,X ", customerButtons, 0, 2},
    {MenuPanel::Print, "PRINT", "Print Menu ", " W,E,L,C,X ", printButtons, 0, 4},
    {MenuPanel::Utility, "UTILITY", "Utility Menu ", " I,L,M,X ", utilityButtons, 0, 4},
}};

}  // namespace

const MenuPanelSpec& menuPanel(MenuPanel panel) { return panels[static_cast<std::size_t>(panel) - 1]; }

std::optional<MenuPanel> menuPanelNamed(std::string_view name)
{
    const std::string upper = upperLatin1(name);
    for (const MenuPanelSpec& spec : panels) {
        if (spec.name == upper)
            return spec.panel;
    }
    return std::nullopt;
}

int keyLetterButton(MenuPanel panel, int character)
{
    // Checked before the narrowing to char, so a larger code cannot wrap round to some letter's
    // value.
    if (character <= 0 || character > 255)
        return -1;
    const char letter = upperLatin1(static_cast<char>(character));
    const auto buttons = menuPanel(panel).buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The same letter can mean different buttons: 'e' gives 0 on the Main panel and 1 on the
        // Print panel.
        if (buttons[i].keyLetter != 0 && buttons[i].keyLetter == letter)
            return static_cast<int>(i);
    }
    return -1;
}

std::optional<std::string> keyHelpOnFocus(ShellState& shell, MenuPanel panel, const ProgramSettings& settings)
{
    const int number = static_cast<int>(panel);
    // Moving the focus between buttons of one panel ends here, so the status line is not rewritten
    // each time.
    if (shell.MenuHelpShown == number)
        return std::nullopt;
    shell.MenuHelpShown = number;
    return std::string(menuPanel(panel).keyHelp) + settings.KeysHelpText;
}

}  // namespace qv
