#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/BenchSupport.h"

namespace ondrel::bench {
std::vector<std::function<void()>>& Limpezas() {
    static std::vector<std::function<void()>> l;
    return l;
}
}  // namespace ondrel::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // What the benchmarks made (databases under the temporary folder) goes before the program ends.
    for (auto& f : ondrel::bench::Limpezas()) f();
    return 0;
}
