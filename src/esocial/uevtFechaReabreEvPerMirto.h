#pragma once
// The closing (S-1299) and reopening (S-1298) of the periodic events as the lock on closed
// periods uses them: whether a company's month is closed, and the reopening event of a company,
// date and assessment, built, validated against its schema, signed and stored for sending.
#include <string>

#include "esocial/uSpedSocial.h"

namespace ondrel {

class TevtFechaEvPerMirto : public TComponent {
public:
    explicit TevtFechaEvPerMirto(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TevtFechaEvPerMirto"; }
    // Closed: the company's current closing of the month (the highest-numbered row of
    // KRH_ESOCIAL_FECHAMENTO) has no reopening date. The owner and the last flag (the framework's
    // own) do not change the answer.
    static bool EstaFechado(TComponent* prOwner, int prCodigoEmpresa, int prReferencia, bool prFlag);
};

class TevtReabreEvPerMirto : public TESocial {
public:
    explicit TevtReabreEvPerMirto(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TevtReabreEvPerMirto"; }

    int FCodigoEmpresa = 0;
    bool FApuracaoAnual = false;   // false: the monthly assessment (perApur yyyy-mm), true: the 13th salary (yyyy)
    void SetForcarInclusao(bool prValor) { FForcarInclusao = prValor; }
    bool GetForcarInclusao() const { return FForcarInclusao; }

    // Builds the event for FCodigoEmpresa and the month of FDataEvento (today's when unset),
    // validates, signs and stores it (KRH_ESOCIAL_TARQUIVO, kind 18); true when it was stored.
    // The outcome's text is in Mensagem, the inconsistencies in FObjInconsistencias.
    bool Execute();
    const std::string& Mensagem() const { return FMensagem; }

    TClientDataSet* FClientReabertura;
    std::string GetDescEvento() override;
    std::string GetNomeDoNodoPrincipal() override;
    std::string GetSiglaEvento() override;
    int GetCodTipoArquivo() override;
    void AddCabecalho(_xmlNode* prEvento, TClientDataSet* prDados) override;
    TClientDataSet* GetDataSetPrincipal() override;
    std::string ChaveDoRegistro(TClientDataSet* prDados) override;

private:
    std::string PerApur() const;
    bool FForcarInclusao = false;
    std::string FMensagem;
};

}  // namespace ondrel
