/*
 * Finds and maintains the floor wages of unions by plan and function. For a payroll run,
 * SelectCalc first opens the wages in force at a month, and PisoSalarial then searches those rows
 * in memory for each employee, without another query. The remaining selects serve screens and
 * upkeep, and replace the same open rows, so none of them may come between SelectCalc and the
 * searches that rely on it.
 */
#include "unions_benefits/uPisoSindDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

namespace {
// Serves both as the sort order and as the list of searched fields, so the values given to
// SearchNearest must follow this same order.
const char* const kIndice = "BDCODSINTRAB;BDCODPLAFUC;BDCODTFUC";
std::string ModuloPisoSind(bool prCad) { return prCad ? "dmRHCadastro" : "dmRHConsulta"; }
}  // namespace

TPisoSindMGR* TPisoSindMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TPisoSindMGR>(prOwner, ModuloPisoSind(prCad), std::string("tbPisoSind"),
                                             std::string("KRH_BASE_TPISOSSIND"), dtFireBird, tpTable, std::string());
}

TPisoSindMGR* TPisoSindMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TPisoSindMGR>(prOwner, ModuloPisoSind(prCad), std::string("tbPisoSind"),
                                             std::string("KRH_BASE_TPISOSSIND"), dtFireBird, tpFirst0, std::string());
}

// Returns 0 when nothing is open, when the set is empty and when no row matches, so a caller can't
// tell these apart from a stored wage of 0. The month is ignored: the open rows must already hold
// one month's wages.
double TPisoSindMGR::PisoSalarial(int prSind, int prCodPlaFuc, int prCodTFuc, int) {
    if (!Active() || IsEmpty()) return 0;
    // Ordered once per open rows: every employee of the union searches them.
    if (GetIndexFieldNamesProperty() != kIndice) SetIndexFieldNamesProperty(kIndice);
    SearchNearest(kIndice, {Variant(prSind), Variant(prCodPlaFuc), Variant(prCodTFuc)});
    // The nearest row may be another function's: only an exact hit counts.
    if (Eof() || GetCODSINTRAB() != prSind || GetCODPLAFUC() != prCodPlaFuc || GetCODTFUC() != prCodTFuc) return 0;
    return GetSALPISO();
}

// Keeps, for each union, plan and function, the row whose reference is the highest not above the
// one asked. With entries at 10, 20 and 30, asking for 25 returns the entry of 20. A function
// whose entries all start later has no row, and PisoSalarial then gives 0.
void TPisoSindMGR::SelectCalc(const std::string& prSind, int prReferencia) {
    const std::string wRef = IntToStr(prReferencia);
    std::string wSQL =
        "select PSIND.BDCODSINTRAB, PSIND.BDCODPLAFUC, PSIND.BDCODTFUC, PSIND.BDREFPISO, PSIND.BDSALPISO from "
        "KRH_BASE_TPISOSSIND PSIND where exists(select X.BDCODSINTRAB, X.BDCODPLAFUC, X.BDCODTFUC, "
        "MAX(X.BDREFPISO) from KRH_BASE_TPISOSSIND X where X.BDCODSINTRAB = PSIND.BDCODSINTRAB and X.BDCODPLAFUC = "
        "PSIND.BDCODPLAFUC and X.BDCODTFUC = PSIND.BDCODTFUC and X.BDREFPISO <= " +
        wRef + " " + "group by X.BDCODSINTRAB, X.BDCODPLAFUC, X.BDCODTFUC " +
        "having MAX(X.BDREFPISO) = PSIND.BDREFPISO " + ") " + "and PSIND.BDREFPISO <= " + wRef;
    // The text is put in capitals so the column is found however it was typed: "bdcodsintrab = 5"
    // becomes "PSIND.BDCODSINTRAB = 5". Write the column without a prefix, as one is added here.
    if (!prSind.empty()) wSQL += " and " + StrTran(UpperCase(prSind), "BDCODSINTRAB", "PSIND.BDCODSINTRAB");
    CommandText(wSQL, 0);
}

// Matches the month exactly, so wages entered earlier and still in force are not returned.
// DeletePisos has the same condition and removes precisely the rows this one shows.
void TPisoSindMGR::SelectPisos(int prSind, int prPlaFuc, int prRef) {
    CommandText("select * from  " + FTableNamePhysicist + " where (BDCODSINTRAB = " + IntToStr(prSind) + ") and " +
                    "(BDCODPLAFUC = " + IntToStr(prPlaFuc) + ") and " + "(BDREFPISO = " + IntToStr(prRef) + ")" +
                    "order by BDCODSINTRAB",
                0);
}

void TPisoSindMGR::DeletePisos(int prSind, int prPlaFuc, int prRef) {
    // The second argument is 1 for this delete, where the selects pass 0.
    CommandText("delete from  " + FTableNamePhysicist + " where (BDCODSINTRAB = " + IntToStr(prSind) + ") and " +
                    "(BDCODPLAFUC = " + IntToStr(prPlaFuc) + ") and " + "(BDREFPISO = " + IntToStr(prRef) + ")",
                1);
}

// The union always filters, so 0 finds just rows stored under union 0, whereas Select_Consulta
// takes 0 as no filter. Wages whose function is not registered under the same plan are dropped by
// the join.
void TPisoSindMGR::SelectPisosGrid(int prSind, int prPlaFuc, int prFuc) {
    std::string wSQL = " select PISOSIND.BDCODTFUC, FUC.BDDESCTFUC, PISOSIND.BDCODPLAFUC, PISOSIND.BDSALPISO, "
                       "PISOSIND.BDREFPISO , FUC.BDINATIVA  from " +
                       FTableNamePhysicist + " PISOSIND " +
                       " inner join KRH_FUNCOES_TFUC FUC on (FUC.BDCODPLAFUC = PISOSIND.BDCODPLAFUC and FUC.BDCODTFUC "
                       "= PISOSIND.BDCODTFUC) " +
                       " where (PISOSIND.BDCODSINTRAB = " + IntToStr(prSind) + ") ";
    if (prPlaFuc != 0) {
        wSQL += " and (PISOSIND.BDCODPLAFUC = " + IntToStr(prPlaFuc) + ") ";
        if (prFuc != 0) wSQL += " and (PISOSIND.BDCODTFUC = " + IntToStr(prFuc) + ")";
    }
    CommandText(wSQL + " order by PISOSIND.BDCODSINTRAB", 0);
}

void TPisoSindMGR::Select_Consulta(int prSind, int prPlaFuc, int prFuc) {
    std::string wCond;
    if (prSind != 0) wCond = "(TPISOSIND.BDCODSINTRAB = " + IntToStr(prSind) + ") ";
    if (prPlaFuc != 0) {
        // " and " is needed just when a union came first. The function needs no such test, as it
        // is added right after the plan's condition.
        if (!wCond.empty()) wCond += " and ";
        wCond += " (TPISOSIND.BDCODPLAFUC = " + IntToStr(prPlaFuc) + ") ";
        if (prFuc != 0) wCond += " and (TPISOSIND.BDCODTFUC = " + IntToStr(prFuc) + ")";
    }
    std::string wSQL =
        "select TPISOSIND.BDCODSINTRAB, TPISOSIND.BDCODPLAFUC, TPISOSIND.BDCODTFUC, FUC.bdDESCTFUC, "
        "TPISOSIND.BDSALPISO, TPISOSIND.BDREFPISO, SIND.bdDESCSINTRAB from KRH_BASE_TPISOSSIND TPISOSIND "
        "inner join KRH_FUNCOES_TFUC FUC on (FUC.BDCODPLAFUC = TPISOSIND.BDCODPLAFUC and FUC.BDCODTFUC = "
        "TPISOSIND.BDCODTFUC) inner join KRH_BASE_TSINDTRAB SIND on (SIND.BDCODSINTRAB = TPISOSIND.BDCODSINTRAB)";
    if (!wCond.empty()) wSQL += " where " + wCond;
    CommandText(wSQL + " order by TPISOSIND.BDCODSINTRAB,TPISOSIND.bdCODPLAFUC,TPISOSIND.bdCODTFUC,TPISOSIND.bdREFPISO",
                0);
}

}  // namespace ondrel
