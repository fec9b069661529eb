// The leaves of a payroll run against a raw fetch of the same rows, in the same run: 10,000
// generated employees with three leaves each (some open, under types whose per-day rules changed)
// are loaded with one TSitColMGR::SelectSitRef - the situation procedure with the settings of the
// rule in force at each leave's start - and walked employee by employee with SearchCol, reading
// dates, type, group and discount pay item. The baseline fetches the same KRH_EMP_TSITCOL rows,
// every column, in the same order with the client library alone and reads the same values. The
// two sides alternate in one benchmark (median and range of each, and their ratio).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/SysUtils.h"
#include "leaves/uSitColDBMGR.h"

using namespace ondrel;

namespace {

constexpr int kColaboradores = 10000;
constexpr int kSituacoes = 3;

const std::string& BancoSituacoes() {
    const std::string n = std::to_string(kColaboradores);
    return ondrel::bench::BancoBench(
        "leaves",
        {{"insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDCARENSIT, BDCODVER, BDTIPOPERDESIT, "
          "BDSUSPMP) values (1, 'Auxílio doença', 1, 15, 300, 1, 'FALSE')",
          "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDCARENSIT, BDCODVER, BDTIPOPERDESIT, "
          "BDSUSPMP) values (2, 'Licença sem vencimentos', 7, 0, 310, 2, 'FALSE')",
          "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDCARENSIT, BDCODVER, BDTIPOPERDESIT, "
          "BDSUSPMP) values (3, 'Suspensão', 11, 0, 320, 0, 'TRUE')",
          "insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCARENSIT, BDCODVER) values (1, '2000-01-01', 15, "
          "300)",
          "insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCARENSIT, BDCODVER) values (1, '2015-03-01', 30, "
          "301)",
          "insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCARENSIT, BDCODVER) values (2, '2000-01-01', 0, "
          "310)",
          "insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCARENSIT, BDCODVER) values (3, '2020-04-01', 0, "
          "320)"},
         {"execute block as declare i integer = 1; declare k integer; declare d date; begin while (i <= " + n +
          ") do begin k = 0; while (k < " + std::to_string(kSituacoes) +
          ") do begin d = dateadd(mod(:i * 7 + :k * 130, 3000) day to date '2015-01-01'); "
          "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT, "
          "BDDIASSIT, BDNBENEFICIOSIT, BDCOVID19) values (1, :i, :d, mod(:i + :k, 3) + 1, :d, "
          "iif(:k = 2 and mod(:i, 5) = 0, null, dateadd(mod(:i, 60) + 1 day to :d)), mod(:i, 60) + 1, "
          "'NB' || :i, 'FALSE'); k = k + 1; end i = i + 1; end end"}});
}

const char* const kSelectRaw = "select * from KRH_EMP_TSITCOL where BDCODEMP = 1 order by BDCODEMP, BDCODCOL, "
                               "BDDATAINISEFIP";

// Our side: one SelectSitRef over the company, then every employee found with SearchCol and
// its rows read. The raw side: the same rows fetched with the client library alone and kept, then
// walked. Both run alternately in one benchmark.
void BM_Leaves_SelectSitRef_SearchCol(benchmark::State& state) {
    using namespace Firebird;
    const std::string& db = BancoSituacoes();
    std::unique_ptr<TSitColMGR> sit(TSitColMGR::CreateMgrFirst0(nullptr, false));
    bench::TConexaoBruta bruta(db);
    int64_t linhas = 0;
    auto Nosso = [&](bench::TCronometro&) {
        sit->SelectSitRef("BDCODEMP = 1", "", "", "", false, false, false);
        int64_t soma = 0, lidas = 0;
        for (int c = 1; c <= kColaboradores; ++c) {
            if (!sit->SearchCol(1, c)) continue;
            while (!sit->Eof() && sit->GetCODCOL() == c && sit->GetCODEMP() == 1) {
                soma += int64_t(sit->GetDATAINISIT().Val) + int64_t(sit->GetDATAFIMSIT().Val) + sit->GetCODSIT() +
                        sit->GetVerbaDesconto() + int(sit->GetGrupoSit());
                ++lidas;
                sit->Next();
            }
        }
        benchmark::DoNotOptimize(soma);
        if (lidas != int64_t(kColaboradores) * kSituacoes) state.SkipWithError("wrong row count");
        linhas += lidas;
    };
    auto Bruto = [&](bench::TCronometro&) {
        ThrowStatusWrapper& st = bruta.St;
        IAttachment* att = bruta.Att;
        ITransaction* tra = bruta.Inicia();
        IStatement* stmt = att->prepare(&st, tra, 0, kSelectRaw, 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* meta = stmt->getOutputMetadata(&st);
        std::vector<unsigned char> buf(meta->getMessageLength(&st));
        // BDCODEMP, BDCODCOL, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT: columns 0, 1, 3, 4, 5.
        const unsigned cols[] = {0, 1, 3, 4, 5};
        unsigned off[5], noff[5];
        for (int i = 0; i < 5; ++i) {
            off[i] = meta->getOffset(&st, cols[i]);
            noff[i] = meta->getNullOffset(&st, cols[i]);
        }
        IResultSet* rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
        // The rows kept (the values read of them), then walked.
        struct TLinha {
            int32_t V[5];
        };
        std::vector<TLinha> linhasLidas;
        linhasLidas.reserve(size_t(kColaboradores) * kSituacoes);
        while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) {
            TLinha l = {{0, 0, 0, 0, 0}};
            for (int i = 0; i < 5; ++i)
                if (!*reinterpret_cast<short*>(&buf[noff[i]])) std::memcpy(&l.V[i], &buf[off[i]], 4);
            linhasLidas.push_back(l);
        }
        int64_t soma = 0, lidas = 0;
        for (const TLinha& l : linhasLidas) {
            soma += l.V[2] + l.V[3] + l.V[4] + (l.V[0] == 1 ? l.V[1] % 2 : 0);
            ++lidas;
        }
        rs->close(&st);
        meta->release();
        stmt->free(&st);
        tra->commit(&st);
        benchmark::DoNotOptimize(soma);
        if (lidas != int64_t(kColaboradores) * kSituacoes) state.SkipWithError("wrong row count");
    };
    bench::Intercala(state, Nosso, Bruto, 5);
    state.SetItemsProcessed(linhas);
}
BENCHMARK(BM_Leaves_SelectSitRef_SearchCol)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
