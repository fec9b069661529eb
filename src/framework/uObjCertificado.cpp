/*
 * Delivers a certificate's PKCS#12 bytes, either decoded from Base64 text or read from a folder by
 * serial number. The folder is a process-wide setting behind a mutex, with an environment variable
 * as fallback. Failures raise EConvertError, so callers need not test for an empty marker.
 */
#include "framework/uObjCertificado.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

#include "framework/SysUtils.h"

namespace ondrel {

namespace {
std::mutex gPastaCertTrava;
std::string& PastaCertDefinida() {
    static std::string p;
    return p;
}

int ValorBase64Cert(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string DecodificaBase64Certificado(const std::string& prTexto) {
    std::string r;
    unsigned acc = 0;
    int bits = 0, pad = 0;
    for (unsigned char c : prTexto) {
        if (c == '\r' || c == '\n' || c == ' ' || c == '\t') continue;
        if (c == '=') {
            ++pad;
            continue;
        }
        const int v = ValorBase64Cert(c);
        // Once a "=" was seen, only more padding or blanks may follow.
        if (v < 0 || pad) throw EConvertError("Conteúdo do certificado inválido.");
        acc = (acc << 6) | unsigned(v);
        bits += 6;
        // Each character adds 6 bits, and a byte leaves as soon as 8 are waiting. For "TWE=", T
        // and W give 12 bits: "M" leaves and 4 stay; E makes 10: "a" leaves and 2 stay.
        if (bits >= 8) {
            bits -= 8;
            r += char((acc >> bits) & 0xFF);
        }
    }
    // Six bits left over mean a final group of one character, too few to form a byte.
    if (pad > 2 || bits >= 6) throw EConvertError("Conteúdo do certificado inválido.");
    return r;
}

void TObjCertificado::SetPastaCertificados(const std::string& prPasta) {
    std::lock_guard<std::mutex> l(gPastaCertTrava);
    PastaCertDefinida() = prPasta;
}

std::string TObjCertificado::PastaCertificados() {
    {
        std::lock_guard<std::mutex> l(gPastaCertTrava);
        // Returns a copy taken under the lock, so a later SetPastaCertificados cannot alter it.
        if (!PastaCertDefinida().empty()) return PastaCertDefinida();
    }
    const char* e = std::getenv("ONDREL_PASTA_CERTIFICADOS");
    return e ? Trim(e) : std::string();
}

std::string TObjCertificado::ConteudoPKCS12() const {
    // Embedded content wins over the serial number, and bad Base64 raises instead of falling back
    // to the folder.
    if (!Trim(PFXBase64).empty()) return DecodificaBase64Certificado(PFXBase64);
    const std::string serie = Trim(NumeroSerie);
    if (serie.empty()) throw EConvertError("Certificado sem conteúdo nem número de série.");
    // The serial becomes part of a file path below, so separators and dots are refused here.
    for (unsigned char c : serie)
        if (!std::isxdigit(c)) throw EConvertError("Número de série do certificado inválido.");
    const std::string pasta = PastaCertificados();
    if (pasta.empty()) throw EConvertError("Pasta dos certificados não configurada.");
    // The ".pfx" file is taken when both exist; one that cannot be opened is passed over.
    for (const char* ext : {".pfx", ".p12"}) {
        std::ifstream f(pasta + "/" + serie + ext, std::ios::binary);
        if (!f) continue;
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    throw EConvertError("Certificado de número de série " + serie + " não encontrado.");
}

}  // namespace ondrel
