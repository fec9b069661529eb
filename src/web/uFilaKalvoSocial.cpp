#include "web/uFilaKalvoSocial.h"

#include <atomic>
#include <cctype>
#include <map>
#include <mutex>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uConexao.h"
#include "framework/uHTTPComCertificado.h"
#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

namespace {

std::mutex gFilaKalvoTrava;
TConfigKalvoSocial gFilaKalvoConfig;
std::atomic<long long> gFilaKalvoRequisicoes{0};

// The queue is written and updated on a connection of its own, so that its transaction holds the
// batch alone and never commits a caller's open work.
TFBConnection& FilaKalvoConexao() {
    static const std::string kModulo = "dmKalvoSocialFila";
    const TFBConnectionParams& p = DefaultDataModule().Params();
    if (!HasDataModule(kModulo) || GetDataModule(kModulo).Params().Database != p.Database)
        RegisterDataModule(kModulo, p);
    return GetDataModule(kModulo).Connection();
}

// The catalogue's endpoint file name and token flag of each kind, read once per round.
struct TFilaKalvoCatalogo {
    std::string NomeArquivo;
    bool AddToken = false;
};

std::map<int, TFilaKalvoCatalogo> FilaKalvoLeCatalogo(TFBConnection& c) {
    std::map<int, TFilaKalvoCatalogo> r;
    TClientDataSet ds;
    c.Query("select BDCODTIPO, BDNOMARQJSON, BDADDTOKEN from KRH_BASE_TLISTAJSONKALVO order by BDCODKALVO", {}, ds);
    for (ds.First(); !ds.Eof(); ds.Next()) {
        if (ds.FieldByName("BDCODTIPO").IsNull()) continue;
        const int tipo = ds.FieldByName("BDCODTIPO").AsInteger();
        if (r.count(tipo)) continue;
        r[tipo] = TFilaKalvoCatalogo{Trim(ds.FieldByName("BDNOMARQJSON").AsString()),
                                     UpperCase(Trim(ds.FieldByName("BDADDTOKEN").AsString())) == "TRUE"};
    }
    return r;
}

// The first characters of an answer, for the row and the log.
std::string FilaKalvoResumo(const std::string& prTexto) {
    return prTexto.size() > 2000 ? prTexto.substr(0, 2000) : prTexto;
}

}  // namespace

void SetConfigKalvoSocial(const TConfigKalvoSocial& prConfig) {
    std::lock_guard<std::mutex> l(gFilaKalvoTrava);
    gFilaKalvoConfig = prConfig;
}

const TConfigKalvoSocial& GetConfigKalvoSocial() { return gFilaKalvoConfig; }

bool TFilaKalvoSocial::EndpointValido(const std::string& prEndpoint) {
    if (prEndpoint.empty() || prEndpoint.size() > 200 || prEndpoint[0] == '.') return false;
    for (unsigned char ch : prEndpoint)
        if (!std::isalnum(ch) && ch != '_' && ch != '.' && ch != '-') return false;
    return true;
}

long long TFilaKalvoSocial::RequisicoesFeitas() { return gFilaKalvoRequisicoes.load(); }

void TFilaKalvoSocial::Grava(const std::vector<TLinhaFilaKalvo>& prLinhas, const std::vector<std::string>& prComandos) {
    if (prLinhas.empty() && prComandos.empty()) return;
    // Inside a save's unit the rows go in with the save (the module answers with the save's
    // connection, whose commit waits for the save's); else in a transaction of their own.
    TFBConnection& c = FilaKalvoConexao();
    if (!TGravacaoUnica::Ativa() && c.InTransaction()) c.Rollback();
    c.StartTransaction();
    try {
        for (const TLinhaFilaKalvo& l : prLinhas)
            c.Execute("insert into KRH_KALVO_FILA (BDCODFILA, BDCODTIPO, BDDESCRICAO, BDENDPOINT, BDOPERACAO, BDORIGEM, "
                      "BDFILTRO, BDJSON, BDSTATUS, BDTIPOENVIO, BDCHAVE, BDCODEMP, BDTENTATIVAS) values "
                      "(gen_id(GEN_KRH_KALVO_FILA, 1), ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, 0)",
                      {Variant(l.CodigoTipo), Variant(l.Descricao), Variant(l.Endpoint), Variant(l.Operacao),
                       Variant(l.Origem), Variant(l.Filtro), l.JSON.empty() ? Null() : Variant(l.JSON),
                       Variant(l.TipoEnvio), l.Chave.empty() ? Null() : Variant(l.Chave),
                       l.CodEmp > 0 ? Variant(l.CodEmp) : Null()});
        for (const std::string& s : prComandos) {
            // a statement written as a line of a script may end with its terminator
            std::string t = TrimRight(s);
            while (!t.empty() && t.back() == ';') t = TrimRight(t.substr(0, t.size() - 1));
            if (!t.empty()) c.Execute(t);
        }
        c.Commit();
    } catch (...) {
        if (c.InTransaction()) c.Rollback();
        throw;
    }
}

TResultadoEnvioKalvo TFilaKalvoSocial::EnviaPendentes(TInconsistencias_QEV* prInconsistencias) {
    TResultadoEnvioKalvo r;
    TConfigKalvoSocial cfg;
    {
        std::lock_guard<std::mutex> l(gFilaKalvoTrava);
        cfg = gFilaKalvoConfig;
    }
    TFBConnection& c = FilaKalvoConexao();
    auto conta = [&] {
        Variant v = c.QueryValue("select count(*) from KRH_KALVO_FILA where BDSTATUS = 0 and BDJSON is not null");
        if (c.InTransaction()) c.Commit();
        return v.IsNull() ? 0 : int(v.AsInt64());
    };
    auto avisa = [&](const std::string& prTexto, bool prErro) {
        r.Mensagens.push_back(prTexto);
        if (!prInconsistencias) return;
        if (prErro)
            prInconsistencias->Add_Erro(prTexto);
        else
            prInconsistencias->Add_Atencao(prTexto);
    };
    if (Trim(cfg.URL).empty()) {
        r.Pendentes = conta();
        return r;
    }
    // One round at a time in the process: two rounds would send the same rows twice.
    static std::mutex rodada;
    std::lock_guard<std::mutex> trava(rodada);
    std::map<int, TFilaKalvoCatalogo> catalogo = FilaKalvoLeCatalogo(c);
    TClientDataSet ds;
    c.Query("select BDCODFILA, BDCODTIPO, BDDESCRICAO, BDENDPOINT, BDOPERACAO, BDTIPOENVIO, BDJSON from KRH_KALVO_FILA "
            "where BDSTATUS = 0 and BDJSON is not null order by BDCODFILA",
            {}, ds);
    if (c.InTransaction()) c.Commit();
    TConfigHTTPS https;
    https.TimeoutConexaoMs = cfg.TimeoutConexaoMs;
    https.TimeoutTotalMs = cfg.TimeoutTotalMs;
    https.LimiteResposta = cfg.LimiteResposta;
    https.ArquivoCA = cfg.ArquivoCA;
    THTTPComCertificadoBase http(https);
    std::string base = Trim(cfg.URL);
    while (!base.empty() && base.back() == '/') base.pop_back();
    // in the transaction that claimed the row, when there is one
    auto marca = [&](int64_t prFila, int prStatus, long prHttp, const std::string& prResposta) {
        c.StartTransaction();
        c.Execute("update KRH_KALVO_FILA set BDSTATUS = ?, BDTENTATIVAS = coalesce(BDTENTATIVAS, 0) + 1, "
                  "BDSTATUSHTTP = ?, BDRESPOSTA = ?, BDDATAENVIO = current_timestamp where BDCODFILA = ?",
                  {Variant(prStatus), Variant(int(prHttp)), Variant(FilaKalvoResumo(prResposta)), Variant(prFila)});
        c.Commit();
    };
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const int64_t fila = ds.FieldByName("BDCODFILA").AsInt64();
        const int tipo = ds.FieldByName("BDCODTIPO").AsInteger();
        const int operacao = ds.FieldByName("BDOPERACAO").AsInteger();
        const std::string descricao = ds.FieldByName("BDDESCRICAO").AsString();
        auto cat = catalogo.find(tipo);
        std::string endpoint = Trim(ds.FieldByName("BDENDPOINT").AsString());
        if (operacao == 0 && cat != catalogo.end() && !cat->second.NomeArquivo.empty()) endpoint = cat->second.NomeArquivo;
        if (!EndpointValido(endpoint)) {
            marca(fila, 3, 0, "Endpoint inválido");
            ++r.Recusadas;
            avisa("[" + descricao + "] Endpoint inválido: registro não enviado para o KALVO Social", true);
            continue;
        }
        std::string tipoEnvio = Trim(ds.FieldByName("BDTIPOENVIO").AsString());
        if (tipoEnvio.empty()) tipoEnvio = operacao == 1 ? "1" : "0";
        std::vector<std::pair<std::string, std::string>> cab{{"Content-Type", "application/json; charset=utf-8"},
                                                             {"X-Tipo-Arquivo", IntToStr(tipo)},
                                                             {"X-Tipo-Envio", tipoEnvio}};
        if (cat != catalogo.end() && cat->second.AddToken && !cfg.Token.empty())
            cab.emplace_back("Authorization", "Bearer " + cfg.Token);
        // The row is claimed in the database for its send: its lock is held until its status is
        // written (or the process ends), so a sender of another process neither posts it again nor
        // passes it (the order holds); one sent meanwhile is passed.
        bool livre = false, presa = false;
        try {
            c.StartTransaction();
            const Variant st =
                c.QueryValue("select BDSTATUS from KRH_KALVO_FILA where BDCODFILA = ? with lock", {Variant(fila)});
            livre = !st.IsNull() && st.AsInt64() == 0;
        } catch (const std::exception&) {
            presa = true;
        }
        if (!livre) {
            if (c.InTransaction()) c.Rollback();
            if (!presa) continue;
            avisa("[" + descricao + "] Registro sendo enviado ao KALVO Social por outro processo: o envio continua nele",
                  false);
            break;
        }
        ++gFilaKalvoRequisicoes;
        const THTTPResposta resp = http.Post(base + "/" + endpoint, ds.FieldByName("BDJSON").AsString(), cab);
        if (resp.Ok()) {
            marca(fila, 2, resp.Status, resp.Corpo);
            ++r.Enviadas;
        } else if (resp.Status >= 400 && resp.Status < 500) {
            marca(fila, 3, resp.Status, resp.Corpo);
            ++r.Recusadas;
            avisa("[" + descricao + "] O KALVO Social recusou o registro (HTTP " + IntToStr(int(resp.Status)) +
                      "): " + FilaKalvoResumo(resp.Corpo),
                  true);
        } else {
            // the service is down or failing: the row stays pending and the round stops here
            marca(fila, 0, resp.Status, resp.FalhaTransporte() ? resp.Erro : resp.Corpo);
            avisa("[" + descricao + "] Envio ao KALVO Social não concluído (" +
                      (resp.FalhaTransporte() ? resp.Erro : "HTTP " + IntToStr(int(resp.Status))) +
                      "): o registro continua na fila para reenvio",
                  false);
            break;
        }
    }
    r.Pendentes = conta();
    return r;
}

}  // namespace ondrel
