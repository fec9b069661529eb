// The import check of 10,000 allocation-history rows (an employee import in integration mode) for
// a company of 2,000 employees, some terminated, each with an allocation already stored: the
// manager's validation of the pending rows (admission, termination, an entry already stored that
// day, a conflicting row of the same import) against the same look-ups prepared once through the
// client library alone, with the conflict check made on a hash of the rows. The two sides run in
// turn in one benchmark (median and range of each, and their ratio); appending the rows is not
// timed.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "people/uPrepFNDBMGR.h"

using namespace ondrel;

namespace {

constexpr int kColaboradoresAloc = 2000;
constexpr int kLinhasAloc = 10000;

const std::string& BancoAlocacao() {
    const std::string n = std::to_string(kColaboradoresAloc);
    return ondrel::bench::BancoBench(
        "alocacao",
        {{"insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO) values (1, 10, 'Oficina', 0)",
          "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO) values (1, 20, 'Obra', 1)",
          "execute block as declare i integer = 1; begin while (i <= " + n +
              ") do begin "
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values "
              "(1, :i, 0, dateadd(mod(:i, 60) day to date '2024-01-01')); "
              "if (mod(:i, 10) = 0) then insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values "
              "(1, :i, date '2024-06-15'); "
              "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
              "BDHORAENTRADA) values (1, :i, 1, 1, 10, date '2024-03-01', '00:00'); "
              "i = i + 1; end end"}});
}

// Row i of the import: employee, plan, cost centre and entry date (days from 01/01/2024).
struct TLinhaAloc {
    int Col, Centro, Tpcc, Dia;
};
TLinhaAloc LinhaAloc(int i) {
    const int col = i % kColaboradoresAloc + 1;
    const int volta = i / kColaboradoresAloc;   // 0 to 4: five rows per employee
    // The third row of an employee falls on the day of the stored entry; the fifth on the fourth's
    // day, once to the company itself (a conflict).
    static const int dias[] = {20, 100, 60, 170, 170};
    const bool empresa = volta == 4 && col % 2 == 0;
    return {col, empresa ? 0 : 1, empresa ? 0 : (volta % 2 ? 20 : 10), dias[volta]};
}

TDateTime DataAloc(int dia) { return EncodeDate(2024, 1, 1) + TDateTime(double(dia)); }

std::unique_ptr<TPrepFNMGR> ImportacaoAloc() {
    std::unique_ptr<TPrepFNMGR> m(TPrepFNMGR::CreateMgr(nullptr, true, true));
    m->CheckAbreDataSetInicial();
    for (int i = 0; i < kLinhasAloc; ++i) {
        const TLinhaAloc l = LinhaAloc(i);
        m->Append();
        m->SetCODEMP(1);
        m->SetCODCOL(l.Col);
        m->SetORDEM(100 + i);
        if (l.Centro) m->SetCODCENTRO(l.Centro);
        if (l.Tpcc) m->SetCODTPCC(l.Tpcc);
        m->SetDATAENTRADA(DataAloc(l.Dia));
        m->SetHORAENTRADA("00:00");
        m->Post();
    }
    return m;
}

// The same checks with the look-ups prepared once; answers the number of warnings.
int ValidaBrutoAloc(bench::TConexaoBruta& raw) {
    using namespace Firebird;
    ITransaction* tra = raw.Inicia();
    bench::TConsultaBruta adm(raw, tra, "select BDDATAADMCOL from KRH_EMP_TCOLCON where BDCODEMP = ? and BDCODCOL = ?");
    bench::TConsultaBruta resc(raw, tra,
                            "select bddatarescisao from krh_emp_trescisao where bdcodemp = ? and bdcodcol = ?");
    bench::TConsultaBruta ja(raw, tra,
                          "select first 1 prepcalc.bdcodemp,prepcalc.bdcodcol, tcol.bdnomcol,prepcalc.bddataentrada,"
                          "prepcalc.bdhoraentrada,prepcalc.bdtipo,prepcalc.bdqtdtempo, prepcalc.bdcodcentro, "
                          "prepcalc.bdcodtpcc from krhf_emp_tprepfn prepcalc left outer join vw_krh_emp_tcolcon_cad "
                          "tcol on (tcol.bdcodemp = prepcalc.bdcodemp and tcol.bdcodcol = prepcalc.bdcodcol) where "
                          "((prepcalc.bddataentrada = ?) and (prepcalc.bdhoraentrada = ?)) and ((prepcalc.bdcodemp "
                          "= ?) and (prepcalc.bdcodcol = ?)) order by prepcalc.bdcodemp,prepcalc.bdcodcol, "
                          "prepcalc.bddataentrada desc,prepcalc.bdhoraentrada desc");
    IUtil* util = raw.Master->getUtilInterface();
    const ISC_DATE base = util->encodeDate(2024, 1, 1);
    std::map<std::tuple<int, int, int>, std::vector<std::pair<int, int>>> linhas;
    for (int i = 0; i < kLinhasAloc; ++i) {
        const TLinhaAloc l = LinhaAloc(i);
        linhas[{1, l.Col, l.Dia}].push_back({l.Centro, l.Tpcc});
    }
    int avisos = 0;
    for (int i = 0; i < kLinhasAloc; ++i) {
        const TLinhaAloc l = LinhaAloc(i);
        const ISC_DATE d = base + ISC_DATE(l.Dia);
        int64_t v = 0;
        adm.Inteiro(0, 1);
        adm.Inteiro(1, l.Col);
        if (adm.Busca(tra, &v) && int64_t(d) < v) ++avisos;
        resc.Inteiro(0, 1);
        resc.Inteiro(1, l.Col);
        v = 0;
        if (resc.Busca(tra, &v) && v != 0 && int64_t(d) > v) ++avisos;
        ja.Data(0, d);
        ja.Texto(1, "00:00");
        ja.Inteiro(2, 1);
        ja.Inteiro(3, l.Col);
        if (ja.Busca(tra, &v)) {
            ++avisos;
            continue;
        }
        bool conflito = false;
        for (const auto& [p, c] : linhas[{1, l.Col, l.Dia}]) conflito = conflito || p != l.Centro || c != l.Tpcc;
        if (conflito) ++avisos;
    }
    tra->commit(&raw.St);
    return avisos;
}

void BM_Alocacao_ValidacaoImportacao(benchmark::State& state) {
    bench::TConexaoBruta raw(BancoAlocacao());
    std::unique_ptr<TPrepFNMGR> m;
    int nossos = -1, brutos = -2;
    bench::Intercala(
        state,
        [&](bench::TCronometro& c) {
            m = ImportacaoAloc();
            TInconsistencias_QEV lista;
            c.Inicia();
            m->ValidaRegistrosPendentes(&lista);
            nossos = lista.Count();
        },
        [&](bench::TCronometro& c) {
            c.Inicia();
            brutos = ValidaBrutoAloc(raw);
        },
        5, true);
    if (nossos != brutos) state.SkipWithError(("warnings differ: " + std::to_string(nossos) + " / " +
                                               std::to_string(brutos)).c_str());
    state.counters["avisos"] = nossos;
    state.counters["nosso_linhas_por_s"] = kLinhasAloc / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = kLinhasAloc / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_Alocacao_ValidacaoImportacao)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
