// Helpers of the widget tests: where pictures go, and answering the next modal window.
#pragma once

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>

#include "model/game.h"
#include "model/terms.h"

namespace twtest {

// A picture's path in <build>/screenshots/ (the folder is made when missing).
inline QString ShotPath(const QString& name) {
    const QString dir = QString::fromStdString(std::string(TW_RUN_DIR) + "/screenshots");
    QDir().mkpath(dir);
    return dir + "/" + name;
}

// Runs answer on the next modal window that opens (from the event loop of the exec() that opens
// it).
inline void OnNextModal(std::function<void(QWidget*)> answer) {
    QTimer::singleShot(0, [answer] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return OnNextModal(answer);
        answer(w);
    });
}

// Lets the event loop run until done() holds or ms milliseconds have passed; whether it held.
inline bool WaitUntil(const std::function<bool()>& done, int ms = 60000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

// Uses the English (0) or Japanese (1) language file of the source tree and its notation; false
// when the file cannot be read.
inline bool UseSourceLanguage(int language) {
    tw::ResetTerms();
    std::string message;
    const std::string suffix = language == 1 ? "_jp" : "_en";
    if (tw::LoadTermsFile(std::string(TW_SOURCE_DIR) + "/data/terms" + suffix + ".TXT", suffix, message) != tw::TermsOk)
        return false;
    tw::Opt.Language = language;
    tw::Opt.SymbolNo = language == 1 ? 10 : 0;
    return true;
}

// The date and time the tests' records and printouts carry.
inline std::string FixedDateTime() { return "2024/05/01 10:20:30"; }

}  // namespace twtest
