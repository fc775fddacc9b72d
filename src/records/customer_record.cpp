/*
 * Converts customer records and index entries to and from fixed-size byte arrays, with both record
 * directions driven by CustomerRecordLayout so that they agree on every offset.
 */
#include "records/customer_record.h"

namespace qv {

CustomerRecord decodeCustomerRecord(ConstBytes bytes)
{
    CustomerRecord record;
    decodeFields(CustomerRecordLayout, bytes, record);
    return record;
}

CustomerRecordBytes encodeCustomerRecord(const CustomerRecord& record)
{
    CustomerRecordBytes bytes{};
    encodeFields(CustomerRecordLayout, record, bytes);
    return bytes;
}

CustomerIndexEntry decodeCustomerIndexEntry(ConstBytes bytes)
{
    // Number in bytes 0 to 1, position in bytes 2 to 5.
    return {getInt16(bytes, 0), getInt32(bytes, 2)};
}

CustomerIndexEntryBytes encodeCustomerIndexEntry(const CustomerIndexEntry& entry)
{
    CustomerIndexEntryBytes bytes{};
    putInt16(bytes, 0, entry.CustIxNumber);
    putInt32(bytes, 2, entry.CustIxRecPos);
    return bytes;
}

}  // namespace qv
