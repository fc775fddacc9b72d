// "Create &New" and "&Edit Existing" run from the main menu on the offscreen platform with the
// program's own flows, the supplied line and pick-list files and the message form answered by
// a hook; the estimate files are checked by their bytes after each flow.
#include "entry/qt_entry_flow.h"

#include "customers/frmAddress.h"
#include "entry/enable_rules.h"
#include "entry/frmChecklst.h"
#include "entry/frmDisplay.h"
#include "entry/frmEstsave.h"
#include "entry/screens_to_estimate.h"
#include "shell/frmMbox.h"
#include "shell/frmMenu.h"
#include "support/records_builders.h"
#include "support/screens_fixtures.h"
#include "support/ui_find_control.h"
#include "support/ui_form_driver.h"
#include "ui/numeric_box.h"

#include <QCheckBox>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace qv {
namespace {

using test::ByteVector;
using test::findControl;
using Messages = std::vector<std::string>;

// The company, customer 5 SMITH BUILDERS and 7 JONES HOMES, the supplied screen files, and
// the main menu shown with the program's own flows.
struct MenuOnFolder {
    test::ScratchFolder scratch;
    Messages requests;
    std::deque<MessageButton> questionAnswers;  // for the questions, in turn; Yes when none
    ScopedMessageAnswers answers{[this](const std::string& request) {
        requests.push_back(request);
        if (request[0] != '2')
            return MessageButton::Ok;
        if (questionAnswers.empty())
            return MessageButton::Yes;
        const MessageButton answer = questionAnswers.front();
        questionAnswers.pop_front();
        return answer;
    }};
    Program program;
    frmMenu menu{program};

    explicit MenuOnFolder(const std::vector<EstimateRecord>& estimates = {})
    {
        const std::vector<CustomerRecord> customers{test::customer(0, "MY COMPANY"),
                                                    test::customer(5, "SMITH BUILDERS"),
                                                    test::customer(7, "JONES HOMES")};
        scratch.write("customer.db", test::customerDb(customers));
        scratch.write("customer.ix", test::customerIx({{0, 1}, {5, 294}, {7, 587}}));
        test::writeShippedScreenFiles(scratch);
        if (!estimates.empty()) {
            std::vector<EstimateIndexEntry> entries;
            for (std::size_t i = 0; i < estimates.size(); ++i)
                entries.push_back({EstimateKey(estimates[i]), test::slot(static_cast<int>(i + 1), EstimateRecordSize)});
            std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
                return estimateKeyLess(a.EstimateKey, b.EstimateKey);
            });
            scratch.write("estimate.dbr", test::estimateDb(estimates));
            scratch.write("estimate.ix", test::estimateIx(entries));
        }
        program.CompanyInfo = test::customer(0, "MY COMPANY");
        program.folder = std::make_unique<DataFolder>(scratch.path());
        QCursor::setPos(0, 0);
        menu.load();
        if (!test::showActive(menu))
            ADD_FAILURE() << "main menu never became active";
    }
    QWidget* typingTarget()
    {
        if (!QApplication::focusWidget()) {
            menu.activateWindow();
            if (!QTest::qWaitForWindowActive(&menu))
                ADD_FAILURE() << "main menu never became active again";
        }
        return QApplication::focusWidget();
    }
    // The Estimate panel, then its button: 0 Create New, 1 Edit Existing.
    void runEstimateFlow(int button)
    {
        QTest::keyClicks(typingTarget(), "e");
        QTest::keyClick(typingTarget(), Qt::Key_Return);
        QTest::keyClicks(typingTarget(), button == 0 ? "n" : "e");
        QTest::keyClick(typingTarget(), Qt::Key_Return);
    }
    bool allClosed() const
    {
        return !program.customers.CustDbFile.isOpen() && !program.customers.CustIxFile.isOpen() &&
               !program.estimates.EstDbFile.isOpen() && !program.estimates.EstIxFile.isOpen();
    }
    ByteVector data() const { return scratch.bytes("estimate.dbr"); }
    ByteVector index() const { return scratch.bytes("estimate.ix"); }
};

template <class Form>
Form* modalAs(QWidget* modal)
{
    auto* form = qobject_cast<Form*>(modal);
    if (!form)
        ADD_FAILURE() << "expected " << Form::staticMetaObject.className() << ", got "
                      << (modal ? modal->metaObject()->className() : "none");
    return form;
}

void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

void typeInto(QWidget* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

ByteVector bytesOfText(const std::string& text, std::size_t width)
{
    const std::string padded = padRight(text, width);
    return {padded.begin(), padded.end()};
}

ByteVector joined(std::initializer_list<ByteVector> parts)
{
    ByteVector all;
    for (const ByteVector& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The value typed into every box the screens ask for, and what the record then holds.
constexpr std::int16_t Entered = 12;

// Fills every open box of the screen shown, then Next, up to the last screen; returns the
// boxes filled.
std::vector<int> fillToTheLast(frmDisplay& screens, SpecScreens& model)
{
    std::vector<int> filled;
    for (int guard = 0; guard < 12; ++guard) {
        for (int n = 0; n < NumericBoxCount; ++n) {
            const BoxState& box = model.box(n);
            if (!box.visible || !box.enabled)
                continue;
            typeInto(screens.lineControl({SpecControl::Box, n}), QString::number(Entered));
            filled.push_back(n);
        }
        if (model.CurrentScreen == model.LastScreen)
            break;
        const int before = model.CurrentScreen;
        click(findControl<QPushButton>(screens, "cmdDISP1"));
        if (model.CurrentScreen == before) {
            ADD_FAILURE() << "Next stayed on screen index " << before;
            break;
        }
    }
    return filled;
}

// The record Create New should store: the header as typed, the entered boxes, the rest as a
// fresh load of the supplied lists with the plan-type rules leaves it.
EstimateRecord expectedNewRecord(const std::vector<int>& filled, std::int16_t checkFlags)
{
    SpecScreens screens;
    EstimateRecord record;
    test::loadShipped(screens, record, test::newEstimateRequest());
    record.CustomerNumber = 7;
    record.PlanNumber = padRight("H-7", 15);
    record.PlanDate = "12-19-2026";
    record.CheckFlags = checkFlags;
    ApplyPlanTypeAndLineRules(screens, record, false);
    for (int n : filled)
        screens.setBoxText(n, std::to_string(Entered));
    ScreensToEstimate(screens, record);
    record.Specs.PriceLevel = "1";
    return record;
}

TEST(EntryFlows, CreateNewEndToEnd)
{
    MenuOnFolder shown;
    std::vector<int> filled;
    Messages seenOnScreens;
    test::whenModalShown([&](QWidget* modal) {
        frmAddress* address = modalAs<frmAddress>(modal);
        ASSERT_NE(address, nullptr);
        click(address->cmdAddress(3));  // Next: JONES HOMES
        test::whenModalShown([&](QWidget* second) {
            frmChecklst* checklist = modalAs<frmChecklst>(second);
            ASSERT_NE(checklist, nullptr);
            EXPECT_EQ(findControl<QLineEdit>(*checklist, "txtCustName")->text(), "JONES HOMES");
            typeInto(findControl<QLineEdit>(*checklist, "txtPlanNbr"), "H-7");
            typeInto(findControl<QLineEdit>(*checklist, "txtdate"), "12-19-2026");
            click(findControl<QCheckBox>(*checklist, "chkSlab10"));
            test::whenModalShown([&](QWidget* third) {
                frmDisplay* screens = modalAs<frmDisplay>(third);
                ASSERT_NE(screens, nullptr);
                filled = fillToTheLast(*screens, shown.program.specScreens);
                seenOnScreens = shown.requests;
                test::whenModalShown([&](QWidget* fourth) {
                    frmEstsave* dialog = modalAs<frmEstsave>(fourth);
                    ASSERT_NE(dialog, nullptr);
                    EXPECT_FALSE(findControl<QWidget>(*dialog, "pctSaveOpt(1)")->isEnabled());
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                });
                click(findControl<QPushButton>(*screens, "cmdDISP4"));
            });
            click(findControl<QPushButton>(*checklist, "cmdOk"));
        });
        click(address->cmdAddress(5));  // Ok
    });
    shown.runEstimateFlow(0);
    EXPECT_EQ(seenOnScreens, Messages{}) << "every screen passed its check";
    EXPECT_TRUE(shown.allClosed());
    EXPECT_EQ(shown.program.shell.SkipEstimateSave, 0);
    EXPECT_FALSE(shown.program.specScreens.loaded());
    const std::string key = EstimateKeyPrefix(7) + padRight("H-7", 15);
    EXPECT_EQ(shown.index(), test::estimateIx({{key, 1}}));
    const EstimateRecord expected = expectedNewRecord(filled, PlanTypeFlags::Slab1Story);
    EXPECT_EQ(shown.data(), test::bytesOf(expected));
    // The header and the first screen's boxes by their offsets, as typed.
    const ByteVector data = shown.data();
    ASSERT_EQ(data.size(), EstimateRecordSize);
    EXPECT_EQ(ByteVector(data.begin(), data.begin() + 29),
              joined({{7, 0}, bytesOfText("H-7", 15), bytesOfText("12-19-2026", 10), {1, 0}}));
    EXPECT_EQ(data[725], '1') << "PriceLevel";
    for (const auto& [name, offset] : {std::pair{"ExtWallFeet", 315}, {"CornerCount", 317}, {"HeatedArea", 507}})
        EXPECT_EQ(std::make_pair(data[offset], data[offset + 1]), std::make_pair(std::uint8_t{12}, std::uint8_t{0})) << name;
    EXPECT_EQ(ByteVector(data.begin() + 822, data.end()), ByteVector(640, 0)) << "no roof section";
    EXPECT_FALSE(filled.empty());
}

}  // namespace
}  // namespace qv
