#pragma once
// The base of the transmissions of XML batches to government web services: an HTTPS exchange
// with the employer's client certificate (the HTTP client with certificate), in which a subclass
// supplies everything particular to its service through eight operations: the endpoint of each
// service in the chosen environment, the SOAP action, the envelope around the batch and the cut
// that takes the service's reply element out of the response. Two request paths give the same
// exchange: the classic one (EnviarLote, ConsultaLote) and the web-service object made per call
// (CriaWS, ExecutaNovoMetodoWS). Transport failures, HTTP errors and SOAP faults raise
// ETransmissaoWeb; a response without the reply element answers an empty text.
#include <memory>
#include <string>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uHTTPComCertificado.h"

namespace ondrel {

enum TTipoAmbiente { taNenhum = 0, taProducao = 1, taProducaoRestrita = 2 };
enum TTipoRequisicaoTransmissaoWeb { trtPost, trtGet };

class ETransmissaoWeb : public Exception {
public:
    using Exception::Exception;
    std::string ClassName() const override { return "ETransmissaoWeb"; }
};

// The employer's certificate: a PKCS#12 file (or PEM certificate and key) and its password.
struct TCertificadoTransmissao {
    std::string Arquivo;
    TTipoCertificadoHTTP Tipo = TTipoCertificadoHTTP::tcP12;
    std::string ChavePrivada;
    std::string Senha;   // never logged nor shown
};

class TClasseTransmissaoWeb;

// The newer path's web-service object: set up for one service and holding the batch to send.
class TWebServicePadraoTransmissaoWeb : public TObject {
public:
    TWebServicePadraoTransmissaoWeb(TClasseTransmissaoWeb* prDono, bool prEnvio) : FDono(prDono), FEnvio(prEnvio) {}
    std::string ClassName() const override { return "TWebServicePadraoTransmissaoWeb"; }
    std::string FXMLNode;   // the batch or consult request, as text
    bool Envio() const { return FEnvio; }
    // Performs the exchange; answers the reply element's text (empty when none came).
    std::string Executa(TTipoRequisicaoTransmissaoWeb prTipo);

private:
    TClasseTransmissaoWeb* FDono;
    bool FEnvio;
};

class TClasseTransmissaoWeb : public TComponent, public THTTPComCertificadoBase {
public:
    explicit TClasseTransmissaoWeb(TComponent* AOwner = nullptr);
    ~TClasseTransmissaoWeb() override;
    std::string ClassName() const override { return "TClasseTransmissaoWeb"; }

    void SetTipoAmbiente(TTipoAmbiente prTipo) { FTipoAmbiente = prTipo; }
    TTipoAmbiente GetTipoAmbiente() const { return FTipoAmbiente; }
    bool NovoCadastro() const { return FNovoCadastro; }
    void SetNovoCadastro(bool prValor) { FNovoCadastro = prValor; }
    // The certificate the TLS client presents (applied to the HTTP client's settings).
    void SetCertificadoObj(const TCertificadoTransmissao& prCertificado);
    const TCertificadoTransmissao& CertificadoObj() const { return FCertificado; }
    // The web-service object of the call in progress on the newer path (none between calls).
    TWebServicePadraoTransmissaoWeb* WS() const { return FWS.get(); }

    // --- the base's HTTP operations
    // The body of the last response.
    virtual std::string getResponseText();
    // Prepares a request to the URL with the SOAP action.
    virtual THTTPRequisicao AbrirRequisicao(const std::string& prURL, const std::string& prSoapAction);
    // Sends the request; raises ETransmissaoWeb on a transport failure or an HTTP error.
    virtual THTTPResposta EnviarRequisicao(const THTTPRequisicao& prRequisicao);
    virtual void CriaHTTPComponent();

    // --- what a service supplies
    virtual std::string GetUrlServicoEnvio() = 0;
    virtual std::string GetSoapActionEnvio() = 0;
    virtual std::string GetXMLEnvelopeEnvio(const std::string& ALoteEnvio) = 0;
    virtual std::string GetXMLRetornoEnvio(const std::string& AXMLRetorno) = 0;
    virtual std::string GetUrlServicoConsulta() = 0;
    virtual std::string GetSoapActionConsulta() = 0;
    virtual std::string GetXMLEnvelopeConsulta(const std::string& ALoteConsulta) = 0;
    virtual std::string GetXMLRetornoConsulta(const std::string& AXMLRetorno) = 0;

    // The classic path: the exchange of one batch or consult request; the reply element's text.
    std::string EnviarLote(const std::string& prLote);
    std::string ConsultaLote(const std::string& prConsulta);

protected:
    // The newer path: the web-service object of the send (true) or consult (false) service, and
    // its exchange.
    void CriaWS(bool prEnvio);
    std::string ExecutaNovoMetodoWS(TTipoRequisicaoTransmissaoWeb prTipo);
    void LiberaWS() { FWS.reset(); }

    TTipoAmbiente FTipoAmbiente = taNenhum;
    bool FNovoCadastro = false;
    std::unique_ptr<TWebServicePadraoTransmissaoWeb> FWS;

private:
    friend class TWebServicePadraoTransmissaoWeb;
    std::string Troca(bool prEnvio, const std::string& prConteudo);
    TCertificadoTransmissao FCertificado;
    std::string FUltimaResposta;
};

}  // namespace ondrel
