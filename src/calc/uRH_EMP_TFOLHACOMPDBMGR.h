#pragma once
// Manager of the complementary payroll register (KRH_EMP_TFOLHACOMP): which normal-payroll months
// a complementary payroll of a month covers. Conditions are SQL fragments built by our own
// classes.
#include <string>

#include "calc/uRH_EMP_TFOLHACOMPDB.h"
#include "framework/SysUtils.h"

namespace ondrel {

class TRH_EMP_TFOLHACOMPMGR : public TRH_EMP_TFOLHACOMP {
public:
    using TRH_EMP_TFOLHACOMP::TRH_EMP_TFOLHACOMP;
    std::string ClassName() const override { return "TRH_EMP_TFOLHACOMPMGR"; }
    static TRH_EMP_TFOLHACOMPMGR* CreateMgr(TComponent* prOwner, bool prCad);

    void Select_Calc(const std::string& prEmp, const std::string& prCol, int prRef);
    // Whether the employee's complementary payroll paid in prRefPagtoFC covers a month between the
    // two; the dataset is closed afterwards.
    bool SearchProcessoCalculo(int prEmp, int prCol, int prRefIni, int prRefFim, int prRefPagtoFC);
    // Deletes the register rows of an undone process. Without a company condition nothing is
    // deleted and EFolhaCompRegistro is raised.
    void DeleteProcesso(const std::string& prEmp, const std::string& prCol, int prRefIni, int prRefFim,
                        int prRefComp);
};

class EFolhaCompRegistro : public Exception {
public:
    using Exception::Exception;
    std::string ClassName() const override { return "EFolhaCompRegistro"; }
};

}  // namespace ondrel
