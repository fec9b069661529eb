/*
 * Checks a code's text character by character and rebuilds it from the parsed number.
 */
#include "parser/uCodigoInteiroSQL.h"

#include <cctype>

#include "framework/SysUtils.h"

namespace ondrel {

std::string CodigoInteiroSQL(const std::string& prCodigo, const std::string& prVazio) {
    const std::string s = Trim(prCodigo);
    if (s.empty()) return prVazio;
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    // Refuses a lone sign; 18 digits fit in 64 bits, so stoll below cannot overflow.
    if (i == s.size() || s.size() - i > 18) throw EConvertError("'" + prCodigo + "' não é um código válido");
    for (size_t k = i; k < s.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(s[k])))
            throw EConvertError("'" + prCodigo + "' não é um código válido");
    // Reprinting drops a plus sign and leading zeros: "+007" gives "7".
    return std::to_string(std::stoll(s));
}

}  // namespace ondrel
