// The union contribution and assistance fee questions of a payroll month against a raw run of the
// same statements, in the same run. A generated company of 1,000 employees over five unions
// (contribution and fee months spread over the year, either kind), with leaves, contributions
// discounted in February, RAIS-card payments and transfers in, is loaded once with Select_Calc;
// every employee then asks "contsind" and "contassistencial" as pay-item formulas do. Those
// questions read the stored results of the year and the employee's leaves with statements of
// their own (the already-discounted question, the latest leave ends, the year's payments). The
// baseline runs the very statements the walk ran, captured from one walk, with the client
// library alone: prepared, executed and fetched one by one. The two sides run in turn in one
// benchmark (median and range of each, and their ratio).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchContexto.h"
#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "parser/uParserRH.h"

using namespace ondrel;

namespace {

constexpr int kCompetencia = 202403;
constexpr int kColaboradores = 1000;

const std::string& BancoContribuicoes() {
    const std::string n = std::to_string(kColaboradores);
    std::vector<std::string> base = bench::LinhasBaseContexto();
    base.push_back("execute block as declare s integer = 1; begin while (s <= 5) do begin insert into "
                   "KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDMESCSST, BDTIPODESCCONTRST, BDMESTXASST, "
                   "BDTIPODESCTXASST) values (:s, 200001, :s, mod(:s, 2), :s + 1, mod(:s + 1, 2)); s = s + 1; end end");
    base.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (401, '0.004.0.1.001', "
                   "'Contribuição sindical')");
    base.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (403, '0.004.0.3.001', "
                   "'Taxa assistencial')");
    return bench::BancoBench(
        "contribuicoes",
        {base,
         {"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDFECHAMESEMP) values (1, 'Empresa 1', 0)",
          "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (1, 202001)",
          "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDFECHAMESEMP) values (1, 202001, 0)",
          // Every employee: contract (a third admitted this year), union; every tenth a leave
          // across February and March, every seventh one ended in January; every fourth the
          // contribution discounted in February, every sixth the fee; every ninth a RAIS-card
          // payment; every fifteenth transferred in from company 2.
          "execute block as declare i integer = 1; begin while (i <= " + n +
              ") do begin "
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, :i, 0, "
              "iif(mod(:i, 3) = 0, dateadd(mod(:i, 60) day to date '2024-01-01'), date '2015-01-05')); "
              "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, :i, 202001, "
              "mod(:i, 5) + 1); "
              "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDDESCCONTSINCOL, BDDESCCONTASSCOL) values (1, :i, "
              "'TRUE', iif(mod(:i, 2) = 0, 'TRUE', 'FALSE')); "
              "if (mod(:i, 10) = 0) then insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, "
              "BDDATAINISIT, BDDATAFIMSIT) values (1, :i, '2024-02-10', 1, '2024-02-10', '2024-03-12'); "
              "if (mod(:i, 7) = 0) then insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, "
              "BDDATAINISIT, BDDATAFIMSIT) values (1, :i, '2023-12-01', 1, '2023-12-01', '2024-01-20'); "
              "if (mod(:i, 4) = 0) then insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, "
              "BDVALVFN) values (1, :i, 202402, 401, 45); "
              "if (mod(:i, 6) = 0) then insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, "
              "BDVALVFN) values (1, :i, 202402, 403, 20); "
              "if (mod(:i, 9) = 0) then insert into KRHF_EMP_TFICHARAIS (BDCODEMP, BDCODCOL, BDREFFRAIS, "
              "BDCONTRSINDFRAIS, BDCONTASSISTFRAIS) values (1, :i, 202401, 45, 20); "
              "if (mod(:i, 15) = 0) then insert into KRH_EMP_TTRANSCOL (BDCODTRANS, BDCODEMPORIG, BDCODCOLORIG, "
              "BDCODEMPDEST, BDCODCOLDEST) values (:i, 2, :i, 1, :i); "
              "i = i + 1; end end"}});
}

class TContextoBench : public TRHCOLAB_CONTR {
public:
    using TRHCOLAB_CONTR::TRHCOLAB_CONTR;
    TParserFormulaQEV* GetParser() override { return new TParserFormulaRH(nullptr); }
};

// The month loaded once; the walk asks both questions of every employee.
struct TMes {
    TComponent Dono;
    TRHCOLAB_CONTR* Ctx = nullptr;
    TParserFormulaRH* Parser = nullptr;
    TMes() {
        BancoContribuicoes();
        Ctx = TRHCOLAB_CONTR::CreateCalc<TContextoBench>(&Dono);
        TTabelasCalculo tab;
        TParCalculo par;
        par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
        Ctx->Select_Calc(&Dono, kCompetencia, "BDCODEMP = 1", "", "", "", "", "", &tab, &par, "", "", false, false,
                         nullptr, 0);
        Parser = dynamic_cast<TParserFormulaRH*>(Ctx->Parser());
    }
    // The number of contributions and fees due.
    int Percorre() {
        int devidas = 0;
        for (int c = 1; c <= kColaboradores; ++c) {
            if (!Ctx->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(c)})) continue;
            devidas += Parser->Execute("contsind", 1, "202403", "", "", 0, "", nullptr).AsBoolean();
            devidas += Parser->Execute("contassistencial", 1, "202403", "", "", 0, "", nullptr).AsBoolean();
        }
        return devidas;
    }
};

TMes& Mes() {
    static TMes m;
    return m;
}

// Both sides in turn, five times each; the month loaded and the statements captured once, outside
// the timing.
void BM_Contribuicoes(benchmark::State& state) {
    TMes& m = Mes();
    if (!m.Parser) {
        state.SkipWithError("no parser");
        return;
    }
    // The statements one walk runs, in its order.
    std::vector<std::string> textos;
    SetObservadorSQL([&](const std::string& s) { textos.push_back(s); });
    m.Percorre();
    SetObservadorSQL(nullptr);
    bench::TConexaoBruta bruta(BancoContribuicoes());
    int devidas = 0;
    int64_t linhas = 0;
    auto nosso = [&](bench::TCronometro&) { devidas = m.Percorre(); };
    auto bruto = [&](bench::TCronometro&) { linhas += bench::BuscaTodasBrutas(bruta, textos); };
    bench::Intercala(state, nosso, bruto, 5, true);
    benchmark::DoNotOptimize(linhas);
    state.counters["due"] = devidas;
    state.counters["statements"] = double(textos.size());
    state.counters["nosso_colaboradores_por_s"] = kColaboradores / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_colaboradores_por_s"] = kColaboradores / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_Contribuicoes)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
