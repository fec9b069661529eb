/*
 * Builds the database queries, JSON column maps and queue keys for uploading preliminary
 * admissions and green-and-yellow contract entries to Kalvo. For an admission, AbreRegistros fixes
 * the condition and opens the query on FDAOAdmPreliminar; the hooks then read the current row of
 * that same manager, so its position is shared state. Before an admission is written, its job
 * function is sent through a nested upload into the same batch, and the eSocial receipt is looked
 * up separately. The contract class is simpler: its query works out its own condition, and no hook
 * converts values.
 */
#include "web/uClassKalvoSocial_Admissao.h"

#include <memory>

#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "people/uAdm_PreliminarDBMGR.h"
#include "people/uKRH_EMP_TVERDE_AMARELODBMGR.h"
#include "web/uClassKalvoSocial_Alteracoes.h"

namespace ondrel {

namespace {

// Passed to the base as the file-type code of the green-and-yellow entries, which have no
// kCodigoTipo of their own as the preliminary admissions do.
constexpr int kAdmissaoSemTipo = 999;

// Turns a condition into a suffix for a query that already has a where clause. The parentheses
// keep an "or" inside the condition from bypassing the BDKALVO test before it: "A or B" becomes "
// and (A or B)". A blank condition adds nothing, which leaves every row of the companies with
// BDKALVO true.
std::string AdmissaoOnde(const std::string& prFiltro) {
    return Trim(prFiltro).empty() ? std::string() : " and (" + prFiltro + ")";
}

// An unbound edit counts as 0, so callers can build SQL without testing the pointer.
int AdmissaoEdit(const TEdit_Codigo_Search* prEdit) { return prEdit ? prEdit->ValorInteger() : 0; }

}  // namespace

// ---- preliminary admissions

TClassKalvoSocial_AdmissaoPreliminar::TClassKalvoSocial_AdmissaoPreliminar(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "Admissão Preliminar", "json_admissao_preliminar.php"),
      FDAOAdmPreliminar(TAdm_PreliminarMGR::CreateMgr(this, false, false)),
      FClassKalvoSocialFuncao(new TClassKalvoSocial_Funcao(this)) {}

// The nested function upload has an origin of its own, so it must be given the same one here;
// otherwise the functions sent ahead of the admissions would keep their earlier origin.
void TClassKalvoSocial_AdmissaoPreliminar::SetOrigem(const std::string& prOrigem) {
    TClassKalvoSocial::SetOrigem(prOrigem);
    FClassKalvoSocialFuncao->SetOrigem(prOrigem);
}

// Gives the employee code to narrow by: 0 without the edit, the edit's number when it holds one,
// else the company's highest preliminary admission code. The result stays in FCodColAtu, so a
// later call with an empty edit answers the remembered code without a query; only a remembered 0
// makes it read again.
int TClassKalvoSocial_AdmissaoPreliminar::GetCodColAtu() {
    if (!CodigoColaborador) return 0;
    if (CodigoColaborador->ValorInformado()) return FCodColAtu = CodigoColaborador->ValorInteger();
    if (FCodColAtu == 0) {
        TSQLMGRDoPool q;
        q->CommandText("select MAX(BDCODCOL) BDCODCOL from KRH_EMP_TCOL_ADMPREL where BDCODEMP = " +
                           IntToStr(AdmissaoEdit(FCodEmp)),
                       0);
        // MAX over no rows still returns one row holding null, so the null test is what gives 0
        // for a company without preliminary admissions.
        FCodColAtu = q->IsEmpty() || q->FN("BDCODCOL").IsNull() ? 0 : q->FN("BDCODCOL").AsInteger();
    }
    return FCodColAtu;
}

// Without the company edit the condition is FFiltroSQL as given. With it, an empty multi-selection
// returns an empty condition and the employee edit is ignored, so the query covers all Kalvo
// companies. Otherwise the selected companies are narrowed to one employee code whenever
// CodigoColaborador is bound, even if that edit is empty, because GetCodColAtu then supplies the
// highest code.
std::string TClassKalvoSocial_AdmissaoPreliminar::GetFiltroSelecao() {
    if (!FCodEmp) return FFiltroSQL;
    const std::string emp = FCodEmp->GetSQLMultiSelectString("C.BDCODEMP");
    if (emp.empty()) return "";
    std::string f = " " + emp;
    if (CodigoColaborador) f += " and C.BDCODCOL = " + IntToStr(GetCodColAtu());
    return f;
}

// Uses the condition stored in FFiltroAtual rather than working it out, since GetFiltroSelecao may
// update FCodColAtu and cannot run in a const method. Called before AbreRegistros, it has no
// condition; called later, it repeats the one from the last opening.
std::string TClassKalvoSocial_AdmissaoPreliminar::GetSQLRegistros() const {
    // What the short registration does not keep (admission type, salary, experience period, class
    // of contract, e-mail, the qualification texts) is the contract's of the same code, in force at
    // the competence month, once the contract exists; the function comes from its latest link row.
    const std::string ref = IntToStr(GetRefMicro());
    // Joins the newest row of a monthly table not later than the reference month: with rows at 10,
    // 20 and 30 and a reference of 25, the row at 20 is taken. The date test sits in the join
    // condition, so an admission with no such row is kept, with nulls in those columns.
    auto ultima = [&](const std::string& prTabela, const std::string& prAlias) {
        return " left join " + prTabela + " " + prAlias + " on (" + prAlias + ".BDCODEMP = C.BDCODEMP and " + prAlias +
               ".BDCODCOL = C.BDCODCOL and " + prAlias + ".BDREFCOL = (select max(X.BDREFCOL) from " + prTabela +
               " X where X.BDCODEMP = C.BDCODEMP and X.BDCODCOL = C.BDCODCOL and X.BDREFCOL <= " + ref + "))";
    };
    // The contract tables are left-joined because a preliminary admission may exist before its
    // contract. The company goes out under BDCODWEB, or its local code when that is null. In the
    // initial export BDIDKALVO is a typed null, so the column exists but carries no web id. The
    // message and orientation come from the row with the highest BDCODQC, and the function link,
    // unlike the monthly tables, has no upper date limit.
    return "select C.BDCODEMP, coalesce(EMP.BDCODWEB, C.BDCODEMP) BDCODEMPKALVO, C.BDCODCOL, " +
           std::string(FDadosIniciais ? "cast(null as integer)" : "C.BDIDKALVO") +
           " BDIDKALVO, C.BDTIPOCADASTRO, C.BDCODCLA, C.BDNOMCOL, C.BDDATANASCCOL, C.BDDATAADMCOL, C.BDCPFCOL, "
           "C.BDPISCOL, C.BDMATRICULA, C.BDRECIBO, C.BDSTATUSQC, COL.BDADMCOMPLETA, VD.BDCODPLAFUC, VD.BDCODTFUC, "
           "AD.BDTIPOADMCOL, AD.BDFICHAREGANT BDMATANT, FG.BDCATEGORIAESOCIAL, TC.BDTIPOCOL, AD.BDSALINICOL, "
           "AD.BDCODTIPOCONTRATO, AD.BDDIASPRAZO1COL, AD.BDDATAFIMPRAZO1COL, CAD.BDEMAILCOL BDEMAIL, "
           "(select first 1 QC.BDMENSAGEMQC from KRH_EMP_TCOLCON_QC QC where QC.BDCODEMP = C.BDCODEMP and "
           "QC.BDCODCOL = C.BDCODCOL order by QC.BDCODQC desc) BDMENSAGEMQC, "
           "(select first 1 QC.BDORIENTACAOQC from KRH_EMP_TCOLCON_QC QC where QC.BDCODEMP = C.BDCODEMP and "
           "QC.BDCODCOL = C.BDCODCOL order by QC.BDCODQC desc) BDORIENTACAOQC "
           "from KRH_EMP_TCOL_ADMPREL C join TEMPRESAS EMP on (EMP.BDCODEMP = C.BDCODEMP) "
           "left join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = C.BDCODEMP and COL.BDCODCOL = C.BDCODCOL) "
           "left join KRH_EMP_TCOL_ADM AD on (AD.BDCODEMP = C.BDCODEMP and AD.BDCODCOL = C.BDCODCOL)" +
           ultima("KRHF_EMP_TCOLCON_FGTSGPS", "FG") + ultima("KRHF_EMP_TCOL_CALC", "TC") +
           ultima("KRH_EMP_TCOLCON_CAD", "CAD") +
           " left join KRH_EMP_TCOL_VINCDIA VD on (VD.BDCODEMP = C.BDCODEMP and VD.BDCODCOL = C.BDCODCOL and "
           "VD.BDDATACOL = (select max(X.BDDATACOL) from KRH_EMP_TCOL_VINCDIA X where X.BDCODEMP = C.BDCODEMP and "
           "X.BDCODCOL = C.BDCODCOL)) where upper(EMP.BDKALVO) = 'TRUE'" +
           AdmissaoOnde(FFiltroAtual) + " order by C.BDCODEMP, C.BDCODCOL";
}

// The order matters: the condition is stored first because GetSQLRegistros reads it from
// FFiltroAtual. The finished SQL is also saved to a text file before it runs, so the text is there
// to consult even if the query fails.
TClientDataSet& TClassKalvoSocial_AdmissaoPreliminar::AbreRegistros() {
    FFiltroAtual = GetFiltroSelecao();
    const std::string sql = GetSQLRegistros();
    SalvaTextoArquivoProjeto("AdmPreliminarKalvoSocial1.sql", sql);
    FDAOAdmPreliminar->CommandText(sql, 0);
    return *FDAOAdmPreliminar->GetInstanceFactory();
}

// Column names must match the names the query gives, among them the aliases BDCODEMPKALVO,
// BDMATANT and BDEMAIL, so rename both together. The values of tipoColaborador, tipoAdmissao and
// classeId do not go out as stored: NotifyEventKalvoSocialItem replaces them.
std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_AdmissaoPreliminar::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"},
            {"BDCODCOL", "vId"},
            {"BDIDKALVO", "id"},
            {"BDTIPOCADASTRO", "tipoColaborador"},
            {"BDTIPOADMCOL", "tipoAdmissao"},
            {"BDCODCLA", "classeId"},
            {"BDNOMCOL", "nome"},
            {"BDMATANT", "matriculaAnterior"},
            {"BDDATANASCCOL", "nascimentoData"},
            {"BDDATAADMCOL", "admissaoData"},
            {"BDCPFCOL", "cpf"},
            {"BDPISCOL", "pis"},
            {"BDMATRICULA", "matriculaESocial"},
            {"BDCATEGORIAESOCIAL", "categoriaeSocialId"},
            {"BDCODTFUC", "funcaoId"},
            {"BDTIPOCOL", "tipo"},
            {"BDSALINICOL", "salario"},
            {"BDCODTIPOCONTRATO", "contratoTipoId"},
            {"BDDIASPRAZO1COL", "prazoExperiencia"},
            {"BDDATAFIMPRAZO1COL", "fimPrazoExperiencia"},
            {"BDRECIBO", "numeroRecibo"},
            {"BDDTINTEGRACAO", "dataIntegracao"},
            {"BDSTATUSQC", "status"},
            {"BDMENSAGEMQC", "observacao"},
            {"BDORIENTACAOQC", "orientacao"},
            {"BDDADCAD", "preenchimentoDadosCadastrais"},
            {"BDEMAIL", "email"},
            {"BDADMCOMPLETA", "vFuncionarioContribuinteId"}};
}

TDAOFactory& TClassKalvoSocial_AdmissaoPreliminar::GetMgrRegistros() { return *FDAOAdmPreliminar; }

// Reads the current row, giving 0 for a column that is absent or null, so callers cannot tell
// these cases from a stored 0.
int TClassKalvoSocial_AdmissaoPreliminar::Inteiro(const char* prCampo) {
    TField* f = FDAOAdmPreliminar->FindField(prCampo);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

// Picks the most recent return for the employee; the time is the second sort key so that two
// returns on the same day are still ordered.
std::string TClassKalvoSocial_AdmissaoPreliminar::GetSQLRecibo(int prCodEmp, int prCodCol) {
    return std::string(" SELECT FIRST 1     X.BDRECIBO,      X.BDDATARETORNO  FROM KRH_ESOCIAL_TARQUIVO X  WHERE      "
                       "X.BDSTATUS  = 2 AND      X.BDCODEMP  = ") +
           IntToStr(prCodEmp) + " AND " + "     X.BDCODCOL  = " + IntToStr(prCodCol) + " AND " +
           "     X.BDCODTIPO = 23 " + " ORDER BY " + "     X.BDDATARETORNO DESC, " + "     X.BDHORARETORNO DESC ";
}

// Works on a manager of its own, so the records being sent stay on their current row. Both values
// are cleared first; without that, an admission with no accepted event would go out with the
// previous row's receipt.
void TClassKalvoSocial_AdmissaoPreliminar::SetReciboDataIntegracaoeSocial() {
    FRecibo.clear();
    FDataIntegracao.clear();
    std::unique_ptr<TSQLMGR> q(TDAOFactory::Create<TSQLMGR>(nullptr, "dmRHEmpresaConsulta"));
    q->CommandText(GetSQLRecibo(Inteiro("BDCODEMP"), Inteiro("BDCODCOL")), 0);
    if (q->IsEmpty()) return;
    FRecibo = q->FN("BDRECIBO").IsNull() ? "" : q->FN("BDRECIBO").AsString();
    FDataIntegracao = q->FN("BDDATARETORNO").IsNull() ? "" : q->FN("BDDATARETORNO").AsString();
}

void TClassKalvoSocial_AdmissaoPreliminar::OnBeforeExecuteGravacaoRegistro() {
    // the function goes first, in the initial export as well
    const int plano = Inteiro("BDCODPLAFUC"), fuc = Inteiro("BDCODTFUC");
    // A null or missing plan or function reads as 0 and skips the nested send, while the admission
    // itself still goes.
    if (plano == 0 || fuc == 0) return;
    FClassKalvoSocialFuncao->FCodEmp = FCodEmp;
    FClassKalvoSocialFuncao->FCodEmpresa = Inteiro("BDCODEMP");
    FClassKalvoSocialFuncao->FCodPlano_Manual = plano;
    FClassKalvoSocialFuncao->FCodFuc_Manual = fuc;
    // Makes the function's body join the batch being built, ahead of this admission, instead of
    // forming a batch of its own. The manual plan and function codes are set again for each row
    // because the one nested object serves all rows.
    FClassKalvoSocialFuncao->FEnvioEmLote = true;
    FClassKalvoSocialFuncao->GravaTabelaKalvoSocial();
}

// The third part is the web id: company 1, employee 57 and id 900 give "ADMPREL.1.900.57". In the
// initial export it is "%", and with a null id it is left empty, as in "ADMPREL.1..57".
std::string TClassKalvoSocial_AdmissaoPreliminar::GetChaveIndArq() {
    const std::string emp = IntToStr(Inteiro("BDCODEMP")), col = IntToStr(Inteiro("BDCODCOL"));
    TField* id = FDAOAdmPreliminar->FindField("BDIDKALVO");
    if (FDadosIniciais || !id) return "ADMPREL." + emp + ".%." + col;
    return "ADMPREL." + emp + "." + (id->IsNull() ? std::string() : id->AsString()) + "." + col;
}

// Decides by the JSON key and ignores the column. Both tipoColaborador and classeId derive from
// BDCODCLA, so BDTIPOCADASTRO only provides the map entry: class 9 gives "1" and "3", class 5
// gives "0" and "2". A null class reads as 0 and gives "0" for both.
bool TClassKalvoSocial_AdmissaoPreliminar::NotifyEventKalvoSocialItem(const std::string&, const std::string& prChave,
                                                                      std::string& prTexto, TTypeNotifyKalvoSocial) {
    if (prChave == "tipoColaborador") {
        const int c = Inteiro("BDCODCLA");
        prTexto = c == 2 || c == 9 || c == 10 || c == 12 ? "1" : "0";
        return true;
    }
    if (prChave == "classeId") {
        switch (Inteiro("BDCODCLA")) {
            case 4: case 9: prTexto = "3"; break;
            case 5: case 12: prTexto = "2"; break;
            case 7: prTexto = "1"; break;
            case 8: case 10: prTexto = "4"; break;
            default: prTexto = "0"; break;
        }
        return true;
    }
    if (prChave == "tipoAdmissao") {
        const int t = Inteiro("BDTIPOADMCOL");
        // Types 1 to 7 move down by one, so 1 becomes "0" and 7 becomes "6"; anything else,
        // including a null read as 0, becomes "9".
        prTexto = t < 1 || t > 7 ? "9" : IntToStr(t - 1);
        return true;
    }
    return false;
}

// Each of the two keys runs the receipt query again, so neither depends on the other being asked
// first. With no accepted event the answer is still true with an empty text, which makes the value
// an empty text and not null.
bool TClassKalvoSocial_AdmissaoPreliminar::NotifyEventKalvoSocialOutros(const std::string& prChave,
                                                                        std::string& prTexto, TTypeNotifyKalvoSocial) {
    if (prChave != "numeroRecibo" && prChave != "dataIntegracao") return false;
    SetReciboDataIntegracaoeSocial();
    prTexto = prChave == "numeroRecibo" ? FRecibo : FDataIntegracao;
    return true;
}

// ---- green-and-yellow contracts

TClassKalvoSocial_Contrato_Verde_Amarelo_Lancamento::TClassKalvoSocial_Contrato_Verde_Amarelo_Lancamento(
    TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kAdmissaoSemTipo, "Lançamentos dos contratos verde e amarelo",
                        "json_verde_amarelo.php"),
      FDAOContratoVerdeAmarelo(TKRH_EMP_TVERDE_AMARELOMGR::CreateMgr(this, false, false)) {}

// Replaces the manager and unbinds the employee and contract edits, so a reference taken earlier
// from GetMgrRegistros is no longer valid. FCodEmp and FFiltroSQL keep their values.
void TClassKalvoSocial_Contrato_Verde_Amarelo_Lancamento::Clear() {
    delete FDAOContratoVerdeAmarelo;
    FDAOContratoVerdeAmarelo = TKRH_EMP_TVERDE_AMARELOMGR::CreateMgr(this, false, false);
    CodigoColaborador = nullptr;
    CodigoContrato = nullptr;
}

// With 0 the answer is the highest contract of the employee in the bound edits: contracts 1, 2 and
// 3 give 3, and none gives 0. It is queried on each call, so a contract added in between is seen.
int TClassKalvoSocial_Contrato_Verde_Amarelo_Lancamento::GetContratoAtual(int prCodAtual) const {
    if (prCodAtual != 0) return prCodAtual;
    TSQLMGRDoPool q;
    q->CommandText(" select MAX(BDCODCONT) BDCODCONT from KRH_EMP_TVERDE_AMARELO  where  BDCODEMP = " +
                       IntToStr(AdmissaoEdit(FCodEmp)) + " and    BDCODCOL = " + IntToStr(AdmissaoEdit(CodigoColaborador)),
                   0);
    return q->IsEmpty() || q->FN("BDCODCONT").IsNull() ? 0 : q->FN("BDCODCONT").AsInteger();
}

// Takes one company number, not a multi-selection as the preliminary admissions do. Binding
// CodigoContrato always narrows to a single contract: an edit at 0 means the employee's highest
// one. A condition given through FFiltroSQL must use the alias Contrato, as the query does.
std::string TClassKalvoSocial_Contrato_Verde_Amarelo_Lancamento::GetFiltroSelecao() const {
    if (!FCodEmp) return FFiltroSQL;
    std::string f = " Contrato.BDCODEMP = " + IntToStr(FCodEmp->ValorInteger());
    if (CodigoColaborador) f += " and Contrato.BDCODCOL = " + IntToStr(CodigoColaborador->ValorInteger());
    if (CodigoContrato) f += " and Contrato.BDCODCONT = " + IntToStr(GetContratoAtual(CodigoContrato->ValorInteger()));
    return f;
}

// Works out the condition itself on every call, which may query the database for the highest
// contract. The employee's web id comes from a left join, so an entry without a matching contract
// row is kept with that id null, as it is for all rows in the initial export.
std::string TClassKalvoSocial_Contrato_Verde_Amarelo_Lancamento::GetSQLRegistros() const {
    return "select Contrato.BDCODEMP, coalesce(EMP.BDCODWEB, Contrato.BDCODEMP) BDCODEMPKALVO, Contrato.BDCODCOL, " +
           std::string(FDadosIniciais ? "cast(null as integer)" : "COL.BDIDKALVO") +
           " BDCODCOLKALVO, Contrato.BDCODCONT, Contrato.BDDATAINI, Contrato.BDDATAFIM, Contrato.BDDIASPRAZO "
           "from KRH_EMP_TVERDE_AMARELO Contrato join TEMPRESAS EMP on (EMP.BDCODEMP = Contrato.BDCODEMP) "
           "left join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = Contrato.BDCODEMP and COL.BDCODCOL = Contrato.BDCODCOL) "
           "where upper(EMP.BDKALVO) = 'TRUE'" +
           AdmissaoOnde(GetFiltroSelecao()) + " order by Contrato.BDCODEMP, Contrato.BDCODCOL, Contrato.BDCODCONT";
}

// The employee is identified twice, by web id and by local code, so the local code is still there
// when the web id is null.
std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Contrato_Verde_Amarelo_Lancamento::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"}, {"BDCODCOLKALVO", "funcionarioContribuinteId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"}, {"BDIDKALVO", "id"},
            {"BDCODCONT", "vId"},           {"BDDATAINI", "dataInicio"},
            {"BDDATAFIM", "dataFim"},       {"BDDIASPRAZO", "dias"}};
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Contrato_Verde_Amarelo_Lancamento::GetCamposExclusao()
    const {
    return {{"BDCODEMP", "empresaId"}, {"BDCODCOL", "vFuncionarioContribuinteId"}, {"BDCODCONT", "vId"},
            {"BDDATAINI", "dataInicio"}, {"BDDATAFIM", "dataFim"}};
}

TDAOFactory& TClassKalvoSocial_Contrato_Verde_Amarelo_Lancamento::GetMgrRegistros() {
    return *FDAOContratoVerdeAmarelo;
}

// Built from local codes only, so the key is the same in the initial export and in later sends:
// company 1, employee 57, contract 2 end in ".1.57.2".
std::string TClassKalvoSocial_Contrato_Verde_Amarelo_Lancamento::GetChaveIndArq() {
    TDAOFactory& m = *FDAOContratoVerdeAmarelo;
    return "LANCAMENTO_CONTRATO_VERDE_AMARELO." + m.FN("BDCODEMP").AsString() + "." + m.FN("BDCODCOL").AsString() +
           "." + m.FN("BDCODCONT").AsString();
}

}  // namespace ondrel
