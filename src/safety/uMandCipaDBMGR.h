#pragma once
// CIPA mandates of the employees (KRH_EMP_TMANDCIPA); a member's mandate gives job stability, so
// the termination controller and the employee importers read them too.
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uMandCipaDB.h"

namespace ondrel {

class TMandCipaMGR : public TMgrFamiliaRH<TMandCipaMGR, TMandCipa> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TMandCipaMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TMANDCIPA";
    static constexpr const char* kDataSet = "tbMandCipa";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;

    // CreateMgr(prOwner, prCad, prIntegracao): post mode 1 when integrating, else 0.
    using TMgrFamiliaRH::CreateMgr;

    // Every mandate, of the company and of the employee when each is not 0; no order.
    void Select_Consulta(int prEmp, int prCol);
    void Select_Lancamento(int prEmp, int prCol);
    // One mandate; mandate 0: every mandate of the employee.
    void Select_Edit(int prEmp, int prCol, int prCodCipa);

    static std::string GetSQLConsulta(int prEmp, int prCol);
    static std::string GetSQLEdit(int prEmp, int prCol, int prCodCipa);
};

}  // namespace ondrel
