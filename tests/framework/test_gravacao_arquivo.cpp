// The one way files for someone else are written: whole or absent on a full disk, each failure
// named, a device written in place, a link followed, the permissions, owner and group of the file
// replaced kept, nothing left behind by a writer killed midway.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/uGravacaoArquivo.h"
#include "support/ArquivoTemporario.h"
#include "support/GravacaoInteira.h"

using namespace ondrel;
using namespace ondrel::test;
namespace fs = std::filesystem;

namespace {

std::string Falha(const std::function<void()>& prGrava) {
    try {
        prGrava();
    } catch (const Exception& e) {
        return e.Message;
    }
    return std::string();
}

// Runs prFaz as the user nobody (65534): in a child process when this one is root, else here.
// Answers what it answers, or what went wrong with the child.
std::string ComoUsuarioComum(const std::function<std::string()>& prFaz) {
    if (::geteuid() != 0) return prFaz();
    int canal[2];
    if (::pipe(canal) != 0) return std::string("no pipe: ") + std::strerror(errno);
    const pid_t filho = ::fork();
    if (filho == 0) {
        ::close(canal[0]);
        std::string r;
        if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
            ::setresuid(65534, 65534, 65534) != 0)
            r = std::string("user not changed: ") + std::strerror(errno);
        else
            try {
                r = prFaz();
            } catch (const std::exception& e) {
                r = std::string("raised: ") + e.what();
            }
        for (size_t feito = 0; feito < r.size();) {
            const ssize_t n = ::write(canal[1], r.data() + feito, r.size() - feito);
            if (n <= 0) break;
            feito += size_t(n);
        }
        ::_exit(0);
    }
    ::close(canal[1]);
    std::string r;
    char buf[512];
    for (ssize_t n; (n = ::read(canal[0], buf, sizeof buf)) > 0;) r.append(buf, size_t(n));
    ::close(canal[0]);
    int estado = 0;
    if (filho < 0 || ::waitpid(filho, &estado, 0) != filho || !WIFEXITED(estado)) return "the child did not end well";
    return r;
}

TEST(GravacaoArquivo, FrameworkWritersLeaveTheWholeFileOrNone) {
    std::string conteudo;
    for (int i = 0; i < 300; ++i) conteudo += "linha " + std::to_string(i) + " de um arquivo para o banco\r\n";
    TStringList linhas;
    for (int i = 0; i < 300; ++i) linhas.Add("linha " + std::to_string(i) + " de um arquivo para o banco");
    TClientDataSet cds;
    cds.AddFieldDef("BDNOME", ftString, 60);
    cds.CreateDataSet();
    for (int i = 0; i < 200; ++i) {
        cds.Append();
        cds.FieldByName("BDNOME").SetAsString(std::string(40, char('a' + i % 26)));
        cds.Post();
    }
    const std::vector<TEscritorArquivo> escritores = {
        {"GravaArquivoInteiro", "saida.txt",
         [&](const std::string& p) { return Falha([&] { GravaArquivoInteiro(p + "/saida.txt", conteudo); }); }},
        {"TStringList::SaveToFile", "lista/saida.txt",
         [&](const std::string& p) {
             fs::create_directories(p + "/lista");
             return Falha([&] { linhas.SaveToFile(p + "/lista/saida.txt"); });
         }},
        {"TClientDataSet::SaveToFile", "dados.cds",
         [&](const std::string& p) { return Falha([&] { cds.SaveToFile(p + "/dados.cds"); }); }},
    };
    std::string pulado;
    const std::string inteiro = ConfereArquivoInteiro(escritores[0], &pulado);
    if (!pulado.empty()) GTEST_SKIP() << pulado;
    EXPECT_EQ(inteiro, conteudo);
    EXPECT_EQ(ConfereArquivoInteiro(escritores[1]), conteudo);
    TClientDataSet lido;
    const std::string dados = ConfereArquivoInteiro(escritores[2]);
    ASSERT_FALSE(dados.empty());
    const std::string copia = ArquivoTemporario("dados-lidos.cds");
    GravaArquivoInteiro(copia, dados);
    lido.LoadFromFile(copia);
    EXPECT_EQ(lido.RecordCount(), 200);
}

// Each failure says what failed, in its own words; the earlier file stays.
TEST(GravacaoArquivo, EachFailureIsNamed) {
    TDiscoPequeno disco(ArquivoTemporario("motivos"), 4);
    if (!disco.Montado()) GTEST_SKIP() << disco.Motivo();
    const std::string pasta = disco.Pasta();
    const std::string anterior = pasta + "/anterior.txt";
    GravaArquivoInteiro(anterior, "anterior");
    GravaArquivoInteiro(pasta + "/cheio.bin", std::string(3 * 4096, 'x'));
    fs::create_directories(pasta + "/uma_pasta");
    struct TCaso {
        const char* Nome;
        std::string Arquivo;
        std::string Mensagem;
        int Erro;
        bool Criacao;
    } casos[] = {
        {"full disk", anterior,
         "Não foi possível gravar o arquivo \"" + anterior + "\": não há espaço livre no disco.", ENOSPC, false},
        {"missing folder", pasta + "/nao/existe.txt",
         "Não foi possível criar o arquivo \"" + pasta + "/nao/existe.txt\": a pasta informada não existe.", ENOENT,
         true},
        {"a folder named as the file", pasta + "/uma_pasta",
         "Não foi possível criar o arquivo \"" + pasta + "/uma_pasta\": o caminho informado é uma pasta.", EISDIR, true},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        try {
            GravaArquivoInteiro(c.Arquivo, std::string(2 * 4096, 'y'));
            ADD_FAILURE() << "written";
        } catch (const EStreamError& e) {
            EXPECT_EQ(e.Message, c.Mensagem);
            EXPECT_EQ(e.ErrorCode, c.Erro);
            EXPECT_EQ(dynamic_cast<const EFCreateError*>(&e) != nullptr, c.Criacao) << e.ClassName();
        }
        EXPECT_EQ(LeArquivoInteiro(anterior), "anterior");
    }
    EXPECT_TRUE(CaminhoInexistente(ENOENT));
    EXPECT_FALSE(CaminhoInexistente(ENOSPC));
    // A disk that only reads: the write is refused, not a missing path nor a full disk.
    fs::remove(pasta + "/cheio.bin");
    ASSERT_EQ(disco.SoLeitura(), 0);
    EXPECT_EQ(Falha([&] { GravaArquivoInteiro(anterior, "novo"); }),
              "Não foi possível criar o arquivo \"" + anterior + "\": a gravação foi recusada (o disco só permite "
              "leitura).");
    EXPECT_EQ(LeArquivoInteiro(anterior), "anterior");
    EXPECT_EQ(ArquivosSob(pasta), (std::set<std::string>{"anterior.txt"}));
}

// A device is written in place, never replaced; a link is followed and stays a link; a file
// replaced keeps its permissions.
TEST(GravacaoArquivo, DevicesLinksAndPermissionsKept) {
    GravaArquivoInteiro("/dev/null", "descartado");
    struct stat st {};
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));

    const std::string pasta = ArquivoTemporario("links");
    fs::create_directories(pasta + "/real");
    const std::string real = pasta + "/real/alvo.txt", link = pasta + "/link.txt";
    GravaArquivoInteiro(real, "antes");
    ::chmod(real.c_str(), 0640);
    fs::create_symlink(real, link);
    GravaArquivoInteiro(link, "depois");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(LeArquivoInteiro(real), "depois");
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ArquivosSob(pasta + "/real"), (std::set<std::string>{"alvo.txt"}));
}

// A writer whose file size is limited stops at the limit; the signal it gets reports the mode of
// the file it was writing (the one open at the limit's size) through gCanalModo and kills it.
constexpr off_t kLimiteEscrita = 64 * 1024;
int gCanalModo = -1;

void RelataModoEMorre(int) {
    for (int fd = 3; fd < 1024; ++fd) {
        struct stat st {};
        if (fd != gCanalModo && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == kLimiteEscrita) {
            (void)!::write(gCanalModo, &st.st_mode, sizeof st.st_mode);
            break;
        }
    }
    ::kill(::getpid(), SIGKILL);
}

// A writer killed midway through a bank file leaves the earlier file, and the next write of the
// same target removes the temporaries of writers that no longer run, and no other; until it is
// whole, only its owner reads the temporary file.
TEST(GravacaoArquivo, AWriterKilledMidwayLeavesNothingBehind) {
    const std::string pasta = ArquivoTemporario("interrompido");
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    const std::string alvo = pasta + "/banco.rem";
    GravaArquivoInteiro(alvo, "anterior");
    ASSERT_EQ(::chmod(alvo.c_str(), 0644), 0);
    int canal[2];
    ASSERT_EQ(::pipe(canal), 0);
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        ::close(canal[0]);
        gCanalModo = canal[1];
        struct sigaction sa {};
        sa.sa_handler = RelataModoEMorre;
        ::sigaction(SIGXFSZ, &sa, nullptr);
        const rlimit limite{rlim_t(kLimiteEscrita), rlim_t(kLimiteEscrita)};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        try {
            GravaArquivoInteiro(alvo, std::string(14 << 20, 'x'));
        } catch (...) {
        }
        ::_exit(1);
    }
    ::close(canal[1]);
    mode_t modo = 0;
    const ssize_t lido = ::read(canal[0], &modo, sizeof modo);
    ::close(canal[0]);
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << "the writer was not killed midway";
    ASSERT_EQ(lido, ssize_t(sizeof modo)) << "no file open at the limit";
    EXPECT_EQ(modo & 07777, 0600u) << "others could read the file being written";
    EXPECT_EQ(LeArquivoInteiro(alvo), "anterior");

    // Temporaries laid with the writer's naming: of the dead writer (and any it left itself),
    // of this live process, of another target, and one a writer elsewhere still holds locked.
    const std::string morto = std::to_string(filho);
    const std::string vivo = ".banco.rem." + std::to_string(::getpid()) + ".9.tmp",
                      outro = ".outro.rem." + morto + ".0.tmp", travado = ".banco.rem." + morto + ".8.tmp";
    for (const std::string& nome : {".banco.rem." + morto + ".7.tmp", vivo, outro, travado})
        std::ofstream(pasta + "/" + nome) << std::string(4096, 'x');
    const int trava = ::open((pasta + "/" + travado).c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(::flock(trava, LOCK_EX), 0);
    // the folder through a path of this process's open files, as given, not canonicalised
    const int dir = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    GravaArquivoInteiro("/proc/self/fd/" + std::to_string(dir) + "/banco.rem", "novo");
    ::close(dir);
    ::close(trava);
    EXPECT_EQ(ArquivosSob(pasta), (std::set<std::string>{"banco.rem", vivo, outro, travado}));
    EXPECT_EQ(LeArquivoInteiro(alvo), "novo");
    struct stat st {};
    ASSERT_EQ(::stat(alvo.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

// A link naming a file that does not exist yet: the path it names gets the file (with the mode
// of a new file under the process's mask), the link stays a link.
TEST(GravacaoArquivo, ADanglingLinkGetsTheFileItNames) {
    const std::string pasta = ArquivoTemporario("pendentes");
    fs::remove_all(pasta);
    fs::create_directories(pasta + "/links");
    fs::create_directories(pasta + "/saida");
    fs::create_symlink("../saida/d.txt", pasta + "/links/e.txt");
    struct TCaso {
        const char* Nome;
        std::string Link, Destino, Nomeado;
    } casos[] = {
        {"relative, same folder", "links/a.txt", "a-real.txt", "links/a-real.txt"},
        {"relative, another folder", "links/b.txt", "../saida/b.txt", "saida/b.txt"},
        {"absolute", "links/c.txt", pasta + "/saida/c.txt", "saida/c.txt"},
        {"through another dangling link", "links/d.txt", "e.txt", "saida/d.txt"},
    };
    const mode_t mascara = ::umask(027);
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        fs::create_symlink(c.Destino, pasta + "/" + c.Link);
        GravaArquivoInteiro(pasta + "/" + c.Link, c.Nome);
        EXPECT_TRUE(fs::is_symlink(pasta + "/" + c.Link));
        EXPECT_EQ(LeArquivoInteiro(pasta + "/" + c.Nomeado), c.Nome);
        struct stat st {};
        ASSERT_EQ(::lstat((pasta + "/" + c.Nomeado).c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, 0640u);
    }
    ::umask(mascara);
    for (const std::string& a : ArquivosSob(pasta))
        EXPECT_EQ(("/" + a).find("/."), std::string::npos) << "a temporary file stayed: " << a;
}

// The file replaced keeps its owner and group.
TEST(GravacaoArquivo, AReplacedFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "a file of another user is laid by root only";
    const std::string arquivo = ArquivoTemporario("de-outro.txt");
    GravaArquivoInteiro(arquivo, "antes");
    ASSERT_EQ(::chown(arquivo.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(arquivo.c_str(), 0640), 0);
    GravaArquivoInteiro(arquivo, "depois");
    struct stat st {};
    ASSERT_EQ(::stat(arquivo.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(LeArquivoInteiro(arquivo), "depois");
}

// A colleague's file in a shared folder, which this user may write but not give back its owner:
// written in place, the owner kept; on a full disk it stays as it was.
TEST(GravacaoArquivo, AColleaguesFileIsWrittenInPlace) {
    if (::geteuid() != 0) GTEST_SKIP() << "a colleague's file in a shared folder is laid by root only";
    TDiscoPequeno disco(ArquivoTemporario("compartilhada"), 3);
    if (!disco.Montado()) GTEST_SKIP() << disco.Motivo();
    const std::string pasta = disco.Pasta(), arquivo = pasta + "/colega.txt";
    ASSERT_EQ(::chmod(pasta.c_str(), 01777), 0);
    GravaArquivoInteiro(arquivo, "do colega");
    ASSERT_EQ(::chmod(arquivo.c_str(), 0666), 0);
    struct stat antes {}, depois {};
    ASSERT_EQ(::stat(arquivo.c_str(), &antes), 0);
    const std::string r = ComoUsuarioComum([&] {
        const std::string f = Falha([&] { GravaArquivoInteiro(arquivo, "novo"); });
        return f.empty() ? Falha([&] { GravaArquivoInteiro(arquivo, std::string(4 * 4096, 'y')); }) : f;
    });
    EXPECT_EQ(r, "Não foi possível gravar o arquivo \"" + arquivo + "\": não há espaço livre no disco.");
    EXPECT_EQ(LeArquivoInteiro(arquivo), "novo");
    ASSERT_EQ(::stat(arquivo.c_str(), &depois), 0);
    EXPECT_EQ(depois.st_ino, antes.st_ino) << "replaced, not written in place";
    EXPECT_EQ(depois.st_uid, 0u);
    EXPECT_EQ(depois.st_mode & 07777, 0666u);
    EXPECT_EQ(ArquivosSob(pasta), (std::set<std::string>{"colega.txt"}));
}

// A writable file in a folder that refuses new files: the folder is named as the cause.
TEST(GravacaoArquivo, AReadOnlyFolderIsNamedAsTheCause) {
    const std::string pasta = ArquivoTemporario("so-leitura"), arquivo = pasta + "/remessa.txt";
    fs::create_directories(pasta);
    GravaArquivoInteiro(arquivo, "anterior");
    ASSERT_EQ(::chmod(arquivo.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(pasta.c_str(), 0555), 0);
    const std::string r = ComoUsuarioComum([&] { return Falha([&] { GravaArquivoInteiro(arquivo, "novo"); }); });
    ::chmod(pasta.c_str(), 0755);
    EXPECT_EQ(r, "Não foi possível criar o arquivo \"" + arquivo +
                     "\": a gravação foi recusada (sem permissão para gravar na pasta \"" + pasta + "\").");
    EXPECT_EQ(LeArquivoInteiro(arquivo), "anterior");
}

}  // namespace
