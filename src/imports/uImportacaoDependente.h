#pragma once
// The builder of one line of the dependent file (298 characters): the line is converted whole,
// its employee identified (by CPF, birth and admission dates when the line gives all three, else
// by its company and employee codes), and, when that employee exists and has no dependent of that
// code, a dependent row and its health-plan links are appended to the record managers the import
// hands over. Nothing is written here: the rows wait for the user's confirmation.
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "framework/Classes.h"

namespace ondrel {

class TCidadeMGR;
class TDependentesColMGR;
class TInconsistencias_QEV;
class TKRH_EMP_TDEP_REFMGR;
class TKRH_EMP_VINC_DEP_CONVMGR;
class TRH_COLCONMGR;

class TImportacaoDependente : public TComponent {
public:
    explicit TImportacaoDependente(TComponent* AOwner);
    ~TImportacaoDependente() override;
    std::string ClassName() const override { return "TImportacaoDependente"; }

    TDependentesColMGR* FDaoDep = nullptr;               // receives the dependents
    TKRH_EMP_VINC_DEP_CONVMGR* FDaoVincDep = nullptr;    // receives their health-plan links
    // Receives, when set, the dependent's data by month (name, birth, CPF, kinship, disability),
    // which the dependents table has no column for.
    TKRH_EMP_TDEP_REFMGR* FDaoDepRef = nullptr;
    TInconsistencias_QEV* FInconsist = nullptr;

    // Builds the rows of one line (prIndice from 0; messages show it plus 1). A line that cannot
    // be converted, or whose employee is missing, or whose dependent exists, appends nothing.
    void SetDadosRegistro(const std::string& prLinha, int prIndice);
    int GetLenghLayout() const;
    // The company's health plan at the current competence; 0 when none. Read once per company.
    int GetCodPlanoConvenioEmp(int prEmp);

    // Forgets the contracts and dependents read so far (the import calls it once per run).
    void ClearListas();

    void AddErro(const std::string& prTexto);
    void AddAviso(const std::string& prTexto);

private:
    std::unique_ptr<TRH_COLCONMGR> FColCon;
    std::unique_ptr<TCidadeMGR> FCidade;
    std::unordered_map<int, int> FPlanos;
    // The stored contracts (employee codes) and dependents (employee code, dependent code) of each
    // company, read once per company and run: the checks search them in memory.
    struct TCadastrosEmpresa {
        std::unordered_set<int> Contratos;
        std::unordered_set<int64_t> Dependentes;
    };
    const TCadastrosEmpresa& CadastrosEmpresa(int prEmp);
    std::unordered_map<int, TCadastrosEmpresa> FCadastros;
};

}  // namespace ondrel
