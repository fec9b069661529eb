#pragma once
// Monthly items of the DIRF judicial processes: the code-search selection, the item consultation
// (per employee or per CPF) and the year's income of processes and accumulated income (RRA) for
// the income statement, gathered from every source of such income in one result.
#include <string>

#include "govreports/dirf/uKRH_EMP_TPROCESSO_DIRF_ITEMDB.h"

namespace ondrel {

class TKRH_EMP_TPROCESSO_DIRF_ITEMMGR : public TKRH_EMP_TPROCESSO_DIRF_ITEM {
public:
    using TKRH_EMP_TPROCESSO_DIRF_ITEM::TKRH_EMP_TPROCESSO_DIRF_ITEM;
    std::string ClassName() const override { return "TKRH_EMP_TPROCESSO_DIRF_ITEMMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset
    // "tbKRH_EMP_TPROCESSO_DIRF_ITEM"; post mode 0.
    static TKRH_EMP_TPROCESSO_DIRF_ITEMMGR* CreateMgr(TComponent* AOwner, bool prCad);

    void Select_Edit(int prCodPDirf, int prCodItem);
    // The items of a process (each code when not 0; both filter the process code) with the
    // company, employee and revenue-code names; with prPorCPF the items kept per CPF. The
    // competence the employee view reads is the current working one.
    void Select_Consulta(int prCodPDirf, int prCodPDirf2, bool prPorCPF);
    static std::string GetSQLConsulta(int prCodPDirf, int prCodPDirf2, bool prPorCPF);

    // The year's income of processes, per-CPF items, RRA agreements of the complementary payrolls
    // and labour claims, one row per company, process (agreement, claim), employee and revenue
    // code, sorted by company and employee (by company and CPF with prPorCPF). The filters are
    // conditions on the bare BDCODEMP and BDCODCOL written by our own classes; empty: none.
    // prFlag does not change the statement.
    void Select_DeclaracaoRendimentos(const std::string& prFiltroEmpresa, const std::string& prFiltroColaborador,
                                      int prAno, bool prPorCPF, bool prFlag = false);
    static std::string GetSQLDeclaracaoRendimentos(const std::string& prFiltroEmpresa,
                                                   const std::string& prFiltroColaborador, int prAno, bool prPorCPF);
};

}  // namespace ondrel
