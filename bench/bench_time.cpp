// Month evaluation of generated employees through the time engine with in-memory hooks.
// Reports employee-months per second on one core, beside a raw baseline that only sums the
// worked minutes of the same punches; the two sides alternate in one benchmark (median and range
// of each, and their ratio).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "../tests/time/Codigos.h"
#include "BenchSupport.h"
#include "framework/uTime_QEV.h"

using namespace ondrel;
using namespace ondrel::teste;

namespace {

constexpr int C_FUNCIONARIOS = 10000;

// A month of realistic punches: a few minutes around the schedule, some overtime, a late
// arrival now and then, an absence or two, a Saturday worked; one in ten works nights.
std::unique_ptr<DadosTeste> GeraFuncionario(std::mt19937& rng, int indice) {
    auto d = std::make_unique<DadosTeste>();
    VerbasBase(*d);
    bool noturno = indice % 10 == 0;
    if (noturno) {
        QuadroTeste q;
        for (int s = 1; s <= 5; ++s) q.Dias[size_t(s)] = "22:00 02:00 03:00 06:00";
        d->Quadros[1] = q;
    }
    d->Fun.DiaFechamento = indice % 4 == 0 ? 20 : 0;
    std::uniform_int_distribution<int> ruido(-6, 6), evento(0, 99), extra(10, 150);
    auto hora = [](const char* base, int mins) { return TTime_QEV::IncMinutes(base, mins); };
    for (int mes : {2, 3}) {
        for (int dia = 1; dia <= DaysInAMonth(2024, mes); ++dia) {
            TDateTime dt = D(2024, mes, dia);
            int semana = DayOfWeek(dt) - 1;
            int e = evento(rng);
            if (semana == 0) continue;
            if (semana == 6) {
                if (e < 10) d->Batidas(dt, hora("08:00", ruido(rng)) + " " + hora("12:00", ruido(rng)));
                continue;
            }
            if (e < 3) {
                d->Batidas(dt, "");  // absent
                continue;
            }
            std::string b;
            if (noturno) {
                b = hora("22:00", ruido(rng)) + " " + hora("02:00", ruido(rng)) + " " + hora("03:00", ruido(rng)) +
                    " " + hora("06:00", e < 25 ? extra(rng) : ruido(rng));
            } else {
                int atraso = e < 8 ? extra(rng) / 2 : ruido(rng);
                b = hora("08:00", atraso) + " " + hora("12:00", ruido(rng)) + " " + hora("13:00", ruido(rng)) + " " +
                    hora("17:00", e < 30 ? extra(rng) : ruido(rng));
            }
            d->Batidas(dt, b);
        }
    }
    d->Regras = [](TConfigPontoQEV& c) {
        RegrasBase(c);
        c.wMinTolFal = 5;
        c.wMinTolHe = 10;
        c.wVerbaDescDSR = vDSR;
        c.wVerbaDescDSRHs = vDSRHs;
        c.wVerbaAdicNot = vAdicNot;
        c.wVerbaAdicNotHE = vAdicNotHE;
        c.wVerbaInterJornada = vInterJornada;
        c.wDescFalHe = true;
    };
    return d;
}

const std::vector<std::unique_ptr<DadosTeste>>& Funcionarios() {
    static std::vector<std::unique_ptr<DadosTeste>> lista = [] {
        std::vector<std::unique_ptr<DadosTeste>> r;
        std::mt19937 rng(20240301);
        for (int i = 0; i < C_FUNCIONARIOS; ++i) r.push_back(GeraFuncionario(rng, i));
        return r;
    }();
    return lista;
}

// The month evaluation of every employee, alternating with the raw baseline: the worked minutes of
// the same stored punches, pair by pair.
void BM_ApuracaoPontoMes(benchmark::State& state) {
    const auto& funcionarios = Funcionarios();
    auto Motor = [&](ondrel::bench::TCronometro&) {
        for (const auto& f : funcionarios) {
            f->Cadastradas.clear();
            f->Ajustes.clear();
            PontoTeste p(*f, "202403");
            p.Calcula();
            benchmark::DoNotOptimize(p.wCartaoPontoAgr.data());
        }
    };
    auto Bruto = [&](ondrel::bench::TCronometro&) {
        for (const auto& f : funcionarios) {
            int64_t minutos = 0;
            const auto& pts = f->Pontos;
            for (size_t i = 0; i + 1 < pts.size(); i += 2)
                if (int(pts[i].wData.Val) == int(pts[i + 1].wData.Val) && !pts[i].wHora.empty() &&
                    !pts[i + 1].wHora.empty())
                    minutos += TTime_QEV::MinutesBetween(pts[i].wHora, pts[i + 1].wHora, true);
            benchmark::DoNotOptimize(minutos);
        }
    };
    ondrel::bench::Intercala(state, Motor, Bruto, 3);
    state.counters["employee_months_per_s"] = 1e3 * C_FUNCIONARIOS / state.counters["nosso_ms"];
}
BENCHMARK(BM_ApuracaoPontoMes)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
