/*
 * Cuts a formula into tokens on demand and numbers names so that tables can find them by index.
 * Each call to Proximo resumes at FPos, skips blanks and returns one token whose text is a view
 * into the formula, so the formula's buffer must outlive its tokens. Names are folded to lower
 * case and numbered in one map shared by the whole process; a name table and the identifiers
 * looked up in it agree because both take their numbers from there.
 */
#include "parser/Parserscanner.h"

#include <mutex>
#include <unordered_map>

namespace ondrel {

namespace {

// Changes only A to Z; the bytes of accented UTF-8 letters pass through unchanged.
inline char Minuscula(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }
inline bool Letra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
inline bool Digito(char c) { return c >= '0' && c <= '9'; }

std::string Dobra(std::string_view S) {
    std::string r(S);
    for (char& c : r) c = Minuscula(c);
    return r;
}

// Interned names. Only compilation and name tables intern, so the lock never sits on the
// evaluation path.
struct TSimbolos {
    std::mutex Trava;
    std::unordered_map<std::string, int> PorNome;
};
TSimbolos& Simbolos() {
    // Built on first use, so name tables initialised before this unit's own statics can already
    // intern.
    static TSimbolos s;
    return s;
}

struct TPalavra {
    const char* Nome;
    TTipoToken Tipo;
};
constexpr TPalavra CPalavras[] = {
    {"and", ttAnd}, {"or", ttOr}, {"not", ttNot}, {"div", ttDiv}, {"mod", ttMod},
    {"verdadeiro", ttVerdadeiro}, {"falso", ttFalso},
};

}  // namespace

bool Cmp(std::string_view Identifer, std::string_view Name) {
    if (Identifer.size() != Name.size()) return false;
    for (size_t i = 0; i < Name.size(); ++i)
        if (Minuscula(Identifer[i]) != Minuscula(Name[i])) return false;
    return true;
}

int InternaSimbolo(std::string_view Nome) {
    std::string chave = Dobra(Nome);
    auto& s = Simbolos();
    std::lock_guard<std::mutex> g(s.Trava);
    // The size is read before the insertion, so the first name gets 0, the next 1; a known name
    // keeps its number.
    auto [it, novo] = s.PorNome.try_emplace(std::move(chave), int(s.PorNome.size()));
    return it->second;
}

// ---------------------------------------------------------------- TTabelaNomes

TTabelaNomes::TTabelaNomes(std::initializer_list<std::pair<const char*, int>> ANomes) {
    for (auto& [nome, id] : ANomes) Add(nome, id);
}

void TTabelaNomes::Add(std::string_view ANome, int AId) {
    unsigned s = unsigned(InternaSimbolo(ANome));
    // Numbers are shared by all tables, so this one may have gaps: adding symbol 40 to an empty
    // table makes 41 entries, 40 of them -1.
    if (s >= FPorSimbolo.size()) FPorSimbolo.resize(s + 1, -1);
    // A negative entry means free, so ids must be 0 or greater for the first registration to hold.
    if (FPorSimbolo[s] < 0) {
        FPorSimbolo[s] = AId;
        ++FCount;
    }
}

// Looking up by text interns the name: it takes the lock, and even an unknown name gets a
// permanent number.
int TTabelaNomes::Find(std::string_view ANome) const { return Find(TParserIdent(ANome)); }

// ---------------------------------------------------------------- scanner

int PosicaoCaractere(std::string_view ATexto, uint32_t APosByte) {
    int n = 1;
    // Counts bytes that start a character: for "áb" and offset 2, only the first byte of "á" adds
    // one, giving position 2.
    for (size_t i = 0; i < APosByte && i < ATexto.size(); ++i)
        if ((static_cast<unsigned char>(ATexto[i]) & 0xC0) != 0x80) ++n;
    return n;
}

TToken TParserScanner::Proximo() {
    const size_t n = FTexto.size();
    while (FPos < n) {
        char c = FTexto[FPos];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') break;
        ++FPos;
    }
    TToken t;
    t.Pos = uint32_t(FPos);
    // The default token is ttFim, and further calls at the end keep returning it.
    if (FPos >= n) return t;

    const char c = FTexto[FPos];
    auto simples = [&](TTipoToken tipo, size_t len) {
        t.Tipo = tipo;
        t.Texto = FTexto.substr(FPos, len);
        FPos += len;
        return t;
    };

    if (Digito(c)) {
        size_t i = FPos;
        while (i < n && Digito(FTexto[i])) ++i;
        if (i < n && FTexto[i] == '.') {
            ++i;
            // A dot needs a digit after it, so "12." is refused.
            if (i >= n || !Digito(FTexto[i]))
                throw TErroFormula{t.Pos, "número inválido '" + std::string(FTexto.substr(FPos, i - FPos)) + "'"};
            while (i < n && Digito(FTexto[i])) ++i;
        }
        // Stops "12abc" from splitting into a number and a name, and refuses "1.2.3"; the message
        // quotes up to the first offending character, here '12a'.
        if (i < n && (Letra(FTexto[i]) || Digito(FTexto[i]) || FTexto[i] == '.'))
            throw TErroFormula{t.Pos, "número inválido '" + std::string(FTexto.substr(FPos, i + 1 - FPos)) + "'"};
        return simples(ttNumero, i - FPos);
    }
    if (Letra(c)) {
        size_t i = FPos;
        while (i < n && (Letra(FTexto[i]) || Digito(FTexto[i]))) ++i;
        std::string_view nome = FTexto.substr(FPos, i - FPos);
        TTipoToken tipo = ttIdent;
        // Compared after the whole name is read, so "order" stays an identifier although it starts
        // with "or".
        for (const auto& p : CPalavras)
            if (Cmp(nome, p.Nome)) { tipo = p.Tipo; break; }
        return simples(tipo, i - FPos);
    }
    switch (c) {
        case '\'': {
            size_t i = FPos + 1;
            for (;;) {
                if (i >= n) throw TErroFormula{t.Pos, "texto sem o apóstrofo de fechamento"};
                if (FTexto[i] == '\'') {
                    if (i + 1 < n && FTexto[i + 1] == '\'') { i += 2; continue; }
                    break;
                }
                ++i;
            }
            t.Tipo = ttTexto;
            // Doubled quotes stay doubled: 'a''b' gives a''b, and the reader of the token must
            // reduce them.
            t.Texto = FTexto.substr(FPos + 1, i - FPos - 1);
            FPos = i + 1;
            return t;
        }
        case '#': {
            size_t fim = FTexto.find('#', FPos + 1);
            if (fim == std::string_view::npos) throw TErroFormula{t.Pos, "data sem o '#' de fechamento"};
            t.Tipo = ttData;
            // The content is taken as it stands; whether it forms a date is not checked here.
            t.Texto = FTexto.substr(FPos + 1, fim - FPos - 1);
            FPos = fim + 1;
            return t;
        }
        case '(': return simples(ttAbrePar, 1);
        case ')': return simples(ttFechaPar, 1);
        case ',': return simples(ttVirgula, 1);
        case '+': return simples(ttMais, 1);
        case '-': return simples(ttMenos, 1);
        case '*': return simples(ttVezes, 1);
        case '/': return simples(ttBarra, 1);
        case '=': return simples(ttIgual, 1);
        case '<':
            // The longer operators are tried first, otherwise "<=" would come out as ttMenor and
            // ttIgual.
            if (FPos + 1 < n && FTexto[FPos + 1] == '>') return simples(ttDiferente, 2);
            if (FPos + 1 < n && FTexto[FPos + 1] == '=') return simples(ttMenorIgual, 2);
            return simples(ttMenor, 1);
        case '>':
            if (FPos + 1 < n && FTexto[FPos + 1] == '=') return simples(ttMaiorIgual, 2);
            return simples(ttMaior, 1);
        default: break;
    }
    // One whole UTF-8 character in the message.
    unsigned char u = static_cast<unsigned char>(c);
    size_t len = u >= 0xF0 ? 4 : u >= 0xE0 ? 3 : u >= 0xC0 ? 2 : 1;
    // Control bytes, stray continuation bytes, impossible lead bytes and cut-off sequences are
    // shown by number instead, so byte 128 appears as #128 and the message stays readable.
    bool valido = u >= 0x20 && u != 0x7F && (u < 0x80 || (u >= 0xC2 && u <= 0xF4)) && FPos + len <= n;
    for (size_t k = 1; valido && k < len; ++k)
        valido = (static_cast<unsigned char>(FTexto[FPos + k]) & 0xC0) == 0x80;
    std::string ch = valido ? std::string(FTexto.substr(FPos, len)) : "#" + std::to_string(int(u));
    throw TErroFormula{t.Pos, "caractere inválido '" + ch + "'"};
}

}  // namespace ondrel
