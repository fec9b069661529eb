// The transfer of an employee to another company: one fixture with a row in the copied tables, a
// leave in force and one that ends on the transfer date, a vacation, hour-notation entries and an
// origin company that pays in the next month with a national holiday in that month's first week.
// The destination's rows, the termination and its payment date, both registrations and the order
// of the statements; then a failing script that leaves nothing behind; a missing reason; an
// unregistered destination; and the company's working days.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uObjectDAO.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

std::string Um(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    return q->IsEmpty() ? "<nenhum>" : q->GetInstanceFactory()->Fields(0).AsString();
}

int Conta(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    return q->FieldByName("N").AsInteger();
}

// The origin employee prCol of company 1, admitted in 2020, with the rows around him.
std::vector<std::string> Origem(int prCol) {
    const std::string c = IntToStr(prCol);
    const std::string k = "1, " + c;
    return {
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDIDKALVO) values (" + k +
            ", 0, '123.456.789-09', '2020-01-10', 77)",
        "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDTIPOADMCOL, BDFICHAREGCOL) values (" + k + ", 1, 'F1')",
        "insert into KRH_EMP_TCOLCON_PARTIDA (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (" + k + ", '2020-01-10')",
        "insert into KRH_EMP_TCOL_ADMREF (BDCODEMP, BDCODCOL, BDREFCOL) values (" + k + ", 202001)",
        "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (" + k + ", 202001, 5)",
        "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (" + k + ", 202504, 6)",
        "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (" + k + ", 202001, 3)",
        "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (" + k + ", 1)",
        "insert into KRH_EMP_TCOLCON_BENEF (BDCODEMP, BDCODCOL, BDCODBENEF) values (" + k + ", 1)",
        "insert into KRH_EMP_TCOLCON_BENEF (BDCODEMP, BDCODCOL, BDCODBENEF, BDCODBENEFRESPBAN) values (" + k +
            ", 2, 1)",
        "insert into KRHF_EMP_TVSCOL (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, BDDIAINIVSCOL) "
        "values (" + k + ", 100, 2020, 1, 10)",
        "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL) values (" + k +
            ", '2020-01-10', '2020-01-10', 1500.5)",
        "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL) values (" + k +
            ", '2024-05-01', '2024-05-01', 2100)",
        "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODTFUC) values (" + k +
            ", '2020-01-10', 4)",
        // A leave in force on the transfer date, and one that ends on it.
        "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDDATAFIMSIT, BDCODEVTINICIO) values (" + k +
            ", '2025-02-15', null, 9)",
        "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDDATAFIMSIT) values (" + k +
            ", '2025-01-10', '2025-03-01')",
        "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDFIMPERAQUISFE, BDORDEM, "
        "BDISTRANSFERENCIA) values (" + k + ", '2024-01-10', 1, '2025-01-09', 3, false)",
        // Two calculation types of one month are summed under 9999.
        "insert into KRHF_EMP_TFICHARV (BDCODEMP, BDCODCOL, BDCODVER, BDREFFRV, BDTIPOFRV, BDCCFRV, BDVREFFRV, "
        "BDVVALFRV) values (" + k + ", 100, 202502, 1, 0, 2, 30)",
        "insert into KRHF_EMP_TFICHARV (BDCODEMP, BDCODCOL, BDCODVER, BDREFFRV, BDTIPOFRV, BDCCFRV, BDVREFFRV, "
        "BDVVALFRV) values (" + k + ", 100, 202502, 2, 0, 3, 45)",
        // Hour entries: 8 hours and 30 minutes in the origin's notation.
        "insert into KRHF_EMP_TPLANLANC (BDCODEMP, BDCODCOL, BDCODVER, BDDATALANC, BDREFLANC) values (" + k +
            ", 200, '2025-03-05', 8.30)",
        "insert into KRHF_EMP_TPLANLANC (BDCODEMP, BDCODCOL, BDCODVER, BDDATALANC, BDREFLANC) values (" + k +
            ", 100, '2025-03-05', 8.30)",
    };
}

}  // namespace

class TransferenciaTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({
            "insert into TCIDADE (BDCODCID, BDCODUF) values (10, 35)",
            "insert into TCIDADE (BDCODCID, BDCODUF) values (99, 31)",
            // The origin is registered by a CEI (12 digits): its auxiliary document is the
            // previous employer's.
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (1, 'Origem', '12.345.67890/12')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (2, 'Destino', '11.222.333/0001-81')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDCODCID, BDDOCAUXILIAR) values (1, 202001, 10, "
            "'44555666000172')",
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDPAGEMP, BDREFHOREMP) values (1, 202001, 0, 'TRUE')",
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDPAGEMP, BDREFHOREMP) values (2, 202001, 1, "
            "'FALSE')",
            // Carnival Tuesday, national; the 5th is a holiday of another city only.
            "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI) values (1, '2025-03-04', 'Carnaval')",
            "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI, BDCODCID) values (2, '2025-03-05', 'Outra', 99)",
            "insert into KRH_BASE_TVERBAS (BDCODVER) values (100)",
            "insert into KRH_BASE_TVERBAS (BDCODVER) values (200)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER) values (100, 200001, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER) values (200, 200001, 1)",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV, BDCODMOTESENT, BDCODMRAIS) values "
            "(10, 'Transferência no grupo', 1, 2, 30)",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV, BDCODMOTESENT, BDCODMRAIS) values "
            "(11, 'Mudança de matrícula', 1, 99, 31)",
        });
    }

    std::string Transfere(int prCol, int prColDest, int prCodTran, bool prNaoCadastrada = false,
                          int prPlanoCC = 0, int prCC = 0, const std::string& prData = "01/03/2025") {
        TComponent owner;
        std::unique_ptr<TRH_COLCONMGR> mgr(TRH_COLCONMGR::CreateMgr(&owner, false, false));
        const std::string r = mgr->TransfereColaborador(&owner, 1, 2, prCol, prColDest, prData, prCodTran, 0, 8,
                                                        false, 1, 2, 4, 5, prPlanoCC, prCC, prNaoCadastrada,
                                                        "99.888.777/0001-66", 0);
        FScript = mgr->GetUltimoScriptTransferencia();
        mgr.reset();
        return r;
    }
    std::vector<std::string> FScript;
};

TEST_F(TransferenciaTest, CopiesTheContractClosesTheOriginAndRecordsTheTransfer) {
    Script(Origem(7));
    ASSERT_EQ(Transfere(7, 50, 10, false, 3, 4), "");

    // Statement order: the origin's registration first, the contract next, the closing rows last.
    ASSERT_GE(FScript.size(), 10u);
    EXPECT_EQ(FScript.front().rfind("update KRH_EMP_TCOLCON set BDMATRICULA = 'COL12345678909", 0), 0u) << FScript.front();
    EXPECT_EQ(FScript[1].rfind(" insert into KRH_EMP_TCOLCON ( ", 0), 0u) << FScript[1];
    const size_t n = FScript.size();
    EXPECT_EQ(FScript[n - 3].rfind("insert into KRH_EMP_TTRANSCOL", 0), 0u);
    EXPECT_EQ(FScript[n - 2].rfind("insert into KRH_EMP_TRESCISAO", 0), 0u);
    EXPECT_EQ(FScript[n - 1],
              "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
              "BDHORAENTRADA, BDTIPO, BDQTDTEMPO) values (2, 50, 0, 3, 4, '03/01/2025', null, 0, null);");
    auto posicao = [&](const std::string& prInicio) {
        for (size_t i = 0; i < n; ++i)
            if (FScript[i].find(prInicio) != std::string::npos) return int(i);
        return -1;
    };
    EXPECT_LT(posicao("insert into KRH_EMP_TCOLCON_REF"), posicao("insert into KRH_EMP_TCOL_VINC "));
    EXPECT_LT(posicao("insert into KRH_EMP_TCOLCON_DIA"), posicao("insert into KRH_EMP_TCOLCON_CALCDIA"));
    EXPECT_LT(posicao("insert into KRHF_EMP_TFICHARV"), posicao("update KRHF_EMP_TPLANLANC"));
    EXPECT_LT(posicao("update KRHF_EMP_TPLANLANC"), posicao("insert into KRHF_EMP_TFICHAHE"));
    EXPECT_EQ(posicao("KRH_EMP_TCON_DOC"), -1) << "contributor-only table skipped for an employee";

    // Registrations: the origin's generated first, the destination's after it.
    const std::string mOrig = Um("select BDMATRICULA from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 7");
    const std::string mDest = Um("select BDMATRICULA from KRH_EMP_TCOLCON where BDCODEMP = 2 and BDCODCOL = 50");
    EXPECT_EQ(mOrig.size(), 24u);
    EXPECT_EQ(mOrig.substr(0, 14), "COL12345678909");
    EXPECT_EQ(mDest.substr(0, 14), "COL12345678909");
    EXPECT_NE(mOrig, mDest);
    EXPECT_EQ(Um("select coalesce(BDIDKALVO, -1) from KRH_EMP_TCOLCON where BDCODEMP = 2 and BDCODCOL = 50"), "-1");

    // Admission row: type from the reason, onus, previous employer's auxiliary document.
    EXPECT_EQ(Um("select BDTIPOADMCOL || ' ' || BDTRANSONUS || ' ' || BDCNPJEMPANT || ' ' || BDFICHAREGANT || ' ' || "
                 "BDDATAADMANT from KRH_EMP_TCOL_ADM where BDCODEMP = 2 and BDCODCOL = 50"),
              "3 TRUE 44555666000172 " + mOrig + " 2020-01-10");
    // By reference: the rows in force in March 2025 as the destination's rows of that month.
    EXPECT_EQ(Um("select BDREFCOL || ' ' || BDCODSINTRAB from KRH_EMP_TCOL_VINC where BDCODEMP = 2"), "202503 5");
    EXPECT_EQ(Um("select BDREFCOL || ' ' || BDCODCLA from KRH_EMP_TCOLCON_VINC where BDCODEMP = 2"), "202503 8");
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOLCON_REF where BDCODEMP = 2 and BDREFCOL = 202503"), 1);
    // Daily rows on the transfer date; the starting salary is the earliest one.
    EXPECT_EQ(Um("select BDSALBASECOL from KRH_EMP_TCOLCON_CALCDIA where BDCODEMP = 2 and BDDATACOL = '2025-03-01'"),
              "2100");
    EXPECT_EQ(Um("select coalesce(BDCODTFUC, 0) || ' ' || BDCODPLAFUC from KRH_EMP_TCOL_VINCDIA where BDCODEMP = 2"),
              "4 1");
    EXPECT_EQ(Um("select cast(BDSALINICOL * 10 as integer) || ' ' || BDDATATRFCOL from KRH_EMP_TCOLCON_PARTIDA where "
                 "BDCODEMP = 2"),
              "15005 2025-03-01");
    // Only the leave in force on the transfer date, without its eSocial events.
    EXPECT_EQ(Um("select list(BDDATAINISEFIP || ':' || coalesce(BDCODEVTINICIO, 0)) from KRH_EMP_TSITCOL where "
                 "BDCODEMP = 2"),
              "2025-02-15:0");
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOLCON_BENEF where BDCODEMP = 2"), 2);
    EXPECT_EQ(Conta("select count(*) N from KRHF_EMP_TVSCOL where BDCODEMP = 2 and BDCODCOL = 50"), 1);
    EXPECT_EQ(Um("select BDTIPOFRV || ' ' || cast(BDVREFFRV as integer) || ' ' || cast(BDVVALFRV as integer) from KRHF_EMP_TFICHARV where BDCODEMP = 2"),
              "9999 5 75");
    EXPECT_EQ(Um("select coalesce(BDORDEM, -1) || ' ' || BDISTRANSFERENCIA || ' ' || BDFIMPERAQUISFE from KRH_EMP_TFERIAS "
                 "where BDCODEMP = 2 and BDCODCOL = 50"),
              "-1 TRUE 2025-01-09");
    // Only the hour entry is converted, from H,MM to decimal hours.
    EXPECT_EQ(Um("select cast(BDREFLANC * 100 as integer) from KRHF_EMP_TPLANLANC where BDCODEMP = 1 and BDCODVER = 200"), "850");
    EXPECT_EQ(Um("select cast(BDREFLANC * 100 as integer) from KRHF_EMP_TPLANLANC where BDCODEMP = 1 and BDCODVER = 100"), "830");
    // Termination the day before, paid on the 5th working day of March (the 4th is a holiday,
    // the 5th only another city's).
    EXPECT_EQ(Um("select BDDATARESCISAO || ' ' || BDDATAPAGRESCISAO || ' ' || BDCODPRES || ' ' || BDCREDTRABGUIAMENSAL "
                 "from KRH_EMP_TRESCISAO where BDCODEMP = 1 and BDCODCOL = 7"),
              "2025-02-28 2025-03-10 10 TRUE");
    EXPECT_EQ(Um("select BDCODEMPDEST || ' ' || BDCODCOLDEST || ' ' || BDREFTRF || ' ' || BDCNPJEMP from "
                 "KRH_EMP_TTRANSCOL where BDCODEMPORIG = 1 and BDCODCOLORIG = 7"),
              "2 50 202503 99.888.777/0001-66");
    EXPECT_EQ(Um("select BDORDEM || ' ' || BDCODTPCC from KRHF_EMP_TPREPFN where BDCODEMP = 2"), "1 4");
}

TEST_F(TransferenciaTest, AFailingScriptLeavesNothingNotEvenTheOriginsRegistration) {
    Script(Origem(8));
    // The origin already has a termination: the transfer's own (its last statement) fails.
    Script({"insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 8, '2024-12-31')"});
    const std::string r = Transfere(8, 60, 10);
    EXPECT_EQ(r.rfind("Erro durante o processo de transferência:\r", 0), 0u) << r;
    EXPECT_GT(r.size(), std::string("Erro durante o processo de transferência:\r").size());
    EXPECT_EQ(FScript.back().rfind("insert into KRH_EMP_TRESCISAO", 0), 0u);
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOLCON where BDCODEMP = 2 and BDCODCOL = 60"), 0);
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOL_ADM where BDCODEMP = 2 and BDCODCOL = 60"), 0);
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TTRANSCOL where BDCODCOLORIG = 8"), 0);
    EXPECT_EQ(Um("select coalesce(BDMATRICULA, '') from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 8"), "");
    EXPECT_EQ(Um("select cast(BDREFLANC * 100 as integer) from KRHF_EMP_TPLANLANC where BDCODEMP = 1 and BDCODCOL = 8 "
                 "and BDCODVER = 200"),
              "830");
}

TEST_F(TransferenciaTest, RefusalsAndAnUnregisteredDestination) {
    Script(Origem(9));
    EXPECT_EQ(Transfere(9, 70, 0), "Não existe código de rescisão informado para esse tipo de transferência");
    EXPECT_EQ(Transfere(9, 70, 10, false, 0, 0, "31/02/2025"), "Data de transferência inválida: 31/02/2025");
    EXPECT_EQ(Transfere(404, 70, 10), "Colaborador 404 não encontrado na empresa de origem 1.");
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TTRANSCOL where BDCODCOLORIG in (9, 404)"), 0);

    // Reason 99 keeps the registration; the unregistered destination gets only the transfer
    // record, the termination and the entry-sheet conversion.
    ASSERT_EQ(Transfere(9, 70, 11, true), "");
    for (const auto& s : FScript) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(s.rfind("update KRH_EMP_TCOLCON set BDMATRICULA", 0) == 0 ||
                    s.rfind("update KRHF_EMP_TPLANLANC", 0) == 0 || s.rfind("insert into KRH_EMP_TTRANSCOL", 0) == 0 ||
                    s.rfind("insert into KRH_EMP_TRESCISAO", 0) == 0);
    }
    EXPECT_EQ(Um("select coalesce(BDCODEMPDEST, -1) || ' ' || coalesce(BDCODCOLDEST, -1) || ' ' || BDCNPJEMP from "
                 "KRH_EMP_TTRANSCOL where BDCODCOLORIG = 9"),
              "-1 -1 99.888.777/0001-66");
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOLCON where BDCODEMP = 2 and BDCODCOL = 70"), 0);
}

// A raise registered in the transfer's month to take effect in the next one goes with the salary
// that rules until then: the destination pays 2.100,00 in March and 2.300,00 from April on.
TEST_F(TransferenciaTest, ARaiseStillToTakeEffectGoesWithTheSalaryInForce) {
    Script(Origem(12));
    Script({"insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL) "
            "values (1, 12, '2025-03-25', '2025-04-01', 2300)"});
    ASSERT_EQ(Transfere(12, 80, 10, false, 0, 0, "26/03/2025"), "");
    EXPECT_EQ(Um("select list(BDDATACOL || ' ' || BDDATAEFEITO || ' ' || cast(BDSALBASECOL as integer), ', ') from "
                 "(select * from KRH_EMP_TCOLCON_CALCDIA where BDCODEMP = 2 and BDCODCOL = 80 order by BDDATAEFEITO)"),
              "2025-03-26 2024-05-01 2100, 2025-03-26 2025-04-01 2300");
    for (const auto& [dia, salario] : {std::pair{"2025-03-31", "2100"}, std::pair{"2025-04-01", "2300"}}) {
        SCOPED_TRACE(dia);
        EXPECT_EQ(Um(std::string("select cast(KRH_FN_SALARIO_DIA(2, 80, '") + dia + "') as integer) from RDB$DATABASE"),
                  salario);
    }
}

TEST_F(TransferenciaTest, WorkingDaysSkipWeekendsNationalHolidaysAndOnlyTheCompanysCity) {
    TDateTime_QEV marco(nullptr, EncodeDate(2025, 3, 20).Val);
    EXPECT_EQ(marco.GetXDiaUtil(1, 1), 3);
    EXPECT_EQ(marco.GetXDiaUtil(1, 2), 5) << "another city's holiday is a working day";
    EXPECT_EQ(marco.GetXDiaUtil(1, 5), 10);
    TDateTime_QEV fev(nullptr, EncodeDate(2025, 2, 10).Val);
    EXPECT_EQ(DateToStr(fev.GetUltimoDiaUtil(1)), "28/02/2025");
    TDateTime_QEV mai(nullptr, EncodeDate(2025, 5, 10).Val);
    EXPECT_EQ(DateToStr(mai.GetUltimoDiaUtil(1)), "30/05/2025") << "the 31st is a Saturday";
}
