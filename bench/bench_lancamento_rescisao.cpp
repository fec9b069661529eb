// Two bulk paths around the termination entry, each against the client library alone running the
// same look-ups prepared once, in the same run:
// - the import check of 10,000 generated termination records (company, employee, an earlier
//   termination, the admission date and the setting looked up for each, and the same employee
//   twice in one import);
// - the clean-up of the forecast queue over 10,000 pending requests (the company and the employee
//   of each request looked up, the pending requests opened again).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <memory>
#include <set>
#include <string>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "terminations/uCalculoPrevRescAutomatico.h"
#include "terminations/uRescisaoDBMGR.h"

using namespace ondrel;

namespace {

// Builds one generated database and times two pairs of lambdas over it, each pair holding a pass
// through the data layer and a hand-written pass through the client library. Both benchmarks get
// the database from BancoLancamentoRescisao, prepare what should stay untimed, then let
// bench::Intercala alternate the two sides. Intercala also leaves the nosso_ms and bruto_ms
// counters, so the per-second rates can only be worked out after it returns. The import pair must
// agree on the number of errors; the queue pair has no such check.
constexpr int kRegistros = 10000;

// The data decides which errors the import can find. Admissions run from 2019-01-01 to 2020-02-04
// (mod 400 adds at most 399 days), every tenth employee already has a termination, and only codes
// 1 and 2 exist. Each employee also gets one pending request, so the queue holds kRegistros rows.
const std::string& BancoLancamentoRescisao() {
    const std::string n = std::to_string(kRegistros);
    return ondrel::bench::BancoBench(
        "lancamento_rescisao",
        {{"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa 1')",
          "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (1, 'Sem justa causa', 0)",
          "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (2, 'Pedido de demissão', 0)"},
         {"execute block as declare i integer = 1; begin while (i <= " + n +
          ") do begin insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, :i, 0, "
          "dateadd(mod(:i, 400) day to date '2019-01-01')); "
          "if (mod(:i, 10) = 0) then insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) "
          "values (1, :i, 1, date '2020-05-01'); "
          "insert into KHRF_EMP_CALC_AUTO_PREV_RESC (BDCHAVE, BDCODEMP, BDCODCOL, BDCODPRES, BDQTDEDIASAVPREVTRAB, "
          "BDQTDEDIASAVPREVIND, BDDATANOTIFICACAO, BDDATARESCISAO, BDPROCESSADO, BDERRO) values (:i, 1, "
          ":i, 1, 0, 33, '01/03/2024', '01/04/2024', 'False', 'False'); i = i + 1; end end"}});
}

// Expected errors per pass: 1,000 employees with an earlier termination (multiples of 10) plus
// 3,333 rows with code 3 (i % 3 = 2), 4,333 in all. Changing the generated data or the rows
// appended here moves both sides together only if the raw checks still cover the same rules.
void BM_ImportacaoRescisoes(benchmark::State& state) {
    const std::string& db = BancoLancamentoRescisao();
    std::unique_ptr<TRescisaoMGR> m(TRescisaoMGR::CreateMgr(nullptr, trcNormal, true, true));
    m->CommandText("select first 0 * from KRH_EMP_TRESCISAO", 0);
    for (int i = 1; i <= kRegistros; ++i) {
        m->Append();
        m->FN("BDCODEMP").SetAsInteger(1);
        m->FN("BDCODCOL").SetAsInteger(i);
        m->FN("BDCODPRES").SetAsInteger(1 + i % 3);   // code 3 does not exist
        m->FN("BDDATANOTIF").SetAsDateTime(EncodeDate(2024, 3, 1));
        m->FN("BDDATARESCISAO").SetAsDateTime(EncodeDate(2024, 4, 1));
        m->Post();
    }
    int erros = 0;
    auto nosso = [&](bench::TCronometro&) {
        // Every pass checks the same rows again, so what the last one gathered for the import is
        // cleared first; the raw side likewise starts from an empty set.
        m->ClearListImp();
        TInconsistencias_QEV lista(nullptr);
        for (m->First(); !m->Eof(); m->Next()) m->GetInconsistenciaRegistroDAO(&lista);
        erros = lista.Count();
    };
    bench::TConexaoBruta bruta(db);
    int errosBrutos = 0;
    auto bruto = [&](bench::TCronometro& cron) {
        Firebird::ITransaction* tra = bruta.Inicia();
        bench::TConsultaBruta emp(bruta, tra, "select 1 from TEMPRESAS where BDCODEMP = ?");
        bench::TConsultaBruta col(bruta, tra, "select BDDATAADMCOL from KRH_EMP_TCOLCON where BDCODEMP = ? and BDCODCOL = ?");
        bench::TConsultaBruta resc(bruta, tra, "select 1 from KRH_EMP_TRESCISAO where BDCODEMP = ? and BDCODCOL = ?");
        bench::TConsultaBruta pres(bruta, tra, "select 1 from KRH_BASE_TPREPRESC where BDCODPRES = ?");
        // The stopwatch restarts here, leaving the transaction start and the four prepares out of
        // the raw time.
        cron.Inicia();
        std::set<std::pair<int, int>> vistos;
        // TDateTime counts from 1899-12-30 and the engine from 1858-11-17, 15018 days earlier:
        // 2024-04-01 is 45383 + 15018 = 60401.
        const int64_t data = int64_t(EncodeDate(2024, 4, 1).Val) + 15018;   // as the engine counts days
        int n = 0;
        for (int i = 1; i <= kRegistros; ++i) {
            if (!emp.Busca(tra, {1})) ++n;
            // Stays 0 when the employee is not found, so a missing employee counts once and does
            // not fail the date check too.
            int64_t adm = 0;
            if (!col.Busca(tra, {1, i}, &adm)) ++n;
            // Not negated like its neighbours: here a row found is the error.
            if (resc.Busca(tra, {1, i})) ++n;
            if (adm > data) ++n;
            if (!pres.Busca(tra, {1 + i % 3})) ++n;
            if (!vistos.insert({1, i}).second) ++n;
        }
        errosBrutos = n;
        tra->commit(&bruta.St);
    };
    bench::Intercala(state, nosso, bruto, 5, true);
    // Compares the counts of the last pass of each side.
    if (erros != errosBrutos) state.SkipWithError("the two sides found different errors");
    state.counters["nosso_registros_por_s"] = kRegistros / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_registros_por_s"] = kRegistros / (state.counters["bruto_ms"] / 1e3);
}

void BM_LimpezaFilaPrevias(benchmark::State& state) {
    const std::string& db = BancoLancamentoRescisao();
    SetDialogTestMode(true, mrOk);   // no host form: the run says so instead of opening one
    auto nosso = [&](bench::TCronometro&) {
        TCalculoPrevRescAutomatico::CalculoPrevRescAutomatico()->Execute();
        TCalculoPrevRescAutomatico::DestroySelf();
    };
    bench::TConexaoBruta bruta(db);
    auto bruto = [&](bench::TCronometro& cron) {
        Firebird::ITransaction* tra = bruta.Inicia();
        bench::TConsultaBruta emp(bruta, tra, "select count(bdcodemp) from tempresas where bdCODEMP = ?");
        bench::TConsultaBruta col(bruta, tra,
                                  "select count(COL.bdCODCOL) from KRH_EMP_TCOLCON col where col.bdcodemp = ? and "
                                  "COL.bdCODCOL = ?");
        cron.Inicia();
        // The flags are stored as 'False', so the match depends on upper().
        const bench::TLinhasBrutas fila = bench::BuscaBruta(
            bruta, tra,
            "select BDCODEMP, BDCODCOL from KHRF_EMP_CALC_AUTO_PREV_RESC where upper(BDPROCESSADO) = 'FALSE' and "
            "upper(BDERRO) = 'FALSE'");
        int64_t achados = 0;
        for (size_t i = 0; i < fila.Quantas(); ++i) {
            // A count query returns a row even for no match, so n ends as 0 or 1: a missing
            // company leaves 0 and skips the employee look-up, otherwise the employee's count
            // replaces the company's.
            int64_t n = 0;
            emp.Busca(tra, {int32_t(fila.At(i, 0))}, &n);
            if (n > 0) col.Busca(tra, {int32_t(fila.At(i, 0)), int32_t(fila.At(i, 1))}, &n);
            achados += n;
        }
        benchmark::DoNotOptimize(achados);
        const bench::TLinhasBrutas abertos = bench::BuscaBruta(
            bruta, tra,
            "select CALC.BDCHAVE, CALC.BDCODEMP, CALC.BDCODCOL, CALC.BDCODPRES, CALC.BDQTDEDIASAVPREVTRAB, "
            "CALC.BDQTDEDIASAVPREVIND, CALC.BDDATANOTIFICACAO, CALC.BDDATARESCISAO, CALC.BDCODCOL from "
            "KHRF_EMP_CALC_AUTO_PREV_RESC CALC where upper(CALC.BDPROCESSADO) = 'FALSE' and upper(CALC.BDERRO) = "
            "'FALSE'");
        benchmark::DoNotOptimize(abertos.Quantas());
        tra->commit(&bruta.St);
    };
    bench::Intercala(state, nosso, bruto, 5, true);
    SetDialogTestMode(false);
    state.counters["nosso_pedidos_por_s"] = kRegistros / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_pedidos_por_s"] = kRegistros / (state.counters["bruto_ms"] / 1e3);
}

}  // namespace

// One iteration, because Intercala does its own five rounds inside it.
BENCHMARK(BM_ImportacaoRescisoes)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LimpezaFilaPrevias)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
