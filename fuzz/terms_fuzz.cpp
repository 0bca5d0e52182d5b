// Language files come from outside: any bytes must load or fail cleanly.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "model/terms.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/tw-fuzz-terms-" + std::to_string(getpid()) + ".TXT";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    tw::ResetTerms();
    std::string message;
    tw::LoadTermsFile(path, "_en", message);
    return 0;
}
