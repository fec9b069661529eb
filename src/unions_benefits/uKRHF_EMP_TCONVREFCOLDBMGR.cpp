/*
 * Writes and reads the meal-voucher plans of employees, with rows told apart by company, employee,
 * plan month, agreement and weekday. The screens post, delete and check a row by those five
 * columns and list rows by employee, while Select_Calculo works out which plan month applies to
 * each employee and adds the unit values. Statements are built as text from integers, except for
 * the filters of Select_Calculo, which arrive as ready SQL conditions. The reads that use views
 * set the competence before their statement runs.
 */
#include "unions_benefits/uKRHF_EMP_TCONVREFCOLDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

namespace {

std::string Modulo(bool prCad) { return prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"; }

// The text starts with the bare company number because both callers end theirs with "BDCODEMP = ".
// For company 1 and employee 25 it begins "1 and BDCODCOL = 25". The five columns are the ones
// PostConvRefCol matches on, so a delete or status check finds the row a post wrote.
std::string CondicoesChave(int prEmp, int prCol, int prRef, int prCodConvRef, int prDiaSem) {
    return IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol) + " and BDREFCONVREF = " + IntToStr(prRef) +
           " and BDCODCONVREF = " + IntToStr(prCodConvRef) + " and BDDIASEMCONVREF = " + IntToStr(prDiaSem);
}

}  // namespace

TKRHF_EMP_TCONVREFCOLMGR* TKRHF_EMP_TCONVREFCOLMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRHF_EMP_TCONVREFCOLMGR>(prOwner, Modulo(prCad), std::string("tbConvRefCol"),
                                                         std::string("KRHF_EMP_TCONVREFCOL"), dtFireBird, tpTable,
                                                         std::string());
}

TKRHF_EMP_TCONVREFCOLMGR* TKRHF_EMP_TCONVREFCOLMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRHF_EMP_TCONVREFCOLMGR>(prOwner, Modulo(prCad), std::string("tbConvRefCol"),
                                                         std::string("KRHF_EMP_TCONVREFCOL"), dtFireBird, tpFirst0,
                                                         std::string());
}

void TKRHF_EMP_TCONVREFCOLMGR::PostConvRefCol(int prEmp, int prCol, int prRef, int prCodConvRef, int prDiaSem,
                                              int prQtd) {
    // All five key columns are in the matching list, so posting the same weekday again changes
    // only BDQTDCONVREF. A quantity of 0 is stored as 0; removing the row takes DeleteConvRefCol.
    CommandText("Update or insert into KRHF_EMP_TCONVREFCOL(BDCODEMP,BDCODCOL,BDREFCONVREF,BDCODCONVREF,"
                "BDDIASEMCONVREF,BDQTDCONVREF) values (" +
                    IntToStr(prEmp) + "," + IntToStr(prCol) + "," + IntToStr(prRef) + "," + IntToStr(prCodConvRef) +
                    "," + IntToStr(prDiaSem) + "," + IntToStr(prQtd) +
                    ") matching (BDCODCONVREF,BDCODEMP,BDCODCOL,BDDIASEMCONVREF,BDREFCONVREF) ",
                1);
}

void TKRHF_EMP_TCONVREFCOLMGR::DeleteConvRefCol(int prEmp, int prCol, int prRef, int prCodConvRef, int prDiaSem) {
    CommandText("Delete from KRHF_EMP_TCONVREFCOL where BDCODEMP = " +
                    CondicoesChave(prEmp, prCol, prRef, prCodConvRef, prDiaSem),
                1);
}

void TKRHF_EMP_TCONVREFCOLMGR::Select_Status(int prEmp, int prCol, int prRef, int prCodConvRef, int prDiaSem) {
    CommandText("Select * from KRHF_EMP_TCONVREFCOL where BDCODEMP = " +
                    CondicoesChave(prEmp, prCol, prRef, prCodConvRef, prDiaSem),
                0);
}

void TKRHF_EMP_TCONVREFCOLMGR::Select_Grid(int prEmpresa, int prColaborador, int prRef, int prCodConvRef) {
    // An agreement of 0 or less is looked up as code 0 and does not mean all agreements, so -1 and
    // 0 read the same rows.
    CommandText("Select * from KRHF_EMP_TCONVREFCOL where BDCODEMP = " + IntToStr(prEmpresa) + " and BDCODCOL = " +
                    IntToStr(prColaborador) + " and BDCODCONVREF = " +
                    (prCodConvRef <= 0 ? "0" : IntToStr(prCodConvRef)) + " and BDREFCONVREF = " + IntToStr(prRef) +
                    " order by BDDIASEMCONVREF",
                0);
}

void TKRHF_EMP_TCONVREFCOLMGR::Select_Navegacao(int prEmpresa, int prColaborador) {
    CommandText("Select * from KRHF_EMP_TCONVREFCOL where BDCODEMP = " + IntToStr(prEmpresa) + " and BDCODCOL = " +
                    IntToStr(prColaborador) + " order by BDREFCONVREF,BDCODCONVREF,BDDIASEMCONVREF",
                0);
}

std::string TKRHF_EMP_TCONVREFCOLMGR::GetSQLSelect_Consulta(int prEmp, int prCol, int prRef) {
    // Asking for the text also changes the competence, so the month must not be changed between
    // this call and running the statement. The month goes nowhere else: the where clause has no
    // condition on BDREFCONVREF.
    SetCompentencia(prRef);
    std::string wSQL = std::string("select TCRCOL.BDCODEMP, TCRCOL.BDCODCOL, TCRCOL.BDREFCONVREF, TCRCOL.BDCODCONVREF, "
                                   "TCRCOL.BDDIASEMCONVREF, TCRCOL.BDQTDCONVREF, ") +
                       "EMP.BDNOMEMP, COLCAD.BDNOMCOL, CONVREF.BDDESC " +
                       "from KRHF_EMP_TCONVREFCOL TCRCOL, VW_TEMPRESAS_REF EMP, VW_KRH_EMP_TCOLCON_CAD COLCAD, "
                       "KRHF_BASE_TCONVREFEICAO CONVREF where EMP.BDCODEMP = TCRCOL.BDCODEMP and COLCAD.BDCODEMP = "
                       "TCRCOL.BDCODEMP and COLCAD.BDCODCOL = TCRCOL.BDCODCOL and CONVREF.BDCODCONVREF = "
                       "TCRCOL.BDCODCONVREF";
    // The where clause already holds the join conditions, so each filter can simply be added with
    // "and".
    if (prEmp != 0) wSQL += " and TCRCOL.BDCODEMP = " + IntToStr(prEmp);
    if (prCol != 0) wSQL += " and TCRCOL.BDCODCOL = " + IntToStr(prCol);
    return wSQL;
}

void TKRHF_EMP_TCONVREFCOLMGR::Select_Consulta(int prEmp, int prCol, int prRef) {
    CommandText(GetSQLSelect_Consulta(prEmp, prCol, prRef), 0);
}

void TKRHF_EMP_TCONVREFCOLMGR::Select_Calculo(const std::string& prEmp, const std::string& prCol, int prRef) {
    std::string wCond;
    if (!prEmp.empty()) wCond = AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", "CONVCOL.BDCODEMP");
    // BDCODCOL occurs in more than one joined table, so the filter needs the CONVCOL alias. A
    // multi-selection condition gets it as a prefix only; a plain one has its column name
    // qualified.
    if (!prCol.empty()) {
        if (!wCond.empty()) wCond += " and ";
        wCond += prCol.find("TEMP_FILTRO_COLCON_REL") != std::string::npos
                     ? "CONVCOL." + prCol
                     : QualificaCampoExterno(prCol, "BDCODCOL", "CONVCOL.BDCODCOL");
    }
    // Set before the statement runs, since the subquery reads the month from the session. With
    // plans of 202401 and 202405, month 202403 takes 202401; month 202312 reaches neither, so min
    // gives 202401. Six digits sort the same as text and as numbers.
    SetCompentencia(prRef);
    // A plan month is compared as six-character text with the session's competence; an employee
    // whose plans all start later takes the first of them.
    std::string wSQL =
        "select CONVCOL.BDCODEMP,CONVCOL.BDCODCOL,REF.BDCODCONVREF,REF.BDDIASEMCONVREF,CONVCOL.BDREFCONVREF,"
        "REF.BDQTDCONVREF,CONV.BDVALUNI from (select COL.BDCODEMP, COL.BDCODCOL, coalesce((select "
        "max(d2.BDREFCONVREF) from KRHF_EMP_TCONVREFCOL d2 where d2.BDCODEMP = COL.BDCODEMP and d2.BDCODCOL = "
        "COL.BDCODCOL and CAST(d2.BDREFCONVREF as VARCHAR(6)) <= (select TRIM(rdb$get_context('USER_SESSION', "
        "'W_ANOMES')) from rdb$database)), (select min(d3.BDREFCONVREF) from KRHF_EMP_TCONVREFCOL d3 where "
        "d3.BDCODEMP = COL.BDCODEMP and d3.BDCODCOL = COL.BDCODCOL)) BDREFCONVREF from KRH_EMP_TCOLCON COL) CONVCOL "
        "inner join KRHF_EMP_TCONVREFCOL REF on (REF.BDCODEMP = CONVCOL.BDCODEMP and REF.BDCODCOL = "
        "CONVCOL.BDCODCOL and REF.BDREFCONVREF = CONVCOL.BDREFCONVREF) left outer join "
        "VW_KRHF_BASE_TCONVREFEICAO_REF CONV on (CONV.BDCODCONVREF = REF.BDCODCONVREF)";
    // An employee without plans has a null plan month and falls out at the inner join, while an
    // agreement without a unit value stays, with BDVALUNI null.
    if (!wCond.empty()) wSQL += " where " + wCond;
    CommandText(wSQL, 0);
}

}  // namespace ondrel
