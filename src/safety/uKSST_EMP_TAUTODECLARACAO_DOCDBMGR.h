#pragma once
// Documents of the self-declarations (KSST_EMP_TAUTODECLARACAO_DOC).
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uKSST_EMP_TAUTODECLARACAO_DOCDB.h"

namespace ondrel {

class TKSST_EMP_TAUTODECLARACAO_DOCMGR
    : public TMgrFamiliaRH<TKSST_EMP_TAUTODECLARACAO_DOCMGR, TKSST_EMP_TAUTODECLARACAO_DOC> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKSST_EMP_TAUTODECLARACAO_DOCMGR"; }
    static constexpr const char* kTabela = "KSST_EMP_TAUTODECLARACAO_DOC";
    static constexpr const char* kDataSet = "tbKSST_EMP_TAUTODECLARACAO_DOC";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // The documents with the company's name; both codes above 0 choose one declaration, else
    // every document of every company.
    void GetConsulta(int prEmpresa, int prAutodeclaracao);
    void SelectArquivo(int prCodEmp, int prCodAutodeclaracao, int prCodDoc);
    void SelectConsultaGrid(int prCodEmp, int prCodAutodeclaracao);
};

}  // namespace ondrel
