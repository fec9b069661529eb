// Formula evaluation: our parser against muparser on the same payroll formulas, in the same run.
//   BM_Formulas_Nosso_*: ours alone (for profiling);
//   BM_Formulas_*_Literais: numbers written in the formula (both sides fold constants);
//   BM_Formulas_*_Variaveis: the values come from outside (muparser: bound variables; ours: names
//   bound to slots, answered by a GetValueSlot override);
//   BM_Formulas_*_VariaveisGetValue: the same names answered by a GetValue override alone;
//   BM_Formulas_Razao_*: ours and muparser run in turn (bench::Intercala), each side's median and
//   range and the ratio ours / muparser as counters; as a month runs them: 64 employees in turn,
//   each with values of his own, and every answer read;
//   BM_Formulas_Razao_TextoNovo: ours with the formula text rebuilt into a new std::string before
//   each Execute (found by its text) against the same texts kept (found by their address), with
//   the ratio also net of what rebuilding the strings costs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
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

// Answers its names through slots, the way a parser with many names opts into the fast path.
class TParserBench : public TParserFormulaQEV {
public:
    using TParserFormulaQEV::TParserFormulaQEV;
    Currency Salario = Currency(3500), Horas = Currency(220), QtdHE = Currency(10);
    int Dias = 17;

    int ResolveSlot(const TParserIdent& Identifer) override {
        static const TTabelaNomes nomes{{"salario", 0}, {"dias", 1}, {"horas", 2}, {"qtdhe", 3}};
        return nomes.Find(Identifer);
    }
    TValorFormula GetValueSlot(int Slot, const TArgs& Args) override {
        switch (Slot) {
            case 0: return Salario;
            case 1: return Dias;
            case 2: return Horas;
            case 3: return QtdHE;
            default: return TParserFormulaQEV::GetValueSlot(Slot, Args);
        }
    }
};

// The same names answered by GetValue alone, as every parser does that does not opt in.
class TParserBenchGetValue : public TParserFormulaQEV {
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

template <class TParser, size_t N>
void Nosso(benchmark::State& state, const char* const (&Textos)[N]) {
    TParser p(nullptr);
    std::string f[N];
    for (size_t i = 0; i < N; ++i) f[i] = Textos[i];
    for (auto _ : state)
        for (size_t i = 0; i < N; ++i) benchmark::DoNotOptimize(Avalia(p, f[i]));
    state.SetItemsProcessed(int64_t(state.iterations() * N));
}

void BM_Formulas_Nosso_Literais(benchmark::State& state) { Nosso<TParserBench>(state, CNossasLiterais); }
void BM_Formulas_Nosso_Variaveis(benchmark::State& state) { Nosso<TParserBench>(state, CNossasVariaveis); }
void BM_Formulas_Nosso_VariaveisGetValue(benchmark::State& state) {
    Nosso<TParserBenchGetValue>(state, CNossasVariaveis);
}
BENCHMARK(BM_Formulas_Nosso_Literais);
BENCHMARK(BM_Formulas_Nosso_Variaveis);
BENCHMARK(BM_Formulas_Nosso_VariaveisGetValue);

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

// The employees of a month, taken in turn: each with values of his own (salaries from 1.412,00
// to past 10.000,00 with odd cents, so that the condition goes both ways and the roundings fall
// on every side of the half; days of the month, monthly hours and overtime with fractions), as a
// month's calculation reads them. The same values go to both sides.
struct TEmpregadoBench {
    double Salario, Horas, QtdHE;
    int Dias;
    Currency SalarioMoeda, HorasMoeda, QtdHEMoeda;   // the same, as our side holds them
};
constexpr size_t CEmpregados = 64;
std::vector<TEmpregadoBench> EmpregadosBench() {
    std::vector<TEmpregadoBench> e(CEmpregados);
    for (size_t i = 0; i < CEmpregados; ++i) {
        const double horas[] = {220, 180, 200, 150};
        e[i].Salario = 1412.00 + double((i * 7919) % 8700) + double((i * 37) % 100) / 100;
        e[i].Horas = horas[i % 4];
        e[i].QtdHE = double((i * 5) % 23) + (i % 2 ? 0.5 : 0.25);
        e[i].Dias = int(1 + (i * 11) % 30);
        e[i].SalarioMoeda = Currency(e[i].Salario);
        e[i].HorasMoeda = Currency(e[i].Horas);
        e[i].QtdHEMoeda = Currency(e[i].QtdHE);
    }
    return e;
}

// Ours and muparser over the same formulas, run in turn (bench::Intercala): each run evaluates
// every formula CRodada times, for the 64 employees in turn (prVaria: their values given to both
// sides before each one's formulas; the formulas with numbers written in have no values to take),
// and reads every answer, ours as the amount a month's calculation keeps.
constexpr int CRodada = 100000;

template <class TParser, size_t N>
void Razao(benchmark::State& state, const char* const (&Nossas)[N], const char* const (&Mus)[N], bool prVaria) {
    TParser p(nullptr);
    TMu m(Mus);
    std::string f[N];
    for (size_t i = 0; i < N; ++i) f[i] = Nossas[i];
    const std::vector<TEmpregadoBench> empregados = EmpregadosBench();
    const auto Empregado = [&](size_t e) {
        if (!prVaria) return;
        const TEmpregadoBench& x = empregados[e];
        p.Salario = x.SalarioMoeda;
        p.Horas = x.HorasMoeda;
        p.QtdHE = x.QtdHEMoeda;
        p.Dias = x.Dias;
        m.Salario = x.Salario;
        m.Horas = x.Horas;
        m.QtdHE = x.QtdHE;
        m.Dias = x.Dias;
    };
    // Both sides must answer the same values for every employee (ours rounds money to four places
    // on each step).
    for (size_t e = 0; e < CEmpregados; ++e) {
        Empregado(e);
        for (size_t i = 0; i < N; ++i)
            if (std::abs(Avalia(p, f[i]).AsDouble() - m.P[i].Eval()) > 0.01) state.SkipWithError("os dois lados divergem");
    }
    int64_t somaNosso = 0;
    double somaMu = 0;
    bench::Intercala(
        state,
        [&](bench::TCronometro&) {
            for (int k = 0; k < CRodada; ++k) {
                Empregado(size_t(k) % CEmpregados);
                for (size_t i = 0; i < N; ++i) somaNosso += Avalia(p, f[i]).AsCurrency().Raw();
            }
        },
        [&](bench::TCronometro&) {
            for (int k = 0; k < CRodada; ++k) {
                Empregado(size_t(k) % CEmpregados);
                for (size_t i = 0; i < N; ++i) somaMu += m.P[i].Eval();
            }
        },
        9);
    benchmark::DoNotOptimize(somaNosso);
    benchmark::DoNotOptimize(somaMu);
    state.counters["ns_por_formula"] = state.counters["nosso_ms"] * 1e6 / (double(CRodada) * N);
}

void BM_Formulas_Razao_Literais(benchmark::State& state) {
    Razao<TParserBench>(state, CNossasLiterais, CMuLiterais, false);
}
void BM_Formulas_Razao_Variaveis(benchmark::State& state) {
    Razao<TParserBench>(state, CNossasVariaveis, CMuVariaveis, true);
}
void BM_Formulas_Razao_VariaveisGetValue(benchmark::State& state) {
    Razao<TParserBenchGetValue>(state, CNossasVariaveis, CMuVariaveis, true);
}
BENCHMARK(BM_Formulas_Razao_Literais)->Iterations(1)->UseManualTime();
BENCHMARK(BM_Formulas_Razao_Variaveis)->Iterations(1)->UseManualTime();
BENCHMARK(BM_Formulas_Razao_VariaveisGetValue)->Iterations(1)->UseManualTime();
#endif

// Texts rebuilt before each Execute (registered last, so that the many strings they make and free
// leave the other cases' memory as it was). The new string goes into a ring of many, so that it
// stands at an address no recent call used: a string made and freed at once would mostly get the
// same block back from the allocator, and be found by its address.
struct TTextosNovos {
    static constexpr size_t CAnel = 8192;
    std::vector<std::string> Anel = std::vector<std::string>(CAnel);
    size_t Prox = 0;
    const std::string& Novo(const char* Texto) {
        std::string& s = Anel[Prox++ & (CAnel - 1)];
        s = std::string(Texto);
        return s;
    }
};

template <size_t N>
void NossoTextoNovo(benchmark::State& state, const char* const (&Textos)[N]) {
    TParserBench p(nullptr);
    TTextosNovos t;
    for (auto _ : state)
        for (size_t i = 0; i < N; ++i) benchmark::DoNotOptimize(Avalia(p, t.Novo(Textos[i])));
    state.SetItemsProcessed(int64_t(state.iterations() * N));
}

void BM_Formulas_Nosso_TextoNovo(benchmark::State& state) { NossoTextoNovo(state, CNossasVariaveis); }
BENCHMARK(BM_Formulas_Nosso_TextoNovo);

// The same texts kept (found by their address) against texts rebuilt before each Execute, in one
// loop; a third block only rebuilds the texts, so that what the allocator costs shows apart.
template <size_t N>
void RazaoTextoNovo(benchmark::State& state, const char* const (&Textos)[N]) {
    using Relogio = std::chrono::steady_clock;
    TParserBench p(nullptr);
    TTextosNovos t;
    std::string f[N];
    for (size_t i = 0; i < N; ++i) f[i] = Textos[i];
    constexpr int Bloco = 1000;
    double tMesmo = 0, tNovo = 0, tRefaz = 0;
    for (auto _ : state) {
        auto t0 = Relogio::now();
        for (int k = 0; k < Bloco; ++k)
            for (size_t i = 0; i < N; ++i) benchmark::DoNotOptimize(Avalia(p, f[i]));
        auto t1 = Relogio::now();
        for (int k = 0; k < Bloco; ++k)
            for (size_t i = 0; i < N; ++i) benchmark::DoNotOptimize(Avalia(p, t.Novo(Textos[i])));
        auto t2 = Relogio::now();
        for (int k = 0; k < Bloco; ++k)
            for (size_t i = 0; i < N; ++i) benchmark::DoNotOptimize(t.Novo(Textos[i]).data());
        auto t3 = Relogio::now();
        tMesmo += std::chrono::duration<double>(t1 - t0).count();
        tNovo += std::chrono::duration<double>(t2 - t1).count();
        tRefaz += std::chrono::duration<double>(t3 - t2).count();
    }
    double n = double(state.iterations()) * Bloco * N;
    state.counters["ns_mesmo_endereco"] = tMesmo / n * 1e9;
    state.counters["ns_texto_novo"] = tNovo / n * 1e9;
    state.counters["ns_so_refazer"] = tRefaz / n * 1e9;
    state.counters["razao"] = tNovo / tMesmo;
    state.counters["razao_sem_refazer"] = (tNovo - tRefaz) / tMesmo;
}

void BM_Formulas_Razao_TextoNovo(benchmark::State& state) { RazaoTextoNovo(state, CNossasVariaveis); }
BENCHMARK(BM_Formulas_Razao_TextoNovo);

}  // namespace
