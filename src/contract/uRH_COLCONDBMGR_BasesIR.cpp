// The income-tax (IRRF) bases report: per company, employee or autonomous worker, month and DARF
// receipt code, the bases and the tax withheld split by the kind of payment. The current builder
// reads the stored results through the SP_KRHF_DADOS_IR_* procedures and the autonomous workers'
// service payments; the older one reads the union view VW_UNION_BASES_IR.
#include <cctype>
#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"

namespace ondrel {

namespace {

// The months of the report and the texts of their first and last days.
struct TBasesIRPeriodo {
    // Months travel as plain integers of the form yyyymm (202305 is May 2023), so they compare and
    // sort correctly as numbers, both here and in the SQL text.
    int RefIni = 0, RefFim = 0;
    std::string PriDiaSQL, UltDiaSQL;     // mm/dd/yyyy, as the database reads them (unquoted)
    std::string PriDiaTela, UltDiaTela;   // dd/mm/yyyy, as the report shows them (unquoted)
};

// The first day comes from the first month and the last day from the last month, so both ends
// belong to the period. For 202301 to 202303 the SQL pair is 01/01/2023 and 03/31/2023, and the
// displayed pair is 01/01/2023 and 31/03/2023. Mixing up the two pairs would swap day and month in
// the date filters.
TBasesIRPeriodo BasesIRPeriodo(int prRefIni, int prRefFim) {
    TBasesIRPeriodo p;
    p.RefIni = prRefIni;
    p.RefFim = prRefFim;
    TReferencia_QEV ini(nullptr, prRefIni), fim(nullptr, prRefFim);
    p.PriDiaSQL = ini.GetPriDiaToStr(MMDDYYYY_SEP);
    p.UltDiaSQL = fim.GetUltDiaToStr(MMDDYYYY_SEP);
    p.PriDiaTela = ini.GetPriDiaToStr(DDMMYYYY_SEP);
    p.UltDiaTela = fim.GetUltDiaToStr(DDMMYYYY_SEP);
    return p;
}

// The month after prRef (December rolls to January of the next year).
int BasesIRMesSeguinte(int prRef) {
    // Adding 1 to the integer would turn 202312 into 202313, which is no month, so the step goes
    // through the reference class.
    TReferencia_QEV r(nullptr, prRef);
    r.IncMes();
    return r.GetReferencia();
}

// A cost-centre type code as the cost report hands it: a whole number, or refused.
std::string BasesIRCentroCusto(const std::string& prCentroCusto) {
    // The code enters the SQL unquoted, so only digits may pass: " 12 " gives "12", while "-5",
    // "1.5" and blank text raise the error. Nine digits at most keep the number within a 32-bit
    // integer. The cast matters because isdigit is undefined for negative char values, such as
    // accented letters where char is signed.
    std::string t = Trim(prCentroCusto);
    bool ok = !t.empty() && t.size() <= 9;
    for (char c : t) ok = ok && std::isdigit(static_cast<unsigned char>(c));
    if (!ok) throw EConvertError("Tipo de centro de custo inválido: '" + prCentroCusto + "'.");
    return t;
}

// The net base of a procedure row: taxable income less every deduction.
std::string BasesIRLiquida(const std::string& a) {
    // Each term has its own coalesce because a single null would make the whole subtraction null.
    // Income of 5000 with BDINSS 500, BDDEP 200 and the rest null gives 4300. The outer
    // parentheses let callers append a comparison such as "< 0".
    return "(coalesce(" + a + ".BDRENDTRIBUTAVEL, 0) - coalesce(" + a + ".BDINSS, 0) - coalesce(" + a +
           ".BDDEP, 0) - coalesce(" + a + ".BDPENJUD, 0) - coalesce(" + a + ".BDPENALIM, 0) - coalesce(" + a +
           ".BDPREVPRIV, 0))";
}

// What the builder needs of its arguments while it writes the branches.
struct TBasesIRContexto {
    // Held as text because it is written straight into the SQL, where it is compared with an
    // integer month column.
    std::string Limite;       // the threshold month of the gross base
    bool ComCodTer = false, RelConf = false, ComRetencao = false, PorCompetencia = false;
    std::string CentroCusto;  // checked code, or empty
    // Already rendered as an SQL argument list without parentheses. The branches append their own
    // extra arguments after it, so its order has to match the leading parameters of every
    // procedure called.
    std::string ArgsComuns;   // company, employee, first and last month, branch flag, registration
    std::string FlagPagto;    // "true" by payment month, "false" by competence

    // BASE(m): the net base before the threshold month, the taxable income from it on.
    std::string Base(const std::string& a, const std::string& prMes) const {
        // With the threshold 202305, a row of 202304 gets the net base and a row of 202305 the
        // full taxable income. The choice is made row by row inside the database, so one report
        // can span both rules.
        return "case when " + prMes + " < " + Limite + " then " + BasesIRLiquida(a) + " else coalesce(" + a +
               ".BDRENDTRIBUTAVEL, 0) end";
    }
    std::string Ir(const std::string& a) const { return "coalesce(" + a + ".BDIR, 0)"; }
};

// "case when A.BDTIPO in (kinds) then 0.0 else X end" and its converse.
std::string BasesIRZeroSe(const std::string& a, const std::string& prTipos, const std::string& prValor) {
    // Used with the same list of kinds, this and BasesIRSomenteSe split one amount between two
    // columns without losing it or counting it twice. A null BDTIPO matches no list, so its value
    // stays on this side. The literal is 0.0 rather than 0 to keep the column decimal.
    return "case when " + a + ".BDTIPO in (" + prTipos + ") then 0.0 else " + prValor + " end";
}
std::string BasesIRSomenteSe(const std::string& a, const std::string& prTipos, const std::string& prValor) {
    return "case when " + a + ".BDTIPO in (" + prTipos + ") then " + prValor + " else 0.0 end";
}

// The fourteen money columns of a branch, in the order of the report (the complementary pair
// follows with prRelConf).
struct TBasesIRColunas {
    // Everything starts at zero so that a branch sets only the columns it feeds. The others must
    // still be present, because "union all" matches columns by position and needs the same number
    // in each branch.
    std::string BaseFN = "0.0", IrFN = "0.0", BaseAD = "0.0", IrAD = "0.0", BaseFE = "0.0", IrFE = "0.0",
                Base13 = "0.0", Ir13 = "0.0", BasePLR = "0.0", IrPLR = "0.0", BaseResc = "0.0", IrResc = "0.0",
                BaseResc13 = "0.0", IrResc13 = "0.0", BaseCompl = "0.0", IrCompl = "0.0";
};

// One branch of the employee part: the select of company, employee, month, receipt code and money
// columns over prFonte, a procedure (or a grouped select of one) already under its alias a, with the joins of the
// receipt code looked up at prMesCad, the cost-centre join and the branch filter.
std::string BasesIRRamo(const TBasesIRContexto& c, const std::string& prFonte, const std::string& a,
                        const std::string& prMes, const std::string& prMesCad, const TBasesIRColunas& v,
                        const std::string& prCodRec, bool prJuntaCentro) {
    // The column order below is a contract shared by all the branches and read by name in the
    // outer sums. A column added here has to be added to those sums, and also to the autonomous
    // part if it is to reach the report.
    std::string s = " select " + a + ".BDCODEMP, " + a + ".BDCODCOL, ";
    // Employees have no autonomous worker code, so a constant 0 fills the column that the other
    // part of the union uses.
    if (c.ComCodTer) s += "0 as BDCODTER, ";
    s += prMes + " as BDREF, " + prCodRec + " as BDCODREC, " + v.BaseFN + " as BDBASEFN, " + v.IrFN + " as BDIRFN, " +
         v.BaseAD + " as BDBASEADSAL, " + v.IrAD + " as BDIRADSAL, " + v.BaseFE + " as BDBASEFERIAS, " + v.IrFE +
         " as BDIRFERIAS, " + v.Base13 + " as BDBASE13SAL, " + v.Ir13 + " as BDIR13SAL, " + v.BasePLR +
         " as BDBASEPLR, " + v.IrPLR + " as BDIRPLR, " + v.BaseResc + " as BDBASERESC, " + v.IrResc +
         " as BDVALORRESC, " + v.BaseResc13 + " as BDBASERESC13, " + v.IrResc13 + " as BDVALORRESC13";
    if (c.RelConf) s += ", " + v.BaseCompl + " as BDBASECOMPL, " + v.IrCompl + " as BDVALORCOMPL";
    // These joins are left outer so that an employee without a link, class or receipt code keeps
    // the amounts, with a null receipt code. CAD is the latest register record not after the
    // month: with records of 202201 and 202306, a row of 202305 reads the one of 202201.
    s += " from " + prFonte +
         " left outer join VW_KRH_EMP_TCOLCON_VINC VINC on (VINC.BDCODEMP = " + a + ".BDCODEMP and VINC.BDCODCOL = " +
         a + ".BDCODCOL)"
         " left outer join KRH_BASE_TCLASSE CLASSE on (CLASSE.BDCODCLA = VINC.BDCODCLA)"
         " left outer join TCODREC CODREC on (CODREC.BDCODREC = CLASSE.BDCODREC)"
         " left outer join KRH_EMP_TCOLCON_CAD CAD on (CAD.BDCODEMP = " + a + ".BDCODEMP and CAD.BDCODCOL = " + a +
         ".BDCODCOL and CAD.BDREFCOL = (select max(CADX.BDREFCOL) from KRH_EMP_TCOLCON_CAD CADX where CADX.BDCODEMP = " +
         a + ".BDCODEMP and CADX.BDCODCOL = " + a + ".BDCODCOL and CADX.BDREFCOL <= " + prMesCad + "))";
    // The match includes BDORDEM, so a source used with a cost centre has to expose that column.
    // BasesIRAgrupado keeps it among its grouping keys for this reason.
    if (prJuntaCentro && !c.CentroCusto.empty())
        s += " join KRHF_EMP_TPREPFN CC on (CC.BDCODEMP = " + a + ".BDCODEMP and CC.BDCODCOL = " + a +
             ".BDCODCOL and CC.BDORDEM = " + a + ".BDORDEM)";
    // The where clause is written only without ComCodTer. Without it, kinds from 9000 up never
    // reach the sums, so 9001, 9002, 9011 and 9012 in the lists of the branches matter only when
    // ComCodTer is set.
    if (!c.ComCodTer) {
        s += " where " + a + ".BDTIPO < 9000";
        if (c.ComRetencao) s += " and " + a + ".BDIR > 0";
        if (prJuntaCentro && !c.CentroCusto.empty()) s += " and CC.BDCODTPCC = " + c.CentroCusto;
    }
    return s;
}

// The aliases CAD, CLASSE and CODREC are those joined by BasesIRRamo, so this text is valid only
// inside a branch. When there is no register record the country is null, the test is not true and
// the code falls to CODREC.BDCODREC.
const char* const kBasesIRCodRec = "case when (CAD.BDCODPAISRES <> 30) then CLASSE.BDCODRECESTR else CODREC.BDCODREC end";

// The inner select that groups a procedure's rows per company, employee, month, order and kind
// (and worker code, for the 13th salary of intermittent work with prComCodTer).
std::string BasesIRAgrupado(const TBasesIRContexto& c, const std::string& prChamada, bool prComTer) {
    // Whichever month is chosen, it leaves under the alias BDREF. That is why the branches over
    // this select read BDREF in both modes and need no test of their own.
    std::string mes = c.PorCompetencia ? "X.BDREF" : "X.BDREFPAG";
    std::string ter = prComTer ? "X.BDCODTER, " : "";
    // BDDEP takes the maximum while the rest is summed, so a deduction repeated on several rows of
    // a group counts once. Two rows with income 1000 and BDDEP 200 give 2000 and 200, not 2000 and
    // 400. Every plain column selected here must also stand in the group by.
    return "(select X.BDCODEMP, X.BDCODCOL, " + ter + mes + " as BDREF, X.BDORDEM, X.BDTIPO, "
           "sum(X.BDRENDTRIBUTAVEL) as BDRENDTRIBUTAVEL, sum(X.BDINSS) as BDINSS, max(X.BDDEP) as BDDEP, "
           "sum(X.BDPENJUD) as BDPENJUD, sum(X.BDPENALIM) as BDPENALIM, sum(X.BDPREVPRIV) as BDPREVPRIV, "
           "sum(X.BDIR) as BDIR from " + prChamada + " X group by X.BDCODEMP, X.BDCODCOL, " + ter + mes +
           ", X.BDORDEM, X.BDTIPO)";
}

// The ten branches of the employee part, joined by "union all".
std::string BasesIRParteColaboradores(const TBasesIRContexto& c) {
    const std::string& args = c.ArgsComuns;
    const std::string pag = c.FlagPagto;
    std::vector<std::string> ramos;
    // Monthly payroll.
    {
        const std::string a = "FN", m = "FN.BDREFPAG";
        TBasesIRColunas v;
        // Kinds 100 and 9001 move to the settlement columns and kind 4 to the vacation columns.
        // Kind 3 is zeroed here and has no other column in this branch, so its amounts do not
        // appear.
        v.BaseFN = BasesIRZeroSe(a, "100, 9001, 3, 4", c.Base(a, m));
        v.IrFN = BasesIRZeroSe(a, "100, 9001, 3, 4", c.Ir(a));
        // Vacation amounts of kind 4 take the taxable income as it is, without the threshold rule
        // of Base. A null is left alone because the outer sum ignores it.
        v.BaseFE = BasesIRSomenteSe(a, "4", a + ".BDRENDTRIBUTAVEL");
        v.IrFE = BasesIRSomenteSe(a, "4", a + ".BDIR");
        v.BaseResc = BasesIRSomenteSe(a, "100, 101, 9001, 9002", c.Base(a, m));
        v.IrResc = BasesIRSomenteSe(a, "100, 9001", c.Ir(a));
        ramos.push_back(BasesIRRamo(c, "SP_KRHF_DADOS_IR_FN(" + args + ", 0, 0, " +
                                            (c.CentroCusto.empty() ? "0" : "1") + ", " + pag + ") FN",
                                    a, m, m, v, kBasesIRCodRec, true));
    }
    // Intermittent payroll, grouped; by REF.
    {
        const std::string a = "FN", m = "FN.BDREF";
        TBasesIRColunas v;
        std::string liquida = BasesIRLiquida(a);
        // The order of the tests matters, since the first match wins: settlement kinds leave
        // first, then a negative net base becomes zero, and only then does the threshold apply.
        // Income 1000 with deductions of 1200 gives 0 in any month, even from the threshold on,
        // where Base alone would give 1000. The tax is not cut in the same way.
        v.BaseFN = "case when " + a + ".BDTIPO in (100, 9001) then 0.0 when " + liquida + " < 0 then 0.0 else " +
                   c.Base(a, m) + " end";
        v.IrFN = BasesIRZeroSe(a, "100, 9001", c.Ir(a));
        v.BaseResc = BasesIRSomenteSe(a, "100, 101, 9001, 9002", c.Base(a, m));
        v.IrResc = BasesIRSomenteSe(a, "100, 9001", c.Ir(a));
        ramos.push_back(BasesIRRamo(c, BasesIRAgrupado(c, "SP_KRHF_DADOS_IR_INT(" + args + ", 0, 0, 1, " + pag + ")",
                                                       false) + " FN",
                                    a, m, m, v, kBasesIRCodRec, true));
    }
    // Complementary payroll.
    {
        const std::string a = "FC", m = "FC.BDREFPAG";
        TBasesIRColunas v;
        std::string base = BasesIRZeroSe(a, "110, 9011, 3, 4", c.Base(a, m));
        std::string ir = BasesIRZeroSe(a, "110, 9011, 3, 4", c.Ir(a));
        // The complementary amounts have their own pair of columns only with RelConf. Otherwise
        // they join the monthly payroll columns, because the branch then has no BDBASECOMPL or
        // BDVALORCOMPL to carry them.
        if (c.RelConf) {
            v.BaseCompl = base;
            v.IrCompl = ir;
        } else {
            v.BaseFN = base;
            v.IrFN = ir;
        }
        v.BaseFE = BasesIRSomenteSe(a, "4", a + ".BDRENDTRIBUTAVEL");
        v.IrFE = BasesIRSomenteSe(a, "4", a + ".BDIR");
        v.BaseResc = BasesIRSomenteSe(a, "110, 9011", c.Base(a, m));
        v.IrResc = BasesIRSomenteSe(a, "110, 9011", c.Ir(a));
        ramos.push_back(BasesIRRamo(c, "SP_KRHF_DADOS_IR_FC(" + args + ", 0, 0, 0, " + pag + ") FC", a, m, m, v,
                                    kBasesIRCodRec, true));
    }
    // Salary advance.
    {
        const std::string a = "AD", m = "AD.BDREFPAG";
        TBasesIRColunas v;
        // No split by kind here: every row the procedure returns belongs to the advance columns.
        v.BaseAD = c.Base(a, m);
        v.IrAD = c.Ir(a);
        ramos.push_back(BasesIRRamo(c, "SP_KRHF_DADOS_IR_AD(" + args + ", " + pag + ") AD", a, m, m, v, kBasesIRCodRec,
                                    true));
    }
    // Vacations: always by payment month.
    {
        const std::string a = "FE", m = "FE.BDREFPAG";
        TBasesIRColunas v;
        v.BaseFE = c.Base(a, m);
        v.IrFE = c.Ir(a);
        // The literal true stands where other branches pass the payment flag, so the choice of
        // competence does not change what this procedure is asked for.
        ramos.push_back(BasesIRRamo(c, "SP_KRHF_DADOS_IR_FE(" + args + ", 0, true) FE", a, m, m, v, kBasesIRCodRec, true));
    }
    // 13th salary; by REF.
    {
        // This source is not grouped, so no alias hides the difference and the month column is
        // chosen here, by the same rule as in BasesIRAgrupado.
        const std::string a = "S13", m = c.PorCompetencia ? "S13.BDREF" : "S13.BDREFPAG";
        TBasesIRColunas v;
        v.Base13 = BasesIRZeroSe(a, "101, 111, 9002, 9012", c.Base(a, m));
        v.Ir13 = BasesIRZeroSe(a, "101, 111, 9002, 9012", c.Ir(a));
        v.BaseResc13 = BasesIRSomenteSe(a, "101, 111, 9002, 9012", c.Base(a, m));
        v.IrResc13 = BasesIRSomenteSe(a, "101, 111, 9002, 9012", c.Ir(a));
        ramos.push_back(BasesIRRamo(c, "SP_KRHF_DADOS_IR_13(" + args + ", " + pag + ") S13", a, m, m, v, kBasesIRCodRec,
                                    true));
    }
    // 13th salary of intermittent work, grouped; by REF.
    {
        const std::string a = "S13", m = "S13.BDREF";
        TBasesIRColunas v;
        std::string liquida = BasesIRLiquida(a);
        // Same cut of a negative net base as in the intermittent payroll, after the settlement
        // kinds have left for the BDBASERESC13 pair.
        v.Base13 = "case when " + a + ".BDTIPO in (9002, 9012) then 0.0 when " + liquida + " < 0 then 0.0 else " +
                   c.Base(a, m) + " end";
        v.Ir13 = BasesIRZeroSe(a, "9002, 9012", c.Ir(a));
        v.BaseResc13 = BasesIRSomenteSe(a, "9002, 9012", c.Base(a, m));
        v.IrResc13 = BasesIRSomenteSe(a, "9002, 9012", c.Ir(a));
        // With ComCodTer the worker code makes the groups finer, so the maximum of BDDEP is taken
        // per worker code. The code itself goes no further, as BasesIRRamo writes 0 in that
        // column.
        ramos.push_back(BasesIRRamo(c, BasesIRAgrupado(c, "SP_KRHF_DADOS_IR_INT13(" + args + ", 1, " + pag + ")",
                                                       c.ComCodTer) + " S13",
                                    a, m, m, v, kBasesIRCodRec, true));
    }
    // Complement of the 13th salary.
    {
        const std::string a = "C13", m = "C13.BDREFPAG";
        TBasesIRColunas v;
        v.Base13 = c.Base(a, m);
        v.Ir13 = c.Ir(a);
        ramos.push_back(BasesIRRamo(c, "SP_KRHF_DADOS_IR_C13(" + args + ", " + pag + ") C13", a, m, m, v, kBasesIRCodRec,
                                    true));
    }
    // Separate payrolls; profit sharing (calculation type 7) under its own receipt code.
    {
        const std::string a = "FA", m = "FA.BDREFPAG";
        TBasesIRColunas v;
        v.BasePLR = c.Base(a, m);
        v.IrPLR = c.Ir(a);
        // The source text may carry a join of its own because BasesIRRamo puts its joins after it.
        // This one is inner, so a row whose calculation type is not in the table is left out. All
        // amounts of the branch go to the profit-sharing columns, whatever the type; only the
        // receipt code differs.
        ramos.push_back(BasesIRRamo(c,
                                    "SP_KRHF_DADOS_IR_FA(" + args + ", 0, 0, " + pag +
                                        ") FA join KRH_BASE_TTIPOCALCAVUL TPA on (TPA.BDCODTCA = FA.BDCODTCA)",
                                    a, m, m, v,
                                    std::string("case when TPA.BDCODCTP = 7 then 3562 else ") + kBasesIRCodRec + " end",
                                    true));
    }
    // Complementary payroll of intermittent work: no cost centre.
    {
        const std::string a = "FCI", m = "FCI.BDREFPAG";
        TBasesIRColunas v;
        std::string base = BasesIRZeroSe(a, "110, 9011", c.Base(a, m));
        std::string ir = BasesIRZeroSe(a, "110, 9011", c.Ir(a));
        if (c.RelConf) {
            v.BaseCompl = base;
            v.IrCompl = ir;
        } else {
            v.BaseFN = base;
            v.IrFN = ir;
        }
        v.BaseResc = BasesIRSomenteSe(a, "110, 9011", c.Base(a, m));
        v.IrResc = BasesIRSomenteSe(a, "110, 9011", c.Ir(a));
        // The context is constant, so a copy loses the cost centre. BasesIRRamo needs both a code
        // and prJuntaCentro to write the join and the filter, and this call gives neither.
        TBasesIRContexto semCentro = c;
        semCentro.CentroCusto.clear();
        ramos.push_back(BasesIRRamo(semCentro, "SP_KRHF_DADOS_IR_FC_INT(" + args + ", 0, 0, 0, " + pag + ") FCI", a, m, m,
                                    v, kBasesIRCodRec, false));
    }
    // It has to be "union all": a plain union would drop equal rows, and two branches or two
    // payments with the same values must both count in the sums.
    std::string s;
    for (size_t i = 0; i < ramos.size(); ++i) s += (i ? " union all " : "") + ramos[i];
    return s;
}

}  // namespace

// Only builds the text; GetSqlRelBasesIRRFNovo runs it. An employee part (BDTIPOCOL 0) and an
// autonomous part (BDTIPOCOL 1) with matching columns are united, then wrapped in a select that
// adds company data, total, filters and order. The company, employee, worker, union and join
// arguments are pieces of SQL placed into the text, so they must fit the aliases used here.
std::string TRH_COLCONMGR::GetTextoRelBasesIRRFNovo(
    int prOrdemImpressao, const std::string& prColaboradores, int prRefIni, int prRefFim, bool prColNenhum,
    bool prAutNenhum, TSituacaoFuncionario prSituacao, bool prComRetencao, bool prPuxaFiliais,
    const std::string& prAutonomos, bool prDetalhado, const std::string& prCentroCusto, const std::string& prJoinCol,
    const std::string& prEmpresas, const std::string& prSind, bool prComCodTer, bool prBasePorCompetenciaFolha,
    bool prRelConf, int* prRefFimUsada) const {
    // Checked first: nothing is built from a code that is no whole number.
    std::string centro = Trim(prCentroCusto).empty() ? "" : BasesIRCentroCusto(prCentroCusto);

    // 1. Period: by competence, the competence's payments reach into the following month.
    if (prBasePorCompetenciaFolha) prRefFim = BasesIRMesSeguinte(prRefIni);
    // By competence the given last month is ignored: a report of 202312 reads up to 202401. The
    // caller gets the month really used through this optional pointer, because the text alone
    // would not tell it.
    if (prRefFimUsada) *prRefFimUsada = prRefFim;
    const TBasesIRPeriodo per = BasesIRPeriodo(prRefIni, prRefFim);
    // True when this object belongs to another manager of the same class. In that case the text
    // for an empty company condition does not name TMP_EMPRESAS_SELECT, and GetSqlRelBasesIRRFNovo
    // does not ask for it to be loaded.
    const bool donoColCon = dynamic_cast<TRH_COLCONMGR*>(Owner()) != nullptr;

    // 2-3. Threshold and the procedures' arguments.
    TBasesIRContexto c;
    // 190001 lies before any month of a real report, so with prRelConf Base yields the taxable
    // income for every month. Otherwise the change takes place at 202305.
    c.Limite = prRelConf ? "190001" : "202305";
    c.ComCodTer = prComCodTer;
    c.RelConf = prRelConf;
    c.ComRetencao = prComRetencao;
    c.PorCompetencia = prBasePorCompetenciaFolha;
    c.CentroCusto = centro;
    c.FlagPagto = prBasePorCompetenciaFolha ? "false" : "true";
    std::string empresas = prEmpresas;
    // Only a condition without any dot gets the prefix: "BDCODEMP = 5" becomes "FOL.BDCODEMP = 5",
    // while one that is already qualified stays as it is. The prefix goes in front of the whole
    // text, so it reaches only the first column named.
    if ((prBasePorCompetenciaFolha || prRelConf) && !empresas.empty() && empresas.find('.') == std::string::npos)
        empresas = "FOL." + empresas;
    // The condition is passed to the procedures as a string value, hence the quoting, which also
    // takes care of quotes inside it. Without a condition the argument is the name of the
    // selected-companies table, or an empty string for an owned object.
    std::string argEmp = !empresas.empty() ? QuotedStr(empresas) : (donoColCon ? "''" : QuotedStr("TMP_EMPRESAS_SELECT"));
    std::string argCol = "null";
    // "BDCODCOL in (3, 7)" is passed as "FOL.BDCODCOL in (3, 7)". With branches the column keeps
    // its name and only the marker BDNAOTEMCOLABORADOR is replaced. Upper-casing covers the whole
    // condition, including any text values in it.
    if (!prColaboradores.empty())
        argCol = QuotedStr(prPuxaFiliais ? StrTran(UpperCase(prColaboradores), "BDNAOTEMCOLABORADOR", "FO.BDCODCOL is null")
                                         : StrTran(UpperCase(prColaboradores), "BDCODCOL", "FOL.BDCODCOL"));
    c.ArgsComuns = argEmp + ", " + argCol + ", " + IntToStr(prRefIni) + ", " + IntToStr(prRefFim) + ", " +
                   (prPuxaFiliais ? "1" : "0") + ", null";

    // Goes into both the select list and the group by of the employee part, which have to agree.
    const std::string ter = prComCodTer ? "T.BDCODTER, " : "";
    // The employee part is written when employees are wanted, and also when neither part is,
    // because the report still needs its columns. In that last case "select first 0" keeps the
    // shape and returns no row. With only prColNenhum set, the autonomous part stands alone.
    std::string partes;
    // 5-7. Employee part.
    if (!prColNenhum || prAutNenhum) {
        // The branches give one row per payment source, and these sums fold them into one row per
        // company, employee, month and receipt code. The order must match the autonomous select,
        // where the complementary pair also comes after BDTIPOCOL.
        std::string somas =
            "sum(T.BDBASEFN) as BDBASEFN, sum(T.BDIRFN) as BDIRFN, sum(T.BDBASEADSAL) as BDBASEADSAL, "
            "sum(T.BDIRADSAL) as BDIRADSAL, sum(T.BDBASEFERIAS) as BDBASEFERIAS, sum(T.BDIRFERIAS) as BDIRFERIAS, "
            "sum(T.BDBASE13SAL) as BDBASE13SAL, sum(T.BDIR13SAL) as BDIR13SAL, sum(T.BDBASEPLR) as BDBASEPLR, "
            "sum(T.BDIRPLR) as BDIRPLR, sum(T.BDBASERESC) as BDBASERESC, sum(T.BDVALORRESC) as BDVALORRESC, "
            "sum(T.BDBASERESC13) as BDBASERESC13, sum(T.BDVALORRESC13) as BDVALORRESC13, 0 as BDTIPOCOL";
        if (prRelConf) somas += ", sum(T.BDBASECOMPL) as BDBASECOMPL, sum(T.BDVALORCOMPL) as BDVALORCOMPL";
        // The sums are taken after the joins, so a join that matched two rows for one row of T
        // would double the amounts. That holds for prJoinCol too, which may use the aliases T, COL
        // and COLCAD.
        partes = "select T.BDCODEMP, T.BDCODCOL, " + ter + "T.BDREF, COLCAD.BDNOMCOL, COL.BDCPFCOL, T.BDCODREC, " +
                 somas + " from (" + BasesIRParteColaboradores(c) + ") T " +
                 GetJoinFiltroColaboradores(prSituacao, per.PriDiaSQL, per.UltDiaSQL, "Filtro", "T", "", "", "") +
                 " join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = T.BDCODEMP and COL.BDCODCOL = T.BDCODCOL)"
                 " left outer join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = T.BDCODEMP and COLCAD.BDCODCOL = "
                 "T.BDCODCOL) " +
                 prJoinCol + " group by T.BDCODEMP, T.BDCODCOL, " + ter +
                 "T.BDREF, COLCAD.BDNOMCOL, COL.BDCPFCOL, T.BDCODREC";
        // Neither part asked for: the columns without a row.
        if (prColNenhum) partes = "select first 0 * from (" + partes + ") VAZIO";
    }
    // 8. Autonomous part.
    if (!prAutNenhum) {
        if (!partes.empty()) partes += " union all ";
        // Without prComCodTer the worker code takes the place of the employee code, and BDTIPOCOL
        // is what tells the two apart. With it, BDCODCOL is 0 and the worker has a column of its
        // own, in the same position as in the employee part.
        std::string cod = prComCodTer ? "0 as BDCODCOL, calc_terc.BDCODTER as bdcodter, "
                                      : "calc_terc.BDCODTER as BDCODCOL, ";
        // By competence the month comes from the service's payment date: 15 June 2023 gives 2023 *
        // 100 + 6 = 202306, the same form as the other months.
        std::string mes = prBasePorCompetenciaFolha
                              ? "extract(year from serv.BDDATAPAGSERV) * 100 + extract(month from serv.BDDATAPAGSERV)"
                              : "calc_terc.BDREFIRRFESOCIAL";
        std::string fonte;
        // All three sources keep the alias calc_terc, so the rest of the select does not change.
        // The first two limit the companies through the selected-companies table. The last reads
        // the whole table, and a company condition, if given, is applied by the outer select.
        if (prPuxaFiliais)
            fonte = " from TMP_EMPRESAS_SELECT EMP join KRHF_BASE_CALC_TERC calc_terc on (calc_terc.BDCODEMP = EMP.BDCODEMP)";
        else if (empresas.empty() && !donoColCon)
            fonte = " from KRHF_BASE_CALC_TERC calc_terc join TMP_EMPRESAS_SELECT EMPSEL on (EMPSEL.BDCODEMP = "
                    "calc_terc.BDCODEMP)";
        else
            fonte = " from KRHF_BASE_CALC_TERC calc_terc";
        // The receipt code follows the worker's latest country record up to the month, with 30
        // assumed when there is none. The base adds items of type 0, subtracts those of type 1,
        // counts only items whose version in force has BDIRVER above 0, and then adds BDVALORINSS.
        // Items of 3000 (type 0) and 200 (type 1) with 300 of BDVALORINSS give 3100. The inner
        // coalesce turns a service without such items into 0 instead of null.
        partes +=
            "select calc_terc.BDCODEMP, " + cod + mes +
            " as BDREF, TERC.BDNOMETER as BDNOMCOL, TER.BDCGCTER as BDCPFCOL, "
            "case when (coalesce((select first 1 TREF.BDCODPAISRES from TTERCEIRO_REF TREF where TREF.BDCODTER = "
            "calc_terc.BDCODTER and TREF.BDREFEMP <= calc_terc.BDREFIRRFESOCIAL order by TREF.BDREFEMP desc), 30) <> 30) "
            "then CLASSE.BDCODRECESTR else CODREC.BDCODREC end as BDCODREC, "
            "coalesce((select sum(case VR.BDTIPOCODVER when 0 then SERV.BDVALOR when 1 then -SERV.BDVALOR else 0 end) "
            "from KRHF_BASE_ITEMS_CALCTERC SERV join KRH_BASE_TVERBAS_REF VR on (VR.BDCODVER = SERV.BDCODVER and "
            "VR.BDREFVER = (select max(VRX.BDREFVER) from KRH_BASE_TVERBAS_REF VRX where VRX.BDCODVER = SERV.BDCODVER "
            "and VRX.BDREFVER <= calc_terc.BDREFIRSERV)) where SERV.BDCODEMP = calc_terc.BDCODEMP and SERV.BDCODTER = "
            "calc_terc.BDCODTER and SERV.BDCODSERV = calc_terc.BDCODSERV and VR.BDIRVER > 0), 0) + "
            "coalesce(calc_terc.BDVALORINSS, 0) as BDBASEFN, calc_terc.bdvalorir as BDIRFN, 0.0 as BDBASEADSAL, "
            "0.0 as BDIRADSAL, 0.0 as BDBASEFERIAS, 0.0 as BDIRFERIAS, 0.0 as BDBASE13SAL, 0.0 as BDIR13SAL, "
            "0.0 as BDBASEPLR, 0.0 as BDIRPLR, 0.0 as BDBASERESC, 0.0 as BDVALORRESC, 0.0 as BDBASERESC13, "
            "0.0 as BDVALORRESC13, 1 as BDTIPOCOL" +
            std::string(prRelConf ? ", 0.0 as BDBASECOMPL, 0.0 as BDVALORCOMPL" : "") + fonte +
            " join KRH_BASE_TSERVTERC serv on (serv.BDCODEMP = calc_terc.BDCODEMP and serv.BDCODTER = calc_terc.BDCODTER "
            "and serv.BDCODSERV = calc_terc.BDCODSERV)"
            " join TTERCEIRO TER on (TER.BDCODTER = calc_terc.BDCODTER)"
            " left outer join VW_TTERCEIRO TERC on (TERC.BDCODTER = calc_terc.BDCODTER)"
            " left outer join VW_KRH_BASE_TTERC_VINC VINC on (VINC.bdcodcol = calc_terc.BDCODTER)"
            " left outer join KRH_BASE_TCLASSE CLASSE on (CLASSE.BDCODCLA = VINC.BDCODCLA)"
            " left outer join TCODREC CODREC on (CODREC.BDCODREC = CLASSE.BDCODREC)"
            " left outer join VW_TEMPRESAS_REF EMPTER on (EMPTER.BDCODEMP = calc_terc.BDCODEMP)"
            " where calc_terc.BDDATAIRRFESOCIAL between " + QuotedStr(per.PriDiaSQL) + " and " +
            QuotedStr(per.UltDiaSQL);
        // A null tax fails this test as well, so services without a stored tax drop out together
        // with those at zero.
        if (prComRetencao) partes += " and calc_terc.bdvalorir > 0";
        // The column needs its alias because several joined tables also have a BDCODTER, and a
        // bare name would be ambiguous.
        if (!prAutonomos.empty())
            partes += " and " + StrTran(UpperCase(prAutonomos), "BDCODTER", "calc_terc.BDCODTER");
    }

    // 9. Outer select.
    std::string sql =
        "select t.BDCODEMP as bdcodfilial, " +
        std::string(prPuxaFiliais ? "coalesce(emp.bdcodmatriz,emp.bdcodemp)" : "t.BDCODEMP") +
        " as BDCODEMP, emp.bdcnpjemp, EMPRESAS.bdnomemp, t.bdcodcol, " + (prComCodTer ? "t.bdcodter, " : "") +
        "t.bdnomcol, t.bdcpfcol, t.bdref, t.bdcodrec, t.bdbasefn, t.BDIRFN, t.BDBASEADSAL, t.BDIRADSAL, "
        "t.BDBASEFERIAS, t.BDIRFERIAS, t.BDBASE13SAL, t.BDIR13SAL, t.BDBASEPLR, t.BDIRPLR, 0.0 as BASEALUGUEL, "
        "0.0 as BDIRALUGUEL, t.bdbaseresc, t.bdvalorresc, t.bdbaseresc13, t.bdvalorresc13, "
        "(t.BDIRFN + t.BDIRADSAL + t.BDIRFERIAS + t.BDIR13SAL + t.BDIRPLR + t.bdvalorresc + t.bdvalorresc13) as BDTOTAL, " +
        QuotedStr(per.PriDiaTela) + " as BDDATAINICIAL, " + QuotedStr(per.UltDiaTela) + " as BDDATAFINAL, t.BDTIPOCOL" +
        (prRelConf ? ", t.BDBASECOMPL, t.BDVALORCOMPL" : "") + " from (" + partes + ") t" +
        " join tempresas emp on (emp.bdcodemp = t.bdcodemp)"
        " join vw_tempresas_ref EMPRESAS on (EMPRESAS.bdcodemp = t.bdcodemp)";
    // The link record is the latest one up to the first month of the report, not up to each row's
    // own month. The join is inner, so a row without a matching record, autonomous ones included,
    // leaves the report when a union condition is given.
    if (!prSind.empty())
        sql += " join KRH_EMP_TCOL_VINC S on (S.BDCODEMP = t.BDCODEMP and S.BDCODCOL = t.BDCODCOL and S.BDREFCOL = "
               "(select max(SX.BDREFCOL) from KRH_EMP_TCOL_VINC SX where SX.BDCODEMP = t.BDCODEMP and SX.BDCODCOL = "
               "t.BDCODCOL and SX.BDREFCOL <= " + IntToStr(prRefIni) + ") and " + prSind + ")";
    // The company condition was written for the procedures' alias FOL, which does not exist in
    // this select, so "FOL.BDCODEMP = 5" is turned into "EMP.BDCODEMP = 5".
    std::string onde;
    // A bare company column would name three relations of this select: it reads the company's.
    if (!empresas.empty()) AddCondWhere(onde, QualificaCampoExterno(StrTran(empresas, "FOL.", "EMP."), "BDCODEMP", "EMP.BDCODEMP"));
    // The period was widened by one month to reach later payments, so rows of that extra month are
    // cut here. For 202312 the parts read up to 202401, but only BDREF 202312 remains.
    if (prBasePorCompetenciaFolha) AddCondWhere(onde, "T.BDREF = " + IntToStr(prRefIni));
    if (!onde.empty()) sql += " " + onde;

    // 10. Order.
    sql += " order by t.bdcodemp, t.BDREF, bdcodfilial, " + std::string(prDetalhado ? "T.BDCODREC" : "T.BDTIPOCOL");
    // Names can repeat, so the employee code follows as a tie-break and keeps the order of the
    // rows stable.
    if (prOrdemImpressao <= 0)
        sql += ", t.BDCODCOL";
    else if (prOrdemImpressao == 1)
        sql += ", t.bdnomcol, t.BDCODCOL";
    else
        sql += ", t.bdcpfcol, t.BDCODCOL";
    // With a separate worker code every autonomous row has BDCODCOL 0, so this column is what
    // finally orders them.
    if (prComCodTer) sql += ", t.BDCODTER";
    return sql;
}

// Builds the statement, runs it on this object and returns whether it has any row. An invalid cost
// centre raises its error in the builder, before the competence, the options or the open data are
// touched.
bool TRH_COLCONMGR::GetSqlRelBasesIRRFNovo(int prOrdemImpressao, const std::string& prColaboradores, int prRefIni,
                                           int prRefFim, bool prColNenhum, bool prAutNenhum,
                                           TSituacaoFuncionario prSituacao, bool prComRetencao, bool prPuxaFiliais,
                                           const std::string& prAutonomos, bool prDetalhado,
                                           const std::string& prCentroCusto, const std::string& prJoinCol,
                                           const std::string& prEmpresas, const std::string& prSind,
                                           bool prComCodTer, bool prBasePorCompetenciaFolha, bool prRelConf) {
    // Starts as the requested month and is overwritten by the builder, which may move it to the
    // month after prRefIni.
    int refFim = prRefFim;
    std::string sql = GetTextoRelBasesIRRFNovo(prOrdemImpressao, prColaboradores, prRefIni, prRefFim, prColNenhum,
                                               prAutNenhum, prSituacao, prComRetencao, prPuxaFiliais, prAutonomos,
                                               prDetalhado, prCentroCusto, prJoinCol, prEmpresas, prSind, prComCodTer,
                                               prBasePorCompetenciaFolha, prRelConf, &refFim);
    // 11.
    if (IsProjectDebug()) SalvaTextoArquivoProjeto("relanual.sql", sql);
    // Takes the month the builder used, not the one requested: by competence, a report of 202312
    // sets 202401 here.
    SetCompentencia(refFim);
    const bool semEmpresa = prEmpresas.empty();
    // The same test as donoColCon in the builder. The two must stay in step, or the text would
    // join a selected-companies table that nobody asked to be filled.
    const bool carrega = semEmpresa && dynamic_cast<TRH_COLCONMGR*>(Owner()) == nullptr;
    const TOpcaoDAO opcao = prPuxaFiliais ? todCarregarTMPEmpresasEFiliaisCommandText : todCarregarTMPEmpresasCommandText;
    // The option has to be in place before CommandText, since the statement reads the table while
    // it runs.
    if (carrega) OpcoesDAO().Include(opcao);
    try {
        CommandText(sql, 0, false);
    } catch (...) {
        // The option is taken out on the failing path as well, otherwise it would still apply to
        // the next command of this object. The bare throw then passes on the original exception.
        if (semEmpresa) OpcoesDAO().Exclude(opcao);
        throw;
    }
    if (semEmpresa) OpcoesDAO().Exclude(opcao);
    return !IsEmpty();
}

// The older text, one row per company, employee and month, without receipt code or autonomous
// part. An employee condition is used only beside a company condition. Order 0 or less sorts by
// employee code; any other value sorts by name, with the code as tie-break.
std::string TRH_COLCONMGR::GetTextoRelBasesIRRF(int prOrdemImpressao, const std::string& prEmpresas,
                                                const std::string& prColaboradores, int prRefIni, int prRefFim,
                                                TSituacaoFuncionario prSituacao, bool prComRetencao) {
    const TBasesIRPeriodo per = BasesIRPeriodo(prRefIni, prRefFim);
    // The conditions name the bare columns; the view's are meant (the joins carry them too).
    std::string filtro = QualificaCampoExterno(prEmpresas, "BDCODEMP", "T.BDCODEMP");
    if (!prEmpresas.empty() && !prColaboradores.empty())
        filtro += " and " + QualificaCampoExterno(prColaboradores, "BDCODCOL", "T.BDCODCOL");
    if (!filtro.empty()) filtro += " and ";
    // The period is part of every filter, so the where clause is never empty, even without company
    // or employee conditions.
    filtro += " t.bdref >= " + IntToStr(prRefIni) + " and t.bdref <= " + IntToStr(prRefFim);
    // Tested on each row of the view before grouping, and on the sum of the taxes: 50 in one
    // column and -50 in another count as no tax. A null in any of the columns makes the sum null
    // and drops the row.
    if (prComRetencao)
        filtro += " and T.BDIRFN + T.BDIRFC + T.BDIR13SAL + T.BDIR13SALC + T.BDIRFERIAS + T.BDIRPLR + T.BDIRALUGUEL + "
                  "T.BDIRADSAL <> 0 ";
    // BDBASEFN and BDIRFN already include the complementary payroll, which is also shown apart;
    // the 13th salary works the same way. Bases of 3000 and 500 give BDBASEFN 3500 and BDBASEFC
    // 500, so the two must not be added again. BDTOTAL is built from the view's own columns and
    // counts each tax once.
    return "select T.BDCODEMP, EMPRESAS.BDNOMEMP, T.BDCODCOL, COLCAD.BDNOMCOL, T.BDREF, "
           "sum(T.BDBASEFN + T.BDBASEFC) as BDBASEFN, sum(T.BDIRFN + T.BDIRFC) as BDIRFN, "
           "sum(T.BDBASEFC) as BDBASEFC, sum(T.BDIRFC) as BDIRFC, "
           "sum(T.BDBASE13SAL + T.BDBASE13SALC) as BDBASE13SAL, sum(T.BDIR13SAL + T.BDIR13SALC) as BDIR13SAL, "
           "sum(T.BDBASE13SALC) as BDBASE13SALC, sum(T.BDIR13SALC) as BDIR13SALC, "
           "sum(T.BDBASEFERIAS) as BDBASEFERIAS, sum(T.BDIRFERIAS) as BDIRFERIAS, "
           "sum(T.BDBASEPLR) as BDBASEPLR, sum(T.BDIRPLR) as BDIRPLR, sum(T.BDBASEALUGUEL) as BASEALUGUEL, "
           "sum(T.BDBASEADSAL) as BDBASEADSAL, sum(T.BDIRADSAL) as BDIRADSAL, sum(T.BDIRALUGUEL) as BDIRALUGUEL, "
           "sum(T.BDIRFN + T.BDIRFC + T.BDIR13SAL + T.BDIR13SALC + T.BDIRFERIAS + T.BDIRPLR + T.BDIRALUGUEL + "
           "T.BDIRADSAL) as BDTOTAL, " +
           QuotedStr(per.PriDiaTela) + " as BDDATAINICIAL, " + QuotedStr(per.UltDiaTela) +
           " as BDDATAFINAL from VW_UNION_BASES_IR T " +
           GetJoinFiltroColaboradores(prSituacao, per.PriDiaSQL, per.UltDiaSQL, "Filtro", "T", "", "", "") +
           " join KRH_EMP_TCOLCON COLCON on (COLCON.BDCODEMP = T.BDCODEMP and COLCON.BDCODCOL = T.BDCODCOL)"
           " left outer join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = T.BDCODEMP and COLCAD.BDCODCOL = "
           "T.BDCODCOL)"
           " join VW_TEMPRESAS_REF EMPRESAS on (EMPRESAS.BDCODEMP = T.BDCODEMP)"
           " where " + filtro +
           " GROUP BY T.BDCODEMP, EMPRESAS.BDNOMEMP, T.BDCODCOL, COLCAD.BDNOMCOL, T.BDREF  order by " +
           (prOrdemImpressao <= 0 ? "T.BDCODEMP, T.BDREF, T.BDCODCOL " : "T.BDCODEMP, T.BDREF, COLCAD.BDNOMCOL, T.BDCODCOL ");
}

// Runs the older text with the last month as the competence, exactly as given, since this report
// never shifts its period. The result is false when the query brings no row.
bool TRH_COLCONMGR::GetSQlRelBasesIRRF(TComponent* /*prOwner*/, int prOrdemImpressao, const std::string& prEmpresas,
                                       const std::string& prColaboradores, int prRefIni, int prRefFim,
                                       TSituacaoFuncionario prSituacao, bool prComRetencao) {
    std::string sql = GetTextoRelBasesIRRF(prOrdemImpressao, prEmpresas, prColaboradores, prRefIni, prRefFim,
                                           prSituacao, prComRetencao);
    SetCompentencia(prRefFim);
    CommandText(sql, 0, false);
    return !IsEmpty();
}

}  // namespace ondrel
