// F1 help: the focused control's help number or its form's, the viewer, and the plain
// message when the file or the topic is missing.
#include "ui/help_viewer.h"

#include "support/ui_form_driver.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::ui {
namespace {

// A form with help number 40 and two fields in a group. One field has its own number, 230; the
// other has none, nor has the group, so its number must come from the form. The order of the
// members matters: the group is built on the form and the fields on the group.
struct HelpWindow {
    QWidget form;
    QWidget* group = new QWidget(&form);
    QLineEdit* numbered = new QLineEdit(group);
    QLineEdit* plain = new QLineEdit(group);
    std::vector<int> looked;
    std::vector<std::string> problems;

    HelpWindow()
    {
        setHelpContext(&form, 40);
        setHelpContext(numbered, 230);
        // The look-up knows one topic, 230, and reports every other number as missing. Both
        // functions write into this object, and a problem is recorded instead of shown, so no
        // message waits for an answer.
        installHelpKey(
            [this](int context) {
                looked.push_back(context);
                HelpLookup lookup;
                if (context == 230) {
                    lookup.outcome = HelpOutcome::Found;
                    lookup.topic = {230, "Company Information", "Your own company.\nPrinted on the lists."};
                } else {
                    lookup.outcome = HelpOutcome::TopicMissing;
                    lookup.problem = "The help file has no topic for this screen (help number 40).";
                }
                return lookup;
            },
            [this](std::string& message) { problems.push_back(message); }, "Quorvant Help Notice");
        numbered->move(0, 0);
        plain->move(0, 40);
        // A fatal ASSERT returns a value-less result from its function and cannot be used in a
        // constructor, so the failure is added by hand.
        if (!test::showActive(form))
            ADD_FAILURE() << "window never became active";
    }
    ~HelpWindow() { installHelpKey({}, {}, {}); }  // the look-up above dies with the window
};

TEST(HelpViewer, HelpNumberOfTheControlOrItsForm)
{
    HelpWindow window;
    EXPECT_EQ(230, helpContextOf(window.numbered));
    EXPECT_EQ(40, helpContextOf(window.plain));
    // The search climbs from the widget through its parents: the group has no number and gets the
    // form's 40. Where no parent has one either, the answer is 0, as for the lone widget below.
    EXPECT_EQ(40, helpContextOf(window.group));
    QWidget alone;
    EXPECT_EQ(0, helpContextOf(&alone));
}

TEST(HelpViewer, F1ShowsTheFocusedControlsTopic)
{
    HelpWindow window;
    window.numbered->setFocus();
    QString title;
    QString text;
    test::whenModalShown([&](QWidget* form) {
        // The cast gives null for any other window. Title and text then stay empty and the
        // expectations below fail.
        if (auto* viewer = qobject_cast<HelpViewer*>(form)) {
            title = viewer->topicTitle();
            text = viewer->topicText();
            QTest::keyClick(viewer, Qt::Key_F1);  // no help on the help window
            // Closes the viewer, so that the F1 key click that opened it can return.
            QTest::keyClick(viewer, Qt::Key_Escape);
        }
    });
    QTest::keyClick(window.numbered, Qt::Key_F1);
    EXPECT_EQ("Company Information", title);
    EXPECT_EQ("Your own company.\nPrinted on the lists.", text);
    // One look-up in all: the F1 pressed inside the viewer started no second one.
    EXPECT_EQ(std::vector<int>{230}, window.looked);
    EXPECT_TRUE(window.numbered->text().isEmpty());  // F1 typed nothing
}

TEST(HelpViewer, F1SaysPlainlyWhenTheTopicIsMissing)
{
    HelpWindow window;
    window.plain->setFocus();
    // No modal window is awaited here, because a missing topic goes to the message function and
    // not to the viewer.
    QTest::keyClick(window.plain, Qt::Key_F1);
    EXPECT_EQ(std::vector<int>{40}, window.looked);
    ASSERT_EQ(1u, window.problems.size());
    // The message function gets one string made of a leading 0, the problem text and, after the
    // bar, the title given to installHelpKey.
    EXPECT_EQ("0 The help file has no topic for this screen (help number 40).|Quorvant Help Notice",
              window.problems[0]);
}

}  // namespace
}  // namespace qv::ui
