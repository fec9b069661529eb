// The termination entry controller: the bound controls, loading, the payment dates, the notice
// days, the stability days of the emergency programmes and the stability checks.
#include <gtest/gtest.h>

#include "framework/uInconsistencias_QEV.h"
#include "framework/uQevLink.h"
#include "terminations/LancamentoRescisaoFixture.h"
#include "terminations/uRescisaoDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Company is fixed at 1 and the text goes into the SQL unescaped. Dates are month first, unlike
// the day-first D(...) calls in the cases. dias fills both the reduction days and the agreement
// days: 1 May to 30 June, both ends counted, is 31 + 30 = 61.
std::string Reducao(int col, const std::string& ini, const std::string& fim, int dias, int perc) {
    return "insert into KRH_EMP_TREDUCAOCOL (BDCODEMP, BDCODCOL, BDDATAINIREDSAL, BDDATAFIMREDSAL, BDPERCREDSAL, "
           "BDQTDDIASREDSAL, BDDIASACORDOINI) values (1, " +
           std::to_string(col) + ", '" + ini + "', '" + fim + "', " + std::to_string(perc) + ", " +
           std::to_string(dias) + ", " + std::to_string(dias) + ")";
}

}  // namespace

// The missing controls are collected into one message in a fixed order, so the homologation label
// comes before the FGTS percentage. Clearing the notification date or the delete button must leave
// the check true.
TEST_F(LancamentoRescisaoTest, MissingControlsAreNamedInOrder) {
    TParManutencaoRescisao* c = Ctrl->GetCamposRescisao();
    c->FDataNotificacao = nullptr;
    EXPECT_TRUE(c->SetouOsCampos()) << "the notification date is not among the required controls";
    c->FBtnExcluir = nullptr;   // not required either
    c->FDataHomologacao = nullptr;
    c->FPercFGTS = nullptr;
    EXPECT_FALSE(c->SetouOsCampos());
    EXPECT_EQ(Dialogos(), std::vector<std::string>{"A(s) seguite(s) configuração(ões) está(ão) faltando:\r\r"
                                                   "Edit data de homologação\rEdit pensão FGTS (%)\r"});
    // CarregaRescisao has to stop while two controls are still null, before it reads or writes
    // them. Whatever it reports is wiped next, so that the service mode check starts from an empty
    // list.
    EXPECT_FALSE(Ctrl->CarregaRescisao()) << "loading needs the controls";
    LimpaDialogosRegistrados();
    TProcessoMirto::SetServiceMirto(true);
    EXPECT_FALSE(c->SetouOsCampos());
    EXPECT_TRUE(DialogosRegistrados().empty()) << "no dialog in the service mode";
}

// RetornaDataPagamento turns the termination date into the payment date using the days of the
// selected reason, then moves the result for weekends, for the fifth working day and for the end
// of the experience contract.
TEST_F(LancamentoRescisaoTest, PaymentAndGRRFDates) {
    struct Caso {
        const char* Nome;
        int Motivo;
        TDateTime Resc;
        TDateTime Fim2Experiencia;
        TDateTime Pagamento;
        TDateTime GRRF;   // from the termination date
        bool Alterou;
    };
    // The last argument differs per reason and fits the days named in the cases: 1 for reason 10,
    // none for 11, ten for 12 and 13.
    Script({Motivo(10, 1, 1, 1), Motivo(11, 1, 1, 0), Motivo(12, 1, 1, 10), Motivo(13, 1, 1, 10)});
    // Traced: 10/11/2017 is a Friday, plus 1 gives Saturday, so it returns to the 10th. 25/01/2023
    // plus 10 is Saturday 04/02, before the fifth working day (07/02), so it falls back to Friday
    // 03/02. In the last row the contract ends on Sunday 05/11/2017 and payment moves to Monday
    // 06/11.
    const Caso casos[] = {
        {"Friday before the reform, one day: the Saturday moves back", 10, D(10, 11, 2017), {}, D(10, 11, 2017), {},
         false},
        {"reform day, no days: ten days later", 11, D(11, 11, 2017), {}, D(21, 11, 2017), D(21, 11, 2017), false},
        {"next month before its fifth working day: back to Friday", 12, D(25, 1, 2023), {}, D(3, 2, 2023),
         D(3, 2, 2023), false},
        {"experience ends between termination and payment", 13, D(1, 11, 2017), D(5, 11, 2017), D(6, 11, 2017), {},
         true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.Nome);
        // The reason row must be selected before the payment date is asked for, because the number
        // of days differs with the reason.
        Ctrl->PrepRescDAO()->Select_Calc(k.Motivo);
        // The first experience period ends 45 days before the second. An empty second date has Val
        // 0 and leaves both periods empty, so nothing carries over from the row before.
        Ctrl->FDataFimPrazo1 = k.Fim2Experiencia.Val ? IncDay(k.Fim2Experiencia, -45) : TDateTime();
        Ctrl->FDataFimPrazo2 = k.Fim2Experiencia;
        Tela.Resc.SetData(k.Resc);
        // pg goes in as the termination date and comes back as the payment date through the same
        // variable.
        TDateTime pg = k.Resc;
        Ctrl->RetornaDataPagamento(pg);
        EXPECT_EQ(DateToStr(pg), DateToStr(k.Pagamento));
        EXPECT_EQ(Ctrl->FAlterouDataPgto, k.Alterou);
        // Rows with an empty GRRF date skip this step, so the adjustment is checked just where a
        // result is given.
        if (k.GRRF.Val) {
            Ctrl->AjustaDataPgtoGRRF(pg);
            EXPECT_EQ(Tela.GRRF.Text(), DateToStr(k.GRRF));
        }
    }
    // The moved payment date is explained when the user leaves it.
    LimpaDialogosRegistrados();
    // This relies on the last row of the loop having left FAlterouDataPgto true. Reordering the
    // cases so that an unmoved date comes last would take the explanation away.
    Ctrl->ExitDataPagtoRescisao();
    EXPECT_EQ(Dialogos(), std::vector<std::string>{"Nos termos do art. 477, § 6º da ^CLT, o pagamento da rescisão foi "
                                                   "alterado para o 1º dia útil imediato ao término do contrato"});
}

// Three ways of changing the notice days run one after another on the same controller, so each
// part sets the edits it depends on.
TEST_F(LancamentoRescisaoTest, NoticeDayEdits) {
    // Dismissed from the notice: projection on the termination date, no days.
    Ctrl->PrepRescDAO()->Select_Calc(4);
    Tela.Resc.SetData(D(15, 3, 2024));
    Tela.Notif.SetData(D(15, 3, 2024));
    // A nonzero value is typed first, so the 0 expected below shows that the calculation cleared
    // it.
    Tela.DiasTrab.Vale(12);
    Ctrl->CalculaDiasTrabInd(nullptr);
    EXPECT_EQ(Tela.Projecao.Text(), "15/03/2024");
    EXPECT_EQ(Tela.DiasTrab.ValorInteger(), 0);
    EXPECT_EQ(Ctrl->FDiasAviso, 0);

    // Indemnified days typed above the notice days leave no negative worked days.
    Ctrl->FDiasAviso = 33;
    // 33 notice days less 40 indemnified would be -7 worked days. The edit is expected to stop at
    // 0.
    Tela.DiasInd.Vale(40);
    Ctrl->ExitDiasIndenizados();
    EXPECT_EQ(Tela.DiasTrab.ValorInteger(), 0);

    // Released from a worked notice of 30 worked and 3 indemnified days: 3 indemnified days.
    Ctrl->PrepRescDAO()->Select_Calc(3);
    // Both edits are filled before the box is ticked, because the handler works from what they
    // hold. The 30 worked days must not be added to the 3 indemnified ones.
    Tela.DiasTrab.Vale(30);
    Tela.DiasInd.Vale(3);
    Tela.Dispensou.SetChecked(true);
    Ctrl->ClickDispAvPrevResc();
    EXPECT_EQ(Tela.DiasInd.ValorInteger(), 3);
}

TEST_F(LancamentoRescisaoTest, NoticeDaysFromTheParser) {
    // A worked notice of a new termination puts the days into the worked edit and projects the end.
    Script({"insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDFECHAMESEMP, BDANOSAVPREVIOIND) values (1, 190001, 0, "
            "1)"});
    Ctrl->PrepRescDAO()->Select_Calc(3);
    Tela.Notif.SetData(D(2, 4, 2024));
    // With no days typed, the controller works out the notice itself: 30 + 3 x 4 = 42. Counted
    // from 02/04/2024 this reaches 30/04 after 28 days and 14/05 after the other 14.
    Ctrl->CalculaDiasTrabInd(nullptr);
    EXPECT_EQ(Ctrl->FDiasAviso, 42) << "30 days and 3 for each of the four years of service";
    EXPECT_EQ(Tela.DiasTrab.ValorInteger(), 42);
    EXPECT_EQ(Tela.DiasInd.ValorInteger(), 0);
    EXPECT_EQ(Tela.Projecao.Text(), "14/05/2024");
}

// Each case stores its own agreements and transfers, then asks for the stability days left at the
// notification date. The employee under test is 1, and contract 3 is the one it may have been
// transferred from.
TEST_F(LancamentoRescisaoTest, StabilityDaysOfReductionsAndSuspensions) {
    struct Caso {
        const char* Nome;
        std::vector<std::string> Linhas;
        int Codigo;
        TDateTime Notif;
        int Dias;
    };
    // First row: nine days lie between 30 June and 10 July, and 61 - 9 = 52. Third row: 31 May to
    // 28 June is a gap of 29 days, so 30 - 29 + 30 = 31. The two code 76 rows share one agreement
    // and differ by a single day of notification, 27 against 28 April 2021, which turns 91 days
    // into 0.
    const Caso casos[] = {
        {"a 25% reduction, less the gap to the notification", {Reducao(1, "05/01/2020", "06/30/2020", 61, 25)}, 2,
         D(10, 7, 2020), 52},
        {"a 24% reduction gives nothing", {Reducao(1, "05/01/2020", "06/30/2020", 61, 24)}, 2, D(10, 7, 2020), 0},
        {"the 29-day gap between two agreements comes off the first",
         {Reducao(1, "05/01/2020", "05/30/2020", 30, 50), Reducao(1, "06/29/2020", "07/28/2020", 30, 50)}, 2,
         D(29, 7, 2020), 31},
        {"code 76 the day before the 2021 rule", {Reducao(1, "04/28/2021", "05/27/2021", 30, 50)}, 76, D(27, 4, 2021),
         91},
        {"code 76 from the 2021 rule on", {Reducao(1, "04/28/2021", "05/27/2021", 30, 50)}, 76, D(28, 4, 2021), 0},
        {"transferred from a contract owing 10 days",
         {Reducao(3, "05/01/2020", "05/10/2020", 10, 50),
          "insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, BDDATATRF) values "
          "(1, 3, 1, 1, '05/11/2020')"},
         2, D(11, 5, 2020), 11},
        {"transfers that run in a circle end where they began",
         {Reducao(3, "05/01/2020", "05/10/2020", 10, 50),
          "insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, BDDATATRF) values "
          "(1, 3, 1, 1, '05/11/2020')",
          "insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, BDDATATRF) values "
          "(1, 1, 1, 3, '04/01/2020')"},
         2, D(11, 5, 2020), 11},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.Nome);
        // Both tables are emptied for each case, because rows left by an earlier case would add
        // their days to the next result.
        Script({"delete from KRH_EMP_TREDUCAOCOL", "delete from KRH_EMP_TTRANSCOL"});
        Script(k.Linhas);
        Tela.CodResc.Vale(k.Codigo);
        Tela.Notif.SetData(k.Notif);
        EXPECT_EQ(Ctrl->GetDiasEstabRedSusp(0, 0, TDateTime(), TDateTime()), k.Dias);
    }
}

TEST_F(LancamentoRescisaoTest, StabilityWarnings) {
    // Union 5: 150 days after a maternity leave (group 4), and a CIPA mandate's year.
    Script({"insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT) values (40, 'Licença maternidade', 4)",
            Situacao(1, 1, "10/01/2022", 40, "10/01/2022", "02/27/2023", ", BDDATAPARTOSIT", ", '03/01/2023'"),
            "insert into KRH_BASE_TPREPESTAB (BDCODSINTRAB, BDTIPOETB, BDGRUPOSITETB, BDDIASETB) values (5, 0, 4, 150)",
            "insert into KRH_BASE_TPREPESTAB (BDCODSINTRAB, BDTIPOETB, BDGRUPOSITETB, BDDIASETB) values (5, 1, 0, 365)",
            "insert into KRH_EMP_TMANDCIPA (BDCODEMP, BDCODCOL, BDCODCIPA, BDFIMCIPA) values (1, 1, 1, null)"});
    Tela.Notif.SetData(D(1, 6, 2023));
    Tela.Resc.SetData(D(1, 7, 2023));
    // The call is made for its side effect: it reads the union link that the stability rules of
    // union 5 hang on. It must therefore come before VerificaEstabilidades, even though it returns
    // false.
    ASSERT_FALSE(Ctrl->EstaTudoOk(nullptr, false, false, false, false, false, false, false))
        << "without a code the check stops once the union link is read";
    Tela.CodResc.Vale(2);
    Ctrl->PrepRescDAO()->Select_Calc(2);
    // Dialogs are answered No, so the question about the leave makes the check return false. The
    // mandate is still reported after that refusal, which is why two dialogs are expected.
    SetDialogTestMode(true, mrNo);
    EXPECT_FALSE(Ctrl->VerificaEstabilidades(false, true));
    const std::vector<std::string> d = Dialogos();
    ASSERT_EQ(d.size(), 2u);
    // Counting 1 March 2023, the birth date in the leave row, as the first day, the 150th is 28
    // July. The notification of 1 June and the termination of 1 July both fall before it.
    EXPECT_EQ(d[0], "Colaborador em período de estabilidade por afastamento até o dia 28/07/2023.\r^Conforme a Súmula "
                    "nº 348 do ^TST é inválida a concessão do aviso prévio na fluência da garantia de emprego, ante a "
                    "incompatibilidade dos dois institutos. Deseja lançar a rescisão?");
    // The mandate was stored with a null end, so the text says there is no return date instead of
    // showing one.
    EXPECT_EQ(d[1], "^Colaborador em período de estabilidade por mandato ^Cipa:\r-^Sem data de retorno\r");

    // Batch mode: the leave's stability goes to the inconsistency list and nothing is asked.
    TManutencaoRescisao lote(nullptr, trcNormal, true);
    TelaRescisao tela;
    tela.Liga(lote);
    lote.SetDados(1, 1, 202306);
    tela.Notif.SetData(D(1, 6, 2023));
    tela.Resc.SetData(D(1, 7, 2023));
    // Called again for the union link, this time on the batch controller; its result does not
    // matter here.
    lote.EstaTudoOk(nullptr, false, false, false, false, false, false, false);
    lote.PrepRescDAO()->Select_Calc(2);
    LimpaDialogosRegistrados();
    // In batch mode the check returns true although the stability exists, so the caller learns of
    // it from the list and not from the return value.
    EXPECT_TRUE(lote.VerificaEstabilidades(false, true));
    EXPECT_TRUE(DialogosRegistrados().empty());
    EXPECT_EQ(lote.GetInconsistencias()->Count(), 1);
}

// The record opens on 1 August 2023 and has no end. A termination on 1 July lies before it; one on
// 1 September lies inside it, since a null end leaves the period open.
TEST_F(LancamentoRescisaoTest, StabilityRecordsAroundTheTermination) {
    Script({"insert into KRH_BASE_TMOTESTAB_ESOCIAL (BDCODMOTESTAB, BDDESCRICAO) values (1, 'Gestante')",
            "insert into KRH_EMP_TESTABILIDADE (BDCODEMP, BDCODCOL, BDCHAVE, BDDATAINICIO, BDDATAFIM, BDCODMOTESTAB) "
            "values (1, 1, 1, '08/01/2023', null, 1)"});
    Tela.Notif.SetData(D(1, 6, 2023));
    Tela.Resc.SetData(D(1, 7, 2023));
    Ctrl->VerificaEstabilidades(false, true);
    EXPECT_TRUE(DialogosRegistrados().empty()) << "an open record that starts after the termination says nothing";
    Tela.Resc.SetData(D(1, 9, 2023));
    Ctrl->VerificaEstabilidades(false, true);
    EXPECT_EQ(Dialogos(), std::vector<std::string>{"^Colaborador em período de estabilidade 1 - ^Gestante:\r-^Sem data "
                                                   "de retorno"});
}

TEST_F(LancamentoRescisaoTest, LoadingAndTheCodeField) {
    // With no termination stored, loading returns false and leaves the controller in the state of
    // a new entry, with an empty termination date.
    EXPECT_FALSE(Ctrl->CarregaRescisao());
    EXPECT_FALSE(Ctrl->FEstaAlterando);
    EXPECT_EQ(Tela.Resc.Text(), "");

    // The forecast copied: the FGTS balance stays 0 and delete is disabled.
    Script({"insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAOPREV, BDDATANOTIFPREV, "
            "BDSALDOFGTSPREV, BDDIASTRABALHADOSPREV, BDDIASINDENIZADOSPREV) values (1, 1, 2, '03/20/2024', "
            "'03/01/2024', 1500, 0, 33)"});
    // 99 is typed so the reset can be seen: neither this value nor the forecast's 1500 may stay in
    // the balance.
    Tela.Saldo.SetValor(Currency(99));
    Ctrl->VerificaPreviaRescisao(0, 0, 202403);
    EXPECT_EQ(Dialogos(), std::vector<std::string>{"Existe uma prévia de rescisão calculada para esse "
                                                   "colaborador.\r^Deseja trazer os dados da prévia para a rescisão?"});
    EXPECT_EQ(Tela.Resc.Text(), "20/03/2024");
    EXPECT_EQ(Tela.Saldo.GetValor(), Currency());
    EXPECT_FALSE(Tela.Excluir.Enabled());
    // The forecast's days, 0 worked and 33 indemnified, become the notice days of the termination.
    EXPECT_EQ(Ctrl->FDiasAviso, 33);
    EXPECT_TRUE(Ctrl->FCarregouPrevia);
    Ctrl->Clear();
    EXPECT_FALSE(Ctrl->FCarregouPrevia) << "the next employee gets its notice days again";

    // A setting without notice date empties and disables both day edits; importing keeps them on.
    Tela.CodResc.Vale(5);
    Tela.DiasTrab.Vale(3);
    Ctrl->ExitCODPRES(true);
    EXPECT_FALSE(Tela.DiasTrab.Enabled());
    EXPECT_FALSE(Tela.DiasInd.Enabled());
    EXPECT_EQ(Tela.DiasTrab.Text(), "");
    // The import flag is set through a free function, not on the controller, so it is turned off
    // straight after the call and does not reach the steps that follow.
    SetImportandoConcorrentes(true);
    Ctrl->ExitCODPRES(true);
    SetImportandoConcorrentes(false);
    EXPECT_TRUE(Tela.DiasTrab.Enabled());
    EXPECT_TRUE(Tela.DiasInd.Enabled());

    // Alimony indicator: item 0 turns both edits off and zeroes them, item 3 turns both on.
    Tela.PercFGTS.SetValor(Currency(10));
    Tela.Indicativo.SetItemIndex(0);
    Ctrl->ChangeIndicativoPensao();
    EXPECT_FALSE(Tela.PercFGTS.Enabled());
    EXPECT_EQ(Tela.PercFGTS.GetValor(), Currency());
    Tela.Indicativo.SetItemIndex(3);
    Ctrl->ChangeIndicativoPensao();
    EXPECT_TRUE(Tela.PercFGTS.Enabled());
    EXPECT_TRUE(Tela.ValorFGTS.Enabled());
}

TEST_F(LancamentoRescisaoTest, FGTSBalanceMonthAndPreviousMonthBox) {
    // On the 9th the user is asked; No goes back two months. On the 10th the box decides.
    Tela.Resc.SetData(D(9, 4, 2024));
    // With No as the answer, the 9th must raise the question and the 10th must not, which puts the
    // limit between those two days.
    SetDialogTestMode(true, mrNo);
    Ctrl->ClickSpSaldoFGTS();
    EXPECT_EQ(Dialogos(), std::vector<std::string>{"O FGTS do mês anterior foi recolhido?"});
    LimpaDialogosRegistrados();
    Tela.Resc.SetData(D(10, 4, 2024));
    Ctrl->ClickSpSaldoFGTS();
    EXPECT_TRUE(DialogosRegistrados().empty());

    // Antes is the box before the call and Depois after it. On 5 April an empty box gets ticked
    // and on 10 April a ticked one is cleared, so both rows prove a change; on 5 March it stays
    // empty.
    struct Caso {
        TDateTime Resc;
        bool Antes, Depois;
    };
    Ctrl->PrepRescDAO()->Select_Calc(2);
    for (const Caso& k : {Caso{D(5, 3, 2024), false, false}, Caso{D(5, 4, 2024), false, true},
                          Caso{D(10, 4, 2024), true, false}}) {
        SCOPED_TRACE(DateToStr(k.Resc));
        Tela.Resc.SetData(k.Resc);
        Tela.FGTSMesAnt.SetChecked(k.Antes);
        Ctrl->pFGTSMesAntFGTSDigi();
        EXPECT_EQ(Tela.FGTSMesAnt.Checked(), k.Depois);
    }
}

// The three months are counted back from the month before the termination. For May 2024 they are
// April, March and February, whether or not payrolls exist.
TEST_F(LancamentoRescisaoTest, UnemploymentInsuranceMonthsWalkBack) {
    Tela.Resc.SetData(D(15, 5, 2024));
    Ctrl->CarregarDadosNovosSD();
    EXPECT_EQ((std::vector<int>{Ctrl->FUltMes, Ctrl->FPenulMes, Ctrl->FAnteMes}), (std::vector<int>{4, 3, 2}));
    EXPECT_EQ((std::vector<int>{Ctrl->FUltMesOr, Ctrl->FPenulMesOr, Ctrl->FAnteMesOr}), (std::vector<int>{0, 0, 0}))
        << "no payroll rows: the three months before, salary 0 and origin 0";

    // March has no payroll: it gets salary 0 and origin 0, and the walk goes on with February.
    Script({"insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDMAIORREMFN) values (1, 1, 202405, 2100)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDMAIORREMFN) values (1, 1, 202404, 2000)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDMAIORREMFN) values (1, 1, 202402, 1800)"});
    // The second call must replace the values of the first. The May row of 2100 is stored to show
    // that the termination month itself is left out: the last salary is April's 2000.
    Ctrl->CarregarDadosNovosSD();
    EXPECT_EQ((std::vector<int>{Ctrl->FUltMes, Ctrl->FPenulMes, Ctrl->FAnteMes}), (std::vector<int>{4, 3, 2}));
    EXPECT_EQ(Ctrl->FUltSal, Currency(2000));
    EXPECT_EQ(Ctrl->FPenulSal, Currency());
    EXPECT_EQ(Ctrl->FAnteSal, Currency(1800));
    // Origin 1 marks a month whose salary came from a payroll row and 0 one without a row, so
    // March stands between two found months as 0.
    EXPECT_EQ((std::vector<int>{Ctrl->FUltMesOr, Ctrl->FPenulMesOr, Ctrl->FAnteMesOr}), (std::vector<int>{1, 0, 1}));
}
