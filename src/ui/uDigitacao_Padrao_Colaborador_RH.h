/*
 * Declares entry forms that carry a linked company edit and employee edit, once over the plain
 * entry form and once over the master-detail one. The controls are created in the constructors and
 * owned by the form, so the pointers are valid for the form's whole life.
 */
#pragma once
// Data-entry forms keyed by company and employee, plain and master-detail.
#include <string>

#include "framework/uFormularios_Padrao_QEV.h"

namespace ondrel {

// A forward declaration is enough for the pointer members and spares the users of this header the
// edit's own header.
class TEdit_ColCon;

class TfrDigitacao_Padrao_Colaborador_RH : public TfrDigitacao_Padrao_QEV {
public:
    explicit TfrDigitacao_Padrao_Colaborador_RH(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TfrDigitacao_Padrao_Colaborador_RH"; }

    TLabel* lbCODEMP;
    TEdit_Codigo_Search_QEV* edCODEMP;
    TPanel* pnCODEMP;
    TLabel* lbCODCOL;
    TEdit_ColCon* edCODCOL;
    TPanel* pnCODCOL;
    TSpeedButton* spConsultaColaborador;
    // The last key the form handled was Escape.
    bool FTeclouEsc = false;

protected:
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
};

class TfrDigitacao_Padrao_Detalhe_RH : public TfrDigitacao_Padrao_Detalhe_QEV {
public:
    using TfrDigitacao_Padrao_Detalhe_QEV::TfrDigitacao_Padrao_Detalhe_QEV;
    std::string ClassName() const override { return "TfrDigitacao_Padrao_Detalhe_RH"; }
};

class TfrDigitacao_Padrao_Detalhe_Colaborador_RH : public TfrDigitacao_Padrao_Detalhe_RH {
public:
    explicit TfrDigitacao_Padrao_Detalhe_Colaborador_RH(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TfrDigitacao_Padrao_Detalhe_Colaborador_RH"; }

    // The same names as in the plain form, since one template fills both classes by member name;
    // renaming a member in one of them stops the build.
    TLabel* lbCODEMP;
    TEdit_Codigo_Search_QEV* edCODEMP;
    TPanel* pnCODEMP;
    TLabel* lbCODCOL;
    TEdit_ColCon* edCODCOL;
    TPanel* pnCODCOL;
    TSpeedButton* spConsultaColaborador;
};

}  // namespace ondrel
