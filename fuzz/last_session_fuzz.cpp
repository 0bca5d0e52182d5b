// LASTSESS.2LG is kept between runs and may be edited or damaged: any bytes must read cleanly,
// and a session that is read must write back and read again the same. The first byte chooses
// the number of deals the session expects.
#include <cstdint>
#include <sstream>
#include <string>

#include "teammatch/closed_files.h"

namespace {
bool SameResult(const tw::ClosedResult& a, const tw::ClosedResult& b) {
    return a.Contract == b.Contract && a.Declarer == b.Declarer && a.Result == b.Result && a.Score == b.Score;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int expected = data[0] % (tw::MaxDeals + 1);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    static tw::LastSession read, again;
    if (tw::ParseLastSession(in, expected, read) != tw::LastSessionStatus::Ok) return 0;
    if (read.Count != expected) __builtin_trap();
    static tw::DealRecord records;
    records = tw::DealRecord{};
    for (int i = 0; i < tw::MaxDeals; ++i) records.Declarer[i] = records.ClosedDeclarer[i] = tw::DeclarerNotDecided;
    const int position = tw::ApplyLastSession(read, records);
    if (position < 0 || position >= read.Count + (read.Count == 0)) __builtin_trap();
    std::istringstream back(tw::LastSessionText(read.Count, records));
    if (tw::ParseLastSession(back, expected, again) != tw::LastSessionStatus::Ok) __builtin_trap();
    for (int i = 0; i < read.Count; ++i) {
        if (!SameResult(read.Deals[i].Closed, again.Deals[i].Closed) ||
            !(read.Deals[i].Contract == again.Deals[i].Contract))
            __builtin_trap();
        if (!(read.Deals[i].Contract == tw::NoContract) &&
            (read.Deals[i].Declarer != again.Deals[i].Declarer || read.Deals[i].Result != again.Deals[i].Result ||
             read.Deals[i].Score != again.Deals[i].Score))
            __builtin_trap();
    }
    return 0;
}
