// Notice days (service time around 13/10/2011, the company's first-year setting, the 60-day cap,
// union rules holding and failing), the union floor wage, the social-security statements, ages and
// service times of the HR parser, on a month loaded the way the payroll loads it.
#include <gtest/gtest.h>

#include "calc/uEmpCalc.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"
#include "leaves/LeavesTest.h"
#include "parser/uListaFormulaCalc.h"
#include "parser/uParserRH.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

class TContextoComParser : public TRHCOLAB_CONTR {
public:
    using TRHCOLAB_CONTR::TRHCOLAB_CONTR;
    TParserFormulaQEV* GetParser() override { return new TParserFormulaRH(nullptr); }
};

std::string Colab(int col, const std::string& adm, const std::string& nasc, const std::string& adic) {
    return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDDATANASCCOL, BDDATAADICCOL) "
           "values (1, " + std::to_string(col) + ", 0, '" + adm + "', " + nasc + ", " + adic + ")";
}
std::string Vinculo(int col, int sind) {
    return "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, " +
           std::to_string(col) + ", 200001, " + std::to_string(sind) + ")";
}
std::string Regra(int sind, int item, const std::string& cond, int dias) {
    return "insert into KRH_BASE_TSIND_AVPREV (BDCODSINTRAB, BDITEMSAV, BDDESCSAV, BDCONDSAV, BDDIASAVPRESAV) values (" +
           std::to_string(sind) + ", " + std::to_string(item) + ", 'Regra', '" + cond + "', " + std::to_string(dias) +
           ")";
}

}  // namespace

class ParserRHAvisoTest : public DbTest {
protected:
    void SetUp() override {
        // Employees 1 and 3 admitted 01/03/2010, employee 2 on 01/01/1990, employee 4 on the last
        // day of March 2024. Union 6 has no notice rules; union 5 grants 45 days by a rule that
        // holds, 60 by one that does not, and has a rule that cannot be evaluated; union 7
        // grants 20.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDFECHAMESEMP) values (1, 'Empresa', 31)",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (1, 200001)",
                "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDFECHAMESEMP, BDANOSAVPREVIOIND, "
                "BDPERCLIMIDESCPAR) values (1, 200001, 31, 1, 35)",
                Colab(1, "03/01/2010", "'05/20/1980'", "'03/15/2014'"), Colab(2, "01/01/1990", "null", "null"),
                Colab(3, "03/01/2010", "null", "null"), Colab(4, "03/31/2024", "'04/01/2000'", "null"),
                Colab(5, "03/01/2010", "null", "null"), Vinculo(1, 6), Vinculo(2, 6), Vinculo(3, 5), Vinculo(4, 6),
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
        SetDialogTestMode(true);
        LimpaDialogosRegistrados();
    }
    void TearDown() override {
        Script({"delete from KRH_EMP_TCOLCON", "delete from KRH_EMP_TCOL_VINC", "delete from KRH_EMP_TCOL_VINCDIA",
                "delete from KRHF_BASE_TEMPCALC", "delete from TEMPRESAS_REF", "delete from TEMPRESAS",
                "delete from KRH_BASE_TSINDTRAB", "delete from KRH_BASE_TSINDTREF", "delete from KRH_BASE_TPISOSSIND",
                "delete from KRH_BASE_TSIND_AVPREV"});
        LimpaDialogosRegistrados();
    }

    // The month of March 2024 loaded with its parser bound, standing on the employee.
    struct Calculo {
        TComponent Dono;
        TRHCOLAB_CONTR* Col = nullptr;
        TParserFormulaRH* Parser = nullptr;
    };
    void Carrega(Calculo& k, int prCol) {
        k.Col = TRHCOLAB_CONTR::CreateCalc<TContextoComParser>(&k.Dono);
        TTabelasCalculo tab;
        TParCalculo par;
        par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
        k.Col->Select_Calc(&k.Dono, 202403, "BDCODEMP = 1", "", "", "", "", "", &tab, &par, "", "", false, false,
                           nullptr, 0);
        ASSERT_TRUE(k.Col->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(prCol)}));
        k.Parser = dynamic_cast<TParserFormulaRH*>(k.Col->Parser());
        ASSERT_NE(k.Parser, nullptr);
    }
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
        Carrega(k, c.Col);
        if (HasFatalFailure()) return;
        EXPECT_EQ(k.Parser->GetDiasAvisoPrevio(c.Iniciativa, c.Fim), c.Dias);
    }
}

TEST_F(ParserRHAvisoTest, AFailingUnionRuleIsReportedAndSkipped) {
    Calculo k;
    Carrega(k, 3);
    if (HasFatalFailure()) return;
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
    EXPECT_EQ(k.Parser->Execute("diasavisoprevio", 1, "202403", "", "", 0, "", nullptr).AsInteger(), 0);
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
        Carrega(k, c.Col);
        if (HasFatalFailure()) return;
        EXPECT_EQ(k.Parser->Execute("pisosalarial", 1, "202403", "", "", 0, "", nullptr).AsCurrency(), c.Piso);
        int pos;
        EXPECT_TRUE(k.Parser->FListaForm->FormulaCalculada(202403, "pisosalarial", pos, nullptr, 0, 0));
        // Another competence has no fallback to the general floor.
        if (c.Col == 1) EXPECT_EQ(k.Parser->PisoSalarial(202402), Currency());
    }
}

TEST_F(ParserRHAvisoTest, AgesServiceTimesAndPercentages) {
    Calculo k;
    Carrega(k, 1);
    if (HasFatalFailure()) return;
    TParserFormulaRH& p = *k.Parser;
    auto Avalia = [&](const std::string& f) { return p.Execute(f, 1, "202403", "", "", 0, "", nullptr); };
    // Ages and service times travel as SmallInt.
    Variant idade;
    TArgs semArgs;
    ASSERT_TRUE(p.GetValue(TParserIdent("idade"), idade, semArgs));
    EXPECT_EQ(idade.VarType(), varSmallint);
    EXPECT_EQ(idade.AsInteger(), 43);
    EXPECT_EQ(Avalia("temposerv").AsInteger(), 14);
    EXPECT_EQ(Avalia("tempoadic").AsInteger(), 10);
    EXPECT_EQ(Avalia("temposervmeses").AsInteger(), 169);
    EXPECT_EQ(Avalia("temposervdias").AsInteger(), int(EncodeDate(2024, 3, 31).Val - EncodeDate(2010, 3, 1).Val) + 1);
    EXPECT_EQ(Avalia("anosdecorridos").AsInteger(), 14);
    EXPECT_EQ(Avalia("anosdecorridos('01/01/2000')").AsInteger(), 24);
    EXPECT_EQ(Avalia("anosdecorridos('01/01/2000', '31/12/2010')").AsInteger(), 10);
    EXPECT_EQ(Avalia("PercLimiDescPar").AsCurrency(), Currency(35));
    EXPECT_EQ(Avalia("PercGorj").AsCurrency(), Currency());

    // Admitted on the competence's last day: one day of service; no additional-pay date: 0.
    Calculo k4;
    Carrega(k4, 4);
    if (HasFatalFailure()) return;
    EXPECT_EQ(k4.Parser->TempoServDias(), 1);
    EXPECT_EQ(k4.Parser->TempoAdic(), 0);
    EXPECT_EQ(k4.Parser->Idade(), 23);
}

TEST_F(ParserRHAvisoTest, SocialSecurityStatementsAndThePayrollKind) {
    Calculo k;
    Carrega(k, 1);
    if (HasFatalFailure()) return;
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
    EXPECT_THROW(p.GetVALSALFAM(), std::exception);   // the procedure is the database's own
    ASSERT_FALSE(sql.Textos().empty());
    EXPECT_EQ(sql.Textos().back(),
              "select BDVALOR from KRHF_SPF_SALFAM(1,'FOLHA.BDCODCOL in (1,2) and X = ''a''',202403,2)");
    // The values without a procedure are 0 and stored under their name.
    EXPECT_EQ(p.Execute("VALTERCOUTROS", 1, "202403", "", "", 0, "", nullptr).AsCurrency(), Currency());
    int pos;
    EXPECT_TRUE(p.FListaForm->FormulaCalculada(202403, "VALTERCOUTROS", pos, nullptr, 0, 0));
}

TEST_F(ParserRHAvisoTest, YearsInJobFunctions) {
    Calculo k;
    Carrega(k, 3);
    if (HasFatalFailure()) return;
    TParserFormulaRH& p = *k.Parser;
    EXPECT_EQ(p.GetSQLTempoFuncao(),
              "select V.BDCODEMP, V.BDCODCOL, V.BDCODPLAFUC, V.BDCODTFUC, min(V.BDDATACOL) BDDATACOL "
              "from KRH_EMP_TCOL_VINCDIA V where V.BDCODEMP = 1 and V.BDCODCOL = 3 and V.BDDATACOL <= '03/01/2024' "
              "group by V.BDCODEMP, V.BDCODCOL, V.BDCODPLAFUC, V.BDCODTFUC order by V.BDCODEMP, V.BDCODCOL, 5");
    int pos;
    // Another function: 0, not stored.
    EXPECT_EQ(p.Execute("tempofunc(11)", 1, "202403", "", "", 0, "", nullptr).AsInteger(), 0);
    EXPECT_FALSE(p.FListaForm->FormulaCalculada(202403, "tempofunc", pos, nullptr, 0, 0));
    // Function 10 since 01/03/2010: fourteen whole years, stored.
    EXPECT_EQ(p.Execute("tempofunc(10)", 1, "202403", "", "", 0, "", nullptr).AsInteger(), 14);
    EXPECT_TRUE(p.FListaForm->FormulaCalculada(202403, "tempofunc", pos, nullptr, 0, 0));

    // No history on or before the month's first day: 0.
    Calculo k1;
    Carrega(k1, 1);
    if (HasFatalFailure()) return;
    EXPECT_EQ(k1.Parser->GetTempoFuncao(TArgs{10}), 0);
}
