// The HR parser's day counts (closing period and month, admission mid-month, holidays, vacation,
// leave, the hours of the time table less absence hours, a termination inside a week, a rotation,
// agreement holidays inside a vacation), the intermittent-work values, and the night hours (the
// night part of a span against the window, a month of night spans from the night time table, the
// union's own night window, an employee without links).
#include <gtest/gtest.h>

#include "framework/DateUtils.h"
#include "framework/uFeriadosMGR.h"
#include "leaves/uFaltasItensDBMGR.h"
#include "parser/ParserRHFixture.h"
#include "parser/uListaFormulaCalc.h"
#include "people/uKRH_EMP_TINTERMITENTEDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

Variant Avalia(TParserFormulaRH& p, const std::string& f) { return AvaliaRH(p, f); }

// Each count of the table, named by its formula name.
template <size_t N>
void ConfereContagens(TParserFormulaRH& p, const std::pair<const char*, int> (&prCasos)[N]) {
    for (const auto& [nome, esperado] : prCasos) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(Avalia(p, nome).AsInteger(), esperado);
    }
}

double H(int h, int m = 0) { return (h * 60 + m) / 1440.0; }

}  // namespace

class ParserRHDiasTest : public ParserRHFixture {
protected:
    void SetUp() override {
        // March 2024 starts on a Friday: 21 weekdays, 5 Saturdays, 5 Sundays; Friday 29/03 is a
        // national holiday. Employee 1 works since 2020 (one case moves
        // the admission to Sunday 10/03).
        std::vector<std::string> s = EmpresaRH(", BDREFHOREMP, BDDESCFALHORASDIAS, BDCONSIDERAFERICIDADETOM",
                                               ", 'FALSE', 'TRUE', 'FALSE'");
        s.push_back(ColaboradorRH(1, "01/10/2020"));
        s.push_back("insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI, BDCODCID, BDCODUF, BDCODSINTRAB) "
                    "values (1, '03/29/2024', 'Paixão', 0, 0, 0)");
        Script(s);
    }
    std::vector<std::string> TabelasExtras() const override {
        return {"KRH_EMP_TINTERMITENTE_QHDIAS", "KRHF_BASE_TFERISIND", "KRHF_BASE_TFERIEMP"};
    }

    // The employee's parser of March 2024 bound to the absences and the holidays of the year.
    static void Monta(Calculo& k, int prCol) {
        ASSERT_NO_FATAL_FAILURE(ParserRHFixture::Monta(k, 202403, prCol));
        LigaFaltasEFeriados(k);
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
        Calculo k;
        ASSERT_NO_FATAL_FAILURE(Monta(k, 1));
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
        Calculo k;
        ASSERT_NO_FATAL_FAILURE(Monta(k, 1));
        EXPECT_EQ(k.Parser->Dom(), 4);
        EXPECT_EQ(k.Parser->DomMes(), 5);
        // 21/02..20/03 has 21 weekdays and no holiday.
        EXPECT_EQ(k.Parser->DiasUteis(), 21);
        EXPECT_EQ(k.Parser->DiasUteisMes(), 20);
    }
    Script({"update KRHF_BASE_TEMPCALC set BDFECHAMESEMP = 28"});
    {
        Calculo k;
        ASSERT_NO_FATAL_FAILURE(Monta(k, 1));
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
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Monta(k, 1));
    TParserFormulaRH& p = *k.Parser;
    p.FDAOQHDias = AbreSQL(
        &k.Dono,
        "select V.BDCODEMP, V.BDCODCOL, D.BDDIASEMQH, D.BDTIPODSR, coalesce(D.BDCODQHH, -1) BDCODQHH, "
        "coalesce(V.BDTIPOESCALA, 0) BDTIPOESCALA, V.BDDATAINICIALESCALA, Q.BDFOLGASALTERNADAS, V.BDDTAINICIALFOLGA, "
        "Q.BDDOMINGOFA, Q.BDSEGUNDAFA, Q.BDTERCAFA, Q.BDQUARTAFA, Q.BDQUINTAFA, Q.BDSEXTAFA, Q.BDSABADOFA, "
        "Q.BDALTERAORDEMFOLGA, HS.BDQHHSENT, HS.BDQHHSSAI from KRH_EMP_TCOL_VINCDIA V left join KRH_BASE_TQH Q on "
        "(Q.BDCODPQUA = V.BDCODPQUA and Q.BDCODQH = V.BDCODQH) left join KRH_BASE_TQH_DIAS D on (D.BDCODPQUA = "
        "V.BDCODPQUA and D.BDCODQH = V.BDCODQH) left join KRH_BASE_TQH_HORAS HS on (HS.BDCODQHH = D.BDCODQHH) "
        "order by V.BDCODEMP, V.BDCODCOL, D.BDDIASEMQH, HS.BDCODQHHS");
    p.FDAOFer = AbreSQL(&k.Dono,
                     "select 1 BDCODEMP, 1 BDCODCOL, cast('2024-03-25' as date) BDINIPERGOZOFE, "
                     "cast('2024-03-31' as date) BDFIMPERGOZOFE, 'FALSE' BDCOLETIVASFE from RDB$DATABASE");
    p.SetDaoSit(AbreSQL(&k.Dono,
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
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Monta(k, 1));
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
        Calculo k;
        ASSERT_NO_FATAL_FAILURE(Monta(k, 1));
        k.Parser->FDAOQHDiasHN = AbreSQL(&k.Dono, wSQL);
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
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Monta(k, 1));
    k.Parser->FDAOQHDiasHN = AbreSQL(&k.Dono, wSQL);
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
        Calculo k;
        ASSERT_NO_FATAL_FAILURE(Monta(k, 1));
        k.Col->DAOContratoInterm()->Select_Calculo("BDCODEMP = 1", "", EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 30), 0);
        k.Col->DAOContratoIntermQH()->Select_Calculo("BDCODEMP = 1", "", EncodeDate(2024, 6, 1),
                                                     EncodeDate(2024, 6, 30), 0);
        if (c.Licenca)
            k.Parser->SetDaoSit(AbreSQL(&k.Dono,
                                     "select 1 BDCODEMP, 1 BDCODCOL, 1 BDGRUPOSIT, cast('2024-06-01' as date) "
                                     "BDDATAINISIT, cast(null as date) BDDATAFIMSIT, cast(null as date) "
                                     "BDDATAINIATESTADOAUX, cast(null as date) BDDATAFIMATESTADOAUX from RDB$DATABASE"));
        EXPECT_EQ(Avalia(*k.Parser, "diastrabintermitente").AsInteger(), c.Dias);
        if (c.Horas >= 0) {
            EXPECT_EQ(Avalia(*k.Parser, "horastrabintermitente").AsCurrency(), Currency(c.Horas));
        }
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
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Monta(k, 1));
    k.Parser->FDAOQHDias = AbreSQL(
        &k.Dono,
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
    ConfereContagens(*k.Parser, casos);
}

TEST_F(ParserRHDiasTest, TerminationInsideAWeek) {
    // Terminated on Wednesday 20/03/2024 (ISO week 12); a national holiday on Tuesday 12/03
    // (week 11). The rest days of earlier weeks (Sundays 03, 10 and 17/03) and the holiday are the
    // weekly rest lost before the termination week; after the 20th no day is a work day.
    Script({"insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI, BDCODCID, BDCODUF, BDCODSINTRAB) "
            "values (2, '03/12/2024', 'Feriado', 0, 0, 0)",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (1, 'Sem justa causa', 0)",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values "
            "(1, 1, 1, '03/20/2024')"});
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Carrega(k, 202403, 1));
    ASSERT_EQ(k.Col->GetDataRescisao().Val, EncodeDate(2024, 3, 20).Val);
    const std::pair<const char*, int> casos[] = {
        {"dsrdezivovizi", 4}, {"dom", 3},          {"dommes", 5},         {"domsal", 3},
        {"sab", 3},           {"sabmes", 5},       {"sabsal", 3},         {"diasuteis", 13},
        {"diasuteissal", 13}, {"diasuteismes", 19}, {"feridiasuteis", 1}, {"ferimes", 1},
        {"diasuteisintegral", 24}, {"diasdsrintegral", 7},
    };
    ConfereContagens(*k.Parser, casos);
}

TEST_F(ParserRHDiasTest, ARotationCountsItsWorkedDays) {
    // One day worked, one off, from Friday 01/03/2024 (the first entry of the list of worked
    // days): the odd days of March are worked, the holiday 29/03 among them.
    Script({"insert into KRH_CAD_TIPOREVEZAMENTO (BDCODREVEZAMENTO, BDDESCRICAO, BDTIPOREVEZAMENTO, BDTRABALHA, "
            "BDFOLGA) values (1, '1x1', 1, '1', '1')",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH, BDTIPOESCALA, "
            "BDCODREVEZAMENTO, BDDATAINICIALESCALA) values (1, 1, '01/01/2020', 1, 1, 1, 1, '03/01/2024')"});
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Carrega(k, 202403, 1));
    const std::pair<const char*, int> casos[] = {
        {"diasuteismes", 16},   // every worked day, the holiday too
        {"diasuteissal", 16},
        {"ferimes", 1},
        {"sexuteismes", 2},     // Fridays 01 and 15 (29 is the holiday)
        {"sexmes", 5},
        {"seguteismes", 2},     // Mondays 11 and 25
        {"dommes", 5},
        {"diasuteis", 20},      // the closing period's working days do not look at the rotation
        {"diasuteisintegral", 25},
    };
    ConfereContagens(*k.Parser, casos);
}

TEST_F(ParserRHDiasTest, HolidayAgreementsInsideAVacation) {
    // A vacation from 25/03 to 31/03 over the holiday of Friday 29/03. A company or union
    // agreement that grants that holiday inside a vacation of the kind takes it off the vacation's
    // holidays on working days; an agreement of the other kind does not.
    const struct Caso {
        const char* Nome;
        const char* Acordo;   // the agreement's row, empty for none
        bool Coletivas;
        int Feriados;
    } casos[] = {
        {"no agreement", "", false, 1},
        {"company, every vacation",
         "insert into KRHF_BASE_TFERIEMP (BDCODEMP, BDDIAMESFES, BDTIPFER) values (1, 2903, 0)", false, 0},
        {"company, collective only, individual vacation",
         "insert into KRHF_BASE_TFERIEMP (BDCODEMP, BDDIAMESFES, BDTIPFER) values (1, 2903, 1)", false, 1},
        {"company, collective only, collective vacation",
         "insert into KRHF_BASE_TFERIEMP (BDCODEMP, BDDIAMESFES, BDTIPFER) values (1, 2903, 1)", true, 0},
        {"company, individual only, collective vacation",
         "insert into KRHF_BASE_TFERIEMP (BDCODEMP, BDDIAMESFES, BDTIPFER) values (1, 2903, 2)", true, 1},
        {"union, individual only, individual vacation",
         "insert into KRHF_BASE_TFERISIND (BDCODSINTRAB, BDDIAMESFES, BDTIPFER) values (0, '2903', 2)", false, 0},
        {"union, another day", "insert into KRHF_BASE_TFERISIND (BDCODSINTRAB, BDDIAMESFES, BDTIPFER) values (0, '2803', 0)",
         false, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Script({"delete from KRHF_BASE_TFERIEMP", "delete from KRHF_BASE_TFERISIND"});
        if (*c.Acordo) Script({c.Acordo});
        Calculo k;
        ASSERT_NO_FATAL_FAILURE(Monta(k, 1));
        TParserFormulaRH& p = *k.Parser;
        p.FDAOFer = AbreSQL(&k.Dono, std::string("select 1 BDCODEMP, 1 BDCODCOL, cast('2024-03-25' as date) "
                                                 "BDINIPERGOZOFE, cast('2024-03-31' as date) BDFIMPERGOZOFE, '") +
                                         (c.Coletivas ? "TRUE" : "FALSE") + "' BDCOLETIVASFE from RDB$DATABASE");
        p.FDAOFeriEmp = AbreSQL(&k.Dono, "select * from KRHF_BASE_TFERIEMP order by BDCODEMP");
        p.FDAOFeriSind = AbreSQL(&k.Dono, "select * from KRHF_BASE_TFERISIND order by BDCODSINTRAB");
        EXPECT_EQ(Avalia(p, "feridiasuteisferias").AsInteger(), c.Feriados);
        EXPECT_EQ(Avalia(p, "feridiasuteisferiassal").AsInteger(), c.Feriados);
        // The holiday stays a holiday on a working day of the month either way.
        EXPECT_EQ(Avalia(p, "feridiasuteis").AsInteger(), 1);
        EXPECT_EQ(Avalia(p, "diasuteisferias").AsInteger(), 4);
    }
}

TEST_F(ParserRHDiasTest, TheUnionsNightWindow) {
    // One span every day of March 2024 on the night time table. Union 5 sets its night from 22:00
    // to 05:00; union 6 sets none, and then every hour of the span is night work.
    Script({"insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (5, 'Noturnos')",
            "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (6, 'Diurnos')",
            "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDINIHORANOTST, BDFIMHORANOTST) values "
            "(5, 200001, '1899-12-30 22:00', '1899-12-30 05:00')",
            "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST) values (6, 200001)",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH, BDTIPOESCALA) "
            "values (1, 1, '2020-01-01', 1, 1, 0)",
            "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH, BDFOLGASALTERNADAS) values (1, 1, 'Turno', 'FALSE')"});
    for (int d = 0; d < 7; ++d)
        Script({"insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (1, 1, " +
                IntToStr(d) + ", 40, 0)"});
    const struct Caso {
        const char* Span;
        int Sindicato;
        double HorasDia;
    } casos[] = {
        {"18:00-23:00", 5, 1},  {"23:00-08:00", 5, 6}, {"01:00-03:00", 5, 2},
        {"18:00-23:00", 6, 5},  {"23:00-08:00", 6, 9}, {"01:00-03:00", 6, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Span) + " / union " + IntToStr(c.Sindicato));
        const std::string span(c.Span);
        Script({"delete from KRH_BASE_TQH_HORAS", "delete from KRH_EMP_TCOL_VINC",
                "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (40, 1, '" +
                    span.substr(0, 5) + "', '" + span.substr(6, 5) + "')",
                "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 1, 200001, " +
                    IntToStr(c.Sindicato) + ")"});
        Calculo k;
        ASSERT_NO_FATAL_FAILURE(Carrega(k, 202403, 1));
        EXPECT_EQ(Avalia(*k.Parser, "HORASNOTURNASMES2").AsCurrency(), Currency(31 * c.HorasDia));
        EXPECT_EQ(Avalia(*k.Parser, "HORASNOTURNASSEMANA2").AsCurrency(), Currency(7 * c.HorasDia));
    }
}
