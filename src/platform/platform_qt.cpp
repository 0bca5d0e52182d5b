#include "platform/platform_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QDate>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTime>
#include <QScreen>

#include "model/terms.h"
#include "platform/platform.h"
#include "platform/ui.h"

namespace tw {

namespace {
class QtUi : public Ui {
public:
    BoxResult MessageBox(const std::string& text, const std::string& caption, BoxKind kind,
                         BoxButtons buttons) override {
        QMessageBox box(QApplication::activeWindow());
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
        // The buttons speak the language of the terms (until a language file is loaded, Qt's own).
        const QMessageBox::StandardButton which[5] = {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes,
                                                      QMessageBox::No, QMessageBox::Retry};
        const int terms[5] = {1, 2, 4, 5, 664};
        for (int i = 0; i < 5; ++i)
            if (QAbstractButton* b = box.button(which[i]); b && Term(terms[i]) != UnsetTerm)
                b->setText(QString::fromStdString(Term(terms[i])));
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
}  // namespace

void InstallQtPlatform() {
    SetPumpMessagesHook(&Pump);
    SetScreenPixelsPerInchHook(&Dpi);
    SetFontInstalledHook(&HasFont);
    SetDateTimeTextHook(&LocaleDateTime);
    SetUi(&qtUi);
}

}  // namespace tw
