// Driving forms in tests on the offscreen platform: show and activate a window (access keys
// reach a dialog only once it is active), and act on the next modal form once it is up.
#pragma once

#include <QApplication>
#include <QTest>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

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
// show starts. The action gets the form (null when none came up within the time). Windows
// already on screen when this is called count only after they have been hidden: a call made
// inside one form's action waits for the form after it, not for that form or the one under
// it, however slowly the run goes.
inline void whenModalShown(std::function<void(QWidget* form)> action, int timeoutMs = 5000)
{
    auto* timer = new QTimer;
    auto waited = std::make_shared<int>(0);
    auto onScreen = std::make_shared<std::vector<QPointer<QWidget>>>();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            onScreen->emplace_back(window);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, onScreen, action, timeoutMs] {
        std::erase_if(*onScreen, [](const QPointer<QWidget>& window) { return !window || !window->isVisible(); });
        QWidget* form = QApplication::activeModalWidget();
        *waited += 10;
        const bool alreadyUp = std::find(onScreen->begin(), onScreen->end(), form) != onScreen->end();
        if ((!form || alreadyUp) && *waited < timeoutMs)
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
