#pragma once
// The HTTPS client the partner-platform exports speak through: headers set one by one, the secure
// protocol chosen, and one call that posts a body or deletes the address. Transport failures
// (refused connection, TLS refusal, dropped connection) raise EIdHTTPSSL_MIRTO with the transport's
// reason; any HTTP answer comes back with its status.
#include <string>
#include <utility>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uHTTPComCertificado.h"

namespace ondrel {

enum TIdSSLVersion { sslvTLSv1_2, sslvTLSv1_3 };

class EIdHTTPSSL_MIRTO : public Exception {
public:
    using Exception::Exception;
    std::string ClassName() const override { return "EIdHTTPSSL_MIRTO"; }
};

class TIdHTTPSSL_MIRTO {
public:
    TIdHTTPSSL_MIRTO() = default;
    // A header; a second value for the same name replaces the first.
    void SetHeader(const std::string& prNome, const std::string& prValor);
    void ClearHeaders() { FCabecalhos.clear(); }
    void SetSecureProtocol(TIdSSLVersion prVersao) { FHTTP.Config().SomenteTLS13 = prVersao == sslvTLSv1_3; }
    TConfigHTTPS& Config() { return FHTTP.Config(); }
    const std::vector<std::pair<std::string, std::string>>& Cabecalhos() const { return FCabecalhos; }
    // POST of the body, or DELETE when prExcluir; the reply body in prResponse; the HTTP status.
    int PostDelete(const std::string& prURL, std::string& prResponse, const std::string& prCorpo, bool prExcluir);

private:
    THTTPComCertificadoBase FHTTP;
    std::vector<std::pair<std::string, std::string>> FCabecalhos;
};

}  // namespace ondrel
