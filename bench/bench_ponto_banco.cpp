// The month evaluation of 2,000 generated employees read from an embedded database (creation,
// loading and evaluation) beside the same months through the engine with in-memory hooks, the two
// sides alternating in one benchmark (median and range of each, and their ratio); storing and
// posting the evaluated months are measured apart. Reports employee-months per second on one
// core, the statements run per employee-month and per evaluation of the whole company.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "../tests/time/Codigos.h"
#include "BenchPonto.h"
#include "BenchSupport.h"
#include "framework/FBClient.h"
#include "framework/uConexao.h"
#include "framework/uObjectDAO.h"
#include "framework/uTime_QEV.h"
#include "time/uApuracaoPontoMirto.h"

using namespace ondrel;
using namespace ondrel::teste;

namespace {

constexpr int C_FUNCIONARIOS = 2000;

void Regras(TConfigPontoQEV& c) {
    RegrasBase(c);
    c.wMinTolFal = 5;
    c.wMinTolHe = 10;
    c.wVerbaDescDSR = vDSR;
    c.wVerbaDescDSRHs = vDSRHs;
    c.wVerbaAdicNot = vAdicNot;
    c.wVerbaInterJornada = vInterJornada;
}

const std::vector<std::unique_ptr<DadosTeste>>& Funcionarios() {
    static std::vector<std::unique_ptr<DadosTeste>> lista = [] {
        std::vector<std::unique_ptr<DadosTeste>> r;
        std::mt19937 rng(20240301);
        for (int i = 0; i < C_FUNCIONARIOS; ++i) {
            auto d = std::make_unique<DadosTeste>();
            VerbasBase(*d);
            d->Pontos = bench::BatidasMarco2024(rng, true);
            d->Regras = Regras;
            r.push_back(std::move(d));
        }
        return r;
    }();
    return lista;
}

// The database: the company, its union, schedule, pay items and time rules, then every employee
// with his punches, written with bound parameters in one transaction.
void Banco() {
    static bool pronto = false;
    if (pronto) return;
    std::vector<std::string> base = {
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDFECHAMESEMP) values (1, 'Empresa', 0)",
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 200001, 'Empresa')",
        "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDREFHOREMP, BDMESDSREMP, BDFECHAMESEMP) values (1, "
        "200001, 'FALSE', 0, 0)",
        "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (1, 'Sindicato')",
        "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDINIHORANOTST, BDFIMHORANOTST) values (1, 200001, "
        "'1899-12-30 22:00', '1899-12-30 05:00')",
        "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (1, 1, 'Comercial')",
        "insert into KRH_BASE_TQH_HORARIO (BDCODQHH, BDDESQHH, BDHORFLEXIVEL, BDINTERVARIAVEL) values (1, 'Dia', 0, 0)",
        "insert into KRH_BASE_TQH_HORAS values (1, 1, '08:00', '12:00', null, null)",
        "insert into KRH_BASE_TQH_HORAS values (1, 2, '13:00', '17:00', null, null)",
        "insert into KRHP_BASE_CONF (BDCODEMP, BDCODSINTRAB) values (0, 0)",
        "insert into KRHP_BASE_CONF_REF (BDCODEMP, BDCODSINTRAB, BDREFCONF, BDMINTOLFALTA, BDMINTOLHORAEXTRA) values "
        "(0, 0, 200001, 5, 10)",
        "insert into KRHP_BASE_CONF_VERBA (BDCODEMP, BDCODSINTRAB, BDREFCONF, BDVERBAHE, BDVERBAHENOT, BDVERBAHEDOM, "
        "BDVERBAHEDOMNOT, BDVERBADESCDSRHOR, BDVERBADESCDSRDIA, BDVERBAADICNOTHOR, BDVERBAINTERJORNADA) values (0, 0, "
        "200001, 30, 31, 32, 33, 1, 0, 40, 50)",
    };
    for (int d = 0; d < 7; ++d)
        base.push_back("insert into KRH_BASE_TQH_DIAS values (1, 1, " + IntToStr(d) + ", " +
                       (d >= 1 && d <= 5 ? "1" : "null") + ", " + (d == 0 ? "1" : "0") + ")");
    const std::pair<int, const char*> classes[] = {{vNJHor, "0.007.0.1"}, {vNJDia, "0.007.0.0"},
                                                   {vJTHor, "0.007.1.1"}, {vJTDia, "0.007.1.0"},
                                                   {vDSR, "0.007.2.0"},   {vDSRHs, "0.007.2.1"}};
    int n = 1;
    for (const auto& [v, c] : classes)
        base.push_back("insert into KRHF_BASE_TVERBASEMP (BDCODEMP, BDCODIGOVEREMP, BDCODVER, BDCLASSIFVEREMP, "
                       "BDCOMFGTS, BDINTERMITENTE, BDAULISTA) values (1, " +
                       IntToStr(n++) + ", " + IntToStr(v) + ", '" + c + "', 'TRUE', 'FALSE', 'FALSE')");
    for (const auto& [codigo, v] : Funcionarios().front()->Verbas) {
        base.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (" + IntToStr(codigo) +
                       ", 'Verba', '" + (v.IsFaltaNJust ? "0.007.0.1.001" : "0.001.0.0.001") + "')");
        const int tipo = v.TipoRef == rvpHora ? 1 : v.TipoRef == rvpDia ? 2 : 0;
        base.push_back("insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER, BDHEVER) values (" +
                       IntToStr(codigo) + ", 200001, " + IntToStr(tipo) + ", " + CurrToStrDot(v.PercHoraExtra) + ")");
    }
    ondrel::bench::BancoBench("ponto", {base});
    TFBConnection& c = GetDataModule("dmPontoEmpresaCadastro").Connection();
    int64_t codigo = 1;
    for (int col = 1; col <= C_FUNCIONARIOS; ++col) {
        ondrel::bench::GravaFuncionarioPonto(c, col, Funcionarios()[size_t(col - 1)]->Pontos, codigo);
    }
    c.Commit();
    pronto = true;
}

// Creation, loading and evaluation of every month from the database; argument 1: the months
// of the company evaluated as one batch (rules read once), 0: each engine on its own. The
// baseline, alternating with it: the same months through the engine with in-memory hooks.
void BM_PontoBanco_Apuracao(benchmark::State& state) {
    Banco();
    const auto& funcionarios = Funcionarios();
    int64_t meses = 0, comandos = 0, rodadas = 0;
    auto Nosso = [&](ondrel::bench::TCronometro&) {
        ++rodadas;
        SetObservadorSQL([&](const std::string&) { ++comandos; });
        std::unique_ptr<TLoteApuracaoPonto> lote(state.range(0) ? new TLoteApuracaoPonto() : nullptr);
        for (int col = 1; col <= C_FUNCIONARIOS; ++col) {
            TApuracaoPontoMirto p(nullptr, 1, col, "202403");
            p.CarregaPonto();
            p.pCalculaPonto(true);
            benchmark::DoNotOptimize(p.wCartaoPontoAgr.data());
            ++meses;
        }
        SetObservadorSQL(nullptr);
    };
    auto Memoria = [&](ondrel::bench::TCronometro&) {
        for (const auto& f : funcionarios) {
            f->Cadastradas.clear();
            f->Ajustes.clear();
            PontoTeste p(*f, "202403");
            p.Calcula(true);
            benchmark::DoNotOptimize(p.wCartaoPontoAgr.data());
        }
    };
    ondrel::bench::Intercala(state, Nosso, Memoria, 3);
    state.counters["employee_months_per_s"] = 1e3 * C_FUNCIONARIOS / state.counters["nosso_ms"];
    state.counters["statements_per_month"] = double(comandos) / double(meses);
    state.counters["statements_per_company"] = double(comandos) / double(rodadas);
}
BENCHMARK(BM_PontoBanco_Apuracao)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// Storing and posting the evaluated months (a fifth of the employees), apart.
void BM_PontoBanco_GravaLanca(benchmark::State& state) {
    Banco();
    int64_t meses = 0, comandos = 0;
    for (auto _ : state) {
        for (int col = 1; col <= C_FUNCIONARIOS; col += 5) {
            state.PauseTiming();
            TApuracaoPontoMirto p(nullptr, 1, col, "202403");
            p.CarregaPonto();
            p.pCalculaPonto(true);
            state.ResumeTiming();
            TApuracaoPontoMirto::SetObservadorComandos([&](const std::string&) { ++comandos; });
            p.GravaPonto(opApuracao, true);
            p.LancaPonto(opApuracao);
            TApuracaoPontoMirto::SetObservadorComandos(nullptr);
            ++meses;
        }
    }
    state.counters["employee_months_per_s"] = benchmark::Counter(double(meses), benchmark::Counter::kIsRate);
    state.counters["statements_per_month"] = double(comandos) / double(meses);
}
BENCHMARK(BM_PontoBanco_GravaLanca)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
