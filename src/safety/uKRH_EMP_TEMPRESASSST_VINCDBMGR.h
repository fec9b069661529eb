#pragma once
// The one service company of each employer (KRH_EMP_TEMPRESASSST_VINC) with the options of the
// link; the screen collects one statement per changed option and runs them together.
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uKRH_EMP_TEMPRESASSST_VINCDB.h"

namespace ondrel {

class TKRH_EMP_TEMPRESASSST_VINCMGR
    : public TMgrFamiliaRH<TKRH_EMP_TEMPRESASSST_VINCMGR, TKRH_EMP_TEMPRESASSST_VINC> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TEMPRESASSST_VINCMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TEMPRESASSST_VINC";
    static constexpr const char* kDataSet = "tbKRH_EMP_TEMPRESASSST_VINC";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Every company of the current competence, once, with its link options where it is linked to
    // the service company (0: to any).
    void GetConsulta(int prEmpresaSST);
    // The statement that links the employer to the service company and sets one option column,
    // without running it. Only BDADMISSAO, BDDEMISSAO and BDCATFACULTATIVAS are options; any other
    // name raises, so no other text reaches the statement.
    std::string GetUpdate(int prEmpresa, int prEmpresaSST, int prValor, const std::string& prCampo);
    // Runs the collected statements and a commit as one script; a refused script raises the
    // database's message and writes nothing.
    void GetExecutaUpdate(const std::string& prLista);
};

}  // namespace ondrel
