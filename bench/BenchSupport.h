#pragma once
// Shared by the benchmark programs: clean-ups run once every benchmark has finished.
#include <functional>
#include <vector>

namespace ondrel::bench {
std::vector<std::function<void()>>& Limpezas();
}  // namespace ondrel::bench
