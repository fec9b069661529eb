#pragma once
// The per-employee process forms of the HR screens: company and employee edits linked to each
// other, the employee edit under the company edit as its master, the Enter and Escape rules every
// such screen shares, the union and class filters, the confirmed deletion of a process result,
// and the variant with a detail area. The host's screens supply the process itself.
#include <string>

#include "framework/uComponentes_Padrao_QEV.h"
#include "framework/uFormularios_Padrao_QEV.h"
#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

class TEdit_ColCon;
class TEdit_Codigo_Search_RH;

class TfrProcesso_Colaborador_Padrao_RH : public TfrProcesso_Empresa_Padrao_QEV {
public:
    explicit TfrProcesso_Colaborador_Padrao_RH(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TfrProcesso_Colaborador_Padrao_RH"; }

    TEdit_ColCon* edCODCOL;
    TSpeedButton* spConsultaCol;
    TPanel* pnCODCOLCON;
    TLabel* lbCODCOLCON;
    TInconsistencias_QEV* Inconsistencia;

    void SetEditsMaster() override;
    void CreateDAO() override;
    void PosicionaFocus() override;
    void BeforeGetParamsMOrVa() override;

protected:
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
};

class TfrProcesso_Colaborador_Padrao_Filtro_RH : public TfrProcesso_Colaborador_Padrao_RH {
public:
    explicit TfrProcesso_Colaborador_Padrao_Filtro_RH(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TfrProcesso_Colaborador_Padrao_Filtro_RH"; }

    TLabel* lbCODSINTRAB;
    TLabel* lbCODCLA;
    TSpeedButton* spConsultaSindTrab;
    TSpeedButton* spConsultaClasse;
    TEdit_Codigo_Search_RH* edCODSINTRAB;
    TEdit_Codigo_Search_RH* edCODCLA;
    TPanel* pnCODSINTRAB;
    TPanel* pnCODCLA;

    void BeforeGetParamsMOrVa() override;
};

class TfrProcesso_Colaborador_Padrao_Filtro_RH_Excluir : public TfrProcesso_Colaborador_Padrao_Filtro_RH {
public:
    explicit TfrProcesso_Colaborador_Padrao_Filtro_RH_Excluir(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TfrProcesso_Colaborador_Padrao_Filtro_RH_Excluir"; }

    TToolButton* ToolButton1;
    TSpeedButton* spExcluir;

    // Asks, then runs the three deletion steps; a step that raises stops the rest and its message
    // is shown; the focus is placed again in every case.
    void spExcluirClick();

protected:
    virtual void InicioProcesso_Excluir() {}
    virtual void Processo_Excluir() {}
    virtual void FimProcesso_Excluir() {}
};

class TfrProcesso_Colaborador_Padrao_Detalhe_RH : public TfrProcesso_Empresa_Padrao_QEV {
public:
    explicit TfrProcesso_Colaborador_Padrao_Detalhe_RH(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TfrProcesso_Colaborador_Padrao_Detalhe_RH"; }

    TLabel* lbColaborador;
    TEdit_ColCon* edCODCOL;
    TSpeedButton* spConsultaCol;
    TPanel* pnCODCOLCON;

    bool ExecutaBaixaTarefa() override { return true; }
};

}  // namespace ondrel
