// The employee-contract edit's selection on a company of 10,000 employees: the 10,000 picked
// employees, and the "all employees" line, written into the temporary selection table by
// GravaTableTempFiltroCol on the reading module and joined by a consumer's query, against the
// client library doing the same (one prepared insert bound per employee, or the same insert with a
// select, in one transaction, then the same join); and the selection list's grid query against a
// raw fetch of the same text. The two sides run in turn (median and range of each, their ratio).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "ui/uEdit_ColCon.h"

using namespace ondrel;

namespace {

constexpr int kColaboradores = 10000;
const char* const kModulo = "dmRHEmpresaConsulta";
const std::string kConsumidor = "select H.BDCODEMP, H.BDCODCOL from KRH_EMP_TCOLCON H";

const std::string& BancoEditColCon() {
    return ondrel::bench::BancoBench(
        "edit_colcon",
        {{"execute block as declare i integer = 1; begin while (i <= " + std::to_string(kColaboradores) +
          ") do begin "
          "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDDATAADMCOL) values (1, :i, 'Colaborador ' || :i, "
          "'2020-01-10'); "
          "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, :i, 202001, "
          "'Colaborador ' || :i); "
          "i = i + 1; end end"}});
}

// An employee edit of the given kind under company 1, owned by prDono.
TEdit_ColCon* EditDaEmpresa(TComponent& prDono, TTypeCodeRH prTipo) {
    auto* empresa = new TEdit_Codigo_Search_QEV(&prDono);
    empresa->SetTipoCodigo(tcEmpresas);
    empresa->SetText("1");
    auto* ed = new TEdit_ColCon(&prDono);
    ed->Name = "edCodCol";
    ed->SetTipoCodigo(prTipo);
    ed->SetEditMaster(empresa);
    return ed;
}

// The consumer's join on the edit's fragment, all rows fetched; answers how many.
int64_t JoinNosso(const TEdit_ColCon& prEdit) {
    TSQLMGR q(nullptr, kModulo);
    q.CommandText(kConsumidor + prEdit.GetJoinFiltroTableTemp({"H.BDCODEMP", "H.BDCODCOL"}, "TMP"), 0);
    int64_t n = 0;
    for (q.First(); !q.Eof(); q.Next()) ++n;
    return n;
}

// The raw side: the table emptied, then the rows of prSelecao (or, empty, every employee of the
// company by one insert with a select) in one transaction, then the same join fetched.
int64_t GravaBruto(bench::TConexaoBruta& prB, const std::vector<int>& prSelecao, const std::string& prJoin) {
    using namespace Firebird;
    ThrowStatusWrapper& st = prB.St;
    ITransaction* tra = prB.Inicia();
    prB.Att->execute(&st, tra, 0, "delete from TEMP_FILTRO_COLCON_REL", 3, nullptr, nullptr, nullptr, nullptr);
    if (prSelecao.empty()) {
        prB.Att->execute(&st, tra, 0,
                         "insert into TEMP_FILTRO_COLCON_REL(BDCOMP,BDCODEMP,BDCODCOL) select 'EDCODCOL', C.BDCODEMP, "
                         "C.BDCODCOL from KRH_EMP_TCOLCON C where C.BDCODEMP = 1",
                         3, nullptr, nullptr, nullptr, nullptr);
    } else {
        IStatement* ins = prB.Att->prepare(&st, tra, 0,
                                           "insert into TEMP_FILTRO_COLCON_REL(BDCOMP,BDCODEMP,BDCODCOL) values "
                                           "('EDCODCOL', 1, ?)",
                                           3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* in = ins->getInputMetadata(&st);
        std::vector<unsigned char> buf(in->getMessageLength(&st), 0);
        const unsigned off = in->getOffset(&st, 0);
        std::memset(&buf[in->getNullOffset(&st, 0)], 0, 2);
        for (int c : prSelecao) {
            int32_t v = c;
            std::memcpy(&buf[off], &v, 4);
            ins->execute(&st, tra, in, buf.data(), nullptr, nullptr);
        }
        in->release();
        ins->free(&st);
    }
    tra->commit(&st);
    tra = prB.Inicia();
    int64_t n = int64_t(bench::BuscaBruta(prB, tra, kConsumidor + prJoin).Quantas());
    tra->commit(&st);
    return n;
}

void Selecao(benchmark::State& state, bool prEscolhidos) {
    BancoEditColCon();
    TComponent dono;
    TEdit_ColCon* ed = EditDaEmpresa(dono, tcColaborador);
    ed->SetTipoFiltroEdit(tfeTableTemp);
    std::vector<int> selecao;
    if (prEscolhidos) {
        for (int i = 1; i <= kColaboradores; ++i) {
            ed->AddMultiSelect(i);
            selecao.push_back(i);
        }
    }
    // "All employees" leaves the fragment out: the consumer joins its own text on the table.
    const std::string join = prEscolhidos ? ed->GetJoinFiltroTableTemp({"H.BDCODEMP", "H.BDCODCOL"}, "TMP")
                                          : " join TEMP_FILTRO_COLCON_REL TMP on TMP.BDCODEMP = H.BDCODEMP and "
                                            "TMP.BDCODCOL = H.BDCODCOL";
    bench::TConexaoBruta bruta(BancoEditColCon());
    int64_t nosso = 0, bruto = 0;
    bench::Intercala(
        state,
        [&](bench::TCronometro&) {
            ed->GravaTableTempFiltroCol(kModulo);
            if (prEscolhidos) {
                nosso = JoinNosso(*ed);
            } else {
                TSQLMGR q(nullptr, kModulo);
                q.CommandText(kConsumidor + join, 0);
                nosso = 0;
                for (q.First(); !q.Eof(); q.Next()) ++nosso;
            }
        },
        [&](bench::TCronometro&) { bruto = GravaBruto(bruta, selecao, join); }, 5, true);
    if (nosso != kColaboradores || bruto != kColaboradores) state.SkipWithError("wrong row count");
    state.counters["nosso_linhas_por_s"] = kColaboradores / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = kColaboradores / (state.counters["bruto_ms"] / 1e3);
}

void BM_EditColCon_Grava10000Escolhidos(benchmark::State& state) { Selecao(state, true); }
BENCHMARK(BM_EditColCon_Grava10000Escolhidos)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EditColCon_GravaTodosDaEmpresa(benchmark::State& state) { Selecao(state, false); }
BENCHMARK(BM_EditColCon_GravaTodosDaEmpresa)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The selection list's grid query of the company's 10,000 employees, every row read.
void BM_EditColCon_GradeSelecao(benchmark::State& state) {
    BancoEditColCon();
    TComponent dono;
    TEdit_ColCon* ed = EditDaEmpresa(dono, tcColCon);
    TConsultaGridSelecaoRH grade;
    if (!ed->SetConsultaDAO(grade)) {
        state.SkipWithError("no grid query");
        return;
    }
    bench::TConexaoBruta bruta(BancoEditColCon());
    int64_t nosso = 0, bruto = 0;
    bench::Intercala(
        state,
        [&](bench::TCronometro&) {
            TSQLMGR q(nullptr, grade.Modulo);
            q.CommandText(grade.SQL, 0);
            nosso = 0;
            for (q.First(); !q.Eof(); q.Next()) ++nosso;
        },
        [&](bench::TCronometro&) { bruto = bench::BuscaTodasBrutas(bruta, {grade.SQL}); }, 5, true);
    if (nosso != kColaboradores || bruto != kColaboradores) state.SkipWithError("wrong row count");
    state.counters["nosso_linhas_por_s"] = kColaboradores / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = kColaboradores / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_EditColCon_GradeSelecao)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
