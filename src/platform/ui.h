// Message boxes and modal questions reach the user through this narrow interface: the Qt side
// shows real dialogs, tests answer from a script.
#pragma once

#include <string>

namespace tw {

enum class BoxKind { Error = 0, Information = 1, Question = 2, Warning = 3 };
enum class BoxButtons { Ok, OkCancel, YesNo, RetryCancel };
enum class BoxResult { Ok, Cancel, Yes, No, Retry };

class Ui {
public:
    virtual ~Ui() = default;
    // Shows a modal message box; returns the button chosen.
    virtual BoxResult MessageBox(const std::string& text, const std::string& caption, BoxKind kind,
                                 BoxButtons buttons) = 0;
};

// The interface in use (a default one that writes to stderr until another is set).
Ui& CurrentUi();
void SetUi(Ui* ui);

// The captions of error, information, question and warning boxes (terms 10 to 13).
void SetBoxCaptions(const std::string& error, const std::string& information, const std::string& question,
                    const std::string& warning);
const std::string& BoxCaption(BoxKind kind);

// A message box with the caption of its kind.
BoxResult ShowBox(BoxKind kind, const std::string& text, BoxButtons buttons = BoxButtons::Ok);

}  // namespace tw
