// The company pay item of a category for one worker, resolved 100,000 times on one company's
// rows loaded once (eight passes, each a keyed search and a walk on the manager's dataset),
// against the same eight passes written in plain C++ over the same rows held in a sorted vector.
// The two sides run in turn in one benchmark (median and range of each, and their ratio). The company has 50 categories of 8 rows each, shaped like a real company's
// table (type and class rows, intermittent, per-lesson and calculation-type rows, generic rows);
// the workers cycle through types, classes, FGTS, calculation types, intermittent and per-lesson
// contracts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "core/uRHTypes.h"
#include "framework/SysUtils.h"
#include "payitems/uVerbasEmpresaDBMGR.h"

using namespace ondrel;

namespace {

constexpr int kResolucoes = 100000;
constexpr int kClasses = 50;

std::string Classe(int i) {
    std::string n = std::to_string(i);
    return "0." + std::string(3 - n.size(), '0') + n + ".0.0";
}

const std::string& BancoVerbasEmpresa() {
    // Per category: hourly employee, employee of any type, intermittent hourly, calculation type 3,
    // intern, per-lesson monthly, generic per lesson, generic.
    return ondrel::bench::BancoBench(
        "verbasemp",
        {{"execute block as declare c integer = 0; declare k varchar(13); declare b integer; begin while (c < " +
          std::to_string(kClasses) +
          ") do begin k = '0.' || lpad(c, 3, '0') || '.0.0'; b = c * 10; "
          "insert into KRHF_BASE_TVERBASEMP (BDCODEMP, BDCODIGOVEREMP, BDCODVER, BDCLASSIFVEREMP, BDTIPOCOLVEREMP, "
          "BDCLASSECOLVEREMP, BDCOMFGTS, BDINTERMITENTE, BDAULISTA, BDCODTCA) values "
          "(1, :b + 1, :b + 1, :k, 2, 1, 'TRUE', 'FALSE', 'FALSE', 0); "
          "insert into KRHF_BASE_TVERBASEMP values (1, :b + 2, :b + 2, :k, 1, -1, 'TRUE', 'FALSE', 0, 'FALSE', 'FALSE'); "
          "insert into KRHF_BASE_TVERBASEMP (BDCODEMP, BDCODIGOVEREMP, BDCODVER, BDCLASSIFVEREMP, BDTIPOCOLVEREMP, "
          "BDCLASSECOLVEREMP, BDCOMFGTS, BDINTERMITENTE, BDAULISTA, BDCODTCA) values "
          "(1, :b + 3, :b + 3, :k, 2, 0, 'TRUE', 'TRUE', 'FALSE', 0); "
          "insert into KRHF_BASE_TVERBASEMP (BDCODEMP, BDCODIGOVEREMP, BDCODVER, BDCLASSIFVEREMP, BDTIPOCOLVEREMP, "
          "BDCLASSECOLVEREMP, BDCOMFGTS, BDINTERMITENTE, BDAULISTA, BDCODTCA) values "
          "(1, :b + 4, :b + 4, :k, 2, 1, 'TRUE', 'FALSE', 'FALSE', 3); "
          "insert into KRHF_BASE_TVERBASEMP (BDCODEMP, BDCODIGOVEREMP, BDCODVER, BDCLASSIFVEREMP, BDTIPOCOLVEREMP, "
          "BDCLASSECOLVEREMP, BDCOMFGTS, BDINTERMITENTE, BDAULISTA, BDCODTCA) values "
          "(1, :b + 5, :b + 5, :k, -1, 5, 'FALSE', 'FALSE', 'FALSE', 0); "
          "insert into KRHF_BASE_TVERBASEMP (BDCODEMP, BDCODIGOVEREMP, BDCODVER, BDCLASSIFVEREMP, BDTIPOCOLVEREMP, "
          "BDCLASSECOLVEREMP, BDCOMFGTS, BDINTERMITENTE, BDAULISTA, BDCODTCA) values "
          "(1, :b + 6, :b + 6, :k, 0, 0, 'TRUE', 'FALSE', 'TRUE', 0); "
          "insert into KRHF_BASE_TVERBASEMP (BDCODEMP, BDCODIGOVEREMP, BDCODVER, BDCLASSIFVEREMP, BDTIPOCOLVEREMP, "
          "BDCLASSECOLVEREMP, BDCOMFGTS, BDINTERMITENTE, BDAULISTA, BDCODTCA) values "
          "(1, :b + 7, :b + 7, :k, -1, 0, 'FALSE', 'FALSE', 'TRUE', 0); "
          "insert into KRHF_BASE_TVERBASEMP (BDCODEMP, BDCODIGOVEREMP, BDCODVER, BDCLASSIFVEREMP, BDTIPOCOLVEREMP, "
          "BDCLASSECOLVEREMP, BDCOMFGTS, BDINTERMITENTE, BDAULISTA, BDCODTCA) values "
          "(1, :b + 8, :b + 8, :k, -1, 0, 'FALSE', 'FALSE', 'FALSE', 0); "
          "c = c + 1; end end"}});
}

struct TPedido {
    TColTipoCol Tipo;
    TClasseFunc Classe;
    bool FGTS;
    std::string Classif;
    int TipoCalc;
    bool Interm, Aulista;
};

// The workers asked for, in turn.
std::vector<TPedido> Pedidos() {
    const TColTipoCol tipos[] = {ctcMensalista, ctcHorista, ctcDiarista};
    const TClasseFunc classes[] = {cfEmpregado, cfEstagiario, cfNenhum, cfDirigenteSindical};
    std::vector<TPedido> r;
    for (int i = 0; i < 97; ++i)
        r.push_back({tipos[i % 3], classes[(i / 3) % 4], i % 5 != 0, Classe((i * 7) % (kClasses + 2)), (i % 4 == 0) ? 3 : 0,
                     i % 6 == 1, i % 9 == 4});
    return r;
}

// The same rows, for the plain lookup.
struct TLinha {
    int Emp;
    std::string Classif;
    int Ver, T, C, A;
    bool FGTS, Interm, Aulista;
};

int ResolvePlano(const std::vector<TLinha>& rows, int emp, const TPedido& p) {
    const int tipo = int(p.Tipo), classe = int(p.Classe);
    auto testeClasse = [&](const TLinha& r) {
        switch (r.C) {
            case 1: case 4: case 8: return r.FGTS;
            case 3: case 6: case 11: return !r.FGTS;
            case 5: return true;
            default: return r.FGTS == p.FGTS;
        }
    };
    auto testeInterm = [&](const TLinha& r) {
        if (p.Interm && tipo == 2) return r.Interm;
        if (r.C > 0) return testeClasse(r);
        return r.FGTS == p.FGTS;
    };
    auto ini = std::lower_bound(rows.begin(), rows.end(), std::make_pair(emp, &p.Classif), [](const TLinha& r, auto k) {
        return r.Emp < k.first || (r.Emp == k.first && r.Classif < *k.second);
    });
    int res = 0;
    auto passo = [&](auto teste, bool filtro) {
        for (auto it = ini; res == 0 && it != rows.end() && it->Emp == emp && it->Classif == p.Classif; ++it)
            if (teste(*it)) {
                res = it->Ver;
                if (filtro && it->Aulista != p.Aulista) res = 0;
            }
    };
    auto doTipo = [&](int T) { return T >= 0 && T == tipo; };
    auto daClasse = [&](int C) { return C > 0 && C == classe; };
    if (p.TipoCalc != 0) {
        passo([&](const TLinha& r) { return doTipo(r.T) && daClasse(r.C) && r.A == p.TipoCalc && testeInterm(r); }, false);
        passo([&](const TLinha& r) { return r.T < 0 && daClasse(r.C) && r.A == p.TipoCalc && testeClasse(r); }, false);
        passo([&](const TLinha& r) { return doTipo(r.T) && r.C <= 0 && r.A == p.TipoCalc && testeInterm(r); }, false);
        passo([&](const TLinha& r) { return r.T < 0 && r.C <= 0 && r.A == p.TipoCalc; }, false);
    }
    passo([&](const TLinha& r) { return doTipo(r.T) && daClasse(r.C) && r.A <= 0 && testeInterm(r); }, true);
    passo([&](const TLinha& r) { return r.T < 0 && daClasse(r.C) && r.A <= 0 && testeClasse(r); }, true);
    passo([&](const TLinha& r) { return doTipo(r.T) && r.C <= 0 && r.A <= 0 && testeInterm(r); }, true);
    passo([&](const TLinha& r) { return r.T < 0 && r.C <= 0 && r.A <= 0 && !r.Aulista; }, false);
    return res;
}

// Both sides in turn, seven times each; the rows loaded (and, for the plain side, copied and sorted)
// once, outside the timing.
void BM_VerbaEmpresa(benchmark::State& state) {
    BancoVerbasEmpresa();
    std::unique_ptr<TVerbasEmpresaMGR> m(TVerbasEmpresaMGR::CreateMgr(nullptr, false));
    m->SelectCalc("BDCODEMP = 1");
    std::vector<TLinha> rows;
    for (m->First(); !m->Eof(); m->Next())
        rows.push_back({m->GetCODEMP(), m->GetCLASSIFVEREMP(), m->GetCODVER(), m->GetTIPOCOLVEREMP(),
                        m->GetCLASSECOLVEREMP(), m->GetCODTCA(), m->GetCOMFGTS_Bool(), m->GetINTERMITENTE_Bool(),
                        m->GetAULISTA_Bool()});
    std::stable_sort(rows.begin(), rows.end(), [](const TLinha& a, const TLinha& b) {
        return a.Emp < b.Emp || (a.Emp == b.Emp && a.Classif < b.Classif);
    });
    const auto pedidos = Pedidos();
    int64_t somaNosso = 0, somaPlano = 0;
    auto nosso = [&](bench::TCronometro&) {
        int64_t soma = 0;
        for (int i = 0; i < kResolucoes; ++i) {
            const TPedido& p = pedidos[size_t(i) % pedidos.size()];
            soma += m->GetVerbaEmpresaPorClassificacao(1, p.Tipo, p.Classe, p.FGTS, p.Classif, p.TipoCalc, p.Interm,
                                                       p.Aulista);
        }
        somaNosso = soma;
    };
    auto plano = [&](bench::TCronometro&) {
        int64_t soma = 0;
        for (int i = 0; i < kResolucoes; ++i) soma += ResolvePlano(rows, 1, pedidos[size_t(i) % pedidos.size()]);
        somaPlano = soma;
    };
    bench::Intercala(state, nosso, plano, 7, true);
    benchmark::DoNotOptimize(somaNosso);
    benchmark::DoNotOptimize(somaPlano);
    // Both sides resolve the same pay items.
    if (somaNosso != somaPlano) state.SkipWithError("the two sides resolve different pay items");
    state.counters["soma"] = double(somaNosso);
    state.counters["nosso_resolucoes_por_s"] = kResolucoes / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_resolucoes_por_s"] = kResolucoes / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_VerbaEmpresa)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
