// A payroll month as an office runs it, on generated companies of 1,000, 10,000 and 50,000
// employees (bench/BenchMes.h): CalculaMes itself (the context loaded once, each pay item's formula
// chosen employee -> company -> catalogue, reference and value, rounding, the calculated lists,
// the taxes), each employee's result handed to a callback that writes it as a host does: one row
// per employee and pay item with something in it into KRHF_EMP_TVERBAFN, through a prepared
// parameterised insert of the data layer on a connection of its own, one transaction per 500
// employees, the company's rows of the competence deleted first (a recalculation). Each size's
// company is generated once per run of the program.
//
// - Mes/N: the month (one worker) against its raw baseline, interleaved, five times each: the
//   statements the month's load runs (as the month ran them, in one transaction) fetched with the
//   client library alone, then the same result rows inserted with one prepared statement in the
//   same batches. Both sides are warm (an untimed month ran first). Counters: the ratio to the
//   whole baseline (razao) and to its fetch alone (razao_busca, bruto_busca_ms), employees per
//   second per core, microseconds per employee (and at 50,000 its ratio to 10,000's when both
//   ran), the load's share of the month (time to the first result over the whole month), the
//   statements of the month (load and walk, counted through the data layer's observer) and per
//   employee, rows written, formulas that failed.
// - MesHistorico/N: Mes/N on a company whose employees also have a salary history of ten rows,
//   itinerary and meal-voucher plans replaced once, and some transfers in.
// - MesSalarios/N/S: the month with S salary rows per employee (a monthly history, the last in
//   force) against the same month with one, interleaved: the history's length should cost the
//   month next to nothing (target 1.15); also the processor time's ratio.
// - MesProcessos/N: the month with 4 workers against 1 worker, interleaved ("nosso" is 4 workers,
//   "bruto" one): employees per second of each, the speed-up, and the processor time of the 4
//   workers' month (every thread) against one worker's.
// - MesProcessosBruto/N: the ceiling of MesProcessos/N's speed-up: the statements of a 4 workers'
//   month replayed with the client library alone (prepared untimed), each thread's on an
//   attachment of its own all at once, against all of them on one attachment.
// - MesProcessoNovo/N: the month in a fresh child process (the program started again), five
//   children, each followed by a fresh child that runs Mes/N's raw baseline (the reference
//   month's statements and rows, attached as the month's child opens its database): the first
//   month of a process and the warm months after it in the same process, each side's and their
//   ratios, whole and against the raw fetch alone (razao_*_busca), the cost per employee (and at
//   50,000 its ratio to 10,000's when both ran), the first month's processor time per employee
//   (every thread; at 50,000 its ratio to 10,000's, target at most 1.2), the peak memory the month adds per employee (and
//   per employee more than the next smaller company run), and the dataset blocks the process
//   keeps for the next month after the first. Medians over the children. A second argument S > 1:
//   the company with S salary rows per employee (the peaks and wall costs then stand alone).
//
// ONDREL_BENCH_SQL=1 lists on the standard error the statements of Mes/N's reference month by
// text (how many times each ran) and the time of each statement of the raw load.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchMes.h"
#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/DBClient.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "host/uHost.h"
#include "parser/uCalculoMes.h"

extern char** environ;

namespace ondrel::bench {

namespace {

// Employees whose rows one transaction of the writer holds.
constexpr int kLote = 500;

double Agora() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
// The processor time of the whole process so far (every thread, user and system), in seconds.
double Processador() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

// One stored result: employee, pay item, reference and value (raw currency, 4 decimals).
struct TLinhaMes {
    int Col, Verba;
    int64_t Ref, Val;
};

// What a host stores: the pay items with a reference or a value (the ones a listing shows).
bool Grava(const TVerbaMes& v) { return v.Erro.empty() && (v.Referencia != Currency() || v.Valor != Currency()); }

const char* const kInsere =
    "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (?, ?, ?, ?, "
    "?, ?)";

// The host's writer: a connection of its own on the month's database, the insert prepared once
// and reused, a commit every kLote employees. Callbacks may come from several workers' threads.
class TGravadorMes {
public:
    explicit TGravadorMes(const std::string& prBanco) : FCon(HostConnectionParams(prBanco)) { FCon.Connect(); }
    void Inicia() {
        FCon.Execute("delete from KRHF_EMP_TVERBAFN where BDCODEMP = ? and BDREFFN = ?",
                     {Variant(kEmpresaMes), Variant(kCompetenciaMes)});
    }
    void operator()(TColaboradorMes&& c) {
        std::lock_guard<std::mutex> l(FTrava);
        if (!Primeiro) Primeiro = Agora();
        for (const TVerbaMes& v : c.Verbas) {
            if (!v.Erro.empty()) ++Erros;
            if (!Grava(v)) continue;
            FCon.Execute(kInsere, {Variant(kEmpresaMes), Variant(c.CodCol), Variant(kCompetenciaMes), Variant(v.Verba),
                                   Variant(v.Referencia), Variant(v.Valor)});
            ++Linhas;
            if (Guarda) Guarda->push_back({c.CodCol, v.Verba, v.Referencia.Raw(), v.Valor.Raw()});
        }
        if (Guarda) Guarda->push_back({c.CodCol, 0, 0, 0});   // the end of an employee
        if (++Colaboradores % kLote == 0) FCon.Commit();
    }
    void Termina() { FCon.Commit(); }

    double Primeiro = 0;   // when the first result came
    int64_t Colaboradores = 0, Linhas = 0, Erros = 0;
    std::vector<TLinhaMes>* Guarda = nullptr;

private:
    TFBConnection FCon;
    std::mutex FTrava;
};

// The statements the data layer runs, counted while a month runs; the texts kept until the
// first result when asked.
std::atomic<uint64_t> gInstrucoes{0};
std::atomic<bool> gGuardaTextos{false};
std::vector<std::string> gTextos;
std::mutex gTravaTextos;
// ONDREL_BENCH_SQL=1: every text of the reference month counted (its first 160 characters), listed
// on the standard error, most frequent first.
bool gListaTextos = std::getenv("ONDREL_BENCH_SQL") != nullptr;
std::atomic<bool> gContaTextos{false};
std::map<std::string, int> gPorTexto;
// Every text of a month by the thread that ran it, when asked (gPorThreadAtivo).
std::atomic<bool> gPorThreadAtivo{false};
std::map<std::thread::id, std::vector<std::string>> gPorThread;

struct TMedidaMes {
    double Segundos = 0, AtePrimeiro = 0, Processador = 0;   // Processador: every thread's time
    int64_t Colaboradores = 0, Linhas = 0, Erros = 0;
    uint64_t Instrucoes = 0, InstrucoesCarga = 0;
};

// One month of the company, written as it comes. prInicio, when given, is the stopwatch of an
// interleaved side: restarted once the writer is connected.
TMedidaMes ExecutaMes(const std::string& prBanco, int prProcessos, TCronometro* prInicio = nullptr,
                      std::vector<TLinhaMes>* prGuarda = nullptr) {
    TGravadorMes g(prBanco);
    g.Guarda = prGuarda;
    std::atomic<uint64_t> carga{0};
    std::atomic<bool> primeiro{true};
    TOpcoesCalculoMes o;
    o.Processos = prProcessos;
    o.AoCalcular = [&](TColaboradorMes&& c) {
        if (primeiro.exchange(false)) {
            carga = gInstrucoes.load();
            gGuardaTextos = false;
        }
        g(std::move(c));
    };
    SetObservadorSQL([](const std::string& t) {
        gInstrucoes.fetch_add(1, std::memory_order_relaxed);
        if (gGuardaTextos || gContaTextos || gPorThreadAtivo) {
            std::lock_guard<std::mutex> l(gTravaTextos);
            if (gGuardaTextos) gTextos.push_back(t);
            if (gPorThreadAtivo) gPorThread[std::this_thread::get_id()].push_back(t);
            if (gContaTextos) ++gPorTexto[t.substr(0, 160)];
        }
    });
    gInstrucoes = 0;
    if (prInicio) prInicio->Inicia();
    const double t0 = Agora(), p0 = Processador();
    TMedidaMes m;
    try {
        g.Inicia();
        const TCalculoMes r = CalculaMes(kEmpresaMes, kCompetenciaMes, o);
        g.Termina();
        m.Colaboradores = int64_t(r.Colaboradores.size());
    } catch (...) {
        SetObservadorSQL(nullptr);
        throw;
    }
    m.Segundos = Agora() - t0;
    m.Processador = Processador() - p0;
    SetObservadorSQL(nullptr);
    m.AtePrimeiro = g.Primeiro ? g.Primeiro - t0 : m.Segundos;
    m.Colaboradores += g.Colaboradores;
    m.Linhas = g.Linhas;
    m.Erros = g.Erros;
    m.Instrucoes = gInstrucoes;
    m.InstrucoesCarga = carga;
    return m;
}

// ---------------------------------------------------------------- the raw baseline

// Runs a statement of the load as written: a select's rows fetched (every column kept), anything
// else executed. A statement with parameters cannot run without its values: answers false.
bool ExecutaBruta(TConexaoBruta& b, Firebird::ITransaction* tra, const std::string& sql, int64_t& linhas) {
    const std::string u = UpperCase(TrimLeft(sql).substr(0, 6));
    if (sql.find('?') != std::string::npos) return false;
    if (u.rfind("SELECT", 0) == 0 || u.rfind("WITH", 0) == 0) {
        linhas += int64_t(BuscaBruta(b, tra, sql).Quantas());
        return true;
    }
    b.Att->execute(&b.St, tra, 0, sql.c_str(), 3, nullptr, nullptr, nullptr, nullptr);
    return true;
}

// The same rows inserted with one prepared statement, a commit every kLote employees, the
// company's rows of the competence deleted first.
void InsereBruto(TConexaoBruta& b, const std::vector<TLinhaMes>& prLinhas, Firebird::ITransaction*& tra) {
    using namespace Firebird;
    ThrowStatusWrapper& st = b.St;
    b.Att->execute(&st, tra, 0,
                   ("delete from KRHF_EMP_TVERBAFN where BDCODEMP = " + std::to_string(kEmpresaMes) +
                    " and BDREFFN = " + std::to_string(kCompetenciaMes)).c_str(),
                   3, nullptr, nullptr, nullptr, nullptr);
    IStatement* stmt = b.Att->prepare(&st, tra, 0, kInsere, 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* meta = stmt->getInputMetadata(&st);
    unsigned off[6], noff[6];
    for (unsigned i = 0; i < 6; ++i) {
        off[i] = meta->getOffset(&st, i);
        noff[i] = meta->getNullOffset(&st, i);
    }
    std::vector<unsigned char> buf(meta->getMessageLength(&st), 0);
    auto Int = [&](unsigned i, int32_t v) { std::memcpy(&buf[off[i]], &v, 4); };
    auto Big = [&](unsigned i, int64_t v) { std::memcpy(&buf[off[i]], &v, 8); };
    for (unsigned i = 0; i < 6; ++i) std::memset(&buf[noff[i]], 0, 2);
    Int(0, kEmpresaMes);
    Int(2, kCompetenciaMes);
    int colaboradores = 0;
    for (const TLinhaMes& l : prLinhas) {
        if (l.Verba == 0) {
            if (++colaboradores % kLote == 0) {
                tra->commit(&st);
                tra = b.Inicia();
            }
            continue;
        }
        Int(1, l.Col);
        Int(3, l.Verba);
        Big(4, l.Ref);
        Big(5, l.Val);
        stmt->execute(&st, tra, meta, buf.data(), nullptr, nullptr);
    }
    meta->release();
    stmt->free(&st);
}

// The load's statements as the month ran them and the rows it wrote, from one untimed month.
struct TReferenciaBruta {
    std::vector<std::string> Textos;
    std::vector<TLinhaMes> Linhas;
};

TReferenciaBruta Referencia(const std::string& prBanco) {
    TReferenciaBruta r;
    gTextos.clear();
    gGuardaTextos = true;
    gContaTextos = gListaTextos;
    ExecutaMes(prBanco, 1, nullptr, &r.Linhas);
    gGuardaTextos = gContaTextos = false;
    if (gListaTextos) {
        std::vector<std::pair<int, std::string>> v;
        for (auto& [t, n] : gPorTexto) v.push_back({n, t});
        std::sort(v.rbegin(), v.rend());
        for (auto& [n, t] : v) std::fprintf(stderr, "%8d  %s\n", n, t.c_str());
        gPorTexto.clear();
    }
    r.Textos = std::move(gTextos);
    gTextos.clear();
    return r;
}

// The raw month: the load's statements, then the result rows inserted. prBusca (when given): the
// seconds of the statements alone, the raw fetch of the rows the month reads.
int64_t MesBruto(TConexaoBruta& b, const TReferenciaBruta& prRef, int64_t& prSemBruto, double* prBusca = nullptr) {
    const double inicio = Agora();
    Firebird::ITransaction* tra = b.Inicia();
    int64_t linhas = 0;
    prSemBruto = 0;
    // With ONDREL_BENCH_SQL the first run lists each statement's time, slowest first.
    static bool listou = false;
    const bool lista = gListaTextos && !listou;
    std::vector<std::pair<double, std::string>> tempos;
    for (const std::string& t : prRef.Textos) {
        const double t0 = Agora();
        if (!ExecutaBruta(b, tra, t, linhas)) ++prSemBruto;
        if (lista) tempos.push_back({(Agora() - t0) * 1e3, t.substr(0, 140)});
    }
    const double t0 = Agora();
    if (prBusca) *prBusca = t0 - inicio;
    InsereBruto(b, prRef.Linhas, tra);
    tra->commit(&b.St);
    if (lista) {
        tempos.push_back({(Agora() - t0) * 1e3, "(the result rows inserted)"});
        std::sort(tempos.rbegin(), tempos.rend());
        for (auto& [ms, t] : tempos) std::fprintf(stderr, "%9.1f ms  %s\n", ms, t.c_str());
        listou = true;
    }
    return linhas;
}

double Mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void Falha(benchmark::State& state, const std::string& prMsg) { state.SkipWithError(prMsg.c_str()); }

// ---------------------------------------------------------------- the month against its baseline

// The month of the company of state.range(0) employees (with the history and the benefit plans
// when prHistorico) against its baseline.
void MedeMes(benchmark::State& state, bool prHistorico) {
    const int n = int(state.range(0));
    try {
        const std::string banco = BancoMes(n, prHistorico);
        const TReferenciaBruta ref = Referencia(banco);   // untimed: also warms pages and statements
        TConexaoBruta bruta(banco);
        std::vector<TMedidaMes> medidas;
        std::vector<double> busca;
        int64_t linhasCarga = 0, semBruto = 0;
        Intercala(
            state, [&](TCronometro& c) { medidas.push_back(ExecutaMes(banco, 1, &c)); },
            [&](TCronometro&) {
                double b = 0;
                linhasCarga = MesBruto(bruta, ref, semBruto, &b);
                busca.push_back(b);
            },
            5);
        std::vector<double> seg, parcela;
        for (const TMedidaMes& m : medidas) {
            seg.push_back(m.Segundos);
            parcela.push_back(100.0 * m.AtePrimeiro / m.Segundos);
        }
        const TMedidaMes& u = medidas.back();
        if (u.Colaboradores != n) state.SkipWithError("wrong employee count");
        if (u.Erros) state.SkipWithError("formulas failed in the generated month");
        // Cost per employee of each size run so far: a larger company's against 10,000's.
        static std::map<std::pair<bool, int>, double> usPorColab;
        const double us = usPorColab[{prHistorico, n}] = Mediana(seg) * 1e6 / double(n);
        state.counters["colaboradores"] = double(n);
        state.counters["colab_por_s_por_nucleo"] = double(n) / Mediana(seg);
        state.counters["us_por_colab"] = us;
        if (n > 10000 && usPorColab.count({prHistorico, 10000}))
            state.counters["custo_sobre_10000"] = us / usPorColab[{prHistorico, 10000}];
        // The month against the raw fetch alone (the load's statements, no result written).
        state.counters["bruto_busca_ms"] = Mediana(busca) * 1e3;
        state.counters["razao_busca"] = Mediana(seg) / Mediana(busca);
        state.counters["parcela_carga_%"] = Mediana(parcela);
        state.counters["instrucoes_mes"] = double(u.Instrucoes);
        state.counters["instrucoes_carga"] = double(u.InstrucoesCarga);
        state.counters["instrucoes_passeio"] = double(u.Instrucoes - u.InstrucoesCarga);
        state.counters["instrucoes_por_colab"] = double(u.Instrucoes) / double(n);
        state.counters["linhas_gravadas"] = double(u.Linhas);
        state.counters["erros"] = double(u.Erros);
        state.counters["bruto_instrucoes"] = double(ref.Textos.size());
        state.counters["bruto_sem_valores"] = double(semBruto);
        state.counters["bruto_linhas_lidas"] = double(linhasCarga);
    } catch (const std::exception& e) {
        Falha(state, e.what());
    }
}
void BM_Mes(benchmark::State& state) { MedeMes(state, false); }
BENCHMARK(BM_Mes)->Name("Mes")->Arg(1000)->Arg(10000)->Arg(50000)->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);
void BM_MesHistorico(benchmark::State& state) { MedeMes(state, true); }
BENCHMARK(BM_MesHistorico)->Name("MesHistorico")->Arg(1000)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);

// The month of 10,000 employees with 40 salary rows each (a monthly history, the last one in force)
// against the same month with one row each, interleaved three times (both warm): what the length
// of the salary history costs the month (target: at most 1.15). Both pay the same.
void BM_MesSalarios(benchmark::State& state) {
    const int n = int(state.range(0)), linhas = int(state.range(1));
    try {
        const std::string longo = BancoMes(n, false, linhas), curto = BancoMes(n);
        std::vector<TLinhaMes> gLongo, gCurto;
        ExecutaMes(longo, 1, nullptr, &gLongo);   // untimed: pages and statements warm, the results kept
        ExecutaMes(curto, 1, nullptr, &gCurto);
        if (gLongo.size() != gCurto.size() || !std::equal(gLongo.begin(), gLongo.end(), gCurto.begin(),
                                                           [](const TLinhaMes& a, const TLinhaMes& b) {
                                                               return a.Col == b.Col && a.Verba == b.Verba &&
                                                                      a.Ref == b.Ref && a.Val == b.Val;
                                                           }))
            throw std::runtime_error("the month with the long salary history pays otherwise");
        std::vector<double> pLongo, pCurto;
        Intercala(
            state, [&](TCronometro& c) { pLongo.push_back(ExecutaMes(longo, 1, &c).Processador); },
            [&](TCronometro& c) { pCurto.push_back(ExecutaMes(curto, 1, &c).Processador); }, 3);
        state.counters["colaboradores"] = double(n);
        state.counters["salarios_por_colab"] = double(linhas);
        state.counters["processador_razao"] = Mediana(pLongo) / Mediana(pCurto);
    } catch (const std::exception& e) {
        Falha(state, e.what());
    }
}
BENCHMARK(BM_MesSalarios)->Name("MesSalarios")->Args({10000, 40})->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);

// ---------------------------------------------------------------- 4 workers against 1

void BM_MesProcessos(benchmark::State& state) {
    const int n = int(state.range(0));
    try {
        const std::string banco = BancoMes(n);
        ExecutaMes(banco, 1);   // untimed warm-up
        std::vector<double> p4, p1;
        Intercala(
            state, [&](TCronometro& c) { p4.push_back(ExecutaMes(banco, 4, &c).Processador); },
            [&](TCronometro& c) { p1.push_back(ExecutaMes(banco, 1, &c).Processador); }, 3);
        const double t4 = state.counters["nosso_ms"], t1 = state.counters["bruto_ms"];
        state.counters["colaboradores"] = double(n);
        state.counters["colab_por_s_1"] = double(n) * 1e3 / t1;
        state.counters["colab_por_s_4"] = double(n) * 1e3 / t4;
        // Per core: over the workers asked for.
        state.counters["colab_por_s_por_nucleo_4"] = double(n) * 1e3 / t4 / 4;
        state.counters["aceleracao_4"] = t1 / t4;
        // What sharing one engine costs: the processor time of the 4 workers' month against one
        // worker's (1 when splitting adds no work).
        state.counters["processador_4_sobre_1"] = Mediana(p4) / Mediana(p1);
    } catch (const std::exception& e) {
        Falha(state, e.what());
    }
}
BENCHMARK(BM_MesProcessos)->Name("MesProcessos")->Arg(1000)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);

// The statements of one 4 workers' month, by the thread that ran them (the caller's and each
// worker's), from an untimed month.
std::vector<std::vector<std::string>> TextosPorThread(const std::string& prBanco) {
    gPorThread.clear();
    gPorThreadAtivo = true;
    try {
        ExecutaMes(prBanco, 4);
    } catch (...) {
        gPorThreadAtivo = false;
        throw;
    }
    gPorThreadAtivo = false;
    std::vector<std::vector<std::string>> r;
    for (auto& [t, v] : gPorThread) r.push_back(std::move(v));
    gPorThread.clear();
    return r;
}

// prGrupos replayed with the client library alone, each on an attachment of its own in a thread
// of its own, all at once; or, with prUma, one after another on one attachment. Every statement
// is prepared before the stopwatch starts (the month's data layer shares a prepared form among
// texts that differ only in literals): what is timed is the engine running them and the rows
// fetched, every column kept. Answers the statements left out (those with parameters).
int64_t RepeteBruto(const std::string& prBanco, const std::vector<std::vector<std::string>>& prGrupos, bool prUma,
                    TCronometro& prCronometro) {
    using namespace Firebird;
    struct TPreparada {
        IStatement* St;
        IMessageMetadata* Saida;   // null when it returns no rows
    };
    struct TLado {
        std::unique_ptr<TConexaoBruta> B;
        ITransaction* Tra = nullptr;
        std::vector<TPreparada> Ps;
    };
    std::vector<TLado> lados(prUma ? 1 : prGrupos.size());
    int64_t semValores = 0;
    for (size_t g = 0; g < prGrupos.size(); ++g) {
        TLado& l = lados[prUma ? 0 : g];
        if (!l.B) {
            l.B = std::make_unique<TConexaoBruta>(prBanco);
            l.Tra = l.B->Inicia();
        }
        for (const std::string& t : prGrupos[g]) {
            if (t.find('?') != std::string::npos) {   // cannot run without its values
                ++semValores;
                continue;
            }
            IStatement* st =
                l.B->Att->prepare(&l.B->St, l.Tra, 0, t.c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
            IMessageMetadata* m = st->getOutputMetadata(&l.B->St);
            if (m->getCount(&l.B->St) == 0) {
                m->release();
                m = nullptr;
            }
            l.Ps.push_back({st, m});
        }
    }
    std::exception_ptr erro;
    std::mutex trava;
    const auto Executa = [&](TLado& l) {
        try {
            for (const TPreparada& p : l.Ps)
                if (p.Saida)
                    LeBruta(*l.B, l.Tra, p.St, p.Saida);
                else
                    p.St->execute(&l.B->St, l.Tra, nullptr, nullptr, nullptr, nullptr);
        } catch (...) {
            std::lock_guard<std::mutex> g(trava);
            if (!erro) erro = std::current_exception();
        }
    };
    prCronometro.Inicia();
    if (prUma) {
        Executa(lados[0]);
    } else {
        std::vector<std::thread> ts;
        for (TLado& l : lados) ts.emplace_back([&, p = &l] { Executa(*p); });
        for (std::thread& t : ts) t.join();
    }
    for (TLado& l : lados) {
        for (const TPreparada& p : l.Ps) {
            if (p.Saida) p.Saida->release();
            p.St->free(&l.B->St);
        }
        l.Tra->commit(&l.B->St);
    }
    if (erro) std::rethrow_exception(erro);
    return semValores;
}

// The ceiling of MesProcessos: the very statements of a 4 workers' month, replayed with the
// client library alone, the caller's and each worker's on an attachment of their own all at once
// ("nosso"), against all of them on one attachment ("bruto"). The speed-up the engine itself
// gives those reads on this machine, whatever our side does.
void BM_MesProcessosBruto(benchmark::State& state) {
    const int n = int(state.range(0));
    try {
        const std::string banco = BancoMes(n);
        const std::vector<std::vector<std::string>> grupos = TextosPorThread(banco);
        int64_t semValores = 0;
        Intercala(
            state, [&](TCronometro& c) { semValores = RepeteBruto(banco, grupos, false, c); },
            [&](TCronometro& c) { RepeteBruto(banco, grupos, true, c); }, 3, true);
        state.counters["colaboradores"] = double(n);
        state.counters["attachments"] = double(grupos.size());
        state.counters["aceleracao_4"] = state.counters["bruto_ms"] / state.counters["nosso_ms"];
        size_t textos = 0;
        for (const auto& g : grupos) textos += g.size();
        state.counters["instrucoes"] = double(textos);
        state.counters["instrucoes_sem_valores"] = double(semValores);
    } catch (const std::exception& e) {
        Falha(state, e.what());
    }
}
BENCHMARK(BM_MesProcessosBruto)->Name("MesProcessosBruto")->Arg(10000)->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);

// ---------------------------------------------------------------- a fresh process

// The peak resident memory of this process so far, in KB.
long PicoKB() {
    std::ifstream f("/proc/self/status");
    std::string l;
    while (std::getline(f, l))
        if (l.rfind("VmHWM:", 0) == 0) return std::atol(l.c_str() + 6);
    return 0;
}

// The child's side: "mes:N:months:path". The database opened, the peak before the first month and
// after it, and each month's time, on standard output.
int FilhoMes(const std::string& prArg) {
    std::istringstream in(prArg);
    std::string n, meses, banco;
    std::getline(in, n, ':');
    std::getline(in, meses, ':');
    std::getline(in, banco);
    OpenHostDatabase(banco);
    const long antes = PicoKB();
    for (int i = 0; i < std::atoi(meses.c_str()); ++i) {
        const TMedidaMes m = ExecutaMes(banco, 1);
        if (i == 0) std::printf("pico_antes_kb %ld\npico_depois_kb %ld\n", antes, PicoKB());
        // The dataset blocks kept for the next month once this one ended.
        std::printf("reserva_kb %.0f\n", double(MemoriaReservadaDataSets()) / 1024);
        std::printf("mes_ms %.3f\ncpu_ms %.3f\ncolaboradores %lld\nerros %lld\n", m.Segundos * 1e3,
                    m.Processador * 1e3, (long long)m.Colaboradores, (long long)m.Erros);
    }
    CloseHostDatabase();
    return 0;
}

// A month's reference handed to a child process in a file: the load's texts, then the result
// rows.
void GravaReferencia(const TReferenciaBruta& prRef, const std::string& prArquivo) {
    std::ofstream f(prArquivo, std::ios::binary | std::ios::trunc);
    const auto Num = [&](uint64_t v) { f.write(reinterpret_cast<const char*>(&v), sizeof v); };
    Num(prRef.Textos.size());
    for (const std::string& t : prRef.Textos) {
        Num(t.size());
        f.write(t.data(), std::streamsize(t.size()));
    }
    Num(prRef.Linhas.size());
    f.write(reinterpret_cast<const char*>(prRef.Linhas.data()),
            std::streamsize(prRef.Linhas.size() * sizeof(TLinhaMes)));
    if (!f) throw std::runtime_error("could not write " + prArquivo);
}

TReferenciaBruta LeReferencia(const std::string& prArquivo) {
    std::ifstream f(prArquivo, std::ios::binary);
    const auto Num = [&] {
        uint64_t v = 0;
        f.read(reinterpret_cast<char*>(&v), sizeof v);
        return v;
    };
    TReferenciaBruta r;
    r.Textos.resize(Num());
    for (std::string& t : r.Textos) {
        t.resize(Num());
        f.read(t.data(), std::streamsize(t.size()));
    }
    r.Linhas.resize(Num());
    f.read(reinterpret_cast<char*>(r.Linhas.data()), std::streamsize(r.Linhas.size() * sizeof(TLinhaMes)));
    if (!f) throw std::runtime_error("could not read " + prArquivo);
    return r;
}

// The child's side of the raw month: "bruto:months:reference:path". The attachment made (as the
// month's child opens its database, untimed), then each month's time and its fetch's alone.
int FilhoBruto(const std::string& prArg) {
    std::istringstream in(prArg);
    std::string meses, arquivo, banco;
    std::getline(in, meses, ':');
    std::getline(in, arquivo, ':');
    std::getline(in, banco);
    const TReferenciaBruta ref = LeReferencia(arquivo);
    TConexaoBruta b(banco);
    for (int i = 0; i < std::atoi(meses.c_str()); ++i) {
        int64_t semBruto = 0;
        double busca = 0;
        const double t0 = Agora();
        MesBruto(b, ref, semBruto, &busca);
        std::printf("mes_ms %.3f\nbusca_ms %.3f\n", (Agora() - t0) * 1e3, busca * 1e3);
    }
    return 0;
}

// Starts this program again with the request and answers its standard output.
std::string ExecutaComoFilho(const std::string& prPedido) {
    int p[2];
    if (pipe(p) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, p[1], 1);
    posix_spawn_file_actions_addclose(&acoes, p[0]);
    std::vector<std::string> env = {"ONDREL_BENCH_FILHO=" + prPedido};
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "ONDREL_BENCH_FILHO=", 19) != 0) env.push_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char nome[] = "ondrel_bench";
    char* argv[] = {nome, nullptr};
    pid_t pid;
    const int erro = posix_spawn(&pid, "/proc/self/exe", &acoes, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&acoes);
    close(p[1]);
    if (erro != 0) {
        close(p[0]);
        throw std::runtime_error("posix_spawn: " + std::string(std::strerror(erro)));
    }
    std::string saida;
    char buf[4096];
    ssize_t k;
    while ((k = read(p[0], buf, sizeof buf)) > 0) saida.append(buf, size_t(k));
    close(p[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the child process failed (status " + std::to_string(status) + "): " + saida);
    return saida;
}

// The output of a child as lists of values by name, in the order printed.
std::map<std::string, std::vector<double>> Valores(const std::string& prSaida) {
    std::map<std::string, std::vector<double>> v;
    std::istringstream saida(prSaida);
    std::string chave;
    double valor;
    while (saida >> chave >> valor) v[chave].push_back(valor);
    return v;
}

// Children of each side run one after the other, alternating.
constexpr int kFilhosNovo = 5;

void BM_MesProcessoNovo(benchmark::State& state) {
    const int n = int(state.range(0)), salarios = int(state.range(1));
    try {
        const std::string banco = BancoMes(n, false, salarios);
        // The raw side's statements and rows, from an untimed month of this process.
        const std::string arquivoRef = banco + ".ref";
        GravaReferencia(Referencia(banco), arquivoRef);
        Limpezas().push_back([arquivoRef] { std::remove(arquivoRef.c_str()); });
        // The children attach the embedded database file: this process lets it go first.
        CloseHostDatabase();
        const int meses = n >= 50000 ? 2 : 3;
        const std::string sufixo = std::to_string(meses) + ":";
        // Per child: the first month, the median of the warm ones; ours and raw (whole, fetch).
        std::vector<double> primeiro, quente, picos, reservas, bPrimeiro, bQuente, bPrimeiroBusca, bQuenteBusca,
            cpuPrimeiro;
        const auto Quentes = [](const std::vector<double>& v) {
            return Mediana(std::vector<double>(v.begin() + 1, v.end()));
        };
        // The company with a salary history (the processor-time probe): three children, to keep the
        // run to a few minutes at 50,000.
        const int filhos = salarios > 1 ? 3 : kFilhosNovo;
        for (auto _ : state) {
            for (int i = 0; i < filhos; ++i) {
                auto v = Valores(ExecutaComoFilho("mes:" + std::to_string(n) + ":" + sufixo + banco));
                if (v["mes_ms"].size() != size_t(meses)) throw std::runtime_error("the child reported no month");
                if (v["colaboradores"].empty() || v["colaboradores"].front() != n)
                    throw std::runtime_error("wrong employee count");
                primeiro.push_back(v["mes_ms"].front());
                cpuPrimeiro.push_back(v["cpu_ms"].front());
                quente.push_back(Quentes(v["mes_ms"]));
                picos.push_back(v["pico_depois_kb"].front() - v["pico_antes_kb"].front());
                reservas.push_back(v["reserva_kb"].front());
                auto b = Valores(ExecutaComoFilho("bruto:" + sufixo + arquivoRef + ":" + banco));
                if (b["mes_ms"].size() != size_t(meses)) throw std::runtime_error("the raw child reported no month");
                bPrimeiro.push_back(b["mes_ms"].front());
                bQuente.push_back(Quentes(b["mes_ms"]));
                bPrimeiroBusca.push_back(b["busca_ms"].front());
                bQuenteBusca.push_back(Quentes(b["busca_ms"]));
            }
            state.SetIterationTime(Mediana(primeiro) / 1e3);
        }
        const double pico = Mediana(picos), p1 = Mediana(primeiro), pq = Mediana(quente);
        // The peak and the cost per employee of each size run so far: what each employee more adds
        // over the next smaller company's, without the month's fixed part (engine cache,
        // statements, catalogue), and a larger company's cost per employee against 10,000's.
        static std::map<int, double> picosPorN;
        static std::map<int, std::pair<double, double>> usPorN;
        // The first month's processor time (every thread) per employee, by salary rows and size.
        static std::map<std::pair<int, int>, double> cpuPorN;
        if (salarios <= 1) {
            picosPorN[n] = pico;
            usPorN[n] = {p1 * 1e3 / double(n), pq * 1e3 / double(n)};
        }
        const double cpu = cpuPorN[{salarios, n}] = Mediana(cpuPrimeiro) * 1e3 / double(n);
        state.counters["salarios_por_colab"] = double(std::max(salarios, 1));
        state.counters["primeiro_cpu_us_por_colab"] = cpu;
        if (n > 10000 && cpuPorN.count({salarios, 10000}))
            state.counters["primeiro_cpu_sobre_10000"] = cpu / cpuPorN[{salarios, 10000}];
        state.counters["colaboradores"] = double(n);
        state.counters["pico_kb_por_colab"] = pico / double(n);
        auto menor = picosPorN.lower_bound(n);
        if (salarios <= 1 && menor != picosPorN.begin()) {
            --menor;
            state.counters["pico_kb_por_colab_marginal"] = (pico - menor->second) / double(n - menor->first);
        }
        state.counters["pico_mes_mb"] = pico / 1024;
        state.counters["primeiro_mes_ms"] = p1;
        state.counters["mes_quente_ms"] = pq;
        state.counters["primeiro_us_por_colab"] = p1 * 1e3 / double(n);
        state.counters["quente_us_por_colab"] = pq * 1e3 / double(n);
        if (salarios <= 1 && n > 10000 && usPorN.count(10000)) {
            state.counters["primeiro_custo_sobre_10000"] = usPorN[n].first / usPorN[10000].first;
            state.counters["quente_custo_sobre_10000"] = usPorN[n].second / usPorN[10000].second;
        }
        state.counters["primeiro_sobre_quente"] = p1 / pq;
        state.counters["reserva_mb"] = Mediana(reservas) / 1024;
        // The raw side in a fresh process: its first and warm months, whole and fetch alone.
        state.counters["bruto_primeiro_ms"] = Mediana(bPrimeiro);
        state.counters["bruto_quente_ms"] = Mediana(bQuente);
        state.counters["bruto_primeiro_busca_ms"] = Mediana(bPrimeiroBusca);
        state.counters["bruto_quente_busca_ms"] = Mediana(bQuenteBusca);
        state.counters["razao_primeiro"] = p1 / Mediana(bPrimeiro);
        state.counters["razao_quente"] = pq / Mediana(bQuente);
        state.counters["razao_primeiro_busca"] = p1 / Mediana(bPrimeiroBusca);
        state.counters["razao_quente_busca"] = pq / Mediana(bQuenteBusca);
    } catch (const std::exception& e) {
        Falha(state, e.what());
    }
}
// The second argument: salary rows per employee (0: the generated company's one row, every fourth
// with a raise in the month).
BENCHMARK(BM_MesProcessoNovo)->Name("MesProcessoNovo")->Args({1000, 0})->Args({10000, 0})->Args({50000, 0})
    ->Args({10000, 5})->Args({50000, 5})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int ExecutaFilho(const std::string& prPedido) {
    try {
        if (prPedido.rfind("mes:", 0) == 0) return FilhoMes(prPedido.substr(4));
        if (prPedido.rfind("bruto:", 0) == 0) return FilhoBruto(prPedido.substr(6));
        std::fprintf(stderr, "Pedido desconhecido: %s\n", prPedido.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 1;
}

}  // namespace ondrel::bench
