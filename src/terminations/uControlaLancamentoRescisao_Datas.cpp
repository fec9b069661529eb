// The termination entry controller's notice days, notice projection, payment dates (before and
// after the labour reform of 11/11/2017), the FGTS guide's date and the weekly-rest box.
#include <memory>

#include "calc/uEmpCalc.h"
#include "core/uUtil_RH.h"
#include "framework/uProcessoMirto.h"
#include "framework/uQevLink.h"
#include "parser/uParserRH.h"
#include "terminations/uControlaLancamentoRescisao_Interno.h"
#include "terminations/uRegistroRescisaoSuperior.h"
#include "terminations/uRescisaoDBMGR.h"

namespace ondrel {

using namespace resc_lanc;

namespace {

// The first day of the newer payment and guide rules. A termination dated strictly before it takes
// the older branch; one on 11/11/2017 itself already takes the newer one.
const TDateTime kRescDatasReforma = EncodeDate(2017, 11, 11);

}  // namespace

// ------------------------------------------------------------------------------ notice context

TClassDiasAvisoResciao::TClassDiasAvisoResciao(TComponent* prOwner, int prEmp, int prCol, int prRef,
                                               const std::string& prDataIni, const std::string& prDataFim)
    : TRHCOLAB_CONTR(prOwner, "dmRHEmpresaConsulta", "tbColCon_RH", "KRH_EMP_TCOLCON", dtFireBird, tpTable, ""),
      FDonoParser(prOwner) {
    AjustaRescisaoAoTipo();
    TTabelasCalculo tab;
    TParCalculo par;
    par.wFiltraRescisoes = 1;
    par.wFiltraTransferencias = par.wFiltraFerias = par.wFiltraSituacoes = par.wFiltra13Salario =
        par.wFiltraFolhaNormal = 0;
    par.wRecalcula = true;
    par.wCompSomenteAdmissao = true;
    // Called from the constructor, so the object is already loaded when the caller receives it.
    // During construction the virtual call stops at this class's own override, and one in a
    // further subclass would not be reached.
    Select_Calc(prOwner, prRef, "BDCODEMP = " + IntToStr(prEmp), "BDCODCOL = " + IntToStr(prCol), "", "", "", "",
                &tab, &par, prDataIni, prDataFim, false, false, nullptr, -1);
}

// CalculaDiasTrabInd casts the context's parser to this type to ask for the notice days; with
// another type the cast fails and the default of 30 stands.
TParserFormulaQEV* TClassDiasAvisoResciao::GetParser() { return new TParserFormulaRH(FDonoParser); }

void TClassDiasAvisoResciao::Select_Calc(TComponent* prOwner, int prRef, const std::string& prCodEmp,
                                         const std::string& prCodCol, const std::string& prCodSin,
                                         const std::string& prCodCla, const std::string& prCodFuc,
                                         const std::string& prCodCusto, TTabelasCalculo* prTabCalc,
                                         TParCalculo* prFiltroCalc, const std::string& prDataIni,
                                         const std::string& prDataFim, bool prApenasColaboradores,
                                         bool prAdiantSalarialGeral, TParserFormulaQEV* prParser, int prTipoCalc) {
    // Set before the base call, so the flag is already in place while the selection runs. The
    // arguments are passed on unchanged.
    FCarregaTodos = false;
    TRHCOLAB_CONTR::Select_Calc(prOwner, prRef, prCodEmp, prCodCol, prCodSin, prCodCla, prCodFuc, prCodCusto,
                                prTabCalc, prFiltroCalc, prDataIni, prDataFim, prApenasColaboradores,
                                prAdiantSalarialGeral, prParser, prTipoCalc);
}

// ---------------------------------------------------------------------------------- notice days

namespace {

// Indemnified notice projects whoever took the initiative, while worked notice does so only for
// the employer's initiative or an agreement. The indicator forces a projection for any notice
// type, so a worked notice on the employee's initiative projects only through it.
bool RescDatasProjeta(int prAviso, int prIniciativa, bool prIndFer13) {
    return prAviso == aprIndenizado ||
           (prAviso == aprTrabalhado && (prIniciativa == iprEmpresa || prIniciativa == iprAcordo)) || prIndFer13;
}

// The dataset must be open and hold a record before the field is read. Only the text TRUE counts,
// whatever its case or outer spaces.
bool RescDatasIndFer13(TPrepRescMGR* prPrep) {
    return prPrep->Active() && !prPrep->IsEmpty() && UpperCase(Trim(prPrep->GetINDFER13())) == "TRUE";
}

}  // namespace

// Gets the total notice days from the formula parser, then splits them between the worked and
// indemnified fields and projects the end. For a new entry with worked notice on the employer's
// initiative, notified on 10/03 with 33 days, the fields get 33 and 0 and the projection is 12/04.
void TManutencaoRescisao::CalculaDiasTrabInd(TDAOFactory* prDAO) {
    TParManutencaoRescisao& c = *FCamposRescisao;
    const int aviso = FPrepRescDAO->GetAVPREPRES();
    // These notice types carry no days, so the projection is simply the termination date and the
    // parser is not asked.
    if (aviso == aprDispensado || aviso == aprSem_Data) {
        PoeData(c.FProjecaoAvisoPrevio, Data(c.FDataRescisao));
        if (c.FDiasIndenizados) {
            PoeDias(c.FDiasIndenizados, 0);
            PoeDias(c.FDiasTrabalhados, 0);
            FDiasAviso = 0;
        }
        return;
    }
    const TDateTime notif = Data(c.FDataNotificacao);
    // Without a notification date nothing is recalculated: the total and the fields keep their
    // earlier values.
    if (notif.Val == 0) return;
    // The context covers the notification month only up to the notification day: for 10/03 it runs
    // from 01/03 to 10/03. It has no owner component, so the smart pointer alone frees it.
    std::unique_ptr<TClassDiasAvisoResciao> ctx(new TClassDiasAvisoResciao(
        nullptr, FCodEmp, FCodCol, AnoMes(notif), DataBR(StartOfTheMonth(notif)), DataBR(notif)));
    ctx->Select_EmpCalc("BDCODEMP = " + IntToStr(FCodEmp), AnoMes(IncDay(notif, 30)));
    // Stays at 30 when the employee is not found in the context or the parser is of another type.
    int dias = 30;
    if (ctx->SearchKey("BDCODEMP;BDCODCOL", {Variant(FCodEmp), Variant(FCodCol)})) {
        std::unique_ptr<TParserFormulaQEV> dono;
        TParserFormulaRH* parser = dynamic_cast<TParserFormulaRH*>(ctx->Parser());
        if (parser) {
            // The parser works on this context, so SearchKey must have positioned it on the
            // employee first.
            parser->FColCon = ctx.get();
            dias = parser->GetDiasAvisoPrevio(TIniPResc(FPrepRescDAO->GetINIPRES()), notif);
        }
    }
    // The total is renewed even when a forecast was loaded, because the day handlers subtract from
    // it. The forecast's own days and projection are left alone by the test that follows.
    FDiasAviso = Fdiastrab = dias;
    if (!FCarregouPrevia) {
        PoeDias(c.FDiasTrabalhados, 0);
        if (aviso == aprTrabalhado && !fEstaEditando(prDAO)) {
            PoeDias(c.FDiasTrabalhados, dias);
            PoeDias(c.FDiasIndenizados, 0);
        } else {
            PoeDias(c.FDiasIndenizados, dias);
            PoeDias(c.FDiasTrabalhados, 0);
        }
        // Derives the indemnified days again as the remainder of the total, which also empties a
        // disabled field that would show zero.
        ExitDiasTrabalhados();
        if (RescDatasProjeta(aviso, FPrepRescDAO->GetINIPRES(), RescDatasIndFer13(FPrepRescDAO)))
            PoeData(c.FProjecaoAvisoPrevio, IncDay(notif, dias));
        else if (c.FProjecaoAvisoPrevio)
            c.FProjecaoAvisoPrevio->Clear();
    }
}

// Projects from the notification date by the sum of both day fields. That sum also becomes the new
// FDiasAviso, so days changed by the user become the total that later splits use. When no
// projection applies, the total stays as it was.
void TManutencaoRescisao::CalculaProjecaoAviso(TDAOFactory* prDAO) {
    (void)prDAO;
    TParManutencaoRescisao& c = *FCamposRescisao;
    if (!RescDatasProjeta(FPrepRescDAO->GetAVPREPRES(), FPrepRescDAO->GetINIPRES(), RescDatasIndFer13(FPrepRescDAO))) {
        if (c.FProjecaoAvisoPrevio) c.FProjecaoAvisoPrevio->Clear();
        return;
    }
    FDiasAviso = Dias(c.FDiasTrabalhados) + Dias(c.FDiasIndenizados);
    PoeData(c.FProjecaoAvisoPrevio, IncDay(Data(c.FDataNotificacao), FDiasAviso));
}

// Keeps the two fields adding up to FDiasAviso: with a total of 33, 20 worked days leave 13
// indemnified, and 40 leave 0 rather than a negative number.
void TManutencaoRescisao::ExitDiasTrabalhados() {
    TParManutencaoRescisao& c = *FCamposRescisao;
    if (c.FDiasTrabalhados && c.FDiasTrabalhados->TeclouEsc()) return;
    const int ind = std::max(0, FDiasAviso - Dias(c.FDiasTrabalhados));
    PoeDias(c.FDiasIndenizados, ind);
    if (ind == 0 && c.FDiasIndenizados && !c.FDiasIndenizados->Enabled()) c.FDiasIndenizados->Clear();
}

// The reverse of ExitDiasTrabalhados. It acts only when the indemnified field is enabled, so a
// field the user cannot edit does not overwrite the worked days.
void TManutencaoRescisao::ExitDiasIndenizados() {
    TParManutencaoRescisao& c = *FCamposRescisao;
    if (!c.FDiasIndenizados || !c.FDiasIndenizados->Enabled() || c.FDiasIndenizados->TeclouEsc()) return;
    PoeDias(c.FDiasTrabalhados, std::max(0, FDiasAviso - Dias(c.FDiasIndenizados)));
}

// For a worked notice, ticking the box leaves as indemnified what exceeds 30 days: 30 worked and 3
// indemnified give 3. In the other cases the indemnified days return to the remainder of
// FDiasAviso. The worked days are not touched.
void TManutencaoRescisao::ClickDispAvPrevResc() {
    TParManutencaoRescisao& c = *FCamposRescisao;
    if (Marcado(c.FDispensouAvPrev) && FPrepRescDAO->GetAVPREPRES() == aprTrabalhado) {
        PoeDias(c.FDiasIndenizados, Dias(c.FDiasIndenizados) + Dias(c.FDiasTrabalhados) - 30);
    } else if (FDiasAviso > 0) {
        PoeDias(c.FDiasIndenizados, std::max(0, FDiasAviso - Dias(c.FDiasTrabalhados)));
    }
}

// The projection is written in stages, and later ones override earlier ones: first from the
// notification date, then from the notice start, last the limits against the termination date.
void TManutencaoRescisao::ExitDataAvisoPrevio(TDAOFactory* prDAO) {
    TParManutencaoRescisao& c = *FCamposRescisao;
    TEdit_Date_Padrao_QEV* av = c.FDataAvisoPrev;
    if (av && !av->TeclouEsc() && !av->TeclouShiftTab() && !av->InvalidDate()) CalculaProjecaoAviso(prDAO);
    const TDateTime inicio = Data(av);
    const int dias = Dias(c.FDiasTrabalhados) + Dias(c.FDiasIndenizados);
    std::unique_ptr<TRescisaoMGR> r(TRescisaoMGR::CreateMgr(nullptr, FTipoRescisao, false, false));
    const bool achou = r->Search_Calc(FCodEmp, FCodCol);
    const TDateTime guardado = achou ? DateOf(r->GetDATAAVPREVIO()) : TDateTime();
    if (inicio.Val != 0) {
        // The start day counts as the first day of notice, hence the minus one: 30 days from 01/03
        // end on 30/03. With the stored start unchanged, the projection is rewritten only if it
        // differs from a stored one.
        if (guardado.Val == 0 || guardado.Val != inicio.Val) {
            PoeData(c.FProjecaoAvisoPrevio, IncDay(inicio, dias - 1));
        } else if (TemData(c.FProjecaoAvisoPrevio) && DateOf(r->GetPROJECAOAVISO()).Val != 0 &&
                   Data(c.FProjecaoAvisoPrevio).Val != DateOf(r->GetPROJECAOAVISO()).Val) {
            PoeData(c.FProjecaoAvisoPrevio, IncDay(inicio, dias - 1));
        }
    }
    const TDateTime resc = Data(c.FDataRescisao);
    const int aviso = FPrepRescDAO->GetAVPREPRES();
    if (inicio.Val != 0 && resc.Val != 0 && inicio.Val > resc.Val && aviso != aprIndenizado &&
        aviso != aprDescontado && !EstaImportandoConcorrentes()) {
        InternalDlgInfOk("Data do aviso prévio não pode ser maior do que a data de rescisão do colaborador!", 0, true);
        Foca(av);
    }
    // Must come last, since the steps above may have written a projection where none applies or
    // one earlier than the termination. The first is cleared, the second raised to the termination
    // date.
    if (!RescDatasProjeta(aviso, FPrepRescDAO->GetINIPRES(), RescDatasIndFer13(FPrepRescDAO))) {
        if (c.FProjecaoAvisoPrevio) c.FProjecaoAvisoPrevio->Clear();
    } else if (TemData(c.FProjecaoAvisoPrevio) && resc.Val != 0 && Data(c.FProjecaoAvisoPrevio).Val < resc.Val) {
        PoeData(c.FProjecaoAvisoPrevio, resc);
    }
}

void TManutencaoRescisao::ExitDATANOTIF() {
    if (EstaImportandoConcorrentes()) return;
    if (!VerificaEstabilidades(false, true) && !FCalcGeral) Foca(FCamposRescisao->FDataNotificacao);
}

// Works out the guide, payment and homologation dates from the termination date, then runs the
// stability checks. A failed check skips the anticipated-vacation validation.
void TManutencaoRescisao::ExitDATARESCISAO(bool prCheckCombo, bool prEstaSalvando) {
    TParManutencaoRescisao& c = *FCamposRescisao;
    const TDateTime resc = Data(c.FDataRescisao);
    TDateTime w = resc;
    const bool sabado = RescisaoTrabalhaSabado(nullptr, FCodEmp, FCodCol, AnoMes(resc));
    if (prCheckCombo && resc.Val != 0) {
        const int d = DayOfWeek(resc);
        // Day 6 is Friday and day 7 Saturday, so the box is ticked when the termination falls on
        // the last working day of the employee's week. It is not unticked here.
        if ((d == 6 && !sabado) || (d == 7 && sabado)) Marca(c.FDescIndenizado, true);
    }
    const int aviso = FPrepRescDAO->GetAVPREPRES();
    const int diasPag = FPrepRescDAO->GetDIASPAGPRES();
    bool calcula = true;
    bool terceiro = false;
    if (resc.Val != 0) {
        // For indemnified notice the termination day counts as day one, so 10 days add 9. Negative
        // payment days mean the next day on a new entry, and leave the dates alone when editing.
        if (aviso == aprIndenizado) {
            w = IncDay(w, diasPag - 1);
        } else if (diasPag >= 0) {
            w = IncDay(w, diasPag);
        } else if (!fEstaEditando(nullptr)) {
            w = IncDay(w, 1);
            terceiro = true;
        } else {
            calcula = false;
        }
        if (calcula) {
            // Must precede the shift to a working day: the guide's date moves back from the raw
            // date, while the payment date moves forward.
            AjustaDataPgtoGRRF(w);
            if (w.Val != 0) {
                w = AvancaDiaUtil(w, FCodEmp);
                if (terceiro && w.Val < resc.Val) w = resc;
                // While saving, a payment date already in the field is respected. Otherwise
                // payment and homologation receive the same date.
                if (!(prEstaSalvando && TemData(c.FDataPgtoResc))) {
                    RetornaDataPagamento(w);
                    PoeData(c.FDataPgtoResc, w);
                    PoeData(c.FDataHomologacao, w);
                }
            }
        }
    }
    if (!EstaImportandoConcorrentes()) {
        if (!VerificaEstabilidades(true, true)) {
            if (!FCalcGeral) Foca(c.FDataNotificacao);
            return;
        }
        ValidaFeriasAntecipadas();
    }
}

// Relies on the flag left by the last RetornaDataPagamento, so that must have run for the current
// termination date.
void TManutencaoRescisao::ExitDataPagtoRescisao() {
    if (!EstaImportandoConcorrentes() && FAlterouDataPgto && !TProcessoMirto::IsServiceMirto())
        InternalDlgInfOk(
            "Nos termos do art. 477, § 6º da ^CLT, o pagamento da rescisão foi alterado para o 1º dia útil imediato "
            "ao término do contrato",
            0, true);
}

void TManutencaoRescisao::RetornaDataPagamento(TDateTime& prData) {
    // Cleared before the early exit, so a warning from a previous date does not survive an emptied
    // field.
    FAlterouDataPgto = false;
    const TDateTime resc = Data(FCamposRescisao->FDataRescisao);
    if (resc.Val == 0) return;
    const int diasPag = FPrepRescDAO->GetDIASPAGPRES();
    const bool antes = resc.Val < kRescDatasReforma.Val;
    // Ten payment days give the termination plus 9, moved back to a working day. Negative days
    // match no case and keep the date the caller passed in.
    if (antes) {
        if (diasPag == 0)
            prData = resc;
        else if (diasPag == 1)
            prData = RecuaDiaUtil(IncDay(resc, 1), FCodEmp);
        else if (diasPag > 1)
            prData = RecuaDiaUtil(IncDay(resc, diasPag - 1), FCodEmp);
    } else {
        prData = IncDay(resc, diasPag == 0 ? 10 : diasPag);
        // A date that crosses into another month is capped at that month's fifth working day.
        // 28/09/2018 plus 10 is 08/10; with no holidays the fifth working day is 05/10, which
        // wins. An earlier date is kept.
        if (MonthOf(prData) != MonthOf(resc) || YearOf(prData) != YearOf(resc)) {
            // The fifth working day of that month, Saturdays counting as working days.
            TDateTime d = StartOfTheMonth(prData);
            int n = 0;
            for (;; d = IncDay(d, 1)) {
                if (DayOfWeek(d) == 1 || EhFeriado(d, FCodEmp)) continue;
                if (++n == 5) break;
            }
            if (prData.Val > d.Val) prData = d;
        }
        prData = RecuaDiaUtil(prData, FCodEmp);
    }
    const TDateTime p1 = FDataFimPrazo1, p2 = FDataFimPrazo2;
    const bool naExperiencia = (p1.Val != 0 && resc.Val <= p1.Val) || (p2.Val != 0 && resc.Val <= p2.Val);
    // Older rule only: if a trial term ends between the termination and the computed payment,
    // payment moves to the day after that end, the second term being tested first. Terminating on
    // 10/05/2017 with payment on 19/05 and a term ending 15/05 gives 16/05. A termination exactly
    // on a term's end keeps the date but still raises the flag.
    if (naExperiencia && antes) {
        bool mudou = false;
        if (p2.Val != 0 && p2.Val > resc.Val && p2.Val < prData.Val) {
            prData = IncDay(p2, 1);
            mudou = true;
        } else if (p1.Val != 0 && p1.Val > resc.Val && p1.Val < prData.Val) {
            prData = IncDay(p1, 1);
            mudou = true;
        } else if (resc.Val == p1.Val || resc.Val == p2.Val) {
            mudou = true;
        }
        if (mudou) {
            FAlterouDataPgto = true;
            prData = AvancaDiaUtil(prData, FCodEmp);
        }
    }
}

// The date passed in matters only for terminations before the reform, where zero clears the
// guide's date. From then on it is the termination plus 10 days, moved back to a working day.
// Without a termination date the field is left as it is.
void TManutencaoRescisao::AjustaDataPgtoGRRF(TDateTime prData) {
    TParManutencaoRescisao& c = *FCamposRescisao;
    const TDateTime resc = Data(c.FDataRescisao);
    if (resc.Val != 0 && resc.Val < kRescDatasReforma.Val) {
        if (DateOf(prData).Val == 0) {
            if (c.FDataGRRF) c.FDataGRRF->Clear();
            return;
        }
        PoeData(c.FDataGRRF, RecuaDiaUtil(DateOf(prData), FCodEmp));
        return;
    }
    if (resc.Val == 0) return;
    PoeData(c.FDataGRRF, RecuaDiaUtil(IncDay(resc, 10), FCodEmp));
}

}  // namespace ondrel
