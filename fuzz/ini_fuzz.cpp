// Settings files are edited by hand: any bytes must read cleanly and write back what they read.
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "model/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzInputFile file("settings.INI");
    file.Write(data, size);
    tw::IniFile ini(file.path);
    ini.ReadInteger("Tarnwick", "PlayLevel", 2);
    ini.WriteInteger("Tarnwick", "PlayLevel", 3);
    if (ini.ReadInteger("Tarnwick", "PlayLevel", 0) != 3) __builtin_trap();
    return 0;
}
