/*
 * Turns each bridge method into a JSON request, posts it with libcurl and gives the answer back in
 * the shape its caller needs. A public method builds the request with BridgePedido and passes its
 * text to internalGet, which asks the hooks for host and proxy, runs BridgePost and rewords
 * failures as one exception type. List methods then unpack the answer through BridgeLista, the
 * download and the hash check read "retorno" themselves, and the deletions and uploads drop it.
 * The settings are shared between calls under a mutex.
 */
#include "web/uClientBridgeQEV.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>

#include "framework/SysUtils.h"
#include "framework/uBase64ZipUtils.h"
#include "framework/uExcecaoInformativa_QEV.h"
#include "framework/uJSONHelper_QEV.h"

namespace ondrel {

// Both hooks may stay null, as internalGet tests them before the call. gBridgeTrava does not cover
// them, so assign them before other threads start making calls.
TGetIP TClientMetodosBridge::OnGetIP = nullptr;
TGetProxyInfo TClientMetodosBridge::OnGetProxyInfo = nullptr;

namespace {

using ojson = nlohmann::ordered_json;

std::mutex gBridgeTrava;
TConfigBridgeQEV gBridgeConfig;

// A failure of the exchange itself (no connection, an HTTP error status).
class EBridgeTransporte : public Exception {
public:
    // The class name is a parameter so that one C++ type can report itself as "EBridgeTransporte"
    // or "EBridgeHTTP" in the message internalGet builds.
    EBridgeTransporte(std::string prClasse, const std::string& prMensagem)
        : Exception(prMensagem), FClasse(std::move(prClasse)) {}
    std::string ClassName() const override { return FClasse; }

private:
    std::string FClasse;
};

// libcurl may deliver one body in several pieces, hence the append. Returning a count other than
// the one received would make it abort the transfer.
size_t BridgeRecebe(char* prDados, size_t prTam, size_t prN, void* prDestino) {
    static_cast<std::string*>(prDestino)->append(prDados, prTam * prN);
    return prTam * prN;
}

// Posts the request and gives the answer text; raises EBridgeTransporte.
std::string BridgePost(const std::string& prURL, const std::string& prCorpo, const TProxyInfo& prProxy,
                       const TConfigBridgeQEV& prCfg) {
    std::unique_ptr<CURL, void (*)(CURL*)> h(curl_easy_init(), curl_easy_cleanup);
    if (!h) throw EBridgeTransporte("EBridgeTransporte", "Não foi possível iniciar o cliente HTTP");
    std::string resposta;
    char erro[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(h.get(), CURLOPT_URL, prURL.c_str());
    curl_easy_setopt(h.get(), CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying the body, so prCorpo must live until
    // curl_easy_perform returns.
    curl_easy_setopt(h.get(), CURLOPT_POSTFIELDS, prCorpo.data());
    curl_easy_setopt(h.get(), CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(prCorpo.size()));
    curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, BridgeRecebe);
    curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &resposta);
    curl_easy_setopt(h.get(), CURLOPT_ERRORBUFFER, erro);
    // Keeps libcurl from using signals for its time-outs, which would disturb a program with
    // several threads.
    curl_easy_setopt(h.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h.get(), CURLOPT_CONNECTTIMEOUT_MS, prCfg.TimeoutConexaoMs);
    // This limit covers the whole exchange, connection included: with the defaults, connecting may
    // use 10 of the 120 seconds.
    curl_easy_setopt(h.get(), CURLOPT_TIMEOUT_MS, prCfg.TimeoutTotalMs);
    if (prProxy.usaProxy()) {
        curl_easy_setopt(h.get(), CURLOPT_PROXY, prProxy.FProxyHost.c_str());
        curl_easy_setopt(h.get(), CURLOPT_PROXYPORT, long(prProxy.FProxyPorta));
        curl_easy_setopt(h.get(), CURLOPT_PROXYUSERNAME, prProxy.FProxyUsuario.c_str());
        curl_easy_setopt(h.get(), CURLOPT_PROXYPASSWORD, prProxy.FProxySenha.c_str());
    } else {
        curl_easy_setopt(h.get(), CURLOPT_PROXY, "");
    }
    const CURLcode rc = curl_easy_perform(h.get());
    if (rc != CURLE_OK)
        throw EBridgeTransporte("EBridgeTransporte", *erro ? std::string(erro) : std::string(curl_easy_strerror(rc)));
    long status = 0;
    curl_easy_getinfo(h.get(), CURLINFO_RESPONSE_CODE, &status);
    // curl_easy_perform also succeeds for HTTP error statuses, so they are tested here. Redirects
    // are not followed, so a 302 ends as "HTTP 302" too.
    if (status < 200 || status >= 300)
        throw EBridgeTransporte("EBridgeHTTP", "HTTP " + IntToStr(int(status)));
    return resposta;
}

ojson BridgePedido(const std::string& prMetodo) {
    ojson j = ojson::object();
    // ordered_json keeps insertion order, so setting this member before the callers add theirs
    // keeps it first. A sorted object would put "ADIR" ahead of "metodo".
    j["metodo"] = prMetodo;
    return j;
}

// The list in the packed "retorno" of the answer; "[]" when there is none.
std::string BridgeLista(const std::optional<std::string>& prResposta) {
    if (!prResposta) return "[]";
    // With exceptions turned off, malformed text gives a discarded value, which fails the
    // is_object test below instead of throwing.
    const ojson r = ojson::parse(*prResposta, nullptr, false);
    // internalGet also lets a boolean "retorno" through; for a list method that ends here as "[]".
    if (!r.is_object() || !r.contains("retorno") || !r["retorno"].is_string()) return "[]";
    std::string texto;
    try {
        // Only EConvertError counts as "no list"; an exception of another type passes on to the
        // caller.
        texto = TBase64ZipUtils::stringDeBase64Zipada(r["retorno"].get<std::string>());
    } catch (const EConvertError&) {
        return "[]";
    }
    const ojson lista = ojson::parse(texto, nullptr, false);
    return lista.is_array() ? lista.dump() : "[]";
}

std::string BridgeChamaLista(const ojson& prPedido) {
    // dump throws nlohmann's own exception for text that is not valid UTF-8, before internalGet
    // runs and so without its rewording.
    return BridgeLista(TClientMetodosBridge::internalGet(prPedido.dump()));
}

}  // namespace

void SetConfigBridgeQEV(const TConfigBridgeQEV& prConfig) {
    std::lock_guard<std::mutex> l(gBridgeTrava);
    gBridgeConfig = prConfig;
}

TConfigBridgeQEV GetConfigBridgeQEV() {
    std::lock_guard<std::mutex> l(gBridgeTrava);
    return gBridgeConfig;
}

std::optional<std::string> TClientMetodosBridge::internalGet(const std::string& prJSONRequisicao) {
    // Working on a copy keeps the mutex free during the blocking request and gives the whole call
    // one consistent set of settings.
    const TConfigBridgeQEV cfg = GetConfigBridgeQEV();
    std::string resposta;
    try {
        TProxyInfo proxy;
        // The hooks run inside the try, so an Exception they raise is reworded like a transport
        // failure.
        if (OnGetProxyInfo) OnGetProxyInfo(proxy);
        std::string host;
        if (OnGetIP) OnGetIP(host);
        host = Trim(host);
        if (host.empty()) host = cfg.HostPadrao;
        resposta = BridgePost("http://" + host + ":" + IntToStr(cfg.Porta) + "/metodosBridge", prJSONRequisicao, proxy, cfg);
        const ojson r = ojson::parse(resposta, nullptr, false);
        if (!r.is_object()) return std::nullopt;
        // "retorno" wins when "erroMsg" is present as well. A null, number or array there does not
        // count and falls through to the error branches. Callers get the full answer text and
        // parse it again.
        if (r.contains("retorno") && (r["retorno"].is_string() || r["retorno"].is_boolean())) return resposta;
        // Thrown as a plain Exception so that the handler below adds the common prefix and the
        // class name.
        if (r.contains("erroMsg") && r["erroMsg"].is_string()) throw Exception(r["erroMsg"].get<std::string>());
        throw EExceptionTratadaInformativa_QEV("Erro ao buscar os dados do BridgeQEV. Retorno original: " + resposta);
    } catch (const EExceptionTratadaInformativa_QEV&) {
        // An error already in its final form leaves unchanged, without a second prefix.
        throw;
    } catch (const Exception& e) {
        // For a 503 answer the text ends in "Erro :EBridgeHTTP - HTTP 503".
        throw EExceptionTratadaInformativa_QEV("Erro ao buscar os dados do BridgeQEV. Erro :" + e.ClassName() + " - " +
                                               e.Message);
    } catch (const std::exception& e) {
        throw EExceptionTratadaInformativa_QEV("Erro ao buscar os dados do BridgeQEV. Erro :Exception - " +
                                               std::string(e.what()));
    }
}

std::string TClientMetodosBridge::AvisoDirectories() { return BridgeChamaLista(BridgePedido("AvisoDirectories")); }

std::string TClientMetodosBridge::getAvisoList(const std::string& prVersao) {
    ojson p = BridgePedido("AvisoList");
    p["Versao"] = prVersao;
    return BridgeChamaLista(p);
}

std::string TClientMetodosBridge::getFAQList() { return BridgeChamaLista(BridgePedido("FAQList")); }
std::string TClientMetodosBridge::TVQEVList() { return BridgeChamaLista(BridgePedido("TVQEVList")); }
std::string TClientMetodosBridge::TVQEVPushList() { return BridgeChamaLista(BridgePedido("TVQEVPushList")); }

std::string TClientMetodosBridge::WallPaperList() {
    // The name sent differs in case from the C++ method; the request carries this string, so
    // renaming the method must not alter it.
    ojson p = BridgePedido("WallpaperList");
    p["DATA"] = double(Now());
    try {
        return BridgeChamaLista(p);
    } catch (...) {
        return "[]";
    }
}

std::string TClientMetodosBridge::BrasaoList() {
    ojson p = BridgePedido("BrasaoList");
    p["DATA"] = double(Now());
    // Failures are absorbed here, so the caller cannot tell a failed request from an empty list.
    try {
        return BridgeChamaLista(p);
    } catch (...) {
        return "[]";
    }
}

// Unlike BrasaoList, this lets the exceptions of internalGet through, so "[]" means an exchange
// that completed without a usable list.
std::string TClientMetodosBridge::DirList(const std::string& ADir) {
    ojson p = BridgePedido("DirList");
    p["ADIR"] = ADir;
    return BridgeChamaLista(p);
}

std::string TClientMetodosBridge::FileList(const std::string& ADir) {
    ojson p = BridgePedido("FileList");
    p["ADIR"] = ADir;
    return BridgeChamaLista(p);
}

std::optional<std::string> TClientMetodosBridge::DownloadBase64(const std::string& prFileName) {
    ojson p = BridgePedido("DownloadBase64");
    p["FileName"] = prFileName;
    const auto r = internalGet(p.dump());
    if (!r) return std::nullopt;
    // The throwing parse is enough: internalGet returns only text it has already parsed as an
    // object with a string or boolean "retorno".
    const ojson j = ojson::parse(*r);
    // The string is returned still packed; a boolean comes back as the text "true" or "false".
    return j["retorno"].is_string() ? j["retorno"].get<std::string>() : j["retorno"].dump();
}

bool TClientMetodosBridge::checkHashDownloadBase64(const std::string& prFileName, const std::string& prHash) {
    ojson p = BridgePedido("checkHashDownloadBase64");
    p["Arquivo"] = prFileName;
    p["Hash"] = prHash;
    const auto r = internalGet(p.dump());
    if (!r) return false;
    const ojson j = ojson::parse(*r);
    // A string "true" gives false, since only a JSON boolean counts. Service errors raise instead
    // of returning false.
    return j["retorno"].is_boolean() && j["retorno"].get<bool>();
}

void TClientMetodosBridge::ExcluirArquivo(const std::string& prFileName) {
    ojson p = BridgePedido("ExcluirArquivo");
    p["Arquivo"] = prFileName;
    // The answer is not examined, so a failure reaches the caller only as an exception.
    internalGet(p.dump());
}

void TClientMetodosBridge::ExcluirDiretorio(const std::string& Value) {
    ojson p = BridgePedido("ExcluirDiretorio");
    p["Diretorio"] = Value;
    internalGet(p.dump());
}

void TClientMetodosBridge::upload(const std::string& ADir, const std::string& arquivo, const std::string& AVersao,
                                  TDateTime AData, const std::string& AFileName, const std::string& AUsuario,
                                  bool SubstituirArquivo) {
    ojson p = BridgePedido("upload");
    p["dir"] = ADir;
    p["arquivo"] = arquivo;
    p["versao"] = AVersao;
    p["data"] = double(AData);
    p["nomearquivo"] = AFileName;
    p["usuario"] = AUsuario;
    p["substituir"] = SubstituirArquivo;
    internalGet(p.dump());
}

void TClientMetodosBridge::upload(const std::string& ADir, TStream& arquivo, const std::string& AVersao, TDateTime AData,
                                  const std::string& AFileName, const std::string& AUsuario, bool SubstituirArquivo) {
    // Packs the stream first, then the string overload builds and sends the request, so the member
    // names are kept in one place.
    upload(ADir, TBase64ZipUtils::arquivoStreamToBase64Zipado(arquivo), AVersao, AData, AFileName, AUsuario,
           SubstituirArquivo);
}

void TClientMetodosBridge::UploadTVQEV(const std::string& prJSON) {
    ojson p = BridgePedido("UploadTVQEV");
    // The text is packed as it stands, without being parsed here, and travels as one string
    // member.
    p["JSON"] = TBase64ZipUtils::stringParaBase64Zipada(prJSON);
    internalGet(p.dump());
}

}  // namespace ondrel
