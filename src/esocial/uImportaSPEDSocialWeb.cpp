/*
 * Registers employers one after another through the browser and message pump that the host stored
 * for the whole process. Each employer gets its own controller, and the pump is called until that
 * controller signals the next employer or the pump reports its end. Problems are counted across
 * all employers and decide the result.
 */
#include "esocial/uImportaSPEDSocialWeb.h"

#include <memory>

#include "esocial/uControlaChromiumeSocial.h"

namespace ondrel {

namespace {
struct TNavegadorPortalRegistrado {
    IChromium* Chromium = nullptr;
    TBombaMensagens Bomba;
    int Personalizacao = 0;
};
TNavegadorPortalRegistrado& NavegadorPortal() {
    static TNavegadorPortalRegistrado n;
    return n;
}
}  // namespace

// Replaces any earlier registration. The browser pointer is stored without taking ownership, so it
// must stay valid while registrations run.
void SetNavegadorPortalESocial(IChromium* prChromium, TBombaMensagens prBomba, int prPersonalizacao) {
    NavegadorPortal() = {prChromium, std::move(prBomba), prPersonalizacao};
}

TImportaSPEDSocialWebMirto::TImportaSPEDSocialWebMirto(TComponent* AOwner) : TComponent(AOwner) {}

bool TImportaSPEDSocialWebMirto::CadastraDadosOnline(TListaEmpresaSPEDSocial& prLista,
                                                     TListaEmpRetornoSPEDSocial& prRetorno, const std::string&,
                                                     TInconsEmpresaSPEDSocial prInconsEmp,
                                                     TInconsColSpedSocial prInconsCol,
                                                     TInconsDepSPEDSocial prInconsDep, bool) {
    FMensagemRetorno.clear();
    const TNavegadorPortalRegistrado& nav = NavegadorPortal();
    if (!nav.Chromium || !nav.Bomba) {
        FMensagemRetorno = "O navegador do portal do ^eSocial não está disponível neste computador.";
        return false;
    }
    int problemas = 0;
    for (auto& emp : prLista) {
        bool proxima = false;
        // The three wrappers count a problem even when the caller passed no callback.
        auto incEmp = [&](TEmpresaSPEDSocial* e, const std::string& m, int t) {
            ++problemas;
            if (prInconsEmp) prInconsEmp(e, m, t);
        };
        auto incCol = [&](TEmpresaSPEDSocial* e, TColaboradorSPEDSocial* c, const std::string& m) {
            ++problemas;
            if (prInconsCol) prInconsCol(e, c, m);
        };
        auto incDep = [&](TEmpresaSPEDSocial* e, TColaboradorSPEDSocial* c, TDependenteSPEDSocial* d,
                          const std::string& m) {
            ++problemas;
            if (prInconsDep) prInconsDep(e, c, d, m);
        };
        // The controller's callbacks refer to locals of this loop pass, so it is declared after
        // them and destroyed first.
        std::unique_ptr<TControlaChromiumeSocial> ctl(new TControlaChromiumeSocial(
            nullptr, nav.Chromium, emp.get(), incEmp, incCol, incDep, OnUpdateStatus, [&] { proxima = true; },
            nav.Personalizacao, &prRetorno));
        ctl->ChromiumAfterCreated();
        while (!proxima)
            if (!nav.Bomba()) break;
        // A handover in the same turn in which the pump ends still counts as finished. Otherwise
        // the run stops here and later employers are not attempted.
        if (!proxima) {
            FMensagemRetorno = "O cadastramento no portal do ^eSocial foi interrompido.";
            return false;
        }
    }
    // False with an empty FMensagemRetorno means the run was completed but problems were reported.
    return problemas == 0;
}

}  // namespace ondrel
