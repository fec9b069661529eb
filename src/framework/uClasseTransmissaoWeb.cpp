/*
 * Runs a SOAP exchange from start to end. Both request paths meet in Troca, whose flag picks the
 * subclass's send or consult operations: it checks the address, wraps the content, posts it and
 * cuts the reply out. The response body travels through FUltimaResposta, filled by
 * EnviarRequisicao and read back by getResponseText, so one object handles one exchange at a time.
 * On the web-service path CriaWS comes first, then the batch goes into FXMLNode, then
 * ExecutaNovoMetodoWS sends it.
 */
#include "framework/uClasseTransmissaoWeb.h"

namespace ondrel {

namespace {
// The text of a SOAP fault's faultstring, for the error message (empty when there is none).
std::string TextoFaultTransmissaoWeb(const std::string& prCorpo) {
    // A plain text search, not an XML parse: the text starts after the first '>' that follows the
    // name, so attributes on the element are skipped.
    const auto a = prCorpo.find("faultstring");
    if (a == std::string::npos) return "";
    const auto i = prCorpo.find('>', a);
    // Without a '>' there is nowhere to search from, so f becomes npos too and the single test
    // below covers both cases.
    const auto f = i == std::string::npos ? std::string::npos : prCorpo.find('<', i);
    if (f == std::string::npos) return "";
    return prCorpo.substr(i + 1, f - i - 1);
}
}  // namespace

std::string TWebServicePadraoTransmissaoWeb::Executa(TTipoRequisicaoTransmissaoWeb prTipo) {
    if (prTipo != trtPost) throw ETransmissaoWeb("Os serviços de lote são chamados apenas por POST.");
    return FDono->Troca(FEnvio, FXMLNode);
}

TClasseTransmissaoWeb::TClasseTransmissaoWeb(TComponent* AOwner) : TComponent(AOwner) { CriaHTTPComponent(); }

TClasseTransmissaoWeb::~TClasseTransmissaoWeb() = default;

void TClasseTransmissaoWeb::SetCertificadoObj(const TCertificadoTransmissao& prCertificado) {
    FCertificado = prCertificado;
    Config().CertificadoCliente = prCertificado.Arquivo;
    Config().TipoCertificado = prCertificado.Tipo;
    Config().ChavePrivada = prCertificado.ChavePrivada;
    Config().SenhaCertificado = prCertificado.Senha;
}

std::string TClasseTransmissaoWeb::getResponseText() { return FUltimaResposta; }

THTTPRequisicao TClasseTransmissaoWeb::AbrirRequisicao(const std::string& prURL, const std::string& prSoapAction) {
    THTTPRequisicao r;
    r.Metodo = "POST";
    r.URL = prURL;
    // SOAP 1.1 takes the action as a quoted string; the quotes are added here, so subclasses
    // supply it bare.
    r.Cabecalhos = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"" + prSoapAction + "\""}};
    return r;
}

THTTPResposta TClasseTransmissaoWeb::EnviarRequisicao(const THTTPRequisicao& prRequisicao) {
    THTTPResposta resp = Executa(prRequisicao);
    // Stored before the checks, so getResponseText still gives the body after a call that raised.
    FUltimaResposta = resp.Corpo;
    if (resp.FalhaTransporte())
        throw ETransmissaoWeb("Falha na comunicação com o serviço " + prRequisicao.URL + ": " + resp.Erro);
    if (!resp.Ok()) {
        const std::string fault = TextoFaultTransmissaoWeb(resp.Corpo);
        throw ETransmissaoWeb("O serviço " + prRequisicao.URL + " respondeu com o código HTTP " +
                              std::to_string(resp.Status) + (fault.empty() ? "." : ": " + fault));
    }
    return resp;
}

void TClasseTransmissaoWeb::CriaHTTPComponent() {}

std::string TClasseTransmissaoWeb::Troca(bool prEnvio, const std::string& prConteudo) {
    const std::string url = prEnvio ? GetUrlServicoEnvio() : GetUrlServicoConsulta();
    if (url.empty()) throw ETransmissaoWeb("Ambiente de transmissão não informado: não há endereço do serviço.");
    if (url.rfind("https://", 0) != 0)
        throw ETransmissaoWeb("O endereço do serviço deve usar HTTPS: " + url);
    const std::string envelope = prEnvio ? GetXMLEnvelopeEnvio(prConteudo) : GetXMLEnvelopeConsulta(prConteudo);
    THTTPRequisicao req = AbrirRequisicao(url, prEnvio ? GetSoapActionEnvio() : GetSoapActionConsulta());
    req.Corpo = envelope;
    EnviarRequisicao(req);
    // Read through the virtual getResponseText, not from the returned response, so an override
    // decides which text is cut.
    const std::string resposta = getResponseText();
    return prEnvio ? GetXMLRetornoEnvio(resposta) : GetXMLRetornoConsulta(resposta);
}

std::string TClasseTransmissaoWeb::EnviarLote(const std::string& prLote) { return Troca(true, prLote); }
std::string TClasseTransmissaoWeb::ConsultaLote(const std::string& prConsulta) { return Troca(false, prConsulta); }

// Replaces and destroys any earlier object together with its FXMLNode.
void TClasseTransmissaoWeb::CriaWS(bool prEnvio) { FWS = std::make_unique<TWebServicePadraoTransmissaoWeb>(this, prEnvio); }

std::string TClasseTransmissaoWeb::ExecutaNovoMetodoWS(TTipoRequisicaoTransmissaoWeb prTipo) {
    if (!FWS) throw ETransmissaoWeb("O serviço web não foi criado.");
    return FWS->Executa(prTipo);
}

}  // namespace ondrel
