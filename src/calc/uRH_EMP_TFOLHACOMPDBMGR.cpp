/*
 * Selects, tests for and deletes rows of KRH_EMP_TFOLHACOMP by building SQL text from the caller's
 * filters. Rows carry two references: BDREFFC, matched exactly, and BDREFFN, matched as a range.
 */
#include "calc/uRH_EMP_TFOLHACOMPDBMGR.h"

#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

TRH_EMP_TFOLHACOMPMGR* TRH_EMP_TFOLHACOMPMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return familia_rh::CriaMgr<TRH_EMP_TFOLHACOMPMGR>(prOwner, familia_rh::ModuloEmpresa(prCad), "tbRH_Emp_FolhaComp",
                                                      "KRH_EMP_TFOLHACOMP", tpTable);
}

// prEmp and prCol are complete SQL conditions, not codes. Empty ones and a zero reference are left
// out, so with none given the whole table is selected.
void TRH_EMP_TFOLHACOMPMGR::Select_Calc(const std::string& prEmp, const std::string& prCol, int prRef) {
    std::string c;
    auto add = [&](const std::string& s) { c += (c.empty() ? "" : " and ") + s; };
    if (!prEmp.empty()) add(prEmp);
    if (!prCol.empty()) add(prCol);
    if (prRef != 0) add("BDREFFC = " + IntToStr(prRef));
    CommandText("select * from KRH_EMP_TFOLHACOMP" + (c.empty() ? std::string() : " where " + c), 0);
}

bool TRH_EMP_TFOLHACOMPMGR::SearchProcessoCalculo(int prEmp, int prCol, int prRefIni, int prRefFim,
                                                  int prRefPagtoFC) {
    CommandText("select * from KRH_EMP_TFOLHACOMP where BDCODEMP = " + IntToStr(prEmp) + " and " +
                    "BDCODCOL = " + IntToStr(prCol) + " and " + "BDREFFC = " + IntToStr(prRefPagtoFC) + " and " +
                    "BDREFFN between " + IntToStr(prRefIni) + " and " + IntToStr(prRefFim),
                0);
    const bool wAchou = !IsEmpty();
    // The result is taken before closing, as the rows are gone afterwards; callers get only the
    // yes or no.
    GetInstanceFactory()->Close();
    return wAchou;
}

void TRH_EMP_TFOLHACOMPMGR::DeleteProcesso(const std::string& prEmp, const std::string& prCol, int prRefIni,
                                           int prRefFim, int prRefComp) {
    // A blank company condition is refused before any SQL runs, so the delete can't reach across
    // companies. A blank prCol is allowed and covers all employees matched by prEmp.
    if (Trim(prEmp).empty())
        throw EFolhaCompRegistro(
            "Exclusão do processo de folha complementar sem empresa informada: nenhum registro foi excluído.");
    CommandText("delete from KRH_EMP_TFOLHACOMP" + std::string(" where ") + prEmp +
                    (prCol.empty() ? std::string() : " and " + prCol) + " and BDREFFN between " + IntToStr(prRefIni) +
                    " and " + IntToStr(prRefFim) + " and BDREFFC = " + IntToStr(prRefComp),
                1);
}

}  // namespace ondrel
