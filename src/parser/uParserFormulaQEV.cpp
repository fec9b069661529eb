#include "parser/uParserFormulaQEV.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "framework/DateUtils.h"

namespace ondrel {

// ================================================================ values

namespace {

// Values on the evaluation stack: a tag and 8 bytes. Money is the Currency raw value (×10⁴),
// dates the day count, texts an index into the program's constants (negative) or into the
// evaluation's own texts.
enum TTipoValor : uint8_t { tvNulo, tvLogico, tvInteiro, tvMoeda, tvReal, tvData, tvTexto };

// Trivially constructible, so an evaluation stack costs nothing to set up.
struct TValor {
    TTipoValor Tipo;
    union {
        int64_t I;
        double D;
    };
    static TValor Nulo() { TValor v; v.Tipo = tvNulo; v.I = 0; return v; }
    static TValor Logico(bool b) { TValor v; v.Tipo = tvLogico; v.I = b; return v; }
    static TValor Inteiro(int64_t i) { TValor v; v.Tipo = tvInteiro; v.I = i; return v; }
    static TValor Moeda(int64_t raw) { TValor v; v.Tipo = tvMoeda; v.I = raw; return v; }
    static TValor Real(double d) { TValor v; v.Tipo = tvReal; v.D = d; return v; }
    static TValor Data(double d) { TValor v; v.Tipo = tvData; v.D = d; return v; }
    static TValor Texto(int64_t idx) { TValor v; v.Tipo = tvTexto; v.I = idx; return v; }
};

enum TOp : uint8_t {
    opConst, opChama, opFunc,
    opNeg, opPos, opNot,
    opAdd, opSub, opMul, opDiv, opIDiv, opMod,
    opEq, opNe, opLt, opGt, opLe, opGe,
    opJmp, opJmpFalso, opAnd, opOr, opLogico,
    opFim,
};

bool EhNumero(TTipoValor t) { return t == tvInteiro || t == tvMoeda || t == tvReal; }

const char* NomeTipo(TTipoValor t) {
    switch (t) {
        case tvNulo: return "nulo";
        case tvLogico: return "lógico";
        case tvInteiro:
        case tvMoeda:
        case tvReal: return "número";
        case tvData: return "data";
        case tvTexto: return "texto";
    }
    return "?";
}

// Days of the runtime's date range (01/01/0001 .. 31/12/9999).
constexpr double CDataMin = -693593.0, CDataMax = 2958466.0;
constexpr int64_t CEscala = 10000;

[[noreturn]] void Erro(uint32_t Pos, std::string Descricao) { throw TErroFormula{Pos, std::move(Descricao)}; }
[[noreturn]] void Estouro(uint32_t Pos) { Erro(Pos, "estouro aritmético"); }
[[noreturn]] void DivisaoPorZero(uint32_t Pos) { Erro(Pos, "divisão por zero"); }

// The largest text value, in bytes of UTF-8: far beyond any text a payroll formula makes, and
// small enough that no formula can take the machine's memory by joining texts.
constexpr size_t CMaxTexto = size_t(1) << 20;
[[noreturn]] void TextoGrandeDemais(uint32_t Pos) { Erro(Pos, "texto maior que o limite de 1048576 bytes"); }

// What an exception foreign to the parser says, as the description of the EParserError raised
// in its place. Called inside a handler; never for abi::__forced_unwind (a cancelled thread must
// go on unwinding).
std::string DescricaoExcecao() {
    try {
        throw;
    } catch (const TErroFormula& e) {
        return e.Descricao;
    } catch (const Exception& e) {
        return e.Message;
    } catch (const std::bad_alloc&) {
        return "memória insuficiente";
    } catch (const std::length_error&) {   // a size past what the library can allocate
        return "memória insuficiente";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "erro inesperado";
    }
}

// n / d rounded half to even (the runtime's Currency rule).
bool DivMeioPar(__int128 n, __int128 d, int64_t& Saida) {
    __int128 q = n / d, r = n % d;
    if (r != 0) {
        __int128 ar = r < 0 ? -r : r, ad = d < 0 ? -d : d;
        if (2 * ar > ad || (2 * ar == ad && (q & 1))) q += ((n < 0) != (d < 0)) ? -1 : 1;
    }
    if (q > std::numeric_limits<int64_t>::max() || q < std::numeric_limits<int64_t>::min()) return false;
    Saida = int64_t(q);
    return true;
}

inline int64_t MultMoeda(int64_t a, int64_t b, uint32_t Pos) {
    int64_t p, r;
    if (!__builtin_mul_overflow(a, b, &p)) {
        int64_t q = p / CEscala, m = p % CEscala;
        if (m != 0) {
            int64_t am = m < 0 ? -m : m;
            if (2 * am > CEscala || (2 * am == CEscala && (q & 1))) q += p < 0 ? -1 : 1;
        }
        return q;
    }
    if (!DivMeioPar(__int128(a) * b, CEscala, r)) Estouro(Pos);
    return r;
}

// n / d rounded half to even, in 64 bits (d != 0).
inline int64_t DivMeioPar64(int64_t n, int64_t d, uint32_t Pos) {
    if (n == std::numeric_limits<int64_t>::min() && d == -1) Estouro(Pos);
    int64_t q = n / d, r = n % d;
    if (r != 0) {
        uint64_t ar = r < 0 ? 0 - uint64_t(r) : uint64_t(r), ad = d < 0 ? 0 - uint64_t(d) : uint64_t(d);
        if (2 * ar > ad || (2 * ar == ad && (q & 1))) q += ((n < 0) != (d < 0)) ? -1 : 1;
    }
    return q;
}

inline int64_t DivMoeda(int64_t a, int64_t b, uint32_t Pos) {
    if (b == 0) DivisaoPorZero(Pos);
    int64_t n, r;
    if (!__builtin_mul_overflow(a, CEscala, &n)) return DivMeioPar64(n, b, Pos);
    if (!DivMeioPar(__int128(a) * CEscala, b, r)) Estouro(Pos);
    return r;
}

inline int64_t InteiroParaMoeda(int64_t i, uint32_t Pos) {
    int64_t r;
    if (__builtin_mul_overflow(i, CEscala, &r)) Estouro(Pos);
    return r;
}

// + - * / between money and integers, the common case of payroll formulas, without leaving the
// evaluation loop; false for any other pair of types.
inline bool AritmeticaRapida(TOp op, TValor& a, const TValor& b, uint32_t Pos) {
    int64_t x, y, r;
    switch ((a.Tipo << 4) | b.Tipo) {
        case (tvMoeda << 4) | tvMoeda:
            x = a.I;
            y = b.I;
            if (op == opMul) { a.I = MultMoeda(x, y, Pos); return true; }
            break;
        case (tvMoeda << 4) | tvInteiro:
            if (op == opMul) {
                if (__builtin_mul_overflow(a.I, b.I, &a.I)) Estouro(Pos);
                return true;
            }
            if (op == opDiv) {
                if (b.I == 0) DivisaoPorZero(Pos);
                a.I = DivMeioPar64(a.I, b.I, Pos);
                return true;
            }
            x = a.I;
            y = InteiroParaMoeda(b.I, Pos);
            break;
        case (tvInteiro << 4) | tvMoeda:
            if (op == opMul) {
                if (__builtin_mul_overflow(a.I, b.I, &r)) Estouro(Pos);
                a = TValor::Moeda(r);
                return true;
            }
            x = InteiroParaMoeda(a.I, Pos);
            y = b.I;
            break;
        case (tvInteiro << 4) | tvInteiro:
            switch (op) {
                case opAdd: if (__builtin_add_overflow(a.I, b.I, &a.I)) Estouro(Pos); return true;
                case opSub: if (__builtin_sub_overflow(a.I, b.I, &a.I)) Estouro(Pos); return true;
                case opMul: if (__builtin_mul_overflow(a.I, b.I, &a.I)) Estouro(Pos); return true;
                default:
                    if (b.I == 0) DivisaoPorZero(Pos);
                    a = TValor::Moeda(DivMeioPar64(InteiroParaMoeda(a.I, Pos), b.I, Pos));
                    return true;
            }
        default: return false;
    }
    a.Tipo = tvMoeda;
    switch (op) {
        case opAdd: if (__builtin_add_overflow(x, y, &a.I)) Estouro(Pos); return true;
        case opSub: if (__builtin_sub_overflow(x, y, &a.I)) Estouro(Pos); return true;
        default: a.I = DivMoeda(x, y, Pos); return true;
    }
}

// Comparisons between money and integers without leaving the evaluation loop; false for any
// other pair of types (or an integer too large to scale, which Compara handles).
inline bool ComparacaoRapida(TOp op, TValor& a, const TValor& b) {
    int64_t x, y;
    switch ((a.Tipo << 4) | b.Tipo) {
        case (tvMoeda << 4) | tvMoeda:
        case (tvInteiro << 4) | tvInteiro: x = a.I; y = b.I; break;
        case (tvMoeda << 4) | tvInteiro:
            x = a.I;
            if (__builtin_mul_overflow(b.I, CEscala, &y)) return false;
            break;
        case (tvInteiro << 4) | tvMoeda:
            if (__builtin_mul_overflow(a.I, CEscala, &x)) return false;
            y = b.I;
            break;
        default: return false;
    }
    bool r;
    switch (op) {
        case opEq: r = x == y; break;
        case opNe: r = x != y; break;
        case opLt: r = x < y; break;
        case opGt: r = x > y; break;
        case opLe: r = x <= y; break;
        case opGe: r = x >= y; break;
        default: return false;
    }
    a = TValor::Logico(r);
    return true;
}

inline double ParaReal(const TValor& v) {
    switch (v.Tipo) {
        case tvInteiro: return double(v.I);
        case tvMoeda: return double(v.I) / double(CEscala);
        default: return v.D;
    }
}

inline TValor RealVerificado(double d, uint32_t Pos) {
    if (!std::isfinite(d)) Estouro(Pos);
    return TValor::Real(d);
}

// A whole number held by any numeric value (money without cents, a real without fraction).
bool Integral(const TValor& v, int64_t& Saida) {
    switch (v.Tipo) {
        case tvInteiro: Saida = v.I; return true;
        case tvMoeda:
            if (v.I % CEscala != 0) return false;
            Saida = v.I / CEscala;
            return true;
        case tvReal:
            if (!std::isfinite(v.D) || std::trunc(v.D) != v.D || std::fabs(v.D) > 9.0e18) return false;
            Saida = int64_t(v.D);
            return true;
        default: return false;
    }
}

TValor DataVerificada(double d, uint32_t Pos) {
    if (!(d >= CDataMin && d < CDataMax)) Erro(Pos, "data fora do intervalo válido");
    return TValor::Data(d);
}

// What an evaluation (or a constant folding, or a direct built-in call) owns: its texts. A text
// value made during the evaluation sits in exactly one stack slot, so the operation that consumes
// it may change it in place (a join appends to its left side), move it into a Variant, or free
// it; a freed slot takes the next new text. Memory then follows the texts alive, not every text
// ever made.
struct TTextos {
    const std::vector<std::string>* Constantes = nullptr;
    std::vector<std::string> Proprios;
    std::vector<int64_t> Livres;   // slots of Proprios that no value refers to

    static bool Proprio(const TValor& v) { return v.Tipo == tvTexto && v.I >= 0; }
    const std::string& De(const TValor& v) const {
        return v.I < 0 ? (*Constantes)[size_t(-v.I - 1)] : Proprios[size_t(v.I)];
    }
    TValor Novo(std::string s) {
        if (!Livres.empty()) {
            int64_t i = Livres.back();
            Livres.pop_back();
            Proprios[size_t(i)] = std::move(s);
            return TValor::Texto(i);
        }
        Proprios.push_back(std::move(s));
        return TValor::Texto(int64_t(Proprios.size()) - 1);
    }
    // Frees a consumed value's text, if the evaluation owns it (no-op for anything else).
    void Solta(const TValor& v) {
        if (!Proprio(v)) return;
        std::string().swap(Proprios[size_t(v.I)]);
        Livres.push_back(v.I);
    }
};

// a + b between texts. A left side the evaluation owns grows in place (the string's capacity
// doubles), so a chain of joins takes time and memory in proportion to its result; the right
// side is freed.
TValor Junta(TValor a, TValor b, TTextos& X, uint32_t Pos) {
    const std::string& sb = X.De(b);
    if (X.De(a).size() + sb.size() > CMaxTexto) TextoGrandeDemais(Pos);
    if (TTextos::Proprio(a)) {
        X.Proprios[size_t(a.I)] += sb;
        X.Solta(b);
        return a;
    }
    if (TTextos::Proprio(b)) {
        X.Proprios[size_t(b.I)].insert(0, X.De(a));
        return b;
    }
    std::string r;
    r.reserve(X.De(a).size() + sb.size());
    r.append(X.De(a)).append(sb);
    return X.Novo(std::move(r));
}

// ================================================================ operators

const char* NomeOp(TOp op) {
    switch (op) {
        case opNeg: case opSub: return "-";
        case opPos: case opAdd: return "+";
        case opNot: return "not";
        case opMul: return "*";
        case opDiv: return "/";
        case opIDiv: return "div";
        case opMod: return "mod";
        case opEq: return "=";
        case opNe: return "<>";
        case opLt: return "<";
        case opGt: return ">";
        case opLe: return "<=";
        case opGe: return ">=";
        default: return "?";
    }
}

[[noreturn]] void TiposInvalidos(TOp op, const TValor& a, const TValor& b, uint32_t Pos) {
    Erro(Pos, std::string("operação '") + NomeOp(op) + "' inválida entre " + NomeTipo(a.Tipo) +
                  " e " + NomeTipo(b.Tipo));
}

// Null reads as the empty value of the other side's type.
void CoageNulo(TValor& a, TValor& b, TTextos& X) {
    if (a.Tipo != tvNulo && b.Tipo != tvNulo) return;
    TValor& n = a.Tipo == tvNulo ? a : b;
    const TValor& o = a.Tipo == tvNulo ? b : a;
    switch (o.Tipo) {
        case tvNulo: n = TValor::Inteiro(0); if (&n == &a) b = TValor::Inteiro(0); break;
        case tvLogico: n = TValor::Logico(false); break;
        case tvInteiro: n = TValor::Inteiro(0); break;
        case tvMoeda: n = TValor::Moeda(0); break;
        case tvReal: n = TValor::Real(0); break;
        case tvData: n = TValor::Data(0); break;
        case tvTexto: n = X.Novo(std::string()); break;
    }
}

TValor Unario(TOp op, TValor v, uint32_t Pos) {
    if (v.Tipo == tvNulo) v = op == opNot ? TValor::Logico(false) : TValor::Inteiro(0);
    if (op == opNot) {
        if (v.Tipo != tvLogico) Erro(Pos, std::string("operação 'not' inválida para ") + NomeTipo(v.Tipo));
        return TValor::Logico(!v.I);
    }
    if (!EhNumero(v.Tipo))
        Erro(Pos, std::string("operação '") + NomeOp(op) + "' inválida para " + NomeTipo(v.Tipo));
    if (op == opPos) return v;
    switch (v.Tipo) {
        case tvInteiro:
        case tvMoeda:
            if (v.I == std::numeric_limits<int64_t>::min()) Estouro(Pos);
            v.I = -v.I;
            return v;
        default: v.D = -v.D; return v;
    }
}

// Three-way comparison of two values of comparable types; raises for others.
int Compara(TOp op, TValor a, TValor b, TTextos& X, uint32_t Pos) {
    CoageNulo(a, b, X);
    if (EhNumero(a.Tipo) && EhNumero(b.Tipo)) {
        if (a.Tipo == tvReal || b.Tipo == tvReal) {
            double x = ParaReal(a), y = ParaReal(b);
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        __int128 x = a.Tipo == tvMoeda ? __int128(a.I) : __int128(a.I) * CEscala;
        __int128 y = b.Tipo == tvMoeda ? __int128(b.I) : __int128(b.I) * CEscala;
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.Tipo != b.Tipo) TiposInvalidos(op, a, b, Pos);
    switch (a.Tipo) {
        case tvData: return a.D < b.D ? -1 : (a.D > b.D ? 1 : 0);
        case tvTexto: {
            int c = X.De(a).compare(X.De(b));
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        case tvLogico:
            if (op != opEq && op != opNe) TiposInvalidos(op, a, b, Pos);
            return int(a.I) - int(b.I);
        default: TiposInvalidos(op, a, b, Pos);
    }
}

TValor Binario(TOp op, TValor a, TValor b, TTextos& X, uint32_t Pos) {
    if (op >= opEq && op <= opGe) {
        int c = Compara(op, a, b, X, Pos);
        X.Solta(a);
        X.Solta(b);
        switch (op) {
            case opEq: return TValor::Logico(c == 0);
            case opNe: return TValor::Logico(c != 0);
            case opLt: return TValor::Logico(c < 0);
            case opGt: return TValor::Logico(c > 0);
            case opLe: return TValor::Logico(c <= 0);
            default: return TValor::Logico(c >= 0);
        }
    }
    CoageNulo(a, b, X);
    if (EhNumero(a.Tipo) && EhNumero(b.Tipo)) {
        if (op == opIDiv || op == opMod) {
            int64_t x, y;
            if (!Integral(a, x) || !Integral(b, y))
                Erro(Pos, std::string("'") + NomeOp(op) + "' exige números inteiros");
            if (y == 0) DivisaoPorZero(Pos);
            if (x == std::numeric_limits<int64_t>::min() && y == -1) Estouro(Pos);
            return TValor::Inteiro(op == opIDiv ? x / y : x % y);
        }
        if (a.Tipo == tvReal || b.Tipo == tvReal) {
            double x = ParaReal(a), y = ParaReal(b);
            switch (op) {
                case opAdd: return RealVerificado(x + y, Pos);
                case opSub: return RealVerificado(x - y, Pos);
                case opMul: return RealVerificado(x * y, Pos);
                default:
                    if (y == 0) DivisaoPorZero(Pos);
                    return RealVerificado(x / y, Pos);
            }
        }
        if (a.Tipo == tvInteiro && b.Tipo == tvInteiro && op != opDiv) {
            int64_t r;
            bool est = op == opAdd ? __builtin_add_overflow(a.I, b.I, &r)
                     : op == opSub ? __builtin_sub_overflow(a.I, b.I, &r)
                                   : __builtin_mul_overflow(a.I, b.I, &r);
            if (est) Estouro(Pos);
            return TValor::Inteiro(r);
        }
        // Money: integers join at scale; * and / round half to even at 4 decimals.
        if (op == opMul) {
            if (a.Tipo == tvInteiro || b.Tipo == tvInteiro) {
                int64_t r;
                if (__builtin_mul_overflow(a.I, b.I, &r)) Estouro(Pos);
                return TValor::Moeda(r);
            }
            return TValor::Moeda(MultMoeda(a.I, b.I, Pos));
        }
        int64_t x = a.Tipo == tvInteiro ? InteiroParaMoeda(a.I, Pos) : a.I;
        int64_t y = b.Tipo == tvInteiro ? InteiroParaMoeda(b.I, Pos) : b.I;
        int64_t r;
        switch (op) {
            case opAdd: if (__builtin_add_overflow(x, y, &r)) Estouro(Pos); return TValor::Moeda(r);
            case opSub: if (__builtin_sub_overflow(x, y, &r)) Estouro(Pos); return TValor::Moeda(r);
            default: return TValor::Moeda(DivMoeda(x, y, Pos));
        }
    }
    // Dates move by whole days; two dates differ by days.
    if (op == opAdd || op == opSub) {
        int64_t dias;
        if (a.Tipo == tvData && b.Tipo == tvData && op == opSub)
            return TValor::Inteiro(int64_t(std::floor(a.D)) - int64_t(std::floor(b.D)));
        if (a.Tipo == tvData && EhNumero(b.Tipo)) {
            if (!Integral(b, dias) || std::llabs(dias) > 4000000) Erro(Pos, "só dias inteiros movem uma data");
            return DataVerificada(op == opAdd ? a.D + double(dias) : a.D - double(dias), Pos);
        }
        if (op == opAdd && EhNumero(a.Tipo) && b.Tipo == tvData) {
            if (!Integral(a, dias) || std::llabs(dias) > 4000000) Erro(Pos, "só dias inteiros movem uma data");
            return DataVerificada(b.D + double(dias), Pos);
        }
        if (op == opAdd && a.Tipo == tvTexto && b.Tipo == tvTexto) return Junta(a, b, X, Pos);
    }
    TiposInvalidos(op, a, b, Pos);
}

// ================================================================ built-in functions

enum TFuncao : int { fSe, fArred, fTrunca, fMin, fMax, fAbs, fDia, fMes, fAno, fData, fTexto };

struct TDefFuncao {
    const char* Nome;
    TFuncao Id;
    int Min, Max;   // Max -1: any number
};
constexpr TDefFuncao CFuncoes[] = {
    {"se", fSe, 3, 3},       {"arred", fArred, 1, 2}, {"trunca", fTrunca, 1, 2},
    {"min", fMin, 1, -1},    {"max", fMax, 1, -1},    {"abs", fAbs, 1, 1},
    {"dia", fDia, 1, 1},     {"mes", fMes, 1, 1},     {"ano", fAno, 1, 1},
    {"data", fData, 1, 3},   {"texto", fTexto, 1, 1},
};

const TTabelaNomes& TabelaFuncoes() {
    static const TTabelaNomes t = [] {
        TTabelaNomes r;
        for (const auto& f : CFuncoes) r.Add(f.Nome, f.Id);
        return r;
    }();
    return t;
}

std::string TextoAridade(const TDefFuncao& f) {
    std::string n = std::string("a função '") + f.Nome + "' espera ";
    if (f.Id == fData) return n + "1 ou 3 argumentos";
    if (f.Max < 0) return n + "ao menos " + std::to_string(f.Min) + " argumento" + (f.Min > 1 ? "s" : "");
    if (f.Min == f.Max) return n + std::to_string(f.Min) + " argumento" + (f.Min > 1 ? "s" : "");
    return n + std::to_string(f.Min) + " ou " + std::to_string(f.Max) + " argumentos";
}

bool AridadeValida(const TDefFuncao& f, int n) {
    if (f.Id == fData) return n == 1 || n == 3;
    return n >= f.Min && (f.Max < 0 || n <= f.Max);
}

int64_t Pot10(int n) {
    int64_t r = 1;
    while (n-- > 0) r *= 10;
    return r;
}

// Rounds (half away from zero) or truncates v to a multiple of unit; false on overflow.
bool AjustaUnidade(int64_t v, int64_t unit, bool Trunca, int64_t& Saida) {
    int64_t q = v / unit, r = v % unit;
    if (!Trunca && r != 0 && 2 * (r < 0 ? -r : r) >= unit) q += v < 0 ? -1 : 1;
    return !__builtin_mul_overflow(q, unit, &Saida);
}

// A real rounded or truncated to n decimals through its 15-significant-digit decimal form
// (what the user sees: 2.675 rounds to 2.68). The answer is ±Q × 10^-n.
bool DecimalReal(double x, int n, bool Trunca, bool& Negativo, int64_t& Q) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    if (res.ec != std::errc()) return false;
    *res.ptr = 0;
    const char* p = buf;
    Negativo = *p == '-';
    if (Negativo) ++p;
    int64_t D = 0;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') D = D * 10 + (*p - '0');
    int E = *p == 'e' ? std::atoi(p + 1) : 0;
    int k = E - 14 + n;   // power of ten of D's last digit, counted in units of 10^-n
    if (k >= 0) return false;   // already a multiple of 10^-n: nothing to round
    int drop = -k;
    if (drop > 16) { Q = 0; return true; }
    int64_t p10 = Pot10(drop), q = D / p10, r = D % p10;
    if (!Trunca && 2 * r >= p10) ++q;
    Q = q;
    return true;
}

TValor ArredondaOuTrunca(const TValor& v, int n, bool Trunca, uint32_t Pos) {
    int64_t r;
    switch (v.Tipo) {
        case tvInteiro:
            if (n >= 0) return v;
            if (!AjustaUnidade(v.I, Pot10(-n), Trunca, r)) Estouro(Pos);
            return TValor::Inteiro(r);
        case tvMoeda:
            if (n >= 4) return v;
            if (!AjustaUnidade(v.I, Pot10(4 - n), Trunca, r)) Estouro(Pos);
            return TValor::Moeda(r);
        case tvReal: {
            bool neg;
            int64_t q;
            if (!std::isfinite(v.D)) Estouro(Pos);
            if (!DecimalReal(v.D, n, Trunca, neg, q)) return v;
            if (n <= 4) {
                __int128 raw = __int128(q) * Pot10(4 - n);
                if (raw <= std::numeric_limits<int64_t>::max()) return TValor::Moeda(int64_t(neg ? -raw : raw));
            }
            char buf[48];
            auto res = std::to_chars(buf, buf + sizeof buf, q);
            std::string s(buf, res.ptr);
            s += "e" + std::to_string(-n);
            double d = 0;
            std::from_chars(s.data(), s.data() + s.size(), d);
            return TValor::Real(neg ? -d : d);
        }
        default: Erro(Pos, std::string("arredondamento inválido para ") + NomeTipo(v.Tipo));
    }
}

bool DataDe(const TValor& v, TTextos& X, double& Saida) {
    if (v.Tipo == tvData) { Saida = v.D; return true; }
    if (v.Tipo == tvTexto) {
        TDateTime d;
        if (!TryStrToDate(X.De(v), d)) return false;
        Saida = d.Val;
        return true;
    }
    return false;
}

std::string TextoDe(const TValor& v, TTextos& X);

TValor ChamaFuncao(TFuncao f, TValor* a, int n, TTextos& X, uint32_t Pos) {
    switch (f) {
        case fSe: {
            TValor c = a[0];
            if (c.Tipo == tvNulo) c = TValor::Logico(false);
            if (c.Tipo != tvLogico) Erro(Pos, "a condição de 'se' deve ser um valor lógico");
            X.Solta(c.I ? a[2] : a[1]);
            return c.I ? a[1] : a[2];
        }
        case fArred:
        case fTrunca: {
            int64_t casas = 0;
            if (n > 1 && (!Integral(a[1], casas) || casas < -14 || casas > 14))
                Erro(Pos, "número de casas decimais inválido (de -14 a 14)");
            TValor v = a[0].Tipo == tvNulo ? TValor::Inteiro(0) : a[0];
            return ArredondaOuTrunca(v, int(casas), f == fTrunca, Pos);
        }
        case fMin:
        case fMax: {
            TValor r = a[0];
            for (int i = 1; i < n; ++i) {
                int c = Compara(f == fMin ? opLt : opGt, a[i], r, X, Pos);
                if (f == fMin ? c < 0 : c > 0) r = a[i];
            }
            for (int i = 0; i < n; ++i)
                if (a[i].Tipo != r.Tipo || a[i].I != r.I) X.Solta(a[i]);
            return r;
        }
        case fAbs: {
            TValor v = a[0].Tipo == tvNulo ? TValor::Inteiro(0) : a[0];
            if (!EhNumero(v.Tipo)) Erro(Pos, std::string("'abs' inválido para ") + NomeTipo(v.Tipo));
            if (v.Tipo == tvReal) return TValor::Real(std::fabs(v.D));
            if (v.I < 0) return Unario(opNeg, v, Pos);
            return v;
        }
        case fDia:
        case fMes:
        case fAno: {
            if (a[0].Tipo == tvNulo) return TValor::Inteiro(0);
            double d;
            if (!DataDe(a[0], X, d)) Erro(Pos, "data inválida");
            X.Solta(a[0]);
            if (d == 0) return TValor::Inteiro(0);   // the zero date is the empty date
            int ano, mes, dia;
            DecodeDate(TDateTime(d), ano, mes, dia);
            return TValor::Inteiro(f == fDia ? dia : f == fMes ? mes : ano);
        }
        case fData: {
            if (n == 1) {
                if (a[0].Tipo == tvNulo) return TValor::Nulo();
                double d;
                if (!DataDe(a[0], X, d)) Erro(Pos, "data inválida");
                TValor r = DataVerificada(d, Pos);
                X.Solta(a[0]);
                return r;
            }
            int64_t ano, mes, dia;
            TDateTime d;
            if (!Integral(a[0], ano) || !Integral(a[1], mes) || !Integral(a[2], dia) || ano < 1 ||
                ano > 9999 || mes < 1 || mes > 12 || dia < 1 || dia > 31 ||
                !TryEncodeDate(int(ano), int(mes), int(dia), d))
                Erro(Pos, "data inválida");
            return TValor::Data(d.Val);
        }
        case fTexto:
            if (a[0].Tipo == tvTexto) return a[0];   // already a text: kept, not copied
            return X.Novo(TextoDe(a[0], X));
    }
    Erro(Pos, "função desconhecida");
}

// ---------------------------------------------------------------- Variant <-> value

inline __attribute__((always_inline)) Variant ParaVariant(const TValor& v, TTextos& X) {
    switch (v.Tipo) {
        case tvNulo: return Variant::MakeNull();
        case tvLogico: return Variant(bool(v.I));
        case tvInteiro:
            if (v.I >= std::numeric_limits<int>::min() && v.I <= std::numeric_limits<int>::max())
                return Variant(int(v.I));
            return Variant(int64_t(v.I));
        case tvMoeda: return Variant(Currency::FromRaw(v.I));
        case tvReal: return Variant(v.D);
        case tvData: return Variant(TDateTime(v.D));
        case tvTexto:
            if (v.I >= 0) return Variant(std::move(X.Proprios[size_t(v.I)]));
            return Variant(X.De(v));
    }
    return Variant();
}

TValor DeVariantConvertido(const Variant& V, TTextos& X, uint32_t Pos);

// Money and integers, what GetValue answers most, without a call.
inline TValor DeVariant(const Variant& V, TTextos& X, uint32_t Pos) {
    switch (V.VarType()) {
        case varCurrency: return TValor::Moeda(V.AsCurrency().Raw());
        case varInteger:
        case varInt64: return TValor::Inteiro(V.AsInt64());
        default: return DeVariantConvertido(V, X, Pos);
    }
}

TValor DeVariantConvertido(const Variant& V, TTextos& X, uint32_t Pos) {
    switch (V.VarType()) {
        case varEmpty:
        case varNull: return TValor::Nulo();
        case varBoolean: return TValor::Logico(V.AsBoolean());
        case varSmallint:
        case varInteger:
        case varInt64: return TValor::Inteiro(V.AsInt64());
        case varCurrency: return TValor::Moeda(V.AsCurrency().Raw());
        case varSingle:
        case varDouble: {
            double d = V.AsDouble();
            if (!std::isfinite(d)) Erro(Pos, "valor real inválido");
            return TValor::Real(d);
        }
        case varDate: return DataVerificada(V.AsDateTime().Val, Pos);
        case varString:
        case varUString: {
            std::string t = V.AsString();
            if (t.size() > CMaxTexto) TextoGrandeDemais(Pos);
            return X.Novo(std::move(t));
        }
        default: Erro(Pos, "tipo de valor não suportado");
    }
}

std::string TextoDe(const TValor& v, TTextos& X) {
    if (v.Tipo == tvTexto) return X.De(v);
    if (v.Tipo == tvNulo) return std::string();
    return ParaVariant(v, X).AsString();
}

// ================================================================ compiled programs

struct TInstr {
    TOp Op;
    int32_t A = 0;   // constant, identifier or function index; jump offset (relative)
    int32_t N = 0;   // argument count
    uint32_t Pos = 0;
};

struct TPrograma {
    std::string Texto;
    uint64_t Hash = 0;
    std::vector<TInstr> Codigo;
    std::vector<TValor> Consts;
    std::vector<std::string> Textos;
    std::vector<TParserIdent> Idents;
    int MaxPilha = 1;
    bool Constante = false;   // folded to one value: nothing to run
    bool Pronto = false;      // folded to a value that is not a text: copied out as it stands
    Variant Resultado;        // the folded value, ready to hand out

    size_t Tamanho() const {
        size_t n = sizeof(TPrograma) + Texto.size() + Codigo.size() * sizeof(TInstr) +
                   Consts.size() * sizeof(TValor) + Idents.size() * sizeof(TParserIdent);
        for (const auto& t : Textos) n += sizeof(std::string) + t.size();
        for (const auto& i : Idents) n += i.Nome().size();
        if (Constante && !Pronto) n += Resultado.AsString().size();   // the folded text
        return n;
    }
};

// Parentheses, signs, not and calls nest at most this deep (docs/formulas.md): the compiler
// descends once per level, and this keeps it far from the end of the stack.
constexpr int CMaxAninhamento = 96;

class TCompilador {
public:
    TCompilador(TPrograma& AP) : P(AP), FScan(AP.Texto) {}

    void Compila() {
        try {
            Avanca();
            if (FTok.Tipo == ttFim) Erro(FTok.Pos, "fórmula vazia");
            Expressao();
            if (FTok.Tipo != ttFim) Erro(FTok.Pos, "operador ou fim da fórmula esperado em '" + std::string(FTok.Texto) + "'");
            Emite(opFim, 0, 0, FTok.Pos, 0);
        } catch (TErroFormula&) {
            throw;
        } catch (abi::__forced_unwind&) {
            throw;
        } catch (...) {
            Erro(FTok.Pos, DescricaoExcecao());   // memory ran out while compiling
        }
        P.Constante = P.Codigo.size() == 2 && P.Codigo[0].Op == opConst;
        if (P.Constante) {
            const TValor& k = ConstDe(0);
            if (k.Tipo == tvTexto) {
                // A constant program never runs: its text moves to the answer instead of being
                // kept twice.
                P.Resultado = Variant(std::move(P.Textos[size_t(-k.I - 1)]));
            } else {
                TTextos X;
                P.Resultado = ParaVariant(k, X);
            }
            P.Pronto = k.Tipo != tvTexto;
        }
    }

private:
    TPrograma& P;
    TParserScanner FScan;
    TToken FTok;
    int FAninhamento = 0;
    int FPilha = 0;

    void Avanca() { FTok = FScan.Proximo(); }

    struct TNivel {
        TCompilador& C;
        uint32_t Pos;
        explicit TNivel(TCompilador& AC) : C(AC), Pos(AC.FTok.Pos) {
            if (++C.FAninhamento > CMaxAninhamento) Erro(Pos, "fórmula aninhada demais");
        }
        ~TNivel() { --C.FAninhamento; }
    };

    size_t Emite(TOp op, int32_t a, int32_t n, uint32_t pos, int efeito) {
        P.Codigo.push_back(TInstr{op, a, n, pos});
        FPilha += efeito;
        if (FPilha > P.MaxPilha) P.MaxPilha = FPilha;
        return P.Codigo.size() - 1;
    }
    void EmiteConst(const TValor& v, uint32_t pos) {
        P.Consts.push_back(v);
        Emite(opConst, int32_t(P.Consts.size() - 1), 0, pos, 1);
    }
    void Corrige(size_t salto) { Corrige(salto, P.Codigo.size()); }
    void Corrige(size_t salto, size_t alvo) { P.Codigo[salto].A = int32_t(alvo - salto - 1); }

    bool EhConst(size_t i) const { return i < P.Codigo.size() && P.Codigo[i].Op == opConst; }
    const TValor& ConstDe(size_t i) const { return P.Consts[size_t(P.Codigo[i].A)]; }

    // Keeps a folded value: a text made while folding becomes a constant of the program.
    TValor Guarda(TValor v, TTextos& X) {
        if (v.Tipo == tvTexto && v.I >= 0) {
            P.Textos.push_back(std::move(X.Proprios[size_t(v.I)]));
            v.I = -int64_t(P.Textos.size());
        }
        return v;
    }
    // An operator whose n operands (from `ini`) are all constants becomes one constant.
    template <class F>
    void Dobra(size_t ini, int n, uint32_t pos, F&& calcula) {
        if (P.Codigo.size() - ini != size_t(n) + 1) return;
        for (int k = 0; k < n; ++k)
            if (!EhConst(ini + size_t(k))) return;
        // Every constant and its text belong to one instruction, so the fold may take the
        // operands' texts as its own: a join then appends in place, as in an evaluation, and a
        // chain of joins folds in linear time and memory. They go back if it cannot fold.
        TTextos X;
        X.Constantes = &P.Textos;
        std::vector<size_t> origem;   // the program's text index of each text adopted, in order
        size_t menorConst = P.Consts.size(), menorTexto = P.Textos.size();
        for (int k = 0; k < n; ++k) {
            size_t c = size_t(P.Codigo[ini + size_t(k)].A);
            menorConst = std::min(menorConst, c);
            TValor& v = P.Consts[c];
            if (v.Tipo == tvTexto && v.I < 0) {
                size_t t = size_t(-v.I - 1);
                menorTexto = std::min(menorTexto, t);
                origem.push_back(t);
                v = X.Novo(std::move(P.Textos[t]));   // the n-th adopted text is X's slot n
            }
        }
        TValor r;
        try {
            r = calcula(X);
        } catch (TErroFormula&) {
            // Operations free or change a text they own only once nothing can fail any more,
            // so the adopted texts are intact here.
            for (int k = 0; k < n; ++k) {
                TValor& v = P.Consts[size_t(P.Codigo[ini + size_t(k)].A)];
                if (v.Tipo == tvTexto && v.I >= 0) {
                    size_t t = origem[size_t(v.I)];
                    P.Textos[t] = std::move(X.Proprios[size_t(v.I)]);
                    v.I = -int64_t(t) - 1;
                }
            }
            return;   // raised when (and only if) the expression is evaluated
        }
        // The operands' constants and texts are the last ones kept when a chain folds step by
        // step: dropped, so that the program does not grow with every step.
        if (menorConst + size_t(n) == P.Consts.size()) P.Consts.resize(menorConst);
        if (!origem.empty() && menorTexto + origem.size() == P.Textos.size()) P.Textos.resize(menorTexto);
        r = Guarda(r, X);
        P.Codigo.resize(ini);
        FPilha -= 1;
        EmiteConst(r, pos);
    }

    void Expressao() {   // or
        size_t ini = P.Codigo.size();
        E();
        while (FTok.Tipo == ttOr) LogicoBinario(opOr, ini, [this] { E(); });
    }
    void E() {   // and
        size_t ini = P.Codigo.size();
        Negacao();
        while (FTok.Tipo == ttAnd) LogicoBinario(opAnd, ini, [this] { Negacao(); });
    }
    template <class F>
    void LogicoBinario(TOp op, size_t ini, F&& direito) {
        uint32_t pos = FTok.Pos;
        Avanca();
        size_t salto = Emite(op, 0, 0, pos, -1);
        direito();
        Emite(opLogico, 0, 0, pos, 0);
        Corrige(salto);
        // Both sides constant: [K and K logico] folds.
        if (P.Codigo.size() - ini == 4 && EhConst(ini) && EhConst(ini + 2)) {
            TValor a = ConstDe(ini), b = ConstDe(ini + 2);
            auto logico = [pos](TValor v) {
                if (v.Tipo == tvNulo) return false;
                if (v.Tipo != tvLogico) Erro(pos, "valor lógico esperado");
                return bool(v.I);
            };
            try {
                bool x = logico(a), y = logico(b);
                bool r = op == opAnd ? (x && y) : (x || y);
                P.Codigo.resize(ini);
                FPilha -= 1;
                EmiteConst(TValor::Logico(r), pos);
            } catch (TErroFormula&) {
            }
        }
    }
    void Negacao() {
        if (FTok.Tipo == ttNot) {
            TNivel nivel(*this);
            uint32_t pos = FTok.Pos;
            Avanca();
            size_t ini = P.Codigo.size();
            Negacao();
            Emite(opNot, 0, 0, pos, 0);
            Dobra(ini, 1, pos, [&](TTextos&) { return Unario(opNot, ConstDe(ini), pos); });
            return;
        }
        Comparacao();
    }
    static bool EhComparacao(TTipoToken t) { return t >= ttIgual && t <= ttMaiorIgual; }
    static TOp OpComparacao(TTipoToken t) {
        switch (t) {
            case ttIgual: return opEq;
            case ttDiferente: return opNe;
            case ttMenor: return opLt;
            case ttMaior: return opGt;
            case ttMenorIgual: return opLe;
            default: return opGe;
        }
    }
    void Comparacao() {
        size_t ini = P.Codigo.size();
        Soma();
        if (!EhComparacao(FTok.Tipo)) return;
        TOp op = OpComparacao(FTok.Tipo);
        uint32_t pos = FTok.Pos;
        Avanca();
        Soma();
        if (EhComparacao(FTok.Tipo)) Erro(FTok.Pos, "comparações encadeadas: use 'and' entre elas");
        Emite(op, 0, 0, pos, -1);
        Dobra(ini, 2, pos, [&](TTextos& X) { return Binario(op, ConstDe(ini), ConstDe(ini + 1), X, pos); });
    }
    void Soma() {
        size_t ini = P.Codigo.size();
        Produto();
        while (FTok.Tipo == ttMais || FTok.Tipo == ttMenos) {
            TOp op = FTok.Tipo == ttMais ? opAdd : opSub;
            uint32_t pos = FTok.Pos;
            Avanca();
            Produto();
            Emite(op, 0, 0, pos, -1);
            Dobra(ini, 2, pos, [&](TTextos& X) { return Binario(op, ConstDe(ini), ConstDe(ini + 1), X, pos); });
        }
    }
    void Produto() {
        size_t ini = P.Codigo.size();
        Unario_();
        for (;;) {
            TOp op;
            switch (FTok.Tipo) {
                case ttVezes: op = opMul; break;
                case ttBarra: op = opDiv; break;
                case ttDiv: op = opIDiv; break;
                case ttMod: op = opMod; break;
                default: return;
            }
            uint32_t pos = FTok.Pos;
            Avanca();
            Unario_();
            Emite(op, 0, 0, pos, -1);
            Dobra(ini, 2, pos, [&](TTextos& X) { return Binario(op, ConstDe(ini), ConstDe(ini + 1), X, pos); });
        }
    }
    void Unario_() {
        if (FTok.Tipo == ttMenos || FTok.Tipo == ttMais) {
            TNivel nivel(*this);
            TOp op = FTok.Tipo == ttMenos ? opNeg : opPos;
            uint32_t pos = FTok.Pos;
            Avanca();
            size_t ini = P.Codigo.size();
            Unario_();
            Emite(op, 0, 0, pos, 0);
            Dobra(ini, 1, pos, [&](TTextos&) { return Unario(op, ConstDe(ini), pos); });
            return;
        }
        Primario();
    }

    TValor Numero(const TToken& t) {
        std::string_view s = t.Texto;
        size_t ponto = s.find('.');
        std::string_view inteira = s.substr(0, ponto);
        std::string_view frac = ponto == std::string_view::npos ? std::string_view() : s.substr(ponto + 1);
        int64_t i = 0;
        bool cabe = true;
        for (char c : inteira)
            if (__builtin_mul_overflow(i, int64_t(10), &i) || __builtin_add_overflow(i, int64_t(c - '0'), &i)) cabe = false;
        if (ponto == std::string_view::npos) {
            if (!cabe) Erro(t.Pos, "número fora do intervalo '" + std::string(s) + "'");
            return TValor::Inteiro(i);
        }
        if (cabe && frac.size() <= 4) {
            int64_t f = 0;
            for (char c : frac) f = f * 10 + (c - '0');
            f *= Pot10(4 - int(frac.size()));
            int64_t raw;
            if (!__builtin_mul_overflow(i, CEscala, &raw) && !__builtin_add_overflow(raw, f, &raw))
                return TValor::Moeda(raw);
        }
        double d = 0;
        auto r = std::from_chars(s.data(), s.data() + s.size(), d);
        if (r.ec != std::errc() || !std::isfinite(d)) Erro(t.Pos, "número fora do intervalo '" + std::string(s) + "'");
        return TValor::Real(d);
    }
    TValor DataLiteral(const TToken& t) {
        // #d/m/yyyy#, day and month of one or two digits, year of four.
        std::string_view s = t.Texto;
        int partes[3] = {0, 0, 0}, digitos[3] = {0, 0, 0}, k = 0;
        bool ok = true;
        for (char c : s) {
            if (c == '/') {
                if (++k > 2) { ok = false; break; }
            } else if (c >= '0' && c <= '9') {
                partes[k] = partes[k] * 10 + (c - '0');
                if (++digitos[k] > 4) { ok = false; break; }
            } else {
                ok = false;
                break;
            }
        }
        TDateTime d;
        if (!ok || k != 2 || digitos[0] < 1 || digitos[0] > 2 || digitos[1] < 1 || digitos[1] > 2 ||
            digitos[2] != 4 || partes[2] < 1 || !TryEncodeDate(partes[2], partes[1], partes[0], d))
            Erro(t.Pos, "data inválida '" + std::string(s) + "'");
        return TValor::Data(d.Val);
    }

    void Primario() {
        TToken t = FTok;
        switch (t.Tipo) {
            case ttNumero: Avanca(); EmiteConst(Numero(t), t.Pos); return;
            case ttVerdadeiro: Avanca(); EmiteConst(TValor::Logico(true), t.Pos); return;
            case ttFalso: Avanca(); EmiteConst(TValor::Logico(false), t.Pos); return;
            case ttData: Avanca(); EmiteConst(DataLiteral(t), t.Pos); return;
            case ttTexto: {
                Avanca();
                std::string s;
                s.reserve(t.Texto.size());
                for (size_t i = 0; i < t.Texto.size(); ++i) {
                    s += t.Texto[i];
                    if (t.Texto[i] == '\'') ++i;   // doubled apostrophe
                }
                if (s.size() > CMaxTexto) TextoGrandeDemais(t.Pos);
                P.Textos.push_back(std::move(s));
                EmiteConst(TValor::Texto(-int64_t(P.Textos.size())), t.Pos);
                return;
            }
            case ttAbrePar: {
                TNivel nivel(*this);
                Avanca();
                Expressao();
                if (FTok.Tipo != ttFechaPar) Erro(FTok.Pos, "')' esperado");
                Avanca();
                return;
            }
            case ttIdent: Identificador(); return;
            case ttFim: Erro(t.Pos, "fim inesperado da fórmula");
            default: Erro(t.Pos, "expressão esperada em '" + std::string(t.Texto) + "'");
        }
    }

    // Arguments of a call after '('; returns their count, leaves FTok after ')'.
    int Argumentos() {
        int n = 0;
        Avanca();
        if (FTok.Tipo == ttFechaPar) { Avanca(); return 0; }
        for (;;) {
            Expressao();
            ++n;
            if (FTok.Tipo == ttVirgula) { Avanca(); continue; }
            if (FTok.Tipo == ttFechaPar) { Avanca(); return n; }
            Erro(FTok.Pos, "',' ou ')' esperado");
        }
    }

    void Identificador() {
        TToken t = FTok;
        Avanca();
        if (FTok.Tipo != ttAbrePar) {
            P.Idents.emplace_back(t.Texto);
            Emite(opChama, int32_t(P.Idents.size() - 1), 0, t.Pos, 1);
            return;
        }
        TNivel nivel(*this);
        int f = TabelaFuncoes().Find(t.Texto);
        if (f == fSe) { Se(t); return; }
        size_t ini = P.Codigo.size();
        int n = Argumentos();
        if (f < 0) {
            P.Idents.emplace_back(t.Texto);
            Emite(opChama, int32_t(P.Idents.size() - 1), n, t.Pos, 1 - n);
            return;
        }
        const TDefFuncao& def = CFuncoes[f];
        if (!AridadeValida(def, n)) Erro(t.Pos, TextoAridade(def));
        Emite(opFunc, f, n, t.Pos, 1 - n);
        Dobra(ini, n, t.Pos, [&](TTextos& X) {
            std::vector<TValor> a;
            for (int k = 0; k < n; ++k) a.push_back(ConstDe(ini + size_t(k)));
            return ChamaFuncao(TFuncao(f), a.data(), n, X, t.Pos);
        });
    }

    // se(c, a, b): only the branch chosen is evaluated.
    void Se(const TToken& t) {
        Avanca();   // '('
        size_t ini = P.Codigo.size();
        auto virgula = [this] {
            if (FTok.Tipo != ttVirgula) Erro(FTok.Pos, TextoAridade(CFuncoes[fSe]));
            Avanca();
        };
        if (FTok.Tipo == ttFechaPar) Erro(t.Pos, TextoAridade(CFuncoes[fSe]));
        Expressao();
        bool condConst = P.Codigo.size() - ini == 1 && EhConst(ini) &&
                         (ConstDe(ini).Tipo == tvLogico || ConstDe(ini).Tipo == tvNulo);
        bool escolhe = condConst && ConstDe(ini).Tipo == tvLogico && ConstDe(ini).I;
        virgula();
        size_t saltoFalso = Emite(opJmpFalso, 0, 0, t.Pos, -1);
        size_t iniA = P.Codigo.size();
        Expressao();
        virgula();
        size_t saltoFim = Emite(opJmp, 0, 0, t.Pos, -1);
        size_t iniB = P.Codigo.size();
        Expressao();
        if (FTok.Tipo != ttFechaPar) Erro(FTok.Pos, FTok.Tipo == ttVirgula ? TextoAridade(CFuncoes[fSe]) : "')' esperado");
        Avanca();
        Corrige(saltoFalso, iniB);
        Corrige(saltoFim);
        if (condConst) {
            // Keep only the chosen branch; jumps inside it are relative, so it moves intact.
            std::vector<TInstr> ramo(P.Codigo.begin() + long(escolhe ? iniA : iniB),
                                     escolhe ? P.Codigo.begin() + long(saltoFim) : P.Codigo.end());
            P.Codigo.resize(ini);
            P.Codigo.insert(P.Codigo.end(), ramo.begin(), ramo.end());
        }
    }
};

uint64_t HashTexto(std::string_view s) {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ (uint64_t(s.size()) * 0xff51afd7ed558ccdull);
    const char* p = s.data();
    size_t n = s.size();
    while (n >= 8) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        h = (h ^ v) * 0xbf58476d1ce4e5b9ull;
        h ^= h >> 29;
        p += 8;
        n -= 8;
    }
    uint64_t v = 0;
    std::memcpy(&v, p, n);
    h = (h ^ v) * 0x94d049bb133111ebull;
    h ^= h >> 32;
    return h;
}

// Whole-text equality with few, overlapping loads (formula texts are short): 16 bytes at a time
// where the machine has them, else 8.
inline __attribute__((always_inline)) bool TextosIguais(std::string_view a, std::string_view b) {
    size_t n = a.size();
    if (n != b.size()) return false;
    const char *p = a.data(), *q = b.data();
#ifdef __SSE2__
    if (n >= 16) {
        auto dif = [](const char* x, const char* y) {
            return _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(x)),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(y)));
        };
        __m128i d = dif(p + n - 16, q + n - 16);
        if (n > 16) d = _mm_or_si128(d, dif(p, q));
        if (n > 32) d = _mm_or_si128(d, dif(p + 16, q + 16));
        for (size_t i = 32; i + 16 < n; i += 16) d = _mm_or_si128(d, dif(p + i, q + i));
        return _mm_movemask_epi8(_mm_cmpeq_epi8(d, _mm_setzero_si128())) == 0xFFFF;
    }
#endif
    auto w64 = [](const char* x) { uint64_t v; std::memcpy(&v, x, 8); return v; };
    auto w32 = [](const char* x) { uint32_t v; std::memcpy(&v, x, 4); return v; };
    if (n >= 8) {
        uint64_t dif = w64(p + n - 8) ^ w64(q + n - 8);
        for (size_t i = 0; i + 8 < n; i += 8) dif |= w64(p + i) ^ w64(q + i);
        return dif == 0;
    }
    if (n >= 4) return ((w32(p) ^ w32(q)) | (w32(p + n - 4) ^ w32(q + n - 4))) == 0;
    for (size_t i = 0; i < n; ++i)
        if (p[i] != q[i]) return false;
    return true;
}

// The competence text of the last Execute and its value (the same text comes every time). A
// text of 4 to 8 characters ("yyyymm") is kept as its first and its last four bytes, which
// together cover it, so recognising it again takes two comparisons.
struct TCompetenciaTexto {
    uint32_t Ini = 0, Fim = 0;
    size_t Tam = 0;   // 0: none kept
    int Valor = 0;    // never 0 while one is kept

    static uint32_t Palavra(const char* p) {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    // T not empty.
    bool Igual(std::string_view T) const {
        return T.size() == Tam && ((Palavra(T.data()) ^ Ini) | (Palavra(T.data() + Tam - 4) ^ Fim)) == 0;
    }
    int Converte(std::string_view T) { return Igual(T) ? Valor : Le(T); }
    int Le(std::string_view T) {
        int ref = 0;
        auto r = std::from_chars(T.data(), T.data() + T.size(), ref);
        if (r.ec != std::errc() || r.ptr != T.data() + T.size() || ref < 0 ||
            (ref != 0 && (ref % 100 < 1 || ref % 100 > 12)))
            throw Exception("Competência inválida: \"" + std::string(T) + "\".");
        if (T.size() >= 4 && T.size() <= 8 && ref != 0) {   // a zero competence changes nothing: not kept
            Ini = Palavra(T.data());
            Fim = Palavra(T.data() + T.size() - 4);
            Tam = T.size();
            Valor = ref;
        }
        return ref;
    }
};

// Compiled formulas by text: open addressing on the text's hash.
class TCacheProgramas {
public:
    // Bounds of the cache: formulas of a payroll fit many times over.
    static constexpr size_t CLimite = 4096;
    static constexpr size_t CLimiteBytes = size_t(32) << 20;

    const TPrograma* Busca(std::string_view Texto, uint64_t h) const {
        if (FSlots.empty()) return nullptr;
        for (size_t i = h & FMascara;; i = (i + 1) & FMascara) {
            const TPrograma* p = FSlots[i].get();
            if (!p) return nullptr;
            if (p->Hash == h && TextosIguais(p->Texto, Texto)) return p;
        }
    }
    const TPrograma* Insere(std::unique_ptr<TPrograma> p) {
        if ((FCount + 1) * 2 > FSlots.size()) Cresce();
        const TPrograma* r = p.get();
        FBytes += p->Tamanho();
        Coloca(std::move(p));
        ++FCount;
        return r;
    }
    void Limpa() {
        FSlots.clear();
        FMascara = 0;
        FCount = 0;
        FBytes = 0;
    }
    size_t Count() const { return FCount; }
    bool Cheio() const { return FCount >= CLimite || FBytes >= CLimiteBytes; }

private:
    std::vector<std::unique_ptr<TPrograma>> FSlots;
    size_t FMascara = 0;
    size_t FCount = 0;
    size_t FBytes = 0;

    void Coloca(std::unique_ptr<TPrograma> p) {
        size_t i = p->Hash & FMascara;
        while (FSlots[i]) i = (i + 1) & FMascara;
        FSlots[i] = std::move(p);
    }
    void Cresce() {
        std::vector<std::unique_ptr<TPrograma>> velhos;
        velhos.swap(FSlots);
        FSlots.resize(velhos.empty() ? 64 : velhos.size() * 2);
        FMascara = FSlots.size() - 1;
        for (auto& p : velhos)
            if (p) Coloca(std::move(p));
    }
};

}  // namespace

// ================================================================ TArgs, ArgsToStringSql, EParserError

const Variant& TArgs::operator[](int Index) const {
    static const Variant nulo = Variant::MakeNull();
    return (Index >= 0 && Index < Count()) ? FValues[size_t(Index)] : nulo;
}

Variant& TArgs::operator[](int Index) {
    if (Index < 0) throw EListError("Índice de argumento inválido: " + std::to_string(Index));
    if (Index >= Count()) FValues.resize(size_t(Index) + 1, Variant::MakeNull());
    return FValues[size_t(Index)];
}

std::string ArgsToStringSql(const TArgs& Args) {
    std::string r;
    for (int i = 0; i < Args.Count(); ++i) {
        if (i) r += ',';
        const Variant& v = Args[i];
        switch (v.VarType()) {
            case varEmpty:
            case varNull: r += "null"; break;
            case varBoolean: r += v.AsBoolean() ? "TRUE" : "FALSE"; break;
            case varSmallint:
            case varInteger:
            case varInt64: r += std::to_string(v.AsInt64()); break;
            case varCurrency: r += CurrToStrDot(v.AsCurrency()); break;
            case varSingle:
            case varDouble: r += FloatToStrDot(v.AsDouble()); break;
            case varDate: {
                int a, m, d;
                DecodeDate(v.AsDateTime(), a, m, d);
                char buf[32];
                std::snprintf(buf, sizeof buf, "'%02d/%02d/%04d'", m, d, a);
                r += buf;
                break;
            }
            default: r += QuotedStr(v.AsString()); break;
        }
    }
    return r;
}

EParserError::EParserError(std::string AFormula, int APosicao, std::string ADescricao)
    : Exception("Erro na fórmula \"" + AFormula + "\", posição " + std::to_string(APosicao) + ": " +
                ADescricao + "."),
      Formula(std::move(AFormula)),
      Posicao(APosicao),
      Descricao(std::move(ADescricao)) {}

// ================================================================ the parser

struct TParserFormulaQEV::TImpl {
    TCacheProgramas Cache;
    int64_t Compilacoes = 0;
    int NivelExecucao = 0;   // nested Execute calls (a GetValue may evaluate another formula)
    int NivelChamada = 0;    // nested GetValue calls
    std::vector<std::unique_ptr<TArgs>> Args;   // one record per call depth, reused

    TCompetenciaTexto Ref;

    // Callers keep their formula texts in memory and pass the same ones again and again: the
    // address of the text finds its program without hashing; the text is still compared whole,
    // since a caller may have written another formula into the same buffer. Two addresses share
    // a set (the newest first), so two texts that meet in one set do not push each other out on
    // every call. An entry carries the program's copy of the text, so that the comparison does
    // not wait for the program to be read first.
    struct TDica {
        const char* Dado = nullptr;          // the caller's text
        const char* Copia = nullptr;         // the program's text, of the same size
        size_t Tam = 0;
        const TPrograma* Prog = nullptr;
    };
    struct alignas(64) TConjunto {
        TDica Via[2];
    };
    static constexpr int CBitsDicas = 8;
    TConjunto Dicas[1 << CBitsDicas];
    __attribute__((always_inline)) TConjunto& ConjuntoDe(std::string_view Texto) {
        uintptr_t k = reinterpret_cast<uintptr_t>(Texto.data());
        return Dicas[((k >> 4) ^ (k >> 12)) & ((1 << CBitsDicas) - 1)];
    }

    // The program of a text met before at the same address, or nil.
    __attribute__((always_inline)) const TPrograma* Dica(std::string_view Texto) {
        const TConjunto& c = ConjuntoDe(Texto);
        const TDica& d = c.Via[0].Dado == Texto.data() ? c.Via[0] : c.Via[1];
        // An empty entry (Prog nil) can only match an empty text, and then answers nil.
        return d.Dado == Texto.data() && TextosIguais(std::string_view(d.Copia, d.Tam), Texto) ? d.Prog : nullptr;
    }
    void GuardaDica(std::string_view Texto, const TPrograma* p) {
        TConjunto& c = ConjuntoDe(Texto);
        if (c.Via[0].Dado != Texto.data()) c.Via[1] = c.Via[0];
        c.Via[0] = TDica{Texto.data(), p->Texto.data(), p->Texto.size(), p};
    }

    // The program of a text: from the cache, or compiled now.
    const TPrograma& Programa(std::string_view Texto) {
        uint64_t h = HashTexto(Texto);
        const TPrograma* p = Cache.Busca(Texto, h);
        if (!p) {
            // Never drop programs while an outer evaluation may still be running one.
            if (Cache.Cheio() && NivelExecucao == 1) {
                Cache.Limpa();
                for (auto& x : Dicas) x = TConjunto();
            }
            auto novo = std::make_unique<TPrograma>();
            novo->Texto = std::string(Texto);
            novo->Hash = h;
            TCompilador(*novo).Compila();
            ++Compilacoes;
            p = Cache.Insere(std::move(novo));
        }
        GuardaDica(Texto, p);
        return *p;
    }

    // Execute past its quick answer (a folded formula met before at the same address, in the
    // same competence): taking a new competence, finding or compiling the program, running it,
    // and naming the formula in an error. Out of line and with few arguments, so that the quick
    // answer stays a handful of instructions.
    __attribute__((noinline)) static Variant NovaCompetencia(TParserFormulaQEV& Self, std::string_view Texto,
                                                      std::string_view Competencia);
    __attribute__((noinline)) static Variant Avalia(TParserFormulaQEV& Self, std::string_view Texto,
                                                    const TPrograma* p);
    TValor Chama(TParserFormulaQEV& Self, const TPrograma& P, const TInstr& In, TValor* Args_, TTextos& X);
    TValor Roda(TParserFormulaQEV& Self, const TPrograma& P, TTextos& X);
};

TValor TParserFormulaQEV::TImpl::Chama(TParserFormulaQEV& Self, const TPrograma& P, const TInstr& In,
                                       TValor* A, TTextos& X) {
    int nivel = NivelChamada;
    if (size_t(nivel) >= Args.size()) Args.push_back(std::make_unique<TArgs>());
    TArgs& args = *Args[size_t(nivel)];
    Variant valor;
    if (args.FValues.size() != size_t(In.N)) args.FValues.resize(size_t(In.N));
    for (int k = 0; k < In.N; ++k) {
        args.FValues[size_t(k)] = ParaVariant(A[k], X);
        X.Solta(A[k]);   // a text of the evaluation moved into the argument: its slot is free
    }
    const TParserIdent& ident = P.Idents[size_t(In.A)];
    bool achou;
    struct TGuarda {
        int& N;
        explicit TGuarda(int& AN) : N(AN) { ++N; }
        ~TGuarda() { --N; }
    } guarda(NivelChamada);
    try {
        achou = Self.GetValue(ident, valor, args);
    } catch (EParserError&) {
        throw;   // a nested formula failed: its own message names it
    } catch (EAbort&) {
        throw;   // the runtime's silent stop: the caller stops too
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (...) {
        // Anything else, the runtime's errors or the standard library's (memory included), is
        // reported at the name, with what it says.
        Erro(In.Pos, ident.Nome() + ": " + DescricaoExcecao());
    }
    if (!achou) Erro(In.Pos, "identificador desconhecido '" + ident.Nome() + "'");
    return DeVariant(valor, X, In.Pos);
}

// A failure inside an evaluation that is none of the parser's own errors (memory running out
// while texts join, a conversion of the runtime) becomes one at the instruction's position.
[[noreturn]] static __attribute__((noinline, cold)) void ErroEstranho(uint32_t Pos) {
    try {
        throw;
    } catch (TErroFormula&) {
        throw;
    } catch (EParserError&) {
        throw;
    } catch (EAbort&) {
        throw;
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (...) {
        Erro(Pos, DescricaoExcecao());
    }
}

TValor TParserFormulaQEV::TImpl::Roda(TParserFormulaQEV& Self, const TPrograma& P, TTextos& X) {
    TValor local[32];
    std::unique_ptr<TValor[]> grande;
    TValor* pilha = local;
    if (P.MaxPilha > 32) {
        grande.reset(new TValor[size_t(P.MaxPilha)]);
        pilha = grande.get();
    }
    TValor* sp = pilha;
    const TInstr* ip = P.Codigo.data();
    const TInstr* in;
    const TValor* consts = P.Consts.data();
    // Threaded dispatch: one indirect jump per instruction kind predicts far better than a
    // single switch. The table follows the order of TOp.
    static const void* const rotulos[] = {
        &&L_Const, &&L_Chama, &&L_Func, &&L_Unario, &&L_Unario, &&L_Unario,
        &&L_Arit, &&L_Arit, &&L_Arit, &&L_Arit, &&L_Binario, &&L_Binario,
        &&L_Binario, &&L_Binario, &&L_Binario, &&L_Binario, &&L_Binario, &&L_Binario,
        &&L_Jmp, &&L_JmpFalso, &&L_AndOr, &&L_AndOr, &&L_Logico, &&L_Fim,
    };
    static_assert(sizeof rotulos / sizeof rotulos[0] == opFim + 1);
#define PROXIMO()                  \
    do {                           \
        in = ip++;                 \
        goto* rotulos[in->Op];     \
    } while (0)

    try {
    PROXIMO();
L_Const:
    *sp++ = consts[in->A];
    PROXIMO();
L_Chama:
    sp -= in->N;
    *sp = Chama(Self, P, *in, sp, X);
    ++sp;
    PROXIMO();
L_Func:
    sp -= in->N;
    *sp = ChamaFuncao(TFuncao(in->A), sp, in->N, X, in->Pos);
    ++sp;
    PROXIMO();
L_Unario:
    sp[-1] = Unario(TOp(in->Op), sp[-1], in->Pos);
    PROXIMO();
L_Arit:
    if (!AritmeticaRapida(TOp(in->Op), sp[-2], sp[-1], in->Pos))
        sp[-2] = Binario(TOp(in->Op), sp[-2], sp[-1], X, in->Pos);
    --sp;
    PROXIMO();
L_Binario:
    if (!ComparacaoRapida(TOp(in->Op), sp[-2], sp[-1]))
        sp[-2] = Binario(TOp(in->Op), sp[-2], sp[-1], X, in->Pos);
    --sp;
    PROXIMO();
L_Jmp:
    ip += in->A;
    PROXIMO();
L_JmpFalso: {
    const TValor& c = *--sp;
    if (c.Tipo == tvLogico) {
        if (!c.I) ip += in->A;
    } else if (c.Tipo == tvNulo) {
        ip += in->A;
    } else {
        Erro(in->Pos, "a condição de 'se' deve ser um valor lógico");
    }
    PROXIMO();
}
L_AndOr: {
    TValor& c = sp[-1];
    if (c.Tipo == tvNulo) c = TValor::Logico(false);
    if (c.Tipo != tvLogico)
        Erro(in->Pos, std::string("'") + (in->Op == opAnd ? "and" : "or") + "' exige valores lógicos");
    if (bool(c.I) == (in->Op == opOr)) ip += in->A;   // decided: it stays as the result
    else --sp;
    PROXIMO();
}
L_Logico: {
    TValor& c = sp[-1];
    if (c.Tipo == tvNulo) c = TValor::Logico(false);
    if (c.Tipo != tvLogico) Erro(in->Pos, "'and' e 'or' exigem valores lógicos");
    PROXIMO();
}
L_Fim:
    return sp[-1];
    } catch (...) {
        // Whatever raised did so in the instruction just read (ip - 1): the jumps, the only
        // instructions that move ip further, move it after their checks.
        ErroEstranho((ip - 1)->Pos);
    }
#undef PROXIMO
}

TParserFormulaQEV::TParserFormulaQEV(TComponent* AOwner)
    : TComponent(AOwner), FOwner(AOwner), FListaForm(new TListaFormulaCalc), FImpl(std::make_unique<TImpl>()) {}

TParserFormulaQEV::~TParserFormulaQEV() { delete FListaForm; }

Variant TParserFormulaQEV::Execute(std::string_view prFormula, int prCodEmp,
                                   std::string_view prReferencia, std::string_view prDataIni,
                                   std::string_view prDataFim, int prPeriodo,
                                   std::string_view prCondicao, TObject* prDocumento) {
    FEmp = prCodEmp;
    TImpl& I = *FImpl;
    if (__builtin_expect(!prReferencia.empty(), 1) &&
        __builtin_expect(!(I.Ref.Igual(prReferencia) && I.Ref.Valor == FReferencia), 0))
        return TImpl::NovaCompetencia(*this, prFormula, prReferencia);
    const TPrograma* p = I.Dica(prFormula);
    if (__builtin_expect(p && p->Pronto, 1)) return p->Resultado;
    return TImpl::Avalia(*this, prFormula, p);
}

Variant TParserFormulaQEV::TImpl::NovaCompetencia(TParserFormulaQEV& Self, std::string_view Texto,
                                                  std::string_view Competencia) {
    int ref = Self.FImpl->Ref.Converte(Competencia);
    if (ref != 0 && ref != Self.FReferencia) Self.SetReferencia(ref);
    return Avalia(Self, Texto, Self.FImpl->Dica(Texto));
}

Variant TParserFormulaQEV::TImpl::Avalia(TParserFormulaQEV& Self, std::string_view Texto, const TPrograma* p) {
    TImpl& I = *Self.FImpl;
    struct TGuarda {
        int& N;
        explicit TGuarda(int& AN) : N(AN) { ++N; }
        ~TGuarda() { --N; }
    } guarda(I.NivelExecucao);
    try {
        if (!p) p = &I.Programa(Texto);
        if (p->Constante) return p->Resultado;
        TTextos X;
        X.Constantes = &p->Textos;
        TValor v = I.Roda(Self, *p, X);
        return ParaVariant(v, X);
    } catch (TErroFormula& e) {
        throw EParserError(std::string(Texto), PosicaoCaractere(Texto, e.Pos), e.Descricao);
    } catch (EParserError&) {
        throw;
    } catch (EAbort&) {
        throw;
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (...) {
        // Out of memory outside compiling and running (keeping the program, handing out the
        // answer): the formula as a whole is the culprit.
        throw EParserError(std::string(Texto), 1, DescricaoExcecao());
    }
}

bool TParserFormulaQEV::GetValue(const TParserIdent& Identifer, Variant& Value, TArgs& Args) {
    int f = TabelaFuncoes().Find(Identifer);
    if (f < 0) return false;
    const TDefFuncao& def = CFuncoes[f];
    int n = Args.Count();
    if (!AridadeValida(def, n)) throw Exception(TextoAridade(def) + ".");
    TTextos X;
    std::vector<TValor> a;
    a.reserve(size_t(n));
    try {
        for (int k = 0; k < n; ++k) a.push_back(DeVariant(Args[k], X, 0));
        Value = ParaVariant(ChamaFuncao(TFuncao(f), a.data(), n, X, 0), X);
    } catch (TErroFormula& e) {
        throw Exception(Identifer.Nome() + ": " + e.Descricao + ".");
    }
    return true;
}

void TParserFormulaQEV::Clear() { FListaForm->Clear(); }

void TParserFormulaQEV::SetReferencia(int prReferencia) { FReferencia = prReferencia; }

int TParserFormulaQEV::QtdeFormulasCache() const { return int(FImpl->Cache.Count()); }

int64_t TParserFormulaQEV::QtdeCompilacoes() const { return FImpl->Compilacoes; }

}  // namespace ondrel
