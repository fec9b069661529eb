#pragma once
// The bookkeeping tables of the partner-platform exports: per-company API settings, the catalogue
// of record kinds, the last finished export per kind, the resend log, and the raises and absences
// already sent with the identifier the platform gave them.
#include <string>

#include "records/KRH_INTEGRA_API.h"
#include "records/KRH_INTEGRA_FALTAS.h"
#include "records/KRH_INTEGRA_LOG_ENVIO.h"
#include "records/KRH_INTEGRA_LOG_REENVIO.h"
#include "records/KRH_INTEGRA_TABELAS.h"
#include "records/KRH_INTEGRA_THIST_AUM.h"

namespace ondrel {

// API kinds (BDAPI, BDAPIEXP) and record kinds (BDCODTAB) of the bookkeeping.
enum TTabelasIntegracoes { tiCargos = 1, tiDepartamentos = 2, tiUnidades = 3, tiColaboradores = 4,
                           tiOcorrenciasAumentos = 5, tiOcorrenciasFaltas = 6 };
constexpr int kApiBRMED = 0;
constexpr int kApiSolides = 1;

class TKRH_INTEGRA_API : public TTabela_KRH_INTEGRA_API {
public:
    using TTabela_KRH_INTEGRA_API::TTabela_KRH_INTEGRA_API;
    std::string GetAPI() { return FN("BDAPI").AsString(); }
    void SetAPI(const std::string& prValor) { FN("BDAPI").SetAsInteger(StrToIntApi(prValor)); }

private:
    static int StrToIntApi(const std::string& s);
};

class TKRH_INTEGRA_APIMGR : public TKRH_INTEGRA_API {
public:
    using TKRH_INTEGRA_API::TKRH_INTEGRA_API;
    std::string ClassName() const override { return "TKRH_INTEGRA_APIMGR"; }
    static TKRH_INTEGRA_APIMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_INTEGRA_APIMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    // The settings screen's search list: company, kind and (prDescricao) its name, and the address.
    // The credentials stay out of it.
    void SelectConsulta(int prCodEmp, bool prDescricao);
    // Every column of the kind's settings (of one company when prCodEmp > 0), for the export run.
    void SelectConsultaPorApi(int prCodEmp, int prApi);
};

class TKRH_INTEGRA_TABELAS : public TTabela_KRH_INTEGRA_TABELAS {
public:
    using TTabela_KRH_INTEGRA_TABELAS::TTabela_KRH_INTEGRA_TABELAS;
};

class TKRH_INTEGRA_TABELASMGR : public TKRH_INTEGRA_TABELAS {
public:
    using TKRH_INTEGRA_TABELAS::TKRH_INTEGRA_TABELAS;
    std::string ClassName() const override { return "TKRH_INTEGRA_TABELASMGR"; }
    static TKRH_INTEGRA_TABELASMGR* CreateMgr(TComponent* prOwner, bool prCad);
};

class TKRH_INTEGRA_LOG_ENVIODB : public TTabela_KRH_INTEGRA_LOG_ENVIO {
public:
    using TTabela_KRH_INTEGRA_LOG_ENVIO::TTabela_KRH_INTEGRA_LOG_ENVIO;
};

class TKRH_INTEGRA_LOG_ENVIODBMGR : public TKRH_INTEGRA_LOG_ENVIODB {
public:
    using TKRH_INTEGRA_LOG_ENVIODB::TKRH_INTEGRA_LOG_ENVIODB;
    std::string ClassName() const override { return "TKRH_INTEGRA_LOG_ENVIODBMGR"; }
    static TKRH_INTEGRA_LOG_ENVIODBMGR* CreateMgr(TComponent* prOwner, bool prCad);
    void SelectIntegracaoFinalizada(int prEmp, int prApi, int prTabela);
};

class TKRH_INTEGRA_LOG_REENVIODB : public TTabela_KRH_INTEGRA_LOG_REENVIO {
public:
    using TTabela_KRH_INTEGRA_LOG_REENVIO::TTabela_KRH_INTEGRA_LOG_REENVIO;
};

class TKRH_INTEGRA_LOG_REENVIODBMGR : public TKRH_INTEGRA_LOG_REENVIODB {
public:
    using TKRH_INTEGRA_LOG_REENVIODB::TKRH_INTEGRA_LOG_REENVIODB;
    std::string ClassName() const override { return "TKRH_INTEGRA_LOG_REENVIODBMGR"; }
    static TKRH_INTEGRA_LOG_REENVIODBMGR* CreateMgr(TComponent* prOwner, bool prCad);
    void SelectIntegraLog(int prEmp, int prApi, int prTabela, int prCodUnico1, int prCodUnico2);
    // Collaborators in the resend log whose contract no longer exists: to delete on the platform.
    void CarregaColaboradoresParaExlusao(int prEmp, int prApiExp);
};

class TKRH_INTEGRA_FALTASDB : public TTabela_KRH_INTEGRA_FALTAS {
public:
    using TTabela_KRH_INTEGRA_FALTAS::TTabela_KRH_INTEGRA_FALTAS;
};

class TKRH_INTEGRA_FALTASMGR : public TKRH_INTEGRA_FALTASDB {
public:
    using TKRH_INTEGRA_FALTASDB::TKRH_INTEGRA_FALTASDB;
    std::string ClassName() const override { return "TKRH_INTEGRA_FALTASMGR"; }
    static TKRH_INTEGRA_FALTASMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_INTEGRA_FALTASMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    void LocalizaFalta(int prCodEmp, int prCodCol, int prRefFal, int prTipoFal, TDateTime prDataFal, int prApiExp);
};

class TKRH_INTEGRA_HIST_AUMDB : public TTabela_KRH_INTEGRA_THIST_AUM {
public:
    using TTabela_KRH_INTEGRA_THIST_AUM::TTabela_KRH_INTEGRA_THIST_AUM;
};

class TKRH_INTEGRA_THIST_AUMMGR : public TKRH_INTEGRA_HIST_AUMDB {
public:
    using TKRH_INTEGRA_HIST_AUMDB::TKRH_INTEGRA_HIST_AUMDB;
    std::string ClassName() const override { return "TKRH_INTEGRA_THIST_AUMMGR"; }
    static TKRH_INTEGRA_THIST_AUMMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_INTEGRA_THIST_AUMMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    void LocalizaAumento(int prCodEmp, int prCodCol, int prCodHAum, TDateTime prDataAum, int prApiExp);
};

}  // namespace ondrel
