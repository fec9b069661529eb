// The employee query of the calculation context and its other statements.
#include <memory>

#include "calc/uRHCOLAB_CONTR.h"
#include "calc/uEmpCalc.h"
#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"

namespace ondrel {

namespace {

// Wraps the text in single quotes exactly as it stands, without doubling quotes inside it. That
// suits the dates built here; filter fragments, which may hold quotes of their own, go through
// QuotedStr instead.
std::string Entre(const std::string& prTexto) { return "'" + prTexto + "'"; }

// Appends one condition, with "where" for the first and "and" for the later ones. prTemWhere
// carries that state between calls, so each statement needs its own flag, starting at false. No
// parentheses are put around prCond: a condition that holds an "or" must bring its own, or it
// would bind wrongly with its neighbours.
void AddCond(std::string& prSQL, bool& prTemWhere, const std::string& prCond) {
    prSQL += (prTemWhere ? " and " : " where ") + prCond;
    prTemWhere = true;
}

}  // namespace

// Builds one select for the month prRef (yyyymm) in text pieces and runs it on this object. The
// prCod... arguments are SQL fragments written with bare column names, not values; each is
// rewritten with the alias of the table it applies to, and a blank one means no filter. Besides
// opening the rows, the call leaves FSelectCount, the competence and FReferencia set for later
// calls such as GetRecordCount.
void TRHCOLAB_CONTR::Select_Sp_ColCon(int prRef, const std::string& prCodEmp, const std::string& prCodCol,
                                      const std::string& prCodSin, const std::string& prCodCla,
                                      const std::string& prCodFuc, const std::string& prCodCusto, TTabelasCalculo*,
                                      TParCalculo* prFiltroCalc, TSituacaoFuncionario prSituacao,
                                      bool prApenasColaboradores, bool prAdiantSalarialGeral, TDateTime prDataIni) {
    TParCalculo wPadrao;
    // Without a filter object the defaults of TParCalculo decide each switch below. wPadrao is a
    // local of the method because F may refer to it until the end.
    TParCalculo& F = prFiltroCalc ? *prFiltroCalc : wPadrao;
    // For 202406 these are 06/01/2024 and 06/30/2024. The literals compared with date columns are
    // written month first, as Firebird reads a date with slashes; the day-first form appears only
    // in the select list, as the text column BDDATACALC.
    const TDateTime wPri = TDateTime_QEV::GetDataPrimeiroDia(nullptr, prRef);
    const TDateTime wUlt = TDateTime_QEV::GetDataUltimoDia(nullptr, prRef);
    const std::string wPriDia = Entre(FormataData(wPri, MMDDYYYY_SEP));
    const std::string wUltDia = Entre(FormataData(wUlt, MMDDYYYY_SEP));
    const std::string wRef = IntToStr(prRef);

    // 1. experience periods
    std::string wPrazo1, wPrazo2, wJoinPrazo;
    // Both branches yield columns named BDDATAFIMPRAZO1COL and BDDATAFIMPRAZO2COL, so readers need
    // not know which one ran. For the general advance they come straight from A; otherwise the
    // dates of SPES win and those of A fill in where SPES has none.
    if (prAdiantSalarialGeral) {
        wPrazo1 = "A.BDDATAFIMPRAZO1COL";
        wPrazo2 = "A.BDDATAFIMPRAZO2COL";
    } else {
        wPrazo1 = "COALESCE(SPES.BDDATAFIMPRAZO1COL,A.BDDATAFIMPRAZO1COL) BDDATAFIMPRAZO1COL";
        wPrazo2 = "COALESCE(SPES.BDDATAFIMPRAZO2COL,A.BDDATAFIMPRAZO2COL) BDDATAFIMPRAZO2COL";
        // The procedure takes filter text, put together by the database for each row: for company
        // 7 the first argument becomes 'BDCODEMP = 7'. Because it reads X, this join can only be
        // appended once X is in the from clause, hence its place in step 7.
        wJoinPrazo = std::string("left outer join SP_PRAZO_EXPERIENCIA_SITUACAO(") + "'BDCODEMP = '" +
                     "|| X.BDCODEMP," + "'BDCODCOL = '" + "|| X.BDCODCOL, null, null, " + wUltDia +
                     ") SPES on (SPES.BDCODEMP = X.BDCODEMP and SPES.BDCODCOL = X.BDCODCOL) ";
    }
    // 2. the select list
    std::string wSQL =
        "select X.BDCODEMP, EMP.BDEXPINIESOCIAL, X.BDCODCOL, X.BDNOMCOL, X.BDCPFCOL, X.BDPISCOL, D.BDSALBASECOL, "
        "X.BDFORMAPAGTOCOL, X.BDNRODEPIRCOL, X.BDBASEIRRFADCOL, PREVID.BDVALORPREVPRIVNCOL, "
        "PREVID.BDVALORPREVPRIV13COL, X.BDCATEGORIACOL, X.BDCATEGORIAESOCIAL, X.BDPERCFGTSCOL, X.BDOCORRENCIACOL, "
        "case when G.BDSIMPLESGPS in (1, 2, 5) then 0 else X.BDPERCRATCOL end BDPERCRATCOL, X.BDPERCDESCFPASCOL, "
        "X.BDSEXOCOL, X.BDDATANASCCOL, X.BDDATACADCOL, Coalesce(A.BDNOVADATAADMRT,X.BDDATAADMCOL)BDDATAADMCOL, "
        "X.BDDATAADICCOL, X.BDESTCIVCOL, X.BDGRAUINSTCOL, x.BDCONTRCOL, X.BDGRUPOCLA, X.BDCODSINTRAB, X.BDTIPOCOL, "
        "X.BDHORASMENSAISCOL, X.BDHORASSEMANAISCOL, X.BDHORASDIARIASCOL, X.BDPERCADISAL, X.BDPERCINSALUBCOL, "
        "X.BDINCIDINSALUBCOL, X.BDPERCPERCULCOL, X.BDINCIDPERICULCOL, X.BDPERCNOTURNOCOL, X.BDINCIDNOTURNOCOL, "
        "X.BDNRODEPSALFAMCOL, X.BDIGNORAFALTASFERCOL, X.BDCALCADIANTACOL, X.BDNAOARREDONDARCOL, "
        "X.BDIMPETIQUETACOL, X.BDCALCDSRRVCOL, X.BDCALCDSRHECOL, X.BDCALCDSRSALCOL, X.BDCALCVALTRANSCOL, "
        "X.BDCALCVALREFCOL, A.BDFICHAREGCOL, A.BDTIPOADMCOL, A.BDNATUOCUPCOL, A.BDDATAINIAQUICOL, V.BDCODPLAFUC, "
        "V.BDCODTFUC, TFUC.BDCODCBO, TFUC.BDDESCTFUC, V.BDCODQH, P.BDSALINICOL, A.BDDIASPRAZO1COL, " +
        wPrazo1 + ", A.BDDIASPRAZO2COL, " + wPrazo2 +
        ", A.BDDESCCONTSINCOL, ADMREF.BDVINCEMPCOL, ADMREF.BDALVARACOL, ADMREF.BDSINDICALIZADOCOL, "
        "X.BDREGIMEPARCIALCOL, A.BDDESCCONTASSCOL, coalesce(T.BDDATATRF, P.BDDATATRFCOL) BDDATATRF, "
        "D.BDDATACOL BDDATAALTSAL, EMPR.BDSITEMP, COL.BDINATIVO, COL.BDUTILIZADESCSIMPLIFICADO, X.BDPERCGORJ, "
        "COALESCE(EMP.BDCODWEB, EMP.BDCODEMP) BDCODEMPKALVO, X.BDCODMULTVINC, T.BDCODPTRAN, " +
        Entre(FormataData(wUlt, DDMMYYYY_SEP)) +
        " BDDATACALC, v.bdtipoescala, v.bdcodrevezamento, v.bddatainicialescala, V.BDDTAINICIALFOLGA, "
        "TQHO.bdfolgasalternadas, TQHO.bddomingofa, TQHO.bdsegundafa, TQHO.bdtercafa, TQHO.bdquartafa, "
        "TQHO.bdquintafa, TQHO.bdsextafa, TQHO.bdsabadofa, TQHO.BDALTERAORDEMFOLGA";
    // The alias EMPPAR exists only if step 6 joins it, which happens under this same flag.
    // Changing one test without the other breaks the statement.
    if (F.wFiltraEmpComp1312) wSQL += ", EMPPAR.BDCALCC13NAFNEMP ";
    wSQL += ", EMPR.BDCODCENTROS,x.bddtaposent,0 BDCODCONTTI, x.BDPENSAONOVA, X.BDPERCIREXT ";
    // The blank at the end matters: the first source below starts with "from" and no blank of its
    // own.
    wSQL += ", X.BDAULISTA ";
    // 3. the source
    if (prSituacao == tcTodosFuncionarios)
        wSQL += "from VW_COLABORADORES_REF_ATUAL X ";
    else
        wSQL += " from (" +
                GetFiltroFromColaboradores(prSituacao, FormataData(wPri, MMDDYYYY_SEP), FormataData(wUlt, MMDDYYYY_SEP),
                                           prCodEmp) +
                ") PRINC " +
                " join VW_COLABORADORES_REF_ATUAL X on (X.BDCODEMP = PRINC.BDCODEMP and X.BDCODCOL = PRINC.BDCODCOL) ";
    // 4
    wSQL += "join TEMPRESAS EMP on (EMP.BDCODEMP = X.BDCODEMP) ";
    // 5. cost centre of the month; the fragments travel as quoted procedure arguments. An employee
    // allocated in the month to several of the cost centres asked for is listed once.
    if (!Trim(prCodCusto).empty()) {
        // The fragment travels inside a string literal, so QuotedStr has to double the quotes it
        // contains. Upper-casing first gives StrTran a single spelling of the column name to find.
        // COLCON is no alias of this statement; it has a meaning only where the procedure applies
        // the text.
        const std::string wArgEmp =
            Trim(prCodEmp).empty() ? "null" : QuotedStr(StrTran(UpperCase(prCodEmp), "BDCODEMP", "COLCON.BDCODEMP"));
        // An unset filter is passed as the SQL word null, without quotes, and not as an empty
        // string.
        std::string wArgCol = "null";
        if (!Trim(prCodCol).empty())
            wArgCol = QuotedStr(QualificaCampoExterno(prCodCol, "BDCODCOL", "COLCON.BDCODCOL"));
        // The cost centre condition is applied to the output of the procedure, not handed to it as
        // an argument, so it must name columns of that output. Repeated allocations of an employee
        // to the same centre collapse through the distinct. The join is an inner one: employees
        // with no allocation to the centres asked for drop out.
        wSQL += std::string("join ") + "(select distinct BDCODEMP, BDCODCOL, BDCODCENTRO " + "from KRHF_SP_TPREPFN_REF(" +
                wRef + "," + wArgEmp + "," + wArgCol + "," + wPriDia + "," + wUltDia + ") where " +
                UpperCase(prCodCusto) + ") H on (H.BDCODEMP = X.BDCODEMP and H.BDCODCOL = X.BDCODCOL) ";
        // H exists only in this branch, so the match on the centre can be made only here.
        wSQL += "join VW_TEMPRESAS_REF EMPR on (EMPR.BDCODEMP = X.BDCODEMP and EMPR.BDCODCENTROS = H.BDCODCENTRO) ";
    } else {
        // With no centre asked for, the company alone picks the EMPR row.
        wSQL += "join VW_TEMPRESAS_REF EMPR on (EMPR.BDCODEMP = X.BDCODEMP) ";
    }
    // 6
    if (F.wFiltraEmpComp1312)
        wSQL += std::string("join vw_krhf_base_temppar emppar on (emppar.bdcodemp = X.bdcodemp and "
                            "EMPPAR.BDCALCC13NAFNEMP = ") +
                "'TRUE'" + ") ";
    else if (F.wFiltraComp13Geral)
        wSQL += std::string("join vw_krhf_base_temppar emppar on (emppar.bdcodemp = X.bdcodemp and "
                            "EMPPAR.BDCALCC13NAFNEMP <> ") +
                "'TRUE'" + ") ";
    // 7
    wSQL += wJoinPrazo;
    // The joins from here on are outer ones, so an employee without a row in one of these tables
    // stays in the list with nulls in its columns. Their order matters where one reads another: V
    // must precede TFUC and TQHO, and COL must precede PREVID.
    wSQL += "left outer join vw_krh_emp_tcolcon_calcdia D on (D.BDCODEMP = X.BDCODEMP and D.BDCODCOL = X.BDCODCOL) ";
    wSQL += "left outer join vw_KRH_EMP_TCOL_VINCDIA V on (V.BDCODEMP = X.BDCODEMP and V.BDCODCOL = X.BDCODCOL) ";
    wSQL += "left outer join VW_KRH_EMP_TCOL_ADM A  on (A.BDCODEMP = X.BDCODEMP and A.BDCODCOL = X.BDCODCOL) ";
    wSQL += "left outer join VW_KRH_EMP_TCOL_ADMREF ADMREF on (ADMREF.BDCODEMP = X.BDCODEMP and ADMREF.BDCODCOL = "
            "X.BDCODCOL) ";
    wSQL += "left outer join KRH_EMP_TCOLCON_PARTIDA P  on (P.BDCODEMP = X.BDCODEMP and P.BDCODCOL = X.BDCODCOL) ";
    // Matched on the destination side, so T is the transfer that brought the employee into this
    // contract. Its date feeds BDDATATRF and the admission condition further down. Some subqueries
    // below use T and P again for tables of their own; inside them the inner alias applies.
    wSQL += "left outer join krh_emp_ttranscol T on (X.bdcodemp = T.bdcodempdest and X.bdcodcol = T.bdcodcoldest) ";
    wSQL += "left outer join VW_KRHF_BASE_TEMPGPS G on (G.BDCODEMP = X.BDCODEMP) ";
    wSQL += "left outer join VW_KRH_EMP_TCOLCON_REF COL on (COL.BDCODEMP = X.BDCODEMP and COL.BDCODCOL = X.BDCODCOL) ";
    wSQL += "left outer join KRH_FUNCOES_TFUC TFUC on TFUC.BDCODPLAFUC = V.BDCODPLAFUC and TFUC.BDCODTFUC = "
            "V.BDCODTFUC ";
    wSQL += "left outer join KRH_BASE_TQH TQHO on V.bdcodpqua = TQHO.bdcodpqua and V.bdcodqh = TQHO.bdcodqh ";
    // Sums the plans in force in the month: started by prRef and with an end that is null, 0 or
    // not before prRef. For 202405, a plan from 202401 to 202404 is out, while one from 202401
    // with end 0 is in. Grouping by contract keeps an employee with several plans from being
    // listed several times.
    wSQL += " left outer join(select PREVC.BDCODEMP, PREVC.BDCODCOL, sum(PREVC.BDVALMENSAL) BDVALORPREVPRIVNCOL, "
            "                 sum(PREVC.BDVAL13SAL) BDVALORPREVPRIV13COL "
            "                 from KRH_EMP_TLANCPREVCOMP PREVC "
            "                 where (PREVC.BDREFINI <= " + wRef + ") and "
            "                       (PREVC.BDREFFIN is null or PREVC.BDREFFIN = 0 or PREVC.BDREFFIN >= " + wRef + ")"
            "                 group by BDCODEMP, BDCODCOL) PREVID on (PREVID.BDCODEMP = COL.BDCODEMP and "
            "PREVID.BDCODCOL = COL.BDCODCOL)";
    // 8. conditions
    bool wWhere = false;
    // Makes the test "has no termination of movement type 0 such that prCond", where prCond speaks
    // of the termination row Z. Type 1 rows are left to the transfer filter below. The result ends
    // in a blank so that E can follow it directly.
    const auto N = [](const std::string& prCond) {
        return "(not exists (select Z.BDCODEMP from KRH_EMP_TRESCISAO Z join KRH_BASE_TPREPRESC P ON (P.BDCODPRES = "
               "Z.BDCODPRES) where Z.BDCODEMP = X.BDCODEMP and Z.BDCODCOL = X.BDCODCOL and " +
               std::string(" P.BDTIPOMOV = 0 and ") + prCond + ")) ";
    };
    // E is placed next to N inside one pair of parentheses, so whatever it adds acts on the
    // termination test alone and not on the rest of the where clause.
    const std::string E = GetDeveGerarFuncionariosDemitidosProvisao(prCodEmp, prCodCol, prRef);
    // Chooses the date up to which a termination removes the employee. For 202406, code 3 removes
    // those terminated up to and including 06/30, and the default removes those terminated before
    // 06/01 with no addition from E. Code 99 turns the filter off.
    switch (F.wFiltraRescisoes) {
        case 99: break;
        // BDPROJECAOAVISO, when filled, replaces the termination date. With a termination on 05/20
        // and a projection of 06/19 the employee is still listed for 202406, although the default
        // case would leave him out.
        case 5: AddCond(wSQL, wWhere, "(" + N("COALESCE(Z.BDPROJECAOAVISO,Z.BDDATARESCISAO) < " + wPriDia) + E + ")"); break;
        case 3: AddCond(wSQL, wWhere, "(" + N("Z.BDDATARESCISAO <= " + wUltDia) + E + ")"); break;
        // The limit is the 20th of the month, put together from the month digits of the first day
        // and the year prRef / 100: 202406 gives 06/20/2024. A termination on 06/19 removes the
        // employee, one on 06/20 does not.
        case 100:
            AddCond(wSQL, wWhere,
                    "(" + N("Z.BDDATARESCISAO < " + Entre(Copy(FormataData(wPri, MMDDYYYY_SEP), 1, 2) + "/20/" +
                                                           IntToStr(prRef / 100))) +
                        E + ")");
            break;
        default: AddCond(wSQL, wWhere, N("Z.BDDATARESCISAO < " + wPriDia)); break;
    }
    // Adds two conditions with the same comparison, and an employee must pass both: no transfer
    // out of this contract (X is the origin here, not the destination) and no termination row,
    // each of movement type 1 and within the given date.
    const auto Transf = [&](const std::string& prOp, const std::string& prData) {
        AddCond(wSQL, wWhere,
                std::string("(not exists (select T.BDCODEMPORIG from KRH_EMP_TTRANSCOL T join KRH_BASE_TPREPRESC P on "
                            "(P.BDCODPRES = T.BDCODPTRAN) ") +
                    " where T.BDCODEMPORIG = X.BDCODEMP and T.BDCODCOLORIG = X.BDCODCOL and P.BDTIPOMOV = 1 and "
                    "T.BDDATATRF " + prOp + " " + prData + ")) ");
        AddCond(wSQL, wWhere,
                std::string("(not exists (select R.BDCODEMP from KRH_EMP_TRESCISAO R join KRH_BASE_TPREPRESC P on "
                            "(R.BDCODPRES = P.BDCODPRES) ") +
                    " where R.BDCODEMP = X.BDCODEMP and R.BDCODCOL = X.BDCODCOL and P.BDTIPOMOV = 1 and "
                    "R.BDDATARESCISAO " + prOp + " " + prData + ")) ");
    };
    // For 202406, code 3 drops those who left by transfer up to 06/30, code 2 those who left
    // before 06/01, and 99 drops nobody. The default also uses 06/01 but looks at the termination
    // rows alone, not at the transfer table.
    switch (F.wFiltraTransferencias) {
        case 99: break;
        case 3: Transf("<=", wUltDia); break;
        case 2: Transf("<", wPriDia); break;
        default:
            AddCond(wSQL, wWhere,
                    std::string("(not exists (select T.BDCODEMP from KRH_EMP_TRESCISAO T join KRH_BASE_TPREPRESC P on "
                                "(P.BDCODPRES = T.BDCODPRES) ") +
                        " where T.BDCODEMP = X.BDCODEMP and T.BDCODCOL = X.BDCODCOL  and P.BDTIPOMOV = 1 and "
                        "T.BDDATARESCISAO < " + wPriDia + ")) ");
            break;
    }
    // Leaves out employees with a situation covering prDataIni. Both ends count and a null end
    // means still open: for 06/10, a situation from 06/01 to 06/10 excludes the employee, one that
    // ended on 06/09 does not.
    if (F.wFiltraSituacoes == 1) {
        const std::string D = Entre(FormatDateTime("mm/dd/yyyy", prDataIni));
        // In the salary advance, situations of groups 4, 5 and 8 do not exclude the employee, so
        // the group has to be looked up in KRH_BASE_TPREPSIT. In the other calculations any
        // situation on that day excludes.
        if (GetTipoCalculo() == tcalcAdiantaSalario)
            AddCond(wSQL, wWhere,
                    std::string(" not exists (select W.BDCODEMP from KRH_EMP_TSITCOL W join KRH_BASE_TPREPSIT S on "
                                "(S.BDCODSIT = W.BDCODSIT) where W.BDCODEMP = X.BDCODEMP and W.BDCODCOL = X.BDCODCOL "
                                "and ") +
                        "W.BDDATAINISIT <= " + D + " and ((W.BDDATAFIMSIT is null) or (W.BDDATAFIMSIT >= " + D +
                        ")) and (S.BDGRUPOSIT not in (4, 5, 8))) ");
        else
            AddCond(wSQL, wWhere,
                    std::string(" not exists (select W.BDCODEMP from KRH_EMP_TSITCOL W where W.BDCODEMP = X.BDCODEMP "
                                "and W.BDCODCOL = X.BDCODCOL and ") +
                        "W.BDDATAINISIT <= " + D + " and ((W.BDDATAFIMSIT is null) or (W.BDDATAFIMSIT >= " + D +
                        "))) ");
    }
    // Keeps only employees with a row in krhf_emp_t13sal in the same year, whatever its month: for
    // 202411 the first four digits, '2024', are compared.
    if (F.wFiltra13Salario == 1)
        AddCond(wSQL, wWhere,
                std::string(" exists(select T13SAL.BDCODEMP from krhf_emp_t13sal T13SAL ") +
                    " where T13SAL.BDCODEMP = X.BDCODEMP and " + "T13SAL.BDCODCOL = X.BDCODCOL and " +
                    "(substring(cast(T13SAL.BDREF13 as integer) from 1 for 4)) = " + QuotedStr(Copy(wRef, 1, 4)) +
                    " ) ");
    // Only a row for exactly this month excludes the employee; rows of neighbouring months have no
    // effect.
    if (F.wFiltraFerias == 1)
        AddCond(wSQL, wWhere,
                std::string(" not exists (select F.BDCODEMP from KRH_EMP_TFERIASREF F ") +
                    "where F.BDCODEMP = X.BDCODEMP and F.BDCODCOL = X.BDCODCOL and F.BDREFFE = " + wRef + ") ");
    // The choice matters for employees who came by transfer. Someone admitted in 2020 and
    // transferred in on 07/03/2024 passes for 202406 by the admission date, but not by the other
    // test, where the transfer date comes first.
    if (F.wCompSomenteAdmissao)
        AddCond(wSQL, wWhere, " (X.BDDATAADMCOL <= " + wUltDia + ")");
    else
        AddCond(wSQL, wWhere, " (coalesce(T.BDDATATRF, X.BDDATAADMCOL) <= " + wUltDia + ")");
    // Several joined tables have BDCODEMP and BDCODCOL, so a bare name would be ambiguous; the
    // fragments are tied to X before they are added.
    if (!Trim(prCodEmp).empty()) AddCond(wSQL, wWhere, StrTran(prCodEmp, "BDCODEMP", "X.BDCODEMP"));
    if (!Trim(prCodCol).empty())
        AddCond(wSQL, wWhere, QualificaCampoExterno(prCodCol, "BDCODCOL", "X.BDCODCOL"));
    if (!Trim(prCodCla).empty()) AddCond(wSQL, wWhere, StrTran(prCodCla, "BDCODCLA", "X.BDCODCLA"));
    if (!Trim(prCodSin).empty()) AddCond(wSQL, wWhere, StrTran(prCodSin, "BDCODSINTRAB", "X.BDCODSINTRAB"));
    // The function comes from V, an outer join, so this filter also removes employees who have no
    // row there.
    if (!Trim(prCodFuc).empty()) AddCond(wSQL, wWhere, StrTran(prCodFuc, "BDCODTFUC", "V.BDCODTFUC"));
    // A null bdcontrcol counts as 0, so such employees are kept.
    if (prApenasColaboradores) AddCond(wSQL, wWhere, "COALESCE(x.bdcontrcol,0) = 0");
    // Needed beside the date test above, which a contract without an admission date can pass
    // through its transfer date. It is added unconditionally, so the statement has a where clause
    // even with the other filters off.
    AddCond(wSQL, wWhere, " X.BDDATAADMCOL is not null ");
    // Code 2 asks for both values, 4 and 111; code 1 is its exact complement, written out as the
    // three remaining combinations. Category 4 with 101 therefore falls under 1, and so do nulls,
    // which are read as 0. Other codes add no condition.
    if (F.wIntermitentes == 2)
        AddCond(wSQL, wWhere, " (COALESCE(X.BDCATEGORIACOL, 0) = 4 and COALESCE(X.BDCATEGORIAESOCIAL, 0) = 111) ");
    else if (F.wIntermitentes == 1)
        AddCond(wSQL, wWhere,
                std::string(" ((COALESCE(X.BDCATEGORIACOL, 0) = 4 and COALESCE(X.BDCATEGORIAESOCIAL, 0) <> 111) or ") +
                    "(COALESCE(X.BDCATEGORIACOL, 0) <> 4 and COALESCE(X.BDCATEGORIAESOCIAL, 0) = 111) or " +
                    "(COALESCE(X.BDCATEGORIACOL, 0) <> 4 and COALESCE(X.BDCATEGORIAESOCIAL, 0) <> 111)) ");
    // 9-10
    FSelectCount = "select COUNT(*) BDTOTAL from (" + wSQL + ")";
    // Appended after FSelectCount was taken, so the count wraps the same select and filters
    // without a sort it has no use for.
    wSQL += " order by X.BDCODEMP,X.BDCODCOL";
    SalvaTextoArquivoProjeto("SqlCalculo.sql", wSQL);
    // Set before CommandText, so that the statement runs with the competence of the requested
    // month.
    SetCompentencia(prRef);
    // The acquisition-period engine selects through this alone and reads the competence after it.
    FReferencia = prRef;
    CommandText(wSQL, 0);
}

// Counts the rows of the last Select_Sp_ColCon by running its select again inside a count, and
// returns 0 if there was none. The other selects of this class shown here do not touch
// FSelectCount, so after Select_Ativos, for example, the answer still belongs to the earlier
// employee query. Each call costs a full query.
int TRHCOLAB_CONTR::GetRecordCount() {
    if (FSelectCount.empty()) return 0;
    // A separate factory, freed on return, keeps the rows open on this object and their position
    // untouched.
    std::unique_ptr<TDAOFactory> q(
        new TDAOFactory(nullptr, "dmQEVConsulta", "tbBancos_Febraban", "TBANCOS_FEBRABAN", dtFireBird, tpTable, ""));
    // The new factory knows nothing of the month, so it is given the one Select_Sp_ColCon stored;
    // the count must run under the same competence as the list.
    q->SetCompentencia(FReferencia);
    q->CommandText(FSelectCount, 0);
    return q->FN("BDTOTAL").AsInteger();
}

// Loads the reimbursement data of one month into three managers of their own. It acts only for the
// normal and the complementary payroll, and not in TCalculo_FolhaAvulsa; in other cases it returns
// early and leaves the managers as they were, so rows of an earlier call may still be there.
void TRHCOLAB_CONTR::carregaReembolso(const std::string& prEmpresa, const std::string& prColaborador, int prRef) {
    if (ClassName() == "TCalculo_FolhaAvulsa") return;
    const TTipoCalculoRH wTipo = GetTipoCalculo();
    if (wTipo != tcalcFolhaNormal && wTipo != tcalcFolhaComplementar) return;
    std::string wWhere;
    // Blank fragments are skipped, but the BDREF condition is never blank, so there is always a
    // where clause. The same text serves both reimbursement tables, which is why the fragments may
    // name only columns that both have.
    for (const std::string& c : {prEmpresa, prColaborador, std::string("BDREF = ") + IntToStr(prRef)})
        if (!Trim(c).empty()) wWhere += (wWhere.empty() ? " where " : " and ") + c;
    GetDAOReembolso()->CommandText("select * from KRH_EMP_TREEMBOLSO_PLANOSAUDE" + wWhere, 0);
    getDaoReembolsoDep()->CommandText("select * from KRH_EMP_REEMBOLSO_PLA_SAUDE_DEP" + wWhere, 0);
    GetDaoVerbasReembolso()->CommandText("select * from KRHF_EMP_TCONFVERBAS_REEMBOLSO", 0);
}

// Created on first use and kept in the field, so later calls return the same manager. The caller
// must not delete it, as the field would go on pointing to it. The two getters below work the same
// way; separate managers let the three results stay open together.
TSQLMGR* TRHCOLAB_CONTR::GetDAOReembolso() {
    if (!FDAOReembolso) FDAOReembolso = TSQLMGR::CreateMgr(this);
    return FDAOReembolso;
}

TSQLMGR* TRHCOLAB_CONTR::getDaoReembolsoDep() {
    if (!FDaoReembolsoDep) FDaoReembolsoDep = TSQLMGR::CreateMgr(this);
    return FDaoReembolsoDep;
}

TSQLMGR* TRHCOLAB_CONTR::GetDaoVerbasReembolso() {
    if (!FDaoVerbasReembolso) FDaoVerbasReembolso = TSQLMGR::CreateMgr(this);
    return FDaoVerbasReembolso;
}

// Only returns the text of the statement; the caller runs it. A prApuracao other than 0 selects
// the meal records with their unit value, 0 the transport records with the fare of the itinerary.
// Both tables get the alias Ap, which lets the filters and the order below serve either.
std::string TRHCOLAB_CONTR::GetSQLApuracao(const std::string& prCodEmp, const std::string& prCodCol,
                                           int prCompetencia, int prApuracao) {
    std::string wSQL;
    if (prApuracao != 0)
        wSQL = std::string("select Ap.*, ConvRef.bdvaluni from krhf_emp_tapvalref Ap") +
               " left outer join VW_KRHF_BASE_TCONVREFEICAO_REF ConvRef on Ap.bdcodconvref = ConvRef.bdcodconvref";
    else
        wSQL = std::string("Select Ap.*, Iti.bdvaliti from krhf_emp_tapvaltrans Ap") +
               " left outer join VW_KRHF_BASE_TITINERARIOS_REF Iti on Ap.bdcoditi = Iti.bdcoditi";
    // This fixed condition opens the where clause, so each optional one can simply begin with
    // "and".
    wSQL += " where Ap.bdtpapuracao = 1";
    if (!Trim(prCodEmp).empty()) wSQL += " and " + AnsiReplaceStrEmpresa(prCodEmp, "BDCODEMP", "Ap.BDCODEMP");
    if (!Trim(prCodCol).empty())
        wSQL += " and " + QualificaCampoExterno(prCodCol, "BDCODCOL", "Ap.BDCODCOL");
    // A competence of 0 or less means no month filter; the order by then lists the months of each
    // employee in sequence.
    if (prCompetencia > 0) wSQL += " and (Ap.BDCOMPETENCIA = " + IntToStr(prCompetencia) + ") ";
    return wSQL + " order by Ap.BDCODEMP, Ap.BDCODCOL, Ap.BDCOMPETENCIA";
}

void TRHCOLAB_CONTR::Select_Ativos(const std::string& prEmpresa, const std::string& prColaborador, int prRefIni,
                                   int prRefFim) {
    std::string wSQL =
        "select col.bdcodemp,col.bdcodcol,col.bddataadmcol,res.bddatarescisao from krh_emp_tcolcon col left outer "
        "join krh_emp_trescisao res on (res.bdcodemp = col.bdcodemp and res.bdcodcol = col.bdcodcol)  where "
        "(col.BDDATAADMCOL is not null) and ((res.bddatarescisao is null) or ((select bdaaaamm from "
        "aaaamm(res.bddatarescisao)) <= " +
        IntToStr(prRefIni) + "))";
    // 0 means no upper limit on the admission month. Otherwise aaaamm turns the date into a number
    // such as 202406, which can be compared with prRefFim directly.
    if (prRefFim != 0) wSQL += " and (select bdaaaamm from aaaamm(col.bddataadmcol)) <= " + IntToStr(prRefFim);
    // Unlike in the employee query, the fragments go in unchanged. Since col and res both have
    // bdcodemp and bdcodcol, the caller must already have qualified the names.
    if (!Trim(prEmpresa).empty()) wSQL += " and " + prEmpresa;
    if (!Trim(prColaborador).empty()) wSQL += " and " + prColaborador;
    CommandText(wSQL, 0);
}

// Gathers the FGTS values of three tables for prRef and the month before it into one result.
// bdtipo tells the source table (0, 1 or 2) and bdmes the month: 0 for prRef, 1 for the previous
// one.
void TRHCOLAB_CONTR::SelectValoresFGTSEstornoRescisao(const std::string& prEmp, const std::string& prCol, int prRef) {
    // Gives each table the same column names so that the three can be united. Inside the lambda
    // prRef is the name of the reference column, hiding the month of the method. The outer joins
    // keep a value that has no matching krhf_emp_tprepfn row or cost centre, with those columns
    // null.
    const auto Parte = [](const char* prTipo, const char* prTabela, const char* prRef, const char* prFgts) {
        return std::string("select t.bdcodemp, t.bdcodcol, t.") + prRef + " bdref, " + prTipo + " bdtipo, t." + prFgts +
               " bdvalorfgts, his.bdcodtpcc, CC.BDCODCENTRO, CC.BDCTALON from " + prTabela +
               " t left outer join krhf_emp_tprepfn his on (his.bdcodemp = t.bdcodemp and his.bdcodcol = t.bdcodcol "
               "and his.bdordem = t.bdordem) left outer join CENTROS_TPCC CC on (CC.BDCODCENTRO = his.BDCODCENTRO and "
               "CC.BDCODTPCC = his.BDCODTPCC)";
    };
    // "union all" is used because a plain union would drop rows that happen to be equal, and their
    // values would be lost from a total.
    const std::string U = Parte("0", "krhf_emp_ta13sal", "bdrefa13", "bdfgtsa13") + " union all " +
                          Parte("1", "krhf_emp_t13sal", "bdref13", "bdfgts13") + " union all " +
                          Parte("2", "krhf_emp_tc13sal", "bdrefc13", "bdfgtsc13");
    // The filters are applied outside the united select, where there is one bdcodemp and one
    // bdcodcol, so unqualified names are clear. They are added to both halves, which keeps the two
    // months on the same employees.
    std::string wFiltros;
    if (!Trim(prEmp).empty()) wFiltros += " and " + prEmp;
    if (!Trim(prCol).empty()) wFiltros += " and " + prCol;
    // The previous month comes from GetAddMesRef and not from prRef - 1, since 202401 - 1 would
    // give 202400, which is no month.
    const std::string wSQL =
        "select 0 bdmes, bdcodemp, bdcodcol, bdref, bdtipo, bdvalorfgts, bdcodtpcc, BDCODCENTRO, BDCTALON from (" + U +
        ")" + " where bdref = " + IntToStr(prRef) + wFiltros + " union all " +
        "select 1 bdmes, bdcodemp, bdcodcol, bdref, bdtipo, bdvalorfgts, bdcodtpcc, BDCODCENTRO, BDCTALON from (" + U +
        ")" + " where bdref = " + IntToStr(TDateTime_QEV::GetAddMesRef(prRef, -1)) + wFiltros;
    CommandText(wSQL, 0);
}

// True when the company's BDDATAINIPERIOD lies strictly before the transfer date and, if
// prVerficarCol is set, the employee also came in by a transfer of code 302 or 303. prColaborador
// matters only for that second test. Both queries run on temporary managers freed on return.
bool TRHCOLAB_CONTR::GetPodeCalcularINSSTransf(int prEmpresa, TDateTime prDataTransf, TComponent* prOwner,
                                               int prColaborador, bool prVerficarCol) {
    if (prEmpresa <= 0) return false;
    std::unique_ptr<TSQLMGR> q1(TSQLMGR::CreateMgr(prOwner));
    std::unique_ptr<TSQLMGR> q2(TSQLMGR::CreateMgr(prOwner));
    TStringList sl;
    sl.Add(" SELECT");
    sl.Add(" X.BDDATAINIPERIOD");
    sl.Add(" FROM KRH_ESOCIAL_TFASEAMENTO X");
    sl.Add(" WHERE");
    sl.Add(" X.BDCODEMP = " + IntToStr(prEmpresa));
    q1->CommandText(sl.Text(), 0);
    // No row or a null date means the phase has not begun. A transfer on the very day of
    // BDDATAINIPERIOD gives false as well.
    const bool wFase = !q1->IsEmpty() && !q1->FN("BDDATAINIPERIOD").IsNull() &&
                       q1->FN("BDDATAINIPERIOD").AsDateTime().Val < prDataTransf.Val;
    if (!prVerficarCol) return wFase;
    sl.Clear();
    sl.Add(" SELECT");
    sl.Add(" X.BDCODPTRAN");
    sl.Add(" FROM KRH_EMP_TTRANSCOL X");
    sl.Add(" WHERE");
    sl.Add(" X.BDCODEMPDEST =" + IntToStr(prEmpresa) + " AND ");
    sl.Add(" X.BDCODCOLDEST =" + IntToStr(prColaborador));
    q2->CommandText(sl.Text(), 0);
    // An employee with no incoming transfer fails the check even if the company's date qualifies.
    if (q2->IsEmpty() || q2->FN("BDCODPTRAN").IsNull()) return false;
    const int wTipo = q2->FN("BDCODPTRAN").AsInteger();
    return wFase && (wTipo == 302 || wTipo == 303);
}

// Applies the same rule as GetPodeCalcularINSSTransf without querying: the date comes from the
// current row of FDAOEMP and the transfer code from GetCodigoTransferenciaEntrada. prEmpresa
// serves only as a guard against values of 0 or less, so FDAOEMP must already stand on the company
// meant.
bool TRHCOLAB_CONTR::GetPodeCalcularINSSTransfInterno(int prEmpresa, TDateTime prDataTransf, TComponent*, int,
                                                      bool prVerficarCol) {
    if (prEmpresa <= 0) return false;
    // A closed FDAOEMP, or one whose select did not bring the column, gives a null field, which
    // then counts as phase not begun instead of failing.
    TField* f = FDAOEMP->Active() ? FDAOEMP->FindField("BDDATAINIPERIOD") : nullptr;
    const bool wFase = f && !f->IsNull() && f->AsDateTime().Val < prDataTransf.Val;
    if (!prVerficarCol) return wFase;
    const int wTipo = GetCodigoTransferenciaEntrada();
    return wFase && wTipo != 0 && (wTipo == 302 || wTipo == 303);
}


// A contract's salary row counts from its effect date (its date when empty), once written by the
// month's last day (a row written after the month is not known yet); of the rows that count on a
// day, the salary is that of the latest date and, within that date, of the latest effect date. The
// month needs the rows from the date in force on its first day on: no earlier date can be in force
// on a later day. That date is found once per contract (the grouped rows drive the statement), not
// once per row of its history.
std::string TRHCOLAB_CONTR::GetSQLSalariosMes(const std::string& prCodEmp, const std::string& prCodCol, int prRef) {
    const std::string wPri = Entre(FormataData(TDateTime_QEV::GetDataPrimeiroDia(nullptr, prRef), MMDDYYYY_SEP));
    const std::string wUlt = Entre(FormataData(TDateTime_QEV::GetDataUltimoDia(nullptr, prRef), MMDDYYYY_SEP));
    // These filters go only into the grouped select I. The join to S passes the restriction on, so
    // they need not be repeated there.
    std::string wCond;
    if (!Trim(prCodEmp).empty()) wCond += " and " + AnsiReplaceStrEmpresa(prCodEmp, "BDCODEMP", "X.BDCODEMP");
    if (!Trim(prCodCol).empty()) wCond += " and " + QualificaCampoExterno(prCodCol, "BDCODCOL", "X.BDCODCOL");
    const std::string wEfeito = "coalesce(X.BDDATAEFEITO, X.BDDATACOL)";
    // For 202406, with rows dated 01/10 and 05/20, the latter with effect on 06/15, the start is
    // 01/10 and both rows come back. A row dated 06/10 with effect on 06/01 would move the start
    // to 06/10 and drop the older ones. If nothing counts yet on the first day, as for someone
    // hired on 06/05, the start is null and each row known by month end is returned. The 3 in the
    // order by is the computed effect date, given by its position.
    return "select S.BDCODEMP, S.BDCODCOL, coalesce(S.BDDATAEFEITO, S.BDDATACOL) BDDATAEFEITO, S.BDDATACOL, "
           "S.BDSEQCALCDIA, S.BDSALBASECOL from (select X.BDCODEMP, X.BDCODCOL, max(iif(" + wEfeito + " <= " + wPri +
           ", X.BDDATACOL, null)) BDDATAINICIO from KRH_EMP_TCOLCON_CALCDIA X "
           "where X.BDDATACOL <= " + wUlt + " and " + wEfeito + " <= " + wUlt + wCond +
           " group by X.BDCODEMP, X.BDCODCOL) I join KRH_EMP_TCOLCON_CALCDIA S on (S.BDCODEMP = I.BDCODEMP and "
           "S.BDCODCOL = I.BDCODCOL) where S.BDDATACOL <= " + wUlt + " and coalesce(S.BDDATAEFEITO, S.BDDATACOL) <= " +
           wUlt + " and (I.BDDATAINICIO is null or S.BDDATACOL >= I.BDDATAINICIO) "
           "order by S.BDCODEMP, S.BDCODCOL, S.BDDATACOL, 3, S.BDSEQCALCDIA";
}

}  // namespace ondrel
