#pragma once
// The event classes of the non-periodic events around health and safety, leaves, stability,
// hazardous conditions, the end of a contract and the workers without an employment contract.
// Each owns the datasets its loader fills; building the XML of these events is not done by these
// classes (their loaders fill the datasets the event needs).
#include <memory>
#include <string>

#include "esocial/uSpedSocial.h"
#include "framework/uRegistroIntegracoes.h"

namespace ondrel {

#define ONDREL_ESOCIAL_EVENTO_DADOS(Classe, Sigla, Descricao) \
    explicit Classe(TComponent* AOwner = nullptr);            \
    std::string ClassName() const override { return #Classe; } \
    std::string GetSiglaEvento() override { return Sigla; }    \
    std::string GetDescEvento() override { return Descricao; }

// S-2210 work-accident report (CAT).
class TESocialS2260 : public TESocial {
public:
    ONDREL_ESOCIAL_EVENTO_DADOS(TESocialS2260, "S-2210", "Comunicação de Acidente de Trabalho")
    TClientDataSet* FClientCAT;
    TClientDataSet* FClientCAT_PartAting;
    TClientDataSet* FClientCAT_AgCausador;
    TClientDataSet* FClientCAT_Testemunha;
    // One evtCAT per report row (BDCODIGO), its injured part and causing agent from the detail
    // rows of the same company, employee and accident date. The eSocial codes of the catalogues
    // are read from the columns ...ESOC when the rows carry them, else the stored codes are sent.
    std::string GetNomeDoNodoPrincipal() override { return "evtCAT"; }
    std::string GetArquivoXSD() override { return "evtCAT.xsd"; }
    int GetCodTipoArquivo() override { return 27; }
    TClientDataSet* GetDataSetPrincipal() override { return FClientCAT; }
    std::string ChaveDoRegistro(TClientDataSet* prDados) override;
    void MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) override;
};

// S-2220 occupational health certificate (ASO).
class TESocialS2280 : public TESocial {
public:
    ONDREL_ESOCIAL_EVENTO_DADOS(TESocialS2280, "S-2220", "Monitoramento da Saúde do Trabalhador")
    TClientDataSet* FClientASO;
    TClientDataSet* FClientASO_Exames;
    TClientDataSet* FClientASO_Riscos;
    TClientDataSet* FClientASO_Monit;
    // One evtMonit per certificate row (bdcodigo), its exams from FClientASO_Exames (the procedure
    // from bdcodprocdiag when the rows carry it).
    std::string GetNomeDoNodoPrincipal() override { return "evtMonit"; }
    std::string GetArquivoXSD() override { return "evtMonit.xsd"; }
    int GetCodTipoArquivo() override { return 28; }
    TClientDataSet* GetDataSetPrincipal() override { return FClientASO; }
    std::string ChaveDoRegistro(TClientDataSet* prDados) override;
    void MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) override;
};

// S-2240 environmental working conditions of one PPP record (KSST_EMP_CONDAMB): its
// environment, activity, noxious agents with their equipment and requirements, and the persons
// responsible for the records. One evtExpRisco per record row (BDCHAVE); the details are the rows
// of the same company, employee and key.
class TESocialExpRisco : public TESocial {
public:
    ONDREL_ESOCIAL_EVENTO_DADOS(TESocialExpRisco, "S-2240", "Condições Ambientais do Trabalho - Agentes Nocivos")
    TClientDataSet* FClientCondAmb;
    TClientDataSet* FClientAgentes;
    TClientDataSet* FClientEPI;
    TClientDataSet* FClientResponsaveis;
    std::string GetNomeDoNodoPrincipal() override { return "evtExpRisco"; }
    std::string GetArquivoXSD() override { return "evtExpRisco.xsd"; }
    int GetCodTipoArquivo() override { return 31; }
    TClientDataSet* GetDataSetPrincipal() override { return FClientCondAmb; }
    std::string ChaveDoRegistro(TClientDataSet* prDados) override;
    void MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) override;
};

// S-2230 temporary leave: its start and its end.
class TESocialS2320 : public TESocial {
public:
    ONDREL_ESOCIAL_EVENTO_DADOS(TESocialS2320, "S-2230", "Afastamento Temporário")
    TClientDataSet* FClientAfastamento;
    // One evtAfastTemp with iniAfastamento per leave row.
    std::string GetNomeDoNodoPrincipal() override { return "evtAfastTemp"; }
    std::string GetArquivoXSD() override { return "evtAfastTemp.xsd"; }
    int GetCodTipoArquivo() override;
    TClientDataSet* GetDataSetPrincipal() override { return FClientAfastamento; }
    std::string ChaveDoRegistro(TClientDataSet* prDados) override;
    void MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) override;
};
class TESocialS2330 : public TESocial {
public:
    ONDREL_ESOCIAL_EVENTO_DADOS(TESocialS2330, "S-2230", "Retorno de Afastamento Temporário")
    TClientDataSet* FClientRetornoAfastamento;
    // One evtAfastTemp with fimAfastamento per return row.
    std::string GetNomeDoNodoPrincipal() override { return "evtAfastTemp"; }
    std::string GetArquivoXSD() override { return "evtAfastTemp.xsd"; }
    int GetCodTipoArquivo() override;
    TClientDataSet* GetDataSetPrincipal() override { return FClientRetornoAfastamento; }
    std::string ChaveDoRegistro(TClientDataSet* prDados) override;
    void MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) override;
};

// Job stability: start and end (no event of the current layout).
class TESocialS2340 : public TESocial {
public:
    ONDREL_ESOCIAL_EVENTO_DADOS(TESocialS2340, "S-2340", "Estabilidade - Início")
    TClientDataSet* FClientIniEstabilidade;
};
class TESocialS2345 : public TESocial {
public:
    ONDREL_ESOCIAL_EVENTO_DADOS(TESocialS2345, "S-2345", "Estabilidade - Término")
    TClientDataSet* FClientFimEstabilidade;
};

// Hazardous working conditions: start and end (no event of the current layout).
class TESocialS2360 : public TESocial {
public:
    ONDREL_ESOCIAL_EVENTO_DADOS(TESocialS2360, "S-2360", "Condição Diferenciada de Trabalho - Início")
    TClientDataSet* FClientCDTInicio;
    TClientDataSet* FClientCDTInicio_FatorRisco;
    TClientDataSet* FClientCDTInicio_EPI;
};
class TESocialS2365 : public TESocial {
public:
    ONDREL_ESOCIAL_EVENTO_DADOS(TESocialS2365, "S-2365", "Condição Diferenciada de Trabalho - Término")
    TClientDataSet* FClientCDTTermino;
    TClientDataSet* FClientCDTTermino_FatorRisco;
};

// Notice of termination and its cancellation (no event of the current layout).
class TESocialS2400 : public TESocial {
public:
    ONDREL_ESOCIAL_EVENTO_DADOS(TESocialS2400, "S-2400", "Aviso Prévio")
    TClientDataSet* FClientAvPrevio;
};
class TESocialS2405 : public TESocial {
public:
    ONDREL_ESOCIAL_EVENTO_DADOS(TESocialS2405, "S-2405", "Cancelamento de Aviso Prévio")
    TClientDataSet* FClientCancAvPrevio;
};

// S-2299 termination: its data are not loaded by the edition.
class TESocialS2800 : public TESocial {
public:
    ONDREL_ESOCIAL_EVENTO_DADOS(TESocialS2800, "S-2299", "Desligamento")
};

// S-2298 reinstatement.
class TESocialS2820 : public TESocial {
public:
    ONDREL_ESOCIAL_EVENTO_DADOS(TESocialS2820, "S-2298", "Reintegração")
    TClientDataSet* FClientReintegracao;
    // One evtReintegr per reinstatement row.
    std::string GetNomeDoNodoPrincipal() override { return "evtReintegr"; }
    std::string GetArquivoXSD() override { return "evtReintegr.xsd"; }
    int GetCodTipoArquivo() override { return 32; }
    TClientDataSet* GetDataSetPrincipal() override { return FClientReintegracao; }
    std::string ChaveDoRegistro(TClientDataSet* prDados) override;
    void MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) override;
};

// S-2300 and S-2306: workers without an employment contract, start and change.
class TESocialS2600 : public TESocial {
public:
    ONDREL_ESOCIAL_EVENTO_DADOS(TESocialS2600, "S-2300", "Trabalhador Sem Vínculo de Emprego - Início")
    TClientDataSet* FClientColaboradores;
    TClientDataSet* FClientDependentes;
    // One evtTSVInicio per worker row (of any kind, bdTIPOCOLAB), his dependants from
    // FClientDependentes (same company, worker and register, bdTIPOCAD 2 for autonomous workers).
    std::string GetNomeDoNodoPrincipal() override { return "evtTSVInicio"; }
    std::string GetArquivoXSD() override { return "evtTSVInicio.xsd"; }
    int GetCodTipoArquivo() override { return 35; }
    TClientDataSet* GetDataSetPrincipal() override { return FClientColaboradores; }
    std::string ChaveDoRegistro(TClientDataSet* prDados) override;
    int TerceiroDoRegistro(TClientDataSet* prDados) override;
    void MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) override;
};
class TESocialS2620 : public TESocial {
public:
    ONDREL_ESOCIAL_EVENTO_DADOS(TESocialS2620, "S-2306", "Trabalhador Sem Vínculo de Emprego - Alteração Contratual")
    TClientDataSet* FClientColaboradores;
    // One evtTSVAltContr per worker row, the change dated FDataEvento (the generation day when unset).
    std::string GetNomeDoNodoPrincipal() override { return "evtTSVAltContr"; }
    std::string GetArquivoXSD() override { return "evtTSVAltContr.xsd"; }
    int GetCodTipoArquivo() override { return 36; }
    TClientDataSet* GetDataSetPrincipal() override { return FClientColaboradores; }
    std::string ChaveDoRegistro(TClientDataSet* prDados) override;
    void MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) override;
};

#undef ONDREL_ESOCIAL_EVENTO_DADOS

// The S-2230 of a vacation segment that a leave splits or joins: the leave of the event date
// loaded, built and stored (registered when a database opens, RegistraEventosESocial).
std::unique_ptr<IEvtAfastTempMirto> CriaEvtAfastTempESocial();

}  // namespace ondrel
