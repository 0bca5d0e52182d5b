#include "platform/platform_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QDate>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPointer>
#include <QRegularExpression>
#include <QTime>
#include <QScreen>

#include "model/terms.h"
#include "platform/platform.h"
#include "platform/ui.h"

namespace tw {

namespace {
QPointer<QWidget> boxOwner;

// The window a box is centred on: the active window of the program, else its main window (a
// dialog that has just closed may still count as active while it is hidden).
QWidget* BoxParent() {
    QWidget* active = QApplication::activeModalWidget();
    if (!active) active = QApplication::activeWindow();
    if (active && active->isVisible()) return active;
    return boxOwner && boxOwner->isVisible() ? boxOwner.data() : nullptr;
}

// A button of a box with its caption from the language file, once that is loaded.
void Caption(QMessageBox& box, QMessageBox::StandardButton which, int term) {
    const std::string& text = Term(term);
    if (QAbstractButton* b = box.button(which); b && !text.empty() && text != UnsetTerm)
        b->setText(QString::fromStdString(text));
}

class QtUi : public Ui {
public:
    BoxResult MessageBox(const std::string& text, const std::string& caption, BoxKind kind,
                         BoxButtons buttons) override {
        QMessageBox box(BoxParent());
        box.setWindowTitle(QString::fromStdString(caption));
        box.setText(QString::fromStdString(text));
        static const QMessageBox::Icon icons[4] = {QMessageBox::Critical, QMessageBox::Information,
                                                   QMessageBox::Question, QMessageBox::Warning};
        box.setIcon(icons[static_cast<int>(kind)]);
        switch (buttons) {
            case BoxButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
            case BoxButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
            case BoxButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
            case BoxButtons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
        }
        Caption(box, QMessageBox::Ok, 1);
        Caption(box, QMessageBox::Cancel, 2);
        Caption(box, QMessageBox::Yes, 4);
        Caption(box, QMessageBox::No, 5);
        Caption(box, QMessageBox::Retry, 188);
        switch (box.exec()) {
            case QMessageBox::Ok: return BoxResult::Ok;
            case QMessageBox::Yes: return BoxResult::Yes;
            case QMessageBox::No: return BoxResult::No;
            case QMessageBox::Retry: return BoxResult::Retry;
            default: return BoxResult::Cancel;
        }
    }
};

QtUi qtUi;

void Pump() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

int Dpi() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? static_cast<int>(s->logicalDotsPerInch() + 0.5) : 96;
}

// Short date and long time of the user's locale, without the time zone the long format adds.
std::string LocaleDateTime() {
    const QLocale locale = QLocale::system();
    QString time = locale.timeFormat(QLocale::LongFormat);
    time.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")));
    return (locale.toString(QDate::currentDate(), QLocale::ShortFormat) + " " +
            locale.toString(QTime::currentTime(), time.trimmed()))
        .toStdString();
}

bool HasFont(const std::string& family) { return QFontDatabase::families().contains(QString::fromStdString(family)); }

// Child processes by handle - 1. A process that still runs when this program ends is left to
// end by itself (the objects are never destroyed, since destroying one kills its process); it
// shares our standard channels, so no pipe breaks under it.
std::vector<QProcess*> children;

QProcess* Child(ChildProcess handle) {
    return handle >= 1 && handle <= static_cast<int>(children.size()) ? children[handle - 1] : nullptr;
}

ChildProcess StartChild(const std::string& program, const std::vector<std::string>& arguments,
                        const std::string& workingFolder) {
    auto* p = new QProcess;
    p->setProgram(QString::fromStdString(program));
    QStringList args;
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    p->setArguments(args);
    p->setWorkingDirectory(QString::fromStdString(workingFolder));
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->setStandardInputFile(QProcess::nullDevice());
    p->start();
    if (!p->waitForStarted(10000)) {
        delete p;
        return 0;
    }
    children.push_back(p);
    return static_cast<ChildProcess>(children.size());
}

bool ChildRunning(ChildProcess handle) {
    QProcess* p = Child(handle);
    if (!p) return false;
    if (p->state() == QProcess::NotRunning || p->waitForFinished(0)) {
        delete p;
        children[handle - 1] = nullptr;
        return false;
    }
    return true;
}

void EndChild(ChildProcess handle) {
    QProcess* p = Child(handle);
    if (!p) return;
    if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(10000);
    }
    delete p;
    children[handle - 1] = nullptr;
}

long ChildId(ChildProcess handle) {
    QProcess* p = Child(handle);
    return p ? static_cast<long>(p->processId()) : 0;
}
}  // namespace

void SetMessageBoxOwner(QWidget* window) { boxOwner = window; }

void InstallQtPlatform() {
    SetPumpMessagesHook(&Pump);
    SetScreenPixelsPerInchHook(&Dpi);
    SetFontInstalledHook(&HasFont);
    SetDateTimeTextHook(&LocaleDateTime);
    ChildProcessHooks processes;
    processes.Start = &StartChild;
    processes.Running = &ChildRunning;
    processes.End = &EndChild;
    processes.Id = &ChildId;
    SetChildProcessHooks(processes);
    SetUi(&qtUi);
}

}  // namespace tw
