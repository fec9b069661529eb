// The statements of the configurable report: the payroll results and the pay items of the
// fourteen payroll kinds as two unions, the pay items of the 13th-salary complement, the FGTS fine
// of terminations, the provisions, the IRRF band and the autonomous worker's data. Each reads a
// whole competence of the selection at once, ordered by company, employee, autonomous worker,
// competence and cost centre, so that the variables find a person's rows consecutively.
#include <string>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uReferencia_QEV.h"
#include "parser/uParserRCONF.h"

namespace ondrel {

namespace {

std::string RconfIntStr(int v) { return std::to_string(v); }

// yyyymm of a date column, as text.
std::string RconfAnoMes(const std::string& X) {
    // Builds text such as '202403' for 5 March 2024. The leading '0' for months below 10 keeps the
    // result at six characters; without it March would read '20243' and would neither sort nor
    // compare with the stored yyyymm references. X is pasted in four times, so pass a plain
    // column, not a costly expression.
    return "EXTRACT(YEAR FROM " + X + ")|| case when EXTRACT(MONTH FROM " + X + ") < 10 then '0' || EXTRACT(MONTH FROM " +
           X + ") else EXTRACT(MONTH FROM " + X + ") end";
}

// Turns a filter on a bare column into one on a qualified column: "bdcodcol in (1,2)" with
// BDCODCOL and c.BDCODCOL becomes "c.BDCODCOL IN (1,2)". The whole filter is upper-cased first so
// that the column is found in whatever case it was written; prCampo must therefore be given in
// capitals, and text literals inside the filter change case too.
std::string RconfTrocaCampo(const std::string& prFiltro, const std::string& prCampo, const std::string& prNovo) {
    return StringReplace(UpperCase(prFiltro), prCampo, prNovo, {rfReplaceAll});
}

// Names of the value columns of the payroll results, in their order.
const char* const RconfCamposFolha[] = {
    "BDBASEIRRF", "BDVALORIRRF", "BDBASEIRRF13", "BDVALORIRRF13", "BDBASEFGTS", "BDVALORFGTS", "BDBASEFGTS13",
    "BDVALORFGTS13", "BDBASEFGTSFERIAS", "BDVALORFGTSFERIAS", "BDFGTS13IND", "BDFGTSFEIND", "BDINSS13IND",
    "BDBASEINSS", "BDVALORINSS", "BDBASEINSS13", "BDVALORINSS13", "BDBASEINSSFERIAS", "BDVALORINSSFERIAS",
    "BDBASEINSSAVISO", "BDVALORINSSAVISO", "BDBASEINSSAVISO13", "BDVALORINSSAVISO13"};
// Has to equal the number of names in RconfCamposFolha. The loops of getSQLFolhas index the names
// and a member's expressions with the same counter, so a larger number reads past both and a
// smaller one drops the last columns.
constexpr int RconfQtdeCamposFolha = 23;

// One member of the payroll-results union.
struct TMembroFolhaRconf {
    // Goes out as TABCALC. The header's TabCalc shifts 1 by this number to form a set, so kind 3
    // becomes 8, and a kind above 15 would not fit the 16-bit TTabelasRCONF. The members are
    // filled by position, so a new field belongs at the end, with a default, as CondExtra has.
    int Tab;
    std::string Tabela;
    std::string Ref;          // BDREF expression
    std::string RefPgto;      // BDREFPGTO expression
    std::vector<std::string> Valores;   // the 23 value expressions ("0" where the table has none)
    std::string SalBase, Liquido, RefFN;
    bool SoSetor;             // "0 BDCODTPCC", sector only, no join
    std::string CondRef;      // competence condition
    std::string ColPagto;     // payment-date column ("" none)
    bool Independente;        // the payment window holds whatever IRPorCompetencia says
    std::string CondExtra = "";   // a further condition, outside the competence and payment window
};

// Builds the 23 expressions for the relations that share one naming scheme, where s is the suffix
// of their columns: "FN" gives c.BDBIRRFFN, "FC" gives c.BDBIRRFFC. prIrBaseOutras swaps the IR
// base for another column, which takes no suffix, and prSemInss13Ind puts "0" where the relation
// is not asked for BDINSS13IND.
std::vector<std::string> RconfValoresFN(const std::string& s, bool prIrBaseOutras = false, bool prSemInss13Ind = false) {
    // IR base/value; IR 13; FGTS, FGTS 13, FGTS vacation; indicators; INSS, INSS 13, INSS vacation,
    // INSS notice, INSS notice 13.
    const std::string c = "c.";
    // The order has to follow RconfCamposFolha position by position, since the caller pairs
    // expression and alias by index alone; two entries swapped here would still be valid SQL and
    // would deliver amounts under the wrong names. The three indicators carry no suffix.
    return {prIrBaseOutras ? c + "BDBIRCOMOUTRASBASES" : c + "BDBIRRF" + s, c + "BDIRRF" + s,
            c + "BDBIRRF13" + s, c + "BDIRRF13" + s,
            c + "BDBFGTS" + s, c + "BDFGTS" + s, c + "BDBFGTS13" + s, c + "BDFGTS13" + s,
            c + "BDBFGTSFE" + s, c + "BDFGTSFE" + s,
            c + "BDFGTS13IND", c + "BDFGTSFEIND", prSemInss13Ind ? "0" : c + "BDINSS13IND",
            c + "BDBINSS" + s, c + "BDINSS" + s, c + "BDBINSS13" + s, c + "BDINSS13" + s,
            c + "BDBINSSFEFOL" + s, c + "BDINSSFEFOL" + s,
            c + "BDBINSSAP" + s, c + "BDINSSAP" + s, c + "BDBINSS13AP" + s, c + "BDINSS13AP" + s};
}

// Starts from 23 times "0" and overwrites just the positions given, so a table without a value
// still fills its column of the union. The number is an index into RconfCamposFolha: {13,
// "c.BDBASEINSS"} comes out as BDBASEINSS and {4, ...} as BDBASEFGTS. It must lie between 0 and
// 22, as the subscript does not check it.
std::vector<std::string> RconfValores(std::initializer_list<std::pair<int, std::string>> prPares) {
    std::vector<std::string> v(RconfQtdeCamposFolha, "0");
    for (const auto& [i, e] : prPares) v[size_t(i)] = e;
    return v;
}

}  // namespace

// First day of RefAtual, month before day, without quotes: the callers put them around it.
// RefAtual has to be set before any statement is built, because the text is fixed at that moment.
std::string TParserRCONF::PrimeiroDiaSQL() const {
    TReferencia_QEV wRef(nullptr, RefAtual);
    return wRef.GetPriDiaToStr(MMDDYYYY_SEP);
}
// Upper end of the window that PrimeiroDiaSQL opens. The two are used with "between", which takes
// in both days.
std::string TParserRCONF::UltimoDiaSQL() const {
    TReferencia_QEV wRef(nullptr, RefAtual);
    return wRef.GetUltDiaToStr(MMDDYYYY_SEP);
}

// Returns conditions that each begin with AND, so the caller must already have written a first
// condition after its WHERE. A filter is added when its flag is set and its text is not empty;
// otherwise nothing is added and the selection stays open. For alias c and "BDCODCOL = 7" it gives
// AND ((c.BDCODCOL = 7) or (c.BDCODCOL = 0)).
std::string TParserRCONF::fFiltroWhereColTer(const std::string& prApelido, bool prSoCodCol, bool prSoCodTer) const {
    std::string s;
    // The inner parentheses keep an OR inside the filter from reaching the neighbouring
    // conditions. The test for 0 lets through rows that carry no employee code.
    if (prSoCodCol && !FiltroCol.empty())
        s += " AND ((" + RconfTrocaCampo(FiltroCol, "BDCODCOL", prApelido + ".BDCODCOL") + ") or (" + prApelido +
             ".BDCODCOL = 0)) ";
    if (prSoCodTer && !FiltroAut.empty())
        s += " AND ( (" + RconfTrocaCampo(FiltroAut, "BDCODTER", prApelido + ".BDCODTER") + ") or (" + prApelido +
             ".BDCODTER = 0)) ";
    return s;
}

// Supplies the alias PREPF that fCarregaCampoCCustoTomSetor names when grouping by cost centre, so
// a statement that selects those columns has to include this join as well. The table aliased c
// must have BDORDEM. Being a left join, it keeps a row whose order has no match, and COALESCE then
// reports centre 0.
std::string TParserRCONF::fCarregaLeftJoinCCTom() const {
    // The other groupings do not name PREPF, so an empty text lets callers append the result
    // without testing the grouping themselves.
    if (!EhAgrupamentoCC()) return "";
    return "LEFT JOIN KRHF_EMP_TPREPFN PREPF ON (c.BDCODEMP = PREPF.BDCODEMP AND c.BDCODCOL = PREPF.BDCODCOL AND "
           "c.BDORDEM = PREPF.BDORDEM) ";
}

namespace {
// Reads the sector link in force at prRef: the newest row whose BDREFCOL is not later, or 0 when
// there is none. With links from 202301 and 202306, a prRef of 202304 picks the 202301 one. It is
// a correlated subquery on prApelido, which must be the alias of a table with both BDCODEMP and
// BDCODCOL.
std::string RconfSetorVinc(const std::string& prApelido, int prRef) {
    return "COALESCE((select first 1 VINC.BDCODTPCC from KRH_EMP_TCOLCON_VINC VINC where VINC.BDCODEMP = " + prApelido +
           ".BDCODEMP and VINC.BDCODCOL = " + prApelido + ".BDCODCOL and VINC.BDREFCOL <= " + RconfIntStr(prRef) +
           " order by VINC.BDREFCOL desc) ,0)";
}
}  // namespace

// Yields the columns BDCODTPCC and BDCODSETOR, in that order and with no comma at the end.
// prApenasSetor leaves out the first, for callers that have already written a constant 0 for it.
// Each grouping returns the same column names, so the branches of a union stay aligned.
std::string TParserRCONF::fCarregaCampoCCustoTomSetor(bool prApenasSetor) const {
    switch (AgrupaPor) {
        case ttaCentroCusto:
            return (prApenasSetor ? std::string() : " COALESCE(PREPF.BDCODTPCC,0) BDCODTPCC,  ") + " 0 BDCODSETOR ";
        case ttaSetor:
            // When grouping by sector alone, the sector travels in BDCODTPCC, the column the
            // statements sort by, and BDCODSETOR stays 0.
            return (prApenasSetor ? std::string() : " " + RconfSetorVinc("c", RefAtual) + " BDCODTPCC, ") +
                   " 0 BDCODSETOR ";
        case ttaCCustoSetor:
            // The only grouping that fills both columns: the centre from the PREPF join and the
            // sector from the link in force at RefAtual.
            return (prApenasSetor ? std::string() : " COALESCE(PREPF.BDCODTPCC,0) BDCODTPCC, ") + " " +
                   RconfSetorVinc("c", RefAtual) + " BDCODSETOR ";
        default:
            return (prApenasSetor ? std::string() : " 0 BDCODTPCC, ") + " 0 BDCODSETOR ";
    }
}

// The variant for the provision statements, whose centre columns come from their own table. It
// begins with a comma because it is appended straight after the last value column.
std::string TParserRCONF::fGetCampoCodSetor(const std::string& prApelido) const {
    if (AgrupaPor == ttaCCustoSetor) return ", " + RconfSetorVinc(prApelido, RefAtual) + " BDCODSETOR ";
    return ", 0 BDCODSETOR ";
}

// Describes each payroll kind as a row of data and turns the rows into selects with an identical
// column list, because a union matches columns by position. To add a kind, add a member with its
// expressions; the loop below supplies aliases, centre, filters and competence.
std::string TParserRCONF::getSQLFolhas() const {
    const std::string ref = RconfIntStr(RefAtual);
    const bool wPorTomador = EhAgrupamentoCC();
    // Grouped by centre, the month relations give just the months stored whole, since split months
    // arrive through the allocation members added below. A month split 600 and 400 yields one row
    // of 1000 when ungrouped and two rows when grouped; without this condition the grouped report
    // would add up to 2000.
    const std::string wSoInteira = wPorTomador ? " and c.BDFORMA = 0 " : "";
    // Advances, the off-cycle payroll and vacations are found by a date, so their competence is
    // the span from first to last day of RefAtual; the others compare a yyyymm column. The IR base
    // of kind 4 is net of BDDEPFA only when BDTIPODEDUCAOFOLHA is 0: credit 1000 and BDDEPFA 150
    // give 850, otherwise 1000. Kind 11 takes no BDFORMA condition, as it has no allocation member
    // to stand in for it.
    std::vector<TMembroFolhaRconf> membros = {
        {0, "KRHF_EMP_TA13SAL", "c.BDREFA13", RconfAnoMes("C.BDDATAPGTOA13"),
         RconfValores({{0, "c.BDBASEIRA13"}, {1, "c.BDVALORIRA13"}, {4, "c.BDBASEFGTSA13"}, {5, "c.BDFGTSA13"}}),
         "c.BDSALBASEA13", "c.BDLIQUIDO", "c.BDREFA13", false, "c.BDREFA13 = " + ref, "C.BDDATAPGTOA13", false},
        {1, "KRHF_EMP_T13SAL", "c.BDREF13", RconfAnoMes("C.BDDATAPGTO13"),
         RconfValores({{0, "c.BDBASEIR13"}, {1, "c.BDVALORIR13"}, {4, "c.BDBASEFGTS13"}, {5, "c.BDFGTS13"},
                       {13, "c.BDBASEINSS13"}, {14, "c.BDVALORINSS13"}}),
         "c.BDSALBASE13", "c.BDLIQUIDO", "c.BDREF13", false, "c.BDREF13 = " + ref, "C.BDDATAPGTO13", false},
        {2, "KRHF_EMP_TC13SAL", "c.BDREF13", RconfAnoMes("C.BDDATAPGTOC13"),
         RconfValores({{0, "c.BDBASEIRC13"}, {1, "c.BDVALORIRC13"}, {4, "c.BDBASEFGTSC13"}, {5, "c.BDFGTSC13"},
                       {13, "c.BDBASEINSSC13"}, {14, "c.BDVALORINSSC13"}, {15, "c.BDBINSS13C13"},
                       {16, "c.BDINSS13C13"}}),
         "c.BDSALBASEC13", "0", "c.BDREF13", false, "c.BDREF13 = " + ref, "C.BDDATAPGTOC13", false},
        {3, "KRHF_EMP_TADSAL", RconfAnoMes("c.BDDATAAD"), RconfAnoMes("c.BDDATAAD"),
         RconfValores({{0, "c.BDBASEIRAD"}, {1, "c.BDVALORIRAD"}}), "c.BDSALBASEAD", "0", "c.BDREFAD", false,
         "c.BDDATAAD between '" + PrimeiroDiaSQL() + "' and '" + UltimoDiaSQL() + "'", "", true},
        {4, "KRHF_EMP_TFOLHAAVULSA", RconfAnoMes("c.BDDATAFA"), RconfAnoMes("C.BDDATAPGTOFA"),
         RconfValores({{0, "(case when c.BDTIPODEDUCAOFOLHA = 0 then c.BDCREDITOFA - c.BDDEPFA else c.BDCREDITOFA end)"},
                       {1, "c.BDIRRFPLRFA"}, {2, "c.BDBIRRF13FA"}, {3, "c.BDIRRF13FA"},
                       {4, "c.BDBFGTSFA"}, {5, "c.BDFGTSFA"}, {6, "c.BDBFGTS13FA"}, {7, "c.BDFGTS13FA"},
                       {8, "c.BDBFGTSFEFA"}, {9, "c.BDFGTSFEFA"}, {13, "c.BDBINSSFA"}, {14, "c.BDINSSFA"},
                       {15, "c.BDBINSS13FA"}, {16, "c.BDINSS13FA"}, {17, "c.BDBINSSFEFOLFA"},
                       {18, "c.BDINSSFEFOLFA"}}),
         "c.BDSALBASEFA", "0", "c.BDREF", false,
         "c.BDDATAFA between '" + PrimeiroDiaSQL() + "' and '" + UltimoDiaSQL() + "'", "C.BDDATAPGTOFA", false},
        {5, "KRH_EMP_TFERIAS", "c.BDREFINIFE", "c.BDREFPAGFE",
         RconfValores({{0, "c.BDBASEIRFE"}, {1, "c.BDVALORIRFE"}, {4, "c.BDBASEFGTSFE"}, {5, "c.BDVALORFGTSFE"},
                       {6, "c.BDBFGTS13"}, {7, "c.BDFGTS13"}, {13, "c.BDBASEINSSFE"}, {14, "c.BDVALORINSSFE"}}),
         "c.BDSALBASEFE", "0", "c.BDREFINIFE", false,
         "c.BDINIPERGOZOFE between '" + PrimeiroDiaSQL() + "' and '" + UltimoDiaSQL() + "'", "C.BDDATAPAGFE", true},
        // The normal, intermittent and complementary payrolls: each month once through its
        // relation, whole or split by service taker.
        {6, "VW_FOLHA_NORMAL_MES", "c.BDREFFN", RconfAnoMes("C.BDDATAPGTOFN"), RconfValoresFN("FN"),
         "c.BDSALBASEFN", "0", "c.BDREFFN", true, "c.BDREFFN = " + ref, "C.BDDATAPGTOFN", false, wSoInteira},
        {7, "VW_FOLHA_INT_MES", "c.BDREFFN", RconfAnoMes("C.BDDATAPGTOFN"), RconfValoresFN("FN"),
         "c.BDSALBASEFN", "0", "c.BDREFFN", true, "c.BDREFFN = " + ref, "C.BDDATAPGTOFN", false, wSoInteira},
        {10, "VW_FOLHA_COMP_MES", "c.BDREFCOMP", RconfAnoMes("C.BDDATAPAGFC"), RconfValoresFN("FC", true),
         "c.BDSALBASEFC", "0", "c.BDREFFN", true, "c.BDREFCOMP = " + ref, "C.BDDATAPAGFC", false, wSoInteira},
        {11, "VW_FOLHA_COMPINT_MES", "c.BDREFCOMP", RconfAnoMes("C.BDDATAPAGFC"), RconfValoresFN("FC", false, true),
         "c.BDSALBASEFC", "0", "c.BDREFFN", true, "c.BDREFCOMP = " + ref, "C.BDDATAPAGFC", false},
    };
    if (wPorTomador) {
        // The service takers' allocations of a split month, each under its order's centre, through
        // the relations by allocation (a month also stored whole has none there).
        const std::string wSoTomadores = " and c.BDORDEM > 0 ";
        // The false after BDREFFN requests the PREPF join, which finds the centre through the
        // allocation's BDORDEM. The month relations above pass true there and report centre 0.
        membros.push_back({8, "VW_FOLHA_NORMAL_ALOC", "c.BDREFFN", RconfAnoMes("C.BDDATAPGTOFN"), RconfValoresFN("FN"),
                           "c.BDSALBASEFN", "0", "c.BDREFFN", false, "c.BDREFFN = " + ref, "C.BDDATAPGTOFN", false,
                           wSoTomadores});
        membros.push_back({9, "VW_FOLHA_INT_ALOC", "c.BDREFFN", RconfAnoMes("C.BDDATAPGTOFN"), RconfValoresFN("FN"),
                           "c.BDSALBASEFN", "0", "c.BDREFFN", false, "c.BDREFFN = " + ref, "C.BDDATAPGTOFN", false,
                           wSoTomadores});
        membros.push_back({12, "VW_FOLHA_COMP_ALOC", "c.BDREFCOMP", RconfAnoMes("C.BDDATAPAGFC"),
                           RconfValoresFN("FC", true), "c.BDSALBASEFC", "0", "c.BDREFFN", false,
                           "c.BDREFCOMP = " + ref, "C.BDDATAPAGFC", false, wSoTomadores});
    }
    // One text per branch is collected first, so that " union all " can be put strictly between
    // them.
    std::vector<std::string> selects;
    for (const TMembroFolhaRconf& m : membros) {
        // Employees get BDCODTER 0 and the autonomous workers below get BDCODCOL 0, which lets
        // both share one shape and one sort key.
        std::string s = " select c.BDCODEMP, c.BDCODCOL, 0 as BDCODTER, " + m.Ref + " as BDREF, " + m.RefPgto +
                        " as BDREFPGTO, " + RconfIntStr(m.Tab) + " as TABCALC ,  ";
        for (int i = 0; i < RconfQtdeCamposFolha; ++i) s += m.Valores[size_t(i)] + " as " + RconfCamposFolha[i] + ", ";
        s += m.SalBase + " as BDSALBASE, " + m.Liquido + " as BDLIQUIDO, " + m.RefFN + " as BDREFFN, ";
        // Must agree with the join test below: a member with SoSetor set gets no PREPF join, so
        // its centre has to be the constant 0 and not a PREPF column.
        s += m.SoSetor ? " 0 BDCODTPCC, " + fCarregaCampoCCustoTomSetor(true) : fCarregaCampoCCustoTomSetor(false);
        s += "       from " + m.Tabela + " c  ";
        if (!m.SoSetor) s += fCarregaLeftJoinCCTom();
        // The alias is glued to the front of FiltroEmp, so that filter has to begin with the bare
        // column name: "BDCODEMP = 3" becomes c.BDCODEMP = 3.
        s += "       where c." + FiltroEmp + fFiltroWhereColTer("c", true, false);
        s += "         and ( (" + m.CondRef + ") ";
        // Adds rows paid within the month to those of the competence. For RefAtual 202403, a
        // February payroll paid on 5 March also comes in, with BDREF 202402 and BDREFPGTO 202403,
        // and those two columns let the reader tell the cases apart. With IRPorCompetencia set,
        // the window remains only for the member marked Independente, the vacations. Both paths
        // close the parenthesis opened above.
        if (m.ColPagto.empty() || (IRPorCompetencia && !m.Independente))
            s += ") ";
        else
            s += "  or (" + m.ColPagto + " between '" + PrimeiroDiaSQL() + "' and '" + UltimoDiaSQL() + "') ) ";
        // Placed after the closing parenthesis so that it narrows the competence rows and the
        // paid-in-month rows alike. Inside, the OR would let the latter escape it.
        s += m.CondExtra;
        selects.push_back(s);
    }
    // Services of the autonomous workers.
    {
        // The service's payment date gives both BDREF and BDREFPGTO, so for these rows competence
        // and payment month coincide.
        std::string s = " select c.BDCODEMP, 0 as BDCODCOL, c.BDCODTER as BDCODTER, " + RconfAnoMes("c.BDDATAPAGSERV") +
                        " as BDREF, " + RconfAnoMes("c.BDDATAPAGSERV") + " as BDREFPGTO, 13 as TABCALC ,  ";
        const std::vector<std::string> v =
            RconfValores({{0, "c.BDBASEIR"}, {1, "c.BDVALORIR"}, {13, "c.BDBASEINSS"}, {14, "c.BDVALORINSS"}});
        for (int i = 0; i < RconfQtdeCamposFolha; ++i) s += v[size_t(i)] + " as " + RconfCamposFolha[i] + ", ";
        s += "0 as BDSALBASE, 0 as BDLIQUIDO, c.BDREFIRRFESOCIAL as BDREFFN, ";
        // The centre comes from the service's registration, not from PREPF, and the SERV join
        // below is added under the same test.
        s += EhAgrupamentoCC() ? " COALESCE(serv.BDCODTPCC,0) BDCODTPCC, " : " 0 BDCODTPCC, ";
        s += " 0 BDCODSETOR ";
        s += "       from KRHF_BASE_CALC_TERC c  ";
        if (EhAgrupamentoCC())
            s += "left outer join KRH_BASE_TSERVTERC SERV ON SERV.BDCODTER = C.BDCODTER AND SERV.BDCODEMP = "
                 "C.BDCODEMP AND SERV.BDCODSERV = C.BDCODSERV   ";
        // The flags are reversed here: FiltroAut applies and FiltroCol does not, this table being
        // read by autonomous worker.
        s += "       where c." + FiltroEmp + fFiltroWhereColTer("c", false, true);
        // The payment window is the sole period condition, so IRPorCompetencia has no effect on
        // these rows.
        s += "         and ( (c.BDDATAPAGSERV between '" + PrimeiroDiaSQL() + "' and '" + UltimoDiaSQL() + "') ) ";
        selects.push_back(s);
    }
    std::string sql = "select * from ( ";
    // "union all" keeps rows that are equal in every column. A plain union would merge two
    // identical payments into one and lower the totals.
    for (size_t i = 0; i < selects.size(); ++i) sql += (i ? " union all " : "") + selects[i];
    // Keeps a person's rows together, as the search by key needs. Sorting outside the union makes
    // the order of the members irrelevant.
    sql += ") ORDER BY BDCODEMP, BDCODCOL, BDCODTER, BDREF, BDREFPGTO, BDCODTPCC ";
    return sql;
}

namespace {

// Fixed aliases tie the texts together: F is the pay-item table and c the header table, and the
// expressions, joins and conditions have to use them. SQL ignores the case of these names, so C
// and c are the same alias.
struct TMembroVerbaRconf {
    int Tab;
    std::string Tabela, Cabecalho, Join;   // pay-item table, header table, join condition
    std::string Ref, RefPgto;              // BDREF, BDREFPGTO expressions
    std::string RefV, ValV, RefAuxV;       // value columns (with alias)
    std::string RefAtrib;                  // reference of the pay-item attributes
    std::string ColRef, ColPagto;          // competence filter: reference column (or date column), payment date
    bool RefEhData;                        // the competence column is a date
    bool SoSetor;
    std::string Extra;                     // further joins
    std::string CondExtra;                 // further conditions
    std::string CalcTipoAvulsa = "0";
};

}  // namespace

// Serves two purposes from one list of members. The values form reads RefAtual with person, centre
// and amounts. The titles form (T) reads RefIni to RefFim and returns just the attributes of the
// pay items that occur, for building columns before any month is loaded.
std::string TParserRCONF::getSQLVerbas(bool prTodasVerbasTitulosPeriodos) const {
    const std::string ref = RconfIntStr(RefAtual);
    const bool T = prTodasVerbasTitulosPeriodos;
    // In the values form both ends are RefAtual, so the window is one month; in the titles form it
    // runs from the first day of RefIni to the last day of RefFim.
    TReferencia_QEV wIni(nullptr, T ? RefIni : RefAtual), wFim(nullptr, T ? RefFim : RefAtual);
    const std::string pri = wIni.GetPriDiaToStr(MMDDYYYY_SEP), ult = wFim.GetUltDiaToStr(MMDDYYYY_SEP);
    const std::string refIni = RconfIntStr(T ? RefIni : RefAtual), refFim = RconfIntStr(T ? RefFim : RefAtual);
    // The titles form (T) lists pay items, not values: it reads the relations whatever the grouping.
    const bool wPorTomador = !T && EhAgrupamentoCC();
    // Same rule as in getSQLFolhas. In the titles form it stays empty, so the items of split
    // months are still listed through the month relations although no allocation member is added.
    const std::string wSoInteira = wPorTomador ? " and c.BDFORMA = 0 " : "";
    // Kind 2 reports what the complement adds to the 13th salary: an item of 1500 whose
    // counterpart in the 13th was 1200 gives 300, one with no counterpart passes in full, and a
    // difference of 0 is dropped. COALESCE on BDPAGOFNC13 matters because a null compared with
    // 'TRUE' is neither true nor false and would lose the row. Kind 4 also brings BDCODCTP of its
    // calculation type, 0 where there is none; the others leave that field at its default "0".
    std::vector<TMembroVerbaRconf> membros = {
        {1, "KRHF_EMP_TVERBA13", "KRHF_EMP_T13SAL",
         "c.BDCODEMP = F.BDCODEMP AND C.BDCODCOL = F.BDCODCOL AND C.BDREF13 = F.BDREF13", "F.BDREF13",
         RconfAnoMes("C.BDDATAPGTO13"), "F.BDREFV13", "F.BDVALV13", "F.BDREFAUXV13", "F.BDREF13", "C.BDREF13",
         "C.BDDATAPGTO13", false, false, "", ""},
        {2, "KRHF_EMP_TVERBAC13", "KRHF_EMP_TC13SAL",
         "c.BDCODEMP = F.BDCODEMP AND C.BDCODCOL = F.BDCODCOL AND C.BDREF13 = F.BDREF13 AND C.BDREFC13 = F.BDREFC13",
         "F.BDREFC13", RconfAnoMes("C.BDDATAPGTOC13"), "F.BDREFVC13", "(F.BDVALVC13 - COALESCE(V13.BDVALV13, 0))",
         "F.BDREFAUXVC13", "F.BDREF13", "C.BDREF13", "C.BDDATAPGTOC13", false, false,
         " LEFT OUTER JOIN KRH_BASE_TCALCVESP e ON E.BDCODVERCVE = F.BDCODVER  and e.BDCODCTP =  5"
         " LEFT OUTER join KRH_BASE_TCALCITENS ie on ie.BDCODCTP = e.BDCODCTP and ie.bdcodcit = e.bdcodcit  and "
         "ie.bdclasscit = '6'"
         " LEFT OUTER JOIN KRHF_EMP_TVERBA13 V13 ON (ie.BDCODCIT IS NOT NULL AND V13.BDCODEMP = F.BDCODEMP AND "
         "V13.BDCODCOL = F.BDCODCOL AND V13.BDREF13 = F.BDREF13 AND V13.BDCODVER = e.BDCODVER) ",
         " AND UPPER(COALESCE(c.BDPAGOFNC13,'FALSE')) <> 'TRUE' AND (F.BDVALVC13 - COALESCE(V13.BDVALV13, 0)) <> 0 "},
        {0, "KRHF_EMP_TVERBAA13", "KRHF_EMP_TA13SAL",
         "c.BDCODEMP = F.BDCODEMP AND C.BDCODCOL = F.BDCODCOL AND C.BDREFA13 = F.BDREFA13", "F.BDREFA13",
         RconfAnoMes("C.BDDATAPGTOA13"), "F.BDREFVA13", "F.BDVALVA13", "F.BDREFAUXVA13", "F.BDREFA13", "C.BDREFA13",
         "C.BDDATAPGTOA13", false, false, "", " AND (BDCALCFERA13=False) "},
        {3, "KRHF_EMP_TVERBAAD", "KRHF_EMP_TADSAL",
         "c.BDCODEMP = F.BDCODEMP AND C.BDCODCOL = F.BDCODCOL AND C.BDDATAAD = F.BDDATAAD", RconfAnoMes("F.BDDATAAD"),
         RconfAnoMes("F.BDDATAAD"), "F.BDREFVAD", "F.BDVALVAD", "F.BDREFAUXVAD", "c.BDREFIRRFESOCIAL", "C.BDDATAAD", "",
         true, false, "", ""},
        {4, "KRHF_EMP_TVERBAFA", "KRHF_EMP_TFOLHAAVULSA",
         "c.BDCODEMP = F.BDCODEMP AND C.BDCODCOL = F.BDCODCOL AND C.BDCODTCA = F.BDCODTCA AND C.BDDATAFA = F.BDDATAFA",
         RconfAnoMes("F.BDDATAFA"), RconfAnoMes("C.BDDATAPGTOFA"), "F.BDREFVFA", "F.BDVALVFA", "F.BDREFAUXVFA",
         "C.BDREFIRRFESOCIAL", "C.BDDATAFA", "C.BDDATAPGTOFA", true, false,
         " LEFT OUTER JOIN KRH_BASE_TTIPOCALCAVUL tav ON (tav.BDCODTCA = C.BDCODTCA) ", "", "COALESCE(tav.BDCODCTP, 0)"},
        // The normal, intermittent and complementary payrolls: each month's pay items once through
        // its relation, whole or split by service taker, joined with the month on its key.
        {10, "VW_FOLHA_COMP_MES_VERBAS", "VW_FOLHA_COMP_MES",
         "c.BDCODEMP = F.BDCODEMP AND C.BDCODCOL = F.BDCODCOL AND C.BDREFFN = F.BDREFFN AND C.BDDATAPAGFC = "
         "F.BDDATAPAGFC",
         "F.BDREFCOMP", RconfAnoMes("C.BDDATAPAGFC"), "F.BDREFVFC", "F.BDVALVFC", "F.BDREFAUXVFC", "F.BDREFFN",
         "C.BDREFFN", "C.BDDATAPAGFC", false, true, "", wSoInteira},
        {11, "VW_FOLHA_COMPINT_MES_VERBAS", "VW_FOLHA_COMPINT_MES",
         "c.BDCODEMP = F.BDCODEMP AND C.BDCODCOL = F.BDCODCOL AND C.BDREFFN = F.BDREFFN AND C.BDDATAPAGFC = "
         "F.BDDATAPAGFC",
         "F.BDREFCOMP", RconfAnoMes("C.BDDATAPAGFC"), "F.BDREFVFC", "F.BDVALVFC", "F.BDREFAUXVFC", "F.BDREFFN",
         "C.BDREFFN", "C.BDDATAPAGFC", false, true, "", ""},
        {5, "KRHF_EMP_TVERBAFE", "KRH_EMP_TFERIAS",
         "c.BDCODEMP = F.BDCODEMP AND C.BDCODCOL = F.BDCODCOL AND C.BDINIPERAQUISFE = F.BDINIPERAQUISFE AND C.BDCODFE "
         "= F.BDCODFE",
         "c.BDREFINIFE", "c.BDREFPAGFE", "F.BDREFVFE", "F.BDVALVFE", "F.BDREFAUXVFE", "c.BDREFINIFE", "c.BDINIPERGOZOFE",
         "C.BDDATAPAGFE", true, false, "", ""},
        {6, "VW_FOLHA_NORMAL_MES_VERBAS", "VW_FOLHA_NORMAL_MES",
         "c.BDCODEMP = F.BDCODEMP AND C.BDCODCOL = F.BDCODCOL AND C.BDREFFN = F.BDREFFN", "F.BDREFFN",
         RconfAnoMes("C.BDDATAPGTOFN"), "F.BDREFVFN", "F.BDVALVFN", "F.BDREFAUXVFN", "F.BDREFFN", "C.BDREFFN",
         "C.BDDATAPGTOFN", false, true, "", wSoInteira},
        {7, "VW_FOLHA_INT_MES_VERBAS", "VW_FOLHA_INT_MES",
         "c.BDCODEMP = F.BDCODEMP AND C.BDCODCOL = F.BDCODCOL AND C.BDREFFN = F.BDREFFN", "F.BDREFFN",
         RconfAnoMes("C.BDDATAPGTOFN"), "F.BDREFVFN", "F.BDVALVFN", "F.BDREFAUXVFN", "F.BDREFFN", "C.BDREFFN",
         "C.BDDATAPGTOFN", false, true, "", wSoInteira},
    };
    if (wPorTomador) {
        const std::string wSoTomadores = " and c.BDORDEM > 0 ";
        // BDORDEM is part of the allocation joins. Without it, the items of a month split between
        // two service takers would each meet both headers and come out twice, once under each
        // centre.
        membros.push_back({12, "VW_FOLHA_COMP_ALOC_VERBAS", "VW_FOLHA_COMP_ALOC",
                           "c.BDCODEMP = F.BDCODEMP AND C.BDCODCOL = F.BDCODCOL AND C.BDORDEM = F.BDORDEM AND "
                           "C.BDREFFN = F.BDREFFN AND C.BDDATAPAGFC = F.BDDATAPAGFC",
                           "F.BDREFCOMP", RconfAnoMes("C.BDDATAPAGFC"), "F.BDREFVFN", "F.BDVALVFN", "F.BDREFAUXVFN",
                           "F.BDREFFN", "C.BDREFFN", "C.BDDATAPAGFC", false, false, "", wSoTomadores});
        membros.push_back({8, "VW_FOLHA_NORMAL_ALOC_VERBAS", "VW_FOLHA_NORMAL_ALOC",
                           "c.BDCODEMP = F.BDCODEMP AND C.BDCODCOL = F.BDCODCOL AND C.BDORDEM = F.BDORDEM AND "
                           "C.BDREFFN = F.BDREFFN",
                           "F.BDREFFN", RconfAnoMes("C.BDDATAPGTOFN"), "F.BDREFVFN", "F.BDVALVFN", "F.BDREFAUXVFN",
                           "F.BDREFFN", "C.BDREFFN", "C.BDDATAPGTOFN", false, false, "", wSoTomadores});
        membros.push_back({9, "VW_FOLHA_INT_ALOC_VERBAS", "VW_FOLHA_INT_ALOC",
                           "c.BDCODEMP = F.BDCODEMP AND C.BDORDEM = F.BDORDEM AND C.BDCODCOL = F.BDCODCOL AND "
                           "C.BDREFFN = F.BDREFFN",
                           "F.BDREFFN", RconfAnoMes("C.BDDATAPGTOFN"), "F.BDREFVFN", "F.BDVALVFN", "F.BDREFAUXVFN",
                           "F.BDREFFN", "C.BDREFFN", "C.BDDATAPGTOFN", false, false, "", wSoTomadores});
    }
    // Finds the attributes of a pay item as they stood at prRef, an SQL expression evaluated per
    // row: with versions from 202001 and 202401, an item of 202312 takes the 202001 one. An item
    // with no version that early keeps its row with null attributes, because of the left join,
    // whereas one without a KRH_BASE_TVERBAS row is dropped.
    auto atributos = [](const std::string& prRef) {
        return " JOIN KRH_BASE_TVERBAS VER ON (VER.BDCODVER = F.BDCODVER) "
               " LEFT JOIN KRH_BASE_TVERBAS_REF VERR ON (VERR.BDCODVER = F.BDCODVER AND VERR.BDREFVER = (SELECT "
               "MAX(XV.BDREFVER) FROM KRH_BASE_TVERBAS_REF XV WHERE XV.BDCODVER = F.BDCODVER AND XV.BDREFVER <= " +
               prRef + ")) ";
    };
    // Returns one parenthesised condition starting with AND, in three forms: days for a date
    // column, a range of months for titles, a single month for values. The outer parentheses hold
    // the OR together, so that a member's CondExtra applies to both sides of it.
    auto competencia = [&](const std::string& prColRef, bool prEhData, const std::string& prColPagto) {
        std::string s;
        if (prEhData)
            s = "         and ( ((" + prColRef + " between '" + pri + "' and '" + ult + "')) ";
        else if (T)
            s = "         and ( ((" + prColRef + " >= " + refIni + ") and (" + prColRef + " <= " + refFim + ")) ";
        else
            s = "         and ( (" + prColRef + " = " + ref + ") ";
        // The window is added for each member with a payment column, whatever IRPorCompetencia
        // says; this differs from getSQLFolhas. The reader separates the rows by BDREF and
        // BDREFPGTO.
        if (!prColPagto.empty()) s += "  or (" + prColPagto + " between '" + pri + "' and '" + ult + "') ";
        return s + ") ";
    };
    std::vector<std::string> selects;
    for (const TMembroVerbaRconf& m : membros) {
        std::string s;
        // No person, month or amount is selected here: one such column would stop DISTINCT from
        // reducing the rows to one per pay item.
        if (T)
            s = " select F.BDCODEMP, VER.BDCLAVER, VERR.BDTIPOCODVER, F.BDCODVER, VERR.BDINSSVER, VERR.BDBASEGPSVER, "
                "VER.BDDESCVER ";
        else {
            // BDTABFOLHA carries the member's table name in brackets, as a constant, beside the
            // numeric TABCALC.
            s = " select F.BDCODEMP, F.BDCODCOL, 0 BDCODTER, " + m.Ref + " BDREF, " + m.RefPgto +
                " BDREFPGTO, VER.BDCLAVER, F.BDCODVER, " + m.RefV + " BDREFV, " + m.ValV + " BDVALV, " + m.RefAuxV +
                " BDREFAUXV, " + RconfIntStr(m.Tab) + " TABCALC, '[" + m.Tabela + "]' BDTABFOLHA, VERR.BDTIPOCODVER, ";
            s += m.SoSetor ? " 0 BDCODTPCC, " + fCarregaCampoCCustoTomSetor(true) : fCarregaCampoCCustoTomSetor(false);
            s += ", VERR.BDINSSVER, VERR.BDBASEGPSVER, VER.BDDESCVER, " + m.CalcTipoAvulsa + " BDCODCTP_CALCTIPO_AVULSA ";
        }
        s += "       from " + m.Tabela + " F ";
        s += "       JOIN " + m.Cabecalho + " c ON (" + m.Join + ") ";
        // The titles form selects no centre column, so it can do without the join.
        if (!T && !m.SoSetor) s += fCarregaLeftJoinCCTom();
        s += m.Extra + atributos(m.RefAtrib);
        // The company condition goes on the header and the employee condition on the item table;
        // the join makes both columns equal on the two sides.
        s += "       where C." + FiltroEmp + fFiltroWhereColTer("F", true, false);
        s += competencia(m.ColRef, m.RefEhData, m.ColPagto) + m.CondExtra;
        selects.push_back(s);
    }
    // Services of the autonomous workers.
    {
        std::string s;
        if (T)
            s = " select F.BDCODEMP, VER.BDCLAVER, VERR.BDTIPOCODVER, F.BDCODVER, VERR.BDINSSVER, VERR.BDBASEGPSVER, "
                "VER.BDDESCVER ";
        else {
            // Has to list the same columns in the same order as the values select of the loop
            // above; any change there must be repeated here.
            s = " select F.BDCODEMP, 0 BDCODCOL, F.BDCODTER, " + RconfAnoMes("FT.BDDATAPAGSERV") + " BDREF, " +
                RconfAnoMes("FT.BDDATAPAGSERV") +
                " BDREFPGTO, VER.BDCLAVER, F.BDCODVER, F.BDREFERENCIA BDREFV, F.BDVALOR BDVALV, F.BDREFAUXILIAR "
                "BDREFAUXV, 13 TABCALC, '[KRHF_BASE_ITEMS_CALCTERC]' BDTABFOLHA, VERR.BDTIPOCODVER, ";
            s += EhAgrupamentoCC() ? " COALESCE(SERV.BDCODTPCC,0) BDCODTPCC, " : " 0 BDCODTPCC, ";
            s += " 0 BDCODSETOR , VERR.BDINSSVER, VERR.BDBASEGPSVER, VER.BDDESCVER, 0 BDCODCTP_CALCTIPO_AVULSA ";
        }
        s += "       from KRHF_BASE_ITEMS_CALCTERC F ";
        // Worker, company and service together identify the header, so the items of one service do
        // not attach to another service of the same worker.
        s += "       JOIN KRHF_BASE_CALC_TERC FT ON (FT.BDCODTER = F.BDCODTER AND FT.BDCODEMP = F.BDCODEMP AND "
             "FT.BDCODSERV = F.BDCODSERV) ";
        if (!T && EhAgrupamentoCC())
            s += "left outer join KRH_BASE_TSERVTERC SERV ON SERV.BDCODTER = FT.BDCODTER AND SERV.BDCODEMP = "
                 "FT.BDCODEMP AND SERV.BDCODSERV = FT.BDCODSERV   ";
        // The attributes are those in force at the service's BDREFINSSSERV, while its BDREF comes
        // from the payment date.
        s += atributos("FT.BDREFINSSSERV");
        s += "       where FT." + FiltroEmp + fFiltroWhereColTer("F", false, true);
        s += "         and ( (FT.BDDATAPAGSERV between '" + pri + "' and '" + ult + "') ) ";
        selects.push_back(s);
    }
    // DISTINCT merges an item found in several months, employees or kinds. An item whose
    // attributes changed between RefIni and RefFim still gives one row per set of attributes,
    // since the whole row is compared.
    std::string sql = T ? "SELECT DISTINCT * FROM ( " : "SELECT * FROM ( ";
    for (size_t i = 0; i < selects.size(); ++i) sql += (i ? " union all " : "") + selects[i];
    sql += ") ";
    // Titles are sorted by BDTIPOCODVER and class. Values are sorted by person, with BDCODTPCC
    // ahead of BDREFPGTO, the reverse of getSQLFolhas.
    sql += T ? " ORDER BY BDCODEMP, BDTIPOCODVER, BDCLAVER "
             : " ORDER BY BDCODEMP, BDCODCOL, BDCODTER, BDREF, BDCODTPCC, BDREFPGTO, BDCLAVER ";
    return sql;
}

// Unlike kind 2 of getSQLVerbas, it returns the complement's items at their full amount, without
// taking off what the 13th salary held, and selects by BDREFC13 alone, with no payment window. The
// column names match the values form, so the same summing routine can read either dataset.
std::string TParserRCONF::getSQLVerbasComp13() const {
    const std::string ref = RconfIntStr(RefAtual);
    std::string s = "SELECT * FROM (";
    s += " select F.BDCODEMP, F.BDCODCOL, 0 BDCODTER, F.BDREFC13 BDREF, " + RconfAnoMes("C.BDDATAPGTOC13") +
         " BDREFPGTO, VER.BDCLAVER, F.BDCODVER, F.BDREFVC13 BDREFV, F.BDVALVC13 BDVALV, F.BDREFAUXVC13 BDREFAUXV, 2 "
         "TABCALC, '[KRHF_EMP_TVERBAC13]' BDTABFOLHA, VERR.BDTIPOCODVER, " +
         fCarregaCampoCCustoTomSetor(false) + ", VERR.BDINSSVER, VERR.BDBASEGPSVER, VER.BDDESCVER ";
    s += "       from KRHF_EMP_TVERBAC13 F ";
    s += "       JOIN KRHF_EMP_TC13SAL c on c.BDCODEMP = f.BDCODEMP AND C.BDCODCOL = F.BDCODCOL AND C.BDREF13 = F.BDREF13 "
         " AND C.BDREFC13 = F.BDREFC13 ";
    s += fCarregaLeftJoinCCTom();
    s += " JOIN KRH_BASE_TVERBAS VER ON (VER.BDCODVER = F.BDCODVER) "
         " LEFT JOIN KRH_BASE_TVERBAS_REF VERR ON (VERR.BDCODVER = F.BDCODVER AND VERR.BDREFVER = (SELECT "
         "MAX(XV.BDREFVER) FROM KRH_BASE_TVERBAS_REF XV WHERE XV.BDCODVER = F.BDCODVER AND XV.BDREFVER <= " +
         ref + ")) ";
    s += "   WHERE (C.BDREFC13 = " + ref + ")  ";
    // The union-like wrapper turns the aliases into plain columns, so the filters below can be
    // used with their bare names and need no replacement.
    s += ") ";
    // Remembers whether WHERE has been written, so that the second filter continues with AND, or
    // opens the clause itself when FiltroCol is empty.
    bool wWhere = false;
    if (!FiltroCol.empty()) {
        s += " WHERE ((" + FiltroCol + ") or (BDCODCOL = 0)) ";
        wWhere = true;
    }
    // BDCODTER is the constant 0 in this statement, so the second half of the condition holds for
    // each row and the filter excludes none of these employees.
    if (!FiltroAut.empty()) s += std::string(wWhere ? " AND " : " WHERE ") + "( (" + FiltroAut + ") or (BDCODTER = 0)) ";
    s += " ORDER BY BDCODEMP, BDCODCOL, BDCODTER, BDREF, BDCODTPCC, BDREFPGTO, BDCODVER ";
    return s;
}

// The FGTS fine of each employee terminated in the month, read from his month whole in whichever
// form it was stored (the procedure with allocation 0).
std::string TParserRCONF::getSqlGRRFNormal() const {
    const std::string ref = RconfIntStr(RefAtual);
    // The procedure takes its filters as text, hence the renaming to COLCON and the quoting.
    // QuotedStr doubles any quote inside the filter, which keeps the argument a single literal.
    const std::string wEmp = QuotedStr(RconfTrocaCampo(FiltroEmp, "BDCODEMP", "COLCON.BDCODEMP"));
    // With no filter the bare word null is passed, not a quoted text, so the procedure receives an
    // SQL null.
    const std::string wCol =
        FiltroCol.empty() ? "null" : QuotedStr(RconfTrocaCampo(FiltroCol, "BDCODCOL", "COLCON.BDCODCOL"));
    // RefAtual fills both month arguments. The condition on BDFGTS40 leaves out employees without
    // a fine, null included, so a failed key search on this dataset means an amount of zero.
    return "select COLCON.BDCODEMP ,  COLCON.BDCODCOL  , COLCON.BDFGTS40  from KRHF_SP_VERBAS_FOL_NORMAL_AUT(" + wEmp +
           ", " + wCol + ", null, 1, " + ref + ", " + ref + ", 2, '', null, 0, " + FCodEmp + ", 0) COLCON " +
           " WHERE  COLCON.BDFGTS40 > 0   " + " ORDER BY COLCON.BDCODEMP ,  COLCON.BDCODCOL ";
}

std::string TParserRCONF::getSqlGRRFComp() const {
    const std::string ref = RconfIntStr(RefAtual);
    // The same condition is appended to both branches, each of which uses the alias c. The text
    // begun below leaves one parenthesis open after FROM; the "))" before TAB in the return closes
    // it together with the outer one.
    const std::string filtro = "        where c." + FiltroEmp + "         and (  C.BDREFCOMP = " + ref + ") ";
    // Each complement once, whole or split by service taker (its relation).
    std::string inner = "SELECT * FROM (SELECT c.BDCODEMP, c.BDCODCOL, c.BDREFFN, c.BDCODTIPOFC,  C.BDDATAPAGFC "
                        "        from VW_FOLHA_COMP_MES c" + filtro;
    inner += " union all     SELECT c.BDCODEMP, c.BDCODCOL, c.BDREFFN, c.BDCODTIPOFC,  C.BDDATAPAGFC "
             "        from VW_FOLHA_COMPINT_MES c" + filtro;
    // The procedure takes its arguments from the TAB row, so TAB has to be read first, which the
    // left join ensures. It also keeps a complement for which no fine is returned, with BDFGTS40
    // null.
    return " select TAB.*,  GRRF.BDFGTS40  from  (  " + inner + " )) TAB " +
           " left join KRHF_EMP_VAL_GRRF_FC(TAB.BDCODEMP, TAB.BDCODCOL, TAB.BDREFFN, TAB.BDDATAPAGFC, TAB.BDCODTIPOFC) GRRF " +
           "     on (GRRF.BDCODEMP = TAB.BDCODEMP and GRRF.BDCODCOL = TAB.BDCODCOL) " + " order by TAB.bdcodemp,  TAB.bdcodcol ";
}

// Reads the provisions of the single company FCodEmp in RefAtual, not the FiltroEmp selection.
// Nothing is summed here: rows of BDLINHAP13 6 and 7 come out separately and the reader has to
// tell them apart by that column.
std::string TParserRCONF::getSqlProv13() const {
    const bool cc = EhAgrupamentoCC();
    std::string s = " select P13.BDCODEMP, P13.BDCODCOL, 0 BDCODTER, P13.BDREFP13, P13.BDLINHAP13, ";
    // Without grouping by centre the two columns become 0 but the rows stay as stored, so an
    // employee with several rows still has to be added up by the reader.
    s += cc ? "P13.BDCODCENTRO,  P13.BDCODTPCC, " : " 0 BDCODCENTRO,  0 BDCODTPCC, ";
    s += std::string("        P13.BDVLR13SALP13, ") + "        P13.BDFGTSP13, P13.BDINSSP13, P13.BDTERCFPASP13,  " +
         "        P13.BDCNAERATP13, P13.BDRATAPOP13, P13.BDPISP13 " + fGetCampoCodSetor("P13") +
         " from KRHF_EMP_TPROVISAO13 P13 " + " where P13.BDLINHAP13  in (6, 7) and " + "       P13.BDCODEMP = " + FCodEmp +
         " and " + "       P13.BDREFP13 = " + RconfIntStr(RefAtual);
    // The order follows the columns actually filled: the centre comes before the line when
    // grouping, so that the lines of one centre are consecutive.
    s += cc ? " order by P13.BDCODEMP, P13.BDCODCOL, P13.BDREFP13, P13.BDCODCENTRO,  P13.BDCODTPCC, P13.BDLINHAP13 "
            : " order by P13.BDCODEMP, P13.BDCODCOL, P13.BDREFP13, P13.BDLINHAP13 ";
    return s;
}

// Vacation counterpart of getSqlProv13, with the same company, month and grouping rules. Here the
// lines are 4 and 5, and the amount is split over two columns, BDFERIASPFER and BDUMTERCOPFER. A
// change to the grouping of one statement belongs in the other too.
std::string TParserRCONF::getSqlProvFer() const {
    const bool cc = EhAgrupamentoCC();
    std::string s = " select PFER.BDCODEMP, PFER.BDCODCOL, 0 BDCODTER, PFER.BDREFPFER, PFER.BDLINHAPFER, ";
    s += cc ? "PFER.BDCODCENTRO,  PFER.BDCODTPCC, " : " 0 BDCODCENTRO,  0 BDCODTPCC, ";
    s += std::string("        PFER.BDFERIASPFER, PFER.BDUMTERCOPFER, ") +
         "        PFER.BDFGTSPFER, PFER.BDINSSPFER, PFER.BDTERCFPASPFER,  " +
         "        PFER.BDCNAERATPFER, PFER.BDRATAPOPFER, PFER.BDPISPFER " + fGetCampoCodSetor("PFER") +
         " from KRHF_EMP_TPROVISAOFERIAS PFER " + " where PFER.BDLINHAPFER in (4, 5) and " +
         "       PFER.BDCODEMP = " + FCodEmp + " and " + "       PFER.BDREFPFER = " + RconfIntStr(RefAtual);
    s += cc ? " order by PFER.BDCODEMP, PFER.BDCODCOL, PFER.BDREFPFER, PFER.BDCODCENTRO,  PFER.BDCODTPCC, PFER.BDLINHAPFER "
            : " order by PFER.BDCODEMP, PFER.BDCODCOL, PFER.BDREFPFER, PFER.BDLINHAPFER ";
    return s;
}

// Takes the newest table whose bdrefir is not later than RefAtual: with tables from 202305 and
// 202402, RefAtual 202401 uses the first. The subquery repeats the tests on type and bdcodtca;
// otherwise it could pick a month that exists only for another type, and the outer conditions
// would then return nothing. The join with the bands repeats the same BDDESCMINIR per band, so one
// row is enough.
std::string TParserRCONF::getSqlIrFaixa() const {
    return "select  d.BDDESCMINIR  from krhf_tabelas_tirdados d left outer join krhf_tabelas_tirfaixas f on (d.bdcodir "
           "= f.bdcodir and d.bdcoddir = f.bdcoddir) where d.bdtipocalcfir = 0 and COALESCE(d.bdcodtca, 0) = 0 and "
           "(d.bdrefir = (select FIRST 1 bdrefir from krhf_tabelas_tirdados x                where x.bdcodir = "
           "d.bdcodir and x.bdtipocalcfir = 0 and COALESCE(x.bdcodtca, 0) = 0                and x.bdrefir <= " +
           RconfIntStr(RefAtual) + " ORDER BY X.bdrefir desc)) " +
           "order by d.bdcodir, d.bdcoddir, d.bdtipocalcfir, d.bdrefir, f.bdfaixair";
}

// Asks for one worker, FCodAut, as registered at RefAtual, so SetCodAut has to come first.
// BDCGCTER is passed on when it has 14 characters, the length of a CNPJ; an 11-digit CPF comes
// back as null.
std::string TParserRCONF::getSqlDadosTerc() const {
    return "select TERC.BDCODTER, TERC.BDREFEMP, case when (char_length(TERC.BDCGCTER) = 14) then TERC.BDCGCTER else "
           "null end as BDCGCTER, TERC.BDPISTER from SP_CONSULTA_TERCEIROREF(" +
           RconfIntStr(RefAtual) + ", " + FCodAut + ") TERC ";
}

}  // namespace ondrel
