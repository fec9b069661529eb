// The month of a generated company over several workers against one worker, embedded and on a
// Firebird server (a private one started on loopback by scripts/fbserver.sh), and one worker on
// the server against the same month embedded. The company: 2,000 employees on the
// demonstration's pay items (salary, absences, family allowance, day-care, INSS, IRRF, FGTS) and
// legal tables, every third absent a day and two hours, every tenth on a leave across the month,
// every second with two dependants. Each month hands its employees to a callback, as a host that
// writes as it goes does. "aceleracao" is the one-worker month's median over the split month's;
// embedded, "cpu_nosso_ms" and "cpu_bruto_ms" are the processor time of one split month and of
// one single-worker month (on a busy machine the workers wait for cores: the work they do is the
// figure that does not depend on it).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "host/uDemo.h"
#include "host/uHost.h"
#include "host/uSchemaLoader.h"
#include "parser/uCalculoMes.h"

using namespace ondrel;

namespace {

constexpr int kCompetencia = 202403;
constexpr int kEmpresa = 2;
constexpr int kColaboradores = 2000;

// Company 2 on company 1's pay items and links to the legal tables.
std::vector<std::string> EmpresaProcessos() {
    const std::string n = std::to_string(kColaboradores);
    return {
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Empresa 2')",
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (2, 190001, 'Empresa 2')",
        "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDFECHAMESEMP) values (2, 190001, 0)",
        "insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODINSS, BDCODIR) values (2, 190001, 1, 1)",
        "insert into KRHF_EMP_TVSEMP (BDCODEMP, BDCODVER, BDANOINIVSEMP, BDMESINIVSEMP, BDFORMULAREFEMP, "
        "BDFORMULAVALEMP) select 2, BDCODVER, BDANOINIVSEMP, BDMESINIVSEMP, BDFORMULAREFEMP, BDFORMULAVALEMP from "
        "KRHF_EMP_TVSEMP where BDCODEMP = 1",
        "update or insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT) values (1, 'Auxílio doença', 1) "
        "matching (BDCODSIT)",
        "execute block as declare i integer = 1; declare k integer; declare adm date; begin while (i <= " + n +
            ") do begin adm = dateadd(mod(i, 2000) day to date '2015-01-05'); "
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDSEXOCOL) values (2, :i, 0, "
            ":adm, mod(:i, 2)); "
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDSEXOCOL) values (2, :i, 200001, "
            "'Colaborador ' || :i, mod(:i, 2)); "
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values (2, :i, :adm, "
            "1, 1); "
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASMENSAISCOL, BDHORASSEMANAISCOL, "
            "BDHORASDIARIASCOL) values (2, :i, 200001, 220, 44, 7.3333); "
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL, BDCONTRCOL) values (2, "
            ":i, :adm, 1500 + mod(:i, 50) * 100, 0); "
            "if (mod(:i, 2) = 0) then begin k = 1; while (k <= 2) do begin "
            "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (2, :i, :k); "
            "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDNOMEDPN, BDDATANASCDPN, "
            "BDPARENESCODPN, BDSALFAMDPN, BDDEPIRDPN) values (2, :i, :k, 190001, 'Dependente', "
            "dateadd(-(:k * 4) year to date '2024-03-10'), 0, 'TRUE', 'TRUE'); k = k + 1; end end "
            "if (mod(:i, 3) = 0) then begin "
            "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
            "BDTIPODESCFAL, BDTIPODSRFAL, BDINDEVIDAFAL) values (2, :i, 202403, '2024-03-05', 1, 7.3333, 0, 0, "
            "'FALSE'); "
            "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
            "BDTIPODESCFAL, BDTIPODSRFAL, BDINDEVIDAFAL) values (2, :i, 202403, '2024-03-13', 1, 2, 1, 0, 'FALSE'); end "
            "if (mod(:i, 10) = 0) then "
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT) "
            "values (2, :i, '2024-02-20', 1, '2024-02-20', '2024-04-10'); "
            "i = i + 1; end end"};
}

// The demonstration (company 1, its pay items and the legal tables of 2024) and company 2, on the
// open host database.
void EscreveEmpresas() {
    WP_REFERENCIA = kCompetencia;
    std::FILE* nada = std::fopen("/dev/null", "w");
    const int falhas = ExecutaDemo(nada, nada, true);
    std::fclose(nada);
    if (falhas) throw Exception("A demonstração não foi gravada.");
    const std::string erro = TDAOFactory::Executa_Script(EmpresaProcessos());
    if (!erro.empty()) throw Exception(erro);
}

// The server's password, given to the host's connections through the environment only while the
// server's database is open: with a password, an embedded path that the engine refuses goes on to
// a server on the machine, which finds the file held by this process.
std::string& SenhaServidor() {
    static std::string s;
    return s;
}

const std::string& BancoEmbutido() {
    static bool escrito = false;
    ::unsetenv("ONDREL_DB_PASSWORD");
    const std::string& b = bench::BancoBench("mesprocessos", {});
    if (!escrito) {
        EscreveEmpresas();
        escrito = true;
        // An attachment of its own keeps the database open in the engine while the host's
        // modules go to the server and come back: the engine does not reopen a file it is still
        // closing.
        static TFBConnection aberto(HostConnectionParams(b));
        aberto.Connect();
        bench::Limpezas().insert(bench::Limpezas().begin(), [] { aberto.Disconnect(); });
    }
    return b;
}

// The same database on a private server: made once, opened as the host database on each call.
const std::string& BancoServidor() {
    static std::string banco;
    if (!banco.empty()) {
        ::setenv("ONDREL_DB_PASSWORD", SenhaServidor().c_str(), 1);
        OpenHostDatabase(banco);
        return banco;
    }
    namespace fs = std::filesystem;
    const std::string script = (fs::path(DefaultSchemaDir()).parent_path() / "scripts" / "fbserver.sh").string();
    const std::string dir =
        (fs::temp_directory_path() / ("ondrel-bench-servidor-" + std::to_string(::getpid()))).string();
    // The server lives no longer than this process; the script chooses its port.
    const auto cita = [](const std::string& s) {
        std::string r = "'";
        for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return r + "'";
    };
    std::FILE* p = ::popen(
        ("bash " + cita(script) + " start " + cita(dir) + " 0 " + std::to_string(::getpid())).c_str(), "r");
    char buf[128] = {0};
    std::string senha = p && std::fgets(buf, sizeof buf, p) ? buf : "";
    if (!p || ::pclose(p) != 0 || senha.empty()) throw Exception("O servidor Firebird do benchmark não iniciou.");
    while (!senha.empty() && (senha.back() == '\n' || senha.back() == '\r')) senha.pop_back();
    SenhaServidor() = senha;
    ::setenv("ONDREL_DB_PASSWORD", senha.c_str(), 1);
    int porta = 0;
    std::ifstream(dir + "/server.port") >> porta;
    bench::Limpezas().push_back([script, dir, cita] {
        CloseHostDatabase();
        std::system(("bash " + cita(script) + " stop " + cita(dir)).c_str());
    });
    banco = "127.0.0.1/" + std::to_string(porta) + ":" + dir + "/mes.fdb";
    CreateDatabaseFromSchema(banco, DefaultSchemaDir(), false);
    OpenHostDatabase(banco);
    EscreveEmpresas();
    return banco;
}

// The month of company 2 over prProcessos workers, each employee handed to a callback.
void Mes(int prProcessos) {
    TOpcoesCalculoMes o;
    o.Processos = prProcessos;
    int n = 0;
    o.AoCalcular = [&](TColaboradorMes&& c) { n += !c.Verbas.empty(); };
    CalculaMes(kEmpresa, kCompetencia, o);
    if (n != kColaboradores) throw Exception("O mês teve " + IntToStr(n) + " colaboradores.");
}

// The processor time of this process (every thread) in milliseconds.
double CpuMs() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return (double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

void Aceleracao(benchmark::State& state) {
    state.counters["aceleracao"] = state.counters["nosso_ms"] > 0
                                       ? double(state.counters["bruto_ms"]) / double(state.counters["nosso_ms"])
                                       : 0;
    state.counters["colaboradores"] = kColaboradores;
}

// Ours: the month over 4 workers; raw: the same month on one (the caller's connection).
void BM_MesProcessos_Embutido(benchmark::State& state) {
    BancoEmbutido();
    // The engine's pages, the caller's and the workers' prepared statements warm.
    Mes(1);
    Mes(int(state.range(0)));
    bench::Intercala(
        state, [&](bench::TCronometro&) { Mes(int(state.range(0))); }, [](bench::TCronometro&) { Mes(1); }, 5);
    Aceleracao(state);
    // Embedded, the engine works on the workers' threads: the processor time of one more month on
    // each side says what splitting costs in work, apart from how many cores the machine spares.
    double c0 = CpuMs();
    Mes(int(state.range(0)));
    double c1 = CpuMs();
    Mes(1);
    double c2 = CpuMs();
    state.counters["cpu_nosso_ms"] = c1 - c0;
    state.counters["cpu_bruto_ms"] = c2 - c1;
}
BENCHMARK(BM_MesProcessos_Embutido)->Arg(4)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MesProcessos_Servidor(benchmark::State& state) {
    BancoServidor();
    Mes(1);
    Mes(int(state.range(0)));
    bench::Intercala(
        state, [&](bench::TCronometro&) { Mes(int(state.range(0))); }, [](bench::TCronometro&) { Mes(1); }, 5);
    Aceleracao(state);
}
BENCHMARK(BM_MesProcessos_Servidor)->Arg(4)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ours: one worker on the server; raw: the same month embedded. Each side opens its database and
// calculates a month untimed first, so both are warm.
void BM_MesServidor_vs_Embutido(benchmark::State& state) {
    BancoEmbutido();
    BancoServidor();
    bench::Intercala(
        state,
        [](bench::TCronometro& c) {
            BancoServidor();
            Mes(1);
            c.Inicia();
            Mes(1);
        },
        [](bench::TCronometro& c) {
            BancoEmbutido();
            Mes(1);
            c.Inicia();
            Mes(1);
        });
    state.counters["colaboradores"] = kColaboradores;
}
BENCHMARK(BM_MesServidor_vs_Embutido)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
