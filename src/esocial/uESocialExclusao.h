#pragma once
// The exclusion of eSocial events the employer has undone (S-3000): an event the government
// already received (it has a receipt) is excluded by an S-3000 that names its receipt, built,
// validated, signed and stored for sending like every other event; an event never sent is only
// taken off the pending list (KRH_ESOCIAL_TARQUIVO with no receipt), so nothing excludes what the
// government never got.
#include <string>
#include <vector>

#include "esocial/uSpedSocial.h"

namespace ondrel {

class TInconsistencias_QEV;

// S-3000 exclusion of events: one evtExclusao per row of FClientExclusoes (BDCODEMP, BDCODCOL,
// BDCODTER, BDCPFTRAB, BDTPEVENTO "S-2230", BDNRRECIBO, BDPERAPUR yyyy-mm of a periodic event,
// BDCODIGOEXCLUIDO the excluded event's KRH_ESOCIAL_TARQUIVO.BDCODIGO, BDCODTIPOEXCLUIDO its kind).
class TESocialS3000 : public TESocial {
public:
    explicit TESocialS3000(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TESocialS3000"; }
    TClientDataSet* FClientExclusoes;

    std::string GetDescEvento() override { return "Exclusão de Eventos"; }
    std::string GetSiglaEvento() override { return "S-3000"; }
    std::string GetNomeDoNodoPrincipal() override { return "evtExclusao"; }
    std::string GetArquivoXSD() override { return "evtExclusao.xsd"; }
    int GetCodTipoArquivo() override { return 38; }
    TClientDataSet* GetDataSetPrincipal() override { return FClientExclusoes; }
    std::string ChaveDoRegistro(TClientDataSet* prDados) override;
    int TerceiroDoRegistro(TClientDataSet* prDados) override;
    // The exclusion's header has no indRetif.
    void AddCabecalho(_xmlNode* prEvento, TClientDataSet* prDados) override;
    void MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) override;
    // A receipt, and the worker's CPF for a worker's event, before the schema sees the row.
    bool ValidarInformacoesRegistro(TClientDataSet* prDados) override;
    void MontaCDSs() override;
};

// A stored event to exclude (a row of KRH_ESOCIAL_TARQUIVO).
struct TEventoESocialExcluir {
    int Codigo = 0;
    int CodEmp = 0, CodCol = 0, CodTer = 0;
    int CodTipo = 0;
    std::string Evento;     // "S-2230" (KRH_ESOCIAL_TTIPO_ARQ.BDEVENTO)
    std::string Recibo;     // empty: never received by the government
    int Status = 0;
    int Ref = 0;            // BDREFARQ, the period of a periodic event
    std::string Chave;
};

// The stored events of a worker of one kind: those whose key is prChave (any key when empty) or,
// with prRefApos above 0, those of periods after that month (yyyymm). Exclusions themselves and
// events an S-3000 already excludes are left out.
std::vector<TEventoESocialExcluir> EventosESocialDoTrabalhador(int prCodEmp, int prCodCol,
                                                               const std::vector<int>& prTipos,
                                                               const std::string& prChave, int prRefApos = 0);

// Excludes the events: a sent one by an S-3000 (stored for a later send, BDEVENTOEXCLUSAO and
// BDEVTEXCLUIDO naming what it excludes), one never sent deleted from the pending list. An
// exclusion that cannot be built (no certificate, no schema folder, a worker without CPF) waits in
// the pending list without its XML (built later by GeraExclusoesPendentesESocial) and a warning
// names the event, the employee and what is missing. Never raises: the caller's save stands.
// Answers the warnings (also added to prAvisos when given).
std::vector<std::string> ExcluiEventosESocial(const std::vector<TEventoESocialExcluir>& prEventos,
                                              TInconsistencias_QEV* prAvisos = nullptr);

// A row of the pending list without its XML: an event asked for that could not be built yet
// (BDSTATUS 0, BDXML null), built later by GeraEventosPendentesESocial; an exclusion names the
// kind and the row it excludes.
void GuardaPendenteSemXMLESocial(int prCodEmp, int prCodCol, int prCodTer, int prCodTipo, int prRef,
                                 const std::string& prChave, int prTipoExcluido = 0, int prCodigoExcluido = 0);

// Builds the exclusions that wait without their XML (of one company, or of all with 0): those that
// can be built now are validated, signed and stored for sending in place of the waiting rows.
// Answers the warnings of those that still cannot.
std::vector<std::string> GeraExclusoesPendentesESocial(int prCodEmp = 0);

}  // namespace ondrel
