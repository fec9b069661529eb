/*
 * Reads, bulk-writes and deletes the rows of KRH_EMP_THIST_AUMHE. A writing run opens an empty
 * result, appends one row per change and ends in a commit or a rollback; the delete statements
 * gathered in the manager's list are run through shared helpers, either on their own or as part of
 * the commit. The selecting side keeps the building of the SQL text apart from its execution, and
 * both queries join VW_EMPRESAS_USU, so a row whose company is not in that view does not come
 * back.
 */
#include "people/uHistAumentoHEDBMGR.h"

#include <vector>

#include "framework/SysUtils.h"
#include "framework/uConexao.h"
#include "framework/uFuncoes_QEV.h"
#include "people/uDatasSQL_RH.h"
#include "people/uFiltroConsulta_RH.h"

namespace ondrel {

namespace {

bool VazioAumentoHE(const std::string& s) { return Trim(s).empty(); }

// Maps each grid field to its qualified column, for both the typed filter and the sort field. The
// entries follow the select list of GetSQLConsulta, so a column added there needs its entry here.
// The two marked true, BDCODEMP and BDCODMAS, exist in two of the joined sources.
const std::vector<filtro_consulta::TColuna>& ColunasConsultaHE() {
    static const std::vector<filtro_consulta::TColuna> c = {
        {"BDCODEMP", "HAUM.BDCODEMP", true},
        {"BDCODCOL", "HAUM.BDCODCOL"},
        {"BDCODSHE", "HAUM.BDCODSHE"},
        {"BDCODEMPHAUM", "HAUM.BDCODEMPHAUM"},
        {"BDDATAHAUMHE", "HAUM.BDDATAHAUMHE"},
        {"BDCODMAS", "HAUM.BDCODMAS", true},
        {"BDSALBASEHAUMHE", "HAUM.BDSALBASEHAUMHE"},
        {"BDSALBASEANTHAUMHE", "HAUM.BDSALBASEANTHAUMHE"},
        {"BDNOMEMP", "HAUM.BDNOMEMP"},
        {"BDNOMCOL", "HAUM.BDNOMCOL"},
        {"BDDESCSHE", "HAUM.BDDESCSHE"},
        {"BDDESCMAS", "MAUM.BDDESCMAS"},
        {"BDCODHAUMHE", "HAUM.BDCODHAUMHE"},
        {"BDDATAEFEITOHAUMHE", "HAUM.BDDATAEFEITOHAUMHE"},
    };
    return c;
}

}  // namespace

THistAumentoHEMGR* THistAumentoHEMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    THistAumentoHEMGR* mgr = TMgrFamiliaRH::CreateMgr(prOwner, prCad);
    // Inicializa drops the list, so it is created only once the base creation has returned.
    mgr->FListaExclusao = std::make_unique<TStringList>();
    return mgr;
}

bool THistAumentoHEMGR::Inicializa() {
    THistAumentoHE::Inicializa();
    FListaExclusao.reset();
    return true;
}

void THistAumentoHEMGR::PrepareGravacao() {
    // Post rows always carry a company, so this condition matches none of them and the result
    // supplies just the columns to append to.
    CommandText("select * from KRH_EMP_THIST_AUMHE where BDCODEMP is null", 0);
}

void THistAumentoHEMGR::PostHistoricoAumento(int prEmpresa, int prColaborador, int prCodSHE, int prCodMAS,
                                             const std::string& prData, const std::string& prDataEfeito,
                                             Currency prSalBaseAnt, Currency prSalBaseNovo, int prCodConvencao,
                                             bool prConvencaoColetiva) {
    const TDateTime data = datas_sql::LeDataBR(prData);
    // A blank effect date becomes the zero date, which further down leaves the column unset.
    const TDateTime efeito = VazioAumentoHE(prDataEfeito) ? TDateTime() : datas_sql::LeDataBR(prDataEfeito);
    // Each call posts the row left open by the previous one. The row appended here is still being
    // edited on return, so the last row of a run is not posted by this method.
    if (Editando()) Post();
    Append();
    SetCODEMPHAUM(prEmpresa);
    SetCODEMP(prEmpresa);
    SetCODCOL(prColaborador);
    SetCODSHE(prCodSHE);
    // Reason 0 means none and leaves the column unset; the agreement code below is written only
    // when positive.
    if (prCodMAS != 0) SetCODMAS(prCodMAS);
    SetDATAHAUMHE(data);
    SetSALBASEANTHAUMHE(prSalBaseAnt.ToDouble());
    SetSALBASEHAUMHE(prSalBaseNovo.ToDouble());
    SetCODHAUMHE(0);
    if (efeito.Val != 0) SetDATAEFEITOHAUMHE(efeito);
    if (prCodConvencao > 0) SetCODACCONV(prCodConvencao);
    SetCONVCOLETIVA(prConvencaoColetiva);
}

void THistAumentoHEMGR::ExcluiDadosLista() { ExecutaListaExclusao(*this, FListaExclusao.get()); }

void THistAumentoHEMGR::CommitHistoricoAumento() { CommitGravacaoHistorico(*this, FListaExclusao.get()); }

// Does nothing when no row is being edited, so it can be called even if nothing was appended.
void THistAumentoHEMGR::RollBackHistoricoAumento() {
    if (Editando()) RollBack();
}

std::string THistAumentoHEMGR::GetSQLDeleteHistoricoAumento(int prEmpresa, int prColaborador, int prCodSHE,
                                                            const std::string& prData) {
    // The company is matched in both columns, just as PostHistoricoAumento writes it to both.
    // Every row of that employee, BDCODSHE and date goes, whatever its reason or BDCODHAUMHE.
    return "delete from KRH_EMP_THIST_AUMHE where BDCODEMPHAUM = " + IntToStr(prEmpresa) + " and BDCODEMP = " +
           IntToStr(prEmpresa) + " and BDCODCOL = " + IntToStr(prColaborador) + " and BDCODSHE = " + IntToStr(prCodSHE) +
           " and BDDATAHAUMHE = " + QuotedStr(datas_sql::ChecaData(prData));
}

void THistAumentoHEMGR::DeleteHistoricoAumento(int prEmpresa, int prColaborador, int prCodSHE,
                                               const std::string& prData) {
    CommandText(GetSQLDeleteHistoricoAumento(prEmpresa, prColaborador, prCodSHE, prData), 1);
}

std::string THistAumentoHEMGR::GetSQLConsulta(int prEmpresa, int prColaborador, const std::string& prOrderByField,
                                              const std::string& prFiltroDigitou, const std::string& prFiltraFieldName,
                                              bool prOrderByAcendente, bool prFiltraPeloMeio) {
    std::string cond;
    // Zero means no restriction. Company 3 with employee 0 gives " where HAUM.BDCODEMP = 3"; with
    // employee 7 as well, " and HAUM.BDCODCOL = 7" follows.
    if (prEmpresa != 0) cond = "HAUM.BDCODEMP = " + IntToStr(prEmpresa);
    if (prColaborador != 0) cond += (cond.empty() ? "" : " and ") + std::string("HAUM.BDCODCOL = ") + IntToStr(prColaborador);
    if (!cond.empty()) cond = " where " + cond;
    const std::string digitado =
        filtro_consulta::CondicaoDigitada(ColunasConsultaHE(), prFiltraFieldName, prFiltroDigitou, prFiltraPeloMeio);
    // The typed condition opens the where clause itself when neither code was given.
    if (!digitado.empty()) cond += (cond.empty() ? " where " : " and ") + digitado;
    // The outer join keeps rows that have no reason, with an empty description.
    std::string sql =
        "select HAUM.BDCODEMP, HAUM.BDCODCOL, HAUM.BDCODSHE, HAUM.BDCODEMPHAUM, HAUM.BDDATAHAUMHE, HAUM.BDCODMAS, "
        "HAUM.BDSALBASEHAUMHE, HAUM.BDSALBASEANTHAUMHE, HAUM.BDNOMEMP, HAUM.BDNOMCOL, HAUM.BDDESCSHE, MAUM.BDDESCMAS, "
        "HAUM.BDCODHAUMHE, HAUM.BDDATAEFEITOHAUMHE from VW_HIST_AUMHE_SAL HAUM left outer join KRH_BASE_TMOTAUMSAL "
        "MAUM on (MAUM.BDCODMAS = HAUM.BDCODMAS) inner join VW_EMPRESAS_USU USU on (USU.BDCODEMP = HAUM.BDCODEMP) " +
        cond + (cond.empty() ? "" : " ");
    // A chosen field replaces the default order entirely. In the default, rows of the same date
    // come with the highest BDCODHAUMHE first.
    if (!prOrderByField.empty())
        sql += " order by " + filtro_consulta::OrdemValidada(ColunasConsultaHE(), {"HAUM", "MAUM", "USU"}, prOrderByField) +
               (prOrderByAcendente ? "" : " desc ");
    else
        sql += "order by HAUM.BDCODEMP,HAUM.BDCODCOL,HAUM.BDCODSHE,HAUM.BDDATAHAUMHE, HAUM.BDCODHAUMHE DESC ";
    return sql;
}

void THistAumentoHEMGR::Select_Consulta(int prEmpresa, int prColaborador, int prRef, const std::string& prOrderByField,
                                        const std::string& prFiltroDigitou, const std::string& prFiltraFieldName,
                                        bool prOrderByAcendente, bool prFiltraPeloMeio) {
    const std::string sql = GetSQLConsulta(prEmpresa, prColaborador, prOrderByField, prFiltroDigitou,
                                           prFiltraFieldName, prOrderByAcendente, prFiltraPeloMeio);
    // The month is not part of the SQL text; it is set on the manager, and this has to happen
    // before the query is opened.
    SetCompentencia(prRef);
    CommandText(sql, 0);
}

std::string THistAumentoHEMGR::GetSQLProcessoAumento(const std::string& prEmpresa, const std::string& prColaborador,
                                                     const std::string& prDataHAumHE) {
    // The history, the reasons and the user's companies all carry BDCODEMP: the filters are
    // rewritten onto the history's alias.
    std::string cond;
    // Joins the conditions with " and " and skips empty ones, so any of the three filters may be
    // blank without leaving a stray connective.
    auto junta = [&](const std::string& c) {
        if (c.empty()) return;
        cond += (cond.empty() ? "" : " and ") + c;
    };
    if (!VazioAumentoHE(prEmpresa)) junta(AnsiReplaceStrEmpresa(prEmpresa, "BDCODEMP", "h.BDCODEMP"));
    // A filter that mentions TEMP_FILTRO_COLCON_REL, in any letter case, goes in unchanged; any
    // other has its BDCODCOL moved onto the alias h.
    if (!VazioAumentoHE(prColaborador))
        junta(AnsiContainsText(prColaborador, "TEMP_FILTRO_COLCON_REL")
                  ? prColaborador
                  : QualificaCampoExterno(prColaborador, "BDCODCOL", "h.BDCODCOL"));
    // The date is an inclusive lower bound: rows of that day and later are returned. Blank reads
    // the whole history.
    if (!VazioAumentoHE(prDataHAumHE)) junta("BDDATAHAUMHE >= " + QuotedStr(datas_sql::ChecaData(prDataHAumHE)));
    if (!cond.empty()) cond = " where " + cond + " ";
    // With no filter the join text already ends in a space, so the order clause can follow
    // directly.
    return "select h.BDCODEMP, h.BDCODCOL, h.BDCODSHE, h.BDDATAHAUMHE, h.BDSALBASEHAUMHE, h.BDSALBASEANTHAUMHE, "
           "h.BDCODMAS, m.BDDESCMAS from KRH_EMP_THIST_AUMHE h left outer join KRH_BASE_TMOTAUMSAL m on m.BDCODMAS = "
           "h.BDCODMAS inner join VW_EMPRESAS_USU usu on usu.BDCODEMP = h.BDCODEMP " +
           cond + "order by h.BDCODEMP, h.BDCODCOL, h.BDCODSHE, h.BDDATAHAUMHE, h.BDCODHAUMHE DESC ";
}

void THistAumentoHEMGR::Select_ProcessoAumento(const std::string& prEmpresa, const std::string& prColaborador,
                                               const std::string& prDataHAumHE) {
    CommandText(GetSQLProcessoAumento(prEmpresa, prColaborador, prDataHAumHE), 0);
}

}  // namespace ondrel
