/*
 * Packs text or a whole stream as zlib-compressed data written in base64, and unpacks it again.
 * Packing compresses first and encodes second, and unpacking reverses that order; failures at
 * either stage raise EConvertError.
 */
#include "framework/uBase64ZipUtils.h"

#include <zlib.h>

#include <cstring>

#include "framework/SysUtils.h"

namespace ondrel {

namespace {
const char kBase64Alfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string TBase64ZipUtils::CodificaBase64(const std::string& prBytes) {
    std::string r;
    // Four characters for every three bytes begun: 4 bytes give (4 + 2) / 3 * 4 = 8.
    r.reserve((prBytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < prBytes.size(); i += 3) {
        // The unsigned char casts keep bytes above 0x7F from being sign-extended over their
        // neighbours. "Man" becomes 0x4D616E, whose four 6-bit groups give "TWFu".
        const unsigned v = (unsigned char)prBytes[i] << 16 | (unsigned char)prBytes[i + 1] << 8 | (unsigned char)prBytes[i + 2];
        r += kBase64Alfabeto[v >> 18 & 63];
        r += kBase64Alfabeto[v >> 12 & 63];
        r += kBase64Alfabeto[v >> 6 & 63];
        r += kBase64Alfabeto[v & 63];
    }
    // One byte left over gives two characters and "==", as "M" gives "TQ=="; two bytes give three
    // characters and one "=".
    if (i < prBytes.size()) {
        unsigned v = (unsigned char)prBytes[i] << 16;
        if (i + 1 < prBytes.size()) v |= (unsigned char)prBytes[i + 1] << 8;
        r += kBase64Alfabeto[v >> 18 & 63];
        r += kBase64Alfabeto[v >> 12 & 63];
        r += i + 1 < prBytes.size() ? kBase64Alfabeto[v >> 6 & 63] : '=';
        r += '=';
    }
    return r;
}

std::string TBase64ZipUtils::DecodificaBase64(const std::string& prTexto) {
    std::string r;
    unsigned acc = 0;
    int bits = 0;
    for (char ch : prTexto) {
        // Padding ends the text; whatever follows it is not read.
        if (ch == '=' ) break;
        if (ch == ' ' || ch == '\r' || ch == '\n' || ch == '\t') continue;
        const char* p = std::strchr(kBase64Alfabeto, ch);
        // strchr also finds the terminating zero, so a zero character has to be refused
        // separately.
        if (!p || !ch) throw EConvertError("Texto base64 inválido");
        acc = acc << 6 | unsigned(p - kBase64Alfabeto);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // acc is never cleared: the mask drops the bits already written, and at most 12 bits
            // are pending at once. Fewer than 8 bits left at the end are discarded.
            r += char(acc >> bits & 0xFF);
        }
    }
    return r;
}

std::string TBase64ZipUtils::stringParaBase64Zipada(const std::string& prTexto) {
    // tam goes in as the worst-case capacity and comes back from compress2 as the real size, to
    // which the buffer is then cut.
    uLongf tam = compressBound(uLong(prTexto.size()));
    std::string z(tam, '\0');
    if (compress2(reinterpret_cast<Bytef*>(z.data()), &tam, reinterpret_cast<const Bytef*>(prTexto.data()),
                  uLong(prTexto.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw EConvertError("Falha ao compactar o texto");
    z.resize(tam);
    return CodificaBase64(z);
}

std::string TBase64ZipUtils::arquivoStreamToBase64Zipado(TStream& prStream) {
    // Rewinds first, so the whole content is packed wherever the caller left the position.
    prStream.Seek(0, soBeginning);
    return stringParaBase64Zipada(prStream.ReadToEnd());
}

std::string TBase64ZipUtils::stringDeBase64Zipada(const std::string& prBase64) {
    const std::string z = DecodificaBase64(prBase64);
    // Zeroed fields make zlib use its default allocator.
    z_stream s{};
    if (inflateInit(&s) != Z_OK) throw EConvertError("Falha ao descompactar o texto");
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(z.data()));
    s.avail_in = uInt(z.size());
    std::string r;
    char buf[16384];
    int rc;
    do {
        s.next_out = reinterpret_cast<Bytef*>(buf);
        s.avail_out = sizeof buf;
        // Each round delivers up to 16 KB. A full buffer means more output may be waiting, so the
        // loop goes on even with no input left.
        rc = inflate(&s, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            // Frees the inflate state before the throw skips the call below.
            inflateEnd(&s);
            throw EConvertError("Texto compactado inválido");
        }
        r.append(buf, sizeof buf - s.avail_out);
    } while (rc != Z_STREAM_END && (s.avail_in > 0 || s.avail_out == 0));
    inflateEnd(&s);
    // The input ran out before the end mark of the compressed stream, so the partial text is not
    // returned.
    if (rc != Z_STREAM_END) throw EConvertError("Texto compactado incompleto");
    return r;
}

}  // namespace ondrel
