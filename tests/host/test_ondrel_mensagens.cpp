// What the `ondrel` command tells a user he can act on (a file too short to be a database, a server
// that refuses the login, a month out of the accepted years, a folder he cannot write, the embedded
// engine's lock folder of another user), and the temporary files of creations killed before their
// end, which the next creation of the same database removes. The built command runs in a child
// process, as a user runs it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Processo.h"
#include "framework/FBClient.h"
#include "host/uHost.h"
#include "support/ServidorFirebird.h"

using namespace ondrel;
using namespace ondrel::test;
namespace fs = std::filesystem;

namespace {

const std::string kUsoAjuda = "Use \"ondrel --help\" para ver as opções.\n";
// The user the command runs as where root must not: nobody.
constexpr uid_t kOutroUsuario = 65534;

// Runs the command as a user without root's rights: the test's own user, or nobody when the test
// runs as root (a root-owned folder does not stop root). Codigo is 125 when the switch failed, 126
// or 127 when that user could not reach the folder or the command (a clone in a folder only root
// may cross): OutroUsuarioNaoRodou says so.
TResultado OndrelSemRoot(const std::vector<std::string>& prArgs, const std::string& prPasta,
                         const std::vector<std::string>& prAmbiente) {
    if (::geteuid() != 0) return Ondrel(prArgs, prPasta, prAmbiente);
    return Executa(ONDREL_CLI, prArgs, prPasta, prAmbiente, int(kOutroUsuario));
}

// Why a command run as uid 65534 did not run at all; empty when it ran.
std::string OutroUsuarioNaoRodou(const TResultado& prResultado) {
    if (::geteuid() != 0) return std::string();
    if (prResultado.Codigo == 125) return "rodando como root, o comando não pôde ser executado como uid 65534";
    if (prResultado.Codigo == 126 || prResultado.Codigo == 127)
        return "rodando como root, o uid 65534 não alcança a pasta do teste ou o comando (um clone numa pasta que "
               "só o root atravessa)";
    return std::string();
}

// A pid that no process has: a child that ended and was reaped.
int PidQueNaoRoda() {
    pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    int st = 0;
    ::waitpid(pid, &st, 0);
    return pid;
}

}  // namespace

// An empty file or a few bytes given as the database: not the engine's I/O text alone, but the
// damaged-file message with the command that validates it; the file is left as it was.
TEST(OndrelMessages, FileTooShortForADatabaseIsToldAsDamaged) {
    TPastaTemp pasta("curto");
    for (size_t tamanho : {size_t(0), size_t(33)}) {
        SCOPED_TRACE(tamanho);
        const std::string db = pasta / ("curto" + std::to_string(tamanho) + ".fdb");
        std::ofstream(db) << std::string(tamanho, 'x');
        auto r = Ondrel({"--database", db});
        EXPECT_EQ(r.Codigo, 1);
        EXPECT_EQ(r.Erros, "ondrel: O arquivo " + db + " não é um banco de dados Firebird ou está danificado; "
                           "verifique-o com \"gfix -v -full " + db + "\". Erro do Firebird: I/O error during \"read\" "
                           "operation for file \"" + db + "\"\n-File size is less than expected\n");
        EXPECT_EQ(r.Saida, "");
        EXPECT_EQ(fs::file_size(db), tamanho);
    }
}

// A month whose year is out of the accepted ones says which years are; the limits themselves are
// taken (the command then goes on to the database, which here does not exist).
TEST(OndrelMessages, CompetenceOutOfTheAcceptedYearsSaysWhichYearsAre) {
    TPastaTemp pasta("anos");
    for (const char* v : {"999912", "189912", "300001", "000001"}) {
        auto r = Ondrel({"--competencia", v}, pasta.Caminho());
        EXPECT_EQ(r.Codigo, 2) << v;
        EXPECT_EQ(r.Erros, "ondrel: competência inválida: \"" + std::string(v) +
                               "\" (use AAAAMM, por exemplo 202403; anos de 1900 a 2999)\n" + kUsoAjuda);
    }
    // A month out of 01 to 12 says the format alone, whatever its year.
    auto r = Ondrel({"--competencia", "999913"}, pasta.Caminho());
    EXPECT_EQ(r.Erros, "ondrel: competência inválida: \"999913\" (use AAAAMM, por exemplo 202403)\n" + kUsoAjuda);
    for (const char* v : {"190001", "299912"}) {
        const std::string db = pasta / "nao.fdb";
        r = Ondrel({"--competencia", v, "--database", db}, pasta.Caminho());
        EXPECT_EQ(r.Codigo, 1) << v;
        EXPECT_EQ(r.Erros, "ondrel: O banco de dados " + db + " não existe (use --create para criá-lo).\n") << v;
    }
    EXPECT_NE(Ondrel({"--help"}).Saida.find("(por exemplo 202403; anos de 1900\n                      a 2999)"),
              std::string::npos);
}

// A folder the user cannot write: the database he asked for is named, not the temporary file it
// would have been built under, and nothing is left there.
TEST(OndrelMessages, CreationInAFolderTheUserCannotWriteNamesTheDatabase) {
    TPastaTemp pasta("somenteleitura");
    const std::string trava = pasta / "trava";
    fs::create_directories(trava);
    fs::permissions(trava, fs::perms::all);
    const std::string leitura = pasta / "leitura";
    fs::create_directories(leitura + "/var");
    const std::vector<std::string> ambiente = {"FIREBIRD_LOCK=" + trava};
    struct Caso {
        std::vector<std::string> Args;
        std::string Erro;
    };
    const Caso casos[] = {
        {{"--create", "--database", leitura + "/rh.fdb"},
         "ondrel: Não foi possível criar o banco de dados " + leitura + "/rh.fdb: este usuário não pode gravar na "
         "pasta " + leitura + ".\n"},
        // The default database, as a first `make run` makes it.
        {{}, "ondrel: Não foi possível criar o banco de dados var/ondrel.fdb: este usuário não pode gravar na pasta "
             "var.\n"},
    };
    fs::permissions(leitura + "/var", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(leitura, fs::status(leitura + "/var").permissions());
    for (auto& c : casos) {
        auto r = OndrelSemRoot(c.Args, leitura, ambiente);
        if (const std::string pulo = OutroUsuarioNaoRodou(r); !pulo.empty()) GTEST_SKIP() << pulo;
        EXPECT_EQ(r.Codigo, 1);
        EXPECT_EQ(r.Erros, c.Erro);
        EXPECT_EQ(r.Saida, "");
    }
    EXPECT_EQ(Arquivos(leitura), std::vector<std::string>{"var"});
    EXPECT_TRUE(Arquivos(leitura + "/var").empty());
    fs::permissions(leitura, fs::perms::owner_all);
}

// The creation files of processes that no longer run are removed by the next creation of the same
// database; that of a running process (a creation under way) and those of other databases stay.
TEST(OndrelMessages, NextCreationRemovesTheStaleFilesOfItsDatabaseOnly) {
    TPastaTemp pasta("restos");
    const std::string db = pasta / "rh.fdb";
    const int morto = PidQueNaoRoda();
    const int vivo = Inicia("/bin/sleep", {"120"});
    const std::string doVivo = "rh.fdb.criando-" + std::to_string(vivo);
    const std::string deOutro = "xrh.fdb.criando-" + std::to_string(morto);
    for (const std::string& nome : {"rh.fdb.criando-" + std::to_string(morto), doVivo, deOutro,
                                    std::string("rh.fdb.criando-12a")})
        std::ofstream(pasta / nome) << std::string(4096, '\0');

    auto r = Ondrel({"--create", "--database", db});
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_EQ(r.Erros, "");
    std::vector<std::string> ficam = {"rh.fdb", "rh.fdb.criando-12a", doVivo, deOutro};
    std::sort(ficam.begin(), ficam.end());
    EXPECT_EQ(Arquivos(pasta.Caminho()), ficam);
    ::kill(vivo, SIGKILL);
    ::waitpid(vivo, nullptr, 0);
}

// A creation killed while it runs leaves its temporary file; the next creation of the same
// database removes it and leaves the database alone in the folder.
TEST(OndrelMessages, CreationKilledWhileItRunsLeavesNothingAfterTheNextOne) {
    TPastaTemp pasta("morta");
    // The killed process's engine locks in a folder of their own (see the creation tests).
    fs::create_directories(pasta / "trava");
    const std::vector<std::string> trava = {"FIREBIRD_LOCK=" + (pasta / "trava")};
    fs::create_directories(pasta / "bancos");
    const std::string db = pasta / "bancos/rh.fdb";
    const int pid = Inicia(ONDREL_CLI, {"--create", "--database", db}, trava);
    const std::string temp = db + ".criando-" + std::to_string(pid);
    auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(temp) && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(fs::exists(temp));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::kill(pid, SIGKILL);
    int st = 0;
    ::waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st));
    ASSERT_TRUE(fs::exists(temp));
    ASSERT_FALSE(fs::exists(db));

    auto r = Ondrel({"--create", "--database", db}, "", trava);
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_EQ(Arquivos(pasta / "bancos"), std::vector<std::string>{"rh.fdb"});
}

// A server that refuses the login: the variables that hold the user and the password are named,
// whether the password is missing or wrong, on opening and on creating.
TEST(OndrelMessages, ServerLoginRefusedNamesTheVariables) {
    TPastaTemp pasta("login");
    const std::string dir = pasta / "servidor";
    TServidorFirebird servidor(dir);
    ONDREL_EXIGE_SERVIDOR(servidor);
    const int porta = servidor.Porta;
    const std::string banco = "127.0.0.1/" + std::to_string(porta) + ":" + dir + "/rh.fdb";
    const std::string semSenha = " sem senha: defina a senha na variável ONDREL_DB_PASSWORD";
    const std::string comSenha = " com a senha da variável ONDREL_DB_PASSWORD: confira a senha";
    struct Caso {
        std::vector<std::string> Ambiente;
        std::string Usuario, Causa;
    };
    const Caso casos[] = {
        {{"ONDREL_DB_PASSWORD=", "ONDREL_DB_USER="}, "SYSDBA", semSenha},
        {{"ONDREL_DB_PASSWORD=errada", "ONDREL_DB_USER="}, "SYSDBA", comSenha},
        {{"ONDREL_DB_PASSWORD=" + servidor.Senha, "ONDREL_DB_USER=FULANO"}, "FULANO", comSenha},
    };
    for (auto& c : casos) {
        for (bool cria : {false, true}) {
            SCOPED_TRACE(c.Ambiente[0] + " " + c.Ambiente[1] + (cria ? " --create" : ""));
            std::vector<std::string> args = {"--database", banco};
            if (cria) args.insert(args.begin(), "--create");
            auto r = Ondrel(args, "", c.Ambiente);
            EXPECT_EQ(r.Codigo, 1);
            EXPECT_EQ(r.Erros, "ondrel: O servidor do banco de dados " + banco + " recusou o usuário " + c.Usuario +
                                   c.Causa + " (e o usuário na variável ONDREL_DB_USER, padrão SYSDBA).\n");
            EXPECT_EQ(r.Saida, "");
        }
    }
    EXPECT_FALSE(fs::exists(dir + "/rh.fdb"));
}

// The embedded engine's lock folder made by another user (root, the server) first: the command
// says whose it is and how to point FIREBIRD_LOCK elsewhere, on creating and on opening. As root,
// the command runs as nobody against a folder of root's; as another user, against "/", root's.
TEST(OndrelMessages, LockFolderOfAnotherUserIsToldWithTheWayOut) {
    TPastaTemp pasta("travaalheia");
    std::string trava = "/";
    if (::geteuid() == 0) {
        trava = pasta / "trava";
        fs::create_directories(trava);
        fs::permissions(trava, fs::perms::owner_all);
    } else if (::access("/", W_OK) == 0) {
        GTEST_SKIP() << "nenhuma pasta de outro usuário em que este usuário não possa escrever "
                        "(\"/\" aceita escrita)";
    }
    struct stat st {};
    ASSERT_EQ(::stat(trava.c_str(), &st), 0);
    const passwd* pw = ::getpwuid(st.st_uid);
    const std::string dono = pw ? pw->pw_name : std::to_string(st.st_uid);
    // A folder the command's user can write, with a database it can read.
    const std::string bancos = pasta / "bancos";
    fs::create_directories(bancos);
    fs::permissions(bancos, fs::perms::all);
    const std::string existente = bancos + "/existente.fdb";
    TFBConnection::CreateDatabase(HostConnectionParams(existente), false);
    fs::permissions(existente, fs::perms::all);
    const std::string mensagem =
        "ondrel: A pasta de travas do Firebird embutido, " + trava + ", pertence a outro usuário (" + dono +
        ") e este usuário não pode usá-la (acontece quando root ou o servidor Firebird usa o Firebird embutido "
        "primeiro). Aponte a variável FIREBIRD_LOCK para uma pasta sua, a mesma para todos os programas que abrem "
        "este banco de dados; por exemplo: mkdir -p ~/firebird-trava; export FIREBIRD_LOCK=~/firebird-trava\n";
    for (const auto& args : {std::vector<std::string>{"--create", "--database", bancos + "/novo.fdb"},
                             std::vector<std::string>{"--database", existente}}) {
        SCOPED_TRACE(args[0]);
        auto r = OndrelSemRoot(args, bancos, {"FIREBIRD_LOCK=" + trava});
        if (const std::string pulo = OutroUsuarioNaoRodou(r); !pulo.empty()) GTEST_SKIP() << pulo;
        EXPECT_EQ(r.Codigo, 1);
        EXPECT_EQ(r.Erros, mensagem);
        EXPECT_EQ(r.Saida, "");
    }
    EXPECT_EQ(Arquivos(bancos), std::vector<std::string>{"existente.fdb"});
}
