#pragma once
// Manager of the installments of the deductions (KRH_EMP_TPARCELAMENTOS_ITENS): their generation
// from a deduction, and the queries of the entry screen, the payslip and the summary.
#include <string>

#include "framework/Currency.h"
#include "payitems/uKRH_EMP_TPARCELAMENTOS_ITENSDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_EMP_TPARCELAMENTOS_ITENSMGR
    : public TMgrFamiliaRH<TKRH_EMP_TPARCELAMENTOS_ITENSMGR, TKRH_EMP_TPARCELAMENTOS_ITENS> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TPARCELAMENTOS_ITENSMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TPARCELAMENTOS_ITENS";
    static constexpr const char* kDataSet = "tbKRH_EMP_TPARCELAMENTOS_ITENS";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    using TMgrFamiliaRH::CreateMgr;

    // Generates the installments of a deduction (prParcelamento 0 or less: the employee's latest
    // deduction, or 1), each of prValor, from prRefIni for prQtdParcelas months, stopping after
    // prRefFinal when it is above 0; or, with prRefUnica, replaces or adds only the installment
    // of that month (its number counted from prRefParcela1, else prRefIni). With
    // prManterResultados the calculation results of each month that had an installment are
    // carried over. The removal and the new rows are one transaction: on failure nothing changes.
    void GravaParcelamentos(int prEmpresa, int prColaborador, int prRefIni, int prQtdParcelas, int prParcelamento,
                            Currency prValor, int prRefUnica, int prRefParcela1, bool prManterResultados,
                            int prRefFinal);
    // The installments of the entry screen's grid, then the same rows with the pay item's mirror
    // pay item (each key 0 = any).
    void SelectStringGrid(int prEmpresa, int prColaborador, int prCompetencia);
    // Installments that are not worker credit, for the payslip (each key 0 = any).
    void Select_ReciboSalario(int prEmpresa, int prColaborador, int prVerba, int prCompetencia);
    // The first worker-credit installment not yet fully discounted.
    void Select_ReciboSalarioConsignado(int prEmpresa, int prColaborador, int prCompetencia);
    // Summary: kind 0 an empty result; else the installments of the companies and employees of
    // the lists (whole numbers separated by commas; refused otherwise) between two competences.
    void Select_Resumo(const std::string& prEmpresas, const std::string& prColaboradores, int prRefIni, int prRefFin,
                       int prTipo);
    // Installments of a company and employee (0 = any) in (prExato) or from a competence.
    void CarregarRegistrosEmpCol(int prEmpresa, int prColaborador, int prCompetencia, bool prExato);
    void SelectConsultaRef(int prEmpresa, int prColaborador, int prCompetencia);
};

}  // namespace ondrel
