/*
 * Supplies the interface used without a window system and the default question boxes of Ui, each
 * built from language terms and shown through the current Ui's MessageBox. The current pointer
 * starts at the stderr writer and returns to it whenever SetUi gets null. Captions are English
 * until SetBoxCaptions replaces them.
 */
#include "platform/ui.h"

#include <cstdio>

#include "model/terms.h"

namespace tw {

namespace {
// Without a window system: print the box and take the safe answer.
class StderrUi : public Ui {
public:
    BoxResult MessageBox(const std::string& text, const std::string& caption, BoxKind, BoxButtons buttons) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        // The box is printed and answered Ok for an Ok box, No for a Yes/No box, and Cancel for
        // OkCancel and RetryCancel.
        switch (buttons) {
            case BoxButtons::Ok:
                return BoxResult::Ok;
            case BoxButtons::YesNo:
                return BoxResult::No;
            default:
                return BoxResult::Cancel;
        }
    }
};

StderrUi stderrUi;
Ui* current = &stderrUi;
std::string captions[4] = {"Error", "Information", "Question", "Warning"};
}  // namespace

bool Ui::ConfirmClaim(int claimState) {
    // Claim state 1 reads terms 67 to 69, any other state terms 70 to 72, joined by line breaks.
    const int first = claimState == 1 ? 67 : 70;
    const std::string text = Term(first) + "\n" + Term(first + 1) + "\n" + Term(first + 2);
    return MessageBox(text, BoxCaption(BoxKind::Question), BoxKind::Question, BoxButtons::YesNo) == BoxResult::Yes;
}

// This default asks without a tick and leaves showEachTime as it was.
bool Ui::ConfirmClosedRoomPlay(bool&) {
    const std::string text = Term(500) + "\n" + Term(501);
    return MessageBox(text, BoxCaption(BoxKind::Question), BoxKind::Question, BoxButtons::YesNo) == BoxResult::Yes;
}

void Ui::ShowDealsNotSatisfied(const std::string& line1, const std::string& line2) {
    std::string text = Term(340) + "\n\n" + line1;
    // The second line and its break are left out when line2 is empty.
    if (!line2.empty()) text += "\n" + line2;
    text += "\n\n" + Term(341);
    MessageBox(text, BoxCaption(BoxKind::Information), BoxKind::Information, BoxButtons::Ok);
}

Ui& CurrentUi() { return *current; }
void SetUi(Ui* ui) { current = ui ? ui : &stderrUi; }

void SetBoxCaptions(const std::string& error, const std::string& information, const std::string& question,
                    const std::string& warning) {
    captions[0] = error;
    captions[1] = information;
    captions[2] = question;
    captions[3] = warning;
}

// The kind's value 0 to 3 indexes the captions array in the order SetBoxCaptions fills it.
const std::string& BoxCaption(BoxKind kind) { return captions[static_cast<int>(kind)]; }

BoxResult ShowBox(BoxKind kind, const std::string& text, BoxButtons buttons) {
    return current->MessageBox(text, BoxCaption(kind), kind, buttons);
}

}  // namespace tw
