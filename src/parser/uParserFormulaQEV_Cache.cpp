#include "parser/uParserFormulaQEV_Interno.h"

// The compiled formulas of a parser, found by their text.
namespace ondrel {

namespace formula {

size_t TPrograma::Tamanho() const {
    size_t n = sizeof(TPrograma) + Texto.size() + Codigo.size() * sizeof(TInstr) +
               Consts.size() * sizeof(TValor) + Idents.size() * (sizeof(TParserIdent) + sizeof(TSitio));
    for (const auto& t : Textos) n += sizeof(std::string) + t.size();
    for (const auto& i : Idents) n += i.Nome().size();
    if (Constante && !Pronto) n += Resultado.AsString().size();   // the folded text
    return n;
}

TPrograma* TCacheProgramas::Insere(std::unique_ptr<TPrograma> p) {
    if ((FProgramas.size() + 1) * 2 > FSlots.size()) Cresce();
    FProgramas.reserve(FProgramas.size() + 1);   // nothing left to fail once the program is placed
    TPrograma* r = p.get();
    FBytes += r->Tamanho();
    Coloca(r);
    FProgramas.push_back(std::move(p));
    return r;
}

void TCacheProgramas::Limpa() {
    FSlots.clear();
    FProgramas.clear();
    FMascara = 0;
    FBytes = 0;
}

void TCacheProgramas::Coloca(TPrograma* p) {
    size_t i = p->Hash & FMascara;
    while (FSlots[i].Prog) i = (i + 1) & FMascara;
    FSlots[i] = TEntrada{p->Hash, p};
}

void TCacheProgramas::Cresce() {
    std::vector<TEntrada> velhos(FSlots.empty() ? 64 : FSlots.size() * 2);
    velhos.swap(FSlots);
    FMascara = FSlots.size() - 1;
    for (const TEntrada& e : velhos)
        if (e.Prog) Coloca(e.Prog);
}

}  // namespace formula

TPrograma& TParserFormulaQEV::TImpl::ProgramaNovo(std::string_view Texto, uint64_t h) {
    // Never drop programs while an outer evaluation may still be running one.
    if (Cache.Cheio() && NivelExecucao == 1) {
        Cache.Limpa();
        for (auto& x : Dicas) x = TConjunto();
    }
    auto novo = std::make_unique<TPrograma>();
    novo->Texto = std::string(Texto);
    novo->Hash = h;
    formula::Compila(*novo);
    ++Compilacoes;
    return *Cache.Insere(std::move(novo));
}

}  // namespace ondrel
