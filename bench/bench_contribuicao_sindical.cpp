// The two union-contribution reports of a year, walked row by row, against the same statements
// fetched with the client library alone, in the same run. A generated company of 2,000 employees
// over five unions has twelve stored normal payrolls (a salary item and a union-contribution item
// each month) and one RAIS card with a contribution each: 26,000 report rows. The Ondrel side
// runs each report through the union manager and reads the eight columns of every row, as a
// printed report does; the baseline prepares, executes and fetches the very statements the
// manager ran (captured from one run, the filter check of the pay-item report included). Each
// report is its own benchmark (median and range of each side, and their ratio).
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/Classes.h"
#include "framework/uObjectDAO.h"
#include "unions_benefits/uSindTrabDBMGR.h"

using namespace ondrel;

namespace {

constexpr int kColaboradoresContr = 2000;
constexpr int kRefContr = 202412;

const std::string& BancoContribuicaoSindical() {
    const std::string n = std::to_string(kColaboradoresContr);
    return ondrel::bench::BancoBench(
        "contribuicao_sindical",
        {{"insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (401, '0.004.0.1', 'Contribuição "
          "sindical')",
          "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (1, '0.001.0.1', 'Salário')",
          "execute block as declare s integer = 1; declare c integer; declare m integer; begin "
          "while (s <= 5) do begin insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (:s, "
          "'Sindicato ' || :s); s = s + 1; end "
          "c = 1; while (c <= " +
              n +
              ") do begin "
              "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, :c, 202001, "
              "'Colaborador ' || :c); "
              "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, :c, 202001, 1 + "
              "mod(:c, 5)); "
              "insert into KRHF_EMP_TFICHARAIS (BDCODEMP, BDCODCOL, BDREFFRAIS, BDCONTRSINDFRAIS, BDCONTCONFFRAIS) "
              "values (1, :c, 202406, 20 + mod(:c, 7), 5); "
              "m = 1; while (m <= 12) do begin "
              "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, :c, 202400 + :m); "
              "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, :c, 202400 + "
              ":m, 1, 2000 + :c); "
              "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, :c, 202400 + "
              ":m, 401, 30 + mod(:c, 11)); "
              "m = m + 1; end c = c + 1; end end"}});
}

// Runs one report through a union manager and reads every column of every row; answers the rows.
using TRelatorioContr = std::function<bool(TSindTrabMGR*)>;

int64_t PercorreContr(const TRelatorioContr& prRelatorio, double& prSoma) {
    TComponent dono;
    TSindTrabMGR* m = TSindTrabMGR::CreateMgr(&dono, false);
    prRelatorio(m);
    int64_t linhas = 0;
    double soma = 0;
    size_t texto = 0;
    for (m->First(); !m->Eof(); m->Next()) {
        soma += m->FN("BDCODEMP").AsInteger() + m->FN("BDCODCOL").AsInteger() + m->FN("BDREF").AsInteger() +
                m->FN("CONTSIND").AsFloat() + m->FN("CONTCONF").AsFloat() + m->FN("BDCODSINTRAB").AsInteger();
        texto += m->FN("BDNOMCOL").AsString().size() + m->FN("BDDESCSINTRAB").AsString().size();
        ++linhas;
    }
    prSoma = soma + double(texto);
    return linhas;
}

void BenchContr(benchmark::State& state, const TRelatorioContr& prRelatorio) {
    const std::string& db = BancoContribuicaoSindical();
    // The statements the manager runs, captured once.
    std::vector<std::string> textos;
    SetObservadorSQL([&](const std::string& s) { textos.push_back(s); });
    double soma = 0;
    const int64_t linhas = PercorreContr(prRelatorio, soma);
    SetObservadorSQL(nullptr);
    bench::TConexaoBruta bruta(db);
    int64_t linhasBrutas = 0;
    bench::Intercala(
        state, [&](bench::TCronometro&) { PercorreContr(prRelatorio, soma); },
        [&](bench::TCronometro&) { linhasBrutas = bench::BuscaTodasBrutas(bruta, textos); }, 11, true);
    benchmark::DoNotOptimize(soma);
    state.counters["linhas"] = double(linhas);
    state.counters["linhas_brutas"] = double(linhasBrutas);
    state.counters["nosso_linhas_por_s"] = double(linhas) / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = double(linhasBrutas) / (state.counters["bruto_ms"] / 1e3);
}

void BM_ContribuicaoSindical_Procedimento(benchmark::State& state) {
    BenchContr(state, [](TSindTrabMGR* m) { return m->getImpressaoContribuicaoSindical("", "", kRefContr); });
}
BENCHMARK(BM_ContribuicaoSindical_Procedimento)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ContribuicaoSindical_SomenteVerba(benchmark::State& state) {
    BenchContr(state, [](TSindTrabMGR* m) {
        return m->getImpressContrSind_SomenteVerbaContrSind("X.BDCODEMP = 1", "", kRefContr);
    });
}
BENCHMARK(BM_ContribuicaoSindical_SomenteVerba)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
