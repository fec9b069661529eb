#pragma once
// Employee movements of the SEFIP exports (KRHF_BASE_TCOLCON_ESMOV): the writer's statement list
// and the reads of the rectification analysis and the screens.
#include <string>

#include "govreports/sefip/uExpSefipDB.h"
#include "govreports/sefip/uScriptSefip.h"

namespace ondrel {

class TExpSefip_MovMGR : public TMgrScriptSefip<TExpSefip_Mov> {
public:
    using TMgrScriptSefip::TMgrScriptSefip;
    std::string ClassName() const override { return "TExpSefip_MovMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbExpSefip_Mov".
    static TExpSefip_MovMGR* CreateMgr(TComponent* AOwner, bool prCad);

    // Appends the insert of one movement; the date is a text dd/mm/yyyy (EConvertError otherwise).
    void PostScript(int prCodEmp, int prCodCol, int prCompetencia, int prCodMFG, const std::string& prDataMov);
    static std::string GetSQLInsert(int prCodEmp, int prCodCol, int prCompetencia, int prCodMFG,
                                    const std::string& prDataMov);
    void CommitScript() { ExecutaScript(false); }

    // The employee's movements of the month, newest export first.
    void Select_AnalisaRDT(int prCodEmp, int prCodCol, int prCompetencia);
    static std::string GetSQLAnalisaRDT(int prCodEmp, int prCodCol, int prCompetencia);
    void Select_Edit(int prCodEmp, int prCodCol, int prCompetencia, int prOrdem);
    void Select_RDT(int prCodEmp, int prCodCol, int prCompetencia, int prOrdem);
};

}  // namespace ondrel
