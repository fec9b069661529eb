// A payroll month calculated and stored as a host does it (BenchGravacaoMes.h: CalculaMes, each
// employee's header and pay items inserted as they arrive, one transaction for the month committed
// at the end), split between two service takers against its whole twin, in this build:
// - FolhaMesCalculada/Gravacao/PorTomador/ContraInteira/N: storing the month (at most 1.5 wanted);
// - FolhaMesCalculada/Recalculo/PorTomador/ContraInteira/N: its stored rows deleted, then
//   calculated and stored again in one transaction (at most 1.5 wanted);
// - FolhaMesCalculada/Apaga/PorTomador/ContraInteira/N: the stored month deleted (no target: what
//   the split month's deletion costs beside the whole one's).
// Each side's state (the month stored or not) is made untimed before it runs; timed from its first
// statement to the end of its commit. N is 10,000 employees unless ONDREL_BENCH_GRAVACAO_COLABORADORES
// lists other sizes ("10000,40000"). The same months against an earlier commit's build:
// bench/compara_commit.sh.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchGravacaoMes.h"
#include "bench/BenchSupport.h"

namespace ondrel::bench {

namespace {

std::vector<int> TamanhosGravacao() {
    std::vector<int> r;
    if (const char* e = std::getenv("ONDREL_BENCH_GRAVACAO_COLABORADORES")) {
        std::string s = e;
        for (char& c : s)
            if (c == ',') c = ' ';
        std::istringstream in(s);
        for (int n; in >> n;)
            if (n > 0) r.push_back(n);
    }
    if (r.empty()) r.push_back(10000);
    return r;
}

void BM_FolhaMesCalculada(benchmark::State& state, int prColaboradores, TOperacaoGravacao prOperacao) {
    try {
        const std::string& banco =
            BancoBench("folha-mes-calculada-" + std::to_string(prColaboradores), ScriptsGravacaoMes(prColaboradores));
        TGravacaoMes g(banco);
        int64_t linhasTomador = 0, linhasInteira = 0;
        const auto Lado = [&g, prOperacao](TFormaGravacao prForma, int64_t* prLinhas) {
            return [&g, prOperacao, prForma, prLinhas](TCronometro& c) {
                g.Prepara(prForma, prOperacao);
                c.Inicia();
                g.Executa(prForma, prOperacao);
                *prLinhas = g.Linhas;
            };
        };
        Intercala(state, Lado(TFormaGravacao::PorTomador, &linhasTomador),
                  Lado(TFormaGravacao::Inteira, &linhasInteira), 3, true);
        state.counters["linhas_tomador"] = double(linhasTomador);
        state.counters["linhas_inteira"] = double(linhasInteira);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void Registra() {
    const std::pair<const char*, TOperacaoGravacao> kOperacoes[] = {{"Gravacao", TOperacaoGravacao::Grava},
                                                                    {"Recalculo", TOperacaoGravacao::Recalcula},
                                                                    {"Apaga", TOperacaoGravacao::Apaga}};
    for (const int n : TamanhosGravacao())
        for (const auto& [nome, operacao] : kOperacoes)
            benchmark::RegisterBenchmark(
                ("FolhaMesCalculada/" + std::string(nome) + "/PorTomador/ContraInteira/" + std::to_string(n)).c_str(),
                BM_FolhaMesCalculada, n, operacao)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
}

const int kRegistrado = (Registra(), 0);

}  // namespace

}  // namespace ondrel::bench
