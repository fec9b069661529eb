#pragma once
// Shared by the benchmark programs: a database made for a benchmark under the temporary folder
// (opened as the host database, removed when the program ends) and clean-ups run once every
// benchmark has finished.
#include <functional>
#include <string>
#include <vector>

namespace benchmark {
class State;
}

namespace ondrel::bench {
std::vector<std::function<void()>>& Limpezas();
// Makes (once per name) a database from the schema plus the given statements, each list run as
// one script, and opens it as the host database. Answers its path.
const std::string& BancoBench(const std::string& prNome, const std::vector<std::vector<std::string>>& prScripts);

// Our side and its raw baseline run alternately in one benchmark (ours, then the baseline, and
// again, prRepeticoes times at least), so a change of load on the machine falls on both. Each
// side's median and range are reported in milliseconds ("nosso_ms", "nosso_min_ms",
// "nosso_max_ms", "bruto_ms", "bruto_min_ms", "bruto_max_ms") with the ratio of the medians
// ("razao"); the benchmark's own time is our side's median. Register it with
// ->Iterations(1)->UseManualTime(). A side may run untimed preparation of its own before its
// timed work by calling the given stopwatch's Inicia(): only what follows is timed. With
// prAquece, each side first runs once untimed: a connection's first statements and the first
// growth of the heap cost more than the runs compared.
struct TCronometro {
    void Inicia();
    double Inicio = 0;
};
void Intercala(benchmark::State& state, const std::function<void(TCronometro&)>& prNosso,
               const std::function<void(TCronometro&)>& prBruto, int prRepeticoes = 3, bool prAquece = false);
}  // namespace ondrel::bench
