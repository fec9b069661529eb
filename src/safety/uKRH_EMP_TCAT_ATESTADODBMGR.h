#pragma once
// Medical certificates of the accident reports (KRH_EMP_TCAT_ATESTADO): the consultation, the
// certificate data of the CAT print and the row check.
#include <string>

#include "safety/uCATDetalhes_Interno.h"
#include "safety/uKRH_EMP_TCAT_ATESTADODB.h"

namespace ondrel {

class TKRH_EMP_TCAT_ATESTADOMGR : public TMgrFamiliaRH<TKRH_EMP_TCAT_ATESTADOMGR, TKRH_EMP_TCAT_ATESTADO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TCAT_ATESTADOMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TCAT_ATESTADO";
    static constexpr const char* kDataSet = "tbKRH_EMP_TCAT_ATESTADO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    static constexpr const char* kPrefixo = "Atestado CAT";
    using TMgrFamiliaRH::CreateMgr;

    std::vector<std::string> GetArrayCategoryInconsistencia() override;
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;

    void Select_Consulta(int prEmp, int prCol, int prChaveCAT);
    // The certificates of the print: with prAtestado each report's certificate rows and their
    // descriptions, otherwise each report once with empty typed certificate columns. prEmp and
    // prCol are the screen's conditions on BDCODEMP and BDCODCOL; prChave one report (0: every
    // report of the competence prCompetencia).
    void Select_CAT(const std::string& prEmp, const std::string& prCol, int prCompetencia, int prChave,
                    bool prAtestado);
    static std::string GetSQLSelect_CAT(const std::string& prEmp, const std::string& prCol, int prCompetencia,
                                        int prChave, bool prAtestado);
};

}  // namespace ondrel
