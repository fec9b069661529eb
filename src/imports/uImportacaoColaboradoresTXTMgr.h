#pragma once
// The import of employees, contributors and their dependents from the two fixed-width text files:
// every line is classified by its length and handed to the employee or the dependent builder,
// which append rows to the record managers of four nodes (functions, employees, contributors,
// dependents, each with its satellite tables); the result form offers them, and confirming writes
// everything in one transaction, functions first (numbered, and their codes given to the contracts
// that use them), then the nodes in order, each with its satellites.
#include <memory>
#include <string>
#include <vector>

#include "framework/uImportacao_Padrao_QEV.h"
#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

class TDependentesColMGR;
class TEmpresasMGR;
class TFuncoes_TFucMGR;
class TImportacaoColaborador;
class TImportacaoDependente;
class TKRH_EMP_TDEP_REFMGR;
class TKRH_EMP_VINC_DEP_CONVMGR;
class TRH_COLCONMGR;
class TRH_COLCON_PARTIDAMGR;

class TImportacaoColaboradoresTXTMgr : public TImportacao_Padrao_MGR {
public:
    explicit TImportacaoColaboradoresTXTMgr(TComponent* AOwner);
    ~TImportacaoColaboradoresTXTMgr() override;
    std::string ClassName() const override { return "TImportacaoColaboradoresTXTMgr"; }
    static TImportacaoColaboradoresTXTMgr* CreateMgr(TComponent* prOwner);

    bool Inicializa() override;
    void Execute() override;
    void CriaDAONodos() override;
    void SetAggregates() override;
    void SetListaDAOInconsistencias() override;
    void ChamaProcessoTreeView() override;
    // Functions are numbered before they are written: a new function (code 0) takes the next code
    // of its plan, and the contracts that name it take that code.
    void BeforePostTrocaChave(TDAOFactory* prNodo) override;

    void SetSqlAuxiliares();
    // One line: prPalavra "colaboradores" or "dependentes" names its file in messages.
    void SetDados(const std::string& prLinha, const std::string& prPalavra, int prIndice);
    void DestroyListaDao();
    // The contract managers' virtual query and the dependents'.
    std::string GetSqlVirtual() const;
    static std::string GetSqlVirtualDep(const std::string& prTabela);

    TEdit* FArquivoDep = nullptr;
    int FCodEmp = 0;
    TInconsistencias_QEV FInconsist;

    TImportacaoColaborador* GetClassImpColab() const { return FClassImpColab; }
    TImportacaoDependente* GetClassImpDep() const { return FClassImpDep; }
    TFuncoes_TFucMGR* GetDaoFuncao() const { return FDaoFuncao; }
    TRH_COLCONMGR* GetDaoColCol() const { return FDaoColCol; }
    TRH_COLCONMGR* GetDaoColCon() const { return FDaoColCon; }
    TDependentesColMGR* GetDaoDep() const { return FDaoDep; }
    const std::vector<TDAOFactory*>& GetArrayDao() const { return FArrayDao; }

private:
    TDAOFactory* AddDaoFactory(TDAOFactory* prDao, bool prExtend, const std::string& prChave = "BDCODCOL");
    void CriaSatelites(TRH_COLCONMGR* prCol, bool prContribuintes, TRH_COLCON_PARTIDAMGR*& prPartida);

    std::vector<TDAOFactory*> FArrayDao;   // owned, in creation order
    TEmpresasMGR* FDAOEmp = nullptr;
    TFuncoes_TFucMGR* FDaoFuncao = nullptr;
    TRH_COLCONMGR* FDaoColCol = nullptr;
    TRH_COLCONMGR* FDaoColCon = nullptr;
    TRH_COLCON_PARTIDAMGR* FDaoPartidaCol = nullptr;
    TRH_COLCON_PARTIDAMGR* FDaoPartidaCon = nullptr;
    TDependentesColMGR* FDaoDep = nullptr;
    TKRH_EMP_VINC_DEP_CONVMGR* FDaoVincDep = nullptr;
    TKRH_EMP_TDEP_REFMGR* FDaoDepRef = nullptr;
    TImportacaoColaborador* FClassImpColab = nullptr;   // owned by the manager
    TImportacaoDependente* FClassImpDep = nullptr;
    // Aggregates of each parent as SetAggregates links them: (parent, child).
    std::vector<std::pair<TDAOFactory*, TDAOFactory*>> FAgregados;
};

}  // namespace ondrel
