/*
 * Reads the health-plan values of an employee's dependants, as a list for data entry, as the
 * month's entries or as totals. The Select methods leave their rows open in this object for the
 * caller, while TotalDep queries through a temporary manager and leaves its answer in the wTot
 * fields.
 */
#include "unions_benefits/uCadValorConveniosDepDBMGR.h"

#include <memory>

#include "framework/SysUtils.h"
#include "unions_benefits/uBeneficiosCatalogosDBMGR_Interno.h"

namespace ondrel {

// Binds the manager to its table in table post mode. prCad chooses between the registration and
// the query data module.
TCadValorConveniosDepMGR* TCadValorConveniosDepMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return beneficios::Cria<TCadValorConveniosDepMGR>(prOwner, prCad, "tbValConvDep", "KRH_EMP_TVALCONVDEP", tpTable);
}

void TCadValorConveniosDepMGR::SelectDadosCadastro(int prEmpresa, int prColaborador, int prConvenio,
                                                   int prReferencia) {
    // The SQL below does not mention the month. It is passed on only through this call, which
    // therefore comes before the query. The plan code stands in the join condition rather than in
    // the where clause, so dependants without values for that plan are still listed, with null
    // amounts.
    SetCompentencia(prReferencia);
    CommandText("select D.BDCODDPN, D.bdnomedpn, D.bdcpfdpn, V.bdvalormensalidadedep, V.bdvalorcopardep from "
                "VW_KRH_EMP_TDEP_REF D left outer join VW_KRH_EMP_TCONVDEP V on (V.BDCODEMP = D.BDCODEMP and "
                "V.BDCODCOL = D.BDCODCOL and V.BDCODDPN = D.BDCODDPN and V.BDCODCONVENIO = " +
                    IntToStr(prConvenio) + ") where D.BDCODEMP = " + IntToStr(prEmpresa) +
                    " and D.BDCODCOL = " + IntToStr(prColaborador) + " order by D.BDCODDPN",
                0);
}

// The plan and the month come from the holder's row, joined by BDCODVCS. For the name, the first
// sort key puts months up to the entry's own ahead of later ones, and the negated month then puts
// the newest of them on top. For 202403, names dated 202401, 202402 and 202405 give 202402, while
// 202405 and 202407 alone give 202405. A null amount counts as zero in bdTOTAL but stays null in
// its own column.
void TCadValorConveniosDepMGR::SelectLancDep(int prEmp, int prCol, int prRef) {
    // The dependant's name of the month, the earliest row when none is that old.
    CommandText("select DEP.BDCODEMP bdCODEMPDEP, DEP.BDCODCOL bdCODCOLDEP, DEP.BDCODDPN bdCODDEP, (select first 1 "
                "R.BDNOMEDPN from KRH_EMP_TDEP_REF R where R.BDCODEMP = DEP.BDCODEMP and R.BDCODCOL = DEP.BDCODCOL and "
                "R.BDCODDPN = DEP.BDCODDPN order by iif(R.BDREFDPN <= FUN.BDREFVCS, 0, 1), iif(R.BDREFDPN <= "
                "FUN.BDREFVCS, -R.BDREFDPN, R.BDREFDPN)) BDNOMEDPN, DEP.BDVALORMENSALIDADEDEP, DEP.BDVALORCOPARDEP, "
                "FUN.BDCODCONVENIO, coalesce(DEP.BDVALORMENSALIDADEDEP, 0) + coalesce(DEP.BDVALORCOPARDEP, 0) bdTOTAL, "
                "FUN.bdrefvcs, DEP.bdcoDVCD from KRH_EMP_TVALCONVDEP DEP join KRH_EMP_TVALCONVFUN FUN on "
                "(FUN.BDCODVCS = DEP.BDCODVCS) join KRH_EMP_TDEP TD on (TD.BDCODEMP = DEP.BDCODEMP and TD.BDCODCOL = "
                "DEP.BDCODCOL and TD.BDCODDPN = DEP.BDCODDPN) where FUN.BDCODEMP = " +
                    IntToStr(prEmp) + " and FUN.BDCODCOL = " + IntToStr(prCol) + " and FUN.BDREFVCS = " +
                    IntToStr(prRef) + " order by DEP.BDCODDPN, FUN.BDCODCONVENIO",
                0);
}

void TCadValorConveniosDepMGR::SelectColConvenio(int prEmpresa, int prColaborador, int prConvenio,
                                                 int prReferencia) {
    CommandText("select * from KRH_EMP_TVALCONVDEP where BDCODEMP = " + IntToStr(prEmpresa) + " and BDCODCOL = " +
                    IntToStr(prColaborador) + " and BDCODCONVENIO = " + IntToStr(prConvenio) +
                    " and BDREFVCS = " + IntToStr(prReferencia),
                0);
}

void TCadValorConveniosDepMGR::TotalDep(int prEmp, int prCol, int prConv, int prRef) {
    // Cleared first so that a failing query does not leave the totals of the previous person
    // behind.
    wTotDepMes = wTotDepCop = wTotDep = 0;
    // Only the code asked for, as the holder's total: the sum over every code would count the
    // dependants of the other plans in this one.
    std::unique_ptr<TCadValorConveniosDepMGR> q(CreateMgr(nullptr, false));
    // Using a separate manager keeps the rows open in this object untouched, and the unique_ptr
    // frees it on return. A sum without grouping yields one row even when nothing matches, and
    // coalesce turns its null into zero, so no end-of-data check is needed.
    q->CommandText("select coalesce(sum(DEP.BDVALORMENSALIDADEDEP), 0) BDMES, coalesce(sum(DEP.BDVALORCOPARDEP), 0) "
                   "BDCOP from KRH_EMP_TVALCONVDEP DEP join KRH_EMP_TVALCONVFUN FUN on (FUN.BDCODVCS = DEP.BDCODVCS) "
                   "where FUN.BDCODEMP = " +
                       IntToStr(prEmp) + " and FUN.BDCODCOL = " + IntToStr(prCol) + " and FUN.BDCODCONVENIO = " +
                       IntToStr(prConv) + " and FUN.BDREFVCS = " + IntToStr(prRef),
                   0);
    wTotDepMes = q->FN("BDMES").AsFloat();
    wTotDepCop = q->FN("BDCOP").AsFloat();
    // Monthly fees of 120.50 and co-payments of 30.00 give 150.50.
    wTotDep = wTotDepMes + wTotDepCop;
}

}  // namespace ondrel
