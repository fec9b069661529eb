#pragma once
// The installed client certificates as the host's certificate store lists them. This runtime has
// no store of its own: a host (or a test) sets the reader; without one the list is empty.
#include <string>
#include <vector>

namespace ondrel {

struct TCertificadoInstalado {
    std::string Documento;     // CNPJ or CPF of the holder, digits only
    std::string SubjectName;   // full subject
    std::string SubjectCurto;  // the subject's short name (common name)
};

class IGestaoCertificados {
public:
    virtual ~IGestaoCertificados() = default;
    virtual std::vector<TCertificadoInstalado> CarregaCertificados() = 0;
};

// The store in use (none: an empty list). Not owned.
std::vector<TCertificadoInstalado> CertificadosInstalados();
void SetGestaoCertificados(IGestaoCertificados* prGestao);

}  // namespace ondrel
