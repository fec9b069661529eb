// The transport-voucher apuration's employee select for 10,000 employees with the voucher flag
// (and 10,000 without): Select_ApuracaoVT opened on the context and every row walked through its
// getters, against a raw fetch of the same statement text with the client library alone. The two
// sides run in turn in one benchmark (median and range of each, and their ratio).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <memory>
#include <string>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/uObjectDAO.h"
#include "unions_benefits/uRHCOLAB_CONTR_VT.h"

using namespace ondrel;

namespace {

constexpr int kValeColaboradores = 10000;

const std::string& BancoSelecaoVale() {
    const std::string n = std::to_string(2 * kValeColaboradores);
    return ondrel::bench::BancoBench(
        "selecao_vale",
        {{"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa')",
          "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (1, 202001)",
          "execute block as declare i integer = 1; begin while (i <= " + n +
              ") do begin "
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDNOMCOL) values "
              "(1, :i, 0, lpad(:i, 11, '0'), date '2020-01-10', 'Colaborador ' || :i); "
              "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDCALCVALTRANSCOL, BDHORASMENSAISCOL) "
              "values (1, :i, 202001, iif(mod(:i, 2) = 0, 'TRUE', 'FALSE'), 220); "
              "i = i + 1; end end"}});
}

void BM_SelecaoVale_ApuracaoVT(benchmark::State& state) {
    const std::string& db = BancoSelecaoVale();
    std::unique_ptr<TRHCOLAB_CONTR_VT> vt(TRHCOLAB_CONTR_VT::CreateCalc(nullptr));
    vt->Select_ApuracaoVT(202406, "BDCODEMP = 1", "", nullptr, 0);
    const std::string texto = vt->GetCommandText();
    bench::TConexaoBruta bruta(db);
    auto nosso = [&](bench::TCronometro&) {
        vt->Select_ApuracaoVT(202406, "BDCODEMP = 1", "", nullptr, 0);
        int64_t soma = 0, linhas = 0;
        for (vt->First(); !vt->Eof(); vt->Next()) {
            soma += vt->FN("BDCODCOL").AsInteger() + vt->FN("BDHORASMENSAISCOL").AsInteger();
            benchmark::DoNotOptimize(vt->GetNOMCOL());
            ++linhas;
        }
        if (linhas != kValeColaboradores ||
            soma != int64_t(kValeColaboradores) * (kValeColaboradores + 1) + int64_t(kValeColaboradores) * 220)
            state.SkipWithError("wrong rows");
    };
    auto bruto = [&](bench::TCronometro&) {
        Firebird::ITransaction* tra = bruta.Inicia();
        const bench::TLinhasBrutas r = bench::BuscaBruta(bruta, tra, texto);
        tra->commit(&bruta.St);
        if (r.Quantas() != size_t(kValeColaboradores)) state.SkipWithError("wrong raw rows");
    };
    bench::Intercala(state, nosso, bruto, 5, true);
    state.counters["nosso_linhas_por_s"] = kValeColaboradores / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = kValeColaboradores / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_SelecaoVale_ApuracaoVT)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
