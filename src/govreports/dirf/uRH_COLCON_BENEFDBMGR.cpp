/*
 * Lists the alimony beneficiaries of employees, selects them by key and tells whether an employee
 * has one. The consultation has two sources chosen by prDirf: the beneficiary register per
 * employee, or the monthly alimony values kept per CPF. Each of these calls runs its statement on
 * the manager itself and so replaces the rows loaded before.
 */
#include "govreports/dirf/uRH_COLCON_BENEFDBMGR.h"

#include "framework/SysUtils.h"
#include "govreports/dirf/uDirfCondicoes.h"

namespace ondrel {

TRH_COLCON_BENEFMGR* TRH_COLCON_BENEFMGR::CreateMgr(TComponent* AOwner, bool prCad) {
    return TDAOFactory::Create<TRH_COLCON_BENEFMGR>(AOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta",
                                                    "tbColCon_Benef", "KRH_EMP_TCOLCON_BENEF", dtFireBird, tpTable,
                                                    std::string());
}

// Each mode uses its own person filter: prCodCol without prDirf, prCPF with it, and the other one
// is ignored. In the CPF mode constants fill the register's columns that have no value there. The
// year is taken from the month by division: 202403 / 100 gives 2024, matched to BDANOFUNC.
std::string TRH_COLCON_BENEFMGR::GetSQLConsulta(int prCodEmp, int prCodCol, bool prDirf, const std::string& prCPF) {
    std::string sql;
    if (!prDirf) {
        sql = "select BEN.BDCODEMP, BEN.BDCODCOL, BEN.BDCODBENEF, BEN.BDNOMBENEF, BEN.BDCPFBENEF, BEN.BDDATANASCBENEF, "
              "BEN.BDFIMBENEF, EMP.BDNOMEMP, COL.BDNOMCOL, BEN.BDCODBENEFRESPBAN, BENRESP.BDNOMBENEF as  "
              "BDNOMBENEFRESPBAN  from  KRH_EMP_TCOLCON_BENEF BEN  join VW_TEMPRESAS_REF EMP on BEN.BDCODEMP = "
              "EMP.BDCODEMP  join VW_KRH_EMP_TCOLCON_CAD COL on BEN.BDCODEMP = COL.BDCODEMP and BEN.BDCODCOL = "
              "COL.BDCODCOL left outer join  KRH_EMP_TCOLCON_BENEF BENRESP on BENRESP.BDCODEMP = BEN.BDCODEMP";
        // The register is joined to itself to name the beneficiary that BDCODBENEFRESPBAN points
        // to. Beneficiary codes are matched within the same company and employee, so all three
        // columns are needed; without a match the name is null.
        sql += " and BENRESP.BDCODCOL = BEN.BDCODCOL";
        sql += " and BENRESP.BDCODBENEF = BEN.BDCODBENEFRESPBAN";
        // This condition is always present, so each optional filter can simply start with " and ".
        sql += " where  BEN.BDCODEMP > 0 ";
        if (prCodEmp != 0) sql += " and BEN.BDCODEMP = " + IntToStr(prCodEmp);
        if (prCodCol != 0) sql += " and BEN.BDCODCOL = " + IntToStr(prCodCol);
        sql += " order by BEN.BDCODEMP,BEN.BDCODCOL,BEN.BDCODBENEF ";
        return sql;
    }
    // The person's name comes from the yearly row of the value's own year: a join on company and
    // CPF alone would repeat each value once per year the person has.
    sql = "select BEN.BDCODEMP, 0 BDCODCOL, BEN.BDCPFCOL, 0 BDCODBENEF, BEN.BDNOMBENEF, BEN.BDCPFBENEF, "
          "BEN.BDDATANASCBENEF, 0 BDFIMBENEF, EMP.BDNOMEMP, COL.BDNOMCOL, '' BDCODBENEFRESPBAN, ''  as  "
          "BDNOMBENEFRESPBAN  from KRH_EMP_TVALBENEF_DIRF_CPF BEN  join VW_TEMPRESAS_REF EMP on BEN.BDCODEMP = "
          "EMP.BDCODEMP  left outer join KRH_EMP_TCOLCON_ANO_CPF COL on BEN.BDCODEMP = COL.BDCODEMP and "
          "BEN.BDCPFCOL = COL.BDCPFCOL and COL.BDANOFUNC = BEN.BDANODIRF / 100 where  BEN.BDCODEMP > 0 ";
    if (prCodEmp != 0) sql += " and BEN.BDCODEMP = " + IntToStr(prCodEmp);
    if (!prCPF.empty()) sql += " and BEN.BDCPFCOL = " + QuotedStr(prCPF);
    sql += " order by BEN.BDCODEMP,BEN.BDCPFCOL,BEN.BDCPFBENEF ";
    return sql;
}

void TRH_COLCON_BENEFMGR::Select_Consulta(int prCodEmp, int prCodCol, int prRef, bool prDirf,
                                          const std::string& prCPF) {
    // Only the register mode sets the competence; with prDirf, prRef is not used and the company
    // view reads whatever competence is already set.
    if (!prDirf) SetCompentencia(prRef);
    CommandText(GetSQLConsulta(prCodEmp, prCodCol, prDirf, prCPF), 0);
}

// A code of 0 leaves its condition out, so company and employee alone select all beneficiaries of
// that employee.
void TRH_COLCON_BENEFMGR::Select_Edit(int prCodEmp, int prCodCol, int prCodBenef) {
    std::string cond;
    DirfAddCondicao(cond, prCodEmp, " BDCODEMP = ");
    DirfAddCondicao(cond, prCodCol, " BDCODCOL = ");
    DirfAddCondicao(cond, prCodBenef, " BDCODBENEF = ");
    CommandText("select * from KRH_EMP_TCOLCON_BENEF" + (cond.empty() ? "" : " where " + cond), 0);
}

// Here both codes are tested even when 0. The rows found stay loaded in this manager, so an
// earlier selection still in use needs a manager of its own.
bool TRH_COLCON_BENEFMGR::TemBeneficiarioPensao(int prCodEmp, int prCodCol) {
    CommandText("select BDCODEMP,BDCODCOL,BDCODBENEF from KRH_EMP_TCOLCON_BENEF where BDCODEMP = " +
                    IntToStr(prCodEmp) + " and BDCODCOL = " + IntToStr(prCodCol),
                0);
    return !IsEmpty();
}

}  // namespace ondrel
