// The salary change report with the employees without a change merged in, against the Firebird
// client library plus plain C++, in the same run, over a generated company of 5,000 employees
// (half with a raise in the year, one in ten with a change seen only in the daily values):
//   ours - GetSQlRelAlteracaoSalarial over the year with prSemAlteracao, every row of the merged
//     result walked in the report's order reading each column by name;
//   raw - a fetch of the same two statements (the changes at the end month, the salaries in force
//     before the range at the month before it) and the same merge in plain C++: the changes, plus
//     each employee without a change, sorted by company, change mark, employee and date.
// Reported: the two medians and their ratio, and our rows per second.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "contract/uRH_COLCONDBMGR.h"
#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"

using namespace ondrel;

namespace {

const int kAltSalEmpregados = 5000;

std::vector<std::string> EmpresaBenchAltSal() {
    const std::string n = std::to_string(kAltSalEmpregados);
    return {"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa 1')",
            "insert into KRH_BASE_TMOTAUMSAL (BDCODMAS, BDDESCMAS) values (1, 'Promoção')",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA) values (4, 'Mensalista')",
            "execute block as declare i integer = 1; begin while (i <= " + n +
                ") do begin "
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, :i, 0, "
                "'2022-01-10'); "
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, :i, 202201, "
                "'Nome do empregado ' || :i); "
                "insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values (1, :i, 202201); "
                "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, :i, 202201, 4); "
                "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, :i, "
                "'2022-01-10', 2000 + :i); "
                "if (mod(:i, 2) = 0) then begin "
                "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDDATAEFEITOHAUM, BDCODHAUM, "
                "BDCODMAS, BDSALBASEHAUM, BDSALBASEANTHAUM) values (1, :i, '2024-03-01', '2024-03-01', 1, 1, "
                "2100 + :i, 2000 + :i); "
                "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, :i, "
                "'2024-03-01', 2100 + :i); end "
                "else if (mod(:i, 10) = 1) then "
                "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, :i, "
                "'2024-07-10', 2050 + :i); "
                "i = i + 1; end end"};
}

const std::string& BenchDbAltSal() { return bench::BancoBench("alteracao_salarial", {EmpresaBenchAltSal()}); }

void BM_AlteracaoSalarialComSemAlteracao(benchmark::State& state) {
    using namespace Firebird;
    bench::TConexaoBruta bruta(BenchDbAltSal());
    TComponent owner;
    const TDateTime wIni = EncodeDate(2024, 1, 1), wFim = EncodeDate(2024, 12, 31);
    std::string sqlAlt, sqlSem;
    size_t linhas = 0;
    auto nosso = [&](bench::TCronometro& c) {
        std::unique_ptr<TRH_COLCONMGR> m(TRH_COLCONMGR::CreateMgr(&owner, false, false));
        c.Inicia();
        m->GetSQlRelAlteracaoSalarial(nullptr, 0, "BDCODEMP = 1", "", tcTodosFuncionarios, wIni, wFim, "", "", "", "",
                                      "", 0, true);
        TClientDataSet* d = m->GetInstanceFactory();
        std::vector<std::string> nomes;
        for (int i = 0; i < d->FieldCount(); ++i) nomes.push_back(d->Fields(i).FieldName());
        size_t n = 0, bytes = 0;
        for (m->First(); !m->Eof(); m->Next()) {
            for (const std::string& f : nomes) bytes += m->FN(f).AsString().size();
            ++n;
        }
        benchmark::DoNotOptimize(bytes);
        linhas = n;
        sqlAlt = m->GetTextoRelAlteracaoSalarial(false, "BDCODEMP = 1", "", tcTodosFuncionarios, wIni, wFim, 202412, "",
                                                 "", "", "", "", 0, true);
        sqlSem = m->GetTextoRelAlteracaoSalarial(true, "BDCODEMP = 1", "", tcTodosFuncionarios, wIni, wFim, 202312, "",
                                                 "", "", "", "", 0, true);
    };
    auto bruto = [&](bench::TCronometro&) {
        ITransaction* tra = bruta.Inicia();
        bench::BuscaBruta(bruta, tra, "select rdb$set_context('USER_SESSION', 'W_ANOMES', '202412') from rdb$database");
        bench::TLinhasBrutas alt = bench::BuscaBruta(bruta, tra, sqlAlt);
        bench::BuscaBruta(bruta, tra, "select rdb$set_context('USER_SESSION', 'W_ANOMES', '202312') from rdb$database");
        bench::TLinhasBrutas sem = bench::BuscaBruta(bruta, tra, sqlSem);
        tra->commit(&bruta.St);
        // Columns of both texts: BDCODEMP 0, BDCODCOL 1, BDDATACOL 2, BDCOMAUMENTO 17.
        std::set<std::pair<int64_t, int64_t>> comAlteracao;
        for (size_t l = 0; l < alt.Quantas(); ++l) comAlteracao.insert({alt.At(l, 0), alt.At(l, 1)});
        struct TLinha { const bench::TLinhasBrutas* R; size_t L; };
        std::vector<TLinha> rel;
        rel.reserve(alt.Quantas() + sem.Quantas());
        for (size_t l = 0; l < alt.Quantas(); ++l) rel.push_back({&alt, l});
        for (size_t l = 0; l < sem.Quantas(); ++l)
            if (!comAlteracao.count({sem.At(l, 0), sem.At(l, 1)})) rel.push_back({&sem, l});
        std::sort(rel.begin(), rel.end(), [](const TLinha& a, const TLinha& b) {
            for (size_t c : {size_t(0), size_t(17), size_t(1), size_t(2)}) {
                const int64_t x = a.R->At(a.L, c), y = b.R->At(b.L, c);
                if (x != y) return x < y;
            }
            return false;
        });
        int64_t soma = 0;
        for (const TLinha& r : rel)
            for (size_t c = 0; c < r.R->Colunas; ++c) soma += r.R->At(r.L, c);
        benchmark::DoNotOptimize(soma);
        if (rel.size() != linhas) state.SkipWithError("the raw merge gave another number of rows");
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    state.counters["linhas"] = double(linhas);
    state.counters["nosso_linhas_por_s"] = linhas / (state.counters["nosso_ms"] / 1e3);
}
BENCHMARK(BM_AlteracaoSalarialComSemAlteracao)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
