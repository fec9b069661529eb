// The union manager and its rule tables as the payroll reads them: the calculation select of a
// union and month, floor wages, holidays, notice rules and the collective-agreement stability
// check.
#include <gtest/gtest.h>

#include <memory>

#include "framework/DateUtils.h"
#include "framework/StdCtrls.h"
#include "leaves/LeavesTest.h"
#include "unions_benefits/uFeriSindDBMGR.h"
#include "unions_benefits/uPisoSindDBMGR.h"
#include "unions_benefits/uSindAvPrevDBMGR.h"
#include "unions_benefits/uSindTRefDBMGR.h"
#include "unions_benefits/uSindTrabDBMGR.h"
#include "unions_benefits/uUtilTipoFeriadoSind.h"

using namespace ondrel;
using namespace ondrel::test;

// Each test starts from the same rows, written in SetUp and emptied in TearDown, so a test may
// update or delete them freely. The two dated rows of union 5 let a month choose between earlier
// and later settings, while union 6 shows that selects keep to the union asked for and what the
// getters answer without settings.
class SindicatosTest : public DbTest {
protected:
    // References are year and month in one integer, so plain comparison orders them: 202305 falls
    // between the rows 202301 and 202307. The base date is the day times 100 plus the month, 105
    // being 1 May and 101 being 1 January. Holidays hold day and month as text in the same order,
    // with or without the leading zero. The July settings leave out BDCODIND, BDSALMINGAR and
    // BDMEDFERST, so these are compared for the earlier month only.
    void SetUp() override {
        // Union 5 with settings from Jan/2023 and from Jul/2023, floor wages of plan 1 from
        // Jan/2023 and Jul/2023, two holidays and two notice rules; union 6 without settings.
        Script({"insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB, BDAPESINTRAB, BDCNPJSINTRAB) "
                "values (5, 'Metalúrgicos', 'METAL', '11.222.333/0001-44')",
                "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (6, 'Comerciários')",
                "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDPISOSAL, BDCODPMS, BDVERFERIST, "
                "BDVERMULRESST, BDPERABFERST, BDMESCSST, BDTIPODESCCONTRST, BDMESTXASST, BDTIPODESCTXASST, "
                "BDDATBASEST, BDESTABST, BDCODIND, BDSALMINGAR, BDMEDFERST) values (5, 202301, 1500, 2, 301, 302, "
                "40, 3, 0, 0, 0, 105, 30, 9, 1400, 1)",
                "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDPISOSAL, BDCODPMS, BDVERFERIST, "
                "BDVERMULRESST, BDPERABFERST, BDMESCSST, BDTIPODESCCONTRST, BDMESTXASST, BDTIPODESCTXASST, "
                "BDDATBASEST, BDESTABST) values (5, 202307, 1650.5, 3, 311, 312, 50, 4, 1, 10, 1, 101, 30)",
                "insert into KRH_BASE_TPISOSSIND (BDCODSINTRAB, BDCODPLAFUC, BDCODTFUC, BDREFPISO, BDSALPISO) "
                "values (5, 1, 10, 202301, 1800)",
                "insert into KRH_BASE_TPISOSSIND (BDCODSINTRAB, BDCODPLAFUC, BDCODTFUC, BDREFPISO, BDSALPISO) "
                "values (5, 1, 10, 202307, 1900)",
                "insert into KRH_BASE_TPISOSSIND (BDCODSINTRAB, BDCODPLAFUC, BDCODTFUC, BDREFPISO, BDSALPISO) "
                "values (5, 1, 12, 202301, 2500)",
                "insert into KRH_BASE_TPISOSSIND (BDCODSINTRAB, BDCODPLAFUC, BDCODTFUC, BDREFPISO, BDSALPISO) "
                "values (6, 1, 11, 202301, 999)",
                "insert into KRHF_BASE_TFERISIND (BDCODSINTRAB, BDDIAMESFES, BDTIPFER) values (5, '0101', 0)",
                "insert into KRHF_BASE_TFERISIND (BDCODSINTRAB, BDDIAMESFES, BDTIPFER) values (5, '2512', 1)",
                "insert into KRHF_BASE_TFERISIND (BDCODSINTRAB, BDDIAMESFES, BDTIPFER) values (6, '105', 2)",
                "insert into KRH_BASE_TSIND_AVPREV (BDCODSINTRAB, BDITEMSAV, BDDESCSAV, BDCONDSAV, BDDIASAVPRESAV) "
                "values (5, 1, 'Mais de 45 anos', 'Idade > 45', 45)",
                "insert into KRH_BASE_TSIND_AVPREV (BDCODSINTRAB, BDITEMSAV, BDDESCSAV, BDCONDSAV, BDDIASAVPRESAV) "
                "values (5, 2, 'Geral', '1 = 1', 30)"});
    }
    // Clears the SQL observer before the deletes, then empties the five tables that SetUp filled.
    // Tables that a test fills by itself, such as KRH_FUNCOES_TFUC and KRH_EMP_TCOL_VINC, are not
    // in this list and must be emptied by that test.
    void TearDown() override {
        SetObservadorSQL(nullptr);
        Script({"delete from KRH_BASE_TSINDTRAB", "delete from KRH_BASE_TSINDTREF", "delete from KRH_BASE_TPISOSSIND",
                "delete from KRHF_BASE_TFERISIND", "delete from KRH_BASE_TSIND_AVPREV"});
    }
};

// One manager goes through successive SelectCalc calls, each replacing the rows opened by the one
// before. The order of the steps matters: the union code 77 left by the last call with a code is
// what the where-condition form is later shown to keep.
TEST_F(SindicatosTest, CalculationSelectOpensTheUnionAndItsRulesOfTheMonth) {
    TComponent owner;
    TSindTrabMGR* s = TSindTrabMGR::CreateMgr(&owner, false);
    EXPECT_EQ(s->DataSetName(), "tbSindTrab");
    EXPECT_EQ(s->FCodSinTrabAtu, 0);
    ASSERT_TRUE(s->FDAOPisoSind && s->FDAOFeriSind && s->FDAOSindAvPrev);
    EXPECT_EQ(s->FDAOSindAvPrev->DataSetName(), "tbAvSind");
    // Created after the manager, so the list compared below holds the statements of SelectCalc
    // alone.
    SQLGravado sql;
    s->SelectCalc(5, 202305);
    // One call opens four datasets in this order: the union with its settings, its floor wages,
    // its holidays and its notice rules. Only the first two take the month; holidays and notice
    // rules carry no reference and are filtered by union alone.
    EXPECT_EQ(sql.Textos(), (std::vector<std::string>{
                                "select * from SP_KRHF_GETSINDICATO(5,202305)",
                                "select * from SP_KRHF_GETPISOSIND(5,202305)",
                                "select * from KRHF_BASE_TFERISIND where BDCODSINTRAB = 5 order by BDMESDIAFES DESC",
                                "select * from  KRH_BASE_TSIND_AVPREV where BDCODSINTRAB = 5"}));
    EXPECT_EQ(s->FCodSinTrabAtu, 5);
    ASSERT_EQ(s->RecordCount(), 1);
    EXPECT_EQ(s->GetDESCSINTRAB(), "Metalúrgicos");
    EXPECT_EQ(s->GetRefST(), 202301);
    EXPECT_EQ(s->GetPisoSal(), Currency(1500));
    EXPECT_EQ(s->GetSalMinGar(), Currency(1400));
    EXPECT_EQ(s->GetPlanoMedias(), 2);
    EXPECT_EQ(s->GetVerFeriST(), 301);
    EXPECT_EQ(s->GetVerMulResST(), 302);
    EXPECT_DOUBLE_EQ(s->GetPerAbFerST(), 40.0);
    EXPECT_EQ(s->GetMesCSST(), 3);
    // The stored 0 reads as tcsAtual; the July row stores 1, which reads as tcsPosterior.
    EXPECT_EQ(s->GetTipoDescCSST(), tcsAtual);
    EXPECT_EQ(s->GetCodInd(), 9);
    EXPECT_EQ(s->GetMedFerST(), int(smfMesAqui));
    // The floor wages of the month, one per plan and function; holidays latest in the year first.
    EXPECT_EQ(s->FDAOPisoSind->RecordCount(), 2);
    // Function 10 has rows from 202301 (1800) and 202307 (1900). In May 2023 only the first is in
    // force, so together with function 12 there are two rows, not three.
    EXPECT_DOUBLE_EQ(s->FDAOPisoSind->PisoSalarial(5, 1, 10, 202305), 1800.0);
    ASSERT_EQ(s->FDAOFeriSind->RecordCount(), 2);
    s->FDAOFeriSind->First();
    EXPECT_EQ(s->FDAOFeriSind->GetDIAMESFES(), "2512");
    EXPECT_EQ(s->FDAOSindAvPrev->RecordCount(), 2);

    // From July the later settings hold.
    s->SelectCalc(5, 202307);
    // The reference of a settings row is inclusive: the row 202307 already holds for July itself.
    EXPECT_EQ(s->GetRefST(), 202307);
    EXPECT_EQ(s->GetPisoSal(), Currency(1650.5));
    EXPECT_EQ(s->GetPlanoMedias(), 3);
    EXPECT_EQ(s->GetTipoDescCSST(), tcsPosterior);
    EXPECT_EQ(s->GetMesTXASSST(), 10);
    EXPECT_EQ(s->GetTipoDescTXASSST(), tcsPosterior);
    // The month given to PisoSalarial does not choose the wage. With 0 it still answers 1900,
    // because the lookup reads the rows that SelectCalc opened for 202307.
    EXPECT_DOUBLE_EQ(s->FDAOPisoSind->PisoSalarial(5, 1, 10, 0), 1900.0);

    // A union without settings in the month keeps its registry row, the settings read as 0; an
    // unknown union opens everything empty.
    s->SelectCalc(6, 202305);
    EXPECT_EQ(s->GetDESCSINTRAB(), "Comerciários");
    EXPECT_EQ(s->GetPisoSal(), Currency());
    EXPECT_DOUBLE_EQ(s->GetPerAbFerST(), 0.0);
    s->SelectCalc(77, 202305);
    // The code asked for is kept even when no such union exists, so FCodSinTrabAtu does not prove
    // that a row is open; IsEmpty does.
    EXPECT_EQ(s->FCodSinTrabAtu, 77);
    EXPECT_TRUE(s->IsEmpty());
    EXPECT_TRUE(s->FDAOFeriSind->IsEmpty());
    // On an empty dataset the getters answer 0 instead of failing, so a caller can read them
    // without testing for a row first.
    EXPECT_EQ(s->GetPlanoMedias(), 0);
    EXPECT_EQ(s->GetVerFeriST(), 0);

    // The where-condition form reads the settings view of the month and keeps the open union.
    s->SelectCalc(std::string("BDCODSINTRAB = 5"), 202308);
    // The month does not show in the statement, yet it takes effect: for 202308 the view answers
    // the row 202307, the latest one not after August.
    EXPECT_EQ(sql.Ultimo(), "select * from VW_KRH_BASE_TSINDTREF  where BDCODSINTRAB = 5");
    EXPECT_EQ(s->FN("BDREFST").AsInteger(), 202307);
    // The open row now belongs to union 5 while the code is still 77, since only the form that
    // takes a union code sets it.
    EXPECT_EQ(s->FCodSinTrabAtu, 77);
    // A condition made only of a blank counts as none, so no where clause is written. December
    // 2022 comes before the first settings, which is why even the unfiltered view answers no row.
    s->SelectCalc(std::string(" "), 202212);
    EXPECT_EQ(sql.Ultimo(), "select * from VW_KRH_BASE_TSINDTREF ");
    EXPECT_EQ(s->RecordCount(), 0);
}

// Selects load the floor wages in force and PisoSalarial then searches the rows that are open, so
// the tests of the lookup depend on the select made just before them.
TEST_F(SindicatosTest, FloorWageOfAFunction) {
    TComponent owner;
    TPisoSindMGR* p = TPisoSindMGR::CreateMgr(&owner, false);
    EXPECT_DOUBLE_EQ(p->PisoSalarial(5, 1, 10, 202305), 0.0);   // nothing open
    SQLGravado sql;
    // The condition is given in lower case and without an alias. It reaches the statement in upper
    // case and bound to PSIND, which is needed because the subquery reads the same table again as
    // X.
    p->SelectCalc("bdcodsintrab in (5, 6)", 202305);
    // The exists clause keeps a row only when its reference is the greatest one up to the month
    // for the same union, plan and function. For function 10 in 202305 that maximum is 202301, so
    // the row of 1800 stays and the one of 202307 is left out.
    EXPECT_EQ(sql.Ultimo(),
              "select PSIND.BDCODSINTRAB, PSIND.BDCODPLAFUC, PSIND.BDCODTFUC, PSIND.BDREFPISO, PSIND.BDSALPISO from "
              "KRH_BASE_TPISOSSIND PSIND where exists(select X.BDCODSINTRAB, X.BDCODPLAFUC, X.BDCODTFUC, "
              "MAX(X.BDREFPISO) from KRH_BASE_TPISOSSIND X where X.BDCODSINTRAB = PSIND.BDCODSINTRAB and "
              "X.BDCODPLAFUC = PSIND.BDCODPLAFUC and X.BDCODTFUC = PSIND.BDCODTFUC and X.BDREFPISO <= 202305 group by "
              "X.BDCODSINTRAB, X.BDCODPLAFUC, X.BDCODTFUC having MAX(X.BDREFPISO) = PSIND.BDREFPISO ) and "
              "PSIND.BDREFPISO <= 202305 and PSIND.BDCODSINTRAB IN (5, 6)");
    struct Caso {
        int Sind, Plano, Funcao;
        double Piso;
    };
    // A function without a floor wage beside one that has it answers 0, not its neighbour's.
    for (const Caso& k : std::vector<Caso>{{5, 1, 10, 1800}, {5, 1, 12, 2500}, {5, 1, 11, 0}, {6, 1, 11, 999},
                                          {6, 1, 10, 0}, {5, 2, 10, 0}, {7, 1, 10, 0}, {4, 1, 10, 0}}) {
        SCOPED_TRACE(std::to_string(k.Sind) + "/" + std::to_string(k.Plano) + "/" + std::to_string(k.Funcao));
        // The keys are chosen around the open rows: 5/1/11 lies between functions 10 and 12 of
        // union 5, 6/1/10 comes just before the only row of union 6, and unions 4 and 7 lie before
        // and after all the open ones. Each must match exactly or answer 0.
        EXPECT_DOUBLE_EQ(p->PisoSalarial(k.Sind, k.Plano, k.Funcao, 202305), k.Piso);
        // A month long before any floor wage gives the same answers, since the month was already
        // applied by SelectCalc.
        EXPECT_DOUBLE_EQ(p->PisoSalarial(k.Sind, k.Plano, k.Funcao, 190001), k.Piso);
    }
    // The row in force by month: none before the first, the later one from its month on.
    struct Mes {
        int Ref;
        std::vector<int> Meses;
    };
    // Function 10 gives no row for 202212, the row 202301 for 202305 and the row 202307 from July
    // on. At most one row per month may come back, or the lookup would have two wages for one
    // function.
    for (const Mes& m : std::vector<Mes>{{202212, {}}, {202305, {202301}}, {202307, {202307}}}) {
        SCOPED_TRACE(m.Ref);
        p->SelectCalc("BDCODSINTRAB = 5 and BDCODTFUC = 10", m.Ref);
        std::vector<int> v;
        for (p->First(); !p->Eof(); p->Next()) v.push_back(p->GetREFPISO());
        EXPECT_EQ(v, m.Meses);
    }
    // Unlike SelectCalc, this takes the reference literally: only rows written for 202301 count,
    // here functions 10 and 12, and no earlier row would stand in for a missing one.
    p->SelectPisos(5, 1, 202301);
    EXPECT_EQ(sql.Ultimo(), "select * from  KRH_BASE_TPISOSSIND where (BDCODSINTRAB = 5) and (BDCODPLAFUC = 1) and "
                            "(BDREFPISO = 202301)order by BDCODSINTRAB");
    EXPECT_EQ(p->RecordCount(), 2);
    Script({"insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC) values (1, 10, 'Torneiro')"});
    // Plan 0 adds no condition to the statement. Only function 10 is in the function table, so the
    // inner join drops function 12 and leaves the two references of function 10.
    p->SelectPisosGrid(5, 0, 5);
    EXPECT_EQ(sql.Ultimo(), " select PISOSIND.BDCODTFUC, FUC.BDDESCTFUC, PISOSIND.BDCODPLAFUC, PISOSIND.BDSALPISO, "
                            "PISOSIND.BDREFPISO , FUC.BDINATIVA  from KRH_BASE_TPISOSSIND PISOSIND  inner join "
                            "KRH_FUNCOES_TFUC FUC on (FUC.BDCODPLAFUC = PISOSIND.BDCODPLAFUC and FUC.BDCODTFUC = "
                            "PISOSIND.BDCODTFUC)  where (PISOSIND.BDCODSINTRAB = 5)  order by PISOSIND.BDCODSINTRAB");
    EXPECT_EQ(p->RecordCount(), 2);
    // No month is given, so both references of function 10 come back, joined with the name of the
    // union.
    p->Select_Consulta(5, 1, 10);
    EXPECT_EQ(p->RecordCount(), 2);
    EXPECT_EQ(p->FN("BDDESCSINTRAB").AsString(), "Metalúrgicos");
    // Deletes by exact reference, so the wage from 202307 stays in the table; the select that
    // follows asks for 202301 again and must find nothing.
    p->DeletePisos(5, 1, 202301);
    EXPECT_EQ(sql.Ultimo(), "delete from  KRH_BASE_TPISOSSIND where (BDCODSINTRAB = 5) and (BDCODPLAFUC = 1) and "
                            "(BDREFPISO = 202301)");
    p->SelectPisos(5, 1, 202301);
    EXPECT_TRUE(p->IsEmpty());
    // TearDown does not empty this table, so the function added above is removed here.
    Script({"delete from KRH_FUNCOES_TFUC"});
}

// The same holidays are read through selects that sort in opposite directions, so the first row
// tells which order was used. The notice rules and the list of holiday kinds follow.
TEST_F(SindicatosTest, HolidaysAndNoticeRules) {
    TComponent owner;
    TFeriSindMGR* f = TFeriSindMGR::CreateMgr(&owner, false);
    // For this manager the second argument of CreateMgr also decides how rows are posted: false
    // gives tpFirst0 and true gives tpTable.
    EXPECT_EQ(f->GetTypePost(), tpFirst0);
    EXPECT_EQ(TFeriSindMGR::CreateMgr(&owner, true)->GetTypePost(), tpTable);
    SQLGravado sql;
    f->Select_Calc("BDCODSINTRAB = 5");
    // The calculation select sorts by BDMESDIAFES, month before day, in descending order. The
    // fixture never writes this column; the schema derives it from BDDIAMESFES.
    EXPECT_EQ(sql.Ultimo(), "select * from KRHF_BASE_TFERISIND where BDCODSINTRAB = 5 order by BDMESDIAFES DESC");
    EXPECT_EQ(f->GetDIAMESFES(), "2512");
    f->SelectFeriSind(5);
    EXPECT_EQ(sql.Ultimo(), "select BDCODSINTRAB, BDDIAMESFES, BDTIPFER from KRHF_BASE_TFERISIND where "
                            "(BDCODSINTRAB = 5) order by BDMESDIAFES");
    EXPECT_EQ(f->GetDIAMESFES(), "0101");
    // A day written without its leading zero is ordered as its month and day.
    f->Select_Calc("");
    std::vector<std::string> v;
    for (f->First(); !f->Eof(); f->Next()) v.push_back(f->GetDIAMESFES());
    // The sort keys are 1225 for '2512', 0501 for '105' and 0101 for '0101', so December comes
    // first and January last.
    EXPECT_EQ(v, (std::vector<std::string>{"2512", "105", "0101"}));
    f->Select_Consulta(6);
    EXPECT_EQ(sql.Ultimo(), "select SFS.BDCODSINTRAB, SFS.BDDIAMESFES, SFS.BDTIPFER, SFS.BDMESDIAFES, "
                            "SIND.BDDESCSINTRAB from KRHF_BASE_TFERISIND SFS, KRH_BASE_TSINDTRAB SIND where "
                            "SFS.BDCODSINTRAB = SIND.BDCODSINTRAB  and SFS.BDCODSINTRAB = 6 order by "
                            "SFS.BDCODSINTRAB,SFS.BDMESDIAFES");
    EXPECT_EQ(f->FN("BDMESDIAFES").AsString(), "0501");
    // After the delete the same condition is selected again, which leaves the dataset open and
    // empty instead of showing the deleted rows. The expected list holds only this pair, the
    // statements since the last Ultimo.
    f->DeleteFeri(5);
    EXPECT_EQ(sql.Textos(), (std::vector<std::string>{"delete from KRHF_BASE_TFERISIND where (BDCODSINTRAB = 5)",
                                                      "select * from KRHF_BASE_TFERISIND where (BDCODSINTRAB = 5)"}));
    EXPECT_TRUE(f->IsEmpty());
    sql.Limpa();

    TSindAvPrevMGR* a = TSindAvPrevMGR::CreateMgr(&owner, false);
    // The order by union and item makes item 1 the current row, so the condition and the 45 days
    // read below belong to it.
    a->SelectAvisosSind(5);
    EXPECT_EQ(sql.Ultimo(), "select BDCODSINTRAB, BDITEMSAV, BDDESCSAV, BDCONDSAV, BDDIASAVPRESAV from  "
                            "KRH_BASE_TSIND_AVPREV where (BDCODSINTRAB = 5)  order by BDCODSINTRAB, BDITEMSAV");
    ASSERT_EQ(a->RecordCount(), 2);
    EXPECT_EQ(a->GetCONDSAV(), "Idade > 45");
    EXPECT_EQ(a->GetDIASAVPRESAV(), 45);
    a->Select_Calc("BDCODSINTRAB = 5");
    EXPECT_EQ(sql.Ultimo(), "select BDCODSINTRAB, BDITEMSAV, BDDESCSAV, BDCONDSAV, BDDIASAVPRESAV from  "
                            "KRH_BASE_TSIND_AVPREV where (BDCODSINTRAB = 5) ");
    // Union 0 stands for all unions: no row has that code, yet both rules of union 5 are answered.
    a->Select_Consulta(0);
    EXPECT_EQ(a->RecordCount(), 2);
    a->DeleteAvisos(5);
    EXPECT_TRUE(a->IsEmpty());

    EXPECT_EQ(TTipoFeriadoSindicato::GetDescTipoFeriasSind(1), "Coletivas");
    // The kinds are three, and a code outside them answers an empty text instead of failing.
    EXPECT_EQ(TTipoFeriadoSindicato::GetDescTipoFeriasSind(3), "");
    TComboBox combo;
    // Filling the combo also chooses an entry, so Text is already set without a further call.
    TTipoFeriadoSindicato::SetComboTipoFeriasSind(&combo);
    EXPECT_EQ(combo.Items().Count(), 3);
    EXPECT_EQ(combo.Text(), "Todas");
}

// The stability window covers the given number of days and ends on the day before the base date.
// With base 105 and 30 days, a termination in April 2024 gives 1 May minus 30 days, 01/04/2024, up
// to 30/04/2024. The notice date, when there is one, is compared instead of the termination date.
// The answer is the message with the window, or an empty text when the date falls outside.
TEST_F(SindicatosTest, CollectiveAgreementStability) {
    struct Caso {
        const char* Nome;
        int DatBase, Estab;
        // An empty TDateTime as Aviso means that no notice was given, and the termination date is
        // then compared.
        TDateTime Resc, Aviso;
        std::string Esperado;
    };
    auto D = [](int a, int m, int d) { return EncodeDate(a, m, d); };
    const std::string kMsg = "Colaborador em estabilidade de dissídio do sindicato  de ";
    // With base 101 and the notice on 15/12/2024, a termination in January 2025 takes 1 January
    // 2025 as base, giving 02/12 to 31/12/2024. A termination on 20/12/2024 would take 1 January
    // 2024, whose window is already past, so the base moves on a year to the same window. For 2902
    // in 2023 the base becomes 28 February: less 10 days gives 18/02, and the window ends on
    // 27/02.
    const std::vector<Caso> casos = {
        {"base 1 May, no notice", 105, 30, D(2024, 4, 15), TDateTime(), kMsg + "01/04/2024 à 30/04/2024."},
        {"notice compared, window in the termination's year", 101, 30, D(2025, 1, 14), D(2024, 12, 15),
         kMsg + "02/12/2024 à 31/12/2024."},
        {"window moved to the next year", 101, 30, D(2024, 12, 20), D(2024, 12, 15), kMsg + "02/12/2024 à 31/12/2024."},
        {"window end inclusive", 105, 30, D(2024, 4, 30), TDateTime(), kMsg + "01/04/2024 à 30/04/2024."},
        {"window start inclusive", 105, 30, D(2024, 4, 1), TDateTime(), kMsg + "01/04/2024 à 30/04/2024."},
        {"the base date itself is outside", 105, 30, D(2024, 5, 1), TDateTime(), ""},
        {"one stability day", 105, 1, D(2024, 4, 30), TDateTime(), kMsg + "30/04/2024 à 30/04/2024."},
        {"one stability day, the day before", 105, 1, D(2024, 4, 29), TDateTime(), ""},
        {"no base date", 0, 30, D(2024, 4, 15), TDateTime(), ""},
        {"no stability days", 105, 0, D(2024, 4, 15), TDateTime(), ""},
        {"29 February in a common year", 2902, 10, D(2023, 2, 25), TDateTime(), kMsg + "18/02/2023 à 27/02/2023."},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.Nome);
        // Changes both settings rows of union 5, so a case sees its own values whichever row is in
        // force: 202301 for February 2023, 202307 for the dates in 2024.
        Script({"update KRH_BASE_TSINDTREF set BDDATBASEST = " + std::to_string(k.DatBase) +
                ", BDESTABST = " + std::to_string(k.Estab) + " where BDCODSINTRAB = 5"});
        EXPECT_EQ(TSindTrabMGR::VerificaEstabilidadeDataBase(nullptr, 5, k.Resc, k.Aviso), k.Esperado);
    }
    // No union, no termination date, no settings: nothing to check.
    SQLGravado sql;
    // Union 0 and a missing termination date are turned down before any statement runs, as the
    // empty list below shows; a notice date alone does not start the check.
    EXPECT_EQ(TSindTrabMGR::VerificaEstabilidadeDataBase(nullptr, 0, D(2024, 4, 15), TDateTime()), "");
    EXPECT_EQ(TSindTrabMGR::VerificaEstabilidadeDataBase(nullptr, 5, TDateTime(), D(2024, 4, 15)), "");
    EXPECT_TRUE(sql.Textos().empty());
    // April 2022 comes before the first settings, so the view is read but answers no row, and the
    // result is empty.
    EXPECT_EQ(TSindTrabMGR::VerificaEstabilidadeDataBase(nullptr, 5, D(2022, 4, 15), TDateTime()), "");
    EXPECT_EQ(sql.Ultimo(), "select * from VW_KRH_BASE_TSINDTREF where BDCODSINTRAB = 5");
}

// Employees are tied to unions so that the selects which start from a company or an employee have
// something to follow: company 1 has unions 5 and 6, company 2 only union 5.
TEST_F(SindicatosTest, RegistryConsultationsAndDaysInAdvance) {
    Script({"insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 1, 202001, 5)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 2, 202001, 6)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (2, 1, 202001, 5)",
            "update KRH_BASE_TSINDTREF set BDQTDDIASANTPAG = 3 where BDCODSINTRAB = 5"});
    TComponent owner;
    TSindTrabMGR* s = TSindTrabMGR::CreateMgr(&owner, false);
    // Union 6 lacks its short name and CNPJ; union 5 is complete.
    s->Select_KALVOSocial("BDCODEMP = 1", 202401);
    ASSERT_EQ(s->RecordCount(), 1);
    EXPECT_EQ(s->GetCODSINTRAB(), 6);
    s->Select_KALVOSocial("BDCODEMP = 2", 202401);
    EXPECT_TRUE(s->IsEmpty());
    // Employee 1 of company 1 leads to union 5, and for 202401 its settings of 202307 are in
    // force, hence plan 3 and not the 2 of January.
    s->SelectCalculoIndividual(1, 1, 202401);
    ASSERT_EQ(s->RecordCount(), 1);
    EXPECT_EQ(s->FN("BDCODPMS").AsInteger(), 3);
    EXPECT_EQ(s->FN("BDDESCSINTRAB").AsString(), "Metalúrgicos");
    s->getConsultaSindTrab();
    EXPECT_EQ(s->RecordCount(), 2);
    s->SelectPrepEstab("BDCODSINTRAB = 6");
    // The fixture never writes this column, and the getter answers an empty text for it.
    EXPECT_EQ(s->GetOBSSINTRAN(), "");
    EXPECT_EQ(s->RecordCount(), 1);

    TSindTRefMGR* r = TSindTRefMGR::CreateMgrRef(&owner, false);
    EXPECT_EQ(r->RefColumn(), "BDREFST");
    SQLGravado sql;
    // The statement names only the union; the month 202305 acts through the view and leaves one
    // settings row. The update above gave both rows 3 days, so either would answer 3.
    r->Select_DiasAntecipados(5, 202305);
    EXPECT_EQ(sql.Ultimo(), "select BDCODSINTRAB, BDQTDDIASANTPAG from VW_KRH_BASE_TSINDTREF  where BDCODSINTRAB = 5");
    EXPECT_EQ(r->GetQTDDIASANTPAG(), 3);
    // Union 0 drops the where clause, and the result is still empty because no settings exist up
    // to 202212.
    r->Select_DiasAntecipados(0, 202212);
    EXPECT_EQ(sql.Ultimo(), "select BDCODSINTRAB, BDQTDDIASANTPAG from VW_KRH_BASE_TSINDTREF ");
    EXPECT_TRUE(r->IsEmpty());
    // These links are not among the tables TearDown empties, so they are removed here.
    Script({"delete from KRH_EMP_TCOL_VINC"});
}
