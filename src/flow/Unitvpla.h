// "Review Play": the cards played so far in the deal, trick by trick, the winner's card in bold
// and underlined. Once the deal on the table is finished it also shows the deal's double-dummy
// analysis: the table of tricks, the par and, by each card that gave tricks away, how many.
#pragma once

#include <QDialog>

#include "model/captions_qt.h"
#include "model/game.h"
#include "score/deal_analysis.h"

class QLabel;
class QPushButton;
namespace tw {
class AnalysisJob;
class AnalysisPanel;
}  // namespace tw

class TDilgVpla : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TDilgVpla(QWidget* parent = nullptr);

    // The caption and every fixed text from the terms in use.
    void ApplyTerms() override;

    QLabel* DealLabel = nullptr;  // the deal, its contract and result, above an analysis
    QLabel* HeaderLabel = nullptr;
    QLabel* TrickLabel[13] = {};
    QLabel* SuitLabel[13][4] = {};  // by trick and column South, West, North, East
    QLabel* RankLabel[13][4] = {};
    QLabel* MarkLabel[13][4] = {};  // the tricks the card gave away against best play ("-1")
    tw::AnalysisPanel* Panel = nullptr;
    tw::AnalysisJob* Job = nullptr;
    QPushButton* CloseBtn = nullptr;

    // Fills the rows from a play record in the notation in use.
    void Fill(const tw::PlayRecord& record);
    // Closes the window if open, fills it from the deal on the table and shows it at the
    // given screen point.
    void Reopen(const QPoint& at);
    // While the window is open: fills it again when the play record has changed (a card, Undo,
    // Replay, Redo, another deal), and starts or drops the analysis as the deal finishes or not.
    void Follow(const tw::PlayRecord& record);

protected:
    // The deal whose analysis goes with the record shown: the deal on the table once it is
    // finished (never while it is played: the analysis shows every hand).
    virtual bool WantedAnalysis(tw::DealAnalysisInput& in) const;
    // The record the window shows.
    virtual const tw::PlayRecord& Record() const;
    virtual QString Caption() const;
    // The position in the session (1..32) of the deal the record belongs to.
    virtual int Position() const;
    // Starts or drops the analysis, and shows it when that changed something or refresh is set.
    void UpdateAnalysis(bool refresh = true);

    void hideEvent(QHideEvent* event) override;

private:
    void ShowAnalysis();
    void LayOutRecord();
    void Arrange();
    QWidget* grid_ = nullptr;
    int charWidth_ = 8;
    tw::PlayRecord shown_{};
};
