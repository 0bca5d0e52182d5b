// PBN files come from other programs: any bytes must read or fail cleanly, and whatever reads
// must write back to text that reads to the same deals.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "deal/deal_file.h"
#include "deal/pbn_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SilenceBoxes();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    static const FuzzInputFile file("pbn.pbn");
    file.Write(data, size);
    int numbers[tw::MaxDeals];
    tw::ReadDealFile(file.path, numbers,
                     size % 2 == 0 ? tw::HandFileDestination::Session : tw::HandFileDestination::AppendBuffer);
    (void)tw::DealFileFormatOf("x.txt", bytes);

    // Round trip of what the parser accepts.
    static tw::PbnParse first, second;
    std::istringstream in(bytes);
    tw::ParsePbn(in, first);
    if (first.Status != tw::HandFileOk) {
        (void)tw::PbnErrorText(first);
        return 0;
    }
    std::istringstream again(tw::PbnFileText(first.Deals, first.Count, false));
    tw::ParsePbn(again, second);
    if (second.Status != tw::HandFileOk || second.Count != first.Count) std::abort();
    for (int i = 0; i < first.Count; ++i) {
        const tw::HandFileDeal& a = first.Deals[i];
        const tw::HandFileDeal& b = second.Deals[i];
        if (a.Number != b.Number || tw::StoredDealer(a.Dealer, a.Number) != b.Dealer ||
            a.Vulnerability != b.Vulnerability || std::memcmp(a.Masks, b.Masks, sizeof a.Masks) != 0)
            std::abort();
    }
    return 0;
}
