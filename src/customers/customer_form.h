// The customer form's state and rules: its load, the focus rule of the number box, the
// number check on leaving a box, find, next, previous, Ok, Cancel, add and delete, over the
// customer files. It holds the boxes' texts and which controls are enabled but no widget:
// frmAddress mirrors them, moves the focus where asked and shows messages through the
// ShowMessage it hands in.
#pragma once

#include "records/customer_file.h"
#include "records/estimate_file.h"
#include "base/message_text.h"
#include "base/program_settings.h"

#include <array>
#include <string>
#include <string_view>

namespace qv {

// The customer menu's Tag as the form reads it: company mode, and Edit Customer.
inline constexpr std::string_view CompanyModeTag = "PrgmOwnerDat";
inline constexpr std::string_view EditCustomerTag = "Existing";

inline constexpr int NumberBox = 0;
inline constexpr int NameBox = 1;
enum CustomerButton { DeleteButton, AddNewButton, FindButton, NextButton, PreviousButton, OkButton, CancelButton };

inline constexpr int CustomerHelpContext = 70;
inline constexpr int CompanyHelpContext = 230;

inline constexpr std::string_view CustomerStatusText =
    " TAB or SHIFT+TAB To Move; ENTER=Execute F1=Help ALT+F2=Calculator  ESC=Exit";
inline constexpr std::string_view ReservedNumberText = "The value 0 is reserved,  use a number from 1 to 32767!";
inline constexpr std::string_view NumberUsedText = "Customer Number Already Used! Please Re-Enter";
inline constexpr std::string_view DeleteQuestion = "2 Delete this Customer?";

// What the form works on, handed in by its caller.
struct CustomerFormContext {
    const DataFolder& folder;
    const ProgramSettings& settings;
    CustomerFileState& customers;
    EstimateFileState& estimates;  // opened and closed again by a delete's hand-over
    CustomerRecord& CompanyInfo;
    std::string& pctCustMenuTag;   // "PrgmOwnerDat" company mode, "Existing" Edit Customer
    int& SkipEstimateSave;
    ShowMessage showMessage;
};

// Ready: the files are open and the boxes hold a customer, the company or an empty record.
// NoCustomers: Edit Customer found none; both files are closed again. Failed: the files
// could not be opened or read; the message was shown, the files are closed.
enum class CustomerLoad { Ready, NoCustomers, Failed };

// Where the last action asks the focus to go.
enum class CustomerFocus { Unchanged, Number, Name, Next };

// Whether the form hides after an action (its caller's modal show then returns).
enum class CustomerFormEnd { Stays, Hides };

class CustomerForm {
public:
    explicit CustomerForm(CustomerFormContext context);

    // frmAddress.Tag: "Estimate", "Customer" or "PrgmOwnerDat"; only the last is tested, and
    // only by the number check. Load, Ok and the store go by the customer menu's Tag.
    std::string Tag;

    // Opens the files and makes a customer current; callable again (a delete reloads).
    CustomerLoad Load();
    // The form is shown: the add that a load on a file without customers asks for starts
    // only now, so a load that is never shown changes no file.
    void Shown();
    bool addWaiting() const { return addWaiting_; }

    // txtAddress(0) to txtAddress(11); the form writes what the user types into them.
    CustomerBoxes boxes;
    void ShowCurrentCustomer();

    bool fieldEnabled(int field) const { return field < 2 || otherFieldsEnabled_; }
    bool buttonEnabled(int button) const { return buttonEnabled_[static_cast<std::size_t>(button)]; }
    bool findMode() const { return findMode_; }
    bool adding() const { return adding_; }
    bool deleteMarker() const { return deleteMarker_; }
    bool companyMode() const { return context_.pctCustMenuTag == CompanyModeTag; }
    int helpContext() const { return helpContext_; }
    // Set when the number check refused the number.
    bool EntryRejected = false;

    // GotFocus of the number box: only an add or a find lets it keep the focus; otherwise it
    // passes on to the name box, so a stored customer's number is never edited.
    bool numberBoxKeepsFocus() const { return adding_ || findMode_; }
    // The focus the last action asked for, once.
    CustomerFocus takeFocusRequest();

    // The checks on leaving a box: false refuses the leave (the focus goes back to the box).
    bool LeaveField(int field);

    void Find();
    void Next() { step(1); }
    void Previous() { step(-1); }
    CustomerFormEnd Ok();
    // Closes without storing; an add in progress is undone.
    CustomerFormEnd Cancel();
    void AddNew();
    // Asks first; on Yes removes the shown customer, hands its estimates to customer 0 and
    // reloads. Hides as Cancel does when no customer is left or the files are lost.
    CustomerFormEnd Delete();

private:
    void message(std::string_view text);
    void failure(const FileStatus& status);
    bool refuseNumber(std::string_view text);
    bool checkNewNumber();
    void findByNumber(double value);
    void findByName();
    void leaveFindMode();
    void step(int direction);
    bool saveShown();
    bool showAgain();
    void cancelSteps();

    CustomerFormContext context_;
    std::array<bool, 7> buttonEnabled_{true, true, true, true, true, true, true};
    bool otherFieldsEnabled_ = true;
    bool findMode_ = false;      // Label1.Tag "LK"
    bool adding_ = false;        // cmdAddress(1).Tag "ADD"
    bool deleteMarker_ = false;  // cmdAddress(0).Tag "DELETE"
    bool addWaiting_ = false;
    int helpContext_ = CustomerHelpContext;
    CustomerFocus focusRequest_ = CustomerFocus::Unchanged;
};

}  // namespace qv
