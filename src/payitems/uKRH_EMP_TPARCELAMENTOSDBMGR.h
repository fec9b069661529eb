#pragma once
// Manager of the installment deductions (KRH_EMP_TPARCELAMENTOS): the SQL the payroll, vacation
// and termination calculations run over the installments, the termination receipt and report of
// deductions, and the consultations of the entry screen.
#include <string>

#include "core/uRHTypes.h"
#include "payitems/uKRH_EMP_TPARCELAMENTOSDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_EMP_TPARCELAMENTOSMGR : public TMgrFamiliaRH<TKRH_EMP_TPARCELAMENTOSMGR, TKRH_EMP_TPARCELAMENTOS> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TPARCELAMENTOSMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TPARCELAMENTOS";
    static constexpr const char* kDataSet = "tbKRH_EMP_TPARCELAMENTOS";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    using TMgrFamiliaRH::CreateMgr;

    // The installments of the payroll calculation from prCompetencia on (0: all), worker credits
    // first, oldest service start first; conditions on the bare BDCODEMP and BDCODCOL. Not run.
    std::string GetSelectCalculo(const std::string& prEmpresas, const std::string& prColaboradores, int prCompetencia,
                                 bool prSemCreditoTrabalhador);
    // The worker-credit installments of a vacation calculation (SP_KRH_PARCEL_CREDTRAB_FERIAS).
    std::string GetSelect_Calculo_Ferias(const std::string& prEmpresas, const std::string& prColaboradores,
                                         int prCompetencia);
    // The worker-credit installments of one employee in one competence.
    std::string GetSelect_Calc_Individual(int prEmpresa, int prColaborador, int prCompetencia);
    // The same with the service's import data (start of the loan) and the bank's name.
    std::string GetSelect_Calc_Individual_Novo(int prEmpresa, int prColaborador, int prCompetencia);
    // Termination receipt: the worker-credit installments between two competences of terminated
    // employees; without prComValores an empty result.
    void Select_ParcelamentosRescisao_CT(bool prComValores, const std::string& prEmpresas,
                                         const std::string& prColaboradores, int prRefIni, int prRefFin);
    // Report of installments.
    void Select_Relatorio(const std::string& prEmpresas, const std::string& prColaboradores, int prCompetencia,
                          TTipoRelParcelamentos prTipoRel, int prOrdem, TSituacaoFuncionario prSituacao,
                          const std::string& prSindicatos, const std::string& prFuncoes, const std::string& prClasses);
    // Deductions with their installments and bank name (each key 0 = any).
    void SelectConsulta(int prEmpresa, int prColaborador, int prParcelamento);
    void Select_Edit(int prEmpresa, int prColaborador, int prParcelamento);
    void SelectConsultaChavePrimaria(int prEmpresa, int prColaborador, int prParcelamento);
    void SelectConsultaRef(int prEmpresa, int prColaborador, int prRefIni);
    void CarregarRegistros();
    // Deductions with their installments of a company and employee (0 = any), starting in
    // prCompetencia (prExato) or not before it (0: any month).
    void CarregarRegistrosEmpCol(int prEmpresa, int prColaborador, int prCompetencia, bool prExato);
};

}  // namespace ondrel
