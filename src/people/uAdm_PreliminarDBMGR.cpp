/*
 * Gives an imported preliminary admission its labels and adds an error for a missing admission or
 * birth date to the inherited checks.
 */
#include "people/uAdm_PreliminarDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

std::vector<std::string> TAdm_PreliminarMGR::GetArrayCategoryIncParrent() {
    TMgrFamiliaRH::GetArrayCategoryIncParrent();
    return {"Código: " + IntToStr(GetCODCOL()), "Nome: " + GetNOMCOL()};
}

void TAdm_PreliminarMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    TMgrFamiliaRH::GetInconsistenciaRegistroDAO(prLista);
    if (!prLista) return;
    // Only a value above 0 counts as a date; zero or below is reported.
    if (!(GetDATAADMCOL().Val > 0)) prLista->Add_Erro("Data de admissão não informada");
    if (!(GetDATANASCCOL().Val > 0)) prLista->Add_Erro("Data de nascimento não informada");
}

}  // namespace ondrel
