// Health and safety reports over generated data: the health-certificate report of 5,000 employees
// with 20,000 certificates (ordered by name), and the accident-report print with its witnesses side
// by side for 2,000 reports. Each against the client library fetching the same statements
// (captured from a first, untimed run) in the same run; the witness pivot of the baseline is built
// in a hash map. Medians, ranges, ratio and rows per second.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "safety/uASODBMGR.h"
#include "safety/uKRH_EMP_TCATDBMGR.h"

using namespace ondrel;

namespace {

// Compares two report calls of the managers with a plain fetch of the SQL they send. Each
// benchmark makes its call once under CapturaSelectsSST, gives up unless exactly one select was
// seen, and hands that text to the raw side. Intercala then runs the two in turn, and afterwards
// the record count of the manager's last result is checked against what the raw side read or
// built. The rates of both sides are worked out from the raw row count.
constexpr int kColaboradoresSST = 5000;
constexpr int kAtestadosPorColaborador = 4;
constexpr int kRelatoriosCAT = 2000;

// Certificate dates lie 0 to 359 days after 1 January 2024, so all stay inside the year the report
// asks for: employee 1, certificate 1 gives 7 + 53 = 60 days, 1 March. Name numbers count down as
// codes go up, employee 1 being 'Colaborador 4999', so code order is not name order. Accident
// report r belongs to employee r, as there are fewer reports than employees, and has r mod 4
// witnesses, 3,000 in all.
const std::string& BancoSST() {
    const std::string n = std::to_string(kColaboradoresSST);
    return ondrel::bench::BancoBench(
        "sst",
        {{"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa gerada')",
          "insert into TUF (BDCODUF, BDSIGLAUF) values (1, 'SP')",
          "execute block as declare m integer = 1; begin while (m <= 20) do begin insert into KRH_BASE_TMEDICOS "
          "(BDCODMED, BDNOMMED, BDNUMMED, BDCODUF, BDORGAOCLASSE) values (:m, 'Médico ' || :m, 'CRM' || :m, 1, 0); "
          "m = m + 1; end end",
          "execute block as declare c integer = 1; begin while (c <= " + n +
              ") do begin insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDCPFCOL) values "
              "(1, :c, 0, '2020-01-01', lpad(:c, 11, '0')); insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, "
              "BDREFCOL, BDNOMCOL) values (1, :c, 202001, 'Colaborador ' || (" + n + " - :c)); c = c + 1; end end",
          "execute block as declare c integer = 1; declare a integer; begin while (c <= " + n +
              ") do begin a = 1; while (a <= " + std::to_string(kAtestadosPorColaborador) +
              ") do begin insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO, BDRESULTASO, "
              "BDCODMED, BDDIASVALIDADEASO) values (1, :c, :a, dateadd(mod(:c * 7 + :a * 53, 360) day to date "
              "'2024-01-01'), mod(:c + :a, 7), 1, mod(:c, 20) + 1, 365); a = a + 1; end c = c + 1; end end",
          // Accident reports of March 2024: 0 to 3 witnesses each.
          "execute block as declare r integer = 1; declare t integer; begin while (r <= " +
              std::to_string(kRelatoriosCAT) +
              ") do begin insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE, BDREFCAT, BDTIPOCAT, BDDATAACIDENTE) "
              "values (1, mod(:r - 1, " + n + ") + 1, :r, 202403, 0, '2024-03-10'); t = 1; while (t <= mod(:r, 4)) do "
              "begin insert into KRH_EMP_TCAT_TESTEMUNHA (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDNOMETES, BDNUMTES, "
              "BDDDDTES, BDFONETES) values (1, mod(:r - 1, " + n + ") + 1, :r, :t, 'Testemunha ' || :t, :t, 11, "
              "'5555'); t = t + 1; end r = r + 1; end end"}});
}

// Collects the selects sent while prChamada runs. A text counts only if it begins with exactly
// "select" or "Select"; those that set a context variable are left out, because they fetch no
// report rows.
std::vector<std::string> CapturaSelectsSST(const std::function<void()>& prChamada) {
    std::vector<std::string> textos;
    SetObservadorSQL([&](const std::string& t) {
        if ((t.rfind("select", 0) == 0 || t.rfind("Select", 0) == 0) &&
            UpperCase(t).find("RDB$SET_CONTEXT") == std::string::npos)
            textos.push_back(t);
    });
    prChamada();
    // The observer writes to the local vector, so it must be gone before the function returns.
    SetObservadorSQL(nullptr);
    return textos;
}

// Serves both the capture and the timed runs, so the captured text belongs to the very call being
// timed.
bool RelatorioASONosso(TASOMGR& m) {
    return m.GetSelectRelatorio("", "", EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31), 0, coAlfabetica,
                                tcTodosFuncionarios, "", "", "");
}

void BM_RelatorioASO(benchmark::State& state) {
    const std::string& db = BancoSST();
    std::unique_ptr<TASOMGR> m(TASOMGR::CreateMgr(nullptr, false));
    const std::vector<std::string> textos = CapturaSelectsSST([&] { RelatorioASONosso(*m); });
    // SkipWithError only marks the benchmark as failed; the return is what stops it here.
    if (textos.size() != 1) {
        state.SkipWithError("unexpected statements of the report");
        return;
    }
    bench::TConexaoBruta bruta(db);
    size_t linhasBrutas = 0;
    bench::Intercala(
        state, [&](bench::TCronometro&) {
            if (!RelatorioASONosso(*m)) state.SkipWithError("no report");
        },
        [&](bench::TCronometro&) { linhasBrutas = size_t(bench::BuscaTodasBrutas(bruta, textos)); }, 3, true);
    if (size_t(m->RecordCount()) != linhasBrutas) state.SkipWithError("the two sides read a different number of rows");
    state.counters["linhas"] = double(linhasBrutas);
    state.counters["nosso_linhas_por_s"] = double(linhasBrutas) / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = double(linhasBrutas) / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_RelatorioASO)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The baseline's pivot: per report, the first two witnesses' names.
struct TPivoBrutoCAT {
    struct TLinha {
        int64_t Nomes = 0;   // witnesses kept (at most 2)
    };
    std::unordered_map<int64_t, TLinha> Linhas;
    void Monta(const bench::TLinhasBrutas& prDados) {
        // One object serves all the runs, so the reports of the run before go first. The row count
        // is an upper limit for the number of reports.
        Linhas.clear();
        Linhas.reserve(prDados.Quantas());
        for (size_t l = 0; l < prDados.Quantas(); ++l) {
            // Packs the first three columns into one number, unique while the second and third
            // stay below 100,000: 1, 7 and 7 give 100007 * 100000 + 7 = 10000700007.
            const int64_t chave = (prDados.At(l, 0) * 100000 + prDados.At(l, 1)) * 100000 + prDados.At(l, 2);
            TLinha& x = Linhas[chave];
            // A third row of the same report changes nothing: the count stays at 2.
            if (x.Nomes < 2) ++x.Nomes;
        }
    }
};

void BM_CATTestemunhas(benchmark::State& state) {
    const std::string& db = BancoSST();
    TComponent owner;
    std::unique_ptr<TKRH_EMP_TCATMGR> m(TKRH_EMP_TCATMGR::CreateMgr(nullptr, false));
    TEdit_Codigo_Search emp, col, chave;
    TEdit_Date_Padrao_QEV ref(nullptr, tedReferencia);
    // GetSQLCAT takes no filter as an argument; the filter is in these edits, handed over by
    // pointer below. Company 1 and March 2024 fit every generated report, and employee and report
    // key are left unset.
    emp.Vale(1);
    ref.SetData(EncodeDate(2024, 3, 1));
    m->SetCodEmp(&emp);
    m->SetCodCol(&col);
    m->SetChaveCAT(&chave);
    m->SetRefCAT(&ref);
    const std::vector<std::string> textos = CapturaSelectsSST([&] { m->GetSQLCAT(&owner, true); });
    if (textos.size() != 1) {
        state.SkipWithError("unexpected statements of the print");
        return;
    }
    bench::TConexaoBruta bruta(db);
    TPivoBrutoCAT pivo;
    size_t linhasBrutas = 0;
    bench::Intercala(
        state, [&](bench::TCronometro&) { m->GetSQLCAT(&owner, true); },
        [&](bench::TCronometro&) {
            Firebird::ITransaction* tra = bruta.Inicia();
            bench::TLinhasBrutas dados = bench::BuscaBruta(bruta, tra, textos[0]);
            // The rows are already held in dados, so the transaction can end before the pivot is
            // built.
            tra->commit(&bruta.St);
            linhasBrutas = dados.Quantas();
            pivo.Monta(dados);
        },
        3, true);
    // Both sides should end with one record per report, so the dataset is compared with the number
    // of keys and not with the rows fetched, which can be several for one report.
    if (size_t(m->GetDataSetTestemunhaCAT()->RecordCount()) != pivo.Linhas.size())
        state.SkipWithError("the two sides build a different number of reports");
    state.counters["relatorios"] = double(pivo.Linhas.size());
    state.counters["linhas"] = double(linhasBrutas);
    state.counters["nosso_linhas_por_s"] = double(linhasBrutas) / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = double(linhasBrutas) / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_CATTestemunhas)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
