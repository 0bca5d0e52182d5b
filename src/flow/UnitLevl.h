// "Level": how hard the computer thinks, levels 1 to 4.
#pragma once

#include <QDialog>

#include "model/captions_qt.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

class TDilgLevl : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TDilgLevl(QWidget* parent = nullptr);

    // The caption and every fixed text from the terms in use.
    void ApplyTerms() override;

    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* LevelButton[4] = {};
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Presets the level in use.
    void FormShow();
    // The level selected, 1..4.
    int Level() const;
    // Shows the dialog at the given screen point: the level chosen, or 0 on Cancel.
    int Ask(const QPoint& at);
};
