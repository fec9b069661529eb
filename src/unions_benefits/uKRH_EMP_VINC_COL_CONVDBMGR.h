#pragma once
// The employees' links, as holders, to health-plan agreements (KRH_EMP_VINC_COL_CONV). A link is
// in force in month m when it starts not after m and its end month is empty, 0 or not before m.
#include <string>

#include "framework/Variants.h"
#include "unions_benefits/uKRH_EMP_VINC_COL_CONVDB.h"

namespace ondrel {

class TKRH_EMP_VINC_COL_CONVMGR : public TKRH_EMP_VINC_COL_CONV {
public:
    using TKRH_EMP_VINC_COL_CONV::TKRH_EMP_VINC_COL_CONV;
    std::string ClassName() const override { return "TKRH_EMP_VINC_COL_CONVMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbKRH_EMP_VINC_COL_CONV";
    // post mode 1 when prIntegracao, else 0.
    static TKRH_EMP_VINC_COL_CONVMGR* CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao);
    bool Inicializa() override;

    // The links in force at prRef, each with its agreement's type (BDCODTIPOCONV); of company
    // prCODEMP unless it is Null, and under prWhere (a condition of the caller's own) when given.
    static std::string GetSqlVinculosExistentes(const Variant& prCODEMP, int prRef, const std::string& prWhere);
    // Both open GetSqlVinculosExistentes on DAOVinculosExistentes, created on first need.
    void SetDAOVinculosExistentes(const Variant& prCODEMP, int prRef, const std::string& prWhere);
    void SelectImportacaoConvPonto(const Variant& prEmpresa, int prRef, const std::string& prWhere);
    TKRH_EMP_VINC_COL_CONVMGR* DAOVinculosExistentes() const { return FDAOVinculosExistentes; }
    void SetDAOVinculosExistente(TKRH_EMP_VINC_COL_CONVMGR* prDAO) { FDAOVinculosExistentes = prDAO; }

    // Whether the employee is linked to the operator's agreement at prREF; with prVerificarDep,
    // a link of one of the employee's dependants counts too.
    bool ExisteVinculoConvenio(int prEmp, int prCol, int prOperadora, int prConvenio, int prREF,
                               bool prVerificarDep);
    // Company, employee and termination date of the employee; empty when not terminated.
    void GetDesligamentoColab(int prEmp, int prCol);
    // The links with the agreement's description; each code filters when not 0, the operator
    // only together with the plan.
    void SelectConsulta(int prEmp, int prCol, int prPlaOper, int prOper);
    void SelectDadosConsultaGridCad(int prEmp, int prCol, int prPlaOper, int prOper);
    // prEmp, prCol: conditions of the caller's own (blank: none).
    void SelectProcessoVinculo(const std::string& prEmp, const std::string& prCol, int prPlaOper, int prOper,
                               int prConv);

    // An importer's writing: PrepareGravacao opens an empty set to append to; PostGravacao posts the
    // current row and CommitGravacao writes the rows, both only while the writer's state
    // (GetEstadoDAO) is 0 or 1.
    void PrepareGravacao();
    void PostGravacao();
    void CommitGravacao();

private:
    TKRH_EMP_VINC_COL_CONVMGR* FDAOVinculosExistentes = nullptr;
};

}  // namespace ondrel
