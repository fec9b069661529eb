#pragma once
// Health-plan fees and co-payments of holders (KRHM_EMP_COPAR_COL) and the validation of an
// imported file of them: missing codes, dismissed employees, entries already stored, agreements
// not linked (a one-month link written when asked), fees against the age bands, filling and
// merging with the stored entry. What the validation decides to write (a missing link, the
// removal of the stored entry the record replaces) is written with the record's own integration
// script, so that it lands with the record or not at all.
#include <map>
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/Variants.h"
#include "unions_benefits/uKRHM_EMP_COPAR_COLDB.h"

namespace ondrel {

class TSQLMGR;
class TKRH_BASE_FAIXAS_CONVENIOSMGR;

class TKRHM_EMP_COPAR_COLMGR : public TKRHM_EMP_COPAR_COL {
public:
    using TKRHM_EMP_COPAR_COL::TKRHM_EMP_COPAR_COL;
    ~TKRHM_EMP_COPAR_COLMGR() override;
    std::string ClassName() const override { return "TKRHM_EMP_COPAR_COLMGR"; }

    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "TBKRHM_EMP_COPAR_COL".
    // Integrating: post mode 1 and an import companion ("TBKRHM_EMP_COPAR_COLImp", post mode 0).
    static TKRHM_EMP_COPAR_COLMGR* CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao = false);
    bool Inicializa() override;
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;
    // A validation run reads the stored entries of each company and month once.
    void GetInicioProcessoInconsistencia(TInconsistencias_QEV* prLista) override;
    std::vector<std::string> GetArrayCategoryInconsistencia() override;
    void AfterScriptIntegracaoRegistro(TStrings* prScript) override;

    // The stored entries of a month (company Null: every company) with their agreement's type.
    static std::string GetSqlCoPartExistentes(const Variant& prCODEMP, int prRef, const std::string& prWhere);
    void SetDAOCoPartExistentes(const Variant& prCODEMP, int prRef, const std::string& prWhere);
    void DeleteCoPar(int prEmp, int prCol, int prPlaOper, int prOper, int prConv, int prRef);
    // The holder's values in force at prRef of one agreement.
    void ConsultaFUN(int prEmp, int prCol, int prPlano, int prOperadora, int prConvenio, int prRef);
    // Entries by codes: 0 leaves a code out, -1 asks for an empty one; plan and operator count only
    // with an agreement code. prTrazerConvZerado changes nothing.
    void SelectColaboradorConvenio(int prEmp, int prCol, int prPlano, int prOperadora, int prConvenio, int prRef,
                                   bool prTrazerConvZerado);
    // The latest entry not after the month of those codes, with its fee and co-payment.
    void SelectColaboradorConvenio_UltimaMensalidade(int prEmp, int prCol, int prPlano, int prOperadora,
                                                     int prConvenio, int prRef);
    // The members (holder, type 0, and dependants, type 1) of an agreement at a month with their
    // least fee and co-payment, and BDTIPOFAIXA "1" when the agreement's first band has no value.
    // Without any value at the month, the members linked to the agreement without values instead.
    void SelectDadosColaboradorDependentes(int prCodEmp, int prCodCol, int prPlano, int prOperadora, int prConvenio,
                                           int prReferencia);
    // The members covered by the agreement at the month without a fee or co-payment recorded, with
    // 0 for both and BDTIPOFAIXA 1. Company 0: every company and employee; employee 0: every employee.
    void SelectDadosColaboradorDependentesSemValores(int prCodEmp, int prCodCol, int prReferencia, int prPlano,
                                                     int prOperadora, int prConvenio);

    TKRHM_EMP_COPAR_COLMGR* DAOCoPartExistentes() const { return FDAOCoPartExistentes; }
    void SetDAOCoPartExistente(TKRHM_EMP_COPAR_COLMGR* prDAO) { FDAOCoPartExistentes = prDAO; }
    bool SubstituirImportacao = false;
    TTipoImpPlanSaude TipoImpPlanSaude = ipsPadrao;
    bool ImportarDemitidos = false;

    // A competence month yyyymm as the messages show it, "mm/yyyy"; 0 as "/".
    static std::string CompetenciaCoPar(int prRef);

private:
    // The statements a record's validation decided to write with it, by physical row: those to
    // run before the record (the stored entry it replaces) and after it (a missing link).
    struct TEscritasRegistro {
        std::vector<std::string> Antes;
        std::vector<std::string> Depois;
    };
    std::map<int, TEscritasRegistro> FEscritasRegistro;
    TKRHM_EMP_COPAR_COLMGR* FDAOCoPartExistentes = nullptr;
    // The company and month whose stored entries FDAOCoPartExistentes holds, whole (-1: unknown).
    int FEmpExistentes = -1, FRefExistentes = -1;
    TKRHM_EMP_COPAR_COLMGR* FDAOImp = nullptr;
    TSQLMGR* wSqlMgr = nullptr;
};

}  // namespace ondrel
