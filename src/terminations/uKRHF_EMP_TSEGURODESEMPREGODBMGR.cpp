/*
 * Reads the unemployment-insurance salaries through a stored procedure and through a joined
 * select, and supplies the statements for deleting and writing a row. The remuneration methods all
 * go through one procedure call, whose rows replace the manager's current result. The search for
 * the latest value then walks those rows in memory.
 */
#include "terminations/uKRHF_EMP_TSEGURODESEMPREGODBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

TKRHF_EMP_TSEGURODESEMPREGOMGR* TKRHF_EMP_TSEGURODESEMPREGOMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return familia_rh::CriaMgr<TKRHF_EMP_TSEGURODESEMPREGOMGR>(prOwner, familia_rh::ModuloEmpresa(prCad), kDataSet,
                                                              kTabela, prCad ? tpFirst0 : tpTable);
}

void TKRHF_EMP_TSEGURODESEMPREGOMGR::Select_Valores_MaiorRemuneracao(int prEmp, int prCol, int prRef) {
    CommandText("select * from SP_KRHF_SEGDESEMPREGO3MESES(" + IntToStr(prEmp) + ", " + IntToStr(prCol) + ", " +
                    IntToStr(prRef < 1 ? 0 : prRef) + ")",
                0);
}

void TKRHF_EMP_TSEGURODESEMPREGOMGR::Select_Maior_Remuneracao_Rescisao(int prEmp, int prCol, int prReferencia) {
    Select_Valores_MaiorRemuneracao(prEmp, prCol, prReferencia);
}

Currency TKRHF_EMP_TSEGURODESEMPREGOMGR::GetUltimoMaiorRemuneracao(int prEmp, int prCol, int prRef) {
    Select_Valores_MaiorRemuneracao(prEmp, prCol, prRef);
    // Ordering by month within the employee makes the last row the latest month, which the
    // backward walk relies on.
    SetIndexFieldNamesProperty("bdcodemp;bdcodcol;bdreffn");
    for (Last(); !Bof(); Prior()) {
        // The month prRef itself is skipped too: with rows for months 3, 4 and 5 and prRef 5,
        // month 4 is tried first, then month 3 if 4 holds zero.
        if (prRef != 0 && FN("bdreffn").AsInteger() >= prRef) continue;
        const Currency wValor = FN("bdmaiorremuneracao").AsCurrency();
        if (wValor != Currency()) return wValor;
    }
    return Currency();
}

// Only returns the text; running it is left to the caller.
std::string TKRHF_EMP_TSEGURODESEMPREGOMGR::GetSqlDelete(int prEmp, int prCol) {
    return "delete from KRHF_EMP_TSEGURODESEMPREGO where BDCODEMP = " + IntToStr(prEmp) +
           " and BDCODCOL = " + IntToStr(prCol);
}

void TKRHF_EMP_TSEGURODESEMPREGOMGR::PrepareGravacao() {
    CommandText("select first 0 * from KRHF_EMP_TSEGURODESEMPREGO", 0);
}

void TKRHF_EMP_TSEGURODESEMPREGOMGR::RollbackSegDesemprego() {
    if (State() != dsEdit && State() != dsInsert) RollBack();
}

bool TKRHF_EMP_TSEGURODESEMPREGOMGR::PodeAddCampoAtu(const std::string& prCampo) {
    const std::string wCampo = UpperCase(prCampo);
    return wCampo != "BDTRABULT6MESES" && wCampo != "BDAVISOINDENIZADO";
}

// An employee with no FGTS row counts as category 0 and stays listed; without the coalesce, the
// comparison with null would drop the row.
void TKRHF_EMP_TSEGURODESEMPREGOMGR::Select_ReciboSalario(const std::string& prEmp, const std::string& prCol,
                                                          int prRefIni, int prRefFim) {
    // Intermittent workers are those of eSocial category 111 in their FGTS/GPS data in force.
    std::string wSQL =
        "select X.BDCODEMP, X.BDCODCOL, X.BDSALULT from KRHF_EMP_TSEGURODESEMPREGO X join krh_emp_trescisao RESC on "
        "(RESC.BDCODEMP = X.BDCODEMP and RESC.BDCODCOL = X.BDCODCOL) left outer join VW_KRHF_EMP_TCOLCON_FGTSGPS "
        "FGTS on (FGTS.BDCODEMP = X.BDCODEMP and FGTS.BDCODCOL = X.BDCODCOL) where RESC.BDREFRESCISAO >= " +
        IntToStr(prRefIni) + " and RESC.BDREFRESCISAO <= " + IntToStr(prRefFim) +
        " and coalesce(FGTS.BDCATEGORIAESOCIAL, 0) <> 111";
    // BDCODEMP and BDCODCOL exist in more than one joined table, so the caller's conditions must
    // be qualified with X to avoid an ambiguous column.
    if (!Trim(prEmp).empty()) wSQL += " and " + AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", "X.BDCODEMP");
    if (!Trim(prCol).empty()) wSQL += " and " + QualificaCampoExterno(prCol, "BDCODCOL", "X.BDCODCOL");
    // The competence is set before the statement is opened, so the rows are read at the period's
    // last month.
    SetCompentencia(prRefFim);
    CommandText(wSQL, 0);
}

}  // namespace ondrel
