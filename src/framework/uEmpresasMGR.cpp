/*
 * Creates the company manager on one of two data modules and builds its query for a month's
 * company data.
 */
#include "framework/uEmpresasMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TEmpresasMGR* TEmpresasMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TEmpresasMGR>(prOwner, std::string(prCad ? "dmQEV" : "dmQEVConsulta"),
                                             std::string("tbTEmpresas"), std::string("TEMPRESAS"), dtFireBird,
                                             tpTable, std::string());
}

void TEmpresasMGR::SelectDadosEmpresasRefe(const std::string& prEmpresas, int prRef) {
    // The month reaches the query through this call, as the SQL text never mentions it.
    SetCompentencia(prRef);
    std::string wSQL = "select * from VW_TEMPRESAS_REF_JOIN";
    // The condition is appended verbatim, so it must come without "where".
    if (!Trim(prEmpresas).empty()) wSQL += " where " + prEmpresas;
    CommandText(wSQL + " order by BDCODEMP", 0);
}

}  // namespace ondrel
