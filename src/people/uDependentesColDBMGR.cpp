/*
 * Builds the SQL that reads employees' dependents, opens it on this manager, counts dependents for
 * the payroll and checks imported rows. The selects pair a static function that only makes the
 * text with a method that opens it, and those reading the dependents' view set the competence
 * month before opening. The calculation and export selects also open two payroll-parameter
 * managers, which stay in FDAODepColSF and FDAODepColIR until the next such select or Inicializa.
 * NroDep depends on that state: it walks the rows already open and turns to the parameters for an
 * employee who has none. On import, GetInconsistenciaRegistroDAO reports what is wrong with a row,
 * and GetValueManualCampo replaces a missing code with a sub-select.
 */
#include "people/uDependentesColDBMGR.h"

#include <memory>

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uReferencia_QEV.h"
#include "people/uRHF_COLCON_CALCDBMGR.h"
#include "people/uRHF_COL_CALCDBMGR.h"

namespace ondrel {

namespace {

// Columns of the consultation list after the leading ones of its shape, and its joins.
const char* const kColunasConsulta =
    "dep.BDCODDPN, dep.BDNOMEDPN, dep.BDDATANASCDPN, dep.BDDATABAUXADPN, tdep.BDDESCTIPODEP, cid.BDNOMCID, "
    "uf.BDSIGLAUF, dep.BDCARTDPN, dep.BDREGDPN, dep.BDLIVDPN, dep.BDFOLDPN, dep.BDCPFDPN, dep.BDREFIRDPN, "
    "dep.BDINVALIDODPN, dep.BDMATRICULADPN, dep.BDCONVMEDDPN, dep.BDSALFAMDPN, dep.BDDEPIRDPN, dep2.BDCODTIPO, "
    "T.BDDESCRICAO, dep.BDDESCRDEPDPN ";
// Outer joins keep a dependent in the list when his city, state or kinship has no match. dep2 is
// the base table read again by its full key, the source of BDCODTIPO. The text ends in a
// parenthesis without a space, so the next piece may start directly with a keyword.
const char* const kJuncoesConsulta =
    "from VW_KRH_EMP_TDEP_REF dep "
    " left outer join KRH_TTIPO_DEP_ESOCIAL tdep on (tdep.BDCODTIPODEP = dep.BDPARENESCODPN) "
    "left outer join TCIDADE cid on (dep.BDCODCID = cid.BDCODCID) "
    "left outer join TUF uf on (cid.BDCODUF = uf.BDCODUF) "
    "left outer join KRH_EMP_TDEP dep2 on (dep2.BDCODEMP = dep.BDCODEMP and dep2.BDCODCOL = dep.BDCODCOL and "
    "dep2.BDCODDPN = dep.BDCODDPN) "
    "left outer join TIPOS_LANCAMENTOS_PADRAO T on (T.BDCODTIPO = dep2.BDCODTIPO)";
const char* const kJuncaoColaborador =
    "left outer join KRH_EMP_TCOLCON col on (dep.BDCODEMP = col.BDCODEMP and dep.BDCODCOL = col.BDCODCOL) ";
// A null flag counts as not in the plan. The text opens with "and", so it can only follow a where
// clause, and its closing space lets an order by be appended.
const char* const kFiltroSaude = " and upper(coalesce(dep.BDCONVMEDDPN, 'FALSE')) = 'TRUE' ";

// A caller's condition on BDCODEMP (BDCODCOL) in capitals, on the column of an alias (a sub-select
// in it keeps its own columns).
std::string NoAliasDependentes(const std::string& prCondicao, const char* prCampo, const std::string& prAlias) {
    // Capitals come first so that "bdcodemp = 5" matches prCampo, which callers pass in capitals.
    // Quoted literals in the condition are raised too.
    return QualificaCampoExterno(UpperCase(prCondicao), prCampo, prAlias + "." + prCampo);
}

std::string DataQuoted(TDateTime prData) { return "'" + FormataData(prData, MMDDYYYY_SEP) + "'"; }

// yyyymm of a date cell; an empty date is 0.
int AnoMesDependentes(const TField* prCampo) { return prCampo->IsNull() ? 0 : TDateTime_QEV::GetAnoMes(prCampo->AsDateTime()); }
// The case of the letters is ignored, and any text other than TRUE reads as no.
bool Verdadeiro(const TField* prCampo) { return UpperCase(prCampo->AsString()) == "TRUE"; }

// An incoming key "not given": null, empty, or 0.
bool SemValor(const Variant& prValor) {
    // Nulls leave here, before the conversions below are tried on them.
    if (prValor.IsNullOrEmpty()) return true;
    if (prValor.IsNumeric()) return prValor.AsInt64() == 0;
    // A boolean counts as given even when it is false.
    if (prValor.VarType() == varBoolean) return false;
    // Text is trimmed before the test: " 0 " is not given, while "00" is taken as a value.
    const std::string t = Trim(prValor.AsString());
    return t.empty() || t == "0";
}

}  // namespace

// Nothing is deleted by hand here: the parameter managers were created with this manager as owner,
// and the importer's managers belong to the importer.
TDependentesColMGR::~TDependentesColMGR() = default;

// The importer's pointers are dropped without being freed, so SetDAOImpColab and SetDaoImpContr
// have to be called after this, not before. The base's result is not looked at; the answer is true
// whatever it returns.
bool TDependentesColMGR::Inicializa() {
    TMgrFamiliaRH::Inicializa();
    LiberaParametros();
    FDAOImpColab = nullptr;
    FDaoImpContr = nullptr;
    return true;
}

// Leaves both pointers null, the state NroDep tests for: until the next calculation or export
// select, the fallback counts stay at 0.
void TDependentesColMGR::LiberaParametros() {
    // Owned by this manager as components: freeing them takes them out of its list.
    FreeAndNil(FDAODepColSF);
    FreeAndNil(FDAODepColIR);
}

// ------------------------------------------------------------------ selects

std::string TDependentesColMGR::GetSQLEdit(int prEmp, int prCol, int prCodigo) {
    // Neither form has an order by, so callers can't rely on the order of the rows.
    if (prCodigo == 0)
        return "select * from VW_KRH_EMP_TDEP_REF where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " +
               IntToStr(prCol);
    return "select * from VW_KRH_EMP_TDEP_REF where BDCODDPN = " + IntToStr(prCodigo) + " and BDCODEMP = " +
           IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol);
}

void TDependentesColMGR::Select_Edit(int prEmp, int prCol, int prCodigo) {
    // The month has to be set before the statement opens, because the view picks each dependent's
    // data by it.
    familia_rh::DefineCompetencia(this, 0);
    CommandText(GetSQLEdit(prEmp, prCol, prCodigo), 0);
}

// With dependents 1, 2 and 5 the row returned is 5. An employee without dependents gives an empty
// result, not a row with 0, so a caller working out the next number must test for that.
std::string TDependentesColMGR::GetSQLMaxDependente(int prEmpresa, int prColaborador) {
    return " select first 1 x.bdcoddpn,x.bdnomedpn from VW_KRH_EMP_TDEP_REF x  where x.bdcodemp = " +
           IntToStr(prEmpresa) + " and x.bdcodcol = " + IntToStr(prColaborador) + " order by x.bdcoddpn desc ";
}

void TDependentesColMGR::SelectMaxDependente(int prEmpresa, int prColaborador) {
    familia_rh::DefineCompetencia(this, 0);
    CommandText(GetSQLMaxDependente(prEmpresa, prColaborador), 0);
}

// The leading columns differ by shape: company, company name and employee for every company;
// company and employee for one employee; employee alone for one company. Code that reads by
// position must allow for it. Outside the all-companies list, the order by is added only together
// with the health filter.
std::string TDependentesColMGR::GetSQLConsultaDependentesCOL(int codemp, int codcol, bool prSomenteSaude, int prRef) {
    std::string sql = "select ";
    // Tested first, so with codemp 0 both codcol and prSomenteSaude are ignored: codemp 0 with
    // codcol 7 still lists every employee.
    if (codemp == 0) {
        sql += "dep.BDCODEMP, ";
        sql += "tref.BDNOMEMP, ";
        sql += "dep.BDCODCOL, ";
        sql += kColunasConsulta;
        sql += kJuncoesConsulta;
        sql += "left outer join " + std::string("TEMPRESAS") + " temp on (dep.BDCODEMP = temp.BDCODEMP) ";
        sql += kJuncaoColaborador;
        // Takes the company's latest row not after prRef: with rows for 202301 and 202406, a list
        // at 202403 shows the 202301 name. A company with no row that early keeps its dependents
        // in the list, with a null name.
        sql += "left outer join tempresas_ref tref on (tref.bdcodemp = temp.bdcodemp and tref.bdrefemp = (select first 1 "
               "ter.bdrefemp from tempresas_ref ter " +
               std::string("where ter.bdcodemp = temp.bdcodemp ") + "and ter.bdrefemp <= " + IntToStr(prRef) +
               " order by ter.bdrefemp desc)) ";
        sql += "order by dep.BDCODEMP, dep.BDCODCOL, dep.BDCODDPN";
    } else if (codcol != 0) {
        sql += "dep.BDCODEMP, ";
        sql += "dep.BDCODCOL, ";
        sql += kColunasConsulta;
        sql += kJuncoesConsulta;
        sql += " where dep.BDCODEMP = " + IntToStr(codemp) + " and dep.BDCODCOL = " + IntToStr(codcol);
        if (prSomenteSaude) {
            sql += kFiltroSaude;
            sql += "order by dep.BDCODDPN";
        }
    } else {
        sql += "dep.BDCODCOL, ";
        sql += kColunasConsulta;
        sql += kJuncoesConsulta;
        sql += kJuncaoColaborador;
        sql += "where dep.BDCODEMP = " + IntToStr(codemp);
        if (prSomenteSaude) {
            sql += kFiltroSaude;
            sql += "order by dep.BDCODCOL, dep.BDCODDPN";
        }
    }
    return sql;
}

void TDependentesColMGR::getConsultaDependentesCOL(int codemp, int codcol, bool prSomenteSaude) {
    // Read once and used twice, so that the view and the company's name are taken at the same
    // month.
    const int ref = GetRefMicro();
    familia_rh::DefineCompetencia(this, ref);
    CommandText(GetSQLConsultaDependentesCOL(codemp, codcol, prSomenteSaude, ref), 0);
}

std::string TDependentesColMGR::GetSQLImpressaoDependentes(const Variant& prCODEMP, const Variant& prCODCOL, int prRef,
                                                           bool prImpOutro) {
    // Conditions are gathered first because any of them may be absent; the loop below then puts
    // "where" before the first and "and" before the others.
    std::vector<std::string> cond;
    if (!prCODEMP.IsNullOrEmpty()) cond.push_back("DEP.bdCODEMP = " + IntToStr(prCODEMP.AsInteger()) + " ");
    if (!prCODCOL.IsNullOrEmpty()) cond.push_back("DEP.bdCODCOL = " + IntToStr(prCODCOL.AsInteger()) + " ");
    // At 202403 the limit is 31 March 2024: a dependent discharged on the 31st is still printed,
    // one discharged on the 30th is not. With prRef 0 discharged dependents are printed as well.
    if (prRef != 0)
        cond.push_back("((DEP.BDDATABAUXADPN is null) or (DEP.BDDATABAUXADPN >= " +
                       DataQuoted(TReferencia_QEV(nullptr, prRef).GetUltDiaToDate()) + ")) ");
    // In SQL a null compared with <> is not true, so leaving out kinship 3 also leaves out rows
    // whose kinship is null.
    if (!prImpOutro) cond.push_back(" DEP.bdparenescodpn <> 3");
    std::string sql = "select DEP.* from VW_KRH_EMP_TDEP_REF DEP ";
    for (size_t i = 0; i < cond.size(); ++i) sql += (i == 0 ? "where " : " and ") + cond[i];
    return sql + "order by DEP.bdCODEMP, DEP.bdCODCOL";
}

void TDependentesColMGR::getImpressaoDependentes(const Variant& prCODEMP, const Variant& prCODCOL, int prRef,
                                                 bool prImpOutro) {
    familia_rh::DefineCompetencia(this, prRef);
    CommandText(GetSQLImpressaoDependentes(prCODEMP, prCODCOL, prRef, prImpOutro), 0);
}

// The conditions are pasted as they come. The view is the only table here, so their columns may be
// written bare or with the dep alias.
std::string TDependentesColMGR::GetSQLVinculoPlanoSaude(const std::string& prEmpresa, const std::string& prColaborador,
                                                        const std::string& prDependentes) {
    std::string sql = std::string("select dep.bdcodemp,dep.bdcodcol,dep.bdcoddpn from VW_KRH_EMP_TDEP_REF dep ") +
                      " where " + "upper(coalesce(dep.bdconvmeddpn, 'FALSE')) = 'TRUE'";
    if (!prEmpresa.empty()) {
        sql += " and " + prEmpresa;
        if (!prColaborador.empty()) {
            sql += " and " + prColaborador;
            if (!prDependentes.empty()) sql += " and " + prDependentes;
        }
    }
    return sql + " order by dep.bdcodemp,dep.bdcodcol,dep.bdcoddpn";
}

void TDependentesColMGR::SelectDependente_VinculoPlanoSaude(const std::string& prEmpresa,
                                                            const std::string& prColaborador, int prRef,
                                                            const std::string& prDependentes) {
    familia_rh::DefineCompetencia(this, prRef);
    CommandText(GetSQLVinculoPlanoSaude(prEmpresa, prColaborador, prDependentes), 0);
}

// Joins each dependent's fixed data to a single row by month. COALESCE takes the latest month up
// to prRef, else the earliest: with rows at 202301 and 202405, prRef 202403 gives 202301, and so
// does 202212. The join is inner, so a dependent without any row by month does not appear.
std::string TDependentesColMGR::GetSQLCalculo_Ind(const std::string& prCodEmp, const std::string& prCodCol, int prRef) {
    std::string sql =
        std::string(
            "select DEPR.*,DEP.BDCODCID,DEP.BDCARTDPN,DEP.BDREGDPN,DEP.BDLIVDPN,DEP.BDFOLDPN,DEP.BDDATAENTREDPN,"
            "DEP.BDDATABAUXADPN,DEP.BDDPN,DEP.BDREFIRDPN,DEP.BDMATRICULADPN,DEP.BDCODTIPO,DEP.BDTIPODEPESOCIAL,"
            "DEP.BDUNIVERSITARIO,DEP.BDIDKALVO,DEP.BDSTATUS_ES,DEP.BDDATA_ES from  KRH_EMP_TDEP DEP join "
            "KRH_EMP_TDEP_REF DEPR on (DEP.BDCODEMP = DEPR.BDCODEMP and DEP.BDCODCOL = DEPR.BDCODCOL and DEP.BDCODDPN "
            "= DEPR.BDCODDPN) ") +
        " where DEPR.BDREFDPN = " + " COALESCE " + " ( " + "   (SELECT MAX(d2.BDREFDPN) FROM krh_emp_tdep_ref d2 " +
        "     WHERE d2.bdcodemp = DEP.bdcodemp AND d2.bdcodcol = DEP.bdcodcol " +
        "         AND d2.bdcoddpn = DEP.bdcoddpn " + "         AND d2.BDREFDPN  <= " + IntToStr(prRef) + "), " +
        "   (SELECT MIN(d1.BDREFDPN) FROM krh_emp_tdep_ref d1 " +
        "     WHERE d1.bdcodemp = DEP.bdcodemp AND d1.bdcodcol = DEP.bdcodcol " +
        "       AND d1.bdcoddpn = DEP.bdcoddpn) " + " ) ";
    if (!prCodEmp.empty()) {
        // BDCODEMP and BDCODCOL exist in both joined tables, so a caller's bare column would be
        // ambiguous; it is tied to DEP.
        sql += " and " + NoAliasDependentes(prCodEmp, "BDCODEMP", "DEP");
        if (!prCodCol.empty()) sql += " and " + NoAliasDependentes(prCodCol, "BDCODCOL", "DEP");
    }
    return sql;
}

// The inner select finds each employee's latest month up to prRef, and the join back to the same
// table brings the whole row of that month. Unlike the dependents, there is no fall back to the
// earliest: an employee whose parameters all start after prRef gets no row. The conditions go
// inside the inner select, where bare column names are not ambiguous.
std::string TDependentesColMGR::GetSQLParametrosEmVigor(const std::string& prTabela, const std::string& prCodEmp,
                                                        const std::string& prCodCol, int prRef) {
    std::string sql = "select COLR.* from (select BDCODEMP, BDCODCOL, max(BDREFCOL) BDREFCOL from " + prTabela +
                      " where BDREFCOL <= " + IntToStr(prRef);
    if (!prCodEmp.empty()) {
        sql += " and " + prCodEmp;
        if (!prCodCol.empty()) sql += " and " + prCodCol;
    }
    return sql + " group by BDCODEMP, BDCODCOL) C2 " + "join " + prTabela +
           " COLR on (COLR.BDCODEMP = C2.BDCODEMP and COLR.BDCODCOL = C2.BDCODCOL and COLR.BDREFCOL = C2.BDREFCOL) ";
}

void TDependentesColMGR::AbreParametros(const std::string& prSQLSF, const std::string& prSQLIR, int prRef) {
    // A fresh pair for every select.
    LiberaParametros();
    FDAODepColSF = TRHF_COL_CALCMGR::CreateDependenteColMgr(this);
    // 0 means the statements already carry their month, as those of SelectCalculo_Ind do. The
    // export reads views, so it passes its month, which must be set on each manager before its
    // statement opens.
    if (prRef) familia_rh::DefineCompetencia(FDAODepColSF, prRef);
    FDAODepColSF->CommandText(prSQLSF, 0);
    FDAODepColIR = TRHF_COLCON_CALCMGR::CreateMgr(this, false);
    if (prRef) familia_rh::DefineCompetencia(FDAODepColIR, prRef);
    FDAODepColIR->CommandText(prSQLIR, 0);
}

void TDependentesColMGR::SelectCalculo_Ind(const std::string& prCodEmp, const std::string& prCodCol, int prRef) {
    // No competence is set here: the statement reads the tables themselves, with prRef written
    // into its text.
    CommandText(GetSQLCalculo_Ind(prCodEmp, prCodCol, prRef), 0);
    AbreParametros(GetSQLParametrosEmVigor("KRHF_EMP_TCOL_CALC", prCodEmp, prCodCol, prRef),
                   GetSQLParametrosEmVigor("KRHF_EMP_TCOLCON_CALC", prCodEmp, prCodCol, prRef), 0);
}

void TDependentesColMGR::SelectCalc(const std::string& prCodEmp, const std::string& prCodCol) {
    SelectCalculo_Ind(prCodEmp, prCodCol, GetRefMicro());
}

// Both halves of the union must list the same columns in the same order, so a column added to one
// needs its counterpart in the other. Employees' rows carry BDCODTER 0 and autonomous workers'
// rows BDCODCOL 0, which tells them apart. With both kinds left out the text is empty, and the
// caller has to handle that.
std::string TDependentesColMGR::GetSQLExportacaoBanco(const std::string& prEmpresa, const std::string& prColaborador,
                                                      const std::string& prTerceiro, bool prColNenhum,
                                                      bool prTerNenhum, int prRef) {
    std::string sql;
    if (!prColNenhum) {
        sql = "select BDCODEMP, BDCODCOL, BDCODDPN, BDCODCID, BDNOMEDPN, BDDATANASCDPN, BDCARTDPN, BDREGDPN, BDLIVDPN, "
              "BDFOLDPN, BDDATAENTREDPN, BDDATABAUXADPN, BDDPN, BDPARENESCODPN, BDINVALIDODPN, BDCPFDPN, BDREFIRDPN, "
              "BDMATRICULADPN, BDCODTIPO, BDTIPODEPESOCIAL, BDUNIVERSITARIO, BDIDKALVO, BDSTATUS_ES, BDDATA_ES, "
              "0 BDCODTER, BDSALFAMDPN, BDDEPIRDPN, BDCONVMEDDPN from VW_KRH_EMP_TDEP_REF ";
        std::string onde;
        // Either condition applies by itself here: the employee's does not need a company's, as it
        // does in GetSQLCalculo_Ind.
        for (const std::string* c : {&prEmpresa, &prColaborador})
            if (!c->empty()) onde += (onde.empty() ? "" : " and ") + *c;
        if (!onde.empty()) sql += " where " + onde;
    }
    if (!prTerNenhum) {
        if (!sql.empty()) sql += " union all ";
        TReferencia_QEV ref(nullptr, prRef);
        // Fixed values stand in for columns taken from employees' rows only. The three flags at
        // the end make a worker's dependent eligible for the income-tax count, but not for family
        // allowance or the health plan.
        sql += std::string("select ") + "TERC.BDCODEMP, " + "0 BDCODCOL, " + "DEP.BDCODDPNTERC BDCODDPN, " +
               "DEP.BDCODCID, " + "DEP.BDNOMEDPNTERC BDNOMEDPN, " + "DEP.BDDATANASCDPNTERC BDDATANASCDPN, " +
               "DEP.BDCARTDPNTERC BDCARTDPN, " + "DEP.BDREGDPNTERC BDREGDPN, " + "DEP.BDLIVDPNTERC BDLIVDPN, " +
               "DEP.BDFOLDPNTERC BDFOLDPN, " + "DEP.BDDATAENTREDPNTERC BDDATAENTREDPN, " +
               "DEP.BDDATABAUXADPNTERC BDDATABAUXADPN, " + "DEP.BDDPNTERC BDDPN, " +
               "DEP.BDPARENESCODPNTERC BDPARENESCODPN, " + "DEP.BDINVALIDODPNTERC BDINVALIDODPN, " +
               "DEP.BDCPFDPNTERC BDCPFDPN, " + "DEP.BDREFIRDPNTERC BDREFIRDPN, " +
               "DEP.BDMATRICULADPNTERC BDMATRICULADPN, " + "0 BDCODTIPO, " + "DEP.BDTIPODEPESOCIAL, " +
               "DEP.BDUNIVERSITARIO, " + "0 BDIDKALVO, " + "0 BDSTATUS_ES, " + "CAST(null as DATE) BDDATA_ES, " +
               "TERC.BDCODTER, " + "'FALSE' BDSALFAMDPN, " + "'TRUE' BDDEPIRDPN, " + "'FALSE' BDCONVMEDDPN " +
               "from KRHF_BASE_CALC_TERC TERC " + "join VW_KRH_BASE_TTERC_TDEP_REF DEP on (DEP.BDCODTER = TERC.BDCODTER) " +
               "where TERC.BDDATASERV >= " + DataQuoted(ref.GetPriDiaToDate()) +
               " and TERC.BDDATASERV <= " + DataQuoted(ref.GetUltDiaToDate()) + " ";
        if (!prEmpresa.empty()) sql += " and " + NoAliasDependentes(prEmpresa, "BDCODEMP", "TERC");
        // BDCODTER is in both TERC and DEP, so the bare column has to be tied to one of them.
        if (!prTerceiro.empty()) sql += " and " + NoAliasDependentes(prTerceiro, "BDCODTER", "TERC");
    }
    return sql;
}

void TDependentesColMGR::SelectExportacaoBanco(const std::string& prEmpresa, const std::string& prColaborador,
                                               const std::string& prTerceiro, bool prColNenhum, bool prTerNenhum,
                                               int prRef) {
    familia_rh::DefineCompetencia(this, prRef);
    std::string sql = GetSQLExportacaoBanco(prEmpresa, prColaborador, prTerceiro, prColNenhum, prTerNenhum, prRef);
    // Both kinds left out: no dependents (the table's empty structure).
    CommandText(sql.empty() ? "select first 0 * from " + FTableNamePhysicist : sql, 0);
    // The parameters take the same company and employee conditions as the dependents. prTerceiro
    // has no part in them, as they are kept by employee.
    std::string onde;
    for (const std::string* c : {&prEmpresa, &prColaborador})
        if (!c->empty()) onde += (onde.empty() ? "" : " and ") + *c;
    if (!onde.empty()) onde = " where " + onde;
    AbreParametros("select * from VW_KRHF_EMP_TCOL_CALC" + onde, "select * from VW_KRHF_EMP_TCOLCON_CALC" + onde,
                   prRef);
}

// ------------------------------------------------------------------ counts

bool TDependentesColMGR::SearchDepCol(int prCodEmp, int prCodCol) {
    return SearchKey("BDCODEMP;BDCODCOL", {Variant(prCodEmp), Variant(prCodCol)});
}

// Expects the rows of a calculation or export select to be open, with each employee's rows
// together. The counters are set to 0 first, so what the caller had in them does not matter.
void TDependentesColMGR::NroDep(int prRef, int prCodEmp, int prCodCol, uint8_t& prNroDepIR, uint8_t& prNroDepSF,
                                uint8_t& prNroDepSaude, TOrigemDependente& prOrigem, int prGrauParentesco) {
    prNroDepIR = 0;
    prNroDepSF = 0;
    prNroDepSaude = 0;
    // Without dependent rows the counts are the numbers stored in the parameters, untouched by
    // prRef's age and date rules or by prGrauParentesco. An absent manager or row leaves 0, and
    // the health count is 0 in this path. The stored numbers must fit in a byte.
    if (!SearchDepCol(prCodEmp, prCodCol)) {
        const std::vector<Variant> chave{Variant(prCodEmp), Variant(prCodCol)};
        if (FDAODepColSF && FDAODepColSF->SearchKey("BDCODEMP;BDCODCOL", chave))
            prNroDepSF = static_cast<uint8_t>(FDAODepColSF->GetNRODEPSALFAMCOL());
        if (FDAODepColIR && FDAODepColIR->SearchKey("BDCODEMP;BDCODCOL", chave))
            prNroDepIR = static_cast<uint8_t>(FDAODepColIR->GetNRODEPIRCOL());
        prOrigem = odCadColCon;
        return;
    }
    // The columns are found once for the employee's rows.
    const TField* emp = &FieldByName("BDCODEMP");
    const TField* col = &FieldByName("BDCODCOL");
    const TField* parentesco = &FieldByName("BDPARENESCODPN");
    const TField* entrega = &FieldByName("BDDATAENTREDPN");
    const TField* nascimento = &FieldByName("BDDATANASCDPN");
    const TField* baixa = &FieldByName("BDDATABAUXADPN");
    const TField* invalido = &FieldByName("BDINVALIDODPN");
    const TField* refIR = &FieldByName("BDREFIRDPN");
    const TField* salFam = &FieldByName("BDSALFAMDPN");
    const TField* depIR = &FieldByName("BDDEPIRDPN");
    const TField* convMed = &FieldByName("BDCONVMEDDPN");
    // Stops at the first row of another employee, which is where the cursor is left.
    for (; !Eof() && emp->AsInteger() == prCodEmp && col->AsInteger() == prCodCol; Next()) {
        const int k = parentesco->AsInteger();
        const int limiteIR = refIR->AsInteger();
        // Income tax is counted only while the dependent's limit month (0: none) has not passed,
        // and for the kinships the filter asks for.
        const bool contaIR = limiteIR == 0 || limiteIR >= prRef;
        // Only whether prGrauParentesco is 0 matters, not which value it has: kinship 5 passes
        // with 0 and fails with 1 or 2 alike.
        const bool filtro = prGrauParentesco == 0 || k == 0 || k == 1 || k == 2 || k == 4 || k == 6 || k == 9 ||
                            k == 10 || k == 11;
        auto somaIR = [&] {
            if (contaIR) ++prNroDepIR;
        };
        // Kinships 3 and 8 count for neither income tax nor family allowance.
        bool conta = k != 3 && k != 8;
        // Counting starts in the month of delivery or birth: a delivery on 15 March 2024 counts
        // from 202403. An empty date gives 0 and holds nothing back.
        if (conta && (AnoMesDependentes(entrega) > prRef || AnoMesDependentes(nascimento) > prRef)) conta = false;
        // The month of discharge is already out: discharged on 10 March 2024, the last month
        // counted is 202402. The null test is needed because an empty date is 0, which would pass
        // as a discharge long ago.
        if (conta && !baixa->IsNull() && AnoMesDependentes(baixa) <= prRef) conta = false;
        if (conta) {
            // The difference of two yyyymm values is good for comparing with whole years, not for
            // counting months. Born in 201003, a dependent gives 1400 at 202403 and 1401 a month
            // later. Born in 201011, he gives 1392 at 202403, still under 14 years. An empty birth
            // date gives prRef itself, above both age limits.
            const int idade = prRef - AnoMesDependentes(nascimento);
            const bool ehInvalido = invalido->AsString() == "TRUE";
            // Taken when no limit month is set (0) or it has passed. With 202312 at prRef 202403,
            // contaIR is false and only family allowance can still count; with 202412 the other
            // branch runs, where income tax has no age limit.
            if (!ehInvalido && limiteIR < prRef) {
                if (k == 0 || k == 4 || k == 5 || k == 6 || k == 11) {
                    // The two limits differ at the edge: 1400 still counts for family allowance,
                    // while 2200 no longer counts for income tax. Born in 200203, a dependent last
                    // counts for income tax at 202402.
                    if (idade <= 1400 && Verdadeiro(salFam)) ++prNroDepSF;
                    if (idade < 2200 && Verdadeiro(depIR) && filtro) somaIR();
                } else if (filtro && Verdadeiro(depIR)) {
                    somaIR();
                }
            } else {
                // An invalid dependent counts for family allowance at any age and kinship let
                // through above. One here only because of his limit month keeps the 14-year limit
                // and must be of kinship 0, 4 or 6. For income tax somaIR still applies the limit
                // month, even to the invalid.
                if (ehInvalido ? Verdadeiro(salFam)
                               : idade <= 1400 && (k == 0 || k == 4 || k == 6) && Verdadeiro(salFam))
                    ++prNroDepSF;
                if (filtro && Verdadeiro(depIR)) somaIR();
            }
        }
        // Stands outside the tests above: the plan's count looks only at its own flag, not at
        // kinship, dates or discharge.
        if (Verdadeiro(convMed)) ++prNroDepSaude;
    }
    // Set even when every count is 0: having dependent rows is enough to leave the parameters
    // unused.
    prOrigem = odCadDep;
}

// ------------------------------------------------------------------ import and integration

std::string TDependentesColMGR::IdColaboradorKalvo() {
    TField* f = FindField("BDIDCOLKALVO");
    return f && !f->IsNull() ? Trim(f->AsString()) : std::string();
}

// The parentheses let the same text serve as a value inside a statement and as a table after
// "select * from". As a value it is null when nothing matches.
std::string TDependentesColMGR::GetSQLDependenteKalvo(int prCodEmp, int prIdKalvo) {
    return "(select first 1 BDCODDPN from KRH_EMP_TDEP where BDCODEMP = " + IntToStr(prCodEmp) +
           " and BDIDKALVO = " + IntToStr(prIdKalvo) + ")";
}

std::string TDependentesColMGR::GetValueManualCampo(const std::string& prCampo, const Variant& prValor,
                                                    TObject* prRegistro) {
    std::string r = TMgrFamiliaRH::GetValueManualCampo(prCampo, prValor, prRegistro);
    // When the record passed is this manager itself, the base's value stands and no code is looked
    // up.
    if (prRegistro == this) return r;
    const std::string campo = UpperCase(prCampo);
    // The sub-select lets the database find the code when the statement runs. A row without the
    // BDIDKALVO column is looked up with 0.
    if (campo == "BDCODDPN" && SemValor(prValor)) {
        TField* id = FindField("BDIDKALVO");
        return GetSQLDependenteKalvo(GetCODEMP(), id ? id->AsInteger() : 0);
    }
    if (campo == "BDCODCOL" && SemValor(prValor)) {
        // The web identifier is outside input: quoted, never pasted. A row that does not carry it
        // has nothing to resolve the employee with.
        if (!FindField("BDIDCOLKALVO")) return r;
        return "(select bdcodcol from krh_emp_tcolcon  where bdcodemp = " + IntToStr(GetCODEMP()) +
               " and bdidkalvo = " + QuotedStr(IdColaboradorKalvo()) + ")";
    }
    return r;
}

std::vector<std::string> TDependentesColMGR::GetArrayCategoryInconsistencia() {
    TMgrFamiliaRH::GetArrayCategoryInconsistencia();
    // RecNo is the row's position, not BDCODDPN, so a row that has no dependent code yet can still
    // be pointed out.
    return {"Empresa: " + IntToStr(GetCODEMP()), "Colaborador:" + IntToStr(GetCODCOL()),
            "Dependente: " + IntToStr(RecNo())};
}

std::vector<std::string> TDependentesColMGR::GetArrayCategoryIncParrent() {
    TMgrFamiliaRH::GetArrayCategoryIncParrent();
    return GetArrayCategoryInconsistencia();
}

void TDependentesColMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    TMgrFamiliaRH::GetInconsistenciaRegistroDAO(prLista);
    // Collects the errors in prLista under this row's categories, so one row can report several of
    // them.
    familia_rh::TValidacaoRegistroRH v(this, prLista, GetArrayCategoryIncParrent());
    std::unique_ptr<TSQLMGR> sql;
    try {
        const int emp = GetCODEMP(), col = GetCODCOL(), dpn = GetCODDPN();
        // Every check runs: one that fails does not stop the others.
        if (emp == 0)
            v.Erro("Código da empresa não informado!");
        else if (!v.Existe("select * from TEMPRESAS where BDCODEMP = " + IntToStr(emp)))
            v.Erro("Empresa informada não existe na base de dados!");
        // An integrated row needs a code or a web identifier, and GetValueManualCampo turns the
        // latter into a code. The checks for the employee's existence and for a dependent already
        // registered belong to the other branch.
        if (GetTypePost() == tpIntegracao) {
            // The employee may come as the web product's identifier instead of a code.
            const std::string id = IdColaboradorKalvo();
            if (col < 1 && (id.empty() || id == "0")) v.Erro("Colaborador/Contribuinte não existe na base de dados!");
        } else {
            if (col == 0) v.Erro("Código do colaborador/contribuinte não informado!");
            if (emp != 0 && col != 0 &&
                !v.Existe("select * from krh_emp_tcolcon where BDCODEMP = " + IntToStr(emp) +
                          " and bdcodcol = " + IntToStr(col))) {
                // An employee of the same import run counts as existing.
                const std::vector<Variant> chave{Variant(emp), Variant(col)};
                // The importer's managers are searched only after the database has no such
                // employee, and either may be null when the run does not bring that kind.
                bool naImportacao = (FDAOImpColab && FDAOImpColab->SearchKey("BDCODEMP;BDCODCOL", chave)) ||
                                    (FDaoImpContr && FDaoImpContr->SearchKey("BDCODEMP;BDCODCOL", chave));
                if (!naImportacao) v.Erro("Colaborador/Contribuinte não existe na base de dados!");
            }
            if (emp != 0 && col != 0 && dpn != 0 &&
                v.Existe("select * from VW_KRH_EMP_TDEP_REF  where BDCODEMP = " + IntToStr(emp) +
                         " and bdcodcol = " + IntToStr(col) + " and bdCODDPN = " + IntToStr(dpn)))
                v.Erro("Código do dependente já cadastrado!");
            // Without a code the duplicate is sought by the web identifier within the company; the
            // check above covers rows that bring a code. The two never run for the same row.
            if (emp != 0 && col != 0 && dpn == 0) {
                TField* id = FindField("BDIDKALVO");
                sql.reset(TSQLMGR::CreateMgr(this));
                sql->CommandText("select * from " + GetSQLDependenteKalvo(emp, id ? id->AsInteger() : 0), 0);
                if (!sql->IsEmpty() && sql->FieldByName("bdcoddpn").AsInteger() > 0) {
                    TField* nome = FindField("BDNOMEDPN");
                    v.Erro("Dependente " + (nome ? nome->AsString() : std::string()) + " já cadastrado!");
                }
            }
        }
        TField* nome = FindField("BDNOMEDPN");
        if (!nome || Trim(nome->AsString()).empty()) v.Erro("Nome não informado!");
    } catch (const Exception& e) {
        // A failure while reading a field or running a check becomes one more error of the row
        // instead of ending the import. The checks after the point of failure are not run for that
        // row.
        v.Erro(e.Message);
    }
}

}  // namespace ondrel
