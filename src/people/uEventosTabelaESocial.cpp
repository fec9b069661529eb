/*
 * Holds one registered factory per table event and hands out events through it. Registra replaces
 * the stored function and Cria calls it, so registration has to come before the first Cria.
 */
#include "people/uEventosTabelaESocial.h"

#include "framework/SysUtils.h"

namespace ondrel {

namespace {
// A function-local static is built on first use, so Registra works even when called from another
// unit's static initialisation.
TevtTabLotacaoMirto::TFabrica& FabricaEvtLotacaoMirto() {
    static TevtTabLotacaoMirto::TFabrica f;
    return f;
}
TevtTabEstabMirto::TFabrica& FabricaEvtEstabMirto() {
    static TevtTabEstabMirto::TFabrica f;
    return f;
}
}  // namespace

void TevtTabLotacaoMirto::Registra(TFabrica prFabrica) { FabricaEvtLotacaoMirto() = std::move(prFabrica); }

TevtTabLotacaoMirto* TevtTabLotacaoMirto::Cria(TComponent* prOwner) {
    if (!FabricaEvtLotacaoMirto())
        throw Exception("O evento de tabela de lotação tributária do eSocial não está disponível nesta instalação.");
    return FabricaEvtLotacaoMirto()(prOwner);
}

void TevtTabEstabMirto::Registra(TFabrica prFabrica) { FabricaEvtEstabMirto() = std::move(prFabrica); }

TevtTabEstabMirto* TevtTabEstabMirto::Cria(TComponent* prOwner) {
    if (!FabricaEvtEstabMirto())
        throw Exception("O evento de tabela de estabelecimentos do eSocial não está disponível nesta instalação.");
    return FabricaEvtEstabMirto()(prOwner);
}

}  // namespace ondrel
