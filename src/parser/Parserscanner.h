#pragma once
// The scanner of the formula language: identifier comparison (Cmp), identifiers as the compiled
// formulas carry them, name tables that answer an identifier without comparing strings, and the
// tokens of a formula text.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ondrel {

// Whether an identifier matches a name. Identifiers of the formula language ignore case (ASCII
// letters; names are ASCII).
bool Cmp(std::string_view Identifer, std::string_view Name);

// Every distinct name (case folded) gets a small dense number, once, the first time it is seen.
// Compiled formulas carry that number with each identifier, so a name table answers it with one
// array index instead of a string comparison per evaluation.
int InternaSimbolo(std::string_view Nome);

// An identifier as written in a formula, with its interned number. Converts to its text, so
// `Cmp(Identifer, "diassit")` and string code keep working.
class TParserIdent {
public:
    TParserIdent() = default;
    TParserIdent(std::string_view ANome) : FNome(ANome), FSimbolo(InternaSimbolo(ANome)) {}
    TParserIdent(const std::string& ANome) : TParserIdent(std::string_view(ANome)) {}
    TParserIdent(const char* ANome) : TParserIdent(std::string_view(ANome)) {}

    const std::string& Nome() const { return FNome; }
    int Simbolo() const { return FSimbolo; }
    operator const std::string&() const { return FNome; }

private:
    std::string FNome;
    int FSimbolo = -1;
};

inline bool Cmp(const TParserIdent& Identifer, std::string_view Name) {
    return Cmp(std::string_view(Identifer.Nome()), Name);
}
inline bool Cmp(const std::string& Identifer, std::string_view Name) {
    return Cmp(std::string_view(Identifer), Name);
}
inline bool Cmp(const char* Identifer, std::string_view Name) { return Cmp(std::string_view(Identifer), Name); }

// Names a parser answers, each with the number its dispatch switches on. Built once per class
// (a function-local static); lookups by identifier are an array index.
class TTabelaNomes {
public:
    TTabelaNomes() = default;
    TTabelaNomes(std::initializer_list<std::pair<const char*, int>> ANomes);

    // The first registration of a name wins, as in a chain of comparisons.
    void Add(std::string_view ANome, int AId);
    // AId of the name, or -1.
    int Find(const TParserIdent& AIdent) const {
        unsigned s = unsigned(AIdent.Simbolo());
        return s < FPorSimbolo.size() ? FPorSimbolo[s] : -1;
    }
    int Find(std::string_view ANome) const;
    int Find(const char* ANome) const { return Find(std::string_view(ANome)); }
    int Count() const { return FCount; }

private:
    std::vector<int> FPorSimbolo;
    int FCount = 0;
};

// ---------------------------------------------------------------- tokens

enum TTipoToken : uint8_t {
    ttFim,          // end of the text
    ttNumero,       // 12, 0.25
    ttTexto,        // 'abc' (quotes doubled inside)
    ttData,         // #25/12/2024#
    ttIdent,        // name
    ttAbrePar, ttFechaPar, ttVirgula,
    ttMais, ttMenos, ttVezes, ttBarra,
    ttIgual, ttDiferente, ttMenor, ttMaior, ttMenorIgual, ttMaiorIgual,
    // reserved words
    ttAnd, ttOr, ttNot, ttDiv, ttMod, ttVerdadeiro, ttFalso,
};

struct TToken {
    TTipoToken Tipo = ttFim;
    uint32_t Pos = 0;        // byte offset in the formula
    std::string_view Texto;  // the token as written (for texts and dates: the content)
};

// Error of the scanner or of the compiler: byte offset and a Portuguese description.
struct TErroFormula {
    uint32_t Pos;
    std::string Descricao;
};

// Splits a formula into tokens; raises TErroFormula on a character or literal it cannot read.
class TParserScanner {
public:
    explicit TParserScanner(std::string_view ATexto) : FTexto(ATexto) {}
    TToken Proximo();
    std::string_view Texto() const { return FTexto; }

private:
    std::string_view FTexto;
    size_t FPos = 0;
};

// 1-based character position (UTF-8) of a byte offset.
int PosicaoCaractere(std::string_view ATexto, uint32_t APosByte);

}  // namespace ondrel
