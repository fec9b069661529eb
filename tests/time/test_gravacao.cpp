// Storing, posting and deleting an evaluated month and the absences it registers: each write in
// one transaction, with the statements of the pay-back as written.
#include <gtest/gtest.h>

#include <memory>

#include "PontoDb.h"
#include "framework/uLogEvent.h"

using namespace ondrel;
using namespace ondrel::teste;

namespace {

// Gives Monday to Friday of March 2024 eight hours each. DayOfWeek counts Sunday as 1, so after
// the subtraction 0 is Sunday and 6 Saturday. Days in exceto get no punches and are left to the
// caller.
void SemanaNormal(DadosTeste& d, const std::set<int>& exceto = {}) {
    for (int dia = 1; dia <= 31; ++dia) {
        TDateTime dt = D(2024, 3, dia);
        int semana = DayOfWeek(dt) - 1;
        if (semana == 0 || semana == 6 || exceto.count(dia)) continue;
        d.Batidas(dt, "08:00 12:00 13:00 17:00");
    }
}

// A month with a whole-day absence on 13/03 and 7:45 of overtime on Saturday 16/03.
void MesComFaltaEHoraExtra(DadosTeste& d) {
    VerbasBase(d);
    SemanaNormal(d, {13});
    // 13/03 was left out above, so this entry without punches is the only one for the day.
    d.Batidas(D(2024, 3, 13), "", DiaNJ);
    // 4:00 in the morning and 3:45 in the afternoon make the 7:45. Saturday has no schedule in
    // this scenario, so all of it is overtime.
    d.Batidas(D(2024, 3, 16), "08:00 12:00 13:00 16:45");
}

// Keeps the order needed, loading before calculating, and leaves storing and posting to the test.
// With somenteCalcula false the calculation already writes absences to the database. Declare dono
// before the result, so that the evaluation is destroyed before its owner.
std::unique_ptr<TApuracaoPontoMirto> Avalia(TComponent* dono, bool somenteCalcula = false) {
    auto p = std::make_unique<TApuracaoPontoMirto>(dono, 1, 1, "202403");
    p->CarregaPonto();
    p->pCalculaPonto(somenteCalcula);
    return p;
}

}  // namespace

class GravacaoPontoTest : public PontoDbTest {
protected:
    // Both settings outlive a single evaluation. The observer refers to a test's local vector, so
    // left in place it would write to a destroyed object in a later test, and the origin set would
    // change what later tests store. TearDown also runs after a failed ASSERT.
    void TearDown() override {
        C_ORIGEM_PONTO_MIGRACAO.clear();
        TApuracaoPontoMirto::SetObservadorComandos(nullptr);
        PontoDbTest::TearDown();
    }
};

TEST_F(GravacaoPontoTest, StoringTwiceOverwritingLeavesOneRowPerDayWithNewKeys) {
    DadosTeste dados;
    MesComFaltaEHoraExtra(dados);
    Script(LinhasDoCenario(dados, {}, 202403));
    // The check below takes codes up to this count as the old ones; none of them may be left after
    // an overwriting store.
    const int diasArmazenados = Conta("select count(*) from KRHP_EMP_PONTO where BDREFPONTO = 202403");
    TComponent dono;
    auto p = Avalia(&dono);
    // This correction gives one row in KRHP_EMP_PONTO_MANUAL, and still one after the second
    // store, so corrections are replaced along with the days.
    p->FListPontoManual->SetAlteracao(D(2024, 3, 4), 0, "08:00", "08:10", "Ajuste");
    ASSERT_TRUE(p->GravaPonto(opApuracao, true));
    EXPECT_EQ(Conta("select count(*) from KRHP_EMP_PONTO where BDREFPONTO = 202403"), 31);
    EXPECT_EQ(Conta("select count(*) from KRHP_EMP_PONTO where BDREFPONTO = 202403 and BDCODPONTO <= " +
                    IntToStr(diasArmazenados) + ""),
              0);
    EXPECT_EQ(Conta("select count(*) from KRHP_EMP_PONTO_MANUAL"), 1);
    EXPECT_GT(Conta("select count(*) from KRHP_EMP_PONTO_VERBA V join KRHP_EMP_PONTO P on P.BDCODPONTO = "
                    "V.BDCODPONTO where P.BDDATA = '2024-03-16'"),
              0);
    // If the lowest key rises, the second store inserted new rows instead of updating the ones
    // there.
    const int primeiroCodigo = Conta("select min(BDCODPONTO) from KRHP_EMP_PONTO");
    ASSERT_TRUE(p->GravaPonto(opApuracao, true));
    EXPECT_EQ(Conta("select count(*) from KRHP_EMP_PONTO where BDREFPONTO = 202403"), 31);
    EXPECT_GT(Conta("select min(BDCODPONTO) from KRHP_EMP_PONTO"), primeiroCodigo);
    EXPECT_EQ(Conta("select count(*) from KRHP_EMP_PONTO_MANUAL"), 1);
    // Without overwriting the keys stay and the punches are replaced.
    const int codigos = Conta("select sum(BDCODPONTO) from KRHP_EMP_PONTO");
    // The two figures serve as fingerprints: an equal sum of keys means the day rows were kept, an
    // equal number of punches that they were not added a second time.
    const int horas = Conta("select count(*) from KRHP_EMP_PONTO_HORA");
    ASSERT_TRUE(p->GravaPonto(opApuracao, false));
    EXPECT_EQ(Conta("select sum(BDCODPONTO) from KRHP_EMP_PONTO"), codigos);
    EXPECT_EQ(Conta("select count(*) from KRHP_EMP_PONTO_HORA"), horas);
}

TEST_F(GravacaoPontoTest, ImportedPunchesKeepTheirOriginWhenStoredAgain) {
    DadosTeste dados;
    MesComFaltaEHoraExtra(dados);
    Script(LinhasDoCenario(dados, {}, 202403));
    Script({"update KRHP_EMP_PONTO_HORA set BDORIGEM = 2 where BDCODPONTO = (select BDCODPONTO from KRHP_EMP_PONTO "
            "where BDDATA = '2024-03-04')"});
    // Punches with an origin in this set keep it when stored again. 04/03 therefore stays at 2,
    // while 05/03 takes 1, from the opApuracao passed to GravaPonto.
    C_ORIGEM_PONTO_MIGRACAO = {opImportacao};
    TComponent dono;
    auto p = Avalia(&dono);
    ASSERT_TRUE(p->GravaPonto(opApuracao, true));
    const std::string dia = "select distinct H.BDORIGEM from KRHP_EMP_PONTO_HORA H join KRHP_EMP_PONTO P on "
                            "P.BDCODPONTO = H.BDCODPONTO where P.BDDATA = ";
    EXPECT_EQ(Conta(dia + "'2024-03-04'"), 2);
    EXPECT_EQ(Conta(dia + "'2024-03-05'"), 1);
}

// In a suite of its own: the connections are new, so the statements prepared for the test see the
// trigger that forces the failure.
class FalhaGravacaoPontoTest : public GravacaoPontoTest {};

TEST_F(FalhaGravacaoPontoTest, AFailureMidWriteLeavesEveryTableAsItWas) {
    DadosTeste dados;
    MesComFaltaEHoraExtra(dados);
    Script(LinhasDoCenario(dados, {}, 202403));
    Script({"insert into KRHF_EMP_TPLANLANC (BDCODEMP, BDCODCOL, BDCODVER, BDDATALANC, BDREFLANC, BDCODTIPO, "
            "BDORIGEMLANC) values (1, 1, 30, '2024-03-01', 2, 203, 8)"});
    // Packs three counts into one number, so a single comparison covers three tables: 22 days, 84
    // punches and 1 posting would read 22084001. This holds while punches and postings each stay
    // below 1000.
    const std::string soma = "select (select count(*) from KRHP_EMP_PONTO) * 1000000 + (select count(*) from "
                             "KRHP_EMP_PONTO_HORA) * 1000 + (select count(*) from KRHF_EMP_TPLANLANC) from rdb$database";
    const int antes = Conta(soma);
    // The trigger refers to this exception, so the exception is created first and dropped last.
    Script({"create exception E_PONTO_TESTE 'falha forçada'"});
    // The first pay item of a day fails, after several days were written.
    Script({"create trigger TR_PONTO_TESTE for KRHP_EMP_PONTO_VERBA active before insert position 9 as begin "
            "exception E_PONTO_TESTE; end"});
    TComponent dono;
    auto p = Avalia(&dono);
    // EXPECT rather than ASSERT lets the test go on and drop the trigger even if nothing is
    // thrown. The error must reach the caller, not just undo the write.
    EXPECT_THROW(p->GravaPonto(opApuracao, true), EDatabaseError);
    Script({"drop trigger TR_PONTO_TESTE", "drop exception E_PONTO_TESTE"});
    EXPECT_EQ(Conta(soma), antes);
}

TEST_F(GravacaoPontoTest, PostingConvertsHoursAndRemovesStalePostings) {
    DadosTeste dados;
    MesComFaltaEHoraExtra(dados);
    RegrasDb r;
    r.HMM = true;
    Script(LinhasDoCenario(dados, r, 202403));
    // Item 99 has type 203 and origin 8, as postings of the evaluation do, so it goes once the
    // evaluation no longer produces it. Item 98, with type and origin 7, is left alone.
    Script({"insert into KRHF_EMP_TPLANLANC (BDCODEMP, BDCODCOL, BDCODVER, BDDATALANC, BDREFLANC, BDCODTIPO, "
            "BDORIGEMLANC) values (1, 1, 99, '2024-03-01', 2, 203, 8)",
            "insert into KRHF_EMP_TPLANLANC (BDCODEMP, BDCODCOL, BDCODVER, BDDATALANC, BDREFLANC, BDCODTIPO, "
            "BDORIGEMLANC) values (1, 1, 98, '2024-03-01', 3, 7, 7)"});
    TComponent dono;
    auto p = Avalia(&dono);
    // Posting works from the evaluation in memory; no GravaPonto is needed before it.
    p->LancaPonto(opApuracao);
    TSQLMGRDoPool q;
    q->CommandText("select BDCODVER, BDREFLANC, BDCODTIPO, BDORIGEMLANC from KRHF_EMP_TPLANLANC order by BDCODVER", 0);
    std::vector<std::pair<int, double>> v;
    for (; !q->Eof(); q->Next()) v.emplace_back(q->FieldByName("BDCODVER").AsInteger(), q->FieldByName("BDREFLANC").AsFloat());
    // 7:45 of overtime posted as 7.45; the absence goes to the absence entries, not here; the
    // posting the evaluation no longer produces left, the typed one stayed.
    ASSERT_EQ(v.size(), 2u) << v[0].first;
    EXPECT_EQ(v[0].first, vHe);
    // With HMM the minutes stand after the point as they are: 7:45 becomes 7.45, where decimal
    // hours would give 7.75.
    EXPECT_DOUBLE_EQ(v[0].second, 7.45);
    EXPECT_EQ(v[1].first, 98);
    p->LancaPonto(opApuracao);
    EXPECT_EQ(Conta("select count(*) from KRHF_EMP_TPLANLANC"), 2);
}

TEST_F(GravacaoPontoTest, AbsencesAreRegisteredAndDeletedWithTheMonth) {
    DadosTeste dados;
    MesComFaltaEHoraExtra(dados);
    RegrasDb r;
    r.DSRDias = true;
    Script(LinhasDoCenario(dados, r, 202403));
    // An absence with BDCODTIPO 5 instead of the 203 of registered ones; recalculating and
    // deleting the month must both leave it.
    Script({"insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
            "BDCODTIPO) values (1, 1, 202403, '2024-03-20', 1, 1, 5)"});
    TComponent dono;
    TLogEvent log(&dono, "KRHP_EMP_PONTO");
    auto p = std::make_unique<TApuracaoPontoMirto>(&dono, 1, 1, "202403", &log);
    p->CarregaPonto();
    // The calculation registers the absences itself, before anything is stored. The whole day
    // becomes an item with BDTIPODESCFAL 0 and BDHORASFAL 1, which here means one day, not one
    // hour.
    p->pCalculaPonto(false);
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_TFALTAS_ITENS where BDCODTIPO = 203 and BDDATAFAL = '2024-03-13' "
                    "and BDTIPOFAL = 1 and BDTIPODESCFAL = 0 and BDHORASFAL = 1 and BDTIPODSRFAL = 0"),
              1);
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_TFALTAS where BDREFFAL = 202403"), 1);
    // Running it again gives the same entries.
    p->CarregaPonto();
    p->pCalculaPonto(false);
    // One typed and one registered absence; had the first run's entry not been replaced, there
    // would be 3.
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_TFALTAS_ITENS"), 2);
    ASSERT_TRUE(p->GravaPonto(opApuracao, true));
    p->LancaPonto(opApuracao);
    // Takes back the stored days, the postings and the registered absences, so just the typed
    // absence remains.
    p->ExcluiPonto(opApuracao);
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_TFALTAS_ITENS"), 1);
    EXPECT_EQ(Conta("select count(*) from KRHF_EMP_TPLANLANC"), 0);
    EXPECT_EQ(Conta("select count(*) from KRHP_EMP_PONTO where BDREFPONTO = 202403"), 0);
}

TEST_F(GravacaoPontoTest, OvertimePaysBackTheLatestAbsencesFirst) {
    DadosTeste dados;
    Script(LinhasDoCenario(dados, {}, 202403));
    auto falta = [](const char* data, int tipo, int tipoDesc, const char* horas) {
        return std::string("insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, "
                           "BDHORASFAL, BDTIPODESCFAL, BDCODTIPO) values (1, 1, 202403, '") +
               data + "', " + IntToStr(tipo) + ", " + horas + ", " + IntToStr(tipoDesc) + ", 203)";
    };
    // Three absences of 8, 8 and 4 hours, and on 08/03 an entry of type 3, which the pay-back
    // passes over although it is the latest.
    Script({falta("2024-03-05", 1, 1, "8"), falta("2024-03-06", 1, 1, "8"), falta("2024-03-07", 1, 1, "4"),
            falta("2024-03-08", 3, 0, "0"), "insert into KRH_EMP_TFALTAS (BDCODEMP, BDCODCOL, BDREFFAL) values (1, 1, "
            "202403)"});
    std::vector<std::string> comandos;
    TApuracaoPontoMirto::SetObservadorComandos([&](const std::string& s) { comandos.push_back(s); });
    TComponent dono;
    TApuracaoPontoMirto p(&dono, 1, 1, "202403");
    // The 10 hours go to the newest absence first: 07/03 uses 4 and is deleted, 06/03 uses the
    // other 6 and is updated from 8 to 2, and nothing is left for 05/03.
    p.AjustaFaltas(1, 1, Currency(10));
    ASSERT_EQ(comandos.size(), 4u);
    EXPECT_EQ(comandos[0],
              " Select * from KRH_EMP_TFALTAS_ITENS  where BDCODEMP = 1 and BDCODCOL =1 and        (BDDATAFAL between "
              "'03/01/2024' and '03/31/2024') and        BDCODTIPO = 203 order by BDDATAFAL desc");
    EXPECT_EQ(comandos[1], " Delete from KRH_EMP_TFALTAS_ITENS where BDCODEMP =1 and BDCODCOL =1 and        BDDATAFAL "
                           "= '03/07/2024' and BDCODTIPO = 203");
    EXPECT_EQ(comandos[2],
              " update or insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, "
              "BDCODTIPO, BDHORASFAL, BDTIPODESCFAL) values (1, 1, 202403, '03/06/2024', 1, 203, 2,1)  matching "
              "(BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDCODTIPO)");
    // This select looks for items left in the month. There are some, so the header row stays and
    // no fifth statement follows.
    EXPECT_EQ(comandos[3], " Select * from KRH_EMP_TFALTAS_ITENS where BDCODEMP = 1 and BDCODCOL =1 and        "
                           "(BDREFFAL = 202403)");
    // The day off stays; the oldest absence is untouched.
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_TFALTAS_ITENS where BDDATAFAL = '2024-03-08'"), 1);
    EXPECT_EQ(Conta("select BDHORASFAL from KRH_EMP_TFALTAS_ITENS where BDDATAFAL = '2024-03-05'"), 8);
    // Everything paid back: the month's header goes too.
    comandos.clear();
    // The day off would count as an item left and keep the header, so it is removed first.
    Script({"delete from KRH_EMP_TFALTAS_ITENS where BDTIPOFAL = 3"});
    // 2 hours on 06/03 and 8 on 05/03 remain, less than the 20 given, so both entries go and the
    // surplus is not used.
    p.AjustaFaltas(1, 1, Currency(20));
    EXPECT_EQ(comandos.back(), " Delete from KRH_EMP_TFALTAS  where BDCODEMP = 1 and BDCODCOL =1 and        (BDREFFAL "
                               "= 202403)");
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_TFALTAS"), 0);
    // Only calculating changes nothing.
    comandos.clear();
    // Not even the opening select is seen afterwards, so AjustaFaltas returns before it runs any
    // statement.
    p.SetSomenteCalcula(true);
    p.AjustaFaltas(1, 1, Currency(20));
    EXPECT_TRUE(comandos.empty());
}

TEST(ListaPontoManual, CorrectionsThatReturnOrTakeOver) {
    TComponent dono;
    TListaPontoManual l(&dono);
    const TDateTime d = D(2024, 3, 4);
    l.SetAlteracao(d, 0, "08:00", "08:05", "Atraso");
    ASSERT_EQ(l.Count(), 1);
    // The corrections lead back to 08:00, where they started, so the entry is removed instead of
    // staying as a change from 08:00 to 08:00.
    l.SetAlteracao(d, 0, "08:05", "08:00", "Volta");
    EXPECT_EQ(l.Count(), 0);
    l.SetAlteracao(d, 2, "12:00", "13:00", "Outra");
    // The new time 12:00 is the old time of the entry in column 2, so the two join: 08:00 to 12:00
    // and 12:00 to 13:00 become 08:00 to 13:00, kept under column 2.
    l.SetAlteracao(d, 0, "08:00", "12:00", "Nova");
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l.Get(0)->HoraAnt, "08:00");
    EXPECT_EQ(l.Get(0)->HoraAtu, "13:00");
    EXPECT_EQ(l.Get(0)->Coluna, 2);
    EXPECT_EQ(l.Pesquisa(d, 2), 0);
    EXPECT_EQ(l.PesquisaAntigo(d, "08:00"), 0);
    // An empty time matches no entry, and -1 is the answer for not found, since 0 is a valid
    // position.
    EXPECT_EQ(l.PesquisaAntigo(d, ""), -1);
}

TEST(OrigemPonto, TextsAndIntegers) {
    EXPECT_EQ(OrigemPontoToStr(opApuracao), "Apuração manual");
    EXPECT_EQ(OrigemPontoToStr(opImportacao), "Importação do ponto");
    EXPECT_EQ(OrigemPontoToStr(opKalvo), "Importação do KALVO Social");
    EXPECT_EQ(OrigemPontoToStr(opAuto), "Apuração automática");
    EXPECT_EQ(OrigemPontoToStr(opNenhum), "");
    // An integer that is no known origin gives opNenhum, whose text is empty.
    EXPECT_EQ(IntToOrigemPonto(7), opNenhum);
    EXPECT_EQ(OrigemPontoToInt(IntToOrigemPonto(3)), 3);
}

TEST_F(GravacaoPontoTest, IntermittentPlansAreReplacedUnlessTheEvaluationOnlyCalculates) {
    DadosTeste dados;
    VerbasBase(dados);
    dados.Verba(vHoraInter, rvpHora);
    // Five days of 8 hours, all within the contract's dates, give the 40 expected at the end.
    for (int dia = 4; dia <= 8; ++dia) dados.Batidas(D(2024, 3, dia), "08:00 12:00 13:00 17:00");
    Script(LinhasDoCenario(dados, {}, 202403));
    Script({"update KRHP_BASE_CONF_VERBA set BDVERBAINTERMITENTE = 63",
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, BDCATEGORIAESOCIAL) "
            "values (1, 1, 200001, 4, 111)",
            "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATAINISERVTI, BDDATAFIMSERVTI, "
            "BDTIPOHORARIOTI, BDCODQHH) values (1, 1, 1, '2024-03-04', '2024-03-08', 1, 101)",
            "insert into KRH_EMP_TINTERMITENTE_ACEI (BDCODEMP, BDCODCOL, BDCODCONTTI, BDSTATUSACEITETI) values (1, 1, 1, 2)",
            "insert into KRH_BASE_TPLA_TCONTRATO (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCODVER, BDREFERENCIA, BDCODTIPO) "
            "values (1, 1, 1, 77, 1, 203)",
            "insert into KRH_BASE_TPLA_TCONTRATO (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCODVER, BDREFERENCIA, BDCODTIPO) "
            "values (1, 1, 9, 77, 1, 203)"});
    TComponent dono;
    // After an evaluation that only calculates, GravaPonto leaves both planned rows; the same call
    // after a full one replaces them.
    auto p = Avalia(&dono, true);
    ASSERT_TRUE(dynamic_cast<TConfigPontoMirto*>(p->wConfigPonto)->FIntermitente);
    // Days are counted from 0, so index 3 is the first day of contract 1.
    EXPECT_EQ(p->fGetDataPonto(3)->wCodConti, 1);   // 04/03
    p->GravaPonto(opApuracao, true);
    EXPECT_EQ(Conta("select count(*) from KRH_BASE_TPLA_TCONTRATO"), 2);
    p = Avalia(&dono, false);
    p->GravaPonto(opApuracao, true);
    // Replacement goes by contract: item 77 of contract 1 gives way to item 63, set above as the
    // intermittent one, while contract 9, without service days this month, keeps its row.
    EXPECT_EQ(Conta("select count(*) from KRH_BASE_TPLA_TCONTRATO where BDCODCONTTI = 1 and BDCODVER = 77"), 0);
    EXPECT_EQ(Conta("select count(*) from KRH_BASE_TPLA_TCONTRATO where BDCODCONTTI = 9"), 1);
    EXPECT_EQ(Conta("select cast(BDREFERENCIA as integer) from KRH_BASE_TPLA_TCONTRATO where BDCODCONTTI = 1 and "
                    "BDCODVER = 63"),
              40);
}

TEST_F(GravacaoPontoTest, HourAbsencesOfACompanyKeepingHMMAreRegisteredSo) {
    DadosTeste dados;
    VerbasBase(dados);
    SemanaNormal(dados, {5});
    // Starting at 09:30 instead of 08:00 misses 1:30, stored as 1.30 under HMM and not as 1.5.
    // BDTIPODESCFAL 1 marks the amount as hours, where a whole-day absence has 0.
    dados.Batidas(D(2024, 3, 5), "09:30 12:00 13:00 17:00");
    RegrasDb r;
    r.HMM = true;
    Script(LinhasDoCenario(dados, r, 202403));
    TComponent dono;
    auto p = Avalia(&dono);
    TSQLMGRDoPool q;
    q->CommandText("select BDHORASFAL, BDTIPODESCFAL, BDTIPOFAL from KRH_EMP_TFALTAS_ITENS where BDDATAFAL = "
                   "'2024-03-05' and BDCODTIPO = 203",
                   0);
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(q->FieldByName("BDHORASFAL").AsFloat(), 1.30);
    EXPECT_EQ(q->FieldByName("BDTIPODESCFAL").AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("BDTIPOFAL").AsInteger(), 1);
}
