// The autonomous workers' rows of a calculation: 10,000 workers with link rows and FGTS/GPS rows
// at two competence months each (one of them later than the month), the link rows in force
// (TTerc_VincMGR::Select_Calc) and the FGTS/GPS rows in force with the whole table row
// (TTerc_FgtsGpsMGR::Select_Calc, which sets the competence through the procedure), every row
// walked and the columns the calculation reads taken, against the same statements fetched with
// the client library alone after the same competence is set. The two sides run in turn in one
// benchmark (median and range of each, and their ratio).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/Currency.h"
#include "people/uTerc_FgtsGpsDBMGR.h"
#include "people/uTerc_VincDBMGR.h"

using namespace ondrel;

namespace {

constexpr int kTerceiros = 10000;
constexpr int kRefTerc = 202405;

const std::string& BancoTerceiros() {
    const std::string n = std::to_string(kTerceiros);
    return ondrel::bench::BancoBench(
        "terceiros",
        {{"execute block as declare i integer = 1; begin while (i <= " + n +
          ") do begin "
          "insert into KRH_BASE_TTERC_VINC (BDCODTER, BDREFTERC, BDPERCIRTERC, BDPIRTERC, BDACORDOINSSTERC, BDCODCBO, "
          "BDCODCLA, BDCODSINTRAB) values (:i, 202301, 15, 'TRUE', 'FALSE', 1000 + mod(:i, 50), mod(:i, 7), 1); "
          "insert into KRH_BASE_TTERC_VINC (BDCODTER, BDREFTERC, BDPERCIRTERC, BDPIRTERC, BDACORDOINSSTERC, BDCODCBO, "
          "BDCODCLA, BDCODSINTRAB) values (:i, 202412, 20, 'TRUE', 'TRUE', 1000, 1, 1); "
          "insert into KRHF_BASE_TTERC_FGTSGPS (BDCODTER, BDREFTERC, BDCODMULTVINC, BDCATEGORIAESOCIAL, "
          "BDCATEGORIATER, BDPERCRATTER, BDPERTRANSPINSSTER, BDPERTRANSPIRTER) values (:i, 202301, 0, 701, 13, 2, "
          "20, 10); "
          "insert into KRHF_BASE_TTERC_FGTSGPS (BDCODTER, BDREFTERC, BDCODMULTVINC, BDCATEGORIAESOCIAL, "
          "BDCATEGORIATER, BDPERCRATTER, BDPERTRANSPINSSTER, BDPERTRANSPIRTER) values (:i, 202412, 0, 711, 13, 3, "
          "20, 10); "
          "i = i + 1; end end"}});
}

void BM_TercCalculo(benchmark::State& state) {
    const std::string& db = BancoTerceiros();
    std::unique_ptr<TTerc_VincMGR> vinc(TTerc_VincMGR::CreateMgr(nullptr, false));
    std::unique_ptr<TTerc_FgtsGpsMGR> fg(TTerc_FgtsGpsMGR::CreateMgr(nullptr, false));
    auto nosso = [&](bench::TCronometro&) {
        int64_t soma = 0, linhas = 0;
        vinc->SetCompentencia(kRefTerc);
        vinc->Select_Calc("");
        for (vinc->First(); !vinc->Eof(); vinc->Next(), ++linhas)
            soma += vinc->GetCODTER() + vinc->GetCODCLA() + vinc->GetCODCBO() +
                    vinc->GetPERCIRTERC().Raw() + (vinc->GetACORDOINSSTERC_Bool() ? 1 : 0);
        fg->Select_Calc("", kRefTerc);
        for (fg->First(); !fg->Eof(); fg->Next(), ++linhas)
            soma += fg->GetCODTER() + fg->GetCATEGORIAESOCIAL() + fg->GetCATEGORIATER() +
                    int64_t(fg->GetPERCRATTER() + fg->GetPERTRANSPINSSTER());
        benchmark::DoNotOptimize(soma);
        if (linhas != 2 * kTerceiros) state.SkipWithError("wrong row count");
    };

    bench::TConexaoBruta bruta(db);
    const std::vector<std::string> textos = {
        "select rdb$set_context('USER_SESSION', 'W_ANOMES', '" + std::to_string(kRefTerc) + "') from rdb$database",
        TTerc_VincMGR::GetSQLCalc(""), TTerc_FgtsGpsMGR::GetSQLCalc("")};
    auto bruto = [&](bench::TCronometro&) {
        const int64_t linhas = bench::BuscaTodasBrutas(bruta, textos) - 1;
        if (linhas != 2 * kTerceiros) state.SkipWithError("wrong raw row count");
    };
    bench::Intercala(state, nosso, bruto, 5, true);
    state.counters["nosso_linhas_por_s"] = 2 * kTerceiros / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = 2 * kTerceiros / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_TercCalculo)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
