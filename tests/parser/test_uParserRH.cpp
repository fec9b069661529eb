// The HR parser: its function table over the parser base, the memo keys and the employee a memo
// value belongs to, the contract and situation names with arguments, and the absences of one
// fixture employee (every kind, day and hour entries, undue entries, days off, both hour
// notations, window borders, suspensions with and without the suspension pay item).
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "calc/uVerbasCalc.h"
#include "core/uControlesRH.h"
#include "core/uPaletaComponentes_RH.h"
#include "framework/DateUtils.h"
#include "framework/uFeriadosMGR.h"
#include "leaves/uFaltasItensDBMGR.h"
#include "parser/ParserRHFixture.h"
#include "parser/uCalcGps.h"
#include "parser/uListaFormulaCalc.h"
#include "people/uKRH_EMP_TINTERMITENTEDBMGR.h"
#include "people/uPrepFNDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// The annual configurable consultation screen, as the host names it.
class TfrFiltroConsultaAnualConfiguravel : public TComponent {
public:
    std::string ClassName() const override { return "TfrFiltroConsultaAnualConfiguravel"; }
};

// The company's suspension pay item.
const char* const kVerbaSuspensao =
    "insert into KRHF_BASE_TVERBASEMP (BDCODEMP, BDCODIGOVEREMP, BDCODVER, BDCLASSIFVEREMP, BDCLASSECOLVEREMP, "
    "BDTIPOCOLVEREMP, BDCOMFGTS, BDINTERMITENTE, BDCODTCA, BDAULISTA) values (1, 1, 900, '0.007.3.0', 0, -1, 'FALSE', "
    "'FALSE', 0, 'FALSE')";

// The employees' weekday schedule rows with the alternation columns, as the calculation loads
// them.
const char* const kQuadroHorario =
    "select V.BDCODEMP, V.BDCODCOL, D.BDDIASEMQH, D.BDTIPODSR, coalesce(D.BDCODQHH, -1) BDCODQHH, H.BDHORFLEXIVEL, "
    "coalesce(V.BDTIPOESCALA, 0) BDTIPOESCALA, V.BDDATAINICIALESCALA, Q.BDFOLGASALTERNADAS, V.BDDTAINICIALFOLGA, "
    "Q.BDDOMINGOFA, Q.BDSEGUNDAFA, Q.BDTERCAFA, Q.BDQUARTAFA, Q.BDQUINTAFA, Q.BDSEXTAFA, Q.BDSABADOFA, "
    "Q.BDALTERAORDEMFOLGA, HS.BDQHHSENT, HS.BDQHHSSAI from KRH_EMP_TCOL_VINCDIA V left join KRH_BASE_TQH Q on (Q.BDCODPQUA = V.BDCODPQUA and "
    "Q.BDCODQH = V.BDCODQH) left join KRH_BASE_TQH_DIAS D on (D.BDCODPQUA = V.BDCODPQUA and D.BDCODQH = "
    "V.BDCODQH) left join KRH_BASE_TQH_HORARIO H on (H.BDCODQHH = D.BDCODQHH) left join KRH_BASE_TQH_HORAS HS on "
    "(HS.BDCODQHH = D.BDCODQHH) order by V.BDCODEMP, V.BDCODCOL, D.BDDIASEMQH, HS.BDCODQHHS";

// A calculation of terminations' previews: the context reads the preview table.
class TContextoPrevia : public TRHCOLAB_CONTR {
public:
    using TRHCOLAB_CONTR::TRHCOLAB_CONTR;
    TTipoRescisaoCalculo GetTipoRescisao() override { return trcPrevia; }
};

}  // namespace

class ParserRHTest : public ParserRHFixture {
protected:
    void SetUp() override {
        // Company 1 (city 100, state 35) closes on the calendar month and discounts absent days
        // in hours. Employee 1 carries one absence entry of each case (March 2024 starts on a
        // Friday); employee 2 has a mixed day and an undue one.
        std::vector<std::string> s = EmpresaRH(", BDREFHOREMP, BDDESCFALHORASDIAS, BDCONSIDERAFERICIDADETOM",
                                               ", 'FALSE', 'TRUE', 'FALSE'");
        s.insert(s.end(),
                 {"update or insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (200, 'Filial', 35) "
                  "matching (BDCODCID)",
                  ColaboradorRH(1, "01/10/2020"), ColaboradorRH(2, "01/10/2020"),
                  Falta(1, "02/29/2024", 1, 0, false, "1"),   // before the window
                  Falta(1, "03/04/2024", 0, 0, false, "1"),   // justified day, Monday
                  Falta(1, "03/05/2024", 0, 1, false, "2.3"), // justified hours
                  Falta(1, "03/06/2024", 1, 0, false, "1"),   // unjustified day, Wednesday
                  Falta(1, "03/07/2024", 1, 0, true, "1"),    // undue unjustified day, Thursday
                  Falta(1, "03/08/2024", 1, 1, true, "1.3"),  // undue unjustified hours
                  Falta(1, "03/11/2024", 2, 0, false, "1"),   // suspension day, Monday
                  Falta(1, "03/12/2024", 2, 1, true, "2"),    // undue suspension hours
                  Falta(1, "03/13/2024", 3, 0, false, "1"),   // day off (day entry)
                  Falta(1, "03/14/2024", 3, 1, false, "4"),   // day off (hour entry)
                  Falta(1, "03/15/2024", 4, 0, false, "1"),   // no kind
                  Falta(1, "03/18/2024", 1, 1, false, "3"),   // unjustified hours, Monday
                  Falta(1, "03/31/2024", 0, 0, false, "1"),   // last day of the window, Sunday
                  Falta(1, "04/01/2024", 1, 0, false, "1"),   // after the window
                  Falta(2, "03/05/2024", 1, 0, true, "1"), Falta(2, "03/05/2024", 0, 1, false, "2"),
                  Falta(2, "03/06/2024", 1, 0, true, "1")});
        Script(s);
    }
    std::vector<std::string> TabelasExtras() const override {
        return {"KRHF_BASE_TVERBASEMP", "KRHF_EMP_TPREPFN", "KRH_EMP_TRESCISAO_PREVIA"};
    }

    // March 2024 on employee prCol, its parser bound to the absences and the holidays of the year
    // as well.
    template <class TContexto = TRHCOLAB_CONTR>
    static void Monta(Calculo& k, int prCol = 1, TComponent* prDonoParser = nullptr) {
        ASSERT_NO_FATAL_FAILURE(ParserRHFixture::Monta<TContexto>(k, 202403, prCol, prDonoParser));
        LigaFaltasEFeriados(k);
    }
};

TEST_F(ParserRHTest, DispatchOverTheBase) {
    TComponent dono;
    TParserFormulaRH p(&dono);
    p.SetReferencia(202402);
    // SetReferencia fixes the month's days.
    EXPECT_EQ(p.FPriDiaRef->GetData().Val, EncodeDate(2024, 2, 1).Val);
    EXPECT_EQ(p.FUltDiaRef->GetData().Val, EncodeDate(2024, 2, 29).Val);
    EXPECT_EQ(p.DiasDoMes(), 29);
    // Names of the table answer whatever their case; other names are the base's, its answer and
    // its error stand.
    EXPECT_EQ(p.Execute("MontaDataCalculo", 1, "202402", "", "", 0, "", nullptr).AsString(), "01/02/2024");
    EXPECT_EQ(p.Execute("MONTADATACALCULO(5)", 1, "202402", "", "", 0, "", nullptr).AsString(), "05/02/2024");
    EXPECT_EQ(p.Execute("1 + 2", 1, "202402", "", "", 0, "", nullptr).AsInteger(), 3);
    TParserFormulaQEV base(&dono);
    Variant vBase, vRH;
    TArgs a;
    EXPECT_EQ(base.GetValue(TParserIdent("nomequeninguemconhece"), vBase, a),
              p.GetValue(TParserIdent("nomequeninguemconhece"), vRH, a));
    EXPECT_THROW(p.Execute("nomequeninguemconhece + 1", 1, "202402", "", "", 0, "", nullptr), EParserError);
    // Without a bound manager the situation test is false, the latest end 0.
    EXPECT_FALSE(p.Execute("afastamento(1)", 1, "202402", "", "", 0, "", nullptr).AsBoolean());
    // Day counts travel as ShortInt variants and read as any integer.
    const Variant curto(int8_t(-3));
    EXPECT_EQ(curto.VarType(), varShortInt);
    EXPECT_EQ(curto.AsInteger(), -3);
    EXPECT_EQ(curto, Variant(-3));
    EXPECT_EQ(curto.AsString(), "-3");
    // On the designer's page.
    uParserRH::Register();
    EXPECT_EQ(GetPaginaPaleta("TParserFormulaRH"), "RH Parser");
}

TEST_F(ParserRHTest, MontaDataCalculoByArgumentCount) {
    TComponent dono;
    TParserFormulaRH p(&dono);
    const std::pair<const char*, const char*> casos[] = {
        {"montadatacalculo", "01/03/2024"},           {"montadatacalculo(5)", "05/03/2024"},
        {"montadatacalculo(31, 2)", "31/02/2024"},    {"montadatacalculo(7, 9, 21)", "07/09/0021"},
        {"montadatacalculo(123)", "12/03/2024"},      {"montadatacalculo(1, 2, 2023, 4)", "01/03/2024"},
        {"montadatacalculo(3, 4, 123456)", "03/04/1234"},
    };
    for (const auto& [f, esperado] : casos) {
        SCOPED_TRACE(f);
        const Variant v = p.Execute(f, 1, "202403", "", "", 0, "", nullptr);
        EXPECT_EQ(v.VarType(), varUString);
        EXPECT_EQ(v.AsString(), esperado);
    }
}

TEST_F(ParserRHTest, SituationNamesWithTheirArguments) {
    Script({Situacao(1, 1, "02/01/2024", 5, "02/01/2024", "03/10/2024"),
            Situacao(1, 1, "06/01/2023", 7, "06/01/2023", "07/15/2023"),
            Situacao(1, 2, "03/05/2024", 5, "03/05/2024", "")});
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Monta(k));
    TParserFormulaRH& p = *k.Parser;
    p.SetDaoSit(AbreSQL(&k.Dono, "select * from KRH_EMP_TSITCOL order by BDCODEMP, BDCODCOL, BDDATAINISIT"));
    struct Caso {
        const char* Formula;
        Variant Esperado;
    } casos[] = {
        {"afastamento(5)", Variant(true)},  {"afastamento(7, 5)", Variant(true)}, {"afastamento(7)", Variant(false)},
        {"afastamento", Variant(false)},    {"reffimsit", Variant(202403)},       {"reffimsit(7)", Variant(202307)},
        {"reffimsit(9)", Variant(0)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Formula);
        EXPECT_EQ(AvaliaRH(p, c.Formula), c.Esperado);
    }
    EXPECT_TRUE(NaMemo(p, "reffimsit7"));
    EXPECT_TRUE(NaMemo(p, "reffimsit"));
    // Employee 2's only situation has no end: 0; on leave but no code asked: false.
    k.Col->Next();
    EXPECT_EQ(AvaliaRH(p, "reffimsit").AsInteger(), 0);
    EXPECT_TRUE(AvaliaRH(p, "afastamento(5)").AsBoolean());
}

TEST_F(ParserRHTest, AbsencesOfTheMonthByKindNotationAndSuspensionItem) {
    using Valores = std::map<std::string, double>;
    // Daily hours 7,3333 (the contract has none) value every absent day.
    const Valores comuns = {{"diasfaljust", 2},          {"diasfalnaojustindev", 1}, {"diasfolga", 2},
                            {"qtdhorasfaltasquadro", 22}, {"qtdhorasfaltasquadroindev", 7.33},
                            {"faltasemhorasnaojust", 22}, {"diasfaldsrnaojust", 0},   {"faldsrsusp", 0}};
    struct Caso {
        bool Relogio, VerbaSuspensao;
        Valores Proprios;
    } casos[] = {
        {false, false,
         {{"horafaljust", 2.3}, {"faltasemhorasjust", 16.97}, {"diasfalnaojust", 3}, {"horafalnaojust", 6.3},
          {"horafalnaojustindev", 3.3}, {"diasfalsusp", 0}}},
        {false, true,
         {{"horafaljust", 2.3}, {"faltasemhorasjust", 16.97}, {"diasfalnaojust", 2}, {"horafalnaojust", 4.3},
          {"horafalnaojustindev", 3.3}, {"diasfalsusp", 3}}},
        // Clock notation: 2,30 is two hours and a half while counting, and is answered as 2,30.
        {true, false,
         {{"horafaljust", 2.3}, {"faltasemhorasjust", 17.17}, {"diasfalnaojust", 3}, {"horafalnaojust", 6.3},
          {"horafalnaojustindev", 3.3}, {"diasfalsusp", 0}}},
        {true, true,
         {{"horafaljust", 2.3}, {"faltasemhorasjust", 17.17}, {"diasfalnaojust", 2}, {"horafalnaojust", 4.3},
          {"horafalnaojustindev", 3.3}, {"diasfalsusp", 3}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Relogio ? "clock" : "decimal") + (c.VerbaSuspensao ? ", suspension item" : ""));
        Script({std::string("update KRHF_BASE_TEMPCALC set BDREFHOREMP = '") + (c.Relogio ? "TRUE" : "FALSE") + "'",
                "delete from KRHF_BASE_TVERBASEMP"});
        if (c.VerbaSuspensao) Script({kVerbaSuspensao});
        Calculo k;
        ASSERT_NO_FATAL_FAILURE(Monta(k));
        Valores todos = comuns;
        todos.insert(c.Proprios.begin(), c.Proprios.end());
        for (const auto& [nome, esperado] : todos) {
            SCOPED_TRACE(nome);
            const Variant v = AvaliaRH(*k.Parser, nome);
            EXPECT_EQ(v.VarType(), varCurrency);
            EXPECT_EQ(v.AsCurrency(), Currency(esperado));
        }
        // The weekday values of the same run: justified entries, and the BDHORASFAL of the
        // unjustified and suspension day entries.
        TParserFormulaRH& p = *k.Parser;
        EXPECT_EQ(p.fDiasFaltasDomJ(), Currency(1));
        EXPECT_EQ(p.fDiasFaltasSegJ(), Currency(1));
        EXPECT_EQ(p.fDiasFaltasTerJ(), Currency(0));
        EXPECT_EQ(p.fDiasFaltasSegNJ(), Currency(1));
        EXPECT_EQ(p.fDiasFaltasQuaNJ(), Currency(1));
        EXPECT_EQ(p.fDiasFaltasQuiNJ(), Currency(1));
        EXPECT_EQ(p.fDiasFaltasSexNJ(), Currency(0));
        EXPECT_EQ(p.fDiasFaltasDomNJ() + p.fDiasFaltasTerNJ() + p.fDiasFaltasSabNJ() + p.fDiasFaltasQuaJ() +
                      p.fDiasFaltasQuiJ() + p.fDiasFaltasSexJ() + p.fDiasFaltasSabJ(),
                  Currency(0));
    }
}

TEST_F(ParserRHTest, AlternatingDaysOffAndTheTimeTable) {
    // Employee 1 alternates Mondays off from 04/03 (04/03, 18/03, 01/04); Mondays have 8 h 20 of
    // time table, other weekdays none (the daily hours then); Sunday is the weekly rest, so the
    // weeks run Monday to Sunday.
    Script({"insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH, BDTIPOESCALA, "
            "BDDTAINICIALFOLGA) values (1, 1, '2020-01-01', 1, 1, 0, '2024-03-04')",
            "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH, BDFOLGASALTERNADAS, BDSEGUNDAFA, "
            "BDALTERAORDEMFOLGA) values (1, 1, 'Alternada', 'TRUE', 'TRUE', 0)",
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (1, 1, 1, 10, 0)",
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (1, 1, 0, null, 1)",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (10, 1, '08:00', '12:00')",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (10, 2, '13:00', '17:20')"});
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Monta(k));
    TParserFormulaRH& p = *k.Parser;
    p.FDAOQHDias = AbreSQL(&k.Dono, kQuadroHorario);
    const std::pair<const char*, double> casos[] = {
        {"diasfaljust", 1},            // 04/03 is a day off
        {"faltasemhorasjust", 9.63},   // Sunday 31/03 (daily hours) and the hours of 05/03
        {"diasfalnaojust", 3},
        {"horafalnaojust", 3.3},       // the hours of 18/03, a day off, are left out
        {"faltasemhorasnaojust", 23},  // Wednesday, Thursday and Monday 11/03 (8 h 20)
        {"qtdhorasfaltasquadroindev", 7.33},
        // Weekly rest lost: the weeks of 29/02 (outside the window, still fed), 06/03, 11/03 and
        // 18/03 (a day off, still fed); none lost only by undue absences.
        {"diasfaldsrnaojust", 4},
        {"diasfaldsrnaojustindev", 0},
        {"horasfaldsrnaojust", 0},
    };
    for (const auto& [nome, esperado] : casos) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(AvaliaRH(p, nome).AsCurrency(), Currency(esperado));
    }
    // The day off still counts the justified entry of its weekday.
    EXPECT_EQ(p.fDiasFaltasSegJ(), Currency(1));
    EXPECT_EQ(p.QtdDiasSemanaTrabalhadosQuadro(0), 1);
    EXPECT_EQ(p.QuantidadeHorasDia(EncodeDate(2024, 3, 11)), Currency(8.3333));
    // The totals between dates do not look at alternating days off.
    EXPECT_EQ(p.TotalFaltasJustificadasDias("01/03/2024", "31/03/2024"), Currency(2));
}

TEST_F(ParserRHTest, PeriodCountsAndTheAcquisitionPass) {
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Monta(k));
    TParserFormulaRH& p = *k.Parser;
    struct Caso {
        bool Aquisicao;
        int FimDia;
        double NJ, J;
    } casos[] = {
        {false, 31, 3, 2}, {false, 6, 1, 1},
        // The acquisition pass counts the rows of its own manager (here the unjustified ones only),
        // the last day of the period included.
        {true, 31, 2, 0},  {true, 7, 2, 0},  {true, 6, 1, 0},
    };
    TFaltasItensMGR* per = TFaltasItensMGR::CreateMgr(&k.Dono, false, false);
    per->CommandText("select * from KRH_EMP_TFALTAS_ITENS where BDTIPOFAL = 1 order by BDCODEMP, BDCODCOL, BDDATAFAL", 0);
    p.FPerIni->SetData(EncodeDate(2024, 3, 1));
    for (const Caso& c : casos) {
        SCOPED_TRACE(IntToStr(c.FimDia) + (c.Aquisicao ? " acquisition" : ""));
        p.FDAOFalPer = c.Aquisicao ? per : nullptr;
        p.FPerFim->SetData(EncodeDate(2024, 3, c.FimDia));
        p.FListaForm->Clear();
        EXPECT_EQ(AvaliaRH(p, "diasfaltasnjperiodo").AsCurrency(), Currency(c.NJ));
        EXPECT_EQ(AvaliaRH(p, "diasfaltasjperiodo").AsCurrency(), Currency(c.J));
    }
    // One bound alone is a month run with that end of the window moved, under the month names.
    p.FDAOFalPer = nullptr;
    const TDateTime_QEV dia10(nullptr, EncodeDate(2024, 3, 10).Val);
    EXPECT_EQ(p.fCalcFaltas("diasfalnaojust", &dia10, nullptr), Currency(1));   // 11/03
    EXPECT_TRUE(NaMemo(p, "diasfalnaojust"));
    EXPECT_FALSE(NaMemo(p, "diasfaltasnjperiodo"));
    EXPECT_EQ(p.fCalcFaltas("diasfalnaojust", nullptr, &dia10), Currency(2));   // 06 and 07/03
    // No period: the period names answer 0.
    p.FPerIni->Clear();
    EXPECT_EQ(AvaliaRH(p, "diasfaltasjperiodo").AsCurrency(), Currency(0));
    EXPECT_EQ(p.HoraFaltasNJPeriodo(), Currency(0));
}

// Employee 3 works Monday to Friday with Sunday as the weekly rest (weeks Monday to Sunday);
// Tuesday 12/03 is a national holiday. Unjustified day entries (weekly rest lost in days) on
// 05, 13, 14, 15, 20, 22 and 26/03, justified hours (1,5) on 14/03. Without a cut: seven days,
// and five weeks lose their rest (the week of 11/03 its holiday and its Sunday).
std::vector<std::string> Colaborador3() {
    return {"insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 3, 0, '01/10/2020')",
            "insert into TFERIADOS (BDCODFER, BDDATAFER, BDCODSINTRAB, BDCODCID, BDCODUF) values "
            "(1, '03/12/2024', null, null, null)",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (1, 'Sem justa causa', 0)",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH, BDTIPOESCALA) "
            "values (1, 3, '2020-01-01', 1, 2, 0)",
            "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH, BDFOLGASALTERNADAS) values (1, 2, 'Semana', 'FALSE')",
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (1, 2, 0, null, 1)",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (10, 1, '08:00', '12:00')",
            Falta(3, "03/05/2024", 1, 0, false, "1"), Falta(3, "03/13/2024", 1, 0, false, "1"),
            Falta(3, "03/14/2024", 1, 0, false, "1"), Falta(3, "03/14/2024", 0, 1, false, "1.5"),
            Falta(3, "03/15/2024", 1, 0, false, "1"), Falta(3, "03/20/2024", 1, 0, false, "1"),
            Falta(3, "03/22/2024", 1, 0, false, "1"), Falta(3, "03/26/2024", 1, 0, false, "1")};
}

TEST_F(ParserRHTest, TerminationCutsTheWindowAndTheLastWeek) {
    Script(Colaborador3());
    struct Caso {
        const char* Nome;
        int Fecha;              // closing day of the company
        const char* Rescisao;   // termination date (month/day/year), "" for none
        bool Previa;            // a preview termination, read by a preview calculation
        int Sabado;             // Saturday's rest type: 2 compensated, 0 worked
        double NJ, DSR, HorasJ;
        double NJPeriodo;       // unjustified days of the evaluation period 01/03 to 31/03
    } casos[] = {
        {"no termination", 0, "", false, 2, 7, 5, 1.5, 7},
        // The absence 13-15/03 spans a Wednesday termination: only its first day counts, and
        // the week keeps only the holiday before it (its Sunday comes after the termination);
        // the entries after the week find no week. An evaluation period is cut as well.
        {"Wednesday", 0, "03/13/2024", false, 2, 2, 2, 0, 2},
        {"Wednesday, preview", 0, "03/13/2024", true, 2, 2, 2, 0, 2},
        // A Friday termination keeps the week's Sunday when Saturday is compensated, a Saturday
        // one when Saturday is worked; a Sunday one keeps it always.
        {"Friday, Saturday compensated", 0, "03/15/2024", false, 2, 4, 3, 1.5, 4},
        {"Friday, Saturday worked", 0, "03/15/2024", false, 0, 4, 2, 1.5, 4},
        {"Saturday, Saturday worked", 0, "03/16/2024", false, 0, 4, 3, 1.5, 4},
        {"Saturday, Saturday compensated", 0, "03/16/2024", false, 2, 4, 2, 1.5, 4},
        {"Sunday", 0, "03/17/2024", false, 2, 4, 3, 1.5, 4},
        // A termination of a later month cuts nothing.
        {"next month", 0, "04/10/2024", false, 2, 7, 5, 1.5, 7},
        // Closing on the 20th the window is 21/02 to 20/03 and the week of 18/03 is not the
        // month's; a termination on Monday 25/03 takes the window to it and the weeks to
        // Sunday 31/03, which comes after it (the week of 25/03 loses nothing).
        {"closing 20", 20, "", false, 2, 5, 3, 1.5, 7},
        {"closing 20, Monday after it", 20, "03/25/2024", false, 2, 6, 4, 1.5, 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Script({"delete from KRH_EMP_TRESCISAO", "delete from KRH_EMP_TRESCISAO_PREVIA",
                "delete from KRH_BASE_TQH_DIAS where BDCODQH = 2 and BDDIASEMQH = 6",
                "update KRHF_BASE_TEMPCALC set BDFECHAMESEMP = " + IntToStr(c.Fecha)});
        if (c.Sabado == 0)
            Script({"insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values "
                    "(1, 2, 6, 10, 0)"});
        if (*c.Rescisao)
            Script({std::string("insert into ") + (c.Previa ? "KRH_EMP_TRESCISAO_PREVIA" : "KRH_EMP_TRESCISAO") +
                    " (BDCODEMP, BDCODCOL, BDCODPRES, " + (c.Previa ? "BDDATARESCISAOPREV" : "BDDATARESCISAO") +
                    ") values (1, 3, 1, '" + c.Rescisao + "')"});
        Calculo k;
        if (c.Previa)
            ASSERT_NO_FATAL_FAILURE(Monta<TContextoPrevia>(k));
        else
            ASSERT_NO_FATAL_FAILURE(Monta(k));
        // The month's terminations, as the calculation loads them.
        k.Col->CarregaDadosRescisao("BDCODEMP = 1", "", 202403);
        ASSERT_TRUE(k.Col->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(3)}));
        TParserFormulaRH& p = *k.Parser;
        p.FDAOQHDias = AbreSQL(&k.Dono, kQuadroHorario);
        EXPECT_EQ(AvaliaRH(p, "diasfalnaojust").AsCurrency(), Currency(c.NJ));
        EXPECT_EQ(AvaliaRH(p, "diasfaldsrnaojust").AsCurrency(), Currency(c.DSR));
        EXPECT_EQ(AvaliaRH(p, "horafaljust").AsCurrency(), Currency(c.HorasJ));
        p.FPerIni->SetData(EncodeDate(2024, 3, 1));
        p.FPerFim->SetData(EncodeDate(2024, 3, 31));
        EXPECT_EQ(AvaliaRH(p, "diasfaltasnjperiodo").AsCurrency(), Currency(c.NJPeriodo));
    }
}

TEST_F(ParserRHTest, IntermittentContractCountsItsServicePeriodOnly) {
    // Employee 3 becomes intermittent, with one accepted convocation (contract 0); an unjustified
    // day on 27/02 as well.
    Script(Colaborador3());
    Script({Falta(3, "02/27/2024", 1, 0, false, "1"),
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, BDCATEGORIAESOCIAL) "
            "values (1, 3, 202001, 4, 111)",
            "insert into KRH_EMP_TINTERMITENTE_ACEI (BDCODEMP, BDCODCOL, BDCODCONTTI, BDSTATUSACEITETI) "
            "values (1, 3, 0, 2)"});
    struct Caso {
        const char* Nome;
        const char *Ini, *Fim;   // service period (month/day/year)
        const char* Rescisao;    // termination date, "" for none
        bool ConvRescisao;       // the convocation turns the termination into an effective one
        double NJ, HorasJ;
    } casos[] = {
        // Both ends of the service period count.
        {"05/03 to 14/03", "03/05/2024", "03/14/2024", "", false, 3, 1.5},
        {"06/03 to 13/03", "03/06/2024", "03/13/2024", "", false, 1, 0},
        // The service period is the window even where it leaves the competence.
        {"26/02 to 05/03", "02/26/2024", "03/05/2024", "", false, 2, 0},
        // No convocation in the month: the competence's window.
        {"convocation in April", "04/01/2024", "04/10/2024", "", false, 7, 1.5},
        // A termination inside the service period ends the window when the convocation makes it
        // effective, and is no termination otherwise.
        {"terminated 13/03", "03/05/2024", "03/20/2024", "03/13/2024", true, 2, 0},
        {"termination not effective", "03/05/2024", "03/20/2024", "03/13/2024", false, 5, 1.5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Script({"delete from KRH_EMP_TINTERMITENTE", "delete from KRH_EMP_TRESCISAO",
                std::string("insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATAINISERVTI, "
                            "BDDATAFIMSERVTI, BDCONVRESCTI) values (1, 3, 0, '") +
                    c.Ini + "', '" + c.Fim + "', '" + (c.ConvRescisao ? "TRUE" : "FALSE") + "')"});
        if (*c.Rescisao)
            Script({std::string("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values "
                                "(1, 3, 1, '") +
                    c.Rescisao + "')"});
        Calculo k;
        ASSERT_NO_FATAL_FAILURE(Monta(k));
        // The month's convocations and terminations, as the calculation loads them.
        k.Col->DAOContratoInterm()->Select_Calculo("BDCODEMP = 1", "", EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31),
                                                   0);
        k.Col->CarregaDadosRescisao("BDCODEMP = 1", "", 202403);
        ASSERT_TRUE(k.Col->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(3)}));
        ASSERT_TRUE(k.Col->GetContratoIntermitente());
        TParserFormulaRH& p = *k.Parser;
        p.FDAOQHDias = AbreSQL(&k.Dono, kQuadroHorario);
        EXPECT_EQ(AvaliaRH(p, "diasfalnaojust").AsCurrency(), Currency(c.NJ));
        EXPECT_EQ(AvaliaRH(p, "horafaljust").AsCurrency(), Currency(c.HorasJ));
        // An evaluation period does not replace the service period.
        p.FPerIni->SetData(EncodeDate(2024, 3, 1));
        p.FPerFim->SetData(EncodeDate(2024, 3, 31));
        EXPECT_EQ(AvaliaRH(p, "diasfaltasnjperiodo").AsCurrency(), Currency(c.NJ));
    }
}

TEST_F(ParserRHTest, WeeklyRestLostInHoursBothNotations) {
    // Employee 3's weeks (Monday to Sunday, one rest day each but the holiday week's two) with
    // hour entries that cost rest in hours (daily hours 7,3333: a week's rest is 7 h 20):
    //   05/03: 2,30 unjustified;            19 and 20/03: 4 + 4 unjustified, above the rest: one day;
    //   13/03: 1,45 suspension;             26/03: 1,30 unjustified, then a day entry 27/03: one day.
    // Decimal notation reads 2,30 as 2.3 hours; clock notation as two hours thirty.
    Script(Colaborador3());
    Script({"delete from KRH_EMP_TFALTAS_ITENS where BDCODCOL = 3", kVerbaSuspensao,
            Falta(3, "03/05/2024", 1, 1, false, "2.3", 1), Falta(3, "03/13/2024", 2, 1, false, "1.45", 1),
            Falta(3, "03/19/2024", 1, 1, false, "4", 1), Falta(3, "03/20/2024", 1, 1, false, "4", 1),
            Falta(3, "03/26/2024", 1, 1, false, "1.3", 1), Falta(3, "03/27/2024", 1, 0, false, "1", 0)});
    struct Caso {
        bool Relogio, SuspensaoDia;
        double Horas, Dias, Susp;
    } casos[] = {
        // The rest hours carry the suspension's; the suspension's own rest is its hours...
        {false, false, 3.75, 2, 1.45},
        {true, false, 4.15, 2, 1.45},
        // ... unless a suspension day costs a whole rest day (the week of 26/02).
        {false, true, 3.75, 2, 1},
        {true, true, 4.15, 2, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Relogio ? "clock" : "decimal") + (c.SuspensaoDia ? ", suspension day" : ""));
        Script({std::string("update KRHF_BASE_TEMPCALC set BDREFHOREMP = '") + (c.Relogio ? "TRUE" : "FALSE") + "'",
                "delete from KRH_EMP_TFALTAS_ITENS where BDCODCOL = 3 and BDDATAFAL = '03/01/2024'"});
        if (c.SuspensaoDia) Script({Falta(3, "03/01/2024", 2, 0, false, "1")});
        Calculo k;
        ASSERT_NO_FATAL_FAILURE(Monta(k, 3));
        TParserFormulaRH& p = *k.Parser;
        p.FDAOQHDias = AbreSQL(&k.Dono, kQuadroHorario);
        EXPECT_EQ(AvaliaRH(p, "horasfaldsrnaojust").AsCurrency(), Currency(c.Horas));
        EXPECT_EQ(AvaliaRH(p, "diasfaldsrnaojust").AsCurrency(), Currency(c.Dias));
        EXPECT_EQ(AvaliaRH(p, "faldsrsusp").AsCurrency(), Currency(c.Susp));
    }
}

TEST_F(ParserRHTest, HolidaysBeforeTheClosingStartAreNotLostAgain) {
    // An absence dated before the start of the closing period (the day after the previous
    // month's closing day) costs its week's rest less the holidays before that start, which the
    // previous month already took. One absence and one holiday, employee 3's Monday-to-Sunday
    // weeks.
    Script(Colaborador3());
    struct Caso {
        int Fecha;
        const char *Feriado, *Falta;
        double DSR;
    } casos[] = {
        // Closing on the 7th: the closing start is 08/02, the week of 05/02 has two rest days.
        {7, "02/06/2024", "02/05/2024", 1},
        {7, "02/06/2024", "02/09/2024", 2},
        // Closing on the 10th: 11/02.
        {10, "02/06/2024", "02/09/2024", 1},
        // The calendar month: 01/03, in the week of 26/02.
        {0, "02/27/2024", "02/28/2024", 1},
        {0, "02/27/2024", "03/01/2024", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(IntToStr(c.Fecha) + " " + c.Falta);
        Script({"delete from KRH_EMP_TFALTAS_ITENS where BDCODCOL = 3", "delete from TFERIADOS where BDCODFER = 2",
                "update KRHF_BASE_TEMPCALC set BDFECHAMESEMP = " + IntToStr(c.Fecha),
                std::string("insert into TFERIADOS (BDCODFER, BDDATAFER, BDCODSINTRAB, BDCODCID, BDCODUF) values (2, '") +
                    c.Feriado + "', null, null, null)",
                Falta(3, c.Falta, 1, 0, false, "1")});
        Calculo k;
        ASSERT_NO_FATAL_FAILURE(Monta(k, 3));
        TParserFormulaRH& p = *k.Parser;
        p.FDAOQHDias = AbreSQL(&k.Dono, kQuadroHorario);
        EXPECT_EQ(AvaliaRH(p, "diasfaldsrnaojust").AsCurrency(), Currency(c.DSR));
    }
}

TEST_F(ParserRHTest, MemoKeysAndTheEmployeeTheyBelongTo) {
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Monta(k));
    TParserFormulaRH& p = *k.Parser;
    TVerbaCalc verba(&k.Dono, nullptr);
    verba.SetVerba(123);
    p.SetVerbaAtual(&verba);
    EXPECT_EQ(p.GetCodVerbaAtu(), "123");
    EXPECT_EQ(AvaliaRH(p, "diasfalnaojust").AsCurrency(), Currency(3));
    // The wrapper's key carries the pay item; the run stores the plain names.
    EXPECT_TRUE(NaMemo(p, "diasfalnaojust123"));
    EXPECT_TRUE(NaMemo(p, "diasfalnaojust"));
    EXPECT_TRUE(NaMemo(p, "faltassegundaj"));
    EXPECT_FALSE(NaMemo(p, "diasfalnaojust", 1, 1));
    // Acquisition period in the key; "indiceavprev" stored on each call.
    p.FPerAquiIni->SetData(EncodeDate(2024, 3, 1));
    p.FPerAquiFim->SetData(EncodeDate(2024, 3, 31));
    EXPECT_EQ(AvaliaRH(p, "diasfaljustpa").AsCurrency(), Currency(2));
    EXPECT_TRUE(NaMemo(p, "diasfaljustpa01/03/202431/03/2024"));
    EXPECT_EQ(AvaliaRH(p, "indiceavprev").AsCurrency(), Currency(1));
    EXPECT_TRUE(NaMemo(p, "indiceavprev"));
    // The undue period forms have their own keys: the month form keeps the month's answer.
    p.FPerIni->SetData(EncodeDate(2024, 3, 1));
    p.FPerFim->SetData(EncodeDate(2024, 3, 6));
    EXPECT_EQ(p.DiasFaltasNJPeriodoIndev(), Currency(0));
    EXPECT_TRUE(NaMemo(p, "diasfaltasnjperiodoindev123"));
    EXPECT_EQ(p.DiasFalNaoJustIndev(), Currency(1));
    // Another period is another count (the vacation engine moves the period on one parser).
    EXPECT_EQ(AvaliaRH(p, "diasfalnaojust").AsCurrency(), Currency(1));
    p.FPerFim->SetData(EncodeDate(2024, 3, 31));
    EXPECT_EQ(AvaliaRH(p, "diasfalnaojust").AsCurrency(), Currency(3));
    p.Clear();
    EXPECT_TRUE(p.FPerIni->IsEmpty());
    EXPECT_EQ(p.GetCodVerbaAtu(), "");

    // Employee 2 in the same competence gets its own values, and employee 1 its own again.
    const std::pair<int, double> porColaborador[] = {{1, 3}, {2, 2}, {1, 3}};
    for (const auto& [col, dias] : porColaborador) {
        SCOPED_TRACE(col);
        k.Col->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(col)});
        EXPECT_EQ(AvaliaRH(p, "diasfalnaojust").AsCurrency(), Currency(dias));
        EXPECT_EQ(AvaliaRH(p, "diasfalnaojustindev").AsCurrency(), Currency(col == 1 ? 1 : 2));
    }
}

TEST_F(ParserRHTest, TheAnnualConsultationKeysValuesByEmployee) {
    Calculo k;
    TfrFiltroConsultaAnualConfiguravel tela;
    ASSERT_NO_FATAL_FAILURE(Monta(k, 1, &tela));
    TParserFormulaRH& p = *k.Parser;
    EXPECT_TRUE(p.EhConsultaAnualConfiguravel());
    for (int col : {1, 2, 1}) {
        SCOPED_TRACE(col);
        k.Col->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(col)});
        EXPECT_EQ(AvaliaRH(p, "diasfalnaojustindev").AsCurrency(), Currency(col == 1 ? 1 : 2));
        EXPECT_EQ(AvaliaRH(p, "horafaljust").AsCurrency(), Currency(col == 1 ? 2.3 : 2));
        EXPECT_EQ(AvaliaRH(p, "intermitente").AsBoolean(), false);
        EXPECT_TRUE(NaMemo(p, "diasfalnaojustindev", 1, col));
        EXPECT_FALSE(NaMemo(p, "diasfalnaojustindev"));
    }
}

TEST_F(ParserRHTest, IsFaltaAndTheMonthsNotJustifiedDays) {
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Monta(k));
    TParserFormulaRH& p = *k.Parser;
    struct Caso {
        int Col;
        TDateTime Dia;
        bool Falta;
        double Horas;
    } casos[] = {
        {1, EncodeDate(2024, 3, 7), false, 0},  // only an undue entry
        {1, EncodeDate(2024, 3, 13), true, 0},  // a day-off entry
        {1, EncodeDate(2024, 3, 5), true, 2.3}, {1, EncodeDate(2024, 3, 8), false, 0},
        {1, EncodeDate(2024, 3, 9), false, 0},
        // an undue day and justified hours on one date: an absence, whatever the entries' order
        {2, EncodeDate(2024, 3, 5), true, 2},   {2, EncodeDate(2024, 3, 6), false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(FormatDateTime("dd/mm/yyyy", c.Dia) + " " + IntToStr(c.Col));
        k.Col->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(c.Col)});
        EXPECT_EQ(p.IsFalta(c.Dia), c.Falta);
        EXPECT_EQ(p.FHrsFaltas, Currency(c.Horas));
    }
    k.Col->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(1)});
    // Day entries of the month that are not justified: unjustified, suspension, day off, none.
    EXPECT_EQ(p.fCalcFaltasMes(), Currency(5));
    EXPECT_EQ(p.DiasFaltasNJMes(), Currency(5));
}

TEST_F(ParserRHTest, TotalsBetweenTwoDates) {
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Monta(k));
    TParserFormulaRH& p = *k.Parser;
    struct Caso {
        const char* Formula;
        double Total;
    } casos[] = {
        {"totalfaltasjustdias('01/03/2024', '31/03/2024')", 2},
        {"totalfaltasnaojustdias('01/03/2024', '31/03/2024')", 2},   // the undue one left out
        {"totalfaltasjustdias('01/03/2024', '10/03/2024')", 1},       // another range, another total
        {"totalfaltasnaojustdias('1/3/2024', '10/3/2024')", 1},
        {"totalfaltasnaojustdias('11/03/2024', '11/03/2024')", 1},    // a suspension counts
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Formula);
        EXPECT_EQ(AvaliaRH(p, c.Formula).AsCurrency(), Currency(c.Total));
    }
    EXPECT_TRUE(NaMemo(p, "totalfaltasjustdias.01/03/2024,10/03/2024"));
    EXPECT_TRUE(NaMemo(p, "totalfaltasnaojustdias.01/03/2024,10/03/2024"));
    const std::pair<std::pair<const char*, const char*>, const char*> erros[] = {
        {{"32/03/2024", "31/03/2024"}, "Data inicial inválida: 32/03/2024"},
        {{"01/03/2024", "abc"}, "Data final inválida: abc"},
        {{"01/03/2024'; delete from X", "31/03/2024"}, "Data inicial inválida: 01/03/2024'; delete from X"},
        {{"", "31/03/2024"}, "Data inicial inválida: "},
        {{"31/02/2024", "31/03/2024"}, "Data inicial inválida: 31/02/2024"},
    };
    for (const auto& [datas, msg] : erros) {
        SCOPED_TRACE(msg);
        try {
            p.fCalcTotalFaltasDias(0, datas.first, datas.second);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, msg);
        }
    }
}

TEST_F(ParserRHTest, HolidaysForTheEmployee) {
    auto Feriado = [](int cod, const char* data, const char* sind, const char* cid, const char* uf) {
        return std::string("insert into TFERIADOS (BDCODFER, BDDATAFER, BDCODSINTRAB, BDCODCID, BDCODUF) values (") +
               IntToStr(cod) + ", '" + data + "', " + sind + ", " + cid + ", " + uf + ")";
    };
    Script({Feriado(1, "05/01/2024", "null", "null", "null"), Feriado(2, "05/02/2024", "null", "null", "35"),
            Feriado(3, "05/03/2024", "null", "null", "33"), Feriado(4, "05/06/2024", "null", "100", "null"),
            Feriado(5, "05/07/2024", "null", "200", "null"), Feriado(6, "05/08/2024", "7", "100", "null"),
            Feriado(7, "05/09/2024", "null", "null", "33"), Feriado(8, "05/09/2024", "null", "100", "null"),
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDDATAENTRADA, BDCODTIPO) values "
            "(1, 1, 1, '01/01/2024', 200)",
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDDATAENTRADA, BDCODTIPO) values "
            "(1, 2, 1, '06/01/2024', 200)"});
    struct Caso {
        const char* Dia;
        int Sind;
        bool Tomador;
        int Col;
        bool Feriado;
    } casos[] = {
        {"01/05/2024", 0, false, 1, true},  {"02/05/2024", 0, false, 1, true},  {"03/05/2024", 0, false, 1, false},
        {"06/05/2024", 0, false, 1, true},  {"07/05/2024", 0, false, 1, false}, {"08/05/2024", 7, false, 1, true},
        {"08/05/2024", 0, false, 1, false}, {"09/05/2024", 0, false, 1, true},  {"10/05/2024", 0, false, 1, false},
        // City of the allocation: employee 1 allocated in city 200 since January, employee 2 only
        // from June (no allocation before the holiday: it counts).
        {"07/05/2024", 0, true, 1, true},   {"06/05/2024", 0, true, 1, false},  {"06/05/2024", 0, true, 2, true},
        {"07/05/2024", 0, true, 2, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Dia) + " sind " + IntToStr(c.Sind) + (c.Tomador ? " taker" : "") + " col " +
                     IntToStr(c.Col));
        Script({std::string("update KRHF_BASE_TEMPCALC set BDCONSIDERAFERICIDADETOM = '") +
                (c.Tomador ? "TRUE" : "FALSE") + "'"});
        Calculo k;
        ASSERT_NO_FATAL_FAILURE(Monta(k));
        // The allocations with their city, as the allocation rows carry it.
        TPrepFNMGR* aloc = TPrepFNMGR::CreateMgr(&k.Dono, false);
        aloc->CommandText("select BDCODEMP, BDCODCOL, BDDATAENTRADA, BDCODTIPO as BDCODCID from KRHF_EMP_TPREPFN "
                          "order by BDCODEMP, BDCODCOL, BDDATAENTRADA",
                          0);
        k.Parser->FDAOPrepFolhaNormal = aloc;
        k.Col->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(c.Col)});
        TDateTime d;
        ASSERT_TRUE(TryStrToDate(c.Dia, d));
        EXPECT_EQ(k.Parser->IsFeriado(d, 1, c.Sind), c.Feriado);
    }
}

TEST_F(ParserRHTest, GpsCalculationAndNone) {
    class Edit : public TComponent, public IEdit_ColCon {
    public:
        bool GetNenhum() const override { return Nenhum; }
        bool Nenhum = false;
    };
    TComponent dono;
    TParserFormulaRH p(&dono);
    TCALCGPS_OBJ* g = p.CalculoGps();
    ASSERT_EQ(g->ClassName(), "TCalculoGPS");
    EXPECT_TRUE(g->CalculaCol());
    Edit col, aut;
    TComponent outro;
    g->FEdCodCol = &col;
    g->FEdCodAut = &outro;
    EXPECT_TRUE(g->CalculaCol());
    EXPECT_TRUE(g->CalculaAut());
    col.Nenhum = true;
    EXPECT_FALSE(g->CalculaCol());
    g->FEdCodAut = &aut;
    aut.Nenhum = true;
    EXPECT_FALSE(g->CalculaAut());
}
