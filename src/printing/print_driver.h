// The print driver's rules: the kind of print, the number of copies, the presets of the
// section boxes, the worksheet choice, and the dispatch to the customer and estimate lists,
// the blank worksheet or the materials list, one printer job per document. It shows no
// dialog: qt_print_report shows frmPrtSel and hands its answer here.
#pragma once

#include "base/message_text.h"
#include "base/program_settings.h"
#include "entry/spec_screens.h"
#include "printing/text_printer.h"
#include "records/customer_file.h"
#include "records/estimate_file.h"
#include "refdata/formula_adjustments.h"
#include "refdata/price_list.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qv {

// The caller's kind, upper-cased: "CUSTOMER_LIST", "EST_LIST", "WORKSHEET", "ESTIMATE".
enum class PrintKind { CustomerList, EstimateList, Worksheet, Estimate, Other };
PrintKind PrintKindOf(std::string_view kind);

// What the dialog's Print leaves for the driver and the lists; it outlives the dialog.
struct PrintDriverState {
    std::uint16_t PrintSelectMask = 0;  // the section boxes: 2^i for chkPrtSel(i)
    std::int16_t PrintFromCust = 0;
    std::int16_t PrintToCust = 0;       // 32767 for "LAST"
};

inline constexpr std::int16_t LastCustomerInRange = 32767;

// chkPrtSel(0) to (10): nine sections, the specifications and the prices.
inline constexpr int SectionBoxCount = 11;
// chkPlanDesc(0) to (11): box j stands for CheckFlags bit 2^j.
inline constexpr int PlanDescBoxCount = 12;

// Val of the copies text held to 1 to 99, rounded half to even: "" and "0.6" give 1,
// "2.5" 2, "3.5" 4, "98.6" and "150" 99.
int CopyCount(std::string_view copiesText);

struct SectionBoxPreset {
    bool checked = false;
    bool enabled = true;
};
using SectionBoxPresets = std::array<SectionBoxPreset, SectionBoxCount>;

// The boxes of an estimate print from its plan type, the finish-option list (15) and the
// stories list (28): a selection other than the first entry (none included) is "not
// finished" or "more than one story". Box 10, the prices, stays unchecked and enabled.
SectionBoxPresets EstimateSectionPresets(std::int16_t checkFlags, int finishSelection, int storiesSelection);

// The sum of 2^i over the checked section boxes.
std::uint16_t SectionMaskOf(const std::array<bool, SectionBoxCount>& checked);

// What the driver reads of the dialog once it has returned.
struct PrintDialogAnswer {
    bool printPressed = false;  // cmdPrintCancel.Tag was "OK"
    std::string copiesText;     // txtPrintCopies
    int worksheetType = 2;      // the selected optWorkSheet: 0 specifications, 1 measurements, 2 both
    std::array<bool, PlanDescBoxCount> planBoxes{};
};

// -1 when cancelled; for a worksheet (type + 1) x 4096 plus 2^j for each checked plan box;
// 0 for every other kind.
int WorksheetChoice(PrintKind kind, const PrintDialogAnswer& answer);

// Every document gets its own printer: a copy, a list, a worksheet.
using PrinterFactory = std::function<std::unique_ptr<TextPrinter>()>;

// What the documents read and where they tell the user.
struct PrintSources {
    const DataFolder& folder;
    const ProgramSettings& settings;
    CustomerFileState& customers;   // CurrentCustomer: the estimate's customer
    EstimateFileState& estimates;   // CurrentEstimate: the estimate to print
    const CustomerRecord& companyInfo;
    PriceTables& prices;
    FormulaAdjustments& adjustments;
    SpecScreens& screens;           // loaded: the worksheet's lines, the framing grades of list 0
    PrinterFactory makePrinter;
    ShowMessage showMessage;
    std::string messageTitle;
    std::string printDate;          // mm-dd-yyyy
};

enum class PrintOutcome {
    Printed,
    NothingPrinted,  // cancelled, another kind, or no customer on file (the user was told)
    FileFailed,      // a record file could not be opened or read (told)
    PrinterFailed,   // the job was dropped (told once)
    NoPriceList,     // prices wanted without a readable qvdata03.db (told once)
};

// Steps 6 and 7 of a print: nothing for a choice of -1; else the document of the kind, and
// for an estimate copyCount jobs, stopping at the first that could not print.
PrintOutcome RunPrint(PrintKind kind, int worksheetChoice, int copyCount, const PrintDriverState& state,
                      const PrintSources& sources);

}  // namespace qv
