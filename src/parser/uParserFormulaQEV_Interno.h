#pragma once
// Shared by the files of the formula parser (uParserFormulaQEV*.cpp) and included by nothing else:
// the values of the evaluation stack, the operations the evaluation loop runs without a call, the
// compiled program, its cache and the parser's private state. The small functions that the
// evaluation loop and Execute's quick answer run are defined here, inline, so that the files'
// boundaries put no call where the code had none.
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "parser/uParserFormulaQEV.h"

namespace ondrel {

// Private to the library: calls between the parser's files bind directly, and none of these
// names is exported.
#pragma GCC visibility push(hidden)

namespace formula {

// ================================================================ values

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

inline bool EhNumero(TTipoValor t) { return t == tvInteiro || t == tvMoeda || t == tvReal; }
const char* NomeTipo(TTipoValor t);

// Days of the runtime's date range (01/01/0001 .. 31/12/9999).
constexpr double CDataMin = -693593.0, CDataMax = 2958466.0;
constexpr int64_t CEscala = 10000;

[[noreturn]] void Erro(uint32_t Pos, std::string Descricao);
[[noreturn]] void Estouro(uint32_t Pos);
[[noreturn]] void DivisaoPorZero(uint32_t Pos);

// The largest text value, in bytes of UTF-8: far beyond any text a payroll formula makes, and
// small enough that no formula can take the machine's memory by joining texts.
constexpr size_t CMaxTexto = size_t(1) << 20;
[[noreturn]] void TextoGrandeDemais(uint32_t Pos);

// What an exception foreign to the parser says, as the description of the EParserError raised
// in its place. Called inside a handler; never for abi::__forced_unwind (a cancelled thread must
// go on unwinding).
std::string DescricaoExcecao();

// n / d rounded half to even (the runtime's Currency rule); false when it does not fit.
bool DivMeioPar(__int128 n, __int128 d, int64_t& Saida);

inline __attribute__((always_inline)) int64_t MultMoeda(int64_t a, int64_t b, uint32_t Pos) {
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
inline __attribute__((always_inline)) int64_t DivMeioPar64(int64_t n, int64_t d, uint32_t Pos) {
    if (n == std::numeric_limits<int64_t>::min() && d == -1) Estouro(Pos);
    int64_t q = n / d, r = n % d;
    if (r != 0) {
        uint64_t ar = r < 0 ? 0 - uint64_t(r) : uint64_t(r), ad = d < 0 ? 0 - uint64_t(d) : uint64_t(d);
        if (2 * ar > ad || (2 * ar == ad && (q & 1))) q += ((n < 0) != (d < 0)) ? -1 : 1;
    }
    return q;
}

inline __attribute__((always_inline)) int64_t DivMoeda(int64_t a, int64_t b, uint32_t Pos) {
    if (b == 0) DivisaoPorZero(Pos);
    int64_t n, r;
    if (!__builtin_mul_overflow(a, CEscala, &n)) return DivMeioPar64(n, b, Pos);
    if (!DivMeioPar(__int128(a) * CEscala, b, r)) Estouro(Pos);
    return r;
}

inline __attribute__((always_inline)) int64_t InteiroParaMoeda(int64_t i, uint32_t Pos) {
    int64_t r;
    if (__builtin_mul_overflow(i, CEscala, &r)) Estouro(Pos);
    return r;
}

// + - * / between money and integers, the common case of payroll formulas, without leaving the
// evaluation loop; false for any other pair of types.
inline __attribute__((always_inline)) bool AritmeticaRapida(TOp op, TValor& a, const TValor& b, uint32_t Pos) {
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
inline __attribute__((always_inline)) bool ComparacaoRapida(TOp op, TValor& a, const TValor& b) {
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

// A whole number held by any numeric value (money without cents, a real without fraction).
bool Integral(const TValor& v, int64_t& Saida);
TValor DataVerificada(double d, uint32_t Pos);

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
TValor Junta(TValor a, TValor b, TTextos& X, uint32_t Pos);

// ================================================================ operators

TValor Unario(TOp op, TValor v, uint32_t Pos);
// Three-way comparison of two values of comparable types; raises for others.
int Compara(TOp op, TValor a, TValor b, TTextos& X, uint32_t Pos);
TValor Binario(TOp op, TValor a, TValor b, TTextos& X, uint32_t Pos);

// ================================================================ built-in functions

enum TFuncao : int { fSe, fArred, fTrunca, fMin, fMax, fAbs, fDia, fMes, fAno, fData, fTexto };

struct TDefFuncao {
    const char* Nome;
    TFuncao Id;
    int Min, Max;   // Max -1: any number
};
inline constexpr TDefFuncao CFuncoes[] = {
    {"se", fSe, 3, 3},       {"arred", fArred, 1, 2}, {"trunca", fTrunca, 1, 2},
    {"min", fMin, 1, -1},    {"max", fMax, 1, -1},    {"abs", fAbs, 1, 1},
    {"dia", fDia, 1, 1},     {"mes", fMes, 1, 1},     {"ano", fAno, 1, 1},
    {"data", fData, 1, 3},   {"texto", fTexto, 1, 1},
};

const TTabelaNomes& TabelaFuncoes();
std::string TextoAridade(const TDefFuncao& f);
bool AridadeValida(const TDefFuncao& f, int n);
TValor ChamaFuncao(TFuncao f, TValor* a, int n, TTextos& X, uint32_t Pos);

inline int64_t Pot10(int n) {
    int64_t r = 1;
    while (n-- > 0) r *= 10;
    return r;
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
inline __attribute__((always_inline)) TValor DeVariant(const Variant& V, TTextos& X, uint32_t Pos) {
    switch (V.VarType()) {
        case varCurrency: return TValor::Moeda(V.AsCurrency().Raw());
        case varInteger:
        case varInt64: return TValor::Inteiro(V.AsInt64());
        default: return DeVariantConvertido(V, X, Pos);
    }
}

// A value as the system writes it (the argument of texto()).
std::string TextoDe(const TValor& v, TTextos& X);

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

    size_t Tamanho() const;   // bytes held, as the cache counts them
};

// Compiles P.Texto into P; raises TErroFormula.
void Compila(TPrograma& P);

// ================================================================ cache

uint64_t HashTexto(std::string_view s);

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
    int Le(std::string_view T);
};

// Compiled formulas by text: open addressing on the text's hash.
class TCacheProgramas {
public:
    // Bounds of the cache: formulas of a payroll fit many times over.
    static constexpr size_t CLimite = 4096;
    static constexpr size_t CLimiteBytes = size_t(32) << 20;

    const TPrograma* Busca(std::string_view Texto, uint64_t h) const;
    const TPrograma* Insere(std::unique_ptr<TPrograma> p);
    void Limpa();
    size_t Count() const { return FCount; }
    bool Cheio() const { return FCount >= CLimite || FBytes >= CLimiteBytes; }

private:
    std::vector<std::unique_ptr<TPrograma>> FSlots;
    size_t FMascara = 0;
    size_t FCount = 0;
    size_t FBytes = 0;

    void Coloca(std::unique_ptr<TPrograma> p);
    void Cresce();
};

}  // namespace formula

using namespace formula;

// ================================================================ the parser's state

struct __attribute__((visibility("hidden"))) TParserFormulaQEV::TImpl {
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
    void GuardaDica(std::string_view Texto, const TPrograma* p);

    // The program of a text: from the cache, or compiled now.
    const TPrograma& Programa(std::string_view Texto);

    // Execute past its quick answer (a folded formula met before at the same address, in the
    // same competence): taking a new competence, finding or compiling the program, running it,
    // and naming the formula in an error. Out of line and with few arguments, so that the quick
    // answer stays a handful of instructions.
    __attribute__((noinline)) static Variant NovaCompetencia(TParserFormulaQEV& Self, std::string_view Texto,
                                                             std::string_view Competencia);
    __attribute__((noinline)) static Variant Avalia(TParserFormulaQEV& Self, std::string_view Texto,
                                                    const TPrograma* p);
    // Inlined into Roda, its only caller.
    inline __attribute__((always_inline)) TValor Chama(TParserFormulaQEV& Self, const TPrograma& P,
                                                       const TInstr& In, TValor* Args_, TTextos& X);
    TValor Roda(TParserFormulaQEV& Self, const TPrograma& P, TTextos& X);
};

#pragma GCC visibility pop

}  // namespace ondrel
