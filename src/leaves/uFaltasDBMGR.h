#pragma once
// Managers of the monthly absence marks (KRH_EMP_TFALTAS): the mark of a month (idempotent, as
// the time evaluation writes it for every absence entry), its selection and deletion, the
// existing marks of an import and the checks of imported rows; and TFaltasMGR_Conv, the same
// table with the checks switched off, which the host creates for conversions.
#include <string>
#include <vector>

#include "framework/Variants.h"
#include "leaves/uFaltasDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TFaltasMGR : public TMgrFamiliaRH<TFaltasMGR, TFaltas> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TFaltasMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TFALTAS";
    static constexpr const char* kDataSet = "tbFaltas";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;

    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; post mode 1 when prIntegracao,
    // else 0.
    using TMgrFamiliaRH::CreateMgr;

    // Marks the month (nothing changes when it is marked already).
    void UpdateOrInsert(int prCodEmp, int prCodCol, int prRef);
    void InsertFaltaRef(int prCodEmp, int prCodCol, int prRef);
    // The marks of the company, employee and month (each when not 0).
    void SelectFaltasRef(int prCodEmp, int prCodCol, int prRef);
    bool ExisteReferencia(int prCodEmp, int prCodCol, int prRef);
    // Deletes the marks of the company, employee and month (each when not 0); refused without any.
    void DeletePorReferencia(int prCodEmp, int prCodCol, int prRef);
    // An empty result on the table, to which new rows are appended.
    void PrepareGravacao();

    static std::string GetSqlFaltasExistentes(const Variant& prCODEMP, const std::string& prWhere);
    void SetDAOFaltasExistentes(const Variant& prCODEMP, const std::string& prWhere);
    void SetDAOFaltasExistente(TFaltasMGR* prDAO) { FDAOFaltasExistentes = prDAO; }
    TFaltasMGR* GetDAOFaltasExistentes() const { return FDAOFaltasExistentes; }

    // Company, then employee (in integration mode only a given employee is looked up).
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;
    // "Empresa: ", "Colaborador: " and "Competência: " with the month as mm/yyyy.
    std::vector<std::string> GetArrayCategoryInconsistencia() override;
    bool Inicializa() override;

private:
    TFaltasMGR* FDAOFaltasExistentes = nullptr;   // owned by the manager's owner
};

// The same table without any check (not even the framework's own).
class TFaltasMGR_Conv : public TFaltasMGR {
public:
    using TFaltasMGR::TFaltasMGR;
    std::string ClassName() const override { return "TFaltasMGR_Conv"; }

    static TFaltasMGR_Conv* CreateMgr2(TComponent* prOwner, bool prCad, bool prIntegracao = false);

    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV*) override {}
    std::vector<std::string> GetArrayCategoryInconsistencia() override { return {}; }
};

}  // namespace ondrel
