#include "esocial/uESocialExecutores.h"

#include <libxml/tree.h>

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "esocial/uClasseTransmissaoeSocial.h"
#include "esocial/uComponentesTela.h"
#include "esocial/uESocialCarregaCadastro.h"
#include "esocial/uESocialCarregaSql.h"
#include "esocial/uESocialCarregaTSV.h"
#include "esocial/uESocialCarregaTabelas.h"
#include "esocial/uESocialExclusao.h"
#include "esocial/uESocialSST.h"
#include "esocial/uESocialXml.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/Variants.h"
#include "framework/uConexao.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uLeituraXML.h"
#include "framework/uObjectDAO.h"
#include "framework/uProcessoMirto.h"
#include "framework/uRegistroIntegracoes.h"
#include "framework/uevtTabRubricaMirto.h"
#include "host/uHost.h"
#include "people/uEventosTabelaESocial.h"
#include "vacations/uEventosESocialMirto.h"

namespace ondrel {

namespace ex = esocial_xml;

namespace {

constexpr int kTipoS2230Executor = 29, kTipoS2200Executor = 24, kTipoS2300Executor = 35, kTipoS1010Executor = 3,
              kTipoS1299Executor = 19, kTipoS1005Executor = 2, kTipoS1020Executor = 4;

// What could not be done goes to the user, unless an unattended process runs.
void AvisaExecutor(const std::vector<std::string>& prAvisos) {
    if (prAvisos.empty() || TProcessoMirto::IsServiceMirto()) return;
    std::string s;
    for (const std::string& a : prAvisos) s += (s.empty() ? "" : "\r") + a;
    DlgWarOk(s);
}

int AnoMesExecutor(TDateTime prData) { return StrToIntDef(FormatDateTime("yyyymm", prData), 0); }

// Keeps only the rows of prDados whose column prCampo holds prValor.
void FiltraExecutor(TClientDataSet* prDados, const char* prCampo, int prValor) {
    for (prDados->First(); !prDados->Eof();) {
        if (StrToIntDef(Trim(ex::Campo(prDados, prCampo)), 0) == prValor) prDados->Next();
        else prDados->Delete();
    }
}

// The messages of an event object's list, for a warning.
std::string MotivosExecutor(TESocial& prEvento, const std::string& prMensagem) {
    std::string s;
    for (const auto& i : *prEvento.FObjInconsistencias) s += (s.empty() ? "" : " ") + i.Mensagem;
    if (s.empty()) s = prMensagem;
    return s;
}

// ---------------------------------------------------------------- exclusions

// The S-2230 events (start and return) of the leave that starts on the event's date.
void ExcluiAfastamentoExecutor(const TevtExclusaoMirto& prEvento, TTipoArquivoeSocial prTipo) {
    if (prTipo != taesS2230AfastTemp) return;
    std::vector<std::string> avisos;
    try {
        avisos = ExcluiEventosESocial(EventosESocialDoTrabalhador(
            prEvento.GetCodigoEmpresa(), prEvento.GetCodigoColaborador(), {kTipoS2230Executor},
            FormatDateTime("yyyy-mm-dd", prEvento.FDataAfastamento)));
    } catch (const Exception& e) {
        avisos.push_back("A exclusão (S-3000) do afastamento de " + FormatDateTime("dd/mm/yyyy", prEvento.FDataAfastamento) +
                         " da empresa " + IntToStr(prEvento.GetCodigoEmpresa()) + ", colaborador " +
                         IntToStr(prEvento.GetCodigoColaborador()) + " não foi feita: " + e.Message);
    }
    AvisaExecutor(avisos);
}

// The pay events of the periods after a termination, whose calculations it deleted.
class TExclusaoFolhasPosterioresESocial : public IEvtExclusaoMirto {
public:
    std::string ExecuteFolhasPosteriores(int prCodEmp, int prCodCol, TDateTime prDataEvento) override {
        std::vector<std::string> avisos;
        std::string periodos;
        try {
            const std::vector<TEventoESocialExcluir> eventos =
                EventosESocialDoTrabalhador(prCodEmp, prCodCol, {11, 12, 13, 14}, "", AnoMesExecutor(prDataEvento));
            // The periods whose closing the government already has: their exclusions need the
            // periodic events reopened.
            std::set<int> vistos;
            for (const TEventoESocialExcluir& e : eventos) {
                if (e.Recibo.empty() || !vistos.insert(e.Ref).second) continue;
                TSQLMGRDoPool q;
                q->Open("select first 1 1 N from KRH_ESOCIAL_TARQUIVO where BDCODEMP = ? and BDCODTIPO = ? and BDREFARQ = ? "
                        "and coalesce(BDRECIBO, '') <> ''",
                        {Variant(prCodEmp), Variant(kTipoS1299Executor), Variant(e.Ref)});
                if (!q->IsEmpty())
                    periodos += (periodos.empty() ? "" : ", ") + ex::AnoMesDeNumero(e.Ref).substr(5, 2) + "/" +
                                ex::AnoMesDeNumero(e.Ref).substr(0, 4);
            }
            avisos = ExcluiEventosESocial(eventos);
        } catch (const Exception& e) {
            avisos.push_back("As exclusões (S-3000) dos períodos posteriores à rescisão da empresa " + IntToStr(prCodEmp) +
                             ", colaborador " + IntToStr(prCodCol) + " não foram feitas: " + e.Message);
        }
        AvisaExecutor(avisos);
        return periodos;
    }
};

// ---------------------------------------------------------------- admission and start of work

// The admission (S-2200) or start of work (S-2300) waiting in the pending list is built again from
// the data as they stand; one the government already received, or none waiting, stays as it is.
void AdmissaoExecutor(const TevtAdmissaoMirto& prEvento, bool) {
    const bool tsv = prEvento.ClassName() == "TevtTSVInicioMirto";
    const int emp = prEvento.GetCodigoEmpresa(), col = prEvento.GetCodigoColaborador();
    std::vector<std::string> avisos;
    try {
        std::vector<int> esperando;
        for (const TEventoESocialExcluir& e :
             EventosESocialDoTrabalhador(emp, col, {tsv ? kTipoS2300Executor : kTipoS2200Executor}, ""))
            if (e.Recibo.empty() && e.Status == 0) esperando.push_back(e.Codigo);
        if (esperando.empty()) return;
        TTelaEmpresaESocial tela(emp, prEvento.FDataEvento.Val > 0 ? prEvento.FDataEvento : Now(), col);
        std::unique_ptr<TESocial> ev;
        if (tsv) {
            auto* s = new TESocialS2600_mirto();
            ev.reset(s);
            s->FComponentTela = &tela.Tela;
        } else {
            auto* s = new TESocialS2200_mirto();
            ev.reset(s);
            s->FComponentTela = &tela.Tela;
        }
        ev->FCompetencia = tela.Tela.GetRef();
        ev->FDataEvento = tela.Tela.GetData();
        ev->CarregarDados();
        TClientDataSet* d = nullptr;
        ev->TrataDadosClientOrigem(d, ev->GetDataSetPrincipal());
        if (d && d->Active()) FiltraExecutor(d, "BDCODCOL", col);
        TRetornoEnvioESocial r = reErro;
        std::string msg;
        ev->EnviaArquivo(meGuardaParaEnvioPosterior, r, msg);
        bool guardou = false;
        for (const auto& g : ev->GetEventos()) guardou = guardou || (g.Erros.empty() && g.Assinado);
        if (!guardou) {
            avisos.push_back("O evento " + ev->GetSiglaEvento() + " da empresa " + IntToStr(emp) + ", colaborador " +
                             IntToStr(col) + " não foi gerado de novo e o anterior continua pendente: " +
                             MotivosExecutor(*ev, msg));
        } else {
            TSQLMGRDoPool q;
            for (int c : esperando) q->ExecSQL("delete from KRH_ESOCIAL_TARQUIVO where BDCODIGO = ?", {Variant(c)});
        }
    } catch (const Exception& e) {
        avisos.push_back("O evento de admissão da empresa " + IntToStr(emp) + ", colaborador " + IntToStr(col) +
                         " não foi gerado de novo: " + e.Message);
    }
    AvisaExecutor(avisos);
}

// ---------------------------------------------------------------- rubric table

// The first iniValid of a stored event's XML (yyyy-mm), empty when there is none.
std::string IniValidExecutor(const std::string& prXML) {
    if (prXML.empty()) return "";
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc(LeXMLSeguro(prXML), xmlFreeDoc);
    if (!doc) return "";
    std::vector<xmlNodePtr> pilha{xmlDocGetRootElement(doc.get())};
    while (!pilha.empty()) {
        xmlNodePtr n = pilha.back();
        pilha.pop_back();
        for (; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE) continue;
            if (xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>("iniValid")) == 0) {
                xmlChar* t = xmlNodeGetContent(n);
                std::string r = t ? reinterpret_cast<const char*>(t) : "";
                xmlFree(t);
                return Trim(r);
            }
            if (n->children) pilha.push_back(n->children);
        }
    }
    return "";
}

// S-1010 of one pay item: an inclusion from the change's month, or, for a rubric the government
// already has, a change of its period from that month on.
class TRubricaExecutor : public TeSocial_Verbas {
public:
    using TeSocial_Verbas::TeSocial_Verbas;
    std::string FIniValidAnterior;   // the rubric's period the government has (yyyy-mm)
    std::string FNovaValidade;       // the change's month (yyyy-mm)
    std::string dtIniValidade(TClientDataSet* prDados) override {
        return FIniValidAnterior.empty() ? TeSocial_Verbas::dtIniValidade(prDados) : FIniValidAnterior;
    }
    void novaValidade(_xmlNode* prPai, TClientDataSet*) override {
        if (FNovaValidade.empty() || FNovaValidade == FIniValidAnterior) return;
        ex::Texto(ex::Filho(prPai, "novaValidade"), "iniValid", FNovaValidade);
    }
};

// The employers that send eSocial (one company per CNPJ root), or the one asked for: code and CNPJ.
std::vector<std::pair<int, std::string>> EmpregadoresExecutor(int prCodEmp) {
    std::vector<std::pair<int, std::string>> empresas;
    std::set<std::string> raizes;
    TSQLMGRDoPool q;
    q->Open("select BDCODEMP, BDCNPJEMP from TEMPRESAS where BDEXPINIESOCIAL is not null and (? = 0 or BDCODEMP = ?) "
            "order by BDCODEMP",
            {Variant(prCodEmp), Variant(prCodEmp)});
    for (q->First(); !q->Eof(); q->Next()) {
        const std::string cnpj = q->FN("BDCNPJEMP").IsNull() ? "" : q->FN("BDCNPJEMP").AsString();
        const std::string raiz = ex::NumeroInscricaoEmpregador(cnpj);
        if (!raiz.empty() && raizes.insert(raiz).second) empresas.emplace_back(q->FN("BDCODEMP").AsInteger(), cnpj);
    }
    return empresas;
}

// The S-1010 of a pay item for one employer, valid from prData's month. The last S-1010 of the
// rubric the company stored decides its kind: one the government has makes this a change of its
// period; those waiting (built or not) are replaced. One that cannot be built waits in the pending
// list without its XML (BDREFARQ its month) and prAvisos says why.
void GeraS1010Executor(int prEmp, const std::string& prCnpj, int prCodVer, TDateTime prData,
                       std::vector<std::string>& prAvisos) {
    std::string anterior;
    std::vector<int> esperando;
    bool semXML = false;
    {
        TSQLMGRDoPool q;
        q->Open("select BDCODIGO, BDRECIBO, BDSTATUS, BDXML from KRH_ESOCIAL_TARQUIVO where BDCODEMP = ? and "
                "BDCODTIPO = ? and BDCHAVE = ? order by BDCODIGO",
                {Variant(prEmp), Variant(kTipoS1010Executor), Variant(IntToStr(prCodVer))});
        for (q->First(); !q->Eof(); q->Next()) {
            const bool enviado = !Trim(q->FN("BDRECIBO").AsString()).empty();
            const std::string ini = IniValidExecutor(q->FN("BDXML").IsNull() ? "" : q->FN("BDXML").AsString());
            if (enviado) {
                if (!ini.empty()) anterior = ini;
                esperando.clear();
                semXML = false;
            } else if (q->FN("BDSTATUS").IsNull() || q->FN("BDSTATUS").AsInteger() == 0) {
                esperando.push_back(q->FN("BDCODIGO").AsInteger());
                semXML = semXML || q->FN("BDXML").IsNull();
            }
        }
    }
    TTelaEmpresaESocial tela(prEmp, prData);
    TRubricaExecutor ev;
    ev.FComponentTela = &tela.Tela;
    ev.FCnpjCpfEmp = prCnpj;   // the rubric rows name no company
    ev.FCompetencia = tela.Tela.GetRef();
    ev.FDataEvento = prData;
    ev.FNovaValidade = ex::AnoMesDeNumero(ev.FCompetencia);
    ev.FIniValidAnterior = anterior;
    ev.FTipoRegistro = anterior.empty() ? treInclusao : treAlteracao;
    std::string motivo;
    bool guardou = false;
    try {
        ev.CarregarDados();
        FiltraExecutor(ev.FClientVerbas, "BDCODVER", prCodVer);
        if (ev.FClientVerbas->IsEmpty()) return;   // not a rubric of the table (no nature group)
        TRetornoEnvioESocial r = reErro;
        std::string msg;
        ev.EnviaArquivo(meGuardaParaEnvioPosterior, r, msg);
        TSQLMGRDoPool q;
        for (const auto& g : ev.GetEventos())
            if (g.Erros.empty() && g.Assinado) {
                guardou = true;
                // the rubric rows name no company: the stored event is the employer's
                q->ExecSQL("update KRH_ESOCIAL_TARQUIVO set BDCODEMP = ? where BDIDEVENTO = ?",
                           {Variant(prEmp), Variant(g.Id)});
            }
        if (guardou)
            for (int c : esperando) q->ExecSQL("delete from KRH_ESOCIAL_TARQUIVO where BDCODIGO = ?", {Variant(c)});
        else
            motivo = MotivosExecutor(ev, msg);
    } catch (const Exception& e) {
        motivo = e.Message;
    }
    if (guardou) return;
    if (!semXML) GuardaPendenteSemXMLESocial(prEmp, 0, 0, kTipoS1010Executor, ev.FCompetencia, IntToStr(prCodVer));
    prAvisos.push_back("O evento S-1010 da rubrica " + IntToStr(prCodVer) + " da empresa " + IntToStr(prEmp) +
                       " ficou pendente: " + motivo);
}

void RubricaExecutor(const TevtTabRubricaMirto& prEvento, bool prMostraMensagem) {
    if (prEvento.FCodVer <= 0 || prEvento.FDelete) return;
    const TDateTime data = prEvento.FDataEvento.Val > 0 ? prEvento.FDataEvento : Now();
    std::vector<std::string> avisos;
    try {
        for (const auto& [emp, cnpj] : EmpregadoresExecutor(0)) GeraS1010Executor(emp, cnpj, prEvento.FCodVer, data, avisos);
    } catch (const Exception& e) {
        avisos.push_back("O evento S-1010 da rubrica " + IntToStr(prEvento.FCodVer) + " não foi gerado: " + e.Message);
    }
    if (prMostraMensagem) AvisaExecutor(avisos);
}

// ---------------------------------------------------------------- establishment and tax allocation tables

// Whether an S-1005 or S-1020 of the cost centre (tpcc 0: the company's own establishment) is
// stored for the company or a branch of it by the month of prData: waiting, sent or received.
bool TabelaGuardadaExecutor(int prTipo, int prEmp, int prCentro, int prTpcc, TDateTime prData) {
    TSQLMGRDoPool q;
    const std::string sql =
        "select first 1 1 N from KRH_ESOCIAL_TARQUIVO A left join TEMPRESAS E on (E.BDCODEMP = A.BDCODEMP) "
        "where (E.BDCODEMP = ? or E.BDCODMATRIZ = ?) and A.BDCODTIPO = ? and A.BDREFARQ <= ? and "
        "A.BDSTATUS in (0, 1, 2) and ";
    if (prTpcc == 0)
        q->Open(sql + "A.BDCODTPCC is null and A.BDCODCENTRO is null",
                {Variant(prEmp), Variant(prEmp), Variant(prTipo), Variant(AnoMesExecutor(prData))});
    else
        q->Open(sql + "A.BDCODTPCC = ? and A.BDCODCENTRO = ?",
                {Variant(prEmp), Variant(prEmp), Variant(prTipo), Variant(AnoMesExecutor(prData)), Variant(prTpcc),
                 Variant(prCentro)});
    return !q->IsEmpty();
}

// The stored events name the cost centre they are about (none: the company's own establishment);
// no copy of them is written beside the program, as a screen's send does.
template <class TBase>
class TTabelaCentroExecutor : public TBase {
public:
    using TBase::TBase;
    int FCentro = 0, FTpcc = 0;
    void EnviaArquivo(TModoEnvioESocial prModo, TRetornoEnvioESocial& prResultado, std::string& prMensagem) override {
        TESocial::EnviaArquivo(prModo, prResultado, prMensagem);
    }
    void GeraArquivo() override {
        TBase::GeraArquivo();
        for (TEventoESocialGerado& e : this->FEventos) {
            e.CodTpcc = FTpcc;
            e.CodCentro = FCentro;
        }
    }
};

// S-1020 of the tax allocations of the company's cost-centre chart (the takers of services).
using TLotacaoExecutor = TTabelaCentroExecutor<TESocial_Lotacoes>;

// S-1005 of the company's establishments and works (cost centres of the chart) or, for no cost
// centre, of the company's own establishment.
class TEstabExecutor : public TTabelaCentroExecutor<TESocialS1060> {
public:
    using TTabelaCentroExecutor<TESocialS1060>::TTabelaCentroExecutor;
    void CarregarDados() override {
        TESocialS1060::CarregarDados();
        TComponentesTela* tela = ESocialTelaComEmpresa(*this);
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        ESocialDefineLote(*this, q.get());
        q->SetCompentencia(tela->GetRef());
        q->CommandText(FTpcc ? ESocialSqlEstabObras(*tela) : ESocialSqlEstabEmpresa(*tela));
        CopiaDadosTabelaMirto(q.get(), FClientEstab, true);
        FMirto = true;
    }
};

// The engine's answers while another connection holds the kind's row (or has just changed it).
constexpr intptr_t kTravaImpasseExecutor = 335544336, kTravaConflitoExecutor = 335544345,
                   kTravaAtualizacaoExecutor = 335544451;
constexpr int kTravaSegundosExecutor = 30;

// The table events whose stores lock their kind's row, in the one order every store takes them.
constexpr int kTiposTravadosExecutor[] = {kTipoS1005Executor, kTipoS1020Executor};

// Locks the rows of both table-event kinds (KRH_ESOCIAL_TTIPO_ARQ), S-1005 first, in the
// transaction of the thread's save unit, whichever of them the store is for: a save that asks for
// both kinds, in either order, takes its locks in the one order every other save takes them, so
// two saves never hold one lock each while waiting for the other's. A second connection that asks
// waits, retrying, until the first one's unit ends. False when one is still held after
// kTravaSegundosExecutor seconds.
bool TravaTabelasExecutor() {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(kTravaSegundosExecutor);
    for (;;) {
        try {
            TSQLMGRDoPool q;
            for (int tipo : kTiposTravadosExecutor)
                q->Open("select BDCODTIPO from KRH_ESOCIAL_TTIPO_ARQ where BDCODTIPO = ? with lock", {Variant(tipo)});
            return true;
        } catch (const EFBError& e) {
            if (!e.HasCode(kTravaImpasseExecutor) && !e.HasCode(kTravaConflitoExecutor) &&
                !e.HasCode(kTravaAtualizacaoExecutor))
                throw;
            if (std::chrono::steady_clock::now() >= limite) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
}

// Builds the table event of the cost centre the request names and stores it for a later send (or,
// prSomenteValida, only checks it); one stored already by the request's month is enough. Two
// connections may ask for the same event at once (two workers): the look for a stored one and the
// store share one transaction (a TGravacaoUnica) that first locks the kinds' rows, so the second
// waits for the first's commit and then finds its event. What could not be done goes to the
// request's inconsistency list, or to the user when it has none.
template <class TEvento>
void TabelaExecutor(const TevtTabMirtoBase& prPedido, int prTipo, const std::string& prDescricao,
                    const std::string& prSemCadastro, bool prSomenteValida) {
    const int emp = prPedido.FCodigoEmpresa, tpcc = prPedido.FCodTpcc;
    const int centro = tpcc ? prPedido.FCodCentroCusto : 0;
    const TDateTime data = prPedido.FDataEvento.Val > 0 ? prPedido.FDataEvento : Now();
    TEvento ev;
    std::string motivo;
    // The unit is confirmed on every path, a failure's included: what it holds is the lock and at
    // most the stored events (each stored whole by one statement), and a save that this request
    // joins is not undone by it.
    std::optional<TGravacaoUnica> unidade;
    try {
        // A first look without the lock spares it to the requests whose event is there.
        bool guardada = !prSomenteValida && TabelaGuardadaExecutor(prTipo, emp, centro, tpcc, data);
        if (!guardada && !prSomenteValida) {
            unidade.emplace();
            if (!TravaTabelasExecutor())
                motivo = "outra conexão está guardando um evento " + ev.GetSiglaEvento() + " há mais de " +
                         IntToStr(kTravaSegundosExecutor) + " segundos; peça de novo mais tarde.";
            else
                guardada = TabelaGuardadaExecutor(prTipo, emp, centro, tpcc, data);
        }
        if (!guardada && motivo.empty()) {
            TTelaEmpresaESocial tela(emp, data);
            ev.FComponentTela = &tela.Tela;
            ev.FCompetencia = tela.Tela.GetRef();
            ev.FDataEvento = data;
            ev.FCentro = centro;
            ev.FTpcc = tpcc;
            ev.CarregarDados();
            TClientDataSet* d = ev.GetDataSetPrincipal();
            if (d && d->Active()) FiltraExecutor(d, "BDCODIGO", tpcc);
            if (!d || !d->Active() || d->IsEmpty()) {
                motivo = prSemCadastro;
            } else if (prSomenteValida) {
                ev.GeraArquivo();
                if (!ev.ValidarTodosOsRegistros() || ev.FObjInconsistencias->CountErros() > 0)
                    motivo = MotivosExecutor(ev, "");
            } else {
                TRetornoEnvioESocial r = reErro;
                std::string msg;
                ev.EnviaArquivo(meGuardaParaEnvioPosterior, r, msg);
                if (r != reSucesso) motivo = MotivosExecutor(ev, msg);
            }
        }
    } catch (const Exception& e) {
        motivo = e.Message;
    }
    try {
        if (unidade) unidade->Confirma();
    } catch (const Exception& e) {
        if (motivo.empty()) motivo = e.Message;
    }
    if (motivo.empty()) return;
    const std::string aviso = "O evento " + ev.GetSiglaEvento() + " " + prDescricao +
                              (tpcc ? " " + IntToStr(tpcc) + " (centro de custo " + IntToStr(centro) + ")" : "") +
                              " da empresa " + IntToStr(emp) + " não foi gerado: " + motivo;
    if (prPedido.FInconformidade)
        prPedido.FInconformidade->Add_Erro(aviso, {"Evento: " + ev.GetSiglaEvento(), "Empresa: " + IntToStr(emp)});
    else
        AvisaExecutor({aviso});
}

class TEvtTabLotacaoExecutor : public TevtTabLotacaoMirto {
public:
    using TevtTabLotacaoMirto::TevtTabLotacaoMirto;
    void ExecuteTabela(bool prSomenteValida) override {
        TabelaExecutor<TLotacaoExecutor>(*this, kTipoS1020Executor, "da lotação tributária",
                                         "a lotação tributária não está cadastrada para a empresa nesta data.",
                                         prSomenteValida);
    }
};

class TEvtTabEstabExecutor : public TevtTabEstabMirto {
public:
    using TevtTabEstabMirto::TevtTabEstabMirto;
    void ExecuteTabela(bool prSomenteValida) override {
        TabelaExecutor<TEstabExecutor>(*this, kTipoS1005Executor, "do estabelecimento",
                                       "o estabelecimento não está cadastrado para a empresa nesta data.",
                                       prSomenteValida);
    }
};

const bool kESocialExecutoresRegistrados = RegistraPassoAberturaBanco(RegistraEventosESocial);

}  // namespace

void RegistraEventosESocial() {
    RegistraExecutorExclusaoESocial(ExcluiAfastamentoExecutor);
    RegistraEvtExclusaoMirto([](TComponent*) -> std::unique_ptr<IEvtExclusaoMirto> {
        return std::make_unique<TExclusaoFolhasPosterioresESocial>();
    });
    RegistraExecutorAdmissaoESocial(AdmissaoExecutor);
    RegistraEvtAfastTempMirto([](TComponent*) { return CriaEvtAfastTempESocial(); });
    RegistraExecutorTabRubrica(RubricaExecutor);
    TevtTabLotacaoMirto::Registra([](TComponent* prOwner) -> TevtTabLotacaoMirto* {
        return new TEvtTabLotacaoExecutor(prOwner);
    });
    TevtTabEstabMirto::Registra([](TComponent* prOwner) -> TevtTabEstabMirto* {
        return new TEvtTabEstabExecutor(prOwner);
    });
    RegistraTransmissaoESocialWeb();
}

std::vector<std::string> GeraEventosPendentesESocial(int prCodEmp) {
    std::vector<std::string> avisos = GeraExclusoesPendentesESocial(prCodEmp);
    try {
        for (const auto& [emp, cnpj] : EmpregadoresExecutor(prCodEmp)) {
            std::vector<std::pair<int, int>> rubricas;   // code, month
            {
                TSQLMGRDoPool q;
                q->Open("select BDCHAVE, BDREFARQ from KRH_ESOCIAL_TARQUIVO where BDCODEMP = ? and BDCODTIPO = ? and "
                        "BDXML is null and coalesce(BDSTATUS, 0) = 0 order by BDCODIGO",
                        {Variant(emp), Variant(kTipoS1010Executor)});
                for (q->First(); !q->Eof(); q->Next())
                    rubricas.emplace_back(StrToIntDef(Trim(q->FN("BDCHAVE").AsString()), 0), q->FN("BDREFARQ").AsInteger());
            }
            for (const auto& [codver, ref] : rubricas)
                if (codver > 0 && ref > 0) GeraS1010Executor(emp, cnpj, codver, EncodeDate(ref / 100, ref % 100, 1), avisos);
        }
    } catch (const Exception& e) {
        avisos.push_back("Os eventos S-1010 pendentes não foram gerados: " + e.Message);
    }
    return avisos;
}

}  // namespace ondrel
