// The start form and Main: colours, the rebuild with its text on screen, "&Start ", the
// company record, and a working folder that cannot hold the record files.
#include "shell/frmStart.h"

#include "shell/frmMbox.h"
#include "shell/program.h"
#include "shell/qt_main.h"
#include "support/scratch_folder.h"
#include "support/ui_form_driver.h"
#include "ui/colours.h"

#include <QLabel>
#include <QPushButton>
#include <QWindow>
#include <gtest/gtest.h>

namespace qv {
namespace {

// The rebuild callback fills this in and the test reads it afterwards. Each visibility flag starts
// at the opposite of the value the test expects, so a callback that never ran cannot pass for one
// that saw the right screen.
struct SeenDuringRebuild {
    bool formVisible = false;
    bool pleaseWaitVisible = false;
    bool startVisible = true;
    int runs = 0;
};

TEST(frmStart, RebuildRunsOnceWithThePleaseWaitTextShown)
{
    ColourSettings colours;
    SeenDuringRebuild seen;
    // The callback is handed to the constructor of the very form it inspects, so it reaches the
    // form through this pointer. The lambda captures the pointer by reference and sees the value
    // assigned after construction; until then it is null, so a rebuild must not start inside the
    // constructor.
    frmStart* self = nullptr;
    frmStart form(colours, [&] {
        ++seen.runs;
        seen.formVisible = self->isVisible();
        seen.pleaseWaitVisible = self->pleaseWait()->isVisible();
        seen.startVisible = self->startButton()->isVisible();
        return FileStatus{};
    }, {}, "Quorvant Help Notice");
    self = &form;
    form.load();
    ASSERT_TRUE(test::showActive(form));
    // An active form does not mean a finished rebuild. The wait has to come before the checks on
    // what the callback recorded.
    EXPECT_TRUE(test::eventually([&] { return form.rebuildDone(); }));

    EXPECT_EQ(seen.runs, 1);
    EXPECT_TRUE(seen.formVisible);
    EXPECT_TRUE(seen.pleaseWaitVisible);
    EXPECT_FALSE(seen.startVisible);
    EXPECT_EQ(form.pleaseWait()->text(), QStringLiteral("Re-Indexing Data Files. Please Wait. "));

    // Once the rebuild is over the two widgets change places: the wait text goes, and Start
    // appears enabled and with the focus, so the keyboard can answer the form at once.
    EXPECT_FALSE(form.pleaseWait()->isVisible());
    EXPECT_TRUE(form.startButton()->isVisible());
    EXPECT_TRUE(form.startButton()->isEnabled());
    EXPECT_EQ(form.startButton()->text(), QStringLiteral("&Start "));
    EXPECT_TRUE(form.startButton()->hasFocus());
    EXPECT_FALSE(form.titlePicture()->isEnabled());
    QTest::qWait(400);  // past the fallback trigger: still one run
    EXPECT_EQ(seen.runs, 1);
}

// On a real display the window is exposed some time after the show; a rebuild started
// before that runs with nothing on screen.
TEST(frmStart, RebuildWaitsUntilTheFormIsOnScreen)
{
    ColourSettings colours;
    bool exposedAtRebuild = false;
    int runs = 0;
    frmStart* self = nullptr;
    frmStart form(colours, [&] {
        ++runs;
        // windowHandle() is null until Qt has created the native window, so it is tested before
        // isExposed() is asked.
        exposedAtRebuild = self->windowHandle() && self->windowHandle()->isExposed();
        return FileStatus{};
    }, {}, "Quorvant Help Notice");
    self = &form;
    form.load();
    // With this attribute Qt counts the widget as visible although nothing reaches the display.
    // That separates "shown" from "exposed", and the rebuild has to wait for the second.
    form.setAttribute(Qt::WA_DontShowOnScreen);  // shown, but not yet on screen
    form.show();
    QTest::qWait(600);  // past the trigger that starts the rebuild without the focus
    EXPECT_EQ(runs, 0);

    // The attribute takes effect when a widget is shown, so the form is hidden before it is
    // changed and then shown again. The run count of 1 below also covers the first show: its
    // elapsed wait must not add a second rebuild.
    form.hide();
    form.setAttribute(Qt::WA_DontShowOnScreen, false);
    form.show();
    EXPECT_TRUE(test::eventually([&] { return form.rebuildDone(); }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(exposedAtRebuild);
}

TEST(frmStart, LoadSetsTheColourSettings)
{
    // These start values differ from all the expected ones, so the checks hold only if load()
    // writes through to the caller's object. The form is never shown here; load() alone has to set
    // the colours and the title.
    ColourSettings colours{{0x1, 0x2}, 0x3};
    frmStart form(colours, {}, {}, "Quorvant Help Notice");
    form.load();
    EXPECT_EQ(colours.ColorScheme[0], 0xC0C0C0u);
    EXPECT_EQ(colours.ColorScheme[1], 0xFFFFFFu);
    EXPECT_EQ(colours.ComboColor, 0xFFFF00u);
    EXPECT_EQ(ui::backColour(form.titlePicture()), 0xFFFFFFu);
    EXPECT_EQ(ui::backColour(form.pleaseWait()), 0xC0C0C0u);
    EXPECT_EQ(form.windowTitle(), QStringLiteral(" Quorvant Material Estimator "));
}

TEST(frmStart, EnterOnStartEndsTheModalShow)
{
    ColourSettings colours;
    frmStart form(colours, [] { return FileStatus{}; }, {}, "Quorvant Help Notice");
    bool pressed = false;
    // The handler is registered before showModal(), which does not return until the form has
    // ended. It waits for the focus first, because Start is hidden while the rebuild runs and a
    // key sent too early would be lost.
    test::whenModalShown([&](QWidget*) {
        EXPECT_TRUE(test::eventually([&] { return form.startButton()->hasFocus(); }));
        QTest::keyClick(form.startButton(), Qt::Key_Return);
        pressed = true;
    });
    form.showModal();
    // This shows that the key press ended the form, not the form itself. A default FileStatus
    // counts as success, hence the true status below.
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.rebuildStatus());
}

TEST(frmStart, AltSPressesStartAndEscOrCloseDoNothing)
{
    ColourSettings colours;
    frmStart form(colours, [] { return FileStatus{}; }, {}, "Quorvant Help Notice");
    form.load();
    ASSERT_TRUE(test::showActive(form));
    EXPECT_TRUE(test::eventually([&] { return form.startButton()->hasFocus(); }));
    QTest::keyClick(form.startButton(), Qt::Key_Escape);
    // QWidget::close() returns false when the widget refuses the close event, so the form must
    // stay up after both Escape and a close request.
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    // Alt+S comes from the ampersand in "&Start ". It is sent to the form and not to the button,
    // so it takes the shortcut route.
    QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(test::eventually([&] { return !form.isVisible(); }));
}

TEST(frmStart, FailedRebuildIsShownAndEndsTheForm)
{
    ColourSettings colours;
    std::vector<std::string> shown;
    frmStart form(
        colours, [] { return FileStatus::failure(FileOp::Write, "customer.ix", "No space left on device"); },
        [&](std::string& messageText) {
            // The request is copied before the answer is written into it. The callback owns the
            // second character: "0 text" becomes "01text", where 1 is the code for OK, and the
            // copy keeps the text as it was asked.
            shown.push_back(messageText);
            messageText[1] = '1';
        },
        "Quorvant Help Notice");
    // Nothing is set up to press Start, so this call returns only because the failed rebuild ends
    // the form by itself.
    form.showModal();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "0 " + FileStatus::failure(FileOp::Write, "customer.ix", "No space left on device").describe() +
                            "|Quorvant Help Notice");
    EXPECT_FALSE(form.rebuildStatus());
    EXPECT_FALSE(form.startButton()->isVisible());
}

// Stands in for the main menu: notes that Main got there and whether a customer file was open.
struct MenuReached {
    int times = 0;
    bool customerFileOpen = false;
    MainMenuStep step()
    {
        // The step keeps a pointer to this object, so the MenuReached must outlive the Main call
        // that receives it. Counts add up when one object serves several runs.
        return [this](Program& program) {
            ++times;
            customerFileOpen = program.customers.CustDbFile.isOpen() || program.customers.CustIxFile.isOpen();
        };
    }
};

// Main with the start form answered by its Start button.
int runMainPressingStart(Program& program, std::unique_ptr<DataFolder> folder, MenuReached& menu)
{
    // Main builds the start form itself, so the button is found by its object name, and the hook
    // must be in place before Main shows the form. Start is hidden during the rebuild, so the
    // click waits until it is visible.
    test::whenModalShown([](QWidget* form) {
        auto* start = form ? form->findChild<QPushButton*>(QStringLiteral("cmdOk")) : nullptr;
        if (!start)
            return;
        EXPECT_TRUE(test::eventually([&] { return start->isVisible(); }));
        start->click();
    });
    return Main(program, std::move(folder), menu.step());
}

TEST(Main, FirstStartCreatesTheCompanyRecordAndASecondWritesNothing)
{
    test::ScratchFolder scratch;
    Program program;
    MenuReached menu;
    ASSERT_EQ(runMainPressingStart(program, std::make_unique<DataFolder>(scratch.path()), menu), 0);
    EXPECT_EQ(menu.times, 1);
    EXPECT_FALSE(menu.customerFileOpen);
    EXPECT_EQ(test::hexDump(scratch.bytes("customer.ix")), "00 00 01 00 00 00");
    EXPECT_EQ(scratch.bytes("customer.db"), std::vector<std::uint8_t>(293, 0));
    EXPECT_EQ(program.CompanyInfo, CustomerRecord{});
    EXPECT_EQ(program.customers.CurrentCustomer, CustomerRecord{});
    EXPECT_EQ(program.folder->directory(), scratch.path());
    EXPECT_EQ(program.colours.ComboColor, 0xFFFF00u);

    // The bytes are kept after the first start. The second run uses a fresh Program on the same
    // folder, so it depends on what the first left on disk and must leave both files as they are.
    const auto ix = scratch.bytes("customer.ix");
    const auto db = scratch.bytes("customer.db");
    Program again;
    ASSERT_EQ(runMainPressingStart(again, std::make_unique<DataFolder>(scratch.path()), menu), 0);
    EXPECT_EQ(scratch.bytes("customer.ix"), ix);
    EXPECT_EQ(scratch.bytes("customer.db"), db);
}

TEST(Main, RecordFilesThatCannotBeOpenedEndTheProgramWithAMessage)
{
    test::ScratchFolder scratch;
    std::vector<std::string> asked;
    ScopedMessageAnswers answers([&](const std::string& request) {
        asked.push_back(request);
        return MessageButton::Ok;
    });
    auto folder = std::make_unique<DataFolder>(scratch.path());
    // Every open in this folder fails, whichever file is asked for.
    folder->faults.fails = [](FileOp op, std::string_view) { return op == FileOp::Open; };
    Program program;
    // The failure can end the form before Start ever appears, so the click here is conditional.
    // runMainPressingStart would instead report a hidden button as a test failure.
    test::whenModalShown([](QWidget* form) {
        if (auto* start = form ? form->findChild<QPushButton*>(QStringLiteral("cmdOk")) : nullptr; start && start->isVisible())
            start->click();
    }, 1000);
    MenuReached menu;
    EXPECT_EQ(Main(program, std::move(folder), menu.step()), 1);
    EXPECT_EQ(menu.times, 0);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].substr(0, 2), "0 ");
    EXPECT_TRUE(asked[0].ends_with("|Quorvant Help Notice"));
}

TEST(Main, CompanyRecordThatCannotBeWrittenEndsTheProgramWithAMessage)
{
    test::ScratchFolder scratch;
    std::vector<std::string> asked;
    ScopedMessageAnswers answers([&](const std::string& request) {
        asked.push_back(request);
        return MessageButton::Ok;
    });
    auto folder = std::make_unique<DataFolder>(scratch.path());
    // Only the first write to customer.db fails. The rebuild still succeeds and Start can be
    // pressed as usual, so the error arises after the start form; Main must then return 1 without
    // reaching the menu.
    folder->faults = test::failNth(FileOp::Write, "customer.db", 1);
    Program program;
    MenuReached menu;
    EXPECT_EQ(runMainPressingStart(program, std::move(folder), menu), 1);
    EXPECT_EQ(menu.times, 0);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].starts_with("0 Unable to write customer.db")) << asked[0];
    EXPECT_TRUE(asked[0].ends_with("|Quorvant Help Notice"));
}

}  // namespace
}  // namespace qv
