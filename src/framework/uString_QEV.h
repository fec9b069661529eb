#pragma once
// The framework's text helpers (padding, cutting, digits only, accents, masks), and a text value
// object that screens pass around.
#include <cstdint>
#include <string>

#include "framework/Classes.h"
#include "framework/Currency.h"

namespace ondrel {

class TString_QEV : public TComponent {
public:
    explicit TString_QEV(TComponent* AOwner = nullptr, const std::string& prValor = "");
    std::string ClassName() const override { return "TString_QEV"; }
    const std::string& GetValor() const { return FValor; }
    void SetValor(const std::string& prValor) { FValor = prValor; }

    // Integer: decimal text zero-filled on the left to prTamanho. With decimals: the value with
    // prDecimais digits after a "." (the point counts in prTamanho), rounded half away from zero.
    // A negative value keeps its "-" in front of the zeros; a longer text is not cut.
    static std::string GetStrZero(int64_t prValor, int prTamanho);
    static std::string GetStrZero(double prValor, int prTamanho, int prDecimais);
    static std::string GetStrZero(Currency prValor, int prTamanho, int prDecimais);

    // Filled on the left (right) with prCaracter up to prTamanho characters; a longer text stays whole.
    static std::string GetPreencheEsquerda(const std::string& prTexto, int prTamanho, char prCaracter = ' ');
    static std::string GetPreencheEsquerda(const std::string& prTexto, int prTamanho, const std::string& prCaracter);
    static std::string GetPreencheDireita(const std::string& prTexto, int prTamanho, char prCaracter = ' ');
    static std::string GetPreencheDireita(const std::string& prTexto, int prTamanho, const std::string& prCaracter);
    // The same, cut to prTamanho: left filling keeps the last characters (the value is right-aligned),
    // right filling keeps the first ones.
    static std::string GetPreencheEsquerdaCortando(const std::string& prTexto, int prTamanho, char prCaracter = ' ');
    static std::string GetPreencheEsquerdaCortando(const std::string& prTexto, int prTamanho, const std::string& prCaracter);
    static std::string GetPreencheDireitaCortando(const std::string& prTexto, int prTamanho, char prCaracter = ' ');
    static std::string GetPreencheDireitaCortando(const std::string& prTexto, int prTamanho, const std::string& prCaracter);

    static std::string GetRetornaSoNumeros(const std::string& prTexto);   // digits only
    static std::string GetTiraAcentos(const std::string& prTexto);        // "Ação" -> "Acao"
    // Every sign removed: only letters, digits and blanks stay ("123.456.789-01" -> "12345678901").
    static std::string GetTiraTodosSinais(const std::string& prTexto);
    // Every occurrence of prDe replaced by prPara; letter case matters unless prIgnoraCase.
    static std::string GetStrTran(const std::string& prTexto, const std::string& prDe,
                                  const std::string& prPara, bool prIgnoraCase = false);
    // The value with prDecimais decimals, thousands dot and decimal comma ("1.234,50"), filled with
    // blanks on the left to prTamanho (not cut).
    static std::string GetMascara(double prValor, int prTamanho, int prDecimais);
    static std::string GetMascara(Currency prValor, int prTamanho, int prDecimais);
    // Money text with prDecimais decimals ("1.234,50"); the mask code is accepted for every kind.
    static std::string GetStrToMascara(double prValor, int prMascara, int prDecimais);
    // Clock hours written as h.mm ("8,30" = 8 h 30 min) as "08:30".
    static std::string GetStrToMascaraHora(double prValor);
    static std::string GetStrToMascaraHora(Currency prValor);
    // GetStrZero with 2 decimals and a decimal comma ("000001234,50").
    static std::string GetStrValorVirgula(double prValor, int prTamanho);
    // The first address of a list separated by ";", "," or blanks.
    static std::string GetPrimeiroEmail(const std::string& prEmails);

private:
    std::string FValor;
};

// A document number (CPF, CNPJ, CEI, PIS) without its punctuation: the dots, dashes, slashes and
// blanks of its mask go ("123.456.789-09" -> "12345678909"); letters and digits stay.
std::string SemPontuacao(const std::string& prDocumento);

}  // namespace ondrel
