// The month of a company where every employee has two absences (an unjustified day whose week
// loses its weekly rest in days, and two unjustified hours whose week loses it in hours) and six
// pay items read absence and weekly-rest names (the month benchmark's salary net of absences,
// hour discount and justified days, and three informative pay items over the hours of the time
// table, the suspensions and the undue values), on generated companies of 1,000 and 10,000
// employees (bench/BenchMes.h otherwise). Each company is generated once per run of the program,
// in three databases: with the absences and the six readers; the same readers without any
// absence; the absences with the six pay items' formulas written without absence names.
//
// - Faltas/N: the month with absences against the same month without absences, interleaved
//   ("nosso" the month with absences, "bruto" the one without): the ratio of the medians.
// - FaltasParcela/N: the month with absences against the same month whose formulas name no
//   absence, interleaved: the absence names' share of the month's time (1 - without / with), in
//   per cent, and their cost per employee in microseconds.
// Both months run on one worker; each employee's result is dropped (no rows written). Besides the
// elapsed times, the medians of each side's processor time ("nosso_cpu_ms", "bruto_cpu_ms") and
// the same ratio and share over them, steadier when the machine is loaded.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/BenchMes.h"
#include "bench/BenchSupport.h"
#include "parser/uCalculoMes.h"

namespace ondrel::bench {

namespace {

// The three informative pay items that read absence names, with the formulas of the readers'
// months (reference, value) and those of the month without absence names.
struct TVerbaFaltas {
    int Codigo;
    const char *Descricao, *Classificacao, *Ref, *Val;
};
const TVerbaFaltas kVerbasFaltas[] = {
    {9020, "Horas de faltas e DSR", "9.001.0.0.020", "faltasemhorasnaojust", "horasfaldsrnaojust"},
    {9021, "Suspensões e DSR", "9.001.0.0.021", "diasfalsusp + faldsrsusp", "diasfalnaojustindev"},
    {9022, "Horas do quadro", "9.001.0.0.022", "qtdhorasfaltasquadro",
     "diasfaldsrnaojustindev + horafalnaojustindev"},
};

// The absences of the company: none, or two per employee.
std::vector<std::string> Faltas(bool prCom) {
    std::vector<std::string> r = {"delete from KRH_EMP_TFALTAS_ITENS"};
    if (!prCom) return r;
    const auto Falta = [](const char* prData, const char* prHoras, int prDesc, int prDSR) {
        return std::string("insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, "
                           "BDHORASFAL, BDTIPODESCFAL, BDTIPODSRFAL, BDINDEVIDAFAL) select BDCODEMP, BDCODCOL, 202403, '") +
               prData + "', 1, " + prHoras + ", " + std::to_string(prDesc) + ", " + std::to_string(prDSR) +
               ", 'FALSE' from KRH_EMP_TCOLCON where BDCODEMP = " + std::to_string(kEmpresaMes);
    };
    r.push_back(Falta("2024-03-05", "7.3333", 0, 0));
    r.push_back(Falta("2024-03-13", "2", 1, 1));
    return r;
}

// The six readers, or (prSemNomes) the same pay items with formulas that name no absence.
std::vector<std::string> Leitores(bool prSemNomes) {
    std::vector<std::string> r;
    for (const TVerbaFaltas& v : kVerbasFaltas) {
        const std::string C = std::to_string(v.Codigo);
        r.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDAPEVER, BDDESCVER, BDDESCREDVER, BDCLAVER, BDORDEMVER, "
                    "BDINATIVAVER) values (" + C + ", '" + std::string(v.Descricao).substr(0, 20) + "', '" +
                    v.Descricao + "', '" + v.Descricao + "', '" + v.Classificacao + "', " + C + ", 'FALSE')");
        r.push_back("insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDINSSVER, BDIRVER, "
                    "BDFGTSVER, BDBASESFVER) values (" + C + ", 190001, 2, 0, 0, 0, 0)");
        r.push_back("insert into KRHF_EMP_TVSEMP (BDCODEMP, BDCODVER, BDANOINIVSEMP, BDMESINIVSEMP, BDFORMULAREFEMP, "
                    "BDFORMULAVALEMP) values (1, " + C + ", 0, 0, '" + (prSemNomes ? "1" : v.Ref) + "', '" +
                    (prSemNomes ? "2" : v.Val) + "')");
    }
    if (prSemNomes) {
        r.push_back("update KRHF_EMP_TVSEMP set BDFORMULAREFEMP = '30', BDFORMULAVALEMP = 'arred(salario / 30 * 30, 2)' "
                    "where BDCODEMP = 1 and BDCODVER = 9001");
        r.push_back("update KRHF_EMP_TVSEMP set BDFORMULAREFEMP = '0', BDFORMULAVALEMP = 'arred(salariohora * 0, 2)' "
                    "where BDCODEMP = 1 and BDCODVER = 9002");
        r.push_back("update KRH_BASE_TVERBAS_REF set BDFORMREFVER = '0' where BDCODVER = 9005");
    }
    return r;
}

// The company of prColaboradores employees: with absences or not, with the readers or not.
const std::string& BancoFaltas(int prColaboradores, bool prComFaltas, bool prSemNomes) {
    std::vector<std::vector<std::string>> s = ScriptsEmpresaMes(prColaboradores);
    s.push_back(Faltas(prComFaltas));
    s.push_back(Leitores(prSemNomes));
    return BancoBench(std::string("faltas-") + (prComFaltas ? "com" : "sem") + (prSemNomes ? "-semnomes-" : "-") +
                          std::to_string(prColaboradores),
                      s);
}

struct TMesFaltas {
    int64_t Colaboradores = 0, Erros = 0;
    double Processador = 0;   // the process's processor time (every thread), in milliseconds
};

double ProcessadorMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto s = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return s(u.ru_utime) + s(u.ru_stime);
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The medians of the processor time of each side's months (alternate entries, ours first): on a
// loaded machine a steadier figure than the elapsed time.
void ProcessadorPorLado(benchmark::State& state, const std::vector<TMesFaltas>& prMeses, double& prNosso,
                        double& prBruto) {
    std::vector<double> n, b;
    for (size_t i = 0; i < prMeses.size(); ++i) (i % 2 ? b : n).push_back(prMeses[i].Processador);
    prNosso = state.counters["nosso_cpu_ms"] = Mediana(n);
    prBruto = state.counters["bruto_cpu_ms"] = Mediana(b);
}

// One month of company prColaboradores on its database (opened untimed), each result dropped.
TMesFaltas Mes(int prColaboradores, bool prComFaltas, bool prSemNomes, TCronometro* prInicio) {
    BancoFaltas(prColaboradores, prComFaltas, prSemNomes);
    TMesFaltas m;
    TOpcoesCalculoMes o;
    o.AoCalcular = [&](TColaboradorMes&& c) {
        ++m.Colaboradores;
        for (const TVerbaMes& v : c.Verbas) m.Erros += v.Erro.empty() ? 0 : 1;
    };
    if (prInicio) prInicio->Inicia();
    const double p0 = ProcessadorMs();
    CalculaMes(kEmpresaMes, kCompetenciaMes, o);
    m.Processador = ProcessadorMs() - p0;
    return m;
}

void Confere(benchmark::State& state, const std::vector<TMesFaltas>& prMeses, int prColaboradores) {
    for (const TMesFaltas& m : prMeses) {
        if (m.Colaboradores != prColaboradores) state.SkipWithError("wrong employee count");
        if (m.Erros) state.SkipWithError("formulas failed in the generated month");
    }
}

void BM_Faltas(benchmark::State& state) {
    const int n = int(state.range(0));
    try {
        std::vector<TMesFaltas> meses;
        // Untimed: makes both databases and warms their pages and statements.
        Mes(n, true, false, nullptr);
        Mes(n, false, false, nullptr);
        Intercala(
            state, [&](TCronometro& c) { meses.push_back(Mes(n, true, false, &c)); },
            [&](TCronometro& c) { meses.push_back(Mes(n, false, false, &c)); }, 5);
        Confere(state, meses, n);
        double com = 0, sem = 0;
        ProcessadorPorLado(state, meses, com, sem);
        state.counters["razao_cpu"] = com / sem;
        state.counters["colaboradores"] = double(n);
        state.counters["us_por_colab"] = state.counters["nosso_ms"] * 1e3 / double(n);
        state.counters["us_por_colab_sem_faltas"] = state.counters["bruto_ms"] * 1e3 / double(n);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_Faltas)->Name("Faltas")->Arg(1000)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);

void BM_FaltasParcela(benchmark::State& state) {
    const int n = int(state.range(0));
    try {
        std::vector<TMesFaltas> meses;
        Mes(n, true, false, nullptr);
        Mes(n, true, true, nullptr);
        Intercala(
            state, [&](TCronometro& c) { meses.push_back(Mes(n, true, false, &c)); },
            [&](TCronometro& c) { meses.push_back(Mes(n, true, true, &c)); }, 5);
        Confere(state, meses, n);
        const double com = state.counters["nosso_ms"], sem = state.counters["bruto_ms"];
        double comCpu = 0, semCpu = 0;
        ProcessadorPorLado(state, meses, comCpu, semCpu);
        state.counters["colaboradores"] = double(n);
        state.counters["parcela_faltas_%"] = 100.0 * (com - sem) / com;
        state.counters["parcela_faltas_cpu_%"] = 100.0 * (comCpu - semCpu) / comCpu;
        state.counters["us_faltas_por_colab"] = (com - sem) * 1e3 / double(n);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_FaltasParcela)->Name("FaltasParcela")->Arg(1000)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);

}  // namespace

}  // namespace ondrel::bench
