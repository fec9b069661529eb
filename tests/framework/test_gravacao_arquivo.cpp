// The one way files for someone else are written: whole or absent on a full disk and when killed,
// for every user, also where /proc is not mounted, each failure named (a folder that fails to sync
// after the new file is in place, a read-only file and an over-long name refused first among
// them), a device written in place, a link followed where the system would follow it, the
// permissions, ACL, owner and group of the file replaced kept and those of a plain creation given
// to a new one, a file refused whose former owner would lose access (never root), nothing left
// behind by a writer killed midway (also on a file system without owners, and for a writer that
// keeps writing, or writes only new names) and nothing removed that the writer did not make (also
// when a close fails); the true cause at every edge: an earlier file removed or a new one made by
// another program meanwhile, a link of the temporary that fails, a folder's own limit on a name, a
// path as long as the system takes, a file marked unchangeable.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <vector>

#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/uGravacaoArquivo.h"
#include "framework/uRelogio.h"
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

// What NoFilho answers for a child killed (SIGKILL) before it answered.
const std::string kMortoNoMeio = "morto no meio";

// Runs prFaz in a child process that first runs prEntra (its set-up: an empty answer goes on, any
// other is the answer). Answers what it answers, kMortoNoMeio, or what went wrong with the child.
std::string NoFilho(const std::function<std::string()>& prEntra, const std::function<std::string()>& prFaz) {
    int canal[2];
    if (::pipe(canal) != 0) return std::string("sem canal: ") + std::strerror(errno);
    const pid_t filho = ::fork();
    if (filho == 0) {
        ::close(canal[0]);
        std::string r = prEntra();
        if (r.empty())
            try {
                r = prFaz();
            } catch (const std::exception& e) {
                r = std::string("exceção: ") + e.what();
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
    if (filho < 0 || ::waitpid(filho, &estado, 0) != filho) return "o processo filho não terminou bem";
    if (WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) return kMortoNoMeio;
    if (!WIFEXITED(estado)) return "o processo filho não terminou bem";
    return r;
}

// Runs prFaz as the user nobody (65534), also in the groups prGrupos: in a child process when this
// one is root, else here.
std::string ComoUsuarioComum(const std::function<std::string()>& prFaz, const std::vector<gid_t>& prGrupos = {}) {
    if (::geteuid() != 0) return prFaz();
    return NoFilho(
        [&] {
            if (::setgroups(prGrupos.size(), prGrupos.data()) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
                ::setresuid(65534, 65534, 65534) != 0)
                return std::string("usuário não trocado: ") + std::strerror(errno);
            return std::string();
        },
        prFaz);
}

// Runs prFaz (as root) in a child process with a mount namespace of its own in which the system's
// protection of links (fs.protected_symlinks) reads as on, whatever the machine's setting: the
// file prLigada, holding "1", is mounted over the setting there. The machine is not changed.
std::string ComLinksProtegidos(const std::string& prLigada, const std::function<std::string()>& prFaz) {
    std::ofstream(prLigada) << "1\n";
    return NoFilho(
        [&] {
            if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount(prLigada.c_str(), "/proc/sys/fs/protected_symlinks", nullptr, MS_BIND, nullptr) != 0)
                return std::string("a proteção de links não foi ligada no processo filho: ") + std::strerror(errno);
            return std::string();
        },
        prFaz);
}

void MorreJa(int) { ::kill(::getpid(), SIGKILL); }

// Runs prFaz as the user nobody (as ComoUsuarioComum) in a child process whose files may not pass
// prLimite bytes: the write that passes it kills the child there. Answers whether it was killed.
bool MortoNoMeio(off_t prLimite, const std::function<void()>& prFaz, const std::vector<gid_t>& prGrupos = {}) {
    const pid_t filho = ::fork();
    if (filho == 0) {
        if (::geteuid() == 0 && (::setgroups(prGrupos.size(), prGrupos.data()) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
                                 ::setresuid(65534, 65534, 65534) != 0))
            ::_exit(2);
        struct sigaction sa {};
        sa.sa_handler = MorreJa;
        ::sigaction(SIGXFSZ, &sa, nullptr);
        const rlimit limite{rlim_t(prLimite), rlim_t(prLimite)};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        try {
            prFaz();
        } catch (...) {
        }
        ::_exit(1);
    }
    int estado = 0;
    return filho > 0 && ::waitpid(filho, &estado, 0) == filho && WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL;
}

// A command's output and its exit code.
std::pair<std::string, int> Comando(const std::string& prComando) {
    std::string saida;
    std::FILE* p = ::popen((prComando + " 2>&1").c_str(), "r");
    if (!p) return {std::string(), -1};
    char buf[512];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) saida.append(buf, n);
    return {saida, ::pclose(p)};
}

// A file's ACL as getfacl shows it (by number, without the header that names the file).
std::string Acl(const std::string& prArquivo) {
    return Comando("getfacl --omit-header --absolute-names --numeric -- '" + prArquivo + "'").first;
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
    // A disk that only reads: the write is refused, not a missing path nor a full disk, and the
    // folder that refused is named, also when a link elsewhere leads there.
    fs::remove(pasta + "/cheio.bin");
    ASSERT_EQ(disco.SoLeitura(), 0);
    const std::string links = ArquivoTemporario("motivos-links"), link = links + "/remessa.txt";
    fs::create_directories(links);
    fs::create_symlink(anterior, link);
    for (const std::string& arquivo : {anterior, link})
        EXPECT_EQ(Falha([&] { GravaArquivoInteiro(arquivo, "novo"); }),
                  "Não foi possível criar o arquivo \"" + arquivo + "\": a gravação foi recusada na pasta \"" + pasta +
                      "\" (o disco só permite leitura).");
    EXPECT_EQ(LeArquivoInteiro(anterior), "anterior");
    EXPECT_EQ(ArquivosSob(pasta), (std::set<std::string>{"anterior.txt"}));

    // A link loop, and the causes of a file system that refuses an operation or a network folder
    // gone, in words.
    fs::create_symlink("ciclo-b", links + "/ciclo-a");
    fs::create_symlink("ciclo-a", links + "/ciclo-b");
    EXPECT_EQ(Falha([&] { GravaArquivoInteiro(links + "/ciclo-a", "novo"); }),
              "Não foi possível criar o arquivo \"" + links +
                  "/ciclo-a\": os links simbólicos do caminho formam um ciclo (um leva de volta a outro).");
    const std::pair<int, const char*> motivos[] = {
        {ELOOP, "os links simbólicos do caminho formam um ciclo (um leva de volta a outro)"},
        {EOPNOTSUPP, "o sistema de arquivos da pasta não permite esta operação"},
        {ESTALE, "a pasta de rede deixou de estar disponível (foi removida ou remontada no servidor)"},
    };
    for (const auto& [erro, motivo] : motivos) EXPECT_EQ(MotivoFalhaGravacao(erro), motivo);
}

// A device is written in place, never replaced; a link is followed and stays a link; a file
// replaced keeps its permissions; of a file with two names, the name written gets the new file and
// the other keeps the earlier one, both whole.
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

    const std::string outroNome = pasta + "/real/outro-nome.txt";
    fs::create_hard_link(real, outroNome);
    GravaArquivoInteiro(real, "terceira");
    EXPECT_EQ(LeArquivoInteiro(real), "terceira");
    EXPECT_EQ(LeArquivoInteiro(outroNome), "depois");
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

// A writer killed midway through a bank file leaves the earlier file; until it is whole, only its
// owner reads the temporary file.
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
    if (::geteuid() != 0) GTEST_SKIP() << "o arquivo de outro usuário só o root prepara";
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

// A colleague's file in a folder of a shared group (setgid), written by another member of the
// group, on a disk that cannot reserve room ahead (ext2): the new file replaces it whole and is the
// writer's, with the group and the permissions kept, so the group's members still write it; killed
// midway or on a full disk, the earlier file stays whole. A file whose group the writer cannot keep
// and which gave that group rights the others lack is refused, naming the group, and stays.
TEST(GravacaoArquivo, AColleaguesFileInAGroupFolderIsReplacedWhole) {
    if (::geteuid() != 0) GTEST_SKIP() << "o arquivo de um colega numa pasta de grupo só o root prepara";
    TDiscoPequeno disco(ArquivoTemporario("grupo"), 128, true);
    if (!disco.Montado()) GTEST_SKIP() << disco.Motivo();
    // the colleague, a user the system knows, and its own group, which the writer (nobody) is also in
    const struct passwd* colega = ::getpwnam("daemon");
    ASSERT_NE(colega, nullptr) << "the system has no user daemon";
    const uid_t kColega = colega->pw_uid;
    const gid_t kGrupo = colega->pw_gid;
    const std::string pasta = disco.Pasta() + "/grupo", arquivo = pasta + "/folha.txt", raiz = pasta + "/raiz.txt";
    fs::create_directory(pasta);
    ASSERT_EQ(::chown(pasta.c_str(), 0, kGrupo), 0);
    ASSERT_EQ(::chmod(pasta.c_str(), 02770), 0);
    const std::string anterior(100000, 'a');
    std::ofstream(arquivo, std::ios::binary) << anterior;
    ASSERT_EQ(::chown(arquivo.c_str(), kColega, kGrupo), 0);
    ASSERT_EQ(::chmod(arquivo.c_str(), 0660), 0);
    std::ofstream(raiz, std::ios::binary) << "da raiz";
    ASSERT_EQ(::chown(raiz.c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(raiz.c_str(), 0662), 0);
    struct stat st {};
    ASSERT_EQ(::stat(raiz.c_str(), &st), 0);
    const std::set<std::string> arquivos = {"grupo/folha.txt", "grupo/raiz.txt"};

    // A group the writer cannot keep, with rights only it had (reading).
    const struct group* g = ::getgrgid(0);
    EXPECT_EQ(ComoUsuarioComum([&] { return Falha([&] { GravaArquivoInteiro(raiz, "novo"); }); }, {kGrupo}),
              "Não foi possível gravar o arquivo \"" + raiz + "\": o arquivo é do grupo \"" +
                  std::string(g ? g->gr_name : "0") +
                  "\", que este usuário não pode manter, e esse grupo tem nele direitos que os demais não têm; o "
                  "arquivo ficou como estava.");
    struct stat depois {};
    ASSERT_EQ(::stat(raiz.c_str(), &depois), 0);
    EXPECT_EQ(depois.st_ino, st.st_ino);
    EXPECT_EQ(LeArquivoInteiro(raiz), "da raiz");

    // Killed midway through the write.
    EXPECT_TRUE(MortoNoMeio(64 * 1024, [&] { GravaArquivoInteiro(arquivo, std::string(200000, 'b')); }, {kGrupo}))
        << "the writer was not killed midway";
    EXPECT_EQ(LeArquivoInteiro(arquivo), anterior);
    EXPECT_EQ(ArquivosSob(disco.Pasta()), arquivos);

    // Written: the writer's, of the group, with the colleague's permissions.
    const std::string novo(120000, 'b');
    EXPECT_EQ(ComoUsuarioComum([&] { return Falha([&] { GravaArquivoInteiro(arquivo, novo); }); }, {kGrupo}), "");
    EXPECT_EQ(LeArquivoInteiro(arquivo), novo);
    ASSERT_EQ(::stat(arquivo.c_str(), &depois), 0);
    EXPECT_EQ(depois.st_uid, 65534u);
    EXPECT_EQ(depois.st_gid, kGrupo);
    EXPECT_EQ(depois.st_mode & 07777, 0660u);
    EXPECT_EQ(ArquivosSob(disco.Pasta()), arquivos);

    // A full disk.
    {
        std::ofstream ocupa(disco.Pasta() + "/ocupado.bin", std::ios::binary);
        const std::string bloco(1024, 'o');
        while (ocupa.write(bloco.data(), std::streamsize(bloco.size())) && ocupa.flush()) {}
    }
    EXPECT_EQ(ComoUsuarioComum([&] { return Falha([&] { GravaArquivoInteiro(arquivo, std::string(300000, 'c')); }); },
                               {kGrupo}),
              "Não foi possível gravar o arquivo \"" + arquivo + "\": não há espaço livre no disco.");
    EXPECT_EQ(LeArquivoInteiro(arquivo), novo);
    EXPECT_EQ(ArquivosSob(disco.Pasta()),
              (std::set<std::string>{"grupo/folha.txt", "grupo/raiz.txt", "ocupado.bin"}));
}

// In a folder every user writes that keeps each one's files (sticky, as /tmp), a dangling link
// another user planted is not followed by root's write: no file appears where it leads (a folder
// only root enters). A user's own link there is followed.
TEST(GravacaoArquivo, ALinkOfAnotherUserInASharedFolderIsNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "um link de outro usuário só o root planta";
    const std::string base = ArquivoTemporario("partilhada"), publica = base + "/publica",
                      restrita = base + "/restrita";
    fs::create_directories(publica);
    fs::create_directories(restrita);
    ASSERT_EQ(::chmod(publica.c_str(), 01777), 0);
    ASSERT_EQ(::chmod(restrita.c_str(), 0700), 0);
    const std::string plantado = publica + "/saida.txt", proprio = publica + "/propria.txt";
    fs::create_symlink(restrita + "/segredo.txt", plantado);
    fs::create_symlink("destino.txt", proprio);
    ASSERT_EQ(::lchown(plantado.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::lchown(proprio.c_str(), 65534, 65534), 0);

    // Root writes through the planted link where the system protects links (a setting of this
    // test's child only).
    const std::string recusa = ComLinksProtegidos(ArquivoTemporario("protecao-ligada"), [&] {
        try {
            GravaArquivoInteiro(plantado, "de root");
        } catch (const EFCreateError& e) {
            return e.Message + " [" + std::to_string(e.ErrorCode) + "]";
        }
        return std::string("gravado através do link");
    });
    EXPECT_EQ(recusa, "Não foi possível criar o arquivo \"" + plantado + "\": o link \"" + plantado +
                          "\" não é seguido (é de outro usuário, numa pasta em que todos gravam, e o sistema "
                          "só segue ali os links do próprio usuário ou do dono da pasta). [" +
                          std::to_string(EACCES) + "]");
    EXPECT_TRUE(ArquivosSob(restrita).empty());
    EXPECT_TRUE(fs::is_symlink(plantado));

    EXPECT_EQ(ComoUsuarioComum([&] { return Falha([&] { GravaArquivoInteiro(proprio, "do próprio"); }); }), "");
    EXPECT_EQ(LeArquivoInteiro(publica + "/destino.txt"), "do próprio");
    EXPECT_TRUE(fs::is_symlink(proprio));
}

// A new file gets what a plain creation (open with O_CREAT and 0666) gets in its folder: with a
// default ACL that gives a group read-write, the group writes it. A replaced file keeps its ACL (a
// colleague named in it still writes it) and its extended attributes; one without an ACL takes
// none from its folder.
TEST(GravacaoArquivo, NewFilesGetAPlainCreationsACLAndReplacedFilesKeepTheirs) {
    if (Comando("command -v setfacl getfacl").second != 0)
        GTEST_SKIP() << "sem os comandos setfacl e getfacl (pacote acl) para preparar as ACLs";
    const std::string pasta = ArquivoTemporario("acl");
    fs::create_directories(pasta);
    if (Comando("setfacl -m d:u::rwx,d:g::r-x,d:g:65534:rw-,d:o::r-x '" + pasta + "'").second != 0)
        GTEST_SKIP() << "o sistema de arquivos da pasta temporária não tem ACLs";
    const mode_t mascara = ::umask(022);
    const int fd = ::open((pasta + "/simples.txt").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) ::close(fd);
    GravaArquivoInteiro(pasta + "/gravado.txt", "novo");
    // a file without an ACL, replaced in that folder
    const std::string semAcl = pasta + "/sem-acl.txt";
    std::ofstream(semAcl) << "antes";
    ASSERT_EQ(Comando("setfacl -b '" + semAcl + "'").second, 0);
    ASSERT_EQ(::chmod(semAcl.c_str(), 0640), 0);
    GravaArquivoInteiro(semAcl, "depois");
    ::umask(mascara);
    ASSERT_GE(fd, 0);
    const std::string simples = Acl(pasta + "/simples.txt");
    EXPECT_NE(simples.find("group:65534:rw-"), std::string::npos) << simples;
    EXPECT_EQ(Acl(pasta + "/gravado.txt"), simples);
    struct stat a {}, b {};
    ASSERT_EQ(::stat((pasta + "/simples.txt").c_str(), &a), 0);
    ASSERT_EQ(::stat((pasta + "/gravado.txt").c_str(), &b), 0);
    EXPECT_EQ(b.st_mode & 07777, a.st_mode & 07777);
    EXPECT_EQ(Acl(semAcl), "user::rw-\ngroup::r--\nother::---\n\n");

    // A file with an access ACL naming a colleague, and an attribute of its user.
    const std::string folha = ArquivoTemporario("acl-folha.txt");
    GravaArquivoInteiro(folha, "antes");
    ASSERT_EQ(::chmod(folha.c_str(), 0640), 0);
    ASSERT_EQ(Comando("setfacl -m u:65534:rw- '" + folha + "'").second, 0);
    const bool comAtributo = ::setxattr(folha.c_str(), "user.ondrel.origem", "banco", 5, 0) == 0;
    const std::string antes = Acl(folha);
    ASSERT_NE(antes.find("user:65534:rw-"), std::string::npos) << antes;
    GravaArquivoInteiro(folha, "depois");
    EXPECT_EQ(LeArquivoInteiro(folha), "depois");
    EXPECT_EQ(Acl(folha), antes);
    if (comAtributo) {
        char valor[16] = {};
        EXPECT_EQ(::getxattr(folha.c_str(), "user.ondrel.origem", valor, sizeof valor), 5);
        EXPECT_STREQ(valor, "banco");
    }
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

// A temporary's name as the writer marks it, for a target and the user writing.
std::string Marcado(const std::string& prNome, uid_t prUsuario, char prAleatorio = '0') {
    return ".ondrel." + prNome + "." + std::to_string(prUsuario) + "." + std::string(16, prAleatorio) + ".ondrel-tmp";
}

// Files shaped like temporaries in a folder where a writer replaces a file: it removes only those
// that carry its mark, are of its user (for root: of the user the mark names) and that nobody holds
// locked. A user's hidden file of the same shape stays.
TEST(GravacaoArquivo, OnlyTheWritersOwnLeftTemporariesAreRemoved) {
    const std::string pasta = ArquivoTemporario("marcas");
    fs::create_directories(pasta);
    GravaArquivoInteiro(pasta + "/banco.rem", "anterior");
    const uid_t eu = ::geteuid();
    struct TCaso {
        const char* Nome;
        std::string Arquivo;
        uid_t Dono;
        bool Travado;
        bool Fica;
    };
    std::vector<TCaso> casos = {
        // of no process that runs (above the system's largest process number)
        {"a user's hidden file of the old shape", ".notas.4999999.12.tmp", eu, false, true},
        {"a user's file without the mark's random part", ".ondrel.banco.rem." + std::to_string(eu) + ".tmp", eu,
         false, true},
        {"a temporary a killed writer left", Marcado("banco.rem", eu, '1'), eu, false, false},
        {"one of another target", Marcado("outro.rem", eu, '2'), eu, false, false},
        {"one a writer elsewhere holds locked", Marcado("banco.rem", eu, '3'), eu, true, true},
    };
    if (eu == 0) {
        casos.push_back({"a user's file naming root in the mark", Marcado("banco.rem", 0, '4'), 65534, false, true});
        casos.push_back({"a temporary of the user it names", Marcado("banco.rem", 65534, '5'), 65534, false, false});
    }
    std::set<std::string> ficam = {"banco.rem"};
    int trava = -1;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        const std::string arquivo = pasta + "/" + c.Arquivo;
        std::ofstream(arquivo) << std::string(4096, 'x');
        ASSERT_EQ(::chown(arquivo.c_str(), c.Dono, gid_t(-1)), 0);
        if (c.Travado) {
            trava = ::open(arquivo.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(::flock(trava, LOCK_SH), 0);
        }
        if (c.Fica) ficam.insert(c.Arquivo);
    }
    ::usleep(50000);  // file times move by the system's tick
    // the folder through a path of its open files, as given, not canonicalised
    const int dir = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_EQ(NoFilho([] { return std::string(); },
                      [&] {
                          return Falha([&] {
                              GravaArquivoInteiro("/proc/self/fd/" + std::to_string(dir) + "/banco.rem", "novo");
                          });
                      }),
              "");
    ::close(dir);
    ::close(trava);
    EXPECT_EQ(ArquivosSob(pasta), ficam);
    EXPECT_EQ(LeArquivoInteiro(pasta + "/banco.rem"), "novo");
}

// A process that keeps writing (a server, a program that saves again after a child writer was
// killed) removes what writers that died left, also after it started: at its first write in a
// folder, at its next write once another process changed the folder, and every ten minutes (by the
// clock the library reads) for a change the folder's time did not show. A temporary that a live
// writer holds locked stays, however young or old.
TEST(GravacaoArquivo, AWriterThatKeepsWritingRemovesWhatDeadWritersLeft) {
    const std::string pasta = ArquivoTemporario("revarredura"), alvo = pasta + "/banco.rem";
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    GravaArquivoInteiro(alvo, "anterior");
    const uid_t eu = ::geteuid();
    const std::string antes = pasta + "/" + Marcado("banco.rem", eu, '1'),
                      depois = pasta + "/" + Marcado("banco.rem", eu, '2'),
                      escondido = pasta + "/" + Marcado("banco.rem", eu, '3'),
                      vivo = pasta + "/" + Marcado("banco.rem", eu, '4');
    const std::string r = NoFilho([] { return std::string(); }, [&] {
        TRelogioManual relogio;
        SetRelogio(&relogio);
        std::string visto;
        auto olha = [&](const std::string& prArquivo) { visto += fs::exists(prArquivo) ? "fica " : "sai "; };
        ::usleep(50000);  // file times move by the system's tick
        std::ofstream(antes) << "deixado por um escritor morto depois que este processo começou";
        const int trava = ::open(vivo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (trava < 0 || ::flock(trava, LOCK_SH) != 0) return std::string("o escritor vivo não travou o seu");
        ::usleep(50000);
        GravaArquivoInteiro(alvo, "primeira");  // its first write there
        olha(antes);
        olha(vivo);
        std::ofstream(depois) << "deixado por um escritor morto depois da primeira gravação";
        ::usleep(50000);
        GravaArquivoInteiro(alvo, "segunda");  // the folder changed since the first
        olha(depois);
        // a leftover whose name did not change the folder's time (made within the tick of this
        // process's last change there)
        struct stat st {};
        if (::stat(pasta.c_str(), &st) != 0) return std::string("a pasta sumiu");
        std::ofstream(escondido) << "deixado sem mudar a hora da pasta";
        const struct timespec horas[2] = {{0, UTIME_OMIT}, st.st_mtim};
        if (::utimensat(AT_FDCWD, pasta.c_str(), horas, 0) != 0) return std::string("a hora da pasta não voltou");
        ::usleep(50000);
        GravaArquivoInteiro(alvo, "terceira");  // soon after, the folder as it left it: no look
        olha(escondido);
        relogio.Avanca(10 * 60 * 1000);
        GravaArquivoInteiro(alvo, "quarta");  // ten minutes after its last look
        olha(escondido);
        olha(vivo);
        ::close(trava);
        SetRelogio(nullptr);
        return visto;
    });
    EXPECT_EQ(r, "sai fica sai fica sai fica ");
    fs::remove(vivo);
    EXPECT_EQ(ArquivosSob(pasta), std::set<std::string>{"banco.rem"});
    EXPECT_EQ(LeArquivoInteiro(alvo), "quarta");
}

// While not uid_t(-1), every regular file reads as this user's and group's: a file system without
// owners, as FAT, that reports each file as the user it was mounted for.
uid_t gDonoUnico = uid_t(-1);

// On a file system that has no owners (every file reported as another user's, the writer's own
// new file too), a writer still removes its own leftovers: those whose mark names it, that nobody
// holds locked; those marked by another user stay, and so does a file without the mark.
TEST(GravacaoArquivo, OnAFileSystemWithoutOwnersTheWritersOwnLeftoversAreRemoved) {
    const std::string pasta = ArquivoTemporario("sem-donos");
    fs::create_directories(pasta);
    GravaArquivoInteiro(pasta + "/banco.rem", "anterior");
    const uid_t eu = ::geteuid(), outro = eu == 0 ? 65534 : 0;
    const std::string morto = Marcado("banco.rem", eu, '1'), vivo = Marcado("banco.rem", eu, '2'),
                      deOutro = Marcado("banco.rem", outro, '3'),
                      semMarca = ".ondrel.banco.rem." + std::to_string(eu) + ".tmp";
    for (const std::string& nome : {morto, vivo, deOutro, semMarca}) std::ofstream(pasta + "/" + nome) << "x";
    const int trava = ::open((pasta + "/" + vivo).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(trava, LOCK_SH), 0);
    ::usleep(50000);  // file times move by the system's tick
    EXPECT_EQ(NoFilho(
                  [] {
                      gDonoUnico = 4242;
                      return std::string();
                  },
                  [&] { return Falha([&] { GravaArquivoInteiro(pasta + "/banco.rem", "novo"); }); }),
              "");
    ::close(trava);
    EXPECT_EQ(ArquivosSob(pasta), (std::set<std::string>{"banco.rem", vivo, deOutro, semMarca}));
    EXPECT_EQ(LeArquivoInteiro(pasta + "/banco.rem"), "novo");
}

// The temporary's name takes the target's, cut between two characters within 180 bytes (a file
// system that checks names, as FAT mounted with utf8, refuses half a character), with the mark.
TEST(GravacaoArquivo, ATemporarysNameIsCutBetweenCharacters) {
    const std::string pasta = ArquivoTemporario("nome-longo");
    fs::create_directories(pasta);
    std::string nome = "remessa";  // each "ç" of two bytes from the 8th: the 180th byte is inside one
    for (int i = 0; i < 100; ++i) nome += "ç";
    const std::string alvo = pasta + "/" + nome + ".txt";
    GravaArquivoInteiro(alvo, "anterior");
    const int avisos = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(avisos, 0);
    ASSERT_GE(::inotify_add_watch(avisos, pasta.c_str(), IN_CREATE), 0);
    GravaArquivoInteiro(alvo, "novo");
    std::vector<std::string> criados;
    alignas(struct inotify_event) char buf[8192];
    for (ssize_t n; (n = ::read(avisos, buf, sizeof buf)) > 0;)
        for (char* p = buf; p < buf + n;) {
            const auto* e = reinterpret_cast<const struct inotify_event*>(p);
            if (e->len) criados.emplace_back(e->name);
            p += sizeof(struct inotify_event) + e->len;
        }
    ::close(avisos);
    EXPECT_EQ(LeArquivoInteiro(alvo), "novo");
    ASSERT_EQ(criados.size(), 1u);
    const std::string& temp = criados[0];
    const std::string inicio = ".ondrel." + nome.substr(0, 179) + "." + std::to_string(::geteuid()) + ".";
    EXPECT_EQ(temp.substr(0, inicio.size()), inicio);
    ASSERT_EQ(temp.size(), inicio.size() + 16 + std::strlen(".ondrel-tmp")) << temp;
    EXPECT_EQ(temp.find_first_not_of("0123456789abcdef", inicio.size()), inicio.size() + 16) << temp;
    EXPECT_EQ(temp.substr(inicio.size() + 16), ".ondrel-tmp");
}

// A folder that reports a failure when synced after the rename: the new file is already in place
// (its name may not have reached the disk), and the message says so.
bool gFalhaPastaAoSincronizar = false;

TEST(GravacaoArquivo, AFolderThatFailsToSyncSaysTheNewFileIsInPlace) {
    const std::string pasta = ArquivoTemporario("sincronia"), novo = pasta + "/novo.txt",
                      substituido = pasta + "/remessa.txt";
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    GravaArquivoInteiro(substituido, "anterior");
    const std::string risco =
        ", mas a pasta não confirmou a gravação no disco (erro de leitura ou gravação no disco): o arquivo novo "
        "pode não resistir a uma queda de energia.";
    const std::pair<std::string, std::string> casos[] = {
        {novo, "O arquivo \"" + novo + "\" foi gravado" + risco},
        {substituido, "O arquivo \"" + substituido + "\" foi gravado e substituiu o anterior" + risco},
    };
    for (const auto& [arquivo, mensagem] : casos) {
        SCOPED_TRACE(arquivo);
        gFalhaPastaAoSincronizar = true;
        try {
            GravaArquivoInteiro(arquivo, "novo");
            ADD_FAILURE() << "no failure reported";
        } catch (const EWriteError& e) {
            EXPECT_EQ(e.Message, mensagem);
            EXPECT_EQ(e.ErrorCode, EIO);
        }
        gFalhaPastaAoSincronizar = false;
        EXPECT_EQ(LeArquivoInteiro(arquivo), "novo");
    }
    EXPECT_EQ(ArquivosSob(pasta), (std::set<std::string>{"novo.txt", "remessa.txt"}));
}

// While set, the next close of a regular file open for writing only (the writer's new file) runs
// it, once the file is closed, and then reports a failure (EIO), as a network disk that writes on
// closing may.
std::function<void()> gAoFecharFalha;

// A write whose new file reports a failure when closed fails and removes only what it made: a file
// another writer put in place at the name meanwhile stays, and so does a file replaced.
TEST(GravacaoArquivo, AFailedCloseRemovesOnlyWhatTheWriteMade) {
    const std::string pasta = ArquivoTemporario("fecha-falha");
    fs::create_directories(pasta);
    struct TCaso {
        const char* Nome;
        std::string Arquivo;
        bool Existe;
        bool OutroEscritor;
        const char* Fica;
    } casos[] = {
        {"a new file, another writer's put in place meanwhile", "novo.txt", false, true, "do outro escritor"},
        {"a replacement", "remessa.txt", true, false, "anterior"},
        {"a replacement, another writer's put in place meanwhile", "folha.txt", true, true, "do outro escritor"},
    };
    std::set<std::string> arquivos;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        const std::string arquivo = pasta + "/" + c.Arquivo;
        arquivos.insert(c.Arquivo);
        if (c.Existe) GravaArquivoInteiro(arquivo, "anterior");
        gAoFecharFalha = [&] {
            if (!c.OutroEscritor) return;
            std::ofstream(pasta + "/outro") << "do outro escritor";
            fs::rename(pasta + "/outro", arquivo);
        };
        const std::string r = Falha([&] { GravaArquivoInteiro(arquivo, "novo"); });
        EXPECT_FALSE(gAoFecharFalha) << "no close failed";
        gAoFecharFalha = nullptr;
        EXPECT_EQ(r, "Não foi possível gravar o arquivo \"" + arquivo + "\": erro de leitura ou gravação no disco.");
        EXPECT_EQ(LeArquivoInteiro(arquivo), c.Fica);
    }
    EXPECT_EQ(ArquivosSob(pasta), arquivos);
}

// A file this user may only read, and a name longer than the folder takes: refused, in words that
// fit, before any temporary is made (nothing is created in the folder).
TEST(GravacaoArquivo, AReadOnlyFileAndAnOverlongNameAreRefusedFirst) {
    const std::string pasta = ArquivoTemporario("recusa-antes"), lida = pasta + "/lida.txt",
                      longo = pasta + "/" + std::string(300, 'n') + ".txt";
    fs::create_directories(pasta);
    GravaArquivoInteiro(lida, "anterior");
    ASSERT_EQ(::chmod(lida.c_str(), 0444), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(pasta.c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown(lida.c_str(), 65534, 65534), 0);
    }
    const int avisos = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(avisos, 0);
    ASSERT_GE(::inotify_add_watch(avisos, pasta.c_str(), IN_CREATE | IN_MOVED_TO), 0);
    const std::pair<std::string, std::string> casos[] = {
        {lida, "Não foi possível gravar o arquivo \"" + lida +
                   "\": a gravação foi recusada (este usuário só pode ler o arquivo)."},
        {longo, "Não foi possível criar o arquivo \"" + longo +
                    "\": o nome do arquivo é longo demais (304 bytes; nesta pasta o sistema aceita nomes de até 255 "
                    "bytes)."},
    };
    for (const auto& [arquivo, mensagem] : casos)
        EXPECT_EQ(ComoUsuarioComum([&] { return Falha([&] { GravaArquivoInteiro(arquivo, "novo"); }); }), mensagem);
    alignas(struct inotify_event) char buf[8192];
    std::vector<std::string> criados;
    for (ssize_t n; (n = ::read(avisos, buf, sizeof buf)) > 0;)
        for (char* p = buf; p < buf + n;) {
            const auto* e = reinterpret_cast<const struct inotify_event*>(p);
            criados.emplace_back(e->len ? e->name : "");
            p += sizeof(struct inotify_event) + e->len;
        }
    ::close(avisos);
    EXPECT_EQ(criados, std::vector<std::string>{});
    EXPECT_EQ(LeArquivoInteiro(lida), "anterior");
    EXPECT_EQ(ArquivosSob(pasta), std::set<std::string>{"lida.txt"});
}

// Set-up of a child process (for NoFilho) in a mount namespace of its own where /proc is not
// mounted (an empty folder over it, as a chroot or a minimal container has it); then the user
// nobody where prComoNobody (root only).
const std::string kSemEspacos = "o sistema não dá a este processo espaços de usuários e de montagens próprios";

std::function<std::string()> SemProc(bool prComoNobody) {
    return [prComoNobody] {
        auto erro = [](const char* prPasso) { return std::string(prPasso) + ": " + std::strerror(errno); };
        if (::geteuid() == 0) {
            if (::unshare(CLONE_NEWNS) != 0) return erro("espaço de montagens");
        } else {
            const std::string uid = std::to_string(::geteuid()), gid = std::to_string(::getegid());
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return kSemEspacos;
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << uid << " " << uid << " 1\n";
            std::ofstream("/proc/self/gid_map") << gid << " " << gid << " 1\n";
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return erro("montagens privadas");
        if (::mount("tmpfs", "/proc", "tmpfs", 0, "size=4k,mode=0555") != 0) return erro("pasta vazia sobre /proc");
        if (::access("/proc/self", F_OK) == 0) return std::string("o /proc continua montado");
        if (prComoNobody && (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
                             ::setresuid(65534, 65534, 65534) != 0))
            return erro("usuário não trocado");
        return std::string();
    };
}

// A write where /proc is not mounted, as root and as another user, of a new file and of a
// replacement: the file is written; killed midway, the earlier file stays whole and a new one is
// absent; the next write there removes what the killed writers left.
TEST(GravacaoArquivo, AWriteWorksWhereProcIsNotMounted) {
    struct TCaso {
        const char* Nome;
        bool ComoNobody;
    };
    std::vector<TCaso> casos = {{"this user", false}};
    if (::geteuid() == 0) casos.push_back({"the user nobody", true});
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        const std::string pasta = ArquivoTemporario(std::string("sem-proc-") + (c.ComoNobody ? "nobody" : "usuario"));
        fs::create_directories(pasta);
        if (c.ComoNobody) { ASSERT_EQ(::chown(pasta.c_str(), 65534, 65534), 0); }
        auto grava = [&](const std::string& prNome, const std::string& prConteudo, off_t prLimite = 0) {
            return NoFilho(SemProc(c.ComoNobody), [&] {
                if (prLimite > 0) {
                    struct sigaction sa {};
                    sa.sa_handler = MorreJa;
                    ::sigaction(SIGXFSZ, &sa, nullptr);
                    const rlimit limite{rlim_t(prLimite), rlim_t(prLimite)};
                    ::setrlimit(RLIMIT_FSIZE, &limite);
                }
                return Falha([&] { GravaArquivoInteiro(pasta + "/" + prNome, prConteudo); });
            });
        };
        const std::string r = grava("novo.txt", "novo");
        if (r == kSemEspacos) GTEST_SKIP() << r;
        EXPECT_EQ(r, "");
        EXPECT_EQ(grava("remessa.txt", "anterior"), "");
        EXPECT_EQ(grava("remessa.txt", "substituto"), "");
        EXPECT_EQ(LeArquivoInteiro(pasta + "/novo.txt"), "novo");
        EXPECT_EQ(LeArquivoInteiro(pasta + "/remessa.txt"), "substituto");
        const std::set<std::string> arquivos = {"novo.txt", "remessa.txt"};
        EXPECT_EQ(ArquivosSob(pasta), arquivos);
        struct stat st {};
        ASSERT_EQ(::stat((pasta + "/remessa.txt").c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, c.ComoNobody ? 65534u : ::geteuid());

        const std::string grande(1 << 20, 'x');
        EXPECT_EQ(grava("remessa.txt", grande, 64 * 1024), kMortoNoMeio);
        EXPECT_EQ(grava("morto.txt", grande, 64 * 1024), kMortoNoMeio);
        EXPECT_EQ(LeArquivoInteiro(pasta + "/remessa.txt"), "substituto");
        EXPECT_FALSE(fs::exists(pasta + "/morto.txt"));
        ::usleep(50000);  // file times move by the system's tick
        EXPECT_EQ(grava("remessa.txt", "depois"), "");
        EXPECT_EQ(LeArquivoInteiro(pasta + "/remessa.txt"), "depois");
        EXPECT_EQ(ArquivosSob(pasta), arquivos);
    }
}

// While set, the next blocking shared lock (a writer locking the temporary it has just named) runs
// it first, once.
std::function<void()> gAntesDeTravar;

// Where the temporary is named from its creation (no /proc), a look of another writer that takes it
// for a leftover in the moment before this writer locks it does not lose the write: the writer sees
// its name gone and makes another. For a new file and a replacement.
TEST(GravacaoArquivo, ATemporaryTakenForALeftoverBeforeItIsLockedIsMadeAgain) {
    const std::string pasta = ArquivoTemporario("tomado-antes-da-trava");
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    GravaArquivoInteiro(pasta + "/remessa.txt", "anterior");
    for (const char* nome : {"novo.txt", "remessa.txt"}) {
        SCOPED_TRACE(nome);
        const std::string r = NoFilho(SemProc(false), [&] {
            gAntesDeTravar = [&] {
                for (const auto& e : fs::directory_iterator(pasta))
                    if (e.path().filename().string().rfind(".ondrel.", 0) == 0) fs::remove(e.path());
            };
            const std::string falha = Falha([&] { GravaArquivoInteiro(pasta + "/" + nome, "novo"); });
            const bool tomado = !gAntesDeTravar;
            gAntesDeTravar = nullptr;
            return tomado ? falha : std::string("o escritor não travou um temporário com nome");
        });
        if (r == kSemEspacos) GTEST_SKIP() << r;
        EXPECT_EQ(r, "");
        EXPECT_EQ(LeArquivoInteiro(pasta + "/" + nome), "novo");
    }
    EXPECT_EQ(ArquivosSob(pasta), (std::set<std::string>{"novo.txt", "remessa.txt"}));
}

// Three users in a group folder: a colleague rewrites a file whose owner it cannot keep. Where the
// owner would lose reading or writing it (not in its group, not named in its ACL, the others
// without them), the write is refused, naming the owner, and the file stays; where the owner keeps
// them, the file is the writer's, its group and permissions kept.
TEST(GravacaoArquivo, AFormerOwnerWhoWouldLoseAccessIsNamed) {
    if (::geteuid() != 0) GTEST_SKIP() << "os arquivos de três usuários numa pasta de grupo só o root prepara";
    // a user the system knows, in its own group (the group of the folder); and one it does not
    // know, in no group
    const struct passwd* membro = ::getpwnam("daemon");
    ASSERT_NE(membro, nullptr) << "the system has no user daemon";
    const uid_t kMembro = membro->pw_uid, kDeFora = 12345;
    const gid_t kGrupo = membro->pw_gid;
    const std::string pasta = ArquivoTemporario("tres-usuarios");
    fs::create_directories(pasta);
    ASSERT_EQ(::chown(pasta.c_str(), 0, kGrupo), 0);
    ASSERT_EQ(::chmod(pasta.c_str(), 02770), 0);
    struct TCaso {
        const char* Nome;
        uid_t Dono;
        mode_t Modo;
        bool NaAcl;
        bool Recusado;
    } casos[] = {
        {"owner out of the group, 0660", kDeFora, 0660, false, true},
        {"owner out of the group, others read, 0664", kDeFora, 0664, false, true},
        {"owner out of the group, others read and write, 0666", kDeFora, 0666, false, false},
        {"owner in the group, 0660", kMembro, 0660, false, false},
        {"owner out of the group, named in the ACL", kDeFora, 0660, true, false},
        {"root's file, 0660 (root never loses access)", 0, 0660, false, false},
    };
    std::set<std::string> arquivos;
    int n = 0;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        const std::string nome = "folha-" + std::to_string(++n) + ".txt", arquivo = pasta + "/" + nome;
        arquivos.insert(nome);
        std::ofstream(arquivo) << "anterior";
        ASSERT_EQ(::chown(arquivo.c_str(), c.Dono, kGrupo), 0);
        ASSERT_EQ(::chmod(arquivo.c_str(), c.Modo), 0);
        if (c.NaAcl) {
            // user::rw-, user:<de fora>:rw-, group::rw-, mask::rw-, other::---
            const uint32_t acl[] = {2, 0x00060001, 0xFFFFFFFF, 0x00060002, kDeFora,
                                    0x00060004, 0xFFFFFFFF, 0x00060010, 0xFFFFFFFF, 0x00000020, 0xFFFFFFFF};
            if (::setxattr(arquivo.c_str(), "system.posix_acl_access", acl, sizeof acl, 0) != 0) {
                ASSERT_EQ(errno, EOPNOTSUPP) << std::strerror(errno);
                continue;  // a temporary folder without ACLs
            }
        }
        struct stat antes {}, depois {};
        ASSERT_EQ(::stat(arquivo.c_str(), &antes), 0);
        const std::string r = NoFilho(
            [&] {
                if (::setgroups(1, &kGrupo) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
                    ::setresuid(65534, 65534, 65534) != 0)
                    return std::string("usuário não trocado: ") + std::strerror(errno);
                return std::string();
            },
            [&] { return Falha([&] { GravaArquivoInteiro(arquivo, "novo"); }); });
        ASSERT_EQ(::stat(arquivo.c_str(), &depois), 0);
        if (c.Recusado) {
            EXPECT_EQ(r, "Não foi possível gravar o arquivo \"" + arquivo +
                             "\": o arquivo é do usuário \"12345\", que este usuário não pode manter como dono, e "
                             "ele perderia o acesso que tem ao arquivo; o arquivo ficou como estava.");
            EXPECT_EQ(LeArquivoInteiro(arquivo), "anterior");
            EXPECT_EQ(depois.st_ino, antes.st_ino);
            EXPECT_EQ(depois.st_uid, c.Dono);
        } else {
            EXPECT_EQ(r, "");
            EXPECT_EQ(LeArquivoInteiro(arquivo), "novo");
            EXPECT_EQ(depois.st_uid, 65534u);
            EXPECT_EQ(depois.st_gid, kGrupo);
            EXPECT_EQ(depois.st_mode & 07777, c.Modo);
        }
    }
    EXPECT_EQ(ArquivosSob(pasta), arquivos);
}


// While set, the next call of each (the writer checking the earlier file's access, listing its
// attributes) runs it first, once: another program acting in that moment.
std::function<void()> gAntesDoAcesso;
std::function<void()> gAntesDeListarAtributos;

// An earlier file another program removes while it is being replaced is written as a new file (the
// mode of a plain creation), whatever step of the replacement it was removed before; never
// refused as a missing folder.
TEST(GravacaoArquivo, AnEarlierFileRemovedMeanwhileIsWrittenAsANewFile) {
    const std::string pasta = ArquivoTemporario("removido-no-meio");
    fs::create_directories(pasta);
    struct TCaso {
        const char* Nome;
        std::function<void()>* Momento;
    } casos[] = {
        {"removed before its access is checked", &gAntesDoAcesso},
        {"removed before its attributes are copied", &gAntesDeListarAtributos},
    };
    const mode_t mascara = ::umask(022);
    std::set<std::string> arquivos;
    int n = 0;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        const std::string nome = "remessa-" + std::to_string(++n) + ".txt", arquivo = pasta + "/" + nome;
        arquivos.insert(nome);
        GravaArquivoInteiro(arquivo, "anterior");
        ASSERT_EQ(::chmod(arquivo.c_str(), 0600), 0);
        *c.Momento = [&] { fs::remove(arquivo); };
        const std::string r = Falha([&] { GravaArquivoInteiro(arquivo, "novo"); });
        EXPECT_FALSE(*c.Momento) << "the file was not removed in that moment";
        *c.Momento = nullptr;
        EXPECT_EQ(r, "");
        EXPECT_EQ(LeArquivoInteiro(arquivo), "novo");
        struct stat st {};
        ASSERT_EQ(::stat(arquivo.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0644u);
    }
    ::umask(mascara);
    EXPECT_EQ(ArquivosSob(pasta), arquivos);
}

// While not 0, what pathconf answers for a folder's limit on a name: a file system with that limit
// (143 bytes, as an encrypted home), on tmpfs.
long gLimiteNome = 0;

// The names made in a folder while prFaz runs (inotify: created or moved in).
std::vector<std::string> NomesCriados(const std::string& prPasta, const std::function<void()>& prFaz) {
    std::vector<std::string> criados;
    const int avisos = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (avisos < 0 || ::inotify_add_watch(avisos, prPasta.c_str(), IN_CREATE | IN_MOVED_TO) < 0) {
        ADD_FAILURE() << "inotify: " << std::strerror(errno);
        if (avisos >= 0) ::close(avisos);
        return criados;
    }
    prFaz();
    alignas(struct inotify_event) char buf[16384];
    for (ssize_t n; (n = ::read(avisos, buf, sizeof buf)) > 0;)
        for (char* p = buf; p < buf + n;) {
            const auto* e = reinterpret_cast<const struct inotify_event*>(p);
            if (e->len) criados.emplace_back(e->name);
            p += sizeof(struct inotify_event) + e->len;
        }
    ::close(avisos);
    return criados;
}

// In a folder whose names may have up to 143 bytes (the limit a folder reports through pathconf),
// every name it takes is written, replaced (a temporary named beside it) and new where /proc is
// not mounted (a temporary named from its creation): no name the writer makes passes the limit,
// and the temporary keeps what fits of the target's name. A name of 144 bytes is refused first,
// with the folder's limit.
TEST(GravacaoArquivo, ATemporaryKeepsAsMuchOfTheNameAsTheFolderTakes) {
    const std::string pasta = ArquivoTemporario("limite-143");
    fs::create_directories(pasta);
    gLimiteNome = 143;
    const std::string longo = pasta + "/" + std::string(140, 'x') + ".txt";
    EXPECT_EQ(Falha([&] { GravaArquivoInteiro(longo, "novo"); }),
              "Não foi possível criar o arquivo \"" + longo +
                  "\": o nome do arquivo é longo demais (144 bytes; nesta pasta o sistema aceita nomes de até 143 "
                  "bytes).");
    struct TCaso {
        size_t Tamanho;
        bool Existe;
        bool SemProc;
    } casos[] = {
        {100, true, false}, {103, true, false}, {120, true, false}, {143, true, false},
        {103, false, true}, {143, false, true},
    };
    for (const TCaso& c : casos) {
        const std::string nome = std::string(c.Tamanho - 4, c.Existe ? 'r' : 'n') + ".txt",
                          arquivo = pasta + "/" + nome;
        SCOPED_TRACE(std::to_string(c.Tamanho) + (c.Existe ? " bytes, replaced" : " bytes, new, without /proc"));
        if (c.Existe) GravaArquivoInteiro(arquivo, "anterior");
        std::string r;
        const std::vector<std::string> criados = NomesCriados(pasta, [&] {
            r = c.SemProc ? NoFilho(SemProc(false), [&] { return Falha([&] { GravaArquivoInteiro(arquivo, "novo"); }); })
                          : Falha([&] { GravaArquivoInteiro(arquivo, "novo"); });
        });
        if (r == kSemEspacos) {
            gLimiteNome = 0;
            GTEST_SKIP() << r;
        }
        EXPECT_EQ(r, "");
        EXPECT_EQ(LeArquivoInteiro(arquivo), "novo");
        bool temporario = false;
        for (const std::string& criado : criados) {
            EXPECT_LE(criado.size(), 143u) << criado;
            if (criado == nome) continue;
            temporario = true;
            // the mark whole, and as much of the target's name as the limit leaves
            const std::string marca = "." + std::to_string(::geteuid()) + ".";
            const size_t fim = criado.size() - 16 - std::strlen(".ondrel-tmp") - marca.size();
            EXPECT_EQ(criado.substr(0, 8), ".ondrel.") << criado;
            EXPECT_EQ(criado.substr(fim, marca.size()), marca) << criado;
            EXPECT_EQ(criado.substr(8, fim - 8), nome.substr(0, std::min<size_t>(fim - 8, nome.size()))) << criado;
            EXPECT_EQ(criado.size(), std::min<size_t>(143, nome.size() + 8 + marca.size() + 16 + 11)) << criado;
        }
        EXPECT_TRUE(temporario) << "no temporary was named";
    }
    gLimiteNome = 0;
    for (const std::string& a : ArquivosSob(pasta))
        EXPECT_EQ(a.find(".ondrel"), std::string::npos) << "a temporary file stayed: " << a;
}

// While not 0, the writer's links of a temporary without a name (through /proc) fail with it.
int gErroAoLigar = 0;

// A link of the temporary without a name that fails because the system cannot make it (across
// mounts) falls back to a named temporary, and the file is written; any other failure (a quota, a
// full disk, an I/O error, too many links) is reported at once as itself, for a new file and a
// replacement, and nothing is left.
TEST(GravacaoArquivo, OnlyALinkTheSystemCannotMakeFallsBackToANamedTemporary) {
    if (::access("/proc/self/fd", X_OK) != 0) GTEST_SKIP() << "sem /proc, não há temporário sem nome";
    const std::string pasta = ArquivoTemporario("falha-do-link");
    fs::create_directories(pasta);
    struct TCaso {
        int Erro;
        const char* Motivo;  // empty: written
    } casos[] = {
        {EXDEV, ""},
        {EDQUOT, "não há espaço livre no disco"},
        {ENOSPC, "não há espaço livre no disco"},
        {EIO, "erro de leitura ou gravação no disco"},
        {EMLINK, "o sistema de arquivos não aceita mais links (nomes) para o arquivo"},
    };
    std::set<std::string> arquivos;
    for (const TCaso& c : casos)
        for (bool existe : {false, true}) {
            SCOPED_TRACE(std::string(std::strerror(c.Erro)) + (existe ? ", replaced" : ", new"));
            const std::string nome = std::to_string(c.Erro) + (existe ? "-substituido.txt" : "-novo.txt"),
                              arquivo = pasta + "/" + nome;
            if (existe) GravaArquivoInteiro(arquivo, "anterior");
            gErroAoLigar = c.Erro;
            std::string r;
            int erro = 0;
            try {
                GravaArquivoInteiro(arquivo, "novo");
            } catch (const EStreamError& e) {
                r = e.Message;
                erro = e.ErrorCode;
            }
            gErroAoLigar = 0;
            if (*c.Motivo) {
                EXPECT_EQ(r, "Não foi possível gravar o arquivo \"" + arquivo + "\": " + c.Motivo + ".");
                EXPECT_EQ(erro, c.Erro);
            } else {
                EXPECT_EQ(r, "");
            }
            const bool escrito = !*c.Motivo;
            if (existe || escrito) arquivos.insert(nome);
            if (existe || escrito) { EXPECT_EQ(LeArquivoInteiro(arquivo), escrito ? "novo" : "anterior"); }
            EXPECT_EQ(ArquivosSob(pasta), arquivos);
        }
}

// A path as long as the system takes (4095 bytes) is written, new and replaced, also where /proc
// is not mounted, though the temporary's path beside it would pass that; a longer one is refused,
// saying its length and the limit.
TEST(GravacaoArquivo, APathAsLongAsTheSystemTakesIsWrittenAndALongerOneSaysItsLength) {
    // a folder of 3950 bytes: names of 109 to 149 bytes make the paths
    std::string pasta = ArquivoTemporario("caminho-longo");
    while (pasta.size() + 201 < 3950) pasta += "/" + std::string(200, 'p');
    pasta += "/" + std::string(3950 - pasta.size() - 1, 'q');
    ASSERT_EQ(pasta.size(), 3950u);
    fs::create_directories(pasta);
    auto caminho = [&](size_t prTamanho, char prLetra) {
        return pasta + "/" + std::string(prTamanho - pasta.size() - 1, prLetra);
    };
    // a message with the folder's path shortened, so that a failure reads
    auto curta = [&](std::string prMensagem) {
        for (size_t p; (p = prMensagem.find(pasta)) != std::string::npos;) prMensagem.replace(p, pasta.size(), "<pasta>");
        return prMensagem;
    };
    const std::string longo = caminho(4100, 'c');
    try {
        GravaArquivoInteiro(longo, "novo");
        ADD_FAILURE() << "written";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(curta(e.Message), curta("Não foi possível criar o arquivo \"" + longo +
                                          "\": o caminho do arquivo é longo demais (4100 bytes; o sistema aceita "
                                          "caminhos de até 4095 bytes)."));
        EXPECT_EQ(e.ErrorCode, ENAMETOOLONG);
    }
    for (const size_t tamanho : {size_t(4060), size_t(4095)}) {
        SCOPED_TRACE(tamanho);
        const std::string arquivo = caminho(tamanho, 'a'), semProc = caminho(tamanho, 'b');
        ASSERT_EQ(arquivo.size(), tamanho);
        EXPECT_EQ(curta(Falha([&] { GravaArquivoInteiro(arquivo, "anterior"); })), "");
        EXPECT_EQ(curta(Falha([&] { GravaArquivoInteiro(arquivo, "novo"); })), "");
        EXPECT_EQ(LeArquivoInteiro(arquivo), "novo");
        const std::string r =
            NoFilho(SemProc(false), [&] { return Falha([&] { GravaArquivoInteiro(semProc, "sem proc"); }); });
        if (r == kSemEspacos) GTEST_SKIP() << r;
        EXPECT_EQ(curta(r), "");
        EXPECT_EQ(LeArquivoInteiro(semProc), "sem proc");
        for (const auto& a : fs::directory_iterator(pasta))
            EXPECT_EQ(a.path().filename().string().find(".ondrel"), std::string::npos) << "a temporary file stayed";
    }
}

// A process that writes only new names in a folder removes there, at its first write, what a
// killed writer left, as one that replaces a file does.
TEST(GravacaoArquivo, AWriterOfNewNamesRemovesWhatDeadWritersLeft) {
    const std::string pasta = ArquivoTemporario("so-nomes-novos");
    fs::create_directories(pasta);
    const std::string deixado = Marcado("banco.rem", ::geteuid(), '7');
    std::ofstream(pasta + "/" + deixado) << "deixado por um escritor morto";
    ::usleep(50000);  // file times move by the system's tick
    EXPECT_EQ(NoFilho([] { return std::string(); },
                      [&] {
                          return Falha([&] {
                              GravaArquivoInteiro(pasta + "/novo-1.txt", "um");
                              GravaArquivoInteiro(pasta + "/novo-2.txt", "dois");
                          });
                      }),
              "");
    EXPECT_EQ(ArquivosSob(pasta), (std::set<std::string>{"novo-1.txt", "novo-2.txt"}));
}

// The flags chattr sets (linux/fs.h, whose macros clash with sys/mount.h's).
constexpr unsigned long kLeMarcas = _IOR('f', 1, long), kPoeMarcas = _IOW('f', 2, long);
constexpr long kImutavel = 0x00000010, kSoAcrescimos = 0x00000020;

// A file marked immutable or append-only (chattr +i, +a) is refused, saying so and how to see it,
// and stays as it was.
TEST(GravacaoArquivo, AFileMarkedUnchangeableIsRefusedSayingSo) {
    if (::geteuid() != 0) GTEST_SKIP() << "só o root marca um arquivo como imutável";
    TDiscoPequeno disco(ArquivoTemporario("marcados"), 16);
    if (!disco.Montado()) GTEST_SKIP() << disco.Motivo();
    const std::string pasta = disco.Pasta();
    struct TCaso {
        const char* Nome;
        long Marca;
        const char* Como;
    } casos[] = {
        {"imutavel.txt", kImutavel, "como imutável (atributo \"i\")"},
        {"acrescimos.txt", kSoAcrescimos, "para só receber acréscimos (atributo \"a\")"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        const std::string arquivo = pasta + "/" + c.Nome;
        GravaArquivoInteiro(arquivo, "anterior");
        const int fd = ::open(arquivo.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        long marcas = 0;
        ASSERT_EQ(::ioctl(fd, kLeMarcas, &marcas), 0) << std::strerror(errno);
        marcas |= c.Marca;
        if (::ioctl(fd, kPoeMarcas, &marcas) != 0) {
            ::close(fd);
            GTEST_SKIP() << "o sistema de arquivos não marca arquivos: " << std::strerror(errno);
        }
        const std::string r = Falha([&] { GravaArquivoInteiro(arquivo, "novo"); });
        marcas &= ~c.Marca;
        EXPECT_EQ(::ioctl(fd, kPoeMarcas, &marcas), 0);
        ::close(fd);
        EXPECT_EQ(r, "Não foi possível gravar o arquivo \"" + arquivo + "\": a gravação foi recusada (o arquivo está marcado " +
                         c.Como + " e não pode ser reescrito nem substituído; veja com: lsattr \"" + arquivo + "\").");
        EXPECT_EQ(LeArquivoInteiro(arquivo), "anterior");
    }
    EXPECT_EQ(ArquivosSob(pasta), (std::set<std::string>{"imutavel.txt", "acrescimos.txt"}));
}

// While set, the next time the writer puts a new file at its name (a link through /proc, or a
// rename that replaces nothing) runs it first, once: another program making a file there.
std::function<void()> gAntesDeColocar;

// A file another program makes at a new file's name in the moment before the writer puts its own
// there gets the rules of a replacement: its permissions and owner kept (with /proc and without),
// or the write refused where this user may only read it.
TEST(GravacaoArquivo, AFileMadeAtANewNameMeanwhileGetsTheRulesOfAReplacement) {
    const std::string pasta = ArquivoTemporario("feito-no-meio"), lado = ArquivoTemporario("feito-no-meio-lado");
    fs::create_directories(pasta);
    fs::create_directories(lado);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(pasta.c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown(lado.c_str(), 65534, 65534), 0);
    }
    struct TCaso {
        const char* Nome;
        bool SemProc;
        uid_t Dono;       // of the file made meanwhile (uid_t(-1): this user)
        mode_t Modo;
        bool ComoNobody;  // the writer (root only)
        bool Recusado;
    };
    std::vector<TCaso> casos = {
        {"this user's file, 0600", false, uid_t(-1), 0600, false, false},
    };
    if (root) {
        casos.push_back({"another user's file, 0640", false, 65534, 0640, false, false});
        casos.push_back({"root's file, 0644, the writer nobody", false, 0, 0644, true, true});
    }
    casos.push_back({"this user's file, 0600, without /proc", true, uid_t(-1), 0600, false, false});
    const mode_t mascara = ::umask(022);
    int n = 0;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        const std::string nome = "novo-" + std::to_string(++n) + ".txt", arquivo = pasta + "/" + nome,
                          feito = lado + "/" + nome;
        // the other program's file, made beside and moved in at that moment
        std::ofstream(feito) << "do outro programa";
        ASSERT_EQ(::chmod(feito.c_str(), c.Modo), 0);
        if (c.Dono != uid_t(-1)) { ASSERT_EQ(::chown(feito.c_str(), c.Dono, c.Dono), 0); }
        const uid_t dono = c.Dono != uid_t(-1) ? c.Dono : ::geteuid();
        auto grava = [&] {
            gAntesDeColocar = [&] { fs::rename(feito, arquivo); };
            std::string r = Falha([&] { GravaArquivoInteiro(arquivo, "novo"); });
            if (gAntesDeColocar) r += " [nada foi feito no meio]";
            gAntesDeColocar = nullptr;
            return r;
        };
        std::string r;
        if (c.SemProc) r = NoFilho(SemProc(false), grava);
        else if (c.ComoNobody) r = ComoUsuarioComum(grava);
        else r = grava();
        if (r == kSemEspacos) {
            ::umask(mascara);
            GTEST_SKIP() << r;
        }
        struct stat st {};
        ASSERT_EQ(::stat(arquivo.c_str(), &st), 0);
        if (c.Recusado) {
            EXPECT_EQ(r, "Não foi possível gravar o arquivo \"" + arquivo +
                             "\": a gravação foi recusada (este usuário só pode ler o arquivo).");
            EXPECT_EQ(LeArquivoInteiro(arquivo), "do outro programa");
        } else {
            EXPECT_EQ(r, "");
            EXPECT_EQ(LeArquivoInteiro(arquivo), "novo");
        }
        EXPECT_EQ(st.st_uid, dono);
        EXPECT_EQ(st.st_mode & 07777, c.Modo);
    }
    ::umask(mascara);
    for (const std::string& a : ArquivosSob(pasta))
        EXPECT_EQ(a.find(".ondrel"), std::string::npos) << "a temporary file stayed: " << a;
}

// A folder that fails to sync after a new file was written says the file was written, not that it
// replaced an earlier one (also where /proc is not mounted, the file named from its temporary);
// where another program made a file at the name meanwhile, it says the file replaced it.
TEST(GravacaoArquivo, AFolderThatFailsToSyncAfterANewFileSaysWhatHappenedToIt) {
    const std::string pasta = ArquivoTemporario("sincronia-novo");
    fs::create_directories(pasta);
    const std::string risco =
        ", mas a pasta não confirmou a gravação no disco (erro de leitura ou gravação no disco): o arquivo novo "
        "pode não resistir a uma queda de energia.";
    const std::string semProc = pasta + "/sem-proc.txt", feitoNoMeio = pasta + "/feito-no-meio.txt";
    gAntesDeColocar = [&] { std::ofstream(feitoNoMeio) << "do outro programa"; };
    gFalhaPastaAoSincronizar = true;
    EXPECT_EQ(Falha([&] { GravaArquivoInteiro(feitoNoMeio, "novo"); }),
              "O arquivo \"" + feitoNoMeio + "\" foi gravado e substituiu o anterior" + risco);
    gFalhaPastaAoSincronizar = false;
    EXPECT_FALSE(gAntesDeColocar) << "no file was made meanwhile";
    gAntesDeColocar = nullptr;
    EXPECT_EQ(LeArquivoInteiro(feitoNoMeio), "novo");
    const std::string r = NoFilho(SemProc(false), [&] {
        gFalhaPastaAoSincronizar = true;
        return Falha([&] { GravaArquivoInteiro(semProc, "novo"); });
    });
    if (r == kSemEspacos) GTEST_SKIP() << r;
    EXPECT_EQ(r, "O arquivo \"" + semProc + "\" foi gravado" + risco);
    EXPECT_EQ(LeArquivoInteiro(semProc), "novo");
}
}  // namespace

// A directory's fsync fails while a test asks it to; every other call is the system's.
extern "C" int fsync(int prFd) {
    struct stat st {};
    if (gFalhaPastaAoSincronizar && ::fstat(prFd, &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EIO;
        return -1;
    }
    return int(::syscall(SYS_fsync, prFd));
}

// A file's close fails once as gAoFecharFalha asks; every other is the system's.
extern "C" int close(int prFd) {
    if (gAoFecharFalha) {
        struct stat st {};
        const int modo = ::fcntl(prFd, F_GETFL);
        if (modo >= 0 && (modo & O_ACCMODE) == O_WRONLY && ::fstat(prFd, &st) == 0 && S_ISREG(st.st_mode)) {
            const std::function<void()> depois = std::move(gAoFecharFalha);
            gAoFecharFalha = nullptr;
            (void)::syscall(SYS_close, prFd);
            depois();
            errno = EIO;
            return -1;
        }
    }
    return int(::syscall(SYS_close, prFd));
}

// The status calls of the system, with every regular file read as gDonoUnico's while it is set.
namespace {
template <class TChamada>
TChamada Sistema(const char* prNome) {
    return reinterpret_cast<TChamada>(::dlsym(RTLD_NEXT, prNome));
}

int SemDonos(int prResultado, struct stat* prSt) {
    if (prResultado == 0 && gDonoUnico != uid_t(-1) && S_ISREG(prSt->st_mode)) {
        prSt->st_uid = gDonoUnico;
        prSt->st_gid = gid_t(gDonoUnico);
    }
    return prResultado;
}
}  // namespace

extern "C" int stat(const char* __restrict prCaminho, struct stat* __restrict prSt) noexcept {
    static const auto sistema = Sistema<int (*)(const char*, struct stat*)>("stat");
    return SemDonos(sistema(prCaminho, prSt), prSt);
}

extern "C" int lstat(const char* __restrict prCaminho, struct stat* __restrict prSt) noexcept {
    static const auto sistema = Sistema<int (*)(const char*, struct stat*)>("lstat");
    return SemDonos(sistema(prCaminho, prSt), prSt);
}

extern "C" int fstat(int prFd, struct stat* prSt) noexcept {
    static const auto sistema = Sistema<int (*)(int, struct stat*)>("fstat");
    return SemDonos(sistema(prFd, prSt), prSt);
}

extern "C" int fstatat(int prPasta, const char* __restrict prCaminho, struct stat* __restrict prSt,
                       int prOpcoes) noexcept {
    static const auto sistema = Sistema<int (*)(int, const char*, struct stat*, int)>("fstatat");
    return SemDonos(sistema(prPasta, prCaminho, prSt, prOpcoes), prSt);
}

// A blocking shared lock runs gAntesDeTravar first, once; every lock is the system's.
extern "C" int flock(int prFd, int prOperacao) noexcept {
    if (prOperacao == LOCK_SH && gAntesDeTravar) {
        const std::function<void()> antes = std::move(gAntesDeTravar);
        gAntesDeTravar = nullptr;
        antes();
    }
    return int(::syscall(SYS_flock, prFd, prOperacao));
}

// The limit on a name a folder reports, gLimiteNome's while it is set; every other answer is the
// system's.
extern "C" long pathconf(const char* prCaminho, int prNome) noexcept {
    static const auto sistema = Sistema<long (*)(const char*, int)>("pathconf");
    if (prNome == _PC_NAME_MAX && gLimiteNome > 0) return gLimiteNome;
    return sistema(prCaminho, prNome);
}

namespace {
// Runs a one-time hook, if set.
void UmaVez(std::function<void()>& prGancho) {
    if (!prGancho) return;
    const std::function<void()> gancho = std::move(prGancho);
    prGancho = nullptr;
    gancho();
}
}  // namespace

// A link of an open file (through /proc) runs gAntesDeColocar first and fails as gErroAoLigar asks;
// every link is otherwise the system's.
extern "C" int linkat(int prDe, const char* prOrigem, int prPara, const char* prNome, int prOpcoes) noexcept {
    if (std::strncmp(prOrigem, "/proc/self/fd/", 14) == 0) {
        UmaVez(gAntesDeColocar);
        if (gErroAoLigar != 0) {
            errno = gErroAoLigar;
            return -1;
        }
    }
    return int(::syscall(SYS_linkat, prDe, prOrigem, prPara, prNome, prOpcoes));
}

// A rename that replaces nothing runs gAntesDeColocar first.
extern "C" int renameat2(int prDe, const char* prOrigem, int prPara, const char* prNome, unsigned prOpcoes) noexcept {
    if (prOpcoes & RENAME_NOREPLACE) UmaVez(gAntesDeColocar);
    return int(::syscall(SYS_renameat2, prDe, prOrigem, prPara, prNome, prOpcoes));
}

// A check of access runs gAntesDoAcesso first.
extern "C" int faccessat(int prPasta, const char* prCaminho, int prModo, int prOpcoes) noexcept {
    UmaVez(gAntesDoAcesso);
    return int(::syscall(SYS_faccessat2, prPasta, prCaminho, prModo, prOpcoes));
}

// A list of a path's extended attributes runs gAntesDeListarAtributos first.
extern "C" ssize_t listxattr(const char* prCaminho, char* prLista, size_t prTamanho) noexcept {
    UmaVez(gAntesDeListarAtributos);
    return ::syscall(SYS_listxattr, prCaminho, prLista, prTamanho);
}
