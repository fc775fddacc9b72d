// The customer list and the estimate list: one line a customer of the chosen number range,
// in customer-index order, and on the estimate list the customer's estimates under it. It
// opens and closes the record files itself; it shows no window but through showMessage.
#pragma once

#include "base/message_text.h"
#include "base/program_settings.h"
#include "printing/text_printer.h"
#include "records/customer_file.h"
#include "records/estimate_file.h"

#include <cstdint>
#include <string>

namespace qv {

enum class CustomerListKind { Customers, Estimates };

struct CustomerListInput {
    CustomerListKind kind = CustomerListKind::Customers;
    std::int16_t fromCustomer = 1;
    std::int16_t toCustomer = 32767;  // 32767: "LAST"
    const DataFolder& folder;
    const ProgramSettings& settings;
    CustomerFileState& customers;
    EstimateFileState& estimates;
    const CustomerRecord& companyInfo;
    std::string printDate;  // mm-dd-yyyy
    ShowMessage showMessage;
    std::string messageTitle;
};

enum class ListResult {
    Printed,
    NoCustomer,     // customer.ix holds only the company entry: the message, no job
    FileFailed,     // a record file could not be opened or read: the message, the job dropped
    PrinterFailed,  // the job dropped, one message
};

inline constexpr std::string_view EmptyCustomerFileText = "Customer File Is EMPTY!";

// "CUSTOMER LIST", or "ESTIMATE LIST: Customer  5 to  10" / "... to LAST".
std::string CustomerListTitle(const CustomerListInput& input);

// Prints the list through printer; every record file it opened is closed again.
ListResult PrintCustomerList(TextPrinter& printer, const CustomerListInput& input);

}  // namespace qv
