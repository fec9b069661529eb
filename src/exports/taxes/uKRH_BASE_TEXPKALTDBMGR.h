#pragma once
// Monthly payroll and tax totals of Simples Nacional companies for the KALT product: the stored
// exports (KRH_BASE_TEXPKALT), the latest export of each month with the company's KALT code, and
// the process query that totals, for a range of months, the Simples Nacional pay items of the
// chosen payroll kinds and the chosen taxes of the common tax-payment register.
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "records/KRH_BASE_TEXPKALT.h"

namespace ondrel {

class TKRH_BASE_TEXPKALT : public TTabela_KRH_BASE_TEXPKALT {
public:
    using TTabela_KRH_BASE_TEXPKALT::TTabela_KRH_BASE_TEXPKALT;
};

class TKRH_BASE_TEXPKALTMGR : public TKRH_BASE_TEXPKALT {
public:
    using TKRH_BASE_TEXPKALT::TKRH_BASE_TEXPKALT;
    std::string ClassName() const override { return "TKRH_BASE_TEXPKALTMGR"; }
    static TKRH_BASE_TEXPKALTMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_BASE_TEXPKALTMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);

    void DeleteExportacao(int prEmp, int prRef);
    void PrepareGravacao();
    void Select_Consulta(int prEmp);
    // prEmp: a condition on BDCODEMP of our own edits, or empty.
    void Select_Relatorio(const std::string& prEmp, int prRefIni, int prRefFim);
    // prImpostos: tax-list values 0..5; prTipoCompPag 1 takes taxes by payment month.
    void Select_Processo(const std::string& prEmp, int prRefIni, int prRefFim, const TTiposCheckListBoxCalc& prTiposCalc,
                         const std::vector<int>& prImpostos, int prTipoCompPag);
    static std::string GetSQLRelatorio(const std::string& prEmp, int prRefIni, int prRefFim);
    static std::string GetSQLProcesso(const std::string& prEmp, int prRefIni, int prRefFim,
                                      const TTiposCheckListBoxCalc& prTiposCalc, const std::vector<int>& prImpostos,
                                      int prTipoCompPag);
};

}  // namespace ondrel
