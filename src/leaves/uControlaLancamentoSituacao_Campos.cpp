// The leave entry controller's field rules: the stored code, the certificate and leave periods of
// a medical document, the situation start after the waiting days, the fields by eSocial reason,
// the stability end, the derived leaves and the day counts that follow the dates.
#include "framework/DBClient.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPackagesUtil.h"
#include "framework/uPublicas.h"
#include "leaves/uControlaLancamentoSituacao_Interno.h"
#include "leaves/uKRH_EMP_TSITCOL_DECDBMgr.h"
#include "leaves/uPrepEstabDBMGR.h"
#include "leaves/uPrepSitDBMGR.h"
#include "leaves/uUtilPrepSituacao.h"

namespace ondrel {

using namespace sit_lanc;

namespace {

// DiasAtestadoExit and DiasAtestadoAuxExit share this text, so both day fields refuse a
// certificate that is too long with the same words.
const char* const kMsgCarencia15 =
    "Para códigos de situção menor/igual a carência vigente o valor máximo permitido para dias de atestado é 15";

// A whole number handed to a host form among its objects.
class TLancSitInteiro : public TObject {
public:
    // Boxes an int because CarregaFormParamsObj is handed a list of objects. AfastDecorrenteChange
    // holds the boxes in unique_ptrs, so they live until that call has returned.
    explicit TLancSitInteiro(int prValor) : Valor(prValor) {}
    std::string ClassName() const override { return "TInteger_QEV"; }
    int Valor;
};

}  // namespace

// ------------------------------------------------------------------------------- split layout

void TManutencaoSituacao::UpdateCodSitInterno() {
    // In the split layout the user types CodSitAux and the stored CodSit is derived from it. In
    // the other layout CodSit is typed directly and must not be touched here.
    if (!IsNovoLancamento()) return;
    TParManutencaoSituacao& c = *FCamposSituacao;
    if (!c.CodSitAux || !c.CodSitAux->ValorInformado()) {
        c.CodSit->Clear();
        return;
    }
    int codigo = c.CodSitAux->ValorInteger();
    // Without a leave period the certificate covers the whole absence and another code may be
    // stored: group 1 becomes 11, groups 2 and 6 become 1, and other groups keep the typed code.
    // Once DataIniAfastamentoAux is filled, the typed code itself is stored.
    if (!TemDataSit(c.DataIniAfastamentoAux)) {
        const int grupo = GrupoDoCodigo(codigo);
        if (grupo == 1)
            codigo = 11;
        else if (grupo == 2 || grupo == 6)
            codigo = 1;
    }
    c.CodSit->Vale(codigo);
}

// Derives the stored dates and day counts from the split fields. It reads the Aux fields and
// DiasDocumento and writes the internal fields, so it can be repeated; EstaTudoOk and
// pSetaDataEstabilidade call it before they read the stored dates.
void TManutencaoSituacao::UpdateDatasInternas() {
    if (!IsNovoLancamento()) return;
    TParManutencaoSituacao& c = *FCamposSituacao;
    if (TemValorSit(c.DiasDocumento))
        PoeDiasSit(c.DiasAtestado, DiasEdit(c.DiasDocumento));
    else
        LimpaSit(c.DiasAtestado);
    // DataIniAfastamentoAux decides which period becomes the situation: empty, the certificate's
    // dates are copied; filled, the leave's.
    if (!TemDataSit(c.DataIniAfastamentoAux)) {
        PoeDataSit(c.DataIniSit, DataSit(c.DataIniAtestadoAux));
        if (TemValorSit(c.DiasAtestado))
            PoeDiasSit(c.DiasSit, DiasEdit(c.DiasAtestado));
        else
            LimpaSit(c.DiasSit);
        PoeDataSit(c.DataFimSit, DataSit(c.DataFimAtestadoAux));
    } else {
        // Example: a 20-day document from 1 March with 15 certificate days has its leave from 16
        // to 20 March. The situation then starts on 16 March with DiasSit 5, while DiasAtestado
        // holds the 20 days of the whole document.
        PoeDataSit(c.DataIniSit, DataSit(c.DataIniAfastamentoAux));
        // No day count means a leave without a known end: the start stays, and days and end are
        // emptied together so that neither is stored without the other.
        if (DiasEdit(c.DiasAfastAux) <= 0) {
            LimpaSit(c.DiasSit);
            LimpaSit(c.DataFimSit);
        } else {
            PoeDiasSit(c.DiasSit, DiasEdit(c.DiasAfastAux));
            PoeDataSit(c.DataFimSit, DataSit(c.DataFimAfastamentoAux));
        }
    }
}

// Gives the certificate as many days as the situation's limit still allows, then lets
// UpdateDiasAfastamento place the rest of the document in the leave. FDiasAtestadoDec, counted by
// UpdateAfastDecorrente, is the part of the limit that earlier derived leaves have used.
void TManutencaoSituacao::UpdateDiasAtestado(bool prCarregando) {
    if (!IsNovoLancamento()) return;
    TParManutencaoSituacao& c = *FCamposSituacao;
    const TDateTime inicio = DataSit(c.DataIniSefip);
    const int codAux = c.CodSitAux ? c.CodSitAux->ValorInteger() : 0;
    int total = 0;
    if (FPrepSitDAO->GetSituacaoCol(codAux, inicio)) {
        const int grupo = FPrepSitDAO->FN("BDGRUPOSIT").AsInteger();
        // Groups 5 and 8 have a fixed limit of 15 days; the others take BDCARENSIT from the
        // situation's record. If no record is found the limit stays 0 and the certificate gets no
        // days.
        total = (grupo == 5 || grupo == 8) ? 15 : FPrepSitDAO->FN("BDCARENSIT").AsInteger();
    }
    const std::string chave = IntToStr(FCodEmp) + "." + IntToStr(FCodCol) + "." + IntToStr(codAux) + "." +
                              IntToStr(total) + "." + IntToStr(FDiasAtestadoDec) + "." +
                              IntToStr(DiasEdit(c.DiasDocumento)) + "." + IntToStr(DiasEdit(c.DiasAtestadoAux));
    const int restantes = total - FDiasAtestadoDec;
    // Done before the key test below, so that the fields are enabled or disabled correctly even
    // when the dates are left as they are.
    if (c.PainelAtestado)
        c.PainelAtestado->SetEnabled(restantes > 0);
    else
        HabilitaSit(c.DataIniAtestadoAux, restantes > 0);
    // An unchanged key means the same employee, code, limit, used days and typed day counts as
    // last time. Returning here keeps a repeated call from overwriting dates already on the
    // screen.
    if (chave == FChaveDatasCarencia) return;
    FChaveDatasCarencia = chave;
    // While a leave is being loaded the key is stored but nothing is calculated. The loaded dates
    // then count as already split, and the next call with the same values leaves them alone.
    if (prCarregando) return;
    const int documento = DiasEdit(c.DiasDocumento);
    if (restantes <= 0) {
        LimpaSit(c.DataIniAtestadoAux);
        LimpaSit(c.DiasAtestadoAux);
        LimpaSit(c.DataFimAtestadoAux);
    } else {
        // The document's days are used when they fit, otherwise what remains of the limit. With a
        // limit of 15 and 5 days used, a 7-day document gets 7 days and a 20-day one gets 10; an
        // empty document count also gets 10.
        const int dias = (documento != 0 && restantes >= documento) ? documento : restantes;
        PoeDataSit(c.DataIniAtestadoAux, inicio);
        PoeDiasSit(c.DiasAtestadoAux, dias);
        // The first day counts as well, hence the minus one: 10 days from 1 March end on 10 March.
        PoeDataSit(c.DataFimAtestadoAux, DiaSit(inicio, dias - 1));
    }
    UpdateDiasAfastamento();
}

// Gives the leave the part of the document that the certificate does not cover. It must run after
// the certificate fields are settled, because it starts the leave on the day after their end date.
void TManutencaoSituacao::UpdateDiasAfastamento() {
    if (!IsNovoLancamento()) return;
    TParManutencaoSituacao& c = *FCamposSituacao;
    const int documento = DiasEdit(c.DiasDocumento);
    const int atestado = DiasEdit(c.DiasAtestadoAux);
    // When the two periods already add up to the document, the leave fields are kept. This also
    // holds when the three counts are zero, so an empty form does not get a leave start from here.
    if (atestado + DiasEdit(c.DiasAfastAux) == documento) return;
    const TDateTime base = TemDataSit(c.DataFimAtestadoAux) ? DiaSit(DataSit(c.DataFimAtestadoAux), 1) : DataSit(c.DataIniSefip);
    if (documento != 0) {
        // The certificate covers the whole document, so the leave is emptied. UpdateDatasInternas
        // then takes the situation from the certificate's dates.
        if (documento - atestado <= 0) {
            LimpaSit(c.DataIniAfastamentoAux);
            LimpaSit(c.DiasAfastAux);
            LimpaSit(c.DataFimAfastamentoAux);
        } else {
            // Example: a 20-day document whose 15 certificate days end on 15 March gives a leave
            // that starts on 16 March, has 5 days and ends on 20 March.
            PoeDataSit(c.DataIniAfastamentoAux, base);
            PoeDiasSit(c.DiasAfastAux, documento - atestado);
            PoeDataSit(c.DataFimAfastamentoAux, DiaSit(base, documento - atestado - 1));
        }
    } else {
        // Without a document length the end of the absence is unknown, so only the start of the
        // leave is filled.
        PoeDataSit(c.DataIniAfastamentoAux, base);
        LimpaSit(c.DiasAfastAux);
        LimpaSit(c.DataFimAfastamentoAux);
    }
}

// ------------------------------------------------------------ situation start and stability

void TManutencaoSituacao::UpdateDataIniSit() {
    // CodSitExit calls this in the split layout, DataIniSefipValidar in the other. The stability
    // date is worked out at the end because it may count from the situation start set here.
    TParManutencaoSituacao& c = *FCamposSituacao;
    const TDateTime inicio = DataSit(c.DataIniSefip);
    const int codSit = CodigoSit();
    // An earlier leave of the same illness within 60 days.
    std::string filtro = c.CodDoe && c.CodDoe->ValorInformado()
                             ? "BDCODDOE = " + IntToStr(c.CodDoe->ValorInteger())
                             : "BDCODSIT = " + IntToStr(codSit);
    TSQLMGRDoPool ant;
    ant->CommandText("select first 1 BDCODDOE, BDCODSIT from KRH_EMP_TSITCOL where BDCODEMP = " + IntToStr(FCodEmp) +
                         " and BDCODCOL = " + IntToStr(FCodCol) + " and " + filtro +
                         " and BDDATAFIMSIT >= " + DataSQLSit(DiaSit(inicio, -60)),
                     0);
    if (FPrepSitDAO->GetSituacaoCol(codSit, inicio)) {
        // A recurrence needs the same illness and the same code. A row found by code alone does
        // not count while FCodDoe is 0, because the illness cannot be compared.
        const bool recorrencia = !ant->IsEmpty() && ant->FN("BDCODDOE").AsInteger() == FCodDoe && FCodDoe != 0 &&
                                 ant->FN("BDCODSIT").AsInteger() == codSit;
        const int carencia = FPrepSitDAO->FN("BDCARENSIT").AsInteger();
        // With a waiting period of 15, a start on 1 March puts the situation start on 16 March. A
        // recurrence or a waiting period of 0 leaves it on 1 March. A disabled field keeps its
        // value.
        if (HabilitadoSit(c.DataIniSit)) PoeDataSit(c.DataIniSit, carencia != 0 && !recorrencia ? DiaSit(inicio, carencia) : inicio);
        const int m = FPrepSitDAO->FN("BDCODMOTESSIT").AsInteger();
        // The focused control is noted before the fields are switched, so that the test further
        // down can tell whether the focus now rests on a disabled one.
        TForm* form = c.CodSit ? GetFormMaisProximo(c.CodSit) : nullptr;
        TComponent* ativo = form ? form->ActiveControl() : nullptr;
        HabilitaSit(c.TipoAcidente, m == 1 || m == 3);
        const bool doenca = m == 1 || m == 3 || m == 4 || m == 6 || m == 8;
        HabilitaCodigoSit(c.CodDoe, doenca);
        // Reason 35 enables CodMed without CodDoe; the reasons gathered in doenca enable both.
        HabilitaCodigoSit(c.CodMed, doenca || m == 35);
        const bool sindicato = m == 10 || m == 24;
        HabilitaCodigoSit(c.CodSinTrab, sindicato);
        HabilitaSit(c.InfOnusRemun, sindicato);
        HabilitaSit(c.LabelInfOnusRemun, sindicato);
        if (ativo) {
            bool desabilitado = false;
            if (auto e = dynamic_cast<TEdit*>(ativo)) desabilitado = !e->Enabled();
            if (auto k = dynamic_cast<TControl*>(ativo)) desabilitado = !k->Enabled();
            if (auto b = dynamic_cast<TComboBox_Padrao_QEV*>(ativo)) desabilitado = !b->Enabled();
            // Puts the focus back on the typed code, or on CodSit where the layout has no
            // CodSitAux, so the keyboard is not left on a disabled control.
            if (desabilitado) FocaSit(c.CodSitAux ? static_cast<TComponent*>(c.CodSitAux) : c.CodSit);
        }
    }
    pSetaDataEstabilidade();
    if (FCodDoe > 0 && c.CodDoe) {
        c.CodDoe->Vale(FCodDoe);
        BuscaDoenca(c.CodDoe);
    }
}

// The stored dates are refreshed first, since in the split layout they are derived from the Aux
// fields. Without an end date the stability date is emptied; when no rule applies it is not
// written.
void TManutencaoSituacao::pSetaDataEstabilidade() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    UpdateDatasInternas();
    const TDateTime fim = DataSit(c.DataFimSit);
    if (fim.Val <= 0) {
        LimpaSit(c.DataEstabilidade);
        return;
    }
    std::unique_ptr<TPrepEstabMGR> estab(TPrepEstabMGR::CreateMgr(nullptr, false));
    // The period goes in as year and month in one number: an end on 20 March 2021 gives 202103.
    estab->Select_ControlaLancamentoSituacao(FCodEmp, FCodCol, CodigoSit(), YearOf(fim) * 100 + MonthOf(fim));
    if (estab->IsEmpty()) return;
    estab->First();
    const int grupoPrimeiro = estab->FN("BDGRUPOSIT").AsInteger();
    // Groups 0 and 4 count from the situation start, the others from its end. The first row's
    // group alone chooses this base.
    TDateTime a = (grupoPrimeiro == 0 || grupoPrimeiro == 4) ? DataSit(c.DataIniSit) : fim;
    const TDateTime parto = DataSit(c.DataPartoSit);
    bool aplicou = false;
    for (; !estab->Eof(); estab->Next()) {
        const int dias = estab->FN("BDDIASETB").AsInteger();
        const int grupo = estab->FN("BDGRUPOSIT").AsInteger();
        if (estab->FN("BDTIPOETB").AsInteger() != 0 || grupo != estab->FN("BDGRUPOSITETB").AsInteger() || dias == 0 ||
            a.Val == 0)
            continue;
        // A birth date replaces the running date and counts as day one: 30 days from 1 March give
        // 30 March. Without it the count goes on from the date reached so far. Groups 0 and 4
        // include that day; the others start on the next, so 30 days after an end on 10 March give
        // 9 April.
        if (parto.Val != 0)
            a = DiaSit(parto, dias - 1);
        else
            a = DiaSit(a, (grupo == 0 || grupo == 4) ? dias - 1 : dias);
        aplicou = true;
    }
    if (aplicou) PoeDataSit(c.DataEstabilidade, a);
}

// ------------------------------------------------------------------------------ derived leaves

void TManutencaoSituacao::UpdateAfastDecorrente() {
    // Counts the certificate days that derived leaves have used and ends in UpdateDiasAtestado,
    // which needs that count to know what is left of the limit.
    if (!IsNovoLancamento()) return;
    TParManutencaoSituacao& c = *FCamposSituacao;
    const TDateTime inicio = DataSit(c.DataIniSefip);
    if (FSitColDecDAO->Active() && c.AfastDecorrente) {
        const bool tem = !FSitColDecDAO->IsEmpty();
        if (c.AfastDecorrente->Checked() != tem) c.AfastDecorrente->SetChecked(tem);
    }
    FSitColDecConsDAO->Select_Grid_Cadastro(FCodEmp, FCodCol, inicio, FSitColDecDAO);
    FSitColDecConsDS->SetDataSet(FSitColDecConsDAO->GetInstanceFactory());
    FDiasAtestadoDec = 0;
    for (FSitColDecConsDAO->First(); !FSitColDecConsDAO->Eof(); FSitColDecConsDAO->Next()) {
        TField& ini = FSitColDecConsDAO->FN("BDDATAINIATESTAUXDEC");
        // Only rows whose certificate began before this leave reduce its limit. For a leave from
        // 10 March, 5 days from 1 March count and 3 days from 12 March do not, so the total is 5.
        if (!ini.IsNull() && DateOf(ini.AsDateTime()).Val < inicio.Val)
            FDiasAtestadoDec += FSitColDecConsDAO->FN("BDDIASATESTAUXDEC").AsInteger();
    }
    UpdateDiasAtestado(false);
}

void TManutencaoSituacao::AfastDecorrenteChange() {
    if (!IsNovoLancamento()) return;
    TParManutencaoSituacao& c = *FCamposSituacao;
    const int codAux = c.CodSitAux ? c.CodSitAux->ValorInteger() : 0;
    // Stays true when no situation record is found; a record that is found must belong to group 1,
    // 2 or 6.
    bool permitido = true;
    if (FPrepSitDAO->GetSituacaoCol(codAux, DataSit(c.DataIniSefip))) {
        const int g = FPrepSitDAO->FN("BDGRUPOSIT").AsInteger();
        permitido = g == 1 || g == 2 || g == 6;
    }
    if (permitido) {
        auto emp = std::make_unique<TLancSitInteiro>(FCodEmp);
        auto col = std::make_unique<TLancSitInteiro>(FCodCol);
        TPackagesUtil::CarregaFormParamsObj("TfrDadosLancamentoSituacaoDecorrente", Owner(),
                                            {emp.get(), col.get(), c.DataIniSefip, FSitColDecDAO}, 0, 0);
    } else {
        using uUtilPrepSituacao::TPrepSit;
        DlgInfOk("O afastamento decorrente do mesmo motivo anterior está habilitado somente para situações de "
                 "grupo:\r- ^" + TPrepSit::GetDescGrupoSit(1) + ";" + "\r" + "- ^" + TPrepSit::GetDescGrupoSit(2) +
                 "; e" + "\r" + "- ^" + TPrepSit::GetDescGrupoSit(6) + ".");
    }
    // Runs after a refusal too, so the check box goes back to showing whether there are derived
    // rows.
    UpdateAfastDecorrente();
}

void TManutencaoSituacao::FormActivate() { UpdateAfastDecorrente(); }

// --------------------------------------------------------------------------------- field events

void TManutencaoSituacao::CodSitExit() {
    if (IsNovoLancamento()) UpdateDataIniSit();
}

void TManutencaoSituacao::CodSitAuxExit() {
    if (FOnExitCodSit) FOnExitCodSit(FCamposSituacao->CodSitAux);
}

bool TManutencaoSituacao::CodSitAuxValidar() {
    // The stored code is derived before the handler runs, so a handler that reads CodSit sees the
    // new value. Without a handler the result is false, because inconsistente starts as true.
    UpdateCodSitInterno();
    bool inconsistente = true;
    if (FOnValidarCodSit) FOnValidarCodSit(FCamposSituacao->CodSitAux, inconsistente);
    return !inconsistente;
}

void TManutencaoSituacao::CodDoeExit() {
    TEdit_Codigo_Search* e = FCamposSituacao->CodDoe;
    if (!e) return;
    if (e->ValorInformado()) {
        // UpdateDataIniSit compares this remembered illness with earlier leaves; 0 means that none
        // was given.
        FCodDoe = e->ValorInteger();
    } else {
        FCodDoe = 0;
        e->Clear();
    }
}

void TManutencaoSituacao::DataIniSefipExit() {
    if (!IsNovoLancamento()) return;
    // Derived leaves still pending belong to the previous start, so they are dropped before those
    // of the new start are read and counted.
    FSitColDecDAO->RollBack();
    FSitColDecDAO->Select_Sit(FCodEmp, FCodCol, DataSit(FCamposSituacao->DataIniSefip));
    UpdateAfastDecorrente();
}

void TManutencaoSituacao::DataIniSitExit() { ValidaData(FCamposSituacao->DataIniSit); }

void TManutencaoSituacao::DataFimSitExit() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    const TDateTime fim = DataSit(c.DataFimSit);
    if (HabilitadoSit(c.DataIniSit)) {
        // An import takes the end without this comparison and without a dialog. Both days count:
        // 16 to 20 March is a difference of 4 plus 1, so 5 days.
        if (fim.Val >= DataSit(c.DataIniSit).Val || ImportandoSit()) {
            PoeDiasSit(c.DiasSit, DiasEntreSit(DataSit(c.DataIniSit), fim) + 1);
            pSetaDataEstabilidade();
        } else {
            DlgInfOk("A data final do afastamento não pode ser menor que a data inicial da situação!");
            FocaSit(c.DataFimSit);
        }
    } else {
        if (fim.Val >= DataSit(c.DataIniSefip).Val || ImportandoSit()) {
            PoeDiasSit(c.DiasAtestado, DiasEntreSit(DataSit(c.DataIniSefip), fim) + 1);
        } else {
            DlgInfOk("A data final do afastamento não pode ser menor que a data inicial atestado!");
            FocaSit(c.DataIniSefip);
        }
    }
}

void TManutencaoSituacao::DiasSitExit() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    // The reverse of DataFimSitExit: 5 days from 16 March end on 20 March.
    PoeDataSit(c.DataFimSit, DiaSit(DataSit(c.DataIniSit), DiasEdit(c.DiasSit) - 1));
    pSetaDataEstabilidade();
}

void TManutencaoSituacao::DiasAtestadoExit() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    TSQLMGRDoPool q;
    q->CommandText("select BDGRUPOSIT from KRH_BASE_TPREPSIT where BDCODSIT = " + IntToStr(CodigoSit()), 0);
    // -1 marks a code without a record, so that it is not mistaken for group 0.
    const int grupo = q->IsEmpty() ? -1 : q->FN("BDGRUPOSIT").AsInteger();
    if ((grupo == 5 || grupo == 8) && DiasEdit(c.DiasAtestado) > 15) {
        DlgInfOk(kMsgCarencia15);
        FocaSit(c.DiasAtestado);
        LimpaSit(c.DiasAtestado);
        return;
    }
    // When DiasSit is disabled the user cannot give the situation's length there, so the
    // certificate days set the end, counted from DataIniSefip.
    if (!HabilitadoSit(c.DiasSit)) PoeDataSit(c.DataFimSit, DiaSit(DataSit(c.DataIniSefip), DiasEdit(c.DiasAtestado) - 1));
}

void TManutencaoSituacao::DataFimSitExitAux() { pSetaDataEstabilidade(); }

void TManutencaoSituacao::DiasDocumentoExit() {
    if (GuardadoSit(FCamposSituacao->DiasDocumento)) return;
    // A new document length changes the key in UpdateDiasAtestado, and that makes it split the
    // document again.
    UpdateDiasAtestado(false);
}

void TManutencaoSituacao::DataIniAtestadoAuxExit() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    if (GuardadoSit(c.DataIniAtestadoAux)) return;
    if (!TemDataSit(c.DataIniAtestadoAux)) {
        LimpaSit(c.DataFimAtestadoAux);
        LimpaSit(c.DiasAtestado);
        FocaSit(c.DataIniAfastamentoAux);
    }
}

void TManutencaoSituacao::DiasAtestadoAuxExit() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    if (GuardadoSit(c.DiasAtestadoAux) || ImportandoSit()) return;
    const int codAux = c.CodSitAux ? c.CodSitAux->ValorInteger() : 0;
    const int dias = DiasEdit(c.DiasAtestadoAux);
    if (FPrepSitDAO->GetSituacaoCol(codAux, DataSit(c.DataIniSefip))) {
        const int grupo = FPrepSitDAO->FN("BDGRUPOSIT").AsInteger();
        const int carencia = FPrepSitDAO->FN("BDCARENSIT").AsInteger();
        // Days used by derived leaves come off the limit: with a waiting period of 15 and 5 days
        // used, 10 are accepted and 11 refused.
        if ((grupo == 5 || grupo == 8) && dias > carencia - FDiasAtestadoDec) {
            if (FDiasAtestadoDec <= 0)
                DlgInfOk(kMsgCarencia15);
            else
                DlgInfOk(std::string(
                             "Para códigos de situção menor/igual a carência vigente o valor máximo permitido para "
                             "dias de atestado é ") +
                         IntToStr(carencia) + " (" + IntToStr(FDiasAtestadoDec) + " decorrentes, " +
                         IntToStr(carencia - FDiasAtestadoDec) + " restantes).");
            FocaSit(c.DiasAtestadoAux);
            LimpaSit(c.DiasAtestadoAux);
            return;
        }
    }
    if (dias <= 0) {
        LimpaSit(c.DataIniAtestadoAux);
        LimpaSit(c.DiasAtestadoAux);
        LimpaSit(c.DataFimAtestadoAux);
    } else {
        // A certificate start that is already filled is kept; an empty one falls back to
        // DataIniSefip.
        if (!TemDataSit(c.DataIniAtestadoAux)) PoeDataSit(c.DataIniAtestadoAux, DataSit(c.DataIniSefip));
        PoeDataSit(c.DataFimAtestadoAux, DiaSit(DataSit(c.DataIniAtestadoAux), dias - 1));
    }
    UpdateDiasAfastamento();
}

void TManutencaoSituacao::DataFimAtestadoAuxExit() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    if (GuardadoSit(c.DataFimAtestadoAux)) return;
    const TDateTime fim = DataSit(c.DataFimAtestadoAux), ini = DataSit(c.DataIniAtestadoAux);
    if (fim.Val == 0) {
        LimpaSit(c.DiasAtestadoAux);
    } else if (fim.Val >= ini.Val || ImportandoSit()) {
        PoeDiasSit(c.DiasAtestadoAux, DiasEntreSit(ini, fim) + 1);
    } else {
        DlgInfOk("A data final do atestado não pode ser menor que a data inicial!");
        // Leaves before the leave period is recalculated, so a refused end date does not move it.
        return;
    }
    UpdateDiasAfastamento();
}

void TManutencaoSituacao::DataIniAfastAuxExit() {
    ValidaData(FCamposSituacao->DataIniAtestadoAux);
    // Whether this date is filled decides in UpdateCodSitInterno if the typed code or its
    // replacement is stored, so the code is derived again here.
    UpdateCodSitInterno();
}

void TManutencaoSituacao::DiasAfastAuxExit() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    const int dias = DiasEdit(c.DiasAfastAux);
    if (!TemDataSit(c.DataIniAfastamentoAux)) {
        LimpaSit(c.DataFimAfastamentoAux);
    } else if (dias != 0) {
        PoeDataSit(c.DataFimAfastamentoAux, DiaSit(DataSit(c.DataIniAfastamentoAux), dias - 1));
    } else {
        // Zero days mean a leave without a known end: the start stays and the end is emptied.
        LimpaSit(c.DiasAfastAux);
        LimpaSit(c.DataFimAfastamentoAux);
    }
    pSetaDataEstabilidade();
}

void TManutencaoSituacao::DataFimAfastAuxExit() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    if (GuardadoSit(c.DataFimAfastamentoAux)) return;
    const TDateTime fim = DataSit(c.DataFimAfastamentoAux), ini = DataSit(c.DataIniAfastamentoAux);
    if (fim.Val == 0) {
        LimpaSit(c.DiasAfastAux);
    } else if (fim.Val >= ini.Val || ImportandoSit()) {
        PoeDiasSit(c.DiasAfastAux, DiasEntreSit(ini, fim) + 1);
    } else {
        DlgInfOk("A data final do afastamento não pode ser menor que a data inicial!");
        return;
    }
    pSetaDataEstabilidade();
}

// ----------------------------------------------------------------------- date against admission

bool TManutencaoSituacao::ValidaData(TEdit_Date_Padrao_QEV* prData) {
    // An empty date passes, and so does an employee without an admission date, since there is
    // nothing to compare.
    if (!prData || !TemDataSit(prData)) return true;
    FColConDAO->CommandText("select BDDATAADMCOL from KRH_EMP_TCOLCON where BDCODEMP = " + IntToStr(FCodEmp) +
                                " and BDCODCOL = " + IntToStr(FCodCol),
                            0);
    if (FColConDAO->IsEmpty() || FColConDAO->FN("BDDATAADMCOL").IsNull()) return true;
    // The time of day is cut off so that a date on the admission day itself passes.
    const TDateTime adm = DateOf(FColConDAO->FN("BDDATAADMCOL").AsDateTime());
    if (DataSit(prData).Val >= adm.Val) return true;
    if (ImportandoSit()) {
        // An import cannot ask the user, so the date is raised to the admission: 1 March against
        // an admission on 10 March becomes 10 March.
        prData->SetData(adm);
        return true;
    }
    DlgInfOk("A data não pode ser menor que a admissão: " + DateToStr(adm));
    FocaSit(prData);
    return false;
}

}  // namespace ondrel
