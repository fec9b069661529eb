// The month's reduction agreements as the calculation context loads them, against a raw fetch of
// the same rows, in the same run: 10,000 generated employees, each with a salary record and
// payroll parameters and two agreements (one overlapping the month), are loaded with one
// TKRH_EMP_TREDUCAOCOLMGR::Select_Calculo - the agreements with the salary in force at the
// month's end and the latest hours - and read employee by employee with SearchNearest, as the
// month's proportionalisation does. The baseline fetches the agreement rows overlapping the month
// with the client library alone and reads the same values. The two sides run in turn in one
// benchmark (median and range of each, and their ratio).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "leaves/uKRH_EMP_TREDUCAOCOLDBMGR.h"

using namespace ondrel;

namespace {

constexpr int kColaboradores = 10000;

const std::string& BancoReducoes() {
    const std::string n = std::to_string(kColaboradores);
    return ondrel::bench::BancoBench(
        "reducoes",
        {{"execute block as declare i integer = 1; begin while (i <= " + n +
          ") do begin "
          "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, :i, 0, '2015-01-10'); "
          "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, :i, "
          "'2015-01-10', 1000 + mod(:i, 500)); "
          "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASMENSAISCOL, BDHORASDIARIASCOL) values "
          "(1, :i, 201501, 220, 8); "
          "insert into KRH_EMP_TREDUCAOCOL (BDCODEMP, BDCODCOL, BDDATAINIREDSAL, BDDATAFIMREDSAL, BDPERCREDSAL, "
          "BDREDSAL) values (1, :i, dateadd(mod(:i, 20) day to date '2024-02-20'), '2024-04-30', 25, 'TRUE'); "
          "insert into KRH_EMP_TREDUCAOCOL (BDCODEMP, BDCODCOL, BDDATAINIREDSAL, BDDATAFIMREDSAL, BDPERCREDSAL, "
          "BDREDSAL) values (1, :i, '2023-01-01', '2023-02-28', 50, 'TRUE'); "
          "i = i + 1; end end"}});
}

const char* const kSelectRaw =
    "select * from KRH_EMP_TREDUCAOCOL where BDCODEMP = 1 and BDDATAINIREDSAL <= '2024-03-31' and "
    "BDDATAFIMREDSAL >= '2024-03-01' order by BDCODEMP, BDCODCOL, BDDATAINIREDSAL";

// Both sides in turn, five times each.
void BM_Reducoes(benchmark::State& state) {
    const std::string& db = BancoReducoes();
    std::unique_ptr<TKRH_EMP_TREDUCAOCOLMGR> red(TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(nullptr, false));
    const TDateTime_QEV ini(nullptr, EncodeDate(2024, 3, 1).Val), fim(nullptr, EncodeDate(2024, 3, 31).Val);
    auto nosso = [&](bench::TCronometro&) {
        red->Select_Calculo("BDCODEMP = 1", "", &ini, &fim);
        int64_t soma = 0, lidas = 0;
        for (int c = 1; c <= kColaboradores; ++c) {
            red->SearchNearest("BDCODEMP;BDCODCOL", {Variant(1), Variant(c)});
            if (red->Eof() || red->GetCODCOL() != c) continue;
            soma += int64_t(red->GetDATAINIREDSAL().Val) + red->GetPERCREDSAL().Raw() +
                    red->FN("BDSALBASECOL").AsCurrency().Raw();
            ++lidas;
        }
        benchmark::DoNotOptimize(soma);
        if (lidas != kColaboradores) state.SkipWithError("wrong row count");
    };
    bench::TConexaoBruta bruta(db);
    auto bruto = [&](bench::TCronometro&) {
        Firebird::ITransaction* tra = bruta.Inicia();
        // BDCODEMP, BDCODCOL, BDDATAINIREDSAL: columns 0, 1, 2.
        const bench::TLinhasBrutas l = bench::BuscaBruta(bruta, tra, kSelectRaw);
        tra->commit(&bruta.St);
        int64_t soma = 0, lidas = 0;
        for (size_t i = 0; i < l.Quantas(); ++i) {
            soma += l.At(i, 2) + (l.At(i, 0) == 1 ? l.At(i, 1) % 2 : 0);
            ++lidas;
        }
        benchmark::DoNotOptimize(soma);
        if (lidas != kColaboradores) state.SkipWithError("wrong row count");
    };
    bench::Intercala(state, nosso, bruto, 5, true);
    state.counters["nosso_colaboradores_por_s"] = kColaboradores / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_colaboradores_por_s"] = kColaboradores / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_Reducoes)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
