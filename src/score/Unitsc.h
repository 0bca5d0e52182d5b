// The score box of a finished deal, from the user's side.
#pragma once

#include <QDialog>
#include <functional>

#include "model/captions_qt.h"

namespace tw {
struct ImpPanelView;
struct ScoreBoxView;
}  // namespace tw
class QFrame;
class QLabel;
class QPushButton;

class TFormSc : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TFormSc(QWidget* parent = nullptr);

    // The caption and every fixed text from the terms in use.
    void ApplyTerms() override;

    QLabel* BoardNo = nullptr;
    QLabel* Contract = nullptr;
    QLabel* Declarer = nullptr;
    QLabel* MadeDown = nullptr;
    QLabel* Label1 = nullptr;  // Trick Score
    QLabel* Label2 = nullptr;  // Part Score
    QLabel* Label3 = nullptr;  // Game Bonus
    QLabel* Label4 = nullptr;  // Slam Bonus
    QLabel* Label5 = nullptr;  // Undertricks
    QLabel* Label6 = nullptr;  // Total
    QLabel* TrickPt = nullptr;
    QLabel* PartScore = nullptr;
    QLabel* Game = nullptr;
    QLabel* Slam = nullptr;
    QLabel* Undertrick = nullptr;
    QLabel* Total = nullptr;
    QFrame* ImpPanel = nullptr;
    QLabel* ImpLine0 = nullptr;   // "Closed Room"
    QLabel* ImpLine1 = nullptr;   // its contract
    QLabel* ImpLine3 = nullptr;   // its declarer
    QLabel* ImpLine4 = nullptr;   // made / down
    QLabel* ImpLine5 = nullptr;   // the user's team's score there
    QLabel* ImpLine5d = nullptr;  // the difference
    QPushButton* ClosedRoomBtn = nullptr;
    QLabel* ContinuationMsg = nullptr;
    QPushButton* BitBtn1 = nullptr;  // Close
    QPushButton* BitBtn2 = nullptr;  // Score Sheet
    QPushButton* AnalysisBtn = nullptr;  // the double-dummy analysis of the deal

    // What the score sheet and closed-room buttons do (set by the windows that show them; the
    // buttons stay disabled while unset).
    std::function<void()> OnScoreSheet;
    std::function<void()> OnClosedRoom;
    std::function<void()> OnAnalysis;

    // Fills the box from the flow's view of the last deal.
    void Fill(const tw::ScoreBoxView& view);
    // The closed-room lines of the panel, which takes the width its texts need.
    void FillImpPanel(const tw::ImpPanelView& panel);
    // Fills it and shows it in normal state beside the main window: 65 right of its left edge
    // and 87 below the top of its client area (122 and 105 on the large table).
    // Placed by the main window's table (drawn at scale).
    void ShowScore(const tw::ScoreBoxView& view, QWidget* mainWindow, bool largeTable, double scale = 1.0);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void ClosedRoomBtnClick();
    void AnalysisBtnClick();

private:
    void ArrangeButtons();
};
