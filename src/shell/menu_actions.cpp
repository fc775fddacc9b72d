#include "shell/menu_actions.h"

namespace qv {

std::optional<MenuAction> menuActionOf(MenuPanel panel, int button)
{
    using A = MenuAction;
    switch (panel) {
    case MenuPanel::Estimate:
        if (button == 0) return A::CreateNew;
        if (button == 1) return A::EditExisting;
        break;
    case MenuPanel::Customer:
        if (button == 0) return A::EditCustomer;
        if (button == 1) return A::CustomerList;
        break;
    case MenuPanel::Print: {
        constexpr A actions[] = {A::Worksheets, A::Estimates, A::EstimateList, A::PrintCustomers};
        if (button >= 0 && button < 4) return actions[button];
        break;
    }
    case MenuPanel::Utility: {
        constexpr A actions[] = {A::CompanyInfo, A::MaterialDefaults, A::MaintainPricing, A::EditWasteFactors};
        if (button >= 0 && button < 4) return actions[button];
        break;
    }
    case MenuPanel::Main: break;
    }
    return std::nullopt;
}

MenuPanel panelOf(MenuAction action)
{
    switch (action) {
    case MenuAction::CreateNew:
    case MenuAction::EditExisting: return MenuPanel::Estimate;
    case MenuAction::EditCustomer:
    case MenuAction::CustomerList: return MenuPanel::Customer;
    case MenuAction::Worksheets:
    case MenuAction::Estimates:
    case MenuAction::EstimateList:
    case MenuAction::PrintCustomers: return MenuPanel::Print;
    default: return MenuPanel::Utility;
    }
}

bool clearsStatusFirst(MenuAction action) { return panelOf(action) == MenuPanel::Utility; }

void beginFlow(ShellState& shell, MenuAction action)
{
    switch (action) {
    case MenuAction::CreateNew:
        shell.pctEstMenuTag = "New";
        shell.ExitConfirmed = 0;
        shell.SkipEstimateSave = 0;
        break;
    case MenuAction::EditExisting:
        shell.pctEstMenuTag = "Existing";
        shell.ExitConfirmed = 0;
        break;
    case MenuAction::EditCustomer: shell.pctCustMenuTag = "Existing"; break;
    case MenuAction::CustomerList: shell.pctCustMenuTag = "Cust_List"; break;
    case MenuAction::Worksheets: shell.pctPrintMenuTag = "Worksheet"; break;
    case MenuAction::Estimates:
        shell.pctPrintMenuTag = "Estimate";
        shell.pctEstMenuTag = "Existing";
        break;
    case MenuAction::EstimateList: shell.pctPrintMenuTag = "Est_List"; break;
    case MenuAction::PrintCustomers: shell.pctPrintMenuTag = "Customer"; break;
    case MenuAction::CompanyInfo: shell.pctCustMenuTag = "PrgmOwnerDat"; break;
    default: break;  // the reference-data editors need no marker
    }
}

void endFlow(ShellState& shell, MenuAction action)
{
    switch (action) {
    case MenuAction::CreateNew:
    case MenuAction::EditExisting: shell.SkipEstimateSave = 0; break;
    case MenuAction::Estimates:
        shell.SkipEstimateSave = 0;
        shell.pctEstMenuTag.clear();
        break;
    case MenuAction::CompanyInfo: shell.pctCustMenuTag.clear(); break;
    default: break;  // the Print panel's Tag and "Existing"/"Cust_List" stay until its Exit
    }
}

void exitSubMenu(ShellState& shell, MenuPanel panel)
{
    shell.MenuHelpShown = 0;
    switch (panel) {
    case MenuPanel::Estimate:
        shell.pctEstMenuTag.clear();
        shell.SkipEstimateSave = 0;
        break;
    case MenuPanel::Customer:
        shell.pctCustMenuTag.clear();
        shell.SkipEstimateSave = 0;
        break;
    case MenuPanel::Print: shell.pctPrintMenuTag.clear(); break;
    case MenuPanel::Utility: shell.pctUtilityMenuTag.clear(); break;
    case MenuPanel::Main: return;
    }
    shell.pctMainMenuTag.clear();
}

bool flowClearsSearchText(MenuAction action)
{
    return action == MenuAction::CreateNew || action == MenuAction::EditExisting;
}

bool exitClearsSearchText(MenuPanel panel) { return panel == MenuPanel::Estimate || panel == MenuPanel::Customer; }

std::optional<MenuPanel> mainPanelTarget(ShellState& shell, int button)
{
    shell.MenuHelpShown = 0;
    shell.SkipEstimateSave = 0;
    constexpr MenuPanel targets[] = {MenuPanel::Estimate, MenuPanel::Customer, MenuPanel::Print, MenuPanel::Utility};
    if (button < 0 || button > 3)
        return std::nullopt;
    if (button == 1)
        shell.pctCustMenuTag.clear();
    return targets[button];
}

}  // namespace qv
