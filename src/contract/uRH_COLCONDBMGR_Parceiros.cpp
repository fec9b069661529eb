// Selects of the files written for outside receivers: payroll values by pay item for the
// Dynamics ERP, the employees and benefits of the Sodexo card file, the employees of the SIGA
// transport-voucher file and the OneFlow employee list.
// Each opens one SELECT on the manager; the writer walks the rows and reads columns by name.
#include <cctype>

#include "contract/uRH_COLCONDBMGR.h"
#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"

namespace ondrel {

namespace {

// The caller's company fragment with BDCODEMP qualified by a branch's alias, after " and ".
std::string ParceirosFiltroEmp(const std::string& prEmp, const std::string& prAlias) {
    // The empty text for a blank filter lets both users append the result without a test. The
    // leading "and" needs a condition before it, which the competence range supplies in both
    // places.
    if (Trim(prEmp).empty()) return "";
    return " and " + QualificaCampoExterno(UpperCase(prEmp), "BDCODEMP", prAlias + ".BDCODEMP");
}

// One branch of the payroll part: company, employee, competence, allocation order, pay item and
// value of a pay-item table over the competences of the period.
struct ParceirosRamo {
    // The branches are filled by position and the members are strings alike, so a changed order
    // still compiles and yields wrong SQL. Valor is a bare column of V, while Ref and Ordem carry
    // their own alias or expression because they may come from a header table. Joins starts with a
    // blank, and CondResc is empty or starts with " and "; the vacation branch also uses it for
    // its class condition.
    std::string Tabela, Valor, Ref, Ordem, Joins;
    std::string CondResc;   // termination conditions of the normal and complementary payrolls
};

// Whatever a table calls its columns, each branch yields the same six in the same order, as union
// all matches them by position. Both limits of the period are included: 202401 to 202403 takes
// three months.
std::string ParceirosTextoRamo(const ParceirosRamo& r, int prRefIni, int prRefFim, const std::string& prEmp) {
    return "select V.BDCODEMP, V.BDCODCOL, " + r.Ref + " BDREFFN, " + r.Ordem + " BDORDEM, V.BDCODVER, V." + r.Valor +
           " BDVALVFN from " + r.Tabela + " V" + r.Joins + " where " + r.Ref + " between " + IntToStr(prRefIni) +
           " and " + IntToStr(prRefFim) + ParceirosFiltroEmp(prEmp, "V") + r.CondResc;
}

// The termination of the row's own payroll month, which tells termination rows from the others.
std::string ParceirosJoinResc(const std::string& prRefLinha) {
    // The join is an outer one so that a row with no termination in its month stays, with RESC
    // null; ParceirosCondResc tests that null. prRefLinha names a column of V. Both callers pass
    // BDREFFN, so a complementary row is matched by that month and not by BDREFCOMP, under which
    // it is exported.
    return " left outer join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = V.BDCODEMP and RESC.BDCODCOL = V.BDCODCOL "
           "and RESC.BDREFRESCISAO = V." + prRefLinha + ")";
}

// Two true values add no condition, the payroll alone keeps rows without a termination and the
// termination alone keeps rows with one. Two false values would contradict each other and select
// nothing; the callers avoid this by adding a branch when at least one is true.
std::string ParceirosCondResc(bool prFolha, bool prRescisao) {
    std::string s;
    if (!prFolha) s += " and RESC.BDDATARESCISAO is not null";
    if (!prRescisao) s += " and RESC.BDDATARESCISAO is null";
    return s;
}

// A competence text of six digits naming a real month; anything else is refused.
int ParceirosCompetencia(const std::string& prCompetencia) {
    const std::string w = Trim(prCompetencia);
    // Length and digits are settled before std::stoi runs, so the conversions below see six digits
    // or are skipped and cannot raise errors of their own.
    bool ok = w.size() == 6;
    for (char c : w) ok = ok && std::isdigit(static_cast<unsigned char>(c));
    const int mes = ok ? std::stoi(w.substr(4, 2)) : 0;
    const int ano = ok ? std::stoi(w.substr(0, 4)) : 0;
    // 202403 gives year 2024 and month 3 and is returned as 202403, while 202413 fails on the
    // month. The year limit catches a text written month first whose end looks like a month:
    // 032012 reads as year 320, month 12.
    if (!ok || mes < 1 || mes > 12 || ano < 1900)
        throw EConvertError("'" + prCompetencia + "' não é uma competência válida");
    return std::stoi(w);
}

// A column of the fixed-width extract: the value as text, the empty text when null, filled
// with blanks to the width and cut to it.
std::string ParceirosLargura(const std::string& prValor, int prLargura, const std::string& prNome) {
    // prValor is an SQL expression and not a value, so a column, a case or a replace can be
    // passed. Without the coalesce, RPAD of a null would be null and the column would lose its
    // width. For width 5, 'Ana' comes out as 'Ana' and two blanks.
    return "RPAD(coalesce(cast(" + prValor + " as varchar(250)), ''), " + IntToStr(prLargura) + ", ' ') " + prNome;
}

}  // namespace

// The statement grows in layers: the chosen branches are united, then summed by company, employee,
// cost centre, competence, pay item and CPF, then joined to the item's class and type. Third-party
// services are summed apart and united with that sum before the last layer. prEmp is qualified in
// each branch, while prCodTpcc waits for the outer select, where the join with KRHF_EMP_TPREPFN
// brings the cost centre of the payroll rows.
void TRH_COLCONMGR::SelectExportacaoDynamics(const std::string& prEmp, const std::string& prCodTpcc, int prRefIni,
                                             int prRefFim, const TTiposCheckListBoxCalc& prTipoCalcs) {
    auto tem = [&](TTipoCheckListBoxCalc t) { return prTipoCalcs.Contains(t); };
    // Termination has no table of its own here: its items are read from the normal and
    // complementary payrolls. clbRescisao alone opens both branches with termination rows only.
    // Together with clbFolhaNormal it opens the normal branch whole and the complementary one with
    // termination rows only.
    const bool wFN = tem(clbFolhaNormal), wFC = tem(clbFolhaComplementar), wResc = tem(clbRescisao);
    std::vector<ParceirosRamo> wRamos;
    // A month's pay items by allocation: the whole month's without a cost centre of its own, a split
    // month's under the cost centres of their service takers (a month also stored whole, as an
    // older database may hold it, is read once, in its whole form).
    if (wFN || wResc)
        wRamos.push_back({"VW_FOLHA_NORMAL_ALOC_VERBAS", "BDVALVFN", "V.BDREFFN", "nullif(V.BDORDEM, 0)",
                          ParceirosJoinResc("BDREFFN"), ParceirosCondResc(wFN, wResc)});
    // nullif turns an allocation order of 0 into null in both payroll branches. The later join on
    // BDORDEM then finds no row of KRHF_EMP_TPREPFN, and the amount is exported with an empty cost
    // centre.
    if (wFC || wResc)
        wRamos.push_back({"VW_FOLHA_COMP_ALOC_VERBAS", "BDVALVFN", "V.BDREFCOMP", "nullif(V.BDORDEM, 0)",
                          ParceirosJoinResc("BDREFFN"), ParceirosCondResc(wFC, wResc)});
    // Competence and allocation order come from the header CAB, here matched on company, employee
    // and date. The remaining payroll branches, down to clbPLR, do the same with the keys of their
    // own headers; a key left out of the match would pair items with other headers and multiply
    // their values.
    if (tem(clbAdSalario))
        wRamos.push_back({"KRHF_EMP_TVERBAAD", "BDVALVAD", "CAB.BDREFAD", "CAB.BDORDEM",
                          " inner join KRHF_EMP_TADSAL CAB on (CAB.BDCODEMP = V.BDCODEMP and CAB.BDCODCOL = "
                          "V.BDCODCOL and CAB.BDDATAAD = V.BDDATAAD)", ""});
    // A vacation counts in the competence BDREFINIFE. Both BDINIPERAQUISFE and BDCODFE are needed
    // to reach the right header, and VFE is joined for the class alone. An item whose class is
    // null fails the class test too, since the comparison is then unknown.
    if (tem(clbFerias))
        // Vacation items of class 4 are left out.
        wRamos.push_back({"KRHF_EMP_TVERBAFE", "BDVALVFE", "CAB.BDREFINIFE", "CAB.BDORDEM",
                          " inner join KRH_EMP_TFERIAS CAB on (CAB.BDCODEMP = V.BDCODEMP and CAB.BDCODCOL = "
                          "V.BDCODCOL and CAB.BDINIPERAQUISFE = V.BDINIPERAQUISFE and CAB.BDCODFE = V.BDCODFE)"
                          " inner join KRH_BASE_TVERBAS VFE on (VFE.BDCODVER = V.BDCODVER)",
                          " and VFE.BDCLAVER not starting with '4'"});
    if (tem(clbAd13Salario))
        wRamos.push_back({"KRHF_EMP_TVERBAA13", "BDVALVA13", "CAB.BDREFA13", "CAB.BDORDEM",
                          " inner join KRHF_EMP_TA13SAL CAB on (CAB.BDCODEMP = V.BDCODEMP and CAB.BDCODCOL = "
                          "V.BDCODCOL and CAB.BDREFA13 = V.BDREFA13)", ""});
    if (tem(clb13Salario))
        wRamos.push_back({"KRHF_EMP_TVERBA13", "BDVALV13", "CAB.BDREF13", "CAB.BDORDEM",
                          " inner join KRHF_EMP_T13SAL CAB on (CAB.BDCODEMP = V.BDCODEMP and CAB.BDCODCOL = "
                          "V.BDCODCOL and CAB.BDREF13 = V.BDREF13)", ""});
    // Both BDREF13 and BDREFC13 take part in the match, and BDREFC13 is the competence reported.
    // With BDREF13 alone, complements of different BDREFC13 would be crossed and their amounts
    // counted more than once.
    if (tem(clbComp13Salario))
        wRamos.push_back({"KRHF_EMP_TVERBAC13", "BDVALVC13", "CAB.BDREFC13", "CAB.BDORDEM",
                          " inner join KRHF_EMP_TC13SAL CAB on (CAB.BDCODEMP = V.BDCODEMP and CAB.BDCODCOL = "
                          "V.BDCODCOL and CAB.BDREF13 = V.BDREF13 and CAB.BDREFC13 = V.BDREFC13)", ""});
    if (tem(clbPLR))
        wRamos.push_back({"KRHF_EMP_TVERBAFA", "BDVALVFA", "CAB.BDREF", "CAB.BDORDEM",
                          " inner join KRHF_EMP_TFOLHAAVULSA CAB on (CAB.BDCODEMP = V.BDCODEMP and CAB.BDCODCOL = "
                          "V.BDCODCOL and CAB.BDDATAFA = V.BDDATAFA and CAB.BDCODTCA = V.BDCODTCA)", ""});

    std::string s;
    // union all keeps equal rows: 100.00 of one item in the normal payroll and 100.00 of it in the
    // complementary one, under the same month and cost centre, must sum to 200.00, and a plain
    // union would keep one of them. The joins to cost centre and employee are outer, so an item
    // without an allocation still appears with a null BDCODTPCC.
    if (!wRamos.empty()) {
        std::string wUniao;
        for (const auto& r : wRamos)
            wUniao += (wUniao.empty() ? "" : " union all ") + ParceirosTextoRamo(r, prRefIni, prRefFim, prEmp);
        s = "select SAL.BDCODEMP, SAL.BDCODCOL, CC.BDCODTPCC, SAL.BDREFFN, SAL.BDCODVER, COL.BDCPFCOL, "
            "SUM(SAL.BDVALVFN) BDVALVFN from (" + wUniao + ") SAL"
            " left outer join KRHF_EMP_TPREPFN CC on (CC.BDCODEMP = SAL.BDCODEMP and CC.BDCODCOL = SAL.BDCODCOL and "
            "CC.BDORDEM = SAL.BDORDEM)"
            " left outer join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = SAL.BDCODEMP and COL.BDCODCOL = SAL.BDCODCOL)";
        // A comparison on the cost centre also removes the amounts whose BDCODTPCC is null, among
        // them those whose order was 0.
        if (!Trim(prCodTpcc).empty())
            s += " where " + QualificaCampoExterno(UpperCase(prCodTpcc), "BDCODTPCC", "CC.BDCODTPCC");
        s += " group by SAL.BDCODEMP, SAL.BDCODCOL, CC.BDCODTPCC, SAL.BDREFFN, COL.BDCPFCOL, SAL.BDCODVER";
    }
    // Services fill the same columns in the same order: the third party's code stands in the
    // employee's column and BDCGCTER in the CPF's. The aliases matter when no payroll branch was
    // chosen, as this select then names the columns of FN, and the union all is left out because s
    // is still empty.
    if (tem(clbServicos)) {
        if (!s.empty()) s += " union all ";
        s += "select V.BDCODEMP, V.BDCODTER BDCODCOL, S.BDCODTPCC, S.BDREFSERV BDREFFN, V.BDCODVER, "
             "T.BDCGCTER BDCPFCOL, SUM(V.BDVALOR) BDVALVFN from KRHF_BASE_ITEMS_CALCTERC V"
             " inner join KRHF_BASE_CALC_TERC C on (C.BDCODEMP = V.BDCODEMP and C.BDCODTER = V.BDCODTER and "
             "C.BDCODSERV = V.BDCODSERV)"
             " inner join KRH_BASE_TSERVTERC S on (S.BDCODEMP = V.BDCODEMP and S.BDCODTER = V.BDCODTER and "
             "S.BDCODSERV = V.BDCODSERV)"
             " left outer join TTERCEIRO T on (T.BDCODTER = V.BDCODTER)"
             " where S.BDREFSERV between " + IntToStr(prRefIni) + " and " + IntToStr(prRefFim) +
             ParceirosFiltroEmp(prEmp, "V") +
             " group by V.BDCODEMP, V.BDCODTER, S.BDCODTPCC, S.BDREFSERV, V.BDCODVER, T.BDCGCTER";
    }
    // VER is an inner join and VREF an outer one: a pay item absent from KRH_BASE_TVERBAS is
    // dropped, while one with no VW_TVERBAS_REF row keeps a null type. When no handled calculation
    // type was chosen s is empty, and the else opens a select of no rows, so there is still a
    // result to walk.
    if (!s.empty())
        s = "select FN.*, VER.BDCLAVER, VREF.BDTIPOCODVER from (" + s + ") FN"
            " inner join KRH_BASE_TVERBAS VER on (VER.BDCODVER = FN.BDCODVER)"
            " left outer join VW_TVERBAS_REF VREF on (VREF.BDCODVER = FN.BDCODVER)"
            " order by FN.BDCODEMP, FN.BDREFFN, FN.BDCODCOL, FN.BDCODTPCC, FN.BDCODVER";
    else
        s = "select first 0 BDCODEMP, BDCODCOL, cast(null as integer) BDCODTPCC, cast(null as integer) BDREFFN, "
            "cast(null as varchar(14)) BDCPFCOL, 0 BDVALVFN, cast(null as varchar(20)) BDCLAVER, "
            "cast(null as integer) BDTIPOCODVER from KRH_EMP_TCOLCON";
    // The text is handed over for ExpDynamics.sql before the statement is opened, so an error on
    // opening does not prevent it.
    SalvaTextoArquivoProjeto("ExpDynamics.sql", s);
    CommandText(s, 0);
}

// One SELECT serves the five kinds. The fixed part brings employee, company and office data, and
// prTipo decides the value columns, the join that feeds them and an extra condition. The three
// variants must give BDVALOR, BDNUMEROCARTAO, BDQTD, BDCODOPER and BDCODLINHA under these names,
// with an empty text or 0 where a kind has nothing to report, so that the writer can read any kind
// alike.
void TRH_COLCONMGR::SelectExportacaoSODEXO(const std::string& prEmp, const std::string& prCol,
                                           TSituacaoFuncionario prSituacao, int prRef, int prTipo) {
    // A kind outside 1 to 5 has no statement: nothing is opened, as for a competence of 0.
    if (prRef == 0 || prTipo < 1 || prTipo > 5) return;
    const auto fWhere = [](bool prValor) { return prValor ? std::string(" and ") : std::string(); };
    // The caller's fragments enter as they come, while the Dynamics select qualifies its own.
    // Several tables joined here have BDCODEMP, so a fragment must already bring an alias, c being
    // the contract. The employee fragment counts only when a company fragment is present.
    std::string wRestr;
    if (!Trim(prEmp).empty()) {
        wRestr = prEmp;
        if (!Trim(prCol).empty()) wRestr += fWhere(true) + prCol;
    }
    const std::string wRef = IntToStr(prRef);
    std::string wValores, wJoin, wCond;
    // Kind 1 multiplies the month's quantity by the unit value in the agreement's row with the
    // highest BDREF: 22 at 25.00 give 550.00. CALC is outer-joined, so the flag condition also
    // removes a contract that has no calculation row up to the competence.
    if (prTipo == 1) {
        wValores = "cast(VR.BDQUANTIDADE * (select first 1 CR.BDVALUNI from KRHF_BASE_TCONVREFEICAO_REF CR where "
                   "CR.BDCODCONVREF = VR.BDCODCONVREF order by CR.BDREF desc) as numeric(18, 2)) BDVALOR, "
                   "cast('' as varchar(30)) BDNUMEROCARTAO, 0 BDQTD, cast('' as varchar(20)) BDCODOPER, "
                   "cast('' as varchar(20)) BDCODLINHA";
        wJoin = " inner join KRHF_EMP_TAPVALREF VR on (VR.BDCODEMP = c.BDCODEMP and VR.BDCODCOL = c.BDCODCOL and "
                "VR.BDCOMPETENCIA = " + wRef + " and VR.BDTPAPURACAO = 1)";
        wCond = "(CALC.BDCALCVALREFCOL = 'TRUE')";
    } else if (prTipo == 2) {
        // An employee with several itineraries in the month gets one row. Both the quantity and
        // the join to ITI take the first KRHF_EMP_TAPVALTRANS row by BDCODITI, so the two speak of
        // the same itinerary and their ordering must stay equal. An employee with no such row in
        // the month drops out through the inner join.
        wValores = "cast(0 as numeric(18, 2)) BDVALOR, (select first 1 T.BDCARTAOVT from KRHF_EMP_TITICOL T where "
                   "T.BDCODEMP = c.BDCODEMP and T.BDCODCOL = c.BDCODCOL and T.BDREFITF = " + wRef +
                   ") BDNUMEROCARTAO, (select first 1 A.BDQUANTIDADE from KRHF_EMP_TAPVALTRANS A where A.BDCODEMP = "
                   "c.BDCODEMP and A.BDCODCOL = c.BDCODCOL and A.BDCOMPETENCIA = " + wRef +
                   " order by A.BDCODITI) BDQTD, ITI.BDCODOPER, ITI.BDCODLINHA";
        wJoin = " inner join KRHF_BASE_TITINERARIOS ITI on (ITI.BDCODITI = (select first 1 A.BDCODITI from "
                "KRHF_EMP_TAPVALTRANS A where A.BDCODEMP = c.BDCODEMP and A.BDCODCOL = c.BDCODCOL and "
                "A.BDCOMPETENCIA = " + wRef + " order by A.BDCODITI))";
        wCond = "(CALC.BDCALCVALTRANSCOL = 'TRUE')";
    } else {
        // Kinds 3, 4 and 5 are BDTIPO 0, 1 and 2 of KRHF_EMP_TLANC_SODEXO. An entry holds from
        // BDREFINI to BDREFFIN, both included, and a null or 0 end leaves it open: for 202403, a
        // start of 202401 counts with end 0 and not with end 202402. Two entries valid in the
        // month give the employee two rows.
        wValores = "SODEXO.BDVALOR, cast('' as varchar(30)) BDNUMEROCARTAO, 0 BDQTD, cast('' as varchar(20)) "
                   "BDCODOPER, cast('' as varchar(20)) BDCODLINHA";
        wJoin = " inner join KRHF_EMP_TLANC_SODEXO SODEXO on (SODEXO.BDCODEMP = c.BDCODEMP and SODEXO.BDCODCOL = "
                "c.BDCODCOL and SODEXO.BDTIPO = " + IntToStr(prTipo - 3) + " and SODEXO.BDREFINI <= " + wRef +
                " and (SODEXO.BDREFFIN >= " + wRef + " or coalesce(SODEXO.BDREFFIN, 0) = 0))";
    }
    // Much of the fixed part is inner-joined: a contract without its parents, document, admission
    // or VINCDIA row leaves the file, and so does a whole company whose accountant or office is
    // not found through BDCODCONTRH. City, state and job function are outer and may be null. CALC
    // takes the latest calculation row not after the competence, so a later change does not affect
    // an earlier month.
    std::string s =
        "select c.BDCODEMP, e2.BDNOMEMP, c.BDCODCOL, c.BDCPFCOL, COLCAD.BDNOMCOL, c.BDDATANASCCOL, p.BDNOMMAECOL, "
        "COLCAD.BDCODCID, uf.BDSIGLAUF BDUF, COLCAD.BDLOGRCOL, COLCAD.BDENDCOL, COLCAD.BDNUMCOL, COLCAD.BDCOMPLCOL, "
        "COLCAD.BDBAICOL, cid.BDNOMCID, COLCAD.BDCEPCOL, d.BDRGCOL, a.BDFICHAREGCOL, COLCAD.BDSEXOCOL, "
        "d.BDORGEMIRGCOL, d.BDCODUFRG, d.BDDATAEMIRGCOL, e2.BDLOGREMP, e2.BDENDEMP, e2.BDNUMEMP, e2.BDCOMPLEMP, "
        "e2.BDBAIEMP, e2.BDCEPEMP, COLCAD.BDESTCIVCOL, COLCAD.BDEMAILCOL, COLCAD.BDDDDCOL, COLCAD.BDFONECOL, "
        "FUC.BDDESCTFUC, " + IntToStr(prTipo) + " BDTIPO, " + wValores +
        ", (select first 1 SOC.BDNOMSOC from VWGR_QEV_EMPRESAS_SOCIOS SOC where SOC.BDCODEMP = c.BDCODEMP order by "
        "SOC.BDCODSOC) BDNOMSOC, ESCRIT.BDCODESC, ESCRIT.BDNOMESC, CONT.BDNOMECONT, ESCRIT.BDLOGRESC, "
        "ESCRIT.BDENDESC, ESCRIT.BDNUMESC, ESCRIT.BDBAIESC, ESCRIT.BDCEPESC, ESCRIT.BDCOMPLESC, CIDESC.BDNOMCID "
        "BDNOMCIDESC, UFESC.BDSIGLAUF BDUFESC"
        " from KRH_EMP_TCOLCON c"
        " inner join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = c.BDCODEMP and COLCAD.BDCODCOL = c.BDCODCOL)"
        " left outer join KRHF_EMP_TCOL_CALC CALC on (CALC.BDCODEMP = c.BDCODEMP and CALC.BDCODCOL = c.BDCODCOL and "
        "CALC.BDREFCOL = (select max(X.BDREFCOL) from KRHF_EMP_TCOL_CALC X where X.BDCODEMP = c.BDCODEMP and "
        "X.BDCODCOL = c.BDCODCOL and X.BDREFCOL <= " + wRef + "))"
        " inner join TEMPRESAS e on (e.BDCODEMP = c.BDCODEMP)"
        " inner join VW_TEMPRESAS_REF e2 on (e2.BDCODEMP = c.BDCODEMP)" +
        GetJoinFiltroMesColaboradores(prSituacao, prRef, "s", "c", "BDCODEMP", "BDCODCOL") + wJoin +
        " inner join KRH_EMP_TCOL_PARENT p on (p.BDCODEMP = c.BDCODEMP and p.BDCODCOL = c.BDCODCOL)"
        " inner join VW_KRH_EMP_TCOLCON_DOCREF d on (d.BDCODEMP = c.BDCODEMP and d.BDCODCOL = c.BDCODCOL)"
        " inner join KRH_EMP_TCOL_ADM a on (a.BDCODEMP = c.BDCODEMP and a.BDCODCOL = c.BDCODCOL)"
        " inner join VW_KRH_EMP_TCOL_VINCDIA VD on (VD.BDCODEMP = c.BDCODEMP and VD.BDCODCOL = c.BDCODCOL)"
        " inner join TCONTADOR_PADRAO CONT on (CONT.BDCODCONT = e2.BDCODCONTRH)"
        " inner join TESCRITORIO ESCRIT on (ESCRIT.BDCODESC = CONT.BDCODESC)"
        " left outer join TCIDADE cid on (cid.BDCODCID = COLCAD.BDCODCID)"
        " left outer join TUF uf on (uf.BDCODUF = cid.BDCODUF)"
        " left outer join TCIDADE CIDESC on (CIDESC.BDCODCID = ESCRIT.BDCODCID)"
        " left outer join TUF UFESC on (UFESC.BDCODUF = CIDESC.BDCODUF)"
        " left outer join KRH_FUNCOES_TFUC FUC on (FUC.BDCODPLAFUC = VD.BDCODPLAFUC and FUC.BDCODTFUC = "
        "VD.BDCODTFUC)";
    if (!Trim(wRestr).empty()) s += " where " + wRestr;
    // wCond is empty for kinds 3 to 5. The where keyword goes to whichever condition comes first,
    // so this test on wRestr must agree with the one on the line above.
    if (!wCond.empty()) s += (Trim(wRestr).empty() ? " where " : " and ") + wCond;
    s += " order by c.BDCODEMP, c.BDCODCOL";
    SetCompentencia(prRef);
    CommandText(s, 0);
}

void TRH_COLCONMGR::SelectExportacaoValeTransporteSIGA(const std::string& prEmp, const std::string& prCol,
                                                       TSituacaoFuncionario prSituacao, int prRef, int prCodSind,
                                                       int prCodClasse) {
    // A competence of 0 returns before anything is set or opened. A result opened earlier on the
    // manager is therefore still there, and the caller must not take it for this list.
    if (prRef == 0) return;
    std::string wRestr, wJoins;
    // junta places "and" between conditions, so a union or class code works with or without a
    // company. The company fragment below is assigned and not appended, so it has to stay ahead of
    // the calls to junta or it would wipe out their conditions.
    auto junta = [&](const std::string& c) { wRestr += (Trim(wRestr).empty() ? "" : " and ") + c; };
    if (!Trim(prEmp).empty()) {
        wRestr = prEmp;
        if (!Trim(prCol).empty()) wRestr += " and " + prCol;
    }
    // A code of 0 means no filter, and the join is then left out as well: being an inner join, it
    // would remove contracts with no union row from an unfiltered list. The class below follows
    // the same rule.
    if (prCodSind != 0) {
        wJoins += " inner join VW_KRH_EMP_TCOL_VINC SIND on (SIND.BDCODEMP = c.BDCODEMP and SIND.BDCODCOL = "
                  "c.BDCODCOL)";
        junta("SIND.BDCODSINTRAB = " + IntToStr(prCodSind));
    }
    if (prCodClasse != 0) {
        wJoins += " inner join VW_KRH_EMP_TCOLCON_VINC CLA on (CLA.BDCODEMP = c.BDCODEMP and CLA.BDCODCOL = "
                  "c.BDCODCOL)";
        junta("CLA.BDCODCLA = " + IntToStr(prCodClasse));
    }
    // Parents and documents are inner joins, so a contract lacking either row is not listed, while
    // an unknown city or state merely leaves nulls. A company without BDCODEMPSIGA shows 0 in the
    // column, but the ordering reads the stored value.
    std::string s =
        "select c.BDCODEMP, coalesce(e.BDCODEMPSIGA, 0) BDCODEMPSIGA, e2.BDNOMEMP, c.BDCODCOL, c.BDCPFCOL, "
        "COLCAD.BDNOMCOL, c.BDDATANASCCOL, p.BDNOMMAECOL, COLCAD.BDCODCID, uf.BDSIGLAUF BDUF, COLCAD.BDENDCOL, "
        "COLCAD.BDNUMCOL, COLCAD.BDCOMPLCOL, COLCAD.BDBAICOL, cid.BDNOMCID, COLCAD.BDCEPCOL, d.BDRGCOL"
        " from KRH_EMP_TCOLCON c"
        " inner join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = c.BDCODEMP and COLCAD.BDCODCOL = c.BDCODCOL)"
        " inner join TEMPRESAS e on (e.BDCODEMP = c.BDCODEMP)"
        " inner join VW_TEMPRESAS_REF e2 on (e2.BDCODEMP = c.BDCODEMP)" +
        GetJoinFiltroMesColaboradores(prSituacao, prRef, "s", "c", "BDCODEMP", "BDCODCOL") + wJoins +
        " inner join KRH_EMP_TCOL_PARENT p on (p.BDCODEMP = c.BDCODEMP and p.BDCODCOL = c.BDCODCOL)"
        " inner join VW_KRH_EMP_TCOLCON_DOCREF d on (d.BDCODEMP = c.BDCODEMP and d.BDCODCOL = c.BDCODCOL)"
        " left outer join TCIDADE cid on (cid.BDCODCID = COLCAD.BDCODCID)"
        " left outer join TUF uf on (uf.BDCODUF = cid.BDCODUF)";
    if (!Trim(wRestr).empty()) s += " where " + wRestr;
    s += " order by e.BDCODEMPSIGA, c.BDCODEMP, c.BDCODCOL";
    SetCompentencia(prRef);
    CommandText(s, 0);
}

// Month, union and class go to the procedure as arguments, a code of 0 as null, and the manager's
// competence is left untouched, unlike in the SIGA select. The situation join is tied to the
// procedure's rows, so these must offer BDCODEMP and BDCODCOL.
void TRH_COLCONMGR::SelectExportacaoValeTransporteBLUMOB(const std::string& prEmp, const std::string& prCol,
                                                         TSituacaoFuncionario prSituacao, int prRef, int prCodSind,
                                                         int prCodClasse) {
    if (prRef == 0) return;
    // The fragments travel as text arguments: through the quoting helper; the procedure checks them.
    auto texto = [](const std::string& f) { return Trim(f).empty() ? std::string("null") : QuotedStr(f); };
    const std::string s = "SELECT E.* FROM SP_EXPORTACAO_VT_BLUMOB(" + texto(prEmp) + ", " + texto(prCol) + ", " +
                          IntToStr(prRef) + ", " + (prCodSind != 0 ? IntToStr(prCodSind) : std::string("null")) +
                          ", " + (prCodClasse != 0 ? IntToStr(prCodClasse) : std::string("null")) + ") E" +
                          GetJoinFiltroMesColaboradores(prSituacao, prRef, "s", "e", "BDCODEMP", "BDCODCOL");
    CommandText(s, 0);
}

// Two months are at work: the dates, the leave and transfer tests and BDDATABASE follow
// prCompetencia, while the manager's competence is set to GetRefMicro. The company and employee
// fragments are independent of each other and must carry the alias COL, as other joined tables
// share those column names. Area code and telephone are chosen by the same test on BDDDDCELCOL, so
// a mobile code is not paired with the other number.
void TRH_COLCONMGR::GetColaboradoresOneFlow(const std::string& prEmp, const std::string& prCol,
                                            const std::string& prCompetencia, TSituacaoFuncionario prSitCol) {
    // The competence is checked first, so a bad text raises before a statement is built and leaves
    // the manager as it was.
    const int wComp = ParceirosCompetencia(prCompetencia);
    TReferencia_QEV wRef(nullptr, wComp);
    const std::string wPri = wRef.GetPriDiaToStr(MMDDYYYY_SEP);
    const std::string wUlt = wRef.GetUltDiaToStr(MMDDYYYY_SEP);
    // The case that fills BDSITUACAOCOL stops at its first match, so a leave running on this day
    // is reported ahead of a termination. For March 2024 a leave from 10/02 to 31/03 counts and
    // one that ended on 30/03 does not. A missing end is replaced by the last day itself, which
    // passes the comparison.
    const std::string wUltQ = QuotedStr(wUlt);
    // For 202403 this is the day number 31 alone, which goes to BDPAGEMP unless TEMP.BDPAGEMP is
    // 0. An employee whose company has no TEMP row also gets it, since a null does not equal 0.
    const std::string wDia = wRef.GetUltDiaToStr(DD);
    const std::string wBase = wRef.GetParseToStr(MMYYYY_SEP);
    // A leave without an end is still running on the month's last day.
    std::string s =
        "select distinct COL.BDCODEMP, COL.BDNOMCOL, COL.BDCODCOL, COL.BDCPFCOL, COL.BDRGCOL, COL.BDORGEMIRGCOL, "
        "COL.BDDATAEMIRGCOL, COL.BDDATANASCCOL, COL.BDDATAADMCOL,"
        " case when exists (select 1 from KRH_EMP_TSITCOL SIT where SIT.BDCODEMP = COL.BDCODEMP and SIT.BDCODCOL = "
        "COL.BDCODCOL and SIT.BDDATAINISEFIP <= " + wUltQ + " and coalesce(SIT.BDDATAFIMSIT, " + wUltQ + ") >= " +
        wUltQ + ") then '01 - Afastado'"
        " when exists (select 1 from KRH_EMP_TRESCISAO RES where RES.BDCODEMP = COL.BDCODEMP and RES.BDCODCOL = "
        "COL.BDCODCOL) then '03 - Desligado'"
        " when exists (select 1 from KRH_EMP_TCOL_REINTEGRACAO REI where REI.BDCODEMP = COL.BDCODEMP and "
        "REI.BDCODCOL = COL.BDCODCOL) then '04 - Reintegrado'"
        " when exists (select 1 from KRH_EMP_TTRANSCOL TRF where TRF.BDCODEMPORIG = COL.BDCODEMP and TRF.BDCODCOLORIG = "
        "COL.BDCODCOL and TRF.BDREFTRF = " + IntToStr(wComp) + ") then '05 - Transferido'"
        " else '02 - Ativo' end BDSITUACAOCOL,"
        " CALC.BDTIPOCOL, CALC.BDHORASMENSAISCOL,"
        " case when coalesce(COL.BDDDDCELCOL, 0) <> 0 then COL.BDDDDCELCOL else COL.BDDDDCOL end BDDDDCOL,"
        " case when coalesce(COL.BDDDDCELCOL, 0) <> 0 then COL.BDCELCOL else COL.BDFONECOL end BDFONECOL,"
        " case when coalesce(COL.BDEMAILCOL, '') = '' then CON.BDEMAIL2COL else COL.BDEMAILCOL end BDEMAILCOL,"
        " CON.BDMATRICULA, COL.BDCODCOL BDCODCOLSIS,"
        " case when FGTS.BDCATEGORIACOL = 4 then '04 - Temporário' else '01 - CLT' end BDMODALIDADE,"
        " CALCDIA.BDSALBASECOL, FUC.BDCODCBO, FUC.BDDESCTFUC, " + QuotedStr(wBase) + " BDDATABASE,"
        " case when TEMP.BDPAGEMP = 0 then '5' else " + QuotedStr(wDia) + " end BDPAGEMP,"
        " '' BDPREVDESL, '' BDDATABASEULT, '' BDSALULT, '' BDREDVAR, '' BDDESCJUD, '' BDOUTDESCULT, '' BDMARGEMP, "
        "'' BDMOTBLOQ"
        " from VW_COLABORADORES COL" +
        GetJoinFiltroColaboradores(prSitCol, wPri, wUlt, "Filtro", "COL", "BDCODEMP", "BDCODCOL", "") +
        " left outer join KRH_EMP_TCOLCON CON on (CON.BDCODEMP = COL.BDCODEMP and CON.BDCODCOL = COL.BDCODCOL)"
        " left outer join VW_KRH_EMP_TCOL_VINCDIA VD on (VD.BDCODEMP = COL.BDCODEMP and VD.BDCODCOL = COL.BDCODCOL)"
        " left outer join VW_KRHF_EMP_TCOL_CALC CALC on (CALC.BDCODEMP = COL.BDCODEMP and CALC.BDCODCOL = "
        "COL.BDCODCOL)"
        " left outer join VW_KRH_EMP_TCOLCON_CALCDIA CALCDIA on (CALCDIA.BDCODEMP = COL.BDCODEMP and "
        "CALCDIA.BDCODCOL = COL.BDCODCOL)"
        " left outer join KRH_FUNCOES_TFUC FUC on (FUC.BDCODPLAFUC = VD.BDCODPLAFUC and FUC.BDCODTFUC = VD.BDCODTFUC)"
        " left outer join VW_KRHF_EMP_TCOLCON_FGTSGPS FGTS on (FGTS.BDCODEMP = COL.BDCODEMP and FGTS.BDCODCOL = "
        "COL.BDCODCOL)"
        " left outer join VW_KRHF_BASE_TEMPCALC TEMP on (TEMP.BDCODEMP = COL.BDCODEMP)";
    std::string wWhere;
    if (!Trim(prEmp).empty()) wWhere = prEmp;
    if (!Trim(prCol).empty()) wWhere += (wWhere.empty() ? "" : " and ") + prCol;
    if (!wWhere.empty()) s += " where " + wWhere;
    s += " order by COL.BDCODEMP, COL.BDCODCOL";
    SetCompentencia(GetRefMicro());
    CommandText(s, 0);
}

// Each column after BDCODEMP passes through ParceirosLargura, so the writer gets padded text and
// need not measure it. As in GetColaboradoresOneFlow, prCompetencia gives the limits of the
// situation join while the manager's competence comes from GetRefMicro.
void TRH_COLCONMGR::GetColaboradores(const std::string& prEmp, const std::string& prCol,
                                     const std::string& prCompetencia, TSituacaoFuncionario prSitCol) {
    const int wComp = ParceirosCompetencia(prCompetencia);
    TReferencia_QEV wRef(nullptr, wComp);
    const std::string wPri = wRef.GetPriDiaToStr(MMDDYYYY_SEP);
    const std::string wUlt = wRef.GetUltDiaToStr(MMDDYYYY_SEP);
    auto L = ParceirosLargura;
    // Punctuation goes before the width is applied: 123.456.789-09 has 14 characters and at width
    // 11 would be cut to 123.456.789, while the bare digits fit exactly.
    auto semPontos = [](const std::string& c) { return "replace(replace(" + c + ", '-', ''), '.', '')"; };
    // A date cast to text reads 2024-03-15 and becomes 20240315 without the dashes, which fills
    // the width of 8. A null date stays null here and turns into blanks in ParceirosLargura.
    auto data = [](const std::string& c) { return "replace(cast(" + c + " as varchar(10)), '-', '')"; };
    // The array order is the column order of the select. Where 1 is added to a stored code, 0
    // leaves as 1, and a null code stays null and ends as blanks. A payment form or wage type
    // outside the listed codes ends as blanks too. The columns made from an empty literal hold
    // their place in the layout with blanks of the stated width.
    const std::string wCols[] = {
        L("COL.BDNOMCOL", 50, "BDNOMCOL"),
        L("COL.BDCODCOL", 6, "BDCODCOL"),
        L("VIN.BDCODCLA", 2, "BDCODCLA"),
        L("COL.BDENDCOL", 60, "BDENDCOL"),
        L("COL.BDNUMCOL", 6, "BDNUMCOL"),
        L("COL.BDBAICOL", 30, "BDBAICOL"),
        L("COL.BDCOMPLCOL", 30, "BDCOMPLCOL"),
        L("CID.BDNOMCID", 30, "BDNOMCID"),
        L("UF.BDSIGLAUF", 2, "BDSIGLAUF"),
        L("case COL.BDSEXOCOL when 0 then 'F' when 1 then 'M' else ' ' end", 1, "BDSEXOCOL"),
        L("COL.BDESTCIVCOL", 2, "BDESTCIVCOL"),
        L("COL.BDGRAUINSTCOL + 1", 2, "BDGRAUINSTCOL"),
        L("COL.BDFONECOL", 20, "BDFONECOL"),
        L("COL.BDCELCOL", 20, "BDCELCOL"),
        L("COL.BDEMAILCOL", 60, "BDEMAILCOL"),
        L("BAN.BDCODBAN", 10, "BDCODBAN"),
        L("COL.BDNOMCONJCOL", 60, "BDNOMCONJCOL"),
        L("COL.BDRGCOL", 12, "BDRGCOL"),
        L(semPontos("COL.BDCPFCOL"), 11, "BDCPFCOL"),
        L(semPontos("COL.BDPISCOL"), 11, "BDPISCOL"),
        L("COL.BDTITELEICOL", 13, "BDTITELEICOL"),
        L("COL.BDSECAOELEICOL", 4, "BDSECAOELEICOL"),
        L("COL.BDZONAELEICOL", 3, "BDZONAELEICOL"),
        L("CIDN.BDNOMCID", 25, "BDNOMCIDNAS"),
        L("UFN.BDSIGLAUF", 2, "BDSIGLAUF"),
        L("COL.BDCODPAISNAS", 2, "BDCODPAISNAS"),
        L(data("COL.BDDATACHEBRASILCOL"), 8, "BDDATACHEBRASILCOL"),
        L("COL.BDCTPSCOL", 8, "BDCTPSCOL"),
        L("COL.BDSERIECTPSCOL", 5, "BDSERIECTPSCOL"),
        L("COL.BDDSERIECTPSCOL", 1, "BDDSERIECTPSCOL"),
        L("''", 2, "BDDEPIR"),
        L("''", 2, "BDDEPSF"),
        L("PREP.BDCODTPCC", 10, "BDCODTPCC"),
        L("''", 10, "BDCODDEPTO"),
        L(data("COL.BDDATANASCCOL"), 8, "BDDATANASCCOL"),
        L(data("COL.BDDATAADMCOL"), 8, "BDDATAADMCOL"),
        L("ADM.BDNATUOCUPCOL + 1", 1, "BDNATUOCUPCOL"),
        L("FGTS.BDCTAFGTSCOL", 6, "BDCTAFGTSCOL"),
        L("SIND.BDCODSINTRAB", 3, "BDCODSINTRAB"),
        L("case CCALC.BDFORMAPAGTOCOL when 0 then 'MENSAL    ' when 1 then 'QUINZENAL ' when 2 then 'DIARIO    ' "
          "when 3 then 'SEMANAL   ' end", 10, "BDFORMAPAGTOCOL"),
        L("case CALC.BDTIPOCOL when 0 then 'MENSALISTA' when 1 then 'DIARISTA  ' when 2 then 'HORISTA   ' when 3 "
          "then 'COMISSIONA' when 4 then 'HORISTA ES' end", 10, "BDTIPOCOL"),
        L("CALC.BDHORASMENSAISCOL", 3, "BDHORASMENSAISCOL"),
        L("CALC.BDHORASSEMANAISCOL", 2, "BDHORASSEMANAISCOL"),
        L("CALC.BDHORASDIARIASCOL", 6, "BDHORASDIARIASCOL"),
        L("CALCDIA.BDSALBASECOL", 10, "BDSALBASECOL"),
        L("ADM.BDDIASPRAZO1COL", 2, "BDDIASPRAZO1COL"),
        L("ADM.BDDIASPRAZO2COL", 2, "BDDIASPRAZO2COL"),
        L("FUC.BDCODCBO", 6, "BDCODCBO"),
        L("FUC.BDCODTFUC", 5, "BDCODTFUC"),
        L("ADM.BDTIPOADMCOL", 2, "BDTIPOADMCOL"),
        L("ADMREF.BDVINCEMPCOL", 2, "BDVINCEMPCOL"),
        L("COL.BDNOMPAICOL", 70, "BDNOMPAICOL"),
        L("COL.BDNOMMAECOL", 70, "BDNOMMAECOL"),
    };
    std::string s = "select COL.BDCODEMP";
    // BDCODEMP already opens the select list, so each column can be added behind a comma with no
    // test for the first.
    for (const auto& c : wCols) s += ", " + c;
    // Joins by company and contract alone, with no reference, so a view passed here should bring
    // one row per contract; a second row would repeat the employee's whole line.
    auto junta = [](const std::string& prVisao, const std::string& prAlias) {
        return " left outer join " + prVisao + " " + prAlias + " on (" + prAlias + ".BDCODEMP = COL.BDCODEMP and " +
               prAlias + ".BDCODCOL = COL.BDCODCOL)";
    };
    // REF is an inner join and limits the extract to contracts found in VW_TCOLCON_REF_ATUAL; the
    // joins written after it are outer, so missing bank or union data becomes blanks. FUC needs
    // union, plan and function to match, so an employee with no union row gets blank function
    // columns. SIND and VD must stay ahead of FUC, whose condition names them.
    s += " from VW_COLABORADORES COL" +
         GetJoinFiltroColaboradores(prSitCol, wPri, wUlt, "Filtro", "COL", "BDCODEMP", "BDCODCOL", "") +
         " inner join VW_TCOLCON_REF_ATUAL REF on (REF.BDCODEMP = COL.BDCODEMP and REF.BDCODCOL = COL.BDCODCOL)" +
         junta("VW_KRH_EMP_TCOLCON_VINC", "VIN") + junta("VW_KRHF_EMP_TCOLCON_BANCO", "BAN") +
         junta("VW_KRHF_EMP_TCOLCON_FGTSGPS", "FGTS") + junta("VW_KRH_EMP_TCOL_VINC", "SIND") +
         junta("VW_KRHF_EMP_TCOLCON_CALC", "CCALC") + junta("VW_KRHF_EMP_TCOL_CALC", "CALC") +
         junta("VW_KRH_EMP_TCOLCON_CALCDIA", "CALCDIA") + junta("VW_KRHF_EMP_TPREPFN", "PREP") +
         junta("VW_KRH_EMP_TCOL_VINCDIA", "VD") + junta("VW_KRH_EMP_TCOL_ADM", "ADM") +
         junta("VW_KRH_EMP_TCOL_ADMREF", "ADMREF") +
         " left outer join KRH_FUNCOES_TFUC FUC on (FUC.BDCODCBOTSIN = SIND.BDCODSINTRAB and FUC.BDCODPLAFUC = "
         "VD.BDCODPLAFUC and FUC.BDCODTFUC = VD.BDCODTFUC)"
         " left outer join TCIDADE CID on (CID.BDCODCID = COL.BDCODCID)"
         " left outer join TUF UF on (UF.BDCODUF = CID.BDCODUF)"
         " left outer join TCIDADE CIDN on (CIDN.BDCODCID = COL.BDCODCIDNASC)"
         " left outer join TUF UFN on (UFN.BDCODUF = CIDN.BDCODUF)";
    // Either fragment may come alone, and each enters as the caller wrote it. The alias COL has to
    // be in the text already, since REF and the joined views carry the same two columns.
    std::string wWhere;
    if (!Trim(prEmp).empty()) wWhere = prEmp;
    if (!Trim(prCol).empty()) wWhere += (wWhere.empty() ? "" : " and ") + prCol;
    if (!wWhere.empty()) s += " where " + wWhere;
    s += " order by COL.BDCODEMP, COL.BDCODCOL";
    SetCompentencia(GetRefMicro());
    CommandText(s, 0);
}

}  // namespace ondrel
