// The report filter of the active employees: 10,000 contracts, half of them ended, the filler
// that writes the active ones of a month into the connection's selection table (one insert per
// employee, run as one script), against the same select read and the same rows written with the
// client library alone: one prepared insert bound per row, in one transaction. The two sides run
// in turn in one benchmark (median and range of each, and their ratio).
// The filter check every procedure that takes a filter runs once per call (KRH_FN_FILTRO_SEGURO),
// over the filters of a month's procedures, against a bare walk over the same texts.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "core/uControlaTabelasTemporariasFiltros_RH.h"
#include "framework/SysUtils.h"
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

// The filters a month's procedures receive: codes, lists, a range, qualified columns, the
// multi-selection shapes, the selection table alone, the calculation's pay-item list and the
// longest employee list the employee query takes (about 9,000 characters). Every one is accepted.
std::vector<std::string> FiltrosDoMes() {
    std::string verbas = "V.BDCODVER in(";
    for (int i = 1; i <= 100; ++i) verbas += (i > 1 ? "," : "") + std::to_string(i * 10);
    verbas += ")";
    std::string longa = "BDCODCOL in (";
    while (longa.size() < 9000) longa += "123456, ";
    longa += "1)";
    return {"BDCODEMP = 1",
            "SIT.BDCODCOL = 7",
            "BDCODCOL in (1, 2, 3, 4, 5)",
            "(BDCODCOL between 2 and 600)",
            "COLCON.BDCODEMP = 1 and COLCON.BDCODCOL = 2",
            "COLCON_VINC.BDCODSINTRAB in (5, 6)",
            "BDCODCOL in (select F.BDCODCOL from TEMP_FILTRO_COLCON_REL F where F.BDCOMP = 'EDCODCOL')",
            "X.BDCODEMP in (select T.BDCODEMP from TEMP_FILTRO_COLCON_REL T) or X.BDCODEMP = 2",
            "TMP_EMPRESAS_SELECT",
            "",
            verbas,
            longa};
}

constexpr int kVoltasGuarda = 40;

// One block that reads every filter kVoltasGuarda times through prFuncao (a function of one text
// blob that answers 1 for a text it takes) and returns the sum of the answers. The texts are blobs,
// as the procedures pass them; the function named may be one the block declares in prDeclaracoes.
std::string BlocoFiltros(const std::vector<std::string>& prFiltros, const std::string& prDeclaracoes,
                         const std::string& prFuncao) {
    std::string b = "execute block returns (ACEITOS integer) as declare V integer = 0; ";
    for (size_t i = 0; i < prFiltros.size(); ++i)
        b += "declare F" + std::to_string(i) + " blob sub_type text = " + QuotedStr(prFiltros[i]) + "; ";
    b += prDeclaracoes + " begin ACEITOS = 0; while (V < " + std::to_string(kVoltasGuarda) +
         ") do begin ACEITOS = ACEITOS";
    for (size_t i = 0; i < prFiltros.size(); ++i) b += " + " + prFuncao + "(:F" + std::to_string(i) + ")";
    return b + "; V = V + 1; end suspend; end";
}

// The least a single pass costs: the same text read as bytes, each byte taken once, nothing
// checked.
constexpr const char* kPassadaNua =
    "declare function PASSADA (PFILTRO blob sub_type text) returns smallint as "
    "declare S varchar(32000) character set none; declare N integer; declare I integer = 1; "
    "declare C varchar(1) character set none; "
    "begin if (PFILTRO is null) then return 1; "
    "S = upper(cast(PFILTRO as varchar(32000) character set none)); N = char_length(S); "
    "while (I <= N) do begin C = substring(S from I for 1); I = I + 1; end return 1; end";

void BM_Filtros_GuardaDoMes(benchmark::State& state) {
    using namespace Firebird;
    const std::string& db = BancoFiltros();
    bench::TConexaoBruta bruta(db);
    const std::vector<std::string> filtros = FiltrosDoMes();
    const std::string guarda = BlocoFiltros(filtros, "", "KRH_FN_FILTRO_SEGURO");
    const std::string nua = BlocoFiltros(filtros, kPassadaNua, "PASSADA");
    int64_t aceitos = 0, passados = 0;
    auto Roda = [&](bench::TCronometro& c, const std::string& prBloco, int64_t& prSoma) {
        ITransaction* tra = bruta.Inicia();
        IStatement* st =
            bruta.Att->prepare(&bruta.St, tra, 0, prBloco.c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* meta = st->getOutputMetadata(&bruta.St);
        c.Inicia();
        prSoma = bench::LeBruta(bruta, tra, st, meta).At(0, 0);
        meta->release();
        st->free(&bruta.St);
        tra->commit(&bruta.St);
    };
    bench::Intercala(
        state, [&](bench::TCronometro& c) { Roda(c, guarda, aceitos); },
        [&](bench::TCronometro& c) { Roda(c, nua, passados); }, 7, true);
    const int64_t esperado = int64_t(filtros.size()) * kVoltasGuarda;
    if (aceitos != esperado || passados != esperado) state.SkipWithError("a filter of the month was refused");
    state.counters["chamadas"] = double(esperado);
    state.counters["nosso_us_por_chamada"] = state.counters["nosso_ms"] * 1e3 / double(esperado);
}
BENCHMARK(BM_Filtros_GuardaDoMes)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
