/*
 * Builds the SELECTs, JSON field lists and queue keys that send warning notices, suspension
 * notices and time-card days to the web product. Warnings and suspensions run through one shared
 * class and differ by the notice type, the key prefix and the extra suspension columns. The SELECT
 * is narrowed by the bound edits, or by FFiltroSQL when no company edit is bound. Field lists and
 * queue keys then use the column names of that SELECT, so a column renamed there must be renamed
 * in them too. Each class owns a manager whose current record supplies the queue key.
 */
#include "web/uClassKalvoSocial_Lancamentos.h"

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "people/uKRH_EMP_TNOTIFICACOESDBMGR.h"
#include "time/uKRHP_EMP_PONTODBMgr.h"

namespace ondrel {

namespace {

// These kinds have no file-type code of their own in the catalogue.
constexpr int kLancamentoSemTipo = 999;

// An edit that isn't bound counts as code 0, so the lookups below can build their SQL without
// testing each pointer.
int LancamentoInteiroEdit(const TEdit_Codigo_Search* prEdit) { return prEdit ? prEdit->ValorInteger() : 0; }

// Joins the pieces with line breaks and no trailing one. The break also keeps neighbouring pieces
// apart, since many of them end without a space.
std::string LancamentoJunta(const std::vector<std::string>& prLinhas) {
    std::string r;
    for (const std::string& l : prLinhas) r += (r.empty() ? "" : "\n") + l;
    return r;
}

}  // namespace

// ---- notices

TClassKalvoSocial_Notificacao_Lancamento::TClassKalvoSocial_Notificacao_Lancamento(TComponent* AOwner, int prTipoNotif,
                                                                                   std::string prDescricao,
                                                                                   std::string prEndpoint,
                                                                                   std::string prPrefixo)
    : TClassKalvoSocial(AOwner, kLancamentoSemTipo, std::move(prDescricao), std::move(prEndpoint)),
      FTipoNotif(prTipoNotif),
      FPrefixo(std::move(prPrefixo)),
      FDAONotif(TKRH_EMP_TNOTIFICACOESMGR::CreateMgr(this, false)) {}

// Replaces the manager, so a reference taken earlier from GetMgrRegistros no longer points to a
// live object.
void TClassKalvoSocial_Notificacao_Lancamento::Clear() {
    delete FDAONotif;
    FDAONotif = TKRH_EMP_TNOTIFICACOESMGR::CreateMgr(this, false);
}

// Keeps three cases apart: no notice edit bound, a code typed, or a code passed in all return
// prCodAtual as it is. A typed 0 therefore stays 0 and doesn't turn into the highest notice.
int TClassKalvoSocial_Notificacao_Lancamento::GetCodNotifAtu(int prCodAtual) const {
    TEdit_Codigo_Search* notif = EditNotificacao();
    if (!notif || notif->ValorInformado() || prCodAtual != 0) return prCodAtual;
    // the highest notice of this type only: one of the other type would match nothing
    const std::string emp = IntToStr(LancamentoInteiroEdit(FCodEmp));
    // The lookup compares with one company and one employee, while the main SELECT accepts a
    // multiple selection for both.
    const std::string col = IntToStr(LancamentoInteiroEdit(EditColaborador()));
    // A null type counts as 0 here, exactly as in the main SELECT. If the two conditions differed,
    // the highest code found could belong to a notice the SELECT then leaves out.
    const std::string tipo = " and coalesce(BDTIPONOTIF, 0) = " + IntToStr(FTipoNotif);
    // Both texts ask for the same thing and differ only in spacing, so a change to one has to be
    // made in the other.
    if (FTipoNotif == 0)
        return LeCodigoMaximo(" select MAX(BDCODNOTIF) BDCODNOTIF from KRH_EMP_TNOTIFICACOES  where  BDCODEMP = " + emp +
                                 " and    BDCODCOL = " + col + tipo,
                             "BDCODNOTIF");
    return LeCodigoMaximo(" select MAX(BDCODNOTIF) BDCODNOTIF from KRH_EMP_TNOTIFICACOES  where BDCODEMP = " + emp +
                             " and BDCODCOL = " + col + tipo,
                         "BDCODNOTIF");
}

// The type condition opens the WHERE, so whatever follows can simply be added with "and". Without
// edits or a condition, the result is every notice of this type in the enabled companies.
std::string TClassKalvoSocial_Notificacao_Lancamento::GetSQLRegistros() const {
    std::vector<std::string> l = {"SELECT",
                                  "COALESCE(EMP.BDCODWEB, EMP.BDCODEMP) BDCODEMPKALVO,",
                                  "Notif.BDCODEMP,",
                                  "Notif.BDCODCOL,",
                                  "Notif.BDCODNOTIF,",
                                  "Notif.BDDATANOTIF,"};
    // The suspension's start, length and return go in before BDDESCNOTIF, which closes the column
    // list and is the one column without a comma.
    if (FTipoNotif == 1) l.insert(l.end(), {"Notif.BDDATASUSPNOTIF,", "Notif.BDDIASNOTIF,", "Notif.BDRETORNONOTIF,"});
    l.insert(l.end(), {"Notif.BDDESCNOTIF", "from KRH_EMP_TNOTIFICACOES Notif",
                       "JOIN TEMPRESAS EMP ON (EMP.BDCODEMP = Notif.BDCODEMP) AND (UPPER(EMP.BDKALVO) = 'TRUE') ",
                       "where coalesce(Notif.BDTIPONOTIF, 0) = " + IntToStr(FTipoNotif) + " "});
    if (FCodEmp) {
        const std::string emp = FCodEmp->GetSQLMultiSelectString("Notif.BDCODEMP");
        // An empty company selection also skips the employee and notice edits, because employee
        // and notice codes are only looked up within a company.
        if (!emp.empty()) {
            l.push_back(" and " + emp);
            if (TEdit_Codigo_Search* col = EditColaborador()) {
                const std::string c = col->GetSQLMultiSelectString("Notif.BDCODCOL");
                if (!c.empty()) l.push_back(" and " + c);
                // Once bound, the notice edit always limits the result to one code: the typed one,
                // or the highest one when it is empty. To send all notices of an employee, leave
                // it unbound.
                if (TEdit_Codigo_Search* notif = EditNotificacao())
                    l.push_back(" and Notif.BDCODNOTIF = " + IntToStr(GetCodNotifAtu(notif->ValorInteger())));
            }
        }
    } else if (!FFiltroSQL.empty()) {
        // The parentheses keep an "or" inside the condition from escaping the type test in front
        // of it.
        l.push_back(" and (" + FFiltroSQL + ")");
    }
    return LancamentoJunta(l);
}

TDAOFactory& TClassKalvoSocial_Notificacao_Lancamento::GetMgrRegistros() { return *FDAONotif; }

// Company 3, employee 12 and notice 5 give "LANCAMENTO_ADV.3.12.5" for a warning. The key uses the
// local company code, not the web one, and the prefix keeps warnings and suspensions apart. The
// manager must be on the record being queued.
std::string TClassKalvoSocial_Notificacao_Lancamento::GetChaveIndArq() {
    TDAOFactory& m = *FDAONotif;
    return FPrefixo + m.FN("BDCODEMP").AsString() + "." + m.FN("BDCODCOL").AsString() + "." +
           m.FN("BDCODNOTIF").AsString();
}

TClassKalvoSocial_Advertencia_Lancamento::TClassKalvoSocial_Advertencia_Lancamento(TComponent* AOwner)
    : TClassKalvoSocial_Notificacao_Lancamento(AOwner, 0, "Lançamentos das notificações de advertências",
                                               "json_advertencia_lancamento.php", "LANCAMENTO_ADV.") {}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Advertencia_Lancamento::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDCODNOTIF", "lancamentoId"},
            {"BDDATANOTIF", "notificacaoData"},
            {"BDDESCNOTIF", "motivo"}};
}

TClassKalvoSocial_Suspensao_Lancamento::TClassKalvoSocial_Suspensao_Lancamento(TComponent* AOwner)
    : TClassKalvoSocial_Notificacao_Lancamento(AOwner, 1, "Lançamentos das notificações de suspensões",
                                               "json_suspensao_lancamento.php", "LANCAMENTO_SUSP.") {}

// The three suspension columns are in the SELECT only for type 1, the type this class passes to
// its base.
std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Suspensao_Lancamento::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"},        {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDCODNOTIF", "lancamentoId"},        {"BDDATANOTIF", "notificacaoData"},
            {"BDDATASUSPNOTIF", "inicioSuspensao"}, {"BDDIASNOTIF", "suspensaoPeriodo"},
            {"BDRETORNONOTIF", "suspensaoRetorno"}, {"BDDESCNOTIF", "descricao"}};
}

// ---- time card

TClassKalvoSocial_Cartao_Ponto::TClassKalvoSocial_Cartao_Ponto(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kLancamentoSemTipo, "Cartão ponto", "json_cartao_ponto.php"),
      FDAOCartaoPonto(TKRHP_EMP_PONTOMGR::CreateMgr(this, false)) {}

// Unbinds the employee and day edits along with replacing the manager; the company edit and
// FFiltroSQL stay as they were.
void TClassKalvoSocial_Cartao_Ponto::Clear() {
    delete FDAOCartaoPonto;
    FDAOCartaoPonto = TKRHP_EMP_PONTOMGR::CreateMgr(this, false);
    CodigoColaborador = nullptr;
    CodigoPonto = nullptr;
}

// Looks only at the code, not at whether the edit was filled, so a typed 0 also leads to the
// highest day.
int TClassKalvoSocial_Cartao_Ponto::GetPontoAtual(int prCodAtual) const {
    if (prCodAtual != 0) return prCodAtual;
    return LeCodigoMaximo("select MAX(BDCODPONTO) BDCODPONTO from KRHP_EMP_PONTO where BDCODEMP = " +
                             IntToStr(LancamentoInteiroEdit(FCodEmp)) +
                             " and BDCODCOL = " + IntToStr(LancamentoInteiroEdit(CodigoColaborador)),
                         "BDCODPONTO");
}

std::string TClassKalvoSocial_Cartao_Ponto::GetSQLRegistros() const {
    // the day's own columns go with it; hour, schedule kind and absence kind have none here. Only
    // companies enabled for the web: the join holds that, so neither the edits nor a condition
    // can widen it.
    std::vector<std::string> l = {"SELECT",
                                  "coalesce(EMP.BDCODWEB, PONTO.BDCODEMP) BDCODEMPKALVO, ",
                                  "PONTO.BDCODEMP,",
                                  "PONTO.BDCODCOL,",
                                  "PONTO.BDCODPONTO,",
                                  "PONTO.BDDIARIA,",
                                  "PONTO.BDOBSERVACAO,",
                                  "PONTO.BDDATA",
                                  "from KRHP_EMP_PONTO Ponto ",
                                  "join TEMPRESAS EMP on (EMP.BDCODEMP = PONTO.BDCODEMP) "
                                  "AND (UPPER(EMP.BDKALVO) = 'TRUE') "};
    // The company edit is read as a single code here, not as a multiple selection. Employee and
    // day narrow it independently of each other, but the day lookup still reads the employee edit
    // and takes an unbound one as 0.
    if (FCodEmp) {
        l.insert(l.end(), {" Where ", " PONTO.BDCODEMP = " + IntToStr(FCodEmp->ValorInteger())});
        if (CodigoColaborador)
            l.insert(l.end(), {" AND ", " PONTO.BDCODCOL = " + IntToStr(CodigoColaborador->ValorInteger())});
        // A bound day edit holding 0 sends just the highest day code, not all days.
        if (CodigoPonto)
            l.insert(l.end(), {" AND ", " PONTO.BDCODPONTO = " + IntToStr(GetPontoAtual(CodigoPonto->ValorInteger()))});
    } else if (!FFiltroSQL.empty()) {
        // The condition starts the WHERE itself, as nothing precedes it, and must be a complete
        // expression on the aliases PONTO and EMP.
        l.insert(l.end(), {"WHERE ", FFiltroSQL});
    }
    return LancamentoJunta(l);
}

// empresaId takes the company's web code, or the local code when it has none; the deletion list in
// the header sends BDCODEMP instead.
std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Cartao_Ponto::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDDATA", "data"},
            {"BDTIPOQUADROHORARIO", "tipoQuadroHorario"},
            {"BDHORA", "hora"},
            {"BDDIARIA", "diaria"},
            {"BDOBSERVACAO", "obervacao"},
            {"BDTIPOFALTA", "tipoFalta"}};
}

TDAOFactory& TClassKalvoSocial_Cartao_Ponto::GetMgrRegistros() { return *FDAOCartaoPonto; }

// Company 3, employee 12 and day code 7 give "CARTAO_PONTO.3.12.7". The last part is the record's
// code, not its date.
std::string TClassKalvoSocial_Cartao_Ponto::GetChaveIndArq() {
    TDAOFactory& m = *FDAOCartaoPonto;
    return "CARTAO_PONTO." + m.FN("BDCODEMP").AsString() + "." + m.FN("BDCODCOL").AsString() + "." +
           m.FN("BDCODPONTO").AsString();
}

}  // namespace ondrel
