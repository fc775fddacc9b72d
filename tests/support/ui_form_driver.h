// Driving forms in tests on the offscreen platform: show and activate a window (access keys
// reach a dialog only once it is active), and act on the next modal form once it is up.
#pragma once

#include <QApplication>
#include <QTest>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace qv::test {

// Shows the window and waits until it is the active one.
inline bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Waits, running events, until condition holds; false when it never did within the time.
// Use it inside EXPECT_TRUE: Qt's QTRY_ macros only log a failure outside a Qt test run, so
// under GoogleTest they leave the test passing (and end it early).
template <class Condition>
bool eventually(Condition condition, int timeoutMs = 5000)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

// Runs action on the next modal form once it is shown and active; call before the modal
// show starts. The action gets the form (null when none came up within the time). A modal
// already up when this is called counts only after it has gone and come back: a call made
// inside one form's action, before that form closes, waits for the form after it.
inline void whenModalShown(std::function<void(QWidget* form)> action, int timeoutMs = 5000)
{
    auto* timer = new QTimer;
    auto waited = std::make_shared<int>(0);
    QPointer<QWidget> previous = QApplication::activeModalWidget();
    auto previousLeft = std::make_shared<bool>(previous.isNull());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, previous, previousLeft, action, timeoutMs] {
        QWidget* form = QApplication::activeModalWidget();
        *waited += 10;
        if (form != previous.data())
            *previousLeft = true;
        const bool stillThePrevious = form && form == previous.data() && !*previousLeft;
        if ((!form || stillThePrevious) && *waited < timeoutMs)
            return;
        timer->stop();
        timer->deleteLater();
        if (form) {
            form->activateWindow();
            if (!QTest::qWaitForWindowActive(form))
                qWarning("the modal form never became active");
        }
        action(form);
    });
    timer->start();
}

}  // namespace qv::test
