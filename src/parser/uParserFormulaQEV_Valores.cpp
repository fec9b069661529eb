/*
 * Converts, checks and combines the typed values a formula works with. Runtime answers enter
 * through DeVariantConvertido or DeValorFormulaConvertido, which reject non-finite reals, dates
 * out of range and oversized texts, so the operators can rely on those limits. Unario and Binario
 * then compute on values passed by copy, turning null into a typed empty value first; Binario
 * leaves the comparisons to Compara. Texts live in the TTextos of the evaluation, which is passed
 * along wherever one may be read, created or released. Failures are thrown as TErroFormula with a
 * position, which the evaluation loop turns into an EParserError naming the formula.
 */
#include <cmath>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "parser/uParserFormulaQEV_Interno.h"

// Values, conversions and operators of the formula language.
namespace ondrel::formula {

// Integer, money and real share one name because messages do not tell the numeric kinds apart.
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

[[noreturn]] void Erro(uint32_t Pos, std::string Descricao) { throw TErroFormula{Pos, std::move(Descricao)}; }
[[noreturn]] void Estouro(uint32_t Pos) { Erro(Pos, "estouro aritmético"); }
[[noreturn]] void DivisaoPorZero(uint32_t Pos) { Erro(Pos, "divisão por zero"); }
[[noreturn]] void TextoGrandeDemais(uint32_t Pos) { Erro(Pos, "texto maior que o limite de 1048576 bytes"); }

// Rethrows the exception being handled to find its type, so it must be called inside a handler:
// with none active, the bare throw ends the process. The standard library's specific types are
// tested before std::exception, their base, or its what() would replace the memory message.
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
    // Needs d other than zero. Division truncates toward zero, so q moves one step away from zero
    // when the remainder is over half of d, or exactly half with q odd: 5/2 stays 2, 7/2 becomes 4
    // and -7/2 becomes -4.
    __int128 q = n / d, r = n % d;
    if (r != 0) {
        __int128 ar = r < 0 ? -r : r, ad = d < 0 ? -d : d;
        if (2 * ar > ad || (2 * ar == ad && (q & 1))) q += ((n < 0) != (d < 0)) ? -1 : 1;
    }
    // The quotient is narrowed only once it is known to fit; on false, Saida is left untouched.
    if (q > std::numeric_limits<int64_t>::max() || q < std::numeric_limits<int64_t>::min()) return false;
    Saida = int64_t(q);
    return true;
}

namespace {

// For numbers only: any type other than integer and money is read from the D field. Raw money
// 12345 becomes 1.2345.
inline double ParaReal(const TValor& v) {
    switch (v.Tipo) {
        case tvInteiro: return double(v.I);
        case tvMoeda: return double(v.I) / double(CEscala);
        default: return v.D;
    }
}

// An overflow in double arithmetic gives infinity instead of failing, so each real result passes
// here to be reported as an error.
inline TValor RealVerificado(double d, uint32_t Pos) {
    if (!std::isfinite(d)) Estouro(Pos);
    return TValor::Real(d);
}

}  // namespace

// A whole number held by any numeric value (money without cents, a real without fraction).
bool Integral(const TValor& v, int64_t& Saida) {
    switch (v.Tipo) {
        case tvInteiro: Saida = v.I; return true;
        case tvMoeda:
            // Raw money 30000 is the whole number 3; 25000, which is 2.5, is refused.
            if (v.I % CEscala != 0) return false;
            Saida = v.I / CEscala;
            return true;
        case tvReal:
            // The 9.0e18 limit stays below 2^63 (about 9.22e18), so the cast that follows is
            // always defined.
            if (!std::isfinite(v.D) || std::trunc(v.D) != v.D || std::fabs(v.D) > 9.0e18) return false;
            Saida = int64_t(v.D);
            return true;
        default: return false;
    }
}

TValor DataVerificada(double d, uint32_t Pos) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. The
    // upper bound is exclusive.
    if (!(d >= CDataMin && d < CDataMax)) Erro(Pos, "data fora do intervalo válido");
    return TValor::Data(d);
}

TValor Junta(TValor a, TValor b, TTextos& X, uint32_t Pos) {
    const std::string& sb = X.De(b);
    // Checked before either text is touched; a result of exactly CMaxTexto bytes is still
    // accepted.
    if (X.De(a).size() + sb.size() > CMaxTexto) TextoGrandeDemais(Pos);
    // A text the evaluation owns is extended in place, which spares a new copy at each step of a
    // chain of joins. The slot of b is released only after its bytes were appended, since sb
    // refers to them.
    if (TTextos::Proprio(a)) {
        X.DoProprio(a.I) += sb;
        X.Solta(b);
        return a;
    }
    // Here a is not owned and must not change, so it is copied in front of b, whose slot becomes
    // the result.
    if (TTextos::Proprio(b)) {
        X.DoProprio(b.I).insert(0, X.De(a));
        return b;
    }
    std::string r;
    r.reserve(X.De(a).size() + sb.size());
    r.append(X.De(a)).append(sb);
    return X.Novo(std::move(r));
}

// ================================================================ operators

namespace {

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
        // With both sides null, n is a, so b has to be set as well: null + null gives the integer
        // 0.
        case tvNulo: n = TValor::Inteiro(0); if (&n == &a) b = TValor::Inteiro(0); break;
        case tvLogico: n = TValor::Logico(false); break;
        case tvInteiro: n = TValor::Inteiro(0); break;
        case tvMoeda: n = TValor::Moeda(0); break;
        case tvReal: n = TValor::Real(0); break;
        case tvData: n = TValor::Data(0); break;
        case tvTexto: n = X.Novo(std::string()); break;
    }
}

}  // namespace

TValor Unario(TOp op, TValor v, uint32_t Pos) {
    // So "not null" is true and "-null" is 0.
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
            // The smallest int64 has no positive counterpart, so negating it would overflow.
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
        // One real side is enough to compare both as doubles; otherwise the comparison is exact.
        if (a.Tipo == tvReal || b.Tipo == tvReal) {
            double x = ParaReal(a), y = ParaReal(b);
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        // Integers are brought to the money scale in 128 bits, as the product may not fit in 64.
        // Integer 2 becomes 20000 and equals money 2.0000.
        __int128 x = a.Tipo == tvMoeda ? __int128(a.I) : __int128(a.I) * CEscala;
        __int128 y = b.Tipo == tvMoeda ? __int128(b.I) : __int128(b.I) * CEscala;
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.Tipo != b.Tipo) TiposInvalidos(op, a, b, Pos);
    switch (a.Tipo) {
        case tvData: return a.D < b.D ? -1 : (a.D > b.D ? 1 : 0);
        case tvTexto: {
            // Texts compare byte by byte, so case and accents count and no locale applies.
            int c = X.De(a).compare(X.De(b));
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        case tvLogico:
            // Logical values can be equal or different but have no order.
            if (op != opEq && op != opNe) TiposInvalidos(op, a, b, Pos);
            return int(a.I) - int(b.I);
        default: TiposInvalidos(op, a, b, Pos);
    }
}

TValor Binario(TOp op, TValor a, TValor b, TTextos& X, uint32_t Pos) {
    // Relies on the six comparison operators being contiguous in TOp, from opEq to opGe.
    if (op >= opEq && op <= opGe) {
        int c = Compara(op, a, b, X, Pos);
        // The texts are released only after Compara has read them.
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
            // Money and reals are accepted when whole, and the result is an integer. Division
            // truncates toward zero: -7 div 2 is -3 and -7 mod 2 is -1.
            if (!Integral(a, x) || !Integral(b, y))
                Erro(Pos, std::string("'") + NomeOp(op) + "' exige números inteiros");
            if (y == 0) DivisaoPorZero(Pos);
            // This quotient does not fit in int64, and in C++ the remainder is undefined along
            // with it, so both operators stop here.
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
        // Division is left out on purpose: two integers divide as money, so 7 / 2 gives 3.5000 and
        // not 3.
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
            // Only one side carries the scale, so the raw product is already money and needs no
            // rounding: 3 * 1.5000 is 3 * 15000 = 45000, or 4.5000.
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
        // The time of day is dropped from each side before subtracting: 45000.75 - 44999.25 gives
        // 1 day, not 1.5.
        if (a.Tipo == tvData && b.Tipo == tvData && op == opSub)
            return TValor::Inteiro(int64_t(std::floor(a.D)) - int64_t(std::floor(b.D)));
        if (a.Tipo == tvData && EhNumero(b.Tipo)) {
            // Integral runs first because it fills dias. The date's time of day is kept: 45000.5 +
            // 2 gives 45002.5.
            if (!Integral(b, dias) || std::llabs(dias) > 4000000) Erro(Pos, "só dias inteiros movem uma data");
            return DataVerificada(op == opAdd ? a.D + double(dias) : a.D - double(dias), Pos);
        }
        // Addition works in either order, but a number minus a date falls through to the type
        // error.
        if (op == opAdd && EhNumero(a.Tipo) && b.Tipo == tvData) {
            if (!Integral(a, dias) || std::llabs(dias) > 4000000) Erro(Pos, "só dias inteiros movem uma data");
            return DataVerificada(b.D + double(dias), Pos);
        }
        if (op == opAdd && a.Tipo == tvTexto && b.Tipo == tvTexto) return Junta(a, b, X, Pos);
    }
    TiposInvalidos(op, a, b, Pos);
}

// ================================================================ Variant <-> value

TValor DeVariantConvertido(const Variant& V, TTextos& X, uint32_t Pos) {
    switch (V.VarType()) {
        case varEmpty:
        case varNull: return TValor::Nulo();
        case varBoolean: return TValor::Logico(V.AsBoolean());
        case varShortInt:
        case varSmallint:
        case varInteger:
        case varInt64: return TValor::Inteiro(V.AsInt64());
        case varCurrency: return TValor::Moeda(V.AsCurrency().Raw());
        case varSingle:
        case varDouble: {
            double d = V.AsDouble();
            // Infinity and NaN are stopped on entry, so comparisons never meet a NaN that would
            // look equal to everything.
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

TValor DeValorFormulaConvertido(TValorFormula V, TTextos& X, uint32_t Pos) {
    switch (V.Tipo) {
        case TValorFormula::vfNulo: return TValor::Nulo();
        case TValorFormula::vfLogico: return TValor::Logico(V.I != 0);
        case TValorFormula::vfInteiro: return TValor::Inteiro(V.I);
        case TValorFormula::vfMoeda: return TValor::Moeda(V.I);
        case TValorFormula::vfReal:
            if (!std::isfinite(V.D)) Erro(Pos, "valor real inválido");
            return TValor::Real(V.D);
        case TValorFormula::vfData: return DataVerificada(V.D, Pos);
        case TValorFormula::vfTexto:
            // The length is checked before the bytes are copied. The copy goes by Tam, so the text
            // needs no terminator and may hold zero bytes.
            if (V.Tam > CMaxTexto) TextoGrandeDemais(Pos);
            return X.Novo(std::string(V.P, V.Tam));
        // vfGetValue has no case here: the callers in the evaluation test for it first and ask
        // GetValue instead.
        default: break;
    }
    Erro(Pos, "tipo de valor não suportado");
}

// Returns a copy and leaves v's slot in X untouched. Null becomes an empty text; other types take
// the Variant's own text form.
std::string TextoDe(const TValor& v, TTextos& X) {
    if (v.Tipo == tvTexto) return X.De(v);
    if (v.Tipo == tvNulo) return std::string();
    return ParaVariant(v, X).AsString();
}

}  // namespace ondrel::formula
