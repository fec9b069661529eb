#pragma once
// The code edit of the HR screens, headless: the kind of registry entry it looks up (TipoCodigo),
// on the framework's code-search edit (code typed, multi-selection, masters). What each kind does
// (popup, forms, check and messages, multi-selection texts) is read from the per-kind tables of
// uTiposCodigoRH and uFormulariosTipoCodigoRH.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/uControlesRH.h"
#include "core/uRHTypes.h"
#include "framework/Forms.h"
#include "framework/uEdits_QEV.h"

namespace ondrel {

class TDAOFactory;

// Column names whose values a search reads from the record it found, for OnAfterSearch.
class TCamposProcurar {
public:
    void Add(const std::string& prCampo) { FCampos.emplace_back(prCampo, std::string()); }
    int Count() const { return int(FCampos.size()); }
    const std::string& Campo(int i) const { return FCampos.at(size_t(i)).first; }
    const std::string& Valor(int i) const { return FCampos.at(size_t(i)).second; }
    void SetValor(int i, const std::string& prValor) { FCampos.at(size_t(i)).second = prValor; }
    // The value read for a column; empty when it is not listed.
    std::string ValorDe(const std::string& prCampo) const;

private:
    std::vector<std::pair<std::string, std::string>> FCampos;
};

using TOnBeforeSearch_RH = std::function<void(TObject* Sender, TCamposProcurar& CamposProcurar, bool& SetarInconsistencia)>;
using TOnAfterSearch_RH = TOnBeforeSearch_RH;
using TOnVerificaInativa = std::function<void(TComponent* Sender, bool& prInconsistencia, bool& prDeveBloquear)>;
// The grid editor's hooks: the key pressed, and whether the edit left consistent.
using TOnKeyDownGrid = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TOnExitGrid = std::function<void(TObject* Sender, bool prConsistente)>;

// The selection list's grid: the data module, component and table it is bound to, its query and
// caption.
struct TConsultaGridSelecaoRH {
    std::string Modulo, Componente, Tabela, SQL, Caption;
};

class TEdit_Codigo_Search_RH : public TEdit_Codigo_Search, public IEdit_Codigo_Search_RH {
public:
    explicit TEdit_Codigo_Search_RH(TComponent* AOwner = nullptr) : TEdit_Codigo_Search(AOwner) {}
    ~TEdit_Codigo_Search_RH() override;
    std::string ClassName() const override { return "TEdit_Codigo_Search_RH"; }

    TTypeCodeRH GetTipoCodigo() const override { return FTipoCodigo; }
    TTypeCodeRH TipoCodigo() const { return FTipoCodigo; }
    void SetTipoCodigo(TTypeCodeRH prTipo) { SetTypeCodeGorlan(prTipo); }

    // --- published settings
    const std::string& EmpresaFixa() const { return FEmpresaFixa; }
    void SetEmpresaFixa(const std::string& prValor) { FEmpresaFixa = prValor; }
    const std::string& ColaboradorFixo() const { return FColaboradorFixo; }
    void SetColaboradorFixo(const std::string& prValor) { FColaboradorFixo = prValor; }
    bool Demitidos() const { return FDemitidos; }
    void SetDemitidos(bool prValor) { FDemitidos = prValor; }
    bool AceitaInativa() const { return FAceitaInativa; }
    void SetAceitaInativa(bool prValor) { FAceitaInativa = prValor; }
    bool IsLoad() const { return FLoad; }
    void SetIsLoad(bool prValor) { FLoad = prValor; }
    // The last checked record was inactive.
    bool InativeInc() const { return FInativo; }
    // The framework's exit validation is running (the inactivity warning waits for the next check).
    void SetChamouValidaDoExit(bool prValor) { FChamouValidaDoExit = prValor; }
    // An edit that accepts zero: a union code 0 is not checked.
    bool AceitaZero() const { return FAceitaZero; }
    void SetAceitaZero(bool prValor) { FAceitaZero = prValor; }
    TOnBeforeSearch_RH OnBeforeSearch;
    TOnAfterSearch_RH OnAfterSearch;
    TOnVerificaInativa OnVerificaInativa;
    TOnKeyDownGrid OnKeyDownGrid;
    TOnExitGrid OnExitGrid;

    // --- the window and the popup
    // The window is made: the popup of the kind, the hint and digits some kinds set.
    virtual void CreateWnd();
    // Builds the kind's popup unless designing or one exists; frees it; frees and builds again.
    virtual void CreateSearchComponent();
    virtual void FinalizaSearchComponent();
    virtual void RecriaSearchComponent();
    TSearchComponent* SearchComponent() const { return FSearchComponent; }

    // The base validation, then Search when the edit is consistent.
    virtual void ValidarCampo();
    // Checks the typed code of the edit's kind (the panel's description, the kind's message and
    // the inconsistency mark when no record has it); see the eight steps in the source.
    virtual void Search();

    // F4: the kind's registration form. F9: its lookup form, with its key column when it has one.
    // Ctrl+F9: the second lookup of the few kinds that have one. Kinds without a form do nothing.
    virtual void ChamaCadastro();
    virtual void ChamaConsulta();
    virtual void ChamaConsulta2();
    // The kind's lookup form class name, empty without one.
    virtual std::string GetFormConsulta() const;
    // The edit's component name (the code field of a registration form).
    virtual std::string GetCampoCadastro() const { return Name; }
    // For tcTomadorCadastro with a master, the master's value; otherwise 0.
    virtual int GetCodigoMaster() const;

    // Keys: keypad and other keys open the popup with a character, Ctrl+F9 the second lookup;
    // the exact class passes the key to OnKeyDownGrid.
    virtual void KeyDown(Word& prKey, TShiftState prShift);
    // Leaving: the class check of tcClasse under a person master, then OnExitGrid (exact class).
    virtual void DoExit();
    // A master changed: under an employee or contributor master the edit is enabled only while
    // the master holds a code (its label follows unless frozen); a disabled edit is emptied.
    virtual void ChangeEditSearch();
    // Empties the edit and its panels (the service kinds show an empty date and rate).
    void Clear() override;

    // --- multi-selection
    // The panel shows the kind's "selected" text (the additional panel of tcItensMediasSind empties).
    virtual void SetPanelMultSelect();
    // The kind's text for an empty selection list.
    virtual std::string MensagemMultiSelecao() const;
    // The selection list's rows and caption for the kinds that give them; false otherwise (the
    // caption may still be set, see SetConsultaDAO's note in the source).
    virtual bool SetConsultaDAO(TConsultaGridSelecaoRH& prConsulta) const;

    // --- plans and masters
    std::string getCodEditMasterEmpresa() const;
    int getCodigoPlanoCentroCustos() const;
    int GetCodOperadora() const;
    int GetCodPlanoConvenioEmp() const;
    int getCodPlanoFuncaoEmpresa(TTypeCodeQEV prPlano) const;

    // --- the popup's WHERE and join builders (texts exact)
    std::string GetWhereGrupoClasse() const;
    std::string GetWherePlanoFuncao() const;
    std::string GetWherePlanoQuadro() const;
    std::string GetWhereEmpresaColaboradorFixo() const;
    std::string GetWherePrepRescisao() const;
    std::string GetWhereBeneficiario() const;
    std::string GetWhereConveniosEmp() const;
    std::string GetInnerJoinConvenios() const;
    std::string GetRefConveniosEmp() const;
    std::string GetWhereGenerico() const;
    std::string GetSearchJoins() const;

    // A manager a check keeps between searches (tcCadAcConv, tcCATDpnCol, tcAutPublica).
    TDAOFactory* DaoFactory() const { return FDaoFactory; }

protected:
    // Stores the kind; tcNenhumRH also drops the master edit, tcMotFGTS sets its hint.
    virtual void SetTypeCodeGorlan(TTypeCodeRH prTipo);
    // The check of the kind (step 5 of Search); answers the manager's dataset it read, if any.
    void VerificaTipo(TDAOFactory*& prLido);
    void SetSearchComponent(TSearchComponent* prPopup) { FSearchComponent = prPopup; }
    // Adds EditMaster and EditsMaster to the popup's masters.
    void AdicionaMastersPopup();
    // The popup column EditMaster restricts when it joins the masters (none here: the callers
    // name the columns of their masters).
    virtual std::string ColunaMasterPopup() const { return ""; }

private:
    TTypeCodeRH FTipoCodigo = tcNenhumRH;
    TSearchComponent* FSearchComponent = nullptr;
    TDAOFactory* FDaoFactory = nullptr;
    std::string FEmpresaFixa;
    std::string FColaboradorFixo;
    bool FDemitidos = false;
    bool FAceitaInativa = false;
    bool FLoad = false;
    bool FInativo = false;
    bool FChamouValidaDoExit = false;
    bool FAceitaZero = false;

    bool ChecaInativo(bool prInativo, const std::string& prTexto);
    void VerificaSindicatoCompetencia();
    void VerificaTomador(bool prMostraNome);
    void VerificaTomadorEmpresa();
    void VerificaCATOrigem();
    void VerificaPlanoFuncaoOuQuadro(TDAOFactory*& prLido);
    bool FaltaMaster();
    std::string SQLVerificacao() const;
    void MostraGenerico(TDAOFactory& prLido, const std::vector<std::string>& prColunas);
    // The panels composed from several columns (instalments, internships, CAGED adjustments,
    // union averages).
    void MostraComposto(TDAOFactory& prLido);
    void MarcaNaoCadastrado(const char* prMensagem);
};

}  // namespace ondrel
