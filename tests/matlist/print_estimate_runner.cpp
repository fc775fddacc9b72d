// Headless runner: prints the materials list of one estimate of a data folder to standard
// output, through the same entry point the tests call, so a list can be checked by eye.
//   print_estimate_runner FOLDER RECORD [MASK]
// RECORD is the 1-based record number in estimate.dbr; MASK defaults to 2047 (everything).
// Pages are separated by a form-feed line.
#include "matlist/framing_grades.h"
#include "matlist/materials_list.h"
#include "matlist/page_frame.h"
#include "printing/page_capture_printer.h"
#include "records/customer_record.h"
#include "records/estimate_record.h"
#include "refdata/formula_adjustments.h"
#include "refdata/pick_list_file.h"
#include "refdata/price_list.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace qv;

bool readRecord(const std::vector<std::uint8_t>& file, std::size_t size, std::size_t number, std::vector<std::uint8_t>& out)
{
    const std::size_t start = (number - 1) * size;
    if (number < 1 || start >= file.size())
        return false;
    out.assign(size, 0);  // a short last record reads zero-filled
    for (std::size_t i = 0; i < size && start + i < file.size(); ++i)
        out[i] = file[start + i];
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: print_estimate_runner FOLDER RECORD [MASK]\n";
        return 2;
    }
    DataFolder folder(argv[1]);
    const auto number = static_cast<std::size_t>(std::strtoul(argv[2], nullptr, 10));
    const auto mask = static_cast<std::uint16_t>(argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 2047);

    std::vector<std::uint8_t> estimates, customers, record;
    if (!folder.readAll("estimate.dbr", estimates) || !readRecord(estimates, EstimateRecordSize, number, record)) {
        std::cerr << "no estimate record " << number << " in " << argv[1] << "\n";
        return 1;
    }
    const EstimateRecord estimate = decodeEstimateRecord(record);
    CustomerRecord company, customer;
    if (folder.readAll("customer.db", customers)) {
        if (readRecord(customers, CustomerRecordSize, 1, record))
            company = decodeCustomerRecord(record);
        for (std::size_t n = 1; readRecord(customers, CustomerRecordSize, n, record); ++n) {
            const CustomerRecord candidate = decodeCustomerRecord(record);
            if (candidate.CustNumber == estimate.CustomerNumber) {
                customer = candidate;
                break;
            }
        }
    }
    std::vector<PickListItem> pickLists;
    // Without the pick lists the roof prints no framing grade; the list is still worth seeing.
    if (const FileStatus read = readPickListFile(folder, pickLists); !read)
        std::cerr << read.describe() << ": printed without framing grades\n";
    const FramingGradeNames grades = FramingGradeNamesFrom(pickLists);

    PriceTables prices;
    FormulaAdjustments adjustments;
    PageCapturePrinter printer;
    ReportState state;
    const MaterialsListInput input{
        .estimate = estimate,
        .currentCustomer = customer,
        .companyInfo = company,
        .prices = prices,
        .adjustments = adjustments,
        .framingGrades = grades,
        .folder = folder,
        .showMessage = [](std::string& request) { std::cerr << request << "\n"; },
        .printDate = PageHeaderDate(),
    };
    const MaterialsListResult result = PrintMaterialsList(mask, input, printer, state);
    std::cout << printer.text();
    return result == MaterialsListResult::Printed ? 0 : 1;
}
