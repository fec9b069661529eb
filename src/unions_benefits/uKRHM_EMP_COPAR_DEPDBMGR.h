#pragma once
// Health-plan fees and co-payments of dependants (KRHM_EMP_COPAR_DEP), the validation of an imported
// file of them (as the holders' one, per dependant: a missing link is written open), and the selects
// of the fees and co-payments of holders and dependants that the payroll calculation reads. What the
// validation decides to write (a missing link, the removal of the stored entry the record replaces)
// is written with the record's own integration script, so that it lands with the record or not at
// all.
#include <map>
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/Variants.h"
#include "unions_benefits/uKRHM_EMP_COPAR_DEPDB.h"

namespace ondrel {

class TSQLMGR;

class TKRHM_EMP_COPAR_DEPMGR : public TKRHM_EMP_COPAR_DEP {
public:
    using TKRHM_EMP_COPAR_DEP::TKRHM_EMP_COPAR_DEP;
    ~TKRHM_EMP_COPAR_DEPMGR() override;
    std::string ClassName() const override { return "TKRHM_EMP_COPAR_DEPMGR"; }

    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "TBKRHM_EMP_COPAR_DEP".
    // Integrating: post mode 1 and an import companion on the same table with post mode 0.
    static TKRHM_EMP_COPAR_DEPMGR* CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao = false);
    static TKRHM_EMP_COPAR_DEPMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;
    // A validation run reads the stored entries of each company and month once.
    void GetInicioProcessoInconsistencia(TInconsistencias_QEV* prLista) override;
    std::vector<std::string> GetArrayCategoryInconsistencia() override;
    void AfterScriptIntegracaoRegistro(TStrings* prScript) override;

    // The stored entries of a month (company Null: every company) with their agreement's type.
    static std::string GetSqlCoPartExistentes(const Variant& prCODEMP, int prRef, const std::string& prWhere);
    void SetDAOCoPartExistentes(const Variant& prCODEMP, int prRef, const std::string& prWhere);
    void DeleteCoPar(int prEmp, int prCol, int prCodDpn, int prPlaOper, int prOper, int prConv, int prRef);
    // Entries by codes: 0 leaves a code out, -1 asks for an empty one; plan and operator count only
    // with an agreement code.
    void SelectColConvenio(int prEmp, int prCol, int prPlano, int prOperadora, int prConvenio, int prRef,
                           bool prTrazerConvZerado);
    // The latest entry not after the month of those codes, with its fee and co-payment.
    void SelectColConvenio_UltimaMensalidade(int prEmp, int prCol, int prDep, int prPlano, int prOperadora,
                                             int prConvenio, int prRef);

    // ---- the calculation: fees and co-payments of holders and dependants in force at prRef, for
    // filters written on the plain BDCODEMP and BDCODCOL (or the employee multi-selection).
    void Select_Calculo(const std::string& prEmp, const std::string& prCol, int prRef);
    // The same values with the operator's name, only rows of a plan, ordered by company, employee,
    // operator and dependant.
    void Select_CalculoFormulaGeral(const std::string& prEmp, const std::string& prCol, int prRef);
    void Select_CalculoFormula(int prEmp, int prCol, int prRef, int prOper);
    // One employee's values whose fee is worked out by formula.
    void Select_ProcessoPlanoSaude(int prEmp, int prCol, int prRef);

    TKRHM_EMP_COPAR_DEPMGR* DAOCoPartExistentes() const { return FDAOCoPartExistentes; }
    void SetDAOCoPartExistente(TKRHM_EMP_COPAR_DEPMGR* prDAO) { FDAOCoPartExistentes = prDAO; }
    bool SubstituirImportacao = false;
    TTipoImpPlanSaude TipoImpPlanSaude = ipsPadrao;
    bool ImportarDemitidos = false;

private:
    // The statements a record's validation decided to write with it, by physical row: those to
    // run before the record (the stored entry it replaces) and after it (a missing link).
    struct TEscritasRegistroDep {
        std::vector<std::string> Antes;
        std::vector<std::string> Depois;
    };
    std::map<int, TEscritasRegistroDep> FEscritasRegistro;
    TKRHM_EMP_COPAR_DEPMGR* FDAOCoPartExistentes = nullptr;
    // The company and month whose stored entries FDAOCoPartExistentes holds, whole (-1: unknown).
    int FEmpExistentes = -1, FRefExistentes = -1;
    TKRHM_EMP_COPAR_DEPMGR* FDAOImp = nullptr;
    TSQLMGR* wSqlMgr = nullptr;
};

}  // namespace ondrel
