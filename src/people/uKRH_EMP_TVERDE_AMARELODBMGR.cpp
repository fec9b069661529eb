/*
 * Answers questions about an employee's contract periods, each with its own SQL statement. The two
 * Select methods open their list in this manager's own dataset, while the questions go through
 * AbreConsultaVerdeAmarelo, which uses a separate query object and so leaves the open list where
 * it is. Both paths set the competence before running anything. The company and employee condition
 * of the questions comes from one helper, so they all look at the same rows.
 */
#include "people/uKRH_EMP_TVERDE_AMARELODBMGR.h"

#include <memory>

#include "framework/SysUtils.h"
#include "framework/uPublicas.h"
#include "people/uDatasSQL_RH.h"

namespace ondrel {

namespace {

// Both codes are always compared here, zeros included, unlike in the lists. The text opens the
// where clause, so callers append further conditions with "and".
std::string CondicaoEmpColVerdeAmarelo(int prEmp, int prCol) {
    return " where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol);
}

}  // namespace

std::string TKRH_EMP_TVERDE_AMARELOMGR::GetSQLSelect_Consulta(int prEmp, int prCol) {
    return GetSQLSelect_Edit(prEmp, prCol, 0);
}

std::string TKRH_EMP_TVERDE_AMARELOMGR::GetSQLSelect_Edit(int prEmp, int prCol, int prCont) {
    std::string sql =
        "select CONT.BDCODCONT, CONT.BDDATAINI, CONT.BDDATAFIM, CONT.BDDIASPRAZO from KRH_EMP_TVERDE_AMARELO CONT ";
    // Employee and period are looked at only under a company: with company 0 they are ignored and
    // the list has no filter at all.
    if (prEmp != 0) {
        sql += " where CONT.BDCODEMP = " + IntToStr(prEmp);
        if (prCol != 0) sql += " and CONT.BDCODCOL = " + IntToStr(prCol);
        if (prCont != 0) sql += " and CONT.BDCODCONT = " + IntToStr(prCont);
    }
    return sql + " order by BDDATAINI";
}

void TKRH_EMP_TVERDE_AMARELOMGR::Select_Consulta(int prEmp, int prCol) {
    SetCompentencia(GetRefMicro());
    CommandText(GetSQLSelect_Consulta(prEmp, prCol), 0);
}

void TKRH_EMP_TVERDE_AMARELOMGR::Select_Edit(int prEmp, int prCol, int prCont) {
    SetCompentencia(GetRefMicro());
    CommandText(GetSQLSelect_Edit(prEmp, prCol, prCont), 0);
}

// The caller owns the returned query and reads it before it goes out of scope; the unique_ptr then
// frees it.
std::unique_ptr<TSQLMGR> TKRH_EMP_TVERDE_AMARELOMGR::AbreConsultaVerdeAmarelo(const std::string& prSQL) {
    SetCompentencia(GetRefMicro());
    std::unique_ptr<TSQLMGR> q(TDAOFactory::Create<TSQLMGR>(this, DataModuleName()));
    q->CommandText(prSQL, 0);
    return q;
}

bool TKRH_EMP_TVERDE_AMARELOMGR::ContratoExiste(int prEmp, int prCol, int prCon, TDateTime& prData) {
    std::unique_ptr<TSQLMGR> q =
        AbreConsultaVerdeAmarelo("select BDDATAINI from KRH_EMP_TVERDE_AMARELO" +
                                 CondicaoEmpColVerdeAmarelo(prEmp, prCol) + " and BDCODCONT = " + IntToStr(prCon));
    // prData is written in both cases, so a value the caller had in it does not survive a missing
    // period.
    prData = q->IsEmpty() ? TDateTime(0) : q->FieldByName("BDDATAINI").AsDateTime();
    return !q->IsEmpty();
}

int TKRH_EMP_TVERDE_AMARELOMGR::QuantidadeDiasContrato(int prEmp, int prCol, int prCodCon) {
    // A sum without grouping yields one row even when no period matches, with a null total in it.
    // With periods 1, 2 and 3 of 90, 60 and 30 days, leaving out period 2 gives 120.
    std::string sql =
        "select SUM(BDDIASPRAZO) as BDDIASPRAZO from KRH_EMP_TVERDE_AMARELO" + CondicaoEmpColVerdeAmarelo(prEmp, prCol);
    // Leaving out one period lets its days be weighed against those of the others without counting
    // it twice.
    if (prCodCon > 0) sql += " and BDCODCONT <> " + IntToStr(prCodCon);
    std::unique_ptr<TSQLMGR> q = AbreConsultaVerdeAmarelo(sql);
    return q->IsEmpty() ? 0 : q->FieldByName("BDDIASPRAZO").AsInteger();
}

TDateTime TKRH_EMP_TVERDE_AMARELOMGR::DataInicialContratos(int prEmp, int prCol) {
    std::unique_ptr<TSQLMGR> q = AbreConsultaVerdeAmarelo(
        "select min(BDDATAINI) as BDDATAINI from KRH_EMP_TVERDE_AMARELO" + CondicaoEmpColVerdeAmarelo(prEmp, prCol));
    return q->IsEmpty() ? TDateTime(0) : q->FieldByName("BDDATAINI").AsDateTime();
}

TDateTime TKRH_EMP_TVERDE_AMARELOMGR::DataFinalUltimoContrato(int prEmp, int prCol) {
    std::unique_ptr<TSQLMGR> q = AbreConsultaVerdeAmarelo(
        "select max(BDDATAFIM) as BDDATAFIM from KRH_EMP_TVERDE_AMARELO" + CondicaoEmpColVerdeAmarelo(prEmp, prCol));
    return q->IsEmpty() ? TDateTime(0) : q->FieldByName("BDDATAFIM").AsDateTime();
}

std::string TKRH_EMP_TVERDE_AMARELOMGR::GetSQLExisteContratoNoPeriodo(int prEmp, int prCol, const std::string& prDatIni,
                                                                      const std::string& prDatFim) {
    // The texts reach the statement only as the date literals they must be.
    return "select COUNT(BDCODCONT) from KRH_EMP_TVERDE_AMARELO" + CondicaoEmpColVerdeAmarelo(prEmp, prCol) +
           " and (BDDATAINI >= " + QuotedStr(datas_sql::ChecaData(prDatIni)) +
           " and BDDATAFIM <= " + QuotedStr(datas_sql::ChecaData(prDatFim)) + ")";
}

// Both ends must fall inside: for 01/01 to 01/31 a period from 01/10 to 01/20 counts, one from
// 01/10 to 02/05 does not.
bool TKRH_EMP_TVERDE_AMARELOMGR::ExisteContratoNoPeriodo(int prEmp, int prCol, const std::string& prDatIni,
                                                         const std::string& prDatFim) {
    std::unique_ptr<TSQLMGR> q =
        AbreConsultaVerdeAmarelo(GetSQLExisteContratoNoPeriodo(prEmp, prCol, prDatIni, prDatFim));
    // The count has no alias, so it is read by position.
    return !q->IsEmpty() && q->GetInstanceFactory()->Fields(0).AsInteger() > 0;
}

}  // namespace ondrel
