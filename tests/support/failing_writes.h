// Makes the file writes of WriteFileReplacing fail part-way while an object lives: the first
// bytes get through, then the disk is full.
#pragma once

#include <algorithm>
#include <cstddef>

#include "platform/platform.h"

namespace twtest {

class FailingWrites {
public:
    explicit FailingWrites(std::size_t bytesBeforeFailure) {
        Left() = bytesBeforeFailure;
        tw::SetWriteBlockHook(&Allow);
    }
    ~FailingWrites() { tw::SetWriteBlockHook(nullptr); }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

private:
    static std::size_t& Left() {
        static std::size_t left = 0;
        return left;
    }
    static std::size_t Allow(std::size_t requested) {
        const std::size_t allowed = std::min(requested, Left());
        Left() -= allowed;
        return allowed;
    }
};

}  // namespace twtest
