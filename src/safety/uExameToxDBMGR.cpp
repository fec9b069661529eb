/*
 * Reads toxicological exams as a joined list, as one row by key, or as the latest of a given type.
 * It also supplies SQL for key columns that an incoming row leaves empty: GetValueManualCampo
 * answers with a subselect that finds the local code from the row's BDIDKALVO identifiers.
 */
#include "safety/uExameToxDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

void TExameToxMGR::Select_Consulta(int prCodEmp, int prCodCol) {
    std::string sql = "select tox.*, uf.BDSIGLAUF, emp.BDNOMEMP, col.BDNOMCOL, TL.BDDESCRICAO BDDESCTIPOLANC, "
                      "med.BDNOMMED from KRH_EMP_TCOL_EXAME_TOX tox left outer join TUF uf on (uf.BDCODUF=tox.BDCODUF) "
                      "left outer join VW_TEMPRESAS_REF emp on (emp.BDCODEMP=tox.BDCODEMP) left outer join "
                      "VW_KRH_EMP_TCOLCON_CAD col on (col.BDCODEMP=tox.BDCODEMP and col.BDCODCOL=tox.BDCODCOL) left "
                      "outer join TIPOS_LANCAMENTOS_PADRAO TL on (TL.BDCODTIPO = tox.BDCODTIPO) left outer join "
                      "KRH_BASE_TMEDICOS med on (med.BDCODMED = tox.BDCODMED) ";
    // The employee filter sits inside the company filter: (3, 0) lists all of company 3, (3, 12)
    // one employee, and (0, 12) every exam.
    if (prCodEmp > 0) {
        sql += "where tox.bdcodemp = " + std::to_string(prCodEmp) + " ";
        if (prCodCol > 0) sql += "and tox.bdcodcol = " + std::to_string(prCodCol) + " ";
    }
    SetCompentencia(GetRefMicro());
    CommandText(sql + "order by tox.bdcodemp, tox.bdcodcol, tox.bdcodigo");
}

void TExameToxMGR::Select_Edit(int prCodEmp, int prCodCol, int prCodExame) {
    CommandText("select * from KRH_EMP_TCOL_EXAME_TOX tox where tox.bdcodemp = " + std::to_string(prCodEmp) +
                " and tox.bdcodcol = " + std::to_string(prCodCol) + " and tox.bdcodigo = " +
                std::to_string(prCodExame));
}

void TExameToxMGR::Select_ExpExames(int prCodEmp, int prCodCol, int prTipoEx) {
    // Company and employee are fixed by the condition, so the date decides the order and
    // BDCODEXAME breaks ties; "first 1" then keeps the top row.
    CommandText("select first 1 tox.*, uf.BDSIGLAUF from KRH_EMP_TCOL_EXAME_TOX tox left outer join TUF uf on "
                "(uf.BDCODUF=tox.BDCODUF) where tox.bdcodemp = " + std::to_string(prCodEmp) +
                " and tox.bdcodcol = " + std::to_string(prCodCol) + " and tox.bdtipoexame = " +
                std::to_string(prTipoEx) +
                " order by tox.BDCODEMP desc, tox.BDCODCOL desc, tox.BDDTEXAME desc, tox.BDCODEXAME desc");
}

std::string TExameToxMGR::GetValueManualCampo(const std::string& prCampo, const Variant& prValue, TObject* prDao) {
    auto* dao = dynamic_cast<TDAOFactory*>(prDao);
    // Only another object's row is translated; the manager's own fields and objects that are not a
    // TDAOFactory get the empty answer.
    if (!dao || dao == this) return "";
    const std::string campo = UpperCase(prCampo);
    // Null is tested first, so AsInteger is not called on it. A code already filled in, such as
    // 15, is left alone.
    const bool vazio = prValue.IsNull() || prValue.AsInteger() == 0;
    if (!vazio) return "";
    auto inteiro = [&](const char* c) { return dao->FN(c).IsNull() ? 0 : dao->FN(c).AsInteger(); };
    const int emp = inteiro("BDCODEMP");
    if (campo == "BDCODIGO") {
        int col = inteiro("BDCODCOL");
        const int idCol = inteiro("BDIDKALVOCOL");
        // The row may name its employee only by BDIDKALVOCOL, so the local code is looked up
        // first; it stays 0 when no employee matches.
        if (col == 0 && idCol >= 1) {
            std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
            q->CommandText("select BDCODCOL from KRH_EMP_TCOLCON where BDCODEMP = " + std::to_string(emp) +
                           " and BDIDKALVO = " + std::to_string(idCol));
            col = q->IsEmpty() ? 0 : q->FN("BDCODCOL").AsInteger();
        }
        // This is SQL text, not a value: the database works it out when the statement runs, and it
        // yields null when no exam matches.
        return "(select first 1 BDCODIGO from KRH_EMP_TCOL_EXAME_TOX where BDCODEMP = " + std::to_string(emp) +
               " and BDCODCOL = " + std::to_string(col) + " and BDIDKALVO = " + std::to_string(inteiro("BDIDKALVO")) +
               ")";
    }
    // Here the employee lookup itself is returned as a subselect, with no query run beforehand.
    if (campo == "BDCODCOL")
        return "(select bdcodcol from krh_emp_tcolcon  where bdcodemp = " + std::to_string(emp) +
               " and bdidkalvo = " + std::to_string(inteiro("BDIDKALVOCOL")) + ")";
    return "";
}

}  // namespace ondrel
