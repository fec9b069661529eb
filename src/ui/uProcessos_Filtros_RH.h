#pragma once
// Filter frames of the process screens: union and class, and cost centre or service taker.
#include <string>

#include "framework/uFormularios_Padrao_QEV.h"

namespace ondrel {

class TEdit_Codigo_Search_RH;

class TfmProcessos_Filtros_RH : public TFrame {
public:
    explicit TfmProcessos_Filtros_RH(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TfmProcessos_Filtros_RH"; }
    TLabel* lbCODSINTRAB;
    TLabel* lbCODCLA;
    TEdit_Codigo_Search_RH* edCODSINTRAB;
    TEdit_Codigo_Search_RH* edCODCLA;
    TPanel* pnCODSINTRAB;
    TPanel* pnCODCLA;
    TSpeedButton* spConsultaSindTrab;
    TSpeedButton* spConsultaClasse;
    // Entering the frame gives the focus to the union edit when it can take it.
    void FrameEnter();
};

class TfmProcessos_Filtros_RH_Tomador : public TFrame {
public:
    explicit TfmProcessos_Filtros_RH_Tomador(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TfmProcessos_Filtros_RH_Tomador"; }
    TLabel* lbCODTPCC;
    TPanel* pnCODTPCC;
    TSpeedButton* spConsultaCodTPCC;
    TEdit_Codigo_Search_RH* edCODTPCC;
    void FrameEnter();
    void HabilitaTomador() { Habilita(true); }
    void DesabilitaTomador() { Habilita(false); }

private:
    void Habilita(bool prValor);
};

}  // namespace ondrel
