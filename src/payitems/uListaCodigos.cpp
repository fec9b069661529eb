/*
 * Checks text that is about to be joined into SQL, one character at a time against a short list of
 * allowed ones. The Verificada forms return the same text by reference, so they fit inside the
 * expression that builds the statement, and raise otherwise.
 */
#include "payitems/uListaCodigos.h"

#include "framework/SysUtils.h"

namespace ondrel::lista_codigos {

// "1, 2 ,3" passes. "1 2" fails on the second number, "1,,2" on the second comma, and "1," and an
// empty text at the end, where no number is open. Signs are refused.
bool Valida(const std::string& prLista) {
    bool wDigito = false;   // a number began in the current item
    bool wFimItem = false;  // blanks after the current item's number
    for (char c : prLista) {
        if (c >= '0' && c <= '9') {
            if (wFimItem) return false;
            wDigito = true;
        } else if (c == ',') {
            if (!wDigito) return false;
            wDigito = false;
            wFimItem = false;
        } else if (c == ' ') {
            if (wDigito) wFimItem = true;
        } else {
            return false;
        }
    }
    return wDigito;
}

const std::string& Verificada(const std::string& prLista, const std::string& prNome) {
    if (!Valida(prLista)) throw Exception("Lista de " + prNome + " inválida: " + prLista);
    return prLista;
}

// An empty prefix is valid, since no character fails.
bool PrefixoClasseValido(const std::string& prPrefixo) {
    for (char c : prPrefixo)
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'A')) return false;
    return true;
}

const std::string& PrefixoClasseVerificado(const std::string& prPrefixo) {
    if (!PrefixoClasseValido(prPrefixo)) throw Exception("Classificação inválida: " + prPrefixo);
    return prPrefixo;
}

}  // namespace ondrel::lista_codigos
