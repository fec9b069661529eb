#pragma once
// Files written for someone else, on a full disk and with room.
//
// TDiscoPequeno is a tmpfs of a few pages that no other process sees: a child process forked for
// it enters a mount namespace of its own (an ordinary user, a user namespace with it), mounts the
// tmpfs there and hands its folder back as an open descriptor; the test reaches it as
// "/proc/self/fd/N". So any user can fill a disk, and nothing of it reaches the machine or the
// other tests. Only where the kernel refuses both is there no disk, and Motivo says why (in the
// words of a test's skip); any other step that fails fails the test that asked for the disk. An ext2 disk, a file system that cannot reserve room ahead (no
// fallocate), is an image file of the test's folder on a loop device, which root alone may set up;
// it goes with the child's namespace (the device frees itself once the disk is unmounted).
// ConfereArquivoInteiro runs one writer three times: with room (the whole file), on a disk left
// with one free page and no earlier file (the run names the full disk, no file is left), and on the
// same disk holding the earlier file (it stays as it was).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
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
    TDiscoPequeno(const std::string& prPasta, int prPaginas, bool prExt2 = false)
        : FBase(prPasta), FPasta(prPasta), FExt2(prExt2) {
        std::filesystem::create_directories(FBase);
        FMotivo = Monta(prPaginas);
        if (FMotivo.empty()) FPasta = "/proc/self/fd/" + std::to_string(FPastaFd);
        // Only the kernel's refusal (or a loop device asked for by a user other than root) explains
        // a missing disk; any other step that failed is a fault of the test's set-up, and fails it.
        else if (!FRecusado) ADD_FAILURE() << "o disco pequeno não foi montado: " << FMotivo;
    }
    ~TDiscoPequeno() {
        if (FPastaFd >= 0) ::close(FPastaFd);
        if (FCanal >= 0) ::close(FCanal);  // the child reads the end and leaves, its disk with it
        if (FFilho > 0) ::waitpid(FFilho, nullptr, 0);
        std::error_code e;
        std::filesystem::remove_all(FBase, e);
        if (FExt2) std::filesystem::remove(FBase + ".img", e);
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
                                   const char* prGid, const char* prImagem) {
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
        if (etapa == 0 && prImagem) {
            if (!MontaExt2(prImagem, prPasta)) etapa = 3;
        } else if (etapa == 0 && ::mount("tmpfs", prPasta, "tmpfs", 0, prOpcoes) != 0) {
            etapa = 3;
        }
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

    // The image on a free loop device, which frees itself once unmounted (set so as it is attached),
    // mounted as ext2 over the folder; false with errno set. System calls only (it runs in the child).
    static bool MontaExt2(const char* prImagem, const char* prPasta) {
        const int imagem = ::open(prImagem, O_RDWR | O_CLOEXEC);
        const int controle = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
        bool montado = false;
        for (int tentativa = 0; tentativa < 20 && imagem >= 0 && controle >= 0 && !montado; ++tentativa) {
            const int n = ::ioctl(controle, LOOP_CTL_GET_FREE);
            if (n < 0) break;
            char dispositivo[32] = "/dev/loop";
            char digitos[12];
            int k = 0;
            for (int v = n; k == 0 || v > 0; v /= 10) digitos[k++] = char('0' + v % 10);
            for (int i = 0; i < k; ++i) dispositivo[9 + i] = digitos[k - 1 - i];
            const int loop = ::open(dispositivo, O_RDWR | O_CLOEXEC);
            if (loop < 0) continue;
            // attached and set to free itself in one step, so no kill leaves it attached; a kernel
            // without that step (EINVAL, ENOTTY) does it in two
            struct loop_config config {};
            config.fd = uint32_t(imagem);
            config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
            bool configurado = ::ioctl(loop, LOOP_CONFIGURE, &config) == 0;
            if (!configurado && errno != EINVAL && errno != ENOTTY) {  // taken meanwhile by another process
                ::close(loop);
                continue;
            }
            if (!configurado) {
                if (::ioctl(loop, LOOP_SET_FD, imagem) != 0) {  // taken meanwhile by another process
                    ::close(loop);
                    continue;
                }
                struct loop_info64 info {};
                info.lo_flags = LO_FLAGS_AUTOCLEAR;
                configurado = ::ioctl(loop, LOOP_SET_STATUS64, &info) == 0;
            }
            montado = configurado && ::mount(dispositivo, prPasta, "ext2", 0, nullptr) == 0;
            const int erro = errno;
            if (!montado) ::ioctl(loop, LOOP_CLR_FD, 0);
            ::close(loop);
            errno = erro;
            if (!montado) break;
        }
        const int erro = errno;
        if (imagem >= 0) ::close(imagem);
        if (controle >= 0) ::close(controle);
        errno = erro;
        return montado;
    }

    // An ext2 image of prPaginas pages beside the folder, with no blocks kept for root; empty or
    // why not.
    std::string FazImagemExt2(int prPaginas) {
        if (::geteuid() != 0) {
            FRecusado = true;
            return "um disco ext2 só é montado como root (dispositivo de loop)";
        }
        const std::string imagem = FBase + ".img";
        {
            std::ofstream f(imagem, std::ios::binary);
            f.seekp(std::streamoff(prPaginas) * 4096 - 1);
            f.put('\0');
            if (!f) return "a imagem do disco ext2 não foi criada";
        }
        const std::string comando = "mkfs.ext2 -q -F -m 0 -b 1024 '" + imagem + "' >/dev/null 2>&1";
        if (std::system(comando.c_str()) != 0) return "o disco ext2 não foi formatado (mkfs.ext2)";
        return std::string();
    }

    std::string Monta(int prPaginas) {
        if (FExt2)
            if (std::string motivo = FazImagemExt2(prPaginas); !motivo.empty()) return motivo;
        const std::string imagem = FBase + ".img";
        // Everything the child needs is made before the fork.
        const std::string opcoes = "size=" + std::to_string(prPaginas * 4096) + ",mode=0755";
        const std::string uid = std::to_string(::geteuid()) + " " + std::to_string(::geteuid()) + " 1\n";
        const std::string gid = std::to_string(::getegid()) + " " + std::to_string(::getegid()) + " 1\n";
        int canal[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, canal) != 0)
            return "sem canal para o processo do disco";
        FFilho = ::fork();
        if (FFilho < 0) {
            ::close(canal[0]);
            ::close(canal[1]);
            return "o processo do disco não foi iniciado";
        }
        if (FFilho == 0) {
            ::close(canal[0]);
            Filho(canal[1], FBase.c_str(), opcoes.c_str(), uid.c_str(), gid.c_str(), FExt2 ? imagem.c_str() : nullptr);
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
        if (::recvmsg(FCanal, &m, 0) != ssize_t(sizeof erro)) return "o processo do disco terminou sem responder";
        if (erro != 0) {
            static const char* const kEtapas[] = {"o disco não foi montado",
                                                  "o sistema não dá a este processo espaços de usuários e de "
                                                  "montagens próprios",
                                                  "as montagens não se tornaram privadas", "o disco não foi montado",
                                                  "a pasta do disco não foi aberta"};
            const int etapa = erro / 1000;
            FRecusado = etapa == 1;
            return kEtapas[etapa >= 1 && etapa <= 4 ? etapa : 0];
        }
        struct cmsghdr* c = CMSG_FIRSTHDR(&m);
        if (!c || c->cmsg_type != SCM_RIGHTS) return "a pasta do disco não chegou ao teste";
        std::memcpy(&FPastaFd, CMSG_DATA(c), sizeof FPastaFd);
        return std::string();
    }

    std::string FBase;
    std::string FPasta;
    std::string FMotivo;
    bool FExt2 = false;
    bool FRecusado = false;   // the kernel refused what the disk needs: a skip, not a fault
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
