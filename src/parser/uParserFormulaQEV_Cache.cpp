#include "parser/uParserFormulaQEV_Interno.h"

// The compiled formulas of a parser, found by their text.
namespace ondrel {

namespace formula {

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

size_t TPrograma::Tamanho() const {
    size_t n = sizeof(TPrograma) + Texto.size() + Codigo.size() * sizeof(TInstr) +
               Consts.size() * sizeof(TValor) + Idents.size() * sizeof(TParserIdent);
    for (const auto& t : Textos) n += sizeof(std::string) + t.size();
    for (const auto& i : Idents) n += i.Nome().size();
    if (Constante && !Pronto) n += Resultado.AsString().size();   // the folded text
    return n;
}

const TPrograma* TCacheProgramas::Busca(std::string_view Texto, uint64_t h) const {
    if (FSlots.empty()) return nullptr;
    for (size_t i = h & FMascara;; i = (i + 1) & FMascara) {
        const TPrograma* p = FSlots[i].get();
        if (!p) return nullptr;
        if (p->Hash == h && TextosIguais(p->Texto, Texto)) return p;
    }
}

const TPrograma* TCacheProgramas::Insere(std::unique_ptr<TPrograma> p) {
    if ((FCount + 1) * 2 > FSlots.size()) Cresce();
    const TPrograma* r = p.get();
    FBytes += p->Tamanho();
    Coloca(std::move(p));
    ++FCount;
    return r;
}

void TCacheProgramas::Limpa() {
    FSlots.clear();
    FMascara = 0;
    FCount = 0;
    FBytes = 0;
}

void TCacheProgramas::Coloca(std::unique_ptr<TPrograma> p) {
    size_t i = p->Hash & FMascara;
    while (FSlots[i]) i = (i + 1) & FMascara;
    FSlots[i] = std::move(p);
}

void TCacheProgramas::Cresce() {
    std::vector<std::unique_ptr<TPrograma>> velhos;
    velhos.swap(FSlots);
    FSlots.resize(velhos.empty() ? 64 : velhos.size() * 2);
    FMascara = FSlots.size() - 1;
    for (auto& p : velhos)
        if (p) Coloca(std::move(p));
}

}  // namespace formula

void TParserFormulaQEV::TImpl::GuardaDica(std::string_view Texto, const TPrograma* p) {
    TConjunto& c = ConjuntoDe(Texto);
    if (c.Via[0].Dado != Texto.data()) c.Via[1] = c.Via[0];
    c.Via[0] = TDica{Texto.data(), p->Texto.data(), p->Texto.size(), p};
}

const TPrograma& TParserFormulaQEV::TImpl::Programa(std::string_view Texto) {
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
        Compila(*novo);
        ++Compilacoes;
        p = Cache.Insere(std::move(novo));
    }
    GuardaDica(Texto, p);
    return *p;
}

}  // namespace ondrel
