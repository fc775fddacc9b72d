/*
 * Carries one customer between the file pair and the form's boxes, with CustomerFileState holding
 * the open files, the current entry and the current record. Reading goes from CustIxPos to the
 * entry and from there to the record. Storing goes back through the entry held in the state, so an
 * existing customer must have been read before it is saved. Index positions are byte positions in
 * steps of 6: 1 for the company, then 7, 13, 19. Sorting moves index entries only; the records
 * stay where they are.
 */
#include "records/customer_file.h"

#include "base/text_rules.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// A box shows a never-filled field (zero bytes) as empty, as a text box stops at a zero byte.
std::string boxText(const std::string& field)
{
    // Without a zero byte find gives npos, and substr then takes the whole field.
    return trimBlanks(std::string_view(field).substr(0, field.find('\0')));
}

// Trimming comes before padding, so blanks typed in front are not stored and do not use up the
// width.
std::string fieldText(const std::string& box, std::size_t width) { return padRight(trimBlanks(box), width); }

FileStatus readEntryAt(const RecordFile& index, std::int32_t position, CustomerIndexEntry& entry)
{
    CustomerIndexEntryBytes bytes{};
    auto status = index.read(position, bytes);
    // The caller's entry stays as it was when the read fails.
    if (status)
        entry = decodeCustomerIndexEntry(bytes);
    return status;
}

FileStatus writeEntryAt(RecordFile& index, std::int32_t position, const CustomerIndexEntry& entry)
{
    return index.write(position, encodeCustomerIndexEntry(entry));
}

}  // namespace

FileStatus OpenCustomerFiles(const DataFolder& folder, const ProgramSettings& settings, CustomerFileState& state)
{
    if (auto status = folder.open(settings.CustDbName, state.CustDbFile); !status)
        return status;
    if (auto status = folder.open(settings.CustIxName, state.CustIxFile); !status) {
        // Leaves no half-open pair behind when the index cannot be opened.
        state.CustDbFile.close();
        return status;
    }
    return {};
}

void CloseCustomerFiles(CustomerFileState& state)
{
    state.CustDbFile.close();
    state.CustIxFile.close();
}

FileStatus ReadCustomerEntry(CustomerFileState& state)
{
    if (auto status = readEntryAt(state.CustIxFile, state.CustIxPos, state.CustIxEntry); !status)
        return status;
    // Entry and record position change as soon as the entry is read; CurrentCustomer changes only
    // after the record read has succeeded too.
    state.CustRecPos = state.CustIxEntry.CustIxRecPos;
    CustomerRecordBytes bytes{};
    // An entry marked deleted (position 0) names no record: it reads as an empty one.
    if (state.CustRecPos >= 1)
        if (auto status = state.CustDbFile.read(state.CustRecPos, bytes); !status)
            return status;
    state.CurrentCustomer = decodeCustomerRecord(bytes);
    return {};
}

CustomerBoxes ShowCustomer(const CustomerRecord& customer)
{
    CustomerBoxes boxes;
    const std::string number = std::to_string(customer.CustNumber);
    // 42 becomes three blanks and 42. Longer text keeps its last five characters, and the size
    // test also keeps 5 - size() from wrapping below zero.
    boxes[0] = number.size() >= 5 ? number.substr(number.size() - 5) : std::string(5 - number.size(), ' ') + number;
    boxes[1] = boxText(customer.CustName);
    boxes[2] = boxText(customer.CustAddress1);
    boxes[3] = boxText(customer.CustAddress2);
    boxes[4] = boxText(customer.CustCity);
    boxes[5] = boxText(customer.CustState);
    boxes[6] = boxText(customer.CustZip);
    boxes[7] = boxText(customer.CustContact);
    boxes[8] = boxText(customer.CustPhone);
    boxes[9] = boxText(customer.CustFax);
    boxes[10] = boxText(customer.CustComment1);
    boxes[11] = boxText(customer.CustComment2);
    return boxes;
}

long LeadingNumber(const std::string& text)
{
    // Clamped while still a double, because casting a value outside the range of long is
    // undefined; 99999999999 gives 2147483647.
    return static_cast<long>(std::clamp(std::floor(leadingNumber(text)), -2147483648.0, 2147483647.0));
}

CustomerResult StoreCustomerRecord(CustomerFileState& state, const CustomerBoxes& boxes, CustomerFormMode mode)
{
    const long number = LeadingNumber(boxes[0]);
    // Checked before the state is touched, so a refusal leaves CurrentCustomer unchanged. The
    // status of a refusal is a good one, so callers must test numberRefused as well. The limit
    // also lets the number fit the 16-bit field below.
    if (mode == CustomerFormMode::Customer && (number < 1 || number > LastCustomerNumber))
        return {{}, false, true};
    CustomerRecord& customer = state.CurrentCustomer;
    // The widths must match the record layout: they add up to 291, and the two-byte number makes
    // it 293.
    customer.CustName = fieldText(boxes[1], 35);
    customer.CustAddress1 = fieldText(boxes[2], 35);
    customer.CustAddress2 = fieldText(boxes[3], 35);
    customer.CustCity = fieldText(boxes[4], 22);
    customer.CustState = fieldText(boxes[5], 2);
    customer.CustZip = fieldText(boxes[6], 9);
    customer.CustContact = fieldText(boxes[7], 25);
    customer.CustPhone = fieldText(boxes[8], 14);
    customer.CustFax = fieldText(boxes[9], 14);
    customer.CustComment1 = fieldText(boxes[10], 50);
    customer.CustComment2 = fieldText(boxes[11], 50);
    // The company is stored as number 0 whatever box 0 holds.
    customer.CustNumber = mode == CustomerFormMode::Company ? std::int16_t{0} : static_cast<std::int16_t>(number);

    bool appendEntry = false;
    if (mode == CustomerFormMode::Company) {
        state.CustIxEntry = {0, 1};
        state.CustIxPos = CompanyEntryPos;  // so SaveCustomer writes the company entry back at byte 1
    } else if (state.CustIxFile.length() < FirstCustomerPos) {
        // The first customer: appended, and indexed at once so it can be found before the next start.
        // Never over the company's record, also where it was never written.
        const auto position = std::max<std::int64_t>(state.CustDbFile.length() + 1, FirstCustomerRecordPos);
        // A data file of 293 bytes gives position 294, and so does an empty one; 586 bytes give
        // 587.
        state.CustIxEntry = {customer.CustNumber, static_cast<std::int32_t>(position)};
        appendEntry = true;
    }
    // For a customer already indexed this is the position last read, so the record is overwritten
    // in place.
    state.CustRecPos = state.CustIxEntry.CustIxRecPos;
    // The record goes first: an index entry never names a record that is not there.
    CustomerResult result;
    result.status = state.CustDbFile.write(state.CustRecPos, encodeCustomerRecord(customer));
    if (result.status && appendEntry) {
        // CustIxPos moves to the new entry only once that entry has been written.
        result.status = writeEntryAt(state.CustIxFile, FirstCustomerPos, state.CustIxEntry);
        if (result.status)
            state.CustIxPos = FirstCustomerPos;
    }
    return result;
}

CustomerResult SaveCustomer(CustomerFileState& state, const CustomerBoxes& boxes, CustomerFormMode mode)
{
    CustomerResult result = StoreCustomerRecord(state, boxes, mode);
    if (!result.status || result.numberRefused)
        return result;
    const std::int16_t number = state.CurrentCustomer.CustNumber;
    // Only company mode gets here with 0, as customers below 1 were refused. Its entry is written
    // back without sorting, since it must stay at byte 1.
    if (number == 0) {
        result.status = writeEntryAt(state.CustIxFile, state.CustIxPos, state.CustIxEntry);
        return result;
    }
    // The entry is already in its place. This also covers a first customer just appended, whose
    // entry was built with this number.
    if (number == state.CustIxEntry.CustIxNumber)
        return result;
    // The new number goes into the file first, because the swaps below read both neighbours from
    // there.
    state.CustIxEntry.CustIxNumber = number;
    if (result.status = writeEntryAt(state.CustIxFile, state.CustIxPos, state.CustIxEntry); !result.status)
        return result;
    // Neighbour swaps, backward then forward; equal numbers are never swapped, and nothing
    // moves in front of the company entry at byte 1.
    auto swapIfOutOfOrder = [&](std::int32_t p, bool& swapped) -> FileStatus {
        CustomerIndexEntry a;
        CustomerIndexEntry b;
        swapped = false;
        if (auto status = readEntryAt(state.CustIxFile, p, a); !status)
            return status;
        if (auto status = readEntryAt(state.CustIxFile, p + 6, b); !status)
            return status;
        if (b.CustIxNumber >= a.CustIxNumber)
            return {};
        if (auto status = writeEntryAt(state.CustIxFile, p + 6, a); !status)
            return status;
        swapped = true;
        return writeEntryAt(state.CustIxFile, p, b);
    };
    bool swapped = true;
    // The other entries are sorted already, so the first pair in order ends the walk. With 5, 8, 9
    // at bytes 7, 13, 19 and 9 renumbered to 6, the entry swaps with 8, stops at 5 and ends at
    // byte 13.
    for (std::int32_t p = state.CustIxPos - 6; p >= FirstCustomerPos && swapped; p -= 6) {
        if (result.status = swapIfOutOfOrder(p, swapped); !result.status)
            return result;
        if (swapped)
            state.CustIxPos = p;
    }
    // The backward walk may have left this false, which would keep the forward walk from starting.
    swapped = true;
    const auto length = static_cast<std::int32_t>(state.CustIxFile.length());
    // The neighbour's last byte, p + 11, must lie within the file: at length 24 the last p is 13.
    // Renumbering 5 to 10 in 5, 8, 9 carries its entry from byte 7 to 19.
    for (std::int32_t p = state.CustIxPos; p <= length - 6 - 5 && swapped; p += 6) {
        if (result.status = swapIfOutOfOrder(p, swapped); !result.status)
            return result;
        if (swapped)
            state.CustIxPos = p + 6;
    }
    // CustIxPos has followed each swap and names the customer's entry at its new place.
    return result;
}


}  // namespace qv
