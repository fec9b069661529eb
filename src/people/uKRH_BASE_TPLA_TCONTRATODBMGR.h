#pragma once
// The pay-item plan of an intermittent convocation: the pay items to pay or deduct with their
// reference and value, and whether the item's formulas are ignored. Kept from a screen and from a
// spreadsheet import, whose rows are checked here; an import that replaces stored rows deletes
// them in the transaction that writes the new ones, only when those are written.
#include <memory>
#include <string>
#include <vector>

#include "framework/Variants.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "records/KRH_BASE_TPLA_TCONTRATO.h"

namespace ondrel {

class TPanel;

class TKRH_BASE_TPLA_TCONTRATO : public TTabela_KRH_BASE_TPLA_TCONTRATO {
public:
    using TTabela_KRH_BASE_TPLA_TCONTRATO::TTabela_KRH_BASE_TPLA_TCONTRATO;
};

class TKRH_BASE_TPLA_TCONTRATOMGR
    : public TMgrFamiliaRH<TKRH_BASE_TPLA_TCONTRATOMGR, TKRH_BASE_TPLA_TCONTRATO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    ~TKRH_BASE_TPLA_TCONTRATOMGR() override;
    std::string ClassName() const override { return "TKRH_BASE_TPLA_TCONTRATOMGR"; }
    static constexpr const char* kTabela = "KRH_BASE_TPLA_TCONTRATO";
    static constexpr const char* kDataSet = "tbKRH_BASE_TPLA_TCONTRATO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Integrating: post mode tpIntegracao, and the manager owns a second plan manager (FDAOImp)
    // and an ad-hoc SQL manager (FDAOAux) through which the row checks run.
    static TKRH_BASE_TPLA_TCONTRATOMGR* CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao = false);
    bool Inicializa() override;

    void setEditContrato(TComponent* prEdit) { FEditContrato = prEdit; }
    bool GetSubstituirImportacao() const { return FSubstituirImportacao; }
    void SetSubstituirImportacao(bool prValor) { FSubstituirImportacao = prValor; }
    TKRH_BASE_TPLA_TCONTRATOMGR* GetDAOImp() const { return FDAOImp.get(); }
    TSQLMGR* GetDAOAux() const { return FDAOAux.get(); }

    // Opens the plan of one convocation.
    void SetaFiltroDAO(int prCodEmpresa, int prCodCol, int prCodContrato);
    static std::string GetSQLFiltroDAO(int prCodEmpresa, int prCodCol, int prCodContrato);
    // Fills the given panels of a convocation's header (convocation date, its time "HH:MM",
    // service start and end, description) and opens its plan.
    void SetDadosPanel(TComponent* prOwner, int prCodEmpresa, int prCodCol, int prCodContrato,
                       TPanel* prDataConvocacao, TPanel* prHoraConvocacao, TPanel* prDataInicial,
                       TPanel* prDataFinal, TPanel* prDescricao);
    // Deletes one pay item of a convocation's plan.
    void DeleteLanc(int prEmp, int prCol, int prVerba, int prCodContTI);
    static std::string GetSQLDeleteLanc(int prEmp, int prCol, int prVerba, int prCodContTI);
    // The stored plan rows (of a company when not null) with the entry type's description.
    static std::string GetSqlPlanContratoExistentes(const Variant& prCODEMP, const std::string& prWhere);
    void SetDAOPlanContratoExistentes(const Variant& prCODEMP, const std::string& prWhere);
    TKRH_BASE_TPLA_TCONTRATOMGR* GetDAOPlanContrExistente() const { return FDAOPlanContrExistente; }

    // Plan rows for the calculation and for the consultation screen (values > 0 filter).
    static std::string GetSQLCalculo(int prEmpresa, int prColaborador, int prContrato);
    static std::string GetSQLConsulta(int prEmpresa, int prColaborador, int prContrato, int prVerba);
    void Select_Calculo(int prEmpresa, int prColaborador, int prContrato);
    void Select_Consulta(int prEmpresa, int prColaborador, int prContrato, int prVerba);

    // ---- validation run of an import
    void GetInicioProcessoInconsistencia(TInconsistencias_QEV* prLista) override;
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;
    std::vector<std::string> GetArrayCategoryInconsistencia() override;
    std::vector<std::string> GetArrayCategoryIncParrent() override;

private:
    std::unique_ptr<TKRH_BASE_TPLA_TCONTRATOMGR> FDAOImp;
    std::unique_ptr<TSQLMGR> FDAOAux;
    TKRH_BASE_TPLA_TCONTRATOMGR* FDAOPlanContrExistente = nullptr;
    TComponent* FEditContrato = nullptr;
    bool FSubstituirImportacao = false;
};

}  // namespace ondrel
