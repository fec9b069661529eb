#include "framework/uGravacaoArquivo.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pthread.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "framework/uRelogio.h"

namespace ondrel {

namespace {

std::string TextoSistemaGravacao(int prErro) {
    char buf[256] = {};
    // the GNU form returns the text, which may or may not be in buf
    const char* t = strerror_r(prErro, buf, sizeof buf);
    return t ? std::string(t) : std::string();
}

std::string MensagemGravacao(const char* prVerbo, const std::string& prArquivo, const std::string& prMotivo) {
    return std::string("Não foi possível ") + prVerbo + " o arquivo \"" + prArquivo + "\": " + prMotivo + ".";
}

std::string MensagemGravacao(const char* prVerbo, const std::string& prArquivo, int prErro) {
    return MensagemGravacao(prVerbo, prArquivo, MotivoFalhaGravacao(prErro));
}

// A folder's path as the messages name it: without the closing slash; the current folder by name.
std::string NomePasta(const std::string& prPasta) {
    std::string pasta = prPasta;
    while (pasta.size() > 1 && pasta.back() == '/') pasta.pop_back();
    if (pasta.empty()) {
        char atual[PATH_MAX];
        pasta = ::getcwd(atual, sizeof atual) ? atual : ".";
    }
    return pasta;
}

// A folder that refuses a new file in it (even beside a target this user may write): named as the
// cause, whether its permissions or its disk refuse.
[[noreturn]] void RecusaPasta(const std::string& prArquivo, const std::string& prPasta, int prErro) {
    const std::string pasta = NomePasta(prPasta);
    if (prErro == EROFS)
        throw EFCreateError(MensagemGravacao("criar", prArquivo,
                                             "a gravação foi recusada na pasta \"" + pasta +
                                                 "\" (o disco só permite leitura)"),
                            prErro);
    throw EFCreateError(
        MensagemGravacao("criar", prArquivo, "a gravação foi recusada (sem permissão para gravar na pasta \"" + pasta +
                                                 "\")"),
        prErro);
}

std::string PastaDe(const std::string& prCaminho) {
    const size_t barra = prCaminho.find_last_of('/');
    return barra == std::string::npos ? std::string() : prCaminho.substr(0, barra + 1);
}

const char* PastaParaAbrir(const std::string& prPasta) { return prPasta.empty() ? "." : prPasta.c_str(); }

// The mark of this writer's temporary files: ".ondrel.<nome>.<usuário>.<aleatório>.ondrel-tmp", the
// target's name (cut to stay within the system's limit on a name), the number of the user that
// writes and 16 random hexadecimal digits between a prefix and a suffix of the program's own.
constexpr char kPrefixoTemporario[] = ".ondrel.";
constexpr char kSufixoTemporario[] = ".ondrel-tmp";
constexpr size_t kTamPrefixo = sizeof kPrefixoTemporario - 1;
constexpr size_t kTamSufixo = sizeof kSufixoTemporario - 1;
constexpr size_t kDigitosAleatorios = 16;
constexpr size_t kNomeNoTemporario = 180;
// A process that keeps writing in a folder looks there again for leftovers after this long.
constexpr int64_t kIntervaloVarreduraMs = 10 * 60 * 1000;

// The user this process writes files as (the file-system user, as the system checks it).
uid_t UsuarioGravacao() { return uid_t(::setfsuid(uid_t(-1))); }

// The first bytes of a name, up to prMaximo, cut between two characters (of UTF-8), never inside
// one: a file system that checks names refuses half a character.
std::string InicioDoNome(const std::string& prNome, size_t prMaximo) {
    if (prNome.size() <= prMaximo) return prNome;
    size_t fim = prMaximo;
    // a byte 10xxxxxx continues the character begun before it (at most three of them)
    for (int i = 0; i < 3 && fim > 0 && (static_cast<unsigned char>(prNome[fim]) & 0xC0) == 0x80; ++i) --fim;
    return prNome.substr(0, fim);
}

// 16 hexadecimal digits that no other writer draws.
std::string ParteAleatoria() {
    uint64_t v = 0;
    if (::getrandom(&v, sizeof v, GRND_NONBLOCK) != ssize_t(sizeof v)) {
        // without the system's randomness: the moment, the process and a counter, mixed
        static std::atomic<uint64_t> contador{0};
        struct timespec t {};
        ::clock_gettime(CLOCK_REALTIME, &t);
        v = uint64_t(t.tv_sec) * 1000000007u ^ uint64_t(t.tv_nsec) ^ (uint64_t(::getpid()) << 32) ^
            contador.fetch_add(0x9E3779B97F4A7C15u);
        v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9u;
        v = (v ^ (v >> 27)) * 0x94D049BB133111EBu;
        v ^= v >> 31;
    }
    char texto[kDigitosAleatorios + 1];
    std::snprintf(texto, sizeof texto, "%016llx", static_cast<unsigned long long>(v));
    return texto;
}

std::string NomeTemporarioGravacao(const std::string& prPasta, const std::string& prBase) {
    return prPasta + kPrefixoTemporario + InicioDoNome(prBase, kNomeNoTemporario) + "." +
           std::to_string(UsuarioGravacao()) + "." + ParteAleatoria() + kSufixoTemporario;
}

// Whether a name carries the mark of this writer's temporaries; prUsuario gets the user it names.
bool TemporarioMarcado(const char* prNome, uid_t& prUsuario) {
    const size_t n = std::strlen(prNome);
    if (n < kTamPrefixo + 1 + 2 + 1 + kDigitosAleatorios + kTamSufixo ||
        std::strncmp(prNome, kPrefixoTemporario, kTamPrefixo) != 0 ||
        std::strcmp(prNome + n - kTamSufixo, kSufixoTemporario) != 0)
        return false;
    const size_t aleatorio = n - kTamSufixo - kDigitosAleatorios;
    for (size_t i = aleatorio; i < n - kTamSufixo; ++i)
        if (!std::isdigit(static_cast<unsigned char>(prNome[i])) && !(prNome[i] >= 'a' && prNome[i] <= 'f'))
            return false;
    if (prNome[aleatorio - 1] != '.') return false;
    size_t i = aleatorio - 1;  // the user's number, after a dot that closes the name
    while (i > 0 && std::isdigit(static_cast<unsigned char>(prNome[i - 1]))) --i;
    const size_t digitos = aleatorio - 1 - i;
    if (digitos == 0 || digitos > 10 || i < kTamPrefixo + 2 || prNome[i - 1] != '.') return false;
    const unsigned long long usuario = std::strtoull(std::string(prNome + i, digitos).c_str(), nullptr, 10);
    if (usuario >= uid_t(-1)) return false;
    prUsuario = uid_t(usuario);
    return true;
}

// The system's time as file times are kept (the coarse clock, never ahead of them).
struct timespec AgoraArquivos() {
    struct timespec t {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &t);
    return t;
}

bool Anterior(const struct timespec& prA, const struct timespec& prB) {
    return prA.tv_sec < prB.tv_sec || (prA.tv_sec == prB.tv_sec && prA.tv_nsec < prB.tv_nsec);
}

// Removes the temporary files this writer left in a folder when it stopped midway (a process
// killed, a machine that went down): only those that carry its mark, are of this user (for root,
// of the user the mark names), have not changed since prLimite and that nobody holds locked (a
// writer holds its temporary locked while it writes, on this machine or another sharing the
// folder); one that cannot be opened to tell stays.
void RemoveTemporariosAbandonados(const std::string& prPasta, const struct timespec& prLimite) {
    DIR* pasta = ::opendir(PastaParaAbrir(prPasta));
    if (!pasta) return;
    const uid_t usuario = UsuarioGravacao();
    const int dfd = ::dirfd(pasta);
    std::vector<std::string> abandonados;
    while (const dirent* e = ::readdir(pasta)) {
        uid_t marcado = 0;
        struct stat st {};
        if (TemporarioMarcado(e->d_name, marcado) && ::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == (usuario == 0 ? marcado : usuario) &&
            Anterior(st.st_mtim, prLimite) && Anterior(st.st_ctim, prLimite))
            abandonados.emplace_back(e->d_name);
    }
    for (const std::string& nome : abandonados) {
        const int fd = ::openat(dfd, nome.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat aberto {}, nomeado {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &aberto) == 0 && S_ISREG(aberto.st_mode) &&
            Anterior(aberto.st_ctim, prLimite) &&
            ::fstatat(dfd, nome.c_str(), &nomeado, AT_SYMLINK_NOFOLLOW) == 0 && nomeado.st_dev == aberto.st_dev &&
            nomeado.st_ino == aberto.st_ino)
            (void)::unlinkat(dfd, nome.c_str(), 0);
        ::close(fd);
    }
    ::closedir(pasta);
}

// The folders this process looked at for leftovers: when (the system's time, and the clock's) it
// last did, and since when it writes (a forked process starts anew).
struct TVarreduras {
    struct TVarredura {
        struct timespec Hora;
        int64_t Ms;
    };
    std::mutex Guarda;
    struct timespec Inicio = AgoraArquivos();
    std::map<std::pair<dev_t, ino_t>, TVarredura> Pastas;
};

TVarreduras& Varreduras() {
    static TVarreduras* varreduras = [] {
        auto* v = new TVarreduras;
        // a fork holds no lock taken by another thread, and the child is a writer of its own
        ::pthread_atfork([] { Varreduras().Guarda.lock(); }, [] { Varreduras().Guarda.unlock(); },
                         [] {
                             TVarreduras& f = Varreduras();
                             f.Guarda.unlock();
                             f.Inicio = AgoraArquivos();
                             f.Pastas.clear();
                         });
        return v;
    }();
    return *varreduras;
}
// since the library is loaded
[[maybe_unused]] TVarreduras& gVarreduras = Varreduras();

// Before this process first gives a temporary file a name in a folder: the leftovers of the
// writers that stopped midway there before this process started are removed, once per folder, so
// that a folder of many files costs each write no more than an empty one; a process that keeps
// writing there looks again after a while, for what was left before its previous look.
void RemoveTemporariosUmaVez(const std::string& prPasta) {
    struct stat st {};
    if (::stat(PastaParaAbrir(prPasta), &st) != 0) return;
    TVarreduras& v = Varreduras();
    const int64_t ms = Relogio().Milissegundos();
    struct timespec limite {};
    {
        std::lock_guard<std::mutex> trava(v.Guarda);
        const auto [it, nova] = v.Pastas.try_emplace({st.st_dev, st.st_ino}, TVarreduras::TVarredura{v.Inicio, ms});
        if (!nova && ms - it->second.Ms < kIntervaloVarreduraMs) return;
        limite = it->second.Hora;
        it->second = {AgoraArquivos(), ms};
    }
    RemoveTemporariosAbandonados(prPasta, limite);
}

// The process's mask for new files.
mode_t MascaraArquivoNovo() {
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
    return mascara;
}

// A value of the size the system tells first (prLe with no room answers it), read again while it
// grows meanwhile; false with errno set.
template <class TLe>
bool LeTamanhoVariavel(TLe prLe, std::string& prValor) {
    for (int tentativa = 0; tentativa < 8; ++tentativa) {
        const ssize_t n = prLe(nullptr, 0);
        if (n < 0) return false;
        prValor.resize(size_t(n));
        const ssize_t lido = prLe(prValor.data(), prValor.size());
        if (lido >= 0) {
            prValor.resize(size_t(lido));
            return true;
        }
        if (errno != ERANGE) return false;
    }
    return false;
}

// An extended attribute's value of a path (false with errno set).
bool LeAtributo(const std::string& prCaminho, const char* prNome, std::string& prValor) {
    return LeTamanhoVariavel(
        [&](char* prBuf, size_t prTam) { return ::getxattr(prCaminho.c_str(), prNome, prBuf, prTam); }, prValor);
}

// The names of the extended attributes of a path, or of the open file prFd when prCaminho is empty
// (false with errno set); a file system without them has none.
bool NomesAtributos(const std::string& prCaminho, int prFd, std::vector<std::string>& prNomes) {
    prNomes.clear();
    std::string lista;
    if (!LeTamanhoVariavel(
            [&](char* prBuf, size_t prTam) {
                return prCaminho.empty() ? ::flistxattr(prFd, prBuf, prTam)
                                         : ::listxattr(prCaminho.c_str(), prBuf, prTam);
            },
            lista))
        return errno == ENOTSUP;
    for (size_t i = 0; i < lista.size();) {
        const size_t fim = lista.find('\0', i);
        const std::string nome = lista.substr(i, fim == std::string::npos ? std::string::npos : fim - i);
        if (!nome.empty()) prNomes.push_back(nome);
        if (fim == std::string::npos) break;
        i = fim + 1;
    }
    return true;
}

constexpr const char* kAclAcesso = "system.posix_acl_access";
constexpr const char* kAclPadrao = "system.posix_acl_default";

// The attributes that decide who reads the file and what users put on it must come along; those
// the system keeps for itself (a security label, a trusted attribute) come where this user may
// set them.
bool AtributoEssencial(const std::string& prNome) {
    return prNome == kAclAcesso || prNome.compare(0, 5, "user.") == 0;
}

// The replaced file's extended attributes (its ACL among them) on the temporary file, and no ACL
// the temporary took from its folder that the file did not have; false with errno set.
bool CopiaAtributos(const std::string& prAlvo, int prFd) {
    std::vector<std::string> doAlvo, doTemporario;
    if (!NomesAtributos(prAlvo, -1, doAlvo) || !NomesAtributos(std::string(), prFd, doTemporario)) return false;
    if (std::find(doAlvo.begin(), doAlvo.end(), kAclAcesso) == doAlvo.end() &&
        std::find(doTemporario.begin(), doTemporario.end(), kAclAcesso) != doTemporario.end() &&
        ::fremovexattr(prFd, kAclAcesso) != 0 && errno != ENODATA)
        return false;
    for (const std::string& nome : doAlvo) {
        std::string valor;
        if (!LeAtributo(prAlvo, nome.c_str(), valor)) {
            if (errno == ENODATA || !AtributoEssencial(nome)) continue;
            return false;
        }
        if (::fsetxattr(prFd, nome.c_str(), valor.data(), valor.size(), 0) != 0 && AtributoEssencial(nome))
            return false;
    }
    return true;
}

// What a plain creation (open with O_CREAT and 0666) gives a new file in the folder: the folder's
// default ACL, limited to reading and writing, or else 0666 under the process's mask; false with
// errno set.
bool PermissoesArquivoNovo(const std::string& prPasta, int prFd) {
    std::string padrao;
    if (LeAtributo(PastaParaAbrir(prPasta), kAclPadrao, padrao) && !padrao.empty()) {
        struct stat st {};
        // the ACL sets the file's permissions from its entries; a creation takes no execution
        return ::fsetxattr(prFd, kAclAcesso, padrao.data(), padrao.size(), 0) == 0 && ::fstat(prFd, &st) == 0 &&
               ::fchmod(prFd, st.st_mode & 0666) == 0;
    }
    return ::fchmod(prFd, 0666 & ~MascaraArquivoNovo()) == 0;
}

// Whether the system follows links of other users in folders all may write that keep each one's
// files (fs.protected_symlinks); where that cannot be read, it is taken as on.
bool LinksProtegidos() {
    bool protegidos = true;
    if (std::FILE* f = std::fopen("/proc/sys/fs/protected_symlinks", "re")) {
        int valor = 1;
        if (std::fscanf(f, "%d", &valor) == 1) protegidos = valor != 0;
        std::fclose(f);
    }
    return protegidos;
}

// The path that gets the file: a symbolic link at the target is followed, one step at a time, to
// the path it names, whether that exists or not (a relative link from the link's own folder),
// where the system would follow it for this process. The folder's path is kept as given.
std::string AlvoGravacao(const std::string& prArquivo) {
    std::string alvo = prArquivo;
    for (int passos = 0;; ++passos) {
        struct stat st {};
        if (::lstat(alvo.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return alvo;
        if (passos == 40) throw EFCreateError(MensagemGravacao("criar", prArquivo, ELOOP), ELOOP);
        // in a folder all may write that keeps each one's files, a link is followed only when it
        // is of this user (as the system checks: its file-system user) or of the folder's owner
        const uid_t usuario = uid_t(::setfsuid(uid_t(-1)));
        struct stat pasta {};
        if (st.st_uid != usuario && ::stat(PastaParaAbrir(PastaDe(alvo)), &pasta) == 0 &&
            (pasta.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH) && st.st_uid != pasta.st_uid &&
            LinksProtegidos())
            throw EFCreateError(MensagemGravacao("criar", prArquivo,
                                                 "o link \"" + alvo +
                                                     "\" não é seguido (é de outro usuário, numa pasta em que todos "
                                                     "gravam, e o sistema só segue ali os links do próprio usuário "
                                                     "ou do dono da pasta)"),
                                EACCES);
        std::vector<char> destino(size_t(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
        const ssize_t n = ::readlink(alvo.c_str(), destino.data(), destino.size());
        if (n <= 0 || size_t(n) >= destino.size()) {
            const int e = n < 0 ? errno : ENAMETOOLONG;
            throw EFCreateError(MensagemGravacao("criar", prArquivo, e), e);
        }
        const std::string nomeado(destino.data(), size_t(n));
        alvo = nomeado[0] == '/' ? nomeado : PastaDe(alvo) + nomeado;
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

// A device or a pipe named as the target: written in place, as a plain write would.
void GravaNoLugar(const std::string& prArquivo, const std::string& prAlvo, std::string_view prConteudo) {
    const int fd = ::open(prAlvo.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        throw EFCreateError(MensagemGravacao("criar", prArquivo, e), e);
    }
    const bool escreveu = EscreveTudoGravacao(fd, prConteudo);
    const int e = errno;
    if (::close(fd) != 0 && escreveu) {
        const int ef = errno;
        throw EWriteError(MensagemGravacao("gravar", prArquivo, ef), ef);
    }
    if (!escreveu) throw EWriteError(MensagemGravacao("gravar", prArquivo, e), e);
}

// The temporary file: closed and removed on every way out but the one that names it the target;
// locked (shared) while it is this process's, so no writer takes it for a leftover.
class TTemporarioGravacao {
public:
    TTemporarioGravacao(std::string prNome, int prFd) : FNome(std::move(prNome)), FFd(prFd) {}
    TTemporarioGravacao(const TTemporarioGravacao&) = delete;
    TTemporarioGravacao& operator=(const TTemporarioGravacao&) = delete;
    ~TTemporarioGravacao() { Descarta(); }
    int Fd() const { return FFd; }
    const std::string& Nome() const { return FNome; }
    void Nomeado(std::string prNome) { FNome = std::move(prNome); }
    // Closes the file, its name still locked until it is put in place or removed; false with errno
    // set when the close reports a failure of the write.
    bool Fecha() {
        if (!FNome.empty() && FTrava < 0) {
            FTrava = ::open(FNome.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (FTrava >= 0) (void)::flock(FTrava, LOCK_SH | LOCK_NB);
        }
        const int fd = FFd;
        FFd = -1;
        return ::close(fd) == 0;
    }
    void Colocado() {
        FNome.clear();
        Descarta();
    }
    void Descarta() {
        if (FFd >= 0) ::close(FFd);
        FFd = -1;
        if (!FNome.empty()) ::unlink(FNome.c_str());
        FNome.clear();
        if (FTrava >= 0) ::close(FTrava);
        FTrava = -1;
    }

private:
    std::string FNome;
    int FFd;
    int FTrava = -1;
};

// The temporary file beside the target, readable by its owner alone: without a name where
// prSemNome and the system can give it one later (through /proc; a writer stopped midway leaves
// nothing behind), else under a hidden name of the writer's mark. Locked while this process
// writes it.
int CriaTemporario(const std::string& prArquivo, const std::string& prPasta, const std::string& prBase,
                   bool prSemNome, std::string& prNome) {
    prNome.clear();
    int fd = -1;
    if (prSemNome && ::access("/proc/self/fd", X_OK) == 0) {
        fd = ::open(PastaParaAbrir(prPasta), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS || errno == ENOENT || errno == ENOTDIR)) {
            const int e = errno;
            if (e == ENOENT || e == ENOTDIR) throw EFCreateError(MensagemGravacao("criar", prArquivo, e), e);
            RecusaPasta(prArquivo, prPasta, e);
        }
    }
    if (fd < 0) RemoveTemporariosUmaVez(prPasta);
    for (int tentativa = 0; tentativa < 100 && fd < 0; ++tentativa) {
        prNome = NomeTemporarioGravacao(prPasta, prBase);
        fd = ::open(prNome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int e = errno;
        prNome.clear();
        if (e == EACCES || e == EPERM || e == EROFS) RecusaPasta(prArquivo, prPasta, e);
        throw EFCreateError(MensagemGravacao("criar", prArquivo, e), e);
    }
    (void)::flock(fd, LOCK_SH | LOCK_NB);
    return fd;
}

std::string CaminhoAberto(int prFd) { return "/proc/self/fd/" + std::to_string(prFd); }

// Gives the temporary without a name a hidden name beside the target; false with errno set.
bool NomeiaTemporario(TTemporarioGravacao& prTemp, const std::string& prPasta, const std::string& prBase) {
    RemoveTemporariosUmaVez(prPasta);
    const std::string aberto = CaminhoAberto(prTemp.Fd());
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

// A group's name, or its number where the system has no name for it.
std::string NomeGrupo(gid_t prGrupo) {
    std::vector<char> buf(16384);
    struct group g {}, *r = nullptr;
    if (::getgrgid_r(prGrupo, &g, buf.data(), buf.size(), &r) == 0 && r && r->gr_name) return r->gr_name;
    return std::to_string(prGrupo);
}

// A user's name, or its number where the system has no name for it.
std::string NomeUsuario(uid_t prUsuario) {
    std::vector<char> buf(16384);
    struct passwd u {}, *r = nullptr;
    if (::getpwuid_r(prUsuario, &u, buf.data(), buf.size(), &r) == 0 && r && r->pw_name) return r->pw_name;
    return std::to_string(prUsuario);
}

// Whether the system's user database puts a user in a group (its own group or another); a user
// it does not know is in none.
bool NoGrupo(uid_t prUsuario, gid_t prGrupo) {
    std::vector<char> buf(16384);
    struct passwd u {}, *r = nullptr;
    if (::getpwuid_r(prUsuario, &u, buf.data(), buf.size(), &r) != 0 || !r) return false;
    if (u.pw_gid == prGrupo) return true;
    std::vector<gid_t> grupos(64);
    int n = int(grupos.size());
    while (::getgrouplist(u.pw_name, u.pw_gid, grupos.data(), &n) < 0) {
        if (n <= int(grupos.size())) return false;
        grupos.resize(size_t(n));
    }
    return std::find(grupos.begin(), grupos.begin() + n, prGrupo) != grupos.begin() + n;
}

// What a user who is not the file's owner may do with it (4 read, 2 write, 1 execute): by its ACL
// (the value of system.posix_acl_access; empty for none), else by the permissions of its group,
// if the user is in it, or of the others.
unsigned DireitosDeOutroUsuario(uid_t prUsuario, mode_t prModo, gid_t prGrupo, const std::string& prAcl) {
    // an ACL: a version (2), then entries of a tag, the rights and a user's or group's number
    constexpr size_t kCabecalho = 4, kEntrada = 8;
    if (prAcl.size() > kCabecalho && (prAcl.size() - kCabecalho) % kEntrada == 0) {
        auto campo = [&](size_t prPos, size_t prTam) {
            uint32_t v = 0;
            for (size_t i = 0; i < prTam; ++i) v |= uint32_t(static_cast<unsigned char>(prAcl[prPos + i])) << (8 * i);
            return v;
        };
        unsigned mascara = 7, outros = 0, grupos = 0, usuario = 0;
        bool temUsuario = false, temGrupo = false;
        for (size_t p = kCabecalho; p < prAcl.size(); p += kEntrada) {
            const uint32_t marca = campo(p, 2), direitos = campo(p + 2, 2) & 7, id = campo(p + 4, 4);
            if (marca == 0x02 && id == prUsuario) {  // the user named
                temUsuario = true;
                usuario = direitos;
            } else if ((marca == 0x04 && NoGrupo(prUsuario, prGrupo)) || (marca == 0x08 && NoGrupo(prUsuario, id))) {
                temGrupo = true;  // the file's group, or a group named
                grupos |= direitos;
            } else if (marca == 0x10) {
                mascara = direitos;
            } else if (marca == 0x20) {
                outros = direitos;
            }
        }
        if (temUsuario) return usuario & mascara;
        if (temGrupo) return grupos & mascara;
        return outros;
    }
    return NoGrupo(prUsuario, prGrupo) ? (prModo >> 3) & 7 : prModo & 7;
}

// Writes the content through a temporary file and puts it in place (see GravaArquivoInteiro);
// false, with nothing changed, when the temporary without a name could not be given one (then a
// named one does the write).
bool GravaPorTemporario(const std::string& prArquivo, const std::string& prAlvo, const std::string& prPasta,
                        const std::string& prBase, bool prExiste, const struct stat& prAnterior,
                        std::string_view prConteudo, bool prSemNome) {
    std::string nomeTemp;
    const int fd = CriaTemporario(prArquivo, prPasta, prBase, prSemNome, nomeTemp);
    TTemporarioGravacao temp(nomeTemp, fd);
    auto falha = [&](int prErro) { throw EWriteError(MensagemGravacao("gravar", prArquivo, prErro), prErro); };
    auto recusa = [&](const std::string& prMotivo) {
        throw EWriteError(MensagemGravacao("gravar", prArquivo, prMotivo + "; o arquivo ficou como estava"), EPERM);
    };
    const struct stat& st = prAnterior;
    // the file replaced keeps its owner and group where the system lets this user give them back;
    // else it becomes this user's, with its group, unless the group cannot be kept either and it
    // gave rights that the permissions give nobody else, or its owner would lose rights on it
    mode_t modo = st.st_mode & 07777;
    if (prExiste) {
        struct stat novo {};
        if (::fstat(fd, &novo) != 0) falha(errno);
        if ((novo.st_uid != st.st_uid || novo.st_gid != st.st_gid) &&
            ::fchown(fd, novo.st_uid != st.st_uid ? st.st_uid : uid_t(-1),
                     novo.st_gid != st.st_gid ? st.st_gid : gid_t(-1)) != 0 &&
            novo.st_gid != st.st_gid)
            (void)::fchown(fd, uid_t(-1), st.st_gid);
        if (::fstat(fd, &novo) != 0) falha(errno);
        const mode_t soDoGrupo = (st.st_mode & 070) & ~((st.st_mode & 07) << 3);
        if (novo.st_gid != st.st_gid && soDoGrupo != 0)
            recusa("o arquivo é do grupo \"" + NomeGrupo(st.st_gid) +
                   "\", que este usuário não pode manter, e esse grupo tem nele direitos que os demais não têm");
        if (novo.st_uid != st.st_uid) {
            // the former owner keeps reading and writing it as one of the group, of the others or
            // of those its ACL names
            std::string acl;
            if (!LeAtributo(prAlvo, kAclAcesso, acl)) acl.clear();
            const unsigned eraDono = (st.st_mode >> 6) & 6;
            if ((eraDono & ~DireitosDeOutroUsuario(st.st_uid, modo, st.st_gid, acl)) != 0)
                recusa("o arquivo é do usuário \"" + NomeUsuario(st.st_uid) +
                       "\", que este usuário não pode manter como dono, e ele perderia o acesso que tem ao arquivo");
        }
        // a file that changes hands does not carry the former owner's or group's privileges
        if (novo.st_uid != st.st_uid || novo.st_gid != st.st_gid) modo &= ~mode_t(S_ISUID | S_ISGID);
    }
    if (!EscreveTudoGravacao(fd, prConteudo)) falha(errno);
    // the permissions, only once the content is whole: those of the file replaced, its ACL and
    // other attributes with them, or those of a plain creation
    if (prExiste ? !CopiaAtributos(prAlvo, fd) || ::fchmod(fd, modo) != 0 : !PermissoesArquivoNovo(prPasta, fd))
        falha(errno);
    if (::fsync(fd) != 0) falha(errno);
    // a new file takes its name directly, with no moment under another name; an existing one (or a
    // file that appeared meanwhile) is replaced by a rename
    bool colocado = false;
    if (!prExiste && temp.Nome().empty()) {
        if (::linkat(AT_FDCWD, CaminhoAberto(fd).c_str(), AT_FDCWD, prAlvo.c_str(), AT_SYMLINK_FOLLOW) == 0)
            colocado = true;
        else if (errno != EEXIST)
            return false;
    }
    if (!colocado) {
        if (temp.Nome().empty() && !NomeiaTemporario(temp, prPasta, prBase)) return false;
        if (!temp.Fecha()) falha(errno);
        if (::rename(temp.Nome().c_str(), prAlvo.c_str()) != 0) falha(errno);
        temp.Colocado();
    } else if (!temp.Fecha()) {
        const int e = errno;
        (void)::unlink(prAlvo.c_str());
        falha(e);
    }
    // the new name itself reaches the disk with its folder; a file system that does not sync
    // folders (it refuses) has it already, but a failure means it may not be on the disk
    const int dir = ::open(PastaParaAbrir(prPasta), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        const bool sincronizada = ::fsync(dir) == 0 || errno == EINVAL || errno == EROFS || errno == EBADF ||
                                  errno == ENOTSUP || errno == ENOSYS;
        const int e = errno;
        ::close(dir);
        if (!sincronizada) falha(e);
    }
    return true;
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
        case ELOOP: return "os links simbólicos do caminho formam um ciclo (um leva de volta a outro)";
        case EOPNOTSUPP: return "o sistema de arquivos da pasta não permite esta operação";
        case ESTALE: return "a pasta de rede deixou de estar disponível (foi removida ou remontada no servidor)";
        default: return "erro do sistema " + std::to_string(prErro) + " (" + TextoSistemaGravacao(prErro) + ")";
    }
}

bool CaminhoInexistente(int prErro) { return prErro == ENOENT || prErro == ENOTDIR; }

void GravaArquivoInteiro(const std::string& prArquivo, std::string_view prConteudo) {
    const std::string alvo = AlvoGravacao(prArquivo);
    struct stat st {};
    const bool existe = ::stat(alvo.c_str(), &st) == 0;
    if (!existe && errno == ELOOP) throw EFCreateError(MensagemGravacao("criar", prArquivo, ELOOP), ELOOP);
    if (existe && S_ISDIR(st.st_mode)) throw EFCreateError(MensagemGravacao("criar", prArquivo, EISDIR), EISDIR);
    if (existe && !S_ISREG(st.st_mode)) {
        GravaNoLugar(prArquivo, alvo, prConteudo);
        return;
    }
    const std::string pasta = PastaDe(alvo);
    const std::string base = alvo.substr(pasta.size());
    if (base.empty()) throw EFCreateError(MensagemGravacao("criar", prArquivo, EISDIR), EISDIR);
    // a file its owner made read-only is refused, as a plain write would be, not replaced; a disk
    // that only reads is named by the folder that refuses
    if (existe && ::faccessat(AT_FDCWD, alvo.c_str(), W_OK, AT_EACCESS) != 0) {
        const int e = errno;
        if (e == EROFS) RecusaPasta(prArquivo, pasta, e);
        throw EFCreateError(MensagemGravacao("criar", prArquivo, e), e);
    }

    // without a name first; where the system cannot give it one (no /proc, a link refused), named
    if (!GravaPorTemporario(prArquivo, alvo, pasta, base, existe, st, prConteudo, true))
        (void)GravaPorTemporario(prArquivo, alvo, pasta, base, existe, st, prConteudo, false);
}

}  // namespace ondrel
