// A data folder for the customer form's tests: the customer pair (company first), an optional
// estimate pair, the program state the form is handed, and the messages it showed, answered
// OK, or with questionAnswer for a YES/NO question.
#pragma once

#include "customers/customer_form.h"
#include "records/estimate_index.h"
#include "support/records_builders.h"
#include "support/scratch_folder.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qv::test {

struct CustomerFormFiles {
    ScratchFolder scratch;
    ProgramSettings settings;
    CustomerFileState customers;
    EstimateFileState estimates;
    CustomerRecord CompanyInfo;
    std::string pctCustMenuTag;
    int SkipEstimateSave = 0;
    std::vector<std::string> messages;
    char questionAnswer = '6';  // YES
    ShowMessage show = [this](std::string& text) {
        messages.push_back(text);
        text[1] = text[0] == '2' ? questionAnswer : '1';
    };

    // The company in slot 1, the customers in slots 2, 3, ... in the order given; the index
    // in number order. Only the company: the file of a first start.
    explicit CustomerFormFiles(const std::vector<CustomerRecord>& list = {})
    {
        std::vector<CustomerRecord> records{customer(0, "MY COMPANY")};
        records.insert(records.end(), list.begin(), list.end());
        std::vector<std::pair<std::int16_t, std::int32_t>> entries;
        for (std::size_t i = 0; i < records.size(); ++i)
            entries.emplace_back(records[i].CustNumber, slot(static_cast<int>(i + 1), CustomerRecordSize));
        std::stable_sort(entries.begin() + 1, entries.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        scratch.write("customer.db", customerDb(records));
        scratch.write("customer.ix", customerIx(entries));
    }

    // Records in the order given, the index in key order.
    void writeEstimates(const std::vector<EstimateRecord>& records)
    {
        std::vector<EstimateIndexEntry> entries;
        for (std::size_t i = 0; i < records.size(); ++i)
            entries.push_back({EstimateKey(records[i]), slot(static_cast<int>(i + 1), EstimateRecordSize)});
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return estimateKeyLess(a.EstimateKey, b.EstimateKey); });
        scratch.write("estimate.dbr", estimateDb(records));
        scratch.write("estimate.ix", estimateIx(entries));
    }

    CustomerFormContext context()
    {
        return {scratch.folder(), settings, customers, estimates, CompanyInfo, pctCustMenuTag, SkipEstimateSave, show};
    }

    ByteVector db() const { return scratch.bytes("customer.db"); }
    ByteVector ix() const { return scratch.bytes("customer.ix"); }
    std::string notice(const std::string& text) const { return "0 " + text + "|" + settings.MessageTitle; }
};

// The form over a customer pair, loaded under the customer menu's Tag.
struct LoadedForm {
    CustomerFormFiles files;
    CustomerForm form{files.context()};
    CustomerLoad loaded;

    explicit LoadedForm(const std::vector<CustomerRecord>& list, const std::string& menuTag = "",
                        const std::string& formTag = "Customer")
        : files(list)
    {
        files.pctCustMenuTag = menuTag;
        loaded = form.Load();
        form.Tag = formTag;
    }
    // Add New with the number and name typed.
    void addTyping(const std::string& number, const std::string& name)
    {
        form.AddNew();
        form.boxes[NumberBox] = number;
        form.boxes[NameBox] = name;
    }
    CustomerIndexEntry entryAt(std::int32_t position) const
    {
        const ByteVector ix = files.ix();
        return decodeCustomerIndexEntry(ConstBytes(ix).subspan(static_cast<std::size_t>(position - 1), 6));
    }
    CustomerRecord recordAt(std::int32_t position) const
    {
        const ByteVector db = files.db();
        return decodeCustomerRecord(ConstBytes(db).subspan(static_cast<std::size_t>(position - 1), CustomerRecordSize));
    }
};

inline ByteVector slice(const ByteVector& bytes, std::size_t from, std::size_t count)
{
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(from);
    return {first, first + static_cast<std::ptrdiff_t>(count)};
}

}  // namespace qv::test
