// The main menu shown and active as Main shows it, on a fresh program state, with every
// request to the message form recorded and answered by a hook. A fixture derives from it,
// readies its data folder and the program, then calls show().
#pragma once

#include "shell/frmMbox.h"
#include "shell/frmMenu.h"
#include "shell/program.h"
#include "records/record_file.h"
#include "support/ui_form_driver.h"

#include <QApplication>
#include <QCursor>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv::test {

struct MainMenuShown {
    std::vector<std::string> requests;
    std::deque<MessageButton> questionAnswers;  // for the questions, in turn; Yes when none
    // The answer to each request; by default the questions take questionAnswers, the rest Ok.
    std::function<MessageButton(const std::string&)> answerOf = [this](const std::string& request) {
        if (request[0] != '2')
            return MessageButton::Ok;
        if (questionAnswers.empty())
            return MessageButton::Yes;
        const MessageButton answer = questionAnswers.front();
        questionAnswers.pop_front();
        return answer;
    };
    ScopedMessageAnswers answers{[this](const std::string& request) {
        requests.push_back(request);
        return answerOf(request);
    }};
    Program program;
    frmMenu menu{program};

    MainMenuShown() = default;
    MainMenuShown(const MainMenuShown&) = delete;
    MainMenuShown& operator=(const MainMenuShown&) = delete;

    // folder, when given, is the working folder.
    void show(std::unique_ptr<DataFolder> folder)
    {
        program.folder = std::move(folder);
        // The focus follows the mouse: keep the pointer left by earlier tests off the buttons.
        QCursor::setPos(0, 0);
        menu.load();
        if (!test::showActive(menu))
            ADD_FAILURE() << "main menu never became active";
    }
    // After a modal form the offscreen platform does not hand the activation back itself.
    QWidget* typingTarget()
    {
        if (!QApplication::focusWidget()) {
            menu.activateWindow();
            if (!QTest::qWaitForWindowActive(&menu))
                ADD_FAILURE() << "main menu never became active again";
        }
        return QApplication::focusWidget();
    }
    // The four record files, closed after every flow.
    bool allClosed() const
    {
        return !program.customers.CustDbFile.isOpen() && !program.customers.CustIxFile.isOpen() &&
               !program.estimates.EstDbFile.isOpen() && !program.estimates.EstIxFile.isOpen();
    }
};

// Always Ok, for a fixture whose flows must not be answered Yes to a question.
inline MessageButton answerOk(const std::string&) { return MessageButton::Ok; }

}  // namespace qv::test
