#pragma once
// Payroll-loan (worker-credit) consignations: read from the spreadsheet (CSV or XLSX) or the JSON
// file the employer downloads from the government portal, or queried from the government's REST
// service with the company's certificate; all three become TRecDadosArquivo records in a list
// the caller owns, problems become messages. The imported rows are kept in KRH_IMP_ECONSIGNADO.
#include <memory>
#include <string>

#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/uClasseTransmissaoWeb.h"
#include "framework/uObjCertificado.h"
#include "imports/uLeitoresConsignado.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "records/KRH_IMP_ECONSIGNADO.h"

namespace ondrel {

class TProxyConfiguracao : public TComponent {
public:
    explicit TProxyConfiguracao(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TProxyConfiguracao"; }
    std::string HostProxy;
    int PortaProxy = -1;
    std::string UsrProxy;
    std::string PassProxy;   // never shown nor logged
    bool UsaProxy = false;
};

// The REST client of the worker-credit service. The host is a setting (SetHostServico, else
// ONDREL_HOST_CREDITO_TRABALHADOR); the certificate goes to the TLS library from memory.
class TConsultaWSCreditoTrabalhador : public TClasseTransmissaoWeb {
public:
    explicit TConsultaWSCreditoTrabalhador(TComponent* AOwner = nullptr);
    ~TConsultaWSCreditoTrabalhador() override;
    std::string ClassName() const override { return "TConsultaWSCreditoTrabalhador"; }

    std::string CNPJEmp;      // employer number (CNPJ or CPF), digits
    std::string Referencia;   // competence, YYYYMM
    // The certificate passes with its ownership to the client.
    std::unique_ptr<TObjCertificado> Certificado;
    long StatusRequisicao = 0;

    // The answer text: the service's body (2xx and 4xx), or an "erros" answer of our own when no
    // request may leave (throttling marker, bad employer number or competence, no certificate).
    // A transport failure or another status raises ETransmissaoWeb.
    std::string AcessaWSCreditoTrabalhador();

    std::string GetUrlServicoConsulta() override;
    std::string GetSoapActionConsulta() override { return ""; }
    std::string GetUrlServicoEnvio() override { return GetUrlServicoConsulta(); }
    std::string GetSoapActionEnvio() override { return ""; }
    std::string GetXMLEnvelopeEnvio(const std::string& s) override { return s; }
    std::string GetXMLRetornoEnvio(const std::string& s) override { return s; }
    std::string GetXMLEnvelopeConsulta(const std::string& s) override { return s; }
    std::string GetXMLRetornoConsulta(const std::string& s) override { return s; }

    static void SetHostServico(const std::string& prHost);
    static std::string HostServico();
    // The trusted CAs of the service (a PEM file): the one set, else ONDREL_CA_CREDITO_TRABALHADOR;
    // empty: the system's store. Verification itself is never switched off.
    static void SetArquivoCAServico(const std::string& prArquivo);
    static std::string ArquivoCAServico();
};


// The answer text of the REST service (prLista is not used). The certificate passes with its
// ownership.
std::string ConsultaWebServiceParcelamento(const std::string& prEmpregador, const std::string& prCompetencia,
                                           TStringList* prLista, std::unique_ptr<TObjCertificado> prCertificado,
                                           TProxyConfiguracao* prProxy);

// Reads the source into prInformacoes (records as objects, owned by the caller) and messages into
// prMensagens; true when the source was read.
bool ConverteLayouteConsignado(std::string& prResposta, const std::string& prArquivo, TStringList* prInformacoes,
                               TStringList* prMensagens, bool prConsultaWeb,
                               std::unique_ptr<TObjCertificado> prCertificado, const std::string& prEmpregador,
                               int prCompetencia, TProxyConfiguracao* prProxy);

class TKRH_IMP_ECONSIGNADO : public TTabela_KRH_IMP_ECONSIGNADO {
public:
    using TTabela_KRH_IMP_ECONSIGNADO::TTabela_KRH_IMP_ECONSIGNADO;
};

class TKRH_IMP_ECONSIGNADOMGR : public TMgrFamiliaRH<TKRH_IMP_ECONSIGNADOMGR, TKRH_IMP_ECONSIGNADO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_IMP_ECONSIGNADOMGR"; }
    static constexpr const char* kTabela = "KRH_IMP_ECONSIGNADO";
    static constexpr const char* kDataSet = "tbKRH_IMP_ECONSIGNADO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::QEV;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // The listing: the company condition (our own fragment over I.BDCODEMP) and a competence.
    static std::string GetSQLConsulta(const std::string& prCondicaoEmpresa, int prCompetencia);
    void Select_Consulta(const std::string& prCondicaoEmpresa, int prCompetencia);
    void CarregarRegistros();
};

}  // namespace ondrel
