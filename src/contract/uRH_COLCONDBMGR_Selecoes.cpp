// Employee selects of processes and reports: the registration data with the month's cost-centre
// apportionment, the rotating-schedule report, the employees of the recurring pay-item launch,
// of the allocation process and of the CAGED and intermittent-contract work.
#include <memory>

#include "contract/uRH_COLCONDBMGR.h"
#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"
#include "people/uRH_COLCON_CALCDIADBMGR.h"

namespace ondrel {

namespace {

// The name of a cost centre: its service taker's, or its own when the taker has none.
std::string NomeCentro(const std::string& prTom, const std::string& prCC, const std::string& prNome) {
    // Null and an empty string both count as no taker name, so an employee whose taker row is
    // missing falls through to the centre's own name. With no centre row either, the result is
    // null. Both aliases must come from a JoinCentro in the same query. The leading blank lets
    // callers put this right after a comma.
    return " case when coalesce(" + prTom + ".BDNOMETOM, '') = '' then " + prCC + ".BDNOMCTA else " + prTom +
           ".BDNOMETOM end " + prNome;
}

// A centre is identified by the pair BDCODCENTRO and BDCODTPCC, so both tables are matched on both
// columns. The relation under prOrigem has to be joined earlier in the statement, since the
// conditions refer to it. Both joins are outer, so a row without a cost centre stays in the result
// with null names.
std::string JoinCentro(const std::string& prOrigem, const std::string& prCC, const std::string& prTom) {
    return " left outer join CENTROS_TPCC " + prCC + " on (" + prCC + ".BDCODCENTRO = " + prOrigem +
           ".BDCODCENTRO and " + prCC + ".BDCODTPCC = " + prOrigem + ".BDCODTPCC) left outer join KRH_BASE_TCUSTOM " +
           prTom + " on (" + prTom + ".BDCODCENTRO = " + prOrigem + ".BDCODCENTRO and " + prTom + ".BDCODTPCC = " +
           prOrigem + ".BDCODTPCC)";
}

// The row of a table keyed by competence at its highest competence not after prRef.
std::string JoinRefAte(const std::string& prTabela, const std::string& prAlias, const std::string& prRef) {
    // The sub-select finds one competence per employee. With rows at 202401 and 202405, a prRef of
    // 202403 picks 202401, while a prRef of 202312 finds nothing and the outer join leaves the
    // alias's columns null. The text refers to the alias COLCON, so it only fits a query whose
    // main table carries that name.
    return " left outer join " + prTabela + " " + prAlias + " on (" + prAlias + ".BDCODEMP = COLCON.BDCODEMP and " +
           prAlias + ".BDCODCOL = COLCON.BDCODCOL and " + prAlias + ".BDREFCOL = (select max(X.BDREFCOL) from " +
           prTabela + " X where X.BDCODEMP = COLCON.BDCODEMP and X.BDCODCOL = COLCON.BDCODCOL and X.BDREFCOL <= " +
           prRef + "))";
}

}  // namespace

// Builds one select around COLCON and opens it. The grouping decides the shape of the result: by
// cost centre an employee comes once per centre in the month's split, otherwise the split is not
// joined at all. PERCENT exists only in the cost-centre groupings, so a reader of the other
// groupings must not ask for it.
void TRH_COLCONMGR::SelectDadosCadastrais(const std::string& prCodEmp, int prCompetencia,
                                          TTipoAgrupamento prAgrupaPor, const std::string& prFiltroCol) {
    TReferencia_QEV wRef(nullptr, prCompetencia);
    // Quoted here once, since it is spliced into several conditions as it stands; wrapping it in
    // QuotedStr again would break them. It is the last day of the month, for example 29 February
    // for competence 202402.
    const std::string wUlt = QuotedStr(wRef.GetUltDiaToStr(MMDDYYYY_SEP));
    const std::string wComp = IntToStr(prCompetencia);
    // The combined grouping ttaCCustoSetor turns on both flags, so it gets the split and the
    // sector code together.
    const bool wRateio = prAgrupaPor == ttaCentroCusto || prAgrupaPor == ttaCCustoSetor;
    const bool wSetor = prAgrupaPor == ttaSetor || prAgrupaPor == ttaCCustoSetor;

    std::string s = "select COLCON.BDCODEMP, COLCON.BDCODCOL, CDIA.BDSALBASECOL, 0 BDCODTER, COLCON.BDCPFCOL, "
                    "DOCR.BDPISCOL, ";
    // Without the split, the code and the name of the cost centre are still selected as constants,
    // so a reader finds both columns under each grouping. With it, the coalesce turns the null of
    // an employee who has no split rows into 0.
    if (wRateio)
        s += "coalesce(RAT.BDCODTPCC, 0) BDCODTPCC, RAT.BDDATAENTRADA bddataentrada, RAT.PERCENT," +
             NomeCentro("TOMR", "CCR", "BDNOMTPCC_RAT") + ", ";
    else
        s += "0 BDCODTPCC, '' BDNOMTPCC_RAT, ";
    s += wSetor ? "coalesce(VIN.BDCODTPCC, 0) BDCODSETOR, " : "0 BDCODSETOR, ";
    // The admission date comes out in one of two columns: with BDCONTRCOL = 1 it goes to
    // BDDATAENTRADA and BDDATAADMCOL is null, otherwise the reverse. The coalesce matters because
    // a null BDCONTRCOL compared with <> 1 is unknown in SQL and would drop into the else, leaving
    // both dates null.
    s += "CAD.BDNOMCOL, VD.BDCODTFUC, TFUC.BDDESCTFUC, case when coalesce(COLCON.BDCONTRCOL, 0) <> 1 then "
         "COLCON.BDDATAADMCOL else null end BDDATAADMCOL, case when COLCON.BDCONTRCOL = 1 then COLCON.BDDATAADMCOL "
         "else null end BDDATAENTRADA, PCC.BDCODCENTRO BDCODCENTRO_CC, PCC.BDCODTPCC BDCODTPCC_CC," +
         NomeCentro("TOMP", "CCP", "BDNOMTPCC_CC") +
         ", VIN.BDCODCENTRO BDCODCENTROSETOR_CC, coalesce(VIN.BDCODTPCC, 0) BDCODTPCC_SET," +
         NomeCentro("TOMS", "CCS", "BDNOMTPCC_SET") +
         ", RESC.BDDATARESCISAO, RESC.BDREFRESCISAO, coalesce(PRES.BDGRRFPRES, 0) BDGRRFPRES"
         " from KRH_EMP_TCOLCON COLCON" +
         JoinRefAte("KRH_EMP_TCOLCON_CAD", "CAD", wComp) +
         " left outer join KRH_EMP_TCOLCON_CALCDIA CDIA on (CDIA.BDCODEMP = COLCON.BDCODEMP and CDIA.BDCODCOL = "
         "COLCON.BDCODCOL and " +
         TRH_COLCON_CALCDIAMGR::CondicaoSalarioVigente("CDIA", "COLCON.BDCODEMP", "COLCON.BDCODCOL", wUlt) + ")";
    // The company goes to the procedure inside a quoted condition, and StrToInt demands that
    // prCodEmp be a single whole number here. Two rows of one centre at 25 and 35 become (25 + 35)
    // / 100 = 0.6000, and max keeps the latest of their entry dates. The join is outer, so an
    // employee without split rows still appears once.
    if (wRateio) {
        // Each cost centre's share of the month, summed over its rows of the month's split, where
        // the rows of one entry share its stretch by their kind and quantity: one row per cost
        // centre, an employee's shares adding up to 1.
        s += " left outer join (select R.BDCODEMP, R.BDCODCOL, R.BDCODCENTRO, R.BDCODTPCC, max(R.BDDATAENTRADA) "
             "BDDATAENTRADA, cast(sum(R.BDPERCFN) / 100.0000 as numeric(7,4)) PERCENT from KRHF_SP_TPREPFN_CC_REF(" +
             wComp + ", " + QuotedStr("COLCON.BDCODEMP = " + IntToStr(StrToInt(Trim(prCodEmp)))) +
             ", null, 1, null, null) R group by R.BDCODEMP, R.BDCODCOL, R.BDCODCENTRO, R.BDCODTPCC) RAT on "
             "(RAT.BDCODEMP = COLCON.BDCODEMP and RAT.BDCODCOL = COLCON.BDCODCOL)" +
             JoinCentro("RAT", "CCR", "TOMR");
    }
    // The order of these joins matters. VD takes the day of the salary row already found in CDIA,
    // so function and salary belong to the same date, and VIN takes the competence found by REF.
    // PCC is the latest entry up to the month's last day, the highest BDORDEM winning among
    // entries of the same day. A termination after the competence is not joined, so its columns
    // are null, as are those of PRES, which hangs on it.
    s += " left outer join KRH_EMP_TCOL_VINCDIA VD on (VD.BDCODEMP = COLCON.BDCODEMP and VD.BDCODCOL = "
         "COLCON.BDCODCOL and VD.BDDATACOL = CDIA.BDDATACOL)"
         " left outer join KRH_FUNCOES_TFUC TFUC on (TFUC.BDCODPLAFUC = VD.BDCODPLAFUC and TFUC.BDCODTFUC = "
         "VD.BDCODTFUC)" +
         JoinRefAte("KRH_EMP_TCOLCON_REF", "REF", wComp) + JoinRefAte("KRH_EMP_TCOLCON_DOCREF", "DOCR", wComp) +
         " left outer join KRHF_EMP_TPREPFN PCC on (PCC.BDCODEMP = COLCON.BDCODEMP and PCC.BDCODCOL = "
         "COLCON.BDCODCOL and PCC.BDORDEM = (select first 1 P.BDORDEM from KRHF_EMP_TPREPFN P where P.BDCODEMP = "
         "COLCON.BDCODEMP and P.BDCODCOL = COLCON.BDCODCOL and P.BDDATAENTRADA <= " + wUlt +
         " order by P.BDDATAENTRADA desc, P.BDORDEM desc))" +
         JoinCentro("PCC", "CCP", "TOMP") +
         " left outer join KRH_EMP_TCOLCON_VINC VIN on (VIN.BDCODEMP = COLCON.BDCODEMP and VIN.BDCODCOL = "
         "COLCON.BDCODCOL and VIN.BDREFCOL = REF.BDREFCOL)" +
         JoinCentro("VIN", "CCS", "TOMS") +
         " left outer join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = COLCON.BDCODEMP and RESC.BDCODCOL = "
         "COLCON.BDCODCOL and RESC.BDREFRESCISAO <= " + wComp + ")"
         " left outer join KRH_BASE_TPREPRESC PRES on (PRES.BDCODPRES = RESC.BDCODPRES)"
         " WHERE COLCON.BDCODEMP = " + prCodEmp;
    // BDCODCOL exists in several of the joined tables, so the caller's fragment has to be tied to
    // COLCON or the column would be ambiguous. The whole fragment is upper-cased first, including
    // any text literal in it.
    if (!prFiltroCol.empty())
        s += " AND " + QualificaCampoExterno(UpperCase(prFiltroCol), "BDCODCOL", "COLCON.BDCODCOL");
    SalvaTextoArquivoProjeto("Dados cadastrais colaborador.sql", s);
    CommandText(s, 0);
}

// Lists the employees selected by the situation filter for the month, narrowed by whichever
// fragments are not blank, and returns whether at least one row came. The query stays open on this
// object for the report to read.
bool TRH_COLCONMGR::SelectRelEscalaRevezamento(const std::string& prEmp, const std::string& prCol,
                                               const std::string& prCC, const std::string& prSindicato,
                                               const std::string& prClasse, const std::string& prFuncao,
                                               TSituacaoFuncionario prSituacao, int prRef, int prOrdem) {
    TReferencia_QEV wRef(nullptr, prRef);
    // Kept unquoted, unlike the dates in SelectDadosCadastrais, because GetJoinFiltroColaboradores
    // is given the bare dates; the cost-centre join below quotes the last day itself.
    const std::string wPri = wRef.GetPriDiaToStr(MMDDYYYY_SEP);
    const std::string wUlt = wRef.GetUltDiaToStr(MMDDYYYY_SEP);
    std::string s =
        "select CAD.BDCODEMP, CAD.BDCODCOL, CAD.BDNOMCOL, SIND.BDCODSINTRAB, CLA.BDCODCLA, FUNCAO.BDCODTFUC, "
        "CID.BDNOMCID from VW_KRH_EMP_TCOLCON_CAD CAD"
        " left outer join KRH_EMP_TCOL_VINC SIND on (SIND.BDCODEMP = CAD.BDCODEMP and SIND.BDCODCOL = CAD.BDCODCOL "
        "and SIND.BDREFCOL = CAD.BDREFCOL)"
        " left outer join KRH_EMP_TCOLCON_VINC CLA on (CLA.BDCODEMP = CAD.BDCODEMP and CLA.BDCODCOL = CAD.BDCODCOL "
        "and CLA.BDREFCOL = CAD.BDREFCOL)"
        " left outer join KRH_EMP_TCOL_VINCDIA FUNCAO on (FUNCAO.BDCODEMP = CAD.BDCODEMP and FUNCAO.BDCODCOL = "
        "CAD.BDCODCOL and FUNCAO.BDDATACOL = (select max(X.BDDATACOL) from KRH_EMP_TCOL_VINCDIA X where "
        "X.BDCODEMP = CAD.BDCODEMP and X.BDCODCOL = CAD.BDCODCOL))"
        " left outer join VW_EMPRESAS_REF_ATUAL EMP on (EMP.BDCODEMP = CAD.BDCODEMP)"
        " left outer join TCIDADE CID on (CID.BDCODCID = EMP.BDCODCID)";
    // The procedure is called for each employee, so it is joined only when a cost centre was asked
    // for. The alias CC exists only in that case; the filter loop below repeats the same Trim
    // test, and the two must stay in step or the where clause would name an alias that is not
    // there.
    if (!Trim(prCC).empty())
        s += " left outer join SP_KRH_CC_DATA(CAD.BDCODEMP, CAD.BDCODCOL, " + QuotedStr(wUlt) +
             ") CC on (CC.BDCODEMP = CAD.BDCODEMP and CC.BDCODCOL = CAD.BDCODCOL)";
    s += GetJoinFiltroColaboradores(prSituacao, wPri, wUlt, "Y", "CAD", "BDCODEMP", "BDCODCOL", "");
    std::string wWhere;
    // Fragmento is a reference to the caller's parameter, so the table costs no copies but is
    // valid only during this call. Campo is the column name as the fragment writes it, Coluna the
    // qualified one that replaces it.
    const struct {
        const std::string& Fragmento;
        const char *Campo, *Coluna;
    } filtros[] = {{prEmp, "BDCODEMP", "CAD.BDCODEMP"},         {prCol, "BDCODCOL", "CAD.BDCODCOL"},
                   {prCC, "BDCODTPCC", "CC.BDCODTPCC"},         {prSindicato, "BDCODSINTRAB", "SIND.BDCODSINTRAB"},
                   {prClasse, "BDCODCLA", "CLA.BDCODCLA"},      {prFuncao, "BDCODTFUC", "FUNCAO.BDCODTFUC"}};
    // The first fragment that is not blank opens the where clause and the later ones continue it,
    // so any combination gives valid SQL. With only prCol and prFuncao filled, the first gets
    // WHERE and the second AND. With all blank there is no where clause, and the situation join
    // alone limits the list.
    for (const auto& f : filtros)
        if (!Trim(f.Fragmento).empty())
            wWhere += (wWhere.empty() ? " WHERE " : " AND ") + QualificaCampoExterno(f.Fragmento, f.Campo, f.Coluna);
    s += wWhere + " order by CAD.BDCODEMP, " + (prOrdem != 0 ? "CAD.BDNOMCOL" : "CAD.BDCODCOL");
    // Set before the query is opened: the views in the statement receive no competence in its
    // text.
    SetCompentencia(prRef);
    SalvaTextoArquivoProjeto("RelRevezamento.sql", s);
    CommandText(s, 0);
    return !IsEmpty();
}

// Hands the selection over to the procedure KRH_SP_COLCON and reads back just the company and
// employee codes. The procedure takes the union before the class, the reverse of this method's
// parameters, so the two are easy to swap by mistake.
void TRH_COLCONMGR::SelectLancaVerbasSim(const std::string& prEmp, const std::string& prCol,
                                         const std::string& prCla, const std::string& prSin, int prRef,
                                         bool prResc, bool prSit, bool prFer) {
    // For 202403 the last two digits give the month and the rest the year, which makes 01/03/2024.
    // The size tests keep the unsigned subtraction from wrapping around when the number has a
    // single digit.
    const std::string wRef = IntToStr(prRef);
    // Read as a date: a competence that is no yyyymm raises the conversion error.
    const TDateTime wPri = LeData("01/" + wRef.substr(wRef.size() >= 2 ? wRef.size() - 2 : 0) + "/" +
                                      wRef.substr(0, wRef.size() >= 2 ? wRef.size() - 2 : 0),
                                  DDMMYYYY_SEP);
    // A blank fragment becomes a bare SQL null, not a quoted empty text. Any other is qualified
    // first and then quoted, because the procedure receives the condition as a string. The aliases
    // COLCON and COLCON_VINC are not declared in this select; they have meaning only inside the
    // procedure.
    const auto arg = [](const std::string& prFragmento, const char* prCampo, const char* prColuna) {
        return Trim(prFragmento).empty() ? std::string("null")
                                         : QuotedStr(QualificaCampoExterno(prFragmento, prCampo, prColuna));
    };
    // The arguments are positional, so adding or dropping one shifts the meaning of all that
    // follow. Only the restrictions, the competence, the month's last day and the three flags
    // vary: prResc chooses between 3 and 2, prSit and prFer between 1 and 0.
    const std::string s =
        "select BDCODEMP, BDCODCOL from KRH_SP_COLCON(" + arg(prEmp, "BDCODEMP", "COLCON.BDCODEMP") + ", " +
        arg(prCol, "BDCODCOL", "COLCON.BDCODCOL") + ", " + arg(prSin, "BDCODSINTRAB", "COLCON_VINC.BDCODSINTRAB") +
        ", " + arg(prCla, "BDCODCLA", "COLCON_VINC.BDCODCLA") + ", null, " + wRef + ", " +
        GetDBDataQuoted(EndOfTheMonth(wPri)) + ", 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, " +
        (prResc ? "3" : "2") + ", 0, " + (prSit ? "1" : "0") + ", " + (prFer ? "1" : "0") + ", 0, 0, 0)";
    CommandText(s, 0);
}

// The transfer is looked up by its destination, meaning the one that brought the employee into
// this registration. An employee who was not transferred still comes back, with a null BDDATATRF;
// several transfers into the same registration would give several rows.
void TRH_COLCONMGR::Select_LancamentoAcertoCaged(int prEmp, int prCol) {
    CommandText("select COL.BDCODEMP, COL.BDCODCOL, COL.BDDATAADMCOL, TRAN.BDDATATRF from KRH_EMP_TCOLCON COL "
                "left outer join KRH_EMP_TTRANSCOL TRAN on (TRAN.BDCODEMPDEST = COL.BDCODEMP and TRAN.BDCODCOLDEST = "
                "COL.BDCODCOL) where COL.BDCODEMP = " + IntToStr(prEmp) + " and COL.BDCODCOL = " + IntToStr(prCol),
                0);
}

// The inner join drops employees who have no FGT row up to prRef. With rows at 202401 and 202406,
// a prRef of 202405 returns the categories of 202401. The termination is joined without a limit of
// date, so the caller gets BDDATARESCISAO whatever its month.
void TRH_COLCONMGR::Select_Adm_Resc_Categorias(int prEmp, int prRef) {
    const std::string s =
        "select COL.BDCODEMP, COL.BDCODCOL, COL.BDDATAADMCOL, RESC.BDDATARESCISAO, FGT.BDCATEGORIACOL, "
        "FGT.BDCATEGORIAESOCIAL from KRH_EMP_TCOLCON COL inner join KRHF_EMP_TCOLCON_FGTSGPS FGT on (FGT.BDCODEMP = "
        "COL.BDCODEMP and FGT.BDCODCOL = COL.BDCODCOL and FGT.BDREFCOL = (select max(X.BDREFCOL) from "
        "KRHF_EMP_TCOLCON_FGTSGPS X where X.BDCODEMP = COL.BDCODEMP and X.BDCODCOL = COL.BDCODCOL and X.BDREFCOL <= " +
        IntToStr(prRef) + ")) left outer join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = COL.BDCODEMP and "
        "RESC.BDCODCOL = COL.BDCODCOL) where COL.BDCODEMP = " + IntToStr(prEmp) + " order by COL.BDCODCOL";
    SalvaTextoArquivoProjeto("Lista intermitentes.sql", s);
    CommandText(s, 0);
}

// The procedure SP_SOMENTE_ATIVOS, given the first and last day of the month, decides who is
// listed; the inner join to the view only adds the name and drops codes the view does not have.
void TRH_COLCONMGR::SelectColaboradoresProcessoAlocacao(const std::string& prCodEmp, int prCompetencia) {
    TReferencia_QEV wRef(nullptr, prCompetencia);
    std::string s = "select COL.BDCODEMP, COL.BDCODCOL, COL.BDNOMCOL from SP_SOMENTE_ATIVOS(" +
                    QuotedStr(wRef.GetPriDiaToStr(MMDDYYYY_SEP)) + ", " + QuotedStr(wRef.GetUltDiaToStr(MMDDYYYY_SEP)) +
                    ") ATI join VW_COLABORADORES COL on (COL.BDCODEMP = ATI.BDCODEMP and COL.BDCODCOL = ATI.BDCODCOL)";
    // A blank company restriction lists every company the procedure returns. Otherwise BDCODEMP
    // must be qualified, since both ATI and COL have that column.
    if (!Trim(prCodEmp).empty())
        s += " where " + AnsiReplaceStrEmpresa(UpperCase(prCodEmp), "BDCODEMP", "COL.BDCODEMP");
    CommandText(s + " order by COL.BDCODEMP, COL.BDCODCOL", 0);
}

}  // namespace ondrel

namespace ondrel {

namespace {

// A city and its state under the given aliases, joined on prCodCid.
std::string JoinCidade(const std::string& prCodCid, const std::string& prCid, const std::string& prUF) {
    // The state is reached through the city, so a missing city leaves both null without losing the
    // employee. A query that uses this more than once needs a fresh pair of aliases each time, as
    // GetSqlCadastramentoColaborador does with its five cities, and the alias inside prCodCid has
    // to be joined beforehand.
    return " left outer join TCIDADE " + prCid + " on (" + prCid + ".BDCODCID = " + prCodCid +
           ") left outer join TUF " + prUF + " on (" + prUF + ".BDCODUF = " + prCid + ".BDCODUF)";
}

// Company and employee restriction of the listings: the employee fragment only beside a company one.
std::string WhereEmpCol(const std::string& prEmp, const std::string& prCol, const std::string& prAlias) {
    // For the alias X, a company fragment on BDCODEMP and an employee fragment on BDCODCOL become
    // conditions on X.BDCODEMP and X.BDCODCOL joined by AND. Without a company the text is empty
    // and prCol is ignored. The callers append their order by directly after it.
    if (prEmp.empty()) return "";
    std::string s = " WHERE " + AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", prAlias + ".BDCODEMP");
    if (!prCol.empty()) s += " AND " + QualificaCampoExterno(prCol, "BDCODCOL", prAlias + ".BDCODCOL");
    return s;
}

// A competence of 0 means that none was given, and the value of GetRefMicro takes its place.
int RefOuEstacao(int prRef) { return prRef != 0 ? prRef : GetRefMicro(); }

}  // namespace

// Returns the text only; nothing is opened here. The rows carry the codes of the destination
// registration but the figures of the origin one, so the bases an employee had before the transfer
// can be read under the present code. The filters therefore apply to the destination columns.
std::string TRH_COLCONMGR::GetSQLBasesTransf(const std::string& prCodEmp, const std::string& prCodCol,
                                             int prReferencia) {
    std::string wCond;
    if (!prCodEmp.empty()) wCond += " and " + AnsiReplaceStrEmpresa(prCodEmp, "BDCODEMP", "TRANS.BDCODEMPDEST");
    // In the multi-selection case the first 8 characters, the length of BDCODCOL, are cut off and
    // replaced by the destination column. A fragment reading BDCODCOL in (select ...) becomes
    // TRANS.BDCODCOLDEST in (select ...), with the inner BDCODCOL untouched. This needs the
    // fragment to start with the column name, with no blank or bracket before it.
    if (!prCodCol.empty()) {
        // A multi-selection fragment names BDCODCOL inside its sub-select too: only its leading
        // column is the employee's.
        if (UpperCase(prCodCol).find("TEMP_FILTRO_COLCON_REL") == std::string::npos)
            wCond += " and " + QualificaCampoExterno(prCodCol, "BDCODCOL", "TRANS.BDCODCOLDEST");
        else
            wCond += " and TRANS.BDCODCOLDEST" + (prCodCol.size() > 8 ? prCodCol.substr(8) : std::string());
    }
    const std::string wRef = IntToStr(prReferencia);
    // Each entry is the column name in the result; the source column is the same name with FN
    // added, so BDBINSS reads F.BDBINSSFN. A new entry must exist with that suffix in both
    // relations used below.
    static const char* const kBases[] = {"BDBINSS", "BDBINSSFEFOL", "BDINSSFEFOL", "BDINSS", "BDBIRRF",
                                         "BDIRRF",  "BDDEP",        "BDBINSS13",   "BDINSS13"};
    // The origin's month of each kind once, whole or split by service taker (its relation).
    const auto ramo = [&](const char* prRelacao) {
        // One function writes both branches, so their columns agree in number and order, as a
        // union requires.
        std::string s = "select TRANS.BDCODEMPDEST BDCODEMP, TRANS.BDCODCOLDEST BDCODCOL, F.BDREFFN, TRANS.BDDATATRF";
        for (const char* b : kBases) s += std::string(", F.") + b + "FN " + b;
        return s + ", TRANS.BDCODPTRAN, F.BDBASEIRBRUTARED from " + prRelacao +
               " F join KRH_EMP_TTRANSCOL TRANS on (TRANS.BDCODEMPORIG = F.BDCODEMP and TRANS.BDCODCOLORIG = "
               "F.BDCODCOL) where F.BDREFFN = " + wRef + wCond;
    };
    // Union all keeps equal rows from the two relations; a plain union would merge them and lose
    // amounts when the caller adds them up.
    const std::string s = ramo("VW_FOLHA_NORMAL_MES") + " union all " + ramo("VW_FOLHA_INT_MES");
    SalvaTextoArquivoProjeto("C:\\SQLProject\\SQLMultiplosVinculosTransferencia.sql", s);
    return s;
}

// Returns the select for the registration listing, with the company's data repeated on each
// employee's row. The situation filter takes part as a join, and prEmp and prCol as the where
// clause.
std::string TRH_COLCONMGR::GetSqlCadastramentoColaborador(const std::string& prEmp, const std::string& prCol,
                                                          int prRef, TSituacaoFuncionario prFiltro,
                                                          TTipoComboOrdenacao prOrdenacao) {
    // The company is joined before the cities because CIDEMP is found through EMP.BDCODCID. That
    // join is inner, so an employee whose company is not in the view is left out, while missing
    // cities, states or countries only give nulls. The filter is given the alias x in lower case,
    // which matches X since unquoted SQL names ignore case. Any order other than coCodigo sorts by
    // name, with the codes separating companies or employees of equal name.
    return "select EMP.BDCODEMP, EMP.BDCNPJEMP, EMP.BDNOMEMP, EMP.BDLOGREMP, EMP.BDENDEMP, EMP.BDNUMEMP, "
           "EMP.BDBAIEMP, CIDEMP.BDNOMCID BDNOMCIDEMP, UFEMP.BDSIGLAUF BDUFEMP, EMP.BDCEPEMP, EMP.BDDDDEMP, "
           "EMP.BDFONEEMP, EMP.BDDDDFAXEMP, EMP.BDFAXEMP, X.BDCODCOL, X.BDNOMCOL, X.BDDATANASCCOL, X.BDNOMMAECOL, "
           "X.BDSEXOCOL, CIDNAS.BDNOMCID BDNOMCIDNAS, UFNAS.BDSIGLAUF BDUFNAS, PAIS.BDCODFED BDCODPAIS, "
           "X.BDCODPAISNAS, X.BDCTPSCOL, X.BDSERIECTPSCOL, X.BDDSERIECTPSCOL, UFCTPS.BDSIGLAUF BDUFCTPS, "
           "X.BDCPFCOL, X.BDRGCOL, X.BDORGEMIRGCOL, X.BDTITELEICOL, X.BDPISCOL, X.BDLOGRCOL, X.BDENDCOL, "
           "X.BDNUMCOL, X.BDBAICOL, X.BDTIPOCERTCIVILCOL, X.BDDATACERTCIVILCOL, X.BDTERMOCERTCIVILCOL, "
           "X.BDCARTORIOCERTCIVILCOL, X.BDLIVROCERTCIVILCOL, X.BDFOLHACERTCIVILCOL, X.BDCODUFRG, "
           "X.BDCODCIDCERTCIVIL, CID.BDNOMCID BDNOMCIDCOL, UF.BDSIGLAUF BDUFCOL, X.BDCEPCOL, X.BDNATURALIZADOCOL, "
           "X.BDDATAADMCOL, X.BDNOMPAICOL, X.BDCORCOL, X.BDESTCIVCOL, X.BDGRAUINSTCOL, X.BDDATAEMIRGCOL, "
           "X.BDDATAEMICTPSCOL, X.BDZONAELEICOL, X.BDSECAOELEICOL, X.BDCOMPLCOL, X.BDDDDCOL, X.BDFONECOL, "
           "X.BDDDDCELCOL, X.BDCELCOL, X.BDDATACHEBRASILCOL, X.BDEMAILCOL, X.BDNUMRICCOL, X.BDORGAORICCOL, "
           "X.BDDATAEMIRICCOL, X.BDCODCIDRIC, CIDRIC.BDNOMCID BDNOMCIDRIC, UFRIC.BDSIGLAUF BDSIGLAUFRIC, "
           "PAIS.BDDESCPAIS, PAISNAS.BDDESCPAIS BDDESCPAISNAS, UFRG.BDSIGLAUF BDUFRG, CIDCERT.BDNOMCID "
           "BDCIDCERTCIVIL, UFCERT.BDSIGLAUF BDUFCERTCIVIL from VW_COLABORADORES X" +
           GetJoinFiltroMesColaboradores(prFiltro, prRef, "y", "x", "BDCODEMP", "BDCODCOL") +
           " join VW_EMPRESAS_REF_ATUAL EMP on (EMP.BDCODEMP = X.BDCODEMP)" +
           JoinCidade("EMP.BDCODCID", "CIDEMP", "UFEMP") + JoinCidade("X.BDCODCIDNASC", "CIDNAS", "UFNAS") +
           JoinCidade("X.BDCODCID", "CID", "UF") + JoinCidade("X.BDCODCIDRIC", "CIDRIC", "UFRIC") +
           JoinCidade("X.BDCODCIDCERTCIVIL", "CIDCERT", "UFCERT") +
           " left outer join TUF UFCTPS on (UFCTPS.BDCODUF = X.BDCODUFCTPS)"
           " left outer join TUF UFRG on (UFRG.BDCODUF = X.BDCODUFRG)"
           " left outer join TPAIS PAIS on (PAIS.BDCODPAIS = X.BDCODPAIS)"
           " left outer join TPAIS PAISNAS on (PAISNAS.BDCODPAIS = X.BDCODPAISNAS)" +
           WhereEmpCol(prEmp, prCol, "X") +
           (prOrdenacao != coCodigo ? " ORDER BY EMP.BDNOMEMP, X.BDCODEMP, X.BDNOMCOL, X.BDCODCOL"
                                    : " ORDER BY X.BDCODEMP, X.BDCODCOL");
}

std::string TRH_COLCONMGR::GetSqlColaboradoresFichaDependentes(const std::string& prEmp, const std::string& prCol,
                                                               int prRef, TSituacaoFuncionario prFiltro,
                                                               int /*prTipoDependente*/,
                                                               TTipoComboOrdenacao prOrdenacao) {
    // When bdnovadataadmrt is filled it replaces the admission date, under the same column name.
    // The state comes from the employee's city, so it is null whenever the city is.
    return "select x.bdcodemp, x.bdcodcol, x.bdnomcol, x.bdendcol, x.bdlogrcol, x.bdnumcol, x.bdbaicol, x.bdcodcid, "
           "cid.bdnomcid, cid.bdcoduf, x.bdnomconjcol, uf.bdsiglauf, coalesce(x.bdnovadataadmrt, x.bddataadmcol) "
           "BDDATAADMCOL, x.bdctpscol, x.bdseriectpscol, x.bddseriectpscol, x.bdrgcol, x.bdcpfcol, x.bdpiscol, "
           "x.bdestcivcol, x.bdcepcol from vw_colaboradores x join vw_empresas_ref_atual emp on (emp.bdcodemp = "
           "x.bdcodemp)" +
           GetJoinFiltroMesColaboradores(prFiltro, prRef, "y", "x", "BDCODEMP", "BDCODCOL") +
           " left outer join tcidade cid on (cid.bdcodcid = x.bdcodcid) left outer join tuf uf on (uf.bdcoduf = "
           "cid.bdcoduf)" +
           WhereEmpCol(prEmp, prCol, "x") +
           (prOrdenacao != coCodigo ? " order by emp.bdnomemp, x.bdcodemp, x.bdnomcol, x.bdcodcol"
                                    : " order by x.bdcodemp, x.bdcodcol");
}

// Lists employees with their own and their company's address for the month of prComp. The
// registration data is an inner join at the highest competence up to prComp, so an employee
// without any such row is not listed.
void TRH_COLCONMGR::Select_BeneficioVT(const std::string& prEmp, const std::string& prCol, const std::string& prSind,
                                       const std::string& prCla, const std::string& prFuc, int prComp,
                                       TSituacaoFuncionario prSitCol, TTipoComboOrdenacao prOrdem) {
    TReferencia_QEV wRef(nullptr, prComp);
    const std::string wComp = IntToStr(prComp);
    std::string s =
        "select COL.BDCODEMP, EMP.BDNOMEMP, EMP.BDLOGREMP, EMP.BDENDEMP, EMP.BDNUMEMP, EMP.BDCEPEMP, CIDEMP.BDNOMCID "
        "BDNOMCIDEMP, UFEMP.BDSIGLAUF BDSIGLAUFEMP, EMP.BDDDDEMP, EMP.BDFONEEMP, COL.BDCODCOL, CAD.BDNOMCOL, "
        "ADM.BDFICHAREGCOL, CAD.BDLOGRCOL, CAD.BDENDCOL, CAD.BDNUMCOL, CAD.BDBAICOL, CAD.BDCEPCOL, CID.BDNOMCID "
        "BDNOMCIDFUNC, UF.BDSIGLAUF BDSIGLAUFFUNC, COL.BDDATAADMCOL from KRH_EMP_TCOLCON COL"
        " join KRH_EMP_TCOLCON_CAD CAD on (CAD.BDCODEMP = COL.BDCODEMP and CAD.BDCODCOL = COL.BDCODCOL and "
        "CAD.BDREFCOL = (select max(X.BDREFCOL) from KRH_EMP_TCOLCON_CAD X where X.BDCODEMP = COL.BDCODEMP and "
        "X.BDCODCOL = COL.BDCODCOL and X.BDREFCOL <= " + wComp + "))"
        " join VW_EMPRESAS_REF_ATUAL EMP on (EMP.BDCODEMP = COL.BDCODEMP)"
        " left outer join KRH_EMP_TCOL_ADM ADM on (ADM.BDCODEMP = COL.BDCODEMP and ADM.BDCODCOL = COL.BDCODCOL)" +
        JoinCidade("EMP.BDCODCID", "CIDEMP", "UFEMP") + JoinCidade("CAD.BDCODCID", "CID", "UF");
    // The union, class and function tables are joined only when they are filtered on. Though these
    // joins are outer, the where condition on their columns then removes employees who have no
    // matching row, since a comparison with null does not hold.
    if (!prSind.empty())
        s += " left outer join VW_KRH_EMP_TCOL_VINC SIND on (SIND.BDCODEMP = COL.BDCODEMP and SIND.BDCODCOL = "
             "COL.BDCODCOL)";
    if (!prCla.empty())
        s += " left outer join KRH_EMP_TCOLCON_VINC CLA on (CLA.BDCODEMP = COL.BDCODEMP and CLA.BDCODCOL = "
             "COL.BDCODCOL and CLA.BDREFCOL = (select max(X.BDREFCOL) from KRH_EMP_TCOLCON_VINC X where X.BDCODEMP = "
             "COL.BDCODEMP and X.BDCODCOL = COL.BDCODCOL and X.BDREFCOL <= " + wComp + "))";
    // The function in force is the latest one dated up to the month's last day. With rows dated 10
    // January and 15 March, competence 202402 takes the January one.
    if (!prFuc.empty())
        s += " left outer join KRH_EMP_TCOL_VINCDIA FUC on (FUC.BDCODEMP = COL.BDCODEMP and FUC.BDCODCOL = "
             "COL.BDCODCOL and FUC.BDDATACOL = (select max(X.BDDATACOL) from KRH_EMP_TCOL_VINCDIA X where X.BDCODEMP = "
             "COL.BDCODEMP and X.BDCODCOL = COL.BDCODCOL and X.BDDATACOL <= " +
             QuotedStr(wRef.GetUltDiaToStr(MMDDYYYY_SEP)) + "))";
    s += GetJoinFiltroColaboradores(prSitCol, wRef.GetPriDiaToStr(MMDDYYYY_SEP), wRef.GetUltDiaToStr(MMDDYYYY_SEP),
                                    "Filtro", "COL", "BDCODEMP", "BDCODCOL", "");
    std::string wWhere;
    // The tests for an empty fragment here match those of the joins above, so a condition on SIND,
    // CLA or FUC is written only when its alias exists.
    const struct {
        const std::string& Fragmento;
        const char *Campo, *Coluna;
    } filtros[] = {{prEmp, "BDCODEMP", "COL.BDCODEMP"},
                   {prCol, "BDCODCOL", "COL.BDCODCOL"},
                   {prSind, "BDCODSINTRAB", "SIND.BDCODSINTRAB"},
                   {prCla, "BDCODCLA", "CLA.BDCODCLA"},
                   {prFuc, "BDCODTFUC", "FUC.BDCODTFUC"}};
    for (const auto& f : filtros)
        if (!f.Fragmento.empty())
            wWhere += (wWhere.empty() ? " where " : " and ") +
                      QualificaCampoExterno(UpperCase(f.Fragmento), f.Campo, f.Coluna);
    // Here only coAlfabetica sorts by name, and any other value by code, whereas the listings
    // above treat everything but coCodigo as sorting by name. The upper keeps capital and small
    // letters from being sorted apart.
    s += wWhere + (prOrdem == coAlfabetica ? " order by COL.BDCODEMP, upper(CAD.BDNOMCOL), COL.BDCODCOL"
                                           : " order by COL.BDCODEMP, COL.BDCODCOL");
    SetCompentencia(prComp);
    CommandText(s, 0);
}

// Reads the admission data of one employee. Each coalesce sets a priority: the trial-period ends
// come from the procedure SPES before the admission record, and the transfer date from the
// transfer table before PART. All the joins are outer, so missing details give nulls and the
// employee is still found.
void TRH_COLCONMGR::Select_Calc_Ind_Aba_Admissionais(int prEmp, int prCol, int prRef) {
    TReferencia_QEV wRef(nullptr, prRef);
    const std::string wEmp = IntToStr(prEmp), wCol = IntToStr(prCol);
    // A contributor has no working hours of his own: the standard month, week and day.
    const auto horas = [](const char* prCampo, const char* prPadrao) {
        // Yields a case expression named after the field, so the reader sees the same column
        // either way. The daily 7.3333 agrees with the other two figures: 220 / 30 and 44 / 6 both
        // give it. A null BDCONTRCOL goes to the else and reads CALC.
        return std::string("case when COL.BDCONTRCOL = 1 then ") + prPadrao + " else CALC." + prCampo + " end " +
               prCampo;
    };
    // The procedure takes its restrictions as quoted conditions with unqualified column names,
    // while the outer where repeats them on COL. Its last argument is the month's last day, so the
    // trial period is seen as of that date.
    const std::string s =
        "select COL.BDDATAADMCOL, COL.BDDATAADICCOL, coalesce(SPES.BDDATAFIMPRAZO1COL, ADM.BDDATAFIMPRAZO1COL) "
        "BDDATAFIMPRAZO1COL, coalesce(SPES.BDDATAFIMPRAZO2COL, ADM.BDDATAFIMPRAZO2COL) BDDATAFIMPRAZO2COL, " +
        horas("BDHORASMENSAISCOL", "220.0000") + ", " + horas("BDHORASSEMANAISCOL", "44.0000") + ", " +
        horas("BDHORASDIARIASCOL", "7.3333") +
        ", CALC.BDINCIDINSALUBCOL, CALC.BDPERCINSALUBCOL, CALC.BDINCIDPERICULCOL, CALC.BDPERCPERCULCOL, "
        "CALC.BDINCIDNOTURNOCOL, CALC.BDPERCNOTURNOCOL, coalesce(TRAN.BDDATATRF, PART.BDDATATRFCOL) BDDATATRF "
        "from KRH_EMP_TCOLCON COL"
        " left outer join SP_PRAZO_EXPERIENCIA_SITUACAO(" + QuotedStr("BDCODEMP = " + wEmp) + ", " +
        QuotedStr("BDCODCOL = " + wCol) + ", null, null, " + QuotedStr(wRef.GetUltDiaToStr(MMDDYYYY_SEP)) +
        ") SPES on (SPES.BDCODEMP = COL.BDCODEMP and SPES.BDCODCOL = COL.BDCODCOL)"
        " left outer join VW_KRH_EMP_TCOL_ADM ADM on (ADM.BDCODEMP = COL.BDCODEMP and ADM.BDCODCOL = COL.BDCODCOL)"
        " left outer join VW_KRHF_EMP_TCOL_CALC CALC on (CALC.BDCODEMP = COL.BDCODEMP and CALC.BDCODCOL = "
        "COL.BDCODCOL)"
        " left outer join KRH_EMP_TTRANSCOL TRAN on (TRAN.BDCODEMPDEST = COL.BDCODEMP and TRAN.BDCODCOLDEST = "
        "COL.BDCODCOL)"
        " left outer join KRH_EMP_TCOLCON_PARTIDA PART on (PART.BDCODEMP = COL.BDCODEMP and PART.BDCODCOL = "
        "COL.BDCODCOL) where COL.BDCODEMP = " + wEmp + " and COL.BDCODCOL = " + wCol;
    SetCompentencia(prRef);
    CommandText(s, 0);
}

void TRH_COLCONMGR::Select_Calc_Ind_Aba_Cadastrais(int prEmp, int prCol, int prRef) {
    // The competence is set first because the text below does not mention it: the views are joined
    // by company and employee alone. CALCA and CALC are two different views with similar names,
    // the payment form coming from the first and BDTIPOCOL from the second.
    SetCompentencia(prRef);
    CommandText(
        "select COL.BDDATANASCCOL, CAD.BDEMAILCOL, CAD.BDSEXOCOL, CALCA.BDFORMAPAGTOCOL, CALC.BDTIPOCOL, VIN.BDCODCLA, "
        "CLA.BDDESCCLA from KRH_EMP_TCOLCON COL"
        " left outer join VW_KRH_EMP_TCOLCON_CAD CAD on (CAD.BDCODEMP = COL.BDCODEMP and CAD.BDCODCOL = COL.BDCODCOL)"
        " left outer join VW_KRHF_EMP_TCOLCON_CALC CALCA on (CALCA.BDCODEMP = COL.BDCODEMP and CALCA.BDCODCOL = "
        "COL.BDCODCOL)"
        " left outer join VW_KRHF_EMP_TCOL_CALC CALC on (CALC.BDCODEMP = COL.BDCODEMP and CALC.BDCODCOL = "
        "COL.BDCODCOL)"
        " left outer join VW_KRH_EMP_TCOLCON_VINC VIN on (VIN.BDCODEMP = COL.BDCODEMP and VIN.BDCODCOL = COL.BDCODCOL)"
        " left outer join KRH_BASE_TCLASSE CLA on (CLA.BDCODCLA = VIN.BDCODCLA) where COL.BDCODEMP = " +
            IntToStr(prEmp) + " and COL.BDCODCOL = " + IntToStr(prCol),
        0);
}

void TRH_COLCONMGR::Select_Processo_Calc(int prEmp, int prRef) {
    // The order by has no blank before it, so the text returned by SQLCalculoIndividual must end
    // with one, and must call the employee table COL.
    CommandText(SQLCalculoIndividual(prEmp, prRef, "", "") + "order by COL.BDCODEMP, COL.BDCODCOL", 0);
}

void TRH_COLCONMGR::SelectPlanilhaLancamentos(int prCodEmp, int prReferencia) {
    TReferencia_QEV wRef(nullptr, prReferencia);
    const std::string wPri = QuotedStr(wRef.GetPriDiaToStr(MMDDYYYY_SEP));
    const std::string wUlt = QuotedStr(wRef.GetUltDiaToStr(MMDDYYYY_SEP));
    // Lists who can have entries in the month: admitted by its last day, not terminated in it or
    // earlier, and not away for the whole of it. For March 2024 a situation from 20 February to 31
    // March, or one still open, excludes the employee; one that starts on 10 March does not,
    // because it must begin by the first day. Each situation is tested by itself, so two that
    // cover the month between them do not exclude.
    CommandText("select COL.BDCODCOL from KRH_EMP_TCOLCON COL where COL.BDCODEMP = " + IntToStr(prCodEmp) +
                    " and COL.BDDATAADMCOL <= " + wUlt +
                    " and not exists(select R.BDCODCOL from KRH_EMP_TRESCISAO R where R.BDCODEMP = COL.BDCODEMP and "
                    "R.BDCODCOL = COL.BDCODCOL and R.BDREFRESCISAO <= " + wRef.GetParseToStr(YYYYMM) +
                    ") and not exists(select S.BDCODCOL from KRH_EMP_TSITCOL S where S.BDCODEMP = COL.BDCODEMP and "
                    "S.BDCODCOL = COL.BDCODCOL and S.BDDATAINISIT <= " + wPri +
                    " and (S.BDDATAFIMSIT is null or S.BDDATAFIMSIT >= " + wUlt + ")) order by COL.BDCODCOL",
                0);
}

void TRH_COLCONMGR::Select_RDT(int prEmp, int prCol, int prRef) {
    // The same name, dates, PIS and category are selected several times under different names, so
    // that one row fills each of the fields that repeat them. A change to one source column has to
    // be made in all its copies.
    std::string s =
        "select COL.BDCODEMP, COL.BDCODCOL, CAD.BDNOMCOL BDNOMERDTS3, CAD.BDNOMCOL BDNOME01RDTS5, CAD.BDNOMCOL "
        "BDNOME02RDTS5, CAD.BDNOMCOL BDNOME03RDTS5, COL.BDDATAADMCOL BDDATAADMRDTS3, COL.BDDATAADMCOL "
        "BDDATAADM01RDTS5, COL.BDDATAADMCOL BDDATAADM02RDTS5, COL.BDDATAADMCOL BDDATAADM03RDTS5, COL.BDDATANASCCOL "
        "BDDATANASCRDTS3, DOCR.BDPISCOL BDPISRDTS3, DOCR.BDPISCOL BDPIS01RDTS5, DOCR.BDPISCOL BDPIS02RDTS5, "
        "DOCR.BDPISCOL BDPIS03RDTS5, DOCR.BDCTPSCOL BDCTPSRDTS3, DOCR.BDSERIECTPSCOL BDSERIERDTS3, "
        "DOCR.BDDSERIECTPSCOL BDDSERIERDTS3, DOCR.BDCODUF, FGT.BDDATAOPCAOFGTSCOL BDDATAOPCAORDTS3, "
        "FGT.BDCATEGORIACOL BDCODCATEGORIA, FGT.BDCATEGORIACOL BDCODCAT01RDTS5, FGT.BDCATEGORIACOL BDCODCAT02RDTS5, "
        "FGT.BDCATEGORIACOL BDCODCAT03RDTS5 from KRH_EMP_TCOLCON COL"
        " left outer join VW_KRH_EMP_TCOLCON_CAD CAD on (CAD.BDCODEMP = COL.BDCODEMP and CAD.BDCODCOL = COL.BDCODCOL)"
        " left outer join VW_KRH_EMP_TCOLCON_DOCREF DOCR on (DOCR.BDCODEMP = COL.BDCODEMP and DOCR.BDCODCOL = "
        "COL.BDCODCOL)"
        " left outer join VW_KRHF_EMP_TCOLCON_FGTSGPS FGT on (FGT.BDCODEMP = COL.BDCODEMP and FGT.BDCODCOL = "
        "COL.BDCODCOL)";
    // Zero or a negative code means no restriction, so with both at zero all employees are listed.
    // The std::string around the second condition is needed because two plain character pointers
    // cannot be added.
    std::string wWhere;
    if (prEmp > 0) wWhere += " where COL.BDCODEMP = " + IntToStr(prEmp);
    if (prCol > 0) wWhere += (wWhere.empty() ? " where " : " and ") + std::string("COL.BDCODCOL = ") + IntToStr(prCol);
    // A prRef of 0 falls back to the competence of GetRefMicro. It is set before the query opens,
    // as the three views joined above get no competence in the text.
    SetCompentencia(RefOuEstacao(prRef));
    CommandText(s + wWhere + " order by COL.BDCODEMP, COL.BDCODCOL", 0);
}

}  // namespace ondrel
