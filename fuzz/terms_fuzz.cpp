// Language files come from outside: any bytes must load or fail cleanly.
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "model/terms.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzInputFile file("terms.TXT");
    file.Write(data, size);
    tw::ResetTerms();
    std::string message;
    tw::LoadTermsFile(file.path, "_en", message);
    return 0;
}
