/*
 * Loads the datasets from which four employee registration events are built, and checks each
 * worker's record before its event. A loader's CarregarDados runs its base class first, then hands
 * a list of steps, each a statement builder and a target dataset, to one shared routine that runs
 * them in order. The statements come from shared builders that take the screen, the record type
 * and the event, so the loaders differ mainly in their steps and in the event they name. A macro
 * supplies the members whose bodies are the same in all four classes.
 */
#include "esocial/uESocialCarregaCadastro.h"

#include <functional>
#include <memory>
#include <vector>

#include "esocial/uESocialCarregaSql.h"
#include "esocial/uESocialCarregaTabelas.h"
#include "esocial/uESocialColaborador.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"

namespace ondrel {

namespace {

// One step of a load. Sql is a function rather than a string so that the statement is built only
// when its turn comes, after the company check; the builders dereference the screen. Destino
// points at the event's own dataset pointer, so the member is read when the step runs, not when
// the list is made.
struct TPassoCargaCadastro {
    std::function<std::string()> Sql;
    TClientDataSet** Destino;
};

// The registrations' load: the company checked before any statement, one manager at the
// screen's competence month (freed on every path), each dataset in order, the load marked as
// ended. No batch id: the registrations never set one.
void ESocialCarregaCadastroMirto(TESocial& prEvento, const std::vector<TPassoCargaCadastro>& prPassos) {
    // Must stay ahead of the loop: the steps read the same screen when they build their
    // statements, and the month set on the manager comes from it too.
    TComponentesTela* tela = ESocialTelaComEmpresa(prEvento);
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->SetCompentencia(tela->GetRef());
    for (const TPassoCargaCadastro& p : prPassos) {
        q->CommandText(p.Sql());
        prEvento.CopiaDadosTabelaMirto(q.get(), *p.Destino, true);
    }
    // Reached only when all steps have succeeded; an exception in any of them skips it, so a
    // partial load is not marked.
    prEvento.FMirto = true;
}

// Under project debug the employee query is kept as a one-line text file.
std::string ESocialDumpColaborador(const std::string& prSql, const char* prArquivo) {
    // The statement is returned unchanged either way, so debug mode adds the file without altering
    // what is run.
    if (IsProjectDebug()) SalvaTextoArquivoProjeto(prArquivo, prSql);
    return prSql;
}

}  // namespace

// Defines the shared members for one class and its base. getDadosTela gives null when the screen
// component is not a TComponentesTela. In the validation the base result is stored first, so both
// checks run for every record; moving the base call to the right of the && would skip it whenever
// the worker's check fails. A record passes only if both return true.
#define ONDREL_ESOCIAL_CADASTRO_COMUM(Classe, Base)                                                        \
    TComponentesTela* Classe::getDadosTela() { return dynamic_cast<TComponentesTela*>(FComponentTela); } \
    void Classe::TrataDadosClientOrigem(TClientDataSet*& prOrigem, TClientDataSet* prDataSet) {           \
        Base::TrataDadosClientOrigem(prOrigem, prDataSet);                                                \
    }                                                                                                     \
    bool Classe::ValidarInformacoesRegistro(TClientDataSet* prDados) {                                    \
        const bool empregador = Base::ValidarInformacoesRegistro(prDados);                                \
        return ColaboradorTemDadosDoEvento(*this, prDados, ChavesDoRegistro(prDados)) && empregador;      \
    }

// ------------------------------------------------------------------ S-2100

ONDREL_ESOCIAL_CADASTRO_COMUM(TESocialS2100_mirto, TESocialS2100)
std::string TESocialS2100_mirto::GetSqlColaborador() {
    // The event argument selects the columns. The dump has the same path as the one of S-2200, so
    // look at it before the other loader runs.
    return ESocialDumpColaborador(ESocialSqlColaborador(*getDadosTela(), GetTipoRegistro(), TEventoCadastroESocial::S2100),
                                  "c:\\esocial\\sqlcolab.txt");
}
std::string TESocialS2100_mirto::GetSqlDependentes() { return ESocialSqlDependentes(*getDadosTela(), GetTipoRegistro()); }
std::string TESocialS2100_mirto::GetSqlExames() { return ESocialSqlExames(*getDadosTela(), GetTipoRegistro()); }
// Unlike the other statements, this one takes nothing from the screen or the record type.
std::string TESocialS2100_mirto::GetSqlCBO() { return ESocialSqlCBO(); }
void TESocialS2100_mirto::CarregarDados() {
    TESocialS2100::CarregarDados();
    // The lambdas capture this and are used only during the call, so they cannot outlive the
    // event. A new dataset needs its statement method and its target member paired in one step
    // here.
    ESocialCarregaCadastroMirto(*this, {{[this] { return GetSqlColaborador(); }, &FClientColaboradores},
                                        {[this] { return GetSqlDependentes(); }, &FClientDependentes},
                                        {[this] { return GetSqlExames(); }, &FClientExames},
                                        {[this] { return GetSqlCBO(); }, &FClientCBO}});
}

// ------------------------------------------------------------------ S-2200

ONDREL_ESOCIAL_CADASTRO_COMUM(TESocialS2200_mirto, TESocialS2200)
std::string TESocialS2200_mirto::GetSqlColaborador() {
    // Same builder as S-2100, with only the event changed, so a change in the builder reaches both
    // loaders.
    return ESocialDumpColaborador(ESocialSqlColaborador(*getDadosTela(), GetTipoRegistro(), TEventoCadastroESocial::S2200),
                                  "c:\\esocial\\sqlcolab.txt");
}
std::string TESocialS2200_mirto::GetSqlDependentes() { return ESocialSqlDependentes(*getDadosTela(), GetTipoRegistro()); }
std::string TESocialS2200_mirto::GetSqlExames() { return ESocialSqlExames(*getDadosTela(), GetTipoRegistro()); }
std::string TESocialS2200_mirto::GetSqlCBO() { return ESocialSqlCBO(); }
void TESocialS2200_mirto::CarregarDados() {
    TESocialS2200::CarregarDados();
    ESocialCarregaCadastroMirto(*this, {{[this] { return GetSqlColaborador(); }, &FClientColaboradores},
                                        {[this] { return GetSqlDependentes(); }, &FClientDependentes},
                                        {[this] { return GetSqlExames(); }, &FClientExames},
                                        {[this] { return GetSqlCBO(); }, &FClientCBO}});
}

// ------------------------------------------------------------------ S-2220 (registration change)

ONDREL_ESOCIAL_CADASTRO_COMUM(TESocialS2220_mirto, TESocialS2220)
std::string TESocialS2220_mirto::GetSqlColaborador() {
    // The separate file name keeps this dump from mixing with that of the admission.
    return ESocialDumpColaborador(ESocialSqlColaborador(*getDadosTela(), GetTipoRegistro(), TEventoCadastroESocial::S2220),
                                  "c:\\esocial\\sqlcolab_alt.txt");
}
std::string TESocialS2220_mirto::GetSqlDependentes() { return ESocialSqlDependentes(*getDadosTela(), GetTipoRegistro()); }
std::string TESocialS2220_mirto::GetSqlCBO() { return ESocialSqlCBO(); }
void TESocialS2220_mirto::CarregarDados() {
    TESocialS2220::CarregarDados();
    // There is no exams step, so this load does not touch an exams dataset.
    ESocialCarregaCadastroMirto(*this, {{[this] { return GetSqlColaborador(); }, &FClientColaboradores},
                                        {[this] { return GetSqlDependentes(); }, &FClientDependentes},
                                        {[this] { return GetSqlCBO(); }, &FClientCBO}});
}

// ------------------------------------------------------------------ S-2240 (contract change)

ONDREL_ESOCIAL_CADASTRO_COMUM(TESocialS2240_mirto, TESocialS2240)
std::string TESocialS2240_mirto::GetSqlColaborador() {
    return ESocialDumpColaborador(ESocialSqlColaborador(*getDadosTela(), GetTipoRegistro(), TEventoCadastroESocial::S2240),
                                  "c:\\esocial\\sqlcolab_altcontrato.txt");
}
void TESocialS2240_mirto::CarregarDados() {
    TESocialS2240::CarregarDados();
    // A single step: the contract change takes all it loads here from the employee query.
    ESocialCarregaCadastroMirto(*this, {{[this] { return GetSqlColaborador(); }, &FClientColaboradores}});
}

#undef ONDREL_ESOCIAL_CADASTRO_COMUM

}  // namespace ondrel
