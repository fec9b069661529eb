// The bulk writing of a salary-raise run against the Firebird client library alone, in the same
// run: N history rows (one per employee, each feeding the values by date through the database)
//   ours: PrepareGravacao, one PostHistoricoAumento per change, one commit;
//   raw: one prepared insert of the same rows in one transaction.
// The two sides run in turn in one benchmark (median and range of each, and their ratio); the rows
// are deleted before each side's run, outside the timing.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <memory>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/Currency.h"
#include "framework/uObjectDAO.h"
#include "people/uHistAumentoDBMGR.h"

using namespace ondrel;

namespace {

const std::string& BenchDb() {
    return ondrel::bench::BancoBench("historico_aumento",
                                     {{"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa')"}});
}

void Limpa() {
    std::string err = TDAOFactory::Executa_Script(std::vector<std::string>{
        "delete from KRH_EMP_THIST_AUM", "delete from KRH_EMP_TCOLCON_CALCDIA", "delete from KRH_EMP_TCOLCON_DIA"});
    if (!err.empty()) throw std::runtime_error(err);
}

// Both sides in turn, five times each; each side deletes the rows before its timed part.
void BM_HistAumento(benchmark::State& state) {
    using namespace Firebird;
    const std::string& banco = BenchDb();
    const int n = int(state.range(0));
    std::unique_ptr<THistAumentoMGR> h(THistAumentoMGR::CreateMgr(nullptr, true, false));
    bench::TConexaoBruta bruta(banco);
    ThrowStatusWrapper& st = bruta.St;
    IAttachment* att = bruta.Att;
    auto nosso = [&](bench::TCronometro& c) {
        Limpa();
        c.Inicia();
        h->PrepareGravacao();
        for (int i = 0; i < n; ++i)
            h->PostHistoricoAumento(1, i + 1, 0, "01/06/2024", "01/06/2024", Currency(2000), Currency(2200), 0, false,
                                    false);
        h->CommitHistoricoAumento();
    };
    const char* sql =
        "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDDATAEFEITOHAUM, BDCODHAUM, "
        "BDSALBASEANTHAUM, BDSALBASEHAUM, BDCONVCOLETIVA, BDNAOMEXEDIA) values (?, ?, ?, ?, ?, ?, ?, ?, ?)";
    auto bruto = [&](bench::TCronometro& cr) {
        Limpa();
        cr.Inicia();
        ITransaction* tra = bruta.Inicia();
        IStatement* stmt = att->prepare(&st, tra, 0, sql, 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* in = stmt->getInputMetadata(&st);
        std::vector<unsigned char> b(in->getMessageLength(&st));
        unsigned off[9], nul[9];
        for (unsigned i = 0; i < 9; ++i) {
            off[i] = in->getOffset(&st, i);
            nul[i] = in->getNullOffset(&st, i);
        }
        for (int i = 0; i < n; ++i) {
            for (unsigned c = 0; c < 9; ++c) *reinterpret_cast<short*>(&b[nul[c]]) = 0;
            int32_t emp = 1, col = i + 1, num = 0, naoMexe = 0, dia = 60462;   // 01/06/2024
            int64_t ant = 2000LL * 10000, novo = 2200LL * 10000;
            std::memcpy(&b[off[0]], &emp, 4);
            std::memcpy(&b[off[1]], &col, 4);
            std::memcpy(&b[off[2]], &dia, 4);
            std::memcpy(&b[off[3]], &dia, 4);
            std::memcpy(&b[off[4]], &num, 4);
            std::memcpy(&b[off[5]], &ant, 8);
            std::memcpy(&b[off[6]], &novo, 8);
            uint16_t len = 5;
            std::memcpy(&b[off[7]], &len, 2);
            std::memcpy(&b[off[7] + 2], "FALSE", 5);
            std::memcpy(&b[off[8]], &naoMexe, 4);
            stmt->execute(&st, tra, in, b.data(), nullptr, nullptr);
        }
        in->release();
        stmt->free(&st);
        tra->commit(&st);
    };
    bench::Intercala(state, nosso, bruto, 5, true);
    state.counters["nosso_linhas_por_s"] = n / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = n / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_HistAumento)->Arg(2000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
