/*
 * The list is cut at commas, and one bad item refuses it whole, so no partial list is returned.
 */
#include "leaves/RestauraPadrao.h"

#include <cctype>

#include "framework/SysUtils.h"

namespace ondrel::restaura_padrao {

std::vector<int> Codigos(const std::string& prCodigo) {
    const std::string wTexto = Trim(prCodigo);
    if (wTexto == "0") return {};
    std::vector<int> wCodigos;
    size_t i = 0;
    bool ok = !wTexto.empty();
    // The <= lets "1," reach its empty last item, which is then refused.
    while (ok && i <= wTexto.size()) {
        const size_t j = std::min(wTexto.find(',', i), wTexto.size());
        const std::string wItem = Trim(wTexto.substr(i, j - i));
        // Nine digits fit an int.
        ok = !wItem.empty() && wItem.size() <= 9;
        for (char c : wItem) ok = ok && std::isdigit(static_cast<unsigned char>(c));
        if (ok) wCodigos.push_back(StrToInt(wItem));
        i = j + 1;
    }
    if (!ok) throw Exception("Lista de códigos para restauração inválida: " + prCodigo);
    return wCodigos;
}

}  // namespace ondrel::restaura_padrao
