#include "framework/uGravacaoArquivo.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace ondrel {

namespace {

std::string TextoSistemaGravacao(int prErro) {
    char buf[256] = {};
    // the GNU form returns the text, which may or may not be in buf
    const char* t = strerror_r(prErro, buf, sizeof buf);
    return t ? std::string(t) : std::string();
}

std::string MensagemGravacao(const char* prVerbo, const std::string& prArquivo, int prErro) {
    return std::string("Não foi possível ") + prVerbo + " o arquivo \"" + prArquivo + "\": " +
           MotivoFalhaGravacao(prErro) + ".";
}

// A folder that refuses a new file in it (even beside a target this user may write): named as the
// cause.
std::string MensagemPastaRecusada(const std::string& prArquivo, const std::string& prPasta) {
    std::string pasta = prPasta;
    while (pasta.size() > 1 && pasta.back() == '/') pasta.pop_back();
    if (pasta.empty()) {
        char atual[PATH_MAX];
        pasta = ::getcwd(atual, sizeof atual) ? atual : ".";
    }
    return "Não foi possível criar o arquivo \"" + prArquivo +
           "\": a gravação foi recusada (sem permissão para gravar na pasta \"" + pasta + "\").";
}

// The start of the hidden names of a target's temporary files: a dot, the target's name (cut to
// stay within the system's limit on a name) and a dot. The name goes on with the process that
// made it and a counter of that process: ".<nome>.<processo>.<contador>.tmp".
std::string PrefixoTemporario(const std::string& prBase) { return "." + prBase.substr(0, 180) + "."; }

std::string NomeTemporarioGravacao(const std::string& prPasta, const std::string& prBase) {
    static std::atomic<unsigned> contador{0};
    return prPasta + PrefixoTemporario(prBase) + std::to_string(::getpid()) + "." +
           std::to_string(contador.fetch_add(1)) + ".tmp";
}

// The process that made a temporary file of the target, read back from its name; 0 when the name
// is not one of the target's temporaries.
pid_t ProcessoDoTemporario(const char* prNome, const std::string& prPrefixo) {
    if (std::strncmp(prNome, prPrefixo.c_str(), prPrefixo.size()) != 0) return 0;
    const char* p = prNome + prPrefixo.size();
    unsigned long long processo = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
        if ((processo = processo * 10 + unsigned(*p - '0')) > INT_MAX) return 0;
    if (*p != '.' || !std::isdigit(static_cast<unsigned char>(p[1]))) return 0;
    for (++p; std::isdigit(static_cast<unsigned char>(*p)); ++p) {}
    return std::strcmp(p, ".tmp") == 0 ? pid_t(processo) : 0;
}

// Removes the temporary files of the target left by writers that stopped midway (a process killed,
// a machine that went down). A temporary is left over when the process named in it no longer runs
// here and nobody holds its lock (a writer of another machine or another process space sharing
// the folder holds it while it writes); one that cannot be opened to tell stays.
void RemoveTemporariosAbandonados(const std::string& prPasta, const std::string& prBase) {
    const std::string prefixo = PrefixoTemporario(prBase);
    DIR* pasta = ::opendir(prPasta.empty() ? "." : prPasta.c_str());
    if (!pasta) return;
    std::vector<std::string> abandonados;
    while (const dirent* e = ::readdir(pasta)) {
        const pid_t processo = ProcessoDoTemporario(e->d_name, prefixo);
        if (processo > 0 && ::kill(processo, 0) != 0 && errno == ESRCH) abandonados.emplace_back(e->d_name);
    }
    const int dfd = ::dirfd(pasta);
    for (const std::string& nome : abandonados) {
        const int fd = ::openat(dfd, nome.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat aberto {}, nomeado {};
        if (::flock(fd, LOCK_SH | LOCK_NB) == 0 && ::fstat(fd, &aberto) == 0 && S_ISREG(aberto.st_mode) &&
            ::fstatat(dfd, nome.c_str(), &nomeado, AT_SYMLINK_NOFOLLOW) == 0 && nomeado.st_dev == aberto.st_dev &&
            nomeado.st_ino == aberto.st_ino)
            (void)::unlinkat(dfd, nome.c_str(), 0);
        ::close(fd);
    }
    ::closedir(pasta);
}

// The permissions a new file gets from this process's mask.
mode_t PermissoesArquivoNovo() {
    mode_t mascara = 022;
    bool lida = false;
    if (std::FILE* f = std::fopen("/proc/self/status", "re")) {
        char linha[256];
        unsigned m = 0;
        while (!lida && std::fgets(linha, sizeof linha, f))
            if (std::sscanf(linha, "Umask: %o", &m) == 1) {
                mascara = mode_t(m);
                lida = true;
            }
        std::fclose(f);
    }
    if (!lida) {
        // without /proc the mask is read by setting it; the moment between, it is the strictest
        mascara = ::umask(077);
        ::umask(mascara);
    }
    return 0666 & ~mascara;
}

// The path that gets the file: a symbolic link at the target is followed, one step at a time, to
// the path it names, whether that exists or not (a relative link from the link's own folder).
// The folder's path is kept as given.
std::string AlvoGravacao(const std::string& prArquivo, int& prErro) {
    std::string alvo = prArquivo;
    for (int passos = 0;; ++passos) {
        struct stat st {};
        if (::lstat(alvo.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return alvo;
        if (passos == 40) {
            prErro = ELOOP;
            return alvo;
        }
        std::vector<char> destino(size_t(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
        const ssize_t n = ::readlink(alvo.c_str(), destino.data(), destino.size());
        if (n <= 0 || size_t(n) >= destino.size()) {
            prErro = n < 0 ? errno : ENAMETOOLONG;
            return alvo;
        }
        const std::string nomeado(destino.data(), size_t(n));
        const size_t barra = alvo.find_last_of('/');
        alvo = nomeado[0] == '/' || barra == std::string::npos ? nomeado : alvo.substr(0, barra + 1) + nomeado;
    }
}

// Writes everything, through short writes and interruptions; false with errno set on a failure.
bool EscreveTudoGravacao(int prFd, std::string_view prConteudo) {
    const char* p = prConteudo.data();
    size_t falta = prConteudo.size();
    while (falta > 0) {
        const ssize_t n = ::write(prFd, p, falta);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        p += n;
        falta -= size_t(n);
    }
    return true;
}

// A device or a pipe named as the target, or a regular file this user may write but not replace
// (another user's file in a shared folder): written in place, as a plain write would. A regular
// file first takes room for the whole content, so that a full disk leaves it as it was, then is
// cut to the content and flushed to the disk.
void GravaNoLugar(const std::string& prArquivo, const std::string& prAlvo, std::string_view prConteudo,
                  bool prRegular) {
    const int fd = ::open(prAlvo.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        throw EFCreateError(MensagemGravacao("criar", prArquivo, e), e);
    }
    bool escreveu = true;
    if (prRegular && !prConteudo.empty() &&
        ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(prConteudo.size())) != 0 && (errno == ENOSPC || errno == EDQUOT))
        escreveu = false;
    escreveu = escreveu && EscreveTudoGravacao(fd, prConteudo);
    if (prRegular) escreveu = escreveu && ::ftruncate(fd, off_t(prConteudo.size())) == 0 && ::fsync(fd) == 0;
    const int e = errno;
    if (::close(fd) != 0 && escreveu) {
        const int ef = errno;
        throw EWriteError(MensagemGravacao("gravar", prArquivo, ef), ef);
    }
    if (!escreveu) throw EWriteError(MensagemGravacao("gravar", prArquivo, e), e);
}

// The temporary file: closed and removed on every way out but the rename.
class TTemporarioGravacao {
public:
    TTemporarioGravacao(std::string prNome, int prFd) : FNome(std::move(prNome)), FFd(prFd) {}
    TTemporarioGravacao(const TTemporarioGravacao&) = delete;
    TTemporarioGravacao& operator=(const TTemporarioGravacao&) = delete;
    ~TTemporarioGravacao() { Descarta(); }
    int Fd() const { return FFd; }
    const std::string& Nome() const { return FNome; }
    void Nomeado(std::string prNome) { FNome = std::move(prNome); }
    // Closes the file; false with errno set when the close reports a failure of the write.
    bool Fecha() {
        const int fd = FFd;
        FFd = -1;
        return ::close(fd) == 0;
    }
    void Colocado() { FNome.clear(); }
    void Descarta() {
        if (FFd >= 0) ::close(FFd);
        FFd = -1;
        if (!FNome.empty()) ::unlink(FNome.c_str());
        FNome.clear();
    }

private:
    std::string FNome;
    int FFd;
};

// The temporary file beside the target, readable by its owner alone: without a name where the
// file system allows it (a writer stopped midway leaves nothing behind), else under a hidden name
// nobody else uses. Locked while this process writes it.
int CriaTemporario(const std::string& prArquivo, const std::string& prPasta, const std::string& prBase,
                   std::string& prNome) {
    prNome.clear();
    int fd = -1;
    // a file without a name gets one through /proc
    if (::access("/proc/self/fd", X_OK) == 0)
        fd = ::open(prPasta.empty() ? "." : prPasta.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    for (int tentativa = 0; tentativa < 100 && fd < 0; ++tentativa) {
        prNome = NomeTemporarioGravacao(prPasta, prBase);
        fd = ::open(prNome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int e = errno;
        if (e == EACCES || e == EPERM) throw EFCreateError(MensagemPastaRecusada(prArquivo, prPasta), e);
        throw EFCreateError(MensagemGravacao("criar", prArquivo, e), e);
    }
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
}

// Gives the temporary without a name a hidden name beside the target; false with errno set.
bool NomeiaTemporario(TTemporarioGravacao& prTemp, const std::string& prPasta, const std::string& prBase) {
    const std::string aberto = "/proc/self/fd/" + std::to_string(prTemp.Fd());
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        std::string nome = NomeTemporarioGravacao(prPasta, prBase);
        if (::linkat(AT_FDCWD, aberto.c_str(), AT_FDCWD, nome.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            prTemp.Nomeado(std::move(nome));
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

}  // namespace

std::string MotivoFalhaGravacao(int prErro) {
    switch (prErro) {
        case ENOSPC:
        case EDQUOT: return "não há espaço livre no disco";
        case EFBIG: return "o arquivo passa do tamanho que o sistema permite";
        case EACCES:
        case EPERM: return "a gravação foi recusada (sem permissão na pasta ou no arquivo)";
        case EROFS: return "a gravação foi recusada (o disco só permite leitura)";
        case ENOENT:
        case ENOTDIR: return "a pasta informada não existe";
        case EISDIR: return "o caminho informado é uma pasta";
        case ENAMETOOLONG: return "o nome do arquivo é longo demais";
        case EBUSY:
        case ETXTBSY: return "o arquivo está em uso por outro programa";
        case EIO: return "erro de leitura ou gravação no disco";
        case EMFILE:
        case ENFILE: return "arquivos abertos demais no sistema";
        default: return "erro do sistema " + std::to_string(prErro) + " (" + TextoSistemaGravacao(prErro) + ")";
    }
}

bool CaminhoInexistente(int prErro) { return prErro == ENOENT || prErro == ENOTDIR; }

void GravaArquivoInteiro(const std::string& prArquivo, std::string_view prConteudo) {
    int erroAlvo = 0;
    const std::string alvo = AlvoGravacao(prArquivo, erroAlvo);
    if (erroAlvo != 0) throw EFCreateError(MensagemGravacao("criar", prArquivo, erroAlvo), erroAlvo);
    struct stat st {};
    const bool existe = ::stat(alvo.c_str(), &st) == 0;
    if (existe && S_ISDIR(st.st_mode)) throw EFCreateError(MensagemGravacao("criar", prArquivo, EISDIR), EISDIR);
    if (existe && !S_ISREG(st.st_mode)) {
        GravaNoLugar(prArquivo, alvo, prConteudo, false);
        return;
    }
    // a file its owner made read-only is refused, as a write in place would be, not replaced
    if (existe && ::access(alvo.c_str(), W_OK) != 0) {
        const int e = errno;
        throw EFCreateError(MensagemGravacao("criar", prArquivo, e), e);
    }
    const size_t barra = alvo.find_last_of('/');
    const std::string pasta = barra == std::string::npos ? std::string() : alvo.substr(0, barra + 1);
    const std::string base = barra == std::string::npos ? alvo : alvo.substr(barra + 1);
    if (base.empty()) throw EFCreateError(MensagemGravacao("criar", prArquivo, EISDIR), EISDIR);

    RemoveTemporariosAbandonados(pasta, base);
    std::string nomeTemp;
    const int fd = CriaTemporario(prArquivo, pasta, base, nomeTemp);
    TTemporarioGravacao temp(nomeTemp, fd);
    // the file replaced keeps its owner and group; one whose owner this user may not give back
    // (a colleague's file in a shared folder) is written in place instead
    if (existe) {
        struct stat novo {};
        if (::fstat(fd, &novo) != 0 ||
            ((novo.st_uid != st.st_uid || novo.st_gid != st.st_gid) &&
             ::fchown(fd, novo.st_uid != st.st_uid ? st.st_uid : uid_t(-1),
                      novo.st_gid != st.st_gid ? st.st_gid : gid_t(-1)) != 0)) {
            temp.Descarta();
            GravaNoLugar(prArquivo, alvo, prConteudo, true);
            return;
        }
    }
    auto falha = [&](int prErro) { throw EWriteError(MensagemGravacao("gravar", prArquivo, prErro), prErro); };
    if (!EscreveTudoGravacao(fd, prConteudo)) falha(errno);
    // the permissions of the file replaced (as when it was rewritten in place), or those of a new
    // file, only once the content is whole
    if (::fchmod(fd, existe ? st.st_mode & 07777 : PermissoesArquivoNovo()) != 0) falha(errno);
    if (::fsync(fd) != 0) falha(errno);
    if (temp.Nome().empty() && !NomeiaTemporario(temp, pasta, base)) falha(errno);
    if (!temp.Fecha()) falha(errno);
    if (::rename(temp.Nome().c_str(), alvo.c_str()) != 0) falha(errno);
    temp.Colocado();
    // the new name itself reaches the disk with its folder; a folder that cannot be synced (some
    // file systems refuse) still holds the whole file
    const int dir = ::open(pasta.empty() ? "." : pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
}

}  // namespace ondrel
