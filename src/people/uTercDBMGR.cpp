/*
 * Builds and opens the SQL that lists, searches, exports and prints receipts for autonomous
 * workers. Some methods only return the text, for the caller to run, while others open it on this
 * object, whose inherited accessors then read the result. Tables kept by competence are read
 * through one idea repeated in the queries: take the worker's latest row whose competence is not
 * after the one asked for. Values that enter the SQL without being quoted here, such as the order
 * field, receipt dates and service code, pass first through the checks of the anonymous namespace,
 * which raise before the text is finished. The F9 search, the RPA list and the receipt also save
 * their SQL to a project file.
 */
#include "people/uTercDBMGR.h"

#include <cctype>

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// These grid fields are not columns of the derived table under these names: BDCPFTER is an alias
// and the other two come from joined tables. Ordering by them therefore belongs to the outer
// query, and TercValidaOrdem is not asked about them.
bool TercEhDocumento(const std::string& prCampo) {
    return prCampo == "BDCPFTER" || prCampo == "BDPISTER" || prCampo == "BDCPFMEITER";
}

// Accepts a plain unquoted identifier: letters, digits and underscore, with no leading digit. The
// cast to unsigned char is needed because the cctype functions are undefined for negative char
// values, which accented letters can give.
bool TercIdentificador(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char ch : s)
        if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_')) return false;
    return true;
}

// The order field of the grid enters the derived table of TTERCEIRO_REF as it stands: only a
// column of that table is accepted.
void TercValidaOrdem(const std::string& prCampo) {
    // The shape is tested before the catalogue, so an empty, malformed or longer than 63 character
    // name raises without a query.
    bool ok = TercIdentificador(prCampo) && prCampo.size() <= 63;
    if (ok) {
        TSQLMGRDoPool sql;
        // The catalogue pads its names with blanks, hence the trim, and keeps unquoted names in
        // upper case, hence UpperCase on the parameter. A field written "bdcodter" is therefore
        // found, and works later in the unquoted order clause too.
        sql->Open("select count(*) N from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'TTERCEIRO_REF' and "
                  "trim(RDB$FIELD_NAME) = ?",
                  {Variant(UpperCase(prCampo))});
        ok = sql->FieldByName("N").AsInteger() > 0;
    }
    if (!ok) throw Exception("Campo de ordenação inválido na consulta: \"" + prCampo + "\".");
}

// A quoted 'mm/dd/yyyy' literal of a real date, as the RPA receipt takes its bounds.
void TercValidaDataQuoted(const std::string& prData) {
    // Twelve characters are the ten of the date plus two quotes: month at 1-2, day at 4-5, year at
    // 7-10. GetSQlRelatorioRPA cuts the literal at these same positions, so the two must change
    // together.
    bool ok = prData.size() == 12 && prData[0] == '\'' && prData[11] == '\'' && prData[3] == '/' && prData[6] == '/';
    // The && keeps a text of the wrong length from being indexed, as ok is already false when the
    // loop starts.
    for (int i : {1, 2, 4, 5, 7, 8, 9, 10})
        ok = ok && std::isdigit(static_cast<unsigned char>(prData[i]));
    // By now the pieces are digits, so the conversions have valid input. '02/30/2024' passes the
    // shape test and is refused here, because February has no day 30.
    if (ok)
        ok = IsValidDate(StrToInt(prData.substr(7, 4)), StrToInt(prData.substr(1, 2)), StrToInt(prData.substr(4, 2)));
    if (!ok) throw Exception("Data inválida para o recibo de RPA: " + prData);
}

// The service code of the RPA receipt: an integer, or null when empty.
std::string TercCodServ(const std::string& prCodServ) {
    // The trimmed text goes into the SQL and v serves only to test it: " 12 " gives 12, while ""
    // and "NULL" both give null.
    const std::string t = Trim(prCodServ);
    if (t.empty() || SameText(t, "null")) return "null";
    int v = 0;
    if (!TryStrToInt(t, v)) throw Exception("Código de serviço inválido para o recibo de RPA: " + prCodServ);
    return t;
}

}  // namespace

std::string TTercMGR::GetSQLConsultaF9(const TSQLConsultaF9& prRequisicao) {
    return GetSQLConsultaF9Ref(prRequisicao, WP_REFERENCIA);
}

std::string TTercMGR::GetSQLConsultaF9Ref(const TSQLConsultaF9& prRequisicao, int prRef) {
    const std::string R = IntToStr(prRef);
    const std::string& T = prRequisicao.prFiltroDigitou;
    const std::string& F = prRequisicao.prOrderByField;
    const bool asc = prRequisicao.prOrderByAcendente;
    // Typing "ana" gives 'ANA%', or '%ANA%' when the search also looks in the middle. The upper
    // case matches the upper() applied to the column in each filter.
    const std::string P =
        QuotedStr((prRequisicao.prFiltraPeloMeio ? "%" : "") + AnsiUpperCase(T) + "%");

    // Leaves two parentheses open: the subselect that picks the competence, which each branch
    // closes after its own order by, and the derived table, closed by the ") X" of joins. With
    // rows at 202301 and 202306 and R = 202305, the subselect picks 202301.
    const std::string head =
        "select X.BDCODTER, X.BDNOMETER BDNOMTER, X.BDCGCTER BDCPFTER, RH.BDCPFMEITER, DOCREF.BDPISTER, "
        "DOC.BDSTATUSQC, X.BDINATIVO from ( select * from TTERCEIRO_REF REF where REF.BDREFEMP = (select first 1 "
        "BDREFEMP from TTERCEIRO_REF where BDCODTER = REF.BDCODTER and BDREFEMP <= " +
        R;
    // The document joins are outer, so a worker without those rows can still be listed. The final
    // condition keeps those whose BDCGCTER has 14 characters, the length of a CPF written with its
    // dots and dash (11 digits plus 3 marks), or whose BDCPFMEITER has that length and
    // BDENQSIMPLESFEDTER is 3. prAliasDoc tells whether BDCGCTER is read from TTERCEIRO or from
    // the competence row.
    auto joins = [&](const std::string& prAliasDoc) {
        return ") X " + std::string("join TTERCEIRO TER on TER.BDCODTER = X.BDCODTER ") +
               "left outer join KRH_BASE_TTERC_DOC DOC on DOC.BDCODTER = X.BDCODTER " +
               "left outer join KRH_BASE_TTERC_DOCREF DOCREF on DOCREF.BDCODTER = X.BDCODTER and " +
               "DOCREF.BDREFTERC = (select first 1 BDREFTERC from KRH_BASE_TTERC_DOCREF where BDCODTER = X.BDCODTER "
               "and BDREFTERC <= " +
               R + " order by BDREFTERC desc) " + "left outer join TTERCEIRO_RH RH on RH.BDCODTER = X.BDCODTER " +
               "where (char_length(" + prAliasDoc +
               ".BDCGCTER) = 14) or ((char_length(RH.BDCPFMEITER) = 14) and (X.BDENQSIMPLESFEDTER = 3)) ";
    };
    // Order placed inside the derived table, where the columns still have the names of
    // TTERCEIRO_REF; that is why BDNOMTER becomes BDNOMETER. A document field gives nothing here
    // and is handled by ordemExterna.
    auto ordemInterna = [&]() -> std::string {
        std::string o;
        if (F.empty())
            o = "order by REF.BDCODTER ";
        else if (F == "BDNOMTER")
            o = "order by (upper(BDNOMETER collate WIN_PTBR)) ";
        else if (TercEhDocumento(F))
            return "";
        else {
            // The field is concatenated as an identifier, which cannot be a bound parameter, so
            // this check must stay before the concatenation. It costs one catalogue query each
            // time such an order is used.
            TercValidaOrdem(F);
            o = "order by " + F;
        }
        // With no order field the direction is ignored: the rows go by ascending BDCODTER.
        if (!asc && !F.empty()) o += " desc";
        return o;
    };
    // Counterpart of ordemInterna for the three document fields; any other field gives an empty
    // text. It uses the aliases TER, DOCREF and RH, which each branch below must therefore keep.
    auto ordemExterna = [&]() -> std::string {
        std::string o;
        if (F == "BDCPFTER")
            o = "order by TER.BDCGCTER ";
        else if (F == "BDPISTER")
            o = "order by DOCREF.BDPISTER ";
        else if (F == "BDCPFMEITER")
            o = "order by RH.BDCPFMEITER ";
        else
            return "";
        if (!asc) o += " desc";
        return o;
    };

    std::string s;
    // Nothing typed: no filter, whatever the filter field says.
    if (T.empty()) {
        s = head + " order by BDCODTER desc, BDREFEMP desc) " + ordemInterna() + joins("TER") + ordemExterna();
    } else if (prRequisicao.prFiltraFieldName == "X.BDNOMTER") {
        // The name filter is added inside the derived table, beside the competence condition, so
        // it compares the name in force at the competence and not an older one.
        s = head + " order by BDCODTER desc, BDREFEMP desc) and " + " upper(REF.BDNOMETER collate WIN_PTBR) like " +
            P + " " + ordemInterna() + joins("X") + ordemExterna();
    } else if (prRequisicao.prFiltraFieldName == "BDPISTER") {
        // The search by PIS starts from the document rows: the derived table is now DOCREF,
        // already cut to the competence and the typed text, and X is TTERCEIRO_REF joined to it.
        // The aliases match those of the other branches, so the column list and ordemExterna still
        // fit. Without an order field the rows go by PIS.
        s = "select X.BDCODTER, X.BDNOMETER BDNOMTER, X.BDCGCTER BDCPFTER, RH.BDCPFMEITER, DOCREF.BDPISTER, "
            "DOC.BDSTATUSQC, X.BDINATIVO from ( select * from KRH_BASE_TTERC_DOCREF DOCREF where DOCREF.BDREFTERC = "
            "(select first 1 BDREFTERC from KRH_BASE_TTERC_DOCREF where BDCODTER = DOCREF.BDCODTER and BDREFTERC <= " +
            R + " order by BDREFTERC desc) and " + " upper(DOCREF.BDPISTER collate WIN_PTBR) like " + P + " " +
            ") DOCREF " + "join TTERCEIRO TER on TER.BDCODTER = DOCREF.BDCODTER " +
            "left outer join KRH_BASE_TTERC_DOC DOC on DOC.BDCODTER = DOCREF.BDCODTER " +
            "left outer join TTERCEIRO_REF X on X.BDCODTER = DOCREF.BDCODTER and " +
            "X.BDREFEMP = (select first 1 BDREFEMP from TTERCEIRO_REF where BDCODTER = X.BDCODTER and BDREFEMP <= " +
            R + " order by BDCODTER desc, BDREFEMP desc) " + "left outer join TTERCEIRO_RH RH on RH.BDCODTER = X.BDCODTER " +
            "where (char_length(TER.BDCGCTER) = 14) or ((char_length(RH.BDCPFMEITER) = 14) and "
            "(X.BDENQSIMPLESFEDTER = 3)) " +
            (F.empty() ? std::string("order by DOCREF.BDPISTER ") : ordemExterna());
    }
    // For typed text with another filter field no branch ran, so an empty text is saved and
    // returned; the caller must be ready for it.
    SalvaTextoArquivoProjeto("ConsultaAutonomosRPA_Soletrada.sql", s);
    return s;
}

void TTercMGR::getConsultaTercRPA() {
    // The competence is set before the open, and the same WP_REFERENCIA is passed to the
    // procedure, so both agree.
    SetCompentencia(WP_REFERENCIA);
    const std::string s = "select * from SP_KRH_CONSULTA_AUT_RPA(" + IntToStr(WP_REFERENCIA) + ")";
    CommandText(s, 0);
    SalvaTextoArquivoProjeto("ConsultaAutonomosRPA.sql", s);
}

std::string TTercMGR::GetSQLRelatorioRPATexto(const std::string& prEmpresas, const std::string& prCodTer,
                                              const std::string& prCodServ, const std::string& prDataInicial,
                                              const std::string& prDataFinal, int prTipoCentroCusto,
                                              bool prVerbasDem) {
    // The dates are concatenated with the quotes they bring, so both are checked before anything
    // is built.
    TercValidaDataQuoted(prDataInicial);
    TercValidaDataQuoted(prDataFinal);
    // A filled argument becomes one quoted text and an empty one the SQL null. Company "1" with no
    // worker or service, January 2024, cost centre type 0 and prVerbasDem true passes, spaces
    // aside: '1', null, null, '01/01/2024', '01/31/2024', 0, 1.
    const std::string empresas = prEmpresas.empty() ? " null " : QuotedStr(prEmpresas);
    const std::string terceiro = prCodTer.empty() ? " null " : QuotedStr(prCodTer);
    return "select * from KRHF_SP_CONS_CALCTERC(" + empresas + ", " + terceiro + ", " + TercCodServ(prCodServ) +
           " , " + prDataInicial + ", " + prDataFinal + ", " + IntToStr(prTipoCentroCusto) + ", " +
           (prVerbasDem ? "1" : "0") + ")";
}

bool TTercMGR::GetSQlRelatorioRPA(TComponent* prOwner, int prOrdemImpressao, const std::string& prEmpresas,
                                  const std::string& prCodTer, const std::string& prCodServ,
                                  const std::string& prDataInicial, const std::string& prDataFinal,
                                  int prTipoCentroCusto, bool prVerbasDem) {
    (void)prOwner;
    (void)prOrdemImpressao;
    // Built first because it validates: a bad date or service code raises here, before the
    // competence of this object is changed or a query is opened.
    const std::string s = GetSQLRelatorioRPATexto(prEmpresas, prCodTer, prCodServ, prDataInicial, prDataFinal,
                                                  prTipoCentroCusto, prVerbasDem);
    // Year and month are cut from the quoted literal and joined as yyyymm: '01/31/2024' gives
    // 202401. The fixed positions hold because the text was validated just above.
    SetCompentencia(StrToInt(prDataFinal.substr(7, 4) + prDataFinal.substr(1, 2)));
    CommandText(s, 0);
    SalvaTextoArquivoProjeto("ReciboRPA.sql", s);
    // The result stays open on its first row, if there is one, for the caller to read.
    return !Eof();
}

// A code with no worker opens an empty result, so the caller should test for a row before reading
// the name.
void TTercMGR::SelectNomTer(int prCodTer) {
    SetCompentencia(WP_REFERENCIA);
    CommandText("select bdNOMTER from KRH_BASE_TTERC where BDCODTER = " + IntToStr(prCodTer), 0);
}

// Unlike the other selectors here, this one does not call SetCompentencia: prRef reaches only the
// procedure's argument. For company 0 the last argument is left out, which relies on the procedure
// declaring a default for it.
void TTercMGR::Select_Processo_Calc(int prRef, int prEmpresa) {
    if (prEmpresa != 0)
        CommandText("select * from KRHF_SP_OUTRASINF_CALC_AUT(null, " + IntToStr(prRef) + ", " + IntToStr(prEmpresa) +
                        ")",
                    0);
    else
        CommandText("select * from KRHF_SP_OUTRASINF_CALC_AUT(null, " + IntToStr(prRef) + ")", 0);
}

std::string TTercMGR::GetSQLDadosCompleto(const std::string& prCodEmp, const std::string& prCodTer,
                                          bool prDetTabEnderecos, bool prCatCla, bool prDoc, bool prFisico,
                                          bool prBanco) {
    return GetSQLDadosCompletoRef(WP_REFERENCIA, prCodEmp, prCodTer, prDetTabEnderecos, prCatCla, prDoc, prFisico,
                                  prBanco);
}

// Assembled in two passes under the same switches: first the columns, then the joins that supply
// their aliases. A column added to a group needs its join under the same switch, or the statement
// names an unknown alias. Being static, it takes the competence as an argument and touches no
// object state.
std::string TTercMGR::GetSQLDadosCompletoRef(int prRef, const std::string& prCodEmp, const std::string& prCodTer,
                                             bool prDetTabEnderecos, bool prCatCla, bool prDoc, bool prFisico,
                                             bool prBanco) {
    const std::string M = IntToStr(prRef);
    const std::string CR = "\r";
    // The worker's row of a table kept by competence in force at M.
    auto proxima = [&](const std::string& prTabela, const std::string& prAlias, const std::string& prColRef) {
        // The outer join keeps a worker who has no row up to M: max() is then null, nothing
        // matches and the table's columns come back null. With rows at 202301 and 202306, M =
        // 202305 takes 202301.
        return " LEFT OUTER JOIN " + prTabela + " " + prAlias + " ON (" + prAlias + ".BDCODTER = TER.BDCODTER AND " +
               prAlias + "." + prColRef + " = (select max(X." + prColRef + ") from " + prTabela +
               " X where X.BDCODTER = TER.BDCODTER and X." + prColRef + " <= " + M + "))";
    };

    // DISTINCT is needed because the service entries are joined at the end: three entries of a
    // worker in one company would otherwise give three equal rows. BDCODEMP comes from those
    // entries, so entries in two companies give two rows.
    std::string s = "SELECT DISTINCT SERV.BDCODEMP, TER.BDCODTER, TER.BDINATIVO," + CR +
                    " REF.BDCGCTER, REF.BDNOMETER, REF.BDGERARNMSOCIALTER, REF.BDNOMESOCIALTER, REF.BDCHEGADABRASIL,"
                    " REF.BDPRIMCNH," +
                    CR + " LOGRRES.BDSIGLALOGR BDLOGRTER," + CR +
                    " REF.BDENDTER, REF.BDNUMTER, REF.BDCOMPTER, REF.BDBAITER, REF.BDCEPTER, REF.BDEMAILTER,"
                    " REF.BDEMAIL2TER, REF.BDDDDTER, REF.BDFONETER," +
                    CR + " TERRH.BDDDDCELTER, TERRH.BDCELTER, TERRH.BDDATANASCTER, TERRH.BDNATURALIZADO," + CR +
                    " REFBASE.BDESTCIVTER, REFBASE.BDGRAUINSTTER";
    if (prDetTabEnderecos)
        s += "," + CR + " PAISRES.BDCODFED as BDPAISRES, UFRES.BDSIGLAUF as BDUFRES, CIDRES.BDCODIBGE as BDCIDADERES," +
             CR + " PAISNAS.BDCODFED as BDPAISNAS, UFNAS.BDSIGLAUF as BDUFNAS, CIDNAS.BDCODIBGE as BDCIDADENAS";
    if (prCatCla) s += "," + CR + " VINC.BDCODCLA, MVINC.BDCATEGORIAESOCIAL";
    if (prDoc)
        s += "," + CR +
             " DOCREF.BDNUMRNECOL, DOCREF.BDCTPSTER, DOCREF.BDPISTER, DOCREF.BDSERIECTPSTER, DOCREF.BDDSERIECTPSTER,"
             " DOCREF.BDDATAEMICTPSTER, DOCREF.BDRGTER, DOCREF.BDORGEMIRGTER, DOCREF.BDDATAEMIRGTER, DOCREF.BDCNHTER,"
             " DOCREF.BDCATCNHTER, DOCREF.BDVENCCNHTER, DOCREF.BDORGAOCNH, DOCREF.BDDATAEMICNH, DOCREF.BDORGAOOCCOL,"
             " DOCREF.BDDATAEMIOCCOL, DOCREF.BDDATAVALOCCOL, DOCREF.BDNUMOCCOL, DOC.BDRESERVISTATER," +
             CR + " UFCTPS.BDSIGLAUF as BDSIGLAUFCTPS,  UFRG.BDSIGLAUF as BDUFRG,  UFCNH.BDSIGLAUF as BDUFCNH";
    if (prFisico)
        s += "," + CR +
             " FISREF.BDSEXOTER, FISREF.BDRACACORTER, FISREF.BDDEFFISICOTER, FISREF.BDDEFFISTER, FISREF.BDDEFVISTER,"
             " FISREF.BDDEFAUDTER, FISREF.BDDEFMENTER, FISREF.BDDEFINTTER, FISREF.BDDEFREABTER";
    if (prBanco)
        s += "," + CR +
             " BAN.BDMODOPAGTOTER, BAN.BDCTADEPTER, BAN.BDDIGCTADEPTER, BAN.BDTIPOCTATER, BANCAD.BDCODFEBRABAN,"
             " BANAG.BDCODAGBAN";

    // REF, TERRH and REFBASE are joined without a switch and must come first, since later joins
    // refer to them. The street type is matched by its description, ignoring case, and its
    // abbreviation is returned under the name BDLOGRTER.
    s += CR + " FROM TTERCEIRO TER" + CR + proxima("TTERCEIRO_REF", "REF", "BDREFEMP") + CR +
         " LEFT OUTER JOIN TTERCEIRO_RH TERRH ON (TERRH.BDCODTER = TER.BDCODTER)" + CR +
         proxima("KRH_BASE_TTERC_REF", "REFBASE", "BDREFTERC") + CR +
         " LEFT OUTER JOIN TLOGRADOURO LOGRRES ON ((Upper(LOGRRES.BDDESCLOGR)) = (Upper(REF.BDLOGRTER)))";
    // The city must be joined before the state, because the state's code is read from the city
    // row, for the residence as for the birthplace.
    if (prDetTabEnderecos)
        s += CR + " LEFT OUTER JOIN TPAIS PAISRES ON (PAISRES.BDCODPAIS = REF.BDCODPAISRES)" + CR +
             " LEFT OUTER JOIN TCIDADE CIDRES ON (CIDRES.BDCODCID = REF.BDCODCID)" + CR +
             " LEFT OUTER JOIN TUF UFRES ON (UFRES.BDCODUF = CIDRES.BDCODUF)" + CR +
             " LEFT OUTER JOIN TPAIS PAISNAS ON (PAISNAS.BDCODPAIS = TERRH.BDCODPAISNAS)" + CR +
             " LEFT OUTER JOIN TCIDADE CIDNAS ON (CIDNAS.BDCODCID = TERRH.BDCODCIDNASCTER)" + CR +
             " LEFT OUTER JOIN TUF UFNAS ON (UFNAS.BDCODUF = CIDNAS.BDCODUF)";
    if (prFisico) s += CR + proxima("KRH_BASE_TTERC_FISREF", "FISREF", "BDREFTERC");
    // VINC is tied to the exact competence of the REFBASE row, while MVINC looks for its own
    // latest row up to M, so the two may come from different months.
    if (prCatCla)
        s += CR +
             " LEFT OUTER JOIN KRH_BASE_TTERC_VINC VINC ON (VINC.BDCODTER = REFBASE.BDCODTER AND VINC.BDREFTERC = "
             "REFBASE.BDREFTERC)" +
             CR + proxima("KRHF_BASE_TTERC_MVINC", "MVINC", "BDREFTERC");
    // DOC has one join by worker alone, while DOCREF follows the competence. TUF is joined three
    // times because the work card, the identity card and the driving licence each carry their own
    // state.
    if (prDoc)
        s += CR + " LEFT OUTER JOIN KRH_BASE_TTERC_DOC DOC ON (DOC.BDCODTER = TER.BDCODTER)" + CR +
             proxima("KRH_BASE_TTERC_DOCREF", "DOCREF", "BDREFTERC") + CR +
             " LEFT OUTER JOIN TUF UFCTPS ON (UFCTPS.BDCODUF = DOCREF.BDCODUFCTPS)" + CR +
             " LEFT OUTER JOIN TUF UFRG ON (UFRG.BDCODUF = DOCREF.BDCODUFRG)" + CR +
             " LEFT OUTER JOIN TUF UFCNH ON (UFCNH.BDCODUF = DOCREF.BDCODUFCNH)";
    // The account is read at the exact competence of the REFBASE row; with no bank row in that
    // month its columns are null, even if an earlier month has one. The branch needs both bank and
    // branch code to match.
    if (prBanco)
        s += CR +
             " LEFT OUTER JOIN KRHF_BASE_TTERC_BANCO BAN ON (BAN.BDCODTER = REFBASE.BDCODTER AND BAN.BDREFTERC = "
             "REFBASE.BDREFTERC)" +
             CR + " LEFT OUTER JOIN TBANCOS BANCAD ON (BANCAD.BDCODBAN = BAN.BDCODBAN)" + CR +
             " LEFT OUTER JOIN TBANCOS_AG BANAG ON (BANAG.BDCODBAN = BAN.BDCODBAN AND BANAG.BDCODAG = BAN.BDCODAG)";
    // An inner join, which drops the workers without a service entry.
    s += CR + " JOIN KRH_BASE_TSERVTERC SERV ON SERV.BDCODTER = TER.BDCODTER ";

    // Tells the second condition whether to open the WHERE or continue it, as either text may be
    // empty; with both empty no filter is added.
    bool temCondicao = false;
    if (!prCodTer.empty()) {
        // Several joined tables have a BDCODTER, so the bare name would be ambiguous and is
        // qualified with SERV here. Callers should write it bare, as in "BDCODTER in (3, 5)", and
        // put parentheses round a condition with an OR, since the company condition may follow
        // with AND.
        s += CR + " WHERE " + TString_QEV::GetStrTran(prCodTer, "BDCODTER", "SERV.BDCODTER");
        temCondicao = true;
    }
    if (!prCodEmp.empty())
        s += CR + (temCondicao ? " AND  " : " WHERE ") + TString_QEV::GetStrTran(prCodEmp, "BDCODEMP", "SERV.BDCODEMP");
    return s;
}

}  // namespace ondrel
