/*
 * Records from which month a company has an educational entity and answers which ones it has at a
 * given month. A row marks only a start, so a query for a month looks back to the rows at or
 * before it. The Select methods run on the manager itself, while addEntidade works on a temporary
 * one and leaves the caller's rows alone.
 */
#include "people/uKRH_BASE_EMP_INSTESTAGIOADICDBMGR.h"

#include <memory>

#include "framework/SysUtils.h"

namespace ondrel {

// All three columns written are also the matching key, so a repeated call finds its own row and a
// different month adds a new one. The month goes before the institution in the values, the reverse
// of the parameter order.
std::string TKRH_BASE_EMP_INSTESTAGIOADICMGR::GetSQLaddEntidade(int CodEmp, int CodInstEst, int RefEmp) {
    return "update or insert into KRH_BASE_EMP_INSTESTAGIOADIC (bdcodemp,bdrefemp,BDCODINSTEST) values (" +
           IntToStr(CodEmp) + "," + IntToStr(RefEmp) + "," + IntToStr(CodInstEst) +
           ") matching (bdcodemp,bdrefemp,BDCODINSTEST);";
}

void TKRH_BASE_EMP_INSTESTAGIOADICMGR::addEntidade(TComponent* Sender, int CodEmp, int CodInstEst, int RefEmp) {
    // The unique_ptr destroys the manager on return, even when the statement raises, so it does
    // not stay with Sender.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(Sender));
    q->CommandText(GetSQLaddEntidade(CodEmp, CodInstEst, RefEmp), 1);
}

// The inner select reduces the rows to one per institution, and the subquery then picks the latest
// month up to prRef. With rows at 202301 and 202405, prRef 202404 gives 202301 and prRef 202406
// gives 202405. Both month limits must stay equal, or an entity could appear with a null month.
std::string TKRH_BASE_EMP_INSTESTAGIOADICMGR::GetSQLSelect(int prCodEmp, int prRef) {
    return "select ENTIDADE.*, (select first 1 BDREFEMP from KRH_BASE_EMP_INSTESTAGIOADIC REF where REF.BDCODEMP = "
           "ENTIDADE.BDCODEMP and REF.BDCODINSTEST = ENTIDADE.BDCODINSTEST and REF.BDREFEMP <= " +
           IntToStr(prRef) + " " +
           "order by REF.BDREFEMP desc) as BDREFEMP "
           "from (select distinct ENT.BDCODEMP, ENT.BDCODINSTEST, INST.BDNOMEINSTEST, INST.BDCNPJINSTEST "
           "from KRH_BASE_EMP_INSTESTAGIOADIC ENT "
           "inner join KRH_BASE_TINST_ESTAGIO INST on INST.BDCODINSTEST = ENT.BDCODINSTEST "
           "where ENT.BDCODEMP = " +
           IntToStr(prCodEmp) + " and " + "ENT.BDREFEMP <= " + IntToStr(prRef) + " " +
           "order by ENT.BDCODINSTEST) ENTIDADE ";
}

void TKRH_BASE_EMP_INSTESTAGIOADICMGR::Select(int prCodEmp, int prRef) {
    CommandText(GetSQLSelect(prCodEmp, prRef), 0);
}

// The left join keeps an entity whose institution is not registered, with null name and CNPJ,
// whereas GetSQLSelect drops it.
std::string TKRH_BASE_EMP_INSTESTAGIOADICMGR::GetSQLSelect_Consulta(int prEmp) {
    std::string sql =
        "select ENTIDADE.*, TINST.BDNOMEINSTEST, TINST. BDCNPJINSTEST from KRH_BASE_EMP_INSTESTAGIOADIC ENTIDADE left "
        "outer join KRH_BASE_TINST_ESTAGIO TINST on (TINST.BDCODINSTEST = ENTIDADE.BDCODINSTEST) ";
    if (prEmp != 0) sql += " where ENTIDADE.BDCODEMP = " + IntToStr(prEmp);
    return sql;
}

void TKRH_BASE_EMP_INSTESTAGIOADICMGR::Select_Consulta(int prEmp) { CommandText(GetSQLSelect_Consulta(prEmp), 0); }

std::string TKRH_BASE_EMP_INSTESTAGIOADICMGR::GetSQLSelect_Edit(int prEmp, int prCodEntEdu) {
    std::string sql = "select * from KRH_BASE_EMP_INSTESTAGIOADIC where BDCODEMP = " + IntToStr(prEmp);
    sql += prCodEntEdu != 0 ? " and BDCODENTEDU = " + IntToStr(prCodEntEdu) : std::string(" and BDCODENTEDU = 0 ");
    return sql;
}

void TKRH_BASE_EMP_INSTESTAGIOADICMGR::Select_Edit(int prEmp, int prCodEntEdu) {
    CommandText(GetSQLSelect_Edit(prEmp, prCodEntEdu), 0);
}

}  // namespace ondrel
