// Hand files come from outside: any bytes must read or fail cleanly, and whatever reads must
// write back to text that reads to the same deals.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "deal/hand_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SilenceBoxes();
    static const FuzzInputFile file("hand.hnd");
    file.Write(data, size);
    int numbers[tw::MaxDeals];
    const bool toSession = size % 2 == 0;
    tw::ReadHandFile(file.path, numbers,
                     toSession ? tw::HandFileDestination::Session : tw::HandFileDestination::AppendBuffer);

    // Round trip of what the parser accepts, in both spellings of the ten.
    static tw::HandFileParse first, second;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    tw::ParseHandFile(in, first);
    if (first.Status != tw::HandFileOk) return 0;
    for (bool tenAsT : {true, false}) {
        std::istringstream again(tw::HandFileText(first.Deals, first.Count, false, tenAsT));
        tw::ParseHandFile(again, second);
        if (second.Status != tw::HandFileOk || second.Count != first.Count) std::abort();
        for (int i = 0; i < first.Count; ++i) {
            const tw::HandFileDeal& a = first.Deals[i];
            const tw::HandFileDeal& b = second.Deals[i];
            if (a.Number != b.Number || tw::StoredDealer(a.Dealer, a.Number) != b.Dealer ||
                std::memcmp(a.Masks, b.Masks, sizeof a.Masks) != 0)
                std::abort();
        }
    }
    return 0;
}
