#pragma once
// The framework's edits, headless: what business code reads from and writes into a screen's
// edits (text, the code typed, the codes picked in a multi-selection, the master edits, the date a
// date edit holds, the kind of document a masked edit takes). No window, key or form.
#include <functional>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/Forms.h"
#include "framework/DateUtils.h"
#include "framework/StdCtrls.h"
#include "framework/Variants.h"

namespace ondrel {

// A text edit.
class TEdit : public TComponent {
public:
    explicit TEdit(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TEdit"; }

    const std::string& Text() const { return FText; }
    virtual void SetText(const std::string& prTexto) { FText = prTexto; }
    virtual void Clear() { FText.clear(); }

    // The user left the edit with Esc or Shift+Tab (the screens' exit handlers set them).
    bool TeclouEsc() const { return FTeclouEsc; }
    void SetTeclouEsc(bool prValor) { FTeclouEsc = prValor; }
    bool TeclouShiftTab() const { return FTeclouShiftTab; }
    void SetTeclouShiftTab(bool prValor) { FTeclouShiftTab = prValor; }

    // Whether the user may type in the edit (screen controllers turn fields on and off).
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool prValor) { FEnabled = prValor; }

protected:
    std::string FText;
    bool FEnabled = true;
    bool FTeclouEsc = false;
    bool FTeclouShiftTab = false;
};

// A text edit with an input mask ("!999.99999.99.9;1; "): the text is held as typed, literals
// included.
class TMaskEdit : public TEdit {
public:
    explicit TMaskEdit(TComponent* AOwner = nullptr) : TEdit(AOwner) {}
    std::string ClassName() const override { return "TMaskEdit"; }

    const std::string& EditMask() const { return FEditMask; }
    void SetEditMask(const std::string& prMascara) { FEditMask = prMascara; }
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int prValor) { FMaxLength = prValor; }

protected:
    std::string FEditMask;
    int FMaxLength = 0;
};

// How a master edit's value enters a condition.
#define ONDREL_LIST_TDataTypeMaster(X) X(dtInteger) X(dtString) X(dtReferencia) X(dtData)
ONDREL_ENUM_NAMES(TDataTypeMaster, uint8_t, ONDREL_LIST_TDataTypeMaster)

// One master of an edit: the edit whose value restricts this one, the column it restricts and
// how.
struct TEditMasterItem {
    TEdit* EditMaster = nullptr;
    std::string NomeCampoTabela;
    std::string Operador = "=";
    TDataTypeMaster DataType = dtInteger;
};

// A numeric code edit: the code typed, or none.
class TEdit_Codigo_Padrao : public TEdit {
public:
    explicit TEdit_Codigo_Padrao(TComponent* AOwner = nullptr) : TEdit(AOwner) {}
    std::string ClassName() const override { return "TEdit_Codigo_Padrao"; }

    // Null when the text, trimmed, is empty or not a whole number; else the number.
    Variant Valor() const;
    // The code, 0 without one.
    int ValorInteger() const;
    int Codigo() const { return ValorInteger(); }
    std::string getCodigoStr() const;
    // Whether one code was typed.
    bool ValorInformado() const { return !Valor().IsNull(); }
    // Sets the code.
    void Vale(int prCodigo);
    // Empties the code and clears the inconsistency mark.
    void Clear() override;

    // The value is inconsistent (a failed check): the screen keeps the focus on it.
    bool Inconsistencia() const { return FInconsistencia; }
    void pInconsistencia(const std::string& prTexto);
    void LimpaInconsistencia();
    const std::string& TextoInconsistencia() const { return FTextoInconsistencia; }

    // Unregistered codes are accepted without a message.
    bool AceitaNaoCadastrado() const { return FAceitaNaoCadastrado; }
    void SetAceitaNaoCadastrado(bool prValor) { FAceitaNaoCadastrado = prValor; }

protected:
    bool FInconsistencia = false;
    std::string FTextoInconsistencia;
    bool FAceitaNaoCadastrado = false;
};

// One code picked in a multi-selection: its text as listed and its value.
struct TItemMultiSelecao {
    std::string Texto;
    int Codigo = 0;
};

// How a search edit's selection reaches a caller's query: a condition on the chosen codes that
// the caller appends (tfeSql), or temporary tables the edit fills right before the query and the
// caller joins (tfeTableTemp).
#define ONDREL_LIST_TTipoFiltroEdit(X) X(tfeSql) X(tfeTableTemp)
ONDREL_ENUM_NAMES(TTipoFiltroEdit, uint8_t, ONDREL_LIST_TTipoFiltroEdit)

// Column kinds of a search popup.
#define ONDREL_LIST_TTipoCampoBusca(X) X(ltInteger) X(ltString) X(ltData) X(ltDecimal) X(ltNenhum)
ONDREL_ENUM_NAMES(TTipoCampoBusca, uint8_t, ONDREL_LIST_TTipoCampoBusca)

// One column of a search popup.
struct TCampoBusca {
    std::string FieldName;
    std::string Title;
    TTipoCampoBusca TypeField = ltString;
    int Width = 0;
    bool FieldReturn = false;   // its value is what the popup gives back to the edit
    bool Invisible = false;
};

// The incremental search popup of a code edit: the source (table, view or selectable
// procedure), its columns, order, fixed condition, callbacks that add conditions, joins and a
// reference condition, the masters that restrict it and the row limit. GetSQL gives the statement
// it runs for a typed key; Execute runs it.
class TSearchComponent : public TComponent {
public:
    explicit TSearchComponent(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TSearchComponent"; }

    std::string TableName;
    std::vector<TCampoBusca> Fields;
    std::string OrderBy;
    std::string ComplementoWhere;
    int LimiteBusca = 0;   // rows at most (0: no limit)
    std::function<std::string()> OnGetWhere;
    std::function<std::string()> OnGetJoins;
    std::function<std::string()> OnGetReferencia;

    void AddField(const std::string& prCampo, const std::string& prTitulo, TTipoCampoBusca prTipo,
                  bool prRetorna = false, int prLargura = 0, bool prInvisivel = false);
    void addMaster(const TEditMasterItem& prItem) { FMasters.push_back(prItem); }
    bool TemMaster(const TEdit* prEdit) const;
    const std::vector<TEditMasterItem>& Masters() const { return FMasters; }
    // The returned column (the first one marked so, else the first).
    std::string CampoRetorno() const;

    // The statement for a typed key: a whole number matches the returned column, any other text
    // the start of the first text column (a quoted literal); the masters holding a whole number
    // (or, for text and date items, any text, quoted) restrict it.
    std::string GetSQL(const std::string& prChave) const;
    // Opens the popup with a key (a typed character, or the edit's text): runs GetSQL on the
    // data module and keeps the rows.
    void Execute(const std::string& prChave, const std::string& prDataModule = "");
    const std::string& UltimaChave() const { return FUltimaChave; }
    // The rows of the last Execute, each as column name -> text.
    const std::vector<std::vector<std::pair<std::string, std::string>>>& Linhas() const { return FLinhas; }
    // The value of a column in the first row of the last Execute; empty without.
    std::string ValorCampo(const std::string& prCampo) const;
    bool TemCampo(const std::string& prCampo) const;

private:
    std::vector<TEditMasterItem> FMasters;
    std::string FUltimaChave;
    std::vector<std::vector<std::pair<std::string, std::string>>> FLinhas;
};

// A code edit that searches: masters, and a multi-selection of codes.
class TEdit_Codigo_Search : public TEdit_Codigo_Padrao {
public:
    explicit TEdit_Codigo_Search(TComponent* AOwner = nullptr) : TEdit_Codigo_Padrao(AOwner) {}
    std::string ClassName() const override { return "TEdit_Codigo_Search"; }

    // --- masters
    TEdit* EditMaster() const { return FEditMaster; }
    virtual void SetEditMaster(TEdit* prEdit) { FEditMaster = prEdit; }
    std::vector<TEditMasterItem>& EditsMaster() { return FEditsMaster; }
    const std::vector<TEditMasterItem>& EditsMaster() const { return FEditsMaster; }
    void AddEditsMaster(TEdit* prEdit, const std::string& prCampo, TDataTypeMaster prTipo = dtInteger,
                        const std::string& prOperador = "=");
    // " where " before the first master holding a value and " and " before the others, each
    // "column operator value", the value quoted (QuotedStr) unless it is an integer; empty when
    // no master holds a value. prComWhere false starts with " and " instead.
    std::string GetSQLEditsMaster(bool prComWhere = true) const;

    // --- multi-selection
    bool AceitaMultiSelecao() const { return FAceitaMultiSelecao; }
    void SetAceitaMultiSelecao(bool prValor) { FAceitaMultiSelecao = prValor; }
    // The picked codes, in the order picked; the mode is on while the list has codes.
    int MultiSelectCount() const { return int(FMultiSelecao.size()); }
    int MultiSelectItem(int prIndice) const;
    const std::string& MultiSelectItemTexto(int prIndice) const;
    void AddMultiSelect(int prCodigo, const std::string& prTexto = "");
    void LimpaMultiSelect() { FMultiSelecao.clear(); }
    bool MultiSelecao() const { return !FMultiSelecao.empty(); }
    // Condition on prCampo for what the edit chose, without a connective: "prCampo = code" for a
    // typed code, "prCampo in (a, b)" for a multi-selection, empty when nothing was chosen.
    std::string GetSQLMultiSelectString(const std::string& prCampo) const;

    // --- the selection as temporary tables
    TTipoFiltroEdit TipoFiltroEdit() const { return FTipoFiltroEdit; }
    void SetTipoFiltroEdit(TTipoFiltroEdit prTipo) { FTipoFiltroEdit = prTipo; }
    // The script that writes this edit's own rows of its temporary table (empty here).
    virtual std::vector<std::string> GetScripGravaTableTempFiltro() const { return {}; }
    // The join over the edit's temporary table, given the caller's columns and the alias to give
    // the table (empty here: no table).
    virtual std::string GetJoinFiltroTableTemp(const std::vector<std::string>& prCampos,
                                               const std::string& prAlias) const {
        (void)prCampos;
        (void)prAlias;
        return "";
    }
    std::string GetSqlJoinFiltroTableTemp(const std::vector<std::string>& prCampos, const std::string& prAlias) const {
        return GetJoinFiltroTableTemp(prCampos, prAlias);
    }

    // --- the description panel beside the edit (none by default)
    TPanel* Panel() const { return FPanel; }
    void SetPanel(TPanel* prPanel) { FPanel = prPanel; }
    // The additional panel, the further panels and the label of the edit (none by default).
    TPanel* PanelAdicional() const { return FPanelAdicional; }
    void SetPanelAdicional(TPanel* prPanel) { FPanelAdicional = prPanel; }
    std::vector<TPanel*>& PanelsAdicional() { return FPanelsAdicional; }
    const std::vector<TPanel*>& PanelsAdicional() const { return FPanelsAdicional; }
    TLabel* Label() const { return FLabel; }
    void SetLabel(TLabel* prLabel) { FLabel = prLabel; }
    // The dependent search edit: the edit a company edit hands its value to.
    TEdit* EditSearch() const { return FEditSearch; }
    void SetEditSearch(TEdit* prEdit) { FEditSearch = prEdit; }
    // The component is being designed (form designer): no popup, no search.
    bool Designing() const { return FDesigning; }
    void SetDesigning(bool prValor) { FDesigning = prValor; }
    // Hint, maximum length, digit count and width of the edit.
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& prValor) { FHint = prValor; }
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int prValor) { FMaxLength = prValor; }
    int Casas() const { return FCasas; }
    void SetCasas(int prValor) { FCasas = prValor; }
    int Width() const { return FWidth; }
    void SetWidth(int prValor) { FWidth = prValor; }
    // The multi-selection condition as the framework keeps it, one condition per picked code
    // (SetWhereSqlMultiSelecao) and the key condition cleared before a grid opens.
    void SetWhereSqlMultiSelecao(const std::string& prCondicao) { FWhereMultiSelecao.push_back(prCondicao); }
    const std::vector<std::string>& WhereSqlMultiSelecao() const { return FWhereMultiSelecao; }
    void SetWhereSqlMultiSelecaoChaves(const std::string& prChaves) { FWhereChaves = prChaves; }
    const std::string& WhereSqlMultiSelecaoChaves() const { return FWhereChaves; }
    // Multi-selection mode: on while picks from the selection list stand.
    bool ModoMultiSelecao() const { return FModoMultiSelecao; }
    void SetModoMultiSelecao(bool prValor) { FModoMultiSelecao = prValor; }

    // Empties the code, the multi-selection and the description panel.
    void Clear() override;

protected:
    TPanel* FPanel = nullptr;
    TPanel* FPanelAdicional = nullptr;
    std::vector<TPanel*> FPanelsAdicional;
    TLabel* FLabel = nullptr;
    TEdit* FEditSearch = nullptr;
    bool FDesigning = false;
    std::string FHint;
    int FMaxLength = 0;
    int FCasas = 0;
    int FWidth = 0;
    std::vector<std::string> FWhereMultiSelecao;
    std::string FWhereChaves;
    bool FModoMultiSelecao = false;
    TEdit* FEditMaster = nullptr;
    std::vector<TEditMasterItem> FEditsMaster;
    bool FAceitaMultiSelecao = false;
    std::vector<TItemMultiSelecao> FMultiSelecao;
    TTipoFiltroEdit FTipoFiltroEdit = tfeSql;
};

// One request to open a host form by class name: the class, the key column handed to it (empty
// for none) and the edit that asked.
struct TPedidoFormulario {
    std::string Classe;
    std::string Coluna;
    TComponent* Chamador = nullptr;
};

// The form loader the edits open host forms with: a form whose class the host registered is
// created, owned by the caller; every request is recorded, opened or not.
class TPackages_Padrao_QEV : public TComponent {
public:
    explicit TPackages_Padrao_QEV(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TPackages_Padrao_QEV"; }
    // The form, or nullptr when the host registered no such class.
    TComponent* CarregaForm(const std::string& prClasse, TComponent* prChamador);
    TComponent* CarregaFormParams(const std::string& prClasse, const std::string& prColuna, TComponent* prChamador);
    // The requests so far, oldest first (the host or a test empties it).
    static std::vector<TPedidoFormulario>& Pedidos();
};

// Kinds of the suite's own code edits.
#define ONDREL_LIST_TTypeCodeQEV(X) \
    X(tcNenhumQEV) X(tcEmpresas) X(tcEmpresasMatriz) X(tcPlanoCentroCustos) X(tcRHFuncao) X(tcRHPlanoQuadro) \
    X(tcRHPlanoConveniosSaude)
ONDREL_ENUM_NAMES(TTypeCodeQEV, uint8_t, ONDREL_LIST_TTypeCodeQEV)

// The suite's code edit: companies, head offices (a head office brings its branches), plans.
class TEdit_Codigo_Search_QEV : public TEdit_Codigo_Search {
public:
    explicit TEdit_Codigo_Search_QEV(TComponent* AOwner = nullptr) : TEdit_Codigo_Search(AOwner) {}
    std::string ClassName() const override { return "TEdit_Codigo_Search_QEV"; }

    TTypeCodeQEV TipoCodigo() const { return FTipoCodigo; }
    void SetTipoCodigo(TTypeCodeQEV prTipo) { FTipoCodigo = prTipo; }
    // For a company edit holding a company: that company's plan of a plan kind (tcRHFuncao,
    // tcRHPlanoQuadro, tcRHPlanoConveniosSaude, tcPlanoCentroCustos) in force at WP_REFERENCIA;
    // 0 without one. For a cost-centre plan edit, GetCodigoPlanoCentroCustos is its own value.
    int GetCodPlanoEmpresa(TTypeCodeQEV prPlano) const;
    int GetCodigoPlanoCentroCustos() const;

private:
    TTypeCodeQEV FTipoCodigo = tcNenhumQEV;
};

// What a date edit holds: a day, a competence month (mm/yyyy) or a year (yyyy).
#define ONDREL_LIST_TTipoEditData(X) X(tedData) X(tedReferencia) X(tedAno)
ONDREL_ENUM_NAMES(TTipoEditData, uint8_t, ONDREL_LIST_TTipoEditData)

// A date edit: the text as shown ("dd/mm/yyyy", "mm/yyyy" or "yyyy" by its kind).
class TEdit_Date_Padrao_QEV : public TEdit {
public:
    explicit TEdit_Date_Padrao_QEV(TComponent* AOwner = nullptr, TTipoEditData prTipo = tedData)
        : TEdit(AOwner), FTipoEditData(prTipo) {}
    std::string ClassName() const override { return "TEdit_Date_Padrao_QEV"; }

    TTipoEditData TipoEditData() const { return FTipoEditData; }
    void SetTipoEditData(TTipoEditData prTipo);
    const std::string& EditMask() const { return FEditMask; }
    void SetEditMask(const std::string& prMascara) { FEditMask = prMascara; }

    // The date held: the day; for a month its first day, for a year 1 January. The zero date
    // when the edit is empty or does not hold a valid date (InvalidDate tells which).
    TDateTime GetData() const;
    // Shows the date in the edit's form (the zero date empties it).
    void SetData(TDateTime prData);
    // The held date as "mm/dd/yyyy", empty without one.
    std::string GetData_Americano() const;
    int GetAno() const;
    int GetAnoMes() const;   // yyyymm, 0 without a date
    // The text is neither empty nor a date of the edit's form.
    bool InvalidDate() const;

private:
    TTipoEditData FTipoEditData;
    std::string FEditMask;
};

// The inconsistency mark of an edit: a failed check keeps the focus on it; the text is the
// check's message (empty after a message box).
class TMarcaInconsistencia {
public:
    bool Inconsistencia() const { return FInconsistencia; }
    void pInconsistencia(const std::string& prTexto) {
        FInconsistencia = true;
        FTextoInconsistencia = prTexto;
    }
    void LimpaInconsistencia() {
        FInconsistencia = false;
        FTextoInconsistencia.clear();
    }
    const std::string& TextoInconsistencia() const { return FTextoInconsistencia; }

private:
    bool FInconsistencia = false;
    std::string FTextoInconsistencia;
};

// A date edit that looks up the record its masters and its date key.
class TEdit_Date_Search : public TEdit_Date_Padrao_QEV, public TMarcaInconsistencia {
public:
    explicit TEdit_Date_Search(TComponent* AOwner = nullptr, TTipoEditData prTipo = tedData)
        : TEdit_Date_Padrao_QEV(AOwner, prTipo) {}
    std::string ClassName() const override { return "TEdit_Date_Search"; }

    TEdit* EditMaster() const { return FEditMaster; }
    void SetEditMaster(TEdit* prEdit) { FEditMaster = prEdit; }
    bool AceitaNaoCadastrado() const { return FAceitaNaoCadastrado; }
    void SetAceitaNaoCadastrado(bool prValor) { FAceitaNaoCadastrado = prValor; }
    // An empty date is accepted (no lookup runs for it).
    bool AceitaVazio() const { return FAceitaVazio; }
    void SetAceitaVazio(bool prValor) { FAceitaVazio = prValor; }
    bool AceitaZero() const { return FAceitaZero; }
    void SetAceitaZero(bool prValor) { FAceitaZero = prValor; }
    // The user left with the up arrow (the screens' key handlers set it).
    bool TeclouSetaCima() const { return FTeclouSetaCima; }
    void SetTeclouSetaCima(bool prValor) { FTeclouSetaCima = prValor; }
    void Clear() override {
        TEdit_Date_Padrao_QEV::Clear();
        LimpaInconsistencia();
    }

private:
    TEdit* FEditMaster = nullptr;
    bool FAceitaNaoCadastrado = false;
    bool FAceitaVazio = false;
    bool FAceitaZero = false;
    bool FTeclouSetaCima = false;
};

// Document kinds of the masked document edit.
#define ONDREL_LIST_TTipoDocumento(X) X(tdCPF) X(tdCNPJ) X(tdCEI) X(tdOutros)
ONDREL_ENUM_NAMES(TTipoDocumento, uint8_t, ONDREL_LIST_TTipoDocumento)

// The masked document edit (CPF, CNPJ, CEI or another document), with a multi-selection of
// documents when it serves as a filter.
class TMaskEdit_Documentos_QEV : public TMaskEdit, public TMarcaInconsistencia {
public:
    explicit TMaskEdit_Documentos_QEV(TComponent* AOwner = nullptr) : TMaskEdit(AOwner) {}
    std::string ClassName() const override { return "TMaskEdit_Documentos_QEV"; }

    TTipoDocumento TipoDocumento() const { return FTipoDocumento; }
    void SetTipoDocumento(TTipoDocumento prTipo) { FTipoDocumento = prTipo; }
    TEdit* EditMaster() const { return FEditMaster; }
    void SetEditMaster(TEdit* prEdit) { FEditMaster = prEdit; }

    // The documents picked, as listed.
    int MultiSelectCount() const { return int(FMultiSelecao.size()); }
    const std::string& MultiSelectItem(int prIndice) const;
    void AddMultiSelect(const std::string& prDocumento) { FMultiSelecao.push_back(prDocumento); }
    void LimpaMultiSelect() { FMultiSelecao.clear(); }
    // Condition on prCampo for what the edit chose, each document a quoted literal: "prCampo =
    // 'doc'" for the text typed, "prCampo in ('a', 'b')" for a multi-selection, empty when
    // nothing was chosen.
    std::string GetSQLMultiSelectString(const std::string& prCampo) const;
    void Clear() override {
        TMaskEdit::Clear();
        FMultiSelecao.clear();
        LimpaInconsistencia();
    }

    // --- the checks' options and state: a document already used or unknown is information
    // (AceitaJaCadastrado, shown only with MsgAvisoJaCadastrado) or silence (AceitaNaoCadastrado);
    // a wrong check digit stays (AceitaErrado); an empty text is accepted (AceitaVazio).
    bool AceitaJaCadastrado = false, MsgAvisoJaCadastrado = false, AceitaNaoCadastrado = false, AceitaErrado = false,
         AceitaVazio = false, AceitaMultiSelecao = false;
    TPanel* Panel() const { return FPanel; }
    void SetPanel(TPanel* prPanel) { FPanel = prPanel; }
    // The user left with the up arrow; the edit takes the focus back when it can; its whole
    // text is selected.
    bool TeclouSetaCima = false, CanFocus = true, PediuFoco = false, TextoSelecionado = false;
    void SetFocus() { PediuFoco = CanFocus; }

private:
    TPanel* FPanel = nullptr;
    TTipoDocumento FTipoDocumento = tdCPF;
    TEdit* FEditMaster = nullptr;
    std::vector<std::string> FMultiSelecao;
};

}  // namespace ondrel
