/*
 * Times pairs of benchmark functions against each other and keeps the databases they run on.
 * BancoBench builds a database once per name and registers its removal in Limpezas, which main
 * runs after the benchmarks finish. Intercala runs the two functions in turn, timing each through
 * TCronometro, and publishes medians, extremes and their ratio as counters. With
 * ONDREL_BENCH_FILHO set, main hands the request to ExecutaFilho and runs no benchmarks.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "bench/BenchMes.h"
#include "bench/BenchSupport.h"
#include "framework/uObjectDAO.h"
#include "host/uHost.h"
#include "host/uSchemaLoader.h"

namespace ondrel::bench {

std::vector<std::function<void()>>& Limpezas() {
    static std::vector<std::function<void()>> l;
    return l;
}

// The scripts run only when the name is first built: a later call with the same name ignores
// prScripts and just reopens the file, since another database may have been opened meanwhile. The
// returned reference stays valid because map insertions do not move existing elements.
const std::string& BancoBench(const std::string& prNome, const std::vector<std::vector<std::string>>& prScripts) {
    static std::map<std::string, std::string> bancos;
    auto it = bancos.find(prNome);
    if (it != bancos.end()) {
        OpenHostDatabase(it->second);
        return it->second;
    }
    std::string path = (std::filesystem::temp_directory_path() /
                        ("ondrel-bench-" + prNome + "-" + std::to_string(::getpid()) + ".fdb")).string();
    std::filesystem::remove(path);
    CreateDatabaseFromSchema(path, DefaultSchemaDir(), false);
    // Registered before the scripts run, so the file is still removed if one fails. The error_code
    // form keeps a failed removal from stopping the remaining cleanups.
    Limpezas().push_back([path] {
        CloseHostDatabase();
        std::error_code ec;
        std::filesystem::remove(path, ec);
    });
    OpenHostDatabase(path);
    for (auto& s : prScripts) {
        std::string err = TDAOFactory::Executa_Script(s);
        if (!err.empty()) throw Exception(err);
    }
    // Stored only after every script succeeded, so a failed build is started over on the next
    // call.
    return bancos.emplace(prNome, path).first->second;
}

namespace {
double Agora() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

void TCronometro::Inicia() { Inicio = Agora(); }

// Alternating the two sides spreads machine drift over both. The time set per iteration counts
// only for benchmarks registered with manual time.
void Intercala(benchmark::State& state, const std::function<void(TCronometro&)>& prNosso,
               const std::function<void(TCronometro&)>& prBruto, int prRepeticoes, bool prAquece) {
    std::vector<double> nosso, bruto;
    if (prAquece) {
        TCronometro c;
        prNosso(c);
        prBruto(c);
    }
    auto Mede = [](const std::function<void(TCronometro&)>& f, std::vector<double>& v) {
        TCronometro c;
        // The clock starts before f, which may call Inicia again to leave its own preparation out.
        c.Inicia();
        f(c);
        v.push_back((Agora() - c.Inicio) * 1e3);
    };
    for (auto _ : state) {
        for (int i = 0; i < std::max(prRepeticoes, 1); ++i) {
            Mede(prNosso, nosso);
            Mede(prBruto, bruto);
        }
        std::vector<double> n = nosso;
        std::sort(n.begin(), n.end());
        // Takes the upper middle of all samples so far: 1, 2, 3, 4 ms gives 3, where Resume gives
        // 2.5. Samples are in milliseconds, the call wants seconds.
        state.SetIterationTime(n[n.size() / 2] / 1e3);
    }
    auto Resume = [&](std::vector<double> v, const std::string& lado) {
        std::sort(v.begin(), v.end());
        const double med = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
        state.counters[lado + "_ms"] = med;
        state.counters[lado + "_min_ms"] = v.front();
        state.counters[lado + "_max_ms"] = v.back();
        return med;
    };
    const double n = Resume(nosso, "nosso"), b = Resume(bruto, "bruto");
    // 12 ms against 8 ms gives 1.5; a zero median on the second side gives 0 instead of a division
    // by zero.
    state.counters["razao"] = b > 0 ? n / b : 0;
}

}  // namespace ondrel::bench

int main(int argc, char** argv) {
    // Started again by a benchmark that measures a fresh process: that request only.
    if (const char* pedido = std::getenv("ONDREL_BENCH_FILHO")) return ondrel::bench::ExecutaFilho(pedido);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // What the benchmarks made (databases under the temporary folder) goes before the program ends.
    for (auto& f : ondrel::bench::Limpezas()) f();
    return 0;
}
