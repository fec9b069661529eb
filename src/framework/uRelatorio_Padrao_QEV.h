#pragma once
// The framework's company report form, headless: the print targets, the report-script functions a
// screen registers (addFunction) and answers (UserFunction), the user dataset the report reads
// screen fields from, the walk over the report's main dataset that calls frxDBDadosNext on every
// record, the task control it writes off, and the per-employee PDF output, which asks the screen
// for each file's password (GetSenhaPDF).
#include <string>
#include <utility>
#include <vector>

#include "framework/DBClient.h"
#include "framework/Forms.h"
#include "framework/Variants.h"
#include "framework/uBaixaTarefa.h"
#include "framework/uComponentes_Padrao_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uIntegracao_Padrao.h"

namespace ondrel {

// Print targets, in the framework's order.
enum TPrintType {
    ptVideo, ptImpressora, ptPDF, ptXLS, ptDOC, ptTXT, ptHTML, ptEML, ptCSV, ptXLSX, ptDOCX, ptODS, ptQevReport,
    ptExportXLS, ptExportCSV, ptNenhum, ptRTF
};

// One report-script function as registered: syntax, category, description.
struct TFuncaoRelatorio {
    std::string Sintaxe;
    std::string Categoria;
    std::string Descricao;
};

// The report's user dataset: fields bound to screen controls, by name.
class TfrxUserDataSet : public TComponent {
public:
    explicit TfrxUserDataSet(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TfrxUserDataSet"; }
    void AdicionaCampo(const std::string& prNome, TComponent* prControle) { FCampos.emplace_back(prNome, prControle); }
    const std::vector<std::pair<std::string, TComponent*>>& Campos() const { return FCampos; }

private:
    std::vector<std::pair<std::string, TComponent*>> FCampos;
};

// The ordering combo of the report screens.
class TComboBox_Ordenacao_QEV : public TComboBox_Padrao_QEV {
public:
    explicit TComboBox_Ordenacao_QEV(TComponent* AOwner = nullptr) : TComboBox_Padrao_QEV(AOwner) {}
    std::string ClassName() const override { return "TComboBox_Ordenacao_QEV"; }
};

// A group box that collapses: closed, its controls are hidden; opening it tells the screen
// (OnOpen), enables its controls and tells the screen again (AposHabilitarComponentes).
class TGroupBox_Comprimido_QEV : public TControl {
public:
    explicit TGroupBox_Comprimido_QEV(TComponent* AOwner = nullptr) : TControl(AOwner) {}
    std::string ClassName() const override { return "TGroupBox_Comprimido_QEV"; }
    std::string Caption;
    bool Aberto = false;
    TComponent* FocoAoAbrir = nullptr;
    TComponent* NextComponentFocus = nullptr;
    std::vector<TComponent*> Controles;
    TNotifyEvent OnOpen, AposHabilitarComponentes, OnClick;
    void SetNextComponentFocus(TComponent* prControle) { NextComponentFocus = prControle; }
    void Adiciona(TComponent* prControle) { Controles.push_back(prControle); }
    void Abre();
    void Fecha() { Aberto = false; }
    void Click() { if (OnClick) OnClick(this); }
};

// Enables or disables an edit or a control.
void HabilitaControle(TComponent* prControle, bool prValor);

// Whether a control may take the focus: enabled (and, for a visible control, shown).
bool PodeReceberFoco(const TComponent* prControle);

class TfrRelatorio_Multi_Empresa_Padrao_QEV : public TForm {
public:
    explicit TfrRelatorio_Multi_Empresa_Padrao_QEV(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TfrRelatorio_Multi_Empresa_Padrao_QEV"; }

    // --- controls
    TEdit_Codigo_Search_QEV* edCODEMP;
    TSpeedButton* spSelecionar;
    TfrxUserDataSet* frxUserDataSet;
    TBaixaTarefa* FBaixaTarefas;
    TScreenUserConfig* ScreenUserConfig;
    // The default-configuration button; marked, the filters of a saved configuration are locked.
    TToolButton_Menu_QEV* spConfigPadraoRel;
    bool BloqueiaFiltrosConfPadrao() const { return spConfigPadraoRel->Marcado; }
    // First page number of the page configuration.
    int PaginaInicial = 1;

    // --- state the host and the screen set
    TPrintType FPrintType = ptVideo;
    bool FBaixaTarefaRegistro = false;
    bool FVerificaCEIEmpresa = false;
    bool FClicouPDFCol = false;
    bool FClicouEmailCol = false;
    bool FClicouEmailColMOrVa = false;
    std::string ComplementoTarefa;
    std::string ComplementoTarefa_Tela;
    // The report's main dataset and the company dataset (the host's report binds them).
    TClientDataSet* frxDBDados = nullptr;
    TClientDataSet* frxEmpresa = nullptr;
    // The worker kind the framework gives the web product ("F" employees by default).
    std::string FTipoColWebPadrao = "F";
    // Where the developer marker file is looked for (the selection button shows when it exists).
    static void SetArquivoMarcadorProgramacao(const std::string& prCaminho);
    static const std::string& ArquivoMarcadorProgramacao();

    // --- script functions
    void addFunction(const std::string& prSintaxe, const std::string& prCategoria, const std::string& prDescricao);
    const std::vector<TFuncaoRelatorio>& Funcoes() const { return FFuncoes; }
    // The answer to a script function; Null when the function leaves its result unassigned.
    virtual Variant UserFunction(const std::string& prNome, const std::vector<Variant>& prArgs);

    // --- hooks of the screens
    virtual std::string getTipoColWeb() { return FTipoColWebPadrao; }
    virtual bool setParametroFilho(TComponent* prComponente) { return false; }
    virtual bool getParamentoFilho(const std::string& prNome, Variant& prValor, TComponent* prComponente) {
        return false;
    }
    virtual std::string ObservacaoProtocolo() { return FObservacaoProtocolo; }
    void SetObservacaoProtocoloPadrao(const std::string& prTexto) { FObservacaoProtocolo = prTexto; }
    virtual void AfterSetValoresTela_TesteAutomatizado() {}
    virtual void frxDBDadosNext();
    virtual std::string GetSenhaPDF(const std::string& prNomeArquivo) { return ""; }
    virtual std::string GetMensagemAvisoSenhaPDF() { return ""; }
    virtual void SetStateButton(bool prValor) { FEstadoBotoes = prValor; }
    virtual void setButtonsState() { FEstadoBotoes = true; }
    bool EstadoBotoes() const { return FEstadoBotoes; }
    // The framework's own handling of the per-record move (counts the records written off).
    int RegistrosBaixados() const { return FRegistrosBaixados; }

    // --- running the report
    // Walks the main dataset from its first record, calling frxDBDadosNext on each.
    void ExecutaRelatorio();
    // Per-employee PDF output: one file per company and employee of the main dataset (rows of one
    // employee adjacent), named company_prParte_employee_prResto.pdf in prPasta, each with the
    // password GetSenhaPDF gives for its name (none when empty). Answers the files written.
    std::vector<std::string> GeraPDFPorColaborador(const std::string& prPasta, const std::string& prParte,
                                                   const std::string& prResto, const std::string& prCampoEmp,
                                                   const std::string& prCampoCol);

protected:
    void FormShow(TObject* Sender) override;
    virtual void edCODEMPEnter(TObject* Sender) {}
    virtual void edCODEMPExit(TObject* Sender) {}
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override { FUltimaTeclaFramework = Key; }

public:
    Word FUltimaTeclaFramework = 0;   // the last key the framework's handler received

private:
    std::vector<TFuncaoRelatorio> FFuncoes;
    std::string FObservacaoProtocolo;
    bool FEstadoBotoes = true;
    int FRegistrosBaixados = 0;
};

}  // namespace ondrel
