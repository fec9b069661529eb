#pragma once
// Manager of the expiry alerts shown to users (KRH_BASE_ALERTA_VENC). The host's alert process
// clears the alerts of the companies of an alert plan, appends the alerts it finds and commits
// them; its screens list them.
#include <string>

#include "people/uKRH_BASE_ALERTA_VENCDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_ALERTA_VENCMGR : public TMgrFamiliaRH<TKRH_BASE_ALERTA_VENCMGR, TKRH_BASE_ALERTA_VENC> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_ALERTA_VENCMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_ALERTA_VENC";
    static constexpr const char* kDataSet = "tbKRH_BASE_ALERTA_VENC";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    using TMgrFamiliaRH::CreateMgr;

    // Every alert.
    void ConsultaAlertas();
    // Deletes the alerts of every company that follows the alert plan (TEMPRESAS.BDCODPAVEMP);
    // a plan of 0 or less deletes nothing.
    void LimpaAlertasEmpresasPlano(int prPlanoAlerta);
    static std::string GetSQLLimpaAlertasEmpresasPlano(int prPlanoAlerta);
    // Appends one alert, not yet acknowledged, raised now (day, and time as "hh:mm"), expiring on
    // prDataVencimento ("dd/mm/yyyy"; blank: no expiry date). The previous alert is posted first.
    // A text that is not a date raises before anything is appended. The alert plan is not set.
    void PostAlerta(int prCodEmp, int prCodCol, int prTipoAlerta, int prCodUsu, int prCadastro, int prTipo,
                    const std::string& prDataVencimento, const std::string& prCaminho,
                    const std::string& prDescricao, const std::string& prChaveCad, const std::string& prCampo);
    // Writes the alerts appended so far; the list stays open.
    void CommitAlerta();

private:
    // The manager writes to its table (post mode tpTable or tpIntegracao): the two operations
    // post and commit only then; a manager in memory keeps its rows.
    bool GravaNaTabela() const { return GetTypePost() < tpMemory; }
};

}  // namespace ondrel
