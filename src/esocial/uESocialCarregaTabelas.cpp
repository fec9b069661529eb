/*
 * Loads the datasets of the eSocial table events S-1000 to S-1070 from the database and keeps a
 * copy of the XML each of them sends. A class's CarregarDados runs its base's load, then hands a
 * list of query and destination pairs to ESocialCarregaTabelaMirto, which works through it with
 * one manager. EnviaArquivo lets the base send, then passes its result and message to
 * ESocialGuardaCopiaXML, which may change both. The state lives in the event: the selection, the
 * batch id, the datasets and the FMirto mark. The queries dereference the selection untested, so
 * they may run only after ESocialTelaComEmpresa has accepted it.
 */
#include "esocial/uESocialCarregaTabelas.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "esocial/uESocialCarregaSql.h"
#include "framework/SysUtils.h"
#include "framework/uApplicationUtil.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

TComponentesTela* ESocialTelaComEmpresa(TESocial& prEvento) {
    // The cast gives null both for an event without a screen and for a screen of another type, so
    // the two end in the same exception.
    auto* tela = dynamic_cast<TComponentesTela*>(prEvento.FComponentTela);
    if (!tela) throw Exception("Empresa não informada.");
    tela->VerificaEmpresaInformada();
    return tela;
}

void ESocialDefineLote(TESocial& prEvento, TSQLMGR* prMgr) {
    // An id already set is kept and costs no query, so a second load of the same event stays in
    // the same batch.
    if (!prEvento.FLote.empty()) return;
    prMgr->CommandText(GetSqlLoteMirto());
    prEvento.FLote = MontaLoteMirto(prMgr->FN("BDDATA").AsDateTime(), prMgr->FN("BDHORA").AsDateTime());
}

void ESocialGuardaCopiaXML(TESocial& prEvento, const std::string& prArquivo, TRetornoEnvioESocial& prResultado,
                           std::string& prMensagem) {
    if (!prEvento.FXMLESocial) return;
    // An event that built no XML has nothing to copy and leaves quietly, with the result and the
    // message as the send left them.
    TXMLDocumentoESocial* doc = prEvento.FXMLESocial->GetOwnerDocument();
    if (!doc || doc->Vazio()) return;
    const std::string pasta = TApplicationUtil::CaminhoEXEComBarra() + "temp";
    std::error_code ec;
    // The error code overload keeps a failure to make the folder from throwing; the save that
    // follows is what reports the trouble.
    std::filesystem::create_directories(pasta, ec);
    try {
        doc->SaveToFile(pasta + "/" + prArquivo);
    } catch (const EStreamError& e) {
        if (prEvento.FObjInconsistencias) prEvento.FObjInconsistencias->Add_Erro(e.Message);
        // The send's own message stays in front, with the copy's error after a carriage return.
        // Only reSucesso is lowered to reAvisos; a send that already answered something else keeps
        // that answer.
        prMensagem = prMensagem.empty() ? e.Message : prMensagem + "\r" + e.Message;
        if (prResultado == reSucesso) prResultado = reAvisos;
    }
}

namespace {

// One dataset of a table event: its query and where its rows go.
struct TPassoCargaTabela {
    // Called only when its turn comes in the loop, so the text is built after the company check
    // and not while the list is put together.
    std::function<std::string()> Sql;
    // The address of the event's dataset field, not the dataset itself: the pointer is read at the
    // moment of the copy.
    TClientDataSet** Destino;
};

// The common shape of a table event's load: the company checked before any statement, one
// manager for the load (freed on every path), the batch id, the competence month when asked,
// each dataset in order, then the load marked as ended. prAntesDeCopiar sees the first
// dataset's result before it is copied.
void ESocialCarregaTabelaMirto(TESocial& prEvento, bool prCompetencia, const std::vector<TPassoCargaTabela>& prPassos,
                               const std::function<void(TSQLMGR*)>& prAntesDeCopiar = {}) {
    TComponentesTela* tela = ESocialTelaComEmpresa(prEvento);
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    ESocialDefineLote(prEvento, q.get());
    if (prCompetencia) q->SetCompentencia(tela->GetRef());
    for (size_t i = 0; i < prPassos.size(); ++i) {
        // The manager is shared, so each result must be copied before the next step puts its own
        // command in it.
        q->CommandText(prPassos[i].Sql());
        if (i == 0 && prAntesDeCopiar) prAntesDeCopiar(q.get());
        prEvento.CopiaDadosTabelaMirto(q.get(), *prPassos[i].Destino, true);
    }
    // Reached only when no step threw; a load broken halfway does not set the mark.
    prEvento.FMirto = true;
}

// The table events keep a copy of what they built, whatever the send reported.
#define ONDREL_ESOCIAL_ENVIA_COM_COPIA(Classe, Base, Arquivo)                                          \
    void Classe::EnviaArquivo(TModoEnvioESocial prModo, TRetornoEnvioESocial& prResultado,             \
                              std::string& prMensagem) {                                              \
        Base::EnviaArquivo(prModo, prResultado, prMensagem);                                           \
        ESocialGuardaCopiaXML(*this, Arquivo, prResultado, prMensagem);                                \
    }                                                                                                  \
    TComponentesTela* Classe::getDadosTela() { return dynamic_cast<TComponentesTela*>(FComponentTela); }

}  // namespace

// ------------------------------------------------------------------ S-1000

ONDREL_ESOCIAL_ENVIA_COM_COPIA(TeSocial_Empresa, TESocialS1000, "esocial_empresa.xml")

std::string TeSocial_Empresa::GetSqlEmpresa() { return ESocialSqlEmpresa(*getDadosTela(), GetTipoRegistro()); }
std::string TeSocial_Empresa::GetSqlProcessos() { return ESocialSqlProcessosEmpresa(*getDadosTela(), GetTipoRegistro()); }
std::string TeSocial_Empresa::GetSqlIsencoes() { return ESocialSqlIsencoes(*getDadosTela(), GetTipoRegistro()); }
std::string TeSocial_Empresa::GetSqlRenovacaoIsencoes() {
    return ESocialSqlRenovacaoIsencoes(*getDadosTela(), GetTipoRegistro());
}
// Takes neither the selection nor the register type, unlike its neighbours.
std::string TeSocial_Empresa::GetSqlSoftwareHouse() { return ESocialSqlSoftwareHouse(); }
std::string TeSocial_Empresa::GetSqlResponsavel() { return ESocialSqlResponsavel(*getDadosTela(), GetTipoRegistro()); }
std::string TeSocial_Empresa::GetSqlBanco() { return ESocialSqlBanco(*getDadosTela(), GetTipoRegistro()); }

void TeSocial_Empresa::CarregarDados() {
    TESocialS1000::CarregarDados();
    // The seven steps run in this order, and the employer must stay first because the callback
    // below reads its result.
    ESocialCarregaTabelaMirto(*this, true,
                              {{[this] { return GetSqlEmpresa(); }, &FClientEmpresa},
                               {[this] { return GetSqlProcessos(); }, &FClientProcessos},
                               {[this] { return GetSqlIsencoes(); }, &FClientIsencao},
                               {[this] { return GetSqlRenovacaoIsencoes(); }, &FClientIsencaoRenovacao},
                               {[this] { return GetSqlSoftwareHouse(); }, &FClientSoftwareHouse},
                               {[this] { return GetSqlResponsavel(); }, &FClientResponsavel},
                               {[this] { return GetSqlBanco(); }, &FClientBanco}},
                              [this](TSQLMGR* q) {
                                  // The employer's inscription is taken from the first row. An
                                  // empty result leaves FCnpjCpfEmp as it was.
                                  q->First();
                                  if (!q->Eof()) FCnpjCpfEmp = q->FN("BDCNPJEMP").AsString();
                              });
}

// ------------------------------------------------------------------ S-1010

ONDREL_ESOCIAL_ENVIA_COM_COPIA(TeSocial_Verbas, TESocialS1010, "esocial_verbas.xml")

std::string TeSocial_Verbas::GetSqlProcessos() { return ESocialSqlProcessosVerbas(*getDadosTela(), GetTipoRegistro()); }
std::string TeSocial_Verbas::GetSqlVerbas() { return ESocialSqlVerbas(); }

void TeSocial_Verbas::CarregarDados() {
    TESocialS1010::CarregarDados();
    // No competence month is handed to the manager here; of the table events in these loaders only
    // S-1000 asks for it.
    ESocialCarregaTabelaMirto(*this, false,
                              {{[this] { return GetSqlProcessos(); }, &FClientProcessos},
                               {[this] { return GetSqlVerbas(); }, &FClientVerbas}});
}

// ------------------------------------------------------------------ S-1020, S-1030, S-1060, S-1070

ONDREL_ESOCIAL_ENVIA_COM_COPIA(TESocial_Lotacoes, TESocialS1020, "esocial_lotacoes.xml")
std::string TESocial_Lotacoes::GetSqlLotacoes() { return ESocialSqlLotacoes(*getDadosTela()); }
void TESocial_Lotacoes::CarregarDados() {
    TESocialS1020::CarregarDados();
    ESocialCarregaTabelaMirto(*this, false, {{[this] { return GetSqlLotacoes(); }, &FClientLotacoes}});
}

// Expands to the class's EnviaArquivo and getDadosTela. The copy comes after the base's send, so
// an exception thrown by the send leaves no new copy.
ONDREL_ESOCIAL_ENVIA_COM_COPIA(TESocial_Cargos, TESocialS1030, "esocial_cargos.xml")
std::string TESocial_Cargos::GetSqlCargos() { return ESocialSqlCargos(*getDadosTela()); }
void TESocial_Cargos::CarregarDados() {
    TESocialS1030::CarregarDados();
    ESocialCarregaTabelaMirto(*this, false, {{[this] { return GetSqlCargos(); }, &FClientCargos}});
}

ONDREL_ESOCIAL_ENVIA_COM_COPIA(TESocial_EstabObras, TESocialS1060, "esocial_estabobras.xml")
std::string TESocial_EstabObras::GetSqlEstabObras() { return ESocialSqlEstabObras(*getDadosTela()); }
void TESocial_EstabObras::CarregarDados() {
    TESocialS1060::CarregarDados();
    ESocialCarregaTabelaMirto(*this, false, {{[this] { return GetSqlEstabObras(); }, &FClientEstab}});
}

ONDREL_ESOCIAL_ENVIA_COM_COPIA(TESocial_ProcAdmJud, TESocialS1070, "esocial_procadmjud.xml")
std::string TESocial_ProcAdmJud::GetSqlProcAdmJudiciais() { return ESocialSqlProcAdmJudiciais(*getDadosTela()); }
void TESocial_ProcAdmJud::CarregarDados() {
    TESocialS1070::CarregarDados();
    ESocialCarregaTabelaMirto(*this, false, {{[this] { return GetSqlProcAdmJudiciais(); }, &FClientProcessos}});
}

#undef ONDREL_ESOCIAL_ENVIA_COM_COPIA

}  // namespace ondrel
