#pragma once
// Reader of one employee's dependents with their data in force and their photos, which copies
// them to another company and employee code (the transfer of an employee).
#include <string>

#include "people/uDependentesColDB.h"

namespace ondrel {

class TRH_DEP_IMGMGR;

class TPesqDepMGR : public TDependentesCol {
public:
    using TDependentesCol::TDependentesCol;
    ~TPesqDepMGR() override;
    std::string ClassName() const override { return "TPesqDepMGR"; }

    // Bound to KRH_EMP_TDEP, dataset "tbDep", on the query module, tpTable.
    static TPesqDepMGR* CreateMgr(TComponent* prOwner);

    // Nothing loaded.
    bool Inicializa() override;

    // Loads the employee's dependents with their row in force at the host's competence, and their
    // photos when there are dependents.
    void Select_Cadastro(int prCodEmp, int prCodCol);
    // Replaces the dependents and photos of prNovoCodEmp / prNovoCodCol with those loaded: each
    // dependent with its row in force, under the host's competence month (the history by
    // competence is not copied), and each photo that has a picture. All of it or nothing is
    // written; a failure passes on with the target as it was. Without a load that found
    // dependents nothing is touched. Consumes the load.
    void Copia(int prNovoCodEmp, int prNovoCodCol);

    // Whether the last load found dependents; the photos it loaded (nil without dependents).
    bool GetTemDependentes() const { return FTemDependentes; }
    TRH_DEP_IMGMGR* GetDAOImgDep() const { return FDAOImgDep; }

    static std::string GetSQLCadastro(int prCodEmp, int prCodCol);

private:
    bool FTemDependentes = false;
    TRH_DEP_IMGMGR* FDAOImgDep = nullptr;
};

}  // namespace ondrel
