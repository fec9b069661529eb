#include "framework/uGravacaoArquivoDono.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace ondrel {

namespace {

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

}  // namespace

uid_t UsuarioGravacao() { return uid_t(::setfsuid(uid_t(-1))); }

bool PermissoesArquivoNovo(const std::string& prPasta, int prFd) {
    std::string padrao;
    if (LeAtributo(prPasta.empty() ? "." : prPasta, kAclPadrao, padrao) && !padrao.empty()) {
        struct stat st {};
        // the ACL sets the file's permissions from its entries; a creation takes no execution
        return ::fsetxattr(prFd, kAclAcesso, padrao.data(), padrao.size(), 0) == 0 && ::fstat(prFd, &st) == 0 &&
               ::fchmod(prFd, st.st_mode & 0666) == 0;
    }
    return ::fchmod(prFd, 0666 & ~MascaraArquivoNovo()) == 0;
}

int ErroGravacaoArquivo(const std::string& prAlvo) {
    return ::faccessat(AT_FDCWD, prAlvo.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

bool DonoDoSubstituto(int prFd, const std::string& prAlvo, const struct stat& prAnterior, mode_t& prModo,
                      std::string& prRecusa) {
    const struct stat& st = prAnterior;
    prRecusa.clear();
    prModo = st.st_mode & 07777;
    struct stat novo {};
    if (::fstat(prFd, &novo) != 0) return false;
    // the owner and the group given back where the system lets this user; else the group alone
    if ((novo.st_uid != st.st_uid || novo.st_gid != st.st_gid) &&
        ::fchown(prFd, novo.st_uid != st.st_uid ? st.st_uid : uid_t(-1),
                 novo.st_gid != st.st_gid ? st.st_gid : gid_t(-1)) != 0 &&
        novo.st_gid != st.st_gid)
        (void)::fchown(prFd, uid_t(-1), st.st_gid);
    if (::fstat(prFd, &novo) != 0) return false;
    const mode_t soDoGrupo = (st.st_mode & 070) & ~((st.st_mode & 07) << 3);
    if (novo.st_gid != st.st_gid && soDoGrupo != 0) {
        prRecusa = "o arquivo é do grupo \"" + NomeGrupo(st.st_gid) +
                   "\", que este usuário não pode manter, e esse grupo tem nele direitos que os demais não têm";
        return true;
    }
    // the former owner keeps reading and writing it as one of the group, of the others or of those
    // its ACL names; root reads and writes every file
    if (novo.st_uid != st.st_uid && st.st_uid != 0) {
        std::string acl;
        // a file removed meanwhile is not replaced: the caller starts again from what is there
        if (!LeAtributo(prAlvo, kAclAcesso, acl)) {
            if (errno == ENOENT || errno == ENOTDIR) return false;
            acl.clear();
        }
        const unsigned eraDono = (st.st_mode >> 6) & 6;
        if ((eraDono & ~DireitosDeOutroUsuario(st.st_uid, prModo, st.st_gid, acl)) != 0) {
            prRecusa = "o arquivo é do usuário \"" + NomeUsuario(st.st_uid) +
                       "\", que este usuário não pode manter como dono, e ele perderia o acesso que tem ao arquivo";
            return true;
        }
    }
    // a file that changes hands does not carry the former owner's or group's privileges
    if (novo.st_uid != st.st_uid || novo.st_gid != st.st_gid) prModo &= ~mode_t(S_ISUID | S_ISGID);
    return true;
}

bool PermissoesDoSubstituto(const std::string& prAlvo, int prFd, mode_t prModo) {
    return CopiaAtributos(prAlvo, prFd) && ::fchmod(prFd, prModo) == 0;
}

bool TemporarioDoUsuario(uid_t prUsuario, uid_t prMarcado, uid_t prDono, uid_t prDonoDoNovo) {
    // a file system without owners reports every file as one user's, this user's new file too
    if (prDonoDoNovo != prUsuario) return prDono == prDonoDoNovo && prMarcado == prUsuario;
    return prDono == (prUsuario == 0 ? prMarcado : prUsuario);
}

}  // namespace ondrel
