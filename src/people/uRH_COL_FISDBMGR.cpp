#include "people/uRH_COL_FISDBMGR.h"

#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

namespace {
const char* const kTabela = "KRH_EMP_TCOL_FIS";
const char* const kDataSet = "tbCol_RH_Fis";
}  // namespace

TRH_COL_FISMGR* TRH_COL_FISMGR::CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao) {
    const std::string modulo = familia_rh::ModuloEmpresa(prCad);
    return familia_rh::CriaMgrIntegracao<TRH_COL_FISMGR>(prOwner, modulo, kDataSet, kTabela, prIntegracao, true);
}

TRH_COL_FISMGR* TRH_COL_FISMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    const std::string modulo = familia_rh::ModuloEmpresa(prCad);
    return familia_rh::CriaMgr<TRH_COL_FISMGR>(prOwner, modulo, kDataSet, kTabela, prCad ? tpFirst0 : tpTable);
}

void TRH_COL_FISMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    TRH_COL_FIS::GetInconsistenciaRegistroDAO(prLista);
    familia_rh::ValidaEmpresaColaborador(this, prLista, GetArrayCategoryIncParrent(), GetCODEMP(), GetCODCOL());
}

std::vector<std::string> TRH_COL_FISMGR::GetArrayCategoryInconsistencia() {
    TRH_COL_FIS::GetArrayCategoryInconsistencia();
    return familia_rh::ChavesEmpresaColaborador(GetCODEMP(), GetCODCOL());
}

std::vector<std::string> TRH_COL_FISMGR::GetArrayCategoryIncParrent() {
    TRH_COL_FIS::GetArrayCategoryIncParrent();
    return familia_rh::ChavesEmpresaColaborador(GetCODEMP(), GetCODCOL());
}

bool TRH_COL_FISMGR::Inicializa() {
    TRH_COL_FIS::Inicializa();
    return true;
}

}  // namespace ondrel
