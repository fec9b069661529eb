/*
 * Checks a row by its company and groups the findings under keys made of company and employee.
 */
#include "people/uRH_COL_HISTDBMGR.h"

#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

void TRH_COL_HISTMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    TMgrFamiliaRH::GetInconsistenciaRegistroDAO(prLista);
    familia_rh::TValidacaoRegistroRH v(this, prLista, GetArrayCategoryIncParrent());
    try {
        // An exception raised while the company is read or checked is turned into an error entry
        // instead of leaving the method.
        v.Empresa(GetCODEMP());
    } catch (const Exception& e) {
        v.Erro(e.Message);
    }
}

std::vector<std::string> TRH_COL_HISTMGR::GetArrayCategoryInconsistencia() {
    // The base's list is dropped; only the company and employee keys are returned.
    TMgrFamiliaRH::GetArrayCategoryInconsistencia();
    return familia_rh::ChavesEmpresaColaborador(GetCODEMP(), GetCODCOL());
}

std::vector<std::string> TRH_COL_HISTMGR::GetArrayCategoryIncParrent() {
    TMgrFamiliaRH::GetArrayCategoryIncParrent();
    return familia_rh::ChavesEmpresaColaborador(GetCODEMP(), GetCODCOL());
}

}  // namespace ondrel
