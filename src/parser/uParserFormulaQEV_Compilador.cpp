#include <cxxabi.h>

#include <charconv>
#include <cmath>

#include "framework/DateUtils.h"
#include "parser/uParserFormulaQEV_Interno.h"

// The compiler: a formula text to a program for the evaluation loop, constants folded.
namespace ondrel::formula {

namespace {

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
            Arremata();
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
        P.Codigo.push_back(TInstr{.Op = op, .A = a, .N = n, .Pos = pos});
        FPilha += efeito;
        if (FPilha > P.MaxPilha) P.MaxPilha = FPilha;
        return P.Codigo.size() - 1;
    }
    void EmiteConst(const TValor& v, uint32_t pos) {
        P.Consts.push_back(v);
        Emite(opConst, int32_t(P.Consts.size() - 1), 0, pos, 1);
    }
    // A binary operation just emitted and not folded whose operands are a bare name or a
    // constant takes them in its own instruction: the right operand (from iniDireito) when it is
    // one constant or one name, and then the left one (from iniEsquerdo) when it is one name.
    // Fewer instructions to dispatch and fewer values on the stack, for the commonest shapes of
    // a payroll formula ("salario / 30", "salario * 0.06", "salario > 2000").
    void Funde(size_t iniEsquerdo, size_t iniDireito) {
        if (P.Codigo.size() != iniDireito + 2) return;
        const TInstr d = P.Codigo[iniDireito], op = P.Codigo.back();
        if (op.Op < opAdd || op.Op > opGe) return;
        const bool arit = op.Op <= opDiv;
        const bool nomeEsq = iniDireito == iniEsquerdo + 1 && P.Codigo[iniEsquerdo].Op == opNome;
        TInstr f{.Op = opFim, .Sub = op.Op, .A = d.A, .N = 0, .Pos = op.Pos};
        if (d.Op == opConst)
            f.Op = nomeEsq ? (arit ? opNomeAritK : opNomeBinK) : (arit ? opAritK : opBinK);
        else if (d.Op == opNome)
            f.Op = nomeEsq ? (arit ? opNomeAritNome : opNomeBinNome) : (arit ? opAritNome : opBinNome);
        else
            return;
        if (nomeEsq) {
            f.A = P.Codigo[iniEsquerdo].A;
            f.N = d.A;
        }
        P.Codigo.resize(nomeEsq ? iniEsquerdo : iniDireito);
        P.Codigo.push_back(f);
    }

    // Last touches, where they change no position: a jump to the end (the branch of a se() at
    // the end of the formula) ends there, and a comparison that a se()'s jump follows takes it.
    void Arremata() {
        for (size_t i = 0; i + 1 < P.Codigo.size(); ++i) {
            TInstr& in = P.Codigo[i];
            if (in.Op == opJmp && P.Codigo[i + 1 + size_t(in.A)].Op == opFim) {
                in = P.Codigo.back();
                continue;
            }
            if (P.Codigo[i + 1].Op != opJmpFalso) continue;
            const bool comparacao = in.Sub >= opEq && in.Sub <= opGe;
            switch (in.Op) {
                case opEq: case opNe: case opLt: case opGt: case opLe: case opGe:
                    in.Sub = in.Op;
                    in.Op = opBinSalta;
                    break;
                case opBinK: if (comparacao) in.Op = opBinKSalta; break;
                case opBinNome: if (comparacao) in.Op = opBinNomeSalta; break;
                case opNomeBinK: if (comparacao) in.Op = opNomeBinKSalta; break;
                case opNomeBinNome: if (comparacao) in.Op = opNomeBinNomeSalta; break;
                default: break;
            }
        }
    }

    void Corrige(size_t salto) { Corrige(salto, P.Codigo.size()); }
    void Corrige(size_t salto, size_t alvo) { P.Codigo[salto].A = int32_t(alvo - salto - 1); }

    bool EhConst(size_t i) const { return i < P.Codigo.size() && P.Codigo[i].Op == opConst; }
    const TValor& ConstDe(size_t i) const { return P.Consts[size_t(P.Codigo[i].A)]; }

    // Keeps a folded value: a text made while folding becomes a constant of the program.
    TValor Guarda(TValor v, TTextos& X) {
        if (v.Tipo == tvTexto && v.I >= 0) {
            P.Textos.push_back(std::move(X.DoProprio(v.I)));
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
                    P.Textos[t] = std::move(X.DoProprio(v.I));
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
        size_t direito = P.Codigo.size();
        Soma();
        if (EhComparacao(FTok.Tipo)) Erro(FTok.Pos, "comparações encadeadas: use 'and' entre elas");
        Emite(op, 0, 0, pos, -1);
        Dobra(ini, 2, pos, [&](TTextos& X) { return Binario(op, ConstDe(ini), ConstDe(ini + 1), X, pos); });
        Funde(ini, direito);
    }
    void Soma() {
        size_t ini = P.Codigo.size();
        Produto();
        while (FTok.Tipo == ttMais || FTok.Tipo == ttMenos) {
            TOp op = FTok.Tipo == ttMais ? opAdd : opSub;
            uint32_t pos = FTok.Pos;
            Avanca();
            size_t direito = P.Codigo.size();
            Produto();
            Emite(op, 0, 0, pos, -1);
            Dobra(ini, 2, pos, [&](TTextos& X) { return Binario(op, ConstDe(ini), ConstDe(ini + 1), X, pos); });
            Funde(ini, direito);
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
            size_t direito = P.Codigo.size();
            Unario_();
            Emite(op, 0, 0, pos, -1);
            Dobra(ini, 2, pos, [&](TTextos& X) { return Binario(op, ConstDe(ini), ConstDe(ini + 1), X, pos); });
            Funde(ini, direito);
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
            P.PosIdents.push_back(t.Pos);
            Emite(opNome, int32_t(P.Idents.size() - 1), 0, t.Pos, 1);
            return;
        }
        TNivel nivel(*this);
        int f = TabelaFuncoes().Find(t.Texto);
        if (f == fSe) { Se(t); return; }
        size_t ini = P.Codigo.size();
        int n = Argumentos();
        if (f < 0) {
            P.Idents.emplace_back(t.Texto);   // name() is the bare name
            P.PosIdents.push_back(t.Pos);
            Emite(n ? opChama : opNome, int32_t(P.Idents.size() - 1), n, t.Pos, 1 - n);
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

}  // namespace

void Compila(TPrograma& P) { TCompilador(P).Compila(); }

}  // namespace ondrel::formula
