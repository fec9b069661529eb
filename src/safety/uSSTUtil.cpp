/*
 * Reads date texts strictly, turns them into database literals, and splits or runs SQL scripts.
 * DataTextoSQLSST goes through LeDataTextoSST, so a rejected text raises before a literal is
 * built.
 */
#include "safety/uSSTUtil.h"

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

TDateTime LeDataTextoSST(const std::string& prTexto) {
    std::string s = Trim(prTexto);
    // Drops one pair of enclosing quotes and trims again, so "' 2024-03-05 '" is accepted.
    if (s.size() >= 2 && s.front() == '\'' && s.back() == '\'') s = Trim(s.substr(1, s.size() - 2));
    if (s.empty()) throw EConvertError("'" + prTexto + "' is not a valid date");
    // Requires plain digits because std::stoi would also take a sign or leading spaces, and would
    // stop quietly at a letter.
    auto digitos = [&](size_t ini, size_t n) {
        for (size_t i = ini; i < ini + n; ++i)
            if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
        return true;
    };
    if (s.size() == 10 && s[4] == '-' && s[7] == '-' && digitos(0, 4) && digitos(5, 2) && digitos(8, 2))
        return EncodeDate(std::stoi(s.substr(0, 4)), std::stoi(s.substr(5, 2)), std::stoi(s.substr(8, 2)));
    // Month comes first: "03/05/2024" is 5 March 2024.
    if (s.size() == 10 && s[2] == '/' && s[5] == '/' && digitos(0, 2) && digitos(3, 2) && digitos(6, 4))
        return EncodeDate(std::stoi(s.substr(6, 4)), std::stoi(s.substr(0, 2)), std::stoi(s.substr(3, 2)));
    throw EConvertError("'" + prTexto + "' is not a valid date");
}

std::string DataTextoSQLSST(const std::string& prTexto) { return GetDBDataQuoted(LeDataTextoSST(prTexto)); }

void ExecutaScriptSST(const std::vector<std::string>& prLista) {
    const std::string erro = TDAOFactory::Executa_Script(prLista);
    if (!erro.empty()) throw Exception(erro);
}

std::vector<std::string> SeparaComandosSST(const std::string& prTexto) {
    std::vector<std::string> v;
    std::string atual;
    bool aspas = false;
    for (char c : prTexto) {
        // A doubled quote inside a literal toggles twice and leaves the state unchanged, so the
        // semicolon in 'it''s; ok' does not split.
        if (c == '\'') aspas = !aspas;
        if (c == ';' && !aspas) {
            if (!Trim(atual).empty()) v.push_back(Trim(atual) + ";");
            atual.clear();
        } else {
            atual += c;
        }
    }
    // A last statement without a semicolon is kept, and none is added to it.
    if (!Trim(atual).empty()) v.push_back(Trim(atual));
    return v;
}

}  // namespace ondrel
