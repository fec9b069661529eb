// The annual income-tax report and the FGTS bases report: the texts compared piece by piece, the
// empty results with their columns when no part is asked for, the codes refused before any SQL,
// and the autonomous-worker part run on the schema.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

size_t Conta(const std::string& t, const std::string& p) {
    size_t n = 0;
    for (size_t i = t.find(p); i != std::string::npos; i = t.find(p, i + 1)) ++n;
    return n;
}

class AnuaisTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Um Ltda')",
            "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (10, '123.456.789-00')",
            "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER, BDCGCTER) values (10, 202001, 'Gil', "
            "'123.456.789-00')",
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDDATAPAGSERV) values (1, 10, 1, "
            "'2024-05-10', '2024-05-20')",
            // Ana: a monthly payroll with a 13th-salary deposit inside it, and a vacation.
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL) values (1, 1, 0, "
            "'111.111.111-11', '2020-01-10')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 202001, 'Ana')",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN, BDFGTSFN, BDBFGTS13FN, "
            "BDFGTS13FN) values (1, 1, 202403, 3000, 240, 100, 8)",
            "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDDATAPAGFE, BDREFINIFE, "
            "BDBASEFGTSFE, BDVALORFGTSFE) values (1, 1, '2023-01-10', 1, '2024-03-28', 202403, 1000, 80)",
            "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDVALORINSS, BDVALORIR, BDREFIRRFESOCIAL, "
            "BDDATAIRRFESOCIAL, BDREFIRSERV) values (1, 10, 1, 110, 50, 202405, '2024-05-20', 202405)",
        });
    }
    void SetUp() override {
        FMgr.reset(TRH_COLCONMGR::CreateMgrCons(nullptr));
        SetEmpresasSelecionadas({1});
    }
    void TearDown() override { SetEmpresasSelecionadas({}); }
    std::string IR(const std::string& emp, bool col, bool aut, const std::string& cla = "") {
        return TRH_COLCONMGR::GetTextoRelatorioAnualIR(emp, "BDCODCOL = 5", "", cla, "", 2024, aut, "", col, true);
    }
    std::string FGTS(const std::string& cc, const std::string& cla, bool nenhum = false, int ordem = 0) {
        return TRH_COLCONMGR::GetTextoRelBasesFGTS("", ordem, 202401, 202412, false, nenhum, tcTodosFuncionarios, cc,
                                                   "", cla, "");
    }
    std::unique_ptr<TRH_COLCONMGR> FMgr;
};

TEST_F(AnuaisTest, AnnualIRTextOfEachSource) {
    const std::string t = IR("(BDCODEMP in (1,2))", true, false);
    // The four sources in one union, lines joined by line breaks.
    EXPECT_NE(t.find("FROM SP_KRHF_DADOS_IR_DIRF('(FOL.BDCODEMP IN (1,2))', 'FOL.BDCODCOL = 5', 202401, 202412, 0, '', 0, "
                     "1, 'TRUE') DIRF"),
              std::string::npos);
    EXPECT_NE(t.find("FROM SP_KRHF_DADOS_IR_FC_RRA('(FOL.BDCODEMP IN (1,2))', 'FOL.BDCODCOL = 5', 202401, 202412, 0, "
                     "'', 1, 0) RRA"),
              std::string::npos);
    // The judicial-settlement procedure: in capitals, without the alias and the outer parentheses.
    EXPECT_NE(t.find("FROM SP_KRHF_DADOS_IR_RT('BDCODEMP IN (1,2)', 'BDCODCOL = 5', 202401, 202412, FALSE, TRUE, 0, "
                     "FALSE) RT"),
              std::string::npos);
    EXPECT_EQ(Conta(t, "UNION ALL"), 3u);
    EXPECT_NE(t.find("\r\n"), std::string::npos);
    // Profit sharing in its own columns: 0 in the taxable-income and tax positions.
    EXPECT_NE(t.find("0 AS BDRENDTRIBUTAVEL, FA.BDINSS AS BDINSS"), std::string::npos);
    EXPECT_NE(t.find("FA.BDRENDTRIBUTAVEL AS BDVALPLR, FA.BDIR AS BDVALPLRIR"), std::string::npos);
    EXPECT_NE(t.find("CASE TRT.BDCODRECEITA WHEN '056152' THEN 0 WHEN '188951' THEN 1 WHEN '593656' THEN 2 END AS "
                     "BDTIPOREND"),
              std::string::npos);
    EXPECT_NE(t.find("WHERE FFIR.BDREFPAG BETWEEN 202401 AND 202412"), std::string::npos);
    EXPECT_EQ(t.find("KRHF_SP_CONS_IR_TERCEIROS"), std::string::npos);
    // Both parts: the workers follow by BDREF.
    const std::string a = IR("", true, true, "BDCODCLA = 5");
    EXPECT_NE(a.find(" UNION ALL "), std::string::npos);
    EXPECT_NE(a.find("SP_KRHF_DADOS_IR_DIRF(NULL, 'FOL.BDCODCOL = 5'"), std::string::npos);
    EXPECT_NE(a.find("WHERE FIR.BDREF BETWEEN 202401 AND 202412"), std::string::npos);
    EXPECT_NE(a.find(" AND TERCVINC.BDCODCLA = 5"), std::string::npos);
    EXPECT_NE(a.find(" AND COLVINC.BDCODCLA = 5"), std::string::npos);
    EXPECT_EQ(IR("", false, false), "");
}

TEST_F(AnuaisTest, AnnualIRRunsForWorkersAndIsEmptyWithNeitherPart) {
    ASSERT_TRUE(FMgr->GetSQlRelatorioAnualIR(nullptr, 0, "BDCODEMP = 1", "", "", "", "", 2024, 0, false, 0, 0, true, "",
                                             false, false));
    EXPECT_EQ(FMgr->FN("BDCODCOL").AsInteger(), 10);
    EXPECT_EQ(FMgr->FN("BDNOMCOL").AsString(), "Gil");
    EXPECT_EQ(FMgr->FN("BDCOLTER").AsInteger(), 1);
    EXPECT_EQ(FMgr->FN("BDREFIRFIR").AsInteger(), 202405);
    EXPECT_EQ(FMgr->FN("BDCALCFER").AsString(), "FALSE");
    // Neither part: an empty result with the columns, never an empty statement.
    EXPECT_FALSE(FMgr->GetSQlRelatorioAnualIR(nullptr, 0, "", "", "", "", "", 2024, 0, false, 0, 0, false, "", false,
                                              false));
    EXPECT_TRUE(FMgr->TemCampo("BDVALPLRIR"));
    EXPECT_TRUE(FMgr->TemCampo("BDRENDTRIB13"));
}

TEST_F(AnuaisTest, FGTSTextFilters) {
    const std::string nada = FGTS("", "");
    EXPECT_EQ(Conta(nada, " union all"), 5u);
    EXPECT_EQ(nada.find(" where"), std::string::npos);
    EXPECT_EQ(nada.find(" join VW_KRH_EMP_TCOLCON_VINC"), std::string::npos);
    EXPECT_NE(nada.find("from SP_KRHF_DADOS_FGTS_FER('TMP_EMPRESAS_SELECT', null, 202401, 202412, 0, null) FE"),
              std::string::npos);
    EXPECT_NE(nada.find("FN.BDBFGTS13 as BDBASEFGTS13FN, FN.BDFGTS13 as BDVALORFGTS13FN"), std::string::npos);
    EXPECT_NE(nada.find("S13.BDBFGTS as BDBASEFGTSS13, S13.BDFGTS as BDVALORFGTSS13, 0 as BDBASEFGTSC13"),
              std::string::npos);
    // The 13th inside the monthly payroll stays out of the total.
    EXPECT_NE(nada.find("(T.BDVALORFGTSFN + T.BDVALORFGTSRESCFN + T.BDVALORFGTS13RESCFN + T.BDVALORFGTSFC + "
                        "T.BDVALORFGTS13FC + T.BDVALORFGTSRESCFC + T.BDVALORFGTS13RESCFC + T.BDVALORFGTSS13 + "
                        "T.BDVALORFGTSC13 + T.BDVALORFGTSA13 + T.BDVALORFGTSFE) as BDVALORTOTAL, '01/01/2024' as "
                        "BDDATAINICIAL, '31/12/2024' as BDDATAFINAL"),
              std::string::npos);
    EXPECT_NE(nada.find("order by BDCODEMP, T.BDREF, BDCODFILIAL,T.BDCODCOL "), std::string::npos);
    const std::string cla = FGTS("", " 7 ", false, 2);
    EXPECT_EQ(Conta(cla, " left outer join VW_KRH_EMP_TCOLCON_VINC VINCCLA on (VINCCLA.BDCODEMP = "), 6u);
    EXPECT_NE(cla.find(" A13 left outer join VW_KRH_EMP_TCOLCON_VINC VINCCLA on (VINCCLA.BDCODEMP = A13.BDCODEMP and "
                       "VINCCLA.BDCODCOL = A13.BDCODCOL) where VINCCLA.BDCODCLA = 7"),
              std::string::npos);
    EXPECT_NE(cla.find(" T.BDCPFCOL, T.BDCODCOL "), std::string::npos);
    const std::string dois = FGTS("3", "7");
    EXPECT_NE(dois.find("CC.BDORDEM = FN.BDORDEM) left outer join VW_KRH_EMP_TCOLCON_VINC VINCCLA on (VINCCLA.BDCODEMP = "
                        "FN.BDCODEMP and VINCCLA.BDCODCOL = FN.BDCODCOL) where CC.BDCODTPCC = 3 and VINCCLA.BDCODCLA = 7"),
              std::string::npos);
    // A code is a whole number, or nothing is built.
    for (const char* mau : {"1 or 1=1", "7;", "x"}) {
        SCOPED_TRACE(mau);
        EXPECT_THROW(FGTS(mau, ""), EConvertError);
        EXPECT_THROW(FGTS("", mau), EConvertError);
    }
}

TEST_F(AnuaisTest, FGTSWithoutEmployeesIsEmptyWithItsColumns) {
    EXPECT_FALSE(FMgr->GetSqlRelBasesFGTS("", 0, 202401, 202412, false, false, true, tcTodosFuncionarios, "", "", "", ""));
    EXPECT_TRUE(FMgr->IsEmpty());
    for (const char* c : {"BDCODFILIAL", "BDCPFCOL", "BDBASEFGTSFE", "BDVALORFGTS13FN", "BDVALORTOTAL", "BDDATAFINAL"})
        EXPECT_TRUE(FMgr->TemCampo(c)) << c;
    EXPECT_FALSE(FMgr->OpcoesDAO().Contains(todCarregarTMPEmpresasCommandText));
}

TEST_F(AnuaisTest, FGTSRunsOverTheSixProcedures) {
    ASSERT_TRUE(FMgr->GetSqlRelBasesFGTS("", 1, 202401, 202412, false, false, false, tcTodosFuncionarios, "", "", "", ""));
    EXPECT_EQ(FMgr->RecordCount(), 1);
    EXPECT_EQ(FMgr->FN("BDNOMCOL").AsString(), "Ana");
    EXPECT_EQ(FMgr->FN("BDREF").AsInteger(), 202403);
    EXPECT_EQ(FMgr->FN("BDVALORFGTSFN").AsFloat(), 240);
    EXPECT_EQ(FMgr->FN("BDVALORFGTS13FN").AsFloat(), 8);
    EXPECT_EQ(FMgr->FN("BDBASEFGTSFE").AsFloat(), 1000);
    // The 13th inside the monthly payroll is shown but not in the total.
    EXPECT_EQ(FMgr->FN("BDVALORTOTAL").AsFloat(), 320);
    EXPECT_EQ(FMgr->FN("BDDATAINICIAL").AsString(), "01/01/2024");
    EXPECT_FALSE(FMgr->OpcoesDAO().Contains(todCarregarTMPEmpresasCommandText));
    // A class nobody has: no rows.
    EXPECT_FALSE(FMgr->GetSqlRelBasesFGTS("", 0, 202401, 202412, false, false, false, tcTodosFuncionarios, "", "", "9",
                                          ""));
}

}  // namespace
