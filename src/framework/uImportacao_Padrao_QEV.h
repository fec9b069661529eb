#pragma once
// The base of file imports: an import fills record managers (its nodes, each with the child
// managers aggregated to it) from the lines of its files, then offers them in a host result form
// opened by class name; nothing reaches the database until the user confirms there, and then the
// nodes are written in their order, each with its children, in one transaction.
//
// Every hook has a body: a derived import overrides only what it needs.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/Currency.h"
#include "framework/uIntegracao_Padrao.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

class TClientDataSet;
class TFBConnection;
class TEdit;
class TInconsistencias_QEV;
class TStringListReader;

// ---- aggregates: the child record managers of a manager, in the order they are filled and written
void AddAggregateDAO(TDAOFactory* prPai, TDAOFactory* prFilho);
const std::vector<TDAOFactory*>& GetAggregatesDAO(TDAOFactory* prPai);
// Forgets the manager, as a parent and as a child (called when it is freed).
void RemoveAggregatesDAO(TDAOFactory* prDao);

// A result form of an import: the host registers its class; the import hands it the record
// managers offered, the objects it needs, the dataset of the first manager and the action that
// writes the rows when the user confirms (it answers "" or the error; nothing stays on error).
class IFormImportacaoListaDAO {
public:
    virtual ~IFormImportacaoListaDAO() = default;
    virtual void SetListaDAO(const std::vector<TDAOFactory*>& prListaDAO, const std::vector<TObject*>& prListaObj,
                             TClientDataSet* prDataSet, std::function<std::string()> prConfirma) = 0;
};

// Opens the registered form class with the lists; the form, or nullptr when the host registered
// none of that name.
TComponent* CarregaFormParamsObjListaDAO(const std::string& prClasse, TComponent* prOwner,
                                         const std::vector<TDAOFactory*>& prListaDAO,
                                         const std::vector<TObject*>& prListaObj, TClientDataSet* prDataSet,
                                         std::function<std::string()> prConfirma);

class TImportacao_Padrao_MGR : public TIntegracao_Padrao_MGR {
public:
    explicit TImportacao_Padrao_MGR(TComponent* AOwner);
    ~TImportacao_Padrao_MGR() override;
    std::string ClassName() const override { return "TImportacao_Padrao_MGR"; }
    bool Inicializa() override;

    // ---- hooks, in slot order
    virtual void CriaExternalFile() {}
    // Runs the import: nodes, aggregates, the file's lines (ImportaLinha each), the result.
    void Execute() override;
    virtual void CriaDAOAuxiliares() {}
    virtual void AtualizarChavesDependentesDeTabelasTemporarias() {}
    virtual void BeforeAtualizarTabelasTemporarias() {}
    // Before the rows of a node are written, in the write's transaction (a node may number its
    // rows here).
    virtual void BeforePostTrocaChave(TDAOFactory* prNodo) {}
    virtual void CriaDAONodos() {}
    virtual void SetAggregates() {}
    virtual void SetListaDAODependentes() {}
    virtual void SetListaDAOInconsistencias() {}
    virtual void SetDadosFinais() {}
    virtual void AtualizarDadosTabelasTemporarias() {}
    virtual void AtualizaDadosDaosVinculoTemporario() {}
    virtual void CarregaRegistrosDaosHugeFile() {}
    // Empties FListaDAO and FListaObj; an override fills them and opens its form (AbreFormResultado).
    virtual void ChamaProcessoTreeView();
    virtual void CreateSLArquivo();
    virtual void SetListaSessaoDAO() {}
    virtual bool GetImportarCadastros() { return true; }
    // Layout description for the import screen.
    virtual std::string GetDescLayout() { return ""; }
    virtual std::string GetObservacaoLayout() { return ""; }
    // bdregistro, Descricao: the one row (0, "Registros").
    virtual TClientDataSet* GetRegistrosLayout();
    // bdregistro, bdChave, bdCampo, bdSignificado, bdObservacao (index "iCod"), kept in
    // FClientLayout; a derived import adds its columns with AddCampoLayout.
    virtual TClientDataSet* GetLayout();
    void AddCampoLayout(Currency prRegistro, const std::string& prCampo, const std::string& prSignificado,
                        const std::string& prObservacao);

    // One line of the file (Execute's default loop); prIndice from 0.
    virtual void ImportaLinha(const std::string& prLinha, int prIndice) {}

    // ---- the confirmed write: the managers of FListaDAO in order, each with its aggregates
    // (depth first), in one transaction of the base's data module; "" when all went in, else
    // "Nó <caption>, registro <n>: <database text>" and nothing of the import stays.
    virtual std::string GravaImportacao();
    // Writes the rows of one manager and of its aggregates in the open transaction; raises on the
    // first failure with the message above.
    void GravaNodo(TDAOFactory* prNodo, const std::string& prDescricaoNodo);

    // ---- services
    void SetSLArquivo(const std::string& prArquivo);
    TStringListReader* GetSLArquivo() const { return FSLArquivo.get(); }
    TInconsistencias_QEV* GetInconsistencias() const { return FInconsistencias_QEV; }
    const std::vector<TDAOFactory*>& GetListaDAO() const { return FListaDAO; }
    const std::vector<TObject*>& GetListaObj() const { return FListaObj; }
    // The form opened by the last run (owned by the owner given), or none.
    TComponent* GetFormResultado() const { return FFormResultado; }

    TEdit* FArquivo = nullptr;                          // its text names the file
    TInconsistencias_QEV* FInconsistencias_QEV = nullptr;
    bool FTipoImportacaoAutomatica = false;

protected:
    // Opens the form prClasse over FListaDAO and FListaObj with the dataset of the first manager.
    void AbreFormResultado(const std::string& prClasse);
    // A manager made ready to receive imported rows: a node of the result tree, written (and so
    // committed) with the others; with extend, its dataset carries the manual-key columns
    // BDAUTO<key> and BDVALUE<key>.
    static void PreparaDAOImportacao(TDAOFactory* prDao, const std::string& prDescricao, bool prNodo,
                                     bool prExtend, const std::string& prChave);

    std::vector<TDAOFactory*> FListaDAO;
    std::vector<TObject*> FListaObj;
    std::unique_ptr<TStringListReader> FSLArquivo;
    std::unique_ptr<TClientDataSet> FClientLayout;
    std::unique_ptr<TClientDataSet> FClientRegistros;
    TComponent* FFormResultado = nullptr;

private:
    // The final key a manual sub-select finds, read once per write and sub-select.
    Variant ChaveManual(TFBConnection& prConn, const std::string& prSubSelect);
    std::unordered_map<std::string, Variant> FChavesManuais;
};

}  // namespace ondrel
