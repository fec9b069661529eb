#pragma once
// Client of the maker's bridge service: named methods answered as JSON over HTTP
// ("http://<host>:<port>/metodosBridge"). Every call posts a JSON object whose first member is
// "metodo", then the method's members, and reads an answer object with "retorno" (a JSON string
// or boolean) or "erroMsg". Lists come packed (TBase64ZipUtils) in "retorno" and are given back as
// the JSON text of an array ("[]" when the answer holds none). The host names the service's host
// through OnGetIP (blank: the default host of the settings) and the proxy through OnGetProxyInfo.
// Calls block until the exchange ends or a time-out of the settings passes.
#include <optional>
#include <string>

#include "framework/Classes.h"
#include "framework/DateUtils.h"

namespace ondrel {

struct TProxyInfo {
    std::string FProxyHost;
    int FProxyPorta = 0;
    std::string FProxyUsuario;
    std::string FProxySenha;
    bool usaProxy() const { return !FProxyHost.empty() && FProxyPorta != 0; }
};

using TGetIP = void (*)(std::string& prHost);
using TGetProxyInfo = void (*)(TProxyInfo& prInfo);

// Settings of the bridge service: the default host, the port and the time-outs.
struct TConfigBridgeQEV {
    std::string HostPadrao = "bridge.kalvo.com.br";
    int Porta = 16385;
    long TimeoutConexaoMs = 10000;
    long TimeoutTotalMs = 120000;
};
void SetConfigBridgeQEV(const TConfigBridgeQEV& prConfig);
TConfigBridgeQEV GetConfigBridgeQEV();

class TClientMetodosBridge {
public:
    static TGetIP OnGetIP;
    static TGetProxyInfo OnGetProxyInfo;

    // The transport: the answer object's JSON text, or none when the answer is not a JSON object.
    // Raises EExceptionTratadaInformativa_QEV for a transport or service error.
    static std::optional<std::string> internalGet(const std::string& prJSONRequisicao);

    static std::string AvisoDirectories();
    static std::string getAvisoList(const std::string& prVersao);
    static std::string getFAQList();
    static std::string TVQEVList();
    static std::string TVQEVPushList();
    // Any failure of the request gives the empty list.
    static std::string WallPaperList();
    static std::string BrasaoList();
    static std::string DirList(const std::string& ADir);
    static std::string FileList(const std::string& ADir);
    // The file's packed content as received; none without an answer object.
    static std::optional<std::string> DownloadBase64(const std::string& prFileName);
    // Whether the service confirms the hash; false when it does not answer a boolean.
    static bool checkHashDownloadBase64(const std::string& prFileName, const std::string& prHash);
    static void ExcluirArquivo(const std::string& prFileName);
    static void ExcluirDiretorio(const std::string& Value);
    // arquivo: the file's content already packed.
    static void upload(const std::string& ADir, const std::string& arquivo, const std::string& AVersao, TDateTime AData,
                       const std::string& AFileName, const std::string& AUsuario, bool SubstituirArquivo);
    static void upload(const std::string& ADir, TStream& arquivo, const std::string& AVersao, TDateTime AData,
                       const std::string& AFileName, const std::string& AUsuario, bool SubstituirArquivo);
    // prJSON: the JSON text of an array.
    static void UploadTVQEV(const std::string& prJSON);
};

}  // namespace ondrel
