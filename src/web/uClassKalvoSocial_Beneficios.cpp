/*
 * Turns pay items, health-plan agreements and people's links to those agreements into rows, JSON
 * fields, refusals and file keys for the base class TClassKalvoSocial. A selection becomes
 * condition text in GetFiltroSelecao, BeneficioOnde attaches it to the SELECT, and the check and
 * key methods then read the current row of the DAO. The agreement upload must pass through its
 * AbreRegistros, which stores the filter that its const GetSQLRegistros uses. The link upload
 * holds an agreement upload and runs it, narrowed to one agreement, before a link is written.
 */
#include "web/uClassKalvoSocial_Beneficios.h"

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "unions_benefits/uKRH_BASE_CONVENIO_OPERADORASDBMGR.h"
#include "unions_benefits/uKRH_EMP_VINC_COL_CONVDBMGR.h"
#include "web/uKalvoTabelasTrocaDBMGR.h"

namespace ondrel {

namespace {

// The parentheses keep an "or" inside the filter from escaping the conditions before it. A blank
// filter adds nothing, because " and ()" is not valid SQL. The caller's text must already contain
// a where.
std::string BeneficioOnde(const std::string& prFiltro) {
    return Trim(prFiltro).empty() ? std::string() : " and (" + prFiltro + ")";
}

// A missing column, a null and a stored 0 all read as 0, so callers can treat 0 as "no code".
int BeneficioInteiro(TDAOFactory& prMgr, const char* prCampo) {
    TField* f = prMgr.FindField(prCampo);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

// Text made of spaces counts as empty, and so does a column that the SELECT does not bring.
bool BeneficioVazio(TDAOFactory& prMgr, const char* prCampo) {
    TField* f = prMgr.FindField(prCampo);
    return !f || f->IsNull() || Trim(f->AsString()).empty();
}

// The period is added here, so prTexto comes without one: "Descrição não informada: Verba 12"
// under "Verbas" starts the message "[Verbas] Descrição não informada: Verba 12. Registro...".
std::string BeneficioRecusa(const std::string& prDescricao, const std::string& prTexto) {
    return "[" + prDescricao + "] " + prTexto + ". Registro não será enviado para o KALVO Social";
}

}  // namespace

// ---- pay items

TClassKalvoSocial_Verba::TClassKalvoSocial_Verba(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "Verbas", "json_verba.php"),
      FDAOVerba(TKRH_EMP_VERBA_KALVOMGR::CreateMgr(this, false)) {}

// The condition text is built before FiltroEdits is called, whatever its flag says, so EditInteiro
// also runs for an edit that is null or blank.
std::string TClassKalvoSocial_Verba::GetFiltroSelecao() const {
    return FiltroEdits("vr.BDCODEMP", {{EditInformado(CodigoVerba), " and vr.BDCODVER = " + EditInteiro(CodigoVerba)}});
}

// The left joins keep a pay item that has no description or settings, so that
// VerificaInconsistencias can report it instead of the row vanishing. With settings at 202301 and
// 202406 and W_ANOMES at 202405, the subquery picks 202301; a blank W_ANOMES becomes 999999 and
// picks the latest. A company without BDCODWEB goes under its own code.
std::string TClassKalvoSocial_Verba::GetSQLRegistros() const {
    // the pay item's settings in force at the connection's competence month
    return "select vr.BDCODEMP, coalesce(EMP.BDCODWEB, vr.BDCODEMP) BDCODEMPKALVO, vr.BDCODVER, V.BDDESCVER, "
           "REF.BDTIPOREFVER, V.BDTIPOVER from KRH_EMP_VERBA_KALVO vr "
           "join TEMPRESAS EMP on (EMP.BDCODEMP = vr.BDCODEMP) "
           "left join KRH_BASE_TVERBAS V on (V.BDCODVER = vr.BDCODVER) "
           "left join KRH_BASE_TVERBAS_REF REF on (REF.BDCODVER = vr.BDCODVER and REF.BDREFVER = (select "
           "max(X.BDREFVER) from KRH_BASE_TVERBAS_REF X where X.BDCODVER = vr.BDCODVER and X.BDREFVER <= "
           "coalesce(cast(nullif(trim(rdb$get_context('USER_SESSION', 'W_ANOMES')), '') as integer), 999999))) "
           "where upper(EMP.BDKALVO) = 'TRUE'" +
           BeneficioOnde(GetFiltroSelecao()) + " order by vr.BDCODEMP, vr.BDCODVER";
}

// List mode and the grouping value are set ahead of the base call, so they are already in place
// while the base class opens the rows.
TClientDataSet& TClassKalvoSocial_Verba::AbreRegistros() {
    SetGerarComoLista(true);
    FAgrupadorJSONs = 100;
    return TClassKalvoSocial::AbreRegistros();
}

// The left names must match columns or aliases of GetSQLRegistros. The company goes out as
// BDCODEMPKALVO, while the file key uses the local BDCODEMP.
std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Verba::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"},
            {"BDCODVER", "verbaId"},
            {"BDDESCVER", "nome"},
            {"BDTIPOREFVER", "tipo"},
            {"BDTIPOVER", "tipoVerba"}};
}

TDAOFactory& TClassKalvoSocial_Verba::GetMgrRegistros() { return *FDAOVerba; }

// Events other than a save pass unchecked, and at the end of the data there is no row to judge. A
// refusal both records the message and answers false.
bool TClassKalvoSocial_Verba::VerificaInconsistencias(TTypeNotifyKalvoSocial prTipo) {
    if (prTipo != tnkalvoGravacao || FDAOVerba->Eof() || !BeneficioVazio(*FDAOVerba, "BDDESCVER")) return true;
    AddErro(BeneficioRecusa(GetDescricao(), "Descrição não informada: Verba " + FDAOVerba->FN("BDCODVER").AsString()));
    return false;
}

// Reads the current row, so the DAO must be positioned on it: company 1 and pay item 120 give
// "VER.1.120".
std::string TClassKalvoSocial_Verba::GetChaveIndArq() {
    return "VER." + FDAOVerba->FN("BDCODEMP").AsString() + "." + FDAOVerba->FN("BDCODVER").AsString();
}

// ---- operators and agreements

TClassKalvoSocial_OperadoraSaude::TClassKalvoSocial_OperadoraSaude(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "Operadoras de saúde", "json_convenio.php"),
      FDAOOpSau(TKRH_BASE_CONVENIO_OPERADORASMGR::CreateMgr(this, false)) {}

// A typed code wins and is remembered in FCodConvAtu; with a blank edit the remembered code is
// answered, or the highest one of the plan and operator when none is remembered. The remembered
// code is not tied to the plan or operator it came from, so Clear has to run when those change.
int TClassKalvoSocial_OperadoraSaude::GetCodConvenio() {
    if (!CodigoConvenio) return 0;
    if (CodigoConvenio->ValorInformado()) return FCodConvAtu = CodigoConvenio->ValorInteger();
    if (FCodConvAtu == 0) {
        TSQLMGRDoPool q;
        q->CommandText("select MAX(BDCODCONVENIO) BDCODCONVENIO from KRH_BASE_CONVENIO_OPERADORAS where "
                       "BDCODPLACONVSAU = " +
                           IntToStr(CodigoPlano ? CodigoPlano->ValorInteger() : 0) + " and BDCODOPERADORA = " +
                           IntToStr(CodigoOperadora ? CodigoOperadora->ValorInteger() : 0),
                       0);
        // MAX over no rows still returns one row, holding null, so it is the null test that yields
        // 0. A 0 is not taken as remembered, and the next call searches again.
        FCodConvAtu = q->IsEmpty() || q->FN("BDCODCONVENIO").IsNull() ? 0 : q->FN("BDCODCONVENIO").AsInteger();
    }
    return FCodConvAtu;
}

// A typed plan comes first, then FFiltroSQL, then the company selection. The operator narrows only
// under a plan, and the agreement only under both, since GetCodConvenio searches by that pair. An
// agreement edit that is assigned but blank still narrows, to the code GetCodConvenio finds.
std::string TClassKalvoSocial_OperadoraSaude::GetFiltroSelecao() {
    if (EditInformado(CodigoPlano)) {
        std::string f = " conv.BDCODPLACONVSAU = " + IntToStr(CodigoPlano->ValorInteger());
        if (!EditInformado(CodigoOperadora)) return f;
        f += " and conv.BDCODOPERADORA = " + IntToStr(CodigoOperadora->ValorInteger());
        if (CodigoConvenio) f += " and conv.BDCODCONVENIO = " + IntToStr(GetCodConvenio());
        return f;
    }
    // This is the way in for the link upload, which writes the agreement of its current row here.
    if (!FFiltroSQL.empty()) return FFiltroSQL;
    if (FCodEmp) {
        const std::string emp = FCodEmp->GetSQLMultiSelectString("e.BDCODEMP");
        return emp.empty() ? emp : " " + emp;
    }
    return "";
}

// The exists test, unlike a join, keeps one row even when a company has several KRHF_BASE_TEMPVINC
// rows for the plan. "where 1 = 1" gives the optional " and (...)" something to follow. The filter
// comes from FFiltroAtual because GetFiltroSelecao may query and change the remembered code, which
// a const method cannot do.
std::string TClassKalvoSocial_OperadoraSaude::GetSQLRegistros() const {
    // one row per agreement and company adopting its plan
    return "select conv.BDCODPLACONVSAU, conv.BDCODOPERADORA, coalesce(OPER.BDRAZAOSOCIAL, OPER.BDDESCRICAO) "
           "BDDESCOPERADORA, conv.BDCODCONVENIO, conv.BDDESCRICAO BDDESCCONVENIO, e.BDCODEMP, "
           "coalesce(e.BDCODWEB, e.BDCODEMP) BDCODEMPKALVO from KRH_BASE_CONVENIO_OPERADORAS conv "
           "left join KRH_BASE_TCONVSAUDE OPER on (OPER.BDCODCONVENIO = conv.BDCODOPERADORA) "
           "join TEMPRESAS e on (upper(e.BDKALVO) = 'TRUE' and exists (select 1 from KRHF_BASE_TEMPVINC C where "
           "C.BDCODEMP = e.BDCODEMP and C.BDCODPLACONVSAU = conv.BDCODPLACONVSAU)) where 1 = 1" +
           BeneficioOnde(FFiltroAtual) + " order by conv.BDCODOPERADORA, conv.BDCODCONVENIO, e.BDCODEMP";
}

// The filter has to be stored before the base call; otherwise the SELECT would run with the filter
// of the previous opening, or with none at the first.
TClientDataSet& TClassKalvoSocial_OperadoraSaude::AbreRegistros() {
    FFiltroAtual = GetFiltroSelecao();
    return TClassKalvoSocial::AbreRegistros();
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_OperadoraSaude::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"},
            {"BDCODOPERADORA", "operadorId"},
            {"BDDESCOPERADORA", "nomeOperador"},
            {"BDCODCONVENIO", "convenioId"},
            {"BDDESCCONVENIO", "nomeConvenio"}};
}

TDAOFactory& TClassKalvoSocial_OperadoraSaude::GetMgrRegistros() { return *FDAOOpSau; }

// Both names are tested without an early return, so a row lacking both gets two messages in one
// pass.
bool TClassKalvoSocial_OperadoraSaude::VerificaInconsistencias(TTypeNotifyKalvoSocial prTipo) {
    if (prTipo != tnkalvoGravacao || FDAOOpSau->Eof()) return true;
    bool ok = true;
    if (BeneficioVazio(*FDAOOpSau, "BDDESCOPERADORA")) {
        AddErro(BeneficioRecusa(GetDescricao(), "Nome da operadora não informado: Operadora " +
                                                    FDAOOpSau->FN("BDCODOPERADORA").AsString()));
        ok = false;
    }
    if (BeneficioVazio(*FDAOOpSau, "BDDESCCONVENIO")) {
        AddErro(BeneficioRecusa(GetDescricao(), "Nome do convênio não informado: Convênio " +
                                                    FDAOOpSau->FN("BDCODCONVENIO").AsString()));
        ok = false;
    }
    return ok;
}

// The company is part of the key because the SELECT repeats an agreement for each company adopting
// its plan: operator 5, agreement 12 and company 1 give "CONV.5.12.1".
std::string TClassKalvoSocial_OperadoraSaude::GetChaveIndArq() {
    return "CONV." + FDAOOpSau->FN("BDCODOPERADORA").AsString() + "." + FDAOOpSau->FN("BDCODCONVENIO").AsString() +
           "." + FDAOOpSau->FN("BDCODEMP").AsString();
}

// ---- links

TClassKalvoSocial_VinculoOperadoraSaude::TClassKalvoSocial_VinculoOperadoraSaude(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "Vínculo operadoras de saúde/empresas", "json_vinculo_convenio.php"),
      FDAOVincSau(TKRH_EMP_VINC_COL_CONVMGR::CreateMgr(this, false, false)),
      FClassKalvoSocial(new TClassKalvoSocial_OperadoraSaude(this)) {}

// The nested agreement upload must carry the same origin, as it runs on behalf of this one.
void TClassKalvoSocial_VinculoOperadoraSaude::SetOrigem(const std::string& prOrigem) {
    TClassKalvoSocial::SetOrigem(prOrigem);
    FClassKalvoSocial->SetOrigem(prOrigem);
}

// The conditions name the alias vinc of the whole union, so they narrow the links of employees and
// of dependents alike.
std::string TClassKalvoSocial_VinculoOperadoraSaude::GetFiltroSelecao() const {
    return FiltroEdits("vinc.BDCODEMP",
                       {{EditInformado(CodigoColaborador), " and vinc.BDCODCOL = " + EditInteiro(CodigoColaborador)},
                        {EditInformado(CodigoOperadora), " and vinc.BDCODOPERADORA = " + EditInteiro(CodigoOperadora)},
                        {EditInformado(CodigoConvenio), " and vinc.BDCODCONVENIO = " + EditInteiro(CodigoConvenio)}});
}

// The two halves of the union must list the same columns in the same order, so a new column goes
// into both. The constant 0 in BDCODDPN is what later tells an employee's own link from a
// dependent's.
std::string TClassKalvoSocial_VinculoOperadoraSaude::GetSQLRegistros() const {
    // the employees' links (dependent 0) and the dependents'
    return "select vinc.*, coalesce(EMP.BDCODWEB, vinc.BDCODEMP) BDCODEMPKALVO from (select L.BDCODEMP, L.BDCODCOL, 0 BDCODDPN, L.BDCODPLACONVSAU, L.BDCODOPERADORA, "
           "L.BDCODCONVENIO, L.BDREFINI from KRH_EMP_VINC_COL_CONV L union all select D.BDCODEMP, D.BDCODCOL, "
           "D.BDCODDPN, D.BDCODPLACONVSAU, D.BDCODOPERADORA, D.BDCODCONVENIO, D.BDREFINI from KRH_EMP_VINC_DEP_CONV D) "
           "vinc join TEMPRESAS EMP on (EMP.BDCODEMP = vinc.BDCODEMP) where upper(EMP.BDKALVO) = 'TRUE'" +
           BeneficioOnde(GetFiltroSelecao()) + " order by vinc.BDCODEMP, vinc.BDCODCOL, vinc.BDCODDPN, vinc.BDREFINI";
}

// List mode is set for the links themselves; the nested agreement upload is put in batch mode
// separately, in OnBeforeExecuteGravacaoRegistro.
TClientDataSet& TClassKalvoSocial_VinculoOperadoraSaude::AbreRegistros() {
    SetGerarComoLista(true);
    FAgrupadorJSONs = 100;
    return TClassKalvoSocial::AbreRegistros();
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_VinculoOperadoraSaude::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDCODDPN", "vDependenteId"},
            {"BDCODOPERADORA", "operadorId"},
            {"BDCODCONVENIO", "convenioId"}};
}

TDAOFactory& TClassKalvoSocial_VinculoOperadoraSaude::GetMgrRegistros() { return *FDAOVincSau; }

// Sends the agreement of the current link through the nested upload before the link itself. It is
// skipped for initial data, and when any of the three codes is 0, since no agreement could be
// found by it. Nothing here remembers agreements already sent, so two links to one agreement run
// the nested upload twice.
void TClassKalvoSocial_VinculoOperadoraSaude::OnBeforeExecuteGravacaoRegistro() {
    if (FDadosIniciais) return;
    const int plano = BeneficioInteiro(*FDAOVincSau, "BDCODPLACONVSAU"),
              oper = BeneficioInteiro(*FDAOVincSau, "BDCODOPERADORA"),
              conv = BeneficioInteiro(*FDAOVincSau, "BDCODCONVENIO");
    if (plano == 0 || oper == 0 || conv == 0) return;
    // The nested GetFiltroSelecao returns this text while its plan edit is not filled in. It names
    // no company, so the nested run covers the enabled companies that adopt the plan, not just the
    // link's own.
    FClassKalvoSocial->FFiltroSQL = " conv.BDCODPLACONVSAU = " + IntToStr(plano) +
                                    " and conv.BDCODOPERADORA = " + IntToStr(oper) +
                                    " and conv.BDCODCONVENIO = " + IntToStr(conv);
    // The batch flag and the filter must both be set before GravaTabelaKalvoSocial, which works
    // from them.
    FClassKalvoSocial->FEnvioEmLote = true;
    FClassKalvoSocial->GravaTabelaKalvoSocial();
}

// Without a current row the key is made from the edits' text, and a null edit leaves its place
// empty: company 1 and operator 5 alone give "VINC.1..5.".
std::string TClassKalvoSocial_VinculoOperadoraSaude::GetChaveIndArq() {
    if (FDAOVincSau->Eof() || FDAOVincSau->IsEmpty()) {
        auto t = [](const TEdit_Codigo_Search* e) { return e ? Trim(e->Text()) : std::string(); };
        return "VINC." + t(FCodEmp) + "." + t(CodigoColaborador) + "." + t(CodigoOperadora) + "." + t(CodigoConvenio);
    }
    return "VINC." + FDAOVincSau->FN("BDCODEMP").AsString() + "." + FDAOVincSau->FN("BDCODCOL").AsString() + "." +
           FDAOVincSau->FN("BDCODOPERADORA").AsString() + "." + FDAOVincSau->FN("BDCODCONVENIO").AsString();
}

// Answers true for vDependenteId even when the text stays as it came. A missing or null dependent
// reads as 0 and is sent as "0", the mark of the employee's own link.
bool TClassKalvoSocial_VinculoOperadoraSaude::NotifyEventKalvoSocialItem(const std::string&, const std::string& prChave,
                                                                         std::string& prTexto, TTypeNotifyKalvoSocial) {
    if (prChave != "vDependenteId") return false;
    if (BeneficioInteiro(*FDAOVincSau, "BDCODDPN") == 0) prTexto = "0";
    return true;
}

}  // namespace ondrel
