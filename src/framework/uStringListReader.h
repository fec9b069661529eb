#pragma once
// The line reader of file imports: a text file (the system's ANSI code page, CR LF or LF) read
// whole and handed out line by line; and the text-and-integer pair the imports' caches keep.
#include <string>

#include "framework/Classes.h"

namespace ondrel {

class TStringListReader : public TComponent {
public:
    explicit TStringListReader(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TStringListReader"; }
    // Replaces the lines by the file's; a file that cannot be read raises.
    void LoadFromFile(const std::string& prArquivo) { FLinhas.LoadFromFile(prArquivo); }
    int Count() const { return FLinhas.Count(); }
    const std::string& Linha(int prIndice) const { return FLinhas.Strings(prIndice); }
    void Clear() { FLinhas.Clear(); }

private:
    TStringList FLinhas;
};

// A cached key and its integer value (a code found for a text).
class TObjStringInt : public TObject {
public:
    TObjStringInt(std::string prTexto, int prValor) : FTexto(std::move(prTexto)), FValor(prValor) {}
    std::string ClassName() const override { return "TObjStringInt"; }
    const std::string& GetTexto() const { return FTexto; }
    int GetValor() const { return FValor; }
    void SetValor(int prValor) { FValor = prValor; }

private:
    std::string FTexto;
    int FValor;
};

}  // namespace ondrel
