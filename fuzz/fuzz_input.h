// The fuzz input as a file, for readers that take a path: in memory-backed /dev/shm where it
// can be (a disk's write-back would slow every run), else in /tmp; removed when the fuzzer ends.
// And message boxes that nobody sees, for readers that report their errors in one.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/ui.h"

class FuzzInputFile {
public:
    explicit FuzzInputFile(const std::string& name)
        : path(std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/tw-fuzz-" +
               std::to_string(getpid()) + "-" + name) {}
    ~FuzzInputFile() { std::remove(path.c_str()); }

    void Write(const std::uint8_t* data, std::size_t size) const {
        if (FILE* f = std::fopen(path.c_str(), "wb")) {
            std::fwrite(data, 1, size, f);
            std::fclose(f);
        }
    }

    const std::string path;
};

// Answers every message box at once from now on.
inline void SilenceBoxes() {
    struct SilentUi : tw::Ui {
        tw::BoxResult MessageBox(const std::string&, const std::string&, tw::BoxKind, tw::BoxButtons) override {
            return tw::BoxResult::Ok;
        }
    };
    static SilentUi ui;
    tw::SetUi(&ui);
}
