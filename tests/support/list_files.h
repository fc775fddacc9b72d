// The files the printed lists and the worksheet read in tests: customers and estimates as the
// lists see them, the four record files written from them, and a line file and pick-list
// file with short captions and one or two choices a list.
#pragma once

#include "records/customer_record.h"
#include "records/estimate_record.h"
#include "support/scratch_folder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qv::test {

CustomerRecord person(std::int16_t number, const std::string& name, const std::string& contact = {},
                      const std::string& phone = {}, const std::string& fax = {});
EstimateRecord plan(std::int16_t customerNumber, const std::string& planNumber, const std::string& date,
                    std::int16_t checkFlags);

// The company record (sampleCompany) first, then the customers in number order; the
// estimates in the order given, their index sorted by key.
void writeListFiles(ScratchFolder& scratch, const std::vector<CustomerRecord>& customers,
                    const std::vector<EstimateRecord>& estimates);

// Customer 1 with every field longer than its column, 2 to 50 "CUSTOMER nn", then 10000.
std::vector<CustomerRecord> fiftyOneCustomers();
// "CUSTOMER nn" for first to last.
std::vector<CustomerRecord> numberedCustomers(int first, int last);
// Customers 3 (no estimate), 5 (two, one with a description broken in two) and 8 (the last
// estimates of the index), and one estimate of the company.
std::vector<CustomerRecord> threeListCustomers();
std::vector<EstimateRecord> threeListEstimates();

// The supplied lines' controls and places with short captions ("List nn choice:", "Box nn
// number"; lines 5 and 6 carry "&&"), and one entry a list, two on the even lists.
std::vector<std::uint8_t> shortCaptionLineFile();
std::vector<std::uint8_t> shortPickListFile();

// Captured lines with today's page-header date written as the goldens' 12-19-2026.
std::vector<std::string> withGoldenDate(std::vector<std::string> lines);

}  // namespace qv::test
