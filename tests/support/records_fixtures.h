// Fixtures of the record tests: a customer pair and an estimate pair on disk, opened into a
// fresh state, with the messages the procedures show recorded in order.
#pragma once

#include "records/customer_file.h"
#include "records/estimate_file.h"
#include "support/records_builders.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qv::test {

// Answers every message with OK and keeps its text.
struct MessageRecorder {
    std::vector<std::string> messages;
    ShowMessage show()
    {
        return [this](std::string& text) {
            messages.push_back(text);
            text[1] = '1';
        };
    }
};

// A customer pair on disk, opened into a fresh state, with the messages recorded.
struct CustomerFiles {
    test::ScratchFolder scratch;
    ProgramSettings settings;
    CustomerFileState state;
    MessageRecorder messages;
    ShowMessage recorder = messages.show();

    // Company first, then the customers in slots 2, 3, ... with their entries in number order.
    explicit CustomerFiles(const std::vector<CustomerRecord>& customers)
    {
        std::vector<CustomerRecord> records{test::customer(0, "MY COMPANY")};
        records.insert(records.end(), customers.begin(), customers.end());
        std::vector<std::pair<std::int16_t, std::int32_t>> entries;
        for (std::size_t i = 0; i < records.size(); ++i)
            entries.emplace_back(records[i].CustNumber, test::slot(static_cast<int>(i + 1), CustomerRecordSize));
        std::stable_sort(entries.begin() + 1, entries.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        scratch.write("customer.db", test::customerDb(records));
        scratch.write("customer.ix", test::customerIx(entries));
        EXPECT_TRUE(OpenCustomerFiles(scratch.folder(), settings, state));
    }
    void showAt(std::int32_t position)
    {
        state.CustIxPos = position;
        ASSERT_TRUE(ReadCustomerEntry(state));
    }
    ByteVector index() { return scratch.bytes("customer.ix"); }
    std::string shownName() { return trimBlanks(state.CurrentCustomer.CustName); }
};

// An estimate pair on disk: the records in the order given, the index in key order.
struct EstimateFiles {
    test::ScratchFolder scratch;
    ProgramSettings settings;
    EstimateFileState state;
    MessageRecorder messages;
    ShowMessage recorder = messages.show();

    explicit EstimateFiles(const std::vector<EstimateRecord>& records)
    {
        std::vector<EstimateIndexEntry> entries;
        for (std::size_t i = 0; i < records.size(); ++i)
            entries.push_back({EstimateKey(records[i]), test::slot(static_cast<int>(i + 1), EstimateRecordSize)});
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return estimateKeyLess(a.EstimateKey, b.EstimateKey);
        });
        scratch.write("estimate.dbr", test::estimateDb(records));
        scratch.write("estimate.ix", test::estimateIx(entries));
        EXPECT_TRUE(OpenEstimateFiles(scratch.folder(), settings, state));
    }
    void loadAt(std::int32_t position)
    {
        state.EstIxPos = position;
        ASSERT_TRUE(ReadEstimateEntry(state));
    }
    ByteVector index() { return scratch.bytes("estimate.ix"); }
    ByteVector data() { return scratch.bytes("estimate.dbr"); }
    std::vector<std::string> keys() { return test::estimateKeys(index()); }
};

}  // namespace qv::test
