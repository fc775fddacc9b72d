// A form hidden inside its own handler, which then shows further modal forms (the checklist's
// OK running the whole entry flow): its modal show returns only once that handler has ended.
#include "ui/form.h"

#include "support/ui_form_driver.h"

#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::ui {
namespace {

// Positional values, in the order name, kind, left, top, width, height, caption, tab index. A
// field added among them would shift the values behind it.
constexpr std::array<ControlSpec, 1> oneButton{{
    {"cmdOk", ControlKind::CommandButton, 150, 150, 1200, 465, "O&k", 0},
}};

// A form with one button that runs whatever function it is given, so each test can decide what a
// click does to the form.
class StepForm : public Form {
public:
    explicit StepForm(std::function<void()> onClick)
    {
        setDesignGeometry(1000, 1000, 3000, 2000);
        button = buildControls(oneButton).get<QPushButton>("cmdOk");
        connect(button, &QPushButton::clicked, this, std::move(onClick));
    }
    QPushButton* button = nullptr;
};

TEST(FormNestedModal, AFormHiddenInItsHandlerReturnsWhenTheHandlerEnds)
{
    std::vector<std::string> trace;
    // The handler needs the form, which does not exist yet when the handler is written. The
    // pointer is set below, before the click that runs the handler.
    StepForm* outerForm = nullptr;
    StepForm outer([&] {
        trace.push_back("handler starts");
        // Hides the form while its showModal is still running further up the stack. The trace
        // expects "outer returned" after "handler ends", not here.
        outerForm->hideForm();
        for (const char* name : {"first inner", "second inner"}) {
            // The function names the form it is being passed to. That works because it runs on the
            // click, once the form is built.
            StepForm inner([&] { inner.hideForm(); });
            // Has to be set up before showModal, which does not return until the form is hidden.
            // The click made here hides it.
            test::whenModalShown([&, name](QWidget* shown) {
                trace.push_back(std::string(name) + " shown, outer visible " +
                                (outerForm->isVisible() ? "yes" : "no"));
                ASSERT_EQ(shown, &inner);
                inner.button->click();
            });
            inner.showModal();
            trace.push_back(std::string(name) + " returned");
        }
        trace.push_back("handler ends");
    });
    outerForm = &outer;
    test::whenModalShown([&](QWidget* shown) {
        ASSERT_EQ(shown, &outer);
        outer.button->click();
    });
    outer.showModal();
    trace.push_back("outer returned");
    EXPECT_EQ(trace, (std::vector<std::string>{"handler starts", "first inner shown, outer visible no",
                                               "first inner returned", "second inner shown, outer visible no",
                                               "second inner returned", "handler ends", "outer returned"}));
}

}  // namespace
}  // namespace qv::ui
