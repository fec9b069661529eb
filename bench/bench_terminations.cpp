// The terminations of a payroll run against a raw fetch of the same rows, in the same run: 10,000
// generated employees terminated in or after the competence are loaded with one
// TRescisaoMGR::Select_Calculo - the terminations joined with their settings, as the calculation
// context loads them - and walked employee by employee with SearchCol, reading the date, the
// movement kind, the initiative and the notice kind. The baseline fetches the same statement with
// the client library alone and reads the same values. The two sides run in turn in one benchmark
// (median and range of each, and their ratio).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/SysUtils.h"
#include "terminations/uRescisaoDBMGR.h"

using namespace ondrel;

namespace {

constexpr int kColaboradores = 10000;

const std::string& BancoRescisoes() {
    const std::string n = std::to_string(kColaboradores);
    return ondrel::bench::BancoBench(
        "terminations",
        {{"insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV, BDINIPRES, BDAVPREPRES, BDGRRFPRES) "
          "values (1, 'Sem justa causa', 0, 1, 0, 1)",
          "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV, BDINIPRES, BDAVPREPRES, BDGRRFPRES) "
          "values (2, 'Pedido de demissão', 0, 0, 1, 0)",
          "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (3, 'Transferência', 1)"},
         {"execute block as declare i integer = 1; declare d date; begin while (i <= " + n +
          ") do begin d = dateadd(mod(:i, 60) day to date '2020-03-01'); "
          "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO, BDDATANOTIF, "
          "BDPROJECAOAVISO, BDDIASTRABALHADOS, BDSALDOFGTS, BDCALCFGTSMESANT) values (1, :i, mod(:i, 3) + 1, :d, "
          "dateadd(-30 day to :d), dateadd(33 day to :d), 30, :i * 10.5, 'FALSE'); i = i + 1; end end"}});
}

// Both sides in turn, five times each.
void BM_Rescisao(benchmark::State& state) {
    const std::string& db = BancoRescisoes();
    std::unique_ptr<TRescisaoMGR> resc(TRescisaoMGR::CreateMgr(nullptr, trcNormal, false, false));
    // The very statement the manager runs.
    resc->Select_Calculo("BDCODEMP = 1", "", 202003, false);
    const std::string wSQL = resc->GetCommandText();
    auto nosso = [&](bench::TCronometro&) {
        resc->Select_Calculo("BDCODEMP = 1", "", 202003, false);
        int64_t soma = 0, lidas = 0;
        for (int c = 1; c <= kColaboradores; ++c) {
            if (!resc->SearchCol(1, c)) continue;
            soma += int64_t(resc->GetDATARESCISAO().Val) + resc->GetIsRescisao() +
                    resc->FN("BDINIPRES").AsInteger() + resc->FN("BDAVPREPRES").AsInteger();
            ++lidas;
        }
        benchmark::DoNotOptimize(soma);
        if (lidas != kColaboradores) state.SkipWithError("wrong row count");
    };
    bench::TConexaoBruta bruta(db);
    auto bruto = [&](bench::TCronometro&) {
        Firebird::ITransaction* tra = bruta.Inicia();
        // BDCODEMP, BDTIPOMOV, BDCODCOL, BDDATARESCISAO, BDINIPRES, BDAVPREPRES: columns 0, 1, 2, 3,
        // 31, 33.
        const bench::TLinhasBrutas l = bench::BuscaBruta(bruta, tra, wSQL);
        tra->commit(&bruta.St);
        int64_t soma = 0, lidas = 0;
        for (size_t i = 0; i < l.Quantas(); ++i) {
            soma += l.At(i, 3) + (l.At(i, 1) != 1) + l.At(i, 31) + l.At(i, 33) + (l.At(i, 0) == 1 ? l.At(i, 2) % 2 : 0);
            ++lidas;
        }
        benchmark::DoNotOptimize(soma);
        if (lidas != kColaboradores) state.SkipWithError("wrong row count");
    };
    bench::Intercala(state, nosso, bruto, 5, true);
    state.counters["nosso_colaboradores_por_s"] = kColaboradores / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_colaboradores_por_s"] = kColaboradores / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_Rescisao)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
