// The headcount indicators: hires, terminations, employees, on leave, with perfect attendance, by
// age, by sex and by years of service.
#include "core/uClasses_RH.h"
#include "framework/SysUtils.h"
#include "web/uClassDashboard_Folha.h"

namespace ondrel {

namespace {

// Each fragment ends with a newline, so the pieces need no trailing space of their own: "SELECT"
// is parted from the next piece by the line break. An empty fragment only adds a blank line, which
// is why callers can pass an empty string for an optional condition.
std::string DashQtdJunta(const std::vector<std::string>& prLinhas) {
    std::string r;
    for (const auto& l : prLinhas) r += l + "\n";
    return r;
}

// Admitted by the month (yyyymm of the admission at or before it).
std::string DashQtdAdmitido(const std::string& prAlias, const std::string& prMes) {
    // An admission on 5 March 2024 becomes '2024' || '03', that is 202403, and passes for 202403
    // and later months. The lpad is what keeps the order right: without it March would read 20243
    // and compare as smaller than any six-digit month. prMes goes in unquoted, so it must be plain
    // yyyymm digits.
    return "EXTRACT(YEAR FROM " + prAlias + ".BDDATAADMCOL)|| lpad(extract(month from " + prAlias +
           ".BDDATAADMCOL),2,'0') <= " + prMes;
}

// Not terminated before the month: a termination within the month still counts for it.
std::string DashQtdNaoDemitido(const std::string& prAlias, const std::string& prMes) {
    // An employee with no termination row passes. One terminated on 15 March 2024 gives 202403:
    // not below 202403, so March still counts the person, but below 202404, so April does not. The
    // match needs company and employee code together, and the inner alias R must not be used as
    // prAlias.
    return "NOT EXISTS (SELECT 1 FROM KRH_EMP_TRESCISAO R WHERE R.BDCODEMP = " + prAlias +
           ".BDCODEMP AND R.BDCODCOL = " + prAlias +
           ".BDCODCOL AND EXTRACT(YEAR FROM R.BDDATARESCISAO)|| lpad(extract(month from R.BDDATARESCISAO),2,'0') < " +
           prMes + ")";
}

// The event month of a date as six characters with a zero-padded month.
std::string DashQtdMesEvento(const std::string& prCampo) {
    // March 2024 gives '2024', '0' and 3, cast to 202403. The text supplies its own column alias
    // and trailing comma, so it must be followed by another column. The grouping in DashQtdParte
    // and DashQtdSoma relies on the alias BDREFERENCIA.
    return "CAST(EXTRACT(YEAR FROM " + prCampo + ") || CASE WHEN EXTRACT(MONTH FROM " + prCampo +
           ") < 10 THEN '0' ELSE '' END || EXTRACT(MONTH FROM " + prCampo + ") AS VARCHAR(6)) AS BDREFERENCIA, ";
}

}  // namespace

// The layout is created in the constructor body, after the base constructor has run, and receives
// the dashboard itself and the same prExcluirDados flag. A layout used here must therefore accept
// those two arguments.
#define ONDREL_DASHBOARD_CONSTRUTOR(Classe, Layout)                                  \
    Classe::Classe(TComponent* AOwner, bool prExcluirDados) : TClassDashboard_Folha(AOwner, prExcluirDados) { \
        FClassJSON = new Layout(this, prExcluirDados);                              \
    }

// The layout is the only thing that differs between these constructors. It has to suit the columns
// its dashboard selects, since some queries below add one of their own, such as BDIDADE, BDSEXO or
// BDANO.
ONDREL_DASHBOARD_CONSTRUTOR(TClassDashboard_QuantidadeAdmissoes, TJSonDashBoard_Valor_QuantidadeAdmissoes)
ONDREL_DASHBOARD_CONSTRUTOR(TClassDashboard_QuantidadeDemissoes, TJSonDashBoard_Valor_QuantidadeDemissoes)
ONDREL_DASHBOARD_CONSTRUTOR(TClassDashboard_QuantidadeColaboradores, TJSonDashBoard_Valor_QuantidadeColaboradores)
ONDREL_DASHBOARD_CONSTRUTOR(TClassDashboard_QuantidadeColaboradoresAfastados,
                            TJSonDashBoard_Valor_QuantidadeColaboradoresAfastados)
ONDREL_DASHBOARD_CONSTRUTOR(TClassDashboard_QuantidadeColaboradoresAssiduos,
                            TJSonDashBoard_Valor_QuantidadeColaboradoresAssiduos)
ONDREL_DASHBOARD_CONSTRUTOR(TClassDashboard_QuantidadeColaboradoresPorIdade,
                            TJSonDashBoard_Valor_QuantidadeColaboradoresPorIdade)
ONDREL_DASHBOARD_CONSTRUTOR(TClassDashboard_QuantidadeColaboradoresPorGenero,
                            TJSonDashBoard_Valor_QuantidadeColaboresPorGenero)
ONDREL_DASHBOARD_CONSTRUTOR(TClassDashboard_TempoEmpresaColaborador, TJSonDashBoard_Valor_TempoEmpresaColaborador)

std::string TClassDashboard_QuantidadeAdmissoes::GetTipoValorLog() { return "Quantidade de admissões"; }
std::string TClassDashboard_QuantidadeDemissoes::GetTipoValorLog() { return "Quantidade de demissões"; }
std::string TClassDashboard_QuantidadeColaboradores::GetTipoValorLog() { return "Quantidade de funcionários"; }
std::string TClassDashboard_QuantidadeColaboradoresAfastados::GetTipoValorLog() {
    return "Quantidade de funcionários afastados";
}
std::string TClassDashboard_QuantidadeColaboradoresAssiduos::GetTipoValorLog() {
    return "Quantidade de funcionários assíduos";
}
std::string TClassDashboard_QuantidadeColaboradoresPorIdade::GetTipoValorLog() {
    return "Quantidade de funcionários por idade";
}
std::string TClassDashboard_QuantidadeColaboradoresPorGenero::GetTipoValorLog() {
    return "Quantidade de funcionários por sexo";
}
std::string TClassDashboard_TempoEmpresaColaborador::GetTipoValorLog() { return "Tempo de casa do funcionário"; }

// ---- hires and terminations: two parts summed per company and month of the event

namespace {

// Builds one half of a hires or terminations query: one row per company and event month.
// prCampoData serves both as the source of the month label and as the range filter, so a row is
// always labelled with a month from the requested period. Both halves must return the same columns
// in the same order for the union in DashQtdSoma.
std::string DashQtdParte(int prCliente, int prClasse, const std::string& prAliasEmp, const std::string& prAliasOrig,
                         const std::string& prCampoCodEmp, const std::string& prContado, const std::string& prTabela,
                         const std::string& prJoin, const std::string& prCampoData, const std::string& prCondEmp,
                         const std::string& prIni, const std::string& prFim) {
    std::string s = "SELECT " + SQLInt(prCliente) + " AS BDCLIENTE, \n";
    // The web code replaces the company code only when it is above zero. A company 7 with web code
    // 120 is reported as 120; with zero or null it stays 7, because a null comparison falls to the
    // ELSE.
    s += "     CASE \n         WHEN " + prAliasEmp + ".BDCODWEB > 0 THEN " + prAliasEmp + ".BDCODWEB \n     ELSE \n         " +
         prCampoCodEmp + " \n     END               AS BDEMPRESA, \n";
    s += DashQtdMesEvento(prCampoData) + "\n" + SQLInt(prClasse) + " AS BDTIPOVALORFOLHA, \n";
    s += "COUNT(" + prContado + ") AS BDVALOR \n FROM " + prTabela + " \n " + prJoin + " \n WHERE ";
    // An empty company condition means no restriction by company. The AND is added along with the
    // condition, so that WHERE never starts with a dangling operator.
    if (!prCondEmp.empty()) s += prCondEmp + " AND ";
    // BETWEEN includes both end dates. The BDQEVREPORT test also undoes the LEFT JOIN for
    // unmatched rows: without a company row the flag is null, the test fails and the event is not
    // counted.
    s += prCampoData + " BETWEEN " + QuotedStr(prIni) + " AND " + QuotedStr(prFim) + " and (UPPER(" + prAliasEmp +
         ".BDQEVREPORT) = 'TRUE')\n GROUP BY \n BDEMPRESA, BDREFERENCIA \n";
    (void)prAliasOrig;
    return s;
}

// UNION ALL is needed because the halves can return identical rows. If both report 3 for the same
// company and month, a plain UNION would keep one row and the sum would be 3 instead of 6. The
// outer GROUP BY then merges the halves into one row per company and month.
std::string DashQtdSoma(const std::string& prParte1, const std::string& prParte2) {
    return "select BDCLIENTE, BDEMPRESA, BDREFERENCIA, BDTIPOVALORFOLHA, SUM(BDVALOR) AS BDVALOR from ( \n" + prParte1 +
           " UNION ALL \n" + prParte2 + ") GROUP BY BDCLIENTE, BDEMPRESA, BDREFERENCIA, BDTIPOVALORFOLHA";
}

}  // namespace

// Covers the whole period in one query, taking the months from the event dates instead of from
// prOpcoes. The first half counts rows of KRH_EMP_TCOLCON by admission date, the second those of
// KRH_EMP_TCOLCON_PARTIDA by BDDATATRFCOL, so arrivals by transfer add to the hires.
void TClassDashboard_QuantidadeAdmissoes::MontaSQL(const TListaAuxiliares& prOpcoes) {
    (void)prOpcoes;
    const std::string ini = FRefIni->GetData_Americano();
    // The end is taken from the year and month of FRefFim and moved to the last day, so that
    // events late in the closing month are included. The start uses the date of FRefIni as it is.
    const std::string fim = TUtilDashboard::UltimoDiaAmericano(FRefFim->GetAnoMes());
    // One condition serves both halves because each of them gives its table the alias X. Changing
    // the alias in one half means building a separate condition for it.
    const std::string cond = CondicaoEmpresas("X.BDCODEMP");
    SetSQLPesquisaDados(
        DashQtdSoma(DashQtdParte(Personalizacao, 1, "Y", "X", "X.BDCODEMP", "X.BDCODCOL", "KRH_EMP_TCOLCON X",
                                 "LEFT JOIN TEMPRESAS Y ON (X.BDCODEMP = Y.BDCODEMP)", "X.BDDATAADMCOL", cond, ini, fim),
                    DashQtdParte(Personalizacao, 1, "Y", "X", "X.BDCODEMP", "X.BDCODCOL", "KRH_EMP_TCOLCON_PARTIDA X",
                                 "LEFT JOIN TEMPRESAS Y ON (X.BDCODEMP = Y.BDCODEMP)", "X.BDDATATRFCOL", cond, ini,
                                 fim)),
        false);
}

// Like the hires, this covers the whole period at once and ignores prOpcoes. Terminations are
// added to transfers out, and a transfer is charged to the company the employee left: its company
// code, join and filter all use BDCODEMPORIG.
void TClassDashboard_QuantidadeDemissoes::MontaSQL(const TListaAuxiliares& prOpcoes) {
    (void)prOpcoes;
    const std::string ini = FRefIni->GetData_Americano();
    const std::string fim = TUtilDashboard::UltimoDiaAmericano(FRefFim->GetAnoMes());
    // The halves use different aliases and company columns, so each needs its own CondicaoEmpresas
    // call. The class code 2 must be the same in both, since DashQtdSoma groups by it and
    // different codes would leave two rows per company and month.
    SetSQLPesquisaDados(
        DashQtdSoma(DashQtdParte(Personalizacao, 2, "Y", "X", "X.BDCODEMP", "X.BDCODCOL", "KRH_EMP_TRESCISAO X",
                                 "LEFT JOIN TEMPRESAS Y ON (X.BDCODEMP = Y.BDCODEMP)", "X.BDDATARESCISAO",
                                 CondicaoEmpresas("X.BDCODEMP"), ini, fim),
                    DashQtdParte(Personalizacao, 2, "B", "A", "A.BDCODEMPORIG", "A.BDCODCOLORIG", "KRH_EMP_TTRANSCOL A",
                                 "LEFT JOIN TEMPRESAS B ON (B.BDCODEMP = A.BDCODEMPORIG)", "A.BDDATATRF",
                                 CondicaoEmpresas("A.BDCODEMPORIG"), ini, fim)),
        false);
}

// ---- employees of the month

void TClassDashboard_QuantidadeColaboradores::MontaSQL(const TListaAuxiliares& prOpcoes) {
    // The month is placed in the SQL without quotes, both as the BDREFERENCIA value and in the two
    // month comparisons, so the first option must be a yyyymm number.
    const std::string m = prOpcoes.at(0);
    const std::string cond = CondicaoEmpresas("X.BDCODEMP");
    // Someone admitted and terminated within the same month is counted in it, since both month
    // tests include the month itself. The company condition is wrapped in parentheses so that an
    // OR inside it cannot bypass the tests that follow.
    SetSQLPesquisaDados(
        DashQtdJunta({"SELECT", SQLInt(Personalizacao) + " AS BDCLIENTE, ", CampoEmpresaWeb("Z", "X"),
                      m + "   AS BDREFERENCIA, ", SQLInt(GetCodigoClasse()) + " AS BDTIPOVALORFOLHA, ",
                      "     COUNT(X.BDCODCOL) AS BDVALOR ", " FROM KRH_EMP_TCOLCON X ",
                      " LEFT JOIN TEMPRESAS Z ON (X.BDCODEMP = Z.BDCODEMP) ", " WHERE ",
                      (cond.empty() ? std::string() : "     (" + cond + ") AND ") + "(UPPER(Z.BDQEVREPORT) = 'TRUE')",
                      " AND (" + DashQtdAdmitido("X", m) + ")", " AND (" + DashQtdNaoDemitido("X", m) + ")",
                      " GROUP BY ", " BDEMPRESA, BDREFERENCIA "}),
        false);
}

// ---- employees on leave

TListaAuxiliares TClassDashboard_QuantidadeColaboradoresAfastados::OpcoesMes(int prAnoMes) {
    // MontaSQL reads these by position: month, first day, last day. Swapping the two dates would
    // still give valid SQL but would change which leaves overlap the month.
    return {IntToStr(prAnoMes), TUtilDashboard::PrimeiroDiaAmericano(prAnoMes), TUtilDashboard::UltimoDiaAmericano(prAnoMes)};
}

// Every employee with a leave that overlaps the month counts once per situation: the leave begins
// by the month's last day and has no end or ends on or after its first day.
void TClassDashboard_QuantidadeColaboradoresAfastados::MontaSQL(const TListaAuxiliares& prOpcoes) {
    const std::string m = prOpcoes.at(0), d1 = QuotedStr(prOpcoes.at(1)), d2 = QuotedStr(prOpcoes.at(2));
    const std::string cond = CondicaoEmpresas("X.BDCODEMP");
    // For March 2024, a leave from 20 February to 1 March counts, while one that ended on 29
    // February does not. DISTINCT keeps two leaves of the same situation from counting an employee
    // twice. An employee with two different situations appears under both, so the rows of a
    // company may add up to more than its number of people on leave.
    SetSQLPesquisaDados(
        DashQtdJunta({"SELECT", SQLInt(Personalizacao) + " AS BDCLIENTE, ", CampoEmpresaWeb("Y", "X"),
                      m + "   AS BDREFERENCIA, ", SQLInt(GetCodigoClasse()) + " AS BDTIPOVALORFOLHA, ",
                      "     X.BDCODSIT        AS BDTIPOAFASTAMENTO, ", "     COUNT(DISTINCT X.BDCODCOL) AS BDVALOR ",
                      " FROM KRH_EMP_TSITCOL X ", " LEFT JOIN TEMPRESAS  Y ON (X.BDCODEMP = Y.BDCODEMP) ", " WHERE ",
                      "     ((X.BDDATAINISIT <= " + d2 + ") AND ((X.BDDATAFIMSIT IS NULL) OR (X.BDDATAFIMSIT >= " + d1 +
                          "))) ",
                      cond.empty() ? std::string() : "     AND " + cond, " AND (UPPER(Y.BDQEVREPORT) = 'TRUE')", " GROUP BY ",
                      " BDEMPRESA, BDREFERENCIA, BDTIPOAFASTAMENTO "}),
        false);
}

// The base class handles the value first, and its result stands for other fields. For the leave
// type it is replaced by the converted situation code, computed from the raw prValor and not from
// the base result; a null is converted as 0. The field name is matched in any letter case.
Variant TClassDashboard_QuantidadeColaboradoresAfastados::TrataPeculiariedadesValoresCamposJSon(
    const std::string& prCampo, const Variant& prValor) {
    Variant r = TClassDashboard_Folha::TrataPeculiariedadesValoresCamposJSon(prCampo, prValor);
    if (UpperCase(prCampo) == "BDTIPOAFASTAMENTO")
        r = Variant(TUtilDashboard_Folha::TConverteCodigoSituacao(prValor.IsNull() ? 0 : int(prValor.AsInt64())));
    return r;
}

// Expects a code already passed through TConverteCodigoSituacao, not the raw BDCODSIT. The empty
// first entry lets codes 1 to 22 index the table directly: 5 gives "Auxílio Doença (Típico)".
// Entries must keep their positions.
std::string TClassDashboard_QuantidadeColaboradoresAfastados::DescricaoTipoAfastamento(int prTipo) {
    static const char* const kTipos[] = {"",
                                         "Atestado acidente/doença relacionada ao trabalho",
                                         "Acidente de Trabalho (Típico)",
                                         "Serviço Militar",
                                         "Maternidade pago pelo INSS",
                                         "Auxílio Doença (Típico)",
                                         "Retorno Acidente de Trabalho",
                                         "Prorrogação maternidade pago pelo INSS",
                                         "Aborto Não-Criminoso",
                                         "Retorno Auxílio Doença",
                                         "Afastamento Mandato Sindical",
                                         "Licença sem Vencimento",
                                         "Maternidade pago pela empresa",
                                         "Maternidade Adoção crianças até 1 ano",
                                         "Maternidade Adoção de 1 a 4 anos",
                                         "Maternidade Adoção de 4 a 8 anos",
                                         "Acidente de Trabalho (Trajeto)",
                                         "Auxilio reclusão",
                                         "Auxílio Doença (Relacionado ao Trabalho)",
                                         "Prorrogação maternidade empresa",
                                         "Aborto Não-criminoso Empresa",
                                         "Aposentadoria por invalidez",
                                         "Atestado doença não relacionada ao trabalho"};
    // The bounds keep the index inside the table; codes outside them, zero and negatives included,
    // get the text below. A new entry at the end of the table is reached only if the upper bound
    // is raised with it.
    if (prTipo >= 1 && prTipo <= 22) return kTipos[prTipo];
    return "Complemento maternidade empresa (2 meses)";
}

// The dataset holds the raw situation code, so it goes through the same conversion as the JSON
// value before its text is looked up. That keeps the log and the JSON on the same numbering.
std::string TClassDashboard_QuantidadeColaboradoresAfastados::GetLinhaDiscriminadorLog(TClientDataSet& prDados) {
    return "Afastamento: " +
           DescricaoTipoAfastamento(TUtilDashboard_Folha::TConverteCodigoSituacao(prDados.FieldByName("BDTIPOAFASTAMENTO").AsInteger()));
}

// ---- perfect attendance

TListaAuxiliares TClassDashboard_QuantidadeColaboradoresAssiduos::OpcoesMes(int prAnoMes) {
    // The order month, first day, last day is what MontaSQL expects when it reads the options by
    // position.
    return {IntToStr(prAnoMes), TUtilDashboard::PrimeiroDiaAmericano(prAnoMes), TUtilDashboard::UltimoDiaAmericano(prAnoMes)};
}

// Employees with a payroll of the month, no absence pay item in it and no leave overlapping the
// month (one that began before it and ended within it excludes too). The month is read through
// its relation: stored whole, split between service takers or both, it counts once.
void TClassDashboard_QuantidadeColaboradoresAssiduos::MontaSQL(const TListaAuxiliares& prOpcoes) {
    const std::string m = prOpcoes.at(0), d1 = QuotedStr(prOpcoes.at(1)), d2 = QuotedStr(prOpcoes.at(2));
    const std::string cond = CondicaoEmpresas("X.BDCODEMP");
    // Builds the count for one payroll relation, its pay item relation and the name of their month
    // column. That column name must exist in both, because it filters the payroll and also ties
    // the pay items to the same month.
    auto parte = [&](const std::string& prFolha, const std::string& prVerbas, const std::string& prRef) {
        // Inside the subqueries, unqualified columns belong to the inner relation and those with X
        // to the payroll row being tested. DISTINCT counts an employee once however many payroll
        // rows the month has. The BDCLAVER patterns match by prefix, so every pay item whose value
        // starts with one of the four disqualifies the employee. The date test is an overlap: a
        // leave from 20 February to 1 March excludes the employee from March.
        return DashQtdJunta(
            {"SELECT", SQLInt(Personalizacao) + " AS BDCLIENTE, ", CampoEmpresaWeb("Y", "X"), m + "   AS BDREFERENCIA, ",
             SQLInt(GetCodigoClasse()) + " AS BDTIPOVALORFOLHA, ", "     COUNT(DISTINCT X.BDCODCOL) AS BDVALOR ",
             " FROM " + prFolha + " X ", " LEFT JOIN TEMPRESAS  Y ON (X.BDCODEMP = Y.BDCODEMP) ", " WHERE ",
             "     (X." + prRef + " = " + m + ")", cond.empty() ? std::string() : "     AND (" + cond + ")",
             " AND (NOT EXISTS(SELECT * FROM " + prVerbas + " WHERE BDCODEMP = X.bdcodemp AND " + " BDCODCOL = X.BDCODCOL AND " +
                 prRef + " = X." + prRef + " AND BDCODVER IN " +
                 " (SELECT Z.BDCODVER FROM KRH_BASE_TVERBAS Z WHERE (Z.BDCLAVER LIKE '0.007%') OR " +
                 " (Z.BDCLAVER LIKE '8.010%') OR (Z.BDCLAVER LIKE '8.015%') OR (Z.BDCLAVER LIKE '8.035%')))) ",
             " AND (NOT EXISTS(SELECT * FROM KRH_EMP_TSITCOL WHERE BDCODEMP = X.bdcodemp AND BDCODCOL = X.BDCODCOL AND "
             "(BDDATAINISIT <= " + d2 + ") AND ((BDDATAFIMSIT IS NULL) OR (BDDATAFIMSIT >= " + d1 + ")))) ",
             " AND (UPPER(Y.BDQEVREPORT) = 'TRUE')", " GROUP BY ", " BDEMPRESA, BDREFERENCIA "});
    };
    // The part is already grouped by company, so with a single part the outer sum leaves its
    // totals unchanged. It would add the counts together if further parts were joined with UNION
    // ALL, in which case an employee present in two parts would count twice.
    SetSQLPesquisaDados(" select bdcliente,bdempresa, bdreferencia, bdtipovalorfolha, sum(bdvalor) bdvalor from (\n" +
                            parte("VW_FOLHA_NORMAL_MES", "VW_FOLHA_NORMAL_MES_VERBAS", "BDREFFN") +
                            " ) group by bdcliente,bdempresa, bdreferencia, bdtipovalorfolha",
                        false);
}

// ---- by age

TListaAuxiliares TClassDashboard_QuantidadeColaboradoresPorIdade::OpcoesMes(int prAnoMes) {
    // Only two options here: the second is the month's last day, whereas in the leave and
    // attendance lists the second is the first day.
    return {IntToStr(prAnoMes), TUtilDashboard::UltimoDiaAmericano(prAnoMes)};
}

void TClassDashboard_QuantidadeColaboradoresPorIdade::MontaSQL(const TListaAuxiliares& prOpcoes) {
    const std::string m = prOpcoes.at(0), d2 = QuotedStr(prOpcoes.at(1));
    const std::string cond = CondicaoEmpresas("X.BDCODEMP");
    // Age is taken at the end of the reference month, not today, so a past month is not aged by
    // running it later. It is the number of days since birth divided by 365: 10950 days give 30.
    // The cast is needed because the quoted day is text and the subtraction needs a date.
    // Employees without a birth date form a group with a null age.
    SetSQLPesquisaDados(
        DashQtdJunta({"SELECT", SQLInt(Personalizacao) + " AS BDCLIENTE, ", CampoEmpresaWeb("Y", "X"),
                      m + "   AS BDREFERENCIA, ", SQLInt(GetCodigoClasse()) + " AS BDTIPOVALORFOLHA, ",
                      "     ROUND((cast(" + d2 + " as date) - X.BDDATANASCCOL) / 365) AS BDIDADE, ",
                      "     COUNT(X.BDCODCOL) AS BDVALOR ", " FROM KRH_EMP_TCOLCON X ",
                      " LEFT JOIN TEMPRESAS Y ON (X.BDCODEMP = Y.BDCODEMP) ", " WHERE ",
                      (cond.empty() ? std::string() : "     (" + cond + ") AND ") + "(" + DashQtdAdmitido("X", m) + ")",
                      " AND (" + DashQtdNaoDemitido("X", m) + ")", " AND (UPPER(Y.BDQEVREPORT) = 'TRUE')", " GROUP BY ",
                      "     BDCLIENTE, BDREFERENCIA, BDEMPRESA, BDTIPOVALORFOLHA, BDIDADE "}),
        false);
}

// BDIDADE is the alias given in MontaSQL; renaming it there means renaming it here too.
std::string TClassDashboard_QuantidadeColaboradoresPorIdade::GetLinhaDiscriminadorLog(TClientDataSet& prDados) {
    return "Idade: " + prDados.FieldByName("BDIDADE").AsString();
}

// ---- by sex

void TClassDashboard_QuantidadeColaboradoresPorGenero::MontaSQL(const TListaAuxiliares& prOpcoes) {
    const std::string m = prOpcoes.at(0);
    const std::string cond = CondicaoEmpresas("X.BDCODEMP");
    // Sex comes from the view X, but the admission date is read from the table X2. Although X2 is
    // left joined, a view row without a match drops out, because its null admission date fails the
    // month test. In the CASE, 0 gives 'F' and any other value, null included, gives 'M'.
    SetSQLPesquisaDados(
        DashQtdJunta({"SELECT", SQLInt(Personalizacao) + " AS BDCLIENTE, ", CampoEmpresaWeb("Y", "X"),
                      m + "   AS BDREFERENCIA, ", SQLInt(GetCodigoClasse()) + " AS BDTIPOVALORFOLHA, ",
                      "     CASE WHEN X.BDSEXOCOL = 0 THEN 'F' ELSE 'M' END AS BDSEXO, ",
                      "     COUNT(X.BDCODCOL) AS BDVALOR ", " FROM VW_KRH_EMP_TCOLCON_CAD X ",
                      " LEFT JOIN KRH_EMP_TCOLCON X2 ON (X2.BDCODEMP = X.BDCODEMP) AND (X2.BDCODCOL = X.BDCODCOL) ",
                      " LEFT JOIN TEMPRESAS Y ON (Y.BDCODEMP = X.BDCODEMP) ", " WHERE ",
                      "     (" + DashQtdAdmitido("X2", m) + ")", "     AND (" + DashQtdNaoDemitido("X", m) + ")",
                      "     AND (UPPER(Y.BDQEVREPORT) = 'TRUE')", cond.empty() ? std::string() : " AND " + cond, " GROUP BY ",
                      "     BDCLIENTE, BDREFERENCIA, BDEMPRESA, BDTIPOVALORFOLHA, BDSEXO "}),
        false);
}

std::string TClassDashboard_QuantidadeColaboradoresPorGenero::GetLinhaDiscriminadorLog(TClientDataSet& prDados) {
    // The query returns only 'F' and 'M', so testing for 'M' is enough to tell them apart.
    return std::string("Sexo: ") + (prDados.FieldByName("BDSEXO").AsString() == "M" ? "Masculino" : "Feminino");
}

// ---- years of service

TListaAuxiliares TClassDashboard_TempoEmpresaColaborador::OpcoesMes(int prAnoMes) {
    // As with the ages, the second option is the month's last day, and MontaSQL reads it by that
    // position.
    return {IntToStr(prAnoMes), TUtilDashboard::UltimoDiaAmericano(prAnoMes)};
}

// Service is measured up to the month's last day, or to the termination date when it comes
// earlier.
void TClassDashboard_TempoEmpresaColaborador::MontaSQL(const TListaAuxiliares& prOpcoes) {
    // The cast is put into d2 itself because the day is used twice, once in a comparison and once
    // in a subtraction. In the age query the cast is written in the SQL text instead.
    const std::string m = prOpcoes.at(0), d2 = "cast(" + QuotedStr(prOpcoes.at(1)) + " as date)";
    const std::string cond = CondicaoEmpresas("A.BDCODEMP");
    // DashQtdNaoDemitido already removes those terminated in earlier months, so the first branch
    // applies to a termination within the month but before its last day. With 31 March as the last
    // day, one on 10 March stops the count there, and one on 31 March or later uses the 31st. Days
    // are divided by 365, so 1825 days give 5 years. The LEFT JOIN keeps employees without a
    // termination, who take the ELSE.
    SetSQLPesquisaDados(
        DashQtdJunta({"SELECT", SQLInt(Personalizacao) + " AS BDCLIENTE, ", CampoEmpresaWeb("B", "A"),
                      m + "   AS BDREFERENCIA, ", SQLInt(GetCodigoClasse()) + " AS BDTIPOVALORFOLHA, ",
                      "     CASE WHEN (C.BDDATARESCISAO IS NOT NULL) AND (C.BDDATARESCISAO < " + d2 +
                          ") THEN ROUND((C.BDDATARESCISAO - A.BDDATAADMCOL) / 365) ",
                      "     ELSE ROUND((" + d2 + " - A.BDDATAADMCOL) / 365) END AS BDANO, ",
                      "     COUNT(A.BDCODCOL) AS BDVALOR ", " FROM KRH_EMP_TCOLCON A ",
                      " LEFT JOIN TEMPRESAS B ON (B.BDCODEMP = A.BDCODEMP) ",
                      " LEFT JOIN KRH_EMP_TRESCISAO C ON (C.BDCODEMP = A.BDCODEMP) AND (C.BDCODCOL = A.BDCODCOL) ",
                      " WHERE ", (cond.empty() ? std::string() : "     (" + cond + ") AND ") + "(" + DashQtdAdmitido("A", m) + ")",
                      " AND (UPPER(B.BDQEVREPORT) = 'TRUE')", " AND (" + DashQtdNaoDemitido("A", m) + ")", " GROUP BY ",
                      "     BDEMPRESA, BDREFERENCIA, BDTIPOVALORFOLHA, BDANO "}),
        false);
}

// BDANO holds a number of years of service, not a calendar year, which is why the label reads
// "Anos".
std::string TClassDashboard_TempoEmpresaColaborador::GetLinhaDiscriminadorLog(TClientDataSet& prDados) {
    return "Anos: " + prDados.FieldByName("BDANO").AsString();
}

}  // namespace ondrel
