// Partner export selects of the contract manager against the Firebird client library alone, in the
// same run, over a generated company of 5,000 employees with a year of stored normal payrolls (30
// pay items a month, 1.8 million value rows):
//   Dynamics - ours: SelectExportacaoDynamics with every kind (payroll branches, termination rules,
//     services), every row walked through the data layer reading each column by name; raw: one
//     fetch of the same text;
//   fixed-width extract - ours: GetColaboradores for the company (its 5,000 employees, without the
//     payrolls), every row walked reading each column; raw: one fetch of the same text.
// Reported: the two medians and their ratio, and our rows per second.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "contract/uRH_COLCONDBMGR.h"
#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"

using namespace ondrel;

namespace {

const int kParceirosEmpregados = 5000;

// The company's employees; with prFolhas, also their year of payrolls.
std::vector<std::string> EmpresaBenchParceiros(bool prFolhas) {
    const std::string n = std::to_string(kParceirosEmpregados);
    return {"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa 1')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Empresa 1')",
            "insert into TUF (BDCODUF, BDSIGLAUF) values (1, 'SP')",
            "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (1, 'São Paulo', 1)",
            "execute block as declare v integer = 1; begin while (v <= 30) do begin "
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (:v, iif(:v = 30, '4.001.0.0.01', "
            "'1.001.0.0.' || lpad(:v, 2, '0')), 'Verba ' || :v); "
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (:v, 200001, iif(:v > 25, 1, "
            "0)); v = v + 1; end end",
            "execute block as declare i integer = 1; begin while (i <= " + n +
                ") do begin "
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDDATANASCCOL, "
                "BDMATRICULA) values (1, :i, 0, lpad(:i, 11, '0'), '2020-01-10', '1990-05-04', 'M' || :i); "
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCODCID, BDSEXOCOL, "
                "BDENDCOL, BDNUMCOL, BDBAICOL) values (1, :i, 202001, 'Nome do empregado ' || :i, 1, mod(:i, 2), "
                "'Rua ' || :i, :i, 'Centro'); "
                "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, :i, 202001, 1); "
                "insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values (1, :i, 202001); "
                "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, :i, "
                "'2020-01-10', 2000 + :i); "
                "i = i + 1; end end",
            // A year of normal payrolls; one employee in fifty leaves in June.
            prFolhas ? "execute block as declare i integer = 1; declare m integer; declare v integer; begin while (i <= " + n +
                ") do begin m = 1; while (m <= 12) do begin v = 1; while (v <= 30) do begin "
                "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, :i, "
                "202400 + :m, :v, :v * 10 + mod(:i, 100)); v = v + 1; end m = m + 1; end "
                "if (mod(:i, 50) = 0) then insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, "
                "BDREFRESCISAO) values (1, :i, '2024-06-20', 202406); "
                "i = i + 1; end end" : "select 1 from RDB$DATABASE"};
}

const std::string& BenchDbParceiros() { return bench::BancoBench("colcon_parceiros", {EmpresaBenchParceiros(true)}); }
const std::string& BenchDbExtrato() { return bench::BancoBench("colcon_extrato", {EmpresaBenchParceiros(false)}); }

// Walks every row of the manager reading every column by name, as the file writers do.
size_t PercorreBenchParceiros(TRH_COLCONMGR* m) {
    TClientDataSet* d = m->GetInstanceFactory();
    std::vector<std::string> nomes;
    for (int i = 0; i < d->FieldCount(); ++i) nomes.push_back(d->Fields(i).FieldName());
    size_t linhas = 0, bytes = 0;
    for (m->First(); !m->Eof(); m->Next()) {
        for (const std::string& c : nomes) bytes += m->FN(c).AsString().size();
        ++linhas;
    }
    benchmark::DoNotOptimize(bytes);
    return linhas;
}

void BM_ExportacaoDynamicsTodosOsTipos(benchmark::State& state) {
    using namespace Firebird;
    bench::TConexaoBruta bruta(BenchDbParceiros());
    TComponent owner;
    const TTiposCheckListBoxCalc todos = {clbFolhaNormal, clbFolhaComplementar, clbServicos, clbFerias,
                                          clbAdSalario,   clbAd13Salario,       clb13Salario, clbComp13Salario,
                                          clbPLR,         clbRescisao};
    std::string sql;
    size_t linhas = 0;
    auto nosso = [&](bench::TCronometro& c) {
        std::unique_ptr<TRH_COLCONMGR> m(TRH_COLCONMGR::CreateMgr(&owner, false, false));
        c.Inicia();
        m->SelectExportacaoDynamics("BDCODEMP = 1", "", 202401, 202412, todos);
        linhas = PercorreBenchParceiros(m.get());
        sql = m->GetCommandText();
    };
    auto bruto = [&](bench::TCronometro&) {
        ITransaction* tra = bruta.Inicia();
        bench::TLinhasBrutas r = bench::BuscaBruta(bruta, tra, sql);
        tra->commit(&bruta.St);
        if (r.Quantas() != linhas) state.SkipWithError("the raw fetch read another number of rows");
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    state.counters["linhas"] = double(linhas);
    state.counters["nosso_linhas_por_s"] = linhas / (state.counters["nosso_ms"] / 1e3);
}
BENCHMARK(BM_ExportacaoDynamicsTodosOsTipos)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ExtratoLarguraFixa(benchmark::State& state) {
    using namespace Firebird;
    bench::TConexaoBruta bruta(BenchDbExtrato());
    TComponent owner;
    std::string sql;
    size_t linhas = 0;
    auto nosso = [&](bench::TCronometro& c) {
        std::unique_ptr<TRH_COLCONMGR> m(TRH_COLCONMGR::CreateMgr(&owner, false, false));
        c.Inicia();
        m->GetColaboradores("COL.BDCODEMP = 1", "", "202406", tcTodosFuncionarios);
        linhas = PercorreBenchParceiros(m.get());
        sql = m->GetCommandText();
    };
    auto bruto = [&](bench::TCronometro&) {
        ITransaction* tra = bruta.Inicia();
        bench::TLinhasBrutas r = bench::BuscaBruta(bruta, tra, sql);
        tra->commit(&bruta.St);
        if (r.Quantas() != linhas) state.SkipWithError("the raw fetch read another number of rows");
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    state.counters["linhas"] = double(linhas);
    state.counters["nosso_linhas_por_s"] = linhas / (state.counters["nosso_ms"] / 1e3);
}
BENCHMARK(BM_ExtratoLarguraFixa)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
