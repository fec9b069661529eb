#include <cxxabi.h>

#include "parser/uParserFormulaQEV_Interno.h"

// The evaluation of a compiled formula: the loop over its instructions and the calls to GetValue.
namespace ondrel {

namespace {

// The record a bare name read through its slot gets: empty, and never built.
const TArgs CSemArgumentos;

// What a name's ResolveSlot, GetValueSlot or GetValue raised, as the parser reports it. Called
// inside a handler.
[[noreturn]] __attribute__((noinline, cold)) void ErroDoNome(uint32_t Pos, const TParserIdent& Ident) {
    try {
        throw;
    } catch (EParserError&) {
        throw;   // a nested formula failed: its own message names it
    } catch (EAbort&) {
        throw;   // the runtime's silent stop: the caller stops too
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (...) {
        // Anything else, the runtime's errors or the standard library's (memory included), is
        // reported at the name, with what it says.
        Erro(Pos, Ident.Nome() + ": " + DescricaoExcecao());
    }
}

// GetValueSlot for the program's name Nome, its errors reported as ErroDoNome does. The value
// comes back in registers: kept out of the caller's handler, it is never written to memory and
// read back. Nome is read where it is kept only if the call raises.
inline __attribute__((always_inline)) TValorFormula PedeSlot(TParserFormulaQEV& Self, int Slot, const TArgs& Args,
                                                             const TPrograma& P, const int32_t& Nome) {
    try {
        return Self.GetValueSlot(Slot, Args);
    } catch (...) {
        ErroDoNome(P.PosIdents[Nome], P.Idents[Nome]);
    }
}

}  // namespace

TValor TParserFormulaQEV::TImpl::Chama(TParserFormulaQEV& Self, const TPrograma& P, uint32_t Nome, int N,
                                       uint32_t Pos, bool TentaSlot, TValor* A, TTextos& X) {
    TSitio& sitio = P.Sitios[Nome];
    const TParserIdent& ident = P.Idents[Nome];
    // The name's record, unless a call of it is still running (the same formula evaluated again
    // inside its GetValue): then one of its own.
    TArgs proprio;
    TArgs& args = sitio.EmUso ? proprio : sitio.Args;
    struct TEmprestimo {
        bool& EmUso;
        bool Antes;
        std::vector<Variant>& Valores;
        TEmprestimo(bool& AEmUso, std::vector<Variant>& AValores) : EmUso(AEmUso), Antes(AEmUso), Valores(AValores) {
            EmUso = true;
        }
        ~TEmprestimo() {
            Valores.clear();   // the texts it held go now; the capacity stays for the next call
            EmUso = Antes;
        }
    } emprestimo(sitio.EmUso, args.FValues);
    for (int k = 0; k < N; ++k) {
        args.FValues.push_back(ParaVariant(A[k], X));
        X.Solta(A[k]);   // a text of the evaluation moved into the argument: its slot is free
    }
    if (TentaSlot && sitio.Slot >= 0) {
        const TValorFormula v = PedeSlot(Self, sitio.Slot, args, P, int32_t(Nome));
        if (v.Tipo != TValorFormula::vfGetValue) return DeValorFormula(v, X, Pos);   // before the record empties
    }
    Variant valor;
    bool achou;
    try {
        achou = Self.GetValue(ident, valor, args);
    } catch (...) {
        ErroDoNome(Pos, ident);
    }
    if (!achou) Erro(Pos, "identificador desconhecido '" + ident.Nome() + "'");
    return DeVariant(valor, X, Pos);
}

namespace {

// A bare name whose record a call still running holds (the same formula evaluated again inside
// its GetValue): Chama lends it one of its own. Out of line, as rare as it is.
[[gnu::noinline]] TValor ChamaComRegistroProprio(TParserFormulaQEV& Self, const TPrograma& P, uint32_t Nome,
                                                 TTextos& X) {
    return TParserFormulaQEV::TImpl::Chama(Self, P, Nome, 0, P.PosIdents[Nome], false, nullptr, X);
}

[[noreturn]] __attribute__((noinline, cold)) void ErroNomeDesconhecido(const TPrograma& P, uint32_t Nome) {
    Erro(P.PosIdents[Nome], "identificador desconhecido '" + P.Idents[Nome].Nome() + "'");
}

}  // namespace

TValor TParserFormulaQEV::TImpl::ChamaSemSlot(TParserFormulaQEV& Self, const TPrograma& P, uint32_t Nome,
                                              TTextos& X) {
    TSitio& sitio = P.Sitios[Nome];
    if (__builtin_expect(sitio.EmUso, 0)) return ChamaComRegistroProprio(Self, P, Nome, X);
    // Chama's loan made plain for a bare name: the record goes in empty, and is emptied after
    // only when GetValue wrote to it. The name's position is looked up only where an error needs it.
    Variant valor;
    bool achou;
    sitio.EmUso = true;
    try {
        achou = Self.GetValue(P.Idents[Nome], valor, sitio.Args);
    } catch (...) {
        sitio.EmUso = false;
        sitio.Args.FValues.clear();
        ErroDoNome(P.PosIdents[Nome], P.Idents[Nome]);
    }
    sitio.EmUso = false;
    if (__builtin_expect(!sitio.Args.FValues.empty(), 0)) sitio.Args.FValues.clear();
    if (__builtin_expect(!achou, 0)) ErroNomeDesconhecido(P, Nome);
    switch (valor.VarType()) {
        case varCurrency: return TValor::Moeda(valor.AsCurrency().Raw());
        case varInteger:
        case varInt64: return TValor::Inteiro(valor.AsInt64());
        default: return DeVariantConvertido(valor, X, P.PosIdents[Nome]);
    }
}

TValor TParserFormulaQEV::TImpl::LeNome(TParserFormulaQEV& Self, const TPrograma& P, const TSitio* Sitios,
                                        const int32_t& Nome, TTextos& X) {
    const int32_t slot = Sitios[Nome].Slot;
    if (slot >= 0) {
        // Money and integers, what a slot answers most, without a call; the name's position is
        // looked up only where an error may need it.
        const TValorFormula v = PedeSlot(Self, slot, CSemArgumentos, P, Nome);
        static_assert(int(TValorFormula::vfInteiro) == int(tvInteiro) && int(TValorFormula::vfMoeda) == int(tvMoeda));
        if (__builtin_expect((v.Tipo & ~1) == TValorFormula::vfInteiro, 1)) {   // an integer or money
            TValor r;
            r.Tipo = TTipoValor(v.Tipo);
            r.I = v.I;
            return r;
        }
        if (v.Tipo != TValorFormula::vfGetValue) return DeValorFormulaConvertido(v, X, P.PosIdents[Nome]);
    }
    return ChamaSemSlot(Self, P, Nome, X);
}

TValor* TParserFormulaQEV::TImpl::PilhaGrande(int Tamanho) {
    // One stack per level of nested evaluation, kept for the next formula that needs one.
    const size_t nivel = size_t(NivelExecucao) - 1;
    if (PilhasGrandes.size() <= nivel) PilhasGrandes.resize(nivel + 1);
    std::vector<TValor>& pilha = PilhasGrandes[nivel];
    if (pilha.size() < size_t(Tamanho)) pilha.resize(size_t(Tamanho));
    return pilha.data();
}

void TParserFormulaQEV::TImpl::Liga(TParserFormulaQEV& Self, TPrograma& P) {
    // Every name is resolved before the program changes, so that a ResolveSlot that raises
    // leaves it as it was.
    std::vector<int32_t> slots(P.Idents.size(), -1);
    auto resolve = [&](int32_t Nome) {
        const TParserIdent& ident = P.Idents[size_t(Nome)];
        int s;
        try {
            s = Self.ResolveSlot(ident);
        } catch (...) {
            ErroDoNome(P.PosIdents[size_t(Nome)], ident);
        }
        slots[size_t(Nome)] = s < 0 ? -1 : s;
    };
    for (const TInstr& in : P.Codigo) {
        switch (in.Op) {
            case opNome:
            case opChama:
            case opAritNome:
            case opBinNome:
            case opBinNomeSalta:
            case opNomeAritK:
            case opNomeBinK:
            case opNomeBinKSalta: resolve(in.A); break;
            case opNomeAritNome:
            case opNomeBinNome:
            case opNomeBinNomeSalta:
                resolve(in.A);
                resolve(in.N);
                break;
            default: break;
        }
    }
    P.Sitios.resize(P.Idents.size());
    for (size_t i = 0; i < slots.size(); ++i) P.Sitios[i].Slot = slots[i];
    P.Classe = &typeid(Self);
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

Variant TParserFormulaQEV::TImpl::NovaCompetencia(TParserFormulaQEV& Self, std::string_view Texto,
                                                  std::string_view Competencia) {
    int ref = Self.FImpl->Ref.Converte(Competencia);
    if (ref != 0 && ref != Self.FReferencia) Self.SetReferencia(ref);
    return Avalia(Self, Texto, Self.FImpl->Dica(Texto));
}

// Finds (or compiles) the program and binds it to Self's class, then runs it.
Variant TParserFormulaQEV::TImpl::Avalia(TParserFormulaQEV& Self, std::string_view Texto, TPrograma* p) {
    TImpl& I = *Self.FImpl;
    try {
        // Counted as running while it compiles and binds: a ResolveSlot that evaluates another
        // formula must not see the cache emptied under the program being bound.
        TGuardaNivel guarda(I.NivelExecucao);
        if (!p) p = &I.Programa(Texto);
        if (p->Constante) return p->Resultado;   // a constant program is never bound, nor run
        if (p->Classe != &typeid(Self)) Liga(Self, *p);
    } catch (TErroFormula& e) {
        throw EParserError(std::string(Texto), PosicaoCaractere(Texto, e.Pos), e.Descricao);
    } catch (EParserError&) {
        throw;
    } catch (EAbort&) {
        throw;
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (...) {
        // Out of memory while keeping the program: the formula as a whole is the culprit.
        throw EParserError(std::string(Texto), 1, DescricaoExcecao());
    }
    return Corre(Self, *p);
}

// The name a fused instruction reads: what its reading raises that is none of the parser's own
// errors (memory running out while its text is kept) is reported at the name, as it would be
// were the name an instruction of its own.
static inline __attribute__((always_inline)) TValor LeOperando(TParserFormulaQEV& Self, const TPrograma& P,
                                                               const TSitio* Sitios, const int32_t& Nome,
                                                               TTextos& X) {
    try {
        return TParserFormulaQEV::TImpl::LeNome(Self, P, Sitios, Nome, X);
    } catch (...) {
        ErroEstranho(P.PosIdents[size_t(Nome)]);
    }
}

// Runs a program bound to Self's class (never a constant one: its text may have moved to the
// answer). Execute calls it straight for a program met before at the same address, with neither
// the formula's text nor the finding and binding in its frame; the program's text is the
// formula's, so an error names the formula from it.
Variant TParserFormulaQEV::TImpl::Corre(TParserFormulaQEV& Self, const TPrograma& P) {
    TImpl& I = *Self.FImpl;
    TGuardaNivel guarda(I.NivelExecucao);
    try {
        TTextos X;
        X.Constantes = &P.Textos;

        TValor local[32];
        TValor* sp = __builtin_expect(P.MaxPilha <= 32, 1) ? local : I.PilhaGrande(P.MaxPilha);
        TValor resultado;
        const TInstr* ip = P.Codigo.data();
        // The instruction being run is always the one before ip (the jumps move ip only after
        // reading it): one variable less to keep in a register across the calls to GetValue.
#define in (ip - 1)
        const TValor* consts = P.Consts.data();
        const TSitio* sitios = P.Sitios.data();   // resized only when the program is bound
        // Threaded dispatch: one indirect jump per instruction kind predicts far better than a
        // single switch. The table follows the order of TOp.
        static const void* const rotulos[] = {
            &&L_Const, &&L_Nome, &&L_Chama, &&L_Func, &&L_Unario, &&L_Unario, &&L_Unario,
            &&L_Arit, &&L_Arit, &&L_Arit, &&L_Arit, &&L_Binario, &&L_Binario,
            &&L_Binario, &&L_Binario, &&L_Binario, &&L_Binario, &&L_Binario, &&L_Binario,
            &&L_AritK, &&L_BinK, &&L_AritNome, &&L_BinNome,
            &&L_NomeAritK, &&L_NomeBinK, &&L_NomeAritNome, &&L_NomeBinNome,
            &&L_BinSalta, &&L_BinKSalta, &&L_BinNomeSalta, &&L_NomeBinKSalta, &&L_NomeBinNomeSalta,
            &&L_Jmp, &&L_JmpFalso, &&L_AndOr, &&L_AndOr, &&L_Logico, &&L_Fim,
        };
        static_assert(sizeof rotulos / sizeof rotulos[0] == opFim + 1);
#define PROXIMO()              \
    do {                       \
        ++ip;                  \
        goto* rotulos[in->Op]; \
    } while (0)

        try {
        PROXIMO();
    L_Const:
        *sp++ = consts[in->A];
        PROXIMO();
    L_Chama:
        sp -= in->N;
        *sp = Chama(Self, P, uint32_t(in->A), in->N, in->Pos, true, sp, X);
        ++sp;
        PROXIMO();
    L_Nome:
        *sp++ = LeNome(Self, P, sitios, in->A, X);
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
    L_AritK:
        if (!AritmeticaRapida(in->Sub, sp[-1], consts[in->A], in->Pos))
            sp[-1] = Binario(in->Sub, sp[-1], consts[in->A], X, in->Pos);
        PROXIMO();
    L_BinK:
        if (!ComparacaoRapida(in->Sub, sp[-1], consts[in->A]))
            sp[-1] = Binario(in->Sub, sp[-1], consts[in->A], X, in->Pos);
        PROXIMO();
    L_AritNome: {
        const TValor b = LeOperando(Self, P, sitios, in->A, X);
        if (!AritmeticaRapida(in->Sub, sp[-1], b, in->Pos)) sp[-1] = Binario(in->Sub, sp[-1], b, X, in->Pos);
        PROXIMO();
    }
    L_BinNome: {
        const TValor b = LeOperando(Self, P, sitios, in->A, X);
        if (!ComparacaoRapida(in->Sub, sp[-1], b)) sp[-1] = Binario(in->Sub, sp[-1], b, X, in->Pos);
        PROXIMO();
    }
    L_NomeAritK: {
        TValor a = LeOperando(Self, P, sitios, in->A, X);
        if (!AritmeticaRapida(in->Sub, a, consts[in->N], in->Pos)) a = Binario(in->Sub, a, consts[in->N], X, in->Pos);
        *sp++ = a;
        PROXIMO();
    }
    L_NomeBinK: {
        TValor a = LeOperando(Self, P, sitios, in->A, X);
        if (!ComparacaoRapida(in->Sub, a, consts[in->N])) a = Binario(in->Sub, a, consts[in->N], X, in->Pos);
        *sp++ = a;
        PROXIMO();
    }
    L_NomeAritNome: {
        TValor a = LeOperando(Self, P, sitios, in->A, X);
        const TValor b = LeOperando(Self, P, sitios, in->N, X);
        if (!AritmeticaRapida(in->Sub, a, b, in->Pos)) a = Binario(in->Sub, a, b, X, in->Pos);
        *sp++ = a;
        PROXIMO();
    }
    L_NomeBinNome: {
        TValor a = LeOperando(Self, P, sitios, in->A, X);
        const TValor b = LeOperando(Self, P, sitios, in->N, X);
        if (!ComparacaoRapida(in->Sub, a, b)) a = Binario(in->Sub, a, b, X, in->Pos);
        *sp++ = a;
        PROXIMO();
    }
    // A comparison (always a truth) and the se()'s jump that follows it: ip is at the jump.
#define SALTA(c) ip += (c).I ? 1 : 1 + ip->A
    L_BinSalta:
        if (!ComparacaoRapida(in->Sub, sp[-2], sp[-1])) sp[-2] = Binario(in->Sub, sp[-2], sp[-1], X, in->Pos);
        sp -= 2;
        SALTA(*sp);
        PROXIMO();
    L_BinKSalta:
        if (!ComparacaoRapida(in->Sub, sp[-1], consts[in->A]))
            sp[-1] = Binario(in->Sub, sp[-1], consts[in->A], X, in->Pos);
        --sp;
        SALTA(*sp);
        PROXIMO();
    L_BinNomeSalta: {
        const TValor b = LeOperando(Self, P, sitios, in->A, X);
        if (!ComparacaoRapida(in->Sub, sp[-1], b)) sp[-1] = Binario(in->Sub, sp[-1], b, X, in->Pos);
        --sp;
        SALTA(*sp);
        PROXIMO();
    }
    L_NomeBinKSalta: {
        TValor a = LeOperando(Self, P, sitios, in->A, X);
        if (!ComparacaoRapida(in->Sub, a, consts[in->N])) a = Binario(in->Sub, a, consts[in->N], X, in->Pos);
        SALTA(a);
        PROXIMO();
    }
    L_NomeBinNomeSalta: {
        TValor a = LeOperando(Self, P, sitios, in->A, X);
        const TValor b = LeOperando(Self, P, sitios, in->N, X);
        if (!ComparacaoRapida(in->Sub, a, b)) a = Binario(in->Sub, a, b, X, in->Pos);
        SALTA(a);
        PROXIMO();
    }
#undef SALTA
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
        resultado = sp[-1];
        } catch (...) {
            // Whatever raised did so in the instruction just read (ip - 1): the jumps, the only
            // instructions that move ip further, move it after their checks.
            ErroEstranho((ip - 1)->Pos);
        }
#undef PROXIMO
#undef in
        // Money, what payroll formulas answer.
        if (__builtin_expect(resultado.Tipo == tvMoeda, 1)) return Variant(Currency::FromRaw(resultado.I));
        return ParaVariant(resultado, X);
    } catch (TErroFormula& e) {
        throw EParserError(P.Texto, PosicaoCaractere(P.Texto, e.Pos), e.Descricao);
    } catch (EParserError&) {
        throw;
    } catch (EAbort&) {
        throw;
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (...) {
        // Out of memory while handing out the answer: the formula as a whole is the culprit.
        throw EParserError(P.Texto, 1, DescricaoExcecao());
    }
}

}  // namespace ondrel
