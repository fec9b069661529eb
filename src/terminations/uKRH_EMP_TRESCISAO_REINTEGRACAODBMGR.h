#pragma once
// Manager of the terminations reversed by reinstatement, as a calculation reads them.
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "terminations/uKRH_EMP_TRESCISAO_REINTEGRACAODB.h"

namespace ondrel {

class TKRH_EMP_TRESCISAO_REINTEGRACAOMGR
    : public TMgrFamiliaRH<TKRH_EMP_TRESCISAO_REINTEGRACAOMGR, TKRH_EMP_TRESCISAO_REINTEGRACAO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TRESCISAO_REINTEGRACAOMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TRESCISAO_REINTEGRACAO";
    static constexpr const char* kDataSet = "tbKRH_EMP_TRESCISAO_REINTEGRACAO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // The reversed terminations of the competence; prCol counts only with a company condition.
    void Select_Calculo(const std::string& prEmp, const std::string& prCol, int prRef);
    // The table takes no key from the application server.
    int GetChaveServidor(int prChave, int prQtdChave) { return 0; }
};

}  // namespace ondrel
