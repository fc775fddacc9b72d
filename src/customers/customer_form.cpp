/*
 * Drives the customer form's actions over the customer pair and leaves box texts, enabled flags
 * and a focus request for the window to mirror. Load makes an entry current and fills the boxes;
 * the finds and steps store the boxes before they move on, and Ok stores them and hides the form.
 * The current entry in the shared file state decides which record is meant, so a look-up that
 * moves it must be followed by a restore or a refresh. Load has to run first and Shown after it,
 * since an add on a file without customers waits for Shown. File failures come back as a status
 * and end in a message.
 */
#include "customers/customer_form.h"

#include "customers/customer_add_delete.h"
#include "base/text_rules.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace qv {

namespace {

// Str of a whole number: a blank where a plus sign would stand (" 42", "-5").
std::string numberText(double whole)
{
    // A number longer than 63 characters comes out cut; snprintf never writes past the buffer.
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", whole);
    return whole < 0 ? std::string(text) : " " + std::string(text);
}

std::int64_t indexLength(const CustomerFileState& state) { return state.CustIxFile.length(); }

}  // namespace

// The context is moved in, but its references still point at the caller's objects, which must
// outlive the form.
CustomerForm::CustomerForm(CustomerFormContext context) : context_(std::move(context)) {}

// Without a showMessage the text is dropped and the action goes on as if it had been shown.
void CustomerForm::message(std::string_view text)
{
    std::string request = notice(text, context_.settings.MessageTitle);
    if (context_.showMessage)
        context_.showMessage(request);
}

void CustomerForm::failure(const FileStatus& status) { message(status.describe()); }

CustomerFocus CustomerForm::takeFocusRequest() { return std::exchange(focusRequest_, CustomerFocus::Unchanged); }

// Every box is overwritten from the current record, so edits that must survive have to be saved
// before this call.
void CustomerForm::ShowCurrentCustomer() { boxes = ShowCustomer(context_.customers.CurrentCustomer); }

CustomerLoad CustomerForm::Load()
{
    CustomerFileState& files = context_.customers;
    auto failed = [&](const FileStatus& status) {
        failure(status);
        CloseCustomerFiles(files);
        return CustomerLoad::Failed;
    };
    if (auto status = OpenCustomerFiles(context_.folder, context_.settings, files); !status)
        return failed(status);
    files.SearchText.clear();
    // The starting place for customers; company mode below moves it to the company's own entry.
    files.CustIxPos = FirstCustomerPos;
    if (companyMode()) {
        helpContext_ = CompanyHelpContext;
        files.CustIxPos = CompanyEntryPos;
        if (indexLength(files) > 0) {
            if (auto status = ReadCustomerEntry(files); !status)
                return failed(status);
        } else {
            files.CurrentCustomer = {};
            files.CustRecPos = 1;
        }
    } else if (indexLength(files) > FirstCustomerPos) {
        if (auto status = ReadCustomerEntry(files); !status)
            return failed(status);
    } else if (context_.pctCustMenuTag == EditCustomerTag) {
        // Editing needs a customer, so the pair is closed again and the caller learns that there
        // is none.
        CloseCustomerFiles(files);
        return CustomerLoad::NoCustomers;
    } else {
        // An empty file normally asks for an add. After a delete has emptied it the marker
        // suppresses that, so removing the last customer does not at once append a new one.
        files.CurrentCustomer = {};
        if (deleteMarker_)
            deleteMarker_ = false;
        else
            addWaiting_ = true;
    }
    ShowCurrentCustomer();
    return CustomerLoad::Ready;
}

void CustomerForm::Shown()
{
    // The flag is cleared before the add runs, so a second Shown appends no second record.
    if (std::exchange(addWaiting_, false))
        AddNew();
}

// Returns false in every case, so a check can end by returning this call's result.
bool CustomerForm::refuseNumber(std::string_view text)
{
    message(text);
    EntryRejected = true;
    boxes[NumberBox].clear();
    focusRequest_ = CustomerFocus::Number;
    return false;
}

// The number of a customer being added: 1 to 32767 (Ok refuses 32767 later), and not in use.
bool CustomerForm::checkNewNumber()
{
    // The range is tested before rounding down: 0.5 is refused, not taken as 0, and whatever
    // passes fits 16 bits. "12.7" is looked up as 12.
    const double value = leadingNumber(boxes[NumberBox]);
    if (value < 1 || value > 32767)
        return refuseNumber(ReservedNumberText);
    CustomerFileState& files = context_.customers;
    const auto number = static_cast<std::int16_t>(std::floor(value));
    const auto position = files.CustIxPos;
    const auto entry = files.CustIxEntry;
    const auto recordPos = files.CustRecPos;
    const CustomerResult found = FindCustomer(files, number, context_.settings, context_.showMessage);
    // Whatever the look-up found, the customer being added stays the current one.
    files.CustIxPos = position;
    files.CustIxEntry = entry;
    files.CustRecPos = recordPos;
    // Tested after the position is put back, so a failed look-up leaves the added entry current
    // too.
    if (!found.status) {
        failure(found.status);
        EntryRejected = true;
        focusRequest_ = CustomerFocus::Number;
        return false;
    }
    // CustFound is -1 on a hit, and here a hit means the number is taken.
    if (files.CustFound != -1)
        return true;
    // The current record is emptied and shown before the refusal, because the refresh writes the
    // number box again and refuseNumber must clear it last.
    files.CurrentCustomer = {};
    ShowCurrentCustomer();
    return refuseNumber(NumberUsedText);
}

bool CustomerForm::LeaveField(int field)
{
    if (field == NumberBox) {
        if (findMode_) {
            const double value = leadingNumber(boxes[NumberBox]);
            // An empty or zero number starts no search and keeps find mode on, so the user can
            // move to the name box and search there.
            if (value > 0)
                findByNumber(value);
            return true;
        }
        // Browsing hands the focus on unchecked: a damaged number 0 on file must not trap it.
        if (!adding_ || Tag == CompanyModeTag)
            return true;
        return checkNewNumber();
    }
    if (field == NameBox && findMode_)
        findByName();
    return true;
}

// Called before the look-up, so a miss or a failure also ends in browsing. The loop relies on the
// enum's order: Delete to Ok is the range Find disabled, and Cancel stays as it was.
void CustomerForm::leaveFindMode()
{
    findMode_ = false;
    otherFieldsEnabled_ = true;
    for (int button = DeleteButton; button <= OkButton; ++button)
        buttonEnabled_[static_cast<std::size_t>(button)] = true;
    focusRequest_ = CustomerFocus::Next;
}

// Refills the boxes Find cleared by reading the entry at CustIxPos again; if that read fails they
// keep what they hold.
bool CustomerForm::showAgain()
{
    if (auto status = ReadCustomerEntry(context_.customers); !status) {
        failure(status);
        return false;
    }
    ShowCurrentCustomer();
    return true;
}

void CustomerForm::findByNumber(double value)
{
    CustomerFileState& files = context_.customers;
    leaveFindMode();
    // 70000 cast to 16 bits would become 4464 and could find a different customer, so it goes
    // straight to the not-found message.
    const double number = std::floor(value);
    // A number no customer can carry is never handed on wrapped to 16 bits.
    if (number <= 32767) {
        const CustomerResult result =
            FindCustomer(files, static_cast<std::int16_t>(number), context_.settings, context_.showMessage);
        if (!result.status) {
            failure(result.status);
            showAgain();
            return;
        }
        if (files.CustFound == -1) {
            ShowCurrentCustomer();
            return;
        }
    }
    message("End of file, Find unable to locate customer #" + numberText(number));
    showAgain();
}

void CustomerForm::findByName()
{
    CustomerFileState& files = context_.customers;
    files.SearchText = upperLatin1(trimBlanks(boxes[NameBox]));
    // A blank name leaves find mode on and sends the focus back to the number box.
    if (files.SearchText.empty()) {
        focusRequest_ = CustomerFocus::Number;
        return;
    }
    leaveFindMode();
    const CustomerResult result = FindCustomer(files, 0, context_.settings, context_.showMessage);
    if (!result.status) {
        failure(result.status);
        files.SearchText.clear();
        showAgain();
        return;
    }
    if (result.shown)
        ShowCurrentCustomer();
    // After a hit the search text is kept; the next Find clears it.
    if (files.CustFound != -1)
        files.SearchText.clear();
}

// Stores the shown customer before a find or a step. False when a file failed (told).
bool CustomerForm::saveShown()
{
    const CustomerResult result = SaveCustomer(context_.customers, boxes, CustomerFormMode::Customer);
    if (!result.status) {
        failure(result.status);
        return false;
    }
    // Only a damaged file shows a number outside 1 to 32766 while browsing: its edits are
    // not stored, and the user is told so; the find or the step still goes on.
    if (result.numberRefused)
        message(ReservedNumberText);
    return true;
}

void CustomerForm::Find()
{
    // The save must come before the boxes are cleared, and a second Find must not save the cleared
    // boxes.
    if (findMode_ || !saveShown())
        return;
    for (int button = DeleteButton; button <= OkButton; ++button)
        buttonEnabled_[static_cast<std::size_t>(button)] = false;
    otherFieldsEnabled_ = false;
    findMode_ = true;
    boxes[NumberBox].clear();
    boxes[NameBox].clear();
    context_.customers.SearchText.clear();
    focusRequest_ = CustomerFocus::Number;
}

void CustomerForm::step(int direction)
{
    if (findMode_ || !saveShown())
        return;
    const CustomerResult result =
        StepCustomer(context_.customers, direction, context_.settings, context_.showMessage);
    if (!result.status)
        failure(result.status);
    // Not tied to the status: a step that reports a failure may still have a record to show.
    if (result.shown)
        ShowCurrentCustomer();
}

CustomerFormEnd CustomerForm::Ok()
{
    if (findMode_)
        return CustomerFormEnd::Stays;
    const CustomerFormMode mode = companyMode() ? CustomerFormMode::Company : CustomerFormMode::Customer;
    if (mode == CustomerFormMode::Customer) {
        // checkNewNumber lets 32767 through, but this stricter limit does not. With 32766 as the
        // highest stored number, the next add suggests 32767, which still fits 16 bits.
        const double number = std::floor(leadingNumber(boxes[NumberBox]));
        if (number < 1 || number > LastCustomerNumber) {
            message(ReservedNumberText);
            return CustomerFormEnd::Stays;
        }
    }
    if (adding_) {
        // The number is checked again here because it may have changed since the box was last
        // left; the old rejection is cleared so the flag tells about this attempt.
        EntryRejected = false;
        if (Tag != CompanyModeTag && !checkNewNumber())
            return CustomerFormEnd::Stays;
    }
    const CustomerResult result = SaveCustomer(context_.customers, boxes, mode);
    if (!result.status) {
        failure(result.status);
        return CustomerFormEnd::Stays;
    }
    if (mode == CustomerFormMode::Company)
        context_.CompanyInfo = context_.customers.CurrentCustomer;
    // The caller copies the number and the name from the boxes: as stored, not as typed
    // ("12.7" stored as 12, a name cut at its width).
    ShowCurrentCustomer();
    // The entry is stored: a later Cancel must not drop another one.
    adding_ = false;
    return CustomerFormEnd::Hides;
}

// Clearing the menu tag also ends company mode, as companyMode reads that same string.
void CustomerForm::cancelSteps()
{
    context_.SkipEstimateSave = -1;
    context_.pctCustMenuTag.clear();
    boxes[NumberBox].clear();
}

CustomerFormEnd CustomerForm::Cancel()
{
    cancelSteps();
    // The flag drops even when the undo fails. AbortCustomerAdd removes whatever entry is last, so
    // a second run could take a stored customer.
    if (std::exchange(adding_, false))
        if (auto status = AbortCustomerAdd(context_.folder, context_.settings, context_.customers); !status)
            failure(status);
    return CustomerFormEnd::Hides;
}

void CustomerForm::AddNew()
{
    if (findMode_)
        return;
    // On a failure the form's state is untouched and browsing goes on.
    if (auto status = AddNewCustomer(context_.customers); !status) {
        failure(status);
        return;
    }
    adding_ = true;
    // The number box now shows the suggestion: with 41 as the last entry's number it offers 42.
    ShowCurrentCustomer();
    boxes[NameBox].clear();
    for (int button = AddNewButton; button <= CancelButton; ++button)
        buttonEnabled_[static_cast<std::size_t>(button)] = button == OkButton || button == CancelButton;
    focusRequest_ = CustomerFocus::Number;
}

CustomerFormEnd CustomerForm::Delete()
{
    CustomerFileState& files = context_.customers;
    // An index this short holds no customer behind the company, so there is nothing to delete.
    if (findMode_ || indexLength(files) <= FirstCustomerPos)
        return CustomerFormEnd::Stays;
    std::string question(DeleteQuestion);
    if (context_.showMessage)
        context_.showMessage(question);
    // The answer comes back in the string that carried the question.
    if (answerOf(question) != MessageAnswer::Yes)
        return CustomerFormEnd::Stays;

    // Taken before the removal, since the reload makes another entry current and the estimates are
    // found by this number.
    const std::int16_t number = files.CustIxEntry.CustIxNumber;
    const FileStatus removed = RemoveCurrentCustomer(context_.folder, context_.settings, files);
    const bool pairOpen = files.CustDbFile.isOpen() && files.CustIxFile.isOpen();
    // Only the reopening of the pair fails after the compaction took effect.
    const bool lostAfterCommit = !removed && !pairOpen && removed.op == FileOp::Open &&
                                 (removed.name == context_.settings.CustDbName ||
                                  removed.name == context_.settings.CustIxName);
    // The customer is still on file here. With the pair open the form can go on; otherwise it has
    // nothing to work with and hides.
    if (!removed && !lostAfterCommit) {
        message("The customer was not deleted: " + removed.describe());
        if (pairOpen)
            return CustomerFormEnd::Stays;
        cancelSteps();
        return CustomerFormEnd::Hides;
    }
    // Runs after the removal, also when the reopening failed, because the customer is gone either
    // way. A failure here does not bring the customer back.
    if (auto status = HandEstimatesToCompany(context_.folder, context_.settings, context_.estimates, number);
        !status)
        message("The customer was deleted, but its estimates keep its number: " + status.describe());
    if (lostAfterCommit) {
        failure(removed);
        CloseCustomerFiles(files);
        cancelSteps();
        return CustomerFormEnd::Hides;
    }

    files.CustIxPos = FirstCustomerPos;
    deleteMarker_ = true;
    // Load also returns Ready with an empty record when no customer is left, so the index length
    // is tested as well.
    if (Load() == CustomerLoad::Ready && files.CustIxFile.isOpen() && indexLength(files) > FirstCustomerPos) {
        const CustomerResult shown = StepCustomer(files, 0, context_.settings, context_.showMessage);
        if (!shown.status)
            failure(shown.status);
        if (shown.shown)
            ShowCurrentCustomer();
        return CustomerFormEnd::Stays;
    }
    cancelSteps();
    return CustomerFormEnd::Hides;
}

}  // namespace qv
