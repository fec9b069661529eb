// Schedule descriptions and the registration form against the Firebird client library alone, in
// the same run:
//   contract descriptions - ours: GetHorariosContratoIndeterminado (kinds 0 and 2, whole week) for
//     every employee of a generated company of N with weekday schedules, on a fresh manager; raw:
//     one fetch of the same company query. Also the statements our side ran, which must not grow
//     with N (one per company and kind);
//   registration form - ours: GetRelatorioRegistroColaborador (layout 0) for 2,000 employees; raw:
//     the same form query fetched, then the two schedule statements of each employee, each
//     prepared once with the employee as parameters and fetched.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "contract/uRH_COLCONDBMGR.h"
#include "framework/Classes.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uQevLink.h"

using namespace ondrel;

namespace {

// Company c holds employees 1 to n on three weekday time tables (Monday to Friday two pairs and
// Saturday one; Monday to Friday two pairs; Monday to Saturday one pair), Sunday a weekly rest.
std::vector<std::string> EmpresaBenchHorarios(int c, int n) {
    // The employee number drives all the generated data. It is also the CPF, it gives the salary
    // (employee 3 earns 2003), and 1 + mod(i, 3) picks the time table, so employees 1, 2 and 3 get
    // tables 2, 3 and 1.
    const std::string e = std::to_string(c), ns = std::to_string(n);
    // The block loops inside the server, so a company of 5,000 is filled by two statements rather
    // than by thousands of round trips. An employee has a single schedule row, dated 2020-01-10,
    // which the MAX(BDDATACOL) of the queries then finds.
    return {"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (" + e + ", 'Empresa " + e + "')",
            "execute block as declare i integer = 1; begin while (i <= " + ns +
                ") do begin "
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDMATRICULA) "
                "values (" + e + ", :i, 0, :i, '2020-01-10', 'M' || :i); "
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (" + e +
                ", :i, 202001, 'Nome ' || :i); "
                "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA, BDCODCENTRO, BDCODTPCC) "
                "values (" + e + ", :i, 202001, 1, 1, mod(:i, 7)); "
                "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH, BDTIPOESCALA) "
                "values (" + e + ", :i, '2020-01-10', 1, 1 + mod(:i, 3), 0); "
                "insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL) values (" + e +
                ", :i, '2020-01-10'); "
                "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (" + e +
                ", :i, '2020-01-10', 2000 + :i); "
                "i = i + 1; end end"};
}

// Rows shared by the companies: the class, three sets of hours (1: 08:00-12:00 and 13:00-17:00; 2:
// 08:00-12:00; 3: 07:00-11:00 and 12:00-15:20) and the time tables built from them. The schedule
// queries join to these rows, so an employee whose table is not here would drop out of the
// results.
std::vector<std::string> QuadrosBenchHorarios() {
    std::vector<std::string> s = {
        "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (1, 'Empregado', 1)",
        "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (1, 1, '08:00', '12:00')",
        "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (1, 2, '13:00', '17:00')",
        "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (2, 1, '08:00', '12:00')",
        "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (3, 1, '07:00', '11:00')",
        "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (3, 2, '12:00', '15:20')",
    };
    // One row per time table, one column per weekday from Sunday (0) to Saturday (6). The value is
    // the set of hours worked that day, and 0 marks a day of rest. The first table gives 5 x 8 + 4
    // = 44 hours a week, the second 40, the third 6 x 7h20 = 44.
    const int dias[3][7] = {{0, 1, 1, 1, 1, 1, 2}, {0, 1, 1, 1, 1, 1, 0}, {0, 3, 3, 3, 3, 3, 3}};
    for (int q = 0; q < 3; ++q) {
        s.push_back("insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (1, " + std::to_string(q + 1) +
                    ", 'Quadro " + std::to_string(q + 1) + "')");
        // A day of rest is stored with null hours and BDTIPODSR 1. That pair of values is what
        // lets it pass the filter in SqlBenchContrato when the hours are outer joined.
        for (int d = 0; d < 7; ++d)
            s.push_back("insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values "
                        "(1, " + std::to_string(q + 1) + ", " + std::to_string(d) + ", " +
                        (dias[q][d] ? std::to_string(dias[q][d]) : std::string("null")) + ", " +
                        (dias[q][d] ? "0" : "1") + ")");
    }
    return s;
}

// Companies 1 (1,000 employees), 2 (5,000) and 3 (2,000, the form's).
const std::string& BenchDbHorarios() {
    // The company numbers and sizes here are relied on further down: the contract benchmark maps
    // 1,000 to company 1 and any other size to company 2, and the form benchmark filters on
    // company 3. Change them together.
    return bench::BancoBench("horarios", {QuadrosBenchHorarios(), EmpresaBenchHorarios(1, 1000),
                                          EmpresaBenchHorarios(2, 5000), EmpresaBenchHorarios(3, 2000)});
}

// The employee's schedule rows as the manager reads them, for a company (and one employee).
std::string FromBenchHorarios(const std::string& prOnde, bool prParesOpcionais) {
    // prOnde must use the alias X, because it goes inside the grouped subquery: the latest date is
    // then worked out only for the chosen employees, and the join back on that date yields the
    // schedule in force. With prParesOpcionais the outer join keeps days without hours; the inner
    // join drops them, since a null code matches nothing.
    return " from (select X.BDCODEMP, X.BDCODCOL, MAX(X.BDDATACOL) BDDATACOL from KRH_EMP_TCOL_VINCDIA X where " +
           prOnde +
           " group by X.BDCODEMP, X.BDCODCOL) COLVINC"
           " join KRH_EMP_TCOL_VINCDIA VW_VINCDIA on (VW_VINCDIA.BDCODEMP = COLVINC.BDCODEMP and "
           "VW_VINCDIA.BDCODCOL = COLVINC.BDCODCOL and VW_VINCDIA.BDDATACOL = COLVINC.BDDATACOL)"
           " join KRH_BASE_TQH tqh on (tqh.BDCODPQUA = VW_VINCDIA.BDCODPQUA and tqh.BDCODQH = VW_VINCDIA.BDCODQH)"
           " join KRH_BASE_TQH_DIAS tqh_dias on (tqh_dias.BDCODPQUA = tqh.BDCODPQUA and tqh_dias.BDCODQH = "
           "tqh.BDCODQH)" +
           std::string(prParesOpcionais ? " left outer join" : " join") +
           " KRH_BASE_TQH_HORAS tqh_horas on (tqh_horas.BDCODQHH = tqh_dias.BDCODQHH)";
}

// The company query of a kind, as the manager runs it.
std::string SqlBenchContrato(int prEmp, int prTipo) {
    const std::string wOnde = "X.BDCODEMP = " + std::to_string(prEmp);
    // Drops days that have no hours and are not marked as rest. The spaces at both ends matter, as
    // the text is glued between the joins and the group by or order by.
    const std::string wSemPar = " where not (TQH_HORAS.BDQHHSENT is null and TQH_DIAS.BDTIPODSR=0) ";
    if (prTipo == 0)
        return "select VW_VINCDIA.BDCODEMP, VW_VINCDIA.BDCODCOL, tqh_horas.BDCODQHHS, tqh_horas.BDQHHSENT, "
               "tqh_horas.BDQHHSSAI, VW_VINCDIA.BDTIPOESCALA" +
               FromBenchHorarios(wOnde, false) + wSemPar +
               "group by VW_VINCDIA.BDCODEMP, VW_VINCDIA.BDCODCOL, tqh_horas.BDCODQHHS, tqh_horas.BDQHHSENT, "
               "tqh_horas.BDQHHSSAI, VW_VINCDIA.BDTIPOESCALA order by VW_VINCDIA.BDCODEMP, VW_VINCDIA.BDCODCOL, "
               "tqh_horas.BDCODQHHS, tqh_horas.BDQHHSENT, tqh_horas.BDQHHSSAI";
    // Kind 2 keeps a row per weekday and pair, rest days included: a table 1 employee gives 5 x 2
    // + 1 + 1 = 12 rows. The grouping of kind 0 leaves the weekday out, so the same employee gives
    // 2 rows there, Saturday's 08:00-12:00 merging with the other mornings.
    return "select VW_VINCDIA.BDCODEMP, VW_VINCDIA.BDCODCOL, tqh.bdcodqh, tqh_dias.BDDIASEMQH, tqh_horas.BDCODQHHS, "
           "tqh_horas.BDQHHSENT, tqh_horas.BDQHHSSAI, tqh_dias.bdcodqhh, tqh_dias.bdtipodsr, tqh.BDDESCQH, "
           "VW_VINCDIA.bdtipoescala, VW_VINCDIA.bdtipojornada, tqh.BDFOLGASALTERNADAS, tqh.BDDOMINGOFA, "
           "tqh.BDSEGUNDAFA, tqh.BDTERCAFA, tqh.BDQUARTAFA, tqh.BDQUINTAFA, tqh.BDSEXTAFA, tqh.BDSABADOFA" +
           FromBenchHorarios(wOnde, true) + wSemPar +
           "order by VW_VINCDIA.BDCODEMP, VW_VINCDIA.BDCODCOL, tqh_dias.BDDIASEMQH, tqh_horas.BDCODQHHS, "
           "tqh_horas.BDQHHSENT, tqh_horas.BDQHHSSAI";
}

void BM_HorariosContratoIndeterminado(benchmark::State& state) {
    using namespace Firebird;
    BenchDbHorarios();
    const int tipo = int(state.range(0)), n = int(state.range(1));
    // A new size in the Args list needs a company of that size, or the loop below would ask for
    // employees that do not match it.
    const int emp = n == 1000 ? 1 : 2;
    bench::TConexaoBruta bruta(BenchDbHorarios());
    TComponent owner;
    uint64_t instrucoes = 0;
    size_t vazios = 0;
    auto nosso = [&](bench::TCronometro& c) {
        // A new manager for each run keeps schedules loaded by an earlier run from being reused.
        // It is created before the stopwatch starts, so its cost is not measured.
        std::unique_ptr<TRH_COLCONMGR> m(TRH_COLCONMGR::CreateMgr(&owner, false, false));
        c.Inicia();
        // Taken after the manager exists, so the difference counts only the statements run by the
        // description calls. Both results are overwritten on each run, and the counters show the
        // last one.
        const uint64_t antes = TFBConnection::StatementsRun();
        vazios = 0;
        for (int col = 1; col <= n; ++col)
            if (Trim(m->GetHorariosContratoIndeterminado(&owner, emp, col, tipo, 0)).empty()) ++vazios;
        instrucoes = TFBConnection::StatementsRun() - antes;
    };
    const std::string sql = SqlBenchContrato(emp, tipo);
    // The stopwatch is left alone here, so the transaction's start and commit belong to the raw
    // side's work. The rows stay in r after the commit, and DoNotOptimize stops the compiler from
    // discarding them.
    auto bruto = [&](bench::TCronometro&) {
        ITransaction* tra = bruta.Inicia();
        bench::TLinhasBrutas r = bench::BuscaBruta(bruta, tra, sql);
        tra->commit(&bruta.St);
        benchmark::DoNotOptimize(r.V.data());
    };
    // Has to come before the rates below, which read the nosso_ms counter; an absent counter would
    // read as zero and make the rate infinite.
    bench::Intercala(state, nosso, bruto, 5, true);
    if (vazios) state.SkipWithError("an employee without a description");
    state.counters["instrucoes"] = double(instrucoes);
    // Milliseconds become seconds first: 5,000 employees in 250 ms give 5000 / 0.25 = 20,000 per
    // second.
    state.counters["nosso_colab_por_s"] = n / (state.counters["nosso_ms"] / 1e3);
}
BENCHMARK(BM_HorariosContratoIndeterminado)
    ->Args({0, 1000})
    ->Args({0, 5000})
    ->Args({2, 1000})
    ->Args({2, 5000})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The two schedule statements of GetHorarios, with the employee as parameters.
std::string SqlBenchGetHorarios(bool prSegunda) {
    // The placeholders keep the text the same for all employees, so one prepared statement serves
    // them all. Their order, company then employee, is the order in which BuscaParBenchHorarios
    // binds them.
    const std::string onde = "X.BDCODEMP = ? and X.BDCODCOL = ?";
    if (!prSegunda)
        return "select VW_VINCDIA.BDCODEMP, VW_VINCDIA.BDCODCOL, tqh_dias.BDDIASEMQH, tqh_horas.BDCODQHHS, "
               "tqh_horas.BDQHHSENT, tqh_horas.BDQHHSSAI, tqh.BDDESCQH, VW_VINCDIA.bdtipoescala, "
               "VW_VINCDIA.bdcodrevezamento, VW_VINCDIA.bddatainicialescala, tqh.BDFOLGASALTERNADAS" +
               FromBenchHorarios(onde, false) +
               " group by VW_VINCDIA.BDCODEMP, VW_VINCDIA.BDCODCOL, tqh_dias.BDDIASEMQH, tqh_horas.BDCODQHHS, "
               "tqh_horas.BDQHHSENT, tqh_horas.BDQHHSSAI, tqh.BDDESCQH, VW_VINCDIA.bdtipoescala, "
               "VW_VINCDIA.bdcodrevezamento, VW_VINCDIA.bddatainicialescala, tqh.BDFOLGASALTERNADAS"
               " order by VW_VINCDIA.BDCODEMP, VW_VINCDIA.BDCODCOL, tqh_dias.BDDIASEMQH, tqh_horas.BDCODQHHS, "
               "tqh_horas.BDQHHSENT, tqh_horas.BDQHHSSAI";
    // The outer join brings in the days of rest, which the first statement loses: for an employee
    // on table 2 the first returns 10 rows and this one 12.
    return "select VW_VINCDIA.BDCODEMP, VW_VINCDIA.BDCODCOL, tqh_dias.BDDIASEMQH, tqh_horas.BDCODQHHS, "
           "tqh_horas.BDQHHSENT, tqh_horas.BDQHHSSAI, tqh.BDDESCQH, VW_VINCDIA.bdtipoescala, "
           "VW_VINCDIA.bdcodrevezamento, VW_VINCDIA.bddatainicialescala, tqh.BDFOLGASALTERNADAS, tqh.bdcodqh, "
           "tqh_dias.bdcodqhh, tqh_dias.bdtipodsr" +
           FromBenchHorarios(onde, true) +
           " order by VW_VINCDIA.BDCODEMP, VW_VINCDIA.BDCODCOL, tqh_dias.BDDIASEMQH, tqh_horas.BDCODQHHS, "
           "tqh_horas.BDQHHSENT, VW_VINCDIA.bdtipoescala, VW_VINCDIA.bdcodrevezamento, "
           "VW_VINCDIA.bddatainicialescala";
}

// Fetches every row of a prepared statement opened with company and employee.
int64_t BuscaParBenchHorarios(bench::TConsultaBruta& q, Firebird::ITransaction* tra, int emp, int col) {
    using namespace Firebird;
    q.Inteiros({emp, col});
    // Only the input buffer changes between employees; the statement is not prepared again. Each
    // fetch overwrites the same output buffer, as only the row count is wanted.
    IResultSet* rs = q.St->openCursor(&q.B.St, tra, q.In, q.BIn.data(), q.Out, 0);
    int64_t linhas = 0;
    while (rs->fetchNext(&q.B.St, q.BOut.data()) == IStatus::RESULT_OK) ++linhas;
    // The cursor must be closed before the same statement can be opened for the next employee.
    rs->close(&q.B.St);
    return linhas;
}

void BM_RelatorioRegistroColaborador(benchmark::State& state) {
    using namespace Firebird;
    BenchDbHorarios();
    const int n = int(state.range(0));
    TComponent owner;
    // One manager serves all the runs of this benchmark, unlike the contract descriptions, where
    // each run gets its own.
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    auto ficha = [&] {
        return m->GetRelatorioRegistroColaborador("BDCODEMP = 3", "", 0, 202306, 0, "", "", "", "",
                                                  tcTodosFuncionarios, true, "", false);
    };
    // The form's query as it runs, from its debug file.
    namespace fs = std::filesystem;
    // The process id keeps two benchmarks running at once from sharing, and deleting, the same
    // folder.
    const fs::path pasta = fs::temp_directory_path() / ("ondrel-bench-ficha-" + std::to_string(::getpid()));
    // Debug output is on for this one untimed call, which writes the query's text to the folder,
    // and goes off again before the runs so that file writing is not measured.
    SetProjectDebug(true, pasta.string());
    ficha();
    SetProjectDebug(false);
    std::stringstream texto;
    texto << std::ifstream(pasta / "FichaRegistro.sql").rdbuf();
    // The text is already in memory by now; removing the folder any earlier would leave the query
    // empty.
    fs::remove_all(pasta);
    const std::string sqlFicha = texto.str();

    bench::TConexaoBruta bruta(BenchDbHorarios());
    int linhas = 0;
    auto nosso = [&](bench::TCronometro&) {
        ficha();
        linhas = m->GetClientDataSet()->RecordCount();
    };
    const std::string sql1 = SqlBenchGetHorarios(false), sql2 = SqlBenchGetHorarios(true);
    auto bruto = [&](bench::TCronometro&) {
        ITransaction* tra = bruta.Inicia();
        bench::TLinhasBrutas r = bench::BuscaBruta(bruta, tra, sqlFicha);
        // Prepared once per run and within the measured work, then executed for each employee:
        // 2,000 employees make 4,000 cursor openings on two statements.
        bench::TConsultaBruta q1(bruta, tra, sql1.c_str()), q2(bruta, tra, sql2.c_str());
        int64_t total = 0;
        for (size_t i = 0; i < r.Quantas(); ++i) {
            // The first two columns of the form's query are taken as company and employee, so the
            // raw side depends on that column order.
            const int emp = int(r.At(i, 0)), col = int(r.At(i, 1));
            total += BuscaParBenchHorarios(q1, tra, emp, col) + BuscaParBenchHorarios(q2, tra, emp, col);
        }
        tra->commit(&bruta.St);
        benchmark::DoNotOptimize(total);
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    // Compares the last run's record count with the benchmark's argument, so the argument and the
    // size of company 3 must both stay at 2,000 or change together.
    if (linhas != n) state.SkipWithError("the form did not list every employee");
    state.counters["nosso_colab_por_s"] = n / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_colab_por_s"] = n / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_RelatorioRegistroColaborador)->Arg(2000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
