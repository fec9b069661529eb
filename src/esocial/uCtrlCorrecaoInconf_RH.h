#pragma once
// Correction objects of the eSocial inconsistencies: for an inconsistency of an event, the object
// that tells the correction screen which fields to show, or none when the inconsistency has no
// correction of its own. The owner frees the object.
#include <string>

#include "framework/uCtrlCorrecaoInconf_Padrao.h"
#include "vacations/uEventosESocialMirto.h"

namespace ondrel {

// The admission among the event kinds of the eSocial files (KRH_ESOCIAL_TTIPO_ARQ.BDCODTIPO).
inline constexpr TTipoArquivoeSocial taesS2200Admissao = TTipoArquivoeSocial(24);

class TCtrlCorrecaoInconf_RH : public TCtrlCorrecaoInconf_Padrao {
public:
    using TCtrlCorrecaoInconf_Padrao::TCtrlCorrecaoInconf_Padrao;
    std::string ClassName() const override { return "TCtrlCorrecaoInconf_RH"; }
};

// The admission's corrections: inconsistency 56 (the time table), none for the others.
TCtrlCorrecaoInconf_RH* GetObjCorrecaoInconf2200(TComponent* prOwner, int prCodigo);
// By event kind: the admission's, none for the other events.
TCtrlCorrecaoInconf_RH* GetObjCorrecaoInconfRH(TComponent* prOwner, TTipoArquivoeSocial prTipoArquivo, int prCodigo);

}  // namespace ondrel
