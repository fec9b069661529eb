/*
 * Decides whether a pay item may still be attached to a nature by looking for a row that holds it.
 */
#include "payitems/uGrupoNatVerbasDBMgr.h"

#include <memory>

#include "framework/SysUtils.h"

namespace ondrel {

bool TGrupoNatVerbasMGR::PodeCadastrarVerba(int prVerba) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select first 1 BDCODIGO from KRH_BASE_TNATUREZA_VERBAS_GRUPO where BDCODVER = " + IntToStr(prVerba),
                   0);
    return q->IsEmpty();
}

}  // namespace ondrel
