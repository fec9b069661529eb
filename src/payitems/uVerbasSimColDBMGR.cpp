/*
 * Writes and reads the pay items tied to an employee for a period, as SQL text run through the
 * manager's own dataset. Writes that accept a script list either add their statement to it or run
 * it at once; the insertion and the salary deletion, when run at once, also log themselves through
 * the shared FLog and FLogEvent, inside the same transaction. The upserts and the single deletion
 * find a row by company, employee, pay item and start date, so the end date and the formulas are
 * plain data. Periods passed as integers are yyyymmdd numbers, which compare in date order.
 */
#include "payitems/uVerbasSimColDBMGR.h"

#include <vector>

#include "framework/uConexao.h"
#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uLogEvent.h"
#include "framework/uPublicas.h"

namespace ondrel {

namespace {

// Level-3 classifications of the salary pay items: monthly, hourly and weekly salary.
const char* const kClassificacoesSalario[] = {"0.001.0", "0.001.1", "0.001.2"};

// These two lines head the log text of both the insertion and the salary deletion.
const char* const kLinhaTitulo = "Verbas Associadas SIM (Automático)";
const char* const kLinhaCadastro = "Cadastro de colaboradores/contribuintes";

// Joins two optional filters with and, giving an empty text when both are blank so that callers
// can leave out the where. No parentheses are added, so a filter holding an or has to bring its
// own.
std::string Condicoes(const std::string& prCondEmp, const std::string& prCondCol) {
    std::string c;
    if (!Trim(prCondEmp).empty()) c = prCondEmp;
    if (!Trim(prCondCol).empty()) c += (c.empty() ? "" : " and ") + prCondCol;
    return c;
}

// Only zero is widened to blanks: 0 with width 4 gives four spaces, while 7 with width 2 gives
// "7", without padding.
std::string OuBrancos(int prValor, int prLargura) {
    return prValor == 0 ? std::string(size_t(prLargura), ' ') : IntToStr(prValor);
}

}  // namespace

TVerbasSimColMGR::TVerbasSimColMGR(TComponent* AOwner, const std::string& ADataModule,
                                   const std::string& ADataSetName, const std::string& ATableName,
                                   TTipoBancoDados ADbType, TTypePost APost, const std::string& ASequenceField)
    : TMgrFamiliaRH(AOwner, ADataModule, ADataSetName, ATableName, ADbType, APost, ASequenceField),
      FLogEvent(new TLogEvent(this, kTabela)),
      FLog(std::make_unique<TStringList>()) {}

TVerbasSimColMGR::~TVerbasSimColMGR() = default;

bool TVerbasSimColMGR::Inicializa() {
    TMgrFamiliaRH::Inicializa();
    return true;
}

// Gives the employee code as it goes into the SQL. For code 0 a non-empty FValueSeCodColZerado
// takes its place, unquoted, so it has to be a valid SQL expression at that point; code 15 gives
// "15" whatever that field holds.
std::string TVerbasSimColMGR::TextoColaborador(int prCodCol) const {
    if (prCodCol == 0 && !FValueSeCodColZerado.empty()) return FValueSeCodColZerado;
    return IntToStr(prCodCol);
}

// With a list, the statement is only added, closed by the semicolon that separates it from the
// next one, and nothing reaches the database here. With null it runs at once, without the
// semicolon.
void TVerbasSimColMGR::Escreve(const std::string& prSQL, TStrings* prScript) {
    if (prScript)
        prScript->Add(prSQL + ";");
    else
        CommandText(prSQL, 1);
}

// ------------------------------------------------------------------ writes

void TVerbasSimColMGR::InsertVerbaSimCol(int prCodEmp, int prCodCol, int prDiaIni, int prMesIni, int prAnoIni,
                                         int prDiaFim, int prMesFim, int prAnoFim, int prCodVer,
                                         const std::string& prFormulaRef, const std::string& prFormulaVal,
                                         TStrings* prScript) {
    // The matching columns decide between update and insert: the same start date replaces the end
    // and both formulas of the row, another start date adds a second row. BDFORMULAREFAUXCOL is
    // not in the list, so a row that already exists keeps its value.
    const std::string wSQL =
        "update or insert into KRHF_EMP_TVSCOL (BDCODEMP, BDCODCOL, BDANOINIVSCOL, BDMESINIVSCOL, BDDIAINIVSCOL, "
        "BDANOFIMVSCOL, BDMESFIMVSCOL, BDDIAFIMVSCOL, BDCODVER, BDFORMULAREFCOL, BDFORMULAVALCOL) values (" +
        IntToStr(prCodEmp) + ", " + TextoColaborador(prCodCol) + ", " + IntToStr(prAnoIni) + ", " +
        IntToStr(prMesIni) + ", " + IntToStr(prDiaIni) + ", " + IntToStr(prAnoFim) + ", " + IntToStr(prMesFim) +
        ", " + IntToStr(prDiaFim) + ", " + IntToStr(prCodVer) + ", " + QuotedStr(prFormulaRef) + ", " +
        QuotedStr(prFormulaVal) +
        ") matching (BDCODVER, BDCODEMP, BDCODCOL, BDANOINIVSCOL, BDMESINIVSCOL, BDDIAINIVSCOL)";
    // A scripted insertion returns before the transaction and the log, so it only adds the
    // statement to the list and writes no log entry here.
    if (prScript) {
        Escreve(wSQL, prScript);
        return;
    }
    // the pay item and its log entry in one transaction
    TGravacaoUnica gravacao;
    // FLog is reused from call to call; without the clearing, the lines of an earlier entry would
    // be logged again.
    FLog->Clear();
    FLog->Add(kLinhaTitulo);
    FLog->Add(kLinhaCadastro);
    FLog->Add("Verba: " + IntToStr(prCodVer));
    FLog->Add("Dia inicial: " + IntToStr(prDiaIni));
    FLog->Add("Mês inicial: " + IntToStr(prMesIni));
    FLog->Add("Ano inicial: " + IntToStr(prAnoIni));
    FLog->Add("Dia final: " + IntToStr(prDiaFim));
    FLog->Add("Mês final: " + IntToStr(prMesFim));
    FLog->Add("Ano final: " + IntToStr(prAnoFim));
    FLog->Add("Fórmula referência: " + prFormulaRef);
    FLog->Add("Fórmula valor: " + prFormulaVal);
    // FLogEvent is shared with DeleteVerbasSal, so it is reset before this entry's company,
    // employee, action and text are set; Logger comes last, once all of them are in place.
    FLogEvent->InicializaVariaveis();
    FLogEvent->SetDadosPrincipais("BDCODEMP", Variant(prCodEmp));
    FLogEvent->SetDadosPrincipais("BDCODCOL", Variant(prCodCol));
    // Action 0 is logged whether the upsert adds a row or replaces one; DeleteVerbasSal logs 2.
    FLogEvent->SetTipoAcao(0);
    FLogEvent->AddAcao(*FLog);
    FLogEvent->Logger();
    CommandText(wSQL, 1);
    // Reached only when neither the log nor the write raised an exception, so one is not confirmed
    // without the other.
    gravacao.Confirma();
}

// Also an upsert, so a missing row is created. The formulas are not in the column list and an
// existing row keeps them. The start date is part of the match and cannot be moved this way: for a
// row starting 1/3/2024, a call with 1/4/2024 adds a second row and leaves the first as it was. No
// log entry is written.
void TVerbasSimColMGR::UpdateVerbaSimCol(int prCodEmp, int prCodCol, int prDiaIni, int prMesIni, int prAnoIni,
                                         int prDiaFim, int prMesFim, int prAnoFim, int prCodVer,
                                         TStrings* prScript) {
    Escreve("update or insert into KRHF_EMP_TVSCOL (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, "
            "BDDIAINIVSCOL, BDANOFIMVSCOL, BDMESFIMVSCOL, BDDIAFIMVSCOL)  values (" +
                IntToStr(prCodEmp) + ", " + TextoColaborador(prCodCol) + ", " + IntToStr(prCodVer) + ", " +
                IntToStr(prAnoIni) + ", " + IntToStr(prMesIni) + ", " + IntToStr(prDiaIni) + ", " +
                IntToStr(prAnoFim) + ", " + IntToStr(prMesFim) + ", " + IntToStr(prDiaFim) +
                ")  matching (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, BDDIAINIVSCOL)",
            prScript);
}

// The start date completes the key the upserts match on, so the end date plays no part in finding
// the row. When nothing matches, the statement simply deletes nothing.
void TVerbasSimColMGR::DeleteVerbaSimCol(int prCodEmp, int prCodCol, int prDiaIni, int prMesIni, int prAnoIni,
                                         int /*prDiaFim*/, int /*prMesFim*/, int /*prAnoFim*/, int prCodVer,
                                         TStrings* prScript) {
    Escreve("delete from KRHF_EMP_TVSCOL where BDCODEMP = " + IntToStr(prCodEmp) + " and BDCODCOL = " +
                TextoColaborador(prCodCol) + " and BDCODVER = " + IntToStr(prCodVer) + " and BDANOINIVSCOL = " +
                IntToStr(prAnoIni) + " and BDMESINIVSCOL = " + IntToStr(prMesIni) + " and BDDIAINIVSCOL = " +
                IntToStr(prDiaIni),
            prScript);
}

void TVerbasSimColMGR::DeleteVerbasSal(int prCodEmp, int prCodCol, TStrings* prScript) {
    std::string wVerbasSal = " and BDCODVER in (select BDCODVER from KRH_BASE_TVERBAS where ";
    bool primeira = true;
    // The or list is closed inside the subselect; outside it, it would loosen the company and
    // employee conditions and reach other employees' rows.
    for (const char* c : kClassificacoesSalario) {
        if (!primeira) wVerbasSal += " or ";
        wVerbasSal += "substring(BDCLAVER from 1 for 7) = " + QuotedStr(c);
        primeira = false;
    }
    wVerbasSal += ")";
    const std::string wCond =
        " where BDCODEMP = " + IntToStr(prCodEmp) + " and BDCODCOL = " + TextoColaborador(prCodCol) + wVerbasSal;
    const std::string wSQL = "delete from KRHF_EMP_TVSCOL" + wCond;
    if (prScript) {
        Escreve(wSQL, prScript);
        return;
    }
    // the deletion and its log entry in one transaction
    TGravacaoUnica gravacao;
    // The codes have to be read before the deletion, as afterwards there would be nothing left to
    // name in the log.
    CommandText("select BDCODVER from KRHF_EMP_TVSCOL" + wCond, 0);
    std::string wCodigos;
    // One code is added per row, so a pay item with two start dates appears twice, as in "101,
    // 101".
    for (First(); !Eof(); Next())
        wCodigos += (wCodigos.empty() ? "" : ", ") + FieldByName("BDCODVER").AsString();
    // With no rows found there is no log entry; the deletion below still runs and removes nothing.
    if (!wCodigos.empty()) {
        FLog->Clear();
        FLog->Add(kLinhaTitulo);
        FLog->Add(kLinhaCadastro);
        FLog->Add("Verba(s): " + wCodigos);
        FLogEvent->InicializaVariaveis();
        FLogEvent->SetDadosPrincipais("BDCODEMP", Variant(prCodEmp));
        FLogEvent->SetDadosPrincipais("BDCODCOL", Variant(prCodCol));
        FLogEvent->SetTipoAcao(2);
        FLogEvent->AddAcao(*FLog);
        FLogEvent->Logger();
    }
    CommandText(wSQL, 1);
    gravacao.Confirma();
}

// Writes the full row, including the auxiliary reference formula that InsertVerbaSimCol leaves
// alone, directly and without script or log. The argument order differs too: here the pay item
// comes before the dates and the auxiliary formula before the other two. As the codes and dates
// are all integers and the formulas all strings, a swapped call would still compile.
void TVerbasSimColMGR::pInsert(int prCodEmp, int prCodCol, int prCodVer, int prDiaIni, int prMesIni, int prAnoIni,
                               int prDiaFim, int prMesFim, int prAnoFim, const std::string& prFormulaRefAux,
                               const std::string& prFormulaRef, const std::string& prFormulaVal) {
    CommandText("update or insert into KRHF_EMP_TVSCOL (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, "
                "BDMESINIVSCOL, BDDIAINIVSCOL, BDANOFIMVSCOL, BDMESFIMVSCOL, BDDIAFIMVSCOL, BDFORMULAREFCOL, "
                "BDFORMULAVALCOL, BDFORMULAREFAUXCOL) values (" +
                    IntToStr(prCodEmp) + ", " + TextoColaborador(prCodCol) + ", " + IntToStr(prCodVer) + ", " +
                    IntToStr(prAnoIni) + ", " + IntToStr(prMesIni) + ", " + IntToStr(prDiaIni) + ", " +
                    IntToStr(prAnoFim) + ", " + IntToStr(prMesFim) + ", " + IntToStr(prDiaFim) + ", " +
                    QuotedStr(prFormulaRef) + ", " + QuotedStr(prFormulaVal) + ", " + QuotedStr(prFormulaRefAux) +
                    ") matching (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, BDDIAINIVSCOL)",
                1);
}

void TVerbasSimColMGR::CopiaVerbas(int prCodEmpOrigem, int prCodColOrigem, int prCodEmpDestino,
                                   int prCodColDestino) {
    // Onto itself there is nothing to copy (the delete would lose the rows).
    if (prCodEmpOrigem == prCodEmpDestino && prCodColOrigem == prCodColDestino) return;
    // The order matters: the deletion clears the target first, since after the insertion it would
    // take the copied rows as well. The target ends with exactly the source's rows and keeps none
    // of its own, so a source without rows leaves it empty.
    const std::vector<std::string> wScript = {
        "delete from KRHF_EMP_TVSCOL where BDCODEMP = " + IntToStr(prCodEmpDestino) +
            " and BDCODCOL = " + IntToStr(prCodColDestino),
        "insert into KRHF_EMP_TVSCOL(BDCODEMP,BDCODCOL,BDCODVER,BDANOINIVSCOL,BDMESINIVSCOL,BDDIAINIVSCOL,"
        "BDANOFIMVSCOL,BDMESFIMVSCOL,BDDIAFIMVSCOL,BDFORMULAREFCOL,BDFORMULAVALCOL,BDFORMULAREFAUXCOL) select " +
            IntToStr(prCodEmpDestino) + ", " + IntToStr(prCodColDestino) +
            ", BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, BDDIAINIVSCOL, BDANOFIMVSCOL, BDMESFIMVSCOL, "
            "BDDIAFIMVSCOL, BDFORMULAREFCOL, BDFORMULAVALCOL, BDFORMULAREFAUXCOL from KRHF_EMP_TVSCOL where "
            "BDCODEMP = " +
            IntToStr(prCodEmpOrigem) + " and BDCODCOL = " + IntToStr(prCodColOrigem)};
    // The target's rows go only when the source's arrive.
    const std::string wErro = Executa_Script(wScript, FDataModuleName);
    // Executa_Script reports a failure through its returned text; raising it here keeps a failed
    // copy from passing as a finished one.
    if (!wErro.empty()) throw EDatabaseError(wErro);
}

// ------------------------------------------------------------------ queries

void TVerbasSimColMGR::SelectCalc(const std::string& prCondEmp, const std::string& prCondCol,
                                  const std::string& prDataIni, const std::string& prDataFim) {
    // The dates are dd/mm/yyyy texts cut by position, counted from 1: "05/03/2024" gives month 03,
    // day 05 and year 2024, passed in that order. The pieces go in unquoted, so a blank date would
    // leave an empty argument and an invalid statement. The filter travels as a string argument,
    // which is why QuotedStr has to double the quotes inside it, and null stands for no filter.
    const std::string wCond = Condicoes(prCondEmp, prCondCol);
    CommandText("select * from KRH_SP_VERBA_ASSOC_TAB(" + Copy(prDataIni, 4, 2) + ", " + Copy(prDataIni, 1, 2) +
                    ", " + Copy(prDataIni, 7, 4) + ", " + Copy(prDataFim, 4, 2) + ", " + Copy(prDataFim, 1, 2) +
                    ", " + Copy(prDataFim, 7, 4) + ", " + QuotedStr(" BDCODEMP, BDCODCOL") + ", " +
                    (wCond.empty() ? std::string("null") : QuotedStr(wCond)) + ", " + QuotedStr("col") + ", " +
                    QuotedStr("emp") + ", null)",
                0);
}

void TVerbasSimColMGR::SelectCalc2(const std::string& prCondEmp, const std::string& prCondCol, int prDataIni,
                                   int prDataFim) {
    // The period test always follows, so the joining and is added only when there is a filter
    // before it.
    std::string wCond = Condicoes(prCondEmp, prCondCol);
    if (!wCond.empty()) wCond += " and ";
    // This is an overlap test, not containment: for 20240301 to 20240331, a row running from
    // 20240315 to 20240430 comes, and one that ended on 20240229 does not.
    CommandText("select * from VW_VERBAS_SIM_COL_ATUAL  where " + wCond + "BDDATAINI <= " + IntToStr(prDataFim) +
                    " and BDDATAFIM >=" + IntToStr(prDataIni),
                0);
}

// Gathers the pay items that overlap the period from three places: those of the employee, those of
// the employee's union code and those of the employee's function. The union merges rows equal in
// every column, so a pay item found in two places with different formulas or dates comes twice.
// Each select must keep the column order of wColunas, because a union pairs columns by position.
void TVerbasSimColMGR::SelectCalcPropResc(int prCodEmp, int prCodCol, int prDataIni, int prDataFim) {
    const std::string wEmp = IntToStr(prCodEmp), wCol = IntToStr(prCodCol);
    const std::string wColunas =
        "BDCODVER, BDDATAINI, BDDATAFIM, BDDIAINI, BDMESINI, BDANOINI, BDDIAFIM, BDMESFIM, BDANOFIM, "
        "BDFORMULAREF, BDFORMULAVAL, BDFORMULAREFAUX";
    // The alias is passed with its point, as in "S.", because the joined selects need qualified
    // columns; the first select reads a single view and passes an empty one.
    auto periodo = [&](const std::string& prAlias) {
        return prAlias + "BDDATAINI <= " + IntToStr(prDataFim) + " and " + prAlias + "BDDATAFIM >= " +
               IntToStr(prDataIni);
    };
    // Wrapping the union in U lets one join to the catalogue apply the classification filter to
    // all three places at once.
    const std::string wSQL =
        "select U.* from ("
        "select " + wColunas + " from VW_VERBAS_SIM_COL_ATUAL where BDCODEMP = " + wEmp + " and BDCODCOL = " + wCol +
        " and " + periodo("") +
        " union "
        "select S.BDCODVER, S.BDDATAINI, S.BDDATAFIM, S.BDDIAINI, S.BDMESINI, S.BDANOINI, S.BDDIAFIM, S.BDMESFIM, "
        "S.BDANOFIM, S.BDFORMULAREF, S.BDFORMULAVAL, S.BDFORMULAREFAUX from VW_VERBAS_SIM_SIND_ATUAL S "
        "join VW_KRH_EMP_TCOL_VINC V on (V.BDCODSINTRAB = S.BDCODSINTRAB) where V.BDCODEMP = " + wEmp +
        " and V.BDCODCOL = " + wCol + " and " + periodo("S.") +
        " union "
        "select F.BDCODVER, F.BDDATAINI, F.BDDATAFIM, F.BDDIAINI, F.BDMESINI, F.BDANOINI, F.BDDIAFIM, F.BDMESFIM, "
        "F.BDANOFIM, F.BDFORMULAREF, F.BDFORMULAVAL, F.BDFORMULAREFAUX from VW_VERBAS_SIM_FUNCOES_ATUAL F "
        // The employee's function is a plan and a function within it: both must match.
        "join VW_KRH_EMP_TCOL_VINCDIA D on (D.BDCODPLAFUC = F.BDCODPLAFUC and D.BDCODTFUC = F.BDCODTFUC) "
        "where D.BDCODEMP = " + wEmp + " and D.BDCODCOL = " + wCol + " and " + periodo("F.") +
        ") U join KRH_BASE_TVERBAS VER on (VER.BDCODVER = U.BDCODVER) "
        "where substring(VER.BDCLAVER from 1 for 9) in ('0.002.0.0', '0.002.0.1', '0.002.0.2', '0.002.0.4')";
    // The month comes from the end of the period: 20240331 is cut to "202403". It is set before
    // the query so that the views are read at that month.
    SetCompentencia(StrToInt(Copy(IntToStr(prDataFim), 1, 6)));
    CommandText(wSQL, 0);
}

// The inner joins leave out a row whose pay item, company or employee registration is not found.
void TVerbasSimColMGR::SelectConsulta(int prCodEmp, int prCodCol, bool /*prInativos*/) {
    std::string wSQL =
        "select VS.BDCODEMP, EMP.BDNOMEMP, VS.BDCODCOL, CAD.BDNOMCOL, VS.BDCODVER, VER.BDDESCVER, VS.BDANOINIVSCOL, "
        "VS.BDMESINIVSCOL, VS.BDDIAINIVSCOL, VS.BDANOFIMVSCOL, VS.BDMESFIMVSCOL, VS.BDDIAFIMVSCOL, "
        "VS.BDFORMULAREFCOL, VS.BDFORMULAVALCOL from KRHF_EMP_TVSCOL VS "
        "inner join KRH_BASE_TVERBAS VER on (VER.BDCODVER = VS.BDCODVER) "
        "inner join VW_TEMPRESAS_REF EMP on (EMP.BDCODEMP = VS.BDCODEMP) "
        "inner join VW_KRH_EMP_TCOLCON_CAD CAD on (CAD.BDCODEMP = VS.BDCODEMP and CAD.BDCODCOL = VS.BDCODCOL)";
    // The employee code counts only together with a company: company 0 with employee 15 lists
    // everyone, as the employee is identified by both codes.
    if (prCodEmp != 0) {
        wSQL += " where VS.BDCODEMP = " + IntToStr(prCodEmp);
        if (prCodCol != 0) wSQL += " and VS.BDCODCOL = " + IntToStr(prCodCol);
    }
    wSQL += " order by VS.BDCODEMP, VS.BDCODCOL, VS.BDCODVER, VS.BDANOINIVSCOL, VS.BDMESINIVSCOL, "
            "VS.BDANOFIMVSCOL, VS.BDMESFIMVSCOL";
    // The company and registration views are read at the month GetRefMicro returns, so it has to
    // be set before the statement runs.
    SetCompentencia(GetRefMicro());
    CommandText(wSQL, 0);
}

// Type 1 reads VW_VERBAS_SIM_COL_ATUAL, type 2 reads VW_VERBAS_NAO_COL_ATUAL and type 0 joins
// both. BDSIMNAO tells the rows apart, 0 for the first view and 1 for the second, and as it
// differs the union cannot merge a row of one with a row of the other.
void TVerbasSimColMGR::Select_RelacaoVerbasAssociadas(const std::string& prCondEmp, const std::string& prCondCol,
                                                      int prTipo, int prCompetencia) {
    // Any other type returns before a statement is run, leaving the dataset as it was.
    if (prTipo < 0 || prTipo > 2) return;
    std::string wCond = Condicoes(prCondEmp, prCondCol);
    // Month 202403 becomes BDDATAFIM >= 20240301, which drops rows that ended before the month
    // began. The start is not tested, so rows that begin later still come.
    if (prCompetencia != 0)
        wCond += (wCond.empty() ? "" : " and ") + ("BDDATAFIM >= " + IntToStr(prCompetencia) + "01");
    // The same where goes into both selects, so the filters may use only columns that both views
    // have.
    const std::string wWhere = wCond.empty() ? "" : " where " + wCond;
    std::string wSQL;
    // The nulls stand in for columns the other view supplies, keeping the two lists equal in
    // number and order as the union requires.
    if (prTipo == 0 || prTipo == 1)
        wSQL = "select BDCODEMP, BDCODCOL, BDCODVER, BDDATAINI, BDDATAFIM, BDDIAINI, BDMESINI, BDANOINI, BDDIAFIM, "
               "BDMESFIM, BDANOFIM, BDFORMULAREF, BDFORMULAREFAUX, BDFORMULAVAL, NULL BDDESCCOND, 0 BDSIMNAO "
               "from VW_VERBAS_SIM_COL_ATUAL" + wWhere;
    if (prTipo == 0 || prTipo == 2) {
        // For type 2 the text is still empty here and the select stands alone, without a union in
        // front.
        if (!wSQL.empty()) wSQL += " union ";
        wSQL += "select BDCODEMP, BDCODCOL, BDCODVER, BDDATAINI, BDDATAFIM, BDDIAINI, BDMESINI, BDANOINI, BDDIAFIM, "
                "BDMESFIM, BDANOFIM, NULL BDFORMULAREF, NULL BDFORMULAREFAUX, NULL BDFORMULAVAL, BDDESCCOND, "
                "1 BDSIMNAO from VW_VERBAS_NAO_COL_ATUAL" + wWhere;
    }
    CommandText(wSQL, 0);
    SetIndexFieldNamesProperty("BDCODEMP;BDCODCOL;BDCODVER");
}

// ------------------------------------------------------------------ period texts

std::string TVerbasSimColMGR::GetANOINIVSCOL_Str() { return OuBrancos(GetANOINIVSCOL(), 4); }
// A month or day of zero becomes two blanks and a year of zero four, so an empty date keeps its
// width on screen or paper.
std::string TVerbasSimColMGR::GetMESINIVSCOL_Str() { return OuBrancos(GetMESINIVSCOL(), 2); }
std::string TVerbasSimColMGR::GetDIAINIVSCOL_Str() { return OuBrancos(GetDIAINIVSCOL(), 2); }
std::string TVerbasSimColMGR::GetANOFIMVSCOL_Str() { return OuBrancos(GetANOFIMVSCOL(), 4); }
std::string TVerbasSimColMGR::GetMESFIMVSCOL_Str() { return OuBrancos(GetMESFIMVSCOL(), 2); }
std::string TVerbasSimColMGR::GetDIAFIMVSCOL_Str() { return OuBrancos(GetDIAFIMVSCOL(), 2); }

}  // namespace ondrel
