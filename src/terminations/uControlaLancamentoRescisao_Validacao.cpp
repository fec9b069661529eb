// The termination entry controller's gate in front of every save: the derived dates completed,
// then a fixed chain of checks; and the password confirmation of deleting later calculations.
#include <memory>

#include "calc/uConsultaFolhasDBMGR.h"
#include "core/uUtil_RH.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uLogEvent.h"
#include "framework/uPackagesUtil.h"
#include "framework/uProcessoMirto.h"
#include "framework/uQevLink.h"
#include "framework/uString_QEV.h"
#include "framework/uDateTime_QEV.h"
#include "terminations/uControlaLancamentoRescisao_Interno.h"

namespace ondrel {

using namespace resc_lanc;

namespace {

bool RescValContem(const std::string& prTexto, const std::string& prParte) {
    return prTexto.find(prParte) != std::string::npos;
}

// A day 1 to 20 of December.
bool RescValAte20Dezembro(TDateTime prData) {
    // An empty date (Val 0) answers false, so it is treated like a date outside 1 to 20 December.
    return prData.Val != 0 && MonthOf(prData) == 12 && DayOf(prData) <= 20;
}

// A host form opened with parameter objects; an unregistered one is said, never waited for.
void RescValAbreForm(const std::string& prClasse, TComponent* prOwner, const std::vector<TObject*>& prParams) {
    // Only EClassNotFound is caught here and turned into a message; another failure while the form
    // loads reaches the caller.
    try {
        // The unique_ptr owns the form and destroys it when the try block ends. The parameter
        // objects live on the caller's stack, so they outlast the form and must not be handed over
        // as owned pointers.
        std::unique_ptr<TComponent> form(TPackagesUtil::CarregaFormParamsObj(prClasse, nullptr, prParams, 0, 0));
        (void)prOwner;
    } catch (const EClassNotFound&) {
        DlgErroOk("O formulário " + prClasse + " não está disponível.");
    }
}

}  // namespace

// Compares whole days, since Data cuts the time of day. A payment on the termination day itself
// passes, and so do two empty dates, because both count as zero; an empty payment date with a
// filled termination date fails.
bool TManutencaoRescisao::ValidaDataRescisaoEPagamento() {
    const TDateTime pg = Data(FCamposRescisao->FDataPgtoResc), resc = Data(FCamposRescisao->FDataRescisao);
    return pg.Val >= resc.Val;
}

// Builds the question shown before calculations are deleted. prCompAtualPosterior selects the
// middle sentence, and a value other than the two constants gives an empty string instead of a
// question. The text uses \r as line break and ^ as a display mark, which
// ValidaPermUsuIntegServLog strips from the list of calculations before logging it.
std::string TManutencaoRescisao::GetMsgFolhasPosteriores(const std::string& prTextFolhas, int prCompAtualPosterior,
                                                         TDateTime prDataResc) {
    std::string meio;
    if (prCompAtualPosterior == c_CompAtual)
        meio = ". Contudo, este colaborador possui cálculos de folha dentro da mesma referência desta data.";
    else if (prCompAtualPosterior == c_CompPosterior)
        meio = ". Contudo, este colaborador possui cálculos de folha em referências posteriores a essa data.";
    else
        return "";
    return "Aviso Importante!\r\rVocê está realizando uma rescisão com data em " + DataBR(prDataResc) + meio + "\r" +
           "\r" + "Cálculos identificados na referência:" + "\r" + prTextFolhas + "\r" + "\r" +
           "^Deseja excluir esses cálculos?" + "\r" +
           "Atenção: ^Essa ação é irreversível. Tem certeza de que deseja prosseguir com a exclusão?";
}

// Asks for a password and logs who agreed to the deletion. Nothing is deleted here: true only
// tells EstaTudoOk that the confirmation was given and recorded, and EstaTudoOk then sets the
// flags that carry the decision.
bool TManutencaoRescisao::ValidaPermUsuIntegServLog(const std::string& prTextMsg, int prCompCalc) {
    const std::string escopo =
        prCompCalc == c_CompAtual ? "na mesma competência da data da rescisão" : "posteriores à data da rescisão";
    std::string usuario;
    // A failed or cancelled confirmation leaves before the log object exists, so no entry is
    // written for it.
    if (!TUsuarioMGR::ShowSeguranca(FOwner, usuario, true, false)) return false;
    std::string tabela;
    // The log takes the caption of the owner form as its name; with an owner that is not a TForm
    // the name stays empty.
    if (TForm* f = dynamic_cast<TForm*>(FOwner)) tabela = f->Caption();
    std::unique_ptr<TLogEvent> log(new TLogEvent(nullptr, tabela));
    log->SetTipoAcao(logDelete);
    TStringList linhas;
    const std::string semCircunflexo = StringReplace(prTextMsg, "^", "", {rfReplaceAll});
    size_t ini = 0;
    // Cuts the list at each hyphen and puts the hyphen back in front of the piece. "-Folha
    // A\r-Folha B" gives an empty first piece, which is skipped, then "-Folha A\r" and "-Folha B".
    // The <= in the condition is fine for a text ending in a hyphen: ini then equals the size and
    // substr returns an empty string.
    while (ini <= semCircunflexo.size()) {
        const size_t fim = semCircunflexo.find('-', ini);
        const std::string peca = semCircunflexo.substr(ini, fim == std::string::npos ? std::string::npos : fim - ini);
        if (!peca.empty()) linhas.Add("-" + peca);
        if (fim == std::string::npos) break;
        ini = fim + 1;
    }
    // Inserted after the split, at index 0, so that the heading stands first and its own text is
    // not cut at hyphens.
    linhas.Insert(0, "** Exclusão de cálculos " + escopo + " confirmada por senha pelo usuário: " + usuario + " **");
    log->SetDadosPrincipais("BDCODEMP", Variant(FCodEmp));
    log->SetDadosPrincipais("BDCODCOL", Variant(FCodCol));
    log->AddAcao(linhas);
    log->Logger();
    log->InicializaVariaveis();
    return true;
}

// Returns true when the save may go on. The order of the steps matters: step 4 writes the derived
// dates into the edits and the later checks read them back from there. FSqlAux is one dataset
// reused by most steps, so values of a row must be read before the next CommandText replaces it.
// Import mode (importando) skips many of the checks, and FCalcGeral suppresses most of the dialogs
// while the refusals themselves mostly stay.
bool TManutencaoRescisao::EstaTudoOk(TDAOFactory* prDAO, bool prAjustarCampos, bool prMensagensAntesGravar,
                                     bool prAlteraDataRescisao, bool prDataRescisaoExit, bool prLoadResc,
                                     bool prLancCalc, bool prEstaSalvando) {
    (void)prEstaSalvando;
    TParManutencaoRescisao& c = *FCamposRescisao;
    const bool importando = EstaImportandoConcorrentes();
    // prDAO may be null; both state flags are then false and prLoadResc or prLancCalc decide in
    // their place further down.
    const bool emInsercao = prDAO && prDAO->State() == dsInsert;
    const bool emEdicao = prDAO && prDAO->State() == dsEdit;
    const std::string emp = IntToStr(FCodEmp), col = IntToStr(FCodCol);
    // The usual way to refuse: the OK button is disabled along with the false result. The early
    // exits for a missing code, setting or date return plain false and leave the button as it is.
    auto recusa = [&]() {
        Habilita(c.FBtnOk, false);
        return false;
    };
    // Tells whether the payment date may be overwritten: when the termination date has changed, or
    // when the payment edit is empty during an insert. Without a DAO, an empty edit counts only if
    // the call is not loading a termination. A payment date already filled in thus survives while
    // the termination date stays the same.
    auto condicaoPagamento = [&]() {
        return fAlterouDataRescisao() ||
               (!TemData(c.FDataPgtoResc) && (prDAO ? emInsercao : !prLoadResc));
    };

    // 1. The union link in force at the notification month.
    const int refNotif = AnoMes(Data(c.FDataNotificacao));
    const std::string doCol = " where d2.BDCODEMP = " + emp + " and d2.BDCODCOL = " + col;
    // Picks the latest link at or before the notification month, or the earliest link when none is
    // that old. With links of 202301 and 202306, a notification in May 2023 (202305) finds 202301,
    // while one in December 2022 falls back to 202301 as well. The result stays in FRHColVinc,
    // apart from FSqlAux, because step 12 reads it much later.
    FRHColVinc->CommandText(
        "select VINC.BDCODSINTRAB from KRH_EMP_TCOL_VINC VINC where VINC.BDCODEMP = " + emp +
            " and VINC.BDCODCOL = " + col + " and VINC.BDREFCOL = coalesce (" +
            "(select max(d2.bdrefcol) from KRH_EMP_TCOL_VINC d2 where d2.BDCODEMP = " + emp + " and d2.BDCODCOL = " +
            col + " and d2.bdrefcol <= " + IntToStr(refNotif) + "), " +
            "(select min(d1.bdrefcol) from KRH_EMP_TCOL_VINC d1 where d1.BDCODEMP = " + emp + " and d1.BDCODCOL = " +
            col + "))",
        0);
    (void)doCol;

    // 2. What the checks need.
    const int codigo = CodigoResc(c.FCodResc);
    if (codigo == 0 || !TemData(c.FDataNotificacao)) return false;
    // 3. The setting of the code.
    FPrepRescDAO->Select_Calc(codigo);
    // FPrepRescDAO has to stay on this code until the end of the method: steps 13, 14 and 18 read
    // further columns of the same row.
    if (FPrepRescDAO->IsEmpty()) return false;
    const int aviso = FPrepRescDAO->GetAVPREPRES();
    const int diasPag = FPrepRescDAO->GetDIASPAGPRES();
    const TDateTime notif = Data(c.FDataNotificacao);

    // 4. The derived dates.
    if (prAjustarCampos) {
        // Notice paid or deducted instead of worked: the termination falls on the notification day
        // and the notice starts on the day after. An import keeps the dates it brought.
        if (aviso == aprIndenizado || aviso == aprDescontado) {
            TDateTime w = notif;
            if (!importando) {
                if (prAlteraDataRescisao) PoeData(c.FDataRescisao, w);
                PoeData(c.FDataAvisoPrev, IncDay(w, 1));
            }
            // Reads the termination date back from the edit instead of reusing w, because the edit
            // may hold another date when this call was not allowed to change it. The termination
            // day counts as the first payment day, hence the minus one: 06/06/2024 with 10 days
            // gives 15/06, a Saturday, which AvancaDiaUtil moves to Monday 17/06 if that is no
            // holiday.
            w = IncDay(Data(c.FDataRescisao), diasPag - 1);
            // Gets the calendar date, before the move to a business day; swapping these two lines
            // would hand it a different date.
            AjustaDataPgtoGRRF(w);
            w = AvancaDiaUtil(w, FCodEmp);
            if (condicaoPagamento()) {
                RetornaDataPagamento(w);
                PoeData(c.FDataPgtoResc, w);
                PoeData(c.FDataHomologacao, w);
                // Stored only together with a new payment date, so it holds the termination date
                // from which that payment was derived.
                FDataRescisaoAnterior = Data(c.FDataRescisao);
            }
        } else {
            int trab = 0;
            if (c.FDiasTrabalhados) TryStrToInt(Trim(c.FDiasTrabalhados->Text()), trab);
            // Notice worked: the termination comes the worked days after the notification.
            // Notified on 03/06/2024 with 30 days, it falls on 03/07/2024.
            TDateTime w = IncDay(notif, trab);
            if (!importando && prAlteraDataRescisao) PoeData(c.FDataRescisao, w);
            // With no days worked the notice starts on the notification day itself, otherwise on
            // the next day.
            PoeData(c.FDataAvisoPrev, trab > 0 ? IncDay(notif, 1) : notif);
            const TDateTime resc = Data(c.FDataRescisao);
            w = resc;
            if (diasPag != 0) {
                // Here the count starts after the termination day, so nothing is subtracted:
                // 03/07/2024 plus 10 days is 13/07, a Saturday, and the payment moves to Monday
                // 15/07 unless that is a holiday.
                w = IncDay(w, diasPag);
                AjustaDataPgtoGRRF(w);
                if (w.Val != 0) w = AvancaDiaUtil(w, FCodEmp);
            } else {
                AjustaDataPgtoGRRF(resc);
                // With no payment days set, the payment is due on the termination date, moved
                // forward when that is not a business day. The comparison below keeps it from
                // falling before the termination.
                if (w.Val != 0) w = AvancaDiaUtil(w, FCodEmp);
                if (resc.Val > w.Val) w = resc;
            }
            if (condicaoPagamento()) {
                RetornaDataPagamento(w);
                PoeData(c.FDataPgtoResc, w);
                PoeData(c.FDataHomologacao, w);
                FDataRescisaoAnterior = Data(c.FDataRescisao);
            }
        }
        // A code without notice date went through the branch above, which filled the notice start.
        // Clearing it has to come last, and the empty date then makes step 10 skip its query.
        if (aviso == aprSem_Data && c.FDataAvisoPrev) c.FDataAvisoPrev->Clear();
    }

    // 5. The dates a save needs.
    const TDateTime resc = Data(c.FDataRescisao);
    // Leaves without a message, because the form may simply not be filled in yet.
    if (resc.Val == 0 || !TemData(c.FDataPgtoResc)) return false;
    bool resultado = true;

    // 6. Admission after the termination.
    if (FDataAdmissao.Val != 0 && FDataAdmissao.Val > resc.Val) {
        // Import and general calculation get no dialog, but the record is refused all the same. An
        // unknown admission date (zero) skips the check, and admission on the termination day
        // passes.
        if (!importando && !FCalcGeral) {
            InternalMessageDlgQEV("A data de rescisão informada é menor do que a data de admissão.\r\r^Data de admissão: " +
                                      DataBR(FDataAdmissao) + "\r" + "^Data de rescisão: " + c.FDataRescisao->Text(),
                                  mtInformation, {mbOK}, 0, true);
            Foca(c.FDataRescisao);
        }
        return recusa();
    }
    // 7. No acquisition period.
    if (!FTemIniPerAquis) {
        if (!FCalcGeral) {
            InternalMessageDlgQEV("Esse colaborador não possui data de início de período aquisitivo informado.",
                                  mtInformation, {mbOK}, 0, true);
            Foca(c.FDataRescisao);
        }
        return recusa();
    }
    // 8. Posting lock.
    if (FSqlAux->TemBloqueioDeLancamentos(FCodEmp, resc, kTelaRescisao, 2, 0)) {
        // The lock is tested with the termination date, which step 4 may just have changed, so
        // this check cannot move above the derived dates.
        InternalDlgInfOk(FSqlAux->GetMsgBloqueioFormulario(kTelaRescisao, resc, 0), 0, true);
        return false;
    }

    // Empties what was derived from the notification, which itself stays so that the user can
    // start again from it. The termination date is cleared only when this call was allowed to
    // change it, and FDiasAviso is reset to match the emptied day edits.
    auto limpaCampos = [&]() {
        if (prAlteraDataRescisao && c.FDataRescisao) c.FDataRescisao->Clear();
        for (TEdit_Date_Padrao_QEV* e : {c.FDataPgtoResc, c.FDataAvisoPrev, c.FProjecaoAvisoPrevio,
                                         c.FDataHomologacao, c.FDataDissidio, c.FDataGRRF})
            if (e) e->Clear();
        if (c.FSaldoFGTS) c.FSaldoFGTS->SetValor(Currency());
        if (c.FDiasTrabalhados) c.FDiasTrabalhados->Clear();
        if (c.FDiasIndenizados) c.FDiasIndenizados->Clear();
        FDiasAviso = 0;
    };
    // Anything but a preview counts as final. Vacations, leaves and reduction agreements stop only
    // a final termination, and only a final one is asked about later calculations; the admission,
    // lock, union and experience checks do not look at it.
    const bool final = FTipoRescisao != trcPrevia;
    // The procedures take their filters as quoted condition texts followed by the date. Company 1,
    // employee 25 and 15 June 2024 give 'BDCODEMP = 1', 'BDCODCOL = 25', '06/15/2024'.
    auto filtros = [&](TDateTime prData) {
        return QuotedStr("BDCODEMP = " + emp) + ", " + QuotedStr("BDCODCOL = " + col) + ", " + DataSQL(prData);
    };

    // 9. A vacation on the termination date.
    if (!importando) {
        FSqlAux->CommandText("select * from KRH_SP_DADOS_FERIAS_RESCISAO(" + filtros(resc) + ")", 0);
        if (!FSqlAux->IsEmpty() && final) {
            TSQLMGR& f = *FSqlAux;
            const TDateTime iniAq = DateOf(f.FN("BDINIPERAQUISFE").AsDateTime());
            const TDateTime fimAq = DateOf(f.FN("BDFIMPERAQUISFE").AsDateTime());
            // A null column becomes the zero date, which below means that there is no period of
            // leave, only days paid out.
            const TDateTime iniGozo = f.FN("BDINIPERGOZOFE").IsNull() ? TDateTime() : DateOf(f.FN("BDINIPERGOZOFE").AsDateTime());
            const TDateTime fimGozo = f.FN("BDFIMPERGOZOFE").IsNull() ? TDateTime() : DateOf(f.FN("BDFIMPERGOZOFE").AsDateTime());
            // The reference is year times 100 plus month: 202407 is shown as 07/2024. Zero leaves
            // the text empty.
            const int refAbono = f.FN("BDREFPAGABOFE").AsInteger();
            const std::string compAbono = refAbono ? TString_QEV::GetStrZero(refAbono % 100, 2) + "/" +
                                                         IntToStr(refAbono / 100)
                                                   : "";
            if (!FCalcGeral) {
                std::string msg;
                // Three cases: no leave period, a termination after the leave has ended, and a
                // termination up to its last day. With a leave ending on 20/07, a termination on
                // 25/07 reports only the paid-out days, while one on 20/07 reports the vacation.
                if (iniGozo.Val == 0)
                    msg = "Esse colaborador possui abono pecuniário agendado:\r\r          ^Período aquisitivo: " +
                          DataBR(iniAq) + " até " + DataBR(fimAq) + "     " + "\r" + "^Competência abono pecuniário: " +
                          compAbono;
                else if (resc.Val > fimGozo.Val)
                    msg = "Esse colaborador possui abono pecuniário agendado:\r\r          ^Período aquisitivo: " +
                          DataBR(iniAq) + " até " + DataBR(fimAq) + "     " + "\r" + "             ^Período de gozo: " +
                          DataBR(iniGozo) + " até " + DataBR(fimGozo) + "     " + "\r" +
                          "^Competência abono pecuniário: " + compAbono;
                else
                    msg = "Esse colaborador possui férias agendadas:\r\r^Período aquisitivo: " + DataBR(iniAq) + " até " +
                          DataBR(fimAq) + "     " + "\r" + "   ^Período de gozo: " + DataBR(iniGozo) + " até " +
                          DataBR(fimGozo) + "     ";
                InternalMessageDlgQEV(msg, mtInformation, {mbOK}, 0, true);
                Foca(c.FDataNotificacao);
            } else {
                // A general calculation collects its problems in FInconsistencia instead of
                // stopping at a dialog, so the text has to name the company and the employee
                // itself.
                const std::string cab =
                    "Empresa: " + emp + ". Colaborador: " + col + " - " + GetNomeColaborador() + ". ";
                std::string msg;
                if (iniGozo.Val == 0 || resc.Val > fimGozo.Val) {
                    msg = cab + "Esse colaborador possui abono pecuniário agendado: " + "Período aquisitivo: " +
                          DataBR(iniAq) + " até " + DataBR(fimAq) + ". ";
                    if (iniGozo.Val != 0) msg += "Período de gozo: " + DataBR(iniGozo) + " até " + DataBR(fimGozo) + ". ";
                    msg += "Competência abono pecuniário: " + compAbono;
                } else {
                    msg = cab + "Esse colaborador possui férias agendadas: " + "Período aquisitivo: " + DataBR(iniAq) +
                          " até " + DataBR(fimAq) + ". " + "Período de gozo: " + DataBR(iniGozo) + " até " +
                          DataBR(fimGozo) + ".";
                }
                FInconsistencia->Add_Atencao(msg);
            }
            limpaCampos();
            return recusa();
        }
    }
    // 10. A vacation during the notice.
    const TDateTime inicioAviso = Data(c.FDataAvisoPrev);
    // Uses the notice start as step 4 left it. The final test sits in this condition, so a preview
    // does not even run the query.
    if (!importando && inicioAviso.Val != 0 && final) {
        FSqlAux->CommandText("select * from KRH_SP_DADOS_FERIAS_RESCISAO(" + filtros(inicioAviso) + ")", 0);
        if (!FSqlAux->IsEmpty()) {
            TSQLMGR& f = *FSqlAux;
            const TDateTime iniGozo = f.FN("BDINIPERGOZOFE").IsNull() ? TDateTime() : DateOf(f.FN("BDINIPERGOZOFE").AsDateTime());
            const TDateTime fimGozo = f.FN("BDFIMPERGOZOFE").IsNull() ? TDateTime() : DateOf(f.FN("BDFIMPERGOZOFE").AsDateTime());
            if (!FCalcGeral) {
                if (iniGozo.Val != 0 && inicioAviso.Val <= fimGozo.Val)
                    InternalMessageDlgQEV(
                        "O colaborador não pode estar em férias enquanto estiver no aviso prévio:\r\r^Período aquisitivo: " +
                            DataBR(DateOf(f.FN("BDINIPERAQUISFE").AsDateTime())) + " até " +
                            DataBR(DateOf(f.FN("BDFIMPERAQUISFE").AsDateTime())) + "     " + "\r" +
                            "   ^Período de gozo: " + DataBR(iniGozo) + " até " + DataBR(fimGozo) + "     ",
                        mtInformation, {mbOK}, 0, true);
                Foca(c.FDataNotificacao);
            }
            limpaCampos();
            return recusa();
        }
    }
    // 11. A leave on the termination date.
    if (!importando) {
        FSqlAux->CommandText("select * from KRH_SP_DADOS_SITUACAO_RESCISAO(" + filtros(resc) + ")", 0);
        if (!FSqlAux->IsEmpty()) {
            TSQLMGR& s = *FSqlAux;
            // The start of the leave falls back to BDDATAINISEFIP when BDDATAINISIT is null.
            const TDateTime ini = s.FN("BDDATAINISIT").IsNull() ? DateOf(s.FN("BDDATAINISEFIP").AsDateTime())
                                                                : DateOf(s.FN("BDDATAINISIT").AsDateTime());
            // Flags such as this one come as text, so they are trimmed and put in upper case
            // before the comparison with TRUE. A suspended contract gets its own question; other
            // leaves get a plain message.
            if (UpperCase(Trim(s.FN("BDSUSPMP").AsString())) == "TRUE") {
                if (final) {
                    const int r = InternalMessageDlgQEV(
                        "^O colaborador possui processo ^Suspensão temporário do contrato de trabalho na data "
                        "informada. \r^A notificação do aviso prévio somente poderá ser  efetuada após o término da "
                        "suspensão ou deverá ser restabelecido o contrato de trabalho no dia anterior à data de "
                        "rescisão.\r^Deseja restabelecer o contrato de trabalho?",
                        mtConfirmation, {mbYes, mbNo}, 0, true);
                    if (r == mrYes) {
                        TString_QEV e(nullptr, emp), co(nullptr, col), sit(nullptr, s.FN("BDCODSIT").AsString());
                        TDateTime_QEV sefip(nullptr), inicio(nullptr);
                        sefip.SetData(DateOf(s.FN("BDDATAINISEFIP").AsDateTime()).Val);
                        inicio.SetData(ini.Val);
                        // Hands over company, employee, situation code and both start dates, in
                        // this order. The save is refused whichever answer was given, so after
                        // restoring the contract the user has to save again and pass the checks
                        // anew.
                        RescValAbreForm("TfrLancamentoSituacaoColaborador", FOwner, {&e, &co, &sit, &sefip, &inicio});
                    } else {
                        Foca(c.FDataRescisao);
                    }
                    return recusa();
                }
            } else {
                // A null end date means a leave that is still open, and the message says so
                // instead of showing a date.
                const bool semFim = s.FN("BDDATAFIMSIT").IsNull();
                if (final && !FCalcGeral) {
                    const std::string periodo =
                        semFim ? "^Período: " + DataBR(ini) + " sem data final de situação"
                               : "^Período: " + DataBR(ini) + " até " + DataBR(DateOf(s.FN("BDDATAFIMSIT").AsDateTime()));
                    InternalMessageDlgQEV("Esse colaborador encontra-^se em situação (afastado) nesta data.\r\r^Motivo: " +
                                              s.FN("BDCODSIT").AsString() + "-" + s.FN("BDDESCSIT").AsString() + "\r" +
                                              periodo,
                                          mtInformation, {mbOK}, 0, true);
                    Foca(c.FDataRescisao);
                }
                // A preview goes on in spite of the leave. A final termination is refused even in
                // a general calculation, where no message was shown.
                if (final) return recusa();
            }
        }
    }
    // 12. The union.
    FSqlAux->CommandText(
        "select COL.BDCONTRCOL, CLASS.BDGRUPOCLA from KRH_EMP_TCOLCON COL left outer join VW_KRH_EMP_TCOLCON_VINC CLA "
        "on (COL.BDCODEMP = CLA.BDCODEMP and COL.BDCODCOL = CLA.BDCODCOL) left outer join KRH_BASE_TCLASSE CLASS on "
        "(CLASS.BDCODCLA = CLA.BDCODCLA) where COL.BDCODEMP = " +
            emp + " and COL.BDCODCOL = " + col,
        0);
    // Employees with this contract type and class group may have no union; both values must match,
    // and a missing row does not exempt.
    const bool semSindicatoOk = !FSqlAux->IsEmpty() && FSqlAux->FN("BDCONTRCOL").AsInteger() == 1 &&
                                FSqlAux->FN("BDGRUPOCLA").AsInteger() == 12;
    // A lambda because it is evaluated twice: now, and again after the import branch has updated
    // the links and reread them.
    auto semSindicato = [&]() { return FRHColVinc->IsEmpty() || FRHColVinc->FN("BDCODSINTRAB").AsInteger() == 0; };
    if (!semSindicatoOk && semSindicato()) {
        if (!importando) {
            if (!FCalcGeral) {
                InternalMessageDlgQEV("Esse colaborador não possui sindicato cadastrado.", mtInformation, {mbOK}, 0,
                                      true);
                Foca(c.FDataRescisao);
            }
            return recusa();
        }
        FSqlAux->CommandText(
            "select sind.bdcodsintrab from krh_base_tsindtrab sind where sind.bddescsintrab = 'Sindicato Importação'", 0);
        // An import assigns a stand-by union found by its description. Without that record the
        // exception ends this call at once instead of returning false.
        if (FSqlAux->IsEmpty())
            throw Exception(
                "Importação finalizada! Sindicato importação não foi encontrado. Você deve, obrigatoriamente, importar o "
                "script de sindicato dos colaboradores!");
        // The command text is put together from the current FSqlAux row before the call replaces
        // it. The update has no BDREFCOL condition, so it sets the union on all links of the
        // employee, not just the one in force. The second argument is 1 here, against 0 for the
        // selects.
        FSqlAux->CommandText("update KRH_EMP_TCOL_VINC set bdCODSINTRAB=" + FSqlAux->FN("bdcodsintrab").AsString() +
                                 " where bdCODEMP=" + emp + " and bdCODCOL=" + col,
                             1);
        // FRHColVinc still holds the row read before the update, so its own query is run again to
        // see the new union.
        FRHColVinc->CommandText(FRHColVinc->GetCommandText(), 0);
        // Still true when the employee has no link at all, since the update then had no row to
        // change.
        if (semSindicato()) throw Exception("erro interno #1071");
    }
    // 13. The experience contract.
    if (!importando) {
        const int saque = FPrepRescDAO->GetCODSAQUE();
        if (saque == 400 || saque == 3) {
            // The end of the second term takes precedence; the first counts only when there is no
            // second.
            const TDateTime fimExp = FDataFimPrazo2.Val != 0 ? FDataFimPrazo2 : FDataFimPrazo1;
            // The last day of the term still passes. A general calculation asks nothing and goes
            // on with the same code.
            if (fimExp.Val != 0 && resc.Val > fimExp.Val && !FCalcGeral) {
                if (InternalMessageDlgQEV("O prazo de experiência desse colaborador já terminou (" + DataBR(fimExp) + ")" +
                                              "\r" + "\r" + "^Deseja continuar a rescisão com o mesmo código?",
                                          mtConfirmation, {mbYes, mbNo}, 0, true) != mrYes) {
                    Foca(c.FCodResc);
                    return recusa();
                }
            }
        }
    }
    // 14. Messages before saving.
    bool seguePosteriores = false;
    if (!importando && prMensagensAntesGravar) {
        if (!FCalcGeral && !TProcessoMirto::IsServiceMirto() && FDataNascimento.Val != 0) {
            // Age is taken on the termination date, not today. From 18 on there is a reminder only
            // at exactly 18 with FSexo 1; below 18 the signature notice appears, with the military
            // service added when FSexo is 1 and the company ends the contract. None of these
            // messages stops the save.
            const int idade = fQtdAnos(FDataNascimento, resc);
            if (idade > 17) {
                if (FSexo == 1 && idade == 18)
                    DlgInfOk("Colaborador com 18 anos, verifique se já houve dispensa do serviço militar.");
            } else if (FSexo == 1 && FPrepRescDAO->GetINIPRES() == iprEmpresa) {
                DlgInfOk(
                    "Colaborador menor de 18 anos, é necessário ter a assinatura do responsável nos documentos "
                    "demissionais.\r\rVerifique se já houve dispensa do serviço militar.");
            } else {
                DlgInfOk(
                    "Colaborador menor de 18 anos, é necessário ter a assinatura do responsável nos documentos "
                    "demissionais.");
            }
        }
        // Set only inside this block, so an import, a call without prMensagensAntesGravar or a
        // preview skips steps 15 and 16 altogether.
        seguePosteriores = final;
    }
    // 15. Later payroll calculations.
    bool pula15 = !seguePosteriores;
    bool pulaPerguntasPosteriores = false;
    if (!pula15) {
        std::string texto;
        // Once the deletion has been agreed to, both flags are set and the query is skipped. The
        // text stays empty and so the question is not repeated.
        if (!(FOkAlerta && FExcluiPosteriores))
            FDAOConsFolhas->Select_Verifica_FolhasPosteriores("BDCODEMP = " + emp, "BDCODCOL = " + col, resc, texto,
                                                              false, true, false);
        const TDateTime pg = Data(c.FDataPgtoResc);
        if (!texto.empty() && RescValContem(texto, "-13º salário: ") && !RescValContem(texto, "Adiantamento")) {
            if (RescValContem(texto, "Folha normal/tomador")) {
                // A payment on 10 December keeps the 13th salary in the list. One on 21 December,
                // or in another month, makes the text start at the payroll heading, provided both
                // markers are found; otherwise the full text is kept.
                if (!RescValAte20Dezembro(pg)) {
                    const size_t ini = texto.find("-^Folha normal/tomador:");
                    const size_t fimBloco = texto.find("\r\r");
                    if (ini != std::string::npos && fimBloco != std::string::npos && fimBloco >= 1)
                        texto = texto.substr(ini, fimBloco - 1);
                }
            } else if (!RescValAte20Dezembro(pg)) {
                // Only a 13th salary: no later-payroll question, but the reduction and disability
                // checks below still apply.
                pulaPerguntasPosteriores = true;
            }
        }
        if (!pulaPerguntasPosteriores && !FCalcGeral && !texto.empty()) {
            const std::string pergunta = GetMsgFolhasPosteriores(texto, c_CompPosterior, resc);
            const std::string recusaMsg =
                "Não será possível seguir com o lançamento sem a exclusão dos cálculos com competências posteriores à "
                "data da rescisão.";
            // In this case a "no" does not refuse the save: it only sets FExluiAd13 to false and
            // the checks go on. A "yes" whose password is not confirmed does refuse it.
            if (FDAOConsFolhas->FSomenteAd13) {
                bool segue = true;
                if (!FOkAlerta &&
                    InternalMessageDlgQEV(pergunta, mtConfirmation, {mbYes, mbNo}, 0, true) != mrYes) {
                    FExluiAd13 = false;
                    segue = false;
                }
                if (segue) {
                    if (!ValidaPermUsuIntegServLog(texto, c_CompPosterior)) {
                        DlgInfOk(recusaMsg);
                        Foca(c.FDataRescisao);
                        return recusa();
                    }
                    // The three flags record an agreed deletion. FOkAlerta and FExcluiPosteriores
                    // together are also what silences the question on the next call.
                    FExluiAd13 = FOkAlerta = FExcluiPosteriores = true;
                }
            } else if (emEdicao || emInsercao || prLancCalc) {
                bool sim = FOkAlerta && FExcluiPosteriores;
                if (!sim) sim = InternalMessageDlgQEV(pergunta, mtConfirmation, {mbYes, mbNo}, mrNo, true) == mrYes;
                if (!sim) {
                    // What a "no" means depends on the list. Without a 13th salary the save is
                    // refused with a message; with a 13th salary and normal payroll it is refused
                    // without one; with a 13th salary but no normal payroll it goes on and
                    // FExluiAd13 stays false.
                    if (!RescValContem(texto, "-13º salário: ")) {
                        Foca(c.FDataRescisao);
                        FOkAlerta = true;
                        // FOkAlerta alone marks a question answered with "no". As the query is
                        // skipped only when both flags are set, the calculations are looked up
                        // again at the next attempt.
                        FExcluiPosteriores = false;
                        DlgInfOk(recusaMsg);
                        return recusa();
                    }
                    FExluiAd13 = false;
                    if (RescValContem(texto, "Folha normal/tomador")) {
                        Habilita(c.FBtnOk, false);
                        Foca(c.FDataRescisao);
                        FOkAlerta = true;
                        FExcluiPosteriores = false;
                        return false;
                    }
                } else {
                    if (!ValidaPermUsuIntegServLog(texto, c_CompPosterior)) {
                        DlgInfOk(recusaMsg);
                        Foca(c.FDataRescisao);
                        return recusa();
                    }
                    FExluiAd13 = FOkAlerta = FExcluiPosteriores = true;
                }
            }
        }
        // 16. Calculations within the termination month.
        if (resultado && !pulaPerguntasPosteriores) {
            std::string textoMes;
            // Asked once: the flag is set after either answer, and from then on neither the query
            // nor the question runs again.
            if (!FOkAlertaCalcMesAtual)
                FDAOConsFolhas->Select_Verifica_FolhasPosteriores("BDCODEMP = " + emp, "BDCODCOL = " + col, resc,
                                                                  textoMes, false, true, true);
            if (!FCalcGeral && (emEdicao || emInsercao || prLancCalc) && !textoMes.empty() && !FOkAlertaCalcMesAtual) {
                if (InternalMessageDlgQEV(GetMsgFolhasPosteriores(textoMes, c_CompAtual, resc), mtConfirmation,
                                          {mbYes, mbNo}, mrNo, true) != mrYes) {
                    FOkAlertaCalcMesAtual = true;
                } else {
                    // A rejected password does not stop the save here; it only leaves
                    // FIncluiMesAtual false, and the calculations of the month are then not marked
                    // as confirmed.
                    FIncluiMesAtual = ValidaPermUsuIntegServLog(textoMes, c_CompAtual);
                    FOkAlertaCalcMesAtual = true;
                }
            }
        }
    }

    // 17. A running reduction or suspension agreement.
    FSqlAux->CommandText(" select first 1 *  from KRH_EMP_TREDUCAOCOL RED  where RED.BDCODEMP = " + emp + " and " +
                             " RED.BDCODCOL = " + col + " and " + " RED.BDDATAINIREDSAL >= " + QuotedStr("04/01/2020") +
                             " and " + DataSQL(resc) + " <= RED.BDDATAFIMREDSAL " +
                             "order by RED.BDCODEMP, RED.BDCODCOL, RED.BDDATAINIREDSAL desc ",
                         0);
    // The query brings one row, the agreement with the latest start. Its literal 04/01/2020 is 1
    // April, as SQL dates here are written month first.
    const bool temReducao = !FSqlAux->IsEmpty();
    if (temReducao && final && !FCalcGeral) {
        TSQLMGR& r = *FSqlAux;
        const int resp = InternalMessageDlgQEV(
            "^O colaborador possui processo de ^Redução de jornada de trabalho e salário na data informada.\r^A "
            "notificação de rescisão somente poderá ser  efetuada após o término da redução de jornada ou deverá ser "
            "restabelecido o contrato de trabalho no dia anterior à data de rescisão.\r^Deseja restabelecer o contrato "
            "de trabalho?",
            mtConfirmation, {mbYes, mbNo}, 0, true);
        if (resp == mrYes) {
            // Copies the agreement from the current row into an object for the form. It must be
            // filled before FSqlAux runs another query, and it lives on the stack until the form
            // has been destroyed.
            TReducao red;
            red.SetEmpresa(FCodEmp);
            red.SetColaborador(FCodCol);
            red.SetDataIniRedSal(DateOf(r.FN("BDDATAINIREDSAL").AsDateTime()));
            red.SetDataFimRedSal(r.FN("BDDATAFIMREDSAL").IsNull() ? TDateTime()
                                                                  : DateOf(r.FN("BDDATAFIMREDSAL").AsDateTime()));
            red.SetCodMAS(r.FN("BDCODMAS").AsInteger());
            red.SetPercRedSal(r.FN("BDPERCREDSAL").AsCurrency());
            red.SetIsRedSal(UpperCase(Trim(r.FN("BDREDSAL").AsString())) == "TRUE");
            red.SetIsRedJor(UpperCase(Trim(r.FN("BDREDJOR").AsString())) == "TRUE");
            red.SetMesRedSal(r.FN("BDMESREDSAL").AsCurrency());
            red.SetSemRedSal(r.FN("BDSEMREDSAL").AsCurrency());
            red.SetDiaRedSal(r.FN("BDDIAREDSAL").AsCurrency());
            RescValAbreForm("TfrProcessoReducaoSalarial", FOwner, {&red});
        } else {
            Foca(c.FCodResc);
        }
        // Both answers refuse the save: the termination can be tried again only once the agreement
        // no longer covers its date.
        return recusa();
    }
    // 18. A disabled employee during the 2020 calamity.
    const int iniciativa = FPrepRescDAO->GetINIPRES();
    // Applies to terminations by the company or by agreement whose JCPRES is not TRUE, and only
    // when the caller passes prDataRescisaoExit. Both limits are included: 5 July 2020 passes
    // without the question, 6 July and 31 December do not.
    if ((iniciativa == iprEmpresa || iniciativa == iprAcordo) && UpperCase(Trim(FPrepRescDAO->GetJCPRES())) != "TRUE" &&
        resc.Val >= EncodeDate(2020, 7, 6).Val && resc.Val <= EncodeDate(2020, 12, 31).Val && prDataRescisaoExit) {
        // Takes the latest fiscal record up to the termination month. A null quota flag is
        // replaced by a text that does not match TRUE, and an employee without a record is not
        // asked about.
        FSqlAux->CommandText(" select first 1 FIS.BDCODEMP, FIS.BDCODCOL, FIS.BDREFCOL, coalesce(FIS.BDCOTADEF," +
                                 QuotedStr("FAlSE") + ") BDCOTADEF" + " from KRH_EMP_TCOLCON_FIS FIS " +
                                 " where FIS.BDCODEMP = " + emp + " and " + " FIS.BDCODCOL = " + col + " and " +
                                 " FIS.BDREFCOL <= " + IntToStr(AnoMes(resc)) + " order by FIS.BDREFCOL desc ",
                             0);
        if (!FSqlAux->IsEmpty() && UpperCase(Trim(FSqlAux->FN("BDCOTADEF").AsString())) == "TRUE") {
            if (InternalMessageDlgQEV(
                    "^Este colaborador não pode ter a dispensa sem justa causa. \r^O inciso ^V do art.17 da ^Lei "
                    "14.020/2020, dispõe que a dispensa sem justa causa do empregado pessoa com deficiência será vedada "
                    "durante o estado de calamidade pública.\r^Tem certeza que deseja continuar?",
                    mtConfirmation, {mbYes, mbNo}, 0, true) == mrYes) {
                // The decision to continue is kept twice, in the controller and in the parameter
                // object, and both must be set together.
                FMsgCotaDeficiencia = true;
                c.FMsgCotaDeficiencia = true;
            } else {
                Foca(c.FCodResc);
                return recusa();
            }
        }
    }
    // Each refusal above has already returned, so reaching this line means that the save may go
    // on.
    return resultado;
}

}  // namespace ondrel
