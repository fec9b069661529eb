#pragma once
// The client of the Sólides HR platform: one JSON document per request, posted to the record
// kind's resource (or the record deleted at resource + "/" + its code), the reply judged by its
// status and annotated for the exchange files. The token travels only to an HTTPS address, with
// server and host verification.
#include <memory>
#include <string>

#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

class TInconsistencias_QEV;
class TIdHTTPSSL_MIRTO;
class TfrStatusProcesso;

enum TTipoRegistro { ttrCargos, ttrUnidades, ttrDepartamentos, ttrColaboradores, ttrOcorrencias,
                     ttrOcorrenciasAumentos, ttrOcorrenciasFaltas };

class TUtilSolides : public TSQLMGR {
public:
    using TSQLMGR::TSQLMGR;
    ~TUtilSolides() override;
    std::string ClassName() const override { return "TUtilSolides"; }
    static TUtilSolides* CreateMgr(TComponent* prOwner);
    bool Inicializa() override;

    std::string URL;
    std::string Token;
    TInconsistencias_QEV* Inconsistencia = nullptr;
    TfrStatusProcesso* ProgressBar = nullptr;

    // Sends the document (or deletes the record prCodExterno when prExcluir); true for a 2xx
    // answer, or a 404 on a deletion. prResponse: the annotated reply; prMessage: the platform's
    // message. An address that is not HTTPS, or a transport failure, raises.
    bool EnviaJson(TTipoRegistro prTipoReg, const std::string& prJson, std::string& prResponse,
                   std::string& prMessage, bool prExcluir, const std::string& prCodExterno);
    std::string GetURL(TTipoRegistro prTipoReg) const;
    static std::string FormataDataSolides(TDateTime prData);
    static std::string FormataValorSolides(Currency prValor, bool prComvirgula);
    // The message of a reply: after "messages" up to the next double quote.
    static std::string MensagemResposta(const std::string& prResposta);

    TIdHTTPSSL_MIRTO* IdHTTP() const { return FIdHTTP.get(); }

private:
    std::unique_ptr<TIdHTTPSSL_MIRTO> FIdHTTP;
};

}  // namespace ondrel
