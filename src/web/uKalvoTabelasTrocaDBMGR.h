#pragma once
// The small tables of what this system has published to the web product Kalvo or prepared for
// it: the screens blocked per company and month, the pay items published per company, the
// termination reasons enabled on the web, the unions sent per company and the working days of
// intermittent convocations prepared for sending. Each manager binds its table's dataset on the
// editing data module when prCad, else on the query one.
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "records/KRH_BASE_TMOTRESC_KALVO.h"
#include "records/KRH_EMP_TINTERM_QHDIAS_KALVO.h"
#include "records/KRH_EMP_VERBA_KALVO.h"
#include "records/KRH_KALVO_TBLOQUEIO.h"
#include "records/KRH_KALVO_TSINDTRAB.h"

namespace ondrel {

// Screens blocked on the web for a company and competence month (BDTIPO the screen).
class TKRH_KALVO_TBLOQUEIO : public TTabela_KRH_KALVO_TBLOQUEIO {
public:
    using TTabela_KRH_KALVO_TBLOQUEIO::TTabela_KRH_KALVO_TBLOQUEIO;
};

class TKRH_KALVO_TBLOQUEIOMGR : public TMgrFamiliaRH<TKRH_KALVO_TBLOQUEIOMGR, TKRH_KALVO_TBLOQUEIO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_KALVO_TBLOQUEIOMGR"; }

    static constexpr const char* kTabela = "KRH_KALVO_TBLOQUEIO";
    static constexpr const char* kDataSet = "tbKRH_KALVO_TBLOQUEIO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;
};

// Pay items published to the web for a company.
class TKRH_EMP_VERBA_KALVO : public TTabela_KRH_EMP_VERBA_KALVO {
public:
    using TTabela_KRH_EMP_VERBA_KALVO::TTabela_KRH_EMP_VERBA_KALVO;
    void SetFCODEMP(int prValor) { SetCODEMP(prValor); }
    void SetFCODVER(int prValor) { SetCODVER(prValor); }
};

class TKRH_EMP_VERBA_KALVOMGR : public TMgrFamiliaRH<TKRH_EMP_VERBA_KALVOMGR, TKRH_EMP_VERBA_KALVO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_VERBA_KALVOMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_VERBA_KALVO";
    static constexpr const char* kDataSet = "tbKRH_EMP_VERBA_KALVO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // The published pay items of every company with their descriptions.
    static std::string getSelectVerbasDesc();
    // An empty selection with the table's columns.
    static std::string SelectVazio();
    // The published pay items that the condition chooses (a condition on the table's columns
    // built by our own classes, not a code); every row without one.
    void SelectVerbasPorEmpresa(const std::string& prEmpresa);
};

// Termination reasons enabled on the web (BDKALVO "TRUE"/"FALSE").
class TKRH_BASE_TMOTRESC_KALVO : public TTabela_KRH_BASE_TMOTRESC_KALVO {
public:
    using TTabela_KRH_BASE_TMOTRESC_KALVO::TTabela_KRH_BASE_TMOTRESC_KALVO;
};

class TKRH_BASE_TMOTRESC_KALVOMGR : public TMgrFamiliaRH<TKRH_BASE_TMOTRESC_KALVOMGR, TKRH_BASE_TMOTRESC_KALVO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TMOTRESC_KALVOMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TMOTRESC_KALVO";
    static constexpr const char* kDataSet = "tbKRH_BASE_TMOTRESC_KALVO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    using TMgrFamiliaRH::CreateMgr;

    static std::string GetSQLSelect_Consulta();
    // The enabled reasons with their descriptions, by reason.
    void Select_Consulta() { CommandText(GetSQLSelect_Consulta(), 0); }
};

// Unions sent to the web for a company.
class TKRH_KALVO_TSINDTRABMGR : public TMgrFamiliaRH<TKRH_KALVO_TSINDTRABMGR, TTabela_KRH_KALVO_TSINDTRAB> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_KALVO_TSINDTRABMGR"; }

    static constexpr const char* kTabela = "KRH_KALVO_TSINDTRAB";
    static constexpr const char* kDataSet = "tbKRH_KALVO_TSINDTRAB";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    static std::string GetSQLCarregaEmpresasKALVO(int prCodSindTrab);
    static std::string GetSQLSelect_Consulta(int prCodSindTrab);
    // The companies of the union enabled for the web, each with BDKALVO true when the union was
    // sent for it.
    void CarregaEmpresasKALVO(int prCodSindTrab) { CommandText(GetSQLCarregaEmpresasKALVO(prCodSindTrab), 0); }
    // Only the companies for which the union is on the web.
    void Select_Consulta(int prCodSindTrab) { CommandText(GetSQLSelect_Consulta(prCodSindTrab), 0); }
    void Select_Processo() { CommandText("select first 1 BDCODEMP from TEMPRESAS", 0); }
};

// Working days of intermittent convocations prepared for sending.
class TKRH_EMP_TINTERM_QHDIAS_KALVOMGR
    : public TMgrFamiliaRH<TKRH_EMP_TINTERM_QHDIAS_KALVOMGR, TTabela_KRH_EMP_TINTERM_QHDIAS_KALVO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TINTERM_QHDIAS_KALVOMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TINTERM_QHDIAS_KALVO";
    static constexpr const char* kDataSet = "tbKRH_EMP_TINTERM_QHDIAS_KALVO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Empties the table for every company (one script) and opens it on no rows, ready for the
    // days to send. Raises the database's message when the delete fails.
    void PrepareGravacao();
};

}  // namespace ondrel
