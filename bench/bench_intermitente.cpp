// Intermittent convocations against the Firebird client library alone, in the same run:
//  - the import check of 10,000 pay-item plan rows
//      ours: ValidaRegistrosPendentes over the posted rows of an integrating plan manager;
//      raw: the company's stored rows read once, then each row's look-ups (pay item, its
//           classification, employee, convocation, employee again, service period) as statements
//           prepared once;
//  - the convocations of 2,000 intermittent employees on leave for a new month
//      ours: GerenciaContratosNaReferencia;
//      raw: the same main query, then per employee the look-up of the month's row, the insert
//           returning its number and the acceptance, prepared once, one transaction per employee.
// The two sides run in turn (median and range of each, and their ratio); each side's rows are
// put back before its run, outside the timing.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <memory>
#include <set>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "people/uKRH_BASE_TPLA_TCONTRATODBMGR.h"
#include "people/uKRH_EMP_TINTERMITENTEDBMGR.h"

using namespace ondrel;

namespace {

// The plan check covers 500 x 20 = 10,000 rows. Its employees are the first 500 of the 2,000
// seeded for the convocations, so kColsPlano must not exceed kColsSituacao, or the employee and
// convocation look-ups would find nothing for the rest.
constexpr int kColsPlano = 500, kVerbasPlano = 20, kColsSituacao = 2000;

// Both benchmarks work on this one database. The script is built on the first call and kept; a
// later call hands the same list to BancoBench again.
const std::string& BenchDbInterm() {
    static const std::vector<std::vector<std::string>> wScripts = [] {
        std::vector<std::string> s = {"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa')",
                                      "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDPAGEMP) values (1, 202301, 0)"};
        // The extra zero below 10 keeps each key at 13 characters: 1 gives 0.001.0.0.001 and 20
        // gives 0.001.0.0.020. The raw check counts keys shorter than 13, so none of these adds to
        // its notices.
        for (int v = 1; v <= kVerbasPlano; ++v)
            s.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (" + IntToStr(v) +
                        ", 'Verba', '0.001.0.0.0" + (v < 10 ? "0" : "") + IntToStr(v) + "')");
        for (int c = 1; c <= kColsSituacao; ++c) {
            const std::string col = IntToStr(c);
            s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDDATAADMCOL, BDCONTRCOL) values "
                        "(1, " + col + ", 'Intermitente', '2023-01-02', 0)");
            // The leave gets no end date, so it is still open in April 2024 and meets the
            // "BDDATAFIMSIT is null" branch of the raw query. Its start, 10 March, also falls
            // inside the convocation seeded next, 10 to 31 March.
            s.push_back("insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDDATAINISIT) values (1, " +
                        col + ", '2024-03-10', '2024-03-10')");
            s.push_back("insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATAINISERVTI, "
                        "BDDATAFIMSERVTI, BDLANCSITUACAO) values (1, " + col + ", 1, '2024-03-10', '2024-03-31', 'TRUE')");
            s.push_back("insert into KRH_EMP_TINTERMITENTE_ACEI (BDCODEMP, BDCODCOL, BDCODCONTTI, BDSTATUSACEITETI) "
                        "values (1, " + col + ", 1, 2)");
        }
        // One stored plan row in ten of the imported ones.
        for (int c = 1; c <= kColsPlano; c += 5)
            for (int v = 1; v <= kVerbasPlano; v += 2)
                s.push_back("insert into KRH_BASE_TPLA_TCONTRATO (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCODVER, BDVALOR) "
                            "values (1, " + IntToStr(c) + ", 1, " + IntToStr(v) + ", 1)");
        return std::vector<std::vector<std::string>>{s};
    }();
    return ondrel::bench::BancoBench("intermitente", wScripts);
}

void BM_ChecaPlanoIntermitente(benchmark::State& state) {
    const std::string& banco = BenchDbInterm();
    const int n = kColsPlano * kVerbasPlano;
    bench::TConexaoBruta bruta(banco);
    std::unique_ptr<TKRH_BASE_TPLA_TCONTRATOMGR> m;
    int wMsgs = 0;
    // Creating and filling the manager comes before Inicia, so the clock starts with the check
    // itself. Each run takes a new manager, and the one of the run before is freed here, also
    // ahead of the clock.
    auto nosso = [&](bench::TCronometro& c) {
        m.reset(TKRH_BASE_TPLA_TCONTRATOMGR::CreateMgr(nullptr, true, true));
        m->CheckAbreDataSetInicial();
        for (int col = 1; col <= kColsPlano; ++col)
            for (int v = 1; v <= kVerbasPlano; ++v) {
                m->Append();
                m->SetCODEMP(1);
                m->SetCODCOL(col);
                m->SetCODCONTTI(1);
                m->SetCODVER(v);
                // 10 + v % 15 gives days 10 to 24: item 1 falls on the 11th, item 15 on the 10th,
                // item 20 on the 15th. All of them lie within the seeded convocation.
                m->SetDATALANC(EncodeDate(2024, 3, 10 + v % 15));
                m->Post();
            }
        TInconsistencias_QEV lista;
        c.Inicia();
        m->ValidaRegistrosPendentes(&lista);
        wMsgs = lista.Count();
        // The messages are counted first; then the 10,000 pending rows are rolled back, not
        // committed, so the raw side goes on finding just the seeded plan rows.
        m->RollBack();
    };
    auto bruto = [&](bench::TCronometro& c) {
        c.Inicia();
        Firebird::ITransaction* t = bruta.Inicia();
        // The key order is company, employee, pay item, convocation, as in the select below, and
        // the test in the loop must build its tuple the same way. All four parts are int, so a
        // swapped pair would still compile and match the wrong rows.
        std::set<std::tuple<int, int, int, int>> wExistentes;
        bench::TLinhasBrutas e = bench::BuscaBruta(
            bruta, t, "select BDCODEMP, BDCODCOL, BDCODVER, BDCODCONTTI from KRH_BASE_TPLA_TCONTRATO where BDCODEMP = 1");
        for (size_t i = 0; i < e.Quantas(); ++i)
            wExistentes.emplace(int(e.At(i, 0)), int(e.At(i, 1)), int(e.At(i, 2)), int(e.At(i, 3)));
        bench::TConsultaBruta verba(bruta, t, "select * from krh_base_tverbas where bdcodver = ?");
        bench::TConsultaBruta tam(bruta, t, "select STRLEN(BDCLAVER) BDTAMANHO from krh_base_tverbas where bdcodver = ?");
        bench::TConsultaBruta col(bruta, t, "select * from KRH_EMP_TCOLCON where BDCODEMP = ? and BDCODCOL = ?");
        bench::TConsultaBruta cont(bruta, t,
                                  "select first 1 * from KRH_EMP_TINTERMITENTE where BDCODEMP = ? and BDCODCOL = ? and "
                                  "BDCODCONTTI = ?");
        bench::TConsultaBruta col2(bruta, t, "select first 1 * from KRH_EMP_TCOLCON where (BDCODEMP = ?) and (BDCODCOL = ?)");
        bench::TConsultaBruta per(bruta, t,
                                 "select C.BDDATAINISERVTI, C.BDDATAFIMSERVTI from KRH_EMP_TINTERMITENTE C where "
                                 "BDCODEMP = ? and BDCODCOL = ? and BDCODCONTTI = ? ");
        int wAvisos = 0;
        // Six look-ups a row make 60,000 executions a run. What col, cont, col2 and per find is
        // discarded; they count only for their cost.
        for (int c2 = 1; c2 <= kColsPlano; ++c2)
            for (int v = 1; v <= kVerbasPlano; ++v) {
                int64_t x = 0;
                if (verba.Busca(t, {v}) && tam.Busca(t, {v}, &x) && x < 13) ++wAvisos;
                col.Busca(t, {1, c2});
                cont.Busca(t, {1, c2, 1});
                col2.Busca(t, {1, c2});
                // The stored rows belong to employees 1, 6, 11 up to 496 and to the odd items, so
                // this hits 100 x 10 = 1,000 times a run.
                if (wExistentes.count({1, c2, v, 1})) ++wAvisos;
                per.Busca(t, {1, c2, 1});
            }
        t->commit(&bruta.St);
        benchmark::DoNotOptimize(wAvisos);
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    state.counters["avisos"] = wMsgs;
    // Intercala has to come first because nosso_ms is read here: asking the counter map for an
    // absent name creates it as zero, and the rate would divide by zero. As an example, 10,000
    // rows in 500 ms give 20,000 a second.
    state.counters["nosso_linhas_por_s"] = n / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = n / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_ChecaPlanoIntermitente)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Brings the tables back to convocation 1 of each employee, removing the acceptances before the
// convocations they refer to. An April row left by the previous run would be found by the raw
// look-up, which would then skip its insert. A script error ends the benchmark by exception, so no
// run is timed on leftover rows.
void LimpaSituacaoInterm() {
    const std::string err = TDAOFactory::Executa_Script(std::vector<std::string>{
        "delete from KRH_EMP_TINTERMITENTE_ACEI where BDCODCONTTI > 1",
        "delete from KRH_EMP_TINTERMITENTE where BDCODCONTTI > 1"});
    if (!err.empty()) throw std::runtime_error(err);
}

void BM_GerenciaContratosSituacao(benchmark::State& state) {
    const std::string& banco = BenchDbInterm();
    bench::TConexaoBruta bruta(banco);
    std::unique_ptr<TKRH_EMP_TINTERMITENTEMGR> m(TKRH_EMP_TINTERMITENTEMGR::CreateMgr(nullptr, true));
    int wUltimo = 0;
    auto nosso = [&](bench::TCronometro& c) {
        LimpaSituacaoInterm();
        c.Inicia();
        wUltimo = m->GerenciaContratosNaReferencia("BDCODEMP = 1", "", 202404);
    };
    // Firebird's day numbers, counted from 17 November 1858: 1 January 2024 is 60310, and 91 days
    // later comes 60401. They go as plain integers into the date parameters.
    const int32_t kPri = 60401, kUlt = 60430, kPag = 60436;   // 01/04/2024, 30/04/2024, 06/05/2024
    auto bruto = [&](bench::TCronometro& c) {
        LimpaSituacaoInterm();
        c.Inicia();
        Firebird::ITransaction* t = bruta.Inicia();
        bench::TLinhasBrutas r = bench::BuscaBruta(
            bruta, t,
            "select I.BDCODEMP, I.BDCODCOL, S.BDDATAFIMSIT, EMP.BDPAGEMP, I.BDCODCONTTI, I.BDDATAINISERVTI "
            "from KRH_EMP_TINTERMITENTE I join(select * from KRH_EMP_TSITCOL where (select cast(BDDATA as integer) "
            "from SP_PARSE_DATE(BDDATAINISEFIP, 'YYYYMM')) <= 202404 and (((select cast(BDDATA as integer) from "
            "SP_PARSE_DATE(BDDATAFIMSIT, 'YYYYMM')) >= 202404) or (BDDATAFIMSIT is null)) and BDCODEMP = 1) S on "
            "(S.BDCODEMP = I.BDCODEMP and S.BDCODCOL = I.BDCODCOL) left outer join KRHF_BASE_TEMPCALC EMP on "
            "(EMP.BDCODEMP = I.BDCODEMP) where I.BDLANCSITUACAO = 'TRUE' and I.BDCODEMP = 1 and ((S.BDDATAINISEFIP "
            ">= BDDATAINISERVTI and S.BDDATAINISEFIP <= BDDATAFIMSERVTI) or (S.BDDATAINISEFIP <= BDDATAINISERVTI)) "
            "order by BDCODEMP, BDCODCOL, I.BDCODCONTTI");
        // The main query's rows stay in r after this commit. The next transaction serves only to
        // prepare the three statements; they belong to the connection, so they can run later in
        // each employee's own transaction.
        t->commit(&bruta.St);
        t = bruta.Inicia();
        bench::TConsultaBruta busca(bruta, t,
                                   "select * from KRH_EMP_TINTERMITENTE where BDCODEMP = ? and BDCODCOL = ? and "
                                   "BDDATAINISERVTI = ? and BDDATAFIMSERVTI = ? and BDLANCSITUACAO = 'TRUE'");
        // The convocation number goes in as null and comes back through "returning", because the
        // acceptance row needs it. The first date parameter is BDDATACONVTI, which gets the first
        // of the month like the start date.
        bench::TConsultaBruta ins(
            bruta, t,
            "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDESCCONTRATOTI, BDDATACONVTI, "
            "BDHORACONVTI, BDCOMUNICCONVTI, BDDATAINISERVTI, BDDATAFIMSERVTI, BDDATAPAGTI, BDLANCSITUACAO) values (?, "
            "?, null, 'SITUAÇÃO INTERMITENTE', ?, '10:00:00', 'Gerado automaticamente por motivo de afastamento', ?, "
            "?, ?, 'TRUE') returning BDCODCONTTI");
        bench::TConsultaBruta acei(bruta, t,
                                  "insert into KRH_EMP_TINTERMITENTE_ACEI (BDCODEMP, BDCODCOL, BDCODCONTTI, "
                                  "BDDATAACEITETI, BDHORAACEITETI, BDCOMUNICACEITETI, BDSTATUSACEITETI) values (?, ?, "
                                  "?, ?, '10:00:00', 'SITUAÇÃO INTERMITENTE', 2)");
        t->commit(&bruta.St);
        for (size_t i = 0; i < r.Quantas(); ++i) {
            const int32_t emp = int32_t(r.At(i, 0)), col = int32_t(r.At(i, 1));
            // The query sorts by employee and then by convocation, so a row followed by another of
            // the same employee is not the last one. Comparing the employee alone is enough
            // because the query keeps to company 1.
            if (i + 1 < r.Quantas() && r.At(i + 1, 1) == col) continue;   // the employee's last row
            Firebird::ITransaction* w = bruta.Inicia();
            // The seeded convocation is in March, so after the clean-up no April row matches and
            // each of the 2,000 employees gets both inserts. One who already had the month would
            // cost a look-up and an empty commit.
            if (!busca.Busca(w, {emp, col, kPri, kUlt})) {
                const int32_t novo = int32_t(ins.Grava(w, {emp, col, kPri, kPri, kUlt, kPag}));
                acei.Grava(w, {emp, col, novo, kPri});
            }
            w->commit(&bruta.St);
        }
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    state.counters["ultimo_contrato"] = wUltimo;
    state.counters["nosso_linhas_por_s"] = kColsSituacao / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = kColsSituacao / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_GerenciaContratosSituacao)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
