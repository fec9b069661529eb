// Vacations by competence month, the calculation procedures' record and the collective vacations
// with their deletion around entry locks.
#include <gtest/gtest.h>

#include "framework/uInconsistencias_QEV.h"
#include "vacations/FeriasTest.h"
#include "vacations/uFeriasRefDBMGR.h"
#include "vacations/uKRH_EMP_TFERIAS_COLETIVASDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {
// Company and employee are fixed at 1, so a row joins only to a vacation of that employee with the
// same acquisition start (written month first) and the same code. The month is a yyyymm number.
std::string Mes(const std::string& ini, int cod, int ref, int dias) {
    return "insert into KRH_EMP_TFERIASREF (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFFE, BDDIASFERFE) values "
           "(1, 1, '" + ini + "', " + IntToStr(cod) + ", " + IntToStr(ref) + ", " + IntToStr(dias) + ")";
}
// No column list is given, so the values depend on the column order of the table. The days come as
// text and go in unquoted, which lets "10.5" arrive with its decimal point; the end of the
// vacation is left null.
std::string Coletiva(int col, const std::string& ini, const std::string& dias) {
    return "insert into KRH_EMP_TFERIAS_COLETIVAS values (1, " + IntToStr(col) + ", '01/01/2023', 1, '" + ini + "', " +
           dias + ", null)";
}
}  // namespace

// Adds nothing to the base fixture; it only gives these tests a suite name of their own.
class MesesFeriasTest : public FeriasTest {};

TEST_F(MesesFeriasTest, MonthRowsOfACalculation) {
    LinhaFerias a, b;
    a.Ini = "03/01/2023"; a.Fim = "02/29/2024"; a.Pag = "03/28/2024";
    a.Extra = ", BDREFINIFE, BDREFFIMFE"; a.ExtraVal = ", 202401, 202403";
    // The second vacation keeps the acquisition period of the first and differs in code, payment
    // date and month range. Vacation 1 runs over 202401 to 202403 and vacation 2 over 202401 to
    // 202402, which is what the row counts below rest on.
    b = a; b.Cod = 2; b.Pag = "02/10/2024"; b.ExtraVal = ", 202401, 202402";
    Script({a.Sql(), b.Sql(), Mes("03/01/2023", 1, 202401, 10), Mes("03/01/2023", 1, 202402, 29),
            Mes("03/01/2023", 1, 202403, 5), Mes("03/01/2023", 2, 202401, 20), Mes("03/01/2023", 2, 202402, 10)});
    TComponent owner;
    TFeriasRefMGR* r = TFeriasRefMGR::CreateMgr(&owner, false);
    EXPECT_EQ(r->GetTypePost(), tpFirst0);
    EXPECT_EQ(TFeriasRefMGR::CreateMgr(&owner, true)->GetTypePost(), tpTable);
    // The text ends in a blank and is compared exactly, so the unfiltered case expects that
    // trailing blank and the filtered ones two blanks before "where".
    const std::string base =
        "select RFER.* from KRH_EMP_TFERIASREF RFER join KRH_EMP_TFERIAS FER on (FER.BDCODEMP = RFER.BDCODEMP and "
        "FER.BDCODCOL = RFER.BDCODCOL and FER.BDINIPERAQUISFE = RFER.BDINIPERAQUISFE and FER.BDCODFE = RFER.BDCODFE) ";
    struct Caso {
        std::string Emp, Col;
        int Ref;
        std::string Sql;
        // For 202402 the four rows are the February row of each vacation plus January and March of
        // vacation 1, since 202401 < 202402 < 202403. Vacation 2 ends in 202402, which is not
        // greater than the month, so its January row stays out.
        int Linhas;
    } casos[] = {
        {"", "", 0, base, 5},
        {"bdcodemp = 1", "bdcodcol = 1", 202402,
         base + " where RFER.BDCODEMP = 1 and RFER.BDCODCOL = 1 and ((RFER.BDREFFE = 202402) or ((FER.BDREFINIFE < "
                "202402) and (FER.BDREFFIMFE > 202402)))",
         4},
        {"", "BdCodCol in (select T.BDCODCOL from TEMP_FILTRO_COLCON_REL T)", 0,
         base + " where RFER.BdCodCol in (select T.BDCODCOL from TEMP_FILTRO_COLCON_REL T)", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Sql);
        // A recorder made anew for each case keeps at(0) pointing at the first statement of that
        // case and not of an earlier one.
        SQLGravado sql;
        r->Select_Calc(c.Emp, c.Col, c.Ref);
        EXPECT_EQ(r->RecordCount(), c.Linhas);
        EXPECT_EQ(sql.Textos().at(0), c.Sql);
    }

    SQLGravado sql;
    // The month comes from the payment date cast to text: characters 1 to 4 and 6 to 7 of
    // 2024-03-28 give 202403. Vacation 2, paid in February, therefore drops out.
    r->Select_CalcPorRefPagto("BDCODEMP = 1", "", 202403);
    EXPECT_EQ(sql.Ultimo(),
              "select X.BDCODEMP, X.BDCODCOL, X.BDINIPERAQUISFE, X.BDCODFE, X.BDREFFE, X.BDDIASFERFE, X.BDDIASABOFE, "
              "X.BDDIASSINDFE, X.BDDIASLICFE, X.BDBASEINSSRFE, X.BDALIQINSSRFE, X.BDVALORINSSRFE, X.BDBASEIRRFE, "
              "X.BDALIQIRRFE, X.BDVALORIRRFE, X.BDDIASFERDOBRFE, X.BDDIASABODOBRFE, X.BDBASEIROUTRFE, X.BDVALORIROUTRFE, "
              "X.BDDEPIRRFE, Y.BDDATAPAGFE from KRH_EMP_TFERIASREF X left outer join KRH_EMP_TFERIAS Y on (Y.BDCODEMP = "
              "X.BDCODEMP and Y.BDCODCOL = X.BDCODCOL and Y.BDINIPERAQUISFE = X.BDINIPERAQUISFE and Y.BDCODFE = "
              "X.BDCODFE) where X.BDCODEMP = 1 and CAST((SUBSTRING((CAST(Y.BDDATAPAGFE as VARCHAR(10))) from 1 for 4)||"
              "SUBSTRING((CAST(Y.BDDATAPAGFE as VARCHAR(10))) from 6 for 2)) as INTEGER) = 202403");
    EXPECT_EQ(r->RecordCount(), 3);   // the rows of the vacation paid in March, whatever their months

    // Each filter is prefixed with FER. and passed to the procedure as quoted text; an empty
    // filter, as in the next select, becomes null.
    r->Select_Provisao("BDCODEMP = 1", "BDCODCOL = 1", 202402);
    EXPECT_EQ(sql.Ultimo(), "select * from SP_FERIAS_PROVISAO_REF('FER.BDCODEMP = 1', 'FER.BDCODCOL = 1', 202402)");
    EXPECT_EQ(r->RecordCount(), 4);   // February's rows and every row of the vacation running through it
    r->Select_Verbas_Provisao("", "", 202402);
    EXPECT_EQ(sql.Ultimo(), "select * from SP_FERIAS_PROVISAO(null, null, 202402)");
    EXPECT_TRUE(r->IsEmpty());
    // Opens the table on a null company, which brings none of the five stored rows.
    r->PrepareGravacao();
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_EMP_TFERIASREF where BDCODEMP is null");

    TSPFeriasMGR* s = TSPFeriasMGR::CreateMgr(&owner);
    // The two numbers are turned into conditions and the empty dates into nulls, whereas
    // SelectCalc below passes its four texts on as plain quoted values.
    s->SelectProcessoCalculo(1, 1, "", "");
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_SP_DADOS_FERIAS('BDCODEMP = 1', 'BDCODCOL = 1', null, null) order by "
                            "BDINIPERAQUISFE DESC, BDCODFE");
    EXPECT_EQ(s->RecordCount(), 2);
    s->SelectCalc("1", "1", "02/01/2024", "02/29/2024");
    EXPECT_EQ(sql.Ultimo(), "select * from KRHF_SP_CONS_CALC_FERIAS('1','1','02/01/2024','02/29/2024')");
    EXPECT_TRUE(s->SearchCalculo(1, 1));
    EXPECT_FALSE(s->GetIGNVALVFEBOOL());
}

TEST_F(MesesFeriasTest, DeletingCollectiveVacationsLeavesTheLockedDates) {
    // Employees 7 and 9 start on 20 December, outside the lock; employee 3 starts on 26 December,
    // the first locked day.
    Script({Coletiva(7, "12/20/2023", "10"), Coletiva(9, "12/20/2023", "10.5"), Coletiva(3, "12/26/2023", "5"),
            "insert into TBLOQUEIO_LANCAMENTOS values (1, 1, 'frCalculoIndividualFerias', '12/26/2023', '12/31/2023')"});
    TComponent owner;
    TKRH_EMP_TFERIAS_COLETIVASMGR* c = TKRH_EMP_TFERIAS_COLETIVASMGR::CreateMgr(&owner, true);
    SQLGravado sql;
    // An empty filter returns before any SQL is sent, so it cannot empty the table, and on this
    // path the error list may be null.
    EXPECT_EQ(c->ExcluirWhere("", nullptr), "");
    EXPECT_TRUE(sql.Textos().empty());

    TInconsistencias_QEV erros;
    // The result names the employees whose rows were deleted. Employee 3 is missing from it and
    // shows up as the single entry in the error list instead.
    EXPECT_EQ(c->ExcluirWhere(" where bdcodemp = 1 and bdinifer >= '12/20/2023'", &erros), "7, 9");
    std::vector<std::string> textos = sql.Textos();
    EXPECT_EQ(textos.front(),
              "select bdcodemp, bdcodcol, bdinifer, bdqtddias, bdfimfer from krh_emp_tferias_coletivas  where bdcodemp = 1 "
              "and bdinifer >= '12/20/2023'");
    // The half day reaches the deletion with a decimal point (employee 9's row is gone).
    ASSERT_EQ(erros.Count(), 1);
    TSQLMGRDoPool q;
    q->CommandText("select BDCODCOL from KRH_EMP_TFERIAS_COLETIVAS", 0);
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FN("BDCODCOL").AsInteger(), 3);

    // Three rows of one locked day: the lock is asked once and one error is reported.
    Script({Coletiva(4, "12/26/2023", "5"), Coletiva(5, "12/26/2023", "5")});
    TInconsistencias_QEV erros2;
    // Clears the statements of the first deletion, so that the count below covers the second call
    // alone.
    sql.Limpa();
    EXPECT_EQ(c->ExcluirWhere(" where bdinifer = '12/26/2023'", &erros2), "");
    EXPECT_EQ(erros2.Count(), 1);
    int perguntas = 0;
    // The comparison adds 0 or 1, so a statement counts once however often it names the table.
    for (const std::string& t : sql.Textos()) perguntas += t.find("TBLOQUEIO_LANCAMENTOS") != std::string::npos;
    EXPECT_EQ(perguntas, 1);

    sql.Limpa();
    // Works only because employee 3's row outlived both deletions; its 5 days are read back below.
    c->Select_PeriodoAquisitivo(1, 3, D(2023, 1, 1), 1);
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_EMP_TFERIAS_COLETIVAS where BDCODEMP = 1 and BDCODCOL = 3 and "
                            "BDINIPERAQUISFE = '01/01/2023' and BDCODFE = 1");
    EXPECT_EQ(c->GetQTDDIAS(), Currency(5));
}
