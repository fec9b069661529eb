/*
 * Sends single JSON documents to the Sólides platform, or deletes single records there, and reads
 * back the outcome. Inicializa must run before EnviaJson, because it creates the HTTP client that
 * the requests use. EnviaJson takes the address from GetURL and the message from MensagemResposta;
 * the formatting helpers are static and need no instance.
 */
#include "exports/partners/uUtil_Solides.h"

#include "framework/SysUtils.h"
#include "framework/uIdHTTPSSL_MIRTO.h"

namespace ondrel {

TUtilSolides* TUtilSolides::CreateMgr(TComponent* prOwner) {
    return TDAOFactory::Create<TUtilSolides>(prOwner, std::string("dmQEVConsulta"));
}

// Defined here, where TIdHTTPSSL_MIRTO is a complete type, as the unique_ptr needs it to delete
// the client.
TUtilSolides::~TUtilSolides() = default;

// Clears Inconsistencia and ProgressBar, so set them after this call.
bool TUtilSolides::Inicializa() {
    TSQLMGR::Inicializa();
    Inconsistencia = nullptr;
    ProgressBar = nullptr;
    FIdHTTP = std::make_unique<TIdHTTPSSL_MIRTO>();
    return true;
}

// The resource is appended as it is, so URL must end in "/".
std::string TUtilSolides::GetURL(TTipoRegistro prTipoReg) const {
    switch (prTipoReg) {
        case ttrCargos: return URL + "externos/cargos";
        case ttrUnidades: return URL + "externos/unidades";
        case ttrDepartamentos: return URL + "externos/departamentos";
        case ttrColaboradores: return URL + "externos/colaboradores";
        case ttrOcorrenciasAumentos:
        case ttrOcorrenciasFaltas: return URL + "ocorrencias";
        default: return URL;
    }
}

std::string TUtilSolides::FormataDataSolides(TDateTime prData) { return FormatDateTime("dd/mm/yyyy", prData); }

// Relies on "." for thousands and "," for decimals from FormatFloat: "1.234,50" becomes "1234,50",
// or "123450" without the comma.
std::string TUtilSolides::FormataValorSolides(Currency prValor, bool prComvirgula) {
    std::string s = StringReplace(FormatFloat("###,###,###,##0.00", prValor), ".", "", rfReplaceAll);
    if (!prComvirgula) s = StringReplace(s, ",", "", rfReplaceAll);
    return s;
}

// In {"messages":"Erro"} the key starts at 2, so ini is 13, the first letter of the text.
std::string TUtilSolides::MensagemResposta(const std::string& prResposta) {
    const size_t p = prResposta.find("messages");
    // From the eleventh character after the key's start (or of the reply when it has no such key).
    const size_t ini = (p == std::string::npos ? 0 : p + 1) + 10;
    if (ini >= prResposta.size()) return "";
    std::string m = prResposta.substr(ini);
    const size_t q = m.find('"');
    return q == std::string::npos ? m : m.substr(0, q);
}

bool TUtilSolides::EnviaJson(TTipoRegistro prTipoReg, const std::string& prJson, std::string& prResponse,
                             std::string& prMessage, bool prExcluir, const std::string& prCodExterno) {
    std::string url = GetURL(prTipoReg);
    // The token goes only to an HTTPS address.
    if (LowerCase(Trim(URL)).rfind("https://", 0) != 0)
        throw Exception("O endereço da plataforma Sólides deve começar por \"https://\": " + URL);
    FIdHTTP->ClearHeaders();
    FIdHTTP->SetHeader("Content-Type", "application/json");
    FIdHTTP->SetHeader("Authorization", "Token token=" + Token);
    FIdHTTP->SetHeader("Target-System", "QEV - Mirto folha/NV");
    FIdHTTP->SetHeader("Accept", "application/json");
    FIdHTTP->SetSecureProtocol(sslvTLSv1_3);
    std::string corpo;
    // The line breaks added by CriaJSON are taken out again; breaks inside values are escaped in
    // the JSON and stay.
    if (prExcluir)
        url += "/" + prCodExterno;
    else
        corpo = StringReplace(prJson, "\r\n", "", rfReplaceAll);
    std::string resposta;
    const int status = FIdHTTP->PostDelete(url, resposta, corpo, prExcluir);
    prMessage = MensagemResposta(resposta);
    prResponse = url + "\r\n" + "StatusCode: " + IntToStr(status) + "\r\n" + "Excluir: " + (prExcluir ? "Sim" : "Não") +
                 "\r\n" + resposta;
    return status / 100 == 2 || (prExcluir && status == 404);
}

}  // namespace ondrel
