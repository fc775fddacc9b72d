#include "shell/qt_menu_actions.h"

#include "customers/qt_customer_flows.h"
#include "entry/qt_entry_flow.h"
#include "printing/qt_print_flows.h"
#include "refdata/frmMatDefault.h"
#include "refdata/frmPrices.h"
#include "refdata/frmWaste.h"
#include "shell/program.h"

#include <array>

namespace qv {

namespace {

// One flow function a built flow. It runs inside the menu's common frame: the frame has
// set the flow's markers (MenuFlows) and hidden the panel; afterwards it closes the record
// files, clears the markers and shows the panel again.
struct FlowFunction {
    MenuAction action;
    void (*run)(Program& program, frmMenu& menu);
};

// The print dialog's services: the menu's forms services and its printer dialog.
PrintReportServices printServices(frmMenu& menu)
{
    return {menu.formServices(), [&menu] { menu.CMDialogPrntr(); }, {}};
}

// The entry's hooks with the two prints over the menu's print services.
EntryHooks printHooks(frmMenu& menu) { return withPrintHooks(entryHooks(menu.formServices()), printServices(menu)); }

constexpr std::array BuiltFlows{
    FlowFunction{MenuAction::CreateNew,
                 [](Program& program, frmMenu& menu) {
                     runCreateNew(program, menu.formServices(), readClock(), printHooks(menu));
                 }},
    FlowFunction{MenuAction::EditExisting,
                 [](Program& program, frmMenu& menu) { runEditExisting(program, menu.formServices(), printHooks(menu)); }},
    FlowFunction{MenuAction::CustomerList,
                 [](Program& program, frmMenu& menu) { runCustomerListPrint(program, printServices(menu)); }},
    FlowFunction{MenuAction::Worksheets,
                 [](Program& program, frmMenu& menu) { runWorksheetPrint(program, printServices(menu)); }},
    FlowFunction{MenuAction::Estimates,
                 [](Program& program, frmMenu& menu) { runPrintPicker(program, menu.formServices(), printHooks(menu)); }},
    FlowFunction{MenuAction::EstimateList,
                 [](Program& program, frmMenu& menu) { runEstimateListPrint(program, printServices(menu)); }},
    FlowFunction{MenuAction::PrintCustomers,
                 [](Program& program, frmMenu& menu) { runCustomerListPrint(program, printServices(menu)); }},
    FlowFunction{MenuAction::EditCustomer,
                 [](Program& program, frmMenu& menu) { runEditCustomer(program, menu.formServices()); }},
    FlowFunction{MenuAction::CompanyInfo,
                 [](Program& program, frmMenu& menu) { runCompanyInfo(program, menu.formServices()); }},
    FlowFunction{MenuAction::MaterialDefaults,
                 [](Program& program, frmMenu& menu) { runMatDefaultEditor(program, menu.formServices()); }},
    FlowFunction{MenuAction::MaintainPricing,
                 [](Program& program, frmMenu& menu) { runPriceEditor(program, menu.formServices()); }},
    FlowFunction{MenuAction::EditWasteFactors,
                 [](Program& program, frmMenu& menu) { runWasteEditor(program, menu.formServices()); }},
};

}  // namespace

MenuFlow menuFlowFor(MenuAction action)
{
    for (const FlowFunction& flow : BuiltFlows)
        if (flow.action == action)
            return flow.run;
    return {};
}

}  // namespace qv
