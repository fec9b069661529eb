#pragma once
// The import of intermittent-work convocations from a CSV file: every line is checked against the
// contract and acceptance rules, the new contracts are numbered above each employee's highest
// stored one, and the rows go to one sheet offered in the result form; confirming writes the rows
// without errors, each contract with its acceptance, in one transaction.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/DateUtils.h"
#include "framework/uImportacao_Padrao_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "imports/uLeitoresImportacao.h"

namespace ondrel {

class TKRH_EMP_TINTERMITENTEMGR;
class TEdit_Codigo_Search_QEV;

class TImportacaoContratoIntermitenteCSVMgr : public TImportacao_Padrao_MGR {
public:
    explicit TImportacaoContratoIntermitenteCSVMgr(TComponent* AOwner);
    ~TImportacaoContratoIntermitenteCSVMgr() override;
    std::string ClassName() const override { return "TImportacaoContratoIntermitenteCSVMgr"; }
    static TImportacaoContratoIntermitenteCSVMgr* CreateMgr(TComponent* prOwner);

    bool Inicializa() override;
    void Execute() override;
    void CriaDAONodos() override;
    void ChamaProcessoTreeView() override;
    std::string GetDescLayout() override;
    std::string GetObservacaoLayout() override;
    TClientDataSet* GetLayout() override;
    // Writes the sheet's rows that carry no error: the contract and, when the line had acceptance
    // data, its acceptance; all in one transaction ("" or the database's message, nothing kept).
    std::string GravaImportacao() override;

    void ListaTodosSucessos(bool prImportado);
    void ListaResultadoImportacao();

    int FCodEmp = 0;
    TInconsistencias_QEV FInconsist;   // the base's list unless the screen gives another

    // ---- outcome of the last run
    TKRH_EMP_TINTERMITENTEMGR* GetSheet() const { return FSheet.get(); }
    const std::string& GetResumo() const { return FResumo; }
    int GetQtdeValidos() const { return FQtdeValidos; }
    int GetQtdeValidosSemAceite() const { return FQtdeValidosSemAceite; }
    int GetQtdeInvalidos() const { return FQtdeInvalidos; }
    const std::vector<std::string>& GetSucessos() const { return FSucessos; }
    const std::vector<std::string>& GetErros() const { return FErros; }
    const std::vector<std::string>& GetAtencoes() const { return FAtencoes; }

private:
    struct TContratoEmp {
        TDateTime Admissao = 0, Rescisao = 0;
        int Categoria = 0, CategoriaESocial = 0;
    };
    struct TPeriodo {
        TDateTime Ini, Fim;
    };
    // Line state.
    struct TLinha {
        std::vector<std::string> Col;
        std::string Registro;
        bool ErroContrato = false, ErroAceite = false, SemAceite = false;
    };

    void ProcessaLinha(const std::string& prLinha, int prNumero);
    void AddErro(const TLinha& prL, const std::string& prMsg);
    void AddAtencao(const TLinha& prL, const std::string& prMsg);
    void PreparaMesConvocacao(TDateTime prConvocacao);
    int ProximoContrato(int prCodCol, int& prPrimeiro);
    void CarregaMaxContrato();
    std::string MontaResumo() const;

    std::unique_ptr<TKRH_EMP_TINTERMITENTEMGR> FSheet;
    std::unique_ptr<TEdit_Codigo_Search_QEV> FEditEmpresa;
    // in memory, loaded once per month or run
    std::map<int, TContratoEmp> FContratos;                 // by employee, at the convocation month
    std::map<int, std::vector<TPeriodo>> FConvocacoes;      // stored, by employee
    std::map<int, std::vector<int>> FMaxContrato;           // numbers recorded per employee
    bool FMaxCarregado = false;
    std::set<int> FLinhasComErro;                           // BDCODIMP of rows not to write
    std::set<int> FLinhasSemAceite;
    TDateTime FMenorConvocacao = 0;
    int FMesConvocacao = -1;
    int FQtdeValidos = 0, FQtdeValidosSemAceite = 0, FQtdeInvalidos = 0;
    std::vector<std::string> FSucessos, FErros, FAtencoes;
    std::string FResumo;
};

}  // namespace ondrel
