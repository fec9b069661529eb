// The periodic pay-item report in its analytic model over a generated company of 5,000 employees,
// 30 pay items of three kinds (earnings, deductions, other earnings) and three months of the normal
// payroll (450,000 stored values): the report's query and auxiliary queries read once and the
// headers, values, totals and catalogue built in memory, against the client library fetching the
// same statements (captured from a first, untimed run) and plain C++ building the same values,
// headers, synthetic columns, fillers and totals in hash maps. Both sides run in turn in one
// benchmark (medians, ranges, ratio). The statements of a call for 1,000 and for 5,000 employees
// are counted: they are the same.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "core/uCheckListBox_TipoCalculo_RH.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "payitems/uVerbasDBMGR.h"

using namespace ondrel;

namespace {

constexpr int kColaboradoresRel = 5000;
constexpr int kVerbasRel = 30;
constexpr int kMesesRel = 3;

const std::string& BancoRelVerbas() {
    const std::string n = std::to_string(kColaboradoresRel), v = std::to_string(kVerbasRel);
    return ondrel::bench::BancoBench(
        "relverbas",
        {{"insert into TEMPRESAS (BDCODEMP) values (1)",
          "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Empresa gerada')",
          "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDREFHOREMP) values (1, 202001, 'FALSE')",
          // Pay items 101..130 (clear of the report's synthetic column codes): kinds 0, 1 and 2 in
          // turn; the first is the monthly salary in days.
          "execute block as declare i integer = 1; begin while (i <= " + v +
              ") do begin insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER, BDTIPOVER) values (100 + :i, "
              "case when :i = 1 then '0.001.0.0.001' else mod(:i - 1, 3) || '.0' || lpad(:i, 2, '0') || '.0.0.001' end, "
              "'Verba ' || :i, 1); insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) "
              "values (100 + :i, 202001, mod(:i - 1, 3), case when :i = 1 then 2 else 0 end); i = i + 1; end end",
          "execute block as declare c integer = 1; begin while (c <= " + n +
              ") do begin insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL) values (1, :c); "
              "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDGRAUINSTCOL) values (1, :c, "
              "202001, 'Colaborador ' || :c, 7); insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, "
              "BDSEQCALCDIA, BDDATAEFEITO, BDSALBASECOL) values (1, :c, '2020-01-01', 1, '2020-01-01', 1000 + :c); "
              "c = c + 1; end end",
          // Every tenth employee is terminated in the first month.
          "execute block as declare c integer = 10; begin while (c <= " + n +
              ") do begin insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, :c, "
              "'2023-01-20'); c = c + 10; end end",
          "execute block as declare c integer = 1; declare m integer; declare i integer; begin while (c <= " + n +
              ") do begin m = 0; while (m < " + std::to_string(kMesesRel) +
              ") do begin i = 1; while (i <= " + v +
              ") do begin insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN, BDREFVFN) "
              "values (1, :c, 202301 + :m, 100 + :i, 10 * :i + mod(:c, 97) + 0.25, case when :i = 1 then 30 else null end); "
              "i = i + 1; end m = m + 1; end c = c + 1; end end"}});
}

bool RelVerbasNosso(TVerbasMGR& m, const std::string& prColaboradores, int& prLinhas) {
    auto lista = std::make_unique<TCheckListBox_TipoCalculo_RH>();
    lista->SetTipoCalculos(TTiposCheckListBoxCalc{clbFolhaNormal, clbServicos});
    lista->SetItemsSelecionados(TTiposCheckListBoxCalc{clbFolhaNormal});
    return m.GetRelPeriodicosVerbasFolha("BDCODEMP = 1", prColaboradores, "", 202301, 0, lista.get(), coCodigo,
                                         tcTodosFuncionarios, 0, 0, 0, 0, 0, prLinhas, "ANALITICO DE VERBAS E BASES",
                                         202300 + kMesesRel, false, false, true, false, false, false);
}

// The plain side: the same statements fetched by the client library, the report built in hash maps.
struct TRelBruto {
    struct TChave {
        int64_t Emp, Centro, Col, Ver;
        bool operator==(const TChave& o) const { return Emp == o.Emp && Centro == o.Centro && Col == o.Col && Ver == o.Ver; }
    };
    struct THash {
        size_t operator()(const TChave& k) const {
            return size_t((uint64_t(k.Emp) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(k.Centro) << 21) ^
                          (uint64_t(k.Col) << 7) ^ uint64_t(k.Ver + 7));
        }
    };
    std::unordered_map<TChave, int64_t, THash> Valores, Totais;
    std::unordered_map<TChave, int64_t, THash> Cabs;
    std::vector<int64_t> Colunas;
    int64_t Soma = 0;

    void Monta(const std::vector<bench::TLinhasBrutas>& prDados) {
        Valores.clear();
        Totais.clear();
        Cabs.clear();
        Colunas.clear();
        Soma = 0;
        // Employees: company, name, employee, ..., the termination flag.
        std::unordered_map<int64_t, int64_t> rescisao;
        const bench::TLinhasBrutas& emp = prDados[1];
        for (size_t l = 0; l < emp.Quantas(); ++l) rescisao[emp.At(l, 0) * 1000000 + emp.At(l, 2)] = emp.At(l, 6);
        std::unordered_map<int64_t, int64_t> tipos;
        const bench::TLinhasBrutas& ref = prDados[3];
        for (size_t l = 0; l < ref.Quantas(); ++l) tipos[ref.At(l, 0)] = ref.At(l, 1);
        std::unordered_set<int64_t> colunas;
        for (int64_t c : {0, 1, 2, -2, 3, 4}) {
            colunas.insert(c);
            Colunas.push_back(c);
        }
        const bench::TLinhasBrutas& q = prDados[0];
        for (size_t l = 0; l < q.Quantas(); ++l) {
            const int64_t e = q.At(l, 0), col = q.At(l, 1), ver = q.At(l, 2), val = q.At(l, 5);
            auto r = rescisao.find(e * 1000000 + col);
            if (r == rescisao.end()) continue;
            const int64_t k = tipos.count(ver) ? tipos[ver] : q.At(l, 19);
            const TChave cab{e, INT64_MIN, col, 0};
            Valores[{e, INT64_MIN, col, ver}] += val;
            Cabs.emplace(cab, l);
            if (colunas.insert(ver).second) Colunas.push_back(ver);
            Totais[{e, INT64_MIN, 0, ver}] += val;
            auto sintetico = [&](int64_t c) {
                if (k == 2 || k == 3 || (c == 0 && k == 1) || (c == 1 && k == 0)) return;
                const int64_t s = (k == 1 && c != 1) ? -val : val;
                const bool conta = c == 2 ? r->second != 1 : c == -2 ? r->second == 1 : true;
                int64_t& v = Valores[{e, INT64_MIN, col, c}];
                if (conta) v += s;
                else v = 0;
                if (conta) Totais[{e, INT64_MIN, 0, c}] += s;
            };
            for (int64_t c : {0, 1, 2, -2}) sintetico(c);
        }
        for (const auto& [cab, linha] : Cabs)
            for (int64_t c : Colunas) {
                Valores.try_emplace({cab.Emp, cab.Centro, cab.Col, c}, 0);
                Totais.try_emplace({cab.Emp, cab.Centro, 0, c}, 0);
            }
        for (const auto& [k, v] : Valores) Soma += v;
    }
};

int64_t RelVerbasSomaNossa(TVerbasMGR& m) {
    int64_t s = 0;
    TClientDataSet* d = m.GetReportInstanceFactory();
    TField& f = d->FieldByName("BDVALORVERBA");
    for (d->First(); !d->Eof(); d->Next()) s += f.AsCurrency().Raw();
    return s;
}

void BM_RelatorioVerbasAnalitico(benchmark::State& state) {
    const std::string& db = BancoRelVerbas();
    std::unique_ptr<TVerbasMGR> m(TVerbasMGR::CreateMgr(nullptr, false));
    int linhas = 0;
    // A first run, untimed: the statements it runs are what the baseline fetches.
    std::vector<std::string> textos;
    SetObservadorSQL([&](const std::string& t) {
        if ((t.rfind("select", 0) == 0 || t.rfind("Select", 0) == 0) && UpperCase(t).find("RDB$SET_CONTEXT") == std::string::npos)
            textos.push_back(t);
    });
    RelVerbasNosso(*m, "", linhas);
    SetObservadorSQL(nullptr);
    if (textos.size() != 4) {
        state.SkipWithError("unexpected statements of the report");
        return;
    }
    // Statements of a call for 1,000 and for 5,000 employees.
    uint64_t antes = TFBConnection::StatementsRun();
    RelVerbasNosso(*m, "BDCODCOL <= 1000", linhas);
    const uint64_t inst1000 = TFBConnection::StatementsRun() - antes;
    antes = TFBConnection::StatementsRun();
    RelVerbasNosso(*m, "", linhas);
    const uint64_t inst5000 = TFBConnection::StatementsRun() - antes;

    bench::TConexaoBruta bruta(db);
    TRelBruto plano;
    size_t linhasQuery = 0;
    int64_t somaNossa = 0;
    bench::Intercala(
        state,
        [&](bench::TCronometro&) {
            if (!RelVerbasNosso(*m, "", linhas)) state.SkipWithError("no report");
        },
        [&](bench::TCronometro&) {
            Firebird::ITransaction* tra = bruta.Inicia();
            std::vector<bench::TLinhasBrutas> dados;
            for (const std::string& t : textos) dados.push_back(bench::BuscaBruta(bruta, tra, t));
            tra->commit(&bruta.St);
            linhasQuery = dados[0].Quantas();
            plano.Monta(dados);
        },
        3, true);
    somaNossa = RelVerbasSomaNossa(*m);
    // Both sides build the same values.
    if (somaNossa != plano.Soma) state.SkipWithError("the two sides build different values");
    if (size_t(m->GetReportInstanceFactory()->RecordCount()) != plano.Valores.size())
        state.SkipWithError("the two sides build a different number of value rows");
    state.counters["linhas_consulta"] = double(linhasQuery);
    state.counters["linhas_valores"] = double(plano.Valores.size());
    state.counters["statements_1000"] = double(inst1000);
    state.counters["statements_5000"] = double(inst5000);
    state.counters["nosso_linhas_por_s"] = double(linhasQuery) / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = double(linhasQuery) / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_RelatorioVerbasAnalitico)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
