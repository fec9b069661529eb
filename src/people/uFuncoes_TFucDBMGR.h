#pragma once
// Manager of the job-function catalogue: the function lists of screens and reports, the function of
// an employee at a competence month, and the function list sent to outside HR platforms.
#include <string>

#include "framework/uPreencheCombos_QEV.h"
#include "people/uFuncoes_TFucDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TFuncoes_TFucMGR : public TMgrFamiliaRH<TFuncoes_TFucMGR, TFuncoes_TFuc> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TFuncoes_TFucMGR"; }

    static constexpr const char* kTabela = "KRH_FUNCOES_TFUC";
    static constexpr const char* kDataSet = "tbFuncoes_TFuc";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;

    // "dmRHCadastro" when prCad, else "dmRHConsulta"; post mode tpIntegracao with the table's
    // structure loaded when prIntegracao, else tpTable.
    static TFuncoes_TFucMGR* CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao = false);

    // Code and CBO of one function.
    void SelectTFUC(int prCODPLAFUC, int prCODTFUC);
    // Name and inactive flag of one function.
    void SelectDescTFUC(int prCODPLAFUC, int prCODTFUC);
    // The functions of a plan: with a company, those of the company's plan in force at the month
    // (plan 0) or of the plan given; with company 0, those of the plan given. Month 0: the
    // workstation's competence.
    void getConsultaFuncaoPlanoFuncao(int prEmp, int prPlano, int prRef);
    // The name (or, when asked and filled in, the detailed description) of the employee's function
    // in force on the last day of the month; empty when none is in force by then.
    std::string GetDescricaoFuncao(int prEmp, int prCol, int prRef, bool prFuncaoDetalhada);
    // The functions of the company's current plan for a partner platform: all of them for the
    // initial export, else those waiting in the resend log plus (but for tiExpRoover) the deleted
    // ones flagged BDEXCLUIR 1. prEmp must be a company code.
    void SelectFuncoesIntegracoes(const std::string& prEmp, bool prExportacaoInicial, TIntegracaoApiExp prApiExp);

    static std::string GetSQLConsultaFuncaoPlanoFuncao(int prEmp, int prPlano, int prRef);
    static std::string GetSQLDescricaoFuncao(int prEmp, int prCol, int prRef);
    static std::string GetSQLFuncoesIntegracoes(const std::string& prEmp, bool prExportacaoInicial,
                                                TIntegracaoApiExp prApiExp);
};

}  // namespace ondrel
