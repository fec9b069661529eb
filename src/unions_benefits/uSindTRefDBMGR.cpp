/*
 * Creates managers of the unions' monthly settings and reads the days of advance payment valid for
 * a competence month.
 */
#include "unions_benefits/uSindTRefDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TSindTRefMGR* TSindTRefMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TSindTRefMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                             std::string("tbSindTRef"), std::string("KRH_BASE_TSINDTREF"), dtFireBird,
                                             tpTable, std::string());
}

// Passes the field BDREFST in place of a post mode, which selects a different Create overload from
// the one CreateMgr uses.
TSindTRefMGR* TSindTRefMGR::CreateMgrRef(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TSindTRefMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                             std::string("tbSindTRef"), std::string("KRH_BASE_TSINDTREF"),
                                             std::string("BDREFST"), dtFireBird);
}

void TSindTRefMGR::Select_DiasAntecipados(int prCodSind, int prRef) {
    // The month reaches the query only through this call, since the SQL on the view does not
    // mention it; it must therefore precede CommandText.
    SetCompentencia(prRef);
    std::string wSQL = "select BDCODSINTRAB, BDQTDDIASANTPAG from VW_KRH_BASE_TSINDTREF ";
    if (prCodSind != 0) wSQL += " where BDCODSINTRAB = " + IntToStr(prCodSind);
    CommandText(wSQL, 0);
}

}  // namespace ondrel
