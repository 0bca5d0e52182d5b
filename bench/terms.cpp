// Start-up cost of the texts: reading a whole language file into the terms table.
#include <benchmark/benchmark.h>

#include <string>

#include "model/terms.h"

static void BM_LoadLanguageFile(benchmark::State& state) {
    const std::string path = std::string(TW_SOURCE_DIR) + "/data/terms_jp.TXT";
    std::string message;
    for (auto _ : state) {
        tw::ResetTerms();
        benchmark::DoNotOptimize(tw::LoadTermsFile(path, "_jp", message));
    }
}
BENCHMARK(BM_LoadLanguageFile);
