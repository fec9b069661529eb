#include "framework/uGravacaoArquivo.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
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
#include <string>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "framework/uGravacaoArquivoDono.h"
#include "framework/uRelogioSistema.h"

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

// How many bytes of the target's name a temporary keeps in a folder whose names may have up to
// prLimite bytes (pathconf): up to 180, and never so many that the mark passes the folder's limit.
size_t NomeNoTemporario(size_t prLimite) {
    const size_t marca = kTamPrefixo + 1 + std::to_string(UsuarioGravacao()).size() + 1 + kDigitosAleatorios + kTamSufixo;
    return prLimite > marca ? std::min(kNomeNoTemporario, prLimite - marca) : 1;
}

// A temporary's name (in the target's folder) for the target's name prBase, in a folder whose
// names may have up to prLimite bytes.
std::string NomeTemporarioGravacao(const std::string& prBase, size_t prLimite) {
    std::string inicio = InicioDoNome(prBase, NomeNoTemporario(prLimite));
    if (inicio.empty()) inicio = "_";  // a first character longer than the room left
    return kPrefixoTemporario + inicio + "." + std::to_string(UsuarioGravacao()) + "." + ParteAleatoria() +
           kSufixoTemporario;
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

// Removes the temporary files writers of this user left in a folder when they stopped midway (a
// process killed, a machine that went down): only those that carry the mark, are this user's
// (TemporarioDoUsuario: by their owner and mark; prDonoDoNovo is the owner the file system gives a
// file this user makes there), have not changed since prLimite (the look began: a file being made
// now is not taken) and that nobody holds locked (a writer holds its temporary locked from its
// creation until it is in place, on this machine or another sharing the folder); one that cannot be
// opened to tell stays. Their age alone keeps none: a dead writer's file holds no lock.
void RemoveTemporariosAbandonados(const std::string& prPasta, const struct timespec& prLimite, uid_t prDonoDoNovo) {
    DIR* pasta = ::opendir(PastaParaAbrir(prPasta));
    if (!pasta) return;
    const uid_t usuario = UsuarioGravacao();
    const int dfd = ::dirfd(pasta);
    std::vector<std::string> abandonados;
    while (const dirent* e = ::readdir(pasta)) {
        uid_t marcado = 0;
        struct stat st {};
        if (TemporarioMarcado(e->d_name, marcado) && ::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_nlink == 1 && TemporarioDoUsuario(usuario, marcado, st.st_uid, prDonoDoNovo) &&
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

// The folders this process looked at for leftovers: when it last did (by the clock of
// framework/uRelogioSistema.h) and the folder's time of change as this process last left it; a
// forked process is a writer of its own and looks anew.
struct TVarreduras {
    struct TVarredura {
        int64_t Ms;
        struct timespec Pasta;
    };
    std::mutex Guarda;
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
                             f.Pastas.clear();
                         });
        return v;
    }();
    return *varreduras;
}
// since the library is loaded
[[maybe_unused]] TVarreduras& gVarreduras = Varreduras();

bool MesmoInstante(const struct timespec& prA, const struct timespec& prB) {
    return prA.tv_sec == prB.tv_sec && prA.tv_nsec == prB.tv_nsec;
}

// When this process makes a temporary file in a folder, named or not (its own temporary made, so
// that prDonoDoNovo tells the owner the file system gives this user's files there), for a new file
// as for a replacement: the leftovers of writers that stopped midway there are removed at its first
// write there and, after that, only
// when the folder changed since this process's last write in it (another process made or removed
// a name there: a writer killed meanwhile may have left its temporary), so that a folder of many
// files this process writes costs each write no more than an empty one; and again after a while,
// for a change the folder's time did not show (two within one tick of the clock).
void RemoveTemporariosUmaVez(const std::string& prPasta, uid_t prDonoDoNovo) {
    struct stat st {};
    if (::stat(PastaParaAbrir(prPasta), &st) != 0) return;
    TVarreduras& v = Varreduras();
    const int64_t ms = Relogio().Milissegundos();
    {
        std::lock_guard<std::mutex> trava(v.Guarda);
        const auto [it, nova] =
            v.Pastas.try_emplace({st.st_dev, st.st_ino}, TVarreduras::TVarredura{ms, st.st_mtim});
        if (!nova && ms - it->second.Ms < kIntervaloVarreduraMs && MesmoInstante(st.st_mtim, it->second.Pasta))
            return;
        it->second = {ms, st.st_mtim};
    }
    RemoveTemporariosAbandonados(prPasta, AgoraArquivos(), prDonoDoNovo);
}

// After this process's write in a folder it looked at: the folder's time of change as it left it.
void AnotaPasta(const std::string& prPasta) {
    struct stat st {};
    if (::stat(PastaParaAbrir(prPasta), &st) != 0) return;
    TVarreduras& v = Varreduras();
    std::lock_guard<std::mutex> trava(v.Guarda);
    const auto it = v.Pastas.find({st.st_dev, st.st_ino});
    if (it != v.Pastas.end()) it->second.Pasta = st.st_mtim;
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
        const uid_t usuario = UsuarioGravacao();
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

// The longest path the system takes (PATH_MAX counts the closing zero).
constexpr size_t kMaiorCaminho = PATH_MAX - 1;

// How often a write starts again because another program removed or made the target meanwhile.
constexpr int kTentativasGravacao = 10;

// Why a file this user may not write refuses it, in the words of the messages, for the error
// ErroGravacaoArquivo gave.
std::string MotivoRecusaArquivo(int prErro) {
    switch (prErro) {
        case EACCES: return "a gravação foi recusada (este usuário só pode ler o arquivo)";
        case EPERM: return "a gravação foi recusada (o arquivo está protegido contra alterações)";
        default: return MotivoFalhaGravacao(prErro);
    }
}

// Why a file marked unchangeable (immutable, or append-only: neither may be replaced, not even by
// root) refuses the write, and how to see the mark; empty for a file not so marked.
std::string MotivoArquivoMarcado(const std::string& prAlvo) {
    struct statx sx {};
    if (::statx(AT_FDCWD, prAlvo.c_str(), AT_STATX_SYNC_AS_STAT, STATX_BASIC_STATS, &sx) != 0) return std::string();
    const uint64_t marcas = sx.stx_attributes & sx.stx_attributes_mask;
    const char* marca = (marcas & STATX_ATTR_IMMUTABLE) ? "como imutável (atributo \"i\")"
                        : (marcas & STATX_ATTR_APPEND)  ? "para só receber acréscimos (atributo \"a\")"
                                                        : nullptr;
    if (!marca) return std::string();
    return std::string("a gravação foi recusada (o arquivo está marcado ") + marca +
           " e não pode ser reescrito nem substituído; veja com: lsattr \"" + prAlvo + "\")";
}

// What one write works on: the target as given (for the messages) and as followed, its folder,
// open (without reading it) so that every name made there is relative to it and a path as long as
// the system takes is written, its name and the folder's limit on a name.
struct TGravacao {
    const std::string& Arquivo;
    std::string Alvo;
    std::string Pasta;   // as given, with its closing slash; empty for the current folder
    std::string Base;
    int PastaFd = -1;
    size_t LimiteNome = NAME_MAX;
    std::string_view Conteudo;

    TGravacao(const std::string& prArquivo, std::string_view prConteudo) : Arquivo(prArquivo), Conteudo(prConteudo) {}
    TGravacao(const TGravacao&) = delete;
    TGravacao& operator=(const TGravacao&) = delete;
    ~TGravacao() {
        if (PastaFd >= 0) ::close(PastaFd);
    }
    // Whether the target's name is gone from the folder (removed by another program).
    bool AlvoSumiu() const {
        struct stat st {};
        return ::fstatat(PastaFd, Base.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
    }
};

[[noreturn]] void FalhaGravacao(const TGravacao& prG, int prErro) {
    throw EWriteError(MensagemGravacao("gravar", prG.Arquivo, prErro), prErro);
}

// An existing file this user may not write is refused, in the words that fit (marked unchangeable,
// one it may only read, a disk that only reads named by its folder), before anything of it is
// changed. False when the file is gone meanwhile.
bool RecusaArquivoExistente(const TGravacao& prG) {
    if (const std::string marcado = MotivoArquivoMarcado(prG.Alvo); !marcado.empty())
        throw EFCreateError(MensagemGravacao("gravar", prG.Arquivo, marcado), EPERM);
    const int e = ErroGravacaoArquivo(prG.Alvo);
    if (e == 0) return true;
    if (CaminhoInexistente(e) && prG.AlvoSumiu()) return false;
    if (e == EROFS) RecusaPasta(prG.Arquivo, prG.Pasta, e);
    throw EFCreateError(MensagemGravacao("gravar", prG.Arquivo, MotivoRecusaArquivo(e)), e);
}

// The temporary file: closed and removed on every way out but the one that names it the target;
// locked (shared) while it is this process's, so no writer takes it for a leftover. Its name, when
// it has one, is in the target's folder (open as prPasta).
class TTemporarioGravacao {
public:
    TTemporarioGravacao(int prPasta, std::string prNome, int prFd, uid_t prDono)
        : FPasta(prPasta), FNome(std::move(prNome)), FFd(prFd), FDono(prDono) {}
    TTemporarioGravacao(const TTemporarioGravacao&) = delete;
    TTemporarioGravacao& operator=(const TTemporarioGravacao&) = delete;
    ~TTemporarioGravacao() { Descarta(); }
    int Fd() const { return FFd; }
    const std::string& Nome() const { return FNome; }
    // The owner the file system gave the file when it was made (before any other was given).
    uid_t DonoAoCriar() const { return FDono; }
    void Nomeado(std::string prNome) { FNome = std::move(prNome); }
    // Closes the descriptor the content was written through, so that a failure of the write the
    // system reports only then (a network disk) is known before the file takes the target's name;
    // the file stays open, and locked, through another. False with errno set on such a failure.
    bool Confirma() {
        const int outro = ::fcntl(FFd, F_DUPFD_CLOEXEC, 0);
        if (outro < 0) return false;
        const int fd = FFd;
        FFd = outro;
        return ::close(fd) == 0;
    }
    void Colocado() {
        FNome.clear();
        Descarta();
    }
    void Descarta() {
        if (FFd >= 0) ::close(FFd);
        FFd = -1;
        if (!FNome.empty()) ::unlinkat(FPasta, FNome.c_str(), 0);
        FNome.clear();
    }

private:
    int FPasta;
    std::string FNome;
    int FFd;
    uid_t FDono;
};

// Locks the temporary just made under prNome in the folder prPasta (open as prFd) as this
// process's, and answers whether the name is still its file: a look of another writer, between the
// creation and the lock, may have taken it for a leftover (then another name is made).
bool TravaTemporarioNomeado(int prFd, int prPasta, const std::string& prNome) {
    // on a file system without locks, no look of another writer holds one either
    while (::flock(prFd, LOCK_SH) != 0 && errno == EINTR) {
    }
    struct stat aberto {}, nomeado {};
    return ::fstat(prFd, &aberto) == 0 && ::fstatat(prPasta, prNome.c_str(), &nomeado, AT_SYMLINK_NOFOLLOW) == 0 &&
           aberto.st_dev == nomeado.st_dev && aberto.st_ino == nomeado.st_ino;
}

// The temporary file beside the target, readable by its owner alone: without a name where
// prSemNome and the system can give it one later (through /proc; a writer stopped midway leaves
// nothing behind), else under a hidden name of the writer's mark. Locked while this process
// writes it. prDono gets the owner the file system gave it. The folder's leftovers are looked for
// as this process makes its temporary there, whatever the file.
int CriaTemporario(const TGravacao& prG, bool prSemNome, std::string& prNome, uid_t& prDono) {
    prNome.clear();
    int fd = -1;
    if (prSemNome && ::access("/proc/self/fd", X_OK) == 0) {
        fd = ::openat(prG.PastaFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS || errno == ENOENT || errno == ENOTDIR)) {
            const int e = errno;
            if (e == ENOENT || e == ENOTDIR) throw EFCreateError(MensagemGravacao("criar", prG.Arquivo, e), e);
            RecusaPasta(prG.Arquivo, prG.Pasta, e);
        }
        if (fd >= 0) (void)::flock(fd, LOCK_SH | LOCK_NB);
    }
    for (int tentativa = 0; tentativa < 100 && fd < 0; ++tentativa) {
        prNome = NomeTemporarioGravacao(prG.Base, prG.LimiteNome);
        fd = ::openat(prG.PastaFd, prNome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
        if (fd >= 0 && !TravaTemporarioNomeado(fd, prG.PastaFd, prNome)) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) {
        const int e = errno;
        prNome.clear();
        if (e == EACCES || e == EPERM || e == EROFS) RecusaPasta(prG.Arquivo, prG.Pasta, e);
        throw EFCreateError(MensagemGravacao("criar", prG.Arquivo, e), e);
    }
    struct stat st {};
    prDono = ::fstat(fd, &st) == 0 ? st.st_uid : UsuarioGravacao();
    RemoveTemporariosUmaVez(prG.Pasta, prDono);
    return fd;
}

std::string CaminhoAberto(int prFd) { return "/proc/self/fd/" + std::to_string(prFd); }

// Whether a link of the temporary without a name failed because the system cannot give it one
// here (links refused across mounts or by the file system, /proc not usable): only then does a
// named temporary do the write. Any other failure (a full disk, a quota, an I/O error, too many
// links) is the write's own, and is reported as itself.
bool NaoNomeia(int prErro) {
    return prErro == EXDEV || prErro == EPERM || prErro == ENOENT || prErro == EOPNOTSUPP || prErro == ENOSYS ||
           prErro == EINVAL;
}

// Gives the temporary without a name a hidden name beside the target; 0, or the system's error.
int NomeiaTemporario(TTemporarioGravacao& prTemp, const TGravacao& prG) {
    const std::string aberto = CaminhoAberto(prTemp.Fd());
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        std::string nome = NomeTemporarioGravacao(prG.Base, prG.LimiteNome);
        if (::linkat(AT_FDCWD, aberto.c_str(), prG.PastaFd, nome.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            prTemp.Nomeado(std::move(nome));
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

// The owner and group of the file replaced (prAnterior) on the new file, where the system lets
// this user, or the write refused naming them (framework/uGravacaoArquivoDono.h); prModo gets the
// permissions the new file takes. False when the file replaced is gone meanwhile.
bool DonoDaSubstituicao(const TGravacao& prG, int prFd, const struct stat& prAnterior, mode_t& prModo) {
    std::string recusa;
    if (!DonoDoSubstituto(prFd, prG.Alvo, prAnterior, prModo, recusa)) {
        const int e = errno;
        if (prG.AlvoSumiu()) return false;
        FalhaGravacao(prG, e);
    }
    if (!recusa.empty())
        throw EWriteError(MensagemGravacao("gravar", prG.Arquivo, recusa + "; o arquivo ficou como estava"), EPERM);
    return true;
}

// The permissions, ACL and other attributes of the file replaced on the new file. False when the
// file replaced is gone meanwhile.
bool PermissoesDaSubstituicao(const TGravacao& prG, int prFd, mode_t prModo) {
    if (PermissoesDoSubstituto(prG.Alvo, prFd, prModo)) return true;
    const int e = errno;
    if (prG.AlvoSumiu()) return false;
    FalhaGravacao(prG, e);
}

// What came of one attempt: the file in place; nothing changed, the temporary without a name could
// not be given one (then a named one does the write); or nothing changed, the target removed or
// made by another program meanwhile (then the write starts again from the target as it is).
enum class TGravacaoFeita { Feita, SemNome, AlvoMudou };

// Writes the content through a temporary file and puts it in place (see GravaArquivoInteiro).
TGravacaoFeita GravaPorTemporario(const TGravacao& prG, bool prExiste, const struct stat& prAnterior,
                                  bool prSemNome) {
    std::string nomeTemp;
    uid_t dono = 0;
    const int fd = CriaTemporario(prG, prSemNome, nomeTemp, dono);
    TTemporarioGravacao temp(prG.PastaFd, nomeTemp, fd, dono);
    // the file replaced keeps its owner and group where the system lets this user give them back,
    // else it is refused or becomes this user's (framework/uGravacaoArquivoDono.h)
    mode_t modo = 0;
    if (prExiste && !DonoDaSubstituicao(prG, fd, prAnterior, modo)) return TGravacaoFeita::AlvoMudou;
    if (!EscreveTudoGravacao(fd, prG.Conteudo)) FalhaGravacao(prG, errno);
    // the permissions, only once the content is whole: those of the file replaced, its ACL and
    // other attributes with them, or those of a plain creation
    if (prExiste) {
        if (!PermissoesDaSubstituicao(prG, fd, modo)) return TGravacaoFeita::AlvoMudou;
    } else if (!PermissoesArquivoNovo(prG.Pasta, fd)) {
        FalhaGravacao(prG, errno);
    }
    if (::fsync(fd) != 0) FalhaGravacao(prG, errno);
    // a failure the system reports only on closing is known before the file has the target's name:
    // nothing at that name is then this write's, and nothing there is removed
    if (!temp.Confirma()) FalhaGravacao(prG, errno);
    // a new file takes its name only where none is: directly, with no moment under another name, or
    // from its hidden name; a file another program made there meanwhile is replaced as any existing
    // file is (or refused), and an existing one is replaced by a rename
    bool colocado = false, substituiu = prExiste;
    if (!prExiste) {
        int e = 0;
        if (temp.Nome().empty()) {
            if (::linkat(AT_FDCWD, CaminhoAberto(temp.Fd()).c_str(), prG.PastaFd, prG.Base.c_str(), AT_SYMLINK_FOLLOW) ==
                0)
                colocado = true;
            else if ((e = errno) != EEXIST) {
                if (NaoNomeia(e)) return TGravacaoFeita::SemNome;
                FalhaGravacao(prG, e);
            }
        } else if (::renameat2(prG.PastaFd, temp.Nome().c_str(), prG.PastaFd, prG.Base.c_str(), RENAME_NOREPLACE) == 0) {
            colocado = true;
        } else if ((e = errno) != EEXIST) {
            // a file system that cannot rename without replacing: the name looked at, then a rename
            if (e != EINVAL && e != ENOSYS && e != EOPNOTSUPP) FalhaGravacao(prG, e);
            if (!prG.AlvoSumiu()) e = EEXIST;
        }
        if (e == EEXIST) {
            struct stat agora {};
            if (::lstat(prG.Alvo.c_str(), &agora) != 0 || !S_ISREG(agora.st_mode) || !RecusaArquivoExistente(prG) ||
                !DonoDaSubstituicao(prG, temp.Fd(), agora, modo) || !PermissoesDaSubstituicao(prG, temp.Fd(), modo))
                return TGravacaoFeita::AlvoMudou;
            if (::fsync(temp.Fd()) != 0) FalhaGravacao(prG, errno);
            substituiu = true;
        }
    }
    if (!colocado) {
        if (temp.Nome().empty())
            if (const int e = NomeiaTemporario(temp, prG); e != 0) {
                if (NaoNomeia(e)) return TGravacaoFeita::SemNome;
                FalhaGravacao(prG, e);
            }
        if (::renameat(prG.PastaFd, temp.Nome().c_str(), prG.PastaFd, prG.Base.c_str()) != 0) {
            const int e = errno;
            // a file marked unchangeable meanwhile
            if (e == EPERM)
                if (const std::string marcado = MotivoArquivoMarcado(prG.Alvo); !marcado.empty())
                    throw EWriteError(MensagemGravacao("gravar", prG.Arquivo, marcado), e);
            FalhaGravacao(prG, e);
        }
    }
    temp.Colocado();
    AnotaPasta(prG.Pasta);
    // the new name itself reaches the disk with its folder; a file system that does not sync
    // folders (it refuses) has it already, but a failure means it may not be on the disk: the new
    // file is in place, and the message says so, and whether it replaced an earlier one
    const int dir = ::openat(prG.PastaFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        const bool sincronizada = ::fsync(dir) == 0 || errno == EINVAL || errno == EROFS || errno == EBADF ||
                                  errno == ENOTSUP || errno == ENOSYS;
        const int e = errno;
        ::close(dir);
        if (!sincronizada)
            throw EGravacaoNaoConfirmada("O arquivo \"" + prG.Arquivo + "\" foi gravado" +
                                             (substituiu ? " e substituiu o anterior" : "") +
                                             ", mas a pasta não confirmou a gravação no disco (" +
                                             MotivoFalhaGravacao(e) +
                                             "): o arquivo novo pode não resistir a uma queda de energia.",
                                         e);
    }
    return TGravacaoFeita::Feita;
}

// One attempt of GravaArquivoInteiro from the target as it is now; false, with nothing changed,
// when another program removed or made the target meanwhile.
bool GravaUmaVez(const std::string& prArquivo, std::string_view prConteudo) {
    TGravacao g(prArquivo, prConteudo);
    g.Alvo = AlvoGravacao(prArquivo);
    if (g.Alvo.size() > kMaiorCaminho)
        throw EFCreateError(MensagemGravacao("criar", prArquivo,
                                             "o caminho do arquivo é longo demais (" + std::to_string(g.Alvo.size()) +
                                                 " bytes; o sistema aceita caminhos de até " +
                                                 std::to_string(kMaiorCaminho) + " bytes)"),
                            ENAMETOOLONG);
    struct stat st {};
    const bool existe = ::stat(g.Alvo.c_str(), &st) == 0;
    if (!existe && errno == ELOOP) throw EFCreateError(MensagemGravacao("criar", prArquivo, ELOOP), ELOOP);
    if (existe && S_ISDIR(st.st_mode)) throw EFCreateError(MensagemGravacao("criar", prArquivo, EISDIR), EISDIR);
    if (existe && !S_ISREG(st.st_mode)) {
        GravaNoLugar(prArquivo, g.Alvo, prConteudo);
        return true;
    }
    g.Pasta = PastaDe(g.Alvo);
    g.Base = g.Alvo.substr(g.Pasta.size());
    if (g.Base.empty()) throw EFCreateError(MensagemGravacao("criar", prArquivo, EISDIR), EISDIR);
    // a name the folder does not take is refused before anything is made
    const long maxNome = ::pathconf(PastaParaAbrir(g.Pasta), _PC_NAME_MAX);
    g.LimiteNome = maxNome > 0 ? size_t(maxNome) : size_t(NAME_MAX);
    if (g.Base.size() > g.LimiteNome)
        throw EFCreateError(MensagemGravacao("criar", prArquivo,
                                             "o nome do arquivo é longo demais (" + std::to_string(g.Base.size()) +
                                                 " bytes; nesta pasta o sistema aceita nomes de até " +
                                                 std::to_string(g.LimiteNome) + " bytes)"),
                            ENAMETOOLONG);
    g.PastaFd = ::open(PastaParaAbrir(g.Pasta), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (g.PastaFd < 0) {
        const int e = errno;
        if (e == EACCES) RecusaPasta(prArquivo, g.Pasta, e);
        throw EFCreateError(MensagemGravacao("criar", prArquivo, e), e);
    }
    // a file this user may not write is refused, as a plain write would be, not replaced; one
    // removed meanwhile is a new file
    if (existe && !RecusaArquivoExistente(g)) return false;

    // without a name first; where the system cannot give it one (no /proc, a link refused), named
    TGravacaoFeita feita = GravaPorTemporario(g, existe, st, true);
    if (feita == TGravacaoFeita::SemNome) feita = GravaPorTemporario(g, existe, st, false);
    return feita == TGravacaoFeita::Feita;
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
        case EMLINK: return "o sistema de arquivos não aceita mais links (nomes) para o arquivo";
        default: return "erro do sistema " + std::to_string(prErro) + " (" + TextoSistemaGravacao(prErro) + ")";
    }
}

bool CaminhoInexistente(int prErro) { return prErro == ENOENT || prErro == ENOTDIR; }

void GravaArquivoInteiro(const std::string& prArquivo, std::string_view prConteudo) {
    for (int tentativa = 0; tentativa < kTentativasGravacao; ++tentativa)
        if (GravaUmaVez(prArquivo, prConteudo)) return;
    throw EWriteError(MensagemGravacao("gravar", prArquivo,
                                       "outro programa removeu ou criou o arquivo a cada tentativa desta gravação"),
                      EAGAIN);
}

}  // namespace ondrel
