#pragma once
// The eSocial event classes: TESocial and one class per event. A loader (a subclass) fills the
// event's FClient... datasets from the database in CarregarDados and sets FMirto; the class then
// builds one event XML of the S-1.3 layout per row of its main dataset (with the detail rows of
// that row's key), validates it against the event's XSD, signs it with the employer's
// certificate and stores it in KRH_ESOCIAL_TARQUIVO or hands the batch to the transmission hook.
// A load that did not end (FMirto unset) builds, stores and sends nothing.
//
// Settings (environment): ONDREL_ESOCIAL_XSD_DIR (folder of the event XSDs), ONDREL_ESOCIAL_TPAMB,
// ONDREL_ESOCIAL_PROCEMI, ONDREL_ESOCIAL_VERPROC (the events' header), ONDREL_ESOCIAL_CERTIFICADO
// and ONDREL_ESOCIAL_SENHA_CERTIFICADO (the PKCS#12 file that signs, and its password).
#include <functional>
#include <map>
#include <unordered_map>
#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/DateUtils.h"

struct _xmlNode;
struct _xmlDoc;

namespace ondrel {

class TSQLMGR;
class TInconsistencias_QEV;

// How EnviaArquivo hands the events on: sent now, or stored for a later send.
enum TModoEnvioESocial { meEnviarParaInternet, meGuardaParaEnvioPosterior };
// What a send or store reported.
enum TRetornoEnvioESocial { reSucesso, reErro, reAvisos };
// The record kind of a table event (the value GetTipoRegistro gives the loaders' select lists).
enum TTipoRegistroESocial { treInclusao = 0, treAlteracao = 1, treExclusao = 2 };

// An XML document of the events (the library's document, owned here).
class TXMLDocumentoESocial {
public:
    TXMLDocumentoESocial() = default;
    explicit TXMLDocumentoESocial(_xmlDoc* prDoc) : FDoc(prDoc) {}
    ~TXMLDocumentoESocial();
    TXMLDocumentoESocial(const TXMLDocumentoESocial&) = delete;
    TXMLDocumentoESocial& operator=(const TXMLDocumentoESocial&) = delete;

    _xmlDoc* Doc() const { return FDoc; }
    void SetDoc(_xmlDoc* prDoc);          // takes ownership, frees the previous one
    bool Vazio() const { return FDoc == nullptr; }
    // The document as UTF-8 text, with the XML declaration, no BOM.
    std::string GetXML() const;
    // Writes GetXML to the file, whole or not at all (GravaArquivoInteiro); raises EFCreateError or
    // EWriteError, saying what failed, when it cannot.
    void SaveToFile(const std::string& prArquivo) const;

private:
    _xmlDoc* FDoc = nullptr;
};

// The event batch of one event object: every signed event built by the last GeraArquivo, in
// the send-batch form of the web service (envioLoteEventos).
class IXMLESOCIAL {
public:
    TXMLDocumentoESocial* GetOwnerDocument() { return &FDocumento; }

private:
    TXMLDocumentoESocial FDocumento;
};

// One event built from one row of the main dataset.
struct TEventoESocialGerado {
    std::string Id;                    // the event's Id attribute
    int CodEmp = 0;
    int CodCol = 0;
    int CodTer = 0;                    // the autonomous worker of the event (KRH_ESOCIAL_TARQUIVO.BDCODTER)
    std::string Chave;                 // what the event is about (KRH_ESOCIAL_TARQUIVO.BDCHAVE)
    int CodTpcc = 0, CodCentro = 0;    // cost centre of an establishment or tax allocation
    std::shared_ptr<TXMLDocumentoESocial> Documento;
    std::vector<std::string> Erros;    // schema and signing messages; empty: valid and signed
    bool Assinado = false;
    bool Validado = false;             // checked against the schema already
};

class TESocial : public TComponent {
public:
    explicit TESocial(TComponent* AOwner = nullptr);
    ~TESocial() override;
    std::string ClassName() const override { return "TESocial"; }

    // --- fields the loaders touch, in this order
    TComponent* FComponentTela = nullptr;   // the screen's selection (a TComponentesTela)
    IXMLESOCIAL* FXMLESocial = nullptr;     // the batch of the events built last
    std::string FLote;                      // batch id
    std::string FCnpjCpfEmp;                // employer's CNPJ or CPF
    bool FMirto = false;                    // the loader's CarregarDados ended
    int FCompetencia = 0;                   // competence month yyyymm

    // The validation list: every schema message, missing value and signing failure of the events.
    TInconsistencias_QEV* FObjInconsistencias = nullptr;
    // Record kind of every event built (inclusion unless the host asks for another).
    TTipoRegistroESocial FTipoRegistro = treInclusao;

    // --- virtual operations, in this order
    // Picks the dataset an event is built from (origin) for a dataset of the class; the base
    // keeps the dataset itself.
    virtual void TrataDadosClientOrigem(TClientDataSet*& prOrigem, TClientDataSet* prDataSet);
    virtual std::string GetDescEvento();
    // Adds ideEvento and ideEmpregador to the event node, from the current row of prDados.
    virtual void AddCabecalho(_xmlNode* prEvento, TClientDataSet* prDados);
    // Start and end of validity (yyyy-mm) of the current row of prDados (table events).
    virtual std::string dtIniValidade(TClientDataSet* prDados);
    virtual std::string dtFimValidade(TClientDataSet* prDados);
    // Adds novaValidade to a change of a table event.
    virtual void novaValidade(_xmlNode* prPai, TClientDataSet* prDados);
    // Empties the event's datasets before a load.
    virtual void MontaCDSs();
    // Loaders override it: call the inherited one first, fill the datasets, set FMirto.
    virtual void CarregarDados();
    // Whether the current row of the main dataset can become an event (what the XML needs
    // before the schema sees it: the employer's inscription); adds errors when not.
    virtual bool ValidarInformacoesRegistro(TClientDataSet* prDados);
    // reSucesso only when every row became an event and the inconsistency list gained no error in
    // this run (the load included); the message counts the events not stored or sent.
    virtual void EnviaArquivo(TModoEnvioESocial prModo, TRetornoEnvioESocial& prResultado, std::string& prMensagem);
    // Root element of the event (e.g. "evtInfoEmpregador"); empty: the event has no XML.
    virtual std::string GetNomeDoNodoPrincipal();
    // Element under the root that holds the record kind (e.g. "infoEmpregador").
    virtual std::string GetTipoRegistroNode();
    virtual bool ExportaNoFinal();
    // Builds, validates and signs one event per row of the main dataset into FXMLESocial.
    virtual void GeraArquivo();
    // Validates every event built against its XSD; true when none has an error.
    virtual bool ValidarTodosOsRegistros();
    // Writes each event built (signed) into the folder, one file per event.
    virtual void SalvaArquivos(const std::string& prPasta);
    virtual std::string GetNomeArquivo();
    virtual std::string GetSiglaEvento();
    virtual std::string GetDescTipoCad();
    virtual std::string getCaminhoTipoCad();

    // --- what every event class adds
    // The kind of the event in KRH_ESOCIAL_TARQUIVO.BDCODTIPO (0: not stored).
    virtual int GetCodTipoArquivo();
    // The XSD file of the event (e.g. "evtInfoEmpregador.xsd").
    virtual std::string GetArquivoXSD();
    // Builds the body of one event (under the root element) from the current row of prDados.
    virtual void MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados);
    // The dataset whose rows are the events (none: the event has no XML).
    virtual TClientDataSet* GetDataSetPrincipal();
    // What the event of the current row is about (KRH_ESOCIAL_TARQUIVO.BDCHAVE).
    virtual std::string ChaveDoRegistro(TClientDataSet* prDados);
    // The autonomous worker the current row is about (0: an employee's or no worker's event).
    virtual int TerceiroDoRegistro(TClientDataSet* prDados);

    // --- non-virtual operations
    // The record kind as the text the loaders paste into select lists ("0", "1" or "2").
    std::string GetTipoRegistro() const;
    // Copies every row of the manager's result into prDestino; prPrimeiro: the destination
    // starts afresh with the result's columns, else the rows are appended (by column name).
    void CopiaDadosTabelaMirto(TSQLMGR* prOrigem, TClientDataSet*& prDestino, bool prPrimeiro);
    // The events of the last GeraArquivo.
    const std::vector<TEventoESocialGerado>& GetEventos() const { return FEventos; }
    // When the events were built (the Id's date and time); set it to build at a fixed moment.
    TDateTime FMomentoGeracao;
    // The day a registration or contract change holds from (dtAlteracao); the generation day
    // when unset.
    TDateTime FDataEvento;

protected:
    // A dataset owned by the event, for an FClient... field.
    TClientDataSet* NovoDataSet(const std::string& prNome);
    // Builds one event document for the current row (Id, header, body); nullptr: not built.
    std::shared_ptr<TXMLDocumentoESocial> MontaDocumento(TClientDataSet* prDados, std::string& prId);
    // Stores every valid signed event, one transaction each; answers how many were stored.
    int GuardaEventos(std::string& prMensagem);
    // The error keys of the current row (event, company, employee).
    std::vector<std::string> ChavesDoRegistro(TClientDataSet* prDados);
    // The employer's CNPJ or CPF for the row: its company's (TEMPRESAS, read once), else
    // FCnpjCpfEmp.
    virtual std::string InscricaoDoRegistro(TClientDataSet* prDados);
    // The table events' operation element (inclusao, alteracao, exclusao) under the record-kind
    // node, and the validity of the current row (iniValid, fimValid).
    _xmlNode* NodoOperacao(_xmlNode* prRaiz);
    void AddValidade(_xmlNode* prIde, TClientDataSet* prDados);
    // The physical rows of a detail dataset whose columns hold the values (compared as trimmed
    // text), in the dataset's order; the dataset is indexed once per load. Moves its cursor.
    std::vector<int> LinhasDetalhe(TClientDataSet* prDetalhe, const std::vector<const char*>& prCampos,
                                   const std::vector<std::string>& prValores);
    // Puts the events built (prSoValidos: only those without errors) into FXMLESocial.
    void MontaLote(bool prSoValidos);
    std::string InscricaoDoLote();
    // The errors the inconsistency list gained in this run (since the load began it).
    int ErrosDaExecucao() const;
    std::vector<TEventoESocialGerado> FEventos;
    // The rows of the main dataset the last GeraArquivo refused before building (data missing).
    int FRecusados = 0;
    // The list and its error count when the load began the run.
    const TInconsistencias_QEV* FListaDaCarga = nullptr;
    int FErrosAntesDaCarga = 0;
    std::string FInscricaoAtual;        // the employer of the event being built
    std::map<int, std::string> FInscricoes;
    bool FInscricoesLidas = false;
    struct TIndiceDetalhe {
        std::string Campos;
        uint64_t VersaoDados = 0, VersaoEstrutura = 0;
        std::unordered_map<std::string, std::vector<int>> Linhas;
    };
    std::map<TClientDataSet*, TIndiceDetalhe> FIndicesDetalhe;
};

// ---------------------------------------------------------------- the event classes
// S-1000 employer.
class TESocialS1000 : public TESocial {
public:
    explicit TESocialS1000(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TESocialS1000"; }
    TClientDataSet* FClientEmpresa;
    TClientDataSet* FClientProcessos;
    TClientDataSet* FClientIsencao;
    TClientDataSet* FClientIsencaoRenovacao;
    TClientDataSet* FClientSoftwareHouse;
    TClientDataSet* FClientResponsavel;
    TClientDataSet* FClientBanco;
    std::string GetDescEvento() override;
    void MontaCDSs() override;
    std::string GetNomeDoNodoPrincipal() override;
    std::string GetTipoRegistroNode() override;
    std::string GetSiglaEvento() override;
    int GetCodTipoArquivo() override;
    std::string GetArquivoXSD() override;
    void MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) override;
    TClientDataSet* GetDataSetPrincipal() override;
    std::string dtIniValidade(TClientDataSet* prDados) override;

protected:
    // The employer of S-1000 is the company of the row.
    std::string InscricaoDoRegistro(TClientDataSet* prDados) override;
};

// S-1010 rubric table.
class TESocialS1010 : public TESocial {
public:
    explicit TESocialS1010(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TESocialS1010"; }
    TClientDataSet* FClientProcessos;
    TClientDataSet* FClientVerbas;
    std::string GetDescEvento() override;
    void MontaCDSs() override;
    std::string GetNomeDoNodoPrincipal() override;
    std::string GetTipoRegistroNode() override;
    std::string GetSiglaEvento() override;
    int GetCodTipoArquivo() override;
    std::string GetArquivoXSD() override;
    void MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) override;
    TClientDataSet* GetDataSetPrincipal() override;
    std::string dtIniValidade(TClientDataSet* prDados) override;
    std::string ChaveDoRegistro(TClientDataSet* prDados) override;
    // The rubric table's id of the company's pay items (codRubr's table).
    std::string FIdeTabRubr = "ONDREL";
    void GeraArquivo() override;

protected:
    // natRubr: the eSocial nature of the pay item's nature group (read once per build).
    std::string NaturezaRubrica(TClientDataSet* prDados);
    std::map<int, int> FNaturezas;
    bool FNaturezasLidas = false;
};

// S-1020 tax allocations.
class TESocialS1020 : public TESocial {
public:
    explicit TESocialS1020(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TESocialS1020"; }
    TClientDataSet* FClientLotacoes;
    std::string GetDescEvento() override;
    void MontaCDSs() override;
    std::string GetNomeDoNodoPrincipal() override;
    std::string GetTipoRegistroNode() override;
    std::string GetSiglaEvento() override;
    int GetCodTipoArquivo() override;
    std::string GetArquivoXSD() override;
    void MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) override;
    TClientDataSet* GetDataSetPrincipal() override;
    std::string dtIniValidade(TClientDataSet* prDados) override;
    std::string ChaveDoRegistro(TClientDataSet* prDados) override;
};

// S-1030 positions: no event of its own in the current layout; loads, builds no XML.
class TESocialS1030 : public TESocial {
public:
    explicit TESocialS1030(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TESocialS1030"; }
    TClientDataSet* FClientCargos;
    std::string GetDescEvento() override;
    void MontaCDSs() override;
    std::string GetSiglaEvento() override;
};

// S-1005 establishments and works.
class TESocialS1060 : public TESocial {
public:
    explicit TESocialS1060(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TESocialS1060"; }
    TClientDataSet* FClientEstab;
    std::string GetDescEvento() override;
    void MontaCDSs() override;
    std::string GetNomeDoNodoPrincipal() override;
    std::string GetTipoRegistroNode() override;
    std::string GetSiglaEvento() override;
    int GetCodTipoArquivo() override;
    std::string GetArquivoXSD() override;
    void MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) override;
    TClientDataSet* GetDataSetPrincipal() override;
    std::string dtIniValidade(TClientDataSet* prDados) override;
    std::string ChaveDoRegistro(TClientDataSet* prDados) override;
};

// S-1070 administrative and judicial processes.
class TESocialS1070 : public TESocial {
public:
    explicit TESocialS1070(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TESocialS1070"; }
    TClientDataSet* FClientProcessos;
    std::string GetDescEvento() override;
    void MontaCDSs() override;
    std::string GetNomeDoNodoPrincipal() override;
    std::string GetTipoRegistroNode() override;
    std::string GetSiglaEvento() override;
    int GetCodTipoArquivo() override;
    std::string GetArquivoXSD() override;
    void MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) override;
    TClientDataSet* GetDataSetPrincipal() override;
    std::string dtIniValidade(TClientDataSet* prDados) override;
    std::string ChaveDoRegistro(TClientDataSet* prDados) override;
};

// The employee registrations share their datasets: the employees, their dependants, the exams
// of the current health certificate and the occupations that require a driving licence.
class TESocialColaborador : public TESocial {
public:
    explicit TESocialColaborador(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TESocialColaborador"; }
    TClientDataSet* FClientColaboradores;
    TClientDataSet* FClientDependentes;
    TClientDataSet* FClientExames;
    TClientDataSet* FClientCBO;
    void MontaCDSs() override;
    TClientDataSet* GetDataSetPrincipal() override;
    std::string ChaveDoRegistro(TClientDataSet* prDados) override;
};

// S-2200 admission.
class TESocialS2200 : public TESocialColaborador {
public:
    explicit TESocialS2200(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TESocialS2200"; }
    std::string GetDescEvento() override;
    std::string GetNomeDoNodoPrincipal() override;
    std::string GetSiglaEvento() override;
    int GetCodTipoArquivo() override;
    std::string GetArquivoXSD() override;
    void MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) override;

protected:
    // "S" for the registration of employees already working when the employer started sending.
    virtual std::string GetCadIni();
};

// S-2200 of the employees already working (cadIni "S").
class TESocialS2100 : public TESocialS2200 {
public:
    explicit TESocialS2100(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TESocialS2100"; }
    std::string GetDescEvento() override;

protected:
    std::string GetCadIni() override;
};

// S-2205 change of registration data.
class TESocialS2220 : public TESocialColaborador {
public:
    explicit TESocialS2220(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TESocialS2220"; }
    std::string GetDescEvento() override;
    std::string GetNomeDoNodoPrincipal() override;
    std::string GetSiglaEvento() override;
    int GetCodTipoArquivo() override;
    std::string GetArquivoXSD() override;
    void MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) override;
};

// S-2206 change of contract data.
class TESocialS2240 : public TESocialColaborador {
public:
    explicit TESocialS2240(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TESocialS2240"; }
    std::string GetDescEvento() override;
    std::string GetNomeDoNodoPrincipal() override;
    std::string GetSiglaEvento() override;
    int GetCodTipoArquivo() override;
    std::string GetArquivoXSD() override;
    void MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) override;
};

// The events whose data this layer does not load: their classes exist so that the screens can
// create them; they build no XML here.
#define ONDREL_ESOCIAL_EVENTO_SEM_XML(Classe, Sigla)                                   \
    class Classe : public TESocial {                                                   \
    public:                                                                            \
        explicit Classe(TComponent* AOwner = nullptr) : TESocial(AOwner) {}            \
        std::string ClassName() const override { return #Classe; }                   \
        std::string GetSiglaEvento() override { return Sigla; }                        \
    };
ONDREL_ESOCIAL_EVENTO_SEM_XML(TESocialS1040, "S-1040")
ONDREL_ESOCIAL_EVENTO_SEM_XML(TESocialS1050, "S-1050")
ONDREL_ESOCIAL_EVENTO_SEM_XML(TESocialS1100, "S-1100")
ONDREL_ESOCIAL_EVENTO_SEM_XML(TESocialS1200, "S-1200")
ONDREL_ESOCIAL_EVENTO_SEM_XML(TESocialS1310, "S-1310")
ONDREL_ESOCIAL_EVENTO_SEM_XML(TESocialS1320, "S-1320")
ONDREL_ESOCIAL_EVENTO_SEM_XML(TESocialS1330, "S-1330")
ONDREL_ESOCIAL_EVENTO_SEM_XML(TESocialS1340, "S-1340")
ONDREL_ESOCIAL_EVENTO_SEM_XML(TESocialS1350, "S-1350")
ONDREL_ESOCIAL_EVENTO_SEM_XML(TESocialS1360, "S-1360")
ONDREL_ESOCIAL_EVENTO_SEM_XML(TESocialS1400, "S-1400")
ONDREL_ESOCIAL_EVENTO_SEM_XML(TESocialS2680, "S-2680")
ONDREL_ESOCIAL_EVENTO_SEM_XML(TESocialS2900, "S-2900")
#undef ONDREL_ESOCIAL_EVENTO_SEM_XML

// ---------------------------------------------------------------- transmission
// Sends a batch of signed events (prLote, the envioLoteEventos document) and answers what the
// government replied; the web-service layer registers it. Without one, a send answers reErro.
using TTransmissorESocial =
    std::function<TRetornoEnvioESocial(TESocial& prEvento, const TXMLDocumentoESocial& prLote, std::string& prMensagem)>;
void RegistraTransmissorESocial(TTransmissorESocial prTransmissor);

// Raises GEN_KRH_ESOCIAL_TARQUIVO above every key already stored (rows may have come without it),
// so that gen_id(GEN_KRH_ESOCIAL_TARQUIVO, 1) gives a new KRH_ESOCIAL_TARQUIVO.BDCODIGO.
void ElevaGeradorArquivoESocial(TSQLMGR& prQuery);

}  // namespace ondrel
