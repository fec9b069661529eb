// Notice days (service time around 13/10/2011, the company's first-year setting, the 60-day cap,
// union rules holding and failing), the union floor wage, the social-security statements, ages and
// service times of the HR parser, on a month loaded the way the payroll loads it.
#include <gtest/gtest.h>

#include <memory>

#include "framework/FBClient.h"
#include "framework/DateUtils.h"
#include "framework/uDialogs_QEV.h"
#include "parser/ParserRHFixture.h"
#include "parser/uListaFormulaCalc.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

std::string Vinculo(int col, int sind) {
    return "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, " +
           std::to_string(col) + ", 200001, " + std::to_string(sind) + ")";
}
std::string Regra(int sind, int item, const std::string& cond, int dias) {
    return "insert into KRH_BASE_TSIND_AVPREV (BDCODSINTRAB, BDITEMSAV, BDDESCSAV, BDCONDSAV, BDDIASAVPRESAV) values (" +
           std::to_string(sind) + ", " + std::to_string(item) + ", 'Regra', '" + cond + "', " + std::to_string(dias) +
           ")";
}

// Company 1 closing on the 31st, with the extra settings of KRHF_BASE_TEMPCALC as in EmpresaRH.
std::vector<std::string> Empresa(const std::string& prColunas = "", const std::string& prValores = "") {
    std::vector<std::string> s = EmpresaRH(prColunas, prValores);
    s.push_back("update KRHF_BASE_TEMPCALC set BDFECHAMESEMP = 31");
    return s;
}

}  // namespace

class ParserRHAvisoTest : public ParserRHFixture {
protected:
    void SetUp() override {
        // Employees 1 and 3 admitted 01/03/2010, employee 2 on 01/01/1990, employee 4 on the last
        // day of March 2024. Union 6 has no notice rules; union 5 grants 45 days by a rule that
        // holds, 60 by one that does not, and has a rule that cannot be evaluated; union 7
        // grants 20.
        std::vector<std::string> s = Empresa(", BDANOSAVPREVIOIND, BDPERCLIMIDESCPAR", ", 1, 35");
        const std::string nasc = ", BDDATANASCCOL, BDDATAADICCOL";
        s.insert(s.end(),
                 {ColaboradorRH(1, "03/01/2010", nasc, ", '05/20/1980', '03/15/2014'"), ColaboradorRH(2, "01/01/1990"),
                  ColaboradorRH(3, "03/01/2010"), ColaboradorRH(4, "03/31/2024", nasc, ", '04/01/2000', null"),
                  ColaboradorRH(5, "03/01/2010"), Vinculo(1, 6), Vinculo(2, 6), Vinculo(3, 5), Vinculo(4, 6),
                  Vinculo(5, 7),
                  "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC) values "
                  "(1, 3, '03/01/2010', 1, 10)",
                  "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (5, 'Metalúrgicos')",
                  "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (6, 'Comerciários')",
                  "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (7, 'Bancários')",
                  "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDPISOSAL) values (5, 200001, 1500)",
                  "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDPISOSAL) values (6, 200001, 1200.456)",
                  "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDPISOSAL) values (7, 200001, 1000)",
                  "insert into KRH_BASE_TPISOSSIND (BDCODSINTRAB, BDCODPLAFUC, BDCODTFUC, BDREFPISO, BDSALPISO) values "
                  "(5, 1, 10, 200001, 1800.555)",
                  Regra(5, 1, "1 = 1", 45), Regra(5, 2, "nomequeninguemconhece + 1", 50), Regra(5, 3, "1 = 2", 60),
                  Regra(7, 1, "1 = 1", 20)});
        Script(s);
        SetDialogTestMode(true);
        LimpaDialogosRegistrados();
    }
    void TearDown() override {
        ParserRHFixture::TearDown();
        LimpaDialogosRegistrados();
    }
    std::vector<std::string> TabelasExtras() const override { return {"KRH_BASE_TPISOSSIND", "KRH_BASE_TSIND_AVPREV"}; }
};

TEST_F(ParserRHAvisoTest, NoticeDaysByServiceTimeAndUnionRules) {
    struct Caso {
        const char* Nome;
        int Col;
        int Parametro;   // the company counts the first year (1) or not (0)
        TIniPResc Iniciativa;
        TDateTime Fim;
        int Dias;
    };
    const Caso casos[] = {
        {"employer, three anniversaries", 1, 1, iprEmpresa, EncodeDate(2013, 3, 1), 39},
        {"first year not counted", 1, 0, iprEmpresa, EncodeDate(2013, 3, 1), 36},
        {"agreement counts like the employer", 1, 1, iprAcordo, EncodeDate(2013, 3, 1), 39},
        {"employee's initiative", 1, 1, iprColaborador, EncodeDate(2013, 3, 1), 30},
        {"the day before the law", 1, 1, iprEmpresa, EncodeDate(2011, 10, 12), 30},
        {"the law's first day", 1, 1, iprEmpresa, EncodeDate(2011, 10, 13), 33},
        {"twenty-five years stop at 60 more", 2, 1, iprEmpresa, EncodeDate(2015, 3, 1), 90},
        {"a union rule above service time", 3, 1, iprEmpresa, EncodeDate(2011, 10, 13), 45},
        {"a union rule below service time", 5, 1, iprEmpresa, EncodeDate(2011, 10, 13), 33},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Script({"update KRHF_BASE_TEMPCALC set BDANOSAVPREVIOIND = " + std::to_string(c.Parametro)});
        Calculo k;
        ASSERT_NO_FATAL_FAILURE(Carrega(k, 202403, c.Col));
        EXPECT_EQ(k.Parser->GetDiasAvisoPrevio(c.Iniciativa, c.Fim), c.Dias);
    }
}

TEST_F(ParserRHAvisoTest, AFailingUnionRuleIsReportedAndSkipped) {
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Carrega(k, 202403, 3));
    // The rule that held before the failing one keeps its 45 days.
    EXPECT_EQ(k.Parser->GetDiasAvisoPrevio(iprEmpresa, EncodeDate(2011, 10, 13)), 45);
    const auto& d = DialogosRegistrados();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].Tipo, mtInformation);
    EXPECT_EQ(d[0].Texto.rfind("Erro na verificação da regra para pagamento de aviso prévio \r^Sindicato: "
                               "5-Metalúrgicos\r^Ítem: 2\r\r^Erro: ",
                               0),
              0u)
        << d[0].Texto;
    EXPECT_EQ(d[0].Texto.back(), '.');
    // One answer per competence: another initiative or date finds the stored value.
    EXPECT_EQ(k.Parser->GetDiasAvisoPrevio(iprColaborador, EncodeDate(2024, 3, 31)), 45);
    EXPECT_EQ(DialogosRegistrados().size(), 1u);
    // The formula name answers this class's indemnified notice, 0.
    EXPECT_EQ(AvaliaRH(*k.Parser, "diasavisoprevio").AsInteger(), 0);
}

TEST_F(ParserRHAvisoTest, FloorWageFromTheUnionTableOrItsGeneralFloor) {
    struct Caso {
        const char* Nome;
        int Col;
        Currency Piso;
    };
    const Caso casos[] = {
        {"the table's floor of the function, rounded", 3, Currency(1800.56)},
        {"no table row: the union's general floor", 1, Currency(1200.456)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Calculo k;
        ASSERT_NO_FATAL_FAILURE(Carrega(k, 202403, c.Col));
        EXPECT_EQ(AvaliaRH(*k.Parser, "pisosalarial").AsCurrency(), c.Piso);
        EXPECT_TRUE(NaMemo(*k.Parser, "pisosalarial"));
        // Another competence has no fallback to the general floor.
        if (c.Col == 1) {
            EXPECT_EQ(k.Parser->PisoSalarial(202402), Currency());
        }
    }
}

TEST_F(ParserRHAvisoTest, AgesServiceTimesAndPercentages) {
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Carrega(k, 202403, 1));
    TParserFormulaRH& p = *k.Parser;
    // Ages and service times travel as SmallInt.
    Variant idade;
    TArgs semArgs;
    ASSERT_TRUE(p.GetValue(TParserIdent("idade"), idade, semArgs));
    EXPECT_EQ(idade.VarType(), varSmallint);
    EXPECT_EQ(idade.AsInteger(), 43);
    EXPECT_EQ(AvaliaRH(p, "temposerv").AsInteger(), 14);
    EXPECT_EQ(AvaliaRH(p, "tempoadic").AsInteger(), 10);
    EXPECT_EQ(AvaliaRH(p, "temposervmeses").AsInteger(), 169);
    EXPECT_EQ(AvaliaRH(p, "temposervdias").AsInteger(), int(EncodeDate(2024, 3, 31).Val - EncodeDate(2010, 3, 1).Val) + 1);
    EXPECT_EQ(AvaliaRH(p, "anosdecorridos").AsInteger(), 14);
    EXPECT_EQ(AvaliaRH(p, "anosdecorridos('01/01/2000')").AsInteger(), 24);
    EXPECT_EQ(AvaliaRH(p, "anosdecorridos('01/01/2000', '31/12/2010')").AsInteger(), 10);
    EXPECT_EQ(AvaliaRH(p, "PercLimiDescPar").AsCurrency(), Currency(35));
    EXPECT_EQ(AvaliaRH(p, "PercGorj").AsCurrency(), Currency());

    // Admitted on the competence's last day: one day of service; no additional-pay date: 0.
    Calculo k4;
    ASSERT_NO_FATAL_FAILURE(Carrega(k4, 202403, 4));
    EXPECT_EQ(k4.Parser->TempoServDias(), 1);
    EXPECT_EQ(k4.Parser->TempoAdic(), 0);
    EXPECT_EQ(k4.Parser->Idade(), 23);
}

TEST_F(ParserRHAvisoTest, SocialSecurityStatementsAndThePayrollKind) {
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Carrega(k, 202403, 1));
    TParserFormulaRH& p = *k.Parser;
    p.FEmp = 1;
    p.FColaboradores = "BDCODCOL in (1,2) and X = 'a'";
    struct Caso {
        TTipoCalculoRH Tipo;
        int Kind;
    };
    // Kinds without a procedure kind of their own run as the normal payroll (0).
    const Caso casos[] = {{TTipoCalculoRH(1), 0}, {TTipoCalculoRH(4), 2}, {TTipoCalculoRH(5), 3},
                          {TTipoCalculoRH(8), 1}, {TTipoCalculoRH(6), 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.Tipo));
        p.SetTipoFolha(c.Tipo);
        EXPECT_EQ(p.TipoFolhaGPS(), c.Kind);
    }
    p.SetTipoFolha(TTipoCalculoRH(4));
    SQLGravado sql;
    // The filter travels quoted; a text that is not a condition on employee codes is refused by
    // the procedure, never run.
    EXPECT_THROW(p.GetVALSALFAM(), std::exception);
    ASSERT_FALSE(sql.Textos().empty());
    EXPECT_EQ(sql.Textos().back(),
              "select BDVALOR from KRHF_SPF_SALFAM(1,'FOLHA.BDCODCOL in (1,2) and X = ''a''',202403,2)");
    // The values without a procedure are 0 and stored under their name.
    EXPECT_EQ(AvaliaRH(p, "VALTERCOUTROS").AsCurrency(), Currency());
    EXPECT_TRUE(NaMemo(p, "VALTERCOUTROS"));
}

TEST_F(ParserRHAvisoTest, YearsInJobFunctions) {
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Carrega(k, 202403, 3));
    TParserFormulaRH& p = *k.Parser;
    EXPECT_EQ(p.GetSQLTempoFuncao(),
              "select V.BDCODEMP, V.BDCODCOL, V.BDCODPLAFUC, V.BDCODTFUC, min(V.BDDATACOL) BDDATACOL "
              "from KRH_EMP_TCOL_VINCDIA V where V.BDCODEMP = 1 and V.BDCODCOL = 3 and V.BDDATACOL <= '03/01/2024' "
              "group by V.BDCODEMP, V.BDCODCOL, V.BDCODPLAFUC, V.BDCODTFUC order by V.BDCODEMP, V.BDCODCOL, 5");
    // Another function: 0, not stored.
    EXPECT_EQ(AvaliaRH(p, "tempofunc(11)").AsInteger(), 0);
    EXPECT_FALSE(NaMemo(p, "tempofunc"));
    // Function 10 since 01/03/2010: fourteen whole years, stored.
    EXPECT_EQ(AvaliaRH(p, "tempofunc(10)").AsInteger(), 14);
    EXPECT_TRUE(NaMemo(p, "tempofunc"));

    // No history on or before the month's first day: 0.
    Calculo k1;
    ASSERT_NO_FATAL_FAILURE(Carrega(k1, 202403, 1));
    EXPECT_EQ(k1.Parser->GetTempoFuncao(TArgs{10}), 0);
}

// ---------------------------------------------------------------- union contribution, assistance fee
// and the month's social-security totals

namespace {

// An employee of union sind, with the employee's own flag for the contribution in the admission
// year.
std::string Colaborador(int col, const std::string& adm, int sind, const char* descContSind = "null") {
    return ColaboradorRH(col, adm) + ";" + Vinculo(col, sind) + ";" +
           "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDDESCCONTSINCOL) values (1, " + std::to_string(col) +
           ", " + descContSind + ")";
}
// A union: the month and kind of its contribution and of its assistance fee.
std::string Sindicato(int sind, int mesCS, int tipoCS, int mesTX, int tipoTX) {
    return "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (" + std::to_string(sind) +
           ", 'Sindicato " + std::to_string(sind) + "');" +
           "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDMESCSST, BDTIPODESCCONTRST, BDMESTXASST, "
           "BDTIPODESCTXASST) values (" +
           std::to_string(sind) + ", 200001, " + std::to_string(mesCS) + ", " + std::to_string(tipoCS) + ", " +
           std::to_string(mesTX) + ", " + std::to_string(tipoTX) + ")";
}
std::string Verba(int emp, int col, int ref, int ver, double val) {
    return "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (" +
           std::to_string(emp) + ", " + std::to_string(col) + ", " + std::to_string(ref) + ", " + std::to_string(ver) +
           ", " + std::to_string(val) + ")";
}
std::string Licenca(int col, const std::string& ini, const std::string& fim) {
    return Situacao(1, col, ini, 7, ini, fim);
}
std::vector<std::string> Linhas(const std::vector<std::string>& prComandos) {
    std::vector<std::string> r;
    for (const std::string& c : prComandos) {
        size_t i = 0;
        for (size_t j; (j = c.find(';', i)) != std::string::npos; i = j + 1) r.push_back(c.substr(i, j - i));
        r.push_back(c.substr(i));
    }
    return r;
}

}  // namespace

class ParserRHContribuicaoTest : public ParserRHFixture {
protected:
    void SetUp() override {
        // March 2024. Union 8 discounts the contribution and the fee in March in the month itself;
        // union 9 both in January, newly admitted employees from the month after; union 10 the
        // contribution in March, the fee in February. Pay item 401 is a union contribution,
        // 403 an assistance fee, 100 a salary.
        Script(Empresa());
        Script(Linhas({
            "update TEMPRESAS_REF set BDCODCNAE = '1234' where BDCODEMP = 1",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Origem')",
            "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDFUNEMP, BDEMPEMP, BDPERTERC, BDFAP) values "
            "(1, 200001, 20, 20, 5.8, 1.5)",
            "insert into TCNAE_REF (BDCODCNAE, BDREFCNAE, BDDESCCNAE, BDTAXACNAE) values ('1234', 200001, 'Atividade', 2)",
            "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDSUBGRUPOSIT, BDCARENSIT) values "
            "(7, 'Licença', 7, 0, 0)",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (401, '0.004.0.1.001', 'Contr. sindical')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (403, '0.004.0.3.001', 'Taxa assistencial')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (100, '1.001.0.1.001', 'Salário')",
            Sindicato(8, 3, 0, 3, 0), Sindicato(9, 1, 1, 1, 1), Sindicato(10, 3, 0, 2, 0),
            // Contribution: due, discounted in February, discounted in January by the employer
            // it was transferred from, discounted by the RAIS card, discounted only last year and
            // this month, on leave all month.
            Colaborador(1, "03/01/2010", 8), Colaborador(2, "03/01/2010", 8), Colaborador(3, "03/01/2010", 8),
            Colaborador(4, "03/01/2010", 8), Colaborador(5, "03/01/2010", 8), Colaborador(6, "03/01/2010", 8),
            Verba(1, 2, 202402, 401, 30), Verba(2, 30, 202401, 401, 30),
            "insert into KRH_EMP_TTRANSCOL (BDCODTRANS, BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST) "
            "values (1, 2, 30, 1, 3)",
            "insert into KRHF_EMP_TFICHARAIS (BDCODEMP, BDCODCOL, BDREFFRAIS, BDCONTRSINDFRAIS) values (1, 4, 202401, 30)",
            Verba(1, 5, 202312, 401, 30), Verba(1, 5, 202403, 401, 30), Verba(1, 5, 202402, 100, 500),
            Licenca(6, "03/01/2024", "03/31/2024"),
            // Union 9, January: never discounted; back in March from a leave; back in February;
            // admitted in February, with and without the employee's flag.
            Colaborador(7, "03/01/2010", 9), Colaborador(8, "03/01/2010", 9), Colaborador(14, "03/01/2010", 9),
            Colaborador(9, "02/15/2024", 9, "'TRUE'"), Colaborador(10, "02/15/2024", 9, "'FALSE'"),
            Licenca(8, "01/10/2024", "03/10/2024"), Licenca(14, "01/10/2024", "02/15/2024"),
            // Union 10, fee in February: on leave since January, back on 10/03; back on 29/02;
            // back on 29/02 but paid by the RAIS card; back on 29/02 but paid by the payroll.
            Colaborador(11, "03/01/2010", 10), Colaborador(12, "03/01/2010", 10), Colaborador(13, "03/01/2010", 10),
            Colaborador(15, "03/01/2010", 10), Licenca(11, "01/15/2024", "03/10/2024"),
            Licenca(12, "02/01/2024", "02/29/2024"), Licenca(13, "02/01/2024", "02/29/2024"),
            Licenca(15, "02/01/2024", "02/29/2024"),
            "insert into KRHF_EMP_TFICHARAIS (BDCODEMP, BDCODCOL, BDREFFRAIS, BDCONTASSISTFRAIS) values (1, 13, 202402, 20)",
            Verba(1, 15, 202402, 403, 20),
            // A union without a contribution or fee month set.
            "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (11, 'Sem meses')",
            "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST) values (11, 200001)",
            Colaborador(16, "03/01/2010", 11),
        }));
    }
    std::vector<std::string> TabelasExtras() const override {
        return {"KRH_EMP_TCOL_ADM",      "KRHF_EMP_TVERBAFN",   "KRH_BASE_TVERBAS",      "KRH_EMP_TTRANSCOL",
                "KRHF_EMP_TFICHARAIS",   "KRHF_BASE_TEMPGPS",   "TCNAE_REF",             "KRHF_EMP_TFOLHANORMAL",
                "KRHF_EMP_TFOLHATOMADOR", "KRHF_EMP_TFOLHACOMP", "KRHF_EMP_T13SAL",      "KRHF_EMP_TC13SAL",
                "KRHF_EMP_THISTNF",      "TEMP_FILTRO_COLCON_REL", "KRHF_EMP_TFOLHAINT",  "KRHF_EMP_TFOLHATOMINT"};
    }
};

TEST_F(ParserRHContribuicaoTest, AlreadyDiscountedStatement) {
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Carrega(k, 202403, 3));
    const std::string sql = k.Parser->GetSQLContSind();
    EXPECT_EQ(sql,
              "select CS.BDCODEMP, CS.BDCODCOL from VW_CLASS_00401 CS where CS.BDCODEMP = 1 and CS.BDCODCOL = 3 and "
              "CS.BDREFFN >= 202401 and CS.BDREFFN < 202403 union all select TRANS.BDCODEMPDEST, TRANS.BDCODCOLDEST "
              "from KRH_EMP_TTRANSCOL TRANS left outer join VW_CLASS_00401 CS on (CS.BDCODEMP = TRANS.BDCODEMPORIG "
              "and CS.BDCODCOL = TRANS.BDCODCOLORIG) where TRANS.BDCODEMPDEST = 1 and TRANS.BDCODCOLDEST = 3 and "
              "CS.BDREFFN >= 202401 and CS.BDREFFN < 202403 union all select FF.BDCODEMP, FF.BDCODCOL from "
              "KRHF_EMP_TFICHARAIS FF where FF.BDCODEMP = 1 and FF.BDCODCOL = 3 and FF.BDREFFRAIS >= 202401 and "
              "FF.BDREFFRAIS < 202403 and FF.BDCONTRSINDFRAIS > 0 ");
    // Run on the schema: the transfer origin's January discount is found.
    TSQLMGRDoPool q;
    q->CommandText(sql);
    ASSERT_FALSE(q->IsEmpty());
    EXPECT_EQ(q->FN("BDCODEMP").AsInteger(), 1);
    EXPECT_EQ(q->FN("BDCODCOL").AsInteger(), 3);
    // The view keeps one row per month with the discounted sum, union contributions only.
    q->CommandText("select BDCODCOL, BDREFFN, BDVALVFN from VW_CLASS_00401 where BDCODEMP = 1 and BDCODCOL = 5 "
                   "order by BDREFFN");
    std::vector<int> refs;
    for (q->First(); !q->Eof(); q->Next()) refs.push_back(q->FN("BDREFFN").AsInteger());
    EXPECT_EQ(refs, (std::vector<int>{202312, 202403}));
}

TEST_F(ParserRHContribuicaoTest, UnionContributionDue) {
    const struct Caso {
        const char* Nome;
        int Col;
        bool Devida;
    } casos[] = {
        {"union's month, never discounted", 1, true},
        {"discounted in February by the payroll", 2, false},
        {"discounted in January by the transfer origin", 3, false},
        {"discounted in January by the RAIS card", 4, false},
        {"discounted last year and in the month itself only", 5, true},
        {"on leave the whole month", 6, false},
        {"after the union's month, never on leave", 7, true},
        {"after the union's month, back in the month (from the next month)", 8, false},
        {"after the union's month, back the month before", 14, true},
        {"admitted in February, the month after, with the flag", 9, true},
        {"admitted in February, the month after, without the flag", 10, false},
        {"the union sets no month", 16, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Calculo k;
        ASSERT_NO_FATAL_FAILURE(Carrega(k, 202403, c.Col));
        EXPECT_EQ(AvaliaRH(*k.Parser, "contsind").AsBoolean(), c.Devida);
        EXPECT_TRUE(NaMemo(*k.Parser, "contsind"));
    }
}

TEST_F(ParserRHContribuicaoTest, AssistanceFeeDue) {
    const struct Caso {
        const char* Nome;
        int Col;
        bool Devida;
    } casos[] = {
        {"the union's month, admitted in an earlier year", 1, true},
        {"after the union's month, never on leave", 7, false},
        {"on leave since before the fee's month, back in the month before the closing day", 11, true},
        {"back the month before: due the month after the return", 12, true},
        {"back the month before, already paid by the RAIS card", 13, false},
        {"back the month before, already paid by the payroll", 15, false},
        {"the union sets no month", 16, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Calculo k;
        ASSERT_NO_FATAL_FAILURE(Carrega(k, 202403, c.Col));
        EXPECT_EQ(AvaliaRH(*k.Parser, "contassistencial").AsBoolean(), c.Devida);
        EXPECT_TRUE(NaMemo(*k.Parser, "contassistencial"));
    }
}

TEST_F(ParserRHContribuicaoTest, MonthRuleInTheAdmissionYear) {
    // Employee 9, admitted on 15/02/2024, not on leave, computing March.
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Carrega(k, 202403, 9));
    const struct Caso {
        const char* Nome;
        bool Desconta;
        int Mes;
        TTipoContrSind Tipo;
        bool Devida;
    } casos[] = {
        {"from the month after admission", true, 1, tcsPosterior, true},
        {"in the month of admission only", true, 1, tcsAtual, false},
        {"the employee's flag off", false, 1, tcsPosterior, false},
        {"admitted before the union's month: due in it, whatever the flag", false, 3, tcsAtual, true},
        {"the union's month still ahead", true, 4, tcsPosterior, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(k.Parser->fCalcContS(c.Desconta, c.Mes, c.Tipo, 0), c.Devida);
    }
}

TEST_F(ParserRHContribuicaoTest, SocialSecurityTotalsFromTheStoredResults) {
    // March 2024: employees 1, 2 and 3 (3 paid through a service taker) and the pro-labore
    // contributor 900001 (contract 1); a February row and the 13th salary and complementary
    // payroll of March.
    Script(Linhas({
        Colaborador(900001, "03/01/2010", 8),
        "update KRH_EMP_TCOLCON set BDCONTRCOL = 1 where BDCODCOL = 900001",
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDSALFAMFN, BDSALMATEMPFN, BDINSSFN, "
        "BDINSS13FN, BDINSSFEFOLFN, BDBINSSFN, BDBINSS13FN, BDBINSSFEFOLFN, BDBRATAPOFN) values "
        "(1, 1, 202403, 60, 0, 100, 0, 20, 1000, 0, 200, 500)",
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDSALMATEMPFN, BDINSSFN, BDBINSSFN) values "
        "(1, 2, 202403, 1500, 50, 500)",
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDINSSFN, BDBINSSFN) values "
        "(1, 900001, 202403, 110, 1000)",
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDSALFAMFN, BDINSSFN, BDBINSSFN) values "
        "(1, 1, 202402, 999, 999, 9999)",
        "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDSALFAMFT, BDINSSFT, "
        "BDBINSSFT) values (1, 3, 202403, 1, 10, 30, 300)",
        "insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13, BDBASEINSS13, BDVALORINSS13) values "
        "(1, 1, 202403, 800, 64)",
        "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDBINSSFC, BDINSSFC) values "
        "(1, 2, 202403, '03/20/2024', 100, 9)",
        "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDPERCRATCOL) values (1, 1, 202001, 6)",
        "insert into KRHF_EMP_THISTNF (BDCODEMP, BDCODHISTNF, BDREFNF, BDVALORNF) values (1, 1, 202403, 1000)",
        "insert into KRHF_EMP_THISTNF (BDCODEMP, BDCODHISTNF, BDREFNF, BDVALORNF) values (1, 2, 202403, 234.56)",
        "insert into KRHF_EMP_THISTNF (BDCODEMP, BDCODHISTNF, BDREFNF, BDVALORNF) values (1, 3, 202402, 99)",
    }));
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Carrega(k, 202403, 1));
    TParserFormulaRH& p = *k.Parser;
    p.FEmp = 1;
    p.SetTipoFolha(TTipoCalculoRH(1));
    // Employees' INSS base 1,200 + 500 + 300 = 2,000; the contributor's 1,000. Rates: 20% on
    // employees and on pro-labore, 5.8% to other entities, RAT 2% × FAP 1.5, employee 1's
    // special-retirement surcharge 6% on 500.
    const struct Caso {
        const char* Formula;
        Currency Valor;
    } casos[] = {
        {"VALSALFAM", Currency(70)},           {"VALSALMAT", Currency(1500)},
        {"VALSEGURADOS", Currency(200)},       {"VALSEGURADOSPROLAB", Currency(110)},
        {"VALINSSPATCOL", Currency(400)},      {"VALINSSPATPRO", Currency(200)},
        {"VALTERC", Currency(116)},            {"VALRAT", Currency(60)},
        {"VALRATAPO", Currency(30)},           {"VALBCINSS", Currency(3000)},
        {"VALNOTAFISCAL", Currency(1234.56)},  {"VALSEGURADOSTERC", Currency()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Formula);
        EXPECT_EQ(AvaliaRH(p, c.Formula).AsCurrency(), c.Valor);
    }

    // The kind: the 13th salary (kind 2) and the complementary payroll (kind 1) of the month.
    p.SetTipoFolha(TTipoCalculoRH(4));
    EXPECT_EQ(p.GetVALSEGURADOS(), Currency(64));
    EXPECT_EQ(p.GetVALINSSPATCOL(), Currency(160));
    EXPECT_EQ(p.GetVALSALFAM(), Currency());
    p.SetTipoFolha(TTipoCalculoRH(8));
    EXPECT_EQ(p.GetVALSEGURADOS(), Currency(9));
    EXPECT_EQ(p.GetVALBCINSS(), Currency(100));

    // The employee filter: a list, one code, the multi-selection of this connection.
    p.SetTipoFolha(TTipoCalculoRH(1));
    const struct Filtro {
        const char* Texto;
        Currency Segurados;
    } filtros[] = {
        {"BDCODCOL in (1, 3)", Currency(150)},
        {"BDCODCOL = 2", Currency(50)},
        {"", Currency(200)},
        {"TEMP_FILTRO_COLCON_REL", Currency(50)},
        {"BDCODCOL in (select T.BDCODCOL from TEMP_FILTRO_COLCON_REL T where T.BDCOMP = 'EDCOLCON')", Currency(50)},
        {"BDCODCOL in (select BDCODCOL from TEMP_FILTRO_COLCON_REL)", Currency(50)},
    };
    // The multi-selection written through the context, as a host writes it: the parser reads on the
    // context's connection.
    k.Col->ExecSQL("insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) values ('EDCOLCON', 1, 2)", {});
    for (const Filtro& f : filtros) {
        SCOPED_TRACE(f.Texto);
        p.FColaboradores = f.Texto;
        EXPECT_EQ(p.GetVALSEGURADOS(), f.Segurados);
    }
    SQLGravado sql;
    p.FColaboradores = "BDCODCOL in (1, 3)";
    p.GetVALBCINSS();
    EXPECT_EQ(sql.Ultimo(), "select BDVALOR from KRHF_SPF_PROLAB_COLAB(1,'FOLHA.BDCODCOL in (1, 3)',202403,0,0)");
    // A sub-select of the filter names its own columns: only the filter's own level is qualified.
    p.FColaboradores = "BDCODCOL in (select T.BDCODCOL from TEMP_FILTRO_COLCON_REL T where T.BDCOMP = 'EDCOLCON')";
    p.GetVALBCINSS();
    EXPECT_EQ(sql.Ultimo(),
              "select BDVALOR from KRHF_SPF_PROLAB_COLAB(1,'FOLHA.BDCODCOL in (select T.BDCODCOL from "
              "TEMP_FILTRO_COLCON_REL T where T.BDCOMP = ''EDCOLCON'')',202403,0,0)");
    // Anything but codes is refused before it can change the statement.
    p.FColaboradores = "BDCODCOL = 1 or 1 = 1";
    try {
        p.GetVALSEGURADOS();
        ADD_FAILURE() << "the filter ran";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message.find("Filtro de empresa ou colaborador recusado"), std::string::npos) << e.Message;
    }
}

// The intermittent-work payrolls (on their own and split by service taker) are part of the
// month's normal payroll for the social-security values, as they are for the GPS.
TEST_F(ParserRHContribuicaoTest, SocialSecurityTotalsCountTheIntermittentPayrolls) {
    Script(Linhas({
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDINSSFN, BDBINSSFN) values "
        "(1, 1, 202403, 100, 1000)",
        "insert into KRHF_EMP_TFOLHAINT (BDCODEMP, BDCODCOL, BDREFFN, BDINSSFN, BDBINSSFN, BDINSS13FN, BDBINSS13FN) "
        "values (1, 2, 202403, 40, 500, 5, 50)",
        "insert into KRHF_EMP_TFOLHAINT (BDCODEMP, BDCODCOL, BDREFFN, BDINSSFN, BDBINSSFN) values "
        "(1, 2, 202402, 999, 9999)",
        "insert into KRHF_EMP_TFOLHATOMINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDINSSFT, BDBINSSFT, "
        "BDINSSFEFOLFT, BDBINSSFEFOLFT) values (1, 3, 202403, 1, 30, 300, 7, 70)",
    }));
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Carrega(k, 202403, 1));
    TParserFormulaRH& p = *k.Parser;
    p.FEmp = 1;
    p.SetTipoFolha(TTipoCalculoRH(1));
    // INSS 100 + (40 + 5) + (30 + 7) = 182 on the bases 1,000 + (500 + 50) + (300 + 70) = 1,920;
    // February's intermittent row is another month.
    EXPECT_EQ(p.GetVALSEGURADOS(), Currency(182));
    EXPECT_EQ(p.GetVALBCINSS(), Currency(1920));
    p.FColaboradores = "BDCODCOL = 2";
    EXPECT_EQ(p.GetVALSEGURADOS(), Currency(45));
    // The complementary payroll of the month holds none of them.
    p.FColaboradores = "";
    p.SetTipoFolha(TTipoCalculoRH(8));
    EXPECT_EQ(p.GetVALSEGURADOS(), Currency());
}

// The employee filter of the social-security totals is read, never run: only the documented
// shapes pass, with the employees they name; every other text is refused by the database with
// E_KRH_FILTRO_RECUSADO, whatever part of it looks like a filter.
TEST_F(ParserRHContribuicaoTest, SocialSecurityFilterAcceptsOnlyItsShapes) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    auto Le = [&](const std::string& prFiltro) {
        q->CommandText("select KRHF_FN_FILTRO_COLAB(" + QuotedStr(prFiltro) + ") R from RDB$DATABASE", 0);
        return q->FN("R").AsString();
    };
    const struct Aceito {
        std::string Texto, Lido;
    } aceitos[] = {
        {"", "*"},
        {" \t\r\n", "*"},
        {"BDCODCOL = 2", ",2,"},
        {"folha.bdcodcol=2", ",2,"},
        {"FOLHA.BDCODCOL in (1, 3)", ",1,3,"},
        {"(BDCODCOL in ( 007 ,3 ))", ",7,3,"},
        {"TEMP_FILTRO_COLCON_REL", "TEMP_FILTRO_COLCON_REL"},
        {"FOLHA.BDCODCOL in (select T.FOLHA.BDCODCOL from TEMP_FILTRO_COLCON_REL T where T.BDCOMP = 'EDCOL')",
         "TEMP_FILTRO_COLCON_REL"},
        {"BDCODCOL in (select FOLHA.BDCODCOL from TEMP_FILTRO_COLCON_REL)", "TEMP_FILTRO_COLCON_REL"},
        {"BDCODCOL in (select F.BDCODCOL from TEMP_FILTRO_COLCON_REL F where BDCOMP = 'ED COL_2')",
         "TEMP_FILTRO_COLCON_REL"},
    };
    for (const Aceito& a : aceitos) {
        SCOPED_TRACE(a.Texto);
        EXPECT_EQ(Le(a.Texto), a.Lido);
    }

    const std::string longo(7000, ' ');
    std::string lista = "BDCODCOL in (";
    for (int i = 0; i < 1500; ++i) lista += "1, ";
    const std::string recusados[] = {
        "drop table KRH_EMP_TCOLCON; FOLHA.BDCODCOL = 1",
        "1 = 1 or X.BDCODCOL = 1",
        "BDCODCOL = 1 or 1 = 1",
        "BDCODCOL = 1; delete from KRHF_EMP_TFOLHANORMAL",
        "BDCODCOL = 1 -- e o resto",
        "BDCODCOL = 1 /* e o resto */",
        "BDCODCOL /**/ = 1",
        "BDCODCOL = '1'",
        "BDCODCOL = 1 and X = 'a'",
        "FOLHA X.BDCODCOL = 1",
        "FOLHA . BDCODCOL = 1",
        "FOLHA. BDCODCOL = 1",
        "X.Y.BDCODCOL = 1",
        "\"FOLHA\".BDCODCOL = 1",
        "FOLHA-X.BDCODCOL = 1",
        "FOLHA;X.BDCODCOL = 1",
        "BDCODCOL in (1, 2) and BDCODCOL = 3",
        "BDCODCOL in (1, 2) or 1 = 1",
        "BDCODCOL in (1, 2))",
        "(BDCODCOL = 1) or (1 = 1)",
        "((BDCODCOL = 1))",
        "(BDCODCOL = 1",
        "()",
        "BDCODCOL in (1,,2)",
        "BDCODCOL in ()",
        "BDCODCOL in (1,)",
        "BDCODCOL = -1",
        "BDCODCOL = 1.5",
        "BDCODCOL = 1e3",
        "BDCODCOL = 1234567890123456789",
        "BDCODCOL",
        "FOLHA.BDCODCOL",
        "BDCODCOL <> 1",
        "BDCODCOL in (select BDCODCOL from KRH_EMP_TCOLCON)",
        "BDCODCOL in (select BDCODCOL from TEMP_FILTRO_COLCON_REL) or 1 = 1",
        "BDCODCOL in (select BDCODCOL from TEMP_FILTRO_COLCON_REL where BDCOMP = 'X' or 1 = 1)",
        "BDCODCOL in (select BDCODCOL from TEMP_FILTRO_COLCON_REL where BDCOMP = 'X' or '1' = '1')",
        "BDCODCOL in (select BDCODCOL from TEMP_FILTRO_COLCON_REL where BDCOMP = 'X;Y')",
        "BDCODCOL in (select BDCODCOL from TEMP_FILTRO_COLCON_REL where BDCOMP = 'X)",
        "BDCODCOL in (select A.B.C.BDCODCOL from TEMP_FILTRO_COLCON_REL)",
        "TEMP_FILTRO_COLCON_REL; drop table KRH_EMP_TCOLCON",
        "drop table KRH_EMP_TCOLCON; TEMP_FILTRO_COLCON_REL",
        "TEMP_FILTRO_COLCON_REL or 1 = 1",
        "\xD0\x92" "DCODCOL = 1",              // a Cyrillic capital VE for the B
        "BDCODCOL \xEF\xBC\x9D 1",             // a full-width equals sign
        "BDCODCOL = \xEF\xBC\x91",             // a full-width digit one
        "BDCODCOL = 1\xC2\xA0or 1 = 1",        // a no-break space
        "BDCODCOL = 1" + longo + "or 1 = 1",
        lista + "1) or 1 = 1",
    };
    for (const std::string& r : recusados) {
        SCOPED_TRACE(r.substr(0, 80));
        try {
            const std::string lido = Le(r);
            ADD_FAILURE() << "read as " << lido;
        } catch (const EFBError& e) {
            // The procedure's refusal in its own words; its name and the engine's text stay for a log.
            EXPECT_EQ(e.Message, "Filtro de empresa ou colaborador recusado: só são aceitas condições sobre códigos "
                                 "montadas pelo sistema.");
            EXPECT_EQ(e.ExceptionName, "E_KRH_FILTRO_RECUSADO");
            EXPECT_NE(e.EngineMessage.find("E_KRH_FILTRO_RECUSADO"), std::string::npos) << e.EngineMessage;
        }
    }

    // Through a procedure: the issue's two examples no longer read as employee 1.
    Script({"insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDINSSFN, BDBINSSFN) values "
            "(1, 1, 202403, 100, 1000)"});
    for (const char* f : {"drop table KRH_EMP_TCOLCON; FOLHA.BDCODCOL = 1", "1 = 1 or X.BDCODCOL = 1"}) {
        SCOPED_TRACE(f);
        EXPECT_THROW(q->CommandText("select BDVALOR from KRHF_SPF_SEGURADOS(1, " + QuotedStr(f) + ", 202403, 0)", 0),
                     Exception);
    }
    q->CommandText("select BDVALOR from KRHF_SPF_SEGURADOS(1, 'FOLHA.BDCODCOL = 1', 202403, 0)", 0);
    EXPECT_EQ(q->FN("BDVALOR").AsCurrency(), Currency(100));
}
