// The print flows of the main menu and the two prints of the estimate entry: the lists and the
// blank worksheet from the Print and Customer panels, the print picker's "&PRINT" and the
// specification screens' Print. Each runs inside its caller's frame, which sets the markers
// and closes the record files; here the screens are loaded and unloaded around a print.
#pragma once

#include "entry/qt_entry_hooks.h"
#include "printing/qt_print_report.h"

class QWidget;

namespace qv {

struct Program;

// "Customer &List", "&Customer List" and "Estimate &List": the dialog and the list.
void runCustomerListPrint(Program& program, const PrintReportServices& services);
void runEstimateListPrint(Program& program, const PrintReportServices& services);
// "&Worksheets": the screens' state loaded for a new estimate under the "Worksheet" Tag (a
// line or pick-list file refused ends the flow with its message), the dialog and the
// worksheet, the screens unloaded.
void runWorksheetPrint(Program& program, const PrintReportServices& services);

// "&Estimates", the print picker: the customer form loaded unshown, the checklist loaded over
// the stored estimates and, with estimate.ix longer than 1 byte, shown with "&PRINT" for OK,
// stepping and Find without their frames, no CHANGE PLAN TYPE and no Delete. An empty
// estimate file shows nothing and no message.
void runPrintPicker(Program& program, const FormServices& services, const EntryHooks& hooks);

// The print picker's "&PRINT": the estimate on show loaded into the screens' state, its
// plan-type and line rules, the screens copied back, the dialog and its copies, the screens
// unloaded; the picker stays open. A load refused shows its message and prints nothing.
void printShownEstimate(Program& program, QWidget& checklist, const PrintReportServices& services);
// The screens' Print once every screen is complete: the screens copied into the estimate,
// the dialog and its copies; the form shrinks while printing and comes back as it was.
void printFromScreens(Program& program, QWidget& screens, const PrintReportServices& services);

// The estimate entry's hooks with its two prints filled in: the picker's "&PRINT" and the
// screens' Print, both over services.
EntryHooks withPrintHooks(EntryHooks hooks, const PrintReportServices& services);

}  // namespace qv
