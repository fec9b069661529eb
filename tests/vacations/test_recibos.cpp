// The vacation receipt dataset of both operations: the statement compared, and run on a vacation
// enjoyed from 15/07/2024 and paid on 28/06/2024 whose employee changed bank account in July.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/SysUtils.h"
#include "vacations/FeriasTest.h"
#include "vacations/uFeriasDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Seeds one employee with one vacation, one earning and one deduction, and two bank accounts that
// start in consecutive months, so that the account found on the receipt tells which month the
// statement used.
class RecibosFeriasTest : public FeriasTest {
protected:
    // The base fixture is set up first and torn down last, so the rows added here live entirely
    // within its lifetime.
    void SetUp() override {
        FeriasTest::SetUp();
        // Dates are texts with the month first, as in the SQL literals. 15 July to 13 August is 17
        // days plus 13, which matches the 30 in Gozo.
        LinhaFerias f;
        f.Ini = "01/01/2023";
        f.Fim = "12/31/2023";
        f.GozoIni = "07/15/2024";
        f.GozoFim = "08/13/2024";
        f.Pag = "06/28/2024";
        f.Gozo = "30";
        // Pay item 1 has type 0 and value 4000, the earning; item 2 has type 1 and value 350, the
        // deduction. The cost centre type 5 in KRHF_EMP_TPREPFN is what the tests filter by, and
        // the two INSS brackets let the ceiling be told from the lowest bracket.
        Script({Colaborador(1, 1, "01/01/2023"), f.Sql(),
                "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (1, 'Férias')",
                "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (2, 'INSS férias')",
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (1, 200001, 0)",
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (2, 200001, 1)",
                "insert into KRHF_EMP_TVERBAFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDCODVER, BDVALVFE) "
                "values (1, 1, '01/01/2023', 1, 1, 4000)",
                "insert into KRHF_EMP_TVERBAFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDCODVER, BDVALVFE) "
                "values (1, 1, '01/01/2023', 1, 2, 350)",
                "insert into TBANCOS (BDCODBAN, BDNOMBAN) values (1, 'Banco Junho')",
                "insert into TBANCOS (BDCODBAN, BDNOMBAN) values (2, 'Banco Julho')",
                "insert into KRHF_EMP_TCOLCON_BANCO (BDCODEMP, BDCODCOL, BDREFCOL, BDCODBAN) values (1, 1, 202406, 1)",
                "insert into KRHF_EMP_TCOLCON_BANCO (BDCODEMP, BDCODCOL, BDREFCOL, BDCODBAN) values (1, 1, 202407, 2)",
                "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODTPCC, BDDATAENTRADA) values "
                "(1, 1, 1, 5, '01/01/2023')",
                "insert into KRHF_TABELAS_TINSSFAIXAS (BDCODINSS, BDREFINSS, BDORDEM, BDFAIXAINSS) values "
                "(1, 202401, 1, 1412)",
                "insert into KRHF_TABELAS_TINSSFAIXAS (BDCODINSS, BDREFINSS, BDORDEM, BDFAIXAINSS) values "
                "(1, 202401, 4, 7786.02)"});
    }
    void TearDown() override {
        // The deletes carry no condition, so each listed table is emptied completely, not just of
        // the rows added in SetUp.
        Script({"delete from KRHF_EMP_TVERBAFE", "delete from KRHF_EMP_TVERBARFE", "delete from KRH_BASE_TVERBAS", "delete from TBANCOS", "delete from KRHF_EMP_TCOLCON_BANCO",
                "delete from KRHF_EMP_TPREPFN", "delete from KRHF_TABELAS_TINSSFAIXAS"});
        FeriasTest::TearDown();
    }
    // Hands ownership to the caller, so the manager is freed even when a failed ASSERT leaves the
    // test early.
    static std::unique_ptr<TFeriasMGR> Mgr() {
        return std::unique_ptr<TFeriasMGR>(TFeriasMGR::CreateMgr(nullptr, false));
    }
};

// Columns common to both operations. The statement is compared character by character, so uneven
// spacing, such as the run of blanks before the first join, is part of the expectation.
const std::string kCabecalho =
    "select FER.*, PF.BDCODTPCC, case when TRIM(coalesce(CCCAD.BDNOMETOM, '')) = '' then CC.BDNOMCTA else "
    "CCCAD.BDNOMETOM end BDNOMTOM, (select first 1 TXTMS.BDTXTMEN from KRH_BASE_TMENSAGENS TXTMS    left outer join "
    "KRH_EMP_TLANMENSAGENS MSG on (MSG.BDCODEMP = FER.BDCODEMP and MSG.BDCODCOL = FER.BDCODCOL and MSG.BDREFLAN = "
    "FER.BDREFERENCIA and MSG.BDTIPOFOLHA = 1) WHERE TXTMS.BDCODMEN = MSG.BDCODMEN) BDTXTMEN, FGTS.BDCATEGORIACOL, "
    "FGTS.BDCATEGORIAESOCIAL, BANCO.BDREFCOL, BANCO.BDCODBAN, BANCO.BDCODAG, BANCO.BDCTADEPCOL, "
    "BANCO.BDDIGCTADEPCOL, BAN.BDNOMBAN, AG.BDCODAGBAN,AG.BDCODAGBANDV";
// Kept apart from the header because the ceiling column, when there is one, stands between the
// two.
const std::string kFolgas =
    ", TQHO.BDFOLGASALTERNADAS,TQHO.BDDOMINGOFA,TQHO.BDSEGUNDAFA,TQHO.BDTERCAFA,TQHO.BDQUARTAFA,TQHO.BDQUINTAFA,"
    "TQHO.BDSEXTAFA,TQHO.BDSABADOFA, TQHO.BDALTERAORDEMFOLGA ";
// prMesConta limits the bank account: the join takes the latest account month not after it. With
// the seeded rows 202406 finds bank 1 and 202407 finds bank 2. The joins are all outer, so a
// missing bank, branch or cost centre does not by itself remove a receipt line.
std::string Juncoes(const std::string& prMesConta) {
    return "left outer join KRHF_EMP_TPREPFN PF on (PF.BDCODEMP = FER.BDCODEMP and PF.BDCODCOL = FER.BDCODCOL and "
           "PF.BDORDEM = FER.BDORDEM) left outer join CENTROS_TPCC CC on (CC.BDCODCENTRO = PF.BDCODCENTRO and "
           "CC.BDCODTPCC = PF.BDCODTPCC) left outer join KRH_BASE_TCUSTOM CCCAD on (CCCAD.BDCODCENTRO = "
           "PF.BDCODCENTRO and CCCAD.BDCODTPCC = PF.BDCODTPCC) left outer join VW_KRHF_EMP_TCOLCON_FGTSGPS FGTS on "
           "(FGTS.BDCODEMP = FER.BDCODEMP and FGTS.BDCODCOL = FER.BDCODCOL) left outer join KRHF_EMP_TCOLCON_BANCO "
           "BANCO on (BANCO.BDCODEMP = FER.BDCODEMP and BANCO.BDCODCOL = FER.BDCODCOL and BANCO.BDREFCOL = (select "
           "max(BDREFCOL) BDREFCOL from KRHF_EMP_TCOLCON_BANCO where BDREFCOL <= " +
           prMesConta +
           " and BDCODEMP = FER.BDCODEMP and BDCODCOL = FER.BDCODCOL)) left outer join TBANCOS BAN on (BAN.BDCODBAN "
           "= BANCO.BDCODBAN) left outer join TBANCOS_AG AG on (AG.BDCODBAN = BANCO.BDCODBAN and AG.BDCODAG = "
           "BANCO.BDCODAG) left outer join KRH_BASE_TQH TQHO on (TQHO.BDCODQH = FER.BDCODQH) and (TQHO.BDCODPQUA = "
           "FER.BDCODPQUA) ";
}

}  // namespace

// Same arguments for both operations, so the differences between the two statements come from the
// operations themselves. Payment in June and enjoyment in July make it visible which of the two
// months each part uses.
TEST_F(RecibosFeriasTest, EnjoymentInJulyPaidInJuneInBothOperations) {
    auto m = Mgr();
    ASSERT_TRUE(m->GetImpressaoReciboFerias("BDCODEMP = 1", "BDCODCOL = 1", 0, 0, 0, 5, 0, 0, "'07/15/2024'", "NULL",
                                            D(2023, 1, 1), tcvDescontos, false, true, D(2024, 6, 28)));
    // 202406 comes from the payment day and 07/31/2024 is the last day of the enjoyment month.
    // tcvDescontos becomes the 1 before 202406, and cost centre type 5 appears both as an argument
    // of the procedure and in the final where.
    EXPECT_EQ(m->GetCommandText(),
              kCabecalho + ", fer.bdtipoescala  , (select max(BDFAIXAINSS) from SP_KRHF_GETTABELAINSS (null, 202406)) "
                           "BDTETOINSS " +
                  kFolgas +
                  "from KRHF_SP_RECIBO_FERIAS('BDCODEMP = 1', 'BDCODCOL = 1', 0, 0, 0, 5, 0, '07/15/2024', NULL, "
                  "'01/01/2023', 0, 1, 202406, '07/31/2024',0,1,2200) FER " +
                  Juncoes("202406") + " where PF.bdcodtpcc = 5");
    // The deduction alone, the account in force in June, the ceiling of June.
    EXPECT_EQ(m->FN("BDCODVER").AsInteger(), 2);
    // The July account already exists in the table, but the limit of 202406 leaves it out.
    EXPECT_EQ(m->FN("BDCODBAN").AsInteger(), 1);
    // The larger of the two seeded brackets. They are stored under 202401, so the table of January
    // still answers for June.
    EXPECT_EQ(m->FN("BDTETOINSS").AsCurrency(), Currency(7786.02));
    EXPECT_EQ(m->FN("BDREFERENCIA").AsInteger(), 202406);

    ASSERT_TRUE(m->GetImpressaoReciboFeriasNovo("BDCODEMP = 1", "BDCODCOL = 1", 0, 0, 0, 5, 0, 0, "'07/15/2024'",
                                                "NULL", D(2023, 1, 1), tcvDescontos, false, true, D(2024, 6, 28)));
    // Against the older statement, this one has no fer.bdtipoescala column and no final where,
    // ends the procedure's arguments differently, and joins the account by 202407. The ceiling
    // still follows the payment month, 202406.
    EXPECT_EQ(m->GetCommandText(),
              kCabecalho + "  , (select max(BDFAIXAINSS) from SP_KRHF_GETTABELAINSS (null, 202406)) BDTETOINSS " +
                  kFolgas +
                  "from KRHF_SP_RECIBO_FERIAS('BDCODEMP = 1', 'BDCODCOL = 1', 0, 0, 0, 5, 0, '07/15/2024', NULL, "
                  "'01/01/2023', 0, 1, 202406, '07/31/2024',0,0, 2200,1) FER " +
                  Juncoes("202407"));
    // The newer one joins the account in force in the vacation month.
    EXPECT_EQ(m->FN("BDCODBAN").AsInteger(), 2);
}

// With NULL for the enjoyment days and zero for the payment, the only date left is 1 January 2023,
// which gives both 202301 and the month end 01/31/2023.
TEST_F(RecibosFeriasTest, WithoutEnjoymentDayOrPaymentBothMonthsAreTheAcquisitionStart) {
    auto m = Mgr();
    // Every pay item: NULL in the older operation, 2 in the newer; no ceiling column.
    ASSERT_TRUE(m->GetImpressaoReciboFerias("BDCODEMP = 1", "", 1, 0, 0, 0, 0, 0, "NULL", "NULL", D(2023, 1, 1),
                                            tcvTodos, false, false, 0));
    const std::string t = m->GetCommandText();
    // Only the procedure call is searched for, since the test above already compares the full
    // text. NULL goes in without quotes, unlike a date.
    EXPECT_NE(t.find("KRHF_SP_RECIBO_FERIAS('BDCODEMP = 1', '', 1, 0, 0, 0, 0, NULL, NULL, '01/01/2023', 0, NULL, "
                     "202301, '01/31/2023',0,0,2200) FER "),
              std::string::npos);
    EXPECT_EQ(t.find("BDTETOINSS"), std::string::npos);
    // Cost centre type 0 means no filter, so the where is left out altogether.
    EXPECT_EQ(t.find(" where PF.bdcodtpcc"), std::string::npos);
    int wLinhas = 0;
    for (m->First(); !m->Eof(); m->Next()) ++wLinhas;
    // The earning and the deduction, one line each; the previous test got the deduction alone.
    EXPECT_EQ(wLinhas, 2);
    ASSERT_TRUE(m->GetImpressaoReciboFeriasNovo("BDCODEMP = 1", "", 1, 0, 0, 0, 0, 0, "NULL", "NULL", D(2023, 1, 1),
                                                tcvTodos, false, false, 0));
    EXPECT_NE(m->GetCommandText().find("'01/01/2023', 0, 2, 202301, '01/31/2023',0,0, 2200,1) FER "),
              std::string::npos);
    // Earnings only; a cost centre the employee is not in leaves the receipt empty.
    EXPECT_FALSE(m->GetImpressaoReciboFerias("BDCODEMP = 1", "", 1, 0, 0, 4, 0, 0, "NULL", "NULL", D(2023, 1, 1),
                                             tcvProventos, false, false, 0));
}

// The enjoyment days arrive as ready SQL text and become part of the statement, so both operations
// accept just the word NULL or a quoted month-first date and raise EConvertError for the rest.
TEST_F(RecibosFeriasTest, EnjoymentDaysOtherThanAQuotedDateOrNullAreRefused) {
    auto m = Mgr();
    // In order: a date without quotes, a quoted date with the year first, a valid date followed by
    // more text, a month 13 with day 45, an empty text, and a word that merely resembles NULL.
    for (const char* wTexto : {"07/15/2024", "'2024-07-15'", "'07/15/2024') FER; --", "'13/45/2024'", "", "nulo"}) {
        SCOPED_TRACE(wTexto);
        EXPECT_THROW(m->GetImpressaoReciboFerias("BDCODEMP = 1", "", 0, 0, 0, 0, 0, 0, wTexto, "NULL", D(2023, 1, 1),
                                                 tcvTodos, false, false, 0),
                     EConvertError);
        // Here the text goes into the second enjoyment day, with a valid NULL in the first; the
        // older operation above gets it in the first. Each operation is thus tried in one of the
        // two positions.
        EXPECT_THROW(m->GetImpressaoReciboFeriasNovo("BDCODEMP = 1", "", 0, 0, 0, 0, 0, 0, "NULL", wTexto,
                                                     D(2023, 1, 1), tcvTodos, false, false, 0),
                     EConvertError);
    }
    // A company filter that is no condition on codes is refused by the procedure.
    EXPECT_ANY_THROW(m->GetImpressaoReciboFerias("BDCODEMP = 1 or 1 = (select 1 from RDB$DATABASE)", "", 0, 0, 0, 0,
                                                 0, 0, "NULL", "NULL", D(2023, 1, 1), tcvTodos, false, false, 0));
}
