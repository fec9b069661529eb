#pragma once
// The settlement base: the payment row of a calculation (KRHF_EMP_TPGTO_CALC) and the posting of
// one payment as a balanced accounting batch (OnLine). The base builds the batch's lines; the
// settlement manager above it answers the hooks (which configuration, which credit account, the
// worker and month of the posting texts). The design is in docs/contabilizacao.md, "Settling a
// payment".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/uBaixasCC.h"
#include "framework/uConfContasOnlineMGR.h"
#include "framework/uContabilizacaoMGR.h"
#include "framework/uObjectDAO.h"
#include "records/KRHF_EMP_TPGTO_CALC.h"

namespace ondrel {

// Record of the payments of the calculations to settle.
class TDADOSPGTOCALC : public TTabela_KRHF_EMP_TPGTO_CALC {
public:
    using TTabela_KRHF_EMP_TPGTO_CALC::TTabela_KRHF_EMP_TPGTO_CALC;
    std::string ClassName() const override { return "TDADOSPGTOCALC"; }
};

class TDADOSPGTOCALCPADRAOMGR;
// An importer's answer for the payment being posted (an account or a configuration key).
using TFuncControleContasImportacao = std::function<int(TDADOSPGTOCALCPADRAOMGR*)>;

// The mark in a statement attached to a payment's batch that stands for the key of the batch's
// accounting entry; the batch puts the key in its place when it writes the statement.
extern const char* const kMarcaChaveLote;

class TDADOSPGTOCALCPADRAOMGR : public TDADOSPGTOCALC {
public:
    using TDADOSPGTOCALC::TDADOSPGTOCALC;
    std::string ClassName() const override { return "TDADOSPGTOCALCPADRAOMGR"; }

    // The framework's initialisation; posting on, batch and re-posting off, nothing collected.
    bool Inicializa() override;

    // ---- posting of the current payment row
    // Builds the batch of the current payment when the posting switch is on (ExecuteContabilizacao
    // without re-posting). The caller then asks the batch whether it balances.
    virtual void OnLine();
    // The batch of the current payment: a credit line of the whole amount to the credit account,
    // and a debit line per cost-centre part (one for the whole amount without parts) to the
    // configured debit account, under the part's company; a line whose account is unknown is
    // written without account, so the batch does not balance. Out of a re-posting a new
    // verification batch is opened first (a re-posting opens it itself). The link rows of the
    // payment to its entry, one per company of the entry, go with the batch. prValorBaixado (the
    // amount of the calculation already posted in this re-posting) is the hooks'.
    virtual void ExecuteContabilizacao(bool prRecontabiliza, Currency prValorBaixado);

    // ---- re-posting
    virtual bool FoiCriadoProcessoRecontabiliza() { return false; }
    virtual std::string GetDescricaoClasseRecontabiliza() { return ""; }

    // ---- hooks of the posting, in slot order
    virtual std::string GetDescTipoFolhaCheckList(int /*prItem*/) { return ""; }
    virtual std::string GetCodColArrayComp() { return ""; }
    virtual std::string GetNomeColArrayComp() { return ""; }
    // The grouping kind of the posting (1 to 9), written in the entries' transaction text.
    virtual int GetTipoCalc() { return 1; }
    // The configuration of the payment for a cost-centre part (plan 0 and no class: the whole
    // amount); null without one.
    virtual std::unique_ptr<TConf_Online_Lista> GetConfigConta(TDateTime /*prDataLancamento*/, int /*prPlanoCC*/,
                                                               const std::string& /*prClassCC*/) {
        return nullptr;
    }
    // Adds a line to the batch.
    virtual void AddLan(const TLinhaContabilizacao& prLinha);
    // The insert of the link row from the current payment to its entry posted under prCodEmpSuc.
    virtual std::string GetInsertPgtoCalcIntermediariaOnline(int prCodEmpSuc);
    virtual int GetRefCalc() { return 0; }
    // Fills FContas from the payment's whole-amount configuration: credit and debit accounts,
    // configuration key; the manager above then sets what the screen or the importer chose.
    virtual void SetConfigEdit();
    virtual void SetReferenciaArrayComp() {}

    // ---- the batch
    // The manager posts into prLote (another manager's batch) instead of its own until called
    // with null.
    void SetContabilizacaoAux(TContabilizacaoMGR* prLote);
    // The account configurations (owned, created on first use).
    TCONF_CONTAS_ONLINEMGR* ConfContas();

    // ---- switches (docs/contabilizacao.md)
    bool FContabiliza = true;
    bool FContabilizaLote = false;
    bool FRecontabilizacao = false;

    // ---- state of a posting
    std::unique_ptr<TConf_Online_Lista> FContas;
    std::vector<std::string> FListaInsert;
    std::vector<TBaixasCC> FListaCCBaixa;
    // Complements of the entries: worker code, name, month (mm/yyyy).
    std::vector<std::string> FArrayComp;

    // ---- the calculation being settled
    int CODEMP_MGR = 0;
    int CODCOL_MGR = 0;
    int CODTER_MGR = 0;
    int REFERENCIA_MGR = 0;
    TDateTime DATARESC_MGR;
    int TIPOMOV_MGR = 0;
    int CODCLASSE_MGR = 0;
    int CODFA_MGR = 0;
    std::string NRODOC_MGR;
    int REFERENCIAFIM_MGR = 0;
    int CODACCONV_MGR = 0;
    int PAGAMENTOACCONV_MGR = 0;
    TFuncControleContasImportacao FControleConfContasImportacao;
    TFuncControleContasImportacao FControleContaCreditoImportacao;

protected:
    // Clears the calculation values above.
    void LimpaValoresCalculo();

private:
    std::unique_ptr<TConf_Online_Lista> FConfGeral;
    TCONF_CONTAS_ONLINEMGR* FConfContas = nullptr;
    TContabilizacaoMGR* FContabilizacaoPropria = nullptr;
    bool FComAux = false;
};

}  // namespace ondrel
