#pragma once
// Yearly income-tax values per employee: the consultation with names, the selection by key and
// the values of the income statement with the year's alimony summed from the beneficiaries'
// monthly values.
#include <string>

#include "govreports/dirf/uRH_COLCON_ANODB.h"

namespace ondrel {

class TRH_COLCON_ANOMGR : public TRH_COLCON_ANO {
public:
    using TRH_COLCON_ANO::TRH_COLCON_ANO;
    std::string ClassName() const override { return "TRH_COLCON_ANOMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbColCon_Ano"; post mode 0.
    static TRH_COLCON_ANOMGR* CreateMgr(TComponent* AOwner, bool prCad);

    // The yearly rows with company, employee and revenue-code names (each filter when not 0), per
    // employee the latest year first; the employee view reads prRef.
    void Select_Consulta(int prCodEmp, int prCodCol, int prAno, int prRef);
    static std::string GetSQLConsulta(int prCodEmp, int prCodCol, int prAno);
    void Select_Edit(int prCodEmp, int prCodCol, int prAno);
    // The year's values for the income statement, indexed by company and employee. The filters
    // are conditions on the bare BDCODEMP and BDCODCOL written by our own classes (empty: none);
    // prFlag does not change the statement.
    void Select_DeclaracaoRend(const std::string& prFiltroEmpresa, const std::string& prFiltroColaborador, int prAno,
                               bool prFlag = false);
    static std::string GetSQLDeclaracaoRend(const std::string& prFiltroEmpresa, const std::string& prFiltroColaborador,
                                            int prAno);
};

}  // namespace ondrel
