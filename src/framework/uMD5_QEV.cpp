/*
 * Computes the MD5 digest of a text through OpenSSL and spells it in lower-case hexadecimal,
 * raising when the digest fails.
 */
#include "framework/uMD5_QEV.h"

#include <openssl/evp.h>

#include "framework/SysUtils.h"

namespace ondrel {

std::string MD5Hex(const std::string& prTexto) {
    unsigned char d[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_Digest(prTexto.data(), prTexto.size(), d, &n, EVP_md5(), nullptr) != 1)
        throw Exception("Não foi possível calcular o resumo MD5.");
    static const char* cHex = "0123456789abcdef";
    std::string r;
    for (unsigned int i = 0; i < n; ++i) {
        // High half first: byte 0x3F gives "3", then "f".
        r += cHex[d[i] >> 4];
        r += cHex[d[i] & 15];
    }
    return r;
}

}  // namespace ondrel
