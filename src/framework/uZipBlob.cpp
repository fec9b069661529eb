#include "framework/uZipBlob.h"

#include <zlib.h>

#include "framework/SysUtils.h"

namespace ondrel {

namespace {

// The two header bytes of a zlib stream: deflate method, a window of at most 32 KiB, no preset
// dictionary and the check that makes the pair a multiple of 31. Text (XML begins with "<" or a
// byte-order mark) never passes it.
bool ZipBlobEhZlib(const std::string& s) {
    if (s.size() < 2) return false;
    const unsigned cmf = static_cast<unsigned char>(s[0]), flg = static_cast<unsigned char>(s[1]);
    return (cmf & 0x0F) == 8 && (cmf >> 4) <= 7 && (flg & 0x20) == 0 && ((cmf << 8) | flg) % 31 == 0;
}

}  // namespace

std::string UnZipBlob(const std::string& prBlob) {
    if (!ZipBlobEhZlib(prBlob)) return prBlob;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw Exception("Não foi possível descompactar o conteúdo armazenado.");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(prBlob.data()));
    z.avail_in = static_cast<uInt>(prBlob.size());
    std::string out;
    out.resize(prBlob.size() * 4 + 256);
    int r = Z_OK;
    while (r == Z_OK) {
        if (z.total_out >= out.size()) out.resize(out.size() * 2);
        z.next_out = reinterpret_cast<Bytef*>(&out[z.total_out]);
        z.avail_out = static_cast<uInt>(out.size() - z.total_out);
        r = inflate(&z, Z_NO_FLUSH);
        if (r == Z_BUF_ERROR && z.avail_out > 0) break;  // input ended before the stream did
        if (r == Z_BUF_ERROR) r = Z_OK;                  // output full: grow and go on
    }
    const uLong total = z.total_out;
    inflateEnd(&z);
    if (r != Z_STREAM_END) throw Exception("Conteúdo compactado inválido: o blob não pôde ser descompactado.");
    out.resize(total);
    return out;
}

std::string ZipBlob(const std::string& prTexto) {
    uLongf tam = compressBound(static_cast<uLong>(prTexto.size()));
    std::string out(tam, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &tam, reinterpret_cast<const Bytef*>(prTexto.data()),
                  static_cast<uLong>(prTexto.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw Exception("Não foi possível compactar o conteúdo.");
    out.resize(tam);
    return out;
}

}  // namespace ondrel
