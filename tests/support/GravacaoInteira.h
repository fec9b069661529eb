#pragma once
// Files written for someone else, on a full disk and with room.
//
// TDiscoPequeno is a tmpfs of a few pages that no other process sees: a child process forked for
// it enters a mount namespace of its own (an ordinary user, a user namespace with it), mounts the
// tmpfs there and hands its folder back as an open descriptor; the test reaches it as
// "/proc/self/fd/N". So any user can fill a disk, and nothing of it reaches the machine or the
// other tests. Only where the kernel refuses both is there no disk, and Motivo says why.
// ConfereArquivoInteiro runs one writer three times: with room (the whole file), on a disk left
// with one free page and no earlier file (the run names the full disk, no file is left), and on the
// same disk holding the earlier file (it stays as it was).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <system_error>

#include "support/ArquivoTemporario.h"

namespace ondrel::test {

class TDiscoPequeno {
public:
    // A tmpfs of prPaginas pages (of 4096 bytes) mounted over prPasta (created) in the child's
    // namespace.
    TDiscoPequeno(const std::string& prPasta, int prPaginas) : FBase(prPasta), FPasta(prPasta) {
        std::filesystem::create_directories(FBase);
        FMotivo = Monta(prPaginas);
        if (FMotivo.empty()) FPasta = "/proc/self/fd/" + std::to_string(FPastaFd);
    }
    ~TDiscoPequeno() {
        if (FPastaFd >= 0) ::close(FPastaFd);
        if (FCanal >= 0) ::close(FCanal);  // the child reads the end and leaves, its disk with it
        if (FFilho > 0) ::waitpid(FFilho, nullptr, 0);
        std::error_code e;
        std::filesystem::remove_all(FBase, e);
    }
    TDiscoPequeno(const TDiscoPequeno&) = delete;
    TDiscoPequeno& operator=(const TDiscoPequeno&) = delete;

    bool Montado() const { return FMotivo.empty(); }
    const std::string& Motivo() const { return FMotivo; }
    // The disk's folder as this process reaches it.
    const std::string& Pasta() const { return FPasta; }
    // Remounts the disk read-only; answers the system's error number (0 when done).
    int SoLeitura() {
        const char pedido = 'r';
        int erro = EIO;
        if (::write(FCanal, &pedido, 1) != 1 || ::read(FCanal, &erro, sizeof erro) != ssize_t(sizeof erro)) return EIO;
        return erro;
    }

private:
    // The child: only system calls between fork and _exit (the parent may run other threads).
    [[noreturn]] static void Filho(int prCanal, const char* prPasta, const char* prOpcoes, const char* prUid,
                                   const char* prGid) {
        auto Escreve = [](const char* prArquivo, const char* prTexto) {
            const int fd = ::open(prArquivo, O_WRONLY);
            if (fd < 0) return false;
            const bool ok = ::write(fd, prTexto, std::strlen(prTexto)) == ssize_t(std::strlen(prTexto));
            ::close(fd);
            return ok;
        };
        auto Responde = [&](int prErro, int prFd) {
            struct msghdr m {};
            struct iovec v {&prErro, sizeof prErro};
            m.msg_iov = &v;
            m.msg_iovlen = 1;
            alignas(struct cmsghdr) char controle[CMSG_SPACE(sizeof(int))] = {};
            if (prFd >= 0) {
                m.msg_control = controle;
                m.msg_controllen = sizeof controle;
                struct cmsghdr* c = CMSG_FIRSTHDR(&m);
                c->cmsg_level = SOL_SOCKET;
                c->cmsg_type = SCM_RIGHTS;
                c->cmsg_len = CMSG_LEN(sizeof(int));
                std::memcpy(CMSG_DATA(c), &prFd, sizeof prFd);
            }
            (void)::sendmsg(prCanal, &m, 0);
        };
        int etapa = 0;  // what failed: 1 the namespaces, 2 private mounts, 3 the mount, 4 the folder
        // root: a mount namespace alone, so every user of the machine is known on the disk
        if (::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0) {
        } else if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
            if (!Escreve("/proc/self/setgroups", "deny") || !Escreve("/proc/self/uid_map", prUid) ||
                !Escreve("/proc/self/gid_map", prGid))
                etapa = 1;
        } else {
            etapa = 1;
        }
        if (etapa == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) etapa = 2;
        if (etapa == 0 && ::mount("tmpfs", prPasta, "tmpfs", 0, prOpcoes) != 0) etapa = 3;
        const int fd = etapa == 0 ? ::open(prPasta, O_RDONLY | O_DIRECTORY) : -1;
        if (etapa == 0 && fd < 0) etapa = 4;
        const int erro = errno;
        Responde(etapa == 0 ? 0 : etapa * 1000 + erro, fd);
        if (etapa != 0) ::_exit(1);
        char pedido = 0;
        while (::read(prCanal, &pedido, 1) == 1) {
            int r = 0;
            if (pedido == 'r' && ::mount(nullptr, prPasta, nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) r = errno;
            (void)::write(prCanal, &r, sizeof r);
        }
        ::_exit(0);
    }

    std::string Monta(int prPaginas) {
        // Everything the child needs is made before the fork.
        const std::string opcoes = "size=" + std::to_string(prPaginas * 4096) + ",mode=0755";
        const std::string uid = std::to_string(::geteuid()) + " " + std::to_string(::geteuid()) + " 1\n";
        const std::string gid = std::to_string(::getegid()) + " " + std::to_string(::getegid()) + " 1\n";
        int canal[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, canal) != 0)
            return std::string("no channel to the disk's process: ") + std::strerror(errno);
        FFilho = ::fork();
        if (FFilho < 0) {
            const int e = errno;
            ::close(canal[0]);
            ::close(canal[1]);
            return std::string("the disk's process was not started: ") + std::strerror(e);
        }
        if (FFilho == 0) {
            ::close(canal[0]);
            Filho(canal[1], FBase.c_str(), opcoes.c_str(), uid.c_str(), gid.c_str());
        }
        ::close(canal[1]);
        FCanal = canal[0];
        int erro = EIO;
        struct msghdr m {};
        struct iovec v {&erro, sizeof erro};
        m.msg_iov = &v;
        m.msg_iovlen = 1;
        alignas(struct cmsghdr) char controle[CMSG_SPACE(sizeof(int))] = {};
        m.msg_control = controle;
        m.msg_controllen = sizeof controle;
        if (::recvmsg(FCanal, &m, 0) != ssize_t(sizeof erro)) return "the disk's process ended without an answer";
        if (erro != 0) {
            static const char* const kEtapas[] = {"", "no user or mount namespace of its own",
                                                  "mounts not made private", "tmpfs not mounted",
                                                  "the disk's folder not opened"};
            const int etapa = erro / 1000;
            return std::string(kEtapas[etapa >= 1 && etapa <= 4 ? etapa : 0]) + ": " + std::strerror(erro % 1000);
        }
        struct cmsghdr* c = CMSG_FIRSTHDR(&m);
        if (!c || c->cmsg_type != SCM_RIGHTS) return "the disk's folder did not arrive";
        std::memcpy(&FPastaFd, CMSG_DATA(c), sizeof FPastaFd);
        return std::string();
    }

    std::string FBase;
    std::string FPasta;
    std::string FMotivo;
    pid_t FFilho = -1;
    int FCanal = -1;
    int FPastaFd = -1;
};

inline std::string LeArquivoInteiro(const std::string& prCaminho) {
    std::ifstream f(prCaminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The regular files under a folder, by their path relative to it.
inline std::set<std::string> ArquivosSob(const std::string& prPasta) {
    std::set<std::string> r;
    std::error_code e;
    for (auto it = std::filesystem::recursive_directory_iterator(prPasta, e);
         !e && it != std::filesystem::recursive_directory_iterator(); it.increment(e))
        if (it->is_regular_file()) r.insert(it->path().lexically_relative(prPasta).string());
    return r;
}

// One writer of a file for someone else. Grava writes Arquivo (a path relative to the folder it
// is given; the first file it writes there when it writes more) and answers the failure the run
// shows its user (empty when it shows none).
struct TEscritorArquivo {
    std::string Nome;
    std::string Arquivo;
    std::function<std::string(const std::string& prPasta)> Grava;
};

// Checks a writer with room and on a full disk; answers the whole file it wrote with room (empty
// when a check failed or the disk could not be mounted: Pulado then says why).
inline std::string ConfereArquivoInteiro(const TEscritorArquivo& prEscritor, std::string* prPulado = nullptr) {
    namespace fs = std::filesystem;
    SCOPED_TRACE(prEscritor.Nome);
    static int vez = 0;
    const std::string base = ArquivoTemporario("inteiro-" + std::to_string(++vez));
    // With room.
    const std::string livre = base + "-livre";
    fs::create_directories(livre);
    const std::string falhaLivre = prEscritor.Grava(livre);
    EXPECT_EQ(falhaLivre, "");
    const std::string inteiro = LeArquivoInteiro((fs::path(livre) / prEscritor.Arquivo).string());
    EXPECT_FALSE(inteiro.empty()) << "no file written with room";
    for (const std::string& a : ArquivosSob(livre))
        EXPECT_EQ(("/" + a).find("/."), std::string::npos) << "a temporary file stayed: " << a;
    EXPECT_EQ(ArquivosSob(livre).count(prEscritor.Arquivo), 1u);
    fs::remove_all(livre);
    if (inteiro.empty() || !falhaLivre.empty()) return std::string();
    // One free page when the file needs more, none when it would fit in one.
    const int livres = inteiro.size() > 4096 ? 1 : 0;
    const std::string anterior = "arquivo anterior, inteiro\r\n";
    for (bool comAnterior : {false, true}) {
        SCOPED_TRACE(comAnterior ? "earlier file on the disk" : "no earlier file");
        // The disk's one used page: the earlier file, or a file of another name.
        TDiscoPequeno disco(base + (comAnterior ? "-cheio-anterior" : "-cheio"), livres + 1);
        if (!disco.Montado()) {
            if (prPulado) *prPulado = disco.Motivo();
            return std::string();
        }
        const std::string alvo = (fs::path(disco.Pasta()) / prEscritor.Arquivo).string();
        const std::string ocupado = comAnterior ? prEscritor.Arquivo : std::string("ocupado.bin");
        fs::create_directories((fs::path(disco.Pasta()) / ocupado).parent_path());
        std::ofstream(fs::path(disco.Pasta()) / ocupado, std::ios::binary) << anterior;
        const std::string falha = prEscritor.Grava(disco.Pasta());
        EXPECT_NE(falha.find("não há espaço livre no disco"), std::string::npos) << "the run showed: " << falha;
        EXPECT_EQ(ArquivosSob(disco.Pasta()), std::set<std::string>{ocupado}) << "a cut or temporary file stayed";
        if (comAnterior) { EXPECT_EQ(LeArquivoInteiro(alvo), anterior); }
    }
    return inteiro;
}

}  // namespace ondrel::test
