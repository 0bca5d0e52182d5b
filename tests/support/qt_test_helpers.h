// Helpers of the widget tests: where pictures go, and answering the next modal window.
#pragma once

#include <QApplication>
#include <QDir>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>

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

// The date and time the tests' records and printouts carry.
inline std::string FixedDateTime() { return "2024/05/01 10:20:30"; }

}  // namespace twtest
