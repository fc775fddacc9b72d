// The three changes of the customer files' shape: a blank customer appended for an add, a
// customer left out of both files (its estimates handed to customer 0), and the add undone.
// They work on the open files and return what failed; the customer form asks and shows.
#pragma once

#include "records/customer_file.h"
#include "records/estimate_file.h"
#include "base/program_settings.h"

#include <cstdint>
#include <string_view>

namespace qv {

// The scratch file the handed-over estimate.ix is written to before it replaces the index.
inline constexpr std::string_view HandOverIndexScratch = "estidx";

// Appends a blank record numbered one more than the last entry's number (1 when only the
// company is on file) and an entry at customer.ix's end naming it, and makes both current.
// The entry keeps the number of the entry before it (0 behind the company) until Ok stores
// the typed number, so the look-up of a typed number finds the suggestion free. SearchText
// is cleared. On a failure both files are cut back to their lengths before.
FileStatus AddNewCustomer(CustomerFileState& state);

// Compacts the pair through "custifildx" and "custfil" without the entry at CustIxPos and its
// record. The entry is left out, not marked first, so a failure leaves both files as they were.
FileStatus RemoveCurrentCustomer(const DataFolder& folder, const ProgramSettings& settings, CustomerFileState& state);

// Opens the estimate pair, gives every estimate of customer number to customer 0 (key "    0"
// and the plan number, the record's CustomerNumber 0) with each entry moved back to its key's
// place, and closes the pair. estimate.ix is changed in memory and replaced once; on any
// failure the records written get their old number back and estimate.ix stays.
FileStatus HandEstimatesToCompany(const DataFolder& folder, const ProgramSettings& settings,
                                  EstimateFileState& estimates, std::int16_t number);

// Compacts the pair through "abortidx" and "abortfil" without the last entry of customer.ix
// (the one AddNewCustomer appended) and its record. On a failure both files stay as they were.
FileStatus AbortCustomerAdd(const DataFolder& folder, const ProgramSettings& settings, CustomerFileState& state);

}  // namespace qv
