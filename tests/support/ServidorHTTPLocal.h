#pragma once
// A small HTTP/1.1 server on 127.0.0.1 that tests start to speak to outside services for real.
// It records every request (method, path, headers, body) and answers from a script of replies,
// one per request, the last repeated. With TLS it presents its own certificate and, when given a
// CA, requires the client to present a certificate issued by it. One connection at a time; every
// answer closes its connection.
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ondrel::teste {

struct TRequisicaoRecebida {
    std::string Metodo;
    std::string Caminho;
    std::map<std::string, std::string> Cabecalhos;   // names in lower case
    std::string Corpo;
    std::string CertificadoCliente;                   // subject of the client's certificate (TLS)
};

struct TRespostaRoteiro {
    int Status = 200;
    std::string Corpo;
    std::string ContentType = "text/plain; charset=utf-8";
    std::chrono::milliseconds Atraso{0};   // waits before answering
    bool Fecha = false;                    // closes the connection without answering
};

struct TConfigTLSServidor {
    std::string Certificado;   // PEM certificate of the server
    std::string Chave;         // its PEM key
    std::string CAClientes;    // PEM CA the client's certificate must come from; empty: none asked
};

class TServidorHTTPLocal {
public:
    // Plain HTTP.
    TServidorHTTPLocal();
    // HTTPS.
    explicit TServidorHTTPLocal(const TConfigTLSServidor& prTLS);
    ~TServidorHTTPLocal();
    TServidorHTTPLocal(const TServidorHTTPLocal&) = delete;
    TServidorHTTPLocal& operator=(const TServidorHTTPLocal&) = delete;

    int Porta() const { return FPorta; }
    // "http://127.0.0.1:<port>" or "https://localhost:<port>" (the name the test certificate carries).
    std::string URL(const std::string& prCaminho = "/") const;

    void Roteiro(std::vector<TRespostaRoteiro> prRespostas);
    std::vector<TRequisicaoRecebida> Recebidas() const;
    // Connections that ended without a complete request (a refused TLS handshake, say).
    int Recusadas() const { return FRecusadas; }

private:
    void Inicia();
    void Laco();
    void Atende(int prSocket);

    TConfigTLSServidor FTLS;
    bool FUsaTLS = false;
    void* FCtx = nullptr;    // SSL_CTX
    int FSocket = -1;
    int FPorta = 0;
    std::atomic<bool> FParar{false};
    std::atomic<int> FRecusadas{0};
    std::thread FThread;
    mutable std::mutex FMutex;
    std::vector<TRespostaRoteiro> FRoteiro{TRespostaRoteiro{}};
    std::vector<TRequisicaoRecebida> FRecebidas;
};

// Makes, with the openssl command, a CA and a server certificate for "localhost" and a client
// certificate (PEM and PKCS#12 with the given password), all issued by that CA, in a new folder.
struct TCertificadosTeste {
    std::string Pasta;
    std::string CA, CAChave;
    std::string Servidor, ServidorChave;
    std::string Cliente, ClienteChave, ClienteP12;
    std::string Senha;
    bool Pronto = false;
    explicit TCertificadosTeste(const std::string& prSenha = "segredo-teste");
    ~TCertificadosTeste();
};

}  // namespace ondrel::teste
