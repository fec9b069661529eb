#pragma once
// Packing of texts and files exchanged with the maker's services: the bytes compressed with zlib
// (the zlib format: header, deflate data, Adler-32) and written as base64 (standard alphabet,
// padded, no line breaks).
#include <string>

#include "framework/Classes.h"

namespace ondrel {

class TBase64ZipUtils {
public:
    static std::string stringParaBase64Zipada(const std::string& prTexto);
    // The content of a stream from its start (its position is left at the end).
    static std::string arquivoStreamToBase64Zipado(TStream& prStream);
    // Raises EConvertError for a text that is not base64 of zlib data.
    static std::string stringDeBase64Zipada(const std::string& prBase64);

    static std::string CodificaBase64(const std::string& prBytes);
    // Raises EConvertError for a character outside the alphabet (blanks and line breaks are skipped).
    static std::string DecodificaBase64(const std::string& prTexto);
};

}  // namespace ondrel
