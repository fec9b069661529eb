#pragma once
// The framework's process, data-entry and lookup base forms, headless: the company edit, the data
// manager a process creates, the focus placing, the parameters collected for the MOrVa module (and
// the fields it ignores), the task write-off switch, the lookup's grid with its columns, and the
// framework's own key handlers (which remember the last key they received).
#include <string>
#include <vector>

#include "framework/Forms.h"
#include "framework/StdCtrls.h"
#include "framework/uEdits_QEV.h"

namespace ondrel {

class TDAOFactory;

// A multi-line text box.
class TMemo : public TControl {
public:
    explicit TMemo(TComponent* AOwner = nullptr) : TControl(AOwner) {}
    std::string ClassName() const override { return "TMemo"; }
    TStringList Lines;
};

// A splitter between two panels.
class TSplitter : public TControl {
public:
    explicit TSplitter(TComponent* AOwner = nullptr) : TControl(AOwner) {}
    std::string ClassName() const override { return "TSplitter"; }
};

// The lookup grid: its columns (by field name) and which are shown.
class TDBGrid_Consulta_QEV : public TControl {
public:
    explicit TDBGrid_Consulta_QEV(TComponent* AOwner = nullptr) : TControl(AOwner) {}
    std::string ClassName() const override { return "TDBGrid_Consulta_QEV"; }
    struct TColuna {
        std::string Campo;
        bool Visible = true;
    };
    std::vector<TColuna> Columns;
};

// A frame: a group of controls placed on a form.
class TFrame : public TControl {
public:
    explicit TFrame(TComponent* AOwner = nullptr) : TControl(AOwner) {}
    std::string ClassName() const override { return "TFrame"; }
};

// A form whose base handlers remember the last key they saw (the framework's own handling).
class TFormBase_QEV : public TForm {
public:
    using TForm::TForm;
    Word FUltimaTeclaFramework = 0;

protected:
    void FormKeyDown(TObject*, Word& Key, TShiftState) override { FUltimaTeclaFramework = Key; }
};

class TfrProcesso_Empresa_Padrao_QEV : public TFormBase_QEV {
public:
    explicit TfrProcesso_Empresa_Padrao_QEV(TComponent* AOwner = nullptr);
    ~TfrProcesso_Empresa_Padrao_QEV() override;
    std::string ClassName() const override { return "TfrProcesso_Empresa_Padrao_QEV"; }

    TEdit_Codigo_Search_QEV* edCODEMP;
    TLabel* lbCodEMP;
    TDAOFactory* FDAO = nullptr;

    // Framework's creation: the data manager and the edits' masters.
    void FormCreate();
    virtual void CreateDAO() {}
    virtual void SetEditsMaster() {}
    // Places the focus on the company edit when it can take it.
    virtual void PosicionaFocus();
    virtual void BeforeGetParamsMOrVa() { FIgnoredFields.clear(); }
    void AdicionarIgnoredField(const std::string& prCampo) { FIgnoredFields.push_back(prCampo); }
    const std::vector<std::string>& IgnoredFields() const { return FIgnoredFields; }
    virtual bool ExecutaBaixaTarefa() { return false; }

protected:
    virtual void edCODEMPEnter(TObject*) {}
    virtual void edCODEMPExit(TObject*) {}

private:
    std::vector<std::string> FIgnoredFields;
};

class TfrDigitacao_Padrao_QEV : public TFormBase_QEV {
public:
    explicit TfrDigitacao_Padrao_QEV(TComponent* AOwner = nullptr) : TFormBase_QEV(AOwner) {}
    std::string ClassName() const override { return "TfrDigitacao_Padrao_QEV"; }
    int Ativacoes = 0;

protected:
    void OnActivate(TObject*) override { ++Ativacoes; }
};

class TfrDigitacao_Padrao_Detalhe_QEV : public TfrDigitacao_Padrao_QEV {
public:
    explicit TfrDigitacao_Padrao_Detalhe_QEV(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TfrDigitacao_Padrao_Detalhe_QEV"; }
    TSpeedButton* spConsulta_Digitacao;
};

class TfrConsulta_Padrao_QEV : public TFormBase_QEV {
public:
    explicit TfrConsulta_Padrao_QEV(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TfrConsulta_Padrao_QEV"; }
    TDBGrid_Consulta_QEV* grGrid_Padrao_QEV;

    // --- the framework's handlers (the derived lookups call them first)
    virtual void grGrid_Padrao_QEVCellClick() {}
    virtual void grGrid_Padrao_QEVDblClick() {}
    virtual void grGrid_Padrao_QEVKeyUp(Word&, TShiftState) {}
    virtual void spPrimeiroRegistroClick() {}
    virtual void spRegistroAnteriorClick() {}
    virtual void spProximoRegistroClick() {}
    virtual void spUltimoRegistroClick() {}
    // Removing the filter shows every column again.
    virtual void spRetirarFiltroClick();
};

}  // namespace ondrel
