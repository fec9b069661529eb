#pragma once
// The HTTP client every outside service is spoken to through: plain HTTP or HTTPS, with the
// employer's client certificate when a service asks for one. Server and host verification are
// never switched off; the certificate's password is handed to the TLS library only and appears in
// no message. Transport failures (refused connection, time-out, TLS refusal) come back as status 0
// with the reason in `Erro`; an HTTP answer of any status comes back as it is.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace ondrel {

// How the client certificate is stored: one PKCS#12 file (.pfx/.p12) or a PEM certificate with
// its PEM key.
enum class TTipoCertificadoHTTP { tcP12, tcPEM };

// A proxy the requests go through; an empty host: none. The password goes to the transport only
// and appears in no message.
struct TProxyHTTP {
    std::string Host;
    int Porta = 0;
    std::string Usuario;
    std::string Senha;
};

struct TConfigHTTPS {
    std::string CertificadoCliente;                  // empty: no client certificate
    TTipoCertificadoHTTP TipoCertificado = TTipoCertificadoHTTP::tcP12;
    std::string ChavePrivada;                        // PEM key file (tcPEM only)
    std::string SenhaCertificado;                    // never logged nor shown
    std::string ArquivoCA;                           // trusted CAs; empty: the system's store
    long TimeoutConexaoMs = 30000;
    long TimeoutTotalMs = 120000;
    std::size_t LimiteResposta = 64u * 1024u * 1024u; // bytes of body read at most
    TProxyHTTP Proxy = {};
    bool SomenteTLS13 = false;                       // refuse anything older than TLS 1.3
    std::string CertificadoClienteBlob = {};         // a PKCS#12 certificate held in memory (wins over the file)
};

// One part of a multipart/form-data body: a field (no file name) or a file's bytes.
struct TParteMultipart {
    std::string Nome;
    std::string Conteudo;
    std::string NomeArquivo;   // empty: a plain field
    std::string ContentType;   // empty: the transport's default
};

struct THTTPRequisicao {
    std::string Metodo = "POST";
    std::string URL;
    std::vector<std::pair<std::string, std::string>> Cabecalhos;
    std::string Corpo;
    // When not empty the body is these parts as multipart/form-data (Corpo is not sent) and the
    // transport sets the content type with its boundary.
    std::vector<TParteMultipart> Partes = {};
};

struct THTTPResposta {
    long Status = 0;            // 0: no HTTP answer (see Erro)
    std::string Corpo;
    std::string ContentType;
    std::string Erro;           // the transport's reason when Status is 0
    bool Ok() const { return Status >= 200 && Status < 300; }
    bool FalhaTransporte() const { return Status == 0; }
};

class THTTPComCertificadoBase {
public:
    explicit THTTPComCertificadoBase(TConfigHTTPS prConfig = {});
    virtual ~THTTPComCertificadoBase() = default;

    TConfigHTTPS& Config() { return FConfig; }
    const TConfigHTTPS& Config() const { return FConfig; }

    THTTPResposta Executa(const THTTPRequisicao& prRequisicao) const;
    THTTPResposta Post(const std::string& prURL, const std::string& prCorpo,
                       const std::vector<std::pair<std::string, std::string>>& prCabecalhos = {}) const;
    THTTPResposta PostMultipart(const std::string& prURL, const std::vector<TParteMultipart>& prPartes,
                                const std::vector<std::pair<std::string, std::string>>& prCabecalhos = {}) const;
    THTTPResposta Get(const std::string& prURL,
                      const std::vector<std::pair<std::string, std::string>>& prCabecalhos = {}) const;

private:
    TConfigHTTPS FConfig;
};

}  // namespace ondrel
