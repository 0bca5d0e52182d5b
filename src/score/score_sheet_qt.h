// What the practice and team-match score sheets share: a window with the title bevel, the column
// captions, the grid of 32 rows and the totals line, saved to a text file and printed.
#pragma once

#include <QDialog>
#include <vector>

#include "model/captions_qt.h"
#include "score/score_sheet.h"

class QFrame;
class QLabel;
class QPrinter;
class QPushButton;
class QTableWidget;

class ScoreSheetWindow : public QDialog, public tw::TermsUser {
    Q_OBJECT
public:
    // team: the 17 columns of the team-match sheet, else the 8 of the practice sheet.
    ScoreSheetWindow(bool team, QWidget* parent);

    QFrame* TopBevel = nullptr;
    QLabel* TitleLabel = nullptr;
    QPushButton* FileButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QTableWidget* ScoreGrid1 = nullptr;
    QLabel* LabelTotal = nullptr;
    QLabel* TeamLabel = nullptr;  // "Your Team  vs.  Opponents" (team sheet only)
    QLabel* ImpTotalLabel = nullptr;  // the IMPs won and lost (team sheet only)

    // Fills every row, the pair captions and the totals from the session.
    void Fill();
    // Fills the sheet and shows it beside the main window, scrolled to its first row.
    void ShowSheet(QWidget* mainWindow);
    // Refills the sheet when it is open.
    void Refill();
    // Texts and fonts of the language in use, the columns and captions measured from them; an
    // open sheet is refilled in the new notation.
    void ApplyTerms() override;
    // Prints the sheet on a printer chosen already (the print button asks with the dialog first).
    void PrintSheet(QPrinter& printer);

    const tw::SheetContent& Content() const { return content_; }
    int ColumnWidth(int column) const;

public slots:
    void CloseButtonClick();
    void FileButtonClick();
    void PrintButtonClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The pair caption above a room's score column (0 open room or practice, 1 closed room).
    QLabel* PairLabel(int room) const { return pairLabels_[room]; }

private:
    void LayOut();
    // A caption above a column (or centred over columns column..lastColumn) showing the text
    // field of the captions (none: the pair); widen: the column grows to fit it.
    QLabel* Caption(const char* name, std::string tw::SheetCaptions::*text, int column, int row, int lastColumn = -1,
                    bool widen = true);

    bool team_;
    int columns_;
    std::vector<int> widths_;
    int rowHeight_ = 17;
    int gridTop_ = 0;
    int bottomHeight_ = 0;
    QLabel* pairLabels_[2] = {};
    struct CaptionText {
        QLabel* Label;
        std::string tw::SheetCaptions::*Text;
    };
    std::vector<CaptionText> captions_;
    tw::SheetContent content_;
};
