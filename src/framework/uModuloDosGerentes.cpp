#include "framework/uModuloDosGerentes.h"

#include <utility>

namespace ondrel {

namespace {
thread_local const std::string* tModulo = nullptr;
}  // namespace

TModuloDosGerentes::TModuloDosGerentes(std::string prModulo) : FModulo(std::move(prModulo)), FAnterior(tModulo) {
    tModulo = FModulo.empty() ? nullptr : &FModulo;
}

TModuloDosGerentes::~TModuloDosGerentes() { tModulo = FAnterior; }

const std::string* TModuloDosGerentes::Atual() { return tModulo; }

}  // namespace ondrel
