#pragma once
// Account configurations of the online posting (TCONF_CONTAS_ONLINE) and the from-to
// configuration of a change of chart (TINTCONFCONTASONLINE): which accounts and history a net
// value (a formula such as "LIQFN(1)") is posted with, from which date, for which cost centres.
// docs/contabilizacao.md, "Settling a payment", tells how the settlement uses them.
#include <memory>
#include <string>
#include <vector>

#include "framework/DateUtils.h"
#include "framework/uObjectDAO.h"
#include "records/TCONF_CONTAS_ONLINE.h"
#include "records/TINTCONFCONTASONLINE.h"

namespace ondrel {

// The configuration a payment is posted with: the configuration found (wChaveConfig), the key
// chosen for the payment (wChave), the debit and credit accounts, the chart and the history.
struct TConf_Online_Lista {
    int wChaveConfig = 0;
    int wChave = 0;
    int wDebitoPgto = 0;
    int wCreditoPgto = 0;
    int wPlanoOnline = 0;
    int wHistorico = 0;
    int wTipoHistorico = 0;
    int wTipoTitulo = 0;
    std::string wFormula;
    std::string wComplemento;
};

class TCONF_CONTAS_ONLINEMGR : public TTabela_TCONF_CONTAS_ONLINE {
public:
    using TTabela_TCONF_CONTAS_ONLINE::TTabela_TCONF_CONTAS_ONLINE;
    std::string ClassName() const override { return "TCONF_CONTAS_ONLINEMGR"; }
    // dmQEV; dataset "tbConfContasOnline"; post mode 0.
    static TCONF_CONTAS_ONLINEMGR* CreateMgr(TComponent* prOwner);

    // The chart whose configurations are searched; its rows are read once and searched in memory.
    void SetPlanoOnline(int prPlano);
    int GetPlanoOnline() const { return FPlano; }
    // Rows read again on the next search (after the configurations were changed).
    void Recarrega() { FCarregado = false; }

    // The configuration of the chart for the net value prFormula (compared without case and
    // blanks) and title kind prTipoTitulo in force at prData (the latest BDDATAINICIAL not after
    // it). A configuration limited to a cost-centre plan and class serves that plan's class and
    // the classes below it, and beats one without limit; the deepest class wins. With prChave
    // above 0 only that configuration is taken. Null when none qualifies; the caller owns the
    // answer. prComplemento is kept on the answer; prMostraMensagem is the framework's and unused.
    std::unique_ptr<TConf_Online_Lista> getConfiguracao(const std::string& prFormula, TDateTime prData,
                                                        int prTipoTitulo, const std::string& prComplemento,
                                                        int prPlanoCC, const std::string& prClassCC,
                                                        bool prMostraMensagem, int prChave = 0);
    // Configuration prChave of any chart, when it is in force at prData; null otherwise.
    std::unique_ptr<TConf_Online_Lista> getConfiguracaoChave(int prChave, TDateTime prData);

private:
    struct TConfLinha {
        int Chave = 0, Plano = 0, TipoTitulo = 0, PlanoCC = 0, Debito = 0, Credito = 0, Hist = 0, TipoHist = 0;
        std::string Formula, ClassCC;
        double Inicio = 0;
    };
    void CarregaConfContas();
    static std::unique_ptr<TConf_Online_Lista> ConfContasResposta(const TConfLinha& prLinha);
    int FPlano = 0;
    bool FCarregado = false;
    std::vector<TConfLinha> FLinhas;
};

// The from-to configuration that a re-posting under a new chart uses.
class TVINT_BASE_TINTCONFCONTASONLINEMGR : public TTabela_TINTCONFCONTASONLINE {
public:
    using TTabela_TINTCONFCONTASONLINE::TTabela_TINTCONFCONTASONLINE;
    std::string ClassName() const override { return "TVINT_BASE_TINTCONFCONTASONLINEMGR"; }
    // dmQEV; dataset "tbIntConfContasOnline"; post mode 0.
    static TVINT_BASE_TINTCONFCONTASONLINEMGR* CreateMgr(TComponent* prOwner);

    // The chart being replaced.
    int FCodPlanoOnline_De = 0;

    // The configuration that replaces configuration prChaveDe of chart prPlanoDe for a posting of
    // prData: the from-to row in force at that date (latest BDDATAINICIAL not after it) names
    // it. Null when there is none, or when the configuration it names is not in force at that
    // date; the caller owns the answer.
    std::unique_ptr<TConf_Online_Lista> GetConfiguracaoDePara(int prPlanoDe, int prChaveDe, TDateTime prData);

private:
    TCONF_CONTAS_ONLINEMGR* FConf = nullptr;
};

}  // namespace ondrel
