/*
 * Sends eSocial event batches and consults their processing on top of the web-transmission base
 * class. EnviarLoteeSocial and ConsultaLoteeSocial both go through Troca, which turns the request
 * node into text and starts the exchange; the overrides supply the address, SOAP action, envelope
 * and the cut of the reply, and the resulting text is parsed and bound to typed interfaces.
 * RegistraTransmissaoESocialWeb plugs the sending into the event classes and turns a reply or an
 * Exception into a result and a message.
 */
#include "esocial/uClasseTransmissaoeSocial.h"

#include <libxml/tree.h>

#include <cstdlib>
#include <filesystem>

#include "esocial/uSpedSocial.h"
#include "framework/uLeituraXML.h"

namespace ondrel {

namespace {
std::string ConfigTransmissaoES(const char* prNome, const std::string& prPadrao) {
    // An unset variable and an empty one both give the default.
    const char* v = std::getenv(prNome);
    return (v && *v) ? std::string(v) : prPadrao;
}

// The base address of a host setting: a bare host name is reached over HTTPS.
std::string BaseTransmissaoES(const char* prNome, const std::string& prPadrao) {
    // The service paths appended later begin with a slash, so trailing ones are removed: "abc//"
    // becomes "abc" before the scheme is added.
    std::string h = ConfigTransmissaoES(prNome, prPadrao);
    while (!h.empty() && h.back() == '/') h.pop_back();
    return h.find("://") == std::string::npos ? "https://" + h : h;
}

bool HomologacaoTransmissaoES() {
    std::error_code ec;
    // The error-code form answers false when the path cannot be checked, so restricted production
    // is then used and no exception leaves.
    return std::filesystem::exists(ConfigTransmissaoES("ONDREL_ESOCIAL_MARCADOR_HOMOLOGACAO", "/etc/ondrel/Ambiente7.qev"), ec);
}

enum class TServicoES { Envio, Consulta };

// Production has a separate host setting for each service, whereas restricted production and
// homologation each use one host for both and tell the services apart by path. Any other
// environment gives empty text.
std::string UrlTransmissaoES(TTipoAmbiente prAmbiente, TServicoES prServico) {
    const std::string envio = "/servicos/empregador/enviarloteeventos/WsEnviarLoteEventos.svc";
    const std::string consulta = "/servicos/empregador/consultarloteeventos/WsConsultarLoteEventos.svc";
    switch (prAmbiente) {
        case taProducao:
            return prServico == TServicoES::Envio
                       ? BaseTransmissaoES("ONDREL_ESOCIAL_HOST_ENVIO", "webservices.envio.esocial.gov.br") + envio
                       : BaseTransmissaoES("ONDREL_ESOCIAL_HOST_CONSULTA", "webservices.consulta.esocial.gov.br") + consulta;
        case taProducaoRestrita:
            // The marker is looked up on every call and only ever turns restricted production
            // into homologation.
            if (HomologacaoTransmissaoES())
                return BaseTransmissaoES("ONDREL_ESOCIAL_HOST_HOMOLOGACAO", "webservices.homologacao.esocial.gov.br") +
                       (prServico == TServicoES::Envio
                            ? envio
                            : std::string("/servicos/empregador/consultarloteeventos/wsconsultarloteeventos.svc"));
            return BaseTransmissaoES("ONDREL_ESOCIAL_HOST_PRODUCAO_RESTRITA", "webservices.producaorestrita.esocial.gov.br") +
                   (prServico == TServicoES::Envio ? envio : consulta);
        default:
            return "";
    }
}

// The text from the first "<eSocial" to just before the first closing tag; empty when either is
// missing or the tag comes first.
std::string CorteTransmissaoES(const std::string& prTexto, const std::string& prFecho) {
    // The tag is searched without its closing bracket so that an element carrying attributes, such
    // as a namespace, is found. With the start at 120 and the closing tag at 500, the 380
    // characters between them are returned.
    const auto ini = prTexto.find("<eSocial");
    const auto fim = prTexto.find(prFecho);
    if (ini == std::string::npos || fim == std::string::npos || fim < ini) return "";
    return prTexto.substr(ini, fim - ini);
}

// The cut above drops the envelope's prolog, and with it a DTD the reply may declare; such a reply
// is refused as every XML reader refuses it (Exception with kMensagemXMLComDTD). An envelope that
// is not well-formed is left to the cut.
void RecusaDTDTransmissaoES(const std::string& prResposta) {
    // Only the refusal matters here: the tree is freed at once, because the cut works on the
    // original text.
    if (xmlDocPtr d = LeXMLSeguro(prResposta)) xmlFreeDoc(d);
}

// Ends inside the xmlns:v1 attribute: each envelope function appends its own namespace and closes
// the quote, which binds v1 to the service being called.
const std::string kAberturaTransmissaoES = "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:v1=\"";
}  // namespace

// Certificate, CA and timeouts are read once here, so a changed variable reaches only objects
// built later, unlike the hosts, which are read at each address request.
TClasseTransmissaoeSocial::TClasseTransmissaoeSocial(TComponent* AOwner) : TClasseTransmissaoWeb(AOwner) {
    TCertificadoTransmissao c;
    c.Arquivo = ConfigTransmissaoES("ONDREL_ESOCIAL_CERTIFICADO", "");
    c.Senha = ConfigTransmissaoES("ONDREL_ESOCIAL_SENHA_CERTIFICADO", "");
    SetCertificadoObj(c);
    Config().ArquivoCA = ConfigTransmissaoES("ONDREL_ESOCIAL_CA", "");
    // atol yields 0 for text that does not start with a number. The defaults are 30 seconds to
    // connect and 120 in total.
    Config().TimeoutConexaoMs = std::atol(ConfigTransmissaoES("ONDREL_ESOCIAL_TIMEOUT_CONEXAO_MS", "30000").c_str());
    Config().TimeoutTotalMs = std::atol(ConfigTransmissaoES("ONDREL_ESOCIAL_TIMEOUT_MS", "120000").c_str());
}

std::string TClasseTransmissaoeSocial::GetUrlServicoEnvio() { return UrlTransmissaoES(FTipoAmbiente, TServicoES::Envio); }
std::string TClasseTransmissaoeSocial::GetUrlServicoConsulta() { return UrlTransmissaoES(FTipoAmbiente, TServicoES::Consulta); }

std::string TClasseTransmissaoeSocial::GetSoapActionEnvio() {
    return std::string(kNamespaceEnvio) + "/ServicoEnviarLoteEventos/EnviarLoteEventos";
}
std::string TClasseTransmissaoeSocial::GetSoapActionConsulta() {
    return std::string(kNamespaceConsulta) + "/ServicoConsultarLoteEventos/ConsultarLoteEventos";
}

// The batch is pasted in as text, without escaping, so it must be a well-formed element with no
// XML declaration of its own.
std::string TClasseTransmissaoeSocial::GetXMLEnvelopeEnvio(const std::string& ALoteEnvio) {
    return kAberturaTransmissaoES + kNamespaceEnvio + "\"><soapenv:Body><v1:EnviarLoteEventos><v1:loteEventos>" + ALoteEnvio +
           "</v1:loteEventos></v1:EnviarLoteEventos></soapenv:Body></soapenv:Envelope>";
}

std::string TClasseTransmissaoeSocial::GetXMLEnvelopeConsulta(const std::string& ALoteConsulta) {
    return kAberturaTransmissaoES + kNamespaceConsulta + "\"><soapenv:Body><v1:ConsultarLoteEventos>" + ALoteConsulta +
           "</v1:ConsultarLoteEventos></soapenv:Body></soapenv:Envelope>";
}

std::string TClasseTransmissaoeSocial::GetXMLRetornoEnvio(const std::string& AXMLRetorno) {
    RecusaDTDTransmissaoES(AXMLRetorno);
    // The closing tag must match exactly: a reply that writes it with a namespace prefix gives
    // empty text.
    return CorteTransmissaoES(AXMLRetorno, "</EnviarLoteEventosResult>");
}
std::string TClasseTransmissaoeSocial::GetXMLRetornoConsulta(const std::string& AXMLRetorno) {
    RecusaDTDTransmissaoES(AXMLRetorno);
    return CorteTransmissaoES(AXMLRetorno, "</ConsultarLoteEventosResult>");
}

std::string TClasseTransmissaoeSocial::Troca(bool prEnvio, _xmlNode* prNodo) {
    const std::string texto = esocial_xml::TextoNodo(prNodo);
    if (!FNovoCadastro) return prEnvio ? EnviarLote(texto) : ConsultaLote(texto);
    // The newer path: the web-service object lives for this call only, whatever happens in it.
    struct TLiberaWS {
        TClasseTransmissaoeSocial* T;
        ~TLiberaWS() { T->LiberaWS(); }
    } libera{this};
    // Runs after the guard is in place, so LiberaWS is called even if the creation throws.
    CriaWS(prEnvio);
    FWS->FXMLNode = texto;
    // The result is built before the guard's destructor runs, so releasing the object does not
    // affect the returned text.
    return ExecutaNovoMetodoWS(trtPost);
}

uRetornoEnvioLoteEventosv1_1_0::IXMLESocial TClasseTransmissaoeSocial::EnviarLoteeSocial(_xmlNode* ALoteEnvio) {
    return uRetornoEnvioLoteEventosv1_1_0::GeteSocial(esocial_xml::LeRespostaXML(Troca(true, ALoteEnvio)));
}

uRetornoProcessamentoLotev1_1_0::IXMLESocial TClasseTransmissaoeSocial::ConsultaLoteeSocial(_xmlNode* ALoteConsulta) {
    return uRetornoProcessamentoLotev1_1_0::GeteSocial(esocial_xml::LeRespostaXML(Troca(false, ALoteConsulta)));
}

void RegistraTransmissaoESocialWeb() {
    RegistraTransmissorESocial([](TESocial&, const TXMLDocumentoESocial& prLote, std::string& prMensagem) {
        if (prLote.Vazio()) {
            prMensagem = "Não há lote de eventos para enviar.";
            return reErro;
        }
        try {
            TClasseTransmissaoeSocial t;
            // Only the exact text "1" selects production; a missing, misspelt or padded value
            // stays in restricted production.
            t.SetTipoAmbiente(ConfigTransmissaoES("ONDREL_ESOCIAL_TPAMB", "2") == "1" ? taProducao : taProducaoRestrita);
            auto r = t.EnviarLoteeSocial(xmlDocGetRootElement(prLote.Doc()));
            if (!r) {
                prMensagem = "O eSocial não devolveu resposta ao lote.";
                return reErro;
            }
            auto ret = r->GetRetornoEnvioLoteEventos();
            auto status = ret->GetStatus();
            const int cd = status->GetCdResposta();
            // Filled in before the code is judged, so a refused batch also carries its description
            // and occurrences, one per line.
            prMensagem = std::to_string(cd) + " - " + status->GetDescResposta();
            auto oc = status->GetOcorrencias();
            for (int i = 0; i < oc->Count(); ++i)
                prMensagem += "\n" + std::to_string(oc->GetOcorrencia(i)->GetCodigo()) + " - " +
                              oc->GetOcorrencia(i)->GetDescricao();
            // 201 becomes success and 202 success with warnings; the protocol is read for these
            // two only. Any other code ends in reErro.
            if (cd == 201 || cd == 202) {
                const std::string protocolo = ret->GetDadosRecepcaoLote()->GetProtocoloEnvio();
                if (!protocolo.empty()) prMensagem += "\nProtocolo: " + protocolo;
                return cd == 201 ? reSucesso : reAvisos;
            }
            return reErro;
        } catch (const Exception& e) {
            prMensagem = e.Message;
            return reErro;
        }
    });
}

}  // namespace ondrel
