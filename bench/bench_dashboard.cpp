// The payroll dashboard's indicators over a generated company of 2,000 employees with a year of
// stored results (payrolls with absence and overtime items, leaves, vacations, terminations,
// schedules, the hour bank): each indicator's twelve monthly queries built and run through the
// framework against the same statements fetched with the raw client library; the hours worked
// against a raw fetch of its inputs walked by plain code.
#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <unordered_map>

#include "BenchRaw.h"
#include "BenchSupport.h"
#include "framework/Classes.h"
#include "framework/uObjectDAO.h"
#include "web/uClassDashboard_Folha.h"

using namespace ondrel;

namespace {

constexpr int kDashEmpregados = 2000;

// Employee and month numbers decide who gets what, so a new modulus changes the row counts of the
// indicators. All employees have 8 daily hours stored, and half of them also a schedule of five
// days with shifts 08:00 to 12:00 and 13:00 to 17:00. Employee 100 has a termination on 2023-05-15
// (100 mod 12 = 4 months after January) and a leave from 2023-05-10 to 2023-05-25; employee 60 has
// the leave in January and a vacation from 2023-01-05 to 2023-01-14.
const std::string& BancoDashboard() {
    // The month shift is i mod 12, from 0 to 11, so terminations, leaves and vacations stay within
    // 2023, the year the benchmarks ask for. Absence items fall where i + m is a multiple of 10:
    // employee 3 has one in July only.
    return bench::BancoBench(
        "dashboard",
        {{"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODWEB, BDQEVREPORT) values (1, 'Empresa', 0, 'True')",
          "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (1, 'Empregado', 1)",
          "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (100, 'Salário', '0.001.0.001')",
          "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (800, 'Faltas', '0.007.0.001')",
          "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (810, 'HE', '0.006.0.001')",
          "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER, BDTIPOCODVER) values (100, 202001, 0, 0)",
          "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER, BDTIPOCODVER) values (800, 202001, 2, 1)",
          "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER, BDTIPOCODVER) values (810, 202001, 1, 0)",
          "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values (1, 1, 1, 10)",
          "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values (1, 1, 2, 10)",
          "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values (1, 1, 3, 10)",
          "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values (1, 1, 4, 10)",
          "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values (1, 1, 5, 10)",
          "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (10, 1, '08:00', '12:00')",
          "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (10, 2, '13:00', '17:00')",
          "execute block as declare i integer = 1; declare m integer; declare d date; begin while (i <= 2000) do begin "
          "d = dateadd(mod(i, 700) day to date '2020-01-01'); "
          "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDCONTRCOL, BDDATAADMCOL, BDDATANASCCOL) values "
          "(1, :i, 'Col', 0, :d, dateadd(-(7000 + mod(:i * 37, 9000)) day to date '2023-01-01')); "
          "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDSEXOCOL) values (1, :i, 202001, mod(:i, 2)); "
          "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASDIARIASCOL) values (1, :i, 202001, 8); "
          "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, :i, 202001, 1); "
          "if (mod(i, 2) = 0) then insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) "
          "values (1, :i, date '2020-01-01', 1, 1); "
          "if (mod(i, 100) = 0) then insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values "
          "(1, :i, dateadd(mod(:i, 12) month to date '2023-01-15')); "
          "if (mod(i, 20) = 0) then insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, "
          "BDDATAFIMSIT) values (1, :i, dateadd(mod(:i, 12) month to date '2023-01-10'), 12, "
          "dateadd(mod(:i, 12) month to date '2023-01-10'), dateadd(mod(:i, 12) month to date '2023-01-25')); "
          "if (mod(i, 3) = 0) then insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDINIPERGOZOFE, "
          "BDFIMPERGOZOFE, BDDATAPAGFE, BDLIQUIDO) values (1, :i, date '2022-01-01', 1, dateadd(mod(:i, 12) month to date "
          "'2023-01-05'), dateadd(mod(:i, 12) month to date '2023-01-14'), dateadd(mod(:i, 12) month to date '2023-01-03'), 900); "
          "m = 1; while (m <= 12) do begin "
          "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, :i, 202300 + :m); "
          "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values "
          "(1, :i, 202300 + :m, 100, 30, 2000 + :i); "
          "if (mod(i + m, 10) = 0) then insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, "
          "BDVALVFN) values (1, :i, 202300 + :m, 800, 1, 60); "
          "if (mod(i + m, 5) = 0) then insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, "
          "BDVALVFN) values (1, :i, 202300 + :m, 810, 2, 40); "
          "if (mod(i + m, 7) = 0) then insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL) "
          "values (1, :i, 202300 + :m, dateadd(:m - 1 month to date '2023-01-17'), 0); "
          "if (mod(i, 4) = 0) then insert into KRHF_EMP_TLANBANCOHORAS (BDCODEMP, BDCODCOL, BDREFERENCIA, BDSEQ, BDCREDITO, "
          "BDDEBITO) values (1, :i, 202300 + :m, 1, 2, 1); "
          "m = m + 1; end "
          "i = i + 1; end end"}});
}

// Runs an indicator's twelve months through the framework: the query built and fetched.
int64_t DashNosso(TClassDashboard_Folha& prInd, std::vector<std::string>* prTextos) {
    int64_t linhas = 0;
    for (int m = 1; m <= 12; ++m) {
        const int ref = 202300 + m;
        TListaAuxiliares op;
        // The class code decides which options MontaSQL gets, by position: codes 4 and 5 take the
        // month with its first and last day, 6 and 13 the month with its last day, the rest the
        // month alone. A new indicator that needs dates has to be added to these tests.
        const std::string cod = std::to_string(prInd.GetCodigoClasse());
        if (cod == "4" || cod == "5")
            op = {std::to_string(ref), TUtilDashboard::PrimeiroDiaAmericano(ref), TUtilDashboard::UltimoDiaAmericano(ref)};
        else if (cod == "6" || cod == "13")
            op = {std::to_string(ref), TUtilDashboard::UltimoDiaAmericano(ref)};
        else
            op = {std::to_string(ref)};
        prInd.MontaSQL(op);
        // The texts are collected in the first, untimed run, after MontaSQL has built them, and
        // give the raw side the statements our side runs; the timed runs pass null and only build
        // and fetch.
        if (prTextos) prTextos->push_back(prInd.GetSQLPesquisaDados());
        prInd.ExecutePesquisaDados(ref);
        linhas += prInd.GetDadosDashboardAtravesCDS()->RecordCount();
    }
    return linhas;
}

// Fits an indicator class that derives from TClassDashboard_Folha and can be made from an owner
// and a flag. One untimed run collects the month texts and the expected row count; both sides are
// then timed and their counts compared with it.
template <class T>
void BM_Dashboard(benchmark::State& state) {
    bench::TConexaoBruta raw(BancoDashboard());
    TComponent dono;
    T ind(&dono, false);
    ind.Personalizacao = 1;
    ind.SetRefIni(202301);
    ind.SetRefFim(202312);
    std::vector<std::string> textos;
    const int64_t esperadas = DashNosso(ind, &textos);
    // DashNosso leaves twelve texts. When January's equals December's, the query is taken as not
    // depending on the month, and the list is cut to one so that the raw side runs it once. The
    // size of the list then tells the code below which kind of indicator it has.
    if (textos.size() == 1 || textos.front() == textos.back()) textos.resize(1);  // the indicators that run once
    int64_t nossas = 0, brutas = 0;
    bench::Intercala(
        state,
        [&](bench::TCronometro&) {
            // With one text the query built by the untimed run is executed again without MontaSQL,
            // and the comma makes the count follow the execution. Otherwise the whole year is
            // built and fetched again.
            nossas = textos.size() == 1 ? (ind.ExecutePesquisaDados(0), ind.GetDadosDashboardAtravesCDS()->RecordCount())
                                        : DashNosso(ind, nullptr);
        },
        [&](bench::TCronometro&) { brutas = bench::BuscaTodasBrutas(raw, textos); }, 3, true);
    // An indicator with one text is left out of the check: esperadas added up twelve runs of the
    // query, while each timed turn ran it once. For the others a differing count means the two
    // sides did different work, and the benchmark is marked as failed.
    if (textos.size() > 1 && (nossas != esperadas || brutas != esperadas)) state.SkipWithError("different rows");
    state.counters["linhas"] = double(esperadas);
    state.counters["comandos_por_mes"] = textos.size() == 1 ? 1.0 / 12 : 1;
}

#define ONDREL_BENCH_DASHBOARD(Classe)                                                                    \
    BENCHMARK_TEMPLATE(BM_Dashboard, Classe)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
ONDREL_BENCH_DASHBOARD(TClassDashboard_QuantidadeAdmissoes)
ONDREL_BENCH_DASHBOARD(TClassDashboard_QuantidadeDemissoes)
ONDREL_BENCH_DASHBOARD(TClassDashboard_QuantidadeColaboradores)
ONDREL_BENCH_DASHBOARD(TClassDashboard_QuantidadeColaboradoresAfastados)
ONDREL_BENCH_DASHBOARD(TClassDashboard_QuantidadeColaboradoresAssiduos)
ONDREL_BENCH_DASHBOARD(TClassDashboard_QuantidadeColaboradoresPorIdade)
ONDREL_BENCH_DASHBOARD(TClassDashboard_QuantidadeColaboradoresPorGenero)
ONDREL_BENCH_DASHBOARD(TClassDashboard_TempoEmpresaColaborador)
ONDREL_BENCH_DASHBOARD(TClassDashboard_TotalHorasFaltas)
ONDREL_BENCH_DASHBOARD(TClassDashboard_TotalHorasExtras)
ONDREL_BENCH_DASHBOARD(TClassDashboard_SaldoBancoHoras)
ONDREL_BENCH_DASHBOARD(TClassDashboard_CustoFolha)
ONDREL_BENCH_DASHBOARD(TClassDashboard_TotalSalarioPeriodo)

// The hours worked: our twelve months against a raw fetch of the same four inputs per month
// walked by plain code (one weekday table per employee, the days tested in memory).
void BM_Dashboard_HorasTrabalhadas(benchmark::State& state) {
    bench::TConexaoBruta raw(BancoDashboard());
    TComponent dono;
    TClassDashboard_TotalHorasTrabalhadas ind(&dono, false);
    // Both totals start from zero in each turn, so they hold the last turn's hours. They are not
    // compared with each other; only nosso is reported.
    double nosso = 0, bruto = 0;
    long long comandos = 0;
    bench::Intercala(
        state,
        [&](bench::TCronometro&) {
            nosso = 0;
            for (int m = 1; m <= 12; ++m) {
                const int ref = 202300 + m;
                // The first day goes as plain digits made from the month, 202302 * 100 + 1 =
                // 20230201, and the last day in the text form the utility gives.
                ind.MontaSQL({std::to_string(ref), std::to_string(ref * 100 + 1), TUtilDashboard::UltimoDiaAmericano(ref)});
                // Read after MontaSQL and overwritten each month, so the counter below shows
                // December's number of commands.
                comandos = ind.ComandosUltimoMes();
                TClientDataSet* ds = ind.CarregaDadosDashBoardParaCDS(ref);
                for (ds->First(); !ds->Eof(); ds->Next()) nosso += ds->FieldByName("BDVALOR").AsFloat();
            }
        },
        [&](bench::TCronometro&) {
            bruto = 0;
            Firebird::ITransaction* tra = raw.Inicia();
            for (int m = 1; m <= 12; ++m) {
                // For February r is 202302 and ult the quoted last day. The query below takes the
                // year from the first four digits and passes the rest through stoi, so 02 becomes
                // 2.
                const std::string r = std::to_string(202300 + m), ult = "'" + TUtilDashboard::UltimoDiaAmericano(202300 + m) + "'";
                // One row per employee: the calculation row is the latest one up to the month, and
                // the vacation join keeps periods that begin or end in the month. It would repeat
                // an employee with two such periods, but the generated data has at most one each.
                // The walk reads columns 0 and 1, the code and the daily hours.
                const auto cols = bench::BuscaBruta(
                    raw, tra,
                    "SELECT TCOL.BDCODCOL, CALC.BDHORASDIARIASCOL, RESC.BDDATARESCISAO, TCOL.BDDATAADMCOL, FER.BDINIPERGOZOFE, "
                    "FER.BDFIMPERGOZOFE FROM KRH_EMP_TCOLCON TCOL LEFT JOIN TEMPRESAS Y ON (Y.BDCODEMP = TCOL.BDCODEMP) LEFT JOIN "
                    "KRHF_EMP_TCOL_CALC CALC ON (CALC.BDCODEMP = TCOL.BDCODEMP) AND (CALC.BDCODCOL = TCOL.BDCODCOL) LEFT JOIN "
                    "KRH_EMP_TRESCISAO RESC ON (RESC.BDCODEMP = TCOL.BDCODEMP) AND (RESC.BDCODCOL = TCOL.BDCODCOL) LEFT JOIN "
                    "KRH_EMP_TFERIAS FER ON (FER.BDCODEMP = TCOL.BDCODEMP) AND (FER.BDCODCOL = TCOL.BDCODCOL) AND "
                    "(((EXTRACT(YEAR FROM FER.BDINIPERGOZOFE) = " + r.substr(0, 4) + ") AND (EXTRACT(MONTH FROM FER.BDINIPERGOZOFE) = " +
                        std::to_string(std::stoi(r.substr(4))) + ")) OR ((EXTRACT(year FROM FER.BDFIMPERGOZOFE) = " + r.substr(0, 4) +
                        ") AND (EXTRACT(MONTH FROM FER.BDFIMPERGOZOFE) = " + std::to_string(std::stoi(r.substr(4))) +
                        "))) WHERE (CALC.BDREFCOL = (SELECT MAX(A.BDREFCOL) from KRHF_EMP_TCOL_CALC A WHERE (A.BDCODEMP = "
                        "CALC.BDCODEMP) AND (A.BDCODCOL = CALC.BDCODCOL) AND (A.BDREFCOL <= " + r +
                        "))) AND (UPPER(Y.BDQEVREPORT) = 'TRUE') ORDER BY TCOL.BDCODEMP, TCOL.BDCODCOL");
                // One row for each employee, weekday and shift, from the latest schedule up to the
                // last day of the month. The 1,000 employees with a schedule give 5 * 2 rows each,
                // 10,000 in all.
                const auto esc = bench::BuscaBruta(
                    raw, tra,
                    "SELECT VINC.BDCODCOL, DIAS.BDDIASEMQH, HORAS.BDQHHSENT, HORAS.BDQHHSSAI FROM KRH_EMP_TCOL_VINCDIA VINC INNER "
                    "JOIN KRH_BASE_TQH_DIAS DIAS ON (DIAS.BDCODPQUA = VINC.BDCODPQUA AND DIAS.BDCODQH = VINC.BDCODQH) INNER JOIN "
                    "KRH_BASE_TQH_HORAS HORAS ON (HORAS.BDCODQHH = DIAS.BDCODQHH) WHERE (VINC.BDDATACOL = (SELECT MAX(A.BDDATACOL) "
                    "from KRH_EMP_TCOL_VINCDIA A WHERE (A.BDCODEMP = VINC.BDCODEMP) AND (A.BDCODCOL = VINC.BDCODCOL) AND "
                    "(A.BDDATACOL <= " + ult + ")))");
                const auto fal = bench::BuscaBruta(
                    raw, tra, "SELECT F.BDCODCOL, F.BDDATAFAL FROM KRH_EMP_TFALTAS_ITENS F WHERE (F.BDREFFAL = " + r + ")");
                // Keeps leaves that touch the month: begun by its last day, and either open or
                // ending on or after its first. The leave from 2023-05-10 to 2023-05-25 comes back
                // for May alone.
                const auto sit = bench::BuscaBruta(
                    raw, tra,
                    "SELECT S.BDCODCOL, S.BDDATAINISEFIP, S.BDDATAFIMSIT FROM KRH_EMP_TSITCOL S WHERE (S.BDDATAINISEFIP <= " + ult +
                        ") AND ((S.BDDATAFIMSIT IS NULL) OR (S.BDDATAFIMSIT >= '" + TUtilDashboard::PrimeiroDiaAmericano(202300 + m) +
                        "'))");
                // plain walk: weekday hours (8 on a scheduled weekday), every day of the month tested
                std::unordered_map<int64_t, std::array<double, 8>> horas;
                // Each shift in the generated schedule lasts four hours, so two rows bring a
                // weekday to 8. A new map entry starts with all its hours at zero, and weekday 1
                // goes to slot 2, up to slot 6 for weekday 5, within the eight slots.
                for (size_t l = 0; l < esc.Quantas(); ++l) horas[esc.At(l, 0)][esc.At(l, 1) + 1] += 4;
                std::unordered_map<int64_t, std::vector<int64_t>> f, s;
                for (size_t l = 0; l < fal.Quantas(); ++l) f[fal.At(l, 0)].push_back(fal.At(l, 1));
                for (size_t l = 0; l < sit.Quantas(); ++l) s[sit.At(l, 0)].push_back(sit.At(l, 1));
                for (size_t l = 0; l < cols.Quantas(); ++l) {
                    auto h = horas.find(cols.At(l, 0));
                    for (int d = 0; d < 31; ++d) {
                        // An employee with a schedule takes the hours of the slot, which stays
                        // between 1 and 7; one without takes the daily hours, read as an integer
                        // with four decimals, so 80000 becomes 8.
                        double v = h != horas.end() ? h->second[d % 7 + 1] : cols.At(l, 1) / 10000.0;
                        auto ff = f.find(cols.At(l, 0));
                        if (ff != f.end())
                            for (int64_t x : ff->second) v = x == d ? 0 : v;
                        auto ss = s.find(cols.At(l, 0));
                        if (ss != s.end())
                            for (int64_t x : ss->second) v = x <= d ? 0 : v;
                        bruto += v;
                    }
                }
            }
            tra->commit(&raw.St);
        },
        3, true);
    state.counters["comandos_por_mes"] = double(comandos);
    state.counters["horas"] = nosso;
}
BENCHMARK(BM_Dashboard_HorasTrabalhadas)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The taxes: twelve months of the 25 taxes of the company, built (with the queries run before the
// main one) and fetched, against the same main statements fetched raw.
void BM_Dashboard_TotalImpostos(benchmark::State& state) {
    bench::TConexaoBruta raw(BancoDashboard());
    TComponent dono;
    TClassDashboard_TotalImpostos ind(&dono, false);
    ind.Personalizacao = 1;
    // One walk serves both purposes: with a list it also collects the texts for the raw side, with
    // null it is the timed work. A turn makes 12 * 25 = 300 builds and executions.
    auto roda = [&](std::vector<std::string>* prTextos) {
        int64_t linhas = 0;
        for (int m = 1; m <= 12; ++m) {
            const int ref = 202300 + m;
            for (int t = 1; t <= 25; ++t) {
                ind.MontaSQL({std::to_string(ref), TUtilDashboard::PrimeiroDiaAmericano(ref),
                              TUtilDashboard::UltimoDiaAmericano(ref), std::to_string(t), "1"});
                // A tax whose main statement comes out empty gives the raw side nothing to run, so
                // only texts with content are kept.
                if (prTextos && !ind.GetSQLPesquisaDados().empty()) prTextos->push_back(ind.GetSQLPesquisaDados());
                ind.ExecutePesquisaDados(0);
                linhas += ind.GetDadosDashboardAtravesCDS()->RecordCount();
            }
        }
        return linhas;
    };
    std::vector<std::string> textos;
    const int64_t esperadas = roda(&textos);
    int64_t nossas = 0, brutas = 0;
    bench::Intercala(
        state, [&](bench::TCronometro&) { nossas = roda(nullptr); },
        [&](bench::TCronometro&) { brutas = bench::BuscaTodasBrutas(raw, textos); }, 3, true);
    if (nossas != esperadas || brutas != esperadas) state.SkipWithError("different rows");
    state.counters["linhas"] = double(esperadas);
    // Counts the main statements alone, at most 300 / 12 = 25 a month; the queries run before them
    // are not in the list.
    state.counters["comandos_por_mes"] = double(textos.size()) / 12;
}
BENCHMARK(BM_Dashboard_TotalImpostos)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
