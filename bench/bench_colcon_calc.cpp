// The employees of a calculation month for a company of 10,000 contracts, each with two rows of
// the link, bank and FGTS tables (one in force in the month, one later): SQLConsultaColaboradores
// through KRH_SP_COLCON with the contract, link, bank and FGTS tables selected, every row walked
// through the data layer, against a plain join of the same tables fetched with the client library
// alone. The two sides run in turn in one benchmark (median and range of each, and their ratio).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "core/uUtil_RH.h"
#include "framework/uObjectDAO.h"
#include "people/uColaborador.h"

using namespace ondrel;

namespace {

constexpr int kContratos = 10000;

const std::string& BancoColConCalc() {
    const std::string n = std::to_string(kContratos);
    return ondrel::bench::BancoBench(
        "colcon_calc",
        {{"execute block as declare i integer = 1; begin while (i <= " + n +
          ") do begin "
          "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDNOMCOL) values "
          "(1, :i, 0, lpad(:i, 11, '0'), date '2020-01-10', 'Colaborador ' || :i); "
          "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCENTRO, BDCODTPCC, BDCODCLA) values "
          "(1, :i, 202001, 1, 10, 1); "
          "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCENTRO, BDCODTPCC, BDCODCLA) values "
          "(1, :i, 202501, 1, 20, 2); "
          "insert into KRHF_EMP_TCOLCON_BANCO (BDCODEMP, BDCODCOL, BDREFCOL, BDCODBAN, BDCODAG, BDCTADEPCOL) values "
          "(1, :i, 202001, 1, 100, lpad(:i, 8, '0')); "
          "insert into KRHF_EMP_TCOLCON_BANCO (BDCODEMP, BDCODCOL, BDREFCOL, BDCODBAN, BDCODAG, BDCTADEPCOL) values "
          "(1, :i, 202501, 2, 200, lpad(:i, 8, '1')); "
          "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, BDCATEGORIAESOCIAL, "
          "BDPERCFGTSCOL) values (1, :i, 202001, 1, 101, 8); "
          "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, BDCATEGORIAESOCIAL, "
          "BDPERCFGTSCOL) values (1, :i, 202501, 1, 101, 2); "
          "i = i + 1; end end"}});
}

// The rows a month of June 2024 loads by a plain join: each by-competence table at its row in force.
std::string JuncaoBruta() {
    const auto ref = [](const char* t, const char* a) {
        return std::string(" left join ") + t + " " + a + " on (" + a + ".BDCODEMP = C.BDCODEMP and " + a +
               ".BDCODCOL = C.BDCODCOL and " + a + ".BDREFCOL = (select max(X.BDREFCOL) from " + t +
               " X where X.BDCODEMP = C.BDCODEMP and X.BDCODCOL = C.BDCODCOL and X.BDREFCOL <= 202406))";
    };
    return "select C.*, V.*, B.*, F.* from KRH_EMP_TCOLCON C" + ref("KRH_EMP_TCOLCON_VINC", "V") +
           ref("KRHF_EMP_TCOLCON_BANCO", "B") + ref("KRHF_EMP_TCOLCON_FGTSGPS", "F") +
           " where C.BDCODEMP = 1 and C.BDDATAADMCOL <= '06/30/2024' order by C.BDCODEMP, C.BDCODCOL";
}

// Both sides in turn, five times each: ours opens the procedure's rows and walks every one through
// the data layer reading four columns; the raw side fetches every column of the plain join.
void BM_ColConCalc_SQLConsultaColaboradores(benchmark::State& state) {
    const std::string& db = BancoColConCalc();
    TTabelasCalculo t;
    t.wColcon = t.wColcon_vinc = t.wColcon_banco = t.wColcon_fgtsgps = 1;
    TParCalculo f;
    f.wFiltraRescisoes = f.wFiltraTransferencias = 99;
    const std::string texto = TColaborador::SQLConsultaColaboradores("202406", "BDCODEMP = 1", "", "", "", "", t, f);
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    bench::TConexaoBruta bruta(db);
    const std::string juncao = JuncaoBruta();
    auto nosso = [&](bench::TCronometro&) {
        q->CommandText(texto, 0);
        int64_t soma = 0, linhas = 0;
        for (q->First(); !q->Eof(); q->Next()) {
            soma += q->FN("BDCODCOL").AsInteger() + q->FN("BDCODCLA").AsInteger() + q->FN("BDCODBAN").AsInteger() +
                    q->FN("BDCATEGORIAESOCIAL").AsInteger();
            ++linhas;
        }
        benchmark::DoNotOptimize(soma);
        if (linhas != kContratos || soma != int64_t(kContratos) * (kContratos + 1) / 2 + int64_t(kContratos) * 103)
            state.SkipWithError("wrong rows");
    };
    auto bruto = [&](bench::TCronometro&) {
        Firebird::ITransaction* tra = bruta.Inicia();
        const bench::TLinhasBrutas r = bench::BuscaBruta(bruta, tra, juncao);
        tra->commit(&bruta.St);
        if (r.Quantas() != size_t(kContratos)) state.SkipWithError("wrong raw rows");
    };
    bench::Intercala(state, nosso, bruto, 5, true);
    state.counters["nosso_linhas_por_s"] = kContratos / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = kContratos / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_ColConCalc_SQLConsultaColaboradores)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
