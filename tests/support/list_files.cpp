/*
 * Builds the data the printed lists and the worksheet are tested on. writeListFiles turns
 * customers and estimates into four files, with the indexes pointing at the record slots, and the
 * builders below it supply sets with long fields, many customers and out-of-order estimates. Line
 * and pick-list bytes are returned rather than written. withGoldenDate works at the other end, on
 * captured output, so that dated pages can be compared with fixed text on any day.
 */
#include "support/list_files.h"

#include "matlist/page_frame.h"
#include "records/estimate_index.h"
#include "refdata/pick_list_file.h"
#include "refdata/spec_line_file.h"
#include "support/matlist_fixtures.h"
#include "support/records_builders.h"
#include "support/screens_fixtures.h"

#include <algorithm>
#include <cstdio>

namespace qv::test {

namespace {

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

CustomerRecord person(std::int16_t number, const std::string& name, const std::string& contact,
                      const std::string& phone, const std::string& fax)
{
    CustomerRecord record = customer(number, name);
    // An empty argument leaves the field as customer() built it; a given one is padded to the
    // field's width.
    if (!contact.empty())
        record.CustContact = padRight(contact, 25);
    if (!phone.empty())
        record.CustPhone = padRight(phone, 14);
    if (!fax.empty())
        record.CustFax = padRight(fax, 14);
    return record;
}

EstimateRecord plan(std::int16_t customerNumber, const std::string& planNumber, const std::string& date,
                    std::int16_t checkFlags)
{
    EstimateRecord record = estimate(customerNumber, planNumber);
    record.PlanDate = padRight(date, 10);
    record.CheckFlags = checkFlags;
    return record;
}

void writeListFiles(ScratchFolder& scratch, const std::vector<CustomerRecord>& customers,
                    const std::vector<EstimateRecord>& estimates)
{
    // The company takes slot 1, so the first customer goes to slot 2. The customer index isn't
    // sorted, so the caller has to give customers in rising number order.
    std::vector<CustomerRecord> records{sampleCompany()};
    records.insert(records.end(), customers.begin(), customers.end());
    std::vector<std::pair<std::int16_t, std::int32_t>> entries;
    for (std::size_t i = 0; i < records.size(); ++i)
        entries.emplace_back(records[i].CustNumber, slot(static_cast<int>(i) + 1, CustomerRecordSize));
    scratch.write("customer.db", customerDb(records));
    scratch.write("customer.ix", customerIx(entries));
    std::vector<EstimateIndexEntry> keys;
    for (std::size_t i = 0; i < estimates.size(); ++i)
        keys.push_back({EstimateKey(estimates[i]), slot(static_cast<int>(i) + 1, EstimateRecordSize)});
    // Equal keys may land in either order with this sort, so a test that depends on the order
    // needs distinct keys.
    std::sort(keys.begin(), keys.end(), [](const EstimateIndexEntry& a, const EstimateIndexEntry& b) {
        return estimateKeyLess(a.EstimateKey, b.EstimateKey);
    });
    scratch.write("estimate.dbr", estimateDb(estimates));
    scratch.write("estimate.ix", estimateIx(keys));
}

std::vector<CustomerRecord> fiftyOneCustomers()
{
    std::vector<CustomerRecord> customers{person(1, "HILLSIDE CUSTOM HOMES & REMODEL", "MARGARET ANN WILLIAMSON",
                                                 "(479) 555-0123", "(479) 555-0124")};
    for (int n = 2; n <= 50; ++n)
        customers.push_back(person(static_cast<std::int16_t>(n), "CUSTOMER " + twoDigits(n)));
    // Customer 1, then 2 to 50, then this one make 51; 10000 still fits the 16-bit number and is
    // five digits wide.
    customers.push_back(person(10000, "LAST CUSTOMER", "", "555-0199"));
    return customers;
}

std::vector<CustomerRecord> numberedCustomers(int first, int last)
{
    std::vector<CustomerRecord> customers;
    for (int n = first; n <= last; ++n)
        customers.push_back(person(static_cast<std::int16_t>(n), "CUSTOMER " + twoDigits(n)));
    return customers;
}

std::vector<CustomerRecord> threeListCustomers()
{
    return {person(3, "NO PLANS BUILDERS"), person(5, "TWO PLANS INC"), person(8, "LAST IN INDEX")};
}

std::vector<EstimateRecord> threeListEstimates()
{
    namespace F = PlanTypeFlags;
    // Given out of key order, so the index order differs from the record order: customer 8 is the
    // first record but the last in the index.
    return {plan(8, "Z-9", "12-01-2026",
                 F::Crawl2Story | F::AttachedGarage | F::AttachedCarport | F::AttachedPorch | F::BrickVeneer |
                     F::HalfStoryFieldFramed),
            plan(5, "B-200", "11-03-2026", F::Crawl1Story | F::AttachedGarage | F::BrickVeneer),
            plan(0, "CO-1", "01-05-2026", F::Slab1Story),  // the company's: never in the range
            plan(5, "A-100", "11-02-2026", F::Slab1Story | F::AttachedGarage)};
}

std::vector<std::uint8_t> shortCaptionLineFile()
{
    std::vector<std::uint8_t> bytes;
    for (SpecLineRecord line : shippedSpecLines()) {
        const int control = lineControlNumber(line);
        char caption[32];
        std::snprintf(caption, sizeof caption, isPickListLine(line) ? "List %02d choice:" : "Box %02d number", control);
        line.LineCaption = caption;
        if (line.LineId == 5)
            line.LineCaption = "Doors && Windows:";
        if (line.LineId == 6)
            line.LineCaption = "Trim && Paint && Caulk:";
        // Pads the short captions with blanks to 48 characters; it comes after the two
        // replacements so that they are padded too.
        line.LineCaption.resize(48, ' ');
        std::vector<std::uint8_t> record(SpecLineRecord::Size);
        encodeSpecLine(line, record);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

std::vector<std::uint8_t> shortPickListFile()
{
    std::vector<PickListItem> items;
    for (std::int16_t n = 0; n < PickListCount; ++n) {
        items.push_back({n, "CHOICE " + twoDigits(n) + "A", -1});
        // List 4 gets CHOICE 04A and CHOICE 04B, list 5 only CHOICE 05A.
        if (n % 2 == 0)
            items.push_back({n, "CHOICE " + twoDigits(n) + "B", 0});
    }
    return encodePickListFile(items);
}

std::vector<std::string> withGoldenDate(std::vector<std::string> lines)
{
    const std::string today = PageHeaderDate();
    // The date is looked for at offset 2, and the length test comes first because compare throws
    // when its start lies past the end of the line. A match is ten characters long and so is its
    // replacement, so the columns after it don't move.
    for (std::string& line : lines)
        if (line.size() >= 12 && line.compare(2, 10, today) == 0)
            line.replace(2, 10, "12-19-2026");
    return lines;
}

}  // namespace qv::test
