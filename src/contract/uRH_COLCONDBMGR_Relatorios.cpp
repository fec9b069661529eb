// Employee report queries: the schedule history, the monthly follow-up of the companies, the cost
// report with its chart, provisions and the configurable-report engine's form, the configurable
// employee report, the health-plan report and the autonomous-services report. Each builds one text
// over a stored procedure of its own and opens it on the manager for the host's report layout.
#include <memory>

#include "contract/uRH_COLCONDBMGR.h"
#include "core/uAvisoFolhaDuasFormas.h"
#include "core/uRHTypes.h"
#include "core/uUtil_RH.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"

namespace ondrel {

namespace {

// A condition handed to a procedure: quoted as a text literal (apostrophes doubled).
std::string RelColQ(const std::string& prCondicao) { return QuotedStr(prCondicao); }

// A caller's condition upper-cased with its bare column qualified, quoted for a procedure.
std::string RelColQQualif(const std::string& prCondicao, const char* prCampo, const char* prNovo) {
    // The condition is capitalised before the column is looked up, so prCampo has to be given in
    // capitals. Quoting comes last, because the apostrophes of the finished condition must be
    // doubled: bdcodemp = 5 with T.BDCODEMP goes out as 'T.BDCODEMP = 5'.
    return QuotedStr(QualificaCampoExterno(UpperCase(prCondicao), prCampo, prNovo));
}

// The same, added to our own text.
std::string RelColQualif(const std::string& prCondicao, const char* prCampo, const char* prNovo) {
    // Left unquoted because the result becomes part of a where clause of ours; quoted, it would be
    // a plain text value and no condition.
    return QualificaCampoExterno(UpperCase(prCondicao), prCampo, prNovo);
}

std::string RelColFlag(bool prValor) { return prValor ? "1" : "0"; }

// A date text of the schedule history (mm/dd/yyyy) read and written again by the date helpers; a
// text that is no date raises EConvertError before any SQL is built.
std::string RelColDataSQL(const std::string& prTexto) {
    // Blank text is refused here with a message of its own, before the date reader sees it.
    if (Trim(prTexto).empty()) throw EConvertError("Data não informada.");
    // The month is read first, so 03/04/2024 is the 4th of March. The quotes are part of the
    // result, and callers join it to the text as it stands.
    return QuotedStr(TDateTime_QEV::GetDBData(LeData(Trim(prTexto), MMDDYYYY_SEP)));
}

// The arguments shared by the cost procedures, from the company condition to the situation.
std::string RelColArgsCusto(const std::string& prEmp, const std::string& prCol, const std::string& prAut,
                            const std::string& prFCla, const std::string& prFSind, const std::string& prFFuc) {
    // The order is the procedures' argument order: company, employee, autonomous worker, then the
    // three filters. The trailing comma lets the caller append the first reference directly. The
    // cost-centre filter is left out because it comes later in those procedures, after the
    // situation.
    return RelColQ(prEmp) + ", " + RelColQ(prCol) + ", " + RelColQ(prAut) + ", " + RelColQ(prFCla) + ", " +
           RelColQ(prFSind) + ", " + RelColQ(prFFuc) + ", ";
}

}  // namespace

// Builds one select over the schedule procedure, adds the cost-centre joins only when asked, and
// opens it here. prUltDiaMes feeds the procedure, prRefIni and prRefFim bound the rows returned,
// and prRef gives only the month handed to the situation filter.
void TRH_COLCONMGR::Select_RelatorioHistoricoHorarios(const std::string& prEmp, const std::string& prCol,
                                                      const std::string& prOrdem, const std::string& prUltDiaMes,
                                                      const std::string& prRefIni, const std::string& prRefFim,
                                                      TDateTime prRef, bool prCentroCusto,
                                                      TSituacaoFuncionario prSituacao,
                                                      const std::string& prSomenteAlteracao) {
    // Everything that reaches the text unquoted or as a date is checked before the text is built.
    const std::string wAlteracao = Trim(prSomenteAlteracao);
    // The flag goes into the argument list without quotes, so after trimming only 0 or 1 may pass;
    // an empty text raises as well.
    if (wAlteracao != "0" && wAlteracao != "1")
        throw EConvertError("Indicador de somente alterações inválido: " + prSomenteAlteracao);
    // This date and the end date are required: a blank one raises inside RelColDataSQL.
    const std::string wUltDia = RelColDataSQL(prUltDiaMes);
    const std::string wRefFim = RelColDataSQL(prRefFim);
    // The start is optional. An empty wRefIni is the mark, tested further down, for a period open
    // at its beginning.
    const std::string wRefIni = Trim(prRefIni).empty() ? "" : RelColDataSQL(prRefIni);
    // Year and month packed into one number: March 2024 gives 2024 * 100 + 3 = 202403.
    const int wMes = YearOf(prRef) * 100 + MonthOf(prRef);

    std::string s = "select REG.*, REF.BDCODCLA, ";
    // Both branches deliver the same three column names, so a layout finds its fields either way;
    // BDQUEBRACC tells it whether to break by cost centre.
    s += prCentroCusto ? "CC.BDCODTPCC BDCODCENTRO, CC.BDNOMCTA, 1 as BDQUEBRACC "
                       : "0 as BDCODCENTRO, '' as BDNOMCTA, 0 as BDQUEBRACC ";
    s += "from SP_FICHA_REGISTROS_HORARIOS(";
    // Without a company condition the employee condition is dropped too, even when one was given,
    // and both arguments go as null.
    if (Trim(prEmp).empty())
        s += "null, null, ";
    else {
        s += RelColQQualif(prEmp, "BDCODEMP", "T.BDCODEMP") + ",";
        s += Trim(prCol).empty() ? "null ," : RelColQQualif(prCol, "BDCODCOL", "T.BDCODCOL") + ",";
    }
    s += wUltDia + ", 1, 0, " + wAlteracao + ") REG ";
    s += "join VW_COLABORADORES_REF_ATUAL REF on REF.BDCODEMP = REG.BDCODEMP and REF.BDCODCOL = REG.BDCODCOL ";
    // Outer joins keep an employee who has no cost centre, with null centre columns. The centre is
    // looked up at the end date of the period and not at each row's date, so an employee's rows
    // are not split by a change of centre within the period.
    if (prCentroCusto)
        s += "left outer join SP_KRH_CC_DATA(REG.BDCODEMP, REG.BDCODCOL, " + wRefFim + ") CODCC on "
             "(REG.BDCODEMP = CODCC.BDCODEMP and REG.BDCODCOL = CODCC.BDCODCOL) "
             "left outer join CENTROS_TPCC CC on (CC.BDCODTPCC = CODCC.BDCODTPCC and CC.BDCODCENTRO = "
             "CODCC.BDCODCENTRO) ";
    s += GetJoinFiltroMesColaboradores(prSituacao, wMes, "Y", "REG", "", "");
    s += " where REF.BDCODCLA not in (2, 3) ";
    s += " and REG.bddatacol ";
    // Both ends of the period are included. With no start date, everything up to the end date is
    // listed.
    s += !wRefIni.empty() ? " between " + wRefIni + " and " + wRefFim : " <= " + wRefFim;
    s += " order by REG.BDCODEMP, ";
    // The CC alias exists only when the cost-centre joins were added, so this sort key must depend
    // on the same flag. It stands before the employee keys to keep the rows of one centre
    // together.
    if (prCentroCusto) s += " CC.BDCODCENTRO, ";
    // The comparison is exact, accent and capital included; any other text sorts by name.
    s += prOrdem == "Código" ? " REG.BDCODCOL, REG.BDDATACOL " : " REG.BDNOMCOL, REG.BDDATACOL ";
    // The text is saved before it is opened, so it can be consulted even when the opening raises.
    SalvaTextoArquivoProjeto("RelatorioHistoricoHorarios.sql", s);
    CommandText(s, 0);
}

// Reads one procedure in two shapes: its rows as they come, one by one, or rows summed under the
// head office. prAgrupa both goes to the procedure and picks the shape of the select, so the two
// have to change together.
void TRH_COLCONMGR::Select_RelatorioAcompanhamento(const std::string& prEmp, int prRefIni, int prRefFim,
                                                   bool prFiliais, bool prAgrupa) {
    // One argument text serves both shapes, so they cannot drift apart. An empty company condition
    // goes as null, not as an empty quoted text.
    const std::string wArgs = (Trim(prEmp).empty() ? std::string("null") : RelColQ(prEmp)) + ", " +
                              IntToStr(prRefIni) + ", " + IntToStr(prRefFim) + ", " + RelColFlag(prFiliais) + ", " +
                              RelColFlag(prAgrupa);
    std::string s;
    if (!prAgrupa) {
        s = "select  * from SP_KRHF_REL_ACOMPANHAMENTO(" + wArgs + ") order by BDCODEMP";
    } else {
        // Columns that can be added up across companies. Each is summed under its own name, so the
        // grouped result keeps the field names of the plain one. A new total of the procedure must
        // be added here too, or the grouped report will lack it.
        static const char* const kSomas[] = {
            "BDTOTSAL",     "BDTOTSALMENOR",  "BDTOTSALPRO",   "BDTOTSALSERV",  "BDTOTARRED",       "BDTOTDESC",
            "BDTOTDESCMENOR", "BDTOTDESCPRO", "BDTOTDESCSERV", "BDLIQFERIAS",   "BDLIQRESC",        "BDLIQSERV",
            "BDLIQUIDO",    "BDFGTS",         "BDFGTSMENOR",   "BDGRRF",        "BDGRRF40",         "BDGRRF20",
            "BDGRRF10",     "BDCONTSIND",     "BDCONTCONF",    "BDMENSSALSIND", "BDTAXAASSIST",     "BDREVERSAL",
            "BDSUBPAT",     "BDSUBCONJ",      "BDATIVOSMESANT", "BDADMISSOES",  "BDRESCISOES",      "BDTOTAFASTAMENTOS",
            "BDVALFUNRURAL", "BDVALAGROIND",  "BDIRRFCOL",     "BDIRRFPRO",     "BDIRRFSERV",       "BDVALORPIS",
            "BDTOTSALA13",  "BDTOTSAL13"};
        // BDCODMATRIZ comes out under the name BDCODEMP, so the layout reads the head office where
        // the plain form has the company. Dates and the percentage cannot be summed and are taken
        // by MAX. Rows differing in any of the five group columns stay separate.
        s = "select BDCODMATRIZ BDCODEMP, BDCOMPETENCIA, BDDATABASEEMP, BDTRIBUTACAO, BDNOMEMP, "
            "MAX(BDDATAMESANT) BDDATAMESANT, MAX(BDULTDIAMES) BDULTDIAMES, MAX(BDPERCPIS) BDPERCPIS";
        // Each name adds a piece such as ", SUM(BDFGTS) BDFGTS" to the select list.
        for (const char* c : kSomas) s += std::string(", SUM(") + c + ") " + c;
        s += " from SP_KRHF_REL_ACOMPANHAMENTO(" + wArgs + ") "
             "group by BDCODMATRIZ, BDCOMPETENCIA, BDDATABASEEMP, BDTRIBUTACAO, BDNOMEMP order by BDCODEMP";
    }
    CommandText(s, 0);
}

// Opens the manager twice: first an empty result with typed columns, then the real report, which
// replaces it. The check for months stored in two forms runs last, as it reads the rows of the
// open report.
void TRH_COLCONMGR::Select_RelatorioCustoColaborador(const std::string& prEmp, const std::string& prCol,
                                                     const std::string& prAut, int prRefIni, int prRefFim,
                                                     TSituacaoFuncionario prSitCol, TTipoComboOrdenacao prOrdem,
                                                     bool prPorCC, bool prAgruparFiliais, const std::string& prFCC,
                                                     const std::string& prFCla, const std::string& prFSind,
                                                     const std::string& prFFuc) {
    // "first 0" brings no rows; the casts only give the listed fields a type and size.
    CommandText("select first 0 cast(null as integer) BDCODEMP, cast(null as integer) BDCODFILIAL, cast(null as "
                "integer) BDCODTPCC, cast(null as integer) BDREF, cast(null as varchar(70)) BDNOMCOLUPPER, cast(null "
                "as integer) BDCODCOL from KRH_EMP_TCOLCON ",
                0);
    std::string s = "select * from SP_KRH_RELATORIOCUSTOCOL(" + RelColArgsCusto(prEmp, prCol, prAut, prFCla, prFSind,
                                                                                   prFFuc) +
                    IntToStr(prRefIni) + ", " + IntToStr(prRefFim) + ", " + IntToStr(int(prSitCol)) + ", " +
                    RelColFlag(prPorCC) + ", " + RelColQ(prFCC) + (prAgruparFiliais ? ", 1) " : ", 0) COL ");
    // The two orders differ in the last key alone, so the grouping by company, month, branch and
    // centre is the same in both.
    s += prOrdem == coAlfabetica ? "ORDER BY BDCODEMP, BDREF, BDCODFILIAL, BDCODTPCC, BDNOMCOLUPPER"
                                 : "ORDER BY BDCODEMP, BDREF, BDCODFILIAL, BDCODTPCC, BDCODCOL";
    SalvaTextoArquivoProjeto("RelCustoColaborador.sql", s);
    CommandText(s, 0);
    // The months of the report stored in both forms, each counted in its whole form, are named.
    AvisaMesesEmDuasFormas(MesesEmDuasFormasDe(*GetInstanceFactory(), "BDCODEMP", "BDCODCOL", "BDREF"));
}

// Feeds the chart with one row per company and month. The empty result opened first is what
// remains when no chart is wanted, so the chart's fields exist in either case.
void TRH_COLCONMGR::Select_RelatorioCustoColaboradorGraf(const std::string& prEmp, const std::string& prCol,
                                                         const std::string& prAut, int prRefIni, int prRefFim,
                                                         TSituacaoFuncionario prSitCol, const std::string& prFCC,
                                                         const std::string& prFCla, const std::string& prFSind,
                                                         const std::string& prFFuc, bool prGraf,
                                                         bool prAgruparFiliais) {
    CommandText("select first 0 cast(null as integer) BDCODEMP, cast(null as varchar(7)) BDREF, cast(null as "
                "integer) BDREF2, cast(null as numeric(18,6)) BDREMUNERACAO, cast(null as numeric(18,6)) BDPROV13, "
                "cast(null as numeric(18,6)) BDPROVFER, cast(null as numeric(18,6)) BDBENIFICIOS, cast(null as "
                "numeric(18,6)) BDENCARGOS from KRH_EMP_TCOLCON",
                0);
    // The index uses the numeric month because BDREF is text written month first: as text 01/2024
    // would come before 12/2023, while 202401 correctly follows 202312.
    SetIndexFieldNamesProperty("BDCODEMP;BDREF2");
    if (!prGraf) return;
    // The month is rewritten for display: from 202403, positions 5 and 6 give 03 and the first
    // four give 2024, making 03/2024. BDENCARGOS adds three charges row by row before summing, so
    // a row where one of them is null adds nothing to it.
    const std::string s =
        "select BDCODEMP, SUBSTRING(BDREF FROM 5 FOR 2)||'/'||SUBSTRING(BDREF FROM 1 FOR 4) BDREF, BDREF BDREF2, "
        "SUM(BDREMUNERACAO) BDREMUNERACAO, SUM(BDPROV13) BDPROV13, SUM(BDPROVFER) BDPROVFER, SUM(BDBENIFICIOS) "
        "BDBENIFICIOS, SUM(BDENCREMUNERACAO + BDENCPROV13 + BDENCPROVFER) BDENCARGOS from SP_KRH_RELATORIOCUSTOCOL(" +
        RelColArgsCusto(prEmp, prCol, prAut, prFCla, prFSind, prFFuc) + IntToStr(prRefIni) + ", " +
        IntToStr(prRefFim) + ", " + IntToStr(int(prSitCol)) + ", 0, " + RelColQ(prFCC) +
        (prAgruparFiliais ? ",1)" : ",0)") + " group by BDCODEMP, BDREF, BDREF2 ";
    CommandText(s, 0);
    // Set again after the second opening, so the order by numeric month also applies to the real
    // rows.
    SetIndexFieldNamesProperty("BDCODEMP;BDREF2");
}

void TRH_COLCONMGR::Select_RelatorioCustoColaboradorProvisoes(const std::string& prEmp, const std::string& prCol,
                                                              int prRefIni, int prRefFim,
                                                              TSituacaoFuncionario prSitCol, bool prAgruparFiliais,
                                                              const std::string& prFCC, const std::string& prFCla,
                                                              const std::string& prFSind,
                                                              const std::string& prFFuc) {
    // This procedure takes no autonomous-worker condition and places its references before the
    // filters, so RelColArgsCusto does not fit it. Company and employee are qualified with COL,
    // and an empty condition goes as an empty quoted text.
    const std::string s = "select * from SP_KRH_RELATORIOCUSTOCOL_PROV(" +
                          RelColQQualif(prEmp, "BDCODEMP", "COL.BDCODEMP") + ", " +
                          RelColQQualif(prCol, "BDCODCOL", "COL.BDCODCOL") + ", " + IntToStr(prRefIni) + ", " +
                          IntToStr(prRefFim) + ", " + IntToStr(int(prSitCol)) + ", " + RelColFlag(prAgruparFiliais) +
                          ", " + RelColQ(prFCC) + ", " + RelColQ(prFCla) + ", " + RelColQ(prFSind) + ", " +
                          RelColQ(prFFuc) + ") order by BDCODEMP, BDCODCOL, BDREFFN";
    CommandText(s, 0);
}

// Works on a single month in two steps: the procedure's rows are opened here, then their
// BDVALORIRRF is overwritten with the totals of the IRRF report, run on a second manager so that
// this result stays open meanwhile.
void TRH_COLCONMGR::Select_RelatorioCustoColaborador_7186(const std::string& prEmp, const std::string& prCol,
                                                          const std::string& prAut, int prRefIni,
                                                          TSituacaoFuncionario prSitCol, TTipoComboOrdenacao prOrdem,
                                                          const std::string& prFCC, const std::string& prFCla,
                                                          const std::string& prFSind, const std::string& prFFuc,
                                                          bool prRELCONF, bool prAgrupaPorCC) {
    std::string s = "select * from SP_KRH_RELATORIOCUSTOCOL_7186(" +
                    RelColArgsCusto(prEmp, prCol, prAut, prFCla, prFSind, prFFuc) + IntToStr(prRefIni) + ", " +
                    IntToStr(int(prSitCol)) + ", " + RelColQ(prFCC) + (prRELCONF ? ", 1" : ", 0") + ", " +
                    RelColFlag(prAgrupaPorCC) + ") COL ";
    s += prOrdem == coAlfabetica ? " ORDER BY COL.BDNOMCOL" : " ORDER BY COL.BDCODCOL";
    SalvaTextoArquivoProjeto("RelCustoColaborador_7186.sql", s);
    CommandText(s, 0);
    // With no rows there is nothing to fill, and the second report is not run.
    if (IsEmpty()) return;
    PreencheIRRFCusto7186(prEmp, prCol, prAut, prRefIni, prSitCol, prOrdem, prFCC);
    // The filling step replaces the open result, so the cursor is put back on the first row for
    // the layout.
    First();
}

void TRH_COLCONMGR::Select_RelatorioConfiguravelColaborador(
    const std::string& prEmp, const std::string& prCol, const std::string& prAut, int prRefIni, int prRefFim,
    TSituacaoFuncionario prSitCol, TTipoComboOrdenacao prOrdem, const std::string& prFCC, const std::string& prFCla,
    const std::string& prFSind, const std::string& prFFuc, const std::string& prSetor, TTipoAgrupamento prAgrupaPor,
    bool prApresentarCCustoPagtoIR) {
    // ttaCCustoSetor switches on both groupings; a value outside the three tested here leaves both
    // off.
    const bool wPorCC = prAgrupaPor == ttaCentroCusto || prAgrupaPor == ttaCCustoSetor;
    const bool wPorSetor = prAgrupaPor == ttaSetor || prAgrupaPor == ttaCCustoSetor;
    const std::string wFim = IntToStr(prRefFim);
    std::string s = "select COL.*, FGT.BDCATEGORIACOL, FGT.BDCATEGORIAESOCIAL  from SP_KRH_RELATORIOCONFIGURAVELCOL(" +
                    RelColArgsCusto(prEmp, prCol, prAut, prFCla, prFSind, prFFuc) + IntToStr(prRefIni) + ", " + wFim +
                    ", " + IntToStr(int(prSitCol)) + ", " + (wPorCC ? "1," : "0,") + " " + RelColQ(prFCC) + ", " +
                    (wPorSetor ? "1," : "0,") + " " + RelColQ(prSetor) + ", " + RelColFlag(prApresentarCCustoPagtoIR) +
                    ") COL ";
    // The further conditions below belong to this join and not to the where clause: a row without
    // a match stays in the report with null categories. Moved to the where clause, they would
    // remove such rows.
    s += " LEFT OUTER JOIN KRHF_EMP_TCOLCON_FGTSGPS FGT ON COL.BDCODEMP = FGT.BDCODEMP  and COL.BDCODCOL = "
         "FGT.BDCODCOL ";
    // Picks the latest register row not after the end of the period. With rows at 202301 and
    // 202406 and an end of 202403, the one of 202301 is used, and it serves every month listed for
    // that employee.
    s += " and FGT.BDREFCOL = (select first 1 x.BDREFCOL from KRHF_EMP_TCOLCON_FGTSGPS x where x.BDCODEMP = "
         "COL.BDCODEMP and x.BDCODCOL = COL.BDCODCOL AND x.BDREFCOL <= " + wFim + " order by x.BDREFCOL desc) ";
    // An autonomous worker's row carries its worker code as BDCODCOL: it takes no employee's
    // categories.
    s += " and COL.BDTIPOCOL = 0 ";
    s += " WHERE COL.BDREF <= " + wFim;
    s += " ORDER BY COL.BDCODEMP, COL.BDREF, BDCODTPCC, BDCODSETOR, ";
    s += prOrdem == coAlfabetica ? "  COL.BDNOMCOL" : "  COL.BDCODCOL";
    SalvaTextoArquivoProjeto("RelatorioConfiguravelCol.sql", s);
    CommandText(s, 0);
    First();
}

void TRH_COLCONMGR::Select_RelatorioPlanoSaudeColaborador(const std::string& prEmp, const std::string& prCol,
                                                          int prCompetencia, TSituacaoFuncionario prSitCol,
                                                          TTipoComboOrdenacao prOrdem, const std::string& prFCla,
                                                          const std::string& prFSind, const std::string& prFFuc,
                                                          const std::string& prCodTipoConv,
                                                          bool prDetalharTotalizadores, bool prQuebrarOperadora) {
    (void)prFCla;
    (void)prFSind;
    (void)prFFuc;
    // The procedure knows active employees (1), everyone (0) and terminated ones (2); any other
    // situation is refused before a text is built rather than passed on as an undefined value.
    std::string wSituacao;
    // Each text brings its own comma, as the order argument follows it. In the refusal, a value
    // beyond the table of names is shown as a number, so the table is not read past its end.
    switch (prSitCol) {
        case tcSomenteAtivos: wSituacao = "1, "; break;
        case tcTodosFuncionarios: wSituacao = "0, "; break;
        case tcSomenteDemitidos: wSituacao = "2, "; break;
        default:
            throw Exception("Situação de colaboradores não disponível no relatório de plano de saúde: " +
                            (int(prSitCol) < int(std::size(typinfo_detail::TSituacaoFuncionario_texts))
                                 ? std::string(typinfo_detail::TSituacaoFuncionario_texts[int(prSitCol)])
                                 : IntToStr(int(prSitCol))) +
                            ".");
    }
    // The two layout choices do not go to the procedure; they return as constant columns on each
    // row, where the layout can read them.
    std::string s = "select " + RelColFlag(prDetalharTotalizadores) + " as PRDETALHARTOTALIZADORES, " +
                    RelColFlag(prQuebrarOperadora) + " as PRQUEBRAROPERADORA, REL.* from SP_KRH_RELATORIOPLANOSAUDE_NOVO(";
    // As in the schedule history, an employee condition counts only together with a company
    // condition.
    if (Trim(prEmp).empty())
        s += "null,null,";
    else {
        s += RelColQQualif(prEmp, "BDCODEMP", "COL.BDCODEMP") + ",";
        s += Trim(prCol).empty() ? "null," : RelColQQualif(prCol, "BDCODCOL", "COL.BDCODCOL") + ",";
    }
    s += IntToStr(prCompetencia) + ",";
    s += Trim(prCodTipoConv).empty() ? "null, " : RelColQQualif(prCodTipoConv, "BDCODTIPOCONV", "OPSAU.BDCODTIPOCONV") + ", ";
    s += wSituacao;
    // The order is an argument of the procedure; this select has no order by, so the sequence of
    // rows is the one the procedure delivers.
    s += prOrdem == coAlfabetica ? "'alfabetica'" : "'codigo'";
    s += ") REL ";
    SalvaTextoArquivoProjeto("RelatorioPlanoSaudeNovo.sql", s);
    CommandText(s, 0);
}

// Lists services by service date, with the worker's register data, the centre and a sign of
// whether a calculation exists. The joins sit in an inner select so that the outer order by can
// use its plain column names, BDNOMETERUPPER among them.
void TRH_COLCONMGR::Select_RelServicosAutonomos(const std::string& prEmp, const std::string& prAut, int prRefIni,
                                                int prRefFim, bool prSoCalculos, TTipoComboOrdenacao prOrdemRel,
                                                bool prPorCC) {
    TReferencia_QEV wIni(nullptr, prRefIni), wFim(nullptr, prRefFim);
    std::string s = "select * from (select SERV.BDCODTER,SERV.BDCODEMP,SERV.BDCODSERV,";
    // Without the cost-centre view the two columns still exist, as typed nulls, so the field list
    // does not change.
    s += prPorCC ? "SERV.BDCODCENTRO,SERV.BDCODTPCC," : "cast(null as integer) BDCODCENTRO,cast(null as integer) BDCODTPCC,";
    s += "SERV.BDCODEMPPER,SERV.BDCODTERPER,SERV.BDCODSEQ,SERV.BDCODTIPOSERV,SERV.BDDATASERV,SERV.BDDATAPAGSERV,"
         "SERV.BDVALORSERV,SERV.BDHORASERV,SERV.BDDATABAIXA,SERV.BDOBSSERV,SERV.BDREFSERV,SERV.BDCODTIPO,SERV.BDNRDOC,"
         "SERV.BDREFPAGSERV,SERV.BDCODATVM,SERV.BDCODCID,SERV.BDPERCISS,"
         "CC.BDCTALON, CC.BDNOMCTA, CUS.BDNOMETOM, case when CT.BDCODSERV is not null then 'Sim' else 'Não' end "
         "BDTEMCALCULO, TR.BDNOMETER, upper(TR.BDNOMETER) BDNOMETERUPPER ";
    s += "from KRH_BASE_TSERVTERC SERV ";
    // Each worker's register row in force at the end of the period; the worker condition narrows
    // this subquery as well, joined with " and " so that it stands whatever else is given.
    s += "join ( select BDCODTER, MAX(BDREFEMP) BDREFTER from TTERCEIRO_REF where BDREFEMP <= " + IntToStr(prRefFim);
    // TTERCEIRO_REF is the only table in this subquery, so the worker column needs no qualifier
    // here, unlike in the main where clause.
    if (!Trim(prAut).empty()) s += " and " + UpperCase(prAut);
    // The subquery yields one reference per worker, and the second join fetches that row: with
    // references 202301 and 202402 and a period ending in 202401, the row of 202301 is taken.
    // These joins are inner, so a worker with no register row up to the end is left out with his
    // services.
    s += " group by BDCODTER ) TERC on (TERC.BDCODTER = SERV.BDCODTER) "
         "join TTERCEIRO_REF TR on (TR.BDCODTER = SERV.BDCODTER and TR.BDREFEMP = TERC.BDREFTER) "
         "left outer join CENTROS_TPCC CC on (CC.BDCODCENTRO = SERV.BDCODCENTRO and CC.BDCODTPCC = SERV.BDCODTPCC) "
         "left outer join KRH_BASE_TCUSTOM CUS on (CUS.BDCODCENTRO = SERV.BDCODCENTRO and CUS.BDCODTPCC = "
         "SERV.BDCODTPCC) "
         "left outer join KRHF_BASE_CALC_TERC CT on (CT.BDCODEMP = SERV.BDCODEMP and CT.BDCODTER = SERV.BDCODTER and "
         "CT.BDCODSERV = SERV.BDCODSERV) ";
    // The references become whole months, both ends included: 202401 to 202403 gives '01/01/2024'
    // and '03/31/2024'.
    s += "where SERV.BDDATASERV between '" + wIni.GetPriDiaToStr(MMDDYYYY_SEP) + "' and '" +
         wFim.GetUltDiaToStr(MMDDYYYY_SEP) + "' ";
    // The worker condition is repeated here only when a company is given; without one, the inner
    // join to TERC already limits the workers.
    if (!Trim(prEmp).empty()) {
        s += " and " + RelColQualif(prEmp, "BDCODEMP", "SERV.BDCODEMP");
        if (!Trim(prAut).empty()) s += " and " + RelColQualif(prAut, "BDCODTER", "SERV.BDCODTER");
    }
    // CT is an outer join, so its key is null for a service without calculation; this test keeps
    // only the calculated ones.
    if (prSoCalculos) s += " and CT.BDCODSERV is not null";
    s += ") ";
    s += " order by BDCODEMP, BDREFSERV, ";
    if (prPorCC) s += "BDCODCENTRO, BDCODTPCC, ";
    s += prOrdemRel == coAlfabetica ? "BDDATASERV, BDNOMETERUPPER, BDCODTER" : "BDDATASERV, BDCODTER";
    SalvaTextoArquivoProjeto("RelServicosAutonomos.sql", s);
    CommandText(s, 0);
}

// Expects prIRRF already open with its rows. Only BDVALORIRRF changes; the number of rows and the
// other columns stay as the cost procedure returned them.
void TRH_COLCONMGR::CopiaIRRFCusto7186(TDAOFactory* prIRRF) {
    // The result is edited in memory for the report only: the rows are changed on a copy, which
    // then replaces the open result, so that the manager holds no pending write of them.
    TClientDataSet wCopia(nullptr);
    CloneDataSet(*GetInstanceFactory(), wCopia);
    for (wCopia.First(); !wCopia.Eof(); wCopia.Next()) {
        // Company, employee and month must all match. A row with no counterpart keeps the value
        // the procedure gave it.
        if (!prIRRF->SearchKey("BDCODEMP;BDCODCOL;BDREF", {wCopia.FieldByName("BDCODEMP").AsVariant(),
                                                          wCopia.FieldByName("BDCODCOL").AsVariant(),
                                                          wCopia.FieldByName("BDREF").AsVariant()}))
            continue;
        wCopia.Edit();
        wCopia.FieldByName("BDVALORIRRF").SetAsCurrency(prIRRF->FieldByName("BDTOTAL").AsCurrency());
        wCopia.Post();
    }
    CloneDataSet(wCopia, *GetInstanceFactory());
}

void TRH_COLCONMGR::PreencheIRRFCusto7186(const std::string& prEmp, const std::string& prCol,
                                          const std::string& prAut, int prRef, TSituacaoFuncionario prSitCol,
                                          TTipoComboOrdenacao prOrdem, const std::string& prFCC) {
    // The cost-centre filter is a column, "=" and a code: the IRRF report takes the code alone.
    const std::string::size_type wIgual = prFCC.find('=');
    // Takes what follows the first equals sign: "BDCODCENTRO = 12" gives "12". A filter without
    // the sign, the empty one included, gives an empty centre.
    const std::string wCentro = wIgual == std::string::npos ? "" : Trim(prFCC.substr(wIgual + 1));
    // Owned by this manager, the report restricts by the company condition alone (not by the
    // companies selected on a report screen); freed here.
    std::unique_ptr<TRH_COLCONMGR> wIRRF(CreateMgr(this, false, false));
    // The month is passed as both start and end, so the totals cover the same single month as the
    // cost rows. NENHUM in place of a condition, in any case and with spaces around it, is turned
    // into a flag of its own for employees and for autonomous workers.
    wIRRF->GetSqlRelBasesIRRFNovo(int(prOrdem), prCol, prRef, prRef, UpperCase(Trim(prCol)) == "NENHUM",
                                  UpperCase(Trim(prAut)) == "NENHUM", prSitCol, true, false, prAut, false, wCentro, "",
                                  AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", "FOL.BDCODEMP"), "", false, false, false);
    // The pointer is only lent: the copy ends before wIRRF goes out of scope and frees the report.
    CopiaIRRFCusto7186(wIRRF.get());
}

}  // namespace ondrel
