// The shell's module-level state: the status line, the main menu's markers and flags that
// the forms of a flow read, and the calculator's paste permission.
// Plain data; the menu, the status line and the flows change it.
#pragma once

#include <string>

namespace qv {

struct ShellState {
    // 65 message columns, the separator and a 14-column right field once written.
    std::string StatusLine;
    // The panel (1 Main .. 5 Utility) whose key help is on the status line; 0 after a click.
    int MenuHelpShown = 0;
    // -1 when the user backed out of a flow (a Cancel of the customer form, the checklist
    // or the preliminary measurements, the Exit of the specification screens).
    int SkipEstimateSave = 0;
    int ExitConfirmed = 0;
    // Non-zero lets the calculator paste its result into the field it was opened for.
    int CalcPaste = 0;

    // The panels' Tags: which kind of flow runs ("New", "Existing", "Cust_List", ...).
    std::string pctMainMenuTag;
    std::string pctEstMenuTag;
    std::string pctCustMenuTag;
    std::string pctPrintMenuTag;
    std::string pctUtilityMenuTag;
};

}  // namespace qv
