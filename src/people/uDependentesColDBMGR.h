#pragma once
// Manager of an employee's dependents (KRH_EMP_TDEP, with the data in force by competence month
// through the view VW_KRH_EMP_TDEP_REF): the consultation, print, health-plan, calculation and
// payslip-export selects, the counts of dependents for family allowance, income tax and the health
// plan, and the checks and key resolution of imported rows.
#include <cstdint>
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "people/uDependentesColDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRHF_COL_CALCMGR;
class TRHF_COLCON_CALCMGR;

class TDependentesColMGR : public TMgrFamiliaRH<TDependentesColMGR, TDependentesCol> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    ~TDependentesColMGR() override;
    std::string ClassName() const override { return "TDependentesColMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TDEP";
    static constexpr const char* kDataSet = "tbDep";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    // CreateMgr(prOwner, prCad, prIntegracao = false): tpIntegracao when integrating, nothing
    // after. CreateMgrFirst0(prOwner, prCad): tpFirst0 on either module (the calculation's form).
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Frees the payroll-parameter managers and forgets the importer's managers.
    bool Inicializa() override;

    // ---- selects. Those that read the dependents' view set the competence they read first: their
    // own month or, without one, the host's.

    // The dependents of one employee (prCodigo 0), or one of them.
    void Select_Edit(int prEmp, int prCol, int prCodigo);
    // The employee's dependent with the highest number (BDCODDPN, BDNOMEDPN).
    void SelectMaxDependente(int prEmpresa, int prColaborador);
    // The consultation list: every company (codemp 0), one company, or one employee; the health
    // filter (prSomenteSaude) applies to the last two. The company's name is the one in force at
    // the host's competence.
    void getConsultaDependentesCOL(int codemp, int codcol, bool prSomenteSaude);
    // Dependents to print: prCODEMP and prCODCOL null mean any; with prRef, those not discharged
    // before the end of that month; without prImpOutro, kinship "Agregado/Outros" left out.
    void getImpressaoDependentes(const Variant& prCODEMP, const Variant& prCODCOL, int prRef, bool prImpOutro);
    // Dependents linked to the health plan at prRef. The conditions are SQL texts on the view's
    // columns (empty: none); the employee's counts only with a company's, the dependents' only with
    // both.
    void SelectDependente_VinculoPlanoSaude(const std::string& prEmpresa, const std::string& prColaborador, int prRef,
                                            const std::string& prDependentes);
    // The calculation's dependents with their row by competence in force at prRef (the earliest
    // when none is), and the employees' payroll parameters in force at prRef for the fallback
    // counts. prCodEmp and prCodCol are conditions on BDCODEMP and BDCODCOL (empty: none); the
    // employee's counts only with a company's.
    void SelectCalculo_Ind(const std::string& prCodEmp, const std::string& prCodCol, int prRef);
    // SelectCalculo_Ind at the host's competence.
    void SelectCalc(const std::string& prCodEmp, const std::string& prCodCol);
    // Dependents of employees and of autonomous workers paid in the month, for the payslip bank
    // files, and the payroll parameters in force at prRef. prColNenhum leaves the employees out,
    // prTerNenhum the autonomous workers.
    void SelectExportacaoBanco(const std::string& prEmpresa, const std::string& prColaborador,
                               const std::string& prTerceiro, bool prColNenhum, bool prTerNenhum, int prRef);

    // Stands on the employee's first dependent of the open rows (his others follow it).
    bool SearchDepCol(int prCodEmp, int prCodCol);

    // The employee's dependents counted at the competence month prRef for income tax, family
    // allowance and the health plan, on the rows opened by SelectCalculo_Ind or
    // SelectExportacaoBanco. Without dependent rows the first two come from the payroll
    // parameters in force (prOrigem odCadColCon). prGrauParentesco not 0 restricts the income-tax
    // count to the kinships 0, 1, 2, 4, 6, 9, 10 and 11. Moves the dependents' cursor.
    void NroDep(int prRef, int prCodEmp, int prCodCol, uint8_t& prNroDepIR, uint8_t& prNroDepSF,
                uint8_t& prNroDepSaude, TOrigemDependente& prOrigem, int prGrauParentesco);

    // ---- import and integration
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;
    // "Empresa: ", "Colaborador:" and "Dependente: " with the row's number.
    std::vector<std::string> GetArrayCategoryInconsistencia() override;
    std::vector<std::string> GetArrayCategoryIncParrent() override;
    // A missing dependent or employee code resolved from the web product's identifiers.
    std::string GetValueManualCampo(const std::string& prCampo, const Variant& prValor, TObject* prRegistro) override;

    // The importer's managers of the employees and contributors of the same run (not owned): an
    // employee found there counts as existing.
    void SetDAOImpColab(TDAOFactory* prDAO) { FDAOImpColab = prDAO; }
    void SetDaoImpContr(TDAOFactory* prDAO) { FDaoImpContr = prDAO; }

    // The payroll-parameter managers of the last calculation or export select (nil before).
    TRHF_COL_CALCMGR* GetDAODepColSF() const { return FDAODepColSF; }
    TRHF_COLCON_CALCMGR* GetDAODepColIR() const { return FDAODepColIR; }

    // ---- the statements the selects open
    static std::string GetSQLEdit(int prEmp, int prCol, int prCodigo);
    static std::string GetSQLMaxDependente(int prEmpresa, int prColaborador);
    static std::string GetSQLConsultaDependentesCOL(int codemp, int codcol, bool prSomenteSaude, int prRef);
    static std::string GetSQLImpressaoDependentes(const Variant& prCODEMP, const Variant& prCODCOL, int prRef,
                                                  bool prImpOutro);
    static std::string GetSQLVinculoPlanoSaude(const std::string& prEmpresa, const std::string& prColaborador,
                                               const std::string& prDependentes);
    static std::string GetSQLCalculo_Ind(const std::string& prCodEmp, const std::string& prCodCol, int prRef);
    // The rows of prTabela (KRHF_EMP_TCOL_CALC or KRHF_EMP_TCOLCON_CALC) in force at prRef.
    static std::string GetSQLParametrosEmVigor(const std::string& prTabela, const std::string& prCodEmp,
                                               const std::string& prCodCol, int prRef);
    static std::string GetSQLExportacaoBanco(const std::string& prEmpresa, const std::string& prColaborador,
                                             const std::string& prTerceiro, bool prColNenhum, bool prTerNenhum,
                                             int prRef);
    // The dependent of a company whose web identifier is prIdKalvo, as an SQL expression.
    static std::string GetSQLDependenteKalvo(int prCodEmp, int prIdKalvo);

private:
    TRHF_COL_CALCMGR* FDAODepColSF = nullptr;
    TRHF_COLCON_CALCMGR* FDAODepColIR = nullptr;
    TDAOFactory* FDAOImpColab = nullptr;
    TDAOFactory* FDaoImpContr = nullptr;

    void LiberaParametros();
    void AbreParametros(const std::string& prSQLSF, const std::string& prSQLIR, int prRef);
    // The web identifier of the row's employee, "" when the row does not carry it.
    std::string IdColaboradorKalvo();
};

}  // namespace ondrel
