/*
 * Keeps two registries, one of event generators and one of uploads, and passes each request to the
 * function registered for it. Registration has to come before execution: a missing generator is
 * reported in FInconformidade if there is a list, while a missing upload is passed over silently.
 */
#include "safety/uGeradorEventosSST.h"

#include <map>

#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

namespace {
// The map is created on first call, so other source files can register during static
// initialisation in any order.
std::map<TEventoSST, TConstrutorEventoSST>& GeradoresSST() {
    static std::map<TEventoSST, TConstrutorEventoSST> m;
    return m;
}
std::map<TUploadSST, TUploadRegistroSST>& UploadsSST() {
    static std::map<TUploadSST, TUploadRegistroSST> m;
    return m;
}
}  // namespace

TConstrutorEventoSST RegistraGeradorEventoSST(TEventoSST prEvento, TConstrutorEventoSST prConstrutor) {
    // The previous generator goes back to the caller, who can restore it later; it is empty on a
    // first registration.
    TConstrutorEventoSST anterior = std::move(GeradoresSST()[prEvento]);
    GeradoresSST()[prEvento] = std::move(prConstrutor);
    return anterior;
}

void TGeradorEventoSST::ExecuteColCon_Terc(bool prTerceiro) {
    auto it = GeradoresSST().find(FEvento);
    if (it == GeradoresSST().end() || !it->second) {
        // Indexed by the enum value, so the order must follow TEventoSST: value 0 gives "S-2210".
        static const char* const kSiglas[] = {"S-2210", "S-2220", "S-2240"};
        if (FInconformidade)
            FInconformidade->Add_Erro(std::string("Gerador do evento ") + kSiglas[int(FEvento)] + " não disponível.",
                                      {"Empresa: " + std::to_string(FCodigoEmpresa),
                                       "Colaborador: " + std::to_string(FCodigoColaborador)});
        return;
    }
    it->second(*this);
}

void RegistraUploadSST(TUploadSST prTipo, TUploadRegistroSST prUpload) { UploadsSST()[prTipo] = std::move(prUpload); }

void ExecutaUploadSST(TUploadSST prTipo, TComponent* prOwner, const std::string& prOrigem, const std::string& prFiltroSQL) {
    auto it = UploadsSST().find(prTipo);
    if (it != UploadsSST().end() && it->second) it->second(prOwner, prOrigem, prFiltroSQL);
}

}  // namespace ondrel
