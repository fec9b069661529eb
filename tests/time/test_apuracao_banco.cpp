// The month evaluation read from the database: the fixtures of the in-memory evaluation written
// as rows give the same day and month cards; the loading hooks and the schedule hooks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "PontoDb.h"
#include "framework/uInconsistencias_QEV.h"

using namespace ondrel;
using namespace ondrel::teste;

namespace {

// Stores 08:00 12:00 13:00 17:00 on the 21 weekdays of March 2024, so callers must evaluate that
// month. DayOfWeek counts from 1 for Sunday; less 1, Sunday is 0 and Saturday 6, the two days
// passed over. Days in exceto get no punches at all, which lets the caller give them punches of
// their own without adding to a day already filled.
void SemanaNormal(DadosTeste& d, const std::set<int>& exceto = {}) {
    for (int dia = 1; dia <= 31; ++dia) {
        TDateTime dt = D(2024, 3, dia);
        int semana = DayOfWeek(dt) - 1;
        if (semana == 0 || semana == 6 || exceto.count(dia)) continue;
        d.Batidas(dt, "08:00 12:00 13:00 17:00");
    }
}

using Cartao = std::vector<std::pair<int, Currency>>;
// Brings a card into a form that can be compared: the quantities of the same item are summed into
// one entry, then the entries are sorted by item. Items 5, 3, 5 with quantities 1, 2, 1 become (3,
// 2), (5, 2), so neither the order in which an engine adds its items nor an item split over two
// entries makes a test fail.
Cartao Ordena(const std::vector<TVerbaPonto>& v) {
    Cartao r;
    for (const auto& i : v) {
        auto it = std::find_if(r.begin(), r.end(), [&](const auto& p) { return p.first == i.wVerba; });
        if (it == r.end())
            r.emplace_back(i.wVerba, i.wReferencia);
        else
            it->second += i.wReferencia;
    }
    // After the merge each item occurs once, so comparing the first member alone gives one
    // definite order.
    std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return r;
}

// One case of the comparison. Monta fills the fixture with punches and holidays; the rules are
// kept apart because they are needed twice, once for the in-memory configuration and once for the
// database rows.
struct Cenario {
    const char* Nome;
    std::function<void(DadosTeste&)> Monta;
    RegrasDb Regras;
};

}  // namespace

class ApuracaoBancoTest : public PontoDbTest {};

// Runs each case through both engines and expects the same result: PontoTeste takes its data from
// the fixture, TApuracaoPontoMirto from rows made out of that same fixture. A difference points to
// the loading or the row writing, since the input is shared.
TEST_F(ApuracaoBancoTest, FixturesWrittenAsRowsGiveTheSameCards) {
    const Cenario casos[] = {
        {"normal month", [](DadosTeste& d) { SemanaNormal(d); }, {}},
        {"no stored punches", [](DadosTeste&) {}, {}},
        {"late arrivals with tolerance and rounding",
         [](DadosTeste& d) {
             // The three days are left out here and filled below: arrivals 6, 16 and 60 minutes
             // after 08:00, the last also leaving at 16:30, half an hour early.
             SemanaNormal(d, {5, 6, 7});
             d.Batidas(D(2024, 3, 5), "08:06 12:00 13:00 17:00");
             d.Batidas(D(2024, 3, 6), "08:16 12:00 13:00 17:00");
             d.Batidas(D(2024, 3, 7), "09:00 12:00 13:00 16:30");
         },
         {5, 0, 10}},
        {"whole-day absence costs the week's rest",
         [](DadosTeste& d) {
             SemanaNormal(d, {13});
             // An empty punch text with an absence type stores the day as an absence, unlike the
             // case "no stored punches", where no day is stored.
             d.Batidas(D(2024, 3, 13), "", DiaNJ);
         },
         {0, 0, 0, false, false, true}},
        {"justified absence and overtime on a weekday, a Sunday and across midnight",
         [](DadosTeste& d) {
             SemanaNormal(d, {12, 14, 15});
             d.Batidas(D(2024, 3, 12), "", DiaJT);
             d.Batidas(D(2024, 3, 14), "08:00 12:00 13:00 19:30");
             // 10 March is a Sunday, which SemanaNormal passes over by itself, so it needs no
             // place in the exception set above.
             d.Batidas(D(2024, 3, 10), "08:00 12:00");
             // The last pair starts at 20:00 and ends at 01:00 of the next day: its end is the
             // smaller clock time, yet the pair stands for five hours of 15 March.
             d.Batidas(D(2024, 3, 15), "08:00 12:00 13:00 17:00 20:00 01:00");
         },
         {}},
        {"absences paid back by overtime",
         [](DadosTeste& d) {
             SemanaNormal(d, {4, 5});
             // Two hours are missing on this day and three are worked beyond 17:00 on the next, so
             // the overtime exceeds the absence by one hour.
             d.Batidas(D(2024, 3, 4), "08:00 12:00 13:00 15:00");
             d.Batidas(D(2024, 3, 5), "08:00 12:00 13:00 20:00");
         },
         {0, 0, 0, false, true}},
        {"holiday of the company", [](DadosTeste& d) {
             SemanaNormal(d, {29});
             // The company's holidays and the employee's are separate lists in the fixture, so the
             // date goes into both.
             d.FeriadosEmp.insert("20240329");
             d.FeriadosFun.insert("20240329");
         }, {}},
    };
    for (const Cenario& c : casos) {
        SCOPED_TRACE(c.Nome);
        DadosTeste dados;
        VerbasBase(dados);
        c.Monta(dados);
        const RegrasDb regras = c.Regras;
        // The hook holds its own copy of the rules, and the same values go to LinhasDoCenario
        // below. Giving the two engines different rules would make the comparison meaningless.
        dados.Regras = [regras](TConfigPontoQEV& cfg) { regras.Aplica(cfg); };
        // The rows have to be in the database before CarregaPonto, which reads them.
        Script(LinhasDoCenario(dados, regras, 202403));

        PontoTeste memoria(dados, "202403");
        memoria.Calcula();
        TComponent dono;
        // The evaluation is created with dono as its owner, so the test has no delete for it.
        auto* banco = new TApuracaoPontoMirto(&dono, 1, 1, "202403");
        banco->CarregaPonto();
        banco->pCalculaPonto(false);

        // This one is an ASSERT because the loop below uses the same index in both engines.
        ASSERT_EQ(banco->fDataPontoCount(), memoria.fDataPontoCount());
        for (int i = 0; i < memoria.fDataPontoCount(); ++i) {
            SCOPED_TRACE(DateToStr(memoria.fGetDataPonto(i)->wData));
            EXPECT_EQ(banco->fGetDataPonto(i)->wTipoSitFer, memoria.fGetDataPonto(i)->wTipoSitFer);
            EXPECT_EQ(Ordena(banco->fGetDataPonto(i)->wCartaoPonto), Ordena(memoria.fGetDataPonto(i)->wCartaoPonto));
        }
        EXPECT_EQ(Ordena(banco->wCartaoPontoAgr), Ordena(memoria.wCartaoPontoAgr));
        // Equal cards could also be equal because both are empty. This pins down which cases may
        // have an empty month card, the three named here, and demands items in the others. Nome is
        // a plain char pointer, so it is turned into a string to compare text and not addresses.
        EXPECT_EQ(banco->wCartaoPontoAgr.empty(), std::string(c.Nome) == "normal month" ||
                                                       std::string(c.Nome) == "no stored punches" ||
                                                       std::string(c.Nome) == "holiday of the company");
        // Called by hand so that the next case does not start on top of this one's rows.
        // GoogleTest calls it once more after the test, so it has to bear being run twice in a
        // row.
        TearDown();
    }
}

TEST_F(ApuracaoBancoTest, AStoredDayOffKeepsItsPunchesAndTheServiceTakerCarriesOn) {
    DadosTeste dados;
    VerbasBase(dados);
    dados.Regras = RegrasBase;
    Script(LinhasDoCenario(dados, {}, 202403));
    // 29/02 stored with service taker 7; 04/03 a day off with its punches kept.
    Script({"insert into KRHP_EMP_PONTO (BDCODPONTO, BDCODEMP, BDCODCOL, BDDATA, BDREFPONTO, BDORDEM) values (50, 1, 1, "
            "'2024-02-29', 202402, 7)",
            "insert into KRHP_EMP_PONTO (BDCODPONTO, BDCODEMP, BDCODCOL, BDDATA, BDREFPONTO, BDORDEM, BDOBSERVACAO) "
            "values (51, 1, 1, '2024-03-04', 202403, 7, 'Troca')",
            "insert into KRHP_EMP_PONTO_HORA (BDCODPONTO, BDCOLUNA, BDHORA, BDTIPOFALTA, BDORIGEM) values (51, 0, '', "
            "9, 1)",
            "insert into KRHP_EMP_PONTO_HORA (BDCODPONTO, BDCOLUNA, BDHORA, BDTIPOFALTA, BDORIGEM) values (51, 1, '', "
            "9, 1)"});
    TComponent dono;
    auto* p = new TApuracaoPontoMirto(&dono, 1, 1, "202403");
    p->CarregaPonto();
    // The lookup returns the base day type; the day-off flag, the stored key and the service taker
    // checked below are read through TDataPontoMirto.
    auto* dia = static_cast<TDataPontoMirto*>(p->fFindDataPonto(D(2024, 3, 4)));
    ASSERT_NE(dia, nullptr);
    EXPECT_TRUE(dia->FTemFolga);
    EXPECT_EQ(dia->wTipoSitFer, NaoTrabalha);
    EXPECT_EQ(dia->FCodPonto, 51);
    EXPECT_EQ(dia->wObservacoes, "Troca");
    // The first row inside March is that of the 4th, so the value on 1 March can only come from
    // the February row. On 20 March, which has no row, the value still holds.
    EXPECT_EQ(static_cast<TDataPontoMirto*>(p->fFindDataPonto(D(2024, 3, 1)))->wCCTomador, "7");
    EXPECT_EQ(static_cast<TDataPontoMirto*>(p->fFindDataPonto(D(2024, 3, 20)))->wCCTomador, "7");
}

TEST_F(ApuracaoBancoTest, TodayStopsTheLoadAndStoredPunchesOutsideTheSheet) {
    DadosTeste dados;
    VerbasBase(dados);
    SemanaNormal(dados);
    Script(LinhasDoCenario(dados, {}, 202403));
    TComponent dono;
    auto* p = new TApuracaoPontoMirto(&dono, 1, 1, "202403");
    // Both settings come before CarregaPonto, because they decide where the load stops: with 10
    // March as today the sheet has the days 1 to 10, rest days included, and not all 31.
    p->SetCalcSituacaoHoje(true);
    p->SetDataHoje(D(2024, 3, 10));
    p->CarregaPonto();
    EXPECT_EQ(p->fDataPontoCount(), 10);
    // A date of February is outside March's sheet: one untimed item, as March's sheet has punches.
    std::vector<THorarioPonto> v;
    p->ListaPontoGravado(v, 1, 1, D(2024, 2, 28), D(2024, 2, 28));
    ASSERT_EQ(v.size(), 1u);
    EXPECT_TRUE(v[0].wHora.empty());
    EXPECT_FALSE(v[0].Marcado);
}

TEST_F(ApuracaoBancoTest, HolidaysOfAnotherCityStateOrUnionAreLeftOut) {
    DadosTeste dados;
    Script(LinhasDoCenario(dados, {}, 202403));
    // The first holiday names no city, state or union and applies to everybody. The others come in
    // pairs that differ in one code: one of each pair matches the employee, the other does not.
    Script({"insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI) values (1, '2024-03-01', 'Nacional')",
            "insert into TFERIADOS (BDCODFER, BDDATAFER, BDCODCID) values (2, '2024-03-02', 10)",
            "insert into TFERIADOS (BDCODFER, BDDATAFER, BDCODCID) values (3, '2024-03-03', 11)",
            "insert into TFERIADOS (BDCODFER, BDDATAFER, BDCODUF) values (4, '2024-03-04', 35)",
            "insert into TFERIADOS (BDCODFER, BDDATAFER, BDCODUF) values (5, '2024-03-05', 33)",
            "insert into TFERIADOS (BDCODFER, BDDATAFER, BDCODSINTRAB) values (6, '2024-03-06', 1)",
            "insert into TFERIADOS (BDCODFER, BDDATAFER, BDCODSINTRAB) values (7, '2024-03-07', 2)"});
    TComponent dono;
    auto* p = new TApuracaoPontoMirto(&dono, 1, 1, "202403");
    TStringList l;
    p->ListaFeriadoFun(l, 1, 1, D(2024, 3, 1), D(2024, 3, 31));
    std::vector<std::string> v;
    for (int i = 0; i < l.Count(); ++i) v.push_back(l[i]);
    // What remains shows the codes that match him: city 10, state 35 and union 1. The dates 3, 5
    // and 7 March are the ones left out.
    EXPECT_EQ(v, (std::vector<std::string>{"20240301", "20240302", "20240304", "20240306"}));
}

TEST_F(ApuracaoBancoTest, AlternateDaysOffFollowTheMarkedWeekdays) {
    // With several marked weekdays, they take turns, one in each week that starts on Sunday:
    // Monday 4, Wednesday 13, Monday 18, Wednesday 27 March. Saturday 2 and Sunday 3 March fit the
    // same pattern, as the Sunday already opens the next week. A single marked day comes back
    // every 14 days.
    struct {
        const char* nome;
        std::vector<int> marcados;
        int ordem;
        TDateTime inicio;
        std::vector<std::string> esperado;   // the first four days off
        bool aviso;
    } casos[] = {
        {"Saturday and Sunday from a Saturday", {0, 6}, 1, D(2024, 3, 2),
         {"02/03/2024", "03/03/2024", "16/03/2024", "17/03/2024"}, false},
        {"Monday only", {1}, 1, D(2024, 3, 4), {"04/03/2024", "18/03/2024", "01/04/2024", "15/04/2024"}, false},
        {"Monday and Wednesday", {1, 3}, 1, D(2024, 3, 4),
         {"04/03/2024", "13/03/2024", "18/03/2024", "27/03/2024"}, false},
        {"start on an unmarked day moves back", {1}, 1, D(2024, 3, 6),
         {"04/03/2024", "18/03/2024", "01/04/2024", "15/04/2024"}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        DadosTeste dados;
        Script(LinhasDoCenario(dados, {}, 202403));
        // Indexed by weekday with Sunday as 0, the numbering used in marcados: {0, 6} sets
        // BDDOMINGOFA and BDSABADOFA.
        static const char* const kCol[7] = {"BDDOMINGOFA", "BDSEGUNDAFA", "BDTERCAFA", "BDQUARTAFA",
                                            "BDQUINTAFA",  "BDSEXTAFA",   "BDSABADOFA"};
        std::string set = "update KRH_BASE_TQH set BDFOLGASALTERNADAS = 'TRUE', BDALTERAORDEMFOLGA = " +
                          IntToStr(c.ordem);
        for (int m : c.marcados) set += std::string(", ") + kCol[m] + " = 'TRUE'";
        // The weekdays are marked on the schedule, but the date from which the alternation counts
        // belongs to the employee's assignment, hence two updates.
        Script({set, "update KRH_EMP_TCOL_VINCDIA set BDDTAINICIALFOLGA = " + DataBD(c.inicio)});
        TComponent dono;
        auto* p = new TApuracaoPontoMirto(&dono, 1, 1, "202403");
        std::vector<TDadosEscalaPonto> e;
        // The range runs to the end of April because the fourth day off of a lone Monday is 15
        // April.
        p->ListaEscala(e, 1, 1, D(2024, 3, 1), D(2024, 4, 30));
        ASSERT_EQ(e.size(), 1u);
        // Guards the begin() + 4 below, which would run past the end of a shorter list.
        ASSERT_GE(e[0].ListaFolgaAlternada.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(e[0].ListaFolgaAlternada.begin(), e[0].ListaFolgaAlternada.begin() + 4),
                  c.esperado);
        // Moving the start back from Wednesday 6 to Monday 4 March leaves two notices; a start on
        // a marked day leaves none.
        EXPECT_EQ(p->FInconsistencias->CountAtencao(), c.aviso ? 2 : 0);
        TearDown();
    }
}

// Alternate days off are switched on with no weekday marked, so no day off can be worked out for
// the first assignment. The listing must report that, clear the flag and still go on to the
// assignment of 15 March.
TEST_F(ApuracaoBancoTest, WithoutMarkedWeekdaysTheLaterAssignmentsAreStillListed) {
    DadosTeste dados;
    Script(LinhasDoCenario(dados, {}, 202403));
    Script({"update KRH_BASE_TQH set BDFOLGASALTERNADAS = 'TRUE'",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values (1, 1, "
            "'2024-03-15', 1, 1)"});
    TComponent dono;
    auto* p = new TApuracaoPontoMirto(&dono, 1, 1, "202403");
    std::vector<TDadosEscalaPonto> e;
    p->ListaEscala(e, 1, 1, D(2024, 3, 1), D(2024, 3, 31));
    ASSERT_EQ(e.size(), 2u);
    EXPECT_FALSE(e[0].TemFolgaAlternada);
    EXPECT_EQ(e[1].DataInicial, D(2024, 3, 15));
    // Item counts from 0, so reading Item(1) needs at least two entries.
    ASSERT_GE(p->FInconsistencias->Count(), 2);
    EXPECT_EQ(p->FInconsistencias->Item(1).Mensagem,
              "Para a apuração a data inicial da folga precisa ser um dia marcado como folga alternada no quadro de "
              "horário.");
}

TEST_F(ApuracaoBancoTest, RestDaysLatestFirstAndTheScheduleOfADate) {
    DadosTeste dados;
    // Set before the rows are made, so that the compensated Saturday is written with the schedule.
    dados.Quadros[1].Compensado.Incluir(6);
    Script(LinhasDoCenario(dados, {}, 202403));
    // Days 5 and 6 both receive this type, yet only 6 is expected among the compensated days
    // further down.
    Script({"update KRH_BASE_TQH_DIAS set BDTIPODSR = 2 where BDDIASEMQH in (5, 6)"});
    TComponent dono;
    auto* p = new TApuracaoPontoMirto(&dono, 1, 1, "202403");
    TStringList l;
    p->ListaDescSemanal(l, 1, 1, D(2024, 3, 1), D(2024, 3, 17));
    // The range holds the Sundays 3, 10 and 17 March; the last one comes first in the list.
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l[0], "20240317");
    EXPECT_EQ(l[2], "20240303");
    // The caller owns the schedule returned here, so it goes straight into a unique_ptr.
    std::unique_ptr<TDadosQuadroDiaPonto> q(p->CarregaDadosQuadro(1, 1, 0, D(2024, 3, 4)));
    ASSERT_EQ(q->Periodos.Count(), 2);
    EXPECT_EQ(q->Periodos[1].Inicio, "13:00");
    EXPECT_EQ(q->Periodos[1].Termino, "17:00");
    EXPECT_TRUE(q->DiaCompensado.Contem(6));
    EXPECT_FALSE(q->DiaCompensado.Contem(5));
    EXPECT_TRUE(q->DiaDescansoDSR.Contem(0));
}

TEST_F(ApuracaoBancoTest, ABatchReadsTheCompanysRulesOnceAndGivesTheSameCards) {
    DadosTeste dados;
    VerbasBase(dados);
    SemanaNormal(dados, {13});
    dados.Batidas(D(2024, 3, 13), "", DiaNJ);
    RegrasDb r;
    r.DSRDias = true;
    Script(LinhasDoCenario(dados, r, 202403));
    int comandos = 0;
    // The observer sees the statements run from here on, so those of Script above are not counted.
    // It refers to a local variable and must be removed before that variable goes away.
    SetObservadorSQL([&](const std::string&) { ++comandos; });
    // Each call builds a new engine and restarts the count, so the pair it returns holds the
    // statements of that evaluation alone together with its month card.
    auto avalia = [&] {
        comandos = 0;
        TComponent dono;
        auto* p = new TApuracaoPontoMirto(&dono, 1, 1, "202403");
        p->CarregaPonto();
        p->pCalculaPonto(true);
        return std::make_pair(comandos, Ordena(p->wCartaoPontoAgr));
    };
    const auto sozinho = avalia();
    // The batch is never handed to the engine: it works by being alive. The call before this line
    // is therefore the evaluation alone, the two after it run inside the batch.
    TLoteApuracaoPonto lote;
    const auto primeiro = avalia();
    const auto segundo = avalia();
    SetObservadorSQL(nullptr);
    // Compares the count as well as the card: filling the batch must cost no additional statement.
    EXPECT_EQ(primeiro, sozinho);
    EXPECT_EQ(segundo.second, sozinho.second);
    EXPECT_FALSE(sozinho.second.empty());
    // The second evaluation must save at least eight statements; if one alone took 20, it may take
    // 12 at most.
    EXPECT_LE(segundo.first + 8, sozinho.first);
}

namespace {

// What an evaluation gives, day by day and for the month, with the stored keys it read.
struct Resultado {
    // In order: date, day class, stored key, service taker and day card. The key is included so
    // that rows kept from an earlier read show up as a difference even when the cards agree.
    std::vector<std::tuple<int, int, int64_t, std::string, Cartao>> Dias;
    Cartao Mes;
    bool operator==(const Resultado&) const = default;
};

// Copies everything into plain values before dono and the engine go away, so results of different
// moments can be held side by side.
Resultado Avalia(int prCol) {
    TComponent dono;
    auto* p = new TApuracaoPontoMirto(&dono, 1, prCol, "202403");
    p->CarregaPonto();
    p->pCalculaPonto(true);
    Resultado r;
    for (int i = 0; i < p->fDataPontoCount(); ++i) {
        auto* d = static_cast<TDataPontoMirto*>(p->fGetDataPonto(i));
        r.Dias.emplace_back(int(d->wData.Val), int(d->wTipoSitFer), d->FCodPonto, d->wCCTomador,
                            Ordena(d->wCartaoPonto));
    }
    r.Mes = Ordena(p->wCartaoPontoAgr);
    return r;
}

// Three employees of company 1: the first with an unjustified absence and a previous month's
// day with its pay items; the second under another union, with punches, a manual correction,
// vacations and a holiday of his union; the third without punches, with a leave and a whole-day
// absence entered by hand.
void TresColaboradores() {
    DadosTeste dados;
    VerbasBase(dados);
    SemanaNormal(dados, {13});
    dados.Batidas(D(2024, 3, 13), "", DiaNJ);
    RegrasDb r;
    r.DSRDias = true;
    Script(LinhasDoCenario(dados, r, 202403));
    std::vector<std::string> s = {
        "insert into KRHP_EMP_PONTO (BDCODPONTO, BDCODEMP, BDCODCOL, BDDATA, BDREFPONTO, BDORDEM) values (900, 1, 1, "
        "'2024-02-29', 202402, 4)",
        "insert into KRHP_EMP_PONTO_VERBA (BDCODPONTO, BDCODVERBA, BDREFERENCIA) values (900, " + IntToStr(vNJDia) +
            ", 1)",
        "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (2, 'Outro')",
        "insert into TFERIADOS (BDCODFER, BDDATAFER, BDCODSINTRAB) values (90, '2024-03-06', 2)",
        "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDINIPERGOZOFE, BDFIMPERGOZOFE) "
        "values (1, 2, '2023-01-01', 1, '2024-03-18', '2024-03-22')",
        "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT) "
        "values (1, 3, '2024-03-11', 1, '2024-03-11', '2024-03-15')",
        "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
        "BDTIPODSRFAL, BDCODTIPO) values (1, 3, 202403, '2024-03-20', 1, 8, 0, 5)",
    };
    for (int c : {2, 3}) {
        const std::string k = IntToStr(c);
        s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, " + k + ", '2010-01-01')");
        s.push_back("insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL, BDHORASDIARIASCOL) "
                    "values (1, " + k + ", 200001, 0, 8)");
        // Only employee 2 gets union 2. Employee 3 shares union 1 with the first, which the
        // statement count of the batch test relies on.
        s.push_back("insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, " + k +
                    ", 200001, " + IntToStr(c == 2 ? 2 : 1) + ")");
        s.push_back("insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values (1, " +
                    k + ", '2000-01-01', 1, 1)");
    }
    // Monday to Friday, with the keys 1004 to 1008. The date text below has a fixed 0 before the
    // day, so this loop takes one-digit days only.
    for (int dia : {4, 5, 6, 7, 8}) {
        const std::string cod = IntToStr(1000 + dia);
        s.push_back("insert into KRHP_EMP_PONTO (BDCODPONTO, BDCODEMP, BDCODCOL, BDDATA, BDREFPONTO, BDORDEM) values (" +
                    cod + ", 1, 2, '2024-03-0" + IntToStr(dia) + "', 202403, 2)");
        // On 7 March he leaves at 19:00, two hours later than on the other days.
        const char* horas[] = {"08:00", "12:00", "13:00", dia == 7 ? "19:00" : "17:00"};
        for (int c = 0; c < 4; ++c)
            s.push_back("insert into KRHP_EMP_PONTO_HORA (BDCODPONTO, BDCOLUNA, BDHORA, BDTIPOFALTA, BDORIGEM) values (" +
                        cod + ", " + IntToStr(c) + ", '" + horas[c] + "', 0, 1)");
    }
    // Key 1005 is 5 March, and column 0 its first punch: the new time 08:00 is the one stored in
    // the loop above.
    s.push_back("insert into KRHP_EMP_PONTO_MANUAL (BDCODPONTO, BDSEQUENCIAL, BDCOLUNA, BDHORAANT, BDHORAATU, "
                "BDOBSERVACAO) values (1005, 1, 0, '07:30', '08:00', 'Ajuste')");
    Script(s);
}

}  // namespace

TEST_F(ApuracaoBancoTest, ABatchOfSeveralEmployeesGivesEachWhatHeGetsAloneWithoutAStatementPerEmployee) {
    TresColaboradores();
    // Evaluated before any batch exists, so these are the reference results.
    const Resultado sozinhos[] = {Avalia(1), Avalia(2), Avalia(3)};
    EXPECT_FALSE(sozinhos[0].Mes.empty());
    // If the employees had equal cards, a batch that mixed them up would go unnoticed.
    EXPECT_NE(sozinhos[0].Mes, sozinhos[1].Mes);
    int comandos = 0;
    SetObservadorSQL([&](const std::string&) { ++comandos; });
    TLoteApuracaoPonto lote;
    // The order matters: employee 1 reads the rows for union 1, employee 2 those for union 2, and
    // employee 3 can then rely on what the first one read.
    for (int c : {1, 2, 3}) {
        SCOPED_TRACE(c);
        comandos = 0;
        EXPECT_EQ(Avalia(c), sozinhos[c - 1]);
        // Once the first employee has read the company's rows, the third (the first one's union
        // and kind) runs no statement of his own.
        if (c == 3) { EXPECT_EQ(comandos, 0); }
    }
    SetObservadorSQL(nullptr);
}

TEST_F(ApuracaoBancoTest, AnEmployeeStoredInABatchIsReadAgainAsStored) {
    TresColaboradores();
    Resultado noLote;
    {
        TLoteApuracaoPonto lote;
        // The result is not used; the call puts another employee's evaluation into the batch
        // before the first one's.
        Avalia(2);
        const Resultado antes = Avalia(1);
        TComponent dono;
        auto* p = new TApuracaoPontoMirto(&dono, 1, 1, "202403");
        p->CarregaPonto();
        p->pCalculaPonto(true);
        // Stores through an engine of its own while the batch is alive, after employee 1 has
        // already been read in it.
        ASSERT_TRUE(p->GravaPonto(opApuracao, true));
        noLote = Avalia(1);
        // Storing gave the month new day keys: the batch must not give the ones it read before.
        EXPECT_NE(noLote.Dias, antes.Dias);
    }
    // The batch ended with the block above, so this evaluation reads the database afresh and shows
    // whether the batch gave the stored state.
    EXPECT_EQ(noLote, Avalia(1)) << "the same as an evaluation alone after storing";
}
