#pragma once
// The domestic-employer registration on the eSocial portal: one controller run per employer, in
// the host's embedded browser, until the controller hands over to the next employer. The host
// registers its browser and its message pump once (SetNavegadorPortalESocial); without them the
// registration reports that the portal cannot be reached from here.
#include <functional>
#include <string>

#include "esocial/uClassesSPEDSocialWeb.h"
#include "framework/Classes.h"

namespace ondrel {

class IChromium;

// The pump answers false once nothing more can arrive (the host's form was closed).
using TBombaMensagens = std::function<bool()>;
void SetNavegadorPortalESocial(IChromium* prChromium, TBombaMensagens prBomba, int prPersonalizacao = 0);

class TImportaSPEDSocialWebMirto : public TComponent {
public:
    explicit TImportaSPEDSocialWebMirto(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TImportaSPEDSocialWebMirto"; }

    // Registers every employer of prLista; results in prRetorno. True when no problem was reported.
    virtual bool CadastraDadosOnline(TListaEmpresaSPEDSocial& prLista, TListaEmpRetornoSPEDSocial& prRetorno,
                                     const std::string& prDataAtual, TInconsEmpresaSPEDSocial prInconsEmp,
                                     TInconsColSpedSocial prInconsCol, TInconsDepSPEDSocial prInconsDep,
                                     bool prCadastro);
    // The message for the caller's closing dialog, when the process has one.
    const std::string& MensagemRetorno() const { return FMensagemRetorno; }
    TOnUpdateStatus OnUpdateStatus;

protected:
    std::string FMensagemRetorno;
};

}  // namespace ondrel
