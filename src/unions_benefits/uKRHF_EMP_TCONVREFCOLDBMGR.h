#pragma once
// The meal-voucher agreements employees use by weekday (KRHF_EMP_TCONVREFCOL): the screens' plan,
// and the calculation's plan of each employee at a month with the agreements' unit values.
#include <string>

#include "unions_benefits/uKRHF_EMP_TCONVREFCOLDB.h"

namespace ondrel {

class TKRHF_EMP_TCONVREFCOLMGR : public TKRHF_EMP_TCONVREFCOL {
public:
    using TKRHF_EMP_TCONVREFCOL::TKRHF_EMP_TCONVREFCOL;
    std::string ClassName() const override { return "TKRHF_EMP_TCONVREFCOLMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbConvRefCol"; post mode 0 / 3.
    static TKRHF_EMP_TCONVREFCOLMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRHF_EMP_TCONVREFCOLMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);

    void PostConvRefCol(int prEmp, int prCol, int prRef, int prCodConvRef, int prDiaSem, int prQtd);
    void DeleteConvRefCol(int prEmp, int prCol, int prRef, int prCodConvRef, int prDiaSem);
    void Select_Status(int prEmp, int prCol, int prRef, int prCodConvRef, int prDiaSem);
    void Select_Grid(int prEmpresa, int prColaborador, int prRef, int prCodConvRef);
    void Select_Navegacao(int prEmpresa, int prColaborador);
    // With company, employee and agreement names; company or employee 0: all.
    std::string GetSQLSelect_Consulta(int prEmp, int prCol, int prRef);
    void Select_Consulta(int prEmp, int prCol, int prRef);
    // Each employee's plan at prRef (the latest plan month not after it, else the employee's first
    // plan) with each agreement's unit value; filters as conditions on the plain BDCODEMP and
    // BDCODCOL, or the multi-selection join.
    void Select_Calculo(const std::string& prEmp, const std::string& prCol, int prRef);
};

}  // namespace ondrel
