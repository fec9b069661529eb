// The CPF document edit on a company of 10,000 employees: the spelled search by a name and by a
// CPF prefix, and the grid of CPFs held by more than one contract (2,000 employees also work for
// a second company), each statement made by the edit and read to the last row, against the
// client library fetching the same text. The two sides run in turn (median and range of each,
// their ratio "razao", rows per second).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "ui/uMaskEdit_Documentos_RH.h"

using namespace ondrel;

namespace {

constexpr int kTrabalhadores = 10000, kDoisVinculos = 2000;

const std::string& BancoDocumentoCPF() {
    return ondrel::bench::BancoBench(
        "documento_cpf",
        {{"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODMATRIZ, BDSITEMP) values (1, 'Um', 1, 0)",
          "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODMATRIZ, BDSITEMP) values (2, 'Dois', 2, 0)",
          "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (1, 200001)",
          "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (2, 200001)",
          "execute block as declare i integer = 1; declare s varchar(9); declare cpf varchar(14); begin while (i <= " +
              std::to_string(kTrabalhadores) +
              ") do begin s = cast(100000000 + i as varchar(9)); "
              "cpf = substring(s from 1 for 3) || '.' || substring(s from 4 for 3) || '.' || substring(s from 7 for 3) "
              "|| '-00'; "
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATAADMCOL) values (1, :i, :cpf, "
              "'2020-01-10'); "
              "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, :i, 202001, "
              "'Colaborador ' || :i); "
              "if (i <= " + std::to_string(kDoisVinculos) +
              ") then begin "
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATAADMCOL) values (2, :i, :cpf, "
              "'2021-01-10'); "
              "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (2, :i, 202101, "
              "'Colaborador ' || :i); end "
              "i = i + 1; end end"}});
}

// Our side: the statement read to the last row through a plain manager of the edit's module.
int64_t LinhasNossas(const std::string& prSQL) {
    TSQLMGR q(nullptr, "dmRHEmpresaConsulta");
    q.CommandText(prSQL, 0);
    int64_t n = 0;
    for (q.First(); !q.Eof(); q.Next()) ++n;
    return n;
}

void Soletrado(benchmark::State& state, const std::string& prTexto, int64_t prEsperadas) {
    BancoDocumentoCPF();
    TComponent dono;
    auto* empresa = new TEdit_Codigo_Search_QEV(&dono);
    empresa->SetTipoCodigo(tcEmpresas);
    empresa->Vale(1);
    auto* ano = new TEdit_Date_Padrao_QEV(&dono, tedAno);
    ano->SetText("2024");
    auto* doc = new TMaskEdit_Documentos_RH(&dono);
    doc->SetEditMaster(empresa);
    doc->SetEditAnoRH(ano);
    doc->SetTipoDocumentoRH(drhCPFTrabalhador);
    bench::TConexaoBruta bruta(BancoDocumentoCPF());
    const std::string sqlBruto = doc->getSearchSelect(prTexto);
    int64_t nosso = 0, bruto = 0;
    bench::Intercala(
        state, [&](bench::TCronometro&) { nosso = LinhasNossas(doc->getSearchSelect(prTexto)); },
        [&](bench::TCronometro&) { bruto = bench::BuscaTodasBrutas(bruta, {sqlBruto}); }, 5, true);
    if (nosso != prEsperadas || bruto != prEsperadas) state.SkipWithError("wrong row count");
    state.counters["linhas"] = double(nosso);
    state.counters["nosso_linhas_por_s"] = double(nosso) / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = double(bruto) / (state.counters["bruto_ms"] / 1e3);
}

// "Colaborador 1": 1, 10-19, 100-199, 1000-1999 and 10000.
void BM_DocumentoCPF_SoletradoNome(benchmark::State& state) { Soletrado(state, "Colaborador 1", 1112); }
BENCHMARK(BM_DocumentoCPF_SoletradoNome)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// "100000": the CPFs 100.000.xxx-00 of employees 1 to 999.
void BM_DocumentoCPF_SoletradoPrefixoCPF(benchmark::State& state) { Soletrado(state, "100000", 999); }
BENCHMARK(BM_DocumentoCPF_SoletradoPrefixoCPF)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DocumentoCPF_GradeMultiVinculo(benchmark::State& state) {
    BancoDocumentoCPF();
    TComponent dono;
    auto* doc = new TMaskEdit_Documentos_RH(&dono);
    doc->SetTipoDocumentoRH(drhCPFMultVinc);
    std::string sql;
    {
        TDAOFactory* m = doc->SetConsultaGrade();
        sql = m->GetCommandText();
        delete m;
    }
    bench::TConexaoBruta bruta(BancoDocumentoCPF());
    int64_t nosso = 0, bruto = 0;
    bench::Intercala(
        state,
        [&](bench::TCronometro&) {
            TDAOFactory* m = doc->SetConsultaGrade();
            nosso = 0;
            for (m->First(); !m->Eof(); m->Next()) ++nosso;
            delete m;
        },
        [&](bench::TCronometro&) { bruto = bench::BuscaTodasBrutas(bruta, {sql}); }, 5, true);
    if (nosso != kDoisVinculos || bruto != kDoisVinculos) state.SkipWithError("wrong row count");
    state.counters["nosso_linhas_por_s"] = kDoisVinculos / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = kDoisVinculos / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_DocumentoCPF_GradeMultiVinculo)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
