#pragma once
// The document edit of the HR screens, headless: the kind of document it takes (PIS, voter title,
// or one of the CPF kinds of the report and process filters), the company, period and holder edits
// it works with, and the list of CPFs a filter offers for picking.
#include <string>

#include "core/uControlesRH.h"
#include "core/uRHTypes.h"
#include "framework/uEdits_QEV.h"

namespace ondrel {

class TRH_COLCON_CADMGR;

class TMaskEdit_Documentos_RH : public TMaskEdit_Documentos_QEV, public IMaskEdit_Documentos_RH {
public:
    explicit TMaskEdit_Documentos_RH(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TMaskEdit_Documentos_RH"; }

    TTypeDocumentoRH GetTipoDocumentoRH() const override { return FTipoDocumentoRH; }
    // A kind other than drhNenhum makes the framework's kind tdOutros; drhPIS takes the mask
    // "!999.99999.99.9;1; " (14 characters), drhTitEleitor "!9999999999/99;1; " (13). Every
    // change empties the edit.
    void SetTipoDocumentoRH(TTypeDocumentoRH prTipo);

    // The holder's CPF edit (beneficiaries), the start and the end of the period.
    TMaskEdit_Documentos_RH* EditMasterRH() const { return FEditMasterRH; }
    void SetEditMasterRH(TMaskEdit_Documentos_RH* prEdit) { FEditMasterRH = prEdit; }
    TEdit_Date_Padrao_QEV* EditAnoRH() const { return FEditAnoRH; }
    void SetEditAnoRH(TEdit_Date_Padrao_QEV* prEdit) { FEditAnoRH = prEdit; }
    TEdit_Date_Padrao_QEV* EditDataFim() const { return FEditDataFim; }
    void SetEditDataFim(TEdit_Date_Padrao_QEV* prEdit) { FEditDataFim = prEdit; }

    // The company edit: the master when it is a TEdit_Codigo_Search_QEV.
    TEdit_Codigo_Search_QEV* GetEditEmpresa() const;
    // The period's start: the first date edit among the company edit's masters, else EditAnoRH.
    TEdit_Date_Padrao_QEV* GetEditData() const;
    TEdit_Date_Padrao_QEV* GetEditDataFim() const { return FEditDataFim; }

    // The CPFs a filter of a CPF kind offers for picking ("CPF" and "Nome"), in a new
    // registration manager owned by the edit: the active workers of the company and period
    // (drhCPFTrabalhador), from the start date (drhCPFTrabalhadorDIRF, drhCPF_DIRF), or those of
    // the stored S-5002 rows (drhCPFImpFicha5002). Other kinds: nil.
    TRH_COLCON_CADMGR* SetConsultaDAO();

private:
    TTypeDocumentoRH FTipoDocumentoRH = drhNenhum;
    TMaskEdit_Documentos_RH* FEditMasterRH = nullptr;
    TEdit_Date_Padrao_QEV* FEditAnoRH = nullptr;
    TEdit_Date_Padrao_QEV* FEditDataFim = nullptr;
};

}  // namespace ondrel
