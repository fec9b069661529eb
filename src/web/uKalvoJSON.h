#pragma once
// The JSON forms every upload to the web product writes: include from .cpp files only (it brings
// the JSON library).
#include <nlohmann/json.hpp>

#include <string>

#include "framework/Currency.h"

namespace ondrel {

using TJSONKalvo = nlohmann::ordered_json;

// A money amount as a JSON number: a whole amount without a decimal part, else its decimal form.
TJSONKalvo KalvoMoedaJSON(Currency prValor);
// The body's text; invalid UTF-8 in a stored text is replaced rather than refused.
std::string KalvoDump(const TJSONKalvo& prJSON);

}  // namespace ondrel
