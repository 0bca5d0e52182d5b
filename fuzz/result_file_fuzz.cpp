// AUTORSLT.B<n> is read by tarnwick while twauto may still be writing it, and the closed-room
// viewer reads its hand record: any bytes must read cleanly. A result that is taken must write
// back to the same line.
#include <cstdint>
#include <sstream>
#include <string>

#include "model/notation.h"
#include "teammatch/closed_files.h"
#include "teammatch/closed_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes);
    const tw::ResultFileRead r = tw::ParseResultFile(in);
    if (r.State == tw::ResultFileState::Finished) {
        tw::ClosedResult back;
        if (!tw::ParseResultLine(tw::ResultLineText(r.Result), back) || !(back.Contract == r.Result.Contract) ||
            back.Declarer != r.Result.Declarer || back.Result != r.Result.Result || back.Score != r.Result.Score)
            __builtin_trap();
    }

    std::istringstream record(bytes);
    int symbolNo = size ? data[0] % tw::NotationCount : 0;
    tw::ClosedRecordView view;
    if (tw::ParseClosedRecordFile(record, symbolNo, view)) {
        if (symbolNo < 0 || symbolNo >= tw::NotationCount) __builtin_trap();
        if (!view.PassedOut && (view.BidImage < 0 || view.BidImage >= 35)) __builtin_trap();
        if (view.Declarer < -1 || view.Declarer > 3) __builtin_trap();
    }
    return 0;
}
