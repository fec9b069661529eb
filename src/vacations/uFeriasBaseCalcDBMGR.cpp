/*
 * Builds both managers through one factory template and composes their SQL as text. prCad picks
 * the data module, and each First0 variant differs from the plain one in the posting type alone.
 * The entries of a vacation are read into the manager's own dataset, while the balance side
 * returns a statement that the caller has to run.
 */
#include "vacations/uFeriasBaseCalcDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

namespace {
const char* ModuloFeriasBaseCalc(bool prCad) { return prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"; }
template <class M>
M* CriaFeriasBaseCalc(TComponent* prOwner, bool prCad, const char* prDataSet, const char* prTabela, TTypePost prPost) {
    return TDAOFactory::Create<M>(prOwner, std::string(ModuloFeriasBaseCalc(prCad)), std::string(prDataSet), std::string(prTabela),
                                  dtFireBird, prPost, std::string());
}
// Zero becomes the word null, and in SQL a comparison "= null" is true for no row, so the filter
// selects nothing.
std::string CodigoOuNull(int prCodigo) { return prCodigo == 0 ? "null" : IntToStr(prCodigo); }
std::string DataMDA(TDateTime prData) { return QuotedStr(TDateTime_QEV::GetParseToStr(prData, MMDDYYYY_SEP)); }
}  // namespace

TFeriasBaseCalcMGR* TFeriasBaseCalcMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return CriaFeriasBaseCalc<TFeriasBaseCalcMGR>(prOwner, prCad, "tbKRH_EMP_TFERIAS_BCALC", "KRH_EMP_TFERIAS_BCALC", tpTable);
}
TFeriasBaseCalcMGR* TFeriasBaseCalcMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return CriaFeriasBaseCalc<TFeriasBaseCalcMGR>(prOwner, prCad, "tbKRH_EMP_TFERIAS_BCALC", "KRH_EMP_TFERIAS_BCALC", tpFirst0);
}
// In Firebird "first 0" yields the table's columns without rows, which leaves an empty dataset to
// append to.
void TFeriasBaseCalcMGR::PrepareGravacao() { CommandText("select first 0 * from KRH_EMP_TFERIAS_BCALC", 0); }
// With FState at 2 or more, neither this nor RollbackFeriasBaseCalc does anything, so the
// transaction has to be ended elsewhere.
void TFeriasBaseCalcMGR::CommitFeriasBaseCalc() {
    if (FState < 2) CommitRetanning();
}
void TFeriasBaseCalcMGR::RollbackFeriasBaseCalc() {
    if (FState < 2) RollBack();
}

// The where clause tests columns of FER, so entries without a matching vacation row drop out
// although the join is an outer one.
void TFeriasBaseCalcMGR::Select_Calc(int prEmp, int prCol, TDateTime prIniPerAquis, int prCodFE) {
    CommandText("select BCALC.BDCODEMP, BCALC.BDCODCOL, BCALC.BDINIPERAQUISFE, BCALC.BDCODFE, BCALC.BDCODFEBC, "
                "BCALC.BDDESCFEBC from KRH_EMP_TFERIAS_BCALC BCALC left outer join KRH_EMP_TFERIAS FER on "
                "(BCALC.BDCODEMP = FER.BDCODEMP) and (BCALC.BDCODCOL = FER.BDCODCOl) and (BCALC.BDINIPERAQUISFE = "
                "FER.BDINIPERAQUISFE) and (BCALC.BDCODFE = FER.BDCODFE) where FER.BDCODEMP = " +
                    CodigoOuNull(prEmp) + " and FER.BDCODCOL = " + CodigoOuNull(prCol) +
                    " and FER.BDINIPERAQUISFE = " +
                    QuotedStr(TDateTime_QEV::GetParseToStr(prIniPerAquis, YYYYMMDD_SEP)) +
                    " and FER.BDCODFE = " + IntToStr(prCodFE),
                0);
}

TKRH_EMP_TSALDOFERIASMGR* TKRH_EMP_TSALDOFERIASMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return CriaFeriasBaseCalc<TKRH_EMP_TSALDOFERIASMGR>(prOwner, prCad, "tbKRH_EMP_TSALDOFERIAS", "KRH_EMP_TSALDOFERIAS", tpTable);
}
TKRH_EMP_TSALDOFERIASMGR* TKRH_EMP_TSALDOFERIASMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return CriaFeriasBaseCalc<TKRH_EMP_TSALDOFERIASMGR>(prOwner, prCad, "tbKRH_EMP_TSALDOFERIAS", "KRH_EMP_TSALDOFERIAS", tpFirst0);
}

std::string TKRH_EMP_TSALDOFERIASMGR::GetInsertUpdate(int prCodEmp, int prCodCol, int prRef, TDateTime prIniPerAquis,
                                                      TDateTime prFimPerAquis, TDateTime prIniPerConcessivo,
                                                      TDateTime prFimPerConcessivo, Currency prSaldo) {
    // The four matching columns decide between update and insert: writing the same period start
    // again replaces the other dates and the balance, while a different start adds a row.
    // CurrToStr can give a decimal comma, and 12,5 would count as two values in the list, so it is
    // turned into 12.5.
    return "update or insert into KRH_EMP_TSALDOFERIAS(BDCODEMP, BDCODCOL, BDREFSALDO, BDINIPERAQUIS, BDFIMPERAQUIS, "
           "BDINIPERCONCESSIVO, BDFIMPERCONCESSIVO, BDSALDO) values (" +
           IntToStr(prCodEmp) + ", " + IntToStr(prCodCol) + ", " + IntToStr(prRef) + ", " + DataMDA(prIniPerAquis) +
           ", " + DataMDA(prFimPerAquis) + ", " + DataMDA(prIniPerConcessivo) + ", " + DataMDA(prFimPerConcessivo) +
           ", " + StrTran(CurrToStr(prSaldo), ",", ".") + ") " + "matching (BDCODEMP, BDCODCOL, BDREFSALDO, BDINIPERAQUIS)";
}

}  // namespace ondrel
