// The report filter of the active employees: 10,000 contracts, half of them ended, the filler
// that writes the active ones of a month into the connection's selection table (one insert per
// employee, run as one script), against the same select read and the same rows written with the
// client library alone: one prepared insert bound per row, in one transaction. The two sides run
// in turn in one benchmark (median and range of each, and their ratio).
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

// Both sides in turn, seven times each; each side's statements prepared within its timing, as the
// filler prepares its own.
void BM_Filtros_ColaboradoresAtivos(benchmark::State& state) {
    using namespace Firebird;
    const std::string& db = BancoFiltros();
    TControlaTabelasTemporariasFiltros_RH ctl;
    bench::TConexaoBruta bruta(db);
    ThrowStatusWrapper& st = bruta.St;
    IAttachment* att = bruta.Att;
    const std::string select = TControlaTabelasTemporariasFiltros_RH::GetSQLAtivos(1, kRef);
    int64_t escritos = 0;
    auto nosso = [&](bench::TCronometro&) { ctl.GravaColaboradoresAtivos(1, kRef); };
    auto bruto = [&](bench::TCronometro&) {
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
    };
    bench::Intercala(state, nosso, bruto, 7, true);
    ctl.GetDAO()->CommandText("select count(*) N from TMP_COLABS_SELECT", 0);
    if (ctl.GetDAO()->FieldByName("N").AsInteger() != kColaboradores / 2 || escritos != kColaboradores / 2)
        state.SkipWithError("wrong row count");
    state.counters["nosso_linhas_por_s"] = (kColaboradores / 2) / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = (kColaboradores / 2) / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_Filtros_ColaboradoresAtivos)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
