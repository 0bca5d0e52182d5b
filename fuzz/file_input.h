// For fuzz targets of readers that open a file: message boxes that nobody sees, and the input
// written to a file of this process.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/ui.h"

namespace twfuzz {

struct SilentUi : tw::Ui {
    tw::BoxResult MessageBox(const std::string&, const std::string&, tw::BoxKind, tw::BoxButtons) override {
        return tw::BoxResult::Ok;
    }
};

// Answers every box silently from now on.
inline void SilenceBoxes() {
    static SilentUi ui;
    tw::SetUi(&ui);
}

// Writes the input to /dev/shm (or /tmp) as tw-fuzz-<stem>-<pid><extension>; returns the path.
inline const std::string& InputFile(const std::string& stem, const std::string& extension, const std::uint8_t* data,
                                    std::size_t size) {
    static const std::string path = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/tw-fuzz-" +
                                    stem + "-" + std::to_string(getpid()) + extension;
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}

}  // namespace twfuzz
