// The money indicators: the payroll cost per composition and the total net pay of the period,
// over the thirteen kinds of payroll the system stores.
#include "framework/SysUtils.h"
#include "web/uClassDashboard_Folha.h"

namespace ondrel {

// Builds the SQL of two payroll indicators for one month: the cost per company and composition,
// and the net pay per company. Both queries walk the shared table kDashValorTipos, so an entry
// added there enters both results, and both finish with third-party services, which have a SELECT
// of their own. The cost query goes from company to payroll head to pay items and has a stored
// procedure sort the items into compositions, while the net pay query reads the heads alone. Each
// MontaSQL hands its finished text to SetSQLPesquisaDados.
TClassDashboard_CustoFolha::TClassDashboard_CustoFolha(TComponent* AOwner, bool prExcluirDados)
    : TClassDashboard_Folha(AOwner, prExcluirDados) {
    FClassJSON = new TJSonDashBoard_Valor_CustoFolha(this, prExcluirDados);
}
TClassDashboard_TotalSalarioPeriodo::TClassDashboard_TotalSalarioPeriodo(TComponent* AOwner, bool prExcluirDados)
    : TClassDashboard_Folha(AOwner, prExcluirDados) {
    FClassJSON = new TJSonDashBoard_Valor_TotalSalarioPeriodo(this, prExcluirDados);
}

std::string TClassDashboard_CustoFolha::GetTipoValorLog() { return "Total da composição"; }
std::string TClassDashboard_TotalSalarioPeriodo::GetTipoValorLog() { return "Total de salário do período"; }

// The position in the list is the code: 101 gives SALÁRIO COLABORADOR, 108 the DSR entry and 129
// OUTROS PROVENTOS. A name inserted in the middle would shift the labels of the codes after it.
std::string TClassDashboard_CustoFolha::NomeComposicao(int prComposicao) {
    static const char* const kNomes[] = {"SALÁRIO COLABORADOR",
                                         "SALÁRIO PRÓLABORE",
                                         "SALÁRIO AUTÔNOMO",
                                         "BOLSA ESTÁGIO",
                                         "ADICIONAIS",
                                         "AUXÍLIOS",
                                         "OBRIGAÇÕES",
                                         "DSR (SALÁRIO / HE/ RV/ HN)",
                                         "FALTAS",
                                         "VALES",
                                         "ATESTADO",
                                         "PENSÕES",
                                         "DESPESAS MÉDICAS",
                                         "PREVIDÊNCIA PRIVADA",
                                         "PARCELAMENTOS",
                                         "FÉRIAS PAGAMENTO EM FOLHA",
                                         "ADTO. 13º PAGO EM FOLHA",
                                         "PLR / PPR",
                                         "ADIANTAMENTO SALARIAL",
                                         "FÉRIAS",
                                         "ADTO. 13°",
                                         "13° SALÁRIO",
                                         "COMPLEMENTO DE 13º SALÁRIO",
                                         "RESCISÃO",
                                         "RESCISÃO FÉRIAS",
                                         "RESCISÃO 13°",
                                         "SITUAÇÃO MATERNIDADE",
                                         "ESTOUROS RESCISÃO",
                                         "OUTROS PROVENTOS"};
    // The range and the list must grow together: 29 names allow the indexes 0 to 28. A code
    // outside the range, zero included, gets the label below.
    if (prComposicao >= 101 && prComposicao <= 129) return kNomes[prComposicao - 101];
    return "OUTROS DESCONTOS";
}

// Depends on the alias BDCOMPOSICAO that MontaSQL gives to the composition in its outer SELECT.
std::string TClassDashboard_CustoFolha::GetLinhaDiscriminadorLog(TClientDataSet& prDados) {
    return "Composição: " + NomeComposicao(prDados.FieldByName("BDCOMPOSICAO").AsInteger());
}

namespace {

// One kind of payroll: its head relation or table and its pay items (aliased <Prefixo>_FOLHAS and
// <Prefixo>_VERBAS), the head's month column, the columns besides company and employee that join a
// pay item to its head ("X=Y" where the pay item's X is the head's Y), the pay item's value column,
// and the alias of the head in the total salary. A head without a month column gives its month as
// an expression (Mes), with the total salary's month of it (MesLiq, compared with the month
// written without a leading zero); the worker-class link is the one in force at the head's month
// unless MesVinculo says otherwise.
struct TDashValorTipo {
    const char* Cabecalho;
    const char* Prefixo;
    const char* Verbas;
    // May be null only in an entry that gives both Mes and MesLiq, as the vacations do; otherwise
    // one of the two queries would append the null pointer to a string.
    const char* Ref;
    // Refers to an array created together with the table entry; copying an entry copies the
    // reference, not the column names.
    std::initializer_list<const char*> Chave;
    const char* Valor;
    const char* AliasLiq;
    // The vacations take theirs from the payment date: 2024-03-15 gives '2024' from positions 1 to
    // 4 and '03' from 6 and 7, cast to 202403. This relies on the date being cast to text with the
    // year first.
    const char* Mes = nullptr;
    // Has to name its table by the alias in AliasLiq (E for the vacations), the one alias known
    // where this text is used.
    const char* MesLiq = nullptr;
    const char* MesVinculo = nullptr;
    // Goes at the end of the composition query's WHERE, so it must begin with AND and name the
    // head by its <Prefixo>_FOLHAS alias.
    const char* CondExtra = nullptr;
};

// The normal, intermittent and complementary payrolls are read through their month relations (a
// month once, whole or split by service taker), whose pay items join the month on its key
// (payment date too for a complement), so that an employee with two complements counts each pay
// item once.
const TDashValorTipo kDashValorTipos[] = {
    {"VW_FOLHA_NORMAL_MES", "FN", "VW_FOLHA_NORMAL_MES_VERBAS", "BDREFFN", {"BDREFFN"}, "BDVALVFN", "A"},
    {"VW_FOLHA_INT_MES", "FNI", "VW_FOLHA_INT_MES_VERBAS", "BDREFFN", {"BDREFFN"}, "BDVALVFN", "C"},
    {"KRH_EMP_TFERIAS", "FF", "KRHF_EMP_TVERBAFE", nullptr, {"BDINIPERAQUISFE", "BDCODFE"}, "BDVALVFE", "E",
     "CAST(SUBSTRING(CAST(FF_FOLHAS.BDDATAPAGFE AS VARCHAR(10)) FROM 1 FOR 4) || SUBSTRING(CAST(FF_FOLHAS.BDDATAPAGFE AS "
     "VARCHAR(10)) FROM 6 FOR 2) AS INTEGER)",
     "EXTRACT(YEAR FROM E.BDDATAPAGFE)||EXTRACT(MONTH FROM E.BDDATAPAGFE)"},
    // an advance not yet settled is classified by its own month
    {"KRHF_EMP_TADSAL", "FAD", "KRHF_EMP_TVERBAAD", "BDREFAD", {"BDDATAAD"}, "BDVALVAD", "F", nullptr, nullptr,
     "COALESCE(FAD_FOLHAS.BDREFBAIXAAD, FAD_FOLHAS.BDREFAD)"},
    // the 13th advance paid with the vacations counts with the vacations
    {"KRHF_EMP_TA13SAL", "FAD13", "KRHF_EMP_TVERBAA13", "BDREFA13", {"BDREFA13"}, "BDVALVA13", "G", nullptr, nullptr,
     nullptr, " AND COALESCE(FAD13_FOLHAS.BDCALCFERA13, 'FALSE') = 'FALSE'"},
    {"KRHF_EMP_T13SAL", "F13", "KRHF_EMP_TVERBA13", "BDREF13", {"BDREF13"}, "BDVALV13", "H"},
    {"VW_FOLHA_COMP_MES", "FC", "VW_FOLHA_COMP_MES_VERBAS", "BDREFCOMP", {"BDREFFN", "BDDATAPAGFC"}, "BDVALVFC", "I"},
    {"KRHF_EMP_TFOLHAAVULSA", "FA", "KRHF_EMP_TVERBAFA", "BDREF", {"BDREFVFA=BDREF"}, "BDVALVFA", "K"},
    {"KRHF_EMP_TC13SAL", "FC13", "KRHF_EMP_TVERBAC13", "BDREFC13", {"BDREFC13"}, "BDVALVC13", "L"},
};

// The entries of the table that write out FF_FOLHAS, FAD_FOLHAS and FAD13_FOLHAS depend on this
// suffix; change them together.
std::string DashFolhas(const TDashValorTipo& k) { return k.Prefixo + std::string("_FOLHAS"); }
std::string DashVerbas(const TDashValorTipo& k) { return k.Prefixo + std::string("_VERBAS"); }
std::string DashMes(const TDashValorTipo& k) { return k.Mes ? k.Mes : DashFolhas(k) + "." + k.Ref; }

// Company and employee alone would pair a pay item with the employee's heads of other months too,
// and multiply its value; the columns of Chave tie it to its own head.
std::string DashJoin(const TDashValorTipo& k) {
    const std::string f = DashFolhas(k), v = DashVerbas(k);
    std::string j = v + ".BDCODEMP = " + f + ".BDCODEMP AND " + v + ".BDCODCOL = " + f + ".BDCODCOL";
    for (const char* c : k.Chave) {
        const std::string par = c;
        const size_t igual = par.find('=');
        // "BDREFVFA=BDREF" becomes FA_VERBAS.BDREFVFA = FA_FOLHAS.BDREF. Without an equals sign
        // find gives npos, substr then takes the whole name, and both sides use the same column,
        // as in FN_VERBAS.BDREFFN = FN_FOLHAS.BDREFFN.
        j += " AND " + v + "." + par.substr(0, igual) + " = " + f + "." +
             (igual == std::string::npos ? par : par.substr(igual + 1));
    }
    return j;
}

}  // namespace

// The first option is the month as yyyymm, such as 202403. One SELECT per kind of payroll goes
// into a derived table, and the outer SELECT sums the values by company and composition.
void TClassDashboard_CustoFolha::MontaSQL(const TListaAuxiliares& prOpcoes) {
    const std::string m = prOpcoes.at(0);
    const std::string cond = CondicaoEmpresas("A.BDCODEMP");
    const std::string cli = SQLInt(Personalizacao), classe = SQLInt(GetCodigoClasse());
    std::string s = "SELECT " + cli + " AS BDCLIENTE, BDEMPRESA, " + m + " AS BDREFERENCIA, " + classe +
                    " AS BDTIPOVALORFOLHA, COMPOSICAO_ID AS BDCOMPOSICAO, SUM(VALOR) AS BDVALOR FROM (\n";
    bool primeiro = true;
    for (const TDashValorTipo& k : kDashValorTipos) {
        const std::string v = DashVerbas(k), f = DashFolhas(k);
        // UNION would merge equal rows: two employees of a company with 1500.00 each under the
        // same composition would count as 1500.00 instead of 3000.00.
        if (!primeiro) s += " UNION ALL\n";
        primeiro = false;
        // The LEFT JOINs keep a company without payroll, but its pay item columns are null, so the
        // INNER JOIN on the worker-class link drops it. The subquery picks the newest link up to
        // the month: with links of 202301 and 202406, a payroll of 202403 uses 202301. The group
        // of that class goes to the conversion procedure with the pay item's code, and an item
        // converted to zero or less stays out of the cost.
        s += "SELECT A.BDCODEMP AS BDEMPRESA, " + classe + " AS BDTIPOVALORFOLHA, CONVER_VERBA.BDVERBA AS COMPOSICAO_ID, " +
             v + "." + k.Valor + " AS VALOR\n FROM TEMPRESAS A\n LEFT JOIN " + k.Cabecalho + " " + f + " ON (" + f +
             ".BDCODEMP = A.BDCODEMP) AND (" + DashMes(k) + " = " + m + ")\n LEFT JOIN " + k.Verbas + " " + v + " ON (" +
             DashJoin(k) + ")\n LEFT JOIN KRH_BASE_TVERBAS VERBA ON (VERBA.BDCODVER = " + v + ".BDCODVER)\n" +
             " INNER JOIN KRH_EMP_TCOLCON_VINC COL_VINC ON (COL_VINC.BDCODEMP = " + v + ".BDCODEMP) AND (COL_VINC.BDCODCOL = " +
             v + ".BDCODCOL) AND (COL_VINC.BDREFCOL = (SELECT FIRST 1 D2.BDREFCOL FROM KRH_EMP_TCOLCON_VINC D2 WHERE " +
             "(D2.BDCODEMP = " + v + ".BDCODEMP) AND (D2.BDCODCOL = " + v + ".BDCODCOL) AND (D2.BDREFCOL <= " + (k.MesVinculo ? k.MesVinculo : DashMes(k)) +
             ") ORDER BY D2.BDCODEMP DESC, D2.BDCODCOL DESC, D2.BDREFCOL DESC))\n" +
             " LEFT JOIN KRH_BASE_TCLASSE CLASE ON (CLASE.BDCODCLA = COL_VINC.BDCODCLA)\n" +
             " JOIN SP_CONVERTE_COD_VERB_DASHBOARD(" + v + ".BDCODVER, VERBA.BDCLAVER, CLASE.BDGRUPOCLA) CONVER_VERBA ON " +
             "(CONVER_VERBA.BDVERBA > 0)\n WHERE (UPPER(A.BDQEVREPORT) = 'TRUE')";
        if (k.CondExtra) s += k.CondExtra;
        if (!cond.empty()) s += " AND " + cond;
        s += "\n";
    }
    s += " UNION ALL\n/*Folha serviço terceiro*/\n";
    // Third parties have no employee code, so the class comes from their own link table, looked up
    // by BDCODTER alone and taking the newest link up to the payment month. The column names and
    // their order must match the SELECTs above, as the union requires.
    s += "SELECT A.BDCODEMP AS BDEMPRESA, " + classe +
         " AS BDTIPOVALORFOLHA, CONVER_VERBA.BDVERBA AS COMPOSICAO_ID, FAUT_VERBAS.BDVALOR AS VALOR\n FROM TEMPRESAS A\n" +
         " LEFT JOIN KRH_BASE_TSERVTERC FAUT_FOLHAS ON (FAUT_FOLHAS.BDCODEMP = A.BDCODEMP) AND (FAUT_FOLHAS.BDREFPAGSERV = " + m +
         ")\n LEFT JOIN KRHF_BASE_ITEMS_CALCTERC FAUT_VERBAS ON (FAUT_VERBAS.BDCODEMP = FAUT_FOLHAS.BDCODEMP AND " +
         "FAUT_VERBAS.BDCODTER = FAUT_FOLHAS.BDCODTER AND FAUT_VERBAS.BDCODSERV = FAUT_FOLHAS.BDCODSERV)\n" +
         " LEFT JOIN KRH_BASE_TVERBAS VERBA ON (VERBA.BDCODVER = FAUT_VERBAS.BDCODVER)\n" +
         " INNER JOIN KRH_BASE_TTERC_VINC TERC_VINC ON (TERC_VINC.BDCODTER = FAUT_VERBAS.BDCODTER) AND (TERC_VINC.BDREFTERC = " +
         "(SELECT FIRST 1 D2.BDREFTERC FROM KRH_BASE_TTERC_VINC D2 WHERE (D2.BDCODTER = FAUT_VERBAS.BDCODTER) AND " +
         "(D2.BDREFTERC <= FAUT_FOLHAS.BDREFPAGSERV) ORDER BY D2.BDREFTERC DESC))\n" +
         " LEFT JOIN KRH_BASE_TCLASSE CLASE ON (CLASE.BDCODCLA = TERC_VINC.BDCODCLA)\n" +
         " JOIN SP_CONVERTE_COD_VERB_DASHBOARD(FAUT_VERBAS.BDCODVER, VERBA.BDCLAVER, CLASE.BDGRUPOCLA) CONVER_VERBA ON " +
         "(CONVER_VERBA.BDVERBA > 0)\n WHERE (UPPER(A.BDQEVREPORT) = 'TRUE')" + (cond.empty() ? std::string() : " AND " + cond) +
         "\n";
    // Client, month and indicator code are the same on all rows, so the grouping in effect is by
    // company and composition.
    s += ") GROUP BY BDCLIENTE, BDEMPRESA, BDREFERENCIA, BDTIPOVALORFOLHA, COMPOSICAO_ID";
    SetSQLPesquisaDados(s, false);
}

// EXTRACT(MONTH ...) gives March as 3, so the date expressions yield 20243 where the screen's
// month is 202403. The zero is removed here to make them match: 202403 becomes 20243, while 202411
// stays. A text shorter than six characters returns unchanged.
std::string TClassDashboard_TotalSalarioPeriodo::TrataRefSemZeroNoMes(const std::string& prReferencia) {
    if (prReferencia.size() < 6) return prReferencia;
    const int mes = StrToIntDef(prReferencia.substr(4, 2), 0);
    if (mes >= 10) return prReferencia;
    return prReferencia.substr(0, 4) + IntToStr(mes);
}

// Sums BDLIQUIDO straight from the heads, without pay items or compositions. Both spellings of the
// month are needed: m for the month columns and semZero for the months extracted from a payment
// date.
void TClassDashboard_TotalSalarioPeriodo::MontaSQL(const TListaAuxiliares& prOpcoes) {
    const std::string m = prOpcoes.at(0), semZero = TrataRefSemZeroNoMes(m);
    const std::string cond = CondicaoEmpresas("BDCODEMP");
    // A positive BDCODWEB replaces the company code in the result; a null one fails the test and
    // leaves BDCODEMP. A null net pay counts as zero.
    std::string s = "SELECT\n" + SQLInt(Personalizacao) +
                    " AS BDCLIENTE,\nCASE\nWHEN Y.BDCODWEB > 0 THEN Y.BDCODWEB\nELSE\nBDCODEMP\nEND AS BDEMPRESA,\n" + m +
                    " AS BDREFERENCIA,\n" + SQLInt(GetCodigoClasse()) +
                    " AS BDTIPOVALORFOLHA,\nSUM(coalesce(BDVALOR, 0)) AS BDVALOR\nFROM(\n";
    // Reads a single table, which is why cond can name BDCODEMP without an alias here, unlike in
    // the composition query.
    auto parte = [&](const std::string& prAlias, const std::string& prTabela, const std::string& prCond) {
        return "SELECT\n" + prAlias + ".BDCODEMP AS BDEMPRESA,\n" + prAlias + ".BDLIQUIDO AS BDVALOR\nFROM\n" + prTabela + " " +
               prAlias + "\nWHERE\n" + prCond + (cond.empty() ? std::string() : "\nAND " + cond) + "\n";
    };
    for (const TDashValorTipo& k : kDashValorTipos)
        s += parte(k.AliasLiq, k.Cabecalho,
                   k.MesLiq ? k.MesLiq + std::string(" = ") + semZero : k.AliasLiq + std::string(".") + k.Ref + " = " + m) +
             "UNION ALL\n";
    // Closes the union: the kinds above each end in UNION ALL and need a SELECT after them.
    s += parte("M", "KRHF_BASE_CALC_TERC",
               "EXTRACT(YEAR FROM M.BDDATAPAGSERV)||EXTRACT(MONTH FROM M.BDDATAPAGSERV) = " + semZero);
    // The test on Y also discards rows whose company is not in TEMPRESAS, since their flag is null
    // after the LEFT JOIN.
    s += ") X\nLEFT JOIN TEMPRESAS Y ON (X.BDEMPRESA = Y.BDCODEMP)\nWHERE (UPPER(Y.BDQEVREPORT) = 'TRUE')\nGROUP BY\n"
         "BDCLIENTE, BDEMPRESA, BDREFERENCIA";
    SetSQLPesquisaDados(s, false);
}

}  // namespace ondrel
