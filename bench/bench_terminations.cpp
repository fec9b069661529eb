// The terminations of a payroll run against a raw fetch of the same rows, in the same run: 10,000
// generated employees terminated in or after the competence are loaded with one
// TRescisaoMGR::Select_Calculo - the terminations joined with their settings, as the calculation
// context loads them - and walked employee by employee with SearchCol, reading the date, the
// movement kind, the initiative and the notice kind. The baseline fetches the same statement with
// the client library alone and reads the same values.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/SysUtils.h"
#include "terminations/uRescisaoDBMGR.h"

using namespace ondrel;

namespace {

constexpr int kColaboradores = 10000;

const std::string& BancoRescisoes() {
    const std::string n = std::to_string(kColaboradores);
    return ondrel::bench::BancoBench(
        "terminations",
        {{"insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV, BDINIPRES, BDAVPREPRES, BDGRRFPRES) "
          "values (1, 'Sem justa causa', 0, 1, 0, 1)",
          "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV, BDINIPRES, BDAVPREPRES, BDGRRFPRES) "
          "values (2, 'Pedido de demissão', 0, 0, 1, 0)",
          "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (3, 'Transferência', 1)"},
         {"execute block as declare i integer = 1; declare d date; begin while (i <= " + n +
          ") do begin d = dateadd(mod(:i, 60) day to date '2020-03-01'); "
          "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO, BDDATANOTIF, "
          "BDPROJECAOAVISO, BDDIASTRABALHADOS, BDSALDOFGTS, BDCALCFGTSMESANT) values (1, :i, mod(:i, 3) + 1, :d, "
          "dateadd(-30 day to :d), dateadd(33 day to :d), 30, :i * 10.5, 'FALSE'); i = i + 1; end end"}});
}

void BM_Rescisao_SelectCalculo_SearchCol(benchmark::State& state) {
    BancoRescisoes();
    std::unique_ptr<TRescisaoMGR> resc(TRescisaoMGR::CreateMgr(nullptr, trcNormal, false, false));
    int64_t linhas = 0;
    for (auto _ : state) {
        resc->Select_Calculo("BDCODEMP = 1", "", 202003, false);
        int64_t soma = 0, lidas = 0;
        for (int c = 1; c <= kColaboradores; ++c) {
            if (!resc->SearchCol(1, c)) continue;
            soma += int64_t(resc->GetDATARESCISAO().Val) + resc->GetIsRescisao() +
                    resc->FN("BDINIPRES").AsInteger() + resc->FN("BDAVPREPRES").AsInteger();
            ++lidas;
        }
        benchmark::DoNotOptimize(soma);
        if (lidas != kColaboradores) state.SkipWithError("wrong row count");
        linhas += lidas;
    }
    state.SetItemsProcessed(linhas);
}
BENCHMARK(BM_Rescisao_SelectCalculo_SearchCol)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Rescisao_RawFetchBaseline(benchmark::State& state) {
    using namespace Firebird;
    const std::string& db = BancoRescisoes();
    // The very statement the manager runs.
    std::string wSQL;
    {
        std::unique_ptr<TRescisaoMGR> resc(TRescisaoMGR::CreateMgr(nullptr, trcNormal, false, false));
        resc->Select_Calculo("BDCODEMP = 1", "", 202003, false);
        wSQL = resc->GetCommandText();
    }
    bench::TConexaoBruta bruta(db);
    ThrowStatusWrapper& st = bruta.St;
    IAttachment* att = bruta.Att;
    int64_t linhas = 0;
    for (auto _ : state) {
        ITransaction* tra = bruta.Inicia();
        IStatement* stmt = att->prepare(&st, tra, 0, wSQL.c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* meta = stmt->getOutputMetadata(&st);
        std::vector<unsigned char> buf(meta->getMessageLength(&st));
        // BDCODEMP, BDTIPOMOV, BDCODCOL, BDDATARESCISAO, BDINIPRES, BDAVPREPRES.
        const unsigned cols[] = {0, 1, 2, 3, 31, 33};
        unsigned off[6], noff[6];
        for (int i = 0; i < 6; ++i) {
            off[i] = meta->getOffset(&st, cols[i]);
            noff[i] = meta->getNullOffset(&st, cols[i]);
        }
        IResultSet* rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
        struct TLinha {
            int32_t V[6];
        };
        std::vector<TLinha> linhasLidas;
        linhasLidas.reserve(kColaboradores);
        while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) {
            TLinha l = {{0, 0, 0, 0, 0, 0}};
            for (int i = 0; i < 6; ++i)
                if (!*reinterpret_cast<short*>(&buf[noff[i]])) std::memcpy(&l.V[i], &buf[off[i]], 4);
            linhasLidas.push_back(l);
        }
        int64_t soma = 0, lidas = 0;
        for (const TLinha& l : linhasLidas) {
            soma += l.V[3] + (l.V[1] != 1) + l.V[4] + l.V[5] + (l.V[0] == 1 ? l.V[2] % 2 : 0);
            ++lidas;
        }
        rs->close(&st);
        meta->release();
        stmt->free(&st);
        tra->commit(&st);
        benchmark::DoNotOptimize(soma);
        if (lidas != kColaboradores) state.SkipWithError("wrong row count");
        linhas += lidas;
    }
    state.SetItemsProcessed(linhas);
}
BENCHMARK(BM_Rescisao_RawFetchBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
