// The flows' table: which button starts which flow, and the markers around each flow.
#include "shell/menu_actions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qv {
namespace {

TEST(MenuActions, EverySubMenuButtonButExitStartsOneFlow)
{
    std::set<MenuAction> reached;
    for (MenuPanel panel : AllMenuPanels) {
        const MenuPanelSpec& spec = menuPanel(panel);
        for (int button = 0; button < static_cast<int>(spec.buttons.size()); ++button) {
            SCOPED_TRACE(std::string(spec.name) + " " + std::string(spec.buttons[static_cast<std::size_t>(button)].caption));
            const auto action = menuActionOf(panel, button);
            // Buttons of the Main panel open other panels and exit buttons leave one, so neither
            // kind has a flow.
            if (panel == MenuPanel::Main || button == spec.exitButton) {
                EXPECT_EQ(std::nullopt, action);
                continue;
            }
            ASSERT_TRUE(action.has_value());
            // insert() reports false when another button has already reached this action. Together
            // with the size check after the loops, this ties each flow in MenuFlows to exactly one
            // button.
            EXPECT_TRUE(reached.insert(*action).second) << "two buttons start one flow";
            // The way back must agree with the way in: from the action, the table has to give the
            // same panel and button.
            EXPECT_EQ(panel, panelOf(*action));
            EXPECT_EQ(button, menuFlow(*action).button);
        }
    }
    EXPECT_EQ(MenuFlows.size(), reached.size()) << "a flow no button starts";
    EXPECT_EQ(MenuAction::CreateNew, menuActionOf(MenuPanel::Estimate, 0));
    EXPECT_EQ(MenuAction::PrintCustomers, menuActionOf(MenuPanel::Print, 3));
    EXPECT_EQ(MenuAction::EditWasteFactors, menuActionOf(MenuPanel::Utility, 3));
    // Utility has its flows at 0 to 3 and its exit at 4, so 5 lies past the last button and must
    // give no action.
    EXPECT_EQ(std::nullopt, menuActionOf(MenuPanel::Utility, 5));
    EXPECT_TRUE(clearsStatusFirst(MenuAction::MaintainPricing));
    EXPECT_TRUE(clearsStatusFirst(MenuAction::CompanyInfo));
    EXPECT_FALSE(clearsStatusFirst(MenuAction::Worksheets));
}

// The markers as a flow's forms see them and as the flow leaves them, from a state where
// every marker holds something.
struct Markers {
    std::string est, cust, print;
    int exitConfirmed, skipEstimateSave;
    std::string searchText;
    // The defaulted comparison covers each member, so a new marker is compared as soon as it is
    // added. It also has to be added to markersOf and to the output below.
    bool operator==(const Markers&) const = default;
};

// GoogleTest prints both sides of a failed EXPECT_EQ with this operator; without it the struct
// would appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const Markers& m)
{
    return out << "{est \"" << m.est << "\", cust \"" << m.cust << "\", print \"" << m.print << "\", ExitConfirmed "
               << m.exitConfirmed << ", SkipEstimateSave " << m.skipEstimateSave << ", SearchText \"" << m.searchText
               << "\"}";
}

// The search text is kept outside ShellState, so it is passed in separately.
Markers markersOf(const ShellState& shell, const std::string& searchText)
{
    return {shell.pctEstMenuTag, shell.pctCustMenuTag, shell.pctPrintMenuTag, shell.ExitConfirmed,
            shell.SkipEstimateSave, searchText};
}

TEST(MenuActions, MarkersSetAtTheStartAndClearedAtTheEndOfEachFlow)
{
    // Where a row below repeats one of these values, the flow must leave that marker alone.
    const Markers before{"est", "cust", "print", -1, -1, "SMITH"};
    struct Case {
        const char* name;
        MenuAction action;
        // In the Estimates row the start sets est to "Existing" and print to "Estimate". The end
        // empties est and takes SkipEstimateSave from -1 to 0, but keeps print and ExitConfirmed.
        // Company Info likewise empties its cust tag at the end, while Edit Customer and Customer
        // List leave theirs for the panel's exit to clear.
        Markers during;
        Markers after;  // the flow's forms having set SkipEstimateSave to -1 (a Cancel)
    } cases[] = {
        {"Create New", MenuAction::CreateNew, {"New", "cust", "print", 0, 0, "SMITH"},
         {"New", "cust", "print", 0, 0, ""}},
        {"Edit Existing", MenuAction::EditExisting, {"Existing", "cust", "print", 0, -1, "SMITH"},
         {"Existing", "cust", "print", 0, 0, ""}},
        {"Edit Customer", MenuAction::EditCustomer, {"est", "Existing", "print", -1, -1, "SMITH"},
         {"est", "Existing", "print", -1, -1, "SMITH"}},
        {"Customer List", MenuAction::CustomerList, {"est", "Cust_List", "print", -1, -1, "SMITH"},
         {"est", "Cust_List", "print", -1, -1, "SMITH"}},
        {"Worksheets", MenuAction::Worksheets, {"est", "cust", "Worksheet", -1, -1, "SMITH"},
         {"est", "cust", "Worksheet", -1, -1, "SMITH"}},
        {"Estimates", MenuAction::Estimates, {"Existing", "cust", "Estimate", -1, -1, "SMITH"},
         {"", "cust", "Estimate", -1, 0, "SMITH"}},
        {"Estimate List", MenuAction::EstimateList, {"est", "cust", "Est_List", -1, -1, "SMITH"},
         {"est", "cust", "Est_List", -1, -1, "SMITH"}},
        {"Customer List of the Print panel", MenuAction::PrintCustomers,
         {"est", "cust", "Customer", -1, -1, "SMITH"}, {"est", "cust", "Customer", -1, -1, "SMITH"}},
        {"Company Info", MenuAction::CompanyInfo, {"est", "PrgmOwnerDat", "print", -1, -1, "SMITH"},
         {"est", "", "print", -1, -1, "SMITH"}},
        {"Material Defaults", MenuAction::MaterialDefaults, before, before},
        {"Maintain Pricing", MenuAction::MaintainPricing, before, before},
        {"Edit Waste Factors", MenuAction::EditWasteFactors, before, before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellState shell;
        shell.pctEstMenuTag = before.est;
        shell.pctCustMenuTag = before.cust;
        shell.pctPrintMenuTag = before.print;
        shell.ExitConfirmed = before.exitConfirmed;
        shell.SkipEstimateSave = before.skipEstimateSave;
        std::string searchText = before.searchText;
        beginFlow(shell, searchText, c.action);
        EXPECT_EQ(c.during, markersOf(shell, searchText));
        // Create New has already set this to 0 at its start, so without a new -1 here the reset at
        // its end would not show. Flows that do not own the marker must leave the -1 in place.
        shell.SkipEstimateSave = -1;
        endFlow(shell, searchText, c.action);
        EXPECT_EQ(c.after, markersOf(shell, searchText));
    }
}

TEST(MenuActions, SubMenuExitClearsItsPanelsMarkers)
{
    ShellState shell;
    shell.pctPrintMenuTag = "Estimate";
    exitSubMenu(shell, MenuPanel::Print);
    EXPECT_EQ("", shell.pctPrintMenuTag);

    shell.pctCustMenuTag = "Cust_List";
    shell.pctMainMenuTag = "Customer";
    // Leaving a panel must reset this as well, or the key help would count as already written on
    // the next visit.
    shell.MenuHelpShown = 3;
    shell.SkipEstimateSave = -1;
    exitSubMenu(shell, MenuPanel::Customer);
    EXPECT_EQ("", shell.pctCustMenuTag);
    EXPECT_EQ("", shell.pctMainMenuTag);
    EXPECT_EQ(0, shell.MenuHelpShown);
    EXPECT_EQ(0, shell.SkipEstimateSave);
    // exitSubMenu is not given the search text, so this separate question tells whether leaving a
    // panel clears it.
    EXPECT_TRUE(exitClearsSearchText(MenuPanel::Customer));
    EXPECT_FALSE(exitClearsSearchText(MenuPanel::Print));
}

TEST(MenuActions, MainPanelClicks)
{
    ShellState shell;
    shell.pctCustMenuTag = "Existing";
    shell.SkipEstimateSave = -1;
    shell.MenuHelpShown = 1;
    // The call does more than name the panel. It also empties that panel's tag and resets
    // SkipEstimateSave and MenuHelpShown.
    EXPECT_EQ(MenuPanel::Customer, mainPanelTarget(shell, 1));
    EXPECT_EQ("", shell.pctCustMenuTag);
    EXPECT_EQ(0, shell.SkipEstimateSave);
    EXPECT_EQ(0, shell.MenuHelpShown);
    // The click on Customer emptied this tag, so it is set again to show that a click on Utility
    // leaves it alone.
    shell.pctCustMenuTag = "Existing";
    EXPECT_EQ(MenuPanel::Utility, mainPanelTarget(shell, 3));
    EXPECT_EQ("Existing", shell.pctCustMenuTag);
    // Button 4 is the Main panel's exit and leads to no panel.
    EXPECT_EQ(std::nullopt, mainPanelTarget(shell, 4));
}

}  // namespace
}  // namespace qv
