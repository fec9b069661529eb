// Payroll taxes into the common tax-payment register: a guide of the same key replaced, the due
// date moved back to a business day, fine and interest only after the due date, links by
// employee or worker, one transaction for the whole replacement, and whether a guide was paid.
#include <gtest/gtest.h>

#include <memory>

#include "core/uClasses_RH.h"
#include "exports/taxes/uExportacaoImpostosDBMGR.h"
#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Each test exports guides for employer 31 and tax 561 through the manager, then reads the stored
// rows back with a separate query. Exporta runs the whole sequence with a new manager: set the key
// fields, load the tax, insert the guide with its links, commit. Guides of one key replace each
// other, so a loop of cases can export again without cleaning up. The interest test also drives
// one manager by hand over two guides, because index values are kept between them.
class RegistroImpostosTest : public DbTest {
protected:
    // Clears the rows of employer 31 and recreates tax 561 before each test, so no test depends on
    // what another left behind. The due day is 20, in the month after the reference: 202403 gives
    // 20/04/2024.
    void SetUp() override {
        Script({"delete from TDARFPADRAO where BDCODEMP = 31", "delete from KRH_LISTACOL_IMPOSTO where BDCODEMP = 31",
                "delete from TDARFGERPGTO where BDCODEMP = 31", "delete from TIMPOSTO where BDCODIMP = 561",
                "insert into TIMPOSTO (BDCODIMP, BDDESCIMP, BDCLASSIMP, BDDIAVENC, BDPERAPURACAO) values "
                "(561, 'IRRF', '01.01.01.05.0001', 20, 0)"});
        // TiposProtocolo() gives access to a setting shared by the whole process, so it is reset
        // here for every test.
        TProtocoloAutomatico::TiposProtocolo() = 0;
    }
    // Exports one guide of competence 2024-03 (due 20/04/2024, a Saturday) paid at prPgto.
    int Exporta(Currency prValor, TDateTime prPgto, std::vector<TCodColLista*> prItens, int prTipoCalc = -1) {
        std::unique_ptr<TEXPORTACAOIMPOSTOSMGR> m(TEXPORTACAOIMPOSTOSMGR::CreateMGR(nullptr, true));
        m->SetCODEMPAux(31);
        m->SetCODIMPAux(561);
        m->SetREFEREAux(202403);
        m->SetREFCOMPAux(202404);
        m->SetTIPOAux(1);
        m->SetDataPgto(prPgto);
        m->SetTipoCalc(prTipoCalc);
        // Employer and tax codes are set before the tax is loaded. The reference month may follow
        // later, as the interest test does between its two guides.
        m->CarregaDaoCadImposto();
        // With true the list owns its objects, as in the VCL, so what Item() allocates goes with
        // the list and must not be passed to a second export.
        TStringList lista(true);
        for (TCodColLista* i : prItens) lista.AddObject("", i);
        // The key is known before the commit, but the register is replaced only by CommitDados. An
        // exception in either call leaves this function without a key.
        const int chave = m->InsertImposto(Currency(5000), prValor, lista);
        m->CommitDados();
        return chave;
    }
    // One of the two codes is 0 in each link: prCol names an employee, prAut a worker. The zero
    // side is stored empty, not as 0.
    static TCodColLista* Item(int prCol, int prAut) {
        auto* i = new TCodColLista;
        i->wEmp = 31;
        i->wCol = prCol;
        i->wAut = prAut;
        return i;
    }
};

}  // namespace

TEST_F(RegistroImpostosTest, SameKeyTwiceLeavesOneGuideWithANewKey) {
    const int k1 = Exporta(Currency(1000), 0, {Item(5, 0)});
    const int k2 = Exporta(Currency(1200), 0, {Item(5, 0), Item(0, 8)});
    // The replacement does not reuse the old key, so anything that stored k1 no longer finds a
    // guide.
    EXPECT_NE(k1, k2);
    TSQLMGRDoPool q;
    q->CommandText("select * from TDARFPADRAO where BDCODEMP = 31", 0);
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FN("BDCHAVEDARF").AsInteger(), k2);
    EXPECT_EQ(q->FN("BDVALOR").AsCurrency(), Currency(1200));
    EXPECT_EQ(q->FN("BDVALORINICIAL").AsCurrency(), Currency(1200));
    EXPECT_EQ(q->FN("BDBASE").AsCurrency(), Currency(5000));
    EXPECT_EQ(q->FN("BDQUOTA").AsInteger(), 1);
    // The two months are easy to swap: BDREFPAG comes from SetREFCOMPAux, BDCODPERIODO from
    // SetREFEREAux.
    EXPECT_EQ(q->FN("BDREFPAG").AsInteger(), 202404);
    EXPECT_EQ(q->FN("BDCODPERIODO").AsInteger(), 202403);
    // The replaced guide, deleted at commit, does not count: the new one takes its order.
    EXPECT_EQ(q->FN("BDORDEM").AsInteger(), 1);
    EXPECT_TRUE(q->FN("BDTIPOCALC").IsNull());
    // 20/04/2024 is a Saturday: the guide falls due on Friday.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", q->FN("BDDATAVCTO").AsDateTime()), "19/04/2024");
    // For the second guide the order relies on the empty BDCODCOL sorting before 5, which puts the
    // worker's link first.
    q->CommandText("select BDCODCOL, BDCODTER, BDCHAVEDARF from KRH_LISTACOL_IMPOSTO where BDCODEMP = 31 order by "
                   "BDCHAVEDARF, BDCODCOL",
                   0);
    // The first guide's links stay with its key; the worker goes by BDCODTER.
    std::vector<std::string> links;
    for (; !q->Eof(); q->Next())
        links.push_back(q->FN("BDCHAVEDARF").AsString() + ":" + q->FN("BDCODCOL").AsString() + "/" +
                        q->FN("BDCODTER").AsString());
    const std::string a = std::to_string(k1), b = std::to_string(k2);
    EXPECT_EQ(links, (std::vector<std::string>{a + ":5/", b + ":/8", b + ":5/"}));
}

TEST_F(RegistroImpostosTest, FineAndInterestOnlyWhenPaidAfterTheDueDate) {
    struct Caso {
        const char* Nome;
        TDateTime Pgto;
        Currency Multa, Juros;
        const char* DataPgto;
    };
    // Lateness counts from the moved due date, 19/04. The fine is 0.33 % a day: 21 days give 6.93
    // %, or 69.30 on 1000. A year would give over 120 %, so the cap of 20 % applies, 200. Interest
    // here is the flat 1 %.
    const Caso casos[] = {
        {"no payment date", 0, Currency(0), Currency(0), "19/04/2024"},
        {"on the due date", EncodeDate(2024, 4, 19), Currency(0), Currency(0), "19/04/2024"},
        {"21 days late, next month", EncodeDate(2024, 5, 10), Currency(69.3), Currency(10), "10/05/2024"},
        {"a year late: fine capped", EncodeDate(2025, 4, 19), Currency(200), Currency(10), "19/04/2025"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Each round replaces the guide of the round before, which is why one row is expected
        // every time.
        Exporta(Currency(1000), c.Pgto, {}, 2);
        TSQLMGRDoPool q;
        q->CommandText("select * from TDARFPADRAO where BDCODEMP = 31", 0);
        ASSERT_EQ(q->RecordCount(), 1);
        EXPECT_EQ(q->FN("BDMULTA").AsCurrency(), c.Multa);
        EXPECT_EQ(q->FN("BDJUROS").AsCurrency(), c.Juros);
        EXPECT_EQ(q->FN("BDTOTAL").AsCurrency(), Currency(1000) + c.Multa + c.Juros);
        EXPECT_EQ(FormatDateTime("dd/mm/yyyy", q->FN("BDDATAPAGTO").AsDateTime()), c.DataPgto);
        EXPECT_EQ(q->FN("BDTIPOCALC").AsInteger(), 2);
        EXPECT_TRUE(q->FN("BDTIPOIMPOSTO").IsNull());   // kind 2 (vacation) settles no INSS payroll
    }
    // The calculation kind tells which payroll an INSS guide settles.
    for (auto [calc, tipo] : {std::pair{1, 0}, std::pair{7, 1}, std::pair{4, 2}, std::pair{5, 3}}) {
        SCOPED_TRACE(calc);
        Exporta(Currency(1000), 0, {}, calc);
        TSQLMGRDoPool q;
        q->CommandText("select BDTIPOIMPOSTO from TDARFPADRAO where BDCODEMP = 31", 0);
        EXPECT_EQ(q->FN("BDTIPOIMPOSTO").AsInteger(), tipo);
    }
}

// Interest is the sum of the monthly values strictly between the due month and the payment month,
// plus 1 %. Index 3 carries a value of 0.5 for May as a decoy: if it were picked instead of the
// SELIC, the cases paid in August would gain 500.
TEST_F(RegistroImpostosTest, InterestAddsTheSelicOfTheMonthsBetweenDueAndPayment) {
    // Guide of 2024-03 due 19/04/2024, value 1000; the SELIC index named by its description.
    Script({"delete from TINDICES_VALORES", "delete from TINDICES",
            "insert into TINDICES (BDCODIND, BDDESCIND) values (3, 'INPC')",
            "insert into TINDICES (BDCODIND, BDDESCIND) values (7, 'Taxa Selic')",
            "insert into TINDICES_VALORES (BDCODIND, BDREFIND, BDVALIND) values (3, 202405, 0.5)"});
    struct Caso {
        const char* Nome;
        // The values are kept as text and go into the SQL unchanged; std::to_string on a double
        // would cut 0.00833333 to six decimals.
        std::vector<std::pair<int, const char*>> Selic;   // reference, value (a fraction)
        TDateTime Pgto;
        Currency Juros;
    };
    // Full case: 0.0083 + 0.0079 + 0.0091 + 0.01 = 0.0353, or 35.30 on 1000. In the last case the
    // sum is 0.02845678, or 28.46. Rounding happens once, at the end: rounding each month first
    // would give 8.33 + 10.12 + 10 = 28.45.
    const std::vector<Caso> casos = {
        {"no values: 1 % only", {}, EncodeDate(2024, 8, 15), Currency(10)},
        {"late within the due month: none", {{202404, "0.0089"}}, EncodeDate(2024, 4, 30), Currency(0)},
        {"the next month: 1 %, the due month's value left out", {{202404, "0.0089"}, {202405, "0.0083"}},
         EncodeDate(2024, 5, 10), Currency(10)},
        {"partial: June missing adds nothing",
         {{202405, "0.0083"}, {202407, "0.0091"}},
         EncodeDate(2024, 8, 15), Currency(27.4)},
        {"full: May to July, the payment month's value left out",
         {{202404, "0.0089"}, {202405, "0.0083"}, {202406, "0.0079"}, {202407, "0.0091"}, {202408, "0.0087"}},
         EncodeDate(2024, 8, 15), Currency(35.3)},
        {"across the year, eight decimals rounded to the cent",
         {{202412, "0.00833333"}, {202501, "0.01012345"}},
         EncodeDate(2025, 2, 3), Currency(28.46)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Only index 7 is cleared, so the decoy value of index 3 stays in place for every case.
        Script({"delete from TINDICES_VALORES where BDCODIND = 7"});
        for (const auto& [ref, valor] : c.Selic)
            Script({"insert into TINDICES_VALORES (BDCODIND, BDREFIND, BDVALIND) values (7, " + std::to_string(ref) + ", " +
                    valor + ")"});
        Exporta(Currency(1000), c.Pgto, {});
        TSQLMGRDoPool q;
        q->CommandText("select BDJUROS, BDMULTA, BDTOTAL from TDARFPADRAO where BDCODEMP = 31", 0);
        EXPECT_EQ(q->FN("BDJUROS").AsCurrency(), c.Juros);
        // The fine is taken from the row because it varies with the days late and is not what
        // these cases check.
        EXPECT_EQ(q->FN("BDTOTAL").AsCurrency(), Currency(1000) + q->FN("BDMULTA").AsCurrency() + c.Juros);
    }

    // The host names the index; its values are read once for the manager's run of guides.
    Script({"delete from TINDICES_VALORES",
            "insert into TINDICES_VALORES (BDCODIND, BDREFIND, BDVALIND) values (3, 202405, 0.02)",
            "insert into TINDICES_VALORES (BDCODIND, BDREFIND, BDVALIND) values (7, 202405, 0.0083)"});
    std::unique_ptr<TEXPORTACAOIMPOSTOSMGR> m(TEXPORTACAOIMPOSTOSMGR::CreateMGR(nullptr, true));
    // The index has to be chosen before the first InsertImposto, which reads its values. With
    // index 7 the interest would be 18.30 instead of 30.
    m->Imposto()->SetCodigoIndiceSelic(3);
    m->SetCODEMPAux(31);
    m->SetCODIMPAux(561);
    m->SetREFCOMPAux(202404);
    m->SetTIPOAux(1);
    m->SetDataPgto(EncodeDate(2024, 6, 5));
    m->CarregaDaoCadImposto();
    TStringList vazia;
    m->SetREFEREAux(202403);
    m->InsertImposto(Currency(5000), Currency(1000), vazia);
    EXPECT_EQ(m->Imposto()->GetJUROS(), Currency(30)) << "index 3 as the host said: 2 % + 1 %";
    // With the values gone from the table, a manager that read them again would find only the 1 %,
    // or 10. April has no value and May still counts 0.02 from memory, so 30 proves the values
    // were kept.
    Script({"delete from TINDICES_VALORES"});
    m->SetREFEREAux(202402);   // due 20/03/2024: April and May
    m->InsertImposto(Currency(5000), Currency(1000), vazia);
    EXPECT_EQ(m->Imposto()->GetJUROS(), Currency(30)) << "the values read for the first guide";
    m->CommitDados();
}

// The replacement fails at its last part, the link, when the new guide has already been given to
// the manager. The old guide, its value and its link must all survive.
TEST_F(RegistroImpostosTest, AFailingLinkLeavesTheRegisterAsItWas) {
    const int k1 = Exporta(Currency(1000), 0, {Item(5, 0)});
    // The trigger refuses only employee 666 and is created after the first export, so the guide to
    // be preserved is stored normally.
    Script({"CREATE EXCEPTION E_TESTE_LINK 'link recusado'",
            "CREATE TRIGGER TRG_TESTE_LINK FOR KRH_LISTACOL_IMPOSTO BEFORE INSERT AS BEGIN "
            "IF (NEW.BDCODCOL = 666) THEN EXCEPTION E_TESTE_LINK; END"});
    EXPECT_THROW(Exporta(Currency(1200), 0, {Item(666, 0)}), EDatabaseError);
    // Trigger and exception are schema objects that would outlast this test. They are dropped
    // before the ASSERT below, which can leave the function early.
    Script({"DROP TRIGGER TRG_TESTE_LINK", "DROP EXCEPTION E_TESTE_LINK"});
    TSQLMGRDoPool q;
    q->CommandText("select BDCHAVEDARF, BDVALOR from TDARFPADRAO where BDCODEMP = 31", 0);
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FN("BDCHAVEDARF").AsInteger(), k1);
    EXPECT_EQ(q->FN("BDVALOR").AsCurrency(), Currency(1000));
    // The one link left is that of employee 5 from the first export.
    q->CommandText("select count(*) N from KRH_LISTACOL_IMPOSTO where BDCODEMP = 31", 0);
    EXPECT_EQ(q->FN("N").AsInteger(), 1);
}

TEST_F(RegistroImpostosTest, ProtocolWhenTheSettingIncludesTaxes) {
    // The setting is a set of bits and must be in place before the export, since the protocol
    // entry is written along with the guide.
    TProtocoloAutomatico::TiposProtocolo() = 4 | 1;
    Script({"delete from TPROTOCOLO_AUTOMATICO where BDCODEMP = 31"});
    const int k = Exporta(Currency(1000), 0, {});
    TSQLMGRDoPool q;
    q->CommandText("select BDCHAVEDARF, BDREFERENCIA, BDTIPOPROTOCOLO from TPROTOCOLO_AUTOMATICO where BDCODEMP = 31", 0);
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FN("BDCHAVEDARF").AsInteger(), k);
    // The entry carries the reference month of the guide, not the payment month 202404.
    EXPECT_EQ(q->FN("BDREFERENCIA").AsInteger(), 202403);
    // SetUp resets this too, which covers an early return from the ASSERT above.
    TProtocoloAutomatico::TiposProtocolo() = 0;
}

// A guide counts as paid when TDARFGERPGTO has a row with its employer and key; being in the
// register is not enough.
TEST_F(RegistroImpostosTest, WhetherAGuideOfTheKeyWasPaid) {
    const int k = Exporta(Currency(1000), 0, {}, 2);
    std::unique_ptr<TEXPORTACAOIMPOSTOSMGR> m(TEXPORTACAOIMPOSTOSMGR::CreateMGR(nullptr, false));
    // A payment month or calculation kind of 0 leaves its condition out of the query, so it means
    // any value and not a stored 0. The text is compared exactly, so spacing and the order of the
    // conditions matter.
    EXPECT_EQ(TEXPORTACAOIMPOSTOSMGR::GetSQLImpostoJaPossuiBaixa(561, 31, 202403, 0, 0),
              "select 1 from TDARFPADRAO d1 join TDARFGERPGTO d2 on (d2.bdcodemp = d1.bdcodemp and d2.bdchavedarf = "
              "d1.bdchavedarf) where d1.bdcodemp = 31 and d1.bdcodimp = 561 and d1.bdreferencia = 202403");
    EXPECT_EQ(TEXPORTACAOIMPOSTOSMGR::GetSQLImpostoJaPossuiBaixa(561, 31, 202403, 202404, 2),
              "select 1 from TDARFPADRAO d1 join TDARFGERPGTO d2 on (d2.bdcodemp = d1.bdcodemp and d2.bdchavedarf = "
              "d1.bdchavedarf) where d1.bdcodemp = 31 and d1.bdcodimp = 561 and d1.bdreferencia = 202403 and "
              "d1.bdrefpag = 202404 and d1.bdtipocalc = 2");
    // The guide exists at this point but has no payment row yet.
    EXPECT_FALSE(m->ImpostoJaPossuiBaixa(561, 31, 202403, 0, 0));
    Script({"insert into TDARFGERPGTO (BDCODEMP, BDCHAVEDARF, BDCODPGTO, BDDATAPGTO, BDVLRPGTO) values (31, " +
            std::to_string(k) + ", 1, '2024-04-19', 1000)"});
    struct Caso {
        int RefComp, TipoCalc;
        bool Pago;
    };
    // The guide has payment month 202404 and kind 2. The first case filters on neither and the
    // second matches both; the third fails on the month alone, the fourth on the kind alone.
    for (const Caso& c : {Caso{0, 0, true}, Caso{202404, 2, true}, Caso{202405, 0, false}, Caso{0, 3, false}}) {
        SCOPED_TRACE(std::to_string(c.RefComp) + "/" + std::to_string(c.TipoCalc));
        EXPECT_EQ(m->ImpostoJaPossuiBaixa(561, 31, 202403, c.RefComp, c.TipoCalc), c.Pago);
    }
}
