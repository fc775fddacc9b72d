/*
 * Prints the customers of a number range and, on the estimate list, each one's estimates beneath.
 * run() opens the files, walks the customer index entry by entry and turns a failure into one
 * message and a ListResult. The walk goes through shared file states: ReadCustomerEntry fills
 * CurrentCustomer for the position in CustIxPos, and FindFirstEstimate sets EstIxPos, where
 * printEstimateLines starts. PagedReport calls back printHeader for its pages. PrintCustomerList
 * closes both sets of files once run() returns.
 */
#include "printing/customer_list.h"

#include "base/text_rules.h"
#include "matlist/page_frame.h"
#include "printing/list_layout.h"
#include "printing/paged_report.h"
#include "records/byte_codec.h"

#include <cstdio>

namespace qv {

namespace {

// printHeader puts out two rules, three text lines and a blank one. It counts them by this figure,
// so a line added there has to be added here.
constexpr int HeaderLines = 6;
constexpr int DescriptionColumn = 37;
// The description fills columns 37 to 80.
constexpr int DescriptionWidth = ListPageWidth - DescriptionColumn + 1;

// Str(n) of a number not below 0: a blank for its sign, then the digits.
std::string signedText(int n) { return (n < 0 ? "" : " ") + std::to_string(n); }

// Format(n, "0000"): four digits with leading zeros, five from 10000.
std::string customerNumberText(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d", n);
    return text;
}

std::string firstOf(const std::string& field, std::size_t count) { return field.substr(0, count); }

class ListPrinter {
public:
    // The header callback holds this, so a ListPrinter must stay where it was built. title_ is
    // declared ahead of report_ and so is ready before the header can ask for it.
    ListPrinter(TextPrinter& printer, const CustomerListInput& input)
        : input_(input), title_(CustomerListTitle(input)),
          report_(printer, ListBreakAbove, [this](PagedReport& page) { printHeader(page); })
    {
    }

    ListResult run();

private:
    void printHeader(PagedReport& page) const;
    void printCustomerLine(const CustomerRecord& customer);
    FileStatus printEstimateLines(std::int16_t number);
    void printEstimateLine(const EstimateRecord& estimate);
    void tell(const std::string& text) const;
    std::string documentName() const
    {
        return input_.kind == CustomerListKind::Estimates ? "estimate list" : "customer list";
    }

    const CustomerListInput& input_;
    std::string title_;
    PagedReport report_;
};

void ListPrinter::printHeader(PagedReport& page) const
{
    const std::string& company = input_.companyInfo.CustName;
    page.rule();
    page.at(CentredColumn(company), company).endLine();
    page.at(3, input_.printDate).at(CentredColumn(title_), title_).at(72, "Page " + TwoDigitPage(page.pageNumber()));
    page.endLine();
    page.at(1, "  #").at(7, "Customer Name").at(34, "Contact").at(52, "Telephone #").at(68, "Fax #").endLine();
    page.rule();
    page.endLine();
    page.count(HeaderLines);
}

void ListPrinter::printCustomerLine(const CustomerRecord& customer)
{
    // The cuts keep the columns apart: a name of 25 from column 7 ends at 31, before the contact
    // at 34, and a fax number of 13 from 68 ends at 80.
    report_.at(1, customerNumberText(customer.CustNumber));
    report_.at(7, firstOf(customer.CustName, 25));
    report_.at(34, firstOf(customer.CustContact, 16));
    report_.at(52, firstOf(customer.CustPhone, 13));
    report_.at(68, firstOf(customer.CustFax, 13));
    report_.endLine();
    report_.count(1);
}

// A description that would pass column 80 goes on under itself at column 37, each piece counted.
void ListPrinter::printEstimateLine(const EstimateRecord& estimate)
{
    report_.at(2, " PLAN: " + estimate.PlanNumber).at(25, estimate.PlanDate);
    const std::vector<std::string> pieces = BreakAtCommas(PlanDescription(estimate.CheckFlags), DescriptionWidth);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        report_.at(DescriptionColumn, pieces[i]).endLine();
        report_.count(1);
    }
}

FileStatus ListPrinter::printEstimateLines(std::int16_t number)
{
    EstimateFileState& estimates = input_.estimates;
    // found goes in as the customer's number and comes back as -1 when the customer has no
    // estimate; that is a success, and nothing is printed.
    std::int16_t found = number;
    if (auto status = FindFirstEstimate(estimates, found); !status)
        return status;
    if (found == -1)
        return {};
    report_.endLine();
    report_.count(1);
    const std::int64_t length = estimates.EstIxFile.length();
    for (std::int64_t p = estimates.EstIxPos; p <= length; p += static_cast<std::int64_t>(EstimateIndexEntrySize)) {
        EstimateIndexEntryBytes entryBytes{};
        if (auto status = estimates.EstIxFile.read(p, entryBytes); !status)
            return status;
        estimates.EstIxPos = static_cast<std::int32_t>(p);
        estimates.EstIxEntry = decodeEstimateIndexEntry(entryBytes);
        // A customer's entries lie together in the index, so the first key with another number
        // ends the group, with a blank line after it. When the index itself ends first, the loop
        // just runs out.
        if (leadingNumber(estimates.EstIxEntry.EstimateKey.substr(0, EstimateKeyPrefixSize)) != number) {
            report_.count(1);
            report_.endLine();
            break;
        }
        EstimateRecordBytes recordBytes{};
        // recordBytes starts as zeros on each pass. An entry with no record position is not read,
        // and its line comes from the zeros instead of the estimate before it.
        if (estimates.EstIxEntry.EstIxRecPos >= 1)
            if (auto status = estimates.EstDbFile.read(estimates.EstIxEntry.EstIxRecPos, recordBytes); !status)
                return status;
        estimates.CurrentEstimate = decodeEstimateRecord(recordBytes);
        printEstimateLine(estimates.CurrentEstimate);
    }
    return {};
}

void ListPrinter::tell(const std::string& text) const
{
    std::string message = notice(text, input_.messageTitle);
    if (input_.showMessage)
        input_.showMessage(message);
}

ListResult ListPrinter::run()
{
    const bool estimateList = input_.kind == CustomerListKind::Estimates;
    CustomerFileState& customers = input_.customers;
    FileStatus status = OpenCustomerFiles(input_.folder, input_.settings, customers);
    if (status && estimateList)
        status = OpenEstimateFiles(input_.folder, input_.settings, input_.estimates);
    if (!status) {
        tell(status.describe());
        return ListResult::FileFailed;
    }
    if (customers.CustIxFile.length() < FirstCustomerPos) {
        tell(std::string(EmptyCustomerFileText));
        return ListResult::NoCustomer;
    }
    if (report_.begin(estimateList ? "Estimate List" : "Customer List"))
        report_.startPage();
    // The estimate list also takes in the company's own entry, which has to pass the number range
    // like the rest.
    customers.CustIxPos = estimateList ? CompanyEntryPos : FirstCustomerPos;
    while (customers.CustIxPos <= customers.CustIxFile.length() && !report_.failed()) {
        status = ReadCustomerEntry(customers);
        if (!status)
            break;
        const std::int16_t number = customers.CurrentCustomer.CustNumber;
        if (input_.fromCustomer <= number && number <= input_.toCustomer) {
            printCustomerLine(customers.CurrentCustomer);
            if (estimateList)
                status = printEstimateLines(number);
            if (!status)
                break;
        }
        // Moved on before the test below, so that no break is asked for after the last entry,
        // where it could leave a page with a header alone.
        customers.CustIxPos += static_cast<std::int32_t>(CustomerIndexEntrySize);
        // A customer's estimates stay together: the break comes only between two entries.
        if (customers.CustIxPos < customers.CustIxFile.length())
            report_.breakIfFull();
    }
    if (!status) {
        report_.printer().abortDocument();
        tell(status.describe());
        return ListResult::FileFailed;
    }
    // Printer trouble is told here alone, also when failed() ended the loop early or the job never
    // began.
    if (const PrintStatus printed = report_.finish(); !printed) {
        tell(printerStoppedText(documentName(), printed));
        return ListResult::PrinterFailed;
    }
    return ListResult::Printed;
}

}  // namespace

std::string CustomerListTitle(const CustomerListInput& input)
{
    if (input.kind == CustomerListKind::Customers)
        return "CUSTOMER LIST";
    std::string title = "ESTIMATE LIST: Customer " + signedText(input.fromCustomer);
    if (input.toCustomer == 32767)
        return title + " to LAST";
    return title + " to " + signedText(input.toCustomer);
}

ListResult PrintCustomerList(TextPrinter& printer, const CustomerListInput& input)
{
    ListPrinter list(printer, input);
    const ListResult result = list.run();
    // Both sets are closed for every result, even for the customer list, which opened no estimate
    // files.
    CloseCustomerFiles(input.customers);
    CloseEstimateFiles(input.estimates);
    return result;
}

}  // namespace qv
