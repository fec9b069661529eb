// The selections through which the other layers load the leaves of a period.
#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"
#include "leaves/DatasSQL.h"
#include "leaves/uSitColDBMGR.h"

namespace ondrel {

using datas_sql::DataMDA;
using datas_sql::DataMDAOuNull;

namespace {

// The procedures receive their flags as quoted text, 'True' or 'False', not as SQL booleans.
std::string Booleano(bool prValor) { return QuotedStr(prValor ? "True" : "False"); }

// Ready-quoted literal for the first day of a year-and-month reference: 202402 gives '02/01/2024'.
std::string PriDia(int prRef) { return QuotedStr(TReferencia_QEV(nullptr, prRef).GetPriDiaToStr(MMDDYYYY_SEP)); }
// The matching last day, which follows the calendar: 202402 gives '02/29/2024'.
std::string UltDia(int prRef) { return QuotedStr(TReferencia_QEV(nullptr, prRef).GetUltDiaToStr(MMDDYYYY_SEP)); }

// The union contributions (or assistance fees) of a year: the paid pay items of the payroll
// results whose classification starts with one of the two prefixes, and the months kept only on
// the RAIS record card (value column prColunaRAIS). prSubX and prSubR are the "from 1 for 4" of
// the two year tests, written as each statement writes them.
std::string SQLContribuicaoAno(int prEmp, int prCol, int prRefFim, const std::string& prClasse1,
                               const std::string& prClasse2, const std::string& prSubX, const std::string& prSubR,
                               const std::string& prColunaRAIS) {
    // The year is the first four digits of the reference, so 202405 selects all of 2024, including
    // the months after May.
    const std::string e = IntToStr(prEmp), c = IntToStr(prCol), Y = Copy(IntToStr(prRefFim), 1, 4);
    // The two halves must keep the same fourteen columns in the same order, because a union pairs
    // them by position and takes the names from the first half. The RAIS half fills what the card
    // does not hold with nulls. UNION ALL removes nothing, so a month present in both sources
    // gives a row from each. prColunaRAIS is inserted as a bare column name and must come from a
    // constant in the code.
    return "select X.BDCODEMP, X.BDCODCOL, X.BDREFFN, X.BDCODVER, X.BDREFVFN_SUM, X.BDREFAUXVFN_SUM, X.BDREFVFN_MAX, "
           "X.BDREFAUXVFN_MAX,  X.BDVALVFN, X.BDVALVIFN, X.BDIGNREFVFN, X.BDIGNREFAVFN, X.BDIGNVALVFN, X.BDORVERBA "
           "from VWRH_UNION_FN_FT_MES X join KRH_BASE_TVERBAS Y on (Y.BDCODVER = X.BDCODVER) where X.BDCODEMP = " +
           e + " and X.BDCODCOL = " + c + " and SUBSTRING(X.BDREFFN " + prSubX + ") = " + Y +
           " and ((Y.BDCLAVER starting with " + QuotedStr(prClasse1) + ") or (Y.BDCLAVER starting with " +
           QuotedStr(prClasse2) + ")) " + " and CAST((SUBSTRING(BDREFFN from 1 for 4)) AS INTEGER) = " + Y +
           "union all " + "select R.BDCODEMP, " + "R.BDCODCOL, " + "R.BDREFFRAIS BDREFFN, " + "null BDCODVER, " +
           "null BDREFVFN_SUM, " + "null BDREFAUXVFN_SUM, " + "null BDREFVFN_MAX, " + "null BDREFAUXVFN_MAX, " + "R." +
           prColunaRAIS + " BDVALVFN, " + "null BDVALVIFN, " + "null BDIGNREFVFN, " + "null BDIGNREFAVFN, " +
           "null BDIGNVALVFN, " + "null BDORVERBA " + "from KRHF_EMP_TFICHARAIS R " + "where R.BDCODEMP = " + e +
           " and " + "R.BDCODCOL = " + c + " and " + "SUBSTRING(R.BDREFFRAIS " + prSubR + ") = " + Y + " and " + "R." +
           prColunaRAIS + " > 0";
}

// The situation procedure's rows for a period, without transfers or a termination preview, built
// from three reads: the leaves of the filters and the period in the procedure's order, the type
// settings by period (the view the procedure keeps for its call), and the procedure's settings
// column types (its temporary table's, from an empty read). Each leave takes the settings in force
// at its start (a left join: none, or every one in force).
// False, with prDestino untouched, when a filter is one the procedure refuses (the statement then
// raises as it does) or a read fails.
bool SituacoesDoPeriodo(TClientDataSet& prDestino, const std::string& prCodEmp, const std::string& prCodCol,
                        const std::string& prDatIni, const std::string& prDatFim) {
    // Four separate queries, because the results of s, g and t are held open together while the
    // rows are joined: f tests the filters, s reads the leaves, g the settings and t the column
    // types.
    TSQLMGRDoPool f, s, g, t;
    try {
        // The database function judges the filter texts while they are still quoted values. This
        // has to come before they are pasted into the leave statement as SQL. RDB$DATABASE serves
        // as Firebird's one-row table.
        f->CommandText("select KRH_FN_FILTRO_SEGURO(" + StrNull(prCodEmp) + ") E, KRH_FN_FILTRO_SEGURO(" +
                           StrNull(prCodCol) + ") C from RDB$DATABASE",
                       0);
        if (f->FN("E").AsInteger() == 0 || f->FN("C").AsInteger() == 0) return false;
        std::string wFiltro;
        // The parentheses keep an OR inside a filter from escaping the other conditions. A blank
        // filter adds nothing and so does not restrict the rows.
        if (!Trim(prCodEmp).empty()) wFiltro += " and (" + prCodEmp + ")";
        if (!Trim(prCodCol).empty()) wFiltro += " and (" + prCodCol + ")";
        // The cast gives the value a date type even when it is null, so the "is null" tests in the
        // statement can treat a missing bound as open.
        const std::string wIni = "cast(" + DataMDAOuNull(prDatIni) + " as date)",
                          wFim = "cast(" + DataMDAOuNull(prDatFim) + " as date)";
        // A leave belongs to the period when the two overlap, both ends included: for March, one
        // that ended on 1 March is read and one that ended on 29 February is not. The start is
        // BDDATAINISIT, or the SEFIP date when that is null. It is repeated as the last column,
        // BDINICIOSIT, for the join below. The sort order here becomes the order of the result.
        s->CommandText("select SIT.BDCODEMP, SIT.BDCODCOL, SIT.BDDATAINISEFIP, SIT.BDCODSIT, SIT.BDDATAINISIT, "
                       "SIT.BDDATAFIMSIT, SIT.BDDIASSIT, SIT.BDCOVID19, SIT.BDBENEFDEFERIDO, SIT.BDCODSITAUX, "
                       "SIT.BDDATAINIATESTADOAUX, SIT.BDDIASATESTADOAUX, SIT.BDDATAFIMATESTADOAUX, "
                       "SIT.BDDATAINIAFASTAUX, SIT.BDDIASAFASTAUX, SIT.BDDATAFIMAFASTAUX, coalesce(SIT.BDDATAINISIT, "
                       "SIT.BDDATAINISEFIP) BDINICIOSIT from KRH_EMP_TSITCOL SIT where 1 = 1" +
                           wFiltro + " and (" + wFim + " is null or coalesce(SIT.BDDATAINISIT, "
                           "SIT.BDDATAINISEFIP) <= " + wFim + ") and (" + wIni + " is null or SIT.BDDATAFIMSIT is "
                           "null or SIT.BDDATAFIMSIT >= " + wIni + ") order by SIT.BDCODEMP, SIT.BDCODCOL, "
                           "SIT.BDDATAINISEFIP",
                       0);
        // Three key columns (type, begin, end) come first, then the settings in exactly the order
        // of the next statement. The copying below goes by position, so both lists must change
        // together.
        g->CommandText("select BDCODSIT, BDINICIO, BDFIM, BDDESCSIT, BDGRUPOSIT, BDSUBGRUPOSIT, BDTIPOPERDESIT, "
                       "BDDIASPERDEPERAQUI, BDDATASTD, BDCARENSIT, BDCODVER, BDCODVER15DIAS, BDINSSINTSIT, "
                       "BDNAOPRORROGAFERIAS, BDIMPRIMEDADOSSIT, BDSUSPENSAO, BDNAOALTPERAQUIMP936 from "
                       "VW_KRH_PREPSIT_VIGENCIA",
                       0);
        // The procedure returns the settings with the types of the settings-by-period table.
        t->CommandText("select BDDESCSIT, BDGRUPOSIT, BDSUBGRUPOSIT, BDTIPOPERDESIT, BDDIASPERDEPERAQUI, BDDATASTD, "
                       "BDCARENSIT, BDCODVER, BDCODVER15DIAS, BDINSSINTSIT, BDNAOPRORROGAFERIAS, BDIMPRIMEDADOSSIT, "
                       "BDSUSPENSAO, BDNAOALTPERAQUIMP936 from TMP_KRH_PREPSIT_VIGENCIA where 1 = 0",
                       0);
    } catch (const EDatabaseError&) {
        return false;
    }
    TClientDataSet& ds = *s->GetInstanceFactory();
    TClientDataSet& dg = *g->GetInstanceFactory();
    TClientDataSet& dt = *t->GetInstanceFactory();
    // The leave query returns one column more than kDaSituacao, the computed start, and the
    // settings query three more than kAjustes. Adding a column to a statement above means changing
    // these constants too; otherwise the next test fails and the caller falls back to the
    // procedure.
    constexpr int kDaSituacao = 16, kAjustes = 14;   // columns of the leave, then of its settings
    if (int(ds.FieldDefs().size()) != kDaSituacao + 1 || int(dg.FieldDefs().size()) != kAjustes + 3 ||
        int(dt.FieldDefs().size()) != kAjustes)
        return false;
    // The result has 16 + 14 = 30 columns. The computed start is left out, being needed only for
    // the comparison, and the settings take their definitions from the procedure's own table.
    std::vector<TFieldDef> defs(ds.FieldDefs().begin(), ds.FieldDefs().begin() + kDaSituacao);
    defs.insert(defs.end(), dt.FieldDefs().begin(), dt.FieldDefs().end());
    // The dates compared: the leave's start, and where each settings period begins and ends.
    const int sInicio = kDaSituacao, sCodSit = 3, gCodSit = 0, gInicio = 1, gFim = 2;
    // The loop below reads raw cells, dates through .D and codes through .I, without any
    // conversion. A column of another type would be misread, so a mismatch gives up here.
    for (auto [d, c, tipo] : {std::tuple{&ds, sInicio, ftDate}, {&ds, sCodSit, ftInteger}, {&dg, gCodSit, ftInteger},
                              {&dg, gInicio, ftDate}, {&dg, gFim, ftDate}})
        if (d->Fields(c).DataType() != tipo) return false;
    // Setting cells are copied unconverted into columns defined from dt, which is only valid if
    // both sources agree on each type.
    for (int c = 0; c < kAjustes; ++c)
        if (dg.Fields(c + 3).DataType() != dt.Fields(c).DataType()) return false;

    // Groups the settings rows by type code, so each leave looks only at those of its own type.
    // Settings without a code can match nothing and are left out.
    std::unordered_map<int64_t, std::vector<int>> wAjustes;   // per type, in the order read
    for (int r = 0; r < dg.PhysicalRowCount(); ++r)
        if (const TFieldValue* c = dg.RowCells(r); !c[gCodSit].Null) wAjustes[c[gCodSit].I].push_back(r);

    // First change to prDestino. Every return of false lies above this line, which keeps the
    // promise that the target is untouched on failure.
    prDestino.SetStructure(defs);
    // One buffer serves all rows. The leave part is overwritten on each pass of the outer loop and
    // the settings part on each match.
    std::vector<TFieldValue> linha(defs.size());
    for (int r = 0; r < ds.PhysicalRowCount(); ++r) {
        const TFieldValue* cs = ds.RowCells(r);
        std::copy(cs, cs + kDaSituacao, linha.begin());
        bool wAchou = false;
        // A leave without a type or a start date cannot be matched. It goes straight to the end
        // iterator and is added below without settings.
        if (auto a = cs[sCodSit].Null || cs[sInicio].Null ? wAjustes.end() : wAjustes.find(cs[sCodSit].I);
            a != wAjustes.end())
            for (int rg : a->second) {
                const TFieldValue* cg = dg.RowCells(rg);
                const double wInicio = cs[sInicio].D;
                // The begin day belongs to the period and the end day does not. With settings from
                // 1 January to 1 July and others from 1 July on, a leave starting on 1 July takes
                // only the second. A null bound never matches, as in an SQL comparison.
                if (cg[gInicio].Null || cg[gFim].Null || cg[gInicio].D > wInicio || cg[gFim].D <= wInicio) continue;
                std::copy(cg + 3, cg + 3 + kAjustes, linha.begin() + kDaSituacao);
                // Added inside the loop, so a leave covered by two overlapping settings periods
                // produces two rows, as the join would.
                prDestino.AddRowCopy(linha.data());
                wAchou = true;
            }
        // The buffer may still hold the settings of an earlier leave, so they have to be cleared
        // before this row is added.
        if (!wAchou) {
            std::fill(linha.begin() + kDaSituacao, linha.end(), TFieldValue());
            prDestino.AddRowCopy(linha.data());
        }
    }
    // Called once, after the last row has been added.
    prDestino.RowsLoaded();
    return true;
}

}  // namespace

// Loads the leaves of a period by one of two routes: rows joined in memory for the plain case, or
// the procedure itself when a flag is set or the first route gives up. The statement is built in
// full either way, since it is also the command text of the in-memory route.
void TSitColMGR::SelectSitRef(const std::string& prCodEmp, const std::string& prCodCol, const std::string& prDatIni,
                              const std::string& prDatFim, bool prRetornarSitEmpOrig, bool prCalcula13IntegralMP936,
                              bool prIsPrevResc) {
    // The employee-origin and preview flags go to the procedure as its last two arguments, whereas
    // the 13th-salary option is a condition on its result. That condition keeps rows whose
    // BDSUSPENSAO equals 'FALSE', so a leave with no settings, where the column is null, is
    // dropped too.
    std::string wSQL = " select * from krh_sp_dados_situacao(" + StrNull(prCodEmp) + "," + StrNull(prCodCol) + "," +
                       DataMDAOuNull(prDatIni) + "," + DataMDAOuNull(prDatFim) + "," + Booleano(prRetornarSitEmpOrig) +
                       "," + Booleano(prIsPrevResc) + ")";
    // The 13th salary in full in spite of the suspensions of the reduction and suspension
    // agreements: suspensions and the professional-qualification grant are left out.
    if (prCalcula13IntegralMP936)
        wSQL += " where BDSUSPENSAO = " + QuotedStr("FALSE") +
                "   and BDCODSIT not in (select bdcodsit from KRH_BASE_TPREPSIT where bddescsit = 'Bolsa de "
                "qualificação profissional - Art. 476-A da CLT') ";
    // One employee's rows follow each other in SEFIP order: SearchCol places the cursor on the first.
    wSQL += " order by BDCODEMP, BDCODCOL, BDDATAINISEFIP ";
    SalvaTextoArquivoProjeto("SelectSitCalcMeses.sql", wSQL);
    // Without transfers, a preview or the 13th salary's exclusions, the same rows are joined here
    // from the leaves and the type settings: the procedure's rows are sorted at their full declared
    // width, which costs more than reading them. The statement stays the command text.
    if (!prRetornarSitEmpOrig && !prCalcula13IntegralMP936 && !prIsPrevResc) {
        // Carries the outcome out of the callback. It stays false if the rows could not be built,
        // and the method then goes on to run the statement.
        bool feito = false;
        AbreComLinhas(wSQL, [&](TClientDataSet& d) {
            feito = SituacoesDoPeriodo(d, prCodEmp, prCodCol, prDatIni, prDatFim);
        });
        if (feito) return;
    }
    // Also the route for a filter the check refused: the procedure runs with it and raises its own
    // error, so the caller sees the same failure as before the shortcut.
    CommandText(wSQL, 0);
}

// Passes the company and employee as quoted conditions, because the procedure expects filter texts
// rather than codes. The two flags that SelectSitRef sends are left to the procedure's defaults.
// Descending order puts the latest SEFIP start on the first row, with equal dates sorted by type
// code.
void TSitColMGR::SelectProcessoCalculo(int prEmp, int prCol, const std::string& prDataIni,
                                       const std::string& prDataFim) {
    CommandText("select * from krh_sp_dados_situacao(" + QuotedStr("BDCODEMP = " + IntToStr(prEmp)) + ", " +
                    QuotedStr("BDCODCOL = " + IntToStr(prCol)) + "," + DataMDAOuNull(prDataIni) + "," +
                    DataMDAOuNull(prDataFim) + ") " + "order by " + "BDDATAINISEFIP" + " DESC, " + "BDCODSIT",
                0);
}

// Takes the same filters and period as SelectSitRef but calls another procedure, which gets no
// preview flag. The order by company, employee and SEFIP start is the same, so one employee's rows
// stay together.
void TSitColMGR::SelectPrepSitRef(const std::string& prCodEmp, const std::string& prCodCol,
                                  const std::string& prDatIni, const std::string& prDatFim,
                                  bool prRetornarSitEmpOrig) {
    const std::string wSQL = "select * from krh_sp_dados_prepsituacao(" + StrNull(prCodEmp) + "," + StrNull(prCodCol) +
                             "," + DataMDAOuNull(prDatIni) + "," + DataMDAOuNull(prDatFim) + "," +
                             Booleano(prRetornarSitEmpOrig) + ")" + " order by BDCODEMP, BDCODCOL, BDDATAINISEFIP ";
    SalvaTextoArquivoProjeto("SelectPrepSitRef.sql", wSQL);
    CommandText(wSQL, 0);
}

// Takes a month reference instead of two dates. The zero after it is the one argument that differs
// from the preview variant below. There is no ORDER BY, so callers cannot count on a row order.
void TSitColMGR::SelectSitRef2(const std::string& prCodEmp, const std::string& prCodCol, int prRef) {
    CommandText("select * from krh_sp_dados_situacao2(" + StrNull(prCodEmp) + "," + StrNull(prCodCol) + "," +
                    IntToStr(prRef) + ",0," + QuotedStr("TRUE") + ")",
                0);
}

// Same call as SelectSitRef2 with 1 in the fourth argument. A change to the other arguments
// belongs in both methods.
void TSitColMGR::SelectSitRef2PreviaResc(const std::string& prCodEmp, const std::string& prCodCol, int prRef) {
    CommandText("select * from krh_sp_dados_situacao2(" + StrNull(prCodEmp) + "," + StrNull(prCodCol) + "," +
                    IntToStr(prRef) + ", 1," + QuotedStr("TRUE") + ")",
                0);
}

// The filters are turned into text literals, with inner quotes doubled, and handed to the
// procedure. The period is the whole month of prRef. Rows are sorted by admission date before
// company and employee, so the longest-serving employees come first.
void TSitColMGR::Select_Calc_Medias(const std::string& prEmp, const std::string& prCol, int prRef) {
    CommandText("select SIT.BDCODEMP, SIT.BDCODCOL, SIT.BDDATAINISIT, COL.BDDATAADMCOL from krh_sp_dados_situacao(" +
                    QuotedStr(prEmp) + ", " + QuotedStr(prCol) + "," + PriDia(prRef) + "," + UltDia(prRef) +
                    ") SIT, " + "KRH_EMP_TCOLCON" + " COL " +
                    "where SIT.BDCODEMP = COL.BDCODEMP and SIT.BDCODCOL = COL.BDCODCOL " +
                    "order by COL.BDDATAADMCOL, SIT.BDCODEMP, SIT.BDCODCOL, SIT.BDDATAINISIT ",
                0);
}

void TSitColMGR::Seletc_Calculo(int prEmp, int prCol, const std::string& prUltDiaMes) {
    // Both ends compare with the same day and <=: the situations begun by the day that are open or
    // already ended by it.
    const std::string d = DataMDA(prUltDiaMes);
    // For 31 March, an open leave begun on 10 March is returned and so is one that ended on 20
    // March, but one running from 10 March to 5 April is not. The selections below that compare
    // the end with the first day of the period behave differently.
    CommandText("select * from KRH_EMP_TSITCOL where BDCODEMP = " + IntToStr(prEmp) + " and " + "BDCODCOL" + " = " +
                    IntToStr(prCol) + " and " + "BDDATAINISIT" + " <= " + d + " and (" + "BDDATAFIMSIT" +
                    " is null or (" + "BDDATAFIMSIT" + " <= " + d + "))",
                0);
}

// Returns the leaves that touch the period, both ends included, with the most recent start on the
// first row. An open leave has no end date and counts as still running.
void TSitColMGR::Select_RelMedias(int prEmp, int prCol, const std::string& prPriDiaMes,
                                  const std::string& prUltDiaMes) {
    const std::string pri = DataMDA(prPriDiaMes), ult = DataMDA(prUltDiaMes);
    CommandText("select * from KRH_EMP_TSITCOL where BDCODEMP = " + IntToStr(prEmp) + " and " + "BDCODCOL" + " = " +
                    IntToStr(prCol) + " and " + "BDDATAINISIT" + " <= " + ult + " and (" + "BDDATAFIMSIT" +
                    " is null or (" + "BDDATAFIMSIT" + " >= " + pri + ")) " + "order by BDDATAINISIT DESC ",
                0);
}

// The upper bound tests the SEFIP start, while the rows are sorted by BDDATAINISIT. The two dates
// can differ, so a leave is selected by one and placed by the other.
void TSitColMGR::Select_SitPeriodo(int prEmp, int prCol, const std::string& prPriDia, const std::string& prUltDia) {
    const std::string pri = DataMDA(prPriDia), ult = DataMDA(prUltDia);
    CommandText("select * from KRH_EMP_TSITCOL where (BDCODEMP = " + IntToStr(prEmp) + ")" + " and (" + "BDCODCOL" +
                    " = " + IntToStr(prCol) + ")" + " and (" + "BDDATAINISEFIP" + " <= " + ult + ")" + " and ((" +
                    "BDDATAFIMSIT" + " is null) or" + " (" + "BDDATAFIMSIT" + " >= " + pri + ")) " + " order by " +
                    "BDDATAINISIT",
                0);
}

// Adds the type's description through an inner join, so a leave whose type is not registered is
// not returned. No order is requested.
void TSitColMGR::Select_LancamentoFaltas(int prEmp, int prCol, const std::string& prPriDiaMes,
                                         const std::string& prUltDiaMes) {
    const std::string pri = DataMDA(prPriDiaMes), ult = DataMDA(prUltDiaMes);
    CommandText(
        "select X.BDCODSIT,X.BDCODEMP,X.BDCODCOL,X.BDDATAINISEFIP,X.BDDATAINISIT,X.BDDATAFIMSIT,X.BDDIASSIT,"
        "X.BDNBENEFICIOSIT,X.BDDATAPERICIASIT,X.BDDATAPARTOSIT,Y.BDDESCSIT from KRH_EMP_TSITCOL X, KRH_BASE_TPREPSIT "
        "Y where X.BDCODSIT = Y.BDCODSIT and X.BDCODEMP = " +
            IntToStr(prEmp) + " and X." + "BDCODCOL" + " = " + IntToStr(prCol) + " and X." + "BDDATAINISIT" + " <= " +
            ult + " and (X." + "BDDATAFIMSIT" + " is null or (X." + "BDDATAFIMSIT" + " >= " + pri + "))",
        0);
}

namespace {

// Common start of the two "last leave" selections. FIRST 1 takes whatever row comes first, so each
// caller must append an ORDER BY after its conditions. The text ends inside the WHERE, which is
// why the callers continue with "and".
std::string CabecaLastSit(int prEmp, int prCol) {
    return "select first 1 X.*, Y.BDDESCSIT, Y.BDGRUPOSIT from KRH_EMP_TSITCOL X, KRH_BASE_TPREPSIT Y  where "
           "Y.BDCODSIT = X.BDCODSIT and X.BDCODEMP = " +
           IntToStr(prEmp) + " and X." + "BDCODCOL" + " = " + IntToStr(prCol);
}

}  // namespace

// The leave in force on the given day: begun by then and either open or ending on that day or
// later. If several qualify, the descending order makes FIRST 1 pick the one that started last.
void TSitColMGR::Select_LastSit(int prEmp, int prCol, const std::string& prUltDiaMes) {
    const std::string d = DataMDA(prUltDiaMes);
    CommandText(CabecaLastSit(prEmp, prCol) + " and X." + "BDDATAINISIT" + " <= " + d + " and ((" + "BDDATAFIMSIT" +
                    " is null) or (" + "BDDATAFIMSIT" + " >= " + d + ")) " + " order by X." + "BDDATAINISIT" + " DESC",
                0);
}

// The last leave already finished by the given day; open ones are excluded. One that ends exactly
// on that day qualifies here and in Select_LastSit alike.
void TSitColMGR::Select_LastSit_ContSind(int prEmp, int prCol, const std::string& prUltDiaMes) {
    const std::string d = DataMDA(prUltDiaMes);
    CommandText(CabecaLastSit(prEmp, prCol) + " and X." + "BDDATAINISIT" + " <= " + d + " and " + "BDDATAFIMSIT" +
                    " is not null and " + "BDDATAFIMSIT" + " <= " + d + " order by X." + "BDDATAINISIT" + " DESC",
                0);
}

// Returns at most one row, with the latest end date up to the last day of the month. Because of
// the GROUP BY, an employee with no finished leave gives an empty result rather than a row with a
// null date.
void TSitColMGR::Select_UltimaSituacao(int prEmp, int prCol, int prRef) {
    CommandText(std::string("select BDCODEMP,BDCODCOL,MAX(BDDATAFIMSIT) BDDATAFIMSIT from KRH_EMP_TSITCOL") +
                    " where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol) +
                    " and BDDATAFIMSIT is not null and BDDATAFIMSIT <= " + UltDia(prRef) +
                    " group by BDCODEMP,BDCODCOL ",
                0);
}

void TSitColMGR::Select_EscalaFerias(int prEmp, int prCol, const std::string& prPriDiaMes,
                                     const std::string& prUltDiaMes, int prRefRelatorio) {
    // The first day is always part of the statement, so it must be given; only the last day may be
    // blank.
    const std::string pri = DataMDA(prPriDiaMes);
    // STDIA finds the newest settings date of each type and ST fetches that row, so the two flags
    // are the type's latest and not those in force when the leave began. Missing flags read as
    // 'FALSE'. All joins are inner, so a leave whose type has no settings row is left out.
    std::string wSQL =
        "select X.*, Y.BDDESCSIT, UPPER(COALESCE(ST.BDNAOPRORROGAFERIAS, 'FALSE')) BDNAOPRORROGAFERIAS, "
        "UPPER(COALESCE(ST.BDIMPRIMEDADOSSIT, 'FALSE')) BDIMPRIMEDADOSSIT from KRH_EMP_TSITCOL X join "
        "KRH_BASE_TPREPSIT Y on (Y.BDCODSIT = X.BDCODSIT) join (select BDCODSIT, MAX(BDDATASTD) BDDATASTD from "
        "KRH_BASE_TPREPSIT_DIA group by BDCODSIT) STDIA on (STDIA.BDCODSIT = X.BDCODSIT) join KRH_BASE_TPREPSIT_DIA "
        "ST on (ST.BDCODSIT = X.BDCODSIT and ST.BDDATASTD = STDIA.BDDATASTD) join VW_KRH_EMP_TCOLCON_VINC Z on "
        "(Z.BDCODEMP = X.BDCODEMP and Z.BDCODCOL = X.BDCODCOL) where X.BDCODEMP = " +
        IntToStr(prEmp) + " and X." + "BDCODCOL" + " = " + IntToStr(prCol);
    // A blank last day removes the upper limit, so leaves that start after the period are returned
    // as well.
    if (!Trim(prUltDiaMes).empty()) wSQL += std::string(" and X.") + "BDDATAINISIT" + " <= " + DataMDA(prUltDiaMes);
    // The <> test also fails on null, so an employee whose BDCODCLA is empty is excluded along
    // with those holding 3.
    wSQL += std::string(" and (X.") + "BDDATAFIMSIT" + " is null or (X." + "BDDATAFIMSIT" + " >= " + pri + ")) " +
            " and (Z.BDCODCLA <> 3)";
    SetCompentencia(prRefRelatorio);
    CommandText(wSQL, 0);
}

void TSitColMGR::Select_ConsultaBasesContribuinte(int prEmp, int prCol, int prRef) {
    const std::string pri = PriDia(prRef), ult = UltDia(prRef);
    // UPPER and COALESCE let the flag match in any letter case and make a missing one count as
    // 'FALSE'; a null BDCONTRCOL counts as 0. Settings dated after the end of the month are
    // ignored, and the leave must overlap the month.
    CommandText(
        "select SIT.BDCODEMP, SIT.BDCODCOL, SIT.BDDATAINISIT, SIT.BDDATAFIMSIT, PSIT2.BDGRUPOSIT from KRH_EMP_TSITCOL "
        "SIT join ( select PST.BDCODSIT, PST.BDINSSINTSIT, MAX(PST.BDDATASTD) BDDATASTD from KRH_BASE_TPREPSIT_DIA PST "
        "where PST.BDDATASTD <= " +
            ult + " " + "group by PST.BDCODSIT, PST.BDINSSINTSIT) PSIT on (PSIT.BDCODSIT = SIT.BDCODSIT) " +
            "join KRH_BASE_TPREPSIT PSIT2 on (PSIT2.BDCODSIT = SIT.BDCODSIT) " +
            "join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = SIT.BDCODEMP and COL.BDCODCOL = SIT.BDCODCOL) " +
            "where UPPER(COALESCE(PSIT.BDINSSINTSIT, 'FALSE')) = 'TRUE' and COALESCE(COL.BDCONTRCOL, 0) = 1 " +
            "and SIT.BDDATAINISIT <= " + ult + " and " + "((SIT.BDDATAFIMSIT is null) or (SIT.BDDATAFIMSIT >= " + pri +
            ")) " + "and SIT.BDCODEMP = " + IntToStr(prEmp) + " and SIT.BDCODCOL = " + IntToStr(prCol),
        0);
}

// The first two parameters are not used. The companies come from TMP_EMPRESAS_SELECT, which has to
// be filled before the call; an empty table gives an empty result.
void TSitColMGR::Select_ContratoExperiencia(const std::string&, const std::string&, int prRef,
                                            const std::string& prDataFim, bool prTemEmpresa) {
    std::string wSQL =
        "select SIT.BDCODEMP,SIT.BDCODCOL,SIT.BDCODSIT, SIT.BDDATAINISIT, SIT.BDDATAFIMSIT, PSIT.BDDESCSIT from "
        "KRH_EMP_TSITCOL SIT join TMP_EMPRESAS_SELECT EF on (EF.BDCODEMP = SIT.BDCODEMP) ";
    // With this flag the employees are limited as well, through a second table that must also be
    // filled beforehand. The join has to be added here, ahead of the WHERE.
    if (prTemEmpresa)
        wSQL += " join TEMP_FILTRO_COLCON_REL FREL on (FREL.BDCODEMP = SIT.BDCODEMP and FREL.BDCODCOL = SIT.BDCODCOL) ";
    // There is only an upper bound, on the start date, so leaves finished long ago are included.
    wSQL += std::string("join KRH_BASE_TPREPSIT PSIT on (PSIT.BDCODSIT = SIT.BDCODSIT) ") +
            "where SIT.BDDATAINISIT <= " + DataMDA(prDataFim) + " " + "order by SIT.BDCODEMP,SIT.BDCODCOL,SIT.BDDATAINISIT ";
    SetCompentencia(prRef);
    CommandText(wSQL, 0);
    // Sets on the loaded rows the same order the statement asked for, so the two lists of fields
    // should be changed together.
    SetIndexFieldNamesProperty("BDCODEMP;BDCODCOL;BDDATAINISIT");
}

// Joins the employee's own leaves with those recorded under the company and code they were
// transferred from. The second half returns the destination codes, so all rows appear under the
// employee asked for. It follows one transfer: after moves from A to B and B to C, asking for C
// through these two records brings B's leaves but not A's.
void TSitColMGR::Select_VerificaEstabilidades(int prEmp, int prCol) {
    const std::string e = IntToStr(prEmp), c = IntToStr(prCol);
    CommandText(
        "select SIT.BDCODEMP, SIT.BDCODCOL, SIT.BDDIASSIT, SIT.BDCODSIT, SIT.BDDATAINISEFIP, SIT.BDDATAINISIT, "
        "SIT.BDDATAFIMSIT, SIT.BDDATAPARTOSIT, PSIT.BDGRUPOSIT from KRH_EMP_TSITCOL SIT, KRH_BASE_TPREPSIT PSIT where "
        "PSIT.BDCODSIT = SIT.BDCODSIT and SIT.BDCODEMP = " +
            e + " and " + "SIT." + "BDCODCOL" + " = " + c + " union all " +
            "select TRANS.BDCODEMPDEST, TRANS.BDCODCOLDEST, SIT.bddiassit ,SIT.BDCODSIT, SIT.BDDATAINISEFIP, "
            "SIT.BDDATAINISIT, SIT.BDDATAFIMSIT, " +
            "SIT.BDDATAPARTOSIT, PSIT.BDGRUPOSIT " + "from KRH_EMP_TSITCOL SIT " +
            "join KRH_BASE_TPREPSIT PSIT on (PSIT.BDCODSIT = SIT.BDCODSIT) " +
            "join KRH_EMP_TTRANSCOL TRANS on (TRANS.BDCODEMPORIG = SIT.BDCODEMP and TRANS.BDCODCOLORIG = SIT.BDCODCOL) " +
            "where " + "TRANS.BDCODEMPDEST = " + e + " and " + "TRANS.BDCODCOLDEST = " + c,
        0);
}

void TSitColMGR::Select_SitInterrompeFerias(int prEmp, int prCol, TDateTime prData) {
    const std::string e = IntToStr(prEmp), c = IntToStr(prCol), d = DataMDA(prData);
    // The cut-off is the start of the vacation that contains prData, or prData itself when there
    // is none. For 15 July inside a vacation from 1 to 30 July, leaves ending on 1 July or later
    // are read; without it, those ending from 15 July. At most five rows return, earliest SEFIP
    // start first.
    CommandText("select first 5 * from KRH_EMP_TSITCOL where (BDCODEMP = " + e + ")" + " and (BDCODCOL = " + c + ")" +
                    " and (BDDATAFIMSIT >= COALESCE((select first 1 BDINIGOZORECIBOFE" + " from KRH_EMP_TFERIAS" +
                    " where (BDCODEMP = " + e + ")" + " and (BDCODCOL = " + c + ")" +
                    " and (BDINIGOZORECIBOFE is NOT NULL)" + " and (" + d +
                    " between BDINIGOZORECIBOFE and BDFIMPERGOZOFE) )" + ", " + d + "))" +
                    " order by BDCODEMP, BDCODCOL, BDDATAINISEFIP",
                0);
}

// The third parameter is ignored; the year of prRefFim alone sets the period. This selection and
// the next share one statement and differ in the classification prefixes and the RAIS value
// column.
void TSitColMGR::Select_LastContSindSit(int prEmp, int prCol, int, int prRefFim) {
    CommandText(SQLContribuicaoAno(prEmp, prCol, prRefFim, "0.004.0.1", "0.710.0.1", "FROM 1 for 4", "from 1 for 4",
                                   "BDCONTRSINDFRAIS"), 0);
}

// The prefixes and the RAIS column must stay a matching pair, since the rows from both sources end
// up in the same BDVALVFN column.
void TSitColMGR::Select_LastTaxAssistSit(int prEmp, int prCol, int, int prRefFim) {
    CommandText(SQLContribuicaoAno(prEmp, prCol, prRefFim, "0.004.0.3", "0.710.0.3", "FROM 1 FOR 4", "FROM 1 FOR 4",
                                   "BDCONTASSISTFRAIS"), 0);
}

}  // namespace ondrel
