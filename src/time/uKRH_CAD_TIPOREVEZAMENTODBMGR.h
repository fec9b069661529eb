#pragma once
#include <string>

#include "time/uKRH_CAD_TIPOREVEZAMENTODB.h"
#include "time/uPonto_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_CAD_TIPOREVEZAMENTOMGR : public TMgrPonto<TKRH_CAD_TIPOREVEZAMENTOMGR, TKRH_CAD_TIPOREVEZAMENTO> {
public:
    using TMgrPonto::TMgrPonto;
    std::string ClassName() const override { return "TKRH_CAD_TIPOREVEZAMENTOMGR"; }

    static constexpr const char* kTabela = "KRH_CAD_TIPOREVEZAMENTO";
    static constexpr const char* kDataSet = "tbKRH_CAD_TIPOREVEZAMENTO";
    static constexpr TModulosPonto kModulos = TModulosPonto::QEV;

    static TKRH_CAD_TIPOREVEZAMENTOMGR* CreateMgr(TComponent* prOwner, bool prCad) {
        return TMgrPonto::CreateMgr(prOwner, prCad);
    }
    using TMgrPonto::CreateMgrFirst0;

    void pSelect_Consulta();
    void pSelect_Consulta_Somente_Com_Codigo(int prCodigo);
    // The rotation of the code, or else a 12 by 36 rotation: the exact code comes first.
    static std::string GetSQLConsulta_Codigo(int prCodigo);
    void pSelect_Consulta_Codigo(int prCodigo);

    // Whole days of a rotation: type 1 counts days; any other type hours, the work stretch
    // rounded up to days and the rest (rest + work - 24 hours) down.
    static void DiasDoRevezamento(int prTipo, int prTrabalha, int prFolga, int& prDiasTrab, int& prDiasFolga);
};

}  // namespace ondrel
