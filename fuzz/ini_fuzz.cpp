// Settings files are edited by hand: any bytes must read cleanly and write back what they read.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "model/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/tw-fuzz-ini-" + std::to_string(getpid()) + ".INI";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    tw::IniFile ini(path);
    ini.ReadInteger("Tarnwick", "PlayLevel", 2);
    ini.WriteInteger("Tarnwick", "PlayLevel", 3);
    if (ini.ReadInteger("Tarnwick", "PlayLevel", 0) != 3) __builtin_trap();
    return 0;
}
