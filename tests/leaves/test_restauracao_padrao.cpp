// Restoring the delivered situation defaults: the catalogue and the per-day rules, the statements
// as written and their effect on the working tables, the status window, failures and cancels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/DateUtils.h"
#include "framework/uStatusProcesso.h"
#include "leaves/LeavesTest.h"
#include "leaves/uKRH_BASE_TPREPSIT_DIA_PADRAODBMGR.h"
#include "leaves/uPrepSitPadraoDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Builds the insert of one delivered default type. The entry movement, the loss days and the
// 15-day code vary; the zeros written for the exit movement, BDCODVERPD and the RAIS reason are
// fixed, and the tests use them to see which zeros turn into null. ver15 goes in as raw SQL, so
// its default is a real null.
std::string Padrao(int cod, int mfgEnt, int dias, const std::string& ver15 = "null") {
    return "insert into KRH_BASE_TPREPSIT_PADRAO (BDCODSITPD, BDDESCSITPD, BDGRUPOSITPD, BDSUBGRUPOSITPD, "
           "BDCARENSITPD, BDCODVERPD, BDCODVER15DIASPD, BDCODMFGENTPD, BDCODMFGSAIPD, BDCODMRAISSITPD, "
           "BDCODMOTESSITPD, BDSALFAMSITPD, BDTIPOPERDESITPD, BDDIASPERDEPERAQUIPD, BDRELSITPD, "
           "BDPRORROGACONTRATOPD, BDSUSPMPPD, BDINTERROMPEFERIASSITPD, BDPADRAOPD, BDCODSITQEVPD) values (" +
           IntToStr(cod) + ", 'Padrão " + IntToStr(cod) + "', 2, 1, 15, 0, " + ver15 + ", " + IntToStr(mfgEnt) +
           ", 0, 0, 3, 'TRUE', 1, " + IntToStr(dias) + ", 4, 'FALSE', 'TRUE', 'FALSE', 'TRUE', " + IntToStr(cod) + ")";
}

// Builds the insert of one delivered per-day rule, with the date in year-month-day form. The entry
// movement and BDCODVERPD are 0, to be restored as null, while exit movement 2, reason 5 and code
// 900 are values the tests look for later.
std::string RegraPadrao(int cod, const std::string& data) {
    return "insert into KRH_BASE_TPREPSIT_DIA_PADRAO (BDCODSITPD, BDDATASTDPD, BDCODMFGENTPD, BDCODMFGSAIPD, "
           "BDCODVERPD, BDCODMOTESSITPD, BDCODVER15DIASPD, BDCARENSITPD, BDSALFAMSITPD, BDPRORROGACONTRATOPD, "
           "BDINSSINTSITPD, BDNAOPRORROGAFERIASPD, BDIMPRIMEDADOSSITPD) values (" +
           IntToStr(cod) + ", '" + data + "', 0, 2, 0, 5, 900, 15, 'TRUE', 'FALSE', 'TRUE', 'FALSE', 'TRUE')";
}

// Gives each test three delivered defaults, 3, 4 and 5, and a hand-added type 77 that has none. It
// also listens to the status window, both to note which captions were shown and to cancel a
// restore at a chosen row.
class RestauracaoTest : public LeavesTest {
protected:
    void SetUp() override {
        LeavesTest::SetUp();
        FJanelas.clear();
        // The observer is held by the window class and captures this test object, so it must not
        // outlive the test; TearDown takes it off. FJanelas is emptied first so that only this
        // test's captions are kept.
        TfrStatusProcesso::SetObservador([this](const TfrStatusProcesso& s) {
            // A caption is noted only while the window is visible and only when it differs from
            // the last one noted, so repeated progress updates count once.
            if (s.Visivel() && (FJanelas.empty() || FJanelas.back() != s.Caption())) FJanelas.push_back(s.Caption());
            // The observer receives a const window, hence the cast to call Cancela. With
            // FCancelaEm at 0 nothing is cancelled; with 1, the cancel comes when the primary
            // position reaches 1.
            if (FCancelaEm > 0 && s.PosPrimario() == FCancelaEm) const_cast<TfrStatusProcesso&>(s).Cancela();
        });
        // Type 4 is the one with a real entry movement, loss days and 15-day code, so it shows
        // values being carried over; 3 and 5 show zeros and nulls.
        Script({Padrao(3, 0, 0), Padrao(4, 7, 30, "901"), Padrao(5, 0, 0),
                // A type a user added by hand.
                "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT) values (77, 'Manual')"});
    }
    void TearDown() override {
        // Taken off first, so that the observer cannot run on a fixture that is being torn down.
        TfrStatusProcesso::SetObservador(nullptr);
        FCancelaEm = 0;
        Script({"delete from KRH_BASE_TPREPSIT_PADRAO", "delete from KRH_BASE_TPREPSIT_DIA_PADRAO"});
        LeavesTest::TearDown();
    }
    // Returns the first column of the first row as text, or an empty string when there is no row.
    // The manager is created without an owner, so the unique_ptr is what frees it.
    static std::string Valor(const std::string& prSQL) {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText(prSQL, 0);
        return q->IsEmpty() ? "" : q->GetInstanceFactory()->Fields(0).AsString();
    }
    std::vector<std::string> FJanelas;
    // Primary position at which the observer cancels the restore; 0 means never.
    int FCancelaEm = 0;
};

}  // namespace

TEST_F(RestauracaoTest, OneDefaultTypeWithoutNewCode) {
    TComponent owner;
    TPrepSitPadraoMGR* m = TPrepSitPadraoMGR::CreateMgr(&owner, true);
    EXPECT_EQ(m->DataSetName(), "tbPrepSitPadrao");
    EXPECT_EQ(m->DataModuleName(), "dmRHCadastro");
    // Recording starts just before the restore, so index 0 is the restore's own first statement.
    SQLGravado g;
    EXPECT_TRUE(m->Restaura("5", 0));
    // Must be an ASSERT: the next checks index the first two texts and would read past the end if
    // fewer were recorded.
    ASSERT_GE(g.Textos().size(), 2u);
    EXPECT_EQ(g.Textos()[0], "select * from KRH_BASE_TPREPSIT_PADRAO where BDCODSITPD in (5) order by BDCODSITPD");
    // Zero movements and loss days go as nulls; a RAIS reason of 0 stays 0.
    EXPECT_EQ(g.Textos()[1],
              "UPDATE OR INSERT INTO KRH_BASE_TPREPSIT (BDCODSIT, BDCODMFGENT, BDCODMFGSAI, BDCODMRAISSIT, BDDESCSIT, "
              "BDCARENSIT, BDSALFAMSIT, BDGRUPOSIT, BDCODVER, BDCODVER15DIAS, BDTIPOPERDESIT, BDRELSIT, BDCODMOTESSIT, "
              "BDPRORROGACONTRATO, BDPADRAO, BDCODSITQEV, BDSUSPMP, BDDIASPERDEPERAQUI, BDINTERROMPEFERIASSIT, "
              "BDSUBGRUPOSIT) VALUES (5, null,  null, 0,'Padrão 5',15,'TRUE',2, null, null,1,4,3,'FALSE','TRUE',5,"
              "'TRUE', null, 'FALSE',1) MATCHING (BDCODSIT) ");
    EXPECT_EQ(g.Textos().size(), 2u);   // nothing deleted
    // Restoring a single code shows no status window.
    EXPECT_TRUE(FJanelas.empty());
    // Joining a null to text gives null in SQL, so coalesce turns the two nullable columns into
    // -1. "TRUE/-1/0/-1" therefore reads: default, no entry movement, RAIS reason 0, no loss days.
    EXPECT_EQ(Valor("select BDPADRAO || '/' || coalesce(BDCODMFGENT, -1) || '/' || BDCODMRAISSIT || '/' || "
                    "coalesce(BDDIASPERDEPERAQUI, -1) from KRH_BASE_TPREPSIT where BDCODSIT = 5"),
              "TRUE/-1/0/-1");
    // Type 77 has no default, yet restoring one code must leave it alone; only a restore of
    // everything removes such types.
    EXPECT_EQ(Valor("select count(*) from KRH_BASE_TPREPSIT where BDCODSIT = 77"), "1");
}

TEST_F(RestauracaoTest, NewCodeAppliesToOneCodeOnly) {
    TComponent owner;
    TPrepSitPadraoMGR* m = TPrepSitPadraoMGR::CreateMgr(&owner, true);
    EXPECT_TRUE(m->Restaura("4", 105));
    // The copy of type 4 under code 105 keeps the delivered values but is flagged FALSE, since 105
    // is not the delivered code.
    EXPECT_EQ(Valor("select BDPADRAO || '/' || BDCODMFGENT || '/' || BDCODVER15DIAS || '/' || BDDIASPERDEPERAQUI "
                    "from KRH_BASE_TPREPSIT where BDCODSIT = 105"),
              "FALSE/7/901/30");
    // With a new code, nothing is written under the original one.
    EXPECT_EQ(Valor("select count(*) from KRH_BASE_TPREPSIT where BDCODSIT = 4"), "0");
    // A new code equal to the code itself is an ordinary restore, so the row keeps its default
    // flag.
    EXPECT_TRUE(m->Restaura("5", 5));
    EXPECT_EQ(Valor("select BDPADRAO from KRH_BASE_TPREPSIT where BDCODSIT = 5"), "TRUE");
    // A list of two ignores the new code and shows the status window.
    EXPECT_TRUE(m->Restaura("3, 5", 105));
    // 105FALSE is still the row from the first call; had the new code been applied to the list, it
    // would have been written again. The inner select sorts the rows before list joins them.
    EXPECT_EQ(Valor("select list(BDCODSIT || BDPADRAO) from (select BDCODSIT, BDPADRAO from KRH_BASE_TPREPSIT where "
                    "BDCODSIT in (3, 5, 105) order by BDCODSIT)"),
              "3TRUE,5TRUE,105FALSE");
    // One caption in all: the two single-code restores before it added none.
    EXPECT_EQ(FJanelas, std::vector<std::string>{"Restaurando os itens selecionados, aguarde..."});
    // A list that matches no default.
    EXPECT_FALSE(m->Restaura("9", 0));
}

TEST_F(RestauracaoTest, RestoringEverythingRemovesTypesAddedByHand) {
    TComponent owner;
    TPrepSitPadraoMGR* m = TPrepSitPadraoMGR::CreateMgr(&owner, true);
    SQLGravado g;
    EXPECT_TRUE(m->Restaura("0", 0));
    // The delete is the last statement, after the defaults have been written. The cancel test
    // depends on this order, since a restore stopped among the rows must not reach it.
    EXPECT_EQ(g.Textos().back(),
              "DELETE FROM KRH_BASE_TPREPSIT WHERE BDCODSIT NOT IN (SELECT BDCODSITPD               FROM "
              "KRH_BASE_TPREPSIT_PADRAO)  AND BDCODSIT not in (SELECT BDCODSITPD FROM KRH_BASE_TPREPSIT_PADRAO )");
    // Type 77 is gone, because it has no row among the defaults.
    EXPECT_EQ(Valor("select list(BDCODSIT) from (select BDCODSIT from KRH_BASE_TPREPSIT order by BDCODSIT)"), "3,4,5");
    EXPECT_EQ(FJanelas, std::vector<std::string>{"Restaurando, aguarde..."});
}

TEST_F(RestauracaoTest, FailedRowCancelAndBadCodeLists) {
    // A type the catalogue refuses: the row fails with a warning, the others are still written, and
    // the result says so.
    Script({"create exception E_TESTE_RECUSA 'recusado'",
            "create trigger TRG_TESTE_RECUSA for KRH_BASE_TPREPSIT before insert as begin if (new.BDCODSIT = 3) then "
            "exception E_TESTE_RECUSA; end"});
    TComponent owner;
    TPrepSitPadraoMGR* m = TPrepSitPadraoMGR::CreateMgr(&owner, true);
    EXPECT_FALSE(m->Restaura("3,4,5", 0));
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    // rfind with position 0 tests how the text begins. What follows the line break is left open,
    // so the database's own message is not fixed here.
    EXPECT_EQ(DialogosRegistrados()[0].Texto.rfind("Problemas com a restauração do Registro de Situação 3:\r", 0), 0u);
    // 4 and 5 were written after 3 failed, and 77 stays because a code list removes nothing.
    EXPECT_EQ(Valor("select list(BDCODSIT) from (select BDCODSIT from KRH_BASE_TPREPSIT order by BDCODSIT)"),
              "4,5,77");
    // The trigger uses the exception, so it has to be dropped first. Both must go, or type 3 could
    // not be inserted in the restore below or in later tests.
    Script({"drop trigger TRG_TESTE_RECUSA", "drop exception E_TESTE_RECUSA"});

    // Cancelled after the first row: false, and the hand-added type stays.
    FCancelaEm = 1;
    EXPECT_FALSE(m->Restaura("0", 0));
    // Type 77 survives because the cancelled restore did not get to its closing delete.
    EXPECT_EQ(Valor("select count(*) from KRH_BASE_TPREPSIT where BDCODSIT = 77"), "1");
    FCancelaEm = 0;

    // The code list goes into the statements: only "0" or whole numbers separated by commas.
    TKRH_BASE_TPREPSIT_DIA_PADRAOMGR* d = TKRH_BASE_TPREPSIT_DIA_PADRAOMGR::CreateMgr(&owner, true);
    // The cases cover SQL text, a stray sign, an empty list, a letter, an empty item between
    // commas and a negative number. The last is refused too: an item may hold digits but no minus
    // sign.
    for (const char* wLista : {"5) or (1=1", "5;", "", "a", "3,,5", "-1"}) {
        SCOPED_TRACE(wLista);
        SQLGravado g;
        EXPECT_ANY_THROW(m->Restaura(wLista, 0));
        EXPECT_ANY_THROW(d->Restaura(wLista, TDateTime(), 0));
        // Throwing is not enough: no statement may have been sent, so the list has to be checked
        // before the first select. The recorder is new on each pass, which ties a stray statement
        // to its list.
        EXPECT_TRUE(g.Textos().empty());
    }
}

TEST_F(RestauracaoTest, PerDayRulesRestoredAndHandAddedOnesRemoved) {
    // Type 7 has defaults on two dates and type 8 on one. Together with the hand-added rules
    // below, this separates a date without a default from a type without any.
    Script({RegraPadrao(7, "2020-01-01"), RegraPadrao(7, "2023-01-01"), RegraPadrao(8, "2023-01-01"),
            "insert into KRH_BASE_TPREPSIT_PADRAO (BDCODSITPD, BDPADRAOPD) values (7, 'TRUE')",
            // Rules added by hand: type 7 on a date without a default, and a type without defaults.
            "insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD) values (7, '2021-06-01')",
            "insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD) values (77, '2021-06-01')"});
    TComponent owner;
    TKRH_BASE_TPREPSIT_DIA_PADRAOMGR* m = TKRH_BASE_TPREPSIT_DIA_PADRAOMGR::CreateMgr(&owner, true);
    EXPECT_EQ(TKRH_BASE_TPREPSIT_DIA_PADRAOMGR::CreateMgrFirst0(&owner, false)->GetTypePost(), tpFirst0);
    {
        // "0" of one date: that date's defaults for every type; extra dates of default types stay.
        SQLGravado g;
        EXPECT_TRUE(m->Restaura("0", EncodeDate(2023, 1, 1), 0));
        // The restore writes dates with dots, day first, unlike the lookups, which use slashes
        // with the month first.
        EXPECT_EQ(g.Textos()[0], "select * from KRH_BASE_TPREPSIT_DIA_PADRAO where BDDATASTDPD = '01.01.2023' order "
                                 "by BDCODSITPD");
        // As in the catalogue, a movement or BDCODVER of 0 goes as null. The match is on type and
        // date together, so the rules of one type on different dates do not overwrite each other.
        EXPECT_EQ(g.Textos()[1],
                  "UPDATE OR INSERT INTO KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCODMFGENT, BDCODMFGSAI, "
                  "BDCODVER, BDCODMOTESSIT, BDCODVER15DIAS, BDCARENSIT, BDSALFAMSIT, BDPRORROGACONTRATO, BDINSSINTSIT, "
                  "BDNAOPRORROGAFERIAS, BDIMPRIMEDADOSSIT, BDPADRAO) VALUES (7,'01.01.2023', null, 2, null, 5,900,15,"
                  "'TRUE','FALSE','TRUE','FALSE','TRUE','TRUE')MATCHING (BDCODSIT, BDDATASTD)");
    }
    // Type 77's rule is removed, as that type has no defaults at all, while type 7 keeps its extra
    // date of 01/06/2021. The default of 01/01/2020 is absent because only 2023 was asked for.
    EXPECT_EQ(Valor("select list(BDCODSIT || '@' || BDDATASTD) from (select * from KRH_BASE_TPREPSIT_DIA order by "
                    "BDCODSIT, BDDATASTD)"),
              "7@2021-06-01,7@2023-01-01,8@2023-01-01");
    // "7" removes type 7's rule of a date without a default, and restores both of its dates.
    EXPECT_TRUE(m->Restaura("7", TDateTime(), 0));
    EXPECT_EQ(Valor("select list(BDDATASTD) from (select * from KRH_BASE_TPREPSIT_DIA where BDCODSIT = 7 order by "
                    "BDDATASTD)"),
              "2020-01-01,2023-01-01");
    // Under a new code the rules just written stay (and are not flagged as defaults).
    EXPECT_TRUE(m->Restaura("7", TDateTime(), 107));
    // Both dates of type 7 are copied to 107, each flagged FALSE.
    EXPECT_EQ(Valor("select list(BDDATASTD || BDPADRAO) from (select * from KRH_BASE_TPREPSIT_DIA where BDCODSIT = "
                    "107 order by BDDATASTD)"),
              "2020-01-01FALSE,2023-01-01FALSE");
    // Several restores leave one entry because the observer skips a caption equal to the last one.
    // The caption for restoring everything does not appear, although "0" was passed with a date.
    EXPECT_EQ(FJanelas, std::vector<std::string>{"Restaurando os itens selecionados, aguarde..."});
}

TEST_F(RestauracaoTest, PerDayLookups) {
    Script({RegraPadrao(7, "2020-01-01"), RegraPadrao(7, "2023-01-01"),
            "insert into KRH_BASE_TPREPSIT_PADRAO (BDCODSITPD, BDPADRAOPD) values (7, 'TRUE')"});
    TComponent owner;
    TKRH_BASE_TPREPSIT_DIA_PADRAOMGR* m = TKRH_BASE_TPREPSIT_DIA_PADRAOMGR::CreateMgr(&owner, false);
    m->Select_Edit(7, EncodeDate(2023, 1, 1));
    EXPECT_EQ(m->GetCommandText(),
              "select * from KRH_BASE_TPREPSIT_DIA_PADRAO where BDCODSITPD = 7 and BDDATASTDPD = '01/01/2023'");
    EXPECT_EQ(m->GetCODVER15DIASPD(), "900");
    m->SelectRegistro(0, TDateTime());
    // Code 0 and an empty date mean no filter: the condition on codes above 0 stands in for one
    // and lets both rules through.
    EXPECT_EQ(m->GetCommandText(), "select * from KRH_BASE_TPREPSIT_DIA_PADRAO  where BDCODSITPD > 0 ");
    EXPECT_EQ(m->RecordCount(), 2);
    m->Select_Consulta(0);
    EXPECT_EQ(m->RecordCount(), 2);
    // The rule rows inserted here set no default flag; the TRUE is in the catalogue row of type 7.
    EXPECT_TRUE(m->GetPADRAO());
    EXPECT_TRUE(m->GetSituacaoAtual(7, EncodeDate(2022, 5, 1)));
    // The rule in force is the latest one that starts on or before the date. For 01/05/2022 that
    // is 01/01/2020, since the next starts only on 01/01/2023, and the manager is left on that
    // row.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", m->GetDATASTDPD()), "01/01/2020");
    EXPECT_EQ(m->GetMotivoESocial(7, EncodeDate(2022, 5, 1)), 5);
    // 01/05/2019 lies before the first rule, so no rule applies and the reason comes back as 0.
    EXPECT_EQ(m->GetMotivoESocial(7, EncodeDate(2019, 5, 1)), 0);
    TPrepSitPadraoMGR* p = TPrepSitPadraoMGR::CreateMgr(&owner, false);
    p->getConsultaPrepSituacao();
    // Types 3, 4 and 5 from SetUp plus type 7 added above.
    EXPECT_EQ(p->RecordCount(), 4);
    p->Select_LancaSituacaoCol();
    // A null code reads back as the word null, the same form Padrao uses to put it in a statement.
    EXPECT_EQ(p->GetCODVER15DIASPD(), "null");
}
