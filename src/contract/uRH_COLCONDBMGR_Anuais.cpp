// The yearly reports of the contract manager: the annual income-tax report (every income-tax row
// of a base year, for employees and autonomous workers) and the FGTS bases report (bases and
// deposits per company, employee and month, split by payroll kind).
#include <cctype>
#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "core/uAvisoFolhaDuasFormas.h"
#include "core/uUtil_RH.h"
#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"

namespace ondrel {

namespace {

// ---- annual income-tax report

// The 29 columns of the FFIR union after the five keys, filled per branch; unnamed ones are 0.
struct TAnuaisIRLinha {
    // Each field holds SQL text, not a value, so a branch fills in column names or whole
    // expressions. The first five have no default: a branch that forgets one yields " AS BDREF"
    // with nothing before it, which is no valid SQL. The null defaults are cast so that the column
    // has a type even where a branch has nothing to put in it.
    std::string Emp, Col, Ref, RefPag, Tipo, DescIsentos = "cast(null as varchar(200))", Rend = "0", Inss = "0",
                Dep = "0", DespMed = "0", Ir = "0", IndResc = "0", AjCustos = "0", PenJud = "0", LucroPJ = "0",
                PrevPriv = "0", PenAlim = "0", PenAlim13 = "0", RendIsentos = "0", ValAbo = "0", ValPLR = "0",
                ValPLRIR = "0", TipoRend = "0", MesesRRA = "0", JurosMora = "0", RendTrib13 = "0",
                DataPgto = "cast(null as date)", InfAdic = "cast(null as varchar(200))", CodTCA = "0";
};

// UNION ALL matches columns by position, so the four employee branches take their select list from
// here and cannot differ in number or order. A new column needs a field with a default in
// TAnuaisIRLinha and its place here; branches that do not set it then give the default.
std::string AnuaisIRSelect(const TAnuaisIRLinha& l) {
    return "SELECT " + l.Emp + " AS BDCODEMP, " + l.Col + " AS BDCODCOL, " + l.Ref + " AS BDREF, " + l.RefPag +
           " AS BDREFPAG, " + l.Tipo + " AS BDTIPO, " + l.DescIsentos + " AS BDDRENDISENTOS, " + l.Rend +
           " AS BDRENDTRIBUTAVEL, " + l.Inss + " AS BDINSS, " + l.Dep + " AS BDDEP, " + l.DespMed + " AS BDDESPMED, " +
           l.Ir + " AS BDIR, " + l.IndResc + " AS BDINDRESC, " + l.AjCustos + " AS BDAJCUSTOS, " + l.PenJud +
           " AS BDPENJUD, " + l.LucroPJ + " AS BDLUCROPJ, " + l.PrevPriv + " AS BDPREVPRIV, " + l.PenAlim +
           " AS BDPENALIM, " + l.PenAlim13 + " AS BDPENALIM13, " + l.RendIsentos + " AS BDRENDISENTOS, " + l.ValAbo +
           " AS BDVALABO, " + l.ValPLR + " AS BDVALPLR, " + l.ValPLRIR + " AS BDVALPLRIR, " + l.TipoRend +
           " AS BDTIPOREND, " + l.MesesRRA + " AS BDMESESRRA, " + l.JurosMora + " AS BDJUROSMORA, " + l.RendTrib13 +
           " AS BDRENDTRIB13, " + l.DataPgto + " AS BDDATAPGTO, " + l.InfAdic + " AS BDINFADIC, " + l.CodTCA +
           " AS BDCODTCA";
}

// The judicial-settlement procedure takes the conditions without the alias and the outer
// parentheses.
std::string AnuaisIRSemAlias(std::string prArg) {
    // The order of the replacements matters. '(FOL.BDCODEMP IN (1,2))' first loses "(FOL.", giving
    // 'BDCODEMP IN (1,2))', and then the doubled closing parenthesis, giving 'BDCODEMP IN (1,2)'.
    // Removing "FOL." first would leave the opening parenthesis without its partner. The last step
    // serves conditions without outer parentheses, and the bare NULL of an absent filter passes
    // through unchanged.
    prArg = StrTran(prArg, "(FOL.", "");
    prArg = StrTran(prArg, "))", ")");
    return StrTran(prArg, "FOL.", "");
}

// ---- FGTS bases report

// The 24 result columns, base then deposit, in the report's order.
const char* const kAnuaisFGTSColunas[] = {
    "BDBASEFGTSFN",       "BDVALORFGTSFN",       "BDBASEFGTS13FN",   "BDVALORFGTS13FN",   "BDBASEFGTSRESCFN",
    "BDVALORFGTSRESCFN",  "BDBASEFGTS13RESCFN",  "BDVALORFGTS13RESCFN", "BDBASEFGTSFC",   "BDVALORFGTSFC",
    "BDBASEFGTS13FC",     "BDVALORFGTS13FC",     "BDBASEFGTSRESCFC", "BDVALORFGTSRESCFC", "BDBASEFGTS13RESCFC",
    "BDVALORFGTS13RESCFC", "BDBASEFGTSS13",      "BDVALORFGTSS13",   "BDBASEFGTSC13",     "BDVALORFGTSC13",
    "BDBASEFGTSA13",      "BDVALORFGTSA13",      "BDBASEFGTSFE",     "BDVALORFGTSFE"};

// A code the report inlines: a whole number, or refused before any SQL.
std::string AnuaisFGTSCodigo(const std::string& prCodigo, const char* prNome) {
    // Blank text passes, since the loop has nothing to test, and comes back empty, which
    // AdicionaFiltros reads as no filter. " 12 " gives "12", while "-1", "1,2" and "1 2" throw.
    // Callers can therefore put the result into the SQL without quotes.
    std::string t = Trim(prCodigo);
    // Nine digits at most: 999999999 still fits a 32-bit integer, while ten digits might not.
    bool ok = t.size() <= 9;
    // The cast is needed because isdigit is undefined for a negative char, which an accented
    // letter can be where char is signed.
    for (char c : t) ok = ok && std::isdigit(static_cast<unsigned char>(c));
    if (!ok) throw EConvertError(std::string("Código de ") + prNome + " inválido: '" + prCodigo + "'.");
    return t;
}

// Holds codes already checked by AnuaisFGTSCodigo: digits, or empty for no filter on that code.
struct TAnuaisFGTSCodigos {
    std::string Centro, Sindicato, Classe, Funcao;
};

// The joins and conditions of one branch (its alias prFolha) for the codes given.
std::string AdicionaFiltros(const TAnuaisFGTSCodigos& c, const std::string& prFolha) {
    // Joins and conditions are collected apart because SQL wants the joins before the where,
    // whichever codes are given. With Centro 3 and Funcao 12 the result is the CC and VINCDIA
    // joins followed by " where CC.BDCODTPCC = 3 and VINCDIA.BDCODTFUC = 12"; without codes it is
    // empty. The text must directly follow the branch's "from", which has no where of its own.
    std::string joins, conds;
    auto cond = [&](const std::string& t) { conds += (conds.empty() ? " where" : " and") + t; };
    if (!c.Centro.empty()) {
        // BDORDEM is part of the match, so the cost centre is looked up for that payroll row and
        // not for the employee as a whole. The condition on CC in the where also drops rows for
        // which the outer join found nothing; the other three filters work the same way.
        joins += " left outer join KRHF_EMP_TPREPFN CC on (CC.BDCODEMP = " + prFolha + ".BDCODEMP and CC.BDCODCOL = " +
                 prFolha + ".BDCODCOL and CC.BDORDEM = " + prFolha + ".BDORDEM)";
        cond(" CC.BDCODTPCC = " + c.Centro);
    }
    if (!c.Sindicato.empty()) {
        joins += " left outer join VW_KRH_EMP_TCOL_VINC VINCSIN on (VINCSIN.BDCODEMP = " + prFolha +
                 ".BDCODEMP and VINCSIN.BDCODCOL = " + prFolha + ".BDCODCOL)";
        cond(" VINCSIN.BDCODSINTRAB = " + c.Sindicato);
    }
    if (!c.Classe.empty()) {
        joins += " left outer join VW_KRH_EMP_TCOLCON_VINC VINCCLA on (VINCCLA.BDCODEMP = " + prFolha +
                 ".BDCODEMP and VINCCLA.BDCODCOL = " + prFolha + ".BDCODCOL)";
        cond(" VINCCLA.BDCODCLA = " + c.Classe);
    }
    if (!c.Funcao.empty()) {
        joins += " left outer join VW_KRH_EMP_TCOL_VINCDIA VINCDIA on (VINCDIA.BDCODEMP = " + prFolha +
                 ".BDCODEMP and VINCDIA.BDCODCOL = " + prFolha + ".BDCODCOL)";
        cond(" VINCDIA.BDCODTFUC = " + c.Funcao);
    }
    return joins + conds;
}

}  // namespace

// Only builds the text; GetSQlRelatorioAnualIR runs it. prCol and prAut each switch on one part,
// and with both the parts are joined by UNION ALL. The employee part is a union of four sources,
// named FFIR, wrapped in a select that adds names, dates and filters. With neither part the result
// is an empty string, which the caller must handle.
std::string TRH_COLCONMGR::GetTextoRelatorioAnualIR(const std::string& prEmpresas, const std::string& prColaboradores,
                                                    const std::string& prSindicato, const std::string& prClasse,
                                                    const std::string& prFuncao, int prAnoBase, bool prAut,
                                                    const std::string& prAutonomos, bool prCol,
                                                    bool prAtualizaTABELAParaDescSimpli) {
    // 1.
    const std::string ini = IntToStr(prAnoBase) + "01", fim = IntToStr(prAnoBase) + "12";
    // Passed to the DIRF procedure as quoted text, unlike the bare TRUE and FALSE given to the FA
    // and RT procedures.
    const std::string flag = prAtualizaTABELAParaDescSimpli ? "'TRUE'" : "'FALSE'";
    TStringList sql;
    // 2-5. Employees.
    if (prCol) {
        // NULL without quotes stands for no filter. A given condition travels as a string literal,
        // so QuotedStr must also take care of the quotes inside it. The alias FOL is not defined
        // in this statement; it has a meaning only inside the procedures that receive the text.
        std::string emp = "NULL", col = "NULL";
        if (!Trim(prEmpresas).empty()) emp = QuotedStr(StrTran(UpperCase(prEmpresas), "BDCODEMP", "FOL.BDCODEMP"));
        if (!Trim(prColaboradores).empty())
            col = QuotedStr(StrTran(UpperCase(prColaboradores), "BDCODCOL", "FOL.BDCODCOL"));
        // The common start of the argument lists of the DIRF, FA and RRA calls. For 2023 without
        // filters it is "NULL, NULL, 202301, 202312". The judicial-settlement call builds its own
        // list because its conditions go without the alias.
        const std::string args = emp + ", " + col + ", " + ini + ", " + fim;
        sql.Add("SELECT FFIR.BDCODEMP, EMP.BDNOMEMP, FFIR.BDCODCOL, COLD.BDNOMCOL, COLD.BDCPFCOL, COLD.BDDATAADMCOL,");
        sql.Add("  RESC.BDDATARESCISAO, FFIR.BDREFPAG AS BDREFIRFIR, 0 AS BDCOLTER, FFIR.BDDRENDISENTOS,");
        // A type outside the list, or a null one, gives 1. The accumulated income and the
        // settlements carry the constant type 0 and so give 0. The untouched type stays available
        // as BDTIPOFICHA.
        sql.Add("  CASE WHEN FFIR.BDTIPO IN (0, 100, 1, 110, 2, 3, 50, 9000, 9001, 9010, 9011, 9020, 9030, 9500) THEN 0 "
                "ELSE 1 END AS BDTIPOCALCFIR, FFIR.BDTIPO AS BDTIPOFICHA,");
        sql.Add("  COALESCE(FFIR.BDRENDTRIBUTAVEL, 0) AS BDBASEIRFIR, COALESCE(FFIR.BDINSS, 0) AS BDVALINSSFIR,");
        // For types 110 and 111 the dependants' amount is shown as 0, whatever the branch
        // delivered. Elsewhere a null becomes 0, as in the other amount columns.
        sql.Add("  CASE WHEN FFIR.BDTIPO IN (110, 111) THEN 0 ELSE COALESCE(FFIR.BDDEP, 0) END AS BDVALDEPFIR,");
        sql.Add("  COALESCE(FFIR.BDDESPMED, 0) AS BDDESPMEDFIR, COALESCE(FFIR.BDIR, 0) AS BDVALIRFIR,");
        sql.Add("  COALESCE(FFIR.BDINDRESC, 0) AS BDVALINDFIR, COALESCE(FFIR.BDAJCUSTOS, 0) AS BDAJUDACUSTOFIR,");
        sql.Add("  COALESCE(FFIR.BDPENJUD, 0) AS BDDESPJUDFIR, COALESCE(FFIR.BDLUCROPJ, 0) AS BDDISTRLUCROFIR,");
        sql.Add("  0 AS BDREDUTORFIR, COALESCE(FFIR.BDPREVPRIV, 0) AS BDPREVPRIVFIR, COALESCE(FFIR.BDPENALIM, 0) AS "
                "BDPENALIMFIR,");
        sql.Add("  COALESCE(FFIR.BDPENALIM13, 0) AS BDPENALIMFIR13, 0 AS BDDESCBASEIRFIR, 0 AS BDBASEIRTOTFIR,");
        sql.Add("  COALESCE(FFIR.BDRENDISENTOS, 0) AS BDRENDISENTOSFIR, COALESCE(FFIR.BDVALABO, 0) AS BDVALABOFIR,");
        sql.Add("  COALESCE(FFIR.BDVALPLR, 0) AS BDVALPLR, COALESCE(FFIR.BDVALPLRIR, 0) AS BDVALPLRIR,");
        sql.Add("  CASE WHEN FFIR.BDTIPO = 3 THEN 'TRUE' ELSE 'FALSE' END AS BDCALCFER, COALESCE(FFIR.BDTIPOREND, 0) AS "
                "BDTIPOREND,");
        sql.Add("  COALESCE(FFIR.BDMESESRRA, 0) AS BDMESESRRA, COALESCE(FFIR.BDJUROSMORA, 0) AS BDJUROSMORA,");
        sql.Add("  COALESCE(FFIR.BDRENDTRIB13, 0) AS BDRENDTRIB13");
        sql.Add("FROM (");
        // 3.1 DIRF data.
        TAnuaisIRLinha d;
        // Fields not set here, such as PenAlim13, ValPLR and MesesRRA, stay at the default "0", so
        // these rows add nothing to those columns.
        d.Emp = "DIRF.BDCODEMP"; d.Col = "DIRF.BDCODCOL"; d.Ref = "DIRF.BDREF"; d.RefPag = "DIRF.BDREFPAG";
        d.Tipo = "DIRF.BDTIPO"; d.DescIsentos = "DIRF.BDDRENDISENTOS"; d.Rend = "DIRF.BDRENDTRIBUTAVEL";
        d.Inss = "DIRF.BDINSS"; d.Dep = "DIRF.BDDEP"; d.DespMed = "DIRF.BDDESPMED"; d.Ir = "DIRF.BDIR";
        d.IndResc = "DIRF.BDINDRESC"; d.AjCustos = "DIRF.BDAJCUSTOS"; d.PenJud = "DIRF.BDPENJUD";
        d.LucroPJ = "DIRF.BDLUCROPJ"; d.PrevPriv = "DIRF.BDPREVPRIV"; d.PenAlim = "DIRF.BDPENALIM";
        d.RendIsentos = "DIRF.BDRENDISENTOS"; d.ValAbo = "DIRF.BDVALABO"; d.DataPgto = "DIRF.BDDATAPGTO";
        d.InfAdic = "DIRF.BDINFADIC"; d.CodTCA = "DIRF.BDCODTCA";
        sql.Add(AnuaisIRSelect(d));
        sql.Add("FROM SP_KRHF_DADOS_IR_DIRF(" + args + ", 0, '', 0, 1, " + flag + ") DIRF");
        // 3.2 Separate payrolls: their amounts only in the separate-payroll pair.
        TAnuaisIRLinha a;
        // Taxable income and tax are moved to other columns: a row with income 5000 and tax 300
        // gives BDVALPLR 5000 and BDVALPLRIR 300, while BDRENDTRIBUTAVEL and BDIR stay 0. Adding
        // up the ordinary columns therefore does not count these payrolls. Social security,
        // dependants and pension still go to the ordinary columns.
        a.Emp = "FA.BDCODEMP"; a.Col = "FA.BDCODCOL"; a.Ref = "FA.BDREF"; a.RefPag = "FA.BDREFPAG"; a.Tipo = "FA.BDTIPO";
        a.Inss = "FA.BDINSS"; a.Dep = "FA.BDDEP"; a.PenJud = "FA.BDPENJUD"; a.PrevPriv = "FA.BDPREVPRIV";
        a.PenAlim = "FA.BDPENALIM"; a.ValPLR = "FA.BDRENDTRIBUTAVEL"; a.ValPLRIR = "FA.BDIR"; a.CodTCA = "FA.BDCODTCA";
        sql.Add("UNION ALL");
        sql.Add(AnuaisIRSelect(a));
        sql.Add("FROM SP_KRHF_DADOS_IR_FA(" + args + ", 0, '', 0, 0, TRUE) FA");
        // 3.3 Accumulated income, per payment month.
        TAnuaisIRLinha r;
        // Ref, Tipo and TipoRend are constants and need no place in the GROUP BY; the other fields
        // set here are either its keys or aggregates. PenJud takes MAX because the join repeats
        // the agreement's total on each of its rows: two rows carrying 500 give 500, where SUM
        // would give 1000.
        r.Emp = "RRA.BDCODEMP"; r.Col = "RRA.BDCODCOL"; r.Ref = "0"; r.RefPag = "RRA.BDREFPAG"; r.Tipo = "0";
        r.DescIsentos = "MAX(RRA.BDDRENDISENTOS)"; r.Rend = "SUM(RRA.BDRENDTRIBUTAVEL)"; r.Inss = "SUM(RRA.BDINSS)";
        r.Ir = "SUM(RRA.BDIR)"; r.AjCustos = "SUM(RRA.BDAJCUSTOS)"; r.PenAlim = "SUM(RRA.BDPENALIM)";
        r.IndResc = "SUM(RRA.BDINDRESC)"; r.RendIsentos = "SUM(RRA.BDRENDISENTOS)"; r.MesesRRA = "SUM(RRA.BDMESESRRA)";
        r.PenJud = "MAX(ACC.BDTOTALDESPJDC)"; r.TipoRend = "1";
        sql.Add("UNION ALL");
        sql.Add(AnuaisIRSelect(r));
        sql.Add("FROM SP_KRHF_DADOS_IR_FC_RRA(" + args + ", 0, '', 1, 0) RRA");
        // An outer join, so income without a matching agreement stays in the report; its null
        // expense becomes 0 in the outer select.
        sql.Add("LEFT OUTER JOIN KRH_EMP_TACCONV ACC ON (ACC.BDCODEMP = RRA.BDCODEMP AND ACC.BDCODACCONV = "
                "RRA.BDCODACCONV)");
        sql.Add("GROUP BY RRA.BDCODEMP, RRA.BDCODCOL, RRA.BDREFPAG");
        // 3.4 Judicial settlements, per payment month and receipt code.
        const std::string tipoRend = "CASE TRT.BDCODRECEITA WHEN '056152' THEN 0 WHEN '188951' THEN 1 WHEN '593656' "
                                     "THEN 2 END";
        TAnuaisIRLinha t;
        // TipoRend is an expression over the joined table TRT and not an aggregate, so the same
        // text has to stand in the GROUP BY below; using one string for both keeps them equal. A
        // month with receipt codes 056152 and 188951 gives two rows, of kinds 0 and 1. Any other
        // code, or none, gives null, which the outer select shows as 0.
        t.Emp = "RT.BDCODEMP"; t.Col = "RT.BDCODCOL"; t.Ref = "0"; t.RefPag = "RT.BDREFPGTO"; t.Tipo = "0";
        t.DescIsentos = "MAX(RT.BDDESCRENDNAOTRIBUT)"; t.Rend = "SUM(RT.BDIRRFMENSAL)";
        t.Inss = "SUM(RT.BDPREVIDENCIAOFICIAL)"; t.Ir = "SUM(RT.BDVALORIRRF)"; t.Dep = "SUM(RT.bdvaldep)";
        t.RendIsentos = "SUM(RT.BDRENDNAPTRIBUT)"; t.MesesRRA = "SUM(RT.BDQTDMESESRRA)";
        t.JurosMora = "SUM(RT.BDJUROSMORA + RT.BDJUROSMORA13)"; t.RendTrib13 = "SUM(RT.BDIRRFDECIMOTERC)";
        t.PenJud = "SUM(RT.BDTOTALDESPJUDICIAL)"; t.PenAlim = "SUM(RT.BDPENSAOMENSAL)";
        t.PenAlim13 = "SUM(RT.BDPENSAO13)"; t.TipoRend = tipoRend;
        sql.Add("UNION ALL");
        sql.Add(AnuaisIRSelect(t));
        sql.Add("FROM SP_KRHF_DADOS_IR_RT(" + AnuaisIRSemAlias(emp) + ", " + AnuaisIRSemAlias(col) + ", " + ini + ", " +
                fim + ", FALSE, TRUE, 0, FALSE) RT");
        sql.Add("LEFT OUTER JOIN TRT_CODIGORECEITA_IRRF TRT ON (TRT.BDCODRECEITAESOC = RT.BDCODRECEITAESOC)");
        sql.Add("GROUP BY RT.BDCODEMP, RT.BDCODCOL, RT.BDREFPGTO, " + tipoRend);
        sql.Add(") FFIR");
        // 4.
        sql.Add("LEFT OUTER JOIN VW_KRH_TEMPRESAS_REF EMP ON (EMP.BDCODEMP = FFIR.BDCODEMP)");
        sql.Add("LEFT OUTER JOIN VW_COLABORADORES COLD ON (COLD.BDCODEMP = FFIR.BDCODEMP AND COLD.BDCODCOL = "
                "FFIR.BDCODCOL)");
        sql.Add("LEFT OUTER JOIN KRH_EMP_TRESCISAO RESC ON (RESC.BDCODEMP = FFIR.BDCODEMP AND RESC.BDCODCOL = "
                "FFIR.BDCODCOL)");
        sql.Add("LEFT OUTER JOIN KRH_BASE_TTIPOCALCAVUL VUL ON (VUL.BDCODTCA = FFIR.BDCODTCA)");
        sql.Add("LEFT OUTER JOIN VW_KRH_EMP_TCOLCON_VINC COLVINC ON (COLVINC.BDCODEMP = FFIR.BDCODEMP AND "
                "COLVINC.BDCODCOL = FFIR.BDCODCOL)");
        // This join and the one for the job function are added only with their filter, so each
        // test must stay the same as the one on its condition in the WHERE part. The class needs
        // no such test because COLVINC is joined in any case.
        if (!Trim(prSindicato).empty())
            sql.Add("LEFT OUTER JOIN VW_KRH_EMP_TCOL_VINC COL_VINC ON (COL_VINC.BDCODEMP = FFIR.BDCODEMP AND "
                    "COL_VINC.BDCODCOL = FFIR.BDCODCOL)");
        if (!Trim(prFuncao).empty())
            sql.Add("LEFT OUTER JOIN VW_KRH_EMP_TCOL_VINCDIA COLDIA ON (COLDIA.BDCODEMP = FFIR.BDCODEMP AND "
                    "COLDIA.BDCODCOL = FFIR.BDCODCOL)");
        // 5.
        sql.Add("WHERE FFIR.BDREFPAG BETWEEN " + ini + " AND " + fim);
        if (!Trim(prSindicato).empty()) sql.Add(" AND " + StrTran(prSindicato, "BDCODSINTRAB", "COL_VINC.BDCODSINTRAB"));
        if (!Trim(prClasse).empty()) sql.Add(" AND " + StrTran(prClasse, "BDCODCLA", "COLVINC.BDCODCLA"));
        if (!Trim(prFuncao).empty()) sql.Add(" AND " + StrTran(prFuncao, "BDCODTFUC", "COLDIA.BDCODTFUC"));
    }
    // 6. Autonomous workers.
    if (prAut) {
        // Both selects must keep the same 36 columns in the same order, since the union matches
        // them by position. A column added to one part has to be added to the other at the same
        // place.
        if (prCol) sql.Add(" UNION ALL ");
        std::string emp = "NULL", ter = "NULL";
        if (!Trim(prEmpresas).empty()) emp = QuotedStr(StrTran(UpperCase(prEmpresas), "BDCODEMP", "SERV.BDCODEMP"));
        if (!Trim(prAutonomos).empty()) ter = QuotedStr(StrTran(UpperCase(prAutonomos), "BDCODTER", "SERV.BDCODTER"));
        // A typed zero: a bare 0 would make these columns integers when the autonomous part runs
        // without the employee part.
        const std::string z = "CAST(0 AS NUMERIC(18,6))";
        sql.Add("SELECT FIR.BDCODEMP, EMP.BDNOMEMP, FIR.BDCODTER AS BDCODCOL, TREF.BDNOMETER AS BDNOMCOL, TREF.BDCGCTER "
                "AS BDCPFCOL,");
        // BDCOLTER is 1 here and 0 for employees. The worker's code is returned as BDCODCOL, so
        // this column is what tells worker 15 from employee 15 of the same company.
        sql.Add("  CAST(NULL AS DATE) AS BDDATAADMCOL, CAST(NULL AS DATE) AS BDDATARESCISAO, FIR.BDREF AS BDREFIRFIR, "
                "1 AS BDCOLTER, '' AS BDDRENDISENTOS,");
        sql.Add("  0 AS BDTIPOCALCFIR, 0 AS BDTIPOFICHA, SUM(FIR.BDBASEIR) AS BDBASEIRFIR, SUM(FIR.BDVALORINSS) AS "
                "BDVALINSSFIR,");
        sql.Add("  SUM(FIR.BDVALORDEP) AS BDVALDEPFIR, " + z + " AS BDDESPMEDFIR, SUM(FIR.BDVALORIR) AS BDVALIRFIR, " + z +
                " AS BDVALINDFIR,");
        sql.Add("  " + z + " AS BDAJUDACUSTOFIR, " + z + " AS BDDESPJUDFIR, " + z + " AS BDDISTRLUCROFIR, " + z +
                " AS BDREDUTORFIR,");
        sql.Add("  " + z + " AS BDPREVPRIVFIR, " + z + " AS BDPENALIMFIR, " + z + " AS BDPENALIMFIR13, " + z +
                " AS BDDESCBASEIRFIR,");
        sql.Add("  " + z + " AS BDBASEIRTOTFIR, " + z + " AS BDRENDISENTOSFIR, " + z + " AS BDVALABOFIR,");
        sql.Add("  0 AS BDVALPLR, 0 AS BDVALPLRIR, 'FALSE' AS BDCALCFER, 0 AS BDTIPOREND, 0 AS BDMESESRRA, 0 AS "
                "BDJUROSMORA, 0 AS BDRENDTRIB13");
        sql.Add("FROM KRHF_SP_CONS_IR_TERCEIROS(" + emp + ", " + ter + ", " + ini + ", " + fim + ") FIR");
        sql.Add("LEFT OUTER JOIN VW_KRH_TEMPRESAS_REF EMP ON (EMP.BDCODEMP = FIR.BDCODEMP)");
        if (!Trim(prClasse).empty())
            sql.Add("LEFT OUTER JOIN VW_KRH_BASE_TTERC_VINC TERCVINC ON (TERCVINC.BDCODTER = FIR.BDCODTER)");
        // Takes the registration in force in the month of the row: the one with the greatest
        // BDREFEMP not after it. With registrations of 202301 and 202306, the row of 202304 uses
        // the first and that of 202307 the second. Without this limit each registration would
        // repeat the row. A month before the first registration leaves name and document null.
        sql.Add("LEFT OUTER JOIN TTERCEIRO_REF TREF ON (TREF.BDCODTER = FIR.BDCODTER AND TREF.BDREFEMP = (SELECT "
                "MAX(X.BDREFEMP) FROM TTERCEIRO_REF X WHERE X.BDCODTER = FIR.BDCODTER AND X.BDREFEMP <= FIR.BDREF))");
        sql.Add("WHERE FIR.BDREF BETWEEN " + ini + " AND " + fim);
        if (!Trim(prClasse).empty()) sql.Add(" AND " + StrTran(UpperCase(prClasse), "BDCODCLA", "TERCVINC.BDCODCLA"));
        // One row per company, worker and month. The name and document columns are listed because
        // they are selected without an aggregate.
        sql.Add("GROUP BY FIR.BDCODEMP, EMP.BDNOMEMP, FIR.BDCODTER, TREF.BDNOMETER, TREF.BDCGCTER, FIR.BDREF");
    }
    return sql.Count() ? sql.Text() : std::string();
}

// Runs the text of GetTextoRelatorioAnualIR and leaves the cursor on the first row. The result
// says whether there is at least one row; the statement is executed in either case, so the data
// set has its columns even when the answer is false.
bool TRH_COLCONMGR::GetSQlRelatorioAnualIR(TComponent* prOwner, int prOrdemRel, const std::string& prEmpresas,
                                           const std::string& prColaboradores, const std::string& prSindicato,
                                           const std::string& prClasse, const std::string& prFuncao, int prAnoBase,
                                           int prTipoCalc, bool prComRetencao, double prRendAnualMinimo,
                                           double prRendAnualMinimoAut, bool prAut, const std::string& prAutonomos,
                                           bool prCol, bool prAtualizaTABELAParaDescSimpli) {
    (void)prOwner; (void)prOrdemRel; (void)prTipoCalc; (void)prComRetencao; (void)prRendAnualMinimo;
    (void)prRendAnualMinimoAut;
    std::string sql = GetTextoRelatorioAnualIR(prEmpresas, prColaboradores, prSindicato, prClasse, prFuncao, prAnoBase,
                                               prAut, prAutonomos, prCol, prAtualizaTABELAParaDescSimpli);
    // Neither part asked for: the autonomous part's columns without a row, never an empty statement.
    if (sql.empty())
        sql = "SELECT FIRST 0 * FROM (" +
              GetTextoRelatorioAnualIR("", "", "", "", "", prAnoBase, true, "", false, false) + ") VAZIO";
    if (IsProjectDebug()) SalvaTextoArquivoProjeto("Relatorio_Anual_IR.SQL", sql);
    CommandText(sql, 0, false);
    First();
    return !Eof();
}

// Builds the statement from the inside out: six payroll branches in a union, a sum per company,
// employee and month over it, and an outer select with company data, total, situation filter and
// order. The companies are not a parameter; they reach the procedures through the temporary table
// named in args.
std::string TRH_COLCONMGR::GetTextoRelBasesFGTS(const std::string& prColaboradores, int prOrdemImpressao,
                                                int prRefIni, int prRefFim, bool prPuxaFiliais, bool prColNenhum,
                                                TSituacaoFuncionario prSituacao, const std::string& prCentroCusto,
                                                const std::string& prSindicato, const std::string& prClasse,
                                                const std::string& prFuncao) {
    // The codes first: nothing is built from one that is no whole number.
    TAnuaisFGTSCodigos cod;
    // A refused code throws here, before GetSqlRelBasesFGTS has set the month or the DAO options,
    // so nothing needs to be undone. This also holds when only the empty columns are wanted.
    cod.Centro = AnuaisFGTSCodigo(prCentroCusto, "centro de custo");
    cod.Sindicato = AnuaisFGTSCodigo(prSindicato, "sindicato");
    cod.Classe = AnuaisFGTSCodigo(prClasse, "classe");
    cod.Funcao = AnuaisFGTSCodigo(prFuncao, "função");
    TReferencia_QEV ini(nullptr, prRefIni), fim(nullptr, prRefFim);

    // 1.
    const std::string col =
        Trim(prColaboradores).empty() ? "null"
                                      : QuotedStr(StrTran(UpperCase(prColaboradores), "BDCODCOL", "FOL.BDCODCOL"));
    const std::string args = QuotedStr("TMP_EMPRESAS_SELECT") + ", " + col + ", " + IntToStr(prRefIni) + ", " +
                             IntToStr(prRefFim) + ", " + (prPuxaFiliais ? "1" : "0") + ", null";
    // 2-3. The six branches: alias, procedure and the first of its pairs (four for the monthly and
    // complementary payrolls).
    struct TRamo { const char* Alias; const char* Proc; int Par; int Pares; };
    // Par and Pares count base and deposit pairs, not columns. The ranges 0-3, 4-7, 8, 9, 10 and
    // 11 cover the 12 pairs of kAnuaisFGTSColunas without overlap, so each amount column is fed by
    // exactly one branch. Reordering that array means changing these numbers too.
    const TRamo ramos[] = {{"FN", "SP_KRHF_DADOS_FGTS_FN", 0, 4},  {"FC", "SP_KRHF_DADOS_FGTS_FC", 4, 4},
                           {"S13", "SP_KRHF_DADOS_FGTS_13", 8, 1}, {"C13", "SP_KRHF_DADOS_FGTS_C13", 9, 1},
                           {"A13", "SP_KRHF_DADOS_FGTS_A13", 10, 1}, {"FE", "SP_KRHF_DADOS_FGTS_FER", 11, 1}};
    // The column names as the procedures return them, base at even and deposit at odd positions. A
    // branch with one pair uses just the first two.
    const char* const proprios[] = {"BDBFGTS", "BDFGTS", "BDBFGTS13", "BDFGTS13", "BDBFGTSRESC", "BDFGTSRESC",
                                    "BDBFGTS13RESC", "BDFGTS13RESC"};
    std::string uniao;
    for (const TRamo& r : ramos) {
        const std::string a = r.Alias;
        if (!uniao.empty()) uniao += " union all";
        uniao += " select " + a + ".BDCODEMP, " + a + ".BDCODCOL, " + a + ".BDREF, " + a + ".BDORDEM";
        // Each branch must return all 24 columns, with 0 in those of the others, for the union to
        // match. Example for FC and i = 11: par is 5, inside 4 to 7, and the index (5 - 4) * 2 + 1
        // = 3 gives FC.BDFGTS13 as BDVALORFGTS13FC. In the S13 branch the same i gives 0. The
        // limit 24 is the size of kAnuaisFGTSColunas and has to change with it, here and in the
        // loops below.
        for (int i = 0; i < 24; ++i) {
            const int par = i / 2;
            const bool proprio = par >= r.Par && par < r.Par + r.Pares;
            uniao += ", " + (proprio ? a + "." + proprios[(par - r.Par) * 2 + i % 2] : std::string("0")) + " as " +
                     kAnuaisFGTSColunas[i];
        }
        // The filters go into each branch and not around the union, because they use the branch's
        // own alias and its BDORDEM, which the grouping below no longer has.
        uniao += " from " + std::string(r.Proc) + "(" + args + ") " + a + AdicionaFiltros(cod, a);
    }
    // 4.
    std::string interno = " select T.BDCODEMP, T.BDCODCOL, T.BDREF, COLCAD.BDNOMCOL, COL.BDCPFCOL,";
    // The sum brings the branches together: an employee with a monthly row and a vacation row in
    // March gets one March row with both sets of amounts. The select list above already ends in a
    // comma, so the first column adds none.
    for (int i = 0; i < 24; ++i)
        interno += std::string(i ? "," : "") + " sum(T." + kAnuaisFGTSColunas[i] + ") as " + kAnuaisFGTSColunas[i];
    interno += " from (" + uniao + ") T"
               " join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = T.BDCODEMP and COL.BDCODCOL = T.BDCODCOL)"
               " left outer join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = T.BDCODEMP and COLCAD.BDCODCOL = "
               "T.BDCODCOL)"
               " group by T.BDCODEMP, T.BDCODCOL, T.BDREF, COLCAD.BDNOMCOL, COL.BDCPFCOL ";
    // 5.
    std::string s = "select T.BDCODEMP as BDCODFILIAL, " +
                    std::string(prPuxaFiliais ? "coalesce(EMP.BDCODMATRIZ,EMP.BDCODEMP)" : "T.BDCODEMP") +
                    " as BDCODEMP, EMP.BDCNPJEMP, EMPRESAS.BDNOMEMP, T.BDCODCOL, T.BDNOMCOL, T.BDCPFCOL, T.BDREF";
    std::string total;
    for (int i = 0; i < 24; ++i) {
        s += std::string(", T.") + kAnuaisFGTSColunas[i];
        // Odd positions are the deposits, so bases never enter the total. Position 3,
        // BDVALORFGTS13FN, is left out as well, though it has its own column: with BDVALORFGTSFN
        // 240, BDVALORFGTS13FN 80 and the rest 0, BDVALORTOTAL is 240.
        if (i % 2 == 1 && i != 3) total += std::string(total.empty() ? "" : " + ") + "T." + kAnuaisFGTSColunas[i];
    }
    // The two dates are literals, the same on each row, and mark the period: months 202301 to
    // 202303 give the first day of January and the last day of March. The situation filter below
    // gets the same two days in the month-first form used for SQL.
    s += ", (" + total + ") as BDVALORTOTAL, " + QuotedStr(ini.GetPriDiaToStr(DDMMYYYY_SEP)) + " as BDDATAINICIAL, " +
         QuotedStr(fim.GetUltDiaToStr(DDMMYYYY_SEP)) + " as BDDATAFINAL";
    s += " from (" + interno + ") t" +
         GetJoinFiltroColaboradores(prSituacao, ini.GetPriDiaToStr(MMDDYYYY_SEP), fim.GetUltDiaToStr(MMDDYYYY_SEP),
                                    "Filtro", "T", "", "", "") +
         " join TEMPRESAS EMP on (T.BDCODEMP = EMP.BDCODEMP) " +
         " left outer join VW_TEMPRESAS_REF EMPRESAS on (EMPRESAS.BDCODEMP = T.BDCODEMP) ";
    // No employee rows asked for: the columns without a row (an empty derived table is no statement).
    if (prColNenhum) {
        // Names and order must follow the normal select list above, so that whoever reads the data
        // set finds the same columns. RDB$DATABASE is Firebird's one-row system table, and 1 = 0
        // removes that row. The casts are needed because a bare null carries no useful type.
        std::string v = "select cast(null as integer) as BDCODFILIAL, cast(null as integer) as BDCODEMP, "
                        "cast(null as varchar(20)) as BDCNPJEMP, cast(null as varchar(100)) as BDNOMEMP, "
                        "cast(null as integer) as BDCODCOL, cast(null as varchar(100)) as BDNOMCOL, "
                        "cast(null as varchar(14)) as BDCPFCOL, cast(null as integer) as BDREF";
        for (const char* c : kAnuaisFGTSColunas) v += std::string(", cast(0 as numeric(18,2)) as ") + c;
        return v + ", cast(0 as numeric(18,2)) as BDVALORTOTAL, cast(null as varchar(10)) as BDDATAINICIAL, "
                   "cast(null as varchar(10)) as BDDATAFINAL from RDB$DATABASE where 1 = 0";
    }
    // 6.
    s += "order by BDCODEMP, T.BDREF, BDCODFILIAL,";
    // The employee code closes each variant, so people with the same name keep a fixed order.
    // BDCODEMP is the head office when branches are pulled in, which keeps a head office's
    // branches together within each month.
    s += prOrdemImpressao <= 0 ? "T.BDCODCOL " : prOrdemImpressao == 1 ? " T.BDNOMCOL, T.BDCODCOL " : " T.BDCPFCOL, T.BDCODCOL ";
    return s;
}

// Builds the text first, then sets the month and the option, and only then runs the statement. The
// months check receives the filled data set, so it has to come after CommandText.
bool TRH_COLCONMGR::GetSqlRelBasesFGTS(const std::string& prColaboradores, int prOrdemImpressao, int prRefIni,
                                       int prRefFim, bool prPuxaFiliais, bool prDetalhado, bool prColNenhum,
                                       TSituacaoFuncionario prSituacao, const std::string& prCentroCusto,
                                       const std::string& prSindicato, const std::string& prClasse,
                                       const std::string& prFuncao) {
    (void)prDetalhado;
    const std::string sql = GetTextoRelBasesFGTS(prColaboradores, prOrdemImpressao, prRefIni, prRefFim, prPuxaFiliais,
                                                 prColNenhum, prSituacao, prCentroCusto, prSindicato, prClasse,
                                                 prFuncao);
    // 7.
    if (IsProjectDebug()) SalvaTextoArquivoProjeto("relbasesFGTS.sql", sql);
    SetCompentencia(prRefFim);
    const TOpcaoDAO opcao = prPuxaFiliais ? todCarregarTMPEmpresasEFiliaisCommandText : todCarregarTMPEmpresasCommandText;
    // The option must be in the set while CommandText runs, since the statement names the
    // temporary company table. It is taken out again afterwards so that later statements on this
    // object do not run with it.
    OpcoesDAO().Include(opcao);
    try {
        CommandText(sql, 0, false);
    } catch (...) {
        // C++ has no finally, so the removal stands both here and after the block. The bare throw
        // passes the original exception on unchanged.
        OpcoesDAO().Exclude(opcao);
        throw;
    }
    OpcoesDAO().Exclude(opcao);
    // The months of the report stored in both forms, each counted in its whole form, are named.
    if (!prColNenhum) AvisaMesesEmDuasFormas(MesesEmDuasFormasDe(*GetInstanceFactory(), "BDCODEMP", "BDCODCOL", "BDREF"));
    // Goes back to the first row after the check above has worked with the same data set; Eof then
    // tells whether there are rows.
    First();
    return !Eof() && !prColNenhum;
}

}  // namespace ondrel
