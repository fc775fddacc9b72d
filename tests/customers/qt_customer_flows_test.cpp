// "&Edit Customer" and "Company &Info" run from the main menu on the offscreen platform, with
// the program's own flows and message form (answered by a hook); the files are checked by
// their bytes after each flow, and all four record files are closed.
#include "customers/qt_customer_flows.h"

#include "shell/frmMbox.h"
#include "shell/frmMenu.h"
#include "shell/program.h"
#include "support/customers_fixtures.h"
#include "support/menu_on_folder.h"
#include "support/ui_form_driver.h"

#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

using test::ByteVector;
using Messages = std::vector<std::string>;

// A data folder with the company and some customers, the program pointed at it, and the
// main menu shown with the program's own flows.
struct MenuOnFolder : test::MainMenuShown {
    test::CustomerFormFiles files;  // the folder and its pair; the program has its own state

    explicit MenuOnFolder(const std::vector<CustomerRecord>& customers) : files(customers)
    {
        program.CompanyInfo = test::customer(0, "MY COMPANY");
        show(std::make_unique<DataFolder>(files.scratch.path()));
    }
    // A sub-menu by its letter, then Enter on its first button, which runs the flow.
    void runFirstOf(char panelLetter)
    {
        // The target is asked for again before each key, because opening a sub-menu can move the
        // place that takes the typing. The last key returns only after the flow has ended, so a
        // test must register its whenModalShown hook before calling this.
        QTest::keyClicks(typingTarget(), QString(QChar(panelLetter)));
        QTest::keyClick(typingTarget(), Qt::Key_Return);
        QTest::keyClick(typingTarget(), Qt::Key_Return);
    }
};

// Gives null and a recorded failure when another window came up. ASSERT_ macros need a void
// function, so the caller has to test the pointer itself and return before touching the form.
frmAddress* customerForm(QWidget* modal)
{
    auto* form = qobject_cast<frmAddress*>(modal);
    if (!form)
        ADD_FAILURE() << "the customer form did not come up";
    return form;
}

// Should the customer form come up within a while, it is closed and the flag set (the flag
// outlives the test's scope).
std::shared_ptr<bool> closeAnyCustomerForm()
{
    auto formShown = std::make_shared<bool>(false);
    test::whenModalShown(
        [formShown](QWidget* modal) {
            if (auto* form = qobject_cast<frmAddress*>(modal)) {
                *formShown = true;
                // Hiding the form ends its modal run, so an unexpected form fails the test through
                // the flag and does not leave the key press waiting.
                form->hideForm();
            }
        },
        300);
    return formShown;
}

void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

TEST(CustomerFlows, EditCustomerOnACompanyOnlyFileSaysSoAndChangesNothing)
{
    MenuOnFolder shown({});
    const ByteVector db = shown.files.db();
    const ByteVector ix = shown.files.ix();
    const std::shared_ptr<bool> formShown = closeAnyCustomerForm();
    shown.runFirstOf('c');
    // The wait of 350 is longer than the 300 given to the closing hook, so a form that comes up
    // late is still counted before the flag is read.
    QTest::qWait(350);
    EXPECT_FALSE(*formShown);
    EXPECT_EQ(shown.requests, Messages{"0 No Customers in file to Edit!|Quorvant Help Notice"});
    EXPECT_EQ(shown.files.db(), db);
    EXPECT_EQ(shown.files.ix(), ix);
    EXPECT_TRUE(shown.allClosed());
    EXPECT_EQ(shown.program.shell.pctCustMenuTag, "");
}

TEST(CustomerFlows, EditCustomerFindEditDeleteWithEstimatesThenOk)
{
    // The numbers 1, 12 and 120 start with the same digits, so a search or a delete that matched
    // only part of a number would pick the wrong record or the wrong estimates.
    MenuOnFolder shown({test::customer(1, "ACME LUMBER"), test::customer(12, "TWELVE"), test::customer(120, "BIG")});
    shown.files.writeEstimates({test::estimate(12, "B-10"), test::estimate(120, "X-1"), test::estimate(0, "Z-9"),
                                test::estimate(12, "A-100")});
    const ByteVector estDb = shown.files.scratch.bytes("estimate.dbr");
    std::string tagDuringFlow;
    test::whenModalShown([&](QWidget* modal) {
        frmAddress* form = customerForm(modal);
        if (!form)
            return;
        // The tag is read while the form is up, since the other tests find it empty once their
        // flow is over.
        tagDuringFlow = shown.program.shell.pctCustMenuTag + "/" + form->Tag();
        EXPECT_FALSE(form->cmdAddress(AddNewButton)->isVisible());
        EXPECT_TRUE(form->cmdAddress(DeleteButton)->isVisible());
        EXPECT_EQ(ui::toLatin1(form->txtAddress(NameBox)->text()), "ACME LUMBER");
        click(form->cmdAddress(FindButton));
        QTest::keyClicks(form->txtAddress(NumberBox), "12");
        QTest::keyClick(form->txtAddress(NumberBox), Qt::Key_Tab);
        EXPECT_EQ(ui::toLatin1(form->txtAddress(NameBox)->text()), "TWELVE");
        click(form->cmdAddress(DeleteButton));
        // Once 12 is gone the form shows customer 1, not 120, so the edit that follows lands in
        // ACME's record.
        EXPECT_EQ(ui::toLatin1(form->txtAddress(NameBox)->text()), "ACME LUMBER");
        // Box 7 is the contact: "bob" typed here is read back from CustContact as "BOB", so lower
        // case is raised on the way to the file.
        form->txtAddress(7)->setFocus();
        QTest::keyClicks(form->txtAddress(7), "bob");
        click(form->cmdAddress(OkButton));
    });
    shown.runFirstOf('c');
    EXPECT_EQ(tagDuringFlow, "Existing/Customer");
    EXPECT_EQ(shown.requests, Messages{"2 Delete this Customer?"});
    EXPECT_TRUE(shown.allClosed());

    // Index positions count from 1 in steps of the 293-byte record: customer 0 at 1, customer 1 at
    // 1 + 293 = 294, customer 120 at 1 + 2 * 293 = 587. The deleted record leaves no gap in the
    // data file.
    EXPECT_EQ(shown.files.ix(), test::customerIx({{0, 1}, {1, 294}, {120, 587}}));
    const ByteVector db = shown.files.db();
    ASSERT_EQ(db.size(), 3 * CustomerRecordSize);
    const CustomerRecord acme = decodeCustomerRecord(ConstBytes(db).subspan(293, 293));
    EXPECT_EQ(trimBlanks(acme.CustName), "ACME LUMBER");
    EXPECT_EQ(trimBlanks(acme.CustContact), "BOB");
    EXPECT_EQ(decodeCustomerRecord(ConstBytes(db).subspan(586, 293)), test::customer(120, "BIG"));

    EXPECT_EQ(test::estimateKeys(shown.files.scratch.bytes("estimate.ix")),
              (std::vector<std::string>{padRight("    0A-100", 20), padRight("    0B-10", 20), padRight("    0Z-9", 20),
                                        padRight("  120X-1", 20)}));
    // The deleted customer's estimates stay in the file and pass to customer 0. Only the customer
    // number at the start of records 0 and 3, the two written for 12, may differ from the bytes
    // before; the estimate of 120 and the one already under 0 stay as they were.
    ByteVector expected = estDb;
    putInt16(expected, 0, 0);
    putInt16(expected, 3 * EstimateRecordSize, 0);
    EXPECT_EQ(shown.files.scratch.bytes("estimate.dbr"), expected);
}

TEST(CustomerFlows, AFailedLoadShowsItsMessageOnlyAndNoForm)
{
    for (char panel : {'c', 'u'}) {
        SCOPED_TRACE(panel == 'c' ? "Edit Customer" : "Company Info");
        MenuOnFolder shown({test::customer(1, "ACME LUMBER")});
        const ByteVector db = shown.files.db();
        // The fault is set when the menu is already up, so the open of customer.ix that fails is
        // the flow's own.
        shown.program.folder->faults = test::failNth(FileOp::Open, "customer.ix", 1);
        const std::shared_ptr<bool> formShown = closeAnyCustomerForm();
        shown.runFirstOf(panel);
        QTest::qWait(350);
        EXPECT_FALSE(*formShown);
        EXPECT_EQ(shown.requests, Messages{"0 Unable to open customer.ix (injected failure)|Quorvant Help Notice"});
        EXPECT_EQ(shown.files.db(), db);
        EXPECT_TRUE(shown.allClosed());
        EXPECT_EQ(shown.program.shell.pctCustMenuTag, "");
    }
}

TEST(CustomerFlows, CompanyInfoOkWritesCustomerZeroAndCancelWritesNothing)
{
    MenuOnFolder shown({test::customer(1, "ACME LUMBER")});
    const ByteVector ix = shown.files.ix();
    test::whenModalShown([&](QWidget* modal) {
        frmAddress* form = customerForm(modal);
        if (!form)
            return;
        EXPECT_EQ(form->windowTitle(), "Company Information");
        EXPECT_FALSE(form->txtAddress(NumberBox)->isVisible());
        EXPECT_FALSE(form->cmdAddress(FindButton)->isVisible());
        QLineEdit* name = form->txtAddress(NameBox);
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, "quorvant supply");
        click(form->cmdAddress(OkButton));
    });
    shown.runFirstOf('u');
    EXPECT_TRUE(shown.requests.empty());
    EXPECT_TRUE(shown.allClosed());
    EXPECT_EQ(shown.program.shell.pctCustMenuTag, "");
    const ByteVector db = shown.files.db();
    const CustomerRecord company = decodeCustomerRecord(ConstBytes(db).subspan(0, 293));
    EXPECT_EQ(trimBlanks(company.CustName), "QUORVANT SUPPLY");
    EXPECT_EQ(company.CustNumber, 0);
    EXPECT_EQ(shown.program.CompanyInfo, company);
    // The company keeps number 0 and its place, so rewriting its record must leave the index bytes
    // alone.
    EXPECT_EQ(shown.files.ix(), ix);

    test::whenModalShown([&](QWidget* modal) {
        frmAddress* form = customerForm(modal);
        if (!form)
            return;
        // The X changes the box before Escape, so a flow that saved on the way out would show up
        // in the file or in CompanyInfo.
        QTest::keyClicks(form->txtAddress(NameBox), "X");
        QTest::keyClick(form->txtAddress(NameBox), Qt::Key_Escape);
    });
    QTest::keyClick(shown.typingTarget(), Qt::Key_Return);  // "Company &Info" again
    EXPECT_EQ(shown.files.db(), db);
    EXPECT_EQ(shown.program.CompanyInfo, company);
    EXPECT_TRUE(shown.allClosed());
}

}  // namespace
}  // namespace qv
