// "Level": how hard the computer thinks, levels 1 to 4.
#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;

class TDilgLevl : public QDialog {
    Q_OBJECT
public:
    explicit TDilgLevl(QWidget* parent = nullptr);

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
