// The forms of each menu flow: the Qt side of the flows' table (shell/menu_actions.h).
// The menu's common frame sets and clears the markers, hides and shows the panel and closes
// the record files around each flow.
#pragma once

#include "shell/frmMenu.h"

namespace qv {

// The flow of a sub-menu button; empty while its forms are not built (the button then
// does nothing).
MenuFlow menuFlowFor(MenuAction action);

}  // namespace qv
