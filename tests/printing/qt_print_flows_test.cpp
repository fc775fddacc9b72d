// The print flows run from the main menu on the offscreen platform with the program's own
// flows, dialog and message form (answered by a hook); every document is captured, compared
// with its golden pages, and the folder's files are checked by their bytes afterwards.
#include "printing/qt_print_flows.h"

#include "entry/spec_screens_load.h"
#include "matlist/materials_list.h"
#include "matlist/page_frame.h"
#include "records/byte_codec.h"
#include "printing/frmPrtSel.h"
#include "shell/frmMbox.h"
#include "shell/frmMenu.h"
#include "shell/program.h"
#include "support/list_files.h"
#include "support/matlist_fixtures.h"
#include "support/menu_on_folder.h"
#include "support/print_jobs.h"
#include "support/records_builders.h"
#include "support/screens_fixtures.h"
#include "support/ui_find_control.h"
#include "support/ui_form_driver.h"

#include <QCheckBox>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace qv {
namespace {

using Messages = std::vector<std::string>;
using test::findControl;

// The sample company, the menu on a scratch folder, every document captured; every message
// answered Ok.
struct MenuOnFolder : test::MainMenuShown {
    test::ScratchFolder scratch;
    test::CapturedJobs jobs;

    MenuOnFolder()
    {
        // The answer, company and printer factory are in place before show() opens the menu on the
        // folder, so whatever the menu starts from then on finds them.
        answerOf = test::answerOk;
        program.CompanyInfo = test::sampleCompany();
        // Each printer a flow asks for comes from jobs, which counts the requests in asked() and
        // numbers the captured documents from 1.
        program.makePrinter = jobs.factory();
        show(std::make_unique<DataFolder>(scratch.path()));
    }
    // Shows the panel and clicks its button; a flow's dialog is handled by the action given.
    void run(MenuPanel panel, int button, std::function<void(frmPrtSel&)> inDialog)
    {
        // Any panel other than Print is shown as Customer, so a case for a third panel needs its
        // own name here.
        menu.ShowMenu(panel == MenuPanel::Print ? "Print" : "Customer");
        // The action is armed before the click because a modal dialog keeps control inside the
        // click until it is closed; armed afterwards, it would come too late to press anything.
        test::whenModalShown([inDialog](QWidget* modal) {
            auto* dialog = qobject_cast<frmPrtSel*>(modal);
            if (!dialog) {
                ADD_FAILURE() << "the print dialog did not come up";
                // A modal other than the print dialog is hidden so that the click can return and
                // the test fails with a message instead of hanging. A null modal means that none
                // came up.
                if (modal)
                    modal->hide();
                return;
            }
            inDialog(*dialog);
        });
        QTest::mouseClick(menu.menuButton(panel, button), Qt::LeftButton);
    }
    // Maps each file name to its bytes, so one comparison of two snapshots catches a file that was
    // added, removed or changed.
    std::map<std::string, std::vector<std::uint8_t>> files() const
    {
        std::map<std::string, std::vector<std::uint8_t>> all;
        for (const std::string& name : scratch.fileNames())
            all[name] = scratch.bytes(name);
        return all;
    }
};

void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

TEST(PrintFlows, ListsFromTheMenuPrintTheirGoldens)
{
    // button is the index within the panel, and estimates selects which list files are written.
    // Both customer list cases name the same golden, so the two panels have to print identical
    // pages.
    struct Case { const char* name; MenuPanel panel; int button; const char* golden; bool estimates; };
    const Case cases[] = {
        {"Customer List of the Customer panel", MenuPanel::Customer, 1, "customer_list_51_customers.txt", false},
        {"Customer List of the Print panel", MenuPanel::Print, 3, "customer_list_51_customers.txt", false},
        {"Estimate List", MenuPanel::Print, 2, "estimate_list_three_customers.txt", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuOnFolder shown;
        if (c.estimates)
            test::writeListFiles(shown.scratch, test::threeListCustomers(), test::threeListEstimates());
        else
            test::writeListFiles(shown.scratch, test::fiftyOneCustomers(), {});
        // The snapshot is taken after the list files are written and the menu is open, so a
        // difference later can come only from the print flow.
        const auto before = shown.files();
        shown.run(c.panel, c.button, [](frmPrtSel& dialog) { click(dialog.cmdPrintOK()); });
        // This is an ASSERT because the lines below read job 1, which exists only if a printer was
        // asked for.
        ASSERT_EQ(shown.jobs.asked(), 1);
        // The lines pass through withGoldenDate before they are compared, since the flow is not
        // handed a date here. The worksheet's own test passes a fixed date and compares directly.
        EXPECT_EQ(test::withGoldenDate(shown.jobs.lines(1)), test::printingGoldenLines(c.golden));
        EXPECT_EQ(shown.jobs.job(1).documentsEnded(), 1);
        EXPECT_TRUE(shown.requests.empty());
        EXPECT_TRUE(shown.allClosed());
        EXPECT_EQ(shown.files(), before);
        EXPECT_TRUE(shown.menu.panelBox(c.panel)->isVisible());
    }
}

TEST(PrintFlows, CancelInTheDialogAsksForNoPrinter)
{
    MenuOnFolder shown;
    test::writeListFiles(shown.scratch, test::fiftyOneCustomers(), {});
    const auto before = shown.files();
    // Button 2 is the Estimate List. Cancelling it with asked() still 0 shows that the printer is
    // requested after the dialog's answer and not while the dialog is being opened.
    shown.run(MenuPanel::Print, 2, [](frmPrtSel& dialog) { click(dialog.cmdPrintCancel()); });
    EXPECT_EQ(shown.jobs.asked(), 0);
    EXPECT_TRUE(shown.allClosed());
    EXPECT_EQ(shown.files(), before);
}

TEST(PrintFlows, WorksheetFromTheMenuPrintsItsGolden)
{
    MenuOnFolder shown;
    test::writeScreenFiles(shown.scratch, test::shortCaptionLineFile(), test::shortPickListFile());
    const auto before = shown.files();
    // Boxes 0, 4, 6 and 7 are the one-story slab with attached garage, carport and porch. The part
    // choice is left as the dialog starts, and the golden holds both specifications and
    // measurements, so the test also pins that starting choice.
    shown.run(MenuPanel::Print, 0, [](frmPrtSel& dialog) {
        for (int box : {0, 4, 6, 7})
            click(dialog.chkPlanDesc(box));
        click(dialog.cmdPrintOK());
    });
    ASSERT_EQ(shown.jobs.asked(), 1);
    EXPECT_EQ(test::withGoldenDate(shown.jobs.lines(1)),
              test::printingGoldenLines("worksheet_both_porch_carport_garage.txt"));
    EXPECT_TRUE(shown.requests.empty());
    // Once the flow is over, the program's own screens must not be left loaded, or a later entry
    // would find the worksheet's screens in place.
    EXPECT_FALSE(shown.program.specScreens.loaded());
    EXPECT_TRUE(shown.allClosed());
    EXPECT_EQ(shown.files(), before);
    EXPECT_EQ(shown.program.shell.pctPrintMenuTag, "Worksheet");
}

TEST(PrintFlows, WorksheetWithoutTheLineFileEndsWithTheScreensMessage)
{
    MenuOnFolder shown;
    // The flag is shared with the hook rather than captured by reference, so the hook can still
    // write to it if it runs after this function's locals are gone.
    auto dialogShown = std::make_shared<bool>(false);
    test::whenModalShown(
        [dialogShown](QWidget* modal) {
            if (auto* dialog = qobject_cast<frmPrtSel*>(modal)) {
                *dialogShown = true;
                // Should the dialog appear after all, it is closed at once so that the click
                // returns and the flag reports the failure.
                dialog->hideForm();
            }
        },
        300);
    shown.menu.ShowMenu("Print");
    click(shown.menu.menuButton(MenuPanel::Print, 0));
    // The wait of 350 is longer than the 300 given to the hook, so the hook has had its turn
    // before the flag is read.
    QTest::qWait(350);
    EXPECT_FALSE(*dialogShown);
    // The scratch folder received no screen files, so the load fails and the flow ends with one
    // message that names the line file, before any dialog or printer.
    ASSERT_EQ(shown.requests.size(), 1u);
    EXPECT_NE(shown.requests[0].find("QVdata01.idx"), std::string::npos) << shown.requests[0];
    EXPECT_EQ(shown.jobs.asked(), 0);
    EXPECT_FALSE(shown.program.specScreens.loaded());
}

// A stored estimate's folder: the supplied screen files, prices, customers 7 and 12, and the
// estimates of both.
void writePickerFolder(test::ScratchFolder& scratch)
{
    test::writeShippedScreenFiles(scratch);
    std::string prices;
    // The price file is built as one string of consecutive price lines and written as raw bytes.
    for (const test::PriceItemSpec& item : test::samplePriceItems())
        prices += test::priceLine(item);
    scratch.write("qvdata03.db", test::bytesOf(prices));
    // The adjustments' file, which the materials list would otherwise create empty.
    scratch.write("qvdata04.dat", {});
    // Pins the customer number of the first estimate, because the tests rely on it belonging to
    // the customer on file while the second one belongs to nobody.
    EXPECT_EQ(test::crawlSpaceEstimate().CustomerNumber, 7);
    EstimateRecord second = test::slabEstimate();
    second.CustomerNumber = 9;  // no customer 9 on file
    // The plan number is padded to 15 characters like a stored field; its text is unique in the
    // folder, so finding it in the output identifies the second estimate.
    second.PlanNumber = padRight("Z-900", 15);
    test::writeListFiles(scratch, {test::sampleCustomer(), test::person(12, "TWELVE BUILDERS")},
                         {test::crawlSpaceEstimate(), second});
}

TEST(PrintFlows, EstimatesPickerPrintsTwoCopiesAndStaysOpen)
{
    MenuOnFolder shown;
    writePickerFolder(shown.scratch);
    const auto before = shown.files();
    std::uint16_t mask = 0;
    EstimateRecord printed;
    CustomerRecord customer;
    bool pickerOpenAfter = false;
    shown.menu.ShowMenu("Print");
    // Two hooks are nested: this one runs when the picker is up and arms a second one for the
    // print dialog that opens above it. Capturing locals by reference works because the click that
    // opens the picker returns only after the picker is cancelled.
    test::whenModalShown([&](QWidget* checklist) {
        if (!checklist) {
            ADD_FAILURE() << "no picker";
            return;
        }
        auto* print = findControl<QPushButton>(*checklist, "cmdOk");
        EXPECT_EQ(print->text(), QStringLiteral("&PRINT"));
        // The picker is the checklist window in another role: its OK button reads PRINT, and
        // deleting and changing are hidden while paging stays available.
        EXPECT_FALSE(findControl<QPushButton>(*checklist, "cmdDelete")->isVisible());
        EXPECT_FALSE(findControl<QPushButton>(*checklist, "cmdchange")->isVisible());
        EXPECT_TRUE(findControl<QPushButton>(*checklist, "cmdnext")->isVisible());
        test::whenModalShown([&](QWidget* modal) {
            auto* dialog = qobject_cast<frmPrtSel*>(modal);
            if (!dialog) {
                ADD_FAILURE() << "no print dialog";
                return;
            }
            // The records are copied while the dialog is open, because they are what the copies
            // will be printed from and the program may hold others once the picker is closed.
            printed = shown.program.estimates.CurrentEstimate;
            customer = shown.program.customers.CurrentCustomer;
            // Box 4 is clicked only when it is ticked, so it ends up clear whatever the dialog
            // starts with. Box 10 gets one plain click.
            if (dialog->chkPrtSel(4)->isChecked())
                click(dialog->chkPrtSel(4));
            click(dialog->chkPrtSel(10));
            dialog->txtPrintCopies()->setFocus();
            // Entering the box selects its text once the focus event is through; type over it.
            EXPECT_TRUE(test::eventually([&] {
                return dialog->txtPrintCopies()->selectedText() == dialog->txtPrintCopies()->text();
            }));
            // The 2 replaces the selected text. Without waiting for the selection it would be
            // added to the digits already there and ask for a different number of copies.
            QTest::keyClicks(dialog->txtPrintCopies(), "2");
            click(dialog->cmdPrintOK());
        });
        click(print);
        // The click returns after the dialog has closed and the copies are printed, so the mask
        // now holds the choice they were made with.
        mask = shown.program.printing.PrintSelectMask;
        pickerOpenAfter = checklist->isVisible();
        // Cancelling the picker ends its modal loop; without it the click on the menu button would
        // not return.
        click(findControl<QPushButton>(*checklist, "cmdCancel"));
    });
    click(shown.menu.menuButton(MenuPanel::Print, 1));
    EXPECT_TRUE(pickerOpenAfter);
    // Box n stands for bit n of the mask: 16 is box 4 and 1024 is box 10. Of the two, only 1024
    // may remain, which confirms both clicks.
    EXPECT_EQ(mask & (16 | 1024), 1024);
    // Every copy asks for a printer of its own, so two copies give two separate documents rather
    // than one document of double length.
    ASSERT_EQ(shown.jobs.asked(), 2);
    EXPECT_EQ(trimBlanks(customer.CustName), "JOHN SAMPLE");
    // Each copy is what one run of the materials list prints from the same input and mask.
    PageCapturePrinter direct;
    PriceTables prices;
    FormulaAdjustments adjustments;
    SpecScreens screens;
    // The load is given a copy, so the estimate captured from the dialog stays as it was for the
    // direct run below.
    EstimateRecord loaded = printed;
    ASSERT_TRUE(LoadSpecScreens(*shown.program.folder, test::existingEstimateRequest(), loaded, screens).loaded);
    // The grade names come from the first pick list of the screens. at() throws if the list is
    // shorter than the array, rather than reading past its end.
    FramingGradeNames grades{};
    for (std::size_t i = 0; i < grades.size(); ++i)
        grades[i] = screens.list(0).entries.at(i);
    // The direct run gets the captured records, the same folder and the same mask, so any
    // difference from the copies comes from the flow around the report.
    MaterialsListInput input{printed, customer, shown.program.CompanyInfo, prices, adjustments, grades,
                             *shown.program.folder, {}, "Quorvant Help Notice", PageHeaderDate()};
    ReportState state;
    ASSERT_EQ(PrintMaterialsList(mask, input, direct, state), MaterialsListResult::Printed);
    for (int copy = 1; copy <= 2; ++copy) {
        SCOPED_TRACE(copy);
        EXPECT_EQ(shown.jobs.lines(copy), test::captureLines(direct));
        EXPECT_EQ(shown.jobs.job(copy).documentsEnded(), 1);
    }
    // Two empty documents would also be equal, so this makes sure that the copies contain priced
    // sections.
    EXPECT_GT(test::countLinesWith(shown.jobs.lines(1), "Sub Total for"), 0);
    EXPECT_TRUE(shown.requests.empty());
    EXPECT_TRUE(shown.allClosed());
    EXPECT_EQ(shown.program.shell.SkipEstimateSave, 0);
    EXPECT_EQ(shown.program.shell.pctEstMenuTag, "");
    EXPECT_FALSE(shown.program.specScreens.loaded());
    // This is why the adjustments' file was written beforehand: created during printing, it would
    // show up as a difference here.
    EXPECT_EQ(shown.files(), before);
}

TEST(PrintFlows, EstimatesPickerOnACustomerNotOnFilePrintsNoOtherCustomersBlock)
{
    MenuOnFolder shown;
    writePickerFolder(shown.scratch);
    shown.menu.ShowMenu("Print");
    test::whenModalShown([&](QWidget* checklist) {
        if (!checklist)
            return;
        // The second estimate, of customer 9, shown after customer 7's.
        click(findControl<QPushButton>(*checklist, "cmdnext"));
        // The hook is armed after paging to the second estimate and just before PRINT, so the next
        // modal it meets is the print dialog.
        test::whenModalShown([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<frmPrtSel*>(modal))
                click(dialog->cmdPrintOK());
        });
        click(findControl<QPushButton>(*checklist, "cmdOk"));
        click(findControl<QPushButton>(*checklist, "cmdCancel"));
    });
    click(shown.menu.menuButton(MenuPanel::Print, 1));
    ASSERT_EQ(shown.jobs.asked(), 1);
    const std::vector<std::string> lines = shown.jobs.lines(1);
    // The plan number proves that the second estimate was printed. The next two checks prove that
    // customer 7, whose estimate was shown just before, left neither name nor street on it.
    EXPECT_GT(test::countLinesWith(lines, "Z-900"), 0);
    EXPECT_EQ(test::countLinesWith(lines, "JOHN SAMPLE"), 0);
    EXPECT_EQ(test::countLinesWith(lines, "12 OAK STREET"), 0);
    EXPECT_TRUE(shown.allClosed());
}

// The print picker's "&PRINT" on a stored estimate, the checklist given as a plain window.
struct PickerOnFolder {
    test::ScratchFolder scratch;
    test::CapturedJobs jobs;
    Messages requests;
    // The hook writes to requests through this, so requests is declared before it and outlives it,
    // and the fixture must stay where it was built. The program is declared later and so is
    // destroyed while messages are still answered.
    ScopedMessageAnswers answers{[this](const std::string& request) {
        requests.push_back(request);
        return MessageButton::Ok;
    }};
    Program program;
    QWidget checklist;
    int printerDialogs = 0;

    PickerOnFolder()
    {
        program.CompanyInfo = test::sampleCompany();
        program.folder = std::make_unique<DataFolder>(scratch.path());
        program.makePrinter = jobs.factory();
        test::writeShippedScreenFiles(scratch);
        std::string prices;
        for (const test::PriceItemSpec& item : test::samplePriceItems())
            prices += test::priceLine(item);
        scratch.write("qvdata03.db", test::bytesOf(prices));
        // The current records are set directly instead of being read through a picker, so these
        // tests exercise the printing from the point where an estimate is already shown.
        program.estimates.CurrentEstimate = test::crawlSpaceEstimate();
        program.customers.CurrentCustomer = test::sampleCustomer();
        program.checklist.txtPlanNbr = "A-100";
        program.shell.pctPrintMenuTag = "Estimate";
        checklist.setWindowTitle(QStringLiteral("Quorvant: Plan CheckList"));
        // The height of 400 is checked after printing, to show that the window gets its size back.
        checklist.resize(600, 400);
    }
    // The date is fixed here, so the comparison run can be given the same text and no date has to
    // be replaced.
    PrintReportServices services()
    {
        FormServices forms;
        forms.showMessage = messageForm();
        forms.messageTitle = "Quorvant Help Notice";
        return {forms, [this] { ++printerDialogs; }, "12-19-2026"};
    }
};

TEST(PrintFlows, PickerPrintsTwoCopiesLikeTheMaterialsListItself)
{
    PickerOnFolder picker;
    std::uint16_t mask = 0;
    QString captionWhilePrinting;
    test::whenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<frmPrtSel*>(modal);
        if (!dialog)
            return;
        // The caption is read inside the hook because the plan number stands there only while
        // printing is under way; afterwards the former title must be back.
        captionWhilePrinting = picker.checklist.windowTitle();
        if (dialog->chkPrtSel(4)->isChecked())
            click(dialog->chkPrtSel(4));
        click(dialog->chkPrtSel(10));
        dialog->txtPrintCopies()->setFocus();
        EXPECT_TRUE(test::eventually([&] {
            return dialog->txtPrintCopies()->selectedText() == dialog->txtPrintCopies()->text();
        }));
        QTest::keyClicks(dialog->txtPrintCopies(), "2");
        click(dialog->cmdPrintOK());
    });
    printShownEstimate(picker.program, picker.checklist, picker.services());
    mask = picker.program.printing.PrintSelectMask;
    EXPECT_EQ(captionWhilePrinting, QStringLiteral("Plan Number: A-100"));
    EXPECT_EQ(picker.checklist.windowTitle(), QStringLiteral("Quorvant: Plan CheckList"));
    EXPECT_EQ(picker.checklist.height(), 400);
    EXPECT_EQ(mask & (16 | 1024), 1024);
    ASSERT_EQ(picker.jobs.asked(), 2);
    // Each copy is what one run of the materials list prints from the same input and mask.
    PageCapturePrinter direct;
    CustomerRecord customer = test::sampleCustomer();
    PriceTables prices;
    FormulaAdjustments adjustments;
    FramingGradeNames grades{};
    SpecScreens screens;
    EstimateRecord loaded = test::crawlSpaceEstimate();
    ASSERT_TRUE(LoadSpecScreens(*picker.program.folder, test::existingEstimateRequest(), loaded, screens).loaded);
    for (std::size_t i = 0; i < grades.size(); ++i)
        grades[i] = screens.list(0).entries.at(i);
    MaterialsListInput input{picker.program.estimates.CurrentEstimate, customer, picker.program.CompanyInfo, prices,
                             adjustments, grades, *picker.program.folder, {}, "Quorvant Help Notice", "12-19-2026"};
    ReportState state;
    ASSERT_EQ(PrintMaterialsList(mask, input, direct, state), MaterialsListResult::Printed);
    // With box 4 clear and box 10 ticked, the copies must have sub totals but no ROOF SYSTEM line.
    EXPECT_GT(test::countLinesWith(picker.jobs.lines(1), "Sub Total for"), 0);
    EXPECT_EQ(test::countLinesWith(picker.jobs.lines(1), "ROOF SYSTEM"), 0);
    for (int copy = 1; copy <= 2; ++copy) {
        SCOPED_TRACE(copy);
        EXPECT_EQ(picker.jobs.lines(copy), test::captureLines(direct));
        EXPECT_EQ(picker.jobs.job(copy).documentsEnded(), 1);
    }
    EXPECT_FALSE(picker.program.specScreens.loaded());
    EXPECT_TRUE(picker.requests.empty());
}

TEST(PrintFlows, PickerWithARefusedLoadPrintsNothing)
{
    PickerOnFolder picker;
    // Overwrites one of the supplied screen files with no bytes, which makes the load refuse the
    // folder.
    picker.scratch.write("QVdata02.idx", {});
    // No hook is armed, since the refusal has to come before the dialog. The outcome is one
    // message, no printer and the window's title unchanged.
    printShownEstimate(picker.program, picker.checklist, picker.services());
    EXPECT_EQ(picker.requests.size(), 1u);
    EXPECT_EQ(picker.jobs.asked(), 0);
    EXPECT_FALSE(picker.program.specScreens.loaded());
    EXPECT_EQ(picker.checklist.windowTitle(), QStringLiteral("Quorvant: Plan CheckList"));
}

TEST(PrintFlows, ScreensPrintReturnsToTheSameScreen)
{
    PickerOnFolder picker;
    // The screens are loaded beforehand because this print starts from within the entry. Screen 4
    // is made current so that a return to any other screen would be noticed.
    test::loadShipped(picker.program.specScreens, picker.program.estimates.CurrentEstimate,
                      test::existingEstimateRequest());
    picker.program.specScreens.CurrentScreen = 4;
    test::whenModalShown([](QWidget* modal) {
        if (auto* dialog = qobject_cast<frmPrtSel*>(modal))
            click(dialog->cmdPrintOK());
    });
    // Through the entry's hook, as the screens' Print calls it.
    withPrintHooks({}, picker.services()).printScreens(picker.program, picker.checklist);
    EXPECT_EQ(picker.jobs.asked(), 1);
    EXPECT_EQ(picker.program.specScreens.CurrentScreen, 4);
    EXPECT_EQ(picker.checklist.height(), 400);
}

}  // namespace
}  // namespace qv
