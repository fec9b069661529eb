/*
 * Independent text helpers that share no state: most return a new text or an answer, while
 * MessageInconsistencia builds a one-item list and runs its window. Accent removal is passed on to
 * TString_QEV.
 */
#include "framework/uUtilTexto_QEV.h"

#include <cctype>

#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uString_QEV.h"

namespace ondrel {

std::string GetMesExtenso(int prMes, bool prAbreviado) {
    static const char* const kNomes[12] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                           "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    static const char* const kAbrev[12] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                           "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    // Must come before the lookup, since prMes - 1 indexes arrays of twelve names.
    if (prMes < 1 || prMes > 12) return "";
    return prAbreviado ? kAbrev[prMes - 1] : kNomes[prMes - 1];
}

std::string GetNumeroString(const std::string& prTexto) {
    std::string r;
    for (char c : prTexto)
        if (c >= '0' && c <= '9') r += c;
    return r;
}

bool isNumeroEnderecoVazioSN(const std::string& prNumero, bool prSemNumeroVazio) {
    std::string t = Trim(prNumero);
    std::string semSinais;
    // Keeping only letters and digits, in upper case, reduces "s/n." to "SN". The unsigned char
    // casts are required because these functions are undefined for negative char values.
    for (char c : t)
        if (std::isalnum(static_cast<unsigned char>(c))) semSinais += char(std::toupper(static_cast<unsigned char>(c)));
    // Answered before the digit test, which would call "SN" missing whatever the flag says.
    if (semSinais == "SN") return prSemNumeroVazio;
    // A digit from 1 to 9 makes it a number, so "10" is given, while a text such as "KM" counts as
    // missing.
    for (char c : t)
        if (c >= '1' && c <= '9') return false;
    return true;
}

void MessageInconsistencia(const std::string& prMensagem, bool prAtencao) {
    TInconsistencias_QEV lista;
    if (prAtencao)
        lista.Add_Atencao(prMensagem);
    else
        lista.Add_Erro(prMensagem);
    lista.Execute();
}

}  // namespace ondrel

namespace ondrel {

std::string fTiraAcentos(const std::string& prTexto) { return TString_QEV::GetTiraAcentos(prTexto); }

}  // namespace ondrel
