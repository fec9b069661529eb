// The employee registration form (its rows with each employee's schedule texts) and the texts of
// the two dependants record cards of a month: income tax and family allowance.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "core/uUtil_RH.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"
#include "framework/uString_QEV.h"
#include "people/uRH_COLCON_CALCDIADBMGR.h"

namespace ondrel {

namespace {

// The from clause gives the procedure no alias, so this name also qualifies its columns throughout
// the statement, as in KRHF_SP_FICHA_REG_COLABORADOR.BDCODEMP.
const char* const kProcFicha = "KRHF_SP_FICHA_REG_COLABORADOR";
// The first seven names follow the weekday index, 0 for Sunday to 6 for Saturday, because the fill
// loop pairs them with the array from GetHorarios. Reordering them would print a day's text under
// another day.
const char* const kColunasHorarioFicha[12] = {"bdHORDOM", "bdHORSEG", "bdHORTER",   "bdHORQUA",   "bdHORQUI", "bdHORSEX",
                                              "bdHORSAB", "bdHORRED", "bdENTRADA", "bdREFEICAO", "bdSAIDA",  "bdDESCANSO"};
// Same weekday index as the first seven columns above; these names make up the rest-day list of
// layout 1.
const char* const kDiasDescansoFicha[7] = {"Domingo",     "Segunda-feira", "Terça-feira", "Quarta-feira",
                                           "Quinta-feira", "Sexta-feira",   "Sábado"};

// A code argument of the form's procedure: the word null when blank, else the whole number.
std::string CodigoFicha(const std::string& prValor, const char* prNome) {
    // The unquoted null keeps the argument's place in the procedure call when the filter is not
    // used.
    const std::string v = Trim(prValor);
    if (v.empty()) return "null";
    // Nine digits at most keep the value within a 32-bit int: 999999999 still fits. Leading zeros
    // count towards the nine, so ten characters such as "0000000012" are refused too.
    if (!IsDigitStr(v) || v.size() > 9)
        throw EConvertError(std::string("Código de ") + prNome + " inválido para a ficha de registro: \"" + prValor +
                            "\".");
    // The round trip through an integer drops blanks and leading zeros, so " 007 " is sent as 7.
    return IntToStr(StrToInt(v));
}

// The cost-centre condition with its alias CC (the first one, in any case) on the procedure.
std::string CondicaoCentroFicha(const std::string& prCond) {
    // The search runs on an upper-cased copy and the cut on the original text, so the rest of the
    // condition keeps its case. "cc.BDX = 5" becomes "KRHF_SP_FICHA_REG_COLABORADOR.BDX = 5".
    const size_t p = UpperCase(prCond).find("CC");
    if (p == std::string::npos) return prCond;
    return prCond.substr(0, p) + kProcFicha + prCond.substr(p + 2);
}

// Writes the entry, break and exit of one weekday's text ("08:00 às 12:00 - 13:00 às 18:00") into
// the current row.
void pSeparaHoras(TClientDataSet& prCds, std::string prHorarios) {
    // The dataset must already be in edit mode, and the text must have the form GetHorarios
    // builds, with five-character times and " - " between pairs. The text is received by value
    // because the loop below consumes it.
    prCds.FieldByName("bdENTRADA").SetAsString(prHorarios.substr(0, 5));
    // The exit is read from the end of the text, so it is found whatever the number of pairs.
    prCds.FieldByName("bdSAIDA").SetAsString(prHorarios.size() >= 6 ? prHorarios.substr(prHorarios.size() - 6)
                                                                     : prHorarios);
    std::string refeicao;
    size_t p;
    // Each dash separates two pairs, so a break runs from the time before it to the time after it.
    // "08:00 às 12:00 - 13:00 às 18:00" gives "12:00 às 13:00"; three pairs give two breaks joined
    // by " - ".
    while ((p = prHorarios.find('-')) != std::string::npos) {
        // Counting back six from the dash skips the blank and lands on the five characters of the
        // time. With fewer than six characters before the dash, whatever stands there is taken.
        const std::string inicio = Trim(p >= 6 ? prHorarios.substr(p - 6, 5) : prHorarios.substr(0, p));
        const std::string fim = Trim(prHorarios.substr(p + 1, 6));
        if (refeicao.empty())
            refeicao = inicio + " às " + fim;
        else
            refeicao += " - " + inicio + " às " + fim;
        // Cutting just past the dash lets the next search find the following one and makes the
        // loop end.
        prHorarios = prHorarios.substr(p + 1);
    }
    // A day with a single pair has no dash and writes an empty break.
    prCds.FieldByName("bdREFEICAO").SetAsString(refeicao);
}

}  // namespace

// One statement collects the employees and every extra column, its result is copied to
// FClientDataSet, and the copy is then completed row by row with the texts of GetHorarios. The
// result tells whether the query found employees; the rows are left in FClientDataSet, positioned
// on the first.
bool TRH_COLCONMGR::GetRelatorioRegistroColaborador(const std::string& prEmpresa, const std::string& prColaborador,
                                                    int prModelo, int prReferencia, int prOrdemImpressao,
                                                    const std::string& prClasse, const std::string& prFuncao,
                                                    const std::string& prCentroCusto, const std::string& prSindicato,
                                                    TSituacaoFuncionario prSitCol, bool prDestacarDSR,
                                                    const std::string& prObs, bool prDescQHCompleto) {
    // Codes reach the procedure unquoted: whole numbers only, checked before any SQL.
    const std::string wFuncao = CodigoFicha(prFuncao, "função");
    const std::string wSindicato = CodigoFicha(prSindicato, "sindicato");
    // A cost centre is a code for the procedure or a condition written with the alias CC.
    std::string wCentro = "null", wCondCentro;
    // Digits go to the procedure as an argument, while other text becomes part of the where clause
    // further down. Only one of the two is filled, and a blank cost centre leaves the null
    // argument and no condition.
    if (!Trim(prCentroCusto).empty()) {
        if (IsDigitStr(Trim(prCentroCusto)))
            wCentro = CodigoFicha(prCentroCusto, "centro de custo");
        else
            wCondCentro = CondicaoCentroFicha(prCentroCusto);
    }
    const TReferencia_QEV wRef(nullptr, prReferencia);
    // Already quoted here, because it is pasted into the procedure call, the salary condition and
    // the beneficiaries call.
    const std::string wUlt = QuotedStr(wRef.GetUltDiaToStr(MMDDYYYY_SEP));
    // Layouts 0 and 3 select columns of sbc and X, and the same flag adds those two joins below.
    // The select list and the joins have to change together, or the statement would name a table
    // it does not join.
    const bool wCompleto = prModelo == 0 || prModelo == 3;
    const std::string P = kProcFicha;

    std::string s = "select distinct " + P + ".*, ";
    if (wCompleto) s += "sbc.BDBENEFICIARIOS, ";
    // The length of a string literal sets the width of its result column, so 255 blanks reserve
    // room for the texts written into the copy later. A column that is not filled keeps these
    // blanks.
    const std::string wEspacos = QuotedStr(TString_QEV::GetPreencheEsquerda("", 255, ' '));
    for (int i = 0; i < 12; ++i) s += (i ? ", " : "") + wEspacos + " " + kColunasHorarioFicha[i];
    if (wCompleto) s += ", X.BDMAIORREMFN, SALBASE.BDDESCSALVAR, COL.BDMATRICULA, COL.BDMATRICULASEMVINC";
    // The arguments are positional. The company and employee conditions travel as quoted text, the
    // codes as bare numbers or null, and the situation as its enum ordinal, so reordering that
    // enum would change the filter.
    s += " from " + P + "(" + QuotedStr(prEmpresa) + ", " + QuotedStr(prColaborador) + ", " + IntToStr(prModelo) +
         ", " + IntToStr(prOrdemImpressao) + ", " + QuotedStr(prClasse) + ", " + wFuncao + ", " + wCentro + ", " +
         wSindicato + ", " + IntToStr(prReferencia) + ", " + wUlt + ", 0, " + IntToStr(int(prSitCol)) + ")";
    // The inner join drops a procedure row that has no contract row; the outer join on the salary
    // keeps an employee without a salary in force, with a null BDDESCSALVAR.
    s += " join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = " + P + ".BDCODEMP and COL.BDCODCOL = " + P + ".BDCODCOL)"
         // The salary row in force on the month's last day.
         " left outer join KRH_EMP_TCOLCON_CALCDIA SALBASE on (SALBASE.BDCODEMP = " + P +
         ".BDCODEMP and SALBASE.BDCODCOL = " + P + ".BDCODCOL and " +
         TRH_COLCON_CALCDIAMGR::CondicaoSalarioVigente("SALBASE", P + ".BDCODEMP", P + ".BDCODCOL", wUlt) + ")";
    if (wCompleto) {
        // The two conditions are concatenated by the database for each row: company 1 and employee
        // 7 pass 'BDCODEMP = 1' and 'BDCODCOL = 7'.
        s += " left outer join SP_BENEFICIARIOS_COLABORADOR('BDCODEMP = '||" + P + ".BDCODEMP,'BDCODCOL = '||" + P +
             ".BDCODCOL," + wUlt + ") sbc on (sbc.BDCODEMP = " + P + ".BDCODEMP and sbc.BDCODCOL = " + P +
             ".BDCODCOL)";
        // The caller's conditions name the contract view's columns; here they are the view's.
        std::string wCond;
        // Pairs each caller condition with the column it restricts and that column's name inside
        // the subselect. Frag is a reference to the method's own parameter, so nothing is copied.
        const struct {
            const std::string& Frag;
            const char *Col, *Campo;
        } conds[] = {{prEmpresa, "BDCODEMP", "W.BDCODEMP"}, {prColaborador, "BDCODCOL", "W.BDCODCOL"}};
        for (const auto& c : conds) {
            // With both conditions blank no where clause is written, and the subselect covers
            // every company.
            if (Trim(c.Frag).empty()) continue;
            // Upper-casing first makes the prefixed name match in any case:
            // "vw_col_ref_atual.bdcodemp = 1" becomes "W.BDCODEMP = 1". Text literals inside the
            // condition are upper-cased along with it.
            std::string f = StrTran(UpperCase(c.Frag), std::string("VW_COL_REF_ATUAL.") + c.Col, c.Campo);
            f = QualificaCampoExterno(f, c.Col, c.Campo);
            wCond += (wCond.empty() ? " where " : " and ") + f;
        }
        // The join with the termination row keeps only the payroll of the termination month.
        // Through the outer join an employee without a termination still prints, with a null
        // BDMAIORREMFN.
        s += " left outer join (select W.BDCODEMP, W.BDCODCOL, W.BDREFFN, sum(W.BDMAIORREMFN) BDMAIORREMFN from "
             "VW_FOLHA_NORMAL_MES W join KRH_EMP_TRESCISAO R on (R.BDCODEMP = W.BDCODEMP and R.BDCODCOL = "
             "W.BDCODCOL and R.BDREFRESCISAO = W.BDREFFN)" + wCond +
             " group by W.BDCODEMP, W.BDCODCOL, W.BDREFFN) X on (X.BDCODEMP = " + P + ".BDCODEMP and X.BDCODCOL = " +
             P + ".BDCODCOL)";
    }
    if (prModelo == 3) {
        // A null BDCONTRCOL is dropped as well, since null <> 1 is not true in SQL. The where
        // clause is now open, so the cost-centre condition joins it with AND.
        s += " where " + P + ".BDCONTRCOL <> 1";
        if (!Trim(wCondCentro).empty()) s += " AND " + wCondCentro;
    } else if (!Trim(wCondCentro).empty()) {
        s += " WHERE " + wCondCentro;
    }
    // The order also decides which employee comes first, and so which row receives the once-only
    // fields of layout 1.
    if (prOrdemImpressao == 1)
        s += " ORDER BY " + P + ".BDCODEMP, " + P + ".BDNOMCOLORDEM ";
    else
        s += " ORDER BY " + P + ".bdcodemp," + P + ".bdcodcol";
    SalvaTextoArquivoProjeto("FichaRegistro.sql", s);
    SetCompentencia(prReferencia);
    CommandText(s, 0);
    Last();
    // Taken now, because GetHorarios runs its own queries on this manager and replaces these rows.
    const bool wTem = !IsEmpty();

    // Created on first use and kept for later calls, which load their rows into the same dataset.
    if (!FClientDataSet) FClientDataSet = new TClientDataSet(nullptr);
    TClientDataSet& cds = *FClientDataSet;
    // The loop has to walk a copy: GetHorarios calls CommandText on this manager, which would pull
    // the employee list away under the loop.
    CloneDataSet(*GetInstanceFactory(), cds);
    cds.First();
    TField& fEmp = cds.FieldByName("BDCODEMP");
    TField& fCol = cds.FieldByName("BDCODCOL");
    // Both are reused for every employee; GetHorarios clears them at the start, so no text carries
    // over from the previous one.
    std::array<std::string, 7> sem;
    std::string red;
    bool primeira = true;
    for (; !cds.Eof(); cds.Next()) {
        const int emp = fEmp.AsInteger(), col = fCol.AsInteger();
        cds.Edit();
        GetHorarios(emp, col, sem, red, prDestacarDSR, prDescQHCompleto);
        cds.FieldByName("bdHORRED").SetAsString(red);
        // A day without text keeps the blanks that came from the query.
        for (int d = 0; d < 7; ++d)
            if (!sem[d].empty()) cds.FieldByName(kColunasHorarioFicha[d]).SetAsString(sem[d]);
        // The observation given by the caller replaces bdOBSCOL on every row, in layout 0 only; an
        // empty one leaves the column as the procedure returned it.
        if (prModelo == 0 && !prObs.empty()) cds.FieldByName("bdOBSCOL").SetAsString(prObs);
        cds.Post();
        // Layout 1 prints the rest days and the day's times once, from its first employee.
        if (prModelo == 1 && primeira) {
            cds.Edit();
            // Asked again without the rest-day marks, so that an empty text means a day without
            // working hours. With the marks on, "Descanso semanal" would look like a schedule.
            GetHorarios(emp, col, sem, red, false, false);
            std::string descanso;
            // For a Monday to Friday schedule this gives "Domingo, Sábado".
            for (int d = 0; d < 7; ++d)
                if (sem[d].empty()) descanso += (descanso.empty() ? "" : ", ") + std::string(kDiasDescansoFicha[d]);
            cds.FieldByName("bdDESCANSO").SetAsString(descanso);
            // Only the first day with hours counts, searching from Sunday; for Monday to Friday it
            // is Monday. When no day has hours, the entry, break and exit columns stay blank.
            for (int d = 0; d < 7; ++d)
                if (!sem[d].empty()) {
                    pSeparaHoras(cds, sem[d]);
                    break;
                }
            cds.Post();
        }
        primeira = false;
    }
    cds.First();
    return wTem;
}

// ------------------------------------------------------------------ dependants record cards

namespace {

// Wraps a date expression in a scalar subselect that yields its month as a yyyymm number, so 15
// March 2010 gives 201003. The argument is SQL text, usually a column name, and goes in unquoted.
std::string MesFichas(const std::string& prData) { return "(select bdaaaamm from aaaamm(" + prData + "))"; }

// " where <company> [and <employee>]": the employee condition only beside a company one.
std::string WhereEmpColFichas(const std::string& prEmp, const std::string& prCol, const std::string& prAlias) {
    // The empty result matters to the callers: they test it to decide whether their own conditions
    // start with "where" or "and".
    if (Trim(prEmp).empty()) return "";
    std::string s = " where " + AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", prAlias + ".BDCODEMP");
    if (!Trim(prCol).empty()) s += " and " + QualificaCampoExterno(prCol, "BDCODCOL", prAlias + ".BDCODCOL");
    return s;
}

std::string OrdemDepFichas(TTipoComboOrdenacao prOrdenacao) {
    // Any ordering other than coCodigo sorts by name, with the dependant code last so that equal
    // names keep a stable order.
    return prOrdenacao == coCodigo ? " order by bdcodemp,bdcodcol,bdcoddpn" : " order by bdcodemp,bdcodcol,BDNOMEDPN,bdcoddpn";
}

}  // namespace

// Returns two statements in a fixed order, the employees first and their dependants second. Only
// the dependants' conditions are written here.
std::vector<std::string> TRH_COLCONMGR::GetSqlFichaIR(const std::string& prEmp, const std::string& prCol, int prRef,
                                                      TSituacaoFuncionario prFiltro, int prTipoDependente,
                                                      TTipoComboOrdenacao prOrdenacao) {
    const std::string r = IntToStr(prRef);
    const std::string w = WhereEmpColFichas(prEmp, prCol, "x");
    // A dependant enters when flagged for income tax, not of kinship 3, and already present in the
    // month: the birth month is compared when known, otherwise the entry month.
    std::string s =
        " select X.*, TIPO.BDDESCTIPODEP  from VW_KRH_EMP_TDEP_REF x left outer join KRH_TTIPO_DEP_ESOCIAL TIPO on "
        "(TIPO.BDCODTIPODEP = X.BDPARENESCODPN)" +
        w + (w.empty() ? " where " : " and ") +
        "upper(coalesce(x.BDDEPIRDPN, 'FALSE')) = 'TRUE' and x.bdparenescodpn <> 3 and (case when x.bddatanascdpn "
        "is not null then " + MesFichas("x.bddatanascdpn") + " else " + MesFichas("x.bddataentredpn") + " end) <= " +
        r + " and ((x.bddatabauxadpn is null) or (" + MesFichas("x.bddatabauxadpn") + " > " + r +
        ")) and ((x.bdrefirdpn is null) or (x.bdrefirdpn = 0) or (x.bdrefirdpn >= " + r +
        ")) and ((upper(x.bdinvalidodpn) = 'TRUE') or ((x.bdparenescodpn in (0, 4, 5, 6, 10)) and (((" + r + " - " +
        MesFichas("x.bddatanascdpn") + " < 2200) and (coalesce(x.bdrefirdpn, 0) = 0)) or (x.bdrefirdpn >= " + r +
        "))) or (x.bdparenescodpn in (1, 2, 7, 8, 9, 11)))" + OrdemDepFichas(prOrdenacao);
    SalvaTextoArquivoProjeto("FichaIR.sql", s);
    return {GetSqlColaboradoresFichaDependentes(prEmp, prCol, prRef, prFiltro, prTipoDependente, prOrdenacao), s};
}

std::vector<std::string> TRH_COLCONMGR::GetSqlFichaSF(const std::string& prEmp, const std::string& prCol, int prRef,
                                                      TSituacaoFuncionario prFiltro, int prTipoDependente,
                                                      TTipoComboOrdenacao prOrdenacao) {
    const std::string r = IntToStr(prRef);
    // The quoted form serves the comparisons; the subtraction below uses the bare number.
    const std::string q = QuotedStr(r);
    const std::string w = WhereEmpColFichas(prEmp, prCol, "x");
    // Here the entry month is compared, so a dependant without an entry date is left out. The age
    // limit of 14 years includes the birthday month: born in 201003, month 202403 gives 1400 and
    // passes, 202404 gives 1401 and fails unless the dependant is disabled.
    std::string s = " select x.*,cid.bdnomcid bdnomcidnasc from VW_KRH_EMP_TDEP_REF x  left outer join tcidade cid on "
                    "(cid.bdcodcid = x.bdcodcid)" +
                    w + (w.empty() ? " where " : " and ") +
                    "upper(coalesce(x.bdsalfamdpn, 'FALSE')) = 'TRUE'  and x.bdparenescodpn in (0, 4, 5, 11, 6) and "
                    "x.bdparenescodpn <> 3 and " + MesFichas("x.bddataentredpn") + " <= " + q +
                    " and ((x.bddatabauxadpn is null) or (" + MesFichas("x.bddatabauxadpn") + " > " + q +
                    ")) and ((upper(x.bdinvalidodpn) = 'TRUE') or (" + r + " - " + MesFichas("x.bddatanascdpn") +
                    " <= 1400))" + OrdemDepFichas(prOrdenacao);
    SalvaTextoArquivoProjeto("FichaSF.sql", s);
    return {GetSqlColaboradoresFichaDependentes(prEmp, prCol, prRef, prFiltro, prTipoDependente, prOrdenacao), s};
}

// A single statement with one row for each employee who has at least one qualifying dependant; the
// dependants only filter and add no columns.
std::string TRH_COLCONMGR::GetSqlFichaSF_SomenteDados(const std::string& prEmp, const std::string& prCol, int prRef,
                                                      TSituacaoFuncionario prFiltro, int /*prTipoDependente*/,
                                                      TTipoComboOrdenacao prOrdenacao) {
    const std::string r = IntToStr(prRef);
    // Ordering by name needs the company view, so this flag adds its join, its group by column and
    // its order by column. The three go together.
    const bool wNome = prOrdenacao != coCodigo;
    // The dates come from the dependant's base row X3 and the flags from the month's row x2.
    // Standing in the where clause, this condition removes employees whose outer joins found no
    // dependant.
    const std::string filtro =
        "(x2.bdcoddpn is not null and upper(coalesce(x2.bdsalfamdpn, 'FALSE')) = 'TRUE' and x2.bdparenescodpn in "
        "(0, 4) and x2.bdparenescodpn <> 3 and " + MesFichas("X3.bddataentredpn") + " <= " + r +
        " and ((X3.bddatabauxadpn is null) or (" + MesFichas("X3.bddatabauxadpn") + " > " + r +
        ")) and ((upper(x2.bdinvalidodpn) = 'TRUE') or (" + r + " - " + MesFichas("x2.bddatanascdpn") + " <= 1400)))";
    // The new admission date of KRH_EMP_TCOL_ADM, when filled, takes the place of the contract's
    // date.
    const std::string colunas =
        "COLCON.BDCODEMP, COLCON.BDCODCOL, COLCAD.BDNOMCOL, COLCAD.BDENDCOL, COLCAD.BDLOGRCOL, COLCAD.BDNUMCOL, "
        "COLCAD.BDBAICOL, COLCAD.BDCEPCOL, COLCAD.BDCODCID, CID.BDNOMCID, UF.BDCODUF, UF.BDSIGLAUF, "
        "UF.BDSIGLAUF BDSIGLAUF_1, coalesce(ADM.BDNOVADATAADMRT, COLCON.BDDATAADMCOL) BDDATAADMCOL, "
        "DOCREF.BDCTPSCOL, DOCREF.BDSERIECTPSCOL, DOCREF.BDDSERIECTPSCOL, DOCREF.BDRGCOL, COLCON.BDCPFCOL, "
        "DOCREF.BDPISCOL, COLCAD.BDESTCIVCOL";
    // Has to repeat every selected expression, the coalesce included, or the grouped query is
    // rejected. COLCAD's two codes are added because the order by uses them.
    const std::string grupo =
        "COLCON.BDCODEMP, COLCON.BDCODCOL, COLCAD.BDNOMCOL, COLCAD.BDENDCOL, COLCAD.BDLOGRCOL, COLCAD.BDNUMCOL, "
        "COLCAD.BDBAICOL, COLCAD.BDCEPCOL, COLCAD.BDCODCID, CID.BDNOMCID, UF.BDCODUF, UF.BDSIGLAUF, "
        "coalesce(ADM.BDNOVADATAADMRT, COLCON.BDDATAADMCOL), DOCREF.BDCTPSCOL, DOCREF.BDSERIECTPSCOL, "
        "DOCREF.BDDSERIECTPSCOL, DOCREF.BDRGCOL, COLCON.BDCPFCOL, DOCREF.BDPISCOL, COLCAD.BDESTCIVCOL, "
        "COLCAD.BDCODEMP, COLCAD.BDCODCOL";
    // Joins the newest row not later than the month: with rows of 202401 and 202406, month 202403
    // takes the one of 202401. An employee without such a row stays, with null columns.
    auto refAte = [&](const char* prTabela, const char* prAlias) {
        const std::string a = prAlias;
        return std::string(" left outer join ") + prTabela + " " + a + " on (" + a + ".BDCODEMP = COLCON.BDCODEMP and " +
               a + ".BDCODCOL = COLCON.BDCODCOL and " + a + ".BDREFCOL = (select max(Z.BDREFCOL) from " + prTabela +
               " Z where Z.BDCODEMP = COLCON.BDCODEMP and Z.BDCODCOL = COLCON.BDCODCOL and Z.BDREFCOL <= " + r + "))";
    };
    std::string s = "select " + colunas + " from KRH_EMP_TCOLCON COLCON"
                    " left outer join KRH_EMP_TCOL_ADM ADM on (ADM.BDCODEMP = COLCON.BDCODEMP and ADM.BDCODCOL = "
                    "COLCON.BDCODCOL)" +
                    refAte("KRH_EMP_TCOLCON_CAD", "COLCAD") + refAte("KRH_EMP_TCOLCON_DOCREF", "DOCREF") +
                    " left outer join KRH_EMP_TCON_DOC CONDOC on (CONDOC.BDCODEMP = COLCON.BDCODEMP and "
                    "CONDOC.BDCODCOL = COLCON.BDCODCOL)";
    if (wNome) s += " join vw_empresas_ref_atual emp on (emp.bdcodemp = COLCON.bdcodemp) ";
    // The returned join text has to be added before the where clause starts further down.
    s += GetJoinFiltroMesColaboradores(prFiltro, prRef, "y", "COLCON", "bdcodemp", "bdcodcol");
    // Each dependant with its own reference row of the month.
    s += " left outer join KRH_EMP_TDEP X3 on (X3.bdcodemp = COLCON.bdcodemp and X3.bdcodcol = COLCON.bdcodcol)"
         " left outer join KRH_EMP_TDEP_REF x2 on (x2.bdcodemp = X3.bdcodemp and x2.bdcodcol = X3.bdcodcol and "
         "x2.bdcoddpn = X3.bdcoddpn and x2.bdrefdpn = (select max(z.bdrefdpn) from KRH_EMP_TDEP_REF z where "
         "z.bdcodemp = X3.bdcodemp and z.bdcodcol = X3.bdcodcol and z.bdcoddpn = X3.bdcoddpn and z.bdrefdpn <= " + r +
         "))"
         " left outer join tcidade CID on (CID.bdcodcid = COLCAD.bdcodcid)"
         " left outer join tuf UF on (UF.bdcoduf = CID.bdcoduf)";
    // An employee condition without a company condition is ignored, as in WhereEmpColFichas.
    if (!Trim(prEmp).empty()) {
        s += " where " + AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", "COLCON.BDCODEMP") + " and " + filtro;
        if (!Trim(prCol).empty())
            s += " and " + QualificaCampoExterno(prCol, "BDCODCOL", "COLCON.BDCODCOL") + " and " + filtro;
    } else {
        s += " where " + filtro;
    }
    // The grouping folds an employee's several qualifying dependants into a single row.
    s += " group by " + grupo + (wNome ? ", emp.bdnomemp" : "");
    s += wNome ? " order by emp.bdnomemp,COLCAD.bdcodemp,COLCAD.bdnomcol,COLCAD.bdcodcol"
               : " order by COLCAD.bdcodemp,COLCAD.bdcodcol";
    return s;
}

}  // namespace ondrel
