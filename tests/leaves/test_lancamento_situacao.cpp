// The leave entry controller: its controls, loading a leave in both layouts, the certificate split
// of a medical document, the waiting days and their 60-day recurrence, the stability end, the
// full check, and a save or delete that replaces the leave, its suspension pay item and the
// vacation it interrupts together or not at all.
#include <gtest/gtest.h>

#include "framework/uObjectDAO.h"
#include "leaves/LancamentoSituacaoFixture.h"
#include "leaves/uPrepSitDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

// This controller is built directly instead of through the fixture's Cria, so none of the screen's
// edits are attached to it. CarregaSituacao has to check its controls before touching them: it
// returns false and names all the missing ones in a single error dialog rather than failing at the
// first.
TEST_F(LancamentoSituacaoTest, MissingControlsAreNamedAndNothingLoads) {
    TManutencaoSituacao ctrl(nullptr);
    EXPECT_FALSE(ctrl.CarregaSituacao(true));
    ASSERT_EQ(Dialogos().size(), 1u);
    EXPECT_EQ(Dialogos()[0],
              "A(s) seguite(s) configuração(ões) está(ão) faltando:\r\rEdit código de situação\rEdit código da "
              "doença\rEdit código do médico\rEdit código do sindicato\rEdit data inicial Sefip\rEdit data inicial "
              "situação\rEdit dias situação\rEdit data final situação\rEdit data da perícia\rEdit data do parto\rEdit "
              "número do benefícioEdit estabilidade atéTipo de acidente de trânsitoÔnus da remuneração");
    EXPECT_EQ(DialogosRegistrados()[0].Tipo, mtError);
    // IsNovoLancamento tells which layout is in use, not whether the leave is new: it is false
    // here and after a plain Cria, and true after Cria(true).
    EXPECT_FALSE(ctrl.IsNovoLancamento());
}

TEST_F(LancamentoSituacaoTest, LoadingByDateAndByCompetenceInTheBasicLayout) {
    // Dates in the scripts are written month/day/year, while DateToStr and the dialogs show
    // day/month/year. So '06/03/2024' here is the D(3, 6, 2024) of the edits. The stored 23 days
    // count both ends: 18/06 to 30/06 is 13 and 01/07 to 10/07 is 10.
    Script({Situacao(1, 1, "06/03/2024", 10, "06/18/2024", "07/10/2024",
                     ", BDCODDOE, BDCODMED, BDDIASSIT, BDOBSERVACAO, BDTIPOACID, BDCOVID19, BDCODEVTINICIO",
                     ", 0, 4, 23, 'Gripe', 2, 'FALSE', 77")});
    TManutencaoSituacao& c = Cria();
    EXPECT_FALSE(c.IsNovoLancamento());
    // By date: nothing starts on 04/06; the edits stay as typed.
    Tela.IniSefip.SetData(D(4, 6, 2024));
    // Code 99 is a marker: no leave starts on 04/06, so the load must return false without writing
    // to any edit, and the marker has to survive.
    Tela.CodSit.Vale(99);
    EXPECT_FALSE(c.CarregaSituacao(true));
    EXPECT_EQ(Tela.CodSit.ValorInteger(), 99);
    // By competence: the leave active in June, with its code and start.
    Tela.CodDoe.Vale(3);
    // The disease edit and its caption are filled with stale values first. Otherwise the checks
    // below could not tell a load that clears them from one that skips them.
    Tela.PnDoe.SetCaption("Antiga");
    ASSERT_TRUE(c.CarregaSituacao(false));
    EXPECT_EQ(Tela.CodSit.ValorInteger(), 10);
    EXPECT_EQ(Tela.PnSit.Caption(), "Tipo 10");
    EXPECT_EQ(DateToStr(Tela.IniSefip.GetData()), "03/06/2024");
    EXPECT_EQ(DateToStr(Tela.IniSit.GetData()), "18/06/2024");
    EXPECT_EQ(DateToStr(Tela.FimSit.GetData()), "10/07/2024");
    EXPECT_EQ(Tela.DiasSit.ValorInteger(), 23);
    EXPECT_FALSE(Tela.CodDoe.ValorInformado());   // a stored 0 clears the edit and its description
    EXPECT_EQ(Tela.PnDoe.Caption(), "");
    EXPECT_EQ(Tela.CodMed.ValorInteger(), 4);
    EXPECT_EQ(Tela.TipoAcidente.ItemIndex(), 2);
    EXPECT_EQ(Tela.Observacao.Text(), "Gripe");
    EXPECT_EQ(c.GetCodEvtInicio(), 77);
    // "FALSE" loads the box unticked; group 1 from 19/03/2020 enables it anyway.
    EXPECT_FALSE(Tela.Covid.Checked());
    EXPECT_TRUE(Tela.Covid.Enabled());
    // The childbirth date is enabled for a maternity code only, and code 10 belongs to group 1, so
    // loading it leaves Parto disabled.
    EXPECT_FALSE(Tela.Parto.Enabled());
}

TEST_F(LancamentoSituacaoTest, LoadingTheSplitLayoutReadsTheDocument) {
    // The row holds one 20-day document cut in two consecutive periods: a certificate of 15 days
    // from 03/06 to 17/06, then a leave of 5 days from 18/06 to 22/06. BDCODSITAUX keeps the
    // document's code next to the internal one in BDCODSIT.
    Script({Situacao(1, 1, "06/03/2024", 10, "06/18/2024", "06/22/2024",
                     ", BDCODSITAUX, BDDIASDOCUMENTO, BDDATAINIATESTADOAUX, BDDIASATESTADOAUX, BDDATAFIMATESTADOAUX, "
                     "BDDATAINIAFASTAUX, BDDIASAFASTAUX, BDDATAFIMAFASTAUX, BDBENEFDEFERIDO, BDDIASSIT",
                     ", 10, 20, '06/03/2024', 15, '06/17/2024', '06/18/2024', 5, '06/22/2024', 'TRUE', 5")});
    TManutencaoSituacao& c = Cria(true);
    EXPECT_TRUE(c.IsNovoLancamento());
    EXPECT_EQ(Tela.Grid.DataSource() != nullptr, true);
    Tela.IniSefip.SetData(D(3, 6, 2024));
    Tela.CodSit.Vale(10);
    ASSERT_TRUE(c.CarregaSituacao(true));
    EXPECT_EQ(Tela.CodSitAux.ValorInteger(), 10);
    EXPECT_EQ(Tela.DiasDoc.ValorInteger(), 20);
    EXPECT_EQ(Tela.DiasAtestAux.ValorInteger(), 15);
    EXPECT_EQ(DateToStr(Tela.FimAtest.GetData()), "17/06/2024");
    EXPECT_EQ(Tela.DiasAfastAux.ValorInteger(), 5);
    EXPECT_TRUE(Tela.BenefDeferido.Checked());
    // The stored fields follow the document.
    EXPECT_EQ(Tela.DiasAtestado.ValorInteger(), 20);
    EXPECT_EQ(DateToStr(Tela.IniSit.GetData()), "18/06/2024");
    c.Clear();
    EXPECT_FALSE(Tela.CodSitAux.ValorInformado());
    EXPECT_FALSE(Tela.BenefDeferido.Checked());
    // An empty date edit reads as a TDateTime whose Val is 0, and the tests here use that to tell
    // "no date" from a real one.
    EXPECT_FALSE(Tela.IniSefip.GetData().Val != 0);
}

// The certificate takes at most the first 15 days and the leave the rest. With both ends counted,
// 20 days from 03/06 give a certificate ending on 03/06 + 15 - 1 = 17/06 and 5 days from 18/06. A
// 10-day document fits in the certificate, so the leave part stays empty and UpdateCodSitInterno
// turns code 10 into 11. Code 10 remains only when some days go past the certificate.
TEST_F(LancamentoSituacaoTest, AGroupOneDocumentSplitsIntoCertificateAndLeave) {
    struct Caso {
        int Documento;
        int Atestado;
        const char* FimAtestado;
        int Afast;
        const char* IniAfast;
        int Codigo;
    } casos[] = {{10, 10, "12/06/2024", 0, "", 11}, {20, 15, "17/06/2024", 5, "18/06/2024", 10}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.Documento);
        TManutencaoSituacao& c = Cria(true);
        Tela.CodSitAux.Vale(10);
        Tela.IniSefip.SetData(D(3, 6, 2024));
        Tela.DiasDoc.Vale(k.Documento);
        c.DiasDocumentoExit();
        EXPECT_EQ(DateToStr(Tela.IniAtest.GetData()), "03/06/2024");
        EXPECT_EQ(Tela.DiasAtestAux.ValorInteger(), k.Atestado);
        EXPECT_EQ(DateToStr(Tela.FimAtest.GetData()), k.FimAtestado);
        EXPECT_EQ(Tela.DiasAfastAux.ValorInteger(), k.Afast);
        EXPECT_EQ(Tela.IniAfast.GetData().Val != 0 ? DateToStr(Tela.IniAfast.GetData()) : "", k.IniAfast);
        c.UpdateCodSitInterno();
        EXPECT_EQ(Tela.CodSit.ValorInteger(), k.Codigo);
        // The edits live in the fixture's Tela, not in the controller that Cria returns. They are
        // cleared by hand so that the second document does not start from dates and days
        // calculated for the first.
        for (TEdit* e : std::initializer_list<TEdit*>{&Tela.CodSitAux, &Tela.IniSefip, &Tela.DiasDoc, &Tela.IniAtest,
                                                      &Tela.DiasAtestAux, &Tela.FimAtest, &Tela.IniAfast,
                                                      &Tela.DiasAfastAux, &Tela.FimAfast, &Tela.CodSit})
            e->Clear();
    }
}

// The waiting period is 15 days, so a leave declared on 01/06 starts on 16/06. It is skipped when
// the same disease had a leave ending up to 60 days earlier: from 02/04 to 01/06 is exactly 60
// days and the start stays at 01/06, from 01/04 it is 61 and the start moves again. The last case
// has a recent leave, but without a disease code nothing can be matched to it.
TEST_F(LancamentoSituacaoTest, WaitingDaysAndTheirSixtyDayRecurrence) {
    Script({"insert into KRH_BASE_TDOENCAS (BDCODDOE, BDCODTCID, BDDESCDOE) values (7, 'J11', 'Gripe')"});
    struct Caso {
        const char* Nome;
        const char* FimAnterior;   // an earlier leave of disease 7, code 10 (empty: none)
        int Doenca;
        const char* Inicio;
    } casos[] = {{"no earlier leave: waiting days added", "", 7, "16/06/2024"},
                 {"same disease ending 60 days before: no waiting days", "04/02/2024", 7, "01/06/2024"},
                 {"ending 61 days before: waiting days again", "04/01/2024", 7, "16/06/2024"},
                 {"no disease code: the waiting days always count", "05/20/2024", 0, "16/06/2024"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.Nome);
        // A leave kept from the turn before could count as a recurrence and remove the waiting
        // days from a case that expects them.
        Script({"delete from KRH_EMP_TSITCOL"});
        if (*k.FimAnterior)
            Script({Situacao(1, 1, "01/02/2024", 10, "01/02/2024", k.FimAnterior, ", BDCODDOE", ", 7")});
        TManutencaoSituacao& c = Cria();
        Tela.CodSit.Vale(10);
        Tela.CodDoe.Clear();
        if (k.Doenca) Tela.CodDoe.Vale(k.Doenca);
        // The disease is settled before the date is validated, because DataIniSefipValidar works
        // out IniSit from the disease as well as from the date.
        c.CodDoeExit();
        Tela.IniSefip.SetData(D(1, 6, 2024));
        EXPECT_TRUE(c.DataIniSefipValidar());
        EXPECT_EQ(DateToStr(Tela.IniSit.GetData()), k.Inicio);
        // Reason 3 (work accident): accident type and disease enabled, the union not.
        EXPECT_TRUE(Tela.TipoAcidente.Enabled());
        EXPECT_TRUE(Tela.CodDoe.Enabled());
        EXPECT_FALSE(Tela.CodSinTrab.Enabled());
    }
}

// The rules belong to union 5 and are picked by the leave's group: 30 days for group 1, 60 for the
// maternity group. Sickness counts from the end, 30/06 + 30 = 30/07. Maternity counts its first
// day, so 01/06 + 59 is also 30/07, and a childbirth on 05/06 replaces the start and gives 05/06 +
// 59 = 03/08. Code 20 matches neither rule and leaves the date empty.
TEST_F(LancamentoSituacaoTest, StabilityCountsFromTheStartForMaternityAndFromTheEndOtherwise) {
    Script({"insert into KRH_BASE_TPREPESTAB (BDCODSINTRAB, BDTIPOETB, BDGRUPOSITETB, BDDIASETB) values (5, 0, 1, 30)",
            "insert into KRH_BASE_TPREPESTAB (BDCODSINTRAB, BDTIPOETB, BDGRUPOSITETB, BDDIASETB) values (5, 0, 0, 60)"});
    struct Caso {
        const char* Nome;
        int Codigo;
        TDateTime Parto;
        const char* Estab;
    } casos[] = {{"sickness: end + 30", 10, TDateTime(), "30/07/2024"},
                 {"maternity: start + 60 - 1", 30, TDateTime(), "30/07/2024"},
                 {"maternity with childbirth: childbirth + 60 - 1", 30, D(5, 6, 2024), "03/08/2024"},
                 {"unpaid licence: no rule", 20, TDateTime(), ""}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.Nome);
        TManutencaoSituacao& c = Cria();
        Tela.CodSit.Vale(k.Codigo);
        Tela.Estab.Clear();
        Tela.Parto.Clear();
        if (k.Parto.Val) Tela.Parto.SetData(k.Parto);
        Tela.IniSit.SetData(D(1, 6, 2024));
        Tela.FimSit.SetData(D(30, 6, 2024));
        c.pSetaDataEstabilidade();
        EXPECT_EQ(Tela.Estab.GetData().Val ? DateToStr(Tela.Estab.GetData()) : "", k.Estab);
    }
    // An empty end clears the stability.
    Tela.FimSit.Clear();
    // Ctrl is the fixture's pointer to the controller made by the last Cria; the reference c ended
    // with the loop.
    Ctrl->pSetaDataEstabilidade();
    EXPECT_EQ(Tela.Estab.GetData().Val, 0);
}

// Both ends of a stored leave belong to it, so a new one may start on 21/05 after an end on 20/05.
// With ApenasInicio only the new start is tested: 01/04 lies outside 01/05 to 20/05, so the same
// period that is refused in full is accepted. A stored leave with the same start counts as the one
// being edited, even though its code is 20 and the screen has 10.
TEST_F(LancamentoSituacaoTest, OverlapsWithOtherLeaves) {
    struct Caso {
        const char* Nome;
        const char* Existente;   // start - end (end empty: open)
        const char* FimExistente;
        TDateTime Ini, Fim;
        bool ApenasInicio;
        const char* Mensagem;   // empty: accepted
    } casos[] = {
        {"inside an open leave", "05/01/2024", "", D(10, 5, 2024), D(20, 5, 2024), false,
         "Já existe uma situação lançada para esse colaborador:\r20 - Tipo 20\r^De: 01/05/2024 até: sem data final"},
        {"inside a closed leave", "05/01/2024", "05/20/2024", D(10, 5, 2024), TDateTime(), false,
         "Já existe uma situação lançada para esse colaborador:\r20 - Tipo 20\r^De: 01/05/2024 até: 20/05/2024"},
        {"the day after a closed leave", "05/01/2024", "05/20/2024", D(21, 5, 2024), TDateTime(), false, ""},
        {"before an open leave, ending before it", "05/01/2024", "", D(1, 4, 2024), D(15, 4, 2024), false, ""},
        {"around a closed leave", "05/01/2024", "05/20/2024", D(1, 4, 2024), D(10, 5, 2024), false,
         "Já existe uma situação lançada para esse colaborador:\r20 - Tipo 20\r^De: 01/05/2024 até: 20/05/2024"},
        {"around a closed leave, start only", "05/01/2024", "05/20/2024", D(1, 4, 2024), D(10, 5, 2024), true, ""},
        {"the same start: the leave being edited", "05/01/2024", "", D(1, 5, 2024), TDateTime(), false, ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.Nome);
        Script({"delete from KRH_EMP_TSITCOL", Situacao(1, 1, k.Existente, 20, k.Existente, k.FimExistente)});
        TManutencaoSituacao& c = Cria();
        Tela.CodSit.Vale(10);
        Tela.IniSefip.SetData(k.Ini);
        Tela.IniSit.SetData(k.Ini);
        Tela.FimSit.Clear();
        Tela.DiasSit.Clear();
        // The end and the days are filled together, since days without an end are refused by
        // another check of EstaTudoOk. The count includes both ends: 10/05 to 20/05 is 20 - 10 + 1
        // = 11 days.
        if (k.Fim.Val) {
            Tela.FimSit.SetData(k.Fim);
            Tela.DiasSit.Vale(int(k.Fim.Val - k.Ini.Val) + 1);
        }
        LimpaDialogosRegistrados();
        const bool ok = c.EstaTudoOk(k.ApenasInicio, 0);
        EXPECT_EQ(ok, std::string(k.Mensagem).empty());
        // EstaTudoOk also sets the OK button, so its state has to agree with the returned value in
        // refused and accepted cases alike.
        EXPECT_EQ(Tela.Ok.Enabled(), ok);
        if (*k.Mensagem) {
            // The assertion stops the test before an empty list is indexed. Only the first dialog
            // is compared, because the checks go on after a failure and may add messages of their
            // own.
            ASSERT_FALSE(Dialogos().empty());
            EXPECT_EQ(Dialogos()[0], k.Mensagem);
        } else {
            EXPECT_TRUE(Dialogos().empty());
        }
    }
}

// The termination day itself is still allowed. With a termination on 31/05, a leave declared on
// 01/06 is refused and one declared on 31/05 passes without a dialog.
TEST_F(LancamentoSituacaoTest, ATerminatedEmployeeTakesLeavesUpToTheTerminationDay) {
    Script({"insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 1, 2, "
            "'05/31/2024')"});
    TManutencaoSituacao& c = Cria();
    Tela.CodSit.Vale(10);
    Tela.IniSefip.SetData(D(1, 6, 2024));
    EXPECT_FALSE(c.EstaTudoOk(false, 0));
    EXPECT_EQ(Dialogos(), (std::vector<std::string>{"Este colaborador/contribuinte já foi desligado da empresa (31/05/2024)!"}));
    LimpaDialogosRegistrados();
    Tela.IniSefip.SetData(D(31, 5, 2024));
    Tela.IniSit.SetData(D(31, 5, 2024));
    EXPECT_TRUE(c.EstaTudoOk(false, 0));
    EXPECT_TRUE(Dialogos().empty());
}

TEST_F(LancamentoSituacaoTest, LaterChecksRunAfterAFailure) {
    // Unpaid licence without a remark and with days but no end: both messages in one call.
    TManutencaoSituacao& c = Cria();
    Tela.CodSit.Vale(20);
    Tela.IniSefip.SetData(D(1, 6, 2024));
    Tela.IniSit.SetData(D(1, 6, 2024));
    Tela.DiasSit.Vale(5);
    ASSERT_TRUE(c.PrepSitDAO()->GetSituacaoCol(20, D(1, 6, 2024)));
    // EstaTudoOk does not stop at its first failure: the missing end and the missing remark are
    // both reported, in the order in which they are checked. A new check placed between them would
    // change the expected list.
    EXPECT_FALSE(c.EstaTudoOk(false, 0));
    EXPECT_EQ(Dialogos(),
              (std::vector<std::string>{
                  "Quando há dias em situação, a data final da situação deve ser informada!",
                  "Quando o motivo de situação for licença não remunerada ou sem vencimentos, o campo ^Observação deve "
                  "ser informado para justificar o afastamento!"}));
    // A suspension starting 31/03/2020.
    LimpaDialogosRegistrados();
    Tela.CodSit.Vale(40);
    // The 5 days typed above are removed because, with no end date, they would bring back the
    // first message and break the count of one dialog.
    Tela.DiasSit.Clear();
    Tela.IniSefip.SetData(D(31, 3, 2020));
    Tela.IniSit.SetData(D(31, 3, 2020));
    Tela.Observacao.SetText("Acordo");
    // The second argument is now 40, the same code as in CodSit, where the earlier calls passed 0.
    // The lower limit for a suspension applies here and includes its own day: 31/03/2020 is
    // refused with a warning and 01/04/2020 passes.
    EXPECT_FALSE(c.EstaTudoOk(false, 40));
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto, "Data inicial não pode ser anterior a 01/04/2020");
    EXPECT_EQ(DialogosRegistrados()[0].Tipo, mtWarning);
    LimpaDialogosRegistrados();
    Tela.IniSefip.SetData(D(1, 4, 2020));
    Tela.IniSit.SetData(D(1, 4, 2020));
    EXPECT_TRUE(c.EstaTudoOk(false, 40));
}

TEST_F(LancamentoSituacaoTest, ALockedDateAndAnUnknownCode) {
    // The lock is found by company, by the name of the form and by a range of dates, and 03/06
    // falls within 01/06 to 30/06.
    Script({"insert into TBLOQUEIO_LANCAMENTOS (BDCODBLOQ, BDCODEMP, BDFORMULARIO, BDDATAINI, BDDATAFIM) values (1, 1, "
            "'frLancamentoSituacaoColaborador', '06/01/2024', '06/30/2024')"});
    TManutencaoSituacao& c = Cria();
    Tela.CodSit.Vale(10);
    Tela.IniSefip.SetData(D(3, 6, 2024));
    EXPECT_FALSE(c.EstaTudoOk(false, 0));
    ASSERT_EQ(Dialogos().size(), 1u);
    // The match begins at the comma, so the test does not depend on what the message says before
    // it.
    EXPECT_NE(Dialogos()[0].find(", você não tem permissão para fazer lançamento de situação para esta data: 03/06/2024 "
                                 "Verifique o bloqueio de lançamento de situação."),
              std::string::npos);
    // An unknown code is no maternity group: the childbirth date stays disabled.
    Script({"delete from TBLOQUEIO_LANCAMENTOS"});
    Tela.CodSit.Vale(999);
    // A date is typed first so that the check can show that CodSitValidar empties the edit as well
    // as disabling it. A childbirth date left in a disabled edit could otherwise still enter the
    // stability calculation.
    Tela.Parto.SetData(D(1, 6, 2024));
    c.CodSitValidar();
    EXPECT_FALSE(Tela.Parto.Enabled());
    EXPECT_EQ(Tela.Parto.GetData().Val, 0);
    Tela.CodSit.Vale(30);
    c.CodSitValidar();
    EXPECT_TRUE(Tela.Parto.Enabled());
}

TEST_F(LancamentoSituacaoTest, QuestionsOfTheHost) {
    // The stored code is compared without its surrounding spaces and as a whole: ' U071 ' is
    // accepted, while the shorter 'U07', a null code and disease 4, which has no row, all give
    // false.
    Script({"insert into KRH_BASE_TDOENCAS (BDCODDOE, BDCODTCID) values (1, ' U071 ')",
            "insert into KRH_BASE_TDOENCAS (BDCODDOE, BDCODTCID) values (2, null)",
            "insert into KRH_BASE_TDOENCAS (BDCODDOE, BDCODTCID) values (3, 'U07')"});
    TManutencaoSituacao& c = Cria();
    EXPECT_TRUE(c.ValidaCID(1));
    EXPECT_FALSE(c.ValidaCID(2));
    EXPECT_FALSE(c.ValidaCID(3));
    EXPECT_FALSE(c.ValidaCID(4));
    Tela.IniSefip.SetData(D(3, 6, 2024));
    EXPECT_FALSE(c.TemVerbaSuspensao());
    // The suspension pay item is tied to the leave by its start, stored as separate year, month
    // and day. The row 2024, 6, 3 matches the 03/06/2024 in IniSefip. The same controller answers
    // differently once the row exists, so the answer is not kept from the first call.
    Script({"insert into KRHF_EMP_TVSCOL (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, BDDIAINIVSCOL) "
            "values (1, 1, 371, 2024, 6, 3)"});
    EXPECT_TRUE(c.TemVerbaSuspensao());
}

TEST_F(LancamentoSituacaoTest, SaveWritesTheColumnsThenUploadsAndLogs) {
    TManutencaoSituacao& c = Cria();
    Tela.CodSit.Vale(10);
    Tela.CodDoe.Vale(7);
    Tela.IniSefip.SetData(D(3, 6, 2024));
    Tela.IniSit.SetData(D(18, 6, 2024));
    Tela.FimSit.SetData(D(30, 6, 2024));
    Tela.DiasSit.Vale(13);
    Tela.DiasAtestado.Vale(15);
    Tela.TipoAcidente.SetItemIndex(1);
    // Index 0 is a real choice, not an empty one, and must reach the insert as BDINFONUSREMUN 0.
    Tela.Onus.SetItemIndex(0);
    Tela.Observacao.SetText("O'Neil");
    Tela.Beneficio.SetText("  123  ");
    Tela.Covid.SetChecked(true);
    c.Grava();
    // The leave's insert is the last statement of the script. Controls left empty, such as the
    // doctor and the childbirth date, have no column in it. The quote in the remark is doubled for
    // the statement and read back as a single one, and the benefit number loses its outer spaces.
    EXPECT_EQ(c.GetScriptGravado().back(),
              "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDCODSIT, BDDATAINISEFIP, BDDIASATESTADO, BDDATAINISIT, "
              "BDCODDOE, BDTIPOACID, BDOBSERVACAO, BDINFONUSREMUN, BDDATAFIMSIT, BDDIASSIT, BDNBENEFICIOSIT, "
              "BDCOVID19) values (1, 1, 10, '06/03/2024', 15, '06/18/2024', 7, 1, 'O''Neil', 0, '06/30/2024', 13, "
              "'123', 'TRUE')");
    EXPECT_EQ(Texto("select BDOBSERVACAO from KRH_EMP_TSITCOL"), "O'Neil");
    EXPECT_EQ(Texto("select BDNBENEFICIOSIT from KRH_EMP_TSITCOL"), "123");
    // The web product: the reason, then the leave (no earlier version: nothing to delete there).
    TSQLMGRDoPool q;
    q->CommandText("select BDCODTIPO, BDOPERACAO, BDORIGEM, BDFILTRO from KRH_KALVO_FILA order by BDCODFILA", 0);
    std::vector<std::string> fila;
    for (q->First(); !q->Eof(); q->Next())
        fila.push_back(q->FN("BDCODTIPO").AsString() + "/" + q->FN("BDOPERACAO").AsString() + "/" +
                       q->FN("BDORIGEM").AsString() + "/" + q->FN("BDFILTRO").AsString());
    EXPECT_EQ(fila, (std::vector<std::string>{
                        "12/0/Lançamento de afastamento/ PS.BDCODSIT = 10",
                        "54/0/Lançamento de afastamento/SIT.BDCODEMP = 1 AND SIT.BDCODCOL = 1 AND SIT.BDCODSIT = 10 "
                        "AND SIT.BDDATAINISEFIP = '06/03/2024'"}));
    // A deletion entry, then an insertion entry.
    q->CommandText("select BDTIPOACAO from TLOG_EVENTO where BDTABELA = 'KRH_EMP_TSITCOL' order by BDCODLOG", 0);
    std::vector<int> acoes;
    for (q->First(); !q->Eof(); q->Next()) acoes.push_back(q->FN("BDTIPOACAO").AsInteger());
    // Action 2 is the deletion and 0 the insertion. Grava replaces the leave by deleting and
    // inserting, so both entries are logged even when there was no earlier leave to remove.
    EXPECT_EQ(acoes, (std::vector<int>{2, 0}));
}

// The code must be a number before it goes into a statement. Used as it stands, this text would
// turn a condition on the code into one that is true for every row. Grava and Exclui both return
// with no script and no queue entry, and the stored leave, which has the same start date, is still
// there.
TEST_F(LancamentoSituacaoTest, ACodeThatIsNoNumberSavesAndDeletesNothing) {
    Script({Situacao(1, 1, "06/03/2024", 10, "06/03/2024", "06/10/2024")});
    TManutencaoSituacao& c = Cria();
    Tela.CodSit.SetText("10 or 1=1");
    Tela.IniSefip.SetData(D(3, 6, 2024));
    c.Grava();
    c.Exclui();
    EXPECT_TRUE(c.GetScriptGravado().empty());
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TSITCOL"), 1);
    EXPECT_EQ(Valor("select count(*) from KRH_KALVO_FILA"), 0);
}

// The vacation of 30 days runs from 01/06 to 30/06 and the leave takes 10/06 to 15/06. The first
// segment keeps 01/06 to 09/06, 9 days, and 9/30 of the 100 paid, which is 30. The other 21 days
// begin on 16/06, after the leave, and so end on 06/07 with the remaining 70.
TEST_F(LancamentoSituacaoTest, ASaveDuringAVacationSplitsIt) {
    Script({"insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDFIMPERAQUISFE, BDCODFE, BDINIPERGOZOFE, "
            "BDFIMPERGOZOFE, BDQTDGOZOFE, BDSALDOINIFE, BDLIQUIDO) values (1, 1, '01/01/2023', '12/31/2023', 1, "
            "'06/01/2024', '06/30/2024', 30, 30, 100)"});
    TManutencaoSituacao& c = Cria();
    Tela.CodSit.Vale(10);
    Tela.IniSefip.SetData(D(10, 6, 2024));
    EXPECT_TRUE(c.DataIniSefipValidar());
    EXPECT_EQ(Dialogos(), (std::vector<std::string>{
                              "Esse colaborador possui férias agendadas:\r\r^Período aquisitivo: 01/01/2023 até "
                              "31/12/2023     \r   ^Período de gozo: 01/06/2024 até 30/06/2024     \r\r^Deseja "
                              "continuar e lançar uma situação para interromper as férias?"}));
    EXPECT_TRUE(c.EstaEmFerias());
    Tela.IniSit.SetData(D(10, 6, 2024));
    Tela.FimSit.SetData(D(15, 6, 2024));
    Tela.DiasSit.Vale(6);
    c.Grava();
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TFERIAS"), 2);
    EXPECT_EQ(Valor("select BDLIQUIDO from KRH_EMP_TFERIAS where BDCODFE = 1"), 30);
    EXPECT_EQ(Texto("select BDFIMPERGOZOFE from KRH_EMP_TFERIAS where BDCODFE = 2"), "06/07/2024");
    EXPECT_EQ(Valor("select count(*) from TLOG_EVENTO where BDTABELA = 'KRH_EMP_TFERIAS'"), 1);
    // Saving the leave again (its start now between the segments) keeps the split.
    Tela.Observacao.SetText("Revisto");
    EXPECT_TRUE(c.DataIniSefipValidar());
    // The start 10/06 now lies after the first segment's end on 09/06 and before the second's
    // start on 16/06, so no vacation is found. Grava still has to recognise the split it made: the
    // sum of 100 below shows that the amount was not divided a second time.
    EXPECT_FALSE(c.EstaEmFerias());
    c.Grava();
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TFERIAS"), 2);
    EXPECT_EQ(Texto("select BDFIMPERGOZOFE from KRH_EMP_TFERIAS where BDCODFE = 2"), "06/07/2024");
    EXPECT_EQ(Valor("select sum(BDLIQUIDO) from KRH_EMP_TFERIAS"), 100);
    // Deleting it joins the vacation again.
    c.Exclui();
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TFERIAS"), 1);
    EXPECT_EQ(Texto("select BDFIMPERGOZOFE from KRH_EMP_TFERIAS"), "30/06/2024");
    // A code that does not interrupt a vacation is refused while the vacation runs (the leave's own
    // start now lies between the segments).
    Tela.CodSit.Vale(50);
    // The deletion has joined the vacation again as 01/06 to 30/06, so 20/06 falls inside it. The
    // date is validated before the code, because the refusal depends on a vacation running on that
    // date.
    Tela.IniSefip.SetData(D(20, 6, 2024));
    EXPECT_TRUE(c.DataIniSefipValidar());
    // DataIniSefipValidar has just asked its question about the vacation again. It is dropped so
    // that the list below holds the refusal alone.
    LimpaDialogosRegistrados();
    EXPECT_FALSE(c.CodSitValidar());
    EXPECT_EQ(Dialogos(), (std::vector<std::string>{"O código de situação informado não interrompe o gozo de férias."}));
}

TEST_F(LancamentoSituacaoTest, AFailedSaveLeavesEverythingAsItWas) {
    // A failure in the leave's own statements, in the web product's queue or in the log, all of them
    // written before the one commit: nothing of the save stays, the queue and the log included.
    struct Falha {
        const char* Nome;
        const char* Script;    // a failing statement appended to the leave's own
        const char* Tabela;    // or a table whose insert fails
    };
    const Falha falhas[] = {
        {"a statement of the leave", "insert into TABELA_QUE_NAO_EXISTE (X) values (1)", nullptr},
        {"the web product's queue", "", "KRH_KALVO_FILA"},
        {"the event log", "", "TLOG_EVENTO"},
    };
    for (const Falha& f : falhas) {
        SCOPED_TRACE(f.Nome);
        Script({"delete from KRH_EMP_TSITCOL", "delete from KRHF_EMP_TVSCOL", "delete from KRH_EMP_TFERIAS",
                "delete from TLOG_EVENTO", "delete from KRH_KALVO_FILA"});
        // A suspension leave 10-15/06 that split the vacation, with its pay item 371.
        Script({Situacao(1, 1, "06/10/2024", 40, "06/10/2024", "06/15/2024"),
                "insert into KRHF_EMP_TVSCOL (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, "
                "BDDIAINIVSCOL) values (1, 1, 371, 2024, 6, 10)",
                "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDINIPERGOZOFE, "
                "BDFIMPERGOZOFE, BDQTDGOZOFE, BDINIGOZORECIBOFE, BDFIMGOZORECIBOFE, BDQTDGOZORECIBOFE) values (1, 1, "
                "'01/01/2023', 1, '06/01/2024', '06/09/2024', 9, '06/01/2024', '06/30/2024', 30)",
                "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDINIPERGOZOFE, "
                "BDFIMPERGOZOFE, BDQTDGOZOFE, BDINIGOZORECIBOFE, BDFIMGOZORECIBOFE, BDQTDGOZORECIBOFE) values (1, 1, "
                "'01/01/2023', 2, '06/16/2024', '07/06/2024', 21, '06/01/2024', '06/30/2024', 30)"});
        if (f.Tabela) {
            // The trigger names the exception, so the exception is created first and, below,
            // dropped last: the engine does not drop an object that another one still uses.
            Script({"create exception E_TESTE_FALHA 'falha forçada'"});
            Script({std::string("create trigger TRG_TESTE_FALHA for ") + f.Tabela +
                    " before insert as begin exception E_TESTE_FALHA; end"});
        }
        TManutencaoSituacao& c = Cria();
        Tela.CodSit.Vale(40);
        Tela.IniSefip.SetData(D(10, 6, 2024));
        Tela.IniSit.SetData(D(10, 6, 2024));
        Tela.FimSit.SetData(D(20, 6, 2024));
        Tela.DiasSit.Vale(11);
        c.FScriptFalhaTeste = f.Script;
        // This is a non-fatal check on purpose: if nothing is thrown, the test still goes on to
        // drop the trigger, which would otherwise make every later insert into that table fail.
        EXPECT_THROW(c.Grava(), Exception);
        if (f.Tabela) {
            Script({"drop trigger TRG_TESTE_FALHA"});
            Script({"drop exception E_TESTE_FALHA"});
        }
        // The old leave's deletion came first in the script, and it is undone with the rest.
        EXPECT_EQ(c.GetScriptGravado().front().rfind("delete from KRH_EMP_TSITCOL", 0), 0u);
        EXPECT_EQ(Texto("select BDDATAFIMSIT from KRH_EMP_TSITCOL"), "15/06/2024");
        EXPECT_EQ(Valor("select count(*) from KRHF_EMP_TVSCOL"), 1);
        EXPECT_EQ(Valor("select count(*) from KRH_EMP_TFERIAS"), 2);
        EXPECT_EQ(Texto("select BDFIMPERGOZOFE from KRH_EMP_TFERIAS where BDCODFE = 2"), "06/07/2024");
        EXPECT_EQ(Valor("select count(*) from TLOG_EVENTO"), 0);
        EXPECT_EQ(Valor("select count(*) from KRH_KALVO_FILA"), 0);
    }
    // The same save without a failure has its rows, its queue and its logs.
    Cria();
    Tela.CodSit.Vale(40);
    Tela.IniSefip.SetData(D(10, 6, 2024));
    Tela.IniSit.SetData(D(10, 6, 2024));
    Tela.FimSit.SetData(D(20, 6, 2024));
    Tela.DiasSit.Vale(11);
    Ctrl->Grava();
    EXPECT_EQ(Texto("select BDDATAFIMSIT from KRH_EMP_TSITCOL"), "20/06/2024");
    EXPECT_GE(Valor("select count(*) from TLOG_EVENTO where BDTABELA = 'KRH_EMP_TSITCOL'"), 2);
    // Replacing a stored leave can also queue its deletion, so only the entries of operation 0,
    // the insertion, are counted.
    EXPECT_EQ(Valor("select count(*) from KRH_KALVO_FILA where BDENDPOINT = 'json_afastamento.php' and BDOPERACAO = 0"), 1);
}

// Both suspensions use pay item 371 for the same employee, and only the start date tells their
// rows apart. Deleting the leave of 10/06 must take the row 2024, 6, 10 and leave the one of
// 01/08.
TEST_F(LancamentoSituacaoTest, DeletingOneSuspensionKeepsTheOthersPayItem) {
    Script({Situacao(1, 1, "06/10/2024", 40, "06/10/2024", "06/15/2024"),
            Situacao(1, 1, "08/01/2024", 40, "08/01/2024", "08/31/2024"),
            "insert into KRHF_EMP_TVSCOL (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, BDDIAINIVSCOL) "
            "values (1, 1, 371, 2024, 6, 10)",
            "insert into KRHF_EMP_TVSCOL (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, BDDIAINIVSCOL) "
            "values (1, 1, 371, 2024, 8, 1)"});
    TManutencaoSituacao& c = Cria();
    Tela.CodSit.Vale(40);
    Tela.IniSefip.SetData(D(10, 6, 2024));
    c.Exclui();
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TSITCOL"), 1);
    EXPECT_EQ(Valor("select count(*) from KRHF_EMP_TVSCOL"), 1);
    EXPECT_EQ(Valor("select BDMESINIVSCOL from KRHF_EMP_TVSCOL"), 8);
    EXPECT_EQ(Valor("select count(*) from TLOG_EVENTO where BDTABELA = 'KRH_EMP_TSITCOL' and BDTIPOACAO = 2"), 1);
    // The deletion looks for the code in both columns because the split layout may store another
    // code in BDCODSIT, as when 10 becomes 11, and keep the document's own in BDCODSITAUX.
    EXPECT_EQ(Texto("select BDFILTRO from KRH_KALVO_FILA where BDOPERACAO = 1"),
              "SIT.BDCODEMP = 1 AND SIT.BDCODCOL = 1 AND ((SIT.BDCODSIT = 40) OR (SIT.BDCODSITAUX = 40)) AND "
              "SIT.BDDATAINISEFIP = '06/10/2024'");
}

TEST_F(LancamentoSituacaoTest, AfterTheStartDateAnExistingLeaveIsLoaded) {
    Script({Situacao(1, 1, "06/03/2024", 10, "06/18/2024", "06/30/2024", ", BDDIASSIT", ", 13")});
    TManutencaoSituacao& c = Cria();
    Tela.CodSit.Vale(10);
    Tela.IniSefip.SetData(D(3, 6, 2024));
    c.VerificaSeEstaLancandoNovaSituacao();
    EXPECT_TRUE(c.ExisteSit());
    EXPECT_EQ(DateToStr(Tela.FimSit.GetData()), "30/06/2024");
    // No leave starts on 01/08, so the controller goes back to a new entry without a dialog. The
    // end date loaded for the June leave must be emptied, or it would be saved with the new one.
    Tela.IniSefip.SetData(D(1, 8, 2024));
    LimpaDialogosRegistrados();
    c.VerificaSeEstaLancandoNovaSituacao();
    EXPECT_EQ(Dialogos(), std::vector<std::string>{});
    EXPECT_FALSE(c.ExisteSit());
    EXPECT_EQ(Tela.FimSit.GetData().Val, 0);
}

// Each refused case gives exactly one dialog. The first and fourth cases differ only in the days:
// a start without an end is reported as a badly filled period when there are 5 days, and as a
// missing end date when there are none. For the benefit it is the end that counts, and 07/06/2020
// comes before 01/11/2020.
TEST_F(LancamentoSituacaoTest, TheSplitLayoutChecksItsPeriodsFirst) {
    struct Caso {
        const char* Nome;
        TDateTime IniAtest, FimAtest;
        int DiasAtest;
        TDateTime IniAfast, FimAfast;
        int DiasAfast;
        bool Beneficio;
        const char* Mensagem;   // empty: accepted
    } casos[] = {
        {"certificate days without its end", D(3, 6, 2024), TDateTime(), 5, TDateTime(), TDateTime(), 0, false,
         "Período de atestado preenchido incorretamente!"},
        {"certificate ending before it starts", D(3, 6, 2024), D(1, 6, 2024), 5, TDateTime(), TDateTime(), 0, false,
         "Data inicial não deve ser maior que a data final."},
        {"leave days without its end", D(3, 6, 2024), D(7, 6, 2024), 5, D(8, 6, 2024), TDateTime(), 3, false,
         "Período de afastamento preenchido incorretamente!"},
        {"certificate start without its end", D(3, 6, 2024), TDateTime(), 0, TDateTime(), TDateTime(), 0, false,
         "Data final do atestado deve ser preenchida."},
        {"benefit granted before 01/11/2020", D(3, 6, 2020), D(7, 6, 2020), 5, TDateTime(), TDateTime(), 0, true,
         "O benefício deferido somente poderá ser marcado em afastamento com data final a partir de 01/11/2020."},
        {"a whole certificate", D(3, 6, 2024), D(7, 6, 2024), 5, TDateTime(), TDateTime(), 0, true, ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.Nome);
        TManutencaoSituacao& c = Cria(true);
        for (TEdit* e : std::initializer_list<TEdit*>{&Tela.IniAtest, &Tela.FimAtest, &Tela.DiasAtestAux, &Tela.IniAfast,
                                                      &Tela.FimAfast, &Tela.DiasAfastAux, &Tela.DiasDoc})
            e->Clear();
        Tela.CodSitAux.Vale(10);
        // The declared start and the certificate's start are the same day, as DiasDocumentoExit
        // sets them. The document's days are filled below as the sum of both parts, so that only
        // the fault named by the case is left to report.
        Tela.IniSefip.SetData(k.IniAtest);
        Tela.IniAtest.SetData(k.IniAtest);
        if (k.FimAtest.Val) Tela.FimAtest.SetData(k.FimAtest);
        if (k.DiasAtest) Tela.DiasAtestAux.Vale(k.DiasAtest);
        if (k.IniAfast.Val) Tela.IniAfast.SetData(k.IniAfast);
        if (k.FimAfast.Val) Tela.FimAfast.SetData(k.FimAfast);
        if (k.DiasAfast) Tela.DiasAfastAux.Vale(k.DiasAfast);
        Tela.DiasDoc.Vale(k.DiasAtest + k.DiasAfast);
        Tela.BenefDeferido.SetChecked(k.Beneficio);
        LimpaDialogosRegistrados();
        EXPECT_EQ(c.EstaTudoOk(false, 0), std::string(k.Mensagem).empty());
        if (*k.Mensagem)
            EXPECT_EQ(Dialogos(), std::vector<std::string>{k.Mensagem});
        else
            EXPECT_EQ(Tela.CodSit.ValorInteger(), 11);   // the whole document in the waiting days
    }
}
