#pragma once
// Manager of the educational entities added to a company (KRH_BASE_EMP_INSTESTAGIOADIC): adding
// one from a month on, the entities a company has at a month, the consultation with the
// institutions' names and the check of a typed entity.
#include <string>

#include "people/uKRH_BASE_EMP_INSTESTAGIOADICDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_EMP_INSTESTAGIOADICMGR
    : public TMgrFamiliaRH<TKRH_BASE_EMP_INSTESTAGIOADICMGR, TKRH_BASE_EMP_INSTESTAGIOADIC> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_EMP_INSTESTAGIOADICMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_EMP_INSTESTAGIOADIC";
    static constexpr const char* kDataSet = "tbKRH_BASE_EMP_INSTESTAGIOADIC";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Adds the institution to the company from the month on (once: the same three again change
    // nothing), on a plain manager owned by Sender.
    static void addEntidade(TComponent* Sender, int CodEmp, int CodInstEst, int RefEmp);
    static std::string GetSQLaddEntidade(int CodEmp, int CodInstEst, int RefEmp);

    // The entities the company has at the month, each once, with the latest month not after
    // prRef from which it has it, with the institution's name and CNPJ.
    void Select(int prCodEmp, int prRef);
    static std::string GetSQLSelect(int prCodEmp, int prRef);
    // Every entity row with the institution's name and CNPJ; only the company's when prEmp is not 0.
    void Select_Consulta(int prEmp);
    static std::string GetSQLSelect_Consulta(int prEmp);
    // The company's rows of the entity prCodEntEdu (of entity 0 when it is 0).
    void Select_Edit(int prEmp, int prCodEntEdu);
    static std::string GetSQLSelect_Edit(int prEmp, int prCodEntEdu);
};

}  // namespace ondrel
