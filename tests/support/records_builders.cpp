/*
 * Builds records with the few fields a test cares about, encodes them, and joins the bytes into
 * whole data or index files; two readers walk index bytes back into numbers and keys. The file
 * builders go through bytesOf and keep the order they are given. They neither sort nor check, so a
 * caller who wants an index in key order sorts the entries first.
 */
#include "support/records_builders.h"

namespace qv::test {

CustomerRecord customer(std::int16_t number, const std::string& name)
{
    CustomerRecord record;
    // The name is padded to the 35 columns of its field; fields not set here keep the values a new
    // CustomerRecord starts with.
    record.CustName = padRight(name, 35);
    record.CustNumber = number;
    return record;
}

EstimateRecord estimate(std::int16_t customerNumber, const std::string& planNumber)
{
    EstimateRecord record;
    record.CustomerNumber = customerNumber;
    record.PlanNumber = padRight(planNumber, 15);
    return record;
}

ByteVector bytesOf(const CustomerRecord& record)
{
    auto bytes = encodeCustomerRecord(record);
    // Copying into a ByteVector gives the four overloads one return type, whatever container the
    // encoder hands back.
    return {bytes.begin(), bytes.end()};
}

ByteVector bytesOf(const EstimateRecord& record)
{
    auto bytes = encodeEstimateRecord(record);
    return {bytes.begin(), bytes.end()};
}

ByteVector bytesOf(const CustomerIndexEntry& entry)
{
    auto bytes = encodeCustomerIndexEntry(entry);
    return {bytes.begin(), bytes.end()};
}

ByteVector bytesOf(const EstimateIndexEntry& entry)
{
    auto bytes = encodeEstimateIndexEntry(entry);
    return {bytes.begin(), bytes.end()};
}

ByteVector customerDb(const std::vector<CustomerRecord>& records)
{
    ByteVector file;
    for (const auto& record : records) {
        auto bytes = bytesOf(record);
        file.insert(file.end(), bytes.begin(), bytes.end());
    }
    return file;
}

ByteVector estimateDb(const std::vector<EstimateRecord>& records)
{
    ByteVector file;
    for (const auto& record : records) {
        auto bytes = bytesOf(record);
        file.insert(file.end(), bytes.begin(), bytes.end());
    }
    return file;
}

ByteVector customerIx(const std::vector<std::pair<std::int16_t, std::int32_t>>& entries)
{
    ByteVector file;
    for (const auto& [number, position] : entries) {
        // The position is written as given and is a 1-based byte position, as slot() works it out:
        // record 3 of 100-byte records would be at 201.
        auto bytes = bytesOf(CustomerIndexEntry{number, position});
        file.insert(file.end(), bytes.begin(), bytes.end());
    }
    return file;
}

ByteVector estimateIx(const std::vector<EstimateIndexEntry>& entries)
{
    ByteVector file;
    for (const auto& entry : entries) {
        auto bytes = bytesOf(entry);
        file.insert(file.end(), bytes.begin(), bytes.end());
    }
    return file;
}

std::vector<std::int16_t> customerNumbers(const ByteVector& index)
{
    std::vector<std::int16_t> numbers;
    // The bound asks for a whole entry, so a shorter tail is left out. Adding on the left also
    // keeps an empty index from wrapping below zero, as an unsigned subtraction would.
    for (std::size_t p = 0; p + CustomerIndexEntrySize <= index.size(); p += CustomerIndexEntrySize)
        numbers.push_back(getInt16(index, p));
    return numbers;
}

std::vector<std::string> estimateKeys(const ByteVector& index)
{
    std::vector<std::string> keys;
    for (std::size_t p = 0; p + EstimateIndexEntrySize <= index.size(); p += EstimateIndexEntrySize)
        keys.push_back(getText(index, p, EstimateKeySize));
    return keys;
}

}  // namespace qv::test
