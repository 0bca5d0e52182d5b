/*
 * Runs the double-dummy solver off the window's thread and shows what it finds. Start gives a
 * thread-pool task a shared Work record. The task solves the table and par first and the cost of
 * each card second, and posts each stage back through the application object with a queued call.
 * Deliver then updates the job's flags on the window's thread and emits Changed. A Cancelled flag
 * on the Work is checked before posting, again on arrival and before each card is solved, so
 * dropped work reports nothing. AnalysisPanel rewrites every text of its grid from a job's state
 * on each Show.
 */
#include "score/analysis_qt.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QThreadPool>
#include <atomic>
#include <cstdlib>

#include "model/captions_qt.h"
#include "model/notation.h"
#include "model/terms.h"

namespace tw {

namespace {

// Indexed clubs, diamonds, hearts, spades (0..3), the order of the table's first four columns.
const char* const Symbols[4] = {"\u2663", "\u2666", "\u2665", "\u2660"};
const char* const Colours[4] = {"#000000", "#c00000", "#c00000", "#000000"};

// Only trailing spaces are removed; the notation's names and letters are shown without them.
std::string Trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// "N-S +420": the side that gains and what it gains; "0" when nobody does.
std::string ParScoreText(int scoreNS, int symbolNo) {
    // Example: scoreNS -620 gives the second side name followed by " +620"; a positive score goes
    // to the first side name.
    if (scoreNS == 0) return "0";
    const NotationSet& n = Notation(symbolNo);
    return std::string(scoreNS > 0 ? n.SideName[0] : n.SideName[1]) + " +" + std::to_string(std::abs(scoreNS));
}

QLabel* NewLabel(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

}  // namespace

// The mask keeps any index inside the four entries.
const char* SuitColour(int suit) { return Colours[suit & 3]; }
const char* SuitSymbolText(int suit) { return Symbols[suit & 3]; }

// ---- The job ---------------------------------------------------------------------------------

struct AnalysisJob::Work {
    // A copy of the input, so the pool thread never reads the job's own members.
    DealAnalysisInput Input;
    // Written on the window's thread and read on the pool thread, so it is atomic.
    std::atomic<bool> Cancelled{false};
    QPointer<AnalysisJob> Owner;  // read on the window's thread only
};

AnalysisJob::AnalysisJob(QObject* parent) : QObject(parent) {}

AnalysisJob::~AnalysisJob() { Cancel(); }

void AnalysisJob::Start(const DealAnalysisInput& in) {
    // Equal input starts nothing, even after a refusal or a finished run; Cancel clears hasInput_,
    // so the same input after a Cancel starts afresh.
    if (hasInput_ && in == input_) return;  // under way, done, or refused: the same again
    // Marks any earlier work cancelled before this work replaces it, so the earlier work's late
    // results are dropped.
    Cancel();
    ++generation_;
    input_ = in;
    hasInput_ = running_ = true;
    // Cleared so the panel shows dashes until the table arrives.
    result_ = DealAnalysis{};
    auto work = std::make_shared<Work>();
    work->Input = in;
    work->Owner = this;
    work_ = work;
    // The results come back through the application object, which outlives every window; a
    // work that was dropped meanwhile delivers nothing.
    auto post = [](const std::shared_ptr<Work>& w, const DealAnalysis& a, bool table, bool ok) {
        QCoreApplication* app = QCoreApplication::instance();  // none once the program ends
        // This runs on the pool thread; the same test is made again on the window's thread,
        // because Cancel may come while the call waits in the queue.
        if (w->Cancelled || !app) return;
        QMetaObject::invokeMethod(
            app,
            [w, a, table, ok] {
                // Owner is a QPointer, so a destroyed job is not called.
                if (!w->Cancelled && w->Owner) w->Owner->Deliver(a, table, ok);
            },
            Qt::QueuedConnection);
    };
    // The task holds its own shared_ptr to the Work, so the Work outlives a job destroyed mid-run.
    QThreadPool::globalInstance()->start([work, post] {
        DealAnalysis a;
        const bool ok = AnalyseTable(work->Input, a);
        // The table stage is posted whether it succeeds or not, so the panel always leaves its
        // running state.
        post(work, a, true, ok);
        if (!ok || work->Cancelled) return;
        // AnalysePlay returns false only when stopped, and then nothing is posted; a record that
        // stops fitting the deal still posts the costs found up to that point.
        if (AnalysePlay(work->Input, a, [&work] { return work->Cancelled.load(); })) post(work, a, false, true);
    });
}

void AnalysisJob::Cancel() {
    // The generation grows only when there was input to drop.
    if (hasInput_) ++generation_;
    if (work_) work_->Cancelled = true;
    work_.reset();
    hasInput_ = running_ = tableDone_ = playDone_ = failed_ = false;
}

// Each stage replaces result_. The play stage's result still holds the table, because the task
// fills the same DealAnalysis in both stages. A failed table ends the run. A solved table keeps
// running_ true for the play stage, which then ends it.
void AnalysisJob::Deliver(const DealAnalysis& result, bool table, bool ok) {
    result_ = result;
    if (table) {
        tableDone_ = ok;
        failed_ = !ok;
        if (!ok) running_ = false;
    } else {
        playDone_ = true;
        running_ = false;
    }
    emit Changed();
}

// ---- The panel -------------------------------------------------------------------------------

AnalysisPanel::AnalysisPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("AnalysisPanel");
    // Column 0 holds the seat letters and columns 1..5 the denominations; rows: 0 title, 1
    // headings, 2..5 seats, 6 par, 7 state.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(3);
    // With a fixed size constraint the panel's size follows its contents, which the adjustSize at
    // the end of Show relies on.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    TitleLabel = NewLabel(this, "TitleLabel");
    grid->addWidget(TitleLabel, 0, 0, 1, 6);
    for (int d = 0; d < 5; ++d) {
        HeadLabel[d] = NewLabel(this, QString("HeadLabel%1").arg(d));
        HeadLabel[d]->setAlignment(Qt::AlignCenter);
        grid->addWidget(HeadLabel[d], 1, d + 1);
    }
    const int seats[4] = {North, South, East, West};
    for (int r = 0; r < 4; ++r) {
        SeatLabel[r] = NewLabel(this, QString("SeatLabel%1").arg(r));
        grid->addWidget(SeatLabel[r], r + 2, 0);
        for (int d = 0; d < 5; ++d) {
            // The object names carry the seat number, not the row index.
            TricksLabel[r][d] = NewLabel(this, QString("TricksLabel%1_%2").arg(seats[r]).arg(d));
            TricksLabel[r][d]->setAlignment(Qt::AlignCenter);
            grid->addWidget(TricksLabel[r][d], r + 2, d + 1);
        }
    }
    ParLabel = NewLabel(this, "ParLabel");
    grid->addWidget(ParLabel, 6, 0, 1, 6);
    StateLabel = NewLabel(this, "StateLabel");
    grid->addWidget(StateLabel, 7, 0, 1, 6);
    grid->setRowMinimumHeight(6, 0);
}

// Rewrites every text from the job's state in the current notation. Trick figures and the par show
// only once the table is done; the vulnerability always shows; the state line shows a failure, a
// run under way or a finished play analysis, in that order of precedence.
void AnalysisPanel::Show(const AnalysisJob& job) {
    const int symbolNo = Opt.SymbolNo;
    const NotationSet& n = Notation(symbolNo);
    const QFont plain = SlotFont(4);
    QFont bold = plain;
    bold.setBold(true);

    SetLabelCaption(TitleLabel, 4, Term(712));
    TitleLabel->setFont(bold);
    for (int d = 0; d < 5; ++d) {
        // The four suits use fixed symbols; the notrump column takes the notation's fifth suit
        // symbol.
        SetLabelCaption(HeadLabel[d], 4, d < 4 ? Symbols[d] : Trimmed(n.SuitSymbol[4]));
        HeadLabel[d]->setStyleSheet(QString("color: %1;").arg(d < 4 ? Colours[d] : "#000000"));
        HeadLabel[d]->setFont(bold);
    }
    const int seats[4] = {North, South, East, West};
    const DealAnalysis& a = job.Result();
    for (int r = 0; r < 4; ++r) {
        SetLabelCaption(SeatLabel[r], 4, Trimmed(n.SeatLetter[seats[r]]));
        SeatLabel[r]->setFont(bold);
        for (int d = 0; d < 5; ++d) {
            // Tricks are indexed [denomination][seat].
            const int tricks = a.Table.Tricks[d][seats[r]];
            SetLabelCaption(TricksLabel[r][d], 4, job.TableDone() ? std::to_string(tricks) : std::string("-"));
            // A figure of seven or more is a contract the seat makes.
            TricksLabel[r][d]->setFont(job.TableDone() && tricks >= 7 ? bold : plain);
        }
    }

    std::string par;
    if (job.TableDone()) {
        std::string letters[5], seatLetters[4];
        for (int d = 0; d < 5; ++d) letters[d] = d < 4 ? Symbols[d] : Trimmed(n.SuitSymbol[4]);
        for (int s = 0; s < 4; ++s) seatLetters[s] = Trimmed(n.SeatLetter[s]);
        const std::string contracts = a.Par.Count == 0 ? Term(193) : ParContractsText(a.Par, letters, seatLetters);
        par = Term(713) + ":  " + contracts + "   " + ParScoreText(a.Par.ScoreNS, symbolNo);
    }
    static constexpr int VulnerabilityTerm[4] = {717, 718, 719, 720};  // none, N-S, E-W, both
    // The mask keeps the index inside the four vulnerability terms.
    const int vulnerability = job.Input().Vulnerability & 3;
    // The vulnerability follows the par text after three spaces, or stands alone before the table
    // is done.
    par += (par.empty() ? "" : "   ") + std::string("(") + Term(VulnerabilityTerm[vulnerability]) + ")";
    SetLabelCaption(ParLabel, 4, par);

    std::string state;
    const char* colour = "#303030";
    if (job.Failed()) {
        state = Term(715);
        colour = "#c00000";
    } else if (job.Running()) {
        state = Term(714);
    } else if (job.PlayDone()) {
        state = Term(716);
        colour = "#c00000";
    }
    SetLabelCaption(StateLabel, 4, state);
    StateLabel->setStyleSheet(QString("color: %1;").arg(colour));
    // With none of the three states, the line is hidden and takes no room.
    StateLabel->setVisible(!state.empty());
    // Resizes the panel to the new texts.
    adjustSize();
}

}  // namespace tw
