/*
 * The auto player's Qt window, a thin view over the core's Auto state. The constructor lays out
 * fixed-position controls, registers RenderShownForm as the core's view hook and runs the
 * start-up, so later changes to Auto.View reach the labels. The single-shot timer and the Start
 * button hand control to the core's closed-room loop, which runs inside the slot; the form redraws
 * when the loop returns. closeEvent refuses to close while the loop runs and closes the core's
 * files before letting the window go.
 */
#include "autoplayer/UnitAuto.h"

#include <QCloseEvent>
#include <QDate>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QTimer>

#include "autoplayer/autoplayer.h"

namespace {

// The form the view hook redraws; a plain pointer because the hook is a function without context.
TForm1* shownForm = nullptr;

// Called by the core whenever Auto.View changes; does nothing once no form is registered.
void RenderShownForm() {
    if (shownForm) shownForm->RenderView();
}

QLabel* MakeLabel(QWidget* parent, const char* text, int x, int y, int w, int h) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setGeometry(x, y, w, h);
    return l;
}

}  // namespace

TForm1::TForm1(const std::vector<std::string>& args, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle("Lumen Tarnwick    Auto Player");
    setFixedSize(407, 108);

    Label1 = MakeLabel(this, "Closed Room Play", 16, 6, 180, 24);
    QFont title = Label1->font();
    title.setBold(true);
    title.setPointSize(12);
    Label1->setFont(title);
    // The title is shrunk to its text so the label beside it starts 6 pixels after it.
    Label1->resize(Label1->sizeHint().width(), 24);
    // Beside the title: "Closed Room Play is running."
    const int besideTitle = Label1->x() + Label1->width() + 6;
    // Width 391 - besideTitle makes this label end at x 391, the same right edge as the rule below
    // (16 + 375).
    BoardNoLabel = MakeLabel(this, "Now Playing Deal  #", besideTitle, 8, 391 - besideTitle, 22);
    Shape1 = new QFrame(this);
    Shape1->setGeometry(16, 33, 375, 2);
    Shape1->setStyleSheet("background-color: navy;");
    Label2 = MakeLabel(this, "Total :", 16, 44, 50, 20);
    TotalBoardLabel = MakeLabel(this, "- -", 66, 44, 30, 20);
    TotalBoardLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label39 = MakeLabel(this, "Boards", 102, 44, 60, 20);
    Label5 = MakeLabel(this, "Level :", 190, 44, 50, 20);
    Label25 = MakeLabel(this, "-", 240, 44, 20, 20);
    PlayLabel = MakeLabel(this, "???", 290, 44, 60, 20);
    PlayLabel->setStyleSheet("color: green;");
    ErrorLabel = MakeLabel(this, "Error", 16, 62, 292, 44);
    ErrorLabel->setStyleSheet("color: red;");
    ErrorLabel->setWordWrap(true);
    ErrorLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StartButton = new QPushButton("Start", this);
    StartButton->setGeometry(232, 76, 75, 25);
    CloseButton = new QPushButton("Close", this);
    CloseButton->setGeometry(316, 76, 75, 25);
    Timer1 = new QTimer(this);
    // Fires once, 200 ms after start-up, so the window can appear before the loop takes over.
    Timer1->setSingleShot(true);
    Timer1->setInterval(200);

    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(StartButton, &QPushButton::clicked, this, &TForm1::StartButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &TForm1::CloseButtonClick);

    // The hook comes first, then the start-up, then one explicit render, because the start-up sets
    // the view fields directly.
    shownForm = this;
    tw::SetAutoViewHook(&RenderShownForm);
    tw::AutoStartUp(args);
    RenderView();
    // The view asks for the timer only when the start-up found parameters and no error.
    if (tw::Auto.View.TimerOn) Timer1->start();
}

TForm1::~TForm1() {
    // Only the registered form clears the hook, so another form's registration survives.
    if (shownForm == this) {
        shownForm = nullptr;
        tw::SetAutoViewHook(nullptr);
    }
}

void TForm1::ShowAtStart() {
    if (tw::Auto.HaveParameters) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        showMinimized();
        return;
    }
    // Centred in the primary screen's free area; without a screen the window keeps its position.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
    show();
}

void TForm1::RenderView() {
    const tw::AutoView& v = tw::Auto.View;
    ErrorLabel->setText(QString::fromStdString(v.ErrorText));
    // The tooltip keeps the whole text, which can be longer than the fixed 292 by 44 box shows.
    ErrorLabel->setToolTip(ErrorLabel->text());
    ErrorLabel->setVisible(v.ErrorVisible);
    BoardNoLabel->setText(QString::fromStdString(v.BoardNoText));
    TotalBoardLabel->setText(QString::fromStdString(v.TotalBoardText));
    Label25->setText(QString::fromStdString(v.LevelText));
    PlayLabel->setText(QString::fromStdString(v.PlayText));
    PlayLabel->setVisible(v.PlayVisible);
    StartButton->setVisible(v.StartVisible);
    StartButton->setEnabled(v.StartEnabled);
    CloseButton->setVisible(v.CloseVisible);
    for (QLabel* l : {Label2, Label39, BoardNoLabel, TotalBoardLabel}) l->setVisible(v.ProgressVisible);
    // Painted at once, because during the loop this runs inside the core's call and events are
    // only handled when it pumps messages.
    PlayLabel->repaint();
}

void TForm1::Timer1Timer() {
    Timer1->stop();
    tw::AutoTimerTick();
    RenderView();
    // The loop has ended by now, so closeEvent accepts this close and closes the files.
    close();
}

void TForm1::StartButtonClick() {
    tw::AutoStartButton();
    RenderView();
    // A Close pressed during the loop only set CloseRequest; the window closes once the loop has
    // returned.
    if (tw::Auto.CloseRequest) close();
}

void TForm1::CloseButtonClick() {
    // Set even when no loop runs, so the core sees the request whatever its state.
    tw::Auto.CloseRequest = true;
    close();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (tw::Auto.LoopRunning) {
        tw::Auto.CloseRequest = true;
        // The window stays open; the loop checks CloseRequest after each card and the caller of
        // the loop closes the window afterwards.
        event->ignore();
        return;
    }
    tw::CloseAutoFiles();
    event->accept();
}
