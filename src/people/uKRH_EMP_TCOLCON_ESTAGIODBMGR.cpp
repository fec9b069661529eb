/*
 * Reads internships for editing and for display, looks up single values around them, and checks a
 * row before it is accepted. The GetSQL methods only build text; the Select and lookup methods
 * open it through CommandText on this same manager. A lookup such as GetUltimoCodigo therefore
 * takes the place of the rows an earlier Select_Edit opened, so values still needed from those
 * rows must be read first. The checks work on the fields of the current row and put their findings
 * in the caller's list.
 */
#include "people/uKRH_EMP_TCOLCON_ESTAGIODBMGR.h"

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"

namespace ondrel {

std::string TKRH_EMP_TCOLCON_ESTAGIOMGR::GetSQLSelect_Edit(int prEmp, int prCol, int prCodEst) {
    std::string sql = "select * from KRH_EMP_TCOLCON_ESTAGIO where BDCODEMP = " + IntToStr(prEmp) +
                      " and BDCODCOL = " + IntToStr(prCol);
    // Only the internship code is optional: 0 for the company or the employee is still compared as
    // a value and does not widen the search.
    if (prCodEst != 0) sql += " and BDCODEST = " + IntToStr(prCodEst);
    return sql;
}

void TKRH_EMP_TCOLCON_ESTAGIOMGR::Select_Edit(int prEmp, int prCol, int prCodEst) {
    CommandText(GetSQLSelect_Edit(prEmp, prCol, prCodEst), 0);
}

std::string TKRH_EMP_TCOLCON_ESTAGIOMGR::GetSQLSelect_Consulta(int prEmp, int prCol, int prCodEst) {
    TStringList l;
    // Every join is a left outer join, so an internship without institution, agent or supervisor
    // still gives a row, with nulls in the joined columns. BDCODCOLSUP comes from the joined
    // employee, not from X, and is null when that employee is not found. The last fragment is
    // WHERE, so the conditions must be added straight after this loop.
    for (const char* linha :
         {" SELECT ", " X.BDCODEMP,", " X.BDCODCOL,", " X.BDCODEST,", " X.BDCODAGENTEEST,", " X.BDCODINSTEST,",
          " X.BDDATAEST,", " X.BDNATEST,", " X.BDNIVELEST,", " X.BDAREATUEST,", " X.BDAPOLICEEST,", " X.BDDIASEST,",
          " X.BDDATATERMEST,", " Y.BDNOMEINSTEST,", " W.BDNOMEAGENTEEST,", " Z.BDCODCOL BDCODCOLSUP,",
          " Z.BDNOMCOL BDNOMCOLSUP,", " X.BDCODSOCSUP,", " LF_SOC.BDNOMSOC", " FROM KRH_EMP_TCOLCON_ESTAGIO X",
          " LEFT OUTER JOIN KRH_BASE_TINST_ESTAGIO Y ON (Y.BDCODINSTEST = X.BDCODINSTEST)",
          " LEFT OUTER JOIN KRH_BASE_TAGENTE_ESTAGIO W ON (W.BDCODAGENTEEST = X.BDCODAGENTEEST)",
          " LEFT OUTER JOIN VW_KRH_EMP_TCOLCON_CAD Z ON (Z.BDCODEMP = X.BDCODEMP AND", "Z.BDCODCOL = X.BDCODCOLSUP)",
          " LEFT OUTER JOIN VW_EMPRESAS_TSOC_REF LF_SOC ON (LF_SOC.BDCODEMP = X.BDCODEMP AND",
          "LF_SOC.BDCODSOC = X.BDCODSOCSUP )", " WHERE "})
        l.Add(linha);
    l.Add(" X.BDCODEMP = " + IntToStr(prEmp) + " AND");
    l.Add(" X.BDCODCOL = " + IntToStr(prCol));
    // The AND is added together with its condition, so that with prCodEst = 0 the text ends
    // cleanly after the employee.
    if (prCodEst != 0) {
        l.Add(" AND");
        l.Add(" X.BDCODEST = " + IntToStr(prCodEst));
    }
    return l.Text();
}

void TKRH_EMP_TCOLCON_ESTAGIOMGR::Select_Consulta(int prEmp, int prCol, int prCodEst) {
    // The month has to be set before the query opens, because the supervisor's name comes from a
    // view that answers for the competence in force.
    SetCompentencia(WP_REFERENCIA);
    const std::string sql = GetSQLSelect_Consulta(prEmp, prCol, prCodEst);
    if (IsProjectDebug()) SalvaTextoArquivoProjeto("C:\\SqlProject\\Consulta_Estagio.sql", sql);
    CommandText(sql, 0);
}

int TKRH_EMP_TCOLCON_ESTAGIOMGR::GetUltimoCodigo(int prEmp, int prCol) {
    CommandText("select MAX(BDCODEST) BDCODEST from KRH_EMP_TCOLCON_ESTAGIO where BDCODEMP = " + IntToStr(prEmp) +
                    " and BDCODCOL = " + IntToStr(prCol),
                0);
    // MAX without GROUP BY returns one row even when the employee has no internship, so that case
    // arrives as a null in the field and not as an empty result.
    return IsEmpty() ? 0 : FieldByName("BDCODEST").AsInteger();
}

std::string TKRH_EMP_TCOLCON_ESTAGIOMGR::GetCPFCoordenador(int prEmp, int prCol) {
    CommandText("select BDCPFCOL from KRH_EMP_TCOLCON where BDCODEMP = " + IntToStr(prEmp) +
                    " and BDCODCOL = " + IntToStr(prCol),
                0);
    return IsEmpty() ? "" : FieldByName("BDCPFCOL").AsString();
}

std::string TKRH_EMP_TCOLCON_ESTAGIOMGR::GetNomeCoordenador(int prEmp, int prCol) {
    // The name is read from the view by month, hence the competence first; GetCPFCoordenador reads
    // the base table and needs none.
    SetCompentencia(WP_REFERENCIA);
    CommandText("select BDNOMCOL from VW_KRH_EMP_TCOLCON_CAD where BDCODEMP = " + IntToStr(prEmp) +
                    " and BDCODCOL = " + IntToStr(prCol),
                0);
    return IsEmpty() ? "" : FieldByName("BDNOMCOL").AsString();
}

// Shared end of the four key lookups: prSQL must return a column named BDIDKALVO, and only its
// first row is read. A key of 0 becomes empty text, so a caller needs just one test for "no key";
// 35 becomes "35".
std::string TKRH_EMP_TCOLCON_ESTAGIOMGR::LeIDKALVO(const std::string& prSQL) {
    CommandText(prSQL, 0);
    if (IsEmpty()) return "";
    const int id = FieldByName("BDIDKALVO").AsInteger();
    return id == 0 ? "" : IntToStr(id);
}

std::string TKRH_EMP_TCOLCON_ESTAGIOMGR::GetIDKALVOSocial(int prEmp, int prCol, int prEst) {
    return LeIDKALVO("select BDIDKALVO from KRH_EMP_TCOLCON_ESTAGIO where BDCODEMP = " + IntToStr(prEmp) +
                     " and BDCODCOL = " + IntToStr(prCol) + " and BDCODEST = " + IntToStr(prEst));
}

std::string TKRH_EMP_TCOLCON_ESTAGIOMGR::GetIDKALVOSocial_Col(int prEmp, int prCol) {
    return LeIDKALVO("select BDIDKALVO from KRH_EMP_TCOLCON where BDCODEMP = " + IntToStr(prEmp) +
                     " and BDCODCOL = " + IntToStr(prCol));
}

std::string TKRH_EMP_TCOLCON_ESTAGIOMGR::GetIDKALVOSocial_Inst(int prCod) {
    return LeIDKALVO("select BDIDKALVO from KRH_BASE_TINST_ESTAGIO where BDCODINSTEST = " + IntToStr(prCod));
}

std::string TKRH_EMP_TCOLCON_ESTAGIOMGR::GetIDKALVOSocial_Agente(int prCod) {
    return LeIDKALVO("select BDIDKALVO from KRH_BASE_TAGENTE_ESTAGIO where BDCODAGENTEEST = " + IntToStr(prCod));
}

std::vector<std::string> TKRH_EMP_TCOLCON_ESTAGIOMGR::GetArrayCategoryIncParrent() {
    TMgrFamiliaRH::GetArrayCategoryIncParrent();
    return {"Empresa: " + IntToStr(GetCODEMP()), "Colaborador " + IntToStr(GetCODCOL()),
            "Estágio: " + IntToStr(GetCODEST())};
}

void TKRH_EMP_TCOLCON_ESTAGIOMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    TMgrFamiliaRH::GetInconsistenciaRegistroDAO(prLista);
    // The category path is taken once, from the row's codes at this moment, and goes with the
    // validator that records each error.
    familia_rh::TValidacaoRegistroRH v(this, prLista, GetArrayCategoryIncParrent());
    try {
        if (GetCODEMP() == 0) {
            v.Erro("Código da empresa não informado!");
            return;
        }
        // A missing employee code is tolerated when the row carries a web-product key: employee 0
        // with key 12 goes on to the checks below, employee 0 with key 0 stops here.
        if (GetCODCOL() == 0 && GetIDKALVO() == 0) {
            v.Erro("Código do colaborador não informado!");
            return;
        }
        if (GetDATAEST().Val == 0) v.Erro("A data de início do estágio deve ser informada!");
        // From here on the checks do not stop at the first error, so one pass can report several.
        // A code of 0 is never looked up: while integrating, institution 0 with agent 7 raises
        // nothing for the institution and only checks that agent 7 exists.
        const int inst = GetCODINSTEST(), agente = GetCODAGENTEEST();
        if (GetTypePost() != tpIntegracao && inst == 0) v.Erro("Código da instituição de ensino não informado!");
        if (inst != 0 && !v.Existe("select * from KRH_BASE_TINST_ESTAGIO where BDCODINSTEST = " + IntToStr(inst)))
            v.Erro("A instituição de ensino informada não existe na base de dados!");
        if (agente != 0 &&
            !v.Existe("select * from KRH_BASE_TAGENTE_ESTAGIO where BDCODAGENTEEST = " + IntToStr(agente)))
            v.Erro("O agente de integração informado não existe na base de dados!");
        if (Trim(GetCPFCOORDEST()).empty()) v.Erro("O CPF do coordenador deve ser informado!");
        if (Trim(GetNOMCOORDEST()).empty()) v.Erro("O nome do coordenador deve ser informado!");
    } catch (const Exception& e) {
        // An exception in a check, such as a failing query, ends the remaining checks and is
        // reported as an error with its own message instead of reaching the caller.
        v.Erro(e.Message);
    }
}

}  // namespace ondrel
