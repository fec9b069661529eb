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

const char* const kMsgCarencia15 =
    "Para códigos de situção menor/igual a carência vigente o valor máximo permitido para dias de atestado é 15";

// A whole number handed to a host form among its objects.
class TLancSitInteiro : public TObject {
public:
    explicit TLancSitInteiro(int prValor) : Valor(prValor) {}
    std::string ClassName() const override { return "TInteger_QEV"; }
    int Valor;
};

}  // namespace

// ------------------------------------------------------------------------------- split layout

void TManutencaoSituacao::UpdateCodSitInterno() {
    if (!IsNovoLancamento()) return;
    TParManutencaoSituacao& c = *FCamposSituacao;
    if (!c.CodSitAux || !c.CodSitAux->ValorInformado()) {
        c.CodSit->Clear();
        return;
    }
    int codigo = c.CodSitAux->ValorInteger();
    if (!TemData(c.DataIniAfastamentoAux)) {
        const int grupo = GrupoDoCodigo(codigo);
        if (grupo == 1)
            codigo = 11;
        else if (grupo == 2 || grupo == 6)
            codigo = 1;
    }
    c.CodSit->Vale(codigo);
}

void TManutencaoSituacao::UpdateDatasInternas() {
    if (!IsNovoLancamento()) return;
    TParManutencaoSituacao& c = *FCamposSituacao;
    if (TemValor(c.DiasDocumento))
        PoeDias(c.DiasAtestado, Dias(c.DiasDocumento));
    else
        Limpa(c.DiasAtestado);
    if (!TemData(c.DataIniAfastamentoAux)) {
        PoeData(c.DataIniSit, Data(c.DataIniAtestadoAux));
        if (TemValor(c.DiasAtestado))
            PoeDias(c.DiasSit, Dias(c.DiasAtestado));
        else
            Limpa(c.DiasSit);
        PoeData(c.DataFimSit, Data(c.DataFimAtestadoAux));
    } else {
        PoeData(c.DataIniSit, Data(c.DataIniAfastamentoAux));
        if (Dias(c.DiasAfastAux) <= 0) {
            Limpa(c.DiasSit);
            Limpa(c.DataFimSit);
        } else {
            PoeDias(c.DiasSit, Dias(c.DiasAfastAux));
            PoeData(c.DataFimSit, Data(c.DataFimAfastamentoAux));
        }
    }
}

void TManutencaoSituacao::UpdateDiasAtestado(bool prCarregando) {
    if (!IsNovoLancamento()) return;
    TParManutencaoSituacao& c = *FCamposSituacao;
    const TDateTime inicio = Data(c.DataIniSefip);
    const int codAux = c.CodSitAux ? c.CodSitAux->ValorInteger() : 0;
    int total = 0;
    if (FPrepSitDAO->GetSituacaoCol(codAux, inicio)) {
        const int grupo = FPrepSitDAO->FN("BDGRUPOSIT").AsInteger();
        total = (grupo == 5 || grupo == 8) ? 15 : FPrepSitDAO->FN("BDCARENSIT").AsInteger();
    }
    const std::string chave = IntToStr(FCodEmp) + "." + IntToStr(FCodCol) + "." + IntToStr(codAux) + "." +
                              IntToStr(total) + "." + IntToStr(FDiasAtestadoDec) + "." +
                              IntToStr(Dias(c.DiasDocumento)) + "." + IntToStr(Dias(c.DiasAtestadoAux));
    const int restantes = total - FDiasAtestadoDec;
    if (c.PainelAtestado)
        c.PainelAtestado->SetEnabled(restantes > 0);
    else
        Habilita(c.DataIniAtestadoAux, restantes > 0);
    if (chave == FChaveDatasCarencia) return;
    FChaveDatasCarencia = chave;
    if (prCarregando) return;
    const int documento = Dias(c.DiasDocumento);
    if (restantes <= 0) {
        Limpa(c.DataIniAtestadoAux);
        Limpa(c.DiasAtestadoAux);
        Limpa(c.DataFimAtestadoAux);
    } else {
        const int dias = (documento != 0 && restantes >= documento) ? documento : restantes;
        PoeData(c.DataIniAtestadoAux, inicio);
        PoeDias(c.DiasAtestadoAux, dias);
        PoeData(c.DataFimAtestadoAux, Dia(inicio, dias - 1));
    }
    UpdateDiasAfastamento();
}

void TManutencaoSituacao::UpdateDiasAfastamento() {
    if (!IsNovoLancamento()) return;
    TParManutencaoSituacao& c = *FCamposSituacao;
    const int documento = Dias(c.DiasDocumento);
    const int atestado = Dias(c.DiasAtestadoAux);
    if (atestado + Dias(c.DiasAfastAux) == documento) return;
    const TDateTime base = TemData(c.DataFimAtestadoAux) ? Dia(Data(c.DataFimAtestadoAux), 1) : Data(c.DataIniSefip);
    if (documento != 0) {
        if (documento - atestado <= 0) {
            Limpa(c.DataIniAfastamentoAux);
            Limpa(c.DiasAfastAux);
            Limpa(c.DataFimAfastamentoAux);
        } else {
            PoeData(c.DataIniAfastamentoAux, base);
            PoeDias(c.DiasAfastAux, documento - atestado);
            PoeData(c.DataFimAfastamentoAux, Dia(base, documento - atestado - 1));
        }
    } else {
        PoeData(c.DataIniAfastamentoAux, base);
        Limpa(c.DiasAfastAux);
        Limpa(c.DataFimAfastamentoAux);
    }
}

// ------------------------------------------------------------ situation start and stability

void TManutencaoSituacao::UpdateDataIniSit() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    const TDateTime inicio = Data(c.DataIniSefip);
    const int codSit = CodigoSit();
    // An earlier leave of the same illness within 60 days.
    std::string filtro = c.CodDoe && c.CodDoe->ValorInformado()
                             ? "BDCODDOE = " + IntToStr(c.CodDoe->ValorInteger())
                             : "BDCODSIT = " + IntToStr(codSit);
    TSQLMGRDoPool ant;
    ant->CommandText("select first 1 BDCODDOE, BDCODSIT from KRH_EMP_TSITCOL where BDCODEMP = " + IntToStr(FCodEmp) +
                         " and BDCODCOL = " + IntToStr(FCodCol) + " and " + filtro +
                         " and BDDATAFIMSIT >= " + DataSQLSit(Dia(inicio, -60)),
                     0);
    if (FPrepSitDAO->GetSituacaoCol(codSit, inicio)) {
        const bool recorrencia = !ant->IsEmpty() && ant->FN("BDCODDOE").AsInteger() == FCodDoe && FCodDoe != 0 &&
                                 ant->FN("BDCODSIT").AsInteger() == codSit;
        const int carencia = FPrepSitDAO->FN("BDCARENSIT").AsInteger();
        if (Habilitado(c.DataIniSit)) PoeData(c.DataIniSit, carencia != 0 && !recorrencia ? Dia(inicio, carencia) : inicio);
        const int m = FPrepSitDAO->FN("BDCODMOTESSIT").AsInteger();
        TForm* form = c.CodSit ? GetFormMaisProximo(c.CodSit) : nullptr;
        TComponent* ativo = form ? form->ActiveControl() : nullptr;
        Habilita(c.TipoAcidente, m == 1 || m == 3);
        const bool doenca = m == 1 || m == 3 || m == 4 || m == 6 || m == 8;
        HabilitaCodigo(c.CodDoe, doenca);
        HabilitaCodigo(c.CodMed, doenca || m == 35);
        const bool sindicato = m == 10 || m == 24;
        HabilitaCodigo(c.CodSinTrab, sindicato);
        Habilita(c.InfOnusRemun, sindicato);
        Habilita(c.LabelInfOnusRemun, sindicato);
        if (ativo) {
            bool desabilitado = false;
            if (auto e = dynamic_cast<TEdit*>(ativo)) desabilitado = !e->Enabled();
            if (auto k = dynamic_cast<TControl*>(ativo)) desabilitado = !k->Enabled();
            if (auto b = dynamic_cast<TComboBox_Padrao_QEV*>(ativo)) desabilitado = !b->Enabled();
            if (desabilitado) Foca(c.CodSitAux ? static_cast<TComponent*>(c.CodSitAux) : c.CodSit);
        }
    }
    pSetaDataEstabilidade();
    if (FCodDoe > 0 && c.CodDoe) {
        c.CodDoe->Vale(FCodDoe);
        BuscaDoenca(c.CodDoe);
    }
}

void TManutencaoSituacao::pSetaDataEstabilidade() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    UpdateDatasInternas();
    const TDateTime fim = Data(c.DataFimSit);
    if (fim.Val <= 0) {
        Limpa(c.DataEstabilidade);
        return;
    }
    std::unique_ptr<TPrepEstabMGR> estab(TPrepEstabMGR::CreateMgr(nullptr, false));
    estab->Select_ControlaLancamentoSituacao(FCodEmp, FCodCol, CodigoSit(), YearOf(fim) * 100 + MonthOf(fim));
    if (estab->IsEmpty()) return;
    estab->First();
    const int grupoPrimeiro = estab->FN("BDGRUPOSIT").AsInteger();
    TDateTime a = (grupoPrimeiro == 0 || grupoPrimeiro == 4) ? Data(c.DataIniSit) : fim;
    const TDateTime parto = Data(c.DataPartoSit);
    bool aplicou = false;
    for (; !estab->Eof(); estab->Next()) {
        const int dias = estab->FN("BDDIASETB").AsInteger();
        const int grupo = estab->FN("BDGRUPOSIT").AsInteger();
        if (estab->FN("BDTIPOETB").AsInteger() != 0 || grupo != estab->FN("BDGRUPOSITETB").AsInteger() || dias == 0 ||
            a.Val == 0)
            continue;
        if (parto.Val != 0)
            a = Dia(parto, dias - 1);
        else
            a = Dia(a, (grupo == 0 || grupo == 4) ? dias - 1 : dias);
        aplicou = true;
    }
    if (aplicou) PoeData(c.DataEstabilidade, a);
}

// ------------------------------------------------------------------------------ derived leaves

void TManutencaoSituacao::UpdateAfastDecorrente() {
    if (!IsNovoLancamento()) return;
    TParManutencaoSituacao& c = *FCamposSituacao;
    const TDateTime inicio = Data(c.DataIniSefip);
    if (FSitColDecDAO->Active() && c.AfastDecorrente) {
        const bool tem = !FSitColDecDAO->IsEmpty();
        if (c.AfastDecorrente->Checked() != tem) c.AfastDecorrente->SetChecked(tem);
    }
    FSitColDecConsDAO->Select_Grid_Cadastro(FCodEmp, FCodCol, inicio, FSitColDecDAO);
    FSitColDecConsDS->SetDataSet(FSitColDecConsDAO->GetInstanceFactory());
    FDiasAtestadoDec = 0;
    for (FSitColDecConsDAO->First(); !FSitColDecConsDAO->Eof(); FSitColDecConsDAO->Next()) {
        TField& ini = FSitColDecConsDAO->FN("BDDATAINIATESTAUXDEC");
        if (!ini.IsNull() && DateOf(ini.AsDateTime()).Val < inicio.Val)
            FDiasAtestadoDec += FSitColDecConsDAO->FN("BDDIASATESTAUXDEC").AsInteger();
    }
    UpdateDiasAtestado(false);
}

void TManutencaoSituacao::AfastDecorrenteChange() {
    if (!IsNovoLancamento()) return;
    TParManutencaoSituacao& c = *FCamposSituacao;
    const int codAux = c.CodSitAux ? c.CodSitAux->ValorInteger() : 0;
    bool permitido = true;
    if (FPrepSitDAO->GetSituacaoCol(codAux, Data(c.DataIniSefip))) {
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
    UpdateCodSitInterno();
    bool inconsistente = true;
    if (FOnValidarCodSit) FOnValidarCodSit(FCamposSituacao->CodSitAux, inconsistente);
    return !inconsistente;
}

void TManutencaoSituacao::CodDoeExit() {
    TEdit_Codigo_Search* e = FCamposSituacao->CodDoe;
    if (!e) return;
    if (e->ValorInformado()) {
        FCodDoe = e->ValorInteger();
    } else {
        FCodDoe = 0;
        e->Clear();
    }
}

void TManutencaoSituacao::DataIniSefipExit() {
    if (!IsNovoLancamento()) return;
    FSitColDecDAO->RollBack();
    FSitColDecDAO->Select_Sit(FCodEmp, FCodCol, Data(FCamposSituacao->DataIniSefip));
    UpdateAfastDecorrente();
}

void TManutencaoSituacao::DataIniSitExit() { ValidaData(FCamposSituacao->DataIniSit); }

void TManutencaoSituacao::DataFimSitExit() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    const TDateTime fim = Data(c.DataFimSit);
    if (Habilitado(c.DataIniSit)) {
        if (fim.Val >= Data(c.DataIniSit).Val || Importando()) {
            PoeDias(c.DiasSit, DiasEntre(Data(c.DataIniSit), fim) + 1);
            pSetaDataEstabilidade();
        } else {
            DlgInfOk("A data final do afastamento não pode ser menor que a data inicial da situação!");
            Foca(c.DataFimSit);
        }
    } else {
        if (fim.Val >= Data(c.DataIniSefip).Val || Importando()) {
            PoeDias(c.DiasAtestado, DiasEntre(Data(c.DataIniSefip), fim) + 1);
        } else {
            DlgInfOk("A data final do afastamento não pode ser menor que a data inicial atestado!");
            Foca(c.DataIniSefip);
        }
    }
}

void TManutencaoSituacao::DiasSitExit() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    PoeData(c.DataFimSit, Dia(Data(c.DataIniSit), Dias(c.DiasSit) - 1));
    pSetaDataEstabilidade();
}

void TManutencaoSituacao::DiasAtestadoExit() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    TSQLMGRDoPool q;
    q->CommandText("select BDGRUPOSIT from KRH_BASE_TPREPSIT where BDCODSIT = " + IntToStr(CodigoSit()), 0);
    const int grupo = q->IsEmpty() ? -1 : q->FN("BDGRUPOSIT").AsInteger();
    if ((grupo == 5 || grupo == 8) && Dias(c.DiasAtestado) > 15) {
        DlgInfOk(kMsgCarencia15);
        Foca(c.DiasAtestado);
        Limpa(c.DiasAtestado);
        return;
    }
    if (!Habilitado(c.DiasSit)) PoeData(c.DataFimSit, Dia(Data(c.DataIniSefip), Dias(c.DiasAtestado) - 1));
}

void TManutencaoSituacao::DataFimSitExitAux() { pSetaDataEstabilidade(); }

void TManutencaoSituacao::DiasDocumentoExit() {
    if (Guardado(FCamposSituacao->DiasDocumento)) return;
    UpdateDiasAtestado(false);
}

void TManutencaoSituacao::DataIniAtestadoAuxExit() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    if (Guardado(c.DataIniAtestadoAux)) return;
    if (!TemData(c.DataIniAtestadoAux)) {
        Limpa(c.DataFimAtestadoAux);
        Limpa(c.DiasAtestado);
        Foca(c.DataIniAfastamentoAux);
    }
}

void TManutencaoSituacao::DiasAtestadoAuxExit() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    if (Guardado(c.DiasAtestadoAux) || Importando()) return;
    const int codAux = c.CodSitAux ? c.CodSitAux->ValorInteger() : 0;
    const int dias = Dias(c.DiasAtestadoAux);
    if (FPrepSitDAO->GetSituacaoCol(codAux, Data(c.DataIniSefip))) {
        const int grupo = FPrepSitDAO->FN("BDGRUPOSIT").AsInteger();
        const int carencia = FPrepSitDAO->FN("BDCARENSIT").AsInteger();
        if ((grupo == 5 || grupo == 8) && dias > carencia - FDiasAtestadoDec) {
            if (FDiasAtestadoDec <= 0)
                DlgInfOk(kMsgCarencia15);
            else
                DlgInfOk(std::string(
                             "Para códigos de situção menor/igual a carência vigente o valor máximo permitido para "
                             "dias de atestado é ") +
                         IntToStr(carencia) + " (" + IntToStr(FDiasAtestadoDec) + " decorrentes, " +
                         IntToStr(carencia - FDiasAtestadoDec) + " restantes).");
            Foca(c.DiasAtestadoAux);
            Limpa(c.DiasAtestadoAux);
            return;
        }
    }
    if (dias <= 0) {
        Limpa(c.DataIniAtestadoAux);
        Limpa(c.DiasAtestadoAux);
        Limpa(c.DataFimAtestadoAux);
    } else {
        if (!TemData(c.DataIniAtestadoAux)) PoeData(c.DataIniAtestadoAux, Data(c.DataIniSefip));
        PoeData(c.DataFimAtestadoAux, Dia(Data(c.DataIniAtestadoAux), dias - 1));
    }
    UpdateDiasAfastamento();
}

void TManutencaoSituacao::DataFimAtestadoAuxExit() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    if (Guardado(c.DataFimAtestadoAux)) return;
    const TDateTime fim = Data(c.DataFimAtestadoAux), ini = Data(c.DataIniAtestadoAux);
    if (fim.Val == 0) {
        Limpa(c.DiasAtestadoAux);
    } else if (fim.Val >= ini.Val || Importando()) {
        PoeDias(c.DiasAtestadoAux, DiasEntre(ini, fim) + 1);
    } else {
        DlgInfOk("A data final do atestado não pode ser menor que a data inicial!");
        return;
    }
    UpdateDiasAfastamento();
}

void TManutencaoSituacao::DataIniAfastAuxExit() {
    ValidaData(FCamposSituacao->DataIniAtestadoAux);
    UpdateCodSitInterno();
}

void TManutencaoSituacao::DiasAfastAuxExit() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    const int dias = Dias(c.DiasAfastAux);
    if (!TemData(c.DataIniAfastamentoAux)) {
        Limpa(c.DataFimAfastamentoAux);
    } else if (dias != 0) {
        PoeData(c.DataFimAfastamentoAux, Dia(Data(c.DataIniAfastamentoAux), dias - 1));
    } else {
        Limpa(c.DiasAfastAux);
        Limpa(c.DataFimAfastamentoAux);
    }
    pSetaDataEstabilidade();
}

void TManutencaoSituacao::DataFimAfastAuxExit() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    if (Guardado(c.DataFimAfastamentoAux)) return;
    const TDateTime fim = Data(c.DataFimAfastamentoAux), ini = Data(c.DataIniAfastamentoAux);
    if (fim.Val == 0) {
        Limpa(c.DiasAfastAux);
    } else if (fim.Val >= ini.Val || Importando()) {
        PoeDias(c.DiasAfastAux, DiasEntre(ini, fim) + 1);
    } else {
        DlgInfOk("A data final do afastamento não pode ser menor que a data inicial!");
        return;
    }
    pSetaDataEstabilidade();
}

// ----------------------------------------------------------------------- date against admission

bool TManutencaoSituacao::ValidaData(TEdit_Date_Padrao_QEV* prData) {
    if (!prData || !TemData(prData)) return true;
    FColConDAO->CommandText("select BDDATAADMCOL from KRH_EMP_TCOLCON where BDCODEMP = " + IntToStr(FCodEmp) +
                                " and BDCODCOL = " + IntToStr(FCodCol),
                            0);
    if (FColConDAO->IsEmpty() || FColConDAO->FN("BDDATAADMCOL").IsNull()) return true;
    const TDateTime adm = DateOf(FColConDAO->FN("BDDATAADMCOL").AsDateTime());
    if (Data(prData).Val >= adm.Val) return true;
    if (Importando()) {
        prData->SetData(adm);
        return true;
    }
    DlgInfOk("A data não pode ser menor que a admissão: " + DateToStr(adm));
    Foca(prData);
    return false;
}

}  // namespace ondrel
