// Formula evaluation: our parser against muparser on the same payroll formulas, in the same run.
//   BM_Formulas_*_Literais: numbers written in the formula (both sides fold constants);
//   BM_Formulas_*_Variaveis: the values come from outside (muparser: bound variables; ours: a
//   GetValue override, the way the HR parser answers its names);
//   BM_Formulas_Razao: both in one loop, with the ratio ours / muparser as counters.
#include <benchmark/benchmark.h>

#include <chrono>

#include "framework/Currency.h"
#include "parser/uParserFormulaQEV.h"

#ifdef HAVE_MUPARSER
#include <muParser.h>
#endif

using namespace ondrel;

namespace {

const char* const CNossasLiterais[] = {
    "3500.00 / 30 * 17",                                   // salary proportion
    "3500.00 / 220 * 1.5 * 10",                            // overtime value
    "se(3500.00 > 2000, 3500.00 * 0.06, 3500.00 * 0.03)",  // conditional discount
};
const char* const CNossasVariaveis[] = {
    "salario / 30 * dias",
    "salario / horas * 1.5 * qtdhe",
    "se(salario > 2000, salario * 0.06, salario * 0.03)",
};
#ifdef HAVE_MUPARSER
const char* const CMuLiterais[] = {
    "3500.00 / 30 * 17",
    "3500.00 / 220 * 1.5 * 10",
    "3500.00 > 2000 ? 3500.00 * 0.06 : 3500.00 * 0.03",
};
const char* const CMuVariaveis[] = {
    "salario / 30 * dias",
    "salario / horas * 1.5 * qtdhe",
    "salario > 2000 ? salario * 0.06 : salario * 0.03",
};
#endif

class TParserBench : public TParserFormulaQEV {
public:
    using TParserFormulaQEV::TParserFormulaQEV;
    Currency Salario = Currency(3500), Horas = Currency(220), QtdHE = Currency(10);
    int Dias = 17;

    bool GetValue(const TParserIdent& Identifer, Variant& Value, TArgs& Args) override {
        static const TTabelaNomes nomes{{"salario", 0}, {"dias", 1}, {"horas", 2}, {"qtdhe", 3}};
        switch (nomes.Find(Identifer)) {
            case 0: Value = Salario; return true;
            case 1: Value = Dias; return true;
            case 2: Value = Horas; return true;
            case 3: Value = QtdHE; return true;
            default: return TParserFormulaQEV::GetValue(Identifer, Value, Args);
        }
    }
};


Variant Avalia(TParserFormulaQEV& P, const std::string& F) {
    return P.Execute(F, 1, "202402", "01/02/2024", "29/02/2024", 6, "", nullptr);
}

template <size_t N>
void Nosso(benchmark::State& state, const char* const (&Textos)[N]) {
    TParserBench p(nullptr);
    std::string f[N];
    for (size_t i = 0; i < N; ++i) f[i] = Textos[i];
    for (auto _ : state)
        for (size_t i = 0; i < N; ++i) benchmark::DoNotOptimize(Avalia(p, f[i]));
    state.SetItemsProcessed(int64_t(state.iterations() * N));
}

void BM_Formulas_Nosso_Literais(benchmark::State& state) { Nosso(state, CNossasLiterais); }
void BM_Formulas_Nosso_Variaveis(benchmark::State& state) { Nosso(state, CNossasVariaveis); }
BENCHMARK(BM_Formulas_Nosso_Literais);
BENCHMARK(BM_Formulas_Nosso_Variaveis);

#ifdef HAVE_MUPARSER
struct TMu {
    double Salario = 3500, Dias = 17, Horas = 220, QtdHE = 10;
    mu::Parser P[3];
    template <size_t N>
    explicit TMu(const char* const (&Textos)[N]) {
        for (size_t i = 0; i < N; ++i) {
            P[i].DefineVar("salario", &Salario);
            P[i].DefineVar("dias", &Dias);
            P[i].DefineVar("horas", &Horas);
            P[i].DefineVar("qtdhe", &QtdHE);
            P[i].SetExpr(Textos[i]);
            P[i].Eval();   // parses; later calls run the bytecode
        }
    }
};

template <size_t N>
void Mu(benchmark::State& state, const char* const (&Textos)[N]) {
    TMu m(Textos);
    for (auto _ : state)
        for (size_t i = 0; i < N; ++i) benchmark::DoNotOptimize(m.P[i].Eval());
    state.SetItemsProcessed(int64_t(state.iterations() * N));
}

void BM_Formulas_muParser_Literais(benchmark::State& state) { Mu(state, CMuLiterais); }
void BM_Formulas_muParser_Variaveis(benchmark::State& state) { Mu(state, CMuVariaveis); }
BENCHMARK(BM_Formulas_muParser_Literais);
BENCHMARK(BM_Formulas_muParser_Variaveis);

// Both in one loop, alternating blocks, so that the ratio comes from the same conditions.
template <size_t N>
void Razao(benchmark::State& state, const char* const (&Nossas)[N], const char* const (&Mus)[N]) {
    using Relogio = std::chrono::steady_clock;
    TParserBench p(nullptr);
    TMu m(Mus);
    std::string f[N];
    for (size_t i = 0; i < N; ++i) f[i] = Nossas[i];
    constexpr int Bloco = 1000;
    double tNosso = 0, tMu = 0;
    for (auto _ : state) {
        auto t0 = Relogio::now();
        for (int k = 0; k < Bloco; ++k)
            for (size_t i = 0; i < N; ++i) benchmark::DoNotOptimize(Avalia(p, f[i]));
        auto t1 = Relogio::now();
        for (int k = 0; k < Bloco; ++k)
            for (size_t i = 0; i < N; ++i) benchmark::DoNotOptimize(m.P[i].Eval());
        auto t2 = Relogio::now();
        tNosso += std::chrono::duration<double>(t1 - t0).count();
        tMu += std::chrono::duration<double>(t2 - t1).count();
    }
    double n = double(state.iterations()) * Bloco * N;
    state.counters["ns_nosso"] = tNosso / n * 1e9;
    state.counters["ns_muparser"] = tMu / n * 1e9;
    state.counters["razao"] = tNosso / tMu;
}

void BM_Formulas_Razao_Literais(benchmark::State& state) { Razao(state, CNossasLiterais, CMuLiterais); }
void BM_Formulas_Razao_Variaveis(benchmark::State& state) { Razao(state, CNossasVariaveis, CMuVariaveis); }
BENCHMARK(BM_Formulas_Razao_Literais);
BENCHMARK(BM_Formulas_Razao_Variaveis);
#endif

}  // namespace
