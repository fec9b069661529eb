// A saved selection of autonomous workers against the Firebird client library alone, in the same
// run, for a selection of N workers:
//   save - ours: SalvaSelecoes (the old members removed and the N inserted, one transaction);
//          raw: the same delete and one prepared insert executed N times, in one transaction;
//   load - ours: SelectSelecoes into a string list; raw: the same select fetched, each worker
//          code turned into its text.
// The two sides run in turn in one benchmark (median and range of each, and their ratio).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "people/uSalvaTercSelecaoDBMGR.h"

using namespace ondrel;

namespace {

const std::string& BenchDbSelecoes() { return ondrel::bench::BancoBench("selecoes", {}); }

std::unique_ptr<TStringList> MembrosBenchSelecoes(int prN) {
    auto l = std::make_unique<TStringList>();
    for (int i = 0; i < prN; ++i) l->Add(IntToStr(1000 + i));
    return l;
}

void SalvaBruto(bench::TConexaoBruta& b, int prCodSel, int prN) {
    using namespace Firebird;
    ThrowStatusWrapper& st = b.St;
    ITransaction* tra = b.Inicia();
    const std::string del = "delete from KRH_BASE_TSELTERC where BDCODIGOSEL = " + std::to_string(prCodSel);
    b.Att->execute(&st, tra, 0, del.c_str(), 3, nullptr, nullptr, nullptr, nullptr);
    IStatement* stmt = b.Att->prepare(&st, tra, 0, "insert into KRH_BASE_TSELTERC (BDCODIGOSEL, BDCODTER) values (?, ?)",
                                      3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* in = stmt->getInputMetadata(&st);
    std::vector<unsigned char> buf(in->getMessageLength(&st));
    const unsigned off0 = in->getOffset(&st, 0), off1 = in->getOffset(&st, 1);
    *reinterpret_cast<short*>(&buf[in->getNullOffset(&st, 0)]) = 0;
    *reinterpret_cast<short*>(&buf[in->getNullOffset(&st, 1)]) = 0;
    for (int i = 0; i < prN; ++i) {
        const int32_t sel = prCodSel, ter = 1000 + i;
        std::memcpy(&buf[off0], &sel, 4);
        std::memcpy(&buf[off1], &ter, 4);
        stmt->execute(&st, tra, in, buf.data(), nullptr, nullptr);
    }
    in->release();
    stmt->free(&st);
    tra->commit(&st);
}

void BM_SalvaSelecoesTerc(benchmark::State& state) {
    BenchDbSelecoes();
    const int n = int(state.range(0));
    TComponent owner;
    TSalvaTercSelecaoMGR* m = TSalvaTercSelecaoMGR::CreateMgr(&owner, false);
    auto lista = MembrosBenchSelecoes(n);
    bench::TConexaoBruta bruta(BenchDbSelecoes());
    auto nosso = [&](bench::TCronometro&) { m->SalvaSelecoes(&owner, 4, lista.get()); };
    auto bruto = [&](bench::TCronometro&) { SalvaBruto(bruta, 4, n); };
    bench::Intercala(state, nosso, bruto, 5, true);
    state.counters["nosso_linhas_por_s"] = n / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = n / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_SalvaSelecoesTerc)->Arg(5000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SelectSelecoesTerc(benchmark::State& state) {
    using namespace Firebird;
    BenchDbSelecoes();
    const int n = int(state.range(0));
    bench::TConexaoBruta bruta(BenchDbSelecoes());
    SalvaBruto(bruta, 5, n);
    TComponent owner;
    TSalvaTercSelecaoMGR* m = TSalvaTercSelecaoMGR::CreateMgr(&owner, false);
    size_t lidos = 0;
    auto nosso = [&](bench::TCronometro&) {
        TStringList l;
        TStrings* p = &l;
        m->SelectSelecoes(&owner, 5, p);
        lidos = size_t(l.Count());
    };
    auto bruto = [&](bench::TCronometro&) {
        ITransaction* tra = bruta.Inicia();
        bench::TLinhasBrutas r = bench::BuscaBruta(bruta, tra, "select * FROM KRH_BASE_TSELTERC where BDCODIGOSEL  = 5");
        tra->commit(&bruta.St);
        std::vector<std::string> textos;
        textos.reserve(r.Quantas());
        for (size_t i = 0; i < r.Quantas(); ++i) textos.push_back(std::to_string(r.At(i, 1)));
        benchmark::DoNotOptimize(textos.data());
    };
    bench::Intercala(state, nosso, bruto, 5, true);
    if (lidos != size_t(n)) state.SkipWithError("selection not loaded whole");
    state.counters["nosso_linhas_por_s"] = n / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = n / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_SelectSelecoesTerc)->Arg(5000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
