#pragma once
// Manager of the internships of employee contracts (KRH_EMP_TCOLCON_ESTAGIO): the edit and
// consultation queries (the latter naming the institution, the agent, the supervising employee
// and the supervising partner), the highest internship code, the coordinator's CPF and name, the
// keys in the web product and the checks of an imported internship. Every query opens on the
// manager itself.
#include <string>
#include <vector>

#include "people/uKRH_EMP_TCOLCON_ESTAGIODB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_EMP_TCOLCON_ESTAGIOMGR
    : public TMgrFamiliaRH<TKRH_EMP_TCOLCON_ESTAGIOMGR, TKRH_EMP_TCOLCON_ESTAGIO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TCOLCON_ESTAGIOMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOLCON_ESTAGIO";
    static constexpr const char* kDataSet = "tbKRH_EMP_TCOLCON_ESTAGIO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    // CreateMgr(prOwner, prCad, prIntegracao = false); CreateMgrFirst0: tpFirst0 on either module.
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // The employee's internships, or the one of code prCodEst when it is not 0.
    void Select_Edit(int prEmp, int prCol, int prCodEst);
    static std::string GetSQLSelect_Edit(int prEmp, int prCol, int prCodEst);
    // The same with the names of the institution, the agent, the supervising employee (at the
    // host's current month) and the supervising partner. With the project-debug switch on the
    // text is also saved as "Consulta_Estagio.sql".
    void Select_Consulta(int prEmp, int prCol, int prCodEst);
    static std::string GetSQLSelect_Consulta(int prEmp, int prCol, int prCodEst);

    // Highest internship code of the employee; 0 when none.
    int GetUltimoCodigo(int prEmp, int prCol);
    // CPF and name (at the host's current month) of the company's employee chosen as coordinator.
    std::string GetCPFCoordenador(int prEmp, int prCol);
    std::string GetNomeCoordenador(int prEmp, int prCol);

    // Keys in the web product, as text; empty when the key is 0 or there is no row.
    std::string GetIDKALVOSocial(int prEmp, int prCol, int prEst);
    std::string GetIDKALVOSocial_Col(int prEmp, int prCol);
    std::string GetIDKALVOSocial_Inst(int prCod);
    std::string GetIDKALVOSocial_Agente(int prCod);

    // "Empresa: " + company, "Colaborador " + employee and "Estágio: " + internship code.
    std::vector<std::string> GetArrayCategoryIncParrent() override;
    // The checks of an internship, each an error: the company (0 ends them), the employee (0 with
    // no web-product key ends them), then the start date, the institution (not required while
    // integrating), that the institution and the agent exist, the coordinator's CPF and name.
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;

private:
    std::string LeIDKALVO(const std::string& prSQL);
};

}  // namespace ondrel
