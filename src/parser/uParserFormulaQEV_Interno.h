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
#include <typeinfo>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "framework/ArredondaMeioPar.h"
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

// Names: opNome reads a bare name, opChama calls one with arguments (A: the name's index in the
// program's names, N: the argument count). A binary operation whose operands are a bare name or a
// constant takes them in the same instruction, the operation in Sub (Arit for + - * /, Bin for
// the others): opAritK, opBinK (the left operand on the stack, the constant in A); opAritNome,
// opBinNome (on the stack, the name in A); opNomeAritK, opNomeBinK (the name in A, the constant
// in N); opNomeAritNome, opNomeBinNome (the names in A and N). A comparison followed by the
// jump of a se() takes the jump itself (the ...Salta forms, the comparison in Sub); the jump stays
// in place for any other jump that lands on it.
enum TOp : uint8_t {
    opConst, opNome, opChama, opFunc,
    opNeg, opPos, opNot,
    opAdd, opSub, opMul, opDiv, opIDiv, opMod,
    opEq, opNe, opLt, opGt, opLe, opGe,
    opAritK, opBinK, opAritNome, opBinNome, opNomeAritK, opNomeBinK, opNomeAritNome, opNomeBinNome,
    opBinSalta, opBinKSalta, opBinNomeSalta, opNomeBinKSalta, opNomeBinNomeSalta,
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
    if (!__builtin_mul_overflow(a, b, &p)) return DivMeioPar64SemDesvio(p, CEscala);
    if (!DivMeioPar(__int128(a) * b, CEscala, r)) Estouro(Pos);
    return r;
}

// n / d rounded half to even, in 64 bits (d != 0).
inline __attribute__((always_inline)) int64_t DivMeioPar64(int64_t n, int64_t d, uint32_t Pos) {
    if (n == std::numeric_limits<int64_t>::min() && d == -1) Estouro(Pos);
    return DivMeioPar64SemDesvio(n, d);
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

    static bool Proprio(const TValor& v) { return v.Tipo == tvTexto && v.I >= 0; }
    std::string& DoProprio(int64_t i) { return FProprios->Textos[size_t(i)]; }
    const std::string& De(const TValor& v) const {
        return v.I < 0 ? (*Constantes)[size_t(-v.I - 1)] : FProprios->Textos[size_t(v.I)];
    }
    TValor Novo(std::string s) {
        if (!FProprios) FProprios = std::make_unique<TProprios>();
        std::vector<std::string>& t = FProprios->Textos;
        std::vector<int64_t>& livres = FProprios->Livres;
        if (!livres.empty()) {
            int64_t i = livres.back();
            livres.pop_back();
            t[size_t(i)] = std::move(s);
            return TValor::Texto(i);
        }
        t.push_back(std::move(s));
        return TValor::Texto(int64_t(t.size()) - 1);
    }
    // Frees a consumed value's text, if the evaluation owns it (no-op for anything else).
    void Solta(const TValor& v) {
        if (!Proprio(v)) return;
        std::string().swap(FProprios->Textos[size_t(v.I)]);
        FProprios->Livres.push_back(v.I);
    }

private:
    // Made with the first text of the evaluation's own: most evaluations make none.
    struct TProprios {
        std::vector<std::string> Textos;
        std::vector<int64_t> Livres;   // slots of Textos that no value refers to
    };
    std::unique_ptr<TProprios> FProprios;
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
            if (v.I >= 0) return Variant(std::move(X.DoProprio(v.I)));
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

TValor DeValorFormulaConvertido(TValorFormula V, TTextos& X, uint32_t Pos);

// What a slot answers, read like DeVariant: money and integers without a call.
inline __attribute__((always_inline)) TValor DeValorFormula(TValorFormula V, TTextos& X, uint32_t Pos) {
    switch (V.Tipo) {
        case TValorFormula::vfMoeda: return TValor::Moeda(V.I);
        case TValorFormula::vfInteiro: return TValor::Inteiro(V.I);
        default: return DeValorFormulaConvertido(V, X, Pos);
    }
}

// A value as the system writes it (the argument of texto()).
std::string TextoDe(const TValor& v, TTextos& X);

// ================================================================ compiled programs

struct TInstr {
    TOp Op;
    TOp Sub = opFim;   // the operation of a fused instruction (opAritK ...)
    int32_t A = 0;     // constant, identifier or function index; jump offset (relative)
    int32_t N = 0;     // argument count; the right operand of a fused instruction
    uint32_t Pos = 0;
};
static_assert(sizeof(TInstr) == 16);

// A name of a program as the evaluating parser class binds it, and the argument record its calls
// reuse: filled before each call, emptied after it (its capacity stays).
struct TSitio {
    int32_t Slot = -1;     // -1: answered by GetValue
    bool EmUso = false;    // the record is lent to a call still running
    TArgs Args;
};

struct TPrograma {
    std::string Texto;
    uint64_t Hash = 0;
    std::vector<TInstr> Codigo;
    std::vector<TValor> Consts;
    std::vector<std::string> Textos;
    std::vector<TParserIdent> Idents;   // each name as written, once per place it is written
    std::vector<uint32_t> PosIdents;    // where, by index of Idents
    int MaxPilha = 1;
    bool Constante = false;   // folded to one value: nothing to run
    bool Pronto = false;      // folded to a value that is not a text: copied out as it stands
    Variant Resultado;        // the folded value, ready to hand out

    // The parser class its names are bound to (ResolveSlot): met by another class, it is bound again.
    const std::type_info* Classe = nullptr;
    // By index of Idents. Evaluation state, so an evaluation that reads the program may change it.
    mutable std::vector<TSitio> Sitios;

    size_t Tamanho() const;   // bytes held, as the cache counts them
};

// Compiles P.Texto into P; raises TErroFormula.
void Compila(TPrograma& P);

// ================================================================ cache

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

// A 64 x 64 bit product folded to 64 bits: every bit of either side reaches most bits of the answer.
inline uint64_t MisturaHash(uint64_t a, uint64_t b) {
    const unsigned __int128 r = static_cast<unsigned __int128>(a) * b;
    return uint64_t(r) ^ uint64_t(r >> 64);
}

// The hash of a formula text. It reads 16 bytes per step, and the steps do not wait for each
// other, so a text met at an address not seen before is found for little more than the cost of
// reading it once.
inline uint64_t HashTexto(std::string_view s) {
    constexpr uint64_t K0 = 0x9E3779B97F4A7C15ull, K1 = 0xBF58476D1CE4E5B9ull, K2 = 0x94D049BB133111EBull;
    auto w64 = [](const char* x) { uint64_t v; std::memcpy(&v, x, 8); return v; };
    auto w32 = [](const char* x) { uint32_t v; std::memcpy(&v, x, 4); return uint64_t(v); };
    const char* p = s.data();
    const size_t n = s.size();
    uint64_t h = K0 * (n + 1), a, b;
    if (n > 16) {
        for (size_t i = 0; i + 16 < n; i += 16) h ^= MisturaHash(w64(p + i) ^ (K1 + i), w64(p + i + 8) ^ K2);
        a = w64(p + n - 16);
        b = w64(p + n - 8);
    } else if (n >= 8) {
        a = w64(p);
        b = w64(p + n - 8);
    } else if (n >= 4) {
        a = w32(p);
        b = w32(p + n - 4);
    } else {
        a = n ? (uint64_t(uint8_t(p[0])) << 16) | (uint64_t(uint8_t(p[n / 2])) << 8) | uint8_t(p[n - 1]) : 0;
        b = 0;
    }
    return MisturaHash(a ^ K1, b ^ h);
}

// Compiled formulas by text: open addressing on the text's hash, kept beside each program so that
// a probe reads no program but the one it finds.
class TCacheProgramas {
public:
    // Bounds of the cache: formulas of a payroll fit many times over.
    static constexpr size_t CLimite = 4096;
    static constexpr size_t CLimiteBytes = size_t(32) << 20;

    TPrograma* Busca(std::string_view Texto, uint64_t h) const {
        if (FSlots.empty()) return nullptr;
        for (size_t i = h & FMascara;; i = (i + 1) & FMascara) {
            const TEntrada& e = FSlots[i];
            if (!e.Prog) return nullptr;
            if (e.Hash == h && TextosIguais(e.Prog->Texto, Texto)) return e.Prog;
        }
    }
    TPrograma* Insere(std::unique_ptr<TPrograma> p);
    void Limpa();
    size_t Count() const { return FProgramas.size(); }
    bool Cheio() const { return FProgramas.size() >= CLimite || FBytes >= CLimiteBytes; }

private:
    struct TEntrada {
        uint64_t Hash = 0;
        TPrograma* Prog = nullptr;   // nil: a free slot
    };
    std::vector<TEntrada> FSlots;
    std::vector<std::unique_ptr<TPrograma>> FProgramas;
    size_t FMascara = 0;
    size_t FBytes = 0;

    void Coloca(TPrograma* p);
    void Cresce();
};

}  // namespace formula

using namespace formula;

// ================================================================ the parser's state

struct __attribute__((visibility("hidden"))) TParserFormulaQEV::TImpl {
    TCacheProgramas Cache;
    int64_t Compilacoes = 0;
    int NivelExecucao = 0;   // nested Execute calls (a GetValue may evaluate another formula)
    // The evaluation stacks of programs deeper than the one an evaluation keeps in its frame.
    std::vector<std::vector<TValor>> PilhasGrandes;
    __attribute__((noinline)) TValor* PilhaGrande(int Tamanho);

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
        TPrograma* Prog = nullptr;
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
    __attribute__((always_inline)) TPrograma* Dica(std::string_view Texto) {
        const TConjunto& c = ConjuntoDe(Texto);
        const TDica& d = c.Via[0].Dado == Texto.data() ? c.Via[0] : c.Via[1];
        // An empty entry (Prog nil) can only match an empty text, and then answers nil.
        return d.Dado == Texto.data() && TextosIguais(std::string_view(d.Copia, d.Tam), Texto) ? d.Prog : nullptr;
    }
    void GuardaDica(std::string_view Texto, TPrograma* p) {
        TConjunto& c = ConjuntoDe(Texto);
        if (c.Via[0].Dado != Texto.data()) c.Via[1] = c.Via[0];
        c.Via[0] = TDica{Texto.data(), p->Texto.data(), p->Texto.size(), p};
    }

    // The program of a text met at an address not seen before: from the cache, or compiled now.
    __attribute__((always_inline)) TPrograma& Programa(std::string_view Texto) {
        const uint64_t h = HashTexto(Texto);
        TPrograma* p = Cache.Busca(Texto, h);
        if (__builtin_expect(!p, 0)) p = &ProgramaNovo(Texto, h);
        GuardaDica(Texto, p);
        return *p;
    }
    TPrograma& ProgramaNovo(std::string_view Texto, uint64_t h);   // compiled now and kept

    // Binds the program's names to Self's class: asks ResolveSlot once per name read.
    static void Liga(TParserFormulaQEV& Self, TPrograma& P);

    // Counts an evaluation (or a compilation and binding) as running while it lives.
    struct TGuardaNivel {
        int& N;
        explicit TGuardaNivel(int& AN) : N(AN) { ++N; }
        ~TGuardaNivel() { --N; }
    };

    // Execute past its quick answers (a folded formula, or a bound program, met before at the
    // same address in the same competence): taking a new competence, finding or compiling the
    // program and binding it. Out of line and with few arguments, so that Execute stays a
    // handful of instructions.
    __attribute__((noinline)) static Variant NovaCompetencia(TParserFormulaQEV& Self, std::string_view Texto,
                                                             std::string_view Competencia);
    __attribute__((noinline)) static Variant Avalia(TParserFormulaQEV& Self, std::string_view Texto,
                                                    TPrograma* p);
    // Runs a program bound to Self's class, naming the formula (the program's text) in an error.
    __attribute__((noinline)) static Variant Corre(TParserFormulaQEV& Self, const TPrograma& P);
    // A name asked of GetValue, or first of GetValueSlot when it has a slot and TentaSlot; A
    // holds its N arguments. Inlined into the evaluation loop (Corre).
    static inline __attribute__((always_inline)) TValor Chama(TParserFormulaQEV& Self, const TPrograma& P,
                                                              uint32_t Nome, int N, uint32_t Pos,
                                                              bool TentaSlot, TValor* A, TTextos& X);
    // A bare name: read through its slot, else (or when GetValueSlot declines) asked of GetValue.
    // The name's index is read where the instruction keeps it, and again after the call where a
    // slower path needs it: no register holds it across GetValueSlot.
    static inline __attribute__((always_inline)) TValor LeNome(TParserFormulaQEV& Self, const TPrograma& P,
                                                               const TSitio* Sitios, const int32_t& Nome,
                                                               TTextos& X);
    __attribute__((noinline)) static TValor ChamaSemSlot(TParserFormulaQEV& Self, const TPrograma& P,
                                                         uint32_t Nome, TTextos& X);
};

#pragma GCC visibility pop

}  // namespace ondrel
