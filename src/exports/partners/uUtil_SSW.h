#pragma once
// The SSW financial file: per payroll calculation of the month, the employee's net pay without
// overtime under the employee's SSW location code and, when there is overtime, a second line with
// it under the code "5714". "FinanceiroSSW.txt": "CPF digits;1500,00;company short name;code".
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/Currency.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

class TInconsistencias_QEV;

class TSSW : public TSQLMGR {
public:
    explicit TSSW(TComponent* AOwner);
    std::string ClassName() const override { return "TSSW"; }
    static TSSW* CreateMgr(TComponent* prOwner) { return Create<TSSW>(prOwner); }

    TEdit_Codigo_Search_QEV* CodEmpresa = nullptr;
    // Companies with their branches, owned by the manager.
    TEdit_Codigo_Search_QEV* CodEmpFiliais = nullptr;
    bool ExpFiliais = false;
    TEdit_Codigo_Search* CodCol = nullptr;
    TEdit_Codigo_Search_QEV* CodTPCC = nullptr;
    TEdit_Date_Padrao_QEV* Ref = nullptr;
    TSituacaoFuncionario SitCols = tcTodosFuncionarios;
    std::string DestinoArq;
    TInconsistencias_QEV* Inconsistencias_QEV = nullptr;

    // The lines written (or that would be), in order.
    std::vector<std::string> Linhas;

    std::string GetSqlExpSSW();
    // Writes the file: false when there was no line to write or the file could not be written.
    bool GeraArquivo();
    // "1500,00": two decimals, decimal comma, no thousands separator.
    static std::string ValorSSW(Currency prValor);

private:
    bool SalvaArquivo();
};

}  // namespace ondrel
