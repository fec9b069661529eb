#pragma once
// Manager of the monthly entry sheet (KRHF_EMP_TPLANLANC): the check of typed and imported rows,
// the posts of processes (time and attendance), the consultations, the report and the inputs of
// the averages.
//
// An import that replaces stored rows (SubstituirImportacao) deletes them in the transaction
// that saves the imported rows, only when the rows are saved: the row check notes which stored
// rows go, a rollback forgets them.
#include <memory>
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/Currency.h"
#include "framework/Variants.h"
#include "payitems/uPlanLancDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TPlanLancMGR : public TMgrFamiliaRH<TPlanLancMGR, TPlanLanc> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    ~TPlanLancMGR() override;
    std::string ClassName() const override { return "TPlanLancMGR"; }

    static constexpr const char* kTabela = "KRHF_EMP_TPLANLANC";
    static constexpr const char* kDataSet = "tbPlanLanc";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;

    // Post mode tpIntegracao with the integration flag, else tpTable; integrating, the manager
    // also owns a second manager on the table (dataset "tbPlanLancImp").
    static TPlanLancMGR* CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao = false);

    // An imported row with the key of a stored row replaces it instead of being reported.
    bool GetSubstituirImportacao() const { return FSubstituirImportacao; }
    void SetSubstituirImportacao(bool prValor) { FSubstituirImportacao = prValor; }
    // The company's stored rows the row check compares with (see GetInicioProcessoInconsistencia).
    TPlanLanc* GetDAOPlanLancExistente() const { return FDAOPlanLancExistente; }
    void SetDAOPlanLancExistente(TPlanLanc* prDAO) { FDAOPlanLancExistente = prDAO; }
    TPlanLancMGR* GetDAOImp() const { return FDAOImp.get(); }

    // ---- validation run of the framework
    bool Inicializa() override;
    // The row check: warnings (and the one error of worker-credit pay items) filed under the
    // row's company and employee. Never raises.
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;
    std::vector<std::string> GetArrayCategoryInconsistencia() override;
    std::vector<std::string> GetArrayCategoryIncParrent() override;
    // Loads the stored rows of the current row's company.
    void GetInicioProcessoInconsistencia(TInconsistencias_QEV* prLista) override;

    // The existing-rows query: the company's rows (every company's for a null company), with a
    // further condition, in key order.
    std::string GetSqlPlanLancExistentes(const Variant& prCodEmp, const std::string& prCondicao) const;
    // Opens that query on the existing-rows manager, created (query data module, owned by this
    // manager's owner) when there is none.
    void SetDAOPlanLancExistentes(const Variant& prCodEmp, const std::string& prCondicao);

    // ---- consultations. Company, employee and pay-item conditions are SQL fragments on the bare
    // columns BDCODEMP, BDCODCOL and BDCODVER; empty adds nothing. Dates are SQL date texts
    // (mm/dd/yyyy).
    // The entries of a period for the calculation, with the pay item's classification.
    void SelectCalc(const std::string& prEmpresa, const std::string& prColaborador, const std::string& prDataIni,
                    const std::string& prDataFim);
    // Typed, imported and posted entries of a competence (or of the range up to prCompetenciaFim;
    // 0: the workstation's month, every competence), of one pay item when given.
    void SelectConsultaPlanLanc(const std::string& prEmpresa, const std::string& prColaborador, int prCompetencia,
                                int prCodVer, int prCompetenciaFim = 0);
    // The entries a process looks for: of an entry date (empty: any) and pay item (0: any).
    void SelectProcessoPla(const std::string& prEmpresa, const std::string& prColaborador,
                           const std::string& prDataLanc, int prCodVer);
    // The entry-sheet report of a competence (0: the workstation's month, every competence);
    // prOrdem 1 orders by employee name. The function, class, union and service-taker texts do
    // not change the selection. True when rows came.
    bool GetSelectRelatorio(const std::string& prEmpresa, const std::string& prColaborador, int prCompetencia,
                            int prOrdem, TSituacaoFuncionario prSituacao, const std::string& prFuncao,
                            const std::string& prClasse, const std::string& prSindicato, const std::string& prTomador,
                            const std::string& prVerbas);

    // ---- posts of processes: each statement runs at once.
    void InsertProcessoPla(int prCodEmp, int prCodCol, int prCodVer, const std::string& prDataLanc, Currency prRef,
                           Currency prValor, const std::string& prRefCong, const std::string& prValCong,
                           TOrVerba prOrigem, bool prZerar, int prCodTipo);
    // Entry type 22 is written as 1000, 0 as null.
    void UpdateProcessoPla(int prCodEmp, int prCodCol, int prCodVer, int prCodTipo, const std::string& prDataLanc,
                           Currency prRef, Currency prValor, const std::string& prRefCong,
                           const std::string& prValCong, TOrVerba prOrigem, bool prZerar);
    void DeleteLanc(int prCodEmp, int prCodCol, int prCodVer, const std::string& prDataLanc);
    void DeleteLanc(int prCodEmp, int prCodCol, int prCodVer, int prCompetencia);

    // ---- inputs of the averages. Period dates are month-first texts (mm/dd/yyyy).
    // The payroll months' pay-item results (SP_KRHF_MEDIAS) with the latest entry of each
    // employee, pay item and month (origin 9999 when there is none), of the pay items under the
    // classification prefixes (all when none).
    void Select_Medias(const std::string& prEmpresa, const std::string& prColaborador, const std::string& prDataIni,
                       const std::string& prDataFim, const std::vector<std::string>& prClassificacoes);
    // The entries of the period's competences and the pay items of the intermittent
    // convocations in service on the last date.
    void Select_Medias2(const std::string& prEmpresa, const std::string& prColaborador, const std::string& prDataIni,
                        const std::string& prDataFim);
    // The record-card pay items of the termination month (or, without one, the 13th-salary
    // month) from the sheet, the prepared pay items, the intermittent convocations and, for a
    // month without payroll, the overtime card. Both months 0: no rows, the same columns.
    void Select_MediasRescisao(const std::string& prEmpresa, const std::string& prColaborador,
                               const std::string& prDataIni, const std::string& prDataFim, int prRefRescisao,
                               int prRef13);

private:
    std::unique_ptr<TPlanLancMGR> FDAOImp;
    bool FSubstituirImportacao = false;
    TPlanLanc* FDAOPlanLancExistente = nullptr;
};

}  // namespace ondrel
