// Builders of customer and estimate files for the record tests: records, entries and whole
// files as bytes, so a test states its files in a line and checks them by their bytes.
#pragma once

#include "records/customer_record.h"
#include "records/estimate_index.h"
#include "records/estimate_record.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qv::test {

using ByteVector = std::vector<std::uint8_t>;

CustomerRecord customer(std::int16_t number, const std::string& name);
EstimateRecord estimate(std::int16_t customerNumber, const std::string& planNumber);

ByteVector bytesOf(const CustomerRecord& record);
ByteVector bytesOf(const EstimateRecord& record);
ByteVector bytesOf(const CustomerIndexEntry& entry);
ByteVector bytesOf(const EstimateIndexEntry& entry);

// Records laid end to end, as in customer.db or estimate.dbr.
ByteVector customerDb(const std::vector<CustomerRecord>& records);
ByteVector estimateDb(const std::vector<EstimateRecord>& records);
// Index entries end to end: {number, position} or {key, position}.
ByteVector customerIx(const std::vector<std::pair<std::int16_t, std::int32_t>>& entries);
ByteVector estimateIx(const std::vector<EstimateIndexEntry>& entries);

// The customer numbers of customer.ix bytes, entry by entry.
std::vector<std::int16_t> customerNumbers(const ByteVector& index);
// The keys of estimate.ix bytes, entry by entry.
std::vector<std::string> estimateKeys(const ByteVector& index);

// Record position n (1-based record number) in a file of size-byte records.
inline std::int32_t slot(int n, std::size_t size) { return static_cast<std::int32_t>((n - 1) * size + 1); }

}  // namespace qv::test
