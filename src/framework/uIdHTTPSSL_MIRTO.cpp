/*
 * Keeps one header list that goes out with each POST or DELETE until cleared, and turns a missing
 * HTTP answer into an exception.
 */
#include "framework/uIdHTTPSSL_MIRTO.h"

namespace ondrel {

void TIdHTTPSSL_MIRTO::SetHeader(const std::string& prNome, const std::string& prValor) {
    for (auto& c : FCabecalhos)
        if (SameText(c.first, prNome)) {
            c.second = prValor;
            return;
        }
    FCabecalhos.emplace_back(prNome, prValor);
}

int TIdHTTPSSL_MIRTO::PostDelete(const std::string& prURL, std::string& prResponse, const std::string& prCorpo,
                                 bool prExcluir) {
    THTTPRequisicao r;
    r.Metodo = prExcluir ? "DELETE" : "POST";
    r.URL = prURL;
    r.Cabecalhos = FCabecalhos;
    r.Corpo = prExcluir ? std::string() : prCorpo;
    THTTPResposta resp = FHTTP.Executa(r);
    if (resp.FalhaTransporte()) throw EIdHTTPSSL_MIRTO(resp.Erro.empty() ? "Falha de comunicação." : resp.Erro);
    // Reached only with an HTTP answer: a 404 also fills prResponse, while a transport failure
    // leaves it untouched.
    prResponse = resp.Corpo;
    return int(resp.Status);
}

}  // namespace ondrel
