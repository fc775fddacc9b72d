// The flows behind the sub-menu buttons as one table: which button starts which flow, the
// markers a flow sets for its forms before it runs and those it clears when it ends, and the
// Exit steps. It runs no form; the menu's common frame (frmMenu) runs the flows.
#pragma once

#include "shell/menu_panels.h"
#include "shell/shell_state.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// In the order of the flows' table below.
enum class MenuAction {
    CreateNew, EditExisting,                           // Estimate panel
    EditCustomer, CustomerList,                        // Customer panel
    Worksheets, Estimates, EstimateList, PrintCustomers, // Print panel
    CompanyInfo, MaterialDefaults, MaintainPricing, EditWasteFactors, // Utility panel
};

inline constexpr std::string_view LeaveProgramRequest = "2 Leave QUORVANT Program ? |End Program";

// The markers a flow clears, as bits so a row names a set of them.
namespace FlowMark {
inline constexpr unsigned ExitConfirmed = 1u << 0;
inline constexpr unsigned SkipEstimateSave = 1u << 1;
inline constexpr unsigned EstMenuTag = 1u << 2;
inline constexpr unsigned CustMenuTag = 1u << 3;
inline constexpr unsigned PrintMenuTag = 1u << 4;
inline constexpr unsigned SearchText = 1u << 5;  // the customer name searched for
}  // namespace FlowMark

// What a flow sets before its forms load: the panel Tags (an empty text leaves a Tag as it
// is) and the flags set to 0.
struct FlowStart {
    std::string_view estMenuTag = {};
    std::string_view custMenuTag = {};
    std::string_view printMenuTag = {};
    unsigned cleared = 0;
};

struct MenuFlowSpec {
    MenuAction action;
    MenuPanel panel;
    int button;  // its index on the panel: cmdMENU2(0) is Create New
    FlowStart atStart = {};
    // Cleared once the flow's forms have returned and the record files are closed. The Print
    // panel's Tag and the Customer panel's "Existing" and "Cust_List" stay until its Exit.
    unsigned clearedAtEnd = 0;
};

// One row a flow, in the order of MenuAction.
inline constexpr std::array<MenuFlowSpec, 12> MenuFlows = [] {
    using enum MenuAction;
    using enum MenuPanel;
    using namespace FlowMark;
    return std::array<MenuFlowSpec, 12>{{
        {.action = CreateNew, .panel = Estimate, .button = 0,
         .atStart = {.estMenuTag = "New", .cleared = ExitConfirmed | SkipEstimateSave},
         .clearedAtEnd = SkipEstimateSave | SearchText},
        {.action = EditExisting, .panel = Estimate, .button = 1,
         .atStart = {.estMenuTag = "Existing", .cleared = ExitConfirmed},
         .clearedAtEnd = SkipEstimateSave | SearchText},
        {.action = EditCustomer, .panel = Customer, .button = 0, .atStart = {.custMenuTag = "Existing"}},
        {.action = CustomerList, .panel = Customer, .button = 1, .atStart = {.custMenuTag = "Cust_List"}},
        {.action = Worksheets, .panel = Print, .button = 0, .atStart = {.printMenuTag = "Worksheet"}},
        {.action = Estimates, .panel = Print, .button = 1,
         .atStart = {.estMenuTag = "Existing", .printMenuTag = "Estimate"},
         .clearedAtEnd = SkipEstimateSave | EstMenuTag},
        {.action = EstimateList, .panel = Print, .button = 2, .atStart = {.printMenuTag = "Est_List"}},
        {.action = PrintCustomers, .panel = Print, .button = 3, .atStart = {.printMenuTag = "Customer"}},
        {.action = CompanyInfo, .panel = Utility, .button = 0, .atStart = {.custMenuTag = "PrgmOwnerDat"},
         .clearedAtEnd = CustMenuTag},
        // The reference-data editors need no marker and handle their own files.
        {.action = MaterialDefaults, .panel = Utility, .button = 1},
        {.action = MaintainPricing, .panel = Utility, .button = 2},
        {.action = EditWasteFactors, .panel = Utility, .button = 3},
    }};
}();

// Each action has its row at its own place, so none is missed or found twice.
constexpr bool flowsInActionOrder()
{
    for (std::size_t i = 0; i < MenuFlows.size(); ++i)
        if (static_cast<std::size_t>(MenuFlows[i].action) != i)
            return false;
    return true;
}
static_assert(flowsInActionOrder());

constexpr const MenuFlowSpec& menuFlow(MenuAction action) { return MenuFlows[static_cast<std::size_t>(action)]; }
constexpr MenuPanel panelOf(MenuAction action) { return menuFlow(action).panel; }

// The flow of button index on a sub-menu; none for its Exit and for the Main panel.
std::optional<MenuAction> menuActionOf(MenuPanel panel, int button);
// The Utility flows clear the status line before they run.
bool clearsStatusFirst(MenuAction action);

// The markers set before a flow's forms load, and those cleared after they return;
// searchText is the customer name searched for (CustomerFileState::SearchText).
void beginFlow(ShellState& shell, std::string& searchText, MenuAction action);
void endFlow(ShellState& shell, std::string& searchText, MenuAction action);

// A sub-menu's Exit (the Main panel's Exit asks first and is no sub-menu Exit).
void exitSubMenu(ShellState& shell, MenuPanel panel);
// The Exit of the Estimate and Customer panels also forgets the customer name searched for.
bool exitClearsSearchText(MenuPanel panel);

// A click on the Main panel's buttons 0 to 3: the panel to show; none for Exit.
std::optional<MenuPanel> mainPanelTarget(ShellState& shell, int button);

}  // namespace qv
