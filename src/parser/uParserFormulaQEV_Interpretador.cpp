#include <cxxabi.h>

#include "parser/uParserFormulaQEV_Interno.h"

// The evaluation of a compiled formula: the loop over its instructions and the calls to GetValue.
namespace ondrel {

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

}  // namespace ondrel
