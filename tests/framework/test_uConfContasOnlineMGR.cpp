// Account configurations of the online posting: the configuration of a net value by date, title
// kind, cost-centre class (the deepest limit that serves the part wins) and chosen key; the
// from-to configuration of a change of chart; and the key services of the calculations to settle
// and of their payments, which never hand out a key twice.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "framework/uConfContasOnlineMGR.h"
#include "framework/uDataSnapUtil.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

class ConfContasOnlineTest : public DbTest {
protected:
    void SetUp() override {
        // Both tables are emptied first, so the expected keys depend on these rows alone. Keys 1
        // and 2 differ in start date and debit; 3 and 4 apply to centre plan 5 under classes 1.02
        // and 1.02.003; 5 has another formula and title kind; 9 belongs to online plan 4 and is
        // the target of the from-to row.
        test::Script({
            "delete from TCONF_CONTAS_ONLINE", "delete from TINTCONFCONTASONLINE",
            "insert into TCONF_CONTAS_ONLINE (BDCHAVE, BDCODPLANOONLINE, BDFORMULA, BDTIPOTITULO, BDDATAINICIAL, BDDEBITO, "
            "BDCREDITO) values (1, 3, 'LIQFN(1)', 1, '01/01/2020', 3100, 2100)",
            "insert into TCONF_CONTAS_ONLINE (BDCHAVE, BDCODPLANOONLINE, BDFORMULA, BDTIPOTITULO, BDDATAINICIAL, BDDEBITO, "
            "BDCREDITO) values (2, 3, 'LIQFN(1)', 1, '01/01/2024', 3101, 2100)",
            "insert into TCONF_CONTAS_ONLINE (BDCHAVE, BDCODPLANOONLINE, BDFORMULA, BDTIPOTITULO, BDCODCENTRO, BDCTALON, "
            "BDDATAINICIAL, BDDEBITO, BDCREDITO) values (3, 3, 'LIQFN(1)', 1, 5, '1.02', '01/01/2020', 3200, 2100)",
            "insert into TCONF_CONTAS_ONLINE (BDCHAVE, BDCODPLANOONLINE, BDFORMULA, BDTIPOTITULO, BDCODCENTRO, BDCTALON, "
            "BDDATAINICIAL, BDDEBITO, BDCREDITO) values (4, 3, 'LIQFN(1)', 1, 5, '1.02.003', '01/01/2020', 3300, 2100)",
            "insert into TCONF_CONTAS_ONLINE (BDCHAVE, BDCODPLANOONLINE, BDFORMULA, BDTIPOTITULO, BDDATAINICIAL, BDDEBITO, "
            "BDCREDITO) values (5, 3, 'LIQFOLAVU(3,2)', 18, '01/01/2020', 3400, 2400)",
            "insert into TCONF_CONTAS_ONLINE (BDCHAVE, BDCODPLANOONLINE, BDFORMULA, BDTIPOTITULO, BDDATAINICIAL, BDDEBITO, "
            "BDCREDITO) values (9, 4, 'LIQFN(1)', 1, '01/01/2020', 4100, 4200)",
            "insert into TINTCONFCONTASONLINE (BDCODPLANOONLINE_DE, BDCHAVE_DE, BDDATAINICIAL, BDCHAVE_PARA) values "
            "(3, 1, '01/01/2020', 9)",
        });
    }
    // Passed as owner to the managers the tests create, which is why no test deletes them.
    TComponent FDono;
};

TEST_F(ConfContasOnlineTest, ConfigurationOfANetValue) {
    auto* c = TCONF_CONTAS_ONLINEMGR::CreateMgr(&FDono);
    // Must come before the searches: it limits them to online plan 3, so key 9, with the same
    // formula and title kind in plan 4, is not a candidate.
    c->SetPlanoOnline(3);
    // Plano and Class are matched with BDCODCENTRO and BDCTALON. A Chave of 0 chooses no key, and
    // an Esperada of 0 expects no configuration. For plan 5, class 1.02.003 in June 2024, keys 1
    // to 4 all fit; 4 wins by its deeper class although key 2 starts later. A chosen key beats the
    // newest start, but one of another formula gives nothing, with no fall back to key 2.
    struct Caso {
        const char* Formula;
        TDateTime Data;
        int Tipo, Plano;
        const char* Class;
        int Chave, Esperada;
        const char* Nome;
    } casos[] = {
        {"LIQFN(1)", EncodeDate(2023, 6, 1), 1, 0, "", 0, 1, "before the newer configuration"},
        {"liqfn( 1 )", EncodeDate(2024, 6, 1), 1, 0, "", 0, 2, "the latest start; case and blanks do not matter"},
        {"LIQFN(1)", EncodeDate(2024, 6, 1), 1, 5, "1.02.007", 0, 3, "a class under a limited one"},
        {"LIQFN(1)", EncodeDate(2024, 6, 1), 1, 5, "1.02.003", 0, 4, "the deepest limit wins"},
        {"LIQFN(1)", EncodeDate(2024, 6, 1), 1, 5, "1.020", 0, 2, "1.020 is not under 1.02"},
        {"LIQFN(1)", EncodeDate(2024, 6, 1), 1, 6, "1.02.003", 0, 2, "another plan"},
        {"LIQFN(1)", EncodeDate(2024, 6, 1), 1, 0, "", 1, 1, "the chosen key"},
        {"LIQFN(1)", EncodeDate(2024, 6, 1), 1, 0, "", 5, 0, "a chosen key of another formula"},
        {"LIQFOLAVU(3,2)", EncodeDate(2024, 6, 1), 18, 0, "", 0, 5, "title kind 18"},
        {"LIQFOLAVU(3,2)", EncodeDate(2024, 6, 1), 1, 0, "", 0, 0, "another title kind"},
        {"LIQFN(1)", EncodeDate(2019, 6, 1), 1, 0, "", 0, 0, "before every start"},
        {"LIQFER(1)", EncodeDate(2024, 6, 1), 1, 0, "", 0, 0, "no configuration"},
    };
    for (const Caso& k : casos) {
        // All cases share one expectation, so the trace is what names the failing one.
        SCOPED_TRACE(k.Nome);
        auto r = c->getConfiguracao(k.Formula, k.Data, k.Tipo, "", k.Plano, k.Class, false, k.Chave);
        // A null result is mapped to 0, which no stored row uses as its key.
        EXPECT_EQ(r ? r->wChaveConfig : 0, k.Esperada);
    }
    // The chosen key is left out here, so the search picks row 4 by class; its accounts must
    // arrive in the matching debit and credit fields.
    auto r = c->getConfiguracao("LIQFN(1)", EncodeDate(2024, 6, 1), 1, "", 5, "1.02.003", false);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->wDebitoPgto, 3300);
    EXPECT_EQ(r->wCreditoPgto, 2100);
    EXPECT_EQ(r->wPlanoOnline, 3);

    auto* dp = TVINT_BASE_TINTCONFCONTASONLINEMGR::CreateMgr(&FDono);
    // Key 1 of plan 3 leads to key 9 of plan 4, and the result carries the target's plan and
    // accounts, not those of the source.
    auto n = dp->GetConfiguracaoDePara(3, 1, EncodeDate(2024, 6, 1));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->wChaveConfig, 9);
    EXPECT_EQ(n->wCreditoPgto, 4200);
    EXPECT_EQ(n->wPlanoOnline, 4);
    // Key 2 has no from-to row, and in the next check 2019 falls before the row's start in 2020;
    // both answer null.
    EXPECT_EQ(dp->GetConfiguracaoDePara(3, 2, EncodeDate(2024, 6, 1)), nullptr);
    EXPECT_EQ(dp->GetConfiguracaoDePara(3, 1, EncodeDate(2019, 6, 1)), nullptr);
}

TEST_F(ConfContasOnlineTest, KeysAreNeverHandedOutTwice) {
    // The _CHAVE tables are emptied along with the data tables, so numbering starts from the rows
    // inserted here, whatever earlier runs took.
    test::Script({"delete from KRHF_EMP_TDADOSCALC_BAIXA", "delete from KRHF_EMP_TBAIXA_CHAVE",
                  "delete from KRHF_EMP_TPGTO_CALC", "delete from KRHF_EMP_TPGTO_CALC_CHAVE",
                  "insert into KRHF_EMP_TDADOSCALC_BAIXA (BDCODEMP, BDCHAVE) values (1, 40)",
                  "insert into KRHF_EMP_TPGTO_CALC (BDCODEMP, BDCHAVEPGTO, BDCODPGTO) values (1, 40, 3)"});
    std::unique_ptr<TRHMetodosClient> m = TDataSnapUtil::CriaMetodosClient(GetConexaoQEV());
    // Above the stored keys; a block of five, then the next one after it; per company.
    EXPECT_EQ(m->GetChaveBaixaCalc(1), 41);
    // A block answers its first key: 42 stands for 42 to 46, so the next call gives 47. The caller
    // may use all five without asking again.
    EXPECT_EQ(m->GetChaveBaixaCalc(1, 5), 42);
    EXPECT_EQ(m->GetChaveBaixaCalc(1), 47);
    // Company 2 has no rows, so it starts at 1 whatever company 1 has reached.
    EXPECT_EQ(m->GetChaveBaixaCalc(2), 1);
    // A key taken and not written is not handed out again; a row written above the counter is
    // stepped over.
    test::Script({"insert into KRHF_EMP_TDADOSCALC_BAIXA (BDCODEMP, BDCHAVE) values (1, 60)"});
    // The last key handed out was 47 and the highest stored is now 60; the larger of the two plus
    // one gives 61.
    EXPECT_EQ(m->GetChaveBaixaCalc(1), 61);
    // Payment numbers per calculation.
    EXPECT_EQ(m->GetCodPGTOBaixaCalc(1, 40), 4);
    // Payment 4 was handed out but not written, and 5 still follows, so the number taken is
    // remembered apart from the payment rows.
    EXPECT_EQ(m->GetCodPGTOBaixaCalc(1, 40), 5);
    // Calculation 41 has no payments, so its own numbering starts at 1.
    EXPECT_EQ(m->GetCodPGTOBaixaCalc(1, 41), 1);
}
