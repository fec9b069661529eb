// The salary histories of one company of 1,000 employees with 1, 10 and 60 salary dates each
// (monthly dates up to March 2024, each with its date row; every fourth employee's latest date
// also carries a second step taking effect the next month, so every row was in force): the
// consultation grid of the values by date and the salary-record card, each against the plainest
// fetch of the same rows (the salary rows joined with their date rows, nothing chosen). Every row
// of the history is listed, so both sides read the same number of rows; the ratio of the medians
// ("razao") stays level as the history grows when listing a row costs the same at any length.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "people/uRH_COLCON_DIADBMGR.h"

namespace ondrel::bench {

namespace {

constexpr int kColaboradores = 1000;

const std::string& BancoHistoricos(int prDatas) {
    const std::string n = std::to_string(prDatas);
    return BancoBench(
        "historico-salarios-" + n,
        {{"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa')",
          "execute block as declare i integer = 1; declare k integer; declare d date; begin while (i <= " +
              std::to_string(kColaboradores) +
              ") do begin "
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDDATAADMCOL, BDCONTRCOL) values "
              "(1, :i, 'Pessoa', '2018-01-02', 0); k = " + n +
              " - 1; while (k >= 0) do begin d = dateadd(-:k month to date '2024-03-01'); "
              "insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCONTRCOL) values (1, :i, :d, 0); "
              "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL, BDCONTRCOL) values "
              "(1, :i, :d, 1412 + :i + 10 * (" + n +
              " - :k), 0); k = k - 1; end "
              "if (mod(:i, 4) = 0) then insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, "
              "BDDATAEFEITO, BDSALBASECOL, BDCONTRCOL) values (1, :i, '2024-03-01', '2024-04-01', 99999, 0); "
              "i = i + 1; end end"}});
}

const char* const kBruto =
    "select D.BDCODCOL, D.BDDATACOL, C.BDDATAEFEITO, C.BDSALBASECOL from KRH_EMP_TCOLCON_DIA D join "
    "KRH_EMP_TCOLCON_CALCDIA C on (C.BDCODEMP = D.BDCODEMP and C.BDCODCOL = D.BDCODCOL and C.BDDATACOL = D.BDDATACOL) "
    "where D.BDCODEMP = 1";

void Compara(benchmark::State& state, const std::string& prNosso) {
    const int datas = int(state.range(0));
    try {
        TConexaoBruta b(BancoHistoricos(datas));
        size_t nossas = 0, brutas = 0;
        const auto Le = [&](const std::string& sql, size_t& destino) {
            Firebird::ITransaction* t = b.Inicia();
            destino = BuscaBruta(b, t, sql).Quantas();
            t->commit(&b.St);
        };
        Intercala(
            state, [&](TCronometro&) { Le(prNosso, nossas); }, [&](TCronometro&) { Le(kBruto, brutas); }, 5, true);
        const size_t esperadas = size_t(kColaboradores) * size_t(datas) + size_t(kColaboradores / 4);
        if (brutas != esperadas) state.SkipWithError("the plain fetch did not read every salary row");
        if (nossas != esperadas) state.SkipWithError("the listing did not list every salary row in force");
        state.counters["datas_por_colab"] = double(datas);
        state.counters["linhas"] = double(esperadas);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void BM_HistoricoSalariosGrade(benchmark::State& state) {
    Compara(state, TRH_COLCON_DIAMGR::GetSQLConsulta("BDCODEMP = 1", "", 202403, cctTodos, true));
}

void BM_HistoricoSalariosFicha(benchmark::State& state) {
    Compara(state,
            "select BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL from SP_FICHA_REGISTROS_SALARIOS('BDCODEMP = 1', "
            "null, 0, 0, 0, 0, 0, 0)");
}

BENCHMARK(BM_HistoricoSalariosGrade)
    ->Name("HistoricoSalarios/grade")
    ->Arg(1)
    ->Arg(10)
    ->Arg(60)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoricoSalariosFicha)
    ->Name("HistoricoSalarios/ficha")
    ->Arg(1)
    ->Arg(10)
    ->Arg(60)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace ondrel::bench
