/*
 * Builds the data folder that the estimate-entry tests run on. The constructor writes a customer
 * pair and an estimate pair, each index entry pointing at the slot its record takes in the data
 * file. Opening the customer files is a separate step, so a test that needs them open calls
 * openCustomers after construction.
 */
#include "support/entry_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qv::test {

std::vector<CustomerRecord> EntryFiles::customerList()
{
    // Numbers must rise here, because the constructor writes the customer index in this order
    // without sorting it.
    return {customer(0, "MY COMPANY"), customer(5, "SMITH BUILDERS"), customer(7, "JONES HOMES"),
            customer(12, "BAKER | SON"), customer(20, "ZED SUPPLY")};
}

EntryFiles::EntryFiles(const std::vector<EstimateRecord>& records)
{
    const auto people = customerList();
    std::vector<std::pair<std::int16_t, std::int32_t>> entries;
    for (std::size_t i = 0; i < people.size(); ++i)
        entries.emplace_back(people[i].CustNumber, slot(static_cast<int>(i + 1), CustomerRecordSize));
    scratch.write("customer.db", customerDb(people));
    scratch.write("customer.ix", customerIx(entries));

    std::vector<EstimateIndexEntry> keys;
    for (std::size_t i = 0; i < records.size(); ++i)
        keys.push_back({EstimateKey(records[i]), slot(static_cast<int>(i + 1), EstimateRecordSize)});
    // Estimates may come in any order; a stable sort keeps equal keys in record order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return estimateKeyLess(a.EstimateKey, b.EstimateKey); });
    scratch.write("estimate.dbr", estimateDb(records));
    scratch.write("estimate.ix", estimateIx(keys));
}

void EntryFiles::openCustomers()
{
    EXPECT_TRUE(OpenCustomerFiles(scratch.folder(), settings, customers));
    // Reached even when the open fails, since EXPECT_TRUE records the failure and goes on.
    customers.CustIxPos = FirstCustomerPos;
}

std::string EntryFiles::shownPlan() const { return trimBlanks(estimates.CurrentEstimate.PlanNumber); }

EstimateRecord datedEstimate(std::int16_t customerNumber, const std::string& planNumber)
{
    EstimateRecord record = estimate(customerNumber, planNumber);
    record.PlanDate = "11-02-2026";
    return record;
}

std::vector<EstimateRecord> twoPlans() { return {datedEstimate(5, "A-100"), datedEstimate(12, "B-10")}; }

}  // namespace qv::test
