// The annual financial record card (bases and pay items of a period, per employee or autonomous
// worker and month) and the FGTS bases of terminated employees: a UNION ALL over the stored
// payroll results, one branch per kind of payroll, each with the same column list so that the
// outer query sums by person and month.
#include <map>
#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"

namespace ondrel {

namespace {

// Passed as the person condition, this text leaves that whole group out of the report. It differs
// from a blank condition, which keeps the group and takes everyone in it.
const char* const kFichaNulo = "<NULO>";

// The output columns of the card's bases, in order.
const char* const kFichaColunasBases[] = {
    "BDFGTSFN",  "BDFGTS13FN",  "BDFGTSA13",  "BDFGTS13",   "BDFGTSC13",   "BDFGTSFA",   "BDBFGTSFN",
    "BDBFGTS13FN", "BDBFGTSA13", "BDBFGTS13", "BDBFGTSC13", "BDBFGTSFA",   "BDINSSFN",   "BDINSS13FN",
    "BDINSS13",  "BDINSSC13",   "BDINSSFA",   "BDBINSSFN",  "BDBINSS13FN", "BDBINSS13",  "BDBINSSC13",
    "BDBINSSFA", "BDIRRFFN",    "BDIRRF13FN", "BDIRRFFEFN", "BDIRRF13",    "BDIRRFC13",  "BDIRRFFA",
    "BDBIRRFFN", "BDBIRRF13FN", "BDBIRRF13",  "BDBIRRFC13", "BDBIRRFFA",   "BDBRAISFN",  "BDBRAISFA"};

// One kind of payroll: its totals relation or table, pay items, month column, column suffix and alias.
struct TFichaTipoFolha {
    const char* Totais;
    const char* Verbas;
    // Month as a YYYYMM number, compared directly with the period's limits. The pay items of the
    // FA kind are the exception: they take month and period from a date column.
    const char* Mes;
    // Besides completing column names, the suffix selects the branch in FichaExprBases and in the
    // pay-item and FGTS queries. A new kind of payroll needs its case in each of them.
    const char* Sufixo;
    const char* Valor;    // the pay-item value column
    const char* Apelido;  // the pay-item branch's alias
};
// The loops below write one union branch per entry, in this order. In a union the first branch
// names the result's columns, so the others only have to match it in number, order and type.
const TFichaTipoFolha kFichaFolhas[] = {
    // the normal and the complementary payrolls' months, each once, whole or split by service taker
    {"VW_FOLHA_NORMAL_MES", "VW_FOLHA_NORMAL_MES_VERBAS", "BDREFFN", "FN", "BDVALVFN", "FN"},
    {"VW_FOLHA_COMP_MES", "VW_FOLHA_COMP_MES_VERBAS", "BDREFFN", "FC", "BDVALVFC", "FC"},
    {"KRHF_EMP_TA13SAL", "KRHF_EMP_TVERBAA13", "BDREFA13", "A13", "BDVALVA13", "FA13"},
    {"KRHF_EMP_T13SAL", "KRHF_EMP_TVERBA13", "BDREF13", "13", "BDVALV13", "F13"},
    {"KRHF_EMP_TC13SAL", "KRHF_EMP_TVERBAC13", "BDREF13", "C13", "BDVALVC13", "FC13"},
    {"KRHF_EMP_TFOLHAAVULSA", "KRHF_EMP_TVERBAFA", "BDREF", "FA", "BDVALVFA", "FA"},
};

// Without the COALESCE, one null column would make a whole sum of two columns null. The alias FN
// is fixed here, so every query using these expressions must call its totals relation FN, whatever
// the kind of payroll.
std::string FichaC(const std::string& prColuna) { return "COALESCE(FN." + prColuna + ", 0)"; }

// The expressions of one branch of the bases, by output column; a column not named is 0.00.
std::map<std::string, std::string> FichaExprBases(const TFichaTipoFolha& prFolha) {
    const std::string x = prFolha.Sufixo;
    std::map<std::string, std::string> e;
    // Both kinds write to the same FN output columns, and the outer SUM adds them together. For
    // the suffix FC, BDFGTSFN becomes COALESCE(FN.BDFGTSFC, 0) + COALESCE(FN.BDFGTSFEFC, 0).
    if (x == "FN" || x == "FC") {
        e["BDFGTSFN"] = FichaC("BDFGTS" + x) + " + " + FichaC("BDFGTSFE" + x);
        e["BDFGTS13FN"] = FichaC("BDFGTS13" + x);
        e["BDBFGTSFN"] = FichaC("BDBFGTS" + x) + " + " + FichaC("BDBFGTSFE" + x);
        e["BDBFGTS13FN"] = FichaC("BDBFGTS13" + x);
        // For INSS the second part is the FEFOL column, not the FE column used for FGTS and for
        // the income tax base.
        e["BDINSSFN"] = FichaC("BDINSS" + x) + " + " + FichaC("BDINSSFEFOL" + x);
        e["BDINSS13FN"] = FichaC("BDINSS13" + x);
        e["BDBINSSFN"] = FichaC("BDBINSS" + x) + " + " + FichaC("BDBINSSFEFOL" + x);
        e["BDBINSS13FN"] = FichaC("BDBINSS13" + x);
        e["BDIRRFFN"] = FichaC("BDIRRF" + x);
        e["BDIRRF13FN"] = FichaC("BDIRRF13" + x);
        // The FE part of the income tax has an output column of its own and is not added to
        // BDIRRFFN, while the two tax bases are added together in BDBIRRFFN.
        e["BDIRRFFEFN"] = FichaC("BDIRRFFE" + x);
        e["BDBIRRFFN"] = FichaC("BDBIRRF" + x) + " + " + FichaC("BDBIRRFFE" + x);
        e["BDBIRRF13FN"] = FichaC("BDBIRRF13" + x);
        e["BDBRAISFN"] = FichaC("BDBRAIS" + x);
    } else if (x == "A13") {
        e["BDFGTSA13"] = FichaC("BDFGTSA13");
        e["BDBFGTSA13"] = FichaC("BDBASEFGTSA13");
        // The output has no separate RAIS base for the A13, 13 and C13 kinds. Each puts it in
        // BDBRAISFN, where it is added to that of the month's normal payroll.
        e["BDBRAISFN"] = FichaC("BDBRAISA13");
    } else if (x == "13") {
        e["BDFGTS13"] = FichaC("BDFGTS13");
        e["BDBFGTS13"] = FichaC("BDBASEFGTS13");
        // The source columns of the 13 and C13 kinds are named by value and base, unlike the
        // output columns, so the names cannot be built from the suffix as for FN and FC.
        e["BDINSS13"] = FichaC("BDVALORINSS13");
        e["BDBINSS13"] = FichaC("BDBASEINSS13");
        e["BDIRRF13"] = FichaC("BDVALORIR13");
        e["BDBIRRF13"] = FichaC("BDBASEIR13");
        e["BDBRAISFN"] = FichaC("BDBRAIS13");
    } else if (x == "C13") {
        e["BDFGTSC13"] = FichaC("BDFGTSC13");
        e["BDBFGTSC13"] = FichaC("BDBASEFGTSC13");
        e["BDINSSC13"] = FichaC("BDVALORINSSC13");
        e["BDBINSSC13"] = FichaC("BDBASEINSSC13");
        e["BDIRRFC13"] = FichaC("BDVALORIRC13");
        e["BDBIRRFC13"] = FichaC("BDBASEIRC13");
        e["BDBRAISFN"] = FichaC("BDBRAISC13");
    } else if (x == "FA") {
        // Here source and output columns have the same names, and the RAIS base keeps its own
        // column, BDBRAISFA.
        e["BDFGTSFA"] = FichaC("BDFGTSFA");
        e["BDBFGTSFA"] = FichaC("BDBFGTSFA");
        e["BDINSSFA"] = FichaC("BDINSSFA");
        e["BDBINSSFA"] = FichaC("BDBINSSFA");
        e["BDIRRFFA"] = FichaC("BDIRRFFA");
        e["BDBIRRFFA"] = FichaC("BDBIRRFFA");
        e["BDBRAISFA"] = FichaC("BDBRAISFA");
    }
    // A suffix without a case above returns an empty map, and its branch then gives 0.00 in every
    // column without any error.
    return e;
}

// The list follows kFichaColunasBases and not the map, so each branch has the same columns in the
// same order, as the union requires. A map key missing from that array is silently left out.
std::string FichaListaColunas(const std::map<std::string, std::string>& prExpr) {
    std::string s;
    for (const char* c : kFichaColunasBases) {
        const auto it = prExpr.find(c);
        // In the A13 branch, for example, BDFGTSA13 gets its COALESCE expression, while BDINSSFN
        // is written as "0.00 BDINSSFN".
        s += (it != prExpr.end() ? it->second : std::string("0.00")) + " " + c + ", ";
    }
    // The last two characters are the final comma and space. The space put back separates the list
    // from the "from" that callers append.
    return s.substr(0, s.size() - 2) + " ";
}

// Each sum keeps the name of the column it adds, so the outer query gives the same names as its
// branches.
std::string FichaSomas() {
    std::string s;
    for (const char* c : kFichaColunasBases) s += std::string("SUM(") + c + ") " + c + ", ";
    return s.substr(0, s.size() - 2) + " ";
}

// " and " and a caller's condition upper-cased, its bare column qualified by the branch's alias.
std::string FichaCond(const std::string& prCondicao, const char* prCampo, const std::string& prNovo) {
    // The capitals come first because the column names to qualify are passed in capitals. The
    // condition "bdcodemp = 5" becomes " and FN.BDCODEMP = 5". Text literals in the condition are
    // upper-cased as well.
    return " and " + QualificaCampoExterno(UpperCase(prCondicao), prCampo, prNovo);
}

// The company condition, and the person's only when a company condition was given.
std::string FichaConds(const std::string& prEmp, const std::string& prPessoa, const char* prCampoPessoa,
                       const std::string& prApelido) {
    // The result is appended after an existing where, so it is either empty or begins with " and
    // ". With a blank company condition, a person condition such as "BDCODCOL = 7" has no effect.
    if (Trim(prEmp).empty()) return "";
    std::string s = FichaCond(prEmp, "BDCODEMP", prApelido + ".BDCODEMP");
    if (!Trim(prPessoa).empty())
        s += FichaCond(prPessoa, prCampoPessoa, prApelido + "." + prCampoPessoa);
    return s;
}

// Bases: an empty result with the output columns (BDTIPOCOL too when prComTipo).
std::string FichaVaziaBases(bool prComTipo) {
    // The columns have to follow the order of the full query. Only their names and types matter,
    // since "first 0" returns no row.
    std::string s = "select first 0 ";
    if (prComTipo) s += "0 BDTIPOCOL, ";
    s += "BDCODEMP, 0 BDCODCOL, 0 BDREFFN, ";
    for (const char* c : kFichaColunasBases) s += std::string("0.00 ") + c + ", ";
    return s.substr(0, s.size() - 2) + " from KRH_EMP_TCOLCON";
}

}  // namespace

// Builds the bases of the card with one row per person and month. Employees get BDTIPOCOL 0 and
// come from the six kinds of payroll; autonomous workers get 1 and come from their service
// calculations. Each group is summed on its own, then the two are united.
void TRH_COLCONMGR::Select_RelatorioFichaFinanceiraAnual_Bases(const std::string& prEmp, const std::string& prCol,
                                                               const std::string& prAut, int prRefIni, int prRefFim,
                                                               bool prZerado) {
    // The empty result is asked for before anything else, so the conditions and the period are
    // ignored and no SQL file is saved.
    if (prZerado) {
        CommandText(FichaVaziaBases(false), 0);
        return;
    }
    const std::string wIni = IntToStr(prRefIni), wFim = IntToStr(prRefFim);
    const bool wCol = prCol != kFichaNulo, wAut = prAut != kFichaNulo;
    std::string s;
    if (wCol) {
        // The outer sum merges the branches into one row. If a person has an INSS base of 3000 in
        // the normal payroll and 1500 in the 13 kind in the same month, one branch gives 3000 and
        // 0.00, the other 0.00 and 1500, and the row shows both.
        s = "select 0 BDTIPOCOL, BDCODEMP, BDCODCOL, BDREFFN, " + FichaSomas() + "from ( ";
        bool wPrimeiro = true;
        for (const auto& f : kFichaFolhas) {
            if (!wPrimeiro) s += " union all ";
            wPrimeiro = false;
            // The month column differs by kind, so it is renamed BDREFFN in each branch; the outer
            // group by depends on that common name.
            const std::string m = std::string("FN.") + f.Mes;
            s += "select FN.BDCODEMP, FN.BDCODCOL, " + m + " BDREFFN, " + FichaListaColunas(FichaExprBases(f)) +
                 "from " + f.Totais + " FN where " + m + " >= " + wIni + " and " + m + " <= " + wFim +
                 FichaConds(prEmp, prCol, "BDCODCOL", "FN");
        }
        s += ") group by BDCODEMP, BDCODCOL, BDREFFN";
    }
    if (wAut) {
        // The connecting union is written only when the employee half exists, otherwise the text
        // would begin with "union all".
        if (wCol) s += " union all ";
        // Service calculations supply only INSS and income tax, with their bases.
        // FichaListaColunas fills the rest with 0.00, which gives this half as many columns as the
        // other.
        const std::map<std::string, std::string> wServ = {{"BDINSSFN", FichaC("BDVALORINSS")},
                                                          {"BDBINSSFN", FichaC("BDBASEINSS")},
                                                          {"BDIRRFFN", FichaC("BDVALORIR")},
                                                          {"BDBIRRFFN", FichaC("BDBASEIR")}};
        // The worker's code is renamed BDCODCOL to fit the employee half. An employee and an
        // autonomous worker may have the same number, so BDTIPOCOL is needed to tell the rows
        // apart.
        s += "select 1 BDTIPOCOL, BDCODEMP, BDCODCOL, BDREFFN, " + FichaSomas() + "from ( " +
             "select FN.BDCODEMP, FN.BDCODTER BDCODCOL, FN.BDREFINSSSERV BDREFFN, " + FichaListaColunas(wServ) +
             "from KRHF_BASE_CALC_TERC FN where FN.BDREFINSSSERV >= " + wIni + " and FN.BDREFINSSSERV <= " + wFim +
             FichaConds(prEmp, prAut, "BDCODTER", "FN") + ") group by BDCODEMP, BDCODCOL, BDREFFN ";
    }
    // Neither employees nor autonomous workers: the columns with no row, rather than an empty text.
    if (!wCol && !wAut) s = FichaVaziaBases(true);
    // Saved before the query runs, so the text can be examined when the database refuses it.
    SalvaTextoArquivoProjeto("RelFichaAnual_Bases.sql", s);
    CommandText(s, 0);
}

// Builds the pay items of the card, one row per person, item and month, with the personal data
// repeated on each row. The items are first united and summed in a subquery, and names, documents
// and function are joined afterwards, so these joins stay out of the grouping.
void TRH_COLCONMGR::Select_RelatorioFichaFinanceiraAnual_Verbas(const std::string& prEmp, const std::string& prCol,
                                                                const std::string& prAut, int prRefIni, int prRefFim,
                                                                const std::string& prCodSind,
                                                                const std::string& prCodCla,
                                                                const std::string& prCodFuc,
                                                                const std::string& prCodTPCC) {
    (void)prCodTPCC;
    const std::string wIni = IntToStr(prRefIni), wFim = IntToStr(prRefFim);
    const bool wCol = prCol != kFichaNulo, wAut = prAut != kFichaNulo;
    std::string s;
    if (wCol) {
        // These references are needed only for the FA kind, whose period is given by dates and not
        // by month numbers.
        TReferencia_QEV wRefIni(nullptr, prRefIni), wRefFim(nullptr, prRefFim);
        std::string u;
        bool wPrimeiro = true;
        for (const auto& f : kFichaFolhas) {
            if (!wPrimeiro) u += " union all ";
            wPrimeiro = false;
            // Each branch has its own alias here, unlike the bases, where it is always FN.
            // Filters, month and conditions must all use this one.
            const std::string a = f.Apelido;
            const std::string sfx = f.Sufixo;
            std::string mes = a + "." + f.Mes, filtro;
            if (sfx == "FA") {
                // The date is cast to text in the form yyyy-mm-dd, and characters 1 to 4 and 6 to
                // 7 are joined: 2024-03-15 gives 202403.
                mes = "SUBSTRING(CAST(FA.BDDATAFA AS VARCHAR(10)) FROM 1 FOR 4)||SUBSTRING(CAST(FA.BDDATAFA AS "
                      "VARCHAR(10)) FROM 6 FOR 2)";
                // The period covers whole months, both ends included: 202401 to 202403 runs from 1
                // January to 31 March 2024.
                filtro = "FA.BDDATAFA between " + QuotedStr(wRefIni.GetPriDiaToStr(MMDDYYYY_SEP)) + " and " +
                         QuotedStr(wRefFim.GetUltDiaToStr(MMDDYYYY_SEP));
            } else if (sfx == "C13") {
                filtro = "FC13.BDREF13 >= " + wIni + " and FC13.BDREFC13 <= " + wFim;
            } else {
                filtro = mes + " >= " + wIni + " and " + mes + " <= " + wFim;
            }
            u += "select " + a + ".BDCODEMP, " + a + ".BDCODCOL, " + mes + " BDREF, " + a + ".BDCODVER, " + a + "." +
                 f.Valor + " BDVALVFN from " + f.Verbas + " " + a + " ";
            // The items of this kind do not supply the flag tested below, so their totals row is
            // joined by company, person and month to read it.
            if (sfx == "A13")
                u += "join KRHF_EMP_TA13SAL A13 on (A13.BDCODEMP = FA13.BDCODEMP and A13.BDCODCOL = FA13.BDCODCOL and "
                     "A13.BDREFA13 = FA13.BDREFA13) ";
            u += "where " + filtro;
            // Items whose totals row is flagged TRUE are left out. A null flag counts as FALSE, so
            // rows where it was never filled in are kept.
            if (sfx == "A13") u += " and COALESCE(UPPER(A13.BDCALCFERA13), 'FALSE') = 'FALSE' ";
            u += FichaConds(prEmp, prCol, "BDCODCOL", a);
        }
        // Grouping without the kind of payroll adds an item found in several of them: item 10 with
        // 500 in the normal and 200 in the complementary payroll of 202401 gives one row of 700.
        // The joins to the item tables and to the person's register are inner, so a row without a
        // match there does not appear.
        s = "select X.BDTIPOCOL, X.BDCODEMP, X.BDCODCOL, X.BDTIPOCODVER, X.BDCODVER, X.BDREFFN, X.BDDESCVER, "
            "X.BDVALVFN, COLCAD.BDNOMCOL, UPPER(COLCAD.BDNOMCOL) BDNOMCOLUPPER, COL.BDDATAADMCOL, COLDOC.BDPISCOL, "
            "CALCDIA.BDSALBASECOL, FUC.BDDESCTFUC, COLDOC.BDCTPSCOL, COLDOC.BDSERIECTPSCOL, COLDOC.BDDSERIECTPSCOL, "
            "UFCTPS.BDSIGLAUF from (select 0 BDTIPOCOL, VERBAS.BDCODEMP, VERBAS.BDCODCOL, VER.BDTIPOCODVER, "
            "VERBAS.BDCODVER, VERBAS.BDREF BDREFFN, VERB.BDDESCVER, SUM(VERBAS.BDVALVFN) BDVALVFN from (" + u +
            ") VERBAS join VW_TVERBAS_REF VER on (VER.BDCODVER = VERBAS.BDCODVER) "
            "join KRH_BASE_TVERBAS VERB on (VERB.BDCODVER = VERBAS.BDCODVER) "
            "group by VERBAS.BDCODEMP, VERBAS.BDCODCOL, VER.BDTIPOCODVER, VERBAS.BDCODVER, VERBAS.BDREF, "
            "VERB.BDDESCVER ) X "
            "join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = X.BDCODEMP and COL.BDCODCOL = X.BDCODCOL) "
            "join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = X.BDCODEMP and COLCAD.BDCODCOL = X.BDCODCOL) ";
        // This inner join is added only with a union filter. Added always, it would drop people
        // with no row in that view even when nobody asked for the filter.
        if (!Trim(prCodSind).empty())
            s += "join VW_KRH_EMP_TCOL_VINC COLVINC on (COLVINC.BDCODEMP = X.BDCODEMP and COLVINC.BDCODCOL = "
                 "X.BDCODCOL) ";
        // The same holds for the class filter: the join and the condition on COLCONVINC further
        // down depend on the same test and must be changed together.
        if (!Trim(prCodCla).empty())
            s += "join VW_KRH_EMP_TCOLCON_VINC COLCONVINC on (COLCONVINC.BDCODEMP = X.BDCODEMP and "
                 "COLCONVINC.BDCODCOL = X.BDCODCOL) ";
        // These joins are outer, so missing documents, salary or function leave nulls and not a
        // missing person. The order matters: FUC uses columns of VINCDIA, and UFCTPS uses one of
        // COLDOC.
        s += "left outer join VW_KRH_EMP_TCOLCON_DOCREF COLDOC on (COLDOC.BDCODEMP = X.BDCODEMP and COLDOC.BDCODCOL = "
             "X.BDCODCOL) "
             "left outer join VW_KRH_EMP_TCOLCON_CALCDIA CALCDIA on (CALCDIA.BDCODEMP = X.BDCODEMP and "
             "CALCDIA.BDCODCOL = X.BDCODCOL) "
             "left outer join VW_KRH_EMP_TCOL_VINCDIA VINCDIA on (VINCDIA.BDCODEMP = X.BDCODEMP and VINCDIA.BDCODCOL = "
             "X.BDCODCOL) "
             "left outer join KRH_FUNCOES_TFUC FUC on (FUC.BDCODPLAFUC = VINCDIA.BDCODPLAFUC and FUC.BDCODTFUC = "
             "VINCDIA.BDCODTFUC) "
             "left outer join TUF UFCTPS on (UFCTPS.BDCODUF = COLDOC.BDCODUF) ";
        // The conditions go on the outer query, where the joined aliases are visible, and not
        // inside the summed subquery. With no filter given, w stays empty and the text has no
        // where.
        std::string w;
        if (!Trim(prCodSind).empty())
            AddCondWhere(w, QualificaCampoExterno(UpperCase(prCodSind), "BDCODSINTRAB", "COLVINC.BDCODSINTRAB"));
        if (!Trim(prCodCla).empty())
            AddCondWhere(w, QualificaCampoExterno(UpperCase(prCodCla), "BDCODCLA", "COLCONVINC.BDCODCLA"));
        // VINCDIA is always joined, so no extra join is needed. Since it is an outer join, a
        // comparison on its column also removes people without a function row.
        if (!Trim(prCodFuc).empty())
            AddCondWhere(w, QualificaCampoExterno(UpperCase(prCodFuc), "BDCODTFUC", "VINCDIA.BDCODTFUC"));
        s += w;
    }
    if (wAut) {
        if (wCol) s += " union all ";
        // The columns repeat the order of the employee half, with a typed null for the admission
        // date and 0.00 for the salary. The month comes from the service header TSERV, joined to
        // its items by company, worker and service. Documents are the latest up to the end of the
        // period: for 202412, rows of 202301, 202406 and 202502 give 202406. The occupation is the
        // CBO_TSIN description when that code is filled in, otherwise the CBO one.
        s += "select X.BDTIPOCOL, X.BDCODEMP, X.BDCODCOL, X.BDTIPOCODVER, X.BDCODVER, X.BDREFFN, X.BDDESCVER, "
             "X.BDVALVFN, TERC.BDNOMETER BDNOMCOL, UPPER(TERC.BDNOMETER) BDNOMCOLUPPER, CAST(null as DATE) "
             "BDDATAADMCOL, TERC_DOC.BDPISTER BDPISCOL, 0.00 BDSALBASECOL, case when TERC_VINC.BDCODCBOTSIN is null "
             "then CBO.BDDESCCBO else CBO_TSIN.BDDESCCBOTSIN end BDDESCTFUC, TERC_DOCREF.BDCTPSTER BDCTPSCOL, "
             "TERC_DOCREF.BDSERIECTPSTER BDSERIECTPSCOL, TERC_DOCREF.BDDSERIECTPSTER BDDSERIECTPSCOL, "
             "UFTERC.BDSIGLAUF from (select 1 BDTIPOCOL, SERV.BDCODEMP, SERV.BDCODTER BDCODCOL, VR.BDTIPOCODVER, "
             "SERV.BDCODVER, TSERV.BDREFINSSSERV BDREFFN, VER.BDDESCVER, SUM(SERV.BDVALOR) BDVALVFN "
             "from KRHF_BASE_ITEMS_CALCTERC SERV "
             "join KRHF_BASE_CALC_TERC TSERV on (TSERV.BDCODEMP = SERV.BDCODEMP and TSERV.BDCODTER = SERV.BDCODTER "
             "and TSERV.BDCODSERV = SERV.BDCODSERV) "
             "join VW_TVERBAS_REF VR on (VR.BDCODVER = SERV.BDCODVER) "
             "join KRH_BASE_TVERBAS VER on (VER.BDCODVER = SERV.BDCODVER) "
             "where TSERV.BDREFINSSSERV >= " + wIni + " and TSERV.BDREFINSSSERV <= " + wFim +
             FichaConds(prEmp, prAut, "BDCODTER", "SERV") +
             " group by SERV.BDCODEMP,SERV.BDCODTER,VR.BDTIPOCODVER,SERV.BDCODVER,VER.BDDESCVER,TSERV.BDREFINSSSERV "
             ") X "
             "left outer join VW_TTERCEIRO TERC on (TERC.BDCODTER = X.BDCODCOL) "
             "left outer join KRH_BASE_TTERC_DOC TERC_DOC on (TERC_DOC.BDCODTER = X.BDCODCOL) "
             "left outer join KRH_BASE_TTERC_DOCREF TERC_DOCREF on (TERC_DOCREF.BDCODTER = X.BDCODCOL and "
             "TERC_DOCREF.BDREFTERC = (select max(D.BDREFTERC) from KRH_BASE_TTERC_DOCREF D where D.BDCODTER = "
             "X.BDCODCOL and D.BDREFTERC <= " + wFim + ")) "
             "left outer join VW_KRH_BASE_TTERC_VINC TERC_VINC on (TERC_VINC.BDCODTER = X.BDCODCOL) "
             "left outer join KRH_BASE_TCBO CBO on (CBO.BDCODCBO = TERC_VINC.BDCODCBO) "
             "left outer join KRH_BASE_CBO_TSIN CBO_TSIN on (CBO_TSIN.BDCODCBO = TERC_VINC.BDCODCBO and "
             "CBO_TSIN.BDCODCBOTSIN = TERC_VINC.BDCODCBOTSIN) "
             "left outer join TUF UFTERC on (UFTERC.BDCODUF = TERC_DOCREF.BDCODUFCTPS) ";
        std::string w;
        // TERC_VINC is already joined for the occupation, so both filters can use it directly. The
        // function filter prCodFuc applies to employees only.
        if (!Trim(prCodSind).empty())
            AddCondWhere(w, QualificaCampoExterno(UpperCase(prCodSind), "BDCODSINTRAB", "TERC_VINC.BDCODSINTRAB"));
        if (!Trim(prCodCla).empty())
            AddCondWhere(w, QualificaCampoExterno(UpperCase(prCodCla), "BDCODCLA", "TERC_VINC.BDCODCLA"));
        s += w;
    }
    // Neither employees nor autonomous workers: the columns with no row, rather than an empty text.
    if (!wCol && !wAut)
        s = "select first 0 0 BDTIPOCOL, BDCODEMP, BDCODCOL, 0 BDTIPOCODVER, 0 BDCODVER, 0 BDREFFN, "
            "cast(null as varchar(100)) BDDESCVER, 0.00 BDVALVFN, cast(null as varchar(100)) BDNOMCOL, cast(null as "
            "varchar(100)) BDNOMCOLUPPER, BDDATAADMCOL, cast(null as varchar(14)) BDPISCOL, 0.00 BDSALBASECOL, "
            "cast(null as varchar(200)) BDDESCTFUC, cast(null as varchar(20)) BDCTPSCOL, cast(null as varchar(10)) "
            "BDSERIECTPSCOL, cast(null as varchar(5)) BDDSERIECTPSCOL, cast(null as varchar(2)) BDSIGLAUF from "
            "KRH_EMP_TCOLCON";
    // Set before the query runs. The VW_ views joined above carry no month condition in this text,
    // so the competence in force at that moment is the period's last month.
    SetCompentencia(prRefFim);
    SalvaTextoArquivoProjeto("RelFichaAnual_Verbas.sql", s);
    CommandText(s, 0);
}

// Builds the FGTS bases per person and month for people with a termination record, over the same
// payroll kinds as the card. The reference month, or the server date when it is "0", gives the
// upper limit and the month the termination filter looks at.
void TRH_COLCONMGR::Select_FGTS_BasesValores(const std::string& prEmp, const std::string& prCol,
                                             const std::string& prRef, TDateTime prDataServidor,
                                             TSituacaoFuncionario prSituacao, int wCodCCTom) {
    // Only the text "0" stands for no month. A blank text is not "0" and goes on to StrToInt,
    // which raises EConvertError.
    const bool wComRef = Trim(prRef) != "0";
    // The month text is read as a whole number (EConvertError otherwise) before any SQL.
    const TDateTime wData =
        wComRef ? TDateTime_QEV::GetDataUltimoDia(nullptr, StrToInt(Trim(prRef))) : prDataServidor;
    const int wAno = YearOf(wData), wMesNum = MonthOf(wData);
    // Year and month are put together as one number: 2024 * 100 + 2 gives 202402, comparable with
    // the month columns.
    const std::string M = IntToStr(wAno * 100 + wMesNum);

    // The join is inner and goes into each branch, so people without a termination record are left
    // out whatever prSituacao is.
    const std::string wJoinResc =
        " JOIN KRH_EMP_TRESCISAO RESC ON  RESC.BDCODEMP = COL.BDCODEMP and RESC.BDCODCOL = COL.BDCODCOL ";
    std::string wWhereResc;
    // The termination date is limited to the month only when a month was given and one of these
    // two situations was chosen. Otherwise terminations of any date are accepted.
    if (wComRef && (prSituacao == tcSomenteDemitidos || prSituacao == tcSomenteDemMes))
        wWhereResc += " AND  EXTRACT(MONTH FROM RESC.BDDATARESCISAO) = " + FormatFloat("00", wMesNum) +
                      " AND  EXTRACT(YEAR FROM RESC.BDDATARESCISAO) = " + IntToStr(wAno);
    // The subselect takes the person's latest entry not after wData and compares its BDCODTPCC
    // with the requested one. Entries of January with 3 and June with 5 give 3 for a March
    // reference. A person without entries counts as 0, which cannot equal a code above zero.
    if (wCodCCTom > 0)
        wWhereResc += " and  " + IntToStr(wCodCCTom) +
                      " =  COALESCE((SELECT FIRST 1 CC.BDCODTPCC from KRHF_EMP_TPREPFN cc where cc.bdcodemp = "
                      "COL.bdcodemp and cc.bdcodcol = COL.bdcodcol            and cc.BDDATAENTRADA <= " +
                      QuotedStr(FormatDateTime("mm-dd-yyyy", wData)) +
                      "           order by  cc.BDDATAENTRADA desc ), 0)";

    // Only the FGTS bases are listed, and every branch follows this order so that the union's
    // columns match.
    static const char* const kBases[] = {"BDBFGTSFN", "BDBFGTS13FN", "BDBFGTSA13", "BDBFGTS13", "BDBFGTSC13",
                                         "BDBFGTSFA"};
    std::string u;
    bool wPrimeiro = true;
    for (const auto& f : kFichaFolhas) {
        if (!wPrimeiro) u += " union all ";
        wPrimeiro = false;
        const std::string x = f.Sufixo, m = std::string("FN.") + f.Mes;
        std::map<std::string, std::string> e;
        // These are the base expressions of FichaExprBases for the same columns; a change of
        // source column there has to be made here too.
        if (x == "FN" || x == "FC") {
            e["BDBFGTSFN"] = FichaC("BDBFGTS" + x) + " + " + FichaC("BDBFGTSFE" + x);
            e["BDBFGTS13FN"] = FichaC("BDBFGTS13" + x);
        } else if (x == "A13") {
            e["BDBFGTSA13"] = FichaC("BDBASEFGTSA13");
        } else if (x == "13") {
            e["BDBFGTS13"] = FichaC("BDBASEFGTS13");
        } else if (x == "C13") {
            e["BDBFGTSC13"] = FichaC("BDBASEFGTSC13");
        } else {
            e["BDBFGTSFA"] = FichaC("BDBFGTSFA");
        }
        // The person, company and category columns are selected in each branch because the outer
        // query groups by them.
        u += "select FN.BDCODEMP, FN.BDCODCOL, " + m + " BDREFFN, e.BDCNPJEMP, col.BDCPFCOL, col.BDDATAADMCOL, "
             "col.BDMATRICULA, cat.BDCATEGORIAESOCIAL, ";
        for (const char* c : kBases) {
            const auto it = e.find(c);
            u += (it != e.end() ? it->second : std::string("0.00")) + " " + c + ", ";
        }
        // The company's auxiliary document is the latest up to M, the same for all rows, while the
        // category is the latest up to each row's own month, so it may change along the period.
        // Two limits apply to the month: with M 202405 the fixed 202402 decides, with M 202401 it
        // is M. There is no lower limit, so all earlier months come in.
        u += "EREF.BDDOCAUXILIAR from " + std::string(f.Totais) + " FN "
             "join KRH_EMP_TCOLCON col on (col.BDCODEMP = FN.BDCODEMP and col.BDCODCOL = FN.BDCODCOL) "
             "join TEMPRESAS e on (e.BDCODEMP = FN.BDCODEMP) "
             "left outer join TEMPRESAS_REF eref on (eref.BDCODEMP = FN.BDCODEMP and eref.BDREFEMP = (select "
             "max(R.BDREFEMP) from TEMPRESAS_REF R where R.BDCODEMP = FN.BDCODEMP and R.BDREFEMP <= " + M + ")) "
             "left outer join KRHF_EMP_TCOLCON_FGTSGPS cat on (cat.BDCODEMP = FN.BDCODEMP and cat.BDCODCOL = "
             "FN.BDCODCOL and cat.BDREFCOL = (select max(G.BDREFCOL) from KRHF_EMP_TCOLCON_FGTSGPS G where "
             "G.BDCODEMP = FN.BDCODEMP and G.BDCODCOL = FN.BDCODCOL and G.BDREFCOL <= " + m + "))" +
             wJoinResc + "where " + m + " <= 202402 and " + m + " <= " + M + wWhereResc +
             FichaConds(prEmp, prCol, "BDCODCOL", "FN");
    }
    // A formatted CNPJ has 18 characters, as in 00.000.000/0000-00; a shorter number is replaced
    // by the auxiliary document. Both source columns are therefore in the group by. The sums of
    // the BDBFGTS columns go out under BDFGTS names, so here those names hold bases, whereas in
    // the annual card they hold FGTS amounts.
    const std::string s =
        "select BDCODEMP, BDCODCOL, BDREFFN, case when char_length(BDCNPJEMP) < 18 then BDDOCAUXILIAR else BDCNPJEMP "
        "end BDCNPJEMP, BDCPFCOL, BDDATAADMCOL, BDMATRICULA, BDCATEGORIAESOCIAL, SUM(BDBFGTSFN) BDFGTSFN, "
        "SUM(BDBFGTS13FN) BDFGTS13FN, SUM(BDBFGTSA13) BDFGTSA13, SUM(BDBFGTS13) BDFGTS13, SUM(BDBFGTSC13) BDFGTSC13, "
        "SUM(BDBFGTSFA) BDFGTSFA from ( " + u +
        ") group by BDCODEMP, BDCODCOL, BDREFFN, BDCNPJEMP, BDDOCAUXILIAR, BDCPFCOL, BDDATAADMCOL, BDMATRICULA, "
        "BDCATEGORIAESOCIAL order by BDCODEMP, BDCODCOL, BDREFFN,BDMATRICULA, BDCPFCOL  ";
    SalvaTextoArquivoProjeto("RelFichaAnual_Bases.sql", s);
    CommandText(s, 0);
}

}  // namespace ondrel
