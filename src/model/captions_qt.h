// Caption setters: every window sets the texts of its controls through these, so that the font
// slots of the language file apply everywhere.
#pragma once

#include <QFont>
#include <string>

class QAbstractButton;
class QCheckBox;
class QDialog;
class QDialogButtonBox;
class QRect;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace tw {

// The font of slot 1..4: name, bold, and its height (height mode) or size (size mode).
QFont SlotFont(int slot);

void SetLabelCaption(QLabel* control, int slot, const std::string& text);
void SetButtonCaption(QPushButton* control, int slot, const std::string& text);
void SetBitBtnCaption(QPushButton* control, int slot, const std::string& text);
void SetRadioButtonCaption(QRadioButton* control, int slot, const std::string& text);
void SetGroupBoxCaption(QGroupBox* control, int slot, const std::string& text);
void SetRadioGroupCaption(QGroupBox* control, int slot, const std::string& text);
void SetCheckBoxCaption(QCheckBox* control, int slot, const std::string& text);

// The OK and Cancel buttons of a dialog (terms 1 and 2), named OKBtn and CancelBtn, placed at
// geometry and wired to accept and reject.
QDialogButtonBox* AddOkCancelButtons(QDialog* dialog, const QRect& geometry, QPushButton*& ok, QPushButton*& cancel);

// Sets the captions of such OK and Cancel buttons (terms 1 and 2).
void SetOkCancelCaptions(QPushButton* ok, QPushButton* cancel);

// A window whose texts come from the language file. ApplyTerms sets every text again from the
// TermsTable and the font slots (and fits the window to them): at creation, and when the user
// changes the language while the window exists.
class TermsUser {
public:
    virtual ~TermsUser() = default;
    virtual void ApplyTerms() = 0;
};

// Calls ApplyTerms on every window of the application that is a TermsUser.
void ApplyTermsToAllWindows();

// A std::string (UTF-8) as a QString.
inline QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace tw
