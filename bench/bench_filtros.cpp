// The report filter of the active employees: 10,000 contracts, half of them ended, the filler
// that writes the active ones of a month into the connection's selection table (one insert per
// employee, run as one script). The baseline reads the same select and writes the same rows with
// the client library alone: one prepared insert bound per row, in one transaction.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "core/uControlaTabelasTemporariasFiltros_RH.h"
#include "framework/uObjectDAO.h"

using namespace ondrel;

namespace {

constexpr int kColaboradores = 10000;
constexpr int kRef = 202403;

const std::string& BancoFiltros() {
    return ondrel::bench::BancoBench(
        "filtros",
        {{"execute block as declare i integer = 1; begin while (i <= " + std::to_string(kColaboradores) +
          ") do begin "
          "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, :i, '2020-01-10'); "
          "if (mod(:i, 2) = 0) then insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) "
          "values (1, :i, '2023-06-30'); "
          "i = i + 1; end end"}});
}

void BM_Filtros_GravaColaboradoresAtivos(benchmark::State& state) {
    BancoFiltros();
    TControlaTabelasTemporariasFiltros_RH ctl;
    int64_t feitos = 0;
    for (auto _ : state) {
        ctl.GravaColaboradoresAtivos(1, kRef);
        feitos += kColaboradores / 2;
    }
    ctl.GetDAO()->CommandText("select count(*) N from TMP_COLABS_SELECT", 0);
    if (ctl.GetDAO()->FieldByName("N").AsInteger() != kColaboradores / 2) state.SkipWithError("wrong row count");
    state.SetItemsProcessed(feitos);
}
BENCHMARK(BM_Filtros_GravaColaboradoresAtivos)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Filtros_RawBaseline(benchmark::State& state) {
    using namespace Firebird;
    const std::string& db = BancoFiltros();
    bench::TConexaoBruta bruta(db);
    ThrowStatusWrapper& st = bruta.St;
    IAttachment* att = bruta.Att;
    const std::string select = TControlaTabelasTemporariasFiltros_RH::GetSQLAtivos(1, kRef);
    int64_t feitos = 0, escritos = 0;
    for (auto _ : state) {
        ITransaction* tra = bruta.Inicia();
        att->execute(&st, tra, 0, "delete from TMP_COLABS_SELECT", 3, nullptr, nullptr, nullptr, nullptr);
        IStatement* sel = att->prepare(&st, tra, 0, select.c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* out = sel->getOutputMetadata(&st);
        std::vector<unsigned char> buf(out->getMessageLength(&st));
        IStatement* ins = att->prepare(&st, tra, 0, "insert into TMP_COLABS_SELECT (BDCODEMP, BDCODCOL) values (?, ?)", 3,
                                       IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* in = ins->getInputMetadata(&st);
        std::vector<unsigned char> inBuf(in->getMessageLength(&st), 0);
        // Both columns are integers in both messages.
        const unsigned o0 = out->getOffset(&st, 0), o1 = out->getOffset(&st, 1);
        const unsigned i0 = in->getOffset(&st, 0), i1 = in->getOffset(&st, 1);
        std::memset(&inBuf[in->getNullOffset(&st, 0)], 0, 2);
        std::memset(&inBuf[in->getNullOffset(&st, 1)], 0, 2);
        IResultSet* rs = sel->openCursor(&st, tra, nullptr, nullptr, out, 0);
        escritos = 0;
        while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) {
            std::memcpy(&inBuf[i0], &buf[o0], 4);
            std::memcpy(&inBuf[i1], &buf[o1], 4);
            ins->execute(&st, tra, in, inBuf.data(), nullptr, nullptr);
            ++escritos;
        }
        rs->close(&st);
        in->release();
        out->release();
        ins->free(&st);
        sel->free(&st);
        tra->commit(&st);
        feitos += escritos;
    }
    if (escritos != kColaboradores / 2) state.SkipWithError("wrong row count");
    state.SetItemsProcessed(feitos);
}
BENCHMARK(BM_Filtros_RawBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
