// The state that outlives a form. The program's start owns the one instance (qt_main.cpp);
// the main menu and its flows are handed it, and pass its parts to forms and core functions.
#pragma once

#include "entry/checklist.h"
#include "entry/spec_screens.h"
#include "printing/print_driver.h"
#include "records/customer_file.h"
#include "records/estimate_file.h"
#include "records/record_file.h"
#include "refdata/formula_adjustments.h"
#include "refdata/price_list.h"
#include "base/program_settings.h"
#include "shell/shell_state.h"

#include <memory>
#include <string>

namespace qv {

struct Program {
    ProgramSettings settings;
    ColourSettings colours;
    std::string MessageText;
    // The working folder; the shell sets it to the current directory at start.
    std::unique_ptr<DataFolder> folder;
    // Each subsystem adds its state struct here as a member.
    ShellState shell;
    PriceTables prices; FormulaAdjustments adjustments;
    CustomerFileState customers; EstimateFileState estimates; CustomerRecord CompanyInfo;
    // frmDisplay's state, from its Load (LoadSpecScreens) to its unload (UnloadSpecScreens).
    SpecScreens specScreens;
    // frmChecklst's state for one estimate flow, its second showing included.
    ChecklistState checklist;
    // What the print dialog's Print stores for the driver (mask, customer range).
    PrintDriverState printing;
    // Each printed document's printer; empty: the Qt printer writing into the folder. Tests
    // give page captures.
    PrinterFactory makePrinter;
};

// Closes estimate.dbr, estimate.ix, customer.db and customer.ix where open: the end of
// every menu flow and of the program.
void closeRecordFiles(Program& program);

}  // namespace qv
