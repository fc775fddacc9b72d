/*
 * Checks the fixed facts about the menu panels: which button a typed letter moves to, which names
 * select a panel, and when the line of key help is written. The key help depends on MenuHelpShown
 * in ShellState, which a click handled by mainPanelTarget resets, so the order of calls in the
 * last test matters.
 */
#include "shell/menu_actions.h"
#include "shell/menu_panels.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

struct LetterCase {
    MenuPanel panel;
    int character;
    // The index counts from 0 within the panel; -1 means that the key moves nowhere.
    int button;
};

TEST(MenuPanels, KeyLettersMoveToTheirButton)
{
    // Letters match in either case and belong to one panel: N works on Estimate but not on Main.
    // Utility's button 3 has no letter, so both E and W give -1 there, and its key help lists only
    // I, L, M and X.
    const LetterCase cases[] = {
        {MenuPanel::Main, 'E', 0}, {MenuPanel::Main, 'c', 1}, {MenuPanel::Main, 'P', 2},
        {MenuPanel::Main, 'u', 3}, {MenuPanel::Main, 'X', 4}, {MenuPanel::Main, 'N', -1},
        {MenuPanel::Estimate, 'n', 0}, {MenuPanel::Estimate, 'E', 1}, {MenuPanel::Estimate, 'x', 2},
        {MenuPanel::Estimate, 'C', -1},
        {MenuPanel::Customer, 'E', 0}, {MenuPanel::Customer, 'L', 1}, {MenuPanel::Customer, 'X', 2},
        {MenuPanel::Print, 'W', 0}, {MenuPanel::Print, 'E', 1}, {MenuPanel::Print, 'L', 2},
        {MenuPanel::Print, 'C', 3}, {MenuPanel::Print, 'X', 4},
        {MenuPanel::Utility, 'I', 0}, {MenuPanel::Utility, 'L', 1}, {MenuPanel::Utility, 'M', 2},
        {MenuPanel::Utility, 'X', 4}, {MenuPanel::Utility, 'E', -1}, {MenuPanel::Utility, 'W', -1},
        {MenuPanel::Main, 13, -1}, {MenuPanel::Main, 0, -1},
    };
    for (const LetterCase& c : cases) {
        SCOPED_TRACE(std::string(menuPanel(c.panel).name) + " " + std::to_string(c.character));
        EXPECT_EQ(c.button, keyLetterButton(c.panel, c.character));
    }
}

TEST(MenuPanels, ShowMenuNamesWithoutRegardToCase)
{
    EXPECT_EQ(MenuPanel::Main, menuPanelNamed("Main"));
    EXPECT_EQ(MenuPanel::Estimate, menuPanelNamed("estimate"));
    EXPECT_EQ(MenuPanel::Customer, menuPanelNamed("CUSTOMER"));
    EXPECT_EQ(MenuPanel::Print, menuPanelNamed("Print"));
    EXPECT_EQ(MenuPanel::Utility, menuPanelNamed("Utility"));
    EXPECT_EQ(std::nullopt, menuPanelNamed("Reports"));
    EXPECT_EQ("Estimate Menu ", menuPanel(MenuPanel::Estimate).title);
    EXPECT_EQ(2, menuPanel(MenuPanel::Customer).exitButton);
    EXPECT_EQ(4, menuPanel(MenuPanel::Print).exitButton);
}

TEST(MenuPanels, KeyHelpWrittenOncePerVisit)
{
    ShellState shell;
    const ProgramSettings settings;
    EXPECT_EQ(" E,C,P,U,X or TAB To Move; ENTER=Execute F1=Help ALT+F2=Calculator  ESC=Exit",
              keyHelpOnFocus(shell, MenuPanel::Main, settings));
    EXPECT_EQ(1, shell.MenuHelpShown);
    // A second focus on the same panel yields nothing, because the first call set the flag.
    EXPECT_EQ(std::nullopt, keyHelpOnFocus(shell, MenuPanel::Main, settings));
    mainPanelTarget(shell, 0);  // any click clears it
    EXPECT_EQ(" N,E,X or TAB To Move; ENTER=Execute F1=Help ALT+F2=Calculator  ESC=Exit",
              keyHelpOnFocus(shell, MenuPanel::Estimate, settings));
    // No click comes between the four sub-menu calls, so help written for one panel must not hold
    // back the next panel's.
    EXPECT_EQ(" E,L,X or TAB To Move; ENTER=Execute F1=Help ALT+F2=Calculator  ESC=Exit",
              keyHelpOnFocus(shell, MenuPanel::Customer, settings));
    EXPECT_EQ(" W,E,L,C,X or TAB To Move; ENTER=Execute F1=Help ALT+F2=Calculator  ESC=Exit",
              keyHelpOnFocus(shell, MenuPanel::Print, settings));
    EXPECT_EQ(" I,L,M,X or TAB To Move; ENTER=Execute F1=Help ALT+F2=Calculator  ESC=Exit",
              keyHelpOnFocus(shell, MenuPanel::Utility, settings));
}

}  // namespace
}  // namespace qv
