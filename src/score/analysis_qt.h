// The double-dummy analysis on the screen: a job that solves a deal off the window's thread and
// hands its results back on it, and the panel that shows the table of tricks and the par.
#pragma once

#include <QWidget>
#include <memory>

#include "score/deal_analysis.h"

class QGridLayout;
class QLabel;

namespace tw {

// Solves one deal at a time on the thread pool: first the table and the par, then the cost of
// each card. Changed is emitted on the window's thread after each stage. A new Start, Cancel or
// the end of the object drops the work under way: its results never arrive.
class AnalysisJob : public QObject {
    Q_OBJECT
public:
    explicit AnalysisJob(QObject* parent = nullptr);
    ~AnalysisJob() override;

    // Starts the analysis of a deal unless it is the deal already analysed or under way.
    void Start(const DealAnalysisInput& in);
    void Cancel();

    // Grows with each Start that starts work and each Cancel that drops it.
    int Generation() const { return generation_; }
    bool Running() const { return running_; }
    bool HasInput() const { return hasInput_; }
    const DealAnalysisInput& Input() const { return input_; }
    // What is known so far (TableSolved, then CardsSolved).
    const DealAnalysis& Result() const { return result_; }
    bool TableDone() const { return tableDone_; }
    bool PlayDone() const { return playDone_; }
    bool Failed() const { return failed_; }

signals:
    void Changed();

private:
    struct Work;
    void Deliver(const DealAnalysis& result, bool table, bool ok);

    std::shared_ptr<Work> work_;
    DealAnalysisInput input_{};
    DealAnalysis result_{};
    int generation_ = 0;
    bool hasInput_ = false, running_ = false, tableDone_ = false, playDone_ = false, failed_ = false;
};

// The table of tricks (rows North, South, East, West; columns clubs ... notrump, the suits in
// their colours), the par line and a line saying what is under way or what the marks mean.
class AnalysisPanel : public QWidget {
    Q_OBJECT
public:
    explicit AnalysisPanel(QWidget* parent = nullptr);

    // Shows the job's state in the terms and notation in use.
    void Show(const AnalysisJob& job);

    QLabel* TitleLabel = nullptr;
    QLabel* HeadLabel[5] = {};  // clubs ... notrump
    QLabel* SeatLabel[4] = {};  // North, South, East, West
    QLabel* TricksLabel[4][5] = {};
    QLabel* ParLabel = nullptr;
    QLabel* StateLabel = nullptr;  // computing, the solver's refusal, or the legend of the marks
};

// The colour of a suit's symbol (clubs and spades black, diamonds and hearts red).
const char* SuitColour(int suit);
// The suit symbols shown in the play record and the table.
const char* SuitSymbolText(int suit);

}  // namespace tw
