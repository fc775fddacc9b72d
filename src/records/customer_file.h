// The customer file procedures: open the pair, read an entry, show and store a customer,
// keep customer.ix sorted, step and find. They work on a CustomerFileState passed in and
// return what failed; the customer form shows the boxes and the messages.
#pragma once

#include "records/customer_record.h"
#include "records/record_file.h"
#include "base/message_text.h"
#include "base/text_rules.h"
#include "base/program_settings.h"

#include <array>
#include <cstdint>
#include <string>

namespace qv {

inline constexpr std::int32_t CompanyEntryPos = 1;
inline constexpr std::int32_t FirstCustomerPos = 7;
// No customer record is ever written before this byte of customer.db: 1 is the company's.
inline constexpr std::int32_t FirstCustomerRecordPos = 294;
inline constexpr std::int16_t LastCustomerNumber = 32766;  // 32767 stands for "LAST" in the lists

struct CustomerFileState {
    CustomerRecord CurrentCustomer;
    CustomerIndexEntry CustIxEntry;
    std::int32_t CustIxPos = 0;   // 1 = the company entry, 7 = the first customer
    std::int32_t CustRecPos = 0;
    std::string SearchText;       // upper case; empty = step through all, find by number
    std::int16_t CustFound = 0;   // -1 found, 0 not found
    RecordFile CustDbFile;
    RecordFile CustIxFile;
};

// The customer form's boxes txtAddress(0) to txtAddress(11): 0 number, 1 name, 2 and 3 address,
// 4 city, 5 state, 6 zip, 7 contact, 8 telephone, 9 fax, 10 and 11 comments.
using CustomerBoxes = std::array<std::string, 12>;

// Company mode is the customer menu's "PrgmOwnerDat": the record is the company's, at byte 1.
enum class CustomerFormMode { Customer, Company };

// What a procedure did: status tells a file failure apart; shown means CurrentCustomer was
// shown, so the form puts ShowCustomer(CurrentCustomer) into its boxes.
struct CustomerResult {
    FileStatus status;
    bool shown = false;
    bool numberRefused = false;  // a customer number outside 1 to 32766: nothing was written
};

FileStatus OpenCustomerFiles(const DataFolder& folder, const ProgramSettings& settings, CustomerFileState& state);
void CloseCustomerFiles(CustomerFileState& state);

// The entry at CustIxPos into CustIxEntry, its record into CurrentCustomer.
FileStatus ReadCustomerEntry(CustomerFileState& state);

// Each box gets its field without blanks at either end; box 0 the number right-aligned in 5.
CustomerBoxes ShowCustomer(const CustomerRecord& customer);
// The leading number of a box (leadingNumber) rounded down ("  12x" gives 12, "7.9" 7, "abc"
// 0), held to int range.
long LeadingNumber(const std::string& text);

// Boxes into CurrentCustomer, written at its entry's position. The first customer of an index
// holding only the company entry is appended (at byte 294 or later, where the company's record
// is missing) with its index entry at byte 7.
CustomerResult StoreCustomerRecord(CustomerFileState& state, const CustomerBoxes& boxes, CustomerFormMode mode);
// StoreCustomerRecord, then the entry moved to its number's place when the number changed.
CustomerResult SaveCustomer(CustomerFileState& state, const CustomerBoxes& boxes, CustomerFormMode mode);

// Direction +1 next, -1 previous, 0 the current entry again (whatever SearchText holds).
CustomerResult StepCustomer(CustomerFileState& state, int direction, const ProgramSettings& settings,
                            const ShowMessage& showMessage);
// By number while SearchText is empty, else by name fragment; sets CustFound.
CustomerResult FindCustomer(CustomerFileState& state, std::int16_t custNo, const ProgramSettings& settings,
                            const ShowMessage& showMessage);

}  // namespace qv
