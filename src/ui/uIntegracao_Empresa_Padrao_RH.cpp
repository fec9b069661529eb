/*
 * Lets an integration screen keep a default configuration per company: load it, switch it on and
 * off, save it, copy it to other companies and delete it. ScreenUserConfig does the storing for
 * the company named in its Empresa field, so the methods here point that field at a company before
 * a call and back to the screen's company after working through a list. A search in edCodEmp
 * starts the cycle by loading the company's configuration, if there is one. The button's Marcado
 * holds the on/off state that the icon and the controls follow. The second class adds an edit that
 * depends on the company edit.
 */
#include "ui/uIntegracao_Empresa_Padrao_RH.h"

#include "ui/uCriaControlesRH.h"

#include <chrono>
#include <thread>

#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uLista_Selecao_Empresas_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "ui/uEdit_ColCon.h"
#include "ui/uExportacaoSpedKsuc.h"

namespace ondrel {

namespace {

// The chart of accounts of a company (0 when it has none).
int PlanoDeContasEmpresa(int prEmpresa) {
    TSQLMGRDoPool q;
    q->Open("select BDCODPLAPADRAO from TEMPRESAS where BDCODEMP = ?", {Variant(prEmpresa)});
    return q->Eof() ? 0 : q->FN("BDCODPLAPADRAO").AsInteger();
}

// Disables the form and every form above it while the list is active, then enables them again.
class TEsperaListaIntRH {
public:
    explicit TEsperaListaIntRH(TComponent* prTela) {
        // Walks up the owner chain and keeps each form's earlier state, so a form that was already
        // disabled stays disabled after the wait.
        for (TComponent* c = prTela; c; c = c->Owner())
            if (auto* f = dynamic_cast<TForm*>(c)) {
                FForms.push_back({f, f->Enabled()});
                f->SetEnabled(false);
            }
    }
    ~TEsperaListaIntRH() {
        for (auto& [f, estado] : FForms) f->SetEnabled(estado);
    }
    // The loop makes the list behave like a modal window: messages are handled until it is no
    // longer active. The 1 ms sleep keeps the loop from taking up a whole processor core.
    void Espera(TfrLista_Selecao_Empresas_QEV& prLista) {
        prLista.Show();
        while (prLista.Active()) {
            TfrLista_Selecao_Empresas_QEV::ProcessaMensagens();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    std::vector<std::pair<TForm*, bool>> FForms;
};

}  // namespace

TfrIntegracao_Empresa_Padrao_RH::TfrIntegracao_Empresa_Padrao_RH(TComponent* AOwner) : TfrIntegracao_Padrao_RH(AOwner) {
    edCodEmp = CriaControleRH<TEdit_Codigo_Search_QEV>(this, "edCodEmp");
    edCodEmp->SetText("      ");
    lbCodEmp = CriaControleRH<TLabel>(this, "lbCodEmp");
    lbCodEmp->SetCaption("Empresa:");
    spConsulta_Empresa = CriaControleRH<TSpeedButton>(this, "spConsulta_Empresa");
    spConsulta_Empresa->SetHint("Consulta Empresa");
    pnEmpresa = CriaControleRH<TPanel>(this, "pnEmpresa");
    edCodEmp->SetPanel(pnEmpresa);
    edCodEmp->SetLabel(lbCodEmp);
    spConfigPadraoRel = CriaControleRH<TToolButton_Menu_QEV>(this, "spConfigPadraoRel");
    spConfigPadraoRel->Caption = "Configuração padrão";
    spConfigPadraoRel->SetHint("Configuração padrão");
    pmConfigPadraoRel = CriaControleRH<TPopupMenu>(this, "pmConfigPadraoRel");
    mmSalvarConfig = CriaControleRH<TMenuItem>(this, "mmSalvarConfig");
    mmSalvarConfig->Caption = "Salvar configuração";
    mmReplicarConfig = CriaControleRH<TMenuItem>(this, "mmReplicarConfig");
    mmReplicarConfig->Caption = "Replicar para outras empresas";
    mmLimparconfig = CriaControleRH<TMenuItem>(this, "mmLimparconfig");
    mmLimparconfig->Caption = "Limpar configuração";
    pmConfigPadraoRel->Items = {mmSalvarConfig, mmReplicarConfig, mmLimparconfig};
    mmSalvarConfig->OnClick = [this](TObject*) { mmSalvarConfigClick(); };
    mmReplicarConfig->OnClick = [this](TObject*) { mmReplicarConfigClick(); };
    mmLimparconfig->OnClick = [this](TObject*) { mmLimparconfigClick(); };
    spConfigPadraoRel->DropdownMenu = pmConfigPadraoRel;
    spConfigPadraoRel->OnClick = [this](TObject*) { spConfigPadraoRelClick(); };
    BalloonHintDataConfPadraoRel = CriaControleRH<TBalloonHint>(this, "BalloonHintDataConfPadraoRel");
    ScreenUserConfig->Tela = ChaveTela();
    SetOnEnter(edCodEmp, [this](TObject*) { edCodEmpEnter(); });
    SetOnExit(edCodEmp, [this](TObject*) { edCodEmpExit(); });
}

void TfrIntegracao_Empresa_Padrao_RH::FormCreate() {
    // Set again although the constructor did so: a virtual call made there cannot reach a
    // descendant's override, so a key that a descendant supplies would count only from here on.
    ScreenUserConfig->Tela = ChaveTela();
    if (auto* m = dynamic_cast<TIntegracao_Empresa_Padrao_RH_MGR*>(FExportacao)) m->SetCodEmp(edCodEmp);
}

bool TfrIntegracao_Empresa_Padrao_RH::TemDireitoConfiguracao() const {
    return TUsuarioMGR::GetUsuarioAdministrador() || WP_GRUPOMASTER;
}

// True means refused, with the user already told, so callers return at once. The menu handlers ask
// here even though AfterAddButtons removes the menu from users without the right.
bool TfrIntegracao_Empresa_Padrao_RH::RecusaSemDireito() {
    if (TemDireitoConfiguracao()) return false;
    DlgWarOk("Somente administradores ou usuários do grupo master podem alterar a configuração padrão.");
    return true;
}

void TfrIntegracao_Empresa_Padrao_RH::AfterAddButtons() {
    TfrIntegracao_Padrao_RH::AfterAddButtons();
    FMonitorConfigAmarelo = AdicionaImagemToolbar("spMonitorConfigAmarelo");
    FMonitorConfigBranco = AdicionaImagemToolbar("spMonitorConfigBranco");
    spConfigPadraoRel->ImageIndex = FMonitorConfigBranco;
    // Without the right, the button stays as a plain on/off switch. The null DropdownMenu is also
    // what edCodEmpAfterSearch tests later to tell these users apart.
    if (spConfigPadraoRel->Visible() && !TemDireitoConfiguracao()) {
        spConfigPadraoRel->EstiloDropDown = false;
        spConfigPadraoRel->DropdownMenu = nullptr;
    }
}

// An attempt to close from another control moves the focus to the company edit and refuses; a
// further attempt with the focus there goes through. A disabled edit is exempt, since it cannot
// take the focus.
bool TfrIntegracao_Empresa_Padrao_RH::PodeFecharForm() {
    if (!TfrIntegracao_Padrao_RH::PodeFecharForm()) return false;
    if (!Focado(edCodEmp) && edCodEmp->Enabled()) {
        FocaControle(edCodEmp);
        return false;
    }
    return true;
}

// Asked afresh for the company now in the edit, so the answer follows the code typed. While
// WP_SEQUENCIARELATORIO is set, it is no whatever is stored.
bool TfrIntegracao_Empresa_Padrao_RH::getPossuiConfigPadrao() {
    if (WP_SEQUENCIARELATORIO) return false;
    return ScreenUserConfig->ExistConfigExport(edCodEmp->ValorInteger());
}

// Brings the icon and balloon in line with Marcado, so callers must set Marcado first. Nothing
// changes while the button is hidden or disabled or the company edit has the focus.
void TfrIntegracao_Empresa_Padrao_RH::controlButtonConfigExport() {
    if (!spConfigPadraoRel->Visible() || !spConfigPadraoRel->Enabled() || Focado(edCodEmp)) return;
    spConfigPadraoRel->ImageIndex = spConfigPadraoRel->Marcado ? FMonitorConfigAmarelo : FMonitorConfigBranco;
    BalloonHintDataConfPadraoRel->Linhas().Clear();
    BalloonHintDataConfPadraoRel->Linhas().Add(spConfigPadraoRel->Marcado ? "Configuração padrão HABILITADA"
                                                                          : "Configuração padrão DESABILITADA");
    BalloonHintDataConfPadraoRel->SetDuracao(2);
    if (getPossuiConfigPadrao()) BalloonHintDataConfPadraoRel->Execute();
}

// Works as a toggle. From off to on, it loads the stored values, flips Marcado and applies the new
// state; from on to off, nothing is loaded and edCodEmpExit runs at the end. Without a stored
// configuration it does nothing.
void TfrIntegracao_Empresa_Padrao_RH::CarregaConfigPadrao() {
    if (!getPossuiConfigPadrao()) return;
    ScreenUserConfig->Empresa = edCodEmp->ValorInteger();
    if (!spConfigPadraoRel->Marcado) {
        loadPopupMenuItems();
        ScreenUserConfig->loadComponentsValue();
        ResetFirstLoad();
        CarregaBotoes();
    }
    spConfigPadraoRel->Marcado = !spConfigPadraoRel->Marcado;
    controlButtonConfigExport();
    ScreenUserConfig->controlComponentsScreen(spConfigPadraoRel->Marcado);
    if (!spConfigPadraoRel->Marcado) edCodEmpExit();
}

void TfrIntegracao_Empresa_Padrao_RH::spConfigPadraoRelClick() { CarregaConfigPadrao(); }

// There are three outcomes. A stored configuration is loaded and switched on. Without one, a user
// who has the menu gets the mark cleared and the copy and delete items disabled, while a user
// without the menu gets the button itself disabled. Code 0 is treated like a company without a
// configuration.
void TfrIntegracao_Empresa_Padrao_RH::edCodEmpAfterSearch() {
    const int emp = edCodEmp->ValorInteger();
    if (spConfigPadraoRel->Visible()) spConfigPadraoRel->SetEnabled(emp > 0);
    ScreenUserConfig->Empresa = emp;
    if (emp > 0 && getPossuiConfigPadrao()) {
        ScreenUserConfig->Tipo = tscExpConfPadrao;
        ScreenUserConfig->loadComponentsValue();
        ResetFirstLoad();
        CarregaBotoes();
        // Enabled and marked before the next call, which returns early for a disabled button and
        // takes its icon from Marcado.
        spConfigPadraoRel->SetEnabled(true);
        spConfigPadraoRel->Marcado = true;
        controlButtonConfigExport();
        ScreenUserConfig->controlComponentsScreen(true);
        mmReplicarConfig->Enabled = mmLimparconfig->Enabled = true;
    } else if (spConfigPadraoRel->DropdownMenu) {
        mmReplicarConfig->Enabled = mmLimparconfig->Enabled = false;
        spConfigPadraoRel->Marcado = false;
        controlButtonConfigExport();
        // The controls are released only if a default configuration was in force and this is not a
        // first use.
        if (!ScreenUserConfig->PrimeiroUso && ScreenUserConfig->Tipo == tscExpConfPadrao)
            ScreenUserConfig->controlComponentsScreen(false);
    } else {
        spConfigPadraoRel->SetEnabled(false);
    }
}

void TfrIntegracao_Empresa_Padrao_RH::edCodEmpAfterAllConfigScreen() {
    if (getPossuiConfigPadrao()) {
        ScreenUserConfig->PermiteControle = true;
        ScreenUserConfig->controlComponentsScreen(spConfigPadraoRel->Marcado);
    }
    DesabilitarDropdownConfigPadrao(spConfigPadraoRel->Marcado);
}

// Releases the controls while the company is being chosen. The flag is cleared after the release;
// edCodEmpAfterAllConfigScreen works the other way round, setting it before it applies control.
void TfrIntegracao_Empresa_Padrao_RH::edCodEmpEnter() {
    if (getPossuiConfigPadrao() && !ScreenUserConfig->PrimeiroUso) {
        ScreenUserConfig->controlComponentsScreen(false);
        ScreenUserConfig->PermiteControle = false;
    }
}

void TfrIntegracao_Empresa_Padrao_RH::edCodEmpExit() {
    if (getPossuiConfigPadrao()) mmReplicarConfig->Enabled = mmLimparconfig->Enabled = true;
}

void TfrIntegracao_Empresa_Padrao_RH::mmSalvarConfigClick() {
    if (RecusaSemDireito()) return;
    const bool estavaMarcado = spConfigPadraoRel->Marcado;
    ScreenUserConfig->Tipo = tscExpConfPadrao;
    // The configuration belongs to the company on the screen, whatever the host's current one.
    ScreenUserConfig->Empresa = edCodEmp->ValorInteger();
    // Once true, PrimeiroUso stays true here; otherwise it becomes true when the configuration was
    // not switched on at the moment of saving.
    ScreenUserConfig->PrimeiroUso = ScreenUserConfig->PrimeiroUso || !estavaMarcado;
    ScreenUserConfig->PermiteControle = true;
    ScreenUserConfig->controlComponentsScreen(true);
    // The screen's company is saved before copying to others is offered, so declining or
    // cancelling the copy does not lose it.
    ScreenUserConfig->saveComponentsValue();
    const bool replicou =
        DlgConfSimNao("Deseja replicar configuração para outras empresas?") == mrYes && (fReplicarConfigPadraoExp(), true);
    spConfigPadraoRel->Marcado = true;
    controlButtonConfigExport();
    ScreenUserConfig->controlComponentsScreen(true);
    mmReplicarConfig->Enabled = mmLimparconfig->Enabled = true;
    if (replicou) DlgInfOk("Configuração salva com sucesso!");
    DesabilitarDropdownConfigPadrao(true);
}

void TfrIntegracao_Empresa_Padrao_RH::mmReplicarConfigClick() {
    if (RecusaSemDireito()) return;
    if (fReplicarConfigPadraoExp()) DlgInfOk("Configuração salva com sucesso!");
}

// Returns whether the user confirmed the company list, not how many companies were ticked. After a
// confirmation, one pass saves the values for the ticked companies and a second one copies the
// buttons.
bool TfrIntegracao_Empresa_Padrao_RH::fReplicarConfigPadraoExp() {
    if (!TemDireitoConfiguracao()) return false;
    const int origem = edCodEmp->ValorInteger();
    const std::string chave = QuotedStr(ChaveTela());
    auto lista = std::make_unique<TfrLista_Selecao_Empresas_QEV>(nullptr);
    ScreenUserConfig->EmpresaReplicando = origem;
    bool confirmou = false;
    try {
        std::vector<int> comConfig;
        {
            TSQLMGRDoPool q;
            q->CommandText("select distinct BDCODEMP from TEXPORTACAO_ITEMSTELA_CONFIG where (bdTELA = " + chave + ")", 0);
            for (q->First(); !q->Eof(); q->Next()) comConfig.push_back(q->GetInstanceFactory()->Fields(0).AsInteger());
        }
        lista->SQL = "select temp.bdcodemp as \"Código\", temp.bdnomemp as \"Nome\" from sp_consultaempresas(" +
                     IntToStr(GetRefMicro()) + ", 0, null) temp";
        lista->Titulo = "Seleção de empresas.";
        // The SPED accounting export is kept per chart of accounts: its configuration only goes
        // to companies on the source company's chart.
        if (dynamic_cast<TfrExportacaoSpedKsuc*>(Owner())) {
            const std::string plano = IntToStr(PlanoDeContasEmpresa(origem));
            // For chart 12 this adds " where temp.BDCODPLAPADRAO = 12", and the title ends in
            // "Plano de contas (12)". It must come before the order by clause is appended.
            lista->SQL += " where temp.BDCODPLAPADRAO = " + plano;
            lista->Titulo += " Plano de contas (" + plano + ")";
        }
        lista->SQL += " order by temp.bdcodemp";
        FUltimaListaSQL = lista->SQL;
        lista->Carrega();
        lista->Marca(origem);
        for (int e : comConfig) lista->Indenta(e, -2);
        {
            TSQLMGRDoPool q;
            q->CommandText("select BDCODIGOSEL, bdNOMESEL from TSELECOESEMP order by BDCODIGOSEL", 0);
            for (q->First(); !q->Eof(); q->Next()) {
                const int cod = q->FN("BDCODIGOSEL").AsInteger();
                lista->Selecoes.push_back({"mm" + IntToStr(cod), q->FN("BDNOMESEL").AsString(), cod});
            }
        }
        {
            // The inner block ends the wait object's life here, so the forms are enabled again
            // before anything is saved or a message appears.
            TEsperaListaIntRH espera(this);
            espera.Espera(*lista);
        }
        confirmou = lista->Confirmou;
        if (confirmou) {
            ScreenUserConfig->ModoReplicacao = true;
            std::vector<int> replicadas;
            for (const auto& it : lista->Itens) {
                if (!it.Checked) continue;
                ScreenUserConfig->Empresa = it.Codigo;
                replicadas.push_back(it.Codigo);
                // The source company is not a copy of itself, so replication mode is switched off
                // around its save and on again for the companies after it.
                if (it.Codigo == origem) {
                    ScreenUserConfig->ModoReplicacao = false;
                    ScreenUserConfig->saveComponentsValue();
                    ScreenUserConfig->ModoReplicacao = true;
                } else {
                    ScreenUserConfig->saveComponentsValue();
                }
            }
            bool primeira = true;
            // The source is skipped, as its buttons are the ones being copied. With source 1 and
            // companies 1, 5 and 7 ticked, buttons go to 5 and 7, and the spGE warning is
            // considered only at 5.
            for (int e : replicadas) {
                if (e == origem) continue;
                replicarBotoes(e);
                if (primeira)
                    for (int i = 0; i < ComponentCount(); ++i)
                        if (auto* c = dynamic_cast<TControl*>(Components(i)); c && SameText(c->Name, "spGE") && c->Enabled())
                            DlgWarOk("Esta empresa possui grupo econômico, e o mesmo não será replicado para as demais empresas.");
                primeira = false;
            }
            AfterSaveEmpresasReplicadas(replicadas);
        }
    } catch (...) {
        // ScreenUserConfig is shared with the rest of the screen and must not stay pointed at a
        // target company, so its fields are put back before the error goes on.
        ScreenUserConfig->Empresa = origem;
        ScreenUserConfig->ModoReplicacao = false;
        ScreenUserConfig->EmpresaReplicando = 0;
        throw;
    }
    ScreenUserConfig->Empresa = origem;
    ScreenUserConfig->ModoReplicacao = false;
    ScreenUserConfig->EmpresaReplicando = 0;
    return confirmou;
}

// Yes opens a list of companies to delete from; any other answer deletes only the configuration of
// the screen's company. If the list is cancelled or nothing in it is ticked, excluiu stays false
// and the screen is left as it was.
void TfrIntegracao_Empresa_Padrao_RH::mmLimparconfigClick() {
    if (RecusaSemDireito()) return;
    bool excluiu = false;
    if (DlgConfSimNao("Deseja limpar configuração para outras empresas?") == mrYes) {
        auto lista = std::make_unique<TfrLista_Selecao_Empresas_QEV>(nullptr);
        lista->SQL = "select TEMP.BDCODEMP as \"Código\", TEMP.BDNOMEMP as \"Nome\" from SP_CONSULTAEMPRESAS(" +
                     IntToStr(GetRefMicro()) +
                     ", 0, null) TEMP inner join (select distinct BDCODEMP from TEMPRESA_ITENSEXP_CONFIG where BDTELA = " +
                     QuotedStr(ChaveTela()) + ") CONF on CONF.BDCODEMP = TEMP.BDCODEMP order by temp.bdcodemp";
        FUltimaListaSQL = lista->SQL;
        lista->Titulo = "Seleção de empresas";
        lista->Carrega();
        lista->Marca(edCodEmp->ValorInteger());
        {
            TEsperaListaIntRH espera(this);
            espera.Espera(*lista);
        }
        if (lista->Confirmou)
            for (const auto& it : lista->Itens)
                if (it.Checked) {
                    // The deletion takes no argument and goes by the company set here, which is
                    // why the field is turned back after the loop.
                    ScreenUserConfig->Empresa = it.Codigo;
                    ScreenUserConfig->deleteConfigExpPadrao();
                    excluiu = true;
                }
        ScreenUserConfig->Empresa = edCodEmp->ValorInteger();
    } else {
        // The company on the screen, whatever the host's current one.
        ScreenUserConfig->Empresa = edCodEmp->ValorInteger();
        ScreenUserConfig->deleteConfigExpPadrao();
        excluiu = true;
    }
    if (!excluiu) return;
    DlgInfOk("Processo executado com sucesso!");
    mmReplicarConfig->Enabled = mmLimparconfig->Enabled = false;
    spConfigPadraoRel->Marcado = false;
    ScreenUserConfig->Tipo = tscExpConfPadrao;
    controlButtonConfigExport();
    ScreenUserConfig->controlComponentsScreen(false);
    DesabilitarDropdownConfigPadrao(spConfigPadraoRel->Marcado);
}

TfrIntegracao_Empresa_Colaborador_RH::TfrIntegracao_Empresa_Colaborador_RH(TComponent* AOwner)
    : TfrIntegracao_Empresa_Padrao_RH(AOwner) {
    lbCODCOL = CriaControleRH<TLabel>(this, "lbCODCOL");
    lbCODCOL->SetCaption("Colaborador:");
    spConsColaborador = CriaControleRH<TSpeedButton>(this, "spConsColaborador");
    spConsColaborador->SetHint("Consultar");
    pnCODCOL = CriaControleRH<TPanel>(this, "pnCODCOL");
    edCODCOL = CriaControleRH<TEdit_ColCon>(this, "edCODCOL");
    edCODCOL->SetText("      ");
    edCODCOL->SetPanel(pnCODCOL);
    edCODCOL->SetLabel(lbCODCOL);
    // Linked both ways: the company edit is this edit's master and in turn has it as its search
    // edit.
    edCODCOL->SetEditMaster(edCodEmp);
    edCodEmp->SetEditSearch(edCODCOL);
}

void TfrIntegracao_Empresa_Colaborador_RH::FormCreate() {
    // The base step links the company edit to the manager; the second edit is added only if the
    // manager is of the class that takes one.
    TfrIntegracao_Empresa_Padrao_RH::FormCreate();
    if (auto* m = dynamic_cast<TIntegracao_Empresa_Colaborador_RH_DBMGR*>(FExportacao)) m->SetCodCol(edCODCOL);
}

}  // namespace ondrel
