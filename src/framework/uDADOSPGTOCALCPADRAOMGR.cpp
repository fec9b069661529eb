/*
 * Posts a payment to an accounting batch. OnLine leads to ExecuteContabilizacao, which loads the
 * account configuration, adds one credit and its debits, and attaches one insert script per
 * company involved. The batch is the object's own or one lent through SetContabilizacaoAux;
 * without a batch nothing is posted. Inicializa clears the state that these steps share.
 */
#include "framework/uDADOSPGTOCALCPADRAOMGR.h"

#include <algorithm>

namespace ondrel {

// Stands unquoted in the insert text, so a real value must replace it before the SQL can run.
const char* const kMarcaChaveLote = "<ChaveLote>";

bool TDADOSPGTOCALCPADRAOMGR::Inicializa() {
    // The resets below run whatever the base answers; its result is only passed on.
    const bool r = TDADOSPGTOCALC::Inicializa();
    FContabiliza = true;
    FContabilizaLote = false;
    FRecontabilizacao = false;
    FContas.reset();
    FConfGeral.reset();
    FListaInsert.clear();
    FListaCCBaixa.clear();
    // ExecuteContabilizacao writes slots by index, so the entries must exist beforehand.
    FArrayComp.assign(3, "");
    LimpaValoresCalculo();
    return r;
}

void TDADOSPGTOCALCPADRAOMGR::LimpaValoresCalculo() {
    CODEMP_MGR = CODCOL_MGR = CODTER_MGR = REFERENCIA_MGR = 0;
    DATARESC_MGR = TDateTime();
    TIPOMOV_MGR = CODCLASSE_MGR = CODFA_MGR = 0;
    NRODOC_MGR.clear();
    REFERENCIAFIM_MGR = CODACCONV_MGR = PAGAMENTOACCONV_MGR = 0;
    // The pointers are only dropped; nothing is deleted here.
    FControleConfContasImportacao = nullptr;
    FControleContaCreditoImportacao = nullptr;
}

TCONF_CONTAS_ONLINEMGR* TDADOSPGTOCALCPADRAOMGR::ConfContas() {
    if (!FConfContas) FConfContas = TCONF_CONTAS_ONLINEMGR::CreateMgr(this);
    return FConfContas;
}

void TDADOSPGTOCALCPADRAOMGR::SetContabilizacaoAux(TContabilizacaoMGR* prLote) {
    if (prLote) {
        // The own batch is saved on the first loan only. A second loan without a return between
        // them would otherwise save the first lent batch as the own one. A null prLote puts the
        // own batch back, and does nothing when none was lent.
        if (!FComAux) FContabilizacaoPropria = GetContabilizacao();
        FComAux = true;
        SetContabilizacaoProcesso(prLote);
    } else if (FComAux) {
        SetContabilizacaoProcesso(FContabilizacaoPropria);
        FComAux = false;
    }
}

void TDADOSPGTOCALCPADRAOMGR::OnLine() {
    if (FContabiliza) ExecuteContabilizacao(false, Currency(0));
}

void TDADOSPGTOCALCPADRAOMGR::SetConfigEdit() {
    // An existing list is kept, so the wPlanoOnline set by ExecuteContabilizacao survives; the
    // copy below leaves that field out. Without a general configuration the accounts stay as they
    // are.
    if (!FContas) FContas = std::make_unique<TConf_Online_Lista>();
    if (FConfGeral) {
        FContas->wChaveConfig = FConfGeral->wChaveConfig;
        FContas->wDebitoPgto = FConfGeral->wDebitoPgto;
        FContas->wCreditoPgto = FConfGeral->wCreditoPgto;
        FContas->wHistorico = FConfGeral->wHistorico;
        FContas->wTipoHistorico = FConfGeral->wTipoHistorico;
    }
}

void TDADOSPGTOCALCPADRAOMGR::AddLan(const TLinhaContabilizacao& prLinha) {
    if (TContabilizacaoMGR* lote = GetContabilizacao()) lote->AddLancamento(prLinha);
}

std::string TDADOSPGTOCALCPADRAOMGR::GetInsertPgtoCalcIntermediariaOnline(int prCodEmpSuc) {
    return "insert into TOL_KRHF_EMP_TPGTO_CALC (BDCODEMP,BDCHAVEPGTO,BDCODPGTO,BDCHAVE,BDCODEMPSUC) values (" +
           std::to_string(GetCODEMP()) + "," + std::to_string(GetCHAVEPGTO()) + "," + std::to_string(GetCODPGTO()) +
           "," + kMarcaChaveLote + "," + std::to_string(prCodEmpSuc) + ");";
}

void TDADOSPGTOCALCPADRAOMGR::ExecuteContabilizacao(bool prRecontabiliza, Currency /*prValorBaixado*/) {
    TContabilizacaoMGR* lote = GetContabilizacao();
    if (!lote) return;
    if (!prRecontabiliza) lote->CriaLoteVerificacao();
    const int wEmp = CODEMP_MGR > 0 ? CODEMP_MGR : GetCODEMP();
    const TDateTime wData = GetDATAPGTO();
    const Currency wValor = GetVLRPGTO();

    FContas = std::make_unique<TConf_Online_Lista>();
    FContas->wPlanoOnline = GetCODPLANOONLINE();
    ConfContas()->SetPlanoOnline(FContas->wPlanoOnline);
    FConfGeral = GetConfigConta(wData, 0, "");
    SetConfigEdit();

    FArrayComp.assign(3, "");
    FArrayComp[0] = GetCodColArrayComp();
    FArrayComp[1] = GetNomeColArrayComp();
    SetReferenciaArrayComp();
    std::string wCompl;
    // Empty parts leave no stray separator: "12", "" and "Ana" give "12 - Ana".
    for (const std::string& c : FArrayComp)
        if (!c.empty()) wCompl += (wCompl.empty() ? "" : " - ") + c;
    const std::string wTransacao = "Baixa de calculos " + std::to_string(GetTipoCalc());

    TLinhaContabilizacao wLinha;
    wLinha.Plano = FContas->wPlanoOnline;
    wLinha.Data = wData;
    wLinha.Historico = FContas->wHistorico;
    wLinha.TipoHistorico = FContas->wTipoHistorico;
    wLinha.Complemento = wCompl;
    wLinha.Transacao = wTransacao;

    // The credit of the whole amount, under the payment's company.
    TLinhaContabilizacao wCredito = wLinha;
    wCredito.CodEmp = wEmp;
    wCredito.Credito = FContas->wCreditoPgto;
    wCredito.Valor = wValor;
    AddLan(wCredito);

    // The debits: one per cost-centre part, or one of the whole amount.
    std::vector<int> wEmpresas{wEmp};
    // Without a configuration the debit account is 0 and the history stays the general one copied
    // from wLinha.
    auto wDebita = [&](int prEmp, const TConf_Online_Lista* prConf, Currency prValor) {
        TLinhaContabilizacao d = wLinha;
        d.CodEmp = prEmp;
        d.Debito = prConf ? prConf->wDebitoPgto : 0;
        if (prConf) {
            d.Historico = prConf->wHistorico;
            d.TipoHistorico = prConf->wTipoHistorico;
        }
        d.Valor = prValor;
        AddLan(d);
        // Keeps each company once: payment company 1 with parts for 2, 2 and 1 ends as 1 and 2,
        // hence two scripts.
        if (std::find(wEmpresas.begin(), wEmpresas.end(), prEmp) == wEmpresas.end()) wEmpresas.push_back(prEmp);
    };
    // A payment of 1000 split into 600 and 400 gives one credit of 1000 and two debits. Part
    // values are posted as given, so they must add up to wValor for the entries to balance.
    if (FListaCCBaixa.empty()) {
        wDebita(wEmp, FConfGeral.get(), wValor);
    } else {
        for (const TBaixasCC& p : FListaCCBaixa) {
            const int wEmpParte = p.wCodEmpSCP > 0 ? p.wCodEmpSCP : wEmp;
            // A part with neither plan nor class uses the general configuration already loaded;
            // any other looks up its own.
            if (p.wPlanoCC == 0 && p.wClassCC.empty()) {
                wDebita(wEmpParte, FConfGeral.get(), p.wValor);
            } else {
                std::unique_ptr<TConf_Online_Lista> c = GetConfigConta(wData, p.wPlanoCC, p.wClassCC);
                wDebita(wEmpParte, c.get(), p.wValor);
            }
        }
    }
    // Runs after all the debits, when the list of companies is complete.
    for (int e : wEmpresas) lote->AddScript_Adicional(GetInsertPgtoCalcIntermediariaOnline(e));
}

}  // namespace ondrel
