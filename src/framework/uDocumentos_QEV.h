#pragma once
// Documents of people and employers as texts: the usual punctuation of CPF and CNPJ, the kind of
// an inscription number (CNPJ, CPF, CEI, CAEPF) with its mask, and the CEP mask.
#include <string>

namespace ondrel {

// The CPF (11 digits) or CNPJ (14 digits) of the text with its punctuation; any other count of
// digits gives the text trimmed, as it came.
std::string TrataCPFCNPJ(const std::string& prDocumento);

enum class TTipoDocumentoQEV { tdNenhum, tdCNPJ, tdCPF, tdCEI, tdCAEPF };

class TDocumentos_QEV {
public:
    // By its digits: 11 a CPF, 12 a CEI, 14 a CNPJ when its check digits hold, else a CAEPF.
    static TTipoDocumentoQEV GetTipoDocumento(const std::string& prDocumento);
    // "CNPJ", "CPF", "CEI", "CAEPF"; empty for none.
    static std::string TipoDocumentoToStr(TTipoDocumentoQEV prTipo);
    // The number with the mask of its kind (CEI 00.000.00000/00, CAEPF 000.000.000/000-00); a text
    // of no kind stays as it came, trimmed.
    static std::string GetMascara(const std::string& prDocumento);
    // Whether 14 digits carry a CNPJ's check digits.
    static bool CNPJValido(const std::string& prDigitos);
};

class TCEP {
public:
    // Eight digits as 00000-000; any other text trimmed, as it came.
    static std::string GetMascaraCEP(const std::string& prCEP);
};

}  // namespace ondrel
