#include "framework/uGravacaoArquivo.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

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

// ".<nome>.<processo>.<contador>.tmp": the hidden name of a temporary file of the target (its
// name cut to stay within the system's limit on a name).
std::string NomeTemporarioGravacao(const std::string& prPasta, const std::string& prBase) {
    static std::atomic<unsigned> contador{0};
    return prPasta + "." + prBase.substr(0, 180) + "." + std::to_string(::getpid()) + "." +
           std::to_string(contador.fetch_add(1)) + ".tmp";
}

// The process that made a temporary file of this writer, read back from its name; 0 when the name
// is not one of the writer's temporaries.
pid_t ProcessoDoTemporario(const char* prNome) {
    const size_t n = std::strlen(prNome);
    if (n < 8 || prNome[0] != '.' || std::strcmp(prNome + n - 4, ".tmp") != 0) return 0;
    size_t fim = n - 4;  // the counter, then the process, each after a dot
    size_t i = fim;
    while (i > 0 && std::isdigit(static_cast<unsigned char>(prNome[i - 1]))) --i;
    if (i == fim || i < 2 || prNome[i - 1] != '.') return 0;
    fim = i - 1;
    i = fim;
    while (i > 0 && std::isdigit(static_cast<unsigned char>(prNome[i - 1]))) --i;
    if (i == fim || fim - i > 9 || i < 3 || prNome[i - 1] != '.') return 0;
    return pid_t(std::strtol(std::string(prNome + i, fim - i).c_str(), nullptr, 10));
}

// Removes the temporary files this writer left in a folder when it stopped midway (a process
// killed, a machine that went down). A temporary is left over when the process named in it no
// longer runs here and nobody holds its lock (a writer of another machine or another process
// space sharing the folder holds it while it writes); one that cannot be opened to tell stays.
void RemoveTemporariosAbandonados(const std::string& prPasta) {
    DIR* pasta = ::opendir(PastaParaAbrir(prPasta));
    if (!pasta) return;
    std::vector<std::string> abandonados;
    while (const dirent* e = ::readdir(pasta)) {
        const pid_t processo = ProcessoDoTemporario(e->d_name);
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

// Before this process first gives a temporary file a name in a folder: the leftovers of the
// writers that stopped midway there are removed, once per folder and process, so that a folder
// of many files costs each write no more than an empty one.
void RemoveTemporariosUmaVez(const std::string& prPasta) {
    static std::mutex guarda;
    static std::set<std::pair<dev_t, ino_t>> varridas;
    struct stat st {};
    if (::stat(PastaParaAbrir(prPasta), &st) != 0) return;
    {
        std::lock_guard<std::mutex> trava(guarda);
        if (!varridas.emplace(st.st_dev, st.st_ino).second) return;
    }
    RemoveTemporariosAbandonados(prPasta);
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

// The temporary file: closed and removed on every way out but the one that names it the target.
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
        fd = ::open(PastaParaAbrir(prPasta), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS || errno == ENOENT || errno == ENOTDIR)) {
        const int e = errno;
        if (e == ENOENT || e == ENOTDIR) throw EFCreateError(MensagemGravacao("criar", prArquivo, e), e);
        RecusaPasta(prArquivo, prPasta, e);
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
    (void)::flock(fd, LOCK_EX | LOCK_NB);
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

    std::string nomeTemp;
    const int fd = CriaTemporario(prArquivo, pasta, base, nomeTemp);
    TTemporarioGravacao temp(nomeTemp, fd);
    auto falha = [&](int prErro) { throw EWriteError(MensagemGravacao("gravar", prArquivo, prErro), prErro); };
    // the file replaced keeps its owner and group where the system lets this user give them back;
    // else it becomes this user's, with its group, unless the group cannot be kept either and it
    // gave rights that the permissions give nobody else
    mode_t modo = st.st_mode & 07777;
    if (existe) {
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
            throw EWriteError(MensagemGravacao("gravar", prArquivo,
                                               "o arquivo é do grupo \"" + NomeGrupo(st.st_gid) +
                                                   "\", que este usuário não pode manter, e esse grupo tem nele "
                                                   "direitos que os demais não têm; o arquivo ficou como estava"),
                              EPERM);
        // a file that changes hands does not carry the former owner's or group's privileges
        if (novo.st_uid != st.st_uid || novo.st_gid != st.st_gid) modo &= ~mode_t(S_ISUID | S_ISGID);
    }
    if (!EscreveTudoGravacao(fd, prConteudo)) falha(errno);
    // the permissions, only once the content is whole: those of the file replaced, its ACL and
    // other attributes with them, or those of a plain creation
    if (existe ? !CopiaAtributos(alvo, fd) || ::fchmod(fd, modo) != 0 : !PermissoesArquivoNovo(pasta, fd))
        falha(errno);
    if (::fsync(fd) != 0) falha(errno);
    // a new file takes its name directly, with no moment under another name; an existing one (or a
    // file that appeared meanwhile) is replaced by a rename
    bool colocado = false;
    if (!existe && temp.Nome().empty()) {
        if (::linkat(AT_FDCWD, CaminhoAberto(fd).c_str(), AT_FDCWD, alvo.c_str(), AT_SYMLINK_FOLLOW) == 0)
            colocado = true;
        else if (errno != EEXIST)
            falha(errno);
    }
    if (!colocado) {
        if (temp.Nome().empty() && !NomeiaTemporario(temp, pasta, base)) falha(errno);
        if (!temp.Fecha()) falha(errno);
        if (::rename(temp.Nome().c_str(), alvo.c_str()) != 0) falha(errno);
        temp.Colocado();
    } else if (!temp.Fecha()) {
        const int e = errno;
        (void)::unlink(alvo.c_str());
        falha(e);
    }
    // the new name itself reaches the disk with its folder; a folder that cannot be synced (some
    // file systems refuse) still holds the whole file
    const int dir = ::open(PastaParaAbrir(pasta), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
}

}  // namespace ondrel
