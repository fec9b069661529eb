/*
 * Turns database rows into JSON bodies and places them in a send queue, for saving and for
 * deleting. GravaTabelaKalvoSocial opens the rows chosen by FFiltroSQL, maps the accepted ones
 * through ObjetoJSONLinha and gathers the bodies in a batch that goes to TFilaKalvoSocial in one
 * call. The current batch is held per thread, so a send started while another is running can add
 * to it. Deletion has two steps that must run in order: PreparaExclusaoFiltro while the rows still
 * exist, then ConfirmaExclusao. FDadosAtuais points to the open rows in both paths.
 */
#include "web/uClassKalvoSocial.h"

#include <algorithm>
#include <set>
#include <utility>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uConexao.h"
#include "framework/uEdits_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "web/uFilaKalvoSocial.h"
#include "web/uKalvoJSON.h"

namespace ondrel {

// The batch being built on this thread: the bodies and statements of one top-level send, which
// nested sends (FEnvioEmLote) join.
struct TClassKalvoSocial::TLote {
    std::vector<TLinhaFilaKalvo> Linhas;
    std::vector<std::string> Comandos;
    // Pairs of kind and record key already in the batch, which AdicionaAoLote and JaNoLote
    // consult.
    std::set<std::pair<int, std::string>> Chaves;
};

namespace {

// Points to a batch on the stack of GravaTabelaKalvoSocial, and is null when no save is running on
// this thread.
thread_local TClassKalvoSocial::TLote* gKalvoLoteAtual = nullptr;

TJSONKalvo KalvoValorJSON(const TField& prCampo) {
    if (prCampo.IsNull()) return nullptr;
    switch (prCampo.DataType()) {
        case ftSmallint:
        case ftInteger:
        case ftLargeint: return prCampo.AsLargeInt();
        case ftFloat:
        // Floating values pass through Currency as well, so they follow the same number format as
        // money.
        case ftCurrency: return KalvoMoedaJSON(prCampo.AsCurrency());
        case ftDate: return FormatDateTime("yyyy-mm-dd", prCampo.AsDateTime());
        // In these format strings nn stands for minutes, as mm is the month.
        case ftDateTime: return FormatDateTime("yyyy-mm-dd hh:nn:ss", prCampo.AsDateTime());
        case ftBoolean: return prCampo.AsBoolean();
        default: return prCampo.AsString();
    }
}

}  // namespace

// A whole amount becomes a JSON integer and the others a decimal number: 1500 goes as 1500, not
// 1500.0, and 1500.50 as 1500.5.
TJSONKalvo KalvoMoedaJSON(Currency prValor) {
    const std::string t = CurrToStrDot(prValor);
    if (t.find('.') == std::string::npos) return std::stoll(t);
    return std::stod(t);
}

// Writes on a single line. The replace handler swaps invalid UTF-8 bytes for the replacement
// character; the default handler would throw and stop the send.
std::string KalvoDump(const TJSONKalvo& prJSON) {
    return prJSON.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TClassKalvoSocial::TClassKalvoSocial(TComponent* AOwner, int prCodigoTipo, std::string prDescricao,
                                     std::string prEndpoint)
    : TComponent(AOwner),
      FCodigoTipo(prCodigoTipo),
      FDescricao(std::move(prDescricao)),
      FEndpoint(std::move(prEndpoint)) {}

TClassKalvoSocial::~TClassKalvoSocial() = default;

std::string TClassKalvoSocial::GetJSonName(TTypeNotifyKalvoSocial) const { return FEndpoint; }

std::string TClassKalvoSocial::GetTipoCodArqEnvio(TTypeNotifyKalvoSocial prTipo) const {
    return prTipo == tnkalvoExclusao ? "1" : "0";
}

void TClassKalvoSocial::AddErro(const std::string& prTexto) {
    FErros.push_back(prTexto);
    if (FInconsistencias) FInconsistencias->Add_Erro(prTexto);
}

// Parses without exceptions. A text that is not valid JSON makes the result false, even when both
// texts are identical.
bool TClassKalvoSocial::CompareJSonProperty(const std::string& prA, const std::string& prB) {
    const TJSONKalvo a = TJSONKalvo::parse(prA, nullptr, false), b = TJSONKalvo::parse(prB, nullptr, false);
    if (a.is_discarded() || b.is_discarded()) return false;
    // the same object whatever the order of its keys
    return nlohmann::json(a) == nlohmann::json(b);
}

std::string TClassKalvoSocial::GetSQLRegistros() const { return AplicaFiltroDatas(GetSQLEndpoint(), FFiltroSQL); }

std::string TClassKalvoSocial::AplicaFiltroDatas(std::string sql, const std::string& prFiltro) {
    // The filter is put in upper case first so that the column names below are found however they
    // were typed. A blank filter selects everything, which is why saving and deleting check
    // TemSelecao beforehand.
    const std::string filtro = Trim(prFiltro).empty() ? std::string("1 = 1") : UpperCase(prFiltro);
    // One filter serves queries on two date columns: CD.BDDATACOL >= X becomes CD.BDDATAHAUM >= X
    // under this marker, and the reverse happens under {FILTRO_COL}.
    sql = StringReplace(sql, "{FILTRO_HAUM}", StringReplace(filtro, "CD.BDDATACOL", "CD.BDDATAHAUM", {rfReplaceAll}),
                        {rfReplaceAll});
    sql = StringReplace(sql, "{FILTRO_COL}", StringReplace(filtro, "CD.BDDATAHAUM", "CD.BDDATACOL", {rfReplaceAll}),
                        {rfReplaceAll});
    return sql;
}

// Without a company edit the current filter stands; with one but no company chosen the result is
// empty.
std::string TClassKalvoSocial::FiltroEdits(const std::string& prCampoEmp,
                                           const std::vector<std::pair<bool, std::string>>& prNiveis) const {
    if (!FCodEmp) return FFiltroSQL;
    const std::string emp = FCodEmp->GetSQLMultiSelectString(prCampoEmp);
    if (emp.empty()) return "";
    std::string f = " " + emp;
    for (const auto& [informado, texto] : prNiveis) {
        // Levels depend on the ones before them, so the first blank level ends the filter: with
        // levels 1 and 3 filled and 2 blank, just level 1 is added. The texts are appended as they
        // are and must bring their own AND.
        if (!informado) break;
        f += texto;
    }
    return f;
}

int TClassKalvoSocial::LeCodigoMaximo(const std::string& prSQL, const char* prColuna) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    // A MAX over an empty table returns one row holding null, so both no row and null have to give
    // 0.
    return q->IsEmpty() || q->FN(prColuna).IsNull() ? 0 : q->FN(prColuna).AsInteger();
}

bool TClassKalvoSocial::EditInformado(const TEdit_Codigo_Search* prEdit) { return prEdit && prEdit->ValorInformado(); }

std::string TClassKalvoSocial::EditInteiro(const TEdit_Codigo_Search* prEdit) {
    return IntToStr(prEdit ? prEdit->ValorInteger() : 0);
}

// A zero date value counts as not filled in.
bool TClassKalvoSocial::DataInformada(const TEdit_Date_Padrao_QEV* prEdit) { return prEdit && prEdit->GetData().Val != 0; }

std::string TClassKalvoSocial::DataSQL(const TEdit_Date_Padrao_QEV* prEdit) {
    return QuotedStr(prEdit ? prEdit->GetData_Americano() : std::string());
}

// False whenever no batch is open on this thread.
bool TClassKalvoSocial::JaNoLote(int prCodigoTipo, const std::string& prChave) {
    return gKalvoLoteAtual && gKalvoLoteAtual->Chaves.count({prCodigoTipo, prChave}) > 0;
}

// Returns 0 for an endpoint that the catalogue does not list.
int TClassKalvoSocial::CodigoTipoCatalogo(const std::string& prEndpoint) {
    TSQLMGRDoPool q;
    q->CommandText("select BDCODTIPO from KRH_BASE_TLISTAJSONKALVO where BDNOMARQJSON = " + QuotedStr(prEndpoint), 0);
    return q->IsEmpty() ? 0 : q->FieldByName("BDCODTIPO").AsInteger();
}

// Runs the query again on each call and returns the manager's own dataset, not a copy.
TClientDataSet& TClassKalvoSocial::AbreRegistros() {
    TDAOFactory& mgr = GetMgrRegistros();
    mgr.CommandText(GetSQLRegistros(), 0);
    return *mgr.GetInstanceFactory();
}

// Zero means no company: no open rows, no BDCODEMP column or a null value. PreparaExclusaoFiltro
// relies on this to keep looking in later rows.
int TClassKalvoSocial::GetEmpresaLinha() {
    if (!FDadosAtuais) return 0;
    TField* f = FDadosAtuais->FindField("BDCODEMP");
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

// Each mapped column is offered first to the hook that supplies finished JSON, then to the one
// that supplies text, and otherwise goes with its database type. A column holding 12 is sent as
// the number 12 by default, but as the string "12" through the text hook. Deletion bodies take no
// extra keys.
std::string TClassKalvoSocial::ObjetoJSONLinha(TClientDataSet& prMgr, const std::vector<TCampoJSON>& prCampos,
                                               TTypeNotifyKalvoSocial prTipo) {
    TJSONKalvo o = TJSONKalvo::object();
    const std::vector<std::string> outros = prTipo == tnkalvoGravacao ? GetCamposOutros() : std::vector<std::string>{};
    const bool clienteNosOutros = std::find(outros.begin(), outros.end(), "clienteId") != outros.end();
    // When the extra keys include clienteId, it is written in their loop instead, at its place
    // among them.
    if (!clienteNosOutros) o["clienteId"] = WP_PERSONALIZACAO_CODIGO;
    for (const TCampoJSON& c : prCampos) {
        TField* f = prMgr.FindField(c.Coluna);
        std::string especial;
        if (NotifyEventKalvoSocialEspecialItem(c.Coluna, c.Chave, especial, prTipo)) {
            // The hook must return valid JSON, since this parse throws on anything else.
            o[c.Chave] = TJSONKalvo::parse(especial);
            continue;
        }
        std::string texto = f && !f->IsNull() ? f->AsString() : std::string("null");
        if (NotifyEventKalvoSocialItem(c.Coluna, c.Chave, texto, prTipo)) {
            // The text null is the hooks' way to ask for a JSON null, so it cannot be sent as a
            // string from here.
            if (texto == "null")
                o[c.Chave] = nullptr;
            else
                o[c.Chave] = texto;
        } else {
            // a mapped column the row lacks goes as null
            o[c.Chave] = f ? KalvoValorJSON(*f) : TJSONKalvo(nullptr);
        }
    }
    for (const std::string& chave : outros) {
        if (chave == "clienteId") {
            o[chave] = WP_PERSONALIZACAO_CODIGO;
            continue;
        }
        std::string texto;
        if (NotifyEventKalvoSocialOutrosValue(chave, texto, prTipo)) {
            o[chave] = TJSONKalvo::parse(texto);
        } else if (NotifyEventKalvoSocialOutros(chave, texto, prTipo)) {
            if (texto == "null")
                o[chave] = nullptr;
            else
                o[chave] = texto;
        } else {
            // An extra key that neither hook answers is still sent, as null.
            o[chave] = nullptr;
        }
    }
    return KalvoDump(o);
}

std::string TClassKalvoSocial::GetJSONRegistros(TDAOFactory& prMgr) {
    const std::vector<TCampoJSON> campos = GetCamposJSON();
    TJSONKalvo lista = TJSONKalvo::array();
    for (prMgr.First(); !prMgr.Eof(); prMgr.Next())
        lista.push_back(TJSONKalvo::parse(ObjetoJSONLinha(*prMgr.GetInstanceFactory(), campos, tnkalvoGravacao)));
    return KalvoDump(lista);
}

void TClassKalvoSocial::AdicionaAoLote(TLote& prLote, TLinhaFilaKalvo&& prLinha, bool prDependencia) {
    // a record another row needs, already in the batch under the same kind and key, goes once
    if (prDependencia && !prLinha.Chave.empty()) {
        if (!prLote.Chaves.emplace(prLinha.CodigoTipo, prLinha.Chave).second) return;
    } else if (!prLinha.Chave.empty()) {
        // Rows of the outer send are never dropped, but their keys are recorded so that a
        // dependency arriving later with the same key is.
        prLote.Chaves.emplace(prLinha.CodigoTipo, prLinha.Chave);
    }
    prLote.Linhas.push_back(std::move(prLinha));
}

// The callback captures a copy of the pointer instead of this, so this object may be gone by the
// time it runs; the inconsistency list must still exist.
void TClassKalvoSocial::EnviaAposGravacao() {
    // sending reads the committed queue: inside a save, once the save commits
    TInconsistencias_QEV* inconsistencias = FInconsistencias;
    TGravacaoUnica::AposConfirmar([inconsistencias] { TFilaKalvoSocial::EnviaPendentes(inconsistencias); });
}

bool TClassKalvoSocial::TemSelecao() const { return !Trim(FFiltroSQL).empty(); }

// Returns the number of rows accepted, not of bodies queued. A nested call adds its rows and
// statements to the outer batch and leaves storing and sending to the outer call.
int TClassKalvoSocial::GravaTabelaKalvoSocial() {
    if (!TemSelecao()) return 0;
    TClientDataSet& mgr = AbreRegistros();
    FDadosAtuais = &mgr;
    if (mgr.IsEmpty()) return 0;
    // Without FEnvioEmLote a send started inside another one builds and stores a batch of its own.
    const bool aninhado = FEnvioEmLote && gKalvoLoteAtual;
    TLote proprio;
    TLote& lote = aninhado ? *gKalvoLoteAtual : proprio;
    TLote* anterior = gKalvoLoteAtual;
    gKalvoLoteAtual = &lote;
    int n = 0;
    try {
        const std::vector<TCampoJSON> campos = GetCamposJSON();
        auto nova = [&](const std::string& prJSON, const std::string& prChave, int prEmp) {
            TLinhaFilaKalvo l;
            l.CodigoTipo = FCodigoTipo;
            l.Descricao = FDescricao;
            l.Endpoint = GetJSonName(tnkalvoGravacao);
            l.Operacao = 0;
            l.TipoEnvio = GetTipoCodArqEnvio(tnkalvoGravacao);
            l.Chave = prChave;
            l.CodEmp = prEmp;
            l.Origem = FOrigem;
            l.Filtro = UpperCase(FFiltroSQL);
            l.JSON = prJSON;
            AdicionaAoLote(lote, std::move(l), aninhado);
        };
        TJSONKalvo grupo = TJSONKalvo::array();
        std::string chaveGrupo;
        int empGrupo = 0;
        // A list body carries the key and company of its first row. With FAgrupadorJSONs at 2,
        // five rows give bodies of 2, 2 and 1; at zero they all go in one body, closed after the
        // loop.
        auto fechaGrupo = [&] {
            if (grupo.empty()) return;
            nova(KalvoDump(grupo), chaveGrupo, empGrupo);
            grupo = TJSONKalvo::array();
        };
        for (mgr.First(); !mgr.Eof(); mgr.Next()) {
            if (!VerificaInconsistencias(tnkalvoGravacao)) continue;
            // Rows that a nested send adds during this hook enter the batch ahead of the current
            // one, so a record it depends on is queued first.
            OnBeforeExecuteGravacaoRegistro();
            const std::string obj = ObjetoJSONLinha(mgr, campos, tnkalvoGravacao);
            const std::string chave = GetChaveIndArq();
            const int emp = GetEmpresaLinha();
            if (FGerarComoLista) {
                if (grupo.empty()) {
                    chaveGrupo = chave;
                    empGrupo = emp;
                }
                grupo.push_back(TJSONKalvo::parse(obj));
                if (FAgrupadorJSONs > 0 && int(grupo.size()) >= FAgrupadorJSONs) fechaGrupo();
            } else {
                nova(obj, chave, emp);
            }
            OnAfterExecuteGravacaoRegistro();
            ++n;
        }
        fechaGrupo();
        // The statements go in the same Grava call as the rows they belong to.
        for (const std::string& s : FListaGravaCadastro) lote.Comandos.push_back(s);
        if (!aninhado) TFilaKalvoSocial::Grava(lote.Linhas, lote.Comandos);
    } catch (...) {
        // Must be restored on failure too, or the pointer would refer to a batch whose stack frame
        // has ended.
        gKalvoLoteAtual = anterior;
        throw;
    }
    gKalvoLoteAtual = anterior;
    FListaGravaCadastro.clear();
    if (!aninhado && n > 0 && FEnvioImediato) EnviaAposGravacao();
    return n;
}

void TClassKalvoSocial::ExcluiTabelaKalvoSocialFiltro() {
    PreparaExclusaoFiltro();
    ConfirmaExclusao();
}

// Leaves the queue row in FExclusaoPreparada and stores nothing yet. The reset comes first so that
// a blank selection cannot leave an earlier deletion waiting to be confirmed.
void TClassKalvoSocial::PreparaExclusaoFiltro() {
    FExclusaoPreparada.reset();
    if (!TemSelecao()) return;
    auto l = std::make_unique<TLinhaFilaKalvo>();
    l->CodigoTipo = FCodigoTipo;
    l->Descricao = FDescricao;
    l->Endpoint = GetJSonName(tnkalvoExclusao);
    l->Operacao = 1;
    l->TipoEnvio = GetTipoCodArqEnvio(tnkalvoExclusao);
    l->Origem = FOrigem;
    l->Filtro = UpperCase(FFiltroSQL);
    // The rows are read now, before the local rows go: the queue row names the first one's key and
    // company (as a body of several rows does when saved), and a kind with deletion keys sends
    // them; a kind without keys sends nothing, so that what the web product receives is unchanged.
    const std::vector<TCampoJSON> chaves = GetCamposExclusao();
    TClientDataSet& mgr = AbreRegistros();
    FDadosAtuais = &mgr;
    // With deletion keys and no rows there is nothing to delete, and ConfirmaExclusao will do
    // nothing. A kind without keys still gets its queue row, with no body.
    if (mgr.IsEmpty() && !chaves.empty()) return;
    TJSONKalvo lista = TJSONKalvo::array();
    for (mgr.First(); !mgr.Eof(); mgr.Next()) {
        // Key and company are filled separately, each from the first row that has one, so they may
        // come from different rows.
        if (l->Chave.empty()) l->Chave = GetChaveIndArq();
        if (l->CodEmp == 0) l->CodEmp = GetEmpresaLinha();
        if (chaves.empty()) {
            if (l->CodEmp != 0) break;   // key and company named, nothing to send
            continue;
        }
        lista.push_back(TJSONKalvo::parse(ObjetoJSONLinha(mgr, chaves, tnkalvoExclusao)));
        OnLeExclusaoRegistro();
    }
    if (!chaves.empty()) l->JSON = KalvoDump(lista);
    FExclusaoPreparada = std::move(l);
}

// Taking the prepared row out empties the field, so a second call does nothing. If Grava throws,
// the row is gone as well and the deletion has to be prepared again.
void TClassKalvoSocial::ConfirmaExclusao() {
    if (!FExclusaoPreparada) return;
    const std::unique_ptr<TLinhaFilaKalvo> l = std::move(FExclusaoPreparada);
    TFilaKalvoSocial::Grava({*l});
    // A deletion without a body is recorded in the queue but starts no sending.
    if (FEnvioImediato && !l->JSON.empty()) EnviaAposGravacao();
    OnAfterExecuteExclusaoRegistro();
}

}  // namespace ondrel
