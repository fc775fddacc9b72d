// PrintReport, the one entry point of the printed lists and the materials-list copies: it
// prepares, shows, reads and unloads frmPrtSel for the kind, then hands the choice to the
// driver's core (print_driver.h), each document on a printer of its own.
#pragma once

#include "printing/print_driver.h"
#include "shell/form_services.h"

#include <functional>
#include <string>
#include <string_view>

namespace qv {

struct Program;

struct PrintReportServices {
    FormServices forms;
    // "Select Printer": the main menu's printer dialog.
    std::function<void()> selectPrinter;
    // The page headers' date; empty: today.
    std::string printDate;
};

// Kind in any case: "Customer_List", "Est_List", "Worksheet", "Estimate". The lists read the
// record files they open themselves; an estimate prints Program's CurrentEstimate with its
// CurrentCustomer; a worksheet needs the screens loaded. Printers come from
// program.makePrinter, or the Qt printer in the working folder.
PrintOutcome PrintReport(std::string_view kind, Program& program, const PrintReportServices& services);

// The program's printer factory: program.makePrinter where given, else the Qt printer.
PrinterFactory printerFactoryOf(const Program& program);

}  // namespace qv
