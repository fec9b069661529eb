#include "parser/uParserFormulaQEV.h"

#include <charconv>
#include <cstdio>

#include "framework/DateUtils.h"
#include "parser/uParserFormulaQEV_Interno.h"

// The parser's public members. The language lives in the files beside this one: values and
// operators (_Valores), built-in functions (_Funcoes), the compiler (_Compilador), the cache of
// compiled formulas (_Cache) and the evaluation (_Interpretador).
namespace ondrel {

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
            case varShortInt:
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

TParserFormulaQEV::TParserFormulaQEV(TComponent* AOwner)
    : TComponent(AOwner), FOwner(AOwner), FListaForm(new TListaFormulaCalc), FImpl(std::make_unique<TImpl>()) {}

TParserFormulaQEV::~TParserFormulaQEV() { delete FListaForm; }

// Aligned to a cache line: its quick answers are a few dozen instructions, read whole in as few
// fetches as they can be, wherever the rest of the library places it.
__attribute__((aligned(64)))
Variant TParserFormulaQEV::Execute(std::string_view prFormula, int prCodEmp,
                                   std::string_view prReferencia, std::string_view prDataIni,
                                   std::string_view prDataFim, int prPeriodo,
                                   std::string_view prCondicao, TObject* prDocumento) {
    FEmp = prCodEmp;
    TImpl& I = *FImpl;
    if (__builtin_expect(!prReferencia.empty(), 1) &&
        __builtin_expect(!(I.Ref.Igual(prReferencia) && I.Ref.Valor == FReferencia), 0))
        return TImpl::NovaCompetencia(*this, prFormula, prReferencia);
    TPrograma* p = I.Dica(prFormula);
    if (__builtin_expect(p && p->Pronto, 1)) return p->Resultado;
    if (__builtin_expect(p && p->Classe == &typeid(*this), 1)) return TImpl::Corre(*this, *p);
    return TImpl::Avalia(*this, prFormula, p);
}

int formula::TCompetenciaTexto::Le(std::string_view T) {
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

int TParserFormulaQEV::ResolveSlot(const TParserIdent& Identifer) { return -1; }

// Out of reach of the optimiser's guesses: the evaluation loop calls the GetValueSlot of the
// parser's own class, and a guess that it is this one (which every parser binding slots
// overrides) would put a comparison and a jump on every name it reads.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((noipa))
#endif
TValorFormula TParserFormulaQEV::GetValueSlot(int Slot, const TArgs& Args) { return TValorFormula::GetValue(); }

void TParserFormulaQEV::Clear() { FListaForm->Clear(); }

void TParserFormulaQEV::SetReferencia(int prReferencia) { FReferencia = prReferencia; }

int TParserFormulaQEV::QtdeFormulasCache() const { return int(FImpl->Cache.Count()); }

int64_t TParserFormulaQEV::QtdeCompilacoes() const { return FImpl->Compilacoes; }

}  // namespace ondrel
