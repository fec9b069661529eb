/*
 * Checks column names and order lists from the grids before they are joined into SQL text.
 * CondicaoDigitada and OrdemValidada both look names up in the caller's column list through Coluna
 * and test their form with Identificador. A column name cannot be quoted as a value is, so the
 * name must be known, while the typed text goes in through QuotedStr.
 */
#include "people/uFiltroConsulta_RH.h"

#include <cctype>

#include "framework/SysUtils.h"

namespace ondrel::filtro_consulta {

namespace {

const TColuna* Coluna(const std::vector<TColuna>& prColunas, const std::string& prNome) {
    for (const auto& c : prColunas)
        if (SameText(c.Nome, prNome)) return &c;
    return nullptr;
}

// Accepts letters, digits and underscore, without a leading digit: BDCODEMP passes, 1BD does not.
// The unsigned char cast matters because isalnum and isdigit are undefined for negative values,
// which accented bytes can give.
bool Identificador(const std::string& s) {
    if (s.empty()) return false;
    for (char ch : s)
        if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_')) return false;
    return !std::isdigit(static_cast<unsigned char>(s[0]));
}

}  // namespace

std::string CondicaoDigitada(const std::vector<TColuna>& prColunas, const std::string& prCampo,
                             const std::string& prDigitado, bool prPeloMeio) {
    if (prCampo.empty() || prDigitado.empty()) return "";
    const size_t ponto = prCampo.find('.');
    const std::string nome = Trim(ponto == std::string::npos ? prCampo : prCampo.substr(ponto + 1));
    const TColuna* c = Coluna(prColunas, nome);
    if (!c || !c->Filtravel || !Identificador(nome) ||
        (ponto != std::string::npos && !Identificador(Trim(prCampo.substr(0, ponto)))))
        throw Exception("Campo de filtro inválido na consulta: \"" + prCampo + "\".");
    const std::string prefixo = prPeloMeio ? "%" : "";
    if (prCampo == "BDNOMCOL" || prCampo == "BDDESCMAS")
        return "upper(" + prCampo + ") like " + QuotedStr(prefixo + AnsiUpperCase(prDigitado) + "%");
    // The cast gives yyyy-mm-dd, so 2024-03-15 is cut at 9, 6 and 1 into 15/03/2024; typing 15/03
    // then finds that day of March in any year.
    if (prCampo == "BDDATAHAUM")
        return "substring(cast(" + prCampo + " as char(10)) from 9 for 2) ||'/'|| substring(cast(" + prCampo +
               " as char(10)) from 6 for 2) ||'/'|| substring(cast(" + prCampo + " as char(10)) from 1 for 4) like " +
               QuotedStr(prefixo + prDigitado + "%");
    // Without its alias; a name that several joined tables carry is written with its own.
    const std::string campo = c->Ambigua ? c->Origem : nome;
    return "upper(" + campo + ") like " + QuotedStr(prefixo + AnsiUpperCase(prDigitado) + "%");
}

const std::string& OrdemValidada(const std::vector<TColuna>& prColunas, const std::vector<std::string>& prApelidos,
                                 const std::string& prOrdem) {
    auto recusa = [&]() { throw Exception("Campo de ordenação inválido na consulta: \"" + prOrdem + "\"."); };
    std::string item;
    // The loop goes one step past the end so that the last item is closed like those before a
    // comma. An empty item, as in "A,,B" or an empty list, fails Identificador and is refused.
    for (size_t i = 0; i <= prOrdem.size(); ++i) {
        if (i < prOrdem.size() && prOrdem[i] != ',') {
            item += prOrdem[i];
            continue;
        }
        std::string t = Trim(item);
        item.clear();
        const size_t espaco = t.find(' ');
        if (espaco != std::string::npos) {
            const std::string sentido = Trim(t.substr(espaco + 1));
            if (!SameText(sentido, "ASC") && !SameText(sentido, "DESC")) recusa();
            t = t.substr(0, espaco);
        }
        const size_t ponto = t.find('.');
        std::string nome = t;
        if (ponto != std::string::npos) {
            const std::string apelido = t.substr(0, ponto);
            nome = t.substr(ponto + 1);
            bool conhecido = false;
            for (const auto& a : prApelidos) conhecido = conhecido || SameText(a, apelido);
            if (!conhecido) recusa();
        }
        if (!Identificador(nome) || !Coluna(prColunas, nome)) recusa();
    }
    // This is a reference to the caller's own string, so that string must outlive its use.
    return prOrdem;
}

}  // namespace ondrel::filtro_consulta
