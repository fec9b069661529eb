// The provision and GRRF report queries of the termination manager against a raw fetch of the
// same statements, in the same run: a generated month (March 2024) of 2,000 terminations, each
// with its normal payroll of 20 pay items and the payroll of the month before. Our side opens
// TRescisaoMGR::Select_Provisao (40,000 rows) or Select_RelatorioGRRF (2,000 rows, the guide
// values computed per employee by the database) and walks the rows reading the columns the host
// reads; the baseline fetches the very statement with the client library alone, in an attachment
// whose competence month is set the same way. The two sides run in turn (median, range, ratio).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <memory>
#include <string>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "terminations/uRescisaoDBMGR.h"

using namespace ondrel;

namespace {

// The row checks rest on these sizes: the provision query must return 2,000 * 20 = 40,000 rows and
// the GRRF query one row per termination, 2,000.
constexpr int kRescisoes = 2000;
constexpr int kVerbas = 20;
// The script also has the month as literals, in the date 2024-03-01 from which terminations are
// spread and in 202402 for the previous payroll. A new reference here needs those changed too.
constexpr int kRef = 202403;

// Both benchmarks use this one database. The first group of statements fills the shared tables
// (BDCODPRES 1, rates, pay items), the second the employees that refer to them.
const std::string& BancoProvisao() {
    const std::string n = std::to_string(kRescisoes);
    const std::string v = std::to_string(kVerbas);
    // Termination dates stay inside March, since mod(i, 31) adds 0 to 30 days: employee 1 leaves
    // on the 2nd, employee 30 on the 31st and employee 31 on the 1st. Items 16 to 20 get
    // BDTIPOCODVER 1 and the others 0, and item 2 alone has BDCODINCIDFGTS 21. Item k is worth 100
    // + k, so the amounts can be checked by hand.
    return ondrel::bench::BancoBench(
        "provisao_grrf",
        {{"insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV, BDGRRFPRES, BDMULTAPRES, "
          "BDMULTA10PRES, BDPERCMULTAFGTS) values (1, 'Sem justa causa', 0, 1, 'TRUE', 'FALSE', 40)",
          "insert into KRHF_TABELAS_TFGTS (BDREFFGTS, BDALIQFGTS, BDALIQFGTSAPR) values (200001, 8, 2)",
          "execute block as declare k integer = 1; begin while (k <= " + v +
              ") do begin insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (:k, 'Verba ' || :k, "
              "'0.001.0.0.' || lpad(:k, 3, '0')); insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, "
              "BDTIPOCODVER, BDINSSVER, BDFGTSVER, BDIRVER, BDCODINCIDFGTS) values (:k, 200001, iif(:k > 15, 1, 0), "
              "1, 1, 1, iif(:k = 2, 21, 11)); k = k + 1; end end"},
         {"execute block as declare i integer = 1; declare k integer; declare d date; begin while (i <= " + n +
          ") do begin d = dateadd(mod(:i, 31) day to date '2024-03-01'); "
          "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDNOMCOL) values (1, :i, 0, "
          "date '2015-02-01', 'Colaborador ' || :i); "
          "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO, BDSALDOFGTS, "
          "BDCALCFGTSMESANT) values (1, :i, 1, :d, :i * 10.5, 'TRUE'); "
          "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN, BDBFGTS13FN, BDBINSS13FN) "
          "values (1, :i, " + std::to_string(kRef) + ", 3000 + :i, 250, 250); "
          "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN) values (1, :i, 202402, 2900); "
          "k = 1; while (k <= " + v +
          ") do begin insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) "
          "values (1, :i, " + std::to_string(kRef) + ", :k, :k, 100 + :k); k = k + 1; end i = i + 1; end end"}});
}

// Sets the competence month on the raw attachment as the manager does on its own.
void CompetenciaBruta(bench::TConexaoBruta& b, Firebird::ITransaction* tra) {
    // USER_SESSION variables belong to one attachment, so the raw connection cannot see the month
    // set on the manager's connection and has to set its own. The function is called through a
    // select on rdb$database, a table of one row.
    bench::BuscaBruta(b, tra, "select rdb$set_context('USER_SESSION', 'W_ANOMES', '" + std::to_string(kRef) +
                                  "') from rdb$database");
}

// The manager is opened once before the rounds to obtain its statement, and the baseline then runs
// that very text. Both sides thus ask the database for the same work, and the difference lies in
// fetching and reading the rows.
void BM_Provisao(benchmark::State& state) {
    // The database has to be ready before the manager is created and opens its query.
    const std::string& db = BancoProvisao();
    std::unique_ptr<TRescisaoMGR> resc(TRescisaoMGR::CreateMgr(nullptr, trcNormal, false, false));
    resc->Select_Provisao("BDCODEMP = 1", "", kRef, kRef, false, false);
    // The text can only be taken after Select_Provisao has built it. It is copied, so later
    // openings of the manager do not touch what the baseline runs.
    const std::string wSQL = resc->GetCommandText();
    const int64_t wEsperadas = int64_t(kRescisoes) * kVerbas;
    auto nosso = [&](bench::TCronometro&) {
        resc->Select_Provisao("BDCODEMP = 1", "", kRef, kRef, false, false);
        int64_t soma = 0, lidas = 0;
        // Reading five columns by name on each row is part of what is measured. The sum exists so
        // that the reads have a use and, with DoNotOptimize, are not removed by the optimizer.
        for (resc->First(); !resc->Eof(); resc->Next()) {
            soma += resc->FN("BDCODCOL").AsInteger() + resc->FN("BDCODVER").AsInteger() +
                    resc->FN("BDTIPOCODVER").AsInteger() + int64_t(resc->FN("BDVALVFN").AsFloat()) +
                    resc->FN("BDFGTSVER").AsInteger();
            ++lidas;
        }
        benchmark::DoNotOptimize(soma);
        // A wrong count would make the two times incomparable, so it fails the benchmark instead
        // of yielding a figure.
        if (lidas != wEsperadas) state.SkipWithError("wrong row count");
    };
    bench::TConexaoBruta bruta(db);
    auto bruto = [&](bench::TCronometro&) {
        Firebird::ITransaction* tra = bruta.Inicia();
        // The month must be set before the statement runs on this attachment.
        CompetenciaBruta(bruta, tra);
        const bench::TLinhasBrutas l = bench::BuscaBruta(bruta, tra, wSQL);
        // The rows are already held in l, so the transaction can end before they are walked.
        tra->commit(&bruta.St);
        // BDCODCOL, BDCODVER, BDVALVFN, BDTIPOCODVER, BDFGTSVER: columns 1, 8, 11, 13, 15.
        int64_t soma = 0;
        // The raw amount is an integer scaled by 10,000: the 105 of item 5 arrives as 1050000, and
        // the division brings it back to 105, the same whole number our side gets from its cast.
        // The positions follow the select list of the manager's statement and must be checked
        // whenever that list changes.
        for (size_t i = 0; i < l.Quantas(); ++i)
            soma += l.At(i, 1) + l.At(i, 8) + l.At(i, 13) + l.At(i, 11) / 10000 + l.At(i, 15);
        benchmark::DoNotOptimize(soma);
        if (int64_t(l.Quantas()) != wEsperadas) state.SkipWithError("wrong row count");
    };
    // Five rounds of each side. The counters nosso_ms and bruto_ms are read below, so they exist
    // only after this call.
    bench::Intercala(state, nosso, bruto, 5, true);
    state.counters["nosso_linhas_por_s"] = wEsperadas / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = wEsperadas / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_Provisao)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Works like BM_Provisao, with a query that returns few rows but computes the guide's values for
// each employee, so the database's share of the time weighs more than the fetching.
void BM_RelatorioGRRF(benchmark::State& state) {
    const std::string& db = BancoProvisao();
    std::unique_ptr<TRescisaoMGR> resc(TRescisaoMGR::CreateMgr(nullptr, trcNormal, false, false));
    // The payment date falls in the month after the competence, and the same value is used for the
    // first opening and for the rounds, so the copied statement matches the one our side runs.
    const TDateTime wPagamento = EncodeDate(2024, 4, 5);
    resc->Select_RelatorioGRRF("BDCODEMP = 1", "", 0, kRef, wPagamento, tcTodosFuncionarios, 0);
    const std::string wSQL = resc->GetCommandText();
    auto nosso = [&](bench::TCronometro&) {
        resc->Select_RelatorioGRRF("BDCODEMP = 1", "", 0, kRef, wPagamento, tcTodosFuncionarios, 0);
        int64_t soma = 0, lidas = 0;
        for (resc->First(); !resc->Eof(); resc->Next()) {
            // The amounts are cut to whole numbers before they are added; the sum only keeps the
            // reads alive and is not compared with the baseline's.
            soma += resc->FN("BDCODCOL").AsInteger() + int64_t(resc->FN("BDTOTAL").AsFloat()) +
                    int64_t(resc->FN("BDFGTS40").AsFloat()) + int64_t(resc->FN("BDSALDOFGTS").AsFloat());
            ++lidas;
        }
        benchmark::DoNotOptimize(soma);
        // One row per termination is expected here, not one per pay item.
        if (lidas != kRescisoes) state.SkipWithError("wrong row count");
    };
    bench::TConexaoBruta bruta(db);
    auto bruto = [&](bench::TCronometro&) {
        Firebird::ITransaction* tra = bruta.Inicia();
        CompetenciaBruta(bruta, tra);
        const bench::TLinhasBrutas l = bench::BuscaBruta(bruta, tra, wSQL);
        tra->commit(&bruta.St);
        int64_t soma = 0;
        // Positions 28 and 31 depend on the select list of the copied statement. Both are amounts
        // scaled by 10,000, while position 1 is a plain code.
        for (size_t i = 0; i < l.Quantas(); ++i) soma += l.At(i, 1) + l.At(i, 31) / 10000 + l.At(i, 28) / 10000;
        benchmark::DoNotOptimize(soma);
        if (int64_t(l.Quantas()) != kRescisoes) state.SkipWithError("wrong row count");
    };
    bench::Intercala(state, nosso, bruto, 5, true);
    // Rows per second from the milliseconds left by Intercala: 2,000 rows in 50 ms are 40,000 per
    // second.
    state.counters["nosso_linhas_por_s"] = kRescisoes / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = kRescisoes / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_RelatorioGRRF)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
