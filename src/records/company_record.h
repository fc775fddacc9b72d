// The company record at the head of the customer file: created on the first start, read after.
// It opens and closes the customer pair itself and shows nothing; the caller reports failures.
#pragma once

#include "records/customer_record.h"
#include "records/record_file.h"
#include "base/program_settings.h"

namespace qv {

// When customer.ix is shorter than 2 bytes, writes the entry {0, 1} and a record of 293 zero
// bytes; otherwise reads the record the first entry names. companyInfo gets that record.
FileStatus LoadOrCreateCompanyRecord(const DataFolder& folder, const ProgramSettings& settings,
                                     CustomerRecord& companyInfo);

}  // namespace qv
