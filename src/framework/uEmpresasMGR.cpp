#include "framework/uEmpresasMGR.h"

namespace ondrel {

TEmpresasMGR* TEmpresasMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TEmpresasMGR>(prOwner, std::string(prCad ? "dmQEV" : "dmQEVConsulta"),
                                             std::string("tbTEmpresas"), std::string("TEMPRESAS"), dtFireBird,
                                             tpTable, std::string());
}

}  // namespace ondrel
