/*
 * Builds the SQL that writes, deletes and selects absence entries, works out the hours of an
 * absence day from the employee's schedule, and checks an entry before it is stored. Selections
 * leave their rows in the manager itself, while side queries use a pooled one so that those rows
 * stay put. The hours come from memory once CarregaHorasQuadro has run, otherwise from a query per
 * call. The duplicate check works only after SetDAOFaltasExistentes has loaded the stored entries,
 * and in replacing mode it deletes through a separate import manager.
 */
#include "leaves/uFaltasItensDBMGR.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uQevLink.h"
#include "framework/uTime_QEV.h"
#include "leaves/DatasSQL.h"

namespace ondrel {

using datas_sql::DataMDA;

namespace {

// Conditions joined with " and ", opened by " where " when there is one.
std::string Where(const std::vector<std::string>& prCondicoes) {
    // Empty conditions are skipped, so callers can list every possible filter and pass an empty
    // text for the ones that do not apply. With none left the result is empty, which the deletes
    // below test for.
    std::string w;
    for (const std::string& c : prCondicoes) {
        if (c.empty()) continue;
        w += w.empty() ? " where " : " and ";
        w += c;
    }
    return w;
}

// The prefix carries the operator as well, so the same helper serves "BDCODEMP = " and "BDREFFAL
// <= ". A zero gives an empty text, which Where leaves out.
std::string SeNaoZero(const std::string& prCampo, int prValor) {
    return prValor != 0 ? prCampo + IntToStr(prValor) : std::string();
}

// These ten columns are shared by both halves of the unions below. A union pairs columns by
// position, so a column added here also needs a matching null in the KRH_INTEGRA_FALTAS half of
// SelectFaltasPeriodoAquisitivo, which lists its columns by hand.
const char* const kColunasFalta =
    "FAL.BDREFFAL, FAL.BDDATAFAL, FAL.BDTIPOFAL, FAL.BDHORASFAL, FAL.BDTIPODSRFAL, FAL.BDTIPODESCFAL, FAL.BDCODTIPO, "
    "FAL.BDCODNOTIF, FAL.BDINDEVIDAFAL, FAL.BDDESCINDEVIDA";

}  // namespace

// ------------------------------------------------------------------ factories and state

TFaltasItensMGR* TFaltasItensMGR::CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao) {
    const std::string wModulo = Modulo(prCad);
    // Integration takes precedence over prCad: with both set the post mode is tpIntegracao.
    // Without integration it is tpTable for prCad and tpFirst0 otherwise.
    const TTypePost wPost = prIntegracao ? tpIntegracao : (prCad ? tpTable : tpFirst0);
    TFaltasItensMGR* mgr = familia_rh::CriaMgr<TFaltasItensMGR>(prOwner, wModulo, kDataSet, kTabela, wPost);
    if (prIntegracao) {
        mgr->SetTipoAgregacaoTreeView(taItem);
        // The import manager has no owner and is held by FDAOImportacao alone, so this manager
        // decides its lifetime. It has its own dataset, so a delete run through it during the
        // check does not disturb the row being checked.
        mgr->FDAOImportacao.reset(
            familia_rh::CriaMgr<TFaltasItensMGR>(nullptr, wModulo, "tbFaltas_ItensImp", kTabela, tpTable));
    }
    return mgr;
}

// This and the two factories below differ in dataset name and module; they use tpTable even where
// prCad is false, unlike CreateMgr.
TFaltasItensMGR* TFaltasItensMGR::CreatePeriodoMgr(TComponent* prOwner, bool prCad) {
    return CriaNoDataSet(prOwner, prCad, "tbFaltas_Periodo", tpTable);
}

TFaltasItensMGR* TFaltasItensMGR::CreateIntCalcMgr(TComponent* prOwner) {
    return CriaNoDataSet(prOwner, false, "tbFaltas_ItensIntCalc", tpTable);
}

TFaltasItensMGR* TFaltasItensMGR::CreateMediasMgr(TComponent* prOwner) {
    return CriaNoDataSet(prOwner, false, "tbFaltas_ItensMedias", tpTable);
}

TFaltasItensMGR::~TFaltasItensMGR() = default;

// Returns the import state to its start: no existing entries, no import manager, no replacing.
// Calling it on a manager made for integration therefore drops the import manager that CreateMgr
// gave it. Schedules loaded by CarregaHorasQuadro are not touched here.
bool TFaltasItensMGR::Inicializa() {
    TFaltasItens::Inicializa();
    FDAOFaltasExistentes = nullptr;
    FDAOImportacao.reset();
    FSubstituirImportacao = false;
    return true;
}

// ------------------------------------------------------------------ writes

std::string TFaltasItensMGR::ValoresFalta(int prEmp, int prCol, int prRefFal, const std::string& prDataFalta,
                                          TTipoFalta prTipoFalta, Currency prFaltas, TTipoDSRFalta prTipoDSRFaltas,
                                          TTipoVerbaFalta prTipoVerbaFalta, bool prIndevida,
                                          const std::string& prDescIndevida, int prCodTipo) {
    // Hours with a decimal point whatever the host's settings; the description of an import goes
    // through the quoting helper.
    return IntToStr(prEmp) + ", " + IntToStr(prCol) + ", " + IntToStr(prRefFal) + ", " + DataMDA(prDataFalta) + ", " +
           IntToStr(int(prTipoFalta)) + ", " + CurrToStrDot(prFaltas) + ", " + IntToStr(int(prTipoDSRFaltas)) + ", " +
           IntToStr(int(prTipoVerbaFalta)) + ", " + QuotedStr(prIndevida ? "TRUE" : "FALSE") + ", " +
           QuotedStr(prDescIndevida) + ", " + IntToStr(prCodTipo);
}

// An entry is recognised by company, employee, month, day and kind. The origin BDCODTIPO is not
// part of that match, so writing the same day and kind from another origin overwrites the stored
// entry, origin included. BDCODNOTIF is not in the column list and keeps its value on an update.
// The column list must stay in the order of the eleven values from ValoresFalta.
void TFaltasItensMGR::UpdateOrInsertFaltas(int prEmp, int prCol, int prRefFal, const std::string& prDataFalta,
                                           TTipoFalta prTipoFalta, Currency prFaltas, TTipoDSRFalta prTipoDSRFaltas,
                                           TTipoVerbaFalta prTipoVerbaFalta, bool prIndevida,
                                           const std::string& prDescIndevida, int prCodTipo) {
    CommandText(std::string("update or insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, ") +
                    "BDTIPOFAL, BDHORASFAL, BDTIPODSRFAL, BDTIPODESCFAL, BDINDEVIDAFAL, BDDESCINDEVIDA, BDCODTIPO) "
                    "values (" +
                    ValoresFalta(prEmp, prCol, prRefFal, prDataFalta, prTipoFalta, prFaltas, prTipoDSRFaltas,
                                 prTipoVerbaFalta, prIndevida, prDescIndevida, prCodTipo) +
                    ")" + " matching" + " (" + "BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL" + ")",
                1);
}

// Takes the same values in the same order as UpdateOrInsertFaltas but has no matching clause, so
// it never turns into an update of a stored entry.
void TFaltasItensMGR::InsertFaltas(int prEmp, int prCol, int prRefFal, const std::string& prDataFalta,
                                   TTipoFalta prTipoFalta, Currency prFaltas, TTipoDSRFalta prTipoDSRFaltas,
                                   TTipoVerbaFalta prTipoVerbaFalta, bool prIndevida,
                                   const std::string& prDescIndevida, int prCodTipo) {
    CommandText(std::string("insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, ") +
                    "BDHORASFAL, BDTIPODSRFAL,BDTIPODESCFAL,BDINDEVIDAFAL,BDDESCINDEVIDA,BDCODTIPO) values (" +
                    ValoresFalta(prEmp, prCol, prRefFal, prDataFalta, prTipoFalta, prFaltas, prTipoDSRFaltas,
                                 prTipoVerbaFalta, prIndevida, prDescIndevida, prCodTipo) +
                    ")",
                1);
}

// The dates count only in two combinations: both given without prSomenteDataFim is a closed range,
// and an end date with prSomenteDataFim is everything up to that day. A start date alone, or an
// end date alone without the flag, adds no date condition, so the other filters decide what is
// deleted.
void TFaltasItensMGR::DeletePorPeriodo(int prEmp, int prCol, const std::string& prDataIni,
                                       const std::string& prDataFim, int prCodTipo, bool prSomenteDataFim) {
    const bool temIni = !Trim(prDataIni).empty(), temFim = !Trim(prDataFim).empty();
    std::vector<std::string> c = {SeNaoZero("BDCODEMP = ", prEmp), SeNaoZero("BDCODCOL = ", prCol)};
    if (temIni && temFim && !prSomenteDataFim)
        c.push_back("(BDDATAFAL between " + DataMDA(prDataIni) + " and " + DataMDA(prDataFim) + ")");
    if (temFim && prSomenteDataFim) c.push_back("BDDATAFAL <= " + DataMDA(prDataFim));
    // Here -1 means any origin, since 0 is a value that can be filtered on, unlike the company and
    // employee codes, where 0 means no filter.
    if (prCodTipo != -1) c.push_back("BDCODTIPO = " + IntToStr(prCodTipo));
    const std::string w = Where(c);
    // With codes 0, no usable dates and origin -1 no condition is left, and the statement would
    // delete every entry in the table.
    if (w.empty())
        throw Exception(
            "Exclusão de lançamentos de falta recusada: informe a empresa, o colaborador, o período ou a origem dos "
            "lançamentos a excluir.");
    CommandText("delete from KRH_EMP_TFALTAS_ITENS " + w, 1);
}

void TFaltasItensMGR::DeletePorReferencia(int prEmp, int prCol, int prRefFal) {
    const std::string w =
        Where({SeNaoZero("BDCODEMP = ", prEmp), SeNaoZero("BDCODCOL = ", prCol), SeNaoZero("BDREFFAL = ", prRefFal)});
    // Same rule as in DeletePorPeriodo: three zeros would leave a delete without a where clause.
    if (w.empty())
        throw Exception(
            "Exclusão de lançamentos de falta recusada: informe a empresa, o colaborador ou a competência dos "
            "lançamentos a excluir.");
    CommandText("delete from KRH_EMP_TFALTAS_ITENS " + w, 1);
}

// ------------------------------------------------------------------ selections

void TFaltasItensMGR::Select_Edit(int prEmp, int prCol, const std::string& prDataFalta) {
    // The codes go in as they are, so a 0 looks for code 0 instead of dropping the filter. Month
    // and kind are not part of the condition, so one day can return several entries. The date text
    // goes through DataDMAParaMDA, whereas the writes use DataMDA.
    CommandText("select * from KRH_EMP_TFALTAS_ITENS where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " +
                    IntToStr(prCol) + " and BDDATAFAL = " + datas_sql::DataDMAParaMDA(prDataFalta),
                0);
}

// The month is an upper limit, not an exact match: 202403 returns the entries of March 2024 and of
// the months before it. An entry with a null BDINDEVIDAFAL is treated as 'FALSE' and so stays in
// when prSemIndevidas is set.
void TFaltasItensMGR::SelectConsulta(int prEmp, int prCol, int prRefFal, bool prSemIndevidas) {
    CommandText("select * from KRH_EMP_TFALTAS_ITENS " +
                    Where({SeNaoZero("BDCODEMP = ", prEmp), SeNaoZero("BDCODCOL = ", prCol),
                           SeNaoZero("BDREFFAL <= ", prRefFal),
                           prSemIndevidas ? "UPPER(COALESCE(BDINDEVIDAFAL, 'FALSE')) <> 'TRUE'" : ""}) +
                    " order by BDCODEMP,BDCODCOL,BDDATAFAL,BDTIPOFAL DESC",
                0);
}

// The company and employee arguments are complete SQL conditions such as "BDCODEMP = 1", not bare
// codes. The two dates are reduced to competence months, so their days have no effect; if either
// is blank there is no month limit at all.
void TFaltasItensMGR::SelectFalRef(const std::string& prCodEmp, const std::string& prCodCol,
                                   const std::string& prDatIni, const std::string& prDatFim) {
    std::string faixa;
    if (!Trim(prDatIni).empty() && !Trim(prDatFim).empty())
        faixa = "BDREFFAL between " + IntToStr(datas_sql::CompetenciaTexto(prDatIni)) + " and " +
                IntToStr(datas_sql::CompetenciaTexto(prDatFim));
    CommandText("select * from KRH_EMP_TFALTAS_ITENS " + Where({prCodEmp, prCodCol, faixa}) +
                    " order by BDCODEMP,BDCODCOL,BDTIPODSRFAL,BDDATAFAL",
                0);
}

void TFaltasItensMGR::SelectFalRefTrans(const std::string& prCodEmp, const std::string& prCodCol,
                                        const std::string& prDatIni, const std::string& prDatFim) {
    // Upper case gives a column name in the caller's condition the spelling "BDCODEMP" or
    // "BDCODCOL" that is passed to the helpers below as the text to replace.
    const std::string emp = UpperCase(prCodEmp), col = UpperCase(prCodCol);
    std::string faixa, faixaTrans;
    if (!Trim(prDatIni).empty() && !Trim(prDatFim).empty()) {
        faixa = "FAL.BDREFFAL >= " + IntToStr(datas_sql::CompetenciaTexto(prDatIni)) + " and FAL.BDREFFAL <= " +
                IntToStr(datas_sql::CompetenciaTexto(prDatFim));
        faixaTrans = faixa;
    }
    // First half: entries under the codes they were recorded with. The conditions are qualified
    // with FAL here and with the destination columns of TRANS in the second half, so the same
    // caller filter works on both.
    const std::string proprias =
        std::string("select FAL.BDCODEMP, FAL.BDCODCOL, ") + kColunasFalta + " from KRH_EMP_TFALTAS_ITENS FAL" +
        Where({emp.empty() ? "" : AnsiReplaceStrEmpresa(emp, "BDCODEMP", "FAL.BDCODEMP"),
               col.empty() ? "" : QualificaCampoExterno(col, "BDCODCOL", "FAL.BDCODCOL"), faixa});
    // Second half: entries recorded under the contract an employee was transferred from, shown
    // under the destination codes. If employee 12 of company 1 moved to company 2 as 30, a filter
    // on company 2 finds the old entries as 2/30. Without a company filter they appear twice, as
    // 1/12 and as 2/30, because union all keeps both.
    const std::string transferidas =
        std::string("select TRANS.BDCODEMPDEST as BDCODEMP, TRANS.BDCODCOLDEST as BDCODCOL, ") + kColunasFalta +
        " from KRH_EMP_TTRANSCOL TRANS join KRH_EMP_TFALTAS_ITENS FAL on (FAL.BDCODEMP = TRANS.BDCODEMPORIG and "
        "FAL.BDCODCOL = TRANS.BDCODCOLORIG)" +
        Where({emp.empty() ? "" : AnsiReplaceStrEmpresa(emp, "BDCODEMP", "TRANS.BDCODEMPDEST"),
               col.empty() ? "" : QualificaCampoExterno(col, "BDCODCOL", "TRANS.BDCODCOLDEST"), faixaTrans});
    CommandText("Select * from (" + proprias + " union all " + transferidas +
                    ") order by BDCODEMP,BDCODCOL,BDTIPODSRFAL,BDDATAFAL ",
                0);
}

namespace {

// The month belongs to the termination, not to the entry: 202403 returns the entries of whatever
// month for employees with a termination in March 2024. The exists test does not repeat an entry
// when several termination rows match, as a join would. With month 0 the test is left out and
// employees without a termination come too.
std::string SQLFaltasRescindidos(const std::string& prCodEmp, const std::string& prCodCol, int prRef,
                                 const std::string& prTabela, const std::string& prColunaRef) {
    std::string existe;
    if (prRef != 0)
        existe = " exists (select RESC.BDCODEMP, RESC.BDCODCOL from " + prTabela +
                 " RESC where RESC.BDCODEMP = FAL.BDCODEMP and RESC.BDCODCOL = FAL.BDCODCOL and " + "RESC." +
                 prColunaRef + " = " + IntToStr(prRef) + ") ";
    return "select FAL.* from KRH_EMP_TFALTAS_ITENS FAL " +
           Where({prCodEmp.empty() ? "" : AnsiReplaceStrEmpresa(prCodEmp, "BDCODEMP", "FAL.BDCODEMP"),
                  prCodCol.empty() ? "" : QualificaCampoExterno(prCodCol, "BDCODCOL", "FAL.BDCODCOL"), existe});
}

}  // namespace

// Uses the recorded terminations; the next method asks the same question of the preview table,
// whose month column has another name.
void TFaltasItensMGR::SelectFalRefRescisao(const std::string& prCodEmp, const std::string& prCodCol, int prRef) {
    CommandText(SQLFaltasRescindidos(prCodEmp, prCodCol, prRef, "KRH_EMP_TRESCISAO", "BDREFRESCISAO"), 0);
}

void TFaltasItensMGR::SelectFalRefPreviaRescisao(const std::string& prCodEmp, const std::string& prCodCol,
                                                 int prRef) {
    CommandText(SQLFaltasRescindidos(prCodEmp, prCodCol, prRef, "KRH_EMP_TRESCISAO_PREVIA", "BDREFRESCISAOPREV"), 0);
}

// The company is a fixed condition even when it is 0, while an employee code of 0 or less means
// all employees of the company. Both forms return the rows in the same leading column order;
// prIntegracoes decides what is joined to the union and which columns follow.
void TFaltasItensMGR::SelectFaltasPeriodoAquisitivo(int prEmp, int prCol, TDateTime prDataIni, TDateTime prDataFim,
                                                    bool prIntegracoes) {
    const std::string e = IntToStr(prEmp), c = IntToStr(prCol);
    const std::string faixa = " between " + DataMDA(prDataIni) + " and " + DataMDA(prDataFim);
    // BDTIPOFALTA2 is 0 for an employee's own entry and 1 for one brought over from a former
    // contract. Only the latter carries its original codes in BDCODEMPORIG and BDCODCOLORIG.
    std::string wSQL = std::string("select FAL.BDCODEMP, FAL.BDCODCOL, ") + kColunasFalta +
                       ", 0 BDTIPOFALTA2, 0 BDCODEMPORIG, 0 BDCODCOLORIG";
    // BDEXCLUIR is 0 for the entries that exist and 1 for the deletions added below. The outer
    // join keeps an entry whose employee has no document row; its BDCPFCOL is then null.
    if (prIntegracoes)
        wSQL += ", 0 BDEXCLUIR , DOC.BDCPFCOL from KRH_EMP_TFALTAS_ITENS FAL LEFT OUTER JOIN KRH_EMP_TCOLCON_DOC DOC  "
                "ON  FAL.BDCODEMP = DOC.BDCODEMP AND  FAL.BDCODCOL = DOC.BDCODCOL ";
    else
        wSQL += " from KRH_EMP_TFALTAS_ITENS FAL ";
    wSQL += "where FAL.BDCODEMP = " + e + (prCol > 0 ? " and FAL.BDCODCOL = " + c : std::string()) +
            " and FAL.BDDATAFAL" + faixa;
    // Each form adds its own second half, and the column count must match the first: 15 columns
    // without integration (two codes, the ten shared ones, three for the transfer) and 17 with it.
    // That is why the integration half pads with seven nulls and three zeros.
    if (!prIntegracoes) {
        // The entries of the contract an employee was transferred from, under the destination.
        wSQL += std::string(" union all select TRANS.BDCODEMPDEST, TRANS.BDCODCOLDEST, ") + kColunasFalta +
                ", 1 BDTIPOFALTA2, FAL.BDCODEMP BDCODEMPORIG, FAL.BDCODCOL BDCODCOLORIG from KRH_EMP_TTRANSCOL TRANS "
                "join KRH_EMP_TFALTAS_ITENS FAL on (FAL.BDCODEMP = TRANS.BDCODEMPORIG and FAL.BDCODCOL = "
                "TRANS.BDCODCOLORIG) where TRANS.BDCODEMPDEST = " +
                e + (prCol > 0 ? " and TRANS.BDCODCOLDEST = " + c : std::string()) + " and FAL.BDDATAFAL" + faixa;
    } else {
        // Entries already sent to the partner that no longer exist: the export sends them as deletions.
        wSQL += " UNION select IFAL.BDCODEMP, IFAL.BDCODCOL, IFAL.BDREFFAL, IFAL.BDDATAFAL, IFAL.BDTIPOFAL, null, "
                "null, null, null, null, null, null, 0, 0, 0, 1 BDEXCLUIR, '' BDCPFCOL from KRH_INTEGRA_FALTAS IFAL "
                "where IFAL.BDCODEMP = " +
                e + (prCol > 0 ? " and IFAL.BDCODCOL = " + c : std::string()) + " and IFAL.BDDATAFAL" + faixa +
                " and not exists (select FAL2.BDCODEMP from KRH_EMP_TFALTAS_ITENS FAL2 where FAL2.BDCODEMP = "
                "IFAL.BDCODEMP and FAL2.BDCODCOL = IFAL.BDCODCOL and FAL2.BDREFFAL = IFAL.BDREFFAL and "
                "FAL2.BDDATAFAL = IFAL.BDDATAFAL and FAL2.BDTIPOFAL = IFAL.BDTIPOFAL)";
    }
    // The positions are company, employee, day and kind; position 3, the month, is skipped so that
    // the entries run by date.
    wSQL += " order by 1, 2, 4, 5";
    if (prIntegracoes) SalvaTextoArquivoProjeto("IntegracoesFaltas.sql", wSQL);
    CommandText(wSQL, 0);
}

// Counts entries, not hours, and includes those of contracts the employee was transferred from. A
// null kind is read as 0 and so is left out, whereas a null BDTIPODESCFAL is read as 0 and is
// counted. The pooled query leaves the rows selected in this manager as they were.
int TFaltasItensMGR::SelectCoutFaltasPeriodo(int prEmp, int prCol, TDateTime prDatIni, TDateTime prDatFim) {
    const std::string e = IntToStr(prEmp), c = IntToStr(prCol);
    const std::string faixa = " between " + DataMDA(prDatIni) + " and " + DataMDA(prDatFim) + " and ";
    TSQLMGRDoPool wSQL;
    wSQL->CommandText(
        "select count(*) BDTOTAL from (" + std::string("select FAL.BDDATAFAL from KRH_EMP_TFALTAS_ITENS FAL where ") +
            "FAL.BDCODEMP = " + e + " and FAL.BDCODCOL = " + c + " and FAL.BDDATAFAL" + faixa +
            "coalesce(BDTIPOFAL, 0) = 1 and " + "coalesce(BDTIPODESCFAL, 0) = 0 " + " union all " +
            "select FAL.BDDATAFAL from KRH_EMP_TTRANSCOL TRANS join KRH_EMP_TFALTAS_ITENS FAL on (FAL.BDCODEMP = "
            "TRANS.BDCODEMPORIG and FAL.BDCODCOL = TRANS.BDCODCOLORIG) where TRANS.BDCODEMPDEST = " +
            e + " and TRANS.BDCODCOLDEST = " + c + " and FAL.BDDATAFAL" + faixa + "coalesce(BDTIPOFAL, 0) = 1 and " +
            "coalesce(BDTIPODESCFAL, 0) = 0 " + ") ",
        0);
    return wSQL->FieldByName("BDTOTAL").AsInteger();
}

// The month range applies to the termination, not to the absence. Being a join, it returns an
// entry once per matching termination row. The columns are compared without coalesce, so an entry
// with a null in BDTIPOFAL or BDTIPODESCFAL is left out.
void TFaltasItensMGR::SelectReciboRescisao(const std::string& prCodEmp, const std::string& prCodCol, int prRefI,
                                           int prRefF) {
    std::string wSQL =
        "select X.BDCODEMP,X.BDCODCOL,X.BDDATAFAL,X.BDHORASFAL from KRH_EMP_TFALTAS_ITENS X join KRH_EMP_TRESCISAO "
        "RESC on (RESC.BDCODEMP = X.BDCODEMP and RESC.BDCODCOL = X.BDCODCOL and RESC.BDREFRESCISAO >= " +
        IntToStr(prRefI) + " and RESC.BDREFRESCISAO <= " + IntToStr(prRefF) + " ) " +
        "where X.BDTIPOFAL = 1 and X.BDTIPODESCFAL = 0";
    if (!prCodEmp.empty()) wSQL += " and " + AnsiReplaceStrEmpresa(prCodEmp, "BDCODEMP", "X.BDCODEMP");
    if (!prCodCol.empty()) wSQL += " and " + QualificaCampoExterno(prCodCol, "BDCODCOL", "X.BDCODCOL");
    CommandText(wSQL, 0);
}

bool TFaltasItensMGR::SearchCol(int prCodEmp, int prCodCol) {
    return SearchKey("BDCODEMP;BDCODCOL", {Variant(prCodEmp), Variant(prCodCol)});
}

namespace {

// The hours of a schedule's day from its entry and exit times (the day's pairs, as the schedule
// lists them), to 4 decimals; prHorasDiarias without pairs.
Currency HorasDoQuadro(const std::vector<std::string>& prHoras, Currency prHorasDiarias) {
    if (prHoras.empty()) return prHorasDiarias;
    const std::string wTotal = TTime_QEV::SomaHorasIntervalo(prHoras, false);
    if (wTotal.empty()) return prHorasDiarias;
    // Splits the total at the colon and turns minutes into a fraction: "08:48" gives p = 3, hours
    // 8 and minutes 48, so 8 + 48 / 60.0 = 8.8; "07:20" gives 7.3333. The 60.0 matters, as a
    // division of whole numbers would drop the minutes.
    const int p = Pos(":", wTotal);
    const int horas = StrToInt(Copy(wTotal, 1, p - 1)), minutos = StrToInt(Copy(wTotal, p + 1));
    return ArredondaQEV(horas + minutos / 60.0, 4);
}

// One entry and exit pair of a schedule's day, as the pair's row gives them; a pair without entry
// counts for nothing.
void JuntaParHoras(std::vector<std::string>& prHoras, const std::string& prEntrada, const std::string& prSaida) {
    if (Trim(prEntrada).empty()) return;
    // Keeps the first five characters, so "08:00:00" becomes "08:00". Entry and exit are added
    // together, even when the exit is blank, so the list always has an even length and the pairs
    // do not shift.
    prHoras.push_back(Copy(prEntrada, 1, 5));
    prHoras.push_back(Copy(prSaida, 1, 5));
}

}  // namespace

// Each employee's schedule links (the rows of KRH_EMP_TCOL_VINCDIA, in order of start) and the
// pairs of every schedule's weekdays: the link in force at a date is the latest one that starts on
// or before it.
struct TFaltasItensMGR::THorasQuadro {
    struct TVinculo {
        int Emp, Col;
        int Dia;          // the start, as a day number
        bool TemQuadro;   // both schedule codes given
        int Pqua, Qh;
    };
    // The order is a precondition of the binary search in GetQtdHorasFaltasDia; whatever fills
    // this list must leave it sorted this way.
    std::vector<TVinculo> Vinculos;   // by employee, then start
    // (plan, schedule, weekday) -> the day's entry and exit times; only schedules that exist.
    std::map<std::tuple<int, int, int>, std::vector<std::string>> Dias;
};

namespace {
// Whether a dataset holds the columns of the links, typed as the links' table gives them.
bool VinculosQuadroLegiveis(TClientDataSet& prDados) {
    // The loader reads the raw cells as integers and as a date without converting them, so a
    // dataset with a missing column or another type must be turned down here. CarregaHorasQuadro
    // then runs its own query.
    const char* const kInteiros[] = {"BDCODEMP", "BDCODCOL", "BDCODPQUA", "BDCODQH"};
    for (const char* c : kInteiros) {
        const int i = prDados.FieldIndex(c);
        if (i < 0) return false;
        const TFieldType t = prDados.Fields(i).DataType();
        if (t != ftSmallint && t != ftInteger && t != ftLargeint) return false;
    }
    const int d = prDados.FieldIndex("BDDATACOL");
    return d >= 0 && prDados.Fields(d).DataType() == ftDate;
}
}  // namespace

// Loads links and schedules once so that many calls of GetQtdHorasFaltasDia need no query. The
// filters are complete conditions and apply only when the links are queried here, not when they
// come from prVinculos. Afterwards an employee outside the loaded links gets the default daily
// hours and no query is tried, so the load must cover everyone who will be asked about.
void TFaltasItensMGR::CarregaHorasQuadro(const std::string& prCodEmp, const std::string& prCodCol,
                                         TDAOFactory* prVinculos) {
    auto h = std::make_shared<THorasQuadro>();
    TSQLMGRDoPool wSQL;
    auto wLeVinculos = [&h](TClientDataSet& ds) {
        const int cEmp = ds.FieldIndex("BDCODEMP"), cCol = ds.FieldIndex("BDCODCOL"), cData = ds.FieldIndex("BDDATACOL"),
                  cPqua = ds.FieldIndex("BDCODPQUA"), cQh = ds.FieldIndex("BDCODQH");
        auto& vs = h->Vinculos;
        for (int r = 0; r < ds.PhysicalRowCount(); ++r) {
            // The loop runs over the physical rows, which still include deleted ones.
            if (ds.RowDeleted(r)) continue;
            const TFieldValue* v = ds.RowCells(r);
            // A link's weekday and pair rows follow one another: it is taken once.
            if (!vs.empty() && vs.back().Emp == int(v[cEmp].I) && vs.back().Col == int(v[cCol].I) &&
                vs.back().Dia == int(v[cData].D))
                continue;
            // A link lacking either schedule code is kept and only marked. Left out, it would let
            // the previous link seem in force beyond its end, and the hours would come from a
            // schedule that no longer applies.
            const bool wTem = !v[cPqua].Null && !v[cQh].Null;
            vs.push_back({int(v[cEmp].I), int(v[cCol].I), int(v[cData].D), wTem,
                          wTem ? int(v[cPqua].I) : 0, wTem ? int(v[cQh].I) : 0});
        }
    };
    // The caller's dataset spares a query but is used only when it is open and its columns pass
    // the type check.
    TClientDataSet* wDados = prVinculos && prVinculos->Active() ? prVinculos->GetInstanceFactory() : nullptr;
    if (wDados && VinculosQuadroLegiveis(*wDados)) {
        // The links as the schedule rows of the whole link history give them (a link once per
        // weekday and pair): each once, in order of employee and start.
        wLeVinculos(*wDados);
        auto& v = h->Vinculos;
        // The rows may come in any order, so repeats that were not neighbours are still in the
        // list. Sorting brings them together for std::unique, which removes neighbours only. Rows
        // with the same employee and start are expected to carry the same schedule, since which of
        // them is kept is not determined.
        std::sort(v.begin(), v.end(), [](const THorasQuadro::TVinculo& a, const THorasQuadro::TVinculo& b) {
            return std::tie(a.Emp, a.Col, a.Dia) < std::tie(b.Emp, b.Col, b.Dia);
        });
        v.erase(std::unique(v.begin(), v.end(),
                            [](const THorasQuadro::TVinculo& a, const THorasQuadro::TVinculo& b) {
                                return a.Emp == b.Emp && a.Col == b.Col && a.Dia == b.Dia;
                            }),
                v.end());
    } else {
        // The order by does the work of the sort above: it puts repeats next to each other and
        // gives the order the search needs.
        wSQL->CommandText("select BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH from KRH_EMP_TCOL_VINCDIA" +
                              Where({prCodEmp, prCodCol}) + " order by BDCODEMP, BDCODCOL, BDDATACOL",
                          0);
        wLeVinculos(*wSQL->GetInstanceFactory());
    }
    // Reuses the pooled query, which is possible because the links have already been copied out of
    // it. It reads the schedules of all plans without a filter, and the last sort column keeps the
    // pairs of a day in sequence.
    wSQL->CommandText(
        "select qhd.bdcodpqua, qhd.bdcodqh, qhd.bddiasemqh, qhh.bdcodqhhs, qhh.bdqhhsent, qhh.bdqhhssai from "
        "krh_base_tqh qh join KRH_BASE_TQH_DIAS qhd on (qh.bdcodpqua = qhd.bdcodpqua and qh.bdcodqh = qhd.bdcodqh) "
        "join KRH_BASE_TQH_HORAS qhh on (qhd.bdcodqhh = qhh.bdcodqhh) order by qhd.bdcodpqua, qhd.bdcodqh, "
        "qhd.bddiasemqh, qhh.bdcodqhhs",
        0);
    {
        // The fields are looked up once, before the loop, and give the values of whichever row is
        // current.
        TField& fPqua = wSQL->FieldByName("bdcodpqua");
        TField& fQh = wSQL->FieldByName("bdcodqh");
        TField& fDia = wSQL->FieldByName("bddiasemqh");
        TField& fEnt = wSQL->FieldByName("bdqhhsent");
        TField& fSai = wSQL->FieldByName("bdqhhssai");
        for (wSQL->First(); !wSQL->Eof(); wSQL->Next())
            JuntaParHoras(h->Dias[{fPqua.AsInteger(), fQh.AsInteger(), fDia.AsInteger()}], fEnt.AsString(),
                          fSai.AsString());
    }
    // Stored only when complete: if a query fails on the way, the manager keeps the schedules it
    // had before.
    FHorasQuadro = std::move(h);
}

// Returns the schedule's hours for the weekday of prData, and prHorasDiarias whenever the schedule
// cannot tell: no link yet, a link without schedule codes, or a weekday without pairs. The loaded
// data and the query follow the same rule for the link in force.
Currency TFaltasItensMGR::GetQtdHorasFaltasDia(TDateTime prData, int prEmp, int prCol, Currency prHorasDiarias) {
    // The schedule numbers the weekdays 0 (Sunday) to 6 (Saturday).
    const int wDiaSemana = DayOfWeek(prData) - 1;
    if (FHorasQuadro) {
        const int wDia = int(DateOf(prData).Val);
        const auto& v = FHorasQuadro->Vinculos;
        // The employee's links, then the last one that starts on or before the date.
        auto it = std::upper_bound(v.begin(), v.end(), std::make_tuple(prEmp, prCol, wDia),
                                   [](const std::tuple<int, int, int>& k, const THorasQuadro::TVinculo& x) {
                                       // Finds the first link after the key, so the one before it
                                       // is the candidate. With links starting on days 100 and
                                       // 200, day 150 stops at 200 and steps back to 100, while
                                       // day 200 itself still gets the link of 200.
                                       return k < std::make_tuple(x.Emp, x.Col, x.Dia);
                                   });
        if (it == v.begin()) return prHorasDiarias;
        --it;
        // The step back can land on another employee: if this one's first link starts on day 100,
        // day 90 leads to whoever precedes them in the list.
        if (it->Emp != prEmp || it->Col != prCol || !it->TemQuadro) return prHorasDiarias;
        auto dia = FHorasQuadro->Dias.find({it->Pqua, it->Qh, wDiaSemana});
        return dia == FHorasQuadro->Dias.end() ? prHorasDiarias : HorasDoQuadro(dia->second, prHorasDiarias);
    }
    // The link in force on the day itself: a schedule starting later in the month does not count.
    TSQLMGRDoPool wSQL;
    // The subquery picks the latest start on or before the day. The inner joins return nothing
    // when that link has no existing schedule, and the default hours then apply.
    wSQL->CommandText(
        " select qhd.bddiasemqh,qhh.bdcodqhhs, qhh.bdqhhsent, qhh.bdqhhssai  from KRH_EMP_TCOL_VINCDIA c  join "
        "krh_base_tqh qh on (c.bdcodpqua = qh.bdcodpqua and c.bdcodqh = qh.bdcodqh)  join KRH_BASE_TQH_DIAS qhd on "
        "(c.bdcodpqua = qhd.bdcodpqua and c.bdcodqh = qhd.bdcodqh)  join KRH_BASE_TQH_HORAS qhh on (qhd.bdcodqhh = "
        "qhh.bdcodqhh)  where c.bdcodemp = " +
            IntToStr(prEmp) + " and c.bdcodcol = " + IntToStr(prCol) +
            " and c.bddatacol = (select max(x.bddatacol) from KRH_EMP_TCOL_VINCDIA x where x.bdcodemp = c.bdcodemp "
            "and x.bdcodcol = c.bdcodcol and x.bddatacol <= " + datas_sql::DataMDA(prData) +
            ") order by qhd.bddiasemqh,qhh.bdcodqhhs ",
        0);
    std::vector<std::string> wHoras;
    for (wSQL->First(); !wSQL->Eof(); wSQL->Next()) {
        // The query brings the whole week of the schedule; only the pairs of the wanted weekday
        // are added up.
        if (wSQL->FieldByName("bddiasemqh").AsInteger() != wDiaSemana) continue;
        JuntaParHoras(wHoras, wSQL->FieldByName("bdqhhsent").AsString(), wSQL->FieldByName("bdqhhssai").AsString());
    }
    return HorasDoQuadro(wHoras, prHorasDiarias);
}

// ------------------------------------------------------------------ existing entries of an import

std::string TFaltasItensMGR::GetSqlFaltasExistentes(const Variant& prCODEMP, const std::string& prWhere) {
    // prWhere is a bare condition without the word "where", and a blank one is dropped. The
    // columns are those the duplicate check needs: its four search keys and the origin BDCODTIPO,
    // plus the month.
    std::vector<std::string> c;
    if (!prCODEMP.IsNullOrEmpty()) c.push_back("bdCODEMP = " + IntToStr(prCODEMP.AsInteger()));
    c.push_back(Trim(prWhere));
    return "Select BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDCODTIPO from KRH_EMP_TFALTAS_ITENS" + Where(c) +
           " order by bdCODEMP,bdCODCOL,bdDATAFAL,BDTIPOFAL ";
}

// Must run before the entries are checked, otherwise no duplicate is noticed. The second manager
// is created once and its rows are replaced on each call.
void TFaltasItensMGR::SetDAOFaltasExistentes(const Variant& prCODEMP, const std::string& prWhere) {
    if (!FDAOFaltasExistentes) FDAOFaltasExistentes = CreateMgr(Owner(), false, false);
    FDAOFaltasExistentes->CommandText(GetSqlFaltasExistentes(prCODEMP, prWhere), 0);
}

// ------------------------------------------------------------------ checks of an imported entry

std::vector<std::string> TFaltasItensMGR::GetArrayCategoryInconsistencia() {
    TFaltasItens::GetArrayCategoryInconsistencia();
    return {"Empresa: " + IntToStr(GetCODEMP()), "Colaborador: " + IntToStr(GetCODCOL()),
            "Data: " + FormatDateTime("dd/mm/yyyy", GetDATAFAL())};
}

// Goes through the checks without stopping at the first failure, so one entry can collect several
// messages. Without a list it ends after the inherited check, and the replacing step further down
// does not run either.
void TFaltasItensMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    TFaltasItens::GetInconsistenciaRegistroDAO(prLista);
    if (!prLista) return;
    const std::vector<std::string> wChaves = GetArrayCategoryInconsistencia();
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    const TDateTime wData = GetDATAFAL();
    // Each message carries its own reason only.
    const std::string wInicio = "Lançamento de falta - colaborador: ";

    // An import may bring an entry without an employee; a missing month is an error in every post
    // mode.
    if (GetTypePost() != tpIntegracao && wCol == 0)
        prLista->Add_Erro("Lançamento de falta - competência: colaborador não informado!", wChaves);

    if (GetREFFAL() == 0) prLista->Add_Erro(wInicio + "competência não informada!", wChaves);

    TSQLMGRDoPool wSQL;
    wSQL->CommandText("select bddatarescisao from krh_emp_trescisao where bdcodemp = " + IntToStr(wEmp) +
                          " and bdcodcol = " + IntToStr(wCol),
                      0);
    if (!wSQL->IsEmpty()) {
        wSQL->First();
        const TDateTime wResc = wSQL->FieldByName("bddatarescisao").AsDateTime();
        // The termination day itself is still accepted: with a termination on 10 March, an entry
        // of 10 March passes and one of 11 March is an error. A termination row without a date
        // blocks nothing.
        if (wResc.Val != 0 && wData.Val > wResc.Val) prLista->Add_Erro(wInicio + "colaborador está demitido!", wChaves);
    }

    // The search uses day and kind but not the month, so an entry stored for the same day and kind
    // under another competence month also counts as already present.
    if (FDAOFaltasExistentes &&
        FDAOFaltasExistentes->SearchKey("bdCODEMP;bdCODCOL;bdDATAFAL;BDTIPOFAL",
                                        {Variant(wEmp), Variant(wCol), Variant(wData), Variant(GetTIPOFAL())})) {
        // During an integration with Tag 1, a stored entry of origin 253 is not treated as a
        // duplicate: it is neither reported nor deleted. GetCODTIPO reads the entry the search has
        // just found, so the search has to come first in the condition.
        const bool wDaIntegracao =
            GetTypePost() == tpIntegracao && Tag == 1 && FDAOFaltasExistentes->GetCODTIPO() == 253;
        if (!wDaIntegracao) {
            // In replacing mode the check itself changes the database. It deletes every stored
            // entry of that employee and day, whatever its kind or origin (-1), although only one
            // kind was searched for; passing the same date twice makes the range a single day.
            if (FSubstituirImportacao && FDAOImportacao) {
                const std::string d = FormatDateTime("mm/dd/yyyy", wData);
                FDAOImportacao->DeletePorPeriodo(wEmp, wCol, d, d, -1, false);
            } else {
                // Without replacing, a duplicate is only a warning, unlike the other findings
                // here, which are errors.
                prLista->Add_Atencao(wInicio + "lançamento já cadastrado!", wChaves);
            }
        }
    }

    // An undated entry would count as earlier than any admission, so it is left out. The admission
    // day itself is accepted, and a contract that is not found or has no admission date gives no
    // message.
    if (wData.Val != 0) {
        wSQL->CommandText("select BDDATAADMCOL from KRH_EMP_TCOLCON where BDCODEMP = " + IntToStr(wEmp) +
                              " and BDCODCOL = " + IntToStr(wCol),
                          0);
        if (!wSQL->IsEmpty()) {
            const TDateTime wAdm = wSQL->FieldByName("BDDATAADMCOL").AsDateTime();
            if (wAdm.Val != 0 && wData.Val < wAdm.Val)
                prLista->Add_Erro(wInicio + "data de falta anterior a data de admissão!", wChaves);
        }
    }
}

}  // namespace ondrel
