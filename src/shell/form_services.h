// What the shell hands every form it shows besides the files and tables the form works on:
// the colours the start form set, the message form and its title, the status line for key
// help, and the calculator's paste permission. It holds no state of its own: the main menu
// makes one over Program for the forms of a flow (frmMenu::formServices), tests their own.
#pragma once

#include "base/message_text.h"
#include "base/program_settings.h"
#include "shell/status_line.h"

#include <string>

namespace qv {

struct FormServices {
    ColourSettings colours = {};
    ShowMessage showMessage = {};
    std::string messageTitle = {};
    // Empty: key help goes nowhere (a form shown without the menu).
    ShowStatus showStatus = {};
    // The shell's CalcPaste, which a form sets while it lets the calculator paste; null: the
    // calculator never pastes.
    int* calcPaste = nullptr;

    void status(std::string_view text, int mode = 0) const
    {
        if (showStatus)
            showStatus(text, mode);
    }
};

}  // namespace qv
