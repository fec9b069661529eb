#pragma once
// The income-tax values eSocial recognised in its S-5002 answers (evtIrrfBenef), read from the
// returned events stored for a company and competence month and written one row per item of each
// payment demonstrative into KRH_ESOCIAL_INFOIRRF_C (employees) or KRH_ESOCIAL_INFOIRRF_TER
// (autonomous workers), with the dependants' deduction that applies to the item, so that the host
// can set eSocial's figures against its own.
#include <map>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/Classes.h"
#include "vacations/uEventosESocialMirto.h"

struct _xmlDoc;
struct _xmlNode;

namespace ondrel {

class TSQLMGR;
class TfrStatusProcesso;

// The event type of the S-5002 totaliser in the framework's enumeration of eSocial file types.
inline constexpr TTipoArquivoeSocial taesS5002InformacoesIRRFCol = static_cast<TTipoArquivoeSocial>(41);

// The version argument handed to SP_KRH_VALORES_TOT_IRRF: the procedure gives the versions from
// this one on (1: every version). The host may change it.
extern int c_VersaoAlt;

class TVerificaDifXMLEvento : public TComponent {
public:
    explicit TVerificaDifXMLEvento(TComponent* AOwner);
    ~TVerificaDifXMLEvento() override;
    std::string ClassName() const override { return "TVerificaDifXMLEvento"; }

    int CodEmp = 0;
    TTipoArquivoeSocial TipoEvt = static_cast<TTipoArquivoeSocial>(0);
    int RefEvt = 0;

    // Reads the stored events of CodEmp, RefEvt and TipoEvt (only the S-5002 type does anything)
    // and writes their items. The whole run is one transaction, the work transaction of the
    // default data module's connection, committed at the end: the statements go to the database
    // by the hundred, and a failure rolls it back, leaving both tables as they were, and raises
    // the database's message. A stored answer that declares a DTD is such a failure, with the
    // message of every XML reader (kMensagemXMLComDTD). A stored answer that cannot be read (its
    // XML null, its compression broken, its text cut short, not UTF-8, not well-formed) writes
    // nothing of its own: the answers read are written and committed, and the run then raises an
    // error that names each answer it could not read (its row of KRH_ESOCIAL_TARQUIVO and its
    // receipt), also kept in RetornosIlegiveis. A document read that is not an S-5002 answer
    // (without eSocial/evtIrrfBenef: another event's answer, an S-5001 among them) is named the
    // same way, with the event it holds; so is an S-5002 answer of another month (its perApur not
    // the row's month) or of another worker (its cpfBenef not the CPF registered for the row's
    // employee or autonomous worker, or none registered), and none of its figures is written.
    void Execute();

    // A stored answer the last Execute could not read.
    struct TRetornoIlegivel {
        int Codigo = 0;       // KRH_ESOCIAL_TARQUIVO.BDCODIGO
        int CodCol = 0;
        int CodTer = 0;
        std::string Recibo;   // KRH_ESOCIAL_TARQUIVO.BDRECIBO, empty when none
        std::string Motivo;
    };
    const std::vector<TRetornoIlegivel>& RetornosIlegiveis() const { return FIlegiveis; }

    // "S-5002" for the S-5002 type, empty for any other.
    static std::string GetTipoEvt(TTipoArquivoeSocial prTipo);
    // More pending statements than this are sent after a row.
    static constexpr int kLimiteLote = 100;

protected:
    // Sends one batch of statements in the run's transaction (a test may watch the batches).
    virtual void ExecutaLote(const std::vector<std::string>& prLote);

private:
    void SelectProcesso();
    // The registered CPFs of the run's workers, read once.
    void CarregaCPFs();
    // Why the answer read is not the row's own (its period, its worker), empty when it is.
    std::string MotivoOutroRetorno(int prRefArq, int prCodCol, int prCodTer) const;
    // false with the reason when the answer cannot be read (its XML null among them).
    bool CarregaXMLDocument(std::string& prMotivo);
    // Raises the error that names the answers not read (their receipts read now).
    void AvisaIlegiveis();
    void ExecutaProcesso();
    void LiberaDocumento();
    void ColetaDeducoes();
    void LeItens(int prCodEmp, int prCodCol, int prCodTer, const std::string& prCodEvt, int prVersao);
    void EnviaPendentes();
    void TerminaExecucao();

    TComponent* FOwner;
    TfrStatusProcesso* FStatus = nullptr;   // the progress window while Execute runs
    TSQLMGR* FSqlXML = nullptr;
    _xmlDoc* FDocument = nullptr;
    _xmlNode* FXMLeSocial = nullptr;
    _xmlNode* FXMLNode = nullptr;
    _xmlNode* FXMLNodeAux = nullptr;
    _xmlNode* FXMLNodeAux2 = nullptr;
    _xmlNode* FXMLNodeAux3 = nullptr;

    // Working state of a run: the statements not yet sent, in the order they were made (two equal
    // items of one worker are two rows), the workers already read and the dependants' deductions
    // of the current document as pairs of income type and value.
    std::vector<std::string> FPendentes;
    std::unordered_set<std::string> FLidos;
    std::vector<std::pair<std::string, std::string>> FDeducoes;
    std::vector<TRetornoIlegivel> FIlegiveis;
    // The registered CPF of each employee and autonomous worker of the run, as written there.
    std::map<int, std::string> FCPFCol, FCPFTer;
};

}  // namespace ondrel
