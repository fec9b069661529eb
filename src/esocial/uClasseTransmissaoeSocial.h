#pragma once
// The eSocial batch services over the web-transmission base: sending a batch of signed events
// (envioLoteEventos) and consulting the processing of a batch already received, in production,
// restricted production or homologation, with the employer's certificate.
//
// Settings (environment), read on every call:
//   ONDREL_ESOCIAL_HOST_ENVIO, ONDREL_ESOCIAL_HOST_CONSULTA   production hosts of the two services
//   ONDREL_ESOCIAL_HOST_PRODUCAO_RESTRITA, ONDREL_ESOCIAL_HOST_HOMOLOGACAO
//       (a host name, or an https:// address with a port)
//   ONDREL_ESOCIAL_MARCADOR_HOMOLOGACAO   the marker file that turns restricted production into
//       homologation (default /etc/ondrel/Ambiente7.qev); production is never redirected
// and, when the object is created: ONDREL_ESOCIAL_CERTIFICADO and ONDREL_ESOCIAL_SENHA_CERTIFICADO
// (the PKCS#12 client certificate), ONDREL_ESOCIAL_CA (trusted CAs; empty: the system's),
// ONDREL_ESOCIAL_TIMEOUT_CONEXAO_MS and ONDREL_ESOCIAL_TIMEOUT_MS.
#include <string>

#include "esocial/uRetornoEnvioLoteEventosv1_1_0.h"
#include "esocial/uRetornoProcessamentoLotev1_1_0.h"
#include "framework/uClasseTransmissaoWeb.h"

struct _xmlNode;

namespace ondrel {

class TClasseTransmissaoeSocial : public TClasseTransmissaoWeb {
public:
    explicit TClasseTransmissaoeSocial(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TClasseTransmissaoeSocial"; }

    // Sends the batch (its root element envioLoteEventos' document root "eSocial"); the bound send
    // reply, none when no reply element came back. A reply that declares a DTD (in its envelope or
    // its reply element) raises Exception with kMensagemXMLComDTD, as does the consultation's.
    uRetornoEnvioLoteEventosv1_1_0::IXMLESocial EnviarLoteeSocial(_xmlNode* ALoteEnvio);
    // Asks for the processing result of a batch (the consultaLoteEventos request).
    uRetornoProcessamentoLotev1_1_0::IXMLESocial ConsultaLoteeSocial(_xmlNode* ALoteConsulta);

    std::string GetUrlServicoEnvio() override;
    std::string GetSoapActionEnvio() override;
    std::string GetXMLEnvelopeEnvio(const std::string& ALoteEnvio) override;
    std::string GetXMLRetornoEnvio(const std::string& AXMLRetorno) override;
    std::string GetUrlServicoConsulta() override;
    std::string GetSoapActionConsulta() override;
    std::string GetXMLEnvelopeConsulta(const std::string& ALoteConsulta) override;
    std::string GetXMLRetornoConsulta(const std::string& AXMLRetorno) override;

    static constexpr const char* kNamespaceEnvio = "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0";
    static constexpr const char* kNamespaceConsulta =
        "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/consulta/retornoProcessamento/v1_1_0";

private:
    std::string Troca(bool prEnvio, _xmlNode* prNodo);
};

// Hands the event classes' sends to the eSocial service (the environment of ONDREL_ESOCIAL_TPAMB:
// 1 production, otherwise restricted production). Registered when a database opens
// (RegistraEventosESocial); a host that replaced the transmitter calls it to put this one back.
void RegistraTransmissaoESocialWeb();

}  // namespace ondrel
