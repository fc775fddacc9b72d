#include "records/company_record.h"

namespace qv {

FileStatus LoadOrCreateCompanyRecord(const DataFolder& folder, const ProgramSettings& settings,
                                     CustomerRecord& companyInfo)
{
    RecordFile custDb;
    RecordFile custIx;
    if (auto status = folder.open(settings.CustDbName, custDb); !status)
        return status;
    if (auto status = folder.open(settings.CustIxName, custIx); !status)
        return status;
    if (custIx.length() < 2) {
        // First start: the company is customer 0 at position 1, with nothing filled yet.
        const CustomerRecord company;
        const CustomerIndexEntry entry{0, 1};
        // The record goes first: an index entry must never name a record that is not there.
        FileStatus status = custDb.write(1, encodeCustomerRecord(company));
        if (status)
            status = custDb.flush();
        if (status)
            status = custIx.write(1, encodeCustomerIndexEntry(entry));
        if (status)
            status = custIx.flush();
        if (status)
            companyInfo = company;
        return status;
    }
    CustomerIndexEntryBytes entryBytes{};
    if (auto status = custIx.read(1, entryBytes); !status)
        return status;
    const CustomerIndexEntry entry = decodeCustomerIndexEntry(entryBytes);
    CustomerRecordBytes recordBytes{};
    if (auto status = custDb.read(entry.CustIxRecPos, recordBytes); !status)
        return status;
    companyInfo = decodeCustomerRecord(recordBytes);
    return {};
}

}  // namespace qv
