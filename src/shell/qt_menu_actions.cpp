#include "shell/qt_menu_actions.h"

#include "customers/qt_customer_flows.h"
#include "refdata/frmMatDefault.h"
#include "refdata/frmPrices.h"
#include "refdata/frmWaste.h"
#include "shell/program.h"

namespace qv {

namespace {

void showStatusLine(std::string_view text) { ShowStatus(text, 0); }

}  // namespace

// Each case returns the forms of one flow, run inside the menu's common frame: the frame
// has set the flow's markers and hidden the panel; afterwards it closes the record files,
// clears the markers and shows the panel again. A flow is a function such as
//     [](frmMenu&) { frmWaste form; form.showModal(); }
MenuFlow menuFlowFor(MenuAction action)
{
    switch (action) {
    case MenuAction::CreateNew: return {};         // estimate entry
    case MenuAction::EditExisting: return {};      // estimate entry
    case MenuAction::EditCustomer: return [](frmMenu&) { runEditCustomer(theProgram(), showStatusLine); };
    case MenuAction::CustomerList: return {};      // print driver: "Customer_List"
    case MenuAction::Worksheets: return {};        // print driver: "Worksheet"
    case MenuAction::Estimates: return {};         // checklist as the estimate picker
    case MenuAction::EstimateList: return {};      // print driver: "Est_List"
    case MenuAction::PrintCustomers: return {};    // print driver: "Customer_List"
    case MenuAction::CompanyInfo: return [](frmMenu&) { runCompanyInfo(theProgram(), showStatusLine); };
    case MenuAction::MaterialDefaults: return [](frmMenu&) { runMatDefaultEditor(); };
    case MenuAction::MaintainPricing: return [](frmMenu&) { runPriceEditor(); };
    case MenuAction::EditWasteFactors: return [](frmMenu&) { runWasteEditor(); };
    }
    return {};
}

void closeRecordFiles()
{
    Program& program = theProgram();
    CloseEstimateFiles(program.estimates);
    CloseCustomerFiles(program.customers);
}

}  // namespace qv
