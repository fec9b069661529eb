// What the `ondrel` command tells a user he can act on (a file too short to be a database, a server
// that refuses the login or does not answer, a month or a year out of range, a folder given as the
// database or missing from its path, a database or a folder he cannot read or write, a disk that
// only reads, a name too long for the system, the embedded engine's lock folder of another user),
// and the temporary files of creations killed before their
// end, which the next creation of the same database removes. The built command runs in a child
// process, as a user runs it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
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
#include "support/GravacaoInteira.h"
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
    // A month out of 01 to 12 and a year out of the accepted ones: both are said.
    auto r = Ondrel({"--competencia", "999913"}, pasta.Caminho());
    EXPECT_EQ(r.Erros, "ondrel: competência inválida: \"999913\" (use AAAAMM, por exemplo 202403; meses de 01 a 12 e "
                       "anos de 1900 a 2999)\n" + kUsoAjuda);
    for (const char* v : {"190001", "299912"}) {
        const std::string db = pasta / "nao.fdb";
        r = Ondrel({"--competencia", v, "--database", db}, pasta.Caminho());
        EXPECT_EQ(r.Codigo, 1) << v;
        EXPECT_EQ(r.Erros, "ondrel: O banco de dados " + db + " não existe (use --create para criá-lo).\n") << v;
    }
    EXPECT_NE(Ondrel({"--help"}).Saida.find("(por exemplo 202403; anos de 1900\n                      a 2999)"),
              std::string::npos);
}

// What the engine would say only in English (a folder given as the database, a server that does
// not answer) or what would send the user to --create in vain (a folder of the path that does not
// exist), and a month out of 01 to 12: the cause in Portuguese with what to do, exit 2 for a usage
// error and 1 otherwise, and nothing created.
TEST(OndrelMessages, EachCauseIsToldInPortugueseWithWhatToDo) {
    TPastaTemp pasta("causas");
    const std::string bancos = pasta / "bancos";
    fs::create_directories(bancos);
    // A port nobody listens on: one the system has just given and taken back.
    int porta = 0;
    {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(s, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        ASSERT_EQ(::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n), 0);
        porta = ntohs(a.sin_port);
        ::close(s);
    }
    const std::string remoto = "127.0.0.1/" + std::to_string(porta) + ":" + bancos + "/rh.fdb";
    const std::string semPasta = pasta / "sem/rh.fdb";
    const std::string pastaFalta = "ondrel: A pasta " + (pasta / "sem") + " do banco de dados " + semPasta +
                                   " não existe: crie-a (mkdir -p " + (pasta / "sem") + ")";
    const std::string ePasta = "ondrel: O caminho " + bancos + " é uma pasta, não um arquivo de banco de dados: dê em "
                               "--database o caminho do arquivo (por exemplo " + bancos + "/ondrel.fdb).\n" + kUsoAjuda;
    struct Caso {
        const char* Nome;
        std::vector<std::string> Args;
        int Codigo;
        std::string Erro;
    };
    const Caso casos[] = {
        {"a folder as the database", {"--database", bancos}, 2, ePasta},
        {"a folder as the database to create", {"--create", "--database", bancos}, 2, ePasta},
        {"a folder of the path missing", {"--database", semPasta}, 1,
         pastaFalta + " e crie o banco de dados com --create, ou dê em --database o caminho de um banco de dados que "
                      "existe.\n"},
        {"a folder of the path missing, to create", {"--create", "--database", semPasta}, 1,
         pastaFalta + " ou dê em --database um caminho numa pasta que existe.\n"},
        {"a server that does not answer", {"--database", remoto}, 1,
         "ondrel: Não foi possível conectar ao servidor do banco de dados " + remoto + " (127.0.0.1, porta " +
             std::to_string(porta) + "): nenhum servidor Firebird respondeu. Confira se o servidor está em execução e "
             "aceita conexões nessa porta, e o servidor e a porta dados em --database (servidor/porta:caminho).\n"},
        {"a month out of 01 to 12", {"--competencia", "202613", "--database", bancos + "/rh.fdb"}, 2,
         "ondrel: competência inválida: \"202613\" (use AAAAMM, por exemplo 202403; meses de 01 a 12)\n" + kUsoAjuda},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        auto r = Ondrel(c.Args, pasta.Caminho());
        EXPECT_EQ(r.Codigo, c.Codigo);
        EXPECT_EQ(r.Erros, c.Erro);
        EXPECT_EQ(r.Saida, "");
        EXPECT_EQ(Arquivos(pasta.Caminho()), std::vector<std::string>{"bancos"});
        EXPECT_TRUE(Arquivos(bancos).empty());
    }
}

// A database this user may not read, or may not write (the engine opens it for both): the cause in
// Portuguese, whose the file is, and what to do; the file is left as it was. As root, the command
// runs as nobody against files of root's; as another user, against his own files without the right.
TEST(OndrelMessages, DatabaseThisUserMayNotReadIsToldWithTheWayOut) {
    TPastaTemp pasta("semacesso");
    const std::string db = pasta / "rh.fdb";
    TFBConnection::CreateDatabase(HostConnectionParams(db), false);
    fs::permissions(db, fs::perms::owner_read | fs::perms::owner_write);
    const std::string antes = LeArquivo(db);
    struct stat st {};
    ASSERT_EQ(::stat(db.c_str(), &st), 0);
    const passwd* pw = ::getpwuid(st.st_uid);
    const std::string dono = pw ? pw->pw_name : std::to_string(st.st_uid);
    const bool root = ::geteuid() == 0;
    struct Caso {
        const char* Nome;
        fs::perms Permissoes;
        std::string Erro;
    };
    const Caso casos[] = {
        {"not readable", root ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::owner_write,
         "ondrel: Este usuário não pode ler o banco de dados " + db + " (permissão negada): dê a ele acesso de leitura "
         "e gravação ao arquivo, ou rode o ondrel com o usuário dono dele (" + dono + ").\n"},
        {"not writable", root ? fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read
                              : fs::perms::owner_read,
         "ondrel: Este usuário não pode gravar no banco de dados " + db + " (permissão negada), e o Firebird só o abre "
         "para leitura e gravação: dê a ele acesso de gravação ao arquivo, ou rode o ondrel com o usuário dono dele (" +
             dono + ").\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        fs::permissions(db, c.Permissoes);
        auto r = OndrelSemRoot({"--database", db, "--competencia", "202402"}, pasta.Caminho(), {});
        fs::permissions(db, fs::perms::owner_read | fs::perms::owner_write);
        if (const std::string pulo = OutroUsuarioNaoRodou(r); !pulo.empty()) GTEST_SKIP() << pulo;
        EXPECT_EQ(r.Codigo, 1);
        EXPECT_EQ(r.Erros, c.Erro);
        EXPECT_EQ(r.Saida, "");
    }
    EXPECT_TRUE(LeArquivo(db) == antes) << "the database was changed";
    EXPECT_EQ(Arquivos(pasta.Caminho()), std::vector<std::string>{"rh.fdb"});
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

// What the system refuses to a creation, told before the engine is reached (which would say it in
// English, or blame the user's rights): a disk that only reads, as root too; a name or a path
// longer than the system allows, counting the temporary name the creation builds under (a name
// of 239 bytes is the longest that fits it); a database whose path is too long to exist. Nothing
// is left on the disk or in the folder.
TEST(OndrelMessages, WhatTheSystemRefusesToACreationIsToldWithItsCause) {
    TPastaTemp pasta("sistema");
    const std::string dir = pasta / "bancos";
    fs::create_directories(dir);
    const std::string criar = "ondrel: Não foi possível criar o banco de dados ";
    const std::string nome245 = dir + "/" + std::string(241, 'n') + ".fdb";
    const std::string nome300 = dir + "/" + std::string(296, 'n') + ".fdb";
    const std::string nome239 = dir + "/" + std::string(235, 'n') + ".fdb";
    auto NomeLongo = [&](const std::string& prBanco, size_t prBytes) {
        return criar + prBanco + ": o nome do arquivo é longo demais (" + std::to_string(prBytes) +
               " bytes): a criação o grava antes com o nome mais \".criando-\" e o número do processo, e nesta pasta "
               "o sistema aceita nomes de até 255 bytes; dê um nome de até 239 bytes.\n";
    };
    // A path that the system takes, but not with the temporary name: folders of 200 bytes down to
    // 4085 bytes from the root.
    std::string fundo = dir;
    while (fundo.size() + 201 + 8 + 1 < 4085) fundo += "/" + std::string(200, 'p');
    fundo += "/" + std::string(4085 - 7 - 1 - fundo.size(), 'p');
    fs::create_directories(fundo);
    const std::string caminhoLongo = fundo + "/rh.fdb";
    ASSERT_EQ(caminhoLongo.size(), 4085u);
    const std::string pastaLonga = dir + "/" + std::string(300, 'p') + "/rh.fdb";
    TDiscoPequeno disco(pasta / "disco", 16);
    const bool montado = disco.Montado();
    if (montado) { ASSERT_EQ(disco.SoLeitura(), 0); }
    struct Caso {
        const char* Nome;
        std::vector<std::string> Args;
        std::string Erro;
        bool Disco = false;
    };
    const Caso casos[] = {
        {"a name the creation's temporary name does not fit", {"--create", "--database", nome245}, NomeLongo(nome245, 245)},
        {"the template with that name", {"--create-template", nome245}, NomeLongo(nome245, 245)},
        {"a name the system refuses", {"--create", "--database", nome300}, NomeLongo(nome300, 300)},
        {"the template with that name", {"--create-template", nome300}, NomeLongo(nome300, 300)},
        {"a path the creation's temporary name does not fit", {"--create", "--database", caminhoLongo},
         criar + caminhoLongo + ": o caminho é longo demais (4085 bytes, a partir da raiz): a criação o grava antes com "
         "o nome mais \".criando-\" e o número do processo, e o sistema aceita caminhos de até 4095 bytes; dê um "
         "caminho de até 4079 bytes.\n"},
        {"a folder name the system refuses", {"--create-template", pastaLonga},
         criar + pastaLonga + ": o caminho da pasta é longo demais (o sistema aceita nomes de até 255 bytes e caminhos "
         "de até 4095).\n"},
        {"opening a name the system refuses", {"--database", nome300},
         "ondrel: O banco de dados " + nome300 + " não existe: o caminho é longo demais (o sistema aceita nomes de até "
         "255 bytes e caminhos de até 4095); confira o caminho dado em --database.\n"},
        {"a disk that only reads", {"--create", "--database", disco.Pasta() + "/rh.fdb"},
         criar + disco.Pasta() + "/rh.fdb: a gravação foi recusada na pasta " + disco.Pasta() +
             " (o disco só permite leitura).\n",
         true},
        {"the template on a disk that only reads", {"--create-template", disco.Pasta() + "/modelo.fdb"},
         criar + disco.Pasta() + "/modelo.fdb: a gravação foi recusada na pasta " + disco.Pasta() +
             " (o disco só permite leitura).\n",
         true},
    };
    for (const Caso& c : casos) {
        if (c.Disco && !montado) continue;
        SCOPED_TRACE(c.Nome);
        auto r = Ondrel(c.Args, pasta.Caminho());
        EXPECT_EQ(r.Codigo, 1);
        EXPECT_EQ(r.Erros, c.Erro);
        EXPECT_EQ(r.Saida, "");
    }
    EXPECT_EQ(Arquivos(dir), std::vector<std::string>{std::string(200, 'p')});
    EXPECT_TRUE(Arquivos(fundo).empty());
    // The longest name that fits is created.
    auto r = Ondrel({"--create", "--database", nome239}, pasta.Caminho());
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_TRUE(fs::exists(nome239));
    if (!montado) GTEST_SKIP() << disco.Motivo();
    EXPECT_TRUE(Arquivos(disco.Pasta()).empty());
}

// The creation files nobody builds any more are removed by the next creation of the same
// database; that of a running process (a creation under way), one a creator of another process
// space holds locked as the engine does (its pid means nothing here) and those of other databases
// stay.
TEST(OndrelMessages, NextCreationRemovesTheStaleFilesOfItsDatabaseOnly) {
    TPastaTemp pasta("restos");
    const std::string db = pasta / "rh.fdb";
    const int morto = PidQueNaoRoda();
    const int outroMorto = PidQueNaoRoda();
    const int vivo = Inicia("/bin/sleep", {"120"});
    const std::string doVivo = "rh.fdb.criando-" + std::to_string(vivo);
    const std::string deOutro = "xrh.fdb.criando-" + std::to_string(morto);
    const std::string travado = "rh.fdb.criando-" + std::to_string(outroMorto);
    for (const std::string& nome : {"rh.fdb.criando-" + std::to_string(morto), doVivo, deOutro, travado,
                                    std::string("rh.fdb.criando-12a")})
        std::ofstream(pasta / nome) << std::string(4096, '\0');
    const int trava = ::open((pasta / travado).c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(trava, 0);
    ASSERT_EQ(::flock(trava, LOCK_EX), 0);

    auto r = Ondrel({"--create", "--database", db});
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_EQ(r.Erros, "");
    std::vector<std::string> ficam = {"rh.fdb", "rh.fdb.criando-12a", doVivo, deOutro, travado};
    std::sort(ficam.begin(), ficam.end());
    EXPECT_EQ(Arquivos(pasta.Caminho()), ficam);
    ::close(trava);
    ::kill(vivo, SIGKILL);
    ::waitpid(vivo, nullptr, 0);
}

// A creation killed while it runs leaves its temporary file; the next creation of the same
// database removes it and leaves the database alone in the folder. While the creation runs, the
// engine holds the file locked (the lock the next creation asks before it removes a file).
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
    auto Travado = [&] {
        const int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
        const bool travado = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (fd >= 0) ::close(fd);
        return travado;
    };
    const bool travadoVivo = Travado();
    ::kill(pid, SIGKILL);
    int st = 0;
    ::waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st));
    EXPECT_TRUE(travadoVivo) << "the engine did not hold the file it was creating locked";
    ASSERT_TRUE(fs::exists(temp));
    ASSERT_FALSE(fs::exists(db));
    EXPECT_FALSE(Travado());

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

// A database that holds a month stored both whole and split by service taker (written before the
// database refused it) is told so on every run, with how to correct it; the run goes on.
TEST(OndrelMessages, AMonthStoredInBothFormsIsToldAtEveryRun) {
    TPastaTemp pasta("duas-formas");
    const std::string db = pasta / "duas.fdb";
    ASSERT_EQ(Ondrel({"--database", db, "--create"}).Codigo, 0);
    {
        TFBConnectionParams p;
        p.Database = db;
        p.User = "SYSDBA";
        TFBConnection c(p);
        c.Execute("alter trigger TRG_KRHF_TFOLHANORMAL_FORMA inactive");
        c.Execute("alter trigger TRG_KRHF_TFOLHATOMADOR_FORMA inactive");
        c.Commit();
        c.Execute("insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (4, 'Empresa 4')");
        c.Execute("insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (4, 9, 202402)");
        c.Execute("insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (4, 9, 202402, 1)");
        c.Commit();
        c.Execute("alter trigger TRG_KRHF_TFOLHANORMAL_FORMA active");
        c.Execute("alter trigger TRG_KRHF_TFOLHATOMADOR_FORMA active");
        c.Commit();
    }
    const std::string aviso =
        "ondrel: atenção: Colaborador 9 da empresa 4: a folha normal de 02/2024 está gravada inteira e também por "
        "tomador de serviço; foi considerada só a gravação inteira. Exclua uma das duas formas e calcule o mês de "
        "novo.\n";
    for (int vez = 0; vez < 2; ++vez) {
        auto r = Ondrel({"--database", db, "--empresa", "4", "--competencia", "202402"});
        EXPECT_EQ(r.Codigo, 0) << r.Erros;
        EXPECT_EQ(r.Erros, aviso);
    }
}
