// The leave entry controller: its objects, the hand-over of the screen's controls, loading a leave
// into them and clearing them.
#include "leaves/uControlaLancamentoSituacao.h"

#include "framework/DBClient.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uLogEvent.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"
#include "framework/uRegistroIntegracoes.h"
#include "leaves/uControlaLancamentoSituacao_Interno.h"
#include "leaves/uKRH_EMP_TSITCOL_DECDBMgr.h"
#include "leaves/uPrepSitDBMGR.h"
#include "leaves/uRegistroLancamentoSituacao.h"
#include "leaves/uSitColDBMGR.h"

namespace ondrel {

namespace sit_lanc {

// A missing control is ignored, because a layout may not have it.
void HabilitaCodigoSit(TEdit_Codigo_Search* prEdit, bool prValor) {
    if (!prEdit) return;
    prEdit->SetEnabled(prValor);
}

// Tells an exit handler whether to skip its work. A missing edit counts as guarded, so a handler
// that asks here first needs no null test of its own. The check for an invalid code applies only
// to edits derived from TEdit_Codigo_Padrao; others are guarded by the keys alone.
bool GuardadoSit(const TEdit* prEdit) {
    if (!prEdit) return true;
    if (prEdit->TeclouEsc() || prEdit->TeclouShiftTab()) return true;
    if (auto c = dynamic_cast<const TEdit_Codigo_Padrao*>(prEdit)) return c->Inconsistencia();
    return false;
}

// Focus goes through the nearest form of the control; without a form nothing happens.
void FocaSit(TComponent* prControle) {
    if (!prControle) return;
    if (TForm* f = GetFormMaisProximo(prControle)) f->FocaControle(prControle);
}

// Shows the first column of the first row in the edit's panel. An empty result blanks the caption,
// so the description of an earlier code does not stay beside an unknown one.
void PoeDescricaoSit(TEdit_Codigo_Search* prEdit, const std::string& prSQL) {
    if (!prEdit || !prEdit->Panel()) return;
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    prEdit->Panel()->SetCaption(q->IsEmpty() ? std::string() : Trim(q->GetInstanceFactory()->Fields(0).AsString()));
}

// Without a value in the edit no query runs and the caption is left as it was, so whoever empties
// the edit must also blank its panel, as CarregaSituacao does for the disease and union codes. The
// same holds for the two lookups below.
void BuscaSituacao(TEdit_Codigo_Search* prEdit) {
    if (prEdit && prEdit->ValorInformado())
        PoeDescricaoSit(prEdit, "select BDDESCSIT from KRH_BASE_TPREPSIT where BDCODSIT = " + IntToStr(prEdit->ValorInteger()));
}

void BuscaDoenca(TEdit_Codigo_Search* prEdit) {
    if (prEdit && prEdit->ValorInformado())
        PoeDescricaoSit(prEdit, "select BDDESCDOE from KRH_BASE_TDOENCAS where BDCODDOE = " + IntToStr(prEdit->ValorInteger()));
}

void BuscaSindicato(TEdit_Codigo_Search* prEdit) {
    if (prEdit && prEdit->ValorInformado())
        PoeDescricaoSit(prEdit, "select BDDESCSINTRAB from KRH_BASE_TSINDTRAB where BDCODSINTRAB = " +
                                 IntToStr(prEdit->ValorInteger()));
}

bool ImportandoSit() { return EstaImportandoConcorrentes(); }

}  // namespace sit_lanc

using namespace sit_lanc;

// Tests only for null. The labels, the Ok button, Observacao, DiasAtestado, Covid19 and the
// controls of the split layout are not covered, so code that uses them must test each one itself.
bool TParManutencaoSituacao::SetouOsCampos() {
    std::string faltam;
    auto confere = [&](const void* prControle, const char* prNome, bool prQuebra) {
        if (!prControle) faltam += std::string(prNome) + (prQuebra ? "\r" : "");
    };
    confere(CodSit, "Edit código de situação", true);
    confere(CodDoe, "Edit código da doença", true);
    confere(CodMed, "Edit código do médico", true);
    confere(CodSinTrab, "Edit código do sindicato", true);
    confere(DataIniSefip, "Edit data inicial Sefip", true);
    confere(DataIniSit, "Edit data inicial situação", true);
    confere(DiasSit, "Edit dias situação", true);
    confere(DataFimSit, "Edit data final situação", true);
    confere(DataPericiaSit, "Edit data da perícia", true);
    confere(DataPartoSit, "Edit data do parto", true);
    confere(BeneficioSit, "Edit número do benefício", false);
    confere(DataEstabilidade, "Edit estabilidade até", false);
    confere(TipoAcidente, "Tipo de acidente de trânsito", false);
    confere(InfOnusRemun, "Ônus da remuneração", false);
    if (faltam.empty()) return true;
    DlgErroOk("A(s) seguite(s) configuração(ões) está(ão) faltando:\r\r" + faltam);
    return false;
}

// FOwner is declared ahead of the data objects and is therefore set before they are created with
// it; keep that order in the class. Without a given owner the controller owns them itself. Edit
// and consultation use separate managers for the leaves and for the resulting leaves, so loading a
// leave does not move the one used for editing.
TManutencaoSituacao::TManutencaoSituacao(TComponent* prOwner)
    : TComponent(prOwner),
      FOwner(prOwner ? prOwner : this),
      FCamposSituacao(std::make_unique<TParManutencaoSituacao>()),
      FPrepSitDAO(TPrepSitMGR::CreateMgr(FOwner, false)),
      FPrepSitCovid(TPrepSitMGR::CreateMgr(FOwner, false)),
      FSitColDAO(TSitColMGR::CreateMgr(FOwner, true, false)),
      FSitColConsDAO(TSitColMGR::CreateMgr(FOwner, false, false)),
      FSitColDecDAO(TKRH_EMP_TSITCOL_DECMGR::CreateMgr(FOwner, true)),
      FSitColDecConsDAO(TKRH_EMP_TSITCOL_DECMGR::CreateMgr(FOwner, false)),
      FSitColDecConsDS(new TDataSource(FOwner)),
      FColConDAO(TSQLMGR::CreateMgr(FOwner)),
      FFeriasDAO(CriaFeriasLancamentoSituacao(this)),
      FLogEvent(new TLogEvent(this, "KRH_EMP_TSITCOL")),
      FTextoLog(std::make_unique<TStringList>()),
      FClassKalvoSocial(CriaUploadKalvoSocial("TClassKalvoSocial_Afastamento", this)) {
    // The consultation is opened first, so the data source shared with the grid receives a dataset
    // that is already set up.
    FSitColDecConsDAO->CheckAbreDataSetInicial();
    FSitColDecConsDS->SetDataSet(FSitColDecConsDAO->GetInstanceFactory());
    FLogEvent->SetTipoImpressao(-1);
    FLogEvent->SetTipoAcao(logProcesso);
    // The upload object may be absent, so it is tested before use.
    if (FClassKalvoSocial) FClassKalvoSocial->SetOrigem("Lançamento de afastamento");
}

// Defined here and not in the header, where the types held by unique_ptr are only
// forward-declared; destroying them needs their full definitions.
TManutencaoSituacao::~TManutencaoSituacao() = default;

// Only stores the pointers; nothing is checked until CarregaSituacao calls SetouOsCampos. Optional
// controls may be passed as null.
void TManutencaoSituacao::SetCampos(
    TEdit_Codigo_Search* prCodSit, TEdit_Codigo_Search* prCodDoe, TEdit_Codigo_Search* prCodMed,
    TEdit_Codigo_Search* prCodSintrab, TEdit_Date_Padrao_QEV* prDataIniSefip, TEdit_Date_Padrao_QEV* prDataIniSit,
    TEdit_Codigo_Padrao* prDiasSit, TEdit_Date_Padrao_QEV* prDataFimSit, TEdit_Date_Padrao_QEV* prDataPericiaSit,
    TEdit_Date_Padrao_QEV* prDataPartoSit, TEdit_Date_Padrao_QEV* prDataEstabilidade,
    TEdit_String_Padrao* prBeneficioSit, TLabel_Padrao_QEV* prLabelParto, TLabel_Padrao_QEV* prLabelEstabilidade,
    TLabel_Padrao_QEV* prLabelDataIniSit, TLabel_Padrao_QEV* prLabelDataPericiaSit, TLabel_Padrao_QEV* prLabelDiasSit,
    TLabel_Padrao_QEV* prLabelNBeneficioSit, TLabel_Padrao_QEV* prLabelInfOnusRemun, TToolButton* prOk,
    TComboBox_Padrao_QEV* prTipoAcidente, TEdit_String_Padrao* prObservacao, TComboBox_Padrao_QEV* prInfOnusRemun,
    TEdit_Codigo_Padrao* prDiasAtestado, TCheckBox_Padrao_QEV* prCovid19) {
    TParManutencaoSituacao& c = *FCamposSituacao;
    c.CodSit = prCodSit;
    c.CodDoe = prCodDoe;
    c.CodMed = prCodMed;
    c.CodSinTrab = prCodSintrab;
    c.DataIniSefip = prDataIniSefip;
    c.DataIniSit = prDataIniSit;
    c.DiasSit = prDiasSit;
    c.DataFimSit = prDataFimSit;
    c.DataPericiaSit = prDataPericiaSit;
    c.DataPartoSit = prDataPartoSit;
    c.DataEstabilidade = prDataEstabilidade;
    c.BeneficioSit = prBeneficioSit;
    c.LabelParto = prLabelParto;
    c.LabelEstabilidade = prLabelEstabilidade;
    c.LabelDataIniSit = prLabelDataIniSit;
    c.LabelDataPericiaSit = prLabelDataPericiaSit;
    c.LabelDiasSit = prLabelDiasSit;
    c.LabelNBeneficioSit = prLabelNBeneficioSit;
    c.LabelInfOnusRemun = prLabelInfOnusRemun;
    c.Ok = prOk;
    c.TipoAcidente = prTipoAcidente;
    c.Observacao = prObservacao;
    c.InfOnusRemun = prInfOnusRemun;
    c.DiasAtestado = prDiasAtestado;
    c.Covid19 = prCovid19;
    // The grid arrives through SetNovosCampos, which makes the same link. Having it in both places
    // lets the two calls come in either order.
    if (c.GridAfastDecorrente) c.GridAfastDecorrente->SetDataSource(FSitColDecConsDS);
}

// Passing a grid is what switches the controller to the split layout, since IsNovoLancamento looks
// at nothing else. With a null grid the other controls are stored, but Clear and CarregaSituacao
// skip them.
void TManutencaoSituacao::SetNovosCampos(TEdit_Codigo_Search* prCodSitAux, TEdit_Date_Padrao_QEV* prDataIniAtestadoAux,
                                         TEdit_Date_Padrao_QEV* prDataFimAtestadoAux,
                                         TEdit_Date_Padrao_QEV* prDataIniAfastamentoAux,
                                         TEdit_Date_Padrao_QEV* prDataFimAfastamentoAux,
                                         TEdit_Codigo_Padrao* prDiasDocumento, TEdit_Codigo_Padrao* prDiasAtestadoAux,
                                         TEdit_Codigo_Padrao* prDiasAfastAux, TCheckBox_Padrao_QEV* prBenefDeferido,
                                         TCheckBox_Padrao_QEV* prAfastDecorrente,
                                         TDBGrid_Padrao_QEV* prGridAfastDecorrente) {
    TParManutencaoSituacao& c = *FCamposSituacao;
    c.CodSitAux = prCodSitAux;
    c.DataIniAtestadoAux = prDataIniAtestadoAux;
    c.DataFimAtestadoAux = prDataFimAtestadoAux;
    c.DataIniAfastamentoAux = prDataIniAfastamentoAux;
    c.DataFimAfastamentoAux = prDataFimAfastamentoAux;
    c.DiasDocumento = prDiasDocumento;
    c.DiasAtestadoAux = prDiasAtestadoAux;
    c.DiasAfastAux = prDiasAfastAux;
    c.BenefDeferido = prBenefDeferido;
    c.AfastDecorrente = prAfastDecorrente;
    c.GridAfastDecorrente = prGridAfastDecorrente;
    FSitColDecConsDAO->SetIndexFieldNamesProperty("BDCODEMPDEC;BDCODCOLDEC;BDDATAINISEFIPDEC");
    if (c.GridAfastDecorrente) c.GridAfastDecorrente->SetDataSource(FSitColDecConsDS);
}

// Must come before CarregaSituacao, which selects by these values. prReferencia is a month as
// yyyymm, for example 202403.
void TManutencaoSituacao::SetDados(int prEmpresa, int prColaborador, int prReferencia) {
    FCodEmp = prEmpresa;
    FCodCol = prColaborador;
    FReferencia = prReferencia;
}

bool TManutencaoSituacao::IsNovoLancamento() const { return FCamposSituacao->GridAfastDecorrente != nullptr; }
bool TManutencaoSituacao::ExisteSit() const { return FCamposSituacao->ExisteSit; }
int TManutencaoSituacao::GetCodEvtInicio() const { return FCamposSituacao->CodEvtInicio; }
int TManutencaoSituacao::GetCodEvtFim() const { return FCamposSituacao->CodEvtFim; }

int TManutencaoSituacao::CodigoSit() const {
    const TEdit_Codigo_Search* e = FCamposSituacao->CodSit;
    if (!e) return 0;
    int v = 0;
    return TryStrToInt(Trim(e->Text()), v) ? v : 0;
}

// Answers -1 when the code has no settings, because 0 is a real group. It queries through
// FPrepSitCovid so that FPrepSitDAO, which PrepSitDAO() hands out as the settings of the current
// code, keeps its row.
int TManutencaoSituacao::GrupoDoCodigo(int prCodSit) {
    FPrepSitCovid->GetGrupoSituacao(prCodSit);
    return FPrepSitCovid->IsEmpty() ? -1 : FPrepSitCovid->FN("BDGRUPOSIT").AsInteger();
}

// Empties the leave but keeps company, employee and month, so another leave of the same employee
// can be loaded without a new SetDados.
void TManutencaoSituacao::Clear() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    for (TEdit* e : std::initializer_list<TEdit*>{c.CodSit, c.CodDoe, c.CodMed, c.CodSinTrab, c.DataIniSefip,
                                                  c.DataIniSit, c.DiasSit, c.DataFimSit, c.DataEstabilidade,
                                                  c.DataPartoSit, c.DataPericiaSit, c.BeneficioSit, c.DiasAtestado})
        LimpaSit(e);
    // The combos return to their first item, not to an empty selection, which matches what loading
    // does with a value below 1.
    if (c.TipoAcidente) c.TipoAcidente->SetItemIndex(0);
    if (c.InfOnusRemun) c.InfOnusRemun->SetItemIndex(0);
    FCodDoe = 0;
    c.CodEvtInicio = 0;
    c.CodEvtFim = 0;
    // The box is also disabled; loading enables it again only for a leave that qualifies.
    if (c.Covid19) {
        c.Covid19->SetEnabled(false);
        c.Covid19->SetChecked(false);
    }
    if (IsNovoLancamento()) {
        for (TEdit* e : std::initializer_list<TEdit*>{c.CodSitAux, c.DiasDocumento, c.DataIniAtestadoAux,
                                                      c.DiasAtestadoAux, c.DataFimAtestadoAux,
                                                      c.DataIniAfastamentoAux, c.DiasAfastAux,
                                                      c.DataFimAfastamentoAux})
            LimpaSit(e);
        if (c.BenefDeferido) c.BenefDeferido->SetChecked(false);
    }
}

// Fills the controls from the first leave found, either by the start date typed on the screen or
// by the month of FReferencia. It answers false when required controls are missing or no leave is
// found, and in both cases the controls keep their former content, so the caller decides whether
// to clear them. After the check, the fourteen required controls are used without null tests; the
// others are tested.
bool TManutencaoSituacao::CarregaSituacao(bool prCarregaPelaData) {
    TParManutencaoSituacao& c = *FCamposSituacao;
    if (!c.SetouOsCampos()) return false;
    if (prCarregaPelaData) {
        FSitColConsDAO->Select_Situacao_Data(FCodEmp, FCodCol, DataMDASit(DataSit(c.DataIniSefip)));
    } else {
        // Splits yyyymm: 202402 gives year 2024 and month 2, so the search runs from 1 to 29
        // February. DateOf drops the time of day that the end of the month carries.
        const int ano = FReferencia / 100, mes = FReferencia % 100;
        FSitColConsDAO->Seletc_Calculo2(FCodEmp, FCodCol, DataMDASit(StartOfAMonth(ano, mes)),
                                        DataMDASit(DateOf(EndOfAMonth(ano, mes))));
    }
    if (FSitColConsDAO->IsEmpty()) return false;
    FSitColConsDAO->First();
    TSitColMGR& s = *FSitColConsDAO;
    // A null date becomes zero, the value that stands for no date in the test of the delivery date
    // further down.
    auto data = [&](const char* prCampo) {
        TField& f = s.FN(prCampo);
        return f.IsNull() ? TDateTime() : DateOf(f.AsDateTime());
    };
    auto inteiro = [&](const char* prCampo) { return s.FN(prCampo).AsInteger(); };
    // When searching by date, the code and start date on the screen are left as the user typed
    // them; only a search by month fills them from the record.
    if (!prCarregaPelaData) {
        c.CodSit->Vale(inteiro("BDCODSIT"));
        BuscaSituacao(c.CodSit);
        PoeDataSit(c.DataIniSefip, data("BDDATAINISEFIP"));
    }
    // A stored code below 1 means none, and both edit and description are blanked. The lookup is
    // optional: the doctor's code passes null and gets no description here.
    auto codigo = [&](TEdit_Codigo_Search* prEdit, const char* prCampo, void (*prBusca)(TEdit_Codigo_Search*)) {
        const int v = inteiro(prCampo);
        if (v < 1) {
            prEdit->Clear();
            if (prEdit->Panel()) prEdit->Panel()->SetCaption("");
        } else {
            prEdit->Vale(v);
            if (prBusca) prBusca(prEdit);
        }
    };
    codigo(c.CodDoe, "BDCODDOE", BuscaDoenca);
    codigo(c.CodMed, "BDCODMED", nullptr);
    codigo(c.CodSinTrab, "BDCODSINTRAB", BuscaSindicato);
    // Null, zero and negative values all select the first item, so the index never falls to -1,
    // which would leave the combo without a selection.
    c.TipoAcidente->SetItemIndex(inteiro("BDTIPOACID") < 1 ? 0 : inteiro("BDTIPOACID"));
    c.InfOnusRemun->SetItemIndex(inteiro("BDINFONUSREMUN") < 1 ? 0 : inteiro("BDINFONUSREMUN"));
    if (c.Observacao) c.Observacao->SetText(s.FN("BDOBSERVACAO").AsString());
    PoeDataSit(c.DataIniSit, data("BDDATAINISIT"));
    // Zero days is shown as an empty edit, not as 0.
    if (inteiro("BDDIASSIT") == 0)
        c.DiasSit->Clear();
    else
        c.DiasSit->Vale(inteiro("BDDIASSIT"));
    if (c.DiasAtestado) {
        if (inteiro("BDDIASATESTADO") < 1)
            c.DiasAtestado->Clear();
        else
            c.DiasAtestado->Vale(inteiro("BDDIASATESTADO"));
    }
    // The event codes have no control on the screen; they are kept with the controls for
    // GetCodEvtInicio and GetCodEvtFim until the next load or Clear.
    c.CodEvtInicio = inteiro("BDCODEVTINICIO");
    c.CodEvtFim = inteiro("BDCODEVTFIM");
    PoeDataSit(c.DataPericiaSit, data("BDDATAPERICIASIT"));
    // Only the split layout has these fields. Each of its controls may still be missing, so the
    // day counts go through a helper that tests for null and shows values below 1 as empty.
    if (IsNovoLancamento()) {
        auto dias = [&](TEdit_Codigo_Padrao* prEdit, const char* prCampo) {
            if (!prEdit) return;
            if (inteiro(prCampo) < 1)
                prEdit->Clear();
            else
                prEdit->Vale(inteiro(prCampo));
        };
        if (c.CodSitAux) {
            if (inteiro("BDCODSITAUX") < 1)
                c.CodSitAux->Clear();
            else
                c.CodSitAux->Vale(inteiro("BDCODSITAUX"));
            BuscaSituacao(c.CodSitAux);
        }
        dias(c.DiasDocumento, "BDDIASDOCUMENTO");
        PoeDataSit(c.DataIniAtestadoAux, data("BDDATAINIATESTADOAUX"));
        dias(c.DiasAtestadoAux, "BDDIASATESTADOAUX");
        PoeDataSit(c.DataFimAtestadoAux, data("BDDATAFIMATESTADOAUX"));
        PoeDataSit(c.DataIniAfastamentoAux, data("BDDATAINIAFASTAUX"));
        dias(c.DiasAfastAux, "BDDIASAFASTAUX");
        PoeDataSit(c.DataFimAfastamentoAux, data("BDDATAFIMAFASTAUX"));
        if (c.BenefDeferido) c.BenefDeferido->SetChecked(UpperCase(s.FN("BDBENEFDEFERIDO").AsString()) == "TRUE");
        // Runs only after the document, certificate and leave fields are filled, with true to mark
        // that a record is being loaded and not typed.
        UpdateDiasAtestado(true);
        DataIniSefipExit();
    }
    // Comes after the two calls above, so the stored end date is what remains in the edit whatever
    // they may have put there.
    PoeDataSit(c.DataFimSit, data("BDDATAFIMSIT"));
    // Without a stored delivery date the edit is not touched here; the step below decides whether
    // it is enabled or emptied.
    if (data("BDDATAPARTOSIT").Val > 0) PoeDataSit(c.DataPartoSit, data("BDDATAPARTOSIT"));
    // The settings are read as of the situation's start date, so code and start must already be in
    // their edits. The cursor has to stand on the code before the group is read. Groups 0 and 4
    // enable the delivery date, other groups disable it, and a code without settings empties it.
    if (FPrepSitDAO->GetSituacaoCol(CodigoSit(), DataSit(c.DataIniSit)) &&
        FPrepSitDAO->SearchKey("BDCODSIT", {Variant(CodigoSit())})) {
        const int grupo = FPrepSitDAO->FN("BDGRUPOSIT").AsInteger();
        HabilitaSit(c.DataPartoSit, grupo == 0 || grupo == 4);
    } else {
        LimpaSit(c.DataPartoSit);
    }
    if (c.BeneficioSit) c.BeneficioSit->SetText(s.FN("BDNBENEFICIOSIT").AsString());
    // The stored flag is text: TRUE in any case checks and enables the box, while blank or another
    // value leaves it unchecked and disabled.
    if (c.Covid19) {
        const std::string covid = Trim(s.FN("BDCOVID19").AsString());
        if (!covid.empty()) {
            const bool v = UpperCase(covid) == "TRUE";
            c.Covid19->SetChecked(v);
            c.Covid19->SetEnabled(v);
        } else {
            c.Covid19->SetChecked(false);
            c.Covid19->SetEnabled(false);
        }
        // Groups 1 and 8 may still be marked when the start is 19 March 2020 or later. With group
        // 1 and a stored FALSE, a start on 18 March leaves the box disabled; on 19 March it is
        // enabled but stays unchecked.
        const int grupo = GrupoDoCodigo(CodigoSit());
        if ((grupo == 1 || grupo == 8) && DataSit(c.DataIniSefip).Val >= EncodeDate(2020, 3, 19).Val)
            c.Covid19->SetEnabled(true);
    }
    // Left for last, when the code, dates and day counts of the leave are already in the controls.
    pSetaDataEstabilidade();
    return true;
}

}  // namespace ondrel
