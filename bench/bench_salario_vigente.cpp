// The salary row in force at the competence (VW_KRH_EMP_TCOLCON_CALCDIA) for one company of 2,000
// employees, with 1, 10 and 60 salary rows each (monthly dates up to the month; every fourth
// employee's latest date also carries a change that takes effect the next month), against the
// plainest fetch of the same rows: the latest date by MAX over the index, within it the latest
// effect, then the last written, the month's last day written as a literal. Both sides fetch every
// row with the client library alone, on one attachment, interleaved five times; the rows must be
// the same. Counter "anterior_ms": one read of the view's former text (an ordered FIRST 1 over the
// whole history for each row), for the record.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"

namespace ondrel::bench {

namespace {

constexpr int kColaboradores = 2000;

const std::string& BancoSalarios(int prLinhas) {
    const std::string n = std::to_string(prLinhas);
    return BancoBench(
        "salario-vigente-" + n,
        {{"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa')",
          "execute block as declare i integer = 1; declare k integer; begin while (i <= " +
              std::to_string(kColaboradores) +
              ") do begin k = " + n +
              " - 1; while (k >= 0) do begin "
              "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL, BDCONTRCOL) values "
              "(1, :i, dateadd(-:k month to date '2024-03-01'), 1412 + :i + 10 * (" + n +
              " - :k), 0); k = k - 1; end "
              "if (mod(:i, 4) = 0) then insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, "
              "BDDATAEFEITO, BDSALBASECOL, BDCONTRCOL) values (1, :i, '2024-03-01', '2024-04-01', 99999, 0); "
              "i = i + 1; end end"}});
}

const char* const kReferencia =
    "select C.* from KRH_EMP_TCOLCON_CALCDIA C where C.BDCODEMP = 1 and C.BDDATACOL = (select max(X.BDDATACOL) "
    "from KRH_EMP_TCOLCON_CALCDIA X where X.BDCODEMP = C.BDCODEMP and X.BDCODCOL = C.BDCODCOL and X.BDDATACOL <= "
    "'2024-03-31' and X.BDDATAEFEITO <= '2024-03-31') and C.BDSEQCALCDIA = (select max(Y.BDSEQCALCDIA) from "
    "KRH_EMP_TCOLCON_CALCDIA Y where Y.BDCODEMP = C.BDCODEMP and Y.BDCODCOL = C.BDCODCOL and Y.BDDATACOL = "
    "C.BDDATACOL and Y.BDDATAEFEITO = (select max(Z.BDDATAEFEITO) from KRH_EMP_TCOLCON_CALCDIA Z where "
    "Z.BDCODEMP = C.BDCODEMP and Z.BDCODCOL = C.BDCODCOL and Z.BDDATACOL = C.BDDATACOL and Z.BDDATAEFEITO <= "
    "'2024-03-31'))";

const char* const kVisao = "select * from VW_KRH_EMP_TCOLCON_CALCDIA where BDCODEMP = 1";

// The view's former text, read once for the record.
const char* const kAnterior =
    "select C.* from KRH_EMP_TCOLCON_CALCDIA C where C.BDCODEMP = 1 and C.BDSEQCALCDIA = (select first 1 "
    "X.BDSEQCALCDIA from KRH_EMP_TCOLCON_CALCDIA X where X.BDCODEMP = C.BDCODEMP and X.BDCODCOL = C.BDCODCOL and "
    "extract(year from X.BDDATACOL) * 100 + extract(month from X.BDDATACOL) <= 202403 and extract(year from "
    "coalesce(X.BDDATAEFEITO, X.BDDATACOL)) * 100 + extract(month from coalesce(X.BDDATAEFEITO, X.BDDATACOL)) <= "
    "202403 order by X.BDDATACOL desc, coalesce(X.BDDATAEFEITO, X.BDDATACOL) desc, X.BDSEQCALCDIA desc)";

// The rows read, sorted by employee, as one comparable list.
std::vector<int64_t> Ordenadas(const TLinhasBrutas& prL) {
    std::vector<std::vector<int64_t>> v;
    for (size_t l = 0; l < prL.Quantas(); ++l)
        v.emplace_back(prL.V.begin() + long(l * prL.Colunas), prL.V.begin() + long((l + 1) * prL.Colunas));
    std::sort(v.begin(), v.end());
    std::vector<int64_t> r;
    for (const auto& x : v) r.insert(r.end(), x.begin(), x.end());
    return r;
}

void BM_SalarioVigente(benchmark::State& state) {
    const int linhas = int(state.range(0));
    try {
        TConexaoBruta b(BancoSalarios(linhas));
        Firebird::ITransaction* tra = b.Inicia();
        BuscaBruta(b, tra, "select rdb$set_context('USER_SESSION', 'W_ANOMES', '202403') from rdb$database");
        tra->commit(&b.St);
        std::vector<int64_t> nossas, brutas;
        size_t quantas = 0;
        const auto Le = [&](const char* sql, std::vector<int64_t>& destino) {
            Firebird::ITransaction* t = b.Inicia();
            const TLinhasBrutas l = BuscaBruta(b, t, sql);
            t->commit(&b.St);
            quantas = l.Quantas();
            destino = Ordenadas(l);
        };
        Intercala(
            state, [&](TCronometro&) { Le(kVisao, nossas); }, [&](TCronometro&) { Le(kReferencia, brutas); }, 5,
            true);
        if (nossas != brutas) state.SkipWithError("the view and the reference read different rows");
        if (quantas != size_t(kColaboradores)) state.SkipWithError("not one row per employee");
        std::vector<int64_t> anteriores;
        const auto t0 = std::chrono::steady_clock::now();
        Le(kAnterior, anteriores);
        state.counters["anterior_ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (anteriores != nossas) state.SkipWithError("the former text read other rows");
        state.counters["linhas_por_colab"] = double(linhas);
        state.counters["colaboradores"] = double(kColaboradores);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_SalarioVigente)->Name("SalarioVigente")->Arg(1)->Arg(10)->Arg(60)->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);

}  // namespace

}  // namespace ondrel::bench
