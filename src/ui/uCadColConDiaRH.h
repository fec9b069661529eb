#pragma once
// The base form of the screen on which the user keeps the base salary of one employee or
// contributor by date ("A partir de:", "Salário base:", "Motivo alteração:"). The host derives its
// employee and contributor screens from it (GetTipoColCon) and opens them for one person through
// SetListaObj.
//
// Saving a date writes its date row, its raise-history row when the salary differs from the
// previous one (the history's trigger then writes the date's salary row) or else its salary row
// directly, all in one transaction; the change is queued for the web product after the commit.
// Deleting removes the date's history and its date row (with its salary rows) in one transaction,
// then queues the deletion on the web product. Both check the user's rights on the screen when
// they run.
#include <string>
#include <vector>

#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/uCadastro_Padrao_QEV.h"
#include "framework/uControles_Padrao_QEV.h"

namespace ondrel {

class TEdit_Date_Search_RH;
class TEdit_Codigo_Search_RH;
class TRH_COLCON_DIAMGR;
class TRH_COLCON_CALCDIAMGR;
class THistAumentoMGR;
class TClassKalvoSocial_AlteracaoSalarial;

class TfrCadColConDiaRH : public TfrCadastro_Padrao_QEV {
public:
    explicit TfrCadColConDiaRH(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TfrCadColConDiaRH"; }

    // --- controls
    TLabel* lbDATACOL;
    TEdit_Date_Search_RH* edDATACOL;
    TLabel* lbSalarioInicial;
    TLabel* lbSALARIOBASECOL;
    TEdit_Numerico_Padrao_QEV* edSALBASECOL;
    TLabel* lbCodMAS;
    TEdit_Codigo_Search_RH* edCodMAS;
    TPanel_Padrao_QEV* pnCodMAS;
    TSpeedButton* spConsulta_MotivoAumento;

    // The list: the calling form; the company and employee codes; the employee's name and
    // admission date ("dd/mm/yyyy") as text objects; optionally the company's code edit, whose
    // description panel names the company. Fewer than five objects, or codes and a date that are
    // not such, raise "Erro!  Tome mais cuidado, Programador!".
    void SetListaObj(const std::vector<TObject*>& prLista) override;

    // Re-reads the navigation list, clears salary and reason and, with no date yet, shows the
    // admission date.
    void AtualizaNavegacao();
    // The effect date for the typed date, quoted 'mm/dd/yyyy': the latest one its history holds,
    // else the date itself.
    std::string GetDataEfeito();
    // Whether the navigation list has rows.
    bool PodeCarregar();

    void StatusNovo();
    void StatusAlterando();
    void StatusAguardando();
    void StatusInativo();

    // --- state, for the derived screens and the host
    int GetCodEmp() const { return FCodEmp; }
    int GetCodCol() const { return FCodCol; }
    const std::string& GetNomEmp() const { return FNomEmp; }
    const std::string& GetNomeCol() const { return FNomeCol; }
    const std::string& GetDataAdm() const { return FDataAdm; }
    // 0 changing, 1 new, 2 waiting, 4 inactive.
    int GetDAOStatus() const { return FDAOStatus; }
    // The rights read when the date field was last left (cpIncluir, cpExcluir, cpAlterar).
    int GetPermissoes() const { return FPermissoes; }
    Currency GetSalarioCarregado() const { return FSalarioCarregado; }
    TClassKalvoSocial_AlteracaoSalarial* GetClassKalvoSocialSalario() const { return FClassKalvoSocialSalario; }

    // --- events of the controls
    void edDATACOLEnter(TObject* Sender);
    void edDATACOLExit(TObject* Sender);
    void edCodMASExit(TObject* Sender);
    void edSALBASECOLChange(TObject* Sender) {}
    void spLimpaCamposClick(TObject* Sender) {}
    void spOKClick(TObject* Sender);
    void spExcluirClick(TObject* Sender);

    // --- the statements (dates are written 'mm/dd/yyyy')
    static std::string GetSQLGravaDia(int prEmp, int prCol, TDateTime prData, int prTipoColCon);
    // prCodMAS 0: no reason (null). prDataEfeito: already quoted.
    static std::string GetSQLGravaHistorico(int prEmp, int prCol, TDateTime prData, int prCodMAS, Currency prSalario,
                                            Currency prSalarioAnterior, const std::string& prDataEfeito);
    // The date's salary row when the salary did not change (no history row writes it).
    static std::string GetSQLGravaSalario(int prEmp, int prCol, TDateTime prData, int prCodMAS, Currency prSalario,
                                          const std::string& prDataEfeito, int prTipoColCon);
    static std::string GetSQLDataEfeito(int prEmp, int prCol, TDateTime prData);
    static std::string GetFiltroKalvo(int prEmp, int prCol, TDateTime prData);
    static std::string GetSQLExcluiHistorico(int prEmp, int prCol, TDateTime prData);
    static std::string GetSQLExcluiDia(int prEmp, int prCol, TDateTime prData);

    static constexpr const char* kMsgListaObj = "Erro!  Tome mais cuidado, Programador!";
    static constexpr const char* kMsgExcluiAdmissao = "O dado diário da admissão não pode ser excluído!";
    static constexpr const char* kMsgConfirmaExclusao = "Deseja realmente excluir esse registro?";
    static constexpr const char* kOrigemKalvo = "Dados diários do colaborador/contribuinte";

    // --- operations the derived screens may change, in slot order
    virtual void SelectNavegacao();
    virtual void SelectCadastro();
    virtual void CarregaDadosNagegacao();
    virtual void CarregaDadosCadastro();
    virtual void LimpaDados();
    virtual void GravaDados();
    virtual void ExcluiDados();
    virtual bool fExisteAlteracaoSalario();
    virtual bool GetPodeGravarDados() { return true; }
    virtual void OnAtribuiDadosTelaAntesDeCarregarEdits(const std::vector<TObject*>& prLista) {}
    // The kind of contract the screen keeps: 0 employee, 1 contributor.
    virtual int GetTipoColCon() = 0;

protected:
    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    void FormDestroy(TObject* Sender) override;
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
    void OnActivate(TObject* Sender) override;
    void OnDeactivate(TObject* Sender) override;
    bool PodeFecharForm() override;
    void spPrimeiroRegistroClick(TObject* Sender) override;
    void spRegistroAnteriorClick(TObject* Sender) override;
    void spProximoRegistroClick(TObject* Sender) override;
    void spUltimoRegistroClick(TObject* Sender) override;

    TRH_COLCON_DIAMGR* FRH_COLCON_DIA_SETAS = nullptr;
    TRH_COLCON_DIAMGR* FRH_COLCON_DIA_STATUS = nullptr;
    TRH_COLCON_DIAMGR* FRH_COLCON_DIA = nullptr;
    THistAumentoMGR* FDAOHistAum = nullptr;
    Currency FSalarioCarregado;

private:
    // The balloon that tells the user which of the three rights he lacks.
    void ExecuteBalloonPermissions();
    // The typed date (the zero date when there is none).
    TDateTime DataDigitada() const;
    TDateTime DataAdmissao() const;
    // Whether the user may now save the typed date (a new date: include; its own date: change) or
    // delete it; "" when he may, else what he may not do.
    std::string AcaoSemPermissaoGravar();
    std::string AcaoSemPermissaoExcluir();
    void CarregaMotivo(int prCodMAS);

    int FCodEmp = 0;
    std::string FNomEmp;
    int FCodCol = 0;
    std::string FDataAdm;
    std::string FNomeCol;
    int FDAOStatus = 4;
    TRH_COLCON_CALCDIAMGR* FRH_COLCON_CALCDIA = nullptr;
    int FSalvaRef = 0;
    TClassKalvoSocial_AlteracaoSalarial* FClassKalvoSocialSalario = nullptr;
    int FPermissoes = 0;
};

}  // namespace ondrel
