#pragma once
// The durable queue of the uploads to the web product Kalvo (KRH_KALVO_FILA) and its sender.
// Upload classes write the bodies of a batch, with the statements that go with them, in one
// transaction; the sender then POSTs the pending bodies oldest first to the configured address
// plus the endpoint's file name. An answer 2xx marks the row sent; no answer (refused connection,
// time-out) or a 5xx leaves it pending and stops the round, so the order holds and the next send
// or ReenviaPendentes takes it up again; a 4xx marks it refused, keeps the answer, reports it and
// goes on. Nothing is lost while the service is down: a row leaves the pending state only on an
// answer of the service. Each row is claimed in the database (a row lock held until its status is
// written) for its send, so senders of several processes never post one row twice: a row another
// sender holds stops the round there.
#include <cstddef>
#include <string>
#include <vector>

namespace ondrel {

class TInconsistencias_QEV;

// Settings of the web product's address, given by the host. An empty address queues only.
struct TConfigKalvoSocial {
    std::string URL;                       // base address, e.g. "https://kalvo.example/api"
    std::string Token;                     // sent as "Authorization: Bearer" where the catalogue says so
    long TimeoutConexaoMs = 10000;
    long TimeoutTotalMs = 60000;
    std::size_t LimiteResposta = 1024u * 1024u;  // bytes of an answer read at most
    std::string ArquivoCA;                 // trusted CAs for HTTPS; empty: the system's store
};
void SetConfigKalvoSocial(const TConfigKalvoSocial& prConfig);
const TConfigKalvoSocial& GetConfigKalvoSocial();

// One body to queue.
struct TLinhaFilaKalvo {
    int CodigoTipo = 0;
    std::string Descricao;
    std::string Endpoint;
    int Operacao = 0;              // 0 record, 1 deletion
    std::string TipoEnvio = "0";   // send kind
    std::string Chave;             // queue key
    int CodEmp = 0;
    std::string Origem;
    std::string Filtro;
    std::string JSON;              // empty: none (a deletion without keys)
};

struct TResultadoEnvioKalvo {
    int Enviadas = 0;
    int Recusadas = 0;
    int Pendentes = 0;   // still pending after the round
    std::vector<std::string> Mensagens;   // refused rows and a stopped round, for the run's log
};

class TFilaKalvoSocial {
public:
    // Writes the rows and then the statements in one transaction: all of them or none (the
    // database's error passes to the caller).
    static void Grava(const std::vector<TLinhaFilaKalvo>& prLinhas, const std::vector<std::string>& prComandos = {});
    // Sends the pending bodies oldest first (see above). Without an address nothing is sent.
    // Messages of refused rows go to prInconsistencias when given. Never raises for an answer of
    // the service or a transport failure.
    static TResultadoEnvioKalvo EnviaPendentes(TInconsistencias_QEV* prInconsistencias = nullptr);
    // The same, for a caller that resends what an earlier run left (a service that was down, a
    // process that ended after its commit).
    static TResultadoEnvioKalvo ReenviaPendentes(TInconsistencias_QEV* prInconsistencias = nullptr) {
        return EnviaPendentes(prInconsistencias);
    }
    // An endpoint name is a plain file name: letters, digits, "_", ".", "-", not starting with a dot.
    static bool EndpointValido(const std::string& prEndpoint);
    // Statements of the last rounds, for the benchmarks: rows written and requests made.
    static long long RequisicoesFeitas();
};

}  // namespace ondrel
