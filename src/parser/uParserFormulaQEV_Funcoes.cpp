/*
 * Runs the built-in functions of the formula language and describes them to the code that looks
 * them up. The name table and the argument count rules both read CFuncoes, while ChamaFuncao
 * carries out a call on already evaluated arguments. It trusts the count it gets, so AridadeValida
 * must have accepted it first. Texts owned by the evaluation live in X: each branch frees those it
 * consumes and hands on the one it returns.
 */
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "framework/DateUtils.h"
#include "parser/uParserFormulaQEV_Interno.h"

// The built-in functions of the formula language.
namespace ondrel::formula {

// Built once, on the first call; later calls share the same table.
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
    // Names only the two ends, so it suits ranges such as 1 to 2; a function taking 1, 2 or 3
    // arguments would be described wrongly.
    return n + std::to_string(f.Min) + " ou " + std::to_string(f.Max) + " argumentos";
}

bool AridadeValida(const TDefFuncao& f, int n) {
    // The table's range of 1 to 3 would let two arguments through, and ChamaFuncao would then read
    // a third.
    if (f.Id == fData) return n == 1 || n == 3;
    return n >= f.Min && (f.Max < 0 || n <= f.Max);
}

namespace {

// Rounds (half away from zero) or truncates v to a multiple of unit; false on overflow.
bool AjustaUnidade(int64_t v, int64_t unit, bool Trunca, int64_t& Saida) {
    // Division truncates toward zero and r keeps v's sign. Money 2.675 to 2 places is v = 26750,
    // unit = 100: q = 267, r = 50, and 2 × 50 >= 100 makes it 268, giving 26800; truncation gives
    // 26700.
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
    // For 2.675 and n = 2, D = 267500000000000 and E = 0, so k = -12: dividing by 10^12 gives 267
    // with remainder 5 × 10^11, exactly half, and Q becomes 268.
    int k = E - 14 + n;   // power of ten of D's last digit, counted in units of 10^-n
    if (k >= 0) return false;   // already a multiple of 10^-n: nothing to round
    int drop = -k;
    // D has at most 15 digits, so the result is zero either way; leaving here also keeps Pot10
    // from overflowing.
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
            // Infinity and NaN have no digits for DecimalReal to read.
            if (!std::isfinite(v.D)) Estouro(Pos);
            if (!DecimalReal(v.D, n, Trunca, neg, q)) return v;
            if (n <= 4) {
                // Up to 4 decimals the answer becomes money: Q = 268 with n = 2 gives raw 26800.
                // The product can pass 64 bits, hence the wider type; what does not fit stays a
                // real.
                __int128 raw = __int128(q) * Pot10(4 - n);
                if (raw <= std::numeric_limits<int64_t>::max()) return TValor::Moeda(int64_t(neg ? -raw : raw));
            }
            char buf[48];
            auto res = std::to_chars(buf, buf + sizeof buf, q);
            std::string s(buf, res.ptr);
            // Parsing Q with its exponent gives the double nearest to the decimal, without the
            // error of scaling by a power of ten.
            s += "e" + std::to_string(-n);
            double d = 0;
            std::from_chars(s.data(), s.data() + s.size(), d);
            return TValor::Real(neg ? -d : d);
        }
        default: Erro(Pos, std::string("arredondamento inválido para ") + NomeTipo(v.Tipo));
    }
}

// Leaves a text argument unfreed; the caller does that.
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

}  // namespace

TValor ChamaFuncao(TFuncao f, TValor* a, int n, TTextos& X, uint32_t Pos) {
    switch (f) {
        case fSe: {
            TValor c = a[0];
            if (c.Tipo == tvNulo) c = TValor::Logico(false);
            if (c.Tipo != tvLogico) Erro(Pos, "a condição de 'se' deve ser um valor lógico");
            // Both branches arrive evaluated, so the rejected one's text must be freed here.
            X.Solta(c.I ? a[2] : a[1]);
            return c.I ? a[1] : a[2];
        }
        case fArred:
        case fTrunca: {
            int64_t casas = 0;
            // The limit keeps Pot10 within int64: money with -14 places needs 10^18.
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
                // Strict comparison keeps the first of equal values.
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
            // The ranges are checked before narrowing to int, where 4294967297 would turn into 1.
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
    // Reached only by a value outside TFuncao, since each case returns or raises.
    Erro(Pos, "função desconhecida");
}

}  // namespace ondrel::formula
