// The month's GPS of a company against a raw run of the same statements, in the same run. A
// generated company of 2,000 employees (every tenth paid through a service taker, every
// twentieth a pro-labore contributor, every fifth with a complementary payroll of the month and
// every eighth with family allowance) and 300 autonomous workers' services. The GPS reads the
// company's rates, the employees' bases and the services in three statements and works out the
// guide and every worker's row in memory; the baseline runs those three statements with the
// client library alone and fetches their rows.
// The social-security values of the formulas over the same month follow, against one plain sum.
// In each benchmark the two sides run in turn (median and range of each, and their ratio).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/DBClient.h"
#include "parser/uCalcGps.h"

using namespace ondrel;

namespace {

constexpr int kCompetencia = 202403;
constexpr int kColaboradores = 2000;
constexpr int kServicos = 300;

const std::string& BancoGps() {
    const std::string n = std::to_string(kColaboradores);
    return bench::BancoBench(
        "gps",
        {{"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa 1')",
          "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDCODCNAE) values (1, 200001, '1234')",
          "insert into TCNAE_REF (BDCODCNAE, BDREFCNAE, BDDESCCNAE, BDTAXACNAE) values ('1234', 200001, 'A', 2)",
          "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDCODFPAS, BDFUNEMP, BDEMPEMP, BDAUTEMP, BDPERTERC, "
          "BDFAP) values (1, 200001, 515, 20, 20, 20, 5.8, 1.5)",
          "execute block as declare i integer = 1; begin while (i <= " + n +
              ") do begin "
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (1, :i, iif(mod(:i, 20) = 0, 1, 0)); "
              "if (mod(:i, 10) = 0) then insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, "
              "BDORDEM, BDBINSSFT, BDINSSFT) values (1, :i, 202403, 1, 2000 + :i, 160); "
              "else insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBINSSFN, BDINSSFN, "
              "BDBINSSFEFOLFN, BDINSSFEFOLFN, BDSALFAMFN) values (1, :i, 202403, 2000 + :i, 160, iif(mod(:i, 7) = 0, "
              "500, 0), iif(mod(:i, 7) = 0, 40, 0), iif(mod(:i, 8) = 0, 62.04, 0)); "
              "if (mod(:i, 5) = 0) then insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, "
              "BDBINSSFC, BDINSSFC) values (1, :i, 202403, '2024-04-10', 100, 9); "
              "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBINSSFN, BDINSSFN) values "
              "(1, :i, 202402, 1999, 150); "
              "i = i + 1; end end",
          "execute block as declare i integer = 1; begin while (i <= " + std::to_string(kServicos) +
              ") do begin insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFINSSSERV, "
              "BDBASEINSS, BDVALORINSS) values (1, mod(:i, 100) + 1, :i, 202403, 1000, 110); i = i + 1; end end"}});
}

// Both sides in turn, seven times each.
void BM_Gps(benchmark::State& state) {
    bench::TConexaoBruta bruta(BancoGps());
    const std::string ref = std::to_string(kCompetencia);
    const std::vector<std::string> textos = {
        "select X.BDPERCFUN, X.BDPERCEMP, X.BDPERCTERC, X.BDPERCRAT, G.BDAUTEMP, G.BDCODFPAS, G.BDCODTERC, "
        "G.BDCODGPS from KRHF_SP_TAXAS_PREV(1, " + ref + ") X left outer join KRHF_BASE_TEMPGPS G on "
        "(G.BDCODEMP = 1 and G.BDREFEMP = (select max(Y.BDREFEMP) from KRHF_BASE_TEMPGPS Y where Y.BDCODEMP = 1 "
        "and Y.BDREFEMP <= " + ref + "))",
        "select * from KRHF_SP_GPS_COLAB(1, " + ref + ", " + ref + ", '')",
        "select * from KRHF_SP_GPS_AUT(1, " + ref + ", '')",
    };
    int linhas = 0;
    int64_t brutas = 0;
    auto nosso = [&](bench::TCronometro&) {
        TCalculoGPS g(nullptr);
        g.FFiltroEmp = "emp.BDCODEMP = 1";
        g.FFiltroRef = g.FFiltroRefPagto = kCompetencia;
        std::unique_ptr<TClientDataSet> d(g.ExecutaCalcGps(true, true));
        linhas = d->RecordCount();
    };
    auto bruto = [&](bench::TCronometro&) { brutas += bench::BuscaTodasBrutas(bruta, textos); };
    bench::Intercala(state, nosso, bruto, 7, true);
    benchmark::DoNotOptimize(brutas);
    state.counters["rows"] = linhas;
    state.counters["nosso_colaboradores_por_s"] = kColaboradores / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_colaboradores_por_s"] = kColaboradores / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_Gps)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The social-security values of the formulas (VALSALFAM, VALSEGURADOS, VALINSSPATCOL, ...) for the
// same company and month: the ten statements the HR parser runs, one per value, each summing the
// guide's rows per employee; the baseline reads the month's INSS sums straight from the payroll
// tables in one statement. Both sides in turn, eleven times each.
void BM_Gps_ValoresPrev(benchmark::State& state) {
    using namespace Firebird;
    bench::TConexaoBruta bruta(BancoGps());
    const std::string ref = std::to_string(kCompetencia);
    const std::string args = "(1,''," + ref + ",0)";
    std::vector<std::string> textos;
    for (const char* p : {"KRHF_SPF_SALFAM", "KRHF_SPF_SALMATERNIDADE", "KRHF_SPF_SEGURADOS", "KRHF_SPF_PROLABORISTAS",
                          "KRHF_SPF_BC_SEGURADOS", "KRHF_SPF_BC_PROLABORISTAS", "KRHF_SPF_BC_TERCEIROS",
                          "KRHF_SPF_BC_RAT", "KRHF_SPF_RATAPO"})
        textos.push_back(std::string("select BDVALOR from ") + p + args);
    textos.push_back("select BDVALOR from KRHF_SPF_PROLAB_COLAB(1,''," + ref + ",0,0)");
    const std::string texto =
        "select sum(P.INSS), sum(P.BASE) from (select F.BDINSSFN INSS, F.BDBINSSFN BASE from KRHF_EMP_TFOLHANORMAL F "
        "where F.BDCODEMP = 1 and F.BDREFFN = " + ref + " union all select T.BDINSSFT, T.BDBINSSFT from "
        "KRHF_EMP_TFOLHATOMADOR T where T.BDCODEMP = 1 and T.BDREFTOMADOR = " + ref + ") P";
    int64_t linhas = 0;
    auto nosso = [&](bench::TCronometro&) { linhas += bench::BuscaTodasBrutas(bruta, textos); };
    auto bruto = [&](bench::TCronometro&) {
        ITransaction* tra = bruta.Inicia();
        linhas += bench::BuscaBruta(bruta, tra, texto).Quantas();
        tra->commit(&bruta.St);
    };
    bench::Intercala(state, nosso, bruto, 11, true);
    benchmark::DoNotOptimize(linhas);
    state.counters["statements"] = double(textos.size());
    state.counters["nosso_colaboradores_por_s"] = kColaboradores / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_colaboradores_por_s"] = kColaboradores / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_Gps_ValoresPrev)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
