#pragma once
// Occupational health certificates (KRH_EMP_TCOL_ASO): the consultation of an employee's
// certificates, the certificate report, new codes from the application server and the check of a
// row about to be inserted.
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/DateUtils.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uASODB.h"

namespace ondrel {

// The arguments every health-certificate report takes.
struct TFiltroRelatorioASO {
    std::string Empresa;          // condition on BDCODEMP, or empty
    std::string Colaborador;      // condition on BDCODCOL, or empty
    TDateTime DataIni = 0, DataFim = 0;
    int TipoExame = 0;            // list position of the exam type, "all" (0) first
    TSituacaoFuncionario Situacao = tcTodosFuncionarios;
    std::string Sindicato;        // condition on BDCODSINTRAB, or empty
    std::string Classe;           // condition on BDCODCLA, or empty
    std::string Funcao;           // condition on BDCODTFUC, or empty
};

class TASOMGR : public TMgrFamiliaRH<TASOMGR, TASO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TASOMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TCOL_ASO";
    static constexpr const char* kDataSet = "tbKRH_EMP_TCOL_ASO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    using TMgrFamiliaRH::CreateMgr;

    void Select_Consulta(int prCodEmp, int prCodCol);
    void Select_Edit(int prCodEmp, int prCodCol, int prCodASO);
    // The next free certificate code of the employee, from the application server.
    static int GetCHAVE_Servidor(int prCodEmp, int prCodCol);

    // The certificate report; true when it lists something.
    bool GetSelectRelatorio(const std::string& prEmpresa, const std::string& prColaborador, TDateTime prDataIni,
                            TDateTime prDataFim, int prTipoExame, TTipoComboOrdenacao prOrdem,
                            TSituacaoFuncionario prSituacao, const std::string& prSindicato,
                            const std::string& prClasse, const std::string& prFuncao);
    static std::string GetSQLRelatorio(const TFiltroRelatorioASO& prFiltro, TTipoComboOrdenacao prOrdem);

    // "Empresa: ", "Colaborador: " and "Atestado de saúde ocupacional: " with the row's codes.
    std::vector<std::string> GetArrayCategoryIncParrent() override;
    // Company, employee, certificate code (a stored one is a duplicate) and physician; errors only,
    // never raises.
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prInconsistencia) override;
};

namespace aso_relatorio {
// The joins and conditions both certificate reports share, on the alias of the reported table.
std::string Joins(const TFiltroRelatorioASO& prFiltro, const std::string& prAlias);
std::string Condicoes(const TFiltroRelatorioASO& prFiltro, const std::string& prAlias);
}  // namespace aso_relatorio

}  // namespace ondrel
