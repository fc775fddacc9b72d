// The print flows run from the main menu on the offscreen platform with the program's own
// flows, dialog and message form (answered by a hook); every document is captured, compared
// with its golden pages, and the folder's files are checked by their bytes afterwards.
#include "printing/qt_print_flows.h"

#include "entry/spec_screens_load.h"
#include "matlist/materials_list.h"
#include "printing/frmPrtSel.h"
#include "shell/frmMbox.h"
#include "shell/frmMenu.h"
#include "shell/program.h"
#include "support/list_files.h"
#include "support/matlist_fixtures.h"
#include "support/print_jobs.h"
#include "support/records_builders.h"
#include "support/screens_fixtures.h"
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

struct MenuOnFolder {
    test::ScratchFolder scratch;
    test::CapturedJobs jobs;
    Messages requests;
    ScopedMessageAnswers answers{[this](const std::string& request) {
        requests.push_back(request);
        return MessageButton::Ok;
    }};
    Program program;
    std::unique_ptr<frmMenu> menu;

    MenuOnFolder()
    {
        program.CompanyInfo = test::sampleCompany();
        program.folder = std::make_unique<DataFolder>(scratch.path());
        program.makePrinter = jobs.factory();
        menu = std::make_unique<frmMenu>(program);
        QCursor::setPos(0, 0);
        menu->load();
        if (!test::showActive(*menu))
            ADD_FAILURE() << "main menu never became active";
    }
    // Shows the panel and clicks its button; a flow's dialog is handled by the action given.
    void run(MenuPanel panel, int button, std::function<void(frmPrtSel&)> inDialog)
    {
        menu->ShowMenu(panel == MenuPanel::Print ? "Print" : "Customer");
        test::whenModalShown([inDialog](QWidget* modal) {
            auto* dialog = qobject_cast<frmPrtSel*>(modal);
            if (!dialog) {
                ADD_FAILURE() << "the print dialog did not come up";
                if (modal)
                    modal->hide();
                return;
            }
            inDialog(*dialog);
        });
        QTest::mouseClick(menu->menuButton(panel, button), Qt::LeftButton);
    }
    std::map<std::string, std::vector<std::uint8_t>> files() const
    {
        std::map<std::string, std::vector<std::uint8_t>> all;
        for (const std::string& name : scratch.fileNames())
            all[name] = scratch.bytes(name);
        return all;
    }
    bool allClosed() const
    {
        return !program.customers.CustDbFile.isOpen() && !program.customers.CustIxFile.isOpen() &&
               !program.estimates.EstDbFile.isOpen() && !program.estimates.EstIxFile.isOpen();
    }
};

void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

TEST(PrintFlows, ListsFromTheMenuPrintTheirGoldens)
{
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
        const auto before = shown.files();
        shown.run(c.panel, c.button, [](frmPrtSel& dialog) { click(dialog.cmdPrintOK()); });
        ASSERT_EQ(shown.jobs.asked(), 1);
        EXPECT_EQ(test::withGoldenDate(shown.jobs.lines(1)), test::printingGoldenLines(c.golden));
        EXPECT_EQ(shown.jobs.job(1).documentsEnded(), 1);
        EXPECT_TRUE(shown.requests.empty());
        EXPECT_TRUE(shown.allClosed());
        EXPECT_EQ(shown.files(), before);
        EXPECT_TRUE(shown.menu->panelBox(c.panel)->isVisible());
    }
}

TEST(PrintFlows, CancelInTheDialogAsksForNoPrinter)
{
    MenuOnFolder shown;
    test::writeListFiles(shown.scratch, test::fiftyOneCustomers(), {});
    const auto before = shown.files();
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
    shown.run(MenuPanel::Print, 0, [](frmPrtSel& dialog) {
        for (int box : {0, 4, 6, 7})
            click(dialog.chkPlanDesc(box));
        click(dialog.cmdPrintOK());
    });
    ASSERT_EQ(shown.jobs.asked(), 1);
    EXPECT_EQ(test::withGoldenDate(shown.jobs.lines(1)),
              test::printingGoldenLines("worksheet_both_porch_carport_garage.txt"));
    EXPECT_TRUE(shown.requests.empty());
    EXPECT_FALSE(shown.program.specScreens.loaded());
    EXPECT_TRUE(shown.allClosed());
    EXPECT_EQ(shown.files(), before);
    EXPECT_EQ(shown.program.shell.pctPrintMenuTag, "Worksheet");
}

TEST(PrintFlows, WorksheetWithoutTheLineFileEndsWithTheScreensMessage)
{
    MenuOnFolder shown;
    auto dialogShown = std::make_shared<bool>(false);
    test::whenModalShown(
        [dialogShown](QWidget* modal) {
            if (auto* dialog = qobject_cast<frmPrtSel*>(modal)) {
                *dialogShown = true;
                dialog->hideForm();
            }
        },
        300);
    shown.menu->ShowMenu("Print");
    click(shown.menu->menuButton(MenuPanel::Print, 0));
    QTest::qWait(350);
    EXPECT_FALSE(*dialogShown);
    ASSERT_EQ(shown.requests.size(), 1u);
    EXPECT_NE(shown.requests[0].find("QVdata01.idx"), std::string::npos) << shown.requests[0];
    EXPECT_EQ(shown.jobs.asked(), 0);
    EXPECT_FALSE(shown.program.specScreens.loaded());
}

// The print picker's "&PRINT" on a stored estimate, the checklist given as a plain window.
struct PickerOnFolder {
    test::ScratchFolder scratch;
    test::CapturedJobs jobs;
    Messages requests;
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
        program.estimates.CurrentEstimate = test::crawlSpaceEstimate();
        program.customers.CurrentCustomer = test::sampleCustomer();
        program.checklist.txtPlanNbr = "A-100";
        program.shell.pctPrintMenuTag = "Estimate";
        checklist.setWindowTitle(QStringLiteral("Quorvant: Plan CheckList"));
        checklist.resize(600, 400);
    }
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
        captionWhilePrinting = picker.checklist.windowTitle();
        if (dialog->chkPrtSel(4)->isChecked())
            click(dialog->chkPrtSel(4));
        click(dialog->chkPrtSel(10));
        dialog->txtPrintCopies()->setFocus();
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
    picker.scratch.write("QVdata02.idx", {});
    printShownEstimate(picker.program, picker.checklist, picker.services());
    EXPECT_EQ(picker.requests.size(), 1u);
    EXPECT_EQ(picker.jobs.asked(), 0);
    EXPECT_FALSE(picker.program.specScreens.loaded());
    EXPECT_EQ(picker.checklist.windowTitle(), QStringLiteral("Quorvant: Plan CheckList"));
}

TEST(PrintFlows, ScreensPrintReturnsToTheSameScreen)
{
    PickerOnFolder picker;
    test::loadShipped(picker.program.specScreens, picker.program.estimates.CurrentEstimate,
                      test::existingEstimateRequest());
    picker.program.specScreens.CurrentScreen = 4;
    test::whenModalShown([](QWidget* modal) {
        if (auto* dialog = qobject_cast<frmPrtSel*>(modal))
            click(dialog->cmdPrintOK());
    });
    printFromScreens(picker.program, picker.checklist, picker.services());
    EXPECT_EQ(picker.jobs.asked(), 1);
    EXPECT_EQ(picker.program.specScreens.CurrentScreen, 4);
    EXPECT_EQ(picker.checklist.height(), 400);
}

}  // namespace
}  // namespace qv
