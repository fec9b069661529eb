/*
 * Sends one HTTP or HTTPS request through libcurl, with an optional client certificate, proxy,
 * custom headers and multipart form, and returns the answer or an error text. The public calls for
 * POST, multipart POST and GET only fill a request and hand it to the same routine, which builds a
 * new libcurl handle from the stored configuration, performs the transfer and frees everything on
 * return. The body arrives through a callback that enforces the configured size limit. Libcurl
 * failures come back in the response's error text with status 0, while an HTTP error such as 404
 * counts as a completed transfer.
 */
#include "uHTTPComCertificado.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace ondrel {

namespace {

// Must run before the first handle is created; call_once makes concurrent first callers wait until
// the global setup has finished.
void IniciaCurl() {
    static std::once_flag uma;
    std::call_once(uma, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Carried through libcurl's untyped callback pointer. Destino points into the caller's response,
// so that must outlive the transfer; Excedeu lets the caller tell a size stop from other write
// errors.
struct TLeitura {
    std::string* Destino;
    std::size_t Limite;
    bool Excedeu = false;
};

size_t RecebeCorpo(char* dados, size_t tam, size_t n, void* ctx) {
    auto* l = static_cast<TLeitura*>(ctx);
    const size_t total = tam * n;
    // Checked before appending, so the body never passes the limit: with a limit of 1000 and 900
    // bytes held, 100 more are accepted, while 200 more drop the whole block and abort.
    if (l->Destino->size() + total > l->Limite) {
        l->Excedeu = true;
        return 0;   // stops the transfer
    }
    l->Destino->append(dados, total);
    return total;
}

}  // namespace

THTTPComCertificadoBase::THTTPComCertificadoBase(TConfigHTTPS prConfig) : FConfig(std::move(prConfig)) {}

THTTPResposta THTTPComCertificadoBase::Executa(const THTTPRequisicao& r) const {
    IniciaCurl();
    THTTPResposta resp;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> c(curl_easy_init(), curl_easy_cleanup);
    if (!c) {
        resp.Erro = "Não foi possível iniciar a conexão HTTP.";
        return resp;
    }
    CURL* h = c.get();
    char erro[CURL_ERROR_SIZE] = {0};
    TLeitura leitura{&resp.Corpo, FConfig.LimiteResposta};
    curl_easy_setopt(h, CURLOPT_URL, r.URL.c_str());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, erro);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect comes back to the caller as an ordinary 3xx answer; nothing is sent on to the
    // address it names.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, FConfig.TimeoutConexaoMs);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, FConfig.TimeoutTotalMs);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, RecebeCorpo);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &leitura);
    // Verification stays on whatever the configuration says.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name in the URL.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!FConfig.ArquivoCA.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, FConfig.ArquivoCA.c_str());
    if (FConfig.SomenteTLS13) curl_easy_setopt(h, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_3));
    // An in-memory certificate wins over a file and is always read as PKCS#12, whatever
    // TipoCertificado says.
    if (!FConfig.CertificadoClienteBlob.empty()) {
        // the certificate never touches the disk: libcurl copies the bytes it is given
        curl_blob blob{const_cast<char*>(FConfig.CertificadoClienteBlob.data()), FConfig.CertificadoClienteBlob.size(),
                       CURL_BLOB_COPY};
        curl_easy_setopt(h, CURLOPT_SSLCERT_BLOB, &blob);
        curl_easy_setopt(h, CURLOPT_SSLCERTTYPE, "P12");
        if (!FConfig.SenhaCertificado.empty()) curl_easy_setopt(h, CURLOPT_KEYPASSWD, FConfig.SenhaCertificado.c_str());
    } else if (!FConfig.CertificadoCliente.empty()) {
        curl_easy_setopt(h, CURLOPT_SSLCERT, FConfig.CertificadoCliente.c_str());
        if (FConfig.TipoCertificado == TTipoCertificadoHTTP::tcP12) {
            curl_easy_setopt(h, CURLOPT_SSLCERTTYPE, "P12");
        } else {
            curl_easy_setopt(h, CURLOPT_SSLCERTTYPE, "PEM");
            // Only PEM takes a separate key file; a P12 bundle carries its own key.
            if (!FConfig.ChavePrivada.empty()) curl_easy_setopt(h, CURLOPT_SSLKEY, FConfig.ChavePrivada.c_str());
        }
        if (!FConfig.SenhaCertificado.empty()) curl_easy_setopt(h, CURLOPT_KEYPASSWD, FConfig.SenhaCertificado.c_str());
    }
    // libcurl keeps only the pointer to this list, so it has to live until the transfer ends.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> cab(nullptr, curl_slist_free_all);
    for (const auto& [nome, valor] : r.Cabecalhos) {
        std::string linha = nome + ": " + valor;
        curl_slist* novo = curl_slist_append(cab.get(), linha.c_str());
        if (!novo) {
            resp.Erro = "Não foi possível montar os cabeçalhos HTTP.";
            return resp;
        }
        // Appending to a non-empty list returns the same head, so a reset without this release
        // would free the list still in use.
        cab.release();
        cab.reset(novo);
    }
    // An empty Expect keeps a large body from waiting for a "100 Continue".
    if (curl_slist* novo = curl_slist_append(cab.get(), "Expect:")) {
        cab.release();
        cab.reset(novo);
    }
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, cab.get());
    if (!FConfig.Proxy.Host.empty()) {
        curl_easy_setopt(h, CURLOPT_PROXY, FConfig.Proxy.Host.c_str());
        if (FConfig.Proxy.Porta > 0) curl_easy_setopt(h, CURLOPT_PROXYPORT, long(FConfig.Proxy.Porta));
        if (!FConfig.Proxy.Usuario.empty()) {
            curl_easy_setopt(h, CURLOPT_PROXYUSERNAME, FConfig.Proxy.Usuario.c_str());
            curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, FConfig.Proxy.Senha.c_str());
        }
    }
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime(nullptr, curl_mime_free);
    if (!r.Partes.empty()) {
        mime.reset(curl_mime_init(h));
        for (const TParteMultipart& p : r.Partes) {
            // A failed curl_mime_init also ends here, as a null part.
            curl_mimepart* parte = mime ? curl_mime_addpart(mime.get()) : nullptr;
            if (!parte) {
                resp.Erro = "Não foi possível montar o formulário HTTP.";
                return resp;
            }
            curl_mime_name(parte, p.Nome.c_str());
            curl_mime_data(parte, p.Conteudo.data(), p.Conteudo.size());
            if (!p.NomeArquivo.empty()) curl_mime_filename(parte, p.NomeArquivo.c_str());
            if (!p.ContentType.empty()) curl_mime_type(parte, p.ContentType.c_str());
        }
        curl_easy_setopt(h, CURLOPT_MIMEPOST, mime.get());
        // Changes only the verb; the multipart body is still sent, and r.Corpo is ignored when
        // there are parts.
        if (r.Metodo != "POST") curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, r.Metodo.c_str());
    } else if (r.Metodo == "GET") {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    } else {
        // libcurl does not copy this body, which stays valid because r outlives the transfer; the
        // explicit size lets it contain zero bytes.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, r.Corpo.data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.Corpo.size()));
        if (r.Metodo != "POST") curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, r.Metodo.c_str());
    }
    const CURLcode rc = curl_easy_perform(h);
    if (rc != CURLE_OK) {
        resp.Status = 0;
        // Drops whatever part of the body arrived before the failure.
        resp.Corpo.clear();
        resp.Erro = leitura.Excedeu ? "A resposta do servidor excede o limite de " +
                                          std::to_string(FConfig.LimiteResposta) + " bytes."
                                    : std::string(erro[0] ? erro : curl_easy_strerror(rc));
        return resp;
    }
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &resp.Status);
    char* tipo = nullptr;
    // The string belongs to the handle, so it is copied before the handle is freed; it is null
    // when the server sent no Content-Type.
    if (curl_easy_getinfo(h, CURLINFO_CONTENT_TYPE, &tipo) == CURLE_OK && tipo) resp.ContentType = tipo;
    return resp;
}

THTTPResposta THTTPComCertificadoBase::Post(const std::string& prURL, const std::string& prCorpo,
                                            const std::vector<std::pair<std::string, std::string>>& prCabecalhos) const {
    return Executa({"POST", prURL, prCabecalhos, prCorpo});
}

THTTPResposta THTTPComCertificadoBase::PostMultipart(
    const std::string& prURL, const std::vector<TParteMultipart>& prPartes,
    const std::vector<std::pair<std::string, std::string>>& prCabecalhos) const {
    THTTPRequisicao r{"POST", prURL, prCabecalhos, {}};
    r.Partes = prPartes;
    return Executa(r);
}

THTTPResposta THTTPComCertificadoBase::Get(const std::string& prURL,
                                           const std::vector<std::pair<std::string, std::string>>& prCabecalhos) const {
    return Executa({"GET", prURL, prCabecalhos, {}});
}

}  // namespace ondrel
