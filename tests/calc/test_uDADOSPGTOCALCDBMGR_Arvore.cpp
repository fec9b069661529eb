// The settlement tree's SQL: the fragments for the ticked kinds and paid status (partial
// conditions alone and together), each level compared where its text matters and every level run
// on a small fixture of calculations with and without terminations, payments and complements.
#include <gtest/gtest.h>

#include <set>

#include "calc/uDADOSPGTOCALCDBMGR.h"
#include "core/uCheckListBox_TipoCalculo_RH.h"
#include "framework/StdCtrls.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

// Builds the same small data set before each test and gives the manager two check lists to read.
// The tests change the ticks, ask the manager for SQL text, and either compare the text or run it
// through Abre.
class ArvoreBaixaTest : public DbTest {
protected:
    void SetUp() override {
        // The deletes come first so that the expected keys depend on these rows alone. Employee 8
        // is terminated, while 7 and 9 are not. Keys 1, 2 and 5 are kind 6, key 3 is kind 8 and
        // key 4 is kind 4. Key 5 has a net of 0; key 1 is paid 40 of 100, key 4 is paid 30 of 30,
        // and keys 2 and 3 have no payment. Date literals are month first. The termination row
        // sets no BDREFRESCISAO, yet the kind condition compares it, so the expected results need
        // the database to yield 202402 there.
        test::Script({
            "delete from KRHF_EMP_TDADOSCALC_BAIXA", "delete from KRHF_EMP_TPGTO_CALC", "delete from TEMPRESAS_REF",
            "delete from TPLANO_CONF_ONLINE", "delete from KRH_EMP_TRESCISAO", "delete from KRH_BASE_TPREPRESC",
            "insert into TPLANO_CONF_ONLINE (BDCODPLANOONLINE, BDDESCRICAO) values (3, 'Plano 3')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODPLANOONLINE) values (1, 202001, 'Alfa', 3)",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDTIPOMOV) values (1, 0)",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDCODPRES) values (1, 8, '02/20/2024', 1)",
            "insert into KRHF_EMP_TDADOSCALC_BAIXA (BDCODEMP, BDCHAVE, BDTIPOCALC, BDCODCOL, BDREFERENCIA, BDLIQUIDO, "
            "BDDATA, BDORDEMCALC) values (1, 1, 6, 7, 202402, 100, '02/29/2024', 1)",
            "insert into KRHF_EMP_TDADOSCALC_BAIXA (BDCODEMP, BDCHAVE, BDTIPOCALC, BDCODCOL, BDREFERENCIA, BDLIQUIDO, "
            "BDDATA, BDORDEMCALC) values (1, 2, 6, 8, 202402, 200, '02/29/2024', 1)",
            "insert into KRHF_EMP_TDADOSCALC_BAIXA (BDCODEMP, BDCHAVE, BDTIPOCALC, BDCODCOL, BDREFERENCIA, BDREFCOMP, "
            "BDLIQUIDO, BDDATA, BDORDEMCALC) values (1, 3, 8, 7, 202403, 202401, 50, '03/05/2024', 2)",
            "insert into KRHF_EMP_TDADOSCALC_BAIXA (BDCODEMP, BDCHAVE, BDTIPOCALC, BDCODCOL, BDREFERENCIA, BDLIQUIDO, "
            "BDDATA, BDORDEMCALC) values (1, 4, 4, 8, 202402, 30, '02/15/2024', 3)",
            "insert into KRHF_EMP_TDADOSCALC_BAIXA (BDCODEMP, BDCHAVE, BDTIPOCALC, BDCODCOL, BDREFERENCIA, BDLIQUIDO, "
            "BDDATA, BDORDEMCALC) values (1, 5, 6, 9, 202402, 0, '02/29/2024', 1)",
            "insert into KRHF_EMP_TPGTO_CALC (BDCODEMP, BDCHAVEPGTO, BDCODPGTO, BDVLRPGTO, BDDATAPGTO) values (1, 4, 1, 30, "
            "'02/20/2024')",
            "insert into KRHF_EMP_TPGTO_CALC (BDCODEMP, BDCHAVEPGTO, BDCODPGTO, BDVLRPGTO, BDDATAPGTO) values (1, 1, 1, 40, "
            "'03/05/2024')",
        });
        FMgr = TDADOSPGTOCALCMGR::CreateMgr(&FDono, false, true);
        FTipos.SetTipoCalculos({clbFolhaNormal, clbFolhaComplementar, clbServicos, clbFerias, clbAdSalario, clbRescisao,
                                clbTransferencia, clbRescisaoComplementar, clbTransferenciaComplementar, clbPLR});
        FTipos.AtualizaCheckItems();
        // The manager keeps the address, not a copy: later ticks in FTipos change its SQL without
        // assigning the list again.
        FMgr->CompTipoCalculo = &FTipos;
        // The positions matter, not the captions: Pagos ticks 0, 1 and 2 in this order. The list
        // is not yet given to the manager, so a test starts with no paid-status list at all.
        FPagos.Items().Add("Não pagos");
        FPagos.Items().Add("Pagos em parte");
        FPagos.Items().Add("Pagos");
    }
    // The first column of every row of the level, as text.
    std::multiset<std::string> Abre(const std::string& prSQL) {
        // Replaces whatever statement the manager held before. The multiset ignores row order but
        // keeps duplicates, so a level that returned one node twice would fail its comparison.
        FMgr->CommandText(prSQL);
        std::multiset<std::string> r;
        for (FMgr->First(); !FMgr->Eof(); FMgr->Next()) r.insert(FMgr->GetInstanceFactory()->Fields(0).AsString());
        return r;
    }
    // The arguments are unpaid, partly paid and paid. Once called, the list stays attached for the
    // rest of the test, so a later step that wants no filter has to set all three alike.
    void Pagos(bool a, bool b, bool c) {
        FPagos.SetChecked(0, a);
        FPagos.SetChecked(1, b);
        FPagos.SetChecked(2, c);
        FMgr->CKLCARREGACALCULOS = &FPagos;
    }
    TComponent FDono;
    TDADOSPGTOCALCMGR* FMgr = nullptr;
    TCheckListBox_TipoCalculo_RH FTipos;
    TCheckListBox FPagos;
};

TEST_F(ArvoreBaixaTest, KindAndPaidStatusFragments) {
    // The texts are compared character by character, double spaces included. In the first case
    // normal payroll and termination are both ticked; they split kinds 6 and 7 by whether a
    // termination exists, so together they need no exists test and merge into one plain list.
    // Ticked alone, either one keeps its exists condition.
    struct Caso {
        TTiposCheckListBoxCalc Tipos;
        const char* Texto;
    } casos[] = {
        {{clbFolhaNormal, clbRescisao, clbFerias}, " and  calc.BDTIPOCALC in (10,6,7)"},
        {{clbFolhaNormal},
         " and ( calc.BDTIPOCALC in (6,7) and  not  exists (select * from krh_emp_trescisao res where res.bdcodemp = "
         "calc.bdcodemp and res.bdcodcol = calc.bdcodcol and res.bdrefrescisao = calc.bdreferencia))"},
        {{clbRescisao, clbServicos},
         " and (( calc.BDTIPOCALC in (1)) or ( calc.BDTIPOCALC in (6,7) and  exists (select * from krh_emp_trescisao res "
         "where res.bdcodemp = calc.bdcodemp and res.bdcodcol = calc.bdcodcol and res.bdrefrescisao = "
         "calc.bdreferencia)))"},
        // Two partial conditions: both admit their calculations.
        {{clbRescisao, clbFolhaComplementar},
         " and (( calc.BDTIPOCALC in (6,7) and  exists (select * from krh_emp_trescisao res where res.bdcodemp = "
         "calc.bdcodemp and res.bdcodcol = calc.bdcodcol and res.bdrefrescisao = calc.bdreferencia)) or ( "
         "calc.BDTIPOCALC in (8,9,16) and  not  exists (select * from krh_emp_trescisao res where res.bdcodemp = "
         "calc.bdcodemp and res.bdcodcol = calc.bdcodcol and res.bdrefrescisao = calc.bdreferencia)))"},
        {{}, ""},
    };
    for (const Caso& c : casos) {
        // Replaces the previous selection instead of adding to it, so the cases do not affect one
        // another. With nothing ticked even the "and" is left out.
        FTipos.SetItemsSelecionados(c.Tipos);
        EXPECT_EQ(FMgr->fWhereTipoCalculo("and"), c.Texto);
    }
    FTipos.SetItemsSelecionados({clbFolhaNormal});
    EXPECT_EQ(FMgr->fWhereReferencia("202401", "202402", "and"),
              " and ( calc.BDREFERENCIA >= 202401 and calc.BDREFERENCIA <= 202402)");
    // A ticked complement kind switches the range to BDREFCOMP for kinds 8, 9 and 16, while other
    // kinds still use BDREFERENCIA. Key 3, for instance, has reference 202403 but complements
    // 202401, so it falls inside 202401 to 202402. Without the third argument no leading "and" is
    // written.
    FTipos.SetItemsSelecionados({clbRescisaoComplementar});
    EXPECT_EQ(FMgr->fWhereReferencia("202401", "202402"),
              "( (calc.BDREFCOMP >= 202401 and calc.BDREFCOMP <= 202402 and calc.bdtipocalc in (8,9,16))  or "
              "(calc.BDREFERENCIA >= 202401 and calc.BDREFERENCIA <= 202402 and calc.bdtipocalc not in (8,9,16)) )");
    // No paid-status list has been assigned at this point, which must also mean no filter.
    EXPECT_EQ(FMgr->GetCondicaoBaixados(" and"), "");
    Pagos(true, true, true);
    EXPECT_EQ(FMgr->GetCondicaoBaixados(" and"), "") << "all three equal no filter";
    // Unpaid is recognised by a null payment value and paid by a payment equal to the net. The
    // fragment uses the aliases pgto and calc, so the query that receives it must define both.
    Pagos(true, false, true);
    EXPECT_EQ(FMgr->GetCondicaoBaixados(" and"),
              " and ((pgto.bdvlrpgto is null) or (pgto.bdvlrpgto = calc.bdliquido))");

    // Each partial condition alone, and both together, run on the fixture.
    auto chaves = [&](TTiposCheckListBoxCalc t) {
        // The fragment brings its own leading space and "and", so it can be appended straight
        // after the company condition. This query has no net condition, which is why key 5 with
        // net 0 shows up below.
        FTipos.SetItemsSelecionados(t);
        return Abre("select calc.BDCHAVE from KRHF_EMP_TDADOSCALC_BAIXA calc where calc.bdcodemp = 1" +
                    FMgr->fWhereTipoCalculo("and"));
    };
    EXPECT_EQ(chaves({clbFolhaNormal}), (std::multiset<std::string>{"1", "5"}));
    EXPECT_EQ(chaves({clbRescisao}), (std::multiset<std::string>{"2"}));
    // Key 2 enters through the termination branch and key 3 through the complement branch. Joined
    // with "and" the result would be empty, as no kind is in both (6,7) and (8,9,16).
    EXPECT_EQ(chaves({clbRescisao, clbFolhaComplementar}), (std::multiset<std::string>{"2", "3"}));
}

TEST_F(ArvoreBaixaTest, LevelsRunOnTheFixture) {
    FTipos.SetItemsSelecionados({clbFolhaNormal, clbRescisao, clbAdSalario, clbFolhaComplementar});
    // Charts, companies, kinds.
    EXPECT_EQ(Abre(FMgr->GetConsultaTreeViewEmpresas("202401", "202403", "emp.BDCODEMP = 1", "")),
              (std::multiset<std::string>{"3"}));
    EXPECT_EQ(Abre(FMgr->GetConsultaTreeViewPrincipal("202401", "202403", "emp.BDCODEMP = 1", "3")),
              (std::multiset<std::string>{"1"}));
    // Read by hand instead of through Abre because a node depends on two columns: keys 1 and 2 are
    // both kind 6, and BDRESCISAO alone separates "Folha normal" from "Rescisão".
    FMgr->CommandText(FMgr->GetConsultaTreeViewTiposCalculo("202401", "202403", 1));
    std::set<std::string> nos;
    for (FMgr->First(); !FMgr->Eof(); FMgr->Next())
        nos.insert(FMgr->GetDescTipoFolhaCheckList(static_cast<int>(TDADOSPGTOCALCMGR::fTipoCalculo(
            FMgr->FN("BDTIPOCALC").AsInteger(), FMgr->FN("BDRESCISAO").AsInteger()))));
    EXPECT_EQ(nos, (std::set<std::string>{"Folha normal", "Rescisão", "Folha complementar", "Adiantamento salarial"}));
    // Months: the complement by the month it complements; the salary advance only of the
    // terminated employee.
    EXPECT_EQ(Abre(FMgr->GetConsultaTreeViewRefererenciaCalculo("202401", "202403", 1, clbFolhaComplementar)),
              (std::multiset<std::string>{"202401"}));
    EXPECT_EQ(Abre(FMgr->GetConsultaTreeViewRefererenciaCalculo("202401", "202403", 1, clbAdSalario)),
              (std::multiset<std::string>{"202402"}));
    EXPECT_EQ(FMgr->GetConsultaTreeViewDataCalculo("202401", 1, clbFolhaComplementar),
              " select calc.bddata from  KRHF_EMP_TDADOSCALC_BAIXA calc where calc.bdcodemp = 1 and ((CALC.BDREFERENCIA = "
              "202401 and (CALC.BDTIPOCALC not in (8,9,16))) or (CALC.BDREFCOMP = 202401 and CALC.BDTIPOCALC in "
              "(8,9,16)))  and calc.bdtipocalc in (8,9,16)  group by calc.bddata  order by bddata desc ");
    // The date comes back day first: key 3 was inserted as 03/05/2024, the fifth of March.
    EXPECT_EQ(Abre(FMgr->GetConsultaTreeViewDataCalculo("202401", 1, clbFolhaComplementar)),
              (std::multiset<std::string>{"05/03/2024"}));
    // For normal payroll this level's first column is the month, not a date. Keys 1 and 5 both
    // match, yet a single row is expected.
    EXPECT_EQ(Abre(FMgr->GetConsultaTreeViewDataCalculo("202402", 1, clbFolhaNormal)),
              (std::multiset<std::string>{"202402"}));

    // Calculations: only a positive net; the paid-status filter.
    EXPECT_EQ(Abre("select BDCHAVE from (" + FMgr->GetConsultaDadosTreeView("BDCODEMP = 1", 3, clbTodos, "202401",
                                                                            "202403", "") + ")"),
              (std::multiset<std::string>{"1", "2", "3", "4"}));
    // Only key 1 qualifies, with 40 paid of 100; key 4 is paid in full, and keys 2 and 3 have no
    // payment.
    Pagos(false, true, false);
    EXPECT_EQ(Abre("select BDCHAVE from (" + FMgr->GetConsultaDadosTreeView("BDCODEMP = 1", 0, clbTodos, "", "", "") + ")"),
              (std::multiset<std::string>{"1"}));
    // Clears the filter, since three equal ticks mean none. Left on partly paid, it would drop the
    // unpaid key 2 expected next.
    Pagos(false, false, false);
    EXPECT_EQ(Abre("select BDCHAVE from (" +
                   FMgr->GetConsultaDadosTreeView("BDCODEMP = 1", 0, clbRescisao, "202402", "202402", "") + ")"),
              (std::multiset<std::string>{"2"}));
    // The date is passed in the same day-first form that the date level returned, so a node's text
    // can be used to load its calculations.
    EXPECT_EQ(Abre("select BDCHAVE from (" +
                   FMgr->GetConsultaDadosTreeView("", 0, clbFolhaComplementar, "", "", "05/03/2024") + ")"),
              (std::multiset<std::string>{"3"}));
    // No condition at all: every calculation with a positive net, in a complete statement.
    FMgr->CompTipoCalculo = nullptr;
    EXPECT_EQ(Abre("select BDCHAVE from (" + FMgr->GetConsultaDadosTreeView("", 0, clbTodos, "", "", "") + ")"),
              (std::multiset<std::string>{"1", "2", "3", "4"}));
}
