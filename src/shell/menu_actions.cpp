/*
 * Applies the rows of MenuFlows to the shell's markers. beginFlow and endFlow bracket a flow's
 * run: the first writes the row's Tags and clears its starting marks, the second clears its end
 * marks. The customer name searched for is passed in separately from ShellState, so both take it
 * by reference.
 */
#include "shell/menu_actions.h"

namespace qv {

std::optional<MenuAction> menuActionOf(MenuPanel panel, int button)
{
    // An Exit button matches no row: Estimate with button 2 runs through the table and gives none.
    for (const MenuFlowSpec& flow : MenuFlows)
        if (flow.panel == panel && flow.button == button)
            return flow.action;
    return std::nullopt;
}

bool clearsStatusFirst(MenuAction action) { return panelOf(action) == MenuPanel::Utility; }

namespace {

void setTag(std::string& tag, std::string_view text)
{
    if (!text.empty())
        tag = text;
}

void clearMarks(ShellState& shell, std::string& searchText, unsigned marks)
{
    if (marks & FlowMark::ExitConfirmed)
        shell.ExitConfirmed = 0;
    if (marks & FlowMark::SkipEstimateSave)
        shell.SkipEstimateSave = 0;
    if (marks & FlowMark::EstMenuTag)
        shell.pctEstMenuTag.clear();
    if (marks & FlowMark::CustMenuTag)
        shell.pctCustMenuTag.clear();
    if (marks & FlowMark::PrintMenuTag)
        shell.pctPrintMenuTag.clear();
    if (marks & FlowMark::SearchText)
        searchText.clear();
}

}  // namespace

void beginFlow(ShellState& shell, std::string& searchText, MenuAction action)
{
    const FlowStart& start = menuFlow(action).atStart;
    setTag(shell.pctEstMenuTag, start.estMenuTag);
    setTag(shell.pctCustMenuTag, start.custMenuTag);
    setTag(shell.pctPrintMenuTag, start.printMenuTag);
    clearMarks(shell, searchText, start.cleared);
}

void endFlow(ShellState& shell, std::string& searchText, MenuAction action)
{
    // The Estimates flow, for example, drops the "Existing" it put in the Estimate Tag but keeps
    // "Estimate" in the Print Tag; a row with no end marks changes nothing.
    clearMarks(shell, searchText, menuFlow(action).clearedAtEnd);
}

void exitSubMenu(ShellState& shell, MenuPanel panel)
{
    // Zero matches no panel number, so the next button to get the focus writes its key help again.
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
    // Returns before the Main Tag is cleared below; only MenuHelpShown has changed by then.
    case MenuPanel::Main: return;
    }
    shell.pctMainMenuTag.clear();
}

bool exitClearsSearchText(MenuPanel panel) { return panel == MenuPanel::Estimate || panel == MenuPanel::Customer; }

std::optional<MenuPanel> mainPanelTarget(ShellState& shell, int button)
{
    shell.MenuHelpShown = 0;
    shell.SkipEstimateSave = 0;
    constexpr MenuPanel targets[] = {MenuPanel::Estimate, MenuPanel::Customer, MenuPanel::Print, MenuPanel::Utility};
    // Guards the array index; Exit (4) leaves here with both flags above already reset.
    if (button < 0 || button > 3)
        return std::nullopt;
    if (button == 1)
        shell.pctCustMenuTag.clear();
    return targets[button];
}

}  // namespace qv
