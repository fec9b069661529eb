/*
 * Holds the factories that upper layers register and calls them on demand. Uploads sit in a map
 * keyed by upper-cased class name, so letter case does not matter in a lookup; the two event kinds
 * have one slot each. Registering again replaces the earlier factory.
 */
#include "framework/uRegistroIntegracoes.h"

#include <map>

#include "framework/SysUtils.h"

namespace ondrel {

namespace {

// The map is built on first use, so registering from another unit's static initialiser works
// whatever the initialisation order.
std::map<std::string, TFabricaUploadKalvoSocial>& RegIntegracoesUploads() {
    static std::map<std::string, TFabricaUploadKalvoSocial> m;
    return m;
}

TFabricaEvtExclusaoMirto& RegIntegracoesExclusao() {
    static TFabricaEvtExclusaoMirto f;
    return f;
}

}  // namespace

void RegistraUploadKalvoSocial(const std::string& prClasse, TFabricaUploadKalvoSocial prFabrica) {
    RegIntegracoesUploads()[UpperCase(prClasse)] = std::move(prFabrica);
}

std::unique_ptr<IUploadKalvoSocial> CriaUploadKalvoSocial(const std::string& prClasse, TComponent* prOwner) {
    const auto it = RegIntegracoesUploads().find(UpperCase(prClasse));
    // An empty factory counts as absent, since calling it would throw.
    if (it == RegIntegracoesUploads().end() || !it->second) return nullptr;
    return it->second(prOwner);
}

void RegistraEvtExclusaoMirto(TFabricaEvtExclusaoMirto prFabrica) { RegIntegracoesExclusao() = std::move(prFabrica); }

std::unique_ptr<IEvtExclusaoMirto> CriaEvtExclusaoMirto(TComponent* prOwner) {
    if (!RegIntegracoesExclusao()) return nullptr;
    return RegIntegracoesExclusao()(prOwner);
}

// ---- eSocial temporary-leave event

namespace {

// Built on first use like the registries above, for the same load-time reason.
TFabricaEvtAfastTempMirto& RegIntegracoesAfastTemp() {
    static TFabricaEvtAfastTempMirto f;
    return f;
}

}  // namespace

void RegistraEvtAfastTempMirto(TFabricaEvtAfastTempMirto prFabrica) { RegIntegracoesAfastTemp() = std::move(prFabrica); }

std::unique_ptr<IEvtAfastTempMirto> CriaEvtAfastTempMirto(TComponent* prOwner) {
    if (!RegIntegracoesAfastTemp()) return nullptr;
    return RegIntegracoesAfastTemp()(prOwner);
}

}  // namespace ondrel
