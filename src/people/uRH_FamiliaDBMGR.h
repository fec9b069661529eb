#pragma once
// What every record/manager pair of the employee and autonomous-worker records shares: the data
// modules of each table family, the bindings of the class constructors, the standard selector
// text, the competence set before a view is read, and the steps of the row validation that the
// framework runs over pending rows during an import or integration.
#include <string>
#include <vector>

#include "framework/uObjectDAO.h"

namespace ondrel {

class TInconsistencias_QEV;

namespace familia_rh {

// Data modules by table family, editing module when prCad.
// Company tables (KRH_EMP_*, KRHF_EMP_*).
inline std::string ModuloEmpresa(bool prCad) { return prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"; }
// Catalogue and autonomous-worker tables (KRH_BASE_*, KRHF_BASE_*, KRH_FUNCOES_TFUC, KRHF_MVAUT).
inline std::string ModuloCatalogo(bool prCad) { return prCad ? "dmRHCadastro" : "dmRHConsulta"; }
// The suite's own tables (TTERCEIRO, KRH_BASE_TSERVTERC).
inline std::string ModuloQEV(bool prCad) { return prCad ? "dmQEV" : "dmQEVConsulta"; }

// ---- class constructors. Every one binds with database type dtFireBird and an empty sequence
// field, and runs the manager's Inicializa (TDAOFactory::Create).

// Plain binding with a post mode (CreateMgr, CreateMgrFirst0).
template <class M>
M* CriaMgr(TComponent* prOwner, const std::string& prModulo, const std::string& prDataSet,
           const std::string& prTabela, TTypePost prPost) {
    return TDAOFactory::Create<M>(prOwner, prModulo, prDataSet, prTabela, dtFireBird, prPost, std::string());
}

// CreateMgr(prOwner, prCad, prIntegracao): post mode tpIntegracao when integrating; with
// prCarregaEstrutura an integrating manager is also prepared for the integration engine.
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

// CreateMgrRef / CreateMgrDia: keyed by the reference column; integrating, keyed with post mode
// tpIntegracao and prepared for the integration engine.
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

// CreateMgrRefFirst0: editing, keyed with post mode tpFirst0; query, keyed without post mode.
template <class M>
M* CriaMgrRefFirst0(TComponent* prOwner, bool prCad, const std::string& prModuloCad,
                    const std::string& prModuloCons, const std::string& prDataSet,
                    const std::string& prTabela, const std::string& prColunaRef) {
    if (prCad)
        return TDAOFactory::Create<M>(prOwner, prModuloCad, prDataSet, prTabela, prColunaRef, dtFireBird,
                                      tpFirst0, std::string());
    return TDAOFactory::Create<M>(prOwner, prModuloCons, prDataSet, prTabela, prColunaRef, dtFireBird);
}

// CreateMgrGravacao: plain, tpTable, on the query module, rows indexed by company, employee and
// date (the index is kept across the queries that carry those columns).
template <class M>
M* CriaMgrGravacao(TComponent* prOwner, const std::string& prModuloCons, const std::string& prDataSet,
                   const std::string& prTabela) {
    M* mgr = CriaMgr<M>(prOwner, prModuloCons, prDataSet, prTabela, tpTable);
    // The dataset takes index names only once it has its fields: open the table's structure.
    mgr->CheckAbreDataSetInicial();
    mgr->SetIndexFieldNamesProperty("BDCODEMP;BDCODCOL;BDDATACOL");
    return mgr;
}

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

// Key labels under which a row's messages are filed.
std::vector<std::string> ChavesEmpresaColaborador(int prCodEmp, int prCodCol);

// ---- row validation

// One validation run of a row: checks in a fixed order, lookups on a plain SQL manager owned by
// the validated manager and freed when the run ends (also when a lookup raises). Every message is
// an error filed under the key labels given.
class TValidacaoRegistroRH {
public:
    TValidacaoRegistroRH(TDAOFactory* prMgr, TInconsistencias_QEV* prLista, std::vector<std::string> prChaves);
    ~TValidacaoRegistroRH();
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
    TSQLMGR* FSQL = nullptr;
};

// The checks every employee-keyed member runs: the company, then (unless the company is missing)
// the employee. A database error during a lookup is added as an error: validation never raises.
void ValidaEmpresaColaborador(TDAOFactory* prMgr, TInconsistencias_QEV* prLista,
                              const std::vector<std::string>& prChaves, int prCodEmp, int prCodCol);

}  // namespace familia_rh
}  // namespace ondrel
