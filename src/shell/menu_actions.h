// The flows behind the sub-menu buttons: which button starts which flow, the markers a
// flow sets for its forms before it runs and clears when it ends, and the Exit steps.
// It runs no form; the menu's common frame (qt_menu_actions.cpp) runs the flows.
#pragma once

#include "shell/menu_panels.h"
#include "shell/shell_state.h"

#include <optional>
#include <string_view>

namespace qv {

enum class MenuAction {
    CreateNew, EditExisting,                           // Estimate panel
    EditCustomer, CustomerList,                        // Customer panel
    Worksheets, Estimates, EstimateList, PrintCustomers, // Print panel
    CompanyInfo, MaterialDefaults, MaintainPricing, EditWasteFactors, // Utility panel
};

inline constexpr std::string_view LeaveProgramRequest = "2 Leave QUORVANT Program ? |End Program";

// The flow of button index on a sub-menu; none for its Exit and for the Main panel.
std::optional<MenuAction> menuActionOf(MenuPanel panel, int button);
MenuPanel panelOf(MenuAction action);
// The Utility flows clear the status line before they run.
bool clearsStatusFirst(MenuAction action);

// The markers set before a flow's forms load, and the clean-up after its first form returns.
void beginFlow(ShellState& shell, MenuAction action);
void endFlow(ShellState& shell, MenuAction action);

// A sub-menu's Exit (the Main panel's Exit asks first and is no sub-menu Exit).
void exitSubMenu(ShellState& shell, MenuPanel panel);

// The customer name searched for (SearchText) is forgotten at the end of the estimate
// flows and by the Exit of the Estimate and Customer panels.
bool flowClearsSearchText(MenuAction action);
bool exitClearsSearchText(MenuPanel panel);

// A click on the Main panel's buttons 0 to 3: the panel to show; none for Exit.
std::optional<MenuPanel> mainPanelTarget(ShellState& shell, int button);

}  // namespace qv
