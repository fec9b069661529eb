#pragma once
// Employees' supplementary-pension contributions (KRH_EMP_TLANCPREVCOMP).
#include <string>

#include "framework/Currency.h"
#include "unions_benefits/uKRH_EMP_TLANCPREVCOMPDB.h"

namespace ondrel {

class TKRH_EMP_TLANCPREVCOMPMGR : public TKRH_EMP_TLANCPREVCOMP {
public:
    using TKRH_EMP_TLANCPREVCOMP::TKRH_EMP_TLANCPREVCOMP;
    std::string ClassName() const override { return "TKRH_EMP_TLANCPREVCOMPMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbKRH_EMP_TLANCPREVCOMP";
    // post mode 0 / 3.
    static TKRH_EMP_TLANCPREVCOMPMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_EMP_TLANCPREVCOMPMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);

    // The fund of the employee's latest contribution with a positive monthly or 13th value; 0 when
    // none.
    int SelectCodCadPrevComp(int prCodEmp, int prCodCol);
    void SelectTipoPrevComp(int prCod);
    // The employee's contributions; entry code 0: all.
    void Select_Edit(int prCodEmp, int prCodCol, int prTipoPrevComplementar);
    void Select_Consulta(int prCodEmp, int prCodCol);
    // Replaces the employee's contribution starting at prRefInicial (fund 1 only deletes it); both
    // statements hold or fail together (a failure raises the database's error).
    void DeleteInsertTabela(int prEmpresa, int prColaborador, int prCodPrev, int prRefInicial, int prRefFinal,
                                   Currency prValMensal, Currency prVal13Sal);
    // The contributions in force at prRef (prRef 0: all) to funds other than nature 2, ordered by
    // company, employee and fund; the employee filter counts only with a company filter.
    void Select_Calc(const std::string& prCodEmp, const std::string& prCodCol, int prRef);
};

}  // namespace ondrel
