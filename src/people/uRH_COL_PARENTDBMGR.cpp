#include "people/uRH_COL_PARENTDBMGR.h"

#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

namespace {
const char* const kTabela = "KRH_EMP_TCOL_PARENT";
const char* const kDataSet = "tbCol_RH_Parent";
}  // namespace

TRH_COL_PARENTMGR* TRH_COL_PARENTMGR::CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao) {
    const std::string modulo = familia_rh::ModuloEmpresa(prCad);
    return familia_rh::CriaMgrIntegracao<TRH_COL_PARENTMGR>(prOwner, modulo, kDataSet, kTabela, prIntegracao, true);
}

TRH_COL_PARENTMGR* TRH_COL_PARENTMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    const std::string modulo = familia_rh::ModuloEmpresa(prCad);
    return familia_rh::CriaMgr<TRH_COL_PARENTMGR>(prOwner, modulo, kDataSet, kTabela, prCad ? tpFirst0 : tpTable);
}

void TRH_COL_PARENTMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    TRH_COL_PARENT::GetInconsistenciaRegistroDAO(prLista);
    familia_rh::ValidaEmpresaColaborador(this, prLista, GetArrayCategoryIncParrent(), GetCODEMP(), GetCODCOL());
}

std::vector<std::string> TRH_COL_PARENTMGR::GetArrayCategoryInconsistencia() {
    TRH_COL_PARENT::GetArrayCategoryInconsistencia();
    return familia_rh::ChavesEmpresaColaborador(GetCODEMP(), GetCODCOL());
}

std::vector<std::string> TRH_COL_PARENTMGR::GetArrayCategoryIncParrent() {
    TRH_COL_PARENT::GetArrayCategoryIncParrent();
    return familia_rh::ChavesEmpresaColaborador(GetCODEMP(), GetCODCOL());
}

bool TRH_COL_PARENTMGR::Inicializa() {
    TRH_COL_PARENT::Inicializa();
    return true;
}

}  // namespace ondrel
