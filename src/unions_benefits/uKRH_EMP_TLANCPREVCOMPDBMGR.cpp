/*
 * Reads and replaces employees' supplementary-pension contributions, each valid from BDREFINI to
 * BDREFFIN. The selects load their result into the object's own dataset, including
 * SelectCodCadPrevComp, which also returns a value from it. DeleteInsertTabela instead runs a
 * separate script in the object's module. Select_Calc takes ready SQL conditions where the other
 * queries take codes.
 */
#include "unions_benefits/uKRH_EMP_TLANCPREVCOMPDBMGR.h"

#include <vector>

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

namespace {
std::string ModuloLancPrevComp(bool prCad) { return prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"; }
}  // namespace

TKRH_EMP_TLANCPREVCOMPMGR* TKRH_EMP_TLANCPREVCOMPMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_TLANCPREVCOMPMGR>(prOwner, ModuloLancPrevComp(prCad), std::string("tbKRH_EMP_TLANCPREVCOMP"),
                                                          std::string("KRH_EMP_TLANCPREVCOMP"), dtFireBird, tpTable,
                                                          std::string());
}

TKRH_EMP_TLANCPREVCOMPMGR* TKRH_EMP_TLANCPREVCOMPMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_TLANCPREVCOMPMGR>(prOwner, ModuloLancPrevComp(prCad), std::string("tbKRH_EMP_TLANCPREVCOMP"),
                                                          std::string("KRH_EMP_TLANCPREVCOMP"), dtFireBird, tpFirst0,
                                                          std::string());
}

// Replaces whatever the dataset held with at most one row. Null values count as 0, so a later
// contribution with both values empty or zero is passed over in favour of an earlier one that has
// an amount.
int TKRH_EMP_TLANCPREVCOMPMGR::SelectCodCadPrevComp(int prCodEmp, int prCodCol) {
    CommandText(" select first 1 (BDCODCADPREV) from KRH_EMP_TLANCPREVCOMP  where BDCODEMP = " + IntToStr(prCodEmp) +
                    " and BDCODCOL = " + IntToStr(prCodCol) +
                    " and ((coalesce(BDVALMENSAL,0) > 0) or (coalesce(BDVAL13SAL,0) > 0)) " + " order by BDREFINI desc ",
                0);
    // Eof is tested first so that the field is not read without a row; a row with a null fund also
    // gives 0.
    return Eof() || FN("BDCODCADPREV").IsNull() ? 0 : int(FN("BDCODCADPREV").AsInteger());
}

// prCod is compared with BDCODLANCPREV, the code of the entry itself, not with a type or a fund.
void TKRH_EMP_TLANCPREVCOMPMGR::SelectTipoPrevComp(int prCod) {
    CommandText(" select * from KRH_EMP_TLANCPREVCOMP where BDCODLANCPREV = " + IntToStr(prCod), 0);
}

void TKRH_EMP_TLANCPREVCOMPMGR::Select_Edit(int prCodEmp, int prCodCol, int prTipoPrevComplementar) {
    std::string wSQL = " select * from KRH_EMP_TLANCPREVCOMP prev  where prev.BDCODEMP = " + IntToStr(prCodEmp) +
                       " and prev.BDCODCOL = " + IntToStr(prCodCol);
    if (prTipoPrevComplementar != 0) wSQL += " and prev.BDCODLANCPREV = " + IntToStr(prTipoPrevComplementar);
    CommandText(wSQL, 0);
}

// A contribution whose company or employee is absent from the two views is dropped, while one with
// an unknown fund stays, with BDDESCPREV null.
void TKRH_EMP_TLANCPREVCOMPMGR::Select_Consulta(int prCodEmp, int prCodCol) {
    CommandText(" select prev.*, ref.BDNOMEMP, col.BDNOMCOL, CPREV.BDDESCPREV from KRH_EMP_TLANCPREVCOMP prev  inner "
                "join VW_EMPRESAS_REF_ATUAL ref on (prev.BDCODEMP = ref.BDCODEMP)  inner join VW_KRH_EMP_TCOLCON_CAD "
                "col on (prev.BDCODEMP = col.BDCODEMP and prev.BDCODCOL = col.BDCODCOL)  left outer join "
                "KRH_BASE_TCADPREVCOMP CPREV on (CPREV.BDCODCADPREV = prev.BDCODCADPREV)  where prev.BDCODEMP = " +
                    IntToStr(prCodEmp) + " and prev.BDCODCOL = " + IntToStr(prCodCol),
                0);
}

void TKRH_EMP_TLANCPREVCOMPMGR::DeleteInsertTabela(int prEmpresa, int prColaborador, int prCodPrev,
                                                   int prRefInicial, int prRefFinal, Currency prValMensal,
                                                   Currency prVal13Sal) {
    // The delete does not look at the fund: moving a contribution from fund 3 to fund 4 with the
    // same start month leaves just the new row. Changing the start month, though, leaves the row
    // of the old month in place.
    std::vector<std::string> wScript = {" delete from KRH_EMP_TLANCPREVCOMP where BDCODEMP = " + IntToStr(prEmpresa) +
                                        " and BDCODCOL = " + IntToStr(prColaborador) +
                                        " and BDREFINI = " + IntToStr(prRefInicial)};
    // The insert names no BDCODLANCPREV, so it does not carry over the deleted entry's code; a
    // code read earlier should not be relied on afterwards.
    if (prCodPrev != 1)
        wScript.push_back(" insert into KRH_EMP_TLANCPREVCOMP (BDCODEMP, BDCODCOL,  BDCODCADPREV, BDREFINI, BDREFFIN, "
                          "BDVALMENSAL, BDVAL13SAL)  values (" +
                          IntToStr(prEmpresa) + ", " + IntToStr(prColaborador) + ", " + IntToStr(prCodPrev) + ", " +
                          IntToStr(prRefInicial) + ", " + IntToStr(prRefFinal) + ", " +
                          SQLLiteral(Variant(prValMensal)) + ", " + SQLLiteral(Variant(prVal13Sal)) + ")");
    // The delete and the insert replace one contribution: neither stands without the other.
    const std::string wErro = Executa_Script(wScript, FDataModuleName);
    // Executa_Script reports failure as text, which would go unnoticed if it were not raised here;
    // an empty text means success.
    if (!wErro.empty()) throw EDatabaseError(wErro);
}

// prCodEmp and prCodCol are conditions on BDCODEMP and BDCODCOL, not bare codes. The nature test
// sits in an inner join, so it filters like a where condition and also drops funds whose BDNATPREV
// is null.
void TKRH_EMP_TLANCPREVCOMPMGR::Select_Calc(const std::string& prCodEmp, const std::string& prCodCol, int prRef) {
    std::string wSQL = std::string("select LANPREV.BDCODEMP, LANPREV.BDCODCOL, LANPREV.BDREFINI, LANPREV.BDREFFIN, "
                                   "LANPREV.BDCODCADPREV,") +
                       "COALESCE(LANPREV.BDVALMENSAL,0) BDVALMENSAL, COALESCE(LANPREV.BDVAL13SAL,0) BDVAL13SAL, "
                       "CADPREV.BDNATPREV from KRH_EMP_TLANCPREVCOMP LANPREV join KRH_BASE_TCADPREVCOMP CADPREV on "
                       "(LANPREV.BDCODCADPREV = CADPREV.BDCODCADPREV and CADPREV.BDNATPREV <> 2) ";
    bool wTemWhere = false;
    if (!prCodEmp.empty()) {
        // Upper-casing lets a column typed in small letters be found and given its alias:
        // "bdcodemp = 5" becomes "LANPREV.BDCODEMP = 5". It also changes any quoted text in the
        // condition.
        wSQL += " where " + StrTran(UpperCase(prCodEmp), "BDCODEMP", "LANPREV.BDCODEMP");
        wTemWhere = true;
        if (!prCodCol.empty()) wSQL += " and " + QualificaCampoExterno(UpperCase(prCodCol), "BDCODCOL", "LANPREV.BDCODCOL");
    }
    // An end month of null or 0 means still open. For prRef 10, a contribution from 5 to 8 is out,
    // 5 to 10 is in, 5 with no end is in, and one starting at 12 is out. The outer parentheses
    // keep the "or" from bypassing the filters before it.
    if (prRef > 0) {
        const std::string wRef = IntToStr(prRef);
        wSQL += std::string(wTemWhere ? " and " : " where ") + " LANPREV.BDREFINI <= " + wRef + " and " +
                " ((COALESCE(LANPREV.BDREFFIN,0) >= " + wRef + ") or (COALESCE(LANPREV.BDREFFIN,0) = 0)) ";
    }
    CommandText(wSQL + " order by LANPREV.BDCODEMP, LANPREV.BDCODCOL, LANPREV.BDCODCADPREV ", 0);
}

}  // namespace ondrel
