#pragma once
// An employer's certificate as the screens hand it to a web query: the PKCS#12 (PFX) content in
// Base64, or the serial number of a certificate kept in the configured certificates folder, and
// its password (handed to the TLS library only, never shown nor logged).
#include <string>

#include "framework/Classes.h"

namespace ondrel {

class TObjCertificado : public TObject {
public:
    std::string ClassName() const override { return "TObjCertificado"; }

    std::string PFXBase64;     // empty: by serial number
    std::string NumeroSerie;   // hexadecimal digits
    std::string Senha;

    // The PKCS#12 bytes: the decoded content, or the file "<serial>.pfx" (or ".p12") of the
    // certificates folder. Raises EConvertError for bad Base64, a serial number with other than
    // hexadecimal digits, or no such file.
    std::string ConteudoPKCS12() const;

    // The folder of the certificates chosen by serial number: the one set, else the setting
    // ONDREL_PASTA_CERTIFICADOS; empty: none.
    static void SetPastaCertificados(const std::string& prPasta);
    static std::string PastaCertificados();
};

// Strict Base64 (RFC 4648, padding optional, line breaks and blanks ignored); raises EConvertError.
std::string DecodificaBase64Certificado(const std::string& prTexto);

}  // namespace ondrel
