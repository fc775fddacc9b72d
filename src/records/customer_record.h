// The customer record of customer.db (293 bytes) and the customer.ix entry (6 bytes), with codecs.
// Reading and writing the files, finding and stepping belong to customer_file.h.
#pragma once

#include "records/record_layout.h"

#include <array>
#include <cstdint>
#include <string>

namespace qv {

inline constexpr std::size_t CustomerRecordSize = 293;
inline constexpr std::size_t CustomerIndexEntrySize = 6;

// Text members hold the raw bytes of their field (width bytes; zero bytes when never filled).
struct CustomerRecord {
    std::string CustName = unfilledText(35);
    std::string CustAddress1 = unfilledText(35);
    std::string CustAddress2 = unfilledText(35);
    std::string CustCity = unfilledText(22);
    std::string CustState = unfilledText(2);
    std::string CustZip = unfilledText(9);
    std::string CustPhone = unfilledText(14);
    std::string CustFax = unfilledText(14);
    std::string CustContact = unfilledText(25);
    std::string CustComment1 = unfilledText(50);
    std::string CustComment2 = unfilledText(50);
    std::int16_t CustNumber = 0;  // 0 = the company

    bool operator==(const CustomerRecord&) const = default;
};

inline constexpr std::array<FieldLayout<CustomerRecord>, 12> CustomerRecordLayout{{
    textField("CustName", 0, 35, &CustomerRecord::CustName),
    textField("CustAddress1", 35, 35, &CustomerRecord::CustAddress1),
    textField("CustAddress2", 70, 35, &CustomerRecord::CustAddress2),
    textField("CustCity", 105, 22, &CustomerRecord::CustCity),
    textField("CustState", 127, 2, &CustomerRecord::CustState),
    textField("CustZip", 129, 9, &CustomerRecord::CustZip),
    textField("CustPhone", 138, 14, &CustomerRecord::CustPhone),
    textField("CustFax", 152, 14, &CustomerRecord::CustFax),
    textField("CustContact", 166, 25, &CustomerRecord::CustContact),
    textField("CustComment1", 191, 50, &CustomerRecord::CustComment1),
    textField("CustComment2", 241, 50, &CustomerRecord::CustComment2),
    int16Field("CustNumber", 291, &CustomerRecord::CustNumber),
}};
static_assert(layoutIsPacked(CustomerRecordLayout, 0, CustomerRecordSize));

using CustomerRecordBytes = std::array<std::uint8_t, CustomerRecordSize>;

CustomerRecord decodeCustomerRecord(ConstBytes bytes);
CustomerRecordBytes encodeCustomerRecord(const CustomerRecord& record);

// One entry of customer.ix: the number is the sort key; a position of 0 marks a deleted entry.
struct CustomerIndexEntry {
    std::int16_t CustIxNumber = 0;
    std::int32_t CustIxRecPos = 0;  // 1-based byte position in customer.db

    bool operator==(const CustomerIndexEntry&) const = default;
};

using CustomerIndexEntryBytes = std::array<std::uint8_t, CustomerIndexEntrySize>;

CustomerIndexEntry decodeCustomerIndexEntry(ConstBytes bytes);
CustomerIndexEntryBytes encodeCustomerIndexEntry(const CustomerIndexEntry& entry);

}  // namespace qv
