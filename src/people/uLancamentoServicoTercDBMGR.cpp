/*
 * Reads and shows service entries of autonomous workers and triggers the eSocial table events tied
 * to them. The GetSQL builders only compose text; their partner methods run it through
 * CommandText, which replaces the result set this manager holds. FEmpresa, FTerceiro and FServico
 * are the shared state: setEditServico, Select_Servico or CarregaPanelInformacoes fills them, and
 * the consultations and CarregaPanel read them afterwards, so the keys must be set first. Methods
 * that take all their keys as parameters work on a temporary manager or a query of their own and
 * leave both the keys and the open result alone.
 */
#include "people/uLancamentoServicoTercDBMGR.h"

#include <memory>

#include "core/uControlesRH.h"
#include "framework/StdCtrls.h"
#include "framework/SysUtils.h"
#include "framework/uDataSnapUtil.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uString_QEV.h"
#include "people/uEventosTabelaESocial.h"

namespace ondrel {

namespace {
// The first three select lines of the entry consultations.
const char* const kLancServConsultaLinhas =
    "select terc.bdcodemp, terc.bdcodter, terc.bdcodserv, terc.bddataserv, terc.bdhoraserv, terc.bddatapagserv, "
    "terc.BDVALORSERV,"
    "        terc.BDCODTPCC, tcus.BDNOMCTA,"
    "        terc.bdcodtiposerv, tser.bddesctiposerv, terc.bdobsserv, terc.bdcodtipo ";
// Both joins expect the entry table under the alias terc. They are outer joins, so an entry with
// no cost centre or service type still appears, with those descriptions null. The cost centre
// needs the pair BDCODCENTRO and BDCODTPCC to match.
const char* const kLancServJoinsCentroTipo =
    " left outer join CENTROS_TPCC tcus on (tcus.bdcodcentro = Terc.bdcodcentro and tcus.BDCODTPCC = "
    "Terc.BDCODTPCC)"
    " left outer join TTipoServico tser on (tser.BDCODTIPOSERV = Terc.BDCODTIPOSERV)";

// A null panel is skipped, so a screen can pass just the panels it has.
void LancServPanel(TPanel* prPanel, const std::string& prTexto) {
    if (prPanel) prPanel->SetCaption(prTexto);
}
}  // namespace

// The outputs double as defaults: a caller passes its current keys and they survive where no
// master matches. If two masters of the same kind are listed, the later one wins.
void LeMestresServicoTerc(const TEdit_Codigo_Search& prEdit, int& prTerceiro, int& prEmpresa) {
    for (const TEditMasterItem& item : prEdit.EditsMaster()) {
        TEdit* master = item.EditMaster;
        auto* colcon = dynamic_cast<IEdit_ColCon*>(master);
        auto* colconRH = dynamic_cast<IEdit_Codigo_Search_RH*>(master);
        auto* qev = dynamic_cast<TEdit_Codigo_Search_QEV*>(master);
        auto* codigo = dynamic_cast<TEdit_Codigo_Padrao*>(master);
        // A worker master must pass all three casts before its code type is asked, while a company
        // master is recognised through the QEV edit alone. A null master fails every cast and is
        // passed over.
        if (colcon && colconRH && codigo && colconRH->GetTipoCodigo() == tcTerceiro)
            prTerceiro = codigo->ValorInteger();
        else if (qev && qev->TipoCodigo() == tcEmpresas)
            prEmpresa = qev->ValorInteger();
    }
}

// Puts the manager back to no company, worker, entry or edit. The edit pointer is just dropped,
// since its form owns it.
bool TLancamentoServicoMGR::Inicializa() {
    TLancamentoServico::Inicializa();
    FEmpresa = 0;
    FTerceiro = 0;
    FServico = 0;
    FEditServico = nullptr;
    return true;
}

void TLancamentoServicoMGR::PrepareGravacao() { CommandText("select first 0 * from KRH_BASE_TSERVTERC", 0); }

// The codes come from the server through a client that lives for this one call. A caller with
// several entries to store passes their total here and makes a single request.
int TLancamentoServicoMGR::GetChaveServicoTerc_Integracao(int prEmpresa, int prTerceiro, int prTotalRegistro) {
    std::unique_ptr<TRHMetodosClient> cliente = TDataSnapUtil::CriaMetodosClient(GetConexaoQEV());
    return cliente->GetChaveServicoTerc_Integracao(prEmpresa, prTerceiro, prTotalRegistro);
}

// Only -1 falls back to the stored key; 0 is searched as it stands. With FEmpresa = 3, the call
// (-1, 25) filters on company 3 and worker 25.
std::string TLancamentoServicoMGR::GetSQLConsulta(int prEmpresa, int prTerceiro) const {
    const int emp = prEmpresa == -1 ? FEmpresa : prEmpresa;
    const int ter = prTerceiro == -1 ? FTerceiro : prTerceiro;
    // The shared select lines end without a comma, so the extra columns start with one.
    // GetSQLConsultaEdit goes straight on to its from clause instead.
    return std::string(kLancServConsultaLinhas) + "         ,cid.bdcodcid,cid.bdnomcid,atv.bdcodatvm, atv.bddescatvm, tpl.bddescricao, " +
           " terc.bdnrdoc, terc.bdperciss, " + " terc.BDDATACONTABILIZACAO " + " from KRH_BASE_TSERVTERC terc" +
           kLancServJoinsCentroTipo + " left outer join tcidade cid on (terc.bdcodcid = cid.bdcodcid) " +
           " left outer join tatvmunicipal atv on (terc.bdcodatvm = atv.bdcodatvm) " +
           " left outer join TIPOS_LANCAMENTOS_PADRAO tpl on tpl.bdcodtipo = terc.bdcodtipo " +
           " where terc.bdCODEMP = " + IntToStr(emp) + " and terc.bdCODTER = " + IntToStr(ter) +
           " order by terc.BDCODSERV";
}

void TLancamentoServicoMGR::getConsulta(int prEmpresa, int prTerceiro) {
    CommandText(GetSQLConsulta(prEmpresa, prTerceiro), 0);
}

// Takes the keys from the fields alone, with no parameter to override them. Both ends of the
// between are included, so 202402 covers 1 to 29 February 2024. The bounds are spliced in as SQL
// text without quotes added here. The newest service comes first, and entries of the same day
// follow by code.
std::string TLancamentoServicoMGR::GetSQLConsultaEdit(int prReferencia) const {
    return std::string(kLancServConsultaLinhas) + " from KRH_BASE_TSERVTERC terc" + kLancServJoinsCentroTipo +
           " where terc.bdCODEMP = " + IntToStr(FEmpresa) + " and terc.bdCODTER = " + IntToStr(FTerceiro) +
           " and terc.bddataserv between " + TDateTime_QEV::GetDataPrimeiroDiaBD(prReferencia) + " and " +
           TDateTime_QEV::GetDataUltimoDiaBD(prReferencia) + " order by terc.bddataserv DESC, terc.BDCODSERV";
}

void TLancamentoServicoMGR::getConsultaEdit(int prReferencia) { CommandText(GetSQLConsultaEdit(prReferencia), 0); }

// An entry is identified by worker, company and code together, so FTerceiro and FEmpresa must be
// set before this is called.
std::string TLancamentoServicoMGR::GetSQLSelectServico(int prServico) const {
    return "select SERV.BDCODTER, SERV.BDCODEMP, SERV.BDCODSERV, SERV.BDCODCENTRO, SERV.BDCODTPCC, SERV.BDCODEMPPER, "
           "SERV.BDCODTERPER, SERV.BDCODSEQ, SERV.BDCODTIPOSERV, SERV.BDDATASERV, SERV.BDDATAPAGSERV, "
           "SERV.BDVALORSERV, SERV.BDHORASERV, SERV.BDDATABAIXA, SERV.BDOBSSERV, atv.bddescatvm BDDESCTIPOSERV, "
           "SERV.BDCODTIPO, SERV.BDPERCISS from KRH_BASE_TSERVTERC SERV  left outer join tcidade cid on "
           "(SERV.bdcodcid = cid.bdcodcid)  left outer join tatvmunicipal atv on (SERV.bdcodatvm = atv.bdcodatvm) "
           "where SERV.bdcodter = " +
           IntToStr(FTerceiro) + " and " + "SERV.bdcodemp = " + IntToStr(FEmpresa) + " and " +
           "SERV.bdcodserv = " + IntToStr(prServico);
}

void TLancamentoServicoMGR::SelectServico(int prServico) { CommandText(GetSQLSelectServico(prServico), 0); }

// The company and worker stay in the fields after the call, so later consultations that read them
// work on this pair too.
void TLancamentoServicoMGR::Select_Servico(int prEmpresa, int prTerceiro, int prServico) {
    FEmpresa = prEmpresa;
    FTerceiro = prTerceiro;
    SelectServico(prServico);
}

std::string TLancamentoServicoMGR::GetSQLServicoMes(int prReferencia) {
    return "Select * from KRH_BASE_TSERVTERC  where bddataserv between " +
           TDateTime_QEV::GetDataPrimeiroDiaBD(prReferencia) + " and " + TDateTime_QEV::GetDataUltimoDiaBD(prReferencia);
}

void TLancamentoServicoMGR::Select_ServicoMes(int prReferencia) { CommandText(GetSQLServicoMes(prReferencia), 0); }

// All four outputs are assigned whether or not the entry exists, so the caller need not initialise
// them. It gets no sign of which case applied.
void TLancamentoServicoMGR::getDadosServico(TComponent* prOwner, int prEmpresa, int prTerc, int prServ,
                                            int& prRefServico, TDateTime& prDataServico,
                                            TDateTime& prDataPgtoServico, TDateTime& prHoraServico) {
    (void)prOwner;   // the temporary manager is freed here, whoever would have owned it
    std::unique_ptr<TLancamentoServicoMGR> mgr(CreateMgr(nullptr, false));
    mgr->CommandText("select BDDATASERV, BDDATAPAGSERV, BDREFSERV, BDHORASERV from KRH_BASE_TSERVTERC where BDCODTER = " +
                         IntToStr(prTerc) + " and BDCODSERV = " + IntToStr(prServ) + " and BDCODEMP = " +
                         IntToStr(prEmpresa),
                     0);
    if (!mgr->IsEmpty()) {
        prDataServico = mgr->FN("BDDATASERV").AsDateTime();
        prDataPgtoServico = mgr->FN("BDDATAPAGSERV").AsDateTime();
        prHoraServico = mgr->FN("BDHORASERV").AsDateTime();
    } else {
        // The working competence is read as yyyymm: 202403 splits into "03" and "2024" and gives
        // the text 01/03/2024.
        const std::string ref = IntToStr(GetRefMicro());
        TDateTime_QEV data(nullptr, "01/" + ref.substr(4, 2) + "/" + ref.substr(0, 4));
        prDataServico = data.GetData();
        prDataPgtoServico = data.GetData();
        prHoraServico = TDateTime();
    }
    // Computed after both branches, so the month agrees with the date returned, stored or default.
    prRefServico = TDateTime_QEV::GetAnoMes(prDataServico);
}

// Runs on a pooled query, so the result set open in this manager keeps its contents and position.
// FEmpresa and FTerceiro play no part.
TDateTime TLancamentoServicoMGR::getDataPagamentoServico(int prEmpresa, int prAutonomo, int prServico) {
    TSQLMGRDoPool q;
    q->CommandText(std::string("select * from KRH_BASE_TSERVTERC tserv") + " where tserv.bdCODEMP = " +
                       IntToStr(prEmpresa) + " and tserv.BDCODTER = " + IntToStr(prAutonomo) +
                       " and tserv.BDCODSERV = " + IntToStr(prServico),
                   0);
    if (q->IsEmpty()) return TDateTime();
    return q->FieldByName("BDDATAPAGSERV").AsDateTime();
}

// Replaces this manager's open result set with the single entry named by the three key fields. The
// description columns BDNOMCTA and BDDESCTIPOSERV come from the joined tables, so the joins have
// to stay for those panels to fill.
void TLancamentoServicoMGR::CarregaPanel(TPanel* prDataServ, TPanel* prHoraServ, TPanel* prDataPagamento,
                                         TPanel* prTipoSer, TPanel* prCentroCusto, TPanel* prValor) {
    CommandText(std::string("select * from KRH_BASE_TSERVTERC tserv") +
                    " left outer join CENTROS_TPCC tcus on (tcus.bdcodcentro = tserv.bdcodcentro and tcus.BDCODTPCC = "
                    "tserv.BDCODTPCC)" +
                    " left outer join ttiposervico ttipo on (ttipo.bdcodtiposerv = tserv.bdcodtiposerv)" +
                    " where tserv.bdCODEMP = " + IntToStr(FEmpresa) + " and tserv.BDCODTER = " + IntToStr(FTerceiro) +
                    " and tserv.BDCODSERV = " + IntToStr(FServico),
                0);
    LancServPanel(prDataServ, FN("BDDATASERV").AsString());
    // Keeps the first five characters of the time text, so 14:30:00 shows as 14:30. An empty text
    // stays empty, as substr from position 0 is valid on it.
    LancServPanel(prHoraServ, FN("BDHORASERV").AsString().substr(0, 5));
    LancServPanel(prDataPagamento, FN("BDDATAPAGSERV").AsString());
    LancServPanel(prTipoSer, FN("BDDESCTIPOSERV").AsString());
    LancServPanel(prCentroCusto, FN("BDNOMCTA").AsString());
    // Tested here rather than through LancServPanel because the alignment is set as well as the
    // caption.
    if (prValor) {
        prValor->SetCaption(TString_QEV::GetStrToMascara(FN("BDVALORSERV").AsFloat(), 7, 2));
        prValor->SetAlignment(taRightJustify);
    }
}

// Stores the three keys before loading, since CarregaPanel takes no keys itself. They remain the
// manager's current entry afterwards.
void TLancamentoServicoMGR::CarregaPanelInformacoes(int prEmp, int prAut, int prServ, TPanel* prDataServ,
                                                    TPanel* prHoraServ, TPanel* prDataPagamento, TPanel* prTipoSer,
                                                    TPanel* prCentroCusto, TPanel* prValor) {
    FEmpresa = prEmp;
    FTerceiro = prAut;
    FServico = prServ;
    CarregaPanel(prDataServ, prHoraServ, prDataPagamento, prTipoSer, prCentroCusto, prValor);
}

// For callers without a manager at hand: the keys and the query belong to a temporary one that
// ends with the call, while the captions stay in the panels.
void TLancamentoServicoMGR::CarregaPanelInformacoesServico(TComponent* prOwner, int prEmp, int prAut, int prServ,
                                                           TPanel* prDataServ, TPanel* prHoraServ,
                                                           TPanel* prDataPagamento, TPanel* prTipoSer,
                                                           TPanel* prCentroCusto, TPanel* prValor) {
    (void)prOwner;   // the temporary manager is freed here, whoever would have owned it
    std::unique_ptr<TLancamentoServicoMGR> mgr(CreateMgr(nullptr, true));
    mgr->CarregaPanelInformacoes(prEmp, prAut, prServ, prDataServ, prHoraServ, prDataPagamento, prTipoSer,
                                 prCentroCusto, prValor);
}

// The keys are read at the moment of binding. Text typed later does not reach FServico by itself;
// binding the edit again reads it anew. Passing null unbinds the edit but keeps the previous keys.
void TLancamentoServicoMGR::setEditServico(TEdit* prEdit) {
    FEditServico = prEdit;
    SetCodEmpTer();
}

// An edit that is null, of another class or of another code type leaves the three keys untouched.
void TLancamentoServicoMGR::SetCodEmpTer() {
    auto* rh = dynamic_cast<IEdit_Codigo_Search_RH*>(FEditServico);
    auto* edit = dynamic_cast<TEdit_Codigo_Search*>(FEditServico);
    if (!rh || !edit) return;
    const TTypeCodeRH tipo = rh->GetTipoCodigo();
    if (tipo != tcServicoAutonomo && tipo != tcServicoAutonomoCadastro && tipo != tcServicoAutonomoFF) return;
    // Cleared first so that a blank edit means no entry instead of keeping the previous code. The
    // worker and company, by contrast, keep their values when no master supplies them.
    FServico = 0;
    if (!Trim(edit->Text()).empty()) FServico = edit->ValorInteger();
    LeMestresServicoTerc(*edit, FTerceiro, FEmpresa);
}

// The result does not depend on the reporting options: prAddIncons and the list decide only
// whether an error is added. A query of its own keeps this manager's result set intact.
bool TLancamentoServicoMGR::CadastroIncompleto(int prCodTer, const std::string& prNomTer, int prCompetencia,
                                               TInconsistencias_QEV* prInconsistencias, bool prAddIncons) {
    bool incompleto = true;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // The competence has to be in place before the command runs, because the rows are meant to be
    // those of that month.
    q->SetCompentencia(prCompetencia);
    q->CommandText("select * from VW_KRH_BASE_TTERC_VINC where bdcodcol = " + IntToStr(prCodTer) +
                       " and BDCODCLA is not null",
                   0);
    if (!q->IsEmpty()) {
        incompleto = false;
    } else if (prAddIncons && prInconsistencias) {
        std::string nome = prNomTer.empty() ? std::string() : prNomTer + " ";
        prInconsistencias->Add_Erro("Autônomo: " + IntToStr(prCodTer) + " " + nome +
                                        " com cadastro incompleto! Complete o cadastro para poder realizar o cálculo.",
                                    {}, true, nullptr, ciNenhum, "", "");
    }
    return incompleto;
}

// Runs the event on each call, with no check for an earlier one such as GeraEventoEstab makes. The
// list is handed over as a bare pointer and must stay alive until ExecuteTabela returns.
void TLancamentoServicoMGR::GeraEventoLotacao(int prCodEmp, int prCodCentro, int prCodTPCC, TDateTime prDataServ,
                                              TInconsistencias_QEV* prInconsistenciaDUD) {
    std::unique_ptr<TevtTabLotacaoMirto> evento(TevtTabLotacaoMirto::Cria(nullptr));
    evento->FCodigoEmpresa = prCodEmp;
    evento->FCodCentroCusto = prCodCentro;
    evento->FCodTpcc = prCodTPCC;
    evento->FDataEvento = prDataServ;
    evento->FInconformidade = prInconsistenciaDUD;
    evento->FAltPosteriores = true;
    evento->ExecuteTabela(false);
}

// Serves as an existence test, hence one row and no ordering. A file counts if it belongs to the
// company or to one whose bdcodmatriz is that company, and if its month is not later than that of
// prData; one from January therefore satisfies a March date.
std::string TLancamentoServicoMGR::GetSQLArquivoEstab(int prcodemp, int prPlano, int prCC, TDateTime prData) {
    // Without prCC the plan means nothing, so (prPlano 7, prCC 0) is treated as (0, 0).
    if (prCC == 0) prPlano = 0;
    std::string sql = " select first 1 arq.* from KRH_ESOCIAL_TARQUIVO arq  left outer join tempresas emp on "
                      "(arq.bdcodemp = emp.bdcodemp)  where ((emp.bdcodemp = " +
                      IntToStr(prcodemp) + ") or (emp.bdcodmatriz = " + IntToStr(prcodemp) + "))" +
                      " and arq.bdcodtipo = 2 and arq.bdrefarq <= " + IntToStr(TDateTime_QEV::GetAnoMes(prData)) +
                      " and bdstatus in (0,1,2) ";
    // prCC is compared with bdcodtpcc and prPlano with bdcodcentro: (prPlano 7, prCC 3) looks for
    // bdcodtpcc = 3 and bdcodcentro = 7. With prCC 0 both columns must be null, so a file made for
    // a cost centre does not count for the company as a whole.
    if (prCC != 0)
        sql += " and arq.bdcodtpcc = " + IntToStr(prCC) + " and arq.bdcodcentro = " + IntToStr(prPlano);
    else
        sql += " and arq.bdcodtpcc is null and arq.bdcodcentro is null";
    return sql;
}

void TLancamentoServicoMGR::GeraEventoEstab(int prcodcol, int prcodemp, int prPlano, int prCC, TDateTime prData,
                                            TInconsistencias_QEV* prInconsistenciaDUD) {
    (void)prcodcol;
    (void)prInconsistenciaDUD;
    // Repeated here because GetSQLArquivoEstab gets a copy: its own reset would not reach the
    // FCodCentroCusto set below.
    if (prCC == 0) prPlano = 0;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(GetSQLArquivoEstab(prcodemp, prPlano, prCC, prData), 0);
    // One matching file is enough to stop, so repeated calls for the same establishment do not
    // generate the event again once such a file is recorded.
    if (!q->IsEmpty()) return;
    std::unique_ptr<TevtTabEstabMirto> evento(TevtTabEstabMirto::Cria(nullptr));
    evento->FCodigoEmpresa = prcodemp;
    evento->FCodCentroCusto = prPlano;
    evento->FCodTpcc = prCC;
    evento->FDataEvento = prData;
    evento->FMostrarIncCadastro = true;
    evento->FAltPosteriores = true;
    evento->ExecuteTabela(false);
}

}  // namespace ondrel
