/*
 * Builds the queries of autonomous workers' dependents and counts those that qualify for income
 * tax and for the second total, prNroDepSF. The count runs on the open data set, not on the
 * database: Select_Calc loads the rows ordered by worker, then NroDep finds a worker's first row
 * through SearchDepTer and walks on until the worker changes. NroDep moves the cursor and leaves
 * it after the rows it read. Two consultation queries with names that differ only in the case of
 * the first letter serve separate callers.
 */
#include "people/uDependenteRPADBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

namespace {

// yyyymm of a date cell; an empty date is 0.
int AnoMesDependenteRPA(const TField& prCampo) {
    return prCampo.IsNull() ? 0 : TDateTime_QEV::GetAnoMes(prCampo.AsDateTime());
}

// Whether the income-tax count takes kinship k: every kinship with prGrau 0 or less; prGrau 1, 2,
// 3 and 4 ask for children (0), spouses (1), parents (2) and stepchildren (4); any other none.
bool FiltroParentescoRPA(int prGrau, int k) {
    // Kinships 5 and 6 have no degree of their own, so they are taken only when prGrau is 0 or
    // less.
    switch (prGrau) {
        case 1: return k == 0;
        case 2: return k == 1;
        case 3: return k == 2;
        case 4: return k == 4;
        default: return prGrau <= 0;
    }
}

}  // namespace

std::string TDependenteRPAMGR::GetSQLConsultaDependentesRPA(int prCodTer) {
    // The left joins keep a dependent who has no city, state or kinship type on record. The state
    // is reached through the city, so that join has to come second.
    return std::string("select ") + "dep.BDCODTER, " + "dep.BDCODDPNTERC, " + "dep.BDNOMEDPNTERC, " +
           "dep.BDDATANASCDPNTERC, " + "dep.BDDATABAUXADPNTERC, " + "tdep.BDDESCTIPODEP, " + "dep.BDDESCRDEPTERC, " +
           "cid.BDNOMCID, " + "uf.BDSIGLAUF, " + "dep.BDCARTDPNTERC, " + "dep.BDREGDPNTERC, " + "dep.BDLIVDPNTERC, " +
           "dep.BDFOLDPNTERC, " + "dep.BDCPFDPNTERC, " + "dep.BDREFIRDPNTERC, " + "dep.BDINVALIDODPNTERC, " +
           "dep.BDMATRICULADPNTERC, " + "dep.bddataentredpnterc, " + "dep.BDPARENESCODPNTERC " +
           "from VW_KRH_BASE_TTERC_TDEP_REF dep " + "left outer join " + "TCIDADE" +
           " cid on (dep.BDCODCID = cid.BDCODCID) " + "left outer join " + "TUF" +
           " uf on (cid.BDCODUF = uf.BDCODUF) " +
           "left outer join KRH_TTIPO_DEP_ESOCIAL tdep on (tdep.BDCODTIPODEP = dep.BDPARENESCODPNTERC) " +
           " where dep.BDCODTER = " + IntToStr(prCodTer) + " " + "order by dep.BDCODDPNTERC";
}

// A null or empty code becomes 0, which keeps the statement well formed and asks for worker 0.
void TDependenteRPAMGR::getConsultaDependentesRPA(const Variant& prCODTERC) {
    // The code comes from a screen: only a number goes into the statement.
    CommandText(GetSQLConsultaDependentesRPA(prCODTERC.IsNullOrEmpty() ? 0 : prCODTERC.AsInteger()), 0);
}

std::string TDependenteRPAMGR::GetSQLCalc(const std::string& prTerc) {
    // Callers may pass the condition written for employees; BDCODCOL is renamed to this view's
    // BDCODTER. The replacement is case-sensitive, so the text is put in upper case first, and
    // that changes any quoted value in it as well.
    const std::string cond = StringReplace(UpperCase(prTerc), "BDCODCOL", "BDCODTER", rfReplaceAll);
    std::string sql = "select * from VW_KRH_BASE_TTERC_TDEP_REF ";
    if (!Trim(cond).empty()) sql += " where " + cond;
    // NroDep counts a worker's rows while they follow each other.
    return sql + " order by BDCODTER, BDCODDPNTERC";
}

void TDependenteRPAMGR::Select_Calc(const std::string& prTerc) { CommandText(GetSQLCalc(prTerc), 0); }

bool TDependenteRPAMGR::SearchDepTer(int prCodTerc) { return SearchKey("BDCODTER", {Variant(prCodTerc)}); }

void TDependenteRPAMGR::NroDep(int prRef, int prCodTer, int8_t& prNroDepIR, int8_t& prNroDepSF,
                               int8_t prGrauParentesco) {
    // Both totals are cleared before the search, so a worker without rows answers 0 and 0 instead
    // of the caller's old values.
    prNroDepIR = 0;
    prNroDepSF = 0;
    if (!SearchDepTer(prCodTer)) return;
    // The columns are found once for the worker's rows.
    const TField& ter = FieldByName("BDCODTER");
    const TField& parentesco = FieldByName("BDPARENESCODPNTERC");
    const TField& entrega = FieldByName("BDDATAENTREDPNTERC");
    const TField& baixa = FieldByName("BDDATABAUXADPNTERC");
    const TField& nascimento = FieldByName("BDDATANASCDPNTERC");
    const TField& invalido = FieldByName("BDINVALIDODPNTERC");
    const TField& refIR = FieldByName("BDREFIRDPNTERC");
    for (; !Eof() && ter.AsInteger() == prCodTer; Next()) {
        const int k = parentesco.AsInteger();
        if (k == 3) continue;
        // An empty delivery date is month 0 and does not exclude the dependent. One dated within
        // prRef already counts for that month.
        if (AnoMesDependenteRPA(entrega) > prRef) continue;
        // The null test is needed because an empty discharge date would be month 0, which is
        // before prRef and would drop the dependent. A discharge within prRef already excludes
        // that month.
        if (!baixa.IsNull() && AnoMesDependenteRPA(baixa) <= prRef) continue;
        // The difference of two yyyymm values holds the years in its hundreds: 202403 less 201003
        // is 1400, fourteen years reached in that month. An empty birth date gives a huge number
        // that fails both age limits.
        const int idade = prRef - AnoMesDependenteRPA(nascimento);
        const bool filtro = FiltroParentescoRPA(prGrauParentesco, k);
        // The limit of 1400 includes the month of the fourteenth birthday: born in 201003, the
        // dependent still counts in 202403 and no longer in 202404, at 1401.
        const bool salFam = (k == 0 || k == 4 || k == 6) && idade <= 1400;
        // This branch applies the income-tax age limit, and it needs both conditions: not marked
        // invalid, and a limit month already past. A limit month equal to prRef still goes to the
        // other branch, where age does not matter for income tax.
        if (invalido.AsString() != "TRUE" && refIR.AsInteger() < prRef) {
            if (k == 0 || k == 4 || k == 5 || k == 6) {
                if (salFam) ++prNroDepSF;
                // The limit is strict: born in 200203, the dependent gives 2200 in 202403 and is
                // out, while 202402 gives 2199 and still counts.
                if (idade < 2200 && filtro) ++prNroDepIR;
            } else if (filtro) {
                ++prNroDepIR;
            }
        } else {
            if (salFam) ++prNroDepSF;
            if (filtro) ++prNroDepIR;
        }
    }
}

// Unlike GetSQLConsultaDependentesRPA, this takes conditions as text and not a code. The changing
// data comes from the dependent's latest monthly row, with no month limit, and is null when there
// is none. The inner join with KRH_BASE_TSERVTERC supplies the company and leaves out workers
// without a row there; distinct folds the repeats when a worker has several for one company.
std::string TDependenteRPAMGR::getSQLConsultaDependentesRPA(const std::string& prCodEmp, const std::string& prCodTer) {
    std::string sql = std::string("select distinct SERV.BDCODEMP, DEP.BDCODTER, DEP.BDCODDPNTERC, r.BDNOMEDPNTERC, ") +
                      "r.BDDATANASCDPNTERC, r.BDDESCRDEPTERC, r.BDCPFDPNTERC, r.BDINVALIDODPNTERC, " +
                      "r.BDPARENESCODPNTERC, DEP.BDCODCID, DEP.BDCARTDPNTERC, DEP.BDREGDPNTERC, DEP.BDLIVDPNTERC, " +
                      "DEP.BDFOLDPNTERC, DEP.BDDATAENTREDPNTERC, DEP.BDDATABAUXADPNTERC, DEP.BDREFIRDPNTERC, " +
                      "DEP.BDMATRICULADPNTERC, cid.BDNOMCID, uf.BDSIGLAUF, ESOC.BDCODESOCIAL" + "\r" +
                      "from KRH_BASE_TTERC_TDEP DEP" + "\r" +
                      "left outer join KRH_BASE_TTERC_TDEP_REF r on (r.BDCODTER = DEP.BDCODTER and r.BDCODDPNTERC = "
                      "DEP.BDCODDPNTERC and " +
                      "r.BDREFDPN = (SELECT MAX(X.BDREFDPN) FROM  KRH_BASE_TTERC_TDEP_REF X where DEP.bdcodter = "
                      "X.bdcodter AND DEP.bdcoddpnterc = X.bdcoddpnterc))" +
                      "\r" + "left outer join TCIDADE cid on (cid.BDCODCID = DEP.BDCODCID)" + "\r" +
                      "left outer join TUF uf on (uf.BDCODUF = cid.BDCODUF)" + "\r" +
                      "left outer join KRH_TTIPO_DEP_ESOCIAL esoc on (esoc.BDCODTIPODEP = r.BDPARENESCODPNTERC)" +
                      "\r" + " inner join KRH_BASE_TSERVTERC SERV on SERV.BDCODTER = DEP.BDCODTER ";
    bool temWhere = false;
    if (!Trim(prCodTer).empty()) {
        sql += std::string("\r") + " WHERE " + QualificaCampoExterno(prCodTer, "BDCODTER", "SERV.BDCODTER");
        temWhere = true;
    }
    // The worker's condition may be absent, so temWhere decides whether this one opens the where
    // clause or continues it. With both blank the query is not restricted.
    if (!Trim(prCodEmp).empty())
        sql += std::string("\r") + (temWhere ? " AND  " : " WHERE ") +
               QualificaCampoExterno(prCodEmp, "BDCODEMP", "SERV.BDCODEMP");
    return sql;
}

}  // namespace ondrel
