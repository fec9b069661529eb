/*
 * Validates the medical certificates of accident reports and builds the selects that read them.
 * Validation runs the record's own checks first and then the shared CAT line checks, both writing
 * to the same list. For reading, one select lists an employee's certificates, and another starts
 * from the reports, so that a report appears even without a certificate.
 */
#include "safety/uKRH_EMP_TCAT_ATESTADODBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

std::vector<std::string> TKRH_EMP_TCAT_ATESTADOMGR::GetArrayCategoryInconsistencia() {
    // The base result is not used: the category keys are built from company and employee by the
    // shared CAT helper.
    TKRH_EMP_TCAT_ATESTADO::GetArrayCategoryInconsistencia();
    return cat_detalhes::ChavesCAT(GetCODEMP(), GetCODCOL());
}

void TKRH_EMP_TCAT_ATESTADOMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    TKRH_EMP_TCAT_ATESTADO::GetInconsistenciaRegistroDAO(prLista);
    // The category keys come from the override above, so the problems found here are filed under
    // this record's company and employee.
    cat_detalhes::ValidaLinhaCAT(this, prLista, kPrefixo, GetCODEMP(), GetCODCOL(), GetArrayCategoryInconsistencia());
}

void TKRH_EMP_TCAT_ATESTADOMGR::Select_Consulta(int prEmp, int prCol, int prChaveCAT) {
    // The outer joins keep a certificate whose report, doctor, illness or injury code has no
    // match; the descriptions are then null.
    std::string sql = "select X.BDCODEMP, X.BDCODCOL, X.BDCHAVE, X.BDORDEM, X.BDCODCNES, X.BDDTATEND, X.BDHORAATEND, "
                      "X.BDCODMED, X.BDINDINTERN, X.BDDIASTRAT, X.BDDESCLESAO, X.BDDIAGNOSTICO, X.BDCODDOE, "
                      "X.BDOBSERVACAO, D.BDDESCDOE, X.BDCODNATLESAO, N.BDDESCNATLESAO, M.BDNOMMED, D.BDCODTCID, "
                      "D.BDDESCDOE, X.BDAFASTDURANTE, CAT.BDDATAACIDENTE from KRH_EMP_TCAT_ATESTADO X "
                      "left outer join KRH_EMP_TCAT CAT on (CAT.BDCODEMP = X.BDCODEMP and CAT.BDCODCOL = X.BDCODCOL "
                      "and CAT.BDCHAVE = X.BDCHAVE) "
                      "left outer join KRH_BASE_TMEDICOS M on (M.BDCODMED = X.BDCODMED) "
                      "left outer join KRH_BASE_TDOENCAS D on (D.BDCODDOE = X.BDCODDOE) "
                      "left outer join TCAT_NATLESAO N on (N.BDCODNATLESAO = X.BDCODNATLESAO) where X.BDCODEMP = " +
                      std::to_string(prEmp) + " and X.BDCODCOL = " + std::to_string(prCol);
    // A number of 0 or less means no restriction, which lists the certificates of all the
    // employee's reports.
    if (prChaveCAT > 0) sql += " and X.BDCHAVE = " + std::to_string(prChaveCAT);
    CommandText(sql);
}

std::string TKRH_EMP_TCAT_ATESTADOMGR::GetSQLSelect_CAT(const std::string& prEmp, const std::string& prCol,
                                                        int prCompetencia, int prChave, bool prAtestado) {
    std::string sql;
    // Both branches read from KRH_EMP_TCAT under the alias CAT, which is what lets the conditions
    // added at the end serve either one.
    if (prAtestado) {
        // The leave flag is a "TRUE"/"FALSE" text: a missing certificate reads "FALSE" (a Boolean
        // false does not mix with a text column on this database).
        sql = "select CAT.BDCODEMP, CAT.BDCODCOL, CAT.BDCHAVE, CAT_ATE.BDORDEM, BDCODCNES, BDDTATEND, BDHORAATEND, "
              "CAT_ATE.BDCODMED, BDINDINTERN, BDDIASTRAT, BDDESCLESAO, BDDIAGNOSTICO, CAT_ATE.BDCODDOE, BDOBSERVACAO, "
              "MED.BDNOMMED, coalesce(MED.BDNUMMED,null,0) BDCRM, UF.BDSIGLAUF, DOE.BDDESCDOE, DOE.BDCODTCID, "
              "CAT_ATE.BDCODNATLESAO, NAT.BDDESCNATLESAO, "
              "coalesce(CAT_ATE.BDAFASTDURANTE,null,'FALSE') BDAFASTDURANTE, NAT.BDCODNATLESAOESOC "
              "from KRH_EMP_TCAT CAT "
              "left join KRH_EMP_TCAT_ATESTADO CAT_ATE on (CAT_ATE.BDCODEMP = CAT.BDCODEMP and CAT_ATE.BDCODCOL = "
              "CAT.BDCODCOL and CAT_ATE.BDCHAVE = CAT.BDCHAVE) "
              "left join KRH_BASE_TMEDICOS MED on (MED.BDCODMED = CAT_ATE.BDCODMED) "
              "left join KRH_BASE_TDOENCAS DOE on (DOE.BDCODDOE = CAT_ATE.BDCODDOE) "
              "left join TCAT_NATLESAO NAT on (NAT.BDCODNATLESAO = CAT_ATE.BDCODNATLESAO) "
              "left join TUF UF on (UF.BDCODUF = MED.BDCODUF)";
    } else {
        // No certificate table is read here: each report gives one row with order 0 and nulls in
        // place of the certificate's data. The casts give these columns a type and length, which a
        // bare NULL does not have.
        sql = "select CAT.BDCODEMP, CAT.BDCODCOL, CAT.BDCHAVE, 0 BDORDEM, CAST(NULL AS INTEGER) BDCODCNES, "
              "CAST(NULL AS DATE) BDDTATEND, CAST(NULL AS TIME) BDHORAATEND, CAST(NULL AS INTEGER) BDCODMED, "
              "CAST(NULL AS VARCHAR(5)) BDINDINTERN, CAST(NULL AS INTEGER) BDDIASTRAT, "
              "CAST(NULL AS VARCHAR(400)) BDDESCLESAO, CAST(NULL AS VARCHAR(255)) BDDIAGNOSTICO, "
              "CAST(NULL AS INTEGER) BDCODDOE, CAST(NULL AS VARCHAR(500)) BDOBSERVACAO, "
              "CAST(NULL AS VARCHAR(60)) BDNOMMED, CAST(NULL AS VARCHAR(100)) BDDESCDOE, "
              "CAST(NULL AS VARCHAR(5)) BDCODTCID, CAST(NULL AS VARCHAR(10)), CAST(NULL AS INTEGER) BDCRM, "
              "CAST(NULL AS VARCHAR(2)) BDSIGLAUF, CAST(NULL AS INTEGER) BDCODNATLESAO, "
              "CAST(NULL AS VARCHAR(700)) BDDESCNATLESAO, CAST(NULL AS VARCHAR(9)) BDCODNATLESAOESOC "
              "from KRH_EMP_TCAT CAT";
    }
    // The two texts are ready conditions on bare column names, qualified here because CAT_ATE has
    // the same columns. With "BDCODEMP = 3", "BDCODCOL in (7,9)", number 0 and month 202403 the
    // result is "where CAT.BDCODEMP = 3 and CAT.BDCODCOL IN (7,9) and CAT.BDREFCAT = 202403".
    if (!prEmp.empty()) {
        sql += " where " + StringReplace(UpperCase(prEmp), "BDCODEMP", "CAT.BDCODEMP", {rfReplaceAll});
        if (!prCol.empty()) sql += " and " + StringReplace(UpperCase(prCol), "BDCODCOL", "CAT.BDCODCOL", {rfReplaceAll});
        // A report number replaces the month here, whereas the witness select of the report
        // manager applies both.
        if (prChave != 0)
            sql += " and CAT.BDCHAVE = " + std::to_string(prChave);
        else
            sql += " and CAT.BDREFCAT = " + std::to_string(prCompetencia);
    } else {
        // Without a company condition prCol and prChave are ignored, and the reports of the month
        // are read for all companies.
        sql += " where CAT.BDREFCAT = " + std::to_string(prCompetencia);
    }
    return sql;
}

void TKRH_EMP_TCAT_ATESTADOMGR::Select_CAT(const std::string& prEmp, const std::string& prCol, int prCompetencia,
                                           int prChave, bool prAtestado) {
    CommandText(GetSQLSelect_CAT(prEmp, prCol, prCompetencia, prChave, prAtestado));
    // The statement has no order by, so this index is what puts the rows in order of company,
    // employee and report.
    SetIndexFieldNamesProperty("BDCODEMP;BDCODCOL;BDCHAVE");
}

}  // namespace ondrel
