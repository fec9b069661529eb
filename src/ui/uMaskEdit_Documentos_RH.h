#pragma once
// The document edit of the HR screens, headless: the kind of document it takes (PIS, voter title,
// or one of the CPF kinds of the report and process filters), the company, period and holder edits
// it works with, and the list of CPFs a filter offers for picking.
#include <functional>
#include <string>

#include "core/uControlesRH.h"
#include "core/uRHTypes.h"
#include "framework/uEdits_QEV.h"

namespace ondrel {

class TDAOFactory;
class TRH_COLCON_CADMGR;
class TSearchComponent;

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
    // The multi-selection grid of any kind: the CPFs held by more than one contract or third
    // party (drhCPFMultVinc, a contract document manager at WP_REFERENCIA), the beneficiaries
    // (drhCPFBenefDIRF), else SetConsultaDAO. Owned by the edit; nil for the framework's kinds.
    TDAOFactory* SetConsultaGrade();
    // The grid's caption.
    std::string CaptionSelecao() const;
    // The panel text when nothing is chosen, and after a multi-selection.
    std::string GetDescricaoTodos() const;
    std::string GetDescricaoSelecionados() const;
    bool IsMultiSelectTexto() const;
    // The kind's lookup form; empty for the framework's kinds and drhCPFMultVinc.
    std::string GetFormConsulta() const;

    // The popup of the kinds with a spelled search (made at run time, once), its SQL for a text
    // typed in it, and the master handed to it.
    void CreateWnd() { CreateSearchComponent(); }
    void CreateSearchComponent();
    TSearchComponent* SearchComponent() const { return FSearchComponent; }
    std::string getSearchSelect(const std::string& prTexto) const;
    // The lookup form of the kind, handed the company, date, this and end-date edits.
    void ChamaConsulta();
    // Grid forwarding (exact class), then a typed character opens the popup.
    void KeyDown(Word& prKey, TShiftState prShift);
    void DoExit();
    std::function<void(TObject* Sender, Word& Key, TShiftState Shift)> OnKeyDownGrid;
    std::function<void(TObject* Sender, bool prConsistente)> OnExitGrid;
    std::function<std::string()> OnGetReferencia;
    bool Designing = false;

    // Duplicates of a PIS, CPF or inscription number on registration forms, the PIS check digit,
    // and the CPF lookups of the filters; see the steps in the source.
    void Search();

private:
    // Spelled search of worker CPFs and names (the empty filter: every worker of the period).
    std::string SQLSoletrado(const std::string& prFiltro, bool prPorCPF) const;
    std::string SQLSoletrado5002(const std::string& prTexto) const;
    bool VerificaDuplicidadeCadastro();
    void VerificaPIS();
    void VerificaCPF();
    void MarcaDuplicado(const std::string& prTexto);

    TSearchComponent* FSearchComponent = nullptr;
    TTypeDocumentoRH FTipoDocumentoRH = drhNenhum;
    TMaskEdit_Documentos_RH* FEditMasterRH = nullptr;
    TEdit_Date_Padrao_QEV* FEditAnoRH = nullptr;
    TEdit_Date_Padrao_QEV* FEditDataFim = nullptr;
};

}  // namespace ondrel
