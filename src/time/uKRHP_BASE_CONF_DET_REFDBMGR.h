#pragma once
#include <string>

#include "time/uKRHP_BASE_CONF_DET_REFDB.h"
#include "time/uPonto_FamiliaDBMGR.h"

namespace ondrel {

class TKRHP_BASE_CONF_DET_REFMGR : public TMgrPonto<TKRHP_BASE_CONF_DET_REFMGR, TKRHP_BASE_CONF_DET_REF> {
public:
    using TMgrPonto::TMgrPonto;
    std::string ClassName() const override { return "TKRHP_BASE_CONF_DET_REFMGR"; }

    static constexpr const char* kTabela = C_KRHP_BASE_CONF_DET_REF;
    static constexpr const char* kDataSet = C_TBKRHP_BASE_CONF_DET_REF;
    static constexpr TModulosPonto kModulos = TModulosPonto::Ponto;

    static TKRHP_BASE_CONF_DET_REFMGR* CreateMgr(TComponent* prOwner, bool prCad) {
        return TMgrPonto::CreateMgr(prOwner, prCad);
    }
    using TMgrPonto::CreateMgrFirst0;
    using TMgrPonto::CreateMgrRef;
    using TMgrPonto::CreateMgrRefFirst0;

    // Saving a band never asks about the rows of later competence months.
    bool Inicializa() override;
    void OnAntesMensagemReferenciasPosteriores(bool& prPerguntarReferencia, bool& prAggregateRef);
    bool PerguntaReferenciasPosteriores() const { return FPerguntarReferencia; }

    // Every band row of a pair with the description of each of its nine pay items.
    static std::string GetSQLConsulta(int prCodEmp, int prCodSinTrab);
    void Select_Consulta(int prCodEmp, int prCodSinTrab);

private:
    bool FPerguntarReferencia = true;
};

}  // namespace ondrel
