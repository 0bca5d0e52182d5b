// "Review Play": the cards played so far in the deal, trick by trick, the winner's card in bold
// and underlined.
#pragma once

#include <QDialog>

#include "model/captions_qt.h"

class QLabel;
class QPushButton;

#include "model/game.h"

class TDilgVpla : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TDilgVpla(QWidget* parent = nullptr);

    // The caption and every fixed text from the terms in use.
    void ApplyTerms() override;

    QLabel* HeaderLabel = nullptr;
    QLabel* TrickLabel[13] = {};
    QLabel* SuitLabel[13][4] = {};  // by trick and column South, West, North, East
    QLabel* RankLabel[13][4] = {};
    QPushButton* CloseBtn = nullptr;

    // Fills the rows from a play record in the notation in use.
    void Fill(const tw::PlayRecord& record);
    // Closes the window if open, fills it from the deal on the table and shows it at the
    // given screen point.
    void Reopen(const QPoint& at);
    // While the window is open: fills it again when the play record has changed (a card, Undo,
    // Replay, Redo, another deal).
    void Follow(const tw::PlayRecord& record);

private:
    int charWidth_ = 8;
    tw::PlayRecord shown_{};
};
