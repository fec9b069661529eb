#include "framework/uGravacaoArquivo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

// A name beside the target that nobody else uses: hidden, with the target's name (cut to stay
// within the system's limit on a name), the process, a counter and the clock.
std::string NomeTemporarioGravacao(const std::string& prPasta, const std::string& prBase) {
    static std::atomic<unsigned> contador{0};
    const auto agora = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    char sufixo[64];
    std::snprintf(sufixo, sizeof sufixo, ".%x%x%06llx.tmp", unsigned(::getpid()), contador.fetch_add(1),
                  agora & 0xFFFFFFull);
    return prPasta + "." + prBase.substr(0, 180) + sufixo;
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

// A device or a pipe named as the target: written in place, never replaced.
void GravaNoLugar(const std::string& prArquivo, const std::string& prAlvo, std::string_view prConteudo) {
    const int fd = ::open(prAlvo.c_str(), O_WRONLY | O_CLOEXEC);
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

// The temporary file: closed and removed on every way out but the rename.
class TTemporarioGravacao {
public:
    TTemporarioGravacao(std::string prNome, int prFd) : FNome(std::move(prNome)), FFd(prFd) {}
    TTemporarioGravacao(const TTemporarioGravacao&) = delete;
    TTemporarioGravacao& operator=(const TTemporarioGravacao&) = delete;
    ~TTemporarioGravacao() {
        if (FFd >= 0) ::close(FFd);
        if (!FNome.empty()) ::unlink(FNome.c_str());
    }
    int Fd() const { return FFd; }
    // Closes the file; false with errno set when the close reports a failure of the write.
    bool Fecha() {
        const int fd = FFd;
        FFd = -1;
        return ::close(fd) == 0;
    }
    void Colocado() { FNome.clear(); }

private:
    std::string FNome;
    int FFd;
};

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
    std::string alvo = prArquivo;
    struct stat st {};
    if (::lstat(alvo.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* r = ::realpath(alvo.c_str(), nullptr)) {
            alvo = r;
            std::free(r);
        }
    }
    const bool existe = ::stat(alvo.c_str(), &st) == 0;
    if (existe && S_ISDIR(st.st_mode)) throw EFCreateError(MensagemGravacao("criar", prArquivo, EISDIR), EISDIR);
    if (existe && !S_ISREG(st.st_mode)) {
        GravaNoLugar(prArquivo, alvo, prConteudo);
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

    std::string nomeTemp;
    int fd = -1;
    for (int tentativa = 0; tentativa < 100 && fd < 0; ++tentativa) {
        nomeTemp = NomeTemporarioGravacao(pasta, base);
        fd = ::open(nomeTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int e = errno;
        throw EFCreateError(MensagemGravacao("criar", prArquivo, e), e);
    }
    TTemporarioGravacao temp(nomeTemp, fd);
    // the file replaced keeps its permissions, as when it was rewritten in place
    if (existe) (void)::fchmod(fd, st.st_mode & 07777);
    auto falha = [&](int prErro) { throw EWriteError(MensagemGravacao("gravar", prArquivo, prErro), prErro); };
    if (!EscreveTudoGravacao(fd, prConteudo)) falha(errno);
    if (::fsync(fd) != 0) falha(errno);
    if (!temp.Fecha()) falha(errno);
    if (::rename(nomeTemp.c_str(), alvo.c_str()) != 0) falha(errno);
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
