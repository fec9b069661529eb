/*
 * Asks the JSON library itself to parse or to write the text, so both answers follow its rules.
 */
#include "framework/uJSONHelper_QEV.h"

#include <nlohmann/json.hpp>

namespace ondrel {

bool TJSONHelper_QEV::tryParseJSONValue(const std::string& prTexto, std::string* prTipo) {
    nlohmann::json j = nlohmann::json::parse(prTexto, nullptr, false);
    if (j.is_discarded()) return false;
    if (prTipo) *prTipo = j.type_name();
    return true;
}

std::string TJSONHelper_QEV::escapeJSON(const std::string& prTexto) {
    // The replace handler puts U+FFFD for invalid UTF-8, where the default one would throw.
    const std::string s = nlohmann::json(prTexto).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return s.substr(1, s.size() - 2);
}

}  // namespace ondrel
