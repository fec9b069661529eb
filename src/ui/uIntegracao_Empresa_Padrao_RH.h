#pragma once
// The HR integration forms: the company edit with the per-company default configuration of the
// screen (switch, save, replicate to other companies, clear) and the employee edit. Saving,
// replicating and clearing act on the company edit's company and check the user's rights
// (administrator or master group) themselves.
#include <string>
#include <vector>

#include "framework/uIntegracao_Padrao.h"
#include "imports/uIntegracao_Padrao_RH_MGR.h"

namespace ondrel {

class TEdit_ColCon;

class TIntegracao_Empresa_Padrao_RH_MGR : public TIntegracao_Padrao_RH_MGR {
public:
    using TIntegracao_Padrao_RH_MGR::TIntegracao_Padrao_RH_MGR;
    std::string ClassName() const override { return "TIntegracao_Empresa_Padrao_RH_MGR"; }
    TEdit_Codigo_Search_QEV* CodEmp() const { return FCodEmp; }
    void SetCodEmp(TEdit_Codigo_Search_QEV* prEdit) { FCodEmp = prEdit; }
    bool Inicializa() override {
        TIntegracao_Padrao_RH_MGR::Inicializa();
        FCodEmp = nullptr;
        return true;
    }

private:
    TEdit_Codigo_Search_QEV* FCodEmp = nullptr;
};

class TIntegracao_Empresa_Colaborador_RH_DBMGR : public TIntegracao_Empresa_Padrao_RH_MGR {
public:
    using TIntegracao_Empresa_Padrao_RH_MGR::TIntegracao_Empresa_Padrao_RH_MGR;
    std::string ClassName() const override { return "TIntegracao_Empresa_Colaborador_RH_DBMGR"; }
    TEdit_ColCon* CodCol() const { return FCodCol; }
    void SetCodCol(TEdit_ColCon* prEdit) { FCodCol = prEdit; }

private:
    TEdit_ColCon* FCodCol = nullptr;
};

class TfrIntegracao_Padrao_RH : public TfrIntegracao_Padrao {
public:
    using TfrIntegracao_Padrao::TfrIntegracao_Padrao;
    std::string ClassName() const override { return "TfrIntegracao_Padrao_RH"; }
};

class TfrIntegracao_Empresa_Padrao_RH : public TfrIntegracao_Padrao_RH {
public:
    explicit TfrIntegracao_Empresa_Padrao_RH(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TfrIntegracao_Empresa_Padrao_RH"; }

    TEdit_Codigo_Search_QEV* edCodEmp;
    TLabel* lbCodEmp;
    TSpeedButton* spConsulta_Empresa;
    TPanel* pnEmpresa;
    TToolButton_Menu_QEV* spConfigPadraoRel;
    TPopupMenu* pmConfigPadraoRel;
    TMenuItem* mmSalvarConfig;
    TMenuItem* mmReplicarConfig;
    TMenuItem* mmLimparconfig;
    TBalloonHint* BalloonHintDataConfPadraoRel;
    int FMonitorConfigAmarelo = -1;
    int FMonitorConfigBranco = -1;

    // Creation: the export manager gets the company edit (the host calls it after creating).
    virtual void FormCreate();
    void AfterAddButtons() override;
    bool PodeFecharForm() override;

    void spConfigPadraoRelClick();
    void mmSalvarConfigClick();
    void mmReplicarConfigClick();
    void mmLimparconfigClick();
    void edCodEmpEnter();
    void edCodEmpExit();
    void edCodEmpAfterSearch();
    void edCodEmpAfterAllConfigScreen();

    bool getPossuiConfigPadrao();
    void controlButtonConfigExport();
    bool fReplicarConfigPadraoExp();
    void CarregaConfigPadrao();
    // The screen's key in the configuration tables.
    std::string ChaveTela() const { return ClassName().substr(1); }

    // The texts of the lists the commands show (as run).
    const std::string& UltimaListaSQL() const { return FUltimaListaSQL; }

protected:
    virtual void ResetFirstLoad() {}
    virtual void CarregaBotoes() {}
    virtual void loadPopupMenuItems() {}
    virtual void AfterSaveEmpresasReplicadas(const std::vector<int>& prEmpresas) {}
    virtual void replicarBotoes(int prEmpresa) {}

private:
    bool TemDireitoConfiguracao() const;
    bool RecusaSemDireito();
    std::string FUltimaListaSQL;
};

class TfrIntegracao_Empresa_Colaborador_RH : public TfrIntegracao_Empresa_Padrao_RH {
public:
    explicit TfrIntegracao_Empresa_Colaborador_RH(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TfrIntegracao_Empresa_Colaborador_RH"; }

    TLabel* lbCODCOL;
    TSpeedButton* spConsColaborador;
    TEdit_ColCon* edCODCOL;
    TPanel* pnCODCOL;

    void FormCreate() override;
};

}  // namespace ondrel
