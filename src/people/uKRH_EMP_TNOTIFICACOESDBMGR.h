#pragma once
// Manager of the disciplinary notices (KRH_EMP_TNOTIFICACOES): the consultation list, the check of
// a typed notice and the checks of an imported warning or suspension.
#include <string>

#include "people/uKRH_EMP_TNOTIFICACOESDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_EMP_TNOTIFICACOESMGR : public TMgrFamiliaRH<TKRH_EMP_TNOTIFICACOESMGR, TKRH_EMP_TNOTIFICACOES> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TNOTIFICACOESMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TNOTIFICACOES";
    static constexpr const char* kDataSet = "tbKRH_EMP_TNOTIFICACOES";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;

    // CreateMgr(prOwner, prCad, prIntegracao = false).
    using TMgrFamiliaRH::CreateMgr;

    // The notices, of the company when prEmp is not 0 and of the employee when prCol is not 0
    // (each condition on its own: both 0 lists every notice of every company).
    void Select_Consulta(int prEmp, int prCol);
    static std::string GetSQLSelect_Consulta(int prEmp, int prCol);
    // Code, date and kind of one notice (notice 0 when prCodN is 0).
    void Select_Edit(int prEmp, int prCol, int prCodN);
    static std::string GetSQLSelect_Edit(int prEmp, int prCol, int prCodN);

    // Errors, each on its own: company missing, employee missing, naming the kind of notice the
    // import is of ("suspensão" under "Lançamentos de suspensões", else "advertência").
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;
};

}  // namespace ondrel
