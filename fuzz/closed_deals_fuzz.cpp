// CLOSED.HND comes from outside twauto: any bytes must read as deals or as a format error, and
// deals that are read must be whole deals that write back and read again the same.
#include <cstdint>
#include <sstream>
#include <string>

#include "deal/hand_file.h"
#include "teammatch/closed_files.h"

// Nothing is checked unless the whole input parses as CLOSED.HND; a format error or missing deals
// ends the run quietly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so the two deal tables are not built on the stack of every run.
    static tw::ClosedDeals read, again;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    if (tw::ParseClosedDeals(in, read) != tw::ClosedDealsStatus::Ok) return 0;
    if (read.Count < 0 || read.Count > tw::MaxDeals) __builtin_trap();
    for (int i = 0; i < read.Count; ++i) {
        const tw::HandFileDeal& d = read.Deals[i];
        if (d.Number < 0 || d.Number > 64 || d.Dealer > 4) __builtin_trap();
        // Per suit, the cards of the seats checked so far: a bit already set means one card was
        // dealt to two seats.
        unsigned all[4] = {};
        for (int seat = 0; seat < 4; ++seat) {
            int cards = 0;
            for (int suit = 0; suit < 4; ++suit) {
                if (all[suit] & d.Masks[seat][suit]) __builtin_trap();
                all[suit] |= d.Masks[seat][suit];
                cards += __builtin_popcount(d.Masks[seat][suit]);
            }
            if (cards != 13) __builtin_trap();
        }
        // Thirteen cards per seat and no card twice means the four seats together must fill every
        // suit.
        for (unsigned a : all)
            if (a != tw::FullSuit) __builtin_trap();
    }
    // The input's length parity picks the ten spelling, so both spellings of the written text get
    // read back.
    std::istringstream back(tw::HandFileText(read.Deals, read.Count, false, size % 2 == 0));
    if (tw::ParseClosedDeals(back, again) != tw::ClosedDealsStatus::Ok || again.Count != read.Count) __builtin_trap();
    for (int i = 0; i < read.Count; ++i) {
        // Only number and cards must survive the round trip; the dealer is not compared.
        if (again.Deals[i].Number != read.Deals[i].Number) __builtin_trap();
        for (int seat = 0; seat < 4; ++seat)
            for (int suit = 0; suit < 4; ++suit)
                if (again.Deals[i].Masks[seat][suit] != read.Deals[i].Masks[seat][suit]) __builtin_trap();
    }
    return 0;
}
