#pragma once
// The dependants' links to health-plan agreements (KRH_EMP_VINC_DEP_CONV). A link is in force in
// month m when it starts not after m and its end month is empty, 0 or not before m.
#include <string>

#include "framework/Variants.h"
#include "unions_benefits/uKRH_EMP_VINC_DEP_CONVDB.h"

namespace ondrel {

class TKRH_EMP_VINC_DEP_CONVMGR : public TKRH_EMP_VINC_DEP_CONV {
public:
    using TKRH_EMP_VINC_DEP_CONV::TKRH_EMP_VINC_DEP_CONV;
    std::string ClassName() const override { return "TKRH_EMP_VINC_DEP_CONVMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbKRH_EMP_VINC_DEP_CONV";
    // post mode 1 when prIntegracao, else 0.
    static TKRH_EMP_VINC_DEP_CONVMGR* CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao);
    bool Inicializa() override;

    static std::string GetSqlVinculosExistentes(const Variant& prCODEMP, int prRef, const std::string& prWhere);
    void SetDAOVinculosExistentes(const Variant& prCODEMP, int prRef, const std::string& prWhere);
    void SelectImportacaoConvPonto(const Variant& prEmpresa, int prRef, const std::string& prWhere);
    TKRH_EMP_VINC_DEP_CONVMGR* DAOVinculosExistentes() const { return FDAOVinculosExistentes; }
    void SetDAOVinculosExistente(TKRH_EMP_VINC_DEP_CONVMGR* prDAO) { FDAOVinculosExistentes = prDAO; }

    bool ExisteVinculoConvenio(int prEmp, int prCol, int prDep, int prOperadora, int prConvenio, int prRef);
    // As the holders' query; the dependant filters too when above 0.
    void SelectConsulta(int prEmp, int prCol, int prDep, int prPlaOper, int prOperadora);
    void SelectDadosConsultaGridCad(int prEmp, int prCol, int prDep, int prOperadora, int prConvenio);
    void SelectVinculoConvenio(const std::string& prEmp, const std::string& prCol, const std::string& prDep,
                               int prPlaOper, int prOper, int prConv);

    // An importer's writing, as the holders' links: PostGravacao and CommitGravacao act only while
    // the writer's state (GetEstadoDAO) is 0 or 1.
    void PrepareGravacao();
    void PostGravacao();
    void CommitGravacao();

private:
    TKRH_EMP_VINC_DEP_CONVMGR* FDAOVinculosExistentes = nullptr;
};

}  // namespace ondrel
