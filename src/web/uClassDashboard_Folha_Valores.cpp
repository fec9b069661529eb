// The money indicators: the payroll cost per composition and the total net pay of the period,
// over the thirteen kinds of payroll the system stores.
#include "framework/SysUtils.h"
#include "web/uClassDashboard_Folha.h"

namespace ondrel {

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
    if (prComposicao >= 101 && prComposicao <= 129) return kNomes[prComposicao - 101];
    return "OUTROS DESCONTOS";
}

std::string TClassDashboard_CustoFolha::GetLinhaDiscriminadorLog(TClientDataSet& prDados) {
    return "Composição: " + NomeComposicao(prDados.FieldByName("BDCOMPOSICAO").AsInteger());
}

namespace {

// One kind of payroll: its head table and alias, the month condition (m for the month), the pay
// items with their alias and join to the head, the value, and the month of the worker-class link.
struct TDashValorTipo {
    const char* Cabecalho;
    const char* AliasCab;
    const char* CondMes;
    const char* Verbas;
    const char* AliasVer;
    const char* Join;
    const char* Valor;
    const char* MesVinculo;
    // total salary: the alias and the month condition
    const char* AliasLiq;
    const char* CondLiq;
};

// The service-taker and complementary payrolls join their pay items on the whole key of the head
// (allocation, payment date), so that an employee with two service takers or two complements
// counts each pay item once.
const TDashValorTipo kDashValorTipos[] = {
    {"KRHF_EMP_TFOLHANORMAL", "FN_FOLHAS", "FN_FOLHAS.BDREFFN = m", "KRHF_EMP_TVERBAFN", "FN_VERBAS",
     "FN_VERBAS.BDCODEMP = FN_FOLHAS.BDCODEMP AND FN_VERBAS.BDCODCOL = FN_FOLHAS.BDCODCOL AND FN_VERBAS.BDREFFN = FN_FOLHAS.BDREFFN",
     "FN_VERBAS.BDVALVFN", "FN_FOLHAS.BDREFFN", "A", "A.BDREFFN = m"},
    {"KRHF_EMP_TFOLHATOMADOR", "FNT_FOLHAS", "FNT_FOLHAS.BDREFTOMADOR = m", "KRHF_EMP_TVERBATOMADOR", "FNT_VERBAS",
     "FNT_VERBAS.BDCODEMP = FNT_FOLHAS.BDCODEMP AND FNT_VERBAS.BDCODCOL = FNT_FOLHAS.BDCODCOL AND "
     "FNT_VERBAS.BDREFTOMADOR = FNT_FOLHAS.BDREFTOMADOR AND FNT_VERBAS.BDORDEM = FNT_FOLHAS.BDORDEM",
     "FNT_VERBAS.BDVALVFT", "FNT_FOLHAS.BDREFTOMADOR", "B", "B.BDREFTOMADOR = m"},
    {"KRHF_EMP_TFOLHAINT", "FNI_FOLHAS", "FNI_FOLHAS.BDREFFN = m", "KRHF_EMP_TVERBAINT", "FNI_VERBAS",
     "FNI_VERBAS.BDCODEMP = FNI_FOLHAS.BDCODEMP AND FNI_VERBAS.BDCODCOL = FNI_FOLHAS.BDCODCOL AND FNI_VERBAS.BDREFFN = FNI_FOLHAS.BDREFFN",
     "FNI_VERBAS.BDVALVFN", "FNI_FOLHAS.BDREFFN", "C", "C.BDREFFN = m"},
    {"KRHF_EMP_TFOLHATOMINT", "FNIT_FOLHAS", "FNIT_FOLHAS.BDREFTOMADOR = m", "KRHF_EMP_TVERBATOMINT", "FNIT_VERBAS",
     "FNIT_VERBAS.BDCODEMP = FNIT_FOLHAS.BDCODEMP AND FNIT_VERBAS.BDCODCOL = FNIT_FOLHAS.BDCODCOL AND "
     "FNIT_VERBAS.BDREFTOMADOR = FNIT_FOLHAS.BDREFTOMADOR AND FNIT_VERBAS.BDORDEM = FNIT_FOLHAS.BDORDEM",
     "FNIT_VERBAS.BDVALVFT", "FNIT_FOLHAS.BDREFTOMADOR", "D", "D.BDREFTOMADOR = m"},
    {"KRH_EMP_TFERIAS", "FF_FOLHAS",
     "CAST(SUBSTRING(CAST(FF_FOLHAS.BDDATAPAGFE AS VARCHAR(10)) FROM 1 FOR 4) || SUBSTRING(CAST(FF_FOLHAS.BDDATAPAGFE AS "
     "VARCHAR(10)) FROM 6 FOR 2) AS INTEGER) = m",
     "KRHF_EMP_TVERBAFE", "FF_VERBAS",
     "FF_VERBAS.BDCODEMP = FF_FOLHAS.BDCODEMP AND FF_VERBAS.BDCODCOL = FF_FOLHAS.BDCODCOL AND "
     "FF_VERBAS.BDINIPERAQUISFE = FF_FOLHAS.BDINIPERAQUISFE AND FF_VERBAS.BDCODFE = FF_FOLHAS.BDCODFE",
     "FF_VERBAS.BDVALVFE",
     "CAST(SUBSTRING(CAST(FF_FOLHAS.BDDATAPAGFE AS VARCHAR(10)) FROM 1 FOR 4) || SUBSTRING(CAST(FF_FOLHAS.BDDATAPAGFE AS "
     "VARCHAR(10)) FROM 6 FOR 2) AS INTEGER)",
     "E", "EXTRACT(YEAR FROM E.BDDATAPAGFE)||EXTRACT(MONTH FROM E.BDDATAPAGFE) = s"},
    // an advance not yet settled is classified by its own month
    {"KRHF_EMP_TADSAL", "FAD_FOLHAS", "FAD_FOLHAS.BDREFAD = m", "KRHF_EMP_TVERBAAD", "FAD_VERBAS",
     "FAD_VERBAS.BDCODEMP = FAD_FOLHAS.BDCODEMP AND FAD_VERBAS.BDCODCOL = FAD_FOLHAS.BDCODCOL AND FAD_VERBAS.BDDATAAD = FAD_FOLHAS.BDDATAAD",
     "FAD_VERBAS.BDVALVAD", "COALESCE(FAD_FOLHAS.BDREFBAIXAAD, FAD_FOLHAS.BDREFAD)", "F", "F.BDREFAD = m"},
    {"KRHF_EMP_TA13SAL", "FAD13_FOLHAS", "FAD13_FOLHAS.BDREFA13 = m", "KRHF_EMP_TVERBAA13", "FAD13_VERBAS",
     "FAD13_VERBAS.BDCODEMP = FAD13_FOLHAS.BDCODEMP AND FAD13_VERBAS.BDCODCOL = FAD13_FOLHAS.BDCODCOL AND "
     "FAD13_VERBAS.BDREFA13 = FAD13_FOLHAS.BDREFA13",
     "FAD13_VERBAS.BDVALVA13", "FAD13_FOLHAS.BDREFA13", "G", "G.BDREFA13 = m"},
    {"KRHF_EMP_T13SAL", "F13_FOLHAS", "F13_FOLHAS.BDREF13 = m", "KRHF_EMP_TVERBA13", "F13_VERBAS",
     "F13_VERBAS.BDCODEMP = F13_FOLHAS.BDCODEMP AND F13_VERBAS.BDCODCOL = F13_FOLHAS.BDCODCOL AND F13_VERBAS.BDREF13 = F13_FOLHAS.BDREF13",
     "F13_VERBAS.BDVALV13", "F13_FOLHAS.BDREF13", "H", "H.BDREF13 = m"},
    {"KRHF_EMP_TFOLHACOMP", "FC_FOLHAS", "FC_FOLHAS.BDREFCOMP = m", "KRHF_EMP_TVERBAFC", "FC_VERBAS",
     "FC_VERBAS.BDCODEMP = FC_FOLHAS.BDCODEMP AND FC_VERBAS.BDCODCOL = FC_FOLHAS.BDCODCOL AND "
     "FC_VERBAS.BDREFCOMP = FC_FOLHAS.BDREFCOMP AND FC_VERBAS.BDREFFN = FC_FOLHAS.BDREFFN AND FC_VERBAS.BDDATAPAGFC = FC_FOLHAS.BDDATAPAGFC",
     "FC_VERBAS.BDVALVFC", "FC_FOLHAS.BDREFCOMP", "I", "I.BDREFCOMP = m"},
    {"KRHF_EMP_TFOLTOMCOMP", "FCT_FOLHAS", "FCT_FOLHAS.BDREFCOMP = m", "KRHF_EMP_TVERBAFCTOMADOR", "FCT_VERBAS",
     "FCT_VERBAS.BDCODEMP = FCT_FOLHAS.BDCODEMP AND FCT_VERBAS.BDCODCOL = FCT_FOLHAS.BDCODCOL AND "
     "FCT_VERBAS.BDREFCOMP = FCT_FOLHAS.BDREFCOMP AND FCT_VERBAS.BDREFTOMADOR = FCT_FOLHAS.BDREFTOMADOR AND "
     "FCT_VERBAS.BDORDEM = FCT_FOLHAS.BDORDEM AND FCT_VERBAS.BDDATAPAGFC = FCT_FOLHAS.BDDATAPAGFC",
     "FCT_VERBAS.BDVALVFC", "FCT_FOLHAS.BDREFCOMP", "J", "J.BDREFCOMP = m"},
    {"KRHF_EMP_TFOLHAAVULSA", "FA_FOLHAS", "FA_FOLHAS.BDREF = m", "KRHF_EMP_TVERBAFA", "FA_VERBAS",
     "FA_VERBAS.BDCODEMP = FA_FOLHAS.BDCODEMP AND FA_VERBAS.BDCODCOL = FA_FOLHAS.BDCODCOL AND FA_VERBAS.BDREFVFA = FA_FOLHAS.BDREF",
     "FA_VERBAS.BDVALVFA", "FA_FOLHAS.BDREF", "K", "K.BDREF = m"},
    {"KRHF_EMP_TC13SAL", "FC13_FOLHAS", "FC13_FOLHAS.BDREFC13 = m", "KRHF_EMP_TVERBAC13", "FC13_VERBAS",
     "FC13_VERBAS.BDCODEMP = FC13_FOLHAS.BDCODEMP AND FC13_VERBAS.BDCODCOL = FC13_FOLHAS.BDCODCOL AND "
     "FC13_VERBAS.BDREFC13 = FC13_FOLHAS.BDREFC13",
     "FC13_VERBAS.BDVALVC13", "FC13_FOLHAS.BDREFC13", "L", "L.BDREFC13 = m"},
};

std::string DashValorTroca(std::string prTexto, const std::string& prM, const std::string& prS) {
    for (size_t p; (p = prTexto.find(" = m")) != std::string::npos && (p + 4 == prTexto.size() || prTexto[p + 4] == ' ');)
        prTexto.replace(p, 4, " = " + prM);
    for (size_t p; (p = prTexto.find(" = s")) != std::string::npos && p + 4 == prTexto.size();) prTexto.replace(p, 4, " = " + prS);
    return prTexto;
}

}  // namespace

void TClassDashboard_CustoFolha::MontaSQL(const TListaAuxiliares& prOpcoes) {
    const std::string m = prOpcoes.at(0);
    const std::string cond = CondicaoEmpresas("A.BDCODEMP");
    const std::string cli = SQLInt(Personalizacao), classe = SQLInt(GetCodigoClasse());
    std::string s = "SELECT " + cli + " AS BDCLIENTE, BDEMPRESA, " + m + " AS BDREFERENCIA, " + classe +
                    " AS BDTIPOVALORFOLHA, COMPOSICAO_ID AS BDCOMPOSICAO, SUM(VALOR) AS BDVALOR FROM (\n";
    bool primeiro = true;
    for (size_t i = 0; i < std::size(kDashValorTipos); ++i) {
        const auto& k = kDashValorTipos[i];
        const std::string v = k.AliasVer;
        if (!primeiro) s += " UNION ALL\n";
        primeiro = false;
        s += "SELECT A.BDCODEMP AS BDEMPRESA, " + classe + " AS BDTIPOVALORFOLHA, CONVER_VERBA.BDVERBA AS COMPOSICAO_ID, " +
             k.Valor + " AS VALOR\n FROM TEMPRESAS A\n LEFT JOIN " + k.Cabecalho + " " + k.AliasCab + " ON (" + k.AliasCab +
             ".BDCODEMP = A.BDCODEMP) AND (" + DashValorTroca(k.CondMes, m, "") + ")\n LEFT JOIN " + k.Verbas + " " + v +
             " ON (" + k.Join + ")\n LEFT JOIN KRH_BASE_TVERBAS VERBA ON (VERBA.BDCODVER = " + v + ".BDCODVER)\n" +
             " INNER JOIN KRH_EMP_TCOLCON_VINC COL_VINC ON (COL_VINC.BDCODEMP = " + v + ".BDCODEMP) AND (COL_VINC.BDCODCOL = " +
             v + ".BDCODCOL) AND (COL_VINC.BDREFCOL = (SELECT FIRST 1 D2.BDREFCOL FROM KRH_EMP_TCOLCON_VINC D2 WHERE " +
             "(D2.BDCODEMP = " + v + ".BDCODEMP) AND (D2.BDCODCOL = " + v + ".BDCODCOL) AND (D2.BDREFCOL <= " + k.MesVinculo +
             ") ORDER BY D2.BDCODEMP DESC, D2.BDCODCOL DESC, D2.BDREFCOL DESC))\n" +
             " LEFT JOIN KRH_BASE_TCLASSE CLASE ON (CLASE.BDCODCLA = COL_VINC.BDCODCLA)\n" +
             " JOIN SP_CONVERTE_COD_VERB_DASHBOARD(" + v + ".BDCODVER, VERBA.BDCLAVER, CLASE.BDGRUPOCLA) CONVER_VERBA ON " +
             "(CONVER_VERBA.BDVERBA > 0)\n WHERE (UPPER(A.BDQEVREPORT) = 'TRUE')";
        if (i == 6) s += " AND COALESCE(FAD13_FOLHAS.BDCALCFERA13, 'FALSE') = 'FALSE'";
        if (!cond.empty()) s += " AND " + cond;
        s += "\n";
    }
    s += " UNION ALL\n/*Folha serviço terceiro*/\n";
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
    s += ") GROUP BY BDCLIENTE, BDEMPRESA, BDREFERENCIA, BDTIPOVALORFOLHA, COMPOSICAO_ID";
    SetSQLPesquisaDados(s, false);
}

std::string TClassDashboard_TotalSalarioPeriodo::TrataRefSemZeroNoMes(const std::string& prReferencia) {
    if (prReferencia.size() < 6) return prReferencia;
    const int mes = StrToIntDef(prReferencia.substr(4, 2), 0);
    if (mes >= 10) return prReferencia;
    return prReferencia.substr(0, 4) + IntToStr(mes);
}

void TClassDashboard_TotalSalarioPeriodo::MontaSQL(const TListaAuxiliares& prOpcoes) {
    const std::string m = prOpcoes.at(0), semZero = TrataRefSemZeroNoMes(m);
    const std::string cond = CondicaoEmpresas("BDCODEMP");
    std::string s = "SELECT\n" + SQLInt(Personalizacao) +
                    " AS BDCLIENTE,\nCASE\nWHEN Y.BDCODWEB > 0 THEN Y.BDCODWEB\nELSE\nBDCODEMP\nEND AS BDEMPRESA,\n" + m +
                    " AS BDREFERENCIA,\n" + SQLInt(GetCodigoClasse()) +
                    " AS BDTIPOVALORFOLHA,\nSUM(coalesce(BDVALOR, 0)) AS BDVALOR\nFROM(\n";
    auto parte = [&](const std::string& prAlias, const std::string& prTabela, const std::string& prCond) {
        return "SELECT\n" + prAlias + ".BDCODEMP AS BDEMPRESA,\n" + prAlias + ".BDLIQUIDO AS BDVALOR\nFROM\n" + prTabela + " " +
               prAlias + "\nWHERE\n" + prCond + (cond.empty() ? std::string() : "\nAND " + cond) + "\n";
    };
    for (size_t i = 0; i < std::size(kDashValorTipos); ++i) {
        const auto& k = kDashValorTipos[i];
        s += parte(k.AliasLiq, k.Cabecalho, DashValorTroca(k.CondLiq, m, semZero)) + "UNION ALL\n";
    }
    s += parte("M", "KRHF_BASE_CALC_TERC",
               "EXTRACT(YEAR FROM M.BDDATAPAGSERV)||EXTRACT(MONTH FROM M.BDDATAPAGSERV) = " + semZero);
    s += ") X\nLEFT JOIN TEMPRESAS Y ON (X.BDEMPRESA = Y.BDCODEMP)\nWHERE (UPPER(Y.BDQEVREPORT) = 'TRUE')\nGROUP BY\n"
         "BDCLIENTE, BDEMPRESA, BDREFERENCIA";
    SetSQLPesquisaDados(s, false);
}

}  // namespace ondrel
