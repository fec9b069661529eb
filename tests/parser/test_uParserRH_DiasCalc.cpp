// The HR parser's day counts (closing period and month, admission mid-month, holidays, vacation,
// leave, the hours of the time table less absence hours), the intermittent-work values of a
// non-intermittent employee, and the night hours (the night part of a span against the window,
// a month of night spans from the night time table, an employee without links).
#include <gtest/gtest.h>

#include "calc/uEmpCalc.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/uFeriadosMGR.h"
#include "framework/uObjectDAO.h"
#include "leaves/LeavesTest.h"
#include "leaves/uFaltasItensDBMGR.h"
#include "parser/uListaFormulaCalc.h"
#include "parser/uParserRH.h"
#include "people/uKRH_EMP_TINTERMITENTEDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

Variant Avalia(TParserFormulaRH& p, const std::string& f) { return p.Execute(f, 1, "202403", "", "", 0, "", nullptr); }

double H(int h, int m = 0) { return (h * 60 + m) / 1440.0; }

}  // namespace

class ParserRHDiasTest : public DbTest {
protected:
    void SetUp() override {
        // March 2024 starts on a Friday: 21 weekdays, 5 Saturdays, 5 Sundays; Friday 29/03 is a
        // national holiday. Employee 1 works since 2020 (one case moves
        // the admission to Sunday 10/03).
        Script({"update or insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa 1') matching (BDCODEMP)",
                "update or insert into TUF (BDCODUF, BDSIGLAUF) values (35, 'SP') matching (BDCODUF)",
                "update or insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (100, 'Sede', 35) matching (BDCODCID)",
                "update or insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDCODCID) values (1, 190001, 100) "
                "matching (BDCODEMP, BDREFEMP)",
                "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDFECHAMESEMP, BDREFHOREMP, BDDESCFALHORASDIAS, "
                "BDCONSIDERAFERICIDADETOM) values (1, 202001, 0, 'FALSE', 'TRUE', 'FALSE')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 1, 0, '01/10/2020')",
                                "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI, BDCODCID, BDCODUF, BDCODSINTRAB) "
                "values (1, '03/29/2024', 'Paixão', 0, 0, 0)"});
    }
    void TearDown() override {
        Script({"delete from KRH_EMP_TFALTAS_ITENS", "delete from KRH_EMP_TCOLCON", "delete from KRHF_BASE_TEMPCALC",
                "delete from TFERIADOS", "delete from KRH_EMP_TFERIAS", "delete from KRH_EMP_TSITCOL",
                "delete from KRH_EMP_TCOL_VINCDIA", "delete from KRH_BASE_TQH_HORAS", "delete from KRH_BASE_TQH_DIAS",
                "delete from KRH_BASE_TQH", "delete from KRH_EMP_TINTERMITENTE", "delete from KRH_EMP_TINTERMITENTE_ACEI",
                "delete from KRH_EMP_TINTERMITENTE_QHDIAS", "delete from KRHF_EMP_TCOLCON_FGTSGPS"});
    }

    struct Calculo {
        TRHCOLAB_CONTR* Col;
        TParserFormulaRH* Parser;
    };
    Calculo Monta(TComponent* prDono, int prCol) {
        Calculo k{};
        k.Col = TRHCOLAB_CONTR::CreateMgr(prDono);
        TParCalculo par;
        par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
        k.Col->SetReferencia(202403);
        k.Col->Select_Sp_ColCon(202403, "BDCODEMP = 1", "", "", "", "", "", nullptr, &par, tcTodosFuncionarios);
        for (k.Col->First(); !k.Col->Eof() && k.Col->GetCODCOL() != prCol;) k.Col->Next();
        TFaltasItensMGR* fal = TFaltasItensMGR::CreateMgr(prDono, false, false);
        fal->SelectFalRef("BDCODEMP = 1", "", "", "");
        TEmpCalc* emp = TEmpCalc::CreateMgr(prDono, false);
        emp->SelectCalc("BDCODEMP = 1", 202403);
        TFeriadosMGR* feri = TFeriadosMGR::CreateMgr(prDono, false);
        feri->SelectFer(202401, 202412);
        k.Parser = new TParserFormulaRH(prDono);
        k.Parser->SetReferencia(202403);
        k.Parser->FColCon = k.Col;
        k.Parser->FDAOFal = fal;
        k.Parser->FDAOEmp = emp;
        k.Parser->FDAOFeri = feri;
        return k;
    }
    // A manager over a statement, keyed as the calculation keys its side data.
    static TSQLMGR* Abre(TComponent* prDono, const std::string& prSQL) {
        TSQLMGR* q = TSQLMGR::CreateMgr(prDono);
        q->CommandText(prSQL, 0);
        return q;
    }
};

TEST_F(ParserRHDiasTest, CountsOfTheMonthAndOfAnAdmissionMidMonth) {
    struct Caso {
        const char* Nome;
        int Antigo, Admitido;
    } casos[] = {
        {"diasuteis", 20, 14},        {"diasuteismes", 20, 14},     {"diasuteissal", 20, 14},
        {"feridiasuteis", 1, 1},      {"ferimes", 1, 1},            {"dom", 5, 4},
        {"dommes", 5, 4},             {"domsal", 5, 4},             {"sab", 5, 3},
        {"sabmes", 5, 3},             {"sexmes", 5, 3},             {"sexuteismes", 4, 2},
        {"segmes", 4, 3},             {"seguteismes", 4, 3},        {"diasuteisintegral", 25, 25},
        {"diasdsrintegral", 6, 6},     {"diassituteis", 0, 0},
        {"qtddiassemanaquadro", 0, 0}, {"dsrdezivovizi", 0, 0},
    };
    for (int col : {1, 2}) {
        if (col == 2) Script({"update KRH_EMP_TCOLCON set BDDATAADMCOL = '03/10/2024' where BDCODCOL = 1"});
        TComponent dono;
        Calculo k = Monta(&dono, 1);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.Nome) + " / employee " + IntToStr(col));
            EXPECT_EQ(Avalia(*k.Parser, c.Nome).AsInteger(), col == 1 ? c.Antigo : c.Admitido);
        }
        // One run stores the whole family; the memo-only name is 0, and so is the engine's answer
        // for the hours, which are read from the memo.
        int pos;
        ASSERT_TRUE(k.Parser->FListaForm->FormulaCalculada(202403, "sabferifersitsal", pos, nullptr, 0, 0));
        EXPECT_EQ(k.Parser->fCalcDias("feridiasuteissal"), 0);
        EXPECT_EQ(k.Parser->fCalcDias("horastrab"), 0);
    }
}

TEST_F(ParserRHDiasTest, ClosingDayPeriods) {
    // Closing day 20: the closing period of March 2024 is 21/02 to 20/03 (Sundays 25/02, 03/03,
    // 10/03, 17/03); the month keeps its own five. Closing day 28 in February 2023 starts on 31/01.
    Script({"update KRHF_BASE_TEMPCALC set BDFECHAMESEMP = 20"});
    {
        TComponent dono;
        Calculo k = Monta(&dono, 1);
        EXPECT_EQ(k.Parser->Dom(), 4);
        EXPECT_EQ(k.Parser->DomMes(), 5);
        // 21/02..20/03 has 21 weekdays and no holiday.
        EXPECT_EQ(k.Parser->DiasUteis(), 21);
        EXPECT_EQ(k.Parser->DiasUteisMes(), 20);
    }
    Script({"update KRHF_BASE_TEMPCALC set BDFECHAMESEMP = 28"});
    {
        TComponent dono;
        Calculo k = Monta(&dono, 1);
        k.Parser->SetReferencia(202302);
        // 31/01/2023 (Tuesday) .. 28/02/2023: 21 weekdays; February alone 20.
        EXPECT_EQ(k.Parser->DiasUteis(), 21);
        EXPECT_EQ(k.Parser->DiasUteisMes(), 20);
    }
}

TEST_F(ParserRHDiasTest, VacationLeaveAndTheHoursOfTheTimeTable) {
    // Mondays have 8 hours (08-12, 13-17), Sunday is the weekly rest. Monday 11/03 has a 2-hour
    // absence, Monday 18/03 a whole-day one; the vacation runs 25/03 to 31/03 over the holiday
    // 29/03, and a leave covers Tuesday 05/03 and Wednesday 06/03.
    Script({"insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH, BDTIPOESCALA) "
            "values (1, 1, '2020-01-01', 1, 1, 0)",
            "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH, BDFOLGASALTERNADAS) values (1, 1, 'Seg', 'FALSE')",
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (1, 1, 1, 10, 0)",
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (1, 1, 0, null, 1)",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (10, 1, '08:00', '12:00')",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (10, 2, '13:00', '17:00')",
            "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
            "BDTIPODSRFAL, BDTIPODESCFAL, BDINDEVIDAFAL, BDCODTIPO) values (1, 1, 202403, '03/11/2024', 1, 2, 0, 1, "
            "'FALSE', 203)",
            "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
            "BDTIPODSRFAL, BDTIPODESCFAL, BDINDEVIDAFAL, BDCODTIPO) values (1, 1, 202403, '03/18/2024', 1, 1, 0, 0, "
            "'FALSE', 203)"});
    TComponent dono;
    Calculo k = Monta(&dono, 1);
    TParserFormulaRH& p = *k.Parser;
    p.FDAOQHDias = Abre(
        &dono,
        "select V.BDCODEMP, V.BDCODCOL, D.BDDIASEMQH, D.BDTIPODSR, coalesce(D.BDCODQHH, -1) BDCODQHH, "
        "coalesce(V.BDTIPOESCALA, 0) BDTIPOESCALA, V.BDDATAINICIALESCALA, Q.BDFOLGASALTERNADAS, V.BDDTAINICIALFOLGA, "
        "Q.BDDOMINGOFA, Q.BDSEGUNDAFA, Q.BDTERCAFA, Q.BDQUARTAFA, Q.BDQUINTAFA, Q.BDSEXTAFA, Q.BDSABADOFA, "
        "Q.BDALTERAORDEMFOLGA, HS.BDQHHSENT, HS.BDQHHSSAI from KRH_EMP_TCOL_VINCDIA V left join KRH_BASE_TQH Q on "
        "(Q.BDCODPQUA = V.BDCODPQUA and Q.BDCODQH = V.BDCODQH) left join KRH_BASE_TQH_DIAS D on (D.BDCODPQUA = "
        "V.BDCODPQUA and D.BDCODQH = V.BDCODQH) left join KRH_BASE_TQH_HORAS HS on (HS.BDCODQHH = D.BDCODQHH) "
        "order by V.BDCODEMP, V.BDCODCOL, D.BDDIASEMQH, HS.BDCODQHHS");
    p.FDAOFer = Abre(&dono,
                     "select 1 BDCODEMP, 1 BDCODCOL, cast('2024-03-25' as date) BDINIPERGOZOFE, "
                     "cast('2024-03-31' as date) BDFIMPERGOZOFE, 'FALSE' BDCOLETIVASFE from RDB$DATABASE");
    p.SetDaoSit(Abre(&dono,
                     "select 1 BDCODEMP, 1 BDCODCOL, 1 BDGRUPOSIT, cast('2024-03-05' as date) BDDATAINISIT, "
                     "cast('2024-03-06' as date) BDDATAFIMSIT, cast(null as date) BDDATAINIATESTADOAUX, "
                     "cast(null as date) BDDATAFIMATESTADOAUX from RDB$DATABASE"));
    struct Caso {
        const char* Nome;
        double Valor;
    } casos[] = {
        // Mondays 04, 11 (6 h after the absence hours), 18 (absent all day: nothing), 25 (vacation).
        {"horastrab", 14},
        {"horastrabmes", 14},
        {"diasuteisferias", 4},          // 25..28/03
        {"feridiasuteisferias", 1},      // 29/03, no agreement
        {"feridiasuteisferiassal", 1},
        {"domferias", 1},
        {"sabferias", 1},
        {"diassituteis", 2},
        {"diassituteismes", 2},
        {"diasuteissal", 18},            // 20 working days less the two of the leave
        {"diassituteis15", 2},
        {"qtddiassemanaquadro", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(Avalia(p, c.Nome).AsCurrency(), Currency(c.Valor));
    }
}

TEST_F(ParserRHDiasTest, IntermittentValuesOfAnotherContract) {
    TComponent dono;
    Calculo k = Monta(&dono, 1);
    for (const char* n : {"horastrabintermitente", "diastrabintermitente", "horasnottrabintermitente"}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Avalia(*k.Parser, n).AsCurrency(), Currency(0));
    }
    EXPECT_EQ(Avalia(*k.Parser, "diastrabintermitente").VarType(), varInteger);
}

TEST_F(ParserRHDiasTest, NightPartOfASpan) {
    // Window 22:00 to 05:00 (the end moved past midnight); spans after ordering.
    const double I = H(22), F = 1 + H(5), Fo = H(5);
    struct Caso {
        double E, S;
        bool Zero;
        double Horas;
    } casos[] = {
        {H(22), 1 + H(5), true, 7},     {H(23), 1 + H(8), true, 6},   {H(18), H(23), true, 1},
        {H(5), H(14), true, 0},         {H(0), H(6), true, 6},        {H(0), H(6), false, 5},
        {H(1), H(3), true, 2},          // early morning, wholly before the window's start
        {H(22), H(22, 30), true, 0.5},  {H(22), H(22, 20), true, 0.33},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.E * 24) + "-" + std::to_string(c.S * 24));
        EXPECT_NEAR(TParserFormulaRH::HorasNoturnasIntervalo(c.E, c.S, I, F, Fo, c.Zero), c.Horas, 1e-9);
    }
    // Without a window every span counts in full.
    EXPECT_NEAR(TParserFormulaRH::HorasNoturnasIntervalo(H(13), H(17), 0, 0, 0, true), 4, 1e-9);
}

TEST_F(ParserRHDiasTest, NightHoursOfTheMonth) {
    const std::string wSQL =
        "select V.BDCODEMP, V.BDCODCOL, V.BDDATACOL, D.BDDIASEMQH, coalesce(D.BDCODQHH, -1) BDCODQHH, HS.BDCODQHHS, "
        "HS.BDQHHSENT, HS.BDQHHSSAI, coalesce(V.BDTIPOESCALA, 0) BDTIPOESCALA, Q.BDFOLGASALTERNADAS from "
        "KRH_EMP_TCOL_VINCDIA V join KRH_BASE_TQH Q on (Q.BDCODPQUA = V.BDCODPQUA and Q.BDCODQH = V.BDCODQH) join "
        "KRH_BASE_TQH_DIAS D on (D.BDCODPQUA = V.BDCODPQUA and D.BDCODQH = V.BDCODQH) left join KRH_BASE_TQH_HORAS HS "
        "on (HS.BDCODQHH = D.BDCODQHH) order by V.BDCODEMP, V.BDCODCOL, V.BDDATACOL, D.BDDIASEMQH, HS.BDCODQHHS";
    {
        // No link: every key is stored as 0.
        TComponent dono;
        Calculo k = Monta(&dono, 1);
        k.Parser->FDAOQHDiasHN = Abre(&dono, wSQL);
        EXPECT_EQ(Avalia(*k.Parser, "HORASNOTURNASMES").AsCurrency(), Currency(0));
        int pos;
        EXPECT_TRUE(k.Parser->FListaForm->FormulaCalculada(202403, "HORASNOTURNASSEMANA2", pos, nullptr, 0, 0));
    }
    // 22:00-05:00 on every weekday; the union gives no window, so every span counts: 7 hours a day.
    Script({"insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH, BDTIPOESCALA) "
            "values (1, 1, '2020-01-01', 1, 1, 0)",
            "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH, BDFOLGASALTERNADAS) values (1, 1, 'Noite', 'FALSE')",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (20, 1, '22:00', '05:00')"});
    for (int d = 0; d < 7; ++d)
        Script({"insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (1, 1, " +
                IntToStr(d) + ", 20, 0)"});
    Script({"insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
            "BDTIPODSRFAL, BDTIPODESCFAL, BDINDEVIDAFAL, BDCODTIPO) values (1, 1, 202403, '03/04/2024', 1, 1, 0, 0, "
            "'FALSE', 203)"});
    TComponent dono;
    Calculo k = Monta(&dono, 1);
    k.Parser->FDAOQHDiasHN = Abre(&dono, wSQL);
    struct Caso {
        const char* Nome;
        double Valor;
    } casos[] = {
        // 31 days of 7 hours less one Monday (absent): 210; Mondays then average 7 over 3 days.
        {"HORASNOTURNASMES2", 210},
        {"HORASNOTURNASSEMANA2", 49},
        {"HORASNOTURNASMES", 240},   // 210 x 1.142857 = 239.99997, at four decimals
        {"QTDHORASNOTURNASMES", 240},
        {"HORASNOTURNASSEMANA", 56},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(Avalia(*k.Parser, c.Nome).AsCurrency(), Currency(c.Valor));
    }
    // The proportional value also takes the holiday 29/03: 203 x 1.142857.
    EXPECT_EQ(Avalia(*k.Parser, "HORASNOTURNASMESPROP").AsCurrency(), Currency(232));
}

TEST_F(ParserRHDiasTest, IntermittentContract) {
    // Employee 1 is intermittent (contract 0, accepted), service 03/06 to 07/06/2024 (Monday to
    // Friday), Sunday the rest day and Saturday the compensated one. Per date: 03/06 08:00-12:00
    // and 05/06 13:00-19:00.
    Script({"insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, BDCATEGORIAESOCIAL) "
            "values (1, 1, 202001, 4, 111)",
            "insert into KRH_EMP_TINTERMITENTE_ACEI (BDCODEMP, BDCODCOL, BDCODCONTTI, BDSTATUSACEITETI) "
            "values (1, 1, 0, 2)",
            "insert into KRH_EMP_TINTERMITENTE_QHDIAS (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATADTI, BDCODQHH) "
            "values (1, 1, 0, '06/03/2024', 30)",
            "insert into KRH_EMP_TINTERMITENTE_QHDIAS (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATADTI, BDCODQHH) "
            "values (1, 1, 0, '06/05/2024', 31)",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (30, 1, '08:00', '12:00')",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (31, 1, '13:00', '19:00')"});
    const std::string wFaltaDia =
        "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
        "BDTIPODSRFAL, BDTIPODESCFAL, BDINDEVIDAFAL, BDCODTIPO) values (1, 1, 202406, '06/05/2024', 0, 1, 0, 0, "
        "'FALSE', 203)";
    const std::string wFaltaHoras =
        "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
        "BDTIPODSRFAL, BDTIPODESCFAL, BDINDEVIDAFAL, BDCODTIPO) values (1, 1, 202406, '06/03/2024', 0, 1, 0, 1, "
        "'FALSE', 203)";
    struct Caso {
        const char* Nome;
        int Fixo;
        bool Faltas, Licenca;
        double Horas;
        int Dias;
    } casos[] = {
        {"per date", 0, false, false, 10, 2},
        // 05/06 absent all day, one hour off on 03/06.
        {"per date with absences", 0, true, false, 3, 1},
        // Leaves are not looked at per date.
        {"per date in a leave", 0, false, true, 10, 2},
        // Fixed: every day of the service period but the absent one and the leave's.
        {"fixed", 1, false, false, -1, 5},
        {"fixed with absences", 1, true, false, -1, 4},
        {"fixed in a leave", 1, false, true, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Script({"delete from KRH_EMP_TINTERMITENTE", "delete from KRH_EMP_TFALTAS_ITENS",
                "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATAINISERVTI, BDDATAFIMSERVTI, "
                "BDTIPOHORARIOTI, BDDIADESCANSO, BDDIACOMPENSADO) values (1, 1, 0, '06/03/2024', '06/07/2024', " +
                    IntToStr(c.Fixo) + ", 1, 7)"});
        if (c.Faltas) Script({wFaltaDia, wFaltaHoras});
        TComponent dono;
        Calculo k = Monta(&dono, 1);
        k.Col->DAOContratoInterm()->Select_Calculo("BDCODEMP = 1", "", EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 30), 0);
        k.Col->DAOContratoIntermQH()->Select_Calculo("BDCODEMP = 1", "", EncodeDate(2024, 6, 1),
                                                     EncodeDate(2024, 6, 30), 0);
        if (c.Licenca)
            k.Parser->SetDaoSit(Abre(&dono,
                                     "select 1 BDCODEMP, 1 BDCODCOL, 1 BDGRUPOSIT, cast('2024-06-01' as date) "
                                     "BDDATAINISIT, cast(null as date) BDDATAFIMSIT, cast(null as date) "
                                     "BDDATAINIATESTADOAUX, cast(null as date) BDDATAFIMATESTADOAUX from RDB$DATABASE"));
        EXPECT_EQ(Avalia(*k.Parser, "diastrabintermitente").AsInteger(), c.Dias);
        if (c.Horas >= 0) EXPECT_EQ(Avalia(*k.Parser, "horastrabintermitente").AsCurrency(), Currency(c.Horas));
        EXPECT_EQ(Avalia(*k.Parser, "horasnottrabintermitente").AsCurrency(), Currency(0));
    }
}

TEST_F(ParserRHDiasTest, AlternatingDaysOff) {
    // Mondays off every other week from 04/03 (04/03, 18/03): no work day, counted as rest days.
    Script({"insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH, BDTIPOESCALA, "
            "BDDTAINICIALFOLGA) values (1, 1, '2020-01-01', 1, 1, 0, '2024-03-04')",
            "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH, BDFOLGASALTERNADAS, BDSEGUNDAFA, "
            "BDALTERAORDEMFOLGA) values (1, 1, 'Alternada', 'TRUE', 'TRUE', 0)",
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (1, 1, 0, null, 1)"});
    TComponent dono;
    Calculo k = Monta(&dono, 1);
    k.Parser->FDAOQHDias = Abre(
        &dono,
        "select V.BDCODEMP, V.BDCODCOL, D.BDDIASEMQH, D.BDTIPODSR, coalesce(D.BDCODQHH, -1) BDCODQHH, "
        "coalesce(V.BDTIPOESCALA, 0) BDTIPOESCALA, V.BDDATAINICIALESCALA, Q.BDFOLGASALTERNADAS, V.BDDTAINICIALFOLGA, "
        "Q.BDDOMINGOFA, Q.BDSEGUNDAFA, Q.BDTERCAFA, Q.BDQUARTAFA, Q.BDQUINTAFA, Q.BDSEXTAFA, Q.BDSABADOFA, "
        "Q.BDALTERAORDEMFOLGA, HS.BDQHHSENT, HS.BDQHHSSAI from KRH_EMP_TCOL_VINCDIA V left join KRH_BASE_TQH Q on "
        "(Q.BDCODPQUA = V.BDCODPQUA and Q.BDCODQH = V.BDCODQH) left join KRH_BASE_TQH_DIAS D on (D.BDCODPQUA = "
        "V.BDCODPQUA and D.BDCODQH = V.BDCODQH) left join KRH_BASE_TQH_HORAS HS on (HS.BDCODQHH = D.BDCODQHH) "
        "order by V.BDCODEMP, V.BDCODCOL, D.BDDIASEMQH, HS.BDCODQHHS");
    const std::pair<const char*, int> casos[] = {
        {"diasuteis", 18}, {"diasuteismes", 18}, {"dom", 7}, {"diasuteisintegral", 25}, {"seguteismes", 2},
        {"segmes", 4},
    };
    for (const auto& [nome, esperado] : casos) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(Avalia(*k.Parser, nome).AsInteger(), esperado);
    }
}
