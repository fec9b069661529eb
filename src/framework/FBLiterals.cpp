#include "framework/FBLiterals.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "framework/Currency.h"

namespace ondrel {

namespace {

enum TTipoToken { tkPalavra, tkNumero, tkTexto, tkNomeAspas, tkOperador };

// The words lifting looks at; any other word is kwOutra. Words are told apart without letter case.
enum TPalavra : uint8_t {
    kwOutra, kwSelect, kwWith, kwUpdate, kwDelete, kwInsert, kwMerge, kwIn, kwValues, kwFrom, kwJoin,
    kwBetween, kwAnd, kwOr, kwOrder, kwGroup, kwHaving, kwUnion, kwRows, kwPlan, kwThen, kwElse, kwEnd,
    kwWhen, kwWhere, kwLeft, kwRight, kwInner, kwFull, kwCross, kwFor, kwReturning, kwMatching
};

// An operator as its one or two characters (the second 0 when alone).
constexpr uint16_t Op(char a, char b = 0) { return uint16_t((unsigned char)a | ((unsigned char)b << 8)); }

// A token points into the text: statements are split for every run of one, so no token holds
// text of its own.
struct TToken {
    TTipoToken Tipo;
    size_t Ini, Fim;   // [Ini, Fim) in the text
    uint16_t Cod;      // a word's TPalavra, an operator's Op
};

bool InicioPalavra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool ParteDaPalavra(char c) { return InicioPalavra(c) || (c >= '0' && c <= '9') || c == '$'; }
bool Digito(char c) { return c >= '0' && c <= '9'; }

TPalavra Palavra(const char* p, size_t n) {
    struct K {
        const char* Texto;
        TPalavra Cod;
    };
    static const K kPalavras[] = {
        {"SELECT", kwSelect}, {"WITH", kwWith},       {"UPDATE", kwUpdate},   {"DELETE", kwDelete},
        {"INSERT", kwInsert}, {"MERGE", kwMerge},     {"IN", kwIn},           {"VALUES", kwValues},
        {"FROM", kwFrom},     {"JOIN", kwJoin},       {"BETWEEN", kwBetween}, {"AND", kwAnd},
        {"OR", kwOr},         {"ORDER", kwOrder},     {"GROUP", kwGroup},     {"HAVING", kwHaving},
        {"UNION", kwUnion},   {"ROWS", kwRows},       {"PLAN", kwPlan},       {"THEN", kwThen},
        {"ELSE", kwElse},     {"END", kwEnd},         {"WHEN", kwWhen},       {"WHERE", kwWhere},
        {"LEFT", kwLeft},     {"RIGHT", kwRight},     {"INNER", kwInner},     {"FULL", kwFull},
        {"CROSS", kwCross},   {"FOR", kwFor},         {"RETURNING", kwReturning}, {"MATCHING", kwMatching},
    };
    if (n < 2 || n > 9) return kwOutra;
    char u[9];
    for (size_t i = 0; i < n; ++i) u[i] = (p[i] >= 'a' && p[i] <= 'z') ? char(p[i] - 32) : p[i];
    for (const K& k : kPalavras)
        if (std::strlen(k.Texto) == n && std::memcmp(k.Texto, u, n) == 0) return k.Cod;
    return kwOutra;
}

// Splits the text into tokens; answers false for what lifting must not touch (parameters
// already present, alternative quoting, an unterminated text).
bool Tokens(const std::string& s, std::vector<TToken>& out) {
    size_t i = 0, n = s.size();
    while (i < n) {
        char c = s[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') { ++i; continue; }
        if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            size_t e = s.find("*/", i + 2);
            if (e == std::string::npos) return false;
            i = e + 2;
            continue;
        }
        size_t ini = i;
        if (c == '\'' || c == '"') {
            ++i;
            for (;;) {
                if (i >= n) return false;
                if (s[i] == c) {
                    if (i + 1 < n && s[i + 1] == c) { i += 2; continue; }
                    ++i;
                    break;
                }
                ++i;
            }
            out.push_back({c == '\'' ? tkTexto : tkNomeAspas, ini, i, 0});
            continue;
        }
        if (InicioPalavra(c)) {
            while (i < n && ParteDaPalavra(s[i])) ++i;
            // q'...' (alternative quoting) and x'...' (binary) are texts we do not read.
            if (i < n && s[i] == '\'') return false;
            out.push_back({tkPalavra, ini, i, Palavra(s.data() + ini, i - ini)});
            continue;
        }
        if (Digito(c) || (c == '.' && i + 1 < n && Digito(s[i + 1]))) {
            while (i < n && Digito(s[i])) ++i;
            if (i < n && s[i] == '.') {
                ++i;
                while (i < n && Digito(s[i])) ++i;
            }
            if (i < n && (s[i] == 'e' || s[i] == 'E')) {
                size_t j = i + 1;
                if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
                if (j < n && Digito(s[j])) {
                    i = j;
                    while (i < n && Digito(s[i])) ++i;
                }
            }
            if (i < n && ParteDaPalavra(s[i])) return false;   // 0x1F, 1abc: not a plain number
            out.push_back({tkNumero, ini, i, 0});
            continue;
        }
        if (c == '?') return false;
        // Operators of two characters first.
        static const char* const dois[] = {"<>", "!=", "<=", ">=", "~=", "^=", "||", "!<", "!>", "~<", "~>", "^<", "^>"};
        uint16_t op = Op(c);
        if (i + 1 < n)
            for (const char* d : dois)
                if (s[i] == d[0] && s[i + 1] == d[1]) op = Op(d[0], d[1]);
        i += (op >> 8) ? 2 : 1;
        out.push_back({tkOperador, ini, i, op});
    }
    return true;
}

bool Operador(const TToken& t, uint16_t prOp) { return t.Tipo == tkOperador && t.Cod == prOp; }
bool EhPalavra(const TToken& t, TPalavra prPalavra) { return t.Tipo == tkPalavra && t.Cod == prPalavra; }

bool Comparacao(const TToken& t) {
    if (t.Tipo != tkOperador) return false;
    static constexpr uint16_t ops[] = {Op('='),      Op('<', '>'), Op('!', '='), Op('<'),      Op('>'),
                                       Op('<', '='), Op('>', '='), Op('~', '='), Op('^', '='), Op('!', '<'),
                                       Op('!', '>'), Op('~', '<'), Op('~', '>'), Op('^', '<'), Op('^', '>')};
    for (uint16_t o : ops)
        if (t.Cod == o) return true;
    return false;
}

bool Literal(const TToken& t) { return t.Tipo == tkNumero || t.Tipo == tkTexto; }

// What may follow a lifted literal: the end of its condition, never an operand of more.
bool Fecha(const std::vector<TToken>& t, size_t i) {
    if (i >= t.size()) return true;
    const TToken& x = t[i];
    if (x.Tipo == tkOperador) return x.Cod == Op(')') || x.Cod == Op(',') || x.Cod == Op(';');
    if (x.Tipo != tkPalavra) return false;
    switch (x.Cod) {
        case kwAnd: case kwOr: case kwOrder: case kwGroup: case kwHaving: case kwUnion: case kwRows: case kwPlan:
        case kwThen: case kwElse: case kwEnd: case kwWhen: case kwWhere: case kwJoin: case kwLeft: case kwRight:
        case kwInner: case kwFull: case kwCross: case kwFor: case kwReturning: case kwMatching: case kwWith:
            return true;
        default:
            return false;
    }
}

bool ValorDoNumero(const std::string& txt, bool negativo, Variant& v) {
    bool ponto = txt.find('.') != std::string::npos;
    bool expoente = txt.find_first_of("eE") != std::string::npos;
    if (!ponto && !expoente) {
        if (txt.size() > 18) return false;
        int64_t x = std::strtoll(txt.c_str(), nullptr, 10);
        v = Variant(negativo ? -x : x);
        return true;
    }
    if (ponto && !expoente) {
        size_t p = txt.find('.');
        std::string inteira = txt.substr(0, p), frac = txt.substr(p + 1);
        if (frac.size() <= 4 && inteira.size() <= 14) {
            frac.append(4 - frac.size(), '0');
            int64_t raw = (inteira.empty() ? 0 : std::strtoll(inteira.c_str(), nullptr, 10)) * 10000 +
                          std::strtoll(frac.c_str(), nullptr, 10);
            v = Variant(Currency::FromRaw(negativo ? -raw : raw));
            return true;
        }
    }
    // More decimals or an exponent: a real; the binder accepts it only where the parameter is one.
    double d = std::strtod(txt.c_str(), nullptr);
    v = Variant(negativo ? -d : d);
    return true;
}

std::string ValorDoTexto(const std::string& s, size_t ini, size_t fim) {
    std::string r;
    r.reserve(fim - ini);
    for (size_t i = ini + 1; i + 1 < fim; ++i) {
        r += s[i];
        if (s[i] == '\'' && s[i + 1] == '\'') ++i;
    }
    return r;
}

}  // namespace

bool LevantaLiterais(const std::string& prSQL, TSQLParametrizado& prSaida) {
    // the token list of the thread, kept from one statement to the next
    thread_local std::vector<TToken> t;
    t.clear();
    if (!Tokens(prSQL, t) || t.empty() || t[0].Tipo != tkPalavra) return false;
    switch (t[0].Cod) {
        case kwSelect: case kwWith: case kwUpdate: case kwDelete: case kwInsert: case kwMerge: break;
        default: return false;
    }

    // Parentheses opened right after IN or VALUES hold a list of values, and so do those right
    // after the name of a selectable procedure in FROM or JOIN (its input arguments, each bound to
    // the procedure's parameter exactly as the literal is assigned to it); BETWEEN's AND closes its
    // first bound.
    struct TParen {
        bool ListaIn;
        int EntreAberto;   // BETWEEN seen at this depth, waiting for its AND
    };
    std::vector<TParen> pilha{{false, 0}};
    std::vector<std::pair<size_t, size_t>> trechos;   // [ini, fim) of the text each literal replaces
    std::vector<Variant> valores;
    size_t andDoEntre = std::string::npos;

    for (size_t i = 0; i < t.size(); ++i) {
        const TToken& x = t[i];
        if (Operador(x, Op('('))) {
            const bool aposIn = i > 0 && (EhPalavra(t[i - 1], kwIn) || EhPalavra(t[i - 1], kwValues));
            const bool argumentos = i > 1 && t[i - 1].Tipo == tkPalavra &&
                                    (EhPalavra(t[i - 2], kwFrom) || EhPalavra(t[i - 2], kwJoin));
            pilha.push_back({aposIn || argumentos, 0});
            continue;
        }
        if (Operador(x, Op(')'))) {
            if (pilha.size() > 1) pilha.pop_back();
            continue;
        }
        if (EhPalavra(x, kwBetween)) {
            ++pilha.back().EntreAberto;
            continue;
        }
        if (EhPalavra(x, kwAnd) && pilha.back().EntreAberto > 0) {
            // The first AND after BETWEEN at this depth is BETWEEN's own.
            --pilha.back().EntreAberto;
            andDoEntre = i;
            continue;
        }
        if (!Literal(x)) continue;

        // The literal, with a sign in front when the sign is not an operator between two operands.
        size_t ini = i;
        bool negativo = false;
        if (x.Tipo == tkNumero && i > 0 && Operador(t[i - 1], Op('-'))) {
            negativo = true;
            ini = i - 1;
        }
        if (ini == 0) continue;
        const TToken& antes = t[ini - 1];
        bool pode = false;
        if (Comparacao(antes)) {
            // "1 = 0" stays: a comparison of two literals is the plan's business. ("a * 2 = 3"
            // compares an expression, not a lone literal.)
            bool sozinho = ini >= 2 && Literal(t[ini - 2]);
            if (sozinho && ini >= 3 && t[ini - 3].Tipo == tkOperador) {
                const uint16_t o = t[ini - 3].Cod;
                sozinho = !(o == Op('+') || o == Op('-') || o == Op('*') || o == Op('/') || o == Op('|', '|'));
            }
            pode = !sozinho;
        } else if (pilha.back().ListaIn && (Operador(antes, Op('(')) || Operador(antes, Op(',')))) {
            pode = i + 1 < t.size() && (Operador(t[i + 1], Op(',')) || Operador(t[i + 1], Op(')')));
        } else if (EhPalavra(antes, kwBetween)) {
            pode = i + 1 < t.size() && EhPalavra(t[i + 1], kwAnd);
        } else if (ini - 1 == andDoEntre) {
            pode = true;
        }
        if (pode && !pilha.back().ListaIn) pode = Fecha(t, i + 1);
        if (!pode) continue;

        Variant v;
        if (x.Tipo == tkNumero) {
            if (!ValorDoNumero(prSQL.substr(x.Ini, x.Fim - x.Ini), negativo, v)) continue;
        } else {
            v = Variant(ValorDoTexto(prSQL, x.Ini, x.Fim));
        }
        trechos.push_back({t[ini].Ini, x.Fim});
        valores.push_back(std::move(v));
    }
    if (trechos.empty()) return false;

    std::string chave;
    chave.reserve(prSQL.size());
    size_t pos = 0;
    for (auto& [a, b] : trechos) {
        chave.append(prSQL, pos, a - pos);
        chave += '?';
        pos = b;
    }
    chave.append(prSQL, pos, std::string::npos);
    prSaida.Chave = std::move(chave);
    prSaida.Valores = std::move(valores);
    return true;
}

}  // namespace ondrel
