#pragma once
// MD5 digest of a text as 32 lower-case hexadecimal digits (a change marker, not a secret).
#include <string>

namespace ondrel {

std::string MD5Hex(const std::string& prTexto);

}  // namespace ondrel
