// The `ondrel` command: the host program's main job on a database (embedded by default).
// Exit codes: 0 success, 1 a failure while working (told on stderr), 2 a usage error, 74 an output
// that could not be written, 128 + N a stop by signal N (INT, TERM, HUP, QUIT; one ignored when the
// command started stays ignored).
// The work runs in a child process that the command watches: the embedded engine runs in the
// process that opens the database, and a damaged file can make it die by a signal; a stop ends
// the work at once, and a work that does not end is killed.
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "framework/DateUtils.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"
#include "framework/uObjectDAO.h"
#include "framework/uString_QEV.h"
#include "host/uDemo.h"
#include "host/uHost.h"
#include "host/uSchemaLoader.h"
#include "parser/uCalculoMes.h"

using namespace ondrel;
namespace fs = std::filesystem;

namespace {

const char* const kBancoPadrao = "var/ondrel.fdb";

// The exit code of a run whose output could not be written (EX_IOERR of sysexits.h).
constexpr int kSaidaNaoEscrita = 74;

const char* const kUso =
    "Uso: ondrel [--database CAMINHO] [--create] [--demo] [--empresa N] [--competencia AAAAMM]\n"
    "            [--processos N] [--tabelas]\n"
    "     ondrel --create-template CAMINHO\n"
    "     ondrel --help\n"
    "\n"
    "Abre um banco de dados do Ondrel, mostra a empresa de demonstração e calcula o mês de uma\n"
    "empresa (as fórmulas das verbas de cada colaborador, sem gravar nada).\n"
    "\n"
    "Opções:\n"
    "  --database CAMINHO  o banco de dados: um arquivo (Firebird embutido, um processo por vez)\n"
    "                      ou, num servidor Firebird, \"servidor:caminho\" ou\n"
    "                      \"servidor/porta:caminho\". Sem esta opção: var/ondrel.fdb, criado\n"
    "                      (com a demonstração) quando ainda não existe; a pasta var/ precisa\n"
    "                      existir.\n"
    "  --create            cria o banco de dados a partir do esquema (também num servidor);\n"
    "                      recusa um arquivo que já existe e uma pasta que não existe.\n"
    "  --demo              grava a empresa de demonstração (código 1) e seus colaboradores,\n"
    "                      só o que falta; nada grava se a empresa 1 for outra empresa.\n"
    "  --empresa N         a empresa do cálculo do mês (o código dela); sem esta opção, a\n"
    "                      empresa de demonstração, quando está cadastrada.\n"
    "  --competencia AAAAMM\n"
    "                      a competência do cálculo do mês (por exemplo 202403; anos de 1900\n"
    "                      a 2999); sem esta opção, o mês corrente.\n"
    "  --processos N       calcula o mês em N processos paralelos, cada um com sua conexão ao\n"
    "                      banco de dados e sua parte dos colaboradores (o resultado é o mesmo);\n"
    "                      sem esta opção, um por núcleo do computador, cada um com 200\n"
    "                      colaboradores pelo menos.\n"
    "  --tabelas           lista também as tabelas e visões com o número de linhas de cada uma.\n"
    "  --create-template CAMINHO\n"
    "                      para os testes: cria o banco de dados modelo, sem gravação\n"
    "                      forçada; recusa um caminho que já existe.\n"
    "  --help              mostra esta ajuda.\n"
    "\n"
    "Cada opção vale uma vez. No cálculo, \"-\" marca um desconto e \"*\" uma verba informativa,\n"
    "que fica fora dos totais; verbas com referência e valor zerados não são mostradas. Um\n"
    "colaborador com verba cuja fórmula falhou fica sem totais e fora dos totais da empresa.\n"
    "Usuário e senha do banco: variáveis ONDREL_DB_USER (padrão SYSDBA) e ONDREL_DB_PASSWORD.\n"
    "Códigos de saída: 0 sucesso, 1 falha durante o trabalho, 2 uso incorreto, 74 saída padrão\n"
    "fechada ou que não pôde ser escrita, 128 + N interrompido pelo sinal N (130 com Ctrl-C, SIGINT;\n"
    "143 com SIGTERM). Um sinal ignorado ao iniciar (nohup) continua ignorado.\n";

struct TOpcoes {
    std::string Banco;      // empty: the default path
    bool Cria = false;
    bool Demo = false;
    std::string Modelo;     // --create-template
    bool Ajuda = false;
    int Competencia = 0;    // yyyymm; 0: the current month
    int Empresa = 0;        // 0: the demonstration company
    bool Tabelas = false;
    int Processos = 0;      // 0: one per core of the machine
};

// Raised for a usage error (exit 2).
struct EUso {
    std::string Mensagem;
};

bool SoDigitos(const std::string& v) { return !v.empty() && v.find_first_not_of("0123456789") == std::string::npos; }

TOpcoes LeOpcoes(int argc, char** argv) {
    TOpcoes o;
    std::vector<std::string> dadas;   // options seen, by their long name
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        std::string nome = a == "-h" ? "--help" : a;
        auto argumento = [&](const std::string& prFalta) -> std::string {
            if (i + 1 >= argc) throw EUso{"a opção " + a + " precisa de " + prFalta};
            std::string v = argv[++i];
            if (v.empty()) throw EUso{"a opção " + a + " precisa de " + prFalta};
            return v;
        };
        static const char* const kConhecidas[] = {"--help",      "--database",    "--create",
                                                 "--demo",      "--empresa",     "--competencia",
                                                 "--processos", "--tabelas",     "--create-template"};
        if (std::find(std::begin(kConhecidas), std::end(kConhecidas), nome) == std::end(kConhecidas))
            throw EUso{"opção desconhecida: " + a};
        if (std::find(dadas.begin(), dadas.end(), nome) != dadas.end())
            throw EUso{"a opção " + nome + " foi dada mais de uma vez"};
        dadas.push_back(nome);
        if (nome == "--help") o.Ajuda = true;
        else if (nome == "--database") o.Banco = argumento("um caminho");
        else if (nome == "--create") o.Cria = true;
        else if (nome == "--demo") o.Demo = true;
        else if (nome == "--tabelas") o.Tabelas = true;
        else if (nome == "--create-template") o.Modelo = argumento("um caminho");
        else if (nome == "--empresa") {
            std::string v = argumento("um código de empresa");
            // Company codes are positive integers of the database (at most 9 digits here).
            if (!SoDigitos(v) || v.size() > 9 || std::stoi(v) == 0)
                throw EUso{"código de empresa inválido: \"" + v + "\" (use um número, por exemplo 1)"};
            o.Empresa = std::stoi(v);
        } else if (nome == "--competencia") {
            std::string v = argumento("um mês no formato AAAAMM");
            if (v.size() != 6 || !SoDigitos(v) || !CompetenciaValida(std::stoll(v))) {
                // What is out of range, when the text has the format: the month, the year, or both.
                std::string limites;
                if (v.size() == 6 && SoDigitos(v)) {
                    const bool mes = v.substr(4) < "01" || v.substr(4) > "12";
                    const bool ano = v.substr(0, 4) < "1900" || v.substr(0, 4) > "2999";
                    if (mes) limites = "; meses de 01 a 12";
                    if (ano) limites += mes ? " e anos de 1900 a 2999" : "; anos de 1900 a 2999";
                }
                throw EUso{"competência inválida: \"" + v + "\" (use AAAAMM, por exemplo 202403" + limites + ")"};
            }
            o.Competencia = std::stoi(v);
        } else if (nome == "--processos") {
            std::string v = argumento("um número de processos");
            if (!SoDigitos(v) || v.size() > 3 || std::stoi(v) == 0)
                throw EUso{"número de processos inválido: \"" + v + "\" (use um número de 1 a 999, por exemplo 4)"};
            o.Processos = std::stoi(v);
        }
    }
    if (!o.Modelo.empty())
        for (const std::string& d : dadas)
            if (d != "--create-template" && d != "--help") throw EUso{"--create-template não se combina com " + d};
    return o;
}

// Creates a database from the schema (below).
void CriaBanco(const std::string& prBanco, bool prGravacaoForcada, bool prDemo = false);

int CriaModelo(const std::string& prCaminho) {
    // A throw-away copy for tests: no forced writes. Like any creation it refuses an existing
    // path; the test run removes its previous template itself.
    CriaBanco(prCaminho, false);
    std::printf("Banco de dados modelo criado: %s\n", prCaminho.c_str());
    return 0;
}

void ListaTabelas() {
    TSQLMGRDoPool sql;
    sql->CommandText(
        "select trim(r.rdb$relation_name) as NOME, "
        "case when r.rdb$view_blr is null then 'tabela' else 'visão' end as TIPO "
        "from rdb$relations r where coalesce(r.rdb$system_flag, 0) = 0 order by 1");
    if (sql->RecordCount() == 0) {
        std::printf("Nenhuma tabela ou visão.\n");
        return;
    }
    std::printf("%d %s:\n", sql->RecordCount(), sql->RecordCount() == 1 ? "tabela ou visão" : "tabelas e visões");
    for (sql->First(); !sql->Eof(); sql->Next()) {
        std::string nome = sql->FN("NOME").AsString();
        TSQLMGRDoPool cnt;
        cnt->CommandText("select count(*) as N from \"" + TString_QEV::GetStrTran(nome, "\"", "\"\"") + "\"");
        int linhas = cnt->FieldByName("N").AsInteger();
        // Padded by characters: "visão" is one byte longer than it looks.
        std::printf("  %s %s %6d %s\n", TString_QEV::GetPreencheDireita(nome, 40).c_str(),
                    TString_QEV::GetPreencheDireita(sql->FN("TIPO").AsString(), 7).c_str(), linhas,
                    linhas == 1 ? "linha" : "linhas");
    }
}

// The engine's code of a server that could not be reached (isc_network_error).
constexpr intptr_t kErroDeRedeFirebird = 335544721;

// "servidor:caminho" or "servidor/porta:caminho": the server and its port (3050 unless given).
std::string ServidorEPorta(const std::string& prBanco) {
    const std::string servidor = prBanco.substr(0, prBanco.find(':'));
    const size_t barra = servidor.find('/');
    if (barra == std::string::npos) return servidor + ", porta 3050";
    return servidor.substr(0, barra) + ", porta " + servidor.substr(barra + 1);
}

// What the command says of an engine error: the database it came from; for a server that refused
// the login, the variables of user and password; for the embedded engine's lock folder of another
// user, how to point it elsewhere; for an embedded file that another process holds, how several
// processes share a database.
std::string MensagemDoBanco(const EFBError& e, const std::string& prBanco) {
    if (e.LoginRefused()) {
        const char* senha = std::getenv("ONDREL_DB_PASSWORD");
        const std::string usuario = HostConnectionParams(prBanco).User;
        return "O servidor do banco de dados " + prBanco + " recusou o usuário " + usuario +
               (senha && *senha ? " com a senha da variável ONDREL_DB_PASSWORD: confira a senha"
                                : " sem senha: defina a senha na variável ONDREL_DB_PASSWORD") +
               " (e o usuário na variável ONDREL_DB_USER, padrão SYSDBA).";
    }
    if (e.SystemCallFailed()) {
        // The embedded engine keeps its locks in one folder for every process of the machine
        // (FIREBIRD_LOCK, else /tmp/firebird), made by whoever ran it first with that user's rights.
        const char* trava = std::getenv("FIREBIRD_LOCK");
        // the engine's own default, fixed when it was built: named here to explain, never created
        const std::string pasta = trava && *trava ? trava : "/tmp/firebird";
        struct stat st {};
        if (::access(pasta.c_str(), R_OK | W_OK | X_OK) != 0 && ::stat(pasta.c_str(), &st) == 0 &&
            st.st_uid != ::geteuid()) {
            const passwd* pw = ::getpwuid(st.st_uid);
            return "A pasta de travas do Firebird embutido, " + pasta + ", pertence a outro usuário (" +
                   (pw ? std::string(pw->pw_name) : std::to_string(st.st_uid)) +
                   ") e este usuário não pode usá-la (acontece quando root ou o servidor Firebird usa o Firebird "
                   "embutido primeiro). Aponte a variável FIREBIRD_LOCK para uma pasta sua, a mesma para todos os "
                   "programas que abrem este banco de dados; por exemplo: mkdir -p ~/firebird-trava; export "
                   "FIREBIRD_LOCK=~/firebird-trava";
        }
    }
    if (IsRemoteDatabasePath(prBanco) && e.HasCode(kErroDeRedeFirebird))
        return "Não foi possível conectar ao servidor do banco de dados " + prBanco + " (" + ServidorEPorta(prBanco) +
               "): nenhum servidor Firebird respondeu. Confira se o servidor está em execução e aceita conexões "
               "nessa porta, e o servidor e a porta dados em --database (servidor/porta:caminho).";
    if (e.InUseByAnotherProcess())
        return "O banco de dados " + prBanco +
               " está em uso por outro processo: o Firebird embutido abre um arquivo para um só processo. "
               "Para usá-lo em vários processos ao mesmo tempo, sirva-o por um servidor Firebird e use "
               "--database servidor:" + prBanco + " (ou servidor/porta:" + prBanco + ").";
    return e.Message;
}

// The user that owns a file, by name when it has one.
std::string DonoDe(const struct stat& prSt) {
    const passwd* pw = ::getpwuid(prSt.st_uid);
    return pw ? std::string(pw->pw_name) : std::to_string(prSt.st_uid);
}

// What the engine would refuse in its own words (in English) about a local database, told before
// it is opened, with what to do: a folder given as the database (a usage error), a file or a
// folder of its path this user may not read or write, a folder of the path that does not exist.
// Nothing is touched.
void ConfereBancoLocal(const std::string& prBanco, bool prPadrao, bool prCria) {
    struct stat st {};
    if (::stat(prBanco.c_str(), &st) != 0) {
        const int erro = errno;
        if (erro == EACCES)
            throw Exception("Este usuário não pode chegar ao banco de dados " + prBanco +
                            " (permissão negada numa pasta do caminho): dê a ele acesso às pastas do caminho, ou "
                            "rode o ondrel com um usuário que tenha esse acesso.");
        if (erro == ENAMETOOLONG) {
            if (prCria) return;   // the creation says which name is too long and what it takes
            throw Exception("O banco de dados " + prBanco + " não existe: o caminho é longo demais (o sistema aceita "
                            "nomes de até " + std::to_string(NAME_MAX) + " bytes e caminhos de até " +
                            std::to_string(PATH_MAX - 1) + "); confira o caminho dado em --database.");
        }
        const fs::path pasta = fs::path(prBanco).parent_path();
        std::error_code ec;
        if (erro == ENOENT && !pasta.empty() && !fs::exists(pasta, ec) && !ec)
            throw Exception("A pasta " + pasta.string() + " do banco de dados " + prBanco +
                            " não existe: crie-a (mkdir -p " + pasta.string() + ")" +
                            (prCria || prPadrao ? " ou dê em --database um caminho numa pasta que existe."
                                                : " e crie o banco de dados com --create, ou dê em --database o caminho "
                                                  "de um banco de dados que existe."));
        return;
    }
    if (S_ISDIR(st.st_mode)) {
        const std::string m = "O caminho " + prBanco +
                              " é uma pasta, não um arquivo de banco de dados: dê em --database o caminho do arquivo "
                              "(por exemplo " + (fs::path(prBanco) / "ondrel.fdb").string() + ").";
        if (prPadrao) throw Exception(m);
        throw EUso{m};
    }
    if (prCria) return;   // the creation refuses an existing path with its own message
    if (::faccessat(AT_FDCWD, prBanco.c_str(), R_OK, AT_EACCESS) != 0 && errno == EACCES)
        throw Exception("Este usuário não pode ler o banco de dados " + prBanco + " (permissão negada): dê a ele "
                        "acesso de leitura e gravação ao arquivo, ou rode o ondrel com o usuário dono dele (" +
                        DonoDe(st) + ").");
    if (::faccessat(AT_FDCWD, prBanco.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
        throw Exception("Este usuário não pode gravar no banco de dados " + prBanco + " (permissão negada), e o "
                        "Firebird só o abre para leitura e gravação: dê a ele acesso de gravação ao arquivo, ou rode "
                        "o ondrel com o usuário dono dele (" + DonoDe(st) + ").");
}

// What the working process shares with the command that watches it, in a page of both: how far
// it has come, the stop it received or that the command passed on to it, and whether it began to
// write the demonstration. Written by the work (a stop also from a signal handler), read by the
// command once the work has ended.
enum TFase : int {
    kAntesDoBanco = 0,   // options, checks, a creation: nothing read from the database yet
    kLendoBanco = 1,     // the database is open (or being opened) and read
    kDanoDito = 2,       // the damage was told on stderr
    kGravandoDemo = 3,   // the demonstration is being written (and then shown)
    kCalculando = 4,     // the month is being calculated
    kCriando = 5,        // the database is being created (in the command's own process)
};
struct TEstadoTrabalho {
    std::atomic<int> Fase{kAntesDoBanco};
    std::atomic<int> Parada{0};       // the stopping signal, 0 while none came
    std::atomic<bool> Demo{false};    // the writing of the demonstration began
    std::atomic<int> Competencia{0};  // the month being calculated (yyyymm)
    std::atomic<bool> Criado{false};  // the database was created by this run
};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);
TEstadoTrabalho* gEstado = nullptr;

void MarcaFase(TFase prFase) {
    if (gEstado) gEstado->Fase.store(prFase);
}

// The stopping signal received so far (0: none). After a stop the work tells nothing more: what it
// would tell (a connection that the stop shut down) is not the cause, and the command tells the stop.
int Parada() { return gEstado ? gEstado->Parada.load() : 0; }

// Notes the first stop.
void NotaParada(int prSinal) {
    int nenhuma = 0;
    if (gEstado) gEstado->Parada.compare_exchange_strong(nenhuma, prSinal);
}

// Where the work runs in the command's own process (a creation): what a stop that comes after the
// database was created tells, one text for each stopping signal, made before such a stop can come
// (the signal handler writes it and ends the process).
bool gSemVigia = false;
std::vector<std::string> gParadaAposCriacao;
std::atomic<bool> gParadaAposCriacaoPronta{false};
// Whether the stop came before the database was created (it is told as a stop during the
// creation, whatever the creation then left), and whether the stop was told already.
std::atomic<bool> gParadaNaCriacao{false};
std::atomic<bool> gParadaDita{false};
void PreparaParadaAposCriacao(const std::string& prBanco, bool prDemo);

// Creates the database, noting it for what a stop tells. A stop that came before is obeyed.
void CriaBanco(const std::string& prBanco, bool prGravacaoForcada, bool prDemo) {
    MarcaFase(kCriando);
    if (Parada()) throw Exception("criação interrompida");
    // (a stop, noted by the thread that takes them, ends it between its steps as well)
    CreateDatabaseFromSchema(prBanco, DefaultSchemaDir(), prGravacaoForcada, [] { return Parada() != 0; });
    if (gEstado) gEstado->Criado.store(true);
    if (gSemVigia) PreparaParadaAposCriacao(prBanco, prDemo);
    // (a stop that came during the creation, which ended before the stop could cut it short, or
    // while the texts were made)
    if (Parada()) throw Exception("interrompido");
    MarcaFase(kAntesDoBanco);
}

// A damaged database met anywhere so far (a layer may have turned the engine's error into a text
// of its own): told once, and the work stops.
bool Danificado() {
    const std::string dano = TFBConnection::DamageSeen();
    if (dano.empty()) return false;
    CloseHostDatabase();
    std::fflush(stdout);
    if (!Parada()) std::fprintf(stderr, "ondrel: %s\n", dano.c_str());
    MarcaFase(kDanoDito);
    return true;
}

int Executa(const TOpcoes& o) {
    bool padrao = o.Banco.empty();
    std::string db = padrao ? kBancoPadrao : o.Banco;
    bool criado = false;
    if (IsRemoteDatabasePath(db)) {
        if (o.Cria) {
            CriaBanco(db, true, o.Demo || padrao);
            criado = true;
        }
    } else {
        ConfereBancoLocal(db, padrao, o.Cria);
        std::error_code ec;   // a name too long for the system: no file, and the creation tells why
        bool existe = fs::exists(db, ec);
        if (existe && o.Cria) throw Exception("O banco de dados " + db + " já existe; nada foi alterado.");
        if (!existe && !o.Cria && !padrao)
            throw Exception("O banco de dados " + db + " não existe (use --create para criá-lo).");
        if (!existe) {
            CriaBanco(db, true, o.Demo || padrao);
            criado = true;
        }
    }
    MarcaFase(kLendoBanco);
    OpenHostDatabase(db);
    std::printf("Banco de dados: %s%s\n", db.c_str(), criado ? " (criado agora)" : "");
    // What the database holds that its rules refuse today (written before them), with how to
    // correct it: told on every run until corrected.
    for (const std::string& aviso : AvisosAberturaBanco())
        std::fprintf(stderr, "ondrel: atenção: %s\n", aviso.c_str());
    // Fake people go only where asked for, or into the default database this run has just made;
    // never into a database that may already hold a real employer.
    bool grava = o.Demo || (criado && padrao);
    // The competence of the run is the host's current month: the demonstration shows it, and
    // writes its month's absences there.
    int y, m, d;
    DecodeDate(Date(), y, m, d);
    WP_REFERENCIA = o.Competencia ? o.Competencia : y * 100 + m;
    // The steps' failures are told after them: a damaged file, which a step may have taken for
    // something else, is told once, in its own words, and nothing more is read from it.
    char* errosDemo = nullptr;
    size_t tamErrosDemo = 0;
    std::FILE* falhasDemo = open_memstream(&errosDemo, &tamErrosDemo);
    if (grava) {
        if (gEstado) gEstado->Demo.store(true);
        MarcaFase(kGravandoDemo);
    }
    int falhas = ExecutaDemo(stdout, falhasDemo ? falhasDemo : stderr, grava);
    MarcaFase(kLendoBanco);
    if (falhasDemo) {
        std::fclose(falhasDemo);
        std::fflush(stdout);
        if (TFBConnection::DamageSeen().empty() && !Parada()) std::fwrite(errosDemo, 1, tamErrosDemo, stderr);
        std::free(errosDemo);
    }
    if (Danificado()) return 1;
    std::printf("\n");
    // Without --processos, one worker per core, each worker for 200 employees at least: below
    // that, a worker's own connections and context cost more than his share of the walk.
    const int processos = o.Processos ? o.Processos : int(std::max(1u, std::thread::hardware_concurrency()));
    if (gEstado) gEstado->Competencia.store(WP_REFERENCIA);
    MarcaFase(kCalculando);
    int erros = ExecutaCalculoMes(o.Empresa, WP_REFERENCIA, stdout, processos, o.Processos ? 1 : 200);
    MarcaFase(kLendoBanco);
    if (Danificado()) return 1;
    if (o.Tabelas) {
        std::printf("\n");
        ListaTabelas();
    }
    CloseHostDatabase();
    if (const int parada = Parada()) return 128 + parada;
    if (erros) std::fprintf(stderr, "ondrel: %d fórmula(s) de verba com erro no cálculo do mês.\n", erros);
    return falhas || erros ? 1 : 0;
}

// What the command tells of a stop by prSinal, from what the work noted: what it was doing with
// prBanco, what was kept, and whether it was killed after its grace (prMorto).
std::string TextoDaParada(int prSinal, const std::string& prBanco, bool prMorto);

// The same, whole line, where the work runs in the command's own process: once the database was
// created, the text made for a stop after the creation.
std::string TextoDaParadaNoProprioProcesso(int prSinal, const std::string& prBanco);

// The command's work, in the process that opens the database: its exit code. After a stop, the
// stop's code (128 + its number), and nothing that the work raised after it is told.
int Trabalha(const TOpcoes& o) {
    // Every engine error names the database it came from.
    TFBConnection::SetNameDatabaseInErrors(true);
    const std::string db = o.Modelo.empty() ? (o.Banco.empty() ? kBancoPadrao : o.Banco) : o.Modelo;
    auto Parado = [&](int prParada) {
        std::fflush(stdout);
        CloseHostDatabase();
        if (gSemVigia) {
            // (told once: the thread that takes the stops may be telling it)
            if (gParadaDita.exchange(true)) ::pause();
            std::fputs(TextoDaParadaNoProprioProcesso(prParada, db).c_str(), stderr);
        }
        return 128 + prParada;
    };
    std::string mensagem;
    try {
        const int r = o.Modelo.empty() ? Executa(o) : CriaModelo(o.Modelo);
        if (const int parada = Parada()) return Parado(parada);
        return r;
    } catch (const EUso& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "ondrel: %s\nUse \"ondrel --help\" para ver as opções.\n", e.Mensagem.c_str());
        CloseHostDatabase();
        return 2;
    } catch (const EFBError& e) {
        mensagem = MensagemDoBanco(e, db);
    } catch (const Exception& e) {
        mensagem = e.Message;
    } catch (const std::exception& e) {
        mensagem = e.what();
    }
    // A damaged file is told in its own words, whatever a layer made of the engine's error.
    const std::string dano = TFBConnection::DamageSeen();
    std::fflush(stdout);
    if (const int parada = Parada()) return Parado(parada);
    std::fprintf(stderr, "ondrel: %s\n", dano.empty() ? mensagem.c_str() : dano.c_str());
    if (!dano.empty()) MarcaFase(kDanoDito);
    CloseHostDatabase();
    return 1;
}

// The signals by which a process may end, with what they mean: a fault of its own (the engine's on
// a damaged file, or the program's), a kill, a limit of the system, a stop.
struct TSinalConhecido {
    int Sinal;
    const char* Nome;
    const char* Significado;
    bool Falha;   // raised by a fault of the process itself
};
constexpr TSinalConhecido kSinaisConhecidos[] = {
    {SIGSEGV, "SIGSEGV", "falha de segmentação", true},
    {SIGBUS, "SIGBUS", "erro de barramento", true},
    {SIGABRT, "SIGABRT", "abortado", true},
    {SIGILL, "SIGILL", "instrução ilegal", true},
    {SIGFPE, "SIGFPE", "erro aritmético", true},
    {SIGSYS, "SIGSYS", "chamada de sistema inválida", true},
    {SIGTRAP, "SIGTRAP", "parada de depuração", true},
    {SIGKILL, "SIGKILL", "encerrado à força", false},
    {SIGXCPU, "SIGXCPU", "limite de tempo de processador excedido", false},
    {SIGXFSZ, "SIGXFSZ", "limite de tamanho de arquivo excedido", false},
    {SIGINT, "SIGINT", "interrupção", false},
    {SIGTERM, "SIGTERM", "pedido de término", false},
    {SIGHUP, "SIGHUP", "terminal desligado", false},
    {SIGQUIT, "SIGQUIT", "pedido de saída", false},
};

bool SinalDeFalha(int prSinal) {
    for (const TSinalConhecido& s : kSinaisConhecidos)
        if (s.Sinal == prSinal) return s.Falha;
    return false;
}

// "11 (SIGSEGV, falha de segmentação)"; a signal without a meaning here, by its name alone.
std::string DescreveSinal(int prSinal) {
    for (const TSinalConhecido& s : kSinaisConhecidos)
        if (s.Sinal == prSinal) return std::to_string(prSinal) + " (" + s.Nome + ", " + s.Significado + ")";
    const char* nome = ::sigabbrev_np(prSinal);
    return std::to_string(prSinal) + (nome ? " (SIG" + std::string(nome) + ")" : std::string());
}

// The signals by which a user or a service manager stops a program: the command passes them on to
// the work, which ends at once; the command ends with the signal's exit code (128 + its number).
constexpr int kSinaisDeParada[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The stops the command was started with ignored (under nohup, HUP; in a script's background job,
// INT): they stay ignored, for the command and its work, as for any Unix tool. The engine installs
// its own answer to INT and TERM over an ignored one, so they are also held blocked in every
// thread, from the start: such a signal then has no effect at all.
sigset_t gIgnoradosNoInicio;

void GuardaOsIgnorados() {
    sigemptyset(&gIgnoradosNoInicio);
    for (int s : kSinaisDeParada) {
        struct sigaction a {};
        if (::sigaction(s, nullptr, &a) == 0 && !(a.sa_flags & SA_SIGINFO) && a.sa_handler == SIG_IGN)
            sigaddset(&gIgnoradosNoInicio, s);
    }
    ::sigprocmask(SIG_BLOCK, &gIgnoradosNoInicio, nullptr);
}

bool IgnoradoNoInicio(int prSinal) { return sigismember(&gIgnoradosNoInicio, prSinal) == 1; }

// The stops the command obeys: those it was not started with ignored.
sigset_t ParadasObedecidas() {
    sigset_t r;
    sigemptyset(&r);
    for (int s : kSinaisDeParada)
        if (!IgnoradoNoInicio(s)) sigaddset(&r, s);
    return r;
}

// How long the work has, after a stop, to end on its own before it is killed.
constexpr auto kPrazoDaParada = std::chrono::seconds(3);

// A stop in the working process: noted for the command, and the work ends at once. What it had
// written stays as its transactions left it (the demonstration is one transaction: whole or none).
void ParaOTrabalho(int prSinal) {
    NotaParada(prSinal);
    ::_exit(128 + prSinal);
}

// Ends the command as the working process ended: by the same signal.
[[noreturn]] void TerminaComSinal(int prSinal) {
    std::fflush(nullptr);
    // The working process left its own core dump, where the system makes one; the command's
    // would only replace it.
    const rlimit semCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &semCore);
    ::signal(prSinal, SIG_DFL);
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, prSinal);
    ::sigprocmask(SIG_UNBLOCK, &s, nullptr);
    ::raise(prSinal);
    ::_exit(128 + prSinal);
}

// What the work was doing when it ended, and with which database: "enquanto lia o banco de dados X".
std::string Atividade(int prFase, const std::string& prBanco, int prCompetencia) {
    switch (prFase) {
        case kAntesDoBanco:
            return "antes de abrir o banco de dados " + prBanco;
        case kCriando:
            return "enquanto criava o banco de dados " + prBanco;
        case kGravandoDemo:
            return "enquanto gravava a demonstração no banco de dados " + prBanco;
        case kCalculando: {
            char mes[16];
            std::snprintf(mes, sizeof mes, "%02d/%04d", prCompetencia % 100, prCompetencia / 100);
            return std::string("enquanto calculava a competência ") + mes + " com o banco de dados " + prBanco;
        }
        default:
            return "enquanto lia o banco de dados " + prBanco;
    }
}

// What of the work is kept in the database after it ended midway: a database is created whole or
// not at all, and the demonstration is written in one transaction.
std::string OQueFicou() {
    if (gEstado->Fase.load() == kCriando)
        return gEstado->Criado.load() ? "o banco de dados foi criado inteiro; nada mais foi gravado"
                                      : "o banco de dados não foi criado";
    const std::string demo = gEstado->Demo.load() ? "a demonstração, gravada numa só transação, ficou inteira ou não "
                                                    "foi gravada, e nada mais foi gravado"
                                                  : "";
    if (gEstado->Criado.load()) return "o banco de dados foi criado inteiro; " + (demo.empty() ? "nada mais foi gravado" : demo);
    return demo.empty() ? "nada foi gravado no banco de dados" : demo;
}

void PreparaParadaAposCriacao(const std::string& prBanco, bool prDemo) {
    for (int s : kSinaisDeParada)
        gParadaAposCriacao.push_back(
            "ondrel: interrompido pelo usuário com o sinal " + DescreveSinal(s) + " depois de criar o banco de dados " +
            prBanco + "; o banco de dados foi criado inteiro; " +
            (prDemo ? "a demonstração, gravada numa só transação, ficou inteira ou não foi gravada, e nada mais foi "
                      "gravado.\n"
                    : "nada mais foi gravado.\n"));
    gParadaAposCriacaoPronta.store(true);
}

// From a signal handler: tells the text made beforehand for the stop prSinal (prTextos in the order
// of kSinaisDeParada) and ends the process with the stop's exit code.
[[noreturn]] void TerminaComTextoPronto(const std::vector<std::string>& prTextos, int prSinal) {
    for (size_t i = 0; i < std::size(kSinaisDeParada); ++i)
        if (kSinaisDeParada[i] == prSinal) {
            const std::string& texto = prTextos[i];
            if (::write(STDERR_FILENO, texto.data(), texto.size()) < 0) {
                // nothing more to tell where stderr takes nothing
            }
        }
    ::_exit(128 + prSinal);
}

// The stops where the work runs in the command's own process, taken by a thread of their own (they
// are blocked in every other, the engine's included, so its own answer to INT and TERM never
// comes). Once the database is created the process ends at once, with the text made for it.
// Before, the stop is noted, and while the database is created the engine is shut down: the
// statement under way fails, the creation removes its temporary file, and the work tells the stop.
void VigiaAsParadas(sigset_t prParadas) {
    for (;;) {
        int s = 0;
        if (::sigwait(&prParadas, &s) != 0) continue;
        if (gParadaAposCriacaoPronta.load() && !gParadaNaCriacao.load() && !gParadaDita.exchange(true))
            TerminaComTextoPronto(gParadaAposCriacao, s);
        if (Parada()) continue;   // the first stop is being obeyed
        gParadaNaCriacao.store(!gEstado->Criado.load());
        NotaParada(s);
        // (the creation may have ended meanwhile, and its texts been made)
        if (gParadaAposCriacaoPronta.load() && !gParadaNaCriacao.load() && !gParadaDita.exchange(true))
            TerminaComTextoPronto(gParadaAposCriacao, s);
        if (gEstado->Fase.load() == kCriando) TFBConnection::ShutdownEngine();
    }
}

// A stop that reaches the command once its work has ended, before the command itself has: obeyed
// as any other, told with what the work left.
std::vector<std::string> gParadaAposTrabalho;
void ParaAposOTrabalho(int prSinal) { TerminaComTextoPronto(gParadaAposTrabalho, prSinal); }

std::string TextoDaParadaNoProprioProcesso(int prSinal, const std::string& prBanco) {
    if (gParadaAposCriacaoPronta.load() && !gParadaNaCriacao.load())
        for (size_t i = 0; i < std::size(kSinaisDeParada); ++i)
            if (kSinaisDeParada[i] == prSinal) return gParadaAposCriacao[i];
    return "ondrel: " + TextoDaParada(prSinal, prBanco, false) + "\n";
}

std::string TextoDaParada(int prSinal, const std::string& prBanco, bool prMorto) {
    return "interrompido pelo usuário com o sinal " + DescreveSinal(prSinal) + " " +
           Atividade(gEstado->Fase.load(), prBanco, gEstado->Competencia.load()) + "; " + OQueFicou() + "." +
           (prMorto ? " O processo de trabalho não parou a tempo e foi encerrado à força (SIGKILL)." : "");
}

// Does the work in a child process and watches it: its output goes straight to the command's
// own, its exit code becomes the command's, a stop sent to the command (or to the work) ends the
// work at once (killed when it has not ended a moment later) and the command with the stop's exit
// code, and a death by a signal after the database was opened is told with what the work was
// doing. Answers only in the child (or, where no child can be made, in this process): the work is
// then to be done. A creation reads no earlier file and runs in the command's own process (its
// temporary file carries the command's pid).
void TrabalhaNumFilho(const TOpcoes& o) {
    if (o.Cria || !o.Modelo.empty()) {
        static TEstadoTrabalho estado;
        gEstado = &estado;
        gSemVigia = true;
        // Blocked before the engine makes any thread, so that its threads block them too.
        sigset_t paradas = ParadasObedecidas();
        ::sigprocmask(SIG_BLOCK, &paradas, nullptr);
        std::thread(VigiaAsParadas, paradas).detach();
        return;
    }
    void* pagina = ::mmap(nullptr, sizeof(TEstadoTrabalho), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (pagina == MAP_FAILED) return;
    gEstado = new (pagina) TEstadoTrabalho;
    // The stops and the end of the child wait, blocked, until the command takes them (a stop that
    // comes meanwhile is kept); a child that ends is always waited for (SIGCHLD ignored by whoever
    // started the command would reap it unseen).
    sigset_t esperados = ParadasObedecidas(), anterior;
    sigaddset(&esperados, SIGCHLD);
    ::sigprocmask(SIG_BLOCK, &esperados, &anterior);
    struct sigaction filhoAnterior {};
    struct sigaction padrao {};
    padrao.sa_handler = SIG_DFL;
    sigemptyset(&padrao.sa_mask);
    ::sigaction(SIGCHLD, &padrao, &filhoAnterior);
    const pid_t vigia = ::getpid();
    const pid_t filho = ::fork();
    if (filho <= 0) {
        if (filho == 0) {
            // The work never outlives the command that watches it, and a stop ends it at once,
            // before the engine can answer it in its own way (shutting its connections down).
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != vigia) ::raise(SIGKILL);
            struct sigaction para {};
            para.sa_handler = ParaOTrabalho;
            sigfillset(&para.sa_mask);
            for (int s : kSinaisDeParada)
                if (!IgnoradoNoInicio(s)) ::sigaction(s, &para, nullptr);
        } else {
            gEstado = nullptr;
        }
        ::sigaction(SIGCHLD, &filhoAnterior, nullptr);
        ::sigprocmask(SIG_SETMASK, &anterior, nullptr);
        return;
    }
    // The command only waits: for the work's end, for a stop (passed on to the work) and, after a
    // stop, for the grace the work has to end, after which it is killed.
    int estado = 0;
    int parada = 0;
    bool morto = false;
    std::chrono::steady_clock::time_point prazo;
    for (;;) {
        const pid_t r = ::waitpid(filho, &estado, WNOHANG);
        if (r == filho) break;
        if (r < 0 && errno != EINTR) ::_exit(1);   // not expected: the child is ours alone
        timespec espera{1, 0};
        if (parada && !morto) {
            const auto falta = prazo - std::chrono::steady_clock::now();
            if (falta <= std::chrono::steady_clock::duration::zero()) {
                ::kill(filho, SIGKILL);
                morto = true;
                continue;
            }
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(falta).count();
            if (ns < 1000000000) espera = {0, long(ns)};
        }
        siginfo_t info{};
        const int s = ::sigtimedwait(&esperados, &info, &espera);
        if (s <= 0 || s == SIGCHLD) continue;
        if (!parada) {
            parada = s;
            NotaParada(s);
            prazo = std::chrono::steady_clock::now() + kPrazoDaParada;
        }
        ::kill(filho, s);
    }
    const std::string db = o.Banco.empty() ? kBancoPadrao : o.Banco;
    const int fase = gEstado->Fase.load();
    const std::string atividade = Atividade(fase, db, gEstado->Competencia.load());
    const std::string ficou = OQueFicou();
    // A stop, sent to the command or to the work: told as such, whatever the work raised after it.
    int sinalDeParada = parada ? parada : gEstado->Parada.load();
    if (!sinalDeParada && WIFSIGNALED(estado))
        for (int s : kSinaisDeParada)
            if (WTERMSIG(estado) == s) sinalDeParada = s;
    if (sinalDeParada) {
        std::fprintf(stderr, "ondrel: %s\n", TextoDaParada(sinalDeParada, db, morto).c_str());
        ::_exit(128 + sinalDeParada);
    }
    if (WIFEXITED(estado)) {
        // The stops were held blocked while the command waited: one that came after the work's end
        // (or comes until the command's) is taken as the stops are let through.
        for (int s : kSinaisDeParada) gParadaAposTrabalho.push_back("ondrel: " + TextoDaParada(s, db, false) + "\n");
        struct sigaction para {};
        para.sa_handler = ParaAposOTrabalho;
        sigfillset(&para.sa_mask);
        for (int s : kSinaisDeParada)
            if (!IgnoradoNoInicio(s)) ::sigaction(s, &para, nullptr);
        const sigset_t paradas = ParadasObedecidas();
        ::sigprocmask(SIG_UNBLOCK, &paradas, nullptr);
        ::_exit(WEXITSTATUS(estado));
    }
    const int sinal = WTERMSIG(estado);
    // Before the database is opened, and for an output closed by its reader, the command ends as
    // its work did; after, the end is told with what the work was doing (a damage already told, once)
    // and, for a fault's signal, what may have caused it: the program or the file, which gfix checks.
    if (sinal == SIGPIPE || fase == kAntesDoBanco) TerminaComSinal(sinal);
    if (fase != kDanoDito) {
        std::string causa;
        if (SinalDeFalha(sinal))
            causa = " A causa pode ser uma falha do programa ou um dano no arquivo: verifique o banco de dados com "
                    "\"gfix -v -full " + db + "\".";
        std::fprintf(stderr, "ondrel: O processo de trabalho parou com o sinal %s %s; %s.%s\n",
                     DescreveSinal(sinal).c_str(), atividade.c_str(), ficou.c_str(), causa.c_str());
    }
    ::_exit(1);
}

// A standard descriptor the command was started without (a scheduler may start it so) gets the
// null device before anything opens a file: else the first file opened (one of the engine's, in its
// lock folder) would take its number, and what the command writes would go into that file. It is
// opened for the other direction, so that writing to a closed output (or reading a closed input)
// still fails, as it would have.
bool gSaidaFechada = false;

void OcupaOsDescritoresFechados() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        if (fd == STDOUT_FILENO) gSaidaFechada = true;
        // (the lowest free number: the ones below are open; without a null device the command
        // cannot keep the engine's files off its outputs, and does not run)
        if (::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY) != fd) ::_exit(kSaidaNaoEscrita);
    }
}

// The work's end where its output could not be written (closed, or its reader gone where SIGPIPE is
// ignored, or a full disk): told on stderr, and the exit code says it where nothing can be told.
int ConfereASaida(int prCodigo) {
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return prCodigo;
    const int erro = errno;
    std::string causa = gSaidaFechada ? "a saída padrão está fechada"
                        : erro == EPIPE ? "quem lia a saída padrão a fechou"
                        : erro ? std::string("erro ao escrever a saída padrão: ") + std::strerror(erro)
                               : "erro ao escrever a saída padrão";
    std::fprintf(stderr, "ondrel: %s; o resultado não foi escrito por inteiro.\n", causa.c_str());
    return prCodigo == 0 ? kSaidaNaoEscrita : prCodigo;
}

}  // namespace

int main(int argc, char** argv) {
    OcupaOsDescritoresFechados();
    GuardaOsIgnorados();
    TOpcoes o;
    try {
        o = LeOpcoes(argc, argv);
    } catch (const EUso& e) {
        std::fprintf(stderr, "ondrel: %s\nUse \"ondrel --help\" para ver as opções.\n", e.Mensagem.c_str());
        return 2;
    }
    if (o.Ajuda) {
        std::fputs(kUso, stdout);
        return ConfereASaida(0);
    }
    TrabalhaNumFilho(o);
    int r = Trabalha(o);
    // After a stop that shut the engine down, nothing more runs in its library.
    if (Parada()) {
        std::fflush(nullptr);
        ::_exit(r);
    }
    r = ConfereASaida(r);
    return r;
}
