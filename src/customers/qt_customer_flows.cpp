/*
 * Builds the customer form's context from the program's state and runs the form modally for two
 * menu commands. Both flows load the form first, decide from what the load left behind whether to
 * show it, and unload it either way.
 */
#include "customers/qt_customer_flows.h"

namespace qv {

CustomerFormContext customerFormContext(Program& program, ShowMessage showMessage)
{
    // folder is dereferenced here, so it must be set before either flow runs.
    return {*program.folder,          program.settings,          program.customers,
            program.estimates,        program.CompanyInfo,       program.shell.pctCustMenuTag,
            program.shell.SkipEstimateSave, std::move(showMessage)};
}

void runEditCustomer(Program& program, const FormServices& services)
{
    frmAddress form(customerFormContext(program, services.showMessage), services);
    form.load();
    const CustomerFileState& files = program.customers;
    if (files.CustDbFile.isOpen() || files.CustIxFile.isOpen()) {
        // The form is shown only while CustIxPos lies inside the index file; at its end or past
        // it, nothing opens.
        if (files.CustIxPos < files.CustIxFile.length()) {
            form.setCustomerMaintenance();
            form.showModal();
        }
    } else {
        // A load that failed has told why; only a file without customers is said here.
        if (form.loadOutcome() == CustomerLoad::NoCustomers) {
            std::string request = notice("No Customers in file to Edit!", program.settings.MessageTitle);
            if (services.showMessage)
                services.showMessage(request);
        }
        program.shell.pctCustMenuTag.clear();
    }
    form.unload();
}

void runCompanyInfo(Program& program, const FormServices& services)
{
    frmAddress form(customerFormContext(program, services.showMessage), services);
    form.load();
    if (form.loadOutcome() == CustomerLoad::Ready) {
        form.setCompanyInformation();
        form.showModal();
    }
    form.unload();
}

}  // namespace qv
