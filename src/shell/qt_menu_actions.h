// The one place where each sub-menu button is wired to the forms of its flow, and the
// closing of the four record files that ends every flow.
#pragma once

#include "shell/frmMenu.h"

namespace qv {

// The flow of a sub-menu button; empty while its forms are not built (the button then
// does nothing).
MenuFlow menuFlowFor(MenuAction action);

// Closes estimate.dbr, estimate.ix, customer.db and customer.ix where open.
void closeRecordFiles();

}  // namespace qv
