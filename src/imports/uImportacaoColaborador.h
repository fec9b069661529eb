#pragma once
// The builder of one line of the employee file (1161 characters: an employee or a contributor):
// the line is converted whole, then its codes are looked up (street type, cities, states, country,
// class, admission type, function, schedule, cost centre, health plan; each distinct key read
// once per run), one contract row is appended to the employee or the contributor record set and
// every satellite aggregated to that contract manager gets the rows that belong to the line.
// Nothing is written here: the rows wait for the user's confirmation. A line that fails at any
// step leaves nothing behind: its contract, satellite and new-function rows are removed, with the
// cache entry of a new function.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/Classes.h"
#include "framework/Variants.h"

namespace ondrel {

class TCidadeMGR;
class TDAOFactory;
class TFuncoes_TFucMGR;
class TInconsistencias_QEV;
class TLOGRADOUROMGR;
class TPaisMGR;
class TRH_COLCONMGR;
class TRH_COLCON_PARTIDAMGR;
class TSQLMGR;

class TImportacaoColaborador : public TComponent {
public:
    explicit TImportacaoColaborador(TComponent* AOwner);
    ~TImportacaoColaborador() override;
    std::string ClassName() const override { return "TImportacaoColaborador"; }

    // The record managers the import hands over: the new functions, and the contract and starting
    // data managers of employees and of contributors.
    void SetDaos(TFuncoes_TFucMGR* prFuncao, TRH_COLCONMGR* prColCol, TRH_COLCON_PARTIDAMGR* prPartidaCol,
                 TRH_COLCONMGR* prColCon, TRH_COLCON_PARTIDAMGR* prPartidaCon);
    TInconsistencias_QEV* FInconsist = nullptr;
    // The data module the lookups run on: the one the import writes through, so that the function
    // fix-up at confirmation sees the functions just written.
    std::string FModulo = "dmQEVConsulta";

    // Builds the rows of one line (prIndice from 0; messages show it plus 1). True when the line's
    // rows were appended; false when a field or a lookup failed (an error names line, field and
    // text) and nothing of the line stays.
    bool SetDadosRegistro(const std::string& prLinha, int prIndice = -1);
    int GetLenghLayout() const;

    void AddCampoFK(const std::string& prColuna);
    const std::vector<std::string>& GetCamposFK() const { return FCamposFK; }
    void ClearListas();
    // Drops the functions cached with code 0 (new ones, numbered when written).
    void ClearListaZerada();
    // Gives the contract rows (and their starting-data rows) of new functions the codes the
    // catalogue holds now.
    void AtualizaFuncaoDaoCol();
    void AtualizaCodColDaoDep() {}

    void AddErro(const std::string& prTexto);
    void AddAviso(const std::string& prTexto);

    // ---- lookups (each key read once per run)
    int GetCodClasse(int prGrupo);
    // The function's code for the line's plan, description and CBO; with prArmazena a function
    // not found is appended (code 0) to the function manager. Sets the current contract row's
    // BDCODPLAFUC, BDCODTFUC and BDDESCFUNCAO when it is open.
    int GetCodFuncao(int prEmp, const std::string& prCBO, bool prArmazena, const std::string& prDescricao);
    int GetPlanoFuncao(int prEmp);
    int GetCodHorario(int prEmp, const std::string& prCodigo);
    int GetCodTPCC(int prEmp, const std::string& prTexto);
    int GetPlanoCC(int prEmp);
    int GetCodPlanoConvenioEmp(int prEmp);
    std::string GetDescTipoMov(int prTipo);

    // Fills the satellites aggregated to prPai (and theirs) from the current contract row.
    void SetDaoAggregatesExtend(TDAOFactory* prPai);

    TRH_COLCONMGR* GetDaoColAtual() const { return FDaoCol; }

private:
    TSQLMGR* Consulta(bool prCompetencia);
    int PlanoDaView(std::unordered_map<int, int>& prCache, int prEmp, const std::string& prSQL,
                    const std::string& prColuna);
    bool ControlaManual(TDAOFactory* prFilho, const std::string& prColuna);
    void NovaLinhaSatelite(TDAOFactory* prFilho, const std::vector<std::pair<std::string, Variant>>& prValores);
    void DefineChaveManual(TDAOFactory* prFilho);
    Variant ValorContrato(const std::string& prColuna);
    std::string ManualCodCol();

    TFuncoes_TFucMGR* FDaoFuncao = nullptr;
    TRH_COLCONMGR* FDaoColCol = nullptr;
    TRH_COLCONMGR* FDaoColCon = nullptr;
    TRH_COLCON_PARTIDAMGR* FDaoPartidaCol = nullptr;
    TRH_COLCON_PARTIDAMGR* FDaoPartidaCon = nullptr;
    TRH_COLCONMGR* FDaoCol = nullptr;                 // the pair in use for the current line
    TRH_COLCON_PARTIDAMGR* FDaoPartida = nullptr;
    std::unique_ptr<TCidadeMGR> FCidade;
    std::unique_ptr<TPaisMGR> FPais;
    std::unique_ptr<TLOGRADOUROMGR> FLogradouro;
    std::unique_ptr<TSQLMGR> FSQL;
    std::unique_ptr<TSQLMGR> FRegistroChave;          // holds the contract values the manual key reads
    std::string FManualCodCol;                        // the current line's manual key

    std::unordered_map<int, int> FPlanoHorario, FPlanoFuncao, FPlanoConvenio, FPlanoCC;
    std::unordered_map<std::string, int> FFuncoes, FCentros;
    std::unordered_map<int, std::string> FTiposMov;
    int FPaisBrasil = -1;
    int FClasse1 = -1, FClasse2 = -1;
    std::vector<std::string> FCamposFK;
    std::vector<std::string> FFuncoesNovasLinha;      // cache keys of functions the current line added
};

}  // namespace ondrel
