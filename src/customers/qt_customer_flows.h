// The customer form's two menu flows: "&Edit Customer" and "Company &Info". Each runs inside
// the menu's common frame, which sets and clears the customer menu's Tag and closes the
// record files afterwards; here the form is loaded, set up, shown and unloaded.
#pragma once

#include "customers/frmAddress.h"
#include "shell/program.h"

namespace qv {

// What the customer form works on, from the program's state.
CustomerFormContext customerFormContext(Program& program, ShowMessage showMessage);

// Customers on file: the form with Delete in Add New's place; none: the message.
void runEditCustomer(Program& program, const FormServices& services);
// The company's own record: only Ok and Cancel, no number.
void runCompanyInfo(Program& program, const FormServices& services);

}  // namespace qv
