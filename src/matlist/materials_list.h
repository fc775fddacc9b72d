// The materials-list driver: one call prints one copy of the itemized list of an estimate.
// It takes everything it reads as arguments; choosing copies and sections is the print driver's.
#pragma once

#include "matlist/report_state.h"
#include "base/message_text.h"

#include <cstdint>
#include <string>

namespace qv {

// What one copy reads. currentCustomer is the estimate's customer; for customer 0 the driver
// copies the company over it, as the page header then prints the company as the customer.
struct MaterialsListInput {
    const EstimateRecord& estimate;
    CustomerRecord& currentCustomer;
    const CustomerRecord& companyInfo;
    // Loaded from qvdata03.db when the mask asks for prices, before the printer job starts.
    PriceTables& prices;
    // Loaded from qvdata04.dat when not loaded; kept loaded afterwards.
    FormulaAdjustments& adjustments;
    const FramingGradeNames& framingGrades;
    const DataFolder& folder;
    // Tells the user about the price list or a printer failure ("0 text|caption").
    ShowMessage showMessage;
    std::string messageTitle = "Quorvant Help Notice";
    // The page headers' date, mm-dd-yyyy (PageHeaderDate() for today).
    std::string printDate;
};

enum class MaterialsListResult {
    Printed,
    // Prices wanted but qvdata03.db missing or unreadable: the user was told, nothing printed.
    NoPriceList,
    // The printer failed: the user was told and the job discarded; print no further copies.
    PrinterFailed,
};

// The price column of a PriceLevel text: 1 to 5, and 0 (prices 0.00) for anything else.
int PriceLevelColumn(const std::string& priceLevel);

// Flooring, sheetrock and interior trim print when the trimmed FinishOption is exactly
// "FINISHED" or the plan is not on a slab.
bool FinishSectionsPrint(const EstimateRecord& estimate);

// Prints one copy through printer. mask is PrintSelectMask; state is reset for the copy.
MaterialsListResult PrintMaterialsList(std::uint16_t mask, const MaterialsListInput& input,
                                       TextPrinter& printer, ReportState& state);

}  // namespace qv
