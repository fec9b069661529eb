#pragma once
// What every record/manager pair of the employee and autonomous-worker records shares: the data
// modules of each table family, the class constructors and their bindings, the standard selector
// text, the competence set before a view is read, and the steps of the row validation that the
// framework runs over pending rows during an import or integration.
//
// ---- Adding a manager for a table X ------------------------------------------------------------
// 1. Declare the table in schema/<area>/X.sql; the build generates TTabela_X with the accessors.
// 2. Record, unit uXDB (header only; the .cpp just includes it):
//        class TX : public TTabela_X {
//        public:
//            using TTabela_X::TTabela_X;
//        };
// 3. Manager, unit uXDBMGR: derive from TMgrFamiliaRH<TXMGR, TX>, or from
//    TMgrEmpresaColaboradorRH<TXMGR, TX> when imported rows are checked for company, then
//    employee (tables keyed by BDCODEMP and BDCODCOL). Name the table, the dataset and the family
//    of data modules, and make public the constructors the table has with `using`:
//        class TXMGR : public TMgrEmpresaColaboradorRH<TXMGR, TX> {
//        public:
//            using TMgrEmpresaColaboradorRH::TMgrEmpresaColaboradorRH;
//            std::string ClassName() const override { return "TXMGR"; }
//
//            static constexpr const char* kTabela = "X";
//            static constexpr const char* kDataSet = "tbX";
//            static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
//
//            using TMgrEmpresaColaboradorRH::CreateMgr;
//            using TMgrEmpresaColaboradorRH::CreateMgrFirst0;
//        };
//    That is the whole manager when it has no operations of its own: no .cpp code, no
//    Inicializa (the inherited one answers true).
// 4. Deviations: redeclare the constant in the manager.
//      kCreateMgr            which CreateMgr (TFormaCreateMgr; default: with structure loading)
//      kPostFirst0Consulta   CreateMgrFirst0 on the query module: tpTable (default) or tpFirst0
//      kAgregacao            integration set-up: taExtended (default) or taItem
//      kColunaRef            reference column of CreateMgrRef / CreateMgrRefFirst0 (no default:
//                            "BDREFCOL", "BDREFTERC" or "BDREFDPN")
//      kRefComIntegracao     false: CreateMgrRef(prOwner, prCad) without the integration form
//    Another dataset on the same table: a factory of the manager's own that calls
//    CriaNoDataSet. Anything else (tpMemory, the editing module whatever prCad is): write the
//    factory with the familia_rh building blocks below. State of the manager's own: reset it in
//    an Inicializa override that calls the inherited one first. Checks of the manager's own:
//    override GetInconsistenciaRegistroDAO and run them through TValidacaoRegistroRH.
// 5. Tests: the table's operations and checks in tests/people, on the real database.
// -------------------------------------------------------------------------------------------------
#include <memory>
#include <string>
#include <vector>

#include "framework/uObjectDAO.h"

namespace ondrel {

class TInconsistencias_QEV;

// Family of a table, which decides its pair of data modules.
enum class TFamiliaTabelaRH {
    Empresa,    // company tables (KRH_EMP_*, KRHF_EMP_*)
    Catalogo,   // catalogue and autonomous-worker tables (KRH_BASE_*, KRHF_BASE_*, KRH_FUNCOES_TFUC, KRHF_MVAUT)
    QEV         // the suite's own tables (TTERCEIRO, KRH_BASE_TSERVTERC)
};

// The forms of CreateMgr.
enum class TFormaCreateMgr {
    Plano,                   // CreateMgr(prOwner, prCad): tpTable
    Integracao,              // CreateMgr(prOwner, prCad, prIntegracao): tpIntegracao when integrating
    IntegracaoComEstrutura   // the same, and an integrating manager is prepared for the integration engine
};

namespace familia_rh {

// Data modules by table family, editing module when prCad.
inline std::string ModuloEmpresa(bool prCad) { return prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"; }
inline std::string ModuloCatalogo(bool prCad) { return prCad ? "dmRHCadastro" : "dmRHConsulta"; }
inline std::string ModuloQEV(bool prCad) { return prCad ? "dmQEV" : "dmQEVConsulta"; }
inline std::string Modulo(TFamiliaTabelaRH prFamilia, bool prCad) {
    switch (prFamilia) {
        case TFamiliaTabelaRH::Catalogo: return ModuloCatalogo(prCad);
        case TFamiliaTabelaRH::QEV: return ModuloQEV(prCad);
        default: return ModuloEmpresa(prCad);
    }
}

// ---- building blocks of the class constructors. Every one binds with database type dtFireBird
// and an empty sequence field, and runs the manager's Inicializa (TDAOFactory::Create).

// Plain binding with a post mode.
template <class M>
M* CriaMgr(TComponent* prOwner, const std::string& prModulo, const std::string& prDataSet,
           const std::string& prTabela, TTypePost prPost) {
    return TDAOFactory::Create<M>(prOwner, prModulo, prDataSet, prTabela, dtFireBird, prPost, std::string());
}

// Post mode tpIntegracao when integrating; with prCarregaEstrutura an integrating manager is also
// prepared for the integration engine.
template <class M>
M* CriaMgrIntegracao(TComponent* prOwner, const std::string& prModulo, const std::string& prDataSet,
                     const std::string& prTabela, bool prIntegracao, bool prCarregaEstrutura,
                     TTipoAgreg_TreeView prAgregacao = taExtended) {
    M* mgr = CriaMgr<M>(prOwner, prModulo, prDataSet, prTabela, prIntegracao ? tpIntegracao : tpTable);
    if (prIntegracao && prCarregaEstrutura) {
        mgr->SetTipoAgregacaoTreeView(prAgregacao);
        mgr->CarregaEstruturaTabela("");
    }
    return mgr;
}

// Keyed by the reference column; integrating, keyed with post mode tpIntegracao and prepared for
// the integration engine.
template <class M>
M* CriaMgrRef(TComponent* prOwner, const std::string& prModulo, const std::string& prDataSet,
              const std::string& prTabela, const std::string& prColunaRef, bool prIntegracao,
              TTipoAgreg_TreeView prAgregacao = taExtended) {
    if (!prIntegracao)
        return TDAOFactory::Create<M>(prOwner, prModulo, prDataSet, prTabela, prColunaRef, dtFireBird);
    M* mgr = TDAOFactory::Create<M>(prOwner, prModulo, prDataSet, prTabela, prColunaRef, dtFireBird,
                                    tpIntegracao, std::string());
    mgr->SetTipoAgregacaoTreeView(prAgregacao);
    mgr->CarregaEstruturaTabela("");
    return mgr;
}

// Editing, keyed with post mode tpFirst0; query, keyed without post mode.
template <class M>
M* CriaMgrRefFirst0(TComponent* prOwner, bool prCad, const std::string& prModuloCad,
                    const std::string& prModuloCons, const std::string& prDataSet,
                    const std::string& prTabela, const std::string& prColunaRef) {
    if (prCad)
        return TDAOFactory::Create<M>(prOwner, prModuloCad, prDataSet, prTabela, prColunaRef, dtFireBird,
                                      tpFirst0, std::string());
    return TDAOFactory::Create<M>(prOwner, prModuloCons, prDataSet, prTabela, prColunaRef, dtFireBird);
}

// Plain, tpTable, on the query module, rows indexed by company, employee and date (the index is
// kept across the queries that carry those columns).
template <class M>
M* CriaMgrGravacao(TComponent* prOwner, const std::string& prModuloCons, const std::string& prDataSet,
                   const std::string& prTabela) {
    M* mgr = CriaMgr<M>(prOwner, prModuloCons, prDataSet, prTabela, tpTable);
    // The dataset takes index names only once it has its fields: open the table's structure.
    mgr->CheckAbreDataSetInicial();
    mgr->SetIndexFieldNamesProperty("BDCODEMP;BDCODCOL;BDDATACOL");
    return mgr;
}

}  // namespace familia_rh

// ---- the manager shape

// TSelf is the manager (the class the constructors create and answer), TRecord its record. The
// constructors are protected: a manager makes public those its table has (recipe above).
template <class TSelf, class TRecord>
class TMgrFamiliaRH : public TRecord {
public:
    using TRecord::TRecord;

    // Defaults of the constructors; a manager redeclares the ones it deviates from.
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::IntegracaoComEstrutura;
    static constexpr TTypePost kPostFirst0Consulta = tpTable;
    static constexpr TTipoAgreg_TreeView kAgregacao = taExtended;
    static constexpr bool kRefComIntegracao = true;

protected:
    static std::string Modulo(bool prCad) { return familia_rh::Modulo(TSelf::kFamilia, prCad); }

    // CreateMgr(prOwner, prCad): plain, tpTable.
    static TSelf* CreateMgr(TComponent* prOwner, bool prCad)
        requires(TSelf::kCreateMgr == TFormaCreateMgr::Plano)
    {
        return familia_rh::CriaMgr<TSelf>(prOwner, Modulo(prCad), TSelf::kDataSet, TSelf::kTabela, tpTable);
    }
    // CreateMgr(prOwner, prCad, prIntegracao): tpIntegracao when integrating, and with the
    // structure form the integrating manager prepared for the integration engine.
    static TSelf* CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao = false)
        requires(TSelf::kCreateMgr != TFormaCreateMgr::Plano)
    {
        return familia_rh::CriaMgrIntegracao<TSelf>(prOwner, Modulo(prCad), TSelf::kDataSet, TSelf::kTabela,
                                                    prIntegracao,
                                                    TSelf::kCreateMgr == TFormaCreateMgr::IntegracaoComEstrutura,
                                                    TSelf::kAgregacao);
    }
    // tpFirst0 on the editing module; kPostFirst0Consulta on the query module.
    static TSelf* CreateMgrFirst0(TComponent* prOwner, bool prCad) {
        return familia_rh::CriaMgr<TSelf>(prOwner, Modulo(prCad), TSelf::kDataSet, TSelf::kTabela,
                                          prCad ? tpFirst0 : TSelf::kPostFirst0Consulta);
    }
    // Keyed by kColunaRef; integrating, with post mode tpIntegracao and prepared for the
    // integration engine.
    static TSelf* CreateMgrRef(TComponent* prOwner, bool prCad, bool prIntegracao)
        requires(TSelf::kRefComIntegracao)
    {
        return familia_rh::CriaMgrRef<TSelf>(prOwner, Modulo(prCad), TSelf::kDataSet, TSelf::kTabela,
                                             TSelf::kColunaRef, prIntegracao, TSelf::kAgregacao);
    }
    static TSelf* CreateMgrRef(TComponent* prOwner, bool prCad)
        requires(!TSelf::kRefComIntegracao)
    {
        return familia_rh::CriaMgrRef<TSelf>(prOwner, Modulo(prCad), TSelf::kDataSet, TSelf::kTabela,
                                             TSelf::kColunaRef, false);
    }
    // Editing: keyed by kColunaRef with post mode tpFirst0; query: keyed without post mode.
    static TSelf* CreateMgrRefFirst0(TComponent* prOwner, bool prCad) {
        return familia_rh::CriaMgrRefFirst0<TSelf>(prOwner, prCad, Modulo(true), Modulo(false), TSelf::kDataSet,
                                                   TSelf::kTabela, TSelf::kColunaRef);
    }
    // Tables kept by date: as CreateMgrRef, keyed by BDDATACOL.
    static TSelf* CreateMgrDia(TComponent* prOwner, bool prCad, bool prIntegracao) {
        return familia_rh::CriaMgrRef<TSelf>(prOwner, Modulo(prCad), TSelf::kDataSet, TSelf::kTabela, "BDDATACOL",
                                             prIntegracao, TSelf::kAgregacao);
    }
    // Writing rows kept by date: query module, tpTable, indexed by company, employee and date.
    static TSelf* CreateMgrGravacao(TComponent* prOwner) {
        return familia_rh::CriaMgrGravacao<TSelf>(prOwner, Modulo(false), TSelf::kDataSet, TSelf::kTabela);
    }
    // A further constructor of the manager's own: another dataset on the same table.
    static TSelf* CriaNoDataSet(TComponent* prOwner, bool prCad, const std::string& prDataSet, TTypePost prPost) {
        return familia_rh::CriaMgr<TSelf>(prOwner, Modulo(prCad), prDataSet, TSelf::kTabela, prPost);
    }
};

namespace familia_rh {

// ---- standard selectors

// The row of one employee valid at a competence month (Select_Nearest of tables kept by month).
std::string GetSQLSelectNearest(const std::string& prTabela, int prCodEmp, int prCodCol, int prRefCol);
// The same for autonomous-worker tables, keyed by worker and BDREFTERC, without company.
std::string GetSQLSelectNearestTerc(const std::string& prTabela, int prCodTer, int prRefTerc);
// Opens GetSQLSelectNearest over the manager's own table.
void Select_Nearest(TDAOFactory* prMgr, int prCodEmp, int prCodCol, int prRefCol);

// Sets the competence that views and context-dependent conditions read: the selector's own month,
// or the host's current month (WP_REFERENCIA) when it has none (0).
void DefineCompetencia(TDAOFactory* prMgr, int prAnoMes);

// Adds a caller's condition on a plain column (prCampo, e.g. "BDCODEMP") to a where text, with the
// column rewritten onto the query's alias (prCampoAlias): " where (" the condition ")" for the
// first, " and (" ... ")" after it. A condition that names TEMP_FILTRO_COLCON_REL (the employee
// edit's multi-selection) names its own columns and goes in unchanged. A blank one adds nothing.
void AddCondicaoNoAlias(std::string& prWhere, const std::string& prCondicao, const std::string& prCampo,
                        const std::string& prCampoAlias);

// Appends to prDestino's dataset a row with the values of prOrigem's current row, column by
// column where prDestino's dataset has a column of the same name, and posts it.
void AcrescentaCopiaRegistro(TDAOFactory* prDestino, TDAOFactory* prOrigem);

// Key labels under which a row's messages are filed.
std::vector<std::string> ChavesEmpresaColaborador(int prCodEmp, int prCodCol);

// ---- row validation

// One validation run of a row: checks in a fixed order, lookups on a plain SQL manager owned by
// the validated manager and freed when the run ends (also when a lookup raises). Every message is
// an error filed under the key labels given.
class TValidacaoRegistroRH {
public:
    TValidacaoRegistroRH(TDAOFactory* prMgr, TInconsistencias_QEV* prLista, std::vector<std::string> prChaves);
    TValidacaoRegistroRH(const TValidacaoRegistroRH&) = delete;
    TValidacaoRegistroRH& operator=(const TValidacaoRegistroRH&) = delete;

    void Erro(const std::string& prMensagem);
    // True when the select finds a row.
    bool Existe(const std::string& prSQL);

    // Company: 0 adds "Código da empresa não informado!" and answers false (the checks end);
    // a company missing from TEMPRESAS adds "Empresa informada não existe na base de dados!" and
    // answers true (the checks go on).
    bool Empresa(int prCodEmp);
    // Employee: 0 adds prMsgNaoInformado and answers prContinuaSemCodigo; a code missing from
    // KRH_EMP_TCOLCON for the company adds prMsgNaoExiste and answers true.
    bool Colaborador(int prCodEmp, int prCodCol, bool prContinuaSemCodigo = false,
                     const std::string& prMsgNaoInformado = "Código do colaborador não informado!",
                     const std::string& prMsgNaoExiste = "Colaborador informado não existe na base de dados!");

private:
    TDAOFactory* FMgr;
    TInconsistencias_QEV* FLista;
    std::vector<std::string> FChaves;
    std::unique_ptr<TSQLMGR> FSQL;
};

// The checks every employee-keyed member runs: the company, then (unless the company is missing)
// the employee. A database error during a lookup is added as an error: validation never raises.
void ValidaEmpresaColaborador(TDAOFactory* prMgr, TInconsistencias_QEV* prLista,
                              const std::vector<std::string>& prChaves, int prCodEmp, int prCodCol);

}  // namespace familia_rh

// A manager of a table keyed by company and employee: rows of an import are checked for the
// company, then the employee, and their messages filed under "Empresa: " and "Colaborador: ".
template <class TSelf, class TRecord>
class TMgrEmpresaColaboradorRH : public TMgrFamiliaRH<TSelf, TRecord> {
public:
    using TMgrFamiliaRH<TSelf, TRecord>::TMgrFamiliaRH;

    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override {
        TRecord::GetInconsistenciaRegistroDAO(prLista);
        familia_rh::ValidaEmpresaColaborador(this, prLista, this->GetArrayCategoryIncParrent(), this->GetCODEMP(),
                                             this->GetCODCOL());
    }
    std::vector<std::string> GetArrayCategoryInconsistencia() override {
        TRecord::GetArrayCategoryInconsistencia();
        return familia_rh::ChavesEmpresaColaborador(this->GetCODEMP(), this->GetCODCOL());
    }
    std::vector<std::string> GetArrayCategoryIncParrent() override {
        TRecord::GetArrayCategoryIncParrent();
        return familia_rh::ChavesEmpresaColaborador(this->GetCODEMP(), this->GetCODCOL());
    }
};

}  // namespace ondrel
