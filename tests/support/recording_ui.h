// A message-box interface for tests: records every box and answers Ok.
#pragma once

#include <string>
#include <vector>

#include "platform/ui.h"

namespace twtest {

struct RecordingUi : tw::Ui {
    std::vector<std::string> texts;
    std::vector<std::string> captions;
    tw::BoxResult MessageBox(const std::string& text, const std::string& caption, tw::BoxKind,
                             tw::BoxButtons) override {
        texts.push_back(text);
        captions.push_back(caption);
        return tw::BoxResult::Ok;
    }
};

}  // namespace twtest
