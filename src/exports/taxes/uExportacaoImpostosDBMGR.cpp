/*
 * Replaces tax guides in TDARFPADRAO by queueing the changes and writing them at the end as one
 * script. The caller sets company, tax, references and quota through the setters; InsertImposto
 * then queues deletes for the matching guides, fills a new record on FImposto and queues the rows
 * that tie it to workers. The exclusion list, the pending records of FImposto and the insert queue
 * of FListaColImp stay apart until CommitDados joins them. Inicializa must run before either call,
 * because it creates the objects they use.
 */
#include "exports/taxes/uExportacaoImpostosDBMGR.h"

#include "core/uClasses_RH.h"
#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uEmpresasMGR.h"

namespace ondrel {

TImpostoExportacao* TImpostoExportacao::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TImpostoExportacao>(prOwner, std::string(prCad ? "dmQEV" : "dmQEVConsulta"),
                                                   std::string("tbTDARFPADRAO"), std::string("TDARFPADRAO"),
                                                   dtFireBird, tpTable, std::string());
}

// Differs from CreateMgr only when prCad is true: the manager is then created as tpFirst0 instead
// of tpTable. With prCad false both give the same result.
TImpostoExportacao* TImpostoExportacao::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TImpostoExportacao>(prOwner, std::string(prCad ? "dmQEV" : "dmQEVConsulta"),
                                                   std::string("tbTDARFPADRAO"), std::string("TDARFPADRAO"),
                                                   dtFireBird, prCad ? tpFirst0 : tpTable, std::string());
}

TLISTACOLIMPOSTOMGR* TLISTACOLIMPOSTOMGR::CreateMGR(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TLISTACOLIMPOSTOMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                                    std::string("tbKrhListaColImposto"),
                                                    std::string("KRH_LISTACOL_IMPOSTO"), dtFireBird, tpTable,
                                                    std::string());
}

// Only queues the text; nothing reaches the database here. The closing semicolon is needed because
// the queue is later run as a script of several statements.
void TLISTACOLIMPOSTOMGR::pAddColaborador(int prCODEMP, int prCODCOL, int prCHAVEDARF) {
    FListaInsert.Add("Insert into KRH_LISTACOL_IMPOSTO(BDCODEMP, BDCODCOL, BDCHAVEDARF) values(" + IntToStr(prCODEMP) +
                     "," + IntToStr(prCODCOL) + "," + IntToStr(prCHAVEDARF) + ");");
}

// A self-employed worker's code goes to BDCODTER and BDCODCOL is left out, so a link row names one
// kind of worker or the other.
void TLISTACOLIMPOSTOMGR::pAddAutonomo(int prCODEMP, int prCODAut, int prCHAVEDARF) {
    FListaInsert.Add("Insert into KRH_LISTACOL_IMPOSTO(BDCODEMP, BDCODTER, BDCHAVEDARF) values(" + IntToStr(prCODEMP) +
                     "," + IntToStr(prCODAut) + "," + IntToStr(prCHAVEDARF) + ");");
}

// The queue is emptied even when the script fails, so the returned text is the caller's only sign
// of the failure. An empty queue returns "" without calling the database. CommitDados does not use
// this path: it takes the queued lines into its own script.
std::string TLISTACOLIMPOSTOMGR::CommitLista() {
    std::string erro;
    if (FListaInsert.Count() > 0) erro = TDAOFactory::Executa_Script(FListaInsert);
    FListaInsert.Clear();
    return erro;
}

TEXPORTACAOIMPOSTOSMGR* TEXPORTACAOIMPOSTOSMGR::CreateMGR(TComponent* prOwner, bool prCAD) {
    return TDAOFactory::Create<TEXPORTACAOIMPOSTOSMGR>(prOwner, std::string(prCAD ? "dmRHCadastro" : "dmRHConsulta"),
                                                       std::string("tbExportaImpostos"),
                                                       std::string("TEXPORTACAO_IMPOSTOS"), dtFireBird, tpTable,
                                                       std::string());
}

// The four objects are created with a null owner, so they must be deleted here. If Inicializa
// never ran, the pointers are still null and the deletes do nothing.
TEXPORTACAOIMPOSTOSMGR::~TEXPORTACAOIMPOSTOSMGR() {
    delete FImposto;
    delete FListaColImp;
    delete FDaoEmp;
    delete FDaoImpost;
}

bool TEXPORTACAOIMPOSTOSMGR::Inicializa() {
    TEXPORTACAOIMPOSTOS::Inicializa();
    FImposto = TImpostoExportacao::CreateMgrFirst0(nullptr, true);
    FListaColImp = TLISTACOLIMPOSTOMGR::CreateMGR(nullptr, true);
    FDaoEmp = TEmpresasMGR::CreateMgr(nullptr, false);
    FDaoImpost = TImpostoMGR::CreateMgr(nullptr, false);
    return true;
}

void TEXPORTACAOIMPOSTOSMGR::CarregaDaoCadImposto() {
    std::unique_ptr<TImpostoMGR> cad(TImpostoMGR::CreateMgr(nullptr, false));
    // The code typed on the screen wins; with no edit attached, or a text that is not a number,
    // FCODIMPAux is used. InsertImposto later reloads the same FDaoImpost by FCODIMPAux alone.
    const int cod = CODImp ? StrToIntDef(Trim(CODImp->Text()), FCODIMPAux) : FCODIMPAux;
    FDaoImpost->Select_LoadDaoSelect("imp.bdcodimp = " + IntToStr(cod));
    FImposto->SetFDaoCadImp(FDaoImpost);
}

int TEXPORTACAOIMPOSTOSMGR::TipoImpostoDoCalculo(int prTipoCalc) {
    switch (prTipoCalc) {
        case 1: return 0;   // normal payroll
        case 7: return 1;   // complementary payroll
        case 4: return 2;   // 13th salary
        case 5: return 3;   // 13th-salary complement
        default: return -1;
    }
}

// Several guides may be prepared before one CommitDados: a record still being edited from an
// earlier call is posted before the next Append. The key fields, payment date and calculation kind
// are read from the object's state, so the setters must be called before each guide that differs.
int TEXPORTACAOIMPOSTOSMGR::InsertImposto(Currency prBase, Currency prValor, const TStrings& prListaColaboradores) {
    // 1. the guides of the same key are replaced at commit
    std::vector<int> substituidas;
    {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->Open("select BDCHAVEDARF from TDARFPADRAO where BDCODEMP = ? and BDCODIMP = ? and BDREFERENCIA = ? and "
                "BDQUOTA = ? and BDREFPAG = ?",
                {Variant(FCODEMPAux), Variant(FCODIMPAux), Variant(FREFEREAux), Variant(FTIPOAux), Variant(FREFCOMPAux)});
        for (; !q->Eof(); q->Next()) {
            substituidas.push_back(q->FN("BDCHAVEDARF").AsInteger());
            FListaExclusao.Add("delete from TDARFPADRAO where BDCODEMP = " + IntToStr(FCODEMPAux) +
                               " and BDCHAVEDARF = " + IntToStr(substituidas.back()) + ";");
        }
    }
    // 2-3. registration and due date (a text that is not a date raises before anything is appended)
    FDaoImpost->Select_LoadDaoSelect("imp.bdcodimp = " + IntToStr(FCODIMPAux));
    FImposto->SetFDaoCadImp(FDaoImpost);
    const TDateTime venc = StrToDate(TVencimentoImp::GetVencimentoRefInt(FCODEMPAux, FDaoImpost, FREFEREAux));
    // 4-5. the guide
    if (FImposto->State() == dsInsert || FImposto->State() == dsEdit) FImposto->Post();
    // Selecting zero rows opens the dataset with its columns but loads no existing guide, which is
    // all that Append needs.
    if (!FImposto->Active()) FImposto->CommandText("select first 0 * from TDARFPADRAO", 0);
    FImposto->Append();
    FImposto->SetCODIMP(FCODIMPAux);
    FImposto->SetCODEMP(FCODEMPAux);
    FImposto->SetREFERENCIA(FREFEREAux);
    FImposto->SetBASE(prBase);
    FImposto->SetVALOR(prValor);
    FImposto->SetVALORINICIAL(prValor);
    FImposto->SetQUOTA(FTIPOAux);
    FImposto->SetREFPAG(FREFCOMPAux);
    FImposto->SetDATAVCTO(venc);
    // 6-7. fine and interest only when paid after the due date
    Currency multa(0), juros(0);
    // With no payment date, or one not later than the due date, the guide keeps the due date as
    // its payment date and fine and interest stay zero.
    TDateTime pagamento = venc;
    // DateOf drops the time, so a payment at 15:00 on the due date itself is not late. A payment
    // date of 0 means none was set.
    if (FDataPgto.Val > 0 && venc.Val < DateOf(FDataPgto).Val) {
        pagamento = DateOf(FDataPgto);
        // Both dates are put on the guide first because the fine and interest calls below receive
        // only the value.
        FImposto->SetDATAVCTO(venc);
        FImposto->SetDATAPAGTO(pagamento);
        multa = RoundTo(FImposto->CalculaMulta(prValor), -2);
        juros = RoundTo(FImposto->CalculaJuros(prValor), -2);
    }
    FImposto->SetDATAPAGTO(pagamento);
    FImposto->SetMULTA(multa);
    FImposto->SetJUROS(juros);
    // Fine and interest are already rounded to cents, so the total agrees with the stored parts:
    // 100.00 + 2.00 + 0.33 gives 102.33.
    FImposto->SetTOTAL(RoundTo(prValor + multa + juros, -2));
    // 8. period, order and key
    FImposto->SetPerApuImp(FDaoImpost->Eof() ? 0 : FDaoImpost->FN("BDPERAPURACAO").AsInteger());
    // The period is read back after SetPerApuImp has been given the tax's BDPERAPURACAO, or 0 when
    // the tax was not found. The order number below depends on it.
    const int periodo = FImposto->GetPerAtu();
    FImposto->SetCODPERIODO(periodo);
    // The replaced guides are still in the table, since their deletes are only queued, so their
    // keys are handed over along with the new guide's key fields.
    FImposto->SetORDEM(TImpostosEmitidosPadraoMGR::GetNovaOrdem(FCODEMPAux, FCODIMPAux, FTIPOAux, FREFEREAux, periodo,
                                                                substituidas));
    const int chave = TImpostosEmitidosPadraoMGR::GetNovaChaveDarf(FCODEMPAux);
    FImposto->SetCHAVEDARF(chave);
    // The initial -1 leaves both fields unset. Kind 4 stores TIPOCALC 4 and TIPOIMPOSTO 2; kind 2
    // stores TIPOCALC 2 and leaves TIPOIMPOSTO alone.
    if (FTipoCalc >= 0) {
        FImposto->SetTIPOCALC(FTipoCalc);
        const int tipoImposto = TipoImpostoDoCalculo(FTipoCalc);
        if (tipoImposto >= 0) FImposto->SetTIPOIMPOSTO(tipoImposto);
    }
    // 9. links
    for (int i = 0; i < prListaColaboradores.Count(); ++i) {
        // Entries whose object is missing or of another type are skipped and get no link.
        auto* item = dynamic_cast<TCodColLista*>(prListaColaboradores.Objects(i));
        if (!item) continue;
        // An employee code below 1 marks a self-employed worker, who is linked through wAut
        // instead.
        if (item->wCol < 1)
            FListaColImp->pAddAutonomo(item->wEmp, item->wAut, chave);
        else
            FListaColImp->pAddColaborador(item->wEmp, item->wCol, chave);
    }
    // 10. protocol
    if (TProtocoloAutomatico::ProtocolaImpostos())
        for (const std::string& s :
             TProtocoloAutomatico::getProtocolarImposto(FCODEMPAux, FREFEREAux, CodSistema, chave, Now()))
            FListaColImp->ListaInsert().Add(s);
    // The queued links and protocol already carry this key, but the guide itself reaches the table
    // only with CommitDados.
    return chave;
}

void TEXPORTACAOIMPOSTOSMGR::CommitDados() {
    // The last guide is normally still being edited, and must be posted before the pending list is
    // read.
    if (FImposto->State() == dsInsert || FImposto->State() == dsEdit) FImposto->Post();
    // One script, one transaction: the old guides go, the new guides, their links and protocols
    // come, or nothing changes.
    TStringList script;
    script.AddStrings(FListaExclusao);
    for (const std::string& s : FImposto->GetListaPendentes()) script.Add(s);
    script.AddStrings(FListaColImp->ListaInsert());
    if (script.Count() == 0) return;
    const std::string erro = TDAOFactory::Executa_Script(script);
    // Raising before the clears below keeps both queues as they were.
    if (!erro.empty()) throw EDatabaseError(erro);
    FListaExclusao.Clear();
    FListaColImp->ClearLista();
    FImposto->RollBack();   // written by the script: nothing stays pending
}

// The inner join on TDARFGERPGTO keeps only guides that have a payment row. A payment reference or
// calculation kind of 0 or less adds no condition, so the search then covers all of them.
std::string TEXPORTACAOIMPOSTOSMGR::GetSQLImpostoJaPossuiBaixa(int prCodImp, int prCodEmp, int prRefInt, int prRefComp,
                                                               int prTipoCalc) {
    std::string s = "select 1 from TDARFPADRAO d1 join TDARFGERPGTO d2 on (d2.bdcodemp = d1.bdcodemp and "
                    "d2.bdchavedarf = d1.bdchavedarf) where d1.bdcodemp = " + IntToStr(prCodEmp) + " and " +
                    "d1.bdcodimp = " + IntToStr(prCodImp) + " and " + "d1.bdreferencia = " + IntToStr(prRefInt);
    if (prRefComp > 0) s += " and d1.bdrefpag = " + IntToStr(prRefComp);
    if (prTipoCalc > 0) s += " and d1.bdtipocalc = " + IntToStr(prTipoCalc);
    return s;
}

// One row is enough to answer true. The key comes from the arguments, not from the values set on
// the object.
bool TEXPORTACAOIMPOSTOSMGR::ImpostoJaPossuiBaixa(int prCodImp, int prCodEmp, int prRefInt, int prRefComp,
                                                  int prTipoCalc) {
    TSQLMGRDoPool q;
    q->CommandText(GetSQLImpostoJaPossuiBaixa(prCodImp, prCodEmp, prRefInt, prRefComp, prTipoCalc), 0);
    return !q->Eof();
}

}  // namespace ondrel
