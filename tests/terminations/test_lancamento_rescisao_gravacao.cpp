// The termination entry controller's validation before a save, and the save itself: the statement
// written (and run), the FGTS-fine accounting entries, multiple employment, a forecast, and a save
// that fails half-way (telling the database's refusal in its own words, the engine's text kept for
// a log), or whose process is killed, leaving every table as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "framework/FBClient.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uRegistroIntegracoes.h"
#include "host/uHost.h"
#include "terminations/LancamentoRescisaoFixture.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// The helpers write straight into the edits and call EstaTudoOk directly. No exit handler runs in
// between, so the check sees exactly the typed dates, whatever the controller would have filled
// in.
class ValidacaoRescisaoTest : public LancamentoRescisaoTest {
protected:
    // The dates of a termination typed by the user, without the controller completing them.
    void Datas(TDateTime prNotif, TDateTime prResc, TDateTime prPagto, int prCodigo = 2) {
        // These go to the fixture's own screen. Tests with a second controller have to fill that
        // controller's screen themselves.
        Tela.CodResc.Vale(prCodigo);
        Tela.Notif.SetData(prNotif);
        Tela.Resc.SetData(prResc);
        Tela.Pagto.SetData(prPagto);
    }
    // prMensagens is passed as both the third and the seventh argument of EstaTudoOk, and prExit
    // as the fifth. The remaining flags stay false, so a test turns on just the later-payroll
    // messages or the exit behaviour.
    bool Ok(TManutencaoRescisao& prCtrl, bool prMensagens = false, bool prExit = false) {
        return prCtrl.EstaTudoOk(nullptr, false, prMensagens, false, prExit, false, prMensagens, false);
    }
};

}  // namespace

// One refusal follows another on the same employee. Each step repairs what caused the previous
// one, so that the check gets as far as the next rule.
TEST_F(ValidacaoRescisaoTest, RefusalsAndTheirTexts) {
    // Code given, notification empty: false, and the confirm button keeps its state.
    Tela.CodResc.Vale(2);
    EXPECT_FALSE(Ok(*Ctrl));
    EXPECT_TRUE(Tela.Ok.Enabled());

    // Admitted after the termination.
    Script({"update KRH_EMP_TCOLCON set BDDATAADMCOL = '03/10/2021'"});
    // The employee row was changed behind the controller, so the exit of the employee field is run
    // again before validating. Admission on 10/03/2021 is one day after the termination, which
    // refuses it and disables the confirm button.
    Ctrl->ExitCODCOL();
    Datas(D(1, 3, 2021), D(9, 3, 2021), D(19, 3, 2021));
    EXPECT_FALSE(Ok(*Ctrl));
    EXPECT_FALSE(Tela.Ok.Enabled());
    EXPECT_EQ(Dialogos(), std::vector<std::string>{"A data de rescisão informada é menor do que a data de "
                                                   "admissão.\r\r^Data de admissão: 10/03/2021\r^Data de rescisão: "
                                                   "09/03/2021"});

    // No union at the notification month.
    Script({"update KRH_EMP_TCOLCON set BDDATAADMCOL = '03/01/2020'", "delete from KRH_EMP_TCOL_VINC"});
    Ctrl->ExitCODCOL();
    LimpaDialogosRegistrados();
    Datas(D(1, 3, 2024), D(9, 3, 2024), D(19, 3, 2024));
    EXPECT_FALSE(Ok(*Ctrl));
    EXPECT_EQ(Dialogos(), std::vector<std::string>{"Esse colaborador não possui sindicato cadastrado."});
    // The union link is put back, starting in 202003. Without it the validation would stop at the
    // missing union and not reach the vacation.
    Script({"insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 1, 202003, 5)"});

    // A vacation whose enjoyment ends on the termination date.
    Script({"insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDFIMPERAQUISFE, "
            "BDINIPERGOZOFE, BDFIMPERGOZOFE) values (1, 1, '03/01/2023', 1, '02/29/2024', '02/24/2024', '03/09/2024')"});
    LimpaDialogosRegistrados();
    // A balance is typed so that the refusal has something to clear.
    Tela.Saldo.SetValor(Currency(50));
    // The enjoyment runs from 24/02 to 09/03/2024 and the termination is on its last day. That day
    // still counts as vacation, so the end date is included in the comparison.
    EXPECT_FALSE(Ok(*Ctrl));
    EXPECT_EQ(Dialogos(), std::vector<std::string>{"Esse colaborador possui férias agendadas:\r\r^Período aquisitivo: "
                                                   "01/03/2023 até 29/02/2024     \r   ^Período de gozo: 24/02/2024 até "
                                                   "09/03/2024     "});
    // Datas typed 19/03/2024 here. A refusal for vacation empties the payment date and the
    // balance, so the user cannot go on with values worked out for a refused date.
    EXPECT_EQ(Tela.Pagto.Text(), "") << "the derived dates are cleared";
    EXPECT_EQ(Tela.Saldo.GetValor(), Currency());

    // In batch mode the same vacation is a warning of the list, without a dialog, and still refuses.
    TManutencaoRescisao lote(nullptr, trcNormal, true);
    TelaRescisao tela;
    tela.Liga(lote);
    lote.SetDados(1, 1, 202403);
    // The batch controller reads the employee for itself, since it shares no state with Ctrl.
    lote.ExitCODCOL();
    tela.CodResc.Vale(2);
    tela.Notif.SetData(D(1, 3, 2024));
    tela.Resc.SetData(D(9, 3, 2024));
    tela.Pagto.SetData(D(19, 3, 2024));
    LimpaDialogosRegistrados();
    EXPECT_FALSE(Ok(lote));
    EXPECT_TRUE(DialogosRegistrados().empty());
    ASSERT_EQ(lote.GetInconsistencias()->Count(), 1);
    // One entry in the list, and it is a warning. The return value is still false, so a batch must
    // look at the result and not just at the severity.
    EXPECT_EQ(lote.GetInconsistencias()->CountAtencao(), 1);
}

// The leave runs from 1 April to 30 May 2024 and the termination falls on the 10th. The same dates
// are validated twice, by a final termination and by a forecast, so the controller's kind alone
// makes the difference.
TEST_F(ValidacaoRescisaoTest, SuspensionLeaveRefusesAFinalTerminationOnly) {
    Script({"insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDSUSPMP) values (70, 'Suspensão', 11, "
            "'TRUE')",
            Situacao(1, 1, "04/01/2024", 70, "04/01/2024", "05/30/2024")});
    Ctrl->ExitCODCOL();
    Datas(D(1, 4, 2024), D(10, 4, 2024), D(20, 4, 2024));
    SetDialogTestMode(true, mrNo);
    EXPECT_FALSE(Ok(*Ctrl));
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    // rfind with position 0 looks at the start of the text alone, so this is a prefix test.
    EXPECT_EQ(Dialogos()[0].rfind("^O colaborador possui processo ^Suspensão temporário do con", 0), 0u);

    // trcPrevia makes this controller a forecast. The same leave must not refuse it, even with the
    // dialogs still answering No.
    TManutencaoRescisao previa(nullptr, trcPrevia, false);
    TelaRescisao tela;
    tela.Liga(previa);
    previa.SetDados(1, 1, 202404);
    previa.ExitCODCOL();
    tela.CodResc.Vale(2);
    tela.Notif.SetData(D(1, 4, 2024));
    tela.Resc.SetData(D(10, 4, 2024));
    tela.Pagto.SetData(D(20, 4, 2024));
    EXPECT_TRUE(Ok(previa));
}

TEST_F(ValidacaoRescisaoTest, DisabledEmployeeDuring2020AndTheThirteenthOnlyCase) {
    Script({"insert into KRH_EMP_TCOLCON_FIS (BDCODEMP, BDCODCOL, BDREFCOL, BDCOTADEF) values (1, 1, 202003, TRUE)",
            "update KRH_EMP_TCOL_VINC set BDREFCOL = 202001"});
    // Run again after the disability quota and the earlier union link are stored, so that the
    // validation works with them.
    Ctrl->ExitCODCOL();
    struct Caso {
        TDateTime Resc;
        bool Pergunta;
    };
    SetDialogTestMode(true, mrNo);
    // The first two rows fix the start of the period: 5 July 2020 passes in silence and 6 July
    // asks. The last row shows that 31 December is still inside it.
    for (const Caso& k : {Caso{D(5, 7, 2020), false}, Caso{D(6, 7, 2020), true}, Caso{D(31, 12, 2020), true}}) {
        SCOPED_TRACE(DateToStr(k.Resc));
        LimpaDialogosRegistrados();
        Datas(D(1, 7, 2020), k.Resc, k.Resc);
        // Since dialogs are answered No, a question means a refusal, and the expected result is
        // simply the opposite of Pergunta.
        EXPECT_EQ(Ok(*Ctrl, false, true), !k.Pergunta);
        EXPECT_EQ(DialogosRegistrados().size(), k.Pergunta ? 1u : 0u);
        if (k.Pergunta) {
            EXPECT_EQ(Dialogos()[0], "^Este colaborador não pode ter a dispensa sem justa causa. \r^O inciso ^V do art.17 "
                                     "da ^Lei 14.020/2020, dispõe que a dispensa sem justa causa do empregado pessoa com "
                                     "deficiência será vedada durante o estado de calamidade pública.\r^Tem certeza que "
                                     "deseja continuar?");
        }
    }

    // Only a later 13th salary, paid after 20 December: no later-payroll question, but the
    // disability check still runs.
    Script({"insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13, BDDATAPGTO13) values (1, 1, 202012, "
            "'12/18/2020')"});
    LimpaDialogosRegistrados();
    // The 13th salary was paid on 18/12/2020 and the termination is to be paid on the 21st. With
    // messages on, the one dialog expected is the disability question, which proves that the later
    // 13th salary was passed over without skipping the checks after it.
    Datas(D(1, 12, 2020), D(11, 12, 2020), D(21, 12, 2020));
    EXPECT_FALSE(Ok(*Ctrl, true, true));
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(Dialogos()[0].rfind("^Este colaborador não pode ter a dispens", 0), 0u);

    // Paid on 15 December the later 13th salary is asked about first.
    LimpaDialogosRegistrados();
    Datas(D(1, 12, 2020), D(11, 12, 2020), D(15, 12, 2020));
    // The result is ignored because this step is about order: the later-payroll notice must be the
    // first dialog. More may follow it, hence the test for at least one.
    Ok(*Ctrl, true, true);
    ASSERT_GE(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(Dialogos()[0].rfind("Aviso Importante!\r\rVocê está realizando uma rescisão com data em 11/12/2020", 0), 0u);
}

// A payroll of May 2024 lies after a termination of 10 April. Going on means deleting it, so the
// validation asks for a password and records who gave it.
TEST_F(ValidacaoRescisaoTest, LaterCalculationsNeedAConfirmedPassword) {
    Script({"insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN) values (1, 1, 202405, "
            "'06/05/2024')"});
    Ctrl->ExitCODCOL();
    Datas(D(1, 4, 2024), D(10, 4, 2024), D(20, 4, 2024));
    // No password dialog registered: nothing is confirmed.
    EXPECT_FALSE(Ok(*Ctrl, true));
    std::vector<std::string> d = Dialogos();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[1], "Não será possível seguir com o lançamento sem a exclusão dos cálculos com competências posteriores "
                    "à data da rescisão.");
    EXPECT_EQ(Valor("select count(*) from TLOG_EVENTO"), "0");

    // A confirmed password logs who confirmed it, once, and the save may go on.
    TUsuarioMGR::SetHookSeguranca([](TComponent*, std::string& prUsuario, bool, bool) {
        prUsuario = "supervisor";
        return true;
    });
    // FOkAlerta remembers that the question was settled. It is cleared here so the next validation
    // asks again, now with the hook in place.
    Ctrl->FOkAlerta = false;
    LimpaDialogosRegistrados();
    EXPECT_TRUE(Ok(*Ctrl, true));
    // FExcluiPosteriores carries the user's consent over to the save, while FOkAlerta keeps the
    // question from coming back in the next validation.
    EXPECT_TRUE(Ctrl->FOkAlerta && Ctrl->FExcluiPosteriores);
    EXPECT_EQ(Valor("select count(*) from TLOG_EVENTO"), "1");
    LimpaDialogosRegistrados();
    EXPECT_TRUE(Ok(*Ctrl, true));
    EXPECT_TRUE(DialogosRegistrados().empty()) << "asked once until the later payrolls are deleted";
}

// ------------------------------------------------------------------------------------------ save

namespace {

// A final termination on 01/03/2024 typed on the screen.
void PreencheRescisao(TelaRescisao& t) {
    // Takes day, month and year, the order used by the tests, and turns them round for EncodeDate,
    // which wants the year first.
    auto D = [](int d, int m, int a) { return EncodeDate(a, m, d); };
    t.CodResc.Vale(2);
    t.Notif.SetData(D(1, 3, 2024));
    t.Resc.SetData(D(1, 3, 2024));
    t.AvPrev.SetData(D(2, 3, 2024));
    t.Pagto.SetData(D(11, 3, 2024));
    t.Hom.SetData(D(11, 3, 2024));
    t.GRRF.SetData(D(11, 3, 2024));
    // The notice projection agrees with the days typed below: 1 March plus 33 days is 3 April
    // 2024.
    t.Projecao.SetData(D(3, 4, 2024));
    t.Saldo.SetValor(Currency(1000));
    t.MaiorRem.SetValor(Currency(2500.5));
    t.DiasInd.Vale(33);
    t.DiasTrab.Vale(0);
    // The quote is there on purpose: it has to be doubled in the written statement and come back
    // single from the table.
    t.Chave.SetText("CH'1");
    t.Reposicao.SetChecked(true);
}

// Preenche just forwards to the free function, because the child process further down runs as a
// plain TEST without this fixture and must type the same termination.
class GravacaoRescisaoTest : public LancamentoRescisaoTest {
protected:
    static void Preenche(TelaRescisao& t) { PreencheRescisao(t); }
};

// The full statement expected for PreencheRescisao. Dates are written month first, amounts with
// eight decimals, booleans as quoted words, and an empty date as null while empty text stays ''.
// MATCHING on company and employee makes a second save update the row instead of adding one. Any
// change to the typed values or to the column order has to be made here too.
const char* const kTextoFinal =
    "update or insert into KRH_EMP_TRESCISAO (BDCODEMP,BDCODCOL,BDCODPRES,BDDATARESCISAO,BDDATAAVPREVIO,BDDATAHOM,"
    "BDDATAPAGRESCISAO,BDSALDOFGTS,BDCALCFGTSMESANT,BDMAIORREMUNERACAO,BDCHAVEINDENTIFICACAO,BDDATAPAGGRFC,"
    "BDREPOSICAOVAGA,BDDATADISSIDIO,BDDISSIDIO,BDDESCANSOINDENIZADO,BDDISPAVPREVRESC,BDNOVOEMPRESC,BDPERTRCTRESC,"
    "BDPROJECAOAVISO,BDDIASINDENIZADOS,BDDIASTRABALHADOS,BDPERFGTSRESC,BDDATANOTIF,BDTIPOAVPREV,BDNRCERTOBITO,"
    "BDINDPENALIM,BDVALFGTSRESC,BDCREDTRABGUIAMENSAL) values (1,1,2,'03/01/2024','03/02/2024','03/11/2024',"
    "'03/11/2024',1000.00000000,'FALSE',2500.50000000,'CH''1','03/11/2024','TRUE',null,'FALSE','FALSE','FALSE',"
    "'FALSE',0.00000000,'04/03/2024',33,0,0.00000000,'03/01/2024',null,'',0,0.00000000,'FALSE') MATCHING "
    "(BDCODEMP,BDCODCOL)";

}  // namespace

TEST_F(GravacaoRescisaoTest, FinalTerminationStatementAndSideData) {
    // The absence of 5 March lies after the termination of 1 March, so the save is expected to
    // remove it.
    Script({"insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDDATAFAL, BDTIPOFAL, BDREFFAL) values (1, 1, '03/05/2024', 1, 202403)"});
    Preenche(Tela);
    // The edits were filled without their exit handlers, so the reason is selected by hand before
    // saving.
    Ctrl->PrepRescDAO()->Select_Calc(2);
    Ctrl->Grava();
    ASSERT_FALSE(Ctrl->GetScriptGravado().empty());
    // The termination is the first statement of the script; the side data comes after it.
    EXPECT_EQ(Ctrl->GetScriptGravado()[0], kTextoFinal);
    EXPECT_EQ(Valor("select BDCHAVEINDENTIFICACAO from KRH_EMP_TRESCISAO"), "CH'1");
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TFALTAS_ITENS"), "0") << "absences after a final termination go";
    EXPECT_EQ(Valor("select count(*) from KRHF_EMP_TSEGURODESEMPREGO"), "1");
    EXPECT_EQ(Valor("select count(*) from TLOG_EVENTO"), "1");
    EXPECT_FALSE(Ctrl->FEstaAlterando);
}

// A termination without its reason is neither a termination nor a transfer: the save is refused
// with the employee named, on the screen, in a batch's list or in the automatic process, and
// nothing of it is stored.
TEST_F(GravacaoRescisaoTest, WithoutAReasonNothingIsStored) {
    const std::string esperado = "Empresa: 1. Colaborador: 1 - Ana Maria. Motivo da rescisão não informado!";
    Script({"insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDDATAFAL, BDTIPOFAL, BDREFFAL) values (1, 1, "
            "'03/05/2024', 1, 202403)"});
    // Checks all the places a save would touch. The absence works the other way round from the
    // rest: it was there before, and a save that got part of the way would have deleted it.
    const auto NadaGravado = [this] {
        EXPECT_EQ(Valor("select count(*) from KRH_EMP_TRESCISAO"), "0");
        EXPECT_EQ(Valor("select count(*) from KRH_EMP_TFALTAS_ITENS"), "1");
        EXPECT_EQ(Valor("select count(*) from KRHF_EMP_TSEGURODESEMPREGO"), "0");
        EXPECT_EQ(Valor("select count(*) from TLOG_EVENTO"), "0");
    };
    Preenche(Tela);
    // Code 0 stands for no reason. The rest of the screen stays valid, so nothing else can be the
    // cause of the refusal.
    Tela.CodResc.Vale(0);
    Ctrl->Grava();
    EXPECT_EQ(Dialogos(), std::vector<std::string>{esperado});
    EXPECT_TRUE(Ctrl->GetScriptGravado().empty());
    NadaGravado();

    TManutencaoRescisao lote(nullptr, trcNormal, true);
    TelaRescisao tela;
    tela.Liga(lote);
    lote.SetDados(1, 1, 202403);
    Preenche(tela);
    tela.CodResc.Vale(0);
    LimpaDialogosRegistrados();
    lote.Grava();
    EXPECT_TRUE(DialogosRegistrados().empty());
    // In a batch the refusal is an error entry with the same text the dialog shows, and no dialog
    // opens.
    ASSERT_EQ(lote.GetInconsistencias()->CountErros(), 1);
    EXPECT_EQ(lote.GetInconsistencias()->Item(0).Mensagem, esperado);
    NadaGravado();

    TProcessoMirto::SetServiceMirto(true);
    // A try block is used instead of EXPECT_THROW so that the message can be compared. Reaching
    // the line after Grava is itself a failure.
    try {
        Ctrl->Grava();
        ADD_FAILURE() << "saved without a reason in the automatic process";
    } catch (const EExcecaoProcessosAutomaticosMirto& e) {
        EXPECT_EQ(e.Message, esperado);
    }
    NadaGravado();
}

TEST_F(GravacaoRescisaoTest, ForecastInTheServiceModeKeepsAbsences) {
    Script({"insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDDATAFAL, BDTIPOFAL, BDREFFAL) values (1, 1, '03/05/2024', 1, 202403)"});
    TManutencaoRescisao previa(nullptr, trcPrevia, false);
    TelaRescisao tela;
    tela.Liga(previa);
    previa.SetDados(1, 1, 202403);
    Preenche(tela);
    // The service mode is switched on after the screen is filled, so that it covers the save
    // alone.
    TProcessoMirto::SetServiceMirto(true);
    previa.Grava();
    // Asserted before indexing. A final termination writes further statements, whereas a forecast
    // must stop at its own row.
    ASSERT_EQ(previa.GetScriptGravado().size(), 1u) << "no side data, no later payrolls deleted";
    const std::string& s = previa.GetScriptGravado()[0];
    EXPECT_NE(s.find("KRH_EMP_TRESCISAO_PREVIA (BDCODEMP,BDCODCOL,BDCODPRES,BDDATARESCISAOPREV,"), std::string::npos);
    EXPECT_NE(s.find("BDVALFGTSRESCPREV,BDENVIADOKALVO,BDCREDTRABGUIAMENSAL)"), std::string::npos);
    EXPECT_EQ(Valor("select BDENVIADOKALVO from KRH_EMP_TRESCISAO_PREVIA"), "FALSE");
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TFALTAS_ITENS"), "1") << "a simulation destroys no entries";
}

// The stored balance is 1000, with fine entries of 100 and 400. Raising it to 1200 must bring them
// to 120 and 480, still 10% and 40% of the balance. The link rows tie each formula to its
// accounting entry through BDCHAVE.
TEST_F(GravacaoRescisaoTest, ChangedFGTSBalanceCorrectsTheFineEntries) {
    Preenche(Tela);
    Ctrl->PrepRescDAO()->Select_Calc(2);
    Ctrl->Grava();
    Script({"insert into TOL_KRHF_EMP_TFGTS_FN (BDCODEMP, BDCODCOL, BDREFFN, BDFORMULA, BDCHAVE) values (1, 1, 202403, "
            "'MULTA10', 50)",
            "insert into TOL_KRHF_EMP_TFGTS_FN (BDCODEMP, BDCODCOL, BDREFFN, BDFORMULA, BDCHAVE) values (1, 1, 202403, "
            "'MULTA40', 51)",
            "insert into KSUC_EMPRESAS_TLAN (BDCODEMP, BDCHAVE, BDSEQ, BDVALOR) values (1, 50, 1, 100)",
            "insert into KSUC_EMPRESAS_TLAN (BDCODEMP, BDCHAVE, BDSEQ, BDVALOR) values (1, 51, 1, 400)"});
    // Loading first tells the controller that a termination exists with a balance of 1000. The
    // save then sees 1200 as a change and not as a new entry.
    ASSERT_TRUE(Ctrl->CarregaRescisao());
    Tela.Saldo.SetValor(Currency(1200));
    Ctrl->Grava();
    EXPECT_EQ(Valor("select BDVALOR from KSUC_EMPRESAS_TLAN where BDCHAVE = 50"), "120");
    EXPECT_EQ(Valor("select BDVALOR from KSUC_EMPRESAS_TLAN where BDCHAVE = 51"), "480");
}

TEST_F(GravacaoRescisaoTest, MultipleEmploymentOfTheCPF) {
    // The CPF is stored with punctuation in one table and as bare digits in the other, so the
    // search has to match both forms. A BDREFFIM of 0 means that the multiple employment is still
    // open.
    Script({"insert into KRHF_MVAUT (BDCODMVAUT, BDCPF, BDREFINI, BDREFFIM) values (1, '123.456.789-09', 202301, 0)",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDCPFCOL) values (2, 7, 0, "
            "'01/01/2023', '12345678909')"});
    Preenche(Tela);
    Ctrl->PrepRescDAO()->Select_Calc(2);
    Ctrl->Grava();
    EXPECT_EQ(Valor("select BDREFFIM from KRHF_MVAUT"), "202403") << "one other contract: asked, Yes closes it";
    ASSERT_GE(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(Dialogos()[0].rfind("O sistema detectou que existe lançamento de múltiplo vínculo para o ^CPF: ", 0), 0u);

    // The period is reopened and a third contract added, which leaves two others besides the one
    // being terminated. Closing it would then be wrong, so the row is marked as modified and no
    // question is asked.
    Script({"update KRHF_MVAUT set BDREFFIM = 0",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDCPFCOL) values (3, 8, 0, "
            "'01/01/2023', '12345678909')"});
    LimpaDialogosRegistrados();
    Ctrl->Grava();
    EXPECT_EQ(Valor("select BDMODIFICADO || '/' || BDREFFIM from KRHF_MVAUT"), "TRUE/0") << "two: only marked";
    EXPECT_TRUE(DialogosRegistrados().empty());

    // In the service mode the question is the automatic-process exception, and nothing is written.
    Script({"delete from KRH_EMP_TCOLCON where BDCODEMP = 3", "delete from KRH_EMP_TRESCISAO"});
    // The extra contract is gone and the period is still open, so the save would have to ask
    // again. The earlier termination was deleted as well, so a count of 0 proves that the
    // exception came before anything was stored.
    TProcessoMirto::SetServiceMirto(true);
    EXPECT_THROW(Ctrl->Grava(), EExcecaoProcessosAutomaticosMirto);
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TRESCISAO"), "0");
}

TEST_F(GravacaoRescisaoTest, AFailureAtAnyWriteChangesNothing) {
    // the termination is queued for the web product, in the save's transaction like the log
    Script({"update TEMPRESAS set BDKALVO = 'TRUE'"});
    // Each pair names a table the save writes to and the event to break there, so the failure
    // strikes at a different write each time round.
    const std::pair<const char*, const char*> falhas[] = {
        {"KRHF_EMP_TSEGURODESEMPREGO", "INSERT OR UPDATE"},
        {"KRH_EMP_TFALTAS_ITENS", "DELETE"},
        {"KRH_EMP_TRESCISAO", "INSERT OR UPDATE"},
        {"TLOG_EVENTO", "INSERT"},
        {"KRH_KALVO_FILA", "INSERT"},
    };
    for (const auto& [tabela, evento] : falhas) {
        SCOPED_TRACE(tabela);
        // Every round starts with no termination and one absence. The absence must be there for
        // the save to delete, or the trigger on that table would have nothing to fire on.
        Script({"delete from KRH_EMP_TRESCISAO", "delete from KRH_EMP_TFALTAS_ITENS",
                "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDDATAFAL, BDTIPOFAL, BDREFFAL) values (1, 1, "
                "'03/05/2024', 1, 202403)"});
        // The exception is created before the trigger that names it, and below they are dropped in
        // the opposite order, because the trigger depends on it.
        Script({"create exception E_TESTE_FALHA 'falha forçada'"});
        Script({                std::string("create trigger TRG_TESTE_FALHA for ") + tabela + " before " + evento +
                    " as begin exception E_TESTE_FALHA; end"});
        Preenche(Tela);
        Ctrl->PrepRescDAO()->Select_Calc(2);
        // The refusal reaches the user as the exception's text alone; its name and the engine's
        // text, with the trigger that raised it, stay on the error for a log.
        try {
            // The save must let the database error through to its caller. Returning normally would
            // mean that the failed write was swallowed.
            Ctrl->Grava();
            ADD_FAILURE() << "saved";
        } catch (const EFBError& e) {
            EXPECT_EQ(e.Message, "falha forçada");
            EXPECT_EQ(e.ExceptionName, "E_TESTE_FALHA");
            EXPECT_NE(e.EngineMessage.find("E_TESTE_FALHA"), std::string::npos) << e.EngineMessage;
            EXPECT_NE(e.EngineMessage.find("TRG_TESTE_FALHA"), std::string::npos) << e.EngineMessage;
        }
        // The trigger has to go before the counts and the next round, otherwise it would also
        // break the later saves.
        Script({"drop trigger TRG_TESTE_FALHA"});
        Script({"drop exception E_TESTE_FALHA"});
        EXPECT_EQ(Valor("select count(*) from KRH_EMP_TRESCISAO"), "0");
        // Still 1, even when the failure struck after the delete had run: the rollback brings the
        // absence back.
        EXPECT_EQ(Valor("select count(*) from KRH_EMP_TFALTAS_ITENS"), "1");
        EXPECT_EQ(Valor("select count(*) from KRHF_EMP_TSEGURODESEMPREGO"), "0");
        EXPECT_EQ(Valor("select count(*) from TLOG_EVENTO"), "0") << "no log of a save that did not happen";
        EXPECT_EQ(Valor("select count(*) from KRH_KALVO_FILA"), "0") << "nor its upload";
    }
    // The same controller saves once more with no trigger in the way. This shows that a failed
    // save leaves it usable, and that the zeros above came from the rollback and not from a save
    // that writes nothing. A single log row confirms that the failed rounds left none.
    Preenche(Tela);
    Ctrl->PrepRescDAO()->Select_Calc(2);
    Ctrl->Grava();
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TRESCISAO"), "1");
    EXPECT_EQ(Valor("select count(*) from TLOG_EVENTO"), "1");
    EXPECT_EQ(Valor("select count(*) from KRH_KALVO_FILA where BDENDPOINT = 'json_rescisao.php'"), "1");
}

TEST_F(GravacaoRescisaoTest, DeleteUploadsOnlyAfterTheRowIsGone) {
    // the cancellation goes for companies enabled for the web product
    Script({"update TEMPRESAS set BDKALVO = 'TRUE'"});
    Preenche(Tela);
    Ctrl->PrepRescDAO()->Select_Calc(2);
    Ctrl->Grava();
    // The deletion works on the termination just saved by the same controller. The row must be
    // gone, with both messages left in the queue.
    Ctrl->Exclui();
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TRESCISAO"), "0");
    // the termination's deletion and its cancellation share the catalogue's type
    EXPECT_EQ(Valor("select count(*) from KRH_KALVO_FILA where BDCODTIPO = 58 and BDENDPOINT = 'json_rescisao.php'"),
              "1");
    // Both rows have type 58, so the endpoint is what tells the cancellation from the deletion.
    EXPECT_EQ(Valor("select count(*) from KRH_KALVO_FILA where BDCODTIPO = 58 and "
                    "BDENDPOINT = 'json_cancela_desligamento.php'"),
              "1");
}

// ------------------------------------------------------------------------- a save killed midway

namespace {

// The child learns through these two variables which database copy to open and which file
// descriptor to report on.
constexpr const char* kEnvBancoMorto = "ONDREL_TESTE_GRAVACAO_MORTA_BANCO";
constexpr const char* kEnvAvisoMorto = "ONDREL_TESTE_GRAVACAO_MORTA_FD";

void AvisaPai(int prFd, char prPasso) {
    // A step that cannot be told would leave the parent with wrong timing, so the child aborts.
    // The parent then sees an end by signal instead of a normal exit.
    if (::write(prFd, &prPasso, 1) != 1) std::abort();
}

// One child process: saves the termination of the fixture's employee on the database it is given,
// telling its parent just before the save starts ('a') and once it returned ('b').
struct FilhoGravacao {
    // -1 means there is no child to kill or wait for.
    pid_t Pid = -1;
    int Leitura = -1;

    // Starts this same test program again, filtered to the disabled child test. Using execve gives
    // the child a fresh engine instead of a forked copy of one whose threads stayed behind in the
    // parent.
    FilhoGravacao(const std::string& prBanco) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe");
        // everything the child needs is made before fork: the engine's threads live in the parent
        std::vector<std::string> textos{"/proc/self/exe", "--gtest_filter=GravacaoRescisaoMorta.DISABLED_Filho",
                                        "--gtest_also_run_disabled_tests"};
        // Marks where the arguments end in textos: the first three strings go to argv and the
        // rest, the parent's environment plus the two variables, go to envp.
        const size_t nArgs = textos.size();
        for (char** e = environ; *e; ++e) textos.push_back(*e);
        textos.push_back(std::string(kEnvBancoMorto) + "=" + prBanco);
        textos.push_back(std::string(kEnvAvisoMorto) + "=" + std::to_string(fds[1]));
        // The pointers are taken after the last push_back. Growing the vector moves its strings,
        // and pointers collected earlier would be left dangling.
        std::vector<char*> argv, envp;
        for (size_t i = 0; i < textos.size(); ++i) (i < nArgs ? argv : envp).push_back(textos[i].data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        // Opened before the fork, so that the child has just plain system calls left to make. Its
        // output goes there to keep a second test report out of this one.
        const int nulo = ::open("/dev/null", O_WRONLY);
        // From here to execve the child allocates nothing: a lock held by another thread at the
        // moment of the fork would stay locked in the child. If execve fails, _exit(127) ends it
        // without running the parent's cleanup.
        Pid = ::fork();
        if (Pid == 0) {
            ::close(fds[0]);
            if (nulo >= 0) {
                ::dup2(nulo, 1);
                ::dup2(nulo, 2);
            }
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        if (nulo >= 0) ::close(nulo);
        ::close(fds[1]);
        // The parent keeps just the read end. Its copy of the write end is closed above, because
        // while that stayed open the death of the child would not show as end of file and Espera
        // would wait out its timeout.
        Leitura = fds[0];
    }
    ~FilhoGravacao() {
        // Covers a test that leaves early through an ASSERT. The check matters: kill with -1 would
        // signal every process the user may signal.
        if (Pid > 0) {
            ::kill(Pid, SIGKILL);
            ::waitpid(Pid, nullptr, 0);
        }
        if (Leitura >= 0) ::close(Leitura);
    }
    // The next step the child told (0 when it ended without telling).
    char Espera(int prTimeoutMs = 120000) {
        pollfd p{Leitura, POLLIN, 0};
        // A timeout, two minutes by default, and an error both give 0. When the child has died,
        // poll wakes up on the closed pipe and the read returns no byte, which is 0 as well.
        if (::poll(&p, 1, prTimeoutMs) <= 0) return 0;
        char c = 0;
        return ::read(Leitura, &c, 1) == 1 ? c : 0;
    }
    // Collects the child and returns the raw wait status, to be read with WIFEXITED and
    // WEXITSTATUS. Without prMata it waits for the child to end by itself.
    int Termina(bool prMata) {
        // The child may already have finished. Until waitpid collects it the number still belongs
        // to it, so the signal cannot reach another process.
        if (prMata) ::kill(Pid, SIGKILL);
        int st = 0;
        ::waitpid(Pid, &st, 0);
        // Keeps the destructor from signalling a number the system may have given to another
        // process by then.
        Pid = -1;
        return st;
    }
};

}  // namespace

// The child's side, run only by the test below.
TEST(GravacaoRescisaoMorta, DISABLED_Filho) {
    const char* banco = std::getenv(kEnvBancoMorto);
    const char* aviso = std::getenv(kEnvAvisoMorto);
    // Running all disabled tests by hand also lands here, without the two variables, and must not
    // open a database.
    if (!banco || !aviso) GTEST_SKIP() << "roda só como processo filho de AKilledSaveKeepsEverythingOrNothing";
    const int fd = std::atoi(aviso);
    OpenHostDatabase(banco);
    SetDialogTestMode(true, mrYes);
    {
        // The inner block destroys the controller and the screen before the database is closed.
        TManutencaoRescisao ctrl(nullptr, trcNormal, false);
        TelaRescisao tela;
        tela.Liga(ctrl);
        ctrl.SetDados(1, 1, 202403);
        PreencheRescisao(tela);
        ctrl.PrepRescDAO()->Select_Calc(2);
        // Sent when all preparation is done, so the time between the two steps is that of Grava
        // alone and the kills fall inside the save.
        AvisaPai(fd, 'a');
        ctrl.Grava();
        AvisaPai(fd, 'b');
    }
    CloseHostDatabase();
}

TEST_F(GravacaoRescisaoTest, AKilledSaveKeepsEverythingOrNothing) {
    // A process killed at any moment of the save leaves the termination with its log and its
    // upload, or none of them: the three go in with one commit.
    Script({"update TEMPRESAS set BDKALVO = 'TRUE'"});
    // The database file is copied below, so the fixture's connection is closed first and the copy
    // is taken from a file at rest.
    CloseHostDatabase();
    namespace fs = std::filesystem;
    const std::string base = DbPath;
    const std::string copia = base + ".morta.fdb";
    struct Contagem {
        int Rescisoes, Logs, Fila;
    };
    // Opens the copy, counts the three results and closes it again, so that the file can be
    // overwritten for the next round. After a kill this is the first connection to see what the
    // dead process left.
    auto conta = [&] {
        OpenHostDatabase(copia);
        Contagem c{std::stoi(Valor("select count(*) from KRH_EMP_TRESCISAO")),
                   std::stoi(Valor("select count(*) from TLOG_EVENTO")),
                   std::stoi(Valor("select count(*) from KRH_KALVO_FILA where BDENDPOINT = 'json_rescisao.php'"))};
        CloseHostDatabase();
        return c;
    };
    // A whole save first: how long it takes, and what it leaves.
    fs::copy_file(base, copia, fs::copy_options::overwrite_existing);
    std::chrono::steady_clock::duration duracao{};
    {
        FilhoGravacao filho(copia);
        // The clock starts when the parent has read 'a', the same moment from which the kills are
        // timed later on.
        ASSERT_EQ(filho.Espera(), 'a');
        const auto ini = std::chrono::steady_clock::now();
        ASSERT_EQ(filho.Espera(), 'b');
        duracao = std::chrono::steady_clock::now() - ini;
        const int st = filho.Termina(false);
        // The child must have ended by itself with status 0, which also means that its own test
        // passed after the second step was told.
        ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << st;
    }
    const Contagem inteira = conta();
    // These three counts are the reference. If an undisturbed save did not leave one of each, the
    // comparison after the kills would prove nothing.
    ASSERT_EQ(inteira.Rescisoes, 1);
    ASSERT_EQ(inteira.Logs, 1);
    ASSERT_EQ(inteira.Fila, 1);
    // Ten kills spread over the save, the last ones past its end.
    int nada = 0, tudo = 0;
    // The delay grows by a ninth of the measured time: for a save of 90 ms the kills come at 10,
    // 20 and so on up to 90 ms, with the last at 100 ms.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE("kill " + std::to_string(i));
        // A fresh copy for each round, so that a save completed earlier cannot be taken for the
        // result of this one.
        fs::copy_file(base, copia, fs::copy_options::overwrite_existing);
        {
            FilhoGravacao filho(copia);
            ASSERT_EQ(filho.Espera(), 'a');
            std::this_thread::sleep_for(duracao * (i + 1) / 9);
            filho.Termina(true);
        }
        const Contagem c = conta();
        // The termination row decides which of the two outcomes is expected. Any mix, such as a
        // termination without its log, fails in one of the branches.
        if (c.Rescisoes == 0) {
            EXPECT_EQ(c.Logs, 0);
            EXPECT_EQ(c.Fila, 0);
            ++nada;
        } else {
            EXPECT_EQ(c.Rescisoes, 1);
            EXPECT_EQ(c.Logs, 1);
            EXPECT_EQ(c.Fila, 1);
            ++tudo;
        }
    }
    // The split is printed and not checked, because where a kill lands depends on the speed of the
    // machine.
    std::printf("[ killed saves ] %d left nothing, %d left everything (a whole save: %lld ms)\n", nada, tudo,
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(duracao).count()));
    RemoveCopy(copia);
    // The fixture's own database is opened again, since the test closed it at the start and the
    // host should be left as it was found.
    OpenHostDatabase(base);
}
