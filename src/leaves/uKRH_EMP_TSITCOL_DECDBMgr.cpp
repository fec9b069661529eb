/*
 * Builds and runs the statements that link a situation to the earlier ones it derives from. One
 * base query lists the employee's situations with any link they already have, and its callers
 * append their own conditions: a window of dates for the selection list, or a list of keys for the
 * registration grid. Those keys join company, employee and start date into one text, written once
 * as an SQL expression and once as a literal, and the two forms must stay identical. The
 * selections replace the rows of the manager they are called on.
 */
#include "leaves/uKRH_EMP_TSITCOL_DECDBMgr.h"

#include "framework/SysUtils.h"
#include "leaves/DatasSQL.h"

namespace ondrel {

using datas_sql::DataMDA;

// Gives the SQL side of the key, with month and day unpadded because the cast of a number adds no
// zeros. The dots keep neighbouring numbers apart, so that 1 and 12 do not read like 11 and 2.
// Company codes must fit in 6 characters and employee codes in 8, or the cast fails.
std::string TKRH_EMP_TSITCOL_DECMGR::GetChaveSQL(const std::string& prCampoEmp, const std::string& prCampoCol,
                                                 const std::string& prCampoData) {
    const std::string ponto = QuotedStr(".");
    return "CAST(" + prCampoEmp + " AS VARCHAR(6)) ||" + ponto + "||" + " CAST(" + prCampoCol + " AS VARCHAR(8)) ||" +
           ponto + "||" + " CAST(EXTRACT(YEAR FROM " + prCampoData + ") as VARCHAR(4)) ||" + ponto + "||" +
           " CAST(EXTRACT(MONTH FROM " + prCampoData + ") as VARCHAR(2)) ||" + ponto + "||" +
           " CAST(EXTRACT(DAY FROM " + prCampoData + ") as VARCHAR(2))";
}

// Gives the same key as a quoted literal: company 1, employee 25 and 5 March 2021 become
// '1.25.2021.3.5'. Padding the month or day here would stop it from matching GetChaveSQL.
std::string TKRH_EMP_TSITCOL_DECMGR::GetChave(int prCodEmp, int prCodCol, TDateTime prData) {
    return QuotedStr(IntToStr(prCodEmp) + "." + IntToStr(prCodCol) + "." + FormatDateTime("yyyy", prData) + "." +
                     IntToStr(MonthOf(prData)) + "." + IntToStr(DayOf(prData)));
}

// Reads the links from the side of the derived situation: each row names one earlier situation it
// comes from.
void TKRH_EMP_TSITCOL_DECMGR::Select_Sit(int prCodEmp, int prCodCol, TDateTime prDataIniSefip) {
    CommandText("select * from KRH_EMP_TSITCOL_DEC where (BDCODEMP = " + IntToStr(prCodEmp) + ")" +
                    " and (BDCODCOL = " + IntToStr(prCodCol) + ")" + " and (BDDATAINISEFIP = " +
                    DataMDA(prDataIniSefip) + ")" + " order by BDCODEMPDEC, BDCODCOLDEC, BDDATAINISEFIPDEC",
                0);
}

// The text ends inside the where clause, so callers can only append further conditions. Columns
// ending in DEC describe the candidate, while BDCODEMP, BDCODCOL and BDDATAINISEFIP belong to the
// situation that already holds it and are null for a free candidate. A candidate linked to several
// situations comes out once for each link.
std::string TKRH_EMP_TSITCOL_DECMGR::InternalGetSQL_Possiveis(int prCodEmp, int prCodCol) {
    return "select SD.BDCODEMP, SD.BDCODCOL, SD.BDDATAINISEFIP, SITCOL.BDCODEMP as BDCODEMPDEC, SITCOL.BDCODCOL as "
           "BDCODCOLDEC, SITCOL.BDCODSIT as BDCODSITDEC, SITCOL.BDDATAINISEFIP as BDDATAINISEFIPDEC, SIT.BDDESCSIT as "
           "BDDESCSITDEC, SITCOL.BDDATAINIATESTADOAUX as BDDATAINIATESTAUXDEC, SITCOL.BDDIASATESTADOAUX as "
           "BDDIASATESTAUXDEC, SITCOL.BDDATAFIMATESTADOAUX as BDDATAFIMATESTAUXDEC, SITCOL.BDCODDOE as BDCODDOEDEC, "
           "SITCOL.BDDATAINIAFASTAUX as BDDATAINIAFASTAUXDEC, SITCOL.BDDIASAFASTAUX as BDDIASAFASTAUXDEC, "
           "SITCOL.BDDATAFIMAFASTAUX as BDDATAFIMAFASTAUXDEC, SITCOL.BDCODSITAUX as BDCODSITAUXDEC, SITAUX.BDDESCSIT "
           "as BDDESCSITAUXDEC, SITCOL.BDBENEFDEFERIDO as BDBENEFDEFERIDODEC from KRH_EMP_TSITCOL SITCOL left outer "
           "join KRH_BASE_TPREPSIT SIT on (SIT.BDCODSIT = SITCOL.BDCODSIT) left outer join KRH_BASE_TPREPSIT SITAUX on "
           "(SITAUX.BDCODSIT = SITCOL.BDCODSITAUX) left outer join KRH_EMP_TSITCOL_DEC SD on (SD.BDCODEMPDEC = "
           "SITCOL.BDCODEMP) and (SD.BDCODCOLDEC = SITCOL.BDCODCOL) and (SD.BDDATAINISEFIPDEC = "
           "SITCOL.BDDATAINISEFIP) where (SITCOL.BDCODEMP = " +
           IntToStr(prCodEmp) + ")" + " and (SITCOL.BDCODCOL = " + IntToStr(prCodCol) + ")";
}

// Keeps situations that ended in the 60 days up to the new start, both limits included: for 1
// March 2021, from 31 December 2020 on. One without an end date never passes the between. The null
// test is needed because a comparison with a null certificate date would drop the row.
std::string TKRH_EMP_TSITCOL_DECMGR::GetSQL_Possiveis(int prCodEmp, int prCodCol, TDateTime prDataIniSefip) {
    const std::string d = DataMDA(prDataIniSefip);
    return InternalGetSQL_Possiveis(prCodEmp, prCodCol) + " and (SITCOL.BDDATAFIMSIT between " +
           DataMDA(IncDay(prDataIniSefip, -60)) + " and " + d + ")" + " and ((SITCOL.BDDATAINIATESTADOAUX <> " + d +
           ") or SITCOL.BDDATAINIATESTADOAUX is null)";
}

void TKRH_EMP_TSITCOL_DECMGR::Select_Possiveis_ListView(int prCodEmp, int prCodCol, TDateTime prDataIniSefip) {
    // A candidate already taken by another situation cannot be ticked; one linked to this
    // situation can be unticked.
    const std::string somenteLeitura =
        " CASE WHEN ((T.BDCODEMP is not null) and ((T.BDCODEMP <> " + IntToStr(prCodEmp) + ") or (T.BDCODCOL <> " +
        IntToStr(prCodCol) + ") or (T.BDDATAINISEFIP <> " + DataMDA(prDataIniSefip) +
        "))) THEN 'TRUE' ELSE 'FALSE' END as BDREADONLY,";
    // The quoted aliases are readable column titles, and T.* adds the raw fields beside them. The
    // outer joins look up the situation that holds the link, so free candidates stay in the list
    // with those columns null.
    CommandText(
        "select T.BDCODSITAUXDEC as \"Cód. Situação\", T.BDDESCSITAUXDEC as \"Descrição da situação\", "
        "T.BDDATAINIATESTAUXDEC as \"Data inicial do atestado\", T.BDDIASATESTAUXDEC as \"Dias atestado\", "
        "T.BDDATAFIMATESTAUXDEC as \"Data final do atestado\", T.BDCODDOEDEC as \"Código CID\", "
        "T.BDDATAINIAFASTAUXDEC as \"Data inicial afastamento\", T.BDDIASAFASTAUXDEC as \"Dias afastamentos\", "
        "T.BDDATAFIMAFASTAUXDEC as \"Data final afastamento\", CASE WHEN (COALESCE(T.BDBENEFDEFERIDODEC," +
            QuotedStr("") + ") = " + QuotedStr("TRUE") + ") THEN " + QuotedStr("Sim") + " ELSE " + QuotedStr("Não") +
            " END as \"Benefício deferido\"," + somenteLeitura + " SITAUX.BDCODSIT as BDCODSITAUX," +
            " SITAUX.BDDESCSIT as BDDESCSITAUX," + " T.*" + " from (" +
            GetSQL_Possiveis(prCodEmp, prCodCol, prDataIniSefip) + ") T" + " left outer join " + "KRH_EMP_TSITCOL" +
            " SITCOL on (SITCOL.BDCODEMP = T.BDCODEMP) and (SITCOL.BDCODCOL = T.BDCODCOL) and "
            "(SITCOL.BDDATAINISEFIP = T.BDDATAINISEFIP)" +
            " left outer join " + "KRH_BASE_TPREPSIT" + " SITAUX on (SITAUX.BDCODSIT = SITCOL.BDCODSITAUX)" +
            " order by BDCODEMPDEC, BDCODCOLDEC, BDDATAINISEFIPDEC",
        0);
}

// Restricts the base query to situations whose key is in a list built from the chain and the
// ticked rows. A null prDataSet leaves only the chain. Otherwise the dataset is read to its end
// and its cursor stays there.
std::string TKRH_EMP_TSITCOL_DECMGR::GetSQL_Possiveis_DataSet(int prCodEmp, int prCodCol, TDateTime prDataIniSefip,
                                                              TKRH_EMP_TSITCOL_DECMGR* prDataSet) {
    const std::string d = DataMDA(prDataIniSefip);
    // The chain of the situation being entered...
    std::string wLista = "select " + GetChaveSQL("BDCODEMP", "BDCODCOL", "BDDATAINISEFIP") + " as BDCHAVE" +
                         " from SP_KRH_EMP_TSITCOLDEC_RECURSIVO(" + IntToStr(prCodEmp) + "," + IntToStr(prCodCol) +
                         "," + d + "," + QuotedStr("FALSE") + ")";
    // ... and every earlier situation ticked, with the situations linked with it.
    if (prDataSet) {
        prDataSet->First();
        while (!prDataSet->Eof()) {
            const int e = prDataSet->GetCODEMPDEC(), c = prDataSet->GetCODCOLDEC();
            const TDateTime dt = prDataSet->GetDATAINISEFIPDEC();
            // RDB$DATABASE is Firebird's one-row system table, used here to turn the literal key
            // into a row of the union.
            wLista += " union all select " + GetChave(e, c, dt) + " as BDCHAVE" + " from RDB$DATABASE";
            // Repeated keys do no harm, since the list only serves an IN test. Each ticked row
            // adds two selects, so the statement grows with their number.
            wLista += " union all select " + GetChaveSQL("BDCODEMP", "BDCODCOL", "BDDATAINISEFIP") + " as BDCHAVE" +
                      " from SP_KRH_EMP_TSITCOL_VINCULADOS(" + IntToStr(e) + "," + IntToStr(c) + "," + DataMDA(dt) +
                      ")";
            prDataSet->Next();
        }
    }
    // The situation being entered is excluded by its start date, even if its own key is in the
    // list.
    return InternalGetSQL_Possiveis(prCodEmp, prCodCol) + " and (SITCOL.BDDATAINISEFIP <> " + d + ")" + " and (" +
           GetChaveSQL("SITCOL.BDCODEMP", "SITCOL.BDCODCOL", "SITCOL.BDDATAINISEFIP") + " in (" + wLista + "))";
}

void TKRH_EMP_TSITCOL_DECMGR::Select_Grid_Cadastro(int prCodEmp, int prCodCol, TDateTime prDataIniSefip,
                                                   TKRH_EMP_TSITCOL_DECMGR* prDataSet) {
    // The statement text is complete before the command runs, so prDataSet has been fully read by
    // then.
    CommandText(GetSQL_Possiveis_DataSet(prCodEmp, prCodCol, prDataIniSefip, prDataSet), 0);
}

}  // namespace ondrel
