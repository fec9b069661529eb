#pragma once
// JSON helpers of the connection package: whether a text is JSON, and a text escaped for a JSON
// string (without the quotes).
#include <string>

namespace ondrel {

class TJSONHelper_QEV {
public:
    // Whether the text parses as a JSON value; the value's kind goes to prTipo when given
    // ("object", "array", "string", "boolean", "number", "null").
    static bool tryParseJSONValue(const std::string& prTexto, std::string* prTipo = nullptr);
    // Quotes, backslashes and control characters escaped as JSON does ("a\"b" -> a\"b).
    static std::string escapeJSON(const std::string& prTexto);
};

}  // namespace ondrel
