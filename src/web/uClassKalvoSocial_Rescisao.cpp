/*
 * Supplies what the shared upload base needs to send termination reasons, terminations and
 * cancelled terminations: the SELECT, the map from columns to JSON keys, the special texts and the
 * key of each record. The row hooks read the current row of the class's own manager, so that
 * manager must stay on the record being sent. Saving a termination first sends its reason through
 * a nested upload. Deleting one sends the employee's vacation schedule again through another
 * nested upload. FDadosIniciais changes several steps: an initial load skips the nested reason and
 * uses a wider key.
 */
#include "web/uClassKalvoSocial_Rescisao.h"

#include <memory>

#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "contract/uPrepRescDBMGR.h"
#include "terminations/uRescisaoDBMGR.h"
#include "web/uClassKalvoSocial_Ferias.h"
#include "contract/uRH_COLCONDBMGR.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

namespace {

// Runs during static initialisation, so both uploads can be created by name without a set-up call.
// Each factory ignores the component it receives and builds the upload with a null owner, which
// leaves the returned unique_ptr as its only owner.
const bool kKalvoRescisaoRegistrado = [] {
    RegistraUploadKalvoSocial("TClassKalvoSocial_Rescisao", [](TComponent*) -> std::unique_ptr<IUploadKalvoSocial> {
        return std::make_unique<TClassKalvoSocial_Rescisao>(nullptr);
    });
    RegistraUploadKalvoSocial("TClassKalvoSocial_CancelaRescisao",
                              [](TComponent*) -> std::unique_ptr<IUploadKalvoSocial> {
                                  return std::make_unique<TClassKalvoSocial_CancelaRescisao>(nullptr);
                              });
    return true;
}();

}  // namespace

// ---- termination reasons

TClassKalvoSocial_MotivoRescisao::TClassKalvoSocial_MotivoRescisao(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "Motivos de rescisão", "json_motivo_rescisao.php"),
      FDAOMResc(TPrepRescMGR::CreateMgr(this, false)) {}

// A code read from the edit is remembered too. If the edit held 7 and is then emptied, the result
// stays 7 until Clear, and only then does the highest code of the table count.
int TClassKalvoSocial_MotivoRescisao::GetCodRescAtu() {
    if (!CodigoRescisao) return 0;
    if (CodigoRescisao->ValorInformado()) {
        FCodRescAtu = CodigoRescisao->ValorInteger();
    } else if (FCodRescAtu == 0) {
        TSQLMGRDoPool q;
        q->CommandText("select MAX(BDCODPRES) BDCODPRES from KRH_BASE_TPREPRESC", 0);
        // MAX without grouping returns one row even for an empty table, with a null in it, so the
        // null test is needed beside IsEmpty. The resulting 0 also means "nothing remembered", and
        // the next call asks the table again.
        FCodRescAtu = q->IsEmpty() || q->FN("BDCODPRES").IsNull() ? 0 : q->FN("BDCODPRES").AsInteger();
    }
    return FCodRescAtu;
}

// With the edit present, FFiltroSQL is ignored, even when the edit is empty. The termination
// upload passes its reason through FFiltroSQL, which therefore works only while CodigoRescisao is
// null. The method is not const because GetCodRescAtu may remember a code.
std::string TClassKalvoSocial_MotivoRescisao::GetFiltroSelecao() {
    if (CodigoRescisao) return " pr.BDCODPRES = " + IntToStr(GetCodRescAtu());
    return FFiltroSQL;
}

// Uses the condition stored by AbreRegistros, not the current state of the edit. Called before
// AbreRegistros has run, it selects every reason.
std::string TClassKalvoSocial_MotivoRescisao::GetSQLRegistros() const {
    return "select pr.BDCODPRES, pr.BDDESCPRES, pr.BDINIPRES, pr.BDESTPRES, pr.BDAVPREPRES "
           "from KRH_BASE_TPREPRESC pr" +
           (Trim(FFiltroAtual).empty() ? std::string() : " where " + FFiltroAtual) + " order by pr.BDCODPRES";
}

TClientDataSet& TClassKalvoSocial_MotivoRescisao::AbreRegistros() {
    // Must come before GetSQLRegistros, which reads FFiltroAtual; in the other order the SELECT
    // would carry the condition of the previous opening.
    FFiltroAtual = GetFiltroSelecao();
    const std::string sql = GetSQLRegistros();
    SalvaTextoArquivoProjeto("KalvoSocial_MotivosRescisao.sql", sql);
    FDAOMResc->CommandText(sql, 0);
    return *FDAOMResc->GetInstanceFactory();
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_MotivoRescisao::GetCamposJSON() const {
    return {{"BDCODPRES", "motivoId"},
            {"BDDESCPRES", "descricao"},
            {"BDINIPRES", "iniciativa"},
            {"BDESTPRES", "estabilidade"},
            {"BDAVPREPRES", "tipoAviso"}};
}

TDAOFactory& TClassKalvoSocial_MotivoRescisao::GetMgrRegistros() { return *FDAOMResc; }

// Only a save with a current row is checked; a deletion passes even without a description. A
// description made of spaces counts as missing, and the reason is then reported by its code and
// refused.
bool TClassKalvoSocial_MotivoRescisao::VerificaInconsistencias(TTypeNotifyKalvoSocial prTipo) {
    if (prTipo != tnkalvoGravacao || FDAOMResc->Eof()) return true;
    if (!Trim(FDAOMResc->FN("BDDESCPRES").AsString()).empty()) return true;
    AddErro("[" + GetDescricao() + "] Descrição não informada: Rescisão " + FDAOMResc->FN("BDCODPRES").AsString() +
            ". Registro não será enviado para o KALVO Social");
    return false;
}

// Outside the initial load nothing is queued. The update is added to FListaGravaCadastro and not
// executed here.
void TClassKalvoSocial_MotivoRescisao::OnBeforeExecuteGravacaoRegistro() {
    // the reason sent, not every reason, is the one enabled on the web
    if (FDadosIniciais)
        FListaGravaCadastro.push_back("update KRH_BASE_TMOTRESC_KALVO set BDKALVO = 'TRUE' where BDCODPRES = " +
                                      IntToStr(FDAOMResc->FN("BDCODPRES").AsInteger()) + ";");
}

// With client code 12 and reason 5 the key is "MRESC.12.5". Reasons have no company, so the client
// code takes that place.
std::string TClassKalvoSocial_MotivoRescisao::GetChaveIndArq() {
    return "MRESC." + IntToStr(WP_PERSONALIZACAO_CODIGO) + "." + FDAOMResc->FN("BDCODPRES").AsString();
}

// Turns the stored text into a digit: " true " gives "1", while "FALSE", an empty text or anything
// else gives "0". The result is true only when prTexto was set here.
bool TClassKalvoSocial_MotivoRescisao::NotifyEventKalvoSocialItem(const std::string&, const std::string& prChave,
                                                                  std::string& prTexto, TTypeNotifyKalvoSocial) {
    if (prChave != "estabilidade") return false;
    prTexto = UpperCase(Trim(prTexto)) == "TRUE" ? "1" : "0";
    return true;
}

// ---- terminations

TClassKalvoSocial_Rescisao::TClassKalvoSocial_Rescisao(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "Rescisões", "json_rescisao.php"),
      FDAOResc(TRescisaoMGR::CreateMgr(this, trcNormal, false, false)),
      FClassKalvoSocialMSit(new TClassKalvoSocial_MotivoRescisao(this)),
      FClassKalvoSocialFer(new TClassKalvoSocial_EscalaFerias(this)) {
    (void)kKalvoRescisaoRegistrado;
}

// The nested uploads keep an origin of their own, so it is passed on; otherwise the reason and the
// schedule would go out under a different origin from the termination.
void TClassKalvoSocial_Rescisao::SetOrigem(const std::string& prOrigem) {
    TClassKalvoSocial::SetOrigem(prOrigem);
    FClassKalvoSocialMSit->SetOrigem(prOrigem);
    FClassKalvoSocialFer->SetOrigem(prOrigem);
}

// Each pair holds a flag and the text that belongs to it. Both are evaluated before FiltroEdits is
// called, so EditInteiro runs even for an edit that is null or empty.
std::string TClassKalvoSocial_Rescisao::GetFiltroSelecao() const {
    return FiltroEdits("resc.BDCODEMP",
                       {{EditInformado(CodigoColaborador), " and resc.BDCODCOL = " + EditInteiro(CodigoColaborador)},
                        {EditInformado(CodigoMotivo), " and resc.BDCODPRES = " + EditInteiro(CodigoMotivo)}});
}

// The left join keeps a termination whose company has no row in TEMPRESAS. Company 3 with web code
// 40 is sent as 40, and with a null web code as 3. BDCODEMP stays in the SELECT because the record
// key uses it.
std::string TClassKalvoSocial_Rescisao::GetSQLRegistros() const {
    const std::string f = GetFiltroSelecao();
    return "select resc.BDCODEMP, coalesce(EMP.BDCODWEB, resc.BDCODEMP) BDCODEMPKALVO, resc.BDCODCOL, "
           "resc.BDDATARESCISAO, resc.BDCODPRES, resc.BDDATAAVPREVIO, resc.BDPROJECAOAVISO "
           "from KRH_EMP_TRESCISAO resc left join TEMPRESAS EMP on (EMP.BDCODEMP = resc.BDCODEMP)" +
           (Trim(f).empty() ? std::string() : " where " + f) + " order by resc.BDCODEMP, resc.BDCODCOL";
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Rescisao::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"},       {"BDCODCOL", "funcionarioId"},
            {"BDDATARESCISAO", "dataDesligamento"}, {"BDCODPRES", "motivoId"},
            {"BDDATAAVPREVIO", "avisoPrevioData"},  {"BDPROJECAOAVISO", "projecaoAviso"}};
}

TDAOFactory& TClassKalvoSocial_Rescisao::GetMgrRegistros() { return *FDAOResc; }

namespace {

// A date column as "yyyy-mm-dd"; "null" when empty.
std::string RescisaoKalvoData(TField& prCampo) {
    // Besides null, a date value of zero or less counts as empty. The result is then the word
    // null, not an empty string.
    if (prCampo.IsNull() || prCampo.AsDateTime().Val <= 0) return "null";
    return FormatDateTime("yyyy-mm-dd", prCampo.AsDateTime());
}

}  // namespace

// The three dates are read again from the column, so their format does not depend on how prTexto
// was written.
bool TClassKalvoSocial_Rescisao::NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave,
                                                            std::string& prTexto, TTypeNotifyKalvoSocial) {
    if (prChave != "dataDesligamento" && prChave != "avisoPrevioData" && prChave != "projecaoAviso") return false;
    prTexto = RescisaoKalvoData(FDAOResc->FN(prColuna));
    return true;
}

// Answers two of the three keys of GetCamposOutros; clienteId is left to the caller by returning
// false. The value of rescisaoData comes from the same column as dataDesligamento, so the two
// agree.
bool TClassKalvoSocial_Rescisao::NotifyEventKalvoSocialOutros(const std::string& prChave, std::string& prTexto,
                                                              TTypeNotifyKalvoSocial) {
    if (prChave == "sistemaId") {
        prTexto = "52";
        return true;
    }
    if (prChave == "rescisaoData") {
        prTexto = RescisaoKalvoData(FDAOResc->FN("BDDATARESCISAO"));
        return true;
    }
    return false;
}

// Sends the reason ahead of the termination that refers to it by motivoId. A null or zero reason
// has nothing to send, and an initial load does not repeat the reason for each termination.
void TClassKalvoSocial_Rescisao::OnBeforeExecuteGravacaoRegistro() {
    if (FDadosIniciais) return;
    const int motivo = FDAOResc->FN("BDCODPRES").IsNull() ? 0 : FDAOResc->FN("BDCODPRES").AsInteger();
    if (motivo == 0) return;
    // The nested upload is reused for every termination, so the condition is replaced each time.
    // It and the batch flag must be set before GravaTabelaKalvoSocial, so that just this reason
    // goes, in the termination's batch.
    FClassKalvoSocialMSit->FFiltroSQL = " pr.BDCODPRES = " + IntToStr(motivo);
    FClassKalvoSocialMSit->FEnvioEmLote = true;
    FClassKalvoSocialMSit->GravaTabelaKalvoSocial();
}

namespace {

// After a deletion on the web the employee's vacation schedule goes again. The company and the
// employee come from the deleting screen's edits, else from its dataset's row, else from the
// termination manager's current row; with the manager's row the schedule goes even without a
// company found.
void ReenviaEscalaFerias(TClassKalvoSocial_EscalaFerias& prEscala, const std::vector<TComponent*>& prCampos,
                         TClientDataSet* prExclusao, TDAOFactory& prResc, bool prSemTesteVazio) {
    // The three sources are alternatives, not a chain: a list of edits that lacks the company does
    // not fall back to the dataset or to the manager.
    std::string emp, col;
    bool daRescisao = false;
    if (!prCampos.empty()) {
        for (TComponent* c : prCampos) {
            auto* ed = dynamic_cast<TEdit*>(c);
            // The first two characters of the component name are a prefix, so "edCODEMP" is
            // compared as "CODEMP". Shorter names are skipped because substr(2) would throw for
            // them.
            if (!ed || ed->Name.size() < 2) continue;
            const std::string nome = UpperCase(ed->Name.substr(2));
            if (nome == "CODEMP") emp = "BDCODEMP = " + Trim(ed->Text());
            if (nome == "CODCOL") col = "BDCODCOL = " + Trim(ed->Text());
            if (!emp.empty() && !col.empty()) break;
        }
    } else if (prExclusao && prExclusao->Active() && !prExclusao->IsEmpty() && !prExclusao->Eof()) {
        for (int i = 0; i < prExclusao->FieldCount(); ++i) {
            TField& f = prExclusao->Fields(i);
            const std::string nome = UpperCase(f.FieldName());
            if (nome == "BDCODEMP") emp = "BDCODEMP = " + IntToStr(f.AsInteger());
            if (nome == "BDCODCOL") col = "BDCODCOL = " + IntToStr(f.AsInteger());
            if (!emp.empty() && !col.empty()) break;
        }
    } else {
        TClientDataSet* d = prResc.GetInstanceFactory();
        // Both columns must exist in the open row, so this source gives the company and the
        // employee together or neither.
        if (d && d->Active() && !d->IsEmpty() && !d->Eof() && d->FindField("BDCODEMP") && d->FindField("BDCODCOL")) {
            emp = "BDCODEMP = " + IntToStr(d->FieldByName("BDCODEMP").AsInteger());
            col = "BDCODCOL = " + IntToStr(d->FieldByName("BDCODCOL").AsInteger());
            daRescisao = true;
        }
    }
    // An employee alone is not enough: with the company empty, the function returns before
    // touching prEscala.
    if (emp.empty() && !(prSemTesteVazio && daRescisao)) return;
    // The schedule upload lives on between deletions, so all three filters are written each time,
    // even when col is empty; a leftover would point to the employee of an earlier deletion.
    prEscala.FiltroEmp = emp;
    prEscala.FiltroCol = col;
    prEscala.FiltroRef = GetRefMicro();
    prEscala.GravaTabelaKalvoSocial();
}

}  // namespace

// FDAOResc is only the last source, but when it is used it must still stand on the deleted
// termination.
void TClassKalvoSocial_Rescisao::OnAfterExecuteExclusaoRegistro() {
    ReenviaEscalaFerias(*FClassKalvoSocialFer, FFieldsContainer, FDAOExclusao, *FDAOResc, false);
}

// For company 3 and employee 15 the key is "RESC.3.15". In the initial load it is "RESC.3.%", the
// same for every termination of the company.
std::string TClassKalvoSocial_Rescisao::GetChaveIndArq() {
    if (FDadosIniciais) return "RESC." + FDAOResc->FN("BDCODEMP").AsString() + ".%";
    return "RESC." + FDAOResc->FN("BDCODEMP").AsString() + "." + FDAOResc->FN("BDCODCOL").AsString();
}

TClassKalvoSocial_CancelaRescisao::TClassKalvoSocial_CancelaRescisao(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "Cancelamento de rescisão", "json_cancela_desligamento.php"),
      FDAOCol(TRH_COLCONMGR::CreateMgr(this, false, false)),
      FClassKalvoSocialFer(new TClassKalvoSocial_EscalaFerias(this)),
      FDAOResc(TRescisaoMGR::CreateMgr(this, trcNormal, false, false)) {}

void TClassKalvoSocial_CancelaRescisao::SetOrigem(const std::string& prOrigem) {
    TClassKalvoSocial::SetOrigem(prOrigem);
    FClassKalvoSocialFer->SetOrigem(prOrigem);
}

// Here the termination manager is not the one that supplies the records. A caller that relies on
// its row has to open and position it through GetMgrRescisao.
void TClassKalvoSocial_CancelaRescisao::OnAfterExecuteExclusaoRegistro() {
    ReenviaEscalaFerias(*FClassKalvoSocialFer, FFieldsContainer, FDAOExclusao, *FDAOResc, true);
}

// The condition goes in parentheses so that an "or" inside it cannot bring in companies not
// enabled for the web. In the initial load the web id is a null cast to integer, which keeps the
// column and its type in the result.
std::string TClassKalvoSocial_CancelaRescisao::GetSQLDados(bool prDadosIniciais, const std::string& prFiltro) {
    return "select COL.BDCODEMP, coalesce(EMP.BDCODWEB, COL.BDCODEMP) BDCODEMPKALVO, COL.BDCODCOL, " +
           std::string(prDadosIniciais ? "cast(null as integer) BDIDKALVO" : "COL.BDIDKALVO") +
           " from KRH_EMP_TCOLCON COL join TEMPRESAS EMP on (EMP.BDCODEMP = COL.BDCODEMP) where "
           "upper(trim(EMP.BDKALVO)) = 'TRUE'" +
           (Trim(prFiltro).empty() ? std::string() : " and (" + prFiltro + ")") +
           " order by COL.BDCODEMP, COL.BDCODCOL";
}

// A company edit takes precedence over FFiltroSQL even when nothing is chosen in it; the result is
// then empty. The employee only narrows a chosen company and is ignored without one.
std::string TClassKalvoSocial_CancelaRescisao::GetFiltroSelecao() const {
    if (!FCodEmp) return FFiltroSQL;
    const std::string emp = FCodEmp->GetSQLMultiSelectString("COL.BDCODEMP");
    if (emp.empty()) return "";
    std::string f = " " + emp;
    if (CodigoColaborador && CodigoColaborador->ValorInformado())
        f += " and COL.BDCODCOL = " + IntToStr(CodigoColaborador->ValorInteger());
    return f;
}

// An empty condition counts as no selection, because GetSQLDados would turn it into every contract
// of the enabled companies.
bool TClassKalvoSocial_CancelaRescisao::TemSelecao() const { return !Trim(GetFiltroSelecao()).empty(); }

std::string TClassKalvoSocial_CancelaRescisao::GetSQLEndpoint() const {
    return GetSQLDados(FDadosIniciais, GetFiltroSelecao());
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_CancelaRescisao::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"}, {"BDCODCOL", "funcionarioId"}};
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_CancelaRescisao::GetCamposExclusao() const {
    return {{"BDCODEMP", "empresaId"}, {"BDCODCOL", "funcionarioId"}};
}

TDAOFactory& TClassKalvoSocial_CancelaRescisao::GetMgrRegistros() { return *FDAOCol; }

// The CANCRESC prefix keeps this key apart from the "RESC." key of the same employee, since both
// uploads use the same file type.
std::string TClassKalvoSocial_CancelaRescisao::GetChaveIndArq() {
    return "CANCRESC." + FDAOCol->FieldByName("BDCODEMP").AsString() + "." + FDAOCol->FieldByName("BDCODCOL").AsString();
}

}  // namespace ondrel
