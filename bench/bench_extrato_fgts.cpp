// The FGTS statement against a raw fetch of the same rows, in the same run: a generated company
// of 10,000 employees with 24 months of payroll bases each (2019 and 2020, a 13th-salary base in
// each December) is listed with one TSaldoRescisorio::SelectExtratoFGTS without filter - every
// employee's deposits month by month with the running balance and the totals, joined with the
// employee's and the company's data - and walked row by row, reading the employee, the date, the
// amount, the balance and the totals. The baseline fetches the same statement with the client
// library alone, at the same competence, and reads every column. The two sides run in turn in one
// benchmark (median and range of each, and their ratio).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/SysUtils.h"
#include "terminations/uSaldoRescisorio.h"

using namespace ondrel;

namespace {

constexpr int kColaboradoresExtrato = 10000;
constexpr int kRefExtrato = 202012;
// 24 monthly lines and two of the 13th salary per employee.
constexpr int kLinhasExtrato = kColaboradoresExtrato * 26;

const std::string& BancoExtrato() {
    const std::string n = std::to_string(kColaboradoresExtrato);
    return ondrel::bench::BancoBench(
        "extrato_fgts",
        {{"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (1, 'Empresa 1', '11222333000181')",
          "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 201901, 'Empresa 1')",
          "insert into KRHF_TABELAS_TFGTS (BDREFFGTS, BDALIQFGTS, BDALIQFGTSAPR) values (200001, 8, 2)"},
         {"execute block as declare i integer = 1; declare m integer; declare r integer; begin while (i <= " + n +
          ") do begin "
          "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, :i, 0, "
          "'2018-06-01'); "
          "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDDATAOPCAOFGTSCOL, "
          "BDCATEGORIAESOCIAL) values (1, :i, 201806, '2018-06-01', 101); "
          "m = 0; while (m < 24) do begin r = 201901 + (m / 12) * 100 + mod(m, 12); "
          "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN, BDBFGTS13FN) values (1, :i, "
          ":r, 1500 + mod(:i, 700), iif(mod(:r, 100) = 12, 1500 + mod(:i, 700), null)); m = m + 1; end "
          "i = i + 1; end end"}});
}

void BM_ExtratoFGTS(benchmark::State& state) {
    const std::string& db = BancoExtrato();
    std::unique_ptr<TSaldoRescisorio> s(TSaldoRescisorio::CreateMgr(nullptr, false));
    auto nosso = [&](bench::TCronometro&) {
        s->SelectExtratoFGTS(0, "", "", kRefExtrato, "", "", "", "", tcTodosFuncionarios);
        int64_t soma = 0, linhas = 0;
        for (s->First(); !s->Eof(); s->Next(), ++linhas)
            soma += s->FN("BDCODCOL").AsInteger() + int64_t(s->FN("BDDATA").AsDateTime().Val) +
                    s->FN("BDVALOR").AsCurrency().Raw() + s->FN("BDACUMULADO").AsCurrency().Raw() +
                    s->FN("BDSALDO").AsCurrency().Raw() + s->FN("BDVALORDEPOSITO").AsCurrency().Raw();
        benchmark::DoNotOptimize(soma);
        if (linhas != kLinhasExtrato) state.SkipWithError("wrong row count");
    };
    bench::TConexaoBruta bruta(db);
    const std::vector<std::string> textos = {
        "select rdb$set_context('USER_SESSION', 'W_ANOMES', '" + std::to_string(kRefExtrato) + "') from rdb$database",
        TSaldoRescisorio::GetSQLExtratoFGTS(0, "", "", kRefExtrato, "", "", "", "", tcTodosFuncionarios)};
    auto bruto = [&](bench::TCronometro&) {
        const int64_t linhas = bench::BuscaTodasBrutas(bruta, textos) - 1;
        if (linhas != kLinhasExtrato) state.SkipWithError("wrong raw row count");
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    state.counters["nosso_linhas_por_s"] = kLinhasExtrato / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = kLinhasExtrato / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_ExtratoFGTS)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
