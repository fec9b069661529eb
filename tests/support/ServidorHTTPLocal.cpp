/*
 * Runs an HTTP or HTTPS server on loopback inside the test process, so a test can drive a real
 * client against scripted answers and then inspect what it sent. The constructor opens the socket
 * and starts one thread, which accepts a connection, reads one request, records it, answers from
 * the script and closes. The test and that thread share the script and the recorded requests under
 * FMutex. A separate class makes, with the openssl program, the throwaway CA, server and client
 * certificates that TLS tests need.
 */
#include "support/ServidorHTTPLocal.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace ondrel::teste {

namespace {

// One connection read and written the same way with or without TLS; a null Ssl means the plain
// socket. It owns neither handle: Atende frees Ssl and Laco closes the socket.
struct TCanal {
    int Socket;
    SSL* Ssl = nullptr;
    int Le(char* b, int n) { return Ssl ? SSL_read(Ssl, b, n) : int(::recv(Socket, b, size_t(n), 0)); }
    void Escreve(const std::string& s) {
        size_t feito = 0;
        while (feito < s.size()) {
            // Either call may take only part of the text, hence the loop. MSG_NOSIGNAL makes a
            // plain send to a client that has gone return an error instead of raising SIGPIPE,
            // which would end the test process.
            int n = Ssl ? SSL_write(Ssl, s.data() + feito, int(s.size() - feito))
                        : int(::send(Socket, s.data() + feito, s.size() - feito, MSG_NOSIGNAL));
            if (n <= 0) return;
            feito += size_t(n);
        }
    }
};

std::string Minusculas(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Razao(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

}  // namespace

TServidorHTTPLocal::TServidorHTTPLocal() { Inicia(); }

// The context must be complete before Inicia, whose thread uses it for every connection.
TServidorHTTPLocal::TServidorHTTPLocal(const TConfigTLSServidor& prTLS) : FTLS(prTLS), FUsaTLS(true) {
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx) throw std::runtime_error("SSL_CTX_new");
    if (SSL_CTX_use_certificate_chain_file(ctx, FTLS.Certificado.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx, FTLS.Chave.c_str(), SSL_FILETYPE_PEM) != 1) {
        SSL_CTX_free(ctx);
        throw std::runtime_error("certificado do servidor de teste ilegível");
    }
    // With a CA for clients the handshake demands a certificate signed by it; without one the
    // server requests none and CertificadoCliente is not filled in.
    if (!FTLS.CAClientes.empty()) {
        SSL_CTX_load_verify_locations(ctx, FTLS.CAClientes.c_str(), nullptr);
        SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    }
    FCtx = ctx;
    Inicia();
}

TServidorHTTPLocal::~TServidorHTTPLocal() {
    FParar = true;
    // The thread uses both the socket and the context, so it must have ended before either is
    // released.
    if (FThread.joinable()) FThread.join();
    if (FSocket >= 0) ::close(FSocket);
    if (FCtx) SSL_CTX_free(static_cast<SSL_CTX*>(FCtx));
}

void TServidorHTTPLocal::Inicia() {
    FSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    int um = 1;
    ::setsockopt(FSocket, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free one, read back below with getsockname, so parallel runs
    // do not collide.
    a.sin_port = 0;
    if (::bind(FSocket, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(FSocket, 16) != 0)
        throw std::runtime_error("servidor de teste: porta indisponível");
    socklen_t l = sizeof a;
    ::getsockname(FSocket, reinterpret_cast<sockaddr*>(&a), &l);
    FPorta = ntohs(a.sin_port);
    FThread = std::thread([this] { Laco(); });
}

std::string TServidorHTTPLocal::URL(const std::string& prCaminho) const {
    return (FUsaTLS ? "https://localhost:" : "http://127.0.0.1:") + std::to_string(FPorta) + prCaminho;
}

void TServidorHTTPLocal::Roteiro(std::vector<TRespostaRoteiro> prRespostas) {
    std::lock_guard<std::mutex> g(FMutex);
    // The script is never left empty, because Atende computes size() - 1. Setting it does not
    // restart the count: after two recorded requests, a new script of three starts at its third
    // answer.
    FRoteiro = prRespostas.empty() ? std::vector<TRespostaRoteiro>{TRespostaRoteiro{}} : std::move(prRespostas);
}

std::vector<TRequisicaoRecebida> TServidorHTTPLocal::Recebidas() const {
    std::lock_guard<std::mutex> g(FMutex);
    return FRecebidas;
}

void TServidorHTTPLocal::Laco() {
    while (!FParar) {
        pollfd p{FSocket, POLLIN, 0};
        // Waits at most 50 ms at a time so that FParar is noticed even when no client connects.
        // Connections are served one by one, so a delayed answer also holds up the next client.
        if (::poll(&p, 1, 50) <= 0) continue;
        int s = ::accept(FSocket, nullptr, nullptr);
        if (s < 0) continue;
        Atende(s);
        ::close(s);
    }
}

void TServidorHTTPLocal::Atende(int prSocket) {
    // Each read gives up after five seconds, so a silent client cannot block the thread, and with
    // it the destructor's join, for good.
    timeval tv{5, 0};
    ::setsockopt(prSocket, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    TCanal canal{prSocket};
    TRequisicaoRecebida req;
    if (FUsaTLS) {
        canal.Ssl = SSL_new(static_cast<SSL_CTX*>(FCtx));
        SSL_set_fd(canal.Ssl, prSocket);
        if (SSL_accept(canal.Ssl) != 1) {
            ERR_clear_error();
            SSL_free(canal.Ssl);
            ++FRecusadas;
            return;
        }
        if (X509* cert = SSL_get_peer_certificate(canal.Ssl)) {
            char nome[256] = {0};
            // Gives the subject in slash form, such as "/CN=Empregador de Teste".
            X509_NAME_oneline(X509_get_subject_name(cert), nome, sizeof nome - 1);
            req.CertificadoCliente = nome;
            X509_free(cert);
        }
    }
    std::string dados;
    char buf[16384];
    size_t fimCab = std::string::npos;
    // The last read may already bring part of the body, which stays in dados after the blank line.
    while ((fimCab = dados.find("\r\n\r\n")) == std::string::npos) {
        int n = canal.Le(buf, sizeof buf);
        if (n <= 0) break;
        dados.append(buf, size_t(n));
    }
    bool completo = false;
    if (fimCab != std::string::npos) {
        std::string cab = dados.substr(0, fimCab);
        size_t pos = cab.find("\r\n");
        std::string primeira = cab.substr(0, pos);
        // For "POST /lote HTTP/1.1" the spaces are at 4 and 10, giving "POST" and the five
        // characters "/lote".
        size_t e1 = primeira.find(' '), e2 = primeira.rfind(' ');
        req.Metodo = primeira.substr(0, e1);
        req.Caminho = primeira.substr(e1 + 1, e2 - e1 - 1);
        // pos stands on the CR LF before each header line, hence the + 2; a request without
        // headers skips the loop.
        while (pos != std::string::npos && pos < cab.size()) {
            size_t prox = cab.find("\r\n", pos + 2);
            std::string linha = cab.substr(pos + 2, prox == std::string::npos ? std::string::npos : prox - pos - 2);
            size_t dp = linha.find(':');
            if (dp != std::string::npos) {
                std::string v = linha.substr(dp + 1);
                v.erase(0, v.find_first_not_of(' '));
                req.Cabecalhos[Minusculas(linha.substr(0, dp))] = v;
            }
            pos = prox;
        }
        size_t tamanho = 0;
        if (auto it = req.Cabecalhos.find("content-length"); it != req.Cabecalhos.end())
            tamanho = size_t(std::strtoul(it->second.c_str(), nullptr, 10));
        req.Corpo = dados.substr(fimCab + 4);
        while (req.Corpo.size() < tamanho) {
            int n = canal.Le(buf, sizeof buf);
            if (n <= 0) break;
            req.Corpo.append(buf, size_t(n));
        }
        completo = req.Corpo.size() >= tamanho;
    }
    // A request cut short is counted but not recorded, so it uses up no scripted answer.
    if (!completo) {
        ++FRecusadas;
    } else {
        TRespostaRoteiro r;
        {
            std::lock_guard<std::mutex> g(FMutex);
            // Past the end the last answer repeats: with two answers, the third request gets
            // min(2, 1) = 1. The index is taken before the request is recorded, and recording
            // precedes the answer, so a client that has its reply finds its request in Recebidas.
            size_t i = std::min(FRecebidas.size(), FRoteiro.size() - 1);
            r = FRoteiro[i];
            FRecebidas.push_back(req);
        }
        // Sleeps outside the lock, leaving Recebidas and Roteiro free meanwhile.
        if (r.Atraso.count() > 0) std::this_thread::sleep_for(r.Atraso);
        if (!r.Fecha) {
            canal.Escreve("HTTP/1.1 " + std::to_string(r.Status) + " " + Razao(r.Status) + "\r\nContent-Type: " +
                          r.ContentType + "\r\nContent-Length: " + std::to_string(r.Corpo.size()) +
                          "\r\nConnection: close\r\n\r\n" + r.Corpo);
        }
    }
    if (canal.Ssl) {
        SSL_shutdown(canal.Ssl);
        SSL_free(canal.Ssl);
    }
}

namespace {
bool Roda(const std::string& cmd) { return std::system((cmd + " >/dev/null 2>&1").c_str()) == 0; }
}  // namespace

TCertificadosTeste::TCertificadosTeste(const std::string& prSenha) : Senha(prSenha) {
    namespace fs = std::filesystem;
    std::string modelo = (fs::temp_directory_path() / "ondrel-cert-XXXXXX").string();
    if (!::mkdtemp(modelo.data())) return;
    Pasta = modelo;
    auto f = [&](const char* n) { return Pasta + "/" + n; };
    CA = f("ca.pem"); CAChave = f("ca.key");
    Servidor = f("servidor.pem"); ServidorChave = f("servidor.key");
    Cliente = f("cliente.pem"); ClienteChave = f("cliente.key"); ClienteP12 = f("cliente.p12");
    const std::string ext = f("san.cnf");
    Pronto =
        Roda("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj '/CN=Ondrel CA de Teste' -keyout '" + CAChave +
             "' -out '" + CA + "'") &&
        Roda("printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\\n' > '" + ext + "'") &&
        Roda("openssl req -newkey rsa:2048 -nodes -subj '/CN=localhost' -keyout '" + ServidorChave + "' -out '" +
             f("servidor.csr") + "'") &&
        Roda("openssl x509 -req -days 2 -in '" + f("servidor.csr") + "' -CA '" + CA + "' -CAkey '" + CAChave +
             "' -CAcreateserial -extfile '" + ext + "' -out '" + Servidor + "'") &&
        Roda("openssl req -newkey rsa:2048 -nodes -subj '/CN=Empregador de Teste' -keyout '" + ClienteChave +
             "' -out '" + f("cliente.csr") + "'") &&
        Roda("openssl x509 -req -days 2 -in '" + f("cliente.csr") + "' -CA '" + CA + "' -CAkey '" + CAChave +
             "' -CAcreateserial -out '" + Cliente + "'") &&
        Roda("openssl pkcs12 -export -out '" + ClienteP12 + "' -inkey '" + ClienteChave + "' -in '" + Cliente +
             "' -passout 'pass:" + Senha + "'");
}

TCertificadosTeste::~TCertificadosTeste() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    if (!Pasta.empty()) std::filesystem::remove_all(Pasta, ec);
}

}  // namespace ondrel::teste
