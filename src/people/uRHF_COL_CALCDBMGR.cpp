/*
 * Opens queries on the monthly payroll parameters along two routes. The tip percentage, worker
 * type and absence queries read the view with no month in their text, so DefineCompetencia has to
 * set the month before CommandText opens them. The part-time queries read the table itself and
 * carry the month as a filter, so they need no such step. Each selector leaves its result in this
 * manager's own dataset, replacing the previous one.
 */
#include "people/uRHF_COL_CALCDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TRHF_COL_CALCMGR* TRHF_COL_CALCMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return familia_rh::CriaMgr<TRHF_COL_CALCMGR>(prOwner, Modulo(prCad), kDataSet, kTabela,
                                                 prCad ? tpTable : tpFirst0);
}

TRHF_COL_CALCMGR* TRHF_COL_CALCMGR::CreateDependenteColMgr(TComponent* prOwner) {
    return CriaNoDataSet(prOwner, false, kDataSetDependentes, tpTable);
}

void TRHF_COL_CALCMGR::Select_Nearest(int prCodEmp, int prCodCol, int prRefCol) {
    familia_rh::Select_Nearest(this, prCodEmp, prCodCol, prRefCol);
}

std::string TRHF_COL_CALCMGR::GetSQLPercGorj(int prEmp, int prCol) {
    return "select BDPERCGORJ from VW_KRHF_EMP_TCOL_CALC where BDCODEMP = " + IntToStr(prEmp) +
           " and BDCODCOL = " + IntToStr(prCol);
}

// The statement filters by company and employee only; the month reaches it solely through the
// DefineCompetencia call, so that call must stay first.
void TRHF_COL_CALCMGR::SelectPercGorj(int prEmp, int prCol, int prReferencia) {
    familia_rh::DefineCompetencia(this, prReferencia);
    CommandText(GetSQLPercGorj(prEmp, prCol), 0);
}

// Descending order with "first 1" picks the latest row not after prRef: with rows 202401 and
// 202406, month 202405 gives the row of 202401.
std::string TRHF_COL_CALCMGR::GetSQLRegimeParcial(int prEmp, int prCol, int prRef) {
    return "select first 1 BDREGIMEPARCIALCOL, BDHORASSEMANAISCOL from KRHF_EMP_TCOL_CALC where BDCODEMP = " +
           IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol) + " and BDREFCOL <= " + IntToStr(prRef) +
           " order by BDREFCOL DESC ";
}

std::string TRHF_COL_CALCMGR::GetSQLRegimeParcialPrimeiro(int prEmp, int prCol) {
    return "select first 1 BDREGIMEPARCIALCOL, BDHORASSEMANAISCOL from KRHF_EMP_TCOL_CALC where BDCODEMP = " +
           IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol) + " order by BDREFCOL ";
}

// The fallback runs only when the first statement finds nothing: with a first row at 202403, month
// 202401 ends up reading 202403.
void TRHF_COL_CALCMGR::SelectRegimeParcial(int prEmp, int prCol, int prRef) {
    CommandText(GetSQLRegimeParcial(prEmp, prCol, prRef), 0);
    if (IsEmpty()) CommandText(GetSQLRegimeParcialPrimeiro(prEmp, prCol), 0);
}

std::string TRHF_COL_CALCMGR::GetSQLTipoColaborador(int prEmpresa, int prColaborador) {
    return "select bdTIPOCOL from VW_KRHF_EMP_TCOL_CALC where bdCODEMP = " + IntToStr(prEmpresa) + " and " +
           "bdCODCOL = " + IntToStr(prColaborador);
}

uint8_t TRHF_COL_CALCMGR::GetTipoColaborador(int prEmpresa, int prColaborador, int prRef) {
    familia_rh::DefineCompetencia(this, prRef);
    CommandText(GetSQLTipoColaborador(prEmpresa, prColaborador), 0);
    if (IsEmpty()) return 0;
    return static_cast<uint8_t>(GetTIPOCOL());
}

std::string TRHF_COL_CALCMGR::GetSQLCadFaltas(int prEmpresa, int prColaborador) {
    return "select bdHORASDIARIASCOL, bdTIPOCOL from VW_KRHF_EMP_TCOL_CALC where bdCODEMP = " + IntToStr(prEmpresa) +
           " and " + "bdCODCOL = " + IntToStr(prColaborador);
}

void TRHF_COL_CALCMGR::Select_CadFaltas(int prEmpresa, int prColaborador, int prReferencia) {
    familia_rh::DefineCompetencia(this, prReferencia);
    CommandText(GetSQLCadFaltas(prEmpresa, prColaborador), 0);
}

}  // namespace ondrel
