#include "ui/uEdit_Codigo_Search_RH.h"

namespace ondrel {

void TEdit_Codigo_Search_RH::SetTypeCodeGorlan(TTypeCodeRH prTipo) {
    FTipoCodigo = prTipo;
    if (prTipo == tcNenhumRH) SetEditMaster(nullptr);
}

}  // namespace ondrel
